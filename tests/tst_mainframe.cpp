// SPDX-License-Identifier: MIT
// The main window as the program starts it: title, menu texts, accelerators,
// toolbar with its images and tooltips, status bar, the fixed splitter, the
// View commands, the kept settings, the about box and the help window.
#include "app/aboutdlg.h"
#include "app/commands.h"
#include "app/fixedsplitterwnd.h"
#include "app/fixedtoolbar.h"
#include "app/helpwindow.h"
#include "platform/printers.h"
#include "shellharness.h"
#include "version.h"

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>

using namespace shelltest;
using namespace Qt::StringLiterals;

// Starts the whole program inside the test process through the shell harness's RunningApp, drives
// it with key presses, mouse clicks and commands, and reads the result back from the widgets and
// the document. What outlives a single run is the settings store and the default printer query.
// The settings are isolated once before the first test, and both are put back to a known state
// before each test function and each of its data rows, so a test never starts from what another
// one left. Slots ending in _data fill the table whose rows the slot of the same name then
// fetches.
class TestMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void titleIsTheProgramsName();
    void menuHasEveryItemInOrder();
    void promptsGoToStatusBarAndTooltips_data();
    void promptsGoToStatusBarAndTooltips();
    void toolbarHasTenButtonsInOrder();
    void toolbarTooltipsNameTheirKeys_data();
    void toolbarTooltipsNameTheirKeys();
    void toolbarImagesAreDrawn();
    void statusBarShowsPromptThenIdleText();
    void viewCommandsToggleBarsWithChecks();
    void splitterBarCannotBeDragged();
    void controlPaneKeepsFormWidth_data();
    void controlPaneKeepsFormWidth();
    void minimisingChangesNoColumn();
    void axisBoxesAskTheFramesActions_data();
    void axisBoxesAskTheFramesActions();
    void menuKeysDoWhatTheMenuSays_data();
    void menuKeysDoWhatTheMenuSays();
    void actionsCarryTheTablesKeys();
    void windowKeysTriggerTheirActions_data();
    void windowKeysTriggerTheirActions();
    void mnemonicsHaveOneOwnerEach();
    void altFOpensFileEveryTime();
    void helpTopicsOpensTheHelpDocument();
    void aboutBoxShowsWhoAndWhere();
    void firstStartUsesTheScreen_data();
    void firstStartUsesTheScreen();
    void settingsKeepPlacementAndBars();
    void commandLineFailures_data();
    void commandLineFailures();
    void printCommandsWaitForThePrinterTest_data();
    void printCommandsWaitForThePrinterTest();

private:
    // Holds the settings for the whole run of the test object; the directory is removed with it,
    // so it has to outlive every test that reads or writes QSettings.
    QTemporaryDir m_settings;
};

