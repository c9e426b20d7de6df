// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace platform {

// The folder of the running program's file, with a trailing '/'.
QString moduleFolder();

} // namespace platform
