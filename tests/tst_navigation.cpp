// SPDX-License-Identifier: MIT
// Moving through the screens with the real main window: the next-screen rule,
// Back and Forward from keys, menu and buttons, the lesson commands with their
// check marks, and the pane's text, buttons and menu states on every screen.
#include "app/commands.h"
#include "app/fixedtoolbar.h"
#include "graph/grapheditboxes.h"
#include "lesson/screenloader.h"
#include "session/navigation.h"
#include "shellharness.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The screens a student can reach, in order.
QList<int> VisitedScreens()
{
    QList<int> screens;
    for (int n = 0; n <= kLastScreen; ++n) {
        if ((n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34))
            continue;
        screens << n;
    }
    return screens;
}

// The screens that show no graph, where printing is off.
bool ShowsGraph(int n)
{
    return !QList<int> { 0, 1, 11, 15, 20, 23, 31, 35, 44, 45, 53, 54 }.contains(n);
}

QString Shown(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Makes screen n current the way a student gets there without grading:
// through the lesson command of its lesson, then Forward over screens that
// need no answer. Only for screens whose way there holds no exercise.
void Enter(RunningApp &run, int n)
{
    run.Doc().EnterScreen(n);
    run.ShowScreen(n);
    QCoreApplication::processEvents();
}

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nextScreenIndex_data();
    void nextScreenIndex();
    void startsOnWelcomeScreen();
    void keypadKeysMoveForwardAndBack();
    void goMenuAndToolbarMove();
    void backStopsAtStartAndLessonIntros_data();
    void backStopsAtStartAndLessonIntros();
    void forwardJumpsFromLessonEnds_data();
    void forwardJumpsFromLessonEnds();
    void forwardOnLastScreenDoesNothing();
    void paneAndMenusFollowEveryScreen();
    void lessonCommandsFromAnywhere_data();
    void lessonCommandsFromAnywhere();
    void lessonCommandTwiceMakesFreshData();
    void checkMarkClearedOnFinalScreen();
    void clickInPaneKeepsCommandsWithGraphView();
    void keypadWithEditBoxFocused();

private:
    QTemporaryDir m_settings;
};

void TestNavigation::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestNavigation::nextScreenIndex_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<int>("next");
    QTest::newRow("0") << 0 << false << 1;
    QTest::newRow("3") << 3 << true << 4;
    QTest::newRow("4") << 4 << false << 5;
    QTest::newRow("4 skip") << 4 << true << 6;
    QTest::newRow("6 skip") << 6 << true << 8;
    QTest::newRow("9") << 9 << false << 10;
    QTest::newRow("9 skip") << 9 << true << 11;
    QTest::newRow("10") << 10 << false << 11;
    QTest::newRow("11") << 11 << false << 15;
    QTest::newRow("18 skip") << 18 << true << 19;
    QTest::newRow("20") << 20 << true << 23;
    QTest::newRow("31") << 31 << false << 35;
    QTest::newRow("42 skip") << 42 << true << 43;
    QTest::newRow("44") << 44 << false << 45;
    QTest::newRow("45") << 45 << false << 46;
    QTest::newRow("48 skip") << 48 << true << 49;
    QTest::newRow("53") << 53 << false << 54;
    QTest::newRow("54") << 54 << false << 54;
    QTest::newRow("54 skip") << 54 << true << 54;
}

void TestNavigation::nextScreenIndex()
{
    QFETCH(int, a);
    QFETCH(bool, skip);
    QFETCH(int, next);
    QCOMPARE(NextScreenIndex(a, skip), next);
}

void TestNavigation::startsOnWelcomeScreen()
{
    RunningApp run;
    QVERIFY(run.Started());
    CControlView &control = run.Control();
    QCOMPARE(run.Screen(), 0);
    QCOMPARE(control.Text(), run.Doc().Screens()[0].m_strText);
    QVERIFY(control.TextBox()->toPlainText().startsWith(QStringLiteral("Welcome to Plotwise!")));
    QVERIFY(!control.BackButton()->isEnabled());
    QVERIFY(control.ForwardButton()->isEnabled());
    QCOMPARE(control.BackButton()->text(), QStringLiteral("< &Back"));
    QCOMPARE(control.ForwardButton()->text(), QStringLiteral("For&ward >"));
    QVERIFY(!run.Frame().GetAction(Command::GoBack)->isEnabled());
    QVERIFY(run.Frame().GetAction(Command::GoForward)->isEnabled());
}

