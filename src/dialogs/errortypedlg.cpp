// SPDX-License-Identifier: MIT
#include "dialogs/errortypedlg.h"

#include "platform/ids.h"
#include "resource.h"

using platform::DialogControl;

// Lays out a question with two radio buttons, and carries the question and the answer between
// members and controls. The caller sets m_strQuestion before running the dialog and reads
// m_nErrorType afterwards. The template is built on first use and shared by later dialogs.
const platform::DialogTemplate &CErrorTypeDlg::Template()
{
    static const platform::DialogTemplate kTemplate {
        QStringLiteral("Error Type"),
        190,
        143,
        {
            { -1, DialogControl::Static, QStringLiteral("Question:"), 7, 7, 36, 8 },
            { IDC_ERROR_QUESTION, DialogControl::TextBlock, QString(), 7, 18, 176, 48 },
            { -1, DialogControl::Static, QStringLiteral("Error type:"), 7, 73, 40, 8 },
            { IDC_RANDOM_ERROR, DialogControl::GroupRadioButton, QStringLiteral("&Random error"),
                37, 85, 64, 10 },
            { IDC_RANDOM_SYSTEMATIC_ERROR, DialogControl::RadioButton,
                QStringLiteral("Random and &systematic error"), 37, 97, 114, 10 },
            { -1, DialogControl::Separator, QString(), 7, 114, 176, 1 },
            { IDOK, DialogControl::DefaultButton, QStringLiteral("OK"), 79, 122, 50, 14 },
            { IDCANCEL, DialogControl::PushButton, QStringLiteral("Cancel"), 133, 122, 50, 14 },
        },
    };
    return kTemplate;
}

CErrorTypeDlg::CErrorTypeDlg(QWidget *pParent)
    : CDialog(Template(), pParent)
{
}

bool CErrorTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return true;
}

void CErrorTypeDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDialog::DoDataExchange(bSaveAndValidate);
    DDX_Text(bSaveAndValidate, IDC_ERROR_QUESTION, m_strQuestion);
    // The group starts at the control named here, so "Random error" is 0 and "Random and
    // systematic error" is 1. Reordering the buttons in the template would change what these
    // numbers mean.
    DDX_Radio(bSaveAndValidate, IDC_RANDOM_ERROR, m_nErrorType);
}
