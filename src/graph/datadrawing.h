// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class DataSet;
class GraphAxes;
struct GraphLayout;
class QLineF;
namespace platform {
class ExactPainter;
}

// What the data set holds, drawn over the axes with the graph's layout for
// the surface: points, lines, the student's line with its handles, and the
// differentials. On the screen each item takes its colour from the data set
// and one-pixel pens; on paper everything is black (handles white inside) and
// sized from the page's pixels per millimetre. The student's line, its
// handles and the differentials are drawn by XOR on the screen, so drawing
// them a second time erases them. On a screen that scales its windows the
// handles and markers grow with the surface's pixel ratio while the pens stay
// one device pixel. Every routine puts the previous pen and brush back.

// The correct or the saved line, when `shown` is set, in the painter's current
// mode (copy or XOR).
void drawLine(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const QLineF &line, const QColor &color, bool shown);
// The student's line with its three handles, when it is shown.
void drawStudentLine(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const DataSet &data);
// A square handle of w × h pixels centred on (x, y), outlined with the pen
// colour (black on paper) and filled with the fill colour.
void drawHandle(platform::ExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h);
// The vertical differentials from each point's marker to the student's line,
// when they are shown and the line is not vertical.
void drawDifferentials(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const DataSet &data);
// On a residual plot, the zero line: across the plot at value 0 of the
// vertical axis, in grey on the screen and black on paper.
void drawZeroLine(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const DataSet &data);
// A marker on every data point, in their stored order.
void drawPoints(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const DataSet &data);
// A filled circle of w × h pixels centred on (x, y), with a one-pixel pen.
void drawMarker(platform::ExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h);
