// SPDX-License-Identifier: MIT
// The graph pane on a screen that scales its windows. CTest runs this test
// once at each device pixel ratio (QT_SCALE_FACTOR 1.25, 1.5 and 2 under the
// offscreen platform) and once without scaling; every case holds at every
// ratio: the picture is the pane's device pixels shown one to one; every
// graph line (frame, ticks, the student's, correct and saved lines, handle
// outlines, differentials) is one logical pixel wide, the ratio's device
// pixels rounded, with no blended pixels, and drawing the moving parts twice
// by XOR restores every byte; text, handles and markers grow with the ratio,
// a press at a handle's logical position grabs it and a drag puts the end
// under the mouse, the kept picture after drag steps and arrow key steps
// equals a full repaint byte for byte (also with a sum text too long for a
// narrow pane, which stops short of the frame), the axis edit boxes sit at
// their ticks, and a page is laid out from the pane's logical size as before.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/line.h"
#include "graph/datadrawing.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"
#include "platform/exactpainter.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <set>

namespace {

constexpr QRgb kBlack = 0xFF000000;

// The ratio this run was started for: QT_SCALE_FACTOR, or 1.
double ExpectedRatio()
{
    bool ok = false;
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && ratio > 0 ? ratio : 1.0;
}

// The offscreen screen is 800 × 600 device pixels; the pane takes most of it
// at every ratio.
QSize PaneSize(double ratio)
{
    return QSize(int(780 / ratio), int(580 / ratio));
}

// What the pane shows, from the window system's copy of it, in device pixels.
// The offscreen platform gives as many device pixels as the window has
// logical ones, from its top left corner: at a ratio above 1 only part of it.
QImage OnScreen(QWidget &view)
{
    QImage shown
        = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);
    return shown;
}

QRgb Rgb(const QColor &color)
{
    return qRgb(color.red(), color.green(), color.blue());
}

// Device pixels of one logical pixel at the ratio: what every graph line is
// wide.
int LineWidth(double ratio)
{
    return int(std::lround(ratio));
}

// The run of pixels of `color` through (x, y) along one column (`down`) or
// one row: its first pixel and its length.
std::pair<int, int> RunThrough(const QImage &image, QRgb color, int x, int y, bool down)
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

struct Pane
{
    explicit Pane(int screen, QSize logical = QSize())
    {
        doc.EnterScreen(screen);
        view.resize(logical.isValid() ? logical : PaneSize(ExpectedRatio()));
        view.show();
    }

    CGraphAxes &Axes() { return doc.Graph(); }
    CDataSet &Data() { return doc.DataSet(); }
    double Ratio() { return view.devicePixelRatioF(); }
    // The view's layout, which its picture was drawn with.
    const GraphLayout &Layout() const { return view.Layout(); }
    QPoint Handle(int handle) { return HandlePixel(doc.Graph(), Layout(), doc.DataSet(), handle); }
    QRect Plot() { return Layout().plot; }
    // The logical position whose device pixel is nearest to `device`.
    QPoint Logical(QPoint device)
    {
        return QPoint(
            int(std::lround(device.x() / Ratio())), int(std::lround(device.y() / Ratio())));
    }

    CPlotwiseDoc doc;
    CGraphView view { &doc };
};

bool Ready(Pane &pane)
{
    if (!QTest::qWaitForWindowExposed(&pane.view))
        return false;
    pane.view.repaint();
    return pane.view.Picture().size() == pane.view.PictureSize();
}

// Only the axes: the screen's data set emptied.
void AxesOnly(Pane &pane)
{
    pane.Data().Reset();
    pane.view.repaint();
}

// The kept picture must be exactly a full paint of the same state.
void CheckPictureIsFullPaint(Pane &pane)
{
    const QImage kept = pane.view.Picture().copy();
    pane.view.repaint();
    const QImage full = pane.view.Picture();
    QCOMPARE(kept.size(), full.size());
    if (kept != full) {
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (kept.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from a full paint, the first at (%2, %3)")
                             .arg(differing)
                             .arg(first.x())
                             .arg(first.y())));
    }
}

