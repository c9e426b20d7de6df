// SPDX-License-Identifier: MIT
// The data of the last lesson's screens, over many data sets: what each
// screen's text claims about its graph holds for every one the program can
// draw, and every worked example passes the check the exercises use.
#include "exercise/dataset.h"
#include "exercise/qualitydata.h"
#include "grading/qualitychecks.h"
#include "lesson/plotwisedoc.h"
#include "lesson/student.h"
#include "platform/random.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDataSets = 300;

bool inPlot(const GraphAxes &axes, const QPointF &p)
{
    return p.x() >= axes.m_xMin && p.x() <= axes.m_xMin + axes.m_xRange && p.y() >= axes.m_yMin
        && p.y() <= axes.m_yMin + axes.m_yRange;
}

bool allInPlot(const PlotwiseDoc &doc)
{
    for (int i = 0; i < doc.dataSet().m_points.points.size(); ++i)
        if (!inPlot(doc.graph(), doc.dataSet().m_points.points[i]))
            return false;
    return true;
}

std::vector<double> column(const QList<QPointF> &points, bool x)
{
    std::vector<double> values;
    for (int i = 0; i < points.size(); ++i)
        values.push_back(x ? points[i].x() : points[i].y());
    return values;
}

QString captured(const QString &text, const QString &pattern, int n = 1)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(n) : QString();
}

// The rows of a two-column table in the screen text, as numbers.
QList<QPointF> tableRows(const QString &text, const QString &header)
{
    QList<QPointF> rows;
    const QStringList lines = text.split(u"\r\n"_s);
    const qsizetype start = lines.indexOf(header);
    for (qsizetype i = start + 1; start >= 0 && i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        bool okX = false, okY = false;
        if (cells.size() != 2)
            break;
        const double x = cells[0].toDouble(&okX);
        const double y = cells[1].toDouble(&okY);
        if (!okX || !okY)
            break;
        rows << QPointF(x, y);
    }
    return rows;
}

} // namespace

class TestQualityData : public QObject
{
    Q_OBJECT

private slots:
    void init() { platform::setRandSource({}); }
    void residualTableBalances();
    void residualPlotIsABand();
    void patternExerciseShowsItsPattern();
    void uncertaintyExamplePassesTheCheck();
    void slopeExerciseCanBeAnsweredFromItsText();
    void fallExampleGivesG();
    void straighteningExerciseCanBeAnsweredFromItsTable();
    void handLinesNeedFourPoints();
    void textsDescribeTheirPoints_data();
    void textsDescribeTheirPoints();
};

// Screen 46: the table's residuals add up to zero, as its text says, and the
// yellow line is the least-squares line of the points on the graph.
void TestQualityData::residualTableBalances()
{
    PlotwiseDoc doc;
    for (int seed = 1; seed <= kDataSets; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(kResidualsScreen);
        const DataSet &data = doc.dataSet();
        QVERIFY(data.m_fit);
        QCOMPARE(data.m_points.points.size(), 10);
        QVERIFY(allInPlot(doc));
        QVERIFY(data.m_showCorrectLine);
        const QString &text = doc.screens()[kResidualsScreen].m_text;
        QCOMPARE(captured(text, u"The residuals add up to (\\S+) mm"_s), u"0.00"_s);
        // The line's ends lie on the fit of the drawn points.
        const std::optional<LinearFit> fit = fitLine(data.m_points.points);
        QVERIFY(fit);
        QVERIFY(std::fabs(fit->m_slope - data.m_fit->m_slope) < 1e-12);
        QVERIFY(std::fabs(data.m_correctLine.y1() - fit->valueAt(1)) < 1e-9);
        QVERIFY(std::fabs(data.m_correctLine.y2() - fit->valueAt(10)) < 1e-9);
        // Each row: load, extension, the line's value, their difference.
        const QStringList lines = text.split(u"\r\n"_s);
        const qsizetype header
            = lines.indexOf(u"Load (N)\tExtension (mm)\tLine (mm)\tResidual (mm)"_s);
        QVERIFY(header >= 0);
        for (int i = 0; i < 10; ++i) {
            const QStringList cells = lines[header + 1 + i].split(u'\t');
            QCOMPARE(cells.size(), 4);
            QCOMPARE(cells[0].toDouble(), data.m_points.points[i].x());
            QCOMPARE(cells[1].toDouble(), data.m_points.points[i].y());
            QVERIFY(std::fabs(cells[3].toDouble()
                        - (data.m_points.points[i].y() - fit->valueAt(data.m_points.points[i].x())))
                <= 0.005 + 1e-12);
        }
    }
}

