// SPDX-License-Identifier: MIT
// The random draws behind the generated points: their order per point, the
// draws made again (zero size, negative radicand, outside the axes), a broken
// generator, and seeded runs that repeat.
#include "datagenerationfixture.h"

#include <QTest>

class TestDataGenerationDraws : public QObject, private DataGenerationFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawOrderPerPoint();
    void zeroSizeDrawIsDrawnAgain();
    void negativeRadicandIsDrawnAgain();
    void brokenGeneratorEndsWithFinitePoints();
    void squareRootFormIsAlwaysFinite();
    void seededRunsRepeat();
    void pointsStayOnTheAxes_data();
    void pointsStayOnTheAxes();
    void pointOutsideTheAxesIsDrawnAgain();
};

void TestDataGenerationDraws::init()
{
    setUpTest();
}

void TestDataGenerationDraws::cleanup()
{
    tearDownTest();
}

// Each point draws its x (with random x), then the sign, then the size.
void TestDataGenerationDraws::drawOrderPerPoint()
{
    // x at the top of its part, sign minus, size u = 1 (no error).
    ScriptedDraws draws({ 32767, 0, 32767 });
    m_doc->enterScreen(18);
    const QList<QPointF> &points = m_doc->dataSet().m_points.points;
    QCOMPARE(draws.used(), size_t(45));
    for (int i = 0; i < 15; ++i) {
        QVERIFY(qAbs(points[i].x() - (2 + (i + 1) * 7.0 / 15)) < 1e-12);
        QVERIFY(qAbs(points[i].y() - lineAt(QLineF(2, 20, 9, 90), points[i].x())) < 1e-12);
    }
    // Without random x: sign and size only. 16383 is minus, 16384 plus.
    for (int sign : { 16383, 16384 }) {
        const double u = 0.25;
        ScriptedDraws twoDraws({ sign, int(u * 32767) });
        m_doc->enterScreen(27);
        QCOMPARE(twoDraws.used(), size_t(40));
        const double d = 3 * std::sqrt(-2 * std::log(int(u * 32767) / 32767.0));
        const QList<QPointF> &p = m_doc->dataSet().m_points.points;
        QVERIFY(qAbs(p[0].y() - (12 + (sign == 16383 ? -d : d))) < 1e-9);
    }
}

// A size draw of 0 would make the error infinite: that draw is taken again.
void TestDataGenerationDraws::zeroSizeDrawIsDrawnAgain()
{
    // Point 0: x at the bottom of its part, sign plus, size 0 (drawn again
    // twice), size 32767 (no error).
    ScriptedDraws draws({ 0, 32767, 0, 0, 32767 });
    m_doc->enterScreen(18);
    const QList<QPointF> &points = m_doc->dataSet().m_points.points;
    QVERIFY(allFinite(points));
    QCOMPARE(points[0].x(), 2.0);
    QCOMPARE(points[0].y(), lineAt(QLineF(2, 20, 9, 90), 2.0));
    // Every later point repeats 32767: x at the top of its part, plus, no
    // error.
    QCOMPARE(draws.used(), size_t(5 + 3 * 14));
}

// On screen 9 a negative error larger than x leaves no square root: the sign
// and the size are drawn again.
void TestDataGenerationDraws::negativeRadicandIsDrawnAgain()
{
    // Point 0: x = 5.6 (the bottom of its part, 0.6 inside it), sign minus,
    // size 1 (error about 9.1 > 5.6): drawn again as sign plus, size 32767
    // (no error).
    ScriptedDraws draws({ 0, 0, 1, 32767, 32767 });
    m_doc->enterScreen(9);
    const QList<QPointF> &points = m_doc->dataSet().m_points.points;
    QVERIFY(allFinite(points));
    // x as the table shows it, in whole units of 10^-4; y the square root of
    // 5.6 with two decimals.
    QCOMPARE(points[0].x(), 6.0);
    QCOMPARE(points[0].y(), 2.37);
    QCOMPARE(draws.used(), size_t(5 + 3 * 14));
}

// A generator stuck at 0 (only a broken script can be) still ends, with
// finite points.
void TestDataGenerationDraws::brokenGeneratorEndsWithFinitePoints()
{
    for (int screen : { 4, 9, 18, 24, 41 }) {
        ScriptedDraws draws({ 0 });
        m_doc->enterScreen(screen);
        QVERIFY(allFinite(m_doc->dataSet().m_points.points));
        QVERIFY(allFinite(m_doc->dataSet().m_savedPoints.points));
        QVERIFY(std::isfinite(m_doc->dataSet().m_correctLine.y2()));
    }
}

