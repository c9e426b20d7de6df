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

bool PointLess(const QPoint &a, const QPoint &b)
{
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

void SortUnique(std::vector<QPoint> *pixels)
{
    std::sort(pixels->begin(), pixels->end(), PointLess);
    pixels->erase(std::unique(pixels->begin(), pixels->end()), pixels->end());
}

// The pixels of a one-pixel line from `from` towards `to` (without `to`),
// each widened to `thickness` pixels across the line's run: a line that runs
// more across than down grows downwards (towards +y), a steeper one to the
// right (towards +x), or the other way when `side` is -1. Appended to `out`.
void WidenedLinePixels(QPoint from, QPoint to, int thickness, int side, std::vector<QPoint> *out)
{
    const size_t first = out->size();
    LinePixels(from, to, out);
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

int ScaledPixels(int logical, double ratio)
{
    if (ratio == 1.0 || !std::isfinite(ratio))
        return logical;
    const double scaled = std::round(logical * ratio);
    // Held inside int whatever the ratio.
    constexpr double kLimit = 1 << 30;
    const int pixels = int(std::clamp(scaled, -kLimit, kLimit));
    return logical > 0 ? std::max(1, pixels) : pixels;
}

int ScaleRounded(int a, int b, int c)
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

void LinePixels(QPoint from, QPoint to, std::vector<QPoint> *out)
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

CExactPainter::CExactPainter(QPaintDevice *device, bool printing)
    : m_painter(std::make_unique<QPainter>(device))
    , m_device(device)
    , m_image(device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr)
    , m_bPrinting(printing)
{
    // A device that takes no painting (a printer without a page) leaves the
    // painter inactive: IsActive tells the caller, who draws nothing.
    m_state.font = MakeGraphFont(device->logicalDpiY());
    if (!m_painter->isActive())
        return;
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Opaque only while text is drawn: in opaque mode the painter's aliased
    // ellipse outline loses its last column and row.
    m_painter->setBackgroundMode(Qt::TransparentMode);
}

bool CExactPainter::IsActive() const
{
    return m_painter && m_painter->isActive();
}

CExactPainter::~CExactPainter() = default;
CExactPainter::CExactPainter(CExactPainter &&other) noexcept = default;
CExactPainter &CExactPainter::operator=(CExactPainter &&other) noexcept = default;

void CExactPainter::SetPixelRatio(double ratio)
{
    // Far beyond any screen's ratio; keeps scaled pixel values inside int.
    constexpr double kLargestRatio = 16.0;
    m_dPixelRatio = std::isfinite(ratio) && ratio >= 1.0 / kLargestRatio && ratio <= kLargestRatio
        ? ratio
        : 1.0;
}

int CExactPainter::ScalePixels(int logical) const
{
    return ScaledPixels(logical, m_dPixelRatio);
}

int CExactPainter::ThinLineWidth() const
{
    return ScaledPixels(1, m_dPixelRatio);
}

QPoint CExactPainter::ToLogical(QPoint device) const
{
    if (m_dPixelRatio == 1.0)
        return device;
    return QPoint(
        int(std::lround(device.x() / m_dPixelRatio)), int(std::lround(device.y() / m_dPixelRatio)));
}

void CExactPainter::SetPageArea(const QRect &area)
{
    if (!IsActive() || area.isEmpty())
        return;
    m_painter->translate(area.topLeft() - m_pageArea.topLeft());
    m_pageArea = area;
}

int CExactPainter::Resolution() const
{
    return m_device->logicalDpiY();
}

QSize CExactPainter::PageSize() const
{
    if (!m_pageArea.isEmpty())
        return m_pageArea.size();
    return QSize(m_device->width(), m_device->height());
}

QSize CExactPainter::PageSizeMm() const
{
    if (!m_pageArea.isEmpty()) {
        const int width = m_device->width() > 0
            ? ScaleRounded(m_pageArea.width(), m_device->widthMM(), m_device->width())
            : 0;
        const int height = m_device->height() > 0
            ? ScaleRounded(m_pageArea.height(), m_device->heightMM(), m_device->height())
            : 0;
        return QSize(width, height);
    }
    return QSize(m_device->widthMM(), m_device->heightMM());
}

void CExactPainter::SetPen(const QColor &color, int width)
{
    m_state.penColor = color;
    m_state.penWidth = width;
}

void CExactPainter::SetBrush(const QColor &color)
{
    m_state.brushColor = color;
    m_state.hasBrush = true;
}

void CExactPainter::SetNoBrush()
{
    m_state.hasBrush = false;
}

void CExactPainter::ApplyMode()
{
    m_painter->setCompositionMode(m_state.xorMode ? QPainter::RasterOp_SourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
}

void CExactPainter::DrawThinLine(QPoint from, QPoint to)
{
    const int thickness = ThinLineWidth();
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
    WidenedLinePixels(from, to, thickness, 1, &pixels);
    if (pixels.empty())
        return;
    // The one-pixel line has one point in each column (row) along its run,
    // so the widened points are all distinct: each is drawn once, and XOR
    // takes the line out again exactly.
    DrawPixels(pixels);
}

void CExactPainter::DrawPixels(const std::vector<QPoint> &pixels)
{
    if (!WritePixels(pixels)) {
        m_painter->setPen(QPen(m_state.penColor, 1));
        m_painter->drawPoints(pixels.data(), int(pixels.size()));
    }
}

QImage *CExactPainter::WritableImage() const
{
    if (!m_image || !IsActive() || m_image->format() != QImage::Format_RGB32
        || !m_image->isDetached() || !m_painter->transform().isIdentity()
        || m_painter->hasClipping())
        return nullptr;
    return m_image;
}

bool CExactPainter::WritePixels(const std::vector<QPoint> &pixels)
{
    // The painter's point drawing takes about a microsecond a pixel under
    // XOR; a drag step draws thousands. On a plain RGB32 image, which the
    // raster painter writes straight into, the pixels are set directly with
    // the same result. A shared image (copied while the surface is open) is
    // left to the painter.
    if (!WritableImage())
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

void CExactPainter::DrawLine(QPoint from, QPoint to)
{
    ApplyMode();
    if (m_state.penWidth <= 1) {
        DrawThinLine(from, to);
    } else if (from != to) {
        m_painter->setPen(
            QPen(m_state.penColor, m_state.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter->drawLine(from, to);
    }
}

void CExactPainter::DrawBox(const QRect &box)
{
    const int left = box.x();
    const int top = box.y();
    const int w = box.width();
    const int h = box.height();
    const int right = left + w;
    const int bottom = top + h;
    if (w < 1 || h < 1)
        return;
    ApplyMode();
    const QColor pen = m_state.penColor;
    if (m_state.penWidth <= 1) {
        // The fill and the four sides cover disjoint pixels, so that each
        // pixel is XORed once. The sides are the thin line's width, inside
        // the rectangle; one too small for both sides is all frame.
        const int thickness = ThinLineWidth();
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

void CExactPainter::DrawEllipse(const QRect &box)
{
    const int left = box.x();
    const int top = box.y();
    const int w = box.width();
    const int h = box.height();
    if (w < 1 || h < 1)
        return;
    ApplyMode();
    m_painter->setPen(QPen(m_state.penColor, m_state.penWidth <= 1 ? 1 : m_state.penWidth));
    m_painter->setBrush(!m_state.hasBrush ? QBrush(Qt::NoBrush) : QBrush(m_state.brushColor));
    m_painter->drawEllipse(QRect(left, top, w - 1, h - 1));
}

void CExactPainter::DrawPolygon(const QPolygon &polygon)
{
    const int count = int(polygon.size());
    if (count < 2)
        return;
    ApplyMode();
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
        const int thickness = ThinLineWidth();
        std::vector<QPoint> pixels;
        for (int i = 0; i < count; ++i) {
            const QPoint a = points[i];
            const QPoint b = points[(i + 1) % count];
            const QPoint d = b - a;
            // The inward normal is (-dy, dx) for a positive area, (dy, -dx)
            // otherwise; its component across the side's run gives the side.
            const int inward = std::abs(d.x()) >= std::abs(d.y()) ? d.x() : -d.y();
            const int side = (twiceArea >= 0) == (inward >= 0) ? 1 : -1;
            WidenedLinePixels(a, b, thickness, side, &pixels);
        }
        SortUnique(&pixels);
        if (pixels.empty())
            pixels.push_back(points[0]);
        DrawPixels(pixels);
    } else {
        m_painter->setPen(
            QPen(m_state.penColor, m_state.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawPolygon(polygon);
    }
}

void CExactPainter::SetClipRect(const QRect &area)
{
    m_painter->setClipRect(area);
}

void CExactPainter::ClearClipRect()
{
    m_painter->setClipping(false);
}

void CExactPainter::FillRect(const QRect &area, const QColor &color)
{
    if (area.width() < 1 || area.height() < 1)
        return;
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_painter->fillRect(area, color);
}

void CExactPainter::DrawText(QPoint anchor, Qt::Alignment align, const QString &text,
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

QSize CExactPainter::TextSize(const QString &text) const
{
    return TextSize(m_state.font, text);
}

QSize CExactPainter::TextSize(const QFont &font, const QString &text) const
{
    const QFontMetrics metrics(font, m_device);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

} // namespace platform
