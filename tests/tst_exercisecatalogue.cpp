// SPDX-License-Identifier: MIT
// The graph settings of every screen.
#include "exercise/dataset.h"
#include "exercise/exercisecatalogue.h"
#include "exercise/graphaxes.h"
#include "lesson/plotwisedoc.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What a screen's graph record holds after its entry. A null title means the
// previous title stays; hasRanges false means the previous ranges stay.
struct Expected
{
    // Must stay null by default: everyScreen() uses isNull() to tell a screen that keeps the
    // earlier title from one that sets its own.
    QString title;
    QString xLabel = u" "_s;
    QString yLabel = u" "_s;
    // The defaults from the labels down to the masks are what a screen shows when it sets nothing
    // after the reset. A change to the reset values has to be made here too.
    int xDivisions = 10;
    int xSubdivisions = 4;
    int yDivisions = 10;
    int ySubdivisions = 4;
    QString xFormat = u"%2.0f"_s;
    QString yFormat = u"%3.0f"_s;
    QString xMask = u"EE"_s;
    QString yMask = u"EEE"_s;
    bool hasRanges = false;
    double xMin = 0, xRange = 0, yMin = 0, yRange = 0;
    bool editMode = false;
    QColor textColor = QColor(0, 255, 0); // title and labels
    QColor frameColor = QColor(255, 255, 255);
};

// No row expects this title, so finding it in the record means that the screen left the title
// alone.
const QString kPreviousTitle = u"Previous title"_s;

} // namespace

// Lets Expected travel through the test table, which stores its cells as QVariant. The macro has
// to stand outside any namespace and after the complete struct.
Q_DECLARE_METATYPE(Expected)

class TestExerciseCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyScreen_data();
    void everyScreen();
    void chosenExponentLabel_data();
    void chosenExponentLabel();
    void heatingScreensAlternate();
};

