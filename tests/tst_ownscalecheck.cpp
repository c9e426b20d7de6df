// SPDX-License-Identifier: MIT
// Lesson 1's scaling on the student's own data: the typed scale checked by
// the lesson's rules and messages, and the lesson's recipe applied to the
// data with its steps in words.
#include "grading/ownscalecheck.h"
#include "sheetfixtures.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Tests two sides of choosing axis scales for measured points. checkOwnScale takes the typed boxes
// of both axes and returns a result code, a message and, when correct, the limits; scaleAxis works
// out five boxes for one range and tells its steps, and scaleForMe does so for both axes. The two
// sides meet in the sweep over many ranges, where the boxes from the recipe go back through the
// check and must be accepted. A change to the rules of one side therefore has to be carried into
// the other. Messages are compared word for word.
Q_DECLARE_METATYPE(ResultCode)

class TestOwnScaleCheck : public QObject
{
    Q_OBJECT

private slots:
    void checksTheScale_data();
    void checksTheScale();
    void nothingToCheck();
    void tellsRoundIntervals_data();
    void tellsRoundIntervals();
    void appliesTheRecipe_data();
    void appliesTheRecipe();
    void recipeFollowsTheLessonsExample();
    void recipeAnswersPassTheCheck();
    void scalesBothAxes();
};

namespace {

// x from 1.2 to 9.7, y from 0.012 to 0.089.
SheetPoints lab()
{
    // The x values are out of order on purpose of the range: the largest, 9.7, is third, so taking
    // the last point for the end would give 6.1.
    return pointsOf({ 1.2, 3.5, 9.7, 6.1 }, { 0.012, 0.045, 0.089, 0.06 });
}

// Boxes are listed from the lower left corner, upwards or to the right. These two sets serve both
// as valid input for the check and as the answer expected from the recipe for lab(). The spare
// room is 0.012 and 0.011 in y, against a half span of 0.0385, and 1.2 and 0.3 in x, against 4.25.
const QStringList kGoodV { u"0"_s, u"0.025"_s, u"0.05"_s, u"0.075"_s, u"0.1"_s };
const QStringList kGoodH { u"0"_s, u"2.5"_s, u"5"_s, u"7.5"_s, u"10"_s };

} // namespace

