// SPDX-License-Identifier: MIT
// The main window's commands: the axis boxes asking the frame's actions, menu
// keys and window keys doing what the menu says, mnemonics with one owner
// each, the help document and the about box, the first start on the screen,
// the kept placement and bars, command line failures, and the print commands
// waiting for the printer test.
#include "mainframefixture.h"

class TestMainFrameCommands : public MainFrameFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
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
};

void TestMainFrameCommands::initTestCase()
{
    startTests();
}

void TestMainFrameCommands::init()
{
    startTest();
}

void TestMainFrameCommands::axisBoxesAskTheFramesActions_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("accelerator");
    for (const Accelerator &accelerator : accelerators())
        QTest::newRow(qPrintable(keyName(accelerator.key))) << accelerator.key << true;
    QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q) << false;
    QTest::newRow("Ctrl+6") << (Qt::CTRL | Qt::Key_6) << false;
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
void TestMainFrameCommands::axisBoxesAskTheFramesActions()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, accelerator);
    RunningApp run;
    QVERIFY(run.started());
    run.doc().enterScreen(4);
    run.showScreen(4);
    const GraphAxes &axes = run.doc().graph();
    QVERIFY(axes.m_yEdits > 0);
    auto *box = qobject_cast<GraphEdit *>(run.graph().axisBox(Axis::Vertical, axes.m_yEdits - 1));
    QVERIFY(box);
    QCOMPARE(box->window(), &run.frame());
    QCOMPARE(acceleratorCommand(key).has_value(), accelerator);
    const QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QCOMPARE(box->isAcceleratorKey(press), accelerator);
}

// The keys the menus name work from every pane: F1 (the status bar's hint)
// opens the help; Backspace goes back, except in a field the student types
// into, where it deletes.
void TestMainFrameCommands::menuKeysDoWhatTheMenuSays_data()
{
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
    QTest::newRow("Backspace where Back is off")
        << 23 << u"graph"_s << int(Qt::Key_Backspace) << 23 << false;
    QTest::newRow("Backspace in an axis box deletes")
        << 4 << u"box"_s << int(Qt::Key_Backspace) << 4 << false;
}

