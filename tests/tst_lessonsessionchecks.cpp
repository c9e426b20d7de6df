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
        LessonSession session(student);
        SignalLog log(session);
        DataSet &data = session.document().dataSet();
        bool revealedAtMessage = false;
        student.m_onMessage = [&](const QString &) {
            log.note(QStringLiteral("message"));
            revealedAtMessage
                = data.m_showCorrectLine && data.m_studentLine.y2() == data.m_correctLine.y2();
        };
        session.document().enterScreen(screen);
        data.setStudentLine(kSteepLine);
        data.m_failedAttempts = kMaxFailedAttempts;
        session.forward();
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("checked %1 %2")
                              .arg(screen)
                              .arg(int(ResultCode::AttemptsExceeded)),
                QStringLiteral("graphChanged"), QStringLiteral("message"),
                QStringLiteral("screenShown %1").arg(screen), QStringLiteral("commandsChanged") }));
        QVERIFY(revealedAtMessage);
        QCOMPARE(student.messages().size(), 1);
        QVERIFY(student.last().contains(QStringLiteral("drawn ") + lineName + u' '));
        QCOMPARE(student.last(), feedbackText(screen, {}, ResultCode::AttemptsExceeded, 0));
        // Fresh data: the correct line is hidden again, the count restarted.
        QCOMPARE(session.screen(), screen);
        QCOMPARE(data.m_showCorrectLine, false);
        QCOMPARE(data.m_failedAttempts, 0);
    }

    // A failure before the limit shows no line: only its fault.
    void earlierFailuresChangeNoGraph()
    {
        RecordingStudent student;
        LessonSession session(student);
        QSignalSpy graphChanged(&session, &LessonSession::graphChanged);
        session.document().enterScreen(18);
        session.document().dataSet().setStudentLine(kSteepLine);
        for (int i = 0; i < kMaxFailedAttempts; ++i)
            session.forward();
        QCOMPARE(graphChanged.count(), 0);
        QCOMPARE(student.messages().size(), kMaxFailedAttempts);
        QCOMPARE(session.document().dataSet().m_failedAttempts, kMaxFailedAttempts);
    }

    // The slope exercise gives the answer in its own sixth message: no line
    // is revealed and nothing more is said.
    void answerChecksRevealNoLine()
    {
        RecordingStudent student;
        LessonSession session(student);
        QSignalSpy graphChanged(&session, &LessonSession::graphChanged);
        QSignalSpy checked(&session, &LessonSession::checked);
        session.document().enterScreen(50);
        session.document().dataSet().m_failedAttempts = kMaxFailedAttempts;
        session.forward();
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(1).value<ResultCode>(), ResultCode::AttemptsExceeded);
        QCOMPARE(graphChanged.count(), 0);
        QCOMPARE(student.messages().size(), 1);
        QVERIFY(student.last().contains(QStringLiteral("That was your sixth try.")));
    }

    void correctLinePasses()
    {
        RecordingStudent student;
        LessonSession session(student);
        QSignalSpy checked(&session, &LessonSession::checked);
        session.document().enterScreen(18);
        DataSet &data = session.document().dataSet();
        data.setStudentLine(data.m_correctLine);
        session.forward();
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).toInt(), 18);
        QCOMPARE(checked.at(0).at(1).value<ResultCode>(), ResultCode::Correct);
        QCOMPARE(session.screen(), 19);
        QVERIFY(session.document().screens()[18].m_completed);
    }

    // The check mark of the Lessons menu follows the screens entered.
    void lessonCheckMark()
    {
        RecordingStudent student;
        LessonSession session(student);
        QCOMPARE(session.checkedLesson(), kNoLesson);
        session.startLesson(3);
        QCOMPARE(session.checkedLesson(), 3);
        // On through the lesson and its end into the next lesson's intro.
        session.document().enterScreen(31);
        session.forward();
        QCOMPARE(session.screen(), firstScreenOfLesson(4));
        QCOMPARE(session.checkedLesson(), 4);
        // On to the lesson's next screen, which is no banner: the mark stays.
        session.forward();
        QCOMPARE(session.checkedLesson(), 4);
        // The welcome screen carries none.
        session.start();
        QCOMPARE(session.checkedLesson(), kNoLesson);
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
        LessonSession session(student);
        // Another lesson's mark, which the banner replaces.
        session.startLesson(lesson == 3 ? 1 : 3);
        session.document().enterScreen(from);
        if (forward)
            session.forward();
        else
            session.back();
        QCOMPARE(session.screen(), banner);
        QCOMPARE(session.checkedLesson(), lesson);
    }

    void startOverClearsTheCheckMarkAndThePasses()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        RecordingStudent student;
        LessonSession session(student);
        QVERIFY(!session.hasProgress());
        session.startOver(); // without a record: nothing
        QCOMPARE(session.screen(), 0);
        session.openProgress(folder.filePath(QStringLiteral("progress.json")));
        QVERIFY(session.hasProgress());
        session.startLesson(2);
        session.document().screens()[18].m_completed = true;
        session.document().enterScreen(19);
        SignalLog log(session);
        session.startOver();
        QCOMPARE(session.screen(), 0);
        QCOMPARE(session.checkedLesson(), kNoLesson);
        QCOMPARE(session.document().screens()[18].m_completed, false);
        QVERIFY(!session.canContinue());
        QCOMPARE(log.m_events,
            QStringList({ QStringLiteral("screenShown 0"), QStringLiteral("commandsChanged") }));
    }
};

QTEST_MAIN(TestLessonSessionChecks)
#include "tst_lessonsessionchecks.moc"
