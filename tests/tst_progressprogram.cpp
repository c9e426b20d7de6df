// SPDX-License-Identifier: MIT
// The progress record in the whole program: closed in the middle of a lesson
// and started again (Continue, the marks, Start over), a damaged file, and the
// user's own data folder left untouched.
#include "progressfixture.h"

#include <QTest>

namespace {

const QString kRepeat = QString::fromUtf8(kRepeatOffer);

// Where the program keeps its record under a data folder.
QString RecordPath(const QString &dataFolder)
{
    return dataFolder + u"/Halverton/Plotwise/progress.json"_s;
}

void ClickForward(RunningApp &run)
{
    QTest::mouseClick(run.Control().ForwardButton(), Qt::LeftButton);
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

QMessageBox *ProblemMessage(RunningApp &run)
{
    return run.Frame().findChild<QMessageBox *>(u"progressProblem"_s);
}

} // namespace

class TestProgressProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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

void TestProgressProgram::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestProgressProgram::continueEntersOnlyWhatHasItsWork_data()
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
void TestProgressProgram::continueEntersOnlyWhatHasItsWork()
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
    const CDataSet &set = run.Doc().DataSet();
    if (place == 43) {
        QCOMPARE(set.m_bShowSavedLine, true);
        QVERIFY(set.m_savedLine.x2() > set.m_savedLine.x1());
        return;
    }
    // The exercise with its boxes, ready for the student's values; its
    // check runs on Forward (an empty box is a fault, not a pass).
    QVERIFY(run.Doc().Graph().m_bEditMode);
    if (expected != 4)
        return;
    answers.Then(PressOk);
    ClickForward(run);
    QCOMPARE(run.Screen(), expected);
    QCOMPARE(run.Doc().Screens()[std::size_t(expected)].m_bCompleted, false);
}

void TestProgressProgram::studentContinuesInLessonThreeNextDay()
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
        QLineF wrong = run.Doc().DataSet().m_correctLine;
        wrong.setP2(
            QPointF(wrong.x2(), wrong.y2() + 10 * (std::abs(wrong.y2() - wrong.y1()) + 1.0)));
        run.Doc().DataSet().SetStudentLine(wrong);
        ClickForward(run);
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(run.Screen(), 27);
        QVERIFY(run.Frame().GetAction(Command::GoContinue)->isEnabled());
        // Within the run that made the record the welcome screen is as always.
        run.Doc().EnterScreen(0);
        run.ShowScreen(0);
        QVERIFY(!run.Control().TextBox()->toPlainText().contains(CControlView::ContinueHint()));
        QCOMPARE(run.Frame().GetProgress()->Screen(), 27);
        run.Frame().close();
    }
    // What was kept.
    CProgress kept(RecordPath(data.path()));
    QCOMPARE(kept.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(kept.Screen(), 27);
    for (int n : { 4, 6, 9, 18, 19 }) {
        QCOMPARE(kept.Exercise(n).m_bPassed, true);
        QCOMPARE(kept.Exercise(n).m_nTries, 1);
        QCOMPARE(kept.Exercise(n).m_passedAt.date(), QDate::currentDate());
    }
    QCOMPARE(kept.Exercise(27).m_bPassed, false);
    QCOMPARE(kept.Exercise(27).m_nTries, 1);

    // The next day: the welcome screen, which says how to go on.
    RunningApp run(data.path());
    QVERIFY(run.Started());
    QCOMPARE(run.Screen(), 0);
    QVERIFY(run.Control().TextBox()->toPlainText().endsWith(CControlView::ContinueHint()));
    QVERIFY(run.Control().TextBox()->toPlainText().startsWith(
        run.Doc().Screens()[0].m_strText.left(20).replace(u"\r\n"_s, u"\n"_s)));
    QVERIFY(!ProblemMessage(run));
    for (int n = 0; n < kScreenCount; ++n) {
        const bool passed = n == 4 || n == 6 || n == 9 || n == 18 || n == 19;
        QCOMPARE(run.Doc().Screens()[n].m_bCompleted, passed);
    }

    // Continue: screen 27 set up afresh, the check mark on lesson 3, no offer.
    ModalAnswers answers;
    QVERIFY(run.Frame().GetAction(Command::GoContinue)->isEnabled());
    run.Frame().GetAction(Command::GoContinue)->trigger();
    QCOMPARE(run.Screen(), 27);
    QCOMPARE(run.Control().Text(), run.Doc().Screens()[27].m_strText);
    QVERIFY(run.Doc().DataSet().m_points.points.size() > 0);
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

void TestProgressProgram::damagedFileDoesNotStopTheProgram_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    const QByteArray valid = ValidRecord();
    QTest::newRow("truncated") << valid.left(valid.size() - 5) << false;
    QTest::newRow("not JSON") << "\x89PNG\r\n"_ba << false;
    QTest::newRow("wrong types") << R"({"format": 1, "screen": [27]})"_ba << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void TestProgressProgram::damagedFileDoesNotStopTheProgram()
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
    QVERIFY(!run.Control().TextBox()->toPlainText().contains(CControlView::ContinueHint()));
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

void TestProgressProgram::startOverAsksFirst()
{
    QTemporaryDir data;
    QVERIFY(WriteFile(RecordPath(data.path()), ValidRecord()));
    RunningApp run(data.path());
    QVERIFY(run.Started());
    QCOMPARE(run.Doc().Screens()[4].m_bCompleted, true);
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
        QCOMPARE(run.Doc().Screens()[4].m_bCompleted, true);
    }

    // Start over forgets the record and the marks, keeps the name, and shows the
    // welcome screen without the hint.
    answers.Then(PressOk);
    run.Frame().GetAction(Command::GoStartOver)->trigger();
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(run.Screen(), 0);
    QCOMPARE(run.Doc().Screens()[4].m_bCompleted, false);
    QVERIFY(!run.Frame().GetAction(Command::GoContinue)->isEnabled());
    QVERIFY(!run.Control().TextBox()->toPlainText().contains(CControlView::ContinueHint()));
    CProgress kept(RecordPath(data.path()));
    QCOMPARE(kept.Load(), CProgress::LoadResult::Loaded);
    QVERIFY(!kept.HasPlace());
    QCOMPARE(kept.Exercise(4).m_nTries, 0);
    QCOMPARE(kept.StudentName(), u"Ana"_s);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestProgressProgram::userDataFolderIsUntouched()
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

QTEST_MAIN(TestProgressProgram)
#include "tst_progressprogram.moc"
