// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <variant>

namespace platform {

using FormatArg = std::variant<int, double>;

// printf-style formatting of the program's texts ("%3.0f", "%.2e", "%7.7g",
// "%d", "%.1f - %.1f = %.1f\n\n", ...). The results are those of the C
// run-time, except that every exponent has a sign and three digits
// (0.004 with "%.2e" is 4.00e-003), and they never depend on the user's
// locale: the decimal separator is always a point. "%%" writes one percent
// sign. Each conversion takes the next argument: an int for %d and %i, a double
// for %f, %e, %g (an int is widened, a double given to %d is truncated).
QString formatList(const QString &format, const QList<FormatArg> &args);

// The value with as many decimals as it needs, at most maxDecimals (rounded
// there), trailing zeros and a bare point dropped, no exponent, and "0" for
// a negative value that rounds to zero: 7.5 is "7.5", 10 is "10".
QString formatDecimals(double value, int maxDecimals);

// A power of ten as the screens write it, with raised digits: "10⁻³" for
// -3, "10⁴" for 4.
QString powerOfTen(int power);

template <typename... Args> QString format(const QString &format, Args... args)
{
    return formatList(format, QList<FormatArg> { FormatArg(args)... });
}

} // namespace platform
