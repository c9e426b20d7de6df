// SPDX-License-Identifier: MIT
#pragma once

#include "platform/dialog.h"

class QLabel;

// The about box (template 8192): the program's icon, name and version, the
// copyright line, where to send questions with a mail link, and the licence
// note.
class CAboutDlg : public platform::CDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *pParent = nullptr);

    static const platform::DialogTemplate &Template();

    // Who answers questions, and where.
    static QString AuthorName();
    static QString AuthorAddress();

    // The mail link (control 4169): its text is the address, its target
    // "mailto:" and the address; a click opens the desktop's mail program.
    QLabel *m_btnUrl = nullptr;

protected:
    bool OnInitDialog() override;
};