// The rectangle that holds every pixel of a colour inside `area`.
QRect Bounds(const QImage &image, QRgb color, QRect area)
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
    void textGrowsWithTheRatio();
    void handlesAndMarkersGrowWithTheRatio();
    void pressAtAHandleGrabsIt_data();
    void pressAtAHandleGrabsIt();
    void dragPutsTheEndUnderTheMouse_data();
    void dragPutsTheEndUnderTheMouse();
    void dragStepsEqualAFullRepaint_data();
    void dragStepsEqualAFullRepaint();
    void keyAndMouseStepsEqualAFullRepaint_data();
    void keyAndMouseStepsEqualAFullRepaint();
    void sumTextStaysOffTheFrameAndTicks_data();
    void sumTextStaysOffTheFrameAndTicks();
    void editBoxesSitAtTheirTicks_data();
    void editBoxesSitAtTheirTicks();
    void pageIsLaidOutFromTheLogicalPane_data();
    void pageIsLaidOutFromTheLogicalPane();
};

void TestGraphHiDpi::initTestCase()
{
    // The run is at the ratio it was registered for, or it tests nothing new.
    Pane pane(18);
    QVERIFY(Ready(pane));
    QCOMPARE(pane.Ratio(), ExpectedRatio());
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
    QVERIFY(Ready(pane));
    const double ratio = pane.Ratio();
    const QSize logical = pane.view.size();
    const QSize device(
        int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
    QCOMPARE(pane.view.Picture().size(), device);
    const QImage picture = pane.view.Picture().copy();
    // Part of the window, from the screen.
    const QImage shown = OnScreen(pane.view);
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
    pane.view.OnScreenShown(screen);
    QVERIFY(Ready(pane));
    const QImage &kept = pane.view.Picture();
    QImage fresh(kept.size(), QImage::Format_RGB32);
    fresh.setDotsPerMeterX(kept.dotsPerMeterX());
    fresh.setDotsPerMeterY(kept.dotsPerMeterY());
    fresh.fill(Qt::black);
    GraphLayout layout;
    {
        platform::CExactPainter surface(&fresh);
        surface.SetPixelRatio(pane.Ratio());
        layout = DrawGraphScreen(surface, pane.Axes(), pane.Data(), fresh.size());
    }
    const GraphLayout &own = pane.Layout();
    QCOMPARE(own.pixelRatio, pane.Ratio());
    QCOMPARE(own.plot, layout.plot);
    QCOMPARE(own.xTickBox, layout.xTickBox);
    QCOMPARE(own.yTickBox, layout.yTickBox);
    QCOMPARE(own.labelFont.pixelSize(), layout.labelFont.pixelSize());
    QCOMPARE(own.xBoxTopLeft, layout.xBoxTopLeft);
    QCOMPARE(own.yBoxTopLeft, layout.yBoxTopLeft);
    QCOMPARE(kept, fresh);
    // The boxes of a scaling exercise stand where that layout puts them.
    const auto boxes = pane.view.AxisBoxes(Axis::Vertical);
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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    AxesOnly(pane);
    const QImage picture = pane.view.Picture();
    const CGraphAxes &axes = pane.Axes();
    const int t = LineWidth(pane.Ratio());
    const QRgb frame = Rgb(axes.m_frameColor);
    const QRect plot = pane.Plot();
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
    const QRgb back = Rgb(axes.m_backColor);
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
                    const QPoint p = ValueToPixel(axes, layout, u, axes.m_yMin);
                    // Past the frame's band, up to the tick's end.
                    for (int y = p.y() - minor; y <= p.y() - t; ++y)
                        QCOMPARE(RunThrough(picture, frame, p.x(), y, false), std::pair(p.x(), t));
                    QCOMPARE(picture.pixel(p.x(), p.y() - minor - 1), back);
                } else {
                    const QPoint p = ValueToPixel(axes, layout, axes.m_xMin, u);
                    for (int x = p.x() + t; x <= p.x() + minor; ++x)
                        QCOMPARE(RunThrough(picture, frame, x, p.y(), true), std::pair(p.y(), t));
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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    CDataSet &data = pane.Data();
    const CGraphAxes &axes = pane.Axes();
    data.Reset();
    data.m_points.points.clear();
    const QLineF drawn(axes.m_xMin + from.x() * axes.m_xRange,
        axes.m_yMin + from.y() * axes.m_yRange, axes.m_xMin + to.x() * axes.m_xRange,
        axes.m_yMin + to.y() * axes.m_yRange);
    const bool student = line == QLatin1String("student");
    QRgb color = 0;
    if (line == QLatin1String("differential")) {
        // The point at the differential's start (its marker covers the
        // first pixels), the level line through its end.
        data.m_bFitLine = true;
        data.m_bShowStudentLine = true;
        data.m_bShowDifferentials = true;
        const double y = drawn.y2();
        data.m_studentLine
            = QLineF(axes.m_xMin + 0.05 * axes.m_xRange, y, axes.m_xMin + 0.95 * axes.m_xRange, y);
        data.m_points.points = QList<QPointF>(1);
        data.m_points.points[0] = drawn.p1();
        color = Rgb(data.m_differentialColor);
    } else if (student) {
        data.m_bFitLine = true;
        data.m_bShowStudentLine = true;
        data.m_studentLine = drawn;
        color = Rgb(data.m_studentLineColor);
    } else if (line == QLatin1String("correct")) {
        data.m_bShowCorrectLine = true;
        data.m_correctLine = drawn;
        color = Rgb(data.m_correctLineColor);
    } else {
        data.m_bShowSavedLine = true;
        data.m_savedLine = drawn;
        color = Rgb(data.m_savedLineColor);
    }
    pane.view.repaint();
    const QImage picture = pane.view.Picture();
    const int t = LineWidth(pane.Ratio());
    const QPoint a = ValueToPixel(axes, layout, drawn.p1());
    const QPoint b = ValueToPixel(axes, layout, drawn.p2());
    const QPoint mid = ValueToPixel(axes, layout, Midpoint(drawn));
    const bool across = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    // Clear of the handles (the student's line has one in its middle).
    const int handle = platform::ScaledPixels(8, pane.Ratio());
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
        const QRect plot = pane.Plot();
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
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const CGraphAxes &axes = pane.Axes();
    const CDataSet &data = pane.Data();
    const QImage before = pane.view.Picture().copy();
    QImage picture = before.copy();
    const auto twice = [&](const std::function<void(platform::CExactPainter &)> &draw) {
        for (int pass = 0; pass < 2; ++pass) {
            {
                platform::CExactPainter surface(&picture);
                surface.SetPixelRatio(pane.Ratio());
                draw(surface);
            }
            if (pass == 0)
                QVERIFY(picture != before);
        }
        QVERIFY(picture == before);
    };
    twice([&](platform::CExactPainter &surface) { DrawStudentLine(surface, axes, layout, data); });
    if (data.m_bShowDifferentials)
        twice([&](platform::CExactPainter &surface) {
            DrawDifferentials(surface, axes, layout, data);
        });
    // A fan of lines through the plot's centre, and handles beside it.
    const QPoint centre = pane.Plot().center();
    for (int angle = 0; angle < 360; angle += 15) {
        const double radians = angle * M_PI / 180;
        const QPoint end = centre
            + QPoint(
                int(std::lround(90 * std::cos(radians))), int(std::lround(90 * std::sin(radians))));
        twice([&](platform::CExactPainter &surface) {
            surface.SetXor(true);
            surface.SetPen(data.m_studentLineColor, 1);
            surface.DrawLine(centre, end);
            DrawHandle(surface, data.m_handleColor, QColor(0, 0, 0), end.x(), end.y(),
                surface.ScalePixels(8), surface.ScalePixels(8));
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
    QVERIFY(Ready(pane));
    const CGraphAxes &axes = pane.Axes();
    const CDataSet &data = pane.Data();
    std::set<QRgb> drawn = { kBlack, 0xFFFFFFFF, Rgb(QColor(0, 255, 0)), Rgb(axes.m_frameColor),
        Rgb(axes.m_backColor), Rgb(axes.m_titleColor), Rgb(axes.m_labelColor),
        Rgb(data.m_points.markerColor), Rgb(data.m_correctLineColor), Rgb(data.m_savedLineColor) };
    // The XOR layers over any of those, and over each other.
    const QColor xored[]
        = { data.m_studentLineColor, data.m_handleColor, data.m_differentialColor };
    std::set<QRgb> withXor = drawn;
    for (QRgb base : drawn)
        for (int mask = 1; mask < 8; ++mask) {
            QRgb value = base;
            for (int bit = 0; bit < 3; ++bit)
                if (mask & (1 << bit))
                    value ^= Rgb(xored[bit]) & 0xFFFFFF;
            withXor.insert(value);
        }
    const QImage picture = pane.view.Picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!withXor.count(picture.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("blended pixel %1 at (%2, %3)")
                                     .arg(picture.pixel(x, y), 8, 16)
                                     .arg(x)
                                     .arg(y)));
}

// The title is drawn with a font made for the device pixels: as tall as the
// title of a picture at the logical resolution times the ratio.
void TestGraphHiDpi::textGrowsWithTheRatio()
{
    Pane pane(18);
    QVERIFY(Ready(pane));
    AxesOnly(pane);
    const double ratio = pane.Ratio();
    const QRgb title = Rgb(pane.Axes().m_titleColor);
    const QRect shown = Bounds(
        pane.view.Picture(), title, QRect(0, 0, pane.view.Picture().width(), pane.Plot().top()));

    // The same graph at the logical resolution, on an image of 96 dpi.
    QImage logical(pane.view.size(), QImage::Format_RGB32);
    logical.setDotsPerMeterX(3780);
    logical.setDotsPerMeterY(3780);
    logical.fill(Qt::black);
    CGraphAxes axes;
    axes.SetTitle(pane.Axes().m_title);
    axes.SetXLabel(pane.Axes().m_xLabel);
    axes.SetYLabel(pane.Axes().m_yLabel);
    axes.m_xMin = pane.Axes().m_xMin;
    axes.m_xRange = pane.Axes().m_xRange;
    axes.m_yMin = pane.Axes().m_yMin;
    axes.m_yRange = pane.Axes().m_yRange;
    GraphLayout logicalLayout;
    {
        platform::CExactPainter surface(&logical);
        QCOMPARE(surface.Resolution(), 96);
        logicalLayout = DrawGraphScreen(surface, axes, CDataSet(), pane.view.size());
    }
    const QRect small
        = Bounds(logical, title, QRect(0, 0, logical.width(), logicalLayout.plot.top()));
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
void TestGraphHiDpi::handlesAndMarkersGrowWithTheRatio()
{
    Pane pane(18);
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    CDataSet &data = pane.Data();
    const CGraphAxes &axes = pane.Axes();
    data.Reset();
    data.m_bFitLine = true;
    data.m_bShowStudentLine = true;
    const double midY = axes.m_yMin + axes.m_yRange / 2;
    data.m_studentLine
        = QLineF(axes.m_xMin + axes.m_xRange * 0.2, midY, axes.m_xMin + axes.m_xRange * 0.8, midY);
    data.m_points.points = QList<QPointF>(1);
    data.m_points.points[0]
        = QPointF(axes.m_xMin + axes.m_xRange / 2, axes.m_yMin + axes.m_yRange * 0.8);
    pane.view.repaint();
    const QImage picture = pane.view.Picture();
    const int d = platform::ScaledPixels(8, pane.Ratio());
    QCOMPARE(d, int(std::lround(8 * pane.Ratio())));

    // The start handle: a square outline from x - d/2 to x + d/2.
    const QPoint h = pane.Handle(kStartHandle);
    const QRgb outline = Rgb(data.m_handleColor);
    const QRect handle = Bounds(picture, outline, QRect(h - QPoint(d, d), QSize(2 * d, 2 * d)));
    QCOMPARE(
        handle, QRect(QPoint(h.x() - d / 2, h.y() - d / 2), QPoint(h.x() + d / 2, h.y() + d / 2)));
    // Its outline the line width thick on each side (but where the line
    // leaves it on the right, XORed with the line), black inside.
    const int t = LineWidth(pane.Ratio());
    for (int k = 0; k < t; ++k) {
        for (int x = handle.left(); x <= handle.right(); ++x) {
            QCOMPARE(picture.pixel(x, handle.top() + k), outline);
            QCOMPARE(picture.pixel(x, handle.bottom() - k), outline);
        }
        for (int y = handle.top(); y <= handle.bottom(); ++y) {
            QCOMPARE(picture.pixel(handle.left() + k, y), outline);
            const bool line = y >= h.y() && y < h.y() + t;
            QCOMPARE(picture.pixel(handle.right() - k, y),
                line ? outline ^ (Rgb(data.m_studentLineColor) & 0xFFFFFF) : outline);
        }
    }
    for (int x = handle.left() + t; x <= handle.right() - t; ++x) {
        QCOMPARE(picture.pixel(x, handle.top() + t), kBlack);
        QCOMPARE(picture.pixel(x, handle.bottom() - t), kBlack);
    }

    // The marker: a filled circle of s × s pixels, s the marker size scaled.
    const int s = platform::ScaledPixels(data.m_points.nMarkerSize, pane.Ratio());
    QCOMPARE(s, int(std::lround(data.m_points.nMarkerSize * pane.Ratio())));
    const QPoint p = ValueToPixel(axes, layout, data.m_points.points[0]);
    const QRect marker = Bounds(
        picture, Rgb(data.m_points.markerColor), QRect(p - QPoint(s, s), QSize(2 * s, 2 * s)));
    QCOMPARE(marker, QRect(p.x() - s / 2, p.y() - s / 2, s, s));
    QCOMPARE(picture.pixel(p), Rgb(data.m_points.markerColor));
}

void TestGraphHiDpi::pressAtAHandleGrabsIt_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("offset"); // logical pixels from the handle
    QTest::addColumn<bool>("grabs");
    for (int screen : { 18, 38 }) {
        for (int handle : { kStartHandle, kEndHandle, kMiddleHandle }) {
            QTest::addRow("screen %d, handle %d, on it", screen, handle)
                << screen << handle << QPoint(0, 0) << true;
            QTest::addRow("screen %d, handle %d, 6 right, 6 up", screen, handle)
                << screen << handle << QPoint(6, -6) << true;
            QTest::addRow("screen %d, handle %d, 6 left, 6 down", screen, handle)
                << screen << handle << QPoint(-6, 6) << true;
            QTest::addRow("screen %d, handle %d, 9 below", screen, handle)
                << screen << handle << QPoint(0, 9) << false;
            QTest::addRow("screen %d, handle %d, 9 left", screen, handle)
                << screen << handle << QPoint(-9, 0) << false;
        }
    }
}

// The hit square is 7 logical pixels either way of the handle's centre, so a
// press 6 logical pixels away grabs at any rounding and one 9 away does not.
void TestGraphHiDpi::pressAtAHandleGrabsIt()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    QFETCH(QPoint, offset);
    QFETCH(bool, grabs);
    Pane pane(screen);
    QVERIFY(Ready(pane));
    const QPoint at = pane.Logical(pane.Handle(handle)) + offset;
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(pane.view.Dragging(), grabs);
    QCOMPARE(pane.view.DragHandle(), grabs ? handle : kNoHandle);
    if (grabs)
        QCOMPARE(pane.view.LastDragPixel(), pane.Handle(handle));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(pane.view.Dragging(), false);
}

void TestGraphHiDpi::dragPutsTheEndUnderTheMouse_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QSize>("logical"); // the pane's size, or the default
    for (int screen : { 18, 38 }) {
        QTest::addRow("screen %d, start", screen) << screen << kStartHandle << QSize();
        QTest::addRow("screen %d, end", screen) << screen << kEndHandle << QSize();
        // Odd sizes leave the device size fractional at 1.25 and 1.5.
        QTest::addRow("screen %d, end, pane 501 × 377", screen)
            << screen << kEndHandle << QSize(501, 377);
    }
}

// An end handle dragged to a logical point inside the plot lands on the
// device pixel under that point, step after step.
void TestGraphHiDpi::dragPutsTheEndUnderTheMouse()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    QFETCH(QSize, logical);
    if (logical.isValid()) {
        const double ratio = ExpectedRatio();
        logical = logical.boundedTo(QSize(int(780 / ratio), int(580 / ratio)));
    }
    Pane pane(screen, logical);
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    QTest::mousePress(
        &pane.view, Qt::LeftButton, Qt::NoModifier, pane.Logical(pane.Handle(handle)));
    QVERIFY(pane.view.Dragging());
    // Points on the handle's own side of the plot, so no clamp applies.
    const int side = handle == kStartHandle ? 0 : 1;
    const QList<QPointF> fractions = { { 0.10 + 0.7 * side, 0.25 }, { 0.15 + 0.7 * side, 0.6 },
        { 0.12 + 0.7 * side, 0.9 }, { 0.2 + 0.6 * side, 0.5 } };
    for (const QPointF &f : fractions) {
        const QPoint target(
            plot.left() + int(plot.width() * f.x()), plot.top() + int(plot.height() * f.y()));
        const QPoint at = pane.Logical(target);
        QTest::mouseMove(&pane.view, at);
        const QPoint under = pane.view.DevicePixel(QPointF(at));
        QVERIFY(std::abs(under.x() - target.x()) <= 1 && std::abs(under.y() - target.y()) <= 1);
        QCOMPARE(pane.Handle(handle), under);
        QCOMPARE(pane.view.LastDragPixel(), under);
    }
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, pane.Logical(plot.center()));
}

