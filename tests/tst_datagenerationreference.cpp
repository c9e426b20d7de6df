// SPDX-License-Identifier: MIT
// The reference line the generated points are judged by, the examples' own
// lines, and the data table that shows the points.
#include "datagenerationfixture.h"

#include <QTest>

class TestDataGenerationReference : public QObject, private DataGenerationFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void referenceLineFitsThePoints_data();
    void referenceLineFitsThePoints();
    void referenceHoldsTheSystematicOffset();
    void examplesKeepTheirLines();
    void tableIsTheData_data();
    void tableIsTheData();
    void balancedNeighboursErrBothWays_data();
    void balancedNeighboursErrBothWays();
    void tableXValuesLieInsideTheirParts_data();
    void tableXValuesLieInsideTheirParts();
    void expectedLineOnTheErrorTypeExercises();
};

void TestDataGenerationReference::init()
{
    setUpTest();
}

void TestDataGenerationReference::cleanup()
{
    tearDownTest();
}

void TestDataGenerationReference::referenceLineFitsThePoints_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("skip");
    for (int screen : { 18, 19, 27, 28, 29, 30, 38, 39, 41 })
        QTest::addRow("%d", screen) << screen << -1;
    // Screen 42 asks for the line through the eight points without the
    // outlier (index 6).
    QTest::newRow("42 without the outlier") << 42 << 6;
}

void TestDataGenerationReference::referenceLineFitsThePoints()
{
    QFETCH(int, screen);
    QFETCH(int, skip);
    for (unsigned int seed = 1; seed <= 50; ++seed) {
        platform::seedRand(seed);
        m_doc->enterScreen(screen);
        const DataSet &data = m_doc->dataSet();
        const QList<QPointF> &points = data.m_points.points;
        const QLineF expected = leastSquaresLine(points, skip);
        QVERIFY2(nearLine(data.m_correctLine, expected, 1e-9), qPrintable(QString::number(seed)));
        // From the first point to the last.
        QCOMPARE(data.m_correctLine.x1(), points[0].x());
        QCOMPARE(data.m_correctLine.x2(), points[points.size() - 1].x());
        if (skip >= 0) {
            // Far from the line through all nine points, which the outlier
            // pulls down.
            const QLineF withOutlier = leastSquaresLine(points);
            QVERIFY(midpoint(data.m_correctLine).y() - midpoint(withOutlier).y() > 1);
        }
    }
}

// Lesson 3: the points carry the systematic error, and so does their line:
// over many data sets the reference lies the offset above the line the data
// were made from (on average; each set also has its random error).
void TestDataGenerationReference::referenceHoldsTheSystematicOffset()
{
    for (int screen : { 28, 29 }) {
        double sum = 0;
        const int sets = 200;
        double offset = 0;
        for (int seed = 1; seed <= sets; ++seed) {
            platform::seedRand(static_cast<unsigned int>(seed));
            m_doc->enterScreen(screen);
            const DataSet &data = m_doc->dataSet();
            offset = data.m_systematicError;
            const QLineF made = screen == 28 ? QLineF(10, 10, 90, 90) : QLineF(1, 12, 9, -40);
            const QPointF mid = midpoint(data.m_correctLine);
            sum += mid.y() - lineAt(made, mid.x());
        }
        QVERIFY(offset > 0);
        QVERIFY2(
            qAbs(sum / sets - offset) < 0.25 * offset, qPrintable(QString::number(sum / sets)));
    }
}

// The examples draw the lines they were set up with; only the exercises
// refit.
void TestDataGenerationReference::examplesKeepTheirLines()
{
    platform::seedRand(77);
    m_doc->enterScreen(16);
    compareLine(m_doc->dataSet().m_correctLine, { 1, 0.5, 9, 4.5 });
    for (int screen : { 36, 37, 40, 43 }) {
        m_doc->enterScreen(screen);
        compareLine(m_doc->dataSet().m_correctLine, { 2, 20, 9, 90 });
    }
    m_doc->enterScreen(24);
    compareLine(m_doc->dataSet().m_correctLine, { 2, 0.08, 18, 0.72 });
}

void TestDataGenerationReference::tableIsTheData_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("xColumn"); // the table column that shows x
    QTest::addColumn<double>("xFactor"); // from the stored x to the column's x
    QTest::addColumn<int>("yColumn");
    QTest::newRow("scaling exercise 1") << 4 << 0 << 1.0 << 1;
    QTest::newRow("scaling exercise 2") << 6 << 0 << 1.0 << 1;
    QTest::newRow("kinetics") << 8 << 0 << 1e-3 << 2;
    QTest::newRow("exponents") << 9 << 0 << 1e-4 << 2;
}

