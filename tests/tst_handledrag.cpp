// SPDX-License-Identifier: MIT
// Grabbing and dragging the student's line by its handles: which handle a
// press grabs, how each handle moves the line, the clamps, and a line dragged
// above every point.
#include "handledragfixture.h"

#include <QTest>

class TestHandleDrag : public QObject
{
    Q_OBJECT

private slots:
    void pixelToValueInvertsValueToPixel_data();
    void pixelToValueInvertsValueToPixel();
    void pressGrabsAHandle_data();
    void pressGrabsAHandle();
    void overlappingHandlesStartBeforeEndBeforeMiddle_data();
    void overlappingHandlesStartBeforeEndBeforeMiddle();
    void nothingToGrabWithoutALineToFit();
    void dragSteps_data();
    void dragSteps();
    void endHandlesStopOnePixelFromTheOtherEnd_data();
    void endHandlesStopOnePixelFromTheOtherEnd();
    void middleHandleShiftsTheLine();
    void lineAboveEveryPointRefused_data();
    void lineAboveEveryPointRefused();
};

void TestHandleDrag::pixelToValueInvertsValueToPixel_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("lesson 2, screen 18") << 18;
    QTest::newRow("lesson 3, screen 27") << 27;
    QTest::newRow("lesson 4, screen 38") << 38;
}

// Every pixel of the plot area maps to a value that maps back to the same
// pixel, so a dragged end lands where the mouse put it.
void TestHandleDrag::pixelToValueInvertsValueToPixel()
{
    QFETCH(int, screen);
    Pane pane(screen);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    QVERIFY(plot.width() > 100 && plot.height() > 100);
    int mismatches = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QPointF value = pixelToValue(pane.axes(), layout, x, y);
            if (valueToPixel(pane.axes(), layout, value) != QPoint(x, y))
                ++mismatches;
        }
    QCOMPARE(mismatches, 0);
    const QPointF corner
        = pixelToValue(pane.axes(), layout, plot.left(), plot.top() + plot.height());
    QCOMPARE(corner.x(), pane.axes().m_xMin);
    QCOMPARE(corner.y(), pane.axes().m_yMin);
}

void TestHandleDrag::pressGrabsAHandle_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("grabbed");
    const struct
    {
        const char *name;
        QPoint offset;
        bool grabbed;
    } offsets[] = {
        { "on the centre", QPoint(0, 0), true },
        { "7 right, 7 down", QPoint(7, 7), true },
        { "7 left, 7 up", QPoint(-7, -7), true },
        { "7 right, 7 up", QPoint(7, -7), true },
        { "8 right", QPoint(8, 0), false },
        { "8 left", QPoint(-8, 0), false },
        { "8 down", QPoint(0, 8), false },
        { "8 up", QPoint(0, -8), false },
    };
    const char *handles[] = { "start", "end", "middle" };
    for (int screen : { 18, 27, 38 })
        for (int handle = 0; handle < 3; ++handle)
            for (const auto &row : offsets)
                QTest::addRow("screen %d, %s handle, %s", screen, handles[handle], row.name)
                    << screen << handle << row.offset << row.grabbed;
}

void TestHandleDrag::pressGrabsAHandle()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    QFETCH(QPoint, offset);
    QFETCH(bool, grabbed);
    Pane pane(screen);
    QVERIFY(ready(pane));
    const QPoint centre = pane.handle(handle);
    const QLineF before = pane.line();
    const QImage picture = pane.view.picture().copy();

    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre + offset);
    QCOMPARE(pane.view.dragging(), grabbed);
    QCOMPARE(pane.view.dragHandle(), grabbed ? handle : -1);
    if (grabbed) {
        // The drag starts from the handle's own centre, not the pressed pixel.
        QCOMPARE(pane.view.lastDragPixel(), centre);
    }
    // A press alone moves nothing.
    QVERIFY(sameLine(pane.line(), before));
    QCOMPARE(pane.view.picture(), picture);

    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, centre + offset);
    QVERIFY(!pane.view.dragging());
    QCOMPARE(pane.view.dragHandle(), -1);
}

