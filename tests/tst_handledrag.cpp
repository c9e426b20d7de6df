// SPDX-License-Identifier: MIT
// Dragging the student's line by its handles on a real graph view showing
// the line-fitting screens of a real document, driven by QTest mouse input:
// which handle a press grabs, how each handle moves the line, the clamps that
// keep the line from turning vertical, the freeze outside the plot area, the
// release, and the picture after every step, which must equal a full paint
// of the same state pixel for pixel and be what the pane shows; and a line
// dragged above every point, which Forward's check refuses.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/gradingsteps.h"
#include "grading/sumofdifferentials.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "leastsquares.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/exactpainter.h"
#include "recordingstudent.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// Handle offsets and their names in the data tables.
constexpr int kStart = kStartHandle;
constexpr int kEnd = kEndHandle;
constexpr int kMiddle = kMiddleHandle;

// What the pane shows right now, from the window system's copy of it.
QImage OnScreen(QWidget &view)
{
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A shown graph view of 700 × 500 pixels on a real document at one screen.
struct Pane
{
    explicit Pane(int screen)
    {
        doc.EnterScreen(screen);
        view.resize(700, 500);
        view.show();
    }

    CGraphAxes &Axes() { return doc.Graph(); }
    CDataSet &Data() { return doc.DataSet(); }
    QLineF &Line() { return doc.DataSet().m_studentLine; }
    // The view's layout, which its picture was drawn with.
    const GraphLayout &Layout() const { return view.Layout(); }
    QPoint Handle(int handle) { return HandlePixel(doc.Graph(), Layout(), doc.DataSet(), handle); }
    QRect Plot() { return Layout().plot; }

    CPlotwiseDoc doc;
    CGraphView view { &doc };
};

bool Ready(Pane &pane)
{
    if (!QTest::qWaitForWindowExposed(&pane.view))
        return false;
    pane.view.repaint();
    return pane.view.Picture().size() == pane.view.size();
}

// The kept picture after a drag step must be exactly what a full paint of the
// same state draws, and the pane must show it.
void CheckPictureIsFullPaint(Pane &pane)
{
    const QImage kept = pane.view.Picture().copy();
    QCOMPARE(OnScreen(pane.view), kept);
    pane.view.repaint();
    const QImage full = pane.view.Picture();
    QCOMPARE(kept.size(), full.size());
    if (kept != full) {
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (kept.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from a full paint, the first at (%2, %3)")
                             .arg(differing)
                             .arg(first.x())
                             .arg(first.y())));
    }
}

bool SameLine(const QLineF &a, const QLineF &b)
{
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}

} // namespace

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
    void lineFreezesOutsideThePlot_data();
    void lineFreezesOutsideThePlot();
    void endDraggedOutByTheMiddleCanBeGrabbedAgain();
    void releaseEndsTheDragAtAnyTime();
    void lostReleaseEndsTheDrag();
    void mouseStaysWithTheViewWhileHeld();
    void screenEnteredDuringADrag();
    void shorterSumTextLeavesNothingBehind();
    void dragAfterAPageWasLaidOut();
    void redrawEqualsAFullPaint_data();
    void redrawEqualsAFullPaint();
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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    QVERIFY(plot.width() > 100 && plot.height() > 100);
    int mismatches = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QPointF value = PixelToValue(pane.Axes(), layout, x, y);
            if (ValueToPixel(pane.Axes(), layout, value) != QPoint(x, y))
                ++mismatches;
        }
    QCOMPARE(mismatches, 0);
    const QPointF corner
        = PixelToValue(pane.Axes(), layout, plot.left(), plot.top() + plot.height());
    QCOMPARE(corner.x(), pane.Axes().m_xMin);
    QCOMPARE(corner.y(), pane.Axes().m_yMin);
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
    QVERIFY(Ready(pane));
    const QPoint centre = pane.Handle(handle);
    const QLineF before = pane.Line();
    const QImage picture = pane.view.Picture().copy();

    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre + offset);
    QCOMPARE(pane.view.Dragging(), grabbed);
    QCOMPARE(pane.view.DragHandle(), grabbed ? handle : -1);
    if (grabbed) {
        // The drag starts from the handle's own centre, not the pressed pixel.
        QCOMPARE(pane.view.LastDragPixel(), centre);
    }
    // A press alone moves nothing.
    QVERIFY(SameLine(pane.Line(), before));
    QCOMPARE(pane.view.Picture(), picture);

    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, centre + offset);
    QVERIFY(!pane.view.Dragging());
    QCOMPARE(pane.view.DragHandle(), -1);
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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    const QPoint start(plot.left() + 100, plot.top() + 200);
    pane.Line() = QLineF(PixelToValue(pane.Axes(), layout, start.x(), start.y()),
        PixelToValue(pane.Axes(), layout, start.x() + length, start.y()));
    pane.view.repaint();
    QCOMPARE(pane.Handle(kStart), start);
    QCOMPARE(pane.Handle(kEnd), start + QPoint(length, 0));
    QCOMPARE(pane.Handle(kMiddle), start + QPoint(length / 2, 0));

    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, start + pressFromStart);
    QCOMPARE(pane.view.DragHandle(), handle);
    QCOMPARE(pane.view.Dragging(), handle >= 0);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, start + pressFromStart);
}

