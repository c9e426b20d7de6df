// SPDX-License-Identifier: MIT
// The own-data pane's files: leaving with unsaved changes, a refused file
// saying why, an opened or dropped file shown, opening asking first, a long
// file cancelled, and the names files are given.
#include "workspacepanefixture.h"

// Drives a WorkspacePane through its handling of files and then checks the session, the sheet and
// the widgets. Input files are written into m_dir by the tests themselves, and the file dialog is
// replaced by an asker that returns a fixed path. A modal question needs its answer set up before
// the step that raises it, and a signal needs its spy before the step that sends it. Data rows
// share m_dir, so a file left by one row is still there for the next.
class TestWorkspacePaneFiles : public WorkspacePaneFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so no test goes on
    // to write to a directory that was not made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // An empty answer stands for a row in which no question is expected.
    void leaving_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing changed, no question") << false << QString() << true << false;
        QTest::newRow("thrown away") << true << u"discardButton"_s << true << false;
        QTest::newRow("stayed") << true << u"cancelButton"_s << false << false;
        QTest::newRow("saved") << true << u"saveButton"_s << true << true;
    }

    void leaving()
    {
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(bool, left);
        QFETCH(bool, saved);
        auto p = makePane();
        if (edited)
            fill(*p);
        const QString path = m_dir.filePath(u"left.csv"_s);
        // An earlier row may have saved to this same path, which would make the exists() check
        // below true for the wrong reason.
        QFile::remove(path);
        p->pane.setSaveFileAsker([path](QWidget *) { return path; });
        QSignalSpy back(&p->pane, &WorkspacePane::backToLessons);
        QString message;
        // No answer is set up here, so the press alone has to lead back to the lessons.
        if (answer.isEmpty()) {
            press(p->find<QPushButton>(u"backButton"_s));
        } else {
            // Set up before the press, because a modal question can hold up the code after it
            // until it is answered.
            auto answered = answerNextModal(click(answer, &message));
            press(p->find<QPushButton>(u"backButton"_s));
            QVERIFY(QTest::qWaitFor([&answered] { return answered.remaining() == 0; }, 10000));
            QCOMPARE(message, u"The table has changes that are not saved. Save them?"_s);
        }
        QCOMPARE(back.count(), left ? 1 : 0);
        QCOMPARE(QFile::exists(path), saved);
        // Throwing changes away lets the user leave but does not clear the session's flag: with
        // edited true and saved false this expects true, the same as for staying.
        QCOMPARE(p->session.hasUnsavedChanges(), edited && !saved);
        if (saved)
            QCOMPARE(p->session.filePath(), path);
    }

    void refusedFileSaysWhy()
    {
        auto p = makePane();
        const QString path = m_dir.filePath(u"words.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The heading line reads well enough, but the row under it holds words where numbers are
        // needed.
        file.write("Name,Colour\nanna,red\n");
        file.close();
        QSignalSpy finished(&p->session, &WorkspaceSession::openFinished);
        QString message;
        // The message is copied while the dialog is open, and Return then closes it so that the
        // test can go on.
        auto answered = answerNextModal([&message](MessageDialog &dlg) {
            message = dlg.message();
            QTest::keyClick(&dlg, Qt::Key_Return);
        });
        p->pane.setOpenFileAsker([path](QWidget *) { return path; });
        p->pane.askOpenData();
        QVERIFY(QTest::qWaitFor([&answered] { return answered.remaining() == 0; }, 10000));
        // The signal may have come while the dialog was being answered. A bare wait() looks only
        // for a further signal and would then time out, so the count is tried first.
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        // Only the opening of the message is fixed here; the reason that follows it may be
        // reworded without breaking the test.
        QVERIFY2(
            message.startsWith(u"Plotwise could not open “words.csv”. "_s), qPrintable(message));
        QCOMPARE(p->session.sheet().rowCount(), 0);
    }

    void openedFileShown()
    {
        auto p = makePane();
        const QString path = m_dir.filePath(u"good.tsv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Time (s)\tSpeed (m/s)\n1\t2\n2\t4.1\n3\t5.9\n");
        file.close();
        QSignalSpy finished(&p->session, &WorkspaceSession::openFinished);
        p->pane.openData(path);
        QVERIFY(finished.wait(10000));
        // Three rows from the file and the blank one below them for typing.
        QCOMPARE(p->table()->model()->rowCount(), 4);
        QCOMPARE(p->table()->model()->index(2, 1).data().toString(), u"5.9"_s);
        QCOMPARE(p->find<QLineEdit>(u"heading1"_s)->text(), u"Time (s)"_s);
        QVERIFY(!p->session.hasUnsavedChanges());
        // Saved back to the same file without a question.
        startTable(*p, 0, 1);
        // Replaces the 2 of the first row. The text "2.0" is nowhere in the file as first written,
        // so finding it below shows that the save reached the disk.
        Type(u"2.0\n"_s);
        QVERIFY(p->pane.saveData());
        QVERIFY(!p->session.hasUnsavedChanges());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("2.0"));
    }

    // Both files get the same valid contents in dropped(), so only the name can decide whether one
    // is taken.
    void dropped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("csv") << u"dropped.csv"_s << true;
        QTest::newRow("picture") << u"dropped.png"_s << false;
    }

    void dropped()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        auto p = makePane();
        const QString path = m_dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Mass (kg),Weight (N)\n1,9.8\n2,19.6\n");
        file.close();
        // The events keep a pointer to this object and do not own it, so it has to outlive both of
        // them.
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(path) });
        const QPoint at = p->pane.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() returns after the pane has handled the event, so the acceptance can be read
        // at once.
        QApplication::sendEvent(&p->pane, &enter);
        QCOMPARE(enter.isAccepted(), taken);
        QSignalSpy finished(&p->session, &WorkspaceSession::openFinished);
        // Sent even when the enter event was refused, so the drop has to turn the picture away by
        // itself.
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&p->pane, &drop);
        if (taken) {
            QVERIFY(finished.wait(10000));
            QCOMPARE(p->session.filePath(), path);
            QCOMPARE(p->session.sheet().heading(1), u"Weight (N)"_s);
        } else {
            // A signal that should not come cannot be waited for; this gives a mistaken opening
            // some time in the event loop to show itself.
            QTest::qWait(50);
            QCOMPARE(finished.count(), 0);
            QCOMPARE(p->session.sheet().rowCount(), 0);
        }
    }

    void openingAsksFirst()
    {
        auto p = makePane();
        fill(*p);
        const QString path = m_dir.filePath(u"other.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One data row against the five of fill(), so the row count tells which table is in the
        // sheet.
        file.write("a,b\n1,2\n");
        file.close();
        {
            // The inner block ends this answer before the next one is set up. The question is put
            // inside openData(), which is why remaining() is already 0 when that returns.
            auto answered = answerNextModal(click(u"cancelButton"_s));
            p->pane.openData(path);
            QCOMPARE(answered.remaining(), 0);
        }
        QVERIFY(!p->session.isOpening());
        QCOMPARE(p->session.sheet().rowCount(), 5);
        QSignalSpy finished(&p->session, &WorkspaceSession::openFinished);
        {
            auto answered = answerNextModal(click(u"discardButton"_s));
            p->pane.openData(path);
            QCOMPARE(answered.remaining(), 0);
        }
        // The reading ends after openData() has returned, so the signal is still to come here.
        QVERIFY(finished.wait(10000));
        QCOMPARE(p->session.sheet().rowCount(), 1);
        QCOMPARE(p->session.filePath(), path);
    }

    void longFileCancelled()
    {
        auto p = makePane();
        fill(*p);
        // Saved first, so that openData() has no unsaved changes to ask about and there is a file
        // path to find unchanged after the cancelling.
        QVERIFY(p->session.saveAs(m_dir.filePath(u"kept.csv"_s)));
        const QString path = m_dir.filePath(u"long.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes = "Time (s),Distance (m)\n";
        // Two million rows, to keep the reading going long enough for its dialog to be seen and
        // clicked.
        for (int n = 0; n < 2000000; ++n)
            bytes += QByteArray::number(n) + ',' + QByteArray::number(n * 0.25) + '\n';
        file.write(bytes);
        file.close();
        QSignalSpy finished(&p->session, &WorkspaceSession::openFinished);
        startTable(*p);
        p->pane.openData(path);
        // The window goes on taking events while the file is read, and the
        // progress has its dialog, whose Cancel stops the reading.
        QProgressDialog *progress = nullptr;
        // Ends on either outcome, so a file read too quickly is reported by the next check and not
        // by a timeout. That check also guards the pointer, which may be null if no dialog came.
        QVERIFY(QTest::qWaitFor(
            [&] {
                progress = p->pane.findChild<QProgressDialog *>(u"openProgress"_s);
                return (progress && progress->isVisible()) || !finished.isEmpty();
            },
            20000));
        QVERIFY2(finished.isEmpty(), "the file was read before its progress was shown");
        QCOMPARE(progress->maximum(), 1000);
        QVERIFY(progress->value() < 1000);
        // Takes the first button found without a name; the text compared below makes sure it is
        // the right one.
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel && cancel->isVisible());
        QCOMPARE(cancel->text(), u"Cancel"_s);
        // The table the file would replace takes no edits meanwhile.
        QVERIFY(!p->table()->isEnabled());
        QVERIFY(!p->find<QLineEdit>(u"heading1"_s)->isEnabled());
        QTest::mouseClick(cancel, Qt::LeftButton);
        // A cancelled opening still sends openFinished, with false as its first argument.
        QVERIFY(finished.count() == 1 || finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(p->session.sheet().rowCount(), 5);
        QCOMPARE(p->session.filePath(), m_dir.filePath(u"kept.csv"_s));
        // Looked up again by name, since the earlier pointer may be dangling once the dialog is
        // gone.
        QVERIFY(QTest::qWaitFor(
            [&] { return !p->pane.findChild<QProgressDialog *>(u"openProgress"_s); }));
        QVERIFY(p->table()->isEnabled());
        QVERIFY(p->find<QLineEdit>(u"heading1"_s)->isEnabled());
        // The focus is the table's again, as the window comes back.
        QCOMPARE(p->pane.focusWidget(), p->table());
        // focusWidget() above answers even for an inactive window, but hasFocus() is true only in
        // the active one, hence the activation and the wait.
        p->pane.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return p->table()->hasFocus(); }));
    }

    // The test creates none of these files: the name alone is judged, by its ending and in either
    // case.
    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taken");
        QTest::newRow("csv") << u"/tmp/a.csv"_s << true;
        QTest::newRow("upper case") << u"/tmp/A.CSV"_s << true;
        QTest::newRow("tsv") << u"lab.tsv"_s << true;
        QTest::newRow("txt") << u"lab.txt"_s << true;
        QTest::newRow("picture") << u"lab.png"_s << false;
        QTest::newRow("none") << u"lab"_s << false;
    }

    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, taken);
        QCOMPARE(isMeasurementFileName(path), taken);
    }
};

// Supplies main() with an application object for the widgets. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestWorkspacePaneFiles)
#include "tst_workspacepanefiles.moc"
