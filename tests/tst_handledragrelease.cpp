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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    const QPoint centre = pane.Handle(handle);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre);
    const QPoint inside = centre + QPoint(handle == kStart ? -10 : 10, -40);
    QTest::mouseMove(&pane.view, inside);
    const QLineF accepted = pane.Line();
    const QImage picture = pane.view.Picture().copy();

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
    QVERIFY(pane.view.Dragging());
    QVERIFY(SameLine(pane.Line(), accepted));
    QCOMPARE(pane.view.Picture(), picture);
    QCOMPARE(pane.view.LastDragPixel(), inside);

    // Back inside, the drag goes on from the last accepted step.
    const QPoint back = inside + QPoint(handle == kStart ? -20 : 20, 15);
    QTest::mouseMove(&pane.view, back);
    if (handle == kMiddle) {
        const CGraphAxes &axes = pane.Axes();
        QCOMPARE(pane.Line().x1(), accepted.x1() + axes.m_xRange / layout.plot.width() * 20);
    } else {
        QCOMPARE(pane.Handle(handle), back);
    }
    CheckPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, back);
}

// The middle handle may push an end out of the plot area; that end's handle
// is still grabbed where it lies, and follows only inside the plot area.
void TestHandleDragRelease::endDraggedOutByTheMiddleCanBeGrabbedAgain()
{
    Pane pane(18);
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    const QPoint centre = pane.Handle(kMiddle);
    const QPoint start = pane.Handle(kStart);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre);
    // Left by more than the start's distance from the left edge.
    const int shift = start.x() - plot.left() + 15;
    const QPoint to = centre - QPoint(shift, 0);
    QVERIFY(plot.contains(to));
    QTest::mouseMove(&pane.view, to);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, to);
    const QPoint outStart = pane.Handle(kStart);
    QVERIFY(!IsInPlot(layout, outStart.x(), outStart.y()));
    QVERIFY(pane.Line().x1() < pane.Axes().m_xMin);
    QVERIFY(pane.view.rect().contains(outStart));
    CheckPictureIsFullPaint(pane);

    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, outStart);
    QCOMPARE(pane.view.DragHandle(), kStart);
    const QLineF before = pane.Line();
    QTest::mouseMove(&pane.view, outStart + QPoint(0, -20));
    QVERIFY(SameLine(pane.Line(), before));
    const QPoint inside(plot.left() + 5, outStart.y() - 20);
    QTest::mouseMove(&pane.view, inside);
    QCOMPARE(pane.Handle(kStart), inside);
    CheckPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, inside);
}

void TestHandleDragRelease::releaseEndsTheDragAtAnyTime()
{
    Pane pane(38);
    QVERIFY(Ready(pane));
    // A release without a drag is harmless.
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!pane.view.Dragging());
    QCOMPARE(pane.view.DragHandle(), -1);

    // Outside the plot area, mid-drag: the line stays where the last step put it.
    const QPoint end = pane.Handle(kEnd);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QTest::mouseMove(&pane.view, end + QPoint(-20, -100));
    const QLineF placed = pane.Line();
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!pane.view.Dragging());
    QCOMPARE(pane.view.DragHandle(), -1);
    QVERIFY(SameLine(pane.Line(), placed));
    // Moves after the release do nothing.
    QTest::mouseMove(&pane.view, end + QPoint(-40, -150));
    QVERIFY(SameLine(pane.Line(), placed));
    CheckPictureIsFullPaint(pane);
}

// A release that never came (another window took it) does not leave the
// old handle held: the next press beside the handles drags nothing.
void TestHandleDragRelease::lostReleaseEndsTheDrag()
{
    Pane pane(18);
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const QPoint end = pane.Handle(kEnd);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QVERIFY(pane.view.Dragging());
    const QLineF before = pane.Line();
    const QImage picture = pane.view.Picture().copy();

    const QPoint elsewhere = end + QPoint(-100, -100);
    QVERIFY(IsInPlot(layout, elsewhere.x(), elsewhere.y()));
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, elsewhere);
    QVERIFY(!pane.view.Dragging());
    QCOMPARE(pane.view.DragHandle(), -1);
    QTest::mouseMove(&pane.view, elsewhere + QPoint(20, 20));
    QVERIFY(SameLine(pane.Line(), before));
    QCOMPARE(pane.view.Picture(), picture);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, elsewhere + QPoint(20, 20));
}

// While the button is held the view has the mouse: moves and the release
// over another widget of the window come to the view, not to that widget.
// (Sent to the window, as the window system delivers them.)
void TestHandleDragRelease::mouseStaysWithTheViewWhileHeld()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(27);
    QWidget frame;
    auto *layout = new QHBoxLayout(&frame);
    auto *view = new CGraphView(&doc, &frame);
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

    const QPoint end = HandlePixel(doc.Graph(), view->Layout(), doc.DataSet(), kEnd);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, view->mapTo(&frame, end));
    QVERIFY(view->Dragging());
    const QPoint inside = end + QPoint(-20, -30);
    QTest::mouseMove(window, view->mapTo(&frame, inside));
    QCOMPARE(HandlePixel(doc.Graph(), view->Layout(), doc.DataSet(), kEnd), inside);
    const QLineF placed = doc.DataSet().m_studentLine;
    const QPoint overButton = button->mapTo(&frame, button->rect().center());
    QTest::mouseMove(window, overButton);
    QVERIFY(view->Dragging());
    QVERIFY(SameLine(doc.DataSet().m_studentLine, placed));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, overButton);
    QVERIFY(!view->Dragging());
    QCOMPARE(view->DragHandle(), -1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(SameLine(doc.DataSet().m_studentLine, placed));
}

// Keypad plus while the button is held enters another screen and paints it
// afresh. On a screen with a line to fit the drag goes on with that line,
// drawn correctly; on one without, the drag ends.
void TestHandleDragRelease::screenEnteredDuringADrag()
{
    Pane pane(18);
    QVERIFY(Ready(pane));
    const QPoint end = pane.Handle(kEnd);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QTest::mouseMove(&pane.view, end + QPoint(-10, -20));

    pane.doc.EnterScreen(38);
    pane.view.repaint();
    const QPoint to = pane.Handle(kEnd) + QPoint(-30, -50);
    QTest::mouseMove(&pane.view, to);
    QVERIFY(pane.view.Dragging());
    QCOMPARE(pane.Handle(kEnd), to);
    CheckPictureIsFullPaint(pane);

    pane.doc.EnterScreen(17);
    pane.view.repaint();
    QVERIFY(!pane.Data().m_bFitLine);
    const QLineF line = pane.Line();
    const QImage picture = pane.view.Picture().copy();
    QTest::mouseMove(&pane.view, to + QPoint(5, 5));
    QVERIFY(!pane.view.Dragging());
    QCOMPARE(pane.view.DragHandle(), -1);
    QVERIFY(SameLine(pane.Line(), line));
    QCOMPARE(pane.view.Picture(), picture);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, to + QPoint(5, 5));
}

QTEST_MAIN(TestHandleDragRelease)
#include "tst_handledragrelease.moc"
