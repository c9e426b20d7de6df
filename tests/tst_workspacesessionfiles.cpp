// SPDX-License-Identifier: MIT
// The own-data session's files: saving and opening again, refused, missing
// and endless files, the progress and cancelling of a long opening, and the
// workspace brought back at the next start, or not when its changes were let
// go or its file is gone.
#include "workspacesessionfixture.h"

class TestWorkspaceSessionFiles : public WorkspaceSessionFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void saveAndOpenAgain()
    {
        CWorkspaceSession session;
        QVERIFY(!session.HasUnsavedChanges());
        QSignalSpy unsaved(&session, &CWorkspaceSession::unsavedChanged);
        Fill(session);
        QVERIFY(session.HasUnsavedChanges());
        QCOMPARE(unsaved.last().first().toBool(), true);
        // Without a file of its own, Save has nowhere to write.
        QVERIFY(!session.Save());
        const QString path = PathOf(u"roundtrip.csv"_s);
        QVERIFY(session.SaveAs(path));
        QCOMPARE(session.FilePath(), path);
        QVERIFY(!session.HasUnsavedChanges());
        QCOMPARE(unsaved.last().first().toBool(), false);

        CWorkspaceSession other;
        QSignalSpy replaced(&other, &CWorkspaceSession::sheetReplaced);
        QVERIFY(OpenAndWait(other, path));
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(other.FilePath(), path);
        QVERIFY(!other.HasUnsavedChanges());
        QCOMPARE(other.Sheet().Heading(0), u"Current (mA)"_s);
        QCOMPARE(other.Sheet().Heading(1), u"Voltage (V)"_s);
        QCOMPARE(other.Sheet().RowCount(), 5);
        for (qsizetype r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(other.Sheet().Text(r, c), session.Sheet().Text(r, c));
        QCOMPARE(other.Sheet().ProblemCount(), 1);

        // An edit makes it unsaved; a save to its own file makes it saved.
        other.Sheet().SetCell(3, 1, u"8.0"_s);
        other.NoteSheetEdited();
        QVERIFY(other.HasUnsavedChanges());
        QVERIFY(other.Save());
        QVERIFY(!other.HasUnsavedChanges());
        CWorkspaceSession third;
        QVERIFY(OpenAndWait(third, path));
        QCOMPARE(third.Sheet().Text(3, 1), u"8.0"_s);
        QCOMPARE(third.Sheet().ProblemCount(), 0);
        // A swap is a change too.
        third.Swap();
        QVERIFY(third.HasUnsavedChanges());
        QCOMPARE(third.Sheet().AcrossColumn(), 1);
    }

    void saveThatFailsKeepsUnsaved()
    {
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        QVERIFY(!session.SaveAs(PathOf(u"no such folder/data.csv"_s)));
        QCOMPARE(problem.count(), 1);
        QVERIFY(!problem.first().first().toString().isEmpty());
        QVERIFY(session.HasUnsavedChanges());
        QVERIFY(session.FilePath().isEmpty());
    }

    void refusedFileKeepsSheet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                  << u"The file is not text"_s;
        QTest::newRow("no numeric column")
            << QByteArray("Name,Colour\nanna,red\nben,blue\n") << u"no column of numbers"_s;
        QTest::newRow("empty") << QByteArray() << u"The file is empty."_s;
        QTest::newRow("too large")
            << QByteArray(kMaxMeasurementBytes + 10, '1') << u"larger than 50 MB"_s;
    }

    void refusedFileKeepsSheet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = Write(u"refused.csv"_s, bytes);
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        QSignalSpy replaced(&session, &CWorkspaceSession::sheetReplaced);
        QVERIFY(!OpenAndWait(session, path));
        QCOMPARE(problem.count(), 1);
        const QString text = problem.first().first().toString();
        QVERIFY2(text.startsWith(u"Plotwise could not open “refused.csv”. "_s), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(replaced.count(), 0);
        QCOMPARE(session.Sheet().RowCount(), 5);
        QCOMPARE(session.Sheet().Text(4, 1), u"10.1"_s);
        QVERIFY(session.FilePath().isEmpty());
        QVERIFY(session.HasUnsavedChanges());
    }

    void missingFileAndFolder()
    {
        CWorkspaceSession session;
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        QVERIFY(!OpenAndWait(session, PathOf(u"absent.csv"_s)));
        QVERIFY(!OpenAndWait(session, m_dir.path()));
        QCOMPARE(problem.count(), 2);
        QVERIFY(problem.at(0).first().toString().startsWith(
            u"Plotwise could not open “absent.csv”."_s));
        QVERIFY(problem.at(1).first().toString().contains(u"It is a folder, not a file."_s));
    }

    void namedPipeRefusedAtOnce()
    {
        // A pipe that no program writes to: opened without waiting, refused.
        const QString path = PathOf(u"pipe.csv"_s);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        QVERIFY(!OpenAndWait(session, path));
        QCOMPARE(problem.count(), 1);
        QCOMPARE(problem.first().first().toString(),
            u"Plotwise could not open “pipe.csv”. It is not a regular file."_s);
        QCOMPARE(session.Sheet().RowCount(), 5);
        QVERIFY(QFile::remove(path));
    }

    void longFileReportsProgress()
    {
        const QString path = Write(u"long.csv"_s, LongFile(200000));
        CWorkspaceSession session;
        QSignalSpy progress(&session, &CWorkspaceSession::openProgress);
        QSignalSpy started(&session, &CWorkspaceSession::openStarted);
        QVERIFY(OpenAndWait(session, path));
        QCOMPARE(started.count(), 1);
        QVERIFY(!session.IsOpening());
        QCOMPARE(session.Sheet().RowCount(), 200000);
        QCOMPARE(session.Sheet().Heading(1), u"Distance (m)"_s);
        // Queued progress may still arrive after the end: take it in.
        QCoreApplication::processEvents();
        QVERIFY(progress.count() > 2);
        double previous = -1.0;
        for (const QList<QVariant> &arguments : progress) {
            const double fraction = arguments.first().toDouble();
            QVERIFY(fraction >= previous);
            QVERIFY(fraction >= 0.0 && fraction <= 1.0);
            previous = fraction;
        }
        QCOMPARE(previous, 1.0);
    }

    void cancelledOpenKeepsSheet()
    {
        const QString path = Write(u"cancelled.csv"_s, LongFile(300000));
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        session.Open(path);
        QVERIFY(session.IsOpening());
        session.CancelOpen();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(problem.count(), 0);
        QCOMPARE(session.Sheet().RowCount(), 5);
        QCOMPARE(session.Sheet().Heading(0), u"Current (mA)"_s);
        QVERIFY(session.FilePath().isEmpty());
        // And the same file opens when left alone.
        QVERIFY(OpenAndWait(session, path));
        QCOMPARE(session.Sheet().RowCount(), 300000);
    }

    void destroyedWhileOpening()
    {
        const QString path = Write(u"destroyed.csv"_s, LongFile(300000));
        auto pSession = std::make_unique<CWorkspaceSession>();
        pSession->Open(path);
        pSession.reset();
        // Progress queued before the end must not reach the session gone.
        QCoreApplication::processEvents();
        QVERIFY(!pSession);
    }

    void restoresNeverSavedTable()
    {
        const QString ini = PathOf(u"unsaved.ini"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            Fill(session);
            session.Swap();
            session.SetTransforms(ColumnTransform::NaturalLog, ColumnTransform::None);
            session.SetAxisTexts({ u"0"_s, u"1"_s }, { u"5"_s });
            session.SetModel(FitModel::ThroughOrigin);
            session.ShowFit(true);
            session.Remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QSignalSpy replaced(&session, &CWorkspaceSession::sheetReplaced);
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(replaced.count(), 1);
        QVERIFY(!session.IsOpening());
        QVERIFY(session.FilePath().isEmpty());
        QVERIFY(session.HasUnsavedChanges());
        QCOMPARE(session.Sheet().RowCount(), 5);
        QCOMPARE(session.Sheet().Text(3, 1), u"abc"_s);
        QCOMPARE(session.Sheet().Text(4, 0), u"5.00"_s);
        QCOMPARE(session.Sheet().Heading(0), u"Current (mA)"_s);
        QCOMPARE(session.Sheet().AcrossColumn(), 1);
        QCOMPARE(session.AcrossTransform(), ColumnTransform::NaturalLog);
        QCOMPARE(session.VerticalTexts(),
            QStringList({ u"0"_s, u"1"_s, QString(), QString(), QString() }));
        QCOMPARE(session.HorizontalTexts().first(), u"5"_s);
        QCOMPARE(session.Model(), FitModel::ThroughOrigin);
        QVERIFY(session.FitShown());
        // Still unsaved after another edit, until saved.
        session.Sheet().SetCell(0, 0, u"1.5"_s);
        session.NoteSheetEdited();
        QVERIFY(session.HasUnsavedChanges());
        QVERIFY(session.SaveAs(PathOf(u"restored.csv"_s)));
        QVERIFY(!session.HasUnsavedChanges());
    }

    void restoresHeadingsOfEmptyTable()
    {
        const QString ini = PathOf(u"headings.ini"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            session.Sheet().SetColumn(0, { u"Mass"_s, u"kg"_s });
            session.NoteSheetEdited();
            session.Remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(session.Sheet().Heading(0), u"Mass (kg)"_s);
        QCOMPARE(session.Sheet().Heading(1), QString());
        QCOMPARE(session.Sheet().UsablePointCount(), 0);
    }

    void restoresSavedFile()
    {
        const QString ini = PathOf(u"saved.ini"_s);
        const QString path = PathOf(u"remembered.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            Fill(session);
            QVERIFY(session.SaveAs(path));
            session.Swap();
            QVERIFY(session.Save());
            session.SetAxisTexts({ u"2"_s }, { u"4"_s });
            session.Remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(session.FilePath(), path);
        QVERIFY(!session.HasUnsavedChanges());
        QCOMPARE(session.Sheet().RowCount(), 5);
        QCOMPARE(session.Sheet().AcrossColumn(), 1);
        QCOMPARE(session.VerticalTexts().first(), u"2"_s);
        QCOMPARE(session.HorizontalTexts().first(), u"4"_s);
    }

    void restoresEditsOfSavedFile()
    {
        const QString ini = PathOf(u"edited.ini"_s);
        const QString path = PathOf(u"edited.csv"_s);
        const QString kept = PathOf(u"kept/workspace.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            Fill(session);
            QVERIFY(session.SaveAs(path));
            session.Sheet().SetCell(0, 1, u"2.2"_s);
            session.NoteSheetEdited();
            session.Remember();
            QVERIFY(QFileInfo(kept).isFile());
        }
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
            QVERIFY(session.Restore());
            QVERIFY(finished.wait(20000));
            // The edit comes back, still unsaved, and the table keeps its file.
            QCOMPARE(session.FilePath(), path);
            QVERIFY(session.HasUnsavedChanges());
            QCOMPARE(session.Sheet().Text(0, 1), u"2.2"_s);
            QVERIFY(session.Save());
            session.Remember();
            // Saved: the copy has gone.
            QVERIFY(!QFileInfo::exists(kept));
        }
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QVERIFY(!session.HasUnsavedChanges());
        QCOMPARE(session.Sheet().Text(0, 1), u"2.2"_s);
    }

    void residualPlotComesBack_data()
    {
        QTest::addColumn<bool>("residual");
        QTest::addColumn<bool>("origin");
        QTest::newRow("residual plot on") << true << false;
        QTest::newRow("residual plot on, through the origin") << true << true;
        QTest::newRow("residual plot off") << false << false;
    }

    void residualPlotComesBack()
    {
        QFETCH(bool, residual);
        QFETCH(bool, origin);
        const QString ini = PathOf(u"residual.ini"_s);
        const QString path = PathOf(u"residual.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            Fill(session);
            QVERIFY(session.SaveAs(path));
            session.ShowFit(true);
            session.SetModel(origin ? FitModel::ThroughOrigin : FitModel::WithIntercept);
            // On and off again first: the last state is the one kept.
            session.ShowResidualPlot(!residual);
            session.ShowResidualPlot(residual);
            QCOMPARE(session.ResidualPlot(), residual);
            session.Remember();
        }
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QSignalSpy shown(&session, &CWorkspaceSession::fitShown);
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(session.FitShown());
        QCOMPARE(session.ResidualPlot(), residual);
        QCOMPARE(session.Model(), origin ? FitModel::ThroughOrigin : FitModel::WithIntercept);
        // The views hear of it once the table is read.
        QVERIFY(shown.count() > 0);
    }

    void changesLetGoAreNotRemembered_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("table never saved") << false;
        QTest::newRow("edited file") << true;
    }

    void changesLetGoAreNotRemembered()
    {
        QFETCH(bool, withFile);
        const QString ini = PathOf(u"letgo.ini"_s);
        const QString path = PathOf(u"letgo.csv"_s);
        const QString kept = PathOf(u"kept/workspace.csv"_s);
        {
            // A run that kept a copy, then one whose changes are let go.
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            Fill(session);
            if (withFile)
                QVERIFY(session.SaveAs(path));
            session.Sheet().SetCell(0, 1, u"2.2"_s);
            session.Swap();
            session.NoteSheetEdited();
            session.SetAxisTexts({ u"0"_s, u"2"_s }, { u"1"_s });
            session.Remember();
            QVERIFY(QFileInfo(kept).isFile());
            QVERIFY(session.HasUnsavedChanges());
            session.Remember(false);
            QVERIFY(!QFileInfo::exists(kept));
        }
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        if (!withFile) {
            QVERIFY(!session.Restore());
            QCOMPARE(session.Sheet().RowCount(), 0);
            return;
        }
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        // The file as saved: its text, its columns' order, nothing unsaved;
        // the boxes along the axes are the student's still.
        QCOMPARE(session.FilePath(), path);
        QVERIFY(!session.HasUnsavedChanges());
        QCOMPARE(session.Sheet().Text(0, 1), u"2.1"_s);
        QCOMPARE(session.Sheet().AcrossColumn(), 0);
        QCOMPARE(session.VerticalTexts().first(), u"0"_s);
        QCOMPARE(session.HorizontalTexts().first(), u"1"_s);
    }

    void rememberedFileGone()
    {
        const QString ini = PathOf(u"gone.ini"_s);
        const QString path = PathOf(u"gone.csv"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            Fill(session);
            QVERIFY(session.SaveAs(path));
            session.Remember();
        }
        QVERIFY(QFile::remove(path));
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(problem.count(), 1);
        QVERIFY(problem.first().first().toString().startsWith(
            u"Plotwise could not open “gone.csv”."_s));
        QCOMPARE(session.Sheet().RowCount(), 0);
        // Opening another file afterwards is an open like any other.
        QVERIFY(OpenAndWait(session, Write(u"another.csv"_s, "x,y\n1,2\n3,5\n")));
        QVERIFY(session.VerticalTexts().join(QString()).isEmpty());
    }

    void nothingToRestore()
    {
        QSettings settings(PathOf(u"none.ini"_s), QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QVERIFY(!session.Restore());
        QCOMPARE(session.Sheet().RowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceSessionFiles)
#include "tst_workspacesessionfiles.moc"
