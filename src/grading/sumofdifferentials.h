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

// The text the graph shows: "Sum of Differentials = " and the figure (held at
// 999999.9), written with "%7.7g".
QString SumOfDifferentialsText(const CDataSet &data);

// Draws "Sum of Differentials = " and the figure (held at 999999.9) near the
// plot's upper left corner, when the data set shows it. The text drawn
// before, on any surface, is first drawn over in the graph's background
// colour, so that a drag step needs no repaint.
void DrawSumOfDifferentials(
    const CDataSet &data, platform::DrawSurface &surface, const CGraphAxes &axes);

// Wipes the text drawn last (when the data set shows the figure) by drawing it
// again in the graph's background colour, and forgets it, so that the next
// DrawSumOfDifferentials has nothing left to wipe. A drag step calls it before
// it draws anything new.
void EraseSumOfDifferentials(
    const CDataSet &data, platform::DrawSurface &surface, const CGraphAxes &axes);

// Forgets the text drawn last without drawing: a full paint starts from a
// blank picture, where there is nothing to wipe.
void ForgetSumOfDifferentials();

// The text most recently drawn by DrawSumOfDifferentials, for the whole
// program; empty until the first drawing.
QString LastSumOfDifferentialsText();
