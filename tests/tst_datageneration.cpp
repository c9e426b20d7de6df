// SPDX-License-Identifier: MIT
// The exercise set-up and the generated points of every screen.
#include "exercise/datageneration.h"
#include "exercise/dataset.h"
#include "exercise/exercisecatalogue.h"
#include "exercise/graphaxes.h"
#include "exercise/line.h"
#include "exercise/statistics.h"
#include "leastsquares.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/random.h"

#include <QtTest>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Plays a fixed list of draws (then repeats its last one), counting them.
class ScriptedDraws
{
public:
    explicit ScriptedDraws(std::vector<int> draws)
        : m_draws(std::move(draws))
    {
        platform::SetRandSource([this] {
            const int r = m_draws.empty() ? 0 : m_draws[std::min(m_used, m_draws.size() - 1)];
            ++m_used;
            return r;
        });
    }
    ~ScriptedDraws() { platform::SetRandSource({}); }
    size_t Used() const { return m_used; }

private:
    std::vector<int> m_draws;
    size_t m_used = 0;
};

double LineAt(const QLineF &line, double x)
{
    const double slope = (line.y2() - line.y1()) / (line.x2() - line.x1());
    return line.y1() + slope * (x - line.x1());
}

// The largest error size the generator can make: E × sqrt(-2 ln(1/32767)).
double MaxError(double e)
{
    return e * std::sqrt(-2.0 * std::log(1.0 / platform::kRandMax)) + 1e-9;
}

bool AllFinite(const QList<QPointF> &points)
{
    for (int i = 0; i < points.size(); ++i)
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
            return false;
    return true;
}

struct LineExpectation
{
    double x1, y1, x2, y2;
};

void CompareLine(const QLineF &line, const LineExpectation &expected)
{
    QCOMPARE(line.x1(), expected.x1);
    QCOMPARE(line.y1(), expected.y1);
    QCOMPARE(line.x2(), expected.x2);
    QCOMPARE(line.y2(), expected.y2);
}

// The line-fitting exercises, whose correct line is the points' own
// least-squares line.
bool IsFitScreen(int screen)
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

// The line a screen's points are made about, as its set-up gives it (the
// exercises replace it by the points' own line afterwards).
QLineF SetUpLine(int screen)
{
    CDataSet setUp;
    CGraphAxes axes;
    setUp.m_nScreen = screen;
    ConfigureGraph(axes, setUp);
    SetUpExercise(axes, setUp);
    return setUp.m_correctLine;
}

bool NearLine(const QLineF &a, const QLineF &b, double tolerance)
{
    return qAbs(a.x1() - b.x1()) <= tolerance && qAbs(a.y1() - b.y1()) <= tolerance
        && qAbs(a.x2() - b.x2()) <= tolerance && qAbs(a.y2() - b.y2()) <= tolerance;
}

} // namespace

Q_DECLARE_METATYPE(LineExpectation)

class TestDataGeneration : public QObject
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
    void drawOrderPerPoint();
    void zeroSizeDrawIsDrawnAgain();
    void negativeRadicandIsDrawnAgain();
    void brokenGeneratorEndsWithFinitePoints();
    void squareRootFormIsAlwaysFinite();
    void seededRunsRepeat();
    void referenceLineFitsThePoints_data();
    void referenceLineFitsThePoints();
    void referenceHoldsTheSystematicOffset();
    void examplesKeepTheirLines();
    void pointsStayOnTheAxes_data();
    void pointsStayOnTheAxes();
    void pointOutsideTheAxesIsDrawnAgain();
    void tableIsTheData_data();
    void tableIsTheData();
    void balancedNeighboursErrBothWays_data();
    void balancedNeighboursErrBothWays();
    void tableXValuesLieInsideTheirParts_data();
    void tableXValuesLieInsideTheirParts();
    void expectedLineOnTheErrorTypeExercises();

private:
    CPlotwiseDoc *m_pDoc = nullptr;
};

void TestDataGeneration::init()
{
    m_pDoc = new CPlotwiseDoc;
}

