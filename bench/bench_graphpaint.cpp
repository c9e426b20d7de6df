// SPDX-License-Identifier: MIT
// What a drag step costs against a full paint of the graph pane: the whole
// graph of a lesson-4 screen (axes, points, lines, differentials and the sum
// text) drawn into a 1920 × 1080 off-screen picture, and one drag step's
// redraw over it (RedrawDraggedLine: the student's line, its handles and the
// differentials erased by XOR, the sum text wiped, and the moving parts drawn
// at the new place with the lines, text and points layered over them).
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/handledrag.h"
#include "grading/sumofdifferentials.h"
#include "graph/datadrawing.h"
#include "graph/graphpainting.h"
#include "platform/drawsurface.h"

#include <QImage>
#include <QTest>

namespace {

constexpr int kPoints = 20;
const QSize kClient(1920, 1080);

void SetUp(CGraphAxes &axes, CDataSet &data)
{
    axes.ResetForScreen();
    axes.SetTitle(QStringLiteral("Least squares fit"));
    axes.SetXLabel(QStringLiteral("Time (s)"));
    axes.SetYLabel(QStringLiteral("Distance (m)"));
    axes.m_xMin = 0;
    axes.m_xRange = 20;
    axes.m_yMin = 0;
    axes.m_yRange = 100;
    axes.m_xSubdivisions = 5;
    axes.m_ySubdivisions = 5;
    data.Reset();
    data.m_points.Allocate(kPoints);
    for (int i = 0; i < kPoints; ++i)
        data.m_points[i] = CPos(i + 0.5, 4.0 * i + 10.0 + ((i * 7) % 5 - 2) * 3.0);
    data.m_correctLine = CLine(0, 10, 20, 90);
    data.m_bShowCorrectLine = 1;
    data.m_savedLine = CLine(0, 15, 20, 85);
    data.m_bShowSavedLine = 1;
    data.m_studentLine = CLine(1, 20, 19, 60);
    data.m_bShowStudentLine = 1;
    data.m_bShowDifferentials = 1;
    data.m_bShowSumOfDifferentials = 1;
}

} // namespace

class BenchGraphPaint : public QObject
{
    Q_OBJECT

private slots:
    void fullPaint();
    void dragStep();
};

void BenchGraphPaint::fullPaint()
{
    CGraphAxes axes;
    CDataSet data;
    SetUp(axes, data);
    QImage picture(kClient, QImage::Format_RGB32);
    {
        // The first paint also loads the font; the pane's later paints do not.
        platform::DrawSurface surface(&picture);
        DrawGraphScreen(surface, axes, data, kClient);
    }
    QBENCHMARK
    {
        picture.fill(Qt::black);
        platform::DrawSurface surface(&picture);
        DrawGraphScreen(surface, axes, data, kClient);
    }
}

void BenchGraphPaint::dragStep()
{
    CGraphAxes axes;
    CDataSet data;
    SetUp(axes, data);
    QImage picture(kClient, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        platform::DrawSurface surface(&picture);
        DrawGraphScreen(surface, axes, data, kClient);
    }
    double rise = 0.0;
    QBENCHMARK
    {
        platform::DrawSurface surface(&picture);
        rise = rise > 30.0 ? 0.0 : rise + 0.25;
        CLine line = data.m_studentLine;
        line.m_end.m_y = 60.0 + rise;
        RedrawDraggedLine(surface, axes, data, line);
    }
}

QTEST_MAIN(BenchGraphPaint)
#include "bench_graphpaint.moc"
