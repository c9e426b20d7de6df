// SPDX-License-Identifier: MIT
#include "exercise/measurementtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace measurementtext {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

// Returns a view into the same characters, not a copy. When the text is all blanks, the first loop
// runs b up to e and the result is empty.
QStringView trimmedLine(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

bool isNumber(QStringView cell, bool bDecimalComma)
{
    double value = 0;
    return readCell(cell, bDecimalComma, &value) == CellFault::None;
}

// Returns false without touching the output once the position reaches the end. A final line break
// therefore adds no empty line: "a\n" gives one line, while "a\n\nb" gives three, the middle one
// empty.
bool LineReader::next(QStringView *line)
{
    if (m_pos >= m_text.size())
        return false;
    const qsizetype start = m_pos;
    qsizetype i = start;
    const QChar *data = m_text.constData();
    const qsizetype n = m_text.size();
    while (i < n && data[i] != u'\n' && data[i] != u'\r')
        ++i;
    *line = QStringView(m_text).sliced(start, i - start);
    // Steps onto the LF of a CR LF pair so that the pair ends one line; otherwise the LF would end
    // a second, empty line and throw off the line count.
    if (i < n && data[i] == u'\r' && i + 1 < n && data[i + 1] == u'\n')
        ++i;
    m_pos = i + 1;
    ++m_line;
    return true;
}

// Each pass of the main loop reads one cell from i, leaves j on the separator or at the end, and
// stores the cell. The vector is cleared first, so a caller can reuse it from line to line, as
// usesDecimalComma does.
void splitLine(QStringView line, QChar separator, std::vector<QString> *cells)
{
    cells->clear();
    const bool blanks = separator == u' ';
    qsizetype i = 0;
    const qsizetype n = line.size();
    auto isSeparator = [&](QChar c) { return blanks ? isBlank(c) : c == separator; };
    // Leading blanks would otherwise count as a separator after an empty first cell. A line of
    // nothing but blanks gives no cells here, whereas with another separator an empty line gives
    // one empty cell.
    if (blanks) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i == n)
            return;
    }
    while (true) {
        QString cell;
        qsizetype j = i;
        // Looks past blanks for an opening quote. The separator test matters for tabs, which are
        // blanks too: skipping one would swallow an empty cell.
        while (j < n && isBlank(line[j]) && !isSeparator(line[j]))
            ++j;
        if (j < n && line[j] == u'"') {
            ++j;
            while (j < n) {
                if (line[j] == u'"') {
                    // A doubled quote is tested before a closing one, so "a""b" in quotes yields
                    // a"b. A quote that is never closed takes the rest of the line.
                    if (j + 1 < n && line[j + 1] == u'"') {
                        cell += u'"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                cell += line[j++];
            }
            // Anything between the closing quote and the separator stays.
            const qsizetype rest = j;
            while (j < n && !isSeparator(line[j]))
                ++j;
            cell += trimmedLine(line.sliced(rest, j - rest));
        } else {
            const qsizetype start = i;
            while (j < n && !isSeparator(line[j]))
                ++j;
            cell = trimmedLine(line.sliced(start, j - start)).toString();
        }
        cells->push_back(std::move(cell));
        // Tested after the cell is stored, so a trailing separator still gives its empty cell:
        // "1;2;" makes three, the last from a pass that starts at the end of the line.
        if (j >= n)
            break;
        i = j + 1;
        // Takes the rest of a run of blanks as part of the one separator, and stops when the run
        // ends the line, so trailing blanks add no cell.
        if (blanks) {
            while (i < n && isBlank(line[i]))
                ++i;
            if (i == n)
                break;
        }
    }
}

// The order decides files with decimal commas: "1,5;2,5" holds both marks, and choosing the
// semicolon leaves the commas to the numbers. The quote state starts afresh on each line, and a
// doubled quote flips it twice, leaving it as it was.
QChar chooseSeparator(const std::vector<QStringView> &sample)
{
    bool tab = false;
    bool semicolon = false;
    bool comma = false;
    for (QStringView line : sample) {
        bool quoted = false;
        for (QChar c : line) {
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted) {
                tab |= c == u'\t';
                semicolon |= c == u';';
                comma |= c == u',';
            }
        }
    }
    if (tab)
        return u'\t';
    if (semicolon)
        return u';';
    if (comma)
        return u',';
    return u' ';
}

bool usesDecimalComma(const std::vector<QStringView> &sample, QChar separator)
{
    if (separator == u',')
        return false;
    std::vector<QString> cells;
    bool comma = false;
    bool bPoint = false;
    for (QStringView line : sample) {
        splitLine(line, separator, &cells);
        for (const QString &cell : cells) {
            // A whole number such as "12" reads the same either way and is evidence for neither
            // mark. "1,5" fails the first reading and passes the second, while a single "1.5"
            // anywhere in the sample rules the decimal comma out.
            if (isNumber(cell, false))
                bPoint |= cell.contains(u'.');
            else if (isNumber(cell, true))
                comma = true;
        }
    }
    return comma && !bPoint;
}

} // namespace measurementtext

