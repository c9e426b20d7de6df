// SPDX-License-Identifier: MIT
// The student's line on the student's own data: the live figures, and how
// far the line is from the least-squares line in the lessons' words.
#include "grading/ownfitcheck.h"
#include "sheetfixtures.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Tests the judging of a student's line against measured points in two parts. measureLine is given
// points and a line and must return the mean squared residual and the counts of points above,
// below and on it. compareWithFit also needs the report reportFit made, so those tests build the
// points first, then the report from the same points, then the comparison. The declarations here
// let the data tables carry lines, result codes and advice. The expected texts are spelled out, so
// a change of wording in the messages shows up as a failure.
Q_DECLARE_METATYPE(QLineF)
Q_DECLARE_METATYPE(ResultCode)
Q_DECLARE_METATYPE(LineAdvice)

class TestOwnFitCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then its namesake once for each row, so the
    // two names must stay paired.
    void measuresTheLine_data();
    void measuresTheLine();
    void comparesWithTheFit_data();
    void comparesWithTheFit();
    void throughTheOrigin();
    void noComparisonWithoutALine();
};

namespace {

// y = 2x, each point half a unit off, up and down in pairs: b = 1.9143,
// a = 0.3, u(b) = 0.13997, mean squared residual of the fit 0.22857.
SheetPoints lab()
{
    // Against y = 2x the errors are +0.5, -0.5 and so on, a mean square of exactly 0.25. The
    // expected slopes and residuals in comparesWithTheFit_data are worked from these six points
    // and change with them.
    return pointsOf({ 1, 2, 3, 4, 5, 6 }, { 2.5, 3.5, 6.5, 7.5, 10.5, 11.5 });
}

} // namespace

void TestOwnFitCheck::measuresTheLine_data()
{
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<std::vector<double>>("y");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("residual");
    QTest::addColumn<int>("above");
    QTest::addColumn<int>("below");
    QTest::addColumn<int>("on");

    const std::vector<double> x { 0, 1, 2 };
    const std::vector<double> y { 0, 1, 4 };
    // The line ends at x = 1 but is measured at x = 2 as well, as if it went on: the residuals are
    // 0, 0 and 4 - 2 = 2, so the mean square is 4 / 3.
    QTest::newRow("through two points") << x << y << QLineF(0, 0, 1, 1) << 4.0 / 3 << 1 << 0 << 2;
    QTest::newRow("level") << x << y << QLineF(0, 1, 5, 1) << 10.0 / 3 << 1 << 1 << 1;
    QTest::newRow("ends either way round")
        << x << y << QLineF(5, 1, 0, 1) << 10.0 / 3 << 1 << 1 << 1;
    QTest::newRow("below every point")
        << x << y << QLineF(0, -1, 2, -1) << (1.0 + 4 + 25) / 3 << 3 << 0 << 0;
    // An upright line has no y for a given x, so the residual is the marker -1 and no point is
    // counted, not even the one at x = 1.
    QTest::newRow("upright") << x << y << QLineF(1, 0, 1, 5) << -1.0 << 0 << 0 << 0;
    // Without points the mean must come out as 0, not as 0 / 0.
    QTest::newRow("no points") << std::vector<double> {} << std::vector<double> {}
                               << QLineF(0, 0, 1, 1) << 0.0 << 0 << 0 << 0;
}

void TestOwnFitCheck::measuresTheLine()
{
    QFETCH(std::vector<double>, x);
    QFETCH(std::vector<double>, y);
    QFETCH(QLineF, line);
    QFETCH(double, residual);
    QFETCH(int, above);
    QFETCH(int, below);
    QFETCH(int, on);
    const LiveLineFigures figures = measureLine(pointsOf(x, y), line);
    QCOMPARE(figures.meanSquaredResidual, residual);
    QCOMPARE(figures.above, above);
    QCOMPARE(figures.below, below);
    QCOMPARE(figures.on, on);
}

void TestOwnFitCheck::comparesWithTheFit_data()
{
    QTest::addColumn<QLineF>("student");
    QTest::addColumn<ResultCode>("result");
    QTest::addColumn<LineAdvice>("advice");
    QTest::addColumn<QString>("first"); // the first paragraph's start
    QTest::addColumn<QString>("slopes"); // the second paragraph
    // A value of -1 means that the row leaves the student's residual unchecked.
    QTest::addColumn<double>("residual");

    const double b = 1.9142857142857144;
    const double a = 0.3;
    QTest::newRow("the least-squares line")
        << QLineF(1, a + b, 6, a + 6 * b) << ResultCode::Correct << LineAdvice::None
        << u"Your line passes the checks of the line-fitting lessons"_s
        << u"Your slope is 1.914; the least-squares slope is (1.91 ± 0.14). Yours lies within "
           u"its standard uncertainty."_s
        << 0.22857142857142862;
    QTest::newRow("close by eye")
        << QLineF(1, 2, 6, 12) << ResultCode::Correct << LineAdvice::None
        << u"Your line passes the checks of the line-fitting lessons"_s
        << u"Your slope is 2.000; the least-squares slope is (1.91 ± 0.14). Yours lies within "
           u"its standard uncertainty."_s
        << 0.25;
    // The slope is (9 - 3) / 5 = 1.2, which is 0.714 below 1.914; divided by u(b) = 0.14 that
    // gives the 5.1 in the text.
    QTest::newRow("too shallow")
        << QLineF(1, 3, 6, 9) << ResultCode::WrongSlope << LineAdvice::ShallowerRaiseRight
        << u"The slope of the line you fit through the data is not correct for the criteria "
           u"given. Your line is shallower than the best line: raise its right end or lower its "
           u"left end."_s
        << u"Your slope is 1.200; the least-squares slope is (1.91 ± 0.14). Yours lies 5.1 "
           u"standard uncertainties below it."_s
        << -1.0;
    // This is the line y = 2x again, so slope and residual match the row above the shallow one;
    // just its reach, from 3 to 4 where the data run from 1 to 6, makes it fail.
    QTest::newRow("too short")
        << QLineF(3, 6, 4, 8) << ResultCode::WrongLength << LineAdvice::Longer
        << u"The length of the line you fit through the data is too short."_s
        << u"Your slope is 2.000; the least-squares slope is (1.91 ± 0.14). Yours lies within "
           u"its standard uncertainty."_s
        << 0.25;
    // At the mean x of 3.5 this line is at 9 while the points average 7. The slope of 1.92 is
    // good, so height alone is at fault.
    QTest::newRow("too high")
        << QLineF(1, 4.2, 6, 13.8) << ResultCode::WrongPosition << LineAdvice::MoveDown
        << u"The position of the line you fit through the data is not correct."_s
        << u"Your slope is 1.920; the least-squares slope is (1.91 ± 0.14). Yours lies within "
           u"its standard uncertainty."_s
        << -1.0;
}