void TestDataGeneration::cleanup()
{
    delete m_pDoc;
    m_pDoc = nullptr;
    platform::SetRandSource({});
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

    m_pDoc->EnterScreen(screen);
    const CDataSet &data = m_pDoc->DataSet();
    QCOMPARE(data.m_bRandomX, randomX != 0);
    QCOMPARE(data.m_randomError, randomError);
    QCOMPARE(data.m_systematicError, systematicError);
    if (IsFitScreen(screen)) {
        // The points are made about this line; the generation then replaces
        // it by the points' own line (referenceLineFitsThePoints).
        CompareLine(SetUpLine(screen), correct);
    } else {
        CompareLine(data.m_correctLine, correct);
    }
    const QLineF &s = data.m_studentLine;
    QVERIFY(qAbs(s.x1() - student.x1) < 1e-12 && qAbs(s.y1() - student.y1) < 1e-12);
    QVERIFY(qAbs(s.x2() - student.x2) < 1e-12 && qAbs(s.y2() - student.y2) < 1e-12);
    const QString actual = QString::number(data.m_bFitLine)
        + QString::number(data.m_bShowCorrectLine) + QString::number(data.m_bShowSavedLine)
        + QString::number(data.m_bShowStudentLine) + QString::number(data.m_bShowDifferentials)
        + QString::number(data.m_bShowSumOfDifferentials);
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
    m_pDoc->EnterScreen(screen);
    const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
    QCOMPARE(points.size(), count);
    QVERIFY(AllFinite(points));
    for (int i = 1; i < points.size(); ++i)
        QVERIFY(points[i].x() >= points[i - 1].x());
}

void TestDataGeneration::heatingCurve()
{
    const double temperatures[] = { 275, 281.6, 288.3, 295, 295, 295, 301.6, 308.3, 315 };
    for (int screen : { 2, 3, 2 }) {
        m_pDoc->EnterScreen(screen);
        const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
        QCOMPARE(points.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(points[i].x(), double(i + 1));
            QCOMPARE(points[i].y(), temperatures[i]);
        }
        QCOMPARE(m_pDoc->DataSet().m_points.markerColor, QColor(0, 255, 0));
    }
}

void TestDataGeneration::kineticsCurve()
{
    ScriptedDraws draws({});
    m_pDoc->EnterScreen(8);
    const CDataSet &data = m_pDoc->DataSet();
    QCOMPARE(draws.Used(), size_t(0));
    QCOMPARE(data.m_nExponent, -3);
    QCOMPARE(data.m_exponentScale, 0.001);
    QCOMPARE(m_pDoc->Graph().m_xLabel, u"Time (10⁻³ min)"_s);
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
        m_pDoc->EnterScreen(screen);
        const QList<QPointF> generated = m_pDoc->DataSet().m_points.points;
        QCOMPARE(m_pDoc->DataSet().m_points.markerColor, QColor(0, 0, 0));
        QCOMPARE(m_pDoc->DataSet().m_savedPoints.points.size(), generated.size());
        m_pDoc->EnterScreen(screen + 1);
        const QList<QPointF> &shown = m_pDoc->DataSet().m_points.points;
        QCOMPARE(shown.size(), generated.size());
        QCOMPARE(m_pDoc->DataSet().m_points.markerColor, QColor(0, 255, 0));
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].x(), generated[i].x());
            QCOMPARE(shown[i].y(), generated[i].y());
        }
    }
    QCOMPARE(m_pDoc->DataSet().m_nExponent, -4);
    QCOMPARE(m_pDoc->DataSet().m_exponentScale, 1e-4);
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
        m_pDoc->EnterScreen(screen);
        const CDataSet &data = m_pDoc->DataSet();
        const QList<QPointF> &points = data.m_points.points;
        const QLineF made = SetUpLine(screen);
        const double x1 = made.x1();
        const double step = (made.x2() - x1) / points.size();
        // The scaling exercises' x and y values are rounded to whole numbers:
        // x by up to half a unit, which moves the line under it by half the
        // slope, and y by up to half a unit more.
        const bool bRounded = screen == 4 || screen == 6;
        const double slack = bRounded ? 0.5 : 1e-9;
        const double madeSlope = (made.y2() - made.y1()) / (made.x2() - made.x1());
        const double ySlack = bRounded ? 0.5 + 0.5 * qAbs(madeSlope) : 0.0;
        for (int i = 0; i < points.size(); ++i) {
            const double x = points[i].x();
            QVERIFY(x >= x1 + i * step - slack && x <= x1 + (i + 1) * step + slack);
            if (i > 0)
                QVERIFY(x >= points[i - 1].x());
            if (screen >= 40 && i == 6)
                continue; // the outlier
            QVERIFY2(qAbs(points[i].y() - LineAt(made, x)) <= MaxError(data.m_randomError) + ySlack,
                qPrintable(u"point %1: %2, %3"_s.arg(i).arg(x).arg(points[i].y())));
        }
    }
    // Screen 4's parts are steps of 42.5 from 430.
    if (screen == 4) {
        const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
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
    m_pDoc->EnterScreen(screen);
    const QList<QPointF> first = m_pDoc->DataSet().m_points.points;
    m_pDoc->EnterScreen(screen);
    const QList<QPointF> &second = m_pDoc->DataSet().m_points.points;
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
    m_pDoc->EnterScreen(25);
    const CDataSet &data = m_pDoc->DataSet();
    QCOMPARE(data.m_savedLine.y1(), data.m_correctLine.y1() + 0.15);
    QCOMPARE(data.m_savedLine.y2(), data.m_correctLine.y2() + 0.15);
    QCOMPARE(data.m_savedLine.x1(), 2.0);
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const double above
            = data.m_points.points[i].y() - LineAt(data.m_correctLine, data.m_points.points[i].x());
        QVERIFY(qAbs(above - 0.15) <= MaxError(0.01));
    }
    // Screen 28: force data 4 N above the line they are made from.
    m_pDoc->EnterScreen(28);
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const double above
            = data.m_points.points[i].y() - LineAt(SetUpLine(28), data.m_points.points[i].x());
        QVERIFY(qAbs(above - 4) <= MaxError(0.8));
    }
    // Screen 24 has none: the red line lies on the yellow one.
    m_pDoc->EnterScreen(24);
    CompareLine(data.m_savedLine, { 2, 0.08, 18, 0.72 });
    // Screen 16's red line is the line of the data; screen 17's is a poor fit.
    m_pDoc->EnterScreen(16);
    CompareLine(data.m_savedLine, { 1, 0.5, 9, 4.5 });
    m_pDoc->EnterScreen(17);
    QVERIFY(qAbs(data.m_savedLine.y1() - 0.55) < 1e-12);
    QVERIFY(qAbs(data.m_savedLine.y2() - 3.6) < 1e-12);
    QCOMPARE(data.m_savedLine.x1(), 1.0);
    QCOMPARE(data.m_savedLine.x2(), 9.0);
    CompareLine(data.m_correctLine, { 1, 0.5, 9, 4.5 });
}

