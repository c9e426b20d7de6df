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
int PaperPixels(const platform::CExactPainter &surface, double millimetres)
{
    return int(millimetres * PixelsPerMillimetre(surface));
}

// The pen of a line: its colour one pixel wide on the screen, black and
// sized in millimetres of the page on paper.
void SetLinePen(platform::CExactPainter &surface, const QColor &screenColor)
{
    if (surface.Printing())
        surface.SetPen(kBlack, PaperPixels(surface, kPaperLineWidth));
    else
        surface.SetPen(screenColor, 1);
}

// The colour made opaque: every opaque colour shows as itself on the
// 24-bit pictures and pages drawn on.
QColor Opaque(const QColor &color)
{
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

void DrawLine(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const QLineF &line, const QColor &color, bool shown)
{
    if (!shown)
        return;
    const platform::CExactPainter::CSavedState saved(surface);
    SetLinePen(surface, color);
    surface.DrawLine(ValueToPixel(axes, layout, line.p1()), ValueToPixel(axes, layout, line.p2()));
}

void DrawStudentLine(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data)
{
    if (!data.m_bShowStudentLine)
        return;
    const bool printing = surface.Printing();
    const platform::CExactPainter::CSavedState saved(surface);
    if (!printing)
        surface.SetXor(true);
    SetLinePen(surface, data.m_studentLineColor);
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

    surface.DrawLine(start, end);
}

void DrawHandle(platform::CExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h)
{
    const platform::CExactPainter::CSavedState saved(surface);
    SetLinePen(surface, penColor);
    surface.SetBrush(Opaque(fillColor));
    const QPolygon corners({ QPoint(x - w / 2, y - h / 2), QPoint(x + w / 2, y - h / 2),
        QPoint(x + w / 2, y + h / 2), QPoint(x - w / 2, y + h / 2), QPoint(x - w / 2, y - h / 2) });
    surface.DrawPolygon(corners);
}

void DrawDifferentials(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data)
{
    const QPointF start = data.m_studentLine.p1();
    const QPointF end = data.m_studentLine.p2();
    if (!data.m_bShowDifferentials || end.x() - start.x() == 0.0)
        return;
    const bool printing = surface.Printing();
    const platform::CExactPainter::CSavedState saved(surface);
    if (printing) {
        surface.SetPen(kBlack, PaperPixels(surface, kPaperDifferentialWidth));
    } else {
        surface.SetXor(true);
        surface.SetPen(data.m_differentialColor, 1);
    }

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
        surface.DrawLine(QPoint(p.x(), rimY), q);
    }
}

void DrawZeroLine(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data)
{
    if (!data.m_bResidualPlot || axes.m_yRange <= 0 || axes.m_yMin > 0
        || axes.m_yMin + axes.m_yRange < 0)
        return;
    const platform::CExactPainter::CSavedState saved(surface);
    SetLinePen(surface, kZeroLineColor);
    surface.DrawLine(ValueToPixel(axes, layout, axes.m_xMin, 0.0),
        ValueToPixel(axes, layout, axes.m_xMin + axes.m_xRange, 0.0));
}

void DrawPoints(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const CDataSet &data)
{
    const QList<QPointF> &points = data.m_points.points;
    if (points.isEmpty())
        return;
    const bool printing = surface.Printing();
    const int size = printing ? PaperPixels(surface, kPaperMarkerSize)
                              : surface.ScalePixels(data.m_points.nMarkerSize);
    const QColor color = printing ? kBlack : data.m_points.markerColor;
    for (int i = 0; i < points.size(); ++i) {
        const QPoint p = ValueToPixel(axes, layout, points[i]);
        DrawMarker(surface, color, color, p.x(), p.y(), size, size);
    }
}

void DrawMarker(platform::CExactPainter &surface, const QColor &penColor, const QColor &fillColor,
    int x, int y, int w, int h)
{
    const platform::CExactPainter::CSavedState saved(surface);
    surface.SetPen(Opaque(penColor), 1);
    surface.SetBrush(Opaque(fillColor));
    surface.DrawEllipse(QRect(x - w / 2, y - h / 2, w / 2 * 2, h / 2 * 2));
}
