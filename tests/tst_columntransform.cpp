// SPDX-License-Identifier: MIT
// A column shown as x², √x, 1/x, ln x or log₁₀ x: the values, the values
// left out with their rows named, and the headings that follow.
#include "exercise/columntransform.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Tests the functions that show a sheet column as a square, root, reciprocal or logarithm, from
// single values up to whole sheets. The first tables take transformValue, transformedColumn and
// transformName one at a time. The later tests fill a MeasurementSheet, pass it to transformPoints
// and compare the kept points, the headings and the problems reported for rows left out. Those
// tests rely on the sheet's cells and any swap being in place before the call.
Q_DECLARE_METATYPE(ColumnTransform)

class TestColumnTransform : public QObject
{
    Q_OBJECT

private slots:
    void transformsValues_data();
    void transformsValues();
    void headingsFollow_data();
    void headingsFollow();
    void namesTheFunctions_data();
    void namesTheFunctions();
    void leavesOutPointsByRow_data();
    void leavesOutPointsByRow();
    void transformsTheColumnsAsSwapped();
    void countsBeyondTheFirstThousand();
};

void TestColumnTransform::transformsValues_data()
{
    // addColumn accepts only types known to Qt's meta-type system, which is why the enum is
    // declared to it above.
    QTest::addColumn<ColumnTransform>("transform");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<double>("result");

    using T = ColumnTransform;
    QTest::newRow("none") << T::None << -2.5 << true << -2.5;
    QTest::newRow("square") << T::Square << -3.0 << true << 9.0;
    // The square would be 1e400, beyond the range of a double, so there is no value. In rows
    // marked false the last number is a filler that is not compared.
    QTest::newRow("square too large") << T::Square << 1e200 << false << 0.0;
    QTest::newRow("root") << T::SquareRoot << 2.25 << true << 1.5;
    QTest::newRow("root of zero") << T::SquareRoot << 0.0 << true << 0.0;
    // Even a tiny negative value has no root; it is not rounded up to zero.
    QTest::newRow("root of a negative") << T::SquareRoot << -1e-9 << false << 0.0;
    QTest::newRow("reciprocal") << T::Reciprocal << -4.0 << true << -0.25;
    QTest::newRow("reciprocal of zero") << T::Reciprocal << 0.0 << false << 0.0;
    // Minus zero equals zero but would divide to minus infinity, so it must be refused like plain
    // zero.
    QTest::newRow("reciprocal of minus zero") << T::Reciprocal << -0.0 << false << 0.0;
    // The value is not zero, but 1/1e-310 is 1e310 and overflows. Testing only for a zero divisor
    // would let infinity through.
    QTest::newRow("reciprocal too large") << T::Reciprocal << 1e-310 << false << 0.0;
    QTest::newRow("ln") << T::NaturalLog << std::exp(2.0) << true << 2.0;
    QTest::newRow("ln of zero") << T::NaturalLog << 0.0 << false << 0.0;
    QTest::newRow("ln of a negative") << T::NaturalLog << -1.0 << false << 0.0;
    QTest::newRow("log10") << T::Log10 << 1000.0 << true << 3.0;
    // A very small positive value is still valid: only zero and below have no logarithm.
    QTest::newRow("log10 of a small value") << T::Log10 << 1e-300 << true << -300.0;
    QTest::newRow("log10 of zero") << T::Log10 << 0.0 << false << 0.0;
}

void TestColumnTransform::transformsValues()
{
    QFETCH(ColumnTransform, transform);
    QFETCH(double, value);
    QFETCH(bool, defined);
    QFETCH(double, result);
    const std::optional<double> got = transformValue(transform, value);
    QCOMPARE(got.has_value(), defined);
    // The optional may be read only when it holds a value; otherwise the comparison above is the
    // whole test.
    if (defined)
        QCOMPARE(*got, result);
}