void TestDataGeneration::outlierAndLeastSquaresRefit()
{
    for (int screen : { 40, 41, 42, 43 }) {
        m_pDoc->EnterScreen(screen);
        const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
        QCOMPARE(points.size(), 9);
        QCOMPARE(points[6].y(), 35.0);
        // Far below the line through the others (about 70 there).
        QVERIFY(LineAt(QLineF(2, 20, 9, 90), points[6].x()) - 35 > 25);
    }
    m_pDoc->EnterScreen(41);
    const CDataSet &data = m_pDoc->DataSet();
    const QList<QPointF> &points = data.m_points.points;
    // The least-squares line of all nine points, outlier included, from the
    // first point's x to the last one's.
    QCOMPARE(data.m_correctLine.x1(), points[0].x());
    QCOMPARE(data.m_correctLine.x2(), points[8].x());
    QVERIFY(NearLine(data.m_correctLine, LeastSquaresLine(points), 1e-9));
    // The outlier pulls the fitted line off the generating one.
    QVERIFY(qAbs(data.m_correctLine.y1() - 20) + qAbs(data.m_correctLine.y2() - 90) > 1);

    // A least-squares fit of points on a line gives that line; fewer than
    // two x values leave the line alone.
    CDataSet exact;
    exact.m_correctLine = QLineF(2, 0, 9, 0);
    exact.m_points.points = QList<QPointF>(3);
    exact.m_points.points[0] = QPointF(1, 3);
    exact.m_points.points[1] = QPointF(2, 5);
    exact.m_points.points[2] = QPointF(4, 9);
    FitCorrectLine(exact);
    QVERIFY(NearLine(exact.m_correctLine, QLineF(1, 3, 4, 9), 1e-12));
    exact.m_points.points = QList<QPointF>(2);
    exact.m_points.points[0] = QPointF(3, 1);
    exact.m_points.points[1] = QPointF(3, 2);
    FitCorrectLine(exact);
    QVERIFY(NearLine(exact.m_correctLine, QLineF(1, 3, 4, 9), 0));
}

