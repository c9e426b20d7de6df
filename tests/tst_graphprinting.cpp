// SPDX-License-Identifier: MIT
// Printing the graph pane: the commands' enabling, pages printed to PDF files
// through the same path as a printer, and a lesson unchanged after printing.
#include "graphprintingfixture.h"

#include <QTest>

namespace {

// The screens that show a graph.
bool showsGraph(int screen)
{
    static const QList<int> kWithout = { 0, 1, 11, 15, 20, 23, 31, 35, 44, 45, 53, kLastScreen };
    return screen >= 0 && screen < kScreenCount && !kWithout.contains(screen);
}

// The plot area the page should carry, in the page's device pixels: the
// layout for the view's client area at the page's resolution with the print
// scale of the rule (page width over client width on an upright page, page
// height over client height otherwise).
QRect expectedPlot(const GraphAxes &axes, const QPrinter &printer, int *scale)
{
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    *scale = page.height() > page.width() ? page.width() / kClient.width()
                                          : page.height() / kClient.height();
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(printer.resolution() * kInchesPerMetre));
    probe.setDotsPerMeterY(qRound(printer.resolution() * kInchesPerMetre));
    ExactPainter surface(&probe, true);
    const QFont font = createGraphFont(surface);
    PlotExtents extents;
    extents.titleHeight = surface.textSize(font, axes.m_title).height();
    extents.xLabelHeight = surface.textSize(font, axes.m_xLabel).height();
    extents.yLabelHeight = surface.textSize(font, axes.m_yLabel).height();
    extents.xTickBox = measureXTickBox(axes, font, surface);
    extents.yTickBox = measureYTickBox(axes, font, surface);
    extents.editMode = axes.m_editMode;
    if (extents.editMode) {
        const QSize letter = editCharSize(editBoxFont());
        extents.editCharWidth = surface.scalePixels(letter.width());
        extents.editCharHeight = surface.scalePixels(letter.height());
    }
    return plotAreaFromExtents(kClient, *scale, extents);
}

// A device pixel of the page's printable area as a pixel of the raster made
// of the whole sheet.
int toRaster(double devicePixel, double offset, const QPrinter &printer)
{
    return qRound((devicePixel + offset) * kRasterDpi / printer.resolution());
}

} // namespace

class TestGraphPrinting : public QObject, private GraphPrintingFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void enabling_data();
    void enabling();
    void commandsDoNothingWhereDisabled_data();
    void commandsDoNothingWhereDisabled();
    void noPrinterSurfaceNothingHappens();
    void paneWithoutAreaPrintsNothing();

    void printsOnePageBlackOnWhite_data();
    void printsOnePageBlackOnWhite();
    void editModePageHasNoValues();
    void pensAndHandlesInMillimetres();
    void printingLeavesTheLessonUnchanged();
};

void TestGraphPrinting::initTestCase()
{
    setUpTestCase();
}

void TestGraphPrinting::cleanupTestCase()
{
    tearDownTestCase();
}

void TestGraphPrinting::init()
{
    setUpTest();
}

void TestGraphPrinting::enabling_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("printer");
    for (int printer = 0; printer < 2; ++printer) {
        for (int n = 0; n < kScreenCount; ++n)
            QTest::addRow("screen %d, %s", n, printer ? "printer" : "no printer")
                << n << bool(printer);
        for (int n : { kScreenCount, 100 })
            QTest::addRow("screen %d, %s", n, printer ? "printer" : "no printer")
                << n << bool(printer);
    }
}

void TestGraphPrinting::enabling()
{
    QFETCH(int, screen);
    QFETCH(bool, printer);
    // The session finds the printer (or none) through the program's query.
    setDefaultPrinterQuery([printer] { return printer; });
    m_session->start();
    QVERIFY(!m_session->printerAvailable());
    QSignalSpy commands(m_session, &LessonSession::commandsChanged);
    testForPrinter();
    QCOMPARE(commands.count(), 1);
    QCOMPARE(m_session->printerAvailable(), printer);
    if (screen < kScreenCount)
        m_doc->enterScreen(screen);
    else
        m_doc->setCurrentScreen(screen); // no screen there: nothing to print
    // A graph prints, and so does a lesson end's summary.
    const bool lessonEnd
        = screen < kScreenCount && factsOfScreen(screen).kind == ScreenKind::LessonEnd;
    const bool graph = screen < kScreenCount && showsGraph(screen);
    QCOMPARE(m_session->canPrintScreen(), (graph || lessonEnd) && printer);
    m_doc->enterScreen(0);
}

