// SPDX-License-Identifier: MIT
// What a screen's text says of the data, the lines and the axes of its screen
// is what the program sets up, for every data set it draws.
#include "screentextsfixture.h"

#include <QTest>

namespace {

// Checks sentences quoted from the screen texts against the data sets, lines and axes that the
// running program sets up. Each table row names a screen, a phrase and a Fact; the test first
// looks for the phrase in the text of the screen, then enters that screen repeatedly under fixed
// seeds and runs the checks of the Fact's case. The small geometry helpers measure heights and
// count points on either side of a line for those cases. Settings are redirected to a temporary
// directory before the first row runs.
bool near(double a, double b)
{
    // The tolerance is relative to b once b exceeds 1 in size and absolute below that: 30500 may
    // be off by about 3e-5, while 0.004 may be off by 1e-9. Without the floor of 1.0, a comparison
    // with zero would demand exact equality.
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// The line is taken as endless, so x may lie outside its end points. It must not be vertical,
// since the difference of the x values is the divisor. For the line from (1, 0.55) to (9, 3.6), x
// = 5 gives 0.55 + 3.05 / 8 * 4 = 2.075.
double heightAt(const QLineF &line, double x)
{
    return line.y1() + (line.y2() - line.y1()) / (line.x2() - line.x1()) * (x - line.x1());
}

// The points from index `from` up to, not including, `to` that lie above and
// below the line.
struct Sides
{
    int above = 0;
    int below = 0;
};

// Both bounds must be valid for the list, as nothing here checks them. A point exactly on the line
// counts for neither side, so the two counts can add up to less than to - from; callers that
// expect half on each side thereby also require that no point lies on the line.
Sides sidesOf(const QList<QPointF> &points, const QLineF &line, int from, int to)
{
    Sides sides;
    for (int i = from; i < to; ++i) {
        const double off = points[i].y() - heightAt(line, points[i].x());
        sides.above += off > 0 ? 1 : 0;
        sides.below += off < 0 ? 1 : 0;
    }
    return sides;
}

// What the program must hold for a statement of a screen text to be true.
enum class Fact {
    Points15,
    Points20,
    Points9,
    HubbleGoodLine,
    HubblePoorLine,
    HubbleSteps,
    ResistanceSteps,
    KineticsTimes,
    KineticsSteps,
    ExponentsTimes,
    NewtonAccelerations,
    BalloonLine,
    SeventhPointIsTheOutlier,
    HeatingBand,
    HubblePoorSlope,
    BalancedAlongTheRedLine,
    PoorLineCloseAtLeft,
    PoorLineBelowLastFour,
    BeerThroughOriginBelowOne,
    HalfAboveTheTrueLine,
    OffsetAboveTheTrueLine,
    HalfAboveRedAllAboveYellow,
    ErrorRuleHolds,
    KineticsLabel,
    OutlierOutweighsTheRest,
    PulledLessSteepAndBelow,
    ScaledPointsRise,
    ScaledPointsFall,
    HubbleGoodSlope,
    ResistanceOf1000Ohms,
};

} // namespace

// Lets a Fact travel through the QVariant-like storage of the test table, which addColumn and
// QFETCH use. The macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Fact)

class TestScreenTexts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before any test function, and skips them all if it fails.
    void initTestCase();
    void textStatesWhatTheProgramSetsUp_data();
    void textStatesWhatTheProgramSetsUp();

private:
    // Lives as long as the test object and removes its directory when destroyed, so the path stays
    // valid for every row.
    QTemporaryDir m_settings;
};

