// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace platform {

// Reads a decimal number from the start of text, in the way of the C library's
// text-to-double conversion but independent of the user's locale: blanks
// (space, tab, line feed, vertical tab, form feed, carriage return) are
// skipped, then an optional sign, digits with an optional decimal point (always
// a point, never a comma) and an optional exponent (e or E, an optional sign
// and digits). Hexadecimal numbers, "inf" and "nan" are not numbers.
//
// *end receives the index just past the number, or 0 when text does not start
// with one (then the result is 0). *pbOverflow is set when the number is too
// large for a double; the result is then plus or minus infinity.
double strToD(const QString &text, qsizetype *end = nullptr, bool *pbOverflow = nullptr);

} // namespace platform
