// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>

namespace platform {

// The font every dialog template of the program is laid out in: the desktop's
// standard sans-serif face at 8 points.
QFont DialogFont();

// Dialog units of one font: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height, so that a
// template keeps its proportions whatever font and resolution it meets.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font = DialogFont());

    int BaseX() const { return m_nBaseX; } // average character width in pixels
    int BaseY() const { return m_nBaseY; } // character height in pixels

    // Dialog units to pixels, rounded to the nearest pixel.
    int ToPixelsX(int nUnits) const;
    int ToPixelsY(int nUnits) const;
    // A template rectangle (left, top, width, height in dialog units) in pixels;
    // the right and bottom edges are converted, not the sizes, so that
    // neighbouring controls meet exactly as in the template.
    QRect ToPixels(int x, int y, int cx, int cy) const;
    QSize SizeToPixels(int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};

} // namespace platform
