// SPDX-License-Identifier: MIT
// Every screen of the real document painted by a real graph view: banners,
// the lesson summaries at the lesson ends, graphs with their frame and points, edit boxes at their
// ticks on the scaling exercises, the sum of differentials on lesson 4, and each graph printed
// black on white.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/sumofdifferentials.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "graph/lessonsummary.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "modelsnapshot.h"
#include "platform/random.h"

#include <QLineEdit>
#include <QTest>

using namespace platform;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

bool IsBanner(int screen)
{
    return screen == 0 || screen == 1 || screen == 15 || screen == 23 || screen == 35
        || screen == 45 || screen == kLastScreen;
}

bool IsLessonEnd(int screen)
{
    return screen == 11 || screen == 20 || screen == 31 || screen == 44 || screen == 53;
}

QRgb Rgb(const QColor &c)
{
    return c.rgb();
}

int CountColour(const QImage &image, QRgb colour, const QRect &within)
{
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

class TestGraphScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyScreen_data();
    void everyScreen();
    void everyGraphPrintsBlackOnWhite_data();
    void everyGraphPrintsBlackOnWhite();
    void lessonEndSummarisesTheRecord_data();
    void lessonEndSummarisesTheRecord();
    void cleanupTestCase();

private:
    CPlotwiseDoc *m_doc = nullptr;
    CGraphView *m_view = nullptr;
};

void TestGraphScreens::initTestCase()
{
    SeedRand(20261215);
    m_doc = new CPlotwiseDoc;
    m_view = new CGraphView(m_doc);
    m_doc->EnterScreen(0);
    m_view->resize(700, 520);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestGraphScreens::cleanupTestCase()
{
    delete m_view;
    delete m_doc;
}

void TestGraphScreens::everyScreen_data()
{
    QTest::addColumn<int>("screen");
    for (int n = 0; n < kScreenCount; ++n)
        QTest::addRow("screen %d", n) << n;
}

void TestGraphScreens::everyScreen()
{
    QFETCH(int, screen);
    m_doc->EnterScreen(screen);
    QCOMPARE(m_doc->CurrentScreen(), screen);
    m_view->OnScreenShown(screen);
    const QImage grabbed = m_view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &picture = m_view->Picture();
    QCOMPARE(picture.size(), QSize(700, 520));
    if (IsBanner(screen)) {
        QCOMPARE(grabbed, picture);
        QVERIFY(CountColour(picture, 0xFF00FF00, picture.rect()) > 100);
        return;
    }
    if (IsLessonEnd(screen)) {
        // The lesson's summary: a green heading and white text on black.
        QCOMPARE(grabbed, picture);
        QVERIFY(CountColour(picture, 0xFF00FF00, picture.rect()) > 100);
        QVERIFY(CountColour(picture, kWhite, picture.rect()) > 500);
        QCOMPARE(CountColour(picture, kBlack, picture.rect())
                + CountColour(picture, 0xFF00FF00, picture.rect())
                + CountColour(picture, kWhite, picture.rect()),
            700 * 520);
        return;
    }

    const CGraphAxes &axes = m_doc->Graph();
    const CDataSet &data = m_doc->DataSet();
    // The layout the pane drew with.
    const GraphLayout &layout = m_view->Layout();
    const int l = layout.plot.left(), t = layout.plot.top();
    const int r = l + layout.plot.width(), b = t + layout.plot.height();
    QVERIFY(layout.plot.width() > 300 && layout.plot.height() > 250);
    // A paint reads the model and leaves it as it was.
    const QString model = ModelSnapshot(*m_doc);
    const QImage painted = picture.copy();
    m_view->repaint();
    QCOMPARE(ModelSnapshot(*m_doc), model);
    QCOMPARE(m_view->Picture(), painted);
    // The frame's corners and sides in the frame colour (ticks and lines
    // may cross the sides, so half of each side is enough).
    const QRgb frame = Rgb(axes.m_frameColor);
    QCOMPARE(picture.pixel(l, t), frame);
    QCOMPARE(picture.pixel(r, b), frame);
    QVERIFY(CountColour(picture, frame, QRect(l, t, layout.plot.width() + 1, 1))
        > layout.plot.width() / 2);
    QVERIFY(CountColour(picture, frame, QRect(l, t, 1, layout.plot.height() + 1))
        > layout.plot.height() / 2);
    // Every point inside the plot carries its marker, drawn over everything.
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const QPoint p = ValueToPixel(axes, layout, data.m_points.points[i]);
        if (IsInPlot(layout, p.x(), p.y()) && data.m_points.nMarkerSize > 1)
            QCOMPARE(picture.pixel(p), Rgb(data.m_points.markerColor));
    }
    if (axes.m_bEditMode) {
        // The boxes stand at their ticks, and no value text is drawn.
        QCOMPARE(int(m_view->AxisBoxes(Axis::Horizontal).size()), axes.m_xDivisions + 1);
        for (int i = 0; i <= axes.m_xDivisions; ++i) {
            const QLineEdit *box = m_view->AxisBoxes(Axis::Horizontal)[std::size_t(i)];
            const double v = i * (axes.m_xRange / axes.m_xDivisions) + axes.m_xMin;
            const QPoint tick = ValueToPixel(axes, layout, v, axes.m_yMin);
            QCOMPARE(box->pos(), QPoint(tick.x() - box->width() / 2, tick.y() + box->height()));
        }
        QCOMPARE(int(m_view->AxisBoxes(Axis::Vertical).size()), axes.m_yDivisions + 1);
        for (int i = 0; i <= axes.m_yDivisions; ++i) {
            const QLineEdit *box = m_view->AxisBoxes(Axis::Vertical)[std::size_t(i)];
            const double v = i * (axes.m_yRange / axes.m_yDivisions) + axes.m_yMin;
            const QPoint tick = ValueToPixel(axes, layout, axes.m_xMin, v);
            QCOMPARE(box->pos(),
                QPoint(tick.x() - box->height() / 2 - box->width(), tick.y() - box->height() / 2));
        }
        QCOMPARE(CountColour(picture, frame,
                     QRect(0, b + 1, 700, m_view->AxisBoxes(Axis::Horizontal)[0]->height() * 2)),
            0);
        QCOMPARE(CountColour(picture, frame, QRect(0, t, l - 1, layout.plot.height())), 0);
    } else {
        // Tick values in the frame colour below the frame and left of it.
        QVERIFY(
            CountColour(picture, frame, QRect(l - 20, b + 1, layout.plot.width() + 40, 30)) > 20);
        QVERIFY(CountColour(picture, frame, QRect(0, t, l - 1, layout.plot.height())) > 20);
    }
    if (data.m_bShowSumOfDifferentials) {
        QVERIFY(m_view->SumDrawn().startsWith(QStringLiteral("Mean squared residual = ")));
        const QPoint anchor = ValueToPixel(
            axes, layout, axes.m_xMin + 0.08 * axes.m_xRange, axes.m_yMin + 0.94 * axes.m_yRange);
        QVERIFY(CountColour(picture, kWhite, QRect(anchor, QSize(200, 20))) > 100);
    }
}