// Each point draws its x (with random x), then the sign, then the size.
void TestDataGeneration::drawOrderPerPoint()
{
    // x at the top of its part, sign minus, size u = 1 (no error).
    ScriptedDraws draws({ 32767, 0, 32767 });
    m_pDoc->EnterScreen(18);
    const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
    QCOMPARE(draws.Used(), size_t(45));
    for (int i = 0; i < 15; ++i) {
        QVERIFY(qAbs(points[i].x() - (2 + (i + 1) * 7.0 / 15)) < 1e-12);
        QVERIFY(qAbs(points[i].y() - LineAt(QLineF(2, 20, 9, 90), points[i].x())) < 1e-12);
    }
    // Without random x: sign and size only. 16383 is minus, 16384 plus.
    for (int sign : { 16383, 16384 }) {
        const double u = 0.25;
        ScriptedDraws twoDraws({ sign, int(u * 32767) });
        m_pDoc->EnterScreen(27);
        QCOMPARE(twoDraws.Used(), size_t(40));
        const double d = 3 * std::sqrt(-2 * std::log(int(u * 32767) / 32767.0));
        const QList<QPointF> &p = m_pDoc->DataSet().m_points.points;
        QVERIFY(qAbs(p[0].y() - (12 + (sign == 16383 ? -d : d))) < 1e-9);
    }
}

// A size draw of 0 would make the error infinite: that draw is taken again.
void TestDataGeneration::zeroSizeDrawIsDrawnAgain()
{
    // Point 0: x at the bottom of its part, sign plus, size 0 (drawn again
    // twice), size 32767 (no error).
    ScriptedDraws draws({ 0, 32767, 0, 0, 32767 });
    m_pDoc->EnterScreen(18);
    const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
    QVERIFY(AllFinite(points));
    QCOMPARE(points[0].x(), 2.0);
    QCOMPARE(points[0].y(), LineAt(QLineF(2, 20, 9, 90), 2.0));
    // Every later point repeats 32767: x at the top of its part, plus, no
    // error.
    QCOMPARE(draws.Used(), size_t(5 + 3 * 14));
}

// On screen 9 a negative error larger than x leaves no square root: the sign
// and the size are drawn again.
void TestDataGeneration::negativeRadicandIsDrawnAgain()
{
    // Point 0: x = 5.6 (the bottom of its part, 0.6 inside it), sign minus,
    // size 1 (error about 9.1 > 5.6): drawn again as sign plus, size 32767
    // (no error).
    ScriptedDraws draws({ 0, 0, 1, 32767, 32767 });
    m_pDoc->EnterScreen(9);
    const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
    QVERIFY(AllFinite(points));
    // x as the table shows it, in whole units of 10^-4; y the square root of
    // 5.6 with two decimals.
    QCOMPARE(points[0].x(), 6.0);
    QCOMPARE(points[0].y(), 2.37);
    QCOMPARE(draws.Used(), size_t(5 + 3 * 14));
}

// A generator stuck at 0 (only a broken script can be) still ends, with
// finite points.
void TestDataGeneration::brokenGeneratorEndsWithFinitePoints()
{
    for (int screen : { 4, 9, 18, 24, 41 }) {
        ScriptedDraws draws({ 0 });
        m_pDoc->EnterScreen(screen);
        QVERIFY(AllFinite(m_pDoc->DataSet().m_points.points));
        QVERIFY(AllFinite(m_pDoc->DataSet().m_savedPoints.points));
        QVERIFY(std::isfinite(m_pDoc->DataSet().m_correctLine.y2()));
    }
}

void TestDataGeneration::squareRootFormIsAlwaysFinite()
{
    platform::SeedRand(9);
    for (int visit = 0; visit < 300; ++visit) {
        m_pDoc->EnterScreen(9);
        const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
        QVERIFY(AllFinite(points));
        for (int i = 0; i < points.size(); ++i) {
            QVERIFY(points[i].y() >= 0);
            QVERIFY(qAbs(points[i].y() * points[i].y() - points[i].x()) <= MaxError(2));
        }
    }
}

