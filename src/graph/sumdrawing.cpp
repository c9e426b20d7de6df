// SPDX-License-Identifier: MIT
#include "graph/sumdrawing.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/sumofdifferentials.h"
#include "graph/graphgeometry.h"
#include "platform/exactpainter.h"

#include <QStringList>

#include <algorithm>

namespace {

// Where the text starts, as fractions of the axis ranges from the minimum.
constexpr double kAnchorX = 0.08;
constexpr double kAnchorY = 0.94;

} // namespace

namespace {

QPoint anchorPoint(const GraphAxes &axes, const GraphLayout &layout)
{
    return valueToPixel(axes, layout, axes.m_xMin + kAnchorX * axes.m_xRange,
        axes.m_yMin + kAnchorY * axes.m_yRange);
}

QColor backgroundColour(const platform::ExactPainter &surface)
{
    return surface.printing() ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

// Where the text may draw on the screen: the plot's inside, clear of the
// frame and of the ticks along its edges. The text is wiped and drawn anew
// in every drag step; kept off the axes, which a drag step does not redraw,
// a shorter new text leaves no hole in the frame or a tick whatever the
// length of the old one (a long text in a narrow pane stops short of the
// frame). The inside itself is background, the colour the text is wiped in.
QRect textArea(
    const platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout)
{
    int tick = 0;
    for (double fraction :
        { axes.m_xMajorTick, axes.m_xMinorTick, axes.m_yMajorTick, axes.m_yMinorTick })
        tick = std::max(tick, tickLength(layout, fraction));
    const int edge = std::max(tick + 1, surface.thinLineWidth());
    const QRect &plot = layout.plot;
    return QRect(plot.left() + edge, plot.top() + edge, plot.width() + 1 - 2 * edge,
        plot.height() + 1 - 2 * edge);
}

// The text as it is drawn from the anchor: on one line where it ends inside
// the text's area, else broken before its " = " into two, so that a narrow
// pane still shows the whole figure. The break depends on the text alone, so
// that a text is wiped exactly as it was drawn.
QStringList lineTexts(const platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const QPoint &anchor, const QString &text)
{
    const int room = textArea(surface, axes, layout).right() + 1 - anchor.x();
    const qsizetype at = text.indexOf(QStringLiteral(" = "));
    if (at < 0 || surface.textSize(text).width() <= room)
        return { text };
    return { text.left(at), text.mid(at + 1) };
}

void drawTextLines(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const QPoint &anchor, const QString &text, const QColor &textColor,
    const QColor &background)
{
    const QStringList lines = lineTexts(surface, axes, layout, anchor, text);
    int y = anchor.y();
    for (const QString &line : lines) {
        surface.drawText(
            QPoint(anchor.x(), y), Qt::AlignLeft | Qt::AlignTop, line, textColor, background);
        y += surface.textSize(line).height();
    }
}

// At the anchor, left-aligned from its top, in the graph font: draws `wiped`
// in the background colour on the background, then `text` (unless it is
// null) in the text colour. Puts back what it set.
void drawAtAnchor(platform::ExactPainter &surface, const GraphAxes &axes, const GraphLayout &layout,
    const QString &wiped, const QString &text)
{
    const platform::ExactPainter::SavedState saved(surface);
    surface.setFont(createGraphFont(surface));
    const QPoint anchor = anchorPoint(axes, layout);
    const QColor background = backgroundColour(surface);
    // A page is drawn once: its text is not held off the frame.
    const bool screen = !surface.printing();
    if (screen)
        surface.setClipRect(textArea(surface, axes, layout));
    drawTextLines(surface, axes, layout, anchor, wiped, background, background);
    if (!text.isNull()) {
        drawTextLines(surface, axes, layout, anchor, text,
            screen ? QColor(255, 255, 255) : QColor(0, 0, 0), background);
    }
    if (screen)
        surface.clearClipRect();
}

} // namespace

void drawSumOfDifferentials(const DataSet &data, platform::ExactPainter &surface,
    const GraphAxes &axes, const GraphLayout &layout, QString *drawn)
{
    if (!data.m_showSumOfDifferentials)
        return;
    const QString text = sumOfDifferentialsText(data);
    drawAtAnchor(surface, axes, layout, drawn ? *drawn : QString(), text);
    if (drawn)
        *drawn = text;
}

void eraseSumOfDifferentials(const DataSet &data, platform::ExactPainter &surface,
    const GraphAxes &axes, const GraphLayout &layout, QString &drawn)
{
    if (!data.m_showSumOfDifferentials)
        return;
    drawAtAnchor(surface, axes, layout, drawn, QString());
    drawn.clear();
}
