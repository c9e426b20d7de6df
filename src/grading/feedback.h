// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

class Student;

// Which way the student's line is to go, told after a line fault. "Right" is
// the end with the larger x.
enum class LineAdvice {
    None,
    ShallowerRaiseRight, // rises less steeply than the best line
    SteeperLowerRight, // rises more steeply
    SteeperRaiseRight, // falls more steeply
    ShallowerLowerRight, // falls less steeply
    WrongWayRaiseRight, // level or falling where the best line rises
    WrongWayLowerRight, // level or rising where the best line falls
    MoveDown, // above most of the points
    MoveUp, // below most of the points
    Longer, // too short
    Shorter, // far too long
};

// The sentence that says which way to go; empty for None.
QString lineAdviceText(LineAdvice advice);

// The message for a code (YNotNumber to AttemptsExceeded, and the two
// "Correct!" codes); empty for any other code. The values carry what the
// code's text needs:
// - YNotNumber and XNotNumber: boxText is the box's text as read, extra
//   its index;
// - the range codes (4, 5, 9 and 10): values holds the axis's last and first
//   value as typed (see rangeFeedbackText for the message that also names
//   the value at fault);
// - YUneven and XUneven: values holds the axis's values, extra their count.
QString feedbackText(int nScreen, const QList<double> &values, ResultCode code, int extra,
    const QString &boxText = QString());

// The message of YUneven (the vertical axis) or XUneven (the horizontal
// one) with the intervals as given, a line each ("\t4.0 - 2.0 = 2.0\n").
QString unevenFeedbackText(ResultCode code, const QString &intervals);

// What a range message of the scaling check names, in the units typed: the
// axis's first and last typed value, the data's smallest and largest value
// on that axis, and, where the typed values stand for multiples of a power
// of ten (the exponents exercise's horizontal axis), that power.
struct AxisRangeFacts
{
    bool horizontal = false;
    double first = 0.0;
    double last = 0.0;
    double dataLo = 0.0;
    double dataHi = 0.0;
    std::optional<int> power;
};

// The message of a range code (YRangeMissesData, YRangeTooLarge,
// XRangeMissesData, XRangeTooLarge): the range as typed ("%.1f" figures, or
// on an axis with a power of ten the typed values with that power), the rule
// broken, and a sentence for each end at fault that names the data's value
// and the box.
QString rangeFeedbackText(ResultCode code, const AxisRangeFacts &facts);

// A value as a student types it: as many decimals as it needs, no exponent.
QString typedNumber(double value);

// What the points show about their error, read from where they lie against
// the expected line: "All 20 points lie above the expected line.", "Most
// points lie below the expected line: 17 of the 20.", or "The points lie on
// both sides of the expected line: 11 above it and 9 below.". A point on the
// line counts on neither side.
QString errorTypeReason(const QList<QPointF> &points, const QLineF &expected);

// The message of a wrong error type (RandomOnly or RandomSystematic): the
// error these data hold, the reason given (as errorTypeReason writes it;
// none when empty) and what to choose instead.
QString errorTypeText(ResultCode code, const QString &reason);

// A line fault's message (WrongSlope, WrongLength or WrongPosition) with the
// sentence of its advice after the fault it names.
QString lineFeedbackText(ResultCode code, LineAdvice advice);
void showLineFeedback(Student &student, ResultCode code, LineAdvice advice);

// Shows feedbackText to the student and returns when the student has read
// it. A code without a text shows nothing.
void showFeedback(Student &student, int nScreen, const QList<double> &values, ResultCode code,
    int extra, const QString &boxText = QString());
