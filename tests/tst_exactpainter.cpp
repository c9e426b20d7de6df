// SPDX-License-Identifier: MIT
// The exact painter's shapes: the saved state, the pixel rules of lines,
// rectangles, ellipses and polygons, exclusive-or drawing, and thin lines one
// logical pixel wide at a pixel ratio.
#include "exactpainterfixture.h"

#include <QTest>

// Draws single shapes into small images and compares the pixels with positions and colours worked
// out in the tests. A painter lives in an inner block or a lambda, so the drawing has ended before
// the image is read. Slots ending in _data fill a table, and Qt Test runs the slot of the same
// name without that ending once for each row. Where XOR drawing has to be reversible, a patterned
// picture is drawn on twice, since the second pass must cancel the first. The slots share no state
// and can run in any order.
class TestExactPainter : public QObject
{
    Q_OBJECT

private slots:
    void savedStatePutsBackWhatDrawingChanged();
    void lineLeavesOutItsEndPixel_data();
    void lineLeavesOutItsEndPixel();
    void polylineColoursSharedVerticesOnce();
    void xorDrawingTwiceRestoresThePicture_data();
    void xorDrawingTwiceRestoresThePicture();
    void boxCoversExactlyItsRectangle();
    void unfilledShapesKeepTheirInside();
    void wideRectangleFramesOnTheRectangle();
    void ellipseKeepsToItsBox();
    void polygonOutlineIsXoredOnceAndRestored();
    void thinLinesWidenAcrossTheirRun_data();
    void thinLinesWidenAcrossTheirRun();
    void rectangleSidesWidenInwards_data();
    void rectangleSidesWidenInwards();
    void polygonSidesWidenInwards_data();
    void polygonSidesWidenInwards();
};

void TestExactPainter::savedStatePutsBackWhatDrawingChanged()
{
    QImage image = blackImage();
    ExactPainter surface(&image);
    // A new painter: a black thin pen, a white brush, the graph font, copy.
    QCOMPARE(surface.penColor(), QColor(0, 0, 0));
    QCOMPARE(surface.penWidth(), 0);
    QVERIFY(surface.hasBrush());
    QCOMPARE(surface.brushColor(), kWhite);
    QVERIFY(!surface.xorMode());
    const QFont initialFont = surface.font();
    QCOMPARE(initialFont.family(), QStringLiteral("Verdana"));

    QFont big = initialFont;
    // The size is set in pixels because the check after the inner block reads pixelSize(), which
    // gives -1 for a font sized in points.
    big.setPixelSize(40);
    {
        // The object takes the painter's settings when it is built and puts them back when its
        // block ends, so the braces decide how long the changes last. It needs a name: an unnamed
        // temporary would be destroyed at the end of its own statement and restore at once.
        const ExactPainter::SavedState outer(surface);
        // Each setting gets a value other than the new painter's: red for black, 3 for 0, blue for
        // white, 40 pixels for the initial size, XOR for copy. A setting left out of the saved
        // state would then show up in the checks after the block.
        surface.setPen(kRed, 3);
        surface.setBrush(kBlue);
        surface.setFont(big);
        surface.setXor(true);
        {
            // The inner block changes the pen, the brush and the mode but not the font. The 40
            // pixels read after it show that it restores the outer block's settings and not those
            // of a new painter.
            const ExactPainter::SavedState inner(surface);
            surface.setPen(kBlue, 1);
            surface.setNoBrush();
            surface.setXor(false);
            QVERIFY(!surface.hasBrush());
        }
        // The inner state went: the outer drawing's settings are back.
        QCOMPARE(surface.penColor(), kRed);
        QCOMPARE(surface.penWidth(), 3);
        // Having a brush and the brush's colour are checked apart: setNoBrush() in the inner block
        // must be undone, and the blue must come back with it.
        QVERIFY(surface.hasBrush());
        QCOMPARE(surface.brushColor(), kBlue);
        QCOMPARE(surface.font().pixelSize(), 40);
        QVERIFY(surface.xorMode());
    }
    QCOMPARE(surface.penColor(), QColor(0, 0, 0));
    QCOMPARE(surface.penWidth(), 0);
    QVERIFY(surface.hasBrush());
    QCOMPARE(surface.brushColor(), kWhite);
    QCOMPARE(surface.font(), initialFont);
    QVERIFY(!surface.xorMode());
}