void TestDataGenerationDraws::squareRootFormIsAlwaysFinite()
{
    platform::seedRand(9);
    for (int visit = 0; visit < 300; ++visit) {
        m_doc->enterScreen(9);
        const QList<QPointF> &points = m_doc->dataSet().m_points.points;
        QVERIFY(allFinite(points));
        for (int i = 0; i < points.size(); ++i) {
            QVERIFY(points[i].y() >= 0);
            QVERIFY(qAbs(points[i].y() * points[i].y() - points[i].x()) <= maxError(2));
        }
    }
}

void TestDataGenerationDraws::seededRunsRepeat()
{
    platform::seedRand(1234);
    m_doc->enterScreen(19);
    const QList<QPointF> first = m_doc->dataSet().m_points.points;
    platform::seedRand(1234);
    m_doc->enterScreen(19);
    const QList<QPointF> &again = m_doc->dataSet().m_points.points;
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(again[i].x(), first[i].x());
        QCOMPARE(again[i].y(), first[i].y());
    }
    platform::seedRand(4321);
    m_doc->enterScreen(19);
    QVERIFY(m_doc->dataSet().m_points.points[0].x() != first[0].x());
}

void TestDataGenerationDraws::pointsStayOnTheAxes_data()
{
    QTest::addColumn<int>("screen");
    for (int screen :
        { 2, 3, 8, 16, 17, 18, 19, 24, 25, 26, 27, 28, 29, 30, 36, 37, 38, 39, 40, 41, 42, 43 })
        QTest::addRow("%d", screen) << screen;
}

// Every point of a screen with fixed axes lies within them (edges included),
// over many visits.
void TestDataGenerationDraws::pointsStayOnTheAxes()
{
    QFETCH(int, screen);
    const GraphAxes &axes = m_doc->graph();
    // Before points were drawn again, up to 1.7 % of visits put one outside.
    for (unsigned int seed = 1; seed <= 1000; ++seed) {
        platform::seedRand(seed);
        m_doc->enterScreen(screen);
        const QList<QPointF> &points = m_doc->dataSet().m_points.points;
        QVERIFY(points.size() > 0);
        for (int i = 0; i < points.size(); ++i) {
            const QPointF &p = points[i];
            if (p.x() < axes.m_xMin || p.x() > axes.m_xMin + axes.m_xRange || p.y() < axes.m_yMin
                || p.y() > axes.m_yMin + axes.m_yRange)
                QFAIL(qPrintable(
                    u"seed %1, point %2 at (%3, %4)"_s.arg(seed).arg(i).arg(p.x()).arg(p.y())));
        }
    }
}

// A draw that would put the point below the axes is taken again: on screen
// 27 (force 0 to 100) the first point lies at x = 12 on the line, and the
// largest error, 3 × sqrt(-2 ln(1/32767)) ≈ 13.7, with the minus sign takes
// it below 0.
void TestDataGenerationDraws::pointOutsideTheAxesIsDrawnAgain()
{
    // Screen 27 has middle x values: each point draws a sign and a size.
    // First point: minus, the largest size (12 - 13.7 < 0: outside), then
    // minus, the size of u = 16384 / 32767 (3 × sqrt(2 ln 2) ≈ 3.5). Every
    // later draw repeats 16384: each point's error is that size, each second
    // point's sign the other way from the point before.
    ScriptedDraws draws({ 0, 1, 0, 16384 });
    m_doc->enterScreen(27);
    const QList<QPointF> &points = m_doc->dataSet().m_points.points;
    const double size = std::sqrt(std::fabs(2 * 3.0 * 3.0 * std::log(16384.0 / 32767.0)));
    QCOMPARE(points[0].x(), 12.0);
    QCOMPARE(points[0].y(), 12.0 - size);
    QCOMPARE(points[1].y(), 16.0 + size);
    // Two draws for the point outside, two for the redraw, two for each of
    // the other 19 points.
    QCOMPARE(draws.used(), size_t(4 + 2 * 19));

    // A generator that only ever gives outside draws ends, with every point
    // on the axes.
    ScriptedDraws stuck({ 0, 1 });
    m_doc->enterScreen(29);
    const GraphAxes &axes = m_doc->graph();
    const QList<QPointF> &stuckPoints = m_doc->dataSet().m_points.points;
    QCOMPARE(stuckPoints.size(), 20);
    for (int i = 0; i < stuckPoints.size(); ++i) {
        QVERIFY(stuckPoints[i].y() >= axes.m_yMin);
        QVERIFY(stuckPoints[i].y() <= axes.m_yMin + axes.m_yRange);
    }
}

QTEST_MAIN(TestDataGenerationDraws)
#include "tst_datagenerationdraws.moc"
