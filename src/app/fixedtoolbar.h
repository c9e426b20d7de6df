// SPDX-License-Identifier: MIT
#pragma once

#include "app/commands.h"

#include <QToolBar>

// The main window's toolbar. Each action's data is its command. Each button's tooltip is its
// command's tooltip prompt, followed, when the command has an accelerator key, by a space and the
// key's name in parentheses: "Print (Ctrl+P)", "Back (Num -)".
class FixedToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit FixedToolBar(QWidget *parent = nullptr);

    // The tooltip of the button for a command.
    static QString toolTipText(Command command);
    // Image `position` (0 to 8) of the toolbar bitmap, in the toolbar's order.
    static QIcon buttonImage(int position);

protected:
    void actionEvent(QActionEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
