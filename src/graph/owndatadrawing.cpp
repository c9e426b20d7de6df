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

// Fills `lines` with the lines alone; the points are cleared because drawOwnPoints draws them from
// the sheet. An absent line switches its flags off and resets its coordinates, so nothing of an
// earlier line stays behind.
void setOwnLines(DataSet &lines, const std::optional<QLineF> &fitLine,
    const std::optional<QLineF> &studentLine, bool residualPlot)
{
    lines.clearPoints();
    lines.m_showCorrectLine = fitLine.has_value();
    lines.m_correctLine = fitLine.value_or(QLineF());
    lines.m_fitLine = studentLine.has_value();
    lines.m_showStudentLine = studentLine.has_value();
    lines.m_studentLine = studentLine.value_or(QLineF());
    lines.m_residualPlot = residualPlot;
}

bool OwnPointsCover::covered(int x, int y) const
{
    // Tested first, because a pixel outside the bounds would index outside the bit array.
    if (!m_bounds.contains(x, y))
        return false;
    // Each row takes m_stride words of 64 pixels, lowest bit leftmost. With the bounds starting at
    // 100, x = 170 is offset 70: word 1, bit 6.
    const int bx = x - m_bounds.left();
    const std::uint64_t word = m_bits[std::size_t(y - m_bounds.top()) * m_stride + bx / 64];
    return (word >> (bx % 64)) & 1;
}

void OwnPointsCover::build(const GraphAxes &axes, const GraphLayout &layout,
    const SheetPoints &points, double pixelRatio, const QRect &area)
{
    // Every invalid area becomes the same empty rectangle, so the keys compare equal and the cover
    // ends up empty.
    const QRect bounds = area.isValid() ? area : QRect();
    // The points enter the key by address and number, not by value, so values changed in place do
    // not count as a change. The colour is left out because only fill() uses it; the marker size
    // is in because it shapes the bits.
    const Key key { points.x.data(), points.y.data(), std::min(points.x.size(), points.y.size()),
        axes.m_xMin, axes.m_xRange, axes.m_yMin, axes.m_yRange, layout.plot, bounds, pixelRatio,
        markerSize };
    if (m_keyValid && key == m_key)
        return;
    m_key = key;
    m_keyValid = true;
    ++m_passes;

    m_marked = 0;
    const std::vector<MarkerRow> shape = markerShape(markerSize, pixelRatio);
    // The marker's greatest extent from its centre in any direction, which tells how far outside
    // the area a centre can lie and still show.
    int reach = 0;
    for (const MarkerRow &row : shape)
        reach = std::max({ reach, std::abs(row.dy), std::abs(row.dx0), std::abs(row.dx1) });

    m_bounds = bounds;
    // Rounded up to whole words: a width of 130 takes 3. The bits are cleared even for an empty
    // area, so no earlier cover survives.
    m_stride = m_bounds.isEmpty() ? 0 : (m_bounds.width() + 63) / 64;
    m_bits.assign(std::size_t(m_stride) * std::size_t(std::max(m_bounds.height(), 0)), 0);
    if (m_bounds.isEmpty() || shape.empty())
        return;

    // The pixels of the points' centres, over the area widened by the
    // marker's reach (a marker centred just outside still shows in part).
    PixelBits centres;
    centres.reset(m_bounds.adjusted(-reach, -reach, reach, reach));
    const QRect &plot = layout.plot;
    const AxisMapping across(plot.width(), axes.m_xMin, axes.m_xRange, plot.left(), false);
    // The vertical mapping starts from the plot's bottom edge, since values grow upwards while
    // pixel rows count downwards.
    const AxisMapping up(
        plot.height(), axes.m_yMin, axes.m_yRange, plot.top() + plot.height(), true);
    markCentres(centres, across, up, points, centres.area);
    // Counts distinct centre pixels: points sharing a pixel count once, and centres in the widened
    // margin are included.
    for (const std::uint64_t word : centres.bits)
        m_marked += std::size_t(std::popcount(word));

    // The marker's rows grouped by their run across: a circle has few
    // distinct runs, each spread once per row of centres.
    std::vector<MarkerRun> runs;
    // Rows at dy -2 and 2 that both run from -1 to 1 become one run with two entries in dys.
    for (const MarkerRow &mark : shape) {
        auto it = std::find_if(runs.begin(), runs.end(),
            [&](const MarkerRun &run) { return run.dx0 == mark.dx0 && run.dx1 == mark.dx1; });
        if (it == runs.end())
            it = runs.insert(runs.end(), MarkerRun { mark.dx0, mark.dx1, {} });
        it->dys.push_back(mark.dy);
    }

    spreadMarkers(centres, runs, reach, m_bits.data(), m_bounds, m_stride);
    // No bits past the area's right edge.
    const int tail = m_bounds.width() % 64;
    // For a width of 130 the tail is 2, and just the lowest two bits of each row's third word are
    // kept. A multiple of 64 has to skip this: the mask would be 0 and wipe a word that lies
    // wholly inside.
    if (tail != 0) {
        const std::uint64_t keep = (std::uint64_t(1) << tail) - 1;
        for (int y = 0; y < m_bounds.height(); ++y)
            m_bits[std::size_t(y) * m_stride + m_stride - 1] &= keep;
    }
}

