// SPDX-License-Identifier: MIT
// Reading a student's own measurements from the text files spreadsheets and
// lab programs write, good and bad.
#include "exercise/measurementfile.h"

#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Checks how measurement text becomes numbers at three levels: single cells through readCell(),
// headings through splitHeading(), and whole files, given as bytes, through readMeasurements().
// The data-driven tests come in pairs, where a _data slot declares named columns and fills rows,
// and its partner fetches them with QFETCH by the same names and types, so both must change
// together. Registering CellFault as a metatype lets it be such a column. The remaining tests
// build or load one input and examine the returned table: its columns, its list of faulty cells,
// its progress reports and its cancelling.
Q_DECLARE_METATYPE(CellFault)

class TestMeasurementFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: readsCells_data() runs first, then readsCells() is called
    // once for each row it added. A renamed slot loses its rows unless its partner is renamed too.
    void readsCells_data();
    void readsCells();
    void splitsHeadings_data();
    void splitsHeadings();
    void readsFiles_data();
    void readsFiles();
    void refusesFiles_data();
    void refusesFiles();
    void namesTheCellsLeftOut_data();
    void namesTheCellsLeftOut();
    void textColumnsAreNoFaults();
    void shortRowsHaveEmptyCells();
    void quotedDecimalCommasAreNamed();
    void problemsAreCountedBeyondTheFirstThousand();
    void longFilesReportProgressAndCanBeCancelled();
    void readsTheReferenceData();
    void randomBytesNeverCrash();
};

namespace {

// Writes a byte order mark and then two bytes for each UTF-16 code unit. The degree sign U+00B0
// becomes B0 00 in little endian and 00 B0 in big endian. A character outside the basic plane is
// two QChars, which keep their order.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF);
        const char hi = char(c.unicode() >> 8);
        bytes += littleEndian ? lo : hi;
        bytes += littleEndian ? hi : lo;
    }
    return bytes;
}

// The values of a column, NaN written as "-".
QString values(const MeasurementColumn &column)
{
    // Seventeen significant digits tell any two doubles apart, so a slightly wrong value shows up
    // in the text. Expected strings therefore need numbers that binary holds exactly, such as 2.5
    // or 6.75; 0.1 would print as 0.10000000000000001.
    QStringList values;
    for (double v : column.values)
        values += std::isnan(v) ? u"-"_s : QString::number(v, 'g', 17);
    return values.join(u' ');
}

} // namespace

