// SPDX-License-Identifier: MIT
#include "graph/graphgeometry.h"

#include "exercise/graphaxes.h"
#include "platform/drawsurface.h"
#include "platform/graphfont.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixel coordinates are held within this distance of the origin: far beyond
// any page, and well inside what the painter and int arithmetic can take.
constexpr double kPixelLimit = 1 << 24;

// The size of the axis edit boxes, invalid when there are none.
QSize EditBoxSize(const CGraphAxes &axes)
{
    return axes.m_pEntries ? axes.m_pEntries->BoxSize() : QSize();
}

} // namespace

QSize DeviceClientSize(QSize client, double ratio)
{
    if (ratio == 1.0 || !std::isfinite(ratio) || ratio <= 0.0)
        return client;
    return QSize(int(std::ceil(client.width() * ratio)), int(std::ceil(client.height() * ratio)));
}

int TruncateToPixel(double value)
{
    if (std::isnan(value))
        return 0;
    if (value > kPixelLimit)
        return int(kPixelLimit);
    if (value < -kPixelLimit)
        return -int(kPixelLimit);
    return static_cast<int>(value); // truncates toward zero
}

std::unique_ptr<platform::Font> CreateGraphFont(
    const platform::DrawSurface &surface, int escapement)
{
    return std::make_unique<platform::Font>(
        platform::MakeGraphFont(surface.GetDeviceCaps(platform::LOGPIXELSY), escapement));
}

int PixelsPerMillimetre(const platform::DrawSurface &surface)
{
    const int millimetres = surface.GetDeviceCaps(platform::VERTSIZE);
    if (millimetres <= 0)
        return 0;
    return surface.GetDeviceCaps(platform::VERTRES) / millimetres;
}

void ComputePrintScale(CGraphAxes &axes, const platform::DrawSurface &surface, QSize client)
{
    axes.m_printScale = 1.0;
    if (!surface.IsPrinting() || client.width() <= 0 || client.height() <= 0)
        return;
    const int pageWidth = surface.GetDeviceCaps(platform::HORZRES);
    const int pageHeight = surface.GetDeviceCaps(platform::VERTRES);
    if (pageHeight > pageWidth)
        axes.m_printScale = double(pageWidth / client.width());
    else
        axes.m_printScale = double(pageHeight / client.height());
}

QSize MeasureXTickBox(const CGraphAxes &axes, platform::DrawSurface &surface)
{
    if (axes.m_bEditMode) {
        const QSize box = EditBoxSize(axes);
        if (box.isValid())
            return QSize(surface.ScalePixels(box.width()), surface.ScalePixels(box.height()));
    }
    const platform::Font previous = surface.SelectFont(*axes.m_pLabelFont);
    const QSize extent = surface.GetTextExtent(axes.m_xMask);
    surface.SelectFont(previous);
    return QSize(extent.width(), extent.height() + extent.height() / 2);
}

QSize MeasureYTickBox(const CGraphAxes &axes, platform::DrawSurface &surface)
{
    if (axes.m_bEditMode) {
        const QSize box = EditBoxSize(axes);
        if (box.isValid())
            return QSize(surface.ScalePixels(box.width()), surface.ScalePixels(box.height()));
    }
    const platform::Font previous = surface.SelectFont(*axes.m_pLabelFont);
    const QSize extent = surface.GetTextExtent(axes.m_yMask);
    surface.SelectFont(previous);
    return QSize(extent.width() + extent.height() / 2, extent.height());
}

QRect PlotAreaFromExtents(QSize client, double printScale, const PlotExtents &extents)
{
    // The margins come from the surface's own fonts and are not scaled; the
    // right margin is the height of the horizontal tick box, not its width.
    const int top = 2 * extents.titleHeight;
    const int bottomBand = extents.xLabelHeight + extents.xLabelHeight / 2;
    const double width = client.width() * printScale;
    const double height = client.height() * printScale;
    const int xh = extents.xTickBox.height();
    if (extents.editMode) {
        const int cw = extents.editCharWidth;
        const int ch = extents.editCharHeight;
        const int left = extents.yTickBox.width() + 2 * cw + 2 * extents.yLabelHeight;
        return QRect(left, top, TruncateToPixel(width - left - xh - cw),
            TruncateToPixel(height - top - xh - bottomBand - 2 * ch));
    }
    const int left = extents.yTickBox.width() + 2 * extents.yLabelHeight;
    return QRect(left, top, TruncateToPixel(width - left - xh),
        TruncateToPixel(height - top - xh - bottomBand));
}

