// SPDX-License-Identifier: MIT
// The student's own table: cells as typed, the headings, the rows, the points
// and why there is no line.
#include "measurementsheetfixture.h"

#include <QTest>

// Checks the sheet itself, without a model or a file on disk. Typed texts go in through setCell(),
// paste() or a load, and the tests read back what the sheet makes of them: the kind of cell, the
// value, the text, the message for a bad cell, the points to plot and the reason why there is no
// line. Further tests follow the texts as rows move, hold the memory to a limit, and watch the
// revision count, which moves on when a call changes something and stays when it does not.
class TestMeasurementSheet : public QObject
{
    Q_OBJECT

private slots:
    void keepsCellsAsTyped_data();
    void keepsCellsAsTyped();
    void headings_data();
    void headings();
    void rowsMoveWithTheirTexts();
    void setsCellsPastTheEnd();
    void leavesOutEmptyRowsAndBadCells();
    void swapsTheAxes();
    void saysWhyThereIsNoLine_data();
    void saysWhyThereIsNoLine();
    void valuesTakeWhatTheyNeed();
    void revisionTracksChanges();
};

void TestMeasurementSheet::keepsCellsAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<SheetCell>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Most numbers are not kept as text, because their text can be made again from the value and a
    // short note of the format.
    QTest::addColumn<bool>("kept"); // the text is kept in full
    QTest::addColumn<QString>("problem");

    // NaN stands in the value column for a cell that has no number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto number = SheetCell::Number;
    const auto bad = SheetCell::NotANumber;
    QTest::newRow("1.50") << u"1.50"_s << false << number << 1.5 << u"1.50"_s << false << QString();
    QTest::newRow("1,5 under a decimal comma")
        << u"1,5"_s << true << number << 1.5 << u"1,5"_s << false << QString();
    // Under a decimal point a comma between digits earns an extra hint. The opposite mistake in
    // the next row gets the plain message.
    QTest::newRow("1,5 under a point")
        << u"1,5"_s << false << bad << nan << u"1,5"_s << true
        << u"Row 1, Voltage (V): “1,5” is not a number. Write a decimal point, not a comma."_s;
    QTest::newRow("1.5 under a decimal comma") << u"1.5"_s << true << bad << nan << u"1.5"_s << true
                                               << u"Row 1, Voltage (V): “1.5” is not a number."_s;
    QTest::newRow("2e3") << u"2e3"_s << false << number << 2000.0 << u"2e3"_s << false << QString();
    QTest::newRow("2.0E+03") << u"2.0E+03"_s << false << number << 2000.0 << u"2.0E+03"_s << false
                             << QString();
    QTest::newRow("2,0E+03 under a decimal comma")
        << u"2,0E+03"_s << true << number << 2000.0 << u"2,0E+03"_s << false << QString();
    QTest::newRow("3.25e-05") << u"3.25e-05"_s << false << number << 3.25e-5 << u"3.25e-05"_s
                              << false << QString();
    QTest::newRow("1e+10") << u"1e+10"_s << false << number << 1e10 << u"1e+10"_s << false
                           << QString();
    QTest::newRow("-0.0") << u"-0.0"_s << false << number << -0.0 << u"-0.0"_s << false
                          << QString();
    QTest::newRow("blanks around")
        << u" 7 "_s << false << number << 7.0 << u"7"_s << false << QString();
    QTest::newRow("0.1") << u"0.1"_s << false << number << 0.1 << u"0.1"_s << false << QString();
    QTest::newRow("-12.000") << u"-12.000"_s << false << number << -12.0 << u"-12.000"_s << false
                             << QString();
    // This text and the next ones are read as numbers, but their spelling is not one the stored
    // format can give back, so they are kept whole.
    QTest::newRow("a plus sign") << u"+5"_s << false << number << 5.0 << u"+5"_s << true
                                 << QString();
    QTest::newRow("no leading zero")
        << u".5"_s << false << number << 0.5 << u".5"_s << true << QString();
    QTest::newRow("a typographic minus")
        << u"−2.5"_s << false << number << -2.5 << u"−2.5"_s << true << QString();
    // Twenty digits are more than a double can tell apart, about 17, so text made from the value
    // could not repeat what was typed.
    QTest::newRow("more digits than a double holds")
        << u"12345678901234567890"_s << false << number << 12345678901234567890.0
        << u"12345678901234567890"_s << true << QString();
    // Too small is treated otherwise than too large: 1e-400 becomes zero and still counts as a
    // number, while 1e400 is a bad cell.
    QTest::newRow("too small for a double is zero")
        << u"1e-400"_s << false << number << 0.0 << u"1e-400"_s << true << QString();
    QTest::newRow("1e400") << u"1e400"_s << false << bad << nan << u"1e400"_s << true
                           << u"Row 1, Voltage (V): “1e400” is too large a number to be plotted."_s;
    QTest::newRow("nan") << u"nan"_s << false << bad << nan << u"nan"_s << true
                         << u"Row 1, Voltage (V): “nan” is not a finite number, so it cannot be "
                            u"plotted."_s;
    QTest::newRow("inf") << u"inf"_s << false << bad << nan << u"inf"_s << true
                         << u"Row 1, Voltage (V): “inf” is not a finite number, so it cannot be "
                            u"plotted."_s;
    QTest::newRow("-Infinity") << u"-Infinity"_s << false << bad << nan << u"-Infinity"_s << true
                               << u"Row 1, Voltage (V): “-Infinity” is not a finite number, so it "
                                  u"cannot be plotted."_s;
    QTest::newRow("abc") << u"abc"_s << false << bad << nan << u"abc"_s << true
                         << u"Row 1, Voltage (V): “abc” is not a number."_s;
    QTest::newRow("a unit in the cell") << u"12 V"_s << false << bad << nan << u"12 V"_s << true
                                        << u"Row 1, Voltage (V): “12 V” is not a number."_s;
    // The message cuts the text to 39 characters and an ellipsis, 40 in all. The cell itself keeps
    // all 50.
    QTest::newRow("a long text is quoted short")
        << QString(50, u'x') << false << bad << nan << QString(50, u'x') << true
        << u"Row 1, Voltage (V): “"_s + QString(39, u'x') + u"…” is not a number."_s;
    QTest::newRow("a line break becomes a space")
        << u"a\nb"_s << false << bad << nan << u"a b"_s << true
        << u"Row 1, Voltage (V): “a b” is not a number."_s;
    // An empty cell is a kind of its own: no number, but no problem either, so it has no message.
    QTest::newRow("empty") << u""_s << false << SheetCell::Empty << nan << u""_s << false
                           << QString();
    QTest::newRow("blanks only") << u"  \t"_s << false << SheetCell::Empty << nan << u""_s << false
                                 << QString();
}

