// SPDX-License-Identifier: MIT
// The whole own-data graph checked pixel by pixel: it equals its layers drawn
// one by one, a drag step on the kept picture equals a full picture of the
// moved line, the residual plot shows the residuals about the zero line,
// paper gets black markers, and points that are no number, degenerate axes
// and panes draw nothing.
#include "owndatadrawingfixture.h"

// QTest calls each private slot, and a slot named with _data fills the table for its namesake,
// which then runs once per row. Most tests paint the same input by two routes into separate images
// and compare them; the others read single pixels or ask the cover which pixels were marked.
class TestOwnDataGraphLayers : public QObject
{
    Q_OBJECT

private slots:
    void wholeGraphEqualsItsLayers_data();
    void wholeGraphEqualsItsLayers();
    void dragStepEqualsFullPicture_data();
    void dragStepEqualsFullPicture();
    void residualPlotAboutTheZeroLine();
    void paperDrawsBlackMarkers();
    void pointsThatAreNoNumberAreLeftOut();
    void degenerateAxesAndPanesDrawNoPoints_data();
    void degenerateAxesAndPanesDrawNoPoints();
};

void TestOwnDataGraphLayers::wholeGraphEqualsItsLayers_data()
{
    // QFETCH finds a column by its name and type, so a column renamed or retyped here must change
    // in the test as well.
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("student");
    QTest::addColumn<double>("ratio");
    QTest::newRow("points alone") << false << false << 1.0;
    QTest::newRow("with the best fit") << true << false << 1.0;
    QTest::newRow("with both lines") << true << true << 1.0;
    QTest::newRow("with both lines, ratio 2") << true << true << 2.0;
}

void TestOwnDataGraphLayers::wholeGraphEqualsItsLayers()
{
    QFETCH(bool, fit);
    QFETCH(bool, student);
    QFETCH(double, ratio);
    GraphAxes axes;
    setUpAxes(axes);
    const SheetPoints points = scatter(3000, 0.5, 9.5, 1.5);
    std::optional<QLineF> fitLine;
    std::optional<QLineF> studentLine;
    // A line whose flag is false stays an empty optional, so setOwnLines() is told there is none,
    // rather than being given a line of zero length.
    if (fit)
        fitLine = QLineF(0.1, 0.2, 9.9, 19.8); // beyond the points at both ends
    if (student)
        studentLine = QLineF(0.2, 3.0, 9.8, 14.0);
    DataSet lines;
    setOwnLines(lines, fitLine, studentLine);
    const QImage plain = plainGraph(axes, points, lines, ratio);
    const QImage own = ownGraph(axes, points, lines, ratio);
    // firstDifference() gives an empty string for equal images, so comparing with QString() prints
    // where they part when the test fails.
    QCOMPARE(firstDifference(own, plain), QString());
    // The lines show where no marker covers them: yellow for the fit, the
    // student's cyan by XOR over the black plot.
    QCOMPARE(countColour(own, own.rect(), 0xFFFFFF00) > 0, fit);
    // Comparing with the flag checks both ways: in the row "points alone" a single yellow or cyan
    // pixel fails the test.
    QCOMPARE(countColour(own, own.rect(), 0xFF00FFFF) > 0, student);
}

void TestOwnDataGraphLayers::dragStepEqualsFullPicture_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<double>("ratio");
    // The offset is split into three steps and QPoint rounds each: (0, 40) / 3 gives (0, 13), so
    // the handle travels 39 pixels in all, not 40. The end picture is compared with the line as
    // moved, so the lost pixel does no harm.
    QTest::newRow("end handle down") << kEndHandle << QPoint(0, 40) << 1.0;
    QTest::newRow("start handle up") << kStartHandle << QPoint(5, -60) << 1.0;
    QTest::newRow("middle handle across the cloud") << kMiddleHandle << QPoint(-30, 25) << 1.0;
    QTest::newRow("middle handle, ratio 2") << kMiddleHandle << QPoint(12, -17) << 2.0;
}

