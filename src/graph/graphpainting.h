// SPDX-License-Identifier: MIT
#pragma once

#include "graph/graphlayout.h"

#include <QSize>
#include <QString>

class CDataSet;
class CGraphAxes;
namespace platform {
class CExactPainter;
}

// The layers of the graph pane's picture. Each draws on any surface (the
// screen's off-screen image, a printer page, a test image); on paper it
// draws black on white with pens sized in millimetres of the page. `client`
// is the view's client area in screen pixels; `layout` is the graph's
// layout for the same surface (graphlayout.h). Each layer puts back the pen,
// brush, font and XOR mode it found.

// Fills the pane black and centres the text on it in green, 30-point
// "Verdana".
void DrawBanner(platform::CExactPainter &surface, const QString &text, QSize client);

// The frame, title, labels and both axes with their ticks and values, as
// the layout puts them. In edit mode the values are the axis edit boxes: no
// values are drawn (the view places the boxes when it lays out).
void DrawAxes(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout);
// Lays the graph out for the surface (LayOutGraph), draws the axes, and
// returns the layout.
GraphLayout DrawAxes(platform::CExactPainter &surface, const CGraphAxes &axes, QSize client);

// A whole graph screen: axes, differentials, correct and saved lines, the
// student's line, the sum of differentials and, over all of them, the points.
// A picture that later drag steps draw over passes pSumDrawn, which is given
// the sum text drawn (the picture starts blank: nothing to wipe). Reads the
// record and the data set and changes neither.
void DrawGraphScreen(platform::CExactPainter &surface, const CGraphAxes &axes, const CDataSet &data,
    const GraphLayout &layout, QString *pSumDrawn = nullptr);
// The same, laid out first for the surface and a client area of `client`;
// returns the layout it drew with.
GraphLayout DrawGraphScreen(platform::CExactPainter &surface, const CGraphAxes &axes,
    const CDataSet &data, QSize client, QString *pSumDrawn = nullptr);

// The layers of a graph screen above its axes, in their order: differentials,
// correct and saved lines, the student's line, the sum of differentials and
// the points. A drag step draws them again over its XOR erase; pSumDrawn is
// the sum text on the picture (DrawSumOfDifferentials).
void DrawDataLayers(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data, QString *pSumDrawn = nullptr);
