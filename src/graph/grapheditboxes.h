// SPDX-License-Identifier: MIT
#pragma once

class CGraphAxes;

// Makes the axis edit boxes of a scaling exercise: m_xDivisions + 1
// horizontal boxes (ids 6144 + i, from the left) and m_yDivisions + 1 vertical
// ones (ids 6208 + i, from the bottom), empty, in the graph font, each five
// letters "E" wide and one high, outside the view until a paint places them.
// Their parent is the active view (without one they are never shown). The top
// vertical box gets the keyboard focus.
void CreateEditBoxes(CGraphAxes &axes);
