// SPDX-License-Identifier: MIT
// Sizes and places at a device pixel ratio: text, handles and markers grow
// with the ratio, the sum text stays off the frame and ticks, the edit boxes
// sit at their ticks, and the printed page is laid out from the logical pane.
#include "graphhidpifixture.h"

#include <QTest>

namespace {

// The rectangle that holds every pixel of a colour inside `area`.
QRect bounds(const QImage &image, QRgb color, QRect area)
{
    QRect bounds;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestGraphHiDpiLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textGrowsWithTheRatio();
    void handlesAndMarkersGrowWithTheRatio();
    void sumTextStaysOffTheFrameAndTicks_data();
    void sumTextStaysOffTheFrameAndTicks();
    void editBoxesSitAtTheirTicks_data();
    void editBoxesSitAtTheirTicks();
    void pageIsLaidOutFromTheLogicalPane_data();
    void pageIsLaidOutFromTheLogicalPane();
};

void TestGraphHiDpiLayout::initTestCase()
{
    checkTheRunsRatio();
}

// The title is drawn with a font made for the device pixels: as tall as the
// title of a picture at the logical resolution times the ratio.
void TestGraphHiDpiLayout::textGrowsWithTheRatio()
{
    Pane pane(18);
    QVERIFY(ready(pane));
    axesOnly(pane);
    const double ratio = pane.ratio();
    const QRgb title = rgb(pane.axes().m_titleColor);
    const QRect shown = bounds(
        pane.view.picture(), title, QRect(0, 0, pane.view.picture().width(), pane.plot().top()));

    // The same graph at the logical resolution, on an image of 96 dpi.
    QImage logical(pane.view.size(), QImage::Format_RGB32);
    logical.setDotsPerMeterX(3780);
    logical.setDotsPerMeterY(3780);
    logical.fill(Qt::black);
    GraphAxes axes;
    axes.setTitle(pane.axes().m_title);
    axes.setXLabel(pane.axes().m_xLabel);
    axes.setYLabel(pane.axes().m_yLabel);
    axes.m_xMin = pane.axes().m_xMin;
    axes.m_xRange = pane.axes().m_xRange;
    axes.m_yMin = pane.axes().m_yMin;
    axes.m_yRange = pane.axes().m_yRange;
    GraphLayout logicalLayout;
    {
        platform::ExactPainter surface(&logical);
        QCOMPARE(surface.resolution(), 96);
        logicalLayout = drawGraphScreen(surface, axes, DataSet(), pane.view.size());
    }
    const QRect small
        = bounds(logical, title, QRect(0, 0, logical.width(), logicalLayout.plot.top()));
    QVERIFY(!shown.isEmpty() && !small.isEmpty());
    // Within 15 percent: the font's pixel size is rounded, and hinting moves
    // the glyphs a little.
    const double high = double(shown.height()) / small.height();
    const double wide = double(shown.width()) / small.width();
    QVERIFY2(std::abs(high - ratio) <= 0.15 * ratio && std::abs(wide - ratio) <= 0.15 * ratio,
        qPrintable(QStringLiteral("title %1 × %2 device pixels, %3 × %4 at 96 dpi")
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(small.width())
                       .arg(small.height())));
}

// Handles and markers are sized in logical pixels: 8 of them, 8 × ratio
// device pixels, with outlines one logical pixel thick inside the square.
void TestGraphHiDpiLayout::handlesAndMarkersGrowWithTheRatio()
{
    Pane pane(18);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    DataSet &data = pane.data();
    const GraphAxes &axes = pane.axes();
    data.reset();
    data.m_fitLine = true;
    data.m_showStudentLine = true;
    const double midY = axes.m_yMin + axes.m_yRange / 2;
    data.m_studentLine
        = QLineF(axes.m_xMin + axes.m_xRange * 0.2, midY, axes.m_xMin + axes.m_xRange * 0.8, midY);
    data.m_points.points = QList<QPointF>(1);
    data.m_points.points[0]
        = QPointF(axes.m_xMin + axes.m_xRange / 2, axes.m_yMin + axes.m_yRange * 0.8);
    pane.view.repaint();
    const QImage picture = pane.view.picture();
    const int d = platform::scaledPixels(8, pane.ratio());
    QCOMPARE(d, int(std::lround(8 * pane.ratio())));

    // The start handle: a square outline from x - d/2 to x + d/2.
    const QPoint h = pane.handle(kStartHandle);
    const QRgb outline = rgb(data.m_handleColor);
    const QRect handle = bounds(picture, outline, QRect(h - QPoint(d, d), QSize(2 * d, 2 * d)));
    QCOMPARE(
        handle, QRect(QPoint(h.x() - d / 2, h.y() - d / 2), QPoint(h.x() + d / 2, h.y() + d / 2)));
    // Its outline the line width thick on each side (but where the line
    // leaves it on the right, XORed with the line), black inside.
    const int t = lineWidth(pane.ratio());
    for (int k = 0; k < t; ++k) {
        for (int x = handle.left(); x <= handle.right(); ++x) {
            QCOMPARE(picture.pixel(x, handle.top() + k), outline);
            QCOMPARE(picture.pixel(x, handle.bottom() - k), outline);
        }
        for (int y = handle.top(); y <= handle.bottom(); ++y) {
            QCOMPARE(picture.pixel(handle.left() + k, y), outline);
            const bool line = y >= h.y() && y < h.y() + t;
            QCOMPARE(picture.pixel(handle.right() - k, y),
                line ? outline ^ (rgb(data.m_studentLineColor) & 0xFFFFFF) : outline);
        }
    }
    for (int x = handle.left() + t; x <= handle.right() - t; ++x) {
        QCOMPARE(picture.pixel(x, handle.top() + t), kBlack);
        QCOMPARE(picture.pixel(x, handle.bottom() - t), kBlack);
    }

    // The marker: a filled circle of s × s pixels, s the marker size scaled.
    const int s = platform::scaledPixels(data.m_points.markerSize, pane.ratio());
    QCOMPARE(s, int(std::lround(data.m_points.markerSize * pane.ratio())));
    const QPoint p = valueToPixel(axes, layout, data.m_points.points[0]);
    const QRect marker = bounds(
        picture, rgb(data.m_points.markerColor), QRect(p - QPoint(s, s), QSize(2 * s, 2 * s)));
    QCOMPARE(marker, QRect(p.x() - s / 2, p.y() - s / 2, s, s));
    QCOMPARE(picture.pixel(p), rgb(data.m_points.markerColor));
}

void TestGraphHiDpiLayout::sumTextStaysOffTheFrameAndTicks_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("least squares, pane 260 × 220") << 38 << QSize(260, 220);
    QTest::newRow("least squares, pane 300 × 260") << 39 << QSize(300, 260);
}

