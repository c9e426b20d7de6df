// SPDX-License-Identifier: MIT
// The markers of the student's own points drawn into images and checked pixel
// by pixel: crowded points drawn once per device pixel give the same picture
// as a marker drawn for every point, the cover marks each pixel once and is
// kept while only the lines change, points on pixel edges land as plain
// drawing, and another image format gets the same markers.
#include "owndatadrawingfixture.h"

class TestOwnDataMarkers : public QObject
{
    Q_OBJECT

private slots:
    void crowdedPointsEqualEveryMarker_data();
    void crowdedPointsEqualEveryMarker();
    void coverMarksEachPixelOnce();
    void pointsOnPixelEdgesLandAsPlainDrawing_data();
    void pointsOnPixelEdgesLandAsPlainDrawing();
    void coverIsKeptWhileOnlyTheLinesChange();
    void otherFormatGetsTheSameMarkers();
};

void TestOwnDataMarkers::crowdedPointsEqualEveryMarker_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("color");
    QTest::newRow("crowded, ratio 1") << 4000 << 2.0 << 4.0 << 0.3 << 1.0 << 8 << QColor(0, 255, 0);
    QTest::newRow("spread over the plot")
        << 3000 << 0.0 << 10.0 << 2.0 << 1.0 << 8 << QColor(255, 128, 0);
    QTest::newRow("beyond the plot's edges")
        << 3000 << -1.0 << 11.0 << 6.0 << 1.0 << 8 << QColor(0, 255, 0);
    QTest::newRow("ratio 1.5") << 3000 << 1.0 << 9.0 << 1.0 << 1.5 << 8 << QColor(0, 255, 0);
    QTest::newRow("ratio 2, small markers")
        << 3000 << 0.0 << 10.0 << 1.0 << 2.0 << 3 << QColor(255, 255, 255);
    QTest::newRow("large markers") << 2000 << 0.0 << 10.0 << 3.0 << 1.0 << 15 << QColor(0, 255, 0);
    QTest::newRow("all on one pixel") << 2000 << 5.0 << 5.0 << 0.0 << 1.0 << 8 << QColor(0, 255, 0);
}

void TestOwnDataMarkers::crowdedPointsEqualEveryMarker()
{
    QFETCH(int, count);
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(double, spread);
    QFETCH(double, ratio);
    QFETCH(int, size);
    QFETCH(QColor, color);
    GraphAxes axes;
    setUpAxes(axes);
    const SheetPoints points = scatter(count, x0, x1, spread);

    QImage plain = blankImage(kClient);
    GraphLayout layout;
    {
        ExactPainter surface(&plain);
        surface.setPixelRatio(ratio);
        layout = drawAxes(surface, axes, kClient);
        drawEveryMarker(surface, axes, layout, points, color, size);
    }
    QImage own = blankImage(kClient);
    OwnPointsCover cover;
    {
        ExactPainter surface(&own);
        surface.setPixelRatio(ratio);
        drawAxes(surface, axes, layout);
        drawOwnPoints(surface, axes, layout, points, &cover, color, size);
    }
    QCOMPARE(firstDifference(own, plain), QString());
    // The points do show: the picture is not just the axes.
    QVERIFY(countColour(own, cover.bounds(), QColor(color).rgb()) > 0);
    // Crowded points share pixels.
    QVERIFY(cover.markedPixelCount() < std::size_t(count));
}

void TestOwnDataMarkers::coverMarksEachPixelOnce()
{
    GraphAxes axes;
    setUpAxes(axes);
    const SheetPoints points = scatter(5000, 3.0, 6.0, 0.5, 11);
    QImage image = blankImage(kClient);
    ExactPainter surface(&image);
    const GraphLayout layout = drawAxes(surface, axes, kClient);
    OwnPointsCover cover;
    drawOwnPoints(surface, axes, layout, points, &cover);

    std::set<std::pair<int, int>> pixels;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPoint p = valueToPixel(axes, layout, points.x[i], points.y[i]);
        pixels.insert({ p.x(), p.y() });
    }
    QCOMPARE(cover.markedPixelCount(), pixels.size());
    // The cover is exactly the marker-coloured pixels inside the plot.
    const QRect plot(
        layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height());
    QCOMPARE(cover.bounds(), plot);
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            QCOMPARE(cover.covered(x, y), image.pixel(x, y) == 0xFF00FF00);
}

void TestOwnDataMarkers::pointsOnPixelEdgesLandAsPlainDrawing_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<int>("count");
    QTest::newRow("ratio 1") << 1.0 << 3 << 0.0 << 0.0 << 3001;
    QTest::newRow("ratio 1.5") << 1.5 << 3 << 0.0 << 0.0 << 3002;
    QTest::newRow("ratio 2") << 2.0 << 3 << 0.0 << 0.0 << 3003;
    QTest::newRow("ratio 1, axes far from zero") << 1.0 << 3 << 1.0e7 << -2.5e5 << 3000;
    QTest::newRow("ratio 2, large markers") << 2.0 << 8 << -3.0 << 7.0 << 2999;
}

