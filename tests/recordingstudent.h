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
class RecordingStudent : public CStudent
{
public:
    void ShowMessage(const QString &strMessage) override { m_messages.append(strMessage); }
    std::optional<int> AskExponent(const QString &strInstructions, int preset) override
    {
        m_questions.append(strInstructions);
        m_exponentPresets.append(preset);
        if (m_exponents.isEmpty())
            return preset;
        return m_exponents.takeFirst();
    }
    std::optional<bool> AskRandomErrorOnly(const QString &strQuestion) override
    {
        m_questions.append(strQuestion);
        if (m_errorTypes.isEmpty())
            return true;
        return m_errorTypes.takeFirst();
    }
    std::optional<int> AskResidualPattern(const QString &strQuestion) override
    {
        m_questions.append(strQuestion);
        if (m_patterns.isEmpty())
            return 0;
        return m_patterns.takeFirst();
    }
    std::optional<SlopeAnswer> AskSlope(const QString &strQuestion) override
    {
        m_questions.append(strQuestion);
        if (m_slopes.isEmpty())
            return SlopeAnswer();
        return m_slopes.takeFirst();
    }
    std::optional<StraighteningAnswer> AskStraightening(const QString &strQuestion) override
    {
        m_questions.append(strQuestion);
        if (m_straightenings.isEmpty())
            return StraighteningAnswer { 0, QString(), 0 };
        return m_straightenings.takeFirst();
    }
    bool OfferRepeat(const QString &strOffer) override
    {
        m_questions.append(strOffer);
        return m_repeats.isEmpty() ? false : m_repeats.takeFirst();
    }

    // The messages shown, in order, and the last one (empty when none).
    const QStringList &Messages() const { return m_messages; }
    QString Last() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }
    void Clear() { m_messages.clear(); }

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
