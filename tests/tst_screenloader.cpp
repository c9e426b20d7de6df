// SPDX-License-Identifier: MIT
// The screen files: where they are found, how they are decoded, and the
// directives that turn their words into a screen text.
#include "lesson/plotwisedoc.h"
#include "lesson/screencatalogue.h"
#include "lesson/screenloader.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Each QChar is one UTF-16 code unit, so a character outside the basic plane goes out as its two
// surrogates in order. Shifting and masking give low byte first on any host: × (U+00D7) becomes D7
// 00. The mark is written even for empty text; rows that need none cut it with mid(2).
QByteArray utf16Le(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

// Makes the folders on the way to path, so callers can name a nested file in an empty temporary
// folder. False means the file did not open or took fewer bytes than given. The file is closed on
// return, before a child process or a second load reads it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A copy of this test program, started with one of the child modes below, so
// that loadScreen and enterScreen read from the copy's own program folder.
QJsonObject runCopy(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(args);
    // The child's warnings go to this program's error output, so its standard output holds nothing
    // but the JSON parsed below.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    // A child that runs past 60 seconds or exits with a nonzero code yields an empty object.
    // Reading that gives 0, false or an empty string, so a test needs at least one nonempty
    // expected value to notice it.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Child modes (the first argument):
//   --child-load n     loadScreen(n) into a record marked completed; prints
//                      its index, text and completed flag.
//   --child-reload n   the same, then rewrites the file of screen n and loads
//                      it again; prints both texts.
//   --child-enter n    a document enters screen n; prints the screen text and
//                      the number of points.
int runChild(int argc, char **argv)
{
    // The application object must exist before any screen path is asked for, because the program
    // folder comes from it. Here that is the folder of the copy.
    QGuiApplication app(argc, argv);
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const int n = QString::fromLocal8Bit(argv[2]).toInt();
    QJsonObject out;
    if (mode == u"--child-enter"_s) {
        PlotwiseDoc doc;
        doc.enterScreen(n);
        out[u"text"_s] = doc.screens()[n].m_text;
        out[u"points"_s] = doc.dataSet().m_points.points.size();
    } else {
        ScreenRecord rec;
        // Set before loading so that the printed flag shows whether loadScreen leaves it alone.
        rec.m_completed = true;
        loadScreen(rec, n);
        out[u"index"_s] = rec.m_index;
        out[u"text"_s] = rec.m_text;
        out[u"path"_s] = screenFilePath(n);
        if (mode == u"--child-reload"_s) {
            // The new file is UTF-8 (C3 97 is ×) while the test's first one is UTF-16, so the
            // second load must work out the encoding again as well as the words. Exit code 2
            // reaches the parent as an empty object.
            if (!writeFile(screenFilePath(n), QByteArray("\xEF\xBB\xBF!Start Changed \xC3\x97 !N")))
                return 2;
            loadScreen(rec, n);
            out[u"second"_s] = rec.m_text;
        }
        // Read after the last load, so in reload mode it covers both.
        out[u"completed"_s] = rec.m_completed;
    }
    // JSON escapes the line breaks inside the text, so \r\n reaches the parent unchanged even
    // where standard output translates line ends.
    const QByteArray json = QJsonDocument(out).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

} // namespace

// Tests the loader in three layers: grammar() parses strings, files() reads bytes from a temporary
// file, and the last four tests start a copy of this program in a folder tree of their own. The
// copies are needed because the loader looks beside the running program, and the real folder there
// must stay untouched.
class TestScreenLoader : public QObject
{
    Q_OBJECT

private slots:
    void grammar_data();
    void grammar();
    void files_data();
    void files();
    void screenFolder();
    void screenFilePathIsBesideTheProgram();
    void loadsFromItsProgramFolder();
    void fallsBackToInstalledFolder();
    void readsTheFileAfreshOnEveryLoad();
    void missingFileLeavesEmptyTextButScreenIsSetUp();

private:
    QString copyProgramTo(const QString &folder);
    // Holds the files that files() writes, one per data row, and is deleted with the test object.
    QTemporaryDir m_dir;
};

// In the expected texts each shown word is followed by one space, while !N adds only \r\n and !T
// only a tab. That is why most results end in a space.
void TestScreenLoader::grammar_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");

    // "Read" comes before !Start and is dropped; "Extra" is hidden from !IfAskQuestions until the
    // next !Start; !End then stops after "Done ".
    QTest::newRow("worked example")
        << u"Read !Start Press !T Forward. !N !IfAskQuestions Extra !Start Done !End"_s
        << u"Press \tForward. \r\nDone "_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("whitespace only") << u"  \t\r\n \n\n  "_s << QString();
    QTest::newRow("no !Start") << u"Some words !N !T here"_s << QString();
    QTest::newRow("ends while collecting") << u"!Start a b"_s << u"a b "_s;
    QTest::newRow("!start lower case starts nothing") << u"!start a !Start b"_s << u"b "_s;
    QTest::newRow("!start lower case is a word") << u"!Start a !start b"_s << u"a !start b "_s;
    QTest::newRow("!N before !Start") << u"!N !N !T !Start x"_s << u"x "_s;
    QTest::newRow("two !N make a blank line") << u"!Start a !N !N b"_s << u"a \r\n\r\nb "_s;
    QTest::newRow("!T has no space after it") << u"!Start !T x !T !T y"_s << u"\tx \t\ty "_s;
    QTest::newRow("!End stops") << u"!Start a !End b"_s << u"a "_s;
    QTest::newRow("!AskQuestion hides")
        << u"!Start a !AskQuestion q1 q2 !N !Start b"_s << u"a b "_s;
    QTest::newRow("!ReviewAnswer hides") << u"!Start a !ReviewAnswer r !T !Start b"_s << u"a b "_s;
    QTest::newRow("!IfAskQuestions hides") << u"!Start a !IfAskQuestions q !Start b"_s << u"a b "_s;
    // An !End inside a hidden stretch does not stop the parse: the !Start after it still brings
    // back "b".
    QTest::newRow("!IfReviewAnswers hides")
        << u"!Start a !IfReviewAnswers r !End !Start b"_s << u"a b "_s;
    QTest::newRow("hidden to the end") << u"!Start a !AskQuestion q r s"_s << u"a "_s;
    QTest::newRow("!Start twice") << u"!Start a !Start b"_s << u"a b "_s;
    QTest::newRow("unknown directives are words")
        << u"!Start !Foo !end !n !t !START"_s << u"!Foo !end !n !t !START "_s;
    QTest::newRow("directive glued to text is a word")
        << u"!Start !N. x!N !T,"_s << u"!N. x!N !T, "_s;
    QTest::newRow("any whitespace separates")
        << u"\r\n!Start\ta\r\n\r\nb\v\fc    d\n!End"_s << u"a b c d "_s;
    QTest::newRow("non-ASCII words")
        << u"!Start Beer’s ×10 °F 🙂"_s << u"Beer’s ×10 °F 🙂 "_s;
    // The _s literal keeps its full length, so the zero character really is inside the string and
    // does not end it.
    QTest::newRow("zero character separates") << u"!Start ab\u0000cd"_s << u"ab cd "_s;
    QTest::newRow("line structure carries no meaning")
        << u"!Start one\ntwo !N\nthree"_s << u"one two \r\nthree "_s;

    // Words of at most 499 characters are whole; a longer one comes in
    // 499-character pieces, each followed by a space, and its pieces are
    // never directives.
    const QString w499(499, u'w');
    QTest::newRow("499-character word") << u"!Start "_s + w499 + u" x"_s << w499 + u" x "_s;
    QTest::newRow("500-character word") << u"!Start "_s + w499 + u"v"_s << w499 + u" v "_s;
    // 2000 characters make four pieces of 499, which is 1996, and a last one of 4.
    QTest::newRow("2000-character word") << u"!Start "_s + QString(2000, u'a') + u" z"_s
                                         << QString(499, u'a') + u' ' + QString(499, u'a') + u' '
            + QString(499, u'a') + u' ' + QString(499, u'a') + u' ' + QString(4, u'a') + u" z "_s;
    // The word has 503 characters, so its second piece is exactly "!End". It must be shown as
    // text, and "x" after it must still appear.
    QTest::newRow("piece that spells a directive")
        << u"!Start "_s + w499 + u"!End x"_s << w499 + u" !End x "_s;
    QTest::newRow("long word before !Start") << QString(1200, u'q') + u" !Start x"_s << u"x "_s;
    const QString face = u"🙂"_s;
    // The face takes two code units, the 499th and 500th of the word. A cut at 499 would split
    // them, so the first piece stops at 498 and the face moves whole into the next.
    QTest::newRow("piece keeps a surrogate pair") << u"!Start "_s + QString(498, u'a') + face
            + u"b"_s << QString(498, u'a') + u' ' + face + u"b "_s;
}

void TestScreenLoader::grammar()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(parseScreenText(file), expected);
}

