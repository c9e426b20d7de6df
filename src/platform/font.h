// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace platform {

// A font as the drawing code makes and selects it: the Qt font, sized in the
// pixels of the surface it was made for, and the angle its text runs at.
struct Font
{
    QFont qfont;
    int escapement = 0; // tenths of a degree, counter-clockwise; 900 reads upwards
};

} // namespace platform
