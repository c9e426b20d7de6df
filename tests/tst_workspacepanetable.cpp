// SPDX-License-Identifier: MIT
// The own-data pane's table: typed and pasted cells, a bad cell marked and
// named, deleting, rows in and out, swapped columns, the scale and best fit
// in the table's units, the residual plot with the fit, and every control
// reached by Tab.
#include "workspacepanefixture.h"

class TestWorkspacePaneTable : public WorkspacePaneFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void typedTable()
    {
        auto p = MakePane();
        Fill(*p);
        const CMeasurementSheet &sheet = p->session.Sheet();
        QCOMPARE(sheet.RowCount(), 5);
        QCOMPARE(sheet.Text(0, 0), u"1"_s);
        QCOMPARE(sheet.Text(2, 1), u"6.2"_s);
        QCOMPARE(sheet.Text(4, 1), u"10.1"_s);
        QVERIFY(p->session.HasUnsavedChanges());
        // Enter went on to the cell below; typing there adds a row.
        QCOMPARE(p->Table()->currentIndex().row(), 5);
        Type(u"7\n"_s);
        QCOMPARE(sheet.Text(5, 1), u"7"_s);
        QCOMPARE(sheet.RowCount(), 6);
        // A heading typed into its box names the column.
        QLineEdit *pHeading = p->Find<QLineEdit>(u"heading2"_s);
        QCOMPARE(pHeading->text(), u"Voltage (V)"_s);
        pHeading->setFocus();
        pHeading->selectAll();
        Type(u"Potential (mV)\n"_s);
        QCOMPARE(sheet.Column(1).quantity, u"Potential"_s);
        QCOMPARE(sheet.Column(1).unit, u"mV"_s);
        QCOMPARE(
            p->Table()->model()->headerData(1, Qt::Horizontal).toString(), u"Potential (mV)"_s);
    }

    void pasted_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("heading");
        QTest::newRow("tabs") << u"1\t2\n3\t4\n5\t6\n"_s << 0 << 3 << u"6"_s << QString();
        QTest::newRow("commas, below") << u"7,8\n9,10"_s << 1 << 3 << u"10"_s << QString();
        QTest::newRow("with headings") << u"Time (s)\tLength (m)\n0.5\t1.5\n1.0\t2.5\n"_s << 0 << 2
                                       << u"2.5"_s << u"Length (m)"_s;
    }

    void pasted()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, row);
        QFETCH(int, rows);
        QFETCH(QString, last);
        QFETCH(QString, heading);
        auto p = MakePane();
        // One row typed first, which a paste at the top writes over.
        StartTable(*p);
        Type(u"0.1\t0.2\n"_s);
        QCOMPARE(p->session.Sheet().RowCount(), 1);
        StartTable(*p, row, 0);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(p->Table(), Qt::Key_V, Qt::ControlModifier);
        const CMeasurementSheet &sheet = p->session.Sheet();
        QCOMPARE(sheet.RowCount(), rows);
        QCOMPARE(sheet.Text(rows - 1, 1), last);
        QCOMPARE(sheet.Heading(1), heading);
        QCOMPARE(p->Find<QLineEdit>(u"heading2"_s)->text(), heading);
        QCOMPARE(p->Table()->model()->rowCount(), rows + 1);
        QCOMPARE(p->Table()->currentIndex().row(), row);
        QVERIFY(p->session.HasUnsavedChanges());
    }

    void badCellMarkedAndNamed()
    {
        auto p = MakePane();
        Fill(*p);
        StartTable(*p, 2, 1);
        Type(u"abc\n"_s);
        const QModelIndex bad = p->Table()->model()->index(2, 1);
        QCOMPARE(bad.data(CMeasurementModel::MarkRole).toBool(), true);
        const QString expected = u"Row 3, Voltage (V): “abc” is not a number."_s;
        QCOMPARE(bad.data(Qt::ToolTipRole).toString(), expected);
        // Named in the results, and to a screen reader in the cell itself.
        QVERIFY2(p->Results().contains(expected), qPrintable(p->Results()));
        QAccessibleInterface *pTable = QAccessible::queryAccessibleInterface(p->Table());
        QVERIFY(pTable && pTable->tableInterface());
        QAccessibleInterface *pCell = pTable->tableInterface()->cellAt(2, 1);
        QVERIFY(pCell);
        QCOMPARE(pCell->text(QAccessible::Name), u"abc"_s);
        QCOMPARE(pCell->text(QAccessible::Description), expected);
        // Marked on the screen: the cell's background, away from its text,
        // is the mark's colour, and a good cell's is not.
        p->Table()->setCurrentIndex(p->Table()->model()->index(0, 0));
        p->Table()->clearSelection();
        const QImage image = p->Table()->viewport()->grab().toImage();
        const auto background = [&](int nRow, int nColumn) {
            const QRect rect = p->Table()->visualRect(p->Table()->model()->index(nRow, nColumn));
            const qreal ratio = image.devicePixelRatio();
            return image.pixelColor(QPoint(
                int((rect.left() + 3) * ratio), int((rect.top() + rect.height() / 2) * ratio)));
        };
        QCOMPARE(background(2, 1), QColor(255, 214, 214));
        QVERIFY(background(3, 1) != QColor(255, 214, 214));
        // The point is left out of the fit.
        QCOMPARE(p->session.Sheet().UsablePointCount(), 4);
    }

    void deleteEmptiesCells()
    {
        auto p = MakePane();
        Fill(*p);
        StartTable(*p, 1, 0);
        QTest::keyClick(p->Table(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(p->Table(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(p->Table(), Qt::Key_Delete);
        const CMeasurementSheet &sheet = p->session.Sheet();
        QCOMPARE(sheet.Text(1, 0), QString());
        QCOMPARE(sheet.Text(2, 1), QString());
        QCOMPARE(sheet.Text(0, 1), u"2.1"_s);
        QCOMPARE(sheet.Text(3, 0), u"4"_s);
        QCOMPARE(sheet.RowCount(), 5);
        QCOMPARE(sheet.UsablePointCount(), 3);
    }

    void rowsInAndOut()
    {
        auto p = MakePane();
        Fill(*p);
        const CMeasurementSheet &sheet = p->session.Sheet();
        StartTable(*p, 1, 1);
        QTest::keyClick(p->Table(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(sheet.RowCount(), 6);
        QCOMPARE(sheet.Text(1, 0), QString());
        QCOMPARE(sheet.Text(2, 0), u"2"_s);
        QCOMPARE(p->Table()->currentIndex().row(), 1);
        // The new row typed into, from the column the cursor was in.
        QCOMPARE(p->Table()->currentIndex().column(), 1);
        Type(u"3\n"_s);
        QCOMPARE(sheet.Text(1, 1), u"3"_s);
        QCOMPARE(sheet.Text(2, 1), u"3.9"_s);
        // Two rows chosen, then removed.
        StartTable(*p, 3, 0);
        QTest::keyClick(p->Table(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(p->Table(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(sheet.RowCount(), 4);
        QCOMPARE(sheet.Text(2, 0), u"2"_s);
        QCOMPARE(sheet.Text(3, 0), u"5"_s);
        // In the table's context menu too, with their keys.
        const QList<QAction *> actions = p->Table()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), u"Insert row"_s);
        QCOMPARE(actions.at(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        QVERIFY(p->session.HasUnsavedChanges());
    }

    void swapped()
    {
        auto p = MakePane();
        Fill(*p);
        auto *pAxes = p->Find<QLabel>(u"axesLabel"_s);
        QCOMPARE(pAxes->text(), u"Across: Current (mA). Up: Voltage (V)."_s);
        Press(p->Find<QPushButton>(u"swapButton"_s));
        QCOMPARE(p->session.Sheet().AcrossColumn(), 1);
        QCOMPARE(pAxes->text(), u"Across: Voltage (V). Up: Current (mA)."_s);
        // What a column is shown as follows its heading.
        auto *pUp = p->Find<QComboBox>(u"upTransform"_s);
        QCOMPARE(pUp->itemText(2), u"√y"_s);
        pUp->setFocus();
        QTest::keyClick(pUp, Qt::Key_Down);
        QCOMPARE(p->session.UpTransform(), ColumnTransform::Square);
        QCOMPARE(pAxes->text(), u"Across: Voltage (V). Up: Current² (mA²)."_s);
    }

    void scaleForMe()
    {
        auto p = MakePane();
        Fill(*p);
        Press(p->Find<QPushButton>(u"scaleForMeButton"_s));
        const SheetPoints points = p->session.Sheet().Points();
        const OwnScale expected = ::ScaleForMe(points, u"Current (mA)"_s, u"Voltage (V)"_s);
        QVERIFY(expected.across.bFound && expected.up.bFound);
        QCOMPARE(p->session.HorizontalTexts(), expected.across.texts);
        QCOMPARE(p->session.VerticalTexts(), expected.up.texts);
        QVERIFY(!expected.text.isEmpty());
        QVERIFY2(p->Results().contains(expected.text), qPrintable(p->Results()));
        // Then the check passes on the scale the recipe made.
        Press(p->Find<QPushButton>(u"checkScaleButton"_s));
        const OwnScaleVerdict verdict
            = CheckOwnScale(expected.up.texts, expected.across.texts, points);
        QCOMPARE(verdict.result, ResultCode::Correct);
        QVERIFY2(p->Results().contains(verdict.message), qPrintable(p->Results()));
    }

    void bestFitInUnits()
    {
        auto p = MakePane();
        Fill(*p);
        QVERIFY(!p->Results().contains(u"V/mA"_s));
        Press(p->Find<QPushButton>(u"showFitButton"_s));
        QVERIFY(p->session.FitShown());
        const FitReport report = ReportSheetFit(p->session.Sheet(), FitModel::WithIntercept);
        QVERIFY(report.slope.contains(u" ± "_s));
        QVERIFY(report.slope.endsWith(u" V/mA"_s));
        QVERIFY2(p->Results().contains(report.slope), qPrintable(p->Results()));
        QVERIFY2(p->Results().contains(report.intercept), qPrintable(p->Results()));
        Press(p->Find<QCheckBox>(u"throughOriginBox"_s));
        QCOMPARE(p->session.Model(), FitModel::ThroughOrigin);
        const FitReport origin = ReportSheetFit(p->session.Sheet(), FitModel::ThroughOrigin);
        QVERIFY(origin.slope != report.slope);
        QVERIFY2(p->Results().contains(origin.slope), qPrintable(p->Results()));
        QVERIFY(!p->Results().contains(report.slope));
        // Copied as it reads.
        QGuiApplication::clipboard()->clear();
        Press(p->Find<QPushButton>(u"copyResultsButton"_s));
        QCOMPARE(QGuiApplication::clipboard()->text(), p->Results());
        // Shown again off.
        Press(p->Find<QPushButton>(u"showFitButton"_s));
        QVERIFY(!p->Results().contains(origin.slope));
    }

    void residualPlotWithTheFit()
    {
        auto p = MakePane();
        Fill(*p);
        QCheckBox *pResiduals = p->Find<QCheckBox>(u"residualPlotBox"_s);
        // Residuals are from the fit: no plot of them before it is shown.
        QVERIFY(!pResiduals->isEnabled());
        Press(p->Find<QPushButton>(u"showFitButton"_s));
        QVERIFY(pResiduals->isEnabled());
        Press(pResiduals);
        QVERIFY(p->session.ResidualPlot());
        QVERIFY(pResiduals->isChecked());
        Press(pResiduals);
        QVERIFY(!p->session.ResidualPlot());
        // Asked for in the session (a restored workspace): the box follows.
        p->session.ShowResidualPlot(true);
        QVERIFY(pResiduals->isChecked());
        Press(p->Find<QPushButton>(u"showFitButton"_s));
        QVERIFY(!pResiduals->isEnabled());
    }

    void everyControlByTab()
    {
        auto p = MakePane();
        const QStringList expected = { u"heading1"_s, u"heading2"_s, u"dataTable"_s,
            u"swapButton"_s, u"acrossTransform"_s, u"upTransform"_s, u"checkScaleButton"_s,
            u"scaleForMeButton"_s, u"showFitButton"_s, u"throughOriginBox"_s, u"residualPlotBox"_s,
            u"resultsText"_s, u"copyResultsButton"_s, u"backButton"_s };
        // Copy results is there for results: something to copy first.
        Fill(*p);
        p->session.ShowFit(true);
        p->Find<QLineEdit>(u"heading1"_s)->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return p->Find<QLineEdit>(u"heading1"_s)->hasFocus(); }));
        QStringList reached;
        for (int n = 0; n < 2 * expected.size(); ++n) {
            QWidget *pFocus = QApplication::focusWidget();
            QVERIFY(pFocus);
            if (!reached.contains(pFocus->objectName())) {
                reached.append(pFocus->objectName());
                QVERIFY2(!pFocus->accessibleName().isEmpty(), qPrintable(pFocus->objectName()));
            }
            QTest::keyClick(pFocus, Qt::Key_Tab);
        }
        QCOMPARE(reached, expected);
    }
};

QTEST_MAIN(TestWorkspacePaneTable)
#include "tst_workspacepanetable.moc"