using measurementtext::trimmedLine;

// Works in stages: trim, copy to an ASCII buffer with the decimal mark made a point, take off the
// sign, sort out words, then let std::from_chars parse the rest. The value is set to NaN first, so
// that each early return leaves it so.
CellFault readCell(QStringView cell, bool decimalComma, double *value)
{
    *value = std::numeric_limits<double>::quiet_NaN();
    const QStringView s = trimmedLine(cell);
    if (s.isEmpty())
        return CellFault::Missing;

    // The C notation in ASCII, with a typographic minus read as a minus.
    char buffer[128];
    qsizetype n = 0;
    bool letters = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char16_t c = s[i].unicode();
        if (c == u'\u2212')
            c = u'-';
        if (c == u',') {
            if (!decimalComma)
                return CellFault::NotANumber;
            c = u'.';
        } else if (c == u'.' && decimalComma) {
            // A point in a file with decimal commas would be read as a
            // thousands separator by some and as a decimal point by others.
            return CellFault::NotANumber;
        }
        // Must come before the cast to char, which would cut a wider character down to some other
        // one. The length test keeps one place for the terminating zero.
        if (c >= 0x80 || n + 1 >= qsizetype(sizeof buffer))
            return CellFault::NotANumber;
        // The letter e is left out because it may start an exponent. Any other letter sends the
        // cell to the word check below, which is needed because std::from_chars itself accepts
        // "inf" and "nan".
        letters |= (c >= u'a' && c <= u'z' && c != u'e') || (c >= u'A' && c <= u'Z' && c != u'E');
        buffer[n++] = char(c);
    }
    buffer[n] = '\0';

    const char *begin = buffer;
    const char *end = buffer + n;
    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    if (letters) {
        QByteArrayView word(begin, end - begin);
        const QByteArray lower = word.toByteArray().toLower();
        if (lower == "nan" || lower == "inf" || lower == "infinity")
            return CellFault::NotFinite;
        return CellFault::NotANumber;
    }
    // std::from_chars takes a leading minus, so "--5" would pass as a number once its first sign
    // is gone. A lone sign ends here too.
    if (begin == end || *begin == '+' || *begin == '-')
        return CellFault::NotANumber;

    double parsed = 0.0;
    const auto [ptr, ec] = std::from_chars(begin, end, parsed, std::chars_format::general);
    // The whole cell must be used up: "1.2.3" stops at the second point and is refused, as is
    // "1,234,5" with decimal commas.
    if (ptr != end && ec != std::errc::result_out_of_range)
        return CellFault::NotANumber;
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: a tiny number is zero, a huge one no
        // number a double holds.
        const char *e = std::find_if(begin, end, [](char c) { return c == 'e' || c == 'E'; });
        if (e != end && e + 1 != end && e[1] == '-') {
            parsed = 0.0;
        } else {
            return CellFault::TooLarge;
        }
    } else if (ec != std::errc()) {
        return CellFault::NotANumber;
    }
    *value = negative ? -parsed : parsed;
    return CellFault::None;
}

void splitHeading(const QString &heading, QString *quantity, QString *unit)
{
    const QString h = heading.trimmed();
    unit->clear();
    if (h.endsWith(u')') || h.endsWith(u']')) {
        const QChar close = h.back();
        const QChar open = close == u')' ? u'(' : u'[';
        int depth = 0;
        // Scans back from the end counting brackets, so that the unit is the last balanced pair:
        // "Speed (v) (m/s)" gives "Speed (v)" and "m/s", and "Rate (1/(s))" gives "1/(s)".
        for (qsizetype i = h.size() - 1; i >= 0; --i) {
            if (h[i] == close) {
                ++depth;
            } else if (h[i] == open && --depth == 0) {
                // A heading that is nothing but a bracket, such as "(mA)", has no quantity in
                // front; it falls through to the slash test and ends up as the quantity.
                if (i > 0 && !h.first(i).trimmed().isEmpty()) {
                    *quantity = h.first(i).trimmed();
                    *unit = h.sliced(i + 1, h.size() - i - 2).trimmed();
                    return;
                }
                break;
            }
        }
    }
    // The blanks around the slash are required, so "Speed in m/s" stays whole. With several such
    // slashes the last one splits: "a / b / c" gives "a / b" and "c".
    const qsizetype slash = h.lastIndexOf(u" / "_s);
    if (slash > 0) {
        *quantity = h.first(slash).trimmed();
        *unit = h.sliced(slash + 3).trimmed();
        return;
    }
    *quantity = h;
}
