// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class CDialogText;
class QButtonGroup;

// The error type dialog: asks whether the data of a lesson-3 exercise hold
// random error only (0) or random and systematic error (1). The choice is
// read back when the student presses OK; Cancel leaves it as it was.
class CErrorTypeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CErrorTypeDlg(QWidget *pParent = nullptr);

    void SetQuestion(const QString &strQuestion);
    QString Question() const { return m_strQuestion; }
    // The index of the checked radio button, -1 for none.
    void SetErrorType(int nErrorType);
    int ErrorType() const { return m_nErrorType; }

    void accept() override;

private:
    CDialogText *m_pQuestion;
    QButtonGroup *m_pChoices;
    QString m_strQuestion;
    int m_nErrorType = -1;
};
