// SPDX-License-Identifier: MIT
#include "platform/format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace platform {

namespace {

// Bounds that keep a malformed format from asking for absurd amounts of
// memory; no format of the program comes near them.
constexpr int kMaxWidth = 4096;
constexpr int kMaxPrecision = 400;

struct ConversionSpecifier
{
    bool left = false; // '-'
    bool plus = false; // '+'
    bool space = false; // ' '
    bool alternate = false; // '#'
    bool zero = false; // '0'
    int width = 0;
    int precision = -1; // -1: none given
    char conversion = 0;
};

class ArgReader
{
public:
    explicit ArgReader(const QList<FormatArg> &args)
        : m_args(args)
    {
    }

    // A missing argument counts as 0.
    double nextDouble()
    {
        if (m_next >= m_args.size())
            return 0.0;
        const FormatArg &arg = m_args[m_next++];
        if (const int *i = std::get_if<int>(&arg))
            return double(*i);
        return std::get<double>(arg);
    }

    // A double is truncated toward zero; one outside the int range is
    // clamped to it and a NaN counts as 0.
    int nextInt()
    {
        if (m_next >= m_args.size())
            return 0;
        const FormatArg &arg = m_args[m_next++];
        if (const int *i = std::get_if<int>(&arg))
            return *i;
        const double d = std::get<double>(arg);
        if (std::isnan(d))
            return 0;
        if (d >= double(INT_MAX))
            return INT_MAX;
        if (d <= double(INT_MIN))
            return INT_MIN;
        return int(d);
    }

private:
    const QList<FormatArg> &m_args;
    qsizetype m_next = 0;
};

std::string toChars(double value, std::chars_format style, int precision)
{
    std::string buffer(std::size_t(precision) + 400, '\0');
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, precision);
    buffer.resize(std::size_t(result.ptr - buffer.data()));
    return buffer;
}

// Gives the exponent of a scientific-notation number ("4.00e-03") a sign and at
// least three digits ("4.00e-003").
std::string widenExponent(std::string text)
{
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::size_t digits = e + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
        ++digits;
    else
        text.insert(digits++, 1, '+');
    const std::size_t count = text.size() - digits;
    if (count < 3)
        text.insert(digits, 3 - count, '0');
    return text;
}

// Removes the zeros at the end of the fraction, and the point if nothing is
// left after it, keeping any exponent.
std::string stripTrailingZeros(std::string text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    std::size_t end = text.find('e');
    if (end == std::string::npos)
        end = text.size();
    std::size_t keep = end;
    while (keep > point + 1 && text[keep - 1] == '0')
        --keep;
    if (keep == point + 1)
        keep = point;
    return text.erase(keep, end - keep);
}

// Puts a decimal point into a number that has none (the '#' flag).
std::string forcePoint(std::string text)
{
    if (text.find('.') != std::string::npos)
        return text;
    const std::size_t e = text.find('e');
    text.insert(e == std::string::npos ? text.size() : e, 1, '.');
    return text;
}

// The digits of a finite, non-negative value, without sign, for %f, %e or %g.
std::string formatMagnitude(double value, const ConversionSpecifier &conv)
{
    const char conversion = char(std::tolower(conv.conversion));
    const int precision = conv.precision < 0 ? 6 : std::min(conv.precision, kMaxPrecision);
    std::string text;
    if (conversion == 'f') {
        text = toChars(value, std::chars_format::fixed, precision);
    } else if (conversion == 'e') {
        text = toChars(value, std::chars_format::scientific, precision);
    } else {
        // %g: P significant digits; exponent style when the exponent X of the
        // rounded value is below -4 or at least P, fixed style otherwise, with
        // trailing zeros removed unless '#' is given.
        const int p = precision == 0 ? 1 : precision;
        const std::string scientific = toChars(value, std::chars_format::scientific, p - 1);
        const int x = std::atoi(scientific.c_str() + scientific.find('e') + 1);
        if (x < -4 || x >= p)
            text = scientific;
        else
            text = toChars(value, std::chars_format::fixed, p - 1 - x);
        if (!conv.alternate)
            text = stripTrailingZeros(text);
    }
    if (conv.alternate)
        text = forcePoint(text);
    return widenExponent(text);
}

// Pads the sign/prefix and digits of one conversion to the field width.
std::string pad(const std::string &prefix, const std::string &digits,
    const ConversionSpecifier &conv, bool zeroAllowed)
{
    const int width = std::min(conv.width, kMaxWidth);
    const int length = int(prefix.size() + digits.size());
    if (length >= width)
        return prefix + digits;
    const std::size_t fill = std::size_t(width - length);
    if (conv.left)
        return prefix + digits + std::string(fill, ' ');
    if (conv.zero && zeroAllowed)
        return prefix + std::string(fill, '0') + digits;
    return std::string(fill, ' ') + prefix + digits;
}

std::string signPrefix(bool negative, const ConversionSpecifier &conv)
{
    if (negative)
        return "-";
    if (conv.plus)
        return "+";
    if (conv.space)
        return " ";
    return {};
}

