// SPDX-License-Identifier: MIT
#include "app/printcommands.h"
#include "app/workspacepane.h"
#include "graph/graphexport.h"
#include "graph/owndatapage.h"
#include "graph/owndataview.h"
#include "platform/printers.h"
#include "session/workspacesession.h"
#include "shellharness.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using namespace shelltest;

// The own-data workspace in the running program's window, by keys offscreen:
// entering it and going back to the lessons, the file commands, the question
// about changes not saved wherever the workspace is left, the command line,
// a file dropped on the window, the workspace brought back after a restart,
// and the menu's enabled states in the lessons and in the workspace.
class TestWorkspaceWindow : public QObject
{
    Q_OBJECT

private:
    // The settings have a folder apart from the data files. Both folders last for the whole run,
    // so files written by one test are still there for the next.
    QTemporaryDir m_settings;
    QTemporaryDir m_files;

    // Returns the full path. An older file of that name is emptied first, and the new one is
    // closed when this returns, so a reader finds the bytes complete. qFatal() is used because
    // QVERIFY cannot leave a function that returns a value.
    QString WriteCsv(const QString &name,
        const QByteArray &bytes = "Current (mA),Voltage (V)\n"
                                  "1,2.1\n2,3.9\n3,6.2\n")
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }
    static CWorkspacePane &Pane(RunningApp &run) { return *run.Frame().GetWorkspacePane(); }
    static CWorkspaceSession &Workspace(RunningApp &run)
    {
        return *run.Frame().GetWorkspaceSession();
    }
    // The states are brought up to date first, since they may date from before the last change. A
    // command without an action counts as disabled.
    static bool Enabled(RunningApp &run, Command command)
    {
        run.Frame().UpdateActions();
        QAction *action = run.Frame().GetAction(command);
        return action && action->isEnabled();
    }
    // The key goes to the widget that has the focus, as a real one would; the window gets it only
    // when there is none.
    static void Key(RunningApp &run, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &run.Frame(), key, modifiers);
    }
    // Both conditions are needed. Before an opening starts nothing is being opened either, so the
    // first alone could hold too early; the path shows that this very file has arrived. Gives up
    // after 10 seconds.
    static bool WaitForFile(RunningApp &run, const QString &path)
    {
        return QTest::qWaitFor(
            [&run, path] {
                return !Workspace(run).IsOpening() && Workspace(run).FilePath() == path;
            },
            10000);
    }
    // Types a row into the table by keys: a change not saved.
    static void TypeRow(RunningApp &run)
    {
        QTableView *table = Pane(run).Table();
        table->setFocus();
        QVERIFY(QTest::qWaitFor([table] { return table->hasFocus(); }));
        table->setCurrentIndex(table->model()->index(0, 0));
        // The first key opens an editor in the cell, and from then on the keys must go to whatever
        // has the focus, not to the table. Tab ends the first cell and moves to the next, Return
        // ends the second: 4 and 8.1 land in row 0.
        QTest::keyClicks(table, u"4"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), u"8.1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(Workspace(run).HasUnsavedChanges());
    }
    // Makes an answer for a dialog still to come: it notes the text if the dialog is a message
    // box, then clicks the button with the given object name. The string behind message must still
    // exist when the dialog appears.
    static ModalAnswers::Answer Click(const QString &button, QString *message)
    {
        return [button, message](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                *message = box->text();
            auto *pressed = dialog.findChild<QPushButton *>(button);
            QVERIFY2(pressed, qPrintable(button));
            QTest::mouseClick(pressed, Qt::LeftButton);
        };
    }
    static QString Question() { return u"The table has changes that are not saved. Save them?"_s; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_files.isValid());
        IsolateSettings(m_settings.path());
    }
    // Runs before every test and every row of data. Without the clearing, a workspace remembered
    // by one test could open in the next; the printer query is set again because enabledStates()
    // replaces it.
    void init()
    {
        QSettings().clear();
        platform::SetDefaultPrinterQuery([] { return true; });
    }

    // Goes forward once before entering the workspace. On the very first screen, a program that
    // simply started the lessons again would look the same as one that kept its place. The way
    // back is the button, pressed by Space.
    void ownDataAndBackToTheSameScreen()
    {
        RunningApp run;
        QVERIFY(run.Started());
        run.Frame().OnCommand(Command::GoForward);
        const int screen = run.Screen();
        QVERIFY(screen > 0);
        QVERIFY(run.Control().isVisible());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(run.Frame().InWorkspace());
        QVERIFY(Pane(run).isVisible());
        QVERIFY(!run.Control().isVisible());
        QVERIFY(!run.Graph().isVisible());
        // Qt shows the [*] as a star only while the window is marked as modified, but
        // windowTitle() returns it as written. So the title and the mark are checked apart.
        QCOMPARE(run.Frame().windowTitle(), u"My own data[*] \u2013 Plotwise"_s);
        QVERIFY(!run.Frame().isWindowModified());
        // The table has the focus; Backspace there is no move in the lessons.
        QVERIFY(Pane(run).isAncestorOf(QApplication::focusWidget()));
        Key(run, Qt::Key_Backspace);
        QVERIFY(run.Frame().InWorkspace());
        auto *back = Pane(run).findChild<QPushButton *>(u"backButton"_s);
        QVERIFY(back);
        QCOMPARE(back->text(), u"< Back to lessons"_s);
        back->setFocus();
        QVERIFY(QTest::qWaitFor([back] { return back->hasFocus(); }));
        QTest::keyClick(back, Qt::Key_Space);
        QVERIFY(!run.Frame().InWorkspace());
        QCOMPARE(run.Screen(), screen);
        QVERIFY(run.Control().isVisible());
        QVERIFY(run.Graph().isVisible());
        QVERIFY(!Pane(run).isVisible());
        QCOMPARE(run.Frame().windowTitle(), u"Plotwise"_s);
        // The focus is back in the lesson's panes.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY(run.Control().isAncestorOf(focus) || focus == &run.Graph()
            || run.Graph().isAncestorOf(focus));
    }

    // The keypad's minus, Go > Back in the lessons, is a minus sign in a cell.
    void keypadMinusTypesInACell()
    {
        RunningApp run;
        QVERIFY(run.Started());
        run.Frame().OnCommand(Command::GoForward);
        const int screen = run.Screen();
        Key(run, Qt::Key_D, Qt::ControlModifier);
        QTableView *table = Pane(run).Table();
        table->setFocus();
        QVERIFY(QTest::qWaitFor([table] { return table->hasFocus(); }));
        table->setCurrentIndex(table->model()->index(0, 1));
        // The modifier makes this the keypad's key and not the one in the main block. It must both
        // open the editor and stay as the first character.
        QTest::keyClick(table, Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"2.5"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(run.Frame().InWorkspace());
        QCOMPARE(Workspace(run).Sheet().Text(0, 1), u"-2.5"_s);
        QCOMPARE(run.Screen(), screen);
    }

    // Follows one file all the way: opened from the lessons by Ctrl+O, shown in the table and the
    // graph, typed over, and saved in place. The window's mark goes on with the edit and off with
    // the save.
    void openDataFromTheLessons()
    {
        RunningApp run;
        QVERIFY(run.Started());
        const QString path = WriteCsv(u"lab.csv"_s);
        // The asker takes the place of the file dialog and answers at once, so no dialog has to be
        // worked by keys.
        Pane(run).SetOpenFileAsker([path](QWidget *) { return path; });
        Key(run, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(run.Frame().InWorkspace());
        QVERIFY(WaitForFile(run, path));
        QCOMPARE(Workspace(run).Sheet().RowCount(), 3);
        QCOMPARE(Workspace(run).Sheet().Heading(1), u"Voltage (V)"_s);
        QCOMPARE(run.Frame().windowTitle(), u"lab.csv[*] \u2013 Plotwise"_s);
        QVERIFY(!run.Frame().isWindowModified());
        // The graph pane shows the file's points under its headings.
        COwnDataView *graph = run.Frame().GetOwnDataView();
        QVERIFY(graph->isVisible());
        QCOMPARE(graph->Points().Size(), 3);
        QCOMPARE(graph->Axes().m_yLabel, u"Voltage (V)"_s);
        // F6 goes between the table and the graph.
        Pane(run).Table()->setFocus();
        QVERIFY(QTest::qWaitFor([&run] { return Pane(run).Table()->hasFocus(); }));
        Key(run, Qt::Key_F6);
        QVERIFY(graph->hasFocus());
        Key(run, Qt::Key_F6);
        QVERIFY(Pane(run).Table()->hasFocus());
        TypeRow(run);
        // The first row typed over: the graph follows the table.
        QCOMPARE(graph->Points().Size(), 3);
        QCOMPARE(graph->Points().x[0], 4.0);
        QCOMPARE(graph->Points().y[0], 8.1);
        QVERIFY(run.Frame().isWindowModified());
        // Save data writes to the same file; the mark goes.
        run.Frame().OnCommand(Command::FileSaveData);
        QVERIFY(!Workspace(run).HasUnsavedChanges());
        QVERIFY(!run.Frame().isWindowModified());
        // Read from the disk, as the session's own state would not show that the bytes were
        // written.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("8.1"));
    }

    void saveDataAsNamesTheNewFile()
    {
        RunningApp run;
        QVERIFY(run.Started());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        TypeRow(run);
        const QString path = m_files.filePath(u"typed.csv"_s);
        // Removed first, so that finding it afterwards proves that the command wrote it.
        QFile::remove(path);
        Pane(run).SetSaveFileAsker([path](QWidget *) { return path; });
        Key(run, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(path));
        QCOMPARE(Workspace(run).FilePath(), path);
        QCOMPARE(run.Frame().windowTitle(), u"typed.csv[*] \u2013 Plotwise"_s);
        QVERIFY(!run.Frame().isWindowModified());
    }

    void unsavedChangesAsked_data()
    {
        // The three columns are the way out of the workspace, the object name of the button
        // pressed in answer, and whether the workspace, or the window, is left as a result.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("left");
        QTest::newRow("back to lessons, cancel") << u"back"_s << u"cancelButton"_s << false;
        QTest::newRow("back to lessons, don't save") << u"back"_s << u"discardButton"_s << true;
        QTest::newRow("lesson command, cancel") << u"lesson"_s << u"cancelButton"_s << false;
        QTest::newRow("lesson command, don't save") << u"lesson"_s << u"discardButton"_s << true;
        QTest::newRow("forward, cancel") << u"forward"_s << u"cancelButton"_s << false;
        QTest::newRow("closing, cancel") << u"close"_s << u"cancelButton"_s << false;
        QTest::newRow("closing, don't save") << u"close"_s << u"discardButton"_s << true;
    }
    // Cancel must stop the way out entirely: the lessons stay on their screen and the table keeps
    // its changes. Don't save lets the same step go through as if there had been no question.
    void unsavedChangesAsked()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(bool, left);
        RunningApp run;
        QVERIFY(run.Started());
        const int screen = run.Screen();
        Key(run, Qt::Key_D, Qt::ControlModifier);
        TypeRow(run);
        QString message;
        bool closed = false;
        {
            // The answer is set up before the step that brings the question. A modal dialog runs
            // its own event loop, so the call that opens it returns only once it is answered, and
            // nothing after that call could press the button.
            auto answered = AnswerNextModal(Click(answer, &message));
            if (how == u"back") {
                auto *back = Pane(run).findChild<QPushButton *>(u"backButton"_s);
                back->setFocus();
                QTest::keyClick(back, Qt::Key_Space);
            } else if (how == u"lesson") {
                Key(run, Qt::Key_2, Qt::ControlModifier);
            } else if (how == u"forward") {
                Key(run, Qt::Key_Right, Qt::AltModifier);
            } else {
                closed = run.Frame().close();
            }
            // None remaining means that the question did come and was answered; without this a way
            // out that never asked would go unnoticed here.
            QVERIFY(QTest::qWaitFor([&answered] { return answered.Remaining() == 0; }, 10000));
        }
        QCOMPARE(message, Question());
        if (how == u"close") {
            QCOMPARE(closed, left);
            QCOMPARE(run.Frame().isVisible(), !left);
            return;
        }
        QCOMPARE(run.Frame().InWorkspace(), !left);
        QCOMPARE(Pane(run).isVisible(), !left);
        if (!left) {
            // Nothing moved in the lessons, and the table is as it was.
            QCOMPARE(run.Screen(), screen);
            QVERIFY(Workspace(run).HasUnsavedChanges());
        } else if (how == u"lesson") {
            QCOMPARE(run.Session().CheckedLesson(), 2);
            QVERIFY(run.Screen() != screen);
        } else {
            QCOMPARE(run.Screen(), screen);
        }
    }

    // The first argument is the program's own name, the second the file. The window is in the
    // workspace as soon as the program has started, while the table is waited for.
    void commandLineOpensTheFile()
    {
        const QString path = WriteCsv(u"argument.csv"_s);
        RunningApp run(QString(), { u"plotwise"_s, path });
        QVERIFY(run.Started());
        QVERIFY(run.Frame().InWorkspace());
        QVERIFY(WaitForFile(run, path));
        QCOMPARE(Workspace(run).Sheet().Text(2, 1), u"6.2"_s);
        QCOMPARE(run.Frame().windowTitle(), u"argument.csv[*] \u2013 Plotwise"_s);
    }

    // The named file does not exist. The argument is then passed over and the program starts as it
    // does without one.
    void commandLineWithoutAFileStartsTheLessons()
    {
        RunningApp run(QString(), { u"plotwise"_s, m_files.filePath(u"nowhere.csv"_s) });
        QVERIFY(run.Started());
        QVERIFY(!run.Frame().InWorkspace());
        QVERIFY(run.Control().isVisible());
        QCOMPARE(run.Frame().windowTitle(), u"Plotwise"_s);
    }

    void droppedOnTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("csv") << u"dropped.csv"_s << true;
        QTest::newRow("tsv") << u"dropped.tsv"_s << true;
        QTest::newRow("picture") << u"dropped.png"_s << false;
    }
    // The name decides, not the content: the png file holds the same good table as the csv file
    // and is still turned down. The tsv file has tabs between its columns instead of commas.
    void droppedOnTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        RunningApp run;
        QVERIFY(run.Started());
        const QString path = WriteCsv(name,
            name.endsWith(u".tsv") ? "Mass (kg)\tWeight (N)\n1\t9.8\n2\t19.6\n"
                                   : "Mass (kg),Weight (N)\n1,9.8\n2,19.6\n");
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(path) });
        const QPoint at = run.Frame().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&run.Frame(), &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // Sent even when the window did not accept the drag, which a desktop would not do. So the
        // drop itself has to turn the picture down as well.
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&run.Frame(), &drop);
        if (taken) {
            QVERIFY(WaitForFile(run, path));
            QVERIFY(run.Frame().InWorkspace());
            QCOMPARE(Workspace(run).Sheet().Heading(1), u"Weight (N)"_s);
        } else {
            // There is no event to wait for when nothing should happen. The short pause gives an
            // opening started by mistake time to show.
            QTest::qWait(50);
            QVERIFY(!run.Frame().InWorkspace());
            QVERIFY(Workspace(run).FilePath().isEmpty());
        }
    }

    // Three runs share one data folder, which outlives them all. What they tell apart is where the
    // window was closed: from the workspace, the next start opens there with its file; from the
    // lessons, it opens the lessons, and the file waits until the workspace is entered.
    void workspaceComesBackAfterARestart()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString path = WriteCsv(u"again.csv"_s);
        {
            RunningApp run(data.path());
            QVERIFY(run.Started());
            run.Frame().OpenDataFile(path);
            QVERIFY(WaitForFile(run, path));
            QVERIFY(run.Frame().close());
        }
        {
            RunningApp run(data.path());
            QVERIFY(run.Started());
            QVERIFY(run.Frame().InWorkspace());
            QVERIFY(WaitForFile(run, path));
            QCOMPARE(Workspace(run).Sheet().RowCount(), 3);
            QCOMPARE(run.Frame().windowTitle(), u"again.csv[*] \u2013 Plotwise"_s);
            // Left for the lessons before closing: the lessons start next time.
            Pane(run).BackToLessons();
            QVERIFY(!run.Frame().InWorkspace());
            QVERIFY(run.Frame().close());
        }
        {
            RunningApp run(data.path());
            QVERIFY(run.Started());
            QVERIFY(!run.Frame().InWorkspace());
            QVERIFY(run.Control().isVisible());
            // Entering it brings the file back all the same.
            Key(run, Qt::Key_D, Qt::ControlModifier);
            QVERIFY(WaitForFile(run, path));
        }
    }

    void closingAnswerAndTheNextStart_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("answer");
        // Whether the question comes on leaving the workspace, and the
        // window is closed from the lessons.
        QTest::addColumn<bool>("leaveFirst");
        QTest::newRow("typed table, don't save") << false << u"discardButton"_s << false;
        QTest::newRow("file with edits, don't save") << true << u"discardButton"_s << false;
        QTest::newRow("file with edits, save") << true << u"saveButton"_s << false;
        QTest::newRow("typed table, don't save on leaving") << false << u"discardButton"_s << true;
        QTest::newRow("file with edits, don't save on leaving")
            << true << u"discardButton"_s << true;
        QTest::newRow("file with edits, save on leaving") << true << u"saveButton"_s << true;
    }
    // Only one answer is set up, so the question may come only once. When the workspace is left
    // first, it comes there, and closing from the lessons afterwards must not ask again. Either
    // way the next start may show only what the file holds: 8.1 after Save, 2.1 after Don't save,
    // and an empty table if there was no file.
    void closingAnswerAndTheNextStart()
    {
        QFETCH(bool, withFile);
        QFETCH(QString, answer);
        QFETCH(bool, leaveFirst);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        // Empty for the typed table, so the comparison with FilePath() below holds for both kinds.
        const QString path = withFile ? WriteCsv(u"closing.csv"_s) : QString();
        {
            RunningApp run(data.path());
            QVERIFY(run.Started());
            if (withFile) {
                run.Frame().OpenDataFile(path);
                QVERIFY(WaitForFile(run, path));
            } else {
                Key(run, Qt::Key_D, Qt::ControlModifier);
            }
            TypeRow(run);
            QString message;
            auto answered = AnswerNextModal(Click(answer, &message));
            if (leaveFirst) {
                Pane(run).BackToLessons();
                QVERIFY(!run.Frame().InWorkspace());
            }
            QVERIFY(run.Frame().close());
            QCOMPARE(message, Question());
        }
        RunningApp run(data.path());
        QVERIFY(run.Started());
        // Closed from the lessons, the program starts in them, and the table is brought back on
        // entering the workspace.
        if (leaveFirst)
            Key(run, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(run.Frame().InWorkspace());
        // WaitForFile() would not do here, as the typed table has no path to wait for.
        QVERIFY(QTest::qWaitFor([&run] { return !Workspace(run).IsOpening(); }, 10000));
        // Nothing not saved comes back: the table as its file holds it, or
        // none.
        QVERIFY(!Workspace(run).HasUnsavedChanges());
        QVERIFY(!run.Frame().isWindowModified());
        QCOMPARE(Workspace(run).FilePath(), path);
        if (!withFile) {
            QCOMPARE(Workspace(run).Sheet().RowCount(), 0);
            QCOMPARE(run.Frame().windowTitle(), u"My own data[*] \u2013 Plotwise"_s);
            return;
        }
        QCOMPARE(Workspace(run).Sheet().RowCount(), 3);
        const QString saved = answer == u"saveButton"_s ? u"8.1"_s : u"2.1"_s;
        QCOMPARE(Workspace(run).Sheet().Text(0, 1), saved);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().contains("8.1"), answer == u"saveButton"_s);
    }

    // A row is not yet a point: abc with 1 counts as one row but gives nothing to draw, so
    // printing, its preview and the export stay off. Putting 2 for abc makes one point, and that
    // is enough.
    void aTableWithoutAPointPrintsNothing()
    {
        RunningApp run;
        QVERIFY(run.Started());
        // The print commands depend on the answer about the printer, so that must be in before
        // their states are read.
        QVERIFY(run.AwaitPrinterTest());
        run.Frame().OnCommand(Command::GoOwnData);
        CMeasurementSheet &sheet = Workspace(run).Sheet();
        sheet.SetCell(0, 0, u"abc"_s);
        sheet.SetCell(0, 1, u"1"_s);
        Workspace(run).NoteSheetEdited();
        QCOMPARE(sheet.RowCount(), 1);
        for (const Command command :
            { Command::FilePrint, Command::FilePrintPreview, Command::FileExportGraph })
            QVERIFY(!Enabled(run, command));
        sheet.SetCell(0, 0, u"2"_s);
        Workspace(run).NoteSheetEdited();
        for (const Command command :
            { Command::FilePrint, Command::FilePrintPreview, Command::FileExportGraph })
            QVERIFY(Enabled(run, command));
        Workspace(run).NewSheet();
    }

    // The preview is modal, so OnCommand() returns only after the answer below has counted the
    // pages and closed it. The page must be just one, and looking at it must change nothing.
    void printPreviewShowsTheOwnDataPage()
    {
        RunningApp run;
        QVERIFY(run.Started());
        QVERIFY(run.AwaitPrinterTest());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        TypeRow(run);
        QPrinter &printer = platform::AppPrinter();
        // Were the preview to print after all, the output would go to this file, and its absence
        // is what shows that nothing was printed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = m_files.filePath(u"preview.pdf"_s);
        printer.setOutputFileName(path);
        // Stays at -1 if the preview never opened, which the comparison would then show.
        int pages = -1;
        auto answer = AnswerNextModal([&pages](QWidget *modal) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
            QVERIFY(preview);
            auto *widget = preview->findChild<QPrintPreviewWidget *>();
            QVERIFY(widget);
            pages = widget->pageCount();
            preview->reject();
        });
        run.Frame().OnCommand(Command::FilePrintPreview);
        QCOMPARE(pages, 1);
        // Previewing prints nothing and leaves the workspace as it was.
        QVERIFY(!QFile::exists(path));
        QVERIFY(run.Frame().InWorkspace());
        QCOMPARE(Workspace(run).Sheet().Text(0, 1), u"8.1"_s);
        QString message;
        auto answered = AnswerNextModal(Click(u"discardButton"_s, &message));
        Pane(run).BackToLessons();
    }

    void exportThroughTheCommand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // the file written, or empty
        QTest::newRow("svg") << u"graph.svg"_s << u"graph.svg"_s;
        QTest::newRow("pdf") << u"graph.pdf"_s << u"graph.pdf"_s;
        QTest::newRow("png") << u"graph.png"_s << u"graph.png"_s;
        // The name has no suffix, so the file is written as graph.png, after the filter chosen in
        // the dialog.
        QTest::newRow("no suffix takes the filter's") << u"graph"_s << u"graph.png"_s;
        QTest::newRow("a file where the folder should be") << u"plain.txt/graph.svg"_s << QString();
    }
    // Drives the export through its real dialogs. The answers are queued in the order the dialogs
    // come: the file dialog, then the size dialog for a png, or the message box when the file
    // cannot be written. Then the file is read back by its kind.
    void exportThroughTheCommand()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFile plain(m_files.filePath(u"plain.txt"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        RunningApp run;
        QVERIFY(run.Started());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        TypeRow(run);
        const QString path = m_files.filePath(name);
        const QString target = written.isEmpty() ? QString() : m_files.filePath(written);
        // Two rows write graph.png, so a file left by the first must not pass for the second's.
        if (!target.isEmpty())
            QFile::remove(target);
        ModalAnswers answers;
        answers.Then([path](QFileDialog &dialog) {
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
            // The name typed into the dialog's box, and Enter.
            auto *edit = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
            QVERIFY(edit);
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // Goes by the file written and not by the name typed, as the name without a suffix becomes
        // a png too.
        if (written.endsWith(u".png"_s)) {
            // The size dialog starts at the pane's size, with room for the
            // results under the graph.
            answers.Then([&run](QDialog &dialog) {
                auto *width = dialog.findChild<QSpinBox *>(u"width"_s);
                auto *height = dialog.findChild<QSpinBox *>(u"height"_s);
                QVERIFY(width && height);
                const COwnDataView &view = *run.Frame().GetOwnDataView();
                const OwnDataPage page = OwnDataPageOf(view, Workspace(run));
                const int dpi = view.logicalDpiY();
                QCOMPARE(width->value(), view.width());
                // The graph keeps the pane's full height, and the height of the text at this width
                // and resolution is added to it.
                QCOMPARE(height->value(),
                    view.height() + OwnDataPictureTextHeight(page, view.width(), dpi));
                QCOMPARE(height->minimum(), OwnDataPictureMinimumHeight(page, view.width(), dpi));
                // Unlike the size offered, so that the picture's 500 by 460 can only come from
                // these boxes. A spin box holds its value to its minimum, so 460 must not lie
                // below the one just checked.
                width->setValue(500);
                height->setValue(460);
                dialog.accept();
            });
        }
        QString message;
        if (written.isEmpty()) {
            answers.Then([&message](QMessageBox &box) {
                message = box.text();
                box.accept();
            });
        }
        run.Frame().OnCommand(Command::FileExportGraph);
        if (written.isEmpty()) {
            // The box must say what ExportRefusal() gives for this path, here that plain.txt is
            // not a folder.
            QCOMPARE(message, ExportRefusal(path));
            QVERIFY(message.contains(u"is not a folder"_s));
        } else {
            QFile file(target);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(target));
            const QByteArray bytes = file.readAll();
            QVERIFY(!bytes.isEmpty());
            // The results under the graph: without a fit, the data's name
            // and its point.
            const QString first
                = OwnDataPageText(Workspace(run), u"My own data"_s).section(u'\n', 0, 0);
            // TypeRow() gave one point and no fit is shown, so the line has the data's name and 1
            // point. In the svg file this text can be found as it stands.
            QVERIFY2(first.startsWith(u"My own data: 1 point"_s), qPrintable(first));
            if (target.endsWith(u".svg"_s))
                QVERIFY(bytes.contains(first.toUtf8()));
            if (target.endsWith(u".pdf"_s))
                QVERIFY(bytes.startsWith("%PDF"));
            if (target.endsWith(u".png"_s))
                QCOMPARE(QImage(target).size(), QSize(500, 460));
        }
        QString discard;
        auto answered = AnswerNextModal(Click(u"discardButton"_s, &discard));
        Pane(run).BackToLessons();
    }

    // After the command and whether there is a printer come three expected states: in the lessons,
    // in a workspace still empty, and with one row typed. Saving, for instance, is off until there
    // is a table to save.
    void enabledStates_data()
    {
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
    // One program is taken through the three places in turn and then back to the lessons, where
    // the state must be the same as at the start, so the workspace leaves nothing switched on or
    // off behind it.
    void enabledStates()
    {
        QFETCH(Command, command);
        QFETCH(bool, printer);
        QFETCH(bool, lessons);
        QFETCH(bool, emptyWorkspace);
        QFETCH(bool, withTable);
        // Replaced before the program is made, so that its first question about the printer
        // already gets this row's answer. init() sets it back to true before the next row.
        platform::SetDefaultPrinterQuery([printer] { return printer; });
        RunningApp run;
        QVERIFY(run.Started());
        QVERIFY(run.AwaitPrinterTest());
        run.Doc().EnterScreen(3); // a graph screen, which prints
        run.ShowScreen(3);
        QCOMPARE(Enabled(run, command), lessons);
        run.Frame().OnCommand(Command::GoOwnData);
        QVERIFY(run.Frame().InWorkspace());
        QCOMPARE(Enabled(run, command), emptyWorkspace);
        TypeRow(run);
        QCOMPARE(Enabled(run, command), withTable);
        // Back in the lessons, as before.
        QString message;
        auto answered = AnswerNextModal(Click(u"discardButton"_s, &message));
        Pane(run).BackToLessons();
        QCOMPARE(Enabled(run, command), lessons);
    }
};

// Makes a full application with widgets, which the window, the keys and the dialogs need. The moc
// file is included below because the test class is defined in this source file.
QTEST_MAIN(TestWorkspaceWindow)
#include "tst_workspacewindow.moc"
