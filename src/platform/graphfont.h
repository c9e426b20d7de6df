// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace platform {

// The graph's font: 10-point "Verdana" (regular, not antialiased) for a surface
// of logPixelsY pixels per inch down, so its pixel size is 10 × logPixelsY / 72
// rounded.
QFont makeGraphFont(int logPixelsY);

// The vertical resolution of the primary screen in pixels per inch, or 96 when
// there is no screen.
int screenLogPixelsY();

} // namespace platform
