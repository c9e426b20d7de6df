// SPDX-License-Identifier: MIT
#pragma once

// What tst_exactpainter.cpp and tst_exactpaintertext.cpp share.
//
// The exact painter: pens, brushes, fonts and mode put back by a saved state, the pixel
// rules of lines, rectangles, ellipses and polygons, exclusive-or drawing,
// thin lines one logical pixel wide at a pixel ratio, aligned and turned text
// on an opaque background, and the device metrics.
#include "platform/exactpainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace platform;

constexpr QColor kWhite = QColor(255, 255, 255);
constexpr QColor kRed = QColor(255, 0, 0);
constexpr QColor kBlue = QColor(0, 0, 255);

inline QImage blackImage(int w = 200, int h = 150, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(Qt::black);
    return image;
}

// A picture with a different colour in nearly every pixel, so that an XOR
// that is not undone shows.
inline QImage patternImage(int w = 200, int h = 150, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5) & 0xFF, (x * y) & 0xFF));
    return image;
}

inline QSet<QPair<int, int>> pixelsNot(const QImage &image, QRgb background)
{
    QSet<QPair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                pixels.insert({ x, y });
    return pixels;
}

inline QRect boundsNot(const QImage &image, QRgb background)
{
    QRect bounds;
    for (const auto &p : pixelsNot(image, background))
        bounds |= QRect(p.first, p.second, 1, 1);
    return bounds;
}
