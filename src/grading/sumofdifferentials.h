// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class DataSet;

// The mean of the squared vertical differences between the data points and
// the student's line; -1 when the line is vertical.
double meanSquaredDifference(const DataSet &data);

// The text the graph shows: "Mean squared residual = " and the figure (held
// at 999999.9), written with "%7.7g".
QString sumOfDifferentialsText(const DataSet &data);
// The same text for a given figure.
QString sumOfDifferentialsTextOf(double value);
