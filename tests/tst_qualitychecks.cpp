// SPDX-License-Identifier: MIT
// The slope check of the last lesson: numbers as typed, the slope with its
// uncertainty (each fault, the rounding rule, an unparsable box).
#include "qualitychecksfixture.h"

#include <QTest>

// Follows a typed slope and its uncertainty from the raw text of the two boxes to the message the
// student reads. Text is first parsed into a value with its figures and decimal place, then the
// pair is judged against a fit's slope and uncertainty, the fault is put into words, and the whole
// check is run on a data set. The rounding test goes the other way: it turns a fit into text and
// hands that back to the judge. The tests share no state, so each can run alone.
class TestQualityChecks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first, then calls its partner once for each row. The
    // two names must stay in step, and a QFETCH must match its column's name and type.
    void typedDecimal_data();
    void typedDecimal();
    void slopeAnswers_data();
    void slopeAnswers();
    void slopeMessages_data();
    void slopeMessages();
    void slopeMessageCutsALongPaste();
    void slopeCheckTellsTheStudent();
    void roundedSlope_data();
    void roundedSlope();
};

// The place counts decimals down to the last significant figure and goes below zero when a whole
// number ends in zeros. So 20 has one figure and place -1, 100 has place -2, while 0.040 keeps its
// last zero: two figures, place 3.
void TestQualityChecks::typedDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("significant");
    QTest::addColumn<int>("place");
    QTest::newRow("1.23") << u"1.23"_s << true << 1.23 << 3 << 2;
    QTest::newRow("trailing zero counts after a point") << u"0.040"_s << true << 0.04 << 2 << 3;
    QTest::newRow("negative") << u"-2.5"_s << true << -2.5 << 2 << 1;
    // U+2212, the typographic minus, is a different character from the keyboard's hyphen and has
    // to be read as a sign too.
    QTest::newRow("minus sign") << u"\u22120.7"_s << true << -0.7 << 1 << 1;
    QTest::newRow("plus") << u"+3"_s << true << 3.0 << 1 << 0;
    QTest::newRow("tens") << u"20"_s << true << 20.0 << 1 << -1;
    QTest::newRow("hundreds") << u"100"_s << true << 100.0 << 1 << -2;
    // Zero parses, though with no significant figure. That lets the judge answer a zero
    // uncertainty with UncertaintyNotPositive rather than UncertaintyNotNumber.
    QTest::newRow("zero") << u"0"_s << true << 0.0 << 0 << 0;
    QTest::newRow("spaces") << u" 4.5 "_s << true << 4.5 << 2 << 1;
    QTest::newRow("leading point") << u".5"_s << true << 0.5 << 1 << 1;
    QTest::newRow("trailing point") << u"5."_s << true << 5.0 << 1 << 0;
    // From here on the text is refused, and the last three columns are only fillers that
    // typedDecimal() does not fetch.
    QTest::newRow("empty") << QString() << false << 0.0 << 0 << 0;
    QTest::newRow("letters") << u"abc"_s << false << 0.0 << 0 << 0;
    QTest::newRow("exponent") << u"1e-3"_s << false << 0.0 << 0 << 0;
    QTest::newRow("comma") << u"1,5"_s << false << 0.0 << 0 << 0;
    QTest::newRow("point alone") << u"."_s << false << 0.0 << 0 << 0;
    QTest::newRow("sign alone") << u"-"_s << false << 0.0 << 0 << 0;
    QTest::newRow("two points") << u"1.2.3"_s << false << 0.0 << 0 << 0;
    QTest::newRow("nan") << u"nan"_s << false << 0.0 << 0 << 0;
    QTest::newRow("inf") << u"inf"_s << false << 0.0 << 0 << 0;
    QTest::newRow("two numbers") << u"1 2"_s << false << 0.0 << 0 << 0;
    // All digits, but 1 followed by 400 zeros is beyond a double's limit of about 1.8e308.
    QTest::newRow("too large for a number")
        << (u"1"_s + QString(400, u'0')) << false << 0.0 << 0 << 0;
}

