// SPDX-License-Identifier: MIT
#include "graph/handledrag.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/line.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/sumdrawing.h"
#include "platform/exactpainter.h"

QPoint handlePixel(
    const GraphAxes &axes, const GraphLayout &layout, const DataSet &data, int handle)
{
    const QLineF &line = data.m_studentLine;
    switch (handle) {
    case kStartHandle:
        return valueToPixel(axes, layout, line.p1());
    case kEndHandle:
        return valueToPixel(axes, layout, line.p2());
    default:
        return valueToPixel(axes, layout, midpoint(line));
    }
}

int hitHandle(
    const GraphAxes &axes, const GraphLayout &layout, const DataSet &data, QPoint point, int radius)
{
    if (!data.m_fitLine)
        return kNoHandle;
    for (int handle = 0; handle < kHandleCount; ++handle) {
        const QPoint centre = handlePixel(axes, layout, data, handle);
        // In 64 bits: a handle far outside the pane lies near the limits of int.
        const qint64 dx = qint64(point.x()) - centre.x();
        const qint64 dy = qint64(point.y()) - centre.y();
        if (dx >= -radius && dx <= radius && dy >= -radius && dy <= radius)
            return handle;
    }
    return kNoHandle;
}

QLineF draggedLine(const GraphAxes &axes, const GraphLayout &layout, const QLineF &line, int handle,
    QPoint &current, QPoint last)
{
    QLineF moved = line;
    switch (handle) {
    case kStartHandle: {
        const int ex = valueToPixel(axes, layout, line.p2()).x();
        if (current.x() > ex - 1)
            current.setX(ex - 1);
        moved.setP1(pixelToValue(axes, layout, current.x(), current.y()));
        break;
    }
    case kEndHandle: {
        const int sx = valueToPixel(axes, layout, line.p1()).x();
        if (current.x() < sx + 1)
            current.setX(sx + 1);
        moved.setP2(pixelToValue(axes, layout, current.x(), current.y()));
        break;
    }
    case kMiddleHandle: {
        const int dx = current.x() - last.x();
        const int dy = current.y() - last.y();
        const double shiftX = axes.m_xRange / layout.plot.width() * dx;
        const double shiftY = -(axes.m_yRange / layout.plot.height() * dy);
        moved.translate(shiftX, shiftY);
        break;
    }
    default:
        break;
    }
    return moved;
}

// A full paint layers the picture as: axes, differentials, correct line,
// saved line, student's line, sum text, points. Of these only the
// differentials, the student's line and the sum text move. Drawing the XOR
// layers once more takes them out wherever no later layer covers them; the
// pixels that a later layer covers (lines, text, points) are put right by
// drawing those layers again, in their order, after the new XOR layers. The
// old sum text is wiped before anything new is drawn, so that a shorter new
// text leaves nothing of the longer old one and wipes none of the new lines.
void redrawDraggedLine(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, DataSet &data, const QLineF &line, QString &sumDrawn)
{
    drawStudentLine(surface, axes, layout, data);
    drawLine(surface, axes, layout, data.m_savedLine, data.m_savedLineColor, data.m_showSavedLine);
    drawDifferentials(surface, axes, layout, data);
    eraseSumOfDifferentials(data, surface, axes, layout, sumDrawn);

    data.m_studentLine = line;

    drawDataLayers(surface, axes, layout, data, &sumDrawn);
}
