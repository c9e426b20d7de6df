// SPDX-License-Identifier: MIT
// Filling the student's own table: pasted blocks, the decimal mark, and files
// loaded, refused or cancelled.
#include "measurementsheetfixture.h"

#include <QTest>

// Fills a MeasurementSheet by pasting, by loading a file and by loading chosen columns, then
// compares its cells, headings and flags. A function ending in _data lists cases, and the test of
// the same name fetches them by column name and runs once for each. Table rows are written as one
// string with a bar between the two cells, the form in which rows() gives a sheet back. The tests
// of refused and cancelled loads start from a filled sheet, so that a sheet left alone can be told
// from one that was emptied.
class TestMeasurementSheetInput : public QObject
{
    Q_OBJECT

private slots:
    void pastesBlocks_data();
    void pastesBlocks();
    void changesTheDecimalMark();
    void loadsFiles_data();
    void loadsFiles();
    void loadsChosenColumns();
    void refusedFileLeavesTheSheet_data();
    void refusedFileLeavesTheSheet();
    void cancelledLoadLeavesTheSheet();
};

void TestMeasurementSheetInput::pastesBlocks_data()
{
    // The sheet before the paste, its decimal mark, the cell where the paste starts, the pasted
    // text, and then what the sheet and the returned SheetPaste must show. rowsWritten leaves out
    // a line taken as headings.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("headings"); // "first|second"
    QTest::addColumn<int>("rowsWritten");
    QTest::addColumn<int>("leftOut");

    QTest::newRow("tabs from a spreadsheet")
        << QStringList() << false << 0 << 0 << u"1\t2.0\n3\t4.0\n"_s
        << QStringList { u"1|2.0"_s, u"3|4.0"_s } << u"|"_s << 2 << 0;
    QTest::newRow("commas, CR LF") << QStringList() << false << 0 << 0 << u"1,2\r\n3,4\r\n"_s
                                   << QStringList { u"1|2"_s, u"3|4"_s } << u"|"_s << 2 << 0;
    // With the decimal comma on, the semicolon parts the cells and the comma stays inside them:
    // "1,5;2,5" becomes 1,5 and 2,5.
    QTest::newRow("semicolons with decimal commas")
        << QStringList() << true << 0 << 0 << u"1,5;2,5\n3,5;4,5"_s
        << QStringList { u"1,5|2,5"_s, u"3,5|4,5"_s } << u"|"_s << 2 << 0;
    // No separator but the comma appears here. Taken as a separator, it would split "1,5" into 1
    // and 5 and push the 5 beyond the second column, so leftOut would be 2 and not 0.
    QTest::newRow("a column of decimal commas")
        << QStringList { u"1|"_s, u"2|"_s } << true << 0 << 1 << u"1,5\n2,5\n"_s
        << QStringList { u"1|1,5"_s, u"2|2,5"_s } << u"|"_s << 2 << 0;
    // Three lines pasted from row 1 replace that row and add two more, so the sheet grows from two
    // rows to four while row 0 stays as it was.
    QTest::newRow("over cells, past the end")
        << QStringList { u"1|1"_s, u"2|2"_s } << false << 1 << 0 << u"5\t6\n7\t8\n9\t10"_s
        << QStringList { u"1|1"_s, u"5|6"_s, u"7|8"_s, u"9|10"_s } << u"|"_s << 3 << 0;
    // The paste starts in the second column, so each line has room for one cell. 3 and 4 of the
    // first line and 6 of the second do not fit, which makes three left out. The added row gets an
    // empty first cell.
    QTest::newRow("into the second column, cells beyond left out")
        << QStringList { u"1|"_s } << false << 0 << 1 << u"2\t3\t4\n5\t6"_s
        << QStringList { u"1|2"_s, u"|5"_s } << u"|"_s << 2 << 3;
    // A first line of words pasted at row 0 goes into the headings and is not counted, so two
    // lines write one row.
    QTest::newRow("headings at the top")
        << QStringList() << false << 0 << 0 << u"Current (mA)\tVoltage (V)\n1\t2\n"_s
        << QStringList { u"1|2"_s } << u"Current (mA)|Voltage (V)"_s << 1 << 0;
    // The same kind of line pasted at row 1 stays an ordinary row and is counted: the columns may
    // already have values above it.
    QTest::newRow("no headings lower down")
        << QStringList { u"1|1"_s } << false << 1 << 0 << u"Current\tVoltage\n1\t2\n"_s
        << QStringList { u"1|1"_s, u"Current|Voltage"_s, u"1|2"_s } << u"|"_s << 2 << 0;
    // The blanks around the cell go, but the digits stay as typed: 2.50 does not become 2.5.
    QTest::newRow("a single cell") << QStringList { u"1|1"_s } << false << 0 << 1 << u" 2.50 "_s
                                   << QStringList { u"1|2.50"_s } << u"|"_s << 1 << 0;
    // The empty line between two rows is written and counted as a row, while the empty lines at
    // the end are dropped, which leaves three.
    QTest::newRow("an empty line inside stays a row")
        << QStringList() << false << 0 << 0 << u"1\t2\n\n3\t4\n\n\n"_s
        << QStringList { u"1|2"_s, u"|"_s, u"3|4"_s } << u"|"_s << 3 << 0;
    // Text that is no number is kept for the student to see. A first line with a number and a word
    // is a row, not a heading.
    QTest::newRow("bad cells kept") << QStringList() << false << 0 << 0 << u"1\tabc\nnan\t2"_s
                                    << QStringList { u"1|abc"_s, u"nan|2"_s } << u"|"_s << 2 << 0;
    QTest::newRow("quoted cells") << QStringList() << false << 0 << 0 << u"\"1\",\"a, b\"\n"_s
                                  << QStringList { u"1|a, b"_s } << u"|"_s << 1 << 0;
    // A paste of nothing but line ends writes no row and must not blank the cells it starts on.
    QTest::newRow("nothing") << QStringList { u"1|1"_s } << false << 0 << 0 << u"\n\n"_s
                             << QStringList { u"1|1"_s } << u"|"_s << 0 << 0;
}

