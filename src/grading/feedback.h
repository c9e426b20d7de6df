// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <functional>

// Feedback codes beyond the check results: the two "Correct!" messages.
constexpr int kFeedbackCorrectNextExercise = 19;
constexpr int kFeedbackCorrectLessonDone = 20;

// The screen whose range messages are written with exponents.
constexpr int kExponentsScreen = 9;

// The message for a check code (2 to 16, 18, 19, 20); empty for any other
// code. The values carry what the code's text needs:
// - 2 and 7: strBoxText is the box's text as read, nExtra its index;
// - 4, 5, 9 and 10: values holds the axis's last and first value; screen 9
//   writes them with "%.e", every other screen with "%.1f";
// - 6 and 11: values holds the axis's values, nExtra their count.
QString FeedbackText(int nScreen, const QList<double> &values, int nCode, int nExtra,
    const QString &strBoxText = QString());

// Shows FeedbackText in the message dialog and returns when the student closes
// it. For codes 19 and 20 it first marks the current screen of the active
// document as completed. A code without a text shows nothing.
void ShowFeedback(int nScreen, const QList<double> &values, int nCode, int nExtra,
    const QString &strBoxText = QString());

// Test seam: while a hook is set, ShowFeedback hands the code and its text to
// the hook instead of showing the message dialog (everything else, the
// completed mark included, happens as usual). Grading many data sets in a
// test then costs no dialog each. An empty hook restores the dialog.
using FeedbackHook = std::function<void(int nCode, const QString &strText)>;
void SetFeedbackHook(FeedbackHook hook);
