// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QObject;
class QPrinter;
class QWidget;

namespace platform {

// Whether the system has a default printer (Qt's printer information).
bool hasDefaultPrinter();

// Replaces the query, for tests (an empty function restores the real one).
void setDefaultPrinterQuery(std::function<bool()> query);

// Runs the default printer query on a worker thread, so that a slow printer
// system (a busy CUPS scheduler, many network printers) never holds up the
// user interface, and calls `answer` with the result on the thread of
// `context`, unless `context` is gone by then. A query still running is
// waited for before the next one starts.
void queryDefaultPrinterLater(QObject *context, std::function<void(bool)> answer);

// Waits until no query runs. Qt's printer support may not be used on two
// threads at once: the application's printer and the print setup wait here
// first, and the application waits here before it ends.
void waitForPrinterQuery();

// The application's one printer settings object: made on the system's
// default printer at the printer's own resolution when first asked for (a
// QApplication must exist), kept until the application ends. Print setup
// changes it; printing and print preview use it.
QPrinter &appPrinter();

// Whether a page can be begun on the printer: a PDF printer needs a file to
// write, a system printer must exist. No printer at all is a PDF printer
// without a file.
bool canPrintOn(const QPrinter &printer);

// The application's print setup (command 57606): the page setup dialog of the
// application's printer (paper, orientation, margins). OK keeps the choices
// in appPrinter, Cancel leaves it as it was.
void printSetup(QWidget *parent);

} // namespace platform
