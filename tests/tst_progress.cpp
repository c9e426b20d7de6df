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
    QCOMPARE(again.Exercise(4).m_bPassed, true);
    QCOMPARE(again.Exercise(4).m_nTries, 2);
    QCOMPARE(again.Exercise(4).m_passedAt, when);
    QCOMPARE(again.Exercise(4).m_nRepeatTries, 1);
    QCOMPARE(again.Exercise(27).m_nRepeatTries, 0);
    QCOMPARE(again.Exercise(27).m_bPassed, false);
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
        QCOMPARE(doc.Screens()[n].m_bCompleted, n == 4);
}

// The file's bytes, as every Plotwise of this format writes and reads them:
// a pass is a JSON true or false, never a number.
void TestProgress::fileKeepsItsFormat()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"progress.json"_s);
    const QDateTime when(QDate(2024, 3, 5), QTime(10, 20, 30));
    {
        CProgress progress(path);
        QCOMPARE(progress.Load(), CProgress::LoadResult::Fresh);
        progress.NoteScreen(24);
        progress.NoteAttempt(4, false, when);
        progress.NoteAttempt(4, true, when);
        progress.NoteAttempt(4, true, when.addDays(1));
        progress.NoteAttempt(27, false, when);
        progress.SetStudentName(u"Ana"_s);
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
    QCOMPARE(ReadFile(path), expected);
    // And read back, the passes are the same.
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QVERIFY(again.Exercise(4).m_bPassed);
    QVERIFY(!again.Exercise(27).m_bPassed);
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
    QCOMPARE(again.Exercise(48).m_bPassed, true);
    QCOMPARE(again.Exercise(48).m_nTries, 2);
    QCOMPARE(again.Exercise(48).m_passedAt, when);
    QCOMPARE(again.Exercise(52).m_bPassed, false);
    QCOMPARE(again.Exercise(52).m_nTries, 1);
    QCOMPARE(again.Exercise(49).m_nTries, 0);
    CPlotwiseDoc doc;
    again.ApplyMarks(doc);
    for (int n = 0; n < kScreenCount; ++n)
        QCOMPARE(doc.Screens()[n].m_bCompleted, n == 48);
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
    QCOMPARE(progress.Exercise(42).m_bPassed, true);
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
    QCOMPARE(progress.Exercise(18).m_bPassed, true);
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

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