// Paints the bits as horizontal runs, straight into the image's memory where the surface offers
// one and as one-pixel-high rectangles otherwise. It does not build the cover, so build() has to
// come first. An empty `part` means the whole cover.
void OwnPointsCover::fill(platform::ExactPainter &surface, const QRect &part) const
{
    QRect rows = part.isEmpty() ? m_bounds : (m_bounds & part);
    QImage *image = surface.writableImage();
    if (image)
        rows &= image->rect();
    if (rows.isEmpty())
        return;
    const QColor color(markerColor.red(), markerColor.green(), markerColor.blue());
    const QRgb pixel = color.rgb() | 0xFF000000;
    uchar *bits = image ? image->bits() : nullptr;
    const qsizetype bytesPerLine = image ? image->bytesPerLine() : 0;
    const int x0 = rows.left() - m_bounds.left();
    const int x1 = rows.right() - m_bounds.left(); // inclusive
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        const std::uint64_t *row = m_bits.data() + std::size_t(y - m_bounds.top()) * m_stride;
        QRgb *line = bits ? reinterpret_cast<QRgb *>(bits + y * bytesPerLine) : nullptr;
        int x = x0;
        while (x <= x1) {
            // The next set bit from x on.
            int w = x / 64;
            // The mask drops the bits before x: at x = 70 the search starts in word 1 from bit 6.
            // Empty words are then skipped 64 pixels at a time.
            std::uint64_t word = row[w] & (~std::uint64_t(0) << (x % 64));
            while (word == 0 && ++w < m_stride)
                word = row[w];
            if (word == 0)
                break;
            const int start = w * 64 + std::countr_zero(word);
            if (start > x1)
                break;
            // The next clear bit from start on.
            w = start / 64;
            // Inverting the row turns the search for a clear bit into the same search for a set
            // one. With bits 60 to 69 set, word 0 has no clear bit left, word 1 gives bit 6, so
            // the end is 70 and ten pixels are filled in one go.
            word = ~row[w] & (~std::uint64_t(0) << (start % 64));
            while (word == 0 && ++w < m_stride)
                word = ~row[w];
            // No clear bit up to the row's end means the run reaches its last word's end; the
            // limit x1 then cuts it.
            const int end = word == 0 ? m_stride * 64 : w * 64 + std::countr_zero(word);
            const int stop = std::min(end - 1, x1);
            if (line)
                std::fill(line + m_bounds.left() + start, line + m_bounds.left() + stop + 1, pixel);
            else
                surface.fillRect(QRect(m_bounds.left() + start, y, stop - start + 1, 1), color);
            x = stop + 1;
        }
    }
}

void drawOwnPoints(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const SheetPoints &points, OwnPointsCover *pCover,
    QColor markerColor, int markerSize)
{
    const QRect area(layout.plot.left(), layout.plot.top(), std::max(layout.plot.width(), 0),
        std::max(layout.plot.height(), 0));
    // Paper ignores the cover and the given colour and size.
    if (surface.printing()) {
        // On paper, black markers sized in millimetres, each distinct pixel
        // of a point once.
        const int size = int(kPaperMarkerSize * pixelsPerMillimetre(surface));
        PixelBits seen;
        seen.reset(area.adjusted(-size, -size, size, size));
        surface.setClipRect(area);
        for (qsizetype i = 0; i < points.size(); ++i) {
            const double x = points.x[std::size_t(i)];
            const double y = points.y[std::size_t(i)];
            // A value that is not finite has no pixel to be drawn at.
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            const QPoint p = valueToPixel(axes, layout, x, y);
            // The containment test comes first, so that set() is asked only about pixels the bit
            // area holds.
            if (seen.area.contains(p) && seen.set(p.x(), p.y()))
                drawMarker(surface, Qt::black, Qt::black, p.x(), p.y(), size, size);
        }
        surface.clearClipRect();
        return;
    }
    // Without a caller's cover a temporary one is built and thrown away; a kept one spares the
    // rebuild when nothing in its key has changed.
    OwnPointsCover local;
    OwnPointsCover &cover = pCover ? *pCover : local;
    // Set before build(), because the size is part of the key it compares.
    cover.markerColor = markerColor;
    cover.markerSize = markerSize;
    cover.build(axes, layout, points, surface.pixelRatio(), area);
    cover.fill(surface);
}

