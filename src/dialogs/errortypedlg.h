// SPDX-License-Identifier: MIT
#pragma once

#include "platform/dialog.h"

#include <QString>

// The error type dialog (template 8194): asks whether the data of a lesson-3
// exercise hold random error only (0) or random and systematic error (1).
class CErrorTypeDlg : public platform::CDialog
{
    Q_OBJECT

public:
    explicit CErrorTypeDlg(QWidget *pParent = nullptr);

    static const platform::DialogTemplate &Template();

    QString m_strQuestion;
    int m_nErrorType = -1; // index of the checked radio button, -1 for none

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate) override;
};