void TestColumnTransform::headingsFollow_data()
{
    QTest::addColumn<ColumnTransform>("transform");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("newQuantity");
    QTest::addColumn<QString>("newUnit");
    QTest::addColumn<QString>("heading");

    using T = ColumnTransform;
    QTest::newRow("none") << T::None << u"Current"_s << u"mA"_s << u"Current"_s << u"mA"_s
                          << u"Current (mA)"_s;
    QTest::newRow("square") << T::Square << u"Current"_s << u"mA"_s << u"Current²"_s << u"mA²"_s
                            << u"Current² (mA²)"_s;
    QTest::newRow("root") << T::SquareRoot << u"Current"_s << u"mA"_s << u"√Current"_s << u"√mA"_s
                          << u"√Current (√mA)"_s;
    QTest::newRow("reciprocal") << T::Reciprocal << u"Current"_s << u"mA"_s << u"1/Current"_s
                                << u"1/mA"_s << u"1/Current (1/mA)"_s;
    // A logarithm has no unit, so the unit moves inside as a divisor and the column's own unit
    // becomes empty. The heading then has no unit in brackets.
    QTest::newRow("ln") << T::NaturalLog << u"Current"_s << u"mA"_s << u"ln(Current / mA)"_s
                        << u""_s << u"ln(Current / mA)"_s;
    QTest::newRow("log10") << T::Log10 << u"Current"_s << u"mA"_s << u"log₁₀(Current / mA)"_s
                           << u""_s << u"log₁₀(Current / mA)"_s;
    // A quantity of several words and a unit with a slash are put in brackets first. Without them,
    // m/s² would square only the seconds.
    QTest::newRow("square of words and a compound unit")
        << T::Square << u"Time of fall"_s << u"m/s"_s << u"(Time of fall)²"_s << u"(m/s)²"_s
        << u"(Time of fall)² ((m/s)²)"_s;
    // A unit that already carries a power is bracketed as well, while the single word Area is not.
    QTest::newRow("root of a unit with a power")
        << T::SquareRoot << u"Area"_s << u"m²"_s << u"√Area"_s << u"√(m²)"_s << u"√Area (√(m²))"_s;
    // The brackets keep the whole product below the line: 1/N·m could be read as m/N.
    QTest::newRow("reciprocal of a product unit")
        << T::Reciprocal << u"Torque"_s << u"N·m"_s << u"1/Torque"_s << u"1/(N·m)"_s
        << u"1/Torque (1/(N·m))"_s;
    // The degree sign belongs to the unit's symbol and does not make it compound, so no brackets
    // appear.
    QTest::newRow("a unit with a sign of its own")
        << T::Square << u"T"_s << u"°C"_s << u"T²"_s << u"°C²"_s << u"T² (°C²)"_s;
    // An empty unit stays empty; it must not turn into a lone ².
    QTest::newRow("no unit, square")
        << T::Square << u"Count"_s << u""_s << u"Count²"_s << u""_s << u"Count²"_s;
    // Without a unit there is nothing to divide by, so the slash is left out too.
    QTest::newRow("no unit, ln") << T::NaturalLog << u"Ratio"_s << u""_s << u"ln(Ratio)"_s << u""_s
                                 << u"ln(Ratio)"_s;
    // An empty quantity is replaced by the word "value", so that the reciprocal still has
    // something to stand over. The unit is transformed as usual.
    QTest::newRow("no quantity") << T::Reciprocal << u""_s << u"s"_s << u"1/value"_s << u"1/s"_s
                                 << u"1/value (1/s)"_s;
}

void TestColumnTransform::headingsFollow()
{
    QFETCH(ColumnTransform, transform);
    QFETCH(QString, quantity);
    QFETCH(QString, unit);
    QFETCH(QString, newQuantity);
    QFETCH(QString, newUnit);
    QFETCH(QString, heading);
    const SheetColumn column = transformedColumn(transform, SheetColumn { quantity, unit });
    QCOMPARE(column.quantity, newQuantity);
    QCOMPARE(column.unit, newUnit);
    QCOMPARE(sheetHeading(column), heading);
}

void TestColumnTransform::namesTheFunctions_data()
{
    QTest::addColumn<ColumnTransform>("transform");
    QTest::addColumn<QString>("name");
    using T = ColumnTransform;
    QTest::newRow("none") << T::None << u"x"_s;
    QTest::newRow("square") << T::Square << u"x²"_s;
    QTest::newRow("root") << T::SquareRoot << u"√x"_s;
    QTest::newRow("reciprocal") << T::Reciprocal << u"1/x"_s;
    QTest::newRow("ln") << T::NaturalLog << u"ln x"_s;
    QTest::newRow("log10") << T::Log10 << u"log₁₀ x"_s;
}

