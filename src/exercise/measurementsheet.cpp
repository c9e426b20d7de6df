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
struct MeasurementSheetText
{
    Q_DECLARE_TR_FUNCTIONS(MeasurementSheetText)
};

} // namespace
using measurementtext::chooseSeparator;
using measurementtext::isNumber;
using measurementtext::LineReader;
using measurementtext::splitLine;
using measurementtext::trimmedLine;
using namespace cellformat;

namespace {

// Stands in m_values for an empty cell as well as for text that is no number; the format byte
// tells the two apart.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Characters of a text taken between two reports of progress.
constexpr qsizetype kProgressStep = 1 << 16;
// The problem texts quote a cell up to this many characters.
constexpr qsizetype kMaxQuoted = 40;

QString quoted(QStringView cell)
{
    if (cell.size() <= kMaxQuoted)
        return cell.toString();
    // The ellipsis takes the last of the 40 places: a cell of 41 characters is shown as its first
    // 39 and the mark.
    return cell.first(kMaxQuoted - 1).toString() + u'…';
}

// A line break inside a cell's text would break the row in a file.
QString oneLine(const QString &text)
{
    QString line = text;
    // The pair goes first; replaced one character at a time, a CR LF would leave two spaces.
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

bool anyCell(const std::vector<QString> &cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const QString &c) { return !c.isEmpty(); });
}

} // namespace

QString sheetHeading(const SheetColumn &column)
{
    // Both parts are trimmed before they are tested, so a unit of blanks counts as none and leaves
    // no empty brackets.
    const QString quantity = column.quantity.trimmed();
    const QString unit = column.unit.trimmed();
    if (unit.isEmpty())
        return quantity;
    if (quantity.isEmpty())
        return u"("_s + unit + u')';
    return quantity + u" ("_s + unit + u')';
}

void MeasurementSheet::setColumn(int nColumn, const SheetColumn &column)
{
    // Tidied before the comparison, so a heading that differs from the present one just by blanks
    // around it does not raise the revision.
    const SheetColumn tidy { oneLine(column.quantity).trimmed(), oneLine(column.unit).trimmed() };
    SheetColumn &current = m_columns[index(nColumn)];
    if (tidy.quantity == current.quantity && tidy.unit == current.unit)
        return;
    current = tidy;
    ++m_revision;
}

