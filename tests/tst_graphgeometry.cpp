// SPDX-License-Identifier: MIT
// The graph's layout and its mapping between values and pixels: the plot area
// in text and edit mode, the print scale, the graph font, and the mapping in
// both directions with truncation toward zero.
#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "graph/graphgeometry.h"
#include "platform/exactpainter.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTest>

using namespace platform;

namespace {

// Stands in for the view. A new QImage holds undefined pixels until it is filled, and no dots per
// metre are set, so painters on it see the default screen resolution.
QImage screenImage(int w = 640, int h = 480)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Gives the mapping functions a plot rectangle without a surface or fonts. The other layout fields
// keep their defaults, so this only suits functions that need nothing but the plot, such as
// valueToPixel, pixelToValue and isInPlot.
GraphLayout plotLayout(int left, int top, int width, int height)
{
    GraphLayout layout;
    layout.plot = QRect(left, top, width, height);
    return layout;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name without that ending. Several slots share their name with the free function
// they check. Inside the class the member hides that function, so calls to it are written with a
// leading "::".
class TestGraphGeometry : public QObject
{
    Q_OBJECT

private slots:
    void plotAreaFromExtents_data();
    void plotAreaFromExtents();
    void layoutMeasuresOnTheSurface();
    void layoutInEditModeTakesTheBoxes();
    void layoutPlacesTheEditBoxesAtTheirTicks_data();
    void layoutPlacesTheEditBoxesAtTheirTicks();
    void layoutLeavesTheRecordAsItIs();
    void printScale_data();
    void printScale();
    void graphFontFollowsTheResolution();
    void pixelsPerMillimetre();
    void valueToPixel_data();
    void valueToPixel();
    void isInPlot_data();
    void isInPlot();
    void pixelToValueInvertsTheMapping_data();
    void pixelToValueInvertsTheMapping();
    void everyPixelRoundTrips_data();
    void everyPixelRoundTrips();
    void farValuesStayDrawable();
};

// Each expected rectangle is the scaled client size less the margins. In the first row the left
// margin is the 38-wide vertical box plus two 16-pixel lines, 70. The top is 2 × 16 = 32. The
// width is 640 - 70 - 24 = 546, where 24 is the horizontal box's height, and the height is 480 -
// 32 - 24 - 24 = 400, the last 24 being a line and a half for the label.
void TestGraphGeometry::plotAreaFromExtents_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<QSize>("xBox");
    QTest::addColumn<QSize>("yBox");
    QTest::addColumn<QRect>("expected");
    // Extents of 16 pixels for the title, the horizontal label and the
    // vertical label's line; an "E" of 8 × 16 in edit mode.
    QTest::newRow("labels on the screen") << QSize(640, 480) << 1.0 << false << QSize(20, 24)
                                          << QSize(38, 16) << QRect(70, 32, 546, 400);
    // Edit mode widens the margins by the letter "E": two widths on the left, one on the right and
    // two heights below. So left is 40 + 2 × 8 + 32 = 88, the width 640 - 88 - 16 - 8 = 528 and
    // the height 480 - 32 - 16 - 24 - 2 × 16 = 376.
    QTest::newRow("edit boxes on the screen") << QSize(640, 480) << 1.0 << true << QSize(40, 16)
                                              << QSize(40, 16) << QRect(88, 32, 528, 376);
    // Only the client size is multiplied by the scale, to 4200 × 3000. The extents are already in
    // the surface's own pixels, so left and top stay at 70 and 32.
    QTest::newRow("labels on a page six times larger")
        << QSize(700, 500) << 6.0 << false << QSize(20, 24) << QSize(38, 16)
        << QRect(70, 32, 4200 - 70 - 24, 3000 - 32 - 24 - 24);
    // The margins are subtracted without a lower limit: 50 - 70 - 24 = -44 and 40 - 32 - 24 - 24 =
    // -40. Callers can therefore receive a plot of negative size.
    QTest::newRow("a view too small for its margins")
        << QSize(50, 40) << 1.0 << false << QSize(20, 24) << QSize(38, 16)
        << QRect(70, 32, -44, -40);
}

void TestGraphGeometry::plotAreaFromExtents()
{
    QFETCH(QSize, client);
    QFETCH(double, scale);
    QFETCH(bool, editMode);
    QFETCH(QSize, xBox);
    QFETCH(QSize, yBox);
    QFETCH(QRect, expected);
    // The extents are plain numbers here, so this test depends on no installed font. The letter
    // size is filled in for all rows, though only the edit-mode row's expected margins include it.
    PlotExtents extents;
    extents.titleHeight = 16;
    extents.xLabelHeight = 16;
    extents.yLabelHeight = 16;
    extents.xTickBox = xBox;
    extents.yTickBox = yBox;
    extents.editMode = editMode;
    extents.editCharWidth = 8;
    extents.editCharHeight = 16;
    const QRect area = ::plotAreaFromExtents(client, scale, extents);
    // The sides are compared one at a time so that a failure names the margin that is off.
    QCOMPARE(area.left(), expected.left());
    QCOMPARE(area.top(), expected.top());
    QCOMPARE(area.width(), expected.width());
    QCOMPARE(area.height(), expected.height());
}

void TestGraphGeometry::layoutMeasuresOnTheSurface()
{
    QImage image = screenImage();
    ExactPainter surface(&image);
    GraphAxes axes;
    axes.setTitle(QStringLiteral("Heating curve of water"));
    axes.setXLabel(QStringLiteral("Time (min)"));
    axes.setYLabel(QStringLiteral("Temperature (°C)"));
    // The masks, not the tick values, set the room kept for the values: the boxes below are as
    // wide as "EE" and "EEE" in the label font.
    axes.setXMask(QStringLiteral("EE"));
    axes.setYMask(QStringLiteral("EEE"));
    const GraphLayout layout = layOutGraph(axes, surface, image.size());
    QCOMPARE(layout.printScale, 1.0);
    QCOMPARE(layout.pixelRatio, 1.0);
    // The font made for the surface.
    const QFont font = createGraphFont(surface);
    QCOMPARE(layout.labelFont, font);

    // Measured independently with the same font on the same device.
    const QFontMetrics metrics(font, &image);
    const int h = metrics.height();
    // The horizontal box gains half a line in height and the vertical one half a line in width,
    // which is the gap between the values and the frame. With a line of 16 pixels the horizontal
    // box is 24 high.
    const QSize xBox(metrics.horizontalAdvance(QStringLiteral("EE")), h + h / 2);
    const QSize yBox(metrics.horizontalAdvance(QStringLiteral("EEE")) + h / 2, h);
    QCOMPARE(measureXTickBox(axes, layout.labelFont, surface), xBox);
    QCOMPARE(measureYTickBox(axes, layout.labelFont, surface), yBox);
    QCOMPARE(layout.xTickBox, xBox);
    QCOMPARE(layout.yTickBox, yBox);
    QCOMPARE(layout.plot.left(), yBox.width() + 2 * h);
    QCOMPARE(layout.plot.top(), 2 * h);
    // The right margin is the height of the horizontal tick box, not its width.
    QCOMPARE(layout.plot.width(), 640 - layout.plot.left() - xBox.height());
    // Taken off the height are two lines for the title, the tick box, and a line and a half for
    // the horizontal label.
    QCOMPARE(layout.plot.height(), 480 - 2 * h - xBox.height() - (h + h / 2));
    // Outside edit mode no box has a place.
    QVERIFY(layout.xBoxTopLeft.isEmpty() && layout.yBoxTopLeft.isEmpty());
}

void TestGraphGeometry::layoutInEditModeTakesTheBoxes()
{
    QImage image = screenImage();
    ExactPainter surface(&image);
    GraphAxes axes;
    axes.setXLabel(QString());
    axes.setYLabel(QString());
    // The mode, the divisions and the boxes are all in place before anything is measured, since
    // the tick boxes take the edit boxes' size only when edit mode is on and boxes exist.
    axes.m_editMode = true;
    axes.m_xDivisions = 1;
    axes.m_yDivisions = 2;
    axes.createEditBoxes();
    // The boxes are five letters "E" of their font wide and one high.
    const QSize box = editBoxSize(editBoxFont());
    const QSize letter = editCharSize(editBoxFont());
    QCOMPARE(box, QSize(5 * letter.width(), letter.height()));
    const QFont font = createGraphFont(surface);
    QCOMPARE(measureXTickBox(axes, font, surface), box);
    QCOMPARE(measureYTickBox(axes, font, surface), box);
    const GraphLayout layout = layOutGraph(axes, surface, image.size());
    QCOMPARE(layout.xTickBox, box);
    QCOMPARE(layout.yTickBox, box);
    // Empty labels measure a line high.
    const int line = QFontMetrics(font, &image).height();
    // An empty vertical label still takes its two lines, so clearing a label does not shift the
    // plot.
    QCOMPARE(layout.plot.left(), box.width() + 2 * letter.width() + 2 * line);
    QCOMPARE(layout.plot.width(), 640 - layout.plot.left() - box.height() - letter.width());
    QCOMPARE(layout.plot.height(),
        480 - 2 * line - box.height() - (line + line / 2) - 2 * letter.height());

    // Edit mode without boxes, and no edit mode, measure as the masks do.
    axes.removeEditBoxes();
    // Set again after the removal so that the case tested is edit mode with no boxes, whatever the
    // removal does to the flag.
    axes.m_editMode = true;
    const QSize xGone = measureXTickBox(axes, font, surface);
    const QSize yGone = measureYTickBox(axes, font, surface);
    axes.m_editMode = false;
    QCOMPARE(measureXTickBox(axes, font, surface), xGone);
    QCOMPARE(measureYTickBox(axes, font, surface), yGone);
    QVERIFY(xGone != box && yGone != box);
}

void TestGraphGeometry::layoutPlacesTheEditBoxesAtTheirTicks_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 1.5") << 1.5;
    QTest::newRow("ratio 2") << 2.0;
}

