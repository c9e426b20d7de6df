// SPDX-License-Identifier: MIT
#include "exercise/cellformat.h"

#include <charconv>

namespace cellformat {

QString formatText(double value, std::uint8_t code, bool bDecimalComma)
{
    char buffer[160];
    QString text;
    if (code <= 1 + kMaxFixedDecimals) {
        const auto result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::fixed, int(code) - 1);
        if (result.ec != std::errc())
            return QString();
        text = QString::fromLatin1(buffer, result.ptr - buffer);
    } else {
        const int bits = int(code) - kScientific;
        const int decimals = bits & 15;
        const bool upper = (bits & 16) != 0;
        const int style = bits >> 5;
        const auto result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
        if (result.ec != std::errc())
            return QString();
        const QLatin1StringView all(buffer, result.ptr - buffer);
        const qsizetype e = all.indexOf(u'e');
        text = QString(all.first(e)) + (upper ? u'E' : u'e');
        // to_chars writes a sign and two digits at least.
        const QChar sign = all[e + 1];
        QLatin1StringView digits = all.sliced(e + 2);
        if (sign == u'-')
            text += u'-';
        else if (style & kExponentPlus)
            text += u'+';
        if (!(style & kExponentTwoDigits))
            while (digits.size() > 1 && digits.front() == u'0')
                digits = digits.sliced(1);
        text += digits;
    }
    if (bDecimalComma)
        text.replace(u'.', u',');
    return text;
}

std::uint8_t formatOf(QStringView text, double value, bool bDecimalComma)
{
    const QChar mark = bDecimalComma ? u',' : u'.';
    qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QStringView mantissa = e < 0 ? text : text.first(e);
    const qsizetype point = mantissa.indexOf(mark);
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    std::uint8_t code = kKeptText;
    if (e < 0) {
        if (decimals <= kMaxFixedDecimals)
            code = std::uint8_t(1 + decimals);
    } else if (decimals <= kMaxScientificDecimals) {
        const QStringView exponent = text.sliced(e + 1);
        int style = 0;
        QStringView digits = exponent;
        if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
            if (digits.front() == u'+')
                style |= kExponentPlus;
            digits = digits.sliced(1);
        }
        if (digits.size() >= 2 && digits.front() == u'0')
            style |= kExponentTwoDigits;
        code = std::uint8_t(kScientific + decimals + (text[e] == u'E' ? 16 : 0) + 32 * style);
    }
    if (code != kKeptText && formatText(value, code, bDecimalComma) != text)
        code = kKeptText;
    return code;
}

} // namespace cellformat
