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

const QString kRepeat = QString::fromUtf8(kRepeatOffer);

bool IsScalingExercise(int n)
{
    return n == 4 || n == 6 || n == 9;
}
bool IsLineExercise(int n)
{
    return n == 18 || n == 19 || (n >= 38 && n <= 42 && n != 40);
}
bool IsErrorExercise(int n)
{
    return n >= 27 && n <= 30;
}

void ClickForward(RunningApp &run)
{
    QTest::mouseClick(run.Control().m_btnForward, Qt::LeftButton);
}

void Enter(RunningApp &run, int n)
{
    run.Doc().EnterScreen(n);
    run.ShowScreen(n);
    QCoreApplication::processEvents();
}

// Passes the exercise on the current screen (a scaling one) by typing the
// right values and clicking Forward.
bool PassScaling(RunningApp &run, ModalAnswers &answers)
{
    int exponent = 0;
    if (!TypeCorrectScaling(run, &exponent))
        return false;
    if (run.Screen() == 9)
        answers.Then(ChooseExponent(exponent));
    ClickForward(run);
    return true;
}

} // namespace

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
    QTemporaryDir m_settings;
};

void TestLessonFlow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestLessonFlow::correctStudentWalksToTheEnd()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    QList<int> visited { run.Screen() };
    QStringList correct;
    while (run.Screen() != kLastScreen && visited.size() < 70) {
        const int n = run.Screen();
        if (IsScalingExercise(n)) {
            QVERIFY2(PassScaling(run, answers), "the scaling did not fit in the boxes");
        } else if (IsLineExercise(n)) {
            FitLineExactly(run.Doc());
            answers.Then(PressOk); // "Correct!"
            ClickForward(run);
        } else if (IsErrorExercise(n)) {
            const bool randomOnly = run.Doc().m_dataSet.m_systematicError == 0.0;
            FitLineExactly(run.Doc());
            answers.Then(ChooseErrorType(randomOnly)).Then(PressOk);
            ClickForward(run);
        } else if (n == 48) {
            answers.Then(qualitytest::ClickPattern(qualitytest::RightPattern(run.Doc().m_dataSet)))
                .Then(PressOk);
            ClickForward(run);
        } else if (n == 50) {
            answers.Then(qualitytest::ClickSlope(qualitytest::RightSlope(run.Doc().m_dataSet)))
                .Then(PressOk);
            ClickForward(run);
        } else if (n == 52) {
            answers
                .Then(qualitytest::ClickStraightening(
                    qualitytest::RightStraightening(run.Doc().m_dataSet)))
                .Then(PressOk);
            ClickForward(run);
        } else {
            ClickForward(run);
        }
        QVERIFY2(answers.Remaining() == 0, qPrintable(QStringLiteral("screen %1").arg(n)));
        QVERIFY2(answers.Unexpected() == 0,
            qPrintable(QStringLiteral("screen %1: %2").arg(n).arg(answers.m_shown.join(u'|'))));
        visited << run.Screen();
        // The pane shows the screen reached.
        QCOMPARE(run.Control().m_strText, run.Doc().m_screens[run.Screen()].m_strText);
    }
    QList<int> expected;
    for (int n = 0; n <= kLastScreen; ++n) {
        if ((n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34))
            continue;
        expected << n;
    }
    QCOMPARE(visited, expected);
    // Every exercise is marked passed; the messages were the "Correct!" ones.
    for (int n : { 4, 6, 9, 18, 19, 27, 28, 29, 30, 38, 39, 41, 42, 48, 50, 52 })
        QVERIFY2(run.Doc().m_screens[n].m_bCompleted == 1, qPrintable(QString::number(n)));
    for (const QString &message : answers.m_shown) {
        if (!QStringList {
                u"Exponent"_s, u"Error Type"_s, u"Residual Pattern"_s, u"Slope"_s, u"Straighten"_s }
                 .contains(message))
            QVERIFY2(message.startsWith(QStringLiteral("Correct!")), qPrintable(message));
    }
    QVERIFY(!run.Control().m_btnForward->isEnabled());
}

