// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class DialogText;
class QButtonGroup;

// The residual pattern dialog: asks which pattern a residual plot shows, a
// random band (0), a curve (1), a trend (2) or a lone outlier (3). The choice
// is read back when the student presses OK; Cancel leaves it as it was.
class ResidualPatternDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ResidualPatternDialog(QWidget *parent = nullptr);

    static constexpr int kPatternCount = 4;
    // The object name of the radio button of pattern pattern
    // ("randomBandButton", "curveButton", "trendButton", "outlierButton").
    static QString buttonName(int pattern);

    void setQuestion(const QString &strQuestion);
    QString question() const { return m_question; }
    // The index of the checked radio button, -1 for none.
    void setPattern(int pattern);
    int pattern() const { return m_pattern; }

    void accept() override;

private:
    DialogText *m_questionText;
    QButtonGroup *m_choices;
    QString m_question;
    int m_pattern = -1;
};