// The order is the stacking: the points come last and lie over both lines, which
// redrawOwnDraggedLine() restores after each move.
void drawOwnGraph(platform::ExactPainter &surface, const GraphAxes &axes, const SheetPoints &points,
    const DataSet &lines, const GraphLayout &layout, OwnPointsCover *pCover)
{
    drawAxes(surface, axes, layout);
    drawZeroLine(surface, axes, layout, lines);
    drawLine(surface, axes, layout, lines.m_correctLine, lines.m_correctLineColor,
        lines.m_showCorrectLine);
    drawStudentLine(surface, axes, layout, lines);
    OwnPointsCover local;
    OwnPointsCover &cover = pCover ? *pCover : local;
    // The cover's own colour and size are passed back to it, so what the caller set there stays in
    // force.
    drawOwnPoints(surface, axes, layout, points, &cover, cover.markerColor, cover.markerSize);
}

GraphLayout drawOwnGraph(platform::ExactPainter &surface, const GraphAxes &axes,
    const SheetPoints &points, const DataSet &lines, QSize client, OwnPointsCover *cover)
{
    const GraphLayout layout = layOutGraph(axes, surface, client);
    drawOwnGraph(surface, axes, points, lines, layout, cover);
    // Returned so that the caller can pass the same layout on to later redraws of the line.
    return layout;
}

namespace {

// The pixels a student's line with its handles may touch on the screen: the
// box of its three handles' pixels, widened by a handle and a wide pen.
QRect lineBox(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const DataSet &lines)
{
    // The middle handle lies between these two, so the ends alone give the box.
    const QPoint a = handlePixel(axes, layout, lines, kStartHandle);
    const QPoint b = handlePixel(axes, layout, lines, kEndHandle);
    const int margin = surface.scalePixels(kHandleSize) + 2 * surface.thinLineWidth() + 2;
    // In 64 bits: a handle far outside lies near the limits of int.
    const qint64 left = std::min(a.x(), b.x()) - qint64(margin);
    const qint64 right = std::max(a.x(), b.x()) + qint64(margin);
    const qint64 top = std::min(a.y(), b.y()) - qint64(margin);
    const qint64 bottom = std::max(a.y(), b.y()) + qint64(margin);
    // Limits of 2^28 either way keep the box's width and height, at most 2^29 + 1, within int.
    const auto clamp = [](qint64 v) { return int(std::clamp<qint64>(v, -(1 << 28), 1 << 28)); };
    return QRect(QPoint(clamp(left), clamp(top)), QPoint(clamp(right), clamp(bottom)));
}

} // namespace

// Expects the picture, `layout` and `cover` to belong together, as drawOwnGraph() leaves them; the
// cover is used as it is and not rebuilt.
void redrawOwnDraggedLine(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, DataSet &lines, const OwnPointsCover &cover, const QLineF &line)
{
    // Measured before the redraw, while `lines` still describes the old position; the second box
    // below is read after it.
    const QRect before = lineBox(surface, axes, layout, lines);
    // The least-squares line lies under the student's: the XOR erase puts
    // it back as it was, so the redraw leaves it alone instead of copying it
    // over the markers again.
    const bool showFit = lines.m_showCorrectLine;
    lines.m_showCorrectLine = false;
    // The redraw asks for a text to write to; it is not used here.
    QString noSum;
    redrawDraggedLine(surface, axes, layout, lines, line, noSum);
    lines.m_showCorrectLine = showFit;
    const QRect after = lineBox(surface, axes, layout, lines);
    // The line lies under the markers, so those in the old and new boxes are painted over it
    // again. The rest of the picture is left alone.
    cover.fill(surface, before.united(after));
}

// Each residual is the measured y less the line's value at x: for slope 2 and intercept 1 the
// point (3, 8) gives 8 - 7 = 1, positive above the line. The x values and rows keep their order,
// so an index means the same point in both sets. `x` must be at least as long as `y`.
SheetPoints residualPoints(const SheetPoints &points, double slope, double intercept)
{
    SheetPoints residuals;
    residuals.x = points.x;
    residuals.rows = points.rows;
    residuals.y.resize(points.y.size());
    for (std::size_t i = 0; i < points.y.size(); ++i)
        residuals.y[i] = points.y[i] - (intercept + slope * points.x[i]);
    return residuals;
}
