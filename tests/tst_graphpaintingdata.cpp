// SPDX-License-Identifier: MIT
// The data drawn over the axes, pixel by pixel: the points, the lines and
// handles, the differentials, and the moving parts drawn twice.
#include "graphpaintingfixture.h"

#include <QTest>

namespace {

constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kCyan = 0xFF00FFFF;

} // namespace

class TestGraphPaintingData : public QObject
{
    Q_OBJECT

private slots:
    void markersHandlesAndLinesWhereThePointsAre();
    void differentialsRunFromTheMarkerRimToTheLine();
    void differentialsEndOnTheFrameWhereTheLineLeaves();
    void drawingTheMovingPartsTwiceRestoresThePicture();
};

void TestGraphPaintingData::markersHandlesAndLinesWhereThePointsAre()
{
    GraphLayout layout;
    GraphAxes axes;
    setUpAxes(axes, 1, 1, 1, 1);
    axes.m_backColor = QColor(0, 0, 0);
    DataSet data;
    setUpData(data, { QPointF(5, 70), QPointF(8, 20) });
    data.m_showDifferentials = false;
    data.m_showCorrectLine = true;
    data.m_correctLine = QLineF(2, 90, 8, 90);
    const QSize client(640, 480);
    QImage image = blankImage(client);
    {
        ExactPainter surface(&image);
        layout = drawGraphScreen(surface, axes, data, client);
    }
    for (const QPointF &p : { QPointF(5, 70), QPointF(8, 20) }) {
        const QPoint c = valueToPixel(axes, layout, p);
        QCOMPARE(bounds(image, kGreen, QRect(c - QPoint(8, 8), QSize(17, 17))),
            QRect(c - QPoint(4, 4), QSize(8, 8)));
    }
    // The correct line in yellow from its start, without its end pixel.
    const QPoint from = valueToPixel(axes, layout, 2, 90), to = valueToPixel(axes, layout, 8, 90);
    QCOMPARE(bounds(image, kYellow, image.rect()), QRect(from, QPoint(to.x() - 1, to.y())));
    // Hollow white handles of 8 at the start, middle and end of the student's
    // line, drawn by XOR over the black plot; the cyan line joins them.
    // Where the line crosses a handle's side: white XOR cyan.
    const QRgb red = qRgb(255, 0, 0);
    const struct
    {
        double x;
        QRgb left, right;
    } handles[] = { { 1.0, kWhite, red }, { 5.0, red, red }, { 9.0, red, kWhite } };
    for (const auto &handle : handles) {
        const QPoint h = valueToPixel(axes, layout, handle.x, 40);
        QCOMPARE(image.pixel(h.x() - 4, h.y()), handle.left);
        QCOMPARE(image.pixel(h.x() + 4, h.y()), handle.right);
        for (int d = -4; d <= 4; ++d) {
            QCOMPARE(image.pixel(h.x() + d, h.y() - 4), kWhite);
            QCOMPARE(image.pixel(h.x() + d, h.y() + 4), kWhite);
            if (d != 0) {
                QCOMPARE(image.pixel(h.x() - 4, h.y() + d), kWhite);
                QCOMPARE(image.pixel(h.x() + 4, h.y() + d), kWhite);
            }
            if (d != 0 && std::abs(d) < 4)
                QCOMPARE(image.pixel(h.x() + 2, h.y() + d), kBlack);
        }
    }
    const QPoint start = valueToPixel(axes, layout, 1, 40), end = valueToPixel(axes, layout, 9, 40);
    QCOMPARE(image.pixel(start.x() + 20, start.y()), kCyan);
    QCOMPARE(image.pixel(end.x() + 5, end.y()), kBlack);
}