// The rows of the table, read back as numbers, are the stored points: the
// check and the answer screens use exactly what the student reads.
void TestDataGenerationReference::tableIsTheData()
{
    QFETCH(int, screen);
    QFETCH(int, xColumn);
    QFETCH(double, xFactor);
    QFETCH(int, yColumn);
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        platform::seedRand(seed);
        m_doc->enterScreen(screen);
        const QList<QPointF> &points = m_doc->dataSet().m_points.points;
        const QStringList lines = m_doc->screens()[screen].m_text.split(u"\r\n"_s);
        // The rows are the last lines with a tab and a leading digit.
        QStringList rows;
        for (const QString &line : lines) {
            if (line.contains(u'\t') && !line.isEmpty() && (line[0].isDigit() || line[0] == u' '))
                rows.append(line);
        }
        QCOMPARE(rows.size(), qsizetype(points.size()));
        for (int i = 0; i < points.size(); ++i) {
            const QStringList cells = rows[i].split(u'\t', Qt::SkipEmptyParts);
            bool bX = false, bY = false;
            const double x = cells.value(xColumn).trimmed().toDouble(&bX);
            const double y = cells.value(yColumn).trimmed().toDouble(&bY);
            QVERIFY(bX && bY);
            // The stored y is the cell's number itself; x in its units is
            // the cell's number over the power of ten, a whole number.
            QCOMPARE(points[i].y(), y);
            QCOMPARE(points[i].x(), std::round(x / xFactor));
            if (screen == 4 || screen == 6)
                QCOMPARE(points[i].x(), x);
        }
        // The answer screen brings back the same points.
        if (screen == 4 || screen == 6 || screen == 9) {
            const QList<QPointF> &saved = m_doc->dataSet().m_savedPoints.points;
            for (int i = 0; i < points.size(); ++i)
                QCOMPARE(saved[i].x(), points[i].x());
        }
    }
}

void TestDataGenerationReference::balancedNeighboursErrBothWays_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("balanced");
    for (int n : { 16, 17, 24, 25, 26, 27, 28, 29, 30 })
        QTest::addRow("%d", n) << n << true;
    // The exercises of lessons 2 and 4 draw every sign freely.
    for (int n : { 18, 38 })
        QTest::addRow("%d free", n) << n << false;
}

// With balanced signs, of points 0 and 1, 2 and 3, ... one lies above the
// line the data were made from (with their systematic error) and one below,
// never on it.
void TestDataGenerationReference::balancedNeighboursErrBothWays()
{
    QFETCH(int, screen);
    QFETCH(bool, balanced);
    int unbalancedPairs = 0;
    for (unsigned int seed = 1; seed <= 200; ++seed) {
        platform::seedRand(seed);
        m_doc->enterScreen(screen);
        const DataSet &data = m_doc->dataSet();
        QCOMPARE(data.m_balancedSigns, balanced);
        const QLineF made = setUpLine(screen);
        const QList<QPointF> &points = data.m_points.points;
        const auto off = [&](int i) {
            return points[i].y() - data.m_systematicError - lineAt(made, points[i].x());
        };
        for (int i = 0; i + 1 < points.size(); i += 2) {
            if (!balanced) {
                unbalancedPairs += off(i) * off(i + 1) > 0 ? 1 : 0;
                continue;
            }
            QVERIFY2(off(i) * off(i + 1) < 0,
                qPrintable(u"seed %1, points %2 and %3: %4, %5"_s.arg(seed)
                               .arg(i)
                               .arg(i + 1)
                               .arg(off(i))
                               .arg(off(i + 1))));
        }
    }
    // Drawn freely, about half of the pairs err the same way.
    if (!balanced)
        QVERIFY(unbalancedPairs > 100);
}

void TestDataGenerationReference::tableXValuesLieInsideTheirParts_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<double>("inset");
    QTest::newRow("4") << 4 << 0.6;
    QTest::newRow("6") << 6 << 0.6;
    QTest::newRow("9") << 9 << 0.6;
    QTest::newRow("18, no table") << 18 << 0.0;
}

// The x values of the table screens lie 0.6 inside their parts (before the
// table rounds them to whole units), so that neighbours differ by more than
// one unit and never share a row.
void TestDataGenerationReference::tableXValuesLieInsideTheirParts()
{
    QFETCH(int, screen);
    QFETCH(double, inset);
    // The first point at the very bottom of its part, the second at the very
    // top of its own: as close as two neighbours can come.
    ScriptedDraws draws({ 0, 32767, 16384, 32767, 32767, 16384 });
    m_doc->enterScreen(screen);
    const DataSet &data = m_doc->dataSet();
    QCOMPARE(data.m_xInset, inset);
    const QLineF made = setUpLine(screen);
    const double step = (made.x2() - made.x1()) / data.m_points.points.size();
    // The table screens hold x as the table shows it, rounded to whole units.
    const bool rounded = screen != 18;
    const double lowest = made.x1() + inset;
    const double highest = made.x1() + 2 * step - inset;
    QCOMPARE(data.m_points.points[0].x(), rounded ? std::round(lowest) : lowest);
    QCOMPARE(data.m_points.points[1].x(), rounded ? std::round(highest) : highest);
    QVERIFY(data.m_points.points[1].x() > data.m_points.points[0].x());
}

// The error type exercises compare the points with the line they were made
// from; no other screen has an expected line.
void TestDataGenerationReference::expectedLineOnTheErrorTypeExercises()
{
    for (int screen = 0; screen < kScreenCount; ++screen) {
        m_doc->enterScreen(screen);
        const QLineF &expected = m_doc->dataSet().m_expectedLine;
        if (screen >= 27 && screen <= 30) {
            const QLineF made = setUpLine(screen);
            QVERIFY(expected.x1() == made.x1() && expected.y1() == made.y1()
                && expected.x2() == made.x2() && expected.y2() == made.y2());
        } else {
            QVERIFY2(expected.x1() == 0 && expected.x2() == 0, qPrintable(QString::number(screen)));
        }
    }
}

QTEST_MAIN(TestDataGenerationReference)
#include "tst_datagenerationreference.moc"
