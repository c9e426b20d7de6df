// SPDX-License-Identifier: MIT
// The 55 screen files as the program finds them beside itself: each exists,
// is UTF-8 with a byte order mark, uses only directives the loader knows, has
// no word the loader would cut, and gives text exactly where the student can
// see it.
#include "lesson/plotwisedoc.h"
#include "lesson/screencatalogue.h"
#include "lesson/screenloader.h"
#include "lesson/screenrecord.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

constexpr qsizetype kMaxWordLength = 499;

// The review screens, which navigation never enters.
bool isReviewScreen(int n)
{
    return (n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34);
}

const QStringList &directives()
{
    static const QStringList directives = {
        QStringLiteral("!Start"),
        QStringLiteral("!End"),
        QStringLiteral("!AskQuestion"),
        QStringLiteral("!ReviewAnswer"),
        QStringLiteral("!IfAskQuestions"),
        QStringLiteral("!IfReviewAnswers"),
        QStringLiteral("!N"),
        QStringLiteral("!T"),
    };
    return directives;
}

QStringList words(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("[ \\t\\r\\n\\v\\f]+"));
    return text.split(space, Qt::SkipEmptyParts);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Decodes the file of screen n into text. False when it is missing, lacks the
// byte order mark or is not valid UTF-8.
bool readScreenFile(int n, QString *text)
{
    const QByteArray bytes = readBytes(screenFilePath(n));
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    *text = decoder.decode(bytes.mid(3));
    return !decoder.hasError();
}

// The screen text of screen n as the program loads it.
QString loadedText(int n)
{
    ScreenRecord rec;
    loadScreen(rec, n);
    return rec.m_text;
}

} // namespace

class TestScreenFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyScreen_data();
    void everyScreen();
    void tableScreensEndApart_data();
    void tableScreensEndApart();
    void folderHoldsOnlyCatalogueFiles();
};

void TestScreenFiles::everyScreen_data()
{
    QTest::addColumn<int>("screen");
    for (int n = 0; n < kScreenCount; ++n)
        QTest::newRow(qPrintable(QString::fromUtf16(kScreenFiles[n]))) << n;
}

void TestScreenFiles::everyScreen()
{
    QFETCH(int, screen);
    const QString path = screenFilePath(screen);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY2(readBytes(path).startsWith("\xEF\xBB\xBF"), "no UTF-8 byte order mark");

    QString fileText;
    QVERIFY2(readScreenFile(screen, &fileText), "not valid UTF-8");
    for (const QString &word : words(fileText)) {
        QVERIFY2(word.size() <= kMaxWordLength, qPrintable(word.left(40)));
        // A mistyped directive would show on screen as a word.
        if (word.startsWith(u'!'))
            QVERIFY2(directives().contains(word), qPrintable(word));
    }

    const QString text = loadedText(screen);
    if (isReviewScreen(screen)) {
        QVERIFY2(fileText.contains(QStringLiteral("!AskQuestion")), "no hidden question");
        QVERIFY2(text.trimmed().isEmpty(), qPrintable(text.left(80)));
    } else {
        QVERIFY(!text.trimmed().isEmpty());
    }
}

void TestScreenFiles::tableScreensEndApart_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("scaling exercise 1") << 4;
    QTest::newRow("scaling exercise 2") << 6;
    QTest::newRow("kinetics example") << 8;
    QTest::newRow("exponents exercise") << 9;
}

// The program appends a data table to these texts; a blank line must part
// the table from the text before it.
void TestScreenFiles::tableScreensEndApart()
{
    QFETCH(int, screen);
    const QString text = loadedText(screen);
    QVERIFY2(text.endsWith(QStringLiteral("\r\n\r\n")), qPrintable(text.right(40)));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n\r\n")));
}

// A file under a name the catalogue does not hold is never read: it is
// either left over or a misspelt name whose screen stays empty.
void TestScreenFiles::folderHoldsOnlyCatalogueFiles()
{
    QSet<QString> catalogue;
    for (const char16_t *name : kScreenFiles)
        catalogue.insert(QString::fromUtf16(name));
    QCOMPARE(catalogue.size(), kScreenCount);
    const QDir source(QStringLiteral(PLOTWISE_SOURCE_DIR "/Data/Screens"));
    const QStringList present = source.entryList(QDir::Files);
    for (const QString &name : present)
        QVERIFY2(catalogue.contains(name), qPrintable(name));
    QCOMPARE(present.size(), kScreenCount);
}

QTEST_GUILESS_MAIN(TestScreenFiles)
#include "tst_screenfiles.moc"
