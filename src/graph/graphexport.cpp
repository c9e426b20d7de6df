// SPDX-License-Identifier: MIT
#include "graph/graphexport.h"

#include "exercise/graphaxes.h"
#include "graph/graphpainting.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "graph/lessonsummary.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/exactpainter.h"
#include "platform/printers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// Inches per metre, for an image's resolution in dots per metre.
constexpr double kInchesPerMetre = 100.0 / 2.54;
// The SVG page: A4 at 600 pixels per inch, upright; fine enough that a whole
// number of page pixels per pane pixel fills the page nearly to its edge.
constexpr int kSvgResolution = 600;
// A4 is 210 by 297 mm: 210 / 25.4 * 600 gives 4961 and 297 / 25.4 * 600 gives 7016, both rounded.
constexpr QSize kSvgPageSize(4961, 7016);

// The context of the export's texts for translation.
struct GraphExport
{
    // Gives the struct a static tr() without making it a QObject. The name in the macro is the
    // context under which translations are looked up, so changing it would orphan the existing
    // ones.
    Q_DECLARE_TR_FUNCTIONS(GraphExport)
};

// The pattern in parentheses is what the file dialog filters names by, so a translation has to
// keep it. The same holds for the two filters below.
QString pngFilter()
{
    return GraphExport::tr("PNG image, as on the screen (*.png)");
}

QString pdfFilter()
{
    return GraphExport::tr("PDF document, as on paper (*.pdf)");
}

QString svgFilter()
{
    return GraphExport::tr("SVG drawing, as on paper (*.svg)");
}

// The size dialog of a PNG export: width and height in pixels.
class ExportSizeDialog : public QDialog
{
public:
    ExportSizeDialog(QSize initial, QSize minimum, QWidget *parent)
        : QDialog(parent)
    {
        setWindowTitle(GraphExport::tr("Export graph"));
        auto *layout = new QFormLayout(this);
        m_width = makeBox(initial.width(), minimum.width());
        m_height = makeBox(initial.height(), minimum.height());
        m_width->setObjectName(QStringLiteral("width"));
        m_height->setObjectName(QStringLiteral("height"));
        layout->addRow(GraphExport::tr("&Width (pixels):"), m_width);
        layout->addRow(GraphExport::tr("&Height (pixels):"), m_height);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addRow(buttons);
    }

    QSize chosenSize() const { return QSize(m_width->value(), m_height->value()); }

private:
    QSpinBox *makeBox(int value, int minimum)
    {
        auto *box = new QSpinBox(this);
        // The lower limit is itself held between 16 and kMaxExportSide, so the range cannot be
        // reversed: a minimum of 0 becomes 16, and one of 20000 becomes 10000.
        box->setRange(std::clamp(minimum, 16, kMaxExportSide), kMaxExportSide);
        // Has to follow setRange: a new spin box only goes up to 99 and would cut a width of 800
        // down to that. A value outside the new range is moved to its nearest end.
        box->setValue(value);
        return box;
    }

    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
};

// Draws the view's picture as a page on the surface: in the area that
// exportPageArea gives, a white sheet around it for an image or a drawing.
// The page is laid out for itself; the view's layout stays as it was.
bool drawExportPage(GraphView &view, platform::ExactPainter &surface, QSize page, bool sheet)
{
    // A surface that is not active gets no drawing, and the false returned here makes the export
    // report failure.
    if (!surface.isActive())
        return false;
    // The fill covers the whole page, margins around the graph included, so it is done before the
    // page area is set. The PDF export passes false and gets no sheet.
    if (sheet)
        surface.fillRect(QRect(QPoint(0, 0), page), QColor(255, 255, 255));
    surface.setPageArea(exportPageArea(page, view.size()));
    view.drawScreen(surface);
    return true;
}

} // namespace

// A square pane counts as upright.
QPageLayout::Orientation exportOrientation(QSize pane)
{
    return pane.width() > pane.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// For a page of 7016 by 4961 and a pane of 1000 by 700, both divisions give 7, so the area is 7000
// by 4900 with its corner at (8, 30).
QRect exportPageArea(QSize page, QSize pane)
{
    // Also keeps the divisions below from dividing by zero.
    if (pane.isEmpty() || page.isEmpty())
        return QRect();
    // The printed page's whole number of page pixels per pane pixel, as many
    // as fit both ways.
    const int scale
        = std::max(1, std::min(page.width() / pane.width(), page.height() / pane.height()));
    // The scale is never below 1, so a pane larger than the page gives an area larger than the
    // page. A pane 5000 wide on a page 4961 wide keeps its 5000 pixels.
    QRect area(QPoint(0, 0), pane * scale);
    // Halves the space left over each way; where the area is larger than the page, the offset is
    // negative and the overhang is split between both sides.
    area.moveTopLeft(
        QPoint((page.width() - area.width()) / 2, (page.height() - area.height()) / 2));
    return area;
}

bool drawGraphExportPage(GraphView &view, QPaintDevice &page)
{
    if (!canExportGraph(view) || view.size().isEmpty())
        return false;
    platform::ExactPainter surface(&page, true);
    return drawExportPage(view, surface, QSize(page.width(), page.height()), true);
}

// Only the part after the last dot counts, so "graph.old.PDF" is a PDF, and a name without a dot
// gives None.
GraphExportFormat exportFormatOfPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return GraphExportFormat::Png;
    if (suffix == u"pdf")
        return GraphExportFormat::Pdf;
    if (suffix == u"svg")
        return GraphExportFormat::Svg;
    return GraphExportFormat::None;
}

