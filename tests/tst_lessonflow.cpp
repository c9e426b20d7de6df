// SPDX-License-Identifier: MIT
// A student working through the tutorial in the real main window: every
// exercise answered correctly from the welcome screen to the end, and the
// wrong answers with their messages and moves (follow-up screens sending the
// student back, the repeat offer taken and declined, cancelled dialogs, the
// attempt limit).
#include "grading/gradingsteps.h"
#include "grading/linefitcheck.h"
#include "graph/grapheditboxes.h"
#include "qualityanswers.h"
#include "session/navigation.h"
#include "shellharness.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// Decoded once here, so the tests can compare it directly with the QString entries in
// ModalAnswers' m_shown.
const QString kRepeat = QString::fromUtf8(kRepeatOffer);

// The three predicates tell the full walk which answers a screen needs; a number missing here
// would be treated as a plain text screen and get a bare Forward. Screen 9 also asks for an
// exponent, which passScaling handles.
bool isScalingExercise(int n)
{
    return n == 4 || n == 6 || n == 9;
}
// Screens 18, 19, 38, 39, 41 and 42. 40 lies inside the range but is no exercise, so it is taken
// out by hand.
bool isLineExercise(int n)
{
    return n == 18 || n == 19 || (n >= 38 && n <= 42 && n != 40);
}
// These screens ask for a line as well, but put the error type question before the result message,
// so they are kept out of isLineExercise.
bool isErrorExercise(int n)
{
    return n >= 27 && n <= 30;
}

// The dialogs a click brings up run inside it, so their answers must be queued before the call,
// and the new screen can be checked as soon as it returns.
void clickForward(RunningApp &run)
{
    QTest::mouseClick(run.control().forwardButton(), Qt::LeftButton);
}

// Jumps to a screen without passing the ones before it. The document enters the screen first, so
// that the window shows the new state, and the pending events are handled before a test types or
// clicks.
void enter(RunningApp &run, int n)
{
    run.doc().enterScreen(n);
    run.showScreen(n);
    QCoreApplication::processEvents();
}

// Passes the exercise on the current screen (a scaling one) by typing the
// right values and clicking Forward.
bool passScaling(RunningApp &run, ModalAnswers &answers)
{
    // Filled in by typeCorrectScaling with the exponent that belongs to the typed values, and used
    // on screen 9 only.
    int exponent = 0;
    if (!typeCorrectScaling(run, &exponent))
        return false;
    // Queued for screen 9 alone: on 4 and 6 no dialog would take the answer, and it would stay in
    // remaining() or go to a later dialog.
    if (run.screen() == 9)
        answers.then(chooseExponent(exponent));
    // True means that the values were typed and Forward clicked, not that the exercise was passed;
    // callers check the screen or the result for that.
    clickForward(run);
    return true;
}

} // namespace

// A test builds its own RunningApp and ModalAnswers, so no progress through the screens is shared
// within the window. The pattern is to queue the answers in the order the dialogs will come, then
// click, then check. At the end remaining() at 0 shows that each expected dialog came, and
// unexpected() at 0 that no other did.
class TestLessonFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void correctStudentWalksToTheEnd();
    void wrongScalingStaysThenPasses();
    void backPastFollowUpLeadsToItsExercise();
    void decliningRepeatSkipsFollowUp();
    void acceptingRepeatStaysWithFreshData();
    void cancelledExponentDialogKeepsScreen();
    void wrongExponentSendsBackFromFollowUp();
    void wrongErrorTypeStaysWithoutCountingFailure();
    void cancelledErrorTypeGradesNothing();
    void attemptLimitReloadsTheExercise();
    void revealedLineShowsBehindTheAttemptsMessage();
    void repeatOfferOnLineExercise_data();
    void repeatOfferOnLineExercise();

private:
    // A member, because QTemporaryDir deletes its directory when destroyed, and the isolated
    // settings must last through all the tests.
    QTemporaryDir m_settings;
};