void TestNavigation::keypadKeysMoveForwardAndBack()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    QList<int> screens { run.Screen() };
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
        screens << run.Screen();
    }
    QTest::keyClick(&run.Graph(), Qt::Key_Minus, Qt::KeypadModifier);
    screens << run.Screen();
    QTest::keyClick(&run.Graph(), Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(&run.Graph(), Qt::Key_Minus, Qt::KeypadModifier);
    screens << run.Screen();
    // Back on the welcome screen is disabled: the key does nothing.
    QTest::keyClick(&run.Graph(), Qt::Key_Minus, Qt::KeypadModifier);
    screens << run.Screen();
    QCOMPARE(screens, (QList<int> { 0, 1, 2, 3, 2, 0, 0 }));
    // The plain plus and minus keys are not accelerators.
    QTest::keyClick(&run.Graph(), Qt::Key_Plus);
    QCOMPARE(run.Screen(), 0);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestNavigation::goMenuAndToolbarMove()
{
    RunningApp run;
    QVERIFY(run.Started());
    CMainFrame &frame = run.Frame();
    frame.GetAction(Command::GoForward)->trigger();
    QCOMPARE(run.Screen(), 1);
    QWidget *forward = frame.ToolBar()->widgetForAction(frame.GetAction(Command::GoForward));
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(run.Screen(), 2);
    QWidget *back = frame.ToolBar()->widgetForAction(frame.GetAction(Command::GoBack));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(run.Screen(), 1);
    QTest::mouseClick(run.Control().ForwardButton(), Qt::LeftButton);
    QCOMPARE(run.Screen(), 2);
    QTest::mouseClick(run.Control().BackButton(), Qt::LeftButton);
    QCOMPARE(run.Screen(), 1);
    QCOMPARE(run.Control().Text(), run.Doc().Screens()[1].m_strText);
}

void TestNavigation::backStopsAtStartAndLessonIntros_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("after");
    QTest::newRow("welcome") << 0 << 0;
    QTest::newRow("lesson 2 intro") << 15 << 15;
    QTest::newRow("lesson 3 intro") << 23 << 23;
    QTest::newRow("lesson 4 intro") << 35 << 35;
    QTest::newRow("lesson 1 intro") << 1 << 0;
    QTest::newRow("lesson 5 intro") << 45 << 45;
    QTest::newRow("final") << 54 << 53;
    QTest::newRow("first review after lesson 3") << 36 << 35;
}

void TestNavigation::backStopsAtStartAndLessonIntros()
{
    QFETCH(int, screen);
    QFETCH(int, after);
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, screen);
    QCOMPARE(run.Frame().GetAction(Command::GoBack)->isEnabled(), screen != after);
    QCOMPARE(run.Control().BackButton()->isEnabled(), screen != after);
    QTest::keyClick(&run.Graph(), Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), after);
    // The disabled button takes no click either.
    if (screen == after) {
        QTest::mouseClick(run.Control().BackButton(), Qt::LeftButton);
        QCOMPARE(run.Screen(), after);
    }
    QCOMPARE(answers.Unexpected(), 0);
}

void TestNavigation::forwardJumpsFromLessonEnds_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("next");
    QTest::newRow("end of lesson 1") << 11 << 15;
    QTest::newRow("end of lesson 2") << 20 << 23;
    QTest::newRow("end of lesson 3") << 31 << 35;
    QTest::newRow("end of lesson 4") << 44 << 45;
    QTest::newRow("end of lesson 5") << 53 << 54;
    QTest::newRow("example") << 40 << 41;
}

