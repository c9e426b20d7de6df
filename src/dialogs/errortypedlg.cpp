// SPDX-License-Identifier: MIT
#include "dialogs/errortypedlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextWidthChars = 44;
// The choices stand this many average characters in from the headings.
constexpr int kIndentChars = 7;
} // namespace

CErrorTypeDlg::CErrorTypeDlg(QWidget *pParent)
    : QDialog(pParent)
    , m_pChoices(new QButtonGroup(this))
{
    dialogparts::SetUpDialog(this, QStringLiteral("Error Type"));
    using namespace dialogparts;
    const QString strQuestion = QStringLiteral("Question:");
    const QString strChoice = QStringLiteral("Error type:");
    QLabel *pQuestionHeading = MakeHeading(strQuestion, this);
    m_pQuestion = new CDialogText(
        QStringLiteral("questionText"), HeadingName(strQuestion), kTextWidthChars, this);
    QLabel *pChoiceHeading = MakeHeading(strChoice, this);
    auto *pChoices = new QVBoxLayout;
    pChoices->setContentsMargins(kIndentChars * fontMetrics().averageCharWidth(), 0, 0, 0);
    pChoices->addWidget(AddRadio(m_pChoices, 0, QStringLiteral("&Random error"),
        QStringLiteral("randomErrorButton"), HeadingName(strChoice), this));
    pChoices->addWidget(AddRadio(m_pChoices, 1, QStringLiteral("Random and &systematic error"),
        QStringLiteral("randomSystematicErrorButton"), HeadingName(strChoice), this));

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pQuestionHeading);
    pLayout->addWidget(m_pQuestion);
    pLayout->addWidget(pChoiceHeading);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(MakeSeparator(this));
    pLayout->addWidget(MakeOkCancel(this));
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
