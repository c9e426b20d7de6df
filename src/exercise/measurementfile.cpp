// SPDX-License-Identifier: MIT
#include "exercise/measurementfile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The context of this file's texts for translation.
struct MeasurementFile
{
    // Gives the struct a static tr() without making it a QObject, so the free functions here can
    // translate their messages.
    Q_DECLARE_TR_FUNCTIONS(MeasurementFile)
};

} // namespace
using measurementtext::chooseSeparator;
using measurementtext::isNumber;
using measurementtext::LineReader;
using measurementtext::splitLine;
using measurementtext::trimmedLine;
using measurementtext::usesDecimalComma;

namespace {

constexpr qsizetype kMaxProblemText = 40;
// Lines looked at to tell the separator, the decimal mark and the columns.
constexpr int kSampleLines = 50;
// Characters read between two reports of progress.
constexpr qsizetype kProgressStep = 1 << 16;

// Shortens a long cell to 39 characters and an ellipsis, so that the result stays within
// kMaxProblemText. A cell of exactly 40 characters is kept whole.
QString problemText(QStringView cell)
{
    if (cell.size() <= kMaxProblemText)
        return cell.toString();
    return cell.first(kMaxProblemText - 1).toString() + u'…';
}

// What the reading loop gathers about one column. It is kept apart from the table because only
// after the last row is it known whether the column holds numbers and its faults count as
// problems.
struct ColumnProblems
{
    std::vector<CellProblem> first;
    qsizetype count = 0;
    bool number = false;
    bool numberLike = false; // a number but for its decimal comma
};

} // namespace

std::vector<int> MeasurementTable::numericColumns() const
{
    // Relies on NaN standing for each cell without a usable number: one other value is enough to
    // make the column numeric.
    std::vector<int> numeric;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (std::any_of(columns[c].values.begin(), columns[c].values.end(),
                [](double v) { return !std::isnan(v); }))
            numeric.push_back(int(c));
    return numeric;
}