// Qt Test runs this once before the first test, so the settings are redirected before any
// RunningApp is built.
void TestLessonFlow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestLessonFlow::correctStudentWalksToTheEnd()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    QList<int> visited { run.screen() };
    QStringList correct;
    // The bound of 70 ends the walk if an answer is graded wrong and the student keeps being held
    // or sent back; the comparison of visited with expected then fails instead of the test
    // hanging.
    while (run.screen() != kLastScreen && visited.size() < 70) {
        const int n = run.screen();
        if (isScalingExercise(n)) {
            QVERIFY2(passScaling(run, answers), "the scaling did not fit in the boxes");
        } else if (isLineExercise(n)) {
            // Sets the line through the document, not by dragging in the graph pane; this walk is
            // about grading and moving on.
            fitLineExactly(run.doc());
            answers.then(pressOk); // "Correct!"
            clickForward(run);
        } else if (isErrorExercise(n)) {
            // A systematic error of exactly 0 means the data scatter at random only, which decides
            // the right answer. It is read before the click, while the data are still those of
            // this exercise.
            const bool randomOnly = run.doc().dataSet().m_systematicError == 0.0;
            fitLineExactly(run.doc());
            answers.then(chooseErrorType(randomOnly)).then(pressOk);
            clickForward(run);
        } else if (n == 48) {
            answers.then(qualitytest::clickPattern(qualitytest::rightPattern(run.doc().dataSet())))
                .then(pressOk);
            clickForward(run);
        } else if (n == 50) {
            answers.then(qualitytest::clickSlope(qualitytest::rightSlope(run.doc().dataSet())))
                .then(pressOk);
            clickForward(run);
        } else if (n == 52) {
            answers
                .then(qualitytest::clickStraightening(
                    qualitytest::rightStraightening(run.doc().dataSet())))
                .then(pressOk);
            clickForward(run);
        } else {
            clickForward(run);
        }
        // Checked on every screen, so that a dialog that failed to come is reported with its
        // screen number and its leftover answer can't be taken by a later exercise.
        QVERIFY2(answers.remaining() == 0, qPrintable(QStringLiteral("screen %1").arg(n)));
        QVERIFY2(answers.unexpected() == 0,
            qPrintable(QStringLiteral("screen %1: %2").arg(n).arg(answers.m_shown.join(u'|'))));
        visited << run.screen();
        // The pane shows the screen reached.
        QCOMPARE(run.control().text(), run.doc().screens()[run.screen()].m_text);
    }
    // Forward alone never shows a student who answers correctly 12 to 14, 21, 22 or 32 to 34, so
    // from 11 the walk goes to 15, from 20 to 23 and from 31 to 35.
    QList<int> expected;
    for (int n = 0; n <= kLastScreen; ++n) {
        if ((n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34))
            continue;
        expected << n;
    }
    QCOMPARE(visited, expected);
    // Every exercise is marked passed; the messages were the "Correct!" ones.
    for (int n : { 4, 6, 9, 18, 19, 27, 28, 29, 30, 38, 39, 41, 42, 48, 50, 52 })
        QVERIFY2(run.doc().screens()[n].m_completed, qPrintable(QString::number(n)));
    // m_shown holds the title of a question dialog but the text of a message, so whatever is not
    // one of the five titles must be a "Correct!" message.
    for (const QString &message : answers.m_shown) {
        if (!QStringList {
                u"Exponent"_s, u"Error Type"_s, u"Residual Pattern"_s, u"Slope"_s, u"Straighten"_s }
                 .contains(message))
            QVERIFY2(message.startsWith(QStringLiteral("Correct!")), qPrintable(message));
    }
    QVERIFY(!run.control().forwardButton()->isEnabled());
}

