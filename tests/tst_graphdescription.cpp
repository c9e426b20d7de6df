// SPDX-License-Identifier: MIT
// The words the graph pane speaks, made from a real document without any
// widget: the values of an axis as read out, the points on either side of the
// student's line, what is said of each handle and of a new screen, the pane's
// name and description where it shows no graph, the texts of the "Points"
// table and the names of the axis boxes.

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphdescription.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"

#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(QLineF)

namespace {

// Fifteen points along the line from (1, 2) to (9, 6.25) (slope 17/32, so
// that every value is exact): in turn on it, 1 above it and 0.5 below it.
// Their mean squared residual is (5 + 5 * 0.25) / 15.
void setPointsAroundTheLine(DataSet &data)
{
    QCOMPARE(data.m_points.points.size(), 15);
    constexpr double kOffsets[] = { 0.0, 1.0, -0.5 };
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const double x = 1 + 0.5 * i;
        data.m_points.points[i] = QPointF(x, 2 + 0.53125 * (x - 1) + kOffsets[i % 3]);
    }
}

} // namespace

class TestGraphDescription : public QObject
{
    Q_OBJECT

private slots:
    void axisValueText_data();
    void axisValueText();
    void lineSides_data();
    void lineSides();
    void handleAnnouncements();
    void screenAnnouncement_data();
    void screenAnnouncement();
    void withoutDocument();
    void screensWithoutGraph_data();
    void screensWithoutGraph();
    void pointsTableTexts();
    void axisBoxNames_data();
    void axisBoxNames();
};

void TestGraphDescription::axisValueText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half on a whole-number axis") << u"%2.0f"_qs << 3.5 << u"3.5"_qs;
    QTest::newRow("whole number stays whole") << u"%4.0f"_qs << 270.0 << u"270"_qs;
    QTest::newRow("two more decimals at most") << u"%2.0f"_qs << 3.14159 << u"3.14"_qs;
    QTest::newRow("the ticks' decimals are kept") << u"%5.2f"_qs << 1.2 << u"1.20"_qs;
    QTest::newRow("rounded up") << u"%4.1f"_qs << 0.99996 << u"1.0"_qs;
    QTest::newRow("negative") << u"%3.0f"_qs << -12.257 << u"-12.26"_qs;
    QTest::newRow("minus zero loses its sign") << u"%4.1f"_qs << -0.0001 << u"0.0"_qs;
    QTest::newRow("minus zero, whole numbers") << u"%2.0f"_qs << -0.004 << u"0"_qs;
    QTest::newRow("not a fixed-point format") << u"%.2e"_qs << 12346.0 << u"1.235e+004"_qs;
}

void TestGraphDescription::axisValueText()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(::axisValueText(format, value), text);
}

void TestGraphDescription::lineSides_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<int>("above");
    QTest::addColumn<int>("below");
    QTest::addColumn<int>("on");
    const QLineF rising(0, 0, 10, 5);
    QTest::newRow("all above") << rising << QList<QPointF> { { 1, 3 }, { 8, 4.5 } } << 2 << 0 << 0;
    QTest::newRow("either side") << rising << QList<QPointF> { { 2, 0.5 }, { 4, 2.5 }, { 6, 2.5 } }
                                 << 1 << 2 << 0;
    QTest::newRow("exactly on it")
        << rising << QList<QPointF> { { 2, 1 }, { 4, 2.1 } } << 1 << 0 << 1;
    // The line goes on beyond its ends.
    QTest::newRow("beyond the ends")
        << rising << QList<QPointF> { { -4, -1 }, { 20, 9 } } << 1 << 1 << 0;
    QTest::newRow("falling line") << QLineF(0, 10, 10, 0)
                                  << QList<QPointF> { { 1, 9.5 }, { 9, 0.5 }, { 5, 5 } } << 1 << 1
                                  << 1;
    QTest::newRow("vertical line")
        << QLineF(3, 0, 3, 5) << QList<QPointF> { { 1, 1 } } << -1 << -1 << -1;
}

void TestGraphDescription::lineSides()
{
    QFETCH(QLineF, line);
    QFETCH(QList<QPointF>, points);
    QFETCH(int, above);
    QFETCH(int, below);
    QFETCH(int, on);
    PlotwiseDoc doc;
    doc.enterScreen(18);
    DataSet &data = doc.dataSet();
    QVERIFY(data.m_points.points.size() >= int(points.size()));
    // The points beyond those of the row lie on the line's start.
    for (int i = 0; i < data.m_points.points.size(); ++i)
        data.m_points.points[i]
            = i < points.size() ? QPointF(points[i].x(), points[i].y()) : line.p1();
    data.m_studentLine = line;
    const int rest = data.m_points.points.size() - int(points.size());
    const LineSides sides = countLineSides(data);
    QCOMPARE(sides.above, above);
    QCOMPARE(sides.below, below);
    QCOMPARE(sides.on, on < 0 ? on : on + rest);
}

