// SPDX-License-Identifier: MIT
#include "graph/datadrawing.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/line.h"
#include "graph/graphgeometry.h"
#include "platform/drawsurface.h"

#include <array>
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
int PaperPixels(const platform::DrawSurface &surface, double millimetres)
{
    return int(millimetres * PixelsPerMillimetre(surface));
}

platform::Pen LinePen(const platform::DrawSurface &surface, const QColor &screenColor)
{
    if (surface.IsPrinting())
        return { kBlack, PaperPixels(surface, kPaperLineWidth) };
    return { screenColor, 1 };
}

} // namespace

void DrawLine(platform::DrawSurface &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const QLineF &line, const QColor &color, int shown)
{
    if (!shown)
        return;
    const platform::Pen previous = surface.SelectPen(LinePen(surface, color));
    const QPoint start = ValueToPixel(axes, layout, line.p1());
    const QPoint end = ValueToPixel(axes, layout, line.p2());
    surface.MoveTo(start.x(), start.y());
    surface.LineTo(end.x(), end.y());
    surface.SelectPen(previous);
}

void DrawStudentLine(platform::DrawSurface &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data)
{
    if (!data.m_bShowStudentLine)
        return;
    const bool printing = surface.IsPrinting();
    if (!printing)
        surface.SetROP2(platform::R2_XORPEN);
    const platform::Pen previous = surface.SelectPen(LinePen(surface, data.m_studentLineColor));
    const QPoint start = ValueToPixel(axes, layout, data.m_studentLine.p1());
    const QPoint middle = ValueToPixel(axes, layout, Midpoint(data.m_studentLine));
    const QPoint end = ValueToPixel(axes, layout, data.m_studentLine.p2());

    const int size = printing ? PaperPixels(surface, kPaperHandleSize)
                              : surface.ScalePixels(kScreenHandleSize);
    // On the screen the black fill leaves the inside unchanged under XOR.
    const QColor outline = printing ? kBlack : data.m_handleColor;
    const QColor fill = printing ? kWhite : kBlack;
    for (const QPoint &handle : { start, middle, end })
        DrawHandle(surface, outline, fill, handle.x(), handle.y(), size, size);

    surface.MoveTo(start.x(), start.y());
    surface.LineTo(end.x(), end.y());
    if (!printing)
        surface.SetROP2(platform::R2_COPYPEN);
    surface.SelectPen(previous);
}

void DrawHandle(platform::DrawSurface &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h)
{
    const platform::Pen pen = surface.IsPrinting()
        ? platform::Pen { kBlack, PaperPixels(surface, kPaperLineWidth) }
        : platform::Pen { penColor, 1 };
    const platform::Pen previousPen = surface.SelectPen(pen);
    const platform::Brush previousBrush
        = surface.SelectBrush({ surface.GetNearestColor(fillColor), false });
    const std::array<QPoint, 5> corners = { QPoint(x - w / 2, y - h / 2),
        QPoint(x + w / 2, y - h / 2), QPoint(x + w / 2, y + h / 2), QPoint(x - w / 2, y + h / 2),
        QPoint(x - w / 2, y - h / 2) };
    surface.Polygon(corners.data(), int(corners.size()));
    surface.SelectBrush(previousBrush);
    surface.SelectPen(previousPen);
}

void DrawDifferentials(platform::DrawSurface &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data)
{
    const QPointF start = data.m_studentLine.p1();
    const QPointF end = data.m_studentLine.p2();
    if (!data.m_bShowDifferentials || end.x() - start.x() == 0.0)
        return;
    const bool printing = surface.IsPrinting();
    if (!printing)
        surface.SetROP2(platform::R2_XORPEN);
    const platform::Pen pen = printing
        ? platform::Pen { kBlack, PaperPixels(surface, kPaperDifferentialWidth) }
        : platform::Pen { data.m_differentialColor, 1 };
    const platform::Pen previous = surface.SelectPen(pen);

    const double slope = (end.y() - start.y()) / (end.x() - start.x());
    const double intercept = start.y() - slope * start.x();
    const double yTop = axes.m_yMin + axes.m_yRange;
    // The screen's marker size also on paper (where the pixel ratio is 1).
    const int markerSize = surface.ScalePixels(data.m_points.nMarkerSize);
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const QPointF &point = data.m_points.points[i];
        double yLine = point.x() * slope + intercept;
        if (yLine < axes.m_yMin)
            yLine = axes.m_yMin;
        else if (yLine > yTop)
            yLine = yTop;
        const QPoint p = ValueToPixel(axes, layout, point.x(), point.y());
        const QPoint q = ValueToPixel(axes, layout, point.x(), yLine);
        if (std::abs(p.y() - q.y()) < markerSize)
            continue;
        // From the rim of the marker on the side facing the line.
        const int rimY = p.y() < q.y() ? p.y() + markerSize / 2 : p.y() - markerSize / 2;
        surface.MoveTo(p.x(), rimY);
        surface.LineTo(q.x(), q.y());
    }

    if (!printing)
        surface.SetROP2(platform::R2_COPYPEN);
    surface.SelectPen(previous);
}

void DrawZeroLine(platform::DrawSurface &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const CDataSet &data)
{
    if (!data.m_bResidualPlot || axes.m_yRange <= 0 || axes.m_yMin > 0
        || axes.m_yMin + axes.m_yRange < 0)
        return;
    const platform::Pen previous = surface.SelectPen(LinePen(surface, kZeroLineColor));
    const QPoint start = ValueToPixel(axes, layout, axes.m_xMin, 0.0);
    const QPoint end = ValueToPixel(axes, layout, axes.m_xMin + axes.m_xRange, 0.0);
    surface.MoveTo(start.x(), start.y());
    surface.LineTo(end.x(), end.y());
    surface.SelectPen(previous);
}

void DrawPoints(platform::DrawSurface &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const CDataSet &data)
{
    const QList<QPointF> &points = data.m_points.points;
    if (points.isEmpty())
        return;
    const bool printing = surface.IsPrinting();
    const int size = printing ? PaperPixels(surface, kPaperMarkerSize)
                              : surface.ScalePixels(data.m_points.nMarkerSize);
    const QColor color = printing ? kBlack : data.m_points.markerColor;
    for (int i = 0; i < points.size(); ++i) {
        const QPoint p = ValueToPixel(axes, layout, points[i]);
        DrawMarker(surface, color, color, p.x(), p.y(), size, size);
    }
}

void DrawMarker(platform::DrawSurface &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h)
{
    const platform::Pen previousPen = surface.SelectPen({ surface.GetNearestColor(penColor), 1 });
    const platform::Brush previousBrush
        = surface.SelectBrush({ surface.GetNearestColor(fillColor), false });
    surface.Ellipse(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
    surface.SelectBrush(previousBrush);
    surface.SelectPen(previousPen);
}
