// SPDX-License-Identifier: MIT
// The print dialog's choices, the print preview against the printed page, and
// the printer set-up.
#include "graphprintingfixture.h"

#include <QTest>

namespace {

// A dialog's standard button (its OK is Print in the print dialog).
QAbstractButton *standardButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox *box = ownButtonBox(dialog);
    // The result is null both when the dialog has no button box and when its box lacks this
    // button, so callers check it before clicking.
    return box ? box->button(which) : nullptr;
}

// The first button of a role in a dialog's button box (the print dialog's
// Options button is its only one in the reset role).
QAbstractButton *buttonInRole(QWidget *dialog, QDialogButtonBox::ButtonRole role)
{
    QDialogButtonBox *box = ownButtonBox(dialog);
    if (!box)
        return nullptr;
    // The role is read through the box because a button does not know its own. With several
    // buttons of one role, the first in the box's own order wins.
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) == role)
            return button;
    return nullptr;
}

} // namespace

// Qt Test runs only the private slots of this object, so the privately inherited fixture has its
// set-up and tear-down reached through the three forwarding slots. Each test then works on the
// fixture's m_doc and m_view.
class TestGraphPrintingDialogs : public QObject, private GraphPrintingFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void printDialogOffersOnePage();
    void cancelledPrintDialogPrintsNothing();

    void previewShowsThePrintedPage();
    void previewPrintButtonRunsThePrintCommand();
    void printSetup_data();
    void printSetup();
};

void TestGraphPrintingDialogs::initTestCase()
{
    setUpTestCase();
}

void TestGraphPrintingDialogs::cleanupTestCase()
{
    tearDownTestCase();
}

// Qt Test calls this before every test function and again before each data row, so both rows of
// printSetup get a set-up of their own.
void TestGraphPrintingDialogs::init()
{
    setUpTest();
}