void TestGraphPrinting::commandsDoNothingWhereDisabled_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("printer");
    QTest::newRow("welcome") << 0 << true;
    QTest::newRow("lesson 2 intro") << 15 << true;
    QTest::newRow("end") << kLastScreen << true;
    QTest::newRow("no such screen") << kScreenCount << true;
    QTest::newRow("graph, no printer") << 2 << false;
    QTest::newRow("line fit, no printer") << 18 << false;
}

void TestGraphPrinting::commandsDoNothingWhereDisabled()
{
    QFETCH(int, screen);
    QFETCH(bool, printer);
    m_doc->enterScreen(std::min(screen, kScreenCount - 1));
    m_doc->setCurrentScreen(screen);
    m_session->setPrinterAvailable(printer);
    const QString path = usePdfPrinter(QStringLiteral("disabled.pdf"));
    // No dialog may come up: any that does is closed and counted.
    ModalAnswers none;
    printLessonGraph(*m_view, m_view);
    printLessonGraphDirect(*m_view);
    previewLessonGraph(*m_view, m_view);
    QTest::qWait(20);
    QCOMPARE(none.unexpected(), 0);
    QVERIFY(!QFile::exists(path));
    m_session->setPrinterAvailable(true);
    m_doc->enterScreen(0);
}

void TestGraphPrinting::noPrinterSurfaceNothingHappens()
{
    // What QPrinter makes when the system has no printer at all: a PDF
    // printer without a file, on which nothing can be printed.
    {
        QPrinter none;
        none.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(!canPrintOn(none));
    }
    // A printer that takes no page: its file cannot be made. The page is not
    // drawn at all (Qt says once that the painter would not begin), and the
    // lesson goes on as before.
    enter(2);
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/page.pdf"));
    QPrinter &printer = appPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(canPrintOn(printer));
    const LessonState before = snapshot(*m_doc, *m_view);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin.*")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    printLessonGraphDirect(*m_view);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(snapshot(*m_doc, *m_view), before);
    m_doc->enterScreen(0);
}

void TestGraphPrinting::paneWithoutAreaPrintsNothing()
{
    // The page scales the pane up: from a pane squeezed to nothing there is
    // no page to make, and no blank sheet is sent either.
    enter(2);
    const QString path = usePdfPrinter(QStringLiteral("nopane.pdf"));
    m_view->resize(0, kClient.height());
    printLessonGraphDirect(*m_view);
    m_view->resize(kClient);
    QVERIFY(!QFile::exists(path));
    printLessonGraphDirect(*m_view);
    QVERIFY(QFile::exists(path));
    m_doc->enterScreen(0);
}

void TestGraphPrinting::printsOnePageBlackOnWhite_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("landscape");
    for (int n = 0; n < kScreenCount; ++n)
        if (showsGraph(n))
            QTest::addRow("screen %d upright", n) << n << false;
    for (int n : { 4, 18, 40 })
        QTest::addRow("screen %d lying", n) << n << true;
}

