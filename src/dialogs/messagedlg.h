// SPDX-License-Identifier: MIT
#pragma once

#include "platform/dialog.h"

#include <QString>

// The message dialog (template 8197): one text and an OK button. It carries
// every feedback message of the checks.
// A message longer than the text area makes the dialog taller (never wider).
// DoModal returns IDOK after OK or Enter, IDCANCEL after Esc or the close box.
//
// The same dialog asks the program's yes/no questions (the offer to repeat an
// exercise, Start over's confirmation) with two buttons that say what they do
// instead of OK: the positive answer (IDOK) and the negative one (IDCANCEL),
// side by side where the other dialogs have OK and Cancel. The answer the
// caller names as the default has the focus when the dialog opens, so that
// Enter gives it; a question that destroys data names its safe answer. Enter
// on the other button (after Tab) gives that one; Esc and the close box
// always give the negative answer.
class CMessageDlg : public platform::CDialog
{
    Q_OBJECT

public:
    explicit CMessageDlg(QWidget *pParent = nullptr);

    // Which of a question's two answers Enter gives when the dialog opens.
    enum class DefaultAnswer { Positive, Negative };
    // A question: the positive button (IDOK) reads strPositive, the negative
    // one (IDCANCEL) strNegative.
    CMessageDlg(QWidget *pParent, const QString &strPositive, const QString &strNegative,
        DefaultAnswer defaultAnswer);

    static const platform::DialogTemplate &Template();
    // The template of a question with the two buttons' texts.
    static platform::DialogTemplate QuestionTemplate(
        const QString &strPositive, const QString &strNegative, DefaultAnswer defaultAnswer);

    QString m_strMessage; // set by the caller before DoModal

    // Whether the dialog asks a question (two answers) rather than showing a
    // message.
    bool IsQuestion() const { return m_bQuestion; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool bSaveAndValidate) override;

private:
    bool m_bQuestion = false;
    DefaultAnswer m_defaultAnswer = DefaultAnswer::Positive;
};
