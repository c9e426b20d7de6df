// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class DataSet;
class GraphAxes;
struct GraphLayout;
namespace platform {
class ExactPainter;
}

// The mean squared residual on the graph (the figure the code calls the sum
// of differentials). A picture that is drawn over step by
// step (the graph pane's, while the line is dragged) keeps the text it shows,
// so that the next step can wipe exactly that text first.

// Draws "Mean squared residual = " and the figure (sumOfDifferentialsText)
// near the plot's upper left corner (in the layout), when the data set shows it. When
// drawn is given, the text it holds (the one on this picture) is first drawn
// over in the graph's background colour, and the new text is kept in it. On
// the screen both stay inside the plot, clear of the frame and the ticks
// along its edges: a text too long for one line breaks before its " = ",
// and what still does not fit stops short of them. On paper the text is
// drawn whole, broken as on the screen.
void drawSumOfDifferentials(const DataSet &data, platform::ExactPainter &surface,
    const GraphAxes &axes, const GraphLayout &layout, QString *drawn = nullptr);

// Wipes `drawn`, the text on this picture (when the data set shows the
// figure), by drawing it again in the graph's background colour, and empties
// it, so that the next drawSumOfDifferentials has nothing left to wipe. A
// drag step calls it before it draws anything new.
void eraseSumOfDifferentials(const DataSet &data, platform::ExactPainter &surface,
    const GraphAxes &axes, const GraphLayout &layout, QString &drawn);
