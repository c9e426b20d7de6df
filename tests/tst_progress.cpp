// SPDX-License-Identifier: MIT
// The progress kept between runs: the record's file written and read back,
// damaged and unwritable files, and the whole program closed in the middle of
// lesson 3 and started again (Continue, the marks, the welcome line, Start
// over). Every record lives in a temporary folder, never in the user's own.
#include "lesson/progress.h"
#include "session/navigation.h"
#include "shellharness.h"
#include "smalldisk.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

const QString kRepeat = QString::fromUtf8(kRepeatOffer);

// Where the program keeps its record under a data folder.
QString RecordPath(const QString &dataFolder)
{
    return dataFolder + u"/Halverton/Plotwise/progress.json"_s;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files and folders moved aside as damaged in a folder.
QStringList DamagedCopies(const QString &folder)
{
    return QDir(folder).entryList({ u"progress.damaged-*.json"_s },
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A valid record: on screen 27, exercise 4 passed at the second try, 18
// tried once without a pass.
QByteArray ValidRecord()
{
    return R"({"format": 1, "screen": 27, "student": "Ana",
        "exercises": [
          {"screen": 4, "passed": true, "tries": 2, "date": "2024-03-05T10:20:30"},
          {"screen": 18, "passed": false, "tries": 1, "date": ""}
        ]})"_ba;
}

bool IsScalingExercise(int n)
{
    return n == 4 || n == 6 || n == 9;
}
bool IsLineExercise(int n)
{
    return n == 18 || n == 19 || (n >= 38 && n <= 42 && n != 40);
}

void ClickForward(RunningApp &run)
{
    QTest::mouseClick(run.Control().m_btnForward, Qt::LeftButton);
}

// Walks a correct student from the current screen until screen `stop`,
// passing every exercise on the way. False if the walk went astray.
bool WalkTo(RunningApp &run, ModalAnswers &answers, int stop)
{
    for (int steps = 0; run.Screen() != stop; ++steps) {
        if (steps > 60)
            return false;
        const int n = run.Screen();
        if (IsScalingExercise(n)) {
            int exponent = 0;
            if (!TypeCorrectScaling(run, &exponent))
                return false;
            if (n == 9)
                answers.Then(ChooseExponent(exponent));
        } else if (IsLineExercise(n)) {
            FitLineExactly(run.Doc());
            answers.Then(PressOk); // "Correct!"
        }
        ClickForward(run);
        if (answers.Remaining() != 0 || answers.Unexpected() != 0)
            return false;
    }
    return true;
}

// Fills the file system the file is on until it takes no more.
bool FillDisk(QFile &filler)
{
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 1000000; ++i) {
        if (filler.write(block) != block.size())
            return true;
    }
    return false;
}

QMessageBox *ProblemMessage(RunningApp &run)
{
    return run.Frame().findChild<QMessageBox *>(u"progressProblem"_s);
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The record on its own.
    void recordIsWrittenAndReadBack();
    void lessonFiveIsRecorded();
    void fourLessonRecordIsRead();
    void triesStopCountingAtThePass();
    void welcomeScreenIsNoPlace();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void unwritableFolderIsSaidOnce_data();
    void unwritableFolderIsSaidOnce();
    void fullDiskKeepsTheLastRecord();
    void hostileRecords_data();
    void hostileRecords();
    void unmovableDamagedRecordIsNotOverwritten();
    void leftoversOfCutSavesAreRemoved();
    void typedNameIsLimited();
    void continueEntersOnlyWhatHasItsWork_data();
    void continueEntersOnlyWhatHasItsWork();
    // The whole program.
    void studentContinuesInLessonThreeNextDay();
    void damagedFileDoesNotStopTheProgram_data();
    void damagedFileDoesNotStopTheProgram();
    void startOverAsksFirst();
    void userDataFolderIsUntouched();

private:
    QTemporaryDir m_settings;
};

