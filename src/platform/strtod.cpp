// SPDX-License-Identifier: MIT
#include "platform/strtod.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace platform {

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool isDigit(const QString &text, qsizetype i)
{
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// The power of ten of the first digit other than 0 in a scanned number
// (digits, an optional point, an optional exponent with digits), saturated
// far beyond the range of a double; 0 for a number of zeros only.
long long leadingDigitPower(const std::string &number)
{
    constexpr long long kSaturation = 1'000'000'000;
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string digits = number.substr(0, exponentAt);
    const std::size_t point = digits.find('.');
    const std::size_t unitsEnd = point == std::string::npos ? digits.size() : point;
    const std::size_t first = digits.find_first_not_of("0.");
    if (first == std::string::npos)
        return 0;
    // Digit k before the point stands for 10^(unitsEnd - k - 1); after it,
    // one place less for the point itself.
    long long power = first < unitsEnd
        ? static_cast<long long>(unitsEnd - first) - 1
        : static_cast<long long>(unitsEnd) - static_cast<long long>(first);
    if (exponentAt != std::string::npos) {
        std::size_t j = exponentAt + 1;
        const bool negative = j < number.size() && number[j] == '-';
        if (j < number.size() && (number[j] == '+' || number[j] == '-'))
            ++j;
        long long exponent = 0;
        for (; j < number.size(); ++j)
            exponent = std::min(kSaturation, exponent * 10 + (number[j] - '0'));
        power += negative ? -exponent : exponent;
    }
    return power;
}
} // namespace

double strToD(const QString &text, qsizetype *pEnd, bool *pbOverflow)
{
    if (pEnd)
        *pEnd = 0;
    if (pbOverflow)
        *pbOverflow = false;

    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        bNegative = text[i] == u'-';
        ++i;
    }
    const qsizetype numberStart = i;
    qsizetype nDigits = 0;
    while (isDigit(text, i)) {
        ++i;
        ++nDigits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (isDigit(text, i)) {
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
        if (isDigit(text, j)) {
            while (isDigit(text, j))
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
        // from_chars leaves the value alone when it is out of range: a number
        // whose first significant digit stands above the units is too large,
        // one below them too small (the range ends lie hundreds of powers of
        // ten away, so the order of magnitude alone tells them apart).
        if (leadingDigitPower(number) < 0) {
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
