// SPDX-License-Identifier: MIT
#include "graph/owndatadrawing.h"

#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/handledrag.h"
#include "graph/ownpointpasses.h"
#include "platform/exactpainter.h"

#include <QImage>

#include <algorithm>
#include <bit>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// The marker's size on paper, in millimetres of the page (as the lessons'
// points).
constexpr double kPaperMarkerSize = 1.5;
constexpr int kHandleSize = 8;

} // namespace

using namespace ownpoints;

void SetOwnLines(CDataSet &lines, const std::optional<QLineF> &fitLine,
    const std::optional<QLineF> &studentLine, bool residualPlot)
{
    lines.ClearPoints();
    lines.m_bShowCorrectLine = fitLine.has_value();
    lines.m_correctLine = fitLine.value_or(QLineF());
    lines.m_bFitLine = studentLine.has_value();
    lines.m_bShowStudentLine = studentLine.has_value();
    lines.m_studentLine = studentLine.value_or(QLineF());
    lines.m_bResidualPlot = residualPlot;
}

bool COwnPointsCover::Covered(int x, int y) const
{
    if (!m_bounds.contains(x, y))
        return false;
    const int bx = x - m_bounds.left();
    const std::uint64_t word = m_bits[std::size_t(y - m_bounds.top()) * m_nStride + bx / 64];
    return (word >> (bx % 64)) & 1;
}

void COwnPointsCover::Build(const CGraphAxes &axes, const GraphLayout &layout,
    const SheetPoints &points, double pixelRatio, const QRect &area)
{
    const QRect bounds = area.isValid() ? area : QRect();
    const Key key { points.x.data(), points.y.data(), std::min(points.x.size(), points.y.size()),
        axes.m_xMin, axes.m_xRange, axes.m_yMin, axes.m_yRange, layout.plot, bounds, pixelRatio,
        nMarkerSize };
    if (m_bKeyValid && key == m_key)
        return;
    m_key = key;
    m_bKeyValid = true;
    ++m_nPasses;

    m_nMarked = 0;
    const std::vector<MarkerRow> shape = MarkerShape(nMarkerSize, pixelRatio);
    int reach = 0;
    for (const MarkerRow &row : shape)
        reach = std::max({ reach, std::abs(row.dy), std::abs(row.dx0), std::abs(row.dx1) });

    m_bounds = bounds;
    m_nStride = m_bounds.isEmpty() ? 0 : (m_bounds.width() + 63) / 64;
    m_bits.assign(std::size_t(m_nStride) * std::size_t(std::max(m_bounds.height(), 0)), 0);
    if (m_bounds.isEmpty() || shape.empty())
        return;

    // The pixels of the points' centres, over the area widened by the
    // marker's reach (a marker centred just outside still shows in part).
    PixelBits centres;
    centres.Reset(m_bounds.adjusted(-reach, -reach, reach, reach));
    const QRect &plot = layout.plot;
    const AxisMapping across(plot.width(), axes.m_xMin, axes.m_xRange, plot.left(), false);
    const AxisMapping up(
        plot.height(), axes.m_yMin, axes.m_yRange, plot.top() + plot.height(), true);
    MarkCentres(centres, across, up, points, centres.area);
    for (const std::uint64_t word : centres.bits)
        m_nMarked += std::size_t(std::popcount(word));

    // The marker's rows grouped by their run across: a circle has few
    // distinct runs, each spread once per row of centres.
    std::vector<MarkerRun> runs;
    for (const MarkerRow &mark : shape) {
        auto it = std::find_if(runs.begin(), runs.end(),
            [&](const MarkerRun &run) { return run.dx0 == mark.dx0 && run.dx1 == mark.dx1; });
        if (it == runs.end())
            it = runs.insert(runs.end(), MarkerRun { mark.dx0, mark.dx1, {} });
        it->dys.push_back(mark.dy);
    }

    SpreadMarkers(centres, runs, reach, m_bits.data(), m_bounds, m_nStride);
    // No bits past the area's right edge.
    const int tail = m_bounds.width() % 64;
    if (tail != 0) {
        const std::uint64_t keep = (std::uint64_t(1) << tail) - 1;
        for (int y = 0; y < m_bounds.height(); ++y)
            m_bits[std::size_t(y) * m_nStride + m_nStride - 1] &= keep;
    }
}

void COwnPointsCover::Fill(platform::CExactPainter &surface, const QRect &part) const
{
    QRect rows = part.isEmpty() ? m_bounds : (m_bounds & part);
    QImage *pImage = surface.WritableImage();
    if (pImage)
        rows &= pImage->rect();
    if (rows.isEmpty())
        return;
    const QColor color(markerColor.red(), markerColor.green(), markerColor.blue());
    const QRgb pixel = color.rgb() | 0xFF000000;
    uchar *pBits = pImage ? pImage->bits() : nullptr;
    const qsizetype bytesPerLine = pImage ? pImage->bytesPerLine() : 0;
    const int x0 = rows.left() - m_bounds.left();
    const int x1 = rows.right() - m_bounds.left(); // inclusive
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        const std::uint64_t *row = m_bits.data() + std::size_t(y - m_bounds.top()) * m_nStride;
        QRgb *line = pBits ? reinterpret_cast<QRgb *>(pBits + y * bytesPerLine) : nullptr;
        int x = x0;
        while (x <= x1) {
            // The next set bit from x on.
            int w = x / 64;
            std::uint64_t word = row[w] & (~std::uint64_t(0) << (x % 64));
            while (word == 0 && ++w < m_nStride)
                word = row[w];
            if (word == 0)
                break;
            const int start = w * 64 + std::countr_zero(word);
            if (start > x1)
                break;
            // The next clear bit from start on.
            w = start / 64;
            word = ~row[w] & (~std::uint64_t(0) << (start % 64));
            while (word == 0 && ++w < m_nStride)
                word = ~row[w];
            const int end = word == 0 ? m_nStride * 64 : w * 64 + std::countr_zero(word);
            const int stop = std::min(end - 1, x1);
            if (line)
                std::fill(line + m_bounds.left() + start, line + m_bounds.left() + stop + 1, pixel);
            else
                surface.FillRect(QRect(m_bounds.left() + start, y, stop - start + 1, 1), color);
            x = stop + 1;
        }
    }
}

