// SPDX-License-Identifier: MIT
// The residual plot as the graph draws it, pixel by pixel: a marker on each
// residual's pixel, the zero line across the plot at 0, nothing of it on
// other screens, and black on white on paper.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/qualitydata.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "lesson/plotwisedoc.h"
#include "platform/exactpainter.h"
#include "platform/random.h"

#include <QImage>
#include <QTest>
#include <cmath>

using namespace platform;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kGrey = 0xFFC0C0C0;
const QSize kClient(800, 600);

// The document's graph painted on an image; `layout` is given the layout it
// was drawn with.
QImage paint(PlotwiseDoc &doc, GraphLayout &layout, bool printing = false)
{
    QImage image(kClient, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(printing ? Qt::white : Qt::black);
    ExactPainter surface(&image, printing);
    layout = drawGraphScreen(surface, doc.graph(), doc.dataSet(), kClient);
    return image;
}

QRect bounds(const QImage &image, QRgb color, QRect within)
{
    QRect bounds;
    within &= image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The plot's inside: the frame's own pixels left out.
QRect plotInside(const GraphLayout &layout)
{
    return QRect(layout.plot.left() + 1, layout.plot.top() + 1, layout.plot.width() - 2,
        layout.plot.height() - 2);
}

bool nearAMarker(
    const DataSet &data, const GraphAxes &axes, const GraphLayout &layout, QPoint p, int reach)
{
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const QPoint c = valueToPixel(axes, layout, data.m_points.points[i]);
        if (std::abs(c.x() - p.x()) <= reach && std::abs(c.y() - p.y()) <= reach)
            return true;
    }
    return false;
}

} // namespace

class TestResidualPlot : public QObject
{
    Q_OBJECT

private slots:
    void markersAndZeroLine_data();
    void markersAndZeroLine();
    void noZeroLineElsewhere();
    void paperIsBlackOnWhite();
};

void TestResidualPlot::markersAndZeroLine_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : { 1u, 7u, 42u }) {
        QTest::addRow("spring, seed %u", seed) << kResidualPlotScreen << seed;
        QTest::addRow("exercise, seed %u", seed) << kPatternScreen << seed;
    }
}

void TestResidualPlot::markersAndZeroLine()
{
    GraphLayout layout;
    QFETCH(int, screen);
    QFETCH(unsigned, seed);
    seedRand(seed);
    PlotwiseDoc doc;
    doc.enterScreen(screen);
    const DataSet &data = doc.dataSet();
    QVERIFY(data.m_residualPlot);
    const QImage image = paint(doc, layout);
    const GraphAxes &axes = doc.graph();
    // Each residual: an 8-pixel green marker centred on its pixel.
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const QPoint c = valueToPixel(axes, layout, data.m_points.points[i]);
        QVERIFY(plotInside(layout).contains(c));
        const QRect box(c - QPoint(4, 4), QSize(8, 8));
        QVERIFY2(bounds(image, kGreen, QRect(c - QPoint(8, 8), QSize(17, 17))).contains(box),
            qPrintable(QString::number(i)));
        QCOMPARE(image.pixel(c), kGreen);
    }
    // The zero line: grey across the inside of the plot on the row of 0,
    // wherever no marker covers it; the rows beside it hold no grey.
    const int zero = valueToPixel(axes, layout, axes.m_xMin, 0.0).y();
    const QRect inside = plotInside(layout);
    int grey = 0, covered = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        if (nearAMarker(data, axes, layout, QPoint(x, zero), 5)) {
            ++covered;
            continue;
        }
        QCOMPARE(image.pixel(x, zero), kGrey);
        ++grey;
        QVERIFY(image.pixel(x, zero - 1) != kGrey);
        QVERIFY(image.pixel(x, zero + 1) != kGrey);
    }
    QVERIFY(grey > inside.width() / 2);
    // No grey anywhere else.
    const QRect greyBounds = bounds(image, kGrey, image.rect());
    QCOMPARE(greyBounds.top(), zero);
    QCOMPARE(greyBounds.bottom(), zero);
    QVERIFY(greyBounds.left() >= layout.plot.left() && greyBounds.right() <= inside.right() + 1);
    Q_UNUSED(covered);
}

// A graph of points, not of residuals, has no zero line, even where 0 is on
// its axis.
void TestResidualPlot::noZeroLineElsewhere()
{
    GraphLayout layout;
    for (int screen : { kResidualsScreen, kUncertaintyScreen, kStraightScreen, 18 }) {
        seedRand(3);
        PlotwiseDoc doc;
        doc.enterScreen(screen);
        QVERIFY(!doc.dataSet().m_residualPlot);
        QVERIFY2(bounds(paint(doc, layout), kGrey, QRect(QPoint(0, 0), kClient)).isNull(),
            qPrintable(QString::number(screen)));
    }
}

// On paper the plot is black on white: the zero line is a black row across
// the plot at 0, and no other colour is drawn.
void TestResidualPlot::paperIsBlackOnWhite()
{
    GraphLayout layout;
    seedRand(11);
    PlotwiseDoc doc;
    doc.enterScreen(kPatternScreen);
    const QImage page = paint(doc, layout, true);
    const GraphAxes &axes = doc.graph();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c),
                qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    const int zero = valueToPixel(axes, layout, axes.m_xMin, 0.0).y();
    const QRect inside = plotInside(layout);
    int black = 0;
    for (int x = inside.left() + 2; x < inside.right() - 2; ++x)
        if (page.pixel(x, zero) == kBlack)
            ++black;
    QVERIFY(black > inside.width() * 9 / 10);
    // Halfway between 0 and the plot's top, a row is white apart from the
    // markers.
    const int quiet = (zero + inside.top()) / 2;
    int white = 0;
    for (int x = inside.left() + 2; x < inside.right() - 2; ++x)
        if (page.pixel(x, quiet) == kWhite)
            ++white;
    QVERIFY(white > inside.width() / 2);
}

QTEST_MAIN(TestResidualPlot)
#include "tst_residualplot.moc"