void TestMeasurementSheetInput::pastesBlocks()
{
    QFETCH(QStringList, before);
    QFETCH(bool, decimalComma);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QStringList, after);
    QFETCH(QString, headings);
    QFETCH(int, rowsWritten);
    QFETCH(int, leftOut);

    MeasurementSheet sheet;
    sheet.setDecimalComma(decimalComma);
    // The rows are typed in one after another, each one row past those already filled. Each string
    // needs its bar, because cells[1] is read without a check; "1|" gives an empty second cell.
    for (qsizetype r = 0; r < before.size(); ++r) {
        const QStringList cells = before[r].split(u'|');
        sheet.setCell(r, 0, cells[0]);
        sheet.setCell(r, 1, cells[1]);
    }
    const SheetPaste paste = sheet.paste(row, column, text);
    QCOMPARE(rows(sheet), after);
    // Two empty headings joined this way give a bare bar, which is how the table writes "no
    // headings".
    QCOMPARE(sheet.heading(0) + u'|' + sheet.heading(1), headings);
    QCOMPARE(paste.rows, rowsWritten);
    QCOMPARE(paste.cellsLeftOut, leftOut);
    QCOMPARE(paste.headings, headings != u"|"_s);
}

void TestMeasurementSheetInput::changesTheDecimalMark()
{
    // Under the decimal point "1,5" is no number and "2.5" is one. Changing the mark must swap the
    // two verdicts without touching the text.
    MeasurementSheet sheet = sheetOf({ u"1,5|2.5"_s, u"abc|3"_s });
    QCOMPARE(sheet.cell(0, 0), SheetCell::NotANumber);
    QCOMPARE(sheet.cell(0, 1), SheetCell::Number);
    sheet.setDecimalComma(true);
    QVERIFY(sheet.decimalComma());
    QCOMPARE(sheet.cell(0, 0), SheetCell::Number);
    QCOMPARE(sheet.value(0, 0), 1.5);
    QCOMPARE(sheet.cell(0, 1), SheetCell::NotANumber);
    // Nothing typed is lost by the change, either way.
    QCOMPARE(rows(sheet), QStringList({ u"1,5|2.5"_s, u"abc|3"_s }));
    sheet.setDecimalComma(false);
    QCOMPARE(rows(sheet), QStringList({ u"1,5|2.5"_s, u"abc|3"_s }));
    QCOMPARE(sheet.value(0, 1), 2.5);
}

