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
using measurementtext::isNumber;

namespace {

// The separator the file is written with.
QChar separatorOf(const MeasurementSheet &sheet)
{
    const QChar separator = sheet.separator();
    if (sheet.decimalComma())
        return separator == u'\t' ? separator : u';';
    if (separator == u',' || (separator != u'\t' && separator != u';'))
        return u',';
    // Semicolons or tabs with a decimal point: a reader takes the file for
    // one with decimal commas when some cell reads as a number with its
    // comma for the point and none has a point. Commas between the columns
    // leave no doubt.
    bool comma = false;
    bool bPoint = false;
    for (qsizetype r = 0; r < sheet.rowCount(); ++r) {
        for (int c = 0; c < MeasurementSheet::kColumns; ++c) {
            if (sheet.cell(r, c) == SheetCell::Number)
                bPoint |= sheet.text(r, c).contains(u'.');
            else if (sheet.cell(r, c) == SheetCell::NotANumber)
                comma |= isNumber(sheet.text(r, c), true);
        }
    }
    return comma && !bPoint ? u',' : separator;
}

// A cell as written: in quotes when it holds a quote, the separator, or a
// character that a reader choosing the separator would take before it (a
// tab before a semicolon before a comma); "" for a quote inside.
QString csvCell(const QString &text, QChar separator)
{
    bool quote = text.contains(u'"') || text.contains(separator) || text.contains(u'\t');
    if (separator == u',')
        quote |= text.contains(u';');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString columnHeading(const MeasurementSheet &sheet, int nColumn)
{
    SheetColumn column = sheet.column(nColumn);
    if (column.quantity.isEmpty())
        column.quantity = MeasurementSave::tr("Column %1").arg(nColumn + 1);
    return sheetHeading(column);
}

} // namespace

QString measurementCsv(const MeasurementSheet &sheet)
{
    const QChar separator = separatorOf(sheet);
    const QString end = sheet.crLf() ? u"\r\n"_s : u"\n"_s;
    qsizetype first = 0;
    while (first < sheet.rowCount() && sheet.rowEmpty(first))
        ++first;

    QString text;
    // A row without a heading row above it would be taken for one when it
    // holds no number.
    const bool named = !sheet.heading(0).isEmpty() || !sheet.heading(1).isEmpty();
    const bool number = first < sheet.rowCount()
        && (sheet.cell(first, 0) == SheetCell::Number || sheet.cell(first, 1) == SheetCell::Number);
    if (named || !number)
        text += csvCell(columnHeading(sheet, 0), separator) + separator
            + csvCell(columnHeading(sheet, 1), separator) + end;
    for (qsizetype r = first; r < sheet.rowCount(); ++r) {
        if (sheet.rowEmpty(r))
            continue;
        text += csvCell(sheet.text(r, 0), separator) + separator
            + csvCell(sheet.text(r, 1), separator) + end;
    }
    return text;
}

QByteArray measurementCsvBytes(const MeasurementSheet &sheet)
{
    QByteArray bytes = sheet.byteOrderMark() ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + measurementCsv(sheet).toUtf8();
}

bool saveMeasurementSheet(const MeasurementSheet &sheet, const QString &path, QString *message)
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
        const QByteArray bytes = measurementCsvBytes(sheet);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
        } else {
            // A write that stops short says why only when it is tried again.
            qint64 written = 0;
            while (written < bytes.size()) {
                const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
                if (n <= 0)
                    break;
                written += n;
            }
            if (written != bytes.size() || file.error() != QFileDevice::NoError) {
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
