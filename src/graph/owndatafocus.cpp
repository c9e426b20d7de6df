// SPDX-License-Identifier: MIT
// The marks that show where the keys act in the pane of the student's own
// data, the lessons' graph pane's marks (focusmarks.h), over the picture on
// the screen only (never in the kept picture, so that a drag step still
// equals a full paint).
#include "graph/focusmarks.h"
#include "graph/handledrag.h"
#include "graph/owndataview.h"

#include <QFocusEvent>
#include <QPainter>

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
    // The first key in the pane shows the marks too.
    m_bFocusVisible = FocusMarksVisibleAfter(event->reason(), m_bFocusVisible);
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
    ::PaintFocusMarks(
        painter, m_picture.size(), HandleDevicePixel(m_nChosenHandle), m_dPictureRatio);
}
