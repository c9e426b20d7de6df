// SPDX-License-Identifier: MIT
#include "dialogs/messagedlg.h"

#include "platform/ids.h"
#include "resource.h"

using platform::DialogControl;

const platform::DialogTemplate &CMessageDlg::Template()
{
    static const platform::DialogTemplate kTemplate {
        QStringLiteral("Message"),
        190,
        107,
        {
            { IDC_MESSAGE_TEXT, DialogControl::TextBlock, QStringLiteral("Message"), 7, 7, 176,
                64 },
            { -1, DialogControl::Separator, QString(), 7, 78, 176, 1 },
            { IDOK, DialogControl::DefaultButton, QStringLiteral("OK"), 133, 86, 50, 14 },
        },
    };
    return kTemplate;
}

CMessageDlg::CMessageDlg(QWidget *pParent)
    : CDialog(Template(), pParent)
{
}

bool CMessageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A message longer than the box: the dialog grows downwards to show all
    // of it, OK below, rather than hide its end behind a scroll bar.
    GrowToShowText(IDC_MESSAGE_TEXT);
    CenterWindow();
    return true;
}

void CMessageDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDialog::DoDataExchange(bSaveAndValidate);
    DDX_Text(bSaveAndValidate, IDC_MESSAGE_TEXT, m_strMessage);
}
