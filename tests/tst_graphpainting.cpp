// SPDX-License-Identifier: MIT
// The graph pane's axes checked pixel by pixel: the banner, the frame, ticks,
// values and captions on the screen and on paper, and the edit boxes at their
// ticks.
#include "graphpaintingfixture.h"

#include <QTest>

namespace {

// The axes painted on a screen image of the client size; `layout` is given
// the layout they were drawn with.
QImage paintAxes(const GraphAxes &axes, QSize client, GraphLayout &layout)
{
    QImage image = blankImage(client);
    ExactPainter surface(&image);
    layout = drawAxes(surface, axes, client);
    return image;
}

// Lengths of the runs of `color` that start at the row (or column) next to a
// frame edge and run inwards, along that edge.
QList<int> tickLengths(
    const QImage &image, QRgb color, QPoint start, QPoint along, QPoint inwards, int count)
{
    QList<int> lengths;
    for (int i = 0; i < count; ++i) {
        QPoint p = start + along * i;
        if (image.pixel(p) != color)
            continue;
        int length = 0;
        while (image.pixel(p) == color) {
            ++length;
            p += inwards;
        }
        lengths.append(length);
    }
    return lengths;
}

int count(const QList<int> &lengths, int length)
{
    return int(std::count(lengths.begin(), lengths.end(), length));
}

bool onlyColours(const QImage &image, std::initializer_list<QRgb> colours)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::find(colours.begin(), colours.end(), image.pixel(x, y)) == colours.end())
                return false;
    return true;
}

} // namespace

class TestGraphPainting : public QObject
{
    Q_OBJECT

private slots:
    void bannerIsCentredInGreenOnBlack();
    void frameFillsAndFramesThePlotArea();
    void ticksAtBothEdges_data();
    void ticksAtBothEdges();
    void valuesAndCaptionsStandAtTheirPoints();
    void editModePlacesTheBoxesInsteadOfValues();
    void paperIsBlackOnWhiteWithPensFromTheMillimetre();
    void thinPaperPensDrawOnePixel();
    void pdfPageDrawsWithoutComplaint();
};

void TestGraphPainting::bannerIsCentredInGreenOnBlack()
{
    const QSize client(640, 480);
    QImage image = blankImage(client, Qt::white);
    {
        ExactPainter surface(&image);
        drawBanner(surface, QStringLiteral("Lesson 3: Errors"), client);
    }
    QVERIFY(onlyColours(image, { kBlack, kGreen }));
    const QRect ink = bounds(image, kGreen, image.rect());
    QVERIFY(ink.isValid());
    QVERIFY2(std::abs(ink.center().x() - 320) <= 3, qPrintable(QString::number(ink.center().x())));
    QVERIFY2(std::abs(ink.center().y() - 240) <= 6, qPrintable(QString::number(ink.center().y())));
    // 30 points at 96 dpi: capitals about 29 pixels tall.
    QVERIFY(ink.height() >= 25 && ink.height() <= 45);
    QVERIFY(ink.width() > 200);
}

void TestGraphPainting::frameFillsAndFramesThePlotArea()
{
    GraphLayout layout;
    GraphAxes axes;
    setUpAxes(axes, 1, 1, 1, 1); // no tick marks to get in the way
    const QImage image = paintAxes(axes, QSize(640, 480), layout);
    const int l = layout.plot.left(), t = layout.plot.top(), r = l + layout.plot.width(),
              b = t + layout.plot.height();
    QVERIFY(layout.plot.width() > 400 && layout.plot.height() > 300);
    for (int x = l; x <= r; ++x) {
        QCOMPARE(image.pixel(x, t), kWhite);
        QCOMPARE(image.pixel(x, b), kWhite);
        QCOMPARE(image.pixel(x, t - 1), kBlack);
        QCOMPARE(image.pixel(x, b + 1), kBlack);
    }
    for (int y = t; y <= b; ++y) {
        QCOMPARE(image.pixel(l, y), kWhite);
        QCOMPARE(image.pixel(r, y), kWhite);
        QCOMPARE(image.pixel(r + 1, y), kBlack);
    }
    const QRect plot(QPoint(l, t), QPoint(r, b));
    QCOMPARE(bounds(image, qRgb(0, 0, 0x40), plot), plot.adjusted(1, 1, -1, -1));
    QVERIFY(bounds(image, kWhite, plot.adjusted(1, 1, -1, -1)).isNull());
    // The layout carries the font it was made with.
    QCOMPARE(layout.labelFont.pixelSize(), 13);
}