void TestMeasurementFile::readsCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<CellFault>("fault");
    QTest::addColumn<double>("value");

    // As an expected value, NaN means that the cell yields no number; readsCells() then tests with
    // std::isnan() instead of comparing.
    const double nan = std::nan("");
    QTest::newRow("integer") << u"12"_s << false << CellFault::None << 12.0;
    QTest::newRow("blanks around") << u"  -1.5\t"_s << false << CellFault::None << -1.5;
    QTest::newRow("plus sign") << u"+2.5"_s << false << CellFault::None << 2.5;
    // U+2212 is the minus sign of typeset text, not the ASCII hyphen, and must negate the number
    // just the same.
    QTest::newRow("typographic minus") << u"\u22123.25"_s << false << CellFault::None << -3.25;
    QTest::newRow("exponent") << u"6.02e23"_s << false << CellFault::None << 6.02e23;
    QTest::newRow("negative exponent") << u"1.6E-19"_s << false << CellFault::None << 1.6e-19;
    QTest::newRow("leading point") << u".5"_s << false << CellFault::None << 0.5;
    QTest::newRow("trailing point") << u"5."_s << false << CellFault::None << 5.0;
    // Underflow is no fault: the value lies far below the smallest double and becomes 0, while
    // 1e999 further down is refused as TooLarge. QCOMPARE's tolerance is relative, so only an
    // exact zero matches here.
    QTest::newRow("tiny is zero") << u"1e-999"_s << false << CellFault::None << 0.0;
    QTest::newRow("decimal comma") << u"3,75"_s << true << CellFault::None << 3.75;
    // The same text as the row above, with the flag off: the flag alone decides whether a comma
    // can be part of a number.
    QTest::newRow("comma without decimal comma")
        << u"3,75"_s << false << CellFault::NotANumber << nan;
    // With decimal commas, "1.500" could mean 1.5 or 1500, so it is refused rather than guessed.
    QTest::newRow("point in a decimal-comma file")
        << u"1.500"_s << true << CellFault::NotANumber << nan;
    QTest::newRow("word") << u"abc"_s << false << CellFault::NotANumber << nan;
    QTest::newRow("unit after the number") << u"12 V"_s << false << CellFault::NotANumber << nan;
    QTest::newRow("two points") << u"1.2.3"_s << false << CellFault::NotANumber << nan;
    // C's strtod() would read this as 16, so the row guards against handing the cell to such a
    // function unchecked.
    QTest::newRow("hexadecimal") << u"0x10"_s << false << CellFault::NotANumber << nan;
    QTest::newRow("two signs") << u"+-1"_s << false << CellFault::NotANumber << nan;
    QTest::newRow("sign alone") << u"-"_s << false << CellFault::NotANumber << nan;
    QTest::newRow("exponent without digits") << u"1e"_s << false << CellFault::NotANumber << nan;
    // These are Arabic-Indic digits. QChar::isDigit() accepts them, so a digit test built on it
    // would let them through.
    QTest::newRow("non-ASCII digit") << u"١٢"_s << false << CellFault::NotANumber << nan;
    // Three hundred ones are about 1.1e299, which still fits in a double. The expected fault is
    // thus NotANumber and not TooLarge: the cell is refused although its value is in range.
    QTest::newRow("very long") << QString(300, u'1') << false << CellFault::NotANumber << nan;
    QTest::newRow("nan") << u"NaN"_s << false << CellFault::NotFinite << nan;
    QTest::newRow("inf") << u"-inf"_s << false << CellFault::NotFinite << nan;
    QTest::newRow("infinity") << u"Infinity"_s << false << CellFault::NotFinite << nan;
    QTest::newRow("too large") << u"1e999"_s << false << CellFault::TooLarge << nan;
    QTest::newRow("empty") << u""_s << false << CellFault::Missing << nan;
    // U+00A0 is a no-break space. It counts as a blank, so the cell is Missing and not NotANumber.
    QTest::newRow("blanks only") << u" \u00A0 "_s << false << CellFault::Missing << nan;
}

void TestMeasurementFile::readsCells()
{
    QFETCH(QString, cell);
    QFETCH(bool, decimalComma);
    QFETCH(CellFault, fault);
    QFETCH(double, value);

    // No row expects 42, so a readCell() that returns the right fault but leaves the output
    // untouched still fails. This also holds for faulty cells, where the output must become NaN.
    double read = 42.0;
    QCOMPARE(readCell(cell, decimalComma, &read), fault);
    if (std::isnan(value))
        QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
    else
        QCOMPARE(read, value);
}

void TestMeasurementFile::splitsHeadings_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unit");

    QTest::newRow("round brackets") << u"Current (mA)"_s << u"Current"_s << u"mA"_s;
    QTest::newRow("square brackets") << u"Voltage [V]"_s << u"Voltage"_s << u"V"_s;
    QTest::newRow("slash") << u"Time / s"_s << u"Time"_s << u"s"_s;
    QTest::newRow("power of ten in the unit") << u"Time (10⁻³ min)"_s << u"Time"_s << u"10⁻³ min"_s;
    // The unit starts at the bracket that matches the closing one, not at the last opening
    // bracket, which would give "per s)".
    QTest::newRow("nested brackets")
        << u"Rate (counts (per s))"_s << u"Rate"_s << u"counts (per s)"_s;
    // Brackets hold a unit only when they end the heading; here "loaded" follows, so the whole
    // text stays the quantity.
    QTest::newRow("brackets inside, no unit")
        << u"Mass (of cart) loaded"_s << u"Mass (of cart) loaded"_s << u""_s;
    QTest::newRow("no unit") << u"Trial"_s << u"Trial"_s << u""_s;
    // Without a quantity in front, the brackets are not taken as a unit, so the quantity is not
    // left empty.
    QTest::newRow("brackets alone") << u"(mA)"_s << u"(mA)"_s << u""_s;
    QTest::newRow("blanks") << u"  Length  ( cm ) "_s << u"Length"_s << u"cm"_s;
}

