// SPDX-License-Identifier: MIT
#include "app/keyfilter.h"

#include "app/commands.h"
#include "app/mainframe.h"
#include "graph/graphview.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// F6 or Shift+F6, without Ctrl, Alt or Meta.
bool isPaneKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_F6
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Backspace alone: Go > Back, outside the fields the student types into.
bool isBackKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Backspace
        && !(key->modifiers()
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Whether the widget takes typed text, so that Backspace deletes in it.
bool takesText(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    return qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}

// Whether nothing stands above the window: no modal dialog, no popup.
bool nothingAbove()
{
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

} // namespace

KeyFilter::KeyFilter(MainFrame &frame)
    : QObject(&frame)
    , m_frame(frame)
{
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<Command> keypad = keypadAcceleratorCommand(key->key(), key->modifiers());
    auto *widget = qobject_cast<QWidget *>(watched);
    // A key in the graph pane shows its focus marks (the mouse hides them),
    // also a key that issues a command here.
    if (GraphView *graph = m_frame.graphView(); graph && watched == graph)
        graph->setFocusVisible(true);
    const bool here = widget && widget->window() == &m_frame && nothingAbove();
    if (type == QEvent::KeyPress && isPaneKey(key) && here) {
        m_frame.switchPane();
        return true;
    }
    // In the workspace Backspace and the keypad's keys belong to the table
    // (a cell's minus sign, a cell cleared), not to the lessons' moves.
    const bool lessonKeys = here && !m_frame.inWorkspace();
    if (type == QEvent::KeyPress && isBackKey(key) && lessonKeys && !takesText(widget)) {
        m_frame.triggerCommand(Command::GoBack);
        return true;
    }
    if (keypad && lessonKeys) {
        // Taking the override keeps an axis edit box from typing the key;
        // the key press that follows issues the command once.
        key->accept();
        if (type == QEvent::KeyPress)
            m_frame.triggerCommand(*keypad);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