void MeasurementSheet::setDecimalComma(bool decimalComma)
{
    if (decimalComma == m_decimalComma)
        return;
    // The texts are gathered while the old mark still holds, because text() rebuilds a number with
    // m_decimalComma: after the switch a cell typed 1.5 would come back with a comma, as if it had
    // been typed so.
    std::vector<QString> texts(m_values.size());
    for (qsizetype r = 0; r < rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            texts[std::size_t(Key(r, c))] = text(r, c);
    m_decimalComma = decimalComma;
    ++m_revision;
    // All kept texts go, since a cell may need one under one mark and not under the other; store
    // puts back those that are still needed.
    m_texts.clear();
    for (qsizetype r = 0; r < rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            store(r, c, texts[std::size_t(Key(r, c))]);
}

SheetCell MeasurementSheet::cell(qsizetype row, int column) const
{
    if (row < 0 || row >= rowCount())
        return SheetCell::Empty;
    // Key takes a column other than 1 for the first, so it is the row alone that has to be checked
    // before the vectors are indexed.
    const std::size_t k = std::size_t(Key(row, column));
    // The format is asked before the value, which is NaN for an empty cell too.
    if (m_formats[k] == kEmptyCell)
        return SheetCell::Empty;
    return std::isnan(m_values[k]) ? SheetCell::NotANumber : SheetCell::Number;
}

double MeasurementSheet::value(qsizetype row, int column) const
{
    if (row < 0 || row >= rowCount())
        return kNaN;
    return m_values[std::size_t(Key(row, column))];
}

QString MeasurementSheet::text(qsizetype row, int column) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    const qsizetype k = Key(row, column);
    const std::uint8_t code = m_formats[std::size_t(k)];
    if (code == kEmptyCell)
        return QString();
    if (code == kKeptText) {
        const auto it = m_texts.find(k);
        return it == m_texts.end() ? QString() : it->second;
    }
    // Nothing is stored for such a cell but its value and format byte; the text is made anew at
    // each call, under the present decimal mark.
    return formatText(m_values[std::size_t(k)], code, m_decimalComma);
}

bool MeasurementSheet::rowEmpty(qsizetype row) const
{
    return cell(row, 0) == SheetCell::Empty && cell(row, 1) == SheetCell::Empty;
}

// Writes one cell to the values, the formats and the kept texts together, so that the three agree.
// The row must exist and the text be trimmed and free of line breaks. The revision is left to the
// callers.
void MeasurementSheet::store(qsizetype row, int column, QStringView trimmed)
{
    const qsizetype k = Key(row, column);
    // The old text has to go first: emplace does not overwrite, so "abc" replaced by "xyz" would
    // still read "abc", and a cell that became a plain number would still count as keeping its
    // text.
    m_texts.erase(k);
    double value = kNaN;
    std::uint8_t code = kEmptyCell;
    if (!trimmed.isEmpty()) {
        // NaN and infinity are refused: such a cell is no number.
        if (readCell(trimmed, m_decimalComma, &value) != CellFault::None)
            value = kNaN;
        // A number can keep its text too: "+5" has the value 5 and is plotted, but its text is
        // stored because the format byte cannot give back the plus sign.
        code = std::isnan(value) ? kKeptText : formatOf(trimmed, value, m_decimalComma);
        if (code == kKeptText)
            m_texts.emplace(k, trimmed.toString());
    }
    m_values[std::size_t(k)] = value;
    m_formats[std::size_t(k)] = code;
}

void MeasurementSheet::setCell(qsizetype row, int column, const QString &text)
{
    // The column is checked here because index() would quietly turn column 2 into the first one
    // and overwrite its cell.
    if (row < 0 || column < 0 || column >= kColumns)
        return;
    if (row >= rowCount()) {
        // Blank text past the end adds no rows, so leaving an untouched new row does not count as
        // a change.
        if (trimmedLine(text).isEmpty())
            return;
        // Adds the rows up to and including this one: row 5 in a sheet of three rows adds 5 + 1 -
        // 3 = 3.
        insertRows(rowCount(), row + 1 - rowCount());
    }
    const QString line = oneLine(text);
    // A view into line, which therefore has to live until store has copied what it needs.
    const QStringView trimmed = trimmedLine(line);
    if (trimmed == this->text(row, column))
        return;
    store(row, column, trimmed);
    ++m_revision;
}

// The entries pass through a second map because a key moved within m_texts could land on one that
// has yet to move, or be met again by the loop. With from 3 and by 1, the text at key 7 (row 3,
// second column) goes to key 9.
void MeasurementSheet::shiftTexts(qsizetype from, qsizetype by)
{
    // The texts of the rows from from on move by by rows; those of rows
    // removed are gone already.
    std::unordered_map<qsizetype, QString> moved;
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        if (it->first < from * kColumns) {
            ++it;
            continue;
        }
        moved.emplace(it->first + by * kColumns, std::move(it->second));
        it = m_texts.erase(it);
    }
    // merge leaves behind an entry whose key is already taken. None is: an insertion moves the
    // keys above the rows that stay, and removeRows has erased the keys its texts move onto.
    m_texts.merge(moved);
}

void MeasurementSheet::insertRows(qsizetype row, qsizetype count)
{
    if (count <= 0)
        return;
    // A row past the end appends and a negative one inserts at the top.
    row = std::clamp<qsizetype>(row, 0, rowCount());
    const std::size_t at = std::size_t(row * kColumns);
    const std::size_t n = std::size_t(count * kColumns);
    m_values.insert(m_values.begin() + qsizetype(at), n, kNaN);
    m_formats.insert(m_formats.begin() + qsizetype(at), n, kEmptyCell);
    // The vectors moved their own elements up, but the map is keyed by position, so without this
    // the kept texts would belong to the wrong cells.
    shiftTexts(row, count);
    ++m_revision;
}

void MeasurementSheet::removeRows(qsizetype row, qsizetype count)
{
    if (row < 0 || row >= rowCount() || count <= 0)
        return;
    count = std::min(count, rowCount() - row);
    const qsizetype at = row * kColumns;
    const qsizetype n = count * kColumns;
    // Erased before the shift, which would otherwise find these keys taken and lose the texts
    // moving down onto them.
    for (qsizetype k = at; k < at + n; ++k)
        m_texts.erase(k);
    m_values.erase(m_values.begin() + at, m_values.begin() + at + n);
    m_formats.erase(m_formats.begin() + at, m_formats.begin() + at + n);
    // The row is counted in the old numbering: after two rows are removed at row 3, a text of old
    // row 5 moves from key 10 to key 6.
    shiftTexts(row + count, -count);
    ++m_revision;
}

