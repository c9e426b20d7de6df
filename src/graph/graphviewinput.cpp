// SPDX-License-Identifier: MIT
// The graph view's input: dragging the student's line by its handles with
// the mouse (handledrag.h), moving it from the keyboard, and the marks that
// show where the keys act. A key move is a drag step like a mouse move
// (DragStep): it goes from the chosen handle's pixel to the pixel one or ten
// logical pixels away (in the picture's device pixels: the step scaled by the
// screen's ratio, as the lines' width is), with the same clamps, the same
// freeze outside the plot area and the same redraw on the kept picture.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/focusmarks.h"
#include "graph/graphaccessible.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"
#include "platform/exactpainter.h"
#include "session/lessonsession.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdlib>

namespace {

// An arrow key moves the chosen handle this many logical pixels, with Shift
// this many more times.
constexpr int kKeyStep = 1;
constexpr int kShiftKeyStep = 10;

// Space steps through the handles in their order along the line.
constexpr int kHandlesAlongTheLine[kHandleCount] = { kStartHandle, kMiddleHandle, kEndHandle };

int NextHandleAlongTheLine(int handle, int step)
{
    int at = 0;
    while (at < kHandleCount && kHandlesAlongTheLine[at] != handle)
        ++at;
    return kHandlesAlongTheLine[(at + step + kHandleCount) % kHandleCount];
}

// A key step of `logical` pixels (either way) as device pixels of a picture
// at `ratio`: the same length both ways, never 0 for a step.
int KeyStepPixels(int logical, double ratio)
{
    const int pixels = platform::ScaledPixels(std::abs(logical), ratio);
    return logical < 0 ? -pixels : pixels;
}

bool IsEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Mouse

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
    const int handle = HitHandle(m_pDoc->Graph(), m_layout, m_pDoc->DataSet(), point, radius);
    if (handle == kNoHandle)
        return;
    m_nDragHandle = handle;
    m_nChosenHandle = handle;
    m_bDragging = true;
    m_ptLast = HandlePixel(m_pDoc->Graph(), m_layout, m_pDoc->DataSet(), handle);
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
    if (!m_pDoc->DataSet().m_bFitLine) {
        EndDrag();
        return;
    }
    EnsureScreenLayout();
    DragStep(m_nDragHandle, DevicePixel(event->position()));
}

bool CGraphView::DragStep(int handle, QPoint point)
{
    CGraphAxes &axes = m_pDoc->Graph();
    CDataSet &data = m_pDoc->DataSet();
    if (!IsInPlot(m_layout, point.x(), point.y()))
        return false;
    m_ptCurrent = point;
    const QLineF line
        = DraggedLine(axes, m_layout, data.m_studentLine, handle, m_ptCurrent, m_ptLast);
    ShowDraggedLine(line);
    if (m_pSession)
        m_pSession->SetStudentLine(line);
    m_ptLast = m_ptCurrent;
    return true;
}

void CGraphView::ShowDraggedLine(const QLineF &line)
{
    if (!m_pDoc)
        return;
    {
        platform::CExactPainter overlay = BeginOverlay();
        RedrawDraggedLine(
            overlay, m_pDoc->Graph(), m_layout, m_pDoc->DataSet(), line, m_strSumDrawn);
    }
    EndOverlay();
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

// Keys

void CGraphView::ChooseHandle(int handle)
{
    if (handle < 0 || handle >= kHandleCount || handle == m_nChosenHandle)
        return;
    m_nChosenHandle = handle;
    if (FocusMarksShown())
        update();
}

bool CGraphView::MoveChosenHandle(int dx, int dy)
{
    // The mouse holding a handle keeps it: its steps go on from its own
    // last pixel.
    if (!m_pDoc || !m_pDoc->DataSet().m_bFitLine || m_bDragging)
        return false;
    EnsureScreenLayout();
    const QPoint from = HandlePixel(m_pDoc->Graph(), m_layout, m_pDoc->DataSet(), m_nChosenHandle);
    // A handle far outside the plot lies near the limits of the pixel
    // range; the step from there stays outside and freezes.
    const QPoint to(from.x() + KeyStepPixels(dx, m_dPictureRatio),
        from.y() + KeyStepPixels(dy, m_dPictureRatio));
    m_ptLast = from;
    return DragStep(m_nChosenHandle, to);
}

void CGraphView::SetFocusVisible(bool visible)
{
    if (visible == m_bFocusVisible)
        return;
    const bool wasShown = FocusMarksShown();
    m_bFocusVisible = visible;
    if (FocusMarksShown() != wasShown)
        update();
}

bool CGraphView::FocusMarksShown() const
{
    return m_bFocusVisible && hasFocus() && m_pDoc && m_pDoc->DataSet().m_bFitLine;
}

void CGraphView::keyPressEvent(QKeyEvent *event)
{
    SetFocusVisible(true);
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Enter presses Forward, as it does in the text pane.
    if (IsEnterKey(key) && plain) {
        if (m_pSession && m_pSession->CanGoForward())
            m_pSession->Forward();
        event->accept();
        return;
    }
    if (!plain || !m_pDoc || !m_pDoc->DataSet().m_bFitLine) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    const int step = shift ? kShiftKeyStep : kKeyStep;
    switch (key) {
    case Qt::Key_1:
        ChooseHandle(kStartHandle);
        break;
    case Qt::Key_2:
        ChooseHandle(kMiddleHandle);
        break;
    case Qt::Key_3:
        ChooseHandle(kEndHandle);
        break;
    case Qt::Key_Space:
        ChooseHandle(NextHandleAlongTheLine(m_nChosenHandle, shift ? -1 : 1));
        break;
    case Qt::Key_Left:
        MoveChosenHandle(-step, 0);
        break;
    case Qt::Key_Right:
        MoveChosenHandle(step, 0);
        break;
    case Qt::Key_Up:
        MoveChosenHandle(0, -step);
        break;
    case Qt::Key_Down:
        MoveChosenHandle(0, step);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    AnnounceChosenHandle(*this);
    event->accept();
}

void CGraphView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_bFocusVisible = FocusMarksVisibleAfter(event->reason(), m_bFocusVisible);
    if (FocusMarksShown())
        update();
}

void CGraphView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The marks go with the focus.
    if (m_bFocusVisible && m_pDoc && m_pDoc->DataSet().m_bFitLine)
        update();
}