std::string formatDouble(double value, const ConversionSpecifier &conv)
{
    const bool upper = std::isupper(static_cast<unsigned char>(conv.conversion)) != 0;
    const bool negative = std::signbit(value);
    std::string digits;
    bool finite = std::isfinite(value);
    if (std::isnan(value))
        digits = "nan";
    else if (std::isinf(value))
        digits = "inf";
    else
        digits = formatMagnitude(std::fabs(value), conv);
    if (upper)
        std::transform(digits.begin(), digits.end(), digits.begin(),
            [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    return pad(signPrefix(negative, conv), digits, conv, finite);
}

std::string formatInteger(int value, const ConversionSpecifier &conv)
{
    const char conversion = conv.conversion;
    const bool isSigned = conversion == 'd' || conversion == 'i';
    std::string prefix;
    unsigned int magnitude = 0;
    if (isSigned) {
        prefix = signPrefix(value < 0, conv);
        magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    } else {
        magnitude = unsigned(value);
    }
    const int base = conversion == 'o' ? 8 : (conversion == 'x' || conversion == 'X') ? 16 : 10;
    std::string digits;
    if (!(conv.precision == 0 && magnitude == 0)) {
        char buffer[40];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base);
        digits.assign(buffer, result.ptr);
    }
    if (conversion == 'X')
        std::transform(digits.begin(), digits.end(), digits.begin(),
            [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    if (conv.precision > 0 && int(digits.size()) < std::min(conv.precision, kMaxPrecision))
        digits.insert(0, std::size_t(std::min(conv.precision, kMaxPrecision)) - digits.size(), '0');
    if (conv.alternate && magnitude != 0) {
        if (base == 16)
            prefix = conversion == 'X' ? "0X" : "0x";
        else if (base == 8 && (digits.empty() || digits.front() != '0'))
            digits.insert(0, 1, '0');
    }
    // A precision switches zero padding off for integers.
    return pad(prefix, digits, conv, conv.precision < 0);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a decimal number at pos, capped so that it cannot overflow.
int readNumber(const QString &format, qsizetype &pos)
{
    int value = 0;
    while (pos < format.size() && isDigit(format[pos])) {
        value = std::min(value * 10 + (format[pos].unicode() - u'0'), kMaxWidth * 10);
        ++pos;
    }
    return value;
}

} // namespace

QString formatList(const QString &format, const QList<FormatArg> &args)
{
    ArgReader reader(args);
    QString out;
    out.reserve(format.size() + 16);
    qsizetype pos = 0;
    while (pos < format.size()) {
        const QChar c = format[pos];
        if (c != u'%') {
            out += c;
            ++pos;
            continue;
        }
        const qsizetype start = pos++;
        if (pos < format.size() && format[pos] == u'%') {
            out += u'%';
            ++pos;
            continue;
        }
        ConversionSpecifier conv;
        for (; pos < format.size(); ++pos) {
            const char16_t flag = format[pos].unicode();
            if (flag == u'-')
                conv.left = true;
            else if (flag == u'+')
                conv.plus = true;
            else if (flag == u' ')
                conv.space = true;
            else if (flag == u'#')
                conv.alternate = true;
            else if (flag == u'0')
                conv.zero = true;
            else
                break;
        }
        if (pos < format.size() && format[pos] == u'*') {
            ++pos;
            conv.width = reader.nextInt();
            if (conv.width < 0) {
                conv.left = true;
                conv.width = conv.width == INT_MIN ? kMaxWidth : -conv.width;
            }
        } else {
            conv.width = readNumber(format, pos);
        }
        if (pos < format.size() && format[pos] == u'.') {
            ++pos;
            if (pos < format.size() && format[pos] == u'*') {
                ++pos;
                conv.precision = reader.nextInt();
                if (conv.precision < 0)
                    conv.precision = -1;
            } else {
                conv.precision = readNumber(format, pos);
            }
        }
        while (pos < format.size() && QStringView(u"hlLqjzt").contains(format[pos]))
            ++pos;
        const char conversion = pos < format.size() && format[pos].unicode() < 128
            ? char(format[pos].unicode())
            : '\0';
        std::string text;
        switch (conversion) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            conv.conversion = conversion;
            text = formatInteger(reader.nextInt(), conv);
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            conv.conversion = conversion;
            text = formatDouble(reader.nextDouble(), conv);
            break;
        default:
            // Not a conversion this program writes: the text stays as it is.
            out += QStringView(format).mid(start, pos - start);
            continue;
        }
        ++pos;
        out += QString::fromLatin1(text.data(), qsizetype(text.size()));
    }
    return out;
}

QString formatDecimals(double value, int maxDecimals)
{
    QString text = QString::number(value, 'f', qBound(0, maxDecimals, 15));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString powerOfTen(int power)
{
    static const char16_t kRaised[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("10");
    for (const QChar c : QString::number(power))
        text += c == u'-' ? QChar(u'⁻') : QChar(kRaised[c.digitValue()]);
    return text;
}

} // namespace platform
