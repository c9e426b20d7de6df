// SPDX-License-Identifier: MIT
// The text mechanics under the measurement reader: lines and their ends,
// cells with quotes and blanks, the separator and the decimal comma.
#include "exercise/measurementtext.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace measurementtext;

// Checks, each on its own, the steps that take a measurement text apart: cutting it into lines,
// cutting a line into cells, and telling from sample lines which separator and decimal mark it
// uses. The separator and decimal comma tests get their sample lines from lineTexts(), which goes
// through LineReader, so a mistake in reading lines shows up there as well. Lines are passed about
// as views, not copies, and the text they come from must outlive them.
class TestMeasurementText : public QObject
{
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void linesStayInTheirText();
    void splitsLines_data();
    void splitsLines();
    void choosesTheSeparator_data();
    void choosesTheSeparator();
    void tellsTheDecimalComma_data();
    void tellsTheDecimalComma();
    void trimsBlanks_data();
    void trimsBlanks();
};

namespace {

// The sample lines of a text: every line, as views into it.
std::vector<QStringView> lineTexts(const QString &text)
{
    // The views borrow the caller's string. The tests pass a local that lives until they end; kept
    // longer than their string, the views would dangle.
    std::vector<QStringView> lines;
    LineReader reader(text);
    QStringView line;
    while (reader.next(&line))
        lines.push_back(line);
    return lines;
}

} // namespace

void TestMeasurementText::readsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("LF") << u"a\nb\nc"_s << QStringList { u"a"_s, u"b"_s, u"c"_s };
    QTest::newRow("CR LF") << u"a\r\nb\r\n"_s << QStringList { u"a"_s, u"b"_s };
    QTest::newRow("CR alone") << u"a\rb"_s << QStringList { u"a"_s, u"b"_s };
    // Only CR followed by LF is one end. In the other order they are two, with an empty line
    // between them.
    QTest::newRow("LF CR is two ends") << u"a\n\rb"_s << QStringList { u"a"_s, u""_s, u"b"_s };
    // Two line ends at the start give two empty lines, but the end after x gives none: an end
    // closes a line and does not open another.
    QTest::newRow("empty lines kept") << u"\n\nx\n"_s << QStringList { u""_s, u""_s, u"x"_s };
    QTest::newRow("a final end adds no line") << u"1,2\n"_s << QStringList { u"1,2"_s };
    QTest::newRow("empty text") << QString() << QStringList {};
    QTest::newRow("blanks kept") << u"  a \t\n"_s << QStringList { u"  a \t"_s };
}

void TestMeasurementText::readsLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    LineReader reader(text);
    // The number is that of the line last read, counted from 1, so it is 0 before the first call.
    QCOMPARE(reader.lineNumber(), qsizetype(0));
    QStringView line;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY(reader.next(&line));
        QCOMPARE(line.toString(), lines[i]);
        QCOMPARE(reader.lineNumber(), i + 1);
        // The position may go one past the text's size, as room is left for a line end that the
        // last line does not have.
        QVERIFY(reader.position() <= text.size() + 1);
    }
    // At the end of the text next() returns false and the line number stays at the last line. For
    // an empty text the loop is skipped and the first call already fails.
    QVERIFY(!reader.next(&line));
    QCOMPARE(reader.lineNumber(), lines.size());
}

// Each line is a view into the reader's text, and the position is where the
// next line starts, past the line's end.
void TestMeasurementText::linesStayInTheirText()
{
    const QString text = u"ab\r\ncd\nef"_s;
    LineReader reader(text);
    QStringView line;
    QVERIFY(reader.next(&line));
    // Comparing addresses, not characters, proves that the line was not copied.
    QCOMPARE(line.data(), text.constData());
    // Two letters and the two characters of CR LF put the next line at 4. From there "cd" and a
    // single LF lead to 7.
    QCOMPARE(reader.position(), qsizetype(4));
    QVERIFY(reader.next(&line));
    QCOMPARE(line.data(), text.constData() + 4);
    QCOMPARE(reader.position(), qsizetype(7));
    QVERIFY(reader.next(&line));
    QCOMPARE(line.toString(), u"ef"_s);
}

