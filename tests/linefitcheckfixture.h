// SPDX-License-Identifier: MIT
#pragma once

// What tst_errortypecheck.cpp and tst_linefitcheck.cpp share.

#include "exercise/dataset.h"
#include "grading/feedback.h"
#include "grading/gradingsteps.h"
#include "grading/linefitcheck.h"
#include "lesson/plotwisedoc.h"
#include "recordingstudent.h"

#include <QTest>

Q_DECLARE_METATYPE(QLineF)

const QString kSlopeFault = QStringLiteral(
    "The slope of the line you fit through the data is not correct for the criteria given.");
const QString kSlopeChange = QStringLiteral(
    "\n\nChange the slope of the line using the handles at either end of the line.");

const QString kPositionFault
    = QStringLiteral("The position of the line you fit through the data is not correct. The slope "
                     "and the length are correct for the criteria given.");
const QString kPositionChange
    = QStringLiteral("\n\nChange the position of the line using the handle in the middle of the "
                     "line to move the line without changing the slope or length.");

const QString kNotFalling = QStringLiteral(
    "Your line does not fall as the best line does: lower its right end or raise its left end.");
const QString kMoveDown = QStringLiteral(
    "Your line lies above most of the points: move it down with the middle handle.");
const QString kMoveUp
    = QStringLiteral("Your line lies below most of the points: move it up with the middle handle.");

// A line fault's message: the fault, which way to go, then how to change it.
inline QString told(const QString &fault, const QString &sentence, const QString &change)
{
    return fault + QStringLiteral(" ") + sentence + change;
}

// The line drawn after the last failed attempt, named as lessons 2 and 3
// name it.
const QString kExceededText = QStringLiteral(
    "You have exceeded the maximum number of failed attempts to complete this exercise. We have "
    "drawn the best fit line of these points for you. View this graph. It may be necessary to "
    "move this dialog box.\n\nClick the OK button to retry this exercise with slightly different "
    "data points.");

const QString kNextExerciseText
    = QStringLiteral("Correct! You have successfully completed this exercise.\n\nGet ready for the "
                     "next exercise in this lesson.");
const QString kLessonDoneText
    = QStringLiteral("Correct! You have successfully completed this exercise.\n\nYou have finished "
                     "this lesson. Get ready for the next lesson.");

// Four points along the reference, at 0.2, 0.4, 0.6 and 0.8 of its width,
// alternately 1 above and 1 below it: mean x halfway along, mean distance 1.
inline QList<QPointF> pointsAbout(const QLineF &reference)
{
    QList<QPointF> points;
    points.resize(4);
    const double dx = reference.x2() - reference.x1();
    const double dy = reference.y2() - reference.y1();
    for (int i = 0; i < 4; ++i) {
        const double t = 0.2 * (i + 1);
        points[i]
            = QPointF(reference.x1() + t * dx, reference.y1() + t * dy + (i % 2 == 0 ? 1.0 : -1.0));
    }
    return points;
}

inline bool sameLine(const QLineF &a, const QLineF &b)
{
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}