void TestMainFrame::initTestCase()
{
    // A failure in this slot makes Qt Test skip all the test functions, so nothing runs against
    // settings that were not isolated.
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestMainFrame::init()
{
    // Qt Test calls this before every data row too, not just once per function. A toolbar hidden
    // or a size kept by an earlier row would otherwise be restored at the next start.
    QSettings().clear();
    // Answers at once that there is a printer. This also replaces the query of
    // printCommandsWaitForThePrinterTest, which refers to a semaphore local to that test and must
    // not be called after it returns.
    platform::SetDefaultPrinterQuery([] { return true; });
}

void TestMainFrame::titleIsTheProgramsName()
{
    RunningApp run;
    QVERIFY(run.Started());
    QCOMPARE(run.Frame().windowTitle(), QStringLiteral("Plotwise"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Halverton"));
    QVERIFY(!run.Frame().windowIcon().isNull());
}

void TestMainFrame::menuHasEveryItemInOrder()
{
    RunningApp run;
    QVERIFY(run.Started());
    // Titles, then items (separators as "-") with their exact texts.
    const QStringList expected = {
        u"&File"_s,
        u"&Open data...\tCtrl+O"_s,
        u"&Save data"_s,
        u"Save data &as...\tCtrl+Shift+S"_s,
        u"-"_s,
        u"&Print...\tCtrl+P"_s,
        u"Print pre&view"_s,
        u"Print set&up..."_s,
        u"-"_s,
        u"&Export graph..."_s,
        u"Progress &report..."_s,
        u"-"_s,
        u"E&xit"_s,
        u"&View"_s,
        u"&Toolbar\tCtrl+T"_s,
        u"&Status bar\tCtrl+S"_s,
        u"&Lessons"_s,
        u"&1 Scaling\tCtrl+1"_s,
        u"&2 Best Fit Line\tCtrl+2"_s,
        u"&3 Errors\tCtrl+3"_s,
        u"&4 Least Squares Fit\tCtrl+4"_s,
        u"&5 How Good Is the Line?\tCtrl+5"_s,
        u"&Go"_s,
        u"&Back\tAlt+Left"_s,
        u"&Forward\tAlt+Right"_s,
        u"-"_s,
        u"&Continue where I left off"_s,
        u"&Start over..."_s,
        u"-"_s,
        u"&My own data\tCtrl+D"_s,
        u"&Help"_s,
        u"Help &topics\tF1"_s,
        u"-"_s,
        u"&About Plotwise"_s,
    };
    // The menus are flattened into one list: a title, then its items, then the next title. The
    // walk goes one level deep and needs a menu behind every title, so Lessons is a title of its
    // own and not a submenu of View. A missing, extra or moved item shifts the list and fails the
    // comparison.
    QStringList actual;
    for (QAction *top : run.Frame().menuBar()->actions()) {
        actual << top->text();
        for (QAction *item : top->menu()->actions())
            actual << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    QCOMPARE(actual, expected);
}

void TestMainFrame::promptsGoToStatusBarAndTooltips_data()
{
    // The two texts of a command are separate: the status text is a full sentence, the tip a short
    // name without its key.
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("tip");
    QTest::newRow("lesson 1") << Command::LessonScaling
                              << u"Starts Lesson 1, a lesson on scaling."_s
                              << u"Lesson 1: Scaling"_s;
    QTest::newRow("lesson 4") << Command::LessonLeastSquares
                              << u"Starts Lesson 4, a lesson on least-squares line fitting."_s
                              << u"Lesson 4: Least Squares Fit"_s;
    QTest::newRow("lesson 5") << Command::LessonLineQuality
                              << u"Starts Lesson 5, a lesson on residuals, the slope's uncertainty "
                                 "and straightening curves."_s
                              << u"Lesson 5: How Good Is the Line?"_s;
    QTest::newRow("back") << Command::GoBack << u"Goes back to the previous screen."_s << u"Back"_s;
    QTest::newRow("preview") << Command::FilePrintPreview << u"Display full pages."_s
                             << u"Print preview"_s;
    // The apostrophe here is the typographic U+2019, and the comparison is exact, so a straight
    // one in the program's text would fail the row.
    QTest::newRow("about")
        << Command::AppAbout
        << QString::fromUtf16(u"Display the program\u2019s version number and copyright notice.")
        << u"About Plotwise"_s;
    QTest::newRow("exit") << Command::AppExit
                          << QString::fromUtf16(
                                 u"Close the program\u2019s window and quit the program.")
                          << u"Exit"_s;
    QTest::newRow("status bar") << Command::ViewStatusBar << u"Show the status bar."_s
                                << u"Show status bar"_s;
}

void TestMainFrame::promptsGoToStatusBarAndTooltips()
{
    QFETCH(Command, command);
    QFETCH(QString, status);
    QFETCH(QString, tip);
    RunningApp run;
    QVERIFY(run.Started());
    QAction *action = run.Frame().GetAction(command);
    QVERIFY(action);
    // The status text is read from the action itself, but the tip comes from ToolTipPrompt. That
    // is the bare prompt; the toolbar's own tooltip may add a key to it, as
    // toolbarTooltipsNameTheirKeys checks.
    QCOMPARE(action->statusTip(), status);
    QCOMPARE(ToolTipPrompt(command), tip);
}

void TestMainFrame::toolbarHasTenButtonsInOrder()
{
    RunningApp run;
    QVERIFY(run.Started());
    // The toolbar's actions are the window's own, in the toolbar's order
    // (nothing where a separator stands).
    QList<QAction *> actions;
    // Separators become null, so the one list comparison checks the buttons, their order and the
    // places of the gaps: ten buttons and three separators make thirteen entries.
    for (QAction *action : run.Frame().m_wndToolBar->actions())
        actions << (action->isSeparator() ? nullptr : action);
    const auto action = [&run](Command command) { return run.Frame().GetAction(command); };
    const QList<QAction *> expected = { action(Command::FilePrint),
        action(Command::FilePrintPreview), nullptr, action(Command::LessonScaling),
        action(Command::LessonBestFit), action(Command::LessonErrors),
        action(Command::LessonLeastSquares), action(Command::LessonLineQuality), nullptr,
        action(Command::GoBack), action(Command::GoForward), nullptr, action(Command::HelpFinder) };
    // Null stands for a separator in this list, so a command whose action came back null could
    // pass for one. It would raise the count above three and is caught here, before the lists are
    // compared.
    QCOMPARE(expected.count(nullptr), 3); // every command of the toolbar has its action
    QCOMPARE(actions, expected);
}

void TestMainFrame::toolbarTooltipsNameTheirKeys_data()
{
    // The expected tip is the prompt, followed by the key in parentheses where the toolbar names
    // one: "Lesson 2: Best Fit Line" with Ctrl+2 gives "Lesson 2: Best Fit Line (Ctrl+2)".
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("tip");
    QTest::newRow("print") << Command::FilePrint << u"Print (Ctrl+P)"_s;
    QTest::newRow("preview has no key") << Command::FilePrintPreview << u"Print preview"_s;
    QTest::newRow("lesson 2") << Command::LessonBestFit << u"Lesson 2: Best Fit Line (Ctrl+2)"_s;
    QTest::newRow("lesson 5") << Command::LessonLineQuality
                              << u"Lesson 5: How Good Is the Line? (Ctrl+5)"_s;
    // Back and Forward answer to several keys. The menu names Alt+Left and Alt+Right, while the
    // tooltip names the keypad's keys, so the two texts differ on purpose here.
    QTest::newRow("back") << Command::GoBack << u"Back (Num -)"_s;
    QTest::newRow("forward") << Command::GoForward << u"Forward (Num +)"_s;
    // The menu names F1 for this command and F1 does open the help, yet the tooltip carries no
    // key.
    QTest::newRow("help topics has no key") << Command::HelpFinder << u"Help topics"_s;
}

void TestMainFrame::toolbarTooltipsNameTheirKeys()
{
    QFETCH(Command, command);
    QFETCH(QString, tip);
    RunningApp run;
    QVERIFY(run.Started());
    QCOMPARE(CFixedToolBar::ToolTipText(command), tip);
    // The tooltip the button really shows when the mouse rests on it.
    CFixedToolBar *bar = run.Frame().m_wndToolBar;
    // The toolbar makes the button itself, so it can be reached only through the action it was
    // made for; the result is null if the action is not on this toolbar.
    QWidget *button = bar->widgetForAction(run.Frame().GetAction(command));
    QVERIFY(button);
    const QPoint local = button->rect().center();
    // Sending the help event directly skips the hover delay. It needs the same point twice: in the
    // button's coordinates to find the tip, and in screen coordinates to place it.
    QHelpEvent help(QEvent::ToolTip, local, button->mapToGlobal(local));
    QApplication::sendEvent(button, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    // The tooltip belongs to the whole application and not to this run's window, so it is taken
    // down here and not left showing for the next row.
    QToolTip::hideText();
}

void TestMainFrame::toolbarImagesAreDrawn()
{
    // Ten distinct, non-empty images of 16 x 16.
    QList<QImage> images;
    for (int i = 0; i < 10; ++i) {
        const QIcon icon = CFixedToolBar::ButtonImage(i);
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(i)));
        // The ratio of 1.0 asks for 16 x 16 real pixels whatever the scale of the screen. An icon
        // may hand back a smaller pixmap than asked for, which the size check then catches.
        const QImage image = icon.pixmap(QSize(16, 16), 1.0).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        // One pixel with any alpha is enough: an image that loads but is fully transparent would
        // pass the null and size checks and still show an empty button.
        bool anyOpaque = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                anyOpaque = anyOpaque || qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(anyOpaque);
        // QImage compares by content, so two buttons given the same picture fail at the later
        // index.
        QVERIFY(!images.contains(image));
        images << image;
    }
    // Index 10 is one past the last button, and the lookup has to answer with a null icon there.
    QVERIFY(CFixedToolBar::ButtonImage(10).isNull());
    QVERIFY(!CPlotwiseApp::ProgramIcon().pixmap(256).isNull());
}

void TestMainFrame::statusBarShowsPromptThenIdleText()
{
    RunningApp run;
    QVERIFY(run.Started());
    QStatusBar *bar = run.Frame().statusBar();
    QCOMPARE(bar->currentMessage(), QStringLiteral("For Help, press F1."));
    // A highlighted menu item sends its status tip; leaving it sends an empty one.
    run.Frame().GetAction(Command::GoForward)->showStatusText(&run.Frame());
    QCOMPARE(bar->currentMessage(), QStringLiteral("Goes forward to the next screen."));
    // The braces matter: with round brackets the line would declare a function taking a function
    // that returns QString, not an event.
    QStatusTipEvent leave { QString() };
    QApplication::sendEvent(&run.Frame(), &leave);
    // The empty tip has to bring the idle text back; simply clearing the message would leave the
    // bar blank.
    QCOMPARE(bar->currentMessage(), QStringLiteral("For Help, press F1."));
}

void TestMainFrame::viewCommandsToggleBarsWithChecks()
{
    RunningApp run;
    QVERIFY(run.Started());
    CMainFrame &frame = run.Frame();
    QAction *toolbar = frame.GetAction(Command::ViewToolBar);
    QAction *status = frame.GetAction(Command::ViewStatusBar);
    // Both bars start shown because init() cleared the settings; the toggles below depend on that
    // starting state.
    QVERIFY(toolbar->isChecked());
    QVERIFY(status->isChecked());

    // The key goes to the graph view and not to the frame, so this also shows that the command is
    // reached while a pane has the keyboard.
    QTest::keyClick(frame.GetGraphView(), Qt::Key_T, Qt::ControlModifier);
    // isHidden() tells whether the bar itself was hidden, whereas isVisible() would also be false
    // if the window around it were not shown.
    QVERIFY(frame.m_wndToolBar->isHidden());
    QVERIFY(!toolbar->isChecked());
    // Ctrl+S belongs to the status bar in this program, which is why Save data names no key in the
    // menu.
    QTest::keyClick(frame.GetGraphView(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(frame.statusBar()->isHidden());
    QVERIFY(!status->isChecked());

    // The menu items do the same.
    toolbar->trigger();
    QVERIFY(!frame.m_wndToolBar->isHidden());
    QVERIFY(toolbar->isChecked());
    status->trigger();
    QVERIFY(!frame.statusBar()->isHidden());
    QVERIFY(status->isChecked());
}

void TestMainFrame::splitterBarCannotBeDragged()
{
    RunningApp run;
    QVERIFY(run.Started());
    CFixedSplitterWnd *splitter = run.Frame().m_wndSplitter;
    const QList<int> before = splitter->sizes();
    // Handle 0 of a QSplitter stands before the first pane and is never shown, so the bar between
    // the two panes is handle 1.
    QSplitterHandle *bar = splitter->handle(1);
    // A splitter normally shows a resize cursor over its bar; the plain arrow tells the user that
    // this one does not move.
    QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);
    const QPoint grab = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    // A drag of 150 pixels is far more than any rounding or start distance, so a bar that could
    // move at all would change the sizes.
    QTest::mouseMove(bar, grab - QPoint(150, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab - QPoint(150, 0));
    QCOMPARE(splitter->sizes(), before);
    // The split sits where the layout puts it: the control pane at its form width.
    QCOMPARE(run.Control().width(), run.Control().FormSize().width());
}

void TestMainFrame::controlPaneKeepsFormWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("wide") << 1400 << 800;
    QTest::newRow("narrower") << 900 << 600;
    QTest::newRow("tall") << 1000 << 1000;
    // This size cannot be reached. The form is more than 100 pixels wide and the graph at least as
    // wide as the form, so the two columns need more than 200 pixels and the window has to stay
    // wider than asked.
    QTest::newRow("below the minimum") << 200 << 300;
}

void TestMainFrame::controlPaneKeepsFormWidth()
{
    QFETCH(int, width);
    QFETCH(int, height);
    RunningApp run;
    QVERIFY(run.Started());
    CMainFrame &frame = run.Frame();
    const int w = run.Control().FormSize().width();
    // Guards the checks below, which would hold trivially for a form width of zero.
    QVERIFY(w > 100);
    frame.resize(width, height);
    // The new size reaches the panes through the event loop, so the first check waits; those after
    // it read the same finished layout.
    QTRY_COMPARE(run.Control().width(), w);
    // The graph takes the rest and is never narrower than the form.
    CFixedSplitterWnd *splitter = frame.m_wndSplitter;
    // The handle takes its share too. With a form of 300 and a handle of 5 in a splitter 1000
    // wide, the graph would get 695.
    QCOMPARE(run.Graph().width(), splitter->width() - w - splitter->handleWidth());
    QVERIFY(run.Graph().width() >= w);
    // The buttons stay at the bottom right of the pane whatever its height.
    const QRect forward = run.Control().m_btnForward->geometry();
    QVERIFY(forward.bottom() < run.Control().height());
    // QRect's bottom() is the last row inside the rectangle, so a button flush with the pane's
    // edge would give 1 here. Anything under 30 counts as sitting at the bottom.
    QVERIFY(run.Control().height() - forward.bottom() < 30);
    QVERIFY(run.Control().m_editText->geometry().bottom() < forward.top());
    QVERIFY(run.Control().m_btnBack->geometry().right() < forward.left());
}

void TestMainFrame::minimisingChangesNoColumn()
{
    RunningApp run;
    QVERIFY(run.Started());
    CMainFrame &frame = run.Frame();
    frame.resize(1100, 700);
    QTRY_COMPARE(frame.width(), 1100);
    // Taken after the resize has arrived, since the sizes before it belong to another window
    // width.
    const QList<int> before = frame.m_wndSplitter->sizes();
    frame.showMinimized();
    QCoreApplication::processEvents();
    // A minimised window may be given a tiny size or none. Laying the panes out for it would
    // squeeze the columns, and the form width might not come back on restoring.
    QCOMPARE(frame.m_wndSplitter->sizes(), before);
    frame.showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(run.Control().width(), run.Control().FormSize().width());
}

void TestMainFrame::axisBoxesAskTheFramesActions_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("accelerator");
    // The rows come from the accelerator table itself, so a key added there is tested without a
    // change here. The rows after the loop are near misses that the table must not hold.
    for (const Accelerator &accelerator : Accelerators())
        QTest::newRow(qPrintable(KeyName(accelerator.key))) << accelerator.key << true;
    QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << false;
    QTest::newRow("Ctrl+6") << (Qt::CTRL | Qt::Key_6) << false;
    // The plus of the main keyboard differs from the keypad's only by the keypad modifier. It has
    // to stay with the box.
    QTest::newRow("plain plus") << QKeyCombination(Qt::Key_Plus) << false;
    QTest::newRow("plain minus") << QKeyCombination(Qt::Key_Minus) << false;
    QTest::newRow("Shift+keypad plus")
        << (Qt::ShiftModifier | Qt::KeypadModifier | Qt::Key_Plus) << false;
    QTest::newRow("Ctrl+Shift+P") << (Qt::CTRL | Qt::SHIFT | Qt::Key_P) << false;
    QTest::newRow("P") << QKeyCombination(Qt::Key_P) << false;
}

// An axis box in the window leaves to it exactly the keys of the frame's
// accelerator table, with exactly their modifiers, by asking the window's
// actions (the keypad's keys among them, which no shortcut holds).
void TestMainFrame::axisBoxesAskTheFramesActions()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, accelerator);
    RunningApp run;
    QVERIFY(run.Started());
    run.Doc().EnterScreen(4);
    run.ShowScreen(4);
    const CGraphAxes &axes = run.Doc().m_graph;
    // The index of the last box is the count less one, so with no boxes the lookup below would ask
    // for -1.
    QVERIFY(axes.m_nYEdits > 0);
    auto *box = qobject_cast<CGraphEdit *>(run.Graph().AxisBox(Axis::Vertical, axes.m_nYEdits - 1));
    QVERIFY(box);
    // The box looks for keys among its window's actions, so the answer means something only while
    // the box sits in the frame.
    QCOMPARE(box->window(), &run.Frame());
    // The table and the box are asked separately and must both match the row: this line tests the
    // table, the last one the box's search through the actions.
    QCOMPARE(AcceleratorCommand(key).has_value(), accelerator);
    // The event is only built and handed to the box, never sent, so no command runs and no dialog
    // opens.
    const QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QCOMPARE(box->IsAcceleratorKey(press), accelerator);
}

// The keys the menus name work from every pane: F1 (the status bar's hint)
// opens the help; Backspace goes back, except in a field the student types
// into, where it deletes.
void TestMainFrame::menuKeysDoWhatTheMenuSays_data()
{
    // "after" is the screen expected once the key has been handled and "help" whether the help
    // window exists by then. A row that starts on 24 and ends on 23 therefore went back exactly
    // one screen.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("help");
    QTest::newRow("F1 in the graph") << 24 << u"graph"_s << int(Qt::Key_F1) << 24 << true;
    QTest::newRow("F1 in the text") << 24 << u"text"_s << int(Qt::Key_F1) << 24 << true;
    QTest::newRow("F1 in an axis box") << 4 << u"box"_s << int(Qt::Key_F1) << 4 << true;
    QTest::newRow("Backspace in the graph")
        << 24 << u"graph"_s << int(Qt::Key_Backspace) << 23 << false;
    QTest::newRow("Backspace in the text")
        << 24 << u"text"_s << int(Qt::Key_Backspace) << 23 << false;
    QTest::newRow("Backspace on Forward")
        << 24 << u"Forward"_s << int(Qt::Key_Backspace) << 23 << false;
    // Back is off on screen 23, so the key must do nothing, not slip past the disabled command.
    QTest::newRow("Backspace where Back is off")
        << 23 << u"graph"_s << int(Qt::Key_Backspace) << 23 << false;
    QTest::newRow("Backspace in an axis box deletes")
        << 4 << u"box"_s << int(Qt::Key_Backspace) << 4 << false;
}

void TestMainFrame::menuKeysDoWhatTheMenuSays()
{
    QFETCH(int, screen);
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(int, after);
    QFETCH(bool, help);
    RunningApp run;
    QVERIFY(run.Started());
    run.Doc().EnterScreen(screen);
    run.ShowScreen(screen);
    // The graph is the default target; the branches below replace it for the other places a row
    // can name.
    QWidget *target = &run.Graph();
    // Stays null unless the row is about an axis box, and so decides whether the text is checked
    // at the end.
    QLineEdit *box = nullptr;
    if (where == u"text") {
        target = run.Control().m_editText;
    } else if (where == u"Forward") {
        target = run.Control().m_btnForward;
    } else if (where == u"box") {
        box = run.Graph().AxisBoxes(Axis::Vertical).back();
        QVERIFY(box);
        // Gives Backspace something to delete: "12" becomes "1", while F1 must leave "12" as it
        // is.
        QTest::keyClicks(box, u"12"_s);
        target = box;
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCoreApplication::processEvents();
    QCOMPARE(run.Screen(), after);
    // There is no help window until the command asks for one, so a null pointer shows that the key
    // did not open it.
    QCOMPARE(run.Frame().GetHelpWindow() != nullptr, help);
    if (help)
        QVERIFY(run.Frame().GetHelpWindow()->isVisible());
    if (box)
        QCOMPARE(box->text(), key == Qt::Key_Backspace ? u"1"_s : u"12"_s);
    // A key that set off the wrong command could leave a modal dialog open, which the checks above
    // would not notice.
    QVERIFY(!QApplication::activeModalWidget());
}

// Each command's action holds its keys from the accelerator table: the
// shortcuts, and the keypad's keys (which the window's key filter matches)
// where an axis box finds them.
void TestMainFrame::actionsCarryTheTablesKeys()
{
    RunningApp run;
    QVERIFY(run.Started());
    for (const Accelerator &accelerator : Accelerators()) {
        QAction *action = run.Frame().GetAction(accelerator.command);
        QVERIFY(action);
        // The action has to be added to the window itself, because both the window's shortcuts and
        // the axis box's search go through that list.
        QVERIFY(run.Frame().actions().contains(action));
        const QKeySequence key(accelerator.key);
        // Decides where the key must be found: in the keypad property if it has the keypad
        // modifier, among the shortcuts otherwise.
        const bool onTheKeypad = accelerator.key.keyboardModifiers() & Qt::KeypadModifier;
        const auto keypad
            = action->property(CGraphEdit::kKeypadKeysProperty).value<QList<QKeySequence>>();
        // Comparing two truth values with != demands that exactly one holds. Together with the
        // next line this means a key sits in one of the two places and never in both, where one
        // press could trigger the action twice.
        QVERIFY2(action->shortcuts().contains(key) != onTheKeypad, qPrintable(key.toString()));
        QVERIFY2(keypad.contains(key) == onTheKeypad, qPrintable(key.toString()));
        // With the window context a shortcut works whichever pane has the focus.
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    }
}

void TestMainFrame::windowKeysTriggerTheirActions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("after");
    // A named value of the flags type, since Qt Test requires the streamed type to match the
    // column exactly and the bare enumerator is a different type.
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << Command::GoForward << 25;
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << Command::GoBack << 23;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers()
                               << Command::GoBack << 23;
    QTest::newRow("Alt+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::AltModifier)
                               << Command::GoForward << 25;
}

// The keys the window matches itself (the keypad's, Backspace) go through
// the same actions as the shortcuts: each press triggers its action once.
void TestMainFrame::windowKeysTriggerTheirActions()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Command, command);
    QFETCH(int, after);
    RunningApp run;
    QVERIFY(run.Started());
    run.Doc().EnterScreen(24);
    run.ShowScreen(24);
    // The spy is attached after the screen has been set up, so it counts only what the key press
    // below triggers.
    QSignalSpy triggered(run.Frame().GetAction(command), &QAction::triggered);
    run.Graph().setFocus();
    QTest::keyClick(&run.Graph(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
    // If both a shortcut and the window's own key filter took the press, the count would be 2 and
    // the screen would move two steps from 24 instead of one.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(run.Screen(), after);
}

namespace {

// The letter after the single '&' of a text, in upper case, or a null char.
QChar Mnemonic(const QString &text)
{
    // Stopping one short of the end keeps text[i + 1] in range; an empty text and a lone '&' at
    // the end both yield no mnemonic.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // A doubled '&' is a literal ampersand, so both characters are skipped: "R&&D &x" passes
        // over the pair and gives X.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return QChar();
}

} // namespace

// Alt plus a letter has one owner in the main window: the menu bar's titles
// and the buttons of the panes never share a letter.
void TestMainFrame::mnemonicsHaveOneOwnerEach()
{
    RunningApp run;
    QVERIFY(run.Started());
    QStringList owners;
    for (QAction *top : run.Frame().menuBar()->actions())
        owners << top->text();
    // The search goes through all the levels below the frame, so buttons are found in whichever
    // pane they sit. Tool buttons are left out, which keeps the toolbar's commands from counting
    // as owners.
    for (QAbstractButton *button : run.Frame().findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QToolButton *>(button))
            owners << button->text();
    }
    // Maps each letter to the text that claimed it first, so that a clash can name both owners.
    QMap<QChar, QString> seen;
    for (const QString &owner : owners) {
        const QChar letter = Mnemonic(owner);
        if (letter.isNull())
            continue;
        QVERIFY2(!seen.contains(letter),
            qPrintable(u"Alt+%1: %2 and %3"_s.arg(letter, seen.value(letter), owner)));
        seen.insert(letter, owner);
    }
    // Shows that the loop really collected letters. It also means that F belongs to File, so the
    // Forward button must use another letter.
    QVERIFY(seen.contains(u'F'));
    QCOMPARE(run.Control().m_btnForward->text().remove(u'&'), u"Forward >"_s);
}

// Alt+F opens the File menu on each press, not every other one.
void TestMainFrame::altFOpensFileEveryTime()
{
    RunningApp run;
    QVERIFY(run.Started());
    auto *file = run.Frame().menuBar()->findChild<QMenu *>(u"fileMenu"_s);
    QVERIFY(file);
    // A menu that opened only on every other press would pass the first round and fail the second;
    // the third shows that the state does not drift.
    for (int press = 0; press < 3; ++press) {
        // The key is sent to whatever has the focus, as a real press would be, because what the
        // previous round did to the focus is the very thing that could go wrong.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &run.Frame();
        QTest::keyClick(focus, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY2(file->isVisible(), qPrintable(u"press %1"_s.arg(press + 1)));
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        // Esc leaves the menu bar with the focus; a second Esc gives it back.
        if (QApplication::focusWidget() == run.Frame().menuBar())
            QTest::keyClick(run.Frame().menuBar(), Qt::Key_Escape);
    }
}

void TestMainFrame::helpTopicsOpensTheHelpDocument()
{
    RunningApp run;
    QVERIFY(run.Started());
    // From the toolbar button, as the student clicks it.
    QWidget *button
        = run.Frame().m_wndToolBar->widgetForAction(run.Frame().GetAction(Command::HelpFinder));
    QTest::mouseClick(button, Qt::LeftButton);
    // Read only after the click, since the click is what brings the window into being.
    CHelpWindow *help = run.Frame().GetHelpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("Plotwise Help"));
    const QString text = help->Browser()->toPlainText();
    for (const char *topic : { "Lesson 1: Scaling", "Lesson 2: Best Fit Line", "Lesson 3: Errors",
             "Lesson 4: Least Squares Fit", "Lesson 5: How Good Is the Line?", "Printing the graph",
             "Keys" })
        QVERIFY2(text.contains(QString::fromLatin1(topic)), topic);
    // An anchor inside the document moves within it.
    help->Browser()->setSource(QUrl(QStringLiteral("#keys")));
    // The text must still be the whole help document after the jump. Had "#keys" been loaded as a
    // page of its own, the key list would be gone.
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Ctrl+P")));
    // Asking again reuses the one window.
    run.Frame().OnCommand(Command::HelpFinder);
    QCOMPARE(run.Frame().GetHelpWindow(), help);
}

void TestMainFrame::aboutBoxShowsWhoAndWhere()
{
    RunningApp run;
    QVERIFY(run.Started());
    CMainFrame &frame = run.Frame();
    QString title;
    QStringList texts;
    QString linkText;
    QString linkTip;
    QPoint offCentre;
    // Set as the last step of the callback. A failed check in there returns from the callback
    // alone, so this flag is what carries the failure out to the test.
    bool answered = false;
    // Has to be in place before the command runs, because the about box is modal and the command
    // does not return until it closes. The callback copies what it reads into locals, so the later
    // checks need no dialog.
    auto answer = AnswerNextModal([&](QWidget *modal) {
        auto *about = qobject_cast<CAboutDlg *>(modal);
        QVERIFY(about);
        title = about->windowTitle();
        for (QLabel *label : about->findChildren<QLabel *>())
            texts << label->text();
        auto *link = about->findChild<QLabel *>(u"mailLink"_s);
        QVERIFY(link);
        linkText = link->text();
        linkTip = link->toolTip();
        // Both centres are taken with the window frames included and in screen coordinates, so the
        // difference is zero when the box sits exactly in the middle.
        offCentre = about->frameGeometry().center() - frame.frameGeometry().center();
        // OK has the focus, and Tab leads on to the mail link; the icon is
        // shown beside the texts.
        auto *ok = about->findChild<QPushButton *>(u"okButton"_s);
        QVERIFY(ok);
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(ok->isDefault());
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        auto *icon = about->findChild<QLabel *>(u"programIcon"_s);
        QVERIFY(icon && !icon->pixmap().isNull());
        QVERIFY(icon->geometry().right() < link->geometry().left());
        // Closes the box, which lets the command below return.
        QTest::mouseClick(about->findChild<QPushButton *>(u"okButton"_s), Qt::LeftButton);
        answered = true;
    });
    frame.OnCommand(Command::AppAbout);
    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("About Plotwise"));
    for (const QString &text :
        { u"Plotwise"_s, QString(u"Version "_s + QString::fromLatin1(kProgramVersion)),
            u"Please send questions, comments, and suggestions to:"_s,
            u"The Plotwise developers"_s })
        QVERIFY2(texts.contains(text), qPrintable(text));
    QVERIFY(texts.filter(QStringLiteral("Copyright")).size() == 1);
    const QString address = CAboutDlg::AuthorAddress();
    QVERIFY(linkText.contains(QStringLiteral("href=\"mailto:") + address + u'"'));
    QVERIFY(linkText.contains(u'>' + address + QStringLiteral("</a>")));
    QCOMPARE(linkTip, QStringLiteral("Send e-mail to The Plotwise developers"));
    // Two pixels of slack allow for the halves lost when odd sizes are centred in whole pixels.
    QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
        qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestMainFrame::firstStartUsesTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // The window takes four fifths of each side and is centred: 1280 gives 1024 and 900 gives 720,
    // leaving margins of 256 / 2 = 128 and 180 / 2 = 90.
    QTest::newRow("1280 x 900") << QRect(0, 0, 1280, 900) << QRect(128, 90, 1024, 720);
    // The panel's 32 pixels shift the result and the fractions are dropped: 1048 * 4 / 5 is 838,
    // and the top is 32 + (1048 - 838) / 2 = 137.
    QTest::newRow("full HD under a top panel")
        << QRect(0, 32, 1920, 1048) << QRect(192, 137, 1536, 838);
    // The left edge counts from the screen's own origin: 1920 + (1280 - 1024) / 2 = 2048. The
    // height of 1024 gives 819, and half the remaining 205 rounds down to 102.
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 1024) << QRect(2048, 102, 1024, 819);
}

