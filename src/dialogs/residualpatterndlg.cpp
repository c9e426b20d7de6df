// SPDX-License-Identifier: MIT
#include "dialogs/residualpatterndlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>

namespace {
constexpr int kTextWidthChars = 44;
} // namespace

QString CResidualPatternDlg::ButtonName(int nPattern)
{
    static const char *const kNames[kPatternCount]
        = { "randomBandButton", "curveButton", "trendButton", "outlierButton" };
    return nPattern >= 0 && nPattern < kPatternCount ? QString::fromLatin1(kNames[nPattern])
                                                     : QString();
}

CResidualPatternDlg::CResidualPatternDlg(QWidget *pParent)
    : QDialog(pParent)
    , m_pChoices(new QButtonGroup(this))
{
    dialogparts::SetUpDialog(this, tr("Residual Pattern"));
    const QString texts[kPatternCount]
        = { tr("A random &band"), tr("A &curve"), tr("A &trend"), tr("A lone &outlier") };
    QList<dialogparts::Choice> choices;
    for (int i = 0; i < kPatternCount; ++i)
        choices.append({ texts[i], ButtonName(i) });
    m_pQuestion = dialogparts::LayOutQuestionWithChoices(
        this, kTextWidthChars, tr("Pattern:"), choices, m_pChoices);
}

void CResidualPatternDlg::SetQuestion(const QString &strQuestion)
{
    m_strQuestion = strQuestion;
    m_pQuestion->SetText(strQuestion);
    setAccessibleDescription(strQuestion);
}

void CResidualPatternDlg::SetPattern(int nPattern)
{
    m_nPattern = nPattern;
    dialogparts::CheckIndex(m_pChoices, nPattern);
}

void CResidualPatternDlg::accept()
{
    m_nPattern = dialogparts::CheckedIndex(m_pChoices);
    QDialog::accept();
}
