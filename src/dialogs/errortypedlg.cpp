// SPDX-License-Identifier: MIT
#include "dialogs/errortypedlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>

namespace {
// Shows a question above two radio buttons and keeps the stored answer apart from the buttons.
// setErrorType writes both the member and the group, but a click changes the group alone until
// accept copies the checked index back, so a cancelled dialog still reports its preset.
constexpr int kTextWidthChars = 44;
} // namespace

ErrorTypeDialog::ErrorTypeDialog(QWidget *parent)
    : QDialog(parent)
    , m_choices(new QButtonGroup(this))
{
    dialogparts::setUpDialog(this, tr("Error Type"));
    m_questionText = dialogparts::layOutQuestionWithChoices(this, kTextWidthChars,
        tr("Error type:"),
        { { tr("&Random error"), QStringLiteral("randomErrorButton") },
            { tr("Random and &systematic error"), QStringLiteral("randomSystematicErrorButton") } },
        m_choices);
}

void ErrorTypeDialog::setQuestion(const QString &question)
{
    m_question = question;
    m_questionText->setText(question);
    setAccessibleDescription(question);
}

void ErrorTypeDialog::setErrorType(int errorType)
{
    m_errorType = errorType;
    dialogparts::checkIndex(m_choices, errorType);
}

void ErrorTypeDialog::accept()
{
    // Read before the base call, which ends exec().
    m_errorType = dialogparts::checkedIndex(m_choices);
    QDialog::accept();
}