void TestNavigation::forwardJumpsFromLessonEnds()
{
    QFETCH(int, screen);
    QFETCH(int, next);
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, screen);
    QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), next);
    QCOMPARE(run.Control().Text(), run.Doc().Screens()[next].m_strText);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestNavigation::forwardOnLastScreenDoesNothing()
{
    RunningApp run;
    QVERIFY(run.Started());
    Enter(run, kLastScreen);
    QVERIFY(!run.Control().ForwardButton()->isEnabled());
    // The menu command stays enabled on the final screen and does nothing, not even a refresh
    // of the pane's text.
    QVERIFY(run.Frame().GetAction(Command::GoForward)->isEnabled());
    run.Control().TextBox()->setPlainText(QStringLiteral("marker"));
    run.Frame().GetAction(Command::GoForward)->trigger();
    QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), kLastScreen);
    QCOMPARE(run.Control().TextBox()->toPlainText(), QStringLiteral("marker"));
}

void TestNavigation::paneAndMenusFollowEveryScreen()
{
    RunningApp run;
    QVERIFY(run.Started());
    QVERIFY(run.AwaitPrinterTest());
    CMainFrame &frame = run.Frame();
    for (bool printer : { true, false }) {
        run.Session().SetPrinterAvailable(printer);
        for (int n : VisitedScreens()) {
            // The actions follow the screen shown, with no update asked.
            Enter(run, n);
            const QByteArray where = QByteArray::number(n) + (printer ? " with printer" : "");
            const bool back = !QList<int> { 0, 15, 23, 35, 45 }.contains(n);
            QVERIFY2(run.Control().BackButton()->isEnabled() == back, where);
            QVERIFY2(run.Control().BackEnabled() == back, where);
            QVERIFY2(frame.GetAction(Command::GoBack)->isEnabled() == back, where);
            QVERIFY2(run.Control().ForwardButton()->isEnabled() == (n != kLastScreen), where);
            QVERIFY2(frame.GetAction(Command::GoForward)->isEnabled(), where);
            QVERIFY2(
                run.Control().TextBox()->toPlainText() == Shown(run.Doc().Screens()[n].m_strText),
                where);
            QVERIFY2(!run.Control().Text().isEmpty(), where);
            // A graph, or the summary at the end of a lesson, prints.
            const bool print
                = printer && (ShowsGraph(n) || QList<int> { 11, 20, 31, 44, 53 }.contains(n));
            QVERIFY2(frame.GetAction(Command::FilePrint)->isEnabled() == print, where);
            QVERIFY2(frame.GetAction(Command::FilePrintPreview)->isEnabled() == print, where);
            QVERIFY2(frame.GetAction(Command::FilePrintSetup)->isEnabled() == printer, where);
            for (int lesson = 1; lesson <= kLessonCount; ++lesson)
                QVERIFY2(frame.GetAction(*LessonCommand(lesson))->isEnabled(), where);
        }
    }
}

void TestNavigation::lessonCommandsFromAnywhere_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("file");
    QTest::newRow("Ctrl+1 from the welcome") << 0 << int(Qt::Key_1) << 1 << 1 << u"lesson1.txt"_s;
    QTest::newRow("Ctrl+2 from lesson 4") << 40 << int(Qt::Key_2) << 2 << 15 << u"lesson2.txt"_s;
    QTest::newRow("Ctrl+3 from lesson 1") << 5 << int(Qt::Key_3) << 3 << 23 << u"lesson3.txt"_s;
    QTest::newRow("Ctrl+4 from the end") << 54 << int(Qt::Key_4) << 4 << 35 << u"lesson4.txt"_s;
    QTest::newRow("Ctrl+5 from lesson 2") << 18 << int(Qt::Key_5) << 5 << 45 << u"lesson5.txt"_s;
}

