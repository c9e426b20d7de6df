// SPDX-License-Identifier: MIT
// The graph pane's picture at a device pixel ratio: the pane's device pixels
// shown one to one, one-logical-pixel lines with no blended pixels, and the
// moving parts drawn twice by XOR restoring every byte.
#include "graphhidpifixture.h"

#include <QTest>

namespace {

// The run of pixels of `color` through (x, y) along one column (`down`) or
// one row: its first pixel and its length.
std::pair<int, int> runThrough(const QImage &image, QRgb color, int x, int y, bool down)
{
    if (image.pixel(x, y) != color)
        return { down ? y : x, 0 };
    const QPoint step = down ? QPoint(0, 1) : QPoint(1, 0);
    QPoint first(x, y);
    while (image.rect().contains(first - step) && image.pixel(first - step) == color)
        first -= step;
    QPoint last(x, y);
    while (image.rect().contains(last + step) && image.pixel(last + step) == color)
        last += step;
    return down ? std::pair(first.y(), last.y() - first.y() + 1)
                : std::pair(first.x(), last.x() - first.x() + 1);
}

} // namespace

class TestGraphHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureIsThePanesDevicePixels_data();
    void pictureIsThePanesDevicePixels();
    void layoutIsThePicturesOwn_data();
    void layoutIsThePicturesOwn();
    void frameAndTicksAreOneLogicalPixel();
    void linesAreOneLogicalPixelAcrossTheirRun_data();
    void linesAreOneLogicalPixelAcrossTheirRun();
    void movingPartsTwiceByXorRestoreThePicture_data();
    void movingPartsTwiceByXorRestoreThePicture();
    void noBlendedPixels_data();
    void noBlendedPixels();
};

void TestGraphHiDpi::initTestCase()
{
    checkTheRunsRatio();
}

void TestGraphHiDpi::pictureIsThePanesDevicePixels_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("banner") << 0;
    QTest::newRow("line fit, lesson 2") << 18;
    QTest::newRow("least squares, lesson 4") << 38;
}

// The picture covers the pane's device pixels and the screen shows it one to
// one: no picture of the logical size blown up.
void TestGraphHiDpi::pictureIsThePanesDevicePixels()
{
    QFETCH(int, screen);
    Pane pane(screen);
    QVERIFY(ready(pane));
    const double ratio = pane.ratio();
    const QSize logical = pane.view.size();
    const QSize device(
        int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
    QCOMPARE(pane.view.picture().size(), device);
    const QImage picture = pane.view.picture().copy();
    // Part of the window, from the screen.
    const QImage shown = screenImage(pane.view);
    const QRect common = picture.rect() & shown.rect();
    QVERIFY(common.width() >= logical.width() && common.height() >= logical.height());
    QCOMPARE(shown.copy(common), picture.copy(common));
    // All of the pane, as its paint puts it on a device of the screen's
    // ratio (whole pixels: the last part-covered row and column left out).
    QImage grabbed = pane.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.devicePixelRatio(), ratio);
    grabbed.setDevicePixelRatio(1.0);
    QVERIFY(grabbed.width() >= device.width() - 1 && grabbed.height() >= device.height() - 1);
    QCOMPARE(grabbed, picture.copy(grabbed.rect()));
}

void TestGraphHiDpi::layoutIsThePicturesOwn_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("scaling exercise") << 4;
    QTest::newRow("line fit, lesson 2") << 18;
    QTest::newRow("least squares, lesson 4") << 38;
}

// The view lays its screen out apart from its paint, on a surface of its
// own: the layout and the picture are exactly those of a full paint laid out
// on the picture itself (its resolution, its ratio), the fonts and tick boxes
// to the pixel.
void TestGraphHiDpi::layoutIsThePicturesOwn()
{
    QFETCH(int, screen);
    Pane pane(screen);
    pane.view.onScreenShown(screen);
    QVERIFY(ready(pane));
    const QImage &kept = pane.view.picture();
    QImage fresh(kept.size(), QImage::Format_RGB32);
    fresh.setDotsPerMeterX(kept.dotsPerMeterX());
    fresh.setDotsPerMeterY(kept.dotsPerMeterY());
    fresh.fill(Qt::black);
    GraphLayout layout;
    {
        platform::ExactPainter surface(&fresh);
        surface.setPixelRatio(pane.ratio());
        layout = drawGraphScreen(surface, pane.axes(), pane.data(), fresh.size());
    }
    const GraphLayout &own = pane.graphLayout();
    QCOMPARE(own.pixelRatio, pane.ratio());
    QCOMPARE(own.plot, layout.plot);
    QCOMPARE(own.xTickBox, layout.xTickBox);
    QCOMPARE(own.yTickBox, layout.yTickBox);
    QCOMPARE(own.labelFont.pixelSize(), layout.labelFont.pixelSize());
    QCOMPARE(own.xBoxTopLeft, layout.xBoxTopLeft);
    QCOMPARE(own.yBoxTopLeft, layout.yBoxTopLeft);
    QCOMPARE(kept, fresh);
    // The boxes of a scaling exercise stand where that layout puts them.
    const auto boxes = pane.view.axisBoxes(Axis::Vertical);
    QCOMPARE(qsizetype(boxes.size()), own.yBoxTopLeft.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes[i]->pos(), own.yBoxTopLeft[qsizetype(i)]);
}

