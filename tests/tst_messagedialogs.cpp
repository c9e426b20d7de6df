// SPDX-License-Identifier: MIT
// The program's messages and questions as a student meets them: laid out by
// their layouts (buttons at the bottom right in the platform's order, texts
// wrapped at a fixed width, a long message scrolling, never taller than the
// screen), answered with Enter, Esc, the close box or a click, and the
// feedback text reachable by keys.
#include "dialogfixture.h"

// Opens each dialog modally and looks at it as the student would see it. Every test hands
// answerNextModal() a lambda that runs on the open dialog, takes its measurements and then closes
// it by a key, a click or the close box; only then does exec() return and the test go on. What was
// seen leaves the lambda through variables captured by reference, and the verdicts are given after
// exec().
class TestMessageDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageLayout()
    {
        MessageDialog dlg;
        dlg.setMessage(u"Hello"_s);
        // The text stands for a failure until the lambda has run through all its checks; only the
        // last branch clears it.
        QString fault = u"not shown"_s;
        auto answer = answerNextModal([&](MessageDialog &d) {
            auto *pText = d.findChild<QLabel *>(u"messageText"_s);
            auto *pOk = d.findChild<QPushButton *>(u"okButton"_s);
            // The checks form one chain, so the first fault found is the one reported. Missing
            // widgets come first because the later checks use both pointers.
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
            // The key is pressed whatever the checks found, since exec() does not return while the
            // dialog is open.
            pressKey(&d, Qt::Key_Return);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        // The fault is judged here and not in the lambda, where a failing check macro would return
        // from the lambda alone and skip the key press.
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The buttons lie below everything else, at the right, in the order the
    // platform gives accepting and rejecting buttons (OK Cancel on one,
    // Cancel OK on another): each dialog in the platform's own order and in
    // each of two orders forced on its button box.
    void buttonOrder_data()
    {
        // The column holds a function that makes the dialog, so that the dialog is built when its
        // test runs and not while the table is filled.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QString>("accept");
        QTest::addColumn<QString>("reject");
        QTest::addColumn<int>("buttonLayout");
        // One dialog to test: how to make it, and the object names of its accepting and rejecting
        // buttons. An empty reject name means that it has none.
        struct Kind
        {
            const char *name;
            MakeDialog make;
            QString accept;
            QString reject;
        };
        const Kind kinds[] = {
            { "message", message(u"Correct!"_s), u"okButton"_s, QString() },
            { "question, positive default", question(MessageDialog::DefaultAnswer::Positive),
                u"positiveButton"_s, u"negativeButton"_s },
            { "question, negative default", question(MessageDialog::DefaultAnswer::Negative),
                u"positiveButton"_s, u"negativeButton"_s },
            { "error type", errorType(), u"okButton"_s, u"cancelButton"_s },
            { "exponent", exponent(), u"okButton"_s, u"cancelButton"_s },
            { "residual pattern", pattern(), u"okButton"_s, u"cancelButton"_s },
            { "slope", slope(), u"okButton"_s, u"cancelButton"_s },
            { "straighten", straighten(), u"okButton"_s, u"cancelButton"_s },
        };
        // -1 leaves the button box with the style it has. The other two are forced on it, so both
        // orders are tested on whatever platform the test runs.
        const QPair<const char *, int> layouts[]
            = { { "platform", -1 }, { "accept first", int(QDialogButtonBox::WinLayout) },
                  { "reject first", int(QDialogButtonBox::GnomeLayout) } };
        // Eight dialogs in three layouts each give 24 cases.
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
        // Only the button box gets the style, so the rest of the dialog keeps the platform's look.
        if (buttonLayout >= 0) {
            style = std::make_unique<ButtonLayoutStyle>(buttonLayout);
            pBox->setStyle(style.get());
        }
        // The order is asked of the box's style in use, which gives the platform's own case an
        // expected order too.
        const int nLayout = pBox->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, pBox);
        QString fault = u"not shown"_s;
        auto answer = answerNextModal([&](QDialog &d) {
            // Here the text is cleared first and each check may set it again, so with several
            // faults the last one found is reported.
            fault.clear();
            auto *pAccept = d.findChild<QPushButton *>(accept);
            // A null name given to findChild() matches any push button, so a dialog without a
            // rejecting button must not be searched for one: its OK would be found instead.
            auto *pReject = reject.isEmpty() ? nullptr : d.findChild<QPushButton *>(reject);
            if (!pAccept || (!reject.isEmpty() && !pReject)) {
                fault = u"a button is missing"_s;
            } else {
                const QRect box = inDialog(pBox);
                // Nothing but the buttons at or below the buttons' top.
                for (QWidget *widget : d.findChildren<QWidget *>()) {
                    // Only visible direct children of the dialog are looked at. What lies deeper
                    // is covered by its parent, and the box with its buttons is what the others
                    // are measured against.
                    if (widget == pBox || pBox->isAncestorOf(widget) || !widget->isVisible()
                        || widget->parentWidget() != &d)
                        continue;
                    // bottom() is the last row inside a rectangle, so a widget whose bottom equals
                    // the box's top already shares a row with it.
                    if (inDialog(widget).bottom() >= box.top())
                        fault = QString::fromLatin1(widget->metaObject()->className())
                            + u" below the buttons"_s;
                }
                const QMargins margins = d.layout()->contentsMargins();
                const QRect acceptRect = inDialog(pAccept);
                // Either button can be the right-hand one, depending on the layout. With a single
                // button it is the accepting one.
                const QRect rightmost = pReject && inDialog(pReject).left() > acceptRect.left()
                    ? inDialog(pReject)
                    : acceptRect;
                // right() is the last column inside the button, hence the 1 taken off: in a dialog
                // 400 wide with a margin of 10, the button ends at column 389.
                if (rightmost.right() != d.width() - margins.right() - 1)
                    fault = u"the buttons do not end at the right margin: %1 of %2"_s
                                .arg(rightmost.right())
                                .arg(d.width());
                // The same count downwards: the last row of the button is the one just above the
                // bottom margin.
                if (acceptRect.bottom() != d.height() - margins.bottom() - 1)
                    fault = u"the buttons do not stand on the bottom margin"_s;
                const int leftmost = pReject ? qMin(acceptRect.left(), inDialog(pReject).left())
                                             : acceptRect.left();
                // The left-hand button must start more than a quarter of the dialog's width past
                // the left margin, or the buttons would count as spread out or set to the left.
                if (leftmost <= margins.left() + d.width() / 4)
                    fault = u"the buttons are not pushed to the right"_s;
                if (pReject) {
                    // The Windows and KDE layouts put the accepting button first, and the other
                    // layouts are expected to put it second. The expectation follows nLayout, the
                    // style really in use.
                    const bool acceptFirst = acceptRect.left() < inDialog(pReject).left();
                    const bool expected = nLayout == QDialogButtonBox::WinLayout
                        || nLayout == QDialogButtonBox::KdeLayout;
                    if (acceptFirst != expected)
                        fault = u"the buttons are not in the platform's order %1"_s.arg(nLayout);
                    if (inDialog(pReject).top() != acceptRect.top())
                        fault = u"the buttons are not side by side"_s;
                }
            }
            // Esc closes all these dialogs, with or without a Cancel button, which is why one
            // expected result does for the whole table.
            pressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // setStyle() does not take ownership. The style is declared after the dialog and so is
        // destroyed before it, and the box has to let go of it first.
        if (style)
            pBox->setStyle(nullptr);
    }

    void messageAnswers_data()
    {
        // The number picks a branch of the switch in messageAnswers(): 0 to 3 are the cases
        // written there, and 4 falls to the default, which closes the window.
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << 0 << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << 1 << int(QDialog::Accepted);
        QTest::newRow("OK clicked") << 2 << int(QDialog::Accepted);
        // The dialog has only an OK button, yet Esc must count as rejecting and not as OK.
        QTest::newRow("Esc without a Cancel button") << 3 << int(QDialog::Rejected);
        QTest::newRow("close box") << 4 << int(QDialog::Rejected);
    }

    void messageAnswers()
    {
        QFETCH(int, how);
        QFETCH(int, expected);
        MessageDialog dlg;
        dlg.setMessage(u"Repeat this exercise?"_s);
        QString shown;
        auto answer = answerNextModal([how, &shown](QWidget *modal) {
            // The text is read while the dialog is open. Comparing it after exec() also proves
            // that the lambda ran and met this message.
            if (auto *pText = modal->findChild<QLabel *>(u"messageText"_s))
                shown = pText->text();
            switch (how) {
            case 0:
                pressKey(modal, Qt::Key_Return);
                break;
            case 1:
                // Qt has two codes for Enter: Key_Return for the main keyboard and Key_Enter for
                // the keypad. Both must work.
                pressKey(modal, Qt::Key_Enter);
                break;
            case 2:
                clickNamed(modal, u"okButton"_s);
                break;
            case 3:
                pressKey(modal, Qt::Key_Escape);
                break;
            default:
                modal->close();
                break;
            }
        });
        QCOMPARE(dlg.exec(), expected);
        QCOMPARE(shown, u"Repeat this exercise?"_s);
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
        for (const bool negativeDefault : { false, true }) {
            // The result of the default button, which Enter gives; the next line holds the result
            // of the button that Tab leads to. With a negative default, Enter rejects and Tab with
            // Enter accepts.
            const int enter = negativeDefault ? rejected : accepted;
            const int other = negativeDefault ? accepted : rejected;
            const char *kind = negativeDefault ? "safe default" : "positive default";
            QTest::addRow("%s, Enter", kind) << negativeDefault << u"Enter"_s << enter;
            QTest::addRow("%s, keypad Enter", kind)
                << negativeDefault << u"keypad Enter"_s << enter;
            // Space presses the button that has the focus, which is the default one as long as Tab
            // has not been pressed.
            QTest::addRow("%s, Space", kind) << negativeDefault << u"Space"_s << enter;
            QTest::addRow("%s, Tab then Enter", kind) << negativeDefault << u"Tab Enter"_s << other;
            // The result does not depend on the default here: Esc and the close box reject in both
            // halves of the table.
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
        // The two button texts make this a question, and the last argument says which button
        // starts with the focus. The ampersand marks the shortcut letter and is part of what
        // text() returns.
        MessageDialog dlg(nullptr, u"&Start over"_s, u"Cancel"_s,
            negativeDefault ? MessageDialog::DefaultAnswer::Negative
                            : MessageDialog::DefaultAnswer::Positive);
        dlg.setMessage(u"Start over?"_s);
        QVERIFY(dlg.isQuestion());
        QString fault;
        auto answer = answerNextModal([&](MessageDialog &d) {
            auto *positive = d.findChild<QPushButton *>(u"positiveButton"_s);
            auto *negative = d.findChild<QPushButton *>(u"negativeButton"_s);
            // Both pointers are tested first, as the branches after this one read from them.
            if (!positive || !negative) {
                fault = u"no two buttons"_s;
            } else if (positive->text() != u"&Start over"_s || negative->text() != u"Cancel"_s) {
                fault = u"button texts "_s + positive->text() + u", "_s + negative->text();
            } else if (d.findChild<QWidget *>(u"okButton"_s)) {
                fault = u"an OK button beside the answers"_s;
            } else {
                QPushButton *pDefault = negativeDefault ? negative : positive;
                QPushButton *other = negativeDefault ? positive : negative;
                // Focus and default mark are checked apart: Space follows the focus, while the
                // default mark is what shows the student which answer Enter will give.
                if (QApplication::focusWidget() != pDefault)
                    fault = u"the default answer has no focus"_s;
                else if (!pDefault->isDefault() || other->isDefault())
                    fault = u"the wrong button looks like the default"_s;
            }
            if (how == u"Enter")
                pressKey(&d, Qt::Key_Return);
            else if (how == u"keypad Enter")
                pressKey(&d, Qt::Key_Enter);
            else if (how == u"Space")
                pressKey(&d, Qt::Key_Space);
            else if (how == u"Tab Enter") {
                // Tab takes the focus to the other button, and Enter must then give that button's
                // answer and no longer the first default.
                pressKey(&d, Qt::Key_Tab);
                pressKey(&d, Qt::Key_Return);
            } else if (how == u"Esc")
                pressKey(&d, Qt::Key_Escape);
            else if (how == u"click positive")
                clickNamed(&d, u"positiveButton"_s);
            else if (how == u"click negative")
                clickNamed(&d, u"negativeButton"_s);
            else
                d.close();
        });
        QCOMPARE(dlg.exec(), expected);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The question must still be readable from the dialog after it has closed.
        QCOMPARE(dlg.message(), u"Start over?"_s);
        QVERIFY(!dlg.isVisible());
    }

    // The text wraps at a fixed width: a longer message makes the dialog
    // taller, never wider, and all of it is drawn, unscrolled, between the
    // top and the separator.
    void textWraps()
    {
        // Size of the text shown before the current one. The short text has to come first in the
        // loop, because it sets the width the longer ones must keep.
        int shortWidth = 0;
        int shortHeight = 0;
        for (const QString &text : { u"Short."_s, longText(1), longText(2) }) {
            MessageDialog dlg;
            dlg.setMessage(text);
            QImage picture;
            QSize shownSize;
            // Empty rectangles until the lambda fills them; the check on the label after exec()
            // fails if its widgets were not found.
            QRect label, viewport, separator;
            int needed = 0;
            bool scrollBar = true;
            auto answer = answerNextModal([&](MessageDialog &d) {
                shownSize = d.size();
                // The picture has the size of the dialog, so rectangles in the dialog's
                // coordinates can be used on it as they are.
                picture = QImage(d.size(), QImage::Format_RGB32);
                d.render(&picture);
                auto *pLabel = d.findChild<QLabel *>(u"messageText"_s);
                auto *area = d.findChild<QScrollArea *>(u"messageTextArea"_s);
                if (pLabel && area) {
                    label = inDialog(pLabel);
                    viewport = inDialog(area->viewport());
                    // The height the wrapped text needs at the label's present width, compared
                    // below with the height the label really got.
                    needed = pLabel->heightForWidth(pLabel->width());
                    scrollBar = area->verticalScrollBar()->isVisible();
                }
                // The separator is found by its shape, a horizontal line, as no object name is
                // asked for.
                for (QFrame *frame : d.findChildren<QFrame *>()) {
                    if (frame->frameShape() == QFrame::HLine)
                        separator = inDialog(frame);
                }
                pressKey(&d, Qt::Key_Return);
            });
            QCOMPARE(dlg.exec(), int(QDialog::Accepted));
            QVERIFY(!label.isEmpty());
            QVERIFY(!scrollBar);
            // The whole text is in view: the label is as tall as its lines
            // and lies within the visible part of its area.
            QVERIFY2(
                needed <= label.height(), qPrintable(u"%1 > %2"_s.arg(needed).arg(label.height())));
            // Together with the hidden scroll bar this shows that no part of the label lies
            // outside the visible area.
            QVERIFY(viewport.contains(label));
            QVERIFY(label.bottom() < separator.top());
            const int lineHeight = dlg.fontMetrics().height();
            // The variable hides the function of the same name even in its own initialiser, so the
            // call needs the leading colons.
            const int inkRows = ::inkRows(picture, label);
            if (text == u"Short."_s) {
                shortWidth = shownSize.width();
                shortHeight = shownSize.height();
                // The inked rows of a text on one line cannot outnumber the rows of that line.
                QVERIFY(inkRows <= lineHeight);
                continue;
            }
            // Wrapped: several lines, no wider, taller.
            QCOMPARE(shownSize.width(), shortWidth);
            QVERIFY(shownSize.height() > shortHeight);
            // A line has at most lineHeight rows of ink, so more than three times that number
            // needs at least four lines.
            QVERIFY2(inkRows > 3 * lineHeight, qPrintable(QString::number(inkRows)));
            // Ink down to the last line: the text is not cut at its end.
            const QRect lastLine(
                label.left(), label.bottom() - lineHeight + 1, label.width(), lineHeight);
            // The strip is one line high and ends with the label's last row: with the bottom at 99
            // and a line of 16 rows it covers rows 84 to 99.
            QVERIFY(::inkRows(picture, lastLine) > 0);
            // Nothing spills between the text and the separator.
            const QRect belowText(label.left(), label.bottom() + 1, label.width(),
                separator.top() - label.bottom() - 1);
            // The strip lies strictly between the two: with the label ending at row 99 and the
            // separator at 110, it is the ten rows from 100 to 109.
            QCOMPARE(::inkRows(picture, belowText), 0);
            // Each text is compared with the one before it, so the longest must also be taller
            // than the middle one.
            shortHeight = shownSize.height();
        }
    }

    // A message taller than the screen's work area: the dialog stays within
    // the screen, and its text scrolls, all of it within reach, at the same
    // wrapping width.
    void longMessageScrollsWithinTheScreen()
    {
        MessageDialog dlg;
        dlg.setMessage(longText(60));
        QRect frame;
        QRect available;
        bool scrollBar = false;
        int range = 0;
        bool endInView = false;
        bool startInView = false;
        // The two widths start out different, so the comparison at the end cannot pass on values
        // that were never filled in.
        int labelWidth = 0;
        int viewportWidth = -1;
        QRect ok;
        auto answer = answerNextModal([&](MessageDialog &d) {
            // The frame takes in the title bar and borders, which have to fit on the screen too.
            // The work area leaves out what the desktop keeps for itself, such as a task bar.
            frame = d.frameGeometry();
            available = d.screen()->availableGeometry();
            auto *pLabel = d.findChild<QLabel *>(u"messageText"_s);
            auto *area = d.findChild<QScrollArea *>(u"messageTextArea"_s);
            QVERIFY(pLabel && area);
            QScrollBar *bar = area->verticalScrollBar();
            scrollBar = bar->isVisible();
            // The greatest scroll position. Above 0, some of the text lies outside the view.
            range = bar->maximum();
            labelWidth = pLabel->width();
            viewportWidth = area->viewport()->width();
            const QRect view = area->viewport()->rect();
            // Taken before scrolling: the message must open at its beginning.
            startInView = view.contains(pLabel->mapTo(area->viewport(), QPoint(0, 0)));
            // Scrolling moves the label within the viewport, so the position of its end is worked
            // out only after this step.
            bar->setValue(bar->maximum());
            // The label's last row is its height less 1; the row after it would already be outside
            // the label.
            const QPoint end = pLabel->mapTo(area->viewport(), QPoint(0, pLabel->height() - 1));
            endInView = view.contains(end);
            if (auto *pOk = d.findChild<QWidget *>(u"okButton"_s))
                ok = inDialog(pOk);
            pressKey(&d, Qt::Key_Return);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY2(available.contains(frame),
            qPrintable(u"%1x%2 at %3,%4 on %5x%6"_s.arg(frame.width())
                           .arg(frame.height())
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(available.width())
                           .arg(available.height())));
        QVERIFY(scrollBar);
        QVERIFY(range > 0);
        QVERIFY(startInView);
        QVERIFY(endInView);
        // The label is exactly as wide as the visible part, so the text wraps beside the scroll
        // bar and nothing is hidden at the right.
        QCOMPARE(labelWidth, viewportWidth);
        // OK is still in the dialog, below the text.
        QVERIFY(!ok.isEmpty() && ok.bottom() < frame.height());
    }

    // The feedback texts that overflowed the old fixed box (the range and the
    // interval messages, the error-type and attempts texts): their closing
    // instruction is in view above OK, unscrolled.
    void feedbackTextReachable_data()
    {
        // These four columns are the arguments that feedbackText() turns into a message; the names
        // of the cases are the codes.
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("screen");
        QTest::newRow("4") << 4 << QList<double> { 80, 20 } << 0 << 4;
        QTest::newRow("5") << 5 << QList<double> { 200, -100 } << 0 << 4;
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
        const QString text = feedbackText(screen, values, ResultCode(code), extra, QString());
        // An empty message would pass the checks on place and height without showing anything.
        QVERIFY(!text.isEmpty());
        MessageDialog dlg;
        dlg.setMessage(text);
        // Each starting value fails its check, so a dialog whose widgets are not found cannot
        // pass: a scroll bar counts as shown, the OK button starts above the text's end, and the
        // height is less than what is needed.
        bool scrollBar = true;
        bool allInView = false;
        int okTop = -1;
        int textBottom = 0;
        int needed = 0;
        int height = -1;
        auto answer = answerNextModal([&](MessageDialog &d) {
            auto *pLabel = d.findChild<QLabel *>(u"messageText"_s);
            auto *area = d.findChild<QScrollArea *>(u"messageTextArea"_s);
            QWidget *pOk = d.findChild<QWidget *>(u"okButton"_s);
            if (pLabel && area && pOk) {
                scrollBar = area->verticalScrollBar()->isVisible();
                // The label's whole rectangle, moved into the viewport's coordinates, must lie
                // inside it. Its top corner alone would say nothing about the closing instruction.
                allInView = area->viewport()->rect().contains(
                    QRect(pLabel->mapTo(area->viewport(), QPoint(0, 0)), pLabel->size()));
                textBottom = inDialog(pLabel).bottom();
                okTop = inDialog(pOk).top();
                // A label can lie in full view and still cut its text when it is lower than the
                // wrapped lines need, so the two heights are compared as well.
                needed = pLabel->heightForWidth(pLabel->width());
                height = pLabel->height();
            }
            pressKey(&d, Qt::Key_Return);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Accepted));
        QVERIFY(!scrollBar);
        QVERIFY(allInView);
        QVERIFY2(needed <= height, qPrintable(u"%1 > %2"_s.arg(needed).arg(height)));
        // bottom() is the text's last row, so OK has to start at least one row further down.
        QVERIFY2(textBottom < okTop, qPrintable(u"%1 >= %2"_s.arg(textBottom).arg(okTop)));
        QCOMPARE(dlg.message(), text);
    }
};

// Widgets need a full application object, so this program uses the main function with a GUI,
// unlike a test of plain data.
QTEST_MAIN(TestMessageDialogs)
#include "tst_messagedialogs.moc"