void TestHandleDrag::overlappingHandlesStartBeforeEndBeforeMiddle_data()
{
    QTest::addColumn<int>("length"); // pixels from start to end
    QTest::addColumn<QPoint>("pressFromStart");
    QTest::addColumn<int>("handle");
    // A line 10 pixels long: all three hit squares overlap.
    QTest::newRow("on the middle, start wins") << 10 << QPoint(5, 0) << kStart;
    QTest::newRow("in start's and end's squares, start wins") << 10 << QPoint(7, 0) << kStart;
    QTest::newRow("in end's and middle's squares, end wins") << 10 << QPoint(8, 0) << kEnd;
    QTest::newRow("only in end's square") << 10 << QPoint(17, 0) << kEnd;
    // 20 pixels long: the middle has a strip of its own.
    QTest::newRow("middle's own strip") << 20 << QPoint(10, -7) << kMiddle;
    QTest::newRow("start's edge before middle") << 20 << QPoint(7, 7) << kStart;
    QTest::newRow("end's edge before middle") << 20 << QPoint(13, 7) << kEnd;
    QTest::newRow("beyond all") << 20 << QPoint(28, 0) << -1;
}

void TestHandleDrag::overlappingHandlesStartBeforeEndBeforeMiddle()
{
    QFETCH(int, length);
    QFETCH(QPoint, pressFromStart);
    QFETCH(int, handle);
    Pane pane(38);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    const QPoint start(plot.left() + 100, plot.top() + 200);
    pane.line() = QLineF(pixelToValue(pane.axes(), layout, start.x(), start.y()),
        pixelToValue(pane.axes(), layout, start.x() + length, start.y()));
    pane.view.repaint();
    QCOMPARE(pane.handle(kStart), start);
    QCOMPARE(pane.handle(kEnd), start + QPoint(length, 0));
    QCOMPARE(pane.handle(kMiddle), start + QPoint(length / 2, 0));

    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, start + pressFromStart);
    QCOMPARE(pane.view.dragHandle(), handle);
    QCOMPARE(pane.view.dragging(), handle >= 0);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, start + pressFromStart);
}

// The hit test does not care whether the line is shown, only whether the
// screen asks for a fitted line.
void TestHandleDrag::nothingToGrabWithoutALineToFit()
{
    Pane pane(18);
    QVERIFY(ready(pane));
    const QPoint start = pane.handle(kStart);
    pane.data().m_fitLine = false;
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(!pane.view.dragging());
    QTest::mouseMove(&pane.view, start + QPoint(30, -30));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, -30));
    QCOMPARE(pane.handle(kStart), start);

    pane.data().m_fitLine = true;
    pane.data().m_showStudentLine = false;
    pane.view.repaint();
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(pane.view.dragging());
    QCOMPARE(pane.view.dragHandle(), kStart);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, start);

    // Only the left button grabs.
    QTest::mousePress(&pane.view, Qt::RightButton, Qt::NoModifier, start);
    QVERIFY(!pane.view.dragging());
    QTest::mouseRelease(&pane.view, Qt::RightButton, Qt::NoModifier, start);
}

void TestHandleDrag::dragSteps_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QList<QPoint>>("steps"); // offsets from the handle's centre
    const QList<QPoint> upAndDown
        = { QPoint(3, -20), QPoint(10, -60), QPoint(-15, -150), QPoint(-5, -4), QPoint(0, 0) };
    // Towards the middle of the plot: the start rightwards, the end leftwards.
    const QList<QPoint> sideways = { QPoint(40, -5), QPoint(90, -30), QPoint(-20, -80) };
    QList<QPoint> mirrored;
    for (const QPoint &step : sideways)
        mirrored.append(QPoint(-step.x(), step.y()));
    for (int screen : { 18, 27, 38, 42 }) {
        QTest::addRow("screen %d, start up and down", screen) << screen << kStart << upAndDown;
        QTest::addRow("screen %d, end up and down", screen) << screen << kEnd << upAndDown;
        QTest::addRow("screen %d, middle up and down", screen) << screen << kMiddle << upAndDown;
        QTest::addRow("screen %d, start sideways", screen) << screen << kStart << sideways;
        QTest::addRow("screen %d, end sideways", screen) << screen << kEnd << mirrored;
        QTest::addRow("screen %d, middle sideways", screen) << screen << kMiddle << sideways;
    }
}