// Nine lines in two formats make 18 rows. They take the four axis directions, slopes flatter and
// steeper than 45 degrees, the diagonal itself, the shortest line, and one that starts outside the
// image.
void TestExactPainter::lineLeavesOutItsEndPixel_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    QTest::addColumn<QImage::Format>("format");
    // RGB32 images are written directly; other devices go through the
    // painter's points. Both give the same pixels.
    for (const QImage::Format format :
        { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
        const char *f = format == QImage::Format_RGB32 ? "RGB32" : "painter";
        QTest::addRow("%s rightwards", f) << QPoint(10, 10) << QPoint(50, 10) << 0 << format;
        QTest::addRow("%s leftwards", f) << QPoint(50, 12) << QPoint(10, 12) << 0 << format;
        QTest::addRow("%s downwards", f) << QPoint(20, 5) << QPoint(20, 60) << 1 << format;
        QTest::addRow("%s upwards", f) << QPoint(22, 60) << QPoint(22, 5) << 1 << format;
        QTest::addRow("%s diagonal", f) << QPoint(5, 5) << QPoint(45, 45) << 0 << format;
        QTest::addRow("%s shallow leftwards", f)
            << QPoint(150, 100) << QPoint(3, 71) << 0 << format;
        QTest::addRow("%s steep upwards", f) << QPoint(60, 140) << QPoint(77, 2) << 1 << format;
        // From (9, 9) to (10, 9) only (9, 9) is drawn, since the end is left out. It is the
        // shortest line that still leaves a pixel.
        QTest::addRow("%s one pixel", f) << QPoint(9, 9) << QPoint(10, 9) << 0 << format;
        // The run has 60 pixels, x from -30 to 29. At x 0 the line has come down to about y 5, so
        // the 30 pixels with x 0 to 29 lie inside the image and are expected there.
        QTest::addRow("%s partly outside", f) << QPoint(-30, -10) << QPoint(30, 20) << 0 << format;
    }
}

// Compares the pixels that are no longer black with the run given by linePixels, after checking
// that run for its length, its start, its last pixel and its connection. Pixels outside the image
// are skipped, so one comparison serves both whole and clipped lines.
void TestExactPainter::lineLeavesOutItsEndPixel()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, width);
    QFETCH(QImage::Format, format);
    QImage image = blackImage(200, 150, format);
    {
        ExactPainter surface(&image);
        surface.setPen(kWhite, width);
        surface.drawLine(from, to);
    }
    const auto pixels = pixelsNot(image, qRgb(0, 0, 0));
    // A connected run of pixels from the start, each a neighbour of the one
    // before, up to but not including the end; those inside the image drawn.
    std::vector<QPoint> run;
    linePixels(from, to, &run);
    // There is one pixel for each step along the longer axis, the end not counted. From (150, 100)
    // to (3, 71) that is max(147, 29) = 147.
    QCOMPARE(int(run.size()), std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    QCOMPARE(run.front(), from);
    // A side neighbour is 1 away in Manhattan length and a diagonal one 2, so the limit of 2 lets
    // both pass. The same limit is used between successive pixels below.
    QVERIFY((run.back() - to).manhattanLength() <= 2);
    int inside = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (image.rect().contains(run[i])) {
            QVERIFY(pixels.contains({ run[i].x(), run[i].y() }));
            ++inside;
        }
        if (i > 0)
            QVERIFY((run[i] - run[i - 1]).manhattanLength() <= 2);
    }
    // Each inside pixel of the run was found among the drawn ones above, so equal counts mean that
    // nothing beside the run was drawn. A pixel occurring twice in the run would make the counts
    // differ.
    QCOMPARE(pixels.size(), inside);
    QVERIFY(!pixels.contains({ to.x(), to.y() }));
}

// Under XOR white on black gives white, and white once more gives 255 ^ 255 = 0, black again. Each
// line leaves out its end, which is the start of the next, so the three lines of the closed
// triangle write each corner once.
void TestExactPainter::polylineColoursSharedVerticesOnce()
{
    QImage image = blackImage();
    {
        ExactPainter surface(&image);
        surface.setXor(true);
        surface.setPen(kWhite, 0);
        surface.drawLine(QPoint(10, 10), QPoint(60, 10));
        surface.drawLine(QPoint(60, 10), QPoint(60, 50));
        surface.drawLine(QPoint(60, 50), QPoint(10, 10));
    }
    // The corners joined by two lines are coloured, not XORed back to black.
    QCOMPARE(image.pixel(60, 10), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(60, 50), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(10, 10), qRgb(255, 255, 255));
}