// The frame's sides are one logical pixel thick, inside the frame's outer
// edge: every non-tick pixel of an edge has background beyond both sides of
// that band; each tick is a band as wide, with background either side: a
// tick up from the bottom edge grows to the right of its column, one from
// the left edge downwards from its row.
void TestGraphHiDpi::frameAndTicksAreOneLogicalPixel()
{
    Pane pane(18);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    axesOnly(pane);
    const QImage picture = pane.view.picture();
    const GraphAxes &axes = pane.axes();
    const int t = lineWidth(pane.ratio());
    const QRgb frame = rgb(axes.m_frameColor);
    const QRect plot = pane.plot();
    const int left = plot.left();
    const int top = plot.top();
    const int right = left + layout.plot.width(); // the frame's right column
    const int bottom = top + layout.plot.height(); // the frame's bottom row
    QVERIFY(plot.width() > 100 && plot.height() > 100);

    // Across each edge, from outside inwards: background, t frame pixels,
    // then (between the ticks) background.
    int edgePixels = 0;
    for (int x = left; x <= right; ++x) {
        QVERIFY(picture.pixel(x, top - 1) != frame);
        QVERIFY(picture.pixel(x, bottom + 1) != frame);
        for (int k = 0; k < t; ++k) {
            QCOMPARE(picture.pixel(x, top + k), frame);
            QCOMPARE(picture.pixel(x, bottom - k), frame);
        }
        if (x > left + 2 * t && x < right - 2 * t && picture.pixel(x, top + t) != frame) {
            QVERIFY2(picture.pixel(x, bottom - t) != frame, "tick on one edge only");
            ++edgePixels;
        }
    }
    for (int y = top; y <= bottom; ++y) {
        QVERIFY(picture.pixel(left - 1, y) != frame);
        QVERIFY(picture.pixel(right + 1, y) != frame);
        for (int k = 0; k < t; ++k) {
            QCOMPARE(picture.pixel(left + k, y), frame);
            QCOMPARE(picture.pixel(right - k, y), frame);
        }
        if (y > top + 2 * t && y < bottom - 2 * t && picture.pixel(left + t, y) != frame)
            ++edgePixels;
    }
    // Most of each edge lies between ticks.
    QVERIFY(edgePixels > (plot.width() + plot.height()) / 2);

    // The minor ticks of both axes, at the values the axis drawing steps
    // through: t device pixels wide over their whole length (from the edge
    // into the plot), background on both sides.
    const QRgb back = rgb(axes.m_backColor);
    const int minor = int(layout.plot.height() * axes.m_xMinorTick);
    QVERIFY(minor >= 2);
    int ticks = 0;
    for (bool horizontal : { true, false }) {
        const int n = horizontal ? axes.m_xDivisions : axes.m_yDivisions;
        const int m = horizontal ? axes.m_xSubdivisions : axes.m_ySubdivisions;
        const double range = horizontal ? axes.m_xRange : axes.m_yRange;
        const double minimum = horizontal ? axes.m_xMin : axes.m_yMin;
        for (int i = 0; i < n; ++i) {
            double u = i * (range / n) + minimum;
            for (int j = 1; j < m; ++j) {
                u = u + (range / n) / m;
                if (horizontal) {
                    const QPoint p = valueToPixel(axes, layout, u, axes.m_yMin);
                    // Past the frame's band, up to the tick's end.
                    for (int y = p.y() - minor; y <= p.y() - t; ++y)
                        QCOMPARE(runThrough(picture, frame, p.x(), y, false), std::pair(p.x(), t));
                    QCOMPARE(picture.pixel(p.x(), p.y() - minor - 1), back);
                } else {
                    const QPoint p = valueToPixel(axes, layout, axes.m_xMin, u);
                    for (int x = p.x() + t; x <= p.x() + minor; ++x)
                        QCOMPARE(runThrough(picture, frame, x, p.y(), true), std::pair(p.y(), t));
                    QCOMPARE(picture.pixel(p.x() + minor + 1, p.y()), back);
                }
                ++ticks;
            }
        }
    }
    QVERIFY(ticks > 0);
}