// Goes over the text three times: a sample to settle separator, decimal mark and heading, a pass
// to count the columns, and a pass to read the values. The later passes depend on what the earlier
// ones found, so their order matters.
MeasurementTable readMeasurementText(const QString &text, const MeasurementProgress &progress)
{
    MeasurementTable table;
    std::vector<QString> cells;
    auto anyCell = [&cells] {
        return std::any_of(
            cells.begin(), cells.end(), [](const QString &c) { return !c.isEmpty(); });
    };

    // The first lines with something on them tell the separator.
    std::vector<QStringView> sample;
    {
        // The sample keeps views that are used after this reader is gone, so they have to refer to
        // the text itself.
        LineReader reader(text);
        QStringView line;
        while (int(sample.size()) < kSampleLines && reader.next(&line))
            if (!trimmedLine(line).isEmpty())
                sample.push_back(line);
    }
    table.separator = chooseSeparator(sample);
    // Drops lines that hold separators only, such as ";;;". They could not be dropped earlier
    // because splitting needs the separator.
    std::erase_if(sample, [&](QStringView line) {
        splitLine(line, table.separator, &cells);
        return !anyCell();
    });
    // Everything below takes sample.front(), so an empty sample has to return here.
    if (sample.empty()) {
        table.reason = MeasurementFile::tr("It holds no values: every line is empty.");
        return table;
    }

    table.decimalComma = usesDecimalComma(sample, table.separator);

    // A heading row is a first row without a number in it.
    splitLine(sample.front(), table.separator, &cells);
    // "Time;Voltage" is taken as a heading, while "1;abc" is not, because one number is enough to
    // make it a row of values.
    table.heading = std::none_of(cells.begin(), cells.end(),
        [&](const QString &cell) { return isNumber(cell, table.decimalComma); });

    // As many columns as the longest row of values has cells, up to its last
    // cell with something in it; a shorter row has empty cells.
    auto lastCell = [&cells] {
        // Trailing empty cells do not count: the cells "1", "", "3", "" give 3, and the gap in the
        // middle stays a column.
        qsizetype last = qsizetype(cells.size());
        while (last > 0 && cells[std::size_t(last - 1)].isEmpty())
            --last;
        return last;
    };
    qsizetype columns = 0;
    qsizetype headingCells = 0;
    {
        LineReader reader(text);
        QStringView line;
        bool headingPending = table.heading;
        while (reader.next(&line)) {
            splitLine(line, table.separator, &cells);
            if (!anyCell())
                continue;
            // The heading row is counted separately, since blanks inside its words could make it
            // look wider than the values. "Current (mA) Voltage (V)" split at blanks gives four
            // cells over two columns.
            if (headingPending) {
                headingPending = false;
                headingCells = lastCell();
                continue;
            }
            columns = std::max(columns, lastCell());
        }
    }
    // Headings with blanks in them, over columns separated by blanks: the
    // headings are then taken apart at runs of two blanks or more, or, over a
    // single column, taken whole.
    std::vector<QString> headings;
    if (table.heading) {
        // Splits the heading again, because the counting pass has overwritten cells with later
        // rows.
        splitLine(sample.front(), table.separator, &cells);
        headings = cells;
        if (table.separator == u' ' && columns > 0 && headingCells != columns) {
            if (columns == 1) {
                headings = { trimmedLine(sample.front()).toString() };
            } else {
                static const QRegularExpression kWideGap(u"\\s{2,}|\\t"_s);
                const QStringList wide = trimmedLine(sample.front()).toString().split(kWideGap);
                // The wide split is used only when it gives one heading per column: "Current (mA)
                // Voltage (V)", with two blanks in the middle, yields two. Otherwise the headings
                // stay as split at single blanks.
                if (wide.size() == columns)
                    headings.assign(wide.begin(), wide.end());
            }
        }
        // Counted afresh, as the headings may just have been replaced. A heading over no values
        // still makes a column, whose cells are then all empty.
        headingCells = qsizetype(headings.size());
        while (headingCells > 0 && headings[std::size_t(headingCells - 1)].isEmpty())
            --headingCells;
        columns = std::max(columns, headingCells);
    }

    // Only an estimate for reserving memory. Empty lines and the heading make it too high, and the
    // surplus is released after reading.
    const qsizetype linesEstimate = text.count(u'\n') + 1;
    table.columns.resize(std::size_t(columns));
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        MeasurementColumn &column = table.columns[c];
        if (c < headings.size()) {
            column.heading = headings[c];
            splitHeading(column.heading, &column.quantity, &column.unit);
        }
        column.values.reserve(std::size_t(linesEstimate));
    }
    std::vector<ColumnProblems> problems(static_cast<std::size_t>(columns));

    LineReader reader(text);
    QStringView line;
    bool headingPending = table.heading;
    qsizetype lastReport = 0;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    while (reader.next(&line)) {
        // Progress is reported after at least 65536 further characters, so a short text is read
        // without a single call.
        if (progress && reader.position() - lastReport >= kProgressStep) {
            lastReport = reader.position();
            // The position is capped at the text's size to keep the fraction at 1 or below. The
            // size is not 0 here, as the sample held a line.
            if (!progress(double(std::min(lastReport, text.size())) / double(text.size()))) {
                // A fresh table is returned, so that the caller gets no half-read columns.
                MeasurementTable cancelled;
                cancelled.cancelled = true;
                cancelled.reason = MeasurementFile::tr("Reading was cancelled.");
                return cancelled;
            }
        }
        splitLine(line, table.separator, &cells);
        if (!anyCell())
            continue;
        // Rows with empty cells only are skipped before this, just as in the counting pass, so
        // both passes drop the same row as the heading.
        if (headingPending) {
            headingPending = false;
            continue;
        }
        // Counted before the cells are read, which makes the row number in a CellProblem start at
        // 1.
        ++table.rows;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const QStringView cell = c < cells.size() ? QStringView(cells[c]) : QStringView();
            double value = kNaN;
            const CellFault fault = readCell(cell, table.decimalComma, &value);
            // Each column receives one value per row, faulty or not, so the same index means the
            // same row in every column.
            table.columns[c].values.push_back(value);
            ColumnProblems &column = problems[c];
            if (fault == CellFault::None) {
                column.number = true;
                continue;
            }
            // Notes a cell such as "2,5" that fails with a decimal point but would be a number
            // with a decimal comma.
            column.numberLike |= fault == CellFault::NotANumber && isNumber(cell, true);
            ++column.count;
            // Only the list is capped; the count goes on. The first kMaxProblems of each column
            // suffice, because no later one could be among the first kMaxProblems of the whole
            // table.
            if (qsizetype(column.first.size()) < MeasurementTable::kMaxProblems)
                column.first.push_back(CellProblem { table.rows, reader.lineNumber(), int(c + 1),
                    problemText(trimmedLine(cell)), fault });
        }
    }
    for (MeasurementColumn &column : table.columns)
        column.values.shrink_to_fit();

    // Text without a single number is refused with a fresh table, so the columns and headings read
    // so far are not handed out.
    if (table.numericColumns().empty()) {
        MeasurementTable refused;
        refused.reason = table.rows == 0 ? MeasurementFile::tr("It holds a heading but no values.")
                                         : MeasurementFile::tr("It holds no column of numbers.");
        return refused;
    }

    // Only the cells of columns of numbers are problems: a column of names
    // or remarks is no column of faulty numbers. A column whose numbers all
    // have a decimal comma where commas separate the columns is one.
    for (const ColumnProblems &column : problems) {
        if (!column.number && !column.numberLike)
            continue;
        table.problemCount += column.count;
        table.problems.insert(table.problems.end(), column.first.begin(), column.first.end());
    }
    std::sort(table.problems.begin(), table.problems.end(),
        [](const CellProblem &a, const CellProblem &b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
    if (qsizetype(table.problems.size()) > MeasurementTable::kMaxProblems)
        table.problems.resize(std::size_t(MeasurementTable::kMaxProblems));
    // Set last, so that every earlier return leaves it false.
    table.read = true;
    return table;
}

bool decodeMeasurementBytes(QByteArrayView bytes, QString *text, QString *reason)
{
    text->clear();
    reason->clear();
    // Checked before decoding, so that an oversized file is not also expanded into a QString.
    if (bytes.size() > kMaxMeasurementBytes) {
        *reason = MeasurementFile::tr("The file is larger than 50 MB.");
        return false;
    }
    if (bytes.isEmpty()) {
        *reason = MeasurementFile::tr("The file is empty.");
        return false;
    }

    // UTF-16 has to be recognised before the test for zero bytes, because plain digits contain
    // them there: "1" is 31 00 in little-endian order.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(
            bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
            QStringConverter::Flag::Stateless);
        *text = decoder.decode(bytes.sliced(2));
    } else {
        if (bytes.contains('\0')) {
            *reason
                = MeasurementFile::tr("The file is not text: it holds zero bytes, as pictures and "
                                      "programs do. (Text in UTF-16 needs a byte order mark.)");
            return false;
        }
        // The byte order mark is cut off, or it would become part of the first cell. Latin-1, the
        // fallback, gives every byte a character and so cannot fail: a lone B5 is invalid UTF-8
        // but reads as µ.
        const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        *text = decoder.decode(body);
        // Not UTF-8: a spreadsheet's export in a single-byte code page. The
        // numbers and separators read the same in any of them.
        if (decoder.hasError())
            *text = QString::fromLatin1(body);
    }
    // Applies to all three decodings. Tab, line feed, carriage return, form feed and vertical tab
    // pass, as do U+0080 to U+009F, where bytes of a Windows code page land when read as Latin-1.
    const bool control = std::any_of(text->cbegin(), text->cend(), [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f'
                   && c != u'\v')
            || c.unicode() == 0x7F;
    });
    if (control) {
        // The decoded text is already in place by now, so it is emptied again to keep a refusal
        // from returning any.
        text->clear();
        *reason = MeasurementFile::tr(
            "The file is not text: it holds control characters, as pictures and "
            "programs do.");
        return false;
    }
    return true;
}