void TestExactPainter::xorDrawingTwiceRestoresThePicture_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("RGB32 written directly") << QImage::Format_RGB32;
    QTest::newRow("through the painter") << QImage::Format_ARGB32_Premultiplied;
}

void TestExactPainter::xorDrawingTwiceRestoresThePicture()
{
    QFETCH(QImage::Format, format);
    const QImage original = patternImage(200, 150, format);
    QImage image = original;
    // The fixed seed gives the same lines on each run, so a failure can be repeated. The lines are
    // stored before drawing because both passes must use the same ones.
    QRandomGenerator random(4711);
    std::vector<std::pair<QPoint, QPoint>> lines;
    // The upper bound of bounded() is not reached, so x runs from -20 to 219 and y from -20 to 169
    // on an image of 200 by 150. Lines can therefore start or end outside on any side.
    for (int i = 0; i < 300; ++i)
        lines.push_back({ QPoint(random.bounded(-20, 220), random.bounded(-20, 170)),
            QPoint(random.bounded(-20, 220), random.bounded(-20, 170)) });
    // Both passes go through one lambda, so they make the same calls with the same settings. The
    // painter is destroyed when the lambda returns, before the image is compared.
    const auto drawAll = [&] {
        ExactPainter surface(&image);
        surface.setXor(true);
        surface.setPen(QColor(255, 255, 0), 1);
        for (const auto &line : lines) {
            surface.drawLine(line.first, line.second);
        }
        // Under XOR a black brush is 0 and leaves the picture inside the box as it was, so this
        // box adds only its outline. The grey brush below flips the top bit of each channel: 200 ^
        // 128 = 72.
        surface.setBrush(QColor(0, 0, 0));
        surface.drawBox(QRect(QPoint(30, 30), QPoint(89, 69)));
        surface.setBrush(QColor(128, 128, 128));
        surface.drawBox(QRect(QPoint(100, 20), QPoint(139, 59)));
    };
    drawAll();
    // Without this check a painter that draws nothing would also pass the comparison at the end.
    QVERIFY(image != original);
    drawAll();
    QCOMPARE(image, original);
}

void TestExactPainter::boxCoversExactlyItsRectangle()
{
    QImage image = blackImage();
    {
        ExactPainter surface(&image);
        surface.setPen(kWhite, 0);
        surface.setBrush(kRed);
        // A QRect made from two corner points contains both, so the box is 20 pixels wide and 5
        // high. The frame takes columns 10 and 29 and rows 20 and 24, which leaves 18 by 3 pixels
        // for the brush.
        surface.drawBox(QRect(QPoint(10, 20), QPoint(29, 24)));
    }
    QCOMPARE(boundsNot(image, qRgb(0, 0, 0)), QRect(QPoint(10, 20), QPoint(29, 24)));
    for (int x = 10; x <= 29; ++x) {
        QCOMPARE(image.pixel(x, 20), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x, 24), qRgb(255, 255, 255));
    }
    for (int y = 20; y <= 24; ++y) {
        QCOMPARE(image.pixel(10, y), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(29, y), qRgb(255, 255, 255));
    }
    for (int y = 21; y <= 23; ++y)
        for (int x = 11; x <= 28; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(255, 0, 0));
}

// Without a brush a box, an ellipse and a polygon draw their outline only:
// the picture inside stays as it was.
void TestExactPainter::unfilledShapesKeepTheirInside()
{
    const QImage original = patternImage();
    QImage image = original;
    {
        ExactPainter surface(&image);
        surface.setPen(kWhite, 1);
        surface.setNoBrush();
        // This QRect is given by position and size, not by two corners: 30 by 20 pixels from (10,
        // 10) end at column 39 and row 29, the limits used in the loops below.
        surface.drawBox(QRect(10, 10, 30, 20));
        // The box spans x 60 to 99 and y 10 to 49. Only the 10 by 10 block in its middle is
        // compared below, well away from the curved outline.
        surface.drawEllipse(QRect(60, 10, 40, 40));
        surface.drawPolygon(QPolygon({ QPoint(120, 10), QPoint(160, 10), QPoint(160, 50),
            QPoint(120, 50), QPoint(120, 10) }));
    }
    // The box's frame is white, its inside untouched.
    for (int x = 10; x < 40; ++x) {
        QCOMPARE(image.pixel(x, 10), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(x, 29), qRgb(255, 255, 255));
    }
    for (int y = 11; y < 29; ++y)
        for (int x = 11; x < 39; ++x)
            QCOMPARE(image.pixel(x, y), original.pixel(x, y));
    // The ellipse's centre and the polygon's inside are untouched too.
    for (int y = 25; y < 35; ++y)
        for (int x = 75; x < 85; ++x)
            QCOMPARE(image.pixel(x, y), original.pixel(x, y));
    // The polygon's corners are pixels themselves, so its sides lie on columns 120 and 160 and
    // rows 10 and 50. The inside is x 121 to 159 and y 11 to 49.
    for (int y = 11; y < 50; ++y)
        for (int x = 121; x < 160; ++x)
            QCOMPARE(image.pixel(x, y), original.pixel(x, y));
    QCOMPARE(image.pixel(140, 10), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(120, 30), qRgb(255, 255, 255));
}

