// SPDX-License-Identifier: MIT
// The handles at a device pixel ratio: a press at a handle's logical position
// grabs it, a drag puts the end under the mouse, and the kept picture after
// drag and arrow key steps equals a full repaint byte for byte.
#include "graphhidpifixture.h"

#include <QTest>

class TestGraphHiDpiDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pressAtAHandleGrabsIt_data();
    void pressAtAHandleGrabsIt();
    void dragPutsTheEndUnderTheMouse_data();
    void dragPutsTheEndUnderTheMouse();
    void dragStepsEqualAFullRepaint_data();
    void dragStepsEqualAFullRepaint();
    void keyAndMouseStepsEqualAFullRepaint_data();
    void keyAndMouseStepsEqualAFullRepaint();
};

void TestGraphHiDpiDrag::initTestCase()
{
    checkTheRunsRatio();
}

void TestGraphHiDpiDrag::pressAtAHandleGrabsIt_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("offset"); // logical pixels from the handle
    QTest::addColumn<bool>("grabs");
    for (int screen : { 18, 38 }) {
        for (int handle : { kStartHandle, kEndHandle, kMiddleHandle }) {
            QTest::addRow("screen %d, handle %d, on it", screen, handle)
                << screen << handle << QPoint(0, 0) << true;
            QTest::addRow("screen %d, handle %d, 6 right, 6 up", screen, handle)
                << screen << handle << QPoint(6, -6) << true;
            QTest::addRow("screen %d, handle %d, 6 left, 6 down", screen, handle)
                << screen << handle << QPoint(-6, 6) << true;
            QTest::addRow("screen %d, handle %d, 9 below", screen, handle)
                << screen << handle << QPoint(0, 9) << false;
            QTest::addRow("screen %d, handle %d, 9 left", screen, handle)
                << screen << handle << QPoint(-9, 0) << false;
        }
    }
}

// The hit square is 7 logical pixels either way of the handle's centre, so a
// press 6 logical pixels away grabs at any rounding and one 9 away does not.
void TestGraphHiDpiDrag::pressAtAHandleGrabsIt()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    QFETCH(QPoint, offset);
    QFETCH(bool, grabs);
    Pane pane(screen);
    QVERIFY(ready(pane));
    const QPoint at = pane.logical(pane.handle(handle)) + offset;
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(pane.view.dragging(), grabs);
    QCOMPARE(pane.view.dragHandle(), grabs ? handle : kNoHandle);
    if (grabs)
        QCOMPARE(pane.view.lastDragPixel(), pane.handle(handle));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(pane.view.dragging(), false);
}

void TestGraphHiDpiDrag::dragPutsTheEndUnderTheMouse_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QSize>("logical"); // the pane's size, or the default
    for (int screen : { 18, 38 }) {
        QTest::addRow("screen %d, start", screen) << screen << kStartHandle << QSize();
        QTest::addRow("screen %d, end", screen) << screen << kEndHandle << QSize();
        // Odd sizes leave the device size fractional at 1.25 and 1.5.
        QTest::addRow("screen %d, end, pane 501 × 377", screen)
            << screen << kEndHandle << QSize(501, 377);
    }
}

// An end handle dragged to a logical point inside the plot lands on the
// device pixel under that point, step after step.
void TestGraphHiDpiDrag::dragPutsTheEndUnderTheMouse()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    QFETCH(QSize, logical);
    if (logical.isValid()) {
        const double ratio = expectedRatio();
        logical = logical.boundedTo(QSize(int(780 / ratio), int(580 / ratio)));
    }
    Pane pane(screen, logical);
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    QTest::mousePress(
        &pane.view, Qt::LeftButton, Qt::NoModifier, pane.logical(pane.handle(handle)));
    QVERIFY(pane.view.dragging());
    // Points on the handle's own side of the plot, so no clamp applies.
    const int side = handle == kStartHandle ? 0 : 1;
    const QList<QPointF> fractions = { { 0.10 + 0.7 * side, 0.25 }, { 0.15 + 0.7 * side, 0.6 },
        { 0.12 + 0.7 * side, 0.9 }, { 0.2 + 0.6 * side, 0.5 } };
    for (const QPointF &f : fractions) {
        const QPoint target(
            plot.left() + int(plot.width() * f.x()), plot.top() + int(plot.height() * f.y()));
        const QPoint at = pane.logical(target);
        QTest::mouseMove(&pane.view, at);
        const QPoint under = pane.view.devicePixel(QPointF(at));
        QVERIFY(std::abs(under.x() - target.x()) <= 1 && std::abs(under.y() - target.y()) <= 1);
        QCOMPARE(pane.handle(handle), under);
        QCOMPARE(pane.view.lastDragPixel(), under);
    }
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, pane.logical(plot.center()));
}

