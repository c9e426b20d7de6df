// SPDX-License-Identifier: MIT
#include "graph/datadrawing.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/line.h"
#include "graph/graphgeometry.h"
#include "platform/exactpainter.h"

#include <cstdlib>

namespace {

constexpr QColor kBlack = QColor(0, 0, 0);
constexpr QColor kWhite = QColor(255, 255, 255);
constexpr QColor kZeroLineColor = QColor(192, 192, 192); // light grey
constexpr int kScreenHandleSize = 8;
// Paper sizes in millimetres of the page.
constexpr double kPaperLineWidth = 0.3;
constexpr double kPaperDifferentialWidth = 0.2;
constexpr double kPaperHandleSize = 2.0;
constexpr double kPaperMarkerSize = 1.5;

// A size in millimetres as whole pixels of the page, truncated.
int paperPixels(const platform::ExactPainter &surface, double millimetres)
{
    return int(millimetres * pixelsPerMillimetre(surface));
}

// The pen of a line: its colour one pixel wide on the screen, black and
// sized in millimetres of the page on paper.
void setLinePen(platform::ExactPainter &surface, const QColor &screenColor)
{
    if (surface.printing())
        surface.setPen(kBlack, paperPixels(surface, kPaperLineWidth));
    else
        surface.setPen(screenColor, 1);
}

// The colour made opaque: every opaque colour shows as itself on the
// 24-bit pictures and pages drawn on.
QColor opaque(const QColor &color)
{
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

void drawLine(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const QLineF &line, const QColor &color, bool shown)
{
    if (!shown)
        return;
    const platform::ExactPainter::SavedState saved(surface);
    setLinePen(surface, color);
    surface.drawLine(valueToPixel(axes, layout, line.p1()), valueToPixel(axes, layout, line.p2()));
}

void drawStudentLine(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const DataSet &data)
{
    if (!data.m_showStudentLine)
        return;
    const bool printing = surface.printing();
    const platform::ExactPainter::SavedState saved(surface);
    if (!printing)
        surface.setXor(true);
    setLinePen(surface, data.m_studentLineColor);
    const QPoint start = valueToPixel(axes, layout, data.m_studentLine.p1());
    const QPoint middle = valueToPixel(axes, layout, midpoint(data.m_studentLine));
    const QPoint end = valueToPixel(axes, layout, data.m_studentLine.p2());

    const int size = printing ? paperPixels(surface, kPaperHandleSize)
                              : surface.scalePixels(kScreenHandleSize);
    // On the screen the black fill leaves the inside unchanged under XOR.
    const QColor outline = printing ? kBlack : data.m_handleColor;
    const QColor fill = printing ? kWhite : kBlack;
    for (const QPoint &handle : { start, middle, end })
        drawHandle(surface, outline, fill, handle.x(), handle.y(), size, size);

    surface.drawLine(start, end);
}

void drawHandle(platform::ExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h)
{
    const platform::ExactPainter::SavedState saved(surface);
    setLinePen(surface, penColor);
    surface.setBrush(opaque(fillColor));
    const QPolygon corners({ QPoint(x - w / 2, y - h / 2), QPoint(x + w / 2, y - h / 2),
        QPoint(x + w / 2, y + h / 2), QPoint(x - w / 2, y + h / 2), QPoint(x - w / 2, y - h / 2) });
    surface.drawPolygon(corners);
}

void drawDifferentials(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const DataSet &data)
{
    const QPointF start = data.m_studentLine.p1();
    const QPointF end = data.m_studentLine.p2();
    if (!data.m_showDifferentials || end.x() - start.x() == 0.0)
        return;
    const bool printing = surface.printing();
    const platform::ExactPainter::SavedState saved(surface);
    if (printing) {
        surface.setPen(kBlack, paperPixels(surface, kPaperDifferentialWidth));
    } else {
        surface.setXor(true);
        surface.setPen(data.m_differentialColor, 1);
    }

    const double slope = (end.y() - start.y()) / (end.x() - start.x());
    const double intercept = start.y() - slope * start.x();
    const double yTop = axes.m_yMin + axes.m_yRange;
    // The screen's marker size also on paper (where the pixel ratio is 1).
    const int markerSize = surface.scalePixels(data.m_points.markerSize);
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const QPointF &point = data.m_points.points[i];
        double yLine = point.x() * slope + intercept;
        if (yLine < axes.m_yMin)
            yLine = axes.m_yMin;
        else if (yLine > yTop)
            yLine = yTop;
        const QPoint p = valueToPixel(axes, layout, point.x(), point.y());
        const QPoint q = valueToPixel(axes, layout, point.x(), yLine);
        if (std::abs(p.y() - q.y()) < markerSize)
            continue;
        // From the rim of the marker on the side facing the line.
        const int rimY = p.y() < q.y() ? p.y() + markerSize / 2 : p.y() - markerSize / 2;
        surface.drawLine(QPoint(p.x(), rimY), q);
    }
}

void drawZeroLine(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const DataSet &data)
{
    if (!data.m_residualPlot || axes.m_yRange <= 0 || axes.m_yMin > 0
        || axes.m_yMin + axes.m_yRange < 0)
        return;
    const platform::ExactPainter::SavedState saved(surface);
    setLinePen(surface, kZeroLineColor);
    surface.drawLine(valueToPixel(axes, layout, axes.m_xMin, 0.0),
        valueToPixel(axes, layout, axes.m_xMin + axes.m_xRange, 0.0));
}

void drawPoints(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const DataSet &data)
{
    const QList<QPointF> &points = data.m_points.points;
    if (points.isEmpty())
        return;
    const bool printing = surface.printing();
    const int size = printing ? paperPixels(surface, kPaperMarkerSize)
                              : surface.scalePixels(data.m_points.markerSize);
    const QColor color = printing ? kBlack : data.m_points.markerColor;
    for (int i = 0; i < points.size(); ++i) {
        const QPoint p = valueToPixel(axes, layout, points[i]);
        drawMarker(surface, color, color, p.x(), p.y(), size, size);
    }
}

void drawMarker(platform::ExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h)
{
    const platform::ExactPainter::SavedState saved(surface);
    surface.setPen(opaque(penColor), 1);
    surface.setBrush(opaque(fillColor));
    surface.drawEllipse(QRect(x - w / 2, y - h / 2, w / 2 * 2, h / 2 * 2));
}
