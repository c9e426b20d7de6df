// SPDX-License-Identifier: MIT
#include "graph/graphpainting.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/sumdrawing.h"
#include "platform/drawsurface.h"
#include "platform/format.h"

namespace {

constexpr QColor kBlack = QColor(0, 0, 0);
constexpr QColor kWhite = QColor(255, 255, 255);
constexpr QColor kBannerColor = QColor(0, 255, 0);
constexpr int kBannerPoints = 30;
// The frame and tick pen on paper, in millimetres of the page.
constexpr double kPaperFrameWidth = 0.2;

platform::Pen FramePen(const platform::DrawSurface &surface, const CGraphAxes &axes)
{
    if (surface.IsPrinting())
        return { kBlack, int(kPaperFrameWidth * PixelsPerMillimetre(surface)) };
    return { axes.m_frameColor, 1 };
}

// Text colours and alignment for one step, put back when the step ends.
class TextState
{
public:
    TextState(platform::DrawSurface &surface, const platform::Font &font, const QColor &text,
        const QColor &background, int align)
        : m_surface(surface)
        , m_font(surface.SelectFont(font))
        , m_text(surface.SetTextColor(text))
        , m_background(surface.SetBkColor(background))
        , m_align(surface.SetTextAlign(align))
    {
    }
    ~TextState()
    {
        m_surface.SetTextAlign(m_align);
        m_surface.SetBkColor(m_background);
        m_surface.SetTextColor(m_text);
        m_surface.SelectFont(m_font);
    }
    TextState(const TextState &) = delete;
    TextState &operator=(const TextState &) = delete;

private:
    platform::DrawSurface &m_surface;
    platform::Font m_font;
    QColor m_text;
    QColor m_background;
    int m_align;
};

void DrawFrame(platform::DrawSurface &surface, const CGraphAxes &axes, const GraphLayout &layout)
{
    const QRect &plot = layout.plot;
    const platform::Pen previousPen = surface.SelectPen(FramePen(surface, axes));
    const platform::Brush previousBrush
        = surface.SelectBrush({ surface.IsPrinting() ? kWhite : axes.m_backColor, false });
    surface.Rectangle(
        plot.left(), plot.top(), plot.left() + plot.width() + 1, plot.top() + plot.height() + 1);
    surface.SelectBrush(previousBrush);
    surface.SelectPen(previousPen);
}

// Draws a text of the title or the labels in its colour, bottom-centred on
// the reference point.
void DrawCaption(platform::DrawSurface &surface, const CGraphAxes &axes, const platform::Font &font,
    const QColor &screenColor, int x, int y, const QString &text)
{
    const bool printing = surface.IsPrinting();
    TextState state(surface, font, printing ? kBlack : screenColor,
        printing ? kWhite : axes.m_backColor, platform::TA_BOTTOM | platform::TA_CENTER);
    surface.TextOut(x, y, text);
}

int TextHeight(platform::DrawSurface &surface, const platform::Font &font, const QString &text)
{
    const platform::Font previous = surface.SelectFont(font);
    const int height = surface.GetTextExtent(text).height();
    surface.SelectFont(previous);
    return height;
}

void DrawTitleAndLabels(
    platform::DrawSurface &surface, const CGraphAxes &axes, const GraphLayout &layout)
{
    const int left = layout.plot.left();
    const int top = layout.plot.top();
    const int width = layout.plot.width();
    const int height = layout.plot.height();

    const int titleHeight = TextHeight(surface, layout.labelFont, axes.m_title);
    DrawCaption(surface, axes, layout.labelFont, axes.m_titleColor, left + width / 2,
        top - (2 * titleHeight) / 4, axes.m_title);

    const int labelHeight = TextHeight(surface, layout.labelFont, axes.m_xLabel);
    const int band = labelHeight + labelHeight / 2;
    const int xBoxHeight = layout.xTickBox.height();
    DrawCaption(surface, axes, layout.labelFont, axes.m_labelColor, left + width / 2,
        top + height + xBoxHeight + band - band / 4, axes.m_xLabel);

    const int lineHeight = TextHeight(surface, layout.verticalFont, axes.m_yLabel);
    const int yBoxWidth = layout.yTickBox.width();
    DrawCaption(surface, axes, layout.verticalFont, axes.m_labelColor,
        left - (2 * lineHeight) / 4 - yBoxWidth, top + height / 2, axes.m_yLabel);
}

// One tick of length k at the axis pixel (px, py), and its twin on the
// opposite edge of the frame, both pointing inwards and k + 1 pixels long.
void DrawTick(platform::DrawSurface &surface, const GraphLayout &layout, Axis axis, QPoint p, int k)
{
    const int plotWidth = layout.plot.width();
    const int plotHeight = layout.plot.height();
    if (axis == Axis::Horizontal) {
        surface.MoveTo(p.x(), p.y());
        surface.LineTo(p.x(), p.y() - k - 1);
        surface.MoveTo(p.x(), p.y() - plotHeight);
        surface.LineTo(p.x(), p.y() - plotHeight + k + 1);
    } else {
        surface.MoveTo(p.x(), p.y());
        surface.LineTo(p.x() + k + 1, p.y());
        surface.MoveTo(p.x() + plotWidth, p.y());
        surface.LineTo(p.x() + plotWidth - k - 1, p.y());
    }
}

QPoint AxisPixel(const CGraphAxes &axes, const GraphLayout &layout, Axis axis, double v)
{
    return axis == Axis::Horizontal ? ValueToPixel(axes, layout, v, axes.m_yMin)
                                    : ValueToPixel(axes, layout, axes.m_xMin, v);
}

void DrawAxis(
    platform::DrawSurface &surface, const CGraphAxes &axes, const GraphLayout &layout, Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const int n = horizontal ? axes.m_xDivisions : axes.m_yDivisions;
    const int m = horizontal ? axes.m_xSubdivisions : axes.m_ySubdivisions;
    const int major = TickLength(layout, horizontal ? axes.m_xMajorTick : axes.m_yMajorTick);
    const int minor = TickLength(layout, horizontal ? axes.m_xMinorTick : axes.m_yMinorTick);
    const double range = horizontal ? axes.m_xRange : axes.m_yRange;
    const double minimum = horizontal ? axes.m_xMin : axes.m_yMin;
    const double step = range / n;
    const double minorStep = (range / n) / m;
    const QSize box = horizontal ? layout.xTickBox : layout.yTickBox;

    const bool printing = surface.IsPrinting();
    TextState state(surface, layout.labelFont, printing ? kBlack : axes.m_frameColor,
        printing ? kWhite : axes.m_backColor,
        platform::TA_BOTTOM | (horizontal ? platform::TA_CENTER : platform::TA_RIGHT));
    const platform::Pen previousPen = surface.SelectPen(FramePen(surface, axes));

    const auto majorTickAndValue = [&](int i, double v) {
        const QPoint p = AxisPixel(axes, layout, axis, v);
        if (i > 0 && i < n)
            DrawTick(surface, layout, axis, p, major);
        // In edit mode the values are the boxes, which the view moved to
        // their ticks when it laid the screen out; a page shows none.
        if (axes.m_bEditMode)
            return;
        const QString text = axes.TickText(axis, v);
        if (horizontal)
            surface.TextOut(p.x(), p.y() + box.height(), text);
        else
            surface.TextOut(p.x() - box.height() / 2, p.y() + box.height() / 2, text);
    };

    for (int i = 0; i < n; ++i) {
        const double v = i * step + minimum;
        majorTickAndValue(i, v);
        double u = v;
        for (int j = 1; j < m; ++j) {
            u = u + minorStep;
            DrawTick(surface, layout, axis, AxisPixel(axes, layout, axis, u), minor);
        }
    }
    majorTickAndValue(n, n * step + minimum);

    surface.SelectPen(previousPen);
}

} // namespace

