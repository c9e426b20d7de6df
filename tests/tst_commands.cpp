// SPDX-License-Identifier: MIT
// The command vocabulary: the Lessons commands and the lesson numbers they
// stand for, and the accelerator table split between the actions' shortcuts
// and the keypad keys that the window matches itself.
#include "app/commands.h"

#include <QTest>

#include <algorithm>

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void lessonCommands_data();
    void lessonCommands();
    void otherCommandsStartNoLesson();
    void noCommandForOtherNumbers_data();
    void noCommandForOtherNumbers();
    void keysGoToShortcutsOrTheKeypad();
    void keypadCommands_data();
    void keypadCommands();
    void menuItemsAreDistinctCommands();
    void acceleratorKeysAreDistinct();
    void ownDataKeys_data();
    void ownDataKeys();
};

void TestCommands::lessonCommands_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("lesson 1") << 1 << Command::LessonScaling << (Qt::CTRL | Qt::Key_1);
    QTest::newRow("lesson 2") << 2 << Command::LessonBestFit << (Qt::CTRL | Qt::Key_2);
    QTest::newRow("lesson 3") << 3 << Command::LessonErrors << (Qt::CTRL | Qt::Key_3);
    QTest::newRow("lesson 4") << 4 << Command::LessonLeastSquares << (Qt::CTRL | Qt::Key_4);
    QTest::newRow("lesson 5") << 5 << Command::LessonLineQuality << (Qt::CTRL | Qt::Key_5);
}

// Each Lessons command starts its own lesson, and the lesson's number leads
// back to it; its item carries the check mark, and Ctrl with the lesson's
// digit issues it.
void TestCommands::lessonCommands()
{
    QFETCH(int, lesson);
    QFETCH(Command, command);
    QFETCH(QKeyCombination, key);
    QCOMPARE(lessonOfCommand(command), lesson);
    QCOMPARE(lessonCommand(lesson), std::optional<Command>(command));
    QVERIFY(isCheckable(command));
    QCOMPARE(acceleratorCommand(key), std::optional<Command>(command));
    QCOMPARE(acceleratorKey(command), key);
}

void TestCommands::otherCommandsStartNoLesson()
{
    int lessons = 0;
    for (const Command command : allCommands()) {
        const int lesson = lessonOfCommand(command);
        if (lesson == 0) {
            // Of the rest, only the bars' items carry a check mark.
            QCOMPARE(isCheckable(command),
                command == Command::ViewToolBar || command == Command::ViewStatusBar);
            continue;
        }
        ++lessons;
        QCOMPARE(lessonCommand(lesson), std::optional<Command>(command));
    }
    QCOMPARE(lessons, 5);
}

void TestCommands::noCommandForOtherNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
    QTest::newRow("-1") << -1;
    QTest::newRow("smallest int") << INT_MIN;
    QTest::newRow("largest int") << INT_MAX;
}

void TestCommands::noCommandForOtherNumbers()
{
    QFETCH(int, number);
    QCOMPARE(lessonCommand(number), std::optional<Command>());
}

// Every key of the accelerator table is held either by its command's
// shortcuts or, for a keypad key, by the keys the window matches itself;
// neither list holds a key the table does not give the command.
void TestCommands::keysGoToShortcutsOrTheKeypad()
{
    for (const Command command : allCommands()) {
        const QList<QKeySequence> shortcuts = shortcutKeys(command);
        const QList<QKeySequence> keypad = keypadKeys(command);
        QList<QKeySequence> fromTable;
        for (const Accelerator &accelerator : accelerators()) {
            if (accelerator.command != command)
                continue;
            const QKeySequence key(accelerator.key);
            fromTable << key;
            const bool onTheKeypad = accelerator.key.keyboardModifiers() & Qt::KeypadModifier;
            QVERIFY2(shortcuts.contains(key) != onTheKeypad, qPrintable(key.toString()));
            QVERIFY2(keypad.contains(key) == onTheKeypad, qPrintable(key.toString()));
        }
        QCOMPARE(shortcuts.size() + keypad.size(), fromTable.size());
    }
    QCOMPARE(keypadKeys(Command::GoBack),
        QList<QKeySequence> { QKeySequence(Qt::KeypadModifier | Qt::Key_Minus) });
    QCOMPARE(shortcutKeys(Command::GoBack),
        QList<QKeySequence> { QKeySequence(Qt::ALT | Qt::Key_Left) });
    QVERIFY(keypadKeys(Command::FilePrint).isEmpty());
}

