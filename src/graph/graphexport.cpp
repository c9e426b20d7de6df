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
constexpr QSize kSvgPageSize(4961, 7016);

// The context of the export's texts for translation.
struct GraphExport
{
    Q_DECLARE_TR_FUNCTIONS(GraphExport)
};

QString PngFilter()
{
    return GraphExport::tr("PNG image, as on the screen (*.png)");
}

QString PdfFilter()
{
    return GraphExport::tr("PDF document, as on paper (*.pdf)");
}

QString SvgFilter()
{
    return GraphExport::tr("SVG drawing, as on paper (*.svg)");
}

// The size dialog of a PNG export: width and height in pixels.
class CExportSizeDlg : public QDialog
{
public:
    CExportSizeDlg(QSize initial, QSize minimum, QWidget *parent)
        : QDialog(parent)
    {
        setWindowTitle(GraphExport::tr("Export graph"));
        auto *layout = new QFormLayout(this);
        m_width = MakeBox(initial.width(), minimum.width());
        m_height = MakeBox(initial.height(), minimum.height());
        m_width->setObjectName(QStringLiteral("width"));
        m_height->setObjectName(QStringLiteral("height"));
        layout->addRow(GraphExport::tr("&Width (pixels):"), m_width);
        layout->addRow(GraphExport::tr("&Height (pixels):"), m_height);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addRow(buttons);
    }

    QSize ChosenSize() const { return QSize(m_width->value(), m_height->value()); }

private:
    QSpinBox *MakeBox(int value, int minimum)
    {
        auto *box = new QSpinBox(this);
        box->setRange(std::clamp(minimum, 16, kMaxExportSide), kMaxExportSide);
        box->setValue(value);
        return box;
    }

    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
};

// Draws the view's picture as a page on the surface: in the area that
// ExportPageArea gives, a white sheet around it for an image or a drawing.
// The page is laid out for itself; the view's layout stays as it was.
bool DrawExportPage(CGraphView &view, platform::CExactPainter &surface, QSize page, bool sheet)
{
    if (!surface.IsActive())
        return false;
    if (sheet)
        surface.FillRect(QRect(QPoint(0, 0), page), QColor(255, 255, 255));
    surface.SetPageArea(ExportPageArea(page, view.size()));
    view.OnDraw(surface);
    return true;
}

} // namespace

