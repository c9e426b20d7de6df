// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class DialogText;
class QButtonGroup;
class QLineEdit;

// The straighten dialog: what to plot to make a curve straight (y against
// x², y against √x, ln y against x, y against 1/x), the constant its slope
// gives, as typed, and the constant's unit (m/s², m/s, 1/min, min). The
// answers are read back when the student presses OK; Cancel leaves them as
// they were.
class StraightenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StraightenDialog(QWidget *parent = nullptr);

    static constexpr int kPlotCount = 4;
    static constexpr int kUnitCount = 4;
    // The object names of the radio buttons of plot plot
    // ("squarePlotButton", "squareRootPlotButton", "logarithmPlotButton",
    // "inversePlotButton") and of unit nUnit ("metresPerSecondSquaredButton",
    // "metresPerSecondButton", "perMinuteButton", "minutesButton").
    static QString plotButtonName(int plot);
    static QString unitButtonName(int nUnit);

    void setQuestion(const QString &strQuestion);
    QString question() const { return m_question; }
    // The index of the checked plot, -1 for none.
    void setPlot(int plot);
    int plot() const { return m_plot; }
    QString constant() const { return m_constant; }
    // The index of the checked unit, -1 for none.
    void setUnit(int nUnit);
    int unit() const { return m_unit; }

    void accept() override;

private:
    DialogText *m_questionText;
    QButtonGroup *m_plots;
    QLineEdit *m_constantBox = nullptr;
    QButtonGroup *m_units;
    QString m_question;
    int m_plot = -1;
    QString m_constant;
    int m_unit = -1;
};
