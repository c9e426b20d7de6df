// SPDX-License-Identifier: MIT
// Reading a long measurement file: a million rows of two columns, as a
// spreadsheet writes them (about 20 MB), from its bytes to columns of numbers,
// with and without a report of progress.
#include "exercise/measurementfile.h"

#include <QTest>

namespace {

QByteArray millionRows()
{
    QByteArray bytes = "Time (s),Height (mm)\n";
    bytes.reserve(24 * 1000 * 1000);
    for (int i = 0; i < 1000 * 1000; ++i) {
        bytes += QByteArray::number(i * 0.001, 'f', 3);
        bytes += ',';
        bytes += QByteArray::number(1000.0 + (i % 977) * 0.37, 'f', 2);
        bytes += '\n';
    }
    return bytes;
}

} // namespace

class BenchMeasurementFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_bytes = ::millionRows(); }

    void millionRows()
    {
        MeasurementTable table;
        QBENCHMARK
        {
            table = readMeasurements(m_bytes);
        }
        QCOMPARE(table.rows, 1000 * 1000);
    }

    void millionRowsWithProgress()
    {
        MeasurementTable table;
        int reports = 0;
        QBENCHMARK
        {
            table = readMeasurements(m_bytes, [&](double) { return ++reports > 0; });
        }
        QCOMPARE(table.rows, 1000 * 1000);
        QVERIFY(reports > 0);
    }

private:
    QByteArray m_bytes;
};

QTEST_GUILESS_MAIN(BenchMeasurementFile)
#include "bench_measurementfile.moc"
