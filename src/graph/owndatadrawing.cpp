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

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Qt's raster drawing runs AVX code that may leave the upper halves of the
// vector registers in use; plain SSE code after it then pays a penalty on
// nearly every instruction, which more than doubles a pass over a million
// values. The passes are compiled for AVX as well, and that version is taken
// on a processor that has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PLOTWISE_VECTOR_PASS __attribute__((target_clones("avx", "default")))
#define PLOTWISE_AVX2_MARKS 1
#else
#define PLOTWISE_VECTOR_PASS
#define PLOTWISE_AVX2_MARKS 0
#endif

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

// ORs `in` (nIn words) moved by `shift` bits (towards higher bits when
// positive) into `out` (nOut words); bits moved past either end are lost.
void OrShifted(std::uint64_t *out, int nOut, const std::uint64_t *in, int nIn, int shift)
{
    // Bit b of out takes bit b - shift of in: word w takes word w - words
    // moved up by `bits`, and the top of the word below it.
    const int words = shift >= 0 ? shift / 64 : -((-shift + 63) / 64);
    const int bits = shift - words * 64; // 0..63
    const int first = std::max(0, words);
    const int last = std::min(nOut, nIn + words); // exclusive
    for (int w = first; w < last; ++w)
        out[w] |= in[w - words] << bits;
    if (bits == 0)
        return;
    const int first2 = std::max(0, words + 1);
    const int last2 = std::min(nOut, nIn + words + 1);
    for (int w = first2; w < last2; ++w)
        out[w] |= in[w - words - 1] >> (64 - bits);
}

// Spreads each set bit of `row` (n words) over `length` bits from it
// upwards: bit b of the result is set when any of bits b - length + 1..b of
// the row is. `scratch` holds n words.
void SpreadRun(std::uint64_t *row, std::uint64_t *scratch, int n, int length)
{
    int covered = 1;
    while (covered < length) {
        const int step = std::min(covered, length - covered);
        std::copy(row, row + n, scratch);
        OrShifted(row, n, scratch, n, step);
        covered += step;
    }
}

// One axis of ValueToPixel's mapping: pixel = origin ± size · (v - min) /
// range, truncated. The division is the costly step of a pass over a
// million values; (v - min) times ±size / range differs from the quotient by
// a few units in the last place of the distance at most, far less than
// kGuard for the coordinates of a picture, and so truncates to the same
// pixel unless it lies within kGuard of a whole number, where the exact
// quotient decides.
struct AxisMapping
{
    static constexpr double kGuard = 1.0 / (1 << 20);

    double size = 0;
    double min = 0;
    double range = 1;
    double origin = 0;
    bool bUp = false; // pixel = origin - size · (v - min) / range
    double factor = 0; // ±size / range
    bool bFast = false; // the factor may stand for the division

    AxisMapping(double size_, double min_, double range_, double origin_, bool bUp_)
        : size(size_)
        , min(min_)
        , range(range_)
        , origin(origin_)
        , bUp(bUp_)
        , factor((bUp_ ? -size_ : size_) / range_)
    {
        bFast = std::isnormal(range) && std::isfinite(min) && std::isnormal(factor)
            && std::abs(origin) < (1 << 20) && std::abs(size) < (1 << 20);
    }
    // Exactly as ValueToPixel works it out.
    double Exact(double v) const
    {
        return bUp ? origin - size * (v - min) / range : size * (v - min) / range + origin;
    }
};

// The pixel a coordinate truncates to, when it lies from lo to hi; false
// otherwise (also for no number).
inline bool PixelIn(double p, int lo, int hi, int &pixel)
{
    if (!(p > lo - 1 && p < hi + 1))
        return false;
    pixel = static_cast<int>(p);
    return pixel >= lo && pixel <= hi;
}

