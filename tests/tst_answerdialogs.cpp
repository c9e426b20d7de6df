// SPDX-License-Identifier: MIT
// The dialogs in which the student answers: the error type, the exponent, the
// residual pattern, the slope and the straightening, their layouts, answers
// and Tab order, the choices read back only on OK, every text fitting, and
// each dialog centred over its owner.
#include "dialogfixture.h"

class TestAnswerDialogs : public QObject
{
    Q_OBJECT

private slots:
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
                tabOrder << QApplication::focusWidget();
                PressKey(&d, Qt::Key_Tab);
            }
            tabOrder = { tabOrder.value(0), tabOrder.value(1), tabOrder.value(2) };
            if (tabOrder != QList<QWidget *> { pRandom, pOk, pCancel })
                fault = u"tab order"_s;
            PressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void errorTypeAnswers_data()
    {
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
        QTest::newRow("choose systematic, Cancel") << 0 << both << 2 << rejected << 0;
        QTest::newRow("choose systematic, Esc") << 0 << both << 3 << rejected << 0;
        QTest::newRow("choose systematic, close box") << 0 << both << 4 << rejected << 0;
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
        bool bOtherCleared = true;
        int nChecked = -1;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            nChecked = int(Checked(pModal, u"randomErrorButton"_s))
                + int(Checked(pModal, u"randomSystematicErrorButton"_s));
            if (!clicked.isEmpty()) {
                ClickNamed(pModal, clicked);
                const QString other = clicked == u"randomErrorButton"_s
                    ? u"randomSystematicErrorButton"_s
                    : u"randomErrorButton"_s;
                bOtherCleared = !Checked(pModal, other) && Checked(pModal, clicked);
            }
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
        dlg.SetExponentIndex(7);
        QString fault = u"not shown"_s;
        auto answer = AnswerNextModal([&](CExponentDlg &d) {
            fault.clear();
            if (d.windowTitle() != u"Exponent"_s)
                fault = u"caption"_s;
            QList<QRect> places;
            for (int exponent = -7; exponent <= 7; ++exponent) {
                auto *pRadio = d.findChild<QRadioButton *>(u"exponentButton%1"_s.arg(exponent));
                if (!pRadio || pRadio->text() != QString::number(exponent)) {
                    fault = u"no button for %1"_s.arg(exponent);
                    break;
                }
                if (pRadio->isChecked() != (exponent == 0))
                    fault = u"checked: %1"_s.arg(exponent);
                places << InDialog(pRadio);
            }
            for (qsizetype i = 1; fault.isEmpty() && i < places.size(); ++i) {
                const QRect &before = places[i - 1];
                const QRect &here = places[i];
                const bool bSameColumn = i % 5 != 0;
                if (bSameColumn && (here.left() != before.left() || here.top() <= before.bottom()))
                    fault = u"button %1 is not below the one before"_s.arg(i - 7);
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
        QCOMPARE(dlg.ExponentIndex(), 7);
    }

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
            if (clickedIndex >= 0)
                ClickNamed(pModal, CExponentDlg::ButtonName(clickedIndex - 7));
            nChecked = 0;
            for (auto *pRadio : pModal->findChildren<QRadioButton *>())
                nChecked += pRadio->isChecked() ? 1 : 0;
            PressKey(pModal, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(nChecked, 1);
        QCOMPARE(dlg.ExponentIndex(), expectedIndex);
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
        const QString finish = ok ? u"okButton"_s : u"cancelButton"_s;
        const int expected = ok ? QDialog::Accepted : QDialog::Rejected;

        CSlopeDlg slope;
        slope.SetQuestion(u"The slope?"_s);
        auto slopeAnswer = AnswerNextModal([&](QWidget *pModal) {
            // The slope box has the focus; Tab leads to the uncertainty box.
            QTest::keyClicks(QApplication::focusWidget(), u"9.8"_s);
            PressKey(pModal, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), u"0.2"_s);
            ClickNamed(pModal, finish);
        });
        QCOMPARE(slope.exec(), expected);
        QCOMPARE(slope.Slope(), ok ? u"9.8"_s : QString());
        QCOMPARE(slope.Uncertainty(), ok ? u"0.2"_s : QString());

        CResidualPatternDlg pattern;
        pattern.SetPattern(0);
        auto patternAnswer = AnswerNextModal([&](QWidget *pModal) {
            ClickNamed(pModal, u"trendButton"_s);
            ClickNamed(pModal, finish);
        });
        QCOMPARE(pattern.exec(), expected);
        QCOMPARE(pattern.Pattern(), ok ? 2 : 0);

        CStraightenDlg straighten;
        straighten.SetPlot(0);
        straighten.SetUnit(0);
        auto straightenAnswer = AnswerNextModal([&](QWidget *pModal) {
            ClickNamed(pModal, u"logarithmPlotButton"_s);
            auto *pConstant = pModal->findChild<QLineEdit *>(u"constantEdit"_s);
            QVERIFY(pConstant);
            QTest::mouseClick(pConstant, Qt::LeftButton);
            QTest::keyClicks(pConstant, u"0.125"_s);
            ClickNamed(pModal, u"perMinuteButton"_s);
            ClickNamed(pModal, finish);
        });
        QCOMPARE(straighten.exec(), expected);
        QCOMPARE(straighten.Plot(), ok ? 2 : 0);
        QCOMPARE(straighten.Constant(), ok ? u"0.125"_s : QString());
        QCOMPARE(straighten.Unit(), ok ? 2 : 0);
    }

    // The choices and boxes of a dialog stand in one column, top to bottom in
    // their order, indented from the question above them.
    void answersInOneColumn_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QStringList>("column");
        QTest::newRow("error type")
            << ErrorType()
            << QStringList { u"randomErrorButton"_s, u"randomSystematicErrorButton"_s };
        QTest::newRow("residual pattern") << Pattern()
                                          << QStringList { u"randomBandButton"_s, u"curveButton"_s,
                                                 u"trendButton"_s, u"outlierButton"_s };
        QTest::newRow("slope") << Slope() << QStringList { u"slopeEdit"_s, u"uncertaintyEdit"_s };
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
                if (here.top() <= above.bottom())
                    fault = name + u" is not below the one before"_s;
                if (here.left() <= InDialog(pQuestion).left())
                    fault = name + u" is not indented"_s;
                if (name != column.first()
                    && here.left() != InDialog(d.findChild<QWidget *>(column.first())).left())
                    fault = name + u" is out of the column"_s;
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
        dlg.SetPlot(0);
        dlg.SetUnit(0);
        QStringList order;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            for (int i = 0; i < 5; ++i) {
                QWidget *pFocus = QApplication::focusWidget();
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
        const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
            : 1.0;
        QStringList faults;
        double shownRatio = 0;
        auto answer = AnswerNextModal([&](QDialog &d) {
            shownRatio = d.devicePixelRatioF();
            for (QLabel *pLabel : d.findChildren<QLabel *>()) {
                const QSize need = pLabel->wordWrap()
                    ? QSize(pLabel->width(), pLabel->heightForWidth(pLabel->width()))
                    : pLabel->sizeHint();
                if (need.width() > pLabel->width() || need.height() > pLabel->height())
                    faults << pLabel->text().left(30);
                if (!pLabel->text().isEmpty() && !d.rect().contains(InDialog(pLabel)))
                    faults << u"outside: "_s + pLabel->text().left(30);
            }
            for (QAbstractButton *pButton : d.findChildren<QAbstractButton *>()) {
                const QSize need = pButton->sizeHint();
                if (need.width() > pButton->width() || need.height() > pButton->height()
                    || !d.rect().contains(InDialog(pButton)))
                    faults << pButton->text();
            }
            for (QScrollArea *pArea : d.findChildren<QScrollArea *>())
                if (pArea->verticalScrollBar()->isVisible())
                    faults << u"scrolls: "_s + pArea->objectName();
            PressKey(&d, Qt::Key_Escape);
        });
        QCOMPARE(dlg->exec(), int(QDialog::Rejected));
        QVERIFY(qAbs(shownRatio - ratio) < 1e-9);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    void centredOverItsOwner()
    {
        // An owner in the middle of the screen, smaller than it, so that a
        // dialog centred over it need not be pushed back onto the screen.
        QWidget owner;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        owner.setGeometry(available.adjusted(available.width() / 10, available.height() / 10,
            -available.width() / 5, -available.height() / 5));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        CMessageDlg dlg(&owner);
        dlg.SetMessage(LongText(1));
        QPoint ownerCentre;
        QPoint dialogCentre;
        auto answer = AnswerNextModal([&](QWidget *pModal) {
            ownerCentre = owner.frameGeometry().center();
            dialogCentre = pModal->frameGeometry().center();
            PressKey(pModal, Qt::Key_Escape);
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY2((ownerCentre - dialogCentre).manhattanLength() <= 3,
            qPrintable(u"%1,%2 vs %3,%4"_s.arg(ownerCentre.x())
                           .arg(ownerCentre.y())
                           .arg(dialogCentre.x())
                           .arg(dialogCentre.y())));
    }
};

QTEST_MAIN(TestAnswerDialogs)
#include "tst_answerdialogs.moc"
