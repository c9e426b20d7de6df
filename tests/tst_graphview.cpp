// SPDX-License-Identifier: MIT
// The graph view as a widget under the offscreen platform: the picture of
// each kind of screen, the lesson check mark set by the banners, the kept
// off-screen picture, and overlays shown without a repaint of the graph.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "resource.h"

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

// A graph of the kind a line-fitting screen shows.
void SetUpGraph(CPlotwiseDoc &doc)
{
    CGraphAxes &axes = doc.m_graph;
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
    CDataSet &data = doc.m_dataSet;
    data.Reset();
    data.m_points.points = QList<QPointF>(5);
    for (int i = 0; i < 5; ++i)
        data.m_points.points[i] = QPointF(80.0 * (i + 1), 6500.0 * (i + 1));
    data.m_studentLine = QLineF(20, 5000, 480, 5000);
    data.m_bShowStudentLine = 1;
    data.m_bShowDifferentials = 1;
    data.m_bFitLine = 1;
}

} // namespace

class TestGraphView : public QObject
{
    Q_OBJECT

private slots:
    void newViewRegistersItself();
    void bannersSetTheLessonCheckMark_data();
    void bannersSetTheLessonCheckMark();
    void lessonEndsShowABlackPane();
    void graphScreenShowsTheGraph();
    void nothingToDrawLeavesThePaneBlack();
    void pageOfAViewWithoutAreaStaysBlank();
    void overlayIsShownWithoutRepaintingTheGraph();
};

void TestGraphView::newViewRegistersItself()
{
    CPlotwiseDoc doc;
    QVERIFY(!doc.m_graph.m_makeEntries);
    {
        CGraphView view(&doc);
        // The view makes the axis boxes of its document's scaling exercises.
        QVERIFY(doc.m_graph.m_makeEntries);
        QCOMPARE(view.GetDocument(), &doc);
        QCOMPARE(view.m_nLessonCommand, kNoLessonCommand);
        QVERIFY(view.testAttribute(Qt::WA_OpaquePaintEvent));
    }
}

void TestGraphView::bannersSetTheLessonCheckMark_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("command");
    QTest::newRow("welcome") << 0 << kNoLessonCommand;
    QTest::newRow("lesson 1") << 1 << ID_LESSON_SCALING;
    QTest::newRow("lesson 2") << 15 << ID_LESSON_BEST_FIT;
    QTest::newRow("lesson 3") << 23 << ID_LESSON_ERRORS;
    QTest::newRow("lesson 4") << 35 << ID_LESSON_LEAST_SQUARES;
    QTest::newRow("lesson 5") << 45 << ID_LESSON_LINE_QUALITY;
    QTest::newRow("end") << kLastScreen << kNoLessonCommand;
}

void TestGraphView::bannersSetTheLessonCheckMark()
{
    QFETCH(int, screen);
    QFETCH(int, command);
    CPlotwiseDoc doc;
    doc.m_nScreen = screen;
    CGraphView view(&doc);
    view.resize(640, 480);
    view.m_nLessonCommand = 4242;
    const QImage image = Grab(view);
    QCOMPARE(view.m_nLessonCommand, command);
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
        doc.m_nScreen = screen;
        view.m_nLessonCommand = ID_LESSON_BEST_FIT;
        QVERIFY(AllBlack(Grab(view)));
        QCOMPARE(view.m_nLessonCommand, ID_LESSON_BEST_FIT);
    }
}

void TestGraphView::graphScreenShowsTheGraph()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    doc.m_nScreen = 17;
    CGraphView view(&doc);
    view.resize(700, 500);
    view.m_nLessonCommand = ID_LESSON_BEST_FIT;
    const QImage image = Grab(view);
    QCOMPARE(view.m_nLessonCommand, ID_LESSON_BEST_FIT);
    // The same picture as the paint routine draws on any surface.
    QImage expected(700, 500, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        DrawSurface surface(&expected);
        DrawGraphScreen(surface, doc.m_graph, doc.m_dataSet, QSize(700, 500));
    }
    QCOMPARE(image, expected);
    // The layout of the pane stays in the record.
    const CGraphAxes &axes = doc.m_graph;
    QVERIFY(axes.m_plotWidth > 500 && axes.m_plotHeight > 350);
    QCOMPARE(image.pixel(axes.m_plotLeft, axes.m_plotTop + 3), qRgb(255, 255, 255));
    const QPoint point = ValueToPixel(axes, 160, 13000);
    QCOMPARE(image.pixel(point), kGreen);
}

