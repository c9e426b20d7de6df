// SPDX-License-Identifier: MIT
#include "graph/owndatadrawing.h"

#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/handledrag.h"
#include "platform/exactpainter.h"

#include <QImage>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The marker's size on paper, in millimetres of the page (as the lessons'
// points).
constexpr double kPaperMarkerSize = 1.5;
constexpr int kHandleSize = 8;

// One row of a marker's shape: the pixels dx0..dx1 of row dy about its
// centre.
struct MarkerRow
{
    int dy = 0;
    int dx0 = 0;
    int dx1 = 0;
};

// The shape DrawMarker gives a marker of `size` screen pixels at the pixel
// ratio, read from a drawing of one on a scratch picture. A filled circle has
// one run of pixels on each of its rows.
std::vector<MarkerRow> MarkerShape(int size, double ratio)
{
    QImage scratch(4 * size + 16, 4 * size + 16, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    const int centre = scratch.width() / 2;
    {
        platform::CExactPainter painter(&scratch);
        painter.SetPixelRatio(ratio);
        const int w = painter.ScalePixels(size);
        DrawMarker(painter, Qt::white, Qt::white, centre, centre, w, w);
    }
    std::vector<MarkerRow> rows;
    for (int y = 0; y < scratch.height(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < scratch.width(); ++x) {
            if ((scratch.pixel(x, y) & 0xFFFFFF) != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            rows.push_back({ y - centre, first - centre, last - centre });
    }
    return rows;
}

// A bitmap over a rectangle of pixels, 64 to a word along each row.
struct PixelBits
{
    QRect area;
    int stride = 0;
    std::vector<std::uint64_t> bits;

    void Reset(const QRect &r)
    {
        area = r.isValid() ? r : QRect();
        stride = area.isEmpty() ? 0 : (area.width() + 63) / 64;
        bits.assign(std::size_t(stride) * std::size_t(std::max(area.height(), 0)), 0);
    }
    std::uint64_t *Row(int y) { return bits.data() + std::size_t(y - area.top()) * stride; }
    const std::uint64_t *Row(int y) const
    {
        return bits.data() + std::size_t(y - area.top()) * stride;
    }
    // Sets the bit of (x, y), inside the area; whether it was clear.
    bool Set(int x, int y)
    {
        const int bx = x - area.left();
        std::uint64_t &word = Row(y)[bx / 64];
        const std::uint64_t mask = std::uint64_t(1) << (bx % 64);
        const bool was = (word & mask) == 0;
        word |= mask;
        return was;
    }
};

// ORs `in` moved by `shift` bits (towards higher x when positive) into `out`,
// rows of `stride` words.
void OrShifted(std::uint64_t *out, const std::uint64_t *in, int stride, int shift)
{
    const int words = shift / 64;
    const int bits = shift % 64;
    for (int w = 0; w < stride; ++w) {
        const int from = w - words;
        std::uint64_t value = 0;
        if (from >= 0 && from < stride)
            value = bits >= 0 ? in[from] << bits : in[from] >> -bits;
        if (bits > 0 && from - 1 >= 0 && from - 1 < stride)
            value |= in[from - 1] >> (64 - bits);
        if (bits < 0 && from + 1 >= 0 && from + 1 < stride)
            value |= in[from + 1] << (64 + bits);
        out[w] |= value;
    }
}

} // namespace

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
    m_nMarked = 0;
    const std::vector<MarkerRow> shape = MarkerShape(nMarkerSize, pixelRatio);
    int reach = 0;
    for (const MarkerRow &row : shape)
        reach = std::max({ reach, std::abs(row.dy), std::abs(row.dx0), std::abs(row.dx1) });

    m_bounds = area.isValid() ? area : QRect();
    m_nStride = m_bounds.isEmpty() ? 0 : (m_bounds.width() + 63) / 64;
    m_bits.assign(std::size_t(m_nStride) * std::size_t(std::max(m_bounds.height(), 0)), 0);
    if (m_bounds.isEmpty() || shape.empty())
        return;

    // The pixels of the points' centres, over the area widened by the
    // marker's reach (a marker centred just outside still shows in part),
    // with the width of the cover so that rows line up word for word.
    PixelBits centres;
    centres.Reset(m_bounds.adjusted(-reach - 64, -reach, reach + 64, reach));
    const QRect reachable = m_bounds.adjusted(-reach, -reach, reach, reach);
    // ValueToPixel's mapping, step for step, so that each point lands on the
    // same pixel; a coordinate beyond the reachable pixels (or no number)
    // is left out before it is truncated.
    const QRect &plot = layout.plot;
    const double width = plot.width();
    const double height = plot.height();
    const double left = plot.left();
    const double bottom = plot.top() + plot.height();
    const double xMin = axes.m_xMin;
    const double yMin = axes.m_yMin;
    const double xRange = axes.m_xRange;
    const double yRange = axes.m_yRange;
    const double loX = reachable.left() - 1;
    const double hiX = reachable.right() + 1;
    const double loY = reachable.top() - 1;
    const double hiY = reachable.bottom() + 1;
    const int cLeft = centres.area.left();
    const int cTop = centres.area.top();
    const double *xs = points.x.data();
    const double *ys = points.y.data();
    const std::size_t n = std::min(points.x.size(), points.y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double px = width * (xs[i] - xMin) / xRange + left;
        const double py = bottom - height * (ys[i] - yMin) / yRange;
        if (!(px > loX && px < hiX && py > loY && py < hiY))
            continue;
        const int ix = static_cast<int>(px);
        const int iy = static_cast<int>(py);
        if (ix < reachable.left() || ix > reachable.right() || iy < reachable.top()
            || iy > reachable.bottom())
            continue;
        const int bx = ix - cLeft;
        std::uint64_t &word = centres.bits[std::size_t(iy - cTop) * std::size_t(centres.stride)
            + std::size_t(bx / 64)];
        const std::uint64_t mask = std::uint64_t(1) << (bx % 64);
        m_nMarked += (word & mask) == 0;
        word |= mask;
    }

    // Each covered row is the centres' rows, each moved by a marker row's
    // offset down and spread over its run across.
    const int offset = m_bounds.left() - centres.area.left(); // 64 + reach
    std::vector<std::uint64_t> spread(std::size_t(centres.stride));
    std::vector<std::uint64_t> moved(std::size_t(centres.stride));
    for (int cy = centres.area.top(); cy <= centres.area.bottom(); ++cy) {
        const std::uint64_t *row = centres.Row(cy);
        if (std::all_of(row, row + centres.stride, [](std::uint64_t w) { return w == 0; }))
            continue;
        for (const MarkerRow &mark : shape) {
            const int y = cy + mark.dy;
            if (y < m_bounds.top() || y > m_bounds.bottom())
                continue;
            std::fill(spread.begin(), spread.end(), 0);
            for (int dx = mark.dx0; dx <= mark.dx1; ++dx)
                OrShifted(spread.data(), row, centres.stride, dx);
            // Bit b of `spread` is pixel centres.area.left() + b; the cover
            // starts `offset` pixels further on.
            std::uint64_t *out = m_bits.data() + std::size_t(y - m_bounds.top()) * m_nStride;
            std::fill(moved.begin(), moved.end(), 0);
            OrShifted(moved.data(), spread.data(), centres.stride, -offset);
            for (int w = 0; w < m_nStride; ++w)
                out[w] |= moved[std::size_t(w)];
        }
    }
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
    const QRect rows = part.isEmpty() ? m_bounds : (m_bounds & part);
    if (rows.isEmpty())
        return;
    const QColor color(markerColor.red(), markerColor.green(), markerColor.blue());
    const int x0 = rows.left() - m_bounds.left();
    const int x1 = rows.right() - m_bounds.left(); // inclusive
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        const std::uint64_t *row = m_bits.data() + std::size_t(y - m_bounds.top()) * m_nStride;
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
