// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class DialogText;
class QLineEdit;

// The slope dialog: two boxes for a slope and its uncertainty, as typed. The
// texts are read back when the student presses OK; Cancel leaves them as they
// were.
class SlopeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SlopeDialog(QWidget *parent = nullptr);

    void setQuestion(const QString &strQuestion);
    QString question() const { return m_question; }
    QString slope() const { return m_slope; }
    QString uncertainty() const { return m_uncertainty; }

    void accept() override;

private:
    DialogText *m_questionText;
    QLineEdit *m_slopeBox;
    QLineEdit *m_uncertaintyBox;
    QString m_question;
    QString m_slope;
    QString m_uncertainty;
};
