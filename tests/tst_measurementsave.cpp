// SPDX-License-Identifier: MIT
// Saving the student's table: the file's text, a round trip through the
// reader for files of every kind, and saves that fail with a message.
#include "exercise/measurementsave.h"
#include "exercise/measurementsheet.h"
#include "sheetfixtures.h"
#include "smalldisk.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Checks how a measurement sheet becomes a file. The tables compare measurementCsv() and
// measurementCsvBytes() with the exact text expected, and the round trips load bytes, save them
// through saveMeasurementSheet(), load the result and compare the two sheets. The failure tests
// put an old file or a hindrance in place, try to save, and then look at both the message and what
// is left on the disk. Sheets are mostly built by sheetOf() from rows written "a|b", and the
// limits a test imposes are lifted before its results are judged where they could get in the way.
class TestMeasurementSave : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a function ending in _data first and then runs the test of the same name once
    // for each row it added.
    void writesTheText_data();
    void writesTheText();
    void roundTrips_data();
    void roundTrips();
    void keepsTheByteOrderMark();
    void savesAndReplaces();
    void refusesBadPlaces_data();
    void refusesBadPlaces();
    void fileTooLargeKeepsTheOldFile();
    void fullDiskKeepsTheOldFile();
    void readOnlyFolder();
};

namespace {

// The rows that are not empty.
QStringList filledRows(const MeasurementSheet &sheet)
{
    QStringList rows;
    // Saving leaves empty rows out, so a saved and reloaded sheet can only be compared with the
    // filled rows of the first one.
    for (qsizetype r = 0; r < sheet.rowCount(); ++r)
        if (!sheet.rowEmpty(r))
            rows << sheet.text(r, 0) + u'|' + sheet.text(r, 1);
    return rows;
}

// Gives UTF-16 bytes with the byte order mark in front. For µ, U+00B5, the pair is B5 00 in
// little-endian order and 00 B5 in big-endian order.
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

// A file that cannot be opened gives a text no test expects, so a comparison fails visibly and is
// not taken for an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Opening with WriteOnly empties a file that is already there. A short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A sheet with the typed rows "a|b" and the headings.
MeasurementSheet sheetOf(const QStringList &rows, const SheetColumn &first = {},
    const SheetColumn &second = {}, bool bDecimalComma = false, QChar separator = u',')
{
    MeasurementSheet sheet;
    // The decimal comma is set before any cell, since it decides whether a text such as "0,5" is
    // read as a number.
    sheet.setDecimalComma(bDecimalComma);
    sheet.setSeparator(separator);
    sheet.setColumn(0, first);
    sheet.setColumn(1, second);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // split() gives at least one part, so cells[0] exists. value(1) gives an empty text for a
        // row written without a bar, where cells[1] would be out of range.
        const QStringList cells = rows[r].split(u'|');
        sheet.setCell(r, 0, cells[0]);
        sheet.setCell(r, 1, cells.value(1));
    }
    return sheet;
}

// The current limit on the size of a file this process writes, set for
// the life of the object and put back after; a write beyond it fails as on a
// full disk (and the signal it raises is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limit is read first, because without it there would be nothing to put back. If
        // that fails, the limit is left alone and set() says false.
        m_set = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        // The default action of SIGXFSZ ends the process. With it ignored, the write returns an
        // error that the saving code can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (m_set) {
            rlimit limit = m_old;
            // Only the soft limit is lowered. The hard limit stays, so the destructor may raise
            // the soft one again without privileges.
            limit.rlim_cur = bytes;
            m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler does, so the default action is not restored while
        // the small limit still holds.
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old {};
    // True only while the lowered limit is in force; it tells the destructor whether there is a
    // limit to undo.
    bool m_set = false;
    void (*m_oldHandler)(int) = SIG_DFL;
};

} // namespace