void TestGraphGeometry::layoutPlacesTheEditBoxesAtTheirTicks()
{
    QFETCH(double, ratio);
    // The image grows with the ratio, so the view keeps its logical 640 × 480. At 1.5 it is 960 ×
    // 720 device pixels.
    QImage image = screenImage(int(640 * ratio), int(480 * ratio));
    ExactPainter surface(&image);
    // This has to precede layOutGraph, which reads the ratio from the surface and hands it on in
    // the layout.
    surface.setPixelRatio(ratio);
    GraphAxes axes;
    axes.m_xMin = 0;
    axes.m_xRange = 10;
    axes.m_yMin = -50;
    axes.m_yRange = 100;
    axes.m_xDivisions = 4;
    axes.m_yDivisions = 5;
    axes.m_editMode = true;
    axes.createEditBoxes();
    const QSize box = editBoxSize(editBoxFont()); // logical pixels of the view
    const int w = box.width();
    const int h = box.height();
    // The layout mixes two units: the plot and the tick boxes are in device pixels, while the box
    // positions are in logical pixels, as widgets are placed. The checks below convert with
    // scalePixels and toLogical accordingly.
    const GraphLayout layout = layOutGraph(axes, surface, image.size());
    QCOMPARE(layout.pixelRatio, ratio);
    QCOMPARE(layout.xTickBox, QSize(surface.scalePixels(w), surface.scalePixels(h)));
    // An axis with n divisions has n + 1 ticks, both ends included, so 4 and 5 divisions give 5
    // and 6 boxes.
    QCOMPARE(layout.xBoxTopLeft.size(), 5);
    QCOMPARE(layout.yBoxTopLeft.size(), 6);
    const QRect &plot = layout.plot;
    // Box i is centred under (beside) the i-th tick, in logical pixels.
    for (int i = 0; i < 5; ++i) {
        // Four divisions of a range of 10 put the ticks 2.5 apart. The value -50 is the vertical
        // minimum, so the tick lies on the bottom edge. It is converted to logical pixels before
        // the box size, which is logical too, is applied.
        const QPoint tick = surface.toLogical(::valueToPixel(axes, layout, 2.5 * i, -50));
        QCOMPARE(layout.xBoxTopLeft[i], QPoint(tick.x() - w / 2, tick.y() + h));
    }
    for (int i = 0; i < 6; ++i) {
        const QPoint tick = surface.toLogical(::valueToPixel(axes, layout, 0, -50 + 20.0 * i));
        // The box ends half its height to the left of the axis and is centred on the tick
        // vertically.
        QCOMPARE(layout.yBoxTopLeft[i], QPoint(tick.x() - h / 2 - w, tick.y() - h / 2));
    }
    // The first boxes sit at the plot's bottom left corner.
    const QPoint corner = surface.toLogical(QPoint(plot.left(), plot.top() + plot.height()));
    QCOMPARE(layout.xBoxTopLeft.first(), corner + QPoint(-w / 2, h));
    QCOMPARE(layout.yBoxTopLeft.first(), corner + QPoint(-h / 2 - w, -h / 2));

    // A page's layout places no boxes: they belong to the view.
    QImage page(920, 1150, QImage::Format_RGB32);
    // 23000 dots per metre are 23 pixels per millimetre.
    page.setDotsPerMeterY(23000);
    ExactPainter paper(&page, true);
    // The page is upright, so the scale comes from the widths: 920 / 460 = 2. The axes are still
    // in edit mode with their boxes, so it is the paper surface alone that leaves the positions
    // empty.
    const GraphLayout printed = layOutGraph(axes, paper, QSize(460, 500));
    QVERIFY(printed.xBoxTopLeft.isEmpty() && printed.yBoxTopLeft.isEmpty());
    // Dividing by the ratio turns the view's plot width into logical pixels, so one comparison
    // serves all three rows.
    QVERIFY(printed.plot.width() > plot.width() / ratio);
    // Nor does a record without boxes.
    axes.removeEditBoxes();
    axes.m_editMode = true;
    const GraphLayout without = layOutGraph(axes, surface, image.size());
    QVERIFY(without.xBoxTopLeft.isEmpty() && without.yBoxTopLeft.isEmpty());
}

