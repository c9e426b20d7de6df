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

// The key goes to the focused child, as real typing would, so Tab order and a focused line edit or
// button take part. Without a focus inside this dialog, the dialog itself gets the key.
inline void pressKey(QWidget *pDialog, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    // The focus is application-wide: it can be null or lie in another window. Comparing window()
    // keeps the key from going to that other window.
    if (!target || target->window() != pDialog)
        target = pDialog;
    QTest::keyClick(target, key);
}

// A missing name is recorded as a failure and ends this helper alone; the calling test runs on, so
// a caller that depends on the click has to check for itself.
inline void clickNamed(QWidget *pDialog, const QString &name)
{
    auto *control = pDialog->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // Radio buttons and check boxes react over their indicator and label, not across their whole
    // width, so the click lands near the left edge. A control 20 pixels high is clicked at (4,
    // 10).
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

// False means either unchecked or no button of that name, so a false result alone does not prove
// that the button exists.
inline bool isChecked(QWidget *pDialog, const QString &name)
{
    auto *button = pDialog->findChild<QAbstractButton *>(name);
    return button && button->isChecked();
}

// A widget's rectangle in its dialog's coordinates.
inline QRect inDialog(const QWidget *pWidget)
{
    return QRect(pWidget->mapTo(pWidget->window(), QPoint(0, 0)), pWidget->size());
}

// Counts the pixel rows of the area that hold at least one pixel unlike the background. The area
// must lie inside the image, and its bottom right corner must be free of ink.
inline int inkRows(const QImage &image, const QRect &area)
{
    // QRect's right() and bottom() are the last pixels inside: QRect(10, 5, 30, 20) samples (39,
    // 24).
    const QRgb background = image.pixel(area.right(), area.bottom());
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ++rows;
                // One differing pixel settles the row, which keeps it from being counted twice.
                break;
            }
        }
    }
    return rows;
}

// A long feedback-like text of n paragraphs.
inline QString longText(int paragraphs)
{
    // The adjacent literals join before repeated() applies, so the closing sentence comes once.
    // Each repetition holds two blocks parted by a blank line: longText(3) gives six blocks and
    // the closing line, longText(0) the closing line alone.
    return u"The position of the line you fit through the data is not correct. The slope and the "
           u"length are correct for the criteria given.\n\nChange the position of the line using "
           u"the handle in the middle of the line to move the line without changing the slope or "
           u"length.\n\n"_s.repeated(paragraphs)
        + u"Click OK to go on."_s;
}

// Forces the button order of one platform on a button box.
class ButtonLayoutStyle : public QProxyStyle
{
public:
    // The layout is a QDialogButtonBox::ButtonLayout value as an int. The proxy owns the Fusion
    // style, a fixed base that keeps the platform's own style out of the result.
    explicit ButtonLayoutStyle(int layout)
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
        , m_layout(layout)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        // QDialogButtonBox asks for this hint to order its buttons; other hints pass through to
        // Fusion.
        if (hint == SH_DialogButtonLayout)
            return m_layout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_layout;
};

// Every dialog of the program that a student answers, made ready to show.
using MakeDialog = std::function<std::unique_ptr<QDialog>()>;

inline MakeDialog message(const QString &text)
{
    // The text is captured by value, because the maker is run after the test row is built. Each
    // call makes a new dialog.
    return [text] {
        auto dlg = std::make_unique<MessageDialog>();
        dlg->setMessage(text);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog question(MessageDialog::DefaultAnswer answer)
{
    return [answer] {
        // With no parent, the returned pointer is the dialog's sole owner.
        auto dlg = std::make_unique<MessageDialog>(nullptr, u"&Repeat"_s, u"&Go on"_s, answer);
        dlg->setMessage(u"You passed this exercise before. Repeat it?"_s);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog errorType()
{
    return [] {
        auto dlg = std::make_unique<ErrorTypeDialog>();
        dlg->setQuestion(u"Do the force and acceleration data hold random error only?"_s);
        // Setting the choice here gives every run the same starting state, whatever the
        // constructor leaves.
        dlg->setErrorType(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog exponent()
{
    return [] {
        auto dlg = std::make_unique<ExponentDialog>();
        dlg->setInstructions(u"Choose the common power of ten of the scale values."_s);
        dlg->setExponentIndex(ExponentDialog::kIndexOfZero);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog pattern()
{
    return [] {
        auto dlg = std::make_unique<ResidualPatternDialog>();
        dlg->setQuestion(u"Which pattern does this residual plot show?"_s);
        dlg->setPattern(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog slope()
{
    return [] {
        auto dlg = std::make_unique<SlopeDialog>();
        dlg->setQuestion(u"What are the slope and its standard uncertainty?"_s);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

inline MakeDialog straighten()
{
    return [] {
        auto dlg = std::make_unique<StraightenDialog>();
        dlg->setQuestion(u"What would you plot to make this curve straight?"_s);
        dlg->setPlot(0);
        dlg->setUnit(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

// Call this from a test's data function; the test fetches the columns by these names. Values must
// be streamed in column order with exactly the column types, hence the QString literals.
inline void addEveryDialog()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("reject");
    QTest::newRow("message") << message(u"Correct!"_s) << u"okButton"_s << QString();
    QTest::newRow("question, positive default") << question(MessageDialog::DefaultAnswer::Positive)
                                                << u"positiveButton"_s << u"negativeButton"_s;
    QTest::newRow("question, negative default") << question(MessageDialog::DefaultAnswer::Negative)
                                                << u"positiveButton"_s << u"negativeButton"_s;
    QTest::newRow("error type") << errorType() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("exponent") << exponent() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("residual pattern") << pattern() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("slope") << slope() << u"okButton"_s << u"cancelButton"_s;
    QTest::newRow("straighten") << straighten() << u"okButton"_s << u"cancelButton"_s;
}

// Lets QTest's data table store the std::function and hand it back to a test.
Q_DECLARE_METATYPE(MakeDialog)