void TestMainFrameCommands::menuKeysDoWhatTheMenuSays()
{
    QFETCH(int, screen);
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(int, after);
    QFETCH(bool, help);
    RunningApp run;
    QVERIFY(run.started());
    run.doc().enterScreen(screen);
    run.showScreen(screen);
    QWidget *target = &run.graph();
    QLineEdit *box = nullptr;
    if (where == u"text") {
        target = run.control().textBox();
    } else if (where == u"Forward") {
        target = run.control().forwardButton();
    } else if (where == u"box") {
        box = run.graph().axisBoxes(Axis::Vertical).back();
        QVERIFY(box);
        QTest::keyClicks(box, u"12"_s);
        target = box;
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCoreApplication::processEvents();
    QCOMPARE(run.screen(), after);
    QCOMPARE(run.frame().helpWindow() != nullptr, help);
    if (help)
        QVERIFY(run.frame().helpWindow()->isVisible());
    if (box)
        QCOMPARE(box->text(), key == Qt::Key_Backspace ? u"1"_s : u"12"_s);
    QVERIFY(!QApplication::activeModalWidget());
}

// Each command's action holds its keys from the accelerator table: the
// shortcuts, and the keypad's keys (which the window's key filter matches)
// where an axis box finds them.
void TestMainFrameCommands::actionsCarryTheTablesKeys()
{
    RunningApp run;
    QVERIFY(run.started());
    for (const Accelerator &accelerator : accelerators()) {
        QAction *action = run.frame().actionFor(accelerator.command);
        QVERIFY(action);
        QVERIFY(run.frame().actions().contains(action));
        const QKeySequence key(accelerator.key);
        const bool onTheKeypad = accelerator.key.keyboardModifiers() & Qt::KeypadModifier;
        const auto keypad
            = action->property(GraphEdit::kKeypadKeysProperty).value<QList<QKeySequence>>();
        QVERIFY2(action->shortcuts().contains(key) != onTheKeypad, qPrintable(key.toString()));
        QVERIFY2(keypad.contains(key) == onTheKeypad, qPrintable(key.toString()));
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    }
}

void TestMainFrameCommands::windowKeysTriggerTheirActions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("after");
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
void TestMainFrameCommands::windowKeysTriggerTheirActions()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Command, command);
    QFETCH(int, after);
    RunningApp run;
    QVERIFY(run.started());
    run.doc().enterScreen(24);
    run.showScreen(24);
    QSignalSpy triggered(run.frame().actionFor(command), &QAction::triggered);
    run.graph().setFocus();
    QTest::keyClick(&run.graph(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(run.screen(), after);
}

namespace {

// The letter after the single '&' of a text, in upper case, or a null char.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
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
void TestMainFrameCommands::mnemonicsHaveOneOwnerEach()
{
    RunningApp run;
    QVERIFY(run.started());
    QStringList owners;
    for (QAction *top : run.frame().menuBar()->actions())
        owners << top->text();
    for (QAbstractButton *button : run.frame().findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QToolButton *>(button))
            owners << button->text();
    }
    QMap<QChar, QString> seen;
    for (const QString &owner : owners) {
        const QChar letter = mnemonic(owner);
        if (letter.isNull())
            continue;
        QVERIFY2(!seen.contains(letter),
            qPrintable(u"Alt+%1: %2 and %3"_s.arg(letter, seen.value(letter), owner)));
        seen.insert(letter, owner);
    }
    QVERIFY(seen.contains(u'F'));
    QCOMPARE(run.control().forwardButton()->text().remove(u'&'), u"Forward >"_s);
}

// Alt+F opens the File menu on each press, not every other one.
void TestMainFrameCommands::altFOpensFileEveryTime()
{
    RunningApp run;
    QVERIFY(run.started());
    auto *file = run.frame().menuBar()->findChild<QMenu *>(u"fileMenu"_s);
    QVERIFY(file);
    for (int press = 0; press < 3; ++press) {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &run.frame();
        QTest::keyClick(focus, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY2(file->isVisible(), qPrintable(u"press %1"_s.arg(press + 1)));
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());
        // Esc leaves the menu bar with the focus; a second Esc gives it back.
        if (QApplication::focusWidget() == run.frame().menuBar())
            QTest::keyClick(run.frame().menuBar(), Qt::Key_Escape);
    }
}

void TestMainFrameCommands::helpTopicsOpensTheHelpDocument()
{
    RunningApp run;
    QVERIFY(run.started());
    // From the toolbar button, as the student clicks it.
    QWidget *button
        = run.frame().toolBar()->widgetForAction(run.frame().actionFor(Command::HelpFinder));
    QTest::mouseClick(button, Qt::LeftButton);
    HelpWindow *help = run.frame().helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->browser()->documentTitle(), QStringLiteral("Plotwise Help"));
    const QString text = help->browser()->toPlainText();
    for (const char *topic : { "Lesson 1: Scaling", "Lesson 2: Best Fit Line", "Lesson 3: Errors",
             "Lesson 4: Least Squares Fit", "Lesson 5: How Good Is the Line?", "Printing the graph",
             "Keys" })
        QVERIFY2(text.contains(QString::fromLatin1(topic)), topic);
    // An anchor inside the document moves within it.
    help->browser()->setSource(QUrl(QStringLiteral("#keys")));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Ctrl+P")));
    // Asking again reuses the one window.
    run.frame().runCommand(Command::HelpFinder);
    QCOMPARE(run.frame().helpWindow(), help);
}

void TestMainFrameCommands::aboutBoxShowsWhoAndWhere()
{
    RunningApp run;
    QVERIFY(run.started());
    MainFrame &frame = run.frame();
    QString title;
    QStringList texts;
    QString linkText;
    QString linkTip;
    QPoint offCentre;
    bool answered = false;
    auto answer = answerNextModal([&](QWidget *modal) {
        auto *about = qobject_cast<AboutDialog *>(modal);
        QVERIFY(about);
        title = about->windowTitle();
        for (QLabel *label : about->findChildren<QLabel *>())
            texts << label->text();
        auto *link = about->findChild<QLabel *>(u"mailLink"_s);
        QVERIFY(link);
        linkText = link->text();
        linkTip = link->toolTip();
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
        QTest::mouseClick(about->findChild<QPushButton *>(u"okButton"_s), Qt::LeftButton);
        answered = true;
    });
    frame.runCommand(Command::AppAbout);
    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("About Plotwise"));
    for (const QString &text :
        { u"Plotwise"_s, QString(u"Version "_s + QString::fromLatin1(kProgramVersion)),
            u"Please send questions, comments, and suggestions to:"_s,
            u"The Plotwise developers"_s })
        QVERIFY2(texts.contains(text), qPrintable(text));
    QVERIFY(texts.filter(QStringLiteral("Copyright")).size() == 1);
    const QString address = AboutDialog::authorAddress();
    QVERIFY(linkText.contains(QStringLiteral("href=\"mailto:") + address + u'"'));
    QVERIFY(linkText.contains(u'>' + address + QStringLiteral("</a>")));
    QCOMPARE(linkTip, QStringLiteral("Send e-mail to The Plotwise developers"));
    QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
        qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestMainFrameCommands::firstStartUsesTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1280 x 900") << QRect(0, 0, 1280, 900) << QRect(128, 90, 1024, 720);
    QTest::newRow("full HD under a top panel")
        << QRect(0, 32, 1920, 1048) << QRect(192, 137, 1536, 838);
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 1024) << QRect(2048, 102, 1024, 819);
}

