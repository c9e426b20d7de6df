// SPDX-License-Identifier: MIT
#include "platform/exactpainter.h"

#include "platform/graphfont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

bool pointLess(const QPoint &a, const QPoint &b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

void sortUnique(std::vector<QPoint> *pixels)
{
    std::sort(pixels->begin(), pixels->end(), pointLess);
    pixels->erase(std::unique(pixels->begin(), pixels->end()), pixels->end());
}

// The pixels of a one-pixel line from `from` towards `to` (without `to`),
// each widened to `thickness` pixels across the line's run: a line that runs
// more across than down grows downwards (towards +y), a steeper one to the
// right (towards +x), or the other way when `side` is -1. Appended to `out`.
void widenedLinePixels(QPoint from, QPoint to, int thickness, int side, std::vector<QPoint> *out)
{
    const size_t first = out->size();
    linePixels(from, to, out);
    const size_t last = out->size();
    if (thickness <= 1)
        return;
    const QPoint span = to - from;
    const QPoint across
        = std::abs(span.x()) >= std::abs(span.y()) ? QPoint(0, side) : QPoint(side, 0);
    out->reserve(first + (last - first) * size_t(thickness));
    for (size_t i = first; i < last; ++i) {
        const QPoint p = (*out)[i];
        for (int k = 1; k < thickness; ++k)
            out->push_back(p + k * across);
    }
}

} // namespace

int scaledPixels(int logical, double ratio)
{
    if (ratio == 1.0 || !std::isfinite(ratio))
        return logical;
    const double scaled = std::round(logical * ratio);
    // Held inside int whatever the ratio.
    constexpr double kLimit = 1 << 30;
    const int pixels = int(std::clamp(scaled, -kLimit, kLimit));
    return logical > 0 ? std::max(1, pixels) : pixels;
}