QPageLayout::Orientation ExportOrientation(QSize pane)
{
    return pane.width() > pane.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QRect ExportPageArea(QSize page, QSize pane)
{
    if (pane.isEmpty() || page.isEmpty())
        return QRect();
    // The printed page's whole number of page pixels per pane pixel, as many
    // as fit both ways.
    const int scale
        = std::max(1, std::min(page.width() / pane.width(), page.height() / pane.height()));
    QRect area(QPoint(0, 0), pane * scale);
    area.moveTopLeft(
        QPoint((page.width() - area.width()) / 2, (page.height() - area.height()) / 2));
    return area;
}

bool DrawGraphExportPage(CGraphView &view, QPaintDevice &page)
{
    if (!CanExportGraph(view) || view.size().isEmpty())
        return false;
    platform::CExactPainter surface(&page, true);
    return DrawExportPage(view, surface, QSize(page.width(), page.height()), true);
}

GraphExportFormat ExportFormatOfPath(const QString &path)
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

bool CanExportGraph(const CGraphView &view)
{
    const CPlotwiseDoc *doc = view.GetDocument();
    return doc && IsPrintableScreen(doc->m_nScreen);
}

QImage RenderGraphImage(CGraphView &view, QSize size)
{
    CPlotwiseDoc *doc = view.GetDocument();
    if (!CanExportGraph(view) || size.isEmpty() || size.width() > kMaxExportSide
        || size.height() > kMaxExportSide)
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // The pane's resolution, so that the fonts are made as on the pane.
    image.setDotsPerMeterX(qRound(view.logicalDpiX() * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(view.logicalDpiY() * kInchesPerMetre));
    image.fill(Qt::black);
    {
        platform::CExactPainter surface(&image);
        const ScreenFacts &facts = Screen(doc->m_nScreen);
        if (facts.kind == ScreenKind::LessonEnd)
            DrawLessonSummary(surface, SummariseLesson(*doc, facts.nLesson), size);
        else
            DrawGraphScreen(surface, doc->m_graph, doc->m_dataSet, size);
    }
    return image;
}

bool ExportGraphPng(CGraphView &view, const QString &path, QSize size)
{
    const QImage image = RenderGraphImage(view, size);
    return !image.isNull() && image.save(path, "PNG");
}

bool ExportGraphPdf(CGraphView &view, const QString &path)
{
    if (!CanExportGraph(view))
        return false;
    // A PDF printer still loads Qt's print support, which the printer test
    // on its worker thread may be loading too: let that test finish first.
    platform::WaitForPrinterQuery();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(ExportOrientation(view.size()));
    printer.setFullPage(false);
    printer.setDocName(GraphExport::tr("Plotwise graph"));
    printer.setCreator(QStringLiteral("Plotwise"));
    printer.setOutputFileName(path);
    if (view.size().isEmpty())
        return false;
    bool drawn = false;
    {
        platform::CExactPainter surface(&printer, true);
        drawn = DrawExportPage(view, surface, QSize(printer.width(), printer.height()), false);
    } // ending the painter writes the file
    const QFileInfo written(path);
    return drawn && written.isFile() && written.size() > 0;
}

bool ExportGraphSvg(CGraphView &view, const QString &path)
{
    if (!CanExportGraph(view) || view.size().isEmpty())
        return false;
    const QSize page = ExportOrientation(view.size()) == QPageLayout::Landscape
        ? kSvgPageSize.transposed()
        : kSvgPageSize;
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(page);
    generator.setViewBox(QRect(QPoint(0, 0), page));
    generator.setResolution(kSvgResolution);
    generator.setTitle(GraphExport::tr("Plotwise graph"));
    bool drawn = false;
    {
        platform::CExactPainter surface(&generator, true);
        // A white sheet under the page's drawing, as on paper.
        drawn = DrawExportPage(view, surface, page, true);
    } // ending the painter writes the file
    const QFileInfo written(path);
    return drawn && written.isFile() && written.size() > 0;
}

void ExportWithDialogs(const GraphExportWriters &writers, QWidget *parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog dialog(parent, GraphExport::tr("Export graph"));
    const QString pngFilter = PngFilter();
    const QString pdfFilter = PdfFilter();
    const QString svgFilter = SvgFilter();
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({ pngFilter, pdfFilter, svgFilter });
    dialog.setDirectory(folder);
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
    GraphExportFormat format = ExportFormatOfPath(path);
    if (format == GraphExportFormat::None) {
        // A name with another suffix takes the format of the chosen filter.
        const QString filter = dialog.selectedNameFilter();
        format = filter == pdfFilter ? GraphExportFormat::Pdf
            : filter == svgFilter    ? GraphExportFormat::Svg
                                     : GraphExportFormat::Png;
        path += format == GraphExportFormat::Pdf ? QStringLiteral(".pdf")
            : format == GraphExportFormat::Svg   ? QStringLiteral(".svg")
                                                 : QStringLiteral(".png");
    }
    bool written = false;
    switch (format) {
    case GraphExportFormat::Png: {
        CExportSizeDlg sizeDlg(writers.pngSize, writers.pngMinimum, parent);
        if (sizeDlg.exec() != QDialog::Accepted)
            return;
        written = writers.png && writers.png(path, sizeDlg.ChosenSize());
        break;
    }
    case GraphExportFormat::Pdf:
        written = writers.pdf && writers.pdf(path);
        break;
    case GraphExportFormat::Svg:
        written = writers.svg && writers.svg(path);
        break;
    case GraphExportFormat::None:
        break;
    }
    if (!written)
        QMessageBox::warning(parent, QCoreApplication::applicationName(), ExportRefusal(path));
}

void OnFileExportGraph(CGraphView &view, QWidget *parent)
{
    if (!CanExportGraph(view))
        return;
    GraphExportWriters writers;
    writers.pngSize = view.size();
    writers.png
        = [&view](const QString &path, QSize size) { return ExportGraphPng(view, path, size); };
    writers.pdf = [&view](const QString &path) { return ExportGraphPdf(view, path); };
    writers.svg = [&view](const QString &path) { return ExportGraphSvg(view, path); };
    ExportWithDialogs(writers, parent);
}

QString ExportRefusal(const QString &path)
{
    const QFileInfo file(path);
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
    const QString first = GraphExport::tr("Plotwise could not write the graph to %1.").arg(where);
    return why.isEmpty() ? first : first + u' ' + why;
}
