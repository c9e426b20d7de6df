// SPDX-License-Identifier: MIT
// The graph view as a widget under the offscreen platform: the picture of
// each kind of screen, the lesson check mark set by the banners, the kept
// off-screen picture, and overlays shown without a repaint of the graph.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/datadrawing.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "modelsnapshot.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace platform;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGreen = 0xFF00FF00;

QRect bounds(const QImage &image, QRgb color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool allBlack(const QImage &image)
{
    return bounds(image, kBlack) == image.rect();
}

QImage grab(QWidget &view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the pane shows right now, from the window system's copy of it.
QImage screenImage(QWidget &view)
{
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture a full paint of the document's graph draws on a fresh image of
// the view's picture's size and resolution, and the layout it drew with.
std::pair<QImage, GraphLayout> freshPaint(const GraphView &view, const PlotwiseDoc &doc)
{
    const QImage &kept = view.picture();
    QImage image(kept.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(kept.dotsPerMeterX());
    image.setDotsPerMeterY(kept.dotsPerMeterY());
    image.fill(Qt::black);
    GraphLayout layout;
    {
        ExactPainter surface(&image);
        layout = drawGraphScreen(surface, doc.graph(), doc.dataSet(), image.size());
    }
    return { image, layout };
}

// Where the view's boxes of an axis stand now; empty while it has none.
QList<QPoint> boxPlaces(const GraphView &view, Axis axis)
{
    QList<QPoint> places;
    for (const auto &box : view.axisBoxes(axis))
        places.append(box ? box->pos() : QPoint());
    return places;
}

// A graph of the kind a line-fitting screen shows.
void setUpGraph(PlotwiseDoc &doc)
{
    GraphAxes &axes = doc.graph();
    axes.resetForScreen();
    axes.setTitle(QStringLiteral("Hubble's law"));
    axes.setXLabel(QStringLiteral("Distance (Mpc)"));
    axes.setYLabel(QStringLiteral("Velocity (km/s)"));
    axes.m_xMin = 0;
    axes.m_xRange = 500;
    axes.m_yMin = 0;
    axes.m_yRange = 40000;
    axes.setXFormat(QStringLiteral("%3.0f"));
    axes.setYFormat(QStringLiteral("%5.0f"));
    DataSet &data = doc.dataSet();
    data.reset();
    data.m_points.points = QList<QPointF>(5);
    for (int i = 0; i < 5; ++i)
        data.m_points.points[i] = QPointF(80.0 * (i + 1), 6500.0 * (i + 1));
    data.m_studentLine = QLineF(20, 5000, 480, 5000);
    data.m_showStudentLine = true;
    data.m_showDifferentials = true;
    data.m_fitLine = true;
}

} // namespace

class TestGraphView : public QObject
{
    Q_OBJECT

private slots:
    void newViewRegistersItself();
    void bannersShowTheirWords_data();
    void bannersShowTheirWords();
    void lessonEndsShowABlackPane();
    void graphScreenShowsTheGraph();
    void nothingToDrawLeavesThePaneBlack();
    void pageOfAViewWithoutAreaStaysBlank();
    void overlayIsShownWithoutRepaintingTheGraph();
    void shownScreenIsLaidOutBeforeItsPaint();
    void resizeLaysOutAtOnce();
    void documentChangedUntoldIsLaidOutBeforeItIsDrawn();
};

void TestGraphView::newViewRegistersItself()
{
    PlotwiseDoc doc;
    {
        GraphView view(&doc);
        QCOMPARE(view.document(), &doc);
        QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
        // The view makes the axis boxes of its document's scaling exercises
        // as its own children, when it lays such a screen out.
        QVERIFY(!view.axisEditBoxes());
        doc.enterScreen(4);
        QVERIFY(!view.axisEditBoxes());
        view.layOutScreen();
        QVERIFY(view.axisEditBoxes());
        QCOMPARE(view.axisBox(Axis::Vertical, 0)->parentWidget(), &view);
    }
}

void TestGraphView::bannersShowTheirWords_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("welcome") << 0;
    QTest::newRow("lesson 1") << 1;
    QTest::newRow("lesson 2") << 15;
    QTest::newRow("lesson 3") << 23;
    QTest::newRow("lesson 4") << 35;
    QTest::newRow("lesson 5") << 45;
    QTest::newRow("end") << kLastScreen;
}

void TestGraphView::bannersShowTheirWords()
{
    QFETCH(int, screen);
    PlotwiseDoc doc;
    doc.setCurrentScreen(screen);
    GraphView view(&doc);
    view.resize(640, 480);
    const QImage image = grab(view);
    QCOMPARE(image, view.picture());
    const QRect ink = bounds(image, kGreen);
    QVERIFY(ink.isValid());
    QVERIFY(std::abs(ink.center().x() - 320) <= 3);
    QVERIFY(std::abs(ink.center().y() - 240) <= 6);
    QCOMPARE(bounds(image, kBlack) | ink, image.rect());
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            other += (image.pixel(x, y) != kBlack && image.pixel(x, y) != kGreen) ? 1 : 0;
    QCOMPARE(other, 0);
}

void TestGraphView::lessonEndsShowABlackPane()
{
    PlotwiseDoc doc;
    setUpGraph(doc);
    GraphView view(&doc);
    view.resize(500, 400);
    for (int screen : { 11, 20, 31, 44 }) {
        doc.setCurrentScreen(screen);
        QVERIFY(allBlack(grab(view)));
    }
}

void TestGraphView::graphScreenShowsTheGraph()
{
    PlotwiseDoc doc;
    setUpGraph(doc);
    doc.setCurrentScreen(17);
    GraphView view(&doc);
    view.resize(700, 500);
    const QImage image = grab(view);
    // The same picture as the paint routine draws on any surface.
    QImage expected(700, 500, QImage::Format_RGB32);
    expected.fill(Qt::black);
    GraphLayout layout;
    {
        ExactPainter surface(&expected);
        layout = drawGraphScreen(surface, doc.graph(), doc.dataSet(), QSize(700, 500));
    }
    QCOMPARE(image, expected);
    // The view keeps the layout it drew with: the one the surface gives.
    QCOMPARE(view.graphLayout().plot, layout.plot);
    QCOMPARE(view.graphLayout().xTickBox, layout.xTickBox);
    QCOMPARE(view.graphLayout().yTickBox, layout.yTickBox);
    QCOMPARE(view.graphLayout().printScale, 1.0);
    const GraphAxes &axes = doc.graph();
    QVERIFY(layout.plot.width() > 500 && layout.plot.height() > 350);
    QCOMPARE(image.pixel(layout.plot.left(), layout.plot.top() + 3), qRgb(255, 255, 255));
    const QPoint point = valueToPixel(axes, layout, 160, 13000);
    QCOMPARE(image.pixel(point), kGreen);
}

void TestGraphView::nothingToDrawLeavesThePaneBlack()
{
    PlotwiseDoc doc;
    setUpGraph(doc);
    GraphView view(&doc);
    view.resize(300, 200);
    for (int screen : { 46, -1, 1000 }) {
        doc.setCurrentScreen(screen);
        QVERIFY(allBlack(grab(view)));
    }
    GraphView withoutDocument(nullptr);
    withoutDocument.resize(300, 200);
    QVERIFY(allBlack(grab(withoutDocument)));
}

void TestGraphView::pageOfAViewWithoutAreaStaysBlank()
{
    PlotwiseDoc doc;
    setUpGraph(doc);
    doc.setCurrentScreen(5);
    GraphView view(&doc);
    QImage page(920, 1150, QImage::Format_RGB32);
    page.setDotsPerMeterY(23000);
    for (const QSize client : { QSize(0, 480), QSize(640, 0) }) {
        view.resize(client);
        page.fill(Qt::white);
        {
            ExactPainter surface(&page, true);
            view.drawScreen(surface);
        }
        QCOMPARE(bounds(page, qRgb(255, 255, 255)), page.rect());
    }
    // With an area it prints the graph, scaled to the page, laid out for
    // the page alone: the view's own layout stays the pane's.
    view.resize(460, 500);
    view.layOutScreen();
    const GraphLayout pane = view.graphLayout();
    GraphLayout layout;
    {
        ExactPainter surface(&page, true);
        layout = view.drawScreen(surface);
    }
    QCOMPARE(layout.printScale, 2.0);
    QVERIFY(layout.plot != pane.plot);
    QCOMPARE(view.graphLayout().plot, pane.plot);
    QCOMPARE(view.graphLayout().printScale, 1.0);
    QVERIFY(bounds(page, kBlack).isValid());
}

void TestGraphView::overlayIsShownWithoutRepaintingTheGraph()
{
    PlotwiseDoc doc;
    setUpGraph(doc);
    doc.setCurrentScreen(37);
    GraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QImage painted = view.picture();
    QCOMPARE(screenImage(view), painted);
    const GraphLayout &layout = view.graphLayout();

    // A drag step: erase the line and differentials, move the line, draw
    // them again. The record changes meanwhile in a way a full paint would
    // show (a red frame); the overlay must not show it.
    doc.graph().m_frameColor = QColor(255, 0, 0);
    {
        ExactPainter overlay = view.beginOverlay();
        drawStudentLine(overlay, doc.graph(), layout, doc.dataSet());
        drawDifferentials(overlay, doc.graph(), layout, doc.dataSet());
        doc.dataSet().m_studentLine = QLineF(20, 5000, 480, 35000);
        drawDifferentials(overlay, doc.graph(), layout, doc.dataSet());
        drawStudentLine(overlay, doc.graph(), layout, doc.dataSet());
    }
    view.endOverlay();
    const QImage shown = screenImage(view);
    QCOMPARE(shown, view.picture());
    QVERIFY(shown != painted);
    const GraphAxes &axes = doc.graph();
    QCOMPARE(shown.pixel(layout.plot.left(), layout.plot.top() + 3), qRgb(255, 255, 255));
    const QPoint moved = valueToPixel(axes, layout, 250, 20000); // the new line's middle handle
    QCOMPARE(shown.pixel(moved.x() - 4, moved.y() - 4), qRgb(255, 255, 255));
    const QPoint old = valueToPixel(axes, layout, 250, 5000);
    QCOMPARE(shown.pixel(old.x() - 4, old.y() - 4), kBlack);

    // Only the part named is brought to the pane: the old line's middle
    // handle is erased in the picture but still shows outside that part.
    {
        ExactPainter overlay = view.beginOverlay();
        drawStudentLine(overlay, doc.graph(), layout, doc.dataSet());
        doc.dataSet().m_studentLine = QLineF(20, 5000, 480, 5000);
        drawStudentLine(overlay, doc.graph(), layout, doc.dataSet());
    }
    view.endOverlay(QRect(old - QPoint(10, 10), QSize(21, 21)));
    const QImage part = screenImage(view);
    QCOMPARE(part.pixel(old.x() - 4, old.y() - 4), qRgb(255, 255, 255));
    QCOMPARE(part.pixel(moved.x() - 4, moved.y() - 4), qRgb(255, 255, 255));
    QCOMPARE(view.picture().pixel(moved.x() - 4, moved.y() - 4), kBlack);

    // The next paint draws the whole graph from the record again.
    view.repaint();
    QCOMPARE(screenImage(view).pixel(layout.plot.left(), layout.plot.top() + 3), qRgb(255, 0, 0));
}

// A screen shown is laid out at once, before anything paints it: its axis
// boxes stand at their ticks when the first picture of it is shown.
void TestGraphView::shownScreenIsLaidOutBeforeItsPaint()
{
    PlotwiseDoc doc;
    doc.enterScreen(17);
    GraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QRect lineScreenPlot = view.graphLayout().plot;

    doc.enterScreen(4); // a scaling exercise: the record holds its boxes' texts
    QVERIFY(boxPlaces(view, Axis::Vertical).isEmpty());
    view.onScreenShown(4);
    // No event has run: no paint, and the boxes are made and in place
    // already.
    QCOMPARE(boxPlaces(view, Axis::Vertical), view.graphLayout().yBoxTopLeft);
    QCOMPARE(boxPlaces(view, Axis::Horizontal), view.graphLayout().xBoxTopLeft);
    QCOMPARE(view.graphLayout().yBoxTopLeft.size(), doc.graph().m_yEdits);
    QVERIFY(view.graphLayout().plot != lineScreenPlot);
    // The paint then draws with that layout, the same as a fresh one.
    view.repaint();
    const auto [fresh, layout] = freshPaint(view, doc);
    QCOMPARE(view.graphLayout().plot, layout.plot);
    QCOMPARE(view.graphLayout().yBoxTopLeft, layout.yBoxTopLeft);
    QCOMPARE(view.picture(), fresh);
}

void TestGraphView::resizeLaysOutAtOnce()
{
    PlotwiseDoc doc;
    doc.enterScreen(38);
    GraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QRect before = view.graphLayout().plot;
    view.resize(800, 520);
    // The layout follows the new size before the pane is painted again.
    QCOMPARE(view.graphLayout().plot.width() - before.width(), 160);
    QCOMPARE(view.graphLayout().plot.height() - before.height(), 40);
    QCOMPARE(view.graphLayout().plot.topLeft(), before.topLeft());
    view.repaint();
    QCOMPARE(view.picture().size(), QSize(800, 520));
    const auto [fresh, layout] = freshPaint(view, doc);
    QCOMPARE(view.graphLayout().plot, layout.plot);
    QCOMPARE(view.picture(), fresh);
}

// A document moved to another screen without the view being told is laid
// out before it is drawn, so the picture is never drawn with a stale layout;
// the boxes, which no paint moves, follow once the paint is over.
void TestGraphView::documentChangedUntoldIsLaidOutBeforeItIsDrawn()
{
    PlotwiseDoc doc;
    doc.enterScreen(38);
    GraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    doc.enterScreen(6);
    const QString model = modelSnapshot(doc);
    view.repaint();
    const auto [fresh, layout] = freshPaint(view, doc);
    QCOMPARE(view.graphLayout().plot, layout.plot);
    QCOMPARE(view.picture(), fresh);
    // The paint made no box and changed nothing in the model.
    QVERIFY(boxPlaces(view, Axis::Horizontal).isEmpty());
    QCOMPARE(modelSnapshot(doc), model);
    QCoreApplication::processEvents();
    QCOMPARE(boxPlaces(view, Axis::Horizontal), view.graphLayout().xBoxTopLeft);
    QCOMPARE(boxPlaces(view, Axis::Vertical), view.graphLayout().yBoxTopLeft);
    QCOMPARE(view.graphLayout().xBoxTopLeft.size(), doc.graph().m_xEdits);

    // Back to a screen without boxes, untold: the boxes go once the paint
    // is over, hidden at once and deleted later.
    const QPointer<QLineEdit> box = view.axisBox(Axis::Horizontal, 0);
    doc.enterScreen(38);
    view.repaint();
    QVERIFY(box && box->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!view.axisEditBoxes());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

QTEST_MAIN(TestGraphView)
#include "tst_graphview.moc"