void TestOwnDataGraphLayers::dragStepEqualsFullPicture()
{
    QFETCH(int, handle);
    QFETCH(QPoint, by);
    QFETCH(double, ratio);
    GraphAxes axes;
    setUpAxes(axes);
    const SheetPoints points = scatter(4000, 0.5, 9.5, 1.0);
    DataSet lines;
    setOwnLines(lines, QLineF(0.5, 1.0, 9.5, 19.0), QLineF(1.0, 4.0, 9.0, 15.0));

    GraphLayout layout;
    OwnPointsCover cover;
    // The layout and the cover filled here serve all the steps below; they stay valid since
    // neither the axes, the points nor the ratio change during the drag.
    QImage picture = ownGraph(axes, points, lines, ratio, &layout, &cover);
    const QImage before = picture;
    // Three steps, as a drag makes them.
    QPoint last = handlePixel(axes, layout, lines, handle);
    for (int step = 1; step <= 3; ++step) {
        QPoint current = last + by / 3;
        // Each step starts from lines.m_studentLine, which this loop never assigns. The test
        // therefore holds only if redrawOwnDraggedLine() stores the moved line in lines; otherwise
        // the full picture below would show the old line.
        const QLineF moved = draggedLine(axes, layout, lines.m_studentLine, handle, current, last);
        // The painter lives for one step only, so the ratio has to be set each time, and no
        // painter is open on the picture when it is compared.
        ExactPainter surface(&picture);
        surface.setPixelRatio(ratio);
        redrawOwnDraggedLine(surface, axes, layout, lines, cover, moved);
        last = current;
    }
    // Without this a redraw that did nothing would pass, since the old picture would equal a full
    // picture of the unmoved line.
    QVERIFY(picture != before);
    const QImage full = ownGraph(axes, points, lines, ratio);
    QCOMPARE(firstDifference(picture, full), QString());
}

void TestOwnDataGraphLayers::residualPlotAboutTheZeroLine()
{
    SheetPoints points;
    points.x = { 1, 2, 3, 4 };
    points.y = { 3.5, 4.5, 7.5, 9.0 };
    points.rows = { 0, 1, 2, 3 };
    // The arguments are slope 2 and intercept 1. At x = 2 the line gives 5, so y = 4.5 leaves
    // -0.5; at x = 4 it gives 9, which leaves 0.
    const SheetPoints residuals = residualPoints(points, 2.0, 1.0);
    QCOMPARE(residuals.x, points.x);
    QCOMPARE(residuals.rows, points.rows);
    QCOMPARE(residuals.y, (std::vector<double> { 0.5, -0.5, 0.5, 0.0 }));

    GraphAxes axes;
    setUpAxes(axes);
    // With y from -1 to 1 zero lies halfway up, and x from 0 to 5 keeps the markers at 1 and 4 off
    // the plot's sides.
    axes.m_xMin = 0;
    axes.m_xRange = 5;
    axes.m_yMin = -1;
    axes.m_yRange = 2;
    DataSet lines;
    setOwnLines(lines, std::nullopt, std::nullopt, true);
    GraphLayout layout;
    const QImage image = ownGraph(axes, residuals, lines, 1.0, &layout);
    const QImage plain = plainGraph(axes, residuals, lines, 1.0);
    QCOMPARE(firstDifference(image, plain), QString());
    // The grey zero line runs across at 0, away from the markers; the point
    // with residual 0 sits on it.
    const QPoint zero = valueToPixel(axes, layout, 0.5, 0.0);
    QCOMPARE(image.pixel(zero), 0xFFC0C0C0);
    // Green here, not grey, means the markers are painted over the zero line.
    QCOMPARE(image.pixel(valueToPixel(axes, layout, 4.0, 0.0)), 0xFF00FF00);
    QCOMPARE(image.pixel(valueToPixel(axes, layout, 2.0, -0.5)), 0xFF00FF00);
    // The residual at x = 2 is -0.5, so its mirror image above the line must be empty; a residual
    // taken with the wrong sign would show here.
    QCOMPARE(image.pixel(valueToPixel(axes, layout, 2.0, 0.5)), 0xFF000000);
}

