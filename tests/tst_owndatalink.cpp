// SPDX-License-Identifier: MIT
#include "owndatalinkfixture.h"

#include "app/owndatalink.h"
#include "exercise/graphaxes.h"
#include "graph/owndataview.h"
#include "session/workspacesession.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The graph of the student's own data following the workspace session: the
// points as the columns are shown, the headings on the axes, the scale typed
// or chosen, the fit line while the fit is shown, and the student's line
// moved by keys in the graph and kept in the session.
class TestOwnDataLink : public QObject
{
    Q_OBJECT

private:
    // The directory is deleted along with this object. Each make() names the same s.ini in it, so
    // settings written there outlast the Linked that wrote them.
    QTemporaryDir m_dir;

    // Each test builds its own session and view, so points, scales and lines set by one test are
    // not in the objects of the next.
    std::unique_ptr<Linked> make() { return std::make_unique<Linked>(m_dir.filePath(u"s.ini"_s)); }
    // Current against voltage, y = 2x roughly, x from 1 to 5.
    static void fill(WorkspaceSession &session)
    {
        MeasurementSheet &sheet = session.sheet();
        sheet.setColumn(0, { u"Current"_s, u"mA"_s });
        sheet.setColumn(1, { u"Voltage"_s, u"V"_s });
        // The cells take text, as if typed, so the numbers the tests compare have also been
        // through the sheet's parsing.
        const char *rows[][2]
            = { { "1", "2.1" }, { "2", "3.9" }, { "3", "6.2" }, { "4", "7.8" }, { "5", "10.1" } };
        for (int i = 0; i < 5; ++i) {
            sheet.setCell(i, 0, QString::fromLatin1(rows[i][0]));
            sheet.setCell(i, 1, QString::fromLatin1(rows[i][1]));
        }
        // The cells are set on the sheet directly, and this one call then reports them all to the
        // session. The tests read the view straight afterwards, without running the event loop, so
        // the graph has to be up to date when it returns.
        session.noteSheetEdited();
    }

private slots:
    // QTest runs this before the other tests and skips them if it fails, so none works with a path
    // in a directory that was not created.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pointsAndHeadingsFollowTheSheet()
    {
        auto l = make();
        QCOMPARE(l->view.points().size(), 0);
        QVERIFY(!l->view.studentLine());
        fill(l->session);
        QCOMPARE(l->view.points().size(), 5);
        QCOMPARE(l->view.points().y[2], 6.2);
        QCOMPARE(l->view.axes().m_xLabel, u"Current (mA)"_s);
        QCOMPARE(l->view.axes().m_yLabel, u"Voltage (V)"_s);
        QCOMPARE(l->view.axes().m_title, u"My own data"_s);
        // The data's range, rounded: every point lies on the plot.
        const GraphAxes &axes = l->view.axes();
        for (qsizetype i = 0; i < l->view.points().size(); ++i) {
            QVERIFY(l->view.points().x[i] >= axes.m_xMin);
            QVERIFY(l->view.points().x[i] <= axes.m_xMin + axes.m_xRange);
            QVERIFY(l->view.points().y[i] >= axes.m_yMin);
            QVERIFY(l->view.points().y[i] <= axes.m_yMin + axes.m_yRange);
        }
        // A line to fit, once there are points.
        QVERIFY(l->view.studentLine());
        // Swapped: voltage across.
        l->session.swap();
        QCOMPARE(l->view.axes().m_xLabel, u"Voltage (V)"_s);
        // 6.2 was y[2] before the swap: the values change places along with the headings.
        QCOMPARE(l->view.points().x[2], 6.2);
    }

