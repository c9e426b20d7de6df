// SPDX-License-Identifier: MIT
#include "graph/graphgeometry.h"

#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "platform/exactpainter.h"
#include "platform/graphfont.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixel coordinates are held within this distance of the origin: far beyond
// any page, and well inside what the painter and int arithmetic can take.
constexpr double kPixelLimit = 1 << 24;

// The size of the axis edit boxes in the view's logical pixels, invalid when
// the record has none.
QSize axisBoxSize(const GraphAxes &axes)
{
    return axes.hasEditBoxes() ? editBoxSize(editBoxFont()) : QSize();
}

} // namespace

QSize deviceClientSize(QSize client, double ratio)
{
    if (ratio == 1.0 || !std::isfinite(ratio) || ratio <= 0.0)
        return client;
    return QSize(int(std::ceil(client.width() * ratio)), int(std::ceil(client.height() * ratio)));
}

int truncateToPixel(double value)
{
    if (std::isnan(value))
        return 0;
    if (value > kPixelLimit)
        return int(kPixelLimit);
    if (value < -kPixelLimit)
        return -int(kPixelLimit);
    return static_cast<int>(value); // truncates toward zero
}

QFont createGraphFont(const platform::ExactPainter &surface)
{
    return platform::makeGraphFont(surface.resolution());
}

int pixelsPerMillimetre(const platform::ExactPainter &surface)
{
    const int millimetres = surface.pageSizeMm().height();
    if (millimetres <= 0)
        return 0;
    return surface.pageSize().height() / millimetres;
}

double printScale(const platform::ExactPainter &surface, QSize client)
{
    if (!surface.printing() || client.width() <= 0 || client.height() <= 0)
        return 1.0;
    const int pageWidth = surface.pageSize().width();
    const int pageHeight = surface.pageSize().height();
    if (pageHeight > pageWidth)
        return double(pageWidth / client.width());
    return double(pageHeight / client.height());
}

QSize measureXTickBox(
    const GraphAxes &axes, const QFont &labelFont, platform::ExactPainter &surface)
{
    if (axes.m_editMode) {
        const QSize box = axisBoxSize(axes);
        if (box.isValid())
            return QSize(surface.scalePixels(box.width()), surface.scalePixels(box.height()));
    }
    const QSize extent = surface.textSize(labelFont, axes.m_xMask);
    return QSize(extent.width(), extent.height() + extent.height() / 2);
}

QSize measureYTickBox(
    const GraphAxes &axes, const QFont &labelFont, platform::ExactPainter &surface)
{
    if (axes.m_editMode) {
        const QSize box = axisBoxSize(axes);
        if (box.isValid())
            return QSize(surface.scalePixels(box.width()), surface.scalePixels(box.height()));
    }
    const QSize extent = surface.textSize(labelFont, axes.m_yMask);
    return QSize(extent.width() + extent.height() / 2, extent.height());
}

QRect plotAreaFromExtents(QSize client, double printScale, const PlotExtents &extents)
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
        return QRect(left, top, truncateToPixel(width - left - xh - cw),
            truncateToPixel(height - top - xh - bottomBand - 2 * ch));
    }
    const int left = extents.yTickBox.width() + 2 * extents.yLabelHeight;
    return QRect(left, top, truncateToPixel(width - left - xh),
        truncateToPixel(height - top - xh - bottomBand));
}

namespace {

// Where the edit boxes of one axis go: box i at the pixel of the axis's
// i-th major tick, mapped back to the view's logical pixels.
QList<QPoint> editBoxPlaces(const GraphAxes &axes, const GraphLayout &layout,
    const platform::ExactPainter &surface, Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const int n = horizontal ? axes.m_xDivisions : axes.m_yDivisions;
    const double range = horizontal ? axes.m_xRange : axes.m_yRange;
    const double minimum = horizontal ? axes.m_xMin : axes.m_yMin;
    const double step = range / n;
    const QSize box = axisBoxSize(axes);
    QList<QPoint> places;
    for (int i = 0; i <= n; ++i) {
        // The same value, and so the same pixel, as the tick drawn there.
        const double v = i * step + minimum;
        const QPoint p = horizontal ? valueToPixel(axes, layout, v, axes.m_yMin)
                                    : valueToPixel(axes, layout, axes.m_xMin, v);
        const QPoint tick = surface.toLogical(p);
        places.append(horizontal ? xEditTopLeft(box, tick) : yEditTopLeft(box, tick));
    }
    return places;
}

} // namespace