void TestExactPainter::wideRectangleFramesOnTheRectangle()
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The second argument makes this a printing painter. The other tests of this class leave
        // it out.
        ExactPainter surface(&image, true);
        surface.setPen(QColor(0, 0, 0), 4);
        surface.setBrush(kWhite);
        surface.drawBox(QRect(QPoint(50, 40), QPoint(150, 100)));
    }
    // A 4-pixel frame centred on the outer ring: 2 pixels either side.
    int thickness = 0;
    // Row 70 lies halfway down the rectangle, and x 40 to 69 crosses its left side only, the right
    // one being at 150. The black pixels counted there are thus the thickness of a single side.
    for (int x = 40; x < 70; ++x)
        thickness += image.pixel(x, 70) == qRgb(0, 0, 0) ? 1 : 0;
    QCOMPARE(thickness, 4);
    QCOMPARE(image.pixel(100, 70), qRgb(255, 255, 255));
}

void TestExactPainter::ellipseKeepsToItsBox()
{
    QImage image = blackImage();
    {
        ExactPainter surface(&image);
        surface.setPen(QColor(0, 255, 0), 1);
        surface.setBrush(QColor(0, 255, 0));
        surface.drawEllipse(QRect(QPoint(16, 26), QPoint(23, 33)));
    }
    // The bounds have to match on all four sides, so an outline one pixel too small fails as well
    // as one too large. Pen and brush share a colour, which makes the 8 by 8 figure one area.
    QCOMPARE(boundsNot(image, qRgb(0, 0, 0)), QRect(QPoint(16, 26), QPoint(23, 33)));
    QCOMPARE(image.pixel(20, 30), qRgb(0, 255, 0));
}

// The corners at 40 and 48 are part of the outline, so the ring is that of a 9 by 9 square: 81 -
// 49 = 32 pixels. A corner written by both of its sides would be XORed back to the picture and
// fail.
void TestExactPainter::polygonOutlineIsXoredOnceAndRestored()
{
    const QImage original = patternImage();
    QImage image = original;
    const QPolygon square(
        { QPoint(40, 40), QPoint(48, 40), QPoint(48, 48), QPoint(40, 48), QPoint(40, 40) });
    const auto draw = [&] {
        ExactPainter surface(&image);
        surface.setXor(true);
        surface.setPen(kWhite, 1);
        // Black is 0 under XOR, so filling the inside leaves the picture there unchanged and only
        // the ring is expected to differ.
        surface.setBrush(QColor(0, 0, 0));
        surface.drawPolygon(square);
    };
    draw();
    for (int y = 38; y <= 50; ++y) {
        for (int x = 38; x <= 50; ++x) {
            const bool ring = (x >= 40 && x <= 48 && y >= 40 && y <= 48)
                && (x == 40 || x == 48 || y == 40 || y == 48);
            // XOR with white flips the 24 colour bits, and the OR keeps the alpha byte at FF:
            // 0xFF123456 becomes 0xFFEDCBA9.
            const QRgb expected
                = ring ? ((original.pixel(x, y) ^ 0xFFFFFF) | 0xFF000000) : original.pixel(x, y);
            QCOMPARE(image.pixel(x, y), expected);
        }
    }
    draw();
    QCOMPARE(image, original);
}