void TestQualityChecks::typedDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    const std::optional<TypedDecimal> typed = parseTypedDecimal(text);
    QCOMPARE(typed.has_value(), ok);
    // A refused text leaves the optional empty, and it must not be dereferenced below.
    if (!ok)
        return;
    QFETCH(double, value);
    QFETCH(int, significant);
    QFETCH(int, place);
    QCOMPARE(typed->value, value);
    QCOMPARE(typed->significant, significant);
    QCOMPARE(typed->lastPlace(), place);
}

void TestQualityChecks::slopeAnswers_data()
{
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("uncertainty");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("ub");
    QTest::addColumn<SlopeFault>("fault");
    const double b = 1.2345, ub = 0.0312;
    QTest::newRow("right, one figure") << u"1.23"_s << u"0.03"_s << b << ub << SlopeFault::None;
    QTest::newRow("right, two figures") << u"1.234"_s << u"0.031"_s << b << ub << SlopeFault::None;
    QTest::newRow("right, with spaces") << u" 1.23 "_s << u" 0.03"_s << b << ub << SlopeFault::None;
    QTest::newRow("two figures when the first is 1")
        << u"2.468"_s << u"0.015"_s << 2.468 << 0.0147 << SlopeFault::None;
    QTest::newRow("empty slope") << QString() << u"0.03"_s << b << ub << SlopeFault::SlopeNotNumber;
    QTest::newRow("slope unparsable")
        << u"1.2x"_s << u"0.03"_s << b << ub << SlopeFault::SlopeNotNumber;
    QTest::newRow("empty uncertainty")
        << u"1.23"_s << QString() << b << ub << SlopeFault::UncertaintyNotNumber;
    QTest::newRow("uncertainty with an exponent")
        << u"1.23"_s << u"3e-2"_s << b << ub << SlopeFault::UncertaintyNotNumber;
    QTest::newRow("zero uncertainty")
        << u"1.23"_s << u"0"_s << b << ub << SlopeFault::UncertaintyNotPositive;
    QTest::newRow("negative uncertainty")
        << u"1.23"_s << u"-0.03"_s << b << ub << SlopeFault::UncertaintyNotPositive;
    // This answer is also far below 1.2345. Expecting WrongSign means the sign is judged before
    // the distance.
    QTest::newRow("wrong sign") << u"-1.23"_s << u"0.03"_s << b << ub << SlopeFault::WrongSign;
    // The slope may be off by about one uncertainty, here 0.0312: 1.27 is 0.0355 too high and
    // fails, while 1.265 in the row below is off by 0.0305 and passes.
    QTest::newRow("too high") << u"1.27"_s << u"0.03"_s << b << ub << SlopeFault::SlopeTooHigh;
    QTest::newRow("too low") << u"1.20"_s << u"0.03"_s << b << ub << SlopeFault::SlopeTooLow;
    QTest::newRow("just within, above") << u"1.265"_s << u"0.031"_s << b << ub << SlopeFault::None;
    // The uncertainty may lie between half and twice the fit's, 0.0156 to 0.0624. So 0.07 is too
    // large, 0.015 too small, and 0.06 passes.
    QTest::newRow("uncertainty too large")
        << u"1.23"_s << u"0.07"_s << b << ub << SlopeFault::UncertaintyTooLarge;
    QTest::newRow("uncertainty too small")
        << u"1.234"_s << u"0.015"_s << b << ub << SlopeFault::UncertaintyTooSmall;
    QTest::newRow("twice is still within") << u"1.23"_s << u"0.06"_s << b << ub << SlopeFault::None;
    QTest::newRow("three figures")
        << u"1.2345"_s << u"0.0312"_s << b << ub << SlopeFault::TooManyFigures;
    // The fit's slope is 1.2045 here so that 1.2 is close enough. Against 1.2345 it would be
    // 0.0345 off and fail as too low before the places were compared.
    QTest::newRow("slope rounded too far")
        << u"1.2"_s << u"0.03"_s << 1.2045 << ub << SlopeFault::PlacesDiffer;
    QTest::newRow("slope not rounded")
        << u"1.2345"_s << u"0.03"_s << b << ub << SlopeFault::PlacesDiffer;
    QTest::newRow("negative slope, right")
        << u"-3.46"_s << u"0.21"_s << -3.456 << 0.21 << SlopeFault::None;
    QTest::newRow("negative slope, one figure")
        << u"-3.5"_s << u"0.2"_s << -3.456 << 0.21 << SlopeFault::None;
    QTest::newRow("negative slope typed positive")
        << u"3.46"_s << u"0.21"_s << -3.456 << 0.21 << SlopeFault::WrongSign;
    // High and low follow the signed value, not the steepness: -3.70 lies below -3.456, so it is
    // too low.
    QTest::newRow("negative slope too steep")
        << u"-3.70"_s << u"0.21"_s << -3.456 << 0.21 << SlopeFault::SlopeTooLow;
    QTest::newRow("whole numbers") << u"1234"_s << u"27"_s << 1234.0 << 27.0 << SlopeFault::None;
    // Both end in the tens, place -1, so they agree. With 1234 the slope's place is 0 and the pair
    // fails.
    QTest::newRow("tens") << u"1230"_s << u"30"_s << 1234.0 << 27.0 << SlopeFault::None;
    QTest::newRow("units against tens")
        << u"1234"_s << u"30"_s << 1234.0 << 27.0 << SlopeFault::PlacesDiffer;
}

