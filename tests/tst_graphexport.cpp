// SPDX-License-Identifier: MIT
// Export of the graph: PNG equal to the pane's picture (and at another size),
// PDF equal to the printed page, SVG black on white with the frame and the
// points where the page puts them; nothing on screens without a graph, and
// the pane's layout unchanged afterwards.
#include "exercise/graphaxes.h"
#include "graph/graphexport.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "pdfpage.h"
#include "platform/drawsurface.h"
#include "platform/printers.h"
#include "platform/random.h"

#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kClient(700, 520);
constexpr int kRasterDpi = 100;

struct PlotRect
{
    int left, top, width, height;
    bool operator==(const PlotRect &) const = default;
};

PlotRect Plot(const CGraphAxes &axes)
{
    return { axes.m_plotLeft, axes.m_plotTop, axes.m_plotWidth, axes.m_plotHeight };
}

} // namespace

class TestGraphExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formatFromSuffix_data();
    void formatFromSuffix();
    void nothingWithoutGraph_data();
    void nothingWithoutGraph();
    void pngEqualsThePanesPicture_data();
    void pngEqualsThePanesPicture();
    void pngAtAnotherSize();
    void pdfIsThePrintedPage_data();
    void pdfIsThePrintedPage();
    void svgIsBlackOnWhiteAsOnPaper_data();
    void svgIsBlackOnWhiteAsOnPaper();

private:
    void Enter(int screen);

    QTemporaryDir m_dir;
    CPlotwiseDoc *m_doc = nullptr;
    CGraphView *m_view = nullptr;
};

void TestGraphExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    platform::SeedRand(20261216);
    platform::SetDefaultPrinterQuery([] { return false; });
    m_doc = new CPlotwiseDoc;
    m_view = new CGraphView(m_doc);
    QVERIFY(m_doc->OnNewDocument());
    m_view->resize(kClient);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestGraphExport::cleanupTestCase()
{
    delete m_view;
    delete m_doc;
    platform::SetDefaultPrinterQuery({});
}

void TestGraphExport::Enter(int screen)
{
    m_doc->EnterScreen(screen);
    m_view->repaint();
}

void TestGraphExport::formatFromSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    QTest::newRow("png") << u"/tmp/a.png"_s << int(GraphExportFormat::Png);
    QTest::newRow("upper case") << u"/tmp/a.PDF"_s << int(GraphExportFormat::Pdf);
    QTest::newRow("svg") << u"b.c.svg"_s << int(GraphExportFormat::Svg);
    QTest::newRow("other") << u"/tmp/a.jpg"_s << int(GraphExportFormat::None);
    QTest::newRow("none") << u"/tmp/png"_s << int(GraphExportFormat::None);
}

void TestGraphExport::formatFromSuffix()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    QCOMPARE(int(ExportFormatOfPath(path)), format);
}

void TestGraphExport::nothingWithoutGraph_data()
{
    QTest::addColumn<int>("screen");
    // The banners; the lesson ends show their summary, which exports.
    for (int n : { 0, 1, 15, 23, 35, 45 })
        QTest::addRow("screen %d", n) << n;
}

void TestGraphExport::nothingWithoutGraph()
{
    QFETCH(int, screen);
    Enter(screen);
    QVERIFY(!CanExportGraph(*m_view));
    const QString base = m_dir.filePath(u"none%1"_s.arg(screen));
    QVERIFY(!ExportGraphPng(*m_view, base + u".png"_s, kClient));
    QVERIFY(!ExportGraphPdf(*m_view, base + u".pdf"_s));
    QVERIFY(!ExportGraphSvg(*m_view, base + u".svg"_s));
    for (const char *suffix : { ".png", ".pdf", ".svg" })
        QVERIFY(!QFile::exists(base + QLatin1String(suffix)));
}

void TestGraphExport::pngEqualsThePanesPicture_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("scaling example") << 2;
    QTest::newRow("scaling exercise, edit boxes") << 4;
    QTest::newRow("line fit") << 18;
    QTest::newRow("least squares") << 38;
}

void TestGraphExport::pngEqualsThePanesPicture()
{
    QFETCH(int, screen);
    Enter(screen);
    QVERIFY(CanExportGraph(*m_view));
    const PlotRect before = Plot(m_doc->m_graph);
    const QString path = m_dir.filePath(u"pane%1.png"_s.arg(screen));
    QVERIFY(ExportGraphPng(*m_view, path, m_view->size()));
    QImage written(path);
    QVERIFY(!written.isNull());
    const QImage pane = m_view->Picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), pane);
    QCOMPARE(Plot(m_doc->m_graph), before);
}

void TestGraphExport::pngAtAnotherSize()
{
    Enter(18);
    const PlotRect before = Plot(m_doc->m_graph);
    const QSize size(1400, 900);
    const QString path = m_dir.filePath(u"large.png"_s);
    QVERIFY(ExportGraphPng(*m_view, path, size));
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.size(), size);
    // The same picture a pane of that size would show.
    m_view->resize(size);
    m_view->repaint();
    QCOMPARE(written, m_view->Picture().convertToFormat(QImage::Format_RGB32));
    m_view->resize(kClient);
    m_view->repaint();
    QCOMPARE(Plot(m_doc->m_graph), before);
    // Absurd sizes write nothing.
    QVERIFY(!ExportGraphPng(*m_view, m_dir.filePath(u"huge.png"_s), QSize(kMaxExportSide + 1, 10)));
    QVERIFY(!ExportGraphPng(*m_view, m_dir.filePath(u"empty.png"_s), QSize(0, 10)));
}

void TestGraphExport::pdfIsThePrintedPage_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("scaling exercise") << 4;
    QTest::newRow("least squares") << 39;
}