void TestOwnScaleCheck::checksTheScale_data()
{
    QTest::addColumn<QStringList>("vertical");
    QTest::addColumn<QStringList>("horizontal");
    QTest::addColumn<SheetPoints>("points");
    QTest::addColumn<ResultCode>("result");
    QTest::addColumn<QString>("message");

    // The local variable hides the function from its own initializer on, so the call needs the ::
    // in front.
    const SheetPoints lab = ::lab();
    // The %1 is filled with the name of the axis in each row that uses this ending.
    const QString missesTail = u"\n\nTake another look at the data points and find a range that "
                               u"includes all of the data values. Delete the %1 axis scaling "
                               u"values and type in a valid set."_s;
    const QString tooLargeTail = u"\n\nTake another look at the data points and find a range "
                                 u"that more closely matches these values. Delete the %1 axis "
                                 u"scaling values and type in a valid set."_s;

    QTest::newRow("correct")
        << kGoodV << kGoodH << lab << ResultCode::Correct
        << u"Correct! Your scale includes every point, leaves little to spare and steps evenly: "
           u"the vertical axis runs from 0 to 0.1 in steps of 0.025, and the horizontal axis "
           u"runs from 0 to 10 in steps of 2.5."_s;
    // An empty text in a box is read as 0; compare nothingToCheck, where a list without boxes is
    // no scale at all.
    QTest::newRow("correct, an empty box counts as 0")
        << QStringList { u""_s, u"0.025"_s, u"0.05"_s, u"0.075"_s, u"0.1"_s } << kGoodH << lab
        << ResultCode::Correct
        << u"Correct! Your scale includes every point, leaves little to spare and steps evenly: "
           u"the vertical axis runs from 0 to 0.1 in steps of 0.025, and the horizontal axis "
           u"runs from 0 to 10 in steps of 2.5."_s;
    QTest::newRow("correct, with an exponent")
        << QStringList { u"0"_s, u"2.5e-2"_s, u"5e-2"_s, u"7.5e-2"_s, u"1e-1"_s } << kGoodH << lab
        << ResultCode::Correct
        << u"Correct! Your scale includes every point, leaves little to spare and steps evenly: "
           u"the vertical axis runs from 0 to 0.1 in steps of 0.025, and the horizontal axis "
           u"runs from 0 to 10 in steps of 2.5."_s;
    // The top box, 0.09, clears the largest y, 0.089, and the steps are even, so the scale is
    // correct. The interval of 0.0225 is 2.25 times a power of ten, which adds a remark but does
    // not change the result.
    QTest::newRow("correct, but an awkward interval")
        << QStringList { u"0"_s, u"0.0225"_s, u"0.045"_s, u"0.0675"_s, u"0.09"_s } << kGoodH << lab
        << ResultCode::Correct
        << u"Correct! Your scale includes every point, leaves little to spare and steps evenly: "
           u"the vertical axis runs from 0 to 0.09 in steps of 0.0225, and the horizontal axis "
           u"runs from 0 to 10 in steps of 2.5.\n\nThe interval of the vertical axis is not a "
           u"round one (1, 2, 2.5, 3 or 5 times a power of ten), which makes readings awkward."_s;
    // The place named in the message is the index in the list: the bad text is at index 2, hence 2
    // places above the corner.
    QTest::newRow("a vertical box that is no number")
        << QStringList { u"0"_s, u"0.025"_s, u"abc"_s, u"0.075"_s, u"0.1"_s } << kGoodH << lab
        << ResultCode::YNotNumber
        << u"The text \"abc\" you entered in the vertical axis box 2 places above the lower left "
           u"corner of the graph does not represent a number.\n\nDelete this text and type in a "
           u"valid number."_s;
    // Index 1 takes the singular, "1 place". A comma is not read as a decimal point, but the
    // message shows the same number written with one.
    QTest::newRow("a decimal comma")
        << QStringList { u"0"_s, u"0,025"_s, u"0.05"_s, u"0.075"_s, u"0.1"_s } << kGoodH << lab
        << ResultCode::YNotNumber
        << u"The text \"0,025\" you entered in the vertical axis box 1 place above the lower "
           u"left corner of the graph does not represent a number.\n\nWrite a decimal point, not "
           u"a comma: type 0.025 for 0,025.\n\nDelete this text and type in a valid number."_s;
    // Index 0 is the corner itself, so the message gives no count of places.
    QTest::newRow("a horizontal box that is no number")
        << kGoodV << QStringList { u"x"_s, u"2.5"_s, u"5"_s, u"7.5"_s, u"10"_s } << lab
        << ResultCode::XNotNumber
        << u"The text \"x\" you entered in the horizontal axis box in the lower left corner of "
           u"the graph does not represent a number.\n\nDelete this text and type in a valid "
           u"number."_s;
    // The text is well formed, but 1e999 is beyond the range of a double, and it is refused like a
    // text that is no number.
    QTest::newRow("a number too large")
        << kGoodV << QStringList { u"0"_s, u"2.5"_s, u"5"_s, u"7.5"_s, u"1e999"_s } << lab
        << ResultCode::XNotNumber
        << u"The text \"1e999\" you entered in the horizontal axis box 4 places to the right of "
           u"the lower left corner of the graph does not represent a number.\n\nDelete this text "
           u"and type in a valid number."_s;
    QTest::newRow("vertical reversed")
        << QStringList { u"0.1"_s, u"0.075"_s, u"0.05"_s, u"0.025"_s, u"0"_s } << kGoodH << lab
        << ResultCode::YReversed
        << u"The vertical axis scaling values are reversed. The smallest value should be at the "
           u"lower left corner of the graph, and the largest value should be at the upper left "
           u"corner of the graph.\n\nDelete the vertical axis scaling values and type in a valid "
           u"set."_s;
    // Equal boxes give a range of 0. They are told as reversed, since the top box is not above the
    // bottom one.
    QTest::newRow("vertical all the same")
        << QStringList { u"0.05"_s, u"0.05"_s, u"0.05"_s, u"0.05"_s, u"0.05"_s } << kGoodH << lab
        << ResultCode::YReversed
        << u"The vertical axis scaling values are reversed. The smallest value should be at the "
           u"lower left corner of the graph, and the largest value should be at the upper left "
           u"corner of the graph.\n\nDelete the vertical axis scaling values and type in a valid "
           u"set."_s;
    // The steps are an even 0.02 and the top is high enough; just the low end fails, so the
    // message has a sentence for that end alone.
    QTest::newRow("vertical misses a point")
        << QStringList { u"0.02"_s, u"0.04"_s, u"0.06"_s, u"0.08"_s, u"0.1"_s } << kGoodH << lab
        << ResultCode::YRangeMissesData
        << u"The vertical axis range\n\n0.1 - 0.02 = 0.08\n\ndoes not include all of the data "
           u"points. The smallest y value, 0.012, lies below your bottom box, 0.02."_s
            + missesTail.arg(u"vertical"_s);
    QTest::newRow("horizontal misses both ends")
        << kGoodV << QStringList { u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s } << lab
        << ResultCode::XRangeMissesData
        << u"The horizontal axis range\n\n6 - 2 = 4\n\ndoes not include all of the data points. "
           u"The smallest x value, 1.2, lies to the left of your leftmost box, 2. The largest x "
           u"value, 9.7, lies to the right of your rightmost box, 6."_s
            + missesTail.arg(u"horizontal"_s);
    // The wording differs from the vertical case in the corner named for the largest value: lower
    // right, not upper left.
    QTest::newRow("horizontal reversed")
        << kGoodV << QStringList { u"10"_s, u"7.5"_s, u"5"_s, u"2.5"_s, u"0"_s } << lab
        << ResultCode::XReversed
        << u"The horizontal axis scaling values are reversed. The smallest value should be at the "
           u"lower left corner of the graph, and the largest value should be at the lower right "
           u"corner of the graph.\n\nDelete the horizontal axis scaling values and type in a valid "
           u"set."_s;
    // In doubles 0.08 - 0.05 is not exactly 0.03, yet the message must show the differences as the
    // student would work them out.
    QTest::newRow("vertical uneven, told as typed")
        << QStringList { u"0"_s, u"0.025"_s, u"0.05"_s, u"0.08"_s, u"0.1"_s } << kGoodH << lab
        << ResultCode::YUneven
        << u"The scaling of the vertical axis is not uniform. The intervals are\n\n"
           u"\t0.025 - 0 = 0.025\n\t0.05 - 0.025 = 0.025\n\t0.08 - 0.05 = 0.03\n"
           u"\t0.1 - 0.08 = 0.02\n\nDelete the vertical axis scaling values and type in a valid "
           u"set."_s;
    // The intervals differ by just 0.00001. A fixed tolerance fit for ordinary numbers would let
    // this pass as even, so the comparison has to follow the size of the scale.
    QTest::newRow("uneven at a small scale")
        << QStringList { u"0"_s, u"0.00002"_s, u"0.00004"_s, u"0.00007"_s, u"0.0001"_s } << kGoodH
        << pointsOf({ 1.2, 9.7 }, { 0.00001, 0.00009 }) << ResultCode::YUneven
        << u"The scaling of the vertical axis is not uniform. The intervals are\n\n"
           u"\t0.00002 - 0 = 0.00002\n\t0.00004 - 0.00002 = 0.00002\n"
           u"\t0.00007 - 0.00004 = 0.00003\n\t0.0001 - 0.00007 = 0.00003\n\nDelete the vertical "
           u"axis scaling values and type in a valid set."_s;
    // The same at the other end: steps of 2e9 count as even, and the numbers are written out in
    // digits without an exponent.
    QTest::newRow("even at a large scale")
        << QStringList { u"0"_s, u"2e9"_s, u"4e9"_s, u"6e9"_s, u"8e9"_s } << kGoodH
        << pointsOf({ 1.2, 9.7 }, { 1.0e9, 7.9e9 }) << ResultCode::Correct
        << u"Correct! Your scale includes every point, leaves little to spare and steps evenly: "
           u"the vertical axis runs from 0 to 8000000000 in steps of 2000000000, and the "
           u"horizontal axis runs from 0 to 10 in steps of 2.5."_s;
    QTest::newRow("horizontal uneven")
        << kGoodV << QStringList { u"0"_s, u"2"_s, u"5"_s, u"7.5"_s, u"10"_s } << lab
        << ResultCode::XUneven
        << u"The scaling of the horizontal axis is not uniform. The intervals are\n\n"
           u"\t2 - 0 = 2\n\t5 - 2 = 3\n\t7.5 - 5 = 2.5\n\t10 - 7.5 = 2.5\n\nDelete the horizontal "
           u"axis scaling values and type in a valid set."_s;
    // The spare room is measured at each end: 0.2 - 0.089 = 0.111 at the top is more than half the
    // span, (0.089 - 0.012) / 2 = 0.0385.
    QTest::newRow("vertical too large")
        << QStringList { u"0"_s, u"0.05"_s, u"0.1"_s, u"0.15"_s, u"0.2"_s } << kGoodH << lab
        << ResultCode::YRangeTooLarge
        << u"The vertical axis range\n\n0.2 - 0 = 0.2\n\nis too large for the given data points. "
           u"Your top box, 0.2, lies 0.111 above the largest y value, 0.089, more than half the "
           u"span of the y values (0.0385)."_s
            + tooLargeTail.arg(u"vertical"_s);
    // Here the low end has too much room, 1.2 - (-10) = 11.2 against 4.25, while the right end has
    // just 0.3 to spare.
    QTest::newRow("horizontal too large")
        << kGoodV << QStringList { u"-10"_s, u"-5"_s, u"0"_s, u"5"_s, u"10"_s } << lab
        << ResultCode::XRangeTooLarge
        << u"The horizontal axis range\n\n10 - -10 = 20\n\nis too large for the given data "
           u"points. Your leftmost box, -10, lies 11.2 to the left of the smallest x value, 1.2, "
           u"more than half the span of the x values (4.25)."_s
            + tooLargeTail.arg(u"horizontal"_s);
    // All the numbers of the message share one power of ten, that of the top box, 1e-11, so 2e-12
    // appears as 0.2 × 10⁻¹¹.
    QTest::newRow("tiny values named with a power of ten")
        << QStringList { u"2e-12"_s, u"4e-12"_s, u"6e-12"_s, u"8e-12"_s, u"1e-11"_s } << kGoodH
        << pointsOf({ 1.2, 9.7 }, { 1.2e-12, 9.7e-12 }) << ResultCode::YRangeMissesData
        << u"The vertical axis range\n\n1 × 10⁻¹¹ - 0.2 × 10⁻¹¹ = 0.8 × 10⁻¹¹\n\ndoes not "
           u"include all of the data points. The smallest y value, 0.12 × 10⁻¹¹, lies below "
           u"your bottom box, 0.2 × 10⁻¹¹."_s
            + missesTail.arg(u"vertical"_s);
    // With a span of 0, half the span is 0 too, and no scale with room around the value 5 could
    // meet the half-span rule. The room of 1 at each end is accepted.
    QTest::newRow("every y the same")
        << QStringList { u"4"_s, u"4.5"_s, u"5"_s, u"5.5"_s, u"6"_s } << kGoodH
        << pointsOf({ 1.2, 9.7 }, { 5, 5 }) << ResultCode::Correct
        << u"Correct! Your scale includes every point, leaves little to spare and steps evenly: "
           u"the vertical axis runs from 4 to 6 in steps of 0.5, and the horizontal axis runs "
           u"from 0 to 10 in steps of 2.5."_s;
}

