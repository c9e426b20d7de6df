// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/linearfit.h"
#include "exercise/measurementfile.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

// The student's own table of measurements, without a widget in sight: two
// columns, each headed by a quantity and its unit, and rows of cells. A cell
// is empty, a number, or text that is no number; the text of every cell is
// kept as the student typed it (blanks around it aside), so that nothing is
// lost and a saved file reads as the one opened.
//
// The values take what they need: a double per cell, a byte per cell that
// says how its text is written (the decimals, fixed or with an exponent and
// how that is written), and the text itself only for the few cells whose
// text that byte cannot give back exactly ("abc", "+5", ".5", "1e400").

// What a cell holds.
enum class SheetCell {
    Empty,
    Number, // a finite number
    NotANumber, // text that is no number, or a number that cannot be plotted
};

// A column's heading: the quantity and its unit.
struct SheetColumn
{
    QString quantity;
    QString unit;
};

// "Current (mA)"; "Current" without a unit; the unit alone in brackets
// without a quantity, "(mA)"; empty when both are.
QString sheetHeading(const SheetColumn &column);

// A cell that is left out of the graph and the fit, with its message.
struct SheetProblem
{
    qsizetype row = 0; // 0-based
    int column = 0; // 0 or 1
    QString text; // "Row 3, Voltage (V): “abc” is not a number."
};

// The points of the rows whose two cells are numbers, in the order of the
// rows: x from the column across, y from the other, and the row of each.
struct SheetPoints
{
    std::vector<double> x;
    std::vector<double> y;
    std::vector<qsizetype> rows; // 0-based rows of the sheet
    qsizetype size() const { return qsizetype(x.size()); }
};

// Why no line can be fitted to the points with the model, in words, naming
// the column across by its heading and the first point's value across by
// its text; empty when one can.
QString noLineReasonOf(const SheetPoints &points, const QString &acrossHeading,
    const QString &firstAcrossText, FitModel model);

// What a paste changed.
struct SheetPaste
{
    qsizetype firstRow = 0;
    qsizetype rows = 0; // rows written, from firstRow on
    bool headings = false; // the block's first line named the columns
    qsizetype cellsLeftOut = 0; // cells to the right of the second column
};

class MeasurementSheet
{
public:
    static constexpr int kColumns = 2;

    // Two columns without headings and no rows; a decimal point, commas
    // between the columns when saved.
    MeasurementSheet() = default;

    // The columns and which one goes across (the other goes up). The first
    // column goes across until Swap.
    const SheetColumn &column(int nColumn) const { return m_columns[index(nColumn)]; }
    void setColumn(int nColumn, const SheetColumn &column);
    QString heading(int nColumn) const { return sheetHeading(column(nColumn)); }
    int acrossColumn() const { return m_across; }
    int upColumn() const { return 1 - m_across; }
    void swap()
    {
        m_across = 1 - m_across;
        ++m_revision;
    }

    // How numbers are written: with a decimal comma ("1,5") or a point.
    // Changing it reads every cell's text again under the new mark.
    bool decimalComma() const { return m_decimalComma; }
    void setDecimalComma(bool bDecimalComma);
    // The separator of the file the sheet was read from (',' ';' '\t', or
    // ' ' for blanks); ',' for a new sheet.
    QChar separator() const { return m_separator; }
    void setSeparator(QChar separator) { m_separator = separator; }
    // Whether the file read began with a byte order mark, and ended its
    // lines with CR LF: a save keeps both.
    bool byteOrderMark() const { return m_byteOrderMark; }
    void setByteOrderMark(bool mark) { m_byteOrderMark = mark; }
    bool crLf() const { return m_crLf; }
    void setCrLf(bool crLf) { m_crLf = crLf; }

    // The rows. A row index past the last is no cell (Empty, NaN, "").
    qsizetype rowCount() const { return qsizetype(m_values.size() / kColumns); }
    SheetCell cell(qsizetype row, int nColumn) const;
    // The value of a number cell; NaN for any other.
    double value(qsizetype row, int nColumn) const;
    // The cell's text as typed.
    QString text(qsizetype row, int nColumn) const;
    // Whether both cells of the row are empty: such a row is skipped.
    bool rowEmpty(qsizetype row) const;

