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
class FixedNavigation : public Navigation
{
public:
    using Navigation::Navigation;

    void setResults(int scaling, int exponent)
    {
        m_scalingResult = scaling;
        m_exponentResult = exponent;
    }

    ResultCode result = ResultCode::Correct;
    QList<CheckKind> asked;

protected:
    ResultCode grade(CheckKind check) override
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
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode(result);
        navigation.setResults(result, result);
        doc.enterScreen(screen);
        navigation.forward();
        QCOMPARE(doc.currentScreen(), expected);
        QCOMPARE(navigation.asked.size(), check < 0 ? 0 : 1);
        if (check >= 0) {
            QCOMPARE(int(navigation.asked.front()), check);
            // The follow-up screen reads the result its exercise left.
            if (screen == 4)
                QCOMPARE(navigation.scalingResult(), result);
            if (screen == 9)
                QCOMPARE(navigation.exponentResult(), result);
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
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        QSignalSpy revealed(&navigation, &Navigation::correctLineRevealed);
        doc.enterScreen(38);
        doc.dataSet().m_failedAttempts = 3;
        navigation.result = ResultCode::WrongPosition;
        navigation.forward();
        QCOMPARE(doc.currentScreen(), 38);
        QCOMPARE(doc.dataSet().m_failedAttempts, 3);
        QCOMPARE(revealed.count(), 0);
        QVERIFY(student.m_messages.isEmpty());
        navigation.result = ResultCode::AttemptsExceeded;
        navigation.forward();
        QCOMPARE(doc.currentScreen(), 38);
        QCOMPARE(doc.dataSet().m_failedAttempts, 0);
        QCOMPARE(revealed.count(), 1);
        QCOMPARE(student.m_messages,
            QStringList { feedbackText(38, {}, ResultCode::AttemptsExceeded, 0) });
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
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        doc.enterScreen(screen);
        navigation.back();
        QCOMPARE(doc.currentScreen(), expected);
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
        PlotwiseDoc doc;
        RecordingStudent student;
        student.m_repeats = { repeat };
        FixedNavigation navigation(doc, student);
        doc.screens()[std::size_t(screen)].m_completed = true;
        navigation.continueAt(screen);
        QCOMPARE(navigation.offerRepeat(), !repeat);
        QCOMPARE(doc.currentScreen(), expected);
        QCOMPARE(student.m_questions.size(), 1);
        QVERIFY(student.m_questions.front().startsWith(
            u"You have already successfully completed this exercise."));
        // Repeating clears the mark, so that the offer is not made again; the
        // screen after a declined offer has not been passed.
        QCOMPARE(doc.screens()[std::size_t(screen)].m_completed, !repeat);
        QVERIFY(!navigation.offerRepeat());
        QCOMPARE(student.m_questions.size(), 1);
    }

    // The offer comes when a passed exercise is entered, and only then: not
    // after a check on it, however the mark got there.
    void offerOnlyOnEntering()
    {
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode::WrongSlope;
        navigation.continueAt(18);
        QVERIFY(!navigation.offerRepeat()); // not passed when entered
        doc.screens()[18].m_completed = true; // a pass marked afterwards
        navigation.forward();
        QCOMPARE(navigation.asked.size(), 1);
        QVERIFY(!navigation.offerRepeat());
        QCOMPARE(doc.currentScreen(), 18);
        QVERIFY(student.m_questions.isEmpty());
        // Fresh data after the attempts ran out is no new entry either.
        navigation.result = ResultCode::AttemptsExceeded;
        navigation.forward();
        QVERIFY(!navigation.offerRepeat());
        QVERIFY(student.m_questions.isEmpty());
    }

