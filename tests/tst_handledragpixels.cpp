// SPDX-License-Identifier: MIT
// The picture during a drag, which must equal a full paint of the same state
// pixel for pixel.
#include "handledragfixture.h"

#include <QTest>

class TestHandleDragPixels : public QObject
{
    Q_OBJECT

private slots:
    void shorterSumTextLeavesNothingBehind();
    void dragAfterAPageWasLaidOut();
    void redrawEqualsAFullPaint_data();
    void redrawEqualsAFullPaint();
};

// The sum text changes length as the line moves; a shorter text must leave
// nothing of a longer one, and wiping the old text must not cut the new
// line where it crosses the text. Here the points lie on a line through the
// text, so that the line fitted to them gives the short text "      0".
void TestHandleDragPixels::shorterSumTextLeavesNothingBehind()
{
    Pane pane(38);
    DataSet &data = pane.data();
    const GraphAxes &axes = pane.axes();
    const double x0 = axes.m_xMin;
    const double w = axes.m_xRange;
    const double y = axes.m_yMin + 0.92 * axes.m_yRange;
    data.m_points.points = QList<QPointF>(9);
    for (int i = 0; i < 9; ++i)
        data.m_points.points[i] = QPointF(x0 + (0.1 + 0.1 * i) * w, y);
    QVERIFY(ready(pane));
    QVERIFY(data.m_showSumOfDifferentials);
    const QLineF tilted(
        x0 + 0.02 * w, y + 0.03 * axes.m_yRange, x0 + 0.9 * w, y - 0.01 * axes.m_yRange);
    const QLineF onThePoints(x0 + 0.02 * w, y, x0 + 0.9 * w, y);
    QStringList texts;
    for (const QLineF &line : { tilted, onThePoints, tilted, onThePoints }) {
        pane.view.showDraggedLine(line);
        texts.append(pane.view.sumDrawn());
        checkPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(texts.at(1), QStringLiteral("Mean squared residual =       0"));
    QVERIFY2(texts.at(0).size() > texts.at(1).size(), qPrintable(texts.at(0)));

    // A full paint starts from a blank picture: the longer text of an earlier
    // picture leaves no wiped box over the new lines either.
    data.m_studentLine = tilted;
    pane.view.repaint();
    data.m_studentLine = onThePoints;
    pane.view.repaint();
    const QImage first = pane.view.picture().copy();
    pane.view.repaint();
    QCOMPARE(first, pane.view.picture());
}

// A print lays the graph out for the page alone: the view keeps the pane's
// layout, and a drag afterwards maps and draws with it.
void TestHandleDragPixels::dragAfterAPageWasLaidOut()
{
    Pane pane(38);
    QVERIFY(ready(pane));
    const QPoint end = pane.handle(kEnd);
    const QRect screenPlot = pane.plot();
    {
        QImage page(4800, 6600, QImage::Format_RGB32);
        page.setDotsPerMeterX(23622); // 600 dpi
        page.setDotsPerMeterY(23622);
        page.fill(Qt::white);
        platform::ExactPainter paper(&page, true);
        QVERIFY(pane.view.drawScreen(paper).plot != screenPlot);
    }
    QCOMPARE(pane.plot(), screenPlot);
    QTest::mousePress(&pane.view, Qt::LeftButton, Qt::NoModifier, end);
    QCOMPARE(pane.view.dragHandle(), kEnd);
    QCOMPARE(pane.plot(), screenPlot);
    QTest::mouseMove(&pane.view, end + QPoint(-30, -60));
    QCOMPARE(pane.handle(kEnd), end + QPoint(-30, -60));
    checkPictureIsFullPaint(pane);

    // The same when the page is laid out in the middle of a drag.
    {
        QImage page(4800, 6600, QImage::Format_RGB32);
        page.setDotsPerMeterX(23622);
        page.setDotsPerMeterY(23622);
        platform::ExactPainter paper(&page, true);
        pane.view.drawScreen(paper);
    }
    QTest::mouseMove(&pane.view, end + QPoint(-50, -80));
    QCOMPARE(pane.handle(kEnd), end + QPoint(-50, -80));
    checkPictureIsFullPaint(pane);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, Qt::NoModifier, end + QPoint(-50, -80));
}

void TestHandleDragPixels::redrawEqualsAFullPaint_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("correctLine");
    QTest::addColumn<bool>("savedLine");
    QTest::addColumn<bool>("differentials");
    QTest::addColumn<bool>("sum");
    QTest::newRow("screen 18, line only") << 18 << false << false << false << false;
    QTest::newRow("screen 18, every layer") << 18 << true << true << true << true;
    QTest::newRow("screen 38, as set up") << 38 << false << false << true << true;
    QTest::newRow("screen 38, correct line over the differentials")
        << 38 << true << false << true << true;
    QTest::newRow("screen 42, saved line") << 42 << false << true << true << true;
    QTest::newRow("screen 27, differentials without sum") << 27 << true << false << true << false;
}

// redrawDraggedLine alone, over many lines: through the points, across the
// correct and saved lines, across the sum text, partly outside the plot.
void TestHandleDragPixels::redrawEqualsAFullPaint()
{
    QFETCH(int, screen);
    QFETCH(bool, correctLine);
    QFETCH(bool, savedLine);
    QFETCH(bool, differentials);
    QFETCH(bool, sum);
    Pane pane(screen);
    DataSet &data = pane.data();
    data.m_showCorrectLine = correctLine;
    data.m_showSavedLine = savedLine;
    if (savedLine && screen != 42)
        data.m_savedLine = QLineF(data.m_correctLine.x1(), data.m_correctLine.y1() + 5,
            data.m_correctLine.x2(), data.m_correctLine.y2() - 5);
    data.m_showDifferentials = differentials;
    data.m_showSumOfDifferentials = sum;
    QVERIFY(ready(pane));
    const GraphAxes &axes = pane.axes();
    const double x0 = axes.m_xMin;
    const double y0 = axes.m_yMin;
    const double w = axes.m_xRange;
    const double h = axes.m_yRange;
    const QLineF lines[] = {
        data.m_correctLine,
        QLineF(x0 + 0.02 * w, y0 + 0.97 * h, x0 + 0.9 * w, y0 + 0.1 * h),
        QLineF(x0 + 0.05 * w, y0 + 0.93 * h, x0 + 0.5 * w, y0 + 0.95 * h),
        QLineF(x0 - 0.2 * w, y0 + 0.5 * h, x0 + 1.3 * w, y0 + 0.6 * h),
        QLineF(x0 + 0.4 * w, y0 - 0.3 * h, x0 + 0.41 * w, y0 + 1.4 * h),
        QLineF(x0 + 0.1 * w, y0 + 0.5 * h, x0 + 0.9 * w, y0 + 0.5 * h),
    };
    for (const QLineF &line : lines) {
        pane.view.showDraggedLine(line);
        QVERIFY(sameLine(data.m_studentLine, line));
        checkPictureIsFullPaint(pane);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestHandleDragPixels)
#include "tst_handledragpixels.moc"