// In a pane too narrow for the sum text, the text runs up to the ticks along
// the plot's right edge and stops there: the frame and the ticks are the same
// with the text as without it. Drag steps that change the figure (and so
// the text's length) leave the kept picture a full paint.
void TestGraphHiDpiLayout::sumTextStaysOffTheFrameAndTicks()
{
    QFETCH(int, screen);
    QFETCH(QSize, logical);
    Pane pane(screen, logical);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    DataSet &data = pane.data();
    const GraphAxes &axes = pane.axes();
    QVERIFY(data.m_showSumOfDifferentials);
    const QImage with = pane.view.picture().copy();
    data.m_showSumOfDifferentials = false;
    pane.view.repaint();
    const QImage without = pane.view.picture().copy();
    data.m_showSumOfDifferentials = true;
    pane.view.repaint();
    QRect text;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                text |= QRect(x, y, 1, 1);
    QVERIFY(!text.isEmpty());
    // The last column clear of the frame and of the longest tick (k pixels
    // long, k + 1 from the frame's right column).
    const int tick
        = std::max(tickLength(layout, axes.m_yMajorTick), tickLength(layout, axes.m_xMajorTick));
    const int lastClear
        = layout.plot.left() + layout.plot.width() - std::max(tick + 1, lineWidth(pane.ratio()));
    QVERIFY2(text.right() <= lastClear,
        qPrintable(
            QStringLiteral("text up to column %1, past %2").arg(text.right()).arg(lastClear)));
    // Laid out in full, from where it starts, the text would run on past
    // that column.
    QImage scratch = pane.view.picture().copy();
    platform::ExactPainter surface(&scratch);
    const int advance = surface.textSize(createGraphFont(surface), pane.view.sumDrawn()).width();
    QVERIFY2(text.left() + advance > lastClear + platform::scaledPixels(4, pane.ratio()),
        qPrintable(QStringLiteral("text from column %1, %2 wide, the last clear column %3")
                       .arg(text.left())
                       .arg(advance)
                       .arg(lastClear)));

    // The end handle up and down across the plot, the figure growing and
    // shrinking.
    const QRect plot = pane.plot();
    QTest::mousePress(
        &pane.view, Qt::LeftButton, Qt::NoModifier, pane.logical(pane.handle(kEndHandle)));
    QVERIFY(pane.view.dragging());
    QStringList figures;
    for (double f : { 0.05, 0.95, 0.5, 0.1, 0.9, 0.3, 0.7 }) {
        const QPoint target(
            plot.left() + int(plot.width() * 0.9), plot.top() + int(plot.height() * f));
        QTest::mouseMove(&pane.view, pane.logical(target));
        figures << pane.view.sumDrawn();
        checkPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
    }
    figures.removeDuplicates();
    QVERIFY(figures.size() > 2);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, pane.logical(plot.center()));
}

