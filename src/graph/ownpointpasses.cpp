// SPDX-License-Identifier: MIT
#include "graph/ownpointpasses.h"

#include "graph/datadrawing.h"
#include "platform/exactpainter.h"

#include <QImage>

#include <bit>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ownpoints {

namespace {

// ORs `in` (nIn words) moved by `shift` bits (towards higher bits when
// positive) into `out` (nOut words); bits moved past either end are lost.
void orShifted(std::uint64_t *out, int nOut, const std::uint64_t *in, int nIn, int shift)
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
void spreadRun(std::uint64_t *row, std::uint64_t *scratch, int n, int length)
{
    int covered = 1;
    while (covered < length) {
        const int step = std::min(covered, length - covered);
        std::copy(row, row + n, scratch);
        orShifted(row, n, scratch, n, step);
        covered += step;
    }
}

// The pixel a coordinate truncates to, when it lies from lo to hi; false
// otherwise (also for no number).
inline bool pixelIn(double p, int lo, int hi, int &pixel)
{
    if (!(p > lo - 1 && p < hi + 1))
        return false;
    pixel = static_cast<int>(p);
    return pixel >= lo && pixel <= hi;
}

#if PLOTWISE_AVX2_MARKS
// markCentres's pass four points at a time, on a processor with AVX2: the
// same products, band and guard, each point's pixel then set (or judged
// exactly) as the plain pass does. Returns how many points it took: all but
// the last few, which the plain pass takes.
template <typename MarkExact>
__attribute__((target("avx2"))) std::size_t markCentresAvx2(PixelBits &centres,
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

} // namespace

// The shape drawMarker gives a marker of `size` screen pixels at the pixel
// ratio, read from a drawing of one on a scratch picture. A filled circle has
// one run of pixels on each of its rows.
std::vector<MarkerRow> markerShape(int size, double ratio)
{
    QImage scratch(4 * size + 16, 4 * size + 16, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    const int centre = scratch.width() / 2;
    {
        platform::ExactPainter painter(&scratch);
        painter.setPixelRatio(ratio);
        const int w = painter.scalePixels(size);
        drawMarker(painter, Qt::white, Qt::white, centre, centre, w, w);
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

// Sets the bit of each point's pixel (valueToPixel) that lies in `reachable`
// in `centres`.
PLOTWISE_VECTOR_PASS void markCentres(PixelBits &centres, const AxisMapping &across,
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
        if (pixelIn(across.exact(xs[i]), left, right, ix)
            && pixelIn(up.exact(ys[i]), top, bottom, iy))
            mark(ix, iy);
    };
    if (!across.fast || !up.fast) {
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
        i = markCentresAvx2(centres, across, up, points, reachable, markExact);
#endif
    for (; i < n; ++i) {
        const double x = (xs[i] - xMin) * xFactor + xOrigin;
        const double y = (ys[i] - yMin) * yFactor + yOrigin;
        if (!(x > loX && x < hiX && y > loY && y < hiY))
            continue;
        const int ix = static_cast<int>(x);
        const int iy = static_cast<int>(y);
        // Everything within kGuard truncates alike: so does the exact value.
        const bool sure = (static_cast<int>(x - kGuard) == ix)
            & (static_cast<int>(x + kGuard) == ix) & (static_cast<int>(y - kGuard) == iy)
            & (static_cast<int>(y + kGuard) == iy);
        if (!sure) [[unlikely]] {
            markExact(i);
            continue;
        }
        if ((ix >= left) & (ix <= right) & (iy >= top) & (iy <= bottom))
            mark(ix, iy);
    }
}

// ORs the markers over the centres into the cover's bits (`stride` words a
// row over `bounds`).
PLOTWISE_VECTOR_PASS void spreadMarkers(const PixelBits &centres,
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
            spreadRun(spread.data(), scratch.data(), cStride, run.dx1 - run.dx0 + 1);
            for (const int dy : run.dys) {
                const int y = cy + dy;
                if (y < bounds.top() || y > bounds.bottom())
                    continue;
                std::uint64_t *out = bits + std::size_t(y - bounds.top()) * stride;
                orShifted(out, stride, spread.data(), cStride, run.dx0 - reach);
            }
        }
    }
}

} // namespace ownpoints