GraphLayout layOutGraph(const GraphAxes &axes, platform::ExactPainter &surface, QSize client)
{
    GraphLayout layout;
    layout.labelFont = createGraphFont(surface);
    layout.printScale = printScale(surface, client);
    layout.pixelRatio = surface.pixelRatio();

    PlotExtents extents;
    extents.titleHeight = surface.textSize(layout.labelFont, axes.m_title).height();
    extents.xLabelHeight = surface.textSize(layout.labelFont, axes.m_xLabel).height();
    extents.yLabelHeight = surface.textSize(layout.labelFont, axes.m_yLabel).height();
    extents.xTickBox = measureXTickBox(axes, layout.labelFont, surface);
    extents.yTickBox = measureYTickBox(axes, layout.labelFont, surface);
    extents.editMode = axes.m_editMode;
    if (extents.editMode) {
        const QSize letter = editCharSize(editBoxFont());
        extents.editCharWidth = surface.scalePixels(letter.width());
        extents.editCharHeight = surface.scalePixels(letter.height());
    }
    layout.xTickBox = extents.xTickBox;
    layout.yTickBox = extents.yTickBox;

    // QRect's width and height are kept as given, also when negative.
    layout.plot = plotAreaFromExtents(client, layout.printScale, extents);

    // A page's pixels mean nothing to the boxes in the view: only the
    // screen's layout places them.
    if (axes.m_editMode && axes.hasEditBoxes() && !surface.printing()) {
        layout.xBoxTopLeft = editBoxPlaces(axes, layout, surface, Axis::Horizontal);
        layout.yBoxTopLeft = editBoxPlaces(axes, layout, surface, Axis::Vertical);
    }
    return layout;
}

QPoint valueToPixel(const GraphAxes &axes, const GraphLayout &layout, double x, double y)
{
    // The distance from the minimum times the pixels, then divided by the
    // range: a value on a tick that divides the range evenly (the maximum
    // itself) lands exactly on its pixel, where dividing first would round
    // the scale and put the maximum a hair outside the plot.
    const QRect &plot = layout.plot;
    const double px = plot.width() * (x - axes.m_xMin) / axes.m_xRange + plot.left();
    const double py
        = (plot.top() + plot.height()) - plot.height() * (y - axes.m_yMin) / axes.m_yRange;
    return QPoint(truncateToPixel(px), truncateToPixel(py));
}

QPoint valueToPixel(const GraphAxes &axes, const GraphLayout &layout, const QPointF &pos)
{
    return valueToPixel(axes, layout, pos.x(), pos.y());
}

int tickLength(const GraphLayout &layout, double fraction)
{
    return truncateToPixel(layout.plot.height() * fraction);
}

bool isInPlot(const GraphLayout &layout, int px, int py)
{
    const QRect &plot = layout.plot;
    return px >= plot.left() && px < plot.left() + plot.width() && py >= plot.top()
        && py < plot.top() + plot.height();
}

namespace {

// Up to how many steps pixelToValue moves a value to make it map back to its
// pixel; rounding is off by one or two steps at most.
constexpr int kMaxNudges = 16;

// `value` moved by the fewest steps that make `toPixel` give `pixel`, or
// `value` itself when none within kMaxNudges does. A step is the spacing of
// doubles at `magnitude` or at the value, whichever is larger: the mapping
// works with the value's distance from the axis minimum, whose rounding
// error can be far larger than the spacing of doubles near a small value
// (on an axis from -50 to 20, a value of 0.24 is 50.24 from the minimum).
template <typename ToPixel>
double nudgeOntoPixel(double value, double magnitude, int pixel, ToPixel toPixel)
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
double axisMagnitude(double min, double range)
{
    return std::max({ std::abs(min), std::abs(range), std::abs(min + range) });
}

} // namespace

// The formulas, evaluated in double precision, can land a hair short of the
// pixel's value, which valueToPixel would then truncate to the neighbouring
// pixel; the value is moved by the last few bits to the pixel's own side, so
// that a dragged end lands exactly under the mouse.
QPointF pixelToValue(const GraphAxes &axes, const GraphLayout &layout, int px, int py)
{
    const QRect &plot = layout.plot;
    const double x = axes.m_xRange / plot.width() * (px - plot.left()) + axes.m_xMin;
    const double y
        = (plot.top() - py + plot.height()) * (axes.m_yRange / plot.height()) + axes.m_yMin;
    return QPointF(nudgeOntoPixel(x, axisMagnitude(axes.m_xMin, axes.m_xRange), px,
                       [&](double v) { return valueToPixel(axes, layout, v, y).x(); }),
        nudgeOntoPixel(y, axisMagnitude(axes.m_yMin, axes.m_yRange), py,
            [&](double v) { return valueToPixel(axes, layout, x, v).y(); }));
}