// What is said of each handle: which, where (one decimal more than the
// ticks), the slope, the points on either side and the residual.
void TestGraphDescription::handleAnnouncements()
{
    PlotwiseDoc doc;
    doc.enterScreen(18);
    GraphAxes &axes = doc.graph();
    DataSet &data = doc.dataSet();
    axes.setXFormat(u"%2.0f"_qs);
    axes.setYFormat(u"%4.1f"_qs);
    data.m_studentLine = QLineF(1, 2, 9, 6.25);
    setPointsAroundTheLine(data);
    const QString rest = u"Slope 0.531. 5 points above, 5 below, 5 on the line. "
                         "Mean squared residual 0.417."_qs;
    QCOMPARE(handleAnnouncement(&doc, kStartHandle), u"Start handle at 1, 2.0. "_qs + rest);
    QCOMPARE(handleAnnouncement(&doc, kEndHandle), u"End handle at 9, 6.25. "_qs + rest);
    QVERIFY(handleAnnouncement(&doc, kMiddleHandle).startsWith(u"Middle handle at 5, 4.1"_qs));
    // Large and small figures are said as numbers, never in the exponent form.
    data.m_studentLine = QLineF(1, 2, 9, 2000);
    const QString steep = handleAnnouncement(&doc, kEndHandle);
    QVERIFY2(steep.contains(u"Slope 250. "_qs) && !steep.contains(u"e+"_qs), qPrintable(steep));
    QVERIFY2(QRegularExpression(u"Mean squared residual [0-9]+\\.$"_qs).match(steep).hasMatch(),
        qPrintable(steep));
    // Just under a thousand rounds to a thousand, not to "1e+003".
    data.m_studentLine = QLineF(0, 0, 1, 999.7);
    const QString nearlyThousand = handleAnnouncement(&doc, kEndHandle);
    QVERIFY2(nearlyThousand.contains(u"Slope 1000. "_qs) && !nearlyThousand.contains(u"e+"_qs),
        qPrintable(nearlyThousand));
    data.m_studentLine = QLineF(1, 2, 9, 2000);
    // Hidden points are neither counted nor measured.
    data.m_points.markerColor = axes.m_backColor;
    QCOMPARE(handleAnnouncement(&doc, kEndHandle), u"End handle at 9, 2000.0. Slope 250."_qs);
    QCOMPARE(handleAnnouncement(nullptr, kEndHandle), QString());
    QCOMPARE(handleAnnouncement(&doc, 3), QString());
}

void TestGraphDescription::screenAnnouncement_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("announcement");
    QTest::newRow("exercise") << 18
                              << u"Best Fit Line Exercise 1\n\nFit a line to these points: "
                                 "the voltage. Then click Forward.\n"_qs
                              << u"Best Fit Line Exercise 1. Fit a line to these points: the "
                                 "voltage. The graph has changed: %1."_qs;
    QTest::newRow("title with its own stop")
        << 18 << u"Example: a good fit.\nHubble's law says so! More."_qs
        << u"Example: a good fit. Hubble's law says so! The graph has changed: %1."_qs;
    QTest::newRow("decimals are no sentence end")
        << 18 << u"Title\nThe slope is 2.5 volts per unit. Next."_qs
        << u"Title. The slope is 2.5 volts per unit. The graph has changed: %1."_qs;
    QTest::newRow("banner") << 15 << u"Lesson 2: Best Fit Line\nMany laws give a line."_qs
                            << u"Lesson 2: Best Fit Line. Many laws give a line. The graph pane "
                               "shows Lesson 2: Best Fit Line."_qs;
    QTest::newRow("title only")
        << 15 << u"Only a title"_qs
        << u"Only a title. The graph pane shows Lesson 2: Best Fit Line."_qs;
}

void TestGraphDescription::screenAnnouncement()
{
    QFETCH(int, screen);
    QFETCH(QString, text);
    QFETCH(QString, announcement);
    PlotwiseDoc doc;
    doc.enterScreen(screen);
    if (announcement.contains(u"%1"_qs))
        announcement = announcement.arg(graphAccessibleName(&doc));
    QCOMPARE(::screenAnnouncement(&doc, text), announcement);
}

// Without a document the pane is an empty one; a screen number outside the
// lessons shows no graph.
void TestGraphDescription::withoutDocument()
{
    QCOMPARE(graphAccessibleName(nullptr), u"Graph"_qs);
    QCOMPARE(graphAccessibleDescription(nullptr), u"Empty."_qs);
    QCOMPARE(::screenAnnouncement(nullptr, u"Title\nFirst. Second."_qs), u"Title. First."_qs);
    QCOMPARE(::screenAnnouncement(nullptr, QString()), QString());
}

