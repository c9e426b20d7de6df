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

// Paints a graph picture in layers on whatever surface it is given, reading the record, the data
// and a finished layout. The overloads that take a client size get the layout from layOutGraph on
// that same surface, pass it to their counterparts and return it, so that the caller can map
// pixels with the layout that was drawn. The frame's filled box comes first, then the title and
// labels, the two axes and the data layers. Positions come from the plot, the tick boxes and
// valueToPixel, so the spacing here has to agree with the margins of plotAreaFromExtents. The
// banner needs no layout.
constexpr QColor kBlack = QColor(0, 0, 0);
constexpr QColor kWhite = QColor(255, 255, 255);
constexpr QColor kBannerColor = QColor(0, 255, 0);
constexpr int kBannerPoints = 30;
// The frame and tick pen on paper, in millimetres of the page.
constexpr double kPaperFrameWidth = 0.2;

// The frame and tick pen: the frame colour one pixel wide on the screen,
// black and sized in millimetres of the page on paper.
void setFramePen(platform::ExactPainter &surface, const GraphAxes &axes)
{
    // The paper width is truncated to whole pixels: at 23 pixels per millimetre, 0.2 * 23 = 4.6
    // gives a pen of 4.
    if (surface.printing())
        surface.setPen(kBlack, int(kPaperFrameWidth * pixelsPerMillimetre(surface)));
    else
        surface.setPen(axes.m_frameColor, 1);
}

void drawFrame(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout)
{
    const QRect &plot = layout.plot;
    const platform::ExactPainter::SavedState saved(surface);
    setFramePen(surface, axes);
    surface.setBrush(surface.printing() ? kWhite : axes.m_backColor);
    // One pixel more each way, because valueToPixel puts the axis maximum at left + width: with
    // left 50 and width 400 it lands on 450, and only a box 401 wide covers pixels 50 to 450.
    // isInPlot still counts 450 as outside.
    surface.drawBox(QRect(plot.left(), plot.top(), plot.width() + 1, plot.height() + 1));
}

// Draws a text of the title or the labels in its colour, bottom-centred on
// the reference point; upward text reads from the bottom up.
void drawCaption(platform::ExactPainter &surface, const GraphAxes &axes, const QFont &font,
    bool upward, const QColor &screenColor, int x, int y, const QString &text)
{
    const bool printing = surface.printing();
    const platform::ExactPainter::SavedState saved(surface);
    surface.setFont(font);
    surface.drawText(QPoint(x, y), Qt::AlignBottom | Qt::AlignHCenter, text,
        printing ? kBlack : screenColor, printing ? kWhite : axes.m_backColor, upward);
}

int textHeight(platform::ExactPainter &surface, const QFont &font, const QString &text)
{
    return surface.textSize(font, text).height();
}

void drawTitleAndLabels(
    platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout)
{
    const int left = layout.plot.left();
    const int top = layout.plot.top();
    const int width = layout.plot.width();
    const int height = layout.plot.height();

    // The layout leaves two title heights above the plot, and the text's bottom goes half a height
    // above it. With a height of 20 the top is 40 and the text spans 10 to 30.
    const int titleHeight = textHeight(surface, layout.labelFont, axes.m_title);
    drawCaption(surface, axes, layout.labelFont, false, axes.m_titleColor, left + width / 2,
        top - (2 * titleHeight) / 4, axes.m_title);

    // The band must be worked out as in plotAreaFromExtents, which reserves it below the tick
    // boxes. A label 20 high has a band of 30 and its bottom at 30 - 30 / 4 = 23, leaving 7 pixels
    // under it.
    const int labelHeight = textHeight(surface, layout.labelFont, axes.m_xLabel);
    const int band = labelHeight + labelHeight / 2;
    const int xBoxHeight = layout.xTickBox.height();
    drawCaption(surface, axes, layout.labelFont, false, axes.m_labelColor, left + width / 2,
        top + height + xBoxHeight + band - band / 4, axes.m_xLabel);

    // Turned upwards, the text has its bottom edge on the right, half a line short of the tick
    // boxes. With a line of 20, tick boxes 50 wide and a plot left of 90, that edge is at 90 - 10
    // - 50 = 30.
    const int lineHeight = textHeight(surface, layout.labelFont, axes.m_yLabel);
    const int yBoxWidth = layout.yTickBox.width();
    drawCaption(surface, axes, layout.labelFont, true, axes.m_labelColor,
        left - (2 * lineHeight) / 4 - yBoxWidth, top + height / 2, axes.m_yLabel);
}

