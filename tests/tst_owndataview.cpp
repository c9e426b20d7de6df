// SPDX-License-Identifier: MIT
// The pane of the student's own data, offscreen: its picture pixel for pixel
// against a full drawing, a drag by the mouse and steps by the keys that move
// the line on the kept picture (which then equals a full repaint), the live
// figures sent with lineMoved and read out as the pane's description.
#include "exercise/dataset.h"
#include "exercise/measurementsheet.h"
#include "grading/ownfitcheck.h"
#include "graph/graphgeometry.h"
#include "graph/handledrag.h"
#include "graph/owndatadrawing.h"
#include "graph/owndataview.h"
#include "ohmslawpane.h"
#include "platform/exactpainter.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <random>

namespace {

SheetPoints scatter(int n, unsigned seed = 3)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(0.5, 9.5);
    std::normal_distribution<double> error(0.0, 1.0);
    SheetPoints points;
    for (int i = 0; i < n; ++i) {
        const double x = across(random);
        points.x.push_back(x);
        points.y.push_back(2 * x + error(random));
        points.rows.push_back(i);
    }
    return points;
}

// A pane of 640 × 480 showing `count` points about y = 2x with both lines.
struct Pane
{
    OwnDataView view;
    explicit Pane(int count = 2000)
    {
        setOhmsLawAxes(view.axes());
        view.setPoints(scatter(count));
        view.setFitLine(QLineF(0.1, 0.2, 9.9, 19.8));
        view.setStudentLine(QLineF(1.0, 4.0, 9.0, 15.0));
        view.resize(640, 480);
    }
    bool show() { return showPainted(view); }
    // A full drawing of what the pane shows now, on a fresh picture.
    QImage fullPicture() const
    {
        const QImage &kept = view.picture();
        QImage image(kept.size(), QImage::Format_RGB32);
        image.setDotsPerMeterX(kept.dotsPerMeterX());
        image.setDotsPerMeterY(kept.dotsPerMeterY());
        image.fill(Qt::black);
        DataSet lines;
        setOwnLines(lines, QLineF(0.1, 0.2, 9.9, 19.8), view.studentLine());
        platform::ExactPainter surface(&image);
        surface.setPixelRatio(ratio());
        drawOwnGraph(surface, view.axes(), view.points(), lines, kept.size());
        return image;
    }
    double ratio() const { return view.devicePixelRatioF(); }
    // Where the mouse goes, in the pane's logical pixels, for a device pixel.
    QPoint logical(QPoint device) const
    {
        return QPoint(qRound(device.x() / ratio()), qRound(device.y() / ratio()));
    }
    QPoint handle(int handle) const
    {
        DataSet lines;
        setOwnLines(lines, std::nullopt, view.studentLine());
        return handlePixel(view.axes(), view.graphLayout(), lines, handle);
    }
};

} // namespace

class TestOwnDataView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureEqualsFullDrawing();
    void newPointsAndLinesRepaintInFull();
    void dragMovesTheLine_data();
    void dragMovesTheLine();
    void keysMoveTheChosenHandle_data();
    void keysMoveTheChosenHandle();
    void spaceStepsThroughTheHandles();
    void pressBesideTheHandlesDragsNothing();
    void residualPlotHasNoHandles();
    void accessibleNameAndFigures();
    void withoutAStudentLineKeysAndMouseDoNothing();
    void aTinyPaneTakesInputWithoutHarm();
};

void TestOwnDataView::initTestCase()
{
    qRegisterMetaType<LiveLineFigures>();
    qRegisterMetaType<QLineF>();
}

void TestOwnDataView::pictureEqualsFullDrawing()
{
    Pane pane;
    QVERIFY(pane.show());
    QCOMPARE(pane.view.picture().size(), deviceClientSize(QSize(640, 480), pane.ratio()));
    QVERIFY(pane.view.picture() == pane.fullPicture());
    // The pane on the screen shows the picture.
    const QImage grabbed = pane.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(grabbed == pane.view.picture());
}

void TestOwnDataView::newPointsAndLinesRepaintInFull()
{
    // The pane keeps the points' cover between paints while only the lines
    // change; new points, of the same number, and the residuals and back
    // are drawn anew.
    Pane pane;
    QVERIFY(pane.show());
    pane.view.setStudentLine(QLineF(2.0, 2.0, 8.0, 18.0));
    pane.view.repaint();
    QVERIFY(pane.view.picture() == pane.fullPicture());
    const QImage before = pane.view.picture();
    pane.view.setPoints(scatter(2000, 11));
    pane.view.repaint();
    QVERIFY(pane.view.picture() != before);
    QVERIFY(pane.view.picture() == pane.fullPicture());
    pane.view.showResiduals(2.0, 0.0);
    pane.view.repaint();
    pane.view.showData();
    pane.view.repaint();
    QVERIFY(pane.view.picture() == pane.fullPicture());
}

