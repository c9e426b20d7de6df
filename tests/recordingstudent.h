// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/student.h"

#include <QList>
#include <QStringList>
#include <optional>

// A student who answers at once and keeps what was asked: every message and
// question in order and the presets. The
// answers to come are queued; an empty queue answers with the preset (the
// exponent), "random error only", the first pattern, two empty slope boxes,
// the first plot and unit with an empty constant, and "no" to a repeat.
class RecordingStudent : public Student
{
public:
    void showMessage(const QString &message) override { m_messages.append(message); }
    std::optional<int> askExponent(const QString &instructions, int preset) override
    {
        m_questions.append(instructions);
        m_exponentPresets.append(preset);
        if (m_exponents.isEmpty())
            return preset;
        return m_exponents.takeFirst();
    }
    std::optional<bool> askRandomErrorOnly(const QString &question) override
    {
        m_questions.append(question);
        if (m_errorTypes.isEmpty())
            return true;
        return m_errorTypes.takeFirst();
    }
    std::optional<int> askResidualPattern(const QString &question) override
    {
        m_questions.append(question);
        if (m_patterns.isEmpty())
            return 0;
        return m_patterns.takeFirst();
    }
    std::optional<SlopeAnswer> askSlope(const QString &question) override
    {
        m_questions.append(question);
        if (m_slopes.isEmpty())
            return SlopeAnswer();
        return m_slopes.takeFirst();
    }
    std::optional<StraighteningAnswer> askStraightening(const QString &question) override
    {
        m_questions.append(question);
        if (m_straightenings.isEmpty())
            return StraighteningAnswer { 0, QString(), 0 };
        return m_straightenings.takeFirst();
    }
    bool offerRepeat(const QString &offer) override
    {
        m_questions.append(offer);
        return m_repeats.isEmpty() ? false : m_repeats.takeFirst();
    }

    // The messages shown, in order, and the last one (empty when none).
    const QStringList &messages() const { return m_messages; }
    QString last() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }
    void clear() { m_messages.clear(); }

    QStringList m_messages;
    QStringList m_questions;
    QList<int> m_exponentPresets;
    // Answers to give, first first; std::nullopt cancels.
    QList<std::optional<int>> m_exponents;
    QList<std::optional<bool>> m_errorTypes;
    QList<bool> m_repeats;
    QList<std::optional<int>> m_patterns;
    QList<std::optional<SlopeAnswer>> m_slopes;
    QList<std::optional<StraighteningAnswer>> m_straightenings;
};
