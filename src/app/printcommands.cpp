// SPDX-License-Identifier: MIT
// The main window's print and export commands: the print dialog and the
// preview of one page, and the page the window prints or exports: the
// lesson's graph, or in the workspace the graph of the student's own data
// with its results.
#include "app/printcommands.h"

#include "app/mainframe.h"
#include "graph/graphexport.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "graph/owndataprinting.h"
#include "graph/owndataview.h"
#include "platform/printers.h"
#include "session/lessonsession.h"
#include "session/workspacesession.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {

bool LessonGraphPrints(const CGraphView &view)
{
    const CLessonSession *session = view.Session();
    return session && session->CanPrintScreen();
}

} // namespace

OwnDataPage OwnDataPageOf(const COwnDataView &view, const CWorkspaceSession &session)
{
    // A residual plot has its zero line and no other.
    const bool residuals = view.ShowsResiduals();
    return OwnDataPage { view.Axes(), view.ShownPoints(),
        residuals ? std::optional<QLineF>() : view.FitLine(),
        residuals ? std::optional<QLineF>() : view.StudentLine(), residuals,
        OwnDataPageText(session, view.Axes().m_title) };
}

bool OwnDataPrints(const COwnDataView &view)
{
    return view.Points().Size() > 0;
}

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
    // The preview's Print button closes the preview and runs the Print
    // command, with its dialog, instead of Qt's own print dialog, which would
    // offer page ranges and printing to a file.
    if (QAction *action = PreviewPrintAction(preview)) {
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, &preview, [&preview, &printAfterwards] {
            printAfterwards = true;
            preview.accept();
        });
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

void PrintOwnData(const COwnDataView &view, const CWorkspaceSession &session, QWidget *parent)
{
    if (!OwnDataPrints(view))
        return;
    const OwnDataPage page = OwnDataPageOf(view, session);
    PrintPageWithDialog(
        [&page](QPrinter &printer) { return PrintOwnDataPage(page, printer); }, parent);
}

void PreviewOwnData(const COwnDataView &view, const CWorkspaceSession &session, QWidget *parent)
{
    if (!OwnDataPrints(view))
        return;
    const OwnDataPage page = OwnDataPageOf(view, session);
    PreviewPage([&page](QPrinter &printer) { return PrintOwnDataPage(page, printer); }, parent);
}

void ExportOwnData(const COwnDataView &view, const CWorkspaceSession &session, QWidget *parent)
{
    if (!OwnDataPrints(view))
        return;
    const OwnDataPage page = OwnDataPageOf(view, session);
    const int dotsPerInch = view.logicalDpiY();
    GraphExportWriters writers;
    // The graph at the pane's size to begin with, the results under it.
    const int minimum = OwnDataPictureMinimumHeight(page, view.width(), dotsPerInch);
    const int text = OwnDataPictureTextHeight(page, view.width(), dotsPerInch);
    writers.pngSize = QSize(view.width(), std::max(view.height() + text, minimum));
    writers.pngMinimum = QSize(16, minimum);
    writers.png = [&page, dotsPerInch](const QString &path, QSize size) {
        return ExportOwnDataPng(page, path, size, dotsPerInch);
    };
    writers.pdf = [&page](const QString &path) { return ExportOwnDataPdf(page, path); };
    writers.svg = [&page](const QString &path) { return ExportOwnDataSvg(page, path); };
    ExportWithDialogs(writers, parent);
}

void CMainFrame::OnFilePrint()
{
    if (InWorkspace()) {
        if (m_pSession && m_pSession->PrinterAvailable())
            PrintOwnData(*m_pOwnGraph, *m_pWorkspace, this);
    } else if (CGraphView *graph = GetGraphView()) {
        PrintLessonGraph(*graph, this);
    }
}

void CMainFrame::OnFilePrintPreview()
{
    if (InWorkspace()) {
        if (m_pSession && m_pSession->PrinterAvailable())
            PreviewOwnData(*m_pOwnGraph, *m_pWorkspace, this);
    } else if (CGraphView *graph = GetGraphView()) {
        PreviewLessonGraph(*graph, this);
    }
}

void CMainFrame::OnFileExportGraph()
{
    if (InWorkspace())
        ExportOwnData(*m_pOwnGraph, *m_pWorkspace, this);
    else if (CGraphView *graph = GetGraphView())
        ::OnFileExportGraph(*graph, this);
}
