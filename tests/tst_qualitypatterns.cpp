// SPDX-License-Identifier: MIT
// The residual pattern and the straightened curve of the last lesson, with
// the reason each message gives, and the answer shown after the sixth failure.
#include "qualitychecksfixture.h"

#include <QTest>

namespace {

// Replaces the points that `data` held before. Only the points are set, so the caller still has to
// set the screen, `m_residualPlot` and the pattern itself.
void setResiduals(DataSet &data, const QList<QPointF> &points)
{
    // The list gets its full length first, because the loop assigns by index and does not append;
    // a shorter list would be written past its end.
    data.m_points.points = QList<QPointF>(int(points.size()));
    for (int i = 0; i < points.size(); ++i)
        data.m_points.points[i] = QPointF(points[i].x(), points[i].y());
}

// Twelve residuals at 4, 12, ..., 92 °C made by `shape`.
QList<QPointF> rod(const std::function<double(int, double)> &shape)
{
    QList<QPointF> points;
    for (int i = 0; i < 12; ++i) {
        const double x = 4.0 + 8.0 * i;
        points << QPointF(x, shape(i, x));
    }
    return points;
}

// A small scatter that follows neither x nor (x - 48)²: signs + - - + ...
double scatter(int i)
{
    static constexpr double kValues[]
        = { 0.3, -0.2, -0.4, 0.1, 0.25, -0.3, 0.35, -0.15, -0.25, 0.2, 0.1, 0.0 };
    return kValues[i];
}

// The curve of the exercise's kind, exactly: d = a·t² at t = 0.2 to 2.0 s,
// or R = 900·e^(-k·t) at t = 1 to 10 min.
void setCurve(DataSet &data, CurveKind kind, double constant)
{
    data.m_pattern = int(kind);
    data.m_points.points = QList<QPointF>(10);
    for (int i = 0; i < 10; ++i) {
        if (kind == CurveKind::Square) {
            // Counting from i + 1 keeps t = 0 out of the table. With the constant 3.2 the last
            // point is t = 2.0 s, d = 3.2 · 4 = 12.8 m.
            const double t = 0.2 * (i + 1);
            data.m_points.points[i] = QPointF(t, constant * t * t);
        } else {
            const double t = i + 1.0;
            data.m_points.points[i] = QPointF(t, 900.0 * std::exp(-constant * t));
        }
    }
}

} // namespace

// Qt Test runs the private slots as test functions and finds the rows for a test by the suffix
// `_data`, so a test and its data slot must be renamed together. The tests share no members: they
// build their own `DataSet` and `RecordingStudent`, so they can run alone or in another order.
class TestQualityPatterns : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();
    void patternAnswers_data();
    void patternAnswers();
    void straighteningAnswers_data();
    void straighteningAnswers();
    void straighteningMessages();
    void sixthFailureShowsTheAnswer();
};

void TestQualityPatterns::classify_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("pattern"); // -1 for none
    QTest::newRow("band") << rod([](int i, double) { return scatter(i); })
                          << int(ResidualPattern::Band);
    // The bracket changes sign about 25 °C from the middle, as 25.4² is about 645. At x = 4 the
    // curve gives 0.002 · (1936 - 645) = 2.58, at x = 44 it gives 0.002 · (16 - 645) = -1.26. That
    // makes three points above zero, six below and three above; the scatter, at most 0.12 after
    // scaling, flips none of these signs.
    QTest::newRow("curve, ends up") << rod([](int i, double x) {
        return 0.002 * ((x - 48) * (x - 48) - 645) + 0.3 * scatter(i);
    }) << int(ResidualPattern::Curve);
    QTest::newRow("curve, ends down") << rod([](int i, double x) {
        return -0.002 * ((x - 48) * (x - 48) - 645) + 0.3 * scatter(i);
    }) << int(ResidualPattern::Curve);
    // The line runs from 2.3 at x = 4 to -2.1 at x = 92 and crosses zero at x = 50, so it has the
    // same sign change a steady fall needs, with scatter far smaller than the slope's effect.
    QTest::newRow("falling trend")
        << rod([](int i, double x) { return 2.5 - 0.05 * x + 0.3 * scatter(i); })
        << int(ResidualPattern::Trend);
    // The other eleven points stay within 0.5 · 0.4 = 0.2 of zero, so the 2.8 at index 5 is
    // fourteen times the largest of them.
    QTest::newRow("outlier") << rod([](int i, double) { return i == 5 ? 2.8 : 0.5 * scatter(i); })
                             << int(ResidualPattern::Outlier);
    // An outlier on a curve is no one clear pattern.
    QTest::newRow("outlier on a curve") << rod([](int i, double x) {
        return 0.002 * ((x - 48) * (x - 48) - 645) + (i == 5 ? -5.0 : 0.0);
    }) << -1;
    QTest::newRow("too few") << QList<QPointF> { { 1, 0.1 }, { 2, -0.1 }, { 3, 0.2 }, { 4, 0 } }
                             << -1;
    // One NaN among twelve otherwise good residuals must give no pattern, although the rest are
    // the same scatter that counts as a band in the first row.
    QTest::newRow("not finite") << rod([](int i, double) {
        return i == 3 ? std::nan("") : scatter(i);
    }) << -1;
}

