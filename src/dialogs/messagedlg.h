// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class CDialogText;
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
class CMessageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMessageDlg(QWidget *pParent = nullptr);

    // Which of a question's two answers Enter gives when the dialog opens.
    enum class DefaultAnswer { Positive, Negative };
    // A question: the positive button reads strPositive, the negative one
    // strNegative.
    CMessageDlg(QWidget *pParent, const QString &strPositive, const QString &strNegative,
        DefaultAnswer defaultAnswer);

    void SetMessage(const QString &strMessage);
    QString Message() const { return m_strMessage; }

    // Whether the dialog asks a question (two answers) rather than showing a
    // message.
    bool IsQuestion() const { return m_bQuestion; }

private:
    void MakeLayout(QWidget *pButtons);

    CDialogText *m_pText = nullptr;
    QString m_strMessage;
    bool m_bQuestion = false;
};
