// SPDX-License-Identifier: MIT
// The handles with keys alone: chosen with Space, moved with the arrow keys,
// with the clamps and the freeze of dragging.
#include "handlekeysfixture.h"

#include <QTest>

class TestHandleKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void spaceStepsThroughTheHandles();
    void anArrowMovesOneLogicalPixel_data();
    void anArrowMovesOneLogicalPixel();
    void endHandlesStopOnePixelFromTheOtherEnd_data();
    void endHandlesStopOnePixelFromTheOtherEnd();
    void handlesFreezeAtThePlotEdges_data();
    void handlesFreezeAtThePlotEdges();
    void endOutsideThePlotStaysUntilTheMiddleBringsItBack();
    void keysLeaveLinelessScreensAlone();

private:
    QTemporaryDir m_settings;
};

void TestHandleKeys::initTestCase()
{
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestHandleKeys::spaceStepsThroughTheHandles()
{
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 38);
    focusGraphPane(run);
    GraphView &view = run.graph();
    QCOMPARE(view.chosenHandle(), kStartHandle);
    const QList<int> forward { kMiddleHandle, kEndHandle, kStartHandle, kMiddleHandle };
    for (int handle : forward) {
        press(Qt::Key_Space);
        QCOMPARE(view.chosenHandle(), handle);
    }
    press(Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(view.chosenHandle(), kStartHandle);
    press(Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(view.chosenHandle(), kEndHandle);
    press(Qt::Key_1);
    QCOMPARE(view.chosenHandle(), kStartHandle);
    press(Qt::Key_3);
    QCOMPARE(view.chosenHandle(), kEndHandle);
    press(Qt::Key_2);
    QCOMPARE(view.chosenHandle(), kMiddleHandle);

    // The arrows move the chosen handle only: here the end, by one and ten
    // logical pixels.
    const auto [one, ten] = steps(run);
    press(Qt::Key_3);
    const QPoint start = handle(run, kStartHandle);
    const QPoint end = handle(run, kEndHandle);
    press(Qt::Key_Up);
    QCOMPARE(handle(run, kEndHandle), end + QPoint(0, -one));
    press(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(handle(run, kEndHandle), end + QPoint(0, -one - ten));
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Right);
    QCOMPARE(handle(run, kEndHandle), end + QPoint(one - ten, -one - ten));
    QCOMPARE(handle(run, kStartHandle), start);
    // The middle moves the whole line; the start keeps its own steps.
    press(Qt::Key_2);
    press(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(handle(run, kStartHandle), start + QPoint(0, -ten));
    press(Qt::Key_1);
    press(Qt::Key_Right);
    QCOMPARE(handle(run, kStartHandle), start + QPoint(one, -ten));
    checkPictureIsFullPaint(view);
    // A new screen starts at the start handle; the same screen keeps it.
    press(Qt::Key_3);
    enterScreen(run, 38);
    QCOMPARE(view.chosenHandle(), kEndHandle);
    enterScreen(run, 39);
    QCOMPARE(view.chosenHandle(), kStartHandle);
}

void TestHandleKeys::anArrowMovesOneLogicalPixel_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("direction");
    for (bool shift : { false, true }) {
        const char *with = shift ? "Shift+" : "";
        QTest::addRow("%sleft", with) << Qt::Key_Left << shift << QPoint(-1, 0);
        QTest::addRow("%sright", with) << Qt::Key_Right << shift << QPoint(1, 0);
        QTest::addRow("%sup", with) << Qt::Key_Up << shift << QPoint(0, -1);
        QTest::addRow("%sdown", with) << Qt::Key_Down << shift << QPoint(0, 1);
    }
}

// One press moves the end handle one logical pixel of the screen (ten with
// Shift): the ratio's device pixels of the picture, rounded, which is within
// half a logical pixel of the length asked for; the other end stays.
void TestHandleKeys::anArrowMovesOneLogicalPixel()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, direction);
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 38);
    focusGraphPane(run);
    // The line across the middle of the plot, with room for two Shift
    // steps each way around its end.
    const GraphAxes &axes = run.doc().graph();
    const double midY = axes.m_yMin + axes.m_yRange / 2;
    run.doc().dataSet().m_studentLine
        = QLineF(axes.m_xMin + axes.m_xRange * 0.3, midY, axes.m_xMin + axes.m_xRange * 0.7, midY);
    run.graph().repaint();
    choose(run, kEndHandle, false);
    const double ratio = run.graph().pixelRatio();
    const int logical = shift ? 10 : 1;
    const QPoint start = handle(run, kStartHandle);
    const QPoint from = handle(run, kEndHandle);
    QVERIFY(plot(run).contains(from + 2 * logical * ratio * direction));
    press(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    const QPoint moved = handle(run, kEndHandle) - from;
    QCOMPARE(moved, int(std::lround(logical * ratio)) * direction);
    QVERIFY(std::abs(moved.manhattanLength() / ratio - logical) < 0.5);
    QCOMPARE(handle(run, kStartHandle), start);
    checkPictureIsFullPaint(run.graph());
}

