// SPDX-License-Identifier: MIT
// Printing the graph pane: the enabling of the print commands on every screen
// with and without a printer, pages printed to PDF files through the same
// path as a printer (one page, black on white, the graph laid out by the
// whole-number print scale), the print preview's page against the printed
// one, the print dialog's choices, and a lesson that goes on unchanged after
// printing or previewing.
#include "modalanswer.h"
#include "pdfpage.h"

#include "app/printcommands.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "modelsnapshot.h"
#include "platform/printers.h"
#include "platform/random.h"
#include "recordingstudent.h"
#include "session/lessonsession.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

constexpr QSize kClient(700, 520);
constexpr int kRasterDpi = 100;
constexpr double kInchesPerMetre = 100.0 / 2.54;

// The screens that show a graph.
bool ShowsGraph(int screen)
{
    static const QList<int> kWithout = { 0, 1, 11, 15, 20, 23, 31, 35, 44, 45, 53, kLastScreen };
    return screen >= 0 && screen < kScreenCount && !kWithout.contains(screen);
}

// What printing must leave as it found it: the document's lesson state and
// the whole model, the view's layout of the screen, and the edit boxes.
struct LessonState
{
    QString model;
    int screen = 0;
    QString text;
    QList<QPointF> points;
    QLineF studentLine;
    QList<int> flags;
    QRect plot;
    double printScale = 0;
    QList<QRect> boxes;
    QStringList boxTexts;

    bool operator==(const LessonState &) const = default;
};

LessonState Snapshot(const CPlotwiseDoc &doc, const CGraphView &view)
{
    LessonState s;
    s.model = ModelSnapshot(doc);
    s.screen = doc.m_nScreen;
    s.text = doc.m_screens[std::size_t(doc.m_nScreen)].m_strText;
    const CDataSet &data = doc.m_dataSet;
    for (int i = 0; i < data.m_points.points.size(); ++i)
        s.points.append(QPointF(data.m_points.points[i].x(), data.m_points.points[i].y()));
    s.studentLine = QLineF(data.m_studentLine.x1(), data.m_studentLine.y1(),
        data.m_studentLine.x2(), data.m_studentLine.y2());
    s.flags = { data.m_bShowStudentLine, data.m_bShowCorrectLine, data.m_bShowSavedLine,
        data.m_bShowDifferentials, doc.m_graph.m_bEditMode };
    s.plot = view.Layout().plot;
    s.printScale = view.Layout().printScale;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical }) {
        for (const auto &box : view.AxisBoxes(axis)) {
            s.boxes.append(box->geometry());
            s.boxTexts.append(box->text());
        }
    }
    return s;
}

char *toString(const LessonState &s)
{
    return QTest::toString(
        QStringLiteral("screen %1, plot %2,%3 %4x%5 scale %6, %7 points, %8 boxes")
            .arg(s.screen)
            .arg(s.plot.x())
            .arg(s.plot.y())
            .arg(s.plot.width())
            .arg(s.plot.height())
            .arg(s.printScale)
            .arg(s.points.size())
            .arg(s.boxes.size()));
}

// The button box of one of Qt's dialogs, not that of a dialog it holds.
QDialogButtonBox *OwnButtonBox(QWidget *dialog)
{
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
        if (box->window() == dialog)
            return box;
    return nullptr;
}

// A dialog's standard button (its OK is Print in the print dialog).
QAbstractButton *StandardButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox *box = OwnButtonBox(dialog);
    return box ? box->button(which) : nullptr;
}

// The first button of a role in a dialog's button box (the print dialog's
// Options button is its only one in the reset role).
QAbstractButton *ButtonInRole(QWidget *dialog, QDialogButtonBox::ButtonRole role)
{
    QDialogButtonBox *box = OwnButtonBox(dialog);
    if (!box)
        return nullptr;
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) == role)
            return button;
    return nullptr;
}