void TestOwnScaleCheck::checksTheScale()
{
    QFETCH(QStringList, vertical);
    QFETCH(QStringList, horizontal);
    QFETCH(SheetPoints, points);
    QFETCH(ResultCode, result);
    QFETCH(QString, message);
    const OwnScaleVerdict verdict = checkOwnScale(vertical, horizontal, points);
    QCOMPARE(verdict.result, result);
    QCOMPARE(verdict.message, message);
    // The rows with a correct result all use kGoodH, so the horizontal limits are fixed. The
    // vertical ones vary from row to row, so just their order is checked.
    if (result == ResultCode::Correct) {
        QCOMPARE(verdict.xMin, 0.0);
        QCOMPARE(verdict.xMax, 10.0);
        QVERIFY(verdict.yMax > verdict.yMin);
    }
}

void TestOwnScaleCheck::nothingToCheck()
{
    // No boxes on either axis, or no points, gives Cancelled, which is not a fault, and an empty
    // message.
    QCOMPARE(checkOwnScale({}, kGoodH, lab()).result, ResultCode::Cancelled);
    QCOMPARE(checkOwnScale(kGoodV, {}, lab()).result, ResultCode::Cancelled);
    QCOMPARE(checkOwnScale(kGoodV, kGoodH, SheetPoints()).result, ResultCode::Cancelled);
    QCOMPARE(checkOwnScale(kGoodV, kGoodH, SheetPoints()).message, QString());
}