// With nothing kept, the window takes most of its screen, centred on it; a
// kept placement wins (settingsKeepPlacementAndBars).
void TestMainFrame::firstStartUsesTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    // The calculation is tested by itself on made-up screens, then below on the real screen, whose
    // size the test cannot know beforehand.
    QCOMPARE(CMainFrame::FirstStartGeometry(available), expected);

    RunningApp run;
    QVERIFY(run.Started());
    const QRect screen = run.Frame().screen()->availableGeometry();
    QCOMPARE(run.Frame().geometry(), CMainFrame::FirstStartGeometry(screen));
    QVERIFY(screen.contains(run.Frame().geometry()));
    // Three quarters is deliberately a looser bound than the exact size compared above; it states
    // the rule that the window takes most of its screen.
    QVERIFY(run.Frame().width() >= screen.width() * 3 / 4);
    QVERIFY(run.Frame().height() >= screen.height() * 3 / 4);
}

void TestMainFrame::settingsKeepPlacementAndBars()
{
    // Declared outside the block because the first run has to be gone before the second one
    // starts, while its geometry is still needed for the comparison.
    QRect placed;
    {
        RunningApp run;
        QVERIFY(run.Started());
        run.Frame().resize(1111, 777);
        QTRY_COMPARE(run.Frame().width(), 1111);
        placed = run.Frame().geometry();
        // Only the toolbar is hidden, so the two kept values differ and a mix-up between the bars
        // would show.
        run.Frame().GetAction(Command::ViewToolBar)->trigger();
        run.Frame().close(); // keeps the settings
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("MainFrame/ToolBar")).toBool(), false);
    // A key that was never written would read as false, so this true value shows that closing the
    // window did store the bars.
    QCOMPARE(settings.value(QStringLiteral("MainFrame/StatusBar")).toBool(), true);
    RunningApp again;
    QVERIFY(again.Started());
    QVERIFY(again.Frame().m_wndToolBar->isHidden());
    QVERIFY(!again.Frame().GetAction(Command::ViewToolBar)->isChecked());
    QVERIFY(!again.Frame().statusBar()->isHidden());
    QCOMPARE(again.Frame().size(), placed.size());
}