void TestGraphPainting::ticksAtBothEdges_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("subdivisions");
    QTest::addColumn<int>("majorTicks");
    QTest::addColumn<int>("minorTicks");
    QTest::newRow("4 divisions of 10") << 4 << 10 << 3 << 36;
    QTest::newRow("10 divisions of 4") << 10 << 4 << 9 << 30;
    QTest::newRow("1 division of 1") << 1 << 1 << 0 << 0;
    QTest::newRow("2 divisions of 1") << 2 << 1 << 1 << 0;
}

void TestGraphPainting::ticksAtBothEdges()
{
    GraphLayout layout;
    QFETCH(int, divisions);
    QFETCH(int, subdivisions);
    QFETCH(int, majorTicks);
    QFETCH(int, minorTicks);
    GraphAxes axes;
    setUpAxes(axes, divisions, subdivisions, divisions, subdivisions);
    const QSize client = clientForPlot(axes, QSize(600, 400));
    const QImage image = paintAxes(axes, client, layout);
    QCOMPARE(layout.plot.width(), 600);
    QCOMPARE(layout.plot.height(), 400);
    const int l = layout.plot.left(), t = layout.plot.top(), r = l + 600, b = t + 400;
    // Both axes' ticks follow the plot height: 0.02 × 400 and 0.01 × 400,
    // each line k + 1 pixels long including the frame pixel.
    const int major = 8, minor = 4;
    const struct
    {
        const char *edge;
        QPoint start, along, inwards;
        int count;
    } edges[] = {
        { "bottom", QPoint(l + 1, b - 1), QPoint(1, 0), QPoint(0, -1), 599 },
        { "top", QPoint(l + 1, t + 1), QPoint(1, 0), QPoint(0, 1), 599 },
        { "left", QPoint(l + 1, t + 1), QPoint(0, 1), QPoint(1, 0), 399 },
        { "right", QPoint(r - 1, t + 1), QPoint(0, 1), QPoint(-1, 0), 399 },
    };
    for (const auto &edge : edges) {
        const QList<int> lengths
            = tickLengths(image, kWhite, edge.start, edge.along, edge.inwards, edge.count);
        QVERIFY2(lengths.size() == majorTicks + minorTicks, edge.edge);
        QVERIFY2(count(lengths, major) == majorTicks, edge.edge);
        QVERIFY2(count(lengths, minor) == minorTicks, edge.edge);
    }
    // The first major tick of the horizontal axis stands at its pixel.
    if (majorTicks > 0)
        QCOMPARE(
            image.pixel(valueToPixel(axes, layout, 10.0 / divisions, 0).x(), b - major), kWhite);
}

void TestGraphPainting::valuesAndCaptionsStandAtTheirPoints()
{
    GraphLayout layout;
    GraphAxes axes;
    setUpAxes(axes, 10, 1, 4, 1);
    axes.setXFormat(QStringLiteral("%2.0f"));
    axes.setYFormat(QStringLiteral("%3.0f"));
    const QImage image = paintAxes(axes, QSize(640, 480), layout);
    QImage scratch = blankImage(QSize(10, 10));
    ExactPainter measure(&scratch);
    const QFontMetrics metrics(createGraphFont(measure), &scratch);
    const int h = metrics.height();
    const int l = layout.plot.left(), t = layout.plot.top(), b = t + layout.plot.height();
    const int xh = h + h / 2;
    const int yw = metrics.horizontalAdvance(QStringLiteral("EEE")) + h / 2;
    const QRgb back = qRgb(0, 0, 0x40);

    // Each box drawn on its opaque background (the plot's colour) holds its
    // text in the frame colour; between the boxes the pane stays black.
    const auto checkBox = [&](const QRect &box, QRgb ink, const char *what) {
        QVERIFY2(bounds(image, kBlack, box).isNull(), what);
        QVERIFY2(bounds(image, ink, box).isValid(), what);
        QVERIFY2(image.pixel(box.left() - 1, box.center().y()) == kBlack, what);
        QVERIFY2(image.pixel(box.right() + 1, box.center().y()) == kBlack, what);
        QVERIFY2(bounds(image, back, box).isValid(), what);
    };
    for (int i = 0; i <= 10; ++i) {
        const QString text = format(QStringLiteral("%2.0f"), double(i));
        const int px = valueToPixel(axes, layout, i, 0).x();
        const int w = metrics.horizontalAdvance(text);
        checkBox(QRect(px - w / 2, b + xh - h, w, h), kWhite, "horizontal value");
    }
    for (int i = 0; i <= 4; ++i) {
        const QString text = format(QStringLiteral("%3.0f"), i * 25.0);
        const int py = valueToPixel(axes, layout, 0, i * 25.0).y();
        const int w = metrics.horizontalAdvance(text);
        checkBox(QRect(l - h / 2 - w, py + h / 2 - h, w, h), kWhite, "vertical value");
    }
    // The title's bottom half a line above the frame, centred over the plot.
    const int tw = metrics.horizontalAdvance(axes.m_title);
    checkBox(
        QRect(l + layout.plot.width() / 2 - tw / 2, t - (2 * h) / 4 - h, tw, h), kGreen, "title");
    const int xw = metrics.horizontalAdvance(axes.m_xLabel);
    const int band = h + h / 2;
    checkBox(QRect(l + layout.plot.width() / 2 - xw / 2, b + xh + band - band / 4 - h, xw, h),
        kGreen, "x label");
    // The upward label: left of its point, centred on the plot's middle.
    const int yLabelWidth = metrics.horizontalAdvance(axes.m_yLabel);
    const QRect yLabel = bounds(image, kGreen, QRect(0, t, l - yw, layout.plot.height()));
    QVERIFY(yLabel.isValid());
    QVERIFY(yLabel.height() > yLabel.width());
    QVERIFY(yLabel.right() < l - (2 * h) / 4 - yw);
    QVERIFY(std::abs(yLabel.center().y() - (t + layout.plot.height() / 2)) <= yLabelWidth / 8);
}