// A view without a document has nothing to export. The answer follows the current screen, so the
// export functions ask again instead of relying on an earlier answer.
bool canExportGraph(const GraphView &view)
{
    const PlotwiseDoc *doc = view.document();
    return doc && isPrintableScreen(doc->currentScreen());
}

// Draws straight from the document at the requested size instead of through view.drawScreen, so
// the view's own layout is not involved.
QImage renderGraphImage(GraphView &view, QSize size)
{
    PlotwiseDoc *doc = view.document();
    // canExportGraph also establishes that doc is not null for the code below. The limit on the
    // sides bounds the memory: at four bytes a pixel, 10000 by 10000 takes 400 MB.
    if (!canExportGraph(view) || size.isEmpty() || size.width() > kMaxExportSide
        || size.height() > kMaxExportSide)
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    // QImage is null when its memory could not be allocated.
    if (image.isNull())
        return image;
    // The pane's resolution, so that the fonts are made as on the pane.
    image.setDotsPerMeterX(qRound(view.logicalDpiX() * kInchesPerMetre));
    // At 96 dots per inch this is 96 * 39.37, rounded to 3780 dots per metre. Both resolutions are
    // set before the painter starts on the image.
    image.setDotsPerMeterY(qRound(view.logicalDpiY() * kInchesPerMetre));
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image is returned.
        platform::ExactPainter surface(&image);
        const ScreenFacts &facts = factsOfScreen(doc->currentScreen());
        // The end of a lesson has a summary in place of a graph, so it needs its own drawing
        // routine.
        if (facts.kind == ScreenKind::LessonEnd)
            drawLessonSummary(surface, summariseLesson(*doc, facts.lesson), size);
        else
            drawGraphScreen(surface, doc->graph(), doc->dataSet(), size);
    }
    return image;
}

bool exportGraphPng(GraphView &view, const QString &path, QSize size)
{
    const QImage image = renderGraphImage(view, size);
    // Naming the format makes the file a PNG whatever the suffix of the path.
    return !image.isNull() && image.save(path, "PNG");
}

bool exportGraphPdf(GraphView &view, const QString &path)
{
    if (!canExportGraph(view))
        return false;
    // A PDF printer still loads Qt's print support, which the printer test
    // on its worker thread may be loading too: let that test finish first.
    platform::waitForPrinterQuery();
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly, so the output is a PDF even if the path has another suffix.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(exportOrientation(view.size()));
    // Without full page mode the printer's width and height cover only the area inside the
    // margins, so the graph is scaled and centred within that.
    printer.setFullPage(false);
    printer.setDocName(GraphExport::tr("Plotwise graph"));
    printer.setCreator(QStringLiteral("Plotwise"));
    printer.setOutputFileName(path);
    // Checked before a painter is opened on the printer, so an empty pane starts no output.
    if (view.size().isEmpty())
        return false;
    bool drawn = false;
    {
        platform::ExactPainter surface(&printer, true);
        drawn = drawExportPage(view, surface, QSize(printer.width(), printer.height()), false);
    } // ending the painter writes the file
    // Looked up only after the painter has ended, when the file is complete. Success takes both a
    // finished drawing and a file that is not empty.
    const QFileInfo written(path);
    return drawn && written.isFile() && written.size() > 0;
}

bool exportGraphSvg(GraphView &view, const QString &path)
{
    if (!canExportGraph(view) || view.size().isEmpty())
        return false;
    // A pane wider than high turns the page to 7016 by 4961.
    const QSize page = exportOrientation(view.size()) == QPageLayout::Landscape
        ? kSvgPageSize.transposed()
        : kSvgPageSize;
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(page);
    // The view box equals the size, so one drawing unit is one page pixel. Together with the
    // resolution this gives the drawing its physical size: 4961 units at 600 per inch are 210 mm.
    generator.setViewBox(QRect(QPoint(0, 0), page));
    generator.setResolution(kSvgResolution);
    generator.setTitle(GraphExport::tr("Plotwise graph"));
    bool drawn = false;
    {
        platform::ExactPainter surface(&generator, true);
        // A white sheet under the page's drawing, as on paper.
        drawn = drawExportPage(view, surface, page, true);
    } // ending the painter writes the file
    // As for the PDF, the file is examined only once the painter has ended.
    const QFileInfo written(path);
    return drawn && written.isFile() && written.size() > 0;
}

