// SPDX-License-Identifier: MIT
#include "platform/printers.h"

#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <atomic>
#include <memory>

namespace platform {

namespace {
std::function<bool()> &storedPrinterQuery()
{
    static std::function<bool()> query;
    return query;
}

std::unique_ptr<QPrinter> &printerStorage()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// The worker thread of the running query, if any. Touched on the user
// interface's thread only: the thread object lives there and is deleted
// there once it has finished.
QPointer<QThread> &queryThread()
{
    static QPointer<QThread> thread;
    return thread;
}

bool askSystemForDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

// The printer goes with the application: its print engine must not outlive
// the platform's printing support.
void releaseAppPrinter()
{
    printerStorage().reset();
}
} // namespace

bool hasDefaultPrinter()
{
    if (storedPrinterQuery())
        return storedPrinterQuery()();
    return askSystemForDefaultPrinter();
}

void queryDefaultPrinterLater(QObject *context, std::function<void(bool)> answer)
{
    waitForPrinterQuery();
    // The worker gets its own copy of the query: a test may replace the
    // query while the worker runs.
    std::function<bool()> query = storedPrinterQuery()
        ? storedPrinterQuery()
        : std::function<bool()>(askSystemForDefaultPrinter);
    auto found = std::make_shared<std::atomic<bool>>(false);
    QThread *thread = QThread::create([query = std::move(query), found] { *found = query(); });
    thread->setObjectName(QStringLiteral("Plotwise printer query"));
    // finished() is emitted on the worker: the answer is queued to the
    // context's thread, and dropped with the context.
    QObject::connect(thread, &QThread::finished, context,
        [answer = std::move(answer), found] { answer(found->load()); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    queryThread() = thread;
    thread->start();
}

void waitForPrinterQuery()
{
    if (QThread *thread = queryThread())
        thread->wait();
}

void setDefaultPrinterQuery(std::function<bool()> query)
{
    storedPrinterQuery() = std::move(query);
}

QPrinter &appPrinter()
{
    std::unique_ptr<QPrinter> &printer = printerStorage();
    if (!printer) {
        waitForPrinterQuery();
        // QPrinter picks the system's default printer by itself, or makes a
        // PDF printer when there is none.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qAddPostRoutine(releaseAppPrinter);
    }
    return *printer;
}

bool canPrintOn(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid();
}

void printSetup(QWidget *parent)
{
    waitForPrinterQuery();
    QPageSetupDialog dialog(&appPrinter(), parent);
    dialog.exec();
}

} // namespace platform