// Takes away the cells alone; the headings, the column across, the separator and the decimal mark
// stay, which is why load sets each of them itself.
void MeasurementSheet::clear()
{
    m_values.clear();
    m_formats.clear();
    m_texts.clear();
    ++m_revision;
}

SheetPaste MeasurementSheet::paste(qsizetype row, int nColumn, const QString &text)
{
    SheetPaste paste;
    if (row < 0 || nColumn < 0 || nColumn >= kColumns)
        return paste;
    paste.firstRow = row;

    std::vector<QStringView> lines;
    {
        LineReader reader(text);
        QStringView line;
        while (reader.next(&line))
            lines.push_back(line);
    }
    // Blank lines at the end of a copied block are no rows.
    while (!lines.empty() && trimmedLine(lines.back()).isEmpty())
        lines.pop_back();
    // Nothing but blank lines leaves the sheet and its revision as they were, with zero rows
    // reported.
    if (lines.empty())
        return paste;
    std::vector<QStringView> sample;
    // Blank lines say nothing about the separator, so they are kept out of the choice. Those
    // inside the block still take a row when it is written.
    for (QStringView line : lines)
        if (!trimmedLine(line).isEmpty())
            sample.push_back(line);
    QChar separator = chooseSeparator(sample);
    // Under a decimal comma the commas are the numbers' own.
    if (m_decimalComma && separator == u',')
        separator = u' ';

    std::vector<QString> cells;
    // Splits into the shared cells, so after a call these hold the line tested last; the heading
    // line is split again below for that reason.
    auto hasNumber = [&](QStringView line) {
        splitLine(line, separator, &cells);
        return std::any_of(cells.begin(), cells.end(),
            [&](const QString &cell) { return isNumber(cell, m_decimalComma); });
    };
    std::size_t first = 0;
    // A heading needs a number in some later line, so a block of words alone is pasted as cells.
    // "Time (s)", "Length (m)" above "1", "2" gives two headings and one row at the top left cell,
    // but two rows when pasted further down.
    if (row == 0 && nColumn == 0 && lines.size() > 1 && !hasNumber(lines.front())
        && std::any_of(lines.begin() + 1, lines.end(), hasNumber)) {
        splitLine(lines.front(), separator, &cells);
        for (int c = 0; c < kColumns && std::size_t(c) < cells.size(); ++c) {
            SheetColumn column;
            splitHeading(cells[std::size_t(c)], &column.quantity, &column.unit);
            setColumn(c, column);
        }
        paste.headings = true;
        first = 1;
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        splitLine(lines[i], separator, &cells);
        // Counted from the rows written and not from i, so a heading line leaves no empty row
        // behind.
        const qsizetype r = row + paste.rows;
        if (r >= rowCount())
            insertRows(rowCount(), r + 1 - rowCount());
        // A line with fewer cells than columns leaves the sheet's remaining cells as they were.
        // Pasted into the second column, a line of two cells writes the first and counts the other
        // as left out, unless it is empty.
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const int column = nColumn + int(c);
            if (column >= kColumns) {
                paste.cellsLeftOut += cells[c].isEmpty() ? 0 : 1;
                continue;
            }
            store(r, column, trimmedLine(cells[c]));
        }
        ++paste.rows;
    }
    // store does not count its changes, so cells overwritten in existing rows are counted here,
    // once for the block.
    ++m_revision;
    return paste;
}

QString MeasurementSheet::problemText(qsizetype row, int nColumn) const
{
    if (cell(row, nColumn) != SheetCell::NotANumber)
        return QString();
    const QString text = this->text(row, nColumn);
    double value = 0.0;
    CellProblem problem;
    problem.row = row + 1;
    problem.column = index(nColumn) + 1;
    problem.text = quoted(text);
    // The sheet stores that a cell is no number but not why, so the text is read again for the
    // fault; the value is not used.
    problem.fault = readCell(text, m_decimalComma, &value);
    // The reader's words, with this sheet's headings.
    MeasurementTable table;
    // A table without rows, holding just what the message is worded from: the decimal mark and the
    // headings.
    table.decimalComma = m_decimalComma;
    table.columns.resize(kColumns);
    for (int c = 0; c < kColumns; ++c)
        table.columns[std::size_t(c)].heading = heading(c);
    return cellProblemText(problem, table);
}

std::vector<SheetProblem> MeasurementSheet::problems(qsizetype max) const
{
    std::vector<SheetProblem> problems;
    // Both loops test the limit, so the list can end between the two cells of one row.
    for (qsizetype r = 0; r < rowCount() && qsizetype(problems.size()) < max; ++r)
        for (int c = 0; c < kColumns && qsizetype(problems.size()) < max; ++c)
            if (cell(r, c) == SheetCell::NotANumber)
                problems.push_back(SheetProblem { r, c, problemText(r, c) });
    return problems;
}