// Cancelling either dialog returns without a message; only a failed write leads to the warning at
// the end.
void exportWithDialogs(const GraphExportWriters &writers, QWidget *parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when there is no pictures location or it does not exist as a
    // folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog dialog(parent, GraphExport::tr("Export graph"));
    // These locals hide the functions of the same name, hence the leading colons. The chosen
    // filter is recognised by comparing its text with these strings, so the dialog must be given
    // exactly the same ones.
    const QString pngFilter = ::pngFilter();
    const QString pdfFilter = ::pdfFilter();
    const QString svgFilter = ::svgFilter();
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({ pngFilter, pdfFilter, svgFilter });
    dialog.setDirectory(folder);
    // The dialog adds this suffix to a name typed without one. It starts as png to match the first
    // filter, and the handler below keeps it in step when the filter changes.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("graph.png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, pdfFilter, svgFilter](const QString &f) {
            dialog.setDefaultSuffix(f == pdfFilter ? QStringLiteral("pdf")
                    : f == svgFilter               ? QStringLiteral("svg")
                                                   : QStringLiteral("png"));
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    // A known suffix wins over the filter: "graph.svg" typed under the PNG filter is written as
    // SVG.
    GraphExportFormat format = exportFormatOfPath(path);
    if (format == GraphExportFormat::None) {
        // A name with another suffix takes the format of the chosen filter.
        const QString filter = dialog.selectedNameFilter();
        format = filter == pdfFilter ? GraphExportFormat::Pdf
            : filter == svgFilter    ? GraphExportFormat::Svg
                                     : GraphExportFormat::Png;
        // The suffix is added, not exchanged: "report.v2" under the PDF filter becomes
        // "report.v2.pdf".
        path += format == GraphExportFormat::Pdf ? QStringLiteral(".pdf")
            : format == GraphExportFormat::Svg   ? QStringLiteral(".svg")
                                                 : QStringLiteral(".png");
    }
    bool written = false;
    switch (format) {
    case GraphExportFormat::Png: {
        ExportSizeDialog sizeDlg(writers.pngSize, writers.pngMinimum, parent);
        if (sizeDlg.exec() != QDialog::Accepted)
            return;
        // A writer that was not supplied counts as a failed write and leads to the warning.
        written = writers.png && writers.png(path, sizeDlg.chosenSize());
        break;
    }
    case GraphExportFormat::Pdf:
        written = writers.pdf && writers.pdf(path);
        break;
    case GraphExportFormat::Svg:
        written = writers.svg && writers.svg(path);
        break;
    // Not reached, since None was replaced by a real format above; the case keeps the switch
    // complete.
    case GraphExportFormat::None:
        break;
    }
    // path includes any suffix added above, so the message names the file that was actually
    // attempted.
    if (!written)
        QMessageBox::warning(parent, QCoreApplication::applicationName(), exportRefusal(path));
}

void exportGraph(GraphView &view, QWidget *parent)
{
    if (!canExportGraph(view))
        return;
    // The writers refer to the view, which must outlive the dialogs; exportWithDialogs runs them
    // before it returns and keeps none of them. pngMinimum stays at its default.
    GraphExportWriters writers;
    writers.pngSize = view.size();
    writers.png
        = [&view](const QString &path, QSize size) { return exportGraphPng(view, path, size); };
    writers.pdf = [&view](const QString &path) { return exportGraphPdf(view, path); };
    writers.svg = [&view](const QString &path) { return exportGraphSvg(view, path); };
    exportWithDialogs(writers, parent);
}

// Looks at the file system as it is after the failure. The tests run from the folder to the file
// and the first that applies gives the reason, so a missing folder is named before anything about
// the file.
QString exportRefusal(const QString &path)
{
    const QFileInfo file(path);
    // A relative path is resolved against the current directory, so the messages show full paths.
    const QFileInfo folder(file.absolutePath());
    const QString where = QDir::toNativeSeparators(file.absoluteFilePath());
    QString why;
    if (!folder.exists())
        why = GraphExport::tr("The folder %1 does not exist.")
                  .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (!folder.isDir())
        why = GraphExport::tr("%1 is not a folder.")
                  .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (file.isDir())
        why = GraphExport::tr("A folder of that name is there.");
    else if (file.exists() && !file.isWritable())
        why = GraphExport::tr("The file is there and cannot be replaced.");
    else if (!file.exists() && !folder.isWritable())
        why = GraphExport::tr("The folder %1 cannot be written to: choose another one.")
                  .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    // When no test explains the failure, as with a full disk, why is empty and this sentence
    // stands alone.
    const QString first = GraphExport::tr("Plotwise could not write the graph to %1.").arg(where);
    return why.isEmpty() ? first : first + u' ' + why;
}
