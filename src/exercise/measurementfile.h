// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/measurementtext.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

// A student's own measurements, read from the text a spreadsheet or a lab
// program writes: comma-, semicolon-, tab- or blank-separated columns, with
// or without a heading row ("Current (mA)", "Voltage / V"), a decimal point
// or (with semicolons or tabs between the columns) a decimal comma, in UTF-8
// with or without a byte order mark or UTF-16 with one.
//
// Rows without a value are skipped. A cell that does not hold a finite number
// is left out (its value is NaN) and named in the problems, by its row and
// column and what it holds, so that the student can mend it; nothing of the
// file is lost by being read.

// One column: its heading as written (empty without a heading row), the
// quantity and unit read from it, and one value per row (NaN where the row's
// cell is empty or no number).
struct MeasurementColumn
{
    QString heading;
    QString quantity;
    QString unit;
    std::vector<double> values;
};

// A cell that is left out.
struct CellProblem
{
    qsizetype row = 0; // 1-based, counting the rows of values (not the heading)
    qsizetype line = 0; // 1-based line of the text
    int column = 0; // 1-based
    QString text; // what the cell holds, as written (at most 40 characters)
    CellFault fault = CellFault::NotANumber;
};

struct MeasurementTable
{
    // False when the text cannot be taken at all; `reason` then says why in
    // words, and the rest is empty.
    bool read = false;
    QString reason;
    bool cancelled = false;

    QChar separator; // ',' ';' '\t' or ' ' (blanks of any length)
    bool decimalComma = false;
    bool heading = false;
    std::vector<MeasurementColumn> columns; // every column, numeric or not
    qsizetype rows = 0; // rows of values, empty lines skipped

    // The first kMaxProblems problems, in the order of the text, and how many
    // there are in all.
    static constexpr qsizetype kMaxProblems = 1000;
    std::vector<CellProblem> problems;
    qsizetype problemCount = 0;

    // The columns that hold at least one number, by index into `columns`.
    std::vector<int> numericColumns() const;
};

// The largest text that is read, in bytes.
constexpr qsizetype kMaxMeasurementBytes = 50 * 1024 * 1024;

// Reports progress as a fraction from 0 to 1 now and then while a long text is
// read; returning false cancels the reading (`cancelled` is then set and
// `read` false).
using MeasurementProgress = std::function<bool(double fraction)>;

// The text of a measurement file's bytes, decoded as readMeasurements reads
// them (UTF-16 by its byte order mark, else UTF-8 with or without one, else
// Latin-1). False, with the reason in words, for bytes that are no text or
// too many (over kMaxMeasurementBytes) or none.
bool decodeMeasurementBytes(QByteArrayView bytes, QString *text, QString *reason);

// Reads the bytes of a measurement file.
MeasurementTable readMeasurements(QByteArrayView bytes, const MeasurementProgress &progress = {});

// Reads already decoded text (typed or pasted into the table).
MeasurementTable readMeasurementText(const QString &text, const MeasurementProgress &progress = {});

// The problem in words, naming the row, the column (by its heading when there
// is one) and what the cell holds:
// "Row 3, column Voltage (V): "abc" is not a number."
QString cellProblemText(const CellProblem &problem, const MeasurementTable &table);
