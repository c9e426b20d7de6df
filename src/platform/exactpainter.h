// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;

namespace platform {

// The painter the drawing code draws through, over a QPainter on any paint
// device: the screen's off-screen image, a printer or PDF page, a test image.
// All coordinates are device pixels, antialiasing is off, and the pixel rules
// are those the graph code is written for:
//  - drawLine(a, b) colours a and every pixel of the line up to b, but not b
//    itself (thin pens take exact Bresenham points); wider pens draw a solid
//    line with round ends.
//  - drawBox(r) fills and frames exactly the pixels of r (columns
//    r.left()..r.right(), rows r.top()..r.bottom()); drawEllipse(r) keeps to
//    the same box.
//  - In XOR mode the pen and brush colours are XORed into the picture, each
//    outline pixel of a box or polygon once, so the same drawing made twice
//    restores it exactly (on an RGB32 image). drawText and fillRect always
//    copy, whatever the mode.
//  - drawText puts the text's reference point, chosen by the alignment, on
//    the anchor, on an opaque box of the background colour; upward text is
//    turned to read from the bottom up about the anchor.
// A new painter has a black thin pen, a white brush, the graph font, copy
// mode and a pixel ratio of 1. SavedState puts back the pen, brush, font and
// mode that a piece of drawing changes.
//
// Pixel ratio. A picture for a screen that scales its windows (a HiDPI screen
// at 1.25, 1.5 or 2 device pixels to the window's logical pixel) is drawn in
// the screen's device pixels, with the device's resolution made that many
// times the logical one, so that fonts and everything laid out from them grow
// with it. The few sizes that the drawing code gives in screen pixels
// (handles, point markers, the axis edit boxes) are scaled with scalePixels.
// Pens of width 0 or 1 draw one logical pixel wide, on whole device pixels
// (thinLineWidth): drawLine widens the exact one-pixel line across its run (a
// line running more across than down grows downwards, a steeper one to the
// right), and the sides of boxes and polygons grow inwards; each pixel is
// still drawn once, so XOR stays exact. Paper keeps the ratio 1.
class ExactPainter
{
    // What SavedState keeps.
    struct State
    {
        QColor penColor = QColor(0, 0, 0);
        int penWidth = 0;
        bool hasBrush = true;
        QColor brushColor = QColor(255, 255, 255);
        QFont font;
        bool xorMode = false;
    };

public:
    // Opens a painter on the device. `printing` is set for a printer page or
    // a print preview, and for test pages drawn as paper.
    explicit ExactPainter(QPaintDevice *device, bool printing = false);
    ~ExactPainter();
    ExactPainter(ExactPainter &&other) noexcept;
    ExactPainter &operator=(ExactPainter &&other) noexcept;
    ExactPainter(const ExactPainter &) = delete;
    ExactPainter &operator=(const ExactPainter &) = delete;

    // Whether the picture is a printer page (or its preview).
    bool printing() const { return m_printing; }
    // Whether the painter could begin on the device (a printer without a
    // queue or a PDF printer without a file cannot): draw nothing otherwise.
    bool isActive() const;
    // Device pixels to one logical pixel of the screen the picture is shown
    // on: 1 for paper and for plain images. A ratio that is not a number
    // from 1/16 to 16 is taken as 1.
    void setPixelRatio(double ratio);
    double pixelRatio() const { return m_pixelRatio; }
    // A length in the screen's logical pixels as device pixels: multiplied by
    // the pixel ratio and rounded to the nearest pixel (the length itself at
    // ratio 1; never 0 for a positive length).
    int scalePixels(int logical) const;
    // The logical pixel of the screen nearest to a device pixel (the point
    // itself at ratio 1).
    QPoint toLogical(QPoint device) const;
    // How many device pixels wide a pen of width 0 or 1 draws: one logical
    // pixel, scalePixels(1) (1 at ratio 1 and 1.25, 2 at 1.5 and 2).
    int thinLineWidth() const;

