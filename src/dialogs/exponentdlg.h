// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class CDialogText;
class QButtonGroup;

// The exponent dialog: asks for the common power of ten of the horizontal
// scaling values. Radio button i stands for the exponent i - 7; the choice is
// read back when the student presses OK, and Cancel leaves it as it was.
class CExponentDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CExponentDlg(QWidget *pParent = nullptr);

    static constexpr int kExponentCount = 15;
    static constexpr int kIndexOfZero = 7;
    static constexpr int ExponentOfIndex(int nIndex) { return nIndex - kIndexOfZero; }
    static constexpr int IndexOfExponent(int nExponent) { return nExponent + kIndexOfZero; }
    // The object name of the radio button of nExponent: "exponentButton-7"
    // to "exponentButton7".
    static QString ButtonName(int nExponent);

    void SetInstructions(const QString &strInstructions);
    QString Instructions() const { return m_strInstructions; }
    // 0 to 14, -1 for none.
    void SetExponentIndex(int nIndex);
    int ExponentIndex() const { return m_nExponentIndex; }

    void accept() override;

private:
    CDialogText *m_pInstructions;
    QButtonGroup *m_pChoices;
    QString m_strInstructions;
    int m_nExponentIndex = -1;
};
