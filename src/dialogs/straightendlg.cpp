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
    dialogparts::SetUpDialog(this, QStringLiteral("Straighten"));
    using namespace dialogparts;
    const int nIndent = kIndentChars * fontMetrics().averageCharWidth();
    const QString strQuestion = QStringLiteral("Question:");
    QLabel *pQuestionHeading = MakeHeading(strQuestion, this);
    m_pQuestion = new CDialogText(
        QStringLiteral("questionText"), HeadingName(strQuestion), kTextWidthChars, this);

    const QString strPlot = QStringLiteral("Plot:");
    QLabel *pPlotHeading = MakeHeading(strPlot, this);
    const QString plots[kPlotCount] = { QStringLiteral("y against x² (&square)"),
        QStringLiteral("y against √x (square &root)"),
        QStringLiteral("ln y against x (&logarithm)"), QStringLiteral("y against 1/x (&inverse)") };
    auto *pPlots = new QVBoxLayout;
    pPlots->setContentsMargins(nIndent, 0, 0, 0);
    for (int i = 0; i < kPlotCount; ++i)
        pPlots->addWidget(
            AddRadio(m_pPlots, i, plots[i], PlotButtonName(i), HeadingName(strPlot), this));

    QLabel *pConstantHeading = MakeHeading(QStringLiteral("&Constant:"), this);
    m_pConstant = MakeEdit(QStringLiteral("constantEdit"), pConstantHeading, this);
    m_pConstant->setFixedWidth(kEditWidthChars * fontMetrics().averageCharWidth());

    const QString strUnit = QStringLiteral("Unit:");
    QLabel *pUnitHeading = MakeHeading(strUnit, this);
    const QString units[kUnitCount] = { QStringLiteral("m/s² (&metres per second squared)"),
        QStringLiteral("m/s (metres per s&econd)"), QStringLiteral("1/min (&per minute)"),
        QStringLiteral("min (mi&nutes)") };
    auto *pUnits = new QVBoxLayout;
    for (int i = 0; i < kUnitCount; ++i)
        pUnits->addWidget(
            AddRadio(m_pUnits, i, units[i], UnitButtonName(i), HeadingName(strUnit), this));

    // The constant and its unit: headings on the left, the box and the unit
    // choices where the plot choices stand.
    auto *pAnswer = new QGridLayout;
    pAnswer->setColumnMinimumWidth(0, nIndent);
    pAnswer->addWidget(pConstantHeading, 0, 0);
    pAnswer->addWidget(m_pConstant, 0, 1, Qt::AlignLeft);
    pAnswer->addWidget(pUnitHeading, 1, 0, Qt::AlignTop);
    pAnswer->addLayout(pUnits, 1, 1);
    pAnswer->setColumnStretch(1, 1);

    auto *pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pQuestionHeading);
    pLayout->addWidget(m_pQuestion);
    pLayout->addWidget(pPlotHeading);
    pLayout->addLayout(pPlots);
    pLayout->addLayout(pAnswer);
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