// One tick of length k at the axis pixel (px, py), and its twin on the
// opposite edge of the frame, both pointing inwards and k + 1 pixels long.
void drawTick(
    platform::ExactPainter &surface, const GraphLayout &layout, Axis axis, QPoint p, int k)
{
    // The point must lie on the bottom edge (horizontal axis) or the left edge (vertical axis),
    // since the twin is found by moving a full plot height or width from it. Each line's end is
    // given one past the last pixel to cover: from y = 300 with k = 5 the end is 294 and the tick
    // covers 300 to 295.
    const int plotWidth = layout.plot.width();
    const int plotHeight = layout.plot.height();
    if (axis == Axis::Horizontal) {
        surface.drawLine(p, QPoint(p.x(), p.y() - k - 1));
        surface.drawLine(
            QPoint(p.x(), p.y() - plotHeight), QPoint(p.x(), p.y() - plotHeight + k + 1));
    } else {
        surface.drawLine(p, QPoint(p.x() + k + 1, p.y()));
        surface.drawLine(
            QPoint(p.x() + plotWidth, p.y()), QPoint(p.x() + plotWidth - k - 1, p.y()));
    }
}

// Holding the other coordinate at its minimum puts the pixel on the bottom or left edge, as
// drawTick needs. editBoxPlaces maps its ticks the same way, so the edit boxes line up with what
// is drawn here.
QPoint axisPixel(const GraphAxes &axes, const GraphLayout &layout, Axis axis, double v)
{
    return axis == Axis::Horizontal ? valueToPixel(axes, layout, v, axes.m_yMin)
                                    : valueToPixel(axes, layout, axes.m_xMin, v);
}

void drawAxis(
    platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout, Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const int n = horizontal ? axes.m_xDivisions : axes.m_yDivisions;
    const int m = horizontal ? axes.m_xSubdivisions : axes.m_ySubdivisions;
    const int major = tickLength(layout, horizontal ? axes.m_xMajorTick : axes.m_yMajorTick);
    const int minor = tickLength(layout, horizontal ? axes.m_xMinorTick : axes.m_yMinorTick);
    const double range = horizontal ? axes.m_xRange : axes.m_yRange;
    const double minimum = horizontal ? axes.m_xMin : axes.m_yMin;
    const double step = range / n;
    // m is the number of intervals in a major step, so m - 1 minor ticks are drawn in each. A
    // range of 10 with n = 5 and m = 4 gives steps of 2 and 0.5, with three minor ticks after each
    // major one; m = 1 gives none.
    const double minorStep = (range / n) / m;
    const QSize box = horizontal ? layout.xTickBox : layout.yTickBox;

    const bool printing = surface.printing();
    // On the screen the tick values share the frame's colour, not the label colour.
    const QColor textColor = printing ? kBlack : axes.m_frameColor;
    const QColor background = printing ? kWhite : axes.m_backColor;
    const Qt::Alignment align = Qt::AlignBottom | (horizontal ? Qt::AlignHCenter : Qt::AlignRight);
    const platform::ExactPainter::SavedState saved(surface);
    surface.setFont(layout.labelFont);
    setFramePen(surface, axes);

    const auto majorTickAndValue = [&](int i, double v) {
        const QPoint p = axisPixel(axes, layout, axis, v);
        // The first and last values fall on the frame's corners, where a tick would only run along
        // its edge, so they get a value but no tick.
        if (i > 0 && i < n)
            drawTick(surface, layout, axis, p, major);
        // In edit mode the values are the boxes, which the view moved to
        // their ticks when it laid the screen out; a page shows none.
        if (axes.m_editMode)
            return;
        // The horizontal box is one and a half lines high, so text set on its bottom starts half a
        // line below the axis. The vertical box is one line high: the text ends half a line left
        // of the axis and is centred on the tick. With a line of 20, that is 10 to 30 pixels
        // below, or 10 above to 10 below the tick.
        const QString text = axes.tickText(axis, v);
        if (horizontal)
            surface.drawText(
                QPoint(p.x(), p.y() + box.height()), align, text, textColor, background);
        else
            surface.drawText(QPoint(p.x() - box.height() / 2, p.y() + box.height() / 2), align,
                text, textColor, background);
    };

    for (int i = 0; i < n; ++i) {
        // Multiplying afresh keeps rounding errors from building up along the axis and gives the
        // same value as editBoxPlaces. The minor ticks do add up, but restart from each major
        // value.
        const double v = i * step + minimum;
        majorTickAndValue(i, v);
        double u = v;
        for (int j = 1; j < m; ++j) {
            u = u + minorStep;
            drawTick(surface, layout, axis, axisPixel(axes, layout, axis, u), minor);
        }
    }
    // The maximum is handled after the loop because no minor ticks follow it.
    majorTickAndValue(n, n * step + minimum);
}

} // namespace