// The hit test does not care whether the line is shown, only whether the
// screen asks for a fitted line.
void TestHandleDrag::nothingToGrabWithoutALineToFit()
{
    Pane pane(18);
    QVERIFY(Ready(pane));
    const QPoint start = pane.Handle(kStart);
    pane.Data().m_bFitLine = false;
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(!pane.view.Dragging());
    QTest::mouseMove(&pane.view, start + QPoint(30, -30));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, -30));
    QCOMPARE(pane.Handle(kStart), start);

    pane.Data().m_bFitLine = true;
    pane.Data().m_bShowStudentLine = false;
    pane.view.repaint();
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(pane.view.Dragging());
    QCOMPARE(pane.view.DragHandle(), kStart);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, start);

    // Only the left button grabs.
    QTest::mousePress(&pane.view, Qt::RightButton, Qt::NoModifier, start);
    QVERIFY(!pane.view.Dragging());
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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    QVERIFY(pane.Data().m_bFitLine);
    const QPoint centre = pane.Handle(handle);
    const QLineF original = pane.Line();
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(pane.view.Dragging());

    QPoint last = centre;
    for (const QPoint &step : steps) {
        const QPoint to = centre + step;
        QVERIFY(pane.Plot().contains(to));
        const QLineF before = pane.Line();
        QTest::mouseMove(&pane.view, to);
        QCOMPARE(pane.view.CurrentDragPixel(), to);
        QCOMPARE(pane.view.LastDragPixel(), to);
        const QPointF value = PixelToValue(pane.Axes(), layout, to.x(), to.y());
        switch (handle) {
        case kStart:
            QCOMPARE(pane.Line().x1(), value.x());
            QCOMPARE(pane.Line().y1(), value.y());
            QCOMPARE(pane.Line().x2(), original.x2());
            QCOMPARE(pane.Line().y2(), original.y2());
            QCOMPARE(pane.Handle(kStart), to);
            break;
        case kEnd:
            QCOMPARE(pane.Line().x2(), value.x());
            QCOMPARE(pane.Line().y2(), value.y());
            QCOMPARE(pane.Line().x1(), original.x1());
            QCOMPARE(pane.Line().y1(), original.y1());
            QCOMPARE(pane.Handle(kEnd), to);
            break;
        default: {
            const double dx = pane.Axes().m_xRange / layout.plot.width() * (to.x() - last.x());
            const double dy = -(pane.Axes().m_yRange / layout.plot.height() * (to.y() - last.y()));
            QCOMPARE(pane.Line().x1(), before.x1() + dx);
            QCOMPARE(pane.Line().y1(), before.y1() + dy);
            QCOMPARE(pane.Line().x2(), before.x2() + dx);
            QCOMPARE(pane.Line().y2(), before.y2() + dy);
            break;
        }
        }
        CheckPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
        last = to;
    }
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, last);
    QVERIFY(!pane.view.Dragging());
    // The release neither grades nor repaints: the last step's picture stands.
    const QImage afterRelease = pane.view.Picture().copy();
    pane.view.repaint();
    QCOMPARE(pane.view.Picture(), afterRelease);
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
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    const int other = handle == kStart ? kEnd : kStart;
    const QPoint otherEnd = pane.Handle(other);
    const QLineF original = pane.Line();
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, pane.Handle(handle));

    // Onto the other end's column, or as far beyond it as the plot goes.
    const int x = dy == 0 ? otherEnd.x() : (handle == kStart ? plot.right() - 1 : plot.left() + 1);
    const QPoint to(x, pane.Handle(handle).y() + dy);
    QTest::mouseMove(&pane.view, to);
    const int held = handle == kStart ? otherEnd.x() - 1 : otherEnd.x() + 1;
    QCOMPARE(pane.view.LastDragPixel(), QPoint(held, to.y()));
    QCOMPARE(pane.Handle(handle), QPoint(held, to.y()));
    QCOMPARE(pane.Handle(other), otherEnd);
    // Never vertical, never turned round.
    QVERIFY(pane.Line().x1() < pane.Line().x2());
    if (handle == kStart) {
        QCOMPARE(pane.Line().x2(), original.x2());
        QCOMPARE(pane.Line().y2(), original.y2());
    } else {
        QCOMPARE(pane.Line().x1(), original.x1());
        QCOMPARE(pane.Line().y1(), original.y1());
    }
    CheckPictureIsFullPaint(pane);

    // Further on it stays held; back on its own side it follows again.
    QTest::mouseMove(&pane.view, to + QPoint(handle == kStart ? 5 : -5, 10));
    QCOMPARE(pane.Handle(handle).x(), held);
    const QPoint back(handle == kStart ? otherEnd.x() - 50 : otherEnd.x() + 50, to.y());
    QTest::mouseMove(&pane.view, back);
    QCOMPARE(pane.Handle(handle), back);
    CheckPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, back);
}

