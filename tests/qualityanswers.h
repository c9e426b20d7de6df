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
inline int RightPattern(const CDataSet &data)
{
    return data.m_nPattern;
}

inline SlopeAnswer RightSlope(const CDataSet &data)
{
    if (!data.m_fit)
        return {};
    const auto rounded = RoundedSlope(data.m_fit->m_slope, data.m_fit->m_slopeUncertainty);
    if (!rounded)
        return {};
    return { rounded->first, rounded->second };
}

inline StraighteningAnswer RightStraightening(const CDataSet &data)
{
    const bool bSquare = data.m_nPattern == int(CurveKind::Square);
    const CurveKind kind = bSquare ? CurveKind::Square : CurveKind::Decay;
    const std::optional<double> constant = CurveConstant(data.m_points.points, kind);
    StraighteningAnswer answer;
    answer.nPlot = int(bSquare ? Straightening::XSquared : Straightening::LogY);
    answer.strConstant = constant ? QString::number(*constant, 'f', 3) : QString();
    answer.nUnit = int(bSquare ? ConstantUnit::MetresPerSecondSquared : ConstantUnit::PerMinute);
    return answer;
}

// A click on the button's indicator end, where a radio button with a short
// text takes it (its middle may lie past the text).
inline void ClickButton(QDialog &dialog, const QString &strName)
{
    auto *button = dialog.findChild<QAbstractButton *>(strName);
    QVERIFY2(button, qPrintable(strName));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

inline void TypeInto(QDialog &dialog, const QString &strName, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(strName);
    QVERIFY2(edit, qPrintable(strName));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Where the keys go: the dialog's focus widget.
inline QWidget *Focus(QDialog &dialog)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == &dialog ? focus : &dialog;
}

// By mouse: the radio button, then OK.
inline ModalAnswers::Answer ClickPattern(int pattern)
{
    return [pattern](CResidualPatternDlg &dialog) {
        ClickButton(dialog, CResidualPatternDlg::ButtonName(pattern));
        ClickButton(dialog, QStringLiteral("okButton"));
    };
}

// A radio button's mnemonic, Alt with its letter: the button shows its
// press for a moment before it is checked, which is waited for.
inline void PressMnemonic(QDialog &dialog, Qt::Key key, const QString &strName)
{
    QTest::keyClick(Focus(dialog), key, Qt::AltModifier);
    auto *button = dialog.findChild<QAbstractButton *>(strName);
    QVERIFY2(button, qPrintable(strName));
    QVERIFY(QTest::qWaitFor([button] { return button->isChecked(); }, 2000));
}

// By keys: the radio buttons' mnemonics (Alt+B, C, T, O), then Enter.
inline ModalAnswers::Answer KeyPattern(int pattern)
{
    return [pattern](CResidualPatternDlg &dialog) {
        static constexpr Qt::Key kMnemonics[] = { Qt::Key_B, Qt::Key_C, Qt::Key_T, Qt::Key_O };
        PressMnemonic(dialog, kMnemonics[pattern], CResidualPatternDlg::ButtonName(pattern));
        QTest::keyClick(Focus(dialog), Qt::Key_Return);
    };
}

// By mouse: a click in each box, the text typed, then OK.
inline ModalAnswers::Answer ClickSlope(const SlopeAnswer &answer)
{
    return [answer](CSlopeDlg &dialog) {
        TypeInto(dialog, QStringLiteral("slopeEdit"), answer.strSlope);
        TypeInto(dialog, QStringLiteral("uncertaintyEdit"), answer.strUncertainty);
        ClickButton(dialog, QStringLiteral("okButton"));
    };
}

// By keys: the slope box has the focus when the dialog opens; Tab to the
// uncertainty box; Enter presses OK.
inline ModalAnswers::Answer KeySlope(const SlopeAnswer &answer)
{
    return [answer](CSlopeDlg &dialog) {
        QTest::keyClicks(Focus(dialog), answer.strSlope);
        QTest::keyClick(Focus(dialog), Qt::Key_Tab);
        QTest::keyClicks(Focus(dialog), answer.strUncertainty);
        QTest::keyClick(Focus(dialog), Qt::Key_Return);
    };
}

inline ModalAnswers::Answer ClickStraightening(const StraighteningAnswer &answer)
{
    return [answer](CStraightenDlg &dialog) {
        ClickButton(dialog, CStraightenDlg::PlotButtonName(answer.nPlot));
        TypeInto(dialog, QStringLiteral("constantEdit"), answer.strConstant);
        ClickButton(dialog, CStraightenDlg::UnitButtonName(answer.nUnit));
        ClickButton(dialog, QStringLiteral("okButton"));
    };
}

// By keys: the mnemonics of the plot (Alt+S, R, L, I), the constant box
// (Alt+C) and the unit (Alt+M, E, P, N), then Enter.
inline ModalAnswers::Answer KeyStraightening(const StraighteningAnswer &answer)
{
    return [answer](CStraightenDlg &dialog) {
        static constexpr Qt::Key kPlots[] = { Qt::Key_S, Qt::Key_R, Qt::Key_L, Qt::Key_I };
        static constexpr Qt::Key kUnits[] = { Qt::Key_M, Qt::Key_E, Qt::Key_P, Qt::Key_N };
        PressMnemonic(dialog, kPlots[answer.nPlot], CStraightenDlg::PlotButtonName(answer.nPlot));
        QTest::keyClick(Focus(dialog), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(),
            dialog.findChild<QWidget *>(QStringLiteral("constantEdit")));
        QTest::keyClicks(Focus(dialog), answer.strConstant);
        PressMnemonic(dialog, kUnits[answer.nUnit], CStraightenDlg::UnitButtonName(answer.nUnit));
        QTest::keyClick(Focus(dialog), Qt::Key_Return);
    };
}

} // namespace qualitytest
