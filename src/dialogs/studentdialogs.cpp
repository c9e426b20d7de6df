// SPDX-License-Identifier: MIT
#include "dialogs/studentdialogs.h"

#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "dialogs/residualpatterndlg.h"
#include "dialogs/slopedlg.h"
#include "dialogs/straightendlg.h"

namespace {
// The error type dialog's first choice: random error only.
constexpr int kErrorTypeRandomOnly = 0;
} // namespace

CDialogStudent::CDialogStudent(QWidget *owner)
    : m_pOwner(owner)
{
}

void CDialogStudent::ShowMessage(const QString &strMessage)
{
    CMessageDlg dlg(m_pOwner);
    dlg.SetMessage(strMessage);
    dlg.exec();
}

std::optional<int> CDialogStudent::AskExponent(const QString &strInstructions, int preset)
{
    CExponentDlg dlg(m_pOwner);
    dlg.SetInstructions(strInstructions);
    dlg.SetExponentIndex(CExponentDlg::IndexOfExponent(preset));
    if (dlg.exec() != QDialog::Accepted || dlg.ExponentIndex() < 0)
        return std::nullopt;
    return CExponentDlg::ExponentOfIndex(dlg.ExponentIndex());
}

std::optional<bool> CDialogStudent::AskRandomErrorOnly(const QString &strQuestion)
{
    CErrorTypeDlg dlg(m_pOwner);
    dlg.SetQuestion(strQuestion);
    dlg.SetErrorType(kErrorTypeRandomOnly);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.ErrorType() == kErrorTypeRandomOnly;
}

std::optional<int> CDialogStudent::AskResidualPattern(const QString &strQuestion)
{
    CResidualPatternDlg dlg(m_pOwner);
    dlg.SetQuestion(strQuestion);
    dlg.SetPattern(0);
    if (dlg.exec() != QDialog::Accepted || dlg.Pattern() < 0)
        return std::nullopt;
    return dlg.Pattern();
}

std::optional<SlopeAnswer> CDialogStudent::AskSlope(const QString &strQuestion)
{
    CSlopeDlg dlg(m_pOwner);
    dlg.SetQuestion(strQuestion);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return SlopeAnswer { dlg.Slope(), dlg.Uncertainty() };
}

std::optional<StraighteningAnswer> CDialogStudent::AskStraightening(const QString &strQuestion)
{
    CStraightenDlg dlg(m_pOwner);
    dlg.SetQuestion(strQuestion);
    dlg.SetPlot(0);
    dlg.SetUnit(0);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return StraighteningAnswer { dlg.Plot(), dlg.Constant(), dlg.Unit() };
}

bool CDialogStudent::OfferRepeat(const QString &strOffer)
{
    // Repeating loses nothing (the record keeps the pass), so it is the
    // default, as it always was; Esc goes on.
    CMessageDlg dlg(m_pOwner, RepeatAnswer(), GoOnAnswer(), CMessageDlg::DefaultAnswer::Positive);
    dlg.SetMessage(strOffer);
    return dlg.exec() == QDialog::Accepted;
}

QString CDialogStudent::RepeatAnswer()
{
    return tr("&Repeat");
}

QString CDialogStudent::GoOnAnswer()
{
    return tr("&Go on");
}
