// SPDX-License-Identifier: MIT
// The graph pane's page, the print dialog's choices and the printer test.
#include "graph/graphprinting.h"

#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/printers.h"
#include "session/lessonsession.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

// Hides and disables the page range box of Qt's widget-based print dialog
// whenever the dialog is shown, leaving "all pages" chosen.
class PageRangeRemover : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            for (const char *name : kPageRangeWidgets) {
                if (auto *widget = watched->findChild<QWidget *>(QString::fromLatin1(name))) {
                    widget->setEnabled(false);
                    widget->hide();
                }
            }
            if (auto *all = watched->findChild<QAbstractButton *>(QStringLiteral("printAll")))
                all->setChecked(true);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The group and, should a later dialog lay them out elsewhere, each of
    // its choices of pages.
    static constexpr const char *kPageRangeWidgets[]
        = { "gbPrintRange", "printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
              "printCurrentPage", "printSelection", "pageSetCombo", "pageSetLabel" };
};

} // namespace

bool isPrintableScreen(int screen)
{
    return factsOfScreen(screen).printable;
}

void preparePrintDialog(QPrintDialog &dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    // Qt's own dialog (the one used on Linux) keeps its page range box, with
    // page numbers and odd or even pages, whatever the options say, and shows
    // it again each time it is shown: take it away once the dialog is up.
    dialog.installEventFilter(new PageRangeRemover(&dialog));
}

bool printGraphPage(GraphView &view, QPrinter &printer)
{
    PlotwiseDoc *doc = view.document();
    // The page is laid out by scaling the pane: a pane without area would
    // give a blank sheet, so no job is started at all.
    if (!doc || view.size().isEmpty())
        return false;
    bool printed = false;
    {
        platform::ExactPainter surface(&printer, true);
        if (surface.isActive()) {
            view.drawScreen(surface);
            printed = true;
        }
    } // ending the painter ends the page and the job
    return printed;
}

QAction *previewPrintAction(QPrintPreviewDialog &preview)
{
    const QToolBar *toolBar = preview.findChild<QToolBar *>();
    if (!toolBar || toolBar->actions().isEmpty())
        return nullptr;
    QAction *action = toolBar->actions().constLast();
    return action->isSeparator() ? nullptr : action;
}

void testForPrinter(LessonSession &session, QObject *context, std::function<void()> answered)
{
    platform::queryDefaultPrinterLater(
        context, [&session, answered = std::move(answered)](bool found) {
            session.setPrinterAvailable(found);
            if (answered)
                answered();
        });
}
