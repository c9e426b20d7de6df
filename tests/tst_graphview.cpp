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

QRect Bounds(const QImage &image, QRgb color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool AllBlack(const QImage &image)
{
    return Bounds(image, kBlack) == image.rect();
}

QImage Grab(QWidget &view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the pane shows right now, from the window system's copy of it.
QImage OnScreen(QWidget &view)
{
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture a full paint of the document's graph draws on a fresh image of
// the view's picture's size and resolution, and the layout it drew with.
std::pair<QImage, GraphLayout> FreshPaint(const CGraphView &view, const CPlotwiseDoc &doc)
{
    const QImage &kept = view.Picture();
    QImage image(kept.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(kept.dotsPerMeterX());
    image.setDotsPerMeterY(kept.dotsPerMeterY());
    image.fill(Qt::black);
    GraphLayout layout;
    {
        CExactPainter surface(&image);
        layout = DrawGraphScreen(surface, doc.Graph(), doc.DataSet(), image.size());
    }
    return { image, layout };
}

// Where the view's boxes of an axis stand now; empty while it has none.
QList<QPoint> BoxPlaces(const CGraphView &view, Axis axis)
{
    QList<QPoint> places;
    for (const auto &box : view.AxisBoxes(axis))
        places.append(box ? box->pos() : QPoint());
    return places;
}

// A graph of the kind a line-fitting screen shows.
void SetUpGraph(CPlotwiseDoc &doc)
{
    CGraphAxes &axes = doc.Graph();
    axes.ResetForScreen();
    axes.SetTitle(QStringLiteral("Hubble's law"));
    axes.SetXLabel(QStringLiteral("Distance (Mpc)"));
    axes.SetYLabel(QStringLiteral("Velocity (km/s)"));
    axes.m_xMin = 0;
    axes.m_xRange = 500;
    axes.m_yMin = 0;
    axes.m_yRange = 40000;
    axes.SetXFormat(QStringLiteral("%3.0f"));
    axes.SetYFormat(QStringLiteral("%5.0f"));
    CDataSet &data = doc.DataSet();
    data.Reset();
    data.m_points.points = QList<QPointF>(5);
    for (int i = 0; i < 5; ++i)
        data.m_points.points[i] = QPointF(80.0 * (i + 1), 6500.0 * (i + 1));
    data.m_studentLine = QLineF(20, 5000, 480, 5000);
    data.m_bShowStudentLine = true;
    data.m_bShowDifferentials = true;
    data.m_bFitLine = true;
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
    CPlotwiseDoc doc;
    {
        CGraphView view(&doc);
        QCOMPARE(view.GetDocument(), &doc);
        QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
        // The view makes the axis boxes of its document's scaling exercises
        // as its own children, when it lays such a screen out.
        QVERIFY(!view.AxisEditBoxes());
        doc.EnterScreen(4);
        QVERIFY(!view.AxisEditBoxes());
        view.LayOutScreen();
        QVERIFY(view.AxisEditBoxes());
        QCOMPARE(view.AxisBox(Axis::Vertical, 0)->parentWidget(), &view);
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
    CPlotwiseDoc doc;
    doc.SetCurrentScreen(screen);
    CGraphView view(&doc);
    view.resize(640, 480);
    const QImage image = Grab(view);
    QCOMPARE(image, view.Picture());
    const QRect ink = Bounds(image, kGreen);
    QVERIFY(ink.isValid());
    QVERIFY(std::abs(ink.center().x() - 320) <= 3);
    QVERIFY(std::abs(ink.center().y() - 240) <= 6);
    QCOMPARE(Bounds(image, kBlack) | ink, image.rect());
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            other += (image.pixel(x, y) != kBlack && image.pixel(x, y) != kGreen) ? 1 : 0;
    QCOMPARE(other, 0);
}

void TestGraphView::lessonEndsShowABlackPane()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    CGraphView view(&doc);
    view.resize(500, 400);
    for (int screen : { 11, 20, 31, 44 }) {
        doc.SetCurrentScreen(screen);
        QVERIFY(AllBlack(Grab(view)));
    }
}

void TestGraphView::graphScreenShowsTheGraph()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    doc.SetCurrentScreen(17);
    CGraphView view(&doc);
    view.resize(700, 500);
    const QImage image = Grab(view);
    // The same picture as the paint routine draws on any surface.
    QImage expected(700, 500, QImage::Format_RGB32);
    expected.fill(Qt::black);
    GraphLayout layout;
    {
        CExactPainter surface(&expected);
        layout = DrawGraphScreen(surface, doc.Graph(), doc.DataSet(), QSize(700, 500));
    }
    QCOMPARE(image, expected);
    // The view keeps the layout it drew with: the one the surface gives.
    QCOMPARE(view.Layout().plot, layout.plot);
    QCOMPARE(view.Layout().xTickBox, layout.xTickBox);
    QCOMPARE(view.Layout().yTickBox, layout.yTickBox);
    QCOMPARE(view.Layout().printScale, 1.0);
    const CGraphAxes &axes = doc.Graph();
    QVERIFY(layout.plot.width() > 500 && layout.plot.height() > 350);
    QCOMPARE(image.pixel(layout.plot.left(), layout.plot.top() + 3), qRgb(255, 255, 255));
    const QPoint point = ValueToPixel(axes, layout, 160, 13000);
    QCOMPARE(image.pixel(point), kGreen);
}

void TestGraphView::nothingToDrawLeavesThePaneBlack()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    CGraphView view(&doc);
    view.resize(300, 200);
    for (int screen : { 46, -1, 1000 }) {
        doc.SetCurrentScreen(screen);
        QVERIFY(AllBlack(Grab(view)));
    }
    CGraphView withoutDocument(nullptr);
    withoutDocument.resize(300, 200);
    QVERIFY(AllBlack(Grab(withoutDocument)));
}

void TestGraphView::pageOfAViewWithoutAreaStaysBlank()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    doc.SetCurrentScreen(5);
    CGraphView view(&doc);
    QImage page(920, 1150, QImage::Format_RGB32);
    page.setDotsPerMeterY(23000);
    for (const QSize client : { QSize(0, 480), QSize(640, 0) }) {
        view.resize(client);
        page.fill(Qt::white);
        {
            CExactPainter surface(&page, true);
            view.OnDraw(surface);
        }
        QCOMPARE(Bounds(page, qRgb(255, 255, 255)), page.rect());
    }
    // With an area it prints the graph, scaled to the page, laid out for
    // the page alone: the view's own layout stays the pane's.
    view.resize(460, 500);
    view.LayOutScreen();
    const GraphLayout pane = view.Layout();
    GraphLayout layout;
    {
        CExactPainter surface(&page, true);
        layout = view.OnDraw(surface);
    }
    QCOMPARE(layout.printScale, 2.0);
    QVERIFY(layout.plot != pane.plot);
    QCOMPARE(view.Layout().plot, pane.plot);
    QCOMPARE(view.Layout().printScale, 1.0);
    QVERIFY(Bounds(page, kBlack).isValid());
}

void TestGraphView::overlayIsShownWithoutRepaintingTheGraph()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    doc.SetCurrentScreen(37);
    CGraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QImage painted = view.Picture();
    QCOMPARE(OnScreen(view), painted);
    const GraphLayout &layout = view.Layout();

    // A drag step: erase the line and differentials, move the line, draw
    // them again. The record changes meanwhile in a way a full paint would
    // show (a red frame); the overlay must not show it.
    doc.Graph().m_frameColor = QColor(255, 0, 0);
    {
        CExactPainter overlay = view.BeginOverlay();
        DrawStudentLine(overlay, doc.Graph(), layout, doc.DataSet());
        DrawDifferentials(overlay, doc.Graph(), layout, doc.DataSet());
        doc.DataSet().m_studentLine = QLineF(20, 5000, 480, 35000);
        DrawDifferentials(overlay, doc.Graph(), layout, doc.DataSet());
        DrawStudentLine(overlay, doc.Graph(), layout, doc.DataSet());
    }
    view.EndOverlay();
    const QImage shown = OnScreen(view);
    QCOMPARE(shown, view.Picture());
    QVERIFY(shown != painted);
    const CGraphAxes &axes = doc.Graph();
    QCOMPARE(shown.pixel(layout.plot.left(), layout.plot.top() + 3), qRgb(255, 255, 255));
    const QPoint moved = ValueToPixel(axes, layout, 250, 20000); // the new line's middle handle
    QCOMPARE(shown.pixel(moved.x() - 4, moved.y() - 4), qRgb(255, 255, 255));
    const QPoint old = ValueToPixel(axes, layout, 250, 5000);
    QCOMPARE(shown.pixel(old.x() - 4, old.y() - 4), kBlack);

    // Only the part named is brought to the pane: the old line's middle
    // handle is erased in the picture but still shows outside that part.
    {
        CExactPainter overlay = view.BeginOverlay();
        DrawStudentLine(overlay, doc.Graph(), layout, doc.DataSet());
        doc.DataSet().m_studentLine = QLineF(20, 5000, 480, 5000);
        DrawStudentLine(overlay, doc.Graph(), layout, doc.DataSet());
    }
    view.EndOverlay(QRect(old - QPoint(10, 10), QSize(21, 21)));
    const QImage part = OnScreen(view);
    QCOMPARE(part.pixel(old.x() - 4, old.y() - 4), qRgb(255, 255, 255));
    QCOMPARE(part.pixel(moved.x() - 4, moved.y() - 4), qRgb(255, 255, 255));
    QCOMPARE(view.Picture().pixel(moved.x() - 4, moved.y() - 4), kBlack);

    // The next paint draws the whole graph from the record again.
    view.repaint();
    QCOMPARE(OnScreen(view).pixel(layout.plot.left(), layout.plot.top() + 3), qRgb(255, 0, 0));
}

