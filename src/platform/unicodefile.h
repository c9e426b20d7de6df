// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace platform {

// Reads a whole Unicode text file as the screen loader needs it: UTF-16
// little-endian with or without a byte order mark, UTF-8 with a byte order
// mark, and UTF-8 without one when it is valid UTF-8 holding no zero byte.
// Returns false, with the reason in words, when the file cannot be opened or
// is no regular file (a named pipe is refused at once, never waited on); any
// content, however malformed, is decoded without reading out of bounds.
bool readUnicodeTextFile(const QString &path, QString *text, QString *reason = nullptr);

} // namespace platform
