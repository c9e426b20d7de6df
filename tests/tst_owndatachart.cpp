// SPDX-License-Identifier: MIT
// The pane of the student's own data as assistive technology reads it,
// through Qt's own accessibility interfaces of the real widgets: a chart
// whose handles are sliders named by where they lie (in the data's units)
// and valued by their height, the live figures as its description, the
// handle Space chooses, and the focus marks a keyboard user sees. What the
// keys and the results make it say is tested in tst_owndataspeech.
#include "graph/handledrag.h"
#include "graph/owndataaccessible.h"
#include "owndataaccessiblefixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kMagenta = 0xFF00FF;

// The pane as it is on the screen, in device pixels.
QImage screenImage(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == colour)
                return true;
    }
    return false;
}

} // namespace

class TestOwnDataChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chartWithItsFigures();
    void handlesAreSliders_data();
    void handlesAreSliders();
    void announcementInTheData_data();
    void announcementInTheData();
    void noHandlesOnAResidualPlot();
    void spaceStepsAlongTheLine_data();
    void spaceStepsAlongTheLine();
    void focusMarksByKeys();
};

void TestOwnDataChart::initTestCase()
{
    QVERIFY(startRecordingEvents());
}

void TestOwnDataChart::init()
{
    recorded().clear();
}

void TestOwnDataChart::chartWithItsFigures()
{
    Pane pane;
    QVERIFY(pane.show());
    QAccessibleInterface *iface = pane.iface();
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->text(QAccessible::Name), u"Graph of your data"_s);
    // The line y = 2.75 + 1.25x: the points at 7, 9 and 10 lie above it, the
    // one at 5 on it; the residuals' squares add up to 13.375.
    QCOMPARE(iface->text(QAccessible::Description),
        u"3 points above, 7 below, 1 on the line. Mean squared residual 1.22."_s);
    // Three sliders and the notice, which says nothing until a result.
    QCOMPARE(pane.children(QAccessible::Slider).size(), 3);
    const QList<QAccessibleInterface *> notices = pane.children(QAccessible::Notification);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first()->state().invisible);
    QCOMPARE(iface->indexOfChild(notices.first()), iface->childCount() - 1);

    // Made inside a parent while a screen reader listens (Qt then asks for
    // the interface before the view is constructed): the same chart.
    QWidget parent;
    auto *inside = new OwnDataView(&parent);
    inside->setPoints(points());
    inside->setStudentLine(QLineF(1, 4, 9, 14));
    QAccessibleInterface *insideIface = QAccessible::queryAccessibleInterface(inside);
    QVERIFY(insideIface);
    QCOMPARE(insideIface->role(), QAccessible::Chart);
    QCOMPARE(insideIface->childCount(), 4);
}

void TestOwnDataChart::handlesAreSliders_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QString>("position");
    QTest::addColumn<double>("value");
    QTest::newRow("start") << 0 << kStartHandle << u"Start handle at 1 mA, 4 V."_s << 4.0;
    QTest::newRow("middle") << 1 << kMiddleHandle << u"Middle handle at 5 mA, 9 V."_s << 9.0;
    QTest::newRow("end") << 2 << kEndHandle << u"End handle at 9 mA, 14 V."_s << 14.0;
}

void TestOwnDataChart::handlesAreSliders()
{
    QFETCH(int, place);
    QFETCH(int, handle);
    QFETCH(QString, position);
    QFETCH(double, value);
    Pane pane;
    QVERIFY(pane.show());
    QAccessibleInterface *slider = pane.children(QAccessible::Slider).value(place);
    QVERIFY(slider);
    QCOMPARE(slider->text(QAccessible::Name),
        position + u" Slope 1.25 V/mA. "_s + pane.view.figuresText());
    QAccessibleValueInterface *values = slider->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toDouble(), value);
    QCOMPARE(values->minimumValue().toDouble(), 0.0);
    QCOMPARE(values->maximumValue().toDouble(), 20.0);
    // It lies on its handle, and it is the chosen one's only when chosen.
    const QRect rect = slider->rect();
    QVERIFY(rect.contains(pane.view.mapToGlobal(pane.handleAt(handle))));
    QCOMPARE(bool(slider->state().selected), handle == kStartHandle);
    QCOMPARE(slider->parent(), pane.iface());
}

