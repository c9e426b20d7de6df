// SPDX-License-Identifier: MIT
#include "graph/graphedit.h"

#include <QAction>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace {

// The gap QLineEdit keeps between its contents rectangle and the text, on
// each side, and the width of the text cursor drawn after the last character.
constexpr int kLineEditTextMargin = 2;
constexpr int kCursorWidth = 1;

// Whether the action issues its command on the key: one of its shortcuts, or
// of the keys it holds for the window to match.
bool isKeyOf(const QAction &action, const QKeySequence &key)
{
    if (action.shortcuts().contains(key))
        return true;
    const QVariant keypad = action.property(GraphEdit::kKeypadKeysProperty);
    return keypad.canConvert<QList<QKeySequence>>()
        && keypad.value<QList<QKeySequence>>().contains(key);
}

// Keeps the box's text within its width. An insertion (typing, pasting,
// dropping) that makes the text too wide loses its characters from the cursor
// backwards, the last inserted first, until the rest fits; a single character
// that does not fit is thus refused and a pasted text is cut where the box is
// full.
class FitValidator : public QValidator
{
public:
    explicit FitValidator(GraphEdit *box)
        : QValidator(box)
        , m_box(box)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        while (!m_box->fits(input) && pos > 0) {
            input.remove(pos - 1, 1);
            --pos;
        }
        return m_box->fits(input) ? Acceptable : Invalid;
    }

private:
    GraphEdit *m_box;
};

} // namespace

GraphEdit::GraphEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A box is five "E"s wide, and that width is for the text: QLineEdit's
    // own gap at either side is given back, so that a value such as "171.8"
    // or "0.005" fits as it would in any plain edit box.
    setTextMargins(-kLineEditTextMargin, 0, -kLineEditTextMargin, 0);
    setValidator(new FitValidator(this));
}

bool GraphEdit::isAcceleratorKey(const QKeyEvent &event) const
{
    const QKeySequence key(event.keyCombination());
    const QList<QAction *> actions = window()->actions();
    return std::any_of(actions.begin(), actions.end(),
        [&key](const QAction *action) { return isKeyOf(*action, key); });
}

int GraphEdit::textRoom() const
{
    const QMargins margins = textMargins();
    return contentsRect().width() - margins.left() - margins.right() - 2 * kLineEditTextMargin
        - kCursorWidth;
}

bool GraphEdit::fits(const QString &text) const
{
    const double width = QFontMetricsF(font()).horizontalAdvance(text);
    return std::ceil(width) <= textRoom();
}

bool GraphEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Left unaccepted, the key goes to the window's shortcuts instead of
        // the box (QLineEdit would claim keypad plus and minus as text).
        if (isAcceleratorKey(*static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // Tab and Shift+Tab (Backtab) move around the axis boxes, never to
        // the other widgets of the window.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            const bool backwards
                = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // A copy runs: removing the boxes empties the box's own cycle.
            if (const auto cycle = m_focusCycle)
                cycle(backwards);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QLineEdit::event(event);
}

void GraphEdit::keyPressEvent(QKeyEvent *event)
{
    // An accelerator that no shortcut took (a window without the command, or
    // a window system that loses the keypad modifier on the way to the
    // shortcuts) still types nothing: it goes on to the parent widgets.
    if (isAcceleratorKey(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
