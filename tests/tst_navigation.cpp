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
QList<int> visitedScreens()
{
    // The gaps are the numbers that the forward jumps pass over: 11 goes to 15, 20 to 23 and 31 to
    // 35. A change to those jumps in nextScreenIndex has to be matched here, or the walk over
    // every screen enters one no student sees.
    QList<int> screens;
    for (int n = 0; n <= kLastScreen; ++n) {
        if ((n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34))
            continue;
        screens << n;
    }
    return screens;
}

// The screens that show no graph, where printing is off.
bool showsGraph(int n)
{
    // True for a number outside the list. The list is about graphs alone: 11, 20, 31, 44 and 53
    // are in it and still print, because they show a lesson summary, so the caller adds those five
    // itself.
    return !QList<int> { 0, 1, 11, 15, 20, 23, 31, 35, 44, 45, 53, 54 }.contains(n);
}

// A QPlainTextEdit hands its text back with plain \n between lines, while a screen's stored text
// may hold \r\n. Without this step a correct pane would compare as different.
QString shown(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Makes screen n current the way a student gets there without grading:
// through the lesson command of its lesson, then Forward over screens that
// need no answer. Only for screens whose way there holds no exercise.
void enter(RunningApp &run, int n)
{
    // Sets the document first and then the window, with no command, key or answer check in
    // between, so a test can start on any screen. The events are run before returning so that the
    // caller can read the widgets at once.
    run.doc().enterScreen(n);
    run.showScreen(n);
    QCoreApplication::processEvents();
}

} // namespace

// Each slot with a _data partner runs once per row of that table. The slots that need a window
// build their own RunningApp, so no screen, check mark or completed flag carries over from one
// test or row to the next.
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
    // QTemporaryDir deletes its folder when destroyed. As a member it outlives every RunningApp
    // made in the slots.
    QTemporaryDir m_settings;
};

// Qt Test runs this before the other slots, so the settings are redirected before the first
// RunningApp starts. If the folder can't be made, the failure here stops the whole run.
void TestNavigation::initTestCase()
{
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

// The skip flag passes over one more screen only from some places: 4 goes to 6, 6 to 8 and 9 to
// 11, but 3, 18, 42 and 48 still move by one. The jump at a lesson's end depends on the screen
// being left, so skipping from 9 lands on 11 and not on 15. The last screen returns itself either
// way.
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
    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the free function.
    QCOMPARE(::nextScreenIndex(a, skip), next);
}

void TestNavigation::startsOnWelcomeScreen()
{
    RunningApp run;
    QVERIFY(run.started());
    ControlView &control = run.control();
    QCOMPARE(run.screen(), 0);
    QCOMPARE(control.text(), run.doc().screens()[0].m_text);
    QVERIFY(control.textBox()->toPlainText().startsWith(QStringLiteral("Welcome to Plotwise!")));
    QVERIFY(!control.backButton()->isEnabled());
    QVERIFY(control.forwardButton()->isEnabled());
    QCOMPARE(control.backButton()->text(), QStringLiteral("< &Back"));
    QCOMPARE(control.forwardButton()->text(), QStringLiteral("For&ward >"));
    // The pane's buttons and the menu actions are separate objects with their own enabled state,
    // so both are checked.
    QVERIFY(!run.frame().actionFor(Command::GoBack)->isEnabled());
    QVERIFY(run.frame().actionFor(Command::GoForward)->isEnabled());
}

void TestNavigation::keypadKeysMoveForwardAndBack()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    // The list holds the start and the screen after each recorded step: 0, then 1, 2, 3 for three
    // pluses, 2 for one minus, 0 for two more minuses recorded together, and 0 again for the minus
    // that has nowhere to go.
    QList<int> screens { run.screen() };
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
        screens << run.screen();
    }
    QTest::keyClick(&run.graph(), Qt::Key_Minus, Qt::KeypadModifier);
    screens << run.screen();
    QTest::keyClick(&run.graph(), Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(&run.graph(), Qt::Key_Minus, Qt::KeypadModifier);
    screens << run.screen();
    // Back on the welcome screen is disabled: the key does nothing.
    QTest::keyClick(&run.graph(), Qt::Key_Minus, Qt::KeypadModifier);
    screens << run.screen();
    QCOMPARE(screens, (QList<int> { 0, 1, 2, 3, 2, 0, 0 }));
    // The plain plus and minus keys are not accelerators.
    QTest::keyClick(&run.graph(), Qt::Key_Plus);
    // Forward is enabled on screen 0, so a plain plus that acted as a shortcut would show here as
    // screen 1.
    QCOMPARE(run.screen(), 0);
    QCOMPARE(answers.unexpected(), 0);
}