// The plot area the page should carry, in the page's device pixels: the
// layout for the view's client area at the page's resolution with the print
// scale of the rule (page width over client width on an upright page, page
// height over client height otherwise).
QRect ExpectedPlot(const CGraphAxes &axes, const QPrinter &printer, int *scale)
{
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    *scale = page.height() > page.width() ? page.width() / kClient.width()
                                          : page.height() / kClient.height();
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(printer.resolution() * kInchesPerMetre));
    probe.setDotsPerMeterY(qRound(printer.resolution() * kInchesPerMetre));
    CExactPainter surface(&probe, true);
    const QFont font = CreateGraphFont(surface);
    PlotExtents extents;
    extents.titleHeight = surface.TextSize(font, axes.m_title).height();
    extents.xLabelHeight = surface.TextSize(font, axes.m_xLabel).height();
    extents.yLabelHeight = surface.TextSize(font, axes.m_yLabel).height();
    extents.xTickBox = MeasureXTickBox(axes, font, surface);
    extents.yTickBox = MeasureYTickBox(axes, font, surface);
    extents.editMode = axes.m_bEditMode != 0;
    if (extents.editMode) {
        const QSize letter = EditCharSize(EditBoxFont());
        extents.editCharWidth = surface.ScalePixels(letter.width());
        extents.editCharHeight = surface.ScalePixels(letter.height());
    }
    return PlotAreaFromExtents(kClient, *scale, extents);
}

// A device pixel of the page's printable area as a pixel of the raster made
// of the whole sheet.
int ToRaster(double devicePixel, double offset, const QPrinter &printer)
{
    return qRound((devicePixel + offset) * kRasterDpi / printer.resolution());
}

} // namespace

class TestGraphPrinting : public QObject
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

    void printDialogOffersOnePage();
    void cancelledPrintDialogPrintsNothing();

    void previewShowsThePrintedPage();
    void previewPrintButtonRunsThePrintCommand();
    void printSetup_data();
    void printSetup();

private:
    QString UsePdfPrinter(
        const QString &name, QPageLayout::Orientation orientation = QPageLayout::Portrait);
    void Enter(int screen);
    // The session's printer test, waited for.
    void TestForPrinter();

    QTemporaryDir m_dir;
    RecordingStudent m_student;
    CLessonSession *m_session = nullptr;
    CPlotwiseDoc *m_doc = nullptr;
    CGraphView *m_view = nullptr;
};

void TestGraphPrinting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SeedRand(20261216);
    SetDefaultPrinterQuery([] { return true; });
    m_session = new CLessonSession(m_student);
    m_doc = &m_session->Document();
    m_view = new CGraphView(*m_session);
    m_session->Start();
    TestForPrinter();
    QVERIFY(m_session->PrinterAvailable());
    m_view->resize(kClient);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestGraphPrinting::cleanupTestCase()
{
    delete m_view;
    delete m_session;
    SetDefaultPrinterQuery({});
}

void TestGraphPrinting::init()
{
    SetDefaultPrinterQuery([] { return true; });
    m_session->SetPrinterAvailable(true);
}

QString TestGraphPrinting::UsePdfPrinter(const QString &name, QPageLayout::Orientation orientation)
{
    QPrinter &printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.filePath(name);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    QFile::remove(path);
    return path;
}

void TestGraphPrinting::TestForPrinter()
{
    QObject context;
    bool answered = false;
    ::TestForPrinter(*m_session, &context, [&answered] { answered = true; });
    QTRY_VERIFY(answered);
}

