// SPDX-License-Identifier: MIT
// The progress record on its own: written and read back, lessons recorded,
// tries counted up to the pass, and the student's name kept within bounds.
#include "progressfixture.h"

#include <QTest>

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The record on its own.
    void recordIsWrittenAndReadBack();
    void fileKeepsItsFormat();
    void lessonFiveIsRecorded();
    void fourLessonRecordIsRead();
    void triesStopCountingAtThePass();
    void welcomeScreenIsNoPlace();
    void typedNameIsLimited();

private:
    QTemporaryDir m_settings;
};

void TestProgress::initTestCase()
{
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestProgress::recordIsWrittenAndReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"sub/progress.json"_s);
    const QDateTime when(QDate(2024, 3, 5), QTime(10, 20, 30));
    {
        Progress progress(path);
        QCOMPARE(progress.load(), Progress::LoadResult::Fresh);
        QVERIFY(!progress.hasPlace());
        progress.noteScreen(24);
        progress.noteAttempt(4, false, when);
        progress.noteAttempt(4, true, when);
        progress.noteAttempt(4, true, when.addDays(1)); // repeated for practice
        progress.noteAttempt(27, false, when);
        progress.noteAttempt(25, true, when); // an example: no exercise, nothing kept
        progress.setStudentName(u"  Ana   Lima "_s);
        QVERIFY(QFileInfo(path).isFile()); // the folder was made
        QVERIFY(progress.takeProblem().isEmpty());
    }
    Progress again(path);
    QCOMPARE(again.load(), Progress::LoadResult::Loaded);
    QCOMPARE(again.screen(), 24);
    QVERIFY(again.hasPlace());
    QCOMPARE(again.studentName(), u"Ana Lima"_s);
    QCOMPARE(again.exercise(4).m_passed, true);
    QCOMPARE(again.exercise(4).m_tries, 2);
    QCOMPARE(again.exercise(4).m_passedAt, when);
    QCOMPARE(again.exercise(4).m_repeatTries, 1);
    QCOMPARE(again.exercise(27).m_repeatTries, 0);
    QCOMPARE(again.exercise(27).m_passed, false);
    QCOMPARE(again.exercise(27).m_tries, 1);
    QCOMPARE(again.exercise(25).m_tries, 0);
    // The file is JSON a person can read.
    const QJsonObject root = QJsonDocument::fromJson(readFile(path)).object();
    QCOMPARE(root.value(u"screen"_s).toInt(), 24);
    QCOMPARE(root.value(u"exercises"_s).toArray().size(), 2);

    // The marks go into the document; the others stay unmarked.
    PlotwiseDoc doc;
    again.applyMarks(doc);
    for (int n = 0; n < kScreenCount; ++n)
        QCOMPARE(doc.screens()[n].m_completed, n == 4);
}

// The file's bytes, as every Plotwise of this format writes and reads them:
// a pass is a JSON true or false, never a number.
void TestProgress::fileKeepsItsFormat()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"progress.json"_s);
    const QDateTime when(QDate(2024, 3, 5), QTime(10, 20, 30));
    {
        Progress progress(path);
        QCOMPARE(progress.load(), Progress::LoadResult::Fresh);
        progress.noteScreen(24);
        progress.noteAttempt(4, false, when);
        progress.noteAttempt(4, true, when);
        progress.noteAttempt(4, true, when.addDays(1));
        progress.noteAttempt(27, false, when);
        progress.setStudentName(u"Ana"_s);
    }
    const QByteArray expected = R"({
    "exercises": [
        {
            "date": "2024-03-05T10:20:30",
            "passed": true,
            "repeats": 1,
            "screen": 4,
            "tries": 2
        },
        {
            "date": "",
            "passed": false,
            "repeats": 0,
            "screen": 27,
            "tries": 1
        }
    ],
    "format": 2,
    "screen": 24,
    "student": "Ana"
}
)"_ba;
    QCOMPARE(readFile(path), expected);
    // And read back, the passes are the same.
    Progress again(path);
    QCOMPARE(again.load(), Progress::LoadResult::Loaded);
    QVERIFY(again.exercise(4).m_passed);
    QVERIFY(!again.exercise(27).m_passed);
}

