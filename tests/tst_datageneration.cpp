// SPDX-License-Identifier: MIT
// The exercise set-up and the points generated for every screen: the
// parameters, the counts, the curves, the x values in their parts and the
// errors, random and systematic, with the outlier and its refit.
#include "datagenerationfixture.h"

#include <QTest>

namespace {

// The line-fitting exercises, whose correct line is the points' own
// least-squares line.
bool isFitScreen(int screen)
{
    switch (screen) {
    case 18:
    case 19:
    case 27:
    case 28:
    case 29:
    case 30:
    case 38:
    case 39:
    case 41:
    case 42:
        return true;
    default:
        return false;
    }
}

} // namespace

class TestDataGeneration : public QObject, private DataGenerationFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void parameters_data();
    void parameters();
    void pointCounts_data();
    void pointCounts();
    void heatingCurve();
    void kineticsCurve();
    void scalingPointsHiddenAndKept();
    void randomXInTheirParts_data();
    void randomXInTheirParts();
    void middleXValues_data();
    void middleXValues();
    void systematicErrorShiftsPoints();
    void outlierAndLeastSquaresRefit();
};

void TestDataGeneration::init()
{
    setUpTest();
}

void TestDataGeneration::cleanup()
{
    tearDownTest();
}

void TestDataGeneration::parameters_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("randomX");
    QTest::addColumn<double>("randomError");
    QTest::addColumn<double>("systematicError");
    QTest::addColumn<LineExpectation>("correct");
    QTest::addColumn<LineExpectation>("student");
    // flags: fit, correct, saved, student, differentials, sum of differentials
    QTest::addColumn<QString>("flags");

    const LineExpectation none { 0, 0, 0, 0 };
    const LineExpectation resistance { 2, 20, 9, 90 };
    const LineExpectation from15 { 2.35, 15, 8.65, 15 };
    const LineExpectation from10 { 1.9, 15, 9.1, 15 };
    QTest::newRow("4") << 4 << 1 << 2.0 << 0.0 << LineExpectation { 430, 160, 770, 240 } << none
                       << u"000000"_s;
    QTest::newRow("6") << 6 << 1 << 2.0 << 0.0 << LineExpectation { 15, 560, 85, 240 } << none
                       << u"000000"_s;
    QTest::newRow("8") << 8 << 0 << 0.0 << 0.0 << LineExpectation { 4, 0, 1440, 0 } << none
                       << u"000000"_s;
    QTest::newRow("9") << 9 << 1 << 2.0 << 0.0 << LineExpectation { 5, 0, 115, 0 } << none
                       << u"000000"_s;
    QTest::newRow("16") << 16 << 1 << 0.2 << 0.0 << LineExpectation { 1, 0.5, 9, 4.5 } << none
                        << u"001000"_s;
    QTest::newRow("17") << 17 << 1 << 0.15 << 0.0 << LineExpectation { 1, 0.5, 9, 4.5 } << none
                        << u"001000"_s;
    QTest::newRow("18") << 18 << 1 << 2.0 << 0.0 << resistance << from15 << u"100100"_s;
    QTest::newRow("19") << 19 << 1 << 2.0 << 0.0 << resistance << from15 << u"100100"_s;
    // Beer's law through the origin, A = 0.04 per ppm.
    const LineExpectation beer { 2, 0.08, 18, 0.72 };
    QTest::newRow("24") << 24 << 0 << 0.03 << 0.0 << beer << none << u"011000"_s;
    QTest::newRow("25") << 25 << 0 << 0.01 << 0.15 << beer << none << u"011000"_s;
    QTest::newRow("26") << 26 << 0 << 0.02 << 0.1 << beer << none << u"011000"_s;
    QTest::newRow("27") << 27 << 0 << 3.0 << 0.0 << LineExpectation { 10, 10, 90, 90 }
                        << LineExpectation { 15, 5, 85, 5 } << u"100100"_s;
    QTest::newRow("28") << 28 << 0 << 0.8 << 4.0 << LineExpectation { 10, 10, 90, 90 }
                        << LineExpectation { 15, 5, 85, 5 } << u"100100"_s;
    QTest::newRow("29") << 29 << 0 << 0.5 << 4.0 << LineExpectation { 1, 12, 9, -40 }
                        << LineExpectation { 1.5, -50 + 0.05 * 70, 8.5, -50 + 0.05 * 70 }
                        << u"100100"_s;
    QTest::newRow("30") << 30 << 0 << 1.0 << 0.0 << LineExpectation { 1, 12, 9, -40 }
                        << LineExpectation { 1.5, -50 + 0.05 * 70, 8.5, -50 + 0.05 * 70 }
                        << u"100100"_s;
    QTest::newRow("36") << 36 << 1 << 2.0 << 0.0 << resistance << from10 << u"100101"_s;
    for (int n : { 37, 38, 39 })
        QTest::addRow("%d", n) << n << 1 << 2.0 << 0.0 << resistance << from10 << u"100111"_s;
    QTest::newRow("40") << 40 << 1 << 1.0 << 0.0 << resistance << from10 << u"100101"_s;
    QTest::newRow("42") << 42 << 1 << 1.0 << 0.0 << resistance << from10 << u"101111"_s;
    QTest::newRow("43") << 43 << 1 << 1.0 << 0.0 << resistance << none << u"011000"_s;
    for (int n : { 0, 1, 2, 3, 5, 7, 10, 11, 15, 20, 23, 31, 35, 44, 45 })
        QTest::addRow("%d", n) << n << 0 << 0.0 << 0.0 << none << none << u"000000"_s;
}