void TestGraphPaintingData::differentialsRunFromTheMarkerRimToTheLine()
{
    GraphLayout layout;
    GraphAxes axes;
    setUpAxes(axes, 1, 1, 1, 1);
    axes.m_backColor = QColor(0, 0, 0);
    const QSize client = clientForPlot(axes, QSize(600, 400));
    // 4 pixels a unit vertically: the line at 40 is row b - 160; a point at
    // 45 lies 20 pixels above it, one at 41.25 only 5 pixels above, one at
    // 30 40 pixels below.
    DataSet data;
    setUpData(data, { QPointF(3, 45), QPointF(5, 41.25), QPointF(7, 30) });
    QImage image = blankImage(client);
    {
        ExactPainter surface(&image);
        layout = drawGraphScreen(surface, axes, data, client);
    }
    const int lineRow = valueToPixel(axes, layout, 0, 40).y();
    const QPoint above = valueToPixel(axes, layout, 3, 45);
    QCOMPARE(above.y(), lineRow - 20);
    QCOMPARE(image.pixel(above.x(), above.y() + 3), kGreen); // the marker's rim
    for (int y = above.y() + 4; y < lineRow; ++y)
        QCOMPARE(image.pixel(above.x(), y), kYellow);
    QCOMPARE(image.pixel(above.x(), lineRow), kCyan); // the line, not XORed by its end
    const QPoint close = valueToPixel(axes, layout, 5, 41.25);
    for (int y = close.y() + 4; y < lineRow; ++y)
        QVERIFY(image.pixel(close.x(), y) != kYellow);
    const QPoint below = valueToPixel(axes, layout, 7, 30);
    QCOMPARE(below.y(), lineRow + 40);
    // Its first pixel, on the marker's upper rim, lies under the marker.
    for (int y = lineRow + 1; y < below.y() - 4; ++y)
        QCOMPARE(image.pixel(below.x(), y), kYellow);
    QCOMPARE(image.pixel(below.x(), below.y() - 4), kGreen);

    // A vertical student's line has no differentials.
    data.m_studentLine = QLineF(5, 10, 5, 90);
    data.m_showStudentLine = false;
    QImage vertical = blankImage(client);
    {
        ExactPainter surface(&vertical);
        layout = drawGraphScreen(surface, axes, data, client);
    }
    QVERIFY(bounds(vertical, kYellow, vertical.rect()).isNull());
}

void TestGraphPaintingData::differentialsEndOnTheFrameWhereTheLineLeaves()
{
    GraphLayout layout;
    GraphAxes axes;
    setUpAxes(axes, 1, 1, 1, 1);
    axes.m_backColor = QColor(0, 0, 0);
    const QSize client = clientForPlot(axes, QSize(600, 400));
    DataSet data;
    setUpData(data, { QPointF(9, 50) });
    data.m_studentLine = QLineF(0, 50, 10, 150); // leaves the plot's top at x = 5
    QImage image = blankImage(client);
    {
        ExactPainter surface(&image);
        layout = drawGraphScreen(surface, axes, data, client);
    }
    const QPoint p = valueToPixel(axes, layout, 9, 50);
    const int top = layout.plot.top();
    for (int y = top + 1; y < p.y() - 4; ++y)
        QCOMPARE(image.pixel(p.x(), y), kYellow);
    QCOMPARE(image.pixel(p.x(), top), kWhite); // the frame, untouched
    QCOMPARE(image.pixel(p.x(), top - 1), kBlack);
}

void TestGraphPaintingData::drawingTheMovingPartsTwiceRestoresThePicture()
{
    GraphLayout layout;
    GraphAxes axes;
    setUpAxes(axes, 4, 5, 4, 5);
    axes.m_backColor = QColor(0, 0, 0);
    DataSet data;
    setUpData(data,
        { QPointF(1, 20), QPointF(2, 35), QPointF(3, 38), QPointF(4, 55), QPointF(5, 41),
            QPointF(6, 70), QPointF(7, 66), QPointF(8, 80), QPointF(9, 95) });
    data.m_studentLine = QLineF(0.5, 10, 9.5, 88);
    data.m_showSavedLine = true;
    data.m_savedLine = QLineF(0, 5, 10, 90);
    const QSize client(800, 600);
    QImage image = blankImage(client);
    {
        ExactPainter surface(&image);
        layout = drawGraphScreen(surface, axes, data, client);
    }
    const QImage painted = image;
    const auto xorParts = [&] {
        ExactPainter surface(&image);
        drawStudentLine(surface, axes, layout, data);
        drawDifferentials(surface, axes, layout, data);
        QVERIFY(!surface.xorMode());
    };
    xorParts();
    QVERIFY(image != painted);
    xorParts();
    QCOMPARE(image, painted);

    // A drag step that ends where it began: erase, then draw again, in the
    // order the drag uses; the saved line is drawn over in copy mode.
    {
        ExactPainter surface(&image);
        drawStudentLine(surface, axes, layout, data);
        drawLine(
            surface, axes, layout, data.m_savedLine, data.m_savedLineColor, data.m_showSavedLine);
        drawDifferentials(surface, axes, layout, data);
    }
    QVERIFY(image != painted);
    {
        ExactPainter surface(&image);
        drawDifferentials(surface, axes, layout, data);
        drawLine(surface, axes, layout, data.m_correctLine, data.m_correctLineColor,
            data.m_showCorrectLine);
        drawLine(
            surface, axes, layout, data.m_savedLine, data.m_savedLineColor, data.m_showSavedLine);
        drawStudentLine(surface, axes, layout, data);
    }
    QCOMPARE(image, painted);
}

QTEST_MAIN(TestGraphPaintingData)
#include "tst_graphpaintingdata.moc"