void TestNavigation::goMenuAndToolbarMove()
{
    RunningApp run;
    QVERIFY(run.started());
    MainFrame &frame = run.frame();
    frame.actionFor(Command::GoForward)->trigger();
    QCOMPARE(run.screen(), 1);
    // Clicking the tool button that the toolbar made for the action tests the button itself, where
    // trigger() above stands for the menu.
    QWidget *forward = frame.toolBar()->widgetForAction(frame.actionFor(Command::GoForward));
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(run.screen(), 2);
    QWidget *back = frame.toolBar()->widgetForAction(frame.actionFor(Command::GoBack));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(run.screen(), 1);
    QTest::mouseClick(run.control().forwardButton(), Qt::LeftButton);
    QCOMPARE(run.screen(), 2);
    QTest::mouseClick(run.control().backButton(), Qt::LeftButton);
    QCOMPARE(run.screen(), 1);
    // The number alone could be right while the pane still showed the screen before, so the text
    // is compared too.
    QCOMPARE(run.control().text(), run.doc().screens()[1].m_text);
}

// Equal numbers in a row mean that Back is disabled there. Lesson 1's intro is the exception among
// the intros: it leads back to the welcome screen, 1 to 0, while 15, 23, 35 and 45 stay put.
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
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, screen);
    QCOMPARE(run.frame().actionFor(Command::GoBack)->isEnabled(), screen != after);
    QCOMPARE(run.control().backButton()->isEnabled(), screen != after);
    // The key is sent even where Back is disabled, to show that a disabled action's shortcut moves
    // nothing.
    QTest::keyClick(&run.graph(), Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), after);
    // The disabled button takes no click either.
    if (screen == after) {
        QTest::mouseClick(run.control().backButton(), Qt::LeftButton);
        QCOMPARE(run.screen(), after);
    }
    QCOMPARE(answers.unexpected(), 0);
}

// These are the jumps of the nextScreenIndex table again, this time through the key and the
// window. The example row, 40 to 41, is the ordinary step by one for contrast.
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
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, screen);
    QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), next);
    QCOMPARE(run.control().text(), run.doc().screens()[next].m_text);
    QCOMPARE(answers.unexpected(), 0);
}

void TestNavigation::forwardOnLastScreenDoesNothing()
{
    RunningApp run;
    QVERIFY(run.started());
    enter(run, kLastScreen);
    QVERIFY(!run.control().forwardButton()->isEnabled());
    // The menu command stays enabled on the final screen and does nothing, not even a refresh
    // of the pane's text.
    QVERIFY(run.frame().actionFor(Command::GoForward)->isEnabled());
    // Loading the screen again would overwrite this marker, which the screen number alone could
    // not reveal, since it stays the same.
    run.control().textBox()->setPlainText(QStringLiteral("marker"));
    run.frame().actionFor(Command::GoForward)->trigger();
    QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), kLastScreen);
    QCOMPARE(run.control().textBox()->toPlainText(), QStringLiteral("marker"));
}

