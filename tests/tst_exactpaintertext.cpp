// SPDX-License-Identifier: MIT
// The exact painter's text and the device: aligned and turned text on an
// opaque background, the fonts and metrics of the device, and the scale.
#include "exactpainterfixture.h"

#include <QTest>

// Checks where text lands, how large it is measured and what the painter reports about its device.
// The placing tests draw white letters on opaque blue over black, so the blue shows the box and
// the white the letters. They take the text's size from the painter that draws it, so the expected
// box follows whatever font is in use. Other tests set an image's dots per metre to make a device
// of known resolution. The last pair tests scaleRounded alone, with which the font sizes are
// compared.
class TestExactPainterText : public QObject
{
    Q_OBJECT

private slots:
    void textStandsAtItsReferencePoint_data();
    void textStandsAtItsReferencePoint();
    void upwardTextReadsFromTheBottom();
    void emptyTextDrawsNothing();
    void textAndSolidFillsIgnoreTheXorMode();
    void textIsMeasuredWithTheDevicesFonts();
    void deviceMetricsComeFromTheDevice();
    void scaleRoundsToNearest_data();
    void scaleRoundsToNearest();
};

void TestExactPainterText::textStandsAtItsReferencePoint_data()
{
    QTest::addColumn<Qt::Alignment>("align");
    QTest::addColumn<int>("dx"); // the box's left edge from x, in advances: 0, -1/2, -1
    QTest::addColumn<bool>("bottom");
    QTest::newRow("top left") << (Qt::AlignLeft | Qt::AlignTop) << 0 << false;
    QTest::newRow("bottom centre") << (Qt::AlignBottom | Qt::AlignHCenter) << 1 << true;
    QTest::newRow("bottom right") << (Qt::AlignBottom | Qt::AlignRight) << 2 << true;
}

void TestExactPainterText::textStandsAtItsReferencePoint()
{
    QFETCH(Qt::Alignment, align);
    QFETCH(int, dx);
    QFETCH(bool, bottom);
    const QString text = QStringLiteral("Volume (mL) 4.5");
    QImage image = blackImage(300, 100);
    QSize extent;
    {
        ExactPainter surface(&image);
        extent = surface.textSize(text);
        surface.drawText(QPoint(150, 50), align, text, kWhite, kBlue);
    }
    // dx chooses a case and is not a distance. The halving drops a remainder: a text 101 pixels
    // wide, centred on 150, starts at 150 - 50 = 100.
    const int left = dx == 0 ? 150 : dx == 1 ? 150 - extent.width() / 2 : 150 - extent.width();
    // With bottom alignment the reference row is not part of the box: the last row of the text is
    // 49, directly above the point.
    const int top = bottom ? 50 - extent.height() : 50;
    const QRect box(left, top, extent.width(), extent.height());
    // The opaque background fills exactly the text's box, in blue or white.
    QCOMPARE(boundsNot(image, qRgb(0, 0, 0)), box);
    int white = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A third colour would mean blended letter edges, or gaps in the background that leave
            // the black image visible.
            QVERIFY2(pixel == qRgb(0, 0, 255) || pixel == qRgb(255, 255, 255), "two-coloured text");
            white += pixel == qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    // The background alone would pass the checks above, so some white is required to show that
    // letters were drawn.
    QVERIFY(white > 50);
}

void TestExactPainterText::upwardTextReadsFromTheBottom()
{
    // Wide letters at the start and dots at the end put most of the white in the first part, so
    // the direction of reading can be told from the pixels.
    const QString text = QStringLiteral("MMMM..........");
    QImage image = blackImage(100, 300);
    QSize extent;
    {
        ExactPainter surface(&image);
        extent = surface.textSize(text);
        surface.drawText(
            QPoint(60, 150), Qt::AlignBottom | Qt::AlignHCenter, text, kWhite, kBlue, true);
    }
    // The text stands left of the point, its bottom edge facing right,
    // centred on the point's height.
    const QRect bounds = boundsNot(image, qRgb(0, 0, 0));
    QVERIFY2(std::abs(bounds.right() - 59) <= 1, qPrintable(QString::number(bounds.right())));
    // The turned text swaps its measures: the drawn width is the line's height and the drawn
    // height its advance. One pixel of tolerance is allowed for the rotation and the halving.
    QVERIFY(std::abs(bounds.width() - extent.height()) <= 1);
    QVERIFY(std::abs(bounds.height() - extent.width()) <= 1);
    QVERIFY(std::abs(bounds.center().y() - 150) <= 1);
    // The heavy letters come first, so they stand at the bottom.
    long long sumY = 0;
    int count = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y)
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                sumY += y;
                ++count;
            }
    // This has to come before the next line, which divides by the count.
    QVERIFY(count > 0);
    // y grows downwards, so a larger mean is lower in the image. For a text 160 pixels long the
    // mean must lie below 150 + 20 = 170.
    QVERIFY(sumY / count > 150 + extent.width() / 8);
}