void TestMeasurementFile::splitsHeadings()
{
    QFETCH(QString, heading);
    QFETCH(QString, quantity);
    QFETCH(QString, unit);

    QString q;
    // The old content shows that splitHeading() clears the unit when the heading has none, instead
    // of leaving what the caller had there.
    QString u = u"stale"_s;
    splitHeading(heading, &q, &u);
    QCOMPARE(q, quantity);
    QCOMPARE(u, unit);
}

void TestMeasurementFile::readsFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("values"); // per column, NaN as "-"

    // Most rows below write these same two columns in a different file format, so a difference in
    // the result points to the format and not to the numbers.
    const QStringList twoValues = { u"1 2 3"_s, u"2.5 4.5 6.75"_s };
    const QStringList headed = { u"Current (mA)"_s, u"Voltage (V)"_s };
    // Two empty strings mean two columns without headings: the list's length gives the expected
    // column count, and its empty first entry means that no heading row is expected.
    const QStringList none = { QString(), QString() };

    QTest::newRow("csv with heading") << "Current (mA),Voltage (V)\n1,2.5\n2,4.5\n3,6.75\n"_ba
                                      << u","_s << false << headed << twoValues;
    QTest::newRow("csv without heading")
        << "1,2.5\n2,4.5\n3,6.75"_ba << u","_s << false << none << twoValues;
    // The lone \r after "1,2.5" must end a line as \r\n does, or rows 1 and 2 would run together.
    QTest::newRow("crlf and cr line ends")
        << "Current (mA),Voltage (V)\r\n1,2.5\r2,4.5\r\n3,6.75\r\n"_ba << u","_s << false << headed
        << twoValues;
    QTest::newRow("tab separated") << "Current (mA)\tVoltage (V)\n1\t2.5\n2\t4.5\n3\t6.75\n"_ba
                                   << u"\t"_s << false << headed << twoValues;
    QTest::newRow("semicolons and decimal commas")
        << "Current (mA);Voltage (V)\n1;2,5\n2;4,5\n3;6,75\n"_ba << u";"_s << true << headed
        << twoValues;
    QTest::newRow("tabs and decimal commas")
        << "1\t2,5\n2\t4,5\n3\t6,75\n"_ba << u"\t"_s << true << none << twoValues;
    // Leading blanks, runs of blanks and the blank after 4.5 must not produce empty columns.
    QTest::newRow("blank separated, aligned")
        << "  Current   Voltage\n  1     2.5\n  2     4.5 \n  3     6.75\n"_ba << u" "_s << false
        << QStringList { u"Current"_s, u"Voltage"_s } << twoValues;
    // A line with only a separator or only blanks is empty too. It is skipped and not counted, so
    // three rows remain.
    QTest::newRow("empty rows skipped")
        << "\n\nCurrent (mA),Voltage (V)\n\n1,2.5\n,\n  \n2,4.5\n3,6.75\n\n"_ba << u","_s << false
        << headed << twoValues;
    // The separator at each line's end opens a third column that has neither heading nor values;
    // it must not appear in the table.
    QTest::newRow("trailing separators")
        << "Current (mA),Voltage (V),\n1,2.5,\n2,4.5,\n3,6.75,\n"_ba << u","_s << false << headed
        << twoValues;
    // Inside quotes a comma belongs to the cell and a doubled quote stands for one quote. Quoted
    // numbers are still read as numbers.
    QTest::newRow("quoted cells")
        << "\"Current, I (mA)\",\"Voltage \"\"U\"\" (V)\"\n\"1\",2.5\n2,\"4.5\"\n3,6.75\n"_ba
        << u","_s << false << QStringList { u"Current, I (mA)"_s, u"Voltage \"U\" (V)"_s }
        << twoValues;
    // The quoted cells become gaps, not 2.5 or 25, and the file is still read.
    QTest::newRow("quoted decimal commas in a csv")
        << "Current (mA),Voltage (V)\n1,\"2,5\"\n2,\"4,5\"\n3,\"6,75\"\n"_ba << u","_s << false
        << headed << QStringList { u"1 2 3"_s, u"- - -"_s };
    // The three bytes of the mark must not end up in the first heading.
    QTest::newRow("utf-8 with byte order mark")
        << "\xEF\xBB\xBFTemperature (°C),Length (mm)\n1,2.5\n2,4.5\n3,6.75\n"_ba << u","_s << false
        << QStringList { u"Temperature (°C)"_s, u"Length (mm)"_s } << twoValues;
    QTest::newRow("utf-16 little endian")
        << utf16(u"Temperature (°C)\tLength (µm)\r\n1\t2.5\r\n2\t4.5\r\n3\t6.75\r\n"_s, true)
        << u"\t"_s << false << QStringList { u"Temperature (°C)"_s, u"Length (µm)"_s } << twoValues;
    QTest::newRow("utf-16 big endian")
        << utf16(u"Temperature (°C);Length (µm)\n1;2,5\n2;4,5\n3;6,75\n"_s, false) << u";"_s << true
        << QStringList { u"Temperature (°C)"_s, u"Length (µm)"_s } << twoValues;
    // The byte B0 alone is not valid UTF-8, so the text has to be read as a single-byte code page,
    // where it is the degree sign. The literal is split because C would be taken as one more
    // hexadecimal digit of the escape.
    QTest::newRow("single-byte code page")
        << "Temperature (\xB0"
           "C),Length (mm)\n1,2.5\n2,4.5\n3,6.75\n"_ba
        << u","_s << false << QStringList { u"Temperature (°C)"_s, u"Length (mm)"_s } << twoValues;
    // The 1 beside "abc" makes the first row data. The bad cell becomes a gap and no heading is
    // reported.
    QTest::newRow("a bad cell in the first row is no heading")
        << "1,abc\n2,4.5\n3,6.75\n"_ba << u","_s << false << none
        << QStringList { u"1 2 3"_s, u"- 4.5 6.75"_s };
    // A file with one column reports a blank as its separator, yet the blank inside "Length (mm)"
    // must not split the heading.
    QTest::newRow("one column") << "Length (mm)\n2.5\n4.5\n6.75\n"_ba << u" "_s << false
                                << QStringList { u"Length (mm)"_s }
                                << QStringList { u"2.5 4.5 6.75"_s };
    // Single blanks inside the headings must not separate columns; splitting at each of them would
    // give four headings over two columns of numbers.
    QTest::newRow("blank separated, headings with blanks")
        << "Current (mA)   Voltage (V)\n1  2.5\n2  4.5\n3  6.75\n"_ba << u" "_s << false << headed
        << twoValues;
}