void TestQualityPatterns::classify()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, pattern);
    std::vector<double> x, r;
    for (const QPointF &p : points) {
        x.push_back(p.x());
        r.push_back(p.y());
    }
    const std::optional<ResidualPattern> got = classifyResiduals(x, r);
    // An empty optional becomes -1, so that one int column can hold both the patterns and the case
    // of none.
    QCOMPARE(got ? int(*got) : -1, pattern);
}

void TestQualityPatterns::patternAnswers_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("reason");
    const QList<QPointF> band = rod([](int i, double) { return scatter(i); });
    const QList<QPointF> up = rod(
        [](int i, double x) { return 0.002 * ((x - 48) * (x - 48) - 645) + 0.3 * scatter(i); });
    const QList<QPointF> down = rod(
        [](int i, double x) { return -0.002 * ((x - 48) * (x - 48) - 645) + 0.3 * scatter(i); });
    const QList<QPointF> falling
        = rod([](int i, double x) { return 2.5 - 0.05 * x + 0.3 * scatter(i); });
    const QList<QPointF> rising
        = rod([](int i, double x) { return -2.5 + 0.05 * x + 0.3 * scatter(i); });
    // The outlier lies below the line here, at -2.8, while the expected message says 2.80 mm: the
    // distance is given without its sign.
    const QList<QPointF> outlier
        = rod([](int i, double) { return i == 5 ? -2.8 : 0.5 * scatter(i); });
    const int kBand = int(ResidualPattern::Band), kCurve = int(ResidualPattern::Curve),
              kTrend = int(ResidualPattern::Trend), kOutlier = int(ResidualPattern::Outlier);
    // Pairs each of four plots with every possible answer, the right one included. The expected
    // reason goes with the plot and not with the answer, so it stays the same for the whole loop.
    // The answer in the row name keeps the names distinct.
    for (int answer = 0; answer < kResidualPatternCount; ++answer) {
        QTest::addRow("band, answer %d", answer)
            << band << kBand << answer << u"with no shape: a random band"_s;
        QTest::addRow("curve up, answer %d", answer)
            << up << kCurve << answer << u"above the zero line at both ends"_s;
        QTest::addRow("trend, answer %d", answer)
            << falling << kTrend << answer << u"fall steadily from above the zero line"_s;
        QTest::addRow("outlier, answer %d", answer)
            << outlier << kOutlier << answer << u"One point, at 44 °C, lies 2.80 mm"_s;
    }
    // The mirrored shapes need one row each, to show that the wording follows the direction. Both
    // carry a wrong answer, so they take the new data branch of the test.
    QTest::newRow("curve down") << down << kCurve << kBand << u"below the zero line at both ends"_s;
    QTest::newRow("rising trend") << rising << kTrend << kCurve
                                  << u"rise steadily from below the zero line"_s;
}

// The right answer passes; any other gets the reason read from the plot and
// new data.
void TestQualityPatterns::patternAnswers()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(int, pattern);
    QFETCH(int, answer);
    QFETCH(QString, reason);
    DataSet data;
    data.m_screen = kPatternScreen;
    data.m_residualPlot = true;
    data.m_pattern = pattern;
    setResiduals(data, points);
    RecordingStudent student;
    const ResultCode result = checkResidualPattern(data, answer, student);
    // Exactly one message per check: the verdict and the reason have to come together, not in two
    // boxes.
    QCOMPARE(student.messages().size(), 1);
    const QString message = student.last();
    QVERIFY2(message.contains(reason), qPrintable(message));
    if (answer == pattern) {
        QCOMPARE(result, ResultCode::Correct);
        QVERIFY(message.startsWith(u"Correct! "_s));
    } else {
        // A wrong pattern costs the data set at the first try, whereas a wrong straightening
        // answer gives `NotYet` and keeps the points.
        QCOMPARE(result, ResultCode::NewData);
        QVERIFY(message.startsWith(u"Not this time. "_s));
        QVERIFY(message.endsWith(u"click Forward again."_s));
    }
}