void TestDataGeneration::seededRunsRepeat()
{
    platform::SeedRand(1234);
    m_pDoc->EnterScreen(19);
    const QList<QPointF> first = m_pDoc->DataSet().m_points.points;
    platform::SeedRand(1234);
    m_pDoc->EnterScreen(19);
    const QList<QPointF> &again = m_pDoc->DataSet().m_points.points;
    for (int i = 0; i < first.size(); ++i) {
        QCOMPARE(again[i].x(), first[i].x());
        QCOMPARE(again[i].y(), first[i].y());
    }
    platform::SeedRand(4321);
    m_pDoc->EnterScreen(19);
    QVERIFY(m_pDoc->DataSet().m_points.points[0].x() != first[0].x());
}

void TestDataGeneration::referenceLineFitsThePoints_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("skip");
    for (int screen : { 18, 19, 27, 28, 29, 30, 38, 39, 41 })
        QTest::addRow("%d", screen) << screen << -1;
    // Screen 42 asks for the line through the eight points without the
    // outlier (index 6).
    QTest::newRow("42 without the outlier") << 42 << 6;
}

void TestDataGeneration::referenceLineFitsThePoints()
{
    QFETCH(int, screen);
    QFETCH(int, skip);
    for (unsigned int seed = 1; seed <= 50; ++seed) {
        platform::SeedRand(seed);
        m_pDoc->EnterScreen(screen);
        const CDataSet &data = m_pDoc->DataSet();
        const QList<QPointF> &points = data.m_points.points;
        const QLineF expected = LeastSquaresLine(points, skip);
        QVERIFY2(NearLine(data.m_correctLine, expected, 1e-9), qPrintable(QString::number(seed)));
        // From the first point to the last.
        QCOMPARE(data.m_correctLine.x1(), points[0].x());
        QCOMPARE(data.m_correctLine.x2(), points[points.size() - 1].x());
        if (skip >= 0) {
            // Far from the line through all nine points, which the outlier
            // pulls down.
            const QLineF withOutlier = LeastSquaresLine(points);
            QVERIFY(Midpoint(data.m_correctLine).y() - Midpoint(withOutlier).y() > 1);
        }
    }
}

// Lesson 3: the points carry the systematic error, and so does their line:
// over many data sets the reference lies the offset above the line the data
// were made from (on average; each set also has its random error).
void TestDataGeneration::referenceHoldsTheSystematicOffset()
{
    for (int screen : { 28, 29 }) {
        double sum = 0;
        const int sets = 200;
        double offset = 0;
        for (int seed = 1; seed <= sets; ++seed) {
            platform::SeedRand(static_cast<unsigned int>(seed));
            m_pDoc->EnterScreen(screen);
            const CDataSet &data = m_pDoc->DataSet();
            offset = data.m_systematicError;
            const QLineF made = screen == 28 ? QLineF(10, 10, 90, 90) : QLineF(1, 12, 9, -40);
            const QPointF mid = Midpoint(data.m_correctLine);
            sum += mid.y() - LineAt(made, mid.x());
        }
        QVERIFY(offset > 0);
        QVERIFY2(
            qAbs(sum / sets - offset) < 0.25 * offset, qPrintable(QString::number(sum / sets)));
    }
}

// The examples draw the lines they were set up with; only the exercises
// refit.
void TestDataGeneration::examplesKeepTheirLines()
{
    platform::SeedRand(77);
    m_pDoc->EnterScreen(16);
    CompareLine(m_pDoc->DataSet().m_correctLine, { 1, 0.5, 9, 4.5 });
    for (int screen : { 36, 37, 40, 43 }) {
        m_pDoc->EnterScreen(screen);
        CompareLine(m_pDoc->DataSet().m_correctLine, { 2, 20, 9, 90 });
    }
    m_pDoc->EnterScreen(24);
    CompareLine(m_pDoc->DataSet().m_correctLine, { 2, 0.08, 18, 0.72 });
}

void TestDataGeneration::pointsStayOnTheAxes_data()
{
    QTest::addColumn<int>("screen");
    for (int screen :
        { 2, 3, 8, 16, 17, 18, 19, 24, 25, 26, 27, 28, 29, 30, 36, 37, 38, 39, 40, 41, 42, 43 })
        QTest::addRow("%d", screen) << screen;
}

