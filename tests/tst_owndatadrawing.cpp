// SPDX-License-Identifier: MIT
// The graph of the student's own data drawn into images and checked pixel by
// pixel: crowded points drawn once per device pixel give the same picture as
// a marker drawn for every point, the whole graph equals its layers drawn one
// by one, a drag step on the kept picture equals a full picture of the moved
// line, and the residual plot shows the residuals about the zero line.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"
#include "graph/datadrawing.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/handledrag.h"
#include "graph/owndatadrawing.h"
#include "platform/exactpainter.h"

#include <QImage>
#include <QTest>
#include <cmath>
#include <random>
#include <set>
#include <utility>

using namespace platform;

namespace {

// Serves both as the size of the image and as the client size the graph is laid out for. The tests
// at ratios 1.5 and 2 keep it, so a higher ratio changes how large things are drawn, not how many
// pixels there are to compare.
constexpr QSize kClient(640, 480);

// A blank screen picture. Two pictures are compared pixel by pixel, so both must start from the
// same format, resolution and background. Black matters too: the student's line is drawn by XOR
// and shows in its own colour just where nothing but black lies beneath.
QImage Image(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // 96 dots an inch (3780 x 0.0254 = 96.01), set here so that the resolution does not depend on
    // QImage's default.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // QImage leaves new pixels uninitialised; without the fill two pictures could differ in places
    // where neither drew anything.
    image.fill(Qt::black);
    return image;
}

// Axes of 0 to 10 across and 0 to 20 up, so that the line y = 2x, about which Scatter spreads its
// points, runs from corner to corner of the plot. Tests that need other ranges overwrite single
// fields afterwards.
void SetUpAxes(CGraphAxes &axes)
{
    axes.ResetForScreen();
    axes.SetTitle(QStringLiteral("Ohm's law"));
    axes.SetXLabel(QStringLiteral("Current (mA)"));
    axes.SetYLabel(QStringLiteral("Voltage (V)"));
    axes.m_xMin = 0;
    axes.m_xRange = 10;
    axes.m_yMin = 0;
    axes.m_yRange = 20;
}

// `n` points scattered about y = 2x with a spread of `spread`, x over
// [x0, x1]; a fixed seed, so every run sees the same points.
SheetPoints Scatter(int n, double x0, double x1, double spread, unsigned seed = 7)
{
    // The generator's sequence is fixed by the C++ standard, but the distributions' results are
    // not: another standard library may give other points. That is harmless as long as the tests
    // compare two drawings of the same points and store no expected pixels for them.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(x0, x1);
    std::normal_distribution<double> error(0.0, spread);
    SheetPoints points;
    for (int i = 0; i < n; ++i) {
        // Drawn in a statement of its own, before the error, so that the order in which the two
        // numbers are taken from the generator is settled.
        const double x = across(random);
        points.x.push_back(x);
        points.y.push_back(2 * x + error(random));
        points.rows.push_back(i);
    }
    return points;
}

// The plain drawing: a marker for every point in its order, kept inside the
// plot area.
void DrawEveryMarker(CExactPainter &surface, const CGraphAxes &axes, const GraphLayout &layout,
    const SheetPoints &points, QColor color, int size)
{
    // Needed because a marker whose centre lies outside the plot can still reach into it, and one
    // near the edge can reach out. Cleared again below so that later drawing on the same surface
    // is not cut off.
    surface.SetClipRect(
        QRect(layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height()));
    // The marker's size is given in unscaled pixels; the surface turns it into device pixels, so
    // the pixel ratio must be set before this is called.
    const int w = surface.ScalePixels(size);
    for (qsizetype i = 0; i < points.Size(); ++i) {
        // This is the reference for where a point belongs. The drawing under test may work out its
        // pixels in another way, but has to land on the same ones.
        const QPoint p = ValueToPixel(axes, layout, points.x[i], points.y[i]);
        DrawMarker(surface, color, color, p.x(), p.y(), w, w);
    }
    surface.ClearClipRect();
}

// The whole graph drawn layer by layer through the lessons' drawing, with
// every marker drawn.
QImage PlainGraph(const CGraphAxes &axes, const SheetPoints &points, const CDataSet &lines,
    double ratio, GraphLayout *pLayout = nullptr)
{
    // The order of the layers is part of the result: the student's line is XORed with what is
    // already there, so the zero line and the fit must come first, and the markers come last
    // because they cover the lines. Changing the order here makes the comparisons with
    // DrawOwnGraph fail.
    QImage image = Image(kClient);
    CExactPainter surface(&image);
    surface.SetPixelRatio(ratio);
    const GraphLayout layout = DrawAxes(surface, axes, kClient);
    DrawZeroLine(surface, axes, layout, lines);
    DrawLine(surface, axes, layout, lines.m_correctLine, lines.m_correctLineColor,
        lines.m_bShowCorrectLine);
    DrawStudentLine(surface, axes, layout, lines);
    DrawEveryMarker(
        surface, axes, layout, points, PointSet::kDefaultMarkerColor, PointSet::kDefaultMarkerSize);
    if (pLayout)
        *pLayout = layout;
    return image;
}

// The counterpart of PlainGraph through the drawing under test. It paints a fresh image on each
// call, so anything kept from one call to the next sits in the cover the caller passes, not in the
// picture. Without a cover there is nothing to carry over.
QImage OwnGraph(const CGraphAxes &axes, const SheetPoints &points, const CDataSet &lines,
    double ratio, GraphLayout *pLayout = nullptr, COwnPointsCover *pCover = nullptr)
{
    QImage image = Image(kClient);
    CExactPainter surface(&image);
    surface.SetPixelRatio(ratio);
    const GraphLayout layout = DrawOwnGraph(surface, axes, points, lines, kClient, pCover);
    if (pLayout)
        *pLayout = layout;
    return image;
}

// The first pixel where two pictures differ, as text; empty when none does.
QString FirstDifference(const QImage &a, const QImage &b)
{
    // Checked first, because the loops take their limits from `a` and would read outside a smaller
    // `b`.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    // An empty text means equal. The tests compare with QString() instead of comparing the images,
    // so that a failure prints the place and both colours.
    return QString();
}

// Compares the full 32 bits, so `colour` must carry its alpha: opaque green is 0xFF00FF00, and
// 0x00FF00 would count nothing. QRect's bottom() and right() are the last row and column inside,
// hence the <=. The area must lie within the image.
qsizetype CountColour(const QImage &image, const QRect &area, QRgb colour)
{
    qsizetype n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Points whose pixels lie on whole device pixels, a unit in the last place
// or two to either side, or within a millionth of a pixel: the values that
// truncate differently if worked out any way but ValueToPixel's. Across
// and up, each in turn, from the plot's edges inwards and beyond them.
SheetPoints PointsOnPixelEdges(const CGraphAxes &axes, const GraphLayout &layout, int count)
{
    SheetPoints points;
    const double width = layout.plot.width();
    const double height = layout.plot.height();
    std::mt19937 random(3);
    // Whole pixel numbers, from 12 before the plot's first edge to 12 past its far one, so some
    // centres fall outside while their markers may still reach in.
    std::uniform_int_distribution<int> across(-12, int(width) + 12);
    std::uniform_int_distribution<int> up(-12, int(height) + 12);
    // Seven kinds: 0 falls to the default and leaves the value on the pixel's edge, 1 to 4 step
    // one or two representable numbers up or down, 5 and 6 go slightly further.
    std::uniform_int_distribution<int> kind(0, 6);
    const auto nudge = [](double v, int how) {
        switch (how) {
        case 1:
            return std::nextafter(v, HUGE_VAL);
        case 2:
            return std::nextafter(v, -HUGE_VAL);
        case 3:
            return std::nextafter(std::nextafter(v, HUGE_VAL), HUGE_VAL);
        case 4:
            return std::nextafter(std::nextafter(v, -HUGE_VAL), -HUGE_VAL);
        case 5:
            // The first term grows with the value and the second keeps the step from vanishing at
            // 0. For v = 10 the step is 1.1e-14, about six representable numbers; for v = 0 it is
            // 1e-15.
            return v + std::abs(v) * 1e-15 + 1e-15;
        case 6:
            return v - std::abs(v) * 1e-15 - 1e-15;
        default:
            return v;
        }
    };
    for (int i = 0; i < count; ++i) {
        // Turns a pixel number back into a value. On a plot 500 pixels wide with a range of 10
        // from 0, pixel 125 gives 10 * 125 / 500 = 2.5. Rounding in this sum can already miss the
        // edge by a hair, which is the sort of value wanted.
        const double x = axes.m_xMin + axes.m_xRange * across(random) / width;
        const double y = axes.m_yMin + axes.m_yRange * up(random) / height;
        points.x.push_back(nudge(x, kind(random)));
        points.y.push_back(nudge(y, kind(random)));
        points.rows.push_back(i);
    }
    return points;
}

} // namespace

// The slots share no state: each builds its own axes, points and pictures, so they can run alone
// or in any order. Qt Test pairs a slot with the one of the same name ending in _data and runs it
// once for each row, so the two names must be changed together.
class TestOwnDataDrawing : public QObject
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

void TestOwnDataDrawing::crowdedPointsEqualEveryMarker_data()
{
    // The column types and names have to match the QFETCH lines of the test exactly; Qt Test
    // checks them at run time, not when compiling.
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("spread");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("color");
    // 4000 points squeezed into a fifth of the axis (2 to 4 out of 10), so that many markers
    // overlap and many centres coincide.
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

void TestOwnDataDrawing::crowdedPointsEqualEveryMarker()
{
    QFETCH(int, count);
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(double, spread);
    QFETCH(double, ratio);
    QFETCH(int, size);
    QFETCH(QColor, color);
    CGraphAxes axes;
    SetUpAxes(axes);
    const SheetPoints points = Scatter(count, x0, x1, spread);

    // The plain picture is drawn first and its layout is used again for the second, so both put
    // their points by the same plot rectangle. The braces end each painter before the pictures are
    // compared.
    QImage plain = Image(kClient);
    GraphLayout layout;
    {
        CExactPainter surface(&plain);
        surface.SetPixelRatio(ratio);
        layout = DrawAxes(surface, axes, kClient);
        DrawEveryMarker(surface, axes, layout, points, color, size);
    }
    QImage own = Image(kClient);
    COwnPointsCover cover;
    {
        CExactPainter surface(&own);
        surface.SetPixelRatio(ratio);
        DrawAxes(surface, axes, layout);
        DrawOwnPoints(surface, axes, layout, points, &cover, color, size);
    }
    QCOMPARE(FirstDifference(own, plain), QString());
    // The points do show: the picture is not just the axes.
    QVERIFY(CountColour(own, cover.Bounds(), QColor(color).rgb()) > 0);
    // Crowded points share pixels.
    QVERIFY(cover.MarkedPixelCount() < std::size_t(count));
}

void TestOwnDataDrawing::coverMarksEachPixelOnce()
{
    CGraphAxes axes;
    SetUpAxes(axes);
    // Chosen to keep the points inside the plot: x from 3 to 6 puts the line between 6 and 12 on
    // an axis of 0 to 20, at least twelve times the spread from either end. The count of marked
    // pixels can therefore be compared exactly, with no allowance for points outside.
    const SheetPoints points = Scatter(5000, 3.0, 6.0, 0.5, 11);
    QImage image = Image(kClient);
    CExactPainter surface(&image);
    const GraphLayout layout = DrawAxes(surface, axes, kClient);
    COwnPointsCover cover;
    DrawOwnPoints(surface, axes, layout, points, &cover);

    // The set drops duplicates, so its size is the number of different pixels the centres fall on,
    // worked out independently of the cover.
    std::set<std::pair<int, int>> pixels;
    for (qsizetype i = 0; i < points.Size(); ++i) {
        const QPoint p = ValueToPixel(axes, layout, points.x[i], points.y[i]);
        pixels.insert({ p.x(), p.y() });
    }
    QCOMPARE(cover.MarkedPixelCount(), pixels.size());
    // The cover is exactly the marker-coloured pixels inside the plot.
    const QRect plot(
        layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height());
    // The loops below walk the plot's own rectangle. They can tell a marker by its green because
    // no line is drawn in this test, and the green title and labels lie outside the plot.
    QCOMPARE(cover.Bounds(), plot);
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            QCOMPARE(cover.Covered(x, y), image.pixel(x, y) == 0xFF00FF00);
}

void TestOwnDataDrawing::pointsOnPixelEdgesLandAsPlainDrawing_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<int>("count");
    QTest::newRow("ratio 1") << 1.0 << 3 << 0.0 << 0.0 << 3001;
    QTest::newRow("ratio 1.5") << 1.5 << 3 << 0.0 << 0.0 << 3002;
    QTest::newRow("ratio 2") << 2.0 << 3 << 0.0 << 0.0 << 3003;
    // Near 1.0e7 neighbouring doubles lie 1.9e-9 apart, against 2.2e-16 just above 1, so the same
    // nudges are millions of times larger in the data's units, and a shortcut that loses digits
    // when the minimum is subtracted shows up here.
    QTest::newRow("ratio 1, axes far from zero") << 1.0 << 3 << 1.0e7 << -2.5e5 << 3000;
    QTest::newRow("ratio 2, large markers") << 2.0 << 8 << -3.0 << 7.0 << 2999;
}

void TestOwnDataDrawing::pointsOnPixelEdgesLandAsPlainDrawing()
{
    QFETCH(double, ratio);
    QFETCH(int, size);
    QFETCH(double, xMin);
    QFETCH(double, yMin);
    QFETCH(int, count);
    CGraphAxes axes;
    SetUpAxes(axes);
    axes.m_xMin = xMin;
    axes.m_yMin = yMin;
    QImage plain = Image(kClient);
    GraphLayout layout;
    {
        CExactPainter surface(&plain);
        surface.SetPixelRatio(ratio);
        layout = DrawAxes(surface, axes, kClient);
    }
    // The points are built from the plot's width and height, so the axes have to be drawn first.
    // The plain picture is then finished by a second painter, which needs its ratio set anew.
    const SheetPoints points = PointsOnPixelEdges(axes, layout, count);
    {
        CExactPainter surface(&plain);
        surface.SetPixelRatio(ratio);
        DrawEveryMarker(surface, axes, layout, points, QColor(0, 255, 0), size);
    }
    QImage own = Image(kClient);
    COwnPointsCover cover;
    {
        CExactPainter surface(&own);
        surface.SetPixelRatio(ratio);
        DrawAxes(surface, axes, layout);
        DrawOwnPoints(surface, axes, layout, points, &cover, QColor(0, 255, 0), size);
    }
    QCOMPARE(FirstDifference(own, plain), QString());
    // Each point's centre, where it lies inside the plot, is marked just
    // where ValueToPixel puts it; the count takes in the centres just
    // outside whose markers reach in.
    std::set<std::pair<int, int>> inside;
    // The upper bound for the count: centres inside the plot or within twice the unscaled marker
    // size of it. At size 3 that is 6 pixels, enough for a marker that reaches in at ratio 2. The
    // exact number depends on how the cover treats the edge, so the test asks just that it lies
    // between the two sets.
    std::set<std::pair<int, int>> near;
    const QRect plot(
        layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height());
    for (qsizetype i = 0; i < points.Size(); ++i) {
        const QPoint p = ValueToPixel(axes, layout, points.x[i], points.y[i]);
        QVERIFY2(!plot.contains(p) || cover.Covered(p.x(), p.y()),
            qPrintable(QStringLiteral("point %1 at (%2, %3)").arg(i).arg(p.x()).arg(p.y())));
        if (plot.contains(p))
            inside.insert({ p.x(), p.y() });
        if (plot.adjusted(-size * 2, -size * 2, size * 2, size * 2).contains(p))
            near.insert({ p.x(), p.y() });
    }
    QVERIFY(cover.MarkedPixelCount() >= inside.size());
    QVERIFY(cover.MarkedPixelCount() <= near.size());
    // Keeps the test from passing on next to nothing: more than half of the points must have
    // different pixels inside the plot.
    QVERIFY(inside.size() > std::size_t(count) / 2);
}

void TestOwnDataDrawing::coverIsKeptWhileOnlyTheLinesChange()
{
    CGraphAxes axes;
    SetUpAxes(axes);
    SheetPoints points = Scatter(3000, 0.5, 9.5, 1.5);
    CDataSet lines;
    SetOwnLines(lines, std::nullopt, QLineF(0.2, 3.0, 9.8, 14.0));
    COwnPointsCover cover;
    OwnGraph(axes, points, lines, 1.0, nullptr, &cover);
    // PointPasses counts how often the points were gone through to build the cover. It is what
    // tells a kept cover from a rebuilt one, since the pictures should be equal in both cases.
    QCOMPARE(cover.PointPasses(), std::size_t(1));

    // A new student's line and the least-squares line: the points' cover
    // is kept, and the picture is the full one.
    SetOwnLines(lines, QLineF(0.1, 0.2, 9.9, 19.8), QLineF(1.0, 1.0, 9.0, 19.0));
    // The comparison with PlainGraph matters as much as the count: a kept cover must still lay the
    // markers over lines that have moved.
    const QImage kept = OwnGraph(axes, points, lines, 1.0, nullptr, &cover);
    QCOMPARE(cover.PointPasses(), std::size_t(1));
    QCOMPARE(FirstDifference(kept, PlainGraph(axes, points, lines, 1.0)), QString());

    // Other ranges, another ratio: worked out again.
    axes.m_yRange = 25;
    // No Invalidate here or before the change of ratio: the cover has to notice both by itself.
    const QImage ranged = OwnGraph(axes, points, lines, 1.0, nullptr, &cover);
    QCOMPARE(cover.PointPasses(), std::size_t(2));
    QCOMPARE(FirstDifference(ranged, PlainGraph(axes, points, lines, 1.0)), QString());
    const QImage doubled = OwnGraph(axes, points, lines, 2.0, nullptr, &cover);
    QCOMPARE(cover.PointPasses(), std::size_t(3));
    QCOMPARE(FirstDifference(doubled, PlainGraph(axes, points, lines, 2.0)), QString());

    // Values changed in place count only once the cover is told.
    for (double &y : points.y)
        y -= 3.0;
    // The values change inside the same vector and their number stays the same, so the caller has
    // to say so. Code that edits points in place must do this before drawing again.
    cover.Invalidate();
    const QImage moved = OwnGraph(axes, points, lines, 2.0, nullptr, &cover);
    QCOMPARE(cover.PointPasses(), std::size_t(4));
    QCOMPARE(FirstDifference(moved, PlainGraph(axes, points, lines, 2.0)), QString());
    // Shows that the shift by 3, on an axis of 25, really changes the picture, so the comparison
    // above is not between two unchanged ones.
    QVERIFY(moved != doubled);
}

void TestOwnDataDrawing::otherFormatGetsTheSameMarkers()
{
    // A picture that is not plain RGB32 is not written straight: the
    // painter fills the runs, to the same result as every marker drawn.
    CGraphAxes axes;
    SetUpAxes(axes);
    const SheetPoints points = Scatter(3000, 0.5, 9.5, 1.5);
    QImage plain = Image(kClient).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A copy made before anything is drawn, so both pictures start from the same pixels in the
    // same format.
    QImage own = plain;
    GraphLayout layout;
    {
        CExactPainter surface(&plain);
        layout = DrawAxes(surface, axes, kClient);
        DrawEveryMarker(surface, axes, layout, points, QColor(255, 128, 0), 8);
    }
    {
        CExactPainter surface(&own);
        // Makes sure the test takes the path it is meant for. If this format became directly
        // writable, the test would otherwise go on passing without touching the painter's path.
        QVERIFY(surface.WritableImage() == nullptr);
        DrawAxes(surface, axes, layout);
        // The cover may be left out: a null pointer draws the markers and keeps nothing.
        DrawOwnPoints(surface, axes, layout, points, nullptr, QColor(255, 128, 0), 8);
    }
    QCOMPARE(FirstDifference(own, plain), QString());
    QVERIFY(CountColour(own, own.rect(), 0xFFFF8000) > 0);
}

void TestOwnDataDrawing::wholeGraphEqualsItsLayers_data()
{
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("student");
    QTest::addColumn<double>("ratio");
    QTest::newRow("points alone") << false << false << 1.0;
    QTest::newRow("with the best fit") << true << false << 1.0;
    QTest::newRow("with both lines") << true << true << 1.0;
    QTest::newRow("with both lines, ratio 2") << true << true << 2.0;
}

void TestOwnDataDrawing::wholeGraphEqualsItsLayers()
{
    QFETCH(bool, fit);
    QFETCH(bool, student);
    QFETCH(double, ratio);
    CGraphAxes axes;
    SetUpAxes(axes);
    const SheetPoints points = Scatter(3000, 0.5, 9.5, 1.5);
    std::optional<QLineF> fitLine;
    std::optional<QLineF> studentLine;
    if (fit)
        fitLine = QLineF(0.1, 0.2, 9.9, 19.8); // beyond the points at both ends
    if (student)
        studentLine = QLineF(0.2, 3.0, 9.8, 14.0);
    CDataSet lines;
    SetOwnLines(lines, fitLine, studentLine);
    const QImage plain = PlainGraph(axes, points, lines, ratio);
    const QImage own = OwnGraph(axes, points, lines, ratio);
    // With no cover passed, the points are worked out afresh in each row.
    QCOMPARE(FirstDifference(own, plain), QString());
    // The lines show where no marker covers them: yellow for the fit, the
    // student's cyan by XOR over the black plot.
    QCOMPARE(CountColour(own, own.rect(), 0xFFFFFF00) > 0, fit);
    // Compares presence with the row's flag, so a line that was not asked for fails the test just
    // as a missing one does. Where the student's line crosses the fit, XOR gives 0xFFFF00 ^
    // 0x00FFFF = 0xFF00FF, which neither count includes.
    QCOMPARE(CountColour(own, own.rect(), 0xFF00FFFF) > 0, student);
}

void TestOwnDataDrawing::dragStepEqualsFullPicture_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<double>("ratio");
    QTest::newRow("end handle down") << kEndHandle << QPoint(0, 40) << 1.0;
    QTest::newRow("start handle up") << kStartHandle << QPoint(5, -60) << 1.0;
    QTest::newRow("middle handle across the cloud") << kMiddleHandle << QPoint(-30, 25) << 1.0;
    QTest::newRow("middle handle, ratio 2") << kMiddleHandle << QPoint(12, -17) << 2.0;
}