void DrawOwnPoints(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const SheetPoints &points, COwnPointsCover *pCover,
    QColor markerColor, int nMarkerSize)
{
    const QRect area(layout.plot.left(), layout.plot.top(), std::max(layout.plot.width(), 0),
        std::max(layout.plot.height(), 0));
    if (surface.Printing()) {
        // On paper, black markers sized in millimetres, each distinct pixel
        // of a point once.
        const int size = int(kPaperMarkerSize * PixelsPerMillimetre(surface));
        PixelBits seen;
        seen.Reset(area.adjusted(-size, -size, size, size));
        surface.SetClipRect(area);
        for (qsizetype i = 0; i < points.Size(); ++i) {
            const double x = points.x[std::size_t(i)];
            const double y = points.y[std::size_t(i)];
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            const QPoint p = ValueToPixel(axes, layout, x, y);
            if (seen.area.contains(p) && seen.Set(p.x(), p.y()))
                DrawMarker(surface, Qt::black, Qt::black, p.x(), p.y(), size, size);
        }
        surface.ClearClipRect();
        return;
    }
    COwnPointsCover local;
    COwnPointsCover &cover = pCover ? *pCover : local;
    cover.markerColor = markerColor;
    cover.nMarkerSize = nMarkerSize;
    cover.Build(axes, layout, points, surface.PixelRatio(), area);
    cover.Fill(surface);
}

void DrawOwnGraph(platform::CExactPainter &surface, const CGraphAxes &axes,
    const SheetPoints &points, const CDataSet &lines, const GraphLayout &layout,
    COwnPointsCover *pCover)
{
    DrawAxes(surface, axes, layout);
    DrawZeroLine(surface, axes, layout, lines);
    DrawLine(surface, axes, layout, lines.m_correctLine, lines.m_correctLineColor,
        lines.m_bShowCorrectLine);
    DrawStudentLine(surface, axes, layout, lines);
    COwnPointsCover local;
    COwnPointsCover &cover = pCover ? *pCover : local;
    DrawOwnPoints(surface, axes, layout, points, &cover, cover.markerColor, cover.nMarkerSize);
}

GraphLayout DrawOwnGraph(platform::CExactPainter &surface, const CGraphAxes &axes,
    const SheetPoints &points, const CDataSet &lines, QSize client, COwnPointsCover *pCover)
{
    const GraphLayout layout = LayOutGraph(axes, surface, client);
    DrawOwnGraph(surface, axes, points, lines, layout, pCover);
    return layout;
}

namespace {

// The pixels a student's line with its handles may touch on the screen: the
// box of its three handles' pixels, widened by a handle and a wide pen.
QRect LineBox(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const CDataSet &lines)
{
    const QPoint a = HandlePixel(axes, layout, lines, kStartHandle);
    const QPoint b = HandlePixel(axes, layout, lines, kEndHandle);
    const int margin = surface.ScalePixels(kHandleSize) + 2 * surface.ThinLineWidth() + 2;
    // In 64 bits: a handle far outside lies near the limits of int.
    const qint64 left = std::min(a.x(), b.x()) - qint64(margin);
    const qint64 right = std::max(a.x(), b.x()) + qint64(margin);
    const qint64 top = std::min(a.y(), b.y()) - qint64(margin);
    const qint64 bottom = std::max(a.y(), b.y()) + qint64(margin);
    const auto clamp = [](qint64 v) { return int(std::clamp<qint64>(v, -(1 << 28), 1 << 28)); };
    return QRect(QPoint(clamp(left), clamp(top)), QPoint(clamp(right), clamp(bottom)));
}

} // namespace

void RedrawOwnDraggedLine(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, CDataSet &lines, const COwnPointsCover &cover, const QLineF &line)
{
    const QRect before = LineBox(surface, axes, layout, lines);
    // The least-squares line lies under the student's: the XOR erase puts
    // it back as it was, so the redraw leaves it alone instead of copying it
    // over the markers again.
    const bool showFit = lines.m_bShowCorrectLine;
    lines.m_bShowCorrectLine = false;
    QString noSum;
    RedrawDraggedLine(surface, axes, layout, lines, line, noSum);
    lines.m_bShowCorrectLine = showFit;
    const QRect after = LineBox(surface, axes, layout, lines);
    cover.Fill(surface, before.united(after));
}

SheetPoints ResidualPoints(const SheetPoints &points, double slope, double intercept)
{
    SheetPoints residuals;
    residuals.x = points.x;
    residuals.rows = points.rows;
    residuals.y.resize(points.y.size());
    for (std::size_t i = 0; i < points.y.size(); ++i)
        residuals.y[i] = points.y[i] - (intercept + slope * points.x[i]);
    return residuals;
}