// Gives each screen the defaults first and then overwrites the members that differ, so a later
// call for the same screen wins. The rows are added only at the end, when the map is complete.
void TestExerciseCatalogue::everyScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<Expected>("expected");

    QMap<int, Expected> rows;
    // Each screen number below kScreenCount gets an entry, so screens that set nothing are tested
    // as well. A new screen is expected to have the defaults until it is given values here.
    for (int n = 0; n < kScreenCount; ++n)
        rows[n] = Expected {};
    for (int n : { 1, 11, 15, 20, 23, 31, 35, 44, 45, 53 }) {
        rows[n].textColor = QColor(0, 0, 0);
        rows[n].frameColor = QColor(0, 0, 0);
    }
    auto texts = [&rows](int n, const QString &title, const QString &x, const QString &y) {
        rows[n].title = title;
        rows[n].xLabel = x;
        rows[n].yLabel = y;
    };
    auto axes = [&rows](int n, int xd, int xs, int yd, int ys) {
        rows[n].xDivisions = xd;
        rows[n].xSubdivisions = xs;
        rows[n].yDivisions = yd;
        rows[n].ySubdivisions = ys;
    };
    auto formats = [&rows](int n, const QString &xf, const QString &yf, const QString &xm,
                       const QString &ym) {
        rows[n].xFormat = xf;
        rows[n].yFormat = yf;
        rows[n].xMask = xm;
        rows[n].yMask = ym;
    };
    // Each axis is given by its start and its length, not by its two ends: 270 and 50 mean 270 to
    // 320.
    auto ranges = [&rows](int n, double xMin, double xRange, double yMin, double yRange) {
        rows[n].hasRanges = true;
        rows[n].xMin = xMin;
        rows[n].xRange = xRange;
        rows[n].yMin = yMin;
        rows[n].yRange = yRange;
    };

    for (int n : { 2, 3 }) {
        texts(n, u"Heating Curve of a Solid"_s, u"Time (min)"_s, u"Temp (K)"_s);
        axes(n, 10, 4, 5, 4);
        formats(n, u"%2.0f"_s, u"%4.0f"_s, u"EE"_s, u"EEEE"_s);
    }
    // Screens 2 and 3 differ only in the y range. Five divisions make steps of 10 K from 270 to
    // 320 on one, and of 80 K from 0 to 400 on the other.
    ranges(2, 0, 10, 270, 50);
    ranges(3, 0, 10, 0, 400);
    // QString() expects an empty label, which is not the default of a single space. QString
    // compares null and empty as equal, so either passes.
    texts(4, u"Scaling Exercise 1"_s, QString(), QString());
    texts(5, u"Scaling Exercise 1"_s, u"X"_s, u"Y"_s);
    texts(6, u"Scaling Exercise 2"_s, QString(), QString());
    texts(7, u"Scaling Exercise 2"_s, u"X"_s, u"Y"_s);
    for (int n : { 4, 5, 6, 7, 9, 10 })
        axes(n, 4, 10, 4, 10);
    // Only 4 and 6 set ranges and have edit boxes. Screens 5 and 7 have no ranges of their own and
    // must keep those already in the record.
    for (int n : { 4, 6 }) {
        ranges(n, 0, 100, 0, 100);
        rows[n].editMode = true;
    }
    texts(8, u"Chemical Kinetics"_s, QString(), u"Concentration (mM)"_s);
    axes(8, 9, 4, 8, 4);
    formats(8, u"%5.0f"_s, u"%5.2f"_s, u"EEEEE"_s, u"EEE.EE"_s);
    // The nine x divisions are 200 each, from -200 to 1600, and the eight y divisions 0.2 each,
    // from 1.8 to 3.4. That step is why the y format has decimals.
    ranges(8, -200, 1800, 1.8, 1.6);
    texts(9, u"Exponents Exercise"_s, QString(), QString());
    formats(9, u"%5.0f"_s, u"%5.0f"_s, u"EEEEE"_s, u"EEEEE"_s);
    ranges(9, 0, 120, 0, 12);
    rows[9].editMode = true;
    texts(10, u"Exponents Exercise"_s, u"X"_s, u"Y"_s);
    for (int n : { 16, 17 }) {
        texts(
            n, u"Hubble\u2019s Law"_s, u"Distance (100 Mpc)"_s, u"Radial Velocity (10 000 km/s)"_s);
        axes(n, 10, 4, 5, 10);
        formats(n, u"%2.0f"_s, u"%2.0f"_s, u"EE"_s, u"EE"_s);
        ranges(n, 0, 10, 0, 5);
    }
    for (int n : { 18, 19, 36, 37, 38, 39, 40, 41, 42, 43 }) {
        texts(n, u"Resistance"_s, u"Current (10 mA)"_s, u"Voltage (V)"_s);
        axes(n, 9, 4, 10, 4);
        // x runs from 1 to 10 in nine steps of 1 and y from 10 to 110 in ten steps of 10. The
        // formats and masks stay at their defaults.
        ranges(n, 1, 9, 10, 100);
    }
    texts(24, u"Beer’s Law - Random Error"_s, u"Concentration (ppm)"_s, u"A"_s);
    texts(25, u"Beer’s Law - Systematic Error"_s, u"Concentration (ppm)"_s, u"A"_s);
    texts(26, u"Beer’s Law - Random and Systematic Error"_s, u"Concentration (ppm)"_s, u"A"_s);
    for (int n : { 24, 25, 26 }) {
        axes(n, 10, 4, 10, 4);
        formats(n, u"%2.0f"_s, u"%3.1f"_s, u"EE"_s, u"EE.E"_s);
        ranges(n, 0, 20, 0, 1);
    }
    for (int n : { 27, 28 }) {
        texts(n, u"Newton’s Law"_s, u"Acceleration (m/s\u00B2)"_s, u"Force (N)"_s);
        ranges(n, 0, 100, 0, 100);
    }
    for (int n : { 29, 30 }) {
        texts(n, u"Effect of Altitude"_s, u"Height (km)"_s, u"Temperature (\u00B0C)"_s);
        axes(n, 10, 4, 7, 4);
        // Seven divisions of 10 degrees lead from -50 to 20.
        ranges(n, 0, 10, -50, 70);
    }
    // The last lesson's graphs: the spring, its residual plot, the rod's
    // residual plot, the trolley, the fall against t², and the exercise's
    // curve (a fall at first; its data may make it a decay).
    texts(46, u"Stretching a Spring"_s, u"Load (N)"_s, u"Extension (mm)"_s);
    axes(46, 11, 4, 5, 4);
    formats(46, u"%2.0f"_s, u"%2.0f"_s, u"EE"_s, u"EEE"_s);
    ranges(46, 0, 11, 0, 50);
    texts(47, u"Residuals of the Spring"_s, u"Load (N)"_s, u"Residual (mm)"_s);
    axes(47, 11, 4, 8, 4);
    formats(47, u"%2.0f"_s, u"%2.0f"_s, u"EE"_s, u"EEE"_s);
    // -4 with a length of 8 puts zero in the middle, with four divisions of 1 mm on either side
    // for residuals of both signs.
    ranges(47, 0, 11, -4, 8);
    texts(48, u"Residual Plot"_s, u"Temperature (°C)"_s, u"Residual (mm)"_s);
    axes(48, 10, 4, 8, 4);
    formats(48, u"%3.0f"_s, u"%2.0f"_s, u"EE"_s, u"EEE"_s);
    ranges(48, 0, 100, -4, 8);
    for (int n : { 49, 50 }) {
        texts(n, u"Speed of a Trolley"_s, u"Time (s)"_s, u"Speed (m/s)"_s);
        formats(n, u"%2.0f"_s, u"%2.0f"_s, u"EE"_s, u"EEE"_s);
        axes(n, 11, 4, 10, 4);
        ranges(n, 0, 11, 0, 20);
    }
    texts(51, u"Falling Ball, Made Straight"_s, u"Time squared (s²)"_s, u"Distance (m)"_s);
    formats(51, u"%3.1f"_s, u"%3.1f"_s, u"EE"_s, u"EEE"_s);
    axes(51, 11, 4, 10, 4);
    // The steps are 0.1 in x and 0.5 in y, so both formats of this screen need a decimal.
    ranges(51, 0, 1.1, 0, 5);
    texts(52, u"Falling on Another World"_s, u"Time (s)"_s, u"Distance (m)"_s);
    axes(52, 11, 4, 5, 4);
    formats(52, u"%3.1f"_s, u"%2.0f"_s, u"EE"_s, u"EEE"_s);
    ranges(52, 0, 2.2, 0, 25);
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        QTest::addRow("screen %d", it.key()) << it.key() << it.value();
}

