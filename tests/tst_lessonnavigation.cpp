// SPDX-License-Identifier: MIT
// The lesson's state machine without a window: where Back, Forward, a lesson
// command and the repeat offer lead, with the checks' results given by the
// test (a navigation whose Grade returns them), and the questions the real
// grading steps ask, answered by a recording student.
#include "exercise/dataset.h"
#include "grading/feedback.h"
#include "grading/gradingsteps.h"
#include "lesson/plotwisedoc.h"
#include "recordingstudent.h"
#include "session/navigation.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Navigation whose checks return what the test tells it, keeping which
// checks ran, and whose follow-up screens start from the results the test
// gives.
class FixedNavigation : public CNavigation
{
public:
    using CNavigation::CNavigation;

    void SetResults(int scaling, int exponent)
    {
        m_nScalingResult = scaling;
        m_nExponentResult = exponent;
    }

    ResultCode result = ResultCode::Correct;
    QList<CheckKind> asked;

protected:
    ResultCode Grade(CheckKind check) override
    {
        asked.append(check);
        return result;
    }
};

} // namespace

class TestLessonNavigation : public QObject
{
    Q_OBJECT

private slots:
    void forward_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("result"); // the check's, or the follow-up's last result
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("check"); // the check that ran, or -1 for none
        const int none = -1;
        const int correct = int(ResultCode::Correct);
        QTest::newRow("welcome") << 0 << correct << 1 << none;
        QTest::newRow("example") << 2 << correct << 3 << none;
        QTest::newRow("scaling passed") << 4 << correct << 5 << int(CheckKind::Scaling);
        QTest::newRow("scaling uneven")
            << 4 << int(ResultCode::YUneven) << 4 << int(CheckKind::Scaling);
        QTest::newRow("follow-up after a pass") << 5 << correct << 6 << none;
        QTest::newRow("follow-up after a fault")
            << 7 << int(ResultCode::XRangeTooLarge) << 6 << none;
        QTest::newRow("follow-up after a cancel") << 5 << int(ResultCode::Cancelled) << 5 << none;
        QTest::newRow("exponent passed") << 9 << correct << 10 << int(CheckKind::Exponent);
        QTest::newRow("exponent cancelled")
            << 9 << int(ResultCode::Cancelled) << 9 << int(CheckKind::Exponent);
        QTest::newRow("exponent follow-up after a fault")
            << 10 << int(ResultCode::XNotNumber) << 9 << none;
        QTest::newRow("end of lesson 1") << 11 << correct << 15 << none;
        QTest::newRow("line passed") << 18 << correct << 19 << int(CheckKind::LineFit);
        QTest::newRow("line too steep")
            << 18 << int(ResultCode::WrongSlope) << 18 << int(CheckKind::LineFit);
        QTest::newRow("end of lesson 2") << 20 << correct << 23 << none;
        QTest::newRow("wrong error type")
            << 27 << int(ResultCode::RandomOnly) << 27 << int(CheckKind::ErrorType);
        QTest::newRow("last error exercise") << 30 << correct << 31 << int(CheckKind::ErrorType);
        QTest::newRow("end of lesson 3") << 31 << correct << 35 << none;
        QTest::newRow("least squares passed")
            << 41 << correct << 42 << int(CheckKind::LeastSquares);
        QTest::newRow("end of lesson 4") << 44 << correct << 45 << none;
        QTest::newRow("residual pattern passed")
            << 48 << correct << 49 << int(CheckKind::ResidualPattern);
        // A wrong pattern brings a new plot: the same screen, entered again.
        QTest::newRow("residual pattern wrong")
            << 48 << int(ResultCode::NewData) << 48 << int(CheckKind::ResidualPattern);
        QTest::newRow("slope at fault")
            << 50 << int(ResultCode::NotYet) << 50 << int(CheckKind::SlopeUncertainty);
        QTest::newRow("slope's sixth failure")
            << 50 << int(ResultCode::AttemptsExceeded) << 50 << int(CheckKind::SlopeUncertainty);
        QTest::newRow("slope cancelled")
            << 50 << int(ResultCode::Cancelled) << 50 << int(CheckKind::SlopeUncertainty);
        QTest::newRow("last straightening exercise")
            << 52 << correct << 53 << int(CheckKind::Straightening);
        QTest::newRow("end of lesson 5") << 53 << correct << 54 << none;
        QTest::newRow("final screen") << 54 << correct << 54 << none;
    }

    void forward()
    {
        QFETCH(int, screen);
        QFETCH(int, result);
        QFETCH(int, expected);
        QFETCH(int, check);
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode(result);
        navigation.SetResults(result, result);
        doc.EnterScreen(screen);
        navigation.Forward();
        QCOMPARE(doc.m_nScreen, expected);
        QCOMPARE(navigation.asked.size(), check < 0 ? 0 : 1);
        if (check >= 0) {
            QCOMPARE(int(navigation.asked.front()), check);
            // The follow-up screen reads the result its exercise left.
            if (screen == 4)
                QCOMPARE(navigation.ScalingResult(), result);
            if (screen == 9)
                QCOMPARE(navigation.ExponentResult(), result);
        }
        // Navigation itself says nothing to the student.
        QVERIFY(student.m_messages.isEmpty());
        QVERIFY(student.m_questions.isEmpty());
    }

    // Out of attempts, the line check's correct line is revealed, the student
    // told so, and the exercise starts again with fresh data; any other fault
    // keeps the student's work on screen.
    void attemptsExceededEntersTheScreenAgain()
    {
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        QSignalSpy revealed(&navigation, &CNavigation::correctLineRevealed);
        doc.EnterScreen(38);
        doc.m_dataSet.m_nFailedAttempts = 3;
        navigation.result = ResultCode::WrongPosition;
        navigation.Forward();
        QCOMPARE(doc.m_nScreen, 38);
        QCOMPARE(doc.m_dataSet.m_nFailedAttempts, 3);
        QCOMPARE(revealed.count(), 0);
        QVERIFY(student.m_messages.isEmpty());
        navigation.result = ResultCode::AttemptsExceeded;
        navigation.Forward();
        QCOMPARE(doc.m_nScreen, 38);
        QCOMPARE(doc.m_dataSet.m_nFailedAttempts, 0);
        QCOMPARE(revealed.count(), 1);
        QCOMPARE(student.m_messages,
            QStringList { FeedbackText(38, {}, ResultCode::AttemptsExceeded, 0) });
    }

    void back_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("expected");
        QTest::newRow("welcome") << 0 << 0;
        QTest::newRow("first intro") << 1 << 0;
        QTest::newRow("example") << 3 << 2;
        QTest::newRow("follow-up") << 5 << 4;
        // The follow-up screens show the work of a pass just now, which is
        // gone: Back leads to the exercise itself.
        QTest::newRow("past a follow-up to its exercise") << 6 << 4;
        QTest::newRow("past the second follow-up") << 8 << 6;
        QTest::newRow("past the exponent follow-up") << 11 << 9;
        QTest::newRow("intro of lesson 2") << 15 << 15;
        QTest::newRow("intro of lesson 3") << 23 << 23;
        QTest::newRow("intro of lesson 4") << 35 << 35;
        QTest::newRow("end of lesson 2") << 20 << 19;
        QTest::newRow("intro of lesson 5") << 45 << 45;
        QTest::newRow("end of lesson 5") << 53 << 52;
        QTest::newRow("final screen") << 54 << 53;
    }

    void back()
    {
        QFETCH(int, screen);
        QFETCH(int, expected);
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        doc.EnterScreen(screen);
        navigation.Back();
        QCOMPARE(doc.m_nScreen, expected);
    }

    void repeatOffer_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("expected");
        QTest::newRow("scaling, repeated") << 4 << true << 4;
        QTest::newRow("scaling, declined: past its follow-up") << 4 << false << 6;
        QTest::newRow("exponent, declined: past its follow-up") << 9 << false << 11;
        QTest::newRow("line, declined") << 18 << false << 19;
        QTest::newRow("last line, declined") << 42 << false << 43;
    }

    void repeatOffer()
    {
        QFETCH(int, screen);
        QFETCH(bool, repeat);
        QFETCH(int, expected);
        CPlotwiseDoc doc;
        RecordingStudent student;
        student.m_repeats = { repeat };
        FixedNavigation navigation(doc, student);
        doc.m_screens[std::size_t(screen)].m_bCompleted = 1;
        navigation.Continue(screen);
        QCOMPARE(navigation.OfferRepeat(), !repeat);
        QCOMPARE(doc.m_nScreen, expected);
        QCOMPARE(student.m_questions.size(), 1);
        QVERIFY(student.m_questions.front().startsWith(
            u"You have already successfully completed this exercise."));
        // Repeating clears the mark, so that the offer is not made again; the
        // screen after a declined offer has not been passed.
        QCOMPARE(doc.m_screens[std::size_t(screen)].m_bCompleted, repeat ? 0 : 1);
        QVERIFY(!navigation.OfferRepeat());
        QCOMPARE(student.m_questions.size(), 1);
    }

    // The offer comes when a passed exercise is entered, and only then: not
    // after a check on it, however the mark got there.
    void offerOnlyOnEntering()
    {
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode::WrongSlope;
        navigation.Continue(18);
        QVERIFY(!navigation.OfferRepeat()); // not passed when entered
        doc.m_screens[18].m_bCompleted = 1; // a pass marked afterwards
        navigation.Forward();
        QCOMPARE(navigation.asked.size(), 1);
        QVERIFY(!navigation.OfferRepeat());
        QCOMPARE(doc.m_nScreen, 18);
        QVERIFY(student.m_questions.isEmpty());
        // Fresh data after the attempts ran out is no new entry either.
        navigation.result = ResultCode::AttemptsExceeded;
        navigation.Forward();
        QVERIFY(!navigation.OfferRepeat());
        QVERIFY(student.m_questions.isEmpty());
    }

    // Declining one offer leads into the next exercise; when that one was
    // passed too it offers in turn, once, and a failed check after it offers
    // nothing.
    void eachPassedExerciseOffersOnEntering()
    {
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode::WrongPosition;
        student.m_repeats = { false, true };
        doc.m_screens[18].m_bCompleted = 1;
        doc.m_screens[19].m_bCompleted = 1;
        navigation.Continue(17);
        QVERIFY(!navigation.OfferRepeat());
        navigation.Forward(); // an example: on to 18
        QCOMPARE(doc.m_nScreen, 18);
        QVERIFY(navigation.OfferRepeat()); // declined: on to 19
        QCOMPARE(doc.m_nScreen, 19);
        QVERIFY(!navigation.OfferRepeat()); // 19 offers too; repeated
        QCOMPARE(doc.m_nScreen, 19);
        QCOMPARE(student.m_questions.size(), 2);
        navigation.Forward(); // a wrong line
        QVERIFY(!navigation.OfferRepeat());
        QCOMPARE(doc.m_nScreen, 19);
        QCOMPARE(student.m_questions.size(), 2);
    }

    // A follow-up screen is entered right after its exercise passed, and by
    // no other way: Continue onto one enters the exercise, whose check then
    // runs (nothing counts as passed that was not).
    void followUpOnlyAfterItsPass_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("expected");
        QTest::newRow("first scaling") << 5 << 4;
        QTest::newRow("second scaling") << 7 << 6;
        QTest::newRow("exponents") << 10 << 9;
        QTest::newRow("an exercise itself") << 6 << 6;
        QTest::newRow("outlier example") << 43 << 43;
    }

    void followUpOnlyAfterItsPass()
    {
        QFETCH(int, place);
        QFETCH(int, expected);
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode::YRangeMissesData;
        navigation.Continue(place);
        QCOMPARE(doc.m_nScreen, expected);
        if (Screen(expected).kind != ScreenKind::Exercise)
            return;
        navigation.Forward();
        QCOMPARE(navigation.asked.size(), 1);
        QCOMPARE(doc.m_nScreen, expected); // a fault: still there
        navigation.result = ResultCode::Correct;
        navigation.Forward();
        QCOMPARE(doc.m_nScreen, expected + 1); // the pass leads to its follow-up
        navigation.Forward();
        QCOMPARE(doc.m_nScreen, expected + 2);
    }

    void noOfferWithoutAPass()
    {
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        doc.EnterScreen(18);
        QVERIFY(!navigation.OfferRepeat());
        QCOMPARE(doc.m_nScreen, 18);
        QVERIFY(student.m_questions.isEmpty());
    }

    void lessonCommands()
    {
        CPlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        doc.EnterScreen(7);
        QVERIFY(navigation.StartLesson(3));
        QCOMPARE(doc.m_nScreen, 23);
        QVERIFY(navigation.StartLesson(1));
        QCOMPARE(doc.m_nScreen, 1);
        QVERIFY(!navigation.StartLesson(6));
        QVERIFY(!navigation.StartLesson(0));
        QCOMPARE(doc.m_nScreen, 1);
    }

    // The grading steps behind Forward: the exponent question starts from the
    // preset and a cancel grades nothing; the error type question is the
    // screen's own.
    void questionsOfTheGradingSteps()
    {
        CPlotwiseDoc doc;
        RecordingStudent student;
        CNavigation navigation(doc, student);
        doc.EnterScreen(9);
        student.m_exponents = { std::nullopt };
        navigation.Forward();
        QCOMPARE(doc.m_nScreen, 9);
        QCOMPARE(navigation.ExponentResult(), int(ResultCode::Cancelled));
        QCOMPARE(student.m_questions, QStringList { QString::fromUtf8(kExponentInstructions) });
        QCOMPARE(student.m_exponentPresets, QList<int> { kExponentPreset });
        QVERIFY(student.m_messages.isEmpty());

        student.m_questions.clear();
        for (int screen : { 27, 29 }) {
            doc.EnterScreen(screen);
            student.m_errorTypes = { std::nullopt };
            navigation.Forward();
            QCOMPARE(doc.m_nScreen, screen);
            QVERIFY(student.m_messages.isEmpty());
            QCOMPARE(doc.m_screens[std::size_t(screen)].m_bCompleted, 0);
        }
        QCOMPARE(student.m_questions.size(), 2);
        QVERIFY(student.m_questions[0].contains(u"force and acceleration data"));
        QVERIFY(student.m_questions[1].contains(u"altitude and temperature data"));

        // The reference line itself passes, with its "Correct!" message and
        // the passed mark; screen 30 ends the lesson.
        doc.EnterScreen(30);
        doc.m_dataSet.SetStudentLine(doc.m_dataSet.m_correctLine);
        student.m_errorTypes = { doc.m_dataSet.m_systematicError == 0.0 };
        navigation.Forward();
        QCOMPARE(doc.m_nScreen, 31);
        QCOMPARE(doc.m_screens[30].m_bCompleted, 1);
        QVERIFY2(student.Last().endsWith(
                     u"You have finished this lesson. Get ready for the next lesson."),
            qPrintable(student.Last()));
    }
};

QTEST_MAIN(TestLessonNavigation)
#include "tst_lessonnavigation.moc"