void TestMeasurementSheet::keepsCellsAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, decimalComma);
    QFETCH(SheetCell, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QFETCH(QString, problem);

    MeasurementSheet sheet;
    sheet.setDecimalComma(decimalComma);
    sheet.setColumn(0, SheetColumn { u"Current"_s, u"mA"_s });
    sheet.setColumn(1, SheetColumn { u"Voltage"_s, u"V"_s });
    // The first cell is a good number that needs no kept text, so the counts below depend on the
    // tested cell alone.
    sheet.setCell(0, 0, u"1"_s);
    sheet.setCell(0, 1, typed);
    QCOMPARE(sheet.cell(0, 1), kind);
    const double got = sheet.value(0, 1);
    // NaN is not equal to itself, so it is asked for with isnan().
    if (std::isnan(value)) {
        QVERIFY(std::isnan(got));
    } else {
        QCOMPARE(got, value);
        // -0.0 and 0.0 compare equal, so the sign has to be checked on its own.
        QCOMPARE(std::signbit(got), std::signbit(value));
    }
    QCOMPARE(sheet.text(0, 1), text);
    QCOMPARE(sheet.keptTextCount(), kept ? 1 : 0);
    QCOMPARE(sheet.problemText(0, 1), problem);
    QCOMPARE(sheet.problemCount(), problem.isEmpty() ? 0 : 1);
    QCOMPARE(sheet.usablePointCount(), kind == SheetCell::Number ? 1 : 0);
}

void TestMeasurementSheet::headings_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("heading");

    QTest::newRow("both") << u"Current"_s << u"mA"_s << u"Current (mA)"_s;
    QTest::newRow("no unit") << u"Count"_s << u""_s << u"Count"_s;
    // With no quantity the unit stands alone in its brackets, without a blank in front.
    QTest::newRow("unit only") << u""_s << u"s"_s << u"(s)"_s;
    QTest::newRow("neither") << u""_s << u""_s << u""_s;
    QTest::newRow("blanks dropped") << u" Time "_s << u" s "_s << u"Time (s)"_s;
}

