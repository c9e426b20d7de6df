// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// Whether the system has a default printer (Qt's printer information).
bool HasDefaultPrinter();

// Replaces the query, for tests (an empty function restores the real one).
void SetDefaultPrinterQuery(std::function<bool()> query);

// The application's one printer settings object: made on the system's
// default printer at the printer's own resolution when first asked for (a
// QApplication must exist), kept until the application ends. Print setup
// changes it; printing and print preview use it.
QPrinter &AppPrinter();

// Whether a page can be begun on the printer: a PDF printer needs a file to
// write, a system printer must exist. No printer at all is a PDF printer
// without a file.
bool CanPrintOn(const QPrinter &printer);

// The application's print setup (command 57606): the page setup dialog of the
// application's printer (paper, orientation, margins). OK keeps the choices
// in AppPrinter, Cancel leaves it as it was.
void PrintSetup(QWidget *parent);

} // namespace platform
