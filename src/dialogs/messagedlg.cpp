// SPDX-License-Identifier: MIT
#include "dialogs/messagedlg.h"

#include "dialogs/dialogparts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The width the text wraps at, in average characters.
constexpr int kTextWidthChars = 44;
} // namespace

CMessageDlg::CMessageDlg(QWidget *pParent)
    : QDialog(pParent)
{
    dialogparts::SetUpDialog(this, tr("Message"));
    MakeLayout(dialogparts::MakeOk(this));
}

CMessageDlg::CMessageDlg(QWidget *pParent, const QString &strPositive, const QString &strNegative,
    DefaultAnswer defaultAnswer)
    : QDialog(pParent)
    , m_bQuestion(true)
{
    dialogparts::SetUpDialog(this, tr("Message"));
    auto *pButtons = new QDialogButtonBox(Qt::Horizontal, this);
    // Enter gives the answer whose button has the focus, shown as the
    // default: the caller's default when the dialog opens.
    QPushButton *pPositive = pButtons->addButton(strPositive, QDialogButtonBox::AcceptRole);
    pPositive->setObjectName(QStringLiteral("positiveButton"));
    QPushButton *pNegative = pButtons->addButton(strNegative, QDialogButtonBox::RejectRole);
    pNegative->setObjectName(QStringLiteral("negativeButton"));
    for (QPushButton *pButton : { pPositive, pNegative })
        pButton->setAutoDefault(true);
    QPushButton *pDefault = defaultAnswer == DefaultAnswer::Positive ? pPositive : pNegative;
    pDefault->setDefault(true);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    MakeLayout(pButtons);
    pDefault->setFocus(Qt::OtherFocusReason);
}

void CMessageDlg::MakeLayout(QWidget *pButtons)
{
    m_pText = new CDialogText(QStringLiteral("messageText"), tr("Message"), kTextWidthChars, this);
    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pText);
    pLayout->addWidget(dialogparts::MakeSeparator(this));
    pLayout->addWidget(pButtons);
}

void CMessageDlg::SetMessage(const QString &strMessage)
{
    m_strMessage = strMessage;
    m_pText->SetText(strMessage);
    // A screen reader reads the caption as the dialog's name and the message
    // as its description.
    setAccessibleDescription(strMessage);
}
