// SPDX-License-Identifier: MIT
// The page of the student's own data: its results text with and without the
// fit, the page printed into a PDF file (its text and its black-on-white
// graph above the results), the same page drawn on a picture as paper (the
// points and the fit line where the layout puts them), the view left as it
// was, and the exports: PNG pixels in the pane's colours, the SVG's and the
// PDF's text, and what a refused file is told.
#include "owndatalinkfixture.h"
#include "pdfpage.h"

#include "app/owndatalink.h"
#include "app/printcommands.h"
#include "graph/graphexport.h"
#include "graph/graphgeometry.h"
#include "graph/owndatapage.h"
#include "graph/owndataprinting.h"
#include "graph/owndataview.h"
#include "platform/exactpainter.h"
#include "session/workspacesession.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRasterDpi = 100;
// QImage keeps its resolution in whole dots per metre, so dpi values are multiplied by this and
// rounded: 300 dpi becomes 11811 and 96 dpi becomes 3780.
constexpr double kInchesPerMetre = 100.0 / 2.54;

// Current against voltage, y = 2x roughly, x from 1 to 5.
void fill(WorkspaceSession &session)
{
    MeasurementSheet &sheet = session.sheet();
    sheet.setColumn(0, { u"Current"_s, u"mA"_s });
    sheet.setColumn(1, { u"Voltage"_s, u"V"_s });
    // Each row is x then y. A least-squares line through the five points is y = 0.05 + 1.99x and
    // no point lies exactly on it, so every residual differs from zero.
    const char *rows[][2]
        = { { "1", "2.1" }, { "2", "3.9" }, { "3", "6.2" }, { "4", "7.8" }, { "5", "10.1" } };
    for (int i = 0; i < 5; ++i) {
        sheet.setCell(i, 0, QString::fromLatin1(rows[i][0]));
        sheet.setCell(i, 1, QString::fromLatin1(rows[i][1]));
    }
    // The cells were set on the sheet directly, so the session is told once, after the last one.
    // Any test that changes the sheet this way has to make the same call before it reads results.
    session.noteSheetEdited();
}

QString pdfText(const QString &path, QString *error)
{
    // The closing "-" sends pdftotext's output to standard output instead of a file, and -layout
    // keeps words that share a line together, so that a label and its value can be searched as one
    // string.
    QString text = pdfpage::Run(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }, error);
    // The layout puts runs of blanks between words that were drawn apart.
    return text.simplified();
}

// A picture of an A4 page at 300 dpi, drawn as paper.
QImage paperPicture()
{
    // A4 is 8.27 by 11.69 inches, which at 300 dpi gives 2480 by 3508 pixels. RGB32 pixels read
    // back as opaque, so they compare directly with qRgb().
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(300 * kInchesPerMetre));
    page.setDotsPerMeterY(qRound(300 * kInchesPerMetre));
    // A new QImage holds undefined pixels. Without the fill, the check that the text rows hold
    // only black and white would depend on leftover memory.
    page.fill(Qt::white);
    return page;
}

} // namespace

// Each test builds its own session and view through make(), takes an OwnDataPage from them, and
// hands that page to the printer, a painter or an exporter. The tests share only the temporary
// folder, so each one writes under file names of its own.
class TestOwnDataPrinting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Returns a new session and view holding the five points, with the fit not yet asked for; the
    // caller owns it. Every call passes the same settings path, so a file left there by an earlier
    // test is still present.
    std::unique_ptr<Linked> make()
    {
        auto linked = std::make_unique<Linked>(m_dir.filePath(u"s.ini"_s));
        fill(linked->session);
        return linked;
    }