void TestQualityChecks::slopeAnswers()
{
    QFETCH(QString, slope);
    QFETCH(QString, uncertainty);
    QFETCH(double, b);
    QFETCH(double, ub);
    QFETCH(SlopeFault, fault);
    QCOMPARE(judgeSlope(slope, uncertainty, b, ub), fault);
}

// The fault is handed to slopeFaultText() directly, so 1.23 and 0.03 can stand in every row, even
// where the message calls them no number. The words are a fragment, which leaves the rest of the
// sentence free to change.
void TestQualityChecks::slopeMessages_data()
{
    QTest::addColumn<SlopeFault>("fault");
    QTest::addColumn<QString>("words");
    QTest::newRow("pass") << SlopeFault::None << u"(1.23 ± 0.03) m/s²"_s;
    QTest::newRow("slope box") << SlopeFault::SlopeNotNumber << u"\"1.23\", which is no number"_s;
    QTest::newRow("uncertainty box")
        << SlopeFault::UncertaintyNotNumber << u"\"0.03\", which is no number"_s;
    QTest::newRow("not positive") << SlopeFault::UncertaintyNotPositive << u"greater than zero"_s;
    QTest::newRow("sign") << SlopeFault::WrongSign << u"wrong sign"_s;
    QTest::newRow("high") << SlopeFault::SlopeTooHigh << u"larger than the least-squares"_s;
    QTest::newRow("low") << SlopeFault::SlopeTooLow << u"smaller than the least-squares"_s;
    QTest::newRow("large") << SlopeFault::UncertaintyTooLarge << u"more than twice"_s;
    QTest::newRow("small") << SlopeFault::UncertaintyTooSmall << u"less than half"_s;
    QTest::newRow("figures") << SlopeFault::TooManyFigures << u"more than two significant"_s;
    QTest::newRow("places") << SlopeFault::PlacesDiffer << u"same decimal place"_s;
}

// Each fault has its own message, naming what was typed.
void TestQualityChecks::slopeMessages()
{
    QFETCH(SlopeFault, fault);
    QFETCH(QString, words);
    const QString text = slopeFaultText(fault, u"1.23"_s, u"0.03"_s, u"m/s²"_s);
    QVERIFY2(text.contains(words), qPrintable(text));
}

