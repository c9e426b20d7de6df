// SPDX-License-Identifier: MIT
#pragma once

#include "graph/graphlayout.h"

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class GraphAxes;
namespace platform {
class ExactPainter;
}

// The graph's layout and its mapping between data values and device pixels.
// layOutGraph works the layout out for one surface and returns it as a
// value; the mapping takes the record's ranges and a layout, so that the
// pane, a page and an export each map with their own layout and none of
// them changes the record.
//
// `client` is the size of the view's client area in pixels of the surface's
// screen: its device pixels on the screen (deviceClientSize), the view's own
// logical pixels when the surface is a printer page. The axis edit boxes and
// the letters of their font (editboxplacement.h) are in the view's logical
// pixels and are scaled by the surface's pixel ratio wherever they enter the
// layout.

// The device pixels a client area of `client` logical pixels covers on a
// screen of `ratio` device pixels to the logical one: each side multiplied
// and rounded up, so that a picture of this size covers the whole area.
QSize deviceClientSize(QSize client, double ratio);

// The graph's font, 10-point "Verdana" at the surface's resolution.
QFont createGraphFont(const platform::ExactPainter &surface);

// The surface's pixels per millimetre down the page (page height in pixels
// over millimetres, truncated); 0 when the device reports no physical height.
int pixelsPerMillimetre(const platform::ExactPainter &surface);

// View pixels to surface pixels: 1 on the screen; on paper the whole number
// of page pixels per view pixel across an upright page, or down a lying or
// square one. An empty client area gives 1.
double printScale(const platform::ExactPainter &surface, QSize client);

// The box one tick value takes on the horizontal (vertical) axis: the edit
// boxes' size (editBoxSize, scaled by the surface's pixel ratio) in edit mode
// with boxes, else the extent of the axis mask in `labelFont` widened by half
// a line.
QSize measureXTickBox(
    const GraphAxes &axes, const QFont &labelFont, platform::ExactPainter &surface);
QSize measureYTickBox(
    const GraphAxes &axes, const QFont &labelFont, platform::ExactPainter &surface);

// What the plot area's margins are made of, measured on one surface.
struct PlotExtents
{
    int titleHeight = 0; // height of the title's extent
    int xLabelHeight = 0; // height of the horizontal label's extent
    int yLabelHeight = 0; // line height of the upward label, before turning
    QSize xTickBox; // measureXTickBox
    QSize yTickBox; // measureYTickBox
    bool editMode = false; // the tick values are edit boxes
    int editCharWidth = 0; // extent of "E" in the edit boxes' font, scaled by the pixel ratio
    int editCharHeight = 0;
};

// The plot area (left, top, width, height) for a client area scaled by
// `printScale`, leaving room for the title, labels and tick values. Width and
// height are worked out in double precision and truncated.
QRect plotAreaFromExtents(QSize client, double printScale, const PlotExtents &extents);

// The layout of the graph on the surface for a client area of `client`: the
// fonts made for the surface, the print scale, the tick boxes, the plot area
// and, in edit mode on the screen, where the axis edit boxes go (each box
// centred under or beside its tick, as PlaceXEdit and PlaceYEdit say). Only
// measures: nothing is drawn, and the record is left as it is.
GraphLayout layOutGraph(const GraphAxes &axes, platform::ExactPainter &surface, QSize client);

// The device pixel of a data value in the layout, each coordinate truncated
// toward zero; values outside the ranges map outside the plot.
QPoint valueToPixel(const GraphAxes &axes, const GraphLayout &layout, double x, double y);
QPoint valueToPixel(const GraphAxes &axes, const GraphLayout &layout, const QPointF &pos);

// The length in pixels of a tick given as a fraction of the plot's height
// (both axes' ticks follow the height). A tick of length k covers k + 1
// pixels from the frame's edge pixel inwards.
int tickLength(const GraphLayout &layout, double fraction);

// Whether a pixel lies in the plot area of the layout: the left and top
// edges are inside, the right and bottom edges outside.
bool isInPlot(const GraphLayout &layout, int px, int py);

// The data value a pixel stands for in the layout: the inverse of
// valueToPixel, mapping back to the same pixel (the formula's value, moved
// by its last bits where double rounding would put it on the neighbour).
QPointF pixelToValue(const GraphAxes &axes, const GraphLayout &layout, int px, int py);

// A double converted to a pixel coordinate by truncation toward zero; values
// beyond the range of int (and NaN, 0) are held at the nearest int that
// drawing can still take instead of overflowing.
int truncateToPixel(double value);