void TestGraphHiDpiDrag::dragStepsEqualAFullRepaint_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("line fit, lesson 2") << 18 << QSize();
    QTest::newRow("least squares, lesson 4") << 38 << QSize();
    QTest::newRow("least squares, pane 501 × 377") << 38 << QSize(501, 377);
    QTest::newRow("least squares, pane 333 × 251") << 38 << QSize(333, 251);
}

// Each handle dragged in a few steps; after every step the kept picture is a
// full paint of the new state, byte for byte, and the pane shows it.
void TestGraphHiDpiDrag::dragStepsEqualAFullRepaint()
{
    QFETCH(int, screen);
    QFETCH(QSize, logical);
    if (logical.isValid()) {
        const double ratio = expectedRatio();
        logical = logical.boundedTo(QSize(int(780 / ratio), int(580 / ratio)));
    }
    Pane pane(screen, logical);
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    for (int handle : { kMiddleHandle, kStartHandle, kEndHandle }) {
        const QPoint from = pane.logical(pane.handle(handle));
        QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(pane.view.dragging());
        for (const QPoint &step : { QPoint(3, -5), QPoint(7, -9), QPoint(-4, 11), QPoint(1, 1) }) {
            const QPoint at = pane.logical(pane.handle(handle)) + step;
            QTest::mouseMove(&pane.view, at);
            checkPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
        // What the pane shows is the kept picture.
        const QImage shown = screenImage(pane.view);
        const QRect common = pane.view.picture().rect() & shown.rect();
        QCOMPARE(shown.copy(common), pane.view.picture().copy(common));
        QTest::mouseRelease(
            &pane.view, Qt::LeftButton, Qt::NoModifier, pane.logical(plot.center()));
    }
}

void TestGraphHiDpiDrag::keyAndMouseStepsEqualAFullRepaint_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("line fit, lesson 2") << 18;
    QTest::newRow("least squares, lesson 4") << 38;
}

// Arrow key steps of each handle (one and ten logical pixels) between mouse
// drags of it, on a screen with the differentials and the sum text and on
// one without: after every step the kept picture is a full paint.
void TestGraphHiDpiDrag::keyAndMouseStepsEqualAFullRepaint()
{
    QFETCH(int, screen);
    Pane pane(screen);
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys = { { Qt::Key_Up, Qt::ShiftModifier },
        { Qt::Key_Right, Qt::NoModifier }, { Qt::Key_Down, Qt::NoModifier },
        { Qt::Key_Left, Qt::ShiftModifier }, { Qt::Key_Up, Qt::NoModifier } };
    for (const auto &[choose, handle] : { std::pair(Qt::Key_1, kStartHandle),
             std::pair(Qt::Key_3, kEndHandle), std::pair(Qt::Key_2, kMiddleHandle) }) {
        QTest::keyClick(&pane.view, choose);
        QCOMPARE(pane.view.chosenHandle(), handle);
        const QPoint before = pane.handle(handle);
        for (const auto &[key, modifiers] : keys) {
            QTest::keyClick(&pane.view, key, modifiers);
            checkPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
        // The keys moved it, nine logical pixels left and ten up in all.
        QVERIFY(pane.handle(handle).x() < before.x() && pane.handle(handle).y() < before.y());
        QTest::mousePress(
            &pane.view, Qt::LeftButton, Qt::NoModifier, pane.logical(pane.handle(handle)));
        QVERIFY(pane.view.dragging());
        for (const QPoint &step : { QPoint(5, 8), QPoint(-9, -3) }) {
            QTest::mouseMove(&pane.view, pane.logical(pane.handle(handle)) + step);
            checkPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
        QTest::mouseRelease(
            &pane.view, Qt::LeftButton, Qt::NoModifier, pane.logical(plot.center()));
        for (const auto &[key, modifiers] : keys) {
            QTest::keyClick(&pane.view, key, modifiers);
            checkPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

QTEST_MAIN(TestGraphHiDpiDrag)
#include "tst_graphhidpidrag.moc"