void TestExactPainter::thinLinesWidenAcrossTheirRun_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("to"); // from (100, 75)
    const QList<QPair<const char *, QPoint>> directions = { { "right", QPoint(160, 75) },
        { "left", QPoint(40, 75) }, { "down", QPoint(100, 130) }, { "up", QPoint(100, 20) },
        { "shallow down right", QPoint(170, 100) }, { "shallow up left", QPoint(20, 50) },
        { "steep down left", QPoint(80, 140) }, { "steep up right", QPoint(125, 5) },
        { "diagonal", QPoint(150, 125) }, { "one pixel", QPoint(101, 75) } };
    // The generator is made once, outside the loop over the ratios, so each ratio goes on with
    // further random ends. Ten named and 20 random ends for five ratios make 150 rows.
    QRandomGenerator random(1234);
    for (double ratio : { 1.0, 1.25, 1.5, 2.0, 3.0 }) {
        for (const auto &[name, to] : directions)
            QTest::addRow("ratio %g, %s", ratio, name) << ratio << to;
        for (int i = 0; i < 20; ++i)
            QTest::addRow("ratio %g, random %d", ratio, i)
                << ratio << QPoint(random.bounded(0, 200), random.bounded(0, 150));
    }
}

// A pen of width 0 at a pixel ratio draws the one-pixel line's points, each
// with the next ratio-rounded-minus-one pixels below it (a line running more
// across than down) or to its right (a steeper one): every pixel once under
// XOR, and the same drawing again restores the picture.
void TestExactPainter::thinLinesWidenAcrossTheirRun()
{
    QFETCH(double, ratio);
    QFETCH(QPoint, to);
    const QPoint from(100, 75);
    // lround() rounds halves away from zero: 1.25 gives 1 pixel, like 1.0, while 1.5 gives 2, like
    // 2.0.
    const int t = int(std::lround(ratio));
    std::vector<QPoint> line;
    linePixels(from, to, &line);
    // The >= puts an exact diagonal with the lines that run across, so it widens downwards.
    const bool across = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
    // At ratio 2 the line to (160, 75) has 60 points, x 100 to 159, each in rows 75 and 76: 120
    // pixels expected.
    QSet<QPair<int, int>> expected;
    for (const QPoint &p : line)
        for (int k = 0; k < t; ++k)
            expected.insert({ p.x() + (across ? 0 : k), p.y() + (across ? k : 0) });

    const QImage original = patternImage();
    QImage image = original;
    const auto draw = [&] {
        ExactPainter surface(&image);
        surface.setPixelRatio(ratio);
        QCOMPARE(surface.thinLineWidth(), t);
        surface.setXor(true);
        surface.setPen(kWhite, 0);
        surface.drawLine(from, to);
    };
    draw();
    // White flips each colour bit, so a pixel XORed once must differ from the original. One XORed
    // twice looks untouched and would be missing from this set. The whole image is scanned, so
    // stray pixels count too.
    QSet<QPair<int, int>> changed;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != original.pixel(x, y)) {
                QCOMPARE(image.pixel(x, y), (original.pixel(x, y) ^ 0xFFFFFF) | 0xFF000000);
                changed.insert({ x, y });
            }
    QCOMPARE(changed, expected);
    draw();
    QCOMPARE(image, original);
}

void TestExactPainter::rectangleSidesWidenInwards_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("rect"); // the box drawn
    QTest::addColumn<bool>("exclusiveOr");
    for (double ratio : { 1.0, 1.5, 2.0, 3.0 })
        for (bool xorPen : { false, true }) {
            const char *mode = xorPen ? "XOR" : "copy";
            QTest::addRow("ratio %g, %s, 40 × 30", ratio, mode)
                << ratio << QRect(QPoint(20, 30), QPoint(59, 59)) << xorPen;
            // From ratio 1.5 on the sides are at least 2 pixels thick, and the upper and lower
            // ones fill all 4 rows. At ratio 1 there are still 3 by 2 pixels left for the brush.
            QTest::addRow("ratio %g, %s, 5 × 4", ratio, mode)
                << ratio << QRect(QPoint(20, 30), QPoint(24, 33)) << xorPen;
            QTest::addRow("ratio %g, %s, 1 × 9", ratio, mode)
                << ratio << QRect(QPoint(20, 30), QPoint(20, 38)) << xorPen;
        }
}