// Each screen is configured over a record that an earlier screen left with
// other values everywhere.
void TestExerciseCatalogue::everyScreen()
{
    QFETCH(int, screen);
    QFETCH(Expected, expected);

    GraphAxes axes;
    DataSet data;
    axes.setTitle(kPreviousTitle);
    // 11, 22, 33 and 44 are not expected as that member's value in any row. A range that was kept
    // can thus be told from one that was set.
    axes.m_xMin = 11;
    axes.m_xRange = 22;
    axes.m_yMin = 33;
    axes.m_yRange = 44;
    axes.setXFormat(u"%9.9f"_s);
    // Unlike the title and the ranges, the format, the divisions and the edit mode set here must
    // not survive the reset.
    axes.m_xDivisions = 3;
    axes.m_editMode = true;
    data.m_screen = screen;
    // The reset comes first and the screen's own settings go on top. In the other order the reset
    // would wipe the divisions and formats just set. The screen number must already be in data, as
    // configureGraph gets it from there.
    axes.resetForScreen();
    configureGraph(axes, data);

    QCOMPARE(axes.m_title, expected.title.isNull() ? kPreviousTitle : expected.title);
    QCOMPARE(axes.m_xLabel, expected.xLabel);
    QCOMPARE(axes.m_yLabel, expected.yLabel);
    QCOMPARE(axes.m_xDivisions, expected.xDivisions);
    QCOMPARE(axes.m_xSubdivisions, expected.xSubdivisions);
    QCOMPARE(axes.m_yDivisions, expected.yDivisions);
    QCOMPARE(axes.m_ySubdivisions, expected.ySubdivisions);
    QCOMPARE(axes.m_xFormat, expected.xFormat);
    QCOMPARE(axes.m_yFormat, expected.yFormat);
    QCOMPARE(axes.m_xMask, expected.xMask);
    QCOMPARE(axes.m_yMask, expected.yMask);
    QCOMPARE(axes.m_xMin, expected.hasRanges ? expected.xMin : 11.0);
    QCOMPARE(axes.m_xRange, expected.hasRanges ? expected.xRange : 22.0);
    QCOMPARE(axes.m_yMin, expected.hasRanges ? expected.yMin : 33.0);
    QCOMPARE(axes.m_yRange, expected.hasRanges ? expected.yRange : 44.0);
    QCOMPARE(axes.m_titleColor, expected.textColor);
    QCOMPARE(axes.m_labelColor, expected.textColor);
    QCOMPARE(axes.m_frameColor, expected.frameColor);
    QCOMPARE(axes.m_backColor, QColor(0, 0, 0));
    QCOMPARE(axes.m_editMode, expected.editMode);
    // Edit boxes, made after the divisions: one per major tick of each axis.
    const int xBoxes = expected.editMode ? expected.xDivisions + 1 : 0;
    // Ticks stand at both ends of an axis, so there is one more than there are divisions: 4
    // divisions give 5 boxes.
    const int yBoxes = expected.editMode ? expected.yDivisions + 1 : 0;
    // The cast gives both sides the type that size() returns, as QCOMPARE wants two values of the
    // same type.
    QCOMPARE(axes.m_xTexts.size(), qsizetype(xBoxes));
    QCOMPARE(axes.m_yTexts.size(), qsizetype(yBoxes));
    QCOMPARE(axes.hasEditBoxes(), expected.editMode);
}