void TestColumnTransform::namesTheFunctions()
{
    QFETCH(ColumnTransform, transform);
    QFETCH(QString, name);
    QCOMPARE(transformName(transform), name);
}

void TestColumnTransform::leavesOutPointsByRow_data()
{
    QTest::addColumn<ColumnTransform>("across");
    QTest::addColumn<ColumnTransform>("up");
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<std::vector<double>>("y");
    QTest::addColumn<QStringList>("problems");

    using T = ColumnTransform;
    // Rows: "4|2", "-1|x", "0|-3", "-2.50|1e200", "9|0"; row 2 has no point.
    QTest::newRow("none") << T::None << T::None << std::vector<double> { 4, 0, -2.5, 9 }
                          << std::vector<double> { 2, -3, 1e200, 0 } << QStringList {};
    // The roots of 4, 0 and 9 remain. Row 4 is left out, and its message quotes the cell as typed,
    // -2.50 with its zero.
    QTest::newRow("root across")
        << T::SquareRoot << T::None << std::vector<double> { 2, 0, 3 }
        << std::vector<double> { 2, -3, 0 }
        << QStringList { u"Row 4, Current (mA): -2.50 has no square root: only a value of zero "
                         u"or more has one, so the point is left out."_s };
    QTest::newRow("reciprocal across")
        << T::Reciprocal << T::None << std::vector<double> { 0.25, -0.4, 1.0 / 9 }
        << std::vector<double> { 2, 1e200, 0 }
        << QStringList {
               u"Row 3, Current (mA): 0 has no reciprocal: 1/0 is no number, so the point is "
               u"left out."_s
           };
    // The y values 2, -3, 1e200 and 0 keep only the first and third, so x keeps 4 and -2.5. The
    // two lists must drop the same rows or the points would be paired wrongly.
    QTest::newRow("ln up")
        << T::None << T::NaturalLog << std::vector<double> { 4, -2.5 }
        << std::vector<double> { std::log(2.0), std::log(1e200) }
        << QStringList { u"Row 3, Voltage (V): -3 has no logarithm: only a value above zero has "
                         u"one, so the point is left out."_s,
               u"Row 5, Voltage (V): 0 has no logarithm: only a value above zero has one, so the "
               u"point is left out."_s };
    // 1e200 is a valid number in the sheet and plots untransformed; only its square is too large.
    QTest::newRow("square up too large")
        << T::None << T::Square << std::vector<double> { 4, 0, 9 }
        << std::vector<double> { 4, 9, 0 }
        << QStringList { u"Row 4, Voltage (V): 1e200 gives too large a number to be plotted, "
                         u"so the point is left out."_s };
    // Row 3 fails on both axes, with 0 across and -3 up, but is reported once, for the column
    // across. Row 5 passes across with 9 and fails up with 0, so only row 1 is left.
    QTest::newRow("both, the one across named first")
        << T::Log10 << T::Log10 << std::vector<double> { std::log10(4.0) }
        << std::vector<double> { std::log10(2.0) }
        << QStringList {
               u"Row 3, Current (mA): 0 has no logarithm: only a value above zero has one, so "
               u"the point is left out."_s,
               u"Row 4, Current (mA): -2.50 has no logarithm: only a value above zero has one, "
               u"so the point is left out."_s,
               u"Row 5, Voltage (V): 0 has no logarithm: only a value above zero has one, so the "
               u"point is left out."_s
           };
}

