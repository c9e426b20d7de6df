// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"

#include <QList>
#include <QString>

class CStudent;

// The message for a code (YNotNumber to AttemptsExceeded, and the two
// "Correct!" codes); empty for any other code. The values carry what the
// code's text needs:
// - YNotNumber and XNotNumber: strBoxText is the box's text as read, nExtra
//   its index;
// - the range codes (4, 5, 9 and 10): values holds the axis's last and first
//   value; the exponent exercise (screen 9) writes them with "%.e", every
//   other screen with "%.1f";
// - YUneven and XUneven: values holds the axis's values, nExtra their count.
QString FeedbackText(int nScreen, const QList<double> &values, ResultCode nCode, int nExtra,
    const QString &strBoxText = QString());

// Shows FeedbackText to the student and returns when the student has read
// it. A code without a text shows nothing.
void ShowFeedback(CStudent &student, int nScreen, const QList<double> &values, ResultCode nCode,
    int nExtra, const QString &strBoxText = QString());