void TestOwnDataChart::announcementInTheData_data()
{
    QTest::addColumn<QString>("across");
    QTest::addColumn<QString>("up");
    QTest::addColumn<double>("xRange");
    QTest::addColumn<int>("xDivisions");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QString>("said");
    QTest::newRow("units, whole ticks")
        << u"Current (mA)"_s << u"Voltage (V)"_s << 10.0 << 5 << QLineF(1.27, 2, 8.5, 9.75)
        << kStartHandle << u"Start handle at 1.3 mA, 2 V. Slope 1.07 V/mA. F"_s;
    QTest::newRow("ticks in quarters: three decimals")
        << u"Time [s]"_s << u"Distance / m"_s << 1.0 << 4 << QLineF(0.1234, 0, 0.9, 3)
        << kStartHandle << u"Start handle at 0.123 s, 0 m. Slope 3.86 m/s. F"_s;
    QTest::newRow("no units") << u"Mass"_s << u"Length"_s << 10.0 << 5 << QLineF(1, 2, 9, 6)
                              << kEndHandle << u"End handle at 9, 6. Slope 0.5. F"_s;
    QTest::newRow("a unit up only")
        << u"Trial"_s << u"Time (s)"_s << 10.0 << 5 << QLineF(1, 2, 9, 6) << kMiddleHandle
        << u"Middle handle at 5, 4 s. Slope 0.5 s. F"_s;
    QTest::newRow("a unit across only")
        << u"Time (s)"_s << u"Count"_s << 10.0 << 5 << QLineF(1, 2, 9, 6) << kEndHandle
        << u"End handle at 9 s, 6. Slope 0.5 1/s. F"_s;
    QTest::newRow("slope just under a thousand, no exponent")
        << u"Current (mA)"_s << u"Voltage (V)"_s << 10.0 << 5 << QLineF(0, 0, 0.01, 9.997)
        << kStartHandle << u"Start handle at 0 mA, 0 V. Slope 1000 V/mA. F"_s;
    QTest::newRow("upright") << u"Current (mA)"_s << u"Voltage (V)"_s << 10.0 << 5
                             << QLineF(3, 2, 3, 6) << kEndHandle
                             << u"End handle at 3 mA, 6 V. Vertical. F"_s;
}

void TestOwnDataChart::announcementInTheData()
{
    QFETCH(QString, across);
    QFETCH(QString, up);
    QFETCH(double, xRange);
    QFETCH(int, xDivisions);
    QFETCH(QLineF, line);
    QFETCH(int, handle);
    QFETCH(QString, said);
    GraphAxes axes;
    axes.setXLabel(across);
    axes.setYLabel(up);
    axes.m_xMin = 0;
    axes.m_xRange = xRange;
    axes.m_xDivisions = xDivisions;
    axes.m_yMin = 0;
    axes.m_yRange = 20;
    axes.m_yDivisions = 4;
    QCOMPARE(ownHandleAnnouncement(axes, line, handle, u"F"_s), said);
    QCOMPARE(ownHandleAnnouncement(axes, line, kNoHandle, u"F"_s), QString());
}

void TestOwnDataChart::noHandlesOnAResidualPlot()
{
    Pane pane;
    QVERIFY(pane.show());
    pane.view.showResiduals(1.5, 1.0);
    QVERIFY(pane.children(QAccessible::Slider).isEmpty());
    QCOMPARE(pane.children(QAccessible::Notification).size(), 1);
    pane.view.showData();
    QCOMPARE(pane.children(QAccessible::Slider).size(), 3);
}

