// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <functional>

class QKeyEvent;

// An axis edit box of the scaling exercises: a frameless, left-aligned,
// single-line box in which the student types one tick value.
//
// The box never scrolls its text: a character (typed, pasted or dropped) that
// would not fit in the box's width is refused. Tab and Shift+Tab insert
// nothing; they move the focus around the axis boxes by the focus cycle that
// the boxes' maker gave the box (setFocusCycle). The shortcuts of the
// window's actions are left to the window: they act as commands while a box
// has the focus and type nothing into it.
class GraphEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit GraphEdit(QWidget *parent = nullptr);

    // What Tab (backwards false) and Shift+Tab (backwards true) do; empty
    // (the default) makes them do nothing.
    void setFocusCycle(std::function<void(bool backwards)> cycle)
    {
        m_focusCycle = std::move(cycle);
    }

    // The property of an action that holds, as a QList<QKeySequence>, keys
    // of its command that its shortcuts cannot (the keypad's, whose shortcuts
    // never fire under X11, so that the window matches them itself).
    static constexpr char kKeypadKeysProperty[] = "keypadKeys";

    // Whether the key, with exactly its modifiers, is a shortcut of one of
    // the actions of the window the box sits in, or one of their keypad keys
    // (kKeypadKeysProperty), asked as the key arrives. No key is, in a window
    // without actions.
    bool isAcceleratorKey(const QKeyEvent &event) const;

    // The width in pixels that the text may take without the box scrolling.
    int textRoom() const;
    // Whether `text` fits in the box's width in the box's font.
    bool fits(const QString &text) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void(bool backwards)> m_focusCycle;
};