void TestLessonFlow::wrongScalingStaysThenPasses()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 4);
    // Reversed vertical values.
    GraphAxes &axes = run.doc().graph();
    // Box 0 gets 1000, box 1 gets 750, box 2 gets 500: evenly spaced values that run the wrong
    // way, so the order is what gets reported.
    for (int i = 0; i < axes.m_yEdits; ++i)
        QTest::keyClicks(run.graph().axisBoxes(Axis::Vertical)[i], QString::number(1000 - 250 * i));
    answers.then(pressOk);
    clickForward(run);
    QCOMPARE(run.screen(), 4);
    QCOMPARE(run.session().lastScalingResult(), 3);
    QCOMPARE(run.doc().screens()[4].m_completed, false);
    QCOMPARE(answers.m_shown.size(), 1);
    QVERIFY(answers.m_shown.last().startsWith(
        QStringLiteral("The vertical axis scaling values are reversed.")));
    // Not a number in the first horizontal box.
    for (int i = 0; i < axes.m_yEdits; ++i) {
        // The typed text survives a failed try, and keyClicks adds to what a box holds, so each
        // box is emptied first.
        QLineEdit *box = run.graph().axisBoxes(Axis::Vertical)[i];
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    QTest::keyClicks(run.graph().axisBoxes(Axis::Horizontal)[0], QStringLiteral("abc"));
    answers.then(pressOk);
    clickForward(run);
    QCOMPARE(run.screen(), 4);
    QCOMPARE(run.session().lastScalingResult(), 7);
    // Right values: on to 5, marked passed, no message.
    QVERIFY(passScaling(run, answers));
    QCOMPARE(run.screen(), 5);
    QCOMPARE(run.session().lastScalingResult(), 0);
    QCOMPARE(run.doc().screens()[4].m_completed, true);
    // Still the two messages of the failed tries: a passed scaling moves on without one.
    QCOMPARE(answers.m_shown.size(), 2);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::backPastFollowUpLeadsToItsExercise()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 4);
    QVERIFY(passScaling(run, answers));
    QCOMPARE(run.screen(), 5);
    clickForward(run);
    QCOMPARE(run.screen(), 6);
    // Fail screen 6 (empty boxes read as 0), then Back: screen 5 showed the
    // work of 4's pass, which 6 has replaced, so Back leads to 4 itself
    // (never to a 5 that would read 6's failed result). 4 was passed before,
    // so the repeat is offered there; OK keeps 4.
    answers.then(pressOk);
    clickForward(run);
    QCOMPARE(run.screen(), 6);
    // Any failure code will do here; 0 would be a pass. The exact code is not what this test is
    // about.
    QVERIFY(run.session().lastScalingResult() >= 2 && run.session().lastScalingResult() <= 11);
    answers.then(pressOk);
    QTest::mouseClick(run.control().backButton(), Qt::LeftButton);
    QCOMPARE(run.screen(), 4);
    QCOMPARE(answers.m_shown.last(), kRepeat);
    // Accepting the repeat takes back the pass that was made at the start of the test.
    QCOMPARE(run.doc().screens()[4].m_completed, false);
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::decliningRepeatSkipsFollowUp()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 4);
    QVERIFY(passScaling(run, answers));
    QCOMPARE(run.screen(), 5);
    // Back to 4 offers the repeat; Esc declines it and skips 5.
    answers.then(pressEsc);
    QTest::keyClick(&run.graph(), Qt::Key_Minus, Qt::KeypadModifier);
    // The whole list is compared, so this also shows that passing 4 brought no message of its own.
    QCOMPARE(answers.m_shown, QStringList { kRepeat });
    QCOMPARE(run.screen(), 6);
    QCOMPARE(run.control().text(), run.doc().screens()[6].m_text);
    // Declining keeps the earlier pass, in contrast to acceptingRepeatStaysWithFreshData, where
    // the mark is cleared.
    QCOMPARE(run.doc().screens()[4].m_completed, true);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::acceptingRepeatStaysWithFreshData()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 4);
    QVERIFY(passScaling(run, answers));
    answers.then(pressOk);
    QTest::mouseClick(run.control().backButton(), Qt::LeftButton);
    QCOMPARE(run.screen(), 4);
    QCOMPARE(run.doc().screens()[4].m_completed, false);
    // New, empty boxes; the exercise can be passed again.
    QVERIFY(run.graph().axisBoxes(Axis::Vertical).back()->text().isEmpty());
    QVERIFY(passScaling(run, answers));
    QCOMPARE(run.screen(), 5);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::cancelledExponentDialogKeepsScreen()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 9);
    QVERIFY(typeCorrectScaling(run));
    answers.then(pressEsc);
    clickForward(run);
    QCOMPARE(run.screen(), 9);
    // 1 stands for a cancelled dialog, apart from 0 for a pass and 2 to 11 for a wrong answer. The
    // title alone in m_shown means no message followed.
    QCOMPARE(run.session().lastExponentResult(), 1);
    QCOMPARE(answers.m_shown, QStringList { QStringLiteral("Exponent") });
    QCOMPARE(run.doc().screens()[9].m_completed, false);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::wrongExponentSendsBackFromFollowUp()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 9);
    int exponent = 0;
    QVERIFY(typeCorrectScaling(run, &exponent));
    // The dialog offers the exponents -7 to 7 with 0 chosen.
    bool zeroChosen = false;
    QString instructions;
    // Runs while the dialog is open inside clickForward. What it sees goes into locals that
    // outlive the click and are compared afterwards. The answer is two too high: a right exponent
    // of 3 becomes 5. The right one must be at most 5, since the buttons end at 7.
    answers.then([&](ExponentDialog &dialog) {
        auto *zero = dialog.findChild<QAbstractButton *>(ExponentDialog::buttonName(0));
        auto *text = dialog.findChild<QLabel *>(u"instructionsText"_s);
        QVERIFY(zero && text);
        zeroChosen = zero->isChecked();
        instructions = text->text();
        chooseExponent(exponent + 2)(dialog);
    });
    answers.then(pressOk); // the range message
    clickForward(run);
    QVERIFY(zeroChosen);
    QCOMPARE(instructions, QString::fromUtf8(kExponentInstructions));
    QCOMPARE(run.screen(), 9);
    QVERIFY(run.session().lastExponentResult() >= 2 && run.session().lastExponentResult() <= 11);
    // Screen 10 (reached past the exercise) sends the student back to 9.
    enter(run, 10);
    // The failed exponent result is still held by the session after the jump to 10, and that is
    // what turns Forward into a move back to 9.
    clickForward(run);
    QCOMPARE(run.screen(), 9);
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::wrongErrorTypeStaysWithoutCountingFailure()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    for (int n : { 27, 28, 29, 30 }) {
        enter(run, n);
        const bool randomOnly = run.doc().dataSet().m_systematicError == 0.0;
        fitLineExactly(run.doc());
        QString question;
        answers.then([&](ErrorTypeDialog &dialog) {
            auto *text = dialog.findChild<QLabel *>(u"questionText"_s);
            auto *random = dialog.findChild<QAbstractButton *>(u"randomErrorButton"_s);
            QVERIFY(text && random);
            question = text->text();
            // Random is preselected, so for data without a systematic error the wrong answer needs
            // a real change of choice.
            QVERIFY(random->isChecked());
            // Negated, so the answer is wrong whichever kind of error the data of this screen
            // carry.
            chooseErrorType(!randomOnly)(dialog);
        });
        answers.then(pressOk);
        clickForward(run);
        QCOMPARE(run.screen(), n);
        QVERIFY2(
            question.startsWith(n <= 28 ? QStringLiteral("Do the force and acceleration data")
                                        : QStringLiteral("Do the altitude and temperature data")),
            qPrintable(question));
        QVERIFY(answers.m_shown.last().startsWith(
            QStringLiteral("You have correctly fit a line through the data. However")));
        // The line itself was right, so the wrong type costs no attempt; a wrong line does, as
        // attemptLimitReloadsTheExercise shows.
        QCOMPARE(run.doc().dataSet().m_failedAttempts, 0);
    }
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::cancelledErrorTypeGradesNothing()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 27);
    answers.then(pressEsc);
    clickForward(run);
    QCOMPARE(run.screen(), 27);
    // The line was never fitted here, yet no message about it appears: cancelling ends the try
    // before grading, and the attempt count stays at 0.
    QCOMPARE(answers.m_shown, QStringList { QStringLiteral("Error Type") });
    QCOMPARE(run.doc().dataSet().m_failedAttempts, 0);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::attemptLimitReloadsTheExercise()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 18);
    // The student's line as it starts is far from the correct one.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        // Five failures each bring a message and raise the count by one, from 1 to 5, without
        // leaving the screen. The sixth Forward, after the loop, is the one that exceeds the
        // limit.
        answers.then(pressOk);
        clickForward(run);
        QCOMPARE(run.screen(), 18);
        QCOMPARE(run.doc().dataSet().m_failedAttempts, attempt);
    }
    // A copy, because the reload replaces the points in place; a reference would compare the new
    // data with themselves.
    const QList<QPointF> before = run.doc().dataSet().m_points.points;
    answers.then(pressOk);
    clickForward(run);
    QVERIFY(answers.m_shown.last().startsWith(
        QStringLiteral("You have exceeded the maximum number of failed attempts")));
    // Screen 18 again, with fresh data and a fresh count.
    QCOMPARE(run.screen(), 18);
    QCOMPARE(run.doc().dataSet().m_failedAttempts, 0);
    const QList<QPointF> &after = run.doc().dataSet().m_points.points;
    bool differs = false;
    // One changed y value is enough. If the new list were empty the loop would not run, and the
    // check below would fail.
    for (int i = 0; i < after.size() && i < before.size(); ++i)
        differs = differs || after[i].y() != before[i].y();
    QVERIFY(differs);
    QCOMPARE(run.doc().dataSet().m_showCorrectLine, false);
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.unexpected(), 0);
}