void TestOwnDataDrawing::dragStepEqualsFullPicture()
{
    QFETCH(int, handle);
    QFETCH(QPoint, by);
    QFETCH(double, ratio);
    CGraphAxes axes;
    SetUpAxes(axes);
    const SheetPoints points = Scatter(4000, 0.5, 9.5, 1.0);
    CDataSet lines;
    SetOwnLines(lines, QLineF(0.5, 1.0, 9.5, 19.0), QLineF(1.0, 4.0, 9.0, 15.0));

    GraphLayout layout;
    COwnPointsCover cover;
    // The picture and its cover belong together from here on: each drag step repairs this picture
    // from this cover instead of going through the points again.
    QImage picture = OwnGraph(axes, points, lines, ratio, &layout, &cover);
    const QImage before = picture;
    // Three steps, as a drag makes them.
    QPoint last = HandlePixel(axes, layout, lines, handle);
    for (int step = 1; step <= 3; ++step) {
        // QPoint's division rounds to whole pixels, so the steps need not add up to `by`: 40 / 3
        // gives 13, and three steps move 39. This does no harm, because the full picture is drawn
        // from the line the steps arrive at, not from `by`.
        QPoint current = last + by / 3;
        const QLineF moved = DraggedLine(axes, layout, lines.m_studentLine, handle, current, last);
        CExactPainter surface(&picture);
        surface.SetPixelRatio(ratio);
        // `lines` must come out holding the moved line: the next step starts from
        // lines.m_studentLine, and so does the full picture after the loop. A step that changed
        // just the pixels would leave the two apart.
        RedrawOwnDraggedLine(surface, axes, layout, lines, cover, moved);
        last = current;
    }
    // Without this, steps that drew nothing and left the line where it was would pass the
    // comparison below.
    QVERIFY(picture != before);
    const QImage full = OwnGraph(axes, points, lines, ratio);
    QCOMPARE(FirstDifference(picture, full), QString());
}