// A screen shown is laid out at once, before anything paints it: its axis
// boxes stand at their ticks when the first picture of it is shown.
void TestGraphView::shownScreenIsLaidOutBeforeItsPaint()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(17);
    CGraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QRect lineScreenPlot = view.Layout().plot;

    doc.EnterScreen(4); // a scaling exercise: the record holds its boxes' texts
    QVERIFY(BoxPlaces(view, Axis::Vertical).isEmpty());
    view.OnScreenShown(4);
    // No event has run: no paint, and the boxes are made and in place
    // already.
    QCOMPARE(BoxPlaces(view, Axis::Vertical), view.Layout().yBoxTopLeft);
    QCOMPARE(BoxPlaces(view, Axis::Horizontal), view.Layout().xBoxTopLeft);
    QCOMPARE(view.Layout().yBoxTopLeft.size(), doc.Graph().m_nYEdits);
    QVERIFY(view.Layout().plot != lineScreenPlot);
    // The paint then draws with that layout, the same as a fresh one.
    view.repaint();
    const auto [fresh, layout] = FreshPaint(view, doc);
    QCOMPARE(view.Layout().plot, layout.plot);
    QCOMPARE(view.Layout().yBoxTopLeft, layout.yBoxTopLeft);
    QCOMPARE(view.Picture(), fresh);
}

