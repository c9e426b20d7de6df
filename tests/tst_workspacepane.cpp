// SPDX-License-Identifier: MIT
#include "app/workspacepane.h"
#include "exercise/measurementmodel.h"
#include "modalanswer.h"
#include "session/workspacesession.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

// The own-data pane offscreen, by keys as a student without a mouse works
// it: a table typed and pasted, a bad cell marked and named, the columns
// swapped, the scale made, the fit shown, and the question about unsaved
// changes answered in its real dialog.
class TestWorkspacePane : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run: files and settings.ini stay from test to test, so a test that
    // depends on a file being absent removes it first.
    QTemporaryDir m_dir;

    // The pane with the session and settings it works on, shown and made the active window, since
    // key presses need a widget that holds the focus.
    struct Pane
    {
        explicit Pane(const QString &ini)
            : settings(ini, QSettings::IniFormat)
            , session(&settings)
            , pane(session)
        {
            pane.resize(420, 760);
            pane.show();
            pane.activateWindow();
        }
        // The order of these three members matters: the session is built on the settings and the
        // pane on the session, and they are destroyed the other way round.
        QSettings settings;
        CWorkspaceSession session;
        CWorkspacePane pane;
        // Looks a widget up by its object name. A missing one ends the whole run, so the result is
        // never null and callers use it directly.
        template <typename T> T *Find(const QString &name)
        {
            T *pWidget = pane.findChild<T *>(name);
            if (!pWidget)
                qFatal("no widget %s", qPrintable(name));
            return pWidget;
        }
        QTableView *Table() { return pane.Table(); }
        QString Results() { return pane.Results()->toPlainText(); }
    };
    // Returns once the window is exposed. QVERIFY returns without a value and so cannot stand in a
    // function that gives one back; qFatal takes its place.
    std::unique_ptr<Pane> MakePane()
    {
        auto pPane = std::make_unique<Pane>(m_dir.filePath(u"settings.ini"_s));
        if (!QTest::qWaitForWindowExposed(&pPane->pane))
            qFatal("the pane was not shown");
        return pPane;
    }
    // Keys into whatever has the focus: "\t" is Tab, "\n" Enter, the rest
    // typed as they are.
    static void Type(const QString &text)
    {
        for (const QChar c : text) {
            // Asked anew for each character, because a Tab, an Enter or a cell's editor opening
            // moves the focus.
            QWidget *pFocus = QApplication::focusWidget();
            // A failure here leaves just this helper; the test that called it goes on to its next
            // line.
            QVERIFY(pFocus);
            if (c == u'\t')
                QTest::keyClick(pFocus, Qt::Key_Tab);
            else if (c == u'\n') {
                QTest::keyClick(pFocus, Qt::Key_Return);
                // A cell's editor commits on Enter by a queued call.
                QCoreApplication::processEvents();
            } else
                QTest::keyClicks(pFocus, QString(c));
        }
    }
    // Puts the cursor on a cell and waits until the table really has the focus, so that the keys
    // that follow land there.
    static void StartTable(Pane &p, int nRow = 0, int nColumn = 0)
    {
        p.Table()->setFocus();
        p.Table()->setCurrentIndex(p.Table()->model()->index(nRow, nColumn));
        QVERIFY(QTest::qWaitFor([&p] { return p.Table()->hasFocus(); }));
    }
    // Five rows typed, with the headings set directly in the sheet. Tab goes from the second
    // column to the first of the next row, so 1 and 2.1 fill row 0, 2 and 3.9 row 1. The last
    // Enter commits 10.1 and leaves the cursor below it, in row 5, column 1. The sheet then has
    // unsaved changes.
    static void Fill(Pane &p)
    {
        p.session.Sheet().SetColumn(0, { u"Current"_s, u"mA"_s });
        p.session.Sheet().SetColumn(1, { u"Voltage"_s, u"V"_s });
        StartTable(p);
        Type(u"1\t2.1\t2\t3.9\t3\t6.2\t4\t7.8\t5\t10.1\n"_s);
    }
    // Works a button or check box with the space bar. A disabled widget takes no focus, so
    // pressing one fails at the wait.
    static void Press(QWidget *pWidget)
    {
        pWidget->setFocus();
        QVERIFY(QTest::qWaitFor([pWidget] { return pWidget->hasFocus(); }));
        QTest::keyClick(pWidget, Qt::Key_Space);
    }
    // Makes an answer for AnswerNextModal that clicks the button with this object name. For a
    // message box it first copies the question to `pMessage`, if given, so that string must
    // outlive the answer. With no such button, nothing is clicked.
    static ModalAnswers::Answer Click(const QString &button, QString *pMessage = nullptr)
    {
        return [button, pMessage](QDialog &dialog) {
            if (auto *pBox = qobject_cast<QMessageBox *>(&dialog); pBox && pMessage)
                *pMessage = pBox->text();
            QPushButton *pButton = dialog.findChild<QPushButton *>(button);
            if (pButton)
                QTest::mouseClick(pButton, Qt::LeftButton);
        };
    }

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
        // The headings alone were set past the keyboard; the typed cells went through the table.
        QVERIFY(p->session.HasUnsavedChanges());
        // Enter went on to the cell below; typing there adds a row.
        QCOMPARE(p->Table()->currentIndex().row(), 5);
        // Row 5 is the blank one below the data: a value in its second cell is enough to make it
        // the sixth row.
        Type(u"7\n"_s);
        QCOMPARE(sheet.Text(5, 1), u"7"_s);
        QCOMPARE(sheet.RowCount(), 6);
        // A heading typed into its box names the column.
        QLineEdit *pHeading = p->Find<QLineEdit>(u"heading2"_s);
        QCOMPARE(pHeading->text(), u"Voltage (V)"_s);
        pHeading->setFocus();
        pHeading->selectAll();
        // The heading is taken apart at the brackets into quantity and unit, and the table's
        // header shows it put together again.
        Type(u"Potential (mV)\n"_s);
        QCOMPARE(sheet.Column(1).quantity, u"Potential"_s);
        QCOMPARE(sheet.Column(1).unit, u"mV"_s);
        QCOMPARE(
            p->Table()->model()->headerData(1, Qt::Horizontal).toString(), u"Potential (mV)"_s);
    }

    // `row` is where the paste begins, `rows` the number of rows afterwards, `last` the second
    // cell of the last row and `heading` that of the second column.
    void pasted_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("heading");
        QTest::newRow("tabs") << u"1\t2\n3\t4\n5\t6\n"_s << 0 << 3 << u"6"_s << QString();
        // Pasted at row 1, the two rows go below the typed one, which stays: 1 + 2 = 3.
        QTest::newRow("commas, below") << u"7,8\n9,10"_s << 1 << 3 << u"10"_s << QString();
        // The first line holds words, so it becomes the headings and two rows of data remain.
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
        // The cursor sets the top left cell of the paste.
        StartTable(*p, row, 0);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(p->Table(), Qt::Key_V, Qt::ControlModifier);
        const CMeasurementSheet &sheet = p->session.Sheet();
        QCOMPARE(sheet.RowCount(), rows);
        QCOMPARE(sheet.Text(rows - 1, 1), last);
        QCOMPARE(sheet.Heading(1), heading);
        QCOMPARE(p->Find<QLineEdit>(u"heading2"_s)->text(), heading);
        // The model shows one row more than the sheet has, the blank one for typing on.
        QCOMPARE(p->Table()->model()->rowCount(), rows + 1);
        // The cursor stays where the paste began instead of moving to its end.
        QCOMPARE(p->Table()->currentIndex().row(), row);
        QVERIFY(p->session.HasUnsavedChanges());
    }

    void badCellMarkedAndNamed()
    {
        auto p = MakePane();
        Fill(*p);
        // Row 2 counted from zero, which the message to the student counts from one: "Row 3".
        StartTable(*p, 2, 1);
        Type(u"abc\n"_s);
        const QModelIndex bad = p->Table()->model()->index(2, 1);
        QCOMPARE(bad.data(CMeasurementModel::MarkRole).toBool(), true);
        const QString expected = u"Row 3, Voltage (V): “abc” is not a number."_s;
        QCOMPARE(bad.data(Qt::ToolTipRole).toString(), expected);
        // Named in the results, and to a screen reader in the cell itself.
        QVERIFY2(p->Results().contains(expected), qPrintable(p->Results()));
        // Asks as a screen reader would: the cell's name is the text typed, and the fault is its
        // description.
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
        // Reads a pixel 3 to the right of the cell's left edge at half its height. The picture is
        // in device pixels and the cell's rectangle is not, hence the ratio: at a ratio of 2, an x
        // of 10 is read at 26.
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
        // The two shifted arrows stretch the selection from (1, 0) to (2, 1), a block of two by
        // two.
        QTest::keyClick(p->Table(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(p->Table(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(p->Table(), Qt::Key_Delete);
        const CMeasurementSheet &sheet = p->session.Sheet();
        QCOMPARE(sheet.Text(1, 0), QString());
        QCOMPARE(sheet.Text(2, 1), QString());
        QCOMPARE(sheet.Text(0, 1), u"2.1"_s);
        QCOMPARE(sheet.Text(3, 0), u"4"_s);
        // Emptied rows still count as rows, but without numbers they give no points: 5 rows, 3
        // points.
        QCOMPARE(sheet.RowCount(), 5);
        QCOMPARE(sheet.UsablePointCount(), 3);
    }

    void rowsInAndOut()
    {
        auto p = MakePane();
        Fill(*p);
        const CMeasurementSheet &sheet = p->session.Sheet();
        StartTable(*p, 1, 1);
        // The blank row goes in at the cursor, and the rows from there on move down by one: the 2
        // that stood in row 1 is now in row 2.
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
        // With Ctrl the rows themselves go, where Delete alone just empties cells. 1, blank, 2, 5
        // remain.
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
        // Swapping changes which column is drawn across; the texts follow from that.
        QCOMPARE(p->session.Sheet().AcrossColumn(), 1);
        QCOMPARE(pAxes->text(), u"Across: Voltage (V). Up: Current (mA)."_s);
        // What a column is shown as follows its heading.
        auto *pUp = p->Find<QComboBox>(u"upTransform"_s);
        QCOMPARE(pUp->itemText(2), u"√y"_s);
        pUp->setFocus();
        // One step down the list takes effect at once, without Enter, and the axis text squares
        // the unit along with the quantity.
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
        // The recipe is run here on the same points and headings, so the test compares the pane
        // with the function rather than with fixed numbers.
        const OwnScale expected = ::ScaleForMe(points, u"Current (mA)"_s, u"Voltage (V)"_s);
        // Had no scale been found, the comparisons below would say little.
        QVERIFY(expected.across.bFound && expected.up.bFound);
        QCOMPARE(p->session.HorizontalTexts(), expected.across.texts);
        QCOMPARE(p->session.VerticalTexts(), expected.up.texts);
        QVERIFY(!expected.text.isEmpty());
        QVERIFY2(p->Results().contains(expected.text), qPrintable(p->Results()));
        // Then the check passes on the scale the recipe made.
        Press(p->Find<QPushButton>(u"checkScaleButton"_s));
        // The vertical texts come first in this call, whereas ScaleForMe takes the horizontal
        // heading first.
        const OwnScaleVerdict verdict
            = CheckOwnScale(expected.up.texts, expected.across.texts, points);
        QCOMPARE(verdict.result, ResultCode::Correct);
        QVERIFY2(p->Results().contains(verdict.message), qPrintable(p->Results()));
    }

    void bestFitInUnits()
    {
        auto p = MakePane();
        Fill(*p);
        // The unit of a slope is the up unit over the across unit. It is absent at first, which
        // shows that it comes with the fit.
        QVERIFY(!p->Results().contains(u"V/mA"_s));
        Press(p->Find<QPushButton>(u"showFitButton"_s));
        QVERIFY(p->session.FitShown());
        // For the typed table the slope is 19.9 / 10 = 1.99 V/mA, with an intercept of 6.02 - 1.99
        // × 3 = 0.05 V.
        const FitReport report = ReportSheetFit(p->session.Sheet(), FitModel::WithIntercept);
        QVERIFY(report.slope.contains(u" ± "_s));
        QVERIFY(report.slope.endsWith(u" V/mA"_s));
        QVERIFY2(p->Results().contains(report.slope), qPrintable(p->Results()));
        QVERIFY2(p->Results().contains(report.intercept), qPrintable(p->Results()));
        Press(p->Find<QCheckBox>(u"throughOriginBox"_s));
        QCOMPARE(p->session.Model(), FitModel::ThroughOrigin);
        const FitReport origin = ReportSheetFit(p->session.Sheet(), FitModel::ThroughOrigin);
        // Through the origin the slope is 110.2 / 55, about 2.004. The two must differ as text, or
        // the checks below could not tell which fit is shown.
        QVERIFY(origin.slope != report.slope);
        QVERIFY2(p->Results().contains(origin.slope), qPrintable(p->Results()));
        // The new fit takes the place of the old one instead of being added below it.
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
        // Hiding the fit takes away what the residuals are measured from, so the box is disabled
        // again.
        Press(p->Find<QPushButton>(u"showFitButton"_s));
        QVERIFY(!pResiduals->isEnabled());
    }

    void everyControlByTab()
    {
        auto p = MakePane();
        // The object names in the order in which Tab should reach them. A control that is added,
        // removed or moved in that order has to be changed here too.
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
        // Twice as many presses as controls, 28 for 14. A name is kept at its first visit, so
        // coming round again adds nothing.
        for (int n = 0; n < 2 * expected.size(); ++n) {
            QWidget *pFocus = QApplication::focusWidget();
            QVERIFY(pFocus);
            if (!reached.contains(pFocus->objectName())) {
                reached.append(pFocus->objectName());
                // Checked once for each control reached: without an accessible name a screen
                // reader could not tell what it is.
                QVERIFY2(!pFocus->accessibleName().isEmpty(), qPrintable(pFocus->objectName()));
            }
            QTest::keyClick(pFocus, Qt::Key_Tab);
        }
        // Compares the order as well as the names, so a stop that is not in the list fails too.
        QCOMPARE(reached, expected);
    }

    // `answer` is the object name of the button to click; empty means that no question is
    // expected. `left` tells whether the pane is then left, `saved` whether the file is written.
    void leaving_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing changed, no question") << false << QString() << true << false;
        QTest::newRow("thrown away") << true << u"discardButton"_s << true << false;
        QTest::newRow("stayed") << true << u"cancelButton"_s << false << false;
        QTest::newRow("saved") << true << u"saveButton"_s << true << true;
    }
    void leaving()
    {
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(bool, left);
        QFETCH(bool, saved);
        auto p = MakePane();
        if (edited)
            Fill(*p);
        const QString path = m_dir.filePath(u"left.csv"_s);
        // The rows share the folder, so a file from an earlier row would look like one saved by
        // this row.
        QFile::remove(path);
        // Stands in for the file dialog, which would otherwise wait for someone to choose.
        p->pane.SetSaveFileAsker([path](QWidget *) { return path; });
        QSignalSpy back(&p->pane, &CWorkspacePane::backToLessons);
        QString message;
        if (answer.isEmpty()) {
            Press(p->Find<QPushButton>(u"backButton"_s));
        } else {
            // The answer has to be in place before the press: the question is modal, and the press
            // may not return until it is answered.
            auto answered = AnswerNextModal(Click(answer, &message));
            Press(p->Find<QPushButton>(u"backButton"_s));
            QVERIFY(QTest::qWaitFor([&answered] { return answered.Remaining() == 0; }, 10000));
            QCOMPARE(message, u"The table has changes that are not saved. Save them?"_s);
        }
        // The signal comes exactly once when the pane is left, and not at all when the student
        // stays.
        QCOMPARE(back.count(), left ? 1 : 0);
        QCOMPARE(QFile::exists(path), saved);
        // Throwing the changes away leaves the pane but does not mark them as saved: the session
        // still reports them.
        QCOMPARE(p->session.HasUnsavedChanges(), edited && !saved);
        if (saved)
            QCOMPARE(p->session.FilePath(), path);
    }

    void refusedFileSaysWhy()
    {
        auto p = MakePane();
        const QString path = m_dir.filePath(u"words.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Words in both columns and no number, so there is nothing to plot.
        file.write("Name,Colour\nanna,red\n");
        file.close();
        QSignalSpy finished(&p->session, &CWorkspaceSession::openFinished);
        QString message;
        // Takes down the message and closes the dialog with Enter, as a student at the keyboard
        // would.
        auto answered = AnswerNextModal([&message](CMessageDlg &dlg) {
            message = dlg.Message();
            QTest::keyClick(&dlg, Qt::Key_Return);
        });
        p->pane.SetOpenFileAsker([path](QWidget *) { return path; });
        p->pane.AskOpenData();
        QVERIFY(QTest::qWaitFor([&answered] { return answered.Remaining() == 0; }, 10000));
        // The signal may have come while the dialog was awaited. Waiting alone would then miss it
        // and run out, so the count is looked at first.
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QVERIFY2(
            message.startsWith(u"Plotwise could not open “words.csv”. "_s), qPrintable(message));
        QCOMPARE(p->session.Sheet().RowCount(), 0);
    }

    // Opens by path, past the file dialog, and then follows the file through an edit and a save
    // back to the same place.
    void openedFileShown()
    {
        auto p = MakePane();
        const QString path = m_dir.filePath(u"good.tsv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Time (s)\tSpeed (m/s)\n1\t2\n2\t4.1\n3\t5.9\n");
        file.close();
        QSignalSpy finished(&p->session, &CWorkspaceSession::openFinished);
        p->pane.OpenData(path);
        // The reading ends after OpenData has returned, so the test waits for the signal before it
        // looks at the table.
        QVERIFY(finished.wait(10000));
        // Three rows of data and the blank one below them.
        QCOMPARE(p->Table()->model()->rowCount(), 4);
        QCOMPARE(p->Table()->model()->index(2, 1).data().toString(), u"5.9"_s);
        QCOMPARE(p->Find<QLineEdit>(u"heading1"_s)->text(), u"Time (s)"_s);
        QVERIFY(!p->session.HasUnsavedChanges());
        // Saved back to the same file without a question.
        StartTable(*p, 0, 1);
        // The cell held 2, and the file as written nowhere contains "2.0", so finding it later
        // proves the edit was saved.
        Type(u"2.0\n"_s);
        QVERIFY(p->pane.SaveData());
        QVERIFY(!p->session.HasUnsavedChanges());
        // The same QFile, closed above, is opened again to read what the pane wrote.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("2.0"));
    }

    // The content is the same in both rows; the ending of the name decides whether the file is
    // taken.
    void dropped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("csv") << u"dropped.csv"_s << true;
        QTest::newRow("picture") << u"dropped.png"_s << false;
    }
    void dropped()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        auto p = MakePane();
        const QString path = m_dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Mass (kg),Weight (N)\n1,9.8\n2,19.6\n");
        file.close();
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(path) });
        const QPoint at = p->pane.rect().center();
        // Events built by hand and sent straight to the pane, since no real drag takes place
        // offscreen.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&p->pane, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        QSignalSpy finished(&p->session, &CWorkspaceSession::openFinished);
        // Sent even after a refused entry, which a real drag would not do: the drop has to turn
        // the file away by itself.
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&p->pane, &drop);
        if (taken) {
            QVERIFY(finished.wait(10000));
            QCOMPARE(p->session.FilePath(), path);
            QCOMPARE(p->session.Sheet().Heading(1), u"Weight (N)"_s);
        } else {
            // There is no signal to wait for, so the test gives a wrongly started reading a moment
            // to show itself.
            QTest::qWait(50);
            QCOMPARE(finished.count(), 0);
            QCOMPARE(p->session.Sheet().RowCount(), 0);
        }
    }

    void openingAsksFirst()
    {
        auto p = MakePane();
        Fill(*p);
        const QString path = m_dir.filePath(u"other.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a,b\n1,2\n");
        file.close();
        {
            // Each try has its own answer in its own block, and it must have been used up by the
            // time OpenData returns.
            auto answered = AnswerNextModal(Click(u"cancelButton"_s));
            p->pane.OpenData(path);
            QCOMPARE(answered.Remaining(), 0);
        }
        // Cancel starts no reading, so the table can be checked at once.
        QVERIFY(!p->session.IsOpening());
        QCOMPARE(p->session.Sheet().RowCount(), 5);
        // Made after the cancelled try, so it counts just the opening that follows.
        QSignalSpy finished(&p->session, &CWorkspaceSession::openFinished);
        {
            auto answered = AnswerNextModal(Click(u"discardButton"_s));
            p->pane.OpenData(path);
            QCOMPARE(answered.Remaining(), 0);
        }
        QVERIFY(finished.wait(10000));
        // "a,b" is read as headings, which leaves one row in place of the five typed ones.
        QCOMPARE(p->session.Sheet().RowCount(), 1);
        QCOMPARE(p->session.FilePath(), path);
    }

    void longFileCancelled()
    {
        auto p = MakePane();
        Fill(*p);
        // Saving first leaves no changes to ask about, and gives the session a path that the
        // cancelled opening must leave alone.
        QVERIFY(p->session.SaveAs(m_dir.filePath(u"kept.csv"_s)));
        const QString path = m_dir.filePath(u"long.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes = "Time (s),Distance (m)\n";
        // Two million rows, so that the reading lasts long enough for its progress to appear and
        // be cancelled.
        for (int n = 0; n < 2000000; ++n)
            bytes += QByteArray::number(n) + ',' + QByteArray::number(n * 0.25) + '\n';
        file.write(bytes);
        file.close();
        QSignalSpy finished(&p->session, &CWorkspaceSession::openFinished);
        // The table has the focus before the opening, which is what the end of the test expects to
        // find again.
        StartTable(*p);
        p->pane.OpenData(path);
        // The window goes on taking events while the file is read, and the
        // progress has its dialog, whose Cancel stops the reading.
        QProgressDialog *pProgress = nullptr;
        // Ends when the dialog is visible or the reading is over, whichever comes first. A file
        // read too quickly then fails below with its own message rather than after the full 20
        // seconds.
        QVERIFY(QTest::qWaitFor(
            [&] {
                pProgress = p->pane.findChild<QProgressDialog *>(u"openProgress"_s);
                return (pProgress && pProgress->isVisible()) || !finished.isEmpty();
            },
            20000));
        QVERIFY2(finished.isEmpty(), "the file was read before its progress was shown");
        // Progress is given in thousandths.
        QCOMPARE(pProgress->maximum(), 1000);
        QVERIFY(pProgress->value() < 1000);
        QPushButton *pCancel = pProgress->findChild<QPushButton *>();
        QVERIFY(pCancel && pCancel->isVisible());
        QCOMPARE(pCancel->text(), u"Cancel"_s);
        // The table the file would replace takes no edits meanwhile.
        QVERIFY(!p->Table()->isEnabled());
        QVERIFY(!p->Find<QLineEdit>(u"heading1"_s)->isEnabled());
        QTest::mouseClick(pCancel, Qt::LeftButton);
        QVERIFY(finished.count() == 1 || finished.wait(20000));
        // The signal's first value tells whether the file was opened; a cancelled reading reports
        // false.
        QCOMPARE(finished.first().first().toBool(), false);
        // Nothing of the part already read gets into the table: the five rows and their path are
        // as before.
        QCOMPARE(p->session.Sheet().RowCount(), 5);
        QCOMPARE(p->session.FilePath(), m_dir.filePath(u"kept.csv"_s));
        // The dialog may go away a little after the signal, so the test waits until the pane no
        // longer has it as a child. `pProgress` must not be used from here on.
        QVERIFY(QTest::qWaitFor(
            [&] { return !p->pane.findChild<QProgressDialog *>(u"openProgress"_s); }));
        QVERIFY(p->Table()->isEnabled());
        QVERIFY(p->Find<QLineEdit>(u"heading1"_s)->isEnabled());
        // The focus is the table's again, as the window comes back.
        QCOMPARE(p->pane.focusWidget(), p->Table());
        p->pane.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return p->Table()->hasFocus(); }));
    }

    // The check goes by the name alone, so these paths need not exist. Upper and lower case count
    // the same, and a name without an ending is refused.
    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taken");
        QTest::newRow("csv") << u"/tmp/a.csv"_s << true;
        QTest::newRow("upper case") << u"/tmp/A.CSV"_s << true;
        QTest::newRow("tsv") << u"lab.tsv"_s << true;
        QTest::newRow("txt") << u"lab.txt"_s << true;
        QTest::newRow("picture") << u"lab.png"_s << false;
        QTest::newRow("none") << u"lab"_s << false;
    }
    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, taken);
        QCOMPARE(IsMeasurementFileName(path), taken);
    }
};

QTEST_MAIN(TestWorkspacePane)
#include "tst_workspacepane.moc"
