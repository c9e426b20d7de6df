// SPDX-License-Identifier: MIT
// The graph of the student's own data at a million points on a 1920 × 1080
// picture: a full paint (axes, the least-squares line, the student's line and
// the points, one marker per device pixel), a paint for a new student's line
// that keeps the points' cover, and a drag step with its live
// figures (the lessons' XOR redraw of the line, the points put back near it,
// the mean squared residual and the counts over every point), each as a
// share of a 60 Hz frame.
#include "benchtiming.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"
#include "grading/ownfitcheck.h"
#include "graph/graphlayout.h"
#include "graph/handledrag.h"
#include "graph/owndatadrawing.h"
#include "platform/exactpainter.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

constexpr int kPoints = 1000 * 1000;
constexpr QSize kClient(1920, 1080);
} // namespace

class BenchOwnDataPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A million points about y = 2x + 1 with a spread of 8, over the
        // whole plot.
        std::mt19937 random(5);
        std::uniform_real_distribution<double> across(0.0, 100.0);
        std::normal_distribution<double> error(0.0, 8.0);
        m_points.x.reserve(kPoints);
        m_points.y.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double x = across(random);
            m_points.x.push_back(x);
            m_points.y.push_back(2 * x + 1 + error(random));
            m_points.rows.push_back(i);
        }
        m_axes.resetForScreen();
        m_axes.setTitle(QStringLiteral("A million points"));
        m_axes.setXLabel(QStringLiteral("Time (s)"));
        m_axes.setYLabel(QStringLiteral("Height (mm)"));
        m_axes.m_xRange = 100;
        m_axes.m_yRange = 200;
        m_picture = QImage(kClient, QImage::Format_RGB32);
        m_picture.setDotsPerMeterX(3780);
        m_picture.setDotsPerMeterY(3780);
        setOwnLines(m_lines, QLineF(0, 1, 100, 201), QLineF(5, 20, 95, 180));
    }

    void fullPaintAsAShareOfAFrame()
    {
        // Each paint walks the values afresh, as after new points.
        const double ms = medianMs(21, [&] {
            m_cover.invalidate();
            m_picture.fill(Qt::black);
            platform::ExactPainter surface(&m_picture);
            m_layout = drawOwnGraph(surface, m_axes, m_points, m_lines, kClient, &m_cover);
        });
        // A paint for a new student's line keeps the cover of the points.
        int turn = 0;
        const double keptMs = medianMs(21, [&] {
            setOwnLines(m_lines, QLineF(0, 1, 100, 201),
                (turn++ % 2) ? QLineF(5, 20, 95, 180) : QLineF(5, 25, 95, 175));
            m_picture.fill(Qt::black);
            platform::ExactPainter surface(&m_picture);
            m_layout = drawOwnGraph(surface, m_axes, m_points, m_lines, kClient, &m_cover);
        });
        setOwnLines(m_lines, QLineF(0, 1, 100, 201), QLineF(5, 20, 95, 180));
        const double fillMs = medianMs(21, [&] { m_picture.fill(Qt::black); });
        // Paint once more for the drag steps that follow.
        m_picture.fill(Qt::black);
        platform::ExactPainter surface(&m_picture);
        m_layout = drawOwnGraph(surface, m_axes, m_points, m_lines, kClient, &m_cover);
        qInfo("full paint of %d points (%zu distinct pixels) at %dx%d: %.2f ms, %.3f of a 60 Hz "
              "frame (a plain fill %.2f ms)",
            kPoints, m_cover.markedPixelCount(), kClient.width(), kClient.height(), ms,
            ms / kFrameMs, fillMs);
        qInfo("paint for a new student's line over the same points: %.2f ms, %.3f of a 60 Hz "
              "frame",
            keptMs, keptMs / kFrameMs);
        QVERIFY(m_cover.markedPixelCount() > 0);
    }

    void dragStepAsAShareOfAFrame()
    {
        // The middle handle moves a pixel up and down in turn, as a mouse
        // drag makes it: the redraw on the kept picture and the figures the
        // pane sends.
        int step = 0;
        LiveLineFigures figures;
        const double ms = medianMs(41, [&] {
            QPoint last = handlePixel(m_axes, m_layout, m_lines, kMiddleHandle);
            QPoint current = last + QPoint(0, (step++ % 2) ? 1 : -1);
            const QLineF line = draggedLine(
                m_axes, m_layout, m_lines.m_studentLine, kMiddleHandle, current, last);
            platform::ExactPainter surface(&m_picture);
            redrawOwnDraggedLine(surface, m_axes, m_layout, m_lines, m_cover, line);
            figures = measureLine(m_points, line);
        });
        qInfo("drag step with the live figures over %d points: %.2f ms, %.3f of a 60 Hz frame",
            kPoints, ms, ms / kFrameMs);
        QCOMPARE(figures.above + figures.below + figures.on, qsizetype(kPoints));
    }

    void fullPaint()
    {
        QBENCHMARK
        {
            m_cover.invalidate();
            platform::ExactPainter surface(&m_picture);
            drawOwnGraph(surface, m_axes, m_points, m_lines, kClient, &m_cover);
        }
    }

private:
    SheetPoints m_points;
    GraphAxes m_axes;
    DataSet m_lines;
    QImage m_picture;
    GraphLayout m_layout;
    OwnPointsCover m_cover;
};

QTEST_MAIN(BenchOwnDataPaint)
#include "bench_owndatapaint.moc"