void TestProgress::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestProgress::recordIsWrittenAndReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"sub/progress.json"_s);
    const QDateTime when(QDate(2024, 3, 5), QTime(10, 20, 30));
    {
        CProgress progress(path);
        QCOMPARE(progress.Load(), CProgress::LoadResult::Fresh);
        QVERIFY(!progress.HasPlace());
        progress.NoteScreen(24);
        progress.NoteAttempt(4, false, when);
        progress.NoteAttempt(4, true, when);
        progress.NoteAttempt(4, true, when.addDays(1)); // repeated for practice
        progress.NoteAttempt(27, false, when);
        progress.NoteAttempt(25, true, when); // an example: no exercise, nothing kept
        progress.SetStudentName(u"  Ana   Lima "_s);
        QVERIFY(QFileInfo(path).isFile()); // the folder was made
        QVERIFY(progress.TakeProblem().isEmpty());
    }
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 24);
    QVERIFY(again.HasPlace());
    QCOMPARE(again.StudentName(), u"Ana Lima"_s);
    QCOMPARE(again.Exercise(4).m_bPassed, 1);
    QCOMPARE(again.Exercise(4).m_nTries, 2);
    QCOMPARE(again.Exercise(4).m_passedAt, when);
    QCOMPARE(again.Exercise(4).m_nRepeatTries, 1);
    QCOMPARE(again.Exercise(27).m_nRepeatTries, 0);
    QCOMPARE(again.Exercise(27).m_bPassed, 0);
    QCOMPARE(again.Exercise(27).m_nTries, 1);
    QCOMPARE(again.Exercise(25).m_nTries, 0);
    // The file is JSON a person can read.
    const QJsonObject root = QJsonDocument::fromJson(ReadFile(path)).object();
    QCOMPARE(root.value(u"screen"_s).toInt(), 24);
    QCOMPARE(root.value(u"exercises"_s).toArray().size(), 2);

    // The marks go into the document; the others stay unmarked.
    CPlotwiseDoc doc;
    again.ApplyMarks(doc);
    for (int n = 0; n < kScreenCount; ++n)
        QCOMPARE(doc.m_screens[n].m_bCompleted, n == 4 ? 1 : 0);
}

// The last lesson's exercises are kept as the others are, in lesson order
// after lesson 4's, and its screens are places to come back to.
void TestProgress::lessonFiveIsRecorded()
{
    const std::span<const int> screens = CProgress::ExerciseScreens();
    QVERIFY(screens.size() >= 3);
    QCOMPARE((QList<int> { screens.end()[-3], screens.end()[-2], screens.end()[-1] }),
        (QList<int> { 48, 50, 52 }));
    for (int n : { 45, 48, 50, 52, 53 })
        QCOMPARE(CProgress::LessonOfScreen(n), 5);
    QCOMPARE(CProgress::LessonOfScreen(kLastScreen), 0);
    QVERIFY(CProgress::IsExerciseScreen(50));
    QVERIFY(!CProgress::IsExerciseScreen(49));

    QTemporaryDir folder;
    const QString path = folder.filePath(u"progress.json"_s);
    const QDateTime when(QDate(2024, 3, 9), QTime(8, 15));
    {
        CProgress progress(path);
        QCOMPARE(progress.Load(), CProgress::LoadResult::Fresh);
        progress.NoteScreen(52);
        progress.NoteAttempt(48, false, when);
        progress.NoteAttempt(48, true, when);
        progress.NoteAttempt(52, false, when);
        progress.NoteAttempt(49, true, when); // an example: nothing kept
    }
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 52);
    QCOMPARE(again.Exercise(48).m_bPassed, 1);
    QCOMPARE(again.Exercise(48).m_nTries, 2);
    QCOMPARE(again.Exercise(48).m_passedAt, when);
    QCOMPARE(again.Exercise(52).m_bPassed, 0);
    QCOMPARE(again.Exercise(52).m_nTries, 1);
    QCOMPARE(again.Exercise(49).m_nTries, 0);
    CPlotwiseDoc doc;
    again.ApplyMarks(doc);
    for (int n = 0; n < kScreenCount; ++n)
        QCOMPARE(doc.m_screens[n].m_bCompleted, n == 48 ? 1 : 0);
    // The final screen, after lesson 5, is a place too.
    again.NoteScreen(kLastScreen);
    QCOMPARE(again.Screen(), kLastScreen);
    // The record says its format: 2, since the fifth lesson.
    QCOMPARE(QJsonDocument::fromJson(ReadFile(path)).object().value(u"format"_s).toInt(), 2);
}

