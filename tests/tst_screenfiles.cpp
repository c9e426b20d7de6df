// SPDX-License-Identifier: MIT
// The 46 screen files as the program finds them beside itself: each exists,
// is UTF-8 with a byte order mark, uses only directives the loader knows, has
// no word the loader would cut, and gives text exactly where the student can
// see it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

#include <array>

namespace {

constexpr int kScreens = 46;
constexpr qsizetype kMaxWordLength = 499;

const std::array<const char16_t *, kScreens> kFiles = {
    u"welcome.txt",  u"lesson1.txt",  u"scaexam1.txt",  u"scaexam2.txt", u"scaexer1.txt",
    u"scaexer1a.txt", u"scaexer2.txt", u"scaexer2a.txt", u"expexam1.txt", u"expexer1.txt",
    u"expexer1a.txt", u"end1.txt",     u"scarev1.txt",   u"scarev2.txt",  u"exprev1.txt",
    u"lesson2.txt",  u"bflexam1.txt", u"bflexam2.txt",  u"bflexer1.txt", u"bflexer2.txt",
    u"end2.txt",     u"bflrev1.txt",  u"bflrev2.txt",   u"lesson3.txt",  u"errexam1.txt",
    u"errexam2.txt", u"errexam3.txt", u"errexer1.txt",  u"errexer2.txt", u"errexer3.txt",
    u"errexer4.txt", u"end3.txt",     u"errrev1.txt",   u"errrev2.txt",  u"errrev3.txt",
    u"lesson4.txt",  u"lsfexam1.txt", u"lsfexam2.txt",  u"lsfexer1.txt", u"lsfexer2.txt",
    u"sfexam1.txt",  u"sfexer1.txt",  u"sfexer2.txt",   u"sfexam2.txt",  u"end4.txt",
    u"end.txt",
};

// The review screens, which navigation never enters.
bool IsReviewScreen(int n)
{
    return (n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34);
}

const QStringList &Directives()
{
    static const QStringList directives = {
        QStringLiteral("!Start"),         QStringLiteral("!End"),
        QStringLiteral("!AskQuestion"),   QStringLiteral("!ReviewAnswer"),
        QStringLiteral("!IfAskQuestions"), QStringLiteral("!IfReviewAnswers"),
        QStringLiteral("!N"),             QStringLiteral("!T"),
    };
    return directives;
}

QStringList Words(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("[ \\t\\r\\n\\v\\f]+"));
    return text.split(space, Qt::SkipEmptyParts);
}

// The screen text of a file, by the screen file grammar: the words between
// "!Start" and the next directive that stops collecting, each followed by one
// space, "!N" a CR LF and "!T" a tab.
QString ParseScreenText(const QString &fileText)
{
    QString text;
    bool collecting = false;
    for (const QString &word : Words(fileText)) {
        if (word == u"!Start")
            collecting = true;
        else if (word == u"!End" || word == u"!AskQuestion" || word == u"!ReviewAnswer"
                 || word == u"!IfAskQuestions" || word == u"!IfReviewAnswers")
            collecting = false;
        else if (!collecting)
            continue;
        else if (word == u"!N")
            text += QStringLiteral("\r\n");
        else if (word == u"!T")
            text += u'\t';
        else
            text += word + u' ';
    }
    return text;
}

QString ScreenFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Data/Screens/");
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Decodes the file of screen n into text. False when it is missing, lacks the
// byte order mark or is not valid UTF-8.
bool ReadScreenFile(int n, QString *text)
{
    const QByteArray bytes = ReadBytes(ScreenFolder() + QString::fromUtf16(kFiles[n]));
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    *text = decoder.decode(bytes.mid(3));
    return !decoder.hasError();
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
    for (int n = 0; n < kScreens; ++n)
        QTest::newRow(qPrintable(QString::fromUtf16(kFiles[n]))) << n;
}

void TestScreenFiles::everyScreen()
{
    QFETCH(int, screen);
    const QString path = ScreenFolder() + QString::fromUtf16(kFiles[screen]);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QByteArray bytes = ReadBytes(path);
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), "no UTF-8 byte order mark");

    QString fileText;
    QVERIFY2(ReadScreenFile(screen, &fileText), "not valid UTF-8");

    for (const QString &word : Words(fileText)) {
        QVERIFY2(word.size() <= kMaxWordLength, qPrintable(word.left(40)));
        // A mistyped directive would show on screen as a word.
        if (word.startsWith(u'!'))
            QVERIFY2(Directives().contains(word), qPrintable(word));
    }

    const QString text = ParseScreenText(fileText);
    if (IsReviewScreen(screen)) {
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
    QString fileText;
    QVERIFY(ReadScreenFile(screen, &fileText));
    const QString text = ParseScreenText(fileText);
    QVERIFY2(text.endsWith(QStringLiteral("\r\n\r\n")), qPrintable(text.right(40)));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n\r\n")));
}

// A file under a name the catalogue does not hold is never read: it is
// either left over or a misspelt name whose screen stays empty.
void TestScreenFiles::folderHoldsOnlyCatalogueFiles()
{
    QSet<QString> catalogue;
    for (const char16_t *name : kFiles)
        catalogue.insert(QString::fromUtf16(name));
    QCOMPARE(catalogue.size(), kScreens);
    const QDir source(QStringLiteral(PLOTWISE_SOURCE_DIR "/Data/Screens"));
    const QStringList present = source.entryList(QDir::Files);
    for (const QString &name : present)
        QVERIFY2(catalogue.contains(name), qPrintable(name));
    QCOMPARE(present.size(), kScreens);
}

QTEST_GUILESS_MAIN(TestScreenFiles)
#include "tst_screenfiles.moc"
