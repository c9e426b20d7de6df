// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// The main frame's active view: the graph view, which owns the axis edit boxes
// and is repainted when a check reveals the correct line. Null until a view
// registers itself (a document used without a window, as in many tests).
QWidget *ActiveView();
void SetActiveView(QWidget *view);

} // namespace platform
