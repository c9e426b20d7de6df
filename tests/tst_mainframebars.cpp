// SPDX-License-Identifier: MIT
// The main window as the program starts it: title, menu items in order,
// prompts in the status bar and tooltips, the toolbar with its images, the
// View commands showing and hiding the bars, and the fixed splitter and the
// control pane's width.
#include "mainframefixture.h"

// Apart from the image test, each test starts the whole program in a local RunningApp and then
// reads the live window or drives it with key, mouse and tip events. The window goes away with
// that object, so a bar hidden or a pane resized in one test has no effect on the window of the
// next. Functions ending in _data fill tables, and the function of the same name without the
// suffix runs once for each row, fetching its columns by name. Checks on layout wait with QTRY
// macros where a resize may settle only after events are handled.
class TestMainFrameBars : public MainFrameFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each test function and again before each data row, so the four
    // widths of the control pane test get four separate preparations. initTestCase runs once,
    // ahead of them all.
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
};

void TestMainFrameBars::initTestCase()
{
    startTests();
}

void TestMainFrameBars::init()
{
    startTest();
}

void TestMainFrameBars::titleIsTheProgramsName()
{
    RunningApp run;
    // QVERIFY returns from the test function when it fails, so frame() is not reached after a
    // failed start. The other tests keep the same order.
    QVERIFY(run.started());
    QCOMPARE(run.frame().windowTitle(), QStringLiteral("Plotwise"));
    // A QSettings made without arguments finds its store by this name together with the
    // application's name, so a change here would lose the users' kept settings.
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Halverton"));
    QVERIFY(!run.frame().windowIcon().isNull());
}