// With nothing kept, the window takes most of its screen, centred on it; a
// kept placement wins (settingsKeepPlacementAndBars).
void TestMainFrameCommands::firstStartUsesTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(MainFrame::firstStartGeometry(available), expected);

    RunningApp run;
    QVERIFY(run.started());
    const QRect screen = run.frame().screen()->availableGeometry();
    QCOMPARE(run.frame().geometry(), MainFrame::firstStartGeometry(screen));
    QVERIFY(screen.contains(run.frame().geometry()));
    QVERIFY(run.frame().width() >= screen.width() * 3 / 4);
    QVERIFY(run.frame().height() >= screen.height() * 3 / 4);
}

void TestMainFrameCommands::settingsKeepPlacementAndBars()
{
    QRect placed;
    {
        RunningApp run;
        QVERIFY(run.started());
        run.frame().resize(1111, 777);
        QTRY_COMPARE(run.frame().width(), 1111);
        placed = run.frame().geometry();
        run.frame().actionFor(Command::ViewToolBar)->trigger();
        run.frame().close(); // keeps the settings
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("MainFrame/ToolBar")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("MainFrame/StatusBar")).toBool(), true);
    RunningApp again;
    QVERIFY(again.started());
    QVERIFY(again.frame().toolBar()->isHidden());
    QVERIFY(!again.frame().actionFor(Command::ViewToolBar)->isChecked());
    QVERIFY(!again.frame().statusBar()->isHidden());
    QCOMPARE(again.frame().size(), placed.size());
}

void TestMainFrameCommands::commandLineFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("unknown option")
        << QStringList { u"plotwise"_s, u"--frobnicate"_s } << false << 2;
    QTest::newRow("version") << QStringList { u"plotwise"_s, u"--version"_s } << false << 0;
    QTest::newRow("help") << QStringList { u"plotwise"_s, u"--help"_s } << false << 0;
    QTest::newRow("a file is ignored")
        << QStringList { u"plotwise"_s, u"notes.txt"_s } << true << 0;
    QTest::newRow("no arguments") << QStringList { u"plotwise"_s } << true << 0;
}

void TestMainFrameCommands::commandLineFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, starts);
    QFETCH(int, exitCode);
    PlotwiseApp app;
    QCOMPARE(app.initInstance(arguments), starts);
    QCOMPARE(app.exitCode(), exitCode);
    // A failed start leaves no window and no document behind.
    QCOMPARE(app.mainFrame() != nullptr, starts);
    QCOMPARE(app.document() != nullptr, starts);
    if (starts)
        QCOMPARE(app.document()->currentScreen(), 0);
}

void TestMainFrameCommands::printCommandsWaitForThePrinterTest_data()
{
    QTest::addColumn<bool>("printer");
    QTest::newRow("with default printer") << true;
    QTest::newRow("without default printer") << false;
}

void TestMainFrameCommands::printCommandsWaitForThePrinterTest()
{
    QFETCH(bool, printer);
    // A printer system that answers only when let go: the window shows
    // before it answers.
    QSemaphore letGo;
    platform::setDefaultPrinterQuery([&letGo, printer] {
        letGo.acquire();
        return printer;
    });
    RunningApp run;
    // Let the query go however this test ends, before the program waits for it.
    const auto release = qScopeGuard([&letGo] { letGo.release(); });
    QVERIFY(run.started());
    run.doc().enterScreen(3); // a graph screen
    run.showScreen(3);
    QAction *print = run.frame().actionFor(Command::FilePrint);
    QAction *preview = run.frame().actionFor(Command::FilePrintPreview);
    QAction *setup = run.frame().actionFor(Command::FilePrintSetup);
    QVERIFY(print && preview && setup);
    for (QAction *action : { print, preview, setup })
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!run.app().printerKnown());

    letGo.release();
    QVERIFY(run.awaitPrinterTest());
    QTRY_COMPARE(setup->isEnabled(), printer);
    QCOMPARE(print->isEnabled(), printer);
    QCOMPARE(preview->isEnabled(), printer);
    QCOMPARE(run.session().printerAvailable(), printer);
}

QTEST_MAIN(TestMainFrameCommands)
#include "tst_mainframecommands.moc"
