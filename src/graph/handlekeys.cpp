// SPDX-License-Identifier: MIT
// Moving the student's line from the keyboard, and the marks that show where
// the keys act. A key move is a drag step like a mouse move (DragStep in
// handlemouse.cpp): it goes from the chosen handle's pixel to the pixel one or
// ten logical pixels away (in the picture's device pixels: the step scaled by
// the screen's ratio, as the lines' width is), with the same clamps, the same
// freeze outside the plot area and the same redraw on the kept picture.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphaccessible.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"
#include "platform/exactpainter.h"
#include "session/lessonsession.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>

namespace {

// An arrow key moves the chosen handle this many logical pixels, with Shift
// this many more times.
constexpr int kKeyStep = 1;
constexpr int kShiftKeyStep = 10;

// The focus marks: a frame this wide (logical pixels) along the pane's edge,
// and a square this far outside the chosen handle's hit square. Magenta is no
// colour of the graph's own, and shows on its black.
constexpr int kFocusFrameWidth = 2;
constexpr int kHandleMarkGap = 3;
constexpr QRgb kFocusMarkColor = 0xFF00FF;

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
    if (!m_pDoc || !m_pDoc->m_dataSet.m_bFitLine || m_bDragging)
        return false;
    EnsureScreenLayout();
    const QPoint from = HandlePixel(m_pDoc->m_graph, m_layout, m_pDoc->m_dataSet, m_nChosenHandle);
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
    return m_bFocusVisible && hasFocus() && m_pDoc && m_pDoc->m_dataSet.m_bFitLine;
}

void CGraphView::OnScreenShown(int n)
{
    // The new screen's layout, with its boxes at their ticks, before the
    // picture of it is shown.
    LayOutScreen();
    const bool canDrag = m_pDoc && m_pDoc->m_dataSet.m_bFitLine;
    setFocusPolicy(canDrag ? Qt::StrongFocus : Qt::NoFocus);
    if (n != m_nShownScreen)
        m_nChosenHandle = kStartHandle;
    if (n != m_nShownScreen && m_nShownScreen >= 0)
        AnnounceScreen(*this);
    m_nShownScreen = n;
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
    if (!plain || !m_pDoc || !m_pDoc->m_dataSet.m_bFitLine) {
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
    // Tab and Shift+Tab are the keyboard's; a click is the mouse's. Other
    // reasons (the window coming back, F6) keep what was shown before.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_bFocusVisible = true;
    else if (event->reason() == Qt::MouseFocusReason)
        m_bFocusVisible = false;
    if (FocusMarksShown())
        update();
}

void CGraphView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The marks go with the focus.
    if (m_bFocusVisible && m_pDoc && m_pDoc->m_dataSet.m_bFitLine)
        update();
}

void CGraphView::PaintFocusMarks(QPainter &painter) const
{
    const int width = platform::ScaledPixels(kFocusFrameWidth, m_dPictureRatio);
    QPen pen { QColor(kFocusMarkColor) };
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The frame, just inside the pane's edge.
    const QRect pane(QPoint(0, 0), m_picture.size());
    const int inset = width / 2;
    painter.drawRect(pane.adjusted(inset, inset, -width + inset, -width + inset));
    // The square around the chosen handle, outside its hit square.
    const QPoint handle
        = HandlePixel(m_pDoc->m_graph, m_layout, m_pDoc->m_dataSet, m_nChosenHandle);
    const int half = platform::ScaledPixels(HandleHitRadius + kHandleMarkGap, m_dPictureRatio);
    painter.drawRect(QRect(handle.x() - half, handle.y() - half, 2 * half, 2 * half));
}