void TestMeasurementSave::writesTheText_data()
{
    QTest::addColumn<QStringList>("rows");
    // The bar has to be there even without a unit, as in "n|", because the test reads both parts
    // by index.
    QTest::addColumn<QString>("first"); // "quantity|unit"
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<QString>("text");

    QTest::newRow("headings and values as typed")
        << QStringList { u"1.0|2.50"_s, u"2e3|-0.0"_s } << u"Current|mA"_s << u"Voltage|V"_s
        << false << u","_s << false << u"Current (mA),Voltage (V)\n1.0,2.50\n2e3,-0.0\n"_s;
    // Two of the four rows are blank and vanish. The row with only a second cell stays and begins
    // with the separator, ",3".
    QTest::newRow("empty rows left out, bad cells kept")
        << QStringList { u"|"_s, u"1|abc"_s, u"|"_s, u"|3"_s } << u"t|s"_s << u"x|m"_s << false
        << u","_s << false << u"t (s),x (m)\n1,abc\n,3\n"_s;
    // A quote inside a cell is doubled and the whole cell quoted. The semicolon is quoted as well,
    // although the separator here is a comma.
    QTest::newRow("cells quoted where they need it")
        << QStringList { u"1|a, b"_s, u"2|say \"hi\""_s, u"3|x;y"_s } << u"n|"_s << u"Note|"_s
        << false << u","_s << false << u"n,Note\n1,\"a, b\"\n2,\"say \"\"hi\"\"\"\n3,\"x;y\"\n"_s;
    QTest::newRow("a heading quoted")
        << QStringList { u"1|2"_s } << u"Mass, dry|g"_s << u"V|"_s << false << u","_s << false
        << u"\"Mass, dry (g)\",V\n1,2\n"_s;
    QTest::newRow("decimal comma with semicolons, CR LF")
        << QStringList { u"0,5|1,25"_s } << u"Zeit|s"_s << u"Weg|m"_s << true << u";"_s << true
        << u"Zeit (s);Weg (m)\r\n0,5;1,25\r\n"_s;
    QTest::newRow("decimal comma read with tabs")
        << QStringList { u"0,5|1,25"_s } << u"a|"_s << u"b|"_s << true << u"\t"_s << false
        << u"a\tb\n0,5\t1,25\n"_s;
    // With commas for both uses, the row 0,5 and 1,25 would read as four fields, so the file is
    // written with semicolons whatever separator the sheet holds.
    QTest::newRow("decimal comma never with commas")
        << QStringList { u"0,5|1,25"_s } << u"a|"_s << u"b|"_s << true << u","_s << false
        << u"a;b\n0,5;1,25\n"_s;
    QTest::newRow("blanks become commas") << QStringList { u"1|2"_s } << u"a|"_s << u"b|"_s << false
                                          << u" "_s << false << u"a,b\n1,2\n"_s;
    QTest::newRow("semicolons kept") << QStringList { u"1.5|2"_s } << u"a|"_s << u"b|"_s << false
                                     << u";"_s << false << u"a;b\n1.5;2\n"_s;
    // Written as 1;2,5 the row could be read back as having a decimal comma, which would turn a
    // bad cell into the number 2.5. Commas with a quoted cell keep it the text it was.
    QTest::newRow("semicolons that would read as decimal commas")
        << QStringList { u"1|2,5"_s } << u"a|"_s << u"b|"_s << false << u";"_s << false
        << u"a,b\n1,\"2,5\"\n"_s;
    QTest::newRow("no headings, numbers first")
        << QStringList { u"1|2"_s, u"x|3"_s } << u"|"_s << u"|"_s << false << u","_s << false
        << u"1,2\nx,3\n"_s;
    // Without a heading line the row "a,b" would be taken for the headings on reading. Numbered
    // names are written above it so that it stays a row; the case before needs none, as its first
    // row is numbers.
    QTest::newRow("no headings, text first")
        << QStringList { u"a|b"_s, u"1|3"_s } << u"|"_s << u"|"_s << false << u","_s << false
        << u"Column 1,Column 2\na,b\n1,3\n"_s;
    // As soon as one column has a name or a unit a heading line is written, and a missing quantity
    // is filled in by the column's number while its unit is kept.
    QTest::newRow("one heading") << QStringList { u"1|2"_s } << u"|mA"_s << u"Voltage|V"_s << false
                                 << u","_s << false << u"Column 1 (mA),Voltage (V)\n1,2\n"_s;
    QTest::newRow("an empty sheet")
        << QStringList {} << u"t|s"_s << u"x|m"_s << false << u","_s << false << u"t (s),x (m)\n"_s;
}

void TestMeasurementSave::writesTheText()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, decimalComma);
    QFETCH(QString, separator);
    QFETCH(bool, crlf);
    QFETCH(QString, text);
    const QStringList a = first.split(u'|');
    const QStringList b = second.split(u'|');
    // front() needs a separator of at least one character, which each row of the table gives.
    MeasurementSheet sheet = sheetOf(rows, SheetColumn { a[0], a[1] }, SheetColumn { b[0], b[1] },
        decimalComma, separator.front());
    sheet.setCrLf(crlf);
    QCOMPARE(measurementCsv(sheet), text);
    // A sheet that was not read from a marked file is written without a byte order mark, so its
    // bytes are just the UTF-8 of the text.
    QCOMPARE(measurementCsvBytes(sheet), text.toUtf8());
}