void TestOwnScaleCheck::tellsRoundIntervals_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<bool>("round");
    QTest::newRow("1") << 1.0 << true;
    QTest::newRow("20") << 20.0 << true;
    QTest::newRow("0.25") << 0.25 << true;
    QTest::newRow("3000") << 3000.0 << true;
    QTest::newRow("0.05") << 0.05 << true;
    // The sum is 0.30000000000000004 in doubles, so the test for roundness needs a little
    // tolerance.
    QTest::newRow("0.1 + 0.2, as computed") << (0.1 + 0.2) << true;
    QTest::newRow("4") << 4.0 << false;
    QTest::newRow("0.0225") << 0.0225 << false;
    QTest::newRow("7.5") << 7.5 << false;
    // Zero and negative numbers have no power of ten to be measured by and must simply be told as
    // not round.
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("negative") << -2.0 << false;
}

void TestOwnScaleCheck::tellsRoundIntervals()
{
    QFETCH(double, interval);
    QFETCH(bool, round);
    QCOMPARE(roundInterval(interval), round);
}

void TestOwnScaleCheck::appliesTheRecipe_data()
{
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<double>("interval");

    QTest::newRow("the lesson's example")
        << 23.0 << 87.0 << QStringList { u"20"_s, u"40"_s, u"60"_s, u"80"_s, u"100"_s } << 20.0;
    // The span is 0.077 and a quarter of it 0.01925. An interval of 0.02 from 0 reaches just 0.08,
    // below 0.089; the next round one, 0.025, reaches 0.1.
    QTest::newRow("small values") << 0.012 << 0.089
                                  << QStringList { u"0"_s, u"0.025"_s, u"0.05"_s, u"0.075"_s,
                                         u"0.1"_s }
                                  << 0.025;
    // The lowest value is itself a multiple of 0.2, but 0.6 / 0.2 comes out just under 3 in
    // doubles. Rounding that down plainly would begin at 0.4 and reach just 1.2, below 1.35.
    QTest::newRow("a point on a multiple")
        << 0.6 << 1.35 << QStringList { u"0.6"_s, u"0.8"_s, u"1"_s, u"1.2"_s, u"1.4"_s } << 0.2;
    // The multiple must be the one below the value: -5 for -3.7, where cutting off towards zero
    // would give 0 and lose the point.
    QTest::newRow("both signs") << -3.7 << 12.2
                                << QStringList { u"-5"_s, u"0"_s, u"5"_s, u"10"_s, u"15"_s } << 5.0;
    // The lowest box need not be near 0: with an interval of 2 it is 1002, and 1010 at the top
    // leaves 1 to spare at each end.
    QTest::newRow("far from zero")
        << 1003.0 << 1009.0 << QStringList { u"1002"_s, u"1004"_s, u"1006"_s, u"1008"_s, u"1010"_s }
        << 2.0;
    QTest::newRow("large") << 2.3e6 << 8.9e6
                           << QStringList { u"2000000"_s, u"4000000"_s, u"6000000"_s, u"8000000"_s,
                                  u"10000000"_s }
                           << 2.0e6;
    QTest::newRow("the ends either way round")
        << 87.0 << 23.0 << QStringList { u"20"_s, u"40"_s, u"60"_s, u"80"_s, u"100"_s } << 20.0;
    QTest::newRow("no span") << 5.0 << 5.0 << QStringList { u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s }
                             << 1.0;
    // For the value 5 the recipe takes 5 as the span, but 0 would give no span again, so this case
    // needs a span of its own.
    QTest::newRow("no span at zero")
        << 0.0 << 0.0 << QStringList { u"0"_s, u"0.2"_s, u"0.4"_s, u"0.6"_s, u"0.8"_s } << 0.2;
}

