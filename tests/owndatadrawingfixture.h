// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the own-data graph's pictures share: images to draw into,
// the axes of a lab table, scattered points and points on pixel edges, every
// marker drawn one by one, and the comparison of two pictures pixel by pixel.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/handledrag.h"
#include "graph/owndatadrawing.h"
#include "platform/exactpainter.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <random>
#include <set>
#include <utility>

using namespace platform;

constexpr QSize kClient(640, 480);

inline QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);
    return image;
}

inline void setUpAxes(GraphAxes &axes)
{
    axes.resetForScreen();
    axes.setTitle(QStringLiteral("Ohm's law"));
    axes.setXLabel(QStringLiteral("Current (mA)"));
    axes.setYLabel(QStringLiteral("Voltage (V)"));
    axes.m_xMin = 0;
    axes.m_xRange = 10;
    axes.m_yMin = 0;
    axes.m_yRange = 20;
}

// `n` points scattered about y = 2x with a spread of `spread`, x over
// [x0, x1]; a fixed seed, so every run sees the same points.
inline SheetPoints scatter(int n, double x0, double x1, double spread, unsigned seed = 7)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(x0, x1);
    std::normal_distribution<double> error(0.0, spread);
    SheetPoints points;
    for (int i = 0; i < n; ++i) {
        const double x = across(random);
        points.x.push_back(x);
        points.y.push_back(2 * x + error(random));
        points.rows.push_back(i);
    }
    return points;
}

// The plain drawing: a marker for every point in its order, kept inside the
// plot area.
inline void drawEveryMarker(ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const SheetPoints &points, QColor color, int size)
{
    surface.setClipRect(
        QRect(layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height()));
    const int w = surface.scalePixels(size);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPoint p = valueToPixel(axes, layout, points.x[i], points.y[i]);
        drawMarker(surface, color, color, p.x(), p.y(), w, w);
    }
    surface.clearClipRect();
}

// The whole graph drawn layer by layer through the lessons' drawing, with
// every marker drawn.
inline QImage plainGraph(const GraphAxes &axes, const SheetPoints &points, const DataSet &lines,
    double ratio, GraphLayout *pLayout = nullptr)
{
    QImage image = blankImage(kClient);
    ExactPainter surface(&image);
    surface.setPixelRatio(ratio);
    const GraphLayout layout = drawAxes(surface, axes, kClient);
    drawZeroLine(surface, axes, layout, lines);
    drawLine(surface, axes, layout, lines.m_correctLine, lines.m_correctLineColor,
        lines.m_showCorrectLine);
    drawStudentLine(surface, axes, layout, lines);
    drawEveryMarker(
        surface, axes, layout, points, PointSet::kDefaultMarkerColor, PointSet::kDefaultMarkerSize);
    if (pLayout)
        *pLayout = layout;
    return image;
}

inline QImage ownGraph(const GraphAxes &axes, const SheetPoints &points, const DataSet &lines,
    double ratio, GraphLayout *pLayout = nullptr, OwnPointsCover *cover = nullptr)
{
    QImage image = blankImage(kClient);
    ExactPainter surface(&image);
    surface.setPixelRatio(ratio);
    const GraphLayout layout = drawOwnGraph(surface, axes, points, lines, kClient, cover);
    if (pLayout)
        *pLayout = layout;
    return image;
}

// The first pixel where two pictures differ, as text; empty when none does.
inline QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return QString();
}

inline qsizetype countColour(const QImage &image, const QRect &area, QRgb colour)
{
    qsizetype n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Points whose pixels lie on whole device pixels, a unit in the last place
// or two to either side, or within a millionth of a pixel: the values that
// truncate differently if worked out any way but valueToPixel's. Across
// and up, each in turn, from the plot's edges inwards and beyond them.
inline SheetPoints pointsOnPixelEdges(const GraphAxes &axes, const GraphLayout &layout, int count)
{
    SheetPoints points;
    const double width = layout.plot.width();
    const double height = layout.plot.height();
    std::mt19937 random(3);
    std::uniform_int_distribution<int> across(-12, int(width) + 12);
    std::uniform_int_distribution<int> up(-12, int(height) + 12);
    std::uniform_int_distribution<int> kind(0, 6);
    const auto nudge = [](double v, int how) {
        switch (how) {
        case 1:
            return std::nextafter(v, HUGE_VAL);
        case 2:
            return std::nextafter(v, -HUGE_VAL);
        case 3:
            return std::nextafter(std::nextafter(v, HUGE_VAL), HUGE_VAL);
        case 4:
            return std::nextafter(std::nextafter(v, -HUGE_VAL), -HUGE_VAL);
        case 5:
            return v + std::abs(v) * 1e-15 + 1e-15;
        case 6:
            return v - std::abs(v) * 1e-15 - 1e-15;
        default:
            return v;
        }
    };
    for (int i = 0; i < count; ++i) {
        const double x = axes.m_xMin + axes.m_xRange * across(random) / width;
        const double y = axes.m_yMin + axes.m_yRange * up(random) / height;
        points.x.push_back(nudge(x, kind(random)));
        points.y.push_back(nudge(y, kind(random)));
        points.rows.push_back(i);
    }
    return points;
}