void TestGraphPrinting::Enter(int screen)
{
    m_doc->EnterScreen(screen);
    m_view->OnScreenShown(screen);
    m_view->repaint();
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
    SetDefaultPrinterQuery([printer] { return printer; });
    m_session->Start();
    QVERIFY(!m_session->PrinterAvailable());
    QSignalSpy commands(m_session, &CLessonSession::commandsChanged);
    TestForPrinter();
    QCOMPARE(commands.count(), 1);
    QCOMPARE(m_session->PrinterAvailable(), printer);
    if (screen < kScreenCount)
        m_doc->EnterScreen(screen);
    else
        m_doc->m_nScreen = screen; // no screen there: nothing to print
    // A graph prints, and so does a lesson end's summary.
    const bool lessonEnd = screen < kScreenCount && Screen(screen).kind == ScreenKind::LessonEnd;
    const bool graph = screen < kScreenCount && ShowsGraph(screen);
    QCOMPARE(m_session->CanPrintScreen(), (graph || lessonEnd) && printer);
    m_doc->EnterScreen(0);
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
    m_doc->EnterScreen(std::min(screen, kScreenCount - 1));
    m_doc->m_nScreen = screen;
    m_session->SetPrinterAvailable(printer);
    const QString path = UsePdfPrinter(QStringLiteral("disabled.pdf"));
    // No dialog may come up: any that does is closed and counted.
    ModalAnswers none;
    PrintLessonGraph(*m_view, m_view);
    PrintLessonGraphDirect(*m_view);
    PreviewLessonGraph(*m_view, m_view);
    QTest::qWait(20);
    QCOMPARE(none.Unexpected(), 0);
    QVERIFY(!QFile::exists(path));
    m_session->SetPrinterAvailable(true);
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::noPrinterSurfaceNothingHappens()
{
    // What QPrinter makes when the system has no printer at all: a PDF
    // printer without a file, on which nothing can be printed.
    {
        QPrinter none;
        none.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(!CanPrintOn(none));
    }
    // A printer that takes no page: its file cannot be made. The page is not
    // drawn at all (Qt says once that the painter would not begin), and the
    // lesson goes on as before.
    Enter(2);
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/page.pdf"));
    QPrinter &printer = AppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(CanPrintOn(printer));
    const LessonState before = Snapshot(*m_doc, *m_view);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin.*")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    PrintLessonGraphDirect(*m_view);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(Snapshot(*m_doc, *m_view), before);
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::paneWithoutAreaPrintsNothing()
{
    // The page scales the pane up: from a pane squeezed to nothing there is
    // no page to make, and no blank sheet is sent either.
    Enter(2);
    const QString path = UsePdfPrinter(QStringLiteral("nopane.pdf"));
    m_view->resize(0, kClient.height());
    PrintLessonGraphDirect(*m_view);
    m_view->resize(kClient);
    QVERIFY(!QFile::exists(path));
    PrintLessonGraphDirect(*m_view);
    QVERIFY(QFile::exists(path));
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::printsOnePageBlackOnWhite_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("landscape");
    for (int n = 0; n < kScreenCount; ++n)
        if (ShowsGraph(n))
            QTest::addRow("screen %d upright", n) << n << false;
    for (int n : { 4, 18, 40 })
        QTest::addRow("screen %d lying", n) << n << true;
}

void TestGraphPrinting::printsOnePageBlackOnWhite()
{
    QFETCH(int, screen);
    QFETCH(bool, landscape);
    Enter(screen);
    const QString path = UsePdfPrinter(QStringLiteral("screen%1.pdf").arg(screen),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrinter &printer = AppPrinter();
    int scale = 0;
    const QRect plot = ExpectedPlot(m_doc->m_graph, printer, &scale);
    QVERIFY(scale >= 10); // A4 at 1200 dpi over a 700 x 520 pane

    PrintLessonGraphDirect(*m_view);

    QVERIFY2(QFile::exists(path), "no PDF was written");
    QString error;
    const pdfpage::Info info = pdfpage::ReadInfo(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.pages, 1);
    const QImage page = pdfpage::Rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));

    // Black on white: every pixel one or the other, white around the graph.
    const pdfpage::Ink ink = pdfpage::CountInk(page);
    QCOMPARE(ink.other, 0);
    QVERIFY2(ink.black > 1000, qPrintable(QString::number(ink.black)));
    QCOMPARE(page.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));

    // The frame where the layout for the page puts it.
    const QPointF offset = printer.pageRect(QPrinter::DevicePixel).topLeft();
    const QRect frame = pdfpage::FindFrame(page, ink.inked);
    QVERIFY(!frame.isNull());
    const int tolerance = 3; // raster pixels: 36 page pixels, far below one view pixel's worth
    QVERIFY2(qAbs(frame.left() - ToRaster(plot.left(), offset.x(), printer)) <= tolerance,
        qPrintable(QStringLiteral("left %1").arg(frame.left())));
    QVERIFY2(qAbs(frame.top() - ToRaster(plot.top(), offset.y(), printer)) <= tolerance,
        qPrintable(QStringLiteral("top %1").arg(frame.top())));
    QVERIFY2(qAbs(frame.right() - ToRaster(plot.left() + plot.width(), offset.x(), printer))
            <= tolerance,
        qPrintable(QStringLiteral("right %1").arg(frame.right())));
    QVERIFY2(qAbs(frame.bottom() - ToRaster(plot.top() + plot.height(), offset.y(), printer))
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
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::editModePageHasNoValues()
{
    // Screen 4 asks for the scale in edit boxes: the page shows the axes
    // without values, and the boxes stay where the screen put them.
    Enter(4);
    QVERIFY(m_doc->m_graph.m_bEditMode);
    for (const auto &box : m_view->AxisBoxes(Axis::Horizontal))
        box->setText(QStringLiteral("88"));
    const LessonState before = Snapshot(*m_doc, *m_view);
    const QString path = UsePdfPrinter(QStringLiteral("edit.pdf"));
    PrintLessonGraphDirect(*m_view);
    QString error;
    const QImage page = pdfpage::Rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    const pdfpage::Ink ink = pdfpage::CountInk(page);
    const QRect frame = pdfpage::FindFrame(page, ink.inked);
    QVERIFY(!frame.isNull());
    // Below the frame only the horizontal label's band could hold ink: the
    // labels of this exercise are empty, so nothing at all is printed there,
    // nor left of the frame.
    const pdfpage::Ink below = pdfpage::CountInk(
        page.copy(QRect(0, frame.bottom() + 3, page.width(), page.height() - frame.bottom() - 3)));
    const pdfpage::Ink left
        = pdfpage::CountInk(page.copy(QRect(0, 0, frame.left() - 3, page.height())));
    QCOMPARE(below.black, 0);
    QCOMPARE(left.black, 0);
    QCOMPARE(Snapshot(*m_doc, *m_view), before);
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::pensAndHandlesInMillimetres()
{
    // Screen 40 starts with the student's line lying flat with its three
    // handles. On paper the frame pen is 0.2 mm, and a handle is a white
    // square 2 mm across framed by a 0.3 mm pen (whole page pixels, truncated).
    Enter(40);
    const CDataSet &data = m_doc->m_dataSet;
    QVERIFY(data.m_bShowStudentLine);
    QCOMPARE(data.m_studentLine.y1(), data.m_studentLine.y2());
    const QString path = UsePdfPrinter(QStringLiteral("millimetres.pdf"));
    QPrinter &printer = AppPrinter();
    int scale = 0;
    const QRect plot = ExpectedPlot(m_doc->m_graph, printer, &scale);
    const int p = printer.height() / printer.heightMM(); // page pixels per millimetre
    QVERIFY(p > 40);
    PrintLessonGraphDirect(*m_view);

    constexpr int dpi = 400;
    QString error;
    const QImage page = pdfpage::Rasterise(path, dpi, &error);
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
    const CGraphAxes &axes = m_doc->m_graph;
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
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::printingLeavesTheLessonUnchanged()
{
    for (int screen : { 4, 9, 18, 40 }) {
        Enter(screen);
        const LessonState before = Snapshot(*m_doc, *m_view);
        const QImage picture = m_view->Picture().copy();
        UsePdfPrinter(QStringLiteral("unchanged%1.pdf").arg(screen));
        PrintLessonGraphDirect(*m_view);
        // The layout, the document and the boxes as they were, at once.
        QCOMPARE(Snapshot(*m_doc, *m_view), before);
        // A paint afterwards draws the same picture with the same layout.
        m_view->repaint();
        QCOMPARE(Snapshot(*m_doc, *m_view), before);
        QCOMPARE(m_view->Picture(), picture);
    }
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::printDialogOffersOnePage()
{
    Enter(26);
    const QString path = UsePdfPrinter(QStringLiteral("dialog.pdf"));
    bool answered = false;
    auto answer = AnswerNextModal([&answered](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        QVERIFY(dialog);
        // Show every part of the dialog before looking at it.
        if (QAbstractButton *more = ButtonInRole(dialog, QDialogButtonBox::ResetRole))
            more->click();
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintToFile));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
        QCOMPARE(dialog->printRange(), QAbstractPrintDialog::AllPages);
        // Qt's dialog here: no printing to a file among the printers, no
        // file name, and no choice of pages anywhere.
        const auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        QVERIFY(printers);
        for (int i = 0; i < printers->count(); ++i)
            QVERIFY2(!printers->itemText(i).contains(QStringLiteral("File")),
                qPrintable(printers->itemText(i)));
        for (const char *name :
            { "filename", "fileBrowser", "gbPrintRange", "printRange", "pagesRadioButton",
                "pagesLineEdit", "printSelection", "printCurrentPage", "pageSetCombo" }) {
            const QWidget *widget = dialog->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(widget, name);
            QVERIFY2(!widget->isVisibleTo(dialog), name);
        }
        // The copies stay.
        const QWidget *copies = dialog->findChild<QWidget *>(QStringLiteral("copies"));
        QVERIFY(copies && copies->isVisibleTo(dialog));
        answered = true;
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    PrintLessonGraph(*m_view, m_view);
    QVERIFY(answered);
    QVERIFY(!QFile::exists(path));
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::cancelledPrintDialogPrintsNothing()
{
    Enter(18);
    const LessonState before = Snapshot(*m_doc, *m_view);
    const QString path = UsePdfPrinter(QStringLiteral("cancelled.pdf"));
    bool answered = false;
    auto answer = AnswerNextModal([&answered](QWidget *modal) {
        QAbstractButton *cancel = StandardButton(modal, QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        answered = true;
        cancel->click();
    });
    PrintLessonGraph(*m_view, m_view);
    QVERIFY(answered);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(Snapshot(*m_doc, *m_view), before);
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::previewShowsThePrintedPage()
{
    Enter(40);
    const QString path = UsePdfPrinter(QStringLiteral("preview.pdf"));
    PrintLessonGraphDirect(*m_view);
    QString error;
    const QImage printed = pdfpage::Rasterise(path, kRasterDpi, &error);
    QVERIFY2(!printed.isNull(), qPrintable(error));
    const QRect printedFrame = pdfpage::FindFrame(printed, pdfpage::CountInk(printed).inked);
    QVERIFY(!printedFrame.isNull());
    QFile::remove(path);

    const LessonState before = Snapshot(*m_doc, *m_view);
    QImage shown;
    int pages = 0;
    auto answer = AnswerNextModal([&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        QVERIFY(preview);
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(widget);
        pages = widget->pageCount();
        preview->resize(900, 1200);
        widget->setViewMode(QPrintPreviewWidget::SinglePageView);
        widget->fitInView();
        QApplication::processEvents();
        auto *graphics = widget->findChild<QGraphicsView *>();
        QVERIFY(graphics);
        shown = graphics->viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        preview->reject();
    });
    PreviewLessonGraph(*m_view, m_view);
    QCOMPARE(pages, 1);
    QVERIFY(!shown.isNull());
    // Previewing prints nothing and changes nothing.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(Snapshot(*m_doc, *m_view), before);

    // The sheet is the white part of the preview; the frame must sit on it
    // where it sits on the printed sheet.
    int left = shown.width(), top = shown.height(), right = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.constScanLine(y)[x] >= 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY(right > left && bottom > top);
    const QRect paper(QPoint(left, top), QPoint(right, bottom));
    QVERIFY(paper.width() > 100);
    const double aspect = double(paper.height()) / paper.width();
    QVERIFY(qAbs(aspect - double(printed.height()) / printed.width()) < 0.02);
    const QImage sheetImage = shown.copy(paper);
    // The preview smooths its thin lines into greys.
    const int dark = 200;
    const QRect frame
        = pdfpage::FindFrame(sheetImage, pdfpage::CountInk(sheetImage, dark).inked, dark);
    QVERIFY(!frame.isNull());
    const auto close = [](double a, double b) { return qAbs(a - b) < 0.015; };
    const double pw = printed.width(), ph = printed.height();
    const double sw = sheetImage.width(), sh = sheetImage.height();
    QVERIFY(close(frame.left() / sw, printedFrame.left() / pw));
    QVERIFY(close(frame.right() / sw, printedFrame.right() / pw));
    QVERIFY(close(frame.top() / sh, printedFrame.top() / ph));
    QVERIFY(close(frame.bottom() / sh, printedFrame.bottom() / ph));
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::previewPrintButtonRunsThePrintCommand()
{
    Enter(26);
    const QString path = UsePdfPrinter(QStringLiteral("previewprint.pdf"));
    bool previewAnswered = false;
    bool dialogAnswered = false;
    ModalAnswers answers;
    answers.Then([&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        QVERIFY(preview);
        QAction *print = PreviewPrintAction(*preview);
        QVERIFY(print);
        previewAnswered = true;
        print->trigger();
    });
    // The print command's own dialog comes next, with its pages hidden.
    answers.Then([&dialogAnswered](QWidget *next) {
        auto *dialog = qobject_cast<QPrintDialog *>(next);
        QVERIFY(dialog);
        const QWidget *range = dialog->findChild<QWidget *>(QStringLiteral("gbPrintRange"));
        QVERIFY(range && !range->isVisibleTo(dialog));
        dialogAnswered = true;
        dialog->reject();
    });
    PreviewLessonGraph(*m_view, m_view);
    QVERIFY(previewAnswered);
    QVERIFY(dialogAnswered);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QFile::exists(path));
    m_doc->EnterScreen(0);
}

void TestGraphPrinting::printSetup_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK keeps the choice") << true;
    QTest::newRow("Cancel keeps the printer as it was") << false;
}

void TestGraphPrinting::printSetup()
{
    QFETCH(bool, accept);
    Enter(26);
    const QString path = UsePdfPrinter(QStringLiteral("setup.pdf"));
    QCOMPARE(AppPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    bool answered = false;
    auto answer = AnswerNextModal([&answered, accept](QWidget *modal) {
        auto *lying = modal->findChild<QAbstractButton *>(QStringLiteral("landscape"));
        QVERIFY(lying);
        lying->click();
        QAbstractButton *button
            = StandardButton(modal, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QVERIFY(button);
        answered = true;
        button->click();
    });
    PrintSetup(m_view);
    QVERIFY(answered);
    QCOMPARE(AppPrinter().pageLayout().orientation(),
        accept ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The next page is printed as set up.
    PrintLessonGraphDirect(*m_view);
    QString error;
    const pdfpage::Info info = pdfpage::ReadInfo(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.pointSize.width() > info.pointSize.height(), accept);
    AppPrinter().setPageOrientation(QPageLayout::Portrait);
    m_doc->EnterScreen(0);
}

QTEST_MAIN(TestGraphPrinting)
#include "tst_graphprinting.moc"
