// SPDX-License-Identifier: MIT
#include "graph/focusmarks.h"

#include "graph/handledrag.h"
#include "platform/exactpainter.h"

#include <QPainter>

namespace {

// A frame this wide (logical pixels), a square this far outside the hit
// square. Magenta is no colour of the graph's own and shows on its black.
constexpr int kFocusFrameWidth = 2;
constexpr int kHandleMarkGap = 3;
constexpr QRgb kFocusMarkColor = 0xFF00FF;

} // namespace

bool focusMarksVisibleAfter(Qt::FocusReason reason, bool visible)
{
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        return true;
    if (reason == Qt::MouseFocusReason)
        return false;
    return visible;
}

void paintFocusMarks(QPainter &painter, const QSize &pane, const QPoint &handle, double ratio)
{
    const int width = platform::scaledPixels(kFocusFrameWidth, ratio);
    QPen pen { QColor(kFocusMarkColor) };
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The frame, just inside the pane's edge.
    const QRect frame(QPoint(0, 0), pane);
    const int inset = width / 2;
    painter.drawRect(frame.adjusted(inset, inset, -width + inset, -width + inset));
    // The square around the chosen handle, outside its hit square.
    const int half = platform::scaledPixels(HandleHitRadius + kHandleMarkGap, ratio);
    painter.drawRect(QRect(handle.x() - half, handle.y() - half, 2 * half, 2 * half));
}
