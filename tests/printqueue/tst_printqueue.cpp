// SPDX-License-Identifier: MIT
// Printing to a real printer: the default printer the program finds by its
// own query must be the cups-pdf queue that scripts/start-cups.sh sets up.
// Graph screens are printed through the print commands, directly and through
// the print dialog answered with its Print button, and the PDF files the
// queue writes are read back: one page, black on white, the graph filling
// the page. Without that queue the test fails and says why.
#include "../pdfpage.h"

#include "exercise/graphaxes.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "platform/printers.h"
#include "platform/random.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {

constexpr QSize kClient(700, 520);
constexpr int kRasterDpi = 100;
const QString kQueue = QStringLiteral("Plotwise-PDF");
const QString kHowTo = QStringLiteral(
    " Run scripts/start-cups.sh (as root or with sudo; it needs the Debian packages cups and "
    "printer-driver-cups-pdf) to start CUPS with the Plotwise-PDF queue as the default printer.");

QString PrintFolder()
{
    const QString dir = qEnvironmentVariable("PLOTWISE_PRINT_DIR");
    return dir.isEmpty() ? QStringLiteral("/var/spool/plotwise-pdf") : dir;
}

} // namespace

class TestPrintQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printDirect_data();
    void printDirect();
    void printThroughTheDialog();

private:
    // Waits for the queue's PDF of the job named `job` and checks its page.
    void CheckJobPage(const QString &job, bool landscape);

    CPlotwiseDoc *m_doc = nullptr;
    CGraphView *m_view = nullptr;
    int m_nJob = 0;
};

void TestPrintQueue::initTestCase()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        QFAIL(qPrintable(QStringLiteral("The system has no default printer.") + kHowTo));
    if (printer.printerName() != kQueue)
        QFAIL(
            qPrintable(QStringLiteral("The default printer is %1, not %2, so its output cannot be "
                                      "read back.")
                           .arg(printer.printerName(), kQueue)
                + kHowTo));
    if (!QDir(PrintFolder()).exists())
        QFAIL(qPrintable(
            QStringLiteral("The queue's folder %1 does not exist.").arg(PrintFolder()) + kHowTo));

    SeedRand(20261217);
    m_doc = new CPlotwiseDoc;
    m_view = new CGraphView(m_doc);
    // The program's own query finds the printer.
    QVERIFY(m_doc->OnNewDocument());
    QCOMPARE(m_doc->m_bPrinterAvailable, 1);
    m_view->resize(kClient);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    QPrinter &app = AppPrinter();
    QCOMPARE(app.outputFormat(), QPrinter::NativeFormat);
    QCOMPARE(app.printerName(), kQueue);
    QVERIFY(CanPrintOn(app));
}

void TestPrintQueue::cleanupTestCase()
{
    delete m_view;
    delete m_doc;
}

void TestPrintQueue::CheckJobPage(const QString &job, bool landscape)
{
    // The queue writes the file some time after the job is sent: wait for it
    // to appear and to read as a whole PDF.
    const QDir folder(PrintFolder());
    QString path;
    pdfpage::Info info;
    QString error;
    const auto ready = [&] {
        const QStringList files = folder.entryList(
            { QStringLiteral("*") + job + QStringLiteral("*.pdf") }, QDir::Files);
        if (files.isEmpty())
            return false;
        path = folder.filePath(files.first());
        error.clear();
        info = pdfpage::ReadInfo(path, &error);
        return error.isEmpty() && info.pages > 0;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(ready(),
        qPrintable(QStringLiteral("the queue wrote no readable PDF for job %1 into %2 (see "
                                  "/var/log/cups/). %3")
                       .arg(job, PrintFolder(), error)),
        120000);
    QCOMPARE(info.pages, 1);
    // The queue puts a lying page on an upright sheet, turned.
    QVERIFY(info.pointSize.height() > info.pointSize.width());

    // Black on white. The queue's driver turns the text into small bitmaps
    // with some grey at their edges, so: no colour anywhere, white corners,
    // and more pure black than grey.
    const QImage colour = pdfpage::Rasterise(path, kRasterDpi, &error, true);
    QVERIFY2(!colour.isNull(), qPrintable(error));
    QCOMPARE(pdfpage::CountColoured(colour), 0);
    const QImage page = pdfpage::Rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    QFile::remove(path);
    const pdfpage::Ink ink = pdfpage::CountInk(page);
    QVERIFY(ink.black > 1000);
    QVERIFY2(ink.other < ink.black,
        qPrintable(QStringLiteral("%1 grey against %2 black").arg(ink.other).arg(ink.black)));
    QCOMPARE(page.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));

    // The graph fills the sheet across, but for the printer's margins and
    // less than a pane's worth of the print scale: with the pane's width on
    // an upright page, with its height on a lying one (turned, so across the
    // sheet too). The plot is wider than high, or, turned, higher than wide.
    const QRect frame = pdfpage::FindFrame(page, ink.inked);
    QVERIFY(!frame.isNull());
    QVERIFY2(
        ink.inked.width() > 0.8 * page.width(), qPrintable(QString::number(ink.inked.width())));
    QCOMPARE(frame.height() > frame.width(), landscape);
}

void TestPrintQueue::printDirect_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("scaling exercise with edit boxes") << 4 << false;
    QTest::newRow("least squares fit") << 40 << false;
    QTest::newRow("example, lying page") << 26 << true;
}

void TestPrintQueue::printDirect()
{
    QFETCH(int, screen);
    QFETCH(bool, landscape);
    m_doc->EnterScreen(screen);
    m_view->repaint();
    QPrinter &printer = AppPrinter();
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QString job = QStringLiteral("plotwise-queue-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(++m_nJob);
    printer.setDocName(job);
    m_view->OnFilePrintDirect();
    CheckJobPage(job, landscape);
    printer.setPageOrientation(QPageLayout::Portrait);
}

void TestPrintQueue::printThroughTheDialog()
{
    m_doc->EnterScreen(18);
    m_view->repaint();
    QPrinter &printer = AppPrinter();
    const QString job = QStringLiteral("plotwise-queue-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(++m_nJob);
    printer.setDocName(job);
    bool answered = false;
    QTimer::singleShot(0, this, [&answered] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text() == QPrintDialog::tr("&Print")) {
                answered = true;
                button->click();
                return;
            }
        }
        dialog->reject();
    });
    m_view->OnFilePrint();
    QVERIFY2(answered, "the print dialog had no Print button");
    CheckJobPage(job, false);
}

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
