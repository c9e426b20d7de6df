// SPDX-License-Identifier: MIT
// The workspace of the student's own data in the main window: into it and
// back to the same screen, typing into cells, opening, saving, dropping and
// naming files, unsaved changes asked about, the command line, and the
// workspace after a restart and after each closing answer.
#include "workspacewindowfixture.h"

// Runs the whole main window and moves it between the lessons and the student's own data by keys,
// buttons, commands, drops and restarts, then reads the result from the title, the panes shown,
// the table and the files on disk. A RunningApp stands for one run of the program; the restart
// tests give several of them the same data folder, one after the other. Files open in the
// background, so the table is read only after a wait. The answer to a modal dialog is set up
// before the step that brings the dialog, because that step waits for it.
class TestWorkspaceWindowData : public WorkspaceWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startTests(); }
    // Qt Test calls this before each test and again before each data row, so settings stored by
    // one row do not decide how the next one starts.
    void init() { startTest(); }

    void ownDataAndBackToTheSameScreen()
    {
        RunningApp run;
        QVERIFY(run.started());
        // One step forward makes the screen differ from 0, so that coming back to it cannot be
        // mistaken for a fresh start of the lessons.
        run.frame().runCommand(Command::GoForward);
        const int screen = run.screen();
        QVERIFY(screen > 0);
        QVERIFY(run.control().isVisible());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(run.frame().inWorkspace());
        QVERIFY(Pane(run).isVisible());
        QVERIFY(!run.control().isVisible());
        QVERIFY(!run.graph().isVisible());
        // windowTitle() gives the text with its [*] placeholder still in it; Qt shows an asterisk
        // there only while the window is marked as modified. The compare therefore holds with or
        // without changes, and the mark needs a check of its own.
        QCOMPARE(run.frame().windowTitle(), u"My own data[*] \u2013 Plotwise"_s);
        QVERIFY(!run.frame().isWindowModified());
        // The table has the focus; Backspace there is no move in the lessons.
        QVERIFY(Pane(run).isAncestorOf(QApplication::focusWidget()));
        Key(run, Qt::Key_Backspace);
        QVERIFY(run.frame().inWorkspace());
        auto *back = Pane(run).findChild<QPushButton *>(u"backButton"_s);
        QVERIFY(back);
        QCOMPARE(back->text(), u"< Back to lessons"_s);
        // The focus sits on a button that is about to be hidden with its pane, so the check at the
        // end shows that the window moves it on to the lesson.
        back->setFocus();
        QVERIFY(QTest::qWaitFor([back] { return back->hasFocus(); }));
        QTest::keyClick(back, Qt::Key_Space);
        QVERIFY(!run.frame().inWorkspace());
        QCOMPARE(run.screen(), screen);
        QVERIFY(run.control().isVisible());
        QVERIFY(run.graph().isVisible());
        QVERIFY(!Pane(run).isVisible());
        QCOMPARE(run.frame().windowTitle(), u"Plotwise"_s);
        // The focus is back in the lesson's panes.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // isAncestorOf() is false for the widget itself, so the graph having the focus is compared
        // apart from a child of the graph having it.
        QVERIFY(run.control().isAncestorOf(focus) || focus == &run.graph()
            || run.graph().isAncestorOf(focus));
    }

    // The keypad's minus, Go > Back in the lessons, is a minus sign in a cell.
    void keypadMinusTypesInACell()
    {
        RunningApp run;
        QVERIFY(run.started());
        run.frame().runCommand(Command::GoForward);
        const int screen = run.screen();
        Key(run, Qt::Key_D, Qt::ControlModifier);
        QTableView *table = Pane(run).table();
        table->setFocus();
        QVERIFY(QTest::qWaitFor([table] { return table->hasFocus(); }));
        table->setCurrentIndex(table->model()->index(0, 1));
        // The minus goes to the table while no editor is open and has to start one with "-" in it.
        // The digits then go to whatever has the focus, which by now should be that editor, giving
        // "-2.5".
        QTest::keyClick(table, Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"2.5"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The cell's editor commits on Enter by a queued call, so the sheet has the new text only
        // after the events have run.
        QCoreApplication::processEvents();
        QVERIFY(run.frame().inWorkspace());
        QCOMPARE(Workspace(run).sheet().text(0, 1), u"-2.5"_s);
        // Had the keypad's minus also worked as Go > Back, the lesson behind the workspace would
        // now be on an earlier screen.
        QCOMPARE(run.screen(), screen);
    }

    void openDataFromTheLessons()
    {
        RunningApp run;
        QVERIFY(run.started());
        const QString path = writeCsv(u"lab.csv"_s);
        // The asker takes the place of the file dialog and hands over the path at once, so Ctrl+O
        // needs no modal answer here.
        Pane(run).setOpenFileAsker([path](QWidget *) { return path; });
        Key(run, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(run.frame().inWorkspace());
        // The key press returns before the file is read; row count, headings and title are settled
        // only when the session has stopped opening and names this path.
        QVERIFY(waitForFile(run, path));
        QCOMPARE(Workspace(run).sheet().rowCount(), 3);
        QCOMPARE(Workspace(run).sheet().heading(1), u"Voltage (V)"_s);
        QCOMPARE(run.frame().windowTitle(), u"lab.csv[*] \u2013 Plotwise"_s);
        QVERIFY(!run.frame().isWindowModified());
        // The graph pane shows the file's points under its headings.
        OwnDataView *graph = run.frame().ownDataView();
        QVERIFY(graph->isVisible());
        QCOMPARE(graph->points().size(), 3);
        QCOMPARE(graph->axes().m_yLabel, u"Voltage (V)"_s);
        // F6 goes between the table and the graph.
        Pane(run).table()->setFocus();
        QVERIFY(QTest::qWaitFor([&run] { return Pane(run).table()->hasFocus(); }));
        Key(run, Qt::Key_F6);
        QVERIFY(graph->hasFocus());
        Key(run, Qt::Key_F6);
        QVERIFY(Pane(run).table()->hasFocus());
        typeRow(run);
        // The first row typed over: the graph follows the table.
        QCOMPARE(graph->points().size(), 3);
        QCOMPARE(graph->points().x[0], 4.0);
        QCOMPARE(graph->points().y[0], 8.1);
        QVERIFY(run.frame().isWindowModified());
        // Save data writes to the same file; the mark goes.
        run.frame().runCommand(Command::FileSaveData);
        QVERIFY(!Workspace(run).hasUnsavedChanges());
        QVERIFY(!run.frame().isWindowModified());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file was written with the voltages 2.1, 3.9 and 6.2, so 8.1 can only come from the
        // row typed above.
        QVERIFY(file.readAll().contains("8.1"));
    }

    void saveDataAsNamesTheNewFile()
    {
        RunningApp run;
        QVERIFY(run.started());
        Key(run, Qt::Key_D, Qt::ControlModifier);
        typeRow(run);
        const QString path = m_files.filePath(u"typed.csv"_s);
        // The folder is shared by the whole run. A file already there under this name would let
        // the exists() check pass without any saving.
        QFile::remove(path);
        Pane(run).setSaveFileAsker([path](QWidget *) { return path; });
        Key(run, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QFile::exists(path));
        QCOMPARE(Workspace(run).filePath(), path);
        QCOMPARE(run.frame().windowTitle(), u"typed.csv[*] \u2013 Plotwise"_s);
        QVERIFY(!run.frame().isWindowModified());
    }

    void unsavedChangesAsked_data()
    {
        QTest::addColumn<QString>("how");
        // The object name of the button to press in the question, not its label.
        QTest::addColumn<QString>("answer");
        // Whether the workspace is left after the answer; in the closing rows, whether the window
        // closes.
        QTest::addColumn<bool>("left");
        QTest::newRow("back to lessons, cancel") << u"back"_s << u"cancelButton"_s << false;
        QTest::newRow("back to lessons, don't save") << u"back"_s << u"discardButton"_s << true;
        QTest::newRow("lesson command, cancel") << u"lesson"_s << u"cancelButton"_s << false;
        QTest::newRow("lesson command, don't save") << u"lesson"_s << u"discardButton"_s << true;
        QTest::newRow("forward, cancel") << u"forward"_s << u"cancelButton"_s << false;
        QTest::newRow("closing, cancel") << u"close"_s << u"cancelButton"_s << false;
        QTest::newRow("closing, don't save") << u"close"_s << u"discardButton"_s << true;
    }

    void unsavedChangesAsked()
    {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(bool, left);
        RunningApp run;
        QVERIFY(run.started());
        // Taken before the workspace is entered, since this is the place in the lessons that a
        // cancelled or plain return must keep.
        const int screen = run.screen();
        Key(run, Qt::Key_D, Qt::ControlModifier);
        typeRow(run);
        QString message;
        bool closed = false;
        {
            // Set up ahead of the action: the question runs its own event loop inside the key
            // press or close(), so nothing after that call could answer it.
            auto answered = answerNextModal(click(answer, &message));
            if (how == u"back") {
                auto *back = Pane(run).findChild<QPushButton *>(u"backButton"_s);
                back->setFocus();
                QTest::keyClick(back, Qt::Key_Space);
            } else if (how == u"lesson") {
                Key(run, Qt::Key_2, Qt::ControlModifier);
            } else if (how == u"forward") {
                Key(run, Qt::Key_Right, Qt::AltModifier);
            } else {
                closed = run.frame().close();
            }
            // Waits until the answer has been used up; if no question comes, the test fails here
            // after ten seconds instead of going on.
            QVERIFY(QTest::qWaitFor([&answered] { return answered.remaining() == 0; }, 10000));
        }
        QCOMPARE(message, question());
        if (how == u"close") {
            // close() returns false when the window refuses it, so cancelling must give false and
            // leave the window visible, and not saving must give true and hide it.
            QCOMPARE(closed, left);
            QCOMPARE(run.frame().isVisible(), !left);
            return;
        }
        QCOMPARE(run.frame().inWorkspace(), !left);
        QCOMPARE(Pane(run).isVisible(), !left);
        if (!left) {
            // Nothing moved in the lessons, and the table is as it was.
            QCOMPARE(run.screen(), screen);
            QVERIFY(Workspace(run).hasUnsavedChanges());
        } else if (how == u"lesson") {
            // Not saving lets the command that asked carry on: Ctrl+2 ends in lesson 2 and not on
            // the screen left on entering the workspace.
            QCOMPARE(run.session().checkedLesson(), 2);
            QVERIFY(run.screen() != screen);
        } else {
            QCOMPARE(run.screen(), screen);
        }
    }

    void commandLineOpensTheFile()
    {
        const QString path = writeCsv(u"argument.csv"_s);
        // The list is laid out like argv, with the program's name first and the file as the first
        // real argument.
        RunningApp run(QString(), { u"plotwise"_s, path });
        QVERIFY(run.started());
        QVERIFY(run.frame().inWorkspace());
        QVERIFY(waitForFile(run, path));
        // Row and column count from 0, so this is the last voltage of the rows 1,2.1 and 2,3.9 and
        // 3,6.2.
        QCOMPARE(Workspace(run).sheet().text(2, 1), u"6.2"_s);
        QCOMPARE(run.frame().windowTitle(), u"argument.csv[*] \u2013 Plotwise"_s);
    }

    void commandLineWithoutAFileStartsTheLessons()
    {
        // No test writes a file of this name, so the argument points at nothing and the window has
        // to start as if it were not given.
        RunningApp run(QString(), { u"plotwise"_s, m_files.filePath(u"nowhere.csv"_s) });
        QVERIFY(run.started());
        QVERIFY(!run.frame().inWorkspace());
        QVERIFY(run.control().isVisible());
        QCOMPARE(run.frame().windowTitle(), u"Plotwise"_s);
    }

    void droppedOnTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("csv") << u"dropped.csv"_s << true;
        QTest::newRow("tsv") << u"dropped.tsv"_s << true;
        QTest::newRow("picture") << u"dropped.png"_s << false;
    }

    void droppedOnTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        RunningApp run;
        QVERIFY(run.started());
        // The picture row gets the same readable CSV text under a .png name, so it is the name and
        // not the content that has it refused.
        const QString path = writeCsv(name,
            name.endsWith(u".tsv") ? "Mass (kg)\tWeight (N)\n1\t9.8\n2\t19.6\n"
                                   : "Mass (kg),Weight (N)\n1,9.8\n2,19.6\n");
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(path) });
        const QPoint at = run.frame().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&run.frame(), &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // The drop is sent even when the drag was refused, which a real drag would not do, so the
        // drop handler has to turn the file away by itself.
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&run.frame(), &drop);
        if (taken) {
            QVERIFY(waitForFile(run, path));
            QVERIFY(run.frame().inWorkspace());
            QCOMPARE(Workspace(run).sheet().heading(1), u"Weight (N)"_s);
        } else {
            // A refusal gives no signal to wait for; the short wait lets an opening started by
            // mistake show itself before the checks.
            QTest::qWait(50);
            QVERIFY(!run.frame().inWorkspace());
            QVERIFY(Workspace(run).filePath().isEmpty());
        }
    }

    void workspaceComesBackAfterARestart()
    {
        // The three runs share this folder, which is how the state passes between them. Each block
        // ends its run before the next one starts.
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const QString path = writeCsv(u"again.csv"_s);
        {
            RunningApp run(data.path());
            QVERIFY(run.started());
            run.frame().openDataFile(path);
            QVERIFY(waitForFile(run, path));
            // Nothing was edited after opening, so the window closes without a question and no
            // answer is set up.
            QVERIFY(run.frame().close());
        }
        {
            RunningApp run(data.path());
            QVERIFY(run.started());
            QVERIFY(run.frame().inWorkspace());
            QVERIFY(waitForFile(run, path));
            QCOMPARE(Workspace(run).sheet().rowCount(), 3);
            QCOMPARE(run.frame().windowTitle(), u"again.csv[*] \u2013 Plotwise"_s);
            // Left for the lessons before closing: the lessons start next time.
            Pane(run).askBackToLessons();
            QVERIFY(!run.frame().inWorkspace());
            QVERIFY(run.frame().close());
        }
        {
            RunningApp run(data.path());
            QVERIFY(run.started());
            QVERIFY(!run.frame().inWorkspace());
            QVERIFY(run.control().isVisible());
            // Entering it brings the file back all the same.
            Key(run, Qt::Key_D, Qt::ControlModifier);
            QVERIFY(waitForFile(run, path));
        }
    }

    void closingAnswerAndTheNextStart_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("answer");
        // Whether the question comes on leaving the workspace, and the
        // window is closed from the lessons.
        QTest::addColumn<bool>("leaveFirst");
        // No row saves a typed table, which has no file path to save to; saving is tried only with
        // a file.
        QTest::newRow("typed table, don't save") << false << u"discardButton"_s << false;
        QTest::newRow("file with edits, don't save") << true << u"discardButton"_s << false;
        QTest::newRow("file with edits, save") << true << u"saveButton"_s << false;
        QTest::newRow("typed table, don't save on leaving") << false << u"discardButton"_s << true;
        QTest::newRow("file with edits, don't save on leaving")
            << true << u"discardButton"_s << true;
        QTest::newRow("file with edits, save on leaving") << true << u"saveButton"_s << true;
    }

    void closingAnswerAndTheNextStart()
    {
        QFETCH(bool, withFile);
        QFETCH(QString, answer);
        QFETCH(bool, leaveFirst);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        // Stays empty for a typed table, so the later compare with filePath() also checks that no
        // file has been made up for it.
        const QString path = withFile ? writeCsv(u"closing.csv"_s) : QString();
        {
            RunningApp run(data.path());
            QVERIFY(run.started());
            if (withFile) {
                run.frame().openDataFile(path);
                QVERIFY(waitForFile(run, path));
            } else {
                Key(run, Qt::Key_D, Qt::ControlModifier);
            }
            typeRow(run);
            QString message;
            // One answer serves both orders: the question comes either on going back to the
            // lessons or on closing the window.
            auto answered = answerNextModal(click(answer, &message));
            if (leaveFirst) {
                Pane(run).askBackToLessons();
                QVERIFY(!run.frame().inWorkspace());
            }
            // No row cancels, so the window has to close in each of them. After leaving first, the
            // changes are already dealt with by then.
            QVERIFY(run.frame().close());
            QCOMPARE(message, question());
        }
        RunningApp run(data.path());
        QVERIFY(run.started());
        // A run closed from the lessons starts in the lessons again, so the workspace has to be
        // entered before its table can be looked at.
        if (leaveFirst)
            Key(run, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(run.frame().inWorkspace());
        // waitForFile() is no use for all rows here, as a typed table has no file to come back;
        // the end of any opening is awaited instead.
        QVERIFY(QTest::qWaitFor([&run] { return !Workspace(run).isOpening(); }, 10000));
        // Nothing not saved comes back: the table as its file holds it, or
        // none.
        QVERIFY(!Workspace(run).hasUnsavedChanges());
        QVERIFY(!run.frame().isWindowModified());
        QCOMPARE(Workspace(run).filePath(), path);
        if (!withFile) {
            QCOMPARE(Workspace(run).sheet().rowCount(), 0);
            QCOMPARE(run.frame().windowTitle(), u"My own data[*] \u2013 Plotwise"_s);
            return;
        }
        QCOMPARE(Workspace(run).sheet().rowCount(), 3);
        // typeRow() puts 4 and 8.1 over the first row's 1 and 2.1. Saved, cell (0, 1) comes back
        // as 8.1; dropped, it is read from the untouched file as 2.1.
        const QString saved = answer == u"saveButton"_s ? u"8.1"_s : u"2.1"_s;
        QCOMPARE(Workspace(run).sheet().text(0, 1), saved);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().contains("8.1"), answer == u"saveButton"_s);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestWorkspaceWindowData)
#include "tst_workspacewindowdata.moc"