    // The device's logical resolution down the page, in pixels per inch.
    int resolution() const;
    // The size of the page (the page area, once one is set) in pixels and in
    // whole millimetres at the device's resolution.
    QSize pageSize() const;
    QSize pageSizeMm() const;
    // Makes a part of the device the page: drawing lands shifted to the
    // area's top left corner, and pageSize and pageSizeMm report the area.
    void setPageArea(const QRect &area);

    // XOR mode on or off (off: the colours are copied).
    void setXor(bool on) { m_state.xorMode = on; }
    bool xorMode() const { return m_state.xorMode; }
    // A solid pen: width in whole device pixels; 0 and 1 both draw one
    // logical pixel wide (thinLineWidth).
    void setPen(const QColor &color, int width = 0);
    QColor penColor() const { return m_state.penColor; }
    int penWidth() const { return m_state.penWidth; }
    // A solid brush, or none: boxes, ellipses and polygons drawn unfilled.
    void setBrush(const QColor &color);
    void setNoBrush();
    bool hasBrush() const { return m_state.hasBrush; }
    QColor brushColor() const { return m_state.brushColor; }
    // The font drawText and textSize use, sized in this device's pixels.
    void setFont(const QFont &font) { m_state.font = font; }
    const QFont &font() const { return m_state.font; }

    void drawLine(QPoint from, QPoint to);
    void drawBox(const QRect &box);
    void drawEllipse(const QRect &box);
    // A closed polygon through the points (the last joins the first), filled
    // with the brush and outlined with the pen; every outline pixel once.
    void drawPolygon(const QPolygon &polygon);
    // Confines all drawing to `area` until clearClipRect (an empty area
    // takes nothing).
    void setClipRect(const QRect &area);
    void clearClipRect();
    // Fills the rectangle with a colour, pen and brush untouched.
    void fillRect(const QRect &area, const QColor &color);
    // The image the painter draws on when its pixels may be written
    // straight, with the same result as the painter's copy-mode drawing: a
    // plain RGB32 image not shared with a copy, with no page area moved and
    // no clip; otherwise null. Coordinates are the image's own.
    QImage *writableImage() const;

    // Draws text in the font with its reference point on the anchor: left,
    // right or horizontally centred, and top, bottom (of the descent) or
    // baseline. Upward text reads from the bottom up, turned about the anchor.
    void drawText(QPoint anchor, Qt::Alignment align, const QString &text, const QColor &textColor,
        const QColor &background, bool upward = false);
    // Width (advance) and height (ascent + descent) of the text in the font,
    // in this device's pixels. Empty text is 0 wide and a line high.
    QSize textSize(const QString &text) const;
    QSize textSize(const QFont &font, const QString &text) const;

    // Puts back the pen, brush, font and XOR mode of the painter it was made
    // on when it goes.
    class SavedState
    {
    public:
        explicit SavedState(ExactPainter &painter)
            : m_painter(painter)
            , m_state(painter.m_state)
        {
        }
        ~SavedState() { m_painter.m_state = m_state; }
        SavedState(const SavedState &) = delete;
        SavedState &operator=(const SavedState &) = delete;

    private:
        ExactPainter &m_painter;
        // The painter's state when the guard was made.
        State m_state;
    };

private:
    void applyMode();
    void drawThinLine(QPoint from, QPoint to);
    void drawPixels(const std::vector<QPoint> &pixels);
    bool writePixels(const std::vector<QPoint> &pixels);

    std::unique_ptr<QPainter> m_painter;
    QPaintDevice *m_device = nullptr;
    QImage *m_image = nullptr; // the device, when it is an image
    bool m_printing = false;
    State m_state;
    double m_pixelRatio = 1.0;
    QRect m_pageArea; // empty: the whole device
};

// The points of a one-pixel line from `from` towards `to`, without `to`
// itself (Bresenham's rule). Empty when the two are the same.
void linePixels(QPoint from, QPoint to, std::vector<QPoint> *out);

// A length of `logical` pixels on a screen of `ratio` device pixels to the
// logical one, in device pixels: rounded to the nearest (the length itself at
// ratio 1; never 0 for a positive length).
int scaledPixels(int logical, double ratio);

// a × b / c rounded to the nearest integer (halves away from zero), or -1
// when c is 0.
int scaleRounded(int a, int b, int c);

} // namespace platform
