// SPDX-License-Identifier: MIT
#include "graph/graphpainting.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/datadrawing.h"
#include "graph/editboxplacement.h"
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

void DrawFrame(platform::DrawSurface &surface, const CGraphAxes &axes)
{
    const platform::Pen previousPen = surface.SelectPen(FramePen(surface, axes));
    const platform::Brush previousBrush
        = surface.SelectBrush({ surface.IsPrinting() ? kWhite : axes.m_backColor, false });
    surface.Rectangle(axes.m_plotLeft, axes.m_plotTop, axes.m_plotLeft + axes.m_plotWidth + 1,
        axes.m_plotTop + axes.m_plotHeight + 1);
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

void DrawTitleAndLabels(platform::DrawSurface &surface, const CGraphAxes &axes)
{
    const int left = axes.m_plotLeft;
    const int top = axes.m_plotTop;
    const int width = axes.m_plotWidth;
    const int height = axes.m_plotHeight;

    const int titleHeight = TextHeight(surface, *axes.m_pLabelFont, axes.m_title);
    DrawCaption(surface, axes, *axes.m_pLabelFont, axes.m_titleColor, left + width / 2,
        top - (2 * titleHeight) / 4, axes.m_title);

    const int labelHeight = TextHeight(surface, *axes.m_pLabelFont, axes.m_xLabel);
    const int band = labelHeight + labelHeight / 2;
    const int xBoxHeight = MeasureXTickBox(axes, surface).height();
    DrawCaption(surface, axes, *axes.m_pLabelFont, axes.m_labelColor, left + width / 2,
        top + height + xBoxHeight + band - band / 4, axes.m_xLabel);

    const int lineHeight = TextHeight(surface, *axes.m_pVerticalFont, axes.m_yLabel);
    const int yBoxWidth = MeasureYTickBox(axes, surface).width();
    DrawCaption(surface, axes, *axes.m_pVerticalFont, axes.m_labelColor,
        left - (2 * lineHeight) / 4 - yBoxWidth, top + height / 2, axes.m_yLabel);
}

// One tick of length k at the axis pixel (px, py), and its twin on the
// opposite edge of the frame, both pointing inwards and k + 1 pixels long.
void DrawTick(platform::DrawSurface &surface, const CGraphAxes &axes, Axis axis, QPoint p, int k)
{
    if (axis == Axis::Horizontal) {
        surface.MoveTo(p.x(), p.y());
        surface.LineTo(p.x(), p.y() - k - 1);
        surface.MoveTo(p.x(), p.y() - axes.m_plotHeight);
        surface.LineTo(p.x(), p.y() - axes.m_plotHeight + k + 1);
    } else {
        surface.MoveTo(p.x(), p.y());
        surface.LineTo(p.x() + k + 1, p.y());
        surface.MoveTo(p.x() + axes.m_plotWidth, p.y());
        surface.LineTo(p.x() + axes.m_plotWidth - k - 1, p.y());
    }
}

QPoint AxisPixel(const CGraphAxes &axes, Axis axis, double v)
{
    return axis == Axis::Horizontal ? ValueToPixel(axes, v, axes.m_yMin)
                                    : ValueToPixel(axes, axes.m_xMin, v);
}

void DrawAxis(platform::DrawSurface &surface, CGraphAxes &axes, Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const int n = horizontal ? axes.m_xDivisions : axes.m_yDivisions;
    const int m = horizontal ? axes.m_xSubdivisions : axes.m_ySubdivisions;
    const int major = TickLength(axes, horizontal ? axes.m_xMajorTick : axes.m_yMajorTick);
    const int minor = TickLength(axes, horizontal ? axes.m_xMinorTick : axes.m_yMinorTick);
    const double range = horizontal ? axes.m_xRange : axes.m_yRange;
    const double minimum = horizontal ? axes.m_xMin : axes.m_yMin;
    const double step = range / n;
    const double minorStep = (range / n) / m;
    const QSize box = horizontal ? MeasureXTickBox(axes, surface) : MeasureYTickBox(axes, surface);

    const bool printing = surface.IsPrinting();
    TextState state(surface, *axes.m_pLabelFont, printing ? kBlack : axes.m_frameColor,
        printing ? kWhite : axes.m_backColor,
        platform::TA_BOTTOM | (horizontal ? platform::TA_CENTER : platform::TA_RIGHT));
    const platform::Pen previousPen = surface.SelectPen(FramePen(surface, axes));

    const auto majorTickAndValue = [&](int i, double v) {
        const QPoint p = AxisPixel(axes, axis, v);
        if (i > 0 && i < n)
            DrawTick(surface, axes, axis, p, major);
        if (axes.m_bEditMode) {
            // A page's pixels mean nothing to the boxes in the view: printing
            // leaves them where the last screen paint put them.
            // The boxes are widgets of the view, placed in its logical
            // pixels: the tick's device pixel is mapped back to them.
            if (!printing) {
                const QPoint tick = surface.ToLogical(p);
                if (horizontal)
                    PlaceXEdit(axes, i, tick.x(), tick.y());
                else
                    PlaceYEdit(axes, i, tick.x(), tick.y());
            }
            return;
        }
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
            DrawTick(surface, axes, axis, AxisPixel(axes, axis, u), minor);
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

void DrawAxes(platform::DrawSurface &surface, CGraphAxes &axes, QSize client)
{
    axes.m_pLabelFont = CreateGraphFont(surface, 0);
    axes.m_pVerticalFont = CreateGraphFont(surface, 900);
    ComputePrintScale(axes, surface, client);
    LayoutPlot(axes, surface, client);
    DrawFrame(surface, axes);
    DrawTitleAndLabels(surface, axes);
    DrawAxis(surface, axes, Axis::Horizontal);
    DrawAxis(surface, axes, Axis::Vertical);
    axes.m_pLabelFont.reset();
    axes.m_pVerticalFont.reset();
}

void DrawGraphScreen(platform::DrawSurface &surface, CGraphAxes &axes, const CDataSet &data,
    QSize client, QString *pSumDrawn)
{
    // The picture starts blank: no earlier sum text to wipe over the lines.
    if (pSumDrawn)
        pSumDrawn->clear();
    DrawAxes(surface, axes, client);
    DrawDataLayers(surface, axes, data, pSumDrawn);
}

void DrawDataLayers(platform::DrawSurface &surface, const CGraphAxes &axes, const CDataSet &data,
    QString *pSumDrawn)
{
    DrawDifferentials(surface, axes, data);
    DrawLine(surface, axes, data.m_correctLine, data.m_correctLineColor, data.m_bShowCorrectLine);
    DrawLine(surface, axes, data.m_savedLine, data.m_savedLineColor, data.m_bShowSavedLine);
    DrawLine(
        surface, axes, data.m_secondSavedLine, data.m_savedLineColor, data.m_bShowSecondSavedLine);
    DrawZeroLine(surface, axes, data);
    DrawStudentLine(surface, axes, data);
    DrawSumOfDifferentials(data, surface, axes, pSumDrawn);
    DrawPoints(surface, axes, data);
}
