// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "graph/owndatapage.h"

class GraphView;
class OwnDataView;
class WorkspaceSession;
class QPrinter;
class QWidget;

// The window's print commands: File > "Print..." (its dialog, then one page)
// and "Print preview" (Qt's preview of that page), for whatever page the
// window prints now.

// Draws one page on a printer and ends the job; false when nothing was drawn.
using PagePrinter = std::function<bool(QPrinter &)>;

// The print dialog for one page (preparePrintDialog), then the page on the
// printer chosen there. Nothing when the application's printer can take no
// page, or the dialog is cancelled.
void printPageWithDialog(const PagePrinter &page, QWidget *parent);
// Qt's print preview of the page. Its Print button closes the preview and
// runs printPageWithDialog instead of Qt's own print dialog, which would
// offer page ranges and printing to a file.
void previewPage(const PagePrinter &page, QWidget *parent);

// The lessons' graph: the current screen's picture drawn by the view on the
// page, black on white (printGraphPage). Each does nothing unless the view's
// session can print the screen (a screen with a graph, a printer found), and
// leaves the document and the view's layout as they found them.
// The print dialog, then one page.
void printLessonGraph(GraphView &view, QWidget *parent);
// One page on the application's printer as it is set up, without a dialog.
void printLessonGraphDirect(GraphView &view);
// The print preview of the page.
void previewLessonGraph(GraphView &view, QWidget *parent);

// The workspace's page: the graph of the student's own data as its pane
// shows it (the points or the residuals, the lines), laid out for the page,
// with the results under it (ownDataPageText). The page refers to the view's
// axes and points, so it lives no longer than the view keeps them.
OwnDataPage ownDataPageOf(const OwnDataView &view, const WorkspaceSession &session);
// Whether the workspace's graph can be printed or exported: it shows at
// least one point.
bool ownDataPrints(const OwnDataView &view);
// The workspace's print dialog and page, its preview, and its export (PNG
// with the graph at the pane's size to begin with, PDF, SVG); nothing
// without a point.
void printOwnData(const OwnDataView &view, const WorkspaceSession &session, QWidget *parent);
void previewOwnData(const OwnDataView &view, const WorkspaceSession &session, QWidget *parent);
void exportOwnData(const OwnDataView &view, const WorkspaceSession &session, QWidget *parent);