// While the attempts-exceeded message is up, the graph pane shows the
// correct line it speaks of: a full paint of the revealed state, made while
// the message waits.
void TestLessonFlow::revealedLineShowsBehindTheAttemptsMessage()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 18);
    // Read again after the exercise restarts, so this reference relies on the document refilling
    // the same DataSet object.
    DataSet &data = run.doc().dataSet();
    // Starts at the limit, so that a single wrong Forward brings the message without five failures
    // first.
    data.m_failedAttempts = kMaxFailedAttempts;
    // Paints first, so that before is the finished picture of the screen and a late first paint
    // can't pass for the reveal.
    run.graph().repaint();
    const QImage before = run.graph().picture();
    bool revealed = false;
    bool repainted = false;
    bool sameAsAFullPaint = false;
    answers.then([&](QDialog &dialog) {
        revealed = data.m_showCorrectLine && !data.m_showStudentLine;
        // Waits with the event loop running, so the pane has to repaint on its own while the
        // message is open. Only then is a full repaint forced and compared: a difference would
        // mean that the first one had updated just part of the picture.
        repainted = QTest::qWaitFor([&] { return run.graph().picture() != before; }, 5000);
        const QImage shown = run.graph().picture();
        run.graph().repaint();
        sameAsAFullPaint = run.graph().picture() == shown;
        pressOk(dialog);
    });
    clickForward(run);
    QVERIFY(answers.m_shown.last().startsWith(
        QStringLiteral("You have exceeded the maximum number of failed attempts")));
    QVERIFY(revealed);
    QVERIFY(repainted);
    QVERIFY(sameAsAFullPaint);
    // Afterwards the exercise starts again, the correct line hidden.
    QCOMPARE(run.screen(), 18);
    QCOMPARE(data.m_showCorrectLine, false);
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFlow::repeatOfferOnLineExercise_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("after");
    // Repeating is the default answer; Esc and the close box go on.
    QTest::newRow("Enter repeats") << u"Enter"_s << 18;
    QTest::newRow("Repeat clicked") << u"click Repeat"_s << 18;
    QTest::newRow("Go on clicked") << u"click Go on"_s << 19;
    QTest::newRow("Esc goes on") << u"Esc"_s << 19;
    QTest::newRow("close box goes on") << u"close"_s << 19;
}

