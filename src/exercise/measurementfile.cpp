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
    Q_DECLARE_TR_FUNCTIONS(MeasurementFile)
};

} // namespace
using measurementtext::ChooseSeparator;
using measurementtext::IsNumber;
using measurementtext::LineReader;
using measurementtext::SplitLine;
using measurementtext::Trimmed;
using measurementtext::UsesDecimalComma;

namespace {

constexpr qsizetype kMaxProblemText = 40;
// Lines looked at to tell the separator, the decimal mark and the columns.
constexpr int kSampleLines = 50;
// Characters read between two reports of progress.
constexpr qsizetype kProgressStep = 1 << 16;

QString ProblemText(QStringView cell)
{
    if (cell.size() <= kMaxProblemText)
        return cell.toString();
    return cell.first(kMaxProblemText - 1).toString() + u'…';
}

struct ColumnProblems
{
    std::vector<CellProblem> first;
    qsizetype nCount = 0;
    bool bNumber = false;
    bool bNumberLike = false; // a number but for its decimal comma
};

} // namespace

std::vector<int> MeasurementTable::NumericColumns() const
{
    std::vector<int> numeric;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (std::any_of(columns[c].values.begin(), columns[c].values.end(),
                [](double v) { return !std::isnan(v); }))
            numeric.push_back(int(c));
    return numeric;
}

MeasurementTable ReadMeasurementText(const QString &text, const MeasurementProgress &progress)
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
        LineReader reader(text);
        QStringView line;
        while (int(sample.size()) < kSampleLines && reader.Next(&line))
            if (!Trimmed(line).isEmpty())
                sample.push_back(line);
    }
    table.separator = ChooseSeparator(sample);
    std::erase_if(sample, [&](QStringView line) {
        SplitLine(line, table.separator, &cells);
        return !anyCell();
    });
    if (sample.empty()) {
        table.reason = MeasurementFile::tr("It holds no values: every line is empty.");
        return table;
    }

    table.bDecimalComma = UsesDecimalComma(sample, table.separator);

    // A heading row is a first row without a number in it.
    SplitLine(sample.front(), table.separator, &cells);
    table.bHeading = std::none_of(cells.begin(), cells.end(),
        [&](const QString &cell) { return IsNumber(cell, table.bDecimalComma); });

    // As many columns as the longest row of values has cells, up to its last
    // cell with something in it; a shorter row has empty cells.
    auto lastCell = [&cells] {
        qsizetype last = qsizetype(cells.size());
        while (last > 0 && cells[std::size_t(last - 1)].isEmpty())
            --last;
        return last;
    };
    qsizetype nColumns = 0;
    qsizetype nHeadingCells = 0;
    {
        LineReader reader(text);
        QStringView line;
        bool bHeadingPending = table.bHeading;
        while (reader.Next(&line)) {
            SplitLine(line, table.separator, &cells);
            if (!anyCell())
                continue;
            if (bHeadingPending) {
                bHeadingPending = false;
                nHeadingCells = lastCell();
                continue;
            }
            nColumns = std::max(nColumns, lastCell());
        }
    }
    // Headings with blanks in them, over columns separated by blanks: the
    // headings are then taken apart at runs of two blanks or more, or, over a
    // single column, taken whole.
    std::vector<QString> headings;
    if (table.bHeading) {
        SplitLine(sample.front(), table.separator, &cells);
        headings = cells;
        if (table.separator == u' ' && nColumns > 0 && nHeadingCells != nColumns) {
            if (nColumns == 1) {
                headings = { Trimmed(sample.front()).toString() };
            } else {
                static const QRegularExpression kWideGap(u"\\s{2,}|\\t"_s);
                const QStringList wide = Trimmed(sample.front()).toString().split(kWideGap);
                if (wide.size() == nColumns)
                    headings.assign(wide.begin(), wide.end());
            }
        }
        nHeadingCells = qsizetype(headings.size());
        while (nHeadingCells > 0 && headings[std::size_t(nHeadingCells - 1)].isEmpty())
            --nHeadingCells;
        nColumns = std::max(nColumns, nHeadingCells);
    }

    const qsizetype nLinesEstimate = text.count(u'\n') + 1;
    table.columns.resize(std::size_t(nColumns));
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        MeasurementColumn &column = table.columns[c];
        if (c < headings.size()) {
            column.heading = headings[c];
            SplitHeading(column.heading, &column.quantity, &column.unit);
        }
        column.values.reserve(std::size_t(nLinesEstimate));
    }
    std::vector<ColumnProblems> problems(static_cast<std::size_t>(nColumns));

    LineReader reader(text);
    QStringView line;
    bool bHeadingPending = table.bHeading;
    qsizetype lastReport = 0;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    while (reader.Next(&line)) {
        if (progress && reader.Position() - lastReport >= kProgressStep) {
            lastReport = reader.Position();
            if (!progress(double(std::min(lastReport, text.size())) / double(text.size()))) {
                MeasurementTable cancelled;
                cancelled.bCancelled = true;
                cancelled.reason = MeasurementFile::tr("Reading was cancelled.");
                return cancelled;
            }
        }
        SplitLine(line, table.separator, &cells);
        if (!anyCell())
            continue;
        if (bHeadingPending) {
            bHeadingPending = false;
            continue;
        }
        ++table.nRows;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const QStringView cell = c < cells.size() ? QStringView(cells[c]) : QStringView();
            double value = kNaN;
            const CellFault fault = ReadCell(cell, table.bDecimalComma, &value);
            table.columns[c].values.push_back(value);
            ColumnProblems &column = problems[c];
            if (fault == CellFault::None) {
                column.bNumber = true;
                continue;
            }
            column.bNumberLike |= fault == CellFault::NotANumber && IsNumber(cell, true);
            ++column.nCount;
            if (qsizetype(column.first.size()) < MeasurementTable::kMaxProblems)
                column.first.push_back(CellProblem { table.nRows, reader.LineNumber(), int(c + 1),
                    ProblemText(Trimmed(cell)), fault });
        }
    }
    for (MeasurementColumn &column : table.columns)
        column.values.shrink_to_fit();

    if (table.NumericColumns().empty()) {
        MeasurementTable refused;
        refused.reason = table.nRows == 0 ? MeasurementFile::tr("It holds a heading but no values.")
                                          : MeasurementFile::tr("It holds no column of numbers.");
        return refused;
    }

    // Only the cells of columns of numbers are problems: a column of names
    // or remarks is no column of faulty numbers. A column whose numbers all
    // have a decimal comma where commas separate the columns is one.
    for (const ColumnProblems &column : problems) {
        if (!column.bNumber && !column.bNumberLike)
            continue;
        table.nProblems += column.nCount;
        table.problems.insert(table.problems.end(), column.first.begin(), column.first.end());
    }
    std::sort(table.problems.begin(), table.problems.end(),
        [](const CellProblem &a, const CellProblem &b) {
            return a.nLine != b.nLine ? a.nLine < b.nLine : a.nColumn < b.nColumn;
        });
    if (qsizetype(table.problems.size()) > MeasurementTable::kMaxProblems)
        table.problems.resize(std::size_t(MeasurementTable::kMaxProblems));
    table.bRead = true;
    return table;
}