void TestMeasurementSheet::headings()
{
    QFETCH(QString, quantity);
    QFETCH(QString, unit);
    QFETCH(QString, heading);
    MeasurementSheet sheet;
    sheet.setColumn(1, SheetColumn { quantity, unit });
    QCOMPARE(sheet.heading(1), heading);
    // The other column stays without a heading. The sheet gives an empty text here and no numbered
    // name.
    QCOMPARE(sheet.heading(0), QString());
}

void TestMeasurementSheet::rowsMoveWithTheirTexts()
{
    MeasurementSheet sheet = sheetOf({ u"1|abc"_s, u"+2|2.50"_s, u"3|x"_s, u"4|.5"_s });
    // The four are abc, +2, x and .5. The others, 2.50 among them, are made again from value and
    // format.
    QCOMPARE(sheet.keptTextCount(), 4);
    sheet.insertRows(1, 2);
    QCOMPARE(rows(sheet),
        QStringList({ u"1|abc"_s, u"|"_s, u"|"_s, u"+2|2.50"_s, u"3|x"_s, u"4|.5"_s }));
    QVERIFY(sheet.rowEmpty(1));
    // The x moved from row 2 to row 4 with its text, so its message now says row 5. A column
    // without a heading is called by its number.
    QCOMPARE(sheet.problemText(4, 1), u"Row 5, column 2: “x” is not a number."_s);

    sheet.removeRows(0, 2);
    QCOMPARE(rows(sheet), QStringList({ u"|"_s, u"+2|2.50"_s, u"3|x"_s, u"4|.5"_s }));
    // The two rows taken away include the one with abc, so its kept text has to go too.
    QCOMPARE(sheet.keptTextCount(), 3);
    // Past the end: as many as there are.
    sheet.removeRows(2, 10);
    QCOMPARE(rows(sheet), QStringList({ u"|"_s, u"+2|2.50"_s }));
    // Only +2 is left, since x and .5 went with their rows.
    QCOMPARE(sheet.keptTextCount(), 1);
    // Out of range: nothing.
    sheet.removeRows(-1, 1);
    sheet.removeRows(5, 1);
    // An insert far past the end is cut back to the end and does add a row, so the sheet goes from
    // two rows to three. The two removals before it change nothing.
    sheet.insertRows(99, 1);
    QCOMPARE(rows(sheet), QStringList({ u"|"_s, u"+2|2.50"_s, u"|"_s }));
    sheet.clear();
    QCOMPARE(sheet.rowCount(), 0);
    QCOMPARE(sheet.keptTextCount(), 0);
}

void TestMeasurementSheet::setsCellsPastTheEnd()
{
    MeasurementSheet sheet;
    // Writing to row 3 of an empty sheet makes rows 0 to 2 as well, all empty.
    sheet.setCell(3, 1, u"2"_s);
    QCOMPARE(rows(sheet), QStringList({ u"|"_s, u"|"_s, u"|"_s, u"|2"_s }));
    // An empty text past the end adds nothing; a cell out of range is ignored.
    sheet.setCell(9, 0, u" "_s);
    sheet.setCell(0, 2, u"5"_s);
    sheet.setCell(-1, 0, u"5"_s);
    QCOMPARE(sheet.rowCount(), 4);
    // Reading out of range is allowed and answers like an empty cell: the kind Empty, the value
    // NaN, an empty text.
    QCOMPARE(sheet.cell(9, 0), SheetCell::Empty);
    QVERIFY(std::isnan(sheet.value(-1, 0)));
    QCOMPARE(sheet.text(7, 0), QString());
}

void TestMeasurementSheet::leavesOutEmptyRowsAndBadCells()
{
    // Of the seven rows, 0, 4 and 6 have a number in both columns. Row 1 is empty, row 2 half
    // filled, and rows 3 and 5 hold a bad cell.
    MeasurementSheet sheet
        = sheetOf({ u"1|2"_s, u"|"_s, u"2|"_s, u"abc|4"_s, u"3|6"_s, u"4|nan"_s, u"5|10"_s });
    const SheetPoints points = sheet.points();
    QCOMPARE(points.x, std::vector<double>({ 1, 3, 5 }));
    QCOMPARE(points.y, std::vector<double>({ 2, 6, 10 }));
    // Each point carries the row it came from, because after rows are left out the position in x
    // and y no longer tells it.
    QCOMPARE(points.rows, std::vector<qsizetype>({ 0, 4, 6 }));
    QCOMPARE(sheet.usablePointCount(), 3);
    QCOMPARE(sheet.problemCount(), 2);
    const std::vector<SheetProblem> problems = sheet.problems();
    QCOMPARE(problems.size(), std::size_t(2));
    // The row field counts from 0 while the message counts from 1, so row 3 reads "Row 4".
    QCOMPARE(problems[0].row, 3);
    QCOMPARE(problems[0].column, 0);
    QCOMPARE(problems[0].text, u"Row 4, column 1: “abc” is not a number."_s);
    QCOMPARE(problems[1].text,
        u"Row 6, column 2: “nan” is not a finite number, so it cannot be plotted."_s);
    // The argument caps how many problems are listed: one of the two.
    QCOMPARE(sheet.problems(1).size(), std::size_t(1));
    // The empty cell of row 3 is no problem: the row is only half typed.
    QCOMPARE(sheet.problemText(2, 1), QString());
    QCOMPARE(sheet.noLineReason(), QString());
}