void TestOwnDataMarkers::pointsOnPixelEdgesLandAsPlainDrawing()
{
    QFETCH(double, ratio);
    QFETCH(int, size);
    QFETCH(double, xMin);
    QFETCH(double, yMin);
    QFETCH(int, count);
    GraphAxes axes;
    setUpAxes(axes);
    axes.m_xMin = xMin;
    axes.m_yMin = yMin;
    QImage plain = blankImage(kClient);
    GraphLayout layout;
    {
        ExactPainter surface(&plain);
        surface.setPixelRatio(ratio);
        layout = drawAxes(surface, axes, kClient);
    }
    const SheetPoints points = pointsOnPixelEdges(axes, layout, count);
    {
        ExactPainter surface(&plain);
        surface.setPixelRatio(ratio);
        drawEveryMarker(surface, axes, layout, points, QColor(0, 255, 0), size);
    }
    QImage own = blankImage(kClient);
    OwnPointsCover cover;
    {
        ExactPainter surface(&own);
        surface.setPixelRatio(ratio);
        drawAxes(surface, axes, layout);
        drawOwnPoints(surface, axes, layout, points, &cover, QColor(0, 255, 0), size);
    }
    QCOMPARE(firstDifference(own, plain), QString());
    // Each point's centre, where it lies inside the plot, is marked just
    // where valueToPixel puts it; the count takes in the centres just
    // outside whose markers reach in.
    std::set<std::pair<int, int>> inside;
    std::set<std::pair<int, int>> near;
    const QRect plot(
        layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height());
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPoint p = valueToPixel(axes, layout, points.x[i], points.y[i]);
        QVERIFY2(!plot.contains(p) || cover.covered(p.x(), p.y()),
            qPrintable(QStringLiteral("point %1 at (%2, %3)").arg(i).arg(p.x()).arg(p.y())));
        if (plot.contains(p))
            inside.insert({ p.x(), p.y() });
        if (plot.adjusted(-size * 2, -size * 2, size * 2, size * 2).contains(p))
            near.insert({ p.x(), p.y() });
    }
    QVERIFY(cover.markedPixelCount() >= inside.size());
    QVERIFY(cover.markedPixelCount() <= near.size());
    QVERIFY(inside.size() > std::size_t(count) / 2);
}

void TestOwnDataMarkers::coverIsKeptWhileOnlyTheLinesChange()
{
    GraphAxes axes;
    setUpAxes(axes);
    SheetPoints points = scatter(3000, 0.5, 9.5, 1.5);
    DataSet lines;
    setOwnLines(lines, std::nullopt, QLineF(0.2, 3.0, 9.8, 14.0));
    OwnPointsCover cover;
    ownGraph(axes, points, lines, 1.0, nullptr, &cover);
    QCOMPARE(cover.pointPasses(), std::size_t(1));

    // A new student's line and the least-squares line: the points' cover
    // is kept, and the picture is the full one.
    setOwnLines(lines, QLineF(0.1, 0.2, 9.9, 19.8), QLineF(1.0, 1.0, 9.0, 19.0));
    const QImage kept = ownGraph(axes, points, lines, 1.0, nullptr, &cover);
    QCOMPARE(cover.pointPasses(), std::size_t(1));
    QCOMPARE(firstDifference(kept, plainGraph(axes, points, lines, 1.0)), QString());

    // Other ranges, another ratio: worked out again.
    axes.m_yRange = 25;
    const QImage ranged = ownGraph(axes, points, lines, 1.0, nullptr, &cover);
    QCOMPARE(cover.pointPasses(), std::size_t(2));
    QCOMPARE(firstDifference(ranged, plainGraph(axes, points, lines, 1.0)), QString());
    const QImage doubled = ownGraph(axes, points, lines, 2.0, nullptr, &cover);
    QCOMPARE(cover.pointPasses(), std::size_t(3));
    QCOMPARE(firstDifference(doubled, plainGraph(axes, points, lines, 2.0)), QString());

    // Values changed in place count only once the cover is told.
    for (double &y : points.y)
        y -= 3.0;
    cover.invalidate();
    const QImage moved = ownGraph(axes, points, lines, 2.0, nullptr, &cover);
    QCOMPARE(cover.pointPasses(), std::size_t(4));
    QCOMPARE(firstDifference(moved, plainGraph(axes, points, lines, 2.0)), QString());
    QVERIFY(moved != doubled);
}

void TestOwnDataMarkers::otherFormatGetsTheSameMarkers()
{
    // A picture that is not plain RGB32 is not written straight: the
    // painter fills the runs, to the same result as every marker drawn.
    GraphAxes axes;
    setUpAxes(axes);
    const SheetPoints points = scatter(3000, 0.5, 9.5, 1.5);
    QImage plain = blankImage(kClient).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage own = plain;
    GraphLayout layout;
    {
        ExactPainter surface(&plain);
        layout = drawAxes(surface, axes, kClient);
        drawEveryMarker(surface, axes, layout, points, QColor(255, 128, 0), 8);
    }
    {
        ExactPainter surface(&own);
        QVERIFY(surface.writableImage() == nullptr);
        drawAxes(surface, axes, layout);
        drawOwnPoints(surface, axes, layout, points, nullptr, QColor(255, 128, 0), 8);
    }
    QCOMPARE(firstDifference(own, plain), QString());
    QVERIFY(countColour(own, own.rect(), 0xFFFF8000) > 0);
}

QTEST_MAIN(TestOwnDataMarkers)
#include "tst_owndatamarkers.moc"