void TestGraphScreens::everyGraphPrintsBlackOnWhite_data()
{
    QTest::addColumn<int>("screen");
    for (int n = 0; n < kScreenCount; ++n)
        if (!IsBanner(n))
            QTest::addRow("screen %d", n) << n;
}

void TestGraphScreens::everyGraphPrintsBlackOnWhite()
{
    QFETCH(int, screen);
    m_doc->EnterScreen(screen);
    m_view->OnScreenShown(screen);
    QImage page(1400, 1900, QImage::Format_RGB32);
    page.setDotsPerMeterX(7874); // 200 dpi, 7 pixels per millimetre
    page.setDotsPerMeterY(7874);
    page.fill(Qt::white);
    QList<QRect> boxes;
    for (const auto &box : m_view->AxisBoxes(Axis::Horizontal))
        boxes.append(box->geometry());
    GraphLayout layout;
    {
        CExactPainter surface(&page, true);
        layout = m_view->OnDraw(surface);
    }
    if (!IsLessonEnd(screen))
        QCOMPARE(layout.printScale, 2.0);
    QCOMPARE(m_view->Layout().printScale, 1.0);
    const int black = CountColour(page, kBlack, page.rect());
    QCOMPARE(black + CountColour(page, kWhite, page.rect()), 1400 * 1900);
    QVERIFY(black > 2000);
    for (std::size_t i = 0; i < m_view->AxisBoxes(Axis::Horizontal).size(); ++i)
        QCOMPARE(m_view->AxisBoxes(Axis::Horizontal)[i]->geometry(), boxes[qsizetype(i)]);
}

namespace {

// The bands of rows that hold anything but the background: one per line of
// text drawn.
int TextBands(const QImage &image, QRgb background)
{
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != background;
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

} // namespace

void TestGraphScreens::lessonEndSummarisesTheRecord_data()
{
    QTest::addColumn<bool>("kept");
    QTest::newRow("from the record") << true;
    QTest::newRow("from the marks, no record kept") << false;
}

// The end of lesson 2 lists its two exercises, passed or not yet with their
// tries, as the record has them; the picture follows the record.
void TestGraphScreens::lessonEndSummarisesTheRecord()
{
    QFETCH(bool, kept);
    CProgress progress;
    m_doc->SetProgress(kept ? &progress : nullptr);
    auto forget = qScopeGuard([this] {
        m_doc->SetProgress(nullptr);
        for (ScreenRecord &record : m_doc->Screens())
            record.m_bCompleted = false;
    });
    progress.NoteAttempt(18, false);
    progress.NoteAttempt(18, true);
    progress.ApplyMarks(*m_doc);
    m_doc->EnterScreen(20);
    m_view->repaint();
    const QImage before = m_view->Picture();
    const QString tries = kept ? u"\t2 tries"_qs : u"\t"_qs;
    const QString none = kept ? u"\t0 tries"_qs : u"\t"_qs;
    QCOMPARE(LessonSummaryLines(SummariseLesson(*m_doc, 2)),
        (QStringList { u"Lesson 2: Best Fit Line"_qs,
            u"Best Fit Line Exercise 1\tpassed"_qs + tries,
            u"Best Fit Line Exercise 2\tnot yet"_qs + none, u"Exercises passed: 1 of 2"_qs }));
    // Each line of it on the pane, and on paper.
    QCOMPARE(TextBands(before, kBlack), 4);
    QImage page(1400, 1900, QImage::Format_RGB32);
    page.setDotsPerMeterX(7874);
    page.setDotsPerMeterY(7874);
    page.fill(Qt::white);
    {
        CExactPainter surface(&page, true);
        m_view->OnDraw(surface);
    }
    QCOMPARE(TextBands(page, kWhite), 4);

    // Passing the second exercise shows at once.
    progress.NoteAttempt(19, true);
    progress.ApplyMarks(*m_doc);
    m_view->repaint();
    QVERIFY(m_view->Picture() != before);
    QCOMPARE(LessonSummaryLines(SummariseLesson(*m_doc, 2)).last(), u"Exercises passed: 2 of 2"_qs);
}

QTEST_MAIN(TestGraphScreens)
#include "tst_graphscreens.moc"
