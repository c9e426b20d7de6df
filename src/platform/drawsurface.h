// SPDX-License-Identifier: MIT
#pragma once

#include "platform/font.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;

namespace platform {

// Raster operations of pens and brushes.
constexpr int R2_XORPEN = 7; // pixel = pen colour XOR pixel
constexpr int R2_COPYPEN = 13; // pixel = pen colour

// Text alignment flags: where the reference point of TextOut lies on the text.
constexpr int TA_LEFT = 0;
constexpr int TA_TOP = 0;
constexpr int TA_RIGHT = 2;
constexpr int TA_CENTER = 6;
constexpr int TA_BOTTOM = 8;
constexpr int TA_BASELINE = 24;

// Device capabilities.
constexpr int HORZSIZE = 4; // width in millimetres
constexpr int VERTSIZE = 6; // height in millimetres
constexpr int HORZRES = 8; // width in pixels
constexpr int VERTRES = 10; // height in pixels
constexpr int LOGPIXELSX = 88; // pixels per inch across
constexpr int LOGPIXELSY = 90; // pixels per inch down

// A solid pen: width in whole device pixels; 0 and 1 both draw one logical
// pixel wide (one device pixel at ratio 1).
struct Pen
{
    QColor color = QColor(0, 0, 0);
    int width = 0;
    bool operator==(const Pen &) const = default;
};

// A solid brush, or none (a frame or ellipse drawn without filling).
struct Brush
{
    QColor color = QColor(255, 255, 255);
    bool null = false;
    bool operator==(const Brush &) const = default;
};

// The device context the drawing code draws through, over a QPainter on any
// paint device: the screen's off-screen image, a printer or PDF page, a test
// image. All coordinates are device pixels, antialiasing is off, and the
// pixel rules are those the graph code is written for:
//  - LineTo(B) from the current position A colours A and every pixel of the
//    line up to B, but not B itself (one-pixel pens take exact Bresenham
//    points); wider pens draw a solid line with round ends.
//  - Rectangle(l, t, r, b) fills and frames columns l..r-1 and rows t..b-1.
//  - Ellipse(l, t, r, b) keeps to the same box.
//  - Under R2_XORPEN the pen and brush colours are XORed into the picture,
//    each outline pixel of a rectangle or polygon once, so the same drawing
//    made twice restores it exactly (on an RGB32 image). Text and
//    FillSolidRect always copy, whatever the raster operation.
//  - Text is drawn at a reference point given by the text alignment, on an
//    opaque background box of the background colour; a font with escapement
//    900 draws text turned to read upwards.
// Selecting a pen, brush or font returns the one selected before, which the
// caller puts back. A new surface has a black one-pixel pen, a white brush,
// the graph font, black text on white, TA_LEFT | TA_TOP, R2_COPYPEN and a
// pixel ratio of 1.
//
// Pixel ratio. A picture for a screen that scales its windows (a HiDPI screen
// at 1.25, 1.5 or 2 device pixels to the window's logical pixel) is drawn in
// the screen's device pixels, with the surface's resolution (LOGPIXELSY) made
// that many times the logical one, so that fonts and everything laid out from
// them grow with it. The few sizes that the drawing code gives in screen
// pixels (handles, point markers, the axis edit boxes) are scaled with
// ScalePixels. Pens of width 0 or 1 draw one logical pixel wide, on whole
// device pixels (ThinLineWidth): LineTo widens the exact one-pixel line
// across its run (a line running more across than down grows downwards, a
// steeper one to the right), and the sides of Rectangle and Polygon grow
// inwards; each pixel is still drawn once, so XOR stays exact. Paper keeps
// the ratio 1.
class DrawSurface
{
public:
    // Opens a painter on the device. `printing` is the printing flag: set for
    // a printer page or a print preview, and for test pages drawn as paper.
    explicit DrawSurface(QPaintDevice *device, bool printing = false);
    ~DrawSurface();
    DrawSurface(DrawSurface &&other) noexcept;
    DrawSurface &operator=(DrawSurface &&other) noexcept;
    DrawSurface(const DrawSurface &) = delete;
    DrawSurface &operator=(const DrawSurface &) = delete;

