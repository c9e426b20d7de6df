// SPDX-License-Identifier: MIT
#pragma once

// What tst_graphpainting.cpp and tst_graphpaintingdata.cpp share.
//
// The graph pane's pictures rendered into images and checked pixel by pixel:
// the banner, the frame, ticks, values and captions of the axes on the screen
// and on paper, the edit boxes at their ticks, and the points, lines, handles
// and differentials drawn over the axes.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/datadrawing.h"
#include "graph/editboxplacement.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "platform/exactpainter.h"
#include "platform/format.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

using namespace platform;

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGreen = 0xFF00FF00;

constexpr QColor kPlotBack = QColor(0, 0, 64); // a dark blue plot area, to tell it from the pane

inline QImage blankImage(QSize size, Qt::GlobalColor fill = Qt::black, int dotsPerMetre = 3780)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(fill);
    return image;
}

inline void setUpAxes(
    GraphAxes &axes, int xDivisions, int xSubdivisions, int yDivisions, int ySubdivisions)
{
    axes.resetForScreen();
    axes.setTitle(QStringLiteral("Beer's law"));
    axes.setXLabel(QStringLiteral("Concentration (mol/L)"));
    axes.setYLabel(QStringLiteral("Absorbance"));
    axes.m_backColor = kPlotBack;
    axes.m_xMin = 0;
    axes.m_xRange = 10;
    axes.m_yMin = 0;
    axes.m_yRange = 100;
    axes.m_xDivisions = xDivisions;
    axes.m_xSubdivisions = xSubdivisions;
    axes.m_yDivisions = yDivisions;
    axes.m_ySubdivisions = ySubdivisions;
}

// The client size that gives the record's axes a plot area of the wanted size
// on a screen image (the margins do not depend on the client size).
inline QSize clientForPlot(const GraphAxes &axes, QSize plot)
{
    QImage scratch = blankImage(QSize(800, 600));
    ExactPainter surface(&scratch);
    const GraphLayout layout = drawAxes(surface, axes, scratch.size());
    return QSize(
        800 + plot.width() - layout.plot.width(), 600 + plot.height() - layout.plot.height());
}

inline QRect bounds(const QImage &image, QRgb color, QRect within)
{
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A data set with a horizontal student's line at y = 40 and points at chosen
// places, everything shown.
inline void setUpData(DataSet &data, std::initializer_list<QPointF> points)
{
    data.reset();
    data.clearPoints();
    data.m_points.points = QList<QPointF>(int(points.size()));
    int i = 0;
    for (const QPointF &p : points)
        data.m_points.points[i++] = p;
    data.m_studentLine = QLineF(1, 40, 9, 40);
    data.m_showStudentLine = true;
    data.m_showDifferentials = true;
}