// Screen 47: a residual plot, of residuals from the measured points' fit,
// that shows a random band, within the plot.
void TestQualityData::residualPlotIsABand()
{
    PlotwiseDoc doc;
    for (int seed = 1; seed <= kDataSets; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(kResidualPlotScreen);
        const DataSet &data = doc.dataSet();
        QVERIFY(data.m_residualPlot);
        QVERIFY(data.m_fit);
        QVERIFY(allInPlot(doc));
        const std::vector<double> residuals = residualsOf(data.m_savedPoints.points, *data.m_fit);
        QCOMPARE(data.m_points.points.size(), data.m_savedPoints.points.size());
        for (int i = 0; i < data.m_points.points.size(); ++i) {
            QCOMPARE(data.m_points.points[i].x(), data.m_savedPoints.points[i].x());
            QCOMPARE(data.m_points.points[i].y(), residuals[std::size_t(i)]);
        }
        QCOMPARE(classifyResiduals(
                     column(data.m_points.points, true), column(data.m_points.points, false)),
            ResidualPattern::Band);
    }
}

// Screen 48: the plot shows the pattern the exercise grades, and every
// pattern comes up.
void TestQualityData::patternExerciseShowsItsPattern()
{
    PlotwiseDoc doc;
    std::set<int> seen;
    for (int seed = 1; seed <= kDataSets; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(kPatternScreen);
        const DataSet &data = doc.dataSet();
        QVERIFY(data.m_pattern >= 0 && data.m_pattern < kResidualPatternCount);
        QVERIFY(data.m_residualPlot);
        QVERIFY(allInPlot(doc));
        QVERIFY(data.m_fit);
        // The trend comes from a line through the origin, the others from a
        // line with an intercept.
        QCOMPARE(data.m_fit->m_model == FitModel::ThroughOrigin,
            data.m_pattern == int(ResidualPattern::Trend));
        const std::optional<ResidualPattern> shown = classifyResiduals(
            column(data.m_points.points, true), column(data.m_points.points, false));
        QVERIFY2(shown && int(*shown) == data.m_pattern, qPrintable(QString::number(seed)));
        seen.insert(data.m_pattern);
    }
    QCOMPARE(seen.size(), std::size_t(kResidualPatternCount));
}

// Screen 49: the reported slope passes the slope check, and the hand method
// lands within a factor of two of the formula, as the text says.
void TestQualityData::uncertaintyExamplePassesTheCheck()
{
    PlotwiseDoc doc;
    for (int seed = 1; seed <= kDataSets; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(kUncertaintyScreen);
        const DataSet &data = doc.dataSet();
        QVERIFY(data.m_fit);
        QVERIFY(allInPlot(doc));
        QVERIFY(data.m_showSavedLine && data.m_showSecondSavedLine);
        const QString &text = doc.screens()[kUncertaintyScreen].m_text;
        const QString b = captured(text, u"Reported: acceleration = \\((\\S+) ± (\\S+)\\) m/s²"_s);
        const QString u
            = captured(text, u"Reported: acceleration = \\((\\S+) ± (\\S+)\\) m/s²"_s, 2);
        QVERIFY2(!b.isEmpty() && !u.isEmpty(), qPrintable(text));
        QCOMPARE(judgeSlope(b, u, data.m_fit->m_slope, data.m_fit->m_slopeUncertainty),
            SlopeFault::None);
        const double half = captured(text, u"half the difference (\\S+) m/s²"_s).toDouble();
        const double formula = captured(text, u"so u\\(b\\) = (\\S+) m/s²"_s).toDouble();
        QVERIFY(std::fabs(formula - data.m_fit->m_slopeUncertainty) < 5e-5);
        QVERIFY2(half >= formula / 2 && half <= 2 * formula, qPrintable(text));
        // Steepest above the least-squares slope, shallowest below it.
        const auto slope = [](const QLineF &l) { return (l.y2() - l.y1()) / (l.x2() - l.x1()); };
        QVERIFY(slope(data.m_savedLine) > data.m_fit->m_slope);
        QVERIFY(slope(data.m_secondSavedLine) < data.m_fit->m_slope);
        // u(b) = s / √Σ(x - x̄)² with the text's own numbers.
        const double s = captured(text, u"residual standard deviation s = (\\S+) m/s"_s).toDouble();
        const double sxx = captured(text, u"Σ\\(x - x̄\\)² = (\\S+) s²"_s).toDouble();
        QCOMPARE(sxx, 82.5);
        QVERIFY(std::fabs(s / std::sqrt(sxx) - formula) < 1e-4);
    }
}