void TestColumnTransform::leavesOutPointsByRow()
{
    QFETCH(ColumnTransform, across);
    QFETCH(ColumnTransform, up);
    QFETCH(std::vector<double>, x);
    QFETCH(std::vector<double>, y);
    QFETCH(QStringList, problems);

    MeasurementSheet sheet;
    sheet.setColumn(0, SheetColumn { u"Current"_s, u"mA"_s });
    sheet.setColumn(1, SheetColumn { u"Voltage"_s, u"V"_s });
    // The x in the second row is no number, so that row gives no point even untransformed. It is
    // not reported and not counted as left out, as the empty problem list of the "none" row shows.
    const QStringList rows { u"4|2"_s, u"-1|x"_s, u"0|-3"_s, u"-2.50|1e200"_s, u"9|0"_s };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        sheet.setCell(r, 0, rows[r].section(u'|', 0, 0));
        sheet.setCell(r, 1, rows[r].section(u'|', 1, 1));
    }
    const TransformedPoints result = transformPoints(sheet, across, up);
    // The sizes are compared first because the loop indexes the result by the expected length.
    QCOMPARE(result.points.x.size(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Comparing number by number lets QCOMPARE allow for rounding in results such as 1/9;
        // comparing whole vectors would demand exact equality.
        QCOMPARE(result.points.x[i], x[i]);
        QCOMPARE(result.points.y[i], y[i]);
    }
    QStringList got;
    for (const SheetProblem &problem : result.problems)
        got << problem.text;
    QCOMPARE(got, problems);
    // Each row left out gives exactly one problem while the list is short;
    // countsBeyondTheFirstThousand() covers the case where the two numbers part.
    QCOMPARE(result.leftOut, problems.size());
    // The headings must be those of the transformed columns, even when points were left out.
    QCOMPARE(sheetHeading(result.across), sheetHeading(transformedColumn(across, sheet.column(0))));
    QCOMPARE(sheetHeading(result.up), sheetHeading(transformedColumn(up, sheet.column(1))));
}

void TestColumnTransform::transformsTheColumnsAsSwapped()
{
    MeasurementSheet sheet;
    sheet.setColumn(0, SheetColumn { u"d"_s, u"m"_s });
    sheet.setColumn(1, SheetColumn { u"t"_s, u"s"_s });
    sheet.setCell(0, 0, u"1"_s);
    sheet.setCell(0, 1, u"3"_s);
    sheet.setCell(1, 0, u"-4"_s);
    sheet.setCell(1, 1, u"-1"_s);
    // After the swap t goes across and d goes up, so the square applies to t and the root to d.
    // The first row gives 3² = 9 and √1 = 1.
    sheet.swap();
    const TransformedPoints result
        = transformPoints(sheet, ColumnTransform::Square, ColumnTransform::SquareRoot);
    QCOMPARE(result.points.x, std::vector<double>({ 9.0 }));
    QCOMPARE(result.points.y, std::vector<double>({ 1.0 }));
    // Row indexes start at 0 here, while the messages count from 1: index 1 is "Row 2" in the text
    // below.
    QCOMPARE(result.points.rows, std::vector<qsizetype>({ 0 }));
    QCOMPARE(sheetHeading(result.across), u"t² (s²)"_s);
    QCOMPARE(sheetHeading(result.up), u"√d (√m)"_s);
    // The time -1 squares well; the distance -4 has no root.
    QCOMPARE(result.leftOut, 1);
    // The problem names column 0, where d was entered, although d is now plotted up.
    QCOMPARE(result.problems.front().column, 0);
    QCOMPARE(result.problems.front().text,
        u"Row 2, d (m): -4 has no square root: only a value of zero or more has one, so the "
        u"point is left out."_s);
}

void TestColumnTransform::countsBeyondTheFirstThousand()
{
    MeasurementSheet sheet;
    for (int r = 0; r < 1500; ++r) {
        // The values run from 0 down to -1499, and none of them has a logarithm, so every row is
        // left out.
        sheet.setCell(r, 0, QString::number(-r));
        sheet.setCell(r, 1, u"1"_s);
    }
    const TransformedPoints result
        = transformPoints(sheet, ColumnTransform::NaturalLog, ColumnTransform::None);
    QCOMPARE(result.points.size(), 0);
    // The count covers all rows although the list of problems stops at kMaxProblems. Code that
    // needs the number of lost points must use leftOut, not the length of the list.
    QCOMPARE(result.leftOut, 1500);
    QCOMPARE(qsizetype(result.problems.size()), TransformedPoints::kMaxProblems);
    // The problems kept are those of the first rows, so the last one has the index kMaxProblems -
    // 1. This holds only while the limit is not above the 1500 rows made here.
    QCOMPARE(result.problems.back().row, TransformedPoints::kMaxProblems - 1);
}

// Runs with a QCoreApplication, without a window system, so nothing tested here may need fonts or
// windows.
QTEST_GUILESS_MAIN(TestColumnTransform)
#include "tst_columntransform.moc"
