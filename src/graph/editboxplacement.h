// SPDX-License-Identifier: MIT
#pragma once

class CGraphAxes;

// Moves the axis edit boxes to their ticks, in the view's client pixels. A
// box index without a box (or a box already destroyed) is ignored.

// Centres horizontal box i under its tick pixel (px, py) on the bottom edge,
// one box height below the frame.
void PlaceXEdit(CGraphAxes &axes, int i, int px, int py);
// Centres vertical box i on the height of its tick pixel (px, py) on the left
// edge, ending half a box height left of the frame.
void PlaceYEdit(CGraphAxes &axes, int i, int px, int py);
