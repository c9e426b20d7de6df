// SPDX-License-Identifier: MIT
// The fit of the student's own data as a report gives it: rounded values
// with their uncertainties and units, r², the residual standard deviation,
// the text to copy, and why there is no line.
#include "exercise/fitreport.h"

#include <QtTest>

#include <QFile>

using namespace Qt::StringLiterals;

// Checks the building blocks of a fit report and then whole reports. The tables for
// valueWithUncertainty(), fourFigures() and unitQuotient() pin down rounding and units; the later
// tests pass a MeasurementSheet, loaded from a data file or built by sheetOf(), to
// reportSheetFit() and compare the fields and the text of the FitReport. A report either has
// fitted set and a text, or a reason and no text. The text repeats the strings of the fields, so a
// change in rounding shows up in several tests.
class TestFitReport : public QObject
{
    Q_OBJECT

private slots:
    void roundsWithTheUncertainty_data();
    void roundsWithTheUncertainty();
    void givesFourFigures_data();
    void givesFourFigures();
    void dividesUnits_data();
    void dividesUnits();
    void reportsTheReferenceSets_data();
    void reportsTheReferenceSets();
    void reportsInTheHeadingsUnits();
    void reportsThroughTheOrigin();
    void twoPointsLeaveNoUncertainty();
    void pointsOnTheLine();
    void reportsTransformedColumns();
    void saysWhyThereIsNoLine_data();
    void saysWhyThereIsNoLine();
};

namespace {

// Builds a sheet from rows written as "x|y". The first column goes across and the second up,
// unless the sheet is swapped later. Cells are passed on as text, so a row can also hold something
// that is no number.
MeasurementSheet sheetOf(
    const QStringList &rows, const SheetColumn &first = {}, const SheetColumn &second = {})
{
    MeasurementSheet sheet;
    sheet.setColumn(0, first);
    sheet.setColumn(1, second);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        sheet.setCell(r, 0, rows[r].section(u'|', 0, 0));
        sheet.setCell(r, 1, rows[r].section(u'|', 1, 1));
    }
    return sheet;
}

} // namespace

// The first figure of the uncertainty sets the rounding: 1 or 2 keeps two figures, 3 or more keeps
// one, and the value gets the same last place. So 0.0152 gives 0.015 and 2.0347 becomes 2.035,
// while 0.0512 gives 0.05 and 2.0345 becomes 2.03.
void TestFitReport::roundsWithTheUncertainty_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("uncertainty");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text"); // empty: none

    QTest::newRow("one figure") << 2.0345 << 0.0512 << u"V/mA"_s << u"(2.03 ± 0.05) V/mA"_s;
    QTest::newRow("two figures from a 1")
        << 2.0347 << 0.0152 << u"V/mA"_s << u"(2.035 ± 0.015) V/mA"_s;
    QTest::newRow("two figures from a 2")
        << 9.81234 << 0.0234 << u"m/s²"_s << u"(9.812 ± 0.023) m/s²"_s;
    QTest::newRow("a negative value") << -0.5123 << 0.021 << u"V"_s << u"(-0.512 ± 0.021) V"_s;
    QTest::newRow("no unit") << 1.00211681802045 << 0.000429796848199937 << u""_s
                             << u"(1.0021 ± 0.0004)"_s;
    QTest::newRow("whole numbers") << 1234.4 << 23.0 << u"Ω"_s << u"(1234 ± 23) Ω"_s;
    // Rounding can fall left of the decimal point: 340 keeps one figure, 300, and 12345.6 is
    // rounded to hundreds as well.
    QTest::newRow("tens") << 12345.6 << 340.0 << u"Pa"_s << u"(12300 ± 300) Pa"_s;
    QTest::newRow("a value rounded to zero") << -0.004 << 0.3 << u"V"_s << u"(0.0 ± 0.3) V"_s;
    QTest::newRow("0.3 has one figure") << 1.234 << 0.3 << u""_s << u"(1.2 ± 0.3)"_s;
    QTest::newRow("0.29 has two") << 1.234 << 0.29 << u""_s << u"(1.23 ± 0.29)"_s;
    QTest::newRow("0.7") << 1.234 << 0.7 << u""_s << u"(1.2 ± 0.7)"_s;
    // Both numbers share one power of ten, here that of the value: 4.6e-11 is 0.046 × 10⁻⁹, which
    // rounds to 0.05.
    QTest::newRow("tiny, with a power of ten")
        << 1.234e-9 << 4.6e-11 << u"F"_s << u"(1.23 ± 0.05) × 10⁻⁹ F"_s;
    QTest::newRow("six decimals still plain")
        << 0.0012345 << 0.0000043 << u"s"_s << u"(0.001234 ± 0.000004) s"_s;
    QTest::newRow("large, with a power of ten")
        << 5.0e7 << 3.0e5 << u"m"_s << u"(5.00 ± 0.03) × 10⁷ m"_s;
    // With the uncertainty the larger of the two, the power comes from it: 2.0e-9 is 0.2 × 10⁻⁸
    // and rounds to 0.
    QTest::newRow("an uncertainty larger than the value")
        << 2.0e-9 << 7.0e-8 << u""_s << u"(0 ± 7) × 10⁻⁸"_s;
    // There is no result for an uncertainty that is zero, negative or infinite, nor for a value
    // that is not a number.
    QTest::newRow("no uncertainty") << 2.0 << 0.0 << u"V"_s << QString();
    QTest::newRow("a negative uncertainty") << 2.0 << -0.1 << u"V"_s << QString();
    QTest::newRow("no number") << std::nan("") << 0.1 << u"V"_s << QString();
    QTest::newRow("an infinite uncertainty") << 2.0 << HUGE_VAL << u"V"_s << QString();
}

