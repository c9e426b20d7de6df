// SPDX-License-Identifier: MIT
#include "platform/strtod.h"

#include <charconv>
#include <limits>
#include <string>

namespace platform {

namespace {
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(const QString &text, qsizetype i)
{
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}
} // namespace

double StrToD(const QString &text, qsizetype *pEnd, bool *pbOverflow)
{
    if (pEnd)
        *pEnd = 0;
    if (pbOverflow)
        *pbOverflow = false;

    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        bNegative = text[i] == u'-';
        ++i;
    }
    const qsizetype numberStart = i;
    qsizetype nDigits = 0;
    while (IsDigit(text, i)) {
        ++i;
        ++nDigits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (IsDigit(text, i)) {
            ++i;
            ++nDigits;
        }
    }
    if (nDigits == 0)
        return 0.0;
    // The exponent belongs to the number only when a digit follows its sign.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (IsDigit(text, j)) {
            while (IsDigit(text, j))
                ++j;
            i = j;
        }
    }

    // Only ASCII characters remain between numberStart and i.
    const std::string number = text.mid(numberStart, i - numberStart).toStdString();
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(
        number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when it is out of range: tell a
        // number too large from one too small by its exponent's sign.
        const qsizetype e = number.find_first_of("eE") == std::string::npos
            ? -1
            : static_cast<qsizetype>(number.find_first_of("eE"));
        const bool bTiny
            = e >= 0 && e + 1 < static_cast<qsizetype>(number.size()) && number[e + 1] == '-';
        if (bTiny) {
            value = 0.0;
        } else {
            value = std::numeric_limits<double>::infinity();
            if (pbOverflow)
                *pbOverflow = true;
        }
    } else if (ec != std::errc() || ptr != number.data() + number.size()) {
        return 0.0;
    }
    if (pEnd)
        *pEnd = i;
    return bNegative ? -value : value;
}

} // namespace platform
