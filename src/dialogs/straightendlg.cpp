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
constexpr int kTextWidthChars = 51;
constexpr int kIndentChars = 7;
constexpr int kEditWidthChars = 15;
} // namespace

QString CStraightenDlg::PlotButtonName(int nPlot)
{
    static const char *const kNames[kPlotCount] = { "squarePlotButton", "squareRootPlotButton",
        "logarithmPlotButton", "inversePlotButton" };
    return nPlot >= 0 && nPlot < kPlotCount ? QString::fromLatin1(kNames[nPlot]) : QString();
}

QString CStraightenDlg::UnitButtonName(int nUnit)
{
    static const char *const kNames[kUnitCount] = { "metresPerSecondSquaredButton",
        "metresPerSecondButton", "perMinuteButton", "minutesButton" };
    return nUnit >= 0 && nUnit < kUnitCount ? QString::fromLatin1(kNames[nUnit]) : QString();
}

CStraightenDlg::CStraightenDlg(QWidget *pParent)
    : QDialog(pParent)
    , m_pPlots(new QButtonGroup(this))
    , m_pUnits(new QButtonGroup(this))
{
    dialogparts::SetUpDialog(this, tr("Straighten"));
    using namespace dialogparts;
    const int nIndent = kIndentChars * fontMetrics().averageCharWidth();
    const QString strQuestion = tr("Question:");
    QLabel *pQuestionHeading = MakeHeading(strQuestion, this);
    m_pQuestion = new CDialogText(
        QStringLiteral("questionText"), HeadingName(strQuestion), kTextWidthChars, this);

    // One grid for the answers: the headings on the left, the plot choices,
    // the constant's box and the unit choices in one column beside them.
    auto *pAnswers = new QGridLayout;
    pAnswers->setColumnMinimumWidth(0, nIndent);
    pAnswers->setColumnStretch(1, 1);
    int nRow = 0;

    const QString strPlot = tr("Plot:");
    pAnswers->addWidget(MakeHeading(strPlot, this), nRow++, 0, 1, 2);
    const QString plots[kPlotCount]
        = { tr("y against x² (&square)"), tr("y against √x (square &root)"),
              tr("ln y against x (&logarithm)"), tr("y against 1/x (&inverse)") };
    for (int i = 0; i < kPlotCount; ++i)
        pAnswers->addWidget(
            AddRadio(m_pPlots, i, plots[i], PlotButtonName(i), HeadingName(strPlot), this), nRow++,
            1);

    QLabel *pConstantHeading = MakeHeading(tr("&Constant:"), this);
    m_pConstant = MakeEdit(QStringLiteral("constantEdit"), pConstantHeading, this);
    m_pConstant->setFixedWidth(kEditWidthChars * fontMetrics().averageCharWidth());
    pAnswers->addWidget(pConstantHeading, nRow, 0);
    pAnswers->addWidget(m_pConstant, nRow++, 1, Qt::AlignLeft);

    const QString strUnit = tr("Unit:");
    pAnswers->addWidget(MakeHeading(strUnit, this), nRow, 0);
    const QString units[kUnitCount] = { tr("m/s² (&metres per second squared)"),
        tr("m/s (metres per s&econd)"), tr("1/min (&per minute)"), tr("min (mi&nutes)") };
    for (int i = 0; i < kUnitCount; ++i)
        pAnswers->addWidget(
            AddRadio(m_pUnits, i, units[i], UnitButtonName(i), HeadingName(strUnit), this), nRow++,
            1);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pQuestionHeading);
    pLayout->addWidget(m_pQuestion);
    pLayout->addLayout(pAnswers);
    pLayout->addWidget(MakeSeparator(this));
    pLayout->addWidget(MakeOkCancel(this));
}

void CStraightenDlg::SetQuestion(const QString &strQuestion)
{
    m_strQuestion = strQuestion;
    m_pQuestion->SetText(strQuestion);
    setAccessibleDescription(strQuestion);
}

void CStraightenDlg::SetPlot(int nPlot)
{
    m_nPlot = nPlot;
    dialogparts::CheckIndex(m_pPlots, nPlot);
}

void CStraightenDlg::SetUnit(int nUnit)
{
    m_nUnit = nUnit;
    dialogparts::CheckIndex(m_pUnits, nUnit);
}

void CStraightenDlg::accept()
{
    m_nPlot = dialogparts::CheckedIndex(m_pPlots);
    m_strConstant = m_pConstant->text();
    m_nUnit = dialogparts::CheckedIndex(m_pUnits);
    QDialog::accept();
}