qsizetype MeasurementSheet::problemCount() const
{
    qsizetype n = 0;
    // Walks the flat vectors without regenerating a text; the format test keeps empty cells, NaN
    // as well, out of the count.
    for (std::size_t k = 0; k < m_values.size(); ++k)
        n += m_formats[k] != kEmptyCell && std::isnan(m_values[k]);
    return n;
}

SheetPoints MeasurementSheet::points() const
{
    SheetPoints points;
    // Counted beforehand so that each vector is allocated once.
    const qsizetype n = usablePointCount();
    points.x.reserve(std::size_t(n));
    points.y.reserve(std::size_t(n));
    points.rows.reserve(std::size_t(n));
    for (qsizetype r = 0; r < rowCount(); ++r) {
        const double x = m_values[std::size_t(Key(r, m_across))];
        const double y = m_values[std::size_t(Key(r, 1 - m_across))];
        // One test drops rows with an empty cell and rows with text alike. The row number is
        // stored beside each point, since a point's index falls behind its row after the first one
        // skipped.
        if (std::isnan(x) || std::isnan(y))
            continue;
        points.x.push_back(x);
        points.y.push_back(y);
        points.rows.push_back(r);
    }
    return points;
}

qsizetype MeasurementSheet::usablePointCount() const
{
    qsizetype n = 0;
    // Steps a row at a time. Which column goes across does not matter, as both cells must be
    // numbers; k + 1 exists because cells are added and removed in pairs.
    for (std::size_t k = 0; k < m_values.size(); k += kColumns)
        n += !std::isnan(m_values[k]) && !std::isnan(m_values[k + 1]);
    return n;
}

