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
// Builds an instruction text over a grid of radio buttons and stores the answer as a button index,
// which the static conversions map to an exponent. setExponentIndex presets the stored index and
// the group together, and accept copies the checked index back, so exponentIndex() does not follow
// clicks while the dialog is open. The constructor has to call setUpDialog before it measures
// anything, since the indent is computed from the dialog's font.
constexpr int kTextWidthChars = 44;
constexpr int kIndentChars = 7;
// Three columns of five, filled column by column.
constexpr int kRowsPerColumn = 5;
} // namespace

QString ExponentDialog::buttonName(int exponent)
{
    return QStringLiteral("exponentButton") + QString::number(exponent);
}

ExponentDialog::ExponentDialog(QWidget *parent)
    : QDialog(parent)
    , m_choices(new QButtonGroup(this))
{
    dialogparts::setUpDialog(this, tr("Exponent"));
    using namespace dialogparts;
    const QString instructions = tr("Instructions:");
    const QString choice = tr("Exponent:");
    QLabel *instructionsHeading = makeHeading(instructions, this);
    m_instructionsText = new DialogText(
        QStringLiteral("instructionsText"), headingName(instructions), kTextWidthChars, this);
    QLabel *choiceHeading = makeHeading(choice, this);
    auto *choices = new QGridLayout;
    choices->setContentsMargins(kIndentChars * fontMetrics().averageCharWidth(), 0, 0, 0);
    // One group in the order of the exponents, which is also the order of
    // Tab and of the arrow keys.
    for (int i = 0; i < kExponentCount; ++i) {
        const int exponent = exponentOfIndex(i);
        // Index 0 (exponent -7) lands in row 0, column 0; index 7 (exponent 0) in row 7 % 5 = 2,
        // column 7 / 5 = 1, the centre; index 14 (exponent 7) in row 4, column 2.
        choices->addWidget(addRadio(m_choices, i, QString::number(exponent), buttonName(exponent),
                               headingName(choice), this),
            i % kRowsPerColumn, i / kRowsPerColumn);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(instructionsHeading);
    layout->addWidget(m_instructionsText);
    layout->addWidget(choiceHeading);
    layout->addLayout(choices);
    layout->addWidget(makeSeparator(this));
    layout->addWidget(makeOkCancel(this));
}

void ExponentDialog::setInstructions(const QString &instructions)
{
    m_instructions = instructions;
    m_instructionsText->setText(instructions);
    setAccessibleDescription(instructions);
}

void ExponentDialog::setExponentIndex(int index)
{
    m_exponentIndex = index;
    dialogparts::checkIndex(m_choices, index);
}

void ExponentDialog::accept()
{
    // With no button checked this stores -1, which has to be tested before conversion, as
    // exponentOfIndex would turn it into -8.
    m_exponentIndex = dialogparts::checkedIndex(m_choices);
    QDialog::accept();
}