// Each faulty row differs from a right row in a single field, so the expected fault can have only
// one cause. The rows therefore do not settle which fault is reported first when several fields
// are wrong.
void TestQualityPatterns::straighteningAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("constant");
    QTest::addColumn<int>("plot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<StraighteningFault>("fault");
    const int square = int(CurveKind::Square), decay = int(CurveKind::Decay);
    const int x2 = int(Straightening::XSquared), root = int(Straightening::SquareRootX),
              log = int(Straightening::LogY), inverse = int(Straightening::ReciprocalX);
    const int ms2 = int(ConstantUnit::MetresPerSecondSquared),
              ms = int(ConstantUnit::MetresPerSecond), perMin = int(ConstantUnit::PerMinute),
              min = int(ConstantUnit::Minutes);
    QTest::newRow("square, right")
        << square << 3.2 << x2 << u"3.2"_s << ms2 << StraighteningFault::None;
    // 3.3 is 3.1% above 3.2 and passes; 3.4 in the next row is 6.25% above and fails.
    QTest::newRow("square, within 5%")
        << square << 3.2 << x2 << u"3.3"_s << ms2 << StraighteningFault::None;
    QTest::newRow("square, 6% off")
        << square << 3.2 << x2 << u"3.4"_s << ms2 << StraighteningFault::ConstantOff;
    QTest::newRow("square against root")
        << square << 3.2 << root << u"3.2"_s << ms2 << StraighteningFault::WrongPlot;
    QTest::newRow("square as log")
        << square << 3.2 << log << u"3.2"_s << ms2 << StraighteningFault::WrongPlot;
    QTest::newRow("square against inverse")
        << square << 3.2 << inverse << u"3.2"_s << ms2 << StraighteningFault::WrongPlot;
    QTest::newRow("no plot chosen")
        << square << 3.2 << -1 << u"3.2"_s << ms2 << StraighteningFault::WrongPlot;
    QTest::newRow("square, empty constant")
        << square << 3.2 << x2 << QString() << ms2 << StraighteningFault::ConstantNotNumber;
    QTest::newRow("square, comma")
        << square << 3.2 << x2 << u"3,2"_s << ms2 << StraighteningFault::ConstantNotNumber;
    QTest::newRow("square, unit m/s")
        << square << 3.2 << x2 << u"3.2"_s << ms << StraighteningFault::WrongUnit;
    QTest::newRow("square, no unit")
        << square << 3.2 << x2 << u"3.2"_s << -1 << StraighteningFault::WrongUnit;
    QTest::newRow("decay, right") << decay << 0.25 << log << u"0.25"_s << perMin
                                  << StraighteningFault::None;
    // ln R against t falls with the slope -k, so -0.25 is what the student reads off the line. The
    // constant asked for is k itself, and the sign slip has its own fault, apart from a constant
    // that is merely off.
    QTest::newRow("decay, the slope itself")
        << decay << 0.25 << log << u"-0.25"_s << perMin << StraighteningFault::ConstantNegative;
    QTest::newRow("decay, far off")
        << decay << 0.25 << log << u"0.5"_s << perMin << StraighteningFault::ConstantOff;
    QTest::newRow("decay against x²")
        << decay << 0.25 << x2 << u"0.25"_s << perMin << StraighteningFault::WrongPlot;
    QTest::newRow("decay, unit min")
        << decay << 0.25 << log << u"0.25"_s << min << StraighteningFault::WrongUnit;
}

void TestQualityPatterns::straighteningAnswers()
{
    QFETCH(int, kind);
    QFETCH(double, constant);
    QFETCH(int, plot);
    QFETCH(QString, typed);
    QFETCH(int, unit);
    QFETCH(StraighteningFault, fault);
    DataSet data;
    data.m_screen = kStraighteningScreen;
    setCurve(data, CurveKind(kind), constant);
    // The points lie exactly on the curve, so the fit must give back the constant they were made
    // from. This is checked first because the typed constants below are chosen relative to it.
    const std::optional<double> fitted = curveConstant(data.m_points.points, CurveKind(kind));
    QVERIFY(fitted);
    QVERIFY(std::fabs(*fitted - constant) < 1e-9);
    const StraighteningAnswer answer { plot, typed, unit };
    QCOMPARE(judgeStraightening(data, answer), fault);
    RecordingStudent student;
    const ResultCode result = checkStraightening(data, answer, student);
    // The data set is new in each row, so a fault here is the first failure and gives `NotYet`,
    // whichever fault it is.
    QCOMPARE(result, fault == StraighteningFault::None ? ResultCode::Correct : ResultCode::NotYet);
    const QString text = straighteningFaultText(data, fault);
    const QString expected = fault == StraighteningFault::None
        ? QString(u"Correct! "_s + text
            + u"\n\nYou have finished this lesson, the last one in Plotwise."_s)
        : QString(text + u"\n\nClick OK, then click Forward to try again."_s);
    QCOMPARE(student.last(), expected);
}

