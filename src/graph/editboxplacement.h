// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSize>

class CGraphAxes;
struct GraphLayout;

// Where the axis edit boxes go, in the view's client pixels: worked out with
// the layout (LayOutGraph), and the boxes moved there by the view when it
// lays the screen out, never while it paints.

// The top left corner of a horizontal box of `box` size centred under its
// tick pixel on the bottom edge, one box height below the frame.
QPoint XEditTopLeft(QSize box, QPoint tick);
// The top left corner of a vertical box centred on the height of its tick
// pixel on the left edge, ending half a box height left of the frame.
QPoint YEditTopLeft(QSize box, QPoint tick);

// Moves the record's edit boxes where the layout puts them. A place without
// a box (or a box already destroyed) is ignored, and so is a record without
// boxes.
void PlaceEditBoxes(CGraphAxes &axes, const GraphLayout &layout);