void TestMeasurementSheetInput::loadsFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("headings");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("crlf");

    QTest::newRow("CSV with a heading")
        << "Current (mA),Voltage (V)\n1.0,2.50\n2.0,5.00\n"_ba
        << QStringList { u"1.0|2.50"_s, u"2.0|5.00"_s } << u"Current (mA)|Voltage (V)"_s << u","_s
        << false << false << false;
    // A run of blanks is one separator. The empty line gives no row here, unlike an empty line
    // inside a pasted block.
    QTest::newRow("no heading, blanks")
        << "1  2e3\n\n3  4E-2\n"_ba << QStringList { u"1|2e3"_s, u"3|4E-2"_s } << u"|"_s << u" "_s
        << false << false << false;
    // The decimal comma is worked out from the file, not set beforehand. A heading written "Zeit /
    // s" is read as name and unit and comes back as "Zeit (s)".
    QTest::newRow("decimal comma, semicolons, CR LF")
        << "Zeit / s;Weg / m\r\n0,5;1,25\r\n1,0;abc\r\n"_ba
        << QStringList { u"0,5|1,25"_s, u"1,0|abc"_s } << u"Zeit (s)|Weg (m)"_s << u";"_s << true
        << false << true;
    // The mark is reported by byteOrderMark() and must not stick to the first heading. The literal
    // is broken before the C because a hex escape takes in each hex digit that follows, so \xB0
    // and C would run together.
    QTest::newRow("UTF-8 with a byte order mark")
        << "\xEF\xBB\xBFT (\xC2\xB0"
           "C)\tR (\xCE\xA9)\n20\t100.5\n"_ba
        << QStringList { u"20|100.5"_s } << u"T (°C)|R (Ω)"_s << u"\t"_s << false << true << false;
    // The column of names holds no numbers, so the two columns after it are taken. The missing
    // mass in row B stays an empty cell.
    QTest::newRow("a column of names first")
        << "Name,Mass (g),Length (cm)\nA,1.5,10\nB,,20\n"_ba
        << QStringList { u"1.5|10"_s, u"|20"_s } << u"Mass (g)|Length (cm)"_s << u","_s << false
        << false << false;
    // With a single column of numbers, the sheet's second column is left empty, heading and all.
    QTest::newRow("one numeric column")
        << "Name,Mass (g)\nA,1.5\nB,2.5\n"_ba << QStringList { u"1.5|"_s, u"2.5|"_s }
        << u"Mass (g)|"_s << u","_s << false << false << false;
    // The line ",,y" has text in a column that is not taken. It still counts as a row, so the rows
    // after it keep their places.
    QTest::newRow("a row empty in both chosen columns")
        << "a,b,c\n1,2,x\n,,y\n3,4,z\n"_ba << QStringList { u"1|2"_s, u"|"_s, u"3|4"_s } << u"a|b"_s
        << u","_s << false << false << false;
}

void TestMeasurementSheetInput::loadsFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(QString, headings);
    QFETCH(QString, separator);
    QFETCH(bool, decimalComma);
    QFETCH(bool, mark);
    QFETCH(bool, crlf);

    MeasurementSheet sheet;
    // The sheet is swapped before the load so that the last check shows acrossColumn() to be 0
    // after loading, whatever was done to the sheet earlier.
    sheet.swap();
    // Old text in the reason shows that a successful load clears it.
    QString reason = u"stale"_s;
    QVERIFY(sheet.loadFile(bytes, &reason));
    QCOMPARE(reason, QString());
    // The fetched variable rows hides the function of that name, so the function needs the leading
    // colons.
    QCOMPARE(::rows(sheet), rows);
    QCOMPARE(sheet.heading(0) + u'|' + sheet.heading(1), headings);
    QCOMPARE(QString(sheet.separator()), separator);
    QCOMPARE(sheet.decimalComma(), decimalComma);
    QCOMPARE(sheet.byteOrderMark(), mark);
    QCOMPARE(sheet.crLf(), crlf);
    QCOMPARE(sheet.acrossColumn(), 0);
}

void TestMeasurementSheetInput::loadsChosenColumns()
{
    const QString text = u"a,b,c\n1,2,3\n4,5,6\n"_s;
    const MeasurementTable table = readMeasurementText(text);
    MeasurementSheet sheet;
    // The last two arguments are the table's columns, counted from 0, for the sheet's first and
    // second column. 2 and 0 turn "1,2,3" into 3|1.
    sheet.load(table, text, 2, 0);
    QCOMPARE(rows(sheet), QStringList({ u"3|1"_s, u"6|4"_s }));
    QCOMPARE(sheet.heading(0), u"c"_s);
    // -1 leaves the second column empty and also clears the heading the load before had put there.
    sheet.load(table, text, 1, -1);
    QCOMPARE(rows(sheet), QStringList({ u"2|"_s, u"5|"_s }));
    QCOMPARE(sheet.heading(1), QString());
    // Column 7 does not exist in a table of three. It gives empty cells instead of a failure, and
    // the number of rows stays two.
    sheet.load(table, text, 7, 1);
    QCOMPARE(rows(sheet), QStringList({ u"|2"_s, u"|5"_s }));
}

