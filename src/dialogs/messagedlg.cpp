// SPDX-License-Identifier: MIT
#include "dialogs/messagedlg.h"

#include "platform/ids.h"
#include "resource.h"

#include <QPushButton>

using platform::DialogControl;

namespace {

// The caption, and the text block and separator that every kind shares.
const QString kCaption = QStringLiteral("Message");

DialogControl MessageText()
{
    return { IDC_MESSAGE_TEXT, DialogControl::TextBlock, QStringLiteral("Message"), 7, 7, 176, 64 };
}

DialogControl Separator()
{
    return { -1, DialogControl::Separator, QString(), 7, 78, 176, 1 };
}

} // namespace

const platform::DialogTemplate &CMessageDlg::Template()
{
    static const platform::DialogTemplate kTemplate {
        kCaption,
        190,
        107,
        {
            MessageText(),
            Separator(),
            { IDOK, DialogControl::DefaultButton, QStringLiteral("OK"), 133, 86, 50, 14 },
        },
    };
    return kTemplate;
}

platform::DialogTemplate CMessageDlg::QuestionTemplate(
    const QString &strPositive, const QString &strNegative, DefaultAnswer defaultAnswer)
{
    const bool bPositiveDefault = defaultAnswer == DefaultAnswer::Positive;
    // The two buttons stand where the choice dialogs have OK and Cancel.
    return {
        kCaption,
        190,
        107,
        {
            MessageText(),
            Separator(),
            { IDOK, bPositiveDefault ? DialogControl::DefaultButton : DialogControl::PushButton,
                strPositive, 79, 86, 50, 14 },
            { IDCANCEL, bPositiveDefault ? DialogControl::PushButton : DialogControl::DefaultButton,
                strNegative, 133, 86, 50, 14 },
        },
    };
}

CMessageDlg::CMessageDlg(QWidget *pParent)
    : CDialog(Template(), pParent)
{
}

CMessageDlg::CMessageDlg(QWidget *pParent, const QString &strPositive, const QString &strNegative,
    DefaultAnswer defaultAnswer)
    : CDialog(QuestionTemplate(strPositive, strNegative, defaultAnswer), pParent)
    , m_bQuestion(true)
    , m_defaultAnswer(defaultAnswer)
{
}

bool CMessageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A message longer than the box: the dialog grows downwards to show all
    // of it, OK below, rather than hide its end behind a scroll bar.
    GrowToShowText(IDC_MESSAGE_TEXT);
    if (m_bQuestion) {
        // Enter gives the answer whose button has the focus, shown as the
        // default: the caller's default when the dialog opens.
        for (int nId : { IDOK, IDCANCEL }) {
            if (auto *pButton = qobject_cast<QPushButton *>(GetButton(nId)))
                pButton->setAutoDefault(true);
        }
        const int nDefault = m_defaultAnswer == DefaultAnswer::Positive ? IDOK : IDCANCEL;
        if (QAbstractButton *pButton = GetButton(nDefault))
            pButton->setFocus(Qt::OtherFocusReason);
    }
    CenterWindow();
    return true;
}

void CMessageDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDialog::DoDataExchange(bSaveAndValidate);
    DDX_Text(bSaveAndValidate, IDC_MESSAGE_TEXT, m_strMessage);
}
