// SPDX-License-Identifier: MIT
#include "dialogs/exponentdlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextWidthChars = 44;
constexpr int kIndentChars = 7;
// Three columns of five, filled column by column.
constexpr int kRowsPerColumn = 5;
} // namespace

QString CExponentDlg::ButtonName(int nExponent)
{
    return QStringLiteral("exponentButton") + QString::number(nExponent);
}

CExponentDlg::CExponentDlg(QWidget *pParent)
    : QDialog(pParent)
    , m_pChoices(new QButtonGroup(this))
{
    dialogparts::SetUpDialog(this, tr("Exponent"));
    using namespace dialogparts;
    const QString strInstructions = tr("Instructions:");
    const QString strChoice = tr("Exponent:");
    QLabel *pInstructionsHeading = MakeHeading(strInstructions, this);
    m_pInstructions = new CDialogText(
        QStringLiteral("instructionsText"), HeadingName(strInstructions), kTextWidthChars, this);
    QLabel *pChoiceHeading = MakeHeading(strChoice, this);
    auto *pChoices = new QGridLayout;
    pChoices->setContentsMargins(kIndentChars * fontMetrics().averageCharWidth(), 0, 0, 0);
    // One group in the order of the exponents, which is also the order of
    // Tab and of the arrow keys.
    for (int i = 0; i < kExponentCount; ++i) {
        const int nExponent = ExponentOfIndex(i);
        pChoices->addWidget(AddRadio(m_pChoices, i, QString::number(nExponent),
                                ButtonName(nExponent), HeadingName(strChoice), this),
            i % kRowsPerColumn, i / kRowsPerColumn);
    }

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pInstructionsHeading);
    pLayout->addWidget(m_pInstructions);
    pLayout->addWidget(pChoiceHeading);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(MakeSeparator(this));
    pLayout->addWidget(MakeOkCancel(this));
}

void CExponentDlg::SetInstructions(const QString &strInstructions)
{
    m_strInstructions = strInstructions;
    m_pInstructions->SetText(strInstructions);
    setAccessibleDescription(strInstructions);
}

void CExponentDlg::SetExponentIndex(int nIndex)
{
    m_nExponentIndex = nIndex;
    dialogparts::CheckIndex(m_pChoices, nIndex);
}

void CExponentDlg::accept()
{
    m_nExponentIndex = dialogparts::CheckedIndex(m_pChoices);
    QDialog::accept();
}
