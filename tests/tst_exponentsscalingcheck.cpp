// SPDX-License-Identifier: MIT
// The scaling check of the exponents exercise: the rescaled values, the
// figures as typed and a choice repeated.
#include "axisscalingcheckfixture.h"

#include <QTest>

namespace {

// The exercise that asks for a common exponent of the horizontal values.
constexpr int kExponentScreen = 9;

} // namespace

// Runs checkAxisScaling() on the exponent screen and checks its result code, the points it leaves
// behind and the message handed to the recorder. A test fills m_savedPoints, sets the stored and
// the chosen exponent and calls the check, which is expected to write the saved x values times
// 10^(stored - chosen) to m_points. The codes met here are 0 for an accepted scaling, 9 for a
// horizontal range that leaves points out, 10 for one that is too large and 5 for a vertical one
// that is too large.
class TestExponentsScalingCheck : public QObject
{
    Q_OBJECT

private slots:
    // The exponents exercise: the data's x values are stored in units of
    // 1e-4 (5 to 115); the student types values for the exponent chosen.
    void exponentsExerciseRescales_data()
    {
        // firstX is the smallest x value after rescaling, 5 × 10^(-4 - chosen): 0.5 for -3 and 50
        // for -5. An empty message goes with the expected code 0.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("xs");
        QTest::addColumn<int>("expected");
        QTest::addColumn<double>("firstX");
        QTest::addColumn<QString>("message");
        QTest::newRow("e-3 with 0 to 12")
            << -3 << QStringLiteral("0|3|6|9|12") << 0 << 0.5 << QString();
        QTest::newRow("e-4 with 0 to 120")
            << -4 << QStringLiteral("0|30|60|90|120") << 0 << 5.0 << QString();
        // Typed without a leading zero, .3 has to be read as 0.3. The largest x value becomes 1.15
        // here, so 1.2 still covers it.
        QTest::newRow("e-2 with 0 to 1.2")
            << -2 << QStringLiteral("0|.3|.6|.9|1.2") << 0 << 0.05 << QString();
        // The figures as typed, with the chosen power of ten; the data's
        // values in the same units.
        QTest::newRow("e-3 with values for e-4")
            << -3 << QStringLiteral("0|30|60|90|120") << 10 << 0.5
            << QStringLiteral("The horizontal axis range\n\n120 × 10⁻³ - 0 × 10⁻³ = 120 × "
                              "10⁻³\n\nis too large for the given data points. Your rightmost "
                              "box, 120 × 10⁻³, lies 108.5 × 10⁻³ to the right of the largest x "
                              "value, 11.5 × 10⁻³, more than half the span of the x values (5.5 × "
                              "10⁻³).\n\n");
        QTest::newRow("e-3 with a range too small")
            << -3 << QStringLiteral("0|2|4|6|8") << 9 << 0.5
            << QStringLiteral("The horizontal axis range\n\n8 × 10⁻³ - 0 × 10⁻³ = 8 × "
                              "10⁻³\n\ndoes not include all of the data points. The largest x "
                              "value, 11.5 × 10⁻³, lies to the right of your rightmost box, 8 × "
                              "10⁻³.\n\n");
        // With exponent 0 no power of ten is written. The limit is half the span, (0.0115 -
        // 0.0005) / 2 = 0.0055, and 12 - 0.0115 = 11.9885 exceeds it.
        QTest::newRow("e0 with values for e-3")
            << 0 << QStringLiteral("0|3|6|9|12") << 10 << 0.0005
            << QStringLiteral("The horizontal axis range\n\n12 - 0 = 12\n\nis too large for the "
                              "given data points. Your rightmost box, 12, lies 11.9885 to the "
                              "right of the largest x value, 0.0115, more than half the span of "
                              "the x values (0.0055).\n\n");
        QTest::newRow("e-5 with values for e-4")
            << -5 << QStringLiteral("0|3|6|9|12") << 9 << 50.0
            << QStringLiteral("The horizontal axis range\n\n12 × 10⁻⁵ - 0 × 10⁻⁵ = 12 × "
                              "10⁻⁵\n\ndoes not include all of the data points. The largest x "
                              "value, 1150 × 10⁻⁵, lies to the right of your rightmost box, 12 × "
                              "10⁻⁵.\n\n");
    }