void TestHandleKeys::endHandlesStopOnePixelFromTheOtherEnd_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::newRow("start pushed right, screen 18") << 18 << kStartHandle;
    QTest::newRow("end pushed left, screen 18") << 18 << kEndHandle;
    QTest::newRow("start pushed right, screen 42") << 42 << kStartHandle;
    QTest::newRow("end pushed left, screen 29") << 29 << kEndHandle;
}

void TestHandleKeys::endHandlesStopOnePixelFromTheOtherEnd()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, screen);
    focusGraphPane(run);
    choose(run, handle, false);
    const int other = handle == kStartHandle ? kEndHandle : kStartHandle;
    const QPoint fixed = ::handle(run, other);
    const QPoint moving = ::handle(run, handle);
    const int distance = std::abs(fixed.x() - moving.x());
    const Qt::Key towards = handle == kStartHandle ? Qt::Key_Right : Qt::Key_Left;
    const KeySteps steps = ::steps(run);
    // Ten-pixel steps up to the other end and beyond, then single ones.
    pressTimes(towards, distance / steps.ten + 3, Qt::ShiftModifier);
    const int held = fixed.x() + (handle == kStartHandle ? -1 : 1);
    QCOMPARE(::handle(run, handle), QPoint(held, moving.y()));
    const QLineF line = run.doc().dataSet().m_studentLine;
    pressTimes(towards, 3);
    QVERIFY(sameLine(run.doc().dataSet().m_studentLine, line));
    QCOMPARE(::handle(run, other), fixed);
    // Up and down still work at the clamp; back away works too.
    press(Qt::Key_Up);
    QCOMPARE(::handle(run, handle), QPoint(held, moving.y() - steps.one));
    press(handle == kStartHandle ? Qt::Key_Left : Qt::Key_Right);
    QCOMPARE(::handle(run, handle),
        QPoint(held + (handle == kStartHandle ? -steps.one : steps.one), moving.y() - steps.one));
    checkPictureIsFullPaint(run.graph());
}

void TestHandleKeys::handlesFreezeAtThePlotEdges_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("start up to the top") << kStartHandle << Qt::Key_Up;
    QTest::newRow("start down to the bottom") << kStartHandle << Qt::Key_Down;
    QTest::newRow("start left to the left edge") << kStartHandle << Qt::Key_Left;
    QTest::newRow("end right to the right edge") << kEndHandle << Qt::Key_Right;
    QTest::newRow("end up to the top") << kEndHandle << Qt::Key_Up;
    QTest::newRow("middle up to the top") << kMiddleHandle << Qt::Key_Up;
    QTest::newRow("middle down to the bottom") << kMiddleHandle << Qt::Key_Down;
}

