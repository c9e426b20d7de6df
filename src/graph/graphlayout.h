// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where one picture of the graph puts things: worked out for one surface
// (the pane's picture, a printer page, an exported image) by layOutGraph
// (graphgeometry.h) from the graph record and the surface's fonts, and then
// read by the drawing, the mapping between values and pixels, the mouse and
// the keys. The graph record itself holds no layout: a page laid out for
// printing leaves the pane's layout as it was.
struct GraphLayout
{
    // The plot area in the surface's pixels: left, top, width, height as
    // worked out (width and height may be negative in a tiny pane).
    QRect plot;
    // View pixels to surface pixels: 1 on the screen; on paper the whole
    // number of page pixels per view pixel.
    double printScale = 1.0;
    // The graph font at the surface's resolution; the vertical axis's label
    // is drawn in it turned to read upwards.
    QFont labelFont;
    // The box one tick value takes on the horizontal and the vertical axis
    // (measureXTickBox, measureYTickBox).
    QSize xTickBox;
    QSize yTickBox;
    // In edit mode on the screen, where each axis edit box goes (its top
    // left corner, in the view's logical pixels): horizontal boxes from the
    // left, vertical ones from the bottom. Empty on paper and in text mode.
    QList<QPoint> xBoxTopLeft;
    QList<QPoint> yBoxTopLeft;
    // Device pixels to one logical pixel of the surface.
    double pixelRatio = 1.0;
};
