// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace platform {

// Whether the system has a default printer (Qt's printer information).
bool HasDefaultPrinter();

// Replaces the query, for tests (an empty function restores the real one).
void SetDefaultPrinterQuery(std::function<bool()> query);

} // namespace platform
