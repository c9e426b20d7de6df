// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class CDataSet;
class CGraphAxes;
namespace platform {
class DrawSurface;
}

// The mean of the squared vertical differences between the data points and
// the student's line; -1 when the line is vertical.
double MeanSquaredDifference(const CDataSet &data);

// Draws "Sum of Differentials = " and the figure (held at 999999.9) near the
// plot's upper left corner, when the data set shows it. The text drawn
// before, on any surface, is first drawn over in the graph's background
// colour, so that a drag step needs no repaint.
void DrawSumOfDifferentials(
    const CDataSet &data, platform::DrawSurface &surface, const CGraphAxes &axes);

// The text most recently drawn by DrawSumOfDifferentials, for the whole
// program; empty until the first drawing.
QString LastSumOfDifferentialsText();