    // Whether the surface is a printer page (or its preview).
    bool IsPrinting() const { return m_bPrinting; }
    // Whether the painter could begin on the device (a printer without a
    // queue or a PDF printer without a file cannot): draw nothing otherwise.
    bool IsActive() const;
    // Device pixels to one logical pixel of the screen the picture is shown
    // on: 1 for paper and for plain images. A ratio that is not a number
    // from 1/16 to 16 is taken as 1.
    void SetPixelRatio(double ratio);
    double PixelRatio() const { return m_dPixelRatio; }
    // A length in the screen's logical pixels as device pixels of this
    // surface: multiplied by the pixel ratio and rounded to the nearest pixel
    // (the length itself at ratio 1; never 0 for a positive length).
    int ScalePixels(int logical) const;
    // The logical pixel of the screen nearest to a device pixel of this
    // surface (the point itself at ratio 1).
    QPoint ToLogical(QPoint device) const;
    // How many device pixels wide a pen of width 0 or 1 draws: one logical
    // pixel, ScalePixels(1) (1 at ratio 1 and 1.25, 2 at 1.5 and 2).
    int ThinLineWidth() const;

    // HORZRES, VERTRES, HORZSIZE, VERTSIZE, LOGPIXELSX or LOGPIXELSY of the
    // device (of the page area, once one is set); 0 for any other index.
    int GetDeviceCaps(int index) const;
    // Makes a part of the device the page: drawing lands shifted to the
    // area's top left corner, and the device reports the area's size (in
    // pixels and in millimetres at the device's resolution) as its own.
    void SetPageArea(const QRect &area);
    // The nearest colour the device can show: every opaque colour on 24-bit
    // devices (the colour itself, made opaque).
    QColor GetNearestColor(const QColor &color) const
    {
        return QColor(color.red(), color.green(), color.blue());
    }

    Pen SelectPen(const Pen &pen);
    Brush SelectBrush(const Brush &brush);
    Font SelectFont(const Font &font);
    const Font &CurrentFont() const { return m_font; }
    // Each returns the previous setting.
    int SetROP2(int rop);
    int GetROP2() const { return m_nRop; }
    QColor SetTextColor(const QColor &color);
    QColor SetBkColor(const QColor &color);
    int SetTextAlign(int align);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint GetCurrentPosition() const { return m_current; }
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // A closed polygon through the points (the last joins the first), filled
    // with the brush and outlined with the pen; every outline pixel once.
    void Polygon(const QPoint *points, int count);
    // Confines all drawing to `area` until ClearClipRect (an empty area
    // takes nothing).
    void SetClipRect(const QRect &area);
    void ClearClipRect();
    // Fills x..x+cx-1 × y..y+cy-1 with a colour, pen and brush untouched.
    void FillSolidRect(int x, int y, int cx, int cy, const QColor &color);

    // Draws text with the selected font at the reference point (x, y).
    void TextOut(int x, int y, const QString &text);
    // Width (advance) and height (ascent + descent) of the text in the
    // selected font, in this surface's pixels. Empty text is 0 wide and a
    // line high.
    QSize GetTextExtent(const QString &text) const;

private:
    void ApplyRop();
    void DrawThinLine(QPoint from, QPoint to);
    void DrawPixels(const std::vector<QPoint> &pixels);
    bool WritePixels(const std::vector<QPoint> &pixels);

    std::unique_ptr<QPainter> m_painter;
    QPaintDevice *m_device = nullptr;
    QImage *m_image = nullptr; // the device, when it is an image
    bool m_bPrinting = false;
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    int m_nRop = R2_COPYPEN;
    QColor m_textColor = QColor(0, 0, 0);
    QColor m_bkColor = QColor(255, 255, 255);
    int m_nTextAlign = TA_LEFT | TA_TOP;
    QPoint m_current;
    double m_dPixelRatio = 1.0;
    QRect m_pageArea; // empty: the whole device
};

// The points of a one-pixel line from `from` towards `to`, without `to`
// itself (Bresenham's rule). Empty when the two are the same.
void LinePixels(QPoint from, QPoint to, std::vector<QPoint> *out);

// A length of `logical` pixels on a screen of `ratio` device pixels to the
// logical one, in device pixels: rounded to the nearest (the length itself at
// ratio 1; never 0 for a positive length).
int ScaledPixels(int logical, double ratio);

// MulDiv: a × b / c rounded to the nearest integer (halves away from zero),
// or -1 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace platform
