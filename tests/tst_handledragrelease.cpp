// SPDX-License-Identifier: MIT
// Where a drag stops and ends: the freeze outside the plot area, an end
// dragged out and grabbed again, the release, and the screen left mid-drag.
#include "handledragfixture.h"

#include <QTest>

class TestHandleDragRelease : public QObject
{
    Q_OBJECT

private slots:
    void lineFreezesOutsideThePlot_data();
    void lineFreezesOutsideThePlot();
    void endDraggedOutByTheMiddleCanBeGrabbedAgain();
    void releaseEndsTheDragAtAnyTime();
    void lostReleaseEndsTheDrag();
    void mouseStaysWithTheViewWhileHeld();
    void screenEnteredDuringADrag();
};

void TestHandleDragRelease::lineFreezesOutsideThePlot_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QString>("where");
    for (const auto &[handle, name] :
        { std::pair(kStart, "start"), std::pair(kEnd, "end"), std::pair(kMiddle, "middle") }) {
        for (const char *where :
            { "right edge", "bottom edge", "left of plot", "above plot", "outside the view" })
            QTest::addRow("%s handle, %s", name, where) << handle << QString::fromLatin1(where);
    }
}

void TestHandleDragRelease::lineFreezesOutsideThePlot()
{
    QFETCH(int, handle);
    QFETCH(QString, where);
    Pane pane(27);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    const QPoint centre = pane.handle(handle);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre);
    const QPoint inside = centre + QPoint(handle == kStart ? -10 : 10, -40);
    QTest::mouseMove(&pane.view, inside);
    const QLineF accepted = pane.line();
    const QImage picture = pane.view.picture().copy();

    const int middleY = plot.top() + plot.height() / 2;
    QPoint outside;
    if (where == QLatin1String("right edge"))
        outside = QPoint(plot.left() + plot.width(), middleY); // the right edge is outside
    else if (where == QLatin1String("bottom edge"))
        outside = QPoint(inside.x(), plot.top() + plot.height());
    else if (where == QLatin1String("left of plot"))
        outside = QPoint(plot.left() - 1, middleY);
    else if (where == QLatin1String("above plot"))
        outside = QPoint(inside.x(), plot.top() - 1);
    else
        outside = QPoint(pane.view.width() + 30, pane.view.height() + 30);
    QTest::mouseMove(&pane.view, outside);
    QVERIFY(pane.view.dragging());
    QVERIFY(sameLine(pane.line(), accepted));
    QCOMPARE(pane.view.picture(), picture);
    QCOMPARE(pane.view.lastDragPixel(), inside);

    // Back inside, the drag goes on from the last accepted step.
    const QPoint back = inside + QPoint(handle == kStart ? -20 : 20, 15);
    QTest::mouseMove(&pane.view, back);
    if (handle == kMiddle) {
        const GraphAxes &axes = pane.axes();
        QCOMPARE(pane.line().x1(), accepted.x1() + axes.m_xRange / layout.plot.width() * 20);
    } else {
        QCOMPARE(pane.handle(handle), back);
    }
    checkPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, back);
}

// The middle handle may push an end out of the plot area; that end's handle
// is still grabbed where it lies, and follows only inside the plot area.
void TestHandleDragRelease::endDraggedOutByTheMiddleCanBeGrabbedAgain()
{
    Pane pane(18);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const QRect plot = pane.plot();
    const QPoint centre = pane.handle(kMiddle);
    const QPoint start = pane.handle(kStart);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre);
    // Left by more than the start's distance from the left edge.
    const int shift = start.x() - plot.left() + 15;
    const QPoint to = centre - QPoint(shift, 0);
    QVERIFY(plot.contains(to));
    QTest::mouseMove(&pane.view, to);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, to);
    const QPoint outStart = pane.handle(kStart);
    QVERIFY(!isInPlot(layout, outStart.x(), outStart.y()));
    QVERIFY(pane.line().x1() < pane.axes().m_xMin);
    QVERIFY(pane.view.rect().contains(outStart));
    checkPictureIsFullPaint(pane);

    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, outStart);
    QCOMPARE(pane.view.dragHandle(), kStart);
    const QLineF before = pane.line();
    QTest::mouseMove(&pane.view, outStart + QPoint(0, -20));
    QVERIFY(sameLine(pane.line(), before));
    const QPoint inside(plot.left() + 5, outStart.y() - 20);
    QTest::mouseMove(&pane.view, inside);
    QCOMPARE(pane.handle(kStart), inside);
    checkPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, inside);
}

