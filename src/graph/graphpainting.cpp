// SPDX-License-Identifier: MIT
#include "graph/graphpainting.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/sumdrawing.h"
#include "platform/exactpainter.h"
#include "platform/format.h"

namespace {

constexpr QColor kBlack = QColor(0, 0, 0);
constexpr QColor kWhite = QColor(255, 255, 255);
constexpr QColor kBannerColor = QColor(0, 255, 0);
constexpr int kBannerPoints = 30;
// The frame and tick pen on paper, in millimetres of the page.
constexpr double kPaperFrameWidth = 0.2;

// The frame and tick pen: the frame colour one pixel wide on the screen,
// black and sized in millimetres of the page on paper.
void SetFramePen(platform::CExactPainter &surface, const CGraphAxes &axes)
{
    if (surface.Printing())
        surface.SetPen(kBlack, int(kPaperFrameWidth * PixelsPerMillimetre(surface)));
    else
        surface.SetPen(axes.m_frameColor, 1);
}

void DrawFrame(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout)
{
    const QRect &plot = layout.plot;
    const platform::CExactPainter::CSavedState saved(surface);
    SetFramePen(surface, axes);
    surface.SetBrush(surface.Printing() ? kWhite : axes.m_backColor);
    surface.DrawBox(QRect(plot.left(), plot.top(), plot.width() + 1, plot.height() + 1));
}

// Draws a text of the title or the labels in its colour, bottom-centred on
// the reference point; upward text reads from the bottom up.
void DrawCaption(platform::CExactPainter &surface, const CGraphAxes &axes, const QFont &font,
    bool upward, const QColor &screenColor, int x, int y, const QString &text)
{
    const bool printing = surface.Printing();
    const platform::CExactPainter::CSavedState saved(surface);
    surface.SetFont(font);
    surface.DrawText(QPoint(x, y), Qt::AlignBottom | Qt::AlignHCenter, text,
        printing ? kBlack : screenColor, printing ? kWhite : axes.m_backColor, upward);
}

int TextHeight(platform::CExactPainter &surface, const QFont &font, const QString &text)
{
    return surface.TextSize(font, text).height();
}

void DrawTitleAndLabels(
    platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout)
{
    const int left = layout.plot.left();
    const int top = layout.plot.top();
    const int width = layout.plot.width();
    const int height = layout.plot.height();

    const int titleHeight = TextHeight(surface, layout.labelFont, axes.m_title);
    DrawCaption(surface, axes, layout.labelFont, false, axes.m_titleColor, left + width / 2,
        top - (2 * titleHeight) / 4, axes.m_title);

    const int labelHeight = TextHeight(surface, layout.labelFont, axes.m_xLabel);
    const int band = labelHeight + labelHeight / 2;
    const int xBoxHeight = layout.xTickBox.height();
    DrawCaption(surface, axes, layout.labelFont, false, axes.m_labelColor, left + width / 2,
        top + height + xBoxHeight + band - band / 4, axes.m_xLabel);

    const int lineHeight = TextHeight(surface, layout.labelFont, axes.m_yLabel);
    const int yBoxWidth = layout.yTickBox.width();
    DrawCaption(surface, axes, layout.labelFont, true, axes.m_labelColor,
        left - (2 * lineHeight) / 4 - yBoxWidth, top + height / 2, axes.m_yLabel);
}

// One tick of length k at the axis pixel (px, py), and its twin on the
// opposite edge of the frame, both pointing inwards and k + 1 pixels long.
void DrawTick(
    platform::CExactPainter &surface, const GraphLayout &layout, Axis axis, QPoint p, int k)
{
    const int plotWidth = layout.plot.width();
    const int plotHeight = layout.plot.height();
    if (axis == Axis::Horizontal) {
        surface.DrawLine(p, QPoint(p.x(), p.y() - k - 1));
        surface.DrawLine(
            QPoint(p.x(), p.y() - plotHeight), QPoint(p.x(), p.y() - plotHeight + k + 1));
    } else {
        surface.DrawLine(p, QPoint(p.x() + k + 1, p.y()));
        surface.DrawLine(
            QPoint(p.x() + plotWidth, p.y()), QPoint(p.x() + plotWidth - k - 1, p.y()));
    }
}

QPoint AxisPixel(const CGraphAxes &axes, const GraphLayout &layout, Axis axis, double v)
{
    return axis == Axis::Horizontal ? ValueToPixel(axes, layout, v, axes.m_yMin)
                                    : ValueToPixel(axes, layout, axes.m_xMin, v);
}

void DrawAxis(
    platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout, Axis axis)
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

    const bool printing = surface.Printing();
    const QColor textColor = printing ? kBlack : axes.m_frameColor;
    const QColor background = printing ? kWhite : axes.m_backColor;
    const Qt::Alignment align = Qt::AlignBottom | (horizontal ? Qt::AlignHCenter : Qt::AlignRight);
    const platform::CExactPainter::CSavedState saved(surface);
    surface.SetFont(layout.labelFont);
    SetFramePen(surface, axes);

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
            surface.DrawText(
                QPoint(p.x(), p.y() + box.height()), align, text, textColor, background);
        else
            surface.DrawText(QPoint(p.x() - box.height() / 2, p.y() + box.height() / 2), align,
                text, textColor, background);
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
}

} // namespace

void DrawBanner(platform::CExactPainter &surface, const QString &text, QSize client)
{
    surface.FillRect(QRect(QPoint(0, 0), client), kBlack);
    QFont font;
    font.setFamily(QStringLiteral("Verdana"));
    font.setPixelSize(std::max(1, platform::ScaleRounded(kBannerPoints, surface.Resolution(), 72)));
    font.setStyleStrategy(QFont::NoAntialias);
    const platform::CExactPainter::CSavedState saved(surface);
    surface.SetFont(font);
    const QSize extent = surface.TextSize(text);
    surface.DrawText(
        QPoint(client.width() / 2 - extent.width() / 2, client.height() / 2 - extent.height() / 2),
        Qt::AlignLeft | Qt::AlignTop, text, kBannerColor, kBlack);
}

void DrawAxes(platform::CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout)
{
    DrawFrame(surface, axes, layout);
    DrawTitleAndLabels(surface, axes, layout);
    DrawAxis(surface, axes, layout, Axis::Horizontal);
    DrawAxis(surface, axes, layout, Axis::Vertical);
}

GraphLayout DrawAxes(platform::CExactPainter &surface, const CGraphAxes &axes, QSize client)
{
    const GraphLayout layout = LayOutGraph(axes, surface, client);
    DrawAxes(surface, axes, layout);
    return layout;
}

void DrawGraphScreen(platform::CExactPainter &surface, const CGraphAxes &axes, const CDataSet &data,
    const GraphLayout &layout, QString *pSumDrawn)
{
    // The picture starts blank: no earlier sum text to wipe over the lines.
    if (pSumDrawn)
        pSumDrawn->clear();
    DrawAxes(surface, axes, layout);
    DrawDataLayers(surface, axes, layout, data, pSumDrawn);
}

GraphLayout DrawGraphScreen(platform::CExactPainter &surface, const CGraphAxes &axes,
    const CDataSet &data, QSize client, QString *pSumDrawn)
{
    const GraphLayout layout = LayOutGraph(axes, surface, client);
    DrawGraphScreen(surface, axes, data, layout, pSumDrawn);
    return layout;
}

void DrawDataLayers(platform::CExactPainter &surface, const CGraphAxes &axes,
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