void TestGraphView::nothingToDrawLeavesThePaneBlack()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    CGraphView view(&doc);
    view.resize(300, 200);
    for (int screen : { 46, -1, 1000 }) {
        doc.m_nScreen = screen;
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
    doc.m_nScreen = 5;
    CGraphView view(&doc);
    QImage page(920, 1150, QImage::Format_RGB32);
    page.setDotsPerMeterY(23000);
    for (const QSize client : { QSize(0, 480), QSize(640, 0) }) {
        view.resize(client);
        page.fill(Qt::white);
        {
            DrawSurface surface(&page, true);
            view.OnDraw(surface);
        }
        QCOMPARE(Bounds(page, qRgb(255, 255, 255)), page.rect());
    }
    // With an area it prints the graph, scaled to the page.
    view.resize(460, 500);
    {
        DrawSurface surface(&page, true);
        view.OnDraw(surface);
    }
    QCOMPARE(doc.m_graph.m_printScale, 2.0);
    QVERIFY(Bounds(page, kBlack).isValid());
}

void TestGraphView::overlayIsShownWithoutRepaintingTheGraph()
{
    CPlotwiseDoc doc;
    SetUpGraph(doc);
    doc.m_nScreen = 37;
    CGraphView view(&doc);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    const QImage painted = view.Picture();
    QCOMPARE(OnScreen(view), painted);

    // A drag step: erase the line and differentials, move the line, draw
    // them again. The record changes meanwhile in a way a full paint would
    // show (a red frame); the overlay must not show it.
    doc.m_graph.m_frameColor = QColor(255, 0, 0);
    {
        DrawSurface overlay = view.BeginOverlay();
        DrawStudentLine(overlay, doc.m_graph, doc.m_dataSet);
        DrawDifferentials(overlay, doc.m_graph, doc.m_dataSet);
        doc.m_dataSet.m_studentLine = QLineF(20, 5000, 480, 35000);
        DrawDifferentials(overlay, doc.m_graph, doc.m_dataSet);
        DrawStudentLine(overlay, doc.m_graph, doc.m_dataSet);
    }
    view.EndOverlay();
    const QImage shown = OnScreen(view);
    QCOMPARE(shown, view.Picture());
    QVERIFY(shown != painted);
    const CGraphAxes &axes = doc.m_graph;
    QCOMPARE(shown.pixel(axes.m_plotLeft, axes.m_plotTop + 3), qRgb(255, 255, 255));
    const QPoint moved = ValueToPixel(axes, 250, 20000); // the new line's middle handle
    QCOMPARE(shown.pixel(moved.x() - 4, moved.y() - 4), qRgb(255, 255, 255));
    const QPoint old = ValueToPixel(axes, 250, 5000);
    QCOMPARE(shown.pixel(old.x() - 4, old.y() - 4), kBlack);

    // Only the part named is brought to the pane: the old line's middle
    // handle is erased in the picture but still shows outside that part.
    {
        DrawSurface overlay = view.BeginOverlay();
        DrawStudentLine(overlay, doc.m_graph, doc.m_dataSet);
        doc.m_dataSet.m_studentLine = QLineF(20, 5000, 480, 5000);
        DrawStudentLine(overlay, doc.m_graph, doc.m_dataSet);
    }
    view.EndOverlay(QRect(old - QPoint(10, 10), QSize(21, 21)));
    const QImage part = OnScreen(view);
    QCOMPARE(part.pixel(old.x() - 4, old.y() - 4), qRgb(255, 255, 255));
    QCOMPARE(part.pixel(moved.x() - 4, moved.y() - 4), qRgb(255, 255, 255));
    QCOMPARE(view.Picture().pixel(moved.x() - 4, moved.y() - 4), kBlack);

    // The next paint draws the whole graph from the record again.
    view.repaint();
    QCOMPARE(OnScreen(view).pixel(axes.m_plotLeft, axes.m_plotTop + 3), qRgb(255, 0, 0));
}

QTEST_MAIN(TestGraphView)
#include "tst_graphview.moc"