// The banners and the black pane at a lesson's end: named "Graph", described
// by the banner's words or the lesson's summary, whatever title the record
// holds; the new screen's notice says what the pane shows.
void TestGraphDescription::screensWithoutGraph_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shows");
    QTest::newRow("welcome") << 0 << u"Welcome to Plotwise"_qs
                             << u"The graph pane shows Welcome to Plotwise."_qs;
    QTest::newRow("lesson 3 banner")
        << 23 << u"Lesson 3: Errors"_qs << u"The graph pane shows Lesson 3: Errors."_qs;
    QTest::newRow("end of lesson 2, its summary")
        << 20
        << u"Lesson 2: Best Fit Line. Best Fit Line Exercise 1, not yet. Best Fit Line Exercise "
           "2, not yet. Exercises passed: 0 of 2."_qs
        << u"The graph pane is empty."_qs;
}

void TestGraphDescription::screensWithoutGraph()
{
    QFETCH(int, screen);
    QFETCH(QString, description);
    QFETCH(QString, shows);
    PlotwiseDoc doc;
    doc.enterScreen(screen);
    doc.graph().setTitle(u"Spring"_qs);
    QCOMPARE(graphAccessibleName(&doc), u"Graph"_qs);
    QCOMPARE(graphAccessibleDescription(&doc), description);
    QCOMPARE(::screenAnnouncement(&doc, u"Title"_qs), u"Title. "_qs + shows);
}

// The table's name, its description by its rows, the column headings from
// the axis labels (or what the axis holds, without one), and a cell's name
// and description.
void TestGraphDescription::pointsTableTexts()
{
    PlotwiseDoc doc;
    doc.enterScreen(18);
    GraphAxes &axes = doc.graph();
    DataSet &data = doc.dataSet();
    axes.setXLabel(u" Mass (g) "_qs);
    axes.setYLabel(QString());
    axes.setXFormat(u"%2.0f"_qs);
    axes.setYFormat(u"%4.1f"_qs);
    QCOMPARE(pointsTableName(), u"Points"_qs);
    QCOMPARE(pointsTableDescription(0), u"No points are drawn."_qs);
    QCOMPARE(pointsTableDescription(1),
        u"The point drawn on the graph, each with its horizontal and vertical value."_qs);
    QCOMPARE(pointsTableDescription(15),
        u"The 15 points drawn on the graph, each with its horizontal and vertical value."_qs);
    QCOMPARE(pointsColumnName(axes, 0), u"Mass (g)"_qs);
    QCOMPARE(pointsColumnName(axes, 1), u"vertical value"_qs);
    axes.setXLabel(QString());
    axes.setYLabel(u"Length (cm)"_qs);
    QCOMPARE(pointsColumnName(axes, 0), u"horizontal value"_qs);
    QCOMPARE(pointsColumnName(axes, 1), u"Length (cm)"_qs);
    QCOMPARE(pointsRowName(0), u"point 1"_qs);
    QCOMPARE(pointsRowName(14), u"point 15"_qs);
    const QPointF point(3.5, 1.25);
    QCOMPARE(pointCellName(axes, point, 0), u"3.5"_qs);
    QCOMPARE(pointCellName(axes, point, 1), u"1.25"_qs);
    QCOMPARE(pointCellDescription(2, u"Length (cm)"_qs), u"point 3, Length (cm)"_qs);
    // The table holds the points drawn, none while they are hidden.
    QCOMPARE(shownPointCount(axes, data), data.m_points.points.size());
    data.m_points.markerColor = axes.m_backColor;
    QCOMPARE(shownPointCount(axes, data), 0);
}

void TestGraphDescription::axisBoxNames_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::newRow("leftmost") << true << 0 << 5 << u"horizontal axis, left value"_qs;
    QTest::newRow("second from left") << true << 1 << 5 << u"horizontal axis, second value"_qs;
    QTest::newRow("rightmost") << true << 4 << 5 << u"horizontal axis, right value"_qs;
    QTest::newRow("top") << false << 4 << 5 << u"vertical axis, top value"_qs;
    QTest::newRow("second from top") << false << 3 << 5 << u"vertical axis, second value"_qs;
    QTest::newRow("fourth from top") << false << 1 << 5 << u"vertical axis, fourth value"_qs;
    QTest::newRow("bottom") << false << 0 << 5 << u"vertical axis, bottom value"_qs;
    QTest::newRow("only box") << true << 0 << 1 << u"horizontal axis, only value"_qs;
    QTest::newRow("eleventh of twelve")
        << true << 10 << 12 << u"horizontal axis, eleventh value"_qs;
    // Past the twentieth the place is given by its number.
    QTest::newRow("twenty-second of twenty-five")
        << true << 21 << 25 << u"horizontal axis, number 22 value"_qs;
}

void TestGraphDescription::axisBoxNames()
{
    QFETCH(bool, horizontal);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, name);
    QCOMPARE(axisBoxName(horizontal, index, count), name);
}

QTEST_MAIN(TestGraphDescription)
#include "tst_graphdescription.moc"