// A record of the Plotwise of four lessons (format 1) is read as it was:
// its exercises keep their screens, and its place on the final screen of
// then, 45, is now the fifth lesson's intro. Saving writes format 2.
void TestProgress::fourLessonRecordIsRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"progress.json"_s);
    QVERIFY(WriteFile(path,
        R"({"format": 1, "screen": 45, "student": "Ana", "exercises": [
            {"screen": 42, "passed": true, "tries": 3, "date": "2024-03-05T10:20:30"}]})"_ba));
    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Loaded);
    QVERIFY(progress.TakeProblem().isEmpty());
    QCOMPARE(progress.Screen(), 45);
    QCOMPARE(progress.StudentName(), u"Ana"_s);
    QCOMPARE(progress.Exercise(42).m_bPassed, 1);
    QCOMPARE(progress.Exercise(42).m_nTries, 3);
    progress.NoteScreen(46);
    const QJsonObject root = QJsonDocument::fromJson(ReadFile(path)).object();
    QCOMPARE(root.value(u"format"_s).toInt(), 2);
    QCOMPARE(root.value(u"screen"_s).toInt(), 46);
    QCOMPARE(root.value(u"exercises"_s).toArray().size(), 1);
}

void TestProgress::triesStopCountingAtThePass()
{
    CProgress progress; // in memory only
    const QDateTime first(QDate(2024, 1, 1), QTime(9, 0));
    progress.NoteAttempt(18, false, first);
    progress.NoteAttempt(18, true, first);
    QCOMPARE(progress.Exercise(18).m_nRepeatTries, 0);
    progress.NoteAttempt(18, false, first.addDays(1)); // practice after the pass
    progress.NoteAttempt(18, true, first.addDays(1));
    QCOMPARE(progress.Exercise(18).m_nTries, 2);
    QCOMPARE(progress.Exercise(18).m_passedAt, first);
    // The practice is counted apart, as repeat tries.
    QCOMPARE(progress.Exercise(18).m_nRepeatTries, 2);
    QCOMPARE(progress.Exercise(18).m_bPassed, 1);
    // Start over forgets the exercises and the place, not the name.
    progress.SetStudentName(u"Ben"_s);
    progress.NoteScreen(19);
    progress.Clear();
    QCOMPARE(progress.Exercise(18).m_nTries, 0);
    QVERIFY(!progress.HasPlace());
    QCOMPARE(progress.StudentName(), u"Ben"_s);
}

void TestProgress::welcomeScreenIsNoPlace()
{
    CProgress progress;
    progress.NoteScreen(30);
    progress.NoteScreen(0); // the start of every run
    progress.NoteScreen(13); // a review screen, never entered
    progress.NoteScreen(kScreenCount);
    QCOMPARE(progress.Screen(), 30);
}

void TestProgress::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder"); // a folder in the file's place
    const QByteArray valid = ValidRecord();
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not JSON") << "Plotwise was here\n"_ba << false;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << false;
    QTest::newRow("an array") << "[1, 2, 3]"_ba << false;
    QTest::newRow("screen is text") << R"({"format": 1, "screen": "27"})"_ba << false;
    QTest::newRow("screen out of range") << R"({"format": 1, "screen": 55})"_ba << false;
    QTest::newRow("screen fractional") << R"({"format": 1, "screen": 2.5})"_ba << false;
    QTest::newRow("review screen") << R"({"format": 1, "screen": 13})"_ba << false;
    QTest::newRow("format 0") << R"({"format": 0, "screen": 3})"_ba << false;
    QTest::newRow("name is a number") << R"({"format": 1, "screen": 3, "student": 7})"_ba << false;
    QTest::newRow("exercises an object")
        << R"({"format": 1, "screen": 3, "exercises": {"4": true}})"_ba << false;
    QTest::newRow("passed is text") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": "yes", "tries": 1, "date": "2024-03-05T10:20:30"}]})"_ba
                                    << false;
    QTest::newRow("not an exercise") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 5, "passed": false, "tries": 1, "date": ""}]})"_ba
                                     << false;
    QTest::newRow("negative tries") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": -1, "date": ""}]})"_ba
                                    << false;
    QTest::newRow("pass without a date") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": true, "tries": 1, "date": "yesterday"}]})"_ba
                                         << false;
    QTest::newRow("negative repeats") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": true, "tries": 1, "date": "2024-03-05T10:20:30",
                "repeats": -2}]})"_ba << false;
    QTest::newRow("repeats before a pass") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": 1, "date": "", "repeats": 1}]})"_ba
                                           << false;
    QTest::newRow("same exercise twice") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": 1, "date": ""},
               {"screen": 4, "passed": false, "tries": 2, "date": ""}]})"_ba
                                         << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void TestProgress::damagedFileIsMovedAside()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.json"_s);
    if (folder) {
        QVERIFY(QDir().mkpath(path + u"/inside"_s));
    } else {
        QVERIFY(WriteFile(path, contents));
    }
    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Damaged);
    QVERIFY(!progress.HasPlace());
    QCOMPARE(progress.StudentName(), QString());
    QCOMPARE(progress.Exercise(4).m_nTries, 0);

    // Kept beside under another name, as it was.
    const QStringList copies = DamagedCopies(dir.path());
    QCOMPARE(copies.size(), 1);
    const QString copy = dir.filePath(copies.first());
    if (folder)
        QVERIFY(QFileInfo(copy + u"/inside"_s).isDir());
    else
        QCOMPARE(ReadFile(copy), contents);
    QVERIFY(!QFileInfo::exists(path));

    // Said once, naming both files.
    const QString problem = progress.TakeProblem();
    QVERIFY(problem.contains(path));
    QVERIFY(problem.contains(copies.first()));
    QVERIFY(progress.TakeProblem().isEmpty());

    // The fresh record is kept as usual from then on.
    progress.NoteScreen(16);
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 16);
    QVERIFY(progress.TakeProblem().isEmpty());
}