void TestMainFrame::commandLineFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("exitCode");
    // The exit code separates a mistake from a request: an unknown option ends with 2, while
    // --version and --help also start nothing but end with 0.
    QTest::newRow("unknown option")
        << QStringList { u"plotwise"_s, u"--frobnicate"_s } << false << 2;
    QTest::newRow("version") << QStringList { u"plotwise"_s, u"--version"_s } << false << 0;
    QTest::newRow("help") << QStringList { u"plotwise"_s, u"--help"_s } << false << 0;
    QTest::newRow("a file is ignored")
        << QStringList { u"plotwise"_s, u"notes.txt"_s } << true << 0;
    QTest::newRow("no arguments") << QStringList { u"plotwise"_s } << true << 0;
}

void TestMainFrame::commandLineFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    QFETCH(int, exitCode);
    // Uses the application class directly and not RunningApp, because here the arguments vary and
    // a start that fails is an expected result.
    CPlotwiseApp app;
    QCOMPARE(app.InitInstance(arguments), starts);
    QCOMPARE(app.ExitCode(), exitCode);
    // A failed start leaves no window and no document behind.
    QCOMPARE(app.MainFrame() != nullptr, starts);
    QCOMPARE(app.Document() != nullptr, starts);
    // A normal start opens on screen 0; the document may be read only in this case, since it is
    // null otherwise.
    if (starts)
        QCOMPARE(app.Document()->m_nScreen, 0);
}

