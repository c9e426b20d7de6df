// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class GraphView;
class LessonSession;
class PlotwiseDoc;
class QAction;
class QObject;
class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;

// The graph pane's printing, shared by the window's print commands
// (app/printcommands.h), the print preview and the export.

// Whether the print and print preview commands apply to the screen: the
// screens that show a graph (every screen from 0 to 54 but the welcome,
// lesson, end-of-lesson and end screens).
bool isPrintableScreen(int screen);

// Sets the print dialog up for one page of the graph: no page range, no
// current page, no selection and no printing to a file; all pages (the one
// page) chosen.
void preparePrintDialog(QPrintDialog &dialog);

// Draws the view's current picture as one page on the printer, through the
// view's own drawScreen on the printer's surface, and ends the job. The page is
// laid out for itself: the view's layout, the document and the pane stay as
// they were, so the lesson goes on exactly as before. False, and no job
// started, for a view without document or without area; false, with nothing
// drawn, when no page could be begun on the printer.
bool printGraphPage(GraphView &view, QPrinter &printer);

// The document's printer test: asks on a worker thread whether the system has
// a default printer, so that the window need not wait for the printer system.
// The answer goes to the session (setPrinterAvailable), and then `answered`
// is called, on the thread of `context`; nothing happens if `context` is gone
// by then. The session must outlive `context`.
void testForPrinter(LessonSession &session, QObject *context, std::function<void()> answered);

// The Print action of Qt's print preview, or null. It has no object name:
// Qt's preview puts it last on its toolbar, after Page setup.
QAction *previewPrintAction(QPrintPreviewDialog &preview);