void TestGraphHiDpi::linesAreOneLogicalPixelAcrossTheirRun_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QPointF>("from"); // fractions of the axis ranges
    QTest::addColumn<QPointF>("to");
    for (const char *line : { "student", "correct", "saved" }) {
        QTest::addRow("%s, level", line)
            << QString::fromLatin1(line) << QPointF(0.1, 0.5) << QPointF(0.9, 0.5);
        QTest::addRow("%s, shallow rising", line)
            << QString::fromLatin1(line) << QPointF(0.1, 0.2) << QPointF(0.9, 0.6);
        QTest::addRow("%s, shallow falling", line)
            << QString::fromLatin1(line) << QPointF(0.1, 0.7) << QPointF(0.9, 0.3);
        QTest::addRow("%s, steep falling", line)
            << QString::fromLatin1(line) << QPointF(0.4, 0.95) << QPointF(0.6, 0.05);
        QTest::addRow("%s, steep rising", line)
            << QString::fromLatin1(line) << QPointF(0.45, 0.05) << QPointF(0.55, 0.95);
    }
    // From a point high above a level student's line down to the line.
    QTest::newRow("differential") << QStringLiteral("differential") << QPointF(0.3, 0.9)
                                  << QPointF(0.3, 0.4);
}

// Each of the three lines, or one differential, alone on the axes: across
// its run (in each column of a line that runs more across than down, else in
// each row) it is one run of its colour, the ratio's device pixels long,
// beside the exact line. The student's line and the differentials are drawn
// by XOR, so a pixel drawn twice would leave a hole.
void TestGraphHiDpi::linesAreOneLogicalPixelAcrossTheirRun()
{
    QFETCH(QString, line);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    Pane pane(18);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    DataSet &data = pane.data();
    const GraphAxes &axes = pane.axes();
    data.reset();
    data.m_points.points.clear();
    const QLineF drawn(axes.m_xMin + from.x() * axes.m_xRange,
        axes.m_yMin + from.y() * axes.m_yRange, axes.m_xMin + to.x() * axes.m_xRange,
        axes.m_yMin + to.y() * axes.m_yRange);
    const bool student = line == QLatin1String("student");
    QRgb color = 0;
    if (line == QLatin1String("differential")) {
        // The point at the differential's start (its marker covers the
        // first pixels), the level line through its end.
        data.m_fitLine = true;
        data.m_showStudentLine = true;
        data.m_showDifferentials = true;
        const double y = drawn.y2();
        data.m_studentLine
            = QLineF(axes.m_xMin + 0.05 * axes.m_xRange, y, axes.m_xMin + 0.95 * axes.m_xRange, y);
        data.m_points.points = QList<QPointF>(1);
        data.m_points.points[0] = drawn.p1();
        color = rgb(data.m_differentialColor);
    } else if (student) {
        data.m_fitLine = true;
        data.m_showStudentLine = true;
        data.m_studentLine = drawn;
        color = rgb(data.m_studentLineColor);
    } else if (line == QLatin1String("correct")) {
        data.m_showCorrectLine = true;
        data.m_correctLine = drawn;
        color = rgb(data.m_correctLineColor);
    } else {
        data.m_showSavedLine = true;
        data.m_savedLine = drawn;
        color = rgb(data.m_savedLineColor);
    }
    pane.view.repaint();
    const QImage picture = pane.view.picture();
    const int t = lineWidth(pane.ratio());
    const QPoint a = valueToPixel(axes, layout, drawn.p1());
    const QPoint b = valueToPixel(axes, layout, drawn.p2());
    const QPoint mid = valueToPixel(axes, layout, midpoint(drawn));
    const bool across = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    // Clear of the handles (the student's line has one in its middle).
    const int handle = platform::scaledPixels(8, pane.ratio());
    const int runFrom = across ? a.x() : a.y();
    const int runTo = across ? b.x() : b.y();
    const int step = runTo > runFrom ? 1 : -1;
    const int length = std::abs(runTo - runFrom);
    int checked = 0;
    for (int i = length / 5; i <= length - length / 5; ++i) {
        const int u = runFrom + step * i;
        if (student && std::abs(u - (across ? mid.x() : mid.y())) <= handle)
            continue;
        // The exact line's other coordinate here.
        const double f = double(u - runFrom) / (runTo - runFrom);
        const double exact = across ? a.y() + f * (b.y() - a.y()) : a.x() + f * (b.x() - a.x());
        // Every pixel of the colour across the run, inside the plot.
        QList<int> found;
        const QRect plot = pane.plot();
        for (int v = across ? plot.top() : plot.left();
             v <= (across ? plot.bottom() : plot.right()); ++v)
            if (picture.pixel(across ? u : v, across ? v : u) == color)
                found << v;
        QVERIFY2(found.size() == t && found.back() - found.front() == t - 1,
            qPrintable(QStringLiteral("%1 pixels of the line across its run at %2, not %3 in a row")
                           .arg(found.size())
                           .arg(u)
                           .arg(t)));
        QVERIFY(std::abs(found.front() - exact) <= 1.0);
        ++checked;
    }
    QVERIFY(checked > 20);
}