void TestFitReport::roundsWithTheUncertainty()
{
    QFETCH(double, value);
    QFETCH(double, uncertainty);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    const std::optional<QString> got = valueWithUncertainty(value, uncertainty, unit);
    QCOMPARE(got.has_value(), !text.isEmpty());
    if (got)
        QCOMPARE(*got, text);
}

// Four significant figures with trailing zeros kept, so 2 becomes 2.000. Digits before the point
// are not rounded away while the number is written plainly: 123456 stays whole, but 1234567 gets a
// power of ten and is cut to 1.235 × 10⁶.
void TestFitReport::givesFourFigures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2.0 << u"2.000"_s;
    QTest::newRow("-12.3456") << -12.3456 << u"-12.35"_s;
    QTest::newRow("0.001234") << 0.0012344 << u"0.001234"_s;
    QTest::newRow("123456") << 123456.0 << u"123456"_s;
    QTest::newRow("1234567") << 1234567.0 << u"1.235 × 10⁶"_s;
    QTest::newRow("0.00001234") << 0.00001234 << u"1.234 × 10⁻⁵"_s;
    QTest::newRow("zero") << 0.0 << u"0.000"_s;
}

void TestFitReport::givesFourFigures()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(fourFigures(value), text);
}

// A quotient on either side and a product below are put in brackets, since V/N·m could be read as
// (V/N)·m. Powers and roots bind more tightly and need none.
void TestFitReport::dividesUnits_data()
{
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("unit");
    QTest::newRow("V/mA") << u"V"_s << u"mA"_s << u"V/mA"_s;
    QTest::newRow("none above") << u""_s << u"mA"_s << u"1/mA"_s;
    QTest::newRow("none below") << u"V"_s << u""_s << u"V"_s;
    QTest::newRow("neither") << u""_s << u""_s << u""_s;
    QTest::newRow("a quotient above") << u"m/s"_s << u"s"_s << u"(m/s)/s"_s;
    QTest::newRow("a product below") << u"V"_s << u"N·m"_s << u"V/(N·m)"_s;
    QTest::newRow("a quotient below") << u"V"_s << u"1/mA"_s << u"V/(1/mA)"_s;
    QTest::newRow("a power below") << u"V"_s << u"mA²"_s << u"V/mA²"_s;
    QTest::newRow("a root below") << u"V"_s << u"√mA"_s << u"V/√mA"_s;
    QTest::newRow("blanks dropped") << u" V "_s << u" mA "_s << u"V/mA"_s;
}

void TestFitReport::dividesUnits()
{
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QString, unit);
    QCOMPARE(unitQuotient(numerator, denominator), unit);
}

void TestFitReport::reportsTheReferenceSets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("throughOrigin");
    QTest::addColumn<QString>("text");

    // The certified values (see data/README.md), rounded as a report gives
    // them.
    QTest::newRow("Norris") << u"norris.csv"_s << false
                            << u"y against x: 36 points\n"
                               u"Least-squares line y = a + b·x\n"
                               u"Slope b = (1.0021 ± 0.0004)\n"
                               u"Intercept a = (-0.26 ± 0.23)\n"
                               u"r² = 0.9999937\n"
                               u"Residual standard deviation s = 0.9\n"_s;
    QTest::newRow("NoInt1") << u"nointercept1.tsv"_s << true
                            << u"y against x: 11 points\n"
                               u"Least-squares line through the origin, y = b·x\n"
                               u"Slope b = (2.074 ± 0.017)\n"
                               u"r² = 0.9994\n"
                               u"Residual standard deviation s = 4\n"_s;
}

