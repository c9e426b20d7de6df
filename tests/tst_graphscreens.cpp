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

bool isBanner(int screen)
{
    return screen == 0 || screen == 1 || screen == 15 || screen == 23 || screen == 35
        || screen == 45 || screen == kLastScreen;
}

bool isLessonEnd(int screen)
{
    return screen == 11 || screen == 20 || screen == 31 || screen == 44 || screen == 53;
}

QRgb rgb(const QColor &c)
{
    return c.rgb();
}

int countColour(const QImage &image, QRgb colour, const QRect &within)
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
    PlotwiseDoc *m_doc = nullptr;
    GraphView *m_view = nullptr;
};

void TestGraphScreens::initTestCase()
{
    seedRand(20261215);
    m_doc = new PlotwiseDoc;
    m_view = new GraphView(m_doc);
    m_doc->enterScreen(0);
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
    m_doc->enterScreen(screen);
    QCOMPARE(m_doc->currentScreen(), screen);
    m_view->onScreenShown(screen);
    const QImage grabbed = m_view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &picture = m_view->picture();
    QCOMPARE(picture.size(), QSize(700, 520));
    if (isBanner(screen)) {
        QCOMPARE(grabbed, picture);
        QVERIFY(countColour(picture, 0xFF00FF00, picture.rect()) > 100);
        return;
    }
    if (isLessonEnd(screen)) {
        // The lesson's summary: a green heading and white text on black.
        QCOMPARE(grabbed, picture);
        QVERIFY(countColour(picture, 0xFF00FF00, picture.rect()) > 100);
        QVERIFY(countColour(picture, kWhite, picture.rect()) > 500);
        QCOMPARE(countColour(picture, kBlack, picture.rect())
                + countColour(picture, 0xFF00FF00, picture.rect())
                + countColour(picture, kWhite, picture.rect()),
            700 * 520);
        return;
    }

    const GraphAxes &axes = m_doc->graph();
    const DataSet &data = m_doc->dataSet();
    // The layout the pane drew with.
    const GraphLayout &layout = m_view->graphLayout();
    const int l = layout.plot.left(), t = layout.plot.top();
    const int r = l + layout.plot.width(), b = t + layout.plot.height();
    QVERIFY(layout.plot.width() > 300 && layout.plot.height() > 250);
    // A paint reads the model and leaves it as it was.
    const QString model = modelSnapshot(*m_doc);
    const QImage painted = picture.copy();
    m_view->repaint();
    QCOMPARE(modelSnapshot(*m_doc), model);
    QCOMPARE(m_view->picture(), painted);
    // The frame's corners and sides in the frame colour (ticks and lines
    // may cross the sides, so half of each side is enough).
    const QRgb frame = rgb(axes.m_frameColor);
    QCOMPARE(picture.pixel(l, t), frame);
    QCOMPARE(picture.pixel(r, b), frame);
    QVERIFY(countColour(picture, frame, QRect(l, t, layout.plot.width() + 1, 1))
        > layout.plot.width() / 2);
    QVERIFY(countColour(picture, frame, QRect(l, t, 1, layout.plot.height() + 1))
        > layout.plot.height() / 2);
    // Every point inside the plot carries its marker, drawn over everything.
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const QPoint p = valueToPixel(axes, layout, data.m_points.points[i]);
        if (isInPlot(layout, p.x(), p.y()) && data.m_points.markerSize > 1)
            QCOMPARE(picture.pixel(p), rgb(data.m_points.markerColor));
    }
    if (axes.m_editMode) {
        // The boxes stand at their ticks, and no value text is drawn.
        QCOMPARE(int(m_view->axisBoxes(Axis::Horizontal).size()), axes.m_xDivisions + 1);
        for (int i = 0; i <= axes.m_xDivisions; ++i) {
            const QLineEdit *box = m_view->axisBoxes(Axis::Horizontal)[std::size_t(i)];
            const double v = i * (axes.m_xRange / axes.m_xDivisions) + axes.m_xMin;
            const QPoint tick = valueToPixel(axes, layout, v, axes.m_yMin);
            QCOMPARE(box->pos(), QPoint(tick.x() - box->width() / 2, tick.y() + box->height()));
        }
        QCOMPARE(int(m_view->axisBoxes(Axis::Vertical).size()), axes.m_yDivisions + 1);
        for (int i = 0; i <= axes.m_yDivisions; ++i) {
            const QLineEdit *box = m_view->axisBoxes(Axis::Vertical)[std::size_t(i)];
            const double v = i * (axes.m_yRange / axes.m_yDivisions) + axes.m_yMin;
            const QPoint tick = valueToPixel(axes, layout, axes.m_xMin, v);
            QCOMPARE(box->pos(),
                QPoint(tick.x() - box->height() / 2 - box->width(), tick.y() - box->height() / 2));
        }
        QCOMPARE(countColour(picture, frame,
                     QRect(0, b + 1, 700, m_view->axisBoxes(Axis::Horizontal)[0]->height() * 2)),
            0);
        QCOMPARE(countColour(picture, frame, QRect(0, t, l - 1, layout.plot.height())), 0);
    } else {
        // Tick values in the frame colour below the frame and left of it.
        QVERIFY(
            countColour(picture, frame, QRect(l - 20, b + 1, layout.plot.width() + 40, 30)) > 20);
        QVERIFY(countColour(picture, frame, QRect(0, t, l - 1, layout.plot.height())) > 20);
    }
    if (data.m_showSumOfDifferentials) {
        QVERIFY(m_view->sumDrawn().startsWith(QStringLiteral("Mean squared residual = ")));
        const QPoint anchor = valueToPixel(
            axes, layout, axes.m_xMin + 0.08 * axes.m_xRange, axes.m_yMin + 0.94 * axes.m_yRange);
        QVERIFY(countColour(picture, kWhite, QRect(anchor, QSize(200, 20))) > 100);
    }
}

