// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the program's dialogs share: keys and clicks on a
// dialog's parts, where a part lies in its dialog, the rows of ink in a
// picture, a style that orders the buttons another way, and a maker for every
// dialog a student answers.
#include "dialogs/dialogparts.h"
#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "dialogs/residualpatterndlg.h"
#include "dialogs/slopedlg.h"
#include "dialogs/straightendlg.h"
#include "grading/feedback.h"
#include "modalanswer.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

inline void PressKey(QWidget *pDialog, Qt::Key key)
{
    QWidget *pTarget = QApplication::focusWidget();
    if (!pTarget || pTarget->window() != pDialog)
        pTarget = pDialog;
    QTest::keyClick(pTarget, key);
}

inline void ClickNamed(QWidget *pDialog, const QString &strName)
{
    auto *pControl = pDialog->findChild<QWidget *>(strName);
    QVERIFY2(pControl, qPrintable(strName));
    QTest::mouseClick(pControl, Qt::LeftButton, {}, QPoint(4, pControl->height() / 2));
}

inline bool Checked(QWidget *pDialog, const QString &strName)
{
    auto *pButton = pDialog->findChild<QAbstractButton *>(strName);
    return pButton && pButton->isChecked();
}

// A widget's rectangle in its dialog's coordinates.
inline QRect InDialog(const QWidget *pWidget)
{
    return QRect(pWidget->mapTo(pWidget->window(), QPoint(0, 0)), pWidget->size());
}

inline int InkRows(const QImage &image, const QRect &area)
{
    const QRgb background = image.pixel(area.right(), area.bottom());
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// A long feedback-like text of n paragraphs.
inline QString LongText(int nParagraphs)
{
    return u"The position of the line you fit through the data is not correct. The slope and the "
           u"length are correct for the criteria given.\n\nChange the position of the line using "
           u"the handle in the middle of the line to move the line without changing the slope or "
           u"length.\n\n"_s.repeated(nParagraphs)
        + u"Click OK to go on."_s;
}

// Forces the button order of one platform on a button box.
class ButtonLayoutStyle : public QProxyStyle
{
public:
    explicit ButtonLayoutStyle(int nLayout)
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
        , m_nLayout(nLayout)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return m_nLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_nLayout;
};

// Every dialog of the program that a student answers, made ready to show.
using MakeDialog = std::function<std::unique_ptr<QDialog>()>;

inline MakeDialog Message(const QString &strText)
{
    return [strText] {
        auto dlg = std::make_unique<CMessageDlg>();
        dlg->SetMessage(strText);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog Question(CMessageDlg::DefaultAnswer answer)
{
    return [answer] {
        auto dlg = std::make_unique<CMessageDlg>(nullptr, u"&Repeat"_s, u"&Go on"_s, answer);
        dlg->SetMessage(u"You passed this exercise before. Repeat it?"_s);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog ErrorType()
{
    return [] {
        auto dlg = std::make_unique<CErrorTypeDlg>();
        dlg->SetQuestion(u"Do the force and acceleration data hold random error only?"_s);
        dlg->SetErrorType(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog Exponent()
{
    return [] {
        auto dlg = std::make_unique<CExponentDlg>();
        dlg->SetInstructions(u"Choose the common power of ten of the scale values."_s);
        dlg->SetExponentIndex(CExponentDlg::kIndexOfZero);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog Pattern()
{
    return [] {
        auto dlg = std::make_unique<CResidualPatternDlg>();
        dlg->SetQuestion(u"Which pattern does this residual plot show?"_s);
        dlg->SetPattern(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog Slope()
{
    return [] {
        auto dlg = std::make_unique<CSlopeDlg>();
        dlg->SetQuestion(u"What are the slope and its standard uncertainty?"_s);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog Straighten()
{
    return [] {
        auto dlg = std::make_unique<CStraightenDlg>();
        dlg->SetQuestion(u"What would you plot to make this curve straight?"_s);
        dlg->SetPlot(0);
        dlg->SetUnit(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline void AddEveryDialog()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("reject");
    QTest::newRow("message") << Message(u"Correct!"_s) << u"okButton"_s << QString();
    QTest::newRow("question, positive default") << Question(CMessageDlg::DefaultAnswer::Positive)
                                                << u"positiveButton"_s << u"negativeButton"_s;
    QTest::newRow("question, negative default") << Question(CMessageDlg::DefaultAnswer::Negative)
                                                << u"positiveButton"_s << u"negativeButton"_s;
    QTest::newRow("error type") << ErrorType() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("exponent") << Exponent() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("residual pattern") << Pattern() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("slope") << Slope() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("straighten") << Straighten() << u"okButton"_s << u"cancelButton"_s;
}

Q_DECLARE_METATYPE(MakeDialog)
