// SPDX-License-Identifier: MIT
#pragma once
// The answers a student gives to the dialogs of the last lesson's exercises
// (the residual pattern, the slope, the straightening), by mouse or by keys,
// and the right answers read from the data the exercise shows.
#include "dialogs/residualpatterndlg.h"
#include "dialogs/slopedlg.h"
#include "dialogs/straightendlg.h"
#include "exercise/dataset.h"
#include "exercise/qualitydata.h"
#include "grading/qualitychecks.h"
#include "lesson/student.h"
#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace qualitytest {

// The right answers to the lesson's three questions for the data on screen.
inline int rightPattern(const DataSet &data)
{
    return data.m_pattern;
}

inline SlopeAnswer rightSlope(const DataSet &data)
{
    if (!data.m_fit)
        return {};
    const auto rounded = roundedSlope(data.m_fit->m_slope, data.m_fit->m_slopeUncertainty);
    if (!rounded)
        return {};
    return { rounded->first, rounded->second };
}

inline StraighteningAnswer rightStraightening(const DataSet &data)
{
    const bool square = data.m_pattern == int(CurveKind::Square);
    const CurveKind kind = square ? CurveKind::Square : CurveKind::Decay;
    const std::optional<double> constant = curveConstant(data.m_points.points, kind);
    StraighteningAnswer answer;
    answer.plot = int(square ? Straightening::XSquared : Straightening::LogY);
    answer.constant = constant ? QString::number(*constant, 'f', 3) : QString();
    answer.unit = int(square ? ConstantUnit::MetresPerSecondSquared : ConstantUnit::PerMinute);
    return answer;
}

// A click on the button's indicator end, where a radio button with a short
// text takes it (its middle may lie past the text).
inline void clickButton(QDialog &dialog, const QString &name)
{
    auto *button = dialog.findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void typeInto(QDialog &dialog, const QString &name, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(name);
    QVERIFY2(edit, qPrintable(name));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Where the keys go: the dialog's focus widget.
inline QWidget *focus(QDialog &dialog)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == &dialog ? focus : &dialog;
}

// By mouse: the radio button, then OK.
inline ModalAnswers::Answer clickPattern(int pattern)
{
    return [pattern](ResidualPatternDialog &dialog) {
        clickButton(dialog, ResidualPatternDialog::buttonName(pattern));
        clickButton(dialog, QStringLiteral("okButton"));
    };
}

// A radio button's mnemonic, Alt with its letter: the button shows its
// press for a moment before it is checked, which is waited for.
inline void pressMnemonic(QDialog &dialog, Qt::Key key, const QString &name)
{
    QTest::keyClick(focus(dialog), key, Qt::AltModifier);
    auto *button = dialog.findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QVERIFY(QTest::qWaitFor([button] { return button->isChecked(); }, 2000));
}

// By keys: the radio buttons' mnemonics (Alt+B, C, T, O), then Enter.
inline ModalAnswers::Answer keyPattern(int pattern)
{
    return [pattern](ResidualPatternDialog &dialog) {
        static constexpr Qt::Key kMnemonics[] = { Qt::Key_B, Qt::Key_C, Qt::Key_T, Qt::Key_O };
        pressMnemonic(dialog, kMnemonics[pattern], ResidualPatternDialog::buttonName(pattern));
        QTest::keyClick(focus(dialog), Qt::Key_Return);
    };
}

// By mouse: a click in each box, the text typed, then OK.
inline ModalAnswers::Answer clickSlope(const SlopeAnswer &answer)
{
    return [answer](SlopeDialog &dialog) {
        typeInto(dialog, QStringLiteral("slopeEdit"), answer.slope);
        typeInto(dialog, QStringLiteral("uncertaintyEdit"), answer.uncertainty);
        clickButton(dialog, QStringLiteral("okButton"));
    };
}

// By keys: the slope box has the focus when the dialog opens; Tab to the
// uncertainty box; Enter presses OK.
inline ModalAnswers::Answer keySlope(const SlopeAnswer &answer)
{
    return [answer](SlopeDialog &dialog) {
        QTest::keyClicks(focus(dialog), answer.slope);
        QTest::keyClick(focus(dialog), Qt::Key_Tab);
        QTest::keyClicks(focus(dialog), answer.uncertainty);
        QTest::keyClick(focus(dialog), Qt::Key_Return);
    };
}

inline ModalAnswers::Answer clickStraightening(const StraighteningAnswer &answer)
{
    return [answer](StraightenDialog &dialog) {
        clickButton(dialog, StraightenDialog::plotButtonName(answer.plot));
        typeInto(dialog, QStringLiteral("constantEdit"), answer.constant);
        clickButton(dialog, StraightenDialog::unitButtonName(answer.unit));
        clickButton(dialog, QStringLiteral("okButton"));
    };
}

// By keys: the mnemonics of the plot (Alt+S, R, L, I), the constant box
// (Alt+C) and the unit (Alt+M, E, P, N), then Enter.
inline ModalAnswers::Answer keyStraightening(const StraighteningAnswer &answer)
{
    return [answer](StraightenDialog &dialog) {
        static constexpr Qt::Key kPlots[] = { Qt::Key_S, Qt::Key_R, Qt::Key_L, Qt::Key_I };
        static constexpr Qt::Key kUnits[] = { Qt::Key_M, Qt::Key_E, Qt::Key_P, Qt::Key_N };
        pressMnemonic(dialog, kPlots[answer.plot], StraightenDialog::plotButtonName(answer.plot));
        QTest::keyClick(focus(dialog), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(),
            dialog.findChild<QWidget *>(QStringLiteral("constantEdit")));
        QTest::keyClicks(focus(dialog), answer.constant);
        pressMnemonic(dialog, kUnits[answer.unit], StraightenDialog::unitButtonName(answer.unit));
        QTest::keyClick(focus(dialog), Qt::Key_Return);
    };
}

} // namespace qualitytest