MeasurementTable readMeasurements(QByteArrayView bytes, const MeasurementProgress &progress)
{
    QString text;
    MeasurementTable refused;
    // On failure the reason has been written straight into refused, whose read flag is still
    // false.
    if (!decodeMeasurementBytes(bytes, &text, &refused.reason))
        return refused;
    return readMeasurementText(text, progress);
}

QString cellProblemText(const CellProblem &problem, const MeasurementTable &table)
{
    QString column;
    // The problem's column counts from 1 and the vector from 0. A number out of range, or a column
    // without a heading, is named by its number instead.
    if (problem.column >= 1 && std::size_t(problem.column) <= table.columns.size())
        column = table.columns[std::size_t(problem.column - 1)].heading;
    if (column.isEmpty())
        column = MeasurementFile::tr("column %1").arg(problem.column);
    // The row goes in first because a number cannot contain a place marker; a heading with "%1" in
    // it could disturb a later arg().
    const QString where = MeasurementFile::tr("Row %1, %2").arg(problem.row).arg(column);
    switch (problem.fault) {
    case CellFault::None:
        break;
    case CellFault::NotANumber: {
        // The two-argument arg() fills both places in one step, so a "%2" inside the heading is
        // not replaced by the cell's text.
        QString text = MeasurementFile::tr("%1: “%2” is not a number.").arg(where, problem.text);
        if (!table.decimalComma && isNumber(problem.text, true))
            text += MeasurementFile::tr(" Write a decimal point, not a comma.");
        return text;
    }
    case CellFault::NotFinite:
        return MeasurementFile::tr("%1: “%2” is not a finite number, so it cannot be plotted.")
            .arg(where, problem.text);
    case CellFault::TooLarge:
        return MeasurementFile::tr("%1: “%2” is too large a number to be plotted.")
            .arg(where, problem.text);
    case CellFault::Missing:
        return MeasurementFile::tr("%1: the cell is empty.").arg(where);
    }
    return where;
}
