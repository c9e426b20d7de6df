// SPDX-License-Identifier: MIT
#include "platform/printers.h"

#include <QPrinterInfo>

namespace platform {

namespace {
std::function<bool()> &Query()
{
    static std::function<bool()> query;
    return query;
}
} // namespace

bool HasDefaultPrinter()
{
    if (Query())
        return Query()();
    return !QPrinterInfo::defaultPrinter().isNull();
}

void SetDefaultPrinterQuery(std::function<bool()> query)
{
    Query() = std::move(query);
}

} // namespace platform
