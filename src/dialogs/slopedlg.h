// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class CDialogText;
class QLineEdit;

// The slope dialog: two boxes for a slope and its uncertainty, as typed. The
// texts are read back when the student presses OK; Cancel leaves them as they
// were.
class CSlopeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSlopeDlg(QWidget *pParent = nullptr);

    void SetQuestion(const QString &strQuestion);
    QString Question() const { return m_strQuestion; }
    QString Slope() const { return m_strSlope; }
    QString Uncertainty() const { return m_strUncertainty; }

    void accept() override;

private:
    CDialogText *m_pQuestion;
    QLineEdit *m_pSlope;
    QLineEdit *m_pUncertainty;
    QString m_strQuestion;
    QString m_strSlope;
    QString m_strUncertainty;
};