void TestMeasurementSave::roundTrips_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("CSV with a heading") << "Current (mA),Voltage (V)\n1.0,2.50\n2.0,5.00\n"_ba;
    QTest::newRow("CSV without a heading") << "1,2\n3,4e-3\n5,6.0E+02\n"_ba;
    QTest::newRow("without a heading, a bad cell first") << "1,x\n2,3\n"_ba;
    QTest::newRow("decimal comma") << "Zeit / s;Weg / m\r\n0,5;1,25\r\n1,0;abc\r\n2,0;\r\n"_ba;
    QTest::newRow("decimal comma with tabs") << "t\tx\n0,5\t1,25\n"_ba;
    // The literal is broken after \xB0 because a hex escape takes in every hex digit that follows,
    // and the C of °C is one.
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBFT (\xC2\xB0"
                                                     "C),R (\xCE\xA9)\n20,100.5\n"_ba;
    QTest::newRow("UTF-16 little-endian")
        << utf16(u"Temperatur (°C);Länge (µm)\n20,5;100\n21,0;−3,5\n"_s, true);
    QTest::newRow("UTF-16 big-endian") << utf16(u"a\tb\n1\t2\n"_s, false);
    QTest::newRow("bad cells of every kind")
        << "x,y\n1,abc\n2,nan\n3,1e400\n4,inf\n5,\"a, b\"\n6,+7\n7,.5\n8,-0.0\n"_ba;
    QTest::newRow("blanks between the columns") << "t  x\n1  2\n\n3  4\n"_ba;
    // Two columns are kept, so the row ",,y" counts as empty and is missing from the saved file.
    QTest::newRow("empty rows and a third column") << "a,b,c\n1,2,x\n,,y\n3,4,z\n"_ba;
    QTest::newRow("semicolons with a point and a comma text") << "a;b\n1;2,5\n"_ba;
}

void TestMeasurementSave::roundTrips()
{
    QFETCH(QByteArray, bytes);
    MeasurementSheet sheet;
    QString reason;
    QVERIFY2(sheet.loadFile(bytes, &reason), qPrintable(reason));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"data.csv"_s);
    // The message starts with some text so that the check after the save shows that success clears
    // it.
    QString message = u"stale"_s;
    QVERIFY2(saveMeasurementSheet(sheet, path, &message), qPrintable(message));
    QCOMPARE(message, QString());

    MeasurementSheet again;
    QVERIFY2(again.loadFile(readFile(path), &reason), qPrintable(reason));
    // All rows of the second sheet are set against the filled rows of the first, which also shows
    // that no empty row was written.
    QCOMPARE(rows(again), filledRows(sheet));
    for (int c = 0; c < 2; ++c)
        QCOMPARE(again.heading(c), sheet.heading(c));
    QCOMPARE(again.decimalComma(), sheet.decimalComma());
    QCOMPARE(again.crLf(), sheet.crLf());
    // A message goes with a bad cell and with no other: numbers and empty cells have none.
    for (qsizetype r = 0; r < again.rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            QCOMPARE(again.problemText(r, c).isEmpty(), again.cell(r, c) != SheetCell::NotANumber);
    // Saved again, the file is the same to the byte.
    QCOMPARE(measurementCsvBytes(again), readFile(path));
}

// A UTF-16 file is saved as UTF-8 but keeps a mark, EF BB BF. The same sheet then loads a file
// without one, and the mark must not carry over from the first.
void TestMeasurementSave::keepsTheByteOrderMark()
{
    MeasurementSheet sheet;
    QString reason;
    QVERIFY(sheet.loadFile(utf16(u"µ (mA),b\n1,2\n"_s, true), &reason));
    QVERIFY(measurementCsvBytes(sheet).startsWith("\xEF\xBB\xBF\xC2\xB5 (mA),b\n"));
    QVERIFY(sheet.loadFile("a,b\n1,2\n"_ba, &reason));
    QCOMPARE(measurementCsvBytes(sheet), "a,b\n1,2\n"_ba);
}

void TestMeasurementSave::savesAndReplaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"run 1.csv"_s);
    QVERIFY(writeFile(path, "old text"_ba));
    MeasurementSheet sheet = sheetOf({ u"1|2"_s }, { u"a"_s, {} }, { u"b"_s, {} });
    QString message;
    QVERIFY(saveMeasurementSheet(sheet, path, &message));
    QCOMPARE(readFile(path), "a,b\n1,2\n"_ba);
    // Nothing is left beside it.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"run 1.csv"_s });
}

