// SPDX-License-Identifier: MIT
// The lesson document: its creation and what entering a screen does, in which
// order, and what it carries from one screen to the next.
#include "leastsquares.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screenloader.h"
#include "platform/random.h"

#include <QSemaphore>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestPlotwiseDoc : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void welcomeScreen();
    void entrySetsScreenBeforeTheCatalogue();
    void entryResetsBeforeSettingUp();
    void entryReplacesEditBoxes();
    void entryResetsFailedAttemptsLast();
    void entryAppendsTableToFreshText();
    void entryCarriesTitleRangesSavedLineAndPoints();
    void entryLeavesCompletedAlone();
    void enteringTwiceGivesNewData();
    void outOfRangeScreenIsIgnored();
};

void TestPlotwiseDoc::cleanup()
{
    platform::SetRandSource({});
}

void TestPlotwiseDoc::welcomeScreen()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(7);
    // What the session enters at its start.
    doc.EnterScreen(0);
    QCOMPARE(doc.CurrentScreen(), 0);
    QCOMPARE(doc.DataSet().m_nScreen, 0);
    QCOMPARE(doc.Screens()[0].m_nIndex, 0);
    // The welcome screen: the reset graph record, no points.
    QCOMPARE(doc.Graph().m_xLabel, u" "_s);
    QCOMPARE(doc.Graph().m_yFormat, u"%3.0f"_s);
    QCOMPARE(doc.DataSet().m_points.points.size(), 0);
    // The text is that of the welcome file beside the program (empty while
    // the file is missing).
    QCOMPARE(doc.Screens()[0].m_strText, ReadScreenFile(ScreenFilePath(0)));
    QCOMPARE(
        ScreenFilePath(0), QCoreApplication::applicationDirPath() + u"/Data/Screens/welcome.txt"_s);
}

// The catalogue and the set-up see the new screen number, and the set-up sees
// the ranges the catalogue has just set.
void TestPlotwiseDoc::entrySetsScreenBeforeTheCatalogue()
{
    CPlotwiseDoc doc;
    doc.Graph().m_xMin = 500; // what an earlier screen might have left
    doc.EnterScreen(18);
    QCOMPARE(doc.CurrentScreen(), 18);
    QCOMPARE(doc.DataSet().m_nScreen, 18);
    QCOMPARE(doc.Screens()[18].m_nIndex, 18);
    QCOMPARE(doc.Graph().m_title, u"Resistance"_s);
    QCOMPARE(doc.DataSet().m_studentLine.x1(), 1 + 0.15 * 9);
    QCOMPARE(doc.DataSet().m_studentLine.x2(), 1 + 0.85 * 9);
    QCOMPARE(doc.DataSet().m_studentLine.y1(), 10 + 0.05 * 100);
    QCOMPARE(doc.DataSet().m_points.points.size(), 15);
}

// ResetForScreen, Reset and ClearPoints run before the new screen's settings.
void TestPlotwiseDoc::entryResetsBeforeSettingUp()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(8);
    QCOMPARE(doc.Graph().m_xFormat, u"%5.0f"_s);
    doc.EnterScreen(28);
    QCOMPARE(doc.DataSet().m_systematicError, 4.0);
    doc.EnterScreen(4);
    QCOMPARE(doc.DataSet().m_points.markerColor, QColor(0, 0, 0));

    doc.EnterScreen(18);
    QCOMPARE(doc.Graph().m_xFormat, u"%2.0f"_s);
    QCOMPARE(doc.Graph().m_xMask, u"EE"_s);
    QCOMPARE(doc.DataSet().m_systematicError, 0.0);
    QCOMPARE(doc.DataSet().m_points.markerColor, QColor(0, 255, 0));
    QCOMPARE(doc.DataSet().m_points.points.size(), 15);

    doc.EnterScreen(0);
    QCOMPARE(doc.Graph().m_xLabel, u" "_s);
    QCOMPARE(doc.Graph().m_yLabel, u" "_s);
    QCOMPARE(doc.Graph().m_xDivisions, 10);
    QCOMPARE(doc.Graph().m_yFormat, u"%3.0f"_s);
    QCOMPARE(doc.DataSet().m_bFitLine, false);
    QCOMPARE(doc.DataSet().m_bShowStudentLine, false);
    QCOMPARE(doc.DataSet().m_points.points.size(), 0);
}

void TestPlotwiseDoc::entryReplacesEditBoxes()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(4);
    QCOMPARE(doc.Graph().m_bEditMode, true);
    QVERIFY(doc.Graph().HasEditBoxes());
    QCOMPARE(doc.Graph().m_xTexts.size(), qsizetype(5));
    doc.Graph().SetAxisText(Axis::Vertical, 4, u"100"_s);
    const int set = doc.Graph().m_nEditBoxSet;

    doc.EnterScreen(4);
    QVERIFY(doc.Graph().HasEditBoxes());
    QVERIFY(doc.Graph().m_nEditBoxSet != set);
    QCOMPARE(doc.Graph().m_yTexts.size(), qsizetype(5));
    QVERIFY(doc.Graph().AxisText(Axis::Vertical, 4).isEmpty());

    doc.EnterScreen(5);
    QCOMPARE(doc.Graph().m_bEditMode, false);
    QVERIFY(!doc.Graph().HasEditBoxes());
}

void TestPlotwiseDoc::entryResetsFailedAttemptsLast()
{
    CPlotwiseDoc doc;
    doc.DataSet().m_nFailedAttempts = 4;
    doc.EnterScreen(19);
    QCOMPARE(doc.DataSet().m_nFailedAttempts, 0);
}

