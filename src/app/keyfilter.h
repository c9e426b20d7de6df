// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class MainFrame;

// The main window's own keys, watched for the whole application (and on the
// graph pane): F6 and Shift+F6 switch the pane; Backspace goes back outside
// the fields the student types into; the keypad's plus and minus trigger the
// actions of Forward and Back, since shortcuts with the keypad modifier never
// fire under X11 (taking their shortcut override keeps an axis box from
// typing them). A key in the graph pane shows its focus marks. None of this
// acts while a modal dialog or a popup is up, or in another window.
class KeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit KeyFilter(MainFrame &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainFrame &m_frame;
};