void TestMeasurementSave::refusesBadPlaces_data()
{
    // The folder's path is known only at run time, so a reason that names it holds %1, which the
    // test fills in.
    QTest::addColumn<QString>("where"); // relative to a temporary folder
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder that does not exist")
        << u"missing/data.csv"_s << u"the folder %1/missing does not exist"_s;
    QTest::newRow("a file for a folder")
        << u"plain/data.csv"_s << u"%1/plain is a file, not a folder"_s;
    QTest::newRow("a folder for the file") << u"sub"_s << u"that is a folder"_s;
    QTest::newRow("no name") << QString() << u"no file name was given"_s;
}

void TestMeasurementSave::refusesBadPlaces()
{
    QFETCH(QString, where);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath(u"plain"_s), "x"_ba));
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    // The empty name is passed on as it is. Joined to the folder it would no longer be a missing
    // name.
    const QString path = where.isEmpty() ? QString() : dir.filePath(where);
    QString message;
    QVERIFY(!saveMeasurementSheet(sheetOf({ u"1|2"_s }), path, &message));
    // arg() is called on the reason only if it has a %1 to fill. The outer call replaces both
    // places at once, so percent signs in the path are not taken for places.
    QCOMPARE(message,
        u"Plotwise could not save the data in %1: %2. A file that was there is as it was before; "
        u"the data are still here to save elsewhere."_s.arg(
            path, reason.contains(u"%1"_s) ? reason.arg(dir.path()) : reason));
    QCOMPARE(readFile(dir.filePath(u"plain"_s)), "x"_ba);
}

void TestMeasurementSave::fileTooLargeKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"data.csv"_s);
    QVERIFY(writeFile(path, "a,b\n1,2\n"_ba));
    // A thousand rows come to about 8 kB, far over the limit of 512 bytes, while the old file has
    // 8 bytes.
    QStringList rows;
    for (int i = 0; i < 1000; ++i)
        rows << u"%1|%2"_s.arg(i).arg(2 * i);
    const MeasurementSheet sheet = sheetOf(rows, { u"a"_s, {} }, { u"b"_s, {} });
    QString message;
    // It starts as true, so the false checked below can only come from the save. It lives outside
    // the block because the limit has to be gone before the results are checked and reported.
    bool saved = true;
    {
        FileSizeLimit limit(512);
        QVERIFY(limit.set());
        saved = saveMeasurementSheet(sheet, path, &message);
    }
    QVERIFY(!saved);
    QVERIFY2(message.startsWith(u"Plotwise could not save the data in "_s + path + u": "_s),
        qPrintable(message));
    QVERIFY2(message.contains(u"large"_s, Qt::CaseInsensitive), qPrintable(message));
    QCOMPARE(readFile(path), "a,b\n1,2\n"_ba);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"data.csv"_s });
}

void TestMeasurementSave::fullDiskKeepsTheOldFile()
{
    SmallDisk disk(u"64k"_s);
    // Mounting needs rights that an ordinary user lacks, so the test is skipped there and not
    // failed.
    if (!disk.mounted())
        QSKIP("a small file system of the test's own needs root and mount");
    const QString path = disk.path() + u"/data.csv"_s;
    QVERIFY(writeFile(path, "a,b\n1,2\n"_ba));
    // Twenty thousand rows make over 220,000 bytes, more than a disk of 64k can take, while the
    // small old file fits.
    QStringList rows;
    for (int i = 0; i < 20000; ++i)
        rows << u"%1|%2"_s.arg(i).arg(2 * i);
    QString message;
    QVERIFY(!saveMeasurementSheet(sheetOf(rows), path, &message));
    QVERIFY2(message.contains(u"No space left on device"_s), qPrintable(message));
    QCOMPARE(readFile(path), "a,b\n1,2\n"_ba);
    QCOMPARE(
        QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"data.csv"_s });
}

void TestMeasurementSave::readOnlyFolder()
{
    const MeasurementSheet sheet = sheetOf({ u"1|2"_s });
    QString message;
    // Permission bits do not stop root, so the two cases need different hindrances and give
    // different messages.
    if (::geteuid() == 0) {
        // Root writes in any folder: a file system mounted read-only stops it.
        SmallDisk disk(u"64k"_s);
        if (!disk.mounted() || !disk.makeReadOnly())
            QSKIP("a read-only file system of the test's own needs mount");
        QVERIFY(!saveMeasurementSheet(sheet, disk.path() + u"/data.csv"_s, &message));
        QVERIFY2(message.contains(u"Read-only file system"_s), qPrintable(message));
        return;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The owner may still list and enter the folder but not create a file in it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = saveMeasurementSheet(sheet, dir.filePath(u"data.csv"_s), &message);
    // The permission is given back before the checks, because a failing QVERIFY returns at once
    // and would leave the folder locked.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QVERIFY2(message.contains(u"Permission denied"_s), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestMeasurementSave)
#include "tst_measurementsave.moc"
