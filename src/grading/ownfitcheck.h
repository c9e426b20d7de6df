// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/fitreport.h"
#include "exercise/line.h"
#include "grading/linefitcheck.h"

#include <QString>

#include <optional>

// The student's own line on the student's own data: the figures the graph
// shows while a handle moves, and how far the line is from the
// least-squares line, in the words of the line-fitting lessons.

// What the graph says of the student's line over the points, in one pass:
// the mean squared residual (the figure of meanSquaredDifference: -1 for an
// upright line, 0 without points) and how many points lie above, below and
// on it.
struct LiveLineFigures
{
    double meanSquaredResidual = 0.0;
    qsizetype above = 0;
    qsizetype below = 0;
    qsizetype on = 0;
};
LiveLineFigures measureLine(const SheetPoints &points, const QLineF &line);

// The student's line against the least-squares line of the points.
struct OwnLineComparison
{
    // The lessons' verdict: the least-squares line from the smallest to the
    // largest x of the points is the reference, judged by slope, length and
    // position as in the lessons.
    LineVerdict verdict;
    QLineF reference;
    double studentResidual = 0.0; // mean squared residuals
    double fitResidual = 0.0;
    // How many of the fit's standard uncertainties the student's slope lies
    // from the fit's (NaN without an uncertainty).
    double slopeOffset = 0.0;
    // The verdict's message (the lessons' message for a fault), then the
    // slopes and the residuals compared.
    QString text;
};
// Empty when the report holds no line or the student's line stands
// upright.
std::optional<OwnLineComparison> compareWithFit(
    const SheetPoints &points, const FitReport &report, const QLineF &student);
