// SPDX-License-Identifier: MIT
// The lesson session's checks: the order of what it tells its views around
// an attempt, the check marks and the passes.
#include "lessonsessionfixture.h"

#include <QTest>

class TestLessonSessionChecks : public QObject
{
    Q_OBJECT

private slots:
    // The sixth failed line shows the correct line on the graph, and only
    // then the message that says so; the exercise starts again afterwards.
    void graphChangedBeforeTheAttemptsMessage_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("lineName");
        QTest::newRow("lesson 2") << 18 << QStringLiteral("the best fit line of these points");
        QTest::newRow("lesson 3") << 27 << QStringLiteral("the best fit line of these points");
        QTest::newRow("lesson 4")
            << 38 << QStringLiteral("the least-squares line of the points you were asked to fit");
    }

    void graphChangedBeforeTheAttemptsMessage()
    {
        QFETCH(int, screen);
        QFETCH(QString, lineName);
        WatchingStudent student;
        CLessonSession session(student);
        SignalLog log(session);
        CDataSet &data = session.Document().DataSet();
        bool revealedAtMessage = false;
        student.m_onMessage = [&](const QString &) {
            log.Note(QStringLiteral("message"));
            revealedAtMessage
                = data.m_bShowCorrectLine && data.m_studentLine.y2() == data.m_correctLine.y2();
        };
        session.Document().EnterScreen(screen);
        data.SetStudentLine(kSteepLine);
        data.m_nFailedAttempts = kMaxFailedAttempts;
        session.Forward();
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("checked %1 %2")
                              .arg(screen)
                              .arg(int(ResultCode::AttemptsExceeded)),
                QStringLiteral("graphChanged"), QStringLiteral("message"),
                QStringLiteral("screenShown %1").arg(screen), QStringLiteral("commandsChanged") }));
        QVERIFY(revealedAtMessage);
        QCOMPARE(student.Messages().size(), 1);
        QVERIFY(student.Last().contains(QStringLiteral("drawn ") + lineName + u' '));
        QCOMPARE(student.Last(), FeedbackText(screen, {}, ResultCode::AttemptsExceeded, 0));
        // Fresh data: the correct line is hidden again, the count restarted.
        QCOMPARE(session.Screen(), screen);
        QCOMPARE(data.m_bShowCorrectLine, false);
        QCOMPARE(data.m_nFailedAttempts, 0);
    }

    // A failure before the limit shows no line: only its fault.
    void earlierFailuresChangeNoGraph()
    {
        RecordingStudent student;
        CLessonSession session(student);
        QSignalSpy graphChanged(&session, &CLessonSession::graphChanged);
        session.Document().EnterScreen(18);
        session.Document().DataSet().SetStudentLine(kSteepLine);
        for (int i = 0; i < kMaxFailedAttempts; ++i)
            session.Forward();
        QCOMPARE(graphChanged.count(), 0);
        QCOMPARE(student.Messages().size(), kMaxFailedAttempts);
        QCOMPARE(session.Document().DataSet().m_nFailedAttempts, kMaxFailedAttempts);
    }

    // The slope exercise gives the answer in its own sixth message: no line
    // is revealed and nothing more is said.
    void answerChecksRevealNoLine()
    {
        RecordingStudent student;
        CLessonSession session(student);
        QSignalSpy graphChanged(&session, &CLessonSession::graphChanged);
        QSignalSpy checked(&session, &CLessonSession::checked);
        session.Document().EnterScreen(50);
        session.Document().DataSet().m_nFailedAttempts = kMaxFailedAttempts;
        session.Forward();
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(1).value<ResultCode>(), ResultCode::AttemptsExceeded);
        QCOMPARE(graphChanged.count(), 0);
        QCOMPARE(student.Messages().size(), 1);
        QVERIFY(student.Last().contains(QStringLiteral("That was your sixth try.")));
    }

    void correctLinePasses()
    {
        RecordingStudent student;
        CLessonSession session(student);
        QSignalSpy checked(&session, &CLessonSession::checked);
        session.Document().EnterScreen(18);
        CDataSet &data = session.Document().DataSet();
        data.SetStudentLine(data.m_correctLine);
        session.Forward();
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).toInt(), 18);
        QCOMPARE(checked.at(0).at(1).value<ResultCode>(), ResultCode::Correct);
        QCOMPARE(session.Screen(), 19);
        QVERIFY(session.Document().Screens()[18].m_bCompleted);
    }

    // The check mark of the Lessons menu follows the screens entered.
    void lessonCheckMark()
    {
        RecordingStudent student;
        CLessonSession session(student);
        QCOMPARE(session.CheckedLesson(), kNoLesson);
        session.StartLesson(3);
        QCOMPARE(session.CheckedLesson(), 3);
        // On through the lesson and its end into the next lesson's intro.
        session.Document().EnterScreen(31);
        session.Forward();
        QCOMPARE(session.Screen(), FirstScreenOfLesson(4));
        QCOMPARE(session.CheckedLesson(), 4);
        // On to the lesson's next screen, which is no banner: the mark stays.
        session.Forward();
        QCOMPARE(session.CheckedLesson(), 4);
        // The welcome screen carries none.
        session.Start();
        QCOMPARE(session.CheckedLesson(), kNoLesson);
    }

    // A banner entered by a move puts the mark on its lesson, or off the menu
    // on the welcome and final screens.
    void bannersSetTheLessonCheckMark_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("banner");
        QTest::addColumn<int>("lesson");
        QTest::newRow("welcome") << 1 << false << 0 << kNoLesson;
        QTest::newRow("lesson 1") << 0 << true << 1 << 1;
        QTest::newRow("lesson 2") << 11 << true << 15 << 2;
        QTest::newRow("lesson 3") << 20 << true << 23 << 3;
        QTest::newRow("lesson 4") << 31 << true << 35 << 4;
        QTest::newRow("lesson 5") << 44 << true << 45 << 5;
        QTest::newRow("end") << 53 << true << kLastScreen << kNoLesson;
    }

    void bannersSetTheLessonCheckMark()
    {
        QFETCH(int, from);
        QFETCH(bool, forward);
        QFETCH(int, banner);
        QFETCH(int, lesson);
        RecordingStudent student;
        CLessonSession session(student);
        // Another lesson's mark, which the banner replaces.
        session.StartLesson(lesson == 3 ? 1 : 3);
        session.Document().EnterScreen(from);
        if (forward)
            session.Forward();
        else
            session.Back();
        QCOMPARE(session.Screen(), banner);
        QCOMPARE(session.CheckedLesson(), lesson);
    }

    void startOverClearsTheCheckMarkAndThePasses()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        RecordingStudent student;
        CLessonSession session(student);
        QVERIFY(!session.HasProgress());
        session.StartOver(); // without a record: nothing
        QCOMPARE(session.Screen(), 0);
        session.OpenProgress(folder.filePath(QStringLiteral("progress.json")));
        QVERIFY(session.HasProgress());
        session.StartLesson(2);
        session.Document().Screens()[18].m_bCompleted = true;
        session.Document().EnterScreen(19);
        SignalLog log(session);
        session.StartOver();
        QCOMPARE(session.Screen(), 0);
        QCOMPARE(session.CheckedLesson(), kNoLesson);
        QCOMPARE(session.Document().Screens()[18].m_bCompleted, false);
        QVERIFY(!session.CanContinue());
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("screenShown 0"), QStringLiteral("commandsChanged") }));
    }
};

QTEST_MAIN(TestLessonSessionChecks)
#include "tst_lessonsessionchecks.moc"