// The first step after grabbing the middle handle away from its centre
// shifts the line by the distance from the centre to the pointer; slope and
// length stay.
void TestHandleDrag::middleHandleShiftsTheLine()
{
    Pane pane(38);
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const QPoint centre = pane.Handle(kMiddle);
    const QLineF original = pane.Line();
    const QPoint pressed = centre + QPoint(6, -5);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, pressed);
    QCOMPARE(pane.view.DragHandle(), kMiddle);
    QCOMPARE(pane.view.LastDragPixel(), centre);
    QTest::mouseMove(&pane.view, pressed);
    const CGraphAxes &axes = pane.Axes();
    const double dx = axes.m_xRange / layout.plot.width() * 6;
    const double dy = -(axes.m_yRange / layout.plot.height() * -5);
    QCOMPARE(pane.Line().x1(), original.x1() + dx);
    QCOMPARE(pane.Line().y1(), original.y1() + dy);
    QCOMPARE(pane.Line().x2(), original.x2() + dx);
    QCOMPARE(pane.Line().y2(), original.y2() + dy);
    const double slope = (original.y2() - original.y1()) / (original.x2() - original.x1());
    const QLineF &moved = pane.Line();
    QVERIFY(
        qFuzzyCompare((moved.y2() - moved.y1()) / (moved.x2() - moved.x1()) + 1.0, slope + 1.0));
    QVERIFY(qFuzzyCompare(moved.x2() - moved.x1(), original.x2() - original.x1()));
    CheckPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, pressed);
}

void TestHandleDrag::lineFreezesOutsideThePlot_data()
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

void TestHandleDrag::lineFreezesOutsideThePlot()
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
void TestHandleDrag::endDraggedOutByTheMiddleCanBeGrabbedAgain()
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

void TestHandleDrag::releaseEndsTheDragAtAnyTime()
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
void TestHandleDrag::lostReleaseEndsTheDrag()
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
void TestHandleDrag::mouseStaysWithTheViewWhileHeld()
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
void TestHandleDrag::screenEnteredDuringADrag()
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

