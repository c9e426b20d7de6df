// SPDX-License-Identifier: MIT
#include "exercise/measurementmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The student's table as an item model: every change checked by Qt's own
// model tester, the cells and marks read back through the roles a view asks
// for.
class TestMeasurementModel : public QObject
{
    Q_OBJECT

private:
    // The sheet's cells as "a|b;c|d" (rows by semicolons).
    static QString cells(const MeasurementSheet &sheet)
    {
        // Joining tells an empty sheet from a sheet with one blank row: the first gives an empty
        // string, the second gives "|".
        QStringList rows;
        for (qsizetype r = 0; r < sheet.rowCount(); ++r)
            rows.append(sheet.text(r, 0) + u'|' + sheet.text(r, 1));
        return rows.join(u';');
    }

private slots:
    // The count is of the edits that change the sheet, not of the edits made.
    // "0,0,1/0,0,1/0,1,x/0,1,x" holds four edits, and two of them count.
    void edits_data()
    {
        // Edits as "row,column,text" separated by "/", and the cells that
        // follow.
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("nEdited");
        QTest::newRow("typed row by row")
            << u"0,0,1/0,1,2.5/1,0,2/1,1,4.9"_s << u"1|2.5;2|4.9"_s << 4;
        // On an empty sheet row 0 is the model's extra row. Typing in its second column makes a
        // real row whose first cell stays empty, hence "|7".
        QTest::newRow("the empty row below") << u"0,1,7"_s << u"|7"_s << 1;
        // The blank is dropped before anything is stored, so no row is made and no signal is sent,
        // though setData() still has to return true.
        QTest::newRow("blank into the empty row adds none") << u"0,0, "_s << QString() << 0;
        QTest::newRow("as typed, blanks around dropped")
            << u"0,0, 1.50 /0,1,+3"_s << u"1.50|+3"_s << 2;
        QTest::newRow("the same text again is no change")
            << u"0,0,1/0,0,1/0,1,x/0,1,x"_s << u"1|x"_s << 2;
        // Both edits count, since a bad text is stored like a good one and replacing it is a
        // second change.
        QTest::newRow("mended") << u"0,0,abc/0,0,12"_s << u"12|"_s << 2;
    }
    void edits()
    {
        QFETCH(QString, edits);
        QFETCH(QString, cells);
        QFETCH(int, nEdited);
        MeasurementSheet sheet;
        MeasurementModel model(sheet);
        // The tester is attached before the first edit, so it checks each signal the model sends
        // from then on. In QtTest mode an inconsistency fails the running test.
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy edited(&model, &MeasurementModel::sheetEdited);
        // Slashes and commas split the edits, so a typed text in this table can hold neither. The
        // index is asked for anew each time because an edit may add a row: "1,0,2" has a valid
        // index only once row 0 is filled and the empty row has moved down to row 1.
        for (const QString &edit : edits.split(u'/')) {
            const QStringList parts = edit.split(u',');
            QVERIFY(model.setData(model.index(parts[0].toInt(), parts[1].toInt()), parts[2]));
        }
        // The fetched QString hides the helper of the same name, so the helper is called through
        // this.
        QCOMPARE(this->cells(sheet), cells);
        QCOMPARE(edited.count(), nEdited);
        // The model shows one empty row below the sheet's own, in which the next row is typed.
        QCOMPARE(model.rowCount(), int(sheet.rowCount()) + 1);
        // The loop takes in the extra row too. There sheet.text() is asked past its end and gives
        // an empty string, which the model has to match.
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(model.data(model.index(r, c)).toString(), sheet.text(r, c));
    }