// Every point of a screen with fixed axes lies within them (edges included),
// over many visits.
void TestDataGeneration::pointsStayOnTheAxes()
{
    QFETCH(int, screen);
    const CGraphAxes &axes = m_pDoc->Graph();
    // Before points were drawn again, up to 1.7 % of visits put one outside.
    for (unsigned int seed = 1; seed <= 1000; ++seed) {
        platform::SeedRand(seed);
        m_pDoc->EnterScreen(screen);
        const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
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
void TestDataGeneration::pointOutsideTheAxesIsDrawnAgain()
{
    // Screen 27 has middle x values: each point draws a sign and a size.
    // First point: minus, the largest size (12 - 13.7 < 0: outside), then
    // minus, the size of u = 16384 / 32767 (3 × sqrt(2 ln 2) ≈ 3.5). Every
    // later draw repeats 16384: each point's error is that size, each second
    // point's sign the other way from the point before.
    ScriptedDraws draws({ 0, 1, 0, 16384 });
    m_pDoc->EnterScreen(27);
    const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
    const double size = std::sqrt(std::fabs(2 * 3.0 * 3.0 * std::log(16384.0 / 32767.0)));
    QCOMPARE(points[0].x(), 12.0);
    QCOMPARE(points[0].y(), 12.0 - size);
    QCOMPARE(points[1].y(), 16.0 + size);
    // Two draws for the point outside, two for the redraw, two for each of
    // the other 19 points.
    QCOMPARE(draws.Used(), size_t(4 + 2 * 19));

    // A generator that only ever gives outside draws ends, with every point
    // on the axes.
    ScriptedDraws stuck({ 0, 1 });
    m_pDoc->EnterScreen(29);
    const CGraphAxes &axes = m_pDoc->Graph();
    const QList<QPointF> &stuckPoints = m_pDoc->DataSet().m_points.points;
    QCOMPARE(stuckPoints.size(), 20);
    for (int i = 0; i < stuckPoints.size(); ++i) {
        QVERIFY(stuckPoints[i].y() >= axes.m_yMin);
        QVERIFY(stuckPoints[i].y() <= axes.m_yMin + axes.m_yRange);
    }
}

void TestDataGeneration::tableIsTheData_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("xColumn"); // the table column that shows x
    QTest::addColumn<double>("xFactor"); // from the stored x to the column's x
    QTest::addColumn<int>("yColumn");
    QTest::newRow("scaling exercise 1") << 4 << 0 << 1.0 << 1;
    QTest::newRow("scaling exercise 2") << 6 << 0 << 1.0 << 1;
    QTest::newRow("kinetics") << 8 << 0 << 1e-3 << 2;
    QTest::newRow("exponents") << 9 << 0 << 1e-4 << 2;
}

// The rows of the table, read back as numbers, are the stored points: the
// check and the answer screens use exactly what the student reads.
void TestDataGeneration::tableIsTheData()
{
    QFETCH(int, screen);
    QFETCH(int, xColumn);
    QFETCH(double, xFactor);
    QFETCH(int, yColumn);
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        platform::SeedRand(seed);
        m_pDoc->EnterScreen(screen);
        const QList<QPointF> &points = m_pDoc->DataSet().m_points.points;
        const QStringList lines = m_pDoc->Screens()[screen].m_strText.split(u"\r\n"_s);
        // The rows are the last lines with a tab and a leading digit.
        QStringList rows;
        for (const QString &line : lines) {
            if (line.contains(u'\t') && !line.isEmpty() && (line[0].isDigit() || line[0] == u' '))
                rows.append(line);
        }
        QCOMPARE(rows.size(), qsizetype(points.size()));
        for (int i = 0; i < points.size(); ++i) {
            const QStringList cells = rows[i].split(u'\t', Qt::SkipEmptyParts);
            bool bX = false, bY = false;
            const double x = cells.value(xColumn).trimmed().toDouble(&bX);
            const double y = cells.value(yColumn).trimmed().toDouble(&bY);
            QVERIFY(bX && bY);
            // The stored y is the cell's number itself; x in its units is
            // the cell's number over the power of ten, a whole number.
            QCOMPARE(points[i].y(), y);
            QCOMPARE(points[i].x(), std::round(x / xFactor));
            if (screen == 4 || screen == 6)
                QCOMPARE(points[i].x(), x);
        }
        // The answer screen brings back the same points.
        if (screen == 4 || screen == 6 || screen == 9) {
            const QList<QPointF> &saved = m_pDoc->DataSet().m_savedPoints.points;
            for (int i = 0; i < points.size(); ++i)
                QCOMPARE(saved[i].x(), points[i].x());
        }
    }
}

