// SPDX-License-Identifier: MIT
#include "exercise/measurementsheet.h"
#include "exercise/cellformat.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The context of this file's texts for translation.
struct MeasurementSheet
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementSheet)
};

} // namespace
using measurementtext::ChooseSeparator;
using measurementtext::IsNumber;
using measurementtext::LineReader;
using measurementtext::SplitLine;
using measurementtext::Trimmed;
using namespace cellformat;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Characters of a text taken between two reports of progress.
constexpr qsizetype kProgressStep = 1 << 16;
// The problem texts quote a cell up to this many characters.
constexpr qsizetype kMaxQuoted = 40;

QString Quoted(QStringView cell)
{
    if (cell.size() <= kMaxQuoted)
        return cell.toString();
    return cell.first(kMaxQuoted - 1).toString() + u'…';
}

// A line break inside a cell's text would break the row in a file.
QString OneLine(const QString &text)
{
    QString line = text;
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

bool AnyCell(const std::vector<QString> &cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const QString &c) { return !c.isEmpty(); });
}

} // namespace

QString SheetHeading(const SheetColumn &column)
{
    const QString quantity = column.quantity.trimmed();
    const QString unit = column.unit.trimmed();
    if (unit.isEmpty())
        return quantity;
    if (quantity.isEmpty())
        return u"("_s + unit + u')';
    return quantity + u" ("_s + unit + u')';
}

void CMeasurementSheet::SetColumn(int nColumn, const SheetColumn &column)
{
    const SheetColumn tidy { OneLine(column.quantity).trimmed(), OneLine(column.unit).trimmed() };
    SheetColumn &current = m_columns[Index(nColumn)];
    if (tidy.quantity == current.quantity && tidy.unit == current.unit)
        return;
    current = tidy;
    ++m_nRevision;
}