private slots:
    // A failure here makes Qt Test skip the other tests, which could not write their files without
    // the folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void textWithoutTheFitNamesTheDataAndItsPoints()
    {
        auto l = make();
        QCOMPARE(ownDataPageText(l->session, u"My own data"_s),
            u"My own data: 5 points, Voltage (V) against Current (mA)."_s);
        // One point: no line, and the Results box's reason follows.
        MeasurementSheet &sheet = l->session.sheet();
        // Rows go from the bottom up, 4 down to 1, because removing a row moves the later ones up.
        // Going upwards would skip rows; this way row 0 alone is left.
        for (int row = 4; row >= 1; --row)
            sheet.removeRows(row, 1);
        l->session.noteSheetEdited();
        const QString text = ownDataPageText(l->session, u"lab.csv"_s);
        QVERIFY2(text.startsWith(u"lab.csv: 1 point, Voltage (V) against Current (mA).\n\n"_s),
            qPrintable(text));
        QVERIFY(text.endsWith(l->session.resultsText()));
        // endsWith() is true for an empty string, so the check above proves something only if the
        // results text is not empty.
        QVERIFY(!l->session.resultsText().isEmpty());
    }

    void textWithTheFitIsTheResultsBoxs()
    {
        auto l = make();
        l->session.showFit(true);
        const FitReport report = l->session.fitReport();
        QVERIFY(report.fitted);
        const QString text = ownDataPageText(l->session, u"My own data"_s);
        // With the fit shown the text is exactly the session's results; the line counting the
        // points, expected in the test above, is not put before them.
        QCOMPARE(text, l->session.resultsText());
        QVERIFY(text.contains(u"Slope b = "_s + report.slope));
        QVERIFY(text.contains(u"Intercept a = "_s + report.intercept));
        QVERIFY(text.contains(u"r² = "_s + report.rSquared));
        QVERIFY(text.contains(u"Residual standard deviation s = "_s + report.residualSd));
        // The slope's unit is the y column's unit over the x column's: V over mA.
        QVERIFY(report.slope.contains(u"V/mA"_s));
    }

    void wrapsAtSpacesWithinTheWidth()
    {
        // The picture is only there to measure text on; nothing is drawn, so its size does not
        // matter.
        QImage probe(8, 8, QImage::Format_RGB32);
        platform::ExactPainter surface(&probe);
        const QFont font = createGraphFont(surface);
        const QString text = u"one two three four five six seven\n\nlast"_s;
        // The width is measured rather than written as a number, because the font's size differs
        // between systems. It is just enough for the first three words, so "four" must start a new
        // line.
        const int width = surface.textSize(font, u"one two three"_s).width();
        const QStringList lines = wrapText(surface, font, text, width);
        QCOMPARE(lines,
            QStringList(
                { u"one two three"_s, u"four five six"_s, u"seven"_s, QString(), u"last"_s }));
        for (const QString &line : lines)
            QVERIFY(surface.textSize(font, line).width() <= width);
        // A word wider than the width stands alone.
        QCOMPARE(wrapText(surface, font, u"a verylongword b"_s, 1),
            QStringList({ u"a"_s, u"verylongword"_s, u"b"_s }));
    }

    void printedPdfHoldsTheResultsUnderTheGraph()
    {
        auto l = make();
        l->session.showFit(true);
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        const QString path = m_dir.filePath(u"printed.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(path);
        // The printer object is still alive when the file is read below, so this call must have
        // ended its painting, and with it the PDF, by the time it returns.
        QVERIFY(printOwnDataPage(page, printer));

        QString error;
        const pdfpage::Info info = pdfpage::readInfo(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(info.pages, 1);
        const QString text = pdfText(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const FitReport report = l->session.fitReport();
        for (const QString &part : QStringList { u"My own data"_s, u"Slope b = "_s + report.slope,
                 u"Intercept a = "_s + report.intercept, u"r² = "_s + report.rSquared,
                 u"Residual standard deviation s = "_s + report.residualSd })
            QVERIFY2(text.contains(part), qPrintable(part + u" in: "_s + text));

        // Black on white, the graph's frame in the upper part and the
        // results' ink below it.
        const QImage raster = pdfpage::rasterise(path, kRasterDpi, &error);
        QVERIFY2(!raster.isNull(), qPrintable(error));
        const pdfpage::Ink ink = pdfpage::countInk(raster);
        QCOMPARE(ink.other, 0);
        const QRect frame = pdfpage::findFrame(raster, ink.inked);
        QVERIFY(!frame.isNull());
        // The limits are shares of the page, so they hold at another resolution too. On A4 at 100
        // dpi, about 827 by 1169 pixels, the frame must be wider than 413, end above about 876,
        // and have ink at least 58 pixels below it.
        QVERIFY(frame.width() > raster.width() / 2);
        QVERIFY(frame.bottom() < raster.height() * 3 / 4);
        QVERIFY2(ink.inked.bottom() > frame.bottom() + raster.height() / 20,
            "no results under the graph");
        // Something is drawn inside the frame: the points and the lines.
        qint64 inside = 0;
        // The margin of 3 pixels keeps the frame's own line out of the count. The scan line is
        // read one byte per pixel with 0 as black, so the raster has to be an 8-bit greyscale
        // picture.
        for (int y = frame.top() + 3; y < frame.bottom() - 3; ++y)
            for (int x = frame.left() + 3; x < frame.right() - 3; ++x)
                inside += raster.constScanLine(y)[x] == 0;
        QVERIFY2(inside > 100, qPrintable(QString::number(inside)));
    }

    void paperPictureHasThePointsAndTheFitLine()
    {
        auto l = make();
        l->session.showFit(true);
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        QVERIFY(page.fitLine.has_value());
        QImage paper = paperPicture();
        OwnDataPageLayout layout;
        GraphLayout graph;
        {
            // The block ends the painter before the picture's pixels are read. The layouts are
            // worked out inside it because they measure text on the surface.
            platform::ExactPainter surface(&paper, true);
            QVERIFY(drawOwnDataPage(surface, page, paper.size(), false));
            // The same surface, page and size as in the drawing call, so that the positions found
            // here are those the drawing used.
            layout = layOutOwnDataPage(surface, page, paper.size());
            GraphAxes drawn;
            ownDataPageAxes(page.axes, drawn);
            // Only the size of the graph's area goes in, so the pixels worked out from this layout
            // are relative to that area. They are used on the paper without an offset, which needs
            // the area to start at the picture's top left corner.
            graph = layOutGraph(drawn, surface, layout.graph.size());
        }
        QVERIFY(!layout.graph.isEmpty());
        QVERIFY(layout.textTopLeft.y() > layout.graph.bottom());
        // This holds while the first line of the text fits the page's width; a longer one would be
        // wrapped and the two would differ.
        QCOMPARE(layout.lines.first(), page.text.section(u'\n', 0, 0));
        // Every point a black marker at its pixel.
        for (std::size_t i = 0; i < page.points.x.size(); ++i) {
            const QPoint p = valueToPixel(page.axes, graph, page.points.x[i], page.points.y[i]);
            QCOMPARE(paper.pixel(p), qRgb(0, 0, 0));
        }
        // The fit line black halfway along, where no point lies.
        const QLineF fit = *page.fitLine;
        // Nine tenths along the x axis. On an axis from 1 to 5 that is 1 + 0.9 * 4 = 4.6, between
        // the points at 4 and 5, so a marker cannot pass for the line.
        const double x = page.axes.m_xMin + 0.9 * page.axes.m_xRange;
        // Linear interpolation between the ends of the fit line; the ends must have different x
        // values.
        const double y = fit.y1() + (fit.y2() - fit.y1()) * (x - fit.x1()) / (fit.x2() - fit.x1());
        const QPoint q = valueToPixel(page.axes, graph, x, y);
        QVERIFY(isInPlot(graph, q.x(), q.y()));
        QCOMPARE(paper.pixel(q), qRgb(0, 0, 0));
        // Only black and white, and text where the results go.
        int dark = 0;
        // Looks at the first line of the results over the paper's full width. Smoothed text would
        // leave grey pixels and fail the colour check; the count of dark ones shows that something
        // was written at all.
        for (int yy = layout.textTopLeft.y(); yy < layout.textTopLeft.y() + layout.lineHeight; ++yy)
            for (int xx = 0; xx < paper.width(); ++xx) {
                const QRgb c = paper.pixel(xx, yy);
                QVERIFY(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
                dark += c == qRgb(0, 0, 0);
            }
        QVERIFY(dark > 50);
    }

    void printingLeavesTheViewAsItWas()
    {
        auto l = make();
        l->session.showFit(true);
        l->view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l->view));
        l->view.repaint();
        // copy() takes the pixels as they are now, so the later repaint cannot alter the picture
        // compared against.
        const QImage before = l->view.picture().copy();
        const QRect plot = l->view.graphLayout().plot;
        const auto line = l->view.studentLine();
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        const QString path = m_dir.filePath(u"view.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(printOwnDataPage(page, printer));
        // Repaints at once, so that any state the printing had changed would show in the picture
        // compared next.
        l->view.repaint();
        QCOMPARE(l->view.picture(), before);
        QCOMPARE(l->view.graphLayout().plot, plot);
        QCOMPARE(l->view.studentLine(), line);
    }

    void residualPlotPrintsTheResiduals()
    {
        auto l = make();
        l->session.showFit(true);
        l->session.showResidualPlot(true);
        QVERIFY(l->view.showsResiduals());
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        QVERIFY(page.residualPlot);
        // Neither line belongs on a residual plot, so code that uses a page must test these
        // optionals before reading them.
        QVERIFY(!page.fitLine && !page.studentLine);
        const FitReport report = l->session.fitReport();
        for (std::size_t i = 0; i < page.points.y.size(); ++i)
            QCOMPARE(page.points.y[i],
                l->view.points().y[i] - report.fit.valueAt(l->view.points().x[i]));
    }

    void pngHasThePaneColours()
    {
        auto l = make();
        l->session.showFit(true);
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        const QString path = m_dir.filePath(u"graph.png"_s);
        const QSize size(700, 640);
        QVERIFY(exportOwnDataPng(page, path, size, 96));
        const QImage png = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.size(), size);
        // The same picture drawn again, for its layout.
        QImage probe(size, QImage::Format_RGB32);
        // Must match the dpi given to the export; otherwise text would measure differently here
        // and the layout would not fit the exported picture.
        probe.setDotsPerMeterX(qRound(96 * kInchesPerMetre));
        probe.setDotsPerMeterY(qRound(96 * kInchesPerMetre));
        OwnDataPageLayout layout;
        GraphLayout graph;
        {
            platform::ExactPainter surface(&probe);
            layout = layOutOwnDataPage(surface, page, size);
            GraphAxes drawn;
            ownDataPageAxes(page.axes, drawn);
            graph = layOutGraph(drawn, surface, layout.graph.size());
        }
        QVERIFY(layout.graph.height() < size.height());
        // pixel() on an RGB32 picture returns full alpha, so the expected colour needs it as well.
        const QRgb marker = PointSet::kDefaultMarkerColor.rgb() | 0xFF000000;
        // The points inside the plot (the first and the last lie on the
        // frame, which the plot's markers stop short of).
        for (std::size_t i = 1; i + 1 < page.points.x.size(); ++i) {
            // With five points this covers indexes 1 to 3. Writing the bound as i + 1 < size
            // avoids subtracting from an unsigned size, which would wrap around if there were no
            // points.
            const QPoint p = valueToPixel(page.axes, graph, page.points.x[i], page.points.y[i]);
            QCOMPARE(png.pixel(p), marker);
        }
        DataSet colours;
        const QRgb fitColour = colours.m_correctLineColor.rgb() | 0xFF000000;
        const QLineF fit = *page.fitLine;
        const double x = page.axes.m_xMin + 0.9 * page.axes.m_xRange;
        const double y = fit.y1() + (fit.y2() - fit.y1()) * (x - fit.x1()) / (fit.x2() - fit.x1());
        QCOMPARE(png.pixel(valueToPixel(page.axes, graph, x, y)), fitColour);
        // The results in the labels' colour under the graph.
        int text = 0;
        const QRgb ink = page.axes.m_labelColor.rgb() | 0xFF000000;
        for (int yy = layout.textTopLeft.y(); yy < size.height(); ++yy)
            for (int xx = 0; xx < size.width(); ++xx)
                text += png.pixel(xx, yy) == ink;
        QVERIFY(text > 100);
        // Too small for the results and a graph: no file.
        const QString small = m_dir.filePath(u"small.png"_s);
        // The minimum depends on the width, since a narrower picture wraps the results into more
        // lines. Half of it must be refused and exactly the minimum accepted; the refusal comes
        // first because the accepted export creates the file.
        const int minimum = ownDataPictureMinimumHeight(page, 700, 96);
        QVERIFY(!exportOwnDataPng(page, small, QSize(700, minimum / 2), 96));
        QVERIFY(!QFile::exists(small));
        QVERIFY(exportOwnDataPng(page, small, QSize(700, minimum), 96));
    }

    void pngGraphIsThePanesPicture()
    {
        // At the pane's width and its height plus the results', the graph
        // part of the picture is the pane's own, pixel for pixel: on the
        // residual plot, where the pane writes its own tick values (beside
        // the points, the pane has boxes there, and the picture the values).
        auto l = make();
        l->session.showFit(true);
        l->session.showResidualPlot(true);
        QVERIFY(l->view.showsResiduals());
        l->view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l->view));
        l->view.repaint();
        // At another ratio the pane's picture would have more pixels than the view's size says,
        // and the pixel comparison below would not line up.
        QCOMPARE(l->view.devicePixelRatioF(), 1.0);
        const QImage pane = l->view.picture().copy();
        QCOMPARE(pane.size(), l->view.size());
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        const int dpi = l->view.logicalDpiY();
        // The height the results need at this width and dpi. Adding it to the pane's height leaves
        // the graph exactly the pane's own size, which the comparison of pixels needs.
        const int text = ownDataPictureTextHeight(page, pane.width(), dpi);
        QVERIFY(text > 0);
        const QString path = m_dir.filePath(u"pane.png"_s);
        QVERIFY(exportOwnDataPng(page, path, QSize(pane.width(), pane.height() + text), dpi));
        const QImage png = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.copy(0, 0, pane.width(), pane.height()), pane);
        // Under it the results in the labels' colour, on black.
        const QRgb ink = page.axes.m_labelColor.rgb() | 0xFF000000;
        int inked = 0;
        for (int y = pane.height(); y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                const QRgb c = png.pixel(x, y);
                QVERIFY(c == ink || c == qRgb(0, 0, 0));
                inked += c == ink;
            }
        QVERIFY(inked > 100);
    }

    void svgAndPdfCarryTheResults()
    {
        auto l = make();
        l->session.showFit(true);
        const FitReport report = l->session.fitReport();
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        const QString svg = m_dir.filePath(u"graph.svg"_s);
        QVERIFY(exportOwnDataSvg(page, svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString drawing = QString::fromUtf8(file.readAll());
        // Finding the strings in the file shows that the text is stored as characters, not as
        // outlines, and that label and value are not split apart.
        QVERIFY(drawing.contains(u"Slope b = "_s + report.slope));
        QVERIFY(drawing.contains(u"r² = "_s + report.rSquared));
        QVERIFY(drawing.contains(u"My own data"_s));

        const QString pdf = m_dir.filePath(u"graph.pdf"_s);
        QVERIFY(exportOwnDataPdf(page, pdf));
        QString error;
        const QString text = pdfText(pdf, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(text.contains(u"Slope b = "_s + report.slope), qPrintable(text));
        QVERIFY(text.contains(u"Residual standard deviation s = "_s + report.residualSd));
        QCOMPARE(pdfpage::readInfo(pdf, &error).pages, 1);
    }

    void refusedFilesSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        // Each row blocks the path differently: a parent folder that is never made, a parent that
        // is an ordinary file, and a target name already taken by a folder.
        QTest::newRow("no folder") << u"no such folder/graph.pdf"_s << u"does not exist."_s;
        QTest::newRow("a file for a folder") << u"plain.txt/graph.svg"_s << u"is not a folder."_s;
        QTest::newRow("a folder of that name")
            << u"taken.png"_s << u"A folder of that name is there."_s;
    }
    void refusedFilesSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        // This setup runs again for every row. Opening for writing empties an existing file and
        // mkpath() succeeds on an existing folder, so the repeats do no harm.
        QFile plain(m_dir.filePath(u"plain.txt"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(m_dir.path()).mkpath(u"taken.png"_s));
        auto l = make();
        const OwnDataPage page = ownDataPageOf(l->view, l->session);
        const QString path = m_dir.filePath(name);
        // The ending of the name picks the exporter, and whatever is neither .pdf nor .svg goes to
        // the PNG one, as "taken.png" does.
        const bool written = name.endsWith(u".pdf"_s) ? exportOwnDataPdf(page, path)
            : name.endsWith(u".svg"_s)                ? exportOwnDataSvg(page, path)
                                       : exportOwnDataPng(page, path, QSize(640, 600), 96);
        QVERIFY(!written);
        // Only the path is passed, not the failed export's outcome, so the obstacle is still in
        // place when the reason is asked for.
        const QString message = exportRefusal(path);
        QVERIFY2(
            message.startsWith(u"Plotwise could not write the graph to "_s), qPrintable(message));
        // Qt's paths use forward slashes, while the message is expected to show the platform's own
        // separators.
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.endsWith(why), qPrintable(message));
    }
};

// The tests show real widgets, so they need the application object that this main creates. The moc
// file is included after it because the class with Q_OBJECT is declared in a source file, not a
// header.
QTEST_MAIN(TestOwnDataPrinting)
#include "tst_owndataprinting.moc"