void TestGraphPrinting::printsOnePageBlackOnWhite()
{
    QFETCH(int, screen);
    QFETCH(bool, landscape);
    enter(screen);
    const QString path = usePdfPrinter(QStringLiteral("screen%1.pdf").arg(screen),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrinter &printer = appPrinter();
    int scale = 0;
    const QRect plot = expectedPlot(m_doc->graph(), printer, &scale);
    QVERIFY(scale >= 10); // A4 at 1200 dpi over a 700 x 520 pane

    printLessonGraphDirect(*m_view);

    QVERIFY2(QFile::exists(path), "no PDF was written");
    QString error;
    const pdfpage::Info info = pdfpage::readInfo(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.pages, 1);
    const QImage page = pdfpage::rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));

    // Black on white: every pixel one or the other, white around the graph.
    const pdfpage::Ink ink = pdfpage::countInk(page);
    QCOMPARE(ink.other, 0);
    QVERIFY2(ink.black > 1000, qPrintable(QString::number(ink.black)));
    QCOMPARE(page.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));

    // The frame where the layout for the page puts it.
    const QPointF offset = printer.pageRect(QPrinter::DevicePixel).topLeft();
    const QRect frame = pdfpage::findFrame(page, ink.inked);
    QVERIFY(!frame.isNull());
    const int tolerance = 3; // raster pixels: 36 page pixels, far below one view pixel's worth
    QVERIFY2(qAbs(frame.left() - toRaster(plot.left(), offset.x(), printer)) <= tolerance,
        qPrintable(QStringLiteral("left %1").arg(frame.left())));
    QVERIFY2(qAbs(frame.top() - toRaster(plot.top(), offset.y(), printer)) <= tolerance,
        qPrintable(QStringLiteral("top %1").arg(frame.top())));
    QVERIFY2(qAbs(frame.right() - toRaster(plot.left() + plot.width(), offset.x(), printer))
            <= tolerance,
        qPrintable(QStringLiteral("right %1").arg(frame.right())));
    QVERIFY2(qAbs(frame.bottom() - toRaster(plot.top() + plot.height(), offset.y(), printer))
            <= tolerance,
        qPrintable(QStringLiteral("bottom %1").arg(frame.bottom())));

    // The graph fills the page: the scaled pane takes the page's whole width
    // (upright) or height (lying) but for less than one pane's worth.
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    if (!landscape) {
        QVERIFY(kClient.width() * scale <= printable.width());
        QVERIFY(kClient.width() * (scale + 1) > printable.width());
        QVERIFY(ink.inked.width() > 0.8 * printable.width() * kRasterDpi / printer.resolution());
    } else {
        QVERIFY(kClient.height() * scale <= printable.height());
        QVERIFY(kClient.height() * (scale + 1) > printable.height());
        QVERIFY(ink.inked.height() > 0.8 * printable.height() * kRasterDpi / printer.resolution());
    }
    m_doc->enterScreen(0);
}

void TestGraphPrinting::editModePageHasNoValues()
{
    // Screen 4 asks for the scale in edit boxes: the page shows the axes
    // without values, and the boxes stay where the screen put them.
    enter(4);
    QVERIFY(m_doc->graph().m_editMode);
    for (const auto &box : m_view->axisBoxes(Axis::Horizontal))
        box->setText(QStringLiteral("88"));
    const LessonState before = snapshot(*m_doc, *m_view);
    const QString path = usePdfPrinter(QStringLiteral("edit.pdf"));
    printLessonGraphDirect(*m_view);
    QString error;
    const QImage page = pdfpage::rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    const pdfpage::Ink ink = pdfpage::countInk(page);
    const QRect frame = pdfpage::findFrame(page, ink.inked);
    QVERIFY(!frame.isNull());
    // Below the frame only the horizontal label's band could hold ink: the
    // labels of this exercise are empty, so nothing at all is printed there,
    // nor left of the frame.
    const pdfpage::Ink below = pdfpage::countInk(
        page.copy(QRect(0, frame.bottom() + 3, page.width(), page.height() - frame.bottom() - 3)));
    const pdfpage::Ink left
        = pdfpage::countInk(page.copy(QRect(0, 0, frame.left() - 3, page.height())));
    QCOMPARE(below.black, 0);
    QCOMPARE(left.black, 0);
    QCOMPARE(snapshot(*m_doc, *m_view), before);
    m_doc->enterScreen(0);
}