    void marks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("marked");
        QTest::newRow("number") << u"2.5"_s << false;
        QTest::newRow("exponent") << u"1e-3"_s << false;
        QTest::newRow("word") << u"abc"_s << true;
        QTest::newRow("unit in the cell") << u"12 V"_s << true;
        QTest::newRow("not finite") << u"inf"_s << true;
        QTest::newRow("nan") << u"NaN"_s << true;
        // 1e400 is beyond the range of a double, which ends near 1.8e308, so it is marked although
        // it is written as a number.
        QTest::newRow("too large") << u"1e400"_s << true;
    }
    // One cell is read through four roles that have to agree: the mark, the tool tip, the
    // accessible description and the background. A good cell has no tip and no background of its
    // own.
    void marks()
    {
        QFETCH(QString, text);
        QFETCH(bool, marked);
        MeasurementSheet sheet;
        // The headings are set first because the message names the column by quantity and unit,
        // here "Voltage (V)".
        sheet.setColumn(0, { u"Current"_s, u"mA"_s });
        sheet.setColumn(1, { u"Voltage"_s, u"V"_s });
        MeasurementModel model(sheet);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The order matters: filling row 0 moves the empty row to row 1, and only then is there an
        // index for the cells of row 1.
        QVERIFY(model.setData(model.index(0, 0), u"1"_s));
        QVERIFY(model.setData(model.index(1, 0), u"2"_s));
        QVERIFY(model.setData(model.index(1, 1), text));
        const QModelIndex cell = model.index(1, 1);
        QCOMPARE(model.data(cell, MeasurementModel::MarkRole).toBool(), marked);
        const QString tip = model.data(cell, Qt::ToolTipRole).toString();
        QCOMPARE(model.data(cell, Qt::AccessibleDescriptionRole).toString(), tip);
        QCOMPARE(model.data(cell, Qt::BackgroundRole).isValid(), marked);
        if (marked) {
            QCOMPARE(tip, sheet.problemText(1, 1));
            // Messages count rows from 1, so model row 1 is "Row 2".
            QVERIFY2(tip.startsWith(u"Row 2, Voltage (V): "_s), qPrintable(tip));
            QVERIFY(tip.contains(text));
        } else {
            QVERIFY(tip.isEmpty());
        }
        // The good cell beside it is not marked.
        QCOMPARE(model.data(model.index(1, 0), MeasurementModel::MarkRole).toBool(), false);
    }

    void headings()
    {
        MeasurementSheet sheet;
        MeasurementModel model(sheet);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Column 1"_s);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::EditRole).toString(), QString());
        // A bad cell gives the column a message that a new heading has to alter. It is typed
        // before the spies exist, so its own signals are not counted below.
        QVERIFY(model.setData(model.index(0, 1), u"abc"_s));
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy edited(&model, &MeasurementModel::sheetEdited);
        QVERIFY(model.setHeaderData(1, Qt::Horizontal, u"  Voltage   (V) "_s));
        QCOMPARE(sheet.column(1).quantity, u"Voltage"_s);
        QCOMPARE(sheet.column(1).unit, u"V"_s);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Voltage (V)"_s);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::EditRole).toString(), u"Voltage (V)"_s);
        QCOMPARE(headers.count(), 1);
        QCOMPARE(edited.count(), 1);
        // The cell's message names the column by its new heading.
        QCOMPARE(changed.count(), 1);
        QVERIFY(
            model.data(model.index(0, 1), Qt::ToolTipRole).toString().contains(u"Voltage (V)"_s));
        // A heading typed with a slash is taken apart like one with brackets and is shown in the
        // bracket form.
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, u"Current / mA"_s));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"Current (mA)"_s);
        // The same heading again changes nothing.
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, u"Current (mA)"_s));
        // Two counts for three accepted calls: the new headings of columns 1 and 0. The repeat
        // returned true but sent nothing.
        QCOMPARE(edited.count(), 2);
        // Only the two column headings can be edited; a row number or a third column is refused.
        QVERIFY(!model.setHeaderData(0, Qt::Vertical, u"x"_s));
        QVERIFY(!model.setHeaderData(2, Qt::Horizontal, u"x"_s));
        // The sheet has one row and the model two, so section 2 is past the end and has no number,
        // while section 0 is numbered "1".
        QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QString());
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), u"1"_s);
        // Which column goes across, said of each heading.
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
            u"Goes across the graph"_s);
        // The swap is made on the sheet behind the model's back, so reset() has to follow to tell
        // the views that what they show is out of date.
        sheet.swap();
        model.reset();
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
            u"Goes up the graph"_s);
    }

    // Each case starts from the three rows "1|a;2|b;3|c". Inserting at row 3 is allowed, as it
    // puts the new row just above the model's empty one, but row 5 is refused.
    void rows_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("cells");
        QTest::newRow("insert at the top") << true << 0 << 1 << true << u"|;1|a;2|b;3|c"_s;
        QTest::newRow("insert two inside") << true << 2 << 2 << true << u"1|a;2|b;|;|;3|c"_s;
        QTest::newRow("insert at the end") << true << 3 << 1 << true << u"1|a;2|b;3|c;|"_s;
        QTest::newRow("insert past the end") << true << 5 << 1 << false << u"1|a;2|b;3|c"_s;
        QTest::newRow("remove the first") << false << 0 << 1 << true << u"2|b;3|c"_s;
        // Five rows are asked for from row 1 and two are there, so the count is cut to two and the
        // call still succeeds.
        QTest::newRow("remove past the last") << false << 1 << 5 << true << u"1|a"_s;
        // Row 3 exists in the model but not in the sheet, so there is nothing to remove.
        QTest::newRow("remove the empty row below") << false << 3 << 1 << false << u"1|a;2|b;3|c"_s;
        QTest::newRow("remove none") << false << 0 << 0 << false << u"1|a;2|b;3|c"_s;
    }
    void rows()
    {
        QFETCH(bool, insert);
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(bool, done);
        QFETCH(QString, cells);
        MeasurementSheet sheet;
        // The rows go into the sheet before the model is made, so no signals are owed for them.
        for (int r = 0; r < 3; ++r) {
            sheet.setCell(r, 0, QString::number(r + 1));
            sheet.setCell(r, 1, QString(QChar(u'a' + r)));
        }
        MeasurementModel model(sheet);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy edited(&model, &MeasurementModel::sheetEdited);
        QCOMPARE(insert ? model.insertRows(row, count) : model.removeRows(row, count), done);
        QCOMPARE(this->cells(sheet), cells);
        // One call sends one signal however many rows it moves, and a refused call sends none.
        QCOMPARE(edited.count(), done ? 1 : 0);
        QCOMPARE(model.rowCount(), int(sheet.rowCount()) + 1);
    }

    // Each paste lands on a sheet with the single row "1|x", so the expected cells also show what
    // a paste leaves alone.
    void paste_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("headings");
        QTest::newRow("tabs, several rows")
            << 0 << 0 << u"1\t2.1\n2\t3.9\n3\t6.2\n"_s << u"1|2.1;2|3.9;3|6.2"_s << u"|"_s;
        QTest::newRow("commas, from the second row")
            << 1 << 0 << u"5,6\n7,8"_s << u"1|x;5|6;7|8"_s << u"|"_s;
        // One pasted column fills one column: the 1 in row 0 stays, and the two added rows have
        // empty first cells.
        QTest::newRow("one column into the second")
            << 0 << 1 << u"9\n10\n11"_s << u"1|9;|10;|11"_s << u"|"_s;
        // The first pasted line becomes the headings and takes no row, so "1|2" lands on row 0.
        QTest::newRow("headings at the top") << 0 << 0 << u"Current (mA)\tVoltage (V)\n1\t2\n"_s
                                             << u"1|2"_s << u"Current (mA)|Voltage (V)"_s;
    }
    void paste()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, cells);
        QFETCH(QString, headings);
        MeasurementSheet sheet;
        sheet.setCell(0, 0, u"1"_s);
        sheet.setCell(0, 1, u"x"_s);
        MeasurementModel model(sheet);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy edited(&model, &MeasurementModel::sheetEdited);
        model.paste(model.index(row, column), text);
        QCOMPARE(this->cells(sheet), cells);
        QCOMPARE(sheet.heading(0) + u'|' + sheet.heading(1), headings);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(model.rowCount(), int(sheet.rowCount()) + 1);
        // The last row of the model is the empty one, so the sheet's last row is at rowCount() -
        // 2. After three pasted rows the model has four and row 2 is compared.
        QCOMPARE(model.data(model.index(model.rowCount() - 2, 1)).toString(),
            sheet.text(sheet.rowCount() - 1, 1));
    }

    void clearCells()
    {
        MeasurementSheet sheet;
        sheet.setCell(0, 0, u"1"_s);
        sheet.setCell(0, 1, u"2"_s);
        sheet.setCell(1, 0, u"3"_s);
        MeasurementModel model(sheet);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy edited(&model, &MeasurementModel::sheetEdited);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The empty row below and an empty cell change nothing.
        model.clearCells(
            { model.index(0, 1), model.index(1, 1), model.index(2, 0), model.index(1, 0) });
        // Clearing empties cells but takes no rows away: row 1 is blank now and still there.
        QCOMPARE(cells(sheet), u"1|;|"_s);
        // Of the four indexes, (0, 1) and (1, 0) held text. Each sends its own dataChanged, while
        // sheetEdited comes once for the whole call.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(edited.count(), 1);
        model.clearCells({ model.index(2, 1) });
        QCOMPARE(edited.count(), 1);
    }

    void resetAfterReplace()
    {
        MeasurementSheet sheet;
        MeasurementModel model(sheet);
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        MeasurementSheet other;
        QString reason;
        QVERIFY(other.loadFile("t (s),d (m)\n1,2\n3,4\n5,6\n", &reason));
        // The model was built on this sheet object, so the new contents are moved into it instead
        // of giving the model another sheet. reset() then makes the views read everything again.
        sheet = std::move(other);
        model.reset();
        QCOMPARE(reset.count(), 1);
        // Three rows from the file and the empty one below.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.data(model.index(2, 1)).toString(), u"6"_s);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), u"t (s)"_s);
    }
};

// This main makes a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestMeasurementModel)
#include "tst_measurementmodel.moc"