// A long paste into a box comes back in the message by its beginning only.
void TestQualityChecks::slopeMessageCutsALongPaste()
{
    const QString paste = QString(5000, u'x');
    QCOMPARE(judgeSlope(paste, u"0.03"_s, 1.0, 0.03), SlopeFault::SlopeNotNumber);
    const QString text = slopeFaultText(SlopeFault::SlopeNotNumber, paste, u"0.03"_s, u"m/s²"_s);
    QVERIFY(text.size() < 200);
    // At least 20 characters of the paste survive, followed by the ellipsis and the closing quote.
    QVERIFY(text.contains(QString(20, u'x') + u"…\""_s));
}

void TestQualityChecks::slopeCheckTellsTheStudent()
{
    DataSet data;
    data.m_screen = kSlopeScreen;
    RecordingStudent student;
    // Without a fit there is nothing to grade.
    QCOMPARE(checkSlope(data, u"1"_s, u"1"_s, student), ResultCode::Cancelled);
    QVERIFY(student.messages().isEmpty());
    LinearFit fit;
    fit.m_slope = 1.2345;
    fit.m_slopeUncertainty = 0.0312;
    data.m_fit = fit;
    // The slope has four decimals and the uncertainty two. The same data set is then graded again,
    // so a failed try must not spoil the next one.
    QCOMPARE(checkSlope(data, u"1.2345"_s, u"0.03"_s, student), ResultCode::NotYet);
    QVERIFY(student.last().contains(u"same decimal place"_s));
    QCOMPARE(checkSlope(data, u"1.23"_s, u"0.03"_s, student), ResultCode::Correct);
    QVERIFY(student.last().startsWith(u"Correct!"_s));
    QVERIFY(student.last().endsWith(u"Get ready for the next exercise in this lesson."_s));
}

void TestQualityChecks::roundedSlope_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("ub");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("uncertainty");
    QTest::newRow("one figure") << 1.2345 << 0.0312 << u"1.23"_s << u"0.03"_s;
    QTest::newRow("two figures, first 1") << 2.468 << 0.0147 << u"2.468"_s << u"0.015"_s;
    QTest::newRow("two figures, first 2") << -3.456 << 0.21 << u"-3.46"_s << u"0.21"_s;
    QTest::newRow("whole numbers") << 1234.0 << 27.0 << u"1234"_s << u"27"_s;
    QTest::newRow("tens") << 1234.0 << 56.0 << u"1230"_s << u"60"_s;
    // One figure of 0.0996 gives 0.1, which now starts with 1 and so takes a second figure: 0.10,
    // with the slope to two decimals as well.
    QTest::newRow("rounds up to the next decade") << 5.0 << 0.0996 << u"5.00"_s << u"0.10"_s;
    // Rounding -0.0004 to two decimals could print -0.00. The judge must also accept 0.00 for this
    // negative slope, not call it a wrong sign.
    QTest::newRow("no minus zero") << -0.0004 << 0.03 << u"0.00"_s << u"0.03"_s;
}

// The rounded pair is what a report writes, and it passes the real check.
void TestQualityChecks::roundedSlope()
{
    QFETCH(double, b);
    QFETCH(double, ub);
    QFETCH(QString, slope);
    QFETCH(QString, uncertainty);
    // The leading :: is needed because this slot has the same name and hides the free function.
    const auto rounded = ::roundedSlope(b, ub);
    QVERIFY(rounded);
    QCOMPARE(rounded->first, slope);
    QCOMPARE(rounded->second, uncertainty);
    QCOMPARE(judgeSlope(rounded->first, rounded->second, b, ub), SlopeFault::None);
    // Without a positive uncertainty there is no place to round to, so the result is empty. NaN
    // needs its own case because it compares false with everything.
    QVERIFY(!::roundedSlope(b, 0.0));
    QVERIFY(!::roundedSlope(b, -ub));
    QVERIFY(!::roundedSlope(b, std::nan("")));
}

// Supplies main() for this test program. The .moc include after it brings in the meta-object code
// that Q_OBJECT needs when the class is declared in a .cpp file.
QTEST_MAIN(TestQualityChecks)
#include "tst_qualitychecks.moc"
