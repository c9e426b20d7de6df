// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>

// The size of the axis edit boxes and where they go, in the view's client
// pixels: worked out with the layout (layOutGraph), and the boxes made and
// moved there by the view when it lays the screen out, never while it
// paints.

// The font of the axis edit boxes: the graph font of the screen, upright.
QFont editBoxFont();
// The extent of one letter "E" in `font`: its advance wide, one line high.
QSize editCharSize(const QFont &font);
// The size of one axis edit box in `font`: five letters "E" wide, one line
// high.
QSize editBoxSize(const QFont &font);

// The top left corner of a horizontal box of `box` size centred under its
// tick pixel on the bottom edge, one box height below the frame.
QPoint xEditTopLeft(QSize box, QPoint tick);
// The top left corner of a vertical box centred on the height of its tick
// pixel on the left edge, ending half a box height left of the frame.
QPoint yEditTopLeft(QSize box, QPoint tick);
