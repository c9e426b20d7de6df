// SPDX-License-Identifier: MIT
#pragma once

#include "platform/dialog.h"

#include <QString>

// The message dialog (template 8197): one text and an OK button. It carries
// every feedback message of the checks and the offer to repeat an exercise.
// A message longer than the text area makes the dialog taller (never wider).
// DoModal returns IDOK after OK or Enter, IDCANCEL after Esc or the close box.
class CMessageDlg : public platform::CDialog
{
    Q_OBJECT

public:
    explicit CMessageDlg(QWidget *pParent = nullptr);

    static const platform::DialogTemplate &Template();

    QString m_strMessage; // set by the caller before DoModal

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate) override;
};
