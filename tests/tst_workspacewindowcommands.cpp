// SPDX-License-Identifier: MIT
// The main window's commands on the workspace of the student's own data:
// printing a table without a point, the print preview of the own-data page,
// exporting through the command, and which commands are enabled when.
#include "workspacewindowfixture.h"

// Each test starts its own RunningApp, fills the table either cell by cell or through typeRow, and
// then runs a command or asks whether it is enabled. A command that opens a modal dialog returns
// only once the dialog is closed, so the answer is registered before the command is run. Tests
// that leave a typed row behind finish by going back to the lessons and answering the question
// about the data with its discard button. The data-driven tests fetch their columns by name, and
// an expectation in a row can also decide which dialogs are answered.
class TestWorkspaceWindowCommands : public WorkspaceWindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, but init() before every test and every data
    // row, so startTest() runs again for each row of the two data tables.
    void initTestCase() { startTests(); }
    void init() { startTest(); }

    void aTableWithoutAPointPrintsNothing()
    {
        RunningApp run;
        QVERIFY(run.started());
        // Printing also depends on whether a printer was found, so that answer must be in before
        // an enabled state says anything about the table.
        QVERIFY(run.awaitPrinterTest());
        run.frame().runCommand(Command::GoOwnData);
        MeasurementSheet &sheet = Workspace(run).sheet();
        sheet.setCell(0, 0, u"abc"_s);
        sheet.setCell(0, 1, u"1"_s);
        // The cells were written straight into the sheet, so the workspace is told of the edit
        // separately before the commands are asked.
        Workspace(run).noteSheetEdited();
        // The row does exist; the commands below are disabled because "abc" gives no point, not
        // because the table is empty.
        QCOMPARE(sheet.rowCount(), 1);
        for (const Command command :
            { Command::FilePrint, Command::FilePrintPreview, Command::FileExportGraph })
            QVERIFY(!enabled(run, command));
        // Only the first cell changes: the row 2, 1 is now a point, and the same three commands
        // become enabled.
        sheet.setCell(0, 0, u"2"_s);
        Workspace(run).noteSheetEdited();
        for (const Command command :
            { Command::FilePrint, Command::FilePrintPreview, Command::FileExportGraph })
            QVERIFY(enabled(run, command));
        Workspace(run).newSheet();
    }

    void printPreviewShowsTheOwnDataPage()
    {
        RunningApp run;
        QVERIFY(run.started());
        QVERIFY(run.awaitPrinterTest());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        typeRow(run);
        QPrinter &printer = platform::appPrinter();
        // With a PDF file as the output, anything really printed would appear at this path, which
        // makes the later check that no file exists meaningful.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = m_files.filePath(u"preview.pdf"_s);
        printer.setOutputFileName(path);
        // No page count can be -1, so the comparison below also fails if the dialog never opened
        // or the lambda left early at a failed check.
        int pages = -1;
        auto answer = answerNextModal([&pages](QWidget *modal) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
            QVERIFY(preview);
            auto *widget = preview->findChild<QPrintPreviewWidget *>();
            QVERIFY(widget);
            pages = widget->pageCount();
            preview->reject();
        });
        run.frame().runCommand(Command::FilePrintPreview);
        QCOMPARE(pages, 1);
        // Previewing prints nothing and leaves the workspace as it was.
        QVERIFY(!QFile::exists(path));
        QVERIFY(run.frame().inWorkspace());
        QCOMPARE(Workspace(run).sheet().text(0, 1), u"8.1"_s);
        QString message;
        auto answered = answerNextModal(click(u"discardButton"_s, &message));
        Pane(run).askBackToLessons();
    }

    void exportThroughTheCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // the file written, or empty
        QTest::newRow("svg") << u"graph.svg"_s << u"graph.svg"_s;
        QTest::newRow("pdf") << u"graph.pdf"_s << u"graph.pdf"_s;
        QTest::newRow("png") << u"graph.png"_s << u"graph.png"_s;
        // The file is expected with .png added, so this row goes through the size dialog as well.
        QTest::newRow("no suffix takes the filter's") << u"graph"_s << u"graph.png"_s;
        // The test creates plain.txt as an ordinary file, so no folder of that name can hold
        // graph.svg. The empty second column selects the refusal branch.
        QTest::newRow("a file where the folder should be") << u"plain.txt/graph.svg"_s << QString();
    }

    void exportThroughTheCommand()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFile plain(m_files.filePath(u"plain.txt"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        RunningApp run;
        QVERIFY(run.started());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        typeRow(run);
        const QString path = m_files.filePath(name);
        const QString target = written.isEmpty() ? QString() : m_files.filePath(written);
        // Two rows write graph.png. Removing an earlier file ensures that the one read at the end
        // came from this export.
        if (!target.isEmpty())
            QFile::remove(target);
        // The answers are queued in the order the dialogs appear: the file dialog first, then the
        // size dialog for a PNG or the message box for a refusal.
        ModalAnswers answers;
        answers.then([path](QFileDialog &dialog) {
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
            // The name typed into the dialog's box, and Enter.
            auto *edit = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
            // This is the object name inside Qt's own file dialog; a native dialog has no such
            // child, and the check would fail.
            QVERIFY(edit);
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // The test looks at the file expected, not the name typed, so "graph" without a suffix is
        // included.
        if (written.endsWith(u".png"_s)) {
            // The size dialog starts at the pane's size, with room for the
            // results under the graph.
            answers.then([&run](QDialog &dialog) {
                auto *width = dialog.findChild<QSpinBox *>(u"width"_s);
                auto *height = dialog.findChild<QSpinBox *>(u"height"_s);
                QVERIFY(width && height);
                const OwnDataView &view = *run.frame().ownDataView();
                const OwnDataPage page = ownDataPageOf(view, Workspace(run));
                const int dpi = view.logicalDpiY();
                QCOMPARE(width->value(), view.width());
                QCOMPARE(height->value(),
                    view.height() + ownDataPictureTextHeight(page, view.width(), dpi));
                QCOMPARE(height->minimum(), ownDataPictureMinimumHeight(page, view.width(), dpi));
                // The picture must come out at exactly 500 by 460, which shows that the dialog's
                // values are used. A spin box clamps to its range, so 460 must not be below the
                // minimum checked above.
                width->setValue(500);
                height->setValue(460);
                dialog.accept();
            });
        }
        QString message;
        if (written.isEmpty()) {
            answers.then([&message](QMessageBox &box) {
                message = box.text();
                box.accept();
            });
        }
        run.frame().runCommand(Command::FileExportGraph);
        if (written.isEmpty()) {
            QCOMPARE(message, exportRefusal(path));
            QVERIFY(message.contains(u"is not a folder"_s));
        } else {
            QFile file(target);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(target));
            const QByteArray bytes = file.readAll();
            QVERIFY(!bytes.isEmpty());
            // The results under the graph: without a fit, the data's name
            // and its point.
            const QString first
                = ownDataPageText(Workspace(run), u"My own data"_s).section(u'\n', 0, 0);
            QVERIFY2(first.startsWith(u"My own data: 1 point"_s), qPrintable(first));
            // The results are searched for as UTF-8, which works only while the SVG keeps them as
            // text rather than as outlines.
            if (target.endsWith(u".svg"_s))
                QVERIFY(bytes.contains(first.toUtf8()));
            if (target.endsWith(u".pdf"_s))
                QVERIFY(bytes.startsWith("%PDF"));
            if (target.endsWith(u".png"_s))
                QCOMPARE(QImage(target).size(), QSize(500, 460));
        }
        QString discard;
        auto answered = answerNextModal(click(u"discardButton"_s, &discard));
        Pane(run).askBackToLessons();
    }

    void enabledStates_data()
    {
        // The printer column is what the faked printer query answers; the other three are the
        // enabled state expected in the lessons, in the empty workspace and after a row is typed.
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("lessons");
        QTest::addColumn<bool>("emptyWorkspace");
        QTest::addColumn<bool>("withTable");
        QTest::newRow("my own data") << Command::GoOwnData << true << true << false << false;
        QTest::newRow("open data") << Command::FileOpenData << true << true << true << true;
        QTest::newRow("save data") << Command::FileSaveData << true << false << false << true;
        QTest::newRow("save data as") << Command::FileSaveDataAs << true << false << false << true;
        QTest::newRow("lesson 2") << Command::LessonBestFit << true << true << true << true;
        QTest::newRow("forward") << Command::GoForward << true << true << true << true;
        // The workspace prints and exports its graph once it has a point.
        QTest::newRow("print") << Command::FilePrint << true << true << false << true;
        QTest::newRow("print preview")
            << Command::FilePrintPreview << true << true << false << true;
        QTest::newRow("export") << Command::FileExportGraph << true << true << false << true;
        // Without a printer nothing prints, but the export needs none.
        QTest::newRow("print, no printer")
            << Command::FilePrint << false << false << false << false;
        QTest::newRow("print preview, no printer")
            << Command::FilePrintPreview << false << false << false << false;
        QTest::newRow("export, no printer")
            << Command::FileExportGraph << false << true << false << true;
        QTest::newRow("help") << Command::HelpFinder << true << true << true << true;
    }

    void enabledStates()
    {
        QFETCH(Command, command);
        QFETCH(bool, printer);
        QFETCH(bool, lessons);
        QFETCH(bool, emptyWorkspace);
        QFETCH(bool, withTable);
        // The query is replaced before the application starts, so that the printer test awaited
        // below gets this row's answer instead of depending on the machine.
        platform::setDefaultPrinterQuery([printer] { return printer; });
        RunningApp run;
        QVERIFY(run.started());
        QVERIFY(run.awaitPrinterTest());
        run.doc().enterScreen(3); // a graph screen, which prints
        run.showScreen(3);
        QCOMPARE(enabled(run, command), lessons);
        run.frame().runCommand(Command::GoOwnData);
        QVERIFY(run.frame().inWorkspace());
        QCOMPARE(enabled(run, command), emptyWorkspace);
        typeRow(run);
        QCOMPARE(enabled(run, command), withTable);
        // Back in the lessons, as before.
        QString message;
        auto answered = answerNextModal(click(u"discardButton"_s, &message));
        Pane(run).askBackToLessons();
        // The state must follow the way back too: saving, enabled with the typed row, is disabled
        // again here.
        QCOMPARE(enabled(run, command), lessons);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestWorkspaceWindowCommands)
#include "tst_workspacewindowcommands.moc"