void TestDataGeneration::parameters()
{
    QFETCH(int, screen);
    QFETCH(int, randomX);
    QFETCH(double, randomError);
    QFETCH(double, systematicError);
    QFETCH(LineExpectation, correct);
    QFETCH(LineExpectation, student);
    QFETCH(QString, flags);

    m_doc->enterScreen(screen);
    const DataSet &data = m_doc->dataSet();
    QCOMPARE(data.m_randomX, randomX != 0);
    QCOMPARE(data.m_randomError, randomError);
    QCOMPARE(data.m_systematicError, systematicError);
    if (isFitScreen(screen)) {
        // The points are made about this line; the generation then replaces
        // it by the points' own line (referenceLineFitsThePoints).
        compareLine(setUpLine(screen), correct);
    } else {
        compareLine(data.m_correctLine, correct);
    }
    const QLineF &s = data.m_studentLine;
    QVERIFY(qAbs(s.x1() - student.x1) < 1e-12 && qAbs(s.y1() - student.y1) < 1e-12);
    QVERIFY(qAbs(s.x2() - student.x2) < 1e-12 && qAbs(s.y2() - student.y2) < 1e-12);
    const QString actual = QString::number(data.m_fitLine) + QString::number(data.m_showCorrectLine)
        + QString::number(data.m_showSavedLine) + QString::number(data.m_showStudentLine)
        + QString::number(data.m_showDifferentials)
        + QString::number(data.m_showSumOfDifferentials);
    QCOMPARE(actual, flags);
}

void TestDataGeneration::pointCounts_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("count");
    const std::pair<std::vector<int>, int> groups[] = {
        { { 2, 3 }, 9 },
        { { 4, 6 }, 8 },
        { { 8 }, 14 },
        { { 9 }, 15 },
        { { 16, 17, 27, 28, 29, 30 }, 20 },
        { { 18, 19, 36, 37, 38, 39 }, 15 },
        { { 24, 25, 26 }, 10 },
        { { 40, 41, 42, 43 }, 9 },
        { { 0, 1, 11, 12, 13, 14, 15, 20, 21, 22, 23, 31, 32, 33, 34, 35, 44, 45 }, 0 },
    };
    for (const auto &[screens, count] : groups)
        for (int n : screens)
            QTest::addRow("%d", n) << n << count;
}

