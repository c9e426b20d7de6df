// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QTextBrowser;

// The program's help: a window of its own that shows the help document built
// into the program (res/help/plotwise-help.html), readable without a network
// or a help engine. "Help topics" opens it at its contents.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the window at the top of the document's contents and raises it.
    void showContents();

    QTextBrowser *browser() const { return m_browser; }

    // Where the help document lives in the program's resources.
    static QUrl contentsUrl();

private:
    QTextBrowser *m_browser = nullptr;
};