void TestOwnDataDrawing::residualPlotAboutTheZeroLine()
{
    SheetPoints points;
    points.x = { 1, 2, 3, 4 };
    points.y = { 3.5, 4.5, 7.5, 9.0 };
    points.rows = { 0, 1, 2, 3 };
    // Residuals about y = 2x + 1: at x = 1 the line gives 3, so 3.5 leaves 0.5; at x = 2 it gives
    // 5, so 4.5 leaves -0.5; at x = 4 it gives 9 and leaves 0. These numbers are exact in binary,
    // which is why they can be compared without a tolerance.
    const SheetPoints residuals = ResidualPoints(points, 2.0, 1.0);
    QCOMPARE(residuals.x, points.x);
    QCOMPARE(residuals.rows, points.rows);
    QCOMPARE(residuals.y, (std::vector<double> { 0.5, -0.5, 0.5, 0.0 }));

    CGraphAxes axes;
    SetUpAxes(axes);
    axes.m_xMin = 0;
    axes.m_xRange = 5;
    axes.m_yMin = -1;
    axes.m_yRange = 2;
    CDataSet lines;
    // Neither a fit nor a student's line; the last argument asks for the zero line.
    SetOwnLines(lines, std::nullopt, std::nullopt, true);
    GraphLayout layout;
    const QImage image = OwnGraph(axes, residuals, lines, 1.0, &layout);
    const QImage plain = PlainGraph(axes, residuals, lines, 1.0);
    QCOMPARE(FirstDifference(image, plain), QString());
    // The grey zero line runs across at 0, away from the markers; the point
    // with residual 0 sits on it.
    const QPoint zero = ValueToPixel(axes, layout, 0.5, 0.0);
    QCOMPARE(image.pixel(zero), 0xFFC0C0C0);
    QCOMPARE(image.pixel(ValueToPixel(axes, layout, 4.0, 0.0)), 0xFF00FF00);
    QCOMPARE(image.pixel(ValueToPixel(axes, layout, 2.0, -0.5)), 0xFF00FF00);
    // The mirror image of the residual at x = 2. It must stay black, so residuals drawn with the
    // wrong sign are caught.
    QCOMPARE(image.pixel(ValueToPixel(axes, layout, 2.0, 0.5)), 0xFF000000);
}