// The sides of a box are the ratio's pixels thick, inside its columns and
// rows; the brush fills what is left inside;
// a rectangle too small for two sides is all frame. Under XOR each pixel
// once, restored by a second drawing.
void TestExactPainter::rectangleSidesWidenInwards()
{
    QFETCH(double, ratio);
    QFETCH(QRect, rect);
    QFETCH(bool, exclusiveOr);
    const int t = int(std::lround(ratio));
    const int left = rect.left();
    const int top = rect.top();
    // QRect::right() is the last column inside the box, so one is added for the half-open ranges
    // below: columns 20 to 59 give left 20 and right 60.
    const int right = rect.right() + 1; // exclusive
    const int bottom = rect.bottom() + 1;
    // XOR starts from the pattern because its result depends on what lies underneath. Copying must
    // give the same colours over anything, so plain black is enough.
    const QImage original = exclusiveOr ? patternImage() : blackImage();
    QImage image = original;
    const auto draw = [&] {
        ExactPainter surface(&image);
        surface.setPixelRatio(ratio);
        if (exclusiveOr)
            surface.setXor(true);
        surface.setPen(kWhite, 1);
        surface.setBrush(kRed);
        surface.drawBox(rect);
    };
    draw();
    for (int y = top - 2; y < bottom + 2; ++y)
        for (int x = left - 2; x < right + 2; ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            // For the 40 by 30 box at ratio 2 the frame is columns 20, 21, 58 and 59 and rows 30,
            // 31, 58 and 59.
            const bool side
                = inside && (x < left + t || x >= right - t || y < top + t || y >= bottom - t);
            const QRgb color = side ? 0xFFFFFF : inside ? 0xFF0000 : 0;
            const QRgb want = !inside ? original.pixel(x, y)
                : exclusiveOr         ? (original.pixel(x, y) ^ color) | 0xFF000000
                                      : color | 0xFF000000;
            QVERIFY2(image.pixel(x, y) == want,
                qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                               .arg(x)
                               .arg(y)
                               .arg(image.pixel(x, y), 8, 16)
                               .arg(want, 8, 16)));
        }
    // Only XOR is undone by drawing again. In copy mode a second pass would paint the same box
    // once more.
    if (exclusiveOr) {
        draw();
        QCOMPARE(image, original);
    }
}

void TestExactPainter::polygonSidesWidenInwards_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("clockwise");
    for (double ratio : { 1.0, 1.5, 2.0, 3.0 })
        for (bool clockwise : { true, false })
            QTest::addRow("ratio %g, %s", ratio, clockwise ? "clockwise" : "anticlockwise")
                << ratio << clockwise;
}

// A square's outline at a pixel ratio is the ring of the ratio's pixels
// inside its corners (corners included), in either turning, each pixel XORed
// once and restored by a second drawing.
void TestExactPainter::polygonSidesWidenInwards()
{
    QFETCH(double, ratio);
    QFETCH(bool, clockwise);
    const int t = int(std::lround(ratio));
    QPolygon square(
        { QPoint(40, 40), QPoint(56, 40), QPoint(56, 56), QPoint(40, 56), QPoint(40, 40) });
    // The list starts and ends with (40, 40), so reversing it keeps the outline closed and starts
    // at the same corner, running down first instead of right.
    if (!clockwise)
        std::reverse(square.begin(), square.end());
    const QImage original = patternImage();
    QImage image = original;
    const auto draw = [&] {
        ExactPainter surface(&image);
        surface.setPixelRatio(ratio);
        surface.setXor(true);
        surface.setPen(kWhite, 1);
        surface.setBrush(QColor(0, 0, 0));
        surface.drawPolygon(square);
    };
    draw();
    for (int y = 36; y <= 60; ++y)
        for (int x = 36; x <= 60; ++x) {
            const bool inside = x >= 40 && x <= 56 && y >= 40 && y <= 56;
            // Here 56 is itself a pixel of the square, hence > where the box test with its
            // exclusive edge has >=. At ratio 3 the columns are 40 to 42 and 54 to 56.
            const bool ring = inside && (x < 40 + t || x > 56 - t || y < 40 + t || y > 56 - t);
            const QRgb expected
                = ring ? ((original.pixel(x, y) ^ 0xFFFFFF) | 0xFF000000) : original.pixel(x, y);
            QVERIFY2(image.pixel(x, y) == expected,
                qPrintable(QStringLiteral("(%1, %2) %3")
                               .arg(x)
                               .arg(y)
                               .arg(ring ? QStringLiteral("ring") : QStringLiteral("not ring"))));
        }
    draw();
    QCOMPARE(image, original);
}

// Expands to a main() that sets up the Qt application object before it runs the slots. The moc
// file is included after it because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestExactPainter)
#include "tst_exactpainter.moc"