void TestMeasurementFile::readsFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(bool, decimalComma);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, values);

    const MeasurementTable table = readMeasurements(bytes);
    // A failed check returns from the test at once, so the reason is printed here and the checks
    // below see only tables that were read.
    QVERIFY2(table.read, qPrintable(table.reason));
    QCOMPARE(QString(table.separator), separator);
    QCOMPARE(table.decimalComma, decimalComma);
    QCOMPARE(table.heading, !headings.first().isEmpty());
    // This must come before the loop: a wrong column count ends the test here instead of indexing
    // past the end of the columns.
    QCOMPARE(qsizetype(table.columns.size()), headings.size());
    for (qsizetype c = 0; c < headings.size(); ++c) {
        QCOMPARE(table.columns[std::size_t(c)].heading, headings[c]);
        // The fetched variable named values hides the helper function, hence the leading colons.
        QCOMPARE(::values(table.columns[std::size_t(c)]), values[c]);
    }
    QCOMPARE(table.rows, 3);
}

void TestMeasurementFile::refusesFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << QByteArray() << u"The file is empty."_s;
    QTest::newRow("blank lines only")
        << "\n \r\n\t\n,,\n"_ba << u"It holds no values: every line is empty."_s;
    QTest::newRow("heading only") << "Current (mA),Voltage (V)\n"_ba
                                  << u"It holds a heading but no values."_s;
    QTest::newRow("no column of numbers")
        << "Name,Colour\nAda,red\nBo,blue\n"_ba << u"It holds no column of numbers."_s;
    // The _ba literal keeps its full length, zero bytes included. A QByteArray made from a plain
    // char pointer would stop at the first zero and never show it to the reader.
    QTest::newRow("a picture") << "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"_ba
                               << u"The file is not text: it holds zero bytes, as pictures and "
                                  u"programs do. (Text in UTF-16 needs a byte order mark.)"_s;
    // An octal escape takes up to three digits, so \000 followed by 2 is a zero byte and the
    // character 2. Written as \02 it would be a single control character.
    QTest::newRow("utf-16 without byte order mark")
        << "1\0,\0002\0\n\0"_ba
        << u"The file is not text: it holds zero bytes, as pictures and programs do. (Text in "
           u"UTF-16 needs a byte order mark.)"_s;
    QTest::newRow("control characters") << "1,2\n\x01\x02\x03,4\n"_ba
                                        << u"The file is not text: it holds control characters, "
                                           u"as pictures and programs do."_s;
    // One byte over the limit, made of plain digits, so size is the only ground for refusing it.
    QTest::newRow("larger than 50 MB")
        << QByteArray(kMaxMeasurementBytes + 1, '1') << u"The file is larger than 50 MB."_s;
}

