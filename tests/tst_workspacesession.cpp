// SPDX-License-Identifier: MIT
#include "exercise/measurementsave.h"
#include "session/workspacesession.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The own-data workspace in the core: a file opened on its own thread, with
// progress, cancel and refusal keeping the sheet; save and save as; the
// unsaved state; and the workspace remembered between runs.
class TestWorkspaceSession : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, so a file or ini that one test or data row leaves is still
    // there for the next. Tests keep apart by using their own names, except for the folder "kept",
    // which the restore tests share. The folder goes when the test object is destroyed.
    QTemporaryDir m_dir;

    QString PathOf(const QString &name) const { return m_dir.filePath(name); }
    // Opening with WriteOnly truncates, so a name used again, as refused.csv is by each data row,
    // holds just the new bytes. The file is closed when the local QFile goes, before the caller
    // opens it. A failure ends the program through qFatal, since QVERIFY can't be used in a
    // function that returns a value.
    QString Write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(PathOf(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        return file.fileName();
    }
    // Fills the sheet with five rows, of which four are usable points: row 3 has "abc" where a
    // voltage belongs. Tests rely on both numbers, five for RowCount and four for the points
    // counted against a line.
    static void Fill(CWorkspaceSession &session)
    {
        CMeasurementSheet &sheet = session.Sheet();
        sheet.SetColumn(0, { u"Current"_s, u"mA"_s });
        sheet.SetColumn(1, { u"Voltage"_s, u"V"_s });
        // The cells are texts, and their spelling matters: "4" and "5.00" would show if a save and
        // a read turned them into numbers and back, because the tests compare the text of the
        // cells.
        const char *cells[][2] = { { "1.0", "2.1" }, { "2.0", "3.9" }, { "3.0", "6.2" },
            { "4", "abc" }, { "5.00", "10.1" } };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                sheet.SetCell(r, c, QString::fromLatin1(cells[r][c]));
        // The cells were set on the sheet directly, so the session is told afterwards, once for
        // the whole batch. Tests that call SetCell themselves follow it with the same call.
        session.NoteSheetEdited();
    }
    // Opens and waits for the thread; whether it opened.
    static bool OpenAndWait(CWorkspaceSession &session, const QString &path)
    {
        // The spy must exist before Open, or an early signal would be missed. The wait counts
        // signals that arrive while it runs its event loop, so this helper needs openFinished to
        // come after Open has returned, for a refused file too.
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        session.Open(path);
        // A time-out gives false just as a refusal does. Tests that expect a refusal therefore
        // also count the problem signal, which tells the two apart.
        if (!finished.wait(20000))
            return false;
        return finished.first().first().toBool();
    }
    // Makes a valid two-column file that is long enough to take some time to read.
    // QByteArray::number keeps six significant digits, so from row 200001 on (100000.5) the
    // distance is rounded; tests on such a file count rows and don't compare the late values.
    static QByteArray LongFile(int nRows)
    {
        QByteArray bytes = "Time (s),Distance (m)\n";
        // Twenty bytes a row is ample for the sizes used here: a line has at most six digits, a
        // comma, seven characters of distance and a line end, 15 in all. The reserve spares
        // repeated growth.
        bytes.reserve(nRows * 20);
        for (int n = 0; n < nRows; ++n)
            bytes += QByteArray::number(n) + ',' + QByteArray::number(n * 0.5) + '\n';
        return bytes;
    }

private slots:
    // When initTestCase fails, Qt Test runs none of the test functions, so the others need not
    // check the folder again.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Three sessions follow one file: the first writes it, the second reads, edits and saves it,
    // the third reads the edit. They are built without settings, so the file is the one thing that
    // carries data between them.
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
        // A successful SaveAs makes the path the session's own file, which is what lets the later
        // Save on the second session work without a path.
        QCOMPARE(session.FilePath(), path);
        QVERIFY(!session.HasUnsavedChanges());
        QCOMPARE(unsaved.last().first().toBool(), false);

        CWorkspaceSession other;
        QSignalSpy replaced(&other, &CWorkspaceSession::sheetReplaced);
        QVERIFY(OpenAndWait(other, path));
        // The sheet is replaced once, as a whole; a listener isn't told row by row while the file
        // is read.
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(other.FilePath(), path);
        QVERIFY(!other.HasUnsavedChanges());
        QCOMPARE(other.Sheet().Heading(0), u"Current (mA)"_s);
        QCOMPARE(other.Sheet().Heading(1), u"Voltage (V)"_s);
        QCOMPARE(other.Sheet().RowCount(), 5);
        // Text is compared cell by cell, so "abc" in row 3 has to survive the trip as well as the
        // numbers.
        for (qsizetype r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                QCOMPARE(other.Sheet().Text(r, c), session.Sheet().Text(r, c));
        // The one problem is "abc", found again by reading the file. Row 3 is then set to "8.0"
        // below, and the third session counts 0.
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
        // The parent folder doesn't exist, so the file can't be created. The failed attempt must
        // leave the session as it was: still unsaved, and without taking the path as its own file.
        QVERIFY(!session.SaveAs(PathOf(u"no such folder/data.csv"_s)));
        QCOMPARE(problem.count(), 1);
        QVERIFY(!problem.first().first().toString().isEmpty());
        QVERIFY(session.HasUnsavedChanges());
        QVERIFY(session.FilePath().isEmpty());
    }

    // Each row pairs a file's bytes with a part of the message expected for them;
    // refusedFileKeepsSheet checks the common start of the message itself.
    void refusedFileKeepsSheet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The length is given because the bytes contain zeros: a QByteArray made from the bare
        // literal would stop at the first of them, after 8 bytes instead of 16.
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                  << u"The file is not text"_s;
        QTest::newRow("no numeric column")
            << QByteArray("Name,Colour\nanna,red\nben,blue\n") << u"no column of numbers"_s;
        QTest::newRow("empty") << QByteArray() << u"The file is empty."_s;
        // Ten bytes above the limit, and made of plain digits, so that size is the reason for the
        // refusal and not content that isn't text.
        QTest::newRow("too large")
            << QByteArray(kMaxMeasurementBytes + 10, '1') << u"larger than 50 MB"_s;
    }
    // Starts from a filled, unsaved sheet so that a loss would show: after the refusal the rows,
    // the last cell, the empty path and the unsaved state must all be as Fill left them.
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
        // One message for one refusal. A time-out in OpenAndWait would also give false, but with a
        // count of 0 here.
        QCOMPARE(problem.count(), 1);
        const QString text = problem.first().first().toString();
        // Checked in two parts, the fixed start with the bare file name and then the reason of
        // this row; on failure the whole message is printed.
        QVERIFY2(text.startsWith(u"Plotwise could not open “refused.csv”. "_s), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(replaced.count(), 0);
        QCOMPARE(session.Sheet().RowCount(), 5);
        QCOMPARE(session.Sheet().Text(4, 1), u"10.1"_s);
        QVERIFY(session.FilePath().isEmpty());
        QVERIFY(session.HasUnsavedChanges());
    }

    // Both opens go through the same session, so a refused open must leave it able to start the
    // next one. The spy collects the two messages in the order of the calls.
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
        // The path is encoded to the bytes the system call expects, and mode 0600 lets the owner
        // read and write, so permission isn't what stops the open.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        // Opening a pipe for reading normally blocks until a writer appears. Should that happen
        // here, the 20 seconds would run out with no problem reported, and the count below would
        // fail.
        QVERIFY(!OpenAndWait(session, path));
        QCOMPARE(problem.count(), 1);
        QCOMPARE(problem.first().first().toString(),
            u"Plotwise could not open “pipe.csv”. It is not a regular file."_s);
        QCOMPARE(session.Sheet().RowCount(), 5);
        QVERIFY(QFile::remove(path));
    }

    // The file has 200000 rows so that reading gives several progress steps. The spies on start
    // and progress are set before the open, as the signals may come as soon as it begins.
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
        // More than two, so that progress is reported along the way and not just at the start and
        // the end.
        QVERIFY(progress.count() > 2);
        // Below the lowest fraction allowed, so the first report may be 0.0. Equal neighbours
        // pass, but a step back, such as 0.4 after 0.5, fails.
        double previous = -1.0;
        for (const QList<QVariant> &arguments : progress) {
            const double fraction = arguments.first().toDouble();
            QVERIFY(fraction >= previous);
            QVERIFY(fraction >= 0.0 && fraction <= 1.0);
            previous = fraction;
        }
        // After the loop this holds the last fraction, which must reach the end of the range.
        QCOMPARE(previous, 1.0);
    }

    // A cancel is an answer to the user's own wish: openFinished still comes, with false, but no
    // problem is reported. The sheet and the empty path stay as they were.
    void cancelledOpenKeepsSheet()
    {
        const QString path = Write(u"cancelled.csv"_s, LongFile(300000));
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        session.Open(path);
        // True as soon as Open returns, before the event loop has run; the cancel below relies on
        // an open being under way.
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

    // The session is destroyed straight after Open, when its thread may still be at work on 300000
    // rows. The test is that destruction ends and that the events handled afterwards cause no
    // crash.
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

    // Goes through the session as a student would: ask for a scale, have it checked, spoil it,
    // show the fit, change the model, and draw a line of one's own. Each step builds on the state
    // left by the one before.
    void scaleAndFit()
    {
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy boxes(&session, &CWorkspaceSession::axisTextsChanged);
        QSignalSpy said(&session, &CWorkspaceSession::scaleChecked);
        const OwnScale scale = session.ScaleForMe();
        QVERIFY(scale.across.bFound && scale.up.bFound);
        // Both axes are filled with one signal, so a view doesn't see a new horizontal scale
        // beside an old vertical one.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(session.HorizontalTexts(), scale.across.texts);
        QCOMPARE(session.VerticalTexts(), scale.up.texts);
        QCOMPARE(said.last().first().toString(), scale.text);
        // The recipe's own scale passes the check.
        QCOMPARE(session.CheckScale().result, ResultCode::Correct);

        // The vertical boxes come first in SetAxisTexts, the horizontal ones second. Labels 0 to 4
        // can't hold voltages up to 10.1, while the horizontal boxes are passed back unchanged, so
        // the upright axis is what the verdict is about.
        session.SetAxisTexts({ u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s }, session.HorizontalTexts());
        const OwnScaleVerdict verdict = session.CheckScale();
        QVERIFY(verdict.result != ResultCode::Correct);
        QCOMPARE(said.last().first().toString(), verdict.message);

        // No results are given until the fit is asked for, even though the data is there.
        QVERIFY(session.ResultsText().isEmpty());
        session.ShowFit(true);
        const FitReport report = session.Report();
        QVERIFY(report.bFitted);
        // The unit is that of the upright column over that of the column across: voltage in V,
        // current in mA.
        QCOMPARE(report.slopeUnit, u"V/mA"_s);
        QVERIFY(session.ResultsText().startsWith(report.text));
        // The fit is already shown, and the change of model takes effect at once: the next report
        // has no intercept text.
        session.SetModel(FitModel::ThroughOrigin);
        QVERIFY(session.Report().intercept.isEmpty());
        // From (1, 2) to (5, 10) the slope is (10 - 2) / (5 - 1) = 2, close to the data, so there
        // is a sensible line to compare.
        session.SetStudentLine(QLineF(1.0, 2.0, 5.0, 10.0));
        QVERIFY(session.Comparison().has_value());
        QVERIFY(session.ResultsText().contains(session.Comparison()->text));
        // The three counts share out the usable points: five rows less the one with "abc" leaves
        // 4. How they divide between above, below and on is left open.
        QCOMPARE(
            session.LineFigures().nAbove + session.LineFigures().nBelow + session.LineFigures().nOn,
            4);
    }

    // Asked how a line compares with the best fit, the session answers
    // with what there is to compare, and changes nothing.
    void compareLine_data()
    {
        QTest::addColumn<bool>("enoughPoints");
        QTest::addColumn<bool>("fitShown");
        QTest::addColumn<QLineF>("line");
        // The words "comparison" and "reason" are markers that make the test work out the expected
        // text; other values are matched against the start of the answer.
        QTest::addColumn<QString>("answer"); // "comparison", "reason" or a text's start
        // True where the answer is also put into the results text, which is just the row that asks
        // for the fit to be shown.
        QTest::addColumn<bool>("noted");
        QTest::newRow("fit not shown: asks for it")
            << true << false << QLineF(1, 2, 5, 10)
            << u"To compare your line with the best fit line, press \"Show best fit\" first."_s
            << true;
        QTest::newRow("fit shown: the comparison")
            << true << true << QLineF(1, 2, 5, 10) << u"comparison"_s << false;
        // A null line stands for no line drawn.
        QTest::newRow("no line yet")
            << true << true << QLineF() << u"There is no line of yours on the graph"_s << false;
        // Both ends are at 3 across, so the slope would need a division by zero; the session
        // answers in words instead.
        QTest::newRow("an upright line")
            << true << true << QLineF(3, 2, 3, 10) << u"Your line stands upright"_s << false;
        // The fit isn't shown in this row either, yet the answer is the reason why no line is
        // possible and not the request to show the fit. Too few points therefore comes before a
        // hidden fit.
        QTest::newRow("one point: why there is no fit")
            << false << false << QLineF(1, 2, 5, 10) << u"reason"_s << false;
    }
    // Takes a picture of the session's state, asks for a comparison, and checks that nothing but
    // the expected note has changed.
    void compareLine()
    {
        QFETCH(bool, enoughPoints);
        QFETCH(bool, fitShown);
        QFETCH(QLineF, line);
        QFETCH(QString, answer);
        QFETCH(bool, noted);
        CWorkspaceSession session;
        if (enoughPoints) {
            Fill(session);
        } else {
            session.Sheet().SetCell(0, 0, u"1"_s);
            session.Sheet().SetCell(0, 1, u"2"_s);
            session.NoteSheetEdited();
        }
        session.ShowFit(fitShown);
        // Different from the lines in the data rows, so that if CompareLine stored the line it was
        // asked about, the check on StudentLine would show it.
        const QLineF studentLine(0.5, 1, 4.5, 9);
        session.SetStudentLine(studentLine);
        const QString results = session.ResultsText();
        const quint64 revision = session.Sheet().Revision();
        // The spies are set after the preparation, so they count just what CompareLine causes.
        QSignalSpy compared(&session, &CWorkspaceSession::lineCompared);
        QSignalSpy changed(&session, &CWorkspaceSession::resultsChanged);
        session.CompareLine(line);
        QCOMPARE(compared.count(), 1);
        const QString said = compared.first().first().toString();
        if (answer == u"comparison"_s) {
            // The expected text is worked out from the session's own points and report with the
            // line asked about, so the test doesn't fix the wording of a comparison.
            const auto comparison = CompareWithFit(session.Points().points, session.Report(), line);
            QVERIFY(comparison);
            QCOMPARE(said, comparison->text);
        } else if (answer == u"reason"_s) {
            QCOMPARE(said, session.Sheet().NoLineReason());
        } else {
            QVERIFY2(said.startsWith(answer), qPrintable(said));
        }
        QCOMPARE(changed.count(), noted ? 1 : 0);
        // With a note, the results text is exactly the answer given; without one it equals the
        // text taken before the call.
        QCOMPARE(session.ResultsText(), noted ? said : results);
        // Nothing else moved.
        QCOMPARE(session.Sheet().Revision(), revision);
        QCOMPARE(session.StudentLine(), studentLine);
        QCOMPARE(session.FitShown(), fitShown);
        // Asked again, the note is not added twice.
        session.CompareLine(line);
        QCOMPARE(changed.count(), noted ? 1 : 0);
    }

    // The note asks for the fit, so it has to go once the fit is shown, and hiding the fit again
    // must not bring it back. A new table drops it as well.
    void compareNoteGoesWithTheFitAndANewTable()
    {
        CWorkspaceSession session;
        Fill(session);
        session.CompareLine(QLineF(1, 2, 5, 10));
        QVERIFY(session.ResultsText().contains(u"Show best fit"_s));
        session.ShowFit(true);
        QVERIFY(!session.ResultsText().contains(u"press \"Show best fit\""_s));
        session.ShowFit(false);
        QVERIFY(session.ResultsText().isEmpty());
        session.CompareLine(QLineF(1, 2, 5, 10));
        QVERIFY(!session.ResultsText().isEmpty());
        session.NewSheet();
        QVERIFY(!session.ResultsText().contains(u"Show best fit"_s));
    }

    // One point allows no line. Showing the fit is still accepted, and the results then give the
    // sheet's reason in place of a report.
    void noLineSaysWhy()
    {
        CWorkspaceSession session;
        session.Sheet().SetCell(0, 0, u"1"_s);
        session.Sheet().SetCell(0, 1, u"2"_s);
        session.NoteSheetEdited();
        session.ShowFit(true);
        QVERIFY(!session.Report().bFitted);
        QCOMPARE(session.ResultsText(), session.Sheet().NoLineReason());
        QVERIFY(!session.ResultsText().isEmpty());
    }

    // A table without a file of its own comes back from the kept copy, with its settings from the
    // ini. The inner block plays the first run: the session goes before the settings it points to,
    // and QSettings writes the ini out when destroyed, before the second run reads it.
    void restoresNeverSavedTable()
    {
        const QString ini = PathOf(u"unsaved.ini"_s);
        {
            QSettings settings(ini, QSettings::IniFormat);
            CWorkspaceSession session(&settings);
            session.SetKeepFolder(PathOf(u"kept"_s));
            Fill(session);
            // The swap puts column 1 across. The second run must find AcrossColumn at 1 with the
            // headings still in their own columns, so the order is kept apart from the cells.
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
        // True says that there is something to restore, not that it is done: the table is read by
        // an open of its own, whose result comes with openFinished.
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(replaced.count(), 1);
        QVERIFY(!session.IsOpening());
        QVERIFY(session.FilePath().isEmpty());
        // Being read from the kept copy doesn't make the table saved, and the copy's path must not
        // show as the user's file.
        QVERIFY(session.HasUnsavedChanges());
        QCOMPARE(session.Sheet().RowCount(), 5);
        QCOMPARE(session.Sheet().Text(3, 1), u"abc"_s);
        QCOMPARE(session.Sheet().Text(4, 0), u"5.00"_s);
        QCOMPARE(session.Sheet().Heading(0), u"Current (mA)"_s);
        QCOMPARE(session.Sheet().AcrossColumn(), 1);
        QCOMPARE(session.AcrossTransform(), ColumnTransform::NaturalLog);
        // Two texts were set and five come back: the boxes left over are empty texts, so the list
        // keeps its length.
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

    // The table has a heading and not one value. Remember and Restore must not count on rows or
    // points to decide whether there is something to bring back.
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
        // Column 1 was given neither name nor unit, and its heading comes back empty.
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
            // The swap comes after SaveAs, so a second save is needed for the file to be up to
            // date; the restored session must then have nothing unsaved.
            session.Swap();
            QVERIFY(session.Save());
            // Set after the last save. The boxes are remembered with the workspace, and the
            // restored session still counts as saved.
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

    // Three runs: the first leaves an edit unsaved, the second gets it back and saves it, the
    // third reads it from the file.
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
            // The file on disk still has "2.1" here. The new value reaches the next run through
            // the kept copy, not through edited.csv.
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
            // Save must write to edited.csv, although the table was read from the kept copy; the
            // third run finds "2.2" there.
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
        // The rows share one ini, so in a full run this one meets the "on" left by the rows
        // before. It passes only if Remember also stores the plain "off".
        QTest::newRow("residual plot off") << false << false;
    }
    // The residual plot, the shown fit and the model are to come back together, for a table that
    // has its own saved file.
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
        // Set before Restore, so that it catches the signal whenever it comes during the restore.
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
    // Remember(false) stores the workspace without its unsaved changes. Remember is called with
    // them first, so there is a kept copy to take away and an earlier state in the ini to replace.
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
            // The copy must go at once: left behind, it could bring back in the next run the
            // changes that were let go.
            session.Remember(false);
            QVERIFY(!QFileInfo::exists(kept));
        }
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        // A table that was not saved consists of unsaved changes alone, so once they are let go
        // nothing is left. There is no open to wait for, and the row ends here.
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
        // The edit had made this "2.2" and the swap had put column 1 across. Both came after
        // SaveAs, so both are gone.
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
        // Removed between the two runs, while the ini still names it.
        QVERIFY(QFile::remove(path));
        QSettings settings(ini, QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QSignalSpy finished(&session, &CWorkspaceSession::openFinished);
        QSignalSpy problem(&session, &CWorkspaceSession::problem);
        // Still true, as a file is remembered. That it is missing comes out when it is opened:
        // openFinished gives false, with one message as for a file opened by hand.
        QVERIFY(session.Restore());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(problem.count(), 1);
        QVERIFY(problem.first().first().toString().startsWith(
            u"Plotwise could not open “gone.csv”."_s));
        QCOMPARE(session.Sheet().RowCount(), 0);
        // Opening another file afterwards is an open like any other.
        QVERIFY(OpenAndWait(session, Write(u"another.csv"_s, "x,y\n1,2\n3,5\n")));
        // The list may hold empty texts, so asking whether the list is empty wouldn't do. Joined
        // without a separator, the result is empty just when each box is.
        QVERIFY(session.VerticalTexts().join(QString()).isEmpty());
    }

    // The ini doesn't exist yet, and QSettings treats that as having no values. Restore then says
    // false and leaves the sheet empty.
    void nothingToRestore()
    {
        QSettings settings(PathOf(u"none.ini"_s), QSettings::IniFormat);
        CWorkspaceSession session(&settings);
        session.SetKeepFolder(PathOf(u"kept"_s));
        QVERIFY(!session.Restore());
        QCOMPARE(session.Sheet().RowCount(), 0);
    }
};

// Makes a QCoreApplication without a window system: enough for the event loop that the spies and
// processEvents need, and able to run where there is no display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestWorkspaceSession)
#include "tst_workspacesession.moc"
