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

// Carries a print, preview or export command from the window to a single page on paper or in a
// file. The window's commands choose between the workspace and the lesson graph. Printing and
// previewing then check that there is something to print and wrap the drawing of the page in a
// callback. The dialog functions know only that callback, so both kinds of page share them, and
// printing from the preview leads to the same print dialog.
bool lessonGraphPrints(const GraphView &view)
{
    const LessonSession *session = view.session();
    return session && session->canPrintScreen();
}

} // namespace

// Collects the page from what the view shows at the moment of the call. Callers keep the result in
// a local variable, because their callbacks refer to it while a dialog is open.
OwnDataPage ownDataPageOf(const OwnDataView &view, const WorkspaceSession &session)
{
    // A residual plot has its zero line and no other.
    const bool residuals = view.showsResiduals();
    return OwnDataPage { view.axes(), view.shownPoints(),
        residuals ? std::optional<QLineF>() : view.fitLine(),
        residuals ? std::optional<QLineF>() : view.studentLine(), residuals,
        ownDataPageText(session, view.axes().m_title) };
}

bool ownDataPrints(const OwnDataView &view)
{
    return view.points().size() > 0;
}

void printPageWithDialog(const PagePrinter &page, QWidget *parent)
{
    // The dialog puts the student's choices into this printer, and the page is then drawn on the
    // same one.
    QPrinter &printer = platform::appPrinter();
    if (!platform::canPrintOn(printer))
        return;
    QPrintDialog dialog(&printer, parent);
    preparePrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    page(printer);
}

void previewPage(const PagePrinter &page, QWidget *parent)
{
    QPrintPreviewDialog preview(&platform::appPrinter(), parent);
    // The signal comes whenever the preview needs its pages drawn, which can be more than once.
    // Holding page by reference works because exec() below returns before this function does.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&page](QPrinter *printer) { page(*printer); });
    bool printAfterwards = false;
    // The preview's Print button closes the preview and runs the Print
    // command, with its dialog, instead of Qt's own print dialog, which would
    // offer page ranges and printing to a file.
    if (QAction *action = previewPrintAction(preview)) {
        // Drops the connections the button already has. This must come before the new connection,
        // which it would otherwise remove too.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, &preview, [&preview, &printAfterwards] {
            printAfterwards = true;
            preview.accept();
        });
    }
    preview.exec();
    // Printing waits until exec() has returned, so the print dialog opens after the preview has
    // closed and not on top of it.
    if (printAfterwards)
        printPageWithDialog(page, parent);
}

void printLessonGraph(GraphView &view, QWidget *parent)
{
    if (!lessonGraphPrints(view))
        return;
    printPageWithDialog(
        [&view](QPrinter &printer) { return printGraphPage(view, printer); }, parent);
}

void printLessonGraphDirect(GraphView &view)
{
    if (!lessonGraphPrints(view))
        return;
    QPrinter &printer = platform::appPrinter();
    if (!platform::canPrintOn(printer))
        return;
    // No dialog sets the range here, so one left on the printer from before must not limit this
    // print.
    printer.setPrintRange(QPrinter::AllPages);
    printGraphPage(view, printer);
}

void previewLessonGraph(GraphView &view, QWidget *parent)
{
    if (!lessonGraphPrints(view))
        return;
    previewPage([&view](QPrinter &printer) { return printGraphPage(view, printer); }, parent);
}

void printOwnData(const OwnDataView &view, const WorkspaceSession &session, QWidget *parent)
{
    if (!ownDataPrints(view))
        return;
    const OwnDataPage page = ownDataPageOf(view, session);
    printPageWithDialog(
        [&page](QPrinter &printer) { return printOwnDataPage(page, printer); }, parent);
}

void previewOwnData(const OwnDataView &view, const WorkspaceSession &session, QWidget *parent)
{
    if (!ownDataPrints(view))
        return;
    const OwnDataPage page = ownDataPageOf(view, session);
    previewPage([&page](QPrinter &printer) { return printOwnDataPage(page, printer); }, parent);
}

void exportOwnData(const OwnDataView &view, const WorkspaceSession &session, QWidget *parent)
{
    if (!ownDataPrints(view))
        return;
    const OwnDataPage page = ownDataPageOf(view, session);
    const int dotsPerInch = view.logicalDpiY();
    GraphExportWriters writers;
    // The graph at the pane's size to begin with, the results under it.
    const int minimum = ownDataPictureMinimumHeight(page, view.width(), dotsPerInch);
    const int text = ownDataPictureTextHeight(page, view.width(), dotsPerInch);
    // The height is the pane's plus the results' text, but not below the minimum. With a text of
    // 150 and a minimum of 500, a pane 400 high gives 550, and one 300 high gives 500 instead of
    // 450.
    writers.pngSize = QSize(view.width(), std::max(view.height() + text, minimum));
    writers.pngMinimum = QSize(16, minimum);
    // The writers refer to the local page, so they may run only until this function returns.
    writers.png = [&page, dotsPerInch](const QString &path, QSize size) {
        return exportOwnDataPng(page, path, size, dotsPerInch);
    };
    writers.pdf = [&page](const QString &path) { return exportOwnDataPdf(page, path); };
    writers.svg = [&page](const QString &path) { return exportOwnDataSvg(page, path); };
    exportWithDialogs(writers, parent);
}

// In the workspace the printer is checked here, through the lesson session; for a lesson graph,
// printLessonGraph() asks the session whether the screen can print. Without a graph view the
// command does nothing.
void MainFrame::print()
{
    if (inWorkspace()) {
        if (m_session && m_session->printerAvailable())
            printOwnData(*m_ownGraph, *m_workspace, this);
    } else if (GraphView *graph = graphView()) {
        printLessonGraph(*graph, this);
    }
}

void MainFrame::printPreview()
{
    if (inWorkspace()) {
        if (m_session && m_session->printerAvailable())
            previewOwnData(*m_ownGraph, *m_workspace, this);
    } else if (GraphView *graph = graphView()) {
        previewLessonGraph(*graph, this);
    }
}

// Needs no available printer, unlike printing and previewing. The leading :: in the lesson branch
// reaches the free function, which this method's own name would hide.
void MainFrame::exportGraph()
{
    if (inWorkspace())
        exportOwnData(*m_ownGraph, *m_workspace, this);
    else if (GraphView *graph = graphView())
        ::exportGraph(*graph, this);
}
