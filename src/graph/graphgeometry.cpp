// SPDX-License-Identifier: MIT
#include "graph/graphgeometry.h"

#include "exercise/graphaxes.h"
#include "platform/drawsurface.h"

#include <QLineEdit>
#include <cmath>

namespace {

// Pixel coordinates are held within this distance of the origin: far beyond
// any page, and well inside what the painter and int arithmetic can take.
constexpr double kPixelLimit = 1 << 24;

QSize EditBoxSize(const std::vector<QPointer<QLineEdit>> &edits)
{
    if (edits.empty() || edits.front().isNull())
        return QSize();
    return edits.front()->size();
}

} // namespace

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

std::unique_ptr<platform::Font> CreateGraphFont(const platform::DrawSurface &surface, int escapement)
{
    auto font = std::make_unique<platform::Font>();
    // A character height of 10 points at the surface's resolution.
    const int pixels = platform::MulDiv(10, surface.GetDeviceCaps(platform::LOGPIXELSY), 72);
    font->qfont.setFamily(QStringLiteral("Verdana"));
    font->qfont.setPixelSize(pixels > 0 ? pixels : 1);
    font->qfont.setWeight(QFont::Normal);
    font->qfont.setItalic(false);
    font->qfont.setUnderline(false);
    font->qfont.setStrikeOut(false);
    font->qfont.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferOutline));
    font->escapement = escapement;
    return font;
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
        const QSize box = EditBoxSize(axes.m_xEdits);
        if (box.isValid())
            return box;
    }
    const platform::Font previous = surface.SelectFont(*axes.m_pLabelFont);
    const QSize extent = surface.GetTextExtent(axes.m_xMask);
    surface.SelectFont(previous);
    return QSize(extent.width(), extent.height() + extent.height() / 2);
}

QSize MeasureYTickBox(const CGraphAxes &axes, platform::DrawSurface &surface)
{
    if (axes.m_bEditMode) {
        const QSize box = EditBoxSize(axes.m_yEdits);
        if (box.isValid())
            return box;
    }
    const platform::Font previous = surface.SelectFont(*axes.m_pLabelFont);
    const QSize extent = surface.GetTextExtent(axes.m_yMask);
    surface.SelectFont(previous);
    return QSize(extent.width() + extent.height() / 2, extent.height());
}

void LayoutPlot(CGraphAxes &axes, platform::DrawSurface &surface, QSize client)
{
    platform::Font previous = surface.SelectFont(*axes.m_pLabelFont);
    const int titleHeight = surface.GetTextExtent(axes.m_title).height();
    const int xLabelHeight = surface.GetTextExtent(axes.m_xLabel).height();
    surface.SelectFont(*axes.m_pVerticalFont);
    // The line height of the upward label, as measured before turning.
    const int yLabelHeight = surface.GetTextExtent(axes.m_yLabel).height();
    surface.SelectFont(previous);

    const int top = 2 * titleHeight;
    const int bottomBand = xLabelHeight + xLabelHeight / 2;
    const QSize xBox = MeasureXTickBox(axes, surface);
    const QSize yBox = MeasureYTickBox(axes, surface);
    const double width = client.width() * axes.m_printScale;
    const double height = client.height() * axes.m_printScale;

    axes.m_plotTop = top;
    if (axes.m_bEditMode) {
        const int cw = axes.m_nEditCharWidth;
        const int ch = axes.m_nEditCharHeight;
        axes.m_plotLeft = yBox.width() + 2 * cw + 2 * yLabelHeight;
        axes.m_plotWidth = TruncateToPixel(width - axes.m_plotLeft - xBox.height() - cw);
        axes.m_plotHeight = TruncateToPixel(height - top - xBox.height() - bottomBand - 2 * ch);
    } else {
        axes.m_plotLeft = yBox.width() + 2 * yLabelHeight;
        axes.m_plotWidth = TruncateToPixel(width - axes.m_plotLeft - xBox.height());
        axes.m_plotHeight = TruncateToPixel(height - top - xBox.height() - bottomBand);
    }
}

QPoint ValueToPixel(const CGraphAxes &axes, double x, double y)
{
    const double px = (axes.m_plotWidth / axes.m_xRange) * (x - axes.m_xMin) + axes.m_plotLeft;
    const double py = (axes.m_plotTop + axes.m_plotHeight) - (axes.m_plotHeight / axes.m_yRange) * (y - axes.m_yMin);
    return QPoint(TruncateToPixel(px), TruncateToPixel(py));
}

QPoint ValueToPixel(const CGraphAxes &axes, const CPos &pos)
{
    return ValueToPixel(axes, pos.m_x, pos.m_y);
}

bool IsInPlot(const CGraphAxes &axes, int px, int py)
{
    return px >= axes.m_plotLeft && px < axes.m_plotLeft + axes.m_plotWidth && py >= axes.m_plotTop
        && py < axes.m_plotTop + axes.m_plotHeight;
}

CPos PixelToValue(const CGraphAxes &axes, int px, int py)
{
    return CPos(axes.m_xRange / axes.m_plotWidth * (px - axes.m_plotLeft) + axes.m_xMin,
                (axes.m_plotTop - py + axes.m_plotHeight) * (axes.m_yRange / axes.m_plotHeight) + axes.m_yMin);
}