// The sum text changes length as the line moves; a shorter text must leave
// nothing of a longer one, and wiping the old text must not cut the new
// line where it crosses the text. Here the points lie on a line through the
// text, so that the line fitted to them gives the short text "      0".
void TestHandleDrag::shorterSumTextLeavesNothingBehind()
{
    Pane pane(38);
    CDataSet &data = pane.Data();
    const CGraphAxes &axes = pane.Axes();
    const double x0 = axes.m_xMin;
    const double w = axes.m_xRange;
    const double y = axes.m_yMin + 0.92 * axes.m_yRange;
    data.m_points.points = QList<QPointF>(9);
    for (int i = 0; i < 9; ++i)
        data.m_points.points[i] = QPointF(x0 + (0.1 + 0.1 * i) * w, y);
    QVERIFY(Ready(pane));
    QVERIFY(data.m_bShowSumOfDifferentials);
    const QLineF tilted(
        x0 + 0.02 * w, y + 0.03 * axes.m_yRange, x0 + 0.9 * w, y - 0.01 * axes.m_yRange);
    const QLineF onThePoints(x0 + 0.02 * w, y, x0 + 0.9 * w, y);
    QStringList texts;
    for (const QLineF &line : { tilted, onThePoints, tilted, onThePoints }) {
        pane.view.ShowDraggedLine(line);
        texts.append(pane.view.SumDrawn());
        CheckPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(texts.at(1), QStringLiteral("Mean squared residual =       0"));
    QVERIFY2(texts.at(0).size() > texts.at(1).size(), qPrintable(texts.at(0)));

    // A full paint starts from a blank picture: the longer text of an earlier
    // picture leaves no wiped box over the new lines either.
    data.m_studentLine = tilted;
    pane.view.repaint();
    data.m_studentLine = onThePoints;
    pane.view.repaint();
    const QImage first = pane.view.Picture().copy();
    pane.view.repaint();
    QCOMPARE(first, pane.view.Picture());
}

// A print lays the graph out for the page alone: the view keeps the pane's
// layout, and a drag afterwards maps and draws with it.
void TestHandleDrag::dragAfterAPageWasLaidOut()
{
    Pane pane(38);
    QVERIFY(Ready(pane));
    const QPoint end = pane.Handle(kEnd);
    const QRect screenPlot = pane.Plot();
    {
        QImage page(4800, 6600, QImage::Format_RGB32);
        page.setDotsPerMeterX(23622); // 600 dpi
        page.setDotsPerMeterY(23622);
        page.fill(Qt::white);
        platform::CExactPainter paper(&page, true);
        QVERIFY(pane.view.OnDraw(paper).plot != screenPlot);
    }
    QCOMPARE(pane.Plot(), screenPlot);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QCOMPARE(pane.view.DragHandle(), kEnd);
    QCOMPARE(pane.Plot(), screenPlot);
    QTest::mouseMove(&pane.view, end + QPoint(-30, -60));
    QCOMPARE(pane.Handle(kEnd), end + QPoint(-30, -60));
    CheckPictureIsFullPaint(pane);

    // The same when the page is laid out in the middle of a drag.
    {
        QImage page(4800, 6600, QImage::Format_RGB32);
        page.setDotsPerMeterX(23622);
        page.setDotsPerMeterY(23622);
        platform::CExactPainter paper(&page, true);
        pane.view.OnDraw(paper);
    }
    QTest::mouseMove(&pane.view, end + QPoint(-50, -80));
    QCOMPARE(pane.Handle(kEnd), end + QPoint(-50, -80));
    CheckPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, end + QPoint(-50, -80));
}

void TestHandleDrag::redrawEqualsAFullPaint_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("correctLine");
    QTest::addColumn<bool>("savedLine");
    QTest::addColumn<bool>("differentials");
    QTest::addColumn<bool>("sum");
    QTest::newRow("screen 18, line only") << 18 << false << false << false << false;
    QTest::newRow("screen 18, every layer") << 18 << true << true << true << true;
    QTest::newRow("screen 38, as set up") << 38 << false << false << true << true;
    QTest::newRow("screen 38, correct line over the differentials")
        << 38 << true << false << true << true;
    QTest::newRow("screen 42, saved line") << 42 << false << true << true << true;
    QTest::newRow("screen 27, differentials without sum") << 27 << true << false << true << false;
}

