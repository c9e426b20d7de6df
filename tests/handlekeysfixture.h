// SPDX-License-Identifier: MIT
#pragma once

// What tst_handlekeys.cpp and tst_handlekeysfocus.cpp share.
//
// The line exercises without a mouse, in the real main window driven by QTest
// key input only: F6 and Shift+F6 between the panes, the handles chosen with
// 1, 2, 3 and Space and moved with the arrow keys (one logical pixel, ten with
// Shift) with the clamps and the freeze of dragging, Enter and keypad plus
// for Forward, the dialogs answered with keys. After key moves the kept
// picture must equal a full paint byte for byte; the focus marks show on the
// pane only, never in the kept picture, on paper or after a click. CTest runs
// it at the ratios 1, 1.25, 1.5 and 2: a key step is then the ratio's device
// pixels, rounded, and a distance that is no whole number of steps is reached
// to within one step.
#include "exercise/line.h"
#include "grading/linefitcheck.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/handledrag.h"
#include "platform/exactpainter.h"
#include "session/navigation.h"
#include "shellharness.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

using namespace shelltest;

// A key pressed as the keyboard presses it: on the widget with the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

inline void pressTimes(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        press(key, modifiers);
}

inline bool inGraphPane(RunningApp &run)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == &run.graph() || run.graph().isAncestorOf(focus));
}

inline QPoint handle(RunningApp &run, int handle)
{
    return handlePixel(run.doc().graph(), run.graph().graphLayout(), run.doc().dataSet(), handle);
}

inline QRect plot(RunningApp &run)
{
    return run.graph().graphLayout().plot;
}

inline bool sameLine(const QLineF &a, const QLineF &b)
{
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}

// The device pixels of the picture that one arrow press (one logical pixel)
// and one Shift+arrow press (ten logical pixels) move a handle by.
struct KeySteps
{
    int one;
    int ten;
};

inline KeySteps steps(RunningApp &run)
{
    const double ratio = run.graph().pixelRatio();
    return { int(std::lround(ratio)), int(std::lround(10 * ratio)) };
}

// What of a move of `distance` device pixels the keys cannot make: the part
// left over after the Shift steps and the single steps.
inline int leftOver(int distance, KeySteps steps)
{
    return std::abs(distance) % steps.ten % steps.one;
}

// The keys for a move of (dx, dy) device pixels: Shift+arrow for each ten
// steps, an arrow for each step left over; what is less than one step stays.
inline void pressMove(RunningApp &run, int dx, int dy)
{
    const KeySteps steps = ::steps(run);
    const Qt::Key horizontal = dx < 0 ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key vertical = dy < 0 ? Qt::Key_Up : Qt::Key_Down;
    pressTimes(horizontal, std::abs(dx) / steps.ten, Qt::ShiftModifier);
    pressTimes(horizontal, std::abs(dx) % steps.ten / steps.one);
    pressTimes(vertical, std::abs(dy) / steps.ten, Qt::ShiftModifier);
    pressTimes(vertical, std::abs(dy) % steps.ten / steps.one);
}

// Chooses a handle with its digit, or by stepping with Space from the one
// chosen now (along the line: start, middle, end).
inline void choose(RunningApp &run, int handle, bool bySpace)
{
    if (!bySpace) {
        press(handle == kStartHandle ? Qt::Key_1 : handle == kMiddleHandle ? Qt::Key_2 : Qt::Key_3);
        return;
    }
    const auto along = [](int h) { return h == kStartHandle ? 0 : h == kMiddleHandle ? 1 : 2; };
    pressTimes(Qt::Key_Space, (along(handle) - along(run.graph().chosenHandle()) + 3) % 3);
}

// Brings the focus into the graph pane with F6 (once or twice).
inline void focusGraphPane(RunningApp &run)
{
    for (int i = 0; i < 2 && !inGraphPane(run); ++i)
        press(Qt::Key_F6);
    QVERIFY(inGraphPane(run));
}

// The kept picture must be exactly what a full paint of the same state draws.
inline void checkPictureIsFullPaint(GraphView &view)
{
    const QImage kept = view.picture().copy();
    view.repaint();
    const QImage &full = view.picture();
    QCOMPARE(kept.size(), full.size());
    if (kept == full)
        return;
    QRect differing;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (kept.pixel(x, y) != full.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    QFAIL(qPrintable(QStringLiteral("the picture after the key moves differs from a full paint "
                                    "in (%1, %2) to (%3, %4)")
                         .arg(differing.left())
                         .arg(differing.top())
                         .arg(differing.right())
                         .arg(differing.bottom())));
}

// What the pane shows, drawn by its paint event (focus marks included), in
// device pixels.
inline QImage paneImage(GraphView &view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of `image` that differ from `picture`.
inline int differingPixels(const QImage &image, const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < qMin(image.height(), picture.height()); ++y)
        for (int x = 0; x < qMin(image.width(), picture.width()); ++x)
            count += image.pixel(x, y) != picture.pixel(x, y);
    return count;
}

// The program started, its window active with the keyboard focus in it.
inline bool started(RunningApp &run)
{
    if (!run.started())
        return false;
    run.frame().activateWindow();
    return QTest::qWaitForWindowActive(&run.frame()) && QApplication::focusWidget();
}

inline void enterScreen(RunningApp &run, int n)
{
    run.doc().enterScreen(n);
    run.showScreen(n);
    run.graph().repaint();
}