// Each step puts the held end (or the whole line) where the mouse is, leaves
// the other end alone, and leaves the picture a full paint would draw.
void TestHandleDrag::dragSteps()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    QFETCH(QList<QPoint>, steps);
    Pane pane(screen);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    QVERIFY(pane.data().m_fitLine);
    const QPoint centre = pane.handle(handle);
    const QLineF original = pane.line();
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(pane.view.dragging());

    QPoint last = centre;
    for (const QPoint &step : steps) {
        const QPoint to = centre + step;
        QVERIFY(pane.plot().contains(to));
        const QLineF before = pane.line();
        QTest::mouseMove(&pane.view, to);
        QCOMPARE(pane.view.currentDragPixel(), to);
        QCOMPARE(pane.view.lastDragPixel(), to);
        const QPointF value = pixelToValue(pane.axes(), layout, to.x(), to.y());
        switch (handle) {
        case kStart:
            QCOMPARE(pane.line().x1(), value.x());
            QCOMPARE(pane.line().y1(), value.y());
            QCOMPARE(pane.line().x2(), original.x2());
            QCOMPARE(pane.line().y2(), original.y2());
            QCOMPARE(pane.handle(kStart), to);
            break;
        case kEnd:
            QCOMPARE(pane.line().x2(), value.x());
            QCOMPARE(pane.line().y2(), value.y());
            QCOMPARE(pane.line().x1(), original.x1());
            QCOMPARE(pane.line().y1(), original.y1());
            QCOMPARE(pane.handle(kEnd), to);
            break;
        default: {
            const double dx = pane.axes().m_xRange / layout.plot.width() * (to.x() - last.x());
            const double dy = -(pane.axes().m_yRange / layout.plot.height() * (to.y() - last.y()));
            QCOMPARE(pane.line().x1(), before.x1() + dx);
            QCOMPARE(pane.line().y1(), before.y1() + dy);
            QCOMPARE(pane.line().x2(), before.x2() + dx);
            QCOMPARE(pane.line().y2(), before.y2() + dy);
            break;
        }
        }
        checkPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
        last = to;
    }
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, last);
    QVERIFY(!pane.view.dragging());
    // The release neither grades nor repaints: the last step's picture stands.
    const QImage afterRelease = pane.view.picture().copy();
    pane.view.repaint();
    QCOMPARE(pane.view.picture(), afterRelease);
}

void TestHandleDrag::endHandlesStopOnePixelFromTheOtherEnd_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("dy");
    for (int screen : { 18, 38 }) {
        QTest::addRow("screen %d, start past the end", screen) << screen << kStart << -40;
        QTest::addRow("screen %d, start onto the end's column", screen) << screen << kStart << 0;
        QTest::addRow("screen %d, end past the start", screen) << screen << kEnd << -90;
        QTest::addRow("screen %d, end onto the start's column", screen) << screen << kEnd << 0;
    }
}

void TestHandleDrag::endHandlesStopOnePixelFromTheOtherEnd()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    QFETCH(int, dy);
    Pane pane(screen);
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    const int other = handle == kStart ? kEnd : kStart;
    const QPoint otherEnd = pane.handle(other);
    const QLineF original = pane.line();
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, pane.handle(handle));

    // Onto the other end's column, or as far beyond it as the plot goes.
    const int x = dy == 0 ? otherEnd.x() : (handle == kStart ? plot.right() - 1 : plot.left() + 1);
    const QPoint to(x, pane.handle(handle).y() + dy);
    QTest::mouseMove(&pane.view, to);
    const int held = handle == kStart ? otherEnd.x() - 1 : otherEnd.x() + 1;
    QCOMPARE(pane.view.lastDragPixel(), QPoint(held, to.y()));
    QCOMPARE(pane.handle(handle), QPoint(held, to.y()));
    QCOMPARE(pane.handle(other), otherEnd);
    // Never vertical, never turned round.
    QVERIFY(pane.line().x1() < pane.line().x2());
    if (handle == kStart) {
        QCOMPARE(pane.line().x2(), original.x2());
        QCOMPARE(pane.line().y2(), original.y2());
    } else {
        QCOMPARE(pane.line().x1(), original.x1());
        QCOMPARE(pane.line().y1(), original.y1());
    }
    checkPictureIsFullPaint(pane);

    // Further on it stays held; back on its own side it follows again.
    QTest::mouseMove(&pane.view, to + QPoint(handle == kStart ? 5 : -5, 10));
    QCOMPARE(pane.handle(handle).x(), held);
    const QPoint back(handle == kStart ? otherEnd.x() - 50 : otherEnd.x() + 50, to.y());
    QTest::mouseMove(&pane.view, back);
    QCOMPARE(pane.handle(handle), back);
    checkPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, back);
}

