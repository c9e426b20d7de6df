// SPDX-License-Identifier: MIT
#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "grading/feedback.h"
#include "modalanswer.h"
#include "platform/dialog.h"
#include "platform/dialogunits.h"
#include "platform/ids.h"
#include "resource.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Template units to pixels, worked out here from the font's own metrics.
struct Expected
{
    // Pixel size of the dialog font's average character. Four horizontal units make one bx and
    // eight vertical units make one by.
    double bx;
    double by;
    int X(int units) const { return qRound(units * bx / 4.0); }
    int Y(int units) const { return qRound(units * by / 8.0); }
    // Converts the edges, not the width and height, so that rectangles sharing an edge in units
    // also share it in pixels. With bx 6, units 7 to 40 give pixels 11 to 59 and the neighbour
    // starts at 60. Rounding the width 33 by itself would give 50 pixels and overlap by one. The
    // -1 is there because QRect's corners are inclusive.
    QRect Rect(int x, int y, int cx, int cy) const
    {
        return QRect(QPoint(X(x), Y(y)), QPoint(X(x + cx) - 1, Y(y + cy) - 1));
    }
};

Expected ExpectedUnits()
{
    // The units are worked out from the font in use at run time, so the layout checks hold on
    // machines with different fonts. An advance of 325 pixels over the 52 letters, for example,
    // averages 6.25 and gives a bx of 6.
    const QFontMetrics metrics(platform::DialogFont());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average letter width, rounded to whole pixels.
    const double bx = std::floor(metrics.horizontalAdvance(letters) / 52.0 + 0.5);
    return { bx, double(metrics.height()) };
}

// Sends the key where a real key press would go, to the focused widget. If the focus is nowhere or
// in another window, the dialog itself gets the key, so Enter and Esc still reach it.
void PressKey(QWidget *pDialog, Qt::Key key)
{
    QWidget *pTarget = QApplication::focusWidget();
    if (!pTarget || pTarget->window() != pDialog)
        pTarget = pDialog;
    QTest::keyClick(pTarget, key);
}

void ClickControl(QWidget *pDialog, int nId)
{
    // Controls are found by their object name, which is the resource id written in decimal.
    QWidget *pControl = pDialog->findChild<QWidget *>(QString::number(nId));
    // A missing control marks the test as failed and leaves this helper, but the calling lambda
    // carries on after it.
    QVERIFY2(pControl, qPrintable(QString::number(nId)));
    // The click lands near the left edge at half height, where a radio button has its indicator.
    // The middle of a wide control could lie beyond its label, where a click may not count.
    QTest::mouseClick(pControl, Qt::LeftButton, {}, QPoint(4, pControl->height() / 2));
}

