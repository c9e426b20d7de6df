// SPDX-License-Identifier: MIT
#pragma once

#include "platform/font.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <memory>

class CGraphAxes;
namespace platform {
class DrawSurface;
}

// The graph's layout and its mapping between data values and device pixels.
// These functions read and write the graph record: the layout of the surface
// painted last stays in it, so that the mouse handling and the drag steps map
// values with the same geometry as the picture on screen.
//
// `client` is the size of the view's client area in pixels of the surface's
// screen: its device pixels on the screen (DeviceClientSize), the view's own
// logical pixels when the surface is a printer page. The axis edit boxes and
// m_nEditCharWidth, m_nEditCharHeight are in the view's logical pixels and
// are scaled by the surface's pixel ratio wherever they enter the layout.

// The device pixels a client area of `client` logical pixels covers on a
// screen of `ratio` device pixels to the logical one: each side multiplied
// and rounded up, so that a picture of this size covers the whole area.
QSize DeviceClientSize(QSize client, double ratio);

// The graph's font, 10-point "Verdana" at the surface's resolution, turned by
// `escapement` tenths of a degree (900 reads upwards). The caller owns it.
std::unique_ptr<platform::Font> CreateGraphFont(
    const platform::DrawSurface &surface, int escapement);

// The surface's pixels per millimetre down the page (VERTRES / VERTSIZE,
// truncated); 0 when the device reports no physical height.
int PixelsPerMillimetre(const platform::DrawSurface &surface);

// Sets m_printScale: 1 on the screen; on paper the whole number of page
// pixels per view pixel across an upright page, or down a lying or square one.
// An empty client area leaves the scale at 1.
void ComputePrintScale(CGraphAxes &axes, const platform::DrawSurface &surface, QSize client);

// The box one tick value takes on the horizontal (vertical) axis: the first
// edit box's size (scaled by the surface's pixel ratio) in edit mode, else
// the extent of the axis mask in m_pLabelFont widened by half a line. Needs
// m_pLabelFont in text mode.
QSize MeasureXTickBox(const CGraphAxes &axes, platform::DrawSurface &surface);
QSize MeasureYTickBox(const CGraphAxes &axes, platform::DrawSurface &surface);

// What the plot area's margins are made of, measured on one surface.
struct PlotExtents
{
    int titleHeight = 0; // height of the title's extent
    int xLabelHeight = 0; // height of the horizontal label's extent
    int yLabelHeight = 0; // line height of the upward label, before turning
    QSize xTickBox; // MeasureXTickBox
    QSize yTickBox; // MeasureYTickBox
    bool editMode = false; // the tick values are edit boxes
    int editCharWidth = 0; // extent of "E" in the edit boxes' font, scaled by the pixel ratio
    int editCharHeight = 0;
};

// The plot area (left, top, width, height) for a client area scaled by
// `printScale`, leaving room for the title, labels and tick values. Width and
// height are worked out in double precision and truncated.
QRect PlotAreaFromExtents(QSize client, double printScale, const PlotExtents &extents);

// Sets m_plotLeft, m_plotTop, m_plotWidth and m_plotHeight for the surface.
// Needs m_pLabelFont and m_pVerticalFont made for it and m_printScale set.
void LayoutPlot(CGraphAxes &axes, platform::DrawSurface &surface, QSize client);

// The device pixel of a data value in the last layout, each coordinate
// truncated toward zero; values outside the ranges map outside the plot.
QPoint ValueToPixel(const CGraphAxes &axes, double x, double y);
QPoint ValueToPixel(const CGraphAxes &axes, const QPointF &pos);

// The length in pixels of a tick given as a fraction of the plot's height
// (both axes' ticks follow the height), in the last layout. A tick of
// length k covers k + 1 pixels from the frame's edge pixel inwards.
int TickLength(const CGraphAxes &axes, double fraction);

// Whether a pixel lies in the plot area of the last layout: the left and top
// edges are inside, the right and bottom edges outside.
bool IsInPlot(const CGraphAxes &axes, int px, int py);

// The data value a pixel stands for in the last layout: the inverse of
// ValueToPixel, mapping back to the same pixel (the formula's value, moved
// by its last bits where double rounding would put it on the neighbour).
QPointF PixelToValue(const CGraphAxes &axes, int px, int py);

// A double converted to a pixel coordinate by truncation toward zero; values
// beyond the range of int (and NaN, 0) are held at the nearest int that
// drawing can still take instead of overflowing.
int TruncateToPixel(double value);