    void exponentsExerciseRescales()
    {
        QFETCH(int, chosen);
        QFETCH(QString, xs);
        QFETCH(int, expected);
        QFETCH(double, firstX);
        QFETCH(QString, message);
        RecordingStudent recorder;
        // The vertical axis values come first, then the horizontal ones. The range 2 to 10 holds
        // the y values 2.5 to 10, so the horizontal values alone decide the result.
        ScalingFixture f(split("2|4|6|8|10"), xs.split(u'|'), {}, kExponentScreen);
        f.data.m_exponent = -4;
        f.data.m_chosenExponent = chosen;
        f.data.m_savedPoints.points = QList<QPointF>(3);
        f.data.m_savedPoints.points[0] = QPointF(5, 2.5);
        f.data.m_savedPoints.points[1] = QPointF(60, 7);
        f.data.m_savedPoints.points[2] = QPointF(115, 10);
        f.data.m_savedPoints.markerColor = QColor(86, 52, 18);
        // What the screen showed before: replaced by the saved points.
        f.data.m_points.points = QList<QPointF>(1);

        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), expected);
        QCOMPARE(f.data.m_points.points.size(), 3);
        QCOMPARE(f.data.m_points.markerColor, QColor(86, 52, 18));
        // QCOMPARE on doubles allows for small rounding errors, which a product such as 5 × 0.1
        // may bring.
        QCOMPARE(f.data.m_points.points[0].x(), firstX);
        QCOMPARE(f.data.m_points.points[2].y(), 10.0);
        if (expected == 0) {
            QVERIFY(recorder.messages().isEmpty());
            // The rescaled points become the saved ones for the answer screen.
            QCOMPARE(f.data.m_savedPoints.points[0].x(), firstX);
        } else {
            QCOMPARE(recorder.messages().size(), 1);
            QVERIFY2(recorder.last().startsWith(message), qPrintable(recorder.last()));
            // Never an exponent of the C library's kind.
            QVERIFY2(!recorder.last().contains(u"e+0"_s) && !recorder.last().contains(u"e-0"_s),
                qPrintable(recorder.last()));
            // After a rejected choice the saved points keep their units of 1e-4, since the next
            // choice is rescaled from them.
            QCOMPARE(f.data.m_savedPoints.points[0].x(), 5.0);
        }
    }

    void exponentsExerciseVerticalFiguresAsTyped()
    {
        // The horizontal side fits, 12 against 11.5, so the vertical range decides. Its limit
        // above the largest y value is half the span, (10 - 2.5) / 2 = 3.75, and 200 - 10 = 190 is
        // more. The power of ten belongs to the x values and must not show up here.
        RecordingStudent recorder;
        ScalingFixture f(split("0|50|100|150|200"), split("0|3|6|9|12"), {}, kExponentScreen);
        f.data.m_exponent = -4;
        f.data.m_chosenExponent = -3;
        f.data.m_savedPoints.points = QList<QPointF>(2);
        f.data.m_savedPoints.points[0] = QPointF(5, 2.5);
        f.data.m_savedPoints.points[1] = QPointF(115, 10);
        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), 5);
        QVERIFY2(recorder.last().startsWith(QStringLiteral(
                     "The vertical axis range\n\n200.0 - 0.0 = 200.0\n\nis too large for the "
                     "given data points. Your top box, 200, lies 190 above the largest y value, "
                     "10, more than half the span of the y values (3.75).\n\n")),
            qPrintable(recorder.last()));
    }

    // Every call starts again from the saved points, so a second choice does
    // not multiply the first one's factor.
    void exponentsExerciseRepeatedChoices()
    {
        RecordingStudent recorder;
        ScalingFixture f(split("2|4|6|8|10"), split("0|3|6|9|12"), {}, kExponentScreen);
        f.data.m_exponent = -4;
        f.data.m_savedPoints.points = QList<QPointF>(2);
        f.data.m_savedPoints.points[0] = QPointF(5, 2.5);
        f.data.m_savedPoints.points[1] = QPointF(115, 10);
        f.data.m_chosenExponent = 0;
        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), 10);
        f.data.m_chosenExponent = -5;
        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), 9);
        // 115 × 10 = 1150, counted from the saved value. Starting from the result of the first
        // call, 0.0115, would give 0.115.
        QCOMPARE(f.data.m_points.points[1].x(), 1150.0);
        // The accepted choice has to come last: it replaces the saved points by the rescaled ones,
        // and a later call would start from those.
        f.data.m_chosenExponent = -3;
        QCOMPARE(int(checkAxisScaling(f.data, f.axes, recorder)), 0);
        QCOMPARE(f.data.m_points.points[1].x(), 11.5);
        // Two rejected choices, two messages; the accepted one adds none.
        QCOMPARE(recorder.messages().size(), 2);
    }
};

QTEST_MAIN(TestExponentsScalingCheck)
#include "tst_exponentsscalingcheck.moc"
