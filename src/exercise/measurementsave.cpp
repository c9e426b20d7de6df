// SPDX-License-Identifier: MIT
#include "exercise/measurementsave.h"

#include "exercise/measurementsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The context of this file's texts for translation.
struct MeasurementSave
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementSave)
};

} // namespace
using measurementtext::IsNumber;

namespace {

// The separator the file is written with.
QChar SeparatorOf(const CMeasurementSheet &sheet)
{
    const QChar separator = sheet.Separator();
    if (sheet.DecimalComma())
        return separator == u'\t' ? separator : u';';
    if (separator == u',' || (separator != u'\t' && separator != u';'))
        return u',';
    // Semicolons or tabs with a decimal point: a reader takes the file for
    // one with decimal commas when some cell reads as a number with its
    // comma for the point and none has a point. Commas between the columns
    // leave no doubt.
    bool bComma = false;
    bool bPoint = false;
    for (qsizetype r = 0; r < sheet.RowCount(); ++r) {
        for (int c = 0; c < CMeasurementSheet::kColumns; ++c) {
            if (sheet.Cell(r, c) == SheetCell::Number)
                bPoint |= sheet.Text(r, c).contains(u'.');
            else if (sheet.Cell(r, c) == SheetCell::NotANumber)
                bComma |= IsNumber(sheet.Text(r, c), true);
        }
    }
    return bComma && !bPoint ? u',' : separator;
}

// A cell as written: in quotes when it holds a quote, the separator, or a
// character that a reader choosing the separator would take before it (a
// tab before a semicolon before a comma); "" for a quote inside.
QString CsvCell(const QString &text, QChar separator)
{
    bool bQuote = text.contains(u'"') || text.contains(separator) || text.contains(u'\t');
    if (separator == u',')
        bQuote |= text.contains(u';');
    if (!bQuote)
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString ColumnHeading(const CMeasurementSheet &sheet, int nColumn)
{
    SheetColumn column = sheet.Column(nColumn);
    if (column.quantity.isEmpty())
        column.quantity = MeasurementSave::tr("Column %1").arg(nColumn + 1);
    return SheetHeading(column);
}

} // namespace

QString MeasurementCsv(const CMeasurementSheet &sheet)
{
    const QChar separator = SeparatorOf(sheet);
    const QString end = sheet.CrLf() ? u"\r\n"_s : u"\n"_s;
    qsizetype nFirst = 0;
    while (nFirst < sheet.RowCount() && sheet.RowEmpty(nFirst))
        ++nFirst;

    QString text;
    // A row without a heading row above it would be taken for one when it
    // holds no number.
    const bool bNamed = !sheet.Heading(0).isEmpty() || !sheet.Heading(1).isEmpty();
    const bool bNumber = nFirst < sheet.RowCount()
        && (sheet.Cell(nFirst, 0) == SheetCell::Number
            || sheet.Cell(nFirst, 1) == SheetCell::Number);
    if (bNamed || !bNumber)
        text += CsvCell(ColumnHeading(sheet, 0), separator) + separator
            + CsvCell(ColumnHeading(sheet, 1), separator) + end;
    for (qsizetype r = nFirst; r < sheet.RowCount(); ++r) {
        if (sheet.RowEmpty(r))
            continue;
        text += CsvCell(sheet.Text(r, 0), separator) + separator
            + CsvCell(sheet.Text(r, 1), separator) + end;
    }
    return text;
}

QByteArray MeasurementCsvBytes(const CMeasurementSheet &sheet)
{
    QByteArray bytes = sheet.ByteOrderMark() ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + MeasurementCsv(sheet).toUtf8();
}

bool SaveMeasurementSheet(const CMeasurementSheet &sheet, const QString &path, QString *message)
{
    message->clear();
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    QString reason;
    if (path.isEmpty()) {
        reason = MeasurementSave::tr("no file name was given");
    } else if (info.isDir()) {
        reason = MeasurementSave::tr("that is a folder");
    } else if (!folder.exists()) {
        reason = MeasurementSave::tr("the folder %1 does not exist")
                     .arg(QDir::toNativeSeparators(folder.filePath()));
    } else if (!folder.isDir()) {
        reason = MeasurementSave::tr("%1 is a file, not a folder")
                     .arg(QDir::toNativeSeparators(folder.filePath()));
    } else {
        // Unbuffered, so that a full disk fails the write itself; the file
        // replaces the old one only when every byte was written.
        const QByteArray bytes = MeasurementCsvBytes(sheet);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
        } else {
            // A write that stops short says why only when it is tried again.
            qint64 nWritten = 0;
            while (nWritten < bytes.size()) {
                const qint64 n = file.write(bytes.constData() + nWritten, bytes.size() - nWritten);
                if (n <= 0)
                    break;
                nWritten += n;
            }
            if (nWritten != bytes.size() || file.error() != QFileDevice::NoError) {
                reason = file.error() != QFileDevice::NoError
                    ? file.errorString()
                    : MeasurementSave::tr("not every byte could be written (the disk may be full)");
                file.cancelWriting();
            } else if (!file.commit()) {
                reason = file.errorString();
            }
        }
    }
    if (reason.isEmpty())
        return true;
    *message = MeasurementSave::tr(
        "Plotwise could not save the data in %1: %2. A file that was there is as it was "
        "before; the data are still here to save elsewhere.")
                   .arg(QDir::toNativeSeparators(path), reason);
    return false;
}
