// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/student.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

// The student at the window: every question is a modal dialog owned by the
// main window.
class DialogStudent : public Student
{
    Q_DECLARE_TR_FUNCTIONS(DialogStudent)

public:
    // `owner` owns the dialogs; it may be null (no owner) until setOwner.
    explicit DialogStudent(QWidget *owner = nullptr);
    void setOwner(QWidget *owner) { m_owner = owner; }

    void showMessage(const QString &message) override;
    std::optional<int> askExponent(const QString &instructions, int preset) override;
    std::optional<bool> askRandomErrorOnly(const QString &question) override;
    std::optional<int> askResidualPattern(const QString &question) override;
    std::optional<SlopeAnswer> askSlope(const QString &question) override;
    std::optional<StraighteningAnswer> askStraightening(const QString &question) override;
    bool offerRepeat(const QString &offer) override;

    // The repeat offer's two answers: stay and repeat (the default), or go on
    // past the exercise.
    static QString repeatAnswer();
    static QString goOnAnswer();

private:
    QPointer<QWidget> m_owner;
};
