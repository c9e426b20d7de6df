// SPDX-License-Identifier: MIT
#include "exercise/line.h"

#include <QTest>
#include <bit>
#include <cstdint>

// The middle of a line is start + (end - start) / 2, to the last bit: the
// middle handle is drawn and grabbed there and the line checks measure from
// it. QLineF::center() adds the halves of the ends instead, which can round
// the other way.
class TestLineMidpoint : public QObject
{
    Q_OBJECT

    static bool sameBits(double a, double b)
    {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    static QByteArray digits(double value) { return QByteArray::number(value, 'g', 17); }

private slots:
    void midpoint_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("centreDiffers");
        QTest::newRow("whole halves") << QLineF(0, 0, 10, 20) << 5.0 << 10.0 << false;
        QTest::newRow("going down and left") << QLineF(8, 6, 2, -4) << 5.0 << 1.0 << false;
        QTest::newRow("a point") << QLineF(3.5, -2.25, 3.5, -2.25) << 3.5 << -2.25 << false;
        QTest::newRow("vertical") << QLineF(4, 1, 4, 9) << 4.0 << 5.0 << false;
        // 0.1 + (0.7 - 0.1) / 2 rounds to 0.4; 0.05 + 0.35 rounds just below.
        QTest::newRow("rounds up from the start")
            << QLineF(0.1, 0.1, 0.7, 0.7) << 0.4 << 0.4 << true;
        // From the other end the same two values meet just below 0.4: the
        // middle depends on which end is the start.
        QTest::newRow("rounds down from the end")
            << QLineF(0.7, 0.7, 0.1, 0.1) << 0.39999999999999997 << 0.39999999999999997 << false;
        QTest::newRow("tick values of a drag")
            << QLineF(2.9, 4.35, 22.17, 70.34) << 12.535000000000002 << 37.345000000000006 << true;
    }

    void midpoint()
    {
        QFETCH(QLineF, line);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, centreDiffers);
        const QPointF middle = ::midpoint(line);
        QVERIFY2(sameBits(middle.x(), x), digits(middle.x()).constData());
        QVERIFY2(sameBits(middle.y(), y), digits(middle.y()).constData());
        const QPointF centre = line.center();
        const bool differs = !sameBits(centre.x(), x) || !sameBits(centre.y(), y);
        const QByteArray centreText = digits(centre.x()) + ' ' + digits(centre.y());
        QVERIFY2(differs == centreDiffers, centreText.constData());
    }
};

QTEST_MAIN(TestLineMidpoint)
#include "tst_linemidpoint.moc"
