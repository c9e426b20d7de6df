// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QPainter;
class QPoint;
class QSize;

// The marks that show where the keys act in a graph pane (the lessons' and
// the student's own data's alike): a magenta frame just inside the pane's
// edge and a square outside the chosen handle's hit square. They lie over the
// picture on the screen only, never in a kept picture.

// Whether the marks are shown after the pane takes the focus for `reason`,
// `visible` saying whether they were before: Tab and Shift+Tab are the
// keyboard's, a click is the mouse's, other reasons (the window coming back,
// F6) keep what was shown.
bool focusMarksVisibleAfter(Qt::FocusReason reason, bool visible);

// Draws the marks with `painter` in device pixels on a pane of `pane` device
// pixels whose chosen handle lies at the device pixel `handle`, `ratio`
// device pixels to a logical one.
void paintFocusMarks(QPainter &painter, const QSize &pane, const QPoint &handle, double ratio);
