// SPDX-License-Identifier: MIT
// The marks that show where the keys act in the pane of the student's own
// data, drawn as the lessons' graph pane draws them: a magenta frame just
// inside the pane's edge and a square outside the chosen handle's hit
// square, over the picture on the screen only (never in the kept picture, so
// that a drag step still equals a full paint).
#include "graph/handledrag.h"
#include "graph/owndataview.h"
#include "platform/exactpainter.h"

#include <QFocusEvent>
#include <QPainter>

namespace {

// A frame this wide (logical pixels), a square this far outside the hit
// square. Magenta is no colour of the graph's own and shows on its black.
constexpr int kFocusFrameWidth = 2;
constexpr int kHandleMarkGap = 3;
constexpr QRgb kFocusMarkColor = 0xFF00FF;

} // namespace

QPoint COwnDataView::HandleDevicePixel(int handle) const
{
    return HandlePixel(m_axes, m_layout, m_lines, handle);
}

bool COwnDataView::FocusMarksShown() const
{
    return m_bFocusVisible && hasFocus() && ShowsHandles();
}

void COwnDataView::SetFocusVisible(bool visible)
{
    if (visible == m_bFocusVisible)
        return;
    const bool wasShown = FocusMarksShown();
    m_bFocusVisible = visible;
    if (FocusMarksShown() != wasShown)
        update();
}

void COwnDataView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Tab and Shift+Tab are the keyboard's; a click is the mouse's. Other
    // reasons (the window coming back, F6) keep what was shown before, and
    // the first key in the pane shows the marks.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_bFocusVisible = true;
    else if (event->reason() == Qt::MouseFocusReason)
        m_bFocusVisible = false;
    if (FocusMarksShown())
        update();
}

void COwnDataView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The marks go with the focus.
    if (m_bFocusVisible)
        update();
}

void COwnDataView::PaintFocusMarks(QPainter &painter) const
{
    const int width = platform::ScaledPixels(kFocusFrameWidth, m_dPictureRatio);
    QPen pen { QColor(kFocusMarkColor) };
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect pane(QPoint(0, 0), m_picture.size());
    const int inset = width / 2;
    painter.drawRect(pane.adjusted(inset, inset, -width + inset, -width + inset));
    const QPoint handle = HandleDevicePixel(m_nChosenHandle);
    const int half = platform::ScaledPixels(HandleHitRadius + kHandleMarkGap, m_dPictureRatio);
    painter.drawRect(QRect(handle.x() - half, handle.y() - half, 2 * half, 2 * half));
}
