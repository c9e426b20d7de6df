// SPDX-License-Identifier: MIT
// The axis edit boxes of the scaling screens at work in a window: Tab and
// Shift+Tab around the boxes, typing and pasting that stop where a box is
// full, the window's accelerators acting as commands while a box has the
// focus, and boxes removed by the very key that a box is handling.
#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A main window stand-in: the graph view of a real document beside a push
// button (another widget that Tab must not reach from the boxes).
struct Window
{
    explicit Window(int screen)
    {
        auto *layout = new QHBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new CGraphView(&doc, &frame);
        layout->addWidget(view);
        button = new QPushButton(u"Forward"_s, &frame);
        layout->addWidget(button);
        doc.EnterScreen(screen);
        frame.resize(760, 480);
        frame.show();
    }
    ~Window()
    {
        delete view; // before the document it shows
    }

    QLineEdit *Y(int i) { return view->AxisBox(Axis::Vertical, i); }
    QLineEdit *X(int i) { return view->AxisBox(Axis::Horizontal, i); }
    CGraphEdit *Top()
    {
        return qobject_cast<CGraphEdit *>(view->AxisBox(Axis::Vertical, doc.Graph().m_nYEdits - 1));
    }

    CPlotwiseDoc doc;
    QWidget frame;
    CGraphView *view = nullptr;
    QPushButton *button = nullptr;
};

bool Ready(Window &window)
{
    window.frame.activateWindow();
    if (!QTest::qWaitForWindowActive(&window.frame))
        return false;
    // As after every screen shown: laid out, the boxes at their ticks.
    window.view->OnScreenShown(window.doc.CurrentScreen());
    window.view->repaint();
    return window.Top() && QApplication::focusWidget() == window.Top();
}

// The columns of a box's picture that differ from its background.
QPair<int, int> InkColumns(QWidget *box)
{
    const QImage image = box->grab().toImage();
    const QRgb background = box->palette().color(QPalette::Base).rgb();
    int left = -1;
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return { left, right };
}

// The longest start of `text` that fits in the box.
QString LongestFittingStart(const CGraphEdit *box, const QString &text)
{
    QString fitting;
    for (QChar c : text) {
        if (!box->Fits(fitting + c))
            break;
        fitting += c;
    }
    return fitting;
}

struct Accelerator
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Accelerator kAccelerators[] = {
    { "Ctrl+P", Qt::Key_P, Qt::ControlModifier },
    { "keypad minus", Qt::Key_Minus, Qt::KeypadModifier },
    { "keypad plus", Qt::Key_Plus, Qt::KeypadModifier },
    { "F1", Qt::Key_F1, Qt::NoModifier },
    { "Ctrl+1", Qt::Key_1, Qt::ControlModifier },
    { "Ctrl+2", Qt::Key_2, Qt::ControlModifier },
    { "Ctrl+3", Qt::Key_3, Qt::ControlModifier },
    { "Ctrl+4", Qt::Key_4, Qt::ControlModifier },
    { "Ctrl+S", Qt::Key_S, Qt::ControlModifier },
    { "Ctrl+T", Qt::Key_T, Qt::ControlModifier },
};

// One action per accelerator on the window, as the main frame has them.
std::vector<QAction *> AddAccelerators(QWidget &frame)
{
    std::vector<QAction *> actions;
    for (const Accelerator &accelerator : kAccelerators) {
        auto *action = new QAction(QString::fromLatin1(accelerator.name), &frame);
        action->setShortcut(QKeySequence(accelerator.modifiers | accelerator.key));
        action->setShortcutContext(Qt::WindowShortcut);
        frame.addAction(action);
        actions.push_back(action);
    }
    return actions;
}

// One action per accelerator on the window whose key the window matches
// itself, as the main frame does the keypad's (no shortcut of the action's
// holds it).
void AddMatchedKeys(QWidget &frame)
{
    for (const Accelerator &accelerator : kAccelerators) {
        auto *action = new QAction(QString::fromLatin1(accelerator.name), &frame);
        action->setProperty(CGraphEdit::kKeypadKeysProperty,
            QVariant::fromValue(
                QList<QKeySequence> { QKeySequence(accelerator.modifiers | accelerator.key) }));
        frame.addAction(action);
    }
}

} // namespace

