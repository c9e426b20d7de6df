// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

class CDataSet;
class CGraphAxes;
struct GraphLayout;
class QLineF;
namespace platform {
class CExactPainter;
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
void DrawLine(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const QLineF &line, const QColor &color, bool shown);
// The student's line with its three handles, when it is shown.
void DrawStudentLine(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data);
// A square handle of w × h pixels centred on (x, y), outlined with the pen
// colour (black on paper) and filled with the fill colour.
void DrawHandle(platform::CExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h);
// The vertical differentials from each point's marker to the student's line,
// when they are shown and the line is not vertical.
void DrawDifferentials(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data);
// On a residual plot, the zero line: across the plot at value 0 of the
// vertical axis, in grey on the screen and black on paper.
void DrawZeroLine(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data);
// A marker on every data point, in their stored order.
void DrawPoints(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const CDataSet &data);
// A filled circle of w × h pixels centred on (x, y), with a one-pixel pen.
void DrawMarker(platform::CExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h);
