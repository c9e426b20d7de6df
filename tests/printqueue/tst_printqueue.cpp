// SPDX-License-Identifier: MIT
// Printing to a real printer: a CUPS scheduler of the test's own (see
// privatescheduler.h) with one queue, its default, that writes each job to a
// file. The program's own printer test must find that queue; graph screens
// are printed through the print commands, directly and through the print
// dialog answered with its Print button, and the files the queue writes are
// read back: one page, black on white, the graph filling the page. Where the
// scheduler cannot run (not root, CUPS not installed) the test says why and
// is skipped. The machine's own scheduler and default printer stay as they
// were.
#include "../modalanswer.h"
#include "../pdfpage.h"
#include "../recordingstudent.h"
#include "privatescheduler.h"

#include "app/printcommands.h"
#include "exercise/graphaxes.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "platform/printers.h"
#include "platform/random.h"
#include "session/lessonsession.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

using namespace platform;

namespace {

constexpr QSize kClient(700, 520);
constexpr int kRasterDpi = 100;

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
    void checkJobPage(const QString &job, bool landscape);

    std::unique_ptr<PrivateScheduler> m_scheduler;
    QString m_machineDefault;
    RecordingStudent m_student;
    LessonSession *m_session = nullptr;
    PlotwiseDoc *m_doc = nullptr;
    GraphView *m_view = nullptr;
    int m_job = 0;
};

void TestPrintQueue::initTestCase()
{
    const QString whyNot = PrivateScheduler::whyNot();
    if (!whyNot.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No private CUPS scheduler: ") + whyNot
            + QStringLiteral(". scripts/test.sh runs this test as root.")));
    // The machine's default printer, to see that it stays as it is (lpstat
    // fails when the machine runs no scheduler: its message is compared).
    PrivateScheduler::runTool(
        QStringLiteral("lpstat"), { QStringLiteral("-d") }, &m_machineDefault, true);

    m_scheduler = std::make_unique<PrivateScheduler>();
    const QString error = m_scheduler->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QVERIFY2(!printer.isNull(), qPrintable(m_scheduler->errorLog()));
    QCOMPARE(printer.printerName(), QString::fromLatin1(PrivateScheduler::kQueue));

    seedRand(20261217);
    m_session = new LessonSession(m_student);
    m_doc = &m_session->document();
    m_view = new GraphView(*m_session);
    m_session->start();
    // The program's own printer test finds the queue.
    QObject context;
    bool answered = false;
    testForPrinter(*m_session, &context, [&answered] { answered = true; });
    QTRY_VERIFY(answered);
    QVERIFY(m_session->printerAvailable());
    m_view->resize(kClient);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    QPrinter &app = appPrinter();
    QCOMPARE(app.outputFormat(), QPrinter::NativeFormat);
    QCOMPARE(app.printerName(), QString::fromLatin1(PrivateScheduler::kQueue));
    QVERIFY(canPrintOn(app));
}

void TestPrintQueue::cleanupTestCase()
{
    delete m_view;
    delete m_session;
    if (!m_scheduler)
        return;
    const qint64 pid = m_scheduler->pid();
    QVERIFY2(m_scheduler->stop(), "the private scheduler would not stop");
    m_scheduler.reset();
    // No scheduler of the test's is left, and the machine's default printer
    // is what it was.
    QVERIFY(pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0);
    QString machineDefault;
    PrivateScheduler::runTool(
        QStringLiteral("lpstat"), { QStringLiteral("-d") }, &machineDefault, true);
    QCOMPARE(machineDefault, m_machineDefault);
}

void TestPrintQueue::checkJobPage(const QString &job, bool landscape)
{
    // The queue writes the file some time after the job is sent: wait for it
    // to appear and to read as a whole PDF.
    const QDir folder(m_scheduler->outputFolder());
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
        info = pdfpage::readInfo(path, &error);
        return error.isEmpty() && info.pages > 0;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(ready(),
        qPrintable(QStringLiteral("the queue wrote no readable PDF for job %1 into %2. %3 %4")
                       .arg(job, m_scheduler->outputFolder(), error, m_scheduler->errorLog())),
        120000);
    QCOMPARE(info.pages, 1);
    // The queue keeps the page as the program made it: lying when asked.
    QCOMPARE(info.pointSize.width() > info.pointSize.height(), landscape);

    // Black on white: no colour anywhere, white corners, and more pure
    // black than grey.
    const QImage colour = pdfpage::rasterise(path, kRasterDpi, &error, true);
    QVERIFY2(!colour.isNull(), qPrintable(error));
    QCOMPARE(pdfpage::countColoured(colour), 0);
    const QImage page = pdfpage::rasterise(path, kRasterDpi, &error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    QFile::remove(path);
    const pdfpage::Ink ink = pdfpage::countInk(page);
    QVERIFY(ink.black > 1000);
    QVERIFY2(ink.other < ink.black,
        qPrintable(QStringLiteral("%1 grey against %2 black").arg(ink.other).arg(ink.black)));
    QCOMPARE(page.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));

    // The graph fills the page, but for the printer's margins and less than
    // a pane's worth of the print scale: across an upright page (the pane's
    // width), from top to bottom of a lying one (the pane's height). The
    // plot is wider than high either way.
    const QRect frame = pdfpage::findFrame(page, ink.inked);
    QVERIFY(!frame.isNull());
    if (landscape)
        QVERIFY2(ink.inked.height() > 0.8 * page.height(),
            qPrintable(QString::number(ink.inked.height())));
    else
        QVERIFY2(
            ink.inked.width() > 0.8 * page.width(), qPrintable(QString::number(ink.inked.width())));
    QVERIFY(frame.width() > frame.height());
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
    m_doc->enterScreen(screen);
    m_view->repaint();
    QPrinter &printer = appPrinter();
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QString job = QStringLiteral("plotwise-queue-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(++m_job);
    printer.setDocName(job);
    printLessonGraphDirect(*m_view);
    checkJobPage(job, landscape);
    printer.setPageOrientation(QPageLayout::Portrait);
}

void TestPrintQueue::printThroughTheDialog()
{
    m_doc->enterScreen(18);
    m_view->repaint();
    QPrinter &printer = appPrinter();
    const QString job = QStringLiteral("plotwise-queue-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(++m_job);
    printer.setDocName(job);
    bool answered = false;
    auto answer = answerNextModal([&answered](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        QVERIFY(dialog);
        // Qt's print dialog calls its OK button Print.
        for (auto *box : dialog->findChildren<QDialogButtonBox *>()) {
            QPushButton *print
                = box->window() == dialog ? box->button(QDialogButtonBox::Ok) : nullptr;
            if (print) {
                answered = true;
                print->click();
                return;
            }
        }
        dialog->reject();
    });
    printLessonGraph(*m_view, m_view);
    QVERIFY2(answered, "the print dialog had no Print button");
    checkJobPage(job, false);
}

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