void TestNavigation::paneAndMenusFollowEveryScreen()
{
    RunningApp run;
    QVERIFY(run.started());
    // The wait comes before the loop sets the printer state by hand, so that a late result of the
    // program's own test can't replace it.
    QVERIFY(run.awaitPrinterTest());
    MainFrame &frame = run.frame();
    for (bool printer : { true, false }) {
        run.session().setPrinterAvailable(printer);
        for (int n : visitedScreens()) {
            // The actions follow the screen shown, with no update asked.
            enter(run, n);
            // Names the failing screen and pass in the message, such as "18 with printer" or just
            // "18".
            const QByteArray where = QByteArray::number(n) + (printer ? " with printer" : "");
            // The start and the intros of lessons 2 to 5, the same stops as in the table for Back.
            // Screen 1 is not among them.
            const bool back = !QList<int> { 0, 15, 23, 35, 45 }.contains(n);
            QVERIFY2(run.control().backButton()->isEnabled() == back, where);
            QVERIFY2(run.control().backEnabled() == back, where);
            QVERIFY2(frame.actionFor(Command::GoBack)->isEnabled() == back, where);
            // On the last screen the button and the menu action differ: the button is disabled,
            // the action stays enabled and does nothing.
            QVERIFY2(run.control().forwardButton()->isEnabled() == (n != kLastScreen), where);
            QVERIFY2(frame.actionFor(Command::GoForward)->isEnabled(), where);
            QVERIFY2(run.control().textBox()->toPlainText() == shown(run.doc().screens()[n].m_text),
                where);
            // Without this, an empty pane would match an empty stored text in the check above.
            QVERIFY2(!run.control().text().isEmpty(), where);
            // A graph, or the summary at the end of a lesson, prints.
            const bool print
                = printer && (showsGraph(n) || QList<int> { 11, 20, 31, 44, 53 }.contains(n));
            // With a printer, 18 prints its graph and 11 its summary, while 1 and 54 have neither
            // and don't print. Without a printer no screen prints. Print setup depends on the
            // printer alone.
            QVERIFY2(frame.actionFor(Command::FilePrint)->isEnabled() == print, where);
            QVERIFY2(frame.actionFor(Command::FilePrintPreview)->isEnabled() == print, where);
            QVERIFY2(frame.actionFor(Command::FilePrintSetup)->isEnabled() == printer, where);
            for (int lesson = 1; lesson <= kLessonCount; ++lesson)
                QVERIFY2(frame.actionFor(*lessonCommand(lesson))->isEnabled(), where);
        }
    }
}

// The key is kept as an int and turned back into a Qt::Key when it is sent. The column first holds
// the lesson's intro screen, where the command must land whatever screen it came from.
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
    QVERIFY(run.started());
    ModalAnswers answers;
    // Even an exercise passed before is entered without the repeat offer.
    run.doc().screens()[first].m_completed = true;
    enter(run, from);
    QTest::keyClick(&run.graph(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(run.screen(), first);
    QCOMPARE(run.session().checkedLesson(), lesson);
    // The menu need not open for its check marks to be right.
    for (int other = 1; other <= kLessonCount; ++other)
        QCOMPARE(run.frame().actionFor(*lessonCommand(other))->isChecked(), other == lesson);
    // A fresh record read from disk, so the pane is compared with the lesson file and not with the
    // copy the document already holds.
    ScreenRecord fromFile;
    loadScreen(fromFile, first);
    QVERIFY(fromFile.m_text.size() > 0);
    QCOMPARE(run.control().text(), fromFile.m_text);
    // Only the end of the path is compared, as the folder before it depends on where the lessons
    // are installed.
    QVERIFY(screenFilePath(first).endsWith(file));
    QCOMPARE(answers.unexpected(), 0);
    QCOMPARE(answers.m_shown, QStringList());
}

void TestNavigation::lessonCommandTwiceMakesFreshData()
{
    RunningApp run;
    QVERIFY(run.started());
    // Lesson 2's first graph is a banner; take lesson 4 from its intro to an
    // exercise, then start lesson 4 again.
    run.frame().actionFor(Command::LessonBestFit)->trigger();
    // A checkable QAction outside an exclusive group flips its mark at each trigger, so two
    // triggers could leave it off. The checks below need the mark to follow the session's lesson
    // instead.
    run.frame().actionFor(Command::LessonBestFit)->trigger();
    QCOMPARE(run.screen(), 15);
    QCOMPARE(run.session().checkedLesson(), 2);
    QVERIFY(run.frame().actionFor(Command::LessonBestFit)->isChecked());
    // A screen with generated data, entered twice, gets new points.
    enter(run, 18);
    // This has to be a copy, since entering the screen again replaces the document's points. The
    // later list is read after the last change, so a reference will do there.
    const QList<QPointF> before = run.doc().dataSet().m_points.points;
    enter(run, 18);
    const QList<QPointF> &after = run.doc().dataSet().m_points.points;
    // Equal sizes also keep before[i] in range in the loop. One differing height is enough, as the
    // x values may well be the same.
    QCOMPARE(after.size(), before.size());
    bool differs = false;
    for (int i = 0; i < after.size(); ++i)
        differs = differs || after[i].y() != before[i].y();
    QVERIFY(differs);
}

void TestNavigation::checkMarkClearedOnFinalScreen()
{
    RunningApp run;
    QVERIFY(run.started());
    run.frame().actionFor(Command::LessonLineQuality)->trigger();
    // Moves to the last screen before the final one without a lesson command, so the mark set
    // above must still be there.
    enter(run, 53);
    QVERIFY(run.frame().actionFor(Command::LessonLineQuality)->isChecked());
    // The key changes the screen at once, but the paint that clears the mark waits for the event
    // loop. That is why the two checks after it retry instead of comparing once.
    QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), kLastScreen);
    // Painting the final screen clears the mark; the menu follows.
    QTRY_COMPARE(run.session().checkedLesson(), kNoLesson);
    QTRY_VERIFY(!run.frame().actionFor(Command::LessonLineQuality)->isChecked());
}