void TestGraphPrinting::pensAndHandlesInMillimetres()
{
    // Screen 40 starts with the student's line lying flat with its three
    // handles. On paper the frame pen is 0.2 mm, and a handle is a white
    // square 2 mm across framed by a 0.3 mm pen (whole page pixels, truncated).
    enter(40);
    const DataSet &data = m_doc->dataSet();
    QVERIFY(data.m_showStudentLine);
    QCOMPARE(data.m_studentLine.y1(), data.m_studentLine.y2());
    const QString path = usePdfPrinter(QStringLiteral("millimetres.pdf"));
    QPrinter &printer = appPrinter();
    int scale = 0;
    const QRect plot = expectedPlot(m_doc->graph(), printer, &scale);
    const int p = printer.height() / printer.heightMM(); // page pixels per millimetre
    QVERIFY(p > 40);
    printLessonGraphDirect(*m_view);

    constexpr int dpi = 400;
    QString error;
    const QImage page = pdfpage::rasterise(path, dpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    const double toRaster = double(dpi) / printer.resolution();
    const QPointF offset = printer.pageRect(QPrinter::DevicePixel).topLeft();
    const auto dark = [&page](int x, int y) { return page.pixelColor(x, y).value() < 128; };

    // The frame's top edge: the thinnest dark run down a few columns (a
    // tick mark only lengthens a run).
    const int frameTop = qRound((plot.top() + offset.y()) * toRaster);
    int thinnest = INT_MAX;
    for (double at : { 0.31, 0.47, 0.66, 0.83 }) {
        const int x = qRound((plot.left() + plot.width() * at + offset.x()) * toRaster);
        int y = frameTop - 8;
        while (!dark(x, y) && y < frameTop + 8)
            ++y;
        int run = 0;
        while (dark(x, y + run))
            ++run;
        thinnest = std::min(thinnest, run);
    }
    const double framePen = int(0.2 * p) * toRaster;
    QVERIFY2(qAbs(thinnest - framePen) <= 1.5,
        qPrintable(QStringLiteral("frame %1 raster pixels, pen %2").arg(thinnest).arg(framePen)));

    // The start handle: up from its centre, past the line, white inside, then
    // the top of its frame 1 mm above the centre.
    const GraphAxes &axes = m_doc->graph();
    const QPointF start = data.m_studentLine.p1();
    const double cx = plot.left() + plot.width() / axes.m_xRange * (start.x() - axes.m_xMin);
    const double cy
        = plot.top() + plot.height() - plot.height() / axes.m_yRange * (start.y() - axes.m_yMin);
    const int x = qRound((cx + offset.x()) * toRaster);
    int y = qRound((cy + offset.y()) * toRaster);
    const int centre = y;
    while (dark(x, y))
        --y; // through the line
    int below = 1;
    while (dark(x, centre + below))
        ++below;
    const int line = centre - y + below - 1; // the line's thickness through the centre
    int white = 0;
    while (!dark(x, y)) {
        --y;
        ++white;
    }
    QVERIFY2(white > 5, "no white inside the handle");
    const double expectedEdge = (2 * p / 2) * toRaster; // the frame's centre line
    QVERIFY2(qAbs((centre - y) - expectedEdge) <= int(0.3 * p) * toRaster / 2 + 2,
        qPrintable(QStringLiteral("handle edge %1 above the centre, expected %2 (line %3 thick)")
                       .arg(centre - y)
                       .arg(expectedEdge)
                       .arg(line)));
    QVERIFY2(qAbs(line - int(0.3 * p) * toRaster) <= 1.5, qPrintable(QString::number(line)));
    m_doc->enterScreen(0);
}

void TestGraphPrinting::printingLeavesTheLessonUnchanged()
{
    for (int screen : { 4, 9, 18, 40 }) {
        enter(screen);
        const LessonState before = snapshot(*m_doc, *m_view);
        const QImage picture = m_view->picture().copy();
        usePdfPrinter(QStringLiteral("unchanged%1.pdf").arg(screen));
        printLessonGraphDirect(*m_view);
        // The layout, the document and the boxes as they were, at once.
        QCOMPARE(snapshot(*m_doc, *m_view), before);
        // A paint afterwards draws the same picture with the same layout.
        m_view->repaint();
        QCOMPARE(snapshot(*m_doc, *m_view), before);
        QCOMPARE(m_view->picture(), picture);
    }
    m_doc->enterScreen(0);
}

QTEST_MAIN(TestGraphPrinting)
#include "tst_graphprinting.moc"