// A wrong plot's message gives the reason read from the table's points.
void TestQualityPatterns::straighteningMessages()
{
    DataSet data;
    setCurve(data, CurveKind::Square, 3.2);
    // Doubling the time multiplies the distance by four, 2.048 / 0.512, which is the mark of a
    // square law.
    const QString square = straighteningFaultText(data, StraighteningFault::WrongPlot);
    // t = 0.4 s: 0.512 m; t = 0.8 s: 2.048 m.
    QVERIFY2(square.contains(u"from 0.4 s to 0.8 s takes the distance from 0.512 m to 2.048 m"_s),
        qPrintable(square));
    setCurve(data, CurveKind::Decay, 0.25);
    // The falls are 155.0 and then 120.8, unequal steps with the same ratio of 0.78, which is why
    // a logarithm straightens them.
    const QString decay = straighteningFaultText(data, StraighteningFault::WrongPlot);
    // 900·e^-0.25 = 700.9, e^-0.5 = 545.9, e^-0.75 = 425.1.
    QVERIFY2(decay.contains(u"from 700.9 to 545.9 counts/s in the first minute, from 545.9 to "
                            "425.1 in the next"_s),
        qPrintable(decay));
    // No points: no fit, and no crash.
    DataSet empty;
    empty.m_pattern = int(CurveKind::Decay);
    // The typed 0.25 is a valid number, yet the fault is `ConstantNotNumber`, the result when
    // there is no fitted constant to compare with. The braces hold the plot, the typed constant
    // and the unit, in that order.
    QCOMPARE(judgeStraightening(empty, { int(Straightening::LogY), u"0.25"_s, 2 }),
        StraighteningFault::ConstantNotNumber);
}

// Five failed tries say the fault; the sixth also gives the answer and asks
// for new data, and the count starts again.
void TestQualityPatterns::sixthFailureShowsTheAnswer()
{
    DataSet slope;
    slope.m_screen = kSlopeScreen;
    LinearFit fit;
    fit.m_slope = 1.2345;
    fit.m_slopeUncertainty = 0.0312;
    slope.m_fit = fit;
    DataSet curve;
    curve.m_screen = kStraighteningScreen;
    setCurve(curve, CurveKind::Decay, 0.25);
    RecordingStudent student;
    // The two exercises fail in turn with one student but separate data sets. Each counter must
    // equal the number of rounds, which shows that failures are counted per data set and not per
    // student.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // 1.2345 is the fitted slope itself and still fails, while 1.23 passes at the end: with an
        // uncertainty of 0.03 the slope is wanted to two decimals.
        QCOMPARE(checkSlope(slope, u"1.2345"_s, u"0.03"_s, student), ResultCode::NotYet);
        QVERIFY(!student.last().contains(u"sixth"_s));
        QCOMPARE(checkStraightening(curve, { 0, u"0.25"_s, 2 }, student), ResultCode::NotYet);
        QCOMPARE(slope.m_failedAttempts, attempt);
        QCOMPARE(curve.m_failedAttempts, attempt);
    }
    QCOMPARE(checkSlope(slope, u"1.2345"_s, u"0.03"_s, student), ResultCode::AttemptsExceeded);
    QVERIFY2(student.last().contains(u"That was your sixth try. The least-squares slope with "
                                     "its standard uncertainty is (1.23 ± 0.03) m/s²."_s),
        qPrintable(student.last()));
    QVERIFY(student.last().endsWith(u"Click OK to try again with new data."_s));
    // The counter is already zero when the sixth check returns, so the caller has no reset to do.
    QCOMPARE(slope.m_failedAttempts, 0);
    QCOMPARE(checkStraightening(curve, { 0, u"0.25"_s, 2 }, student), ResultCode::AttemptsExceeded);
    QVERIFY2(student.last().contains(u"k = 0.250 1/min."_s), qPrintable(student.last()));
    QCOMPARE(curve.m_failedAttempts, 0);
    // A pass after failures passes.
    QCOMPARE(checkSlope(slope, u"1.23"_s, u"0.03"_s, student), ResultCode::Correct);
}

// The class with `Q_OBJECT` is defined in a .cpp, so its moc output has to be included here, after
// the full class definition.
QTEST_MAIN(TestQualityPatterns)
#include "tst_qualitypatterns.moc"