// RedrawDraggedLine alone, over many lines: through the points, across the
// correct and saved lines, across the sum text, partly outside the plot.
void TestHandleDrag::redrawEqualsAFullPaint()
{
    QFETCH(int, screen);
    QFETCH(bool, correctLine);
    QFETCH(bool, savedLine);
    QFETCH(bool, differentials);
    QFETCH(bool, sum);
    Pane pane(screen);
    CDataSet &data = pane.Data();
    data.m_bShowCorrectLine = correctLine;
    data.m_bShowSavedLine = savedLine;
    if (savedLine && screen != 42)
        data.m_savedLine = QLineF(data.m_correctLine.x1(), data.m_correctLine.y1() + 5,
            data.m_correctLine.x2(), data.m_correctLine.y2() - 5);
    data.m_bShowDifferentials = differentials;
    data.m_bShowSumOfDifferentials = sum;
    QVERIFY(Ready(pane));
    const CGraphAxes &axes = pane.Axes();
    const double x0 = axes.m_xMin;
    const double y0 = axes.m_yMin;
    const double w = axes.m_xRange;
    const double h = axes.m_yRange;
    const QLineF lines[] = {
        data.m_correctLine,
        QLineF(x0 + 0.02 * w, y0 + 0.97 * h, x0 + 0.9 * w, y0 + 0.1 * h),
        QLineF(x0 + 0.05 * w, y0 + 0.93 * h, x0 + 0.5 * w, y0 + 0.95 * h),
        QLineF(x0 - 0.2 * w, y0 + 0.5 * h, x0 + 1.3 * w, y0 + 0.6 * h),
        QLineF(x0 + 0.4 * w, y0 - 0.3 * h, x0 + 0.41 * w, y0 + 1.4 * h),
        QLineF(x0 + 0.1 * w, y0 + 0.5 * h, x0 + 0.9 * w, y0 + 0.5 * h),
    };
    for (const QLineF &line : lines) {
        pane.view.ShowDraggedLine(line);
        QVERIFY(SameLine(data.m_studentLine, line));
        CheckPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
    }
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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const CDataSet &data = pane.Data();
    // Both ends two pixels higher than the highest point's clearance above
    // the best line. Where that line would leave the plot, no student could
    // drag it there: the screen is entered again, with new points.
    QPoint start;
    QPoint end;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (attempt > 0) {
            pane.doc.EnterScreen(screen);
            QVERIFY(Ready(pane));
        }
        const QLineF best = LeastSquaresLine(data.m_points.points, data.m_nLeftOutPoint);
        const double slope = (best.y2() - best.y1()) / (best.x2() - best.x1());
        double above = -1e300;
        for (int i = 0; i < data.m_points.points.size(); ++i) {
            if (i != data.m_nLeftOutPoint) {
                const QPointF &p = data.m_points.points[i];
                above = std::max(above, p.y() - (best.y1() + slope * (p.x() - best.x1())));
            }
        }
        const QPoint up(0, -2);
        start = ValueToPixel(pane.Axes(), layout, best.x1(), best.y1() + above) + up;
        end = ValueToPixel(pane.Axes(), layout, best.x2(), best.y2() + above) + up;
        if (pane.Plot().contains(start) && pane.Plot().contains(end))
            break;
    }
    QVERIFY(pane.Plot().contains(start) && pane.Plot().contains(end));
    for (const auto &[handle, target] : { std::pair { kStart, start }, std::pair { kEnd, end } }) {
        const QPoint from = pane.Handle(handle);
        QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(pane.view.Dragging());
        QTest::mouseMove(&pane.view, (from + target) / 2);
        QTest::mouseMove(&pane.view, target);
        QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, target);
        QCOMPARE(pane.Handle(handle), target);
    }
    // Every point the student fits lies below the dragged line.
    const QLineF &line = pane.Line();
    const double drawnSlope = (line.y2() - line.y1()) / (line.x2() - line.x1());
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        if (i == data.m_nLeftOutPoint)
            continue;
        const QPointF &p = data.m_points.points[i];
        QVERIFY(p.y() < line.y1() + drawnSlope * (p.x() - line.x1()));
    }

    RecordingStudent student;
    // Lesson 3 asks the error type first: the right one.
    student.m_errorTypes.append(data.m_systematicError == 0.0);
    QCOMPARE(GradeScreen(pane.doc, student, Screen(screen).check), ResultCode::WrongPosition);
    QCOMPARE(student.Messages().size(), 1);
    QVERIFY2(student.Last().contains(QStringLiteral(
                 "Your line lies above most of the points: move it down with the middle handle.")),
        qPrintable(student.Last()));
    QCOMPARE(pane.doc.CurrentScreen(), screen);
}

QTEST_MAIN(TestHandleDrag)
#include "tst_handledrag.moc"