void TestMeasurementFile::refusesFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const MeasurementTable table = readMeasurements(bytes);
    QVERIFY(!table.read);
    // A cancelled reading also leaves read false, so this tells a refused file from one that was
    // stopped.
    QVERIFY(!table.cancelled);
    QCOMPARE(table.reason, reason);
    QVERIFY(table.columns.empty());
}

void TestMeasurementFile::namesTheCellsLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("every kind, with headings")
        << "Current (mA),Voltage (V)\n1,2.5\nabc,4.5\n\n3,nan\n4,1e999\n5,\n6,7\n"_ba
        << QStringList { u"Row 2, Current (mA): “abc” is not a number."_s,
               u"Row 3, Voltage (V): “nan” is not a finite number, so it cannot be plotted."_s,
               u"Row 4, Voltage (V): “1e999” is too large a number to be plotted."_s,
               u"Row 5, Voltage (V): the cell is empty."_s };
    QTest::newRow("without headings, by column number")
        << "1;2\n2;x\n3;4\n"_ba << QStringList { u"Row 2, column 2: “x” is not a number."_s };
    // The other cells use decimal points, so the comma in "3,5" is probably a slip and the message
    // adds advice. "abc" and "x" above get none.
    QTest::newRow("a decimal comma in a comma-free file gets a hint")
        << "1;2.5\n2;3,5\n3;4.5\n"_ba
        << QStringList { u"Row 2, column 2: “3,5” is not a number. Write a decimal point, not a "
                         u"comma."_s };
    // The text is cut to 39 characters and an ellipsis, 40 in all, which keeps the message short
    // however long the cell is.
    QTest::newRow("long cell shortened")
        << ("1,2\n2,"_ba + QByteArray(100, 'z') + "\n3,4\n"_ba)
        << QStringList { u"Row 2, column 2: “"_s + QString(39, u'z') + u"…” is not a number."_s };
}

void TestMeasurementFile::namesTheCellsLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, problems);

    const MeasurementTable table = readMeasurements(bytes);
    QVERIFY2(table.read, qPrintable(table.reason));
    QStringList texts;
    for (const CellProblem &problem : table.problems)
        texts += cellProblemText(problem, table);
    QCOMPARE(texts, problems);
    QCOMPARE(table.problemCount, problems.size());
    // Every cell left out is a gap in its column, never a made-up value.
    for (const CellProblem &problem : table.problems)
        QVERIFY(std::isnan(
            table.columns[std::size_t(problem.column - 1)].values[std::size_t(problem.row - 1)]));
}