void TestScreenLoader::files_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    const QString words = u"Hidden !Start Hubble’s Law:\r\n  v = H × d !N !T 20 °C !End"_s;
    const QString text = u"Hubble’s Law: v = H × d \r\n\t20 °C "_s;
    // The next four rows hold the same words in different encodings and must all give the same
    // text, with or without a byte order mark.
    QTest::newRow("UTF-16LE with BOM") << utf16Le(words) << text;
    QTest::newRow("UTF-16LE without BOM") << utf16Le(words).mid(2) << text;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + words.toUtf8() << text;
    QTest::newRow("UTF-8 without BOM") << words.toUtf8() << text;
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("whitespace only") << utf16Le(u" \r\n\t \r\n"_s) << QString();
    // The extra byte is half a code unit and must be dropped without harming the last word.
    QTest::newRow("odd length") << utf16Le(u"!Start ab cd"_s) + 'e' << u"ab cd "_s;
    // Removing three bytes takes the whole "o" and the upper half of "w", so only "t" is left of
    // "two".
    QTest::newRow("truncated in a word") << utf16Le(u"!Start one two"_s).chopped(3) << u"one t "_s;
    QByteArray binary;
    // The multiplier is odd, so every 256 steps run through all 256 byte values, and the bytes are
    // the same on each run.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919 + 13) % 256);
    // The expected column is not compared for rows whose tag starts with "binary"; files() checks
    // general properties instead.
    QTest::newRow("binary") << binary << QString();
    QTest::newRow("binary after !Start") << utf16Le(u"!Start "_s) + binary << QString();
    QTest::newRow("2000-character word") << utf16Le(u"!Start "_s + QString(2000, u'x'))
                                         << QString(499, u'x') + u' ' + QString(499, u'x') + u' '
            + QString(499, u'x') + u' ' + QString(499, u'x') + u' ' + u"xxxx "_s;
}