void TestOwnDataDrawing::paperDrawsBlackMarkers()
{
    CGraphAxes axes;
    SetUpAxes(axes);
    SheetPoints points;
    points.x = { 5.0, 5.0 };
    points.y = { 10.0, 10.0 };
    points.rows = { 0, 1 };
    QImage page(QSize(800, 600), QImage::Format_RGB32);
    page.setDotsPerMeterX(11811); // 300 dots an inch
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    // The second argument makes the surface a paper one. DrawOwnPoints is called below with its
    // default colour, which is green on the screen, and the marker has to come out black.
    CExactPainter surface(&page, true);
    // Lays the graph out without drawing axes, so the page stays white apart from the marker and
    // the two pixels read below are not disturbed. The size given is a quarter of the page's each
    // way.
    const GraphLayout layout = LayOutGraph(axes, surface, QSize(200, 150));
    DrawOwnPoints(surface, axes, layout, points);
    const QPoint p = ValueToPixel(axes, layout, 5.0, 10.0);
    QCOMPARE(page.pixel(p), 0xFF000000);
    QCOMPARE(page.pixel(p + QPoint(40, 0)), 0xFFFFFFFF);
}

void TestOwnDataDrawing::pointsThatAreNoNumberAreLeftOut()
{
    CGraphAxes axes;
    SetUpAxes(axes);
    SheetPoints points;
    // One bad coordinate is enough to leave a point out: the third has a finite y but an infinite
    // x. Such values must be dropped before they become pixel numbers, as converting them to an
    // integer is undefined in C++.
    points.x = { qQNaN(), 3.0, qInf() };
    points.y = { 5.0, 6.0, 1.0 };
    points.rows = { 0, 1, 2 };
    QImage image = Image(kClient);
    CExactPainter surface(&image);
    const GraphLayout layout = DrawAxes(surface, axes, kClient);
    COwnPointsCover cover;
    DrawOwnPoints(surface, axes, layout, points, &cover);
    QCOMPARE(cover.MarkedPixelCount(), std::size_t(1));
    QVERIFY(cover.Covered(
        ValueToPixel(axes, layout, 3.0, 6.0).x(), ValueToPixel(axes, layout, 3.0, 6.0).y()));
}