void drawBanner(platform::ExactPainter &surface, const QString &text, QSize client)
{
    surface.fillRect(QRect(QPoint(0, 0), client), kBlack);
    QFont font;
    font.setFamily(QStringLiteral("Verdana"));
    // A point is 1/72 inch, so 30 points at 96 dots per inch make 40 pixels. The lower bound of 1
    // is there because QFont accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, platform::scaleRounded(kBannerPoints, surface.resolution(), 72)));
    font.setStyleStrategy(QFont::NoAntialias);
    const platform::ExactPainter::SavedState saved(surface);
    surface.setFont(font);
    // This textSize is given no font, so the banner font has to be set on the surface first.
    const QSize extent = surface.textSize(text);
    // A text larger than the client area gets a negative corner and overhangs both sides about
    // equally.
    surface.drawText(
        QPoint(client.width() / 2 - extent.width() / 2, client.height() / 2 - extent.height() / 2),
        Qt::AlignLeft | Qt::AlignTop, text, kBannerColor, kBlack);
}

void drawAxes(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout)
{
    // The frame goes first because its box is filled with the background, which would otherwise
    // cover the ticks.
    drawFrame(surface, axes, layout);
    drawTitleAndLabels(surface, axes, layout);
    drawAxis(surface, axes, layout, Axis::Horizontal);
    drawAxis(surface, axes, layout, Axis::Vertical);
}

GraphLayout drawAxes(platform::ExactPainter &surface, const GraphAxes &axes, QSize client)
{
    const GraphLayout layout = layOutGraph(axes, surface, client);
    drawAxes(surface, axes, layout);
    return layout;
}

void drawGraphScreen(platform::ExactPainter &surface, const GraphAxes &axes, const DataSet &data,
    const GraphLayout &layout, QString *sumDrawn)
{
    // The picture starts blank: no earlier sum text to wipe over the lines.
    if (sumDrawn)
        sumDrawn->clear();
    // The axes must precede the data layers, since the frame's fill would wipe out anything
    // already drawn in the plot.
    drawAxes(surface, axes, layout);
    drawDataLayers(surface, axes, layout, data, sumDrawn);
}

GraphLayout drawGraphScreen(platform::ExactPainter &surface, const GraphAxes &axes,
    const DataSet &data, QSize client, QString *sumDrawn)
{
    const GraphLayout layout = layOutGraph(axes, surface, client);
    drawGraphScreen(surface, axes, data, layout, sumDrawn);
    return layout;
}

void drawDataLayers(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const DataSet &data, QString *sumDrawn)
{
    // Later layers cover earlier ones, so the order of these calls decides what stays visible
    // where they cross; the points come last and lie on top.
    drawDifferentials(surface, axes, layout, data);
    drawLine(
        surface, axes, layout, data.m_correctLine, data.m_correctLineColor, data.m_showCorrectLine);
    // Both saved lines share one colour but have separate show flags, which are handed to drawLine
    // and not tested here.
    drawLine(surface, axes, layout, data.m_savedLine, data.m_savedLineColor, data.m_showSavedLine);
    drawLine(surface, axes, layout, data.m_secondSavedLine, data.m_savedLineColor,
        data.m_showSecondSavedLine);
    drawZeroLine(surface, axes, layout, data);
    drawStudentLine(surface, axes, layout, data);
    drawSumOfDifferentials(data, surface, axes, layout, sumDrawn);
    drawPoints(surface, axes, layout, data);
}