void TestGraphPainting::editModePlacesTheBoxesInsteadOfValues()
{
    QWidget view;
    GraphAxes axes;
    setUpAxes(axes, 4, 2, 4, 2);
    axes.setXLabel(QString());
    axes.setYLabel(QString());
    axes.m_editMode = true;
    axes.createEditBoxes();
    const QFont font = editBoxFont();
    const QSize size = editBoxSize(font);
    const int w = size.width();
    const int h = size.height();
    AxisEditBoxes boxes(&view, axes.m_xEdits, axes.m_yEdits, font);
    delete boxes.box(Axis::Horizontal, 2); // a box already gone is skipped
    GraphLayout layout;
    const QImage image = paintAxes(axes, QSize(640, 480), layout);
    // Painting moves no box: they wait outside the view until placed.
    for (int i = 0; i <= 4; ++i) {
        QCOMPARE(boxes.box(Axis::Vertical, i)->pos(), QPoint(-1000, -1000));
        if (i != 2)
            QCOMPARE(boxes.box(Axis::Horizontal, i)->pos(), QPoint(-1000, -1000));
    }
    // The layout says where they go, and the view moves them there.
    boxes.place(layout);
    for (int i = 0; i <= 4; ++i) {
        const QPoint x = valueToPixel(axes, layout, i * 2.5, 0);
        if (i != 2)
            QCOMPARE(
                boxes.box(Axis::Horizontal, i)->geometry(), QRect(x.x() - w / 2, x.y() + h, w, h));
        const QPoint y = valueToPixel(axes, layout, 0, i * 25.0);
        QCOMPARE(boxes.box(Axis::Vertical, i)->geometry(),
            QRect(y.x() - h / 2 - w, y.y() - h / 2, w, h));
    }
    // No value text: below the frame and left of it, only black pane.
    const int b = layout.plot.top() + layout.plot.height();
    QVERIFY(bounds(image, kWhite, QRect(0, b + 1, 640, 479 - b)).isNull());
    QVERIFY(bounds(image, kWhite, QRect(0, 0, layout.plot.left(), b)).isNull());

    // A printed page's layout places no box: the boxes stay where the
    // screen's put them.
    const QRect placed = boxes.box(Axis::Vertical, 4)->geometry();
    QImage page = blankImage(QSize(920, 1150), Qt::white, 23000);
    GraphLayout printed;
    {
        ExactPainter surface(&page, true);
        printed = drawAxes(surface, axes, QSize(460, 575));
    }
    QVERIFY(printed.xBoxTopLeft.isEmpty() && printed.yBoxTopLeft.isEmpty());
    boxes.place(printed);
    QCOMPARE(boxes.box(Axis::Vertical, 4)->geometry(), placed);
}

