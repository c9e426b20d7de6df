// SPDX-License-Identifier: MIT
// The progress record in the whole program: closed in the middle of a lesson
// and started again (Continue, the marks, Start over), a damaged file, and the
// user's own data folder left untouched.
#include "progressfixture.h"

#include <QTest>

namespace {

const QString kRepeat = QString::fromUtf8(kRepeatOffer);

// Where the program keeps its record under a data folder.
QString recordPath(const QString &dataFolder)
{
    return dataFolder + u"/Halverton/Plotwise/progress.json"_s;
}

void clickForward(RunningApp &run)
{
    QTest::mouseClick(run.control().forwardButton(), Qt::LeftButton);
}

// Walks a correct student from the current screen until screen `stop`,
// passing every exercise on the way. False if the walk went astray.
bool walkTo(RunningApp &run, ModalAnswers &answers, int stop)
{
    for (int steps = 0; run.screen() != stop; ++steps) {
        if (steps > 60)
            return false;
        const int n = run.screen();
        if (isScalingExercise(n)) {
            int exponent = 0;
            if (!typeCorrectScaling(run, &exponent))
                return false;
            if (n == 9)
                answers.then(chooseExponent(exponent));
        } else if (isLineExercise(n)) {
            fitLineExactly(run.doc());
            answers.then(pressOk); // "Correct!"
        }
        clickForward(run);
        if (answers.remaining() != 0 || answers.unexpected() != 0)
            return false;
    }
    return true;
}

QMessageBox *problemMessage(RunningApp &run)
{
    return run.frame().findChild<QMessageBox *>(u"progressProblem"_s);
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
    isolateSettings(m_settings.path());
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
    QVERIFY(writeFile(recordPath(data.path()),
        R"({"format": 1, "screen": )"_ba + QByteArray::number(place) + R"(, "exercises": )"
            + exercises + "}"));
    RunningApp run(data.path());
    QVERIFY(run.started());
    ModalAnswers answers;
    const bool offer = passedBefore && expected != place;
    if (offer)
        answers.then(pressOk); // repeat it
    run.frame().actionFor(Command::GoContinue)->trigger();
    QCOMPARE(run.screen(), expected);
    QCOMPARE(answers.m_shown, offer ? QStringList { kRepeat } : QStringList());
    QCOMPARE(answers.unexpected(), 0);
    const DataSet &set = run.doc().dataSet();
    if (place == 43) {
        QCOMPARE(set.m_showSavedLine, true);
        QVERIFY(set.m_savedLine.x2() > set.m_savedLine.x1());
        return;
    }
    // The exercise with its boxes, ready for the student's values; its
    // check runs on Forward (an empty box is a fault, not a pass).
    QVERIFY(run.doc().graph().m_editMode);
    if (expected != 4)
        return;
    answers.then(pressOk);
    clickForward(run);
    QCOMPARE(run.screen(), expected);
    QCOMPARE(run.doc().screens()[std::size_t(expected)].m_completed, false);
}

void TestProgressProgram::studentContinuesInLessonThreeNextDay()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    {
        RunningApp run(data.path());
        QVERIFY(run.started());
        QCOMPARE(Progress::defaultFilePath(), recordPath(data.path()));
        QVERIFY(!run.frame().actionFor(Command::GoContinue)->isEnabled());
        ModalAnswers answers;
        run.frame().runCommand(Command::LessonScaling);
        QVERIFY(walkTo(run, answers, 15));
        QVERIFY(walkTo(run, answers, 23));
        QVERIFY(walkTo(run, answers, 27));
        // One wrong try on screen 27: cancelled dialogs are no try, a wrong
        // line is.
        answers.then(pressEsc);
        clickForward(run);
        answers.then(chooseErrorType(true)).then(pressOk);
        QLineF wrong = run.doc().dataSet().m_correctLine;
        wrong.setP2(
            QPointF(wrong.x2(), wrong.y2() + 10 * (std::abs(wrong.y2() - wrong.y1()) + 1.0)));
        run.doc().dataSet().setStudentLine(wrong);
        clickForward(run);
        QCOMPARE(answers.remaining(), 0);
        QCOMPARE(run.screen(), 27);
        QVERIFY(run.frame().actionFor(Command::GoContinue)->isEnabled());
        // Within the run that made the record the welcome screen is as always.
        run.doc().enterScreen(0);
        run.showScreen(0);
        QVERIFY(!run.control().textBox()->toPlainText().contains(ControlView::continueHint()));
        QCOMPARE(run.frame().progressRecord()->screen(), 27);
        run.frame().close();
    }
    // What was kept.
    Progress kept(recordPath(data.path()));
    QCOMPARE(kept.load(), Progress::LoadResult::Loaded);
    QCOMPARE(kept.screen(), 27);
    for (int n : { 4, 6, 9, 18, 19 }) {
        QCOMPARE(kept.exercise(n).m_passed, true);
        QCOMPARE(kept.exercise(n).m_tries, 1);
        QCOMPARE(kept.exercise(n).m_passedAt.date(), QDate::currentDate());
    }
    QCOMPARE(kept.exercise(27).m_passed, false);
    QCOMPARE(kept.exercise(27).m_tries, 1);