void TestDataGeneration::pointCounts()
{
    QFETCH(int, screen);
    QFETCH(int, count);
    m_doc->enterScreen(screen);
    const QList<QPointF> &points = m_doc->dataSet().m_points.points;
    QCOMPARE(points.size(), count);
    QVERIFY(allFinite(points));
    for (int i = 1; i < points.size(); ++i)
        QVERIFY(points[i].x() >= points[i - 1].x());
}

void TestDataGeneration::heatingCurve()
{
    const double temperatures[] = { 275, 281.6, 288.3, 295, 295, 295, 301.6, 308.3, 315 };
    for (int screen : { 2, 3, 2 }) {
        m_doc->enterScreen(screen);
        const QList<QPointF> &points = m_doc->dataSet().m_points.points;
        QCOMPARE(points.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(points[i].x(), double(i + 1));
            QCOMPARE(points[i].y(), temperatures[i]);
        }
        QCOMPARE(m_doc->dataSet().m_points.markerColor, QColor(0, 255, 0));
    }
}

void TestDataGeneration::kineticsCurve()
{
    ScriptedDraws draws({});
    m_doc->enterScreen(8);
    const DataSet &data = m_doc->dataSet();
    QCOMPARE(draws.used(), size_t(0));
    QCOMPARE(data.m_exponent, -3);
    QCOMPARE(data.m_exponentScale, 0.001);
    QCOMPARE(m_doc->graph().m_xLabel, u"Time (10⁻³ min)"_s);
    QCOMPARE(data.m_points.points.size(), 14);
    // The points hold what the table shows: x in whole thousandths of a
    // minute (114.46 becomes 114), y with two decimals.
    QCOMPARE(data.m_points.points[0].x(), 4.0);
    QCOMPARE(data.m_points.points[1].x(), 114.0);
    QCOMPARE(data.m_points.points[13].x(), 1440.0);
    for (int i = 0; i < 14; ++i) {
        const double x = 4 + i * 1436.0 / 13;
        QCOMPARE(data.m_points.points[i].x(), std::round(x));
        QVERIFY(
            qAbs(data.m_points.points[i].y() - std::round((2 + std::sqrt(x / 1000)) * 100) / 100)
            < 1e-12);
    }
    QCOMPARE(data.m_points.points[0].y(), 2.06);
    QCOMPARE(data.m_points.points[13].y(), 3.2);
}

// The scaling exercise's points are black on the exercise and come back green,
// unchanged, on its answer screen.
void TestDataGeneration::scalingPointsHiddenAndKept()
{
    for (int screen : { 4, 6, 9 }) {
        m_doc->enterScreen(screen);
        const QList<QPointF> generated = m_doc->dataSet().m_points.points;
        QCOMPARE(m_doc->dataSet().m_points.markerColor, QColor(0, 0, 0));
        QCOMPARE(m_doc->dataSet().m_savedPoints.points.size(), generated.size());
        m_doc->enterScreen(screen + 1);
        const QList<QPointF> &shown = m_doc->dataSet().m_points.points;
        QCOMPARE(shown.size(), generated.size());
        QCOMPARE(m_doc->dataSet().m_points.markerColor, QColor(0, 255, 0));
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].x(), generated[i].x());
            QCOMPARE(shown[i].y(), generated[i].y());
        }
    }
    QCOMPARE(m_doc->dataSet().m_exponent, -4);
    QCOMPARE(m_doc->dataSet().m_exponentScale, 1e-4);
}

void TestDataGeneration::randomXInTheirParts_data()
{
    QTest::addColumn<int>("screen");
    for (int n : { 4, 6, 16, 17, 18, 19, 36, 37, 38, 39, 40, 42, 43 })
        QTest::addRow("%d", n) << n;
}

