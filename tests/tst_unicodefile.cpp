// SPDX-License-Identifier: MIT
// Reading the screen files' Unicode text, well-formed or not.
#include "platform/unicodefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Writes chosen bytes to files in a temporary folder, reads them back with readUnicodeTextFile and
// compares the text. The tables cover marked and unmarked encodings, damaged content and paths
// that are not regular files, and a last test feeds random bytes. A read that succeeds replaces
// the caller's string, while a refused one leaves it as it was; the tests fill the string
// beforehand to tell the two apart.
class TestUnicodeFile : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void missingFileOrFolderCannotBeOpened();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void randomBytesNeverCrash();

private:
    QString write(const QByteArray &bytes);
    QTemporaryDir m_dir;
    // Counts up with each write, so that each file has its own name and none is written over.
    int m_files = 0;
};

// Gives an empty path when the file could not be written in full, which callers check before
// reading. The file is closed as `file` goes out of scope, so the bytes are on hand for the
// reader.
QString TestUnicodeFile::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(u"file%1.txt"_s.arg(m_files++));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

namespace {
// Puts the low byte first whatever the machine's own order. A character beyond U+FFFF goes out as
// its two surrogates: 🙂 is D83D DE42 and becomes 3D D8 42 DE.
QByteArray utf16Le(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}
const QByteArray kBomUtf16Le("\xFF\xFE", 2);
const QByteArray kBomUtf8("\xEF\xBB\xBF", 3);
} // namespace

void TestUnicodeFile::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Every encoding of the same text gives the same text.
    const QString text = u"!Start Beer’s Law ×10 at 20 °C 🙂\r\n!End"_s;
    QTest::newRow("UTF-16LE with BOM") << kBomUtf16Le + utf16Le(text) << text;
    QTest::newRow("UTF-16LE without BOM") << utf16Le(text) << text;
    QTest::newRow("UTF-8 with BOM") << kBomUtf8 + text.toUtf8() << text;
    QTest::newRow("UTF-8 without BOM") << text.toUtf8() << text;
    QTest::newRow("ASCII without BOM") << QByteArray("!Start Hello !End") << u"!Start Hello !End"_s;

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("BOM only") << kBomUtf16Le << QString();
    QTest::newRow("UTF-8 BOM only") << kBomUtf8 << QString();
    QTest::newRow("whitespace only") << QByteArray(" \t\r\n  ") << u" \t\r\n  "_s;

    // Damaged files: an odd last byte is dropped, a broken sequence becomes
    // U+FFFD, and nothing is read past the end.
    QTest::newRow("UTF-16LE odd length") << kBomUtf16Le + utf16Le(u"ab"_s) + 'c' << u"ab"_s;
    // One byte is no whole UTF-16 unit, so nothing is left after the mark.
    QTest::newRow("UTF-16LE one byte after BOM") << kBomUtf16Le + 'x' << QString();
    QTest::newRow("single byte") << QByteArray("A") << u"A"_s;
    // The zero byte speaks for UTF-16LE, and as the odd last byte it is then dropped.
    QTest::newRow("single zero byte") << QByteArray(1, '\0') << QString();
    // The bytes 3D D8 are the unit D83D, the first half of a pair whose second half is missing.
    QTest::newRow("UTF-16LE lone high surrogate at end")
        << kBomUtf16Le + utf16Le(u"a"_s) + QByteArray("\x3D\xD8", 2) << u"a\uFFFD"_s;
    QTest::newRow("UTF-16LE lone low surrogate")
        << kBomUtf16Le + QByteArray("\x00\xDC", 2) + utf16Le(u"b"_s) << u"\uFFFDb"_s;
    // Two halves in the wrong order make no pair, so each is replaced on its own.
    QTest::newRow("UTF-16LE surrogates reversed")
        << kBomUtf16Le + QByteArray("\x00\xDC\x3D\xD8", 4) << u"\uFFFD\uFFFD"_s;
    // E2 opens a sequence of three bytes, and the file ends after the first.
    QTest::newRow("UTF-8 with BOM truncated sequence")
        << kBomUtf8 + QByteArray("ab\xE2") << u"ab\uFFFD"_s;
    // The literal is split because a hex escape takes in as many hex digits as follow: "\xFFb"
    // would be read as one number.
    QTest::newRow("UTF-8 with BOM invalid byte") << kBomUtf8
            + QByteArray("a\xFF"
                         "b") << u"a\uFFFDb"_s;
    // Without a BOM, bytes that are not valid UTF-8 are UTF-16LE.
    QTest::newRow("no BOM, invalid UTF-8, even")
        << QByteArray("\xFF\x41\x42\x00", 4) << QString(QChar(0x41FF)) + QChar(0x0042);
    // These bytes would pass as UTF-8, zeros included; the zero byte decides.
    QTest::newRow("no BOM, zero byte makes UTF-16LE") << QByteArray("h\0i\0", 4) << u"hi"_s;
    // Just the first two of the three bytes are taken, so the sequence is cut short and E2 80 is
    // read as the unit 80E2.
    QTest::newRow("no BOM, truncated UTF-8, odd")
        << QByteArray("\xE2\x80\x99", 2) << QString(QChar(0x80E2));
}