void TestGraphPainting::paperIsBlackOnWhiteWithPensFromTheMillimetre()
{
    GraphLayout layout;
    // 23 pixels per millimetre; a 460 × 575 view on a 920 × 1150 upright page
    // is scaled by 2.
    GraphAxes axes;
    setUpAxes(axes, 4, 1, 4, 1);
    DataSet data;
    setUpData(data, { QPointF(3, 80), QPointF(6, 10) });
    data.m_showCorrectLine = true;
    data.m_correctLine = QLineF(0, 90, 10, 90);
    QImage page = blankImage(QSize(920, 1150), Qt::white, 23000);
    {
        ExactPainter surface(&page, true);
        QCOMPARE(pixelsPerMillimetre(surface), 23);
        layout = drawGraphScreen(surface, axes, data, QSize(460, 575));
    }
    QCOMPARE(layout.printScale, 2.0);
    QVERIFY(onlyColours(page, { kBlack, kWhite }));
    const int l = layout.plot.left(), t = layout.plot.top();
    QVERIFY(layout.plot.width() > 150 && layout.plot.height() > 300);
    // Frame pen 0.2 × 23 = 4.6: 4 pixels, centred on the frame's column.
    const int midRow = valueToPixel(axes, layout, 0, 12.5).y();
    int frame = 0;
    for (int x = l - 10; x <= l + 10; ++x)
        frame += page.pixel(x, midRow) == kBlack ? 1 : 0;
    QCOMPARE(frame, 4);
    QCOMPARE(page.pixel(l + 20, midRow), kWhite); // the plot area is white
    // Lines 0.3 × 23 = 6.9: 6 pixels thick.
    const auto thickness = [&](int x, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            n += page.pixel(x, y) == kBlack ? 1 : 0;
        return n;
    };
    const QPoint correct = valueToPixel(axes, layout, 2, 90);
    QCOMPARE(thickness(correct.x(), correct.y() - 15, correct.y() + 15), 6);
    const QPoint student = valueToPixel(axes, layout, 3.5, 40);
    QCOMPARE(thickness(student.x(), student.y() - 15, student.y() + 15), 6);
    // Markers 1.5 × 23 = 34.5: 34 across.
    const QPoint marker = valueToPixel(axes, layout, 6, 10);
    const QRect markerInk = bounds(page, kBlack, QRect(marker - QPoint(30, 0), QSize(61, 31)));
    QCOMPARE(markerInk.left(), marker.x() - 17);
    QCOMPARE(markerInk.width(), 34);
    QCOMPARE(markerInk.bottom(), marker.y() + 16);
    // Handles 2 × 23 = 46 square, white inside, outlined 6 pixels wide.
    const QPoint handle = valueToPixel(axes, layout, 1, 40);
    QCOMPARE(page.pixel(handle.x() - 23 + 4, handle.y() - 10), kWhite);
    QCOMPARE(page.pixel(handle.x() - 23, handle.y() - 10), kBlack);
    int outline = 0;
    for (int x = handle.x() - 35; x < handle.x() - 15; ++x)
        outline += page.pixel(x, handle.y() - 10) == kBlack ? 1 : 0;
    QCOMPARE(outline, 6);
    // Differentials 0.2 × 23 = 4.6: 4 pixels wide.
    const QPoint above = valueToPixel(axes, layout, 3, 60);
    int differential = 0;
    for (int x = above.x() - 10; x <= above.x() + 10; ++x)
        differential += page.pixel(x, above.y()) == kBlack ? 1 : 0;
    QCOMPARE(differential, 4);
    QCOMPARE(page.pixel(valueToPixel(axes, layout, 4.5, 60)), kWhite);
    // The title and values are black text on white.
    QVERIFY(bounds(page, kBlack, QRect(0, 0, 920, t - 1)).isValid());
}

void TestGraphPainting::thinPaperPensDrawOnePixel()
{
    GraphLayout layout;
    // 4 pixels per millimetre: the frame pen is 0.8, truncated to 0.
    GraphAxes axes;
    setUpAxes(axes, 1, 1, 1, 1);
    QImage page = blankImage(QSize(400, 600), Qt::white, 4000);
    {
        ExactPainter surface(&page, true);
        QCOMPARE(pixelsPerMillimetre(surface), 4);
        layout = drawAxes(surface, axes, QSize(400, 600));
    }
    const int row = layout.plot.top() + layout.plot.height() / 2;
    QCOMPARE(page.pixel(layout.plot.left(), row), kBlack);
    QCOMPARE(page.pixel(layout.plot.left() - 1, row), kWhite);
    QCOMPARE(page.pixel(layout.plot.left() + 1, row), kWhite);
}

void TestGraphPainting::pdfPageDrawsWithoutComplaint()
{
    GraphLayout layout;
    GraphAxes axes;
    setUpAxes(axes, 4, 5, 4, 5);
    DataSet data;
    setUpData(data, { QPointF(2, 30), QPointF(5, 50), QPointF(8, 20) });
    data.m_showSumOfDifferentials = true;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        ExactPainter page(&writer, true);
        QVERIFY(pixelsPerMillimetre(page) >= 46);
        layout = drawGraphScreen(page, axes, data, QSize(700, 500));
    }
    // An upright A4 page at 1200 dpi: about 9500 pixels across, 13 view widths.
    QCOMPARE(layout.printScale, 13.0);
    QVERIFY(layout.plot.width() > 8000);
    QVERIFY(pdf.data().startsWith("%PDF"));
    QVERIFY(pdf.data().size() > 2000);
}

QTEST_MAIN(TestGraphPainting)
#include "tst_graphpainting.moc"
