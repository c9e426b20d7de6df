// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class DialogText;
class QPushButton;

// The message dialog: one text and an OK button. It carries every feedback
// message of the checks. A message longer than a few lines makes the dialog
// taller (never wider); only one taller than the screen's work area scrolls.
// exec() returns Accepted after OK or Enter, Rejected after Esc or the close
// box.
//
// The same dialog asks the program's yes/no questions (the offer to repeat an
// exercise, Start over's confirmation) with two buttons that say what they do
// instead of OK: the positive answer (Accepted) and the negative one
// (Rejected), in the places where the other dialogs have OK and Cancel. The
// answer the caller names as the default has the focus when the dialog opens,
// so that Enter gives it; a question that destroys data names its safe
// answer. Enter on the other button (after Tab) gives that one; Esc and the
// close box always give the negative answer.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MessageDialog(QWidget *parent = nullptr);

    // Which of a question's two answers Enter gives when the dialog opens.
    enum class DefaultAnswer { Positive, Negative };
    // A question: the positive button reads positive, the negative one
    // negative.
    MessageDialog(QWidget *parent, const QString &positive, const QString &negative,
        DefaultAnswer defaultAnswer);

    void setMessage(const QString &strMessage);
    QString message() const { return m_message; }

    // Whether the dialog asks a question (two answers) rather than showing a
    // message.
    bool isQuestion() const { return m_question; }

private:
    void makeLayout(QWidget *buttons);

    DialogText *m_text = nullptr;
    QString m_message;
    bool m_question = false;
};
