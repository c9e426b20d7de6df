// SPDX-License-Identifier: MIT
#include "platform/unicodefile.h"

#include "platform/regularfile.h"

#include <QStringDecoder>

namespace platform {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// UTF-16 little-endian code units, two bytes each; an odd last byte is
// dropped, and a surrogate without its partner becomes U+FFFD.
QString decodeUtf16Le(QByteArrayView bytes)
{
    const qsizetype units = bytes.size() / 2;
    QString text;
    text.reserve(units);
    auto unitAt = [&bytes](qsizetype i) {
        return char16_t(uchar(bytes[2 * i]) | (uchar(bytes[2 * i + 1]) << 8));
    };
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        if (QChar::isHighSurrogate(unit) && i + 1 < units && QChar::isLowSurrogate(unitAt(i + 1))) {
            text += QChar(unit);
            text += QChar(unitAt(++i));
        } else if (QChar::isSurrogate(unit)) {
            text += QChar(kReplacement);
        } else {
            text += QChar(unit);
        }
    }
    return text;
}

// UTF-8; every invalid or truncated sequence becomes U+FFFD.
QString decodeUtf8(QByteArrayView bytes, bool *valid = nullptr)
{
    QStringDecoder decoder(QStringConverter::Utf8,
        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

} // namespace

bool readUnicodeTextFile(const QString &path, QString *text, QString *reason)
{
    QByteArray content;
    QString why;
    if (!readRegularFile(path, -1, &content, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    const QByteArrayView bytes(content);

    QString decoded;
    if (bytes.startsWith("\xFF\xFE")) {
        decoded = decodeUtf16Le(bytes.sliced(2));
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        decoded = decodeUtf8(bytes.sliced(3));
    } else {
        // No byte order mark: UTF-16 little-endian, as the format has it,
        // unless the bytes hold no zero byte and are valid UTF-8 (a file
        // saved by an editor that writes UTF-8 without a mark). Text in
        // UTF-16 holds a zero byte in every character below U+0100, so the
        // two cannot be confused in practice.
        bool valid = false;
        if (!bytes.contains('\0'))
            decoded = decodeUtf8(bytes, &valid);
        if (!valid)
            decoded = decodeUtf16Le(bytes);
    }
    if (text)
        *text = decoded;
    return true;
}

} // namespace platform
