// SPDX-License-Identifier: MIT
#include "dialogs/exponentdlg.h"

#include "platform/ids.h"
#include "resource.h"

using platform::DialogControl;

namespace {
// Builds a dialog with a grid of radio buttons for a power of ten and exchanges the chosen index
// with the caller. The buttons are generated from the class's constants, so labels and indices
// follow the same rule. Template() keeps one built copy for later dialogs.
platform::DialogTemplate MakeTemplate()
{
    platform::DialogTemplate dlg {
        QStringLiteral("Exponent"),
        190,
        179,
        {
            { -1, DialogControl::Static, QStringLiteral("Instructions:"), 7, 7, 39, 8 },
            { IDC_EXPONENT_INSTRUCTIONS, DialogControl::TextBlock, QString(), 7, 18, 176, 48 },
            { -1, DialogControl::Static, QStringLiteral("Exponent:"), 7, 73, 33, 8 },
        },
    };
    // Three columns of five, filled column by column, one group in the order
    // of the control numbers.
    constexpr int kColumnX[] = { 40, 88, 136 };
    // Three columns of five hold exactly the 15 exponents; a larger kExponentCount would index
    // past kColumnX.
    constexpr int kRowsPerColumn = 5;
    for (int i = 0; i < CExponentDlg::kExponentCount; ++i) {
        // Index 7 falls in column 1, row 2: x 88, y 85 + 24 = 109, label "0". Only the first
        // button opens the group, and the control numbers must run on without a gap from
        // IDC_EXPONENT_FIRST.
        dlg.controls.push_back({ IDC_EXPONENT_FIRST + i,
            i == 0 ? DialogControl::GroupRadioButton : DialogControl::RadioButton,
            QString::number(CExponentDlg::ExponentOfIndex(i)), kColumnX[i / kRowsPerColumn],
            85 + 12 * (i % kRowsPerColumn), 27, 10 });
    }
    dlg.controls.push_back({ -1, DialogControl::Separator, QString(), 7, 150, 176, 1 });
    dlg.controls.push_back(
        { IDOK, DialogControl::DefaultButton, QStringLiteral("OK"), 79, 158, 50, 14 });
    dlg.controls.push_back(
        { IDCANCEL, DialogControl::PushButton, QStringLiteral("Cancel"), 133, 158, 50, 14 });
    return dlg;
}
} // namespace

const platform::DialogTemplate &CExponentDlg::Template()
{
    static const platform::DialogTemplate kTemplate = MakeTemplate();
    return kTemplate;
}

CExponentDlg::CExponentDlg(QWidget *pParent)
    : CDialog(Template(), pParent)
{
}

bool CExponentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    return true;
}

void CExponentDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDialog::DoDataExchange(bSaveAndValidate);
    // This holds an index, not an exponent: convert with ExponentOfIndex, where 0 gives -7 and 14
    // gives 7.
    DDX_Radio(bSaveAndValidate, IDC_EXPONENT_FIRST, m_nExponentIndex);
    DDX_Text(bSaveAndValidate, IDC_EXPONENT_INSTRUCTIONS, m_strInstructions);
}