void TestMeasurementSheet::swapsTheAxes()
{
    MeasurementSheet sheet = sheetOf({ u"1|10"_s, u"2|20"_s });
    QCOMPARE(sheet.acrossColumn(), 0);
    QCOMPARE(sheet.upColumn(), 1);
    QCOMPARE(sheet.points().x, std::vector<double>({ 1, 2 }));
    sheet.swap();
    QCOMPARE(sheet.acrossColumn(), 1);
    QCOMPARE(sheet.upColumn(), 0);
    // The swap changes which column is read as x and which as y, so the same cells give 10, 20
    // across and 1, 2 up.
    QCOMPARE(sheet.points().x, std::vector<double>({ 10, 20 }));
    QCOMPARE(sheet.points().y, std::vector<double>({ 1, 2 }));
    // The table itself stays as typed.
    QCOMPARE(rows(sheet), QStringList({ u"1|10"_s, u"2|20"_s }));
    sheet.swap();
    QCOMPARE(sheet.acrossColumn(), 0);
}

void TestMeasurementSheet::saysWhyThereIsNoLine_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("throughOrigin");
    QTest::addColumn<QString>("reason");

    const QString noneYet = u"There is no line: a line needs at least two points, rows with a "
                            u"number in both columns, and there is none yet."_s;
    const QString one = u"There is no line: a line needs at least two points, rows with a "
                        u"number in both columns, and there is one."_s;
    QTest::newRow("an empty sheet") << QStringList() << false << noneYet;
    // There is a number in each column but not in the same row, so the two halves do not make a
    // point.
    QTest::newRow("half rows only") << QStringList { u"1|"_s, u"|2"_s } << false << noneYet;
    QTest::newRow("one point") << QStringList { u"1|2"_s, u"x|3"_s } << false << one;
    // Two points are asked for even through the origin, where one would be enough to fix a slope.
    QTest::newRow("one point through the origin") << QStringList { u"1|2"_s } << true << one;
    // The x texts differ but their values are equal, and it is the values that count. The message
    // quotes the text of the first point, 2.0.
    QTest::newRow("all x equal")
        << QStringList { u"2.0|1"_s, u"2|3"_s, u"2.00|5"_s } << false
        << u"There is no line: every point has the same Current (mA), 2.0, so the points stand "
           u"in an upright column and no line of any slope fits them better than another."_s;
    // Through the origin equal x values still fix a slope, here (2·1 + 2·3) / (2² + 2²) = 1, so
    // there is no reason to give.
    QTest::newRow("all x equal fit through the origin")
        << QStringList { u"2|1"_s, u"2|3"_s } << true << QString();
    // With every x zero the sum of the squares is zero too, and no slope can be had from it.
    QTest::newRow("all x zero through the origin")
        << QStringList { u"0|1"_s, u"0.0|3"_s } << true
        << u"There is no line through the origin: every point has Current (mA) zero, where "
           u"every such line passes."_s;
    QTest::newRow("two points") << QStringList { u"1|2"_s, u"2|3"_s } << false << QString();
    // Each value fits a double, but the square of 1e300 does not.
    QTest::newRow("values too large") << QStringList { u"1e300|1"_s, u"-1e300|3"_s,
        u"0|2"_s } << false << u"There is no line: the values are too large to be fitted."_s;
}

void TestMeasurementSheet::saysWhyThereIsNoLine()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, throughOrigin);
    QFETCH(QString, reason);
    MeasurementSheet sheet = sheetOf(rows);
    // Only the first column is named, as that is the heading the messages quote.
    sheet.setColumn(0, SheetColumn { u"Current"_s, u"mA"_s });
    QCOMPARE(sheet.noLineReason(throughOrigin ? FitModel::ThroughOrigin : FitModel::WithIntercept),
        reason);
}