#if PLOTWISE_AVX2_MARKS
// MarkCentres's pass four points at a time, on a processor with AVX2: the
// same products, band and guard, each point's pixel then set (or judged
// exactly) as the plain pass does. Returns how many points it took: all but
// the last few, which the plain pass takes.
template <typename MarkExact>
__attribute__((target("avx2"))) std::size_t MarkCentresAvx2(PixelBits &centres,
    const AxisMapping &across, const AxisMapping &up, const SheetPoints &points,
    const QRect &reachable, const MarkExact &markExact)
{
    const std::size_t n = std::min(points.x.size(), points.y.size());
    // The bit of a pixel as a 32-bit number.
    if (std::size_t(centres.stride) * 64 * std::size_t(centres.area.height()) >= (1u << 31))
        return 0;
    const double *xs = points.x.data();
    const double *ys = points.y.data();
    std::uint64_t *bits = centres.bits.data();
    const __m256d xMin = _mm256_set1_pd(across.min);
    const __m256d xFactor = _mm256_set1_pd(across.factor);
    const __m256d xOrigin = _mm256_set1_pd(across.origin);
    const __m256d yMin = _mm256_set1_pd(up.min);
    const __m256d yFactor = _mm256_set1_pd(up.factor);
    const __m256d yOrigin = _mm256_set1_pd(up.origin);
    const __m256d loX = _mm256_set1_pd(reachable.left() - 2);
    const __m256d hiX = _mm256_set1_pd(reachable.right() + 2);
    const __m256d loY = _mm256_set1_pd(reachable.top() - 2);
    const __m256d hiY = _mm256_set1_pd(reachable.bottom() + 2);
    const __m256d guard = _mm256_set1_pd(AxisMapping::kGuard);
    const __m256d farGuard = _mm256_set1_pd(1 - AxisMapping::kGuard);
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m128i beforeLeft = _mm_set1_epi32(reachable.left() - 1);
    const __m128i afterRight = _mm_set1_epi32(reachable.right() + 1);
    const __m128i beforeTop = _mm_set1_epi32(reachable.top() - 1);
    const __m128i afterBottom = _mm_set1_epi32(reachable.bottom() + 1);
    const __m128i cLeft = _mm_set1_epi32(centres.area.left());
    const __m128i cTop = _mm_set1_epi32(centres.area.top());
    const __m128i rowBits = _mm_set1_epi32(centres.stride * 64);
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        __m256d x = _mm256_loadu_pd(xs + i);
        __m256d y = _mm256_loadu_pd(ys + i);
        x = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(x, xMin), xFactor), xOrigin);
        y = _mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(y, yMin), yFactor), yOrigin);
        const __m256d band = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(x, loX, _CMP_GT_OQ), _mm256_cmp_pd(x, hiX, _CMP_LT_OQ)),
            _mm256_and_pd(_mm256_cmp_pd(y, loY, _CMP_GT_OQ), _mm256_cmp_pd(y, hiY, _CMP_LT_OQ)));
        const int inBand = _mm256_movemask_pd(band);
        if (inBand == 0)
            continue;
        // 0 stands in outside the band, where the truncation is not defined.
        x = _mm256_and_pd(x, band);
        y = _mm256_and_pd(y, band);
        const __m128i ix = _mm256_cvttpd_epi32(x);
        const __m128i iy = _mm256_cvttpd_epi32(y);
        const __m256d fx = _mm256_andnot_pd(sign, _mm256_sub_pd(x, _mm256_cvtepi32_pd(ix)));
        const __m256d fy = _mm256_andnot_pd(sign, _mm256_sub_pd(y, _mm256_cvtepi32_pd(iy)));
        const __m256d near = _mm256_or_pd(_mm256_or_pd(_mm256_cmp_pd(fx, guard, _CMP_LT_OQ),
                                              _mm256_cmp_pd(fx, farGuard, _CMP_GT_OQ)),
            _mm256_or_pd(
                _mm256_cmp_pd(fy, guard, _CMP_LT_OQ), _mm256_cmp_pd(fy, farGuard, _CMP_GT_OQ)));
        const int nearWhole = _mm256_movemask_pd(near) & inBand;
        const __m128i inside = _mm_and_si128(
            _mm_and_si128(_mm_cmpgt_epi32(ix, beforeLeft), _mm_cmpgt_epi32(afterRight, ix)),
            _mm_and_si128(_mm_cmpgt_epi32(iy, beforeTop), _mm_cmpgt_epi32(afterBottom, iy)));
        int sure = _mm_movemask_ps(_mm_castsi128_ps(inside)) & inBand & ~nearWhole;
        alignas(16) std::int32_t code[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(code),
            _mm_add_epi32(
                _mm_mullo_epi32(_mm_sub_epi32(iy, cTop), rowBits), _mm_sub_epi32(ix, cLeft)));
        while (sure != 0) {
            const std::uint32_t bit = std::uint32_t(code[std::countr_zero(unsigned(sure))]);
            bits[bit >> 6] |= std::uint64_t(1) << (bit & 63);
            sure &= sure - 1;
        }
        for (int rest = nearWhole; rest != 0; rest &= rest - 1)
            [[unlikely]] markExact(i + std::size_t(std::countr_zero(unsigned(rest))));
    }
    return i;
}
#endif