void LayoutPlot(CGraphAxes &axes, platform::DrawSurface &surface, QSize client)
{
    PlotExtents extents;
    const platform::Font previous = surface.SelectFont(*axes.m_pLabelFont);
    extents.titleHeight = surface.GetTextExtent(axes.m_title).height();
    extents.xLabelHeight = surface.GetTextExtent(axes.m_xLabel).height();
    surface.SelectFont(*axes.m_pVerticalFont);
    extents.yLabelHeight = surface.GetTextExtent(axes.m_yLabel).height();
    surface.SelectFont(previous);
    extents.xTickBox = MeasureXTickBox(axes, surface);
    extents.yTickBox = MeasureYTickBox(axes, surface);
    extents.editMode = axes.m_bEditMode != 0;
    extents.editCharWidth = surface.ScalePixels(axes.m_nEditCharWidth);
    extents.editCharHeight = surface.ScalePixels(axes.m_nEditCharHeight);

    // QRect's width and height are kept as given, also when negative.
    const QRect area = PlotAreaFromExtents(client, axes.m_printScale, extents);
    axes.m_plotLeft = area.left();
    axes.m_plotTop = area.top();
    axes.m_plotWidth = area.width();
    axes.m_plotHeight = area.height();
}

QPoint ValueToPixel(const CGraphAxes &axes, double x, double y)
{
    // The distance from the minimum times the pixels, then divided by the
    // range: a value on a tick that divides the range evenly (the maximum
    // itself) lands exactly on its pixel, where dividing first would round
    // the scale and put the maximum a hair outside the plot.
    const double px = axes.m_plotWidth * (x - axes.m_xMin) / axes.m_xRange + axes.m_plotLeft;
    const double py = (axes.m_plotTop + axes.m_plotHeight)
        - axes.m_plotHeight * (y - axes.m_yMin) / axes.m_yRange;
    return QPoint(TruncateToPixel(px), TruncateToPixel(py));
}

QPoint ValueToPixel(const CGraphAxes &axes, const QPointF &pos)
{
    return ValueToPixel(axes, pos.x(), pos.y());
}

int TickLength(const CGraphAxes &axes, double fraction)
{
    return TruncateToPixel(axes.m_plotHeight * fraction);
}

bool IsInPlot(const CGraphAxes &axes, int px, int py)
{
    return px >= axes.m_plotLeft && px < axes.m_plotLeft + axes.m_plotWidth && py >= axes.m_plotTop
        && py < axes.m_plotTop + axes.m_plotHeight;
}

namespace {

// Up to how many steps PixelToValue moves a value to make it map back to its
// pixel; rounding is off by one or two steps at most.
constexpr int kMaxNudges = 16;

// `value` moved by the fewest steps that make `toPixel` give `pixel`, or
// `value` itself when none within kMaxNudges does. A step is the spacing of
// doubles at `magnitude` or at the value, whichever is larger: the mapping
// works with the value's distance from the axis minimum, whose rounding
// error can be far larger than the spacing of doubles near a small value
// (on an axis from -50 to 20, a value of 0.24 is 50.24 from the minimum).
template <typename ToPixel>
double NudgeOntoPixel(double value, double magnitude, int pixel, ToPixel toPixel)
{
    if (toPixel(value) == pixel || !std::isfinite(value))
        return value;
    const double scale = std::max(std::abs(value), std::abs(magnitude));
    const double step = std::nextafter(scale, HUGE_VAL) - scale;
    for (const double towards : { 1.0, -1.0 }) {
        for (int i = 1; i <= kMaxNudges; ++i) {
            const double nudged = value + towards * i * step;
            if (toPixel(nudged) == pixel)
                return nudged;
        }
    }
    return value;
}

// The largest magnitude the mapping of an axis works with.
double AxisMagnitude(double min, double range)
{
    return std::max({ std::abs(min), std::abs(range), std::abs(min + range) });
}

} // namespace

// The formulas, evaluated in double precision, can land a hair short of the
// pixel's value, which ValueToPixel would then truncate to the neighbouring
// pixel; the value is moved by the last few bits to the pixel's own side, so
// that a dragged end lands exactly under the mouse.
QPointF PixelToValue(const CGraphAxes &axes, int px, int py)
{
    const double x = axes.m_xRange / axes.m_plotWidth * (px - axes.m_plotLeft) + axes.m_xMin;
    const double y = (axes.m_plotTop - py + axes.m_plotHeight) * (axes.m_yRange / axes.m_plotHeight)
        + axes.m_yMin;
    return QPointF(NudgeOntoPixel(x, AxisMagnitude(axes.m_xMin, axes.m_xRange), px,
                       [&](double v) { return ValueToPixel(axes, v, y).x(); }),
        NudgeOntoPixel(y, AxisMagnitude(axes.m_yMin, axes.m_yRange), py,
            [&](double v) { return ValueToPixel(axes, x, v).y(); }));
}