void TestGraphScreens::everyGraphPrintsBlackOnWhite_data()
{
    QTest::addColumn<int>("screen");
    for (int n = 0; n < kScreenCount; ++n)
        if (!isBanner(n))
            QTest::addRow("screen %d", n) << n;
}

void TestGraphScreens::everyGraphPrintsBlackOnWhite()
{
    QFETCH(int, screen);
    m_doc->enterScreen(screen);
    m_view->onScreenShown(screen);
    QImage page(1400, 1900, QImage::Format_RGB32);
    page.setDotsPerMeterX(7874); // 200 dpi, 7 pixels per millimetre
    page.setDotsPerMeterY(7874);
    page.fill(Qt::white);
    QList<QRect> boxes;
    for (const auto &box : m_view->axisBoxes(Axis::Horizontal))
        boxes.append(box->geometry());
    GraphLayout layout;
    {
        ExactPainter surface(&page, true);
        layout = m_view->drawScreen(surface);
    }
    if (!isLessonEnd(screen))
        QCOMPARE(layout.printScale, 2.0);
    QCOMPARE(m_view->graphLayout().printScale, 1.0);
    const int black = countColour(page, kBlack, page.rect());
    QCOMPARE(black + countColour(page, kWhite, page.rect()), 1400 * 1900);
    QVERIFY(black > 2000);
    for (std::size_t i = 0; i < m_view->axisBoxes(Axis::Horizontal).size(); ++i)
        QCOMPARE(m_view->axisBoxes(Axis::Horizontal)[i]->geometry(), boxes[qsizetype(i)]);
}

namespace {

// The bands of rows that hold anything but the background: one per line of
// text drawn.
int textBands(const QImage &image, QRgb background)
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
    Progress progress;
    m_doc->setProgress(kept ? &progress : nullptr);
    auto forget = qScopeGuard([this] {
        m_doc->setProgress(nullptr);
        for (ScreenRecord &record : m_doc->screens())
            record.m_completed = false;
    });
    progress.noteAttempt(18, false);
    progress.noteAttempt(18, true);
    progress.applyMarks(*m_doc);
    m_doc->enterScreen(20);
    m_view->repaint();
    const QImage before = m_view->picture();
    const QString tries = kept ? u"\t2 tries"_qs : u"\t"_qs;
    const QString none = kept ? u"\t0 tries"_qs : u"\t"_qs;
    QCOMPARE(lessonSummaryLines(summariseLesson(*m_doc, 2)),
        (QStringList { u"Lesson 2: Best Fit Line"_qs,
            u"Best Fit Line Exercise 1\tpassed"_qs + tries,
            u"Best Fit Line Exercise 2\tnot yet"_qs + none, u"Exercises passed: 1 of 2"_qs }));
    // Each line of it on the pane, and on paper.
    QCOMPARE(textBands(before, kBlack), 4);
    QImage page(1400, 1900, QImage::Format_RGB32);
    page.setDotsPerMeterX(7874);
    page.setDotsPerMeterY(7874);
    page.fill(Qt::white);
    {
        ExactPainter surface(&page, true);
        m_view->drawScreen(surface);
    }
    QCOMPARE(textBands(page, kWhite), 4);

    // Passing the second exercise shows at once.
    progress.noteAttempt(19, true);
    progress.applyMarks(*m_doc);
    m_view->repaint();
    QVERIFY(m_view->picture() != before);
    QCOMPARE(lessonSummaryLines(summariseLesson(*m_doc, 2)).last(), u"Exercises passed: 2 of 2"_qs);
}

QTEST_MAIN(TestGraphScreens)
#include "tst_graphscreens.moc"
