// SPDX-License-Identifier: MIT
#include "dialogs/residualpatterndlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextWidthChars = 44;
constexpr int kIndentChars = 7;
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
    dialogparts::SetUpDialog(this, QStringLiteral("Residual Pattern"));
    using namespace dialogparts;
    const QString strQuestion = QStringLiteral("Question:");
    const QString strChoice = QStringLiteral("Pattern:");
    QLabel *pQuestionHeading = MakeHeading(strQuestion, this);
    m_pQuestion = new CDialogText(
        QStringLiteral("questionText"), HeadingName(strQuestion), kTextWidthChars, this);
    QLabel *pChoiceHeading = MakeHeading(strChoice, this);
    const QString texts[kPatternCount] = { QStringLiteral("A random &band"),
        QStringLiteral("A &curve"), QStringLiteral("A &trend"), QStringLiteral("A lone &outlier") };
    auto *pChoices = new QVBoxLayout;
    pChoices->setContentsMargins(kIndentChars * fontMetrics().averageCharWidth(), 0, 0, 0);
    for (int i = 0; i < kPatternCount; ++i)
        pChoices->addWidget(
            AddRadio(m_pChoices, i, texts[i], ButtonName(i), HeadingName(strChoice), this));

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pQuestionHeading);
    pLayout->addWidget(m_pQuestion);
    pLayout->addWidget(pChoiceHeading);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(MakeSeparator(this));
    pLayout->addWidget(MakeOkCancel(this));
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
