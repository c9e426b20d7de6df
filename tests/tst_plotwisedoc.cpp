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
    platform::setRandSource({});
}

void TestPlotwiseDoc::welcomeScreen()
{
    PlotwiseDoc doc;
    doc.enterScreen(7);
    // What the session enters at its start.
    doc.enterScreen(0);
    QCOMPARE(doc.currentScreen(), 0);
    QCOMPARE(doc.dataSet().m_screen, 0);
    QCOMPARE(doc.screens()[0].m_index, 0);
    // The welcome screen: the reset graph record, no points.
    QCOMPARE(doc.graph().m_xLabel, u" "_s);
    QCOMPARE(doc.graph().m_yFormat, u"%3.0f"_s);
    QCOMPARE(doc.dataSet().m_points.points.size(), 0);
    // The text is that of the welcome file beside the program (empty while
    // the file is missing).
    QCOMPARE(doc.screens()[0].m_text, readScreenFile(screenFilePath(0)));
    QCOMPARE(
        screenFilePath(0), QCoreApplication::applicationDirPath() + u"/Data/Screens/welcome.txt"_s);
}

// The catalogue and the set-up see the new screen number, and the set-up sees
// the ranges the catalogue has just set.
void TestPlotwiseDoc::entrySetsScreenBeforeTheCatalogue()
{
    PlotwiseDoc doc;
    doc.graph().m_xMin = 500; // what an earlier screen might have left
    doc.enterScreen(18);
    QCOMPARE(doc.currentScreen(), 18);
    QCOMPARE(doc.dataSet().m_screen, 18);
    QCOMPARE(doc.screens()[18].m_index, 18);
    QCOMPARE(doc.graph().m_title, u"Resistance"_s);
    QCOMPARE(doc.dataSet().m_studentLine.x1(), 1 + 0.15 * 9);
    QCOMPARE(doc.dataSet().m_studentLine.x2(), 1 + 0.85 * 9);
    QCOMPARE(doc.dataSet().m_studentLine.y1(), 10 + 0.05 * 100);
    QCOMPARE(doc.dataSet().m_points.points.size(), 15);
}

// resetForScreen, Reset and clearPoints run before the new screen's settings.
void TestPlotwiseDoc::entryResetsBeforeSettingUp()
{
    PlotwiseDoc doc;
    doc.enterScreen(8);
    QCOMPARE(doc.graph().m_xFormat, u"%5.0f"_s);
    doc.enterScreen(28);
    QCOMPARE(doc.dataSet().m_systematicError, 4.0);
    doc.enterScreen(4);
    QCOMPARE(doc.dataSet().m_points.markerColor, QColor(0, 0, 0));

    doc.enterScreen(18);
    QCOMPARE(doc.graph().m_xFormat, u"%2.0f"_s);
    QCOMPARE(doc.graph().m_xMask, u"EE"_s);
    QCOMPARE(doc.dataSet().m_systematicError, 0.0);
    QCOMPARE(doc.dataSet().m_points.markerColor, QColor(0, 255, 0));
    QCOMPARE(doc.dataSet().m_points.points.size(), 15);

    doc.enterScreen(0);
    QCOMPARE(doc.graph().m_xLabel, u" "_s);
    QCOMPARE(doc.graph().m_yLabel, u" "_s);
    QCOMPARE(doc.graph().m_xDivisions, 10);
    QCOMPARE(doc.graph().m_yFormat, u"%3.0f"_s);
    QCOMPARE(doc.dataSet().m_fitLine, false);
    QCOMPARE(doc.dataSet().m_showStudentLine, false);
    QCOMPARE(doc.dataSet().m_points.points.size(), 0);
}

void TestPlotwiseDoc::entryReplacesEditBoxes()
{
    PlotwiseDoc doc;
    doc.enterScreen(4);
    QCOMPARE(doc.graph().m_editMode, true);
    QVERIFY(doc.graph().hasEditBoxes());
    QCOMPARE(doc.graph().m_xTexts.size(), qsizetype(5));
    doc.graph().setAxisText(Axis::Vertical, 4, u"100"_s);
    const int set = doc.graph().m_editBoxSet;

    doc.enterScreen(4);
    QVERIFY(doc.graph().hasEditBoxes());
    QVERIFY(doc.graph().m_editBoxSet != set);
    QCOMPARE(doc.graph().m_yTexts.size(), qsizetype(5));
    QVERIFY(doc.graph().axisText(Axis::Vertical, 4).isEmpty());

    doc.enterScreen(5);
    QCOMPARE(doc.graph().m_editMode, false);
    QVERIFY(!doc.graph().hasEditBoxes());
}

void TestPlotwiseDoc::entryResetsFailedAttemptsLast()
{
    PlotwiseDoc doc;
    doc.dataSet().m_failedAttempts = 4;
    doc.enterScreen(19);
    QCOMPARE(doc.dataSet().m_failedAttempts, 0);
}

void TestPlotwiseDoc::entryAppendsTableToFreshText()
{
    PlotwiseDoc doc;
    const QString header = u"Set the horizontal axis (x-axis)"_s;
    doc.enterScreen(4);
    const QString firstText = doc.screens()[4].m_text;
    QCOMPARE(firstText.count(header), 1);
    doc.enterScreen(4);
    QCOMPARE(doc.screens()[4].m_text.count(header), 1);
    QCOMPARE(doc.screens()[4].m_text.count(u"\r\n"_s), firstText.count(u"\r\n"_s));
    doc.enterScreen(8);
    QCOMPARE(doc.screens()[8].m_text.count(u"Concentration\r\n"_s), 1);
}