// Words in the Sample and Remark columns are not reported, nor is the empty remark in row C. Only
// the missing mass counts, because its column holds numbers.
void TestMeasurementFile::textColumnsAreNoFaults()
{
    const MeasurementTable table
        = readMeasurements("Sample,Mass (g),Remark\nA,1.5,ok\nB,2.5,spilt\nC,,\n"_ba);
    QVERIFY(table.read);
    // These indices start at 0, while the column and row stored in a CellProblem start at 1.
    QCOMPARE(table.numericColumns(), std::vector<int> { 1 });
    QCOMPARE(table.problemCount, 1);
    QCOMPARE(
        cellProblemText(table.problems.front(), table), u"Row 3, Mass (g): the cell is empty."_s);
}

void TestMeasurementFile::shortRowsHaveEmptyCells()
{
    // The longest row sets the columns, however far down it is.
    QByteArray bytes;
    for (int i = 1; i <= 80; ++i)
        bytes += QByteArray::number(i) + ',' + QByteArray::number(2 * i) + '\n';
    bytes += "81,162,5\n";
    const MeasurementTable table = readMeasurements(bytes);
    QVERIFY(table.read);
    QCOMPARE(table.columns.size(), std::size_t(3));
    // The third column first appears in row 81, yet it needs a value for each earlier row too: 80
    // gaps and then the 5. One number is enough for those gaps to count as problems.
    QCOMPARE(table.columns[2].values.size(), std::size_t(81));
    QCOMPARE(table.columns[2].values.back(), 5.0);
    QCOMPARE(table.problemCount, 80);
    QCOMPARE(
        cellProblemText(table.problems.front(), table), u"Row 1, column 3: the cell is empty."_s);
}

void TestMeasurementFile::quotedDecimalCommasAreNamed()
{
    // Commas separate the columns, so a quoted "2,5" could be 2.5 or 25
    // written with a thousands separator: the cell is named, with a hint.
    const MeasurementTable table
        = readMeasurements("Current (mA),Voltage (V)\n1,\"2,5\"\n2,\"4,5\"\n"_ba);
    QVERIFY(table.read);
    // None of the voltage cells can be read, yet both are reported. The column is not passed over
    // as text, unlike the remarks in textColumnsAreNoFaults().
    QCOMPARE(table.problemCount, 2);
    QCOMPARE(cellProblemText(table.problems.front(), table),
        u"Row 1, Voltage (V): “2,5” is not a number. Write a decimal point, not a comma."_s);
}

void TestMeasurementFile::problemsAreCountedBeyondTheFirstThousand()
{
    QByteArray bytes = "x,y\n"_ba;
    // Odd i writes a question mark, so 1500 of the 3000 rows are faulty, and they are the even row
    // numbers because row = i + 1.
    for (int i = 0; i < 3000; ++i)
        bytes += QByteArray::number(i) + (i % 2 ? ",?\n" : ",1\n");
    const MeasurementTable table = readMeasurements(bytes);
    QVERIFY(table.read);
    QCOMPARE(table.problemCount, 1500);
    // The list stops at its limit while problemCount goes on, so code that reports a total must
    // use the count and not the size of the list.
    QCOMPARE(qsizetype(table.problems.size()), MeasurementTable::kMaxProblems);
    QCOMPARE(table.problems.front().row, 2);
    QCOMPARE(table.problems.front().line, 3);
    // The nth problem lies in row 2n, so the thousandth, the last one kept, is in row 2000. This
    // shows that the first problems are kept and later ones dropped.
    QCOMPARE(table.problems.back().row, 2000);
}

