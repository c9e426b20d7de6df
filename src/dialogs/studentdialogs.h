// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/student.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

// The student at the window: every question is a modal dialog owned by the
// main window.
class CDialogStudent : public CStudent
{
    Q_DECLARE_TR_FUNCTIONS(CDialogStudent)

public:
    // `owner` owns the dialogs; it may be null (no owner) until SetOwner.
    explicit CDialogStudent(QWidget *owner = nullptr);
    void SetOwner(QWidget *owner) { m_pOwner = owner; }

    void ShowMessage(const QString &strMessage) override;
    std::optional<int> AskExponent(const QString &strInstructions, int preset) override;
    std::optional<bool> AskRandomErrorOnly(const QString &strQuestion) override;
    std::optional<int> AskResidualPattern(const QString &strQuestion) override;
    std::optional<SlopeAnswer> AskSlope(const QString &strQuestion) override;
    std::optional<StraighteningAnswer> AskStraightening(const QString &strQuestion) override;
    bool OfferRepeat(const QString &strOffer) override;

    // The repeat offer's two answers: stay and repeat (the default), or go on
    // past the exercise.
    static QString RepeatAnswer();
    static QString GoOnAnswer();

private:
    QPointer<QWidget> m_pOwner;
};
