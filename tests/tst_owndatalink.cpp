// SPDX-License-Identifier: MIT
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
    QTemporaryDir m_dir;

    struct Linked
    {
        explicit Linked(const QString &ini)
            : settings(ini, QSettings::IniFormat)
            , session(&settings)
            , link(view, session)
        {
            view.resize(640, 480);
        }
        QSettings settings;
        CWorkspaceSession session;
        COwnDataView view;
        COwnDataLink link;
    };
    std::unique_ptr<Linked> Make() { return std::make_unique<Linked>(m_dir.filePath(u"s.ini"_s)); }
    // Current against voltage, y = 2x roughly, x from 1 to 5.
    static void Fill(CWorkspaceSession &session)
    {
        CMeasurementSheet &sheet = session.Sheet();
        sheet.SetColumn(0, { u"Current"_s, u"mA"_s });
        sheet.SetColumn(1, { u"Voltage"_s, u"V"_s });
        const char *rows[][2]
            = { { "1", "2.1" }, { "2", "3.9" }, { "3", "6.2" }, { "4", "7.8" }, { "5", "10.1" } };
        for (int i = 0; i < 5; ++i) {
            sheet.SetCell(i, 0, QString::fromLatin1(rows[i][0]));
            sheet.SetCell(i, 1, QString::fromLatin1(rows[i][1]));
        }
        session.NoteSheetEdited();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pointsAndHeadingsFollowTheSheet()
    {
        auto l = Make();
        QCOMPARE(l->view.Points().Size(), 0);
        QVERIFY(!l->view.StudentLine());
        Fill(l->session);
        QCOMPARE(l->view.Points().Size(), 5);
        QCOMPARE(l->view.Points().y[2], 6.2);
        QCOMPARE(l->view.Axes().m_xLabel, u"Current (mA)"_s);
        QCOMPARE(l->view.Axes().m_yLabel, u"Voltage (V)"_s);
        QCOMPARE(l->view.Axes().m_title, u"My own data"_s);
        // The data's range, rounded: every point lies on the plot.
        const CGraphAxes &axes = l->view.Axes();
        for (qsizetype i = 0; i < l->view.Points().Size(); ++i) {
            QVERIFY(l->view.Points().x[i] >= axes.m_xMin);
            QVERIFY(l->view.Points().x[i] <= axes.m_xMin + axes.m_xRange);
            QVERIFY(l->view.Points().y[i] >= axes.m_yMin);
            QVERIFY(l->view.Points().y[i] <= axes.m_yMin + axes.m_yRange);
        }
        // A line to fit, once there are points.
        QVERIFY(l->view.StudentLine());
        // Swapped: voltage across.
        l->session.Swap();
        QCOMPARE(l->view.Axes().m_xLabel, u"Voltage (V)"_s);
        QCOMPARE(l->view.Points().x[2], 6.2);
    }

    void scale_data()
    {
        QTest::addColumn<QStringList>("horizontal");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("range");
        QTest::newRow("typed") << QStringList { u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s } << true
                               << 0.0 << 8.0;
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
        auto l = Make();
        Fill(l->session);
        const double dataMin = l->view.Axes().m_xMin;
        const double dataRange = l->view.Axes().m_xRange;
        l->session.SetAxisTexts(QStringList(5, QString()), horizontal);
        if (typed) {
            QCOMPARE(l->view.Axes().m_xMin, min);
            QCOMPARE(l->view.Axes().m_xRange, range);
            QCOMPARE(l->view.Axes().m_xDivisions, 4);
        } else {
            QCOMPARE(l->view.Axes().m_xMin, dataMin);
            QCOMPARE(l->view.Axes().m_xRange, dataRange);
        }
    }

    void scaleForMeRescales()
    {
        auto l = Make();
        Fill(l->session);
        const OwnScale scale = l->session.ScaleForMe();
        QVERIFY(scale.across.bFound && scale.up.bFound);
        QCOMPARE(l->view.Axes().m_xMin, scale.across.values.front());
        QCOMPARE(l->view.Axes().m_xMin + l->view.Axes().m_xRange, scale.across.values.back());
        QCOMPARE(l->view.Axes().m_yMin, scale.up.values.front());
        QCOMPARE(l->view.Axes().m_yMin + l->view.Axes().m_yRange, scale.up.values.back());
    }

    void fitLineWhileShown()
    {
        auto l = Make();
        Fill(l->session);
        QVERIFY(!ShownFitLine(l->session, l->view.Axes()));
        l->session.ShowFit(true);
        const std::optional<QLineF> line = ShownFitLine(l->session, l->view.Axes());
        QVERIFY(line);
        const CLinearFit fit = l->session.Report().fit;
        QCOMPARE(line->x1(), l->view.Axes().m_xMin);
        QCOMPARE(line->y1(), fit.ValueAt(line->x1()));
        QCOMPARE(line->y2(), fit.ValueAt(line->x2()));
        QVERIFY(fit.m_slope > 1.9 && fit.m_slope < 2.1);
        l->session.ShowFit(false);
        QVERIFY(!ShownFitLine(l->session, l->view.Axes()));
    }

    void residualPlotOnRequest_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("residuals");
        QTest::newRow("fit and plot") << true << true << true;
        QTest::newRow("plot without the fit") << false << true << false;
        QTest::newRow("fit without the plot") << true << false << false;
    }
    void residualPlotOnRequest()
    {
        QFETCH(bool, fit);
        QFETCH(bool, asked);
        QFETCH(bool, residuals);
        auto l = Make();
        Fill(l->session);
        struct
        {
            double m_xMin, m_xRange, m_yMin, m_yRange;
        } dataAxes { l->view.Axes().m_xMin, l->view.Axes().m_xRange, l->view.Axes().m_yMin,
            l->view.Axes().m_yRange };
        l->session.ShowFit(fit);
        l->session.ShowResidualPlot(asked);
        QCOMPARE(l->view.ShowsResiduals(), residuals);
        const CGraphAxes &axes = l->view.Axes();
        if (!residuals) {
            QCOMPARE(axes.m_yLabel, u"Voltage (V)"_s);
            QCOMPARE(axes.m_yMin, dataAxes.m_yMin);
            QCOMPARE(axes.m_yRange, dataAxes.m_yRange);
            return;
        }
        // Every residual on the plot, zero inside it, the same axis across.
        QCOMPARE(axes.m_yLabel, u"Voltage residual (V)"_s);
        QCOMPARE(axes.m_xMin, dataAxes.m_xMin);
        QCOMPARE(axes.m_xRange, dataAxes.m_xRange);
        QVERIFY(axes.m_yMin < 0.0 && axes.m_yMin + axes.m_yRange > 0.0);
        const CLinearFit fitted = l->session.Report().fit;
        const SheetPoints &points = l->view.Points();
        for (qsizetype i = 0; i < points.Size(); ++i) {
            const double r = points.y[i] - fitted.ValueAt(points.x[i]);
            QVERIFY(r >= axes.m_yMin && r <= axes.m_yMin + axes.m_yRange);
        }
        // Off again, or the fit hidden: the points come back on their own axis.
        l->session.ShowResidualPlot(false);
        QVERIFY(!l->view.ShowsResiduals());
        QCOMPARE(l->view.Axes().m_yLabel, u"Voltage (V)"_s);
        l->session.ShowResidualPlot(true);
        QVERIFY(l->view.ShowsResiduals());
        l->session.ShowFit(false);
        QVERIFY(!l->view.ShowsResiduals());
        QCOMPARE(l->view.Axes().m_yMin, dataAxes.m_yMin);
    }

    void keysMoveTheLineInTheSession()
    {
        auto l = Make();
        Fill(l->session);
        l->view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l->view));
        l->view.setFocus();
        QVERIFY(QTest::qWaitFor([&l] { return l->view.hasFocus(); }));
        const QLineF before = *l->view.StudentLine();
        QVERIFY(l->session.StudentLine().isNull());
        QTest::keyClick(&l->view, Qt::Key_3);
        QTest::keyClick(&l->view, Qt::Key_Up, Qt::ShiftModifier);
        const QLineF moved = *l->view.StudentLine();
        QVERIFY(moved != before);
        QCOMPARE(l->session.StudentLine(), moved);
        // The session's line stays the graph's after the sheet changes.
        l->session.Sheet().SetCell(5, 0, u"6"_s);
        l->session.Sheet().SetCell(5, 1, u"12.2"_s);
        l->session.NoteSheetEdited();
        QCOMPARE(l->view.Points().Size(), 6);
        QCOMPARE(*l->view.StudentLine(), moved);
    }
};

QTEST_MAIN(TestOwnDataLink)
#include "tst_owndatalink.moc"