void TestFitReport::reportsTheReferenceSets()
{
    QFETCH(QString, file);
    QFETCH(bool, throughOrigin);
    QFETCH(QString, text);
    QFile data(QStringLiteral(PLOTWISE_TEST_DATA "/") + file);
    QVERIFY(data.open(QIODevice::ReadOnly));
    MeasurementSheet sheet;
    QString reason;
    // loadFile() gets the bytes and not the file name, so the ending .csv or .tsv cannot tell it
    // the separator.
    QVERIFY2(sheet.loadFile(data.readAll(), &reason), qPrintable(reason));
    const FitReport report
        = reportSheetFit(sheet, throughOrigin ? FitModel::ThroughOrigin : FitModel::WithIntercept);
    QVERIFY(report.fitted);
    QCOMPARE(report.reason, QString());
    // r² gets more decimals as it nears 1: with four, the 0.9999937 of the first row would read
    // 1.0000. The residual standard deviation is given with one figure.
    QCOMPARE(report.text, text);
}

void TestFitReport::reportsInTheHeadingsUnits()
{
    // The row "x|5" has no number across and is left out: six rows give five points.
    const MeasurementSheet sheet = sheetOf(
        { u"10|1.02"_s, u"20|1.98"_s, u"30|3.05"_s, u"40|3.96"_s, u"x|5"_s, u"50|5.01"_s },
        SheetColumn { u"Current"_s, u"mA"_s }, SheetColumn { u"Voltage"_s, u"V"_s });
    const FitReport report = reportSheetFit(sheet, FitModel::WithIntercept);
    QVERIFY(report.fitted);
    QCOMPARE(report.fit.m_points, 5);
    QCOMPARE(report.slopeUnit, u"V/mA"_s);
    QCOMPARE(report.interceptUnit, u"V"_s);
    // b = 0.0996, u(b) = 0.00126; a = 0.016, u(a) = 0.042; r² = 0.99952;
    // s = 0.0398.
    QCOMPARE(report.slope, u"(0.0996 ± 0.0013) V/mA"_s);
    // u(a) = 0.042 starts with a 4 and keeps one figure, so a = 0.016 is rounded to 0.02; u(b) =
    // 0.00126 keeps two, which gives b four decimals.
    QCOMPARE(report.intercept, u"(0.02 ± 0.04) V"_s);
    QCOMPARE(report.rSquared, u"0.9995"_s);
    QCOMPARE(report.residualSd, u"0.04 V"_s);
    QCOMPARE(report.text,
        u"Voltage (V) against Current (mA): 5 points\n"
        u"Least-squares line y = a + b·x\n"
        u"Slope b = (0.0996 ± 0.0013) V/mA\n"
        u"Intercept a = (0.02 ± 0.04) V\n"
        u"r² = 0.9995\n"
        u"Residual standard deviation s = 0.04 V\n"_s);
}

void TestFitReport::reportsThroughTheOrigin()
{
    MeasurementSheet sheet = sheetOf({ u"1|2.1"_s, u"2|3.9"_s, u"3|6.2"_s },
        SheetColumn { u"Voltage"_s, u"V"_s }, SheetColumn { u"Current"_s, u"mA"_s });
    // Voltage was typed first and would go across; after the swap Current does, so the slope is in
    // V/mA and not in mA/V.
    sheet.swap();
    const FitReport report = reportSheetFit(sheet, FitModel::ThroughOrigin);
    QVERIFY(report.fitted);
    QCOMPARE(report.slopeUnit, u"V/mA"_s);
    QCOMPARE(report.intercept, QString());
    QVERIFY(report.text.startsWith(u"Voltage (V) against Current (mA): 3 points\n"
                                   u"Least-squares line through the origin, y = b·x\n"_s));
    QVERIFY(!report.text.contains(u"Intercept"_s));
    QCOMPARE(report.fit.m_intercept, 0.0);
}

void TestFitReport::twoPointsLeaveNoUncertainty()
{
    // A line with two parameters through two points leaves 2 - 2 = 0 degrees of freedom, so there
    // is nothing to estimate a spread from. The slope (8 - 2) / (3 - 1) = 3 and the intercept 2 -
    // 3 = -1 are given with four figures instead.
    const MeasurementSheet sheet = sheetOf(
        { u"1|2"_s, u"3|8"_s }, SheetColumn { u"t"_s, u"s"_s }, SheetColumn { u"d"_s, u"m"_s });
    const FitReport report = reportSheetFit(sheet, FitModel::WithIntercept);
    QVERIFY(report.fitted);
    QCOMPARE(report.slope, u"3.000 m/s"_s);
    QCOMPARE(report.intercept, u"-1.000 m"_s);
    QCOMPARE(report.rSquared, QString());
    QCOMPARE(report.residualSd, QString());
    QCOMPARE(report.text,
        u"d (m) against t (s): 2 points\n"
        u"Least-squares line y = a + b·x\n"
        u"Slope b = 3.000 m/s\n"
        u"Intercept a = -1.000 m\n"
        u"Two points and a line through both: no uncertainty can be estimated. Three points or "
        u"more give one.\n"_s);
}