void CMeasurementSheet::SetDecimalComma(bool bDecimalComma)
{
    if (bDecimalComma == m_bDecimalComma)
        return;
    std::vector<QString> texts(m_values.size());
    for (qsizetype r = 0; r < RowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            texts[std::size_t(Key(r, c))] = Text(r, c);
    m_bDecimalComma = bDecimalComma;
    ++m_nRevision;
    m_texts.clear();
    for (qsizetype r = 0; r < RowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            Store(r, c, texts[std::size_t(Key(r, c))]);
}

SheetCell CMeasurementSheet::Cell(qsizetype nRow, int nColumn) const
{
    if (nRow < 0 || nRow >= RowCount())
        return SheetCell::Empty;
    const std::size_t k = std::size_t(Key(nRow, nColumn));
    if (m_formats[k] == kEmptyCell)
        return SheetCell::Empty;
    return std::isnan(m_values[k]) ? SheetCell::NotANumber : SheetCell::Number;
}

double CMeasurementSheet::Value(qsizetype nRow, int nColumn) const
{
    if (nRow < 0 || nRow >= RowCount())
        return kNaN;
    return m_values[std::size_t(Key(nRow, nColumn))];
}

QString CMeasurementSheet::Text(qsizetype nRow, int nColumn) const
{
    if (nRow < 0 || nRow >= RowCount())
        return QString();
    const qsizetype k = Key(nRow, nColumn);
    const std::uint8_t code = m_formats[std::size_t(k)];
    if (code == kEmptyCell)
        return QString();
    if (code == kKeptText) {
        const auto it = m_texts.find(k);
        return it == m_texts.end() ? QString() : it->second;
    }
    return FormatText(m_values[std::size_t(k)], code, m_bDecimalComma);
}

bool CMeasurementSheet::RowEmpty(qsizetype nRow) const
{
    return Cell(nRow, 0) == SheetCell::Empty && Cell(nRow, 1) == SheetCell::Empty;
}

void CMeasurementSheet::Store(qsizetype nRow, int nColumn, QStringView trimmed)
{
    const qsizetype k = Key(nRow, nColumn);
    m_texts.erase(k);
    double value = kNaN;
    std::uint8_t code = kEmptyCell;
    if (!trimmed.isEmpty()) {
        // NaN and infinity are refused: such a cell is no number.
        if (ReadCell(trimmed, m_bDecimalComma, &value) != CellFault::None)
            value = kNaN;
        code = std::isnan(value) ? kKeptText : FormatOf(trimmed, value, m_bDecimalComma);
        if (code == kKeptText)
            m_texts.emplace(k, trimmed.toString());
    }
    m_values[std::size_t(k)] = value;
    m_formats[std::size_t(k)] = code;
}

void CMeasurementSheet::SetCell(qsizetype nRow, int nColumn, const QString &text)
{
    if (nRow < 0 || nColumn < 0 || nColumn >= kColumns)
        return;
    if (nRow >= RowCount()) {
        if (Trimmed(text).isEmpty())
            return;
        InsertRows(RowCount(), nRow + 1 - RowCount());
    }
    const QString line = OneLine(text);
    const QStringView trimmed = Trimmed(line);
    if (trimmed == Text(nRow, nColumn))
        return;
    Store(nRow, nColumn, trimmed);
    ++m_nRevision;
}

void CMeasurementSheet::ShiftTexts(qsizetype nFrom, qsizetype nBy)
{
    // The texts of the rows from nFrom on move by nBy rows; those of rows
    // removed are gone already.
    std::unordered_map<qsizetype, QString> moved;
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        if (it->first < nFrom * kColumns) {
            ++it;
            continue;
        }
        moved.emplace(it->first + nBy * kColumns, std::move(it->second));
        it = m_texts.erase(it);
    }
    m_texts.merge(moved);
}

void CMeasurementSheet::InsertRows(qsizetype nRow, qsizetype nCount)
{
    if (nCount <= 0)
        return;
    nRow = std::clamp<qsizetype>(nRow, 0, RowCount());
    const std::size_t at = std::size_t(nRow * kColumns);
    const std::size_t n = std::size_t(nCount * kColumns);
    m_values.insert(m_values.begin() + qsizetype(at), n, kNaN);
    m_formats.insert(m_formats.begin() + qsizetype(at), n, kEmptyCell);
    ShiftTexts(nRow, nCount);
    ++m_nRevision;
}

void CMeasurementSheet::RemoveRows(qsizetype nRow, qsizetype nCount)
{
    if (nRow < 0 || nRow >= RowCount() || nCount <= 0)
        return;
    nCount = std::min(nCount, RowCount() - nRow);
    const qsizetype at = nRow * kColumns;
    const qsizetype n = nCount * kColumns;
    for (qsizetype k = at; k < at + n; ++k)
        m_texts.erase(k);
    m_values.erase(m_values.begin() + at, m_values.begin() + at + n);
    m_formats.erase(m_formats.begin() + at, m_formats.begin() + at + n);
    ShiftTexts(nRow + nCount, -nCount);
    ++m_nRevision;
}

void CMeasurementSheet::Clear()
{
    m_values.clear();
    m_formats.clear();
    m_texts.clear();
    ++m_nRevision;
}

SheetPaste CMeasurementSheet::Paste(qsizetype nRow, int nColumn, const QString &text)
{
    SheetPaste paste;
    if (nRow < 0 || nColumn < 0 || nColumn >= kColumns)
        return paste;
    paste.nFirstRow = nRow;

    std::vector<QStringView> lines;
    {
        LineReader reader(text);
        QStringView line;
        while (reader.Next(&line))
            lines.push_back(line);
    }
    // Blank lines at the end of a copied block are no rows.
    while (!lines.empty() && Trimmed(lines.back()).isEmpty())
        lines.pop_back();
    if (lines.empty())
        return paste;
    std::vector<QStringView> sample;
    for (QStringView line : lines)
        if (!Trimmed(line).isEmpty())
            sample.push_back(line);
    QChar separator = ChooseSeparator(sample);
    // Under a decimal comma the commas are the numbers' own.
    if (m_bDecimalComma && separator == u',')
        separator = u' ';

    std::vector<QString> cells;
    auto hasNumber = [&](QStringView line) {
        SplitLine(line, separator, &cells);
        return std::any_of(cells.begin(), cells.end(),
            [&](const QString &cell) { return IsNumber(cell, m_bDecimalComma); });
    };
    std::size_t first = 0;
    if (nRow == 0 && nColumn == 0 && lines.size() > 1 && !hasNumber(lines.front())
        && std::any_of(lines.begin() + 1, lines.end(), hasNumber)) {
        SplitLine(lines.front(), separator, &cells);
        for (int c = 0; c < kColumns && std::size_t(c) < cells.size(); ++c) {
            SheetColumn column;
            SplitHeading(cells[std::size_t(c)], &column.quantity, &column.unit);
            SetColumn(c, column);
        }
        paste.bHeadings = true;
        first = 1;
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        SplitLine(lines[i], separator, &cells);
        const qsizetype r = nRow + paste.nRows;
        if (r >= RowCount())
            InsertRows(RowCount(), r + 1 - RowCount());
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const int column = nColumn + int(c);
            if (column >= kColumns) {
                paste.nCellsLeftOut += cells[c].isEmpty() ? 0 : 1;
                continue;
            }
            Store(r, column, Trimmed(cells[c]));
        }
        ++paste.nRows;
    }
    ++m_nRevision;
    return paste;
}