// The first step after grabbing the middle handle away from its centre
// shifts the line by the distance from the centre to the pointer; slope and
// length stay.
void TestHandleDrag::middleHandleShiftsTheLine()
{
    Pane pane(38);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const QPoint centre = pane.handle(kMiddle);
    const QLineF original = pane.line();
    const QPoint pressed = centre + QPoint(6, -5);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, pressed);
    QCOMPARE(pane.view.dragHandle(), kMiddle);
    QCOMPARE(pane.view.lastDragPixel(), centre);
    QTest::mouseMove(&pane.view, pressed);
    const GraphAxes &axes = pane.axes();
    const double dx = axes.m_xRange / layout.plot.width() * 6;
    const double dy = -(axes.m_yRange / layout.plot.height() * -5);
    QCOMPARE(pane.line().x1(), original.x1() + dx);
    QCOMPARE(pane.line().y1(), original.y1() + dy);
    QCOMPARE(pane.line().x2(), original.x2() + dx);
    QCOMPARE(pane.line().y2(), original.y2() + dy);
    const double slope = (original.y2() - original.y1()) / (original.x2() - original.x1());
    const QLineF &moved = pane.line();
    QVERIFY(
        qFuzzyCompare((moved.y2() - moved.y1()) / (moved.x2() - moved.x1()) + 1.0, slope + 1.0));
    QVERIFY(qFuzzyCompare(moved.x2() - moved.x1(), original.x2() - original.x1()));
    checkPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, pressed);
}

void TestHandleDrag::lineAboveEveryPointRefused_data()
{
    QTest::addColumn<int>("screen");
    for (int screen : { 18, 19, 27, 28, 29, 30, 38, 39, 41, 42 })
        QTest::addRow("screen %d", screen) << screen;
}

// The student drags both ends of the line with the mouse to just above
// every point, on the slope of the best line; Forward's check refuses it for
// its position and says to move it down.
void TestHandleDrag::lineAboveEveryPointRefused()
{
    QFETCH(int, screen);
    Pane pane(screen);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const DataSet &data = pane.data();
    // Both ends two pixels higher than the highest point's clearance above
    // the best line. Where that line would leave the plot, no student could
    // drag it there: the screen is entered again, with new points.
    QPoint start;
    QPoint end;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (attempt > 0) {
            pane.doc.enterScreen(screen);
            QVERIFY(ready(pane));
        }
        const QLineF best = leastSquaresLine(data.m_points.points, data.m_leftOutPoint);
        const double slope = (best.y2() - best.y1()) / (best.x2() - best.x1());
        double above = -1e300;
        for (int i = 0; i < data.m_points.points.size(); ++i) {
            if (i != data.m_leftOutPoint) {
                const QPointF &p = data.m_points.points[i];
                above = std::max(above, p.y() - (best.y1() + slope * (p.x() - best.x1())));
            }
        }
        const QPoint up(0, -2);
        start = valueToPixel(pane.axes(), layout, best.x1(), best.y1() + above) + up;
        end = valueToPixel(pane.axes(), layout, best.x2(), best.y2() + above) + up;
        if (pane.plot().contains(start) && pane.plot().contains(end))
            break;
    }
    QVERIFY(pane.plot().contains(start) && pane.plot().contains(end));
    for (const auto &[handle, target] : { std::pair { kStart, start }, std::pair { kEnd, end } }) {
        const QPoint from = pane.handle(handle);
        QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(pane.view.dragging());
        QTest::mouseMove(&pane.view, (from + target) / 2);
        QTest::mouseMove(&pane.view, target);
        QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, target);
        QCOMPARE(pane.handle(handle), target);
    }
    // Every point the student fits lies below the dragged line.
    const QLineF &line = pane.line();
    const double drawnSlope = (line.y2() - line.y1()) / (line.x2() - line.x1());
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        if (i == data.m_leftOutPoint)
            continue;
        const QPointF &p = data.m_points.points[i];
        QVERIFY(p.y() < line.y1() + drawnSlope * (p.x() - line.x1()));
    }

    RecordingStudent student;
    // Lesson 3 asks the error type first: the right one.
    student.m_errorTypes.append(data.m_systematicError == 0.0);
    QCOMPARE(
        gradeScreen(pane.doc, student, factsOfScreen(screen).check), ResultCode::WrongPosition);
    QCOMPARE(student.messages().size(), 1);
    QVERIFY2(student.last().contains(QStringLiteral(
                 "Your line lies above most of the points: move it down with the middle handle.")),
        qPrintable(student.last()));
    QCOMPARE(pane.doc.currentScreen(), screen);
}

QTEST_MAIN(TestHandleDrag)
#include "tst_handledrag.moc"