// Screen 50: the table is the data, and a student who reads the line's ends
// and the residual standard deviation from the text and works as the lesson
// taught passes.
void TestQualityData::slopeExerciseCanBeAnsweredFromItsText()
{
    PlotwiseDoc doc;
    for (int seed = 1; seed <= kDataSets; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(kSlopeScreen);
        const DataSet &data = doc.dataSet();
        QVERIFY(data.m_fit);
        QVERIFY(allInPlot(doc));
        const QString &text = doc.screens()[kSlopeScreen].m_text;
        const QList<QPointF> rows = tableRows(text, u"Time (s)\tSpeed (m/s)"_s);
        QCOMPARE(rows.size(), qsizetype(data.m_points.points.size()));
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(QPointF(data.m_points.points[i].x(), data.m_points.points[i].y()), rows[i]);
        const QRegularExpressionMatch ends = QRegularExpression(
            u"runs from \\((\\S+) s, (\\S+) m/s\\) to \\((\\S+) s, (\\S+) m/s\\)"_s)
                                                 .match(text);
        QVERIFY(ends.hasMatch());
        const double slope = (ends.captured(4).toDouble() - ends.captured(2).toDouble())
            / (ends.captured(3).toDouble() - ends.captured(1).toDouble());
        const double s = captured(text, u"residual standard deviation is (\\S+) m/s"_s).toDouble();
        const auto answer = roundedSlope(slope, s / std::sqrt(82.5));
        QVERIFY(answer);
        QCOMPARE(judgeSlope(answer->first, answer->second, data.m_fit->m_slope,
                     data.m_fit->m_slopeUncertainty),
            SlopeFault::None);
    }
}

// Screen 51: the fall against t² is fitted through the origin, and g = 2b
// comes out near 9.81 m/s².
void TestQualityData::fallExampleGivesG()
{
    PlotwiseDoc doc;
    for (int seed = 1; seed <= kDataSets; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(kStraightScreen);
        const DataSet &data = doc.dataSet();
        QVERIFY(data.m_fit);
        QCOMPARE(data.m_fit->m_model, FitModel::ThroughOrigin);
        QVERIFY(allInPlot(doc));
        const QString &text = doc.screens()[kStraightScreen].m_text;
        const double g = captured(text, u"so g = 2b = (\\S+) m/s²"_s).toDouble();
        QVERIFY(std::fabs(g - 2 * data.m_fit->m_slope) <= 0.005 + 1e-12);
        QVERIFY2(std::fabs(g - 9.81) < 0.3, qPrintable(text));
        // The yellow line starts at the origin.
        QCOMPARE(data.m_correctLine.x1(), 0.0);
        QCOMPARE(data.m_correctLine.y1(), 0.0);
    }
}

// Screen 52: both kinds of curve come up, on axes of their own, within the
// plot; the table is the data; and the right answer worked out from the
// table alone passes.
void TestQualityData::straighteningExerciseCanBeAnsweredFromItsTable()
{
    PlotwiseDoc doc;
    std::set<int> seen;
    for (int seed = 1; seed <= kDataSets; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(kStraighteningScreen);
        const DataSet &data = doc.dataSet();
        const bool decay = data.m_pattern == int(CurveKind::Decay);
        seen.insert(data.m_pattern);
        QVERIFY(allInPlot(doc));
        QCOMPARE(doc.graph().m_yLabel, decay ? u"Count rate (counts/s)"_s : u"Distance (m)"_s);
        const QString &text = doc.screens()[kStraighteningScreen].m_text;
        const QList<QPointF> rows = tableRows(
            text, decay ? u"Time (min)\tCount rate (counts/s)"_s : u"Time (s)\tDistance (m)"_s);
        QCOMPARE(rows.size(), qsizetype(data.m_points.points.size()));
        QList<QPointF> fromTable;
        fromTable.resize(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(QPointF(data.m_points.points[i].x(), data.m_points.points[i].y()), rows[i]);
            fromTable[i] = QPointF(rows[i].x(), rows[i].y());
        }
        const CurveKind kind = decay ? CurveKind::Decay : CurveKind::Square;
        const std::optional<double> constant = curveConstant(fromTable, kind);
        QVERIFY(constant);
        QVERIFY(decay ? *constant > 0.1 && *constant < 0.4 : *constant > 2 && *constant < 6);
        const StraighteningAnswer answer { int(decay ? Straightening::LogY
                                                     : Straightening::XSquared),
            QString::number(*constant, 'f', 3),
            int(decay ? ConstantUnit::PerMinute : ConstantUnit::MetresPerSecondSquared) };
        QCOMPARE(judgeStraightening(data, answer), StraighteningFault::None);
    }
    QCOMPARE(seen.size(), std::size_t(2));
}