void TestMainFrameBars::menuHasEveryItemInOrder()
{
    RunningApp run;
    QVERIFY(run.started());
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
    // The menus are flattened into one list, each title followed by its own items, so a moved item
    // or a lost separator shifts what follows and the comparison fails. The key after a tab is
    // part of the text and must match too.
    QStringList actual;
    for (QAction *top : run.frame().menuBar()->actions()) {
        actual << top->text();
        for (QAction *item : top->menu()->actions())
            actual << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    QCOMPARE(actual, expected);
}

void TestMainFrameBars::promptsGoToStatusBarAndTooltips_data()
{
    // The names and types here must match the QFETCH lines of the test exactly, and each row must
    // give its values in column order.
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
    // The apostrophe is the typographic U+2019, so a prompt with a plain ' would not compare
    // equal.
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

void TestMainFrameBars::promptsGoToStatusBarAndTooltips()
{
    QFETCH(Command, command);
    QFETCH(QString, status);
    QFETCH(QString, tip);
    RunningApp run;
    QVERIFY(run.started());
    QAction *action = run.frame().actionFor(command);
    QVERIFY(action);
    QCOMPARE(action->statusTip(), status);
    // This prompt carries no key: Back gives "Back" here, while the toolbar's tooltip for the same
    // command reads "Back (Num -)".
    QCOMPARE(toolTipPrompt(command), tip);
}

void TestMainFrameBars::toolbarHasTenButtonsInOrder()
{
    RunningApp run;
    QVERIFY(run.started());
    // The toolbar's actions are the window's own, in the toolbar's order
    // (nothing where a separator stands).
    QList<QAction *> actions;
    for (QAction *action : run.frame().toolBar()->actions())
        actions << (action->isSeparator() ? nullptr : action);
    const auto action = [&run](Command command) { return run.frame().actionFor(command); };
    // Thirteen entries: ten buttons and three separators. The lists are compared by pointer, so a
    // button with the right text but an action of its own would fail.
    const QList<QAction *> expected = { action(Command::FilePrint),
        action(Command::FilePrintPreview), nullptr, action(Command::LessonScaling),
        action(Command::LessonBestFit), action(Command::LessonErrors),
        action(Command::LessonLeastSquares), action(Command::LessonLineQuality), nullptr,
        action(Command::GoBack), action(Command::GoForward), nullptr, action(Command::HelpFinder) };
    QCOMPARE(expected.count(nullptr), 3); // every command of the toolbar has its action
    QCOMPARE(actions, expected);
}

void TestMainFrameBars::toolbarTooltipsNameTheirKeys_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("tip");
    QTest::newRow("print") << Command::FilePrint << u"Print (Ctrl+P)"_s;
    QTest::newRow("preview has no key") << Command::FilePrintPreview << u"Print preview"_s;
    QTest::newRow("lesson 2") << Command::LessonBestFit << u"Lesson 2: Best Fit Line (Ctrl+2)"_s;
    QTest::newRow("lesson 5") << Command::LessonLineQuality
                              << u"Lesson 5: How Good Is the Line? (Ctrl+5)"_s;
    // Back and Forward name their keypad keys here, although the menu shows Alt+Left and Alt+Right
    // for the same two commands.
    QTest::newRow("back") << Command::GoBack << u"Back (Num -)"_s;
    QTest::newRow("forward") << Command::GoForward << u"Forward (Num +)"_s;
    // The menu shows F1 for this command, but its tooltip is expected without a key.
    QTest::newRow("help topics has no key") << Command::HelpFinder << u"Help topics"_s;
}

void TestMainFrameBars::toolbarTooltipsNameTheirKeys()
{
    QFETCH(Command, command);
    QFETCH(QString, tip);
    RunningApp run;
    QVERIFY(run.started());
    QCOMPARE(FixedToolBar::toolTipText(command), tip);
    // The tooltip the button really shows when the mouse rests on it.
    FixedToolBar *bar = run.frame().toolBar();
    QWidget *button = bar->widgetForAction(run.frame().actionFor(command));
    // widgetForAction gives null for an action that is not on this toolbar, so this must come
    // before the button is used.
    QVERIFY(button);
    const QPoint local = button->rect().center();
    // The event needs the same point twice, in the button's coordinates and in the screen's, since
    // the tip is placed on the screen.
    QHelpEvent help(QEvent::ToolTip, local, button->mapToGlobal(local));
    QApplication::sendEvent(button, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
    // The application has one tooltip for all its widgets, so a tip left showing could satisfy the
    // visibility wait of the next row.
    QToolTip::hideText();
}

void TestMainFrameBars::toolbarImagesAreDrawn()
{
    // Ten distinct, non-empty images of 16 x 16.
    QList<QImage> images;
    for (int i = 0; i < 10; ++i) {
        const QIcon icon = FixedToolBar::buttonImage(i);
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(i)));
        // The ratio of 1.0 asks for 16 device pixels on any screen; a scaled display could
        // otherwise yield a larger image and fail the size check.
        const QImage image = icon.pixmap(QSize(16, 16), 1.0).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        // A fully transparent image is not null and has the right size, so one pixel with alpha
        // above 0 is what proves that something was drawn.
        bool anyOpaque = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                anyOpaque = anyOpaque || qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(anyOpaque);
        // Images compare by content. Checking each against the earlier ones covers all 45 pairs of
        // the ten.
        QVERIFY(!images.contains(image));
        images << image;
    }
    // Valid indexes run from 0 to 9; one past the end must give a null icon.
    QVERIFY(FixedToolBar::buttonImage(10).isNull());
    QVERIFY(!PlotwiseApp::programIcon().pixmap(256).isNull());
}

void TestMainFrameBars::statusBarShowsPromptThenIdleText()
{
    RunningApp run;
    QVERIFY(run.started());
    QStatusBar *bar = run.frame().statusBar();
    QCOMPARE(bar->currentMessage(), QStringLiteral("For Help, press F1."));
    // A highlighted menu item sends its status tip; leaving it sends an empty one.
    run.frame().actionFor(Command::GoForward)->showStatusText(&run.frame());
    QCOMPARE(bar->currentMessage(), QStringLiteral("Goes forward to the next screen."));
    // A main window passes an empty tip on as an empty message by default, so the idle text has to
    // be put back for the last check to hold.
    QStatusTipEvent leave { QString() };
    QApplication::sendEvent(&run.frame(), &leave);
    QCOMPARE(bar->currentMessage(), QStringLiteral("For Help, press F1."));
}

