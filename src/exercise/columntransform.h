// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/measurementsheet.h"

#include <QString>

#include <optional>
#include <vector>

// A column of the student's table shown through a function, to make a curve
// straight: x², √x, 1/x, ln x or log₁₀ x of its values, with the heading
// that follows ("Current² (mA²)", "√Current (√mA)", "1/Current (1/mA)",
// "ln(Current / mA)", "log₁₀(Current / mA)"). A value outside the
// function's domain leaves its point out, named by its row.

enum class ColumnTransform {
    None,
    Square,
    SquareRoot,
    Reciprocal,
    NaturalLog,
    Log10,
};

// The transformed value; empty outside the domain (the root of a negative,
// the reciprocal of zero, the logarithm of zero or less) or where the result
// is too large for a double.
std::optional<double> transformValue(ColumnTransform transform, double value);

// The quantity and unit of the transformed column. A logarithm takes the
// quantity divided by its unit, a pure number: its heading is all quantity
// and it has no unit. A quantity or unit of several parts is bracketed
// before a power or root: "(Time of fall)²", "(m/s)²".
SheetColumn transformedColumn(ColumnTransform transform, const SheetColumn &column);

// A quantity or unit as it stands before a power, a root or a division
// sign: in brackets when it has more than letters in it ("(m/s)", "(N·m)",
// "(Time of fall)"); as it is otherwise ("mA", "°C", "Ω").
QString bracketedName(const QString &name);

// The name of the function, for a menu or a spoken text: "x²", "√x", "1/x",
// "ln x", "log₁₀ x"; "x" for None.
QString transformName(ColumnTransform transform);

// The sheet's points with the column across and the one up transformed.
struct TransformedPoints
{
    SheetPoints points;
    SheetColumn across; // the headings that follow
    SheetColumn up;
    // The points left out for a value outside the domain, the first
    // kMaxProblems in the order of the rows, and how many in all.
    static constexpr qsizetype kMaxProblems = 1000;
    std::vector<SheetProblem> problems;
    qsizetype leftOut = 0;
};
TransformedPoints transformPoints(
    const MeasurementSheet &sheet, ColumnTransform across, ColumnTransform up);
