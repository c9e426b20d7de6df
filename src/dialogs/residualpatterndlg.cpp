// SPDX-License-Identifier: MIT
#include "dialogs/residualpatterndlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>

namespace {
// Turns four fixed choices into a question whose answer is the position of the checked button. The
// constructor pairs each label with its name from buttonName and hands the list to the shared
// layout, which numbers the buttons in list order. setPattern presets the group and the stored
// value; accept refreshes that value from the group.
constexpr int kTextWidthChars = 44;
} // namespace

QString ResidualPatternDialog::buttonName(int pattern)
{
    static const char *const kNames[kPatternCount]
        = { "randomBandButton", "curveButton", "trendButton", "outlierButton" };
    // The value indexes the array, so -1 (nothing chosen) or 4 gives a null string instead.
    return pattern >= 0 && pattern < kPatternCount ? QString::fromLatin1(kNames[pattern])
                                                   : QString();
}

ResidualPatternDialog::ResidualPatternDialog(QWidget *parent)
    : QDialog(parent)
    , m_choices(new QButtonGroup(this))
{
    dialogparts::setUpDialog(this, tr("Residual Pattern"));
    // Must keep the order of kNames: the same i picks label and name and becomes the button's
    // index.
    const QString texts[kPatternCount]
        = { tr("A random &band"), tr("A &curve"), tr("A &trend"), tr("A lone &outlier") };
    QList<dialogparts::Choice> choices;
    for (int i = 0; i < kPatternCount; ++i)
        choices.append({ texts[i], buttonName(i) });
    m_questionText = dialogparts::layOutQuestionWithChoices(
        this, kTextWidthChars, tr("Pattern:"), choices, m_choices);
}

void ResidualPatternDialog::setQuestion(const QString &question)
{
    m_question = question;
    m_questionText->setText(question);
    setAccessibleDescription(question);
}

void ResidualPatternDialog::setPattern(int pattern)
{
    m_pattern = pattern;
    dialogparts::checkIndex(m_choices, pattern);
}

void ResidualPatternDialog::accept()
{
    m_pattern = dialogparts::checkedIndex(m_choices);
    QDialog::accept();
}
