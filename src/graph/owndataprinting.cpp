// SPDX-License-Identifier: MIT
#include "graph/owndataprinting.h"

#include "graph/graphexport.h"
#include "platform/exactpainter.h"
#include "platform/printers.h"

#include <QFileInfo>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

// The SVG page: A4 at 600 pixels per inch, upright.
constexpr int kSvgResolution = 600;
constexpr QSize kSvgPageSize(4961, 7016);

bool written(bool drawn, const QString &path)
{
    const QFileInfo written(path);
    return drawn && written.isFile() && written.size() > 0;
}

} // namespace

bool printOwnDataPage(const OwnDataPage &page, QPrinter &printer)
{
    bool printed = false;
    {
        platform::ExactPainter surface(&printer, true);
        if (surface.isActive())
            printed = drawOwnDataPage(surface, page, surface.pageSize(), false);
    } // ending the painter ends the page and the job
    return printed;
}

bool exportOwnDataPng(const OwnDataPage &page, const QString &path, QSize size, int dotsPerInch)
{
    const QImage image = renderOwnDataPicture(page, size, dotsPerInch, kMaxExportSide);
    return !image.isNull() && image.save(path, "PNG");
}

bool exportOwnDataPdf(const OwnDataPage &page, const QString &path)
{
    // A PDF printer still loads Qt's print support, which the printer test
    // on its worker thread may be loading too: let that test finish first.
    platform::waitForPrinterQuery();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    printer.setDocName(page.axes.m_title);
    printer.setCreator(QStringLiteral("Plotwise"));
    printer.setOutputFileName(path);
    return written(printOwnDataPage(page, printer), path);
}

bool exportOwnDataSvg(const OwnDataPage &page, const QString &path)
{
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(kSvgPageSize);
    generator.setViewBox(QRect(QPoint(0, 0), kSvgPageSize));
    generator.setResolution(kSvgResolution);
    generator.setTitle(page.axes.m_title);
    bool drawn = false;
    {
        platform::ExactPainter surface(&generator, true);
        // A white sheet under the page's drawing, as on paper.
        drawn = surface.isActive() && drawOwnDataPage(surface, page, kSvgPageSize, true);
    } // ending the painter writes the file
    return written(drawn, path);
}