void TestGraphGeometry::layoutLeavesTheRecordAsItIs()
{
    GraphLayout layout;
    GraphAxes axes;
    axes.setTitle(QStringLiteral("Heating curve of water"));
    axes.setXLabel(QStringLiteral("Time (min)"));
    axes.m_xRange = 10;
    axes.m_yRange = 100;
    axes.m_editMode = true;
    axes.m_xDivisions = axes.m_yDivisions = 4;
    axes.createEditBoxes();
    // Index 4 is the last of the five ticks that four divisions make. A text set by hand would
    // show up as lost if a layout refilled the boxes.
    axes.setAxisText(Axis::Vertical, 4, QStringLiteral("100"));
    // Copies are taken before the first layout, as later comparisons need the state from before
    // it.
    const QStringList xTexts = axes.m_xTexts;
    const QStringList yTexts = axes.m_yTexts;
    const int set = axes.m_editBoxSet;
    QImage image = screenImage();
    ExactPainter surface(&image);
    QImage page(920, 1150, QImage::Format_RGB32);
    page.setDotsPerMeterY(23000);
    ExactPainter paper(&page, true);
    const GraphLayout onScreen = layOutGraph(axes, surface, image.size());
    const GraphLayout printed = layOutGraph(axes, paper, QSize(460, 500));
    QVERIFY(onScreen.plot != printed.plot);
    // Working a layout out changes nothing in the record, its boxes' texts
    // included.
    QCOMPARE(axes.m_xTexts, xTexts);
    QCOMPARE(axes.m_yTexts, yTexts);
    QCOMPARE(axes.m_editBoxSet, set);
    QCOMPARE(axes.m_title, QStringLiteral("Heating curve of water"));
    QCOMPARE(axes.m_xRange, 10.0);
    QCOMPARE(axes.m_editMode, true);
    // A layout worked out again for the same surface is the same.
    const GraphLayout again = layOutGraph(axes, surface, image.size());
    // The paper layout was worked out in between, so equality here also shows that it left nothing
    // behind that affects the screen.
    QCOMPARE(again.plot, onScreen.plot);
    QCOMPARE(again.xBoxTopLeft, onScreen.xBoxTopLeft);
    QCOMPARE(again.yBoxTopLeft, onScreen.yBoxTopLeft);
    QCOMPARE(onScreen.xBoxTopLeft.size(), 5);
}