void TestPlotwiseDoc::entryAppendsTableToFreshText()
{
    CPlotwiseDoc doc;
    const QString header = u"Set the horizontal axis (x-axis)"_s;
    doc.EnterScreen(4);
    const QString firstText = doc.Screens()[4].m_strText;
    QCOMPARE(firstText.count(header), 1);
    doc.EnterScreen(4);
    QCOMPARE(doc.Screens()[4].m_strText.count(header), 1);
    QCOMPARE(doc.Screens()[4].m_strText.count(u"\r\n"_s), firstText.count(u"\r\n"_s));
    doc.EnterScreen(8);
    QCOMPARE(doc.Screens()[8].m_strText.count(u"Concentration\r\n"_s), 1);
}

void TestPlotwiseDoc::entryCarriesTitleRangesSavedLineAndPoints()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(4);
    const QList<QPointF> scaled = doc.DataSet().m_points.points;
    // What the accepted scaling leaves, as the scaling check would.
    doc.Graph().m_xMin = 400;
    doc.Graph().m_xRange = 400;
    doc.Graph().m_yMin = 150;
    doc.Graph().m_yRange = 100;
    doc.EnterScreen(5);
    QCOMPARE(doc.Graph().m_title, u"Scaling Exercise 1"_s);
    QCOMPARE(doc.Graph().m_xMin, 400.0);
    QCOMPARE(doc.Graph().m_xRange, 400.0);
    QCOMPARE(doc.Graph().m_yMin, 150.0);
    QCOMPARE(doc.Graph().m_yRange, 100.0);
    QCOMPARE(doc.DataSet().m_points.points.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(doc.DataSet().m_points.points[i].x(), scaled[i].x());
        QCOMPARE(doc.DataSet().m_points.points[i].y(), scaled[i].y());
    }
    QCOMPARE(doc.DataSet().m_points.markerColor, QColor(0, 255, 0));

    // A banner keeps the title and ranges; it only blackens the texts.
    doc.EnterScreen(11);
    QCOMPARE(doc.Graph().m_title, u"Scaling Exercise 1"_s);
    QCOMPARE(doc.Graph().m_xMin, 400.0);
    QCOMPARE(doc.Graph().m_titleColor, QColor(0, 0, 0));

    // Without a line accepted on screen 41, 42 and 43 show the
    // least-squares line of all nine of their own points, outlier and all.
    for (int screen : { 42, 43 }) {
        doc.EnterScreen(screen);
        const QLineF pulled = LeastSquaresLine(doc.DataSet().m_points.points);
        QCOMPARE(doc.DataSet().m_bShowSavedLine, true);
        QCOMPARE(doc.DataSet().m_savedLine.x1(), pulled.x1());
        QCOMPARE(doc.DataSet().m_savedLine.y1(), pulled.y1());
        QCOMPARE(doc.DataSet().m_savedLine.y2(), pulled.y2());
        // The true line stays the yellow one on 43; 42's own is without
        // the outlier.
        const QLineF good = screen == 42 ? LeastSquaresLine(doc.DataSet().m_points.points, 6)
                                         : QLineF(2, 20, 9, 90);
        QCOMPARE(doc.DataSet().m_correctLine.y2(), good.y2());
    }

    // The line accepted on screen 41 is shown on 42 and 43.
    doc.EnterScreen(41);
    doc.DataSet().m_savedLine = QLineF(2, 25, 9, 85);
    doc.DataSet().m_nSavedLineScreen = 41;
    doc.DataSet().m_nChosenExponent = -4;
    doc.EnterScreen(42);
    QCOMPARE(doc.DataSet().m_savedLine.y1(), 25.0);
    QCOMPARE(doc.DataSet().m_savedLine.y2(), 85.0);
    QCOMPARE(doc.DataSet().m_bShowSavedLine, true);
    doc.EnterScreen(43);
    QCOMPARE(doc.DataSet().m_savedLine.y2(), 85.0);
    QCOMPARE(doc.DataSet().m_nChosenExponent, -4);
    // m_savedPoints outlive the screens in between.
    QCOMPARE(doc.DataSet().m_savedPoints.points.size(), 8);
    QCOMPARE(doc.DataSet().m_savedPoints.points[3].x(), scaled[3].x());
}

void TestPlotwiseDoc::entryLeavesCompletedAlone()
{
    CPlotwiseDoc doc;
    doc.Screens()[18].m_bCompleted = true;
    doc.EnterScreen(18);
    QCOMPARE(doc.Screens()[18].m_bCompleted, true);
    doc.EnterScreen(19);
    QCOMPARE(doc.Screens()[18].m_bCompleted, true);
    QCOMPARE(doc.Screens()[19].m_bCompleted, false);
}

void TestPlotwiseDoc::enteringTwiceGivesNewData()
{
    platform::SeedRand(2026);
    CPlotwiseDoc doc;
    doc.EnterScreen(18);
    const QList<QPointF> first = doc.DataSet().m_points.points;
    doc.EnterScreen(18);
    QCOMPARE(doc.DataSet().m_points.points.size(), first.size());
    int differing = 0;
    for (int i = 0; i < first.size(); ++i)
        differing += doc.DataSet().m_points.points[i].y() != first[i].y() ? 1 : 0;
    QCOMPARE(differing, first.size());
}

void TestPlotwiseDoc::outOfRangeScreenIsIgnored()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(18);
    doc.EnterScreen(kScreenCount);
    doc.EnterScreen(-1);
    QCOMPARE(doc.CurrentScreen(), 18);
    QCOMPARE(doc.Graph().m_title, u"Resistance"_s);
}

QTEST_MAIN(TestPlotwiseDoc)
#include "tst_plotwisedoc.moc"
