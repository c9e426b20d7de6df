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

// Tab in an axis box: the focus moves down the vertical boxes from the top
// value to the bottom one, then along the horizontal boxes from left to
// right, and from the rightmost back to the top vertical box. Nothing happens
// when no axis box has the focus.
void FocusNextEdit(CGraphAxes &axes);
// Shift+Tab: the same cycle backwards.
void FocusPreviousEdit(CGraphAxes &axes);