void TestGraphView::resizeLaysOutAtOnce()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(38);
    CGraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QRect before = view.Layout().plot;
    view.resize(800, 520);
    // The layout follows the new size before the pane is painted again.
    QCOMPARE(view.Layout().plot.width() - before.width(), 160);
    QCOMPARE(view.Layout().plot.height() - before.height(), 40);
    QCOMPARE(view.Layout().plot.topLeft(), before.topLeft());
    view.repaint();
    QCOMPARE(view.Picture().size(), QSize(800, 520));
    const auto [fresh, layout] = FreshPaint(view, doc);
    QCOMPARE(view.Layout().plot, layout.plot);
    QCOMPARE(view.Picture(), fresh);
}

// A document moved to another screen without the view being told is laid
// out before it is drawn, so the picture is never drawn with a stale layout;
// the boxes, which no paint moves, follow once the paint is over.
void TestGraphView::documentChangedUntoldIsLaidOutBeforeItIsDrawn()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(38);
    CGraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    doc.EnterScreen(6);
    const QString model = ModelSnapshot(doc);
    view.repaint();
    const auto [fresh, layout] = FreshPaint(view, doc);
    QCOMPARE(view.Layout().plot, layout.plot);
    QCOMPARE(view.Picture(), fresh);
    // The paint made no box and changed nothing in the model.
    QVERIFY(BoxPlaces(view, Axis::Horizontal).isEmpty());
    QCOMPARE(ModelSnapshot(doc), model);
    QCoreApplication::processEvents();
    QCOMPARE(BoxPlaces(view, Axis::Horizontal), view.Layout().xBoxTopLeft);
    QCOMPARE(BoxPlaces(view, Axis::Vertical), view.Layout().yBoxTopLeft);
    QCOMPARE(view.Layout().xBoxTopLeft.size(), doc.Graph().m_nXEdits);

    // Back to a screen without boxes, untold: the boxes go once the paint
    // is over, hidden at once and deleted later.
    const QPointer<QLineEdit> box = view.AxisBox(Axis::Horizontal, 0);
    doc.EnterScreen(38);
    view.repaint();
    QVERIFY(box && box->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!view.AxisEditBoxes());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

QTEST_MAIN(TestGraphView)
#include "tst_graphview.moc"
