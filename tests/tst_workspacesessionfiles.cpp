// SPDX-License-Identifier: MIT
// The own-data session's files: saving and opening again, refused, missing
// and endless files, the progress and cancelling of a long opening, and the
// workspace brought back at the next start, or not when its changes were let
// go or its file is gone.
#include "workspacesessionfixture.h"

// Works on real files in one temporary folder. open() and restore() return before the table is
// read; the outcome comes later as openFinished, with problem when there is a failure to explain.
// So spies are made before the call, and a sheet is looked at only after a wait.
class TestWorkspaceSessionFiles : public WorkspaceSessionFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Passes one file through three sessions: the first writes it, the second edits and saves it,
    // the third reads it again. The second's own sheet would show the edit even if nothing had
    // reached the disk.
    void saveAndOpenAgain()
    {
        WorkspaceSession session;
        QVERIFY(!session.hasUnsavedChanges());
        QSignalSpy unsaved(&session, &WorkspaceSession::unsavedChanged);
        fill(session);
        QVERIFY(session.hasUnsavedChanges());
        QCOMPARE(unsaved.last().first().toBool(), true);
        // Without a file of its own, Save has nowhere to write.
        QVERIFY(!session.save());
        const QString path = pathOf(u"roundtrip.csv"_s);
        QVERIFY(session.saveAs(path));
        QCOMPARE(session.filePath(), path);
        QVERIFY(!session.hasUnsavedChanges());
        QCOMPARE(unsaved.last().first().toBool(), false);

        WorkspaceSession other;
        QSignalSpy replaced(&other, &WorkspaceSession::sheetReplaced);
        QVERIFY(openAndWait(other, path));
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(other.filePath(), path);
        QVERIFY(!other.hasUnsavedChanges());
        QCOMPARE(other.sheet().heading(0), u"Current (mA)"_s);
        QCOMPARE(other.sheet().heading(1), u"Voltage (V)"_s);
        QCOMPARE(other.sheet().rowCount(), 5);
        // Compared as text, not as numbers, so that a value such as 5.00 has to come back with its
        // zeros.
        for (qsizetype r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(other.sheet().text(r, c), session.sheet().text(r, c));
        // The one problem is the cell in row 3, column 1, which holds abc. Once 8.0 is put there,
        // the third session counts 0.
        QCOMPARE(other.sheet().problemCount(), 1);

        // An edit makes it unsaved; a save to its own file makes it saved.
        other.sheet().setCell(3, 1, u"8.0"_s);
        other.noteSheetEdited();
        QVERIFY(other.hasUnsavedChanges());
        QVERIFY(other.save());
        QVERIFY(!other.hasUnsavedChanges());
        WorkspaceSession third;
        QVERIFY(openAndWait(third, path));
        QCOMPARE(third.sheet().text(3, 1), u"8.0"_s);
        QCOMPARE(third.sheet().problemCount(), 0);
        // A swap is a change too.
        third.swap();
        QVERIFY(third.hasUnsavedChanges());
        QCOMPARE(third.sheet().acrossColumn(), 1);
    }

    // The folder in the path does not exist, so no file can be made there. The session must not
    // take the failed path as its own: a later save() would then aim at a file that was never
    // written.
    void saveThatFailsKeepsUnsaved()
    {
        WorkspaceSession session;
        fill(session);
        QSignalSpy problem(&session, &WorkspaceSession::problem);
        QVERIFY(!session.saveAs(pathOf(u"no such folder/data.csv"_s)));
        QCOMPARE(problem.count(), 1);
        QVERIFY(!problem.first().first().toString().isEmpty());
        QVERIFY(session.hasUnsavedChanges());
        QVERIFY(session.filePath().isEmpty());
    }

    void refusedFileKeepsSheet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The bytes hold zeros, so the length is given: the constructor would otherwise stop after
        // the first 8 of the 16.
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                  << u"The file is not text"_s;
        QTest::newRow("no numeric column")
            << QByteArray("Name,Colour\nanna,red\nben,blue\n") << u"no column of numbers"_s;
        QTest::newRow("empty") << QByteArray() << u"The file is empty."_s;
        // Plain digits, 10 bytes past the limit, so the refusal cannot be for being no text.
        QTest::newRow("too large")
            << QByteArray(kMaxMeasurementBytes + 10, '1') << u"larger than 50 MB"_s;
    }

    // The session already holds an unsaved table when the bad file is opened. The refusal must
    // come before that table is touched: no sheetReplaced, the same 5 rows, no new path, and the
    // changes still unsaved.
    void refusedFileKeepsSheet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = write(u"refused.csv"_s, bytes);
        WorkspaceSession session;
        fill(session);
        QSignalSpy problem(&session, &WorkspaceSession::problem);
        QSignalSpy replaced(&session, &WorkspaceSession::sheetReplaced);
        QVERIFY(!openAndWait(session, path));
        QCOMPARE(problem.count(), 1);
        const QString text = problem.first().first().toString();
        QVERIFY2(text.startsWith(u"Plotwise could not open “refused.csv”. "_s), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(replaced.count(), 0);
        QCOMPARE(session.sheet().rowCount(), 5);
        QCOMPARE(session.sheet().text(4, 1), u"10.1"_s);
        QVERIFY(session.filePath().isEmpty());
        QVERIFY(session.hasUnsavedChanges());
    }

    // The spy gathers both failures in the order of the calls: entry 0 is the absent file, entry 1
    // the folder. Each opening gives one message of its own.
    void missingFileAndFolder()
    {
        WorkspaceSession session;
        QSignalSpy problem(&session, &WorkspaceSession::problem);
        QVERIFY(!openAndWait(session, pathOf(u"absent.csv"_s)));
        QVERIFY(!openAndWait(session, m_dir.path()));
        QCOMPARE(problem.count(), 2);
        QVERIFY(problem.at(0).first().toString().startsWith(
            u"Plotwise could not open “absent.csv”."_s));
        QVERIFY(problem.at(1).first().toString().contains(u"It is a folder, not a file."_s));
    }

    // A plain open for reading on a pipe waits until some program opens it for writing, which
    // never happens here. The session has to refuse it by its kind and keep the 5 rows it had.
    void namedPipeRefusedAtOnce()
    {
        // A pipe that no program writes to: opened without waiting, refused.
        const QString path = pathOf(u"pipe.csv"_s);
        // mkfifo() takes the path as bytes in the file system's encoding, hence encodeName(). Mode
        // 0600 lets the owner read and write, so access rights are not what stops the opening.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        WorkspaceSession session;
        fill(session);
        QSignalSpy problem(&session, &WorkspaceSession::problem);
        QVERIFY(!openAndWait(session, path));
        QCOMPARE(problem.count(), 1);
        QCOMPARE(problem.first().first().toString(),
            u"Plotwise could not open “pipe.csv”. It is not a regular file."_s);
        QCOMPARE(session.sheet().rowCount(), 5);
        QVERIFY(QFile::remove(path));
    }

    // With 200000 rows more than two steps of progress are expected. Their exact values are left
    // open: none may fall below the one before, and the last must be 1.
    void longFileReportsProgress()
    {
        const QString path = write(u"long.csv"_s, longFile(200000));
        WorkspaceSession session;
        QSignalSpy progress(&session, &WorkspaceSession::openProgress);
        QSignalSpy started(&session, &WorkspaceSession::openStarted);
        QVERIFY(openAndWait(session, path));
        QCOMPARE(started.count(), 1);
        QVERIFY(!session.isOpening());
        QCOMPARE(session.sheet().rowCount(), 200000);
        QCOMPARE(session.sheet().heading(1), u"Distance (m)"_s);
        // Queued progress may still arrive after the end: take it in.
        QCoreApplication::processEvents();
        QVERIFY(progress.count() > 2);
        // Below the lowest fraction allowed, so a first step of 0.0 passes.
        double previous = -1.0;
        for (const QList<QVariant> &arguments : progress) {
            const double fraction = arguments.first().toDouble();
            QVERIFY(fraction >= previous);
            QVERIFY(fraction >= 0.0 && fraction <= 1.0);
            previous = fraction;
        }
        QCOMPARE(previous, 1.0);
    }

    // A cancelled opening ends with openFinished(false) but without a problem, since it is a
    // choice and not a failure. The old 5 rows stay, and no path is taken over.
    void cancelledOpenKeepsSheet()
    {
        const QString path = write(u"cancelled.csv"_s, longFile(300000));
        WorkspaceSession session;
        fill(session);
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        QSignalSpy problem(&session, &WorkspaceSession::problem);
        session.open(path);
        QVERIFY(session.isOpening());
        session.cancelOpen();
        // wait() counts only a signal that arrives while it waits. So openFinished must come
        // through the event loop after cancelOpen() has returned; sent from inside that call, it
        // would let this time out.
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(problem.count(), 0);
        QCOMPARE(session.sheet().rowCount(), 5);
        QCOMPARE(session.sheet().heading(0), u"Current (mA)"_s);
        QVERIFY(session.filePath().isEmpty());
        // And the same file opens when left alone.
        QVERIFY(openAndWait(session, path));
        QCOMPARE(session.sheet().rowCount(), 300000);
    }

    // Ends the session while its file is still being read, so its destructor has to deal with the
    // work under way. Getting through processEvents() without a crash is the real check, as
    // reset() alone empties the pointer.
    void destroyedWhileOpening()
    {
        const QString path = write(u"destroyed.csv"_s, longFile(300000));
        auto session = std::make_unique<WorkspaceSession>();
        session->open(path);
        session.reset();
        // Progress queued before the end must not reach the session gone.
        QCoreApplication::processEvents();
        QVERIFY(!session);
    }

    // Two sessions in turn stand for two runs of the program. They share nothing but the ini file
    // and the keep folder, so what the second shows has been through remember().
    void restoresNeverSavedTable()
    {
        const QString ini = pathOf(u"unsaved.ini"_s);
        {
            // Declared before the session that uses them, the settings are destroyed after it. At
            // the closing brace QSettings writes what it still holds to the ini file, where the
            // second run finds it.
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            fill(session);
            session.swap();
            session.setTransforms(ColumnTransform::NaturalLog, ColumnTransform::None);
            // The first list is for the vertical axis, the second for the horizontal. Boxes not
            // given come back empty: 0 and 1 return as five texts.
            session.setAxisTexts({ u"0"_s, u"1"_s }, { u"5"_s });
            session.setModel(FitModel::ThroughOrigin);
            session.showFit(true);
            session.remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        QSignalSpy replaced(&session, &WorkspaceSession::sheetReplaced);
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        // True means that there is something to bring back; the table itself is there only once
        // openFinished has come.
        QVERIFY(session.restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(replaced.count(), 1);
        QVERIFY(!session.isOpening());
        // The place the table was kept in must not pass for the student's own file. The path stays
        // empty and the table unsaved, so that a name is still needed to save it.
        QVERIFY(session.filePath().isEmpty());
        QVERIFY(session.hasUnsavedChanges());
        QCOMPARE(session.sheet().rowCount(), 5);
        QCOMPARE(session.sheet().text(3, 1), u"abc"_s);
        QCOMPARE(session.sheet().text(4, 0), u"5.00"_s);
        QCOMPARE(session.sheet().heading(0), u"Current (mA)"_s);
        QCOMPARE(session.sheet().acrossColumn(), 1);
        QCOMPARE(session.acrossTransform(), ColumnTransform::NaturalLog);
        QCOMPARE(session.verticalTexts(),
            QStringList({ u"0"_s, u"1"_s, QString(), QString(), QString() }));
        QCOMPARE(session.horizontalTexts().first(), u"5"_s);
        QCOMPARE(session.model(), FitModel::ThroughOrigin);
        QVERIFY(session.isFitShown());
        // Still unsaved after another edit, until saved.
        session.sheet().setCell(0, 0, u"1.5"_s);
        session.noteSheetEdited();
        QVERIFY(session.hasUnsavedChanges());
        QVERIFY(session.saveAs(pathOf(u"restored.csv"_s)));
        QVERIFY(!session.hasUnsavedChanges());
    }

    // A heading without a single value is still work to keep: remember() stores it, and restore()
    // returns true although there is no point to plot.
    void restoresHeadingsOfEmptyTable()
    {
        const QString ini = pathOf(u"headings.ini"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            session.sheet().setColumn(0, { u"Mass"_s, u"kg"_s });
            session.noteSheetEdited();
            session.remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        QVERIFY(session.restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(session.sheet().heading(0), u"Mass (kg)"_s);
        QCOMPARE(session.sheet().heading(1), QString());
        QCOMPARE(session.sheet().usablePointCount(), 0);
    }

    // The swap is made after saveAs() and saved with save(), so column 1 must come back as the one
    // across, with nothing unsaved. The axis texts are set after the last save and return too,
    // without marking the table as changed.
    void restoresSavedFile()
    {
        const QString ini = pathOf(u"saved.ini"_s);
        const QString path = pathOf(u"remembered.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            fill(session);
            QVERIFY(session.saveAs(path));
            session.swap();
            QVERIFY(session.save());
            session.setAxisTexts({ u"2"_s }, { u"4"_s });
            session.remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        QVERIFY(session.restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(session.filePath(), path);
        QVERIFY(!session.hasUnsavedChanges());
        QCOMPARE(session.sheet().rowCount(), 5);
        QCOMPARE(session.sheet().acrossColumn(), 1);
        QCOMPARE(session.verticalTexts().first(), u"2"_s);
        QCOMPARE(session.horizontalTexts().first(), u"4"_s);
    }

    // Three runs follow one edit. The first leaves it unsaved, with 2.1 in the file and 2.2 in the
    // session. The second brings it back and saves it. The third has only the file to read, and
    // finds 2.2.
    void restoresEditsOfSavedFile()
    {
        const QString ini = pathOf(u"edited.ini"_s);
        const QString path = pathOf(u"edited.csv"_s);
        // The session chooses the name workspace.csv itself. It is written out here to look for
        // the copy, and must change with it.
        const QString kept = pathOf(u"kept/workspace.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            fill(session);
            QVERIFY(session.saveAs(path));
            session.sheet().setCell(0, 1, u"2.2"_s);
            session.noteSheetEdited();
            session.remember();
            QVERIFY(QFileInfo(kept).isFile());
        }
        {
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            QSignalSpy finished(&session, &WorkspaceSession::openFinished);
            QVERIFY(session.restore());
            QVERIFY(finished.wait(20000));
            // The edit comes back, still unsaved, and the table keeps its file.
            QCOMPARE(session.filePath(), path);
            QVERIFY(session.hasUnsavedChanges());
            QCOMPARE(session.sheet().text(0, 1), u"2.2"_s);
            QVERIFY(session.save());
            session.remember();
            // Saved: the copy has gone.
            QVERIFY(!QFileInfo::exists(kept));
        }
        QSettings settings(ini, QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        QVERIFY(session.restore());
        QVERIFY(finished.wait(20000));
        QVERIFY(!session.hasUnsavedChanges());
        QCOMPARE(session.sheet().text(0, 1), u"2.2"_s);
    }

    void residualPlotComesBack_data()
    {
        QTest::addColumn<bool>("residual");
        QTest::addColumn<bool>("origin");
        QTest::newRow("residual plot on") << true << false;
        QTest::newRow("residual plot on, through the origin") << true << true;
        QTest::newRow("residual plot off") << false << false;
    }

    // The rows share one ini file, so remembering must write over what the row before left. In the
    // last row a true still standing there would bring back a residual plot that was switched off.
    void residualPlotComesBack()
    {
        QFETCH(bool, residual);
        QFETCH(bool, origin);
        const QString ini = pathOf(u"residual.ini"_s);
        const QString path = pathOf(u"residual.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            fill(session);
            QVERIFY(session.saveAs(path));
            session.showFit(true);
            session.setModel(origin ? FitModel::ThroughOrigin : FitModel::WithIntercept);
            // On and off again first: the last state is the one kept.
            session.showResidualPlot(!residual);
            session.showResidualPlot(residual);
            QCOMPARE(session.residualPlot(), residual);
            session.remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        QSignalSpy shown(&session, &WorkspaceSession::fitShown);
        QVERIFY(session.restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(session.isFitShown());
        QCOMPARE(session.residualPlot(), residual);
        QCOMPARE(session.model(), origin ? FitModel::ThroughOrigin : FitModel::WithIntercept);
        // The views hear of it once the table is read.
        QVERIFY(shown.count() > 0);
    }

    void changesLetGoAreNotRemembered_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("table never saved") << false;
        QTest::newRow("edited file") << true;
    }

    // The first remember() keeps everything, copy included; remember(false) must then take the
    // unsaved part back, not merely leave off writing it. With a file, the next start opens that
    // file; without one, nothing is left.
    void changesLetGoAreNotRemembered()
    {
        QFETCH(bool, withFile);
        const QString ini = pathOf(u"letgo.ini"_s);
        const QString path = pathOf(u"letgo.csv"_s);
        const QString kept = pathOf(u"kept/workspace.csv"_s);
        {
            // A run that kept a copy, then one whose changes are let go.
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            fill(session);
            // Saved before the edit and the swap: the file holds 2.1 with column 0 across, the
            // session 2.2 with column 1 across. The next run shows which of them came back.
            if (withFile)
                QVERIFY(session.saveAs(path));
            session.sheet().setCell(0, 1, u"2.2"_s);
            session.swap();
            session.noteSheetEdited();
            session.setAxisTexts({ u"0"_s, u"2"_s }, { u"1"_s });
            session.remember();
            QVERIFY(QFileInfo(kept).isFile());
            QVERIFY(session.hasUnsavedChanges());
            session.remember(false);
            QVERIFY(!QFileInfo::exists(kept));
        }
        QSettings settings(ini, QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        // With nothing to bring back no opening starts, so there is no openFinished to wait for.
        if (!withFile) {
            QVERIFY(!session.restore());
            QCOMPARE(session.sheet().rowCount(), 0);
            return;
        }
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        QVERIFY(session.restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        // The file as saved: its text, its columns' order, nothing unsaved;
        // the boxes along the axes are the student's still.
        QCOMPARE(session.filePath(), path);
        QVERIFY(!session.hasUnsavedChanges());
        QCOMPARE(session.sheet().text(0, 1), u"2.1"_s);
        QCOMPARE(session.sheet().acrossColumn(), 0);
        QCOMPARE(session.verticalTexts().first(), u"0"_s);
        QCOMPARE(session.horizontalTexts().first(), u"1"_s);
    }

    // The file is deleted between the two runs. restore() still returns true, as its absence shows
    // only in the opening, which then ends with openFinished(false) and one problem.
    void rememberedFileGone()
    {
        const QString ini = pathOf(u"gone.ini"_s);
        const QString path = pathOf(u"gone.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            WorkspaceSession session(&settings);
            session.setKeepFolder(pathOf(u"kept"_s));
            fill(session);
            QVERIFY(session.saveAs(path));
            session.remember();
        }
        QVERIFY(QFile::remove(path));
        QSettings settings(ini, QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        QSignalSpy problem(&session, &WorkspaceSession::problem);
        QVERIFY(session.restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(problem.count(), 1);
        QVERIFY(problem.first().first().toString().startsWith(
            u"Plotwise could not open “gone.csv”."_s));
        QCOMPARE(session.sheet().rowCount(), 0);
        // Opening another file afterwards is an open like any other.
        QVERIFY(openAndWait(session, write(u"another.csv"_s, "x,y\n1,2\n3,5\n")));
        QVERIFY(session.verticalTexts().join(QString()).isEmpty());
    }

    // No other test here uses none.ini, so this is a first start. The keep folder is shared with
    // the tests above; the settings are not.
    void nothingToRestore()
    {
        QSettings settings(pathOf(u"none.ini"_s), QSettings::IniFormat);
        WorkspaceSession session(&settings);
        session.setKeepFolder(pathOf(u"kept"_s));
        QVERIFY(!session.restore());
        QCOMPARE(session.sheet().rowCount(), 0);
    }
};

// The sessions need an event loop for their signals but no window, so the application has no
// graphical part. The moc file is included because the class with Q_OBJECT is defined in this
// source file.
QTEST_GUILESS_MAIN(TestWorkspaceSessionFiles)
#include "tst_workspacesessionfiles.moc"
