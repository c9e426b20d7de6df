// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/columntransform.h"
#include "exercise/linearfit.h"
#include "exercise/measurementsheet.h"

#include <QString>

#include <optional>

// The least-squares line of the student's own data in words and numbers, as
// a lab report gives it: the slope and the intercept with their standard
// uncertainties in the units the headings give (the slope of a voltage in V
// against a current in mA in V/mA, the intercept in V), r² and the residual
// standard deviation, each uncertainty rounded to one or two significant
// figures and its value to the same decimal place, as lesson 5 teaches.

// A value with its standard uncertainty, rounded: "(2.03 ± 0.05) V/mA";
// with a power of ten where plain decimals would need more than six
// decimals or end in zeros past the fifth digit before the point:
// "(1.23 ± 0.04) × 10⁻⁹ V/mA". Empty for an uncertainty that is not positive
// and finite.
std::optional<QString> valueWithUncertainty(double value, double uncertainty, const QString &unit);

// A value alone to four significant figures, for a fit that leaves no
// uncertainty to estimate: "2.000", "1.235 × 10⁶".
QString fourFigures(double value);

// The unit of a quotient: "V/mA", "1/mA" without a unit above, "V" without
// one below, "(m/s)/(N·m)" for quotients and products, "V/mA²" and "V/√mA"
// for powers and roots; empty for neither.
QString unitQuotient(const QString &numerator, const QString &denominator);

struct FitReport
{
    // False when there is no line; `reason` then says why.
    bool fitted = false;
    QString reason;
    LinearFit fit;
    SheetColumn across; // the headings of the points fitted
    SheetColumn up;
    QString slopeUnit; // "V/mA"
    QString interceptUnit; // "V"
    // The figures as the report gives them ("(2.03 ± 0.05) V/mA", "0.9987",
    // "0.42 V"); the intercept's is empty through the origin. Without a
    // degree of freedom left (two points and an intercept) the slope and
    // intercept are given alone and r² and s are empty.
    QString slope;
    QString intercept;
    QString rSquared;
    QString residualSd;
    // Every line of the report, to read or to copy.
    QString text;
};

// The report of a line fitted to the points, named by their headings.
FitReport reportFit(
    const SheetPoints &points, const SheetColumn &across, const SheetColumn &up, FitModel model);

// The report for the sheet's points, each column shown through its
// function.
FitReport reportSheetFit(const MeasurementSheet &sheet, FitModel model,
    ColumnTransform across = ColumnTransform::None, ColumnTransform up = ColumnTransform::None);
