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
    dialogparts::SetUpDialog(this, QStringLiteral("Error Type"));
    m_pQuestion = dialogparts::LayOutQuestionWithChoices(this, kTextWidthChars,
        QStringLiteral("Error type:"),
        { { QStringLiteral("&Random error"), QStringLiteral("randomErrorButton") },
            { QStringLiteral("Random and &systematic error"),
                QStringLiteral("randomSystematicErrorButton") } },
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