void TestHandleDragRelease::releaseEndsTheDragAtAnyTime()
{
    Pane pane(38);
    QVERIFY(ready(pane));
    // A release without a drag is harmless.
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!pane.view.dragging());
    QCOMPARE(pane.view.dragHandle(), -1);

    // Outside the plot area, mid-drag: the line stays where the last step put it.
    const QPoint end = pane.handle(kEnd);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QTest::mouseMove(&pane.view, end + QPoint(-20, -100));
    const QLineF placed = pane.line();
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!pane.view.dragging());
    QCOMPARE(pane.view.dragHandle(), -1);
    QVERIFY(sameLine(pane.line(), placed));
    // Moves after the release do nothing.
    QTest::mouseMove(&pane.view, end + QPoint(-40, -150));
    QVERIFY(sameLine(pane.line(), placed));
    checkPictureIsFullPaint(pane);
}

// A release that never came (another window took it) does not leave the
// old handle held: the next press beside the handles drags nothing.
void TestHandleDragRelease::lostReleaseEndsTheDrag()
{
    Pane pane(18);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const QPoint end = pane.handle(kEnd);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QVERIFY(pane.view.dragging());
    const QLineF before = pane.line();
    const QImage picture = pane.view.picture().copy();

    const QPoint elsewhere = end + QPoint(-100, -100);
    QVERIFY(isInPlot(layout, elsewhere.x(), elsewhere.y()));
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, elsewhere);
    QVERIFY(!pane.view.dragging());
    QCOMPARE(pane.view.dragHandle(), -1);
    QTest::mouseMove(&pane.view, elsewhere + QPoint(20, 20));
    QVERIFY(sameLine(pane.line(), before));
    QCOMPARE(pane.view.picture(), picture);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, elsewhere + QPoint(20, 20));
}

// While the button is held the view has the mouse: moves and the release
// over another widget of the window come to the view, not to that widget.
// (Sent to the window, as the window system delivers them.)
void TestHandleDragRelease::mouseStaysWithTheViewWhileHeld()
{
    PlotwiseDoc doc;
    doc.enterScreen(27);
    QWidget frame;
    auto *layout = new QHBoxLayout(&frame);
    auto *view = new GraphView(&doc, &frame);
    layout->addWidget(view, 1);
    auto *button = new QPushButton(QStringLiteral("Forward"), &frame);
    layout->addWidget(button);
    frame.resize(800, 500);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    view->repaint();
    QWindow *window = frame.windowHandle();
    QVERIFY(window);
    QSignalSpy clicked(button, &QPushButton::clicked);

    const QPoint end = handlePixel(doc.graph(), view->graphLayout(), doc.dataSet(), kEnd);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, view->mapTo(&frame, end));
    QVERIFY(view->dragging());
    const QPoint inside = end + QPoint(-20, -30);
    QTest::mouseMove(window, view->mapTo(&frame, inside));
    QCOMPARE(handlePixel(doc.graph(), view->graphLayout(), doc.dataSet(), kEnd), inside);
    const QLineF placed = doc.dataSet().m_studentLine;
    const QPoint overButton = button->mapTo(&frame, button->rect().center());
    QTest::mouseMove(window, overButton);
    QVERIFY(view->dragging());
    QVERIFY(sameLine(doc.dataSet().m_studentLine, placed));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, overButton);
    QVERIFY(!view->dragging());
    QCOMPARE(view->dragHandle(), -1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(sameLine(doc.dataSet().m_studentLine, placed));
}

// Keypad plus while the button is held enters another screen and paints it
// afresh. On a screen with a line to fit the drag goes on with that line,
// drawn correctly; on one without, the drag ends.
void TestHandleDragRelease::screenEnteredDuringADrag()
{
    Pane pane(18);
    QVERIFY(ready(pane));
    const QPoint end = pane.handle(kEnd);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QTest::mouseMove(&pane.view, end + QPoint(-10, -20));

    pane.doc.enterScreen(38);
    pane.view.repaint();
    const QPoint to = pane.handle(kEnd) + QPoint(-30, -50);
    QTest::mouseMove(&pane.view, to);
    QVERIFY(pane.view.dragging());
    QCOMPARE(pane.handle(kEnd), to);
    checkPictureIsFullPaint(pane);

    pane.doc.enterScreen(17);
    pane.view.repaint();
    QVERIFY(!pane.data().m_fitLine);
    const QLineF line = pane.line();
    const QImage picture = pane.view.picture().copy();
    QTest::mouseMove(&pane.view, to + QPoint(5, 5));
    QVERIFY(!pane.view.dragging());
    QCOMPARE(pane.view.dragHandle(), -1);
    QVERIFY(sameLine(pane.line(), line));
    QCOMPARE(pane.view.picture(), picture);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, to + QPoint(5, 5));
}

QTEST_MAIN(TestHandleDragRelease)
#include "tst_handledragrelease.moc"
