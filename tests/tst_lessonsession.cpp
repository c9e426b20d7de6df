// SPDX-License-Identifier: MIT
// What the lesson session tells its views as the student moves through the
// screens, and the record it keeps.
#include "lessonsessionfixture.h"

#include <QTest>

namespace {

// Types the right scale values into the boxes of the scaling exercise
// on screen; false when the data give none.
bool typeCorrectScaling(LessonSession &session)
{
    const PlotwiseDoc &doc = session.document();
    const GraphAxes &axes = doc.graph();
    if (!axes.hasEditBoxes())
        return false;
    const auto [x, y]
        = shelltest::correctScaling(doc.dataSet(), [](const QString &) { return true; });
    if (x.size() != axes.m_xEdits || y.size() != axes.m_yEdits)
        return false;
    for (int i = 0; i < axes.m_xEdits; ++i)
        session.setAxisText(Axis::Horizontal, i, QString::number(x[i]));
    for (int i = 0; i < axes.m_yEdits; ++i)
        session.setAxisText(Axis::Vertical, i, QString::number(y[i]));
    return true;
}

} // namespace

class TestLessonSession : public QObject
{
    Q_OBJECT

private slots:
    void startShowsTheWelcomeScreen()
    {
        RecordingStudent student;
        LessonSession session(student);
        session.setPrinterAvailable(true);
        session.document().enterScreen(18);
        SignalLog log(session);
        session.start();
        QCOMPARE(session.screen(), 0);
        QVERIFY(!session.printerAvailable());
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("screenShown 0"), QStringLiteral("commandsChanged") }));
        QVERIFY(!session.canGoBack());
        QVERIFY(session.canGoForward());
    }

    // What the student types into an axis box reaches the record's texts,
    // which the check reads; a box the screen does not have takes nothing,
    // and typing tells the views of nothing new.
    void axisTextsGoIntoTheRecord()
    {
        RecordingStudent student;
        LessonSession session(student);
        session.document().enterScreen(4);
        SignalLog log(session);
        session.setAxisText(Axis::Vertical, 4, QStringLiteral("100"));
        session.setAxisText(Axis::Horizontal, 0, QStringLiteral("0"));
        session.setAxisText(Axis::Horizontal, 5, QStringLiteral("9"));
        session.setAxisText(Axis::Vertical, -1, QStringLiteral("9"));
        const GraphAxes &axes = session.document().graph();
        QCOMPARE(axes.m_yTexts.join(u'|'), QStringLiteral("||||100"));
        QCOMPARE(axes.m_xTexts.join(u'|'), QStringLiteral("0||||"));
        QVERIFY(log.m_events.isEmpty());
        // Left empty but for the top value: the check finds a fault.
        session.forward();
        QCOMPARE(session.screen(), 4);
        QVERIFY(isScalingFault(ResultCode(session.lastScalingResult())));
        // The check read the texts and left them as typed, to be put right.
        QCOMPARE(axes.m_yTexts.join(u'|'), QStringLiteral("||||100"));
        QCOMPARE(axes.m_xTexts.join(u'|'), QStringLiteral("0||||"));
    }

    // Each move shows the screen it lands on once, and then the commands'
    // state has changed.
    void eachMoveShowsItsScreenOnce_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("to");
        QTest::newRow("welcome, Forward") << 0 << true << 1;
        QTest::newRow("example, Forward") << 2 << true << 3;
        QTest::newRow("example, Back") << 3 << false << 2;
        QTest::newRow("end of lesson 1, Forward") << 11 << true << 15;
        // A failed check stays, and shows the screen again.
        QTest::newRow("line exercise, Forward") << 18 << true << 18;
        // Where Back leads nowhere, the screen is shown again all the same.
        QTest::newRow("lesson 2's intro, Back") << 15 << false << 15;
    }

    void eachMoveShowsItsScreenOnce()
    {
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, to);
        RecordingStudent student;
        LessonSession session(student);
        session.document().enterScreen(from);
        session.document().dataSet().setStudentLine(kSteepLine);
        SignalLog log(session);
        if (forward)
            session.forward();
        else
            session.back();
        QCOMPARE(session.screen(), to);
        QStringList expected;
        if (from == 18)
            expected << QStringLiteral("checked 18 %1").arg(int(ResultCode::WrongSlope));
        expected << QStringLiteral("screenShown %1").arg(to) << QStringLiteral("commandsChanged");
        QCOMPARE(log.m_events, expected);
    }

    void nothingOnTheFinalScreen()
    {
        RecordingStudent student;
        LessonSession session(student);
        session.document().enterScreen(kLastScreen);
        SignalLog log(session);
        QVERIFY(!session.canGoForward());
        session.forward();
        QCOMPARE(session.screen(), kLastScreen);
        QVERIFY(log.m_events.isEmpty());
    }

    // Entering an exercise passed before shows it first, then asks; going on
    // past it shows the screen after it in turn.
    void screenShownBeforeTheRepeatOffer_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("landing");
        QTest::newRow("repeat") << true << 18;
        // Going on skips the exercise's follow-up: on to the next exercise.
        QTest::newRow("go on") << false << nextScreenOfExercise(18);
    }

    void screenShownBeforeTheRepeatOffer()
    {
        QFETCH(bool, repeat);
        QFETCH(int, landing);
        WatchingStudent student;
        student.m_repeats = { repeat };
        LessonSession session(student);
        SignalLog log(session);
        student.m_onOffer = [&log] { log.note(QStringLiteral("offer")); };
        session.document().enterScreen(17);
        session.document().screens()[18].m_completed = true;
        session.forward();
        QCOMPARE(session.screen(), landing);
        QStringList expected { QStringLiteral("screenShown 18"), QStringLiteral("offer") };
        if (!repeat)
            expected << QStringLiteral("screenShown %1").arg(landing);
        expected << QStringLiteral("commandsChanged");
        QCOMPARE(log.m_events, expected);
        // Repeating it takes the pass away.
        QCOMPARE(session.document().screens()[18].m_completed, !repeat);
    }

    // A lesson started from the menu asks no repeat, even on a passed screen.
    void lessonCommandsOfferNoRepeat()
    {
        RecordingStudent student;
        LessonSession session(student);
        const int first = firstScreenOfLesson(2);
        session.document().screens()[std::size_t(first)].m_completed = true;
        SignalLog log(session);
        session.startLesson(2);
        QCOMPARE(session.screen(), first);
        QVERIFY(student.m_questions.isEmpty());
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("screenShown %1").arg(first),
                QStringLiteral("commandsChanged") }));
        // Another number is no lesson.
        session.startLesson(6);
        QCOMPARE(session.screen(), first);
        QCOMPARE(log.m_events.size(), 2);
    }

    // The place kept in the record: Continue enters it with the check mark
    // on its lesson, and a passed exercise there is offered for repeating.
    void continueWhereLeftOff()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("progress.json"));
        {
            Progress earlier(path);
            earlier.load();
            earlier.noteAttempt(27, true);
            earlier.noteScreen(27);
        }
        RecordingStudent student;
        student.m_repeats = { true };
        LessonSession session(student);
        QVERIFY(!session.canContinue());
        QSignalSpy commands(&session, &LessonSession::commandsChanged);
        session.openProgress(path);
        QCOMPARE(commands.count(), 1);
        QVERIFY(session.canContinue());
        QVERIFY(session.showsContinueHint());
        session.continueWhereLeftOff();
        QCOMPARE(session.screen(), 27);
        QCOMPARE(session.checkedLesson(), 3);
        QCOMPARE(student.m_questions.size(), 1);
        QVERIFY(student.m_questions.front().startsWith(
            QStringLiteral("You have already successfully completed this exercise.")));
    }

    void damagedRecordIsReportedOnce()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("progress.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ not a record");
        file.close();
        RecordingStudent student;
        LessonSession session(student);
        QSignalSpy problems(&session, &LessonSession::progressProblem);
        session.openProgress(path);
        QCOMPARE(problems.count(), 1);
        QVERIFY(!problems.at(0).at(0).toString().isEmpty());
        session.forward();
        QCOMPARE(problems.count(), 1);
    }

    // Screens 5 and 7 act on the result of the session's own last scaling
    // check: two sessions keep theirs apart.
    void resultsKeptPerSession()
    {
        RecordingStudent first;
        RecordingStudent second;
        LessonSession wrong(first);
        LessonSession right(second);
        for (LessonSession *session : { &wrong, &right })
            session->document().enterScreen(4);
        // Boxes left empty: a scaling fault, which the student was told.
        wrong.forward();
        QCOMPARE(wrong.screen(), 4);
        const int fault = wrong.lastScalingResult();
        QVERIFY(isScalingFault(ResultCode(fault)));
        QCOMPARE(first.messages().size(), 1);
        QCOMPARE(right.lastScalingResult(), 0);
        QVERIFY(typeCorrectScaling(right));
        right.forward();
        QCOMPARE(right.lastScalingResult(), int(ResultCode::Correct));
        QCOMPARE(right.screen(), 5);
        QCOMPARE(wrong.lastScalingResult(), fault);
        // The follow-up leads on after the pass.
        right.forward();
        QCOMPARE(right.screen(), 6);
        QCOMPARE(wrong.lastExponentResult(), 0);
        QCOMPARE(right.lastExponentResult(), 0);
    }

    void printerAndPrintableScreens()
    {
        RecordingStudent student;
        LessonSession session(student);
        QSignalSpy commands(&session, &LessonSession::commandsChanged);
        session.document().enterScreen(18);
        QVERIFY(!session.canPrintScreen());
        session.setPrinterAvailable(true);
        QCOMPARE(commands.count(), 1);
        QVERIFY(session.printerAvailable());
        QCOMPARE(session.canPrintScreen(), factsOfScreen(18).printable);
        session.document().enterScreen(0);
        QVERIFY(!session.canPrintScreen());
        session.setPrinterAvailable(false);
        QCOMPARE(commands.count(), 2);
        session.document().enterScreen(18);
        QVERIFY(!session.canPrintScreen());
    }

    void studentLineMoves()
    {
        RecordingStudent student;
        LessonSession session(student);
        session.document().enterScreen(18);
        QSignalSpy moved(&session, &LessonSession::lineMoved);
        const QLineF line(1, 2, 3, 4);
        session.setStudentLine(line);
        QCOMPARE(moved.count(), 1);
        const QLineF &kept = session.document().dataSet().m_studentLine;
        QCOMPARE(kept.x1(), 1.0);
        QCOMPARE(kept.y1(), 2.0);
        QCOMPARE(kept.x2(), 3.0);
        QCOMPARE(kept.y2(), 4.0);
    }

    // A move asked for while the session is asking the student (a signal
    // arriving in a dialog's event loop) is not made.
    void noMoveWhileAsking()
    {
        WatchingStudent student;
        LessonSession session(student);
        QSignalSpy shown(&session, &LessonSession::screenShown);
        student.m_onMessage = [&session](const QString &) {
            QVERIFY(session.isBusy());
            session.forward();
            session.back();
            session.startLesson(1);
        };
        session.document().enterScreen(18);
        session.document().dataSet().setStudentLine(kSteepLine);
        session.forward();
        QVERIFY(!session.isBusy());
        QCOMPARE(student.messages().size(), 1);
        QCOMPARE(session.screen(), 18);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(session.document().dataSet().m_failedAttempts, 1);
    }

private:
    static int nextScreenOfExercise(int n) { return factsOfScreen(n).nextSkippingFollowUp; }
};

QTEST_MAIN(TestLessonSession)
#include "tst_lessonsession.moc"
