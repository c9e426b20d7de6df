// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// How the student's table keeps a cell's text in one byte beside its value:
// the text is written again from the value in the cell's format, so that a
// million typed numbers need no million strings.
namespace cellformat {

// A cell's format byte. 0: empty. 1 to 1 + kMaxFixedDecimals: a fixed
// number with (code - 1) decimals. kScientific to kScientific + 127: a
// number with an exponent, its bits the mantissa's decimals (0 to 15), a
// capital E (16) and the exponent's style (32 × style). kKeptText: the text
// is kept in full.
inline constexpr std::uint8_t kEmptyCell = 0;
inline constexpr int kMaxFixedDecimals = 60;
inline constexpr int kScientific = 64;
inline constexpr int kMaxScientificDecimals = 15;
inline constexpr std::uint8_t kKeptText = 255;
// The exponent's styles: with a plus sign or not, two digits at least or
// as few as it takes.
inline constexpr int kExponentPlus = 1;
inline constexpr int kExponentTwoDigits = 2;

// The text of a value in a format (not kEmptyCell or kKeptText); empty when
// the value cannot be written so.
QString formatText(double value, std::uint8_t code, bool bDecimalComma);

// The format byte that gives the cell's text back from its value, or
// kKeptText when none does.
std::uint8_t formatOf(QStringView text, double value, bool bDecimalComma);

} // namespace cellformat