void TestProgress::unwritableFolderIsSaidOnce_data()
{
    QTest::addColumn<bool>("readOnly"); // else the folder cannot be made
    QTest::newRow("read-only folder") << true;
    QTest::newRow("folder cannot be made") << false;
}

void TestProgress::unwritableFolderIsSaidOnce()
{
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    QString path;
    if (readOnly) {
        const QString folder = dir.filePath(u"data"_s);
        QVERIFY(QDir().mkpath(folder));
        path = folder + u"/progress.json"_s;
        QVERIFY(WriteFile(path, ValidRecord()));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user can write into read-only folders (root)");
        }
    } else {
        // A file where the folder should be made.
        QVERIFY(WriteFile(dir.filePath(u"plain"_s), "a file"_ba));
        path = dir.filePath(u"plain/Plotwise/progress.json"_s);
    }
    auto restore = qScopeGuard([&] {
        if (readOnly)
            QFile::setPermissions(QFileInfo(path).absolutePath(),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    CProgress progress(path);
    QCOMPARE(
        progress.Load(), readOnly ? CProgress::LoadResult::Loaded : CProgress::LoadResult::Fresh);
    QCOMPARE(progress.Screen(), readOnly ? 27 : 0);
    QVERIFY(progress.TakeProblem().isEmpty()); // reading was fine
    progress.NoteScreen(28);
    QVERIFY(!progress.Save());
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(u"cannot save"_s), qPrintable(problem));
    progress.NoteAttempt(29, true);
    QVERIFY(progress.TakeProblem().isEmpty()); // once only
    // The record goes on in memory.
    QCOMPARE(progress.Screen(), 28);
    QCOMPARE(progress.Exercise(29).m_bPassed, 1);
    if (readOnly)
        QCOMPARE(ReadFile(path), ValidRecord());
}

void TestProgress::fullDiskKeepsTheLastRecord()
{
    SmallDisk disk(u"256k"_s);
    if (!disk.Mounted())
        QSKIP("a small file system of the test's own needs root and mount");
    const QString path = disk.Path() + u"/progress.json"_s;
    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Fresh);
    progress.NoteScreen(24);
    progress.NoteAttempt(4, true);
    QVERIFY(progress.TakeProblem().isEmpty());
    const QByteArray good = ReadFile(path);
    QVERIFY(good.contains("\"screen\": 24"));

    QFile filler(disk.Path() + u"/filler"_s);
    QVERIFY(FillDisk(filler));
    progress.SetStudentName(u"Ana Lima"_s);
    progress.NoteAttempt(6, true);
    QVERIFY(!progress.Save());
    // Said, once; the good record is as it was, and no piece of the failed
    // save is left beside it.
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(u"cannot save"_s), qPrintable(problem));
    QVERIFY2(problem.contains(u"kept as it was"_s), qPrintable(problem));
    QCOMPARE(ReadFile(path), good);
    QCOMPARE(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ u"filler"_s, u"progress.json"_s }));
    progress.NoteScreen(25);
    QVERIFY(progress.TakeProblem().isEmpty());
    QCOMPARE(ReadFile(path), good);

    // Room again: the next save writes the whole record, with what the
    // failed ones could not.
    filler.close();
    QVERIFY(filler.remove());
    progress.NoteScreen(26);
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 26);
    QCOMPARE(again.StudentName(), u"Ana Lima"_s);
    QCOMPARE(again.Exercise(6).m_bPassed, 1);
}