void TestGraphHiDpi::movingPartsTwiceByXorRestoreThePicture_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("line fit, lesson 2") << 18;
    QTest::newRow("least squares, lesson 4") << 38;
}

// On the pane's picture, at the pane's ratio: the student's line with its
// handles and the differentials, and lines of every direction with the
// student's pen, each change the picture when drawn by XOR and restore every
// byte when drawn again.
void TestGraphHiDpi::movingPartsTwiceByXorRestoreThePicture()
{
    QFETCH(int, screen);
    Pane pane(screen);
    const GraphLayout &layout = pane.graphLayout();
    QVERIFY(ready(pane));
    const GraphAxes &axes = pane.axes();
    const DataSet &data = pane.data();
    const QImage before = pane.view.picture().copy();
    QImage picture = before.copy();
    const auto twice = [&](const std::function<void(platform::ExactPainter &)> &draw) {
        for (int pass = 0; pass < 2; ++pass) {
            {
                platform::ExactPainter surface(&picture);
                surface.setPixelRatio(pane.ratio());
                draw(surface);
            }
            if (pass == 0)
                QVERIFY(picture != before);
        }
        QVERIFY(picture == before);
    };
    twice([&](platform::ExactPainter &surface) { drawStudentLine(surface, axes, layout, data); });
    if (data.m_showDifferentials)
        twice([&](platform::ExactPainter &surface) {
            drawDifferentials(surface, axes, layout, data);
        });
    // A fan of lines through the plot's centre, and handles beside it.
    const QPoint centre = pane.plot().center();
    for (int angle = 0; angle < 360; angle += 15) {
        const double radians = angle * M_PI / 180;
        const QPoint end = centre
            + QPoint(
                int(std::lround(90 * std::cos(radians))), int(std::lround(90 * std::sin(radians))));
        twice([&](platform::ExactPainter &surface) {
            surface.setXor(true);
            surface.setPen(data.m_studentLineColor, 1);
            surface.drawLine(centre, end);
            drawHandle(surface, data.m_handleColor, QColor(0, 0, 0), end.x(), end.y(),
                surface.scalePixels(8), surface.scalePixels(8));
        });
        if (QTest::currentTestFailed())
            return;
    }
}

void TestGraphHiDpi::noBlendedPixels_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("banner") << 15;
    QTest::newRow("line fit, lesson 2") << 18;
    QTest::newRow("least squares, lesson 4") << 38;
}

// Text, lines, handles and markers are drawn without smoothing: every pixel
// of the picture is one of the colours drawn, or one that XOR makes of them.
void TestGraphHiDpi::noBlendedPixels()
{
    QFETCH(int, screen);
    Pane pane(screen);
    QVERIFY(ready(pane));
    const GraphAxes &axes = pane.axes();
    const DataSet &data = pane.data();
    std::set<QRgb> drawn = { kBlack, 0xFFFFFFFF, rgb(QColor(0, 255, 0)), rgb(axes.m_frameColor),
        rgb(axes.m_backColor), rgb(axes.m_titleColor), rgb(axes.m_labelColor),
        rgb(data.m_points.markerColor), rgb(data.m_correctLineColor), rgb(data.m_savedLineColor) };
    // The XOR layers over any of those, and over each other.
    const QColor xored[]
        = { data.m_studentLineColor, data.m_handleColor, data.m_differentialColor };
    std::set<QRgb> withXor = drawn;
    for (QRgb base : drawn)
        for (int mask = 1; mask < 8; ++mask) {
            QRgb value = base;
            for (int bit = 0; bit < 3; ++bit)
                if (mask & (1 << bit))
                    value ^= rgb(xored[bit]) & 0xFFFFFF;
            withXor.insert(value);
        }
    const QImage picture = pane.view.picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!withXor.count(picture.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("blended pixel %1 at (%2, %3)")
                                     .arg(picture.pixel(x, y), 8, 16)
                                     .arg(x)
                                     .arg(y)));
}

QTEST_MAIN(TestGraphHiDpi)
#include "tst_graphhidpi.moc"
