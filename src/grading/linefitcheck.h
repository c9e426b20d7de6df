// SPDX-License-Identifier: MIT
#pragma once

#include "grading/feedback.h"
#include "lesson/resultcode.h"

#include <QLineF>
#include <QList>
#include <QPointF>

class DataSet;
class Student;

// The sixth failure of an exercise reveals the correct line.
constexpr int kMaxFailedAttempts = 5;

// The line's height is judged where the points it is fitted to have their
// mean x: it may lie off the reference line's height there by this many times
// the points' mean distance (straight up or down) from the reference line,
// the same above and below. Measured over many data sets of every line
// screen, one mean distance passes the least-squares line (its ends on whole
// pixels) and still refuses a line just above or below every point at
// least 99.6 times in 100.
constexpr double kPositionTolerance = 1.0;

// Where a line's position is judged: the mean x of the points the line is
// fitted to, and how far from the reference line's height there it may lie.
struct PositionBasis
{
    double meanX = 0.0;
    double tolerance = 0.0;
};

// The basis from the points, all but the one at index nLeftOut (-1 for
// none). Without points the reference's middle is taken, with no tolerance.
PositionBasis positionBasisOf(
    const QLineF &reference, const QList<QPointF> &points, int nLeftOut = -1);

// What the comparison found: the code (Correct, WrongSlope, WrongLength or
// WrongPosition) and which way the student's line is to go.
struct LineVerdict
{
    ResultCode result = ResultCode::Correct;
    LineAdvice advice = LineAdvice::None;
};

// Compares the student's line with a reference line by slope, length and
// position (its height at the points' mean x); the first failing test
// decides.
LineVerdict judgeLine(const QLineF &student, const QLineF &reference, const PositionBasis &basis);
// judgeLine's code alone, the position judged by the given points.
ResultCode compareLines(const QLineF &student, const QLineF &reference,
    const QList<QPointF> &points, int nLeftOut = -1);

// The checks of the line-fitting exercises. Each compares the student's line
// with the correct one and shows the student its message: a fault counts a
// failed attempt (data.m_failedAttempts), and the failure after the limit
// puts the correct line in the data set instead and returns AttemptsExceeded,
// with no message: the navigation shows the graph with that line and then
// says why it is there. A pass shows
// "Correct!", the lesson's last exercise saying that the lesson is done.
// Lesson 2 (screens 18, 19).
ResultCode checkFittedLine(DataSet &data, Student &student);
// Lesson 3 (screens 27 to 30): the line, then the error type the student
// chose (RandomOnly or RandomSystematic when it is the wrong one).
ResultCode checkFittedLineAndErrorType(DataSet &data, bool randomOnly, Student &student);
// Lesson 4 (screens 38, 39, 41, 42). A passed line on a screen that keeps it
// is saved for the next screen to show.
ResultCode checkLeastSquaresLine(DataSet &data, Student &student);