void TestQualityData::handLinesNeedFourPoints()
{
    QList<QPointF> points;
    points.resize(3);
    for (int i = 0; i < 3; ++i)
        points[i] = QPointF(i, 2.0 * i + (i == 1 ? 0.5 : 0.0));
    const std::optional<LinearFit> fit = fitLine(points);
    QVERIFY(fit);
    QVERIFY(!handMethodLines(points, *fit));
    points.resize(4);
    for (int i = 0; i < 4; ++i)
        points[i] = QPointF(i, 2.0 * i + (i % 2 ? 0.5 : -0.5));
    const std::optional<LinearFit> four = fitLine(points);
    QVERIFY(four);
    const std::optional<HandLines> lines = handMethodLines(points, *four);
    QVERIFY(lines);
    // Both run from the first x to the last, the steeper above at the right.
    QCOMPARE(lines->steepest.x1(), 0.0);
    QCOMPARE(lines->steepest.x2(), 3.0);
    QVERIFY(lines->steepest.y2() > lines->shallowest.y2());
    QVERIFY(lines->halfDifference() > 0);
}

void TestQualityData::textsDescribeTheirPoints_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("claim");
    QTest::addColumn<QList<double>>("xs"); // the x of the points (or the measured points)
    const auto range = [](double first, double step, int n) {
        QList<double> xs;
        for (int i = 0; i < n; ++i)
            xs << first + step * i;
        return xs;
    };
    QTest::newRow("spring") << kResidualsScreen << u"loaded with 1 N, 2 N and so on up to 10 N"_s
                            << range(1, 1, 10);
    QTest::newRow("spring's residuals")
        << kResidualPlotScreen << u"drawn against its load"_s << range(1, 1, 10);
    QTest::newRow("rod") << kPatternScreen << u"twelve temperatures from 4 °C to 92 °C"_s
                         << range(4, 8, 12);
    QTest::newRow("trolley") << kUncertaintyScreen << u"its speed is measured every second"_s
                             << range(1, 1, 10);
    QTest::newRow("new trolley run")
        << kSlopeScreen << u"its speed every second from 1 s to 10 s"_s << range(1, 1, 10);
    QList<double> squares;
    for (int i = 1; i <= 10; ++i)
        squares << std::round(0.01 * i * i * 100) / 100;
    QTest::newRow("fall") << kStraightScreen << u"measured every 0.1 s"_s << squares;
}

// What a screen's text says of its points' x holds for every data set.
void TestQualityData::textsDescribeTheirPoints()
{
    QFETCH(int, screen);
    QFETCH(QString, claim);
    QFETCH(QList<double>, xs);
    PlotwiseDoc doc;
    for (int seed = 1; seed <= 20; ++seed) {
        platform::seedRand(unsigned(seed));
        doc.enterScreen(screen);
        QVERIFY2(doc.screens()[screen].m_text.contains(claim), qPrintable(claim));
        const QList<QPointF> &points = doc.dataSet().m_points.points;
        QCOMPARE(points.size(), int(xs.size()));
        for (int i = 0; i < points.size(); ++i)
            QVERIFY2(std::fabs(points[i].x() - xs[i]) < 1e-9, qPrintable(QString::number(i)));
    }
}

QTEST_MAIN(TestQualityData)
#include "tst_qualitydata.moc"
