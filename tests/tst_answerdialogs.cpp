// SPDX-License-Identifier: MIT
// The dialogs in which the student answers: the error type, the exponent, the
// residual pattern, the slope and the straightening, their layouts, answers
// and Tab order, the choices read back only on OK, every text fitting, and
// each dialog centred over its owner.
#include "dialogfixture.h"

// Opens real dialogs with exec() and answers them the way a student would, by clicks and keys,
// then checks what the dialog shows and what it gives back. Since exec() blocks until the dialog
// closes, each test first arranges its answer through answerNextModal, and the lambda runs while
// the dialog is open and ends by closing it. The lambdas mostly note what they find in captured
// variables, which the test checks once exec() has returned. Those variables start at values that
// fail the checks, so an answer that never ran cannot pass. Slots ending in _data fill the table
// of the test they are named after, which Qt Test runs once for each row.
class TestAnswerDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Checks the dialog in one pass while it is open: captions, default button, preset and
    // question, geometry, then the Tab order. Nothing is asserted inside the lambda, so the Escape
    // at its end is reached after a fault too and exec() can return.
    void errorTypeLayout()
    {
        ErrorTypeDialog dlg;
        dlg.setErrorType(0);
        dlg.setQuestion(u"Which kind of error?"_s);
        // Stands until the lambda clears it, so the test also fails when the dialog was never
        // answered.
        QString fault = u"not shown"_s;
        QList<QWidget *> tabOrder;
        auto answer = answerNextModal([&](ErrorTypeDialog &d) {
            auto *random = d.findChild<QRadioButton *>(u"randomErrorButton"_s);
            auto *both = d.findChild<QRadioButton *>(u"randomSystematicErrorButton"_s);
            auto *pOk = d.findChild<QPushButton *>(u"okButton"_s);
            auto *cancel = d.findChild<QPushButton *>(u"cancelButton"_s);
            auto *question = d.findChild<QLabel *>(u"questionText"_s);
            fault.clear();
            // The pointers are tested first because the later branches of this chain dereference
            // them.
            if (!random || !both || !pOk || !cancel || !question)
                fault = u"a control is missing"_s;
            else if (d.windowTitle() != u"Error Type"_s)
                fault = u"caption"_s;
            else if (random->text() != u"&Random error"_s
                || both->text() != u"Random and &systematic error"_s || pOk->text() != u"OK"_s
                || cancel->text() != u"Cancel"_s)
                fault = u"texts"_s;
            else if (!pOk->isDefault() || cancel->isDefault())
                fault = u"the default button"_s;
            else if (!random->isChecked() || both->isChecked()
                || question->text() != u"Which kind of error?"_s)
                fault = u"the values shown"_s;
            else if (!(inDialog(question).bottom() < inDialog(random).top()
                         && inDialog(random).bottom() < inDialog(both).top()
                         && inDialog(random).left() == inDialog(both).left()
                         && inDialog(random).left() > inDialog(question).left()))
                fault = u"the question above the choices, indented, one below the other"_s;
            // Tab from the choice made goes to OK, then to Cancel.
            for (int i = 0; i < 3; ++i) {
                // The focus is noted before Tab is pressed, so the first entry is the widget
                // focused when the dialog opened.
                tabOrder << QApplication::focusWidget();
                pressKey(&d, Qt::Key_Tab);
            }
            tabOrder = { tabOrder.value(0), tabOrder.value(1), tabOrder.value(2) };
            // The second radio button is absent from the expected list: Tab stops once in the
            // group, at the checked button, and the arrow keys move within it.
            if (tabOrder != QList<QWidget *> { random, pOk, cancel })
                fault = u"tab order"_s;
            pressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Types are 0 for random error, 1 for random and systematic, and -1 for no choice. An empty
    // button name means that nothing is clicked.
    void errorTypeAnswers_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("clicked");
        // The way the dialog is closed, as the switch in the test reads it: 0 Enter, 1 OK, 2
        // Cancel, 3 Esc, 4 the window's close.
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
        // In the three rejected rows the click does change the button shown, yet the type read
        // back must still be the preset 0.
        QTest::newRow("choose systematic, Cancel") << 0 << both << 2 << rejected << 0;
        QTest::newRow("choose systematic, Esc") << 0 << both << 3 << rejected << 0;
        QTest::newRow("choose systematic, close box") << 0 << both << 4 << rejected << 0;
        // OK is accepted without any choice, and the type then stays -1.
        QTest::newRow("nothing preset, OK") << -1 << QString() << 1 << accepted << -1;
    }

    // Counts the checked buttons as the dialog opens, makes the row's click if there is one, and
    // closes the dialog in the row's way. The result and the type are read only after exec() has
    // returned.
    void errorTypeAnswers()
    {
        QFETCH(int, preset);
        QFETCH(QString, clicked);
        QFETCH(int, how);
        QFETCH(int, expectedResult);
        QFETCH(int, expectedType);
        ErrorTypeDialog dlg;
        dlg.setErrorType(preset);
        bool otherCleared = true;
        int checked = -1;
        auto answer = answerNextModal([&](QWidget *modal) {
            // Counted before any click, so this tests the preset alone: one button for 0 or 1,
            // none for -1.
            checked = int(isChecked(modal, u"randomErrorButton"_s))
                + int(isChecked(modal, u"randomSystematicErrorButton"_s));
            if (!clicked.isEmpty()) {
                clickNamed(modal, clicked);
                const QString other = clicked == u"randomErrorButton"_s
                    ? u"randomSystematicErrorButton"_s
                    : u"randomErrorButton"_s;
                // The two buttons must exclude each other: checking one has to clear the other.
                otherCleared = !isChecked(modal, other) && isChecked(modal, clicked);
            }
            switch (how) {
            case 0:
                pressKey(modal, Qt::Key_Return);
                break;
            case 1:
                clickNamed(modal, u"okButton"_s);
                break;
            case 2:
                clickNamed(modal, u"cancelButton"_s);
                break;
            case 3:
                pressKey(modal, Qt::Key_Escape);
                break;
            default:
                // Closing the window of a QDialog rejects it, as Escape does, hence the same
                // expected result.
                modal->close();
                break;
            }
        });
        QCOMPARE(dlg.exec(), expectedResult);
        QCOMPARE(dlg.errorType(), expectedType);
        // The starting value -1 matches neither 0 nor 1, so this also proves that the lambda ran.
        QCOMPARE(checked, preset < 0 ? 0 : 1);
        QVERIFY(otherCleared);
    }

    // Fifteen exponents in three columns of five, filled column by column,
    // from -7 to 7, the preset one checked.
    void exponentLayout()
    {
        ExponentDialog dlg;
        // The index counts from exponent -7, so index = exponent + 7 and index 7 is exponent 0,
        // the one button expected to be checked below.
        dlg.setExponentIndex(7);
        QString fault = u"not shown"_s;
        auto answer = answerNextModal([&](ExponentDialog &d) {
            fault.clear();
            if (d.windowTitle() != u"Exponent"_s)
                fault = u"caption"_s;
            QList<QRect> places;
            for (int exponent = -7; exponent <= 7; ++exponent) {
                auto *radio = d.findChild<QRadioButton *>(u"exponentButton%1"_s.arg(exponent));
                if (!radio || radio->text() != QString::number(exponent)) {
                    fault = u"no button for %1"_s.arg(exponent);
                    break;
                }
                if (radio->isChecked() != (exponent == 0))
                    fault = u"checked: %1"_s.arg(exponent);
                places << inDialog(radio);
            }
            // Stops at the first fault, which also keeps an incomplete list from being measured
            // after a button was missing.
            for (qsizetype i = 1; fault.isEmpty() && i < places.size(); ++i) {
                const QRect &before = places[i - 1];
                const QRect &here = places[i];
                // With five buttons to a column, a new one starts at i = 5 and i = 10, which are
                // the exponents -2 and 3. The others must stand straight below their predecessor.
                const bool sameColumn = i % 5 != 0;
                if (sameColumn && (here.left() != before.left() || here.top() <= before.bottom()))
                    fault = u"button %1 is not below the one before"_s.arg(i - 7);
                // A column's first button lies wholly to the right of the previous column's last
                // one and level with the very first button, so the columns share one top edge.
                if (!sameColumn && (here.left() <= before.right() || here.top() != places[0].top()))
                    fault = u"button %1 does not start a column"_s.arg(i - 7);
            }
            // value(0) gives an empty rectangle when no button was found, where indexing the list
            // would be out of range.
            if (auto *pText = d.findChild<QLabel *>(u"instructionsText"_s);
                !pText || inDialog(pText).bottom() >= places.value(0).top())
                fault = u"the instructions are not above the choices"_s;
            pressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(dlg.exponentIndex(), 7);
    }

    // Clicks are given as indexes, 0 to 14 for -7 to 7, and -1 leaves the preset index 7 alone.
    // The last row clicks index 3 but leaves with Esc, so 7 must come back.
    void exponentAnswers_data()
    {
        QTest::addColumn<int>("clickedIndex");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("-4 and OK") << 3 << true << 3;
        QTest::newRow("-7 and OK") << 0 << true << 0;
        QTest::newRow("7 and OK") << 14 << true << 14;
        QTest::newRow("keep 0 and OK") << -1 << true << 7;
        QTest::newRow("-4 and Esc") << 3 << false << 7;
    }

    // Unlike the error type test, this one counts the checked buttons after the click, so it shows
    // that choosing an exponent clears the preset one.
    void exponentAnswers()
    {
        QFETCH(int, clickedIndex);
        QFETCH(bool, ok);
        QFETCH(int, expectedIndex);
        ExponentDialog dlg;
        dlg.setExponentIndex(7);
        dlg.setInstructions(u"Choose the exponent."_s);
        int checked = -1;
        auto answer = answerNextModal([&](QWidget *modal) {
            // buttonName() takes the exponent, not the index: index 3 becomes 3 - 7 = -4.
            if (clickedIndex >= 0)
                clickNamed(modal, ExponentDialog::buttonName(clickedIndex - 7));
            // Set to 0 only here, so that -1 remains as the sign of a lambda that never ran.
            checked = 0;
            for (auto *radio : modal->findChildren<QRadioButton *>())
                checked += radio->isChecked() ? 1 : 0;
            pressKey(modal, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(checked, 1);
        QCOMPARE(dlg.exponentIndex(), expectedIndex);
        QCOMPARE(ExponentDialog::exponentOfIndex(3), -4);
        QCOMPARE(ExponentDialog::buttonName(-7), u"exponentButton-7"_s);
    }

    // What the student types and chooses comes back on OK, and only then.
    void answersReadBackOnOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // Takes three dialogs through the same ending, one after the other. Each has its own answer
    // object and is finished by exec() before the next answer is arranged.
    void answersReadBackOnOk()
    {
        QFETCH(bool, ok);
        const QString finish = ok ? u"okButton"_s : u"cancelButton"_s;
        const int expected = ok ? QDialog::Accepted : QDialog::Rejected;

        SlopeDialog slope;
        slope.setQuestion(u"The slope?"_s);
        auto slopeAnswer = answerNextModal([&](QWidget *modal) {
            // The slope box has the focus; Tab leads to the uncertainty box.
            QTest::keyClicks(QApplication::focusWidget(), u"9.8"_s);
            pressKey(modal, Qt::Key_Tab);
            // The focus widget is asked for again because the Tab just pressed has moved it to the
            // other box.
            QTest::keyClicks(QApplication::focusWidget(), u"0.2"_s);
            clickNamed(modal, finish);
        });
        QCOMPARE(slope.exec(), expected);
        // Nothing was preset in the boxes, so after Cancel both texts must read as empty although
        // something was typed.
        QCOMPARE(slope.slope(), ok ? u"9.8"_s : QString());
        QCOMPARE(slope.uncertainty(), ok ? u"0.2"_s : QString());

        ResidualPatternDialog pattern;
        pattern.setPattern(0);
        auto patternAnswer = answerNextModal([&](QWidget *modal) {
            clickNamed(modal, u"trendButton"_s);
            clickNamed(modal, finish);
        });
        QCOMPARE(pattern.exec(), expected);
        // The trend is pattern 2, counting from 0 in the order of the buttons. After Cancel the
        // preset 0 must be left.
        QCOMPARE(pattern.pattern(), ok ? 2 : 0);

        StraightenDialog straighten;
        straighten.setPlot(0);
        straighten.setUnit(0);
        auto straightenAnswer = answerNextModal([&](QWidget *modal) {
            clickNamed(modal, u"logarithmPlotButton"_s);
            auto *constant = modal->findChild<QLineEdit *>(u"constantEdit"_s);
            QVERIFY(constant);
            QTest::mouseClick(constant, Qt::LeftButton);
            QTest::keyClicks(constant, u"0.125"_s);
            clickNamed(modal, u"perMinuteButton"_s);
            clickNamed(modal, finish);
        });
        QCOMPARE(straighten.exec(), expected);
        // The logarithm plot and the per minute unit are both the third of their group, hence
        // index 2 for each. Cancel must leave both presets at 0.
        QCOMPARE(straighten.plot(), ok ? 2 : 0);
        QCOMPARE(straighten.constant(), ok ? u"0.125"_s : QString());
        QCOMPARE(straighten.unit(), ok ? 2 : 0);
    }

    // The choices and boxes of a dialog stand in one column, top to bottom in
    // their order, indented from the question above them.
    void answersInOneColumn_data()
    {
        // A row holds a function that makes the dialog, not the dialog itself: a QDialog cannot be
        // copied into a table, and each run gets a fresh one.
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QStringList>("column");
        QTest::newRow("error type")
            << errorType()
            << QStringList { u"randomErrorButton"_s, u"randomSystematicErrorButton"_s };
        QTest::newRow("residual pattern") << pattern()
                                          << QStringList { u"randomBandButton"_s, u"curveButton"_s,
                                                 u"trendButton"_s, u"outlierButton"_s };
        QTest::newRow("slope") << slope() << QStringList { u"slopeEdit"_s, u"uncertaintyEdit"_s };
        QTest::newRow("straighten")
            << straighten()
            << QStringList { u"squarePlotButton"_s, u"squareRootPlotButton"_s,
                   u"logarithmPlotButton"_s, u"inversePlotButton"_s, u"constantEdit"_s,
                   u"metresPerSecondSquaredButton"_s, u"metresPerSecondButton"_s,
                   u"perMinuteButton"_s, u"minutesButton"_s };
    }

    // Walks down the named widgets, comparing each with the one before it, and with the question
    // and the column's first widget for the left edge.
    void answersInOneColumn()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QStringList, column);
        std::unique_ptr<QDialog> dlg = make();
        QString fault = u"not shown"_s;
        auto answer = answerNextModal([&](QDialog &d) {
            fault.clear();
            auto *question = d.findChild<QLabel *>(u"questionText"_s);
            QRect above = question ? inDialog(question) : QRect();
            if (above.isEmpty())
                fault = u"no question"_s;
            for (const QString &name : column) {
                auto *widget = d.findChild<QWidget *>(name);
                if (!widget) {
                    fault = u"no "_s + name;
                    break;
                }
                const QRect here = inDialog(widget);
                // The bottom of a QRect is its last row of pixels, so widgets that touch still
                // pass: one with top 10 and height 20 ends at 29, and the next may start at 30.
                if (here.top() <= above.bottom())
                    fault = name + u" is not below the one before"_s;
                if (here.left() <= inDialog(question).left())
                    fault = name + u" is not indented"_s;
                if (name != column.first()
                    && here.left() != inDialog(d.findChild<QWidget *>(column.first())).left())
                    fault = name + u" is out of the column"_s;
                // The widget just checked becomes the one the next must lie below; the first was
                // compared with the question.
                above = here;
            }
            pressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Tab goes through the straighten dialog's parts in reading order, as the
    // student meets it (the first plot and unit chosen): the plot, the
    // constant's box, the unit, OK and Cancel.
    void straightenTabOrder()
    {
        StraightenDialog dlg;
        // A checked button in each group settles where Tab enters it. The eight radio buttons
        // therefore add only two stops to the expected order, the checked plot and the checked
        // unit.
        dlg.setPlot(0);
        dlg.setUnit(0);
        QStringList order;
        auto answer = answerNextModal([&](QWidget *modal) {
            for (int i = 0; i < 5; ++i) {
                QWidget *focus = QApplication::focusWidget();
                // The name is noted before Tab is pressed, and a lost focus is written down as a
                // word so that it shows in the comparison.
                order << (focus ? focus->objectName() : u"nothing"_s);
                pressKey(modal, Qt::Key_Tab);
            }
            pressKey(modal, Qt::Key_Escape);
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
    void everyTextFits_data() { addEveryDialog(); }

    // Collects the faults of all labels, buttons and scroll areas before failing, so one run
    // reports everything that does not fit in the dialog.
    void everyTextFits()
    {
        QFETCH(MakeDialog, make);
        std::unique_ptr<QDialog> dlg = make();
        // The ratio the dialog should report: with QT_SCALE_FACTOR set to 2 it is 2.0, without the
        // variable 1.0. Comparing it later shows that the scaled run really was scaled.
        const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
        QStringList faults;
        double shownRatio = 0;
        auto answer = answerNextModal([&](QDialog &d) {
            shownRatio = d.devicePixelRatioF();
            for (QLabel *label : d.findChildren<QLabel *>()) {
                // A wrapping label can take any width, so it is asked for the height it needs at
                // its present width. Only its height can then fall short; other labels are held to
                // their size hint both ways.
                const QSize need = label->wordWrap()
                    ? QSize(label->width(), label->heightForWidth(label->width()))
                    : label->sizeHint();
                if (need.width() > label->width() || need.height() > label->height())
                    faults << label->text().left(30);
                // Labels without text are left out, as nothing of theirs could be cut off.
                if (!label->text().isEmpty() && !d.rect().contains(inDialog(label)))
                    faults << u"outside: "_s + label->text().left(30);
            }
            for (QAbstractButton *button : d.findChildren<QAbstractButton *>()) {
                const QSize need = button->sizeHint();
                if (need.width() > button->width() || need.height() > button->height()
                    || !d.rect().contains(inDialog(button)))
                    faults << button->text();
            }
            for (QScrollArea *area : d.findChildren<QScrollArea *>())
                if (area->verticalScrollBar()->isVisible())
                    faults << u"scrolls: "_s + area->objectName();
            pressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        // Also fails when the dialog was never shown, since the ratio noted is then still 0.
        QVERIFY(qAbs(shownRatio - ratio) < 1e-9);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // Compares the centres of the two window frames while the dialog is open, since its place is
    // settled only once it is shown.
    void centredOverItsOwner()
    {
        // An owner in the middle of the screen, smaller than it, so that a
        // dialog centred over it need not be pushed back onto the screen.
        QWidget owner;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The margins are a tenth at the left and top and a fifth at the right and bottom. On 1000
        // by 800 the owner gets 700 by 560 at 100,80 and its centre is near 450,360, not the
        // screen's 500,400, so a dialog centred on the screen instead would be found out.
        owner.setGeometry(available.adjusted(available.width() / 10, available.height() / 10,
            -available.width() / 5, -available.height() / 5));
        owner.show();
        // Waits until the owner is really on the screen, so that the dialog has a placed window to
        // centre on.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        MessageDialog dlg(&owner);
        dlg.setMessage(longText(1));
        QPoint ownerCentre;
        QPoint dialogCentre;
        auto answer = answerNextModal([&](QWidget *modal) {
            ownerCentre = owner.frameGeometry().center();
            dialogCentre = modal->frameGeometry().center();
            pressKey(modal, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        // Allows for rounding when sizes are halved: the horizontal and vertical differences may
        // add up to 3, so 1 and 2 pass while 2 and 2 fail.
        QVERIFY2((ownerCentre - dialogCentre).manhattanLength() <= 3,
            qPrintable(u"%1,%2 vs %3,%4"_s.arg(ownerCentre.x())
                           .arg(ownerCentre.y())
                           .arg(dialogCentre.x())
                           .arg(dialogCentre.y())));
    }
};

// Supplies main() with the application object that widgets need and runs the test slots. The moc
// file is included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(TestAnswerDialogs)
#include "tst_answerdialogs.moc"
