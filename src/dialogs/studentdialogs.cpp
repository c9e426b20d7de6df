// SPDX-License-Identifier: MIT
#include "dialogs/studentdialogs.h"

#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "dialogs/residualpatterndlg.h"
#include "dialogs/slopedlg.h"
#include "dialogs/straightendlg.h"
#include "platform/ids.h"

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
    dlg.m_strMessage = strMessage;
    dlg.DoModal();
}

std::optional<int> CDialogStudent::AskExponent(const QString &strInstructions, int preset)
{
    CExponentDlg dlg(m_pOwner);
    dlg.m_strInstructions = strInstructions;
    dlg.m_nExponentIndex = CExponentDlg::IndexOfExponent(preset);
    if (dlg.DoModal() != IDOK || dlg.m_nExponentIndex < 0)
        return std::nullopt;
    return CExponentDlg::ExponentOfIndex(dlg.m_nExponentIndex);
}

std::optional<bool> CDialogStudent::AskRandomErrorOnly(const QString &strQuestion)
{
    CErrorTypeDlg dlg(m_pOwner);
    dlg.m_strQuestion = strQuestion;
    dlg.m_nErrorType = kErrorTypeRandomOnly;
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    return dlg.m_nErrorType == kErrorTypeRandomOnly;
}

std::optional<int> CDialogStudent::AskResidualPattern(const QString &strQuestion)
{
    CResidualPatternDlg dlg(m_pOwner);
    dlg.m_strQuestion = strQuestion;
    dlg.m_nPattern = 0;
    if (dlg.DoModal() != IDOK || dlg.m_nPattern < 0)
        return std::nullopt;
    return dlg.m_nPattern;
}

std::optional<SlopeAnswer> CDialogStudent::AskSlope(const QString &strQuestion)
{
    CSlopeDlg dlg(m_pOwner);
    dlg.m_strQuestion = strQuestion;
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    return SlopeAnswer { dlg.m_strSlope, dlg.m_strUncertainty };
}

std::optional<StraighteningAnswer> CDialogStudent::AskStraightening(const QString &strQuestion)
{
    CStraightenDlg dlg(m_pOwner);
    dlg.m_strQuestion = strQuestion;
    dlg.m_nPlot = 0;
    dlg.m_nUnit = 0;
    if (dlg.DoModal() != IDOK)
        return std::nullopt;
    return StraighteningAnswer { dlg.m_nPlot, dlg.m_strConstant, dlg.m_nUnit };
}

bool CDialogStudent::OfferRepeat(const QString &strOffer)
{
    // Repeating loses nothing (the record keeps the pass), so it is the
    // default, as it always was; Esc goes on.
    CMessageDlg dlg(m_pOwner, RepeatAnswer(), GoOnAnswer(), CMessageDlg::DefaultAnswer::Positive);
    dlg.m_strMessage = strOffer;
    return dlg.DoModal() == IDOK;
}

QString CDialogStudent::RepeatAnswer()
{
    return QStringLiteral("&Repeat");
}

QString CDialogStudent::GoOnAnswer()
{
    return QStringLiteral("&Go on");
}
