// SPDX-License-Identifier: MIT
// The graph view's mouse handlers: dragging the student's line by its
// handles (handledrag.h).
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphaccessible.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"
#include "platform/exactpainter.h"
#include "session/lessonsession.h"

#include <QMouseEvent>

void CGraphView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    event->accept();
    // The mouse in the pane hides the focus marks until the next key.
    SetFocusVisible(false);
    if (event->button() != Qt::LeftButton || !m_pDoc)
        return;
    // A new press means the last drag is over, also when its release went
    // elsewhere (a dialog took the mouse, say): a press beside the handles
    // must not go on dragging the old one.
    EndDrag();
    EnsureScreenLayout();
    // The hit square grows with the handles on a screen that scales.
    const QPoint point = DevicePixel(event->position());
    const int radius = platform::ScaledPixels(HandleHitRadius, m_dPictureRatio);
    const int handle = HitHandle(m_pDoc->m_graph, m_layout, m_pDoc->m_dataSet, point, radius);
    if (handle == kNoHandle)
        return;
    m_nDragHandle = handle;
    m_nChosenHandle = handle;
    m_bDragging = true;
    m_ptLast = HandlePixel(m_pDoc->m_graph, m_layout, m_pDoc->m_dataSet, handle);
    // The mouse stays with the view until the release: Qt sends every move
    // and the release to the widget that took the press, also outside it.
}

void CGraphView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    event->accept();
    if (!m_bDragging || m_nDragHandle < 0 || !m_pDoc)
        return;
    // A screen without a line to fit (entered while the button was held) has
    // nothing to drag.
    if (!m_pDoc->m_dataSet.m_bFitLine) {
        EndDrag();
        return;
    }
    EnsureScreenLayout();
    DragStep(m_nDragHandle, DevicePixel(event->position()));
}

bool CGraphView::DragStep(int handle, QPoint point)
{
    CGraphAxes &axes = m_pDoc->m_graph;
    CDataSet &data = m_pDoc->m_dataSet;
    if (!IsInPlot(m_layout, point.x(), point.y()))
        return false;
    m_ptCurrent = point;
    const QLineF line
        = DraggedLine(axes, m_layout, data.m_studentLine, handle, m_ptCurrent, m_ptLast);
    {
        platform::CExactPainter overlay = BeginOverlay();
        RedrawDraggedLine(overlay, axes, m_layout, data, line, m_strSumDrawn);
    }
    EndOverlay();
    if (m_pSession)
        m_pSession->SetStudentLine(line);
    m_ptLast = m_ptCurrent;
    return true;
}

void CGraphView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton) {
        const bool held = m_bDragging;
        EndDrag();
        // The end of a drag is spoken as a key move is.
        if (held)
            AnnounceChosenHandle(*this);
    }
}

void CGraphView::EndDrag()
{
    m_bDragging = false;
    m_nDragHandle = kNoHandle;
}

void CGraphView::EnsureScreenLayout()
{
    if (!LayoutIsCurrent() || m_picture.size() != PictureSize()
        || m_dPictureRatio != PixelRatio()) {
        LayOutScreen();
        repaint();
    }
}
