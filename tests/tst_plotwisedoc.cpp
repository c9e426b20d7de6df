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
    QCOMPARE(doc.m_nScreen, 0);
    QCOMPARE(doc.m_dataSet.m_nScreen, 0);
    QCOMPARE(doc.m_screens[0].m_nIndex, 0);
    // The welcome screen: the reset graph record, no points.
    QCOMPARE(doc.m_graph.m_xLabel, u" "_s);
    QCOMPARE(doc.m_graph.m_yFormat, u"%3.0f"_s);
    QCOMPARE(doc.m_dataSet.m_points.m_nCount, 0);
    // The text is that of the welcome file beside the program (empty while
    // the file is missing).
    QCOMPARE(doc.m_screens[0].m_strText, ReadScreenFile(ScreenFilePath(0)));
    QCOMPARE(
        ScreenFilePath(0), QCoreApplication::applicationDirPath() + u"/Data/Screens/welcome.txt"_s);
}

// The catalogue and the set-up see the new screen number, and the set-up sees
// the ranges the catalogue has just set.
void TestPlotwiseDoc::entrySetsScreenBeforeTheCatalogue()
{
    CPlotwiseDoc doc;
    doc.m_graph.m_xMin = 500; // what an earlier screen might have left
    doc.EnterScreen(18);
    QCOMPARE(doc.m_nScreen, 18);
    QCOMPARE(doc.m_dataSet.m_nScreen, 18);
    QCOMPARE(doc.m_screens[18].m_nIndex, 18);
    QCOMPARE(doc.m_graph.m_title, u"Resistance"_s);
    QCOMPARE(doc.m_dataSet.m_studentLine.m_start.m_x, 1 + 0.15 * 9);
    QCOMPARE(doc.m_dataSet.m_studentLine.m_end.m_x, 1 + 0.85 * 9);
    QCOMPARE(doc.m_dataSet.m_studentLine.m_start.m_y, 10 + 0.05 * 100);
    QCOMPARE(doc.m_dataSet.m_points.m_nCount, 15);
}

// ResetForScreen, Reset and ClearPoints run before the new screen's settings.
void TestPlotwiseDoc::entryResetsBeforeSettingUp()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(8);
    QCOMPARE(doc.m_graph.m_xFormat, u"%5.0f"_s);
    doc.EnterScreen(28);
    QCOMPARE(doc.m_dataSet.m_systematicError, 4.0);
    doc.EnterScreen(4);
    QCOMPARE(doc.m_dataSet.m_points.m_markerColor, COLORREF(0x000000));

    doc.EnterScreen(18);
    QCOMPARE(doc.m_graph.m_xFormat, u"%2.0f"_s);
    QCOMPARE(doc.m_graph.m_xMask, u"EE"_s);
    QCOMPARE(doc.m_dataSet.m_systematicError, 0.0);
    QCOMPARE(doc.m_dataSet.m_points.m_markerColor, COLORREF(0x00FF00));
    QCOMPARE(doc.m_dataSet.m_points.m_nCount, 15);

    doc.EnterScreen(0);
    QCOMPARE(doc.m_graph.m_xLabel, u" "_s);
    QCOMPARE(doc.m_graph.m_yLabel, u" "_s);
    QCOMPARE(doc.m_graph.m_xDivisions, 10);
    QCOMPARE(doc.m_graph.m_yFormat, u"%3.0f"_s);
    QCOMPARE(doc.m_dataSet.m_bFitLine, 0);
    QCOMPARE(doc.m_dataSet.m_bShowStudentLine, 0);
    QCOMPARE(doc.m_dataSet.m_points.m_nCount, 0);
}

void TestPlotwiseDoc::entryReplacesEditBoxes()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(4);
    QCOMPARE(doc.m_graph.m_bEditMode, 1);
    QVERIFY(doc.m_graph.HasEditBoxes());
    QCOMPARE(doc.m_graph.m_xTexts.size(), qsizetype(5));
    doc.m_graph.SetAxisText(Axis::Vertical, 4, u"100"_s);
    const int set = doc.m_graph.m_nEditBoxSet;

    doc.EnterScreen(4);
    QVERIFY(doc.m_graph.HasEditBoxes());
    QVERIFY(doc.m_graph.m_nEditBoxSet != set);
    QCOMPARE(doc.m_graph.m_yTexts.size(), qsizetype(5));
    QVERIFY(doc.m_graph.AxisText(Axis::Vertical, 4).isEmpty());

    doc.EnterScreen(5);
    QCOMPARE(doc.m_graph.m_bEditMode, 0);
    QVERIFY(!doc.m_graph.HasEditBoxes());
}

void TestPlotwiseDoc::entryResetsFailedAttemptsLast()
{
    CPlotwiseDoc doc;
    doc.m_dataSet.m_nFailedAttempts = 4;
    doc.EnterScreen(19);
    QCOMPARE(doc.m_dataSet.m_nFailedAttempts, 0);
}

void TestPlotwiseDoc::entryAppendsTableToFreshText()
{
    CPlotwiseDoc doc;
    const QString header = u"Set the horizontal axis (x-axis)"_s;
    doc.EnterScreen(4);
    const QString firstText = doc.m_screens[4].m_strText;
    QCOMPARE(firstText.count(header), 1);
    doc.EnterScreen(4);
    QCOMPARE(doc.m_screens[4].m_strText.count(header), 1);
    QCOMPARE(doc.m_screens[4].m_strText.count(u"\r\n"_s), firstText.count(u"\r\n"_s));
    doc.EnterScreen(8);
    QCOMPARE(doc.m_screens[8].m_strText.count(u"Concentration\r\n"_s), 1);
}