    // Declining one offer leads into the next exercise; when that one was
    // passed too it offers in turn, once, and a failed check after it offers
    // nothing.
    void eachPassedExerciseOffersOnEntering()
    {
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode::WrongPosition;
        student.m_repeats = { false, true };
        doc.screens()[18].m_completed = true;
        doc.screens()[19].m_completed = true;
        navigation.continueAt(17);
        QVERIFY(!navigation.offerRepeat());
        navigation.forward(); // an example: on to 18
        QCOMPARE(doc.currentScreen(), 18);
        QVERIFY(navigation.offerRepeat()); // declined: on to 19
        QCOMPARE(doc.currentScreen(), 19);
        QVERIFY(!navigation.offerRepeat()); // 19 offers too; repeated
        QCOMPARE(doc.currentScreen(), 19);
        QCOMPARE(student.m_questions.size(), 2);
        navigation.forward(); // a wrong line
        QVERIFY(!navigation.offerRepeat());
        QCOMPARE(doc.currentScreen(), 19);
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
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        navigation.result = ResultCode::YRangeMissesData;
        navigation.continueAt(place);
        QCOMPARE(doc.currentScreen(), expected);
        if (factsOfScreen(expected).kind != ScreenKind::Exercise)
            return;
        navigation.forward();
        QCOMPARE(navigation.asked.size(), 1);
        QCOMPARE(doc.currentScreen(), expected); // a fault: still there
        navigation.result = ResultCode::Correct;
        navigation.forward();
        QCOMPARE(doc.currentScreen(), expected + 1); // the pass leads to its follow-up
        navigation.forward();
        QCOMPARE(doc.currentScreen(), expected + 2);
    }

    void noOfferWithoutAPass()
    {
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        doc.enterScreen(18);
        QVERIFY(!navigation.offerRepeat());
        QCOMPARE(doc.currentScreen(), 18);
        QVERIFY(student.m_questions.isEmpty());
    }

    void lessonCommands()
    {
        PlotwiseDoc doc;
        RecordingStudent student;
        FixedNavigation navigation(doc, student);
        doc.enterScreen(7);
        QVERIFY(navigation.startLesson(3));
        QCOMPARE(doc.currentScreen(), 23);
        QVERIFY(navigation.startLesson(1));
        QCOMPARE(doc.currentScreen(), 1);
        QVERIFY(!navigation.startLesson(6));
        QVERIFY(!navigation.startLesson(0));
        QCOMPARE(doc.currentScreen(), 1);
    }

    // The grading steps behind Forward: the exponent question starts from the
    // preset and a cancel grades nothing; the error type question is the
    // screen's own.
    void questionsOfTheGradingSteps()
    {
        PlotwiseDoc doc;
        RecordingStudent student;
        Navigation navigation(doc, student);
        doc.enterScreen(9);
        student.m_exponents = { std::nullopt };
        navigation.forward();
        QCOMPARE(doc.currentScreen(), 9);
        QCOMPARE(navigation.exponentResult(), int(ResultCode::Cancelled));
        QCOMPARE(student.m_questions, QStringList { QString::fromUtf8(kExponentInstructions) });
        QCOMPARE(student.m_exponentPresets, QList<int> { kExponentPreset });
        QVERIFY(student.m_messages.isEmpty());

        student.m_questions.clear();
        for (int screen : { 27, 29 }) {
            doc.enterScreen(screen);
            student.m_errorTypes = { std::nullopt };
            navigation.forward();
            QCOMPARE(doc.currentScreen(), screen);
            QVERIFY(student.m_messages.isEmpty());
            QCOMPARE(doc.screens()[std::size_t(screen)].m_completed, false);
        }
        QCOMPARE(student.m_questions.size(), 2);
        QVERIFY(student.m_questions[0].contains(u"force and acceleration data"));
        QVERIFY(student.m_questions[1].contains(u"altitude and temperature data"));

        // The reference line itself passes, with its "Correct!" message and
        // the passed mark; screen 30 ends the lesson.
        doc.enterScreen(30);
        doc.dataSet().setStudentLine(doc.dataSet().m_correctLine);
        student.m_errorTypes = { doc.dataSet().m_systematicError == 0.0 };
        navigation.forward();
        QCOMPARE(doc.currentScreen(), 31);
        QCOMPARE(doc.screens()[30].m_completed, true);
        QVERIFY2(student.last().endsWith(
                     u"You have finished this lesson. Get ready for the next lesson."),
            qPrintable(student.last()));
    }
};

QTEST_MAIN(TestLessonNavigation)
#include "tst_lessonnavigation.moc"