QString CMeasurementSheet::ProblemText(qsizetype nRow, int nColumn) const
{
    if (Cell(nRow, nColumn) != SheetCell::NotANumber)
        return QString();
    const QString text = Text(nRow, nColumn);
    double value = 0.0;
    CellProblem problem;
    problem.nRow = nRow + 1;
    problem.nColumn = Index(nColumn) + 1;
    problem.text = Quoted(text);
    problem.fault = ReadCell(text, m_bDecimalComma, &value);
    // The reader's words, with this sheet's headings.
    MeasurementTable table;
    table.bDecimalComma = m_bDecimalComma;
    table.columns.resize(kColumns);
    for (int c = 0; c < kColumns; ++c)
        table.columns[std::size_t(c)].heading = Heading(c);
    return CellProblemText(problem, table);
}

std::vector<SheetProblem> CMeasurementSheet::Problems(qsizetype nMax) const
{
    std::vector<SheetProblem> problems;
    for (qsizetype r = 0; r < RowCount() && qsizetype(problems.size()) < nMax; ++r)
        for (int c = 0; c < kColumns && qsizetype(problems.size()) < nMax; ++c)
            if (Cell(r, c) == SheetCell::NotANumber)
                problems.push_back(SheetProblem { r, c, ProblemText(r, c) });
    return problems;
}

qsizetype CMeasurementSheet::ProblemCount() const
{
    qsizetype n = 0;
    for (std::size_t k = 0; k < m_values.size(); ++k)
        n += m_formats[k] != kEmptyCell && std::isnan(m_values[k]);
    return n;
}

SheetPoints CMeasurementSheet::Points() const
{
    SheetPoints points;
    const qsizetype n = UsablePointCount();
    points.x.reserve(std::size_t(n));
    points.y.reserve(std::size_t(n));
    points.rows.reserve(std::size_t(n));
    for (qsizetype r = 0; r < RowCount(); ++r) {
        const double x = m_values[std::size_t(Key(r, m_nAcross))];
        const double y = m_values[std::size_t(Key(r, 1 - m_nAcross))];
        if (std::isnan(x) || std::isnan(y))
            continue;
        points.x.push_back(x);
        points.y.push_back(y);
        points.rows.push_back(r);
    }
    return points;
}

qsizetype CMeasurementSheet::UsablePointCount() const
{
    qsizetype n = 0;
    for (std::size_t k = 0; k < m_values.size(); k += kColumns)
        n += !std::isnan(m_values[k]) && !std::isnan(m_values[k + 1]);
    return n;
}

QString NoLineReasonOf(const SheetPoints &points, const QString &acrossHeading,
    const QString &firstAcrossText, FitModel model)
{
    const QString across
        = acrossHeading.isEmpty() ? MeasurementSheet::tr("value across") : acrossHeading;
    if (points.Size() < 2) {
        const QString have = points.Size() == 0 ? MeasurementSheet::tr("there is none yet")
                                                : MeasurementSheet::tr("there is one");
        return MeasurementSheet::tr("There is no line: a line needs at least two points, rows "
                                    "with a number in both columns, and %1.")
            .arg(have);
    }
    const double x0 = points.x.front();
    const bool bAllSame
        = std::all_of(points.x.begin(), points.x.end(), [x0](double x) { return x == x0; });
    if (model == FitModel::WithIntercept && bAllSame) {
        return MeasurementSheet::tr(
            "There is no line: every point has the same %1, %2, so the points stand in an "
            "upright column and no line of any slope fits them better than another.")
            .arg(across, firstAcrossText);
    }
    if (model == FitModel::ThroughOrigin && bAllSame && x0 == 0.0) {
        return MeasurementSheet::tr(
            "There is no line through the origin: every point has %1 zero, where every such "
            "line passes.")
            .arg(across);
    }
    // The fit refuses only what is said above, and sums too large for a
    // double.
    std::vector<QPointF> fitted;
    fitted.reserve(points.x.size());
    for (std::size_t i = 0; i < points.x.size(); ++i)
        fitted.emplace_back(points.x[i], points.y[i]);
    if (!FitLine(fitted, model))
        return MeasurementSheet::tr("There is no line: the values are too large to be fitted.");
    return QString();
}