void TestPlotwiseDoc::entryCarriesTitleRangesSavedLineAndPoints()
{
    PlotwiseDoc doc;
    doc.enterScreen(4);
    const QList<QPointF> scaled = doc.dataSet().m_points.points;
    // What the accepted scaling leaves, as the scaling check would.
    doc.graph().m_xMin = 400;
    doc.graph().m_xRange = 400;
    doc.graph().m_yMin = 150;
    doc.graph().m_yRange = 100;
    doc.enterScreen(5);
    QCOMPARE(doc.graph().m_title, u"Scaling Exercise 1"_s);
    QCOMPARE(doc.graph().m_xMin, 400.0);
    QCOMPARE(doc.graph().m_xRange, 400.0);
    QCOMPARE(doc.graph().m_yMin, 150.0);
    QCOMPARE(doc.graph().m_yRange, 100.0);
    QCOMPARE(doc.dataSet().m_points.points.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(doc.dataSet().m_points.points[i].x(), scaled[i].x());
        QCOMPARE(doc.dataSet().m_points.points[i].y(), scaled[i].y());
    }
    QCOMPARE(doc.dataSet().m_points.markerColor, QColor(0, 255, 0));

    // A banner keeps the title and ranges; it only blackens the texts.
    doc.enterScreen(11);
    QCOMPARE(doc.graph().m_title, u"Scaling Exercise 1"_s);
    QCOMPARE(doc.graph().m_xMin, 400.0);
    QCOMPARE(doc.graph().m_titleColor, QColor(0, 0, 0));

    // Without a line accepted on screen 41, 42 and 43 show the
    // least-squares line of all nine of their own points, outlier and all.
    for (int screen : { 42, 43 }) {
        doc.enterScreen(screen);
        const QLineF pulled = leastSquaresLine(doc.dataSet().m_points.points);
        QCOMPARE(doc.dataSet().m_showSavedLine, true);
        QCOMPARE(doc.dataSet().m_savedLine.x1(), pulled.x1());
        QCOMPARE(doc.dataSet().m_savedLine.y1(), pulled.y1());
        QCOMPARE(doc.dataSet().m_savedLine.y2(), pulled.y2());
        // The true line stays the yellow one on 43; 42's own is without
        // the outlier.
        const QLineF good = screen == 42 ? leastSquaresLine(doc.dataSet().m_points.points, 6)
                                         : QLineF(2, 20, 9, 90);
        QCOMPARE(doc.dataSet().m_correctLine.y2(), good.y2());
    }

    // The line accepted on screen 41 is shown on 42 and 43.
    doc.enterScreen(41);
    doc.dataSet().m_savedLine = QLineF(2, 25, 9, 85);
    doc.dataSet().m_savedLineScreen = 41;
    doc.dataSet().m_chosenExponent = -4;
    doc.enterScreen(42);
    QCOMPARE(doc.dataSet().m_savedLine.y1(), 25.0);
    QCOMPARE(doc.dataSet().m_savedLine.y2(), 85.0);
    QCOMPARE(doc.dataSet().m_showSavedLine, true);
    doc.enterScreen(43);
    QCOMPARE(doc.dataSet().m_savedLine.y2(), 85.0);
    QCOMPARE(doc.dataSet().m_chosenExponent, -4);
    // m_savedPoints outlive the screens in between.
    QCOMPARE(doc.dataSet().m_savedPoints.points.size(), 8);
    QCOMPARE(doc.dataSet().m_savedPoints.points[3].x(), scaled[3].x());
}

void TestPlotwiseDoc::entryLeavesCompletedAlone()
{
    PlotwiseDoc doc;
    doc.screens()[18].m_completed = true;
    doc.enterScreen(18);
    QCOMPARE(doc.screens()[18].m_completed, true);
    doc.enterScreen(19);
    QCOMPARE(doc.screens()[18].m_completed, true);
    QCOMPARE(doc.screens()[19].m_completed, false);
}

void TestPlotwiseDoc::enteringTwiceGivesNewData()
{
    platform::seedRand(2026);
    PlotwiseDoc doc;
    doc.enterScreen(18);
    const QList<QPointF> first = doc.dataSet().m_points.points;
    doc.enterScreen(18);
    QCOMPARE(doc.dataSet().m_points.points.size(), first.size());
    int differing = 0;
    for (int i = 0; i < first.size(); ++i)
        differing += doc.dataSet().m_points.points[i].y() != first[i].y() ? 1 : 0;
    QCOMPARE(differing, first.size());
}

void TestPlotwiseDoc::outOfRangeScreenIsIgnored()
{
    PlotwiseDoc doc;
    doc.enterScreen(18);
    doc.enterScreen(kScreenCount);
    doc.enterScreen(-1);
    QCOMPARE(doc.currentScreen(), 18);
    QCOMPARE(doc.graph().m_title, u"Resistance"_s);
}

QTEST_MAIN(TestPlotwiseDoc)
#include "tst_plotwisedoc.moc"