bool DecodeMeasurementBytes(QByteArrayView bytes, QString *text, QString *reason)
{
    text->clear();
    reason->clear();
    if (bytes.size() > kMaxMeasurementBytes) {
        *reason = MeasurementFile::tr("The file is larger than 50 MB.");
        return false;
    }
    if (bytes.isEmpty()) {
        *reason = MeasurementFile::tr("The file is empty.");
        return false;
    }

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
        const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        *text = decoder.decode(body);
        // Not UTF-8: a spreadsheet's export in a single-byte code page. The
        // numbers and separators read the same in any of them.
        if (decoder.hasError())
            *text = QString::fromLatin1(body);
    }
    const bool bControl = std::any_of(text->cbegin(), text->cend(), [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f'
                   && c != u'\v')
            || c.unicode() == 0x7F;
    });
    if (bControl) {
        text->clear();
        *reason = MeasurementFile::tr(
            "The file is not text: it holds control characters, as pictures and "
            "programs do.");
        return false;
    }
    return true;
}

MeasurementTable ReadMeasurements(QByteArrayView bytes, const MeasurementProgress &progress)
{
    QString text;
    MeasurementTable refused;
    if (!DecodeMeasurementBytes(bytes, &text, &refused.reason))
        return refused;
    return ReadMeasurementText(text, progress);
}

QString CellProblemText(const CellProblem &problem, const MeasurementTable &table)
{
    QString column;
    if (problem.nColumn >= 1 && std::size_t(problem.nColumn) <= table.columns.size())
        column = table.columns[std::size_t(problem.nColumn - 1)].heading;
    if (column.isEmpty())
        column = MeasurementFile::tr("column %1").arg(problem.nColumn);
    const QString where = MeasurementFile::tr("Row %1, %2").arg(problem.nRow).arg(column);
    switch (problem.fault) {
    case CellFault::None:
        break;
    case CellFault::NotANumber: {
        QString text = MeasurementFile::tr("%1: “%2” is not a number.").arg(where, problem.text);
        if (!table.bDecimalComma && IsNumber(problem.text, true))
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