QString CMeasurementSheet::NoLineReason(FitModel model) const
{
    const SheetPoints points = Points();
    return NoLineReasonOf(points, Heading(m_nAcross),
        points.rows.empty() ? QString() : Text(points.rows.front(), m_nAcross), model);
}

bool CMeasurementSheet::Load(const MeasurementTable &table, const QString &text, int nFirst,
    int nSecond, const MeasurementProgress &progress)
{
    const std::vector<int> numeric = table.NumericColumns();
    if (nFirst == kFirstNumeric)
        nFirst = numeric.size() > 0 ? numeric[0] : -1;
    if (nSecond == kFirstNumeric)
        nSecond = numeric.size() > 1 ? numeric[1] : -1;
    const int chosen[kColumns] = { nFirst, nSecond };

    Clear();
    m_nAcross = 0;
    m_bDecimalComma = table.bDecimalComma;
    m_separator = table.separator.isNull() ? u',' : table.separator;
    m_bCrLf = text.contains(u"\r\n"_s);
    m_bByteOrderMark = false;
    for (int c = 0; c < kColumns; ++c) {
        const int source = chosen[c];
        if (source >= 0 && std::size_t(source) < table.columns.size()) {
            const MeasurementColumn &column = table.columns[std::size_t(source)];
            SetColumn(c, SheetColumn { column.quantity, column.unit });
        } else {
            m_columns[c] = SheetColumn();
        }
    }
    m_values.reserve(std::size_t(table.nRows * kColumns));
    m_formats.reserve(std::size_t(table.nRows * kColumns));

    // The rows as the reader counts them: lines with a cell, the heading
    // left out.
    LineReader reader(text);
    QStringView line;
    std::vector<QString> cells;
    bool bHeadingPending = table.bHeading;
    qsizetype r = 0;
    qsizetype lastReport = 0;
    while (reader.Next(&line)) {
        if (progress && reader.Position() - lastReport >= kProgressStep) {
            lastReport = reader.Position();
            if (!progress(double(std::min(lastReport, text.size())) / double(text.size())))
                return false;
        }
        SplitLine(line, m_separator, &cells);
        if (!AnyCell(cells))
            continue;
        if (bHeadingPending) {
            bHeadingPending = false;
            continue;
        }
        m_values.insert(m_values.end(), kColumns, kNaN);
        m_formats.insert(m_formats.end(), kColumns, kEmptyCell);
        for (int c = 0; c < kColumns; ++c)
            if (chosen[c] >= 0 && std::size_t(chosen[c]) < cells.size())
                Store(r, c, Trimmed(cells[std::size_t(chosen[c])]));
        ++r;
    }
    return true;
}

bool CMeasurementSheet::LoadFile(
    QByteArrayView bytes, QString *reason, const MeasurementProgress &progress)
{
    QString text;
    if (!DecodeMeasurementBytes(bytes, &text, reason))
        return false;
    // The reading is the first half of the work, the texts the second.
    MeasurementProgress first;
    MeasurementProgress second;
    if (progress) {
        first = [&progress](double fraction) { return progress(0.5 * fraction); };
        second = [&progress](double fraction) { return progress(0.5 + 0.5 * fraction); };
    }
    const MeasurementTable table = ReadMeasurementText(text, first);
    const QString cancelled = MeasurementSheet::tr("Reading was cancelled.");
    if (!table.bRead) {
        *reason = table.reason;
        return false;
    }
    if (progress && !progress(0.5)) {
        *reason = cancelled;
        return false;
    }
    // Into a sheet of its own, so that a cancel leaves this one as it was.
    CMeasurementSheet loaded;
    if (!loaded.Load(table, text, kFirstNumeric, kFirstNumeric, second)) {
        *reason = cancelled;
        return false;
    }
    loaded.m_bByteOrderMark = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
        || bytes.startsWith("\xFE\xFF");
    loaded.m_nRevision = m_nRevision + 1;
    *this = std::move(loaded);
    reason->clear();
    if (progress)
        progress(1.0);
    return true;
}

std::size_t CMeasurementSheet::MemoryBytes() const
{
    std::size_t bytes = m_values.capacity() * sizeof(double) + m_formats.capacity();
    // A node of the map: the key, the string's header and its characters,
    // the link and the bucket.
    for (const auto &[key, text] : m_texts)
        bytes += sizeof(key) + sizeof(QString) + std::size_t(text.capacity()) * sizeof(QChar)
            + 2 * sizeof(void *);
    return bytes + m_texts.bucket_count() * sizeof(void *);
}
