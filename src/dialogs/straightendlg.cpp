// SPDX-License-Identifier: MIT
#include "dialogs/straightendlg.h"

#include "dialogs/dialogparts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Collects three answers in one dialog: a plot, a typed constant and a unit. Each set of radio
// buttons has its own group, so checking a unit leaves the plot alone, and both groups count from
// 0. setPlot and setUnit preset the stored index and the group together, while the constant starts
// empty and has no setter. accept gathers all three from the widgets before the dialog closes;
// until then the getters return the presets.
constexpr int kTextWidthChars = 51;
constexpr int kIndentChars = 7;
constexpr int kEditWidthChars = 15;
} // namespace

QString StraightenDialog::plotButtonName(int plot)
{
    static const char *const kNames[kPlotCount] = { "squarePlotButton", "squareRootPlotButton",
        "logarithmPlotButton", "inversePlotButton" };
    // An index outside 0 to 3, such as the -1 of a group with nothing checked, gives a null string
    // instead of reading outside the array.
    return plot >= 0 && plot < kPlotCount ? QString::fromLatin1(kNames[plot]) : QString();
}

QString StraightenDialog::unitButtonName(int unit)
{
    static const char *const kNames[kUnitCount] = { "metresPerSecondSquaredButton",
        "metresPerSecondButton", "perMinuteButton", "minutesButton" };
    return unit >= 0 && unit < kUnitCount ? QString::fromLatin1(kNames[unit]) : QString();
}

StraightenDialog::StraightenDialog(QWidget *parent)
    : QDialog(parent)
    , m_plots(new QButtonGroup(this))
    , m_units(new QButtonGroup(this))
{
    dialogparts::setUpDialog(this, tr("Straighten"));
    using namespace dialogparts;
    const int indent = kIndentChars * fontMetrics().averageCharWidth();
    const QString question = tr("Question:");
    QLabel *questionHeading = makeHeading(question, this);
    m_questionText = new DialogText(
        QStringLiteral("questionText"), headingName(question), kTextWidthChars, this);

    // One grid for the answers: the headings on the left, the plot choices,
    // the constant's box and the unit choices in one column beside them.
    auto *answers = new QGridLayout;
    answers->setColumnMinimumWidth(0, indent);
    answers->setColumnStretch(1, 1);
    int row = 0;

    const QString plot = tr("Plot:");
    // Spans both columns and has row 0 to itself, so the plot choices start below it in row 1,
    // indented by the width of column 0.
    answers->addWidget(makeHeading(plot, this), row++, 0, 1, 2);
    // The position here is the value plot() returns and must match plotButtonName: 2 is the
    // logarithm plot in both.
    const QString plots[kPlotCount]
        = { tr("y against x² (&square)"), tr("y against √x (square &root)"),
              tr("ln y against x (&logarithm)"), tr("y against 1/x (&inverse)") };
    for (int i = 0; i < kPlotCount; ++i)
        answers->addWidget(
            addRadio(m_plots, i, plots[i], plotButtonName(i), headingName(plot), this), row++, 1);

    // Made between the two sets of radio buttons because Qt's default Tab order follows the order
    // in which widgets are created.
    QLabel *constantHeading = makeHeading(tr("&Constant:"), this);
    m_constantBox = makeEdit(QStringLiteral("constantEdit"), constantHeading, this);
    m_constantBox->setFixedWidth(kEditWidthChars * fontMetrics().averageCharWidth());
    answers->addWidget(constantHeading, row, 0);
    answers->addWidget(m_constantBox, row++, 1, Qt::AlignLeft);

    const QString unit = tr("Unit:");
    // The row is not advanced here, so the heading shares row 6 with the first unit button: the
    // plot heading took row 0, the four plots rows 1 to 4 and the constant row 5.
    answers->addWidget(makeHeading(unit, this), row, 0);
    // The mnemonics m, e, p and n avoid s, r, l, i and c used above; a letter used twice would be
    // ambiguous and no longer pick a button directly.
    const QString units[kUnitCount] = { tr("m/s² (&metres per second squared)"),
        tr("m/s (metres per s&econd)"), tr("1/min (&per minute)"), tr("min (mi&nutes)") };
    for (int i = 0; i < kUnitCount; ++i)
        answers->addWidget(
            addRadio(m_units, i, units[i], unitButtonName(i), headingName(unit), this), row++, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(questionHeading);
    layout->addWidget(m_questionText);
    layout->addLayout(answers);
    layout->addWidget(makeSeparator(this));
    layout->addWidget(makeOkCancel(this));
}

void StraightenDialog::setQuestion(const QString &question)
{
    m_question = question;
    m_questionText->setText(question);
    setAccessibleDescription(question);
}

void StraightenDialog::setPlot(int plot)
{
    m_plot = plot;
    dialogparts::checkIndex(m_plots, plot);
}

void StraightenDialog::setUnit(int unit)
{
    m_unit = unit;
    dialogparts::checkIndex(m_units, unit);
}

void StraightenDialog::accept()
{
    m_plot = dialogparts::checkedIndex(m_plots);
    m_constant = m_constantBox->text();
    m_unit = dialogparts::checkedIndex(m_units);
    QDialog::accept();
}