int scaleRounded(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long n = static_cast<long long>(a) * b;
    long long q = n / c;
    const long long r = n % c;
    if (2 * std::llabs(r) >= std::llabs(c))
        q += ((n < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

void linePixels(QPoint from, QPoint to, std::vector<QPoint> *out)
{
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    while (x != to.x() || y != to.y()) {
        out->emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

ExactPainter::ExactPainter(QPaintDevice *device, bool printing)
    : m_painter(std::make_unique<QPainter>(device))
    , m_device(device)
    , m_image(device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr)
    , m_printing(printing)
{
    // A device that takes no painting (a printer without a page) leaves the
    // painter inactive: isActive tells the caller, who draws nothing.
    m_state.font = makeGraphFont(device->logicalDpiY());
    if (!m_painter->isActive())
        return;
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Opaque only while text is drawn: in opaque mode the painter's aliased
    // ellipse outline loses its last column and row.
    m_painter->setBackgroundMode(Qt::TransparentMode);
}

bool ExactPainter::isActive() const
{
    return m_painter && m_painter->isActive();
}

ExactPainter::~ExactPainter() = default;
ExactPainter::ExactPainter(ExactPainter &&other) noexcept = default;
ExactPainter &ExactPainter::operator=(ExactPainter &&other) noexcept = default;

void ExactPainter::setPixelRatio(double ratio)
{
    // Far beyond any screen's ratio; keeps scaled pixel values inside int.
    constexpr double kLargestRatio = 16.0;
    m_pixelRatio = std::isfinite(ratio) && ratio >= 1.0 / kLargestRatio && ratio <= kLargestRatio
        ? ratio
        : 1.0;
}

int ExactPainter::scalePixels(int logical) const
{
    return scaledPixels(logical, m_pixelRatio);
}

int ExactPainter::thinLineWidth() const
{
    return scaledPixels(1, m_pixelRatio);
}

QPoint ExactPainter::toLogical(QPoint device) const
{
    if (m_pixelRatio == 1.0)
        return device;
    return QPoint(
        int(std::lround(device.x() / m_pixelRatio)), int(std::lround(device.y() / m_pixelRatio)));
}

void ExactPainter::setPageArea(const QRect &area)
{
    if (!isActive() || area.isEmpty())
        return;
    m_painter->translate(area.topLeft() - m_pageArea.topLeft());
    m_pageArea = area;
}

int ExactPainter::resolution() const
{
    return m_device->logicalDpiY();
}

QSize ExactPainter::pageSize() const
{
    if (!m_pageArea.isEmpty())
        return m_pageArea.size();
    return QSize(m_device->width(), m_device->height());
}

QSize ExactPainter::pageSizeMm() const
{
    if (!m_pageArea.isEmpty()) {
        const int width = m_device->width() > 0
            ? scaleRounded(m_pageArea.width(), m_device->widthMM(), m_device->width())
            : 0;
        const int height = m_device->height() > 0
            ? scaleRounded(m_pageArea.height(), m_device->heightMM(), m_device->height())
            : 0;
        return QSize(width, height);
    }
    return QSize(m_device->widthMM(), m_device->heightMM());
}

void ExactPainter::setPen(const QColor &color, int width)
{
    m_state.penColor = color;
    m_state.penWidth = width;
}

void ExactPainter::setBrush(const QColor &color)
{
    m_state.brushColor = color;
    m_state.hasBrush = true;
}

void ExactPainter::setNoBrush()
{
    m_state.hasBrush = false;
}

void ExactPainter::applyMode()
{
    m_painter->setCompositionMode(m_state.xorMode ? QPainter::RasterOp_SourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
}

void ExactPainter::drawThinLine(QPoint from, QPoint to)
{
    const int thickness = thinLineWidth();
    // Lines this long reach far outside any device; the painter clips them
    // instead of our walking every pixel.
    constexpr int kLongestWalkedLine = 1 << 16;
    const QPoint span = to - from;
    if (std::max(std::abs(span.x()), std::abs(span.y())) > kLongestWalkedLine) {
        m_painter->setPen(QPen(m_state.penColor, thickness > 1 ? thickness : 0));
        m_painter->drawLine(from, to);
        return;
    }
    std::vector<QPoint> pixels;
    widenedLinePixels(from, to, thickness, 1, &pixels);
    if (pixels.empty())
        return;
    // The one-pixel line has one point in each column (row) along its run,
    // so the widened points are all distinct: each is drawn once, and XOR
    // takes the line out again exactly.
    drawPixels(pixels);
}

void ExactPainter::drawPixels(const std::vector<QPoint> &pixels)
{
    if (!writePixels(pixels)) {
        m_painter->setPen(QPen(m_state.penColor, 1));
        m_painter->drawPoints(pixels.data(), int(pixels.size()));
    }
}

QImage *ExactPainter::writableImage() const
{
    if (!m_image || !isActive() || m_image->format() != QImage::Format_RGB32
        || !m_image->isDetached() || !m_painter->transform().isIdentity()
        || m_painter->hasClipping())
        return nullptr;
    return m_image;
}

bool ExactPainter::writePixels(const std::vector<QPoint> &pixels)
{
    // The painter's point drawing takes about a microsecond a pixel under
    // XOR; a drag step draws thousands. On a plain RGB32 image, which the
    // raster painter writes straight into, the pixels are set directly with
    // the same result. A shared image (copied while the surface is open) is
    // left to the painter.
    if (!writableImage())
        return false;
    uchar *bits = m_image->bits();
    const qsizetype stride = m_image->bytesPerLine();
    const int w = m_image->width();
    const int h = m_image->height();
    const QRgb color = m_state.penColor.rgb() & 0xFFFFFF;
    const bool exclusiveOr = m_state.xorMode;
    for (const QPoint &p : pixels) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        QRgb &pixel = reinterpret_cast<QRgb *>(bits + p.y() * stride)[p.x()];
        pixel = exclusiveOr ? (pixel ^ color) | 0xFF000000 : color | 0xFF000000;
    }
    return true;
}

void ExactPainter::drawLine(QPoint from, QPoint to)
{
    applyMode();
    if (m_state.penWidth <= 1) {
        drawThinLine(from, to);
    } else if (from != to) {
        m_painter->setPen(
            QPen(m_state.penColor, m_state.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter->drawLine(from, to);
    }
}

void ExactPainter::drawBox(const QRect &box)
{
    const int left = box.x();
    const int top = box.y();
    const int w = box.width();
    const int h = box.height();
    const int right = left + w;
    const int bottom = top + h;
    if (w < 1 || h < 1)
        return;
    applyMode();
    const QColor pen = m_state.penColor;
    if (m_state.penWidth <= 1) {
        // The fill and the four sides cover disjoint pixels, so that each
        // pixel is XORed once. The sides are the thin line's width, inside
        // the rectangle; one too small for both sides is all frame.
        const int thickness = thinLineWidth();
        const int rows = std::min(thickness, h);
        const int columns = std::min(thickness, w);
        const int bottomRows = std::min(thickness, h - rows);
        const int rightColumns = std::min(thickness, w - columns);
        const int innerTop = top + rows;
        const int innerHeight = h - rows - bottomRows;
        const int innerLeft = left + columns;
        const int innerWidth = w - columns - rightColumns;
        if (m_state.hasBrush && innerWidth > 0 && innerHeight > 0)
            m_painter->fillRect(
                QRect(innerLeft, innerTop, innerWidth, innerHeight), m_state.brushColor);
        m_painter->fillRect(QRect(left, top, w, rows), pen);
        if (bottomRows > 0)
            m_painter->fillRect(QRect(left, bottom - bottomRows, w, bottomRows), pen);
        if (innerHeight > 0) {
            m_painter->fillRect(QRect(left, innerTop, columns, innerHeight), pen);
            if (rightColumns > 0)
                m_painter->fillRect(
                    QRect(right - rightColumns, innerTop, rightColumns, innerHeight), pen);
        }
        return;
    }
    if (m_state.hasBrush)
        m_painter->fillRect(QRect(left, top, w, h), m_state.brushColor);
    m_painter->setPen(QPen(pen, m_state.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(QRectF(left + 0.5, top + 0.5, w - 1, h - 1));
}

void ExactPainter::drawEllipse(const QRect &box)
{
    const int left = box.x();
    const int top = box.y();
    const int w = box.width();
    const int h = box.height();
    if (w < 1 || h < 1)
        return;
    applyMode();
    m_painter->setPen(QPen(m_state.penColor, m_state.penWidth <= 1 ? 1 : m_state.penWidth));
    m_painter->setBrush(!m_state.hasBrush ? QBrush(Qt::NoBrush) : QBrush(m_state.brushColor));
    m_painter->drawEllipse(QRect(left, top, w - 1, h - 1));
}

void ExactPainter::drawPolygon(const QPolygon &polygon)
{
    const int count = int(polygon.size());
    if (count < 2)
        return;
    applyMode();
    const QPoint *points = polygon.constData();
    if (m_state.hasBrush) {
        m_painter->setPen(Qt::NoPen);
        m_painter->setBrush(m_state.brushColor);
        m_painter->drawPolygon(polygon);
    }
    if (m_state.penWidth <= 1) {
        // Each side widened towards the inside: the side of the polygon's
        // turning, found from its signed area (y grows downwards).
        long long twiceArea = 0;
        for (int i = 0; i < count; ++i) {
            const QPoint &a = points[i];
            const QPoint &b = points[(i + 1) % count];
            twiceArea
                += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
        }
        const int thickness = thinLineWidth();
        std::vector<QPoint> pixels;
        for (int i = 0; i < count; ++i) {
            const QPoint a = points[i];
            const QPoint b = points[(i + 1) % count];
            const QPoint d = b - a;
            // The inward normal is (-dy, dx) for a positive area, (dy, -dx)
            // otherwise; its component across the side's run gives the side.
            const int inward = std::abs(d.x()) >= std::abs(d.y()) ? d.x() : -d.y();
            const int side = (twiceArea >= 0) == (inward >= 0) ? 1 : -1;
            widenedLinePixels(a, b, thickness, side, &pixels);
        }
        sortUnique(&pixels);
        if (pixels.empty())
            pixels.push_back(points[0]);
        drawPixels(pixels);
    } else {
        m_painter->setPen(
            QPen(m_state.penColor, m_state.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawPolygon(polygon);
    }
}

void ExactPainter::setClipRect(const QRect &area)
{
    m_painter->setClipRect(area);
}

void ExactPainter::clearClipRect()
{
    m_painter->setClipping(false);
}

void ExactPainter::fillRect(const QRect &area, const QColor &color)
{
    if (area.width() < 1 || area.height() < 1)
        return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->fillRect(area, color);
}

void ExactPainter::drawText(QPoint anchor, Qt::Alignment align, const QString &text,
    const QColor &textColor, const QColor &background, bool upward)
{
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(m_state.font, m_device);
    const int width = metrics.horizontalAdvance(text);
    int dx = 0;
    if (align & Qt::AlignHCenter)
        dx = -width / 2;
    else if (align & Qt::AlignRight)
        dx = -width;
    int dy = metrics.ascent();
    if (align & Qt::AlignBaseline)
        dy = 0;
    else if (align & Qt::AlignBottom)
        dy = -metrics.descent();

    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->setFont(m_state.font);
    m_painter->setPen(textColor);
    m_painter->setBackground(background);
    m_painter->setBackgroundMode(Qt::OpaqueMode);
    if (!upward) {
        m_painter->drawText(anchor + QPoint(dx, dy), text);
    } else {
        m_painter->save();
        m_painter->translate(anchor);
        m_painter->rotate(-90.0);
        m_painter->drawText(QPoint(dx, dy), text);
        m_painter->restore();
    }
    m_painter->setBackgroundMode(Qt::TransparentMode);
}

QSize ExactPainter::textSize(const QString &text) const
{
    return textSize(m_state.font, text);
}

QSize ExactPainter::textSize(const QFont &font, const QString &text) const
{
    const QFontMetrics metrics(font, m_device);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

} // namespace platform
