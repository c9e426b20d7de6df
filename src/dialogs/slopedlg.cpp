// SPDX-License-Identifier: MIT
#include "dialogs/slopedlg.h"

#include "dialogs/dialogparts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kTextWidthChars = 44;
// The boxes are this many average characters wide.
constexpr int kEditWidthChars = 15;
} // namespace

CSlopeDlg::CSlopeDlg(QWidget *pParent)
    : QDialog(pParent)
{
    dialogparts::SetUpDialog(this, tr("Slope"));
    using namespace dialogparts;
    const QString strQuestion = tr("Question:");
    QLabel *pQuestionHeading = MakeHeading(strQuestion, this);
    m_pQuestion = new CDialogText(
        QStringLiteral("questionText"), HeadingName(strQuestion), kTextWidthChars, this);
    QLabel *pSlopeHeading = MakeHeading(tr("&Slope (m/s²):"), this);
    m_pSlope = MakeEdit(QStringLiteral("slopeEdit"), pSlopeHeading, this);
    QLabel *pUncertaintyHeading = MakeHeading(tr("&Uncertainty (m/s²):"), this);
    m_pUncertainty = MakeEdit(QStringLiteral("uncertaintyEdit"), pUncertaintyHeading, this);
    const int nEditWidth = kEditWidthChars * fontMetrics().averageCharWidth();
    m_pSlope->setFixedWidth(nEditWidth);
    m_pUncertainty->setFixedWidth(nEditWidth);
    auto *pBoxes = new QGridLayout;
    pBoxes->addWidget(pSlopeHeading, 0, 0);
    pBoxes->addWidget(m_pSlope, 0, 1);
    pBoxes->addWidget(pUncertaintyHeading, 1, 0);
    pBoxes->addWidget(m_pUncertainty, 1, 1);
    pBoxes->setColumnStretch(2, 1);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pQuestionHeading);
    pLayout->addWidget(m_pQuestion);
    pLayout->addLayout(pBoxes);
    pLayout->addWidget(MakeSeparator(this));
    pLayout->addWidget(MakeOkCancel(this));
    // The first box has the focus, so that the student can type at once.
    m_pSlope->setFocus();
}

void CSlopeDlg::SetQuestion(const QString &strQuestion)
{
    m_strQuestion = strQuestion;
    m_pQuestion->SetText(strQuestion);
    setAccessibleDescription(strQuestion);
}

void CSlopeDlg::accept()
{
    m_strSlope = m_pSlope->text();
    m_strUncertainty = m_pUncertainty->text();
    QDialog::accept();
}
