// SPDX-License-Identifier: MIT
// The workspace of the student's own data in the main window: into it and
// back to the same screen, typing into cells, opening, saving, dropping and
// naming files, unsaved changes asked about, the command line, and the
// workspace after a restart and after each closing answer.
#include "workspacewindowfixture.h"

class TestWorkspaceWindowData : public WorkspaceWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartTests(); }
    void init() { StartTest(); }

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
        QTest::keyClick(table, Qt::Key_Minus, Qt::KeypadModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"2.5"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(run.Frame().InWorkspace());
        QCOMPARE(Workspace(run).Sheet().Text(0, 1), u"-2.5"_s);
        QCOMPARE(run.Screen(), screen);
    }

    void openDataFromTheLessons()
    {
        RunningApp run;
        QVERIFY(run.Started());
        const QString path = WriteCsv(u"lab.csv"_s);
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
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&run.Frame(), &drop);
        if (taken) {
            QVERIFY(WaitForFile(run, path));
            QVERIFY(run.Frame().InWorkspace());
            QCOMPARE(Workspace(run).Sheet().Heading(1), u"Weight (N)"_s);
        } else {
            QTest::qWait(50);
            QVERIFY(!run.Frame().InWorkspace());
            QVERIFY(Workspace(run).FilePath().isEmpty());
        }
    }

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

    void closingAnswerAndTheNextStart()
    {
        QFETCH(bool, withFile);
        QFETCH(QString, answer);
        QFETCH(bool, leaveFirst);
        QTemporaryDir data;
        QVERIFY(data.isValid());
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
        if (leaveFirst)
            Key(run, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(run.Frame().InWorkspace());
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
};

QTEST_MAIN(TestWorkspaceWindowData)
#include "tst_workspacewindowdata.moc"