void TestGraphHiDpiLayout::editBoxesSitAtTheirTicks_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("screen 4") << 4;
    QTest::newRow("screen 6") << 6;
    QTest::newRow("screen 9") << 9;
}

// Each box is centred under (beside) its tick, one box height below (half a
// box height left of) the frame, clear of the plot and not cut off by the
// pane's bottom (left) edge; to within the rounding to logical pixels.
void TestGraphHiDpiLayout::editBoxesSitAtTheirTicks()
{
    QFETCH(int, screen);
    Pane pane(screen);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const GraphAxes &axes = pane.axes();
    QVERIFY(axes.m_editMode);
    const double ratio = pane.ratio();
    const QRectF plot(layout.plot.left() / ratio, layout.plot.top() / ratio,
        layout.plot.width() / ratio, layout.plot.height() / ratio);
    constexpr double kRounding = 1.5; // logical pixels
    QCOMPARE(int(pane.view.axisBoxes(Axis::Horizontal).size()), axes.m_xDivisions + 1);
    for (int i = 0; i <= axes.m_xDivisions; ++i) {
        const QLineEdit *box = pane.view.axisBoxes(Axis::Horizontal)[size_t(i)];
        const QPoint tick = valueToPixel(
            axes, layout, axes.m_xMin + i * axes.m_xRange / axes.m_xDivisions, axes.m_yMin);
        const QRectF at = box->geometry();
        QVERIFY2(std::abs(at.center().x() - (tick.x() + 0.5) / ratio) <= kRounding,
            qPrintable(QStringLiteral("box %1 centred at %2, tick at %3")
                           .arg(i)
                           .arg(at.center().x())
                           .arg((tick.x() + 0.5) / ratio)));
        QVERIFY(std::abs(at.top() - (tick.y() / ratio + at.height())) <= kRounding);
        QVERIFY(!at.intersects(plot));
        QVERIFY(at.bottom() <= pane.view.height());
    }
    QCOMPARE(int(pane.view.axisBoxes(Axis::Vertical).size()), axes.m_yDivisions + 1);
    for (int i = 0; i <= axes.m_yDivisions; ++i) {
        const QLineEdit *box = pane.view.axisBoxes(Axis::Vertical)[size_t(i)];
        const QPoint tick = valueToPixel(
            axes, layout, axes.m_xMin, axes.m_yMin + i * axes.m_yRange / axes.m_yDivisions);
        const QRectF at = box->geometry();
        QVERIFY(std::abs(at.center().y() - (tick.y() + 0.5) / ratio) <= kRounding);
        QVERIFY(std::abs(at.right() - (tick.x() / ratio - at.height() / 2)) <= kRounding);
        QVERIFY(!at.intersects(plot));
        QVERIFY(at.left() >= 0);
    }
}

void TestGraphHiDpiLayout::pageIsLaidOutFromTheLogicalPane_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("least squares") << 38;
    QTest::newRow("scaling exercise") << 4;
}

// A page drawn by the view is the page of a graph laid out for the pane's
// logical size, with the print scale of that size: nothing on paper scales
// with the screen's ratio.
void TestGraphHiDpiLayout::pageIsLaidOutFromTheLogicalPane()
{
    QFETCH(int, screen);
    Pane pane(screen);
    QVERIFY(ready(pane));
    // An upright page of 12 pixels per millimetre (about 305 dpi).
    const QSize page(2400, 3360);
    const auto paper = [&page] {
        QImage image(page, QImage::Format_RGB32);
        image.setDotsPerMeterX(12000);
        image.setDotsPerMeterY(12000);
        image.fill(Qt::white);
        return image;
    };
    QImage fromView = paper();
    const QRect screenPlot = pane.plot();
    GraphLayout pageLayout;
    {
        platform::ExactPainter surface(&fromView, true);
        pageLayout = pane.view.drawScreen(surface);
    }
    QImage direct = paper();
    GraphLayout directLayout;
    {
        platform::ExactPainter surface(&direct, true);
        directLayout = drawGraphScreen(surface, pane.axes(), pane.data(), pane.view.size());
    }
    QCOMPARE(directLayout.plot, pageLayout.plot);
    QCOMPARE(pageLayout.printScale, double(page.width() / pane.view.width()));
    // The pane's own layout is untouched by the page.
    QCOMPARE(pane.plot(), screenPlot);
    QVERIFY(fromView == direct);
    pane.view.repaint();
}

QTEST_MAIN(TestGraphHiDpiLayout)
#include "tst_graphhidpilayout.moc"