void TestMeasurementFile::longFilesReportProgressAndCanBeCancelled()
{
    QByteArray bytes = "Time (s),Height (m)\n"_ba;
    const int nRows = 100000;
    for (int i = 0; i < nRows; ++i)
        bytes += QByteArray::number(i * 0.01, 'f', 2) + ',' + QByteArray::number(i % 97) + '\n';

    std::vector<double> fractions;
    // The callback's return value steers the reading: true goes on, false cancels.
    const MeasurementTable table = readMeasurements(bytes, [&](double fraction) {
        fractions.push_back(fraction);
        return true;
    });
    QVERIFY(table.read);
    QCOMPARE(table.rows, nRows);
    // Row 100000 was written with i = 99999, and 99999 % 97 is 89. Checking the last value shows
    // that reading reached the end.
    QCOMPARE(table.columns[1].values.back(), double((nRows - 1) % 97));
    QVERIFY(fractions.size() > 5);
    // Progress may repeat a value but must not go back; the next check keeps it above 0 and at
    // most 1.
    QVERIFY(std::is_sorted(fractions.begin(), fractions.end()));
    QVERIFY(fractions.front() > 0 && fractions.back() <= 1);

    int calls = 0;
    // The callback agrees at calls 1 and 2 and refuses at call 3. A count of exactly 3 afterwards
    // proves that it is not called again once it has said no.
    const MeasurementTable cancelled = readMeasurements(bytes, [&](double) { return ++calls < 3; });
    QVERIFY(cancelled.cancelled);
    QVERIFY(!cancelled.read);
    QCOMPARE(calls, 3);
    // Cancelling discards the rows read so far, so a caller never gets half a table.
    QVERIFY(cancelled.columns.empty());
}

void TestMeasurementFile::readsTheReferenceData()
{
    struct Expected
    {
        const char *file;
        qsizetype rows;
        double firstX, firstY, lastX, lastY;
    };
    for (const Expected &e : { Expected { "norris.csv", 36, 0.2, 0.1, 0.5, 0.2 },
             Expected { "nointercept1.tsv", 11, 60, 130, 70, 140 } }) {
        // PLOTWISE_TEST_DATA must be defined by the build as a quoted string, since it is joined
        // to the slash at compile time.
        QFile file(QStringLiteral(PLOTWISE_TEST_DATA "/") + QLatin1String(e.file));
        QVERIFY2(file.open(QIODevice::ReadOnly), e.file);
        const MeasurementTable table = readMeasurements(file.readAll());
        QVERIFY2(table.read, qPrintable(table.reason));
        // The extra brackets keep the comma in the braces from being taken as a separator between
        // macro arguments.
        QCOMPARE(table.numericColumns(), (std::vector<int> { 0, 1 }));
        QCOMPARE(table.rows, e.rows);
        QCOMPARE(table.problemCount, 0);
        QCOMPARE(table.columns[0].heading, u"x"_s);
        QCOMPARE(table.columns[0].values.front(), e.firstX);
        QCOMPARE(table.columns[1].values.front(), e.firstY);
        QCOMPARE(table.columns[0].values.back(), e.lastX);
        QCOMPARE(table.columns[1].values.back(), e.lastY);
    }
}

void TestMeasurementFile::randomBytesNeverCrash()
{
    // Whatever the bytes, reading ends with a table or a reason, and every
    // column has one value a row.
    QRandomGenerator random(20270101);
    // The characters are chosen to get deep into the reader: digits, separators, quotes, line
    // ends, the letters of nan and inf, a two-byte UTF-8 character, the bytes of the UTF-16 marks
    // and a zero. Evenly random bytes would mostly be refused early as not being text.
    const QByteArray alphabet = "0123456789.,;\t \n\r\"-+eEnaif\xC3\xA9\xFF\xFE\0x"_ba;
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes;
        // The length runs from 0 to 199, so empty input can occur as well.
        const int n = random.bounded(200);
        for (int j = 0; j < n; ++j)
            bytes += alphabet[random.bounded(int(alphabet.size()))];
        const MeasurementTable table = readMeasurements(bytes);
        QVERIFY(table.read || !table.reason.isEmpty());
        for (const MeasurementColumn &column : table.columns)
            QCOMPARE(qsizetype(column.values.size()), table.rows);
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMeasurementFile)
#include "tst_measurementfile.moc"