void TestMeasurementSheet::valuesTakeWhatTheyNeed()
{
    // Typed values of every usual form, and a few texts kept whole.
    constexpr int kRows = 100000;
    QString text = u"t (s),h (mm)\n"_s;
    for (int i = 0; i < kRows; ++i) {
        text += QString::number(i * 0.001, 'f', 3) + u',';
        // Each thousandth row holds a word, which makes 100 kept texts in 100,000 rows.
        text += (i % 1000 == 0 ? u"abc"_s : QString::number(1.0e3 + (i % 977) * 0.37, 'e', 2));
        text += u'\n';
    }
    MeasurementSheet sheet;
    sheet.load(readMeasurementText(text), text);
    QCOMPARE(sheet.rowCount(), kRows);
    QCOMPARE(sheet.keptTextCount(), kRows / 1000);
    QCOMPARE(sheet.text(12345, 0), u"12.345"_s);
    // Row 12345 is not one of the words, and 12345 % 977 is 621, so the number is 1229.77 and its
    // text "1.23e+03".
    QCOMPARE(sheet.text(12345, 1), QString::number(1.0e3 + (12345 % 977) * 0.37, 'e', 2));
    // Two doubles and two format bytes a row, and little for the kept texts.
    const double perRow = double(sheet.memoryBytes()) / kRows;
    // The two doubles and two format bytes take 18 bytes, so the limit leaves one byte a row,
    // 100,000 in all, for the kept texts and the rest.
    QVERIFY2(perRow <= 19.0, qPrintable(QString::number(perRow)));
}

void TestMeasurementSheet::revisionTracksChanges()
{
    MeasurementSheet sheet;
    quint64 last = sheet.revision();
    // Each change moves the count on; what changes nothing leaves it.
    const auto changed = [&] {
        const bool bChanged = sheet.revision() > last;
        // Asking also moves the mark on, so each call answers only for what happened since the
        // call before. Leaving one out would make the next one cover two steps.
        last = sheet.revision();
        return bChanged;
    };
    sheet.setCell(0, 0, u"1.50"_s);
    QVERIFY(changed());
    sheet.setCell(0, 0, u" 1.50 "_s);
    QVERIFY(!changed());
    // The value is the same as that of 1.50, but the text shown differs, so this is a change.
    sheet.setCell(0, 0, u"1.5"_s);
    QVERIFY(changed());
    sheet.setCell(0, 1, u"abc"_s);
    QVERIFY(changed());
    sheet.setCell(0, 1, u"abc"_s);
    QVERIFY(!changed());
    // An empty text past the end adds no row, so nothing is counted.
    sheet.setCell(5, 0, QString());
    QVERIFY(!changed());
    sheet.setColumn(0, SheetColumn { u"t"_s, u"s"_s });
    QVERIFY(changed());
    // The blanks are dropped before the comparison, which leaves the same t and s.
    sheet.setColumn(0, SheetColumn { u" t"_s, u"s "_s });
    QVERIFY(!changed());
    sheet.swap();
    QVERIFY(changed());
    sheet.setDecimalComma(true);
    QVERIFY(changed());
    sheet.setDecimalComma(true);
    QVERIFY(!changed());
    sheet.insertRows(0, 2);
    QVERIFY(changed());
    sheet.insertRows(0, 0);
    QVERIFY(!changed());
    sheet.removeRows(0, 1);
    QVERIFY(changed());
    // The sheet has two rows by now, so row 9 is out of range.
    sheet.removeRows(9, 1);
    QVERIFY(!changed());
    sheet.paste(0, 0, u"1;2"_s);
    QVERIFY(changed());
    // A lone line break holds no cells, so this paste leaves the sheet as it is.
    sheet.paste(0, 0, u"\n"_s);
    QVERIFY(!changed());
    // Reading changes nothing.
    sheet.points();
    sheet.problems();
    sheet.text(0, 0);
    sheet.noLineReason();
    QVERIFY(!changed());
    QString reason;
    // A load that fails leaves the sheet and its count untouched, so the data from before are
    // still there.
    QVERIFY(!sheet.loadFile(QByteArray(), &reason));
    QVERIFY(!changed());
    QVERIFY(sheet.loadFile("a,b\n1,2\n"_ba, &reason));
    QVERIFY(changed());
    sheet.clear();
    QVERIFY(changed());
}

QTEST_GUILESS_MAIN(TestMeasurementSheet)
#include "tst_measurementsheet.moc"