void TestPlotwiseDoc::entryCarriesTitleRangesSavedLineAndPoints()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(4);
    const CPointData scaled = doc.m_dataSet.m_points;
    // What the accepted scaling leaves, as the scaling check would.
    doc.m_graph.m_xMin = 400;
    doc.m_graph.m_xRange = 400;
    doc.m_graph.m_yMin = 150;
    doc.m_graph.m_yRange = 100;
    doc.EnterScreen(5);
    QCOMPARE(doc.m_graph.m_title, u"Scaling Exercise 1"_s);
    QCOMPARE(doc.m_graph.m_xMin, 400.0);
    QCOMPARE(doc.m_graph.m_xRange, 400.0);
    QCOMPARE(doc.m_graph.m_yMin, 150.0);
    QCOMPARE(doc.m_graph.m_yRange, 100.0);
    QCOMPARE(doc.m_dataSet.m_points.m_nCount, 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(doc.m_dataSet.m_points[i].m_x, scaled[i].m_x);
        QCOMPARE(doc.m_dataSet.m_points[i].m_y, scaled[i].m_y);
    }
    QCOMPARE(doc.m_dataSet.m_points.m_markerColor, COLORREF(0x00FF00));

    // A banner keeps the title and ranges; it only blackens the texts.
    doc.EnterScreen(11);
    QCOMPARE(doc.m_graph.m_title, u"Scaling Exercise 1"_s);
    QCOMPARE(doc.m_graph.m_xMin, 400.0);
    QCOMPARE(doc.m_graph.m_titleColor, COLORREF(0x000000));

    // Without a line accepted on screen 41, 42 and 43 show the
    // least-squares line of all nine of their own points, outlier and all.
    for (int screen : { 42, 43 }) {
        doc.EnterScreen(screen);
        const CLine pulled = LeastSquaresLine(doc.m_dataSet.m_points);
        QCOMPARE(doc.m_dataSet.m_bShowSavedLine, 1);
        QCOMPARE(doc.m_dataSet.m_savedLine.m_start.m_x, pulled.m_start.m_x);
        QCOMPARE(doc.m_dataSet.m_savedLine.m_start.m_y, pulled.m_start.m_y);
        QCOMPARE(doc.m_dataSet.m_savedLine.m_end.m_y, pulled.m_end.m_y);
        // The true line stays the yellow one on 43; 42's own is without
        // the outlier.
        const CLine good
            = screen == 42 ? LeastSquaresLine(doc.m_dataSet.m_points, 6) : CLine(2, 20, 9, 90);
        QCOMPARE(doc.m_dataSet.m_correctLine.m_end.m_y, good.m_end.m_y);
    }

    // The line accepted on screen 41 is shown on 42 and 43.
    doc.EnterScreen(41);
    doc.m_dataSet.m_savedLine = CLine(2, 25, 9, 85);
    doc.m_dataSet.m_nSavedLineScreen = 41;
    doc.m_dataSet.m_nChosenExponent = -4;
    doc.EnterScreen(42);
    QCOMPARE(doc.m_dataSet.m_savedLine.m_start.m_y, 25.0);
    QCOMPARE(doc.m_dataSet.m_savedLine.m_end.m_y, 85.0);
    QCOMPARE(doc.m_dataSet.m_bShowSavedLine, 1);
    doc.EnterScreen(43);
    QCOMPARE(doc.m_dataSet.m_savedLine.m_end.m_y, 85.0);
    QCOMPARE(doc.m_dataSet.m_nChosenExponent, -4);
    // m_savedPoints outlive the screens in between.
    QCOMPARE(doc.m_dataSet.m_savedPoints.m_nCount, 8);
    QCOMPARE(doc.m_dataSet.m_savedPoints[3].m_x, scaled[3].m_x);
}

void TestPlotwiseDoc::entryLeavesCompletedAlone()
{
    CPlotwiseDoc doc;
    doc.m_screens[18].m_bCompleted = 1;
    doc.EnterScreen(18);
    QCOMPARE(doc.m_screens[18].m_bCompleted, 1);
    doc.EnterScreen(19);
    QCOMPARE(doc.m_screens[18].m_bCompleted, 1);
    QCOMPARE(doc.m_screens[19].m_bCompleted, 0);
}

void TestPlotwiseDoc::enteringTwiceGivesNewData()
{
    platform::SeedRand(2026);
    CPlotwiseDoc doc;
    doc.EnterScreen(18);
    const CPointData first = doc.m_dataSet.m_points;
    doc.EnterScreen(18);
    QCOMPARE(doc.m_dataSet.m_points.m_nCount, first.m_nCount);
    int differing = 0;
    for (int i = 0; i < first.m_nCount; ++i)
        differing += doc.m_dataSet.m_points[i].m_y != first[i].m_y ? 1 : 0;
    QCOMPARE(differing, first.m_nCount);
}

void TestPlotwiseDoc::outOfRangeScreenIsIgnored()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(18);
    doc.EnterScreen(kScreenCount);
    doc.EnterScreen(-1);
    QCOMPARE(doc.m_nScreen, 18);
    QCOMPARE(doc.m_graph.m_title, u"Resistance"_s);
}

QTEST_MAIN(TestPlotwiseDoc)
#include "tst_plotwisedoc.moc"
