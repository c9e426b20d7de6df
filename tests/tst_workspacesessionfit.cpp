// SPDX-License-Identifier: MIT
// The own-data session's scale and best fit, and the student's line compared
// with the fit: the note that goes with the fit and a new table, and why
// there is no line.
#include "workspacesessionfixture.h"

// The tests drive a session directly, without a window, and read the outcome from resultsText(),
// the text that the fit, the student's line and the comparison note all feed.
class TestWorkspaceSessionFit : public WorkspaceSessionFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // First the session's own scale is put in the boxes and checked, then one that does not fit:
    // the vertical boxes go from 0 to 4, while the voltages reach 10.1. Then the fit is shown,
    // forced through the origin and joined by a student's line.
    void scaleAndFit()
    {
        WorkspaceSession session;
        fill(session);
        QSignalSpy boxes(&session, &WorkspaceSession::axisTextsChanged);
        QSignalSpy said(&session, &WorkspaceSession::scaleChecked);
        const OwnScale scale = session.scaleForMe();
        QVERIFY(scale.across.found && scale.up.found);
        // Both axes are filled in one step, so the views hear of it once, not twice.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(session.horizontalTexts(), scale.across.texts);
        QCOMPARE(session.verticalTexts(), scale.up.texts);
        QCOMPARE(said.last().first().toString(), scale.text);
        // The recipe's own scale passes the check.
        QCOMPARE(session.checkScale().result, ResultCode::Correct);

        session.setAxisTexts({ u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s }, session.horizontalTexts());
        const OwnScaleVerdict verdict = session.checkScale();
        QVERIFY(verdict.result != ResultCode::Correct);
        QCOMPARE(said.last().first().toString(), verdict.message);

        QVERIFY(session.resultsText().isEmpty());
        session.showFit(true);
        const FitReport report = session.fitReport();
        QVERIFY(report.fitted);
        // The units come from the headings: Voltage (V) over Current (mA).
        QCOMPARE(report.slopeUnit, u"V/mA"_s);
        QVERIFY(session.resultsText().startsWith(report.text));
        session.setModel(FitModel::ThroughOrigin);
        QVERIFY(session.fitReport().intercept.isEmpty());
        session.setStudentLine(QLineF(1.0, 2.0, 5.0, 10.0));
        QVERIFY(session.lineComparison().has_value());
        QVERIFY(session.resultsText().contains(session.lineComparison()->text));
        // Of the 5 rows one holds abc and gives no point. Each of the other 4 counts once: above
        // the line, below it or on it.
        QCOMPARE(
            session.lineFigures().above + session.lineFigures().below + session.lineFigures().on,
            4);
    }

    // Asked how a line compares with the best fit, the session answers
    // with what there is to compare, and changes nothing.
    void compareLine_data()
    {
        QTest::addColumn<bool>("enoughPoints");
        QTest::addColumn<bool>("fitShown");
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QString>("answer"); // "comparison", "reason" or a text's start
        QTest::addColumn<bool>("noted");
        QTest::newRow("fit not shown: asks for it")
            << true << false << QLineF(1, 2, 5, 10)
            << u"To compare your line with the best fit line, press \"Show best fit\" first."_s
            << true;
        QTest::newRow("fit shown: the comparison")
            << true << true << QLineF(1, 2, 5, 10) << u"comparison"_s << false;
        QTest::newRow("no line yet")
            << true << true << QLineF() << u"There is no line of yours on the graph"_s << false;
        // Both ends are at 3 across, so the line has no slope to compare.
        QTest::newRow("an upright line")
            << true << true << QLineF(3, 2, 3, 10) << u"Your line stands upright"_s << false;
        QTest::newRow("one point: why there is no fit")
            << false << false << QLineF(1, 2, 5, 10) << u"reason"_s << false;
    }

    // The results, the sheet's revision and the stored line are taken before the call and compared
    // after it. Only the request to show the fit is noted in the results; the other answers are
    // just said through lineCompared.
    void compareLine()
    {
        QFETCH(bool, enoughPoints);
        QFETCH(bool, fitShown);
        QFETCH(QLineF, line);
        QFETCH(QString, answer);
        QFETCH(bool, noted);
        WorkspaceSession session;
        if (enoughPoints) {
            fill(session);
        } else {
            session.sheet().setCell(0, 0, u"1"_s);
            session.sheet().setCell(0, 1, u"2"_s);
            session.noteSheetEdited();
        }
        session.showFit(fitShown);
        // Differs from the lines in the rows, so a compareLine() that stored its argument would be
        // found out.
        const QLineF studentLine(0.5, 1, 4.5, 9);
        session.setStudentLine(studentLine);
        const QString results = session.resultsText();
        const quint64 revision = session.sheet().revision();
        QSignalSpy compared(&session, &WorkspaceSession::lineCompared);
        QSignalSpy changed(&session, &WorkspaceSession::resultsChanged);
        session.compareLine(line);
        QCOMPARE(compared.count(), 1);
        const QString said = compared.first().first().toString();
        if (answer == u"comparison"_s) {
            const auto comparison
                = compareWithFit(session.points().points, session.fitReport(), line);
            QVERIFY(comparison);
            QCOMPARE(said, comparison->text);
        } else if (answer == u"reason"_s) {
            QCOMPARE(said, session.sheet().noLineReason());
        } else {
            QVERIFY2(said.startsWith(answer), qPrintable(said));
        }
        QCOMPARE(changed.count(), noted ? 1 : 0);
        QCOMPARE(session.resultsText(), noted ? said : results);
        // Nothing else moved.
        QCOMPARE(session.sheet().revision(), revision);
        QCOMPARE(session.studentLine(), studentLine);
        QCOMPARE(session.isFitShown(), fitShown);
        // Asked again, the note is not added twice.
        session.compareLine(line);
        QCOMPARE(changed.count(), noted ? 1 : 0);
    }

    // The note asks for the fit, so it has to go once the fit is shown, and must not return when
    // the fit is hidden again. A new table takes it away too, as it was about the old one.
    void compareNoteGoesWithTheFitAndANewTable()
    {
        WorkspaceSession session;
        fill(session);
        session.compareLine(QLineF(1, 2, 5, 10));
        QVERIFY(session.resultsText().contains(u"Show best fit"_s));
        session.showFit(true);
        QVERIFY(!session.resultsText().contains(u"press \"Show best fit\""_s));
        session.showFit(false);
        QVERIFY(session.resultsText().isEmpty());
        session.compareLine(QLineF(1, 2, 5, 10));
        QVERIFY(!session.resultsText().isEmpty());
        session.newSheet();
        QVERIFY(!session.resultsText().contains(u"Show best fit"_s));
    }

    // One point gives no line. The results then carry the sheet's own reason, which is also
    // checked not to be empty, as two empty texts would compare equal.
    void noLineSaysWhy()
    {
        WorkspaceSession session;
        session.sheet().setCell(0, 0, u"1"_s);
        session.sheet().setCell(0, 1, u"2"_s);
        session.noteSheetEdited();
        session.showFit(true);
        QVERIFY(!session.fitReport().fitted);
        QCOMPARE(session.resultsText(), session.sheet().noLineReason());
        QVERIFY(!session.resultsText().isEmpty());
    }
};

// No graphical application is needed: QLineF belongs to Qt Core.
QTEST_GUILESS_MAIN(TestWorkspaceSessionFit)
#include "tst_workspacesessionfit.moc"