void TestOwnDataGraphLayers::paperDrawsBlackMarkers()
{
    GraphAxes axes;
    setUpAxes(axes);
    SheetPoints points;
    // Both points fall on the same pixel, and the second marker must leave it as black as the
    // first did.
    points.x = { 5.0, 5.0 };
    points.y = { 10.0, 10.0 };
    points.rows = { 0, 1 };
    QImage page(QSize(800, 600), QImage::Format_RGB32);
    page.setDotsPerMeterX(11811); // 300 dots an inch
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    ExactPainter surface(&page, true);
    const GraphLayout layout = layOutGraph(axes, surface, QSize(200, 150));
    // No axes are drawn, so whatever is not white on the page comes from the markers.
    drawOwnPoints(surface, axes, layout, points);
    const QPoint p = valueToPixel(axes, layout, 5.0, 10.0);
    QCOMPARE(page.pixel(p), 0xFF000000);
    QCOMPARE(page.pixel(p + QPoint(40, 0)), 0xFFFFFFFF);
}

void TestOwnDataGraphLayers::pointsThatAreNoNumberAreLeftOut()
{
    GraphAxes axes;
    setUpAxes(axes);
    SheetPoints points;
    // Every y is an ordinary number, so x alone rules out the first and last points and only (3,
    // 6) remains.
    points.x = { qQNaN(), 3.0, qInf() };
    points.y = { 5.0, 6.0, 1.0 };
    points.rows = { 0, 1, 2 };
    QImage image = blankImage(kClient);
    ExactPainter surface(&image);
    const GraphLayout layout = drawAxes(surface, axes, kClient);
    OwnPointsCover cover;
    drawOwnPoints(surface, axes, layout, points, &cover);
    // QCOMPARE wants the same type on both sides, hence the std::size_t around the 1.
    QCOMPARE(cover.markedPixelCount(), std::size_t(1));
    // The count alone would also pass if the wrong point had been kept.
    QVERIFY(cover.covered(
        valueToPixel(axes, layout, 3.0, 6.0).x(), valueToPixel(axes, layout, 3.0, 6.0).y()));
}

void TestOwnDataGraphLayers::degenerateAxesAndPanesDrawNoPoints_data()
{
    QTest::addColumn<double>("xRange");
    QTest::addColumn<double>("yRange");
    QTest::addColumn<QSize>("client");
    QTest::newRow("no range across") << 0.0 << 20.0 << kClient;
    QTest::newRow("no range up") << 10.0 << 0.0 << kClient;
    // Comparisons such as range <= 0 are false for NaN, so a check that catches the two rows above
    // can still let this one through.
    QTest::newRow("a range that is no number") << qQNaN() << 20.0 << kClient;
    QTest::newRow("a pane too small for a plot") << 10.0 << 20.0 << QSize(12, 9);
}

void TestOwnDataGraphLayers::degenerateAxesAndPanesDrawNoPoints()
{
    QFETCH(double, xRange);
    QFETCH(double, yRange);
    QFETCH(QSize, client);
    GraphAxes axes;
    setUpAxes(axes);
    axes.m_xRange = xRange;
    axes.m_yRange = yRange;
    const SheetPoints points = scatter(500, 0.0, 10.0, 1.0);
    DataSet lines;
    setOwnLines(lines, QLineF(0, 0, 10, 20), QLineF(1, 2, 9, 18));
    QImage image = blankImage(client);
    ExactPainter surface(&image);
    OwnPointsCover cover;
    const GraphLayout layout = drawOwnGraph(surface, axes, points, lines, client, &cover);
    // Nothing to put a point on: no marker is counted or drawn, and a drag
    // step draws nothing out of place.
    if (layout.plot.width() > 0 && layout.plot.height() > 0) {
        QCOMPARE(cover.markedPixelCount(), std::size_t(0));
        // (The title and labels are green too: only the plot's inside.)
        const QRect inside = QRect(
            layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height())
                                 .adjusted(1, 1, -1, -1);
        QCOMPARE(countColour(image, inside, 0xFF00FF00), qsizetype(0));
    }
    const QImage before = image;
    // The line is handed back unmoved, so the redraw must leave each pixel as it was, even with no
    // usable scale or plot.
    redrawOwnDraggedLine(surface, axes, layout, lines, cover, lines.m_studentLine);
    QCOMPARE(firstDifference(image, before), QString());
}

// This supplies main(). The moc include after it is needed because the Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(TestOwnDataGraphLayers)
#include "tst_owndatagraphlayers.moc"
