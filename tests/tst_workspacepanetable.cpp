// SPDX-License-Identifier: MIT
// The own-data pane's table: typed and pasted cells, a bad cell marked and
// named, deleting, rows in and out, swapped columns, the scale and best fit
// in the table's units, the residual plot with the fit, and every control
// reached by Tab.
#include "workspacepanefixture.h"

// Works the pane's table and buttons with key presses and typed text, then compares the session,
// the table's model and the widgets with each other. Tests that call fill() start from five rows
// of Current (mA) and Voltage (V), and their expected numbers follow from those. Rows and columns
// count from 0 in code, while messages and names such as heading2 count from 1. Scales and fits
// are worked out again with the program's own functions, so those tests check that the pane passes
// the results on, not the arithmetic.
class TestWorkspacePaneTable : public WorkspacePaneFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void typedTable()
    {
        auto p = makePane();
        fill(*p);
        // A reference to the session's own sheet, so the checks further down see each later edit
        // without fetching it again.
        const MeasurementSheet &sheet = p->session.sheet();
        QCOMPARE(sheet.rowCount(), 5);
        QCOMPARE(sheet.text(0, 0), u"1"_s);
        QCOMPARE(sheet.text(2, 1), u"6.2"_s);
        QCOMPARE(sheet.text(4, 1), u"10.1"_s);
        QVERIFY(p->session.hasUnsavedChanges());
        // Enter went on to the cell below; typing there adds a row.
        QCOMPARE(p->table()->currentIndex().row(), 5);
        // Only the second column is filled, yet the row counts: one cell with text is enough to
        // take the sheet from five rows to six.
        Type(u"7\n"_s);
        QCOMPARE(sheet.text(5, 1), u"7"_s);
        QCOMPARE(sheet.rowCount(), 6);
        // A heading typed into its box names the column.
        QLineEdit *heading = p->find<QLineEdit>(u"heading2"_s);
        QCOMPARE(heading->text(), u"Voltage (V)"_s);
        heading->setFocus();
        // Selected so that the typing replaces the old heading and is not added to it.
        heading->selectAll();
        Type(u"Potential (mV)\n"_s);
        // The heading is split at its brackets: "Potential (mV)" gives the quantity Potential and
        // the unit mV.
        QCOMPARE(sheet.column(1).quantity, u"Potential"_s);
        QCOMPARE(sheet.column(1).unit, u"mV"_s);
        QCOMPARE(
            p->table()->model()->headerData(1, Qt::Horizontal).toString(), u"Potential (mV)"_s);
    }

    // The rows column is the sheet's count after the paste. Pasting two lines at row 1, below the
    // typed row, gives 1 + 2 = 3; three lines of which the first is headings give 2. A line break
    // at the end of the text adds no row.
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
        auto p = makePane();
        // One row typed first, which a paste at the top writes over.
        startTable(*p);
        // Tab carries the typing on to the second column, and Enter finishes the row.
        Type(u"0.1\t0.2\n"_s);
        QCOMPARE(p->session.sheet().rowCount(), 1);
        startTable(*p, row, 0);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(p->table(), Qt::Key_V, Qt::ControlModifier);
        const MeasurementSheet &sheet = p->session.sheet();
        QCOMPARE(sheet.rowCount(), rows);
        QCOMPARE(sheet.text(rows - 1, 1), last);
        // Empty for the rows without a heading line: pasting plain numbers must not make up a
        // heading.
        QCOMPARE(sheet.heading(1), heading);
        QCOMPARE(p->find<QLineEdit>(u"heading2"_s)->text(), heading);
        // The model shows one row more than the sheet holds, the blank one for typing.
        QCOMPARE(p->table()->model()->rowCount(), rows + 1);
        // The cursor stays on the row where the paste began and does not move to its end.
        QCOMPARE(p->table()->currentIndex().row(), row);
        QVERIFY(p->session.hasUnsavedChanges());
    }

    void badCellMarkedAndNamed()
    {
        auto p = makePane();
        fill(*p);
        startTable(*p, 2, 1);
        Type(u"abc\n"_s);
        const QModelIndex bad = p->table()->model()->index(2, 1);
        QCOMPARE(bad.data(MeasurementModel::MarkRole).toBool(), true);
        // Row 3 in the message is row 2 of the model, since the user's rows count from 1.
        const QString expected = u"Row 3, Voltage (V): “abc” is not a number."_s;
        QCOMPARE(bad.data(Qt::ToolTipRole).toString(), expected);
        // Named in the results, and to a screen reader in the cell itself.
        QVERIFY2(p->results().contains(expected), qPrintable(p->results()));
        // Goes through the accessibility interface, as a screen reader does, so the reason has to
        // be given in words and not by colour alone.
        QAccessibleInterface *pTable = QAccessible::queryAccessibleInterface(p->table());
        QVERIFY(pTable && pTable->tableInterface());
        QAccessibleInterface *cell = pTable->tableInterface()->cellAt(2, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), u"abc"_s);
        QCOMPARE(cell->text(QAccessible::Description), expected);
        // Marked on the screen: the cell's background, away from its text,
        // is the mark's colour, and a good cell's is not.
        p->table()->setCurrentIndex(p->table()->model()->index(0, 0));
        // The cursor and the selection are taken off the bad cell first, as their highlight could
        // cover the colour being looked for.
        p->table()->clearSelection();
        const QImage image = p->table()->viewport()->grab().toImage();
        // Samples a point 3 pixels in from the cell's left edge and halfway down. visualRect() is
        // in logical pixels and the image in device pixels, hence the ratio: at 2, a cell whose
        // left edge is at 100 is sampled at x = 206.
        const auto background = [&](int row, int nColumn) {
            const QRect rect = p->table()->visualRect(p->table()->model()->index(row, nColumn));
            const qreal ratio = image.devicePixelRatio();
            return image.pixelColor(QPoint(
                int((rect.left() + 3) * ratio), int((rect.top() + rect.height() / 2) * ratio)));
        };
        QCOMPARE(background(2, 1), QColor(255, 214, 214));
        QVERIFY(background(3, 1) != QColor(255, 214, 214));
        // The point is left out of the fit.
        QCOMPARE(p->session.sheet().usablePointCount(), 4);
    }

    void deleteEmptiesCells()
    {
        auto p = makePane();
        fill(*p);
        startTable(*p, 1, 0);
        // With Shift, Right and then Down stretch the selection from one cell to a block of two by
        // two: rows 1 and 2 in both columns.
        QTest::keyClick(p->table(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(p->table(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(p->table(), Qt::Key_Delete);
        const MeasurementSheet &sheet = p->session.sheet();
        // Opposite corners of the block are checked for being emptied, then a cell just above it
        // and one just below it for being left alone.
        QCOMPARE(sheet.text(1, 0), QString());
        QCOMPARE(sheet.text(2, 1), QString());
        QCOMPARE(sheet.text(0, 1), u"2.1"_s);
        QCOMPARE(sheet.text(3, 0), u"4"_s);
        // Delete empties cells and keeps their rows, so the count stays at 5 while the usable
        // points drop to 3.
        QCOMPARE(sheet.rowCount(), 5);
        QCOMPARE(sheet.usablePointCount(), 3);
    }

    void rowsInAndOut()
    {
        auto p = makePane();
        fill(*p);
        const MeasurementSheet &sheet = p->session.sheet();
        startTable(*p, 1, 1);
        // The new row goes in above the current one: what was in row 1 is found in row 2
        // afterwards, and the cursor is on the empty row.
        QTest::keyClick(p->table(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(sheet.rowCount(), 6);
        QCOMPARE(sheet.text(1, 0), QString());
        QCOMPARE(sheet.text(2, 0), u"2"_s);
        QCOMPARE(p->table()->currentIndex().row(), 1);
        // The new row typed into, from the column the cursor was in.
        QCOMPARE(p->table()->currentIndex().column(), 1);
        Type(u"3\n"_s);
        QCOMPARE(sheet.text(1, 1), u"3"_s);
        QCOMPARE(sheet.text(2, 1), u"3.9"_s);
        // Two rows chosen, then removed.
        startTable(*p, 3, 0);
        QTest::keyClick(p->table(), Qt::Key_Down, Qt::ShiftModifier);
        // With Ctrl the whole rows go, though only cells of the first column are selected. The
        // first column read 1, empty, 2, 3, 4, 5; taking out rows 3 and 4 leaves 1, empty, 2, 5.
        QTest::keyClick(p->table(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(sheet.rowCount(), 4);
        QCOMPARE(sheet.text(2, 0), u"2"_s);
        QCOMPARE(sheet.text(3, 0), u"5"_s);
        // In the table's context menu too, with their keys.
        const QList<QAction *> actions = p->table()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), u"Insert row"_s);
        QCOMPARE(actions.at(1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        QVERIFY(p->session.hasUnsavedChanges());
    }

    void swapped()
    {
        auto p = makePane();
        fill(*p);
        auto *axes = p->find<QLabel>(u"axesLabel"_s);
        QCOMPARE(axes->text(), u"Across: Current (mA). Up: Voltage (V)."_s);
        press(p->find<QPushButton>(u"swapButton"_s));
        // The second column now runs across, and the label has to change places with it.
        QCOMPARE(p->session.sheet().acrossColumn(), 1);
        QCOMPARE(axes->text(), u"Across: Voltage (V). Up: Current (mA)."_s);
        // What a column is shown as follows its heading.
        auto *pUp = p->find<QComboBox>(u"upTransform"_s);
        QCOMPARE(pUp->itemText(2), u"√y"_s);
        pUp->setFocus();
        // One Down key moves the box on by one entry, which is enough to change the session
        // without opening the list.
        QTest::keyClick(pUp, Qt::Key_Down);
        QCOMPARE(p->session.upTransform(), ColumnTransform::Square);
        // The transform belongs to the column now going up, Current after the swap, and squares
        // its unit along with its quantity.
        QCOMPARE(axes->text(), u"Across: Voltage (V). Up: Current² (mA²)."_s);
    }

    void scaleForMe()
    {
        auto p = makePane();
        fill(*p);
        press(p->find<QPushButton>(u"scaleForMeButton"_s));
        const SheetPoints points = p->session.sheet().points();
        // The leading :: is needed: inside this class the plain name means the test slot, which
        // hides the free function.
        const OwnScale expected = ::scaleForMe(points, u"Current (mA)"_s, u"Voltage (V)"_s);
        // Makes sure there is a scale to compare, as two empty lists would also be equal.
        QVERIFY(expected.across.found && expected.up.found);
        QCOMPARE(p->session.horizontalTexts(), expected.across.texts);
        QCOMPARE(p->session.verticalTexts(), expected.up.texts);
        // Every string contains the empty one, so without this the check below could pass on no
        // text at all.
        QVERIFY(!expected.text.isEmpty());
        QVERIFY2(p->results().contains(expected.text), qPrintable(p->results()));
        // Then the check passes on the scale the recipe made.
        press(p->find<QPushButton>(u"checkScaleButton"_s));
        // The texts for up come before those for across here, the other way round from
        // scaleForMe() above.
        const OwnScaleVerdict verdict
            = checkOwnScale(expected.up.texts, expected.across.texts, points);
        QCOMPARE(verdict.result, ResultCode::Correct);
        QVERIFY2(p->results().contains(verdict.message), qPrintable(p->results()));
    }

    void bestFitInUnits()
    {
        auto p = makePane();
        fill(*p);
        // The unit must be missing beforehand, or finding the fit in the results later would prove
        // less.
        QVERIFY(!p->results().contains(u"V/mA"_s));
        press(p->find<QPushButton>(u"showFitButton"_s));
        QVERIFY(p->session.isFitShown());
        const FitReport report = reportSheetFit(p->session.sheet(), FitModel::WithIntercept);
        QVERIFY(report.slope.contains(u" ± "_s));
        // The slope's unit is that of the column going up over that of the column going across.
        QVERIFY(report.slope.endsWith(u" V/mA"_s));
        QVERIFY2(p->results().contains(report.slope), qPrintable(p->results()));
        QVERIFY2(p->results().contains(report.intercept), qPrintable(p->results()));
        // Pressed while the fit is shown, so the results have to be written anew for the other
        // model.
        press(p->find<QCheckBox>(u"throughOriginBox"_s));
        QCOMPARE(p->session.model(), FitModel::ThroughOrigin);
        const FitReport origin = reportSheetFit(p->session.sheet(), FitModel::ThroughOrigin);
        // The two slopes must differ as text for the next checks to tell whether the old one has
        // gone from the results.
        QVERIFY(origin.slope != report.slope);
        QVERIFY2(p->results().contains(origin.slope), qPrintable(p->results()));
        QVERIFY(!p->results().contains(report.slope));
        // Copied as it reads.
        QGuiApplication::clipboard()->clear();
        press(p->find<QPushButton>(u"copyResultsButton"_s));
        QCOMPARE(QGuiApplication::clipboard()->text(), p->results());
        // Shown again off.
        press(p->find<QPushButton>(u"showFitButton"_s));
        QVERIFY(!p->results().contains(origin.slope));
    }

    void residualPlotWithTheFit()
    {
        auto p = makePane();
        fill(*p);
        QCheckBox *residuals = p->find<QCheckBox>(u"residualPlotBox"_s);
        // Residuals are from the fit: no plot of them before it is shown.
        QVERIFY(!residuals->isEnabled());
        press(p->find<QPushButton>(u"showFitButton"_s));
        QVERIFY(residuals->isEnabled());
        press(residuals);
        QVERIFY(p->session.residualPlot());
        QVERIFY(residuals->isChecked());
        press(residuals);
        QVERIFY(!p->session.residualPlot());
        // Asked for in the session (a restored workspace): the box follows.
        p->session.showResidualPlot(true);
        QVERIFY(residuals->isChecked());
        // Hiding the fit disables the box again, as there is nothing left to take residuals from.
        press(p->find<QPushButton>(u"showFitButton"_s));
        QVERIFY(!residuals->isEnabled());
    }

    void everyControlByTab()
    {
        auto p = makePane();
        // Object names in the order Tab must reach them. A control added to the pane, moved or
        // renamed has to be changed here too.
        const QStringList expected = { u"heading1"_s, u"heading2"_s, u"dataTable"_s,
            u"swapButton"_s, u"acrossTransform"_s, u"upTransform"_s, u"checkScaleButton"_s,
            u"scaleForMeButton"_s, u"showFitButton"_s, u"throughOriginBox"_s, u"residualPlotBox"_s,
            u"resultsText"_s, u"copyResultsButton"_s, u"backButton"_s };
        // Copy results is there for results: something to copy first.
        fill(*p);
        // The fit is shown so that the residual plot box is enabled; Tab passes over disabled
        // controls.
        p->session.showFit(true);
        p->find<QLineEdit>(u"heading1"_s)->setFocus();
        // The focus arrives only once the window is active, so the walk waits for it before
        // sending keys.
        QVERIFY(QTest::qWaitFor([&] { return p->find<QLineEdit>(u"heading1"_s)->hasFocus(); }));
        QStringList reached;
        // Twice as many presses as names, 28 for 14. The slack allows for a control that keeps the
        // focus for more than one Tab, and a name met again is not recorded twice.
        for (int n = 0; n < 2 * expected.size(); ++n) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (!reached.contains(focus->objectName())) {
                reached.append(focus->objectName());
                // Each control reached also needs a name for screen readers; its object name is
                // printed if that is missing.
                QVERIFY2(!focus->accessibleName().isEmpty(), qPrintable(focus->objectName()));
            }
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Compares order as well as content, so an extra control or one without an object name
        // fails here too.
        QCOMPARE(reached, expected);
    }
};

// Each test file has a main() of its own this way, so the two are built as separate programs.
QTEST_MAIN(TestWorkspacePaneTable)
#include "tst_workspacepanetable.moc"
