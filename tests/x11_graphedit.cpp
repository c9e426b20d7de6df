// SPDX-License-Identifier: MIT
// The axis edit boxes under a real X server (Xvfb), with keys sent through
// the X server by xdotool: there the keypad's plus and minus reach Qt by
// another road than under the offscreen platform (X11's key mapping loses
// the keypad modifier before the shortcut lookup), and they must still type
// nothing into a box and reach the window as keypad keys.
#include "app/commands.h"
#include "exercise/graphaxes.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Records the keys that the boxes leave to the window, whose actions carry
// the main frame's keys as the frame's do: the shortcuts, and the keypad's
// keys that the frame matches itself.
class KeyRecorder : public QWidget
{
public:
    KeyRecorder()
    {
        for (const Command command : allCommands()) {
            auto *action = new QAction(this);
            action->setShortcuts(shortcutKeys(command));
            action->setShortcutContext(Qt::WindowShortcut);
            action->setProperty(
                GraphEdit::kKeypadKeysProperty, QVariant::fromValue(keypadKeys(command)));
            addAction(action);
        }
    }

    QList<QPair<int, Qt::KeyboardModifiers>> m_keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Shift alone (xdotool holds it for "plus") edits nothing either.
        if (event->key() != Qt::Key_Shift)
            m_keys.append({ event->key(), event->modifiers() });
    }
};

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(u"xdotool"_s, arguments) == 0;
}

} // namespace

class TestGraphEditX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keypadKeysTypeNothing_data();
    void keypadKeysTypeNothing();
};

void TestGraphEditX11::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs the xcb platform on an X server");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("needs xdotool");
}

void TestGraphEditX11::keypadKeysTypeNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leftToWindow"); // the Qt key that reaches the window, or 0
    QTest::newRow("keypad plus") << u"KP_Add"_s << u"12"_s << int(Qt::Key_Plus);
    QTest::newRow("keypad minus") << u"KP_Subtract"_s << u"12"_s << int(Qt::Key_Minus);
    QTest::newRow("plus") << u"plus"_s << u"12+"_s << 0;
    QTest::newRow("minus") << u"minus"_s << u"12-"_s << 0;
}

void TestGraphEditX11::keypadKeysTypeNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(int, leftToWindow);
    PlotwiseDoc doc;
    KeyRecorder frame;
    auto *layout = new QHBoxLayout(&frame);
    auto *view = new GraphView(&doc, &frame);
    layout->addWidget(view);
    doc.enterScreen(4);
    frame.resize(700, 500);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    view->repaint();
    QLineEdit *top = view->axisBoxes(Axis::Vertical).back();
    QTRY_COMPARE(QApplication::focusWidget(), top);

    QVERIFY(xdotool({ u"type"_s, u"--delay"_s, u"20"_s, u"12"_s }));
    QTRY_COMPARE(top->text(), u"12"_s);
    // The key under test, then a sentinel digit that the box takes: once the
    // digit shows, the X server's key before it has been handled too, and
    // whatever it typed (or did not type) is in the box.
    QVERIFY(xdotool({ u"key"_s, key, u"5"_s }));
    QTRY_VERIFY2(top->text().endsWith(u'5'), qPrintable(top->text()));
    QCOMPARE(top->text(), typed + u'5');
    if (leftToWindow) {
        QCOMPARE(frame.m_keys.size(), 1);
        QCOMPARE(frame.m_keys.first().first, leftToWindow);
        QVERIFY(frame.m_keys.first().second & Qt::KeypadModifier);
    } else {
        QVERIFY(frame.m_keys.isEmpty());
    }
    delete view;
}

QTEST_MAIN(TestGraphEditX11)
#include "x11_graphedit.moc"
