// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The text mechanics of a measurement file: its lines, the cells of a line,
// the separator and the decimal mark, a number in a cell and the unit in a
// heading. What the cells mean, and what is wrong with them, is
// measurementfile.h's.

enum class CellFault {
    None, // a finite number
    NotANumber, // "abc", "1.2.3", "12 V", "0x10"
    NotFinite, // "nan", "inf", "-Infinity"
    TooLarge, // beyond the range of a double, "1e999"
    Missing, // an empty cell in a row that has other values
};

// Splits a heading into its quantity and unit: "Current (mA)", "Current [mA]"
// and "Current / mA" give "Current" and "mA"; a heading without a unit is all
// quantity.
void splitHeading(const QString &heading, QString *quantity, QString *unit);

// Reads one cell as a number: the whole cell, blanks around it aside, in the
// C notation ("-1.5", "2e-3", ".5"), or with a comma for the point when
// `bDecimalComma`. No hexadecimal, no thousands separators. CellFault::None
// and the value when it holds a finite number; otherwise what is wrong, and
// NaN.
CellFault readCell(QStringView cell, bool bDecimalComma, double *value);

namespace measurementtext {

// A space, a tab or a no-break space.
bool isBlank(QChar c);

// The text without the blanks at either end.
QStringView trimmedLine(QStringView s);

// Whether the cell holds a finite number (readCell gives CellFault::None).
bool isNumber(QStringView cell, bool bDecimalComma);

// The lines of a text, each without its end (LF, CR LF or CR). The text must
// outlive the reader and the lines it gives.
class LineReader
{
public:
    explicit LineReader(const QString &text)
        : m_text(text)
    {
    }
    // The next line, or false at the end of the text.
    bool next(QStringView *line);
    // Where the next line starts, in characters of the text.
    qsizetype position() const { return m_pos; }
    // The 1-based number of the line Next gave last (0 before the first).
    qsizetype lineNumber() const { return m_line; }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
    qsizetype m_line = 0;
};

// Splits a line into its cells, blanks around each cell trimmed. Blank
// separation (separator ' ') takes runs of blanks as one separator; the
// others keep empty cells. A cell that starts with a quote runs to the
// closing quote ("" inside stands for one quote), so a separator inside
// quotes belongs to the cell.
void splitLine(QStringView line, QChar separator, std::vector<QString> *cells);

// The separator of the sample lines: a tab when a line holds one outside
// quotes, else a semicolon, else a comma, else blanks (' ').
QChar chooseSeparator(const std::vector<QStringView> &sample);

// Whether the sample lines, split at the separator, write a decimal comma:
// never where commas separate the columns; else when some cell is a number
// only with its comma read as the point and none has a decimal point.
bool usesDecimalComma(const std::vector<QStringView> &sample, QChar separator);

} // namespace measurementtext