void TestGraphExport::pdfIsThePrintedPage()
{
    QFETCH(int, screen);
    Enter(screen);
    const PlotRect before = Plot(m_doc->m_graph);
    const QString path = m_dir.filePath(u"export%1.pdf"_s.arg(screen));
    QVERIFY(ExportGraphPdf(*m_view, path));
    QCOMPARE(Plot(m_doc->m_graph), before);

    // The page the print command makes on an A4 PDF printer.
    const QString printed = m_dir.filePath(u"printed%1.pdf"_s.arg(screen));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(printed);
    QVERIFY(PrintGraphPage(*m_view, printer));

    QString error;
    const pdfpage::Info info = pdfpage::ReadInfo(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.pages, 1);
    const QImage page = pdfpage::Rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    const QImage reference = pdfpage::Rasterise(printed, kRasterDpi, &error);
    QVERIFY2(!reference.isNull(), qPrintable(error));
    QCOMPARE(page, reference);

    // Black on white, with the graph's frame on it.
    const pdfpage::Ink ink = pdfpage::CountInk(page);
    QCOMPARE(ink.other, 0);
    QVERIFY(ink.black > 1000);
    QVERIFY(!pdfpage::FindFrame(page, ink.inked).isNull());
    const QImage colour = pdfpage::Rasterise(path, kRasterDpi, &error, true);
    QCOMPARE(pdfpage::CountColoured(colour), 0);
}

void TestGraphExport::svgIsBlackOnWhiteAsOnPaper_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("scaling example") << 3;
    QTest::newRow("line fit") << 19;
    QTest::newRow("least squares") << 41;
}

void TestGraphExport::svgIsBlackOnWhiteAsOnPaper()
{
    QFETCH(int, screen);
    Enter(screen);
    const PlotRect before = Plot(m_doc->m_graph);
    const QString path = m_dir.filePath(u"export%1.svg"_s.arg(screen));
    QVERIFY(ExportGraphSvg(*m_view, path));
    QCOMPARE(Plot(m_doc->m_graph), before);

    // The page as paper at the SVG's size and resolution: 300 pixels per inch
    // on A4, drawn by the view's own paint with the printing flag.
    const QSize pageSize(2480, 3508);
    QImage paper(pageSize, QImage::Format_RGB32);
    paper.setDotsPerMeterX(qRound(300 / 0.0254));
    paper.setDotsPerMeterY(qRound(300 / 0.0254));
    paper.fill(Qt::white);
    PlotRect pagePlot {};
    {
        platform::DrawSurface surface(&paper, true);
        m_view->OnDraw(surface);
        pagePlot = Plot(m_doc->m_graph);
    }
    m_view->repaint();
    QCOMPARE(Plot(m_doc->m_graph), before);

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), pageSize));
    QImage drawn(pageSize, QImage::Format_RGB32);
    drawn.fill(Qt::red); // anything the SVG leaves uncovered shows
    {
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    // Black on white: only greys, white at the corners.
    QCOMPARE(pdfpage::CountColoured(drawn), 0);
    QCOMPARE(drawn.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(drawn.pixel(pageSize.width() - 1, pageSize.height() - 1), qRgb(255, 255, 255));

    // The frame where the page puts it.
    const QImage grey = drawn.convertToFormat(QImage::Format_Grayscale8);
    const pdfpage::Ink ink = pdfpage::CountInk(grey, 128, 128);
    const QRect frame = pdfpage::FindFrame(grey, ink.inked);
    QVERIFY(!frame.isNull());
    QVERIFY2(qAbs(frame.left() - pagePlot.left) <= 2 && qAbs(frame.top() - pagePlot.top) <= 2
            && qAbs(frame.right() - (pagePlot.left + pagePlot.width)) <= 2
            && qAbs(frame.bottom() - (pagePlot.top + pagePlot.height)) <= 2,
        qPrintable(u"frame %1,%2 %3x%4, page plot %5,%6 %7x%8"_s.arg(frame.left())
                       .arg(frame.top())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(pagePlot.left)
                       .arg(pagePlot.top)
                       .arg(pagePlot.width)
                       .arg(pagePlot.height)));

    // Everything else (points, lines, ticks, text) where the paper has it:
    // nearly every dark pixel of the paper is dark in the SVG, and every dark
    // pixel of the SVG (whose strokes render a little wider) lies within two
    // pixels of a dark pixel of the paper.
    const QImage paperGrey = paper.convertToFormat(QImage::Format_Grayscale8);
    const auto paperDarkAt = [&paperGrey](int x, int y) {
        return x >= 0 && y >= 0 && x < paperGrey.width() && y < paperGrey.height()
            && paperGrey.constScanLine(y)[x] < 128;
    };
    qint64 paperDark = 0, both = 0, svgDark = 0, svgNearPaper = 0;
    for (int y = 0; y < pageSize.height(); ++y) {
        const uchar *b = grey.constScanLine(y);
        for (int x = 0; x < pageSize.width(); ++x) {
            const bool onPaper = paperDarkAt(x, y);
            paperDark += onPaper;
            if (b[x] >= 128)
                continue;
            ++svgDark;
            both += onPaper;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = paperDarkAt(x + dx, y + dy);
            svgNearPaper += near;
        }
    }
    QVERIFY(paperDark > 5000);
    QVERIFY2(both >= 0.9 * paperDark && svgNearPaper >= 0.99 * svgDark,
        qPrintable(u"paper %1, svg %2, both %3, svg near paper %4"_s.arg(paperDark)
                       .arg(svgDark)
                       .arg(both)
                       .arg(svgNearPaper)));
}

QTEST_MAIN(TestGraphExport)
#include "tst_graphexport.moc"