void TestOwnScaleCheck::appliesTheRecipe()
{
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QStringList, texts);
    QFETCH(double, interval);
    const AxisRecipe recipe = scaleAxis(lo, hi);
    QVERIFY2(recipe.found, qPrintable(recipe.text));
    QCOMPARE(recipe.texts, texts);
    QCOMPARE(recipe.interval, interval);
    QCOMPARE(recipe.values.size(), texts.size());
    // The numbers must agree with the texts, as a reader would plot by either. QCOMPARE allows
    // doubles a relative error, so a box of 0 has to be exactly 0.
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(recipe.values[i], texts[i].toDouble());
    QVERIFY2(
        recipe.text.endsWith(u"Answer: "_s + texts.join(u", "_s) + u'.'), qPrintable(recipe.text));
}

void TestOwnScaleCheck::recipeFollowsTheLessonsExample()
{
    // The words of the example in the lesson's recipe, step by step.
    QCOMPARE(scaleAxis(23, 87).text,
        u"Values from 23 to 87, a span of 64. A quarter of the span is 16, so begin with 10: "
        u"lowest 20, top 20 + 4 × 10 = 60, below 87, too small. Interval 20: lowest 20, the "
        u"largest multiple of 20 not above 23; top 20 + 4 × 20 = 100, which reaches 87. Half the "
        u"span is 32, and 23 - 20 = 3 and 100 - 87 = 13 are both within it. Answer: 20, 40, 60, "
        u"80, 100."_s);
    // A try that fails the half-span rule says so and goes on.
    const AxisRecipe halfSpan = scaleAxis(17.5, 24.1);
    QVERIFY2(halfSpan.text.contains(u"Interval 2.5: lowest 17.5, top 17.5 + 4 × 2.5 = 27.5, "
                                    u"which reaches 24.1; but half the span is 3.3, and 27.5 - "
                                    u"24.1 = 3.4 lies beyond it: try the next. Interval 3: "_s),
        qPrintable(halfSpan.text));
    // With an interval of 3 the lowest box is 15, a multiple of 3, and the top 27; the room of 2.5
    // and 2.9 is within 3.3.
    QCOMPARE(halfSpan.texts, QStringList({ u"15"_s, u"18"_s, u"21"_s, u"24"_s, u"27"_s }));
    // Far from zero in a narrow band, no largest multiple passes: the boxes
    // are centred on the data.
    const AxisRecipe centred = scaleAxis(14.8, 14.93);
    // Four intervals larger than half the span add up to more than twice the span, which leaves
    // more than one whole span to share between the ends, so one end breaks the rule. That is why
    // the search can stop at 0.065. Centring puts the middle box near 14.865, the middle of the
    // data: 14.865 - 0.1 = 14.765, and 14.75 is the nearest multiple of 0.05.
    QCOMPARE(centred.text,
        u"Values from 14.8 to 14.93, a span of 0.13. A quarter of the span is 0.0325, so begin "
        u"with 0.03: lowest 14.79, top 14.79 + 4 × 0.03 = 14.91, below 14.93, too small. "
        u"Interval 0.05: lowest 14.8, top 14.8 + 4 × 0.05 = 15, which reaches 14.93; but half "
        u"the span is 0.065, and 15 - 14.93 = 0.07 lies beyond it: try the next. A larger "
        u"interval than 0.065 leaves more than half the span to spare at one end at least. The "
        u"recipe's rules leave no interval for 5 boxes. Centred on the values instead, with the "
        u"interval 0.05: lowest 14.75, a multiple of 0.05; top 14.75 + 4 × 0.05 = 14.95, which "
        u"reaches 14.93. Half the span is 0.065, and 14.8 - 14.75 = 0.05 and 14.95 - 14.93 = "
        u"0.02 are both within it. Answer: 14.75, 14.8, 14.85, 14.9, 14.95."_s);
    // Here even centring on a multiple fails. To cover the span of 20.5 within the rule, the
    // interval must lie between 5.125 and 10.25, which leaves 10 as the one round choice.
    // Beginning at 10 leaves 10.3 below the data, and beginning at 20 leaves 19.2 above, both more
    // than 10.25. The lowest box must therefore lie off the multiples of 10, and the test asks
    // just that the check accepts it.
    const AxisRecipe offGrid = scaleAxis(20.3, 40.8);
    QVERIFY2(offGrid.found, qPrintable(offGrid.text));
    QCOMPARE(checkOwnScale(offGrid.texts, offGrid.texts, pointsOf({ 20.3, 40.8 }, { 20.3, 40.8 }))
                 .result,
        ResultCode::Correct);
    QCOMPARE(scaleAxis(5, 5).text,
        u"Values from 5 to 5, a span of 0. With no span to fit, the recipe takes 5 for it, and "
        u"the half-span rule has nothing to measure. A quarter of the span is 1.25, so begin "
        u"with 1: lowest 5, the largest multiple of 1 not above 5; top 5 + 4 × 1 = 9, which "
        u"reaches 5. Answer: 5, 6, 7, 8, 9."_s);
    QVERIFY(!scaleAxis(std::nan(""), 1).found);
    // Both ends are finite, but their difference, 2e308, overflows a double to infinity.
    QVERIFY(!scaleAxis(-1e308, 1e308).found);
    // Values far from 1 take an exponent, in the words and in the boxes.
    const AxisRecipe tiny = scaleAxis(1.2e-12, 9.7e-12);
    QCOMPARE(
        tiny.texts, QStringList({ u"0"_s, u"2.5e-12"_s, u"5e-12"_s, u"7.5e-12"_s, u"1e-11"_s }));
    // The steps write e-12, a form that can be typed into a box, where the messages of the check
    // use × 10⁻¹¹.
    QVERIFY2(tiny.text.startsWith(u"Values from 1.2e-12 to 9.7e-12, a span of 8.5e-12."_s),
        qPrintable(tiny.text));
    QCOMPARE(
        checkOwnScale(tiny.texts, tiny.texts, pointsOf({ 1.2e-12, 9.7e-12 }, { 1.2e-12, 9.7e-12 }))
            .result,
        ResultCode::Correct);
    QVERIFY(scaleAxis(1e-300, 3e-300).found);
    // The third argument is left to its default in the other calls; a 1 there leaves no answer
    // even for a plain range.
    QVERIFY(!scaleAxis(0, 1, 1).found);
}