void TestGraphPrintingDialogs::printDialogOffersOnePage()
{
    enter(26);
    const QString path = usePdfPrinter(QStringLiteral("dialog.pdf"));
    // A failed QVERIFY inside the lambda returns from the lambda alone and the test body carries
    // on. This flag, set once the dialog's checks are through, lets the body tell that the handler
    // ran to its end.
    bool answered = false;
    // The answer has to be in place before the print command starts, since that call does not come
    // back until its modal dialog is closed.
    auto answer = answerNextModal([&answered](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        QVERIFY(dialog);
        // Show every part of the dialog before looking at it.
        if (QAbstractButton *more = buttonInRole(dialog, QDialogButtonBox::ResetRole))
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
            // A missing widget fails here instead of passing as hidden, so a dialog built with
            // other object names cannot slip through the loop.
            QVERIFY2(widget, name);
            // isVisibleTo also counts hidden parents, so a widget inside a hidden group box passes
            // without being hidden itself.
            QVERIFY2(!widget->isVisibleTo(dialog), name);
        }
        // The copies stay.
        const QWidget *copies = dialog->findChild<QWidget *>(QStringLiteral("copies"));
        QVERIFY(copies && copies->isVisibleTo(dialog));
        answered = true;
        // Escape rejects the dialog, which is why no file may exist afterwards. It comes last
        // because the lambda needs the dialog open for its checks.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    printLessonGraph(*m_view, m_view);
    QVERIFY(answered);
    QVERIFY(!QFile::exists(path));
    m_doc->enterScreen(0);
}

void TestGraphPrintingDialogs::cancelledPrintDialogPrintsNothing()
{
    enter(18);
    // Taken after entering the screen, so the later comparison covers only what the cancelled
    // command did.
    const LessonState before = snapshot(*m_doc, *m_view);
    const QString path = usePdfPrinter(QStringLiteral("cancelled.pdf"));
    bool answered = false;
    auto answer = answerNextModal([&answered](QWidget *modal) {
        QAbstractButton *cancel = standardButton(modal, QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        answered = true;
        cancel->click();
    });
    printLessonGraph(*m_view, m_view);
    QVERIFY(answered);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(snapshot(*m_doc, *m_view), before);
    m_doc->enterScreen(0);
}

void TestGraphPrintingDialogs::previewShowsThePrintedPage()
{
    enter(40);
    const QString path = usePdfPrinter(QStringLiteral("preview.pdf"));
    // The reference page is printed first, without a dialog, and measured from its PDF.
    printLessonGraphDirect(*m_view);
    QString error;
    const QImage printed = pdfpage::rasterise(path, kRasterDpi, &error);
    QVERIFY2(!printed.isNull(), qPrintable(error));
    const QRect printedFrame = pdfpage::findFrame(printed, pdfpage::countInk(printed).inked);
    QVERIFY(!printedFrame.isNull());
    // Without this removal the later check that previewing wrote no file would find the reference
    // page.
    QFile::remove(path);

    const LessonState before = snapshot(*m_doc, *m_view);
    QImage shown;
    int pages = 0;
    auto answer = answerNextModal([&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        QVERIFY(preview);
        // The handler passes its findings out through pages and shown. If it stops early they stay
        // 0 and null, and the checks after the preview fail.
        auto *widget = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(widget);
        pages = widget->pageCount();
        preview->resize(900, 1200);
        widget->setViewMode(QPrintPreviewWidget::SinglePageView);
        widget->fitInView();
        // Pending layout and paint events have to run before the grab, or the picture could show
        // the sheet at its old size.
        QApplication::processEvents();
        auto *graphics = widget->findChild<QGraphicsView *>();
        QVERIFY(graphics);
        // Format_Grayscale8 holds one byte per pixel, which the scan for the sheet relies on when
        // it indexes a scan line by x.
        shown = graphics->viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        preview->reject();
    });
    previewLessonGraph(*m_view, m_view);
    QCOMPARE(pages, 1);
    QVERIFY(!shown.isNull());
    // Previewing prints nothing and changes nothing.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(snapshot(*m_doc, *m_view), before);

    // The sheet is the white part of the preview; the frame must sit on it
    // where it sits on the printed sheet.
    int left = shown.width(), top = shown.height(), right = -1, bottom = -1;
    // The bounds start inside out, so a picture without a near-white pixel leaves right at -1 and
    // fails the check below.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.constScanLine(y)[x] >= 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY(right > left && bottom > top);
    // A QRect made from two corners includes both: columns 100 to 799 give a width of 700.
    const QRect paper(QPoint(left, top), QPoint(right, bottom));
    QVERIFY(paper.width() > 100);
    const double aspect = double(paper.height()) / paper.width();
    // Comparing shapes first shows that the white area is the whole sheet and not some other pale
    // part of the window.
    QVERIFY(qAbs(aspect - double(printed.height()) / printed.width()) < 0.02);
    const QImage sheetImage = shown.copy(paper);
    // The preview smooths its thin lines into greys.
    const int dark = 200;
    const QRect frame
        = pdfpage::findFrame(sheetImage, pdfpage::countInk(sheetImage, dark).inked, dark);
    QVERIFY(!frame.isNull());
    // Positions are compared as fractions of the sheet because the two pictures differ in
    // resolution. On a sheet 700 pixels wide, 0.015 allows a little over 10 pixels.
    const auto close = [](double a, double b) { return qAbs(a - b) < 0.015; };
    // These are doubles so that the divisions below keep their fractions; between integers each
    // quotient would drop to 0.
    const double pw = printed.width(), ph = printed.height();
    const double sw = sheetImage.width(), sh = sheetImage.height();
    QVERIFY(close(frame.left() / sw, printedFrame.left() / pw));
    QVERIFY(close(frame.right() / sw, printedFrame.right() / pw));
    QVERIFY(close(frame.top() / sh, printedFrame.top() / ph));
    QVERIFY(close(frame.bottom() / sh, printedFrame.bottom() / ph));
    m_doc->enterScreen(0);
}

void TestGraphPrintingDialogs::previewPrintButtonRunsThePrintCommand()
{
    enter(26);
    const QString path = usePdfPrinter(QStringLiteral("previewprint.pdf"));
    bool previewAnswered = false;
    bool dialogAnswered = false;
    // Two dialogs appear during one preview call, so their handlers are queued in the order the
    // dialogs open.
    ModalAnswers answers;
    answers.then([&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        QVERIFY(preview);
        QAction *print = previewPrintAction(*preview);
        QVERIFY(print);
        // Set before the trigger, because the action's slots run inside that call.
        previewAnswered = true;
        print->trigger();
    });
    // The print command's own dialog comes next, with its pages hidden.
    answers.then([&dialogAnswered](QWidget *next) {
        auto *dialog = qobject_cast<QPrintDialog *>(next);
        QVERIFY(dialog);
        const QWidget *range = dialog->findChild<QWidget *>(QStringLiteral("gbPrintRange"));
        QVERIFY(range && !range->isVisibleTo(dialog));
        dialogAnswered = true;
        dialog->reject();
    });
    previewLessonGraph(*m_view, m_view);
    QVERIFY(previewAnswered);
    QVERIFY(dialogAnswered);
    // Neither handler closes the preview itself, so this also requires the preview to be gone once
    // the command returns.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QFile::exists(path));
    m_doc->enterScreen(0);
}

void TestGraphPrintingDialogs::printSetup_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK keeps the choice") << true;
    QTest::newRow("Cancel keeps the printer as it was") << false;
}

// Runs once per row of printSetup_data. The command under test shares this method's name, so it is
// called with a leading :: to reach the global function.
void TestGraphPrintingDialogs::printSetup()
{
    QFETCH(bool, accept);
    enter(26);
    const QString path = usePdfPrinter(QStringLiteral("setup.pdf"));
    // Starting from portrait makes landscape a real change, so the Cancel row can show that the
    // choice was dropped.
    QCOMPARE(appPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    bool answered = false;
    auto answer = answerNextModal([&answered, accept](QWidget *modal) {
        auto *lying = modal->findChild<QAbstractButton *>(QStringLiteral("landscape"));
        QVERIFY(lying);
        lying->click();
        QAbstractButton *button
            = standardButton(modal, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QVERIFY(button);
        answered = true;
        button->click();
    });
    ::printSetup(m_view);
    QVERIFY(answered);
    QCOMPARE(appPrinter().pageLayout().orientation(),
        accept ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The next page is printed as set up.
    printLessonGraphDirect(*m_view);
    QString error;
    const pdfpage::Info info = pdfpage::readInfo(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The page must be wider than high exactly when the choice was accepted: 842 by 595 points
    // gives true, 595 by 842 gives false.
    QCOMPARE(info.pointSize.width() > info.pointSize.height(), accept);
    // The OK row leaves the application's printer in landscape, while each row expects to begin in
    // portrait.
    appPrinter().setPageOrientation(QPageLayout::Portrait);
    m_doc->enterScreen(0);
}

QTEST_MAIN(TestGraphPrintingDialogs)
#include "tst_graphprintingdialogs.moc"