    // Sets a cell from its text (blanks around it are dropped, a line break
    // inside becomes a space). A row at or past the end adds rows up to it.
    void setCell(qsizetype row, int nColumn, const QString &text);
    // Inserts nCount empty rows before row (at most rowCount()); removes
    // nCount rows from row (as many as there are).
    void insertRows(qsizetype row, qsizetype nCount = 1);
    void removeRows(qsizetype row, qsizetype nCount = 1);
    void clear();

    // Pastes a block of text (lines of tab-, semicolon-, comma- or
    // blank-separated cells, as a spreadsheet copies them) with its first
    // cell at the given one, over the cells there, adding rows as needed.
    // Pasted at the top of the first column, a first line without a number,
    // followed by lines with numbers, names the columns instead.
    SheetPaste paste(qsizetype row, int nColumn, const QString &text);

    // The message for a cell left out ("Row 3, Voltage (V): “abc” is not a
    // number."); empty for an empty or number cell.
    QString problemText(qsizetype row, int nColumn) const;
    // The cells left out, in the order of the rows, at most max of them,
    // and how many there are in all.
    std::vector<SheetProblem> problems(qsizetype max = 1000) const;
    qsizetype problemCount() const;

    // The points of the rows whose cells are both numbers.
    SheetPoints points() const;
    qsizetype usablePointCount() const;
    // Why no line can be fitted to the points with the model, in words;
    // empty when one can.
    QString noLineReason(FitModel model = FitModel::WithIntercept) const;

    // Replaces the sheet by two columns of a table read from a file (see
    // readMeasurementText) and the text it was read from: the first two
    // columns that hold numbers (kFirstNumeric, the default; a table with
    // one leaves the second column empty), or the columns given (0-based
    // indices into table.columns; -1 or an index past them for an empty
    // column). The separator, decimal mark and headings come from the table;
    // the cells' texts from the text. The first column goes across.
    static constexpr int kFirstNumeric = -2;
    // Progress, when given, is reported now and then as the rows are taken;
    // returning false cancels: Load returns false, and the sheet then holds
    // the rows taken so far.
    bool load(const MeasurementTable &table, const QString &text, int first = kFirstNumeric,
        int second = kFirstNumeric, const MeasurementProgress &progress = {});
    // Reads the bytes of a measurement file into the sheet. False, with the
    // reason in words, when the file is refused or the reading cancelled; the
    // sheet is then as it was.
    bool loadFile(QByteArrayView bytes, QString *reason, const MeasurementProgress &progress = {});

    // A count that grows with every change of the cells, the rows, the
    // headings, which column goes across or the decimal mark (not with a
    // cell set to the text it holds): noted at a save, it tells whether
    // there are unsaved changes.
    quint64 revision() const { return m_revision; }

    // The bytes the values and their texts take, beside the object itself:
    // what a benchmark weighs.
    std::size_t memoryBytes() const;
    // How many cells keep their text in full (the rest regenerate it).
    qsizetype keptTextCount() const { return qsizetype(m_texts.size()); }

private:
    static int index(int nColumn) { return nColumn == 1 ? 1 : 0; }
    static qsizetype Key(qsizetype row, int nColumn) { return row * kColumns + index(nColumn); }
    void store(qsizetype row, int nColumn, QStringView trimmed);
    void shiftTexts(qsizetype from, qsizetype by);

    SheetColumn m_columns[kColumns];
    int m_across = 0;
    bool m_decimalComma = false;
    QChar m_separator = u',';
    bool m_byteOrderMark = false;
    bool m_crLf = false;
    quint64 m_revision = 0;
    // Two per row, the row's first column first.
    std::vector<double> m_values;
    std::vector<std::uint8_t> m_formats;
    // The texts the format byte cannot give back, by Key.
    std::unordered_map<qsizetype, QString> m_texts;
};
