// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace platform {

// The font of the program's dialogs and its text pane: the desktop's
// standard sans-serif face at 8 points.
QFont dialogFont();

} // namespace platform