void TestOwnFitCheck::comparesWithTheFit()
{
    QFETCH(QLineF, student);
    QFETCH(ResultCode, result);
    QFETCH(LineAdvice, advice);
    QFETCH(QString, first);
    QFETCH(QString, slopes);
    QFETCH(double, residual);

    const SheetPoints points = lab();
    const FitReport report = reportFit(points, {}, {}, FitModel::WithIntercept);
    QVERIFY(report.fitted);
    const std::optional<OwnLineComparison> comparison = compareWithFit(points, report, student);
    QVERIFY(comparison);
    QCOMPARE(comparison->verdict.result, result);
    QCOMPARE(comparison->verdict.advice, advice);
    // The reference line is drawn from the smallest x of the data to the largest, whatever the
    // ends of the student's line.
    QCOMPARE(comparison->reference.x1(), 1.0);
    QCOMPARE(comparison->reference.x2(), 6.0);
    QCOMPARE(comparison->fitResidual, 0.22857142857142862);
    if (residual >= 0)
        QCOMPARE(comparison->studentResidual, residual);
    // No line has a smaller one than the fit (but for the last bits of
    // rounding).
    QVERIFY(comparison->studentResidual >= comparison->fitResidual - 1e-12);

    // A fault adds paragraphs of its own, so the slopes are looked for among all the paragraphs,
    // not at a fixed place.
    const QStringList paragraphs = comparison->text.split(u"\n\n"_s);
    QVERIFY2(paragraphs.front().startsWith(first), qPrintable(comparison->text));
    QVERIFY2(paragraphs.contains(slopes), qPrintable(comparison->text));
    QVERIFY2(comparison->text.endsWith(u"Mean squared residual: "_s
                 + fourFigures(comparison->studentResidual)
                 + u" for your line, 0.2286 for the least-squares line, the smallest any line "
                   u"can have."_s),
        qPrintable(comparison->text));
    // A fault ends its message as the lessons do, with what to change.
    if (result != ResultCode::Correct)
        QVERIFY(comparison->text.contains(u"\n\nChange the "_s));
}

void TestOwnFitCheck::throughTheOrigin()
{
    const SheetPoints points = pointsOf({ 1, 2, 3 }, { 2.1, 3.9, 6.2 });
    SheetColumn across { u"Current"_s, u"mA"_s };
    SheetColumn up { u"Voltage"_s, u"V"_s };
    const FitReport report = reportFit(points, across, up, FitModel::ThroughOrigin);
    const std::optional<OwnLineComparison> comparison
        = compareWithFit(points, report, QLineF(0, 0, 3, 6));
    QVERIFY(comparison);
    // With no intercept, the height of the reference at the first point, x = 1, is the slope
    // itself: 28.5 / 14, about 2.036.
    QCOMPARE(comparison->reference.y1(), report.fit.m_slope * 1.0);
    QVERIFY2(comparison->text.contains(
                 u"Your slope is 2.000 V/mA; the least-squares slope is "_s + report.slope + u'.'),
        qPrintable(comparison->text));
    // The claim is narrower here because a line free to miss the origin could have a smaller
    // residual.
    QVERIFY2(comparison->text.endsWith(u"the smallest any line through the origin can have."_s),
        qPrintable(comparison->text));
}

void TestOwnFitCheck::noComparisonWithoutALine()
{
    const SheetPoints points = lab();
    const FitReport report = reportFit(points, {}, {}, FitModel::WithIntercept);
    // An upright line has no slope to compare, so the result is empty even though the fit
    // succeeded.
    QVERIFY(!compareWithFit(points, report, QLineF(2, 0, 2, 9)));
    const SheetPoints one = pointsOf({ 1 }, { 2 });
    const FitReport none = reportFit(one, {}, {}, FitModel::WithIntercept);
    QVERIFY(!none.fitted);
    // One point gives no fit, and without a fit there is no comparison, however good the student's
    // line.
    QVERIFY(!compareWithFit(one, none, QLineF(0, 0, 1, 1)));
}

QTEST_GUILESS_MAIN(TestOwnFitCheck)
#include "tst_ownfitcheck.moc"