void TestCommands::keypadCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<std::optional<Command>>("command");
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad
                                 << std::optional<Command>(Command::GoForward);
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad
                                  << std::optional<Command>(Command::GoBack);
    QTest::newRow("plain plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers()
                                << std::optional<Command>();
    QTest::newRow("Shift+keypad plus")
        << int(Qt::Key_Plus) << (keypad | Qt::ShiftModifier) << std::optional<Command>();
    QTest::newRow("Ctrl+keypad minus")
        << int(Qt::Key_Minus) << (keypad | Qt::ControlModifier) << std::optional<Command>();
    QTest::newRow("Alt+keypad plus")
        << int(Qt::Key_Plus) << (keypad | Qt::AltModifier) << std::optional<Command>();
    QTest::newRow("keypad digit") << int(Qt::Key_5) << keypad << std::optional<Command>();
}

void TestCommands::keypadCommands()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(std::optional<Command>, command);
    QCOMPARE(keypadAcceleratorCommand(key, modifiers), command);
}

// A command stands in the menu once at most, so that its one action is its
// one item.
void TestCommands::menuItemsAreDistinctCommands()
{
    QList<Command> items;
    for (const MenuEntry &entry : menuEntries()) {
        if (entry.kind != MenuEntry::Kind::Item)
            continue;
        QVERIFY2(!items.contains(entry.command), qPrintable(menuText(entry)));
        items << entry.command;
    }
    QCOMPARE(items.size(), int(allCommands().size()) - 1); // all but F1's general help
    QVERIFY(!items.contains(Command::Help));
}

// One key issues one command: a key given twice would leave the second
// command without it (Qt calls such a shortcut ambiguous and runs neither).
void TestCommands::acceleratorKeysAreDistinct()
{
    QList<QKeyCombination> keys;
    for (const Accelerator &accelerator : accelerators()) {
        QVERIFY2(!keys.contains(accelerator.key), qPrintable(keyName(accelerator.key)));
        keys << accelerator.key;
    }
}

void TestCommands::ownDataKeys_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("status");
    QTest::newRow("my own data") << Command::GoOwnData << (Qt::CTRL | Qt::Key_D)
                                 << QStringLiteral("Work with your own measurements: type or open "
                                                   "them, scale the graph and fit a line.");
    QTest::newRow("open data")
        << Command::FileOpenData << (Qt::CTRL | Qt::Key_O)
        << QStringLiteral("Open a file of your own measurements (CSV or TSV) in My own data.");
    // Ctrl+S shows and hides the status bar, as it did before there was data
    // to save.
    QTest::newRow("save data") << Command::FileSaveData << QKeyCombination()
                               << QStringLiteral("Save the table of your own measurements.");
    QTest::newRow("save data as") << Command::FileSaveDataAs << (Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                  << QStringLiteral(
                                         "Save the table of your own measurements in a new file.");
}

void TestCommands::ownDataKeys()
{
    QFETCH(Command, command);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, status);
    QCOMPARE(acceleratorKey(command), key);
    if (key != QKeyCombination())
        QCOMPARE(acceleratorCommand(key), std::optional<Command>(command));
    QCOMPARE(statusPrompt(command), status);
    QVERIFY(!toolTipPrompt(command).isEmpty());
    QVERIFY(!isCheckable(command));
    QCOMPARE(lessonOfCommand(command), 0);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
