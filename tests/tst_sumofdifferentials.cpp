// SPDX-License-Identifier: MIT
// The mean squared residual figure: the mean of the squared differences, its
// text, its drawing over the previous text without a repaint, and its place
// inside the plot.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/sumofdifferentials.h"
#include "graph/graphgeometry.h"
#include "graph/sumdrawing.h"
#include "platform/exactpainter.h"

#include <QImage>
#include <QTest>

using namespace platform;

namespace {

// Replaces the whole point list, so nothing of an earlier list stays behind. The list is made at
// its full size first, which is what makes the writes by index below valid; an empty argument
// leaves an empty list.
void setPoints(DataSet &data, const QList<QPointF> &points)
{
    data.m_points.points = QList<QPointF>(int(points.size()));
    for (int i = 0; i < points.size(); ++i)
        data.m_points.points[i] = QPointF(points[i].x(), points[i].y());
}

// The ranges, and a layout with its plot at (70, 32), 500 × 400 pixels.
GraphLayout setUpAxes(GraphAxes &axes)
{
    // Ten units over 500 pixels across and 400 pixels up give 50 and 40 pixels a unit. The pixel
    // positions expected in the tests rest on this scale.
    axes.m_xMin = 0;
    axes.m_xRange = 10;
    axes.m_yMin = 0;
    axes.m_yRange = 10;
    GraphLayout layout;
    layout.plot = QRect(70, 32, 500, 400);
    return layout;
}

// A new QImage holds undefined pixels, so without the fill two pictures could not be compared as
// wholes.
QImage blankImage(Qt::GlobalColor fill = Qt::black)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The smallest rectangle around the pixels of exactly this colour; a shade next to it does not
// count. Where no pixel matches, the result is an invalid rectangle, which the tests use to tell
// an empty picture.
QRect bounds(const QImage &image, QRgb color)
{
    // Starts null: uniting a null rectangle with a pixel gives just that pixel, so the origin is
    // not drawn in by mistake.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// Draws the figure for small data sets into images in memory and judges it by the text handed
// back, by the pixels of one colour and by comparing whole pictures. A test takes its axes and
// layout from setUpAxes, puts points and a student line into a DataSet and draws through a painter
// that lives just for that drawing. The string passed by address carries the last text from one
// drawing to the next, so it belongs to one picture.
class TestSumOfDifferentials : public QObject
{
    Q_OBJECT

private slots:
    void figureAndText_data();
    void figureAndText();
    void shorterTextLeavesNoRemains();
    void clearFlagDrawsNothing();
    void paperIsBlackOnWhite();
    void textKeepsClearOfTheFrame_data();
    void textKeepsClearOfTheFrame();
};

void TestSumOfDifferentials::figureAndText_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<double>("mean");
    QTest::addColumn<QString>("text");
    const QList<QPointF> three = { QPointF(0, 1), QPointF(5, 5), QPointF(10, 9) };
    // On the line y = x the points lie 1, 0 and -1 away; the squares add up to 2, and 2 / 3 is the
    // mean.
    QTest::newRow("two of three points one off") << QLineF(
        0, 0, 10, 10) << three << 2.0 / 3.0 << QStringLiteral("Mean squared residual = 0.6666667");
    // The distance of 5000 squares to 25e6. The mean itself is returned in full; the limit applies
    // to the text.
    QTest::newRow("a huge figure is held")
        << QLineF(0, 0, 10, 10) << QList<QPointF> { QPointF(0, 5000) } << 25e6
        << QStringLiteral("Mean squared residual = 999999.9");
    // A vertical line has no single height at a given x, so the mean comes back as -1. The short
    // figure is set to the right in seven places: five blanks, then "-1".
    QTest::newRow("a vertical line") << QLineF(5, 0, 5, 10) << three << -1.0
                                     << QStringLiteral("Mean squared residual =      -1");
    // The line rises by 0.5 a unit from 2, so it passes through 3 at x = 2 and through 6 at x = 8.
    QTest::newRow("points on the line")
        << QLineF(0, 2, 10, 7) << QList<QPointF> { QPointF(2, 3), QPointF(8, 6) } << 0.0
        << QStringLiteral("Mean squared residual =       0");
}

void TestSumOfDifferentials::figureAndText()
{
    QFETCH(QLineF, line);
    QFETCH(QList<QPointF>, points);
    QFETCH(double, mean);
    QFETCH(QString, text);
    DataSet data;
    data.m_studentLine = QLineF(line.x1(), line.y1(), line.x2(), line.y2());
    setPoints(data, points);
    data.m_showSumOfDifferentials = true;
    // QCOMPARE allows doubles a tiny relative difference, but none against zero: the last row
    // needs an exact 0.
    QCOMPARE(meanSquaredDifference(data), mean);

    GraphAxes axes;
    GraphLayout layout = setUpAxes(axes);
    QImage image = blankImage();
    QString drawn;
    {
        // The block ends the painter's life before the picture is read below.
        ExactPainter surface(&image);
        drawSumOfDifferentials(data, surface, axes, layout, &drawn);
    }
    QCOMPARE(drawn, text);
    // White text, its top left at 8 % across and 6 % down the plot.
    const QRect ink = bounds(image, qRgb(255, 255, 255));
    // 8 % of 10 units is 0.8, and 6 % down from 10 is 9.4. In pixels that is 70 + 0.8 × 50 = 110
    // and 32 + 0.6 × 40 = 56.
    const QPoint anchor = valueToPixel(axes, layout, 0.8, 9.4);
    QCOMPARE(anchor, QPoint(110, 56));
    QVERIFY(ink.isValid());
    // Glyphs start a little inside their text box, so the ink may begin up to 3 pixels right of
    // the anchor and 5 below it.
    QVERIFY(ink.left() >= anchor.x() && ink.left() <= anchor.x() + 3);
    QVERIFY(ink.top() >= anchor.y() && ink.top() <= anchor.y() + 5);
    QVERIFY(ink.width() > 150);
}

void TestSumOfDifferentials::shorterTextLeavesNoRemains()
{
    GraphAxes axes;
    GraphLayout layout = setUpAxes(axes);
    DataSet data;
    data.m_showSumOfDifferentials = true;
    setPoints(data, { QPointF(0, 1), QPointF(5, 5), QPointF(10, 9) });
    // Each call has its own painter, while `drawn` goes in with the previous text and comes out
    // with the new one.
    const auto draw = [&](QImage &image, QString &drawn, const QLineF &line) {
        data.m_studentLine = line;
        ExactPainter surface(&image);
        drawSumOfDifferentials(data, surface, axes, layout, &drawn);
    };
    // The long text, then the short one, on the same picture...
    QImage dragged = blankImage();
    QString onDragged;
    draw(dragged, onDragged, QLineF(0, 0, 10, 10));
    QCOMPARE(onDragged, QStringLiteral("Mean squared residual = 0.6666667"));
    draw(dragged, onDragged, QLineF(5, 0, 5, 10));
    // ...look like the short one alone.
    QImage fresh = blankImage();
    QString onFresh;
    draw(fresh, onFresh, QLineF(5, 0, 5, 10));
    QCOMPARE(onFresh, onDragged);
    // The text another picture kept is no business of this one.
    QImage other = blankImage();
    // `onFresh` still holds the text drawn on the other picture; handed in with a blank one, it
    // must not change the outcome.
    draw(other, onFresh, QLineF(5, 0, 5, 10));
    QCOMPARE(other, fresh);
    // The whole pictures are compared, so a single pixel left of the longer text fails.
    QCOMPARE(dragged, fresh);
}

void TestSumOfDifferentials::clearFlagDrawsNothing()
{
    GraphAxes axes;
    GraphLayout layout = setUpAxes(axes);
    DataSet data;
    data.m_showSumOfDifferentials = true;
    data.m_studentLine = QLineF(0, 0, 10, 10);
    setPoints(data, { QPointF(0, 1), QPointF(5, 5), QPointF(10, 9) });
    QImage image = blankImage();
    QString drawn;
    {
        ExactPainter surface(&image);
        drawSumOfDifferentials(data, surface, axes, layout, &drawn);
    }
    const QString last = drawn;
    data.m_showSumOfDifferentials = false;
    // The line changes as well: a text updated in spite of the cleared flag would then differ from
    // the last one.
    data.m_studentLine = QLineF(5, 0, 5, 10);
    QImage untouched = blankImage();
    {
        ExactPainter surface(&untouched);
        drawSumOfDifferentials(data, surface, axes, layout, &drawn);
    }
    QCOMPARE(untouched, blankImage());
    QCOMPARE(drawn, last);
}

void TestSumOfDifferentials::paperIsBlackOnWhite()
{
    GraphAxes axes;
    GraphLayout layout = setUpAxes(axes);
    DataSet data;
    data.m_showSumOfDifferentials = true;
    data.m_studentLine = QLineF(0, 0, 10, 10);
    setPoints(data, { QPointF(0, 1), QPointF(5, 5), QPointF(10, 9) });
    QImage page = blankImage(Qt::white);
    {
        ExactPainter surface(&page, true);
        drawSumOfDifferentials(data, surface, axes, layout);
    }
    const QRect ink = bounds(page, qRgb(0, 0, 0));
    QVERIFY(ink.isValid());
    // The same anchor as on the screen, (110, 56).
    QVERIFY(ink.left() >= 110 && ink.top() >= 56);
    // No greys either: the text is drawn without smoothed edges.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            QVERIFY(page.pixel(x, y) == qRgb(0, 0, 0) || page.pixel(x, y) == qRgb(255, 255, 255));
}

void TestSumOfDifferentials::textKeepsClearOfTheFrame_data()
{
    QTest::addColumn<int>("plotWidth");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("lines");
    const QLineF figure(0, 0, 10, 10); // 0.6666667
    const QLineF large(0, -300, 10, -300); // 91204
    // Wide enough: one line from 8 % across.
    QTest::newRow("500 pixels") << 500 << figure << 1;
    QTest::newRow("500 pixels, large figure") << 500 << large << 1;
    // Too narrow: broken before " = " into two lines.
    QTest::newRow("250 pixels") << 250 << figure << 2;
    QTest::newRow("250 pixels, large figure") << 250 << large << 2;
}

// The text ends left of the ticks of the plot's right edge, on two lines
// where one does not fit: wiping it in a drag takes nothing of the frame or
// its ticks away.
void TestSumOfDifferentials::textKeepsClearOfTheFrame()
{
    QFETCH(int, plotWidth);
    QFETCH(QLineF, line);
    QFETCH(int, lines);
    GraphAxes axes;
    GraphLayout layout = setUpAxes(axes);
    // The left edge stays at 70 and the right edge moves in, so the text starts near the left as
    // before but has less room.
    layout.plot.setWidth(plotWidth);
    DataSet data;
    data.m_showSumOfDifferentials = true;
    setPoints(data, { QPointF(0, 1), QPointF(5, 5), QPointF(10, 9) });
    data.m_studentLine = QLineF(line.x1(), line.y1(), line.x2(), line.y2());
    QImage image = blankImage();
    int lineHeight = 0;
    {
        ExactPainter surface(&image);
        drawSumOfDifferentials(data, surface, axes, layout);
        // Measured as one unbroken line in the font of the graph, as the yardstick for telling one
        // line from two.
        lineHeight
            = surface.textSize(createGraphFont(surface), sumOfDifferentialsText(data)).height();
    }
    const QRect ink = bounds(image, qRgb(255, 255, 255));
    const int tick = int(layout.plot.height() * axes.m_yMajorTick);
    // The plot less one tick length and one pixel on each side: with a tick of t pixels, the width
    // shrinks by 2t + 2.
    const QRect clear(layout.plot.left() + tick + 1, layout.plot.top() + tick + 1,
        layout.plot.width() - 2 * tick - 2, layout.plot.height() - 2 * tick - 2);
    QVERIFY(ink.isValid());
    QVERIFY2(clear.contains(ink),
        qPrintable(QStringLiteral("ink %1..%2").arg(ink.left()).arg(ink.right())));
    // The ink of one line is less than a line high; of two, more.
    QCOMPARE(ink.height() > lineHeight, lines == 2);
    // Wiped as drawn: nothing remains.
    QString drawn = sumOfDifferentialsText(data);
    {
        ExactPainter surface(&image);
        // Erasing is given the text that was drawn, since the string tells it what to wipe.
        eraseSumOfDifferentials(data, surface, axes, layout, drawn);
    }
    QVERIFY(!bounds(image, qRgb(255, 255, 255)).isValid());
}

QTEST_MAIN(TestSumOfDifferentials)
#include "tst_sumofdifferentials.moc"
