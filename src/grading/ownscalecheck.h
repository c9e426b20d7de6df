// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/measurementsheet.h"
#include "lesson/resultcode.h"

#include <QList>
#include <QString>
#include <QStringList>

// The scaling of lesson 1 on the student's own data. "Check my scale": the
// values the student typed along the axes, checked by the lesson's rules
// and told in its messages, with the data's own values named. "Scale for
// me": the lesson's recipe applied to the data, with each step it took in
// words.

// The number of boxes along each axis, as in the lessons.
constexpr int kOwnScaleBoxes = 5;

struct OwnScaleVerdict
{
    // Correct, or the first fault found (YNotNumber to XUneven), in the
    // lesson's order; Cancelled without boxes or points.
    ResultCode result = ResultCode::Cancelled;
    QString message;
    // The scale, when it is correct: the ends of each axis.
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
};

// Checks the typed values, the vertical ones from the bottom up and the
// horizontal ones from the left, against the points. Each text is read as
// the lesson reads a box (a decimal point, an exponent allowed, an empty box
// counts as 0), but whole, not cut at nine characters. The intervals are
// compared at their own scale: the lesson's tolerance of a ten-thousandth
// holds for intervals between 1 and 10 units. Values far from 1 are named in
// the messages as multiples of a power of ten.
OwnScaleVerdict checkOwnScale(
    const QStringList &vertical, const QStringList &horizontal, const SheetPoints &points);

// The recipe on one axis.
struct AxisRecipe
{
    bool found = false;
    QList<double> values; // the boxes, the lowest first
    QStringList texts; // as they are typed
    double interval = 0.0;
    // Each step the recipe took, in the words of the lesson's example.
    QString text;
};
AxisRecipe scaleAxis(double lo, double hi, int boxes = kOwnScaleBoxes);

// The recipe on both axes of the points, each named by its heading.
struct OwnScale
{
    AxisRecipe across;
    AxisRecipe up;
    QString text; // both axes' steps, the vertical axis first
};
OwnScale scaleForMe(const SheetPoints &points, const QString &acrossHeading,
    const QString &upHeading, int boxes = kOwnScaleBoxes);

// Whether an interval is a round one: 1, 2, 2.5, 3 or 5 times a power of
// ten.
bool roundInterval(double interval);
