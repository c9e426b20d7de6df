// SPDX-License-Identifier: MIT
// The window's accelerators while an axis edit box has the focus, and boxes
// removed by the very key that a box is handling.
#include "grapheditfixture.h"

#include <QTest>

namespace {

// One action per accelerator on the window whose key the window matches
// itself, as the main frame does the keypad's (no shortcut of the action's
// holds it).
void addMatchedKeys(QWidget &frame)
{
    for (const Accelerator &accelerator : kAccelerators) {
        auto *action = new QAction(QString::fromLatin1(accelerator.name), &frame);
        action->setProperty(GraphEdit::kKeypadKeysProperty,
            QVariant::fromValue(
                QList<QKeySequence> { QKeySequence(accelerator.modifiers | accelerator.key) }));
        frame.addAction(action);
    }
}

} // namespace

class TestGraphEditAccelerators : public QObject
{
    Q_OBJECT

private slots:
    void acceleratorsActWhileABoxHasFocus_data();
    void acceleratorsActWhileABoxHasFocus();
    void acceleratorWithoutCommandTypesNothing();
    void boxFollowsTheWindowsActions_data();
    void boxFollowsTheWindowsActions();
    void boxLeavesTheWindowsMatchedKeys_data();
    void boxLeavesTheWindowsMatchedKeys();
    void commandRemovesTheBoxesUnderTheKey_data();
    void commandRemovesTheBoxesUnderTheKey();
    void boxRemovedDuringItsOwnKey();
};

void TestGraphEditAccelerators::acceleratorsActWhileABoxHasFocus_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kAccelerators)); ++i)
        QTest::newRow(kAccelerators[i].name) << i;
}

void TestGraphEditAccelerators::acceleratorsActWhileABoxHasFocus()
{
    QFETCH(int, index);
    Window window(4);
    const std::vector<QAction *> actions = addAccelerators(window.frame);
    QVERIFY(ready(window));
    QSignalSpy triggered(actions.at(std::size_t(index)), &QAction::triggered);
    GraphEdit *box = window.top();
    QTest::keyClicks(box, u"12"_s);
    QCOMPARE(box->text(), u"12"_s);

    const Accelerator &accelerator = kAccelerators[index];
    QTest::keyClick(box, accelerator.key, accelerator.modifiers);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(box->text(), u"12"_s);
    QCOMPARE(box->cursorPosition(), 2);
}

// Without a command for it (or where the window system drops the keypad
// modifier on the way to the shortcuts), an accelerator still types nothing:
// the box passes it on to the window.
void TestGraphEditAccelerators::acceleratorWithoutCommandTypesNothing()
{
    Window window(4);
    addMatchedKeys(window.frame);
    QVERIFY(ready(window));
    GraphEdit *box = window.top();
    QTest::keyClicks(box, u"7"_s);
    for (const Accelerator &accelerator : kAccelerators) {
        QKeyEvent press(QEvent::KeyPress, accelerator.key, accelerator.modifiers,
            accelerator.key == Qt::Key_Plus        ? u"+"_s
                : accelerator.key == Qt::Key_Minus ? u"-"_s
                                                   : QString());
        QApplication::sendEvent(box, &press);
        QVERIFY2(!press.isAccepted(), accelerator.name);
        QCOMPARE(box->text(), u"7"_s);
    }
}

void TestGraphEditAccelerators::boxFollowsTheWindowsActions_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<Qt::Key>("key"); // what QTest sends for the character
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("onTheWindow");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("a letter given to an action") << 'e' << Qt::Key_E << none << true;
    QTest::newRow("the same letter, another window's") << 'e' << Qt::Key_E << none << false;
    QTest::newRow("plain plus given to an action") << '+' << Qt::Key_Plus << none << true;
    QTest::newRow("keypad plus given to an action") << '+' << Qt::Key_Plus << keypad << true;
    QTest::newRow("keypad plus, another window's") << '+' << Qt::Key_Plus << keypad << false;
    QTest::newRow("keypad minus, another window's") << '-' << Qt::Key_Minus << keypad << false;
    QTest::newRow("keypad digit given to an action") << '5' << Qt::Key_5 << keypad << true;
}

// The box leaves to the window exactly the shortcuts of the window's own
// actions, asked as each key arrives: a key an action of the window gains
// becomes a command that types nothing, and a key only another window's
// action holds types, with no key list of the box's own in between.
void TestGraphEditAccelerators::boxFollowsTheWindowsActions()
{
    QFETCH(char, character);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, onTheWindow);
    Window window(4);
    QWidget elsewhere;
    QVERIFY(ready(window));
    GraphEdit *box = window.top();
    QTest::keyClicks(box, u"12"_s);

    const QKeyCombination combination = modifiers | key;
    QWidget &holder = onTheWindow ? static_cast<QWidget &>(window.frame) : elsewhere;
    auto *command = new QAction(u"command"_s, &holder);
    command->setShortcut(QKeySequence(combination));
    command->setShortcutContext(Qt::WindowShortcut);
    holder.addAction(command);
    QSignalSpy triggered(command, &QAction::triggered);

    QTest::keyClick(box, character, modifiers);
    QCOMPARE(box->text(), onTheWindow ? u"12"_s : u"12"_s + QChar::fromLatin1(character));
    QCOMPARE(triggered.count(), onTheWindow ? 1 : 0);
}