// Sets the bit of each point's pixel (ValueToPixel) that lies in `reachable`
// in `centres`.
PLOTWISE_VECTOR_PASS void MarkCentres(PixelBits &centres, const AxisMapping &across,
    const AxisMapping &up, const SheetPoints &points, const QRect &reachable)
{
    const int left = reachable.left();
    const int right = reachable.right();
    const int top = reachable.top();
    const int bottom = reachable.bottom();
    const int cLeft = centres.area.left();
    const int cTop = centres.area.top();
    const std::size_t stride = std::size_t(centres.stride);
    std::uint64_t *const bits = centres.bits.data();
    const double *const xs = points.x.data();
    const double *const ys = points.y.data();
    const std::size_t n = std::min(points.x.size(), points.y.size());
    const auto mark = [&](int ix, int iy) {
        const int bx = ix - cLeft;
        bits[std::size_t(iy - cTop) * stride + std::size_t(bx >> 6)] |= std::uint64_t(1)
            << (bx & 63);
    };
    const auto markExact = [&](std::size_t i) {
        int ix = 0;
        int iy = 0;
        if (PixelIn(across.Exact(xs[i]), left, right, ix)
            && PixelIn(up.Exact(ys[i]), top, bottom, iy))
            mark(ix, iy);
    };
    if (!across.bFast || !up.bFast) {
        for (std::size_t i = 0; i < n; ++i)
            markExact(i);
        return;
    }

    const double xMin = across.min;
    const double xFactor = across.factor;
    const double xOrigin = across.origin;
    const double yMin = up.min;
    const double yFactor = up.factor;
    const double yOrigin = up.origin;
    // Beyond these a coordinate is outside exactly as well (or no number).
    const double loX = left - 2;
    const double hiX = right + 2;
    const double loY = top - 2;
    const double hiY = bottom + 2;
    constexpr double kGuard = AxisMapping::kGuard;
    std::size_t i = 0;
#if PLOTWISE_AVX2_MARKS
    if (__builtin_cpu_supports("avx2"))
        i = MarkCentresAvx2(centres, across, up, points, reachable, markExact);
#endif
    for (; i < n; ++i) {
        const double x = (xs[i] - xMin) * xFactor + xOrigin;
        const double y = (ys[i] - yMin) * yFactor + yOrigin;
        if (!(x > loX && x < hiX && y > loY && y < hiY))
            continue;
        const int ix = static_cast<int>(x);
        const int iy = static_cast<int>(y);
        // Everything within kGuard truncates alike: so does the exact value.
        const bool bSure = (static_cast<int>(x - kGuard) == ix)
            & (static_cast<int>(x + kGuard) == ix) & (static_cast<int>(y - kGuard) == iy)
            & (static_cast<int>(y + kGuard) == iy);
        if (!bSure) [[unlikely]] {
            markExact(i);
            continue;
        }
        if ((ix >= left) & (ix <= right) & (iy >= top) & (iy <= bottom))
            mark(ix, iy);
    }
}

// Rows of a marker's shape with the same run across (dx0..dx1), at the
// offsets dys down from its centre.
struct MarkerRun
{
    int dx0 = 0;
    int dx1 = 0;
    std::vector<int> dys;
};

// ORs the markers over the centres into the cover's bits (`stride` words a
// row over `bounds`).
PLOTWISE_VECTOR_PASS void SpreadMarkers(const PixelBits &centres,
    const std::vector<MarkerRun> &runs, int reach, std::uint64_t *bits, const QRect &bounds,
    int stride)
{
    // Bit b of a centres' row is pixel centres.area.left() + b, `reach`
    // pixels left of the cover's bit b; a covered pixel c of row y is set
    // when some marker row (dy, dx0..dx1) has a centre at (c - dx, y - dy).
    const int cStride = centres.stride;
    std::vector<std::uint64_t> spread(static_cast<std::size_t>(cStride));
    std::vector<std::uint64_t> scratch(static_cast<std::size_t>(cStride));
    for (int cy = centres.area.top(); cy <= centres.area.bottom(); ++cy) {
        const std::uint64_t *row = centres.Row(cy);
        if (std::all_of(row, row + cStride, [](std::uint64_t w) { return w == 0; }))
            continue;
        for (const MarkerRun &run : runs) {
            std::copy(row, row + cStride, spread.begin());
            SpreadRun(spread.data(), scratch.data(), cStride, run.dx1 - run.dx0 + 1);
            for (const int dy : run.dys) {
                const int y = cy + dy;
                if (y < bounds.top() || y > bounds.bottom())
                    continue;
                std::uint64_t *out = bits + std::size_t(y - bounds.top()) * stride;
                OrShifted(out, stride, spread.data(), cStride, run.dx0 - reach);
            }
        }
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
    const int showFit = lines.m_bShowCorrectLine;
    lines.m_bShowCorrectLine = 0;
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