void TestLessonFlow::wrongScalingStaysThenPasses()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 4);
    // Reversed vertical values.
    CGraphAxes &axes = run.Doc().m_graph;
    for (int i = 0; i < axes.m_nYEdits; ++i)
        QTest::keyClicks(run.Graph().AxisBoxes(Axis::Vertical)[i], QString::number(1000 - 250 * i));
    answers.Then(PressOk);
    ClickForward(run);
    QCOMPARE(run.Screen(), 4);
    QCOMPARE(run.Session().LastScalingResult(), 3);
    QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 0);
    QCOMPARE(answers.m_shown.size(), 1);
    QVERIFY(answers.m_shown.last().startsWith(
        QStringLiteral("The vertical axis scaling values are reversed.")));
    // Not a number in the first horizontal box.
    for (int i = 0; i < axes.m_nYEdits; ++i) {
        QLineEdit *box = run.Graph().AxisBoxes(Axis::Vertical)[i];
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    QTest::keyClicks(run.Graph().AxisBoxes(Axis::Horizontal)[0], QStringLiteral("abc"));
    answers.Then(PressOk);
    ClickForward(run);
    QCOMPARE(run.Screen(), 4);
    QCOMPARE(run.Session().LastScalingResult(), 7);
    // Right values: on to 5, marked passed, no message.
    QVERIFY(PassScaling(run, answers));
    QCOMPARE(run.Screen(), 5);
    QCOMPARE(run.Session().LastScalingResult(), 0);
    QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 1);
    QCOMPARE(answers.m_shown.size(), 2);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::backPastFollowUpLeadsToItsExercise()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 4);
    QVERIFY(PassScaling(run, answers));
    QCOMPARE(run.Screen(), 5);
    ClickForward(run);
    QCOMPARE(run.Screen(), 6);
    // Fail screen 6 (empty boxes read as 0), then Back: screen 5 showed the
    // work of 4's pass, which 6 has replaced, so Back leads to 4 itself
    // (never to a 5 that would read 6's failed result). 4 was passed before,
    // so the repeat is offered there; OK keeps 4.
    answers.Then(PressOk);
    ClickForward(run);
    QCOMPARE(run.Screen(), 6);
    QVERIFY(run.Session().LastScalingResult() >= 2 && run.Session().LastScalingResult() <= 11);
    answers.Then(PressOk);
    QTest::mouseClick(run.Control().m_btnBack, Qt::LeftButton);
    QCOMPARE(run.Screen(), 4);
    QCOMPARE(answers.m_shown.last(), kRepeat);
    QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 0);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::decliningRepeatSkipsFollowUp()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 4);
    QVERIFY(PassScaling(run, answers));
    QCOMPARE(run.Screen(), 5);
    // Back to 4 offers the repeat; Esc declines it and skips 5.
    answers.Then(PressEsc);
    QTest::keyClick(&run.Graph(), Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(answers.m_shown, QStringList { kRepeat });
    QCOMPARE(run.Screen(), 6);
    QCOMPARE(run.Control().m_strText, run.Doc().m_screens[6].m_strText);
    QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 1);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::acceptingRepeatStaysWithFreshData()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 4);
    QVERIFY(PassScaling(run, answers));
    answers.Then(PressOk);
    QTest::mouseClick(run.Control().m_btnBack, Qt::LeftButton);
    QCOMPARE(run.Screen(), 4);
    QCOMPARE(run.Doc().m_screens[4].m_bCompleted, 0);
    // New, empty boxes; the exercise can be passed again.
    QVERIFY(run.Graph().AxisBoxes(Axis::Vertical).back()->text().isEmpty());
    QVERIFY(PassScaling(run, answers));
    QCOMPARE(run.Screen(), 5);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::cancelledExponentDialogKeepsScreen()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 9);
    QVERIFY(TypeCorrectScaling(run));
    answers.Then(PressEsc);
    ClickForward(run);
    QCOMPARE(run.Screen(), 9);
    QCOMPARE(run.Session().LastExponentResult(), 1);
    QCOMPARE(answers.m_shown, QStringList { QStringLiteral("Exponent") });
    QCOMPARE(run.Doc().m_screens[9].m_bCompleted, 0);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::wrongExponentSendsBackFromFollowUp()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 9);
    int exponent = 0;
    QVERIFY(TypeCorrectScaling(run, &exponent));
    // The dialog offers the exponents -7 to 7 with 0 chosen.
    bool zeroChosen = false;
    QString instructions;
    answers.Then([&](CExponentDlg &dialog) {
        auto *zero = dialog.findChild<QAbstractButton *>(CExponentDlg::ButtonName(0));
        auto *text = dialog.findChild<QLabel *>(u"instructionsText"_s);
        QVERIFY(zero && text);
        zeroChosen = zero->isChecked();
        instructions = text->text();
        ChooseExponent(exponent + 2)(dialog);
    });
    answers.Then(PressOk); // the range message
    ClickForward(run);
    QVERIFY(zeroChosen);
    QCOMPARE(instructions, QString::fromUtf8(kExponentInstructions));
    QCOMPARE(run.Screen(), 9);
    QVERIFY(run.Session().LastExponentResult() >= 2 && run.Session().LastExponentResult() <= 11);
    // Screen 10 (reached past the exercise) sends the student back to 9.
    Enter(run, 10);
    ClickForward(run);
    QCOMPARE(run.Screen(), 9);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::wrongErrorTypeStaysWithoutCountingFailure()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    for (int n : { 27, 28, 29, 30 }) {
        Enter(run, n);
        const bool randomOnly = run.Doc().m_dataSet.m_systematicError == 0.0;
        FitLineExactly(run.Doc());
        QString question;
        answers.Then([&](CErrorTypeDlg &dialog) {
            auto *text = dialog.findChild<QLabel *>(u"questionText"_s);
            auto *random = dialog.findChild<QAbstractButton *>(u"randomErrorButton"_s);
            QVERIFY(text && random);
            question = text->text();
            QVERIFY(random->isChecked());
            ChooseErrorType(!randomOnly)(dialog);
        });
        answers.Then(PressOk);
        ClickForward(run);
        QCOMPARE(run.Screen(), n);
        QVERIFY2(
            question.startsWith(n <= 28 ? QStringLiteral("Do the force and acceleration data")
                                        : QStringLiteral("Do the altitude and temperature data")),
            qPrintable(question));
        QVERIFY(answers.m_shown.last().startsWith(
            QStringLiteral("You have correctly fit a line through the data. However")));
        QCOMPARE(run.Doc().m_dataSet.m_nFailedAttempts, 0);
    }
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::cancelledErrorTypeGradesNothing()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 27);
    answers.Then(PressEsc);
    ClickForward(run);
    QCOMPARE(run.Screen(), 27);
    QCOMPARE(answers.m_shown, QStringList { QStringLiteral("Error Type") });
    QCOMPARE(run.Doc().m_dataSet.m_nFailedAttempts, 0);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFlow::attemptLimitReloadsTheExercise()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 18);
    // The student's line as it starts is far from the correct one.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        answers.Then(PressOk);
        ClickForward(run);
        QCOMPARE(run.Screen(), 18);
        QCOMPARE(run.Doc().m_dataSet.m_nFailedAttempts, attempt);
    }
    const QList<QPointF> before = run.Doc().m_dataSet.m_points.points;
    answers.Then(PressOk);
    ClickForward(run);
    QVERIFY(answers.m_shown.last().startsWith(
        QStringLiteral("You have exceeded the maximum number of failed attempts")));
    // Screen 18 again, with fresh data and a fresh count.
    QCOMPARE(run.Screen(), 18);
    QCOMPARE(run.Doc().m_dataSet.m_nFailedAttempts, 0);
    const QList<QPointF> &after = run.Doc().m_dataSet.m_points.points;
    bool differs = false;
    for (int i = 0; i < after.size() && i < before.size(); ++i)
        differs = differs || after[i].y() != before[i].y();
    QVERIFY(differs);
    QCOMPARE(run.Doc().m_dataSet.m_bShowCorrectLine, 0);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Unexpected(), 0);
}