    void scale_data()
    {
        QTest::addColumn<QStringList>("horizontal");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("range");
        // Five marks bound four divisions: 0 to 8 gives minimum 0, range 8 and a division of 2.
        QTest::newRow("typed") << QStringList { u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s } << true
                               << 0.0 << 8.0;
        // The repeated 2 is enough to turn down the whole scale. In the rows that are not typed
        // the two zeros are only fillers, as scale() reads min and range for a typed scale alone.
        QTest::newRow("not rising")
            << QStringList { u"0"_s, u"2"_s, u"2"_s, u"6"_s, u"8"_s } << false << 0.0 << 0.0;
        QTest::newRow("a word") << QStringList { u"0"_s, u"two"_s, u"4"_s, u"6"_s, u"8"_s } << false
                                << 0.0 << 0.0;
        QTest::newRow("empty") << QStringList { u""_s, u""_s, u""_s, u""_s, u""_s } << false << 0.0
                               << 0.0;
    }
    void scale()
    {
        QFETCH(QStringList, horizontal);
        QFETCH(bool, typed);
        QFETCH(double, min);
        QFETCH(double, range);
        auto l = make();
        fill(l->session);
        // The data's own scale is noted before any text is set, because a rejected scale must
        // leave exactly these values.
        const double dataMin = l->view.axes().m_xMin;
        const double dataRange = l->view.axes().m_xRange;
        // The vertical texts come first and are five empty strings, so only the horizontal axis is
        // put to the test.
        l->session.setAxisTexts(QStringList(5, QString()), horizontal);
        if (typed) {
            QCOMPARE(l->view.axes().m_xMin, min);
            QCOMPARE(l->view.axes().m_xRange, range);
            QCOMPARE(l->view.axes().m_xDivisions, 4);
        } else {
            QCOMPARE(l->view.axes().m_xMin, dataMin);
            QCOMPARE(l->view.axes().m_xRange, dataRange);
        }
    }

    void scaleForMeRescales()
    {
        auto l = make();
        fill(l->session);
        const OwnScale scale = l->session.scaleForMe();
        // front() and back() below need a list that is not empty, so both scales must have been
        // found first.
        QVERIFY(scale.across.found && scale.up.found);
        QCOMPARE(l->view.axes().m_xMin, scale.across.values.front());
        // The end is worked out as minimum plus range, which may round; QCOMPARE allows doubles a
        // tiny relative difference.
        QCOMPARE(l->view.axes().m_xMin + l->view.axes().m_xRange, scale.across.values.back());
        QCOMPARE(l->view.axes().m_yMin, scale.up.values.front());
        QCOMPARE(l->view.axes().m_yMin + l->view.axes().m_yRange, scale.up.values.back());
    }

    void fitLineWhileShown()
    {
        auto l = make();
        fill(l->session);
        QVERIFY(!shownFitLine(l->session, l->view.axes()));
        l->session.showFit(true);
        const std::optional<QLineF> line = shownFitLine(l->session, l->view.axes());
        // QVERIFY leaves the test on failure, so the optional is not dereferenced when empty.
        QVERIFY(line);
        const LinearFit fit = l->session.fitReport().fit;
        QCOMPARE(line->x1(), l->view.axes().m_xMin);
        QCOMPARE(line->y1(), fit.valueAt(line->x1()));
        QCOMPARE(line->y2(), fit.valueAt(line->x2()));
        // For the points of fill() the means are 3 and 6.02, and the slope is 19.9 / 10 = 1.99
        // with an intercept of 0.05.
        QVERIFY(fit.m_slope > 1.9 && fit.m_slope < 2.1);
        l->session.showFit(false);
        QVERIFY(!shownFitLine(l->session, l->view.axes()));
    }

