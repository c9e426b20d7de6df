// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The about box: the program's icon, name and version, the copyright line,
// where to send questions with a mail link ("mailLink": its text is the
// address, its target "mailto:" and the address; a click opens the
// desktop's mail program), and the licence note.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // Who answers questions, and where.
    static QString authorName();
    static QString authorAddress();
};