QString noLineReasonOf(const SheetPoints &points, const QString &acrossHeading,
    const QString &firstAcrossText, FitModel model)
{
    const QString across
        = acrossHeading.isEmpty() ? MeasurementSheetText::tr("value across") : acrossHeading;
    if (points.size() < 2) {
        const QString have = points.size() == 0 ? MeasurementSheetText::tr("there is none yet")
                                                : MeasurementSheetText::tr("there is one");
        return MeasurementSheetText::tr("There is no line: a line needs at least two points, rows "
                                        "with a number in both columns, and %1.")
            .arg(have);
    }
    const double x0 = points.x.front();
    // Compared exactly: values that differ in the last digit already give a line a slope. The size
    // check above guarantees a front element.
    const bool allSame
        = std::all_of(points.x.begin(), points.x.end(), [x0](double x) { return x == x0; });
    if (model == FitModel::WithIntercept && allSame) {
        return MeasurementSheetText::tr(
            "There is no line: every point has the same %1, %2, so the points stand in an "
            "upright column and no line of any slope fits them better than another.")
            .arg(across, firstAcrossText);
    }
    // Equal values other than zero are no obstacle here: points all at 2 across still fix a slope
    // through the origin.
    if (model == FitModel::ThroughOrigin && allSame && x0 == 0.0) {
        return MeasurementSheetText::tr(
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
    if (!fitLine(fitted, model))
        return MeasurementSheetText::tr("There is no line: the values are too large to be fitted.");
    return QString();
}

QString MeasurementSheet::noLineReason(FitModel model) const
{
    // The first usable row supplies the text of the shared value, as typed; with no points there
    // is no front row to ask, and the text is not used then.
    const SheetPoints points = this->points();
    return noLineReasonOf(points, heading(m_across),
        points.rows.empty() ? QString() : text(points.rows.front(), m_across), model);
}

bool MeasurementSheet::load(const MeasurementTable &table, const QString &text, int first,
    int second, const MeasurementProgress &progress)
{
    const std::vector<int> numeric = table.numericColumns();
    // The two defaults are resolved separately, each by its place among the numeric columns: with
    // numeric columns 1 and 3, first becomes 1 and second 3. A missing one becomes -1, an empty
    // column.
    if (first == kFirstNumeric)
        first = numeric.size() > 0 ? numeric[0] : -1;
    if (second == kFirstNumeric)
        second = numeric.size() > 1 ? numeric[1] : -1;
    const int chosen[kColumns] = { first, second };

    clear();
    m_across = 0;
    m_decimalComma = table.decimalComma;
    m_separator = table.separator.isNull() ? u',' : table.separator;
    m_crLf = text.contains(u"\r\n"_s);
    // The decoded text is not asked about the mark; loadFile sets it afterwards from the bytes.
    m_byteOrderMark = false;
    for (int c = 0; c < kColumns; ++c) {
        const int source = chosen[c];
        if (source >= 0 && std::size_t(source) < table.columns.size()) {
            const MeasurementColumn &column = table.columns[std::size_t(source)];
            setColumn(c, SheetColumn { column.quantity, column.unit });
        } else {
            // Without this the heading from before the load would stay over an empty column, since
            // clear keeps headings.
            m_columns[c] = SheetColumn();
        }
    }
    m_values.reserve(std::size_t(table.rows * kColumns));
    m_formats.reserve(std::size_t(table.rows * kColumns));

    // The rows as the reader counts them: lines with a cell, the heading
    // left out.
    LineReader reader(text);
    QStringView line;
    std::vector<QString> cells;
    bool headingPending = table.heading;
    qsizetype r = 0;
    qsizetype lastReport = 0;
    while (reader.next(&line)) {
        // A text shorter than one step is taken without a report, which also means the division
        // below has a size above zero.
        if (progress && reader.position() - lastReport >= kProgressStep) {
            lastReport = reader.position();
            if (!progress(double(std::min(lastReport, text.size())) / double(text.size())))
                return false;
        }
        splitLine(line, m_separator, &cells);
        if (!anyCell(cells))
            continue;
        if (headingPending) {
            headingPending = false;
            continue;
        }
        // Appended directly: insertRows would walk all the kept texts and raise the revision for
        // every row.
        m_values.insert(m_values.end(), kColumns, kNaN);
        m_formats.insert(m_formats.end(), kColumns, kEmptyCell);
        for (int c = 0; c < kColumns; ++c)
            if (chosen[c] >= 0 && std::size_t(chosen[c]) < cells.size())
                store(r, c, trimmedLine(cells[std::size_t(chosen[c])]));
        ++r;
    }
    return true;
}

bool MeasurementSheet::loadFile(
    QByteArrayView bytes, QString *reason, const MeasurementProgress &progress)
{
    QString text;
    if (!decodeMeasurementBytes(bytes, &text, reason))
        return false;
    // The reading is the first half of the work, the texts the second.
    MeasurementProgress first;
    MeasurementProgress second;
    if (progress) {
        // Maps each half onto its part of the whole: half way through the second stage is reported
        // as 0.5 + 0.25 = 0.75.
        first = [&progress](double fraction) { return progress(0.5 * fraction); };
        second = [&progress](double fraction) { return progress(0.5 + 0.5 * fraction); };
    }
    const MeasurementTable table = readMeasurementText(text, first);
    const QString cancelled = MeasurementSheetText::tr("Reading was cancelled.");
    if (!table.read) {
        *reason = table.reason;
        return false;
    }
    // Asked between the halves, so that a short file, for which load reports nothing, can still be
    // cancelled here.
    if (progress && !progress(0.5)) {
        *reason = cancelled;
        return false;
    }
    // Into a sheet of its own, so that a cancel leaves this one as it was.
    MeasurementSheet loaded;
    if (!loaded.load(table, text, kFirstNumeric, kFirstNumeric, second)) {
        *reason = cancelled;
        return false;
    }
    // The marks of UTF-8 and of UTF-16 in either byte order all set the one flag, which a save
    // turns into a UTF-8 mark.
    loaded.m_byteOrderMark = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE")
        || bytes.startsWith("\xFE\xFF");
    // The new sheet has a count of its own; going on from this sheet's count instead makes the
    // load show as a change against a revision noted earlier.
    loaded.m_revision = m_revision + 1;
    *this = std::move(loaded);
    reason->clear();
    // The answer is ignored, as the sheet has been replaced and there is nothing left to cancel.
    if (progress)
        progress(1.0);
    return true;
}

std::size_t MeasurementSheet::memoryBytes() const
{
    // Capacities rather than sizes, so room reserved but not filled is weighed too; a format takes
    // one byte and needs no factor.
    std::size_t bytes = m_values.capacity() * sizeof(double) + m_formats.capacity();
    // A node of the map: the key, the string's header and its characters,
    // the link and the bucket.
    for (const auto &[key, text] : m_texts)
        bytes += sizeof(key) + sizeof(QString) + std::size_t(text.capacity()) * sizeof(QChar)
            + 2 * sizeof(void *);
    return bytes + m_texts.bucket_count() * sizeof(void *);
}