// Byte-level files through the loader's own reading of a file.
void TestScreenLoader::files()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    // The row's tag becomes the file name, so a new tag must be unique and free of characters such
    // as a slash.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".txt"_s);
    QVERIFY(writeFile(path, bytes));
    const QString result = readScreenFile(path);
    if (QByteArray(QTest::currentDataTag()).startsWith("binary")) {
        // Whatever the bytes decode to, the text is whole words and spaces.
        QVERIFY(result.isEmpty() || result.endsWith(u' '));
        QVERIFY(!result.contains(QChar(0)));
        // A surrogate without its partner would fail here, whether it came from decoding or from
        // cutting a long word.
        QVERIFY(result.isValidUtf16());
        return;
    }
    QCOMPARE(result, expected);
}

// The folders are created one at a time between the checks, so the order of the steps matters:
// each check sees exactly the folders made so far.
void TestScreenLoader::screenFolder()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(u"bin/"_s);
    QVERIFY(QDir().mkpath(program));
    // Neither folder: the installed location, where the load then finds nothing.
    const QString installed = root.filePath(u"share/plotwise/Data/Screens/"_s);
    // The leading :: reaches the loader's function, which this test's own name would otherwise
    // hide. Strings are compared exactly, so the result needs its closing slash and no ".." in it.
    QCOMPARE(::screenFolder(program), installed);
    QVERIFY(QDir().mkpath(installed));
    QCOMPARE(::screenFolder(program), installed);
    // The folder beside the program wins.
    QVERIFY(QDir().mkpath(program + u"Data/Screens"_s));
    QCOMPARE(::screenFolder(program), program + u"Data/Screens/"_s);
}

void TestScreenLoader::screenFilePathIsBesideTheProgram()
{
    // The build copies Data/Screens beside the test programs.
    const QString folder = QCoreApplication::applicationDirPath() + u"/Data/Screens/"_s;
    QVERIFY(QDir(folder).exists());
    for (int n = 0; n < kScreenCount; ++n)
        QCOMPARE(screenFilePath(n), folder + QString::fromUtf16(kScreenFiles[n]));
    // The numbers just outside the range at both ends give an empty path.
    QCOMPARE(screenFilePath(-1), QString());
    QCOMPARE(screenFilePath(kScreenCount), QString());
}

// Returns the path of the copy, or an empty string if copying fails, which callers check before
// starting it. QFile::copy does not overwrite, so each caller passes a folder in a fresh temporary
// tree.
QString TestScreenLoader::copyProgramTo(const QString &folder)
{
    QDir().mkpath(folder);
    const QString copy = folder + u"/tst_screenloader"_s;
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return {};
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    return copy;
}

