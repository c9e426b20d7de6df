// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class CDialogText;
class QButtonGroup;
class QLineEdit;

// The straighten dialog: what to plot to make a curve straight (y against
// x², y against √x, ln y against x, y against 1/x), the constant its slope
// gives, as typed, and the constant's unit (m/s², m/s, 1/min, min). The
// answers are read back when the student presses OK; Cancel leaves them as
// they were.
class CStraightenDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CStraightenDlg(QWidget *pParent = nullptr);

    static constexpr int kPlotCount = 4;
    static constexpr int kUnitCount = 4;
    // The object names of the radio buttons of plot nPlot
    // ("squarePlotButton", "squareRootPlotButton", "logarithmPlotButton",
    // "inversePlotButton") and of unit nUnit ("metresPerSecondSquaredButton",
    // "metresPerSecondButton", "perMinuteButton", "minutesButton").
    static QString PlotButtonName(int nPlot);
    static QString UnitButtonName(int nUnit);

    void SetQuestion(const QString &strQuestion);
    QString Question() const { return m_strQuestion; }
    // The index of the checked plot, -1 for none.
    void SetPlot(int nPlot);
    int Plot() const { return m_nPlot; }
    QString Constant() const { return m_strConstant; }
    // The index of the checked unit, -1 for none.
    void SetUnit(int nUnit);
    int Unit() const { return m_nUnit; }

    void accept() override;

private:
    CDialogText *m_pQuestion;
    QButtonGroup *m_pPlots;
    QLineEdit *m_pConstant = nullptr;
    QButtonGroup *m_pUnits;
    QString m_strQuestion;
    int m_nPlot = -1;
    QString m_strConstant;
    int m_nUnit = -1;
};