void TestGraphGeometry::printScale_data()
{
    QTest::addColumn<QSizeF>("pageInches");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("scale");
    // The scale is a whole number, the quotient rounded down. An upright page divides the widths,
    // 8 × 600 / 700 = 6.86, giving 6; a lying one divides the heights, 8 × 600 / 500 = 9.6, giving
    // 9.
    QTest::newRow("upright page: width rule") << QSizeF(8, 11) << 600 << QSize(700, 500) << 6.0;
    QTest::newRow("lying page: height rule") << QSizeF(11, 8) << 600 << QSize(700, 500) << 9.0;
    // A square page counts as lying: 5000 / 600 = 8.33 gives 8, where the widths would have given
    // 12.
    QTest::newRow("square page: height rule") << QSizeF(10, 10) << 500 << QSize(400, 600) << 8.0;
    // A client side of zero would be a division by zero, so the scale falls back to 1.
    QTest::newRow("no width to scale from") << QSizeF(8, 11) << 600 << QSize(0, 500) << 1.0;
    QTest::newRow("no height to scale from") << QSizeF(11, 8) << 600 << QSize(700, 0) << 1.0;
}

void TestGraphGeometry::printScale()
{
    GraphLayout layout;
    QFETCH(QSizeF, pageInches);
    QFETCH(int, resolution);
    QFETCH(QSize, client);
    QFETCH(double, scale);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(pageInches, QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Resolution, page size and margins are set before the painter starts on the page. The painter
    // is declared after the writer and the writer after the buffer, so they are destroyed in the
    // reverse order and each still has its target when it finishes.
    ExactPainter page(&writer, true);
    // Confirms that the page has the full width asked for, without margins, since the expected
    // scales are worked out from it.
    QCOMPARE(page.pageSize().width(), qRound(pageInches.width() * resolution));
    QCOMPARE(::printScale(page, client), scale);
    // The page's layout carries it.
    GraphAxes axes;
    QCOMPARE(layOutGraph(axes, page, client).printScale, scale);

    QImage screen = screenImage();
    ExactPainter onScreen(&screen);
    // A screen has the scale 1 for every client size in the table, those with a zero side
    // included.
    QCOMPARE(::printScale(onScreen, client), 1.0);
    QCOMPARE(layOutGraph(axes, onScreen, client).printScale, 1.0);
}

void TestGraphGeometry::graphFontFollowsTheResolution()
{
    QImage screen = screenImage(10, 10);
    QImage page(10, 10, QImage::Format_RGB32);
    page.setDotsPerMeterY(23622); // 600 dpi
    ExactPainter onScreen(&screen);
    ExactPainter onPage(&page, true);
    const QFont screenFont = createGraphFont(onScreen);
    const QFont pageFont = createGraphFont(onPage);
    // Both sizes agree with a height of ten points, 1/72 inch each, cut to whole pixels: 10 × 96 /
    // 72 = 13.3 gives 13 and 10 × 600 / 72 = 83.3 gives 83.
    QCOMPARE(screenFont.pixelSize(), 13);
    QCOMPARE(pageFont.pixelSize(), 83);
    QCOMPARE(screenFont.family(), QStringLiteral("Verdana"));
    // The strategy is a set of flags, so one bit is tested instead of the whole value. Without
    // antialiasing, text is drawn in its pure colour, which pixel comparisons rely on.
    QVERIFY(screenFont.styleStrategy() & QFont::NoAntialias);
    QCOMPARE(screenFont.weight(), QFont::Normal);
    QVERIFY(!screenFont.italic());
}

void TestGraphGeometry::pixelsPerMillimetre()
{
    QImage page(920, 1150, QImage::Format_RGB32);
    page.setDotsPerMeterY(23000);
    QCOMPARE(::pixelsPerMillimetre(ExactPainter(&page, true)), 23);
    QImage tiny(4, 4, QImage::Format_RGB32);
    tiny.setDotsPerMeterY(23000);
    // Four rows at this resolution are 0.17 mm high, and Qt reports a device's height in whole
    // millimetres, here 0. The result is then 0 instead of a division by zero, so callers must
    // cope with 0.
    QCOMPARE(::pixelsPerMillimetre(ExactPainter(&tiny, true)), 0);
}

void TestGraphGeometry::valueToPixel_data()
{
    QTest::addColumn<QRect>("plot");
    // QRectF serves only to carry four numbers in one column; it is not a rectangle on the graph.
    QTest::addColumn<QRectF>("ranges"); // xMin, yMin, xRange, yRange
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<QPoint>("pixel");
    // Pixels grow downwards and values upwards, so the vertical minimum lies at 32 + 400 = 432 and
    // the maximum at 32.
    const QRect plot(70, 32, 500, 400);
    const QRectF ranges(0, 0, 10, 100);
    QTest::newRow("minimum is the bottom left corner")
        << plot << ranges << QPointF(0, 0) << QPoint(70, 432);
    QTest::newRow("maximum is the top right corner")
        << plot << ranges << QPointF(10, 100) << QPoint(570, 32);
    QTest::newRow("3.33 maps to 70 + 166.5")
        << plot << ranges << QPointF(3.33, 50) << QPoint(236, 232);
    QTest::newRow("exact 10.9 truncates to 10")
        << QRect(0, 0, 100, 100) << QRectF(0, 0, 10, 10) << QPointF(1.09, 10) << QPoint(10, 0);
    // Rounding down would give -1 here; truncation gives 0, so pixel 0 takes values from both
    // sides of the edge.
    QTest::newRow("exact -0.7 truncates toward zero")
        << QRect(0, 0, 100, 100) << QRectF(0, 0, 10, 10) << QPointF(-0.07, 10) << QPoint(0, 0);
    // 0.125 of 100 over 400 rows is 0.5, and 432 - 0.5 = 431.5. Truncation applies to the finished
    // position; cutting the 0.5 first would give 432.
    QTest::newRow("vertical 431.5 truncates to 431")
        << plot << ranges << QPointF(0, 0.125) << QPoint(70, 431);
    // The value lies 15 past a minimum of -5 with a range of 10, so x is 70 + 1.5 × 500 = 820; y
    // is 432 + 0.2 × 400 = 512.
    QTest::newRow("outside the ranges is not clamped")
        << plot << QRectF(-5, 20, 10, 100) << QPointF(10, 0) << QPoint(820, 512);
}

void TestGraphGeometry::valueToPixel()
{
    QFETCH(QRect, plot);
    QFETCH(QRectF, ranges);
    QFETCH(QPointF, value);
    QFETCH(QPoint, pixel);
    GraphAxes axes;
    const GraphLayout layout = plotLayout(plot.left(), plot.top(), plot.width(), plot.height());
    axes.m_xMin = ranges.x();
    axes.m_yMin = ranges.y();
    axes.m_xRange = ranges.width();
    axes.m_yRange = ranges.height();
    QCOMPARE(::valueToPixel(axes, layout, value.x(), value.y()), pixel);
    QCOMPARE(::valueToPixel(axes, layout, QPointF(value.x(), value.y())), pixel);
}

// The plot includes its left and top edges but not the right and bottom ones: columns 70 to 569
// and rows 32 to 431. The pixels valueToPixel gives for an axis maximum at 570 or a minimum at 432
// therefore count as outside.
void TestGraphGeometry::isInPlot_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top left corner") << QPoint(70, 32) << true;
    QTest::newRow("last column and row inside") << QPoint(569, 431) << true;
    QTest::newRow("right edge") << QPoint(570, 100) << false;
    QTest::newRow("bottom edge") << QPoint(100, 432) << false;
    QTest::newRow("left of the plot") << QPoint(69, 100) << false;
    QTest::newRow("above the plot") << QPoint(100, 31) << false;
}

