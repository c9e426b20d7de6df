// SPDX-License-Identifier: MIT
// The main window's print commands: the print dialog and the preview of one
// page, and the page the window prints.
#include "app/printcommands.h"

#include "app/mainframe.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "platform/printers.h"
#include "session/lessonsession.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

bool LessonGraphPrints(const CGraphView &view)
{
    const CLessonSession *session = view.Session();
    return session && session->CanPrintScreen();
}

} // namespace

void PrintPageWithDialog(const PagePrinter &page, QWidget *parent)
{
    QPrinter &printer = platform::AppPrinter();
    if (!platform::CanPrintOn(printer))
        return;
    QPrintDialog dialog(&printer, parent);
    PreparePrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    page(printer);
}

void PreviewPage(const PagePrinter &page, QWidget *parent)
{
    QPrintPreviewDialog preview(&platform::AppPrinter(), parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&page](QPrinter *printer) { page(*printer); });
    bool printAfterwards = false;
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : preview.findChildren<QAction *>()) {
        if (action->text() == printText) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, &preview, [&preview, &printAfterwards] {
                printAfterwards = true;
                preview.accept();
            });
        }
    }
    preview.exec();
    if (printAfterwards)
        PrintPageWithDialog(page, parent);
}

void PrintLessonGraph(CGraphView &view, QWidget *parent)
{
    if (!LessonGraphPrints(view))
        return;
    PrintPageWithDialog(
        [&view](QPrinter &printer) { return PrintGraphPage(view, printer); }, parent);
}

void PrintLessonGraphDirect(CGraphView &view)
{
    if (!LessonGraphPrints(view))
        return;
    QPrinter &printer = platform::AppPrinter();
    if (!platform::CanPrintOn(printer))
        return;
    printer.setPrintRange(QPrinter::AllPages);
    PrintGraphPage(view, printer);
}

void PreviewLessonGraph(CGraphView &view, QWidget *parent)
{
    if (!LessonGraphPrints(view))
        return;
    PreviewPage([&view](QPrinter &printer) { return PrintGraphPage(view, printer); }, parent);
}

void CMainFrame::OnFilePrint()
{
    if (CGraphView *graph = GetGraphView())
        PrintLessonGraph(*graph, this);
}

void CMainFrame::OnFilePrintPreview()
{
    if (CGraphView *graph = GetGraphView())
        PreviewLessonGraph(*graph, this);
}