// One x in each of n equal parts of the line's range, increasing, and each y
// within the largest error of the line the data were made from (not the
// reference line, which the exercises fit to the points afterwards).
void TestDataGeneration::randomXInTheirParts()
{
    QFETCH(int, screen);
    for (int visit = 0; visit < 20; ++visit) {
        m_doc->enterScreen(screen);
        const DataSet &data = m_doc->dataSet();
        const QList<QPointF> &points = data.m_points.points;
        const QLineF made = setUpLine(screen);
        const double x1 = made.x1();
        const double step = (made.x2() - x1) / points.size();
        // The scaling exercises' x and y values are rounded to whole numbers:
        // x by up to half a unit, which moves the line under it by half the
        // slope, and y by up to half a unit more.
        const bool rounded = screen == 4 || screen == 6;
        const double slack = rounded ? 0.5 : 1e-9;
        const double madeSlope = (made.y2() - made.y1()) / (made.x2() - made.x1());
        const double ySlack = rounded ? 0.5 + 0.5 * qAbs(madeSlope) : 0.0;
        for (int i = 0; i < points.size(); ++i) {
            const double x = points[i].x();
            QVERIFY(x >= x1 + i * step - slack && x <= x1 + (i + 1) * step + slack);
            if (i > 0)
                QVERIFY(x >= points[i - 1].x());
            if (screen >= 40 && i == 6)
                continue; // the outlier
            QVERIFY2(qAbs(points[i].y() - lineAt(made, x)) <= maxError(data.m_randomError) + ySlack,
                qPrintable(u"point %1: %2, %3"_s.arg(i).arg(x).arg(points[i].y())));
        }
    }
    // Screen 4's parts are steps of 42.5 from 430.
    if (screen == 4) {
        const QList<QPointF> &points = m_doc->dataSet().m_points.points;
        QVERIFY(points[0].x() >= 430 && points[0].x() <= 472.5);
        QVERIFY(points[7].x() >= 727.5 && points[7].x() <= 770);
    }
}

void TestDataGeneration::middleXValues_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QList<double>>("xs");
    const QList<double> beer { 2.8, 4.4, 6.0, 7.6, 9.2, 10.8, 12.4, 14.0, 15.6, 17.2 };
    QList<double> newton, altitude;
    for (int i = 0; i < 20; ++i) {
        newton << 12 + 4 * i;
        altitude << 1.2 + 0.4 * i;
    }
    for (int n : { 24, 25, 26 })
        QTest::addRow("%d Beer's law", n) << n << beer;
    for (int n : { 27, 28 })
        QTest::addRow("%d Newton's law", n) << n << newton;
    for (int n : { 29, 30 })
        QTest::addRow("%d altitude", n) << n << altitude;
}

// Without random x the points sit at the middles of their parts, the same on
// every visit, while their y values change.
void TestDataGeneration::middleXValues()
{
    QFETCH(int, screen);
    QFETCH(QList<double>, xs);
    m_doc->enterScreen(screen);
    const QList<QPointF> first = m_doc->dataSet().m_points.points;
    m_doc->enterScreen(screen);
    const QList<QPointF> &second = m_doc->dataSet().m_points.points;
    QCOMPARE(first.size(), int(xs.size()));
    int changed = 0;
    for (int i = 0; i < first.size(); ++i) {
        QVERIFY2(
            qAbs(first[i].x() - xs[i]) < 1e-12, qPrintable(QString::number(first[i].x(), 'g', 17)));
        QCOMPARE(second[i].x(), first[i].x());
        changed += second[i].y() != first[i].y() ? 1 : 0;
    }
    QCOMPARE(changed, first.size());
}