// The last lesson's exercises are kept as the others are, in lesson order
// after lesson 4's, and its screens are places to come back to.
void TestProgress::lessonFiveIsRecorded()
{
    const std::span<const int> screens = Progress::exerciseScreens();
    QVERIFY(screens.size() >= 3);
    QCOMPARE((QList<int> { screens.end()[-3], screens.end()[-2], screens.end()[-1] }),
        (QList<int> { 48, 50, 52 }));
    for (int n : { 45, 48, 50, 52, 53 })
        QCOMPARE(Progress::lessonOfScreen(n), 5);
    QCOMPARE(Progress::lessonOfScreen(kLastScreen), 0);
    QVERIFY(Progress::isExerciseScreen(50));
    QVERIFY(!Progress::isExerciseScreen(49));

    QTemporaryDir folder;
    const QString path = folder.filePath(u"progress.json"_s);
    const QDateTime when(QDate(2024, 3, 9), QTime(8, 15));
    {
        Progress progress(path);
        QCOMPARE(progress.load(), Progress::LoadResult::Fresh);
        progress.noteScreen(52);
        progress.noteAttempt(48, false, when);
        progress.noteAttempt(48, true, when);
        progress.noteAttempt(52, false, when);
        progress.noteAttempt(49, true, when); // an example: nothing kept
    }
    Progress again(path);
    QCOMPARE(again.load(), Progress::LoadResult::Loaded);
    QCOMPARE(again.screen(), 52);
    QCOMPARE(again.exercise(48).m_passed, true);
    QCOMPARE(again.exercise(48).m_tries, 2);
    QCOMPARE(again.exercise(48).m_passedAt, when);
    QCOMPARE(again.exercise(52).m_passed, false);
    QCOMPARE(again.exercise(52).m_tries, 1);
    QCOMPARE(again.exercise(49).m_tries, 0);
    PlotwiseDoc doc;
    again.applyMarks(doc);
    for (int n = 0; n < kScreenCount; ++n)
        QCOMPARE(doc.screens()[n].m_completed, n == 48);
    // The final screen, after lesson 5, is a place too.
    again.noteScreen(kLastScreen);
    QCOMPARE(again.screen(), kLastScreen);
    // The record says its format: 2, since the fifth lesson.
    QCOMPARE(QJsonDocument::fromJson(readFile(path)).object().value(u"format"_s).toInt(), 2);
}

// A record of the Plotwise of four lessons (format 1) is read as it was:
// its exercises keep their screens, and its place on the final screen of
// then, 45, is now the fifth lesson's intro. Saving writes format 2.
void TestProgress::fourLessonRecordIsRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"progress.json"_s);
    QVERIFY(writeFile(path,
        R"({"format": 1, "screen": 45, "student": "Ana", "exercises": [
            {"screen": 42, "passed": true, "tries": 3, "date": "2024-03-05T10:20:30"}]})"_ba));
    Progress progress(path);
    QCOMPARE(progress.load(), Progress::LoadResult::Loaded);
    QVERIFY(progress.takeProblem().isEmpty());
    QCOMPARE(progress.screen(), 45);
    QCOMPARE(progress.studentName(), u"Ana"_s);
    QCOMPARE(progress.exercise(42).m_passed, true);
    QCOMPARE(progress.exercise(42).m_tries, 3);
    progress.noteScreen(46);
    const QJsonObject root = QJsonDocument::fromJson(readFile(path)).object();
    QCOMPARE(root.value(u"format"_s).toInt(), 2);
    QCOMPARE(root.value(u"screen"_s).toInt(), 46);
    QCOMPARE(root.value(u"exercises"_s).toArray().size(), 1);
}

void TestProgress::triesStopCountingAtThePass()
{
    Progress progress; // in memory only
    const QDateTime first(QDate(2024, 1, 1), QTime(9, 0));
    progress.noteAttempt(18, false, first);
    progress.noteAttempt(18, true, first);
    QCOMPARE(progress.exercise(18).m_repeatTries, 0);
    progress.noteAttempt(18, false, first.addDays(1)); // practice after the pass
    progress.noteAttempt(18, true, first.addDays(1));
    QCOMPARE(progress.exercise(18).m_tries, 2);
    QCOMPARE(progress.exercise(18).m_passedAt, first);
    // The practice is counted apart, as repeat tries.
    QCOMPARE(progress.exercise(18).m_repeatTries, 2);
    QCOMPARE(progress.exercise(18).m_passed, true);
    // Start over forgets the exercises and the place, not the name.
    progress.setStudentName(u"Ben"_s);
    progress.noteScreen(19);
    progress.clear();
    QCOMPARE(progress.exercise(18).m_tries, 0);
    QVERIFY(!progress.hasPlace());
    QCOMPARE(progress.studentName(), u"Ben"_s);
}

void TestProgress::welcomeScreenIsNoPlace()
{
    Progress progress;
    progress.noteScreen(30);
    progress.noteScreen(0); // the start of every run
    progress.noteScreen(13); // a review screen, never entered
    progress.noteScreen(kScreenCount);
    QCOMPARE(progress.screen(), 30);
}

// The name box of the report takes at most 200 characters and says so when
// it is full; a pasted name of a million characters is cut, and the report
// is laid out with it.
void TestProgress::typedNameIsLimited()
{
    QTemporaryDir data;
    RunningApp run(data.path());
    QVERIFY(run.started());
    Progress &progress = *run.frame().progressRecord();
    progress.setStudentName(u"Ana"_s);
    ModalAnswers answers;
    QString limitText;
    bool limitShown = false;
    answers.then([&](QWidget *dialog) {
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
    run.frame().runCommand(Command::FileProgressReport);
    QCOMPARE(answers.remaining(), 0);
    QVERIFY(limitShown);
    QCOMPARE(limitText, u"A name can have at most 200 characters."_s);
    QCOMPARE(progress.studentName(), QString(200, u'm'));
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