void TestMainFrameBars::viewCommandsToggleBarsWithChecks()
{
    RunningApp run;
    QVERIFY(run.started());
    MainFrame &frame = run.frame();
    QAction *toolbar = frame.actionFor(Command::ViewToolBar);
    QAction *status = frame.actionFor(Command::ViewStatusBar);
    // Both bars must start out shown, since the keys below are expected to hide them and the menu
    // items to bring them back.
    QVERIFY(toolbar->isChecked());
    QVERIFY(status->isChecked());

    QTest::keyClick(frame.graphView(), Qt::Key_T, Qt::ControlModifier);
    // isHidden reports only whether the bar itself was hidden, so the result does not depend on
    // the state of the window around it.
    QVERIFY(frame.toolBar()->isHidden());
    QVERIFY(!toolbar->isChecked());
    QTest::keyClick(frame.graphView(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(frame.statusBar()->isHidden());
    QVERIFY(!status->isChecked());

    // The menu items do the same.
    toolbar->trigger();
    QVERIFY(!frame.toolBar()->isHidden());
    QVERIFY(toolbar->isChecked());
    status->trigger();
    QVERIFY(!frame.statusBar()->isHidden());
    QVERIFY(status->isChecked());
}

void TestMainFrameBars::splitterBarCannotBeDragged()
{
    RunningApp run;
    QVERIFY(run.started());
    FixedSplitter *splitter = run.frame().splitter();
    const QList<int> before = splitter->sizes();
    // Handle 1 is the bar between the two panes; a splitter's handle 0 stands before the first
    // pane and is never visible.
    QSplitterHandle *bar = splitter->handle(1);
    QCOMPARE(bar->cursor().shape(), Qt::ArrowCursor);
    const QPoint grab = bar->rect().center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, grab - QPoint(150, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab - QPoint(150, 0));
    QCOMPARE(splitter->sizes(), before);
    // The split sits where the layout puts it: the control pane at its form width.
    QCOMPARE(run.control().width(), run.control().formSize().width());
}

void TestMainFrameBars::controlPaneKeepsFormWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("wide") << 1400 << 800;
    QTest::newRow("narrower") << 900 << 600;
    QTest::newRow("tall") << 1000 << 1000;
    // A widget's resize is held to its minimum size, so this window ends up larger than asked. The
    // test therefore compares the panes with each other and not with the requested size.
    QTest::newRow("below the minimum") << 200 << 300;
}

void TestMainFrameBars::controlPaneKeepsFormWidth()
{
    QFETCH(int, width);
    QFETCH(int, height);
    RunningApp run;
    QVERIFY(run.started());
    MainFrame &frame = run.frame();
    const int w = run.control().formSize().width();
    // Guards the comparisons below, which a form width of zero could meet without proving
    // anything.
    QVERIFY(w > 100);
    frame.resize(width, height);
    QTRY_COMPARE(run.control().width(), w);
    // The graph takes the rest and is never narrower than the form.
    FixedSplitter *splitter = frame.splitter();
    // With a splitter 1400 wide, a form of 400 and a handle of 5, for example, the graph must be
    // exactly 995 wide.
    QCOMPARE(run.graph().width(), splitter->width() - w - splitter->handleWidth());
    QVERIFY(run.graph().width() >= w);
    // The buttons stay at the bottom right of the pane whatever its height.
    const QRect forward = run.control().forwardButton()->geometry();
    QVERIFY(forward.bottom() < run.control().height());
    // In a pane 600 high, the button's bottom edge must lie from 571 to 599.
    QVERIFY(run.control().height() - forward.bottom() < 30);
    QVERIFY(run.control().textBox()->geometry().bottom() < forward.top());
    QVERIFY(run.control().backButton()->geometry().right() < forward.left());
}

void TestMainFrameBars::minimisingChangesNoColumn()
{
    RunningApp run;
    QVERIFY(run.started());
    MainFrame &frame = run.frame();
    frame.resize(1100, 700);
    // The sizes may be recorded only once the resize has taken effect; otherwise a late layout
    // could look like a change caused by minimising.
    QTRY_COMPARE(frame.width(), 1100);
    const QList<int> before = frame.splitter()->sizes();
    frame.showMinimized();
    // Handles the events that minimising raises, so that a layout they set off would show in the
    // comparison.
    QCoreApplication::processEvents();
    QCOMPARE(frame.splitter()->sizes(), before);
    frame.showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(run.control().width(), run.control().formSize().width());
}

QTEST_MAIN(TestMainFrameBars)
#include "tst_mainframebars.moc"