void TestOwnDataView::dragMovesTheLine_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("by");
    QTest::newRow("end handle") << kEndHandle << QPoint(-20, 50);
    QTest::newRow("start handle") << kStartHandle << QPoint(10, -40);
    QTest::newRow("middle handle") << kMiddleHandle << QPoint(25, 30);
}

void TestOwnDataView::dragMovesTheLine()
{
    QFETCH(int, handle);
    QFETCH(QPoint, by);
    Pane pane;
    QVERIFY(pane.show());
    QSignalSpy moved(&pane.view, &OwnDataView::lineMoved);
    const QLineF before = *pane.view.studentLine();
    const QPoint start = pane.logical(pane.handle(handle));
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(&pane.view, start + by * step / 5);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, start + by);

    QCOMPARE(moved.count(), 5);
    const QLineF after = *pane.view.studentLine();
    QVERIFY(after != before);
    // The ends land on the mouse's device pixel; the middle keeps the
    // line's slope and length and lands within a pixel of it (on a screen
    // that scales, within the rounding of the mouse to device pixels).
    const QPointF mouse = QPointF(start + by) * pane.ratio();
    const QPointF landed = QPointF(pane.handle(handle)) - mouse;
    const double allowed
        = (handle == kMiddleHandle ? 1.0 : 0.0) + (pane.ratio() == 1.0 ? 0.0 : 1.0);
    QVERIFY2(std::abs(landed.x()) <= allowed && std::abs(landed.y()) <= allowed,
        qPrintable(QStringLiteral("%1, %2").arg(landed.x()).arg(landed.y())));
    QCOMPARE(moved.last().at(0).value<QLineF>(), after);
    const LiveLineFigures sent = moved.last().at(1).value<LiveLineFigures>();
    const LiveLineFigures expected = measureLine(pane.view.points(), after);
    QCOMPARE(sent.meanSquaredResidual, expected.meanSquaredResidual);
    QCOMPARE(sent.above, expected.above);
    QCOMPARE(sent.below, expected.below);
    // The kept picture, moved step by step, equals a full repaint.
    QVERIFY(pane.view.picture() == pane.fullPicture());
    // A move after the release drags nothing.
    QTest::mouseMove(&pane.view, start);
    QCOMPARE(moved.count(), 5);
}

void TestOwnDataView::keysMoveTheChosenHandle_data()
{
    QTest::addColumn<int>("chooseKey");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("moveKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("by");
    QTest::newRow("1, up") << int(Qt::Key_1) << kStartHandle << int(Qt::Key_Up)
                           << Qt::KeyboardModifiers() << QPoint(0, -1);
    QTest::newRow("3, Shift+down") << int(Qt::Key_3) << kEndHandle << int(Qt::Key_Down)
                                   << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 10);
    QTest::newRow("2, Shift+right") << int(Qt::Key_2) << kMiddleHandle << int(Qt::Key_Right)
                                    << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(10, 0);
    QTest::newRow("2, left") << int(Qt::Key_2) << kMiddleHandle << int(Qt::Key_Left)
                             << Qt::KeyboardModifiers() << QPoint(-1, 0);
}

void TestOwnDataView::keysMoveTheChosenHandle()
{
    QFETCH(int, chooseKey);
    QFETCH(int, handle);
    QFETCH(int, moveKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, by);
    Pane pane;
    QVERIFY(pane.show());
    QSignalSpy moved(&pane.view, &OwnDataView::lineMoved);
    const QPoint start = pane.handle(handle);
    QTest::keyClick(&pane.view, Qt::Key(chooseKey));
    QCOMPARE(pane.view.chosenHandle(), handle);
    QCOMPARE(moved.count(), 0);
    QTest::keyClick(&pane.view, Qt::Key(moveKey), modifiers);
    QCOMPARE(moved.count(), 1);
    // The step is in logical pixels, drawn in device pixels.
    const auto scaled = [&](int logical) {
        const int pixels = platform::scaledPixels(std::abs(logical), pane.ratio());
        return logical < 0 ? -pixels : pixels;
    };
    // An end lands on its pixel; the middle, which moves both ends by the
    // step's distance in values, within a pixel of it.
    const QPoint landed = pane.handle(handle) - (start + QPoint(scaled(by.x()), scaled(by.y())));
    const int allowed = handle == kMiddleHandle ? 1 : 0;
    QVERIFY2(std::abs(landed.x()) <= allowed && std::abs(landed.y()) <= allowed,
        qPrintable(QStringLiteral("%1, %2").arg(landed.x()).arg(landed.y())));
    // The step moved it at all: not back onto its old pixel.
    QVERIFY(pane.handle(handle) != start);
    QVERIFY(pane.view.picture() == pane.fullPicture());
}