void TestMeasurementText::splitsLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("commas") << u"1,2,3"_s << QChar(u',') << QStringList { u"1"_s, u"2"_s, u"3"_s };
    // Three commas make four cells, also where nothing stands before, between or after them.
    QTest::newRow("empty cells kept")
        << u",2,,"_s << QChar(u',') << QStringList { u""_s, u"2"_s, u""_s, u""_s };
    QTest::newRow("cells trimmed")
        << u"  1 ;\t2\u00A0"_s << QChar(u';') << QStringList { u"1"_s, u"2"_s };
    // Two tabs in a row enclose an empty cell, unlike a run of blanks when the blank is the
    // separator.
    QTest::newRow("tabs keep empty cells")
        << u"1\t\t3"_s << QChar(u'\t') << QStringList { u"1"_s, u""_s, u"3"_s };
    // Spaces and tabs mix within one run, and the runs at both ends of the line make no empty
    // cells.
    QTest::newRow("runs of blanks are one separator")
        << u"  1   2 \t 3  "_s << QChar(u' ') << QStringList { u"1"_s, u"2"_s, u"3"_s };
    // A line of blanks has no cells at all, while an empty line cut at commas, the next case, has
    // one empty cell.
    QTest::newRow("only blanks") << u"   "_s << QChar(u' ') << QStringList {};
    QTest::newRow("nothing, with commas") << QString() << QChar(u',') << QStringList { u""_s };
    QTest::newRow("separator in quotes")
        << u"\"1,5\",2"_s << QChar(u',') << QStringList { u"1,5"_s, u"2"_s };
    // Inside quotes a doubled quote stands for one quote character, and it does not close the
    // cell.
    QTest::newRow("doubled quote")
        << u"\"say \"\"hi\"\"\",x"_s << QChar(u',') << QStringList { u"say \"hi\""_s, u"x"_s };
    QTest::newRow("blanks inside quotes kept")
        << u" \" a \" ;b"_s << QChar(u';') << QStringList { u" a "_s, u"b"_s };
    // After the closing quote the cell goes on to the separator. What follows is added without its
    // blanks, so "12" and V become 12V.
    QTest::newRow("text after the closing quote stays")
        << u"\"12\" V ,3"_s << QChar(u',') << QStringList { u"12V"_s, u"3"_s };
    QTest::newRow("unclosed quote runs to the end")
        << u"\"1,2"_s << QChar(u',') << QStringList { u"1,2"_s };
    QTest::newRow("quoted cells between blanks") << u"\"Current (mA)\"  \"U / V\""_s << QChar(u' ')
                                                 << QStringList { u"Current (mA)"_s, u"U / V"_s };
    // A quote opens a quoted part only at the start of a cell. After the 5 it is plain text, and
    // the comma still separates.
    QTest::newRow("quote inside a cell is a character")
        << u"5\"x,6"_s << QChar(u',') << QStringList { u"5\"x"_s, u"6"_s };
}

void TestMeasurementText::splitsLines()
{
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    QFETCH(QStringList, cells);

    // The list starts with an old entry, to show that splitLine() replaces its content and does
    // not add to it.
    std::vector<QString> split { u"left over"_s };
    splitLine(line, separator, &split);
    QCOMPARE(QStringList(split.begin(), split.end()), cells);
}

void TestMeasurementText::choosesTheSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");

    // The tab wins although it comes last and in one line only: the choice goes by rank, not by
    // place or count.
    QTest::newRow("tab before semicolon and comma") << u"a;b,c\n1\t2"_s << QChar(u'\t');
    QTest::newRow("semicolon before comma") << u"1,5;2,5"_s << QChar(u';');
    QTest::newRow("comma") << u"x, y\n1, 2"_s << QChar(u',');
    QTest::newRow("blanks") << u"1 2\n3 4"_s << QChar(u' ');
    QTest::newRow("no lines") << QString() << QChar(u' ');
    QTest::newRow("separators in quotes do not count") << u"\"a;b\" \"c,d\"\n1 2"_s << QChar(u' ');
    // The first semicolon is inside quotes and the second is outside; the second alone decides.
    QTest::newRow("a quote closes the quoted part") << u"\"a;b\";c"_s << QChar(u';');
    // One comma in the third line is enough to outrank the blanks of the first two.
    QTest::newRow("any line of the sample") << u"1 2\n3 4\n5,6"_s << QChar(u',');
}

void TestMeasurementText::choosesTheSeparator()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);

    QCOMPARE(chooseSeparator(lineTexts(text)), separator);
}

void TestMeasurementText::tellsTheDecimalComma_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("bDecimalComma");

    QTest::newRow("semicolons, commas in numbers") << u"1,5;2\n3;4,25"_s << QChar(u';') << true;
    QTest::newRow("tabs, commas in numbers") << u"1,5\t2,5"_s << QChar(u'\t') << true;
    QTest::newRow("blanks, commas in numbers") << u"0,1 0,2"_s << QChar(u' ') << true;
    // 1,5 speaks for the comma and 3.5 for the point. The point settles it, wherever it stands in
    // the sample.
    QTest::newRow("a decimal point anywhere wins") << u"1,5;2\n3.5;4"_s << QChar(u';') << false;
    QTest::newRow("whole numbers only") << u"1;2\n3;4"_s << QChar(u';') << false;
    // A comma cannot be both separator and decimal mark, so even the quoted "1,5" does not count.
    QTest::newRow("never with comma separators") << u"\"1,5\",2"_s << QChar(u',') << false;
    // Only a cell that reads as a number can show a decimal comma, and "a,b" does not.
    QTest::newRow("a comma in a word is no decimal comma")
        << u"a,b;1\nc;2"_s << QChar(u';') << false;
    QTest::newRow("headings do not count") << u"U, V;I, A\n1,5;2,5"_s << QChar(u';') << true;
    // The point in "No." belongs to a word and does not rule out the comma seen in 2,5.
    QTest::newRow("a point in a word is no decimal point")
        << u"No.;x\n1;2,5"_s << QChar(u';') << true;
    QTest::newRow("no lines") << QString() << QChar(u';') << false;
}

void TestMeasurementText::tellsTheDecimalComma()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, bDecimalComma);

    QCOMPARE(usesDecimalComma(lineTexts(text), separator), bDecimalComma);
}

void TestMeasurementText::trimsBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("spaces and tabs") << u" \t x y \t"_s << u"x y"_s;
    QTest::newRow("no-break spaces") << u"\u00A01\u00A0"_s << u"1"_s;
    // CR and LF are left in place, as cutting at line ends is the reader's work.
    QTest::newRow("line ends are no blanks") << u"\r1\n"_s << u"\r1\n"_s;
    QTest::newRow("only blanks") << u" \t "_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestMeasurementText::trimsBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);

    QCOMPARE(trimmedLine(text).toString(), trimmed);
}

QTEST_GUILESS_MAIN(TestMeasurementText)
#include "tst_measurementtext.moc"
