// SPDX-License-Identifier: MIT
#pragma once

#include <QLineF>
#include <QPoint>
#include <QString>

class DataSet;
class GraphAxes;
struct GraphLayout;
namespace platform {
class ExactPainter;
}

// Dragging the student's line by its handles. The graph view's mouse
// handlers (defined in graphviewinput.cpp) use these with the view's layout of
// the screen (the one its picture was drawn with); they keep the start of the line at least one
// pixel left of its end, so the line never becomes vertical and never turns round.

// The three handles, in the order the hit test tries them.
constexpr int kNoHandle = -1;
constexpr int kStartHandle = 0;
constexpr int kEndHandle = 1;
constexpr int kMiddleHandle = 2;
constexpr int kHandleCount = 3;

// A press hits a handle when it lies at most this many pixels from the
// handle's centre, horizontally and vertically: logical pixels of the screen,
// scaled to device pixels with the handles on a screen that scales windows.
constexpr int HandleHitRadius = 7;

// The pixel of a handle of the student's line in the layout.
QPoint handlePixel(
    const GraphAxes &axes, const GraphLayout &layout, const DataSet &data, int handle);

// The handle that a press at `point` grabs: the first of start, end and
// middle whose hit square holds it, or kNoHandle. Always kNoHandle when the
// screen asks for no fitted line (whether the line is shown does not matter).
// `radius` is HandleHitRadius in the pixels of the layout.
int hitHandle(const GraphAxes &axes, const GraphLayout &layout, const DataSet &data, QPoint point,
    int radius = HandleHitRadius);

// The line after one drag step of `handle` to `current` (a pixel inside the
// plot area), with `last` the pixel where the previous step ended. An end
// handle moves only its own end, to the value of `current`, whose column is
// first held at least one pixel from the other end (the held pixel is written
// back to `current`). The middle handle shifts both ends by the distance from
// `last` to `current`, keeping slope and length; the ends may leave the plot.
QLineF draggedLine(const GraphAxes &axes, const GraphLayout &layout, const QLineF &line, int handle,
    QPoint &current, QPoint last);

// One drag step's redraw on the picture of the last paint: erases what moves
// (the student's line with its handles and the differentials, by drawing them
// again by XOR, and the sum of differentials text), stores `line` as the
// student's line, and draws what moves at the new place, then the correct and
// saved lines, the sum text and the points over it as a full paint layers
// them. Afterwards the picture equals a full paint of the new state.
// `sumDrawn` is the sum text on the picture, wiped and kept afresh.
void redrawDraggedLine(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, DataSet &data, const QLineF &line, QString &sumDrawn);