void TestScreenTexts::initTestCase()
{
    // An invalid directory ends the run here, before its path is handed on as the place for the
    // settings.
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

// Qt Test runs this first and then calls the function of the same name without the _data suffix
// once per row. Several rows may share one Fact when different sentences rest on the same set-up.
void TestScreenTexts::textStatesWhatTheProgramSetsUp_data()
{
    // Names and types must match the QFETCH calls in the test function, and each row must supply
    // its values in this order.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<Fact>("fact");

    // The phrase has to follow the screen text character for character. Its figures are axis
    // values with their units worked out: 0.5 on the velocity axis is 0.5 * 10 000 = 5000 km/s.
    QTest::newRow("16 good line")
        << 16
        << u"at distance 1 (100 Mpc) the line is at 0.5 (5000 km/s), at distance 9 (900 Mpc) it is at 4.5"_s
        << Fact::HubbleGoodLine;
    QTest::newRow("16 steps") << 16 << u"so the tick 2 is 200 Mpc"_s << Fact::HubbleSteps;
    QTest::newRow("16 balance") << 16
                                << u"at its right end, as many points lie above it as below it"_s
                                << Fact::BalancedAlongTheRedLine;
    QTest::newRow("16 twenty galaxies") << 16 << u"twenty galaxies"_s << Fact::Points20;
    QTest::newRow("17 poor line") << 17
                                  << u"It rises from 0.55 at distance 1 to 3.6 at distance 9"_s
                                  << Fact::HubblePoorLine;
    QTest::newRow("17 steps") << 17 << u"one unit of the velocity axis is 10 000 km/s"_s
                              << Fact::HubbleSteps;
    QTest::newRow("17 slope") << 17 << u"30 500 km/s over 800 Mpc, or about 38 km/s per Mpc"_s
                              << Fact::HubblePoorSlope;
    QTest::newRow("17 left end") << 17 << u"At its left end, it runs close to the first points."_s
                                 << Fact::PoorLineCloseAtLeft;
    QTest::newRow("17 right end") << 17
                                  << u"At its right end, the last four points all lie above it"_s
                                  << Fact::PoorLineBelowLastFour;
    QTest::newRow("18 fifteen currents") << 18 << u"fifteen currents"_s << Fact::Points15;
    QTest::newRow("18 steps")
        << 18 << u"one unit of the tick values is 10 mA (0.01 A), so the tick 2 is 20 mA"_s
        << Fact::ResistanceSteps;
    QTest::newRow("19 slope reading")
        << 19 << u"at the tick 2 of the current axis and 90 V at the tick 9"_s
        << Fact::ResistanceSteps;
    QTest::newRow("36 fifteen points")
        << 36 << u"divide by the number of points, fifteen"_s << Fact::Points15;
    // One row per screen, with the number in its tag, so a failure tells which screen parted from
    // the program. The phrase is short because it only has to occur somewhere in each of these
    // texts.
    for (int screen : { 36, 37, 38, 39, 40, 41, 42, 43 })
        QTest::addRow("%d steps", screen) << screen << u"10 mA"_s << Fact::ResistanceSteps;
    QTest::newRow("8 times") << 8 << u"0.004 to 1.44 minutes"_s << Fact::KineticsTimes;
    QTest::newRow("8 steps") << 8
                             << u"the interval between numbered ticks, 200, stands for 0.2 minute"_s
                             << Fact::KineticsSteps;
    // This row and the next quote two ways of writing the axis title; both depend on the title the
    // program really shows.
    QTest::newRow("8 label") << 8 << u"The label \"Time (10⁻³ min)\""_s << Fact::KineticsLabel;
    QTest::newRow("8 books") << 8 << u"Books also write such an axis \"Time × 10³ / min\""_s
                             << Fact::KineticsLabel;
    QTest::newRow("16 slope") << 16
                              << u"The slope is 40 000 km/s divided by 800 Mpc: 50 km/s per Mpc"_s
                              << Fact::HubbleGoodSlope;
    QTest::newRow("43 slope") << 43 << u"The slope of the yellow line, 10 V per 10 mA, is 1000 Ω"_s
                              << Fact::ResistanceOf1000Ohms;
    QTest::newRow("5 rise") << 5 << u"The points rise from left to right"_s
                            << Fact::ScaledPointsRise;
    QTest::newRow("7 fall") << 7 << u"the points fall from the upper left to the lower right"_s
                            << Fact::ScaledPointsFall;
    QTest::newRow("3 band") << 3 << u"from 69 % to 79 % of the height of the axis"_s
                            << Fact::HeatingBand;
    QTest::newRow("24 Beer's law") << 24 << u"A = εbc, so the true line passes through the origin"_s
                                   << Fact::BeerThroughOriginBelowOne;
    QTest::newRow("25 Beer's law")
        << 25 << u"at zero concentration it gives an absorbance of about 0.15 instead of 0"_s
        << Fact::BeerThroughOriginBelowOne;
    QTest::newRow("26 Beer's law") << 26 << u"The red line, 0.1 above the yellow true line"_s
                                   << Fact::BeerThroughOriginBelowOne;
    QTest::newRow("24 below 1") << 24 << u"every absorbance on this graph stays below 1"_s
                                << Fact::BeerThroughOriginBelowOne;
    QTest::newRow("24 both sides")
        << 24
        << u"The points scatter on both sides of the line, half of them above and half below"_s
        << Fact::HalfAboveTheTrueLine;
    QTest::newRow("25 offset") << 25 << u"every reading is 0.15 too high"_s
                               << Fact::OffsetAboveTheTrueLine;
    QTest::newRow("26 sides")
        << 26 << u"half of them above it and half below, but all of them lie above the yellow one"_s
        << Fact::HalfAboveRedAllAboveYellow;
    // These rows and the two after them quote the same rule in different words, and all are tested
    // against the points, the expected line and the message that explains the error type.
    for (int screen : { 27, 29 })
        QTest::addRow("%d rule", screen)
            << screen << u"Points on both sides of it: random error only. All or nearly all"_s
            << Fact::ErrorRuleHolds;
    QTest::newRow("28 rule")
        << 28 << u"or all or nearly all on one side of it (random and systematic error)"_s
        << Fact::ErrorRuleHolds;
    QTest::newRow("30 rule")
        << 30 << u"What counts is whether the points are shifted to one side of the expected line"_s
        << Fact::ErrorRuleHolds;
    // The adjacent literals are joined into one string before the suffix applies, so the spaces at
    // their ends are part of the phrase.
    QTest::newRow("40 outlier outweighs")
        << 40
        << u"The mean squared residual stays above 100: the outlier lies about 30 to 40 V below "
           u"the line, and its square, about 1000, outweighs the squares of all the other points "
           u"together"_s
        << Fact::OutlierOutweighsTheRest;
    QTest::newRow("43 pulled") << 43
                               << u"it is less steep than the yellow line and lies below it at "
                                  u"the right end"_s
                               << Fact::PulledLessSteepAndBelow;
    QTest::newRow("9 times") << 9 << u"between 0.0005 and 0.0115"_s << Fact::ExponentsTimes;
    QTest::newRow("27 accelerations")
        << 27 << u"12, 16, 20 and so on up to 88 m/s²"_s << Fact::NewtonAccelerations;
    for (int screen : { 29, 30 })
        QTest::addRow("%d expected line", screen)
            << screen
            << u"12 °C at 1 km, 6.5 °C less for every kilometre of height, -40 °C at 9 km"_s
            << Fact::BalloonLine;
    QTest::newRow("40 nine points") << 40 << u"These nine points"_s << Fact::Points9;
    for (int screen : { 40, 41, 42 })
        QTest::addRow("%d outlier", screen)
            << screen << u"the seventh"_s << Fact::SeventhPointIsTheOutlier;
}

// A statement of a screen text about its own screen's data, lines or axes is
// quoted here with what the program must hold for it to be true: a change on
// either side that parts them fails.
void TestScreenTexts::textStatesWhatTheProgramSetsUp()
{
    QFETCH(int, screen);
    QFETCH(QString, phrase);
    QFETCH(Fact, fact);
    // Checked before the program is started: if the wording has changed, the facts below would be
    // tested for a sentence that is no longer there.
    QVERIFY2(foldedText(screen).contains(phrase), qPrintable(phrase));

    // The whole program, since screens 4 and 9 make edit boxes in the graph
    // view. A statement about random data must hold for every data set the
    // program can draw: it is tried on many, one seed each, the same ones on
    // every run.
    RunningApp run;
    QVERIFY(run.started());
    // One running program serves all visits of a row. A failing QVERIFY or QCOMPARE returns from
    // the function, so the first data set that breaks the statement ends the row.
    for (int visit = 0; visit < kDataSets; ++visit) {
        // Seeding has to come before the screen is entered, because the random data is drawn on
        // entry. The seeds run 1000, 1001 and so on, so a failure can be repeated.
        platform::seedRand(unsigned(1000 + visit));
        run.doc().enterScreen(screen);
        // Bound anew on each visit, after the screen has been entered, so that the checks read the
        // data set of this visit.
        const DataSet &data = run.doc().dataSet();
        const GraphAxes &axes = run.doc().graph();
        const QList<QPointF> &points = data.m_points.points;
        // A new Fact needs its own case here; without one its row would check nothing but the
        // phrase.
        switch (fact) {
        case Fact::Points15:
            QCOMPARE(points.size(), 15);
            break;
        case Fact::Points20:
            QCOMPARE(points.size(), 20);
            break;
        case Fact::Points9:
            QCOMPARE(points.size(), 9);
            break;
        case Fact::HubbleGoodLine:
            QVERIFY(data.m_showSavedLine);
            QVERIFY(near(data.m_savedLine.x1(), 1) && near(data.m_savedLine.y1(), 0.5));
            QVERIFY(near(data.m_savedLine.x2(), 9) && near(data.m_savedLine.y2(), 4.5));
            break;
        case Fact::HubblePoorLine:
            QVERIFY(data.m_showSavedLine);
            QVERIFY(near(data.m_savedLine.x1(), 1) && near(data.m_savedLine.y1(), 0.55));
            QVERIFY(near(data.m_savedLine.x2(), 9) && near(data.m_savedLine.y2(), 3.6));
            break;
        case Fact::HubbleSteps:
            // One numbered step is 1 on both axes (100 Mpc and 10 000 km/s).
            QVERIFY(near(axes.m_xRange / axes.m_xDivisions, 1));
            QVERIFY(near(axes.m_yRange / axes.m_yDivisions, 1));
            break;
        case Fact::ResistanceSteps:
            // One numbered step is 1 on the current axis (10 mA) and 10 V on
            // the voltage axis, and the ticks run through 2 and 9.
            QVERIFY(near(axes.m_xRange / axes.m_xDivisions, 1));
            // The limits 1 and 10 with a step of 1 put a numbered tick on every whole number
            // between them, which is what the sentences about the ticks 2 and 9 need.
            QVERIFY(near(axes.m_yRange / axes.m_yDivisions, 10));
            QVERIFY(near(axes.m_xMin, 1) && near(axes.m_xMin + axes.m_xRange, 10));
            break;
        case Fact::KineticsTimes:
            // Stored x values are tick values; the scale turns them into minutes. With the scale
            // of 1e-3 the first point is stored at 4 and the last at 1440. The first and last
            // elements are taken as the earliest and latest times.
            QVERIFY(near(points[0].x() * data.m_exponentScale, 0.004));
            QVERIFY(near(points[points.size() - 1].x() * data.m_exponentScale, 1.44));
            break;
        case Fact::KineticsSteps:
            // 200 on the axis times 1e-3 is the 0.2 minute of the sentence, so both the step and
            // the scale are checked.
            QVERIFY(near(axes.m_xRange / axes.m_xDivisions, 200));
            QVERIFY(near(data.m_exponentScale, 1e-3));
            QVERIFY(near(axes.m_yRange / axes.m_yDivisions, 0.2));
            break;
        case Fact::ExponentsTimes:
            for (int i = 0; i < points.size(); ++i) {
                const double x = points[i].x() * data.m_exponentScale;
                // The margin of 1e-12 keeps a point exactly on a limit from failing through
                // rounding in the multiplication.
                QVERIFY2(
                    x >= 0.0005 - 1e-12 && x <= 0.0115 + 1e-12, qPrintable(QString::number(x)));
            }
            break;
        case Fact::NewtonAccelerations:
            // The index fixes each value: 12 for i = 0, 16 for i = 1 and 88 for i = 19, so the
            // count of 20 is what makes the series end at 88.
            QCOMPARE(points.size(), 20);
            for (int i = 0; i < points.size(); ++i)
                QVERIFY(near(points[i].x(), 12 + 4 * i));
            break;
        case Fact::BalloonLine: {
            // The points fall by about 6.5 °C per km; on screen 30, which
            // holds random error only, they scatter about the expected line
            // itself.
            QVERIFY(near(data.m_expectedLine.x1(), 1));
            // The two end points carry the 6.5 °C per km of the sentence: (-40 - 12) / (9 - 1) =
            // -6.5.
            QVERIFY(near(data.m_expectedLine.y1(), 12));
            QVERIFY(near(data.m_expectedLine.x2(), 9));
            QVERIFY(near(data.m_expectedLine.y2(), -40));
            // Sums for a least-squares slope, gathered in one pass; off adds up the signed
            // distances from the expected line.
            double sx = 0, sy = 0, sxx = 0, sxy = 0, off = 0;
            const int n = points.size();
            for (int i = 0; i < n; ++i) {
                const double x = points[i].x();
                const double y = points[i].y();
                sx += x;
                sy += y;
                sxx += x * x;
                sxy += x * y;
                // The expected line written out: x = 1 gives 12 and x = 9 gives 12 - 52 = -40.
                off += y - (12 - 6.5 * (x - 1));
            }
            // Needs at least two different x values. With no points this is 0 / 0, and the range
            // check below then fails, as a comparison with NaN is false.
            const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            QVERIFY2(slope > -7.5 && slope < -5.5, qPrintable(QString::number(slope)));
            // Only here must the mean distance from the expected line be small. For screen 29 the
            // slope alone is checked, since an offset that shifts all points equally leaves the
            // slope as it is.
            if (screen == 30)
                QVERIFY2(std::abs(off / n) < 1.5, qPrintable(QString::number(off / n)));
            break;
        }
        case Fact::SeventhPointIsTheOutlier: {
            // Far below the least-squares line of the other points, which
            // lie close to it.
            QVERIFY(points.size() >= 7);
            // Fit over all points but index 6, the seventh. Leaving it out matters: included, it
            // would pull the line towards itself and shrink its own distance.
            double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (int i = 0; i < points.size(); ++i) {
                if (i == 6)
                    continue;
                const double x = points[i].x();
                const double y = points[i].y();
                n += 1;
                sx += x;
                sy += y;
                sxx += x * x;
                sxy += x * y;
            }
            const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            const double intercept = (sy - slope * sx) / n;
            // Positive when the point lies below the fitted line, so the outlier must exceed 20 in
            // that direction, while the others may be up to 10 away on either side.
            const auto below
                = [&](int i) { return intercept + slope * points[i].x() - points[i].y(); };
            for (int i = 0; i < points.size(); ++i) {
                if (i == 6)
                    QVERIFY2(below(i) > 20, qPrintable(QString::number(below(i))));
                else
                    QVERIFY2(std::abs(below(i)) < 10, qPrintable(QString::number(below(i))));
            }
            break;
        }
        case Fact::HeatingBand: {
            // Starts from the first point, so the list must not be empty.
            double lo = points[0].y(), hi = points[0].y();
            for (int i = 1; i < points.size(); ++i) {
                lo = std::min(lo, points[i].y());
                hi = std::max(hi, points[i].y());
            }
            // Heights are taken as a share of the axis, measured from its lower limit, and rounded
            // to whole percent as in the text: a lowest point at 68.7 % passes, one at 68.4 % does
            // not.
            QCOMPARE(qRound(100 * (lo - axes.m_yMin) / axes.m_yRange), 69);
            QCOMPARE(qRound(100 * (hi - axes.m_yMin) / axes.m_yRange), 79);
            break;
        }
        case Fact::HubblePoorSlope: {
            // One unit is 10 000 km/s on the velocity axis and 100 Mpc on the
            // distance axis.
            const QLineF &red = data.m_savedLine;
            // (3.6 - 0.55) * 10000 = 30500.
            const double rise = (red.y2() - red.y1()) * 10000;
            // (9 - 1) * 100 = 800, and 30500 / 800 = 38.125, which rounds to the 38 of the text.
            // Inside this block the name run hides the running program.
            const double run = (red.x2() - red.x1()) * 100;
            QVERIFY(near(rise, 30500) && near(run, 800));
            QCOMPARE(qRound(rise / run), 38);
            break;
        }
        case Fact::BalancedAlongTheRedLine: {
            // At both ends and in the middle as many points lie above the
            // red line as below it.
            const int n = points.size();
            QCOMPARE(n, 20);
            // Half-open index ranges: all points, the first four, the middle four (8 to 11) and
            // the last four (16 to 19). The whole range alone would not do, as a badly tilted line
            // can have ten points on each side with all those at one end above it.
            for (const auto &[from, to] : { std::pair { 0, n }, std::pair { 0, 4 },
                     std::pair { 8, 12 }, std::pair { n - 4, n } }) {
                const Sides sides = sidesOf(points, data.m_savedLine, from, to);
                QCOMPARE(sides.above, (to - from) / 2);
                QCOMPARE(sides.below, (to - from) / 2);
            }
            break;
        }
        case Fact::PoorLineCloseAtLeft:
            // Closer than the scatter of the points about their own line can
            // reach (below 4.56 × 0.15) and a little more.
            for (int i = 0; i < 2; ++i) {
                const double off = points[i].y() - heightAt(data.m_savedLine, points[i].x());
                // 4.56 * 0.15 is 0.684, so 0.75 leaves a margin of 0.066. The distance is taken
                // without its sign, since the text says close and not on which side.
                QVERIFY2(std::abs(off) < 0.75, qPrintable(QString::number(off)));
            }
            break;
        case Fact::PoorLineBelowLastFour: {
            const int n = points.size();
            // Four above out of four also rules out a point lying on the line.
            QCOMPARE(sidesOf(points, data.m_savedLine, n - 4, n).above, 4);
            break;
        }
        case Fact::BeerThroughOriginBelowOne: {
            const QLineF &line = data.m_correctLine;
            const double slope = (line.y2() - line.y1()) / (line.x2() - line.x1());
            // y1 - slope * x1 is the height of the line at x = 0, which must vanish for the line
            // to pass through the origin.
            QVERIFY(std::abs(line.y1() - slope * line.x1()) < 1e-12);
            QVERIFY(data.m_showCorrectLine);
            QCOMPARE(points.size(), 10);
            for (int i = 0; i < points.size(); ++i)
                QVERIFY2(points[i].y() >= 0 && points[i].y() < 1,
                    qPrintable(QString::number(points[i].y())));
            break;
        }
        case Fact::HalfAboveTheTrueLine: {
            // QCOMPARE allows doubles a relative difference, but against 0.0 that leaves no room,
            // so the error has to be exactly zero.
            QCOMPARE(data.m_systematicError, 0.0);
            const Sides sides = sidesOf(points, data.m_correctLine, 0, points.size());
            QCOMPARE(sides.above, points.size() / 2);
            QCOMPARE(sides.below, points.size() / 2);
            break;
        }
        case Fact::OffsetAboveTheTrueLine:
            QCOMPARE(data.m_systematicError, 0.15);
            // The saved line is compared at both ends, because a line that is 0.15 higher at one
            // end only would be tilted and not shifted.
            QVERIFY(near(data.m_savedLine.y1() - data.m_correctLine.y1(), 0.15));
            QVERIFY(near(data.m_savedLine.y2() - data.m_correctLine.y2(), 0.15));
            QCOMPARE(sidesOf(points, data.m_correctLine, 0, points.size()).above, points.size());
            break;
        case Fact::HalfAboveRedAllAboveYellow: {
            // The same points are counted against two lines: split evenly by the saved one, the
            // red line, and all above the correct one, the yellow line.
            const Sides red = sidesOf(points, data.m_savedLine, 0, points.size());
            QCOMPARE(red.above, points.size() / 2);
            QCOMPARE(red.below, points.size() / 2);
            QCOMPARE(sidesOf(points, data.m_correctLine, 0, points.size()).above, points.size());
            break;
        }
        case Fact::ErrorRuleHolds: {
            // What the rule reads from the points is the error the exercise
            // grades: both sides of the expected line with random error only,
            // all on one side with a systematic error; and the reason the
            // message gives says so.
            const Sides sides = sidesOf(points, data.m_expectedLine, 0, points.size());
            const QString reason = errorTypeReason(points, data.m_expectedLine);
            // Chosen anew for each data set, by the error the program actually put into it.
            if (data.m_systematicError == 0.0) {
                QCOMPARE(sides.above, points.size() / 2);
                QCOMPARE(sides.below, points.size() / 2);
                QVERIFY2(reason.startsWith(u"The points lie on both sides"_s), qPrintable(reason));
            } else {
                // The larger count is used because a systematic error may shift the points up or
                // down; either way no point may be left on the other side. The wording expected
                // next also fixes the number of points at 20.
                QCOMPARE(std::max(sides.above, sides.below), points.size());
                QVERIFY2(reason.startsWith(u"All 20 points lie"_s), qPrintable(reason));
            }
            break;
        }
        case Fact::KineticsLabel:
            // Compared with the fixed wording and with the label built from the exponent of the
            // data, so neither the title nor the exponent can change alone.
            QCOMPARE(axes.m_xLabel, u"Time (10⁻³ min)"_s);
            QCOMPARE(axes.m_xLabel, tickUnitLabel(u"Time"_s, data.m_exponent, u"min"_s));
            break;
        case Fact::OutlierOutweighsTheRest: {
            // A line laid through the other eight points: their
            // least-squares line.
            const std::optional<QLineF> eight = leastSquaresFit(points, 6);
            QVERIFY(eight);
            // A separate data set takes the fitted line as the student's line, so the program's
            // own function computes the figure without touching the document.
            DataSet trial;
            trial.m_points.points = points;
            trial.m_studentLine = *eight;
            // In a mean over nine points, an outlier 30 V off contributes 30 * 30 / 9 = 100 by
            // itself; at 28 V it would be only about 87, so this check asks for more than the
            // range tested below.
            QVERIFY2(meanSquaredDifference(trial) > 100,
                qPrintable(QString::number(meanSquaredDifference(trial))));
            double others = 0;
            for (int i = 0; i < points.size(); ++i) {
                const double r = points[i].y() - heightAt(*eight, points[i].x());
                if (i != 6)
                    others += r * r;
            }
            // "about 30 to 40 V below", "about 1000": within a few volts.
            const double outlier = heightAt(*eight, points[6].x()) - points[6].y();
            QVERIFY2(outlier > 28 && outlier < 42, qPrintable(QString::number(outlier)));
            QVERIFY(outlier * outlier > others);
            break;
        }
        case Fact::HubbleGoodSlope: {
            const QLineF &red = data.m_savedLine;
            // (4.5 - 0.5) * 10000 = 40000, and divided by (9 - 1) * 100 = 800 this gives 50.
            const double rise = (red.y2() - red.y1()) * 10000;
            const double run = (red.x2() - red.x1()) * 100;
            QVERIFY(near(rise, 40000) && near(run, 800));
            QVERIFY(near(rise / run, 50));
            break;
        }
        case Fact::ResistanceOf1000Ohms: {
            // Volts over one unit of the current axis, 10 mA = 0.01 A.
            const QLineF &yellow = data.m_correctLine;
            const double volts = yellow.y2() - yellow.y1();
            // 10 V per unit of the axis becomes 10 / 0.01 = 1000 ohms once the unit is turned into
            // amperes.
            const double amperes = (yellow.x2() - yellow.x1()) * 0.01;
            QVERIFY(near(volts / (yellow.x2() - yellow.x1()), 10));
            QVERIFY(near(volts / amperes, 1000));
            break;
        }
        case Fact::ScaledPointsRise:
        case Fact::ScaledPointsFall: {
            // The answer screen shows the points of the exercise before it:
            // every point lies higher (or lower) than every point two places
            // to its left.
            run.doc().enterScreen(screen - 1);
            run.doc().enterScreen(screen);
            // Fetched again after the two entries instead of using the reference taken before
            // them.
            const QList<QPointF> &shown = run.doc().dataSet().m_points.points;
            QCOMPARE(shown.size(), 8);
            // Turns a fall into a rise, so one comparison serves both facts: from 5 down to 3
            // gives -1 * -2 = 2, which is above 0.
            const double sign = fact == Fact::ScaledPointsRise ? 1.0 : -1.0;
            // Comparing two places apart leaves room for scatter between neighbours: heights 1, 3,
            // 2, 4 pass, though the third is lower than the second.
            for (int i = 2; i < shown.size(); ++i)
                QVERIFY2(sign * (shown[i].y() - shown[i - 2].y()) > 0,
                    qPrintable(QString::number(shown[i].y())));
            break;
        }
        case Fact::PulledLessSteepAndBelow: {
            // Without a line kept from the exercise before, the red line is
            // the least-squares line of all nine points here.
            const QLineF &red = data.m_savedLine;
            const QLineF &yellow = data.m_correctLine;
            const auto slope
                = [](const QLineF &l) { return (l.y2() - l.y1()) / (l.x2() - l.x1()); };
            QVERIFY(data.m_showSavedLine && data.m_showCorrectLine);
            // Steepness is compared with its sign, which suits lines that rise.
            QVERIFY2(slope(red) < slope(yellow), qPrintable(QString::number(slope(red))));
            // x = 9 stands for the right end; a smaller slope alone would not show that the red
            // line is lower there.
            QVERIFY(heightAt(red, 9) < heightAt(yellow, 9));
            break;
        }
        }
    }
}

// Supplies main(), which creates the application object before the test object. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