void TestProgress::hostileRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result"); // CProgress::LoadResult
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("keptAside");
    const auto damaged = int(CProgress::LoadResult::Damaged);
    QTest::newRow("named pipe") << u"fifo"_s << damaged << u"not a regular file"_s << true;
    QTest::newRow("link to a named pipe")
        << u"link to fifo"_s << damaged << u"not a regular file"_s << true;
    QTest::newRow("link to nothing") << u"dangling link"_s << damaged << u"No such file"_s << true;
    QTest::newRow("newer format") << u"format 3"_s << int(CProgress::LoadResult::Newer)
                                  << u"newer version of Plotwise"_s << false;
    QTest::newRow("million-character name") << u"long name"_s << int(CProgress::LoadResult::Loaded)
                                            << u"first 200 characters"_s << false;
}

// Records no Plotwise wrote, each with what is said and what is on the disk
// afterwards. None of them may hang the start, lose a record or be written
// through.
void TestProgress::hostileRecords()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, said);
    QFETCH(bool, keptAside);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.json"_s);
    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    QByteArray contents;
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"link to fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == u"dangling link") {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == u"format 3") {
        contents = R"({"format": 3, "screen": 27, "lessons": {"6": []}})"_ba;
    } else {
        // Just under the size a record may have.
        contents = R"({"format": 1, "screen": 27, "student": ")"_ba + QByteArray(1000000, 'n')
            + R"("})"_ba;
    }
    if (!contents.isEmpty())
        QVERIFY(WriteFile(path, contents));

    CProgress progress(path);
    QCOMPARE(int(progress.Load()), result);
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(said), qPrintable(problem));
    QCOMPARE(DamagedCopies(dir.path()).size(), keptAside ? 1 : 0);
    QCOMPARE(progress.Screen(), kind == u"long name" ? 27 : 0);
    if (kind == u"link to fifo") // the link was moved, not what it points to
        QVERIFY(QFileInfo(dir.filePath(DamagedCopies(dir.path()).first())).isSymLink());

    progress.NoteScreen(16);
    progress.SetStudentName(u"Ana"_s);
    QVERIFY(progress.TakeProblem().isEmpty());
    if (kind == u"format 3") {
        // Left exactly as it was; nothing is saved in this run.
        QVERIFY(progress.SavingBlocked());
        QVERIFY(!progress.Save());
        QCOMPARE(ReadFile(path), contents);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { u"progress.json"_s });
        return;
    }
    if (kind == u"long name") {
        // Read, the name keeps its first 200 characters.
        const QString second = dir.filePath(u"second.json"_s);
        CProgress read(second);
        QVERIFY(WriteFile(second, contents));
        QCOMPARE(read.Load(), CProgress::LoadResult::Loaded);
        QCOMPARE(read.StudentName(), QString(200, u'n'));
    }
    // A fresh record is kept as usual, in a file of its own.
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 16);
    QCOMPARE(again.StudentName(), u"Ana"_s);
    if (kind == u"link to fifo")
        QVERIFY(!QFileInfo(elsewhere).isFile()); // never written through
}

void TestProgress::unmovableDamagedRecordIsNotOverwritten()
{
    const QByteArray damaged = R"({"format": 1, "screen": "half)"_ba;
    SmallDisk disk(u"256k"_s);
    QTemporaryDir dir;
    QString folder = dir.path();
    if (disk.Mounted())
        folder = disk.Path();
    const QString path = folder + u"/progress.json"_s;
    QVERIFY(WriteFile(path, damaged));
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Nothing in the folder can be renamed: a read-only file system, or for
    // a user other than root a read-only folder.
    if (disk.Mounted())
        QVERIFY(disk.MakeReadOnly());
    else
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("this user can write into read-only folders and cannot mount");
    }

    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Damaged);
    QVERIFY(progress.SavingBlocked());
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(u"leaves it as it is and does not save"_s), qPrintable(problem));
    // The lesson goes on in memory; nothing is tried, so nothing more is
    // said, and the file is as it was.
    progress.NoteScreen(16);
    progress.NoteAttempt(18, true);
    QVERIFY(!progress.Save());
    QVERIFY(progress.TakeProblem().isEmpty());
    QCOMPARE(progress.Screen(), 16);
    QCOMPARE(ReadFile(path), damaged);
}

void TestProgress::leftoversOfCutSavesAreRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.json"_s);
    QVERIFY(WriteFile(path, ValidRecord()));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    // name, contents, old, removed
    struct Case
    {
        QString name;
        QByteArray contents;
        bool old;
        bool removed;
    };
    const QList<Case> cases = {
        { u"progress.json.Ab3xQz"_s, ValidRecord(), true, true }, // a save cut at its rename
        { u"progress.json.k9PqRs"_s, QByteArray(), true, true }, // cut before writing
        { u"progress.json.Tt5uVw"_s, ValidRecord(), false, false }, // another program saving now
        { u"progress.json.backup"_s, ValidRecord(), true, false }, // a person's copy
        { u"progress.json.N0tRec"_s, "notes"_ba, true, false }, // not a record
        { u"progress.json.Ab3xQ"_s, ValidRecord(), true, false }, // another pattern
    };
    for (const Case &c : cases) {
        QFile file(dir.filePath(c.name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(c.contents), c.contents.size());
        QVERIFY(file.flush());
        if (c.old)
            QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }
    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Loaded);
    for (const Case &c : cases)
        QVERIFY2(QFileInfo::exists(dir.filePath(c.name)) != c.removed, qPrintable(c.name));
    QVERIFY(progress.TakeProblem().isEmpty());
}

// The name box of the report takes at most 200 characters and says so when
// it is full; a pasted name of a million characters is cut, and the report
// is laid out with it.
void TestProgress::typedNameIsLimited()
{
    QTemporaryDir data;
    RunningApp run(data.path());
    QVERIFY(run.Started());
    CProgress &progress = *run.Frame().GetProgress();
    progress.SetStudentName(u"Ana"_s);
    ModalAnswers answers;
    QString limitText;
    bool limitShown = false;
    answers.Then([&](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(u"studentName"_s);
        auto *limit = dialog->findChild<QLabel *>(u"nameLimit"_s);
        QVERIFY(name && limit);
        const bool hiddenAtFirst = limit->isHidden();
        name->setFocus();
        name->selectAll();
        name->insert(QString(1000000, u'm'));
        limitShown = hiddenAtFirst && !limit->isHidden();
        limitText = limit->text();
        QTest::keyClick(name, Qt::Key_Return);
        dialog->close();
    });
    run.Frame().OnCommand(Command::FileProgressReport);
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(limitShown);
    QCOMPARE(limitText, u"A name can have at most 200 characters."_s);
    QCOMPARE(progress.StudentName(), QString(200, u'm'));
}

void TestProgress::continueEntersOnlyWhatHasItsWork_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("passedBefore"); // the exercise before the place
    QTest::addColumn<int>("expected");
    QTest::newRow("scaling follow-up") << 5 << false << 4;
    QTest::newRow("scaling follow-up, passed before") << 5 << true << 4;
    QTest::newRow("exponent follow-up") << 10 << false << 9;
    QTest::newRow("outlier example") << 43 << true << 43;
}

// After a restart the work a follow-up screen shows is gone: Continue enters
// the exercise (offering the repeat if it was passed), and screen 43 draws
// its red line from its own points.
void TestProgress::continueEntersOnlyWhatHasItsWork()
{
    QFETCH(int, place);
    QFETCH(bool, passedBefore);
    QFETCH(int, expected);
    QTemporaryDir data;
    const int before = place == 43 ? 42 : place - 1;
    const QByteArray exercises = passedBefore
        ? QByteArray(R"([{"screen": )") + QByteArray::number(before)
            + R"(, "passed": true, "tries": 1, "date": "2024-03-05T10:20:30"}])"
        : "[]"_ba;
    QVERIFY(WriteFile(RecordPath(data.path()),
        R"({"format": 1, "screen": )"_ba + QByteArray::number(place) + R"(, "exercises": )"
            + exercises + "}"));
    RunningApp run(data.path());
    QVERIFY(run.Started());
    ModalAnswers answers;
    const bool offer = passedBefore && expected != place;
    if (offer)
        answers.Then(PressOk); // repeat it
    run.Frame().GetAction(Command::GoContinue)->trigger();
    QCOMPARE(run.Screen(), expected);
    QCOMPARE(answers.m_shown, offer ? QStringList { kRepeat } : QStringList());
    QCOMPARE(answers.Unexpected(), 0);
    const CDataSet &set = run.Doc().m_dataSet;
    if (place == 43) {
        QCOMPARE(set.m_bShowSavedLine, 1);
        QVERIFY(set.m_savedLine.x2() > set.m_savedLine.x1());
        return;
    }
    // The exercise with its boxes, ready for the student's values; its
    // check runs on Forward (an empty box is a fault, not a pass).
    QVERIFY(run.Doc().m_graph.m_bEditMode);
    if (expected != 4)
        return;
    answers.Then(PressOk);
    ClickForward(run);
    QCOMPARE(run.Screen(), expected);
    QCOMPARE(run.Doc().m_screens[std::size_t(expected)].m_bCompleted, 0);
}

