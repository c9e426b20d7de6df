// SPDX-License-Identifier: MIT
// The check of the scaling exercises' axes: the codes, the messages, the
// accepted scaling and the power of ten.
#include "axisscalingcheckfixture.h"

#include <QTest>

namespace {

const QList<QPointF> kData10To90 { { 1, 10 }, { 4, 50 }, { 7, 90 } };

// The message of codes 2 and 7; `where` names the box as the message does,
// `pointed` the number a decimal comma stands for (empty for other texts).
QString NotANumber(
    const QString &axis, const QString &text, const QString &where, const QString &pointed = {})
{
    const QString hint = pointed.isEmpty()
        ? QString()
        : QStringLiteral("Write a decimal point, not a comma: type ") + pointed
            + QStringLiteral(" for ") + text.trimmed() + QStringLiteral(".\n\n");
    return QStringLiteral("The text \"") + text + QStringLiteral("\" you entered in the ") + axis
        + QStringLiteral(" axis box ") + where + QStringLiteral(" does not represent a number.\n\n")
        + hint + QStringLiteral("Delete this text and type in a valid number.");
}

} // namespace

class TestAxisScalingCheck : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("ys");
        QTest::addColumn<QString>("xs");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<int>("expected");

        const QString y = QStringLiteral("0|25|50|75|100");
        const QString x = QStringLiteral("0|2|4|6|8");
        auto row = [](const char *name, const QString &ys, const QString &xs, QList<QPointF> pts,
                       int code) { QTest::newRow(name) << ys << xs << pts << code; };
        row("accepted", y, x, kData10To90, 0);
        row("12 and a blank is not a number", QStringLiteral("0|25|50|75|12 "), x, kData10To90, 2);
        row("a blank and 0 is 0", QStringLiteral(" 0|25|50|75|100"), x, kData10To90, 0);
        row("1e2 is 100", QStringLiteral("0|25|50|75|1e2"), x, kData10To90, 0);
        row("1,5 is not a number", QStringLiteral("0|25|50|75|100"), QStringLiteral("0|2|1,5|6|8"),
            kData10To90, 7);
        row("an empty box is 0", QStringLiteral("|25|50|75|100"), x, kData10To90, 0);
        row("blanks only are not a number", QStringLiteral("   |25|50|75|100"), x, kData10To90, 2);
        row("a number too large is not a number", QStringLiteral("0|25|50|75|1e999"), x,
            kData10To90, 2);
        row("hexadecimal is not a number", QStringLiteral("0|25|50|75|0x64"), x, kData10To90, 2);
        row("ten digits read as nine", QStringLiteral("0|25|50|75|1000000000"), x, kData10To90, 6);
        row("nine characters end a bad tail", QStringLiteral("0|25|50|75|100000000x"), x,
            kData10To90, 6);
        row("nine characters of a ten-digit top",
            QStringLiteral("0|250000000|500000000|750000000|1000000000"), x, kData10To90, 6);
        row("vertical reversed, not out of range", QStringLiteral("100|75|50|25|0"), x, kData10To90,
            3);
        row("vertical range misses the top", QStringLiteral("0|20|40|60|80"), x, kData10To90, 4);
        row("vertical range misses the bottom", QStringLiteral("20|40|60|80|100"), x, kData10To90,
            4);
        row("vertical range too large", y, x, { { 1, 40 }, { 7, 60 } }, 5);
        row("vertical extent at its bound passes", y, x, { { 1, 25 }, { 7, 75 } }, 0);
        row("vertical range equal to the data passes", y, x, { { 1, 0 }, { 7, 100 } }, 0);
        row("vertical interval off by 5e-5 is even", QStringLiteral("0|25|50|75|100.00005"), x,
            kData10To90, 0);
        row("vertical interval off by 1e-3 is uneven", QStringLiteral("0|25|50|75|100.001"), x,
            kData10To90, 6);
        row("horizontal reversed", y, QStringLiteral("8|6|4|2|0"), kData10To90, 8);
        row("horizontal range misses data", y, QStringLiteral("2|3|4|5|6"), kData10To90, 9);
        row("horizontal range too large", y, QStringLiteral("0|10|20|30|40"), kData10To90, 10);
        row("horizontal uneven", y, QStringLiteral("0|2|4|5|8"), kData10To90, 11);
        row("vertical not a number before horizontal", QStringLiteral("a|25|50|75|100"),
            QStringLiteral("b|2|4|6|8"), kData10To90, 2);
        row("horizontal not a number before vertical range", QStringLiteral("20|40|60|80|100"),
            QStringLiteral("0|2|x|6|8"), kData10To90, 7);
        row("vertical reversed before horizontal reversed", QStringLiteral("100|75|50|25|0"),
            QStringLiteral("8|6|4|2|0"), kData10To90, 3);
        row("horizontal range before vertical spacing", QStringLiteral("0|25|50|80|100"),
            QStringLiteral("2|3|4|5|6"), kData10To90, 9);
        row("vertical spacing before horizontal spacing", QStringLiteral("0|25|50|80|100"),
            QStringLiteral("0|2|4|5|8"), kData10To90, 6);
        row("horizontal spacing before vertical extent", y, QStringLiteral("0|2|4|5|8"),
            { { 1, 40 }, { 7, 60 } }, 11);
        row("vertical extent before horizontal extent", y, QStringLiteral("0|10|20|30|40"),
            { { 1, 40 }, { 7, 60 } }, 5);
        // Every point counts for the data's extent, not only the first and
        // the last.
        row("a middle point above the range", y, x, { { 1, 10 }, { 4, 150 }, { 7, 90 } }, 4);
        row("a middle point below the range", y, x, { { 1, 10 }, { 4, -5 }, { 7, 90 } }, 4);
        row("a middle point left of the range", y, QStringLiteral("2|3|4|5|6"),
            { { 2, 10 }, { 1, 50 }, { 6, 90 } }, 9);
        // 70 to 150 alone would leave 70 below the data; with the middle
        // point at 5 the bounds lie close to the data.
        row("a middle point widens the extent", QStringLiteral("0|40|80|120|160"), x,
            { { 1, 70 }, { 4, 5 }, { 7, 150 } }, 0);
        row("first and last point in either order", y, x, { { 7, 90 }, { 4, 50 }, { 1, 10 } }, 0);
        row("negative values", QStringLiteral("-100|-75|-50|-25|0"),
            QStringLiteral("-8|-6|-4|-2|0"), { { -7, -90 }, { -1, -10 } }, 0);
    }

    void codes()
    {
        QFETCH(QString, ys);
        QFETCH(QString, xs);
        QFETCH(QList<QPointF>, points);
        QFETCH(int, expected);
        RecordingStudent recorder;
        ScalingFixture f(ys.split(u'|'), xs.split(u'|'), points);
        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), expected);
        // A fault shows exactly one message; acceptance shows none.
        QCOMPARE(recorder.messages().size(), expected == 0 ? 0 : 1);
        if (expected == 0) {
            QVERIFY(f.axes.m_xRange >= 0);
        } else {
            // The message is the one of this code: its opening, its axis and
            // its closing paragraph.
            const QString text
                = feedbackText(4, { 0, 0, 0, 0, 0 }, ResultCode(expected), 5, QStringLiteral("x"));
            QCOMPARE(recorder.last().left(10), text.left(10));
            QCOMPARE(recorder.last().section(QStringLiteral("\n\n"), -1),
                text.section(QStringLiteral("\n\n"), -1));
            QCOMPARE(recorder.last().contains(QStringLiteral(" vertical axis")), expected <= 6);
            QCOMPARE(recorder.last().contains(QStringLiteral(" horizontal axis")), expected >= 7);
            QCOMPARE(f.axes.m_xMin, -1.0);
            QCOMPARE(f.axes.m_yRange, -1.0);
        }
        // The boxes are left as typed.
        QCOMPARE(f.axes.axisText(Axis::Vertical, 4), ys.split(u'|')[4]);
    }

    void acceptanceBecomesTheScaling()
    {
        RecordingStudent recorder;
        ScalingFixture f(
            split("10|35|60|85|110"), split("1|2.5|4|5.5|7"), { { 1, 20 }, { 7, 100 } });
        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), 0);
        QCOMPARE(f.axes.m_yMin, 10.0);
        QCOMPARE(f.axes.m_yRange, 100.0);
        QCOMPARE(f.axes.m_xMin, 1.0);
        QCOMPARE(f.axes.m_xRange, 6.0);
        QVERIFY(recorder.messages().isEmpty());
    }

    void messages_data()
    {
        QTest::addColumn<QString>("ys");
        QTest::addColumn<QString>("xs");
        QTest::addColumn<QString>("message");
        const QString y = QStringLiteral("0|25|50|75|100");
        const QString x = QStringLiteral("0|2|4|6|8");
        QTest::newRow("2") << QStringLiteral("0|25|50|75 |100") << x
                           << NotANumber(QStringLiteral("vertical"), QStringLiteral("75 "),
                                  QStringLiteral(
                                      "3 places above the lower left corner of the graph"));
        QTest::newRow("2 shows nine characters")
            << QStringLiteral("0|25|50|75|1000000x00") << x
            << NotANumber(QStringLiteral("vertical"), QStringLiteral("1000000x0"),
                   QStringLiteral("4 places above the lower left corner of the graph"));
        QTest::newRow("6 with a ten-digit top read as nine")
            << QStringLiteral("0|25|50|75|1000000000") << QStringLiteral("0|2|4|6|8")
            << QStringLiteral(
                   "The scaling of the vertical axis is not uniform. The intervals are\n\n"
                   "\t25.0 - 0.0 = 25.0\n\t50.0 - 25.0 = 25.0\n\t75.0 - 50.0 = 25.0\n"
                   "\t100000000.0 - 75.0 = 99999925.0\n\nDelete the vertical axis scaling values "
                   "and type "
                   "in a valid set.");
        // A decimal comma gets a hint how to write the number; a comma in a
        // text that is no number either way gets none.
        QTest::newRow("7 at the lower left corner, decimal comma")
            << y << QStringLiteral("1,5|2|4|6|8")
            << NotANumber(QStringLiteral("horizontal"), QStringLiteral("1,5"),
                   QStringLiteral("in the lower left corner of the graph"), QStringLiteral("1.5"));
        QTest::newRow("2 one place above, decimal comma with an exponent")
            << QStringLiteral("0|2,5e1|50|75|100") << x
            << NotANumber(QStringLiteral("vertical"), QStringLiteral("2,5e1"),
                   QStringLiteral("1 place above the lower left corner of the graph"),
                   QStringLiteral("2.5e1"));
        QTest::newRow("7, two commas")
            << y << QStringLiteral("0|2|4,0,0|6|8")
            << NotANumber(QStringLiteral("horizontal"), QStringLiteral("4,0,0"),
                   QStringLiteral("2 places to the right of the lower left corner of the graph"));
        QTest::newRow("7, a comma in a word")
            << y << QStringLiteral("0|2|4|6|a,b")
            << NotANumber(QStringLiteral("horizontal"), QStringLiteral("a,b"),
                   QStringLiteral("4 places to the right of the lower left corner of the graph"));
        QTest::newRow("2 at the lower left corner")
            << QStringLiteral("x|25|50|75|100") << x
            << NotANumber(QStringLiteral("vertical"), QStringLiteral("x"),
                   QStringLiteral("in the lower left corner of the graph"));
        QTest::newRow("7 one place to the right")
            << y << QStringLiteral("0|two|4|6|8")
            << NotANumber(QStringLiteral("horizontal"), QStringLiteral("two"),
                   QStringLiteral("1 place to the right of the lower left corner of the graph"));
        QTest::newRow("3")
            << QStringLiteral("100|75|50|25|0") << x
            << QStringLiteral(
                   "The vertical axis scaling values are reversed. The smallest value should be at "
                   "the lower left corner of the graph, and the largest value should be at the "
                   "upper "
                   "left corner of the graph.\n\nDelete the vertical axis scaling values and type "
                   "in "
                   "a valid set.");
        QTest::newRow("8")
            << y << QStringLiteral("8|6|4|2|0")
            << QStringLiteral(
                   "The horizontal axis scaling values are reversed. The smallest value should be "
                   "at the lower left corner of the graph, and the largest value should be at the "
                   "lower right corner of the graph.\n\nDelete the horizontal axis scaling values "
                   "and type in a valid set.");
        QTest::newRow("4")
            << QStringLiteral("20|35|50|65|80") << x
            << QStringLiteral(
                   "The vertical axis range\n\n80.0 - 20.0 = 60.0\n\ndoes not include all of the "
                   "data points. The smallest y value, 10, lies below your bottom box, 20. The "
                   "largest y value, 90, lies above your top box, 80.\n\nTake another look at the "
                   "data points and find a range that "
                   "includes all of the data values. Delete the vertical axis scaling values and "
                   "type in a valid set.");
        QTest::newRow("9")
            << y << QStringLiteral("2.5|3|3.5|4|4.5")
            << QStringLiteral(
                   "The horizontal axis range\n\n4.5 - 2.5 = 2.0\n\ndoes not include all of the "
                   "data points. The smallest x value, 1, lies to the left of your leftmost box, "
                   "2.5. The largest x value, 7, lies to the right of your rightmost box, "
                   "4.5.\n\nTake another look at the data points and find a range that "
                   "includes all of the data values. Delete the horizontal axis scaling values and "
                   "type in a valid set.");
        QTest::newRow("5")
            << QStringLiteral("-100|-25|50|125|200") << x
            << QStringLiteral(
                   "The vertical axis range\n\n200.0 - -100.0 = 300.0\n\nis too large for the "
                   "given data points. Your bottom box, -100, lies 110 below the smallest y value, "
                   "10, more than half the span of the y values (40). Your top box, 200, lies 110 "
                   "above the largest y value, 90, more than half the span of the y values "
                   "(40).\n\nTake another look at the data points and find a range that "
                   "more "
                   "closely matches these values. Delete the vertical axis scaling values and type "
                   "in a valid set.");
        QTest::newRow("10")
            << y << QStringLiteral("0|10|20|30|40")
            << QStringLiteral(
                   "The horizontal axis range\n\n40.0 - 0.0 = 40.0\n\nis too large for the given "
                   "data points. Your rightmost box, 40, lies 33 to the right of the largest x "
                   "value, 7, more than half the span of the x values (3).\n\nTake another look at "
                   "the data points and find a range that "
                   "more closely matches these values. Delete the horizontal axis scaling values "
                   "and type in a valid set.");
        QTest::newRow("6 lists every interval")
            << QStringLiteral("0|25|50|75|100.001") << x
            << QStringLiteral(
                   "The scaling of the vertical axis is not uniform. The intervals are\n\n"
                   "\t25.0 - 0.0 = 25.0\n\t50.0 - 25.0 = 25.0\n\t75.0 - 50.0 = 25.0\n"
                   "\t100.0 - 75.0 = 25.0\n\nDelete the vertical axis scaling values and type in a "
                   "valid set.");
        QTest::newRow("11")
            << y << QStringLiteral("0|2|4|5|8")
            << QStringLiteral("The scaling of the horizontal axis is not uniform. The intervals "
                              "are\n\n\t2.0 - 0.0 = 2.0\n\t4.0 - 2.0 = 2.0\n\t5.0 - 4.0 = 1.0\n"
                              "\t8.0 - 5.0 = 3.0\n\nDelete the horizontal axis scaling values and "
                              "type in a valid set.");
    }

    void messages()
    {
        QFETCH(QString, ys);
        QFETCH(QString, xs);
        QFETCH(QString, message);
        RecordingStudent recorder;
        ScalingFixture f(ys.split(u'|'), xs.split(u'|'), kData10To90);
        int(checkAxisScaling(f.data, f.axes, recorder));
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.last(), message);
    }

    // An accepted scale keeps the decimals typed on each axis, and its tick
    // values read with the digits they need, up to those.
    void acceptedScaleKeepsTheTypedDigits_data()
    {
        QTest::addColumn<QString>("ys");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QStringList>("ticks"); // the five tick values' texts
        QTest::newRow("whole numbers") << QStringLiteral(
            "0|25|50|75|100") << 0 << QStringList { u"0"_s, u"25"_s, u"50"_s, u"75"_s, u"100"_s };
        QTest::newRow("halves") << QStringLiteral("2.5|5|7.5|10|12.5") << 1
                                << QStringList { u"2.5"_s, u"5"_s, u"7.5"_s, u"10"_s, u"12.5"_s };
        QTest::newRow("trailing zeros typed")
            << QStringLiteral("0.50|1.00|1.50|2.00|2.50") << 2
            << QStringList { u"0.5"_s, u"1"_s, u"1.5"_s, u"2"_s, u"2.5"_s };
        QTest::newRow("tenths in exponent form")
            << QStringLiteral("1e-1|2e-1|3e-1|4e-1|5e-1") << 1
            << QStringList { u"0.1"_s, u"0.2"_s, u"0.3"_s, u"0.4"_s, u"0.5"_s };
        QTest::newRow("a hundred in exponent form")
            << QStringLiteral("0|0.25e2|50|75|1e2") << 0
            << QStringList { u"0"_s, u"25"_s, u"50"_s, u"75"_s, u"100"_s };
        QTest::newRow("below zero")
            << QStringLiteral("-0.75|-0.5|-0.25|0|0.25") << 2
            << QStringList { u"-0.75"_s, u"-0.5"_s, u"-0.25"_s, u"0"_s, u"0.25"_s };
    }

    void acceptedScaleKeepsTheTypedDigits()
    {
        QFETCH(QString, ys);
        QFETCH(int, decimals);
        QFETCH(QStringList, ticks);
        RecordingStudent recorder;
        const QStringList typed = ys.split(u'|');
        const double lo = typed.first().toDouble(), hi = typed.last().toDouble();
        ScalingFixture f(typed, split("0|2|4|6|8"),
            { { 1, lo + 0.1 * (hi - lo) }, { 7, hi - 0.1 * (hi - lo) } });
        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), 0);
        QCOMPARE(f.axes.m_yTypedDecimals, decimals);
        QCOMPARE(f.axes.m_xTypedDecimals, 0);
        const double step = f.axes.m_yRange / 4;
        QStringList shown;
        for (int i = 0; i <= 4; ++i)
            shown.append(f.axes.tickText(Axis::Vertical, i * step + f.axes.m_yMin));
        QCOMPARE(shown, ticks);
    }

    void powerOfTen_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<double>("value");
        QTest::newRow("0") << 0 << 1.0;
        QTest::newRow("1") << 1 << 10.0;
        QTest::newRow("7") << 7 << 1e7;
        QTest::newRow("14") << 14 << 1e14;
        QTest::newRow("-1") << -1 << 0.1;
        QTest::newRow("-4") << -4 << 1e-4;
        QTest::newRow("-11") << -11 << 1e-11;
    }

    void powerOfTen()
    {
        QFETCH(int, exponent);
        QFETCH(double, value);
        QCOMPARE(::powerOfTen(exponent), value);
    }

    void nothingToGrade()
    {
        RecordingStudent recorder;
        ScalingFixture noBoxes({}, {}, kData10To90);
        QCOMPARE(int(checkAxisScaling(noBoxes.data, noBoxes.axes, recorder)),
            int(ResultCode::Cancelled));
        ScalingFixture noPoints(split("0|25|50|75|100"), split("0|2|4|6|8"), {});
        QCOMPARE(int(checkAxisScaling(noPoints.data, noPoints.axes, recorder)),
            int(ResultCode::Cancelled));
        QVERIFY(recorder.messages().isEmpty());
        QCOMPARE(noPoints.axes.m_xRange, -1.0);
    }
};

QTEST_MAIN(TestAxisScalingCheck)
#include "tst_axisscalingcheck.moc"