void TestDataGeneration::systematicErrorShiftsPoints()
{
    // Screen 25: small scatter about a line 0.15 above the yellow one, which
    // the red saved line shows.
    m_doc->enterScreen(25);
    const DataSet &data = m_doc->dataSet();
    QCOMPARE(data.m_savedLine.y1(), data.m_correctLine.y1() + 0.15);
    QCOMPARE(data.m_savedLine.y2(), data.m_correctLine.y2() + 0.15);
    QCOMPARE(data.m_savedLine.x1(), 2.0);
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const double above
            = data.m_points.points[i].y() - lineAt(data.m_correctLine, data.m_points.points[i].x());
        QVERIFY(qAbs(above - 0.15) <= maxError(0.01));
    }
    // Screen 28: force data 4 N above the line they are made from.
    m_doc->enterScreen(28);
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const double above
            = data.m_points.points[i].y() - lineAt(setUpLine(28), data.m_points.points[i].x());
        QVERIFY(qAbs(above - 4) <= maxError(0.8));
    }
    // Screen 24 has none: the red line lies on the yellow one.
    m_doc->enterScreen(24);
    compareLine(data.m_savedLine, { 2, 0.08, 18, 0.72 });
    // Screen 16's red line is the line of the data; screen 17's is a poor fit.
    m_doc->enterScreen(16);
    compareLine(data.m_savedLine, { 1, 0.5, 9, 4.5 });
    m_doc->enterScreen(17);
    QVERIFY(qAbs(data.m_savedLine.y1() - 0.55) < 1e-12);
    QVERIFY(qAbs(data.m_savedLine.y2() - 3.6) < 1e-12);
    QCOMPARE(data.m_savedLine.x1(), 1.0);
    QCOMPARE(data.m_savedLine.x2(), 9.0);
    compareLine(data.m_correctLine, { 1, 0.5, 9, 4.5 });
}

void TestDataGeneration::outlierAndLeastSquaresRefit()
{
    for (int screen : { 40, 41, 42, 43 }) {
        m_doc->enterScreen(screen);
        const QList<QPointF> &points = m_doc->dataSet().m_points.points;
        QCOMPARE(points.size(), 9);
        QCOMPARE(points[6].y(), 35.0);
        // Far below the line through the others (about 70 there).
        QVERIFY(lineAt(QLineF(2, 20, 9, 90), points[6].x()) - 35 > 25);
    }
    m_doc->enterScreen(41);
    const DataSet &data = m_doc->dataSet();
    const QList<QPointF> &points = data.m_points.points;
    // The least-squares line of all nine points, outlier included, from the
    // first point's x to the last one's.
    QCOMPARE(data.m_correctLine.x1(), points[0].x());
    QCOMPARE(data.m_correctLine.x2(), points[8].x());
    QVERIFY(nearLine(data.m_correctLine, leastSquaresLine(points), 1e-9));
    // The outlier pulls the fitted line off the generating one.
    QVERIFY(qAbs(data.m_correctLine.y1() - 20) + qAbs(data.m_correctLine.y2() - 90) > 1);

    // A least-squares fit of points on a line gives that line; fewer than
    // two x values leave the line alone.
    DataSet exact;
    exact.m_correctLine = QLineF(2, 0, 9, 0);
    exact.m_points.points = QList<QPointF>(3);
    exact.m_points.points[0] = QPointF(1, 3);
    exact.m_points.points[1] = QPointF(2, 5);
    exact.m_points.points[2] = QPointF(4, 9);
    fitCorrectLine(exact);
    QVERIFY(nearLine(exact.m_correctLine, QLineF(1, 3, 4, 9), 1e-12));
    exact.m_points.points = QList<QPointF>(2);
    exact.m_points.points[0] = QPointF(3, 1);
    exact.m_points.points[1] = QPointF(3, 2);
    fitCorrectLine(exact);
    QVERIFY(nearLine(exact.m_correctLine, QLineF(1, 3, 4, 9), 0));
}

QTEST_MAIN(TestDataGeneration)
#include "tst_datageneration.moc"