void TestGraphHiDpi::dragStepsEqualAFullRepaint_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("line fit, lesson 2") << 18 << QSize();
    QTest::newRow("least squares, lesson 4") << 38 << QSize();
    QTest::newRow("least squares, pane 501 × 377") << 38 << QSize(501, 377);
    QTest::newRow("least squares, pane 333 × 251") << 38 << QSize(333, 251);
}

// Each handle dragged in a few steps; after every step the kept picture is a
// full paint of the new state, byte for byte, and the pane shows it.
void TestGraphHiDpi::dragStepsEqualAFullRepaint()
{
    QFETCH(int, screen);
    QFETCH(QSize, logical);
    if (logical.isValid()) {
        const double ratio = ExpectedRatio();
        logical = logical.boundedTo(QSize(int(780 / ratio), int(580 / ratio)));
    }
    Pane pane(screen, logical);
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    for (int handle : { kMiddleHandle, kStartHandle, kEndHandle }) {
        const QPoint from = pane.Logical(pane.Handle(handle));
        QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(pane.view.Dragging());
        for (const QPoint &step : { QPoint(3, -5), QPoint(7, -9), QPoint(-4, 11), QPoint(1, 1) }) {
            const QPoint at = pane.Logical(pane.Handle(handle)) + step;
            QTest::mouseMove(&pane.view, at);
            CheckPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
        // What the pane shows is the kept picture.
        const QImage shown = OnScreen(pane.view);
        const QRect common = pane.view.Picture().rect() & shown.rect();
        QCOMPARE(shown.copy(common), pane.view.Picture().copy(common));
        QTest::mouseRelease(
            &pane.view, Qt::LeftButton, Qt::NoModifier, pane.Logical(plot.center()));
    }
}

void TestGraphHiDpi::keyAndMouseStepsEqualAFullRepaint_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("line fit, lesson 2") << 18;
    QTest::newRow("least squares, lesson 4") << 38;
}

