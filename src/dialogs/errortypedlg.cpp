// SPDX-License-Identifier: MIT
#include "dialogs/errortypedlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>

namespace {
constexpr int kTextWidthChars = 44;
} // namespace

CErrorTypeDlg::CErrorTypeDlg(QWidget *pParent)
    : QDialog(pParent)
    , m_pChoices(new QButtonGroup(this))
{
    dialogparts::SetUpDialog(this, tr("Error Type"));
    m_pQuestion = dialogparts::LayOutQuestionWithChoices(this, kTextWidthChars, tr("Error type:"),
        { { tr("&Random error"), QStringLiteral("randomErrorButton") },
            { tr("Random and &systematic error"), QStringLiteral("randomSystematicErrorButton") } },
        m_pChoices);
}

void CErrorTypeDlg::SetQuestion(const QString &strQuestion)
{
    m_strQuestion = strQuestion;
    m_pQuestion->SetText(strQuestion);
    setAccessibleDescription(strQuestion);
}

void CErrorTypeDlg::SetErrorType(int nErrorType)
{
    m_nErrorType = nErrorType;
    dialogparts::CheckIndex(m_pChoices, nErrorType);
}

void CErrorTypeDlg::accept()
{
    m_nErrorType = dialogparts::CheckedIndex(m_pChoices);
    QDialog::accept();
}