    // The next day: the welcome screen, which says how to go on.
    RunningApp run(data.path());
    QVERIFY(run.started());
    QCOMPARE(run.screen(), 0);
    QVERIFY(run.control().textBox()->toPlainText().endsWith(ControlView::continueHint()));
    QVERIFY(run.control().textBox()->toPlainText().startsWith(
        run.doc().screens()[0].m_text.left(20).replace(u"\r\n"_s, u"\n"_s)));
    QVERIFY(!problemMessage(run));
    for (int n = 0; n < kScreenCount; ++n) {
        const bool passed = n == 4 || n == 6 || n == 9 || n == 18 || n == 19;
        QCOMPARE(run.doc().screens()[n].m_completed, passed);
    }

    // Continue: screen 27 set up afresh, the check mark on lesson 3, no offer.
    ModalAnswers answers;
    QVERIFY(run.frame().actionFor(Command::GoContinue)->isEnabled());
    run.frame().actionFor(Command::GoContinue)->trigger();
    QCOMPARE(run.screen(), 27);
    QCOMPARE(run.control().text(), run.doc().screens()[27].m_text);
    QVERIFY(run.doc().dataSet().m_points.points.size() > 0);
    QVERIFY(run.frame().actionFor(Command::LessonErrors)->isChecked());
    QVERIFY(!run.frame().actionFor(Command::LessonScaling)->isChecked());
    QCOMPARE(answers.unexpected(), 0);

    // Lessons 1 and 2 show as passed: coming to 18 offers the repeat, and
    // skipping it comes to 19, passed too, which offers in turn.
    run.frame().runCommand(Command::LessonBestFit);
    answers.then(pressEsc).then(pressEsc); // skip both exercises
    for (int i = 0; i < 3; ++i)
        clickForward(run);
    QCOMPARE(answers.m_shown, QStringList({ kRepeat, kRepeat }));
    QCOMPARE(run.screen(), 20);
    QCOMPARE(answers.unexpected(), 0);
}