void TestLessonFlow::repeatOfferOnLineExercise()
{
    QFETCH(QString, how);
    QFETCH(int, after);
    // The expected screen also tells the answer: staying on 18 means the repeat was accepted, 19
    // that it was declined.
    const bool accept = after == 18;
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 18);
    fitLineExactly(run.doc());
    answers.then(pressOk);
    clickForward(run);
    QCOMPARE(run.screen(), 19);
    QStringList buttons;
    answers.then([&how, &buttons](MessageDialog &dialog) {
        auto *repeat = dialog.findChild<QAbstractButton *>(u"positiveButton"_s);
        auto *goOn = dialog.findChild<QAbstractButton *>(u"negativeButton"_s);
        for (QAbstractButton *button : { repeat, goOn })
            buttons << (button ? button->text() : QString());
        // A click row whose button was not found falls through to the last branch, so the dialog
        // still closes and the comparison of the button texts reports the fault.
        if (how == u"Enter")
            pressEnter(dialog);
        else if (how == u"click Repeat" && repeat)
            QTest::mouseClick(repeat, Qt::LeftButton);
        else if (how == u"click Go on" && goOn)
            QTest::mouseClick(goOn, Qt::LeftButton);
        else if (how == u"Esc")
            pressEsc(dialog);
        else
            dialog.close();
    });
    QTest::mouseClick(run.control().backButton(), Qt::LeftButton);
    QCOMPARE(answers.m_shown.last(), kRepeat);
    QCOMPARE(buttons, (QStringList { u"&Repeat"_s, u"&Go on"_s }));
    QCOMPARE(run.screen(), after);
    // Accepting clears the pass and declining keeps it, so the mark is the opposite of accept.
    QCOMPARE(run.doc().screens()[18].m_completed, !accept);
    QCOMPARE(run.control().text(), run.doc().screens()[after].m_text);
    // The offer is not made again for the screen reached by declining.
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.unexpected(), 0);
}

QTEST_MAIN(TestLessonFlow)
#include "tst_lessonflow.moc"
