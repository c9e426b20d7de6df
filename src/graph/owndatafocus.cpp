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

QPoint OwnDataView::handleDevicePixel(int handle) const
{
    return handlePixel(m_axes, m_layout, m_lines, handle);
}

bool OwnDataView::focusMarksShown() const
{
    return m_focusVisible && hasFocus() && showsHandles();
}

void OwnDataView::setFocusVisible(bool visible)
{
    if (visible == m_focusVisible)
        return;
    const bool wasShown = focusMarksShown();
    m_focusVisible = visible;
    if (focusMarksShown() != wasShown)
        update();
}

void OwnDataView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The first key in the pane shows the marks too.
    m_focusVisible = focusMarksVisibleAfter(event->reason(), m_focusVisible);
    if (focusMarksShown())
        update();
}

void OwnDataView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The marks go with the focus.
    if (m_focusVisible)
        update();
}

void OwnDataView::paintFocusMarks(QPainter &painter) const
{
    ::paintFocusMarks(painter, m_picture.size(), handleDevicePixel(m_chosenHandle), m_pictureRatio);
}
