// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class CGraphView;
class QPrinter;
class QWidget;

// The window's print commands: File > "Print..." (its dialog, then one page)
// and "Print preview" (Qt's preview of that page), for whatever page the
// window prints now.

// Draws one page on a printer and ends the job; false when nothing was drawn.
using PagePrinter = std::function<bool(QPrinter &)>;

// The print dialog for one page (PreparePrintDialog), then the page on the
// printer chosen there. Nothing when the application's printer can take no
// page, or the dialog is cancelled.
void PrintPageWithDialog(const PagePrinter &page, QWidget *parent);
// Qt's print preview of the page. Its Print button closes the preview and
// runs PrintPageWithDialog instead of Qt's own print dialog, which would
// offer page ranges and printing to a file.
void PreviewPage(const PagePrinter &page, QWidget *parent);

// The lessons' graph: the current screen's picture drawn by the view on the
// page, black on white (PrintGraphPage). Each does nothing unless the view's
// session can print the screen (a screen with a graph, a printer found), and
// leaves the document and the view's layout as they found them.
// The print dialog, then one page.
void PrintLessonGraph(CGraphView &view, QWidget *parent);
// One page on the application's printer as it is set up, without a dialog.
void PrintLessonGraphDirect(CGraphView &view);
// The print preview of the page.
void PreviewLessonGraph(CGraphView &view, QWidget *parent);