class TestGraphEdit : public QObject
{
    Q_OBJECT

private slots:
    void tabCyclesAroundTheBoxes_data();
    void tabCyclesAroundTheBoxes();
    void tabOutsideTheBoxesMovesNothing();
    void typingStopsWhereTheBoxIsFull_data();
    void typingStopsWhereTheBoxIsFull();
    void fiveCharacterValuesFit_data();
    void fiveCharacterValuesFit();
    void pasteIsCutWhereTheBoxIsFull_data();
    void pasteIsCutWhereTheBoxIsFull();
    void acceleratorsActWhileABoxHasFocus_data();
    void acceleratorsActWhileABoxHasFocus();
    void otherKeysEditTheBox_data();
    void otherKeysEditTheBox();
    void acceleratorWithoutCommandTypesNothing();
    void boxFollowsTheWindowsActions_data();
    void boxFollowsTheWindowsActions();
    void boxLeavesTheWindowsMatchedKeys_data();
    void boxLeavesTheWindowsMatchedKeys();
    void commandRemovesTheBoxesUnderTheKey_data();
    void commandRemovesTheBoxesUnderTheKey();
    void boxRemovedDuringItsOwnKey();
};

void TestGraphEdit::tabCyclesAroundTheBoxes_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (int screen : { 4, 6, 9 }) {
        QTest::addRow("screen %d, Tab", screen)
            << screen << false << Qt::Key_Tab << Qt::KeyboardModifiers();
        QTest::addRow("screen %d, Shift+Tab", screen)
            << screen << true << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ShiftModifier);
        // What X11 delivers for Shift+Tab.
        QTest::addRow("screen %d, Backtab", screen)
            << screen << true << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
}

// Tab from the top vertical box goes down the vertical axis, then along the
// horizontal axis from the left, then back to the top; Shift+Tab goes the
// other way. The focus never leaves the boxes and nothing is typed.
void TestGraphEdit::tabCyclesAroundTheBoxes()
{
    QFETCH(int, screen);
    QFETCH(bool, backwards);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Window window(screen);
    QVERIFY(Ready(window));
    const CGraphAxes &axes = window.doc.Graph();
    const int ny = axes.m_nYEdits;
    const int nx = axes.m_nXEdits;
    QVERIFY(ny > 1 && nx > 1);

    QList<QLineEdit *> cycle;
    for (int k = ny - 1; k >= 0; --k)
        cycle.append(window.Y(k));
    for (int i = 0; i < nx; ++i)
        cycle.append(window.X(i));
    cycle.append(window.Y(ny - 1));
    if (backwards)
        std::reverse(cycle.begin(), cycle.end());
    QCOMPARE(QApplication::focusWidget(), cycle.first());

    for (int step = 1; step < cycle.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(QApplication::focusWidget(), cycle.at(step));
    }
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (const QPointer<QLineEdit> &box : window.view->AxisBoxes(axis))
            QVERIFY(box->text().isEmpty());
}

void TestGraphEdit::tabOutsideTheBoxesMovesNothing()
{
    Window window(4);
    QVERIFY(Ready(window));
    window.button->setFocus();
    QCOMPARE(QApplication::focusWidget(), window.button);
    CAxisEditBoxes *boxes = window.view->AxisEditBoxes();
    QVERIFY(boxes);
    boxes->FocusNext();
    QCOMPARE(QApplication::focusWidget(), window.button);
    boxes->FocusPrevious();
    QCOMPARE(QApplication::focusWidget(), window.button);
}

void TestGraphEdit::typingStopsWhereTheBoxIsFull_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << u"88888888888888"_s;
    QTest::newRow("narrow ones") << u"1111111111111111"_s;
    QTest::newRow("a small number") << u"-0.000123456789"_s;
    QTest::newRow("wide letters") << u"WWWWWWWWWW"_s;
    QTest::newRow("short enough") << u"12"_s;
}

void TestGraphEdit::typingStopsWhereTheBoxIsFull()
{
    QFETCH(QString, typed);
    Window window(4);
    QVERIFY(Ready(window));
    CGraphEdit *box = window.Top();
    QVERIFY(box);
    QCOMPARE(box->width(), 5 * EditCharSize(EditBoxFont()).width());

    QTest::keyClick(box, typed.at(0).toLatin1());
    const int firstInk = InkColumns(box).first;
    QVERIFY(firstInk >= 0);
    QTest::keyClicks(box, typed.mid(1));

    const QString expected = LongestFittingStart(box, typed);
    QCOMPARE(box->text(), expected);
    if (expected.size() < typed.size()) {
        QVERIFY(!box->Fits(expected + typed.at(expected.size())));
        // Typing on at the end adds nothing.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, typed.at(expected.size()).toLatin1());
        QCOMPARE(box->text(), expected);
    }
    // The text never scrolled: its first character is where it was, and the
    // last one ends inside the box.
    const auto [left, right] = InkColumns(box);
    QCOMPARE(left, firstInk);
    QVERIFY(right < box->width());
    // What was refused at the end can still go in after a deletion.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), expected.chopped(1));
    QTest::keyClick(box, typed.at(expected.size() - 1).toLatin1());
    QCOMPARE(box->text(), expected);
}

