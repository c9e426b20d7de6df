// SPDX-License-Identifier: MIT
#pragma once

// The passes over the student's points that the graph of own data is drawn
// from: a marker's shape, a bitmap of pixels, the mapping of values to
// pixels without a division per point, the centres marked and the markers
// spread over them. Used by owndatadrawing.cpp only.

#include "exercise/measurementsheet.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

namespace ownpoints {

// One row of a marker's shape: the pixels dx0..dx1 of row dy about its
// centre.
struct MarkerRow
{
    int dy = 0;
    int dx0 = 0;
    int dx1 = 0;
};

// The shape drawMarker gives a marker of `size` screen pixels at the pixel
// ratio, read from a drawing of one on a scratch picture. A filled circle has
// one run of pixels on each of its rows.
std::vector<MarkerRow> markerShape(int size, double ratio);

// A bitmap over a rectangle of pixels, 64 to a word along each row.
struct PixelBits
{
    QRect area;
    int stride = 0;
    std::vector<std::uint64_t> bits;

    void reset(const QRect &r)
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
    bool set(int x, int y)
    {
        const int bx = x - area.left();
        std::uint64_t &word = Row(y)[bx / 64];
        const std::uint64_t mask = std::uint64_t(1) << (bx % 64);
        const bool was = (word & mask) == 0;
        word |= mask;
        return was;
    }
};

// One axis of valueToPixel's mapping: pixel = origin ± size · (v - min) /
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
    bool fast = false; // the factor may stand for the division

    AxisMapping(double size_, double min_, double range_, double origin_, bool up_)
        : size(size_)
        , min(min_)
        , range(range_)
        , origin(origin_)
        , bUp(up_)
        , factor((up_ ? -size_ : size_) / range_)
    {
        fast = std::isnormal(range) && std::isfinite(min) && std::isnormal(factor)
            && std::abs(origin) < (1 << 20) && std::abs(size) < (1 << 20);
    }
    // Exactly as valueToPixel works it out.
    double exact(double v) const
    {
        return bUp ? origin - size * (v - min) / range : size * (v - min) / range + origin;
    }
};

// Sets the bit of each point's pixel (valueToPixel) that lies in `reachable`
// in `centres`.
void markCentres(PixelBits &centres, const AxisMapping &across, const AxisMapping &up,
    const SheetPoints &points, const QRect &reachable);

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
void spreadMarkers(const PixelBits &centres, const std::vector<MarkerRun> &runs, int reach,
    std::uint64_t *bits, const QRect &bounds, int stride);

} // namespace ownpoints