void TestMeasurementSheetInput::refusedFileLeavesTheSheet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << u"The file is empty."_s;
    QTest::newRow("no numbers") << "a,b\nc,d\n"_ba << u"It holds no column of numbers."_s;
    QTest::newRow("a heading only") << "a,b\n"_ba << u"It holds a heading but no values."_s;
    // The length is passed because the literal holds a zero byte, at which a length worked out
    // from the string would stop.
    QTest::newRow("zero bytes") << QByteArray("1,2\0\n", 5)
                                << u"The file is not text: it holds zero bytes, as pictures and "
                                   u"programs do. (Text in UTF-16 needs a byte order mark.)"_s;
    // One byte above the limit, the smallest size that must be refused.
    QTest::newRow("too large") << QByteArray(kMaxMeasurementBytes + 1, '1')
                               << u"The file is larger than 50 MB."_s;
}

void TestMeasurementSheetInput::refusedFileLeavesTheSheet()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    MeasurementSheet sheet = sheetOf({ u"1|abc"_s, u"2|3"_s });
    // A name and a unit are set apart here and read back as one heading, "t (s)".
    sheet.setColumn(0, SheetColumn { u"t"_s, u"s"_s });
    QString why;
    QVERIFY(!sheet.loadFile(bytes, &why));
    QCOMPARE(why, reason);
    QCOMPARE(rows(sheet), QStringList({ u"1|abc"_s, u"2|3"_s }));
    QCOMPARE(sheet.heading(0), u"t (s)"_s);
}

void TestMeasurementSheetInput::cancelledLoadLeavesTheSheet()
{
    // A heading and 20000 rows, long enough for the progress callback to be called more than
    // twice, as the full load below checks.
    QByteArray bytes = "x,y\n"_ba;
    for (int i = 0; i < 20000; ++i)
        bytes += QByteArray::number(i) + ',' + QByteArray::number(2 * i) + '\n';
    MeasurementSheet sheet = sheetOf({ u"1|2"_s });
    QString reason;
    QList<double> fractions;
    // The callback returns true to go on. It does so on the first call, when the list has one
    // entry, and returns false on the second, which cancels.
    QVERIFY(!sheet.loadFile(bytes, &reason, [&](double f) {
        fractions << f;
        return fractions.size() < 2;
    }));
    QCOMPARE(reason, u"Reading was cancelled."_s);
    QCOMPARE(rows(sheet), QStringList({ u"1|2"_s }));

    // Cancelled while the rows are taken, after the reading.
    bool secondHalf = false;
    // Fractions above 0.5 belong to taking the rows. Refusing the first of them cancels with the
    // reading already done, and the old sheet must still be whole.
    QVERIFY(!sheet.loadFile(bytes, &reason, [&](double f) {
        if (f > 0.5)
            secondHalf = true;
        return f <= 0.5;
    }));
    QVERIFY(secondHalf);
    QCOMPARE(reason, u"Reading was cancelled."_s);
    QCOMPARE(rows(sheet), QStringList({ u"1|2"_s }));

    // The list still holds the fractions of the first cancelled load, which must not be judged
    // together with those of the full one.
    fractions.clear();
    QVERIFY(sheet.loadFile(bytes, &reason, [&](double f) {
        fractions << f;
        return true;
    }));
    QCOMPARE(sheet.rowCount(), 20000);
    QVERIFY(fractions.size() > 2);
    // Progress must not run backwards between the reading and the taking of the rows.
    QVERIFY(std::is_sorted(fractions.begin(), fractions.end()));
    QCOMPARE(fractions.back(), 1.0);
    QVERIFY(fractions.front() <= 0.5);
    // The second half moves on too, not only at its end.
    QVERIFY(std::any_of(
        fractions.begin(), fractions.end(), [](double f) { return f > 0.5 && f < 1.0; }));
}

// These tests need no window, so they run without a GUI application object. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMeasurementSheetInput)
#include "tst_measurementsheetinput.moc"