// A box is five "E"s wide: the scale values a student types on the
// scaling screens, up to five characters, go in whole and show whole.
void TestGraphEdit::fiveCharacterValuesFit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("tenths") << u"171.8"_s;
    QTest::newRow("thousandths") << u"0.005"_s;
    QTest::newRow("negative") << u"-0.05"_s;
}

void TestGraphEdit::fiveCharacterValuesFit()
{
    QFETCH(QString, typed);
    Window window(4);
    QVERIFY(Ready(window));
    CGraphEdit *box = window.Top();
    QVERIFY(box);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);
    // Nothing scrolled out of sight: the ink starts within the box's first
    // pixels and ends inside it.
    const auto [left, right] = InkColumns(box);
    QVERIFY(left >= 0 && left <= 2);
    QVERIFY(right < box->width());
}

void TestGraphEdit::pasteIsCutWhereTheBoxIsFull_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("long number into an empty box") << QString() << 0 << u"12345678901234"_s;
    QTest::newRow("into the middle") << u"19"_s << 1 << u"00000000000"_s;
    QTest::newRow("short text fits whole") << u"1"_s << 1 << u"5"_s;
}

void TestGraphEdit::pasteIsCutWhereTheBoxIsFull()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    Window window(6);
    QVERIFY(Ready(window));
    CGraphEdit *box = window.Top();
    QTest::keyClicks(box, before);
    box->setCursorPosition(cursor);
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(box, QKeySequence::Paste);

    // As many of the pasted characters as fit, inserted at the cursor.
    QString expected = before;
    for (QChar c : pasted) {
        QString tried = expected;
        tried.insert(cursor + (expected.size() - before.size()), c);
        if (!box->Fits(tried))
            break;
        expected = tried;
    }
    QCOMPARE(box->text(), expected);
    QVERIFY(box->Fits(box->text()));
    QVERIFY(expected.size() > before.size());
}

void TestGraphEdit::acceleratorsActWhileABoxHasFocus_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kAccelerators)); ++i)
        QTest::newRow(kAccelerators[i].name) << i;
}

void TestGraphEdit::acceleratorsActWhileABoxHasFocus()
{
    QFETCH(int, index);
    Window window(4);
    const std::vector<QAction *> actions = AddAccelerators(window.frame);
    QVERIFY(Ready(window));
    QSignalSpy triggered(actions.at(std::size_t(index)), &QAction::triggered);
    CGraphEdit *box = window.Top();
    QTest::keyClicks(box, u"12"_s);
    QCOMPARE(box->text(), u"12"_s);

    const Accelerator &accelerator = kAccelerators[index];
    QTest::keyClick(box, accelerator.key, accelerator.modifiers);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(box->text(), u"12"_s);
    QCOMPARE(box->cursorPosition(), 2);
}

void TestGraphEdit::otherKeysEditTheBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    // Only the keypad's plus and minus are commands; the others type.
    QTest::newRow("plus") << Qt::Key_Plus << Qt::KeyboardModifiers() << u"12+"_s;
    QTest::newRow("minus") << Qt::Key_Minus << Qt::KeyboardModifiers() << u"12-"_s;
    QTest::newRow("keypad digit") << Qt::Key_5 << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << u"125"_s;
    QTest::newRow("Backspace") << Qt::Key_Backspace << Qt::KeyboardModifiers() << u"1"_s;
    QTest::newRow("Home, then Delete") << Qt::Key_Home << Qt::KeyboardModifiers() << u"2"_s;
}

void TestGraphEdit::otherKeysEditTheBox()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    Window window(4);
    const std::vector<QAction *> actions = AddAccelerators(window.frame);
    QVERIFY(Ready(window));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction *action : actions)
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    CGraphEdit *box = window.Top();
    QTest::keyClicks(box, u"12"_s);
    const char ascii = key == Qt::Key_Plus ? '+'
        : key == Qt::Key_Minus             ? '-'
        : key == Qt::Key_5                 ? '5'
                                           : 0;
    if (ascii)
        QTest::keyClick(box, ascii, modifiers);
    else
        QTest::keyClick(box, key, modifiers);
    if (key == Qt::Key_Home)
        QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), text);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
}

// Without a command for it (or where the window system drops the keypad
// modifier on the way to the shortcuts), an accelerator still types nothing:
// the box passes it on to the window.
void TestGraphEdit::acceleratorWithoutCommandTypesNothing()
{
    Window window(4);
    AddMatchedKeys(window.frame);
    QVERIFY(Ready(window));
    CGraphEdit *box = window.Top();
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

void TestGraphEdit::boxFollowsTheWindowsActions_data()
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
void TestGraphEdit::boxFollowsTheWindowsActions()
{
    QFETCH(char, character);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, onTheWindow);
    Window window(4);
    QWidget elsewhere;
    QVERIFY(Ready(window));
    CGraphEdit *box = window.Top();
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
void TestGraphEdit::boxLeavesTheWindowsMatchedKeys_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("keypad plus") << '+' << Qt::Key_Plus;
    QTest::newRow("keypad minus") << '-' << Qt::Key_Minus;
}