// A handle goes by single steps up to the last pixel inside the plot area
// (or, when the distance is no whole number of steps, less than a step short
// of it) and no further; a step that would leave the plot moves nothing, as
// a mouse move outside freezes the line.
void TestHandleKeys::handlesFreezeAtThePlotEdges()
{
    QFETCH(int, handle);
    QFETCH(Qt::Key, key);
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 19);
    focusGraphPane(run);
    choose(run, handle, true);
    const QRect plot = ::plot(run);
    const QPoint from = ::handle(run, handle);
    int distance = 0;
    QPoint edge = from;
    switch (key) {
    case Qt::Key_Up:
        edge.setY(plot.top());
        distance = from.y() - plot.top();
        break;
    case Qt::Key_Down:
        edge.setY(plot.bottom());
        distance = plot.bottom() - from.y();
        break;
    case Qt::Key_Left:
        edge.setX(plot.left());
        distance = from.x() - plot.left();
        break;
    default:
        edge.setX(plot.right());
        distance = plot.right() - from.x();
        break;
    }
    const KeySteps steps = ::steps(run);
    // Five steps and what is left over short of the edge: a ten-step press
    // freezes there.
    const int shortBy = 5 * steps.one;
    QVERIFY(distance > shortBy + steps.one);
    const int leftOver = ::leftOver(distance - shortBy, steps);
    pressTimes(key, (distance - shortBy) / steps.ten, Qt::ShiftModifier);
    pressTimes(key, (distance - shortBy) % steps.ten / steps.one);
    const QPoint shortOfEdge = ::handle(run, handle);
    // The middle's pixel is truncated anew: one either way.
    QVERIFY(std::abs((shortOfEdge - edge).manhattanLength() - shortBy - leftOver) <= 1);
    const QLineF before = run.doc().dataSet().m_studentLine;
    press(key, Qt::ShiftModifier);
    QVERIFY(sameLine(run.doc().dataSet().m_studentLine, before));
    // Single steps go up to the edge and stop there.
    pressTimes(key, 8);
    QVERIFY(std::abs((::handle(run, handle) - edge).manhattanLength() - leftOver) <= 1);
    const QLineF atEdge = run.doc().dataSet().m_studentLine;
    pressTimes(key, 3);
    QVERIFY(sameLine(run.doc().dataSet().m_studentLine, atEdge));
    if (handle != kMiddleHandle)
        QCOMPARE((::handle(run, handle) - edge).manhattanLength(), leftOver);
    checkPictureIsFullPaint(run.graph());
}

// The middle handle may push an end out of the plot; that end's keys then do
// nothing until the middle brings it back in.
void TestHandleKeys::endOutsideThePlotStaysUntilTheMiddleBringsItBack()
{
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 41);
    focusGraphPane(run);
    choose(run, kMiddleHandle, false);
    const QRect plot = ::plot(run);
    const QPoint middle = handle(run, kMiddleHandle);
    const int toRight = plot.right() - middle.x();
    pressMove(run, toRight - 2, 0);
    QVERIFY(!plot.contains(handle(run, kEndHandle)));
    choose(run, kEndHandle, false);
    const QLineF out = run.doc().dataSet().m_studentLine;
    for (Qt::Key key : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right })
        press(key);
    QVERIFY(sameLine(run.doc().dataSet().m_studentLine, out));
    choose(run, kMiddleHandle, false);
    pressMove(run, -(toRight - 2), 0);
    QVERIFY(plot.contains(handle(run, kEndHandle)));
    choose(run, kEndHandle, false);
    const QPoint end = handle(run, kEndHandle);
    press(Qt::Key_Up);
    QCOMPARE(handle(run, kEndHandle), end + QPoint(0, -steps(run).one));
    checkPictureIsFullPaint(run.graph());
}

// Screens without a line to drag: the handle keys change nothing, draw
// nothing and show no marks; Enter still goes Forward.
void TestHandleKeys::keysLeaveLinelessScreensAlone()
{
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 17);
    run.graph().setFocus();
    const QImage before = run.graph().picture().copy();
    const QLineF line = run.doc().dataSet().m_studentLine;
    for (Qt::Key key : { Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Space, Qt::Key_Left, Qt::Key_Up })
        press(key);
    run.graph().repaint();
    QCOMPARE(run.screen(), 17);
    QVERIFY(sameLine(run.doc().dataSet().m_studentLine, line));
    QCOMPARE(run.graph().picture(), before);
    QVERIFY(!run.graph().focusMarksShown());
    QCOMPARE(differingPixels(paneImage(run.graph()), run.graph().picture()), 0);
    press(Qt::Key_Return);
    QCOMPARE(run.screen(), 18);
}

QTEST_MAIN(TestHandleKeys)
#include "tst_handlekeys.moc"