void TestOwnScaleCheck::recipeAnswersPassTheCheck()
{
    // Over ranges of every size and place, the recipe's answer is a scale
    // the check accepts for data spanning that range.
    int ranges = 0;
    // The loops try 13 × 27 × 25 = 8775 ranges. The division at the end is in whole numbers, so at
    // least 8687 must be found and up to 88 may fail.
    int found = 0;
    // Each range begins between -14.8 and 14.06 and is 0.13 to 12.61 wide, both times a power of
    // ten from 1e-6 to 1e6. That brings in narrow bands far from zero, where centring is needed,
    // as well as ranges across zero.
    for (int e = -6; e <= 6; ++e) {
        for (int a = -40; a <= 40; a += 3) {
            for (int w = 1; w <= 97; w += 4) {
                const double scale = std::pow(10.0, e);
                const double lo = a * 0.37 * scale;
                const double hi = lo + w * 0.13 * scale;
                ++ranges;
                const AxisRecipe recipe = scaleAxis(lo, hi);
                // A range without an answer is no failure by itself: its steps are printed and it
                // is missing from the count checked at the end.
                if (!recipe.found) {
                    qWarning("%s", qPrintable(recipe.text));
                    continue;
                }
                ++found;
                QVERIFY(roundInterval(recipe.interval));
                // Two points at the ends are enough, as the check goes by the smallest and largest
                // values. Using the same range for x and y lets one set of boxes serve both axes.
                const SheetPoints points = pointsOf({ lo, hi }, { lo, hi });
                const OwnScaleVerdict verdict = checkOwnScale(recipe.texts, recipe.texts, points);
                QVERIFY2(verdict.result == ResultCode::Correct,
                    qPrintable(recipe.text + u"\n"_s + verdict.message));
            }
        }
    }
    // The recipe finds a scale for nearly every range.
    QVERIFY2(found >= ranges * 99 / 100, qPrintable(u"%1 of %2"_s.arg(found).arg(ranges)));
}