void TestOwnDataChart::spaceStepsAlongTheLine_data()
{
    QTest::addColumn<QList<int>>("keys"); // Qt::Key_Space, or -1 for Shift+Space
    QTest::addColumn<int>("chosen");
    QTest::newRow("space: the middle") << QList<int> { Qt::Key_Space } << int(kMiddleHandle);
    QTest::newRow("space twice: the end")
        << QList<int> { Qt::Key_Space, Qt::Key_Space } << int(kEndHandle);
    QTest::newRow("space thrice: the start again")
        << QList<int> { Qt::Key_Space, Qt::Key_Space, Qt::Key_Space } << int(kStartHandle);
    QTest::newRow("shift+space: back to the end") << QList<int> { -1 } << int(kEndHandle);
    QTest::newRow("space, shift+space: the start")
        << QList<int> { Qt::Key_Space, -1 } << int(kStartHandle);
}

void TestOwnDataChart::spaceStepsAlongTheLine()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, chosen);
    Pane pane;
    QVERIFY(pane.show());
    QCOMPARE(pane.view.chosenHandle(), int(kStartHandle));
    for (int key : keys)
        QTest::keyClick(
            &pane.view, Qt::Key_Space, key < 0 ? Qt::ShiftModifier : Qt::KeyboardModifiers());
    QCOMPARE(pane.view.chosenHandle(), chosen);
    // The chosen handle's slider is the selected one.
    const QList<QAccessibleInterface *> sliders = pane.children(QAccessible::Slider);
    QCOMPARE(sliders.size(), 3);
    const int place = chosen == kStartHandle ? 0 : chosen == kMiddleHandle ? 1 : 2;
    for (int i = 0; i < sliders.size(); ++i)
        QCOMPARE(bool(sliders[i]->state().selected), i == place);
}

// A frame along the edge and a square around the chosen handle while the
// keys act in the pane: on the screen only, never in the kept picture.
void TestOwnDataChart::focusMarksByKeys()
{
    Pane pane;
    QVERIFY(pane.show());
    pane.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane.view));
    // Reached by Tab (a window coming back keeps what was shown before).
    pane.view.clearFocus();
    QVERIFY(!pane.view.focusMarksShown());
    pane.view.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pane.view.hasFocus());
    QVERIFY(pane.view.focusMarksShown());
    QImage shown = screenImage(pane.view);
    QCOMPARE(shown.pixel(0, 0) & 0xFFFFFF, kMagenta);
    QCOMPARE(shown.pixel(shown.width() - 1, shown.height() / 2) & 0xFFFFFF, kMagenta);
    const auto squareLeftOf = [&](int handle) {
        const QPoint at = pane.view.handleDevicePixel(handle);
        const int half = qRound((HandleHitRadius + 3) * pane.view.pictureRatio());
        return QPoint(at.x() - half, at.y());
    };
    QCOMPARE(shown.pixel(squareLeftOf(kStartHandle)) & 0xFFFFFF, kMagenta);
    QVERIFY(!hasColour(pane.view.picture(), kMagenta));

    // The square follows the handle chosen.
    QTest::keyClick(&pane.view, Qt::Key_3);
    shown = screenImage(pane.view);
    QCOMPARE(shown.pixel(squareLeftOf(kEndHandle)) & 0xFFFFFF, kMagenta);
    QVERIFY(QColor(shown.pixel(squareLeftOf(kStartHandle))).rgb() != QColor(kMagenta).rgb());

    // The mouse hides them, a key brings them back.
    QTest::mouseClick(&pane.view, Qt::LeftButton, {}, QPoint(320, 240));
    QVERIFY(!pane.view.focusMarksShown());
    QVERIFY(!hasColour(screenImage(pane.view), kMagenta));
    QTest::keyClick(&pane.view, Qt::Key_2);
    QVERIFY(pane.view.focusMarksShown());
    QVERIFY(hasColour(screenImage(pane.view), kMagenta));
    QVERIFY(!hasColour(pane.view.picture(), kMagenta));

    // Gone with the focus.
    pane.view.clearFocus();
    QVERIFY(!pane.view.focusMarksShown());
    QVERIFY(!hasColour(screenImage(pane.view), kMagenta));
}

QTEST_MAIN(TestOwnDataChart)
#include "tst_owndatachart.moc"