// While the attempts-exceeded message is up, the graph pane shows the
// correct line it speaks of: a full paint of the revealed state, made while
// the message waits.
void TestLessonFlow::revealedLineShowsBehindTheAttemptsMessage()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 18);
    CDataSet &data = run.Doc().m_dataSet;
    data.m_nFailedAttempts = kMaxFailedAttempts;
    run.Graph().repaint();
    const QImage before = run.Graph().Picture();
    bool revealed = false;
    bool repainted = false;
    bool sameAsAFullPaint = false;
    answers.Then([&](QDialog &dialog) {
        revealed = data.m_bShowCorrectLine == 1 && data.m_bShowStudentLine == 0;
        repainted = QTest::qWaitFor([&] { return run.Graph().Picture() != before; }, 5000);
        const QImage shown = run.Graph().Picture();
        run.Graph().repaint();
        sameAsAFullPaint = run.Graph().Picture() == shown;
        PressOk(dialog);
    });
    ClickForward(run);
    QVERIFY(answers.m_shown.last().startsWith(
        QStringLiteral("You have exceeded the maximum number of failed attempts")));
    QVERIFY(revealed);
    QVERIFY(repainted);
    QVERIFY(sameAsAFullPaint);
    // Afterwards the exercise starts again, the correct line hidden.
    QCOMPARE(run.Screen(), 18);
    QCOMPARE(data.m_bShowCorrectLine, 0);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Unexpected(), 0);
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
    const bool accept = after == 18;
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 18);
    FitLineExactly(run.Doc());
    answers.Then(PressOk);
    ClickForward(run);
    QCOMPARE(run.Screen(), 19);
    QStringList buttons;
    answers.Then([&how, &buttons](CMessageDlg &dialog) {
        auto *repeat = dialog.findChild<QAbstractButton *>(u"positiveButton"_s);
        auto *goOn = dialog.findChild<QAbstractButton *>(u"negativeButton"_s);
        for (QAbstractButton *button : { repeat, goOn })
            buttons << (button ? button->text() : QString());
        if (how == u"Enter")
            PressEnter(dialog);
        else if (how == u"click Repeat" && repeat)
            QTest::mouseClick(repeat, Qt::LeftButton);
        else if (how == u"click Go on" && goOn)
            QTest::mouseClick(goOn, Qt::LeftButton);
        else if (how == u"Esc")
            PressEsc(dialog);
        else
            dialog.close();
    });
    QTest::mouseClick(run.Control().m_btnBack, Qt::LeftButton);
    QCOMPARE(answers.m_shown.last(), kRepeat);
    QCOMPARE(buttons, (QStringList { u"&Repeat"_s, u"&Go on"_s }));
    QCOMPARE(run.Screen(), after);
    QCOMPARE(run.Doc().m_screens[18].m_bCompleted, accept ? 0 : 1);
    QCOMPARE(run.Control().m_strText, run.Doc().m_screens[after].m_strText);
    // The offer is not made again for the screen reached by declining.
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Unexpected(), 0);
}

QTEST_MAIN(TestLessonFlow)
#include "tst_lessonflow.moc"