void TestGraphGeometry::isInPlot()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);
    QCOMPARE(::isInPlot(plotLayout(70, 32, 500, 400), pixel.x(), pixel.y()), inside);
}

void TestGraphGeometry::pixelToValueInvertsTheMapping_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPointF>("value");
    QTest::addColumn<bool>("roundTrips");
    QTest::newRow("bottom left") << QPoint(70, 432) << QPointF(-5, 20) << true;
    QTest::newRow("top right") << QPoint(570, 32) << QPointF(5, 120) << true;
    QTest::newRow("middle") << QPoint(320, 232) << QPointF(0, 70) << true;
    // -4.98 by the formula maps back to 70.99999999999999, truncated to 70;
    // the value is moved by its last bits to the pixel's own side.
    QTest::newRow("between values") << QPoint(71, 431) << QPointF(-4.98, 20.25) << true;
}

void TestGraphGeometry::pixelToValueInvertsTheMapping()
{
    QFETCH(QPoint, pixel);
    QFETCH(QPointF, value);
    QFETCH(bool, roundTrips);
    GraphAxes axes;
    const GraphLayout layout = plotLayout(70, 32, 500, 400);
    axes.m_xMin = -5;
    axes.m_yMin = 20;
    axes.m_xRange = 10;
    axes.m_yRange = 100;
    const QPointF pos = pixelToValue(axes, layout, pixel.x(), pixel.y());
    // QCOMPARE allows doubles a tiny relative difference, so a value moved by its last bits still
    // matches. That tolerance vanishes at zero, so the "middle" row needs x to be exactly 0.
    QCOMPARE(pos.x(), value.x());
    QCOMPARE(pos.y(), value.y());
    QCOMPARE(::valueToPixel(axes, layout, pos) == pixel, roundTrips);
}

