// SPDX-License-Identifier: MIT
// CGraphView's print commands.
#include "graph/graphprinting.h"

#include "exercise/graphaxes.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "platform/printers.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr int kLastScreen = 45;

// The screens without a graph: welcome, lesson intros, lesson ends, end.
constexpr int kScreensWithoutGraph[] = { 0, 1, 11, 15, 20, 23, 31, 35, 44, 45 };

// What a paint leaves in the graph record about the surface it laid out.
struct Layout
{
    double printScale;
    int left;
    int top;
    int width;
    int height;
};

Layout SaveLayout(const CGraphAxes &axes)
{
    return { axes.m_printScale, axes.m_plotLeft, axes.m_plotTop, axes.m_plotWidth,
        axes.m_plotHeight };
}

void RestoreLayout(CGraphAxes &axes, const Layout &layout)
{
    axes.m_printScale = layout.printScale;
    axes.m_plotLeft = layout.left;
    axes.m_plotTop = layout.top;
    axes.m_plotWidth = layout.width;
    axes.m_plotHeight = layout.height;
}

bool PrintCommandsApply(const CPlotwiseDoc *doc)
{
    return doc && doc->m_bPrinterAvailable && IsPrintableScreen(doc->m_nScreen);
}

} // namespace

bool IsPrintableScreen(int screen)
{
    if (screen < 0 || screen > kLastScreen)
        return false;
    for (int other : kScreensWithoutGraph)
        if (other == screen)
            return false;
    return true;
}

void PreparePrintDialog(QPrintDialog &dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
}

bool PrintGraphPage(CGraphView &view, QPrinter &printer)
{
    CPlotwiseDoc *doc = view.GetDocument();
    if (!doc)
        return false;
    const Layout screenLayout = SaveLayout(doc->m_graph);
    bool printed = false;
    {
        platform::DrawSurface surface(&printer, true);
        if (surface.IsActive()) {
            view.OnDraw(surface);
            printed = true;
        }
    } // ending the painter ends the page and the job
    // The mouse and the drag steps map values with the record's layout: give
    // them the screen's again at once, not only at the next paint.
    RestoreLayout(doc->m_graph, screenLayout);
    view.update();
    return printed;
}

void CGraphView::OnFilePrint()
{
    if (!PrintCommandsApply(m_pDoc))
        return;
    QPrinter &printer = platform::AppPrinter();
    if (!platform::CanPrintOn(printer))
        return;
    QPrintDialog dialog(&printer, this);
    PreparePrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintGraphPage(*this, printer);
}

void CGraphView::OnFilePrintDirect()
{
    if (!PrintCommandsApply(m_pDoc))
        return;
    QPrinter &printer = platform::AppPrinter();
    if (!platform::CanPrintOn(printer))
        return;
    printer.setPrintRange(QPrinter::AllPages);
    PrintGraphPage(*this, printer);
}

void CGraphView::OnFilePrintPreview()
{
    if (!PrintCommandsApply(m_pDoc))
        return;
    QPrintPreviewDialog preview(&platform::AppPrinter(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
        [this](QPrinter *printer) { PrintGraphPage(*this, *printer); });
    preview.exec();
}

void CGraphView::OnUpdateFilePrint(platform::CmdUI &cmdUI) const
{
    if (!m_pDoc || m_pDoc->m_nScreen > kLastScreen)
        return;
    cmdUI.Enable(IsPrintableScreen(m_pDoc->m_nScreen) && m_pDoc->m_bPrinterAvailable != 0);
}

void CGraphView::OnUpdateFilePrintSetup(platform::CmdUI &cmdUI) const
{
    if (!m_pDoc)
        return;
    cmdUI.Enable(m_pDoc->m_bPrinterAvailable != 0);
}
