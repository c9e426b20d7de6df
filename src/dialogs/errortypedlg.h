// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class DialogText;
class QButtonGroup;

// The error type dialog: asks whether the data of a lesson-3 exercise hold
// random error only (0) or random and systematic error (1). The choice is
// read back when the student presses OK; Cancel leaves it as it was.
class ErrorTypeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ErrorTypeDialog(QWidget *parent = nullptr);

    void setQuestion(const QString &strQuestion);
    QString question() const { return m_question; }
    // The index of the checked radio button, -1 for none.
    void setErrorType(int errorType);
    int errorType() const { return m_errorType; }

    void accept() override;

private:
    DialogText *m_questionText;
    QButtonGroup *m_choices;
    QString m_question;
    int m_errorType = -1;
};
