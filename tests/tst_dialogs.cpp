// SPDX-License-Identifier: MIT
// The program's dialogs as a student meets them: laid out by their layouts
// (buttons at the bottom right in the platform's order, texts wrapped at a
// fixed width, a dialog never taller than the screen), answered with Enter,
// Esc, the close box or a click, and the choices read back only on OK.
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

namespace {

// Sends a key to where a student's key press would land: the focused widget, if it belongs to this
// dialog. Tab and Space depend on that. With no focus in the dialog, the dialog itself gets the
// key.
void PressKey(QWidget *pDialog, Qt::Key key)
{
    QWidget *pTarget = QApplication::focusWidget();
    if (!pTarget || pTarget->window() != pDialog)
        pTarget = pDialog;
    QTest::keyClick(pTarget, key);
}

// A failing QVERIFY2 returns from this helper alone; it marks the test as failed, but the caller
// carries on and can still close the dialog.
void ClickNamed(QWidget *pDialog, const QString &strName)
{
    auto *pControl = pDialog->findChild<QWidget *>(strName);
    QVERIFY2(pControl, qPrintable(strName));
    // The click lands four pixels from the left edge, on the indicator of a radio button. A radio
    // button laid out wider than its text does not react to a click in the empty space at its
    // right, where the centre could fall.
    QTest::mouseClick(pControl, Qt::LeftButton, {}, QPoint(4, pControl->height() / 2));
}

// A missing button counts as not checked, so a wrong name shows up as a failed expectation and not
// as a crash.
bool Checked(QWidget *pDialog, const QString &strName)
{
    auto *pButton = pDialog->findChild<QAbstractButton *>(strName);
    return pButton && pButton->isChecked();
}

// A widget's rectangle in its dialog's coordinates.
QRect InDialog(const QWidget *pWidget)
{
    // Mapping to the window works at any nesting depth, such as a label inside a scroll area. The
    // rectangle is not clipped, so a part scrolled out of view still counts. Its right() and
    // bottom() are the last pixels inside, one less than left plus width and top plus height.
    return QRect(pWidget->mapTo(pWidget->window(), QPoint(0, 0)), pWidget->size());
}

// Counts the pixel rows of the area that hold at least one pixel unlike the background. The bottom
// right pixel serves as the background, so that corner must be blank. An area of height 0 gives 0,
// as the loop does not run.
int InkRows(const QImage &image, const QRect &area)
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
QString LongText(int nParagraphs)
{
    // The adjacent literals join before repeated() applies, so one repetition adds two paragraphs
    // with their blank lines: LongText(2) has four paragraphs and then the closing sentence.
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
    // Builds on Fusion, which Qt carries on all desktop platforms, so the drawing does not depend
    // on the machine. The proxy takes ownership of the style passed to it.
    explicit ButtonLayoutStyle(int nLayout)
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
        , m_nLayout(nLayout)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        // One hint is answered here and the others go on to the base style, so a button box under
        // this style changes its order and nothing else about its hints.
        if (hint == SH_DialogButtonLayout)
            return m_nLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_nLayout;
};

// Every dialog of the program that a student answers, made ready to show.
using MakeDialog = std::function<std::unique_ptr<QDialog>()>;

// Returns a recipe and not a dialog: the data functions run before the test body, and each row
// then builds its own fresh dialog. The text is captured by value because the recipe outlives this
// call.
MakeDialog Message(const QString &strText)
{
    return [strText] {
        auto dlg = std::make_unique<CMessageDlg>();
        dlg->SetMessage(strText);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

// The first text belongs to the positive button and the second to the negative one. The ampersands
// mark the shortcut letters and stay part of what text() returns.
MakeDialog Question(CMessageDlg::DefaultAnswer answer)
{
    return [answer] {
        auto dlg = std::make_unique<CMessageDlg>(nullptr, u"&Repeat"_s, u"&Go on"_s, answer);
        dlg->SetMessage(u"You passed this exercise before. Repeat it?"_s);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

// Index 0 checks the random error button, so the dialog opens with a choice made and the focus
// starts there.
MakeDialog ErrorType()
{
    return [] {
        auto dlg = std::make_unique<CErrorTypeDlg>();
        dlg->SetQuestion(u"Do the force and acceleration data hold random error only?"_s);
        dlg->SetErrorType(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

MakeDialog Exponent()
{
    return [] {
        auto dlg = std::make_unique<CExponentDlg>();
        dlg->SetInstructions(u"Choose the common power of ten of the scale values."_s);
        dlg->SetExponentIndex(CExponentDlg::kIndexOfZero);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

MakeDialog Pattern()
{
    return [] {
        auto dlg = std::make_unique<CResidualPatternDlg>();
        dlg->SetQuestion(u"Which pattern does this residual plot show?"_s);
        dlg->SetPattern(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

// Nothing is preset here, as this dialog takes typed text; both of its boxes start empty.
MakeDialog Slope()
{
    return [] {
        auto dlg = std::make_unique<CSlopeDlg>();
        dlg->SetQuestion(u"What are the slope and its standard uncertainty?"_s);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

// Two separate groups of choices, the plot and the unit, need a preset of their own.
MakeDialog Straighten()
{
    return [] {
        auto dlg = std::make_unique<CStraightenDlg>();
        dlg->SetQuestion(u"What would you plot to make this curve straight?"_s);
        dlg->SetPlot(0);
        dlg->SetUnit(0);
        return std::unique_ptr<QDialog>(std::move(dlg));
    };
}

void AddEveryDialog()
{
    // The columns come before the rows, since Qt Test checks the type and order of the streamed
    // values against them.
    QTest::addColumn<MakeDialog>("make");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QString>("reject");
    // A message has one button, so its reject name is empty.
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

} // namespace

// Lets a std::function travel through a test table and come back out with QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MakeDialog)

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageLayout()
    {
        CMessageDlg dlg;
        dlg.SetMessage(u"Hello"_s);
        // Begins as a fault: unless the callback runs and clears it, the check after exec() fails.
        QString fault = u"not shown"_s;
        // Set up before exec(), which does not return until the dialog is answered. The callback
        // inspects the dialog while it is open and notes the first fault in a string, so that it
        // goes on to the key press whatever it finds.
        auto answer = AnswerNextModal([&](CMessageDlg &d) {
            auto *pText = d.findChild<QLabel *>(u"messageText"_s);
            auto *pOk = d.findChild<QPushButton *>(u"okButton"_s);
            if (!pText || !pOk)
                fault = u"no text or no OK"_s;
            else if (d.findChild<QWidget *>(u"cancelButton"_s)
                || d.findChildren<QPushButton *>().size() != 1)
                fault = u"more buttons than OK"_s;
            else if (!pOk->isDefault() || pOk->text() != u"OK"_s)
                fault = u"OK is not the default, or is not called OK"_s;
            else if (d.windowTitle() != u"Message"_s || pText->text() != u"Hello"_s)
                fault = u"caption or text"_s;
            else if (!(d.windowFlags() & Qt::WindowCloseButtonHint)
                || (d.windowFlags() & Qt::WindowContextHelpButtonHint))
                fault = u"window buttons"_s;
            else if (QApplication::focusWidget() != pOk)
                fault = u"OK has no focus"_s;
            else if (d.minimumSize() != d.maximumSize() || d.size() != d.minimumSize())
                fault = u"the student can resize it"_s;
            else
                fault.clear();
            // Pressed after the checks in either case; without an answer exec() would keep
            // waiting.
            PressKey(&d, Qt::Key_Return);
        });
        // Accepted proves that Enter reached OK; the fault text then reports what was wrong with
        // the layout.
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The buttons lie below everything else, at the right, in the order the
    // platform gives accepting and rejecting buttons (OK Cancel on one,
    // Cancel OK on another): each dialog in the platform's own order and in
    // each of two orders forced on its button box.
    void buttonOrder_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("reject");
        QTest::addColumn<int>("buttonLayout");
        // A local table of the eight dialogs. Each is combined with three layouts below, giving 24
        // rows, and the recipe is copied into each of its rows.
        struct Kind
        {
            const char *name;
            MakeDialog make;
            QString accept;
            QString reject;
        };
        const Kind kinds[] = {
            { "message", Message(u"Correct!"_s), u"okButton"_s, QString() },
            { "question, positive default", Question(CMessageDlg::DefaultAnswer::Positive),
                u"positiveButton"_s, u"negativeButton"_s },
            { "question, negative default", Question(CMessageDlg::DefaultAnswer::Negative),
                u"positiveButton"_s, u"negativeButton"_s },
            { "error type", ErrorType(), u"okButton"_s, u"cancelButton"_s },
            { "exponent", Exponent(), u"okButton"_s, u"cancelButton"_s },
            { "residual pattern", Pattern(), u"okButton"_s, u"cancelButton"_s },
            { "slope", Slope(), u"okButton"_s, u"cancelButton"_s },
            { "straighten", Straighten(), u"okButton"_s, u"cancelButton"_s },
        };
        // The value -1 stands for leaving the style alone. It cannot clash with a real layout,
        // whose numbers start at 0.
        const QPair<const char *, int> layouts[]
            = { { "platform", -1 }, { "accept first", int(QDialogButtonBox::WinLayout) },
                  { "reject first", int(QDialogButtonBox::GnomeLayout) } };
        // The row name joins both parts, for example "slope, reject first", so a failure names the
        // dialog and the order.
        for (const Kind &kind : kinds)
            for (const auto &layout : layouts)
                QTest::addRow("%s, %s", kind.name, layout.first)
                    << kind.make << kind.accept << kind.reject << layout.second;
    }

    void buttonOrder()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QString, accept);
        QFETCH(QString, reject);
        QFETCH(int, buttonLayout);
        std::unique_ptr<QDialog> dlg = make();
        auto *pBox = dlg->findChild<QDialogButtonBox *>();
        QVERIFY(pBox);
        std::unique_ptr<QStyle> style;
        // The comparison has to include 0, which is the value of WinLayout; testing for a value
        // above 0 would skip the accept-first rows.
        if (buttonLayout >= 0) {
            style = std::make_unique<ButtonLayoutStyle>(buttonLayout);
            // setStyle does not take ownership, so the pointer declared above has to keep the
            // style alive while the dialog is shown.
            pBox->setStyle(style.get());
        }
        // Reads the order back from the style in force. The forced rows give the forced value and
        // the platform rows whatever the platform says, so one expectation serves both.
        const int nLayout = pBox->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, pBox);
        QString fault = u"not shown"_s;
        auto answer = AnswerNextModal([&](QDialog &d) {
            fault.clear();
            auto *pAccept = d.findChild<QPushButton *>(accept);
            auto *pReject = reject.isEmpty() ? nullptr : d.findChild<QPushButton *>(reject);
            // An empty reject name allows a missing second button; a name that finds no button is
            // a fault. The geometry below is then measured only when the expected buttons exist.
            if (!pAccept || (!reject.isEmpty() && !pReject)) {
                fault = u"a button is missing"_s;
            } else {
                const QRect box = InDialog(pBox);
                // Nothing but the buttons at or below the buttons' top.
                for (QWidget *pWidget : d.findChildren<QWidget *>()) {
                    // Looks at visible direct children of the dialog. Deeper widgets lie inside
                    // these, and the button box and its own buttons are left out, as they are what
                    // the others are compared with.
                    if (pWidget == pBox || pBox->isAncestorOf(pWidget) || !pWidget->isVisible()
                        || pWidget->parentWidget() != &d)
                        continue;
                    // bottom() is the last row inside the widget, so a value equal to the box's
                    // top already means that both share a row.
                    if (InDialog(pWidget).bottom() >= box.top())
                        fault = QString::fromLatin1(pWidget->metaObject()->className())
                            + u" below the buttons"_s;
                }
                const QMargins margins = d.layout()->contentsMargins();
                const QRect acceptRect = InDialog(pAccept);
                // Which button ends the row depends on the order, so the one further right is
                // picked; with a single button that is the accepting one.
                const QRect rightmost = pReject && InDialog(pReject).left() > acceptRect.left()
                    ? InDialog(pReject)
                    : acceptRect;
                // right() is the last pixel inside, hence the -1: in a dialog 300 wide with a
                // right margin of 11, the last button must end at 300 - 11 - 1 = 288.
                if (rightmost.right() != d.width() - margins.right() - 1)
                    fault = u"the buttons do not end at the right margin: %1 of %2"_s
                                .arg(rightmost.right())
                                .arg(d.width());
                // The same count for the height: at 120 high with a bottom margin of 9, the
                // button's last row must be 110.
                if (acceptRect.bottom() != d.height() - margins.bottom() - 1)
                    fault = u"the buttons do not stand on the bottom margin"_s;
                const int leftmost = pReject ? qMin(acceptRect.left(), InDialog(pReject).left())
                                             : acceptRect.left();
                // A loose test that the buttons are not spread over the width or set at the left:
                // at 300 wide with a left margin of 11, the first one must start beyond 11 + 75 =
                // 86.
                if (leftmost <= margins.left() + d.width() / 4)
                    fault = u"the buttons are not pushed to the right"_s;
                if (pReject) {
                    const bool bAcceptFirst = acceptRect.left() < InDialog(pReject).left();
                    // The Windows and KDE layouts of QDialogButtonBox put the accepting button
                    // left of the rejecting one; its other layouts put it on the right.
                    const bool bExpected = nLayout == QDialogButtonBox::WinLayout
                        || nLayout == QDialogButtonBox::KdeLayout;
                    if (bAcceptFirst != bExpected)
                        fault = u"the buttons are not in the platform's order %1"_s.arg(nLayout);
                    // Equal tops rule out a stacked arrangement, which the comparison of left
                    // edges alone would not notice.
                    if (InDialog(pReject).top() != acceptRect.top())
                        fault = u"the buttons are not side by side"_s;
                }
            }
            PressKey(&d, Qt::Key_Escape);
        });
        // Esc must reject all the dialogs in the table, including the message that has no Cancel
        // button.
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Gives the box back to the application's style before the forced one is destroyed, which
        // happens ahead of the dialog because locals go in reverse order.
        if (style)
            pBox->setStyle(nullptr);
    }

    void messageAnswers_data()
    {
        // The numbers select the cases of the switch in messageAnswers(): 0 to 3 have their own
        // case and 4 falls to the default, which closes the window.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << 0 << int(QDialog::Accepted);
        // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so the two need
        // separate rows.
        QTest::newRow("keypad Enter") << 1 << int(QDialog::Accepted);
        QTest::newRow("OK clicked") << 2 << int(QDialog::Accepted);
        QTest::newRow("Esc without a Cancel button") << 3 << int(QDialog::Rejected);
        QTest::newRow("close box") << 4 << int(QDialog::Rejected);
    }

    void messageAnswers()
    {
        QFETCH(int, how);
        QFETCH(int, expected);
        CMessageDlg dlg;
        dlg.SetMessage(u"Repeat this exercise?"_s);
        QString shown;
        // Taking a plain QWidget is enough here, as the controls are found by name. The text is
        // copied out while the dialog is open and compared after exec() returns.
        auto answer = AnswerNextModal([how, &shown](QWidget *pModal) {
            if (auto *pText = pModal->findChild<QLabel *>(u"messageText"_s))
                shown = pText->text();
            switch (how) {
            case 0:
                PressKey(pModal, Qt::Key_Return);
                break;
            case 1:
                PressKey(pModal, Qt::Key_Enter);
                break;
            case 2:
                ClickNamed(pModal, u"okButton"_s);
                break;
            case 3:
                PressKey(pModal, Qt::Key_Escape);
                break;
            default:
                // Closing a visible QDialog goes through its reject handling, so the close box
                // must give the same result as Esc.
                pModal->close();
                break;
            }
        });
        QCOMPARE(dlg.exec(), expected);
        QCOMPARE(shown, u"Repeat this exercise?"_s);
        // The dialog object lives on after its answer, but it must be off the screen by then.
        QVERIFY(!dlg.isVisible());
    }

    // A question's two buttons say what they do; the default answer the
    // caller names has the focus and Enter gives it, Tab moves Enter to the
    // other one, and Esc or the close box always give the negative answer.
    void questionAnswers_data()
    {
        QTest::addColumn<bool>("negativeDefault");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        const int accepted = QDialog::Accepted;
        const int rejected = QDialog::Rejected;
        // Eight ways of answering with either default give 16 rows.
        for (const bool negativeDefault : { false, true }) {
            // Keys that act on the focused button give the default answer, and moving on with Tab
            // first gives the opposite one. With the negative default, Enter is expected to reject
            // and Tab then Enter to accept.
            const int enter = negativeDefault ? rejected : accepted;
            const int other = negativeDefault ? accepted : rejected;
            const char *kind = negativeDefault ? "safe default" : "positive default";
            QTest::addRow("%s, Enter", kind) << negativeDefault << u"Enter"_s << enter;
            QTest::addRow("%s, keypad Enter", kind)
                << negativeDefault << u"keypad Enter"_s << enter;
            QTest::addRow("%s, Space", kind) << negativeDefault << u"Space"_s << enter;
            QTest::addRow("%s, Tab then Enter", kind) << negativeDefault << u"Tab Enter"_s << other;
            // From here on the expected result no longer depends on the default: Esc and the close
            // box reject, and a clicked button gives its own answer.
            QTest::addRow("%s, Esc", kind) << negativeDefault << u"Esc"_s << rejected;
            QTest::addRow("%s, close box", kind) << negativeDefault << u"close"_s << rejected;
            QTest::addRow("%s, positive clicked", kind)
                << negativeDefault << u"click positive"_s << accepted;
            QTest::addRow("%s, negative clicked", kind)
                << negativeDefault << u"click negative"_s << rejected;
        }
    }

    void questionAnswers()
    {
        QFETCH(bool, negativeDefault);
        QFETCH(QString, how);
        QFETCH(int, expected);
        // The negative button is called Cancel here without a shortcut letter, so the comparison
        // below shows that both texts are used just as they were passed.
        CMessageDlg dlg(nullptr, u"&Start over"_s, u"Cancel"_s,
            negativeDefault ? CMessageDlg::DefaultAnswer::Negative
                            : CMessageDlg::DefaultAnswer::Positive);
        dlg.SetMessage(u"Start over?"_s);
        // Passing two button texts is what makes this a question; the message dialogs above are
        // built without them.
        QVERIFY(dlg.IsQuestion());
        QString fault;
        auto answer = AnswerNextModal([&](CMessageDlg &d) {
            auto *pPositive = d.findChild<QPushButton *>(u"positiveButton"_s);
            auto *pNegative = d.findChild<QPushButton *>(u"negativeButton"_s);
            if (!pPositive || !pNegative) {
                fault = u"no two buttons"_s;
            } else if (pPositive->text() != u"&Start over"_s || pNegative->text() != u"Cancel"_s) {
                fault = u"button texts "_s + pPositive->text() + u", "_s + pNegative->text();
            } else if (d.findChild<QWidget *>(u"okButton"_s)) {
                fault = u"an OK button beside the answers"_s;
            } else {
                // Picks the buttons by the row's default, so that one set of checks on focus and
                // default look covers both kinds.
                QPushButton *pDefault = negativeDefault ? pNegative : pPositive;
                QPushButton *pOther = negativeDefault ? pPositive : pNegative;
                if (QApplication::focusWidget() != pDefault)
                    fault = u"the default answer has no focus"_s;
                else if (!pDefault->isDefault() || pOther->isDefault())
                    fault = u"the wrong button looks like the default"_s;
            }
            // The answer is given even if a fault was found, and any name not listed falls to the
            // last branch, the close box.
            if (how == u"Enter")
                PressKey(&d, Qt::Key_Return);
            else if (how == u"keypad Enter")
                PressKey(&d, Qt::Key_Enter);
            else if (how == u"Space")
                PressKey(&d, Qt::Key_Space);
            else if (how == u"Tab Enter") {
                PressKey(&d, Qt::Key_Tab);
                // PressKey looks up the focus anew on each call, so this Enter goes to the button
                // that Tab has just moved to.
                PressKey(&d, Qt::Key_Return);
            } else if (how == u"Esc")
                PressKey(&d, Qt::Key_Escape);
            else if (how == u"click positive")
                ClickNamed(&d, u"positiveButton"_s);
            else if (how == u"click negative")
                ClickNamed(&d, u"negativeButton"_s);
            else
                d.close();
        });
        QCOMPARE(dlg.exec(), expected);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The text must still be readable after the dialog has closed.
        QCOMPARE(dlg.Message(), u"Start over?"_s);
        QVERIFY(!dlg.isVisible());
    }

    // The text wraps at a fixed width: a longer message makes the dialog
    // taller, never wider, and all of it is drawn, unscrolled, between the
    // top and the separator.
    void textWraps()
    {
        // The short text comes first in the list and sets the width and height that the longer
        // ones are measured against, so the order of the texts matters.
        int shortWidth = 0;
        int shortHeight = 0;
        for (const QString &text : { u"Short."_s, LongText(1), LongText(2) }) {
            CMessageDlg dlg;
            dlg.SetMessage(text);
            QImage picture;
            QSize shownSize;
            QRect label, viewport, separator;
            int needed = 0;
            // Starts as true, and the rectangles start empty, so that a missing label or scroll
            // area fails the checks below.
            bool bScrollBar = true;
            auto answer = AnswerNextModal([&](CMessageDlg &d) {
                shownSize = d.size();
                // The picture has the dialog's size in widget coordinates and a pixel ratio of 1,
                // so rectangles from InDialog() can be used on it directly.
                picture = QImage(d.size(), QImage::Format_RGB32);
                d.render(&picture);
                auto *pLabel = d.findChild<QLabel *>(u"messageText"_s);
                auto *pArea = d.findChild<QScrollArea *>(u"messageTextArea"_s);
                if (pLabel && pArea) {
                    label = InDialog(pLabel);
                    viewport = InDialog(pArea->viewport());
                    // The height the wrapped text needs at the width the label really got; it is
                    // compared with the real height below.
                    needed = pLabel->heightForWidth(pLabel->width());
                    bScrollBar = pArea->verticalScrollBar()->isVisible();
                }
                for (QFrame *pFrame : d.findChildren<QFrame *>()) {
                    // The separator is recognised by its shape, a horizontal line, and not by an
                    // object name.
                    if (pFrame->frameShape() == QFrame::HLine)
                        separator = InDialog(pFrame);
                }
                PressKey(&d, Qt::Key_Return);
            });
            QCOMPARE(dlg.exec(), int(QDialog::Accepted));
            QVERIFY(!label.isEmpty());
            QVERIFY(!bScrollBar);
            // The whole text is in view: the label is as tall as its lines
            // and lies within the visible part of its area.
            QVERIFY2(
                needed <= label.height(), qPrintable(u"%1 > %2"_s.arg(needed).arg(label.height())));
            QVERIFY(viewport.contains(label));
            QVERIFY(label.bottom() < separator.top());
            const int lineHeight = dlg.fontMetrics().height();
            const int inkRows = InkRows(picture, label);
            if (text == u"Short."_s) {
                shortWidth = shownSize.width();
                shortHeight = shownSize.height();
                // A single line cannot ink more rows than the font's line height, so this shows
                // that the short text did not wrap.
                QVERIFY(inkRows <= lineHeight);
                continue;
            }
            // Wrapped: several lines, no wider, taller.
            QCOMPARE(shownSize.width(), shortWidth);
            QVERIFY(shownSize.height() > shortHeight);
            // The blank rows between lines are not counted, so more than three line heights of ink
            // means that the text covers clearly more than three lines.
            QVERIFY2(inkRows > 3 * lineHeight, qPrintable(QString::number(inkRows)));
            // Ink down to the last line: the text is not cut at its end.
            const QRect lastLine(
                label.left(), label.bottom() - lineHeight + 1, label.width(), lineHeight);
            QVERIFY(InkRows(picture, lastLine) > 0);
            // Nothing spills between the text and the separator.
            const QRect belowText(label.left(), label.bottom() + 1, label.width(),
                separator.top() - label.bottom() - 1);
            // The strip reaches from just under the label to just above the separator. If they
            // touch, its height is 0 and the count is 0 too.
            QCOMPARE(InkRows(picture, belowText), 0);
            // Raises the mark, so that the text with two repetitions must be taller than the one
            // with a single repetition, and not just taller than the short one.
            shortHeight = shownSize.height();
        }
    }

    // A message taller than the screen's work area: the dialog stays within
    // the screen, and its text scrolls, all of it within reach, at the same
    // wrapping width.
    void longMessageScrollsWithinTheScreen()
    {
        CMessageDlg dlg;
        // Sixty repetitions make 120 paragraphs, meant to exceed the height of any usual screen.
        dlg.SetMessage(LongText(60));
        QRect frame;
        QRect available;
        bool bScrollBar = false;
        int range = 0;
        bool bEndInView = false;
        bool bStartInView = false;
        int labelWidth = 0;
        // Differs from the label's starting width of 0, so the two cannot compare equal unless
        // both were measured.
        int viewportWidth = -1;
        QRect ok;
        auto answer = AnswerNextModal([&](CMessageDlg &d) {
            // The frame geometry includes the title bar and borders, which must fit on the screen
            // as well.
            frame = d.frameGeometry();
            available = d.screen()->availableGeometry();
            auto *pLabel = d.findChild<QLabel *>(u"messageText"_s);
            auto *pArea = d.findChild<QScrollArea *>(u"messageTextArea"_s);
            QVERIFY(pLabel && pArea);
            QScrollBar *pBar = pArea->verticalScrollBar();
            bScrollBar = pBar->isVisible();
            range = pBar->maximum();
            labelWidth = pLabel->width();
            viewportWidth = pArea->viewport()->width();
            const QRect view = pArea->viewport()->rect();
            // Measured before any scrolling: the dialog has to open at the beginning of the text.
            bStartInView = view.contains(pLabel->mapTo(pArea->viewport(), QPoint(0, 0)));
            pBar->setValue(pBar->maximum());
            // With the bar at its maximum, the label's last row has to map into the viewport. For
            // a label 5000 high in a viewport of 600 the maximum is 4400, and row 4999 lands on
            // 599, the last one visible.
            const QPoint end = pLabel->mapTo(pArea->viewport(), QPoint(0, pLabel->height() - 1));
            bEndInView = view.contains(end);
            if (auto *pOk = d.findChild<QWidget *>(u"okButton"_s))
                ok = InDialog(pOk);
            PressKey(&d, Qt::Key_Return);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY2(available.contains(frame),
            qPrintable(u"%1x%2 at %3,%4 on %5x%6"_s.arg(frame.width())
                           .arg(frame.height())
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(available.width())
                           .arg(available.height())));
        QVERIFY(bScrollBar);
        QVERIFY(range > 0);
        QVERIFY(bStartInView);
        QVERIFY(bEndInView);
        // Equal widths mean that the scroll bar does not cover the ends of the lines and that no
        // sideways scrolling is needed.
        QCOMPARE(labelWidth, viewportWidth);
        // OK is still in the dialog, below the text.
        QVERIFY(!ok.isEmpty() && ok.bottom() < frame.height());
    }

    // The feedback texts that overflowed the old fixed box (the range and the
    // interval messages, the error-type and attempts texts): their closing
    // instruction is in view above OK, unscrolled.
    void feedbackTextReachable_data()
    {
        // The columns are the arguments of FeedbackText(): the result code, the values it reports
        // on, an extra number and the screen. The row name is the code.
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("screen");
        QTest::newRow("4") << 4 << QList<double> { 80, 20 } << 0 << 4;
        QTest::newRow("5") << 5 << QList<double> { 200, -100 } << 0 << 4;
        QTest::newRow("9 on the exponents exercise") << 9 << QList<double> { 1.2e-2, 0 } << 0 << 9;
        QTest::newRow("10") << 10 << QList<double> { 1000, 0 } << 0 << 6;
        // Five values with uneven spacing, as the last interval is 26 after three of 25; the row
        // for code 11 does the same with 251 after 250.
        QTest::newRow("6") << 6 << QList<double> { 0, 25, 50, 75, 101 } << 5 << 4;
        QTest::newRow("11") << 11 << QList<double> { 0, 250, 500, 750, 1001 } << 5 << 6;
        // The remaining codes are given no values, so their lists are empty.
        QTest::newRow("15") << 15 << QList<double> {} << 0 << 27;
        QTest::newRow("16") << 16 << QList<double> {} << 0 << 28;
        QTest::newRow("18") << 18 << QList<double> {} << 0 << 18;
    }

    void feedbackTextReachable()
    {
        QFETCH(int, code);
        QFETCH(QList<double>, values);
        QFETCH(int, extra);
        QFETCH(int, screen);
        const QString text = FeedbackText(screen, values, ResultCode(code), extra, QString());
        // An empty text would pass the layout checks below without showing anything.
        QVERIFY(!text.isEmpty());
        CMessageDlg dlg;
        dlg.SetMessage(text);
        // These starting values are chosen to fail, so a control that is not found cannot pass for
        // a good layout.
        bool bScrollBar = true;
        bool bAllInView = false;
        int okTop = -1;
        int textBottom = 0;
        int needed = 0;
        int height = -1;
        auto answer = AnswerNextModal([&](CMessageDlg &d) {
            auto *pLabel = d.findChild<QLabel *>(u"messageText"_s);
            auto *pArea = d.findChild<QScrollArea *>(u"messageTextArea"_s);
            QWidget *pOk = d.findChild<QWidget *>(u"okButton"_s);
            if (pLabel && pArea && pOk) {
                bScrollBar = pArea->verticalScrollBar()->isVisible();
                // The whole label, not just one corner, must lie in the visible part of the scroll
                // area while the bar is at its start.
                bAllInView = pArea->viewport()->rect().contains(
                    QRect(pLabel->mapTo(pArea->viewport(), QPoint(0, 0)), pLabel->size()));
                textBottom = InDialog(pLabel).bottom();
                okTop = InDialog(pOk).top();
                needed = pLabel->heightForWidth(pLabel->width());
                height = pLabel->height();
            }
            PressKey(&d, Qt::Key_Return);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY(!bScrollBar);
        QVERIFY(bAllInView);
        // Being in view is not enough: a label lower than its wrapped text would cut off the
        // closing line and still lie inside the viewport.
        QVERIFY2(needed <= height, qPrintable(u"%1 > %2"_s.arg(needed).arg(height)));
        QVERIFY2(textBottom < okTop, qPrintable(u"%1 >= %2"_s.arg(textBottom).arg(okTop)));
        // The text comes back unchanged, so wrapping is left to the label and no line breaks are
        // put into the message.
        QCOMPARE(dlg.Message(), text);
    }

    void errorTypeLayout()
    {
        CErrorTypeDlg dlg;
        dlg.SetErrorType(0);
        dlg.SetQuestion(u"Which kind of error?"_s);
        QString fault = u"not shown"_s;
        QList<QWidget *> tabOrder;
        auto answer = AnswerNextModal([&](CErrorTypeDlg &d) {
            auto *pRandom = d.findChild<QRadioButton *>(u"randomErrorButton"_s);
            auto *pBoth = d.findChild<QRadioButton *>(u"randomSystematicErrorButton"_s);
            auto *pOk = d.findChild<QPushButton *>(u"okButton"_s);
            auto *pCancel = d.findChild<QPushButton *>(u"cancelButton"_s);
            auto *pQuestion = d.findChild<QLabel *>(u"questionText"_s);
            fault.clear();
            // The missing controls are ruled out first, as the later branches use the pointers.
            // The chain stops at the first fault and leaves the rest unexamined.
            if (!pRandom || !pBoth || !pOk || !pCancel || !pQuestion)
                fault = u"a control is missing"_s;
            else if (d.windowTitle() != u"Error Type"_s)
                fault = u"caption"_s;
            else if (pRandom->text() != u"&Random error"_s
                || pBoth->text() != u"Random and &systematic error"_s || pOk->text() != u"OK"_s
                || pCancel->text() != u"Cancel"_s)
                fault = u"texts"_s;
            else if (!pOk->isDefault() || pCancel->isDefault())
                fault = u"the default button"_s;
            else if (!pRandom->isChecked() || pBoth->isChecked()
                || pQuestion->text() != u"Which kind of error?"_s)
                fault = u"the values shown"_s;
            else if (!(InDialog(pQuestion).bottom() < InDialog(pRandom).top()
                         && InDialog(pRandom).bottom() < InDialog(pBoth).top()
                         && InDialog(pRandom).left() == InDialog(pBoth).left()
                         && InDialog(pRandom).left() > InDialog(pQuestion).left()))
                fault = u"the question above the choices, indented, one below the other"_s;
            // Tab from the choice made goes to OK, then to Cancel.
            for (int i = 0; i < 3; ++i) {
                // The focus is noted before each Tab, so the first entry is where the dialog
                // opened.
                tabOrder << QApplication::focusWidget();
                PressKey(&d, Qt::Key_Tab);
            }
            tabOrder = { tabOrder.value(0), tabOrder.value(1), tabOrder.value(2) };
            // The second radio button must not appear: a group of radio buttons is a single stop
            // for Tab, and the checked one takes the focus.
            if (tabOrder != QList<QWidget *> { pRandom, pOk, pCancel })
                fault = u"tab order"_s;
            PressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void errorTypeAnswers_data()
    {
        // For the preset and the expected type, 0 is random error, 1 is random and systematic
        // error, and -1 is nothing chosen.
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<int>("expectedType");
        const QString both = u"randomSystematicErrorButton"_s;
        const int accepted = QDialog::Accepted;
        const int rejected = QDialog::Rejected;
        QTest::newRow("keep random, Enter") << 0 << QString() << 0 << accepted << 0;
        QTest::newRow("choose systematic, Enter") << 0 << both << 0 << accepted << 1;
        QTest::newRow("choose systematic, OK") << 0 << both << 1 << accepted << 1;
        QTest::newRow("choose back random, OK")
            << 1 << u"randomErrorButton"_s << 1 << accepted << 0;
        // In the three rejected rows the other choice is clicked first, yet the expected type is
        // still the preset 0: a rejected dialog must not change the stored answer.
        QTest::newRow("choose systematic, Cancel") << 0 << both << 2 << rejected << 0;
        QTest::newRow("choose systematic, Esc") << 0 << both << 3 << rejected << 0;
        QTest::newRow("choose systematic, close box") << 0 << both << 4 << rejected << 0;
        // OK does not insist on a choice. The dialog is accepted and hands back -1, so a caller
        // has to be ready for that value.
        QTest::newRow("nothing preset, OK") << -1 << QString() << 1 << accepted << -1;
    }

    void errorTypeAnswers()
    {
        QFETCH(int, preset);
        QFETCH(QString, clicked);
        QFETCH(int, how);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedType);
        CErrorTypeDlg dlg;
        dlg.SetErrorType(preset);
        // Starts as true because the rows without a click never test it.
        bool bOtherCleared = true;
        int nChecked = -1;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            // Counted before the click, so it reflects the preset alone: one button for 0 or 1,
            // and none for -1.
            nChecked = int(Checked(pModal, u"randomErrorButton"_s))
                + int(Checked(pModal, u"randomSystematicErrorButton"_s));
            if (!clicked.isEmpty()) {
                ClickNamed(pModal, clicked);
                const QString other = clicked == u"randomErrorButton"_s
                    ? u"randomSystematicErrorButton"_s
                    : u"randomErrorButton"_s;
                // Both halves matter: the clicked button has to be on and the other off, which
                // holds only if the two exclude each other.
                bOtherCleared = !Checked(pModal, other) && Checked(pModal, clicked);
            }
            // The numbers mean other things than in messageAnswers(): 1 clicks OK, 2 clicks
            // Cancel, 3 is Esc and 4 falls to the close box.
            switch (how) {
            case 0:
                PressKey(pModal, Qt::Key_Return);
                break;
            case 1:
                ClickNamed(pModal, u"okButton"_s);
                break;
            case 2:
                ClickNamed(pModal, u"cancelButton"_s);
                break;
            case 3:
                PressKey(pModal, Qt::Key_Escape);
                break;
            default:
                pModal->close();
                break;
            }
        });
        QCOMPARE(dlg.exec(), expectedResult);
        QCOMPARE(dlg.ErrorType(), expectedType);
        QCOMPARE(nChecked, preset < 0 ? 0 : 1);
        QVERIFY(bOtherCleared);
    }

    // Fifteen exponents in three columns of five, filled column by column,
    // from -7 to 7, the preset one checked.
    void exponentLayout()
    {
        CExponentDlg dlg;
        // The index counts from 0 for the exponent -7, so index 7 is the exponent 0, the one
        // button expected to be checked below.
        dlg.SetExponentIndex(7);
        QString fault = u"not shown"_s;
        auto answer = AnswerNextModal([&](CExponentDlg &d) {
            fault.clear();
            if (d.windowTitle() != u"Exponent"_s)
                fault = u"caption"_s;
            // Filled in order of the exponents, so position i holds the button for i - 7.
            QList<QRect> places;
            for (int exponent = -7; exponent <= 7; ++exponent) {
                auto *pRadio = d.findChild<QRadioButton *>(u"exponentButton%1"_s.arg(exponent));
                if (!pRadio || pRadio->text() != QString::number(exponent)) {
                    fault = u"no button for %1"_s.arg(exponent);
                    // Stops at the first missing button, as the lines below use the pointer; the
                    // fault then also keeps the next loop from running on an incomplete list.
                    break;
                }
                if (pRadio->isChecked() != (exponent == 0))
                    fault = u"checked: %1"_s.arg(exponent);
                places << InDialog(pRadio);
            }
            for (qsizetype i = 1; fault.isEmpty() && i < places.size(); ++i) {
                const QRect &before = places[i - 1];
                const QRect &here = places[i];
                // Positions 5 and 10, the exponents -2 and 3, begin new columns. The others must
                // stand below their predecessor with the same left edge.
                const bool bSameColumn = i % 5 != 0;
                if (bSameColumn && (here.left() != before.left() || here.top() <= before.bottom()))
                    fault = u"button %1 is not below the one before"_s.arg(i - 7);
                // The first button of a column has to lie wholly right of the column before it and
                // level with the first button of all.
                if (!bSameColumn
                    && (here.left() <= before.right() || here.top() != places[0].top()))
                    fault = u"button %1 does not start a column"_s.arg(i - 7);
            }
            if (auto *pText = d.findChild<QLabel *>(u"instructionsText"_s);
                !pText || InDialog(pText).bottom() >= places.value(0).top())
                fault = u"the instructions are not above the choices"_s;
            PressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The preset survives the rejected dialog.
        QCOMPARE(dlg.ExponentIndex(), 7);
    }

    void exponentAnswers_data()
    {
        // An index of -1 means that nothing is clicked. Otherwise the index is the exponent plus
        // 7, so -4 is index 3 and 7 is index 14.
        QTest::addColumn<int>("clickedIndex");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("-4 and OK") << 3 << true << 3;
        QTest::newRow("-7 and OK") << 0 << true << 0;
        QTest::newRow("7 and OK") << 14 << true << 14;
        QTest::newRow("keep 0 and OK") << -1 << true << 7;
        // The button for -4 is clicked, but Esc discards it and the preset index 7 stays.
        QTest::newRow("-4 and Esc") << 3 << false << 7;
    }

    void exponentAnswers()
    {
        QFETCH(int, clickedIndex);
        QFETCH(bool, ok);
        QFETCH(int, expectedIndex);
        CExponentDlg dlg;
        dlg.SetExponentIndex(7);
        dlg.SetInstructions(u"Choose the exponent."_s);
        int nChecked = -1;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            // ButtonName() takes the exponent and not the index, hence the -7: index 3 asks for
            // "exponentButton-4".
            if (clickedIndex >= 0)
                ClickNamed(pModal, CExponentDlg::ButtonName(clickedIndex - 7));
            nChecked = 0;
            // Counts over the whole dialog, so that the three columns are shown to act as one
            // group: a click in one column must clear the preset in another.
            for (auto *pRadio : pModal->findChildren<QRadioButton *>())
                nChecked += pRadio->isChecked() ? 1 : 0;
            PressKey(pModal, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(nChecked, 1);
        QCOMPARE(dlg.ExponentIndex(), expectedIndex);
        // The index and the exponent are easily mixed up, so both conversions are pinned directly:
        // 3 - 7 = -4, and the minus sign stays in the object name.
        QCOMPARE(CExponentDlg::ExponentOfIndex(3), -4);
        QCOMPARE(CExponentDlg::ButtonName(-7), u"exponentButton-7"_s);
    }

    // What the student types and chooses comes back on OK, and only then.
    void answersReadBackOnOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void answersReadBackOnOk()
    {
        QFETCH(bool, ok);
        // The same typing and clicking is done in both rows; just the last button differs, so a
        // different result can come from nothing else.
        const QString finish = ok ? u"okButton"_s : u"cancelButton"_s;
        const int expected = ok ? QDialog::Accepted : QDialog::Rejected;

        CSlopeDlg slope;
        slope.SetQuestion(u"The slope?"_s);
        auto slopeAnswer = AnswerNextModal([&](QWidget *pModal) {
            // The slope box has the focus; Tab leads to the uncertainty box.
            QTest::keyClicks(QApplication::focusWidget(), u"9.8"_s);
            // The typed text goes to whatever has the focus, so a wrong Tab order would put the
            // second number in the wrong box and fail below.
            PressKey(pModal, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), u"0.2"_s);
            ClickNamed(pModal, finish);
        });
        QCOMPARE(slope.exec(), expected);
        // Nothing was set beforehand, so after Cancel both answers must still be empty strings.
        QCOMPARE(slope.Slope(), ok ? u"9.8"_s : QString());
        QCOMPARE(slope.Uncertainty(), ok ? u"0.2"_s : QString());

        CResidualPatternDlg pattern;
        pattern.SetPattern(0);
        auto patternAnswer = AnswerNextModal([&](QWidget *pModal) {
            ClickNamed(pModal, u"trendButton"_s);
            ClickNamed(pModal, finish);
        });
        QCOMPARE(pattern.exec(), expected);
        // The trend button is the third pattern, index 2 counted from 0; after Cancel the preset 0
        // remains.
        QCOMPARE(pattern.Pattern(), ok ? 2 : 0);

        CStraightenDlg straighten;
        straighten.SetPlot(0);
        straighten.SetUnit(0);
        auto straightenAnswer = AnswerNextModal([&](QWidget *pModal) {
            ClickNamed(pModal, u"logarithmPlotButton"_s);
            auto *pConstant = pModal->findChild<QLineEdit *>(u"constantEdit"_s);
            QVERIFY(pConstant);
            // The click moves the focus into the box, as a student would do, before the number is
            // typed.
            QTest::mouseClick(pConstant, Qt::LeftButton);
            QTest::keyClicks(pConstant, u"0.125"_s);
            ClickNamed(pModal, u"perMinuteButton"_s);
            ClickNamed(pModal, finish);
        });
        QCOMPARE(straighten.exec(), expected);
        // The logarithm plot and the unit per minute are both third in their groups, so each gives
        // 2. That both clicks survive shows that choosing a unit does not clear the plot.
        QCOMPARE(straighten.Plot(), ok ? 2 : 0);
        QCOMPARE(straighten.Constant(), ok ? u"0.125"_s : QString());
        QCOMPARE(straighten.Unit(), ok ? 2 : 0);
    }

    // The choices and boxes of a dialog stand in one column, top to bottom in
    // their order, indented from the question above them.
    void answersInOneColumn_data()
    {
        // The names are listed in their expected order from top to bottom, since the test compares
        // each one with the name before it.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QStringList>("column");
        QTest::newRow("error type")
            << ErrorType()
            << QStringList { u"randomErrorButton"_s, u"randomSystematicErrorButton"_s };
        QTest::newRow("residual pattern") << Pattern()
                                          << QStringList { u"randomBandButton"_s, u"curveButton"_s,
                                                 u"trendButton"_s, u"outlierButton"_s };
        QTest::newRow("slope") << Slope() << QStringList { u"slopeEdit"_s, u"uncertaintyEdit"_s };
        // Plots, constant and units are listed as one run, so the constant's box has to stand
        // between the two groups of buttons.
        QTest::newRow("straighten")
            << Straighten()
            << QStringList { u"squarePlotButton"_s, u"squareRootPlotButton"_s,
                   u"logarithmPlotButton"_s, u"inversePlotButton"_s, u"constantEdit"_s,
                   u"metresPerSecondSquaredButton"_s, u"metresPerSecondButton"_s,
                   u"perMinuteButton"_s, u"minutesButton"_s };
    }

    void answersInOneColumn()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QStringList, column);
        std::unique_ptr<QDialog> dlg = make();
        QString fault = u"not shown"_s;
        auto answer = AnswerNextModal([&](QDialog &d) {
            fault.clear();
            auto *pQuestion = d.findChild<QLabel *>(u"questionText"_s);
            // Starts as the question's rectangle, which makes the first choice subject to the same
            // check as those after it.
            QRect above = pQuestion ? InDialog(pQuestion) : QRect();
            if (above.isEmpty())
                fault = u"no question"_s;
            for (const QString &name : column) {
                auto *pWidget = d.findChild<QWidget *>(name);
                if (!pWidget) {
                    fault = u"no "_s + name;
                    break;
                }
                const QRect here = InDialog(pWidget);
                // bottom() is the last row inside the upper widget, so an equal top would mean
                // that the two overlap by a row.
                if (here.top() <= above.bottom())
                    fault = name + u" is not below the one before"_s;
                if (here.left() <= InDialog(pQuestion).left())
                    fault = name + u" is not indented"_s;
                // The left edges are compared with the first name and not with the neighbour, so
                // small shifts cannot add up unnoticed.
                if (name != column.first()
                    && here.left() != InDialog(d.findChild<QWidget *>(column.first())).left())
                    fault = name + u" is out of the column"_s;
                // The widget just checked becomes the one that the next must lie below.
                above = here;
            }
            PressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Tab goes through the straighten dialog's parts in reading order, as the
    // student meets it (the first plot and unit chosen): the plot, the
    // constant's box, the unit, OK and Cancel.
    void straightenTabOrder()
    {
        CStraightenDlg dlg;
        // The presets decide the Tab stops: in a group of radio buttons Tab goes to the checked
        // one.
        dlg.SetPlot(0);
        dlg.SetUnit(0);
        QStringList order;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            // Five stops cover the eight radio buttons, the box and the two push buttons, because
            // each group counts as a single stop.
            for (int i = 0; i < 5; ++i) {
                QWidget *pFocus = QApplication::focusWidget();
                // A lost focus is written down as "nothing", so it appears in the comparison
                // instead of causing a null access.
                order << (pFocus ? pFocus->objectName() : u"nothing"_s);
                PressKey(pModal, Qt::Key_Tab);
            }
            PressKey(pModal, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(order,
            (QStringList { u"squarePlotButton"_s, u"constantEdit"_s,
                u"metresPerSecondSquaredButton"_s, u"okButton"_s, u"cancelButton"_s }));
    }

    // Every text of every dialog is shown whole at the screen's scale: no
    // label or button is narrower or lower than its text needs, and the
    // dialog's own text needs no scrolling. Run once more with the offscreen
    // screen at a device pixel ratio of 2.
    void everyTextFits_data() { AddEveryDialog(); }

    void everyTextFits()
    {
        QFETCH(MakeDialog, make);
        std::unique_ptr<QDialog> dlg = make();
        // Qt reads this variable as the scale of the whole program, so it tells which pixel ratio
        // to expect: 2 when the test is run with it set to 2, and 1 when it is not set.
        const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
        QStringList faults;
        // Stays 0 if the callback does not run, which the ratio check after exec() then catches.
        double shownRatio = 0;
        auto answer = AnswerNextModal([&](QDialog &d) {
            shownRatio = d.devicePixelRatioF();
            for (QLabel *pLabel : d.findChildren<QLabel *>()) {
                // A wrapping label is asked for its height at the width it really has, as its size
                // hint may assume another width. A label that does not wrap must get its full size
                // hint.
                const QSize need = pLabel->wordWrap()
                    ? QSize(pLabel->width(), pLabel->heightForWidth(pLabel->width()))
                    : pLabel->sizeHint();
                if (need.width() > pLabel->width() || need.height() > pLabel->height())
                    faults << pLabel->text().left(30);
                // A label can have enough room and still stick out of the dialog, so its place is
                // checked too. Labels without text are passed over, as they have nothing to show.
                if (!pLabel->text().isEmpty() && !d.rect().contains(InDialog(pLabel)))
                    faults << u"outside: "_s + pLabel->text().left(30);
            }
            // QAbstractButton covers the radio buttons as well as the push buttons.
            for (QAbstractButton *pButton : d.findChildren<QAbstractButton *>()) {
                const QSize need = pButton->sizeHint();
                if (need.width() > pButton->width() || need.height() > pButton->height()
                    || !d.rect().contains(InDialog(pButton)))
                    faults << pButton->text();
            }
            // A visible scroll bar means that the text does not fit, although the label inside has
            // its full height.
            for (QScrollArea *pArea : d.findChildren<QScrollArea *>())
                if (pArea->verticalScrollBar()->isVisible())
                    faults << u"scrolls: "_s + pArea->objectName();
            PressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        // Makes sure that the scale asked for was really in force; otherwise a run meant for a
        // ratio of 2 would pass while testing 1.
        QVERIFY(qAbs(shownRatio - ratio) < 1e-9);
        // All faults are collected and reported together, so one run names the texts that do not
        // fit.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    void centredOverItsOwner()
    {
        // An owner in the middle of the screen, smaller than it, so that a
        // dialog centred over it need not be pushed back onto the screen.
        QWidget owner;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Takes a tenth off the left and top and a fifth off the right and bottom: a work area of
        // 1000 by 800 gives an owner of 700 by 560 at 100, 80 from its corner.
        owner.setGeometry(available.adjusted(available.width() / 10, available.height() / 10,
            -available.width() / 5, -available.height() / 5));
        owner.show();
        // The owner must be on the screen before the dialog opens, as its final position is what
        // the dialog is centred on.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        CMessageDlg dlg(&owner);
        dlg.SetMessage(LongText(1));
        QPoint ownerCentre;
        QPoint dialogCentre;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            // Both centres are read while the dialog is open and include the window frames, so the
            // owner's position is taken at the same moment.
            ownerCentre = owner.frameGeometry().center();
            dialogCentre = pModal->frameGeometry().center();
            PressKey(pModal, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        // A few pixels of tolerance, summed over both directions, since centres are whole pixels
        // and odd sizes round.
        QVERIFY2((ownerCentre - dialogCentre).manhattanLength() <= 3,
            qPrintable(u"%1,%2 vs %3,%4"_s.arg(ownerCentre.x())
                           .arg(ownerCentre.y())
                           .arg(dialogCentre.x())
                           .arg(dialogCentre.y())));
    }
};

// Runs the private slots in their order of declaration. A slot ending in _data is not a test of
// its own: it fills the table for the slot named without that ending.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
