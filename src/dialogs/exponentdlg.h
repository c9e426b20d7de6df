// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class DialogText;
class QButtonGroup;

// The exponent dialog: asks for the common power of ten of the horizontal
// scaling values. Radio button i stands for the exponent i - 7; the choice is
// read back when the student presses OK, and Cancel leaves it as it was.
class ExponentDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExponentDialog(QWidget *parent = nullptr);

    static constexpr int kExponentCount = 15;
    static constexpr int kIndexOfZero = 7;
    static constexpr int exponentOfIndex(int index) { return index - kIndexOfZero; }
    static constexpr int indexOfExponent(int exponent) { return exponent + kIndexOfZero; }
    // The object name of the radio button of exponent: "exponentButton-7"
    // to "exponentButton7".
    static QString buttonName(int exponent);

    void setInstructions(const QString &instructions);
    QString instructions() const { return m_instructions; }
    // 0 to 14, -1 for none.
    void setExponentIndex(int index);
    int exponentIndex() const { return m_exponentIndex; }

    void accept() override;

private:
    DialogText *m_instructionsText;
    QButtonGroup *m_choices;
    QString m_instructions;
    int m_exponentIndex = -1;
};