    void residualPlotOnRequest_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("residuals");
        QTest::newRow("fit and plot") << true << true << true;
        // Residuals are distances from the fitted line, so a request without the fit leaves the
        // measured points on show.
        QTest::newRow("plot without the fit") << false << true << false;
        QTest::newRow("fit without the plot") << true << false << false;
    }
    void residualPlotOnRequest()
    {
        QFETCH(bool, fit);
        QFETCH(bool, asked);
        QFETCH(bool, residuals);
        auto l = make();
        fill(l->session);
        // The four numbers are copied out now, since the view's axes change once the residuals are
        // shown.
        struct
        {
            double m_xMin, m_xRange, m_yMin, m_yRange;
        } dataAxes { l->view.axes().m_xMin, l->view.axes().m_xRange, l->view.axes().m_yMin,
            l->view.axes().m_yRange };
        l->session.showFit(fit);
        l->session.showResidualPlot(asked);
        QCOMPARE(l->view.showsResiduals(), residuals);
        const GraphAxes &axes = l->view.axes();
        if (!residuals) {
            QCOMPARE(axes.m_yLabel, u"Voltage (V)"_s);
            QCOMPARE(axes.m_yMin, dataAxes.m_yMin);
            QCOMPARE(axes.m_yRange, dataAxes.m_yRange);
            // The remaining checks apply to a residual plot only.
            return;
        }
        // Every residual on the plot, zero inside it, the same axis across.
        QCOMPARE(axes.m_yLabel, u"Voltage residual (V)"_s);
        QCOMPARE(axes.m_xMin, dataAxes.m_xMin);
        QCOMPARE(axes.m_xRange, dataAxes.m_xRange);
        // Both comparisons are strict, so the zero line lies within the plot and not on its
        // border.
        QVERIFY(axes.m_yMin < 0.0 && axes.m_yMin + axes.m_yRange > 0.0);
        const LinearFit fitted = l->session.fitReport().fit;
        const SheetPoints &points = l->view.points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            // points() must still give the measured values while residuals are drawn. For (5,
            // 10.1) the fit gives 10.0, so r is 0.1; subtracting from values that were residuals
            // already would land far off the axis.
            const double r = points.y[i] - fitted.valueAt(points.x[i]);
            QVERIFY(r >= axes.m_yMin && r <= axes.m_yMin + axes.m_yRange);
        }
        // Off again, or the fit hidden: the points come back on their own axis.
        l->session.showResidualPlot(false);
        QVERIFY(!l->view.showsResiduals());
        QCOMPARE(l->view.axes().m_yLabel, u"Voltage (V)"_s);
        l->session.showResidualPlot(true);
        QVERIFY(l->view.showsResiduals());
        // The request for the residual plot is still on here, so hiding the fit must be enough to
        // bring the measured points back.
        l->session.showFit(false);
        QVERIFY(!l->view.showsResiduals());
        QCOMPARE(l->view.axes().m_yMin, dataAxes.m_yMin);
    }

    void keysMoveTheLineInTheSession()
    {
        auto l = make();
        fill(l->session);
        l->view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l->view));
        l->view.setFocus();
        // Focus arrives only once the window is active, which may take a few events, and keys sent
        // before that could miss the view.
        QVERIFY(QTest::qWaitFor([&l] { return l->view.hasFocus(); }));
        const QLineF before = *l->view.studentLine();
        // The view already offers a line of its own, but the session holds none until the student
        // has moved it.
        QVERIFY(l->session.studentLine().isNull());
        QTest::keyClick(&l->view, Qt::Key_3);
        QTest::keyClick(&l->view, Qt::Key_Up, Qt::ShiftModifier);
        const QLineF moved = *l->view.studentLine();
        QVERIFY(moved != before);
        // The test hands nothing to the session itself, so the line must have travelled there from
        // the view by the link.
        QCOMPARE(l->session.studentLine(), moved);
        // The session's line stays the graph's after the sheet changes.
        l->session.sheet().setCell(5, 0, u"6"_s);
        l->session.sheet().setCell(5, 1, u"12.2"_s);
        l->session.noteSheetEdited();
        QCOMPARE(l->view.points().size(), 6);
        QCOMPARE(*l->view.studentLine(), moved);
    }
};

// The main() made here creates the application object before any test runs, which the view needs
// in order to be shown.
QTEST_MAIN(TestOwnDataLink)
#include "tst_owndatalink.moc"
