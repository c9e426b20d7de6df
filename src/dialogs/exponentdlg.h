// SPDX-License-Identifier: MIT
#pragma once

#include "platform/dialog.h"

#include <QString>

// The exponent dialog (template 8195): asks for the common power of ten of the
// horizontal scaling values. Radio button i stands for the exponent i - 7.
class CExponentDlg : public platform::CDialog
{
    Q_OBJECT

public:
    explicit CExponentDlg(QWidget *pParent = nullptr);

    static const platform::DialogTemplate &Template();

    static constexpr int kExponentCount = 15;
    static constexpr int kIndexOfZero = 7;
    static constexpr int ExponentOfIndex(int nIndex) { return nIndex - kIndexOfZero; }
    static constexpr int IndexOfExponent(int nExponent) { return nExponent + kIndexOfZero; }

    QString m_strInstructions;
    int m_nExponentIndex = -1; // 0 to 14, -1 for none

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate) override;
};
