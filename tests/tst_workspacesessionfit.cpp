// SPDX-License-Identifier: MIT
// The own-data session's scale and best fit, and the student's line compared
// with the fit: the note that goes with the fit and a new table, and why
// there is no line.
#include "workspacesessionfixture.h"

class TestWorkspaceSessionFit : public WorkspaceSessionFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void scaleAndFit()
    {
        CWorkspaceSession session;
        Fill(session);
        QSignalSpy boxes(&session, &CWorkspaceSession::axisTextsChanged);
        QSignalSpy said(&session, &CWorkspaceSession::scaleChecked);
        const OwnScale scale = session.ScaleForMe();
        QVERIFY(scale.across.bFound && scale.up.bFound);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(session.HorizontalTexts(), scale.across.texts);
        QCOMPARE(session.VerticalTexts(), scale.up.texts);
        QCOMPARE(said.last().first().toString(), scale.text);
        // The recipe's own scale passes the check.
        QCOMPARE(session.CheckScale().result, ResultCode::Correct);

        session.SetAxisTexts({ u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s }, session.HorizontalTexts());
        const OwnScaleVerdict verdict = session.CheckScale();
        QVERIFY(verdict.result != ResultCode::Correct);
        QCOMPARE(said.last().first().toString(), verdict.message);

        QVERIFY(session.ResultsText().isEmpty());
        session.ShowFit(true);
        const FitReport report = session.Report();
        QVERIFY(report.bFitted);
        QCOMPARE(report.slopeUnit, u"V/mA"_s);
        QVERIFY(session.ResultsText().startsWith(report.text));
        session.SetModel(FitModel::ThroughOrigin);
        QVERIFY(session.Report().intercept.isEmpty());
        session.SetStudentLine(QLineF(1.0, 2.0, 5.0, 10.0));
        QVERIFY(session.Comparison().has_value());
        QVERIFY(session.ResultsText().contains(session.Comparison()->text));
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
        QTest::newRow("an upright line")
            << true << true << QLineF(3, 2, 3, 10) << u"Your line stands upright"_s << false;
        QTest::newRow("one point: why there is no fit")
            << false << false << QLineF(1, 2, 5, 10) << u"reason"_s << false;
    }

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
        const QLineF studentLine(0.5, 1, 4.5, 9);
        session.SetStudentLine(studentLine);
        const QString results = session.ResultsText();
        const quint64 revision = session.Sheet().Revision();
        QSignalSpy compared(&session, &CWorkspaceSession::lineCompared);
        QSignalSpy changed(&session, &CWorkspaceSession::resultsChanged);
        session.CompareLine(line);
        QCOMPARE(compared.count(), 1);
        const QString said = compared.first().first().toString();
        if (answer == u"comparison"_s) {
            const auto comparison = CompareWithFit(session.Points().points, session.Report(), line);
            QVERIFY(comparison);
            QCOMPARE(said, comparison->text);
        } else if (answer == u"reason"_s) {
            QCOMPARE(said, session.Sheet().NoLineReason());
        } else {
            QVERIFY2(said.startsWith(answer), qPrintable(said));
        }
        QCOMPARE(changed.count(), noted ? 1 : 0);
        QCOMPARE(session.ResultsText(), noted ? said : results);
        // Nothing else moved.
        QCOMPARE(session.Sheet().Revision(), revision);
        QCOMPARE(session.StudentLine(), studentLine);
        QCOMPARE(session.FitShown(), fitShown);
        // Asked again, the note is not added twice.
        session.CompareLine(line);
        QCOMPARE(changed.count(), noted ? 1 : 0);
    }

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
};

QTEST_GUILESS_MAIN(TestWorkspaceSessionFit)
#include "tst_workspacesessionfit.moc"
