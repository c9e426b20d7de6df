// SPDX-License-Identifier: MIT
// The graph view's input: dragging the student's line by its handles with
// the mouse (handledrag.h), moving it from the keyboard, and the marks that
// show where the keys act. A key move is a drag step like a mouse move
// (dragStep): it goes from the chosen handle's pixel to the pixel one or ten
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

int nextHandleAlongTheLine(int handle, int step)
{
    int at = 0;
    while (at < kHandleCount && kHandlesAlongTheLine[at] != handle)
        ++at;
    return kHandlesAlongTheLine[(at + step + kHandleCount) % kHandleCount];
}

// A key step of `logical` pixels (either way) as device pixels of a picture
// at `ratio`: the same length both ways, never 0 for a step.
int keyStepPixels(int logical, double ratio)
{
    const int pixels = platform::scaledPixels(std::abs(logical), ratio);
    return logical < 0 ? -pixels : pixels;
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Mouse

void GraphView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    event->accept();
    // The mouse in the pane hides the focus marks until the next key.
    setFocusVisible(false);
    if (event->button() != Qt::LeftButton || !m_doc)
        return;
    // A new press means the last drag is over, also when its release went
    // elsewhere (a dialog took the mouse, say): a press beside the handles
    // must not go on dragging the old one.
    endDrag();
    ensureScreenLayout();
    // The hit square grows with the handles on a screen that scales.
    const QPoint point = devicePixel(event->position());
    const int radius = platform::scaledPixels(HandleHitRadius, m_pictureRatio);
    const int handle = hitHandle(m_doc->graph(), m_layout, m_doc->dataSet(), point, radius);
    if (handle == kNoHandle)
        return;
    m_dragHandle = handle;
    m_chosenHandle = handle;
    m_dragging = true;
    m_lastPoint = handlePixel(m_doc->graph(), m_layout, m_doc->dataSet(), handle);
    // The mouse stays with the view until the release: Qt sends every move
    // and the release to the widget that took the press, also outside it.
}

void GraphView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    event->accept();
    if (!m_dragging || m_dragHandle < 0 || !m_doc)
        return;
    // A screen without a line to fit (entered while the button was held) has
    // nothing to drag.
    if (!m_doc->dataSet().m_fitLine) {
        endDrag();
        return;
    }
    ensureScreenLayout();
    dragStep(m_dragHandle, devicePixel(event->position()));
}

bool GraphView::dragStep(int handle, QPoint point)
{
    GraphAxes &axes = m_doc->graph();
    DataSet &data = m_doc->dataSet();
    if (!isInPlot(m_layout, point.x(), point.y()))
        return false;
    m_currentPoint = point;
    const QLineF line
        = draggedLine(axes, m_layout, data.m_studentLine, handle, m_currentPoint, m_lastPoint);
    showDraggedLine(line);
    if (m_session)
        m_session->setStudentLine(line);
    m_lastPoint = m_currentPoint;
    return true;
}

void GraphView::showDraggedLine(const QLineF &line)
{
    if (!m_doc)
        return;
    {
        platform::ExactPainter overlay = beginOverlay();
        redrawDraggedLine(overlay, m_doc->graph(), m_layout, m_doc->dataSet(), line, m_sumDrawn);
    }
    endOverlay();
}

void GraphView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton) {
        const bool held = m_dragging;
        endDrag();
        // The end of a drag is spoken as a key move is.
        if (held)
            announceChosenHandle(*this);
    }
}

void GraphView::endDrag()
{
    m_dragging = false;
    m_dragHandle = kNoHandle;
}

void GraphView::ensureScreenLayout()
{
    if (!layoutIsCurrent() || m_picture.size() != pictureSize() || m_pictureRatio != pixelRatio()) {
        layOutScreen();
        repaint();
    }
}

// Keys

void GraphView::chooseHandle(int handle)
{
    if (handle < 0 || handle >= kHandleCount || handle == m_chosenHandle)
        return;
    m_chosenHandle = handle;
    if (focusMarksShown())
        update();
}

bool GraphView::moveChosenHandle(int dx, int dy)
{
    // The mouse holding a handle keeps it: its steps go on from its own
    // last pixel.
    if (!m_doc || !m_doc->dataSet().m_fitLine || m_dragging)
        return false;
    ensureScreenLayout();
    const QPoint from = handlePixel(m_doc->graph(), m_layout, m_doc->dataSet(), m_chosenHandle);
    // A handle far outside the plot lies near the limits of the pixel
    // range; the step from there stays outside and freezes.
    const QPoint to(
        from.x() + keyStepPixels(dx, m_pictureRatio), from.y() + keyStepPixels(dy, m_pictureRatio));
    m_lastPoint = from;
    return dragStep(m_chosenHandle, to);
}

void GraphView::setFocusVisible(bool visible)
{
    if (visible == m_focusVisible)
        return;
    const bool wasShown = focusMarksShown();
    m_focusVisible = visible;
    if (focusMarksShown() != wasShown)
        update();
}

bool GraphView::focusMarksShown() const
{
    return m_focusVisible && hasFocus() && m_doc && m_doc->dataSet().m_fitLine;
}

void GraphView::keyPressEvent(QKeyEvent *event)
{
    setFocusVisible(true);
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Enter presses Forward, as it does in the text pane.
    if (isEnterKey(key) && plain) {
        if (m_session && m_session->canGoForward())
            m_session->forward();
        event->accept();
        return;
    }
    if (!plain || !m_doc || !m_doc->dataSet().m_fitLine) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    const int step = shift ? kShiftKeyStep : kKeyStep;
    switch (key) {
    case Qt::Key_1:
        chooseHandle(kStartHandle);
        break;
    case Qt::Key_2:
        chooseHandle(kMiddleHandle);
        break;
    case Qt::Key_3:
        chooseHandle(kEndHandle);
        break;
    case Qt::Key_Space:
        chooseHandle(nextHandleAlongTheLine(m_chosenHandle, shift ? -1 : 1));
        break;
    case Qt::Key_Left:
        moveChosenHandle(-step, 0);
        break;
    case Qt::Key_Right:
        moveChosenHandle(step, 0);
        break;
    case Qt::Key_Up:
        moveChosenHandle(0, -step);
        break;
    case Qt::Key_Down:
        moveChosenHandle(0, step);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    announceChosenHandle(*this);
    event->accept();
}

void GraphView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_focusVisible = focusMarksVisibleAfter(event->reason(), m_focusVisible);
    if (focusMarksShown())
        update();
}

void GraphView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The marks go with the focus.
    if (m_focusVisible && m_doc && m_doc->dataSet().m_fitLine)
        update();
}
