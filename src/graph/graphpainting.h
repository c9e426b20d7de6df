// SPDX-License-Identifier: MIT
#pragma once

#include "graph/graphlayout.h"

#include <QSize>
#include <QString>

class DataSet;
class GraphAxes;
namespace platform {
class ExactPainter;
}

// The layers of the graph pane's picture. Each draws on any surface (the
// screen's off-screen image, a printer page, a test image); on paper it
// draws black on white with pens sized in millimetres of the page. `client`
// is the view's client area in screen pixels; `layout` is the graph's
// layout for the same surface (graphlayout.h). Each layer puts back the pen,
// brush, font and XOR mode it found.

// Fills the pane black and centres the text on it in green, 30-point
// "Verdana".
void drawBanner(platform::ExactPainter &surface, const QString &text, QSize client);

// The frame, title, labels and both axes with their ticks and values, as
// the layout puts them. In edit mode the values are the axis edit boxes: no
// values are drawn (the view places the boxes when it lays out).
void drawAxes(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout);
// Lays the graph out for the surface (layOutGraph), draws the axes, and
// returns the layout.
GraphLayout drawAxes(platform::ExactPainter &surface, const GraphAxes &axes, QSize client);

// A whole graph screen: axes, differentials, correct and saved lines, the
// student's line, the sum of differentials and, over all of them, the points.
// A picture that later drag steps draw over passes sumDrawn, which is given
// the sum text drawn (the picture starts blank: nothing to wipe). Reads the
// record and the data set and changes neither.
void drawGraphScreen(platform::ExactPainter &surface, const GraphAxes &axes, const DataSet &data,
    const GraphLayout &layout, QString *sumDrawn = nullptr);
// The same, laid out first for the surface and a client area of `client`;
// returns the layout it drew with.
GraphLayout drawGraphScreen(platform::ExactPainter &surface, const GraphAxes &axes,
    const DataSet &data, QSize client, QString *sumDrawn = nullptr);

// The layers of a graph screen above its axes, in their order: differentials,
// correct and saved lines, the student's line, the sum of differentials and
// the points. A drag step draws them again over its XOR erase; sumDrawn is
// the sum text on the picture (drawSumOfDifferentials).
void drawDataLayers(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const DataSet &data, QString *sumDrawn = nullptr);
