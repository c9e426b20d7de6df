// SPDX-License-Identifier: MIT
// What a drag step costs against a full paint of the graph pane: the whole
// graph of a lesson-4 screen (axes, points, lines, differentials and the sum
// text) drawn into an off-screen picture, and one drag step's redraw over it
// (redrawDraggedLine: the student's line, its handles and the differentials
// erased by XOR, the sum text wiped, and the moving parts drawn at the new
// place with the lines, text and points layered over them). Each is measured
// for a 1920 × 1080 pane at device pixel ratio 1 and for the same pane on a
// screen at ratio 2 (a 3840 × 2160 picture), and against a plain fill of the
// same picture: ratiosToAPlainFill times the three interleaved, in one run,
// and prints each as a multiple of the fill.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/sumofdifferentials.h"
#include "graph/datadrawing.h"
#include "graph/graphpainting.h"
#include "graph/handledrag.h"
#include "platform/exactpainter.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPoints = 20;
const QSize kClient(1920, 1080);
// Inches per metre, for the picture's resolution in dots per metre.
constexpr double kInchesPerMetre = 100.0 / 2.54;

// A black picture of the pane in device pixels at `ratio`, at the screen's
// resolution times the ratio, as the graph pane makes it.
QImage picture(double ratio)
{
    QImage picture(kClient * ratio, QImage::Format_RGB32);
    picture.setDotsPerMeterX(qRound(96 * ratio * kInchesPerMetre));
    picture.setDotsPerMeterY(qRound(96 * ratio * kInchesPerMetre));
    picture.fill(Qt::black);
    return picture;
}

// A full paint with its layout, as the pane makes both for a new screen;
// returns the layout, which the drag steps map with.
GraphLayout fullPaint(QImage &picture, double ratio, const GraphAxes &axes, const DataSet &data)
{
    picture.fill(Qt::black);
    platform::ExactPainter surface(&picture);
    surface.setPixelRatio(ratio);
    return drawGraphScreen(surface, axes, data, picture.size());
}

// One drag step of the end handle; `rise` walks up and back down.
void dragStep(QImage &picture, double ratio, const GraphAxes &axes, const GraphLayout &layout,
    DataSet &data, double &rise)
{
    platform::ExactPainter surface(&picture);
    surface.setPixelRatio(ratio);
    rise = rise > 30.0 ? 0.0 : rise + 0.25;
    QLineF line = data.m_studentLine;
    line.setP2(QPointF(line.x2(), 60.0 + rise));
    static QString sumDrawn;
    redrawDraggedLine(surface, axes, layout, data, line, sumDrawn);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void SetUp(GraphAxes &axes, DataSet &data)
{
    axes.resetForScreen();
    axes.setTitle(QStringLiteral("Least squares fit"));
    axes.setXLabel(QStringLiteral("Time (s)"));
    axes.setYLabel(QStringLiteral("Distance (m)"));
    axes.m_xMin = 0;
    axes.m_xRange = 20;
    axes.m_yMin = 0;
    axes.m_yRange = 100;
    axes.m_xSubdivisions = 5;
    axes.m_ySubdivisions = 5;
    data.reset();
    data.m_points.points = QList<QPointF>(kPoints);
    for (int i = 0; i < kPoints; ++i)
        data.m_points.points[i] = QPointF(i + 0.5, 4.0 * i + 10.0 + ((i * 7) % 5 - 2) * 3.0);
    data.m_correctLine = QLineF(0, 10, 20, 90);
    data.m_showCorrectLine = true;
    data.m_savedLine = QLineF(0, 15, 20, 85);
    data.m_showSavedLine = true;
    data.m_studentLine = QLineF(1, 20, 19, 60);
    data.m_showStudentLine = true;
    data.m_showDifferentials = true;
    data.m_showSumOfDifferentials = true;
}

} // namespace

class BenchGraphPaint : public QObject
{
    Q_OBJECT

private slots:
    void fullPaint_data() { ratios(); }
    void fullPaint();
    void dragStep_data() { ratios(); }
    void dragStep();
    void plainFill_data() { ratios(); }
    void plainFill();
    void ratiosToAPlainFill();

private:
    static void ratios()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1920 x 1080, ratio 1") << 1.0;
        QTest::newRow("1920 x 1080, ratio 2") << 2.0;
    }
};

void BenchGraphPaint::fullPaint()
{
    QFETCH(double, ratio);
    GraphAxes axes;
    DataSet data;
    SetUp(axes, data);
    QImage picture = ::picture(ratio);
    // The first paint also loads the font; the pane's later paints do not.
    ::fullPaint(picture, ratio, axes, data);
    QBENCHMARK
    {
        ::fullPaint(picture, ratio, axes, data);
    }
}

void BenchGraphPaint::dragStep()
{
    QFETCH(double, ratio);
    GraphAxes axes;
    DataSet data;
    SetUp(axes, data);
    QImage picture = ::picture(ratio);
    const GraphLayout layout = ::fullPaint(picture, ratio, axes, data);
    double rise = 0.0;
    QBENCHMARK
    {
        ::dragStep(picture, ratio, axes, layout, data, rise);
    }
}

void BenchGraphPaint::plainFill()
{
    QFETCH(double, ratio);
    QImage picture = ::picture(ratio);
    QBENCHMARK
    {
        picture.fill(Qt::black);
    }
}

// The three timed in turns (so that the machine's load falls on all alike),
// each turn a batch of repetitions; the medians of the turns, as multiples of
// the fill's.
void BenchGraphPaint::ratiosToAPlainFill()
{
    constexpr int kTurns = 31;
    constexpr int kBatch = 20;
    for (const double ratio : { 1.0, 2.0 }) {
        GraphAxes axes;
        DataSet data;
        SetUp(axes, data);
        QImage picture = ::picture(ratio);
        QImage filled = ::picture(ratio);
        const GraphLayout layout = ::fullPaint(picture, ratio, axes, data);
        double rise = 0.0;
        std::vector<double> fill, paint, drag;
        QElapsedTimer timer;
        for (int turn = 0; turn < kTurns; ++turn) {
            timer.start();
            for (int i = 0; i < kBatch; ++i)
                filled.fill(Qt::black);
            fill.push_back(double(timer.nsecsElapsed()) / kBatch);
            timer.start();
            for (int i = 0; i < kBatch; ++i)
                ::fullPaint(picture, ratio, axes, data);
            paint.push_back(double(timer.nsecsElapsed()) / kBatch);
            timer.start();
            for (int i = 0; i < kBatch; ++i)
                ::dragStep(picture, ratio, axes, layout, data, rise);
            drag.push_back(double(timer.nsecsElapsed()) / kBatch);
        }
        const double f = median(fill);
        std::printf("%d x %d pane at ratio %g (%d x %d picture): plain fill %.3f ms, full paint "
                    "%.3f ms = %.2f fills, drag step %.3f ms = %.2f fills\n",
            kClient.width(), kClient.height(), ratio, picture.width(), picture.height(), f / 1e6,
            median(paint) / 1e6, median(paint) / f, median(drag) / 1e6, median(drag) / f);
    }
}

QTEST_MAIN(BenchGraphPaint)
#include "bench_graphpaint.moc"