// Arrow key steps of each handle (one and ten logical pixels) between mouse
// drags of it, on a screen with the differentials and the sum text and on
// one without: after every step the kept picture is a full paint.
void TestGraphHiDpi::keyAndMouseStepsEqualAFullRepaint()
{
    QFETCH(int, screen);
    Pane pane(screen);
    QVERIFY(Ready(pane));
    const QRect plot = pane.Plot();
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys = { { Qt::Key_Up, Qt::ShiftModifier },
        { Qt::Key_Right, Qt::NoModifier }, { Qt::Key_Down, Qt::NoModifier },
        { Qt::Key_Left, Qt::ShiftModifier }, { Qt::Key_Up, Qt::NoModifier } };
    for (const auto &[choose, handle] : { std::pair(Qt::Key_1, kStartHandle),
             std::pair(Qt::Key_3, kEndHandle), std::pair(Qt::Key_2, kMiddleHandle) }) {
        QTest::keyClick(&pane.view, choose);
        QCOMPARE(pane.view.ChosenHandle(), handle);
        const QPoint before = pane.Handle(handle);
        for (const auto &[key, modifiers] : keys) {
            QTest::keyClick(&pane.view, key, modifiers);
            CheckPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
        // The keys moved it, nine logical pixels left and ten up in all.
        QVERIFY(pane.Handle(handle).x() < before.x() && pane.Handle(handle).y() < before.y());
        QTest::mousePress(
            &pane.view, Qt::LeftButton, Qt::NoModifier, pane.Logical(pane.Handle(handle)));
        QVERIFY(pane.view.Dragging());
        for (const QPoint &step : { QPoint(5, 8), QPoint(-9, -3) }) {
            QTest::mouseMove(&pane.view, pane.Logical(pane.Handle(handle)) + step);
            CheckPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
        QTest::mouseRelease(
            &pane.view, Qt::LeftButton, Qt::NoModifier, pane.Logical(plot.center()));
        for (const auto &[key, modifiers] : keys) {
            QTest::keyClick(&pane.view, key, modifiers);
            CheckPictureIsFullPaint(pane);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TestGraphHiDpi::sumTextStaysOffTheFrameAndTicks_data()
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
void TestGraphHiDpi::sumTextStaysOffTheFrameAndTicks()
{
    QFETCH(int, screen);
    QFETCH(QSize, logical);
    Pane pane(screen, logical);
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    CDataSet &data = pane.Data();
    const CGraphAxes &axes = pane.Axes();
    QVERIFY(data.m_bShowSumOfDifferentials);
    const QImage with = pane.view.Picture().copy();
    data.m_bShowSumOfDifferentials = false;
    pane.view.repaint();
    const QImage without = pane.view.Picture().copy();
    data.m_bShowSumOfDifferentials = true;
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
        = std::max(TickLength(layout, axes.m_yMajorTick), TickLength(layout, axes.m_xMajorTick));
    const int lastClear
        = layout.plot.left() + layout.plot.width() - std::max(tick + 1, LineWidth(pane.Ratio()));
    QVERIFY2(text.right() <= lastClear,
        qPrintable(
            QStringLiteral("text up to column %1, past %2").arg(text.right()).arg(lastClear)));
    // Laid out in full, from where it starts, the text would run on past
    // that column.
    QImage scratch = pane.view.Picture().copy();
    platform::CExactPainter surface(&scratch);
    const int advance = surface.TextSize(CreateGraphFont(surface), pane.view.SumDrawn()).width();
    QVERIFY2(text.left() + advance > lastClear + platform::ScaledPixels(4, pane.Ratio()),
        qPrintable(QStringLiteral("text from column %1, %2 wide, the last clear column %3")
                       .arg(text.left())
                       .arg(advance)
                       .arg(lastClear)));

    // The end handle up and down across the plot, the figure growing and
    // shrinking.
    const QRect plot = pane.Plot();
    QTest::mousePress(
        &pane.view, Qt::LeftButton, Qt::NoModifier, pane.Logical(pane.Handle(kEndHandle)));
    QVERIFY(pane.view.Dragging());
    QStringList figures;
    for (double f : { 0.05, 0.95, 0.5, 0.1, 0.9, 0.3, 0.7 }) {
        const QPoint target(
            plot.left() + int(plot.width() * 0.9), plot.top() + int(plot.height() * f));
        QTest::mouseMove(&pane.view, pane.Logical(target));
        figures << pane.view.SumDrawn();
        CheckPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
    }
    figures.removeDuplicates();
    QVERIFY(figures.size() > 2);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, pane.Logical(plot.center()));
}

void TestGraphHiDpi::editBoxesSitAtTheirTicks_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("screen 4") << 4;
    QTest::newRow("screen 6") << 6;
    QTest::newRow("screen 9") << 9;
}

// Each box is centred under (beside) its tick, one box height below (half a
// box height left of) the frame, clear of the plot and not cut off by the
// pane's bottom (left) edge; to within the rounding to logical pixels.
void TestGraphHiDpi::editBoxesSitAtTheirTicks()
{
    QFETCH(int, screen);
    Pane pane(screen);
    const GraphLayout &layout = pane.Layout();
    QVERIFY(Ready(pane));
    const CGraphAxes &axes = pane.Axes();
    QVERIFY(axes.m_bEditMode);
    const double ratio = pane.Ratio();
    const QRectF plot(layout.plot.left() / ratio, layout.plot.top() / ratio,
        layout.plot.width() / ratio, layout.plot.height() / ratio);
    constexpr double kRounding = 1.5; // logical pixels
    QCOMPARE(int(pane.view.AxisBoxes(Axis::Horizontal).size()), axes.m_xDivisions + 1);
    for (int i = 0; i <= axes.m_xDivisions; ++i) {
        const QLineEdit *box = pane.view.AxisBoxes(Axis::Horizontal)[size_t(i)];
        const QPoint tick = ValueToPixel(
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
    QCOMPARE(int(pane.view.AxisBoxes(Axis::Vertical).size()), axes.m_yDivisions + 1);
    for (int i = 0; i <= axes.m_yDivisions; ++i) {
        const QLineEdit *box = pane.view.AxisBoxes(Axis::Vertical)[size_t(i)];
        const QPoint tick = ValueToPixel(
            axes, layout, axes.m_xMin, axes.m_yMin + i * axes.m_yRange / axes.m_yDivisions);
        const QRectF at = box->geometry();
        QVERIFY(std::abs(at.center().y() - (tick.y() + 0.5) / ratio) <= kRounding);
        QVERIFY(std::abs(at.right() - (tick.x() / ratio - at.height() / 2)) <= kRounding);
        QVERIFY(!at.intersects(plot));
        QVERIFY(at.left() >= 0);
    }
}

void TestGraphHiDpi::pageIsLaidOutFromTheLogicalPane_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("least squares") << 38;
    QTest::newRow("scaling exercise") << 4;
}

// A page drawn by the view is the page of a graph laid out for the pane's
// logical size, with the print scale of that size: nothing on paper scales
// with the screen's ratio.
void TestGraphHiDpi::pageIsLaidOutFromTheLogicalPane()
{
    QFETCH(int, screen);
    Pane pane(screen);
    QVERIFY(Ready(pane));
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
    const QRect screenPlot = pane.Plot();
    GraphLayout pageLayout;
    {
        platform::CExactPainter surface(&fromView, true);
        pageLayout = pane.view.OnDraw(surface);
    }
    QImage direct = paper();
    GraphLayout directLayout;
    {
        platform::CExactPainter surface(&direct, true);
        directLayout = DrawGraphScreen(surface, pane.Axes(), pane.Data(), pane.view.size());
    }
    QCOMPARE(directLayout.plot, pageLayout.plot);
    QCOMPARE(pageLayout.printScale, double(page.width() / pane.view.width()));
    // The pane's own layout is untouched by the page.
    QCOMPARE(pane.Plot(), screenPlot);
    QVERIFY(fromView == direct);
    pane.view.repaint();
}

QTEST_MAIN(TestGraphHiDpi)
#include "tst_graphhidpi.moc"