// A key that an action of the window holds for the window to match (as the
// main frame holds the keypad's, whose shortcuts never fire under X11) is
// left to the window too: it types nothing and reaches the window.
void TestGraphEditAccelerators::boxLeavesTheWindowsMatchedKeys_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("keypad plus") << '+' << Qt::Key_Plus;
    QTest::newRow("keypad minus") << '-' << Qt::Key_Minus;
}

void TestGraphEditAccelerators::boxLeavesTheWindowsMatchedKeys()
{
    QFETCH(char, character);
    QFETCH(Qt::Key, key);
    Window window(4);
    QVERIFY(ready(window));
    GraphEdit *box = window.top();
    QTest::keyClicks(box, u"12"_s);
    const QKeyEvent before(
        QEvent::KeyPress, key, Qt::KeypadModifier, QString(QChar::fromLatin1(character)));
    QVERIFY(!box->isAcceleratorKey(before));

    auto *matched = new QAction(u"matched"_s, &window.frame);
    matched->setProperty(GraphEdit::kKeypadKeysProperty,
        QVariant::fromValue(QList<QKeySequence> { QKeySequence(Qt::KeypadModifier | key) }));
    window.frame.addAction(matched);
    QVERIFY(box->isAcceleratorKey(before));
    QKeyEvent press(
        QEvent::KeyPress, key, Qt::KeypadModifier, QString(QChar::fromLatin1(character)));
    QApplication::sendEvent(box, &press);
    QVERIFY(!press.isAccepted());
    QCOMPARE(box->text(), u"12"_s);
    // With Shift the key is another one, which the action does not hold.
    const QKeyEvent shifted(QEvent::KeyPress, key, Qt::KeypadModifier | Qt::ShiftModifier);
    QVERIFY(!box->isAcceleratorKey(shifted));
}

void TestGraphEditAccelerators::commandRemovesTheBoxesUnderTheKey_data()
{
    QTest::addColumn<int>("next");
    QTest::newRow("the same scaling screen again") << 4;
    QTest::newRow("a screen without boxes") << 5;
    QTest::newRow("another scaling screen") << 6;
}

// Forward pressed in a box enters another screen, which removes the boxes
// while the key is still being delivered.
void TestGraphEditAccelerators::commandRemovesTheBoxesUnderTheKey()
{
    QFETCH(int, next);
    Window window(4);
    auto *forward = new QAction(u"Forward"_s, &window.frame);
    forward->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
    window.frame.addAction(forward);
    QObject::connect(forward, &QAction::triggered, &window.frame, [&window, next] {
        window.doc.enterScreen(next);
        window.view->onScreenShown(next);
        window.view->repaint();
    });
    QVERIFY(ready(window));
    QPointer<QLineEdit> old = window.Y(0);
    QTest::keyClicks(window.top(), u"40"_s);

    QTest::keyClick(window.top(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(window.doc.currentScreen(), next);
    QVERIFY(!old.isNull());
    QVERIFY(!old->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    const GraphAxes &axes = window.doc.graph();
    if (next == 5) {
        QVERIFY(!axes.hasEditBoxes());
        QVERIFY(!window.view->axisEditBoxes());
        QVERIFY(window.view->findChildren<QLineEdit *>().isEmpty());
        return;
    }
    // New, empty boxes; the new top box has the focus and takes the typing.
    QCOMPARE(window.view->findChildren<QLineEdit *>().size(),
        qsizetype(window.view->axisBoxes(Axis::Horizontal).size()
            + window.view->axisBoxes(Axis::Vertical).size()));
    QCOMPARE(QApplication::focusWidget(), window.top());
    QVERIFY(window.top()->text().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
    QCOMPARE(window.top()->text(), u"5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.Y(axes.m_yEdits - 2));
}

// A handler run by the box's own key handling (Enter here) enters a screen:
// the box that is handling the key is removed under it.
void TestGraphEditAccelerators::boxRemovedDuringItsOwnKey()
{
    Window window(9);
    QVERIFY(ready(window));
    QPointer<QLineEdit> top = window.top();
    int entered = 0;
    QObject::connect(top.data(), &QLineEdit::returnPressed, &window.frame, [&] {
        window.doc.enterScreen(9);
        window.view->onScreenShown(9); // as the session shows a screen entered
        ++entered;
    });
    QTest::keyClicks(top.data(), u"100"_s);
    QTest::keyClick(top.data(), Qt::Key_Return);
    QCOMPARE(entered, 1);
    QVERIFY(!top.isNull());
    QVERIFY(top.data() != window.top());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(top.isNull());
    QVERIFY(window.top()->text().isEmpty());
}

QTEST_MAIN(TestGraphEditAccelerators)
#include "tst_grapheditaccelerators.moc"
