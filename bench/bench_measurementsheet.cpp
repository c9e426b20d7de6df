// SPDX-License-Identifier: MIT
// The student's own table at a million rows: reading a file into it, the
// memory its values take per point, and a drag step's live figures (the
// mean squared residual and the points above and below) over every point.
#include "benchtiming.h"
#include "exercise/measurementsheet.h"
#include "grading/ownfitcheck.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

constexpr int kRows = 1000 * 1000;

QByteArray millionRows()
{
    QByteArray bytes = "Time (s),Height (mm)\n";
    bytes.reserve(24 * kRows);
    for (int i = 0; i < kRows; ++i) {
        bytes += QByteArray::number(i * 0.001, 'f', 3);
        bytes += ',';
        bytes += QByteArray::number(1000.0 + (i % 977) * 0.37, 'f', 2);
        bytes += '\n';
    }
    return bytes;
}

} // namespace

class BenchMeasurementSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bytes = millionRows();
        QString reason;
        QVERIFY(m_sheet.loadFile(m_bytes, &reason));
        m_points = m_sheet.points();
    }

    void loadMillionRows()
    {
        MeasurementSheet sheet;
        QBENCHMARK
        {
            QString reason;
            QVERIFY(sheet.loadFile(m_bytes, &reason));
        }
        QCOMPARE(sheet.rowCount(), kRows);
    }

    void loadAsAMultipleOfReading()
    {
        // Loading reads the file and then keeps each cell's text: as a
        // multiple of the reading alone, timed in turns.
        double readMs = 0.0;
        double loadMs = 0.0;
        for (int round = 0; round < 3; ++round) {
            readMs += medianMs(1, [&] { readMeasurements(m_bytes); });
            loadMs += medianMs(1, [&] {
                MeasurementSheet sheet;
                QString reason;
                sheet.loadFile(m_bytes, &reason);
            });
        }
        qInfo("load %.0f ms, read alone %.0f ms: %.2f readings", loadMs / 3, readMs / 3,
            loadMs / readMs);
    }

    void memoryPerPoint()
    {
        const double perPoint = double(m_sheet.memoryBytes()) / double(m_sheet.rowCount());
        qInfo("%.2f bytes a point (two doubles are 16), %lld texts kept whole", perPoint,
            static_cast<long long>(m_sheet.keptTextCount()));
        QVERIFY(perPoint < 20.0);
    }

    void dragStepFigures()
    {
        // A drag step moves one end of the line a little each time.
        double y = 1000.0;
        LiveLineFigures figures;
        QBENCHMARK
        {
            y += 0.01;
            figures = measureLine(m_points, QLineF(0.0, y, 1000.0, 1180.0));
        }
        QVERIFY(figures.meanSquaredResidual > 0.0);
        QCOMPARE(figures.above + figures.below + figures.on, qsizetype(kRows));
    }

    void dragStepAsAShareOfAFrame()
    {
        double y = 1000.0;
        const double ms = medianMs(21, [&] {
            y += 0.01;
            measureLine(m_points, QLineF(0.0, y, 1000.0, 1180.0));
        });
        qInfo("drag step over %d points: %.2f ms, %.3f of a 60 Hz frame", kRows, ms, ms / kFrameMs);
    }

private:
    QByteArray m_bytes;
    MeasurementSheet m_sheet;
    SheetPoints m_points;
};

QTEST_GUILESS_MAIN(BenchMeasurementSheet)
#include "bench_measurementsheet.moc"