void TestUnicodeFile::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const QString path = write(bytes);
    QVERIFY(!path.isEmpty());
    // Filled beforehand, so that the rows expecting an empty text show that the old content is
    // cleared.
    QString text = u"left over"_s;
    QVERIFY(platform::readUnicodeTextFile(path, &text));
    QCOMPARE(text, expected);
}

void TestUnicodeFile::missingFileOrFolderCannotBeOpened()
{
    QString text = u"untouched"_s;
    QVERIFY(!platform::readUnicodeTextFile(m_dir.filePath(u"absent.txt"_s), &text));
    QVERIFY(!platform::readUnicodeTextFile(m_dir.path(), &text));
    QVERIFY(!platform::readUnicodeTextFile(QString(), &text));
    QCOMPARE(text, u"untouched"_s);
}

// A named pipe, a device or a link to one in place of a file is refused at
// once, with the reason: opening a pipe for reading would wait for a writer,
// and a device may never end.
void TestUnicodeFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << u"fifo"_s << u"it is not a regular file"_s;
    QTest::newRow("link to a named pipe") << u"link"_s << u"it is not a regular file"_s;
    QTest::newRow("endless device") << u"/dev/zero"_s << u"it is not a regular file"_s;
    QTest::newRow("folder") << u"folder"_s << u"a folder stands in its place"_s;
}

// `kind` is a word for something to set up here or, failing that, a path used as it stands. For
// the link, screen.txt points to the pipe, so the check has to look at the target.
void TestUnicodeFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(u"screen.txt"_s);
    const QString fifo = dir.filePath(u"pipe"_s);
    if (kind == u"fifo" || kind == u"link")
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == u"fifo")
        path = fifo;
    else if (kind == u"link")
        QVERIFY(QFile::link(fifo, path));
    else if (kind == u"folder")
        path = dir.path();
    else
        path = kind;
    QString text = u"untouched"_s;
    QString why;
    QVERIFY(!platform::readUnicodeTextFile(path, &text, &why));
    QCOMPARE(why, reason);
    QCOMPARE(text, u"untouched"_s);
}

// Binary content of every length and start: decoding ends, every character it
// gives is a valid UTF-16 string, and the length never exceeds the bytes'.
void TestUnicodeFile::randomBytesNeverCrash()
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 300; ++round) {
        // From 0 to 63 bytes, so empty files come up too.
        QByteArray bytes(int(random.bounded(0, 64)), '\0');
        for (char &b : bytes)
            b = char(random.bounded(0, 256));
        // The rounds take turns: no mark, the UTF-16LE mark, the UTF-8 mark, a hundred of each.
        if (round % 3 == 1)
            bytes.prepend(kBomUtf16Le);
        else if (round % 3 == 2)
            bytes.prepend(kBomUtf8);
        const QString path = write(bytes);
        QVERIFY(!path.isEmpty());
        QString text;
        QVERIFY(platform::readUnicodeTextFile(path, &text));
        // Two bytes of UTF-16 give one unit, and UTF-8 gives at most one unit a byte: four bytes
        // make a pair of surrogates.
        QVERIFY(text.size() <= bytes.size());
        QVERIFY2(text.isValidUtf16(), qPrintable(QString::fromLatin1(bytes.toHex())));
    }
}

QTEST_GUILESS_MAIN(TestUnicodeFile)
#include "tst_unicodefile.moc"