void TestMainFrame::printCommandsWaitForThePrinterTest_data()
{
    QTest::addColumn<bool>("printer");
    QTest::newRow("with default printer") << true;
    QTest::newRow("without default printer") << false;
}

void TestMainFrame::printCommandsWaitForThePrinterTest()
{
    QFETCH(bool, printer);
    // A printer system that answers only when let go: the window shows
    // before it answers.
    QSemaphore letGo;
    // The semaphore starts at zero, so the query blocks until it is released. Were it called on
    // this thread, the start below would never return, so getting past it shows that the window
    // does not wait for the answer.
    platform::SetDefaultPrinterQuery([&letGo, printer] {
        letGo.acquire();
        return printer;
    });
    // The order of the declarations matters, as they are destroyed in reverse: first the guard
    // lets the query go, then the program ends, and last the semaphore it was waiting on
    // disappears.
    RunningApp run;
    // Let the query go however this test ends, before the program waits for it.
    const auto release = qScopeGuard([&letGo] { letGo.release(); });
    QVERIFY(run.Started());
    run.Doc().EnterScreen(3); // a graph screen
    run.ShowScreen(3);
    QAction *print = run.Frame().GetAction(Command::FilePrint);
    QAction *preview = run.Frame().GetAction(Command::FilePrintPreview);
    QAction *setup = run.Frame().GetAction(Command::FilePrintSetup);
    QVERIFY(print && preview && setup);
    // Until the answer is known the three commands stay off, even in the row where a printer will
    // turn out to exist.
    for (QAction *action : { print, preview, setup })
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!run.App().PrinterKnown());

    // The guard releases once more at the end, which only leaves a spare count on the semaphore.
    letGo.release();
    QVERIFY(run.AwaitPrinterTest());
    // The answer reaches the actions through the event loop, so the first check waits for it; the
    // others are read once that update has been made.
    QTRY_COMPARE(setup->isEnabled(), printer);
    QCOMPARE(print->isEnabled(), printer);
    QCOMPARE(preview->isEnabled(), printer);
    QCOMPARE(run.Session().PrinterAvailable(), printer);
}

// Supplies main() with the application object that the widgets need, and runs the slots in the
// order of their declaration.
QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