void TestProgressProgram::damagedFileDoesNotStopTheProgram_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder");
    const QByteArray valid = validRecord();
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
    const QString path = recordPath(data.path());
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(writeFile(path, contents));

    RunningApp run(data.path());
    QVERIFY(run.started());
    QCOMPARE(run.screen(), 0);
    QMessageBox *message = problemMessage(run);
    QVERIFY(message);
    QVERIFY(!message->isModal());
    QVERIFY(message->text().contains(u"progress.damaged-"_s));
    QCOMPARE(damagedCopies(QFileInfo(path).absolutePath()).size(), 1);
    // A fresh record: nothing to continue, no hint, no marks.
    QVERIFY(!run.frame().actionFor(Command::GoContinue)->isEnabled());
    QVERIFY(!run.control().textBox()->toPlainText().contains(ControlView::continueHint()));
    message->close();
    QTRY_VERIFY(!problemMessage(run));

    // The lesson goes on and is kept, and the message does not come again.
    run.frame().runCommand(Command::LessonBestFit);
    clickForward(run);
    QCOMPARE(run.screen(), 16);
    QVERIFY(!problemMessage(run));
    Progress kept(path);
    QCOMPARE(kept.load(), Progress::LoadResult::Loaded);
    QCOMPARE(kept.screen(), 16);
}

void TestProgressProgram::startOverAsksFirst()
{
    QTemporaryDir data;
    QVERIFY(writeFile(recordPath(data.path()), validRecord()));
    RunningApp run(data.path());
    QVERIFY(run.started());
    QCOMPARE(run.doc().screens()[4].m_completed, true);
    ModalAnswers answers;
    run.frame().actionFor(Command::GoContinue)->trigger();
    QCOMPARE(run.screen(), 27);

    // Enter (the safe default, Cancel), Esc and Cancel keep everything; the
    // button that forgets says so.
    const QList<ModalAnswers::Answer> keeps {
        pressEnter,
        pressEsc,
        [](MessageDialog &dialog) {
            auto *positive = dialog.findChild<QPushButton *>(u"positiveButton"_s);
            auto *negative = dialog.findChild<QPushButton *>(u"negativeButton"_s);
            QVERIFY(positive && negative);
            QCOMPARE(positive->text(), MainFrame::startOverAnswer());
            QCOMPARE(negative->text(), u"Cancel"_s);
            QTest::mouseClick(negative, Qt::LeftButton);
        },
    };
    for (const ModalAnswers::Answer &keep : keeps) {
        answers.then(keep);
        run.frame().actionFor(Command::GoStartOver)->trigger();
        QCOMPARE(answers.m_shown.last(), MainFrame::startOverQuestion());
        QCOMPARE(answers.remaining(), 0);
        QCOMPARE(run.screen(), 27);
        QCOMPARE(run.frame().progressRecord()->screen(), 27);
        QCOMPARE(run.doc().screens()[4].m_completed, true);
    }

    // Start over forgets the record and the marks, keeps the name, and shows the
    // welcome screen without the hint.
    answers.then(pressOk);
    run.frame().actionFor(Command::GoStartOver)->trigger();
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(run.screen(), 0);
    QCOMPARE(run.doc().screens()[4].m_completed, false);
    QVERIFY(!run.frame().actionFor(Command::GoContinue)->isEnabled());
    QVERIFY(!run.control().textBox()->toPlainText().contains(ControlView::continueHint()));
    Progress kept(recordPath(data.path()));
    QCOMPARE(kept.load(), Progress::LoadResult::Loaded);
    QVERIFY(!kept.hasPlace());
    QCOMPARE(kept.exercise(4).m_tries, 0);
    QCOMPARE(kept.studentName(), u"Ana"_s);
    QCOMPARE(answers.unexpected(), 0);
}

void TestProgressProgram::userDataFolderIsUntouched()
{
    // The test's own environment points the data folder into the build tree,
    // and a running program into its temporary folder.
    const QString home = QDir::homePath();
    QVERIFY(!Progress::defaultFilePath().startsWith(home + u"/.local/share"_s));
    RunningApp run;
    QVERIFY(run.started());
    QVERIFY(!Progress::defaultFilePath().startsWith(home + u"/.local/share"_s));
    QCOMPARE(run.frame().progressRecord()->filePath(), Progress::defaultFilePath());
}

QTEST_MAIN(TestProgressProgram)
#include "tst_progressprogram.moc"
