// SPDX-License-Identifier: MIT
// The scaling exercises on the real document: the student types into the
// graph view's own edit boxes and the check passes or fails the screen.
#include "grading/axisscalingcheck.h"
#include "grading/feedback.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "platform/format.h"
#include "recordingstudent.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>

namespace {

// Five evenly spaced values with one decimal that take in lo to hi closely.
QList<double> niceValues(double lo, double hi)
{
    const double first = std::floor(lo * 10) / 10;
    const double step = std::ceil((hi - first) / 4 * 10) / 10;
    QList<double> values;
    for (int i = 0; i < 5; ++i)
        values.append(first + i * step);
    return values;
}

struct Extent
{
    double xLo, xHi, yLo, yHi;
};

// The smallest and the largest value of each axis over all points.
Extent dataExtent(const QList<QPointF> &points, double xFactor = 1.0)
{
    Extent e { points[0].x(), points[0].x(), points[0].y(), points[0].y() };
    for (int i = 1; i < points.size(); ++i) {
        e.xLo = std::min(e.xLo, points[i].x());
        e.xHi = std::max(e.xHi, points[i].x());
        e.yLo = std::min(e.yLo, points[i].y());
        e.yHi = std::max(e.yHi, points[i].y());
    }
    return { e.xLo * xFactor, e.xHi * xFactor, e.yLo, e.yHi };
}

void typeInto(QLineEdit *box, const QString &text)
{
    QVERIFY(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

void typeValues(const std::vector<QPointer<QLineEdit>> &boxes, const QList<double> &values)
{
    QCOMPARE(boxes.size(), size_t(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        typeInto(boxes[size_t(i)], QString::number(values[i], 'f', 1));
}

// Whether every point maps into the plot, edges included.
bool allPointsInPlot(const GraphAxes &axes, const GraphLayout &layout, const QList<QPointF> &points)
{
    if (points.size() < 1)
        return false;
    const QRect plot(
        layout.plot.left(), layout.plot.top(), layout.plot.width() + 1, layout.plot.height() + 1);
    for (int i = 0; i < points.size(); ++i) {
        if (!plot.contains(valueToPixel(axes, layout, points[i])))
            return false;
    }
    return true;
}

} // namespace

class TestScalingExercises : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PlotwiseDoc> m_doc;
    std::unique_ptr<GraphView> m_view;

    void enter(int nScreen)
    {
        m_doc->enterScreen(nScreen);
        m_view->onScreenShown(nScreen);
        m_view->repaint();
        QVERIFY(m_doc->graph().m_yEdits == 5 || nScreen == 5 || nScreen == 7 || nScreen == 10);
    }

private slots:
    void init()
    {
        m_doc = std::make_unique<PlotwiseDoc>();
        m_view = std::make_unique<GraphView>(m_doc.get());
        m_view->resize(640, 560);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup()
    {
        m_doc.reset();
        m_view.reset();
    }

    void scalingExercisesPass_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("scaling exercise 1") << 4;
        QTest::newRow("scaling exercise 2") << 6;
    }

    void scalingExercisesPass()
    {
        QFETCH(int, screen);
        RecordingStudent recorder;
        enter(screen);
        GraphAxes &axes = m_doc->graph();
        // The boxes are the view's own.
        QCOMPARE(m_view->axisBoxes(Axis::Vertical).front()->parentWidget(), m_view.get());
        const Extent e = dataExtent(m_doc->dataSet().m_points.points);
        const QList<double> V = niceValues(e.yLo, e.yHi);
        const QList<double> H = niceValues(e.xLo, e.xHi);
        typeValues(m_view->axisBoxes(Axis::Vertical), V);
        typeValues(m_view->axisBoxes(Axis::Horizontal), H);

        QCOMPARE(int(checkAxisScaling(m_doc->dataSet(), axes, recorder)), 0);
        QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.last()));
        QCOMPARE(axes.m_yMin, V.front());
        QCOMPARE(axes.m_xMin, H.front());
        QCOMPARE(axes.m_yRange, V.back() - V.front());
        QCOMPARE(axes.m_xRange, H.back() - H.front());

        // The answer screen paints on the accepted scaling: its corner is the
        // typed minimum, and every point, all of which the check compared
        // with the range, lies in the plot.
        enter(screen + 1);
        QCOMPARE(axes.m_xMin, H.front());
        QCOMPARE(axes.m_yRange, V.back() - V.front());
        const GraphLayout &layout = m_view->graphLayout();
        const QPoint corner = valueToPixel(axes, layout, H.front(), V.front());
        QCOMPARE(corner.x(), layout.plot.left());
        QCOMPARE(corner.y(), layout.plot.top() + layout.plot.height());
        QVERIFY(allPointsInPlot(axes, layout, m_doc->dataSet().m_points.points));
    }

    void scalingExerciseFails()
    {
        RecordingStudent recorder;
        enter(4);
        GraphAxes &axes = m_doc->graph();
        const Extent e = dataExtent(m_doc->dataSet().m_points.points);
        const QList<double> V = niceValues(e.yLo, e.yHi);
        QList<double> H = niceValues(e.xLo, e.xHi);
        const double yMinBefore = axes.m_yMin;

        // Reversed vertical values.
        QList<double> reversed = V;
        std::reverse(reversed.begin(), reversed.end());
        typeValues(m_view->axisBoxes(Axis::Vertical), reversed);
        typeValues(m_view->axisBoxes(Axis::Horizontal), H);
        QCOMPARE(int(checkAxisScaling(m_doc->dataSet(), axes, recorder)), 3);
        QCOMPARE(recorder.last(),
            QStringLiteral(
                "The vertical axis scaling values are reversed. The smallest value should be at "
                "the "
                "lower left corner of the graph, and the largest value should be at the upper left "
                "corner of the graph.\n\nDelete the vertical axis scaling values and type in a "
                "valid "
                "set."));

        // A word in the third horizontal box.
        typeValues(m_view->axisBoxes(Axis::Vertical), V);
        typeInto(m_view->axisBoxes(Axis::Horizontal)[2], QStringLiteral("abc"));
        QCOMPARE(int(checkAxisScaling(m_doc->dataSet(), axes, recorder)), 7);
        QVERIFY2(recorder.last().startsWith(
                     QStringLiteral("The text \"abc\" you entered in the horizontal axis box "
                                    "2 places to the right of the lower left "
                                    "corner of the graph does not represent a number.")),
            qPrintable(recorder.last()));

        // A decimal comma, typed into a box as a student from a country that
        // writes one would: the message says how to write the number.
        typeInto(m_view->axisBoxes(Axis::Horizontal)[2], QStringLiteral("3,0"));
        QCOMPARE(int(checkAxisScaling(m_doc->dataSet(), axes, recorder)), 7);
        QVERIFY2(recorder.last().contains(
                     QStringLiteral("does not represent a number.\n\nWrite a decimal point, not "
                                    "a comma: type 3.0 for 3,0.\n\nDelete this text")),
            qPrintable(recorder.last()));
        typeInto(m_view->axisBoxes(Axis::Horizontal)[2], QString::number(H[2]));

        // A horizontal range that stops short of the last point.
        for (double &h : H)
            h -= std::ceil(e.xHi - e.xLo);
        typeValues(m_view->axisBoxes(Axis::Horizontal), H);
        QCOMPARE(int(checkAxisScaling(m_doc->dataSet(), axes, recorder)), 9);
        QCOMPARE(recorder.last().section(u'\n', 0, 2),
            QStringLiteral("The horizontal axis range\n\n")
                + platform::format(QStringLiteral("%.1f - %.1f = %.1f"), H.back(), H.front(),
                    H.back() - H.front()));
        QCOMPARE(recorder.messages().size(), 4);
        // Nothing of the graph changed.
        QCOMPARE(axes.m_yMin, yMinBefore);
    }

    void exponentsExercise()
    {
        RecordingStudent recorder;
        enter(9);
        DataSet &data = m_doc->dataSet();
        GraphAxes &axes = m_doc->graph();
        QCOMPARE(data.m_exponent, -4);
        // The student chose 10 to the -3 in the exponent dialog.
        data.m_chosenExponent = -3;
        const Extent e = dataExtent(data.m_savedPoints.points, 0.1);
        const QList<double> V = niceValues(e.yLo, e.yHi);
        const QList<double> H = niceValues(e.xLo, e.xHi);
        typeValues(m_view->axisBoxes(Axis::Vertical), V);
        typeValues(m_view->axisBoxes(Axis::Horizontal), H);

        // With the exponent 0 the typed values are a thousand times too
        // large and miss the first point; the message gives the range as
        // typed (10 to the power 0 needs no factor) and names the point.
        data.m_chosenExponent = 0;
        QCOMPARE(int(checkAxisScaling(data, axes, recorder)), 9);
        QCOMPARE(recorder.last().section(u'\n', 0, 2),
            QStringLiteral("The horizontal axis range\n\n") + QString::number(H.back()) + u" - "
                + QString::number(H.front()) + u" = " + QString::number(H.back() - H.front()));
        QVERIFY2(recorder.last().contains(u"The smallest x value, "
                     + QString::number(data.m_points.points[0].x()) + u", lies to the left of your "
                     + u"leftmost box, " + QString::number(H.front()) + u"."),
            qPrintable(recorder.last()));
        const double savedFirstX = data.m_savedPoints.points[0].x();
        QCOMPARE(data.m_points.points[0].x(), savedFirstX * 1e-4);

        data.m_chosenExponent = -3;
        QCOMPARE(int(checkAxisScaling(data, axes, recorder)), 0);
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(axes.m_xMin, H.front());
        QCOMPARE(data.m_savedPoints.points[0].x(), savedFirstX / 10);

        // The answer screen shows the rescaled points on the typed axes.
        enter(10);
        QCOMPARE(axes.m_xLabel, QStringLiteral("X (10⁻³)"));
        QVERIFY(allPointsInPlot(axes, m_view->graphLayout(), data.m_points.points));
    }
};

QTEST_MAIN(TestScalingExercises)
#include "tst_scalingexercises.moc"