void TestOwnDataDrawing::degenerateAxesAndPanesDrawNoPoints_data()
{
    QTest::addColumn<double>("xRange");
    QTest::addColumn<double>("yRange");
    QTest::addColumn<QSize>("client");
    // A range of 0 would be divided by when a value is turned into a pixel.
    QTest::newRow("no range across") << 0.0 << 20.0 << kClient;
    QTest::newRow("no range up") << 10.0 << 0.0 << kClient;
    // Every ordered comparison with NaN is false, so a check such as range <= 0 would let this one
    // through.
    QTest::newRow("a range that is no number") << qQNaN() << 20.0 << kClient;
    QTest::newRow("a pane too small for a plot") << 10.0 << 20.0 << QSize(12, 9);
}

void TestOwnDataDrawing::degenerateAxesAndPanesDrawNoPoints()
{
    QFETCH(double, xRange);
    QFETCH(double, yRange);
    QFETCH(QSize, client);
    CGraphAxes axes;
    SetUpAxes(axes);
    axes.m_xRange = xRange;
    axes.m_yRange = yRange;
    const SheetPoints points = Scatter(500, 0.0, 10.0, 1.0);
    CDataSet lines;
    SetOwnLines(lines, QLineF(0, 0, 10, 20), QLineF(1, 2, 9, 18));
    QImage image = Image(client);
    CExactPainter surface(&image);
    COwnPointsCover cover;
    // The client size comes from the row, and in a tiny pane the plot may have no width or height
    // left; the checks inside the plot are skipped then, while the drag step below still runs.
    const GraphLayout layout = DrawOwnGraph(surface, axes, points, lines, client, &cover);
    // Nothing to put a point on: no marker is counted or drawn, and a drag
    // step draws nothing out of place.
    if (layout.plot.width() > 0 && layout.plot.height() > 0) {
        QCOMPARE(cover.MarkedPixelCount(), std::size_t(0));
        // (The title and labels are green too: only the plot's inside.)
        const QRect inside = QRect(
            layout.plot.left(), layout.plot.top(), layout.plot.width(), layout.plot.height())
                                 .adjusted(1, 1, -1, -1);
        QCOMPARE(CountColour(image, inside, 0xFF00FF00), qsizetype(0));
    }
    const QImage before = image;
    // The line is passed unmoved, so the picture must stay as it is, down to the last pixel, even
    // though the cover holds no points.
    RedrawOwnDraggedLine(surface, axes, layout, lines, cover, lines.m_studentLine);
    QCOMPARE(FirstDifference(image, before), QString());
}

QTEST_MAIN(TestOwnDataDrawing)
#include "tst_owndatadrawing.moc"
