// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Reads the whole of the regular file at `path`, at most `maxSize` bytes
// (negative: no limit). Anything else in its place (a named pipe, a device, a
// socket, a folder, or a symbolic link to one) is refused without waiting
// for a writer or reading a byte of it. False, with the reason in words, when
// the file cannot be opened or read, is no regular file or is larger than
// `maxSize`; `*missing` is set when nothing exists at `path` (nor could:
// a file stands where a folder of the path should be).
bool readRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes, QString *reason,
    bool *missing = nullptr);

} // namespace platform
