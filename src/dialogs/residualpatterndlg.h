// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class CDialogText;
class QButtonGroup;

// The residual pattern dialog: asks which pattern a residual plot shows, a
// random band (0), a curve (1), a trend (2) or a lone outlier (3). The choice
// is read back when the student presses OK; Cancel leaves it as it was.
class CResidualPatternDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CResidualPatternDlg(QWidget *pParent = nullptr);

    static constexpr int kPatternCount = 4;
    // The object name of the radio button of pattern nPattern
    // ("randomBandButton", "curveButton", "trendButton", "outlierButton").
    static QString ButtonName(int nPattern);

    void SetQuestion(const QString &strQuestion);
    QString Question() const { return m_strQuestion; }
    // The index of the checked radio button, -1 for none.
    void SetPattern(int nPattern);
    int Pattern() const { return m_nPattern; }

    void accept() override;

private:
    CDialogText *m_pQuestion;
    QButtonGroup *m_pChoices;
    QString m_strQuestion;
    int m_nPattern = -1;
};