void TestDataGeneration::balancedNeighboursErrBothWays_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("balanced");
    for (int n : { 16, 17, 24, 25, 26, 27, 28, 29, 30 })
        QTest::addRow("%d", n) << n << true;
    // The exercises of lessons 2 and 4 draw every sign freely.
    for (int n : { 18, 38 })
        QTest::addRow("%d free", n) << n << false;
}

// With balanced signs, of points 0 and 1, 2 and 3, ... one lies above the
// line the data were made from (with their systematic error) and one below,
// never on it.
void TestDataGeneration::balancedNeighboursErrBothWays()
{
    QFETCH(int, screen);
    QFETCH(bool, balanced);
    int unbalancedPairs = 0;
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        platform::SeedRand(seed);
        m_pDoc->EnterScreen(screen);
        const CDataSet &data = m_pDoc->DataSet();
        QCOMPARE(data.m_bBalancedSigns, balanced);
        const QLineF made = SetUpLine(screen);
        const QList<QPointF> &points = data.m_points.points;
        const auto off = [&](int i) {
            return points[i].y() - data.m_systematicError - LineAt(made, points[i].x());
        };
        for (int i = 0; i + 1 < points.size(); i += 2) {
            if (!balanced) {
                unbalancedPairs += off(i) * off(i + 1) > 0 ? 1 : 0;
                continue;
            }
            QVERIFY2(off(i) * off(i + 1) < 0,
                qPrintable(u"seed %1, points %2 and %3: %4, %5"_s.arg(seed)
                               .arg(i)
                               .arg(i + 1)
                               .arg(off(i))
                               .arg(off(i + 1))));
        }
    }
    // Drawn freely, about half of the pairs err the same way.
    if (!balanced)
        QVERIFY(unbalancedPairs > 100);
}

void TestDataGeneration::tableXValuesLieInsideTheirParts_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<double>("inset");
    QTest::newRow("4") << 4 << 0.6;
    QTest::newRow("6") << 6 << 0.6;
    QTest::newRow("9") << 9 << 0.6;
    QTest::newRow("18, no table") << 18 << 0.0;
}

// The x values of the table screens lie 0.6 inside their parts (before the
// table rounds them to whole units), so that neighbours differ by more than
// one unit and never share a row.
void TestDataGeneration::tableXValuesLieInsideTheirParts()
{
    QFETCH(int, screen);
    QFETCH(double, inset);
    // The first point at the very bottom of its part, the second at the very
    // top of its own: as close as two neighbours can come.
    ScriptedDraws draws({ 0, 32767, 16384, 32767, 32767, 16384 });
    m_pDoc->EnterScreen(screen);
    const CDataSet &data = m_pDoc->DataSet();
    QCOMPARE(data.m_xInset, inset);
    const QLineF made = SetUpLine(screen);
    const double step = (made.x2() - made.x1()) / data.m_points.points.size();
    // The table screens hold x as the table shows it, rounded to whole units.
    const bool bRounded = screen != 18;
    const double lowest = made.x1() + inset;
    const double highest = made.x1() + 2 * step - inset;
    QCOMPARE(data.m_points.points[0].x(), bRounded ? std::round(lowest) : lowest);
    QCOMPARE(data.m_points.points[1].x(), bRounded ? std::round(highest) : highest);
    QVERIFY(data.m_points.points[1].x() > data.m_points.points[0].x());
}

// The error type exercises compare the points with the line they were made
// from; no other screen has an expected line.
void TestDataGeneration::expectedLineOnTheErrorTypeExercises()
{
    for (int screen = 0; screen < kScreenCount; ++screen) {
        m_pDoc->EnterScreen(screen);
        const QLineF &expected = m_pDoc->DataSet().m_expectedLine;
        if (screen >= 27 && screen <= 30) {
            const QLineF made = SetUpLine(screen);
            QVERIFY(expected.x1() == made.x1() && expected.y1() == made.y1()
                && expected.x2() == made.x2() && expected.y2() == made.y2());
        } else {
            QVERIFY2(expected.x1() == 0 && expected.x2() == 0, qPrintable(QString::number(screen)));
        }
    }
}

QTEST_MAIN(TestDataGeneration)
#include "tst_datageneration.moc"
