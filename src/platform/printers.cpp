// SPDX-License-Identifier: MIT
#include "platform/printers.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace platform {

namespace {
std::function<bool()> &Query()
{
    static std::function<bool()> query;
    return query;
}

std::unique_ptr<QPrinter> &PrinterStorage()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// The printer goes with the application: its print engine must not outlive
// the platform's printing support.
void ReleaseAppPrinter()
{
    PrinterStorage().reset();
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

QPrinter &AppPrinter()
{
    std::unique_ptr<QPrinter> &printer = PrinterStorage();
    if (!printer) {
        // QPrinter picks the system's default printer by itself, or makes a
        // PDF printer when there is none.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qAddPostRoutine(ReleaseAppPrinter);
    }
    return *printer;
}

bool CanPrintOn(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid();
}

void PrintSetup(QWidget *parent)
{
    QPageSetupDialog dialog(&AppPrinter(), parent);
    dialog.exec();
}

} // namespace platform