int InkRows(const QImage &image, const QRect &area)
{
    // The lower right pixel serves as the background colour, so callers must pass an area whose
    // corner is free of text.
    const QRgb background = image.pixel(area.right(), area.bottom());
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                ++rows;
                // One differing pixel is enough for a row. The result is the number of pixel rows
                // with something drawn in them, which can be compared with a line height.
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // The hook is static and shared by all dialogs. Clearing it after each test function and data
    // row keeps a failed test from answering the dialogs of the next one.
    void cleanup() { platform::CDialog::SetModalHook({}); }

    void dialogFontIsEightPointSans()
    {
        const QFont font = platform::DialogFont();
        QCOMPARE(font.pointSize(), 8);
        QCOMPARE(font.styleHint(), QFont::SansSerif);
        const platform::DialogUnits units;
        const Expected expected = ExpectedUnits();
        QCOMPARE(units.BaseX(), int(expected.bx));
        QCOMPARE(units.BaseY(), int(expected.by));
        // Lower bounds on top of the comparison, since both sides use the same font and would
        // agree even if its metrics were uselessly small.
        QVERIFY(units.BaseX() > 2);
        QVERIFY(units.BaseY() > 6);
    }

    void unitsFollowTheFont()
    {
        // Twice the normal point size, so both base units must grow clearly, even after rounding
        // to whole pixels.
        QFont big = platform::DialogFont();
        big.setPointSize(16);
        const platform::DialogUnits small;
        const platform::DialogUnits large(big);
        QVERIFY(large.BaseX() > small.BaseX());
        QVERIFY(large.BaseY() > small.BaseY());
        // By definition 4 horizontal units and 8 vertical units are one base unit, so no rounding
        // can enter here.
        QCOMPARE(large.ToPixelsX(4), large.BaseX());
        QCOMPARE(large.ToPixelsY(8), large.BaseY());
        // Neighbouring rectangles meet without a gap or an overlap.
        const QRect left = small.ToPixels(7, 7, 33, 9);
        // The left rectangle starts at 7 and is 33 wide, so it ends at unit 40, where this one
        // begins.
        const QRect right = small.ToPixels(40, 7, 27, 9);
        // QRect::right() is the last pixel inside the rectangle, hence the +1.
        QCOMPARE(left.right() + 1, right.left());
    }

    void messageLayout()
    {
        CMessageDlg dlg;
        dlg.m_strMessage = QStringLiteral("Hello");
        // Each failed check returns a negative number of its own. DoModal hands it back, so the
        // final comparison with IDOK shows which group of checks failed.
        dlg.SetModalHook([](platform::CDialog &d) {
            const Expected e = ExpectedUnits();
            const QSize client(e.X(190), e.Y(107));
            if (d.size() != client)
                return -1;
            QWidget *pText = d.GetDlgItem(IDC_MESSAGE_TEXT);
            auto *pOk = qobject_cast<QPushButton *>(d.GetDlgItem(IDOK));
            // A plain message has no Cancel button, and finding one is as much an error as missing
            // the text or OK.
            if (!pText || !pOk || d.GetDlgItem(IDCANCEL))
                return -2;
            if (pText->geometry() != e.Rect(7, 7, 176, 64)
                || pOk->geometry() != e.Rect(133, 86, 50, 14))
                return -3;
            if (!pOk->isDefault() || pOk->text() != QStringLiteral("OK"))
                return -4;
            if (d.windowTitle() != QStringLiteral("Message")
                || d.GetDlgItemText(IDC_MESSAGE_TEXT) != QStringLiteral("Hello"))
                return -5;
            // The title bar must offer a close box but no context help button.
            if (!(d.windowFlags() & Qt::WindowCloseButtonHint)
                || (d.windowFlags() & Qt::WindowContextHelpButtonHint))
                return -6;
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(), IDOK);
    }

    void messageAnswers_data()
    {
        // The numbers in this column select the branch of the switch in messageAnswers. Row 4, the
        // close box, is handled by its default branch.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << 0 << IDOK;
        QTest::newRow("keypad Enter") << 1 << IDOK;
        QTest::newRow("OK clicked") << 2 << IDOK;
        // There is no Cancel button to press here, and yet Esc must still end the dialog with
        // IDCANCEL.
        QTest::newRow("Esc without a Cancel button") << 3 << IDCANCEL;
        QTest::newRow("close box") << 4 << IDCANCEL;
    }

    void messageAnswers()
    {
        QFETCH(int, how);
        QFETCH(int, expected);
        CMessageDlg dlg;
        dlg.m_strMessage = QStringLiteral("Repeat this exercise?");
        // Starts empty, so the comparison after DoModal also proves that the answering lambda ran
        // and found the dialog.
        QString shown;
        // The answer has to be arranged before DoModal, because that call does not return until
        // the dialog has been answered.
        auto answer = AnswerNextModal([how, &shown](QWidget *pModal) {
            if (auto *pDlg = qobject_cast<platform::CDialog *>(pModal))
                shown = pDlg->GetDlgItemText(IDC_MESSAGE_TEXT);
            switch (how) {
            case 0:
                PressKey(pModal, Qt::Key_Return);
                break;
            case 1:
                PressKey(pModal, Qt::Key_Enter);
                break;
            case 2:
                ClickControl(pModal, IDOK);
                break;
            case 3:
                PressKey(pModal, Qt::Key_Escape);
                break;
            default:
                pModal->close();
                break;
            }
        });
        QCOMPARE(dlg.DoModal(), expected);
        QCOMPARE(shown, QStringLiteral("Repeat this exercise?"));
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
        for (const bool negativeDefault : { false, true }) {
            // Enter's result follows the default answer and Tab's result is the opposite button.
            // With a negative default, Enter gives IDCANCEL and Tab then Enter gives IDOK.
            const int enter = negativeDefault ? IDCANCEL : IDOK;
            const int other = negativeDefault ? IDOK : IDCANCEL;
            const char *kind = negativeDefault ? "safe default" : "positive default";
            QTest::addRow("%s, Enter", kind) << negativeDefault << u"Enter"_s << enter;
            QTest::addRow("%s, keypad Enter", kind)
                << negativeDefault << u"keypad Enter"_s << enter;
            // Space presses the button that has the focus, so this row fails if the default look
            // and the focus are on different buttons.
            QTest::addRow("%s, Space", kind) << negativeDefault << u"Space"_s << enter;
            QTest::addRow("%s, Tab then Enter", kind) << negativeDefault << u"Tab Enter"_s << other;
            // Unlike the keys above, Esc and the close box have the same expected result for both
            // defaults.
            QTest::addRow("%s, Esc", kind) << negativeDefault << u"Esc"_s << IDCANCEL;
            QTest::addRow("%s, close box", kind) << negativeDefault << u"close"_s << IDCANCEL;
            QTest::addRow("%s, positive clicked", kind)
                << negativeDefault << u"click positive"_s << IDOK;
            QTest::addRow("%s, negative clicked", kind)
                << negativeDefault << u"click negative"_s << IDCANCEL;
        }
    }

    void questionAnswers()
    {
        QFETCH(bool, negativeDefault);
        QFETCH(QString, how);
        QFETCH(int, expected);
        CMessageDlg dlg(nullptr, u"&Start over"_s, u"Cancel"_s,
            negativeDefault ? CMessageDlg::DefaultAnswer::Negative
                            : CMessageDlg::DefaultAnswer::Positive);
        dlg.m_strMessage = u"Start over?"_s;
        QVERIFY(dlg.IsQuestion());
        // Problems found while the dialog is open are noted here and reported after DoModal.
        // Leaving the lambda early would skip the key press that ends the dialog.
        QString fault;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            auto *pDlg = qobject_cast<platform::CDialog *>(pModal);
            const Expected e = ExpectedUnits();
            // If the modal widget is not a CDialog, both pointers become null and the first check
            // below reports it.
            auto *pPositive = pDlg ? qobject_cast<QPushButton *>(pDlg->GetDlgItem(IDOK)) : nullptr;
            auto *pNegative
                = pDlg ? qobject_cast<QPushButton *>(pDlg->GetDlgItem(IDCANCEL)) : nullptr;
            if (!pPositive || !pNegative) {
                fault = u"no two buttons"_s;
            } else if (pPositive->text() != u"&Start over"_s || pNegative->text() != u"Cancel"_s) {
                fault = u"button texts "_s + pPositive->text() + u", "_s + pNegative->text();
            } else if (pPositive->geometry() != e.Rect(79, 86, 50, 14)
                || pNegative->geometry() != e.Rect(133, 86, 50, 14)) {
                // The positive button stands to the left at unit 79 and is 50 wide, so it ends at
                // 129, four units before the negative one at 133.
                fault = u"button places"_s;
            } else {
                QPushButton *pDefault = negativeDefault ? pNegative : pPositive;
                QPushButton *pOther = negativeDefault ? pPositive : pNegative;
                // Focus and default look are checked separately: the focus decides where the key
                // goes, the default mark is what the user sees.
                if (QApplication::focusWidget() != pDefault)
                    fault = u"the default answer has no focus"_s;
                else if (!pDefault->isDefault() || pOther->isDefault())
                    fault = u"the wrong button looks like the default"_s;
            }
            if (how == u"Enter")
                PressKey(pModal, Qt::Key_Return);
            else if (how == u"keypad Enter")
                PressKey(pModal, Qt::Key_Enter);
            else if (how == u"Space")
                PressKey(pModal, Qt::Key_Space);
            else if (how == u"Tab Enter") {
                // PressKey looks up the focused widget each time, so the Return after this Tab
                // goes to the button that Tab moved to.
                PressKey(pModal, Qt::Key_Tab);
                PressKey(pModal, Qt::Key_Return);
            } else if (how == u"Esc")
                PressKey(pModal, Qt::Key_Escape);
            else if (how == u"click positive")
                ClickControl(pModal, IDOK);
            else if (how == u"click negative")
                ClickControl(pModal, IDCANCEL);
            else
                pModal->close();
        });
        QCOMPARE(dlg.DoModal(), expected);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The dialog must leave the message as the caller set it, whichever answer was given.
        QCOMPARE(dlg.m_strMessage, u"Start over?"_s);
        QVERIFY(!dlg.isVisible());
    }

    void longMessageGrowsTheDialog()
    {
        const QString longText = QStringLiteral(
            "The position of the line you fit through the data is not correct. The slope and the "
            "length are correct for the criteria given.\n\nChange the position of the line using "
            "the handle in the middle of the line to move the line without changing the slope or "
            "length. ")
                                     .repeated(3);
        const Expected e = ExpectedUnits();
        // The text area of the template is the yardstick for both texts: the short one must keep
        // it and the long one must outgrow it downwards.
        const QRect textArea = e.Rect(7, 7, 176, 64);
        // The short and the long text pass through the same geometry checks, so growing must not
        // disturb the ordinary layout.
        for (const QString &text : { QStringLiteral("Short."), longText }) {
            CMessageDlg dlg;
            dlg.m_strMessage = text;
            QImage picture;
            QSize shownSize;
            QRect block, ok, separator;
            int documentHeight = 0;
            // This flag and the range of -1 below start at values that fail the checks, so a text
            // block that was not found cannot pass unnoticed.
            bool bScrollBar = true;
            int scrollRange = -1;
            auto answer = AnswerNextModal([&](QWidget *pModal) {
                shownSize = pModal->size();
                picture = QImage(pModal->size(), QImage::Format_RGB32);
                // The dialog is drawn into an image while it is shown, because its pixels are
                // examined only after it has closed.
                pModal->render(&picture);
                auto *pBlock = pModal->findChild<QTextEdit *>(QString::number(IDC_MESSAGE_TEXT));
                if (pBlock) {
                    block = pBlock->geometry();
                    // The document height can be fractional. Rounding up keeps the later
                    // comparison strict, so 100.2 counts as 101 pixels.
                    documentHeight = qCeil(pBlock->document()->size().height());
                    bScrollBar = pBlock->verticalScrollBar()->isVisible();
                    scrollRange = pBlock->verticalScrollBar()->maximum();
                }
                if (QWidget *pOk = pModal->findChild<QWidget *>(QString::number(IDOK)))
                    ok = pOk->geometry();
                for (QFrame *pFrame :
                    pModal->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
                    // A QTextEdit is also a QFrame, so the shape has to be checked to pick out the
                    // horizontal separator.
                    if (pFrame->frameShape() == QFrame::HLine)
                        separator = pFrame->geometry();
                }
                // Last in the lambda, since everything above must be measured before this key ends
                // the dialog.
                PressKey(pModal, Qt::Key_Return);
            });
            QCOMPARE(dlg.DoModal(), IDOK);
            // The width never changes; neither does the text's left, top
            // and width.
            QCOMPARE(shownSize.width(), e.X(190));
            // Together with the width, this leaves the bottom edge as the one side of the text
            // block that may move.
            QCOMPARE(block.topLeft(), textArea.topLeft());
            QCOMPARE(block.width(), textArea.width());
            // All of the text fits its block: no scroll bar, nothing to
            // scroll to.
            QVERIFY(!bScrollBar);
            QCOMPARE(scrollRange, 0);
            QVERIFY2(documentHeight <= block.height(),
                qPrintable(u"%1 > %2"_s.arg(documentHeight).arg(block.height())));
            // The separator and OK lie below the text, as far below it as
            // in the template.
            QCOMPARE(separator.top() - block.bottom(), e.Y(78) - textArea.bottom());
            QCOMPARE(ok.top() - block.bottom(), e.Rect(133, 86, 50, 14).top() - textArea.bottom());
            // The margin under OK must match the template too, so the dialog grows by just as much
            // as its text block.
            QCOMPARE(shownSize.height() - ok.bottom(), e.Y(107) - e.Rect(133, 86, 50, 14).bottom());
            // The button must lie wholly inside the dialog and not be cut off at its lower edge.
            QVERIFY(ok.bottom() < shownSize.height());
            const int lineHeight = QFontMetrics(platform::DialogFont()).height();
            if (text == longText) {
                // Taller than the template, and the text is drawn beyond the
                // template's area, down to near the grown block's bottom.
                QVERIFY(shownSize.height() > e.Y(107));
                QVERIFY(documentHeight > textArea.height());
                // Covers the part of the block below the template's area, starting one pixel row
                // under it and ending with the block's last row.
                const QRect lowerPart(block.left(), textArea.bottom() + 1, block.width(),
                    block.bottom() - textArea.bottom());
                // More inked rows than one line is high means that more than a single line was
                // drawn there. A block that grew but stayed empty, or clipped its text, fails
                // here.
                QVERIFY(InkRows(picture, lowerPart) > lineHeight);
            } else {
                QCOMPARE(shownSize, QSize(e.X(190), e.Y(107)));
                QCOMPARE(block, textArea);
                // One line of text cannot ink more rows than the line height, so this also shows
                // that the short text did not wrap.
                QVERIFY(InkRows(picture, textArea) <= lineHeight);
            }
            // Nothing spills between the text and the separator.
            const QRect belowText(block.left(), block.bottom() + 1, block.width(),
                separator.top() - block.bottom() - 2);
            // The strip starts one row under the block and leaves out the row just above the
            // separator. With a block ending at 100 and a separator at 110, rows 101 to 108 must
            // all have one colour.
            QCOMPARE(InkRows(picture, belowText), 0);
        }
    }

    // The feedback texts that overflowed the fixed box (the range and the
    // interval messages, the error-type and attempts texts): the dialog grows
    // so that their closing instruction is in view above OK, unscrolled.
    void feedbackTextReachable_data()
    {
        QTest::addColumn<int>("code");
        // The values, the extra number and the screen are handed to FeedbackText as they are, so
        // the dialog is tested with the program's own wording and not with samples.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("screen");
        QTest::newRow("4") << 4 << QList<double> { 80, 20 } << 0 << 4;
        QTest::newRow("5") << 5 << QList<double> { 200, -100 } << 0 << 4;
        // The code is paired with screen 9 because the text is built for a given screen and its
        // length can depend on it.
        QTest::newRow("9 on the exponents exercise") << 9 << QList<double> { 1.2e-2, 0 } << 0 << 9;
        QTest::newRow("10") << 10 << QList<double> { 1000, 0 } << 0 << 6;
        QTest::newRow("6") << 6 << QList<double> { 0, 25, 50, 75, 101 } << 5 << 4;
        QTest::newRow("11") << 11 << QList<double> { 0, 250, 500, 750, 1001 } << 5 << 6;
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
        // An empty text would fit in any box and make the checks below meaningless.
        QVERIFY(!text.isEmpty());
        CMessageDlg dlg;
        dlg.m_strMessage = text;
        // The starting values describe a failure. If the block or OK is missing, the end counts as
        // hidden, the scroll bar as shown, and 0 < -1 is false.
        bool bEndVisible = false;
        bool bScrollBar = true;
        int okTop = -1;
        int endBottom = 0;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            auto *pBlock = pModal->findChild<QTextEdit *>(QString::number(IDC_MESSAGE_TEXT));
            QWidget *pOk = pModal->findChild<QWidget *>(QString::number(IDOK));
            if (pBlock && pOk) {
                // Unscrolled: the end of the text is in view as shown.
                bScrollBar = pBlock->verticalScrollBar()->isVisible();
                // A separate cursor on the document is used because moving the edit's own cursor
                // to the end could scroll the text and hide the very problem being tested.
                QTextCursor end(pBlock->document());
                end.movePosition(QTextCursor::End);
                const QRect endRect = pBlock->cursorRect(end);
                // cursorRect is given in viewport coordinates, so it is compared with the
                // viewport's rectangle. The scroll value of 0 confirms that the view is still at
                // the top.
                bEndVisible = pBlock->verticalScrollBar()->value() == 0
                    && pBlock->viewport()->rect().contains(endRect);
                // Mapped from the viewport to the dialog, so that it can be compared with the top
                // of OK.
                endBottom = pBlock->viewport()->mapTo(pModal, endRect.bottomLeft()).y();
                okTop = pOk->geometry().top();
            }
            PressKey(pModal, Qt::Key_Return);
        });
        QCOMPARE(dlg.DoModal(), IDOK);
        QVERIFY(!bScrollBar);
        QVERIFY(bEndVisible);
        QVERIFY2(endBottom < okTop, qPrintable(u"%1 >= %2"_s.arg(endBottom).arg(okTop)));
        // Fitting the text must not alter the caller's string, for instance by shortening it.
        QCOMPARE(dlg.m_strMessage, text);
    }

    void errorTypeLayout()
    {
        CErrorTypeDlg dlg;
        // Type 0 stands for the first radio button, which the hook expects to find checked.
        dlg.m_nErrorType = 0;
        dlg.m_strQuestion = QStringLiteral("Which kind of error?");
        // As in messageLayout, a negative result names the group of checks that failed. Passing
        // them all returns IDCANCEL, which is what the comparison after the hook expects.
        platform::CDialog::SetModalHook([](platform::CDialog &d) {
            const Expected e = ExpectedUnits();
            auto *pRandom = qobject_cast<QRadioButton *>(d.GetDlgItem(IDC_RANDOM_ERROR));
            auto *pBoth = qobject_cast<QRadioButton *>(d.GetDlgItem(IDC_RANDOM_SYSTEMATIC_ERROR));
            auto *pOk = qobject_cast<QPushButton *>(d.GetDlgItem(IDOK));
            auto *pCancel = qobject_cast<QPushButton *>(d.GetDlgItem(IDCANCEL));
            QWidget *pQuestion = d.GetDlgItem(IDC_ERROR_QUESTION);
            if (!pRandom || !pBoth || !pOk || !pCancel || !pQuestion)
                return -1;
            if (d.size() != QSize(e.X(190), e.Y(143))
                || d.windowTitle() != QStringLiteral("Error Type"))
                return -2;
            if (pRandom->geometry() != e.Rect(37, 85, 64, 10)
                || pBoth->geometry() != e.Rect(37, 97, 114, 10)
                || pQuestion->geometry() != e.Rect(7, 18, 176, 48)
                || pOk->geometry() != e.Rect(79, 122, 50, 14)
                || pCancel->geometry() != e.Rect(133, 122, 50, 14))
                return -3;
            // The ampersands are part of the button texts and mark the access keys, R for the
            // first choice and S for the second.
            if (pRandom->text() != QStringLiteral("&Random error")
                || pBoth->text() != QStringLiteral("Random and &systematic error")
                || !pOk->isDefault() || pCancel->isDefault()
                || pCancel->text() != QStringLiteral("Cancel"))
                return -4;
            // Shows that the members set before DoModal reached the controls by the time the hook
            // runs: the preset choice is checked and the question is filled in.
            if (!pRandom->isChecked() || pBoth->isChecked()
                || d.GetDlgItemText(IDC_ERROR_QUESTION) != QStringLiteral("Which kind of error?"))
                return -5;
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(), IDCANCEL);
    }

    void errorTypeAnswers_data()
    {
        QTest::addColumn<int>("preset");
        // A 0 here means that no radio button is clicked. Other values are the id of the button to
        // click.
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expectedResult");
        QTest::addColumn<int>("expectedType");
        QTest::newRow("keep random, Enter") << 0 << 0 << 0 << IDOK << 0;
        QTest::newRow("choose systematic, Enter")
            << 0 << IDC_RANDOM_SYSTEMATIC_ERROR << 0 << IDOK << 1;
        QTest::newRow("choose systematic, OK")
            << 0 << IDC_RANDOM_SYSTEMATIC_ERROR << 1 << IDOK << 1;
        QTest::newRow("choose back random, OK") << 1 << IDC_RANDOM_ERROR << 1 << IDOK << 0;
        // In this row and the two after it the click changes the buttons on screen, but leaving
        // without OK must keep the preset 0 in the member.
        QTest::newRow("choose systematic, Cancel")
            << 0 << IDC_RANDOM_SYSTEMATIC_ERROR << 2 << IDCANCEL << 0;
        QTest::newRow("choose systematic, Esc")
            << 0 << IDC_RANDOM_SYSTEMATIC_ERROR << 3 << IDCANCEL << 0;
        QTest::newRow("choose systematic, close box")
            << 0 << IDC_RANDOM_SYSTEMATIC_ERROR << 4 << IDCANCEL << 0;
        // With -1 no button is checked, and OK without a choice must give -1 back and not fall to
        // the first button.
        QTest::newRow("nothing preset, OK") << -1 << 0 << 1 << IDOK << -1;
    }

    void errorTypeAnswers()
    {
        QFETCH(int, preset);
        QFETCH(int, clicked);
        QFETCH(int, how);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedType);
        CErrorTypeDlg dlg;
        dlg.m_nErrorType = preset;
        // True from the start, so the rows without a click pass this check.
        bool bOtherCleared = true;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            if (clicked) {
                ClickControl(pModal, clicked);
                const int other
                    = clicked == IDC_RANDOM_ERROR ? IDC_RANDOM_SYSTEMATIC_ERROR : IDC_RANDOM_ERROR;
                // Read while the dialog is open, right after the click, to show that choosing one
                // button clears the other.
                bOtherCleared
                    = !pModal->findChild<QRadioButton *>(QString::number(other))->isChecked();
            }
            switch (how) {
            case 0:
                PressKey(pModal, Qt::Key_Return);
                break;
            case 1:
                ClickControl(pModal, IDOK);
                break;
            case 2:
                ClickControl(pModal, IDCANCEL);
                break;
            case 3:
                PressKey(pModal, Qt::Key_Escape);
                break;
            default:
                pModal->close();
                break;
            }
        });
        QCOMPARE(dlg.DoModal(), expectedResult);
        // Compared in every row, cancelled ones included, where the type must equal the preset.
        QCOMPARE(dlg.m_nErrorType, expectedType);
        QVERIFY(bOtherCleared);
    }

    void exponentLayout()
    {
        CExponentDlg dlg;
        // Index 7 is the middle of the fifteen choices and stands for exponent 0.
        dlg.m_nExponentIndex = 7;
        platform::CDialog::SetModalHook([](platform::CDialog &d) {
            const Expected e = ExpectedUnits();
            if (d.size() != QSize(e.X(190), e.Y(179))
                || d.windowTitle() != QStringLiteral("Exponent"))
                return -1;
            // The fifteen buttons fill three columns of five, from top to bottom. These are the
            // left and top edges in template units.
            const int columns[] = { 40, 88, 136 };
            const int rows[] = { 85, 97, 109, 121, 133 };
            for (int i = 0; i < 15; ++i) {
                // The ids run without a gap from 4213 to 4227 in index order, and the layout, this
                // test and the click tests all depend on that.
                auto *pRadio = qobject_cast<QRadioButton *>(d.GetDlgItem(4213 + i));
                // The label is the index minus 7, which gives -7 to 7.
                if (!pRadio || pRadio->text() != QString::number(i - 7))
                    return -2;
                // Dividing by five gives the column and the remainder gives the row. Index 12,
                // exponent 5, is in the third column at 136 and the third row at 109.
                if (pRadio->geometry() != e.Rect(columns[i / 5], rows[i % 5], 27, 10))
                    return -3;
                // Tests both directions: button 7 must be checked and the other fourteen must not
                // be.
                if (pRadio->isChecked() != (i == 7))
                    return -4;
            }
            if (d.GetDlgItem(IDOK)->geometry() != e.Rect(79, 158, 50, 14)
                || d.GetDlgItem(IDCANCEL)->geometry() != e.Rect(133, 158, 50, 14)
                || d.GetDlgItem(IDC_EXPONENT_INSTRUCTIONS)->geometry() != e.Rect(7, 18, 176, 48))
                return -5;
            return IDCANCEL;
        });
        QCOMPARE(dlg.DoModal(), IDCANCEL);
        // The hook cancelled, so the index must be the one set before.
        QCOMPARE(dlg.m_nExponentIndex, 7);
    }

    void exponentAnswers_data()
    {
        QTest::addColumn<int>("clickedIndex");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expectedIndex");
        // Exponent -4 belongs to index 3, since -4 + 7 is 3. The next two rows take both ends of
        // the range, 0 and 14.
        QTest::newRow("-4 and OK") << 3 << true << 3;
        QTest::newRow("-7 and OK") << 0 << true << 0;
        QTest::newRow("7 and OK") << 14 << true << 14;
        // A clicked index of -1 means that nothing is clicked, so OK returns the preset 7.
        QTest::newRow("keep 0 and OK") << -1 << true << 7;
        QTest::newRow("-4 and Esc") << 3 << false << 7;
    }

    void exponentAnswers()
    {
        QFETCH(int, clickedIndex);
        QFETCH(bool, ok);
        QFETCH(int, expectedIndex);
        CExponentDlg dlg;
        dlg.m_nExponentIndex = 7;
        dlg.m_strInstructions = QStringLiteral("Choose the exponent.");
        // Stays at -1 if the lambda does not run, which then fails the comparison with 1.
        int nChecked = -1;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            if (clickedIndex >= 0)
                ClickControl(pModal, 4213 + clickedIndex);
            nChecked = 0;
            // The count covers all radio buttons of the dialog, so it shows that the three columns
            // form one group. With a group per column, a click in the first could leave 0 in the
            // second checked and give 2.
            for (auto *pRadio : pModal->findChildren<QRadioButton *>())
                nChecked += pRadio->isChecked() ? 1 : 0;
            PressKey(pModal, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(dlg.DoModal(), ok ? IDOK : IDCANCEL);
        QCOMPARE(nChecked, 1);
        QCOMPARE(dlg.m_nExponentIndex, expectedIndex);
        // Checks the mapping on its own as well: index 3 minus 7 is -4.
        QCOMPARE(CExponentDlg::ExponentOfIndex(3), -4);
    }

    void hookAnswersWithoutALoop()
    {
        CErrorTypeDlg dlg;
        dlg.m_nErrorType = 0;
        // The hook changes a button and returns IDOK without pressing OK. The returned code alone
        // must cause the choice to be read back into the member.
        platform::CDialog::SetModalHook([](platform::CDialog &d) {
            d.GetButton(IDC_RANDOM_SYSTEMATIC_ERROR)->click();
            return IDOK;
        });
        QCOMPARE(dlg.DoModal(), IDOK);
        QCOMPARE(dlg.m_nErrorType, 1);

        CErrorTypeDlg cancelled;
        cancelled.m_nErrorType = 0;
        // The same click as before but with IDCANCEL, so the pair shows that the returned code
        // decides whether the member changes.
        platform::CDialog::SetModalHook([](platform::CDialog &d) {
            d.GetButton(IDC_RANDOM_SYSTEMATIC_ERROR)->click();
            return IDCANCEL;
        });
        QCOMPARE(cancelled.DoModal(), IDCANCEL);
        QCOMPARE(cancelled.m_nErrorType, 0);

        // A hook that presses OK itself gets IDOK and the data read back.
        CExponentDlg exponent;
        exponent.m_nExponentIndex = 7;
        platform::CDialog::SetModalHook([](platform::CDialog &d) {
            // 4213 is the first exponent button, so the index must go from 7 to 0.
            d.GetButton(4213)->click();
            d.GetButton(IDOK)->click();
            return IDOK;
        });
        QCOMPARE(exponent.DoModal(), IDOK);
        QCOMPARE(exponent.m_nExponentIndex, 0);
    }

    void centredOverItsOwner()
    {
        QWidget owner;
        // The owner is placed away from the screen's corner and is larger than the dialog, so a
        // dialog left at a default position would miss its centre.
        owner.setGeometry(100, 80, 900, 700);
        owner.show();
        // Until the window is exposed its frame may not have its final place, and the centre
        // measured from it would be unreliable.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        CMessageDlg dlg(&owner);
        QPoint ownerCentre;
        QPoint dialogCentre;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            // Both centres are taken while the dialog is open and include the window frames, so
            // title bars count on both sides.
            ownerCentre = owner.frameGeometry().center();
            dialogCentre = pModal->frameGeometry().center();
            // Esc ends the dialog, and since this message has no Cancel button the expected result
            // is still IDCANCEL.
            PressKey(pModal, Qt::Key_Escape);
        });
        QCOMPARE(dlg.DoModal(), IDCANCEL);
        // The horizontal and vertical differences are added, so being off by 1 and 2 pixels passes
        // and by 2 and 2 does not. The slack absorbs rounding when odd and even sizes are halved.
        QVERIFY2((ownerCentre - dialogCentre).manhattanLength() <= 3,
            qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                           .arg(ownerCentre.x())
                           .arg(ownerCentre.y())
                           .arg(dialogCentre.x())
                           .arg(dialogCentre.y())));
    }
};

// Creates the application object that the widgets need and runs the slots as tests. The moc
// include has to follow the class, because the generated code refers to it.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