void TestScreenLoader::loadsFromItsProgramFolder()
{
    QTemporaryDir root;
    const QString program = copyProgramTo(root.filePath(u"bin"_s));
    QVERIFY(!program.isEmpty());
    QVERIFY(writeFile(root.filePath(u"bin/Data/Screens/welcome.txt"_s),
        utf16Le(u"Title !Start Welcome to Plotwise × !N !End"_s)));
    // An installed copy is ignored while the program folder has its own.
    QVERIFY(writeFile(root.filePath(u"share/plotwise/Data/Screens/welcome.txt"_s),
        utf16Le(u"!Start Installed"_s)));

    const QJsonObject out = runCopy(program, { u"--child-load"_s, u"0"_s });
    QCOMPARE(out[u"index"_s].toInt(), 0);
    QCOMPARE(out[u"text"_s].toString(), u"Welcome to Plotwise × \r\n"_s);
    QCOMPARE(out[u"completed"_s].toBool(), true);
}

void TestScreenLoader::fallsBackToInstalledFolder()
{
    QTemporaryDir root;
    const QString program = copyProgramTo(root.filePath(u"bin"_s));
    QVERIFY(!program.isEmpty());
    QVERIFY(writeFile(root.filePath(u"share/plotwise/Data/Screens/final.txt"_s),
        QByteArray("\xEF\xBB\xBF!Start The end.")));

    // Screen 54 is final.txt, the last in the catalogue. The bin folder holds no Data/Screens
    // here, which is what sends the loader to the installed one.
    const QJsonObject out = runCopy(program, { u"--child-load"_s, u"54"_s });
    QCOMPARE(out[u"index"_s].toInt(), 54);
    QCOMPARE(out[u"text"_s].toString(), u"The end. "_s);
    // Canonical paths are compared because the child may spell the same file differently, for
    // example where the temporary folder is reached through a symbolic link.
    QCOMPARE(QFileInfo(out[u"path"_s].toString()).canonicalFilePath(),
        QFileInfo(root.filePath(u"share/plotwise/Data/Screens/final.txt"_s)).canonicalFilePath());
}

void TestScreenLoader::readsTheFileAfreshOnEveryLoad()
{
    QTemporaryDir root;
    const QString program = copyProgramTo(root.filePath(u"bin"_s));
    QVERIFY(!program.isEmpty());
    QVERIFY(writeFile(
        root.filePath(u"bin/Data/Screens/bflexam1.txt"_s), utf16Le(u"!Start First visit"_s)));

    // Number 16 must stay the index of bflexam1.txt: the file is written by name above, but the
    // child loads and rewrites it by number.
    const QJsonObject out = runCopy(program, { u"--child-reload"_s, u"16"_s });
    QCOMPARE(out[u"text"_s].toString(), u"First visit "_s);
    QCOMPARE(out[u"second"_s].toString(), u"Changed × \r\n"_s);
    QCOMPARE(out[u"completed"_s].toBool(), true);
}

void TestScreenLoader::missingFileLeavesEmptyTextButScreenIsSetUp()
{
    QTemporaryDir root;
    const QString program = copyProgramTo(root.filePath(u"bin"_s));
    QVERIFY(!program.isEmpty());
    // The empty folder makes the loader settle on the program's own location, so what is missing
    // is the file and not the folder.
    QVERIFY(QDir().mkpath(root.filePath(u"bin/Data/Screens"_s)));

    QJsonObject out = runCopy(program, { u"--child-load"_s, u"18"_s });
    QCOMPARE(out[u"index"_s].toInt(), 18);
    QCOMPARE(out[u"text"_s].toString(), QString());

    out = runCopy(program, { u"--child-enter"_s, u"18"_s });
    QCOMPARE(out[u"text"_s].toString(), QString());
    // The points come from the exercise set-up and not from the file, so they are there although
    // the text is empty.
    QCOMPARE(out[u"points"_s].toInt(), 15);

    // A scaling exercise without its file shows the data table alone.
    out = runCopy(program, { u"--child-enter"_s, u"4"_s });
    QVERIFY(out[u"text"_s].toString().startsWith(u"Set the horizontal axis (x-axis)"_s));
    QCOMPARE(out[u"points"_s].toInt(), 8);
}

int main(int argc, char **argv)
{
    // This comes before anything else in main because runChild creates its own application object,
    // and a program may have only one at a time. The count check guarantees that argv[2] exists.
    if (argc >= 3 && QByteArray(argv[1]).startsWith("--child-"))
        return runChild(argc, argv);
    QGuiApplication app(argc, argv);
    TestScreenLoader test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenloader.moc"