void TestNavigation::clickInPaneKeepsCommandsWithGraphView()
{
    RunningApp run;
    QVERIFY(run.started());
    ControlView &control = run.control();
    // A scroll area gets its mouse events through its viewport, so the click goes there and not to
    // the box itself. The second click hits the pane near its lower left corner.
    QTest::mouseClick(control.textBox()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, control.height() - 2));
    // The commands still run, and the Go and Lessons items stay available.
    QVERIFY(run.frame().actionFor(Command::GoForward)->isEnabled());
    QVERIFY(run.frame().actionFor(Command::LessonErrors)->isEnabled());
    // This key and those after it go to the text box, not the graph, so they work only if the box
    // lets the window's shortcuts through.
    QTest::keyClick(control.textBox(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(run.screen(), 23);
    QTest::keyClick(control.textBox(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), 24);
    QVERIFY(run.frame().actionFor(Command::GoBack)->isEnabled());
    // The box is read-only: typing changes nothing, and Backspace there is
    // Go > Back, as outside any field.
    const QString text = control.textBox()->toPlainText();
    // The screen is checked as well as the text, since a typed letter might also have set off a
    // command.
    QTest::keyClicks(control.textBox(), QStringLiteral("xyz"));
    QCOMPARE(control.textBox()->toPlainText(), text);
    QCOMPARE(run.screen(), 24);
    QTest::keyClick(control.textBox(), Qt::Key_Backspace);
    QCOMPARE(run.screen(), 23);
}

void TestNavigation::keypadWithEditBoxFocused()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    enter(run, 4);
    GraphAxes &axes = run.doc().graph();
    // Five boxes and only one filled below: the other four stay empty for the check.
    QCOMPARE(axes.m_yEdits, 5);
    QLineEdit *top = run.graph().axisBoxes(Axis::Vertical).back();
    QVERIFY(top);
    top->setFocus();
    QTest::keyClicks(top, QStringLiteral("12"));
    // Forward from the box: the check runs (the empty boxes read as 0 miss the
    // data) and the key types nothing.
    answers.then(pressOk);
    // The answer is queued before the key because the message box is modal: this call returns only
    // once the box has been closed.
    QTest::keyClick(top, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.m_shown.size(), 1);
    QVERIFY(answers.m_shown.first().startsWith(QStringLiteral("The vertical axis range")));
    // The failed check keeps the student on the exercise, and the typed text survives, with no
    // plus added to it.
    QCOMPARE(run.screen(), 4);
    QCOMPARE(top->text(), QStringLiteral("12"));
    // Back from the box, too.
    QTest::keyClick(top, Qt::Key_Minus, Qt::KeypadModifier);
    // The boxes still hold the same wrong values, yet Back leaves the screen with no message: only
    // Forward runs the check.
    QCOMPARE(run.screen(), 3);
    QCOMPARE(answers.unexpected(), 0);
}

// Supplies a main() with a QApplication, which the widgets need. The moc file is included because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
