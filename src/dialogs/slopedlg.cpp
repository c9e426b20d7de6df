// SPDX-License-Identifier: MIT
#include "dialogs/slopedlg.h"

#include "dialogs/dialogparts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Asks for two values as free text and returns them exactly as typed, with no parsing or range
// check here. The constructor builds the question text, then two labelled boxes in a grid, then
// the buttons. The boxes hold the working text; accept copies it into the strings that slope() and
// uncertainty() return, so both stay empty until OK is pressed.
constexpr int kTextWidthChars = 44;
// The boxes are this many average characters wide.
constexpr int kEditWidthChars = 15;
} // namespace

SlopeDialog::SlopeDialog(QWidget *parent)
    : QDialog(parent)
{
    dialogparts::setUpDialog(this, tr("Slope"));
    using namespace dialogparts;
    const QString question = tr("Question:");
    QLabel *questionHeading = makeHeading(question, this);
    m_questionText = new DialogText(
        QStringLiteral("questionText"), headingName(question), kTextWidthChars, this);
    QLabel *slopeHeading = makeHeading(tr("&Slope (m/s²):"), this);
    m_slopeBox = makeEdit(QStringLiteral("slopeEdit"), slopeHeading, this);
    QLabel *uncertaintyHeading = makeHeading(tr("&Uncertainty (m/s²):"), this);
    m_uncertaintyBox = makeEdit(QStringLiteral("uncertaintyEdit"), uncertaintyHeading, this);
    // Measured after setUpDialog, so that the width follows the dialog's own font.
    const int editWidth = kEditWidthChars * fontMetrics().averageCharWidth();
    m_slopeBox->setFixedWidth(editWidth);
    m_uncertaintyBox->setFixedWidth(editWidth);
    auto *boxes = new QGridLayout;
    boxes->addWidget(slopeHeading, 0, 0);
    boxes->addWidget(m_slopeBox, 0, 1);
    boxes->addWidget(uncertaintyHeading, 1, 0);
    boxes->addWidget(m_uncertaintyBox, 1, 1);
    // Column 2 holds nothing and takes the spare width, which keeps the boxes next to their
    // headings.
    boxes->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(questionHeading);
    layout->addWidget(m_questionText);
    layout->addLayout(boxes);
    layout->addWidget(makeSeparator(this));
    layout->addWidget(makeOkCancel(this));
    // The first box has the focus, so that the student can type at once.
    m_slopeBox->setFocus();
}

void SlopeDialog::setQuestion(const QString &question)
{
    m_question = question;
    m_questionText->setText(question);
    setAccessibleDescription(question);
}

void SlopeDialog::accept()
{
    // An empty box gives an empty string and does not stop the dialog from closing as accepted.
    m_slope = m_slopeBox->text();
    m_uncertainty = m_uncertaintyBox->text();
    QDialog::accept();
}