void TestProgress::studentContinuesInLessonThreeNextDay()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    {
        RunningApp run(data.path());
        QVERIFY(run.Started());
        QCOMPARE(CProgress::DefaultFilePath(), RecordPath(data.path()));
        QVERIFY(!run.Frame().GetAction(Command::GoContinue)->isEnabled());
        ModalAnswers answers;
        run.Frame().OnCommand(Command::LessonScaling);
        QVERIFY(WalkTo(run, answers, 15));
        QVERIFY(WalkTo(run, answers, 23));
        QVERIFY(WalkTo(run, answers, 27));
        // One wrong try on screen 27: cancelled dialogs are no try, a wrong
        // line is.
        answers.Then(PressEsc);
        ClickForward(run);
        answers.Then(ChooseErrorType(true)).Then(PressOk);
        QLineF wrong = run.Doc().m_dataSet.m_correctLine;
        wrong.setP2(
            QPointF(wrong.x2(), wrong.y2() + 10 * (std::abs(wrong.y2() - wrong.y1()) + 1.0)));
        run.Doc().m_dataSet.SetStudentLine(wrong);
        ClickForward(run);
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(run.Screen(), 27);
        QVERIFY(run.Frame().GetAction(Command::GoContinue)->isEnabled());
        // Within the run that made the record the welcome screen is as always.
        run.Doc().EnterScreen(0);
        run.ShowScreen(0);
        QVERIFY(!run.Control().m_editText->toPlainText().contains(CControlView::ContinueHint()));
        QCOMPARE(run.Frame().GetProgress()->Screen(), 27);
        run.Frame().close();
    }
    // What was kept.
    CProgress kept(RecordPath(data.path()));
    QCOMPARE(kept.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(kept.Screen(), 27);
    for (int n : { 4, 6, 9, 18, 19 }) {
        QCOMPARE(kept.Exercise(n).m_bPassed, 1);
        QCOMPARE(kept.Exercise(n).m_nTries, 1);
        QCOMPARE(kept.Exercise(n).m_passedAt.date(), QDate::currentDate());
    }
    QCOMPARE(kept.Exercise(27).m_bPassed, 0);
    QCOMPARE(kept.Exercise(27).m_nTries, 1);

    // The next day: the welcome screen, which says how to go on.
    RunningApp run(data.path());
    QVERIFY(run.Started());
    QCOMPARE(run.Screen(), 0);
    QVERIFY(run.Control().m_editText->toPlainText().endsWith(CControlView::ContinueHint()));
    QVERIFY(run.Control().m_editText->toPlainText().startsWith(
        run.Doc().m_screens[0].m_strText.left(20).replace(u"\r\n"_s, u"\n"_s)));
    QVERIFY(!ProblemMessage(run));
    for (int n = 0; n < kScreenCount; ++n) {
        const bool passed = n == 4 || n == 6 || n == 9 || n == 18 || n == 19;
        QCOMPARE(run.Doc().m_screens[n].m_bCompleted, passed ? 1 : 0);
    }

    // Continue: screen 27 set up afresh, the check mark on lesson 3, no offer.
    ModalAnswers answers;
    QVERIFY(run.Frame().GetAction(Command::GoContinue)->isEnabled());
    run.Frame().GetAction(Command::GoContinue)->trigger();
    QCOMPARE(run.Screen(), 27);
    QCOMPARE(run.Control().m_strText, run.Doc().m_screens[27].m_strText);
    QVERIFY(run.Doc().m_dataSet.m_points.points.size() > 0);
    QVERIFY(run.Frame().GetAction(Command::LessonErrors)->isChecked());
    QVERIFY(!run.Frame().GetAction(Command::LessonScaling)->isChecked());
    QCOMPARE(answers.Unexpected(), 0);

    // Lessons 1 and 2 show as passed: coming to 18 offers the repeat, and
    // skipping it comes to 19, passed too, which offers in turn.
    run.Frame().OnCommand(Command::LessonBestFit);
    answers.Then(PressEsc).Then(PressEsc); // skip both exercises
    for (int i = 0; i < 3; ++i)
        ClickForward(run);
    QCOMPARE(answers.m_shown, QStringList({ kRepeat, kRepeat }));
    QCOMPARE(run.Screen(), 20);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestProgress::damagedFileDoesNotStopTheProgram_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    const QByteArray valid = ValidRecord();
    QTest::newRow("truncated") << valid.left(valid.size() - 5) << false;
    QTest::newRow("not JSON") << "\x89PNG\r\n"_ba << false;
    QTest::newRow("wrong types") << R"({"format": 1, "screen": [27]})"_ba << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void TestProgress::damagedFileDoesNotStopTheProgram()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    QTemporaryDir data;
    const QString path = RecordPath(data.path());
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(WriteFile(path, contents));

    RunningApp run(data.path());
    QVERIFY(run.Started());
    QCOMPARE(run.Screen(), 0);
    QMessageBox *message = ProblemMessage(run);
    QVERIFY(message);
    QVERIFY(!message->isModal());
    QVERIFY(message->text().contains(u"progress.damaged-"_s));
    QCOMPARE(DamagedCopies(QFileInfo(path).absolutePath()).size(), 1);
    // A fresh record: nothing to continue, no hint, no marks.
    QVERIFY(!run.Frame().GetAction(Command::GoContinue)->isEnabled());
    QVERIFY(!run.Control().m_editText->toPlainText().contains(CControlView::ContinueHint()));
    message->close();
    QTRY_VERIFY(!ProblemMessage(run));

    // The lesson goes on and is kept, and the message does not come again.
    run.Frame().OnCommand(Command::LessonBestFit);
    ClickForward(run);
    QCOMPARE(run.Screen(), 16);
    QVERIFY(!ProblemMessage(run));
    CProgress kept(path);
    QCOMPARE(kept.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(kept.Screen(), 16);
}

void TestProgress::startOverAsksFirst()
{
    QTemporaryDir data;
    QVERIFY(WriteFile(RecordPath(data.path()), ValidRecord()));
    RunningApp run(data.path());
    QVERIFY(run.Started());
    QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 1);
    ModalAnswers answers;
    run.Frame().GetAction(Command::GoContinue)->trigger();
    QCOMPARE(run.Screen(), 27);

    // Enter (the safe default, Cancel), Esc and Cancel keep everything; the
    // button that forgets says so.
    const QList<ModalAnswers::Answer> keeps {
        PressEnter,
        PressEsc,
        [](CMessageDlg &dialog) {
            auto *positive = dialog.findChild<QPushButton *>(u"positiveButton"_s);
            auto *negative = dialog.findChild<QPushButton *>(u"negativeButton"_s);
            QVERIFY(positive && negative);
            QCOMPARE(positive->text(), CMainFrame::StartOverAnswer());
            QCOMPARE(negative->text(), u"Cancel"_s);
            QTest::mouseClick(negative, Qt::LeftButton);
        },
    };
    for (const ModalAnswers::Answer &keep : keeps) {
        answers.Then(keep);
        run.Frame().GetAction(Command::GoStartOver)->trigger();
        QCOMPARE(answers.m_shown.last(), CMainFrame::StartOverQuestion());
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(run.Screen(), 27);
        QCOMPARE(run.Frame().GetProgress()->Screen(), 27);
        QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 1);
    }

    // Start over forgets the record and the marks, keeps the name, and shows the
    // welcome screen without the hint.
    answers.Then(PressOk);
    run.Frame().GetAction(Command::GoStartOver)->trigger();
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(run.Screen(), 0);
    QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 0);
    QVERIFY(!run.Frame().GetAction(Command::GoContinue)->isEnabled());
    QVERIFY(!run.Control().m_editText->toPlainText().contains(CControlView::ContinueHint()));
    CProgress kept(RecordPath(data.path()));
    QCOMPARE(kept.Load(), CProgress::LoadResult::Loaded);
    QVERIFY(!kept.HasPlace());
    QCOMPARE(kept.Exercise(4).m_nTries, 0);
    QCOMPARE(kept.StudentName(), u"Ana"_s);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestProgress::userDataFolderIsUntouched()
{
    // The test's own environment points the data folder into the build tree,
    // and a running program into its temporary folder.
    const QString home = QDir::homePath();
    QVERIFY(!CProgress::DefaultFilePath().startsWith(home + u"/.local/share"_s));
    RunningApp run;
    QVERIFY(run.Started());
    QVERIFY(!CProgress::DefaultFilePath().startsWith(home + u"/.local/share"_s));
    QCOMPARE(run.Frame().GetProgress()->FilePath(), CProgress::DefaultFilePath());
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