void TestExerciseCatalogue::chosenExponentLabel_data()
{
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("label");
    // What one unit of the typed tick values stands for, as every label
    // writes it; the power 0 needs none.
    QTest::newRow("-4") << -4 << u"X (10⁻⁴)"_s;
    QTest::newRow("0") << 0 << u"X"_s;
    QTest::newRow("7") << 7 << u"X (10⁷)"_s;
    QTest::newRow("-7") << -7 << u"X (10⁻⁷)"_s;
    QTest::newRow("-3") << -3 << u"X (10⁻³)"_s;
}

void TestExerciseCatalogue::chosenExponentLabel()
{
    QFETCH(int, exponent);
    QFETCH(QString, label);
    GraphAxes axes;
    DataSet data;
    // Screen 10 writes the chosen exponent into its x label. Only that label is read here, so the
    // record needs no earlier values and no reset.
    data.m_screen = 10;
    data.m_chosenExponent = exponent;
    configureGraph(axes, data);
    QCOMPARE(axes.m_xLabel, label);
    // 0x00D7 is the multiplication sign. The label gives the power in brackets alone, without a
    // "×" before it.
    QVERIFY(!axes.m_xLabel.contains(QChar(0x00D7)));
}

// Enters screens through the document, which has to reset and configure the graph itself. The
// order matters: screen 3 leaves 0 and 400 behind, so 270 and 50 afterwards show that screen 2
// replaced them.
void TestExerciseCatalogue::heatingScreensAlternate()
{
    PlotwiseDoc doc;
    doc.enterScreen(3);
    QCOMPARE(doc.graph().m_yMin, 0.0);
    QCOMPARE(doc.graph().m_yRange, 400.0);
    doc.enterScreen(2);
    QCOMPARE(doc.graph().m_yMin, 270.0);
    QCOMPARE(doc.graph().m_yRange, 50.0);
    QCOMPARE(doc.graph().m_yFormat, u"%4.0f"_s);
    QCOMPARE(doc.graph().m_xDivisions, 10);
    // The welcome screen after it keeps the title, with the reset settings.
    doc.enterScreen(0);
    QCOMPARE(doc.graph().m_title, u"Heating Curve of a Solid"_s);
    // Screen 2 had set "%4.0f", so the default here shows that the reset ran, while the title
    // above and the 270 below show what it leaves alone.
    QCOMPARE(doc.graph().m_yFormat, u"%3.0f"_s);
    QCOMPARE(doc.graph().m_yMin, 270.0);
}

QTEST_MAIN(TestExerciseCatalogue)
#include "tst_exercisecatalogue.moc"