void TestGraphEdit::boxLeavesTheWindowsMatchedKeys()
{
    QFETCH(char, character);
    QFETCH(Qt::Key, key);
    Window window(4);
    QVERIFY(Ready(window));
    CGraphEdit *box = window.Top();
    QTest::keyClicks(box, u"12"_s);
    const QKeyEvent before(
        QEvent::KeyPress, key, Qt::KeypadModifier, QString(QChar::fromLatin1(character)));
    QVERIFY(!box->IsAcceleratorKey(before));

    auto *matched = new QAction(u"matched"_s, &window.frame);
    matched->setProperty(CGraphEdit::kKeypadKeysProperty,
        QVariant::fromValue(QList<QKeySequence> { QKeySequence(Qt::KeypadModifier | key) }));
    window.frame.addAction(matched);
    QVERIFY(box->IsAcceleratorKey(before));
    QKeyEvent press(
        QEvent::KeyPress, key, Qt::KeypadModifier, QString(QChar::fromLatin1(character)));
    QApplication::sendEvent(box, &press);
    QVERIFY(!press.isAccepted());
    QCOMPARE(box->text(), u"12"_s);
    // With Shift the key is another one, which the action does not hold.
    const QKeyEvent shifted(QEvent::KeyPress, key, Qt::KeypadModifier | Qt::ShiftModifier);
    QVERIFY(!box->IsAcceleratorKey(shifted));
}

void TestGraphEdit::commandRemovesTheBoxesUnderTheKey_data()
{
    QTest::addColumn<int>("next");
    QTest::newRow("the same scaling screen again") << 4;
    QTest::newRow("a screen without boxes") << 5;
    QTest::newRow("another scaling screen") << 6;
}

// Forward pressed in a box enters another screen, which removes the boxes
// while the key is still being delivered.
void TestGraphEdit::commandRemovesTheBoxesUnderTheKey()
{
    QFETCH(int, next);
    Window window(4);
    auto *forward = new QAction(u"Forward"_s, &window.frame);
    forward->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
    window.frame.addAction(forward);
    QObject::connect(forward, &QAction::triggered, &window.frame, [&window, next] {
        window.doc.EnterScreen(next);
        window.view->OnScreenShown(next);
        window.view->repaint();
    });
    QVERIFY(Ready(window));
    QPointer<QLineEdit> old = window.Y(0);
    QTest::keyClicks(window.Top(), u"40"_s);

    QTest::keyClick(window.Top(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(window.doc.CurrentScreen(), next);
    QVERIFY(!old.isNull());
    QVERIFY(!old->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    const CGraphAxes &axes = window.doc.Graph();
    if (next == 5) {
        QVERIFY(!axes.HasEditBoxes());
        QVERIFY(!window.view->AxisEditBoxes());
        QVERIFY(window.view->findChildren<QLineEdit *>().isEmpty());
        return;
    }
    // New, empty boxes; the new top box has the focus and takes the typing.
    QCOMPARE(window.view->findChildren<QLineEdit *>().size(),
        qsizetype(window.view->AxisBoxes(Axis::Horizontal).size()
            + window.view->AxisBoxes(Axis::Vertical).size()));
    QCOMPARE(QApplication::focusWidget(), window.Top());
    QVERIFY(window.Top()->text().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
    QCOMPARE(window.Top()->text(), u"5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.Y(axes.m_nYEdits - 2));
}

// A handler run by the box's own key handling (Enter here) enters a screen:
// the box that is handling the key is removed under it.
void TestGraphEdit::boxRemovedDuringItsOwnKey()
{
    Window window(9);
    QVERIFY(Ready(window));
    QPointer<QLineEdit> top = window.Top();
    int entered = 0;
    QObject::connect(top.data(), &QLineEdit::returnPressed, &window.frame, [&] {
        window.doc.EnterScreen(9);
        window.view->OnScreenShown(9); // as the session shows a screen entered
        ++entered;
    });
    QTest::keyClicks(top.data(), u"100"_s);
    QTest::keyClick(top.data(), Qt::Key_Return);
    QCOMPARE(entered, 1);
    QVERIFY(!top.isNull());
    QVERIFY(top.data() != window.Top());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(top.isNull());
    QVERIFY(window.Top()->text().isEmpty());
}

QTEST_MAIN(TestGraphEdit)
#include "tst_graphedit.moc"