void TestOwnDataView::spaceStepsThroughTheHandles()
{
    Pane pane(10);
    QVERIFY(pane.show());
    QCOMPARE(pane.view.chosenHandle(), kStartHandle);
    QTest::keyClick(&pane.view, Qt::Key_Space);
    QCOMPARE(pane.view.chosenHandle(), kMiddleHandle);
    QTest::keyClick(&pane.view, Qt::Key_Space);
    QCOMPARE(pane.view.chosenHandle(), kEndHandle);
    QTest::keyClick(&pane.view, Qt::Key_Space);
    QCOMPARE(pane.view.chosenHandle(), kStartHandle);
}

void TestOwnDataView::pressBesideTheHandlesDragsNothing()
{
    Pane pane;
    QVERIFY(pane.show());
    QSignalSpy moved(&pane.view, &OwnDataView::lineMoved);
    const QLineF before = *pane.view.studentLine();
    const QPoint beside = pane.logical(pane.handle(kMiddleHandle)) + QPoint(0, 40);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, beside);
    QTest::mouseMove(&pane.view, beside + QPoint(20, 20));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, beside + QPoint(20, 20));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(*pane.view.studentLine(), before);
}

void TestOwnDataView::residualPlotHasNoHandles()
{
    Pane pane(50);
    pane.view.axes().m_yMin = -5;
    pane.view.axes().m_yRange = 10;
    pane.view.showResiduals(2.0, 0.0);
    QVERIFY(pane.show());
    QSignalSpy moved(&pane.view, &OwnDataView::lineMoved);
    // No cyan line on the picture, and neither mouse nor keys move one.
    const QImage picture = pane.view.picture();
    bool cyan = false;
    for (int y = 0; y < picture.height() && !cyan; ++y)
        for (int x = 0; x < picture.width() && !cyan; ++x)
            cyan = picture.pixel(x, y) == 0xFF00FFFF;
    QVERIFY(!cyan);
    QTest::keyClick(&pane.view, Qt::Key_Up);
    QCOMPARE(moved.count(), 0);
    // The residuals sit about the grey zero line.
    const QPoint zero = valueToPixel(
        pane.view.axes(), pane.view.graphLayout(), pane.view.axes().m_xMin + 0.01, 0.0);
    QCOMPARE(picture.pixel(zero), 0xFFC0C0C0);
    pane.view.showData();
    pane.view.repaint();
    QVERIFY(pane.view.picture() != picture);
}

void TestOwnDataView::accessibleNameAndFigures()
{
    Pane pane;
    QVERIFY(pane.show());
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(&pane.view);
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Graph of your data"));
    const LiveLineFigures figures = measureLine(pane.view.points(), *pane.view.studentLine());
    const QString expected = QStringLiteral("%1 points above, %2 below. Mean squared residual %3.")
                                 .arg(figures.above)
                                 .arg(figures.below)
                                 .arg(QString::number(figures.meanSquaredResidual, 'g', 3));
    QCOMPARE(chart->text(QAccessible::Description), expected);
    // A key step changes what is read out.
    QTest::keyClick(&pane.view, Qt::Key_3);
    QTest::keyClick(&pane.view, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&pane.view, Qt::Key_Up, Qt::ShiftModifier);
    QVERIFY(chart->text(QAccessible::Description) != expected);
    QCOMPARE(chart->text(QAccessible::Description), pane.view.figuresText());
}

void TestOwnDataView::withoutAStudentLineKeysAndMouseDoNothing()
{
    Pane pane;
    pane.view.setStudentLine(std::nullopt);
    QVERIFY(pane.show());
    QSignalSpy moved(&pane.view, &OwnDataView::lineMoved);
    const QImage before = pane.view.picture();
    QTest::keyClick(&pane.view, Qt::Key_Up);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(320, 240));
    QTest::mouseMove(&pane.view, QPoint(330, 250));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(330, 250));
    QCOMPARE(moved.count(), 0);
    QVERIFY(pane.view.picture() == before);
    QCOMPARE(pane.view.figuresText(), QString());
    QVERIFY(pane.view.picture() == pane.fullPicture());
}

void TestOwnDataView::aTinyPaneTakesInputWithoutHarm()
{
    Pane pane(100);
    pane.view.resize(14, 10);
    QVERIFY(pane.show());
    QSignalSpy moved(&pane.view, &OwnDataView::lineMoved);
    for (const Qt::Key key : { Qt::Key_2, Qt::Key_Up, Qt::Key_Left, Qt::Key_3, Qt::Key_Down })
        QTest::keyClick(&pane.view, key, Qt::ShiftModifier);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(&pane.view, QPoint(8, 2));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, QPoint(8, 2));
    // Nowhere inside a plot to move to.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(*pane.view.studentLine(), QLineF(1.0, 4.0, 9.0, 15.0));
}

QTEST_MAIN(TestOwnDataView)
#include "tst_owndataview.moc"