void TestOwnScaleCheck::scalesBothAxes()
{
    // The names are given for x first and then y, while the text tells the vertical axis first.
    // Mixing them up would show in the two checks of the text below.
    const OwnScale scale = scaleForMe(lab(), u"Time (s)"_s, u"Height (m)"_s);
    QCOMPARE(scale.across.texts, kGoodH);
    QCOMPARE(scale.up.texts, kGoodV);
    QVERIFY(scale.text.startsWith(u"Vertical axis, Height (m): Values from 0.012 to 0.089"_s));
    QVERIFY(scale.text.contains(u"\n\nHorizontal axis, Time (s): Values from 1.2 to 9.7"_s));
    // The check takes the vertical boxes first, so up comes before across here.
    QCOMPARE(checkOwnScale(scale.up.texts, scale.across.texts, lab()).result, ResultCode::Correct);
    const OwnScale unnamed = scaleForMe(lab(), QString(), QString());
    // Without a name the comma goes too, and the heading is just the axis.
    QVERIFY(unnamed.text.startsWith(u"Vertical axis: Values"_s));
    QVERIFY(!scaleForMe(SheetPoints(), QString(), QString()).across.found);
}

QTEST_GUILESS_MAIN(TestOwnScaleCheck)
#include "tst_ownscalecheck.moc"