void DrawBanner(platform::DrawSurface &surface, const QString &text, QSize client)
{
    surface.FillSolidRect(0, 0, client.width(), client.height(), kBlack);
    platform::Font font;
    font.qfont.setFamily(QStringLiteral("Verdana"));
    font.qfont.setPixelSize(std::max(
        1, platform::MulDiv(kBannerPoints, surface.GetDeviceCaps(platform::LOGPIXELSY), 72)));
    font.qfont.setStyleStrategy(QFont::NoAntialias);
    TextState state(surface, font, kBannerColor, kBlack, platform::TA_LEFT | platform::TA_TOP);
    const QSize extent = surface.GetTextExtent(text);
    surface.TextOut(
        client.width() / 2 - extent.width() / 2, client.height() / 2 - extent.height() / 2, text);
}

void DrawAxes(platform::DrawSurface &surface, const CGraphAxes &axes, const GraphLayout &layout)
{
    DrawFrame(surface, axes, layout);
    DrawTitleAndLabels(surface, axes, layout);
    DrawAxis(surface, axes, layout, Axis::Horizontal);
    DrawAxis(surface, axes, layout, Axis::Vertical);
}

GraphLayout DrawAxes(platform::DrawSurface &surface, const CGraphAxes &axes, QSize client)
{
    const GraphLayout layout = LayOutGraph(axes, surface, client);
    DrawAxes(surface, axes, layout);
    return layout;
}

void DrawGraphScreen(platform::DrawSurface &surface, const CGraphAxes &axes, const CDataSet &data,
    const GraphLayout &layout, QString *pSumDrawn)
{
    // The picture starts blank: no earlier sum text to wipe over the lines.
    if (pSumDrawn)
        pSumDrawn->clear();
    DrawAxes(surface, axes, layout);
    DrawDataLayers(surface, axes, layout, data, pSumDrawn);
}

GraphLayout DrawGraphScreen(platform::DrawSurface &surface, const CGraphAxes &axes,
    const CDataSet &data, QSize client, QString *pSumDrawn)
{
    const GraphLayout layout = LayOutGraph(axes, surface, client);
    DrawGraphScreen(surface, axes, data, layout, pSumDrawn);
    return layout;
}

void DrawDataLayers(platform::DrawSurface &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const CDataSet &data, QString *pSumDrawn)
{
    DrawDifferentials(surface, axes, layout, data);
    DrawLine(surface, axes, layout, data.m_correctLine, data.m_correctLineColor,
        data.m_bShowCorrectLine);
    DrawLine(surface, axes, layout, data.m_savedLine, data.m_savedLineColor, data.m_bShowSavedLine);
    DrawLine(surface, axes, layout, data.m_secondSavedLine, data.m_savedLineColor,
        data.m_bShowSecondSavedLine);
    DrawZeroLine(surface, axes, layout, data);
    DrawStudentLine(surface, axes, layout, data);
    DrawSumOfDifferentials(data, surface, axes, layout, pSumDrawn);
    DrawPoints(surface, axes, layout, data);
}