void TestFitReport::pointsOnTheLine()
{
    const MeasurementSheet sheet = sheetOf({ u"1|2"_s, u"2|4"_s, u"3|6"_s });
    const FitReport report = reportSheetFit(sheet, FitModel::WithIntercept);
    QVERIFY(report.fitted);
    // An uncertainty of zero has no rounded form in valueWithUncertainty(), so the slope is given
    // with four figures, and the closing sentence of the text says why.
    QCOMPARE(report.slope, u"2.000"_s);
    QCOMPARE(report.residualSd, u"0"_s);
    QCOMPARE(report.rSquared, u"1.0000"_s);
    QVERIFY(report.text.endsWith(
        u"The points lie exactly on the line: the uncertainties are zero.\n"_s));
}

void TestFitReport::reportsTransformedColumns()
{
    // d = 4.9 t², read as a line through the origin against t².
    const MeasurementSheet sheet
        = sheetOf({ u"0.1|0.049"_s, u"0.2|0.197"_s, u"0.3|0.44"_s, u"0.4|0.786"_s, u"-0.5|1.22"_s },
            SheetColumn { u"Time"_s, u"s"_s }, SheetColumn { u"Distance"_s, u"m"_s });
    // The first transform is for the column across. The time -0.5 stays in, since its square is
    // 0.25.
    const FitReport report
        = reportSheetFit(sheet, FitModel::ThroughOrigin, ColumnTransform::Square);
    QVERIFY(report.fitted);
    QCOMPARE(sheetHeading(report.across), u"Time² (s²)"_s);
    QCOMPARE(report.slopeUnit, u"m/s²"_s);
    // b = 4.88999, u(b) = 0.00736.
    QCOMPARE(report.slope, u"(4.890 ± 0.007) m/s²"_s);
    QVERIFY(report.text.startsWith(u"Distance (m) against Time² (s²): 5 points\n"_s));

    // ln of the distance: every point stays, and the slope has the unit 1/s.
    const FitReport log = reportSheetFit(
        sheet, FitModel::WithIntercept, ColumnTransform::None, ColumnTransform::NaturalLog);
    QVERIFY(log.fitted);
    // A logarithm is a pure number, so the upright unit drops out: the slope has 1 over s and the
    // intercept has none. The heading divides by the unit inside the logarithm for the same
    // reason.
    QCOMPARE(log.slopeUnit, u"1/s"_s);
    QCOMPARE(log.interceptUnit, QString());
    QCOMPARE(sheetHeading(log.up), u"ln(Distance / m)"_s);
}

void TestFitReport::saysWhyThereIsNoLine_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("across"); // a ColumnTransform
    QTest::addColumn<QString>("reason");

    QTest::newRow("no points") << QStringList {} << int(ColumnTransform::None)
                               << u"There is no line: a line needs at least two points, rows "
                                  u"with a number in both columns, and there is none yet."_s;
    // 2.0 and 2 are equal as numbers although typed differently; the reason quotes the first as it
    // was typed.
    QTest::newRow("all x equal, as typed")
        << QStringList { u"2.0|1"_s, u"2|3"_s } << int(ColumnTransform::None)
        << u"There is no line: every point has the same Current (mA), 2.0, so the points stand "
           u"in an upright column and no line of any slope fits them better than another."_s;
    // 2 and -2 differ until they are squared. The computed value has no typed form and is given
    // with four figures, 4.000.
    QTest::newRow("all x equal once squared")
        << QStringList { u"2|1"_s, u"-2|3"_s } << int(ColumnTransform::Square)
        << u"There is no line: every point has the same Current² (mA²), 4.000, so the points "
           u"stand in an upright column and no line of any slope fits them better than another."_s;
    // -2 has no real logarithm, so its row does not count as a point and one is left.
    QTest::newRow("one point left by the logarithm")
        << QStringList { u"2|1"_s, u"-2|3"_s } << int(ColumnTransform::NaturalLog)
        << u"There is no line: a line needs at least two points, rows with a number in both "
           u"columns, and there is one."_s;
}

void TestFitReport::saysWhyThereIsNoLine()
{
    QFETCH(QStringList, rows);
    QFETCH(int, across);
    QFETCH(QString, reason);
    const MeasurementSheet sheet = sheetOf(
        rows, SheetColumn { u"Current"_s, u"mA"_s }, SheetColumn { u"Voltage"_s, u"V"_s });
    const FitReport report
        = reportSheetFit(sheet, FitModel::WithIntercept, ColumnTransform(across));
    QVERIFY(!report.fitted);
    QCOMPARE(report.reason, reason);
    QCOMPARE(report.text, QString());
}

// Runs with a QCoreApplication, so the tests need no display; nothing used here may require a GUI
// application.
QTEST_GUILESS_MAIN(TestFitReport)
#include "tst_fitreport.moc"
