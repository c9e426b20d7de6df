// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

class MeasurementSheet;

// Writing the student's table as a file that the measurement reader, and a
// spreadsheet, read back as it was: a heading row "Quantity (unit)", then
// the rows that are not empty with their cells as typed, the separator and
// decimal mark of the file the sheet was read from.

// The text of the file. The separator is the sheet's, except that blanks
// become commas (semicolons under a decimal comma), and that a sheet with a
// decimal point whose cells would read as decimal commas gets commas. A
// cell or heading holding a separator, a quote or a semicolon is quoted. A
// column without a quantity is headed "Column 1" or "Column 2"; a sheet
// without headings whose first row holds a number gets no heading row.
QString measurementCsv(const MeasurementSheet &sheet);

// The file's bytes: the text in UTF-8, with a byte order mark when the file
// read had one.
QByteArray measurementCsvBytes(const MeasurementSheet &sheet);

// Saves the sheet's file at path through a temporary file that replaces it
// only when all is written, so that a failed save leaves the old file
// whole. False, with the reason in words ("Plotwise could not save the data
// in …: the folder … does not exist."), when it fails.
bool saveMeasurementSheet(const MeasurementSheet &sheet, const QString &path, QString *message);