void TestExactPainterText::emptyTextDrawsNothing()
{
    QImage image = blackImage();
    {
        ExactPainter surface(&image);
        // An empty text is 0 wide but keeps the height of a line, the same as that of a single
        // letter.
        const QSize extent = surface.textSize(QString());
        QCOMPARE(extent.width(), 0);
        QCOMPARE(extent.height(), surface.textSize(QStringLiteral("E")).height());
        surface.drawText(QPoint(20, 20), Qt::AlignLeft | Qt::AlignTop, QString(), kWhite, kBlue);
    }
    QVERIFY(pixelsNot(image, qRgb(0, 0, 0)).isEmpty());
}

void TestExactPainterText::textAndSolidFillsIgnoreTheXorMode()
{
    QImage image = patternImage();
    {
        ExactPainter surface(&image);
        surface.setXor(true);
        surface.fillRect(QRect(10, 10, 30, 20), kRed);
        surface.drawText(QPoint(60, 60), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("E"), kWhite,
            QColor(0, 0, 0));
        // The mode is still on after both calls, so they ignore it for their own drawing and do
        // not switch it off for what follows.
        QVERIFY(surface.xorMode());
    }
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 40; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(255, 0, 0));
    // The filled area ends at column 39 and row 29. These are the neighbours just right of and
    // just below its last pixel, which must still show the pattern.
    QCOMPARE(image.pixel(40, 29), patternImage().pixel(40, 29));
    QCOMPARE(image.pixel(39, 30), patternImage().pixel(39, 30));
    // Copied, not XORed: only black and white inside the text's box.
    QCOMPARE(image.pixel(60, 60), qRgb(0, 0, 0));
}

void TestExactPainterText::textIsMeasuredWithTheDevicesFonts()
{
    QImage screen = blackImage();
    QImage page(60, 60, QImage::Format_RGB32);
    page.setDotsPerMeterX(47244); // 1200 dpi
    page.setDotsPerMeterY(47244);
    ExactPainter onScreen(&screen);
    ExactPainter onPage(&page, true);
    QCOMPARE(onScreen.font().pixelSize(), scaleRounded(10, 96, 72));
    // 10 * 1200 / 72 is 166.7, rounded to 167, against 13 pixels on the screen. That is nearly 13
    // times as large, so the factor of 10 in the width check below leaves room for the rounding of
    // the advances.
    QCOMPARE(onPage.font().pixelSize(), scaleRounded(10, 1200, 72));
    const QString text = QStringLiteral("Temperature (°C)");
    const QFontMetrics metrics(onPage.font(), &page);
    QCOMPARE(onPage.textSize(text), QSize(metrics.horizontalAdvance(text), metrics.height()));
    QVERIFY(onPage.textSize(text).width() > 10 * onScreen.textSize(text).width());
    // A font given for the measure is measured on this device, the
    // painter's own font untouched.
    QCOMPARE(onPage.textSize(onScreen.font(), text).width(),
        QFontMetrics(onScreen.font(), &page).horizontalAdvance(text));
    QCOMPARE(onPage.font().pixelSize(), scaleRounded(10, 1200, 72));
}

void TestExactPainterText::deviceMetricsComeFromTheDevice()
{
    QImage page(920, 1150, QImage::Format_RGB32);
    page.setDotsPerMeterX(23000);
    page.setDotsPerMeterY(23000);
    ExactPainter surface(&page, true);
    QVERIFY(surface.printing());
    QCOMPARE(surface.pageSize(), QSize(920, 1150));
    // 920 pixels at 23000 to the metre are 0.04 m, and 1150 are 0.05 m. The resolution is 23000 *
    // 0.0254 = 584.2, given as 584.
    QCOMPARE(surface.pageSizeMm(), QSize(40, 50));
    QCOMPARE(surface.resolution(), 584);
    // A page area is the page: its size in pixels and in millimetres.
    surface.setPageArea(QRect(100, 200, 460, 230));
    QCOMPARE(surface.pageSize(), QSize(460, 230));
    // The millimetres follow the area and not the whole image: 460 / 23000 m is 20 mm and 230 /
    // 23000 m is 10 mm.
    QCOMPARE(surface.pageSizeMm(), QSize(20, 10));
    QImage screen = blackImage();
    QVERIFY(!ExactPainter(&screen).printing());
}

void TestExactPainterText::scaleRoundsToNearest_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("result");
    QTest::newRow("10 pt at 96 dpi") << 10 << 96 << 72 << 13;
    QTest::newRow("10 pt at 120 dpi") << 10 << 120 << 72 << 17;
    QTest::newRow("half rounds away from zero") << 5 << 3 << 2 << 8;
    QTest::newRow("negative half") << -5 << 3 << 2 << -8;
    // The product is 6,000,000,000, more than a 32-bit int holds, although the result fits. The
    // multiplication must therefore be done in a wider type.
    QTest::newRow("large product") << 2000000 << 3000 << 1000 << 6000000;
    // A zero divisor gives -1 instead of a division.
    QTest::newRow("divisor zero") << 7 << 3 << 0 << -1;
}

void TestExactPainterText::scaleRoundsToNearest()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, result);
    QCOMPARE(scaleRounded(a, b, c), result);
}

QTEST_MAIN(TestExactPainterText)
#include "tst_exactpaintertext.moc"
