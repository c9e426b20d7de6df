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

// The worker thread of the running query, if any. Touched on the user
// interface's thread only: the thread object lives there and is deleted
// there once it has finished.
QPointer<QThread> &QueryThread()
{
    static QPointer<QThread> thread;
    return thread;
}

bool AskSystemForDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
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
    return AskSystemForDefaultPrinter();
}

void QueryDefaultPrinterLater(QObject *context, std::function<void(bool)> answer)
{
    WaitForPrinterQuery();
    // The worker gets its own copy of the query: a test may replace the
    // query while the worker runs.
    std::function<bool()> query
        = Query() ? Query() : std::function<bool()>(AskSystemForDefaultPrinter);
    auto found = std::make_shared<std::atomic<bool>>(false);
    QThread *thread = QThread::create([query = std::move(query), found] { *found = query(); });
    thread->setObjectName(QStringLiteral("Plotwise printer query"));
    // finished() is emitted on the worker: the answer is queued to the
    // context's thread, and dropped with the context.
    QObject::connect(thread, &QThread::finished, context,
        [answer = std::move(answer), found] { answer(found->load()); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QueryThread() = thread;
    thread->start();
}

void WaitForPrinterQuery()
{
    if (QThread *thread = QueryThread())
        thread->wait();
}

void SetDefaultPrinterQuery(std::function<bool()> query)
{
    Query() = std::move(query);
}

QPrinter &AppPrinter()
{
    std::unique_ptr<QPrinter> &printer = PrinterStorage();
    if (!printer) {
        WaitForPrinterQuery();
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
    WaitForPrinterQuery();
    QPageSetupDialog dialog(&AppPrinter(), parent);
    dialog.exec();
}

} // namespace platform
