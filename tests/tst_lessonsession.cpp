// SPDX-License-Identifier: MIT
// What the lesson session tells its views as the student moves through the
// screens, and the record it keeps.
#include "lessonsessionfixture.h"

#include <QTest>

namespace {

// Types the right scale values into the boxes of the scaling exercise
// on screen; false when the data give none.
bool TypeCorrectScaling(CLessonSession &session)
{
    const CPlotwiseDoc &doc = session.Document();
    const CGraphAxes &axes = doc.Graph();
    if (!axes.HasEditBoxes())
        return false;
    const auto [x, y]
        = shelltest::CorrectScaling(doc.DataSet(), [](const QString &) { return true; });
    if (x.size() != axes.m_nXEdits || y.size() != axes.m_nYEdits)
        return false;
    for (int i = 0; i < axes.m_nXEdits; ++i)
        session.SetAxisText(Axis::Horizontal, i, QString::number(x[i]));
    for (int i = 0; i < axes.m_nYEdits; ++i)
        session.SetAxisText(Axis::Vertical, i, QString::number(y[i]));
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
        CLessonSession session(student);
        session.SetPrinterAvailable(true);
        session.Document().EnterScreen(18);
        SignalLog log(session);
        session.Start();
        QCOMPARE(session.Screen(), 0);
        QVERIFY(!session.PrinterAvailable());
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("screenShown 0"), QStringLiteral("commandsChanged") }));
        QVERIFY(!session.CanGoBack());
        QVERIFY(session.CanGoForward());
    }

    // What the student types into an axis box reaches the record's texts,
    // which the check reads; a box the screen does not have takes nothing,
    // and typing tells the views of nothing new.
    void axisTextsGoIntoTheRecord()
    {
        RecordingStudent student;
        CLessonSession session(student);
        session.Document().EnterScreen(4);
        SignalLog log(session);
        session.SetAxisText(Axis::Vertical, 4, QStringLiteral("100"));
        session.SetAxisText(Axis::Horizontal, 0, QStringLiteral("0"));
        session.SetAxisText(Axis::Horizontal, 5, QStringLiteral("9"));
        session.SetAxisText(Axis::Vertical, -1, QStringLiteral("9"));
        const CGraphAxes &axes = session.Document().Graph();
        QCOMPARE(axes.m_yTexts.join(u'|'), QStringLiteral("||||100"));
        QCOMPARE(axes.m_xTexts.join(u'|'), QStringLiteral("0||||"));
        QVERIFY(log.m_events.isEmpty());
        // Left empty but for the top value: the check finds a fault.
        session.Forward();
        QCOMPARE(session.Screen(), 4);
        QVERIFY(IsScalingFault(ResultCode(session.LastScalingResult())));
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
        CLessonSession session(student);
        session.Document().EnterScreen(from);
        session.Document().DataSet().SetStudentLine(kSteepLine);
        SignalLog log(session);
        if (forward)
            session.Forward();
        else
            session.Back();
        QCOMPARE(session.Screen(), to);
        QStringList expected;
        if (from == 18)
            expected << QStringLiteral("checked 18 %1").arg(int(ResultCode::WrongSlope));
        expected << QStringLiteral("screenShown %1").arg(to) << QStringLiteral("commandsChanged");
        QCOMPARE(log.m_events, expected);
    }

    void nothingOnTheFinalScreen()
    {
        RecordingStudent student;
        CLessonSession session(student);
        session.Document().EnterScreen(kLastScreen);
        SignalLog log(session);
        QVERIFY(!session.CanGoForward());
        session.Forward();
        QCOMPARE(session.Screen(), kLastScreen);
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
        QTest::newRow("go on") << false << NextScreenOfExercise(18);
    }

    void screenShownBeforeTheRepeatOffer()
    {
        QFETCH(bool, repeat);
        QFETCH(int, landing);
        WatchingStudent student;
        student.m_repeats = { repeat };
        CLessonSession session(student);
        SignalLog log(session);
        student.m_onOffer = [&log] { log.Note(QStringLiteral("offer")); };
        session.Document().EnterScreen(17);
        session.Document().Screens()[18].m_bCompleted = true;
        session.Forward();
        QCOMPARE(session.Screen(), landing);
        QStringList expected { QStringLiteral("screenShown 18"), QStringLiteral("offer") };
        if (!repeat)
            expected << QStringLiteral("screenShown %1").arg(landing);
        expected << QStringLiteral("commandsChanged");
        QCOMPARE(log.m_events, expected);
        // Repeating it takes the pass away.
        QCOMPARE(session.Document().Screens()[18].m_bCompleted, !repeat);
    }

    // A lesson started from the menu asks no repeat, even on a passed screen.
    void lessonCommandsOfferNoRepeat()
    {
        RecordingStudent student;
        CLessonSession session(student);
        const int first = FirstScreenOfLesson(2);
        session.Document().Screens()[std::size_t(first)].m_bCompleted = true;
        SignalLog log(session);
        session.StartLesson(2);
        QCOMPARE(session.Screen(), first);
        QVERIFY(student.m_questions.isEmpty());
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("screenShown %1").arg(first),
                QStringLiteral("commandsChanged") }));
        // Another number is no lesson.
        session.StartLesson(6);
        QCOMPARE(session.Screen(), first);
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
            CProgress earlier(path);
            earlier.Load();
            earlier.NoteAttempt(27, true);
            earlier.NoteScreen(27);
        }
        RecordingStudent student;
        student.m_repeats = { true };
        CLessonSession session(student);
        QVERIFY(!session.CanContinue());
        QSignalSpy commands(&session, &CLessonSession::commandsChanged);
        session.OpenProgress(path);
        QCOMPARE(commands.count(), 1);
        QVERIFY(session.CanContinue());
        QVERIFY(session.ShowsContinueHint());
        session.ContinueWhereLeftOff();
        QCOMPARE(session.Screen(), 27);
        QCOMPARE(session.CheckedLesson(), 3);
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
        CLessonSession session(student);
        QSignalSpy problems(&session, &CLessonSession::progressProblem);
        session.OpenProgress(path);
        QCOMPARE(problems.count(), 1);
        QVERIFY(!problems.at(0).at(0).toString().isEmpty());
        session.Forward();
        QCOMPARE(problems.count(), 1);
    }

    // Screens 5 and 7 act on the result of the session's own last scaling
    // check: two sessions keep theirs apart.
    void resultsKeptPerSession()
    {
        RecordingStudent first;
        RecordingStudent second;
        CLessonSession wrong(first);
        CLessonSession right(second);
        for (CLessonSession *session : { &wrong, &right })
            session->Document().EnterScreen(4);
        // Boxes left empty: a scaling fault, which the student was told.
        wrong.Forward();
        QCOMPARE(wrong.Screen(), 4);
        const int fault = wrong.LastScalingResult();
        QVERIFY(IsScalingFault(ResultCode(fault)));
        QCOMPARE(first.Messages().size(), 1);
        QCOMPARE(right.LastScalingResult(), 0);
        QVERIFY(TypeCorrectScaling(right));
        right.Forward();
        QCOMPARE(right.LastScalingResult(), int(ResultCode::Correct));
        QCOMPARE(right.Screen(), 5);
        QCOMPARE(wrong.LastScalingResult(), fault);
        // The follow-up leads on after the pass.
        right.Forward();
        QCOMPARE(right.Screen(), 6);
        QCOMPARE(wrong.LastExponentResult(), 0);
        QCOMPARE(right.LastExponentResult(), 0);
    }

    void printerAndPrintableScreens()
    {
        RecordingStudent student;
        CLessonSession session(student);
        QSignalSpy commands(&session, &CLessonSession::commandsChanged);
        session.Document().EnterScreen(18);
        QVERIFY(!session.CanPrintScreen());
        session.SetPrinterAvailable(true);
        QCOMPARE(commands.count(), 1);
        QVERIFY(session.PrinterAvailable());
        QCOMPARE(session.CanPrintScreen(), Screen(18).bPrintable);
        session.Document().EnterScreen(0);
        QVERIFY(!session.CanPrintScreen());
        session.SetPrinterAvailable(false);
        QCOMPARE(commands.count(), 2);
        session.Document().EnterScreen(18);
        QVERIFY(!session.CanPrintScreen());
    }

    void studentLineMoves()
    {
        RecordingStudent student;
        CLessonSession session(student);
        session.Document().EnterScreen(18);
        QSignalSpy moved(&session, &CLessonSession::lineMoved);
        const QLineF line(1, 2, 3, 4);
        session.SetStudentLine(line);
        QCOMPARE(moved.count(), 1);
        const QLineF &kept = session.Document().DataSet().m_studentLine;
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
        CLessonSession session(student);
        QSignalSpy shown(&session, &CLessonSession::screenShown);
        student.m_onMessage = [&session](const QString &) {
            QVERIFY(session.IsBusy());
            session.Forward();
            session.Back();
            session.StartLesson(1);
        };
        session.Document().EnterScreen(18);
        session.Document().DataSet().SetStudentLine(kSteepLine);
        session.Forward();
        QVERIFY(!session.IsBusy());
        QCOMPARE(student.Messages().size(), 1);
        QCOMPARE(session.Screen(), 18);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(session.Document().DataSet().m_nFailedAttempts, 1);
    }

private:
    static int NextScreenOfExercise(int n) { return Screen(n).nNextSkippingFollowUp; }
};

QTEST_MAIN(TestLessonSession)
#include "tst_lessonsession.moc"