void TestNavigation::lessonCommandsFromAnywhere()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, lesson);
    QFETCH(int, first);
    QFETCH(QString, file);
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    // Even an exercise passed before is entered without the repeat offer.
    run.Doc().Screens()[first].m_bCompleted = true;
    Enter(run, from);
    QTest::keyClick(&run.Graph(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(run.Screen(), first);
    QCOMPARE(run.Session().CheckedLesson(), lesson);
    // The menu need not open for its check marks to be right.
    for (int other = 1; other <= kLessonCount; ++other)
        QCOMPARE(run.Frame().GetAction(*LessonCommand(other))->isChecked(), other == lesson);
    ScreenRecord fromFile;
    LoadScreen(fromFile, first);
    QVERIFY(fromFile.m_strText.size() > 0);
    QCOMPARE(run.Control().Text(), fromFile.m_strText);
    QVERIFY(ScreenFilePath(first).endsWith(file));
    QCOMPARE(answers.Unexpected(), 0);
    QCOMPARE(answers.m_shown, QStringList());
}

void TestNavigation::lessonCommandTwiceMakesFreshData()
{
    RunningApp run;
    QVERIFY(run.Started());
    // Lesson 2's first graph is a banner; take lesson 4 from its intro to an
    // exercise, then start lesson 4 again.
    run.Frame().GetAction(Command::LessonBestFit)->trigger();
    run.Frame().GetAction(Command::LessonBestFit)->trigger();
    QCOMPARE(run.Screen(), 15);
    QCOMPARE(run.Session().CheckedLesson(), 2);
    QVERIFY(run.Frame().GetAction(Command::LessonBestFit)->isChecked());
    // A screen with generated data, entered twice, gets new points.
    Enter(run, 18);
    const QList<QPointF> before = run.Doc().DataSet().m_points.points;
    Enter(run, 18);
    const QList<QPointF> &after = run.Doc().DataSet().m_points.points;
    QCOMPARE(after.size(), before.size());
    bool differs = false;
    for (int i = 0; i < after.size(); ++i)
        differs = differs || after[i].y() != before[i].y();
    QVERIFY(differs);
}

void TestNavigation::checkMarkClearedOnFinalScreen()
{
    RunningApp run;
    QVERIFY(run.Started());
    run.Frame().GetAction(Command::LessonLineQuality)->trigger();
    Enter(run, 53);
    QVERIFY(run.Frame().GetAction(Command::LessonLineQuality)->isChecked());
    QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), kLastScreen);
    // Painting the final screen clears the mark; the menu follows.
    QTRY_COMPARE(run.Session().CheckedLesson(), kNoLesson);
    QTRY_VERIFY(!run.Frame().GetAction(Command::LessonLineQuality)->isChecked());
}

void TestNavigation::clickInPaneKeepsCommandsWithGraphView()
{
    RunningApp run;
    QVERIFY(run.Started());
    CControlView &control = run.Control();
    QTest::mouseClick(control.TextBox()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, control.height() - 2));
    // The commands still run, and the Go and Lessons items stay available.
    QVERIFY(run.Frame().GetAction(Command::GoForward)->isEnabled());
    QVERIFY(run.Frame().GetAction(Command::LessonErrors)->isEnabled());
    QTest::keyClick(control.TextBox(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(run.Screen(), 23);
    QTest::keyClick(control.TextBox(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), 24);
    QVERIFY(run.Frame().GetAction(Command::GoBack)->isEnabled());
    // The box is read-only: typing changes nothing, and Backspace there is
    // Go > Back, as outside any field.
    const QString text = control.TextBox()->toPlainText();
    QTest::keyClicks(control.TextBox(), QStringLiteral("xyz"));
    QCOMPARE(control.TextBox()->toPlainText(), text);
    QCOMPARE(run.Screen(), 24);
    QTest::keyClick(control.TextBox(), Qt::Key_Backspace);
    QCOMPARE(run.Screen(), 23);
}

void TestNavigation::keypadWithEditBoxFocused()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    Enter(run, 4);
    CGraphAxes &axes = run.Doc().Graph();
    QCOMPARE(axes.m_nYEdits, 5);
    QLineEdit *top = run.Graph().AxisBoxes(Axis::Vertical).back();
    QVERIFY(top);
    top->setFocus();
    QTest::keyClicks(top, QStringLiteral("12"));
    // Forward from the box: the check runs (the empty boxes read as 0 miss the
    // data) and the key types nothing.
    answers.Then(PressOk);
    QTest::keyClick(top, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.m_shown.size(), 1);
    QVERIFY(answers.m_shown.first().startsWith(QStringLiteral("The vertical axis range")));
    QCOMPARE(run.Screen(), 4);
    QCOMPARE(top->text(), QStringLiteral("12"));
    // Back from the box, too.
    QTest::keyClick(top, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), 3);
    QCOMPARE(answers.Unexpected(), 0);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