void TestGraphGeometry::everyPixelRoundTrips_data()
{
    QTest::addColumn<QRect>("plot");
    QTest::addColumn<QRectF>("ranges"); // x min, y min, x range, y range

    // Axes that straddle zero, where a pixel's value can be tiny beside the
    // axis minimum it is measured from.
    QTest::newRow("temperature -50 to 20") << QRect(82, 40, 278, 450) << QRectF(0, -50, 10, 70);
    // The same plot as the row above at 1.25 times the size, cut to whole pixels: 82 becomes 102.5
    // and then 102, and 278 becomes 347.
    QTest::newRow("at ratio 1.25") << QRect(102, 50, 347, 562) << QRectF(0, -50, 10, 70);
    QTest::newRow("both straddle") << QRect(70, 32, 500, 400) << QRectF(-5, -3, 10, 7);
    QTest::newRow("far from zero")
        << QRect(70, 32, 500, 400) << QRectF(1e7 - 0.3, -1e-3, 0.7, 2.2e-3);
}

// Goes through every row of the plot but only every seventh column, which keeps the run short: a
// 500-pixel width gives 72 columns. The right and bottom edges are left out, as in isInPlot.
void TestGraphGeometry::everyPixelRoundTrips()
{
    QFETCH(QRect, plot);
    QFETCH(QRectF, ranges);
    GraphAxes axes;
    const GraphLayout layout = plotLayout(plot.x(), plot.y(), plot.width(), plot.height());
    axes.m_xMin = ranges.x();
    axes.m_yMin = ranges.y();
    axes.m_xRange = ranges.width();
    axes.m_yRange = ranges.height();
    // A dragged end lands under the mouse on every pixel of the plot.
    for (int py = plot.top(); py < plot.top() + plot.height(); ++py)
        for (int px = plot.left(); px < plot.left() + plot.width(); px += 7) {
            const QPoint pixel(px, py);
            // The values are not compared with anything; what counts is that the inverse lands on
            // the very pixel it came from. The first miss ends the test and reports both
            // positions.
            const QPoint back = ::valueToPixel(axes, layout, pixelToValue(axes, layout, px, py));
            if (back != pixel)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) maps back to (%3, %4)")
                                     .arg(px)
                                     .arg(py)
                                     .arg(back.x())
                                     .arg(back.y())));
        }
}

void TestGraphGeometry::farValuesStayDrawable()
{
    GraphAxes axes;
    const GraphLayout layout = plotLayout(70, 32, 500, 400);
    axes.m_xRange = 1e-300;
    axes.m_yRange = 0.0; // a record without ranges: nothing to divide by
    const QPoint far = ::valueToPixel(axes, layout, 1.0, 1.0);
    // The horizontal position would be about 5e302 and the vertical one minus infinity. Converting
    // such a double to int is undefined in C++, so positions are limited to 16777216 either way.
    QCOMPARE(far, QPoint(1 << 24, -(1 << 24)));
    // The product is not a number, which no comparison with a limit would catch, so it needs its
    // own result, 0.
    QCOMPARE(::valueToPixel(axes, layout, 1.0, 0.0).y(), 0); // infinity times zero
    QCOMPARE(truncateToPixel(-1e300), -(1 << 24));
    QCOMPARE(truncateToPixel(-3.9), -3);
}

// Creates the application object that fonts need before it runs the slots. The .moc file is
// included after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestGraphGeometry)
#include "tst_graphgeometry.moc"
