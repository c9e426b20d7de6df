// SPDX-License-Identifier: MIT
#pragma once

// What tst_lessonanswers.cpp and tst_lessonrecipe.cpp share.
//
// The exercises accept every correct answer and still reject wrong ones,
// measured over many seeded data sets through the same grading steps that
// Forward runs: on every line screen, each kind of line a student may draw
// (the least-squares line of the points, longer, through the two half-means;
// too steep, too shallow, too high or too low, above or below every point,
// the expected line of the law), its ends dragged to whole pixels; and the
// scaling a student works out from the data table with the recipe that
// screen 4 teaches.
#include "dialogs/exponentdlg.h"
#include "exercise/datageneration.h"
#include "exercise/dataset.h"
#include "exercise/line.h"
#include "grading/axisscalingcheck.h"
#include "grading/feedback.h"
#include "grading/gradingsteps.h"
#include "grading/linefitcheck.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "leastsquares.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screenloader.h"
#include "lesson/student.h"
#include "platform/random.h"
#include "session/navigation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

constexpr int kDataSets = 10000;

// How the student answers every question that Forward asks: the error type
// (right or wrong), the exponent, and every message, whose text is kept. The
// answers come at once, so that thousands of data sets cost no dialog each.
struct AnsweringStudent : public Student
{
    bool randomOnly = true; // the error type chosen
    int exponent = 0; // chosen for the exponent question
    QStringList messages;

    void showMessage(const QString &message) override { messages.append(message); }
    std::optional<int> askExponent(const QString &, int) override { return exponent; }
    std::optional<bool> askRandomErrorOnly(const QString &) override { return randomOnly; }
    // The last lesson's questions are not asked here: cancelled.
    std::optional<int> askResidualPattern(const QString &) override { return std::nullopt; }
    std::optional<SlopeAnswer> askSlope(const QString &) override { return std::nullopt; }
    std::optional<StraighteningAnswer> askStraightening(const QString &) override
    {
        return std::nullopt;
    }
    bool offerRepeat(const QString &) override { return false; }
};

// Where a handle dragged to a value comes to rest: on a whole pixel.
inline QPointF dragged(const GraphAxes &axes, const GraphLayout &layout, const QPointF &value)
{
    const QPoint pixel = valueToPixel(axes, layout, value);
    return pixelToValue(axes, layout, pixel.x(), pixel.y());
}

// The points the student is asked to fit, in the order of x.
inline std::vector<QPointF> fittedPoints(const DataSet &data)
{
    std::vector<QPointF> points;
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        if (i != data.m_leftOutPoint)
            points.push_back(data.m_points.points[i]);
    }
    std::sort(points.begin(), points.end(),
        [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return points;
}

inline double heightAt(const QLineF &line, double x)
{
    return line.y1() + (line.y2() - line.y1()) / (line.x2() - line.x1()) * (x - line.x1());
}

inline QLineF shifted(const QLineF &line, double dy)
{
    return QLineF(line.x1(), line.y1() + dy, line.x2(), line.y2() + dy);
}

// The least-squares line turned about its middle to f times its slope.
inline QLineF turned(const QLineF &line, double f)
{
    const QPointF mid = midpoint(line);
    const double half = (line.y2() - line.y1()) * 0.5 * f;
    return QLineF(line.x1(), mid.y() - half, line.x2(), mid.y() + half);
}

// A document and its graph pane, made afresh for every test.
class LessonAnswersFixture
{
protected:
    void setUpTest()
    {
        m_doc = std::make_unique<PlotwiseDoc>();
        m_view = std::make_unique<GraphView>(m_doc.get());
        // A typical graph pane.
        m_view->resize(640, 560);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void tearDownTest()
    {
        m_doc.reset();
        m_view.reset();
    }

    std::unique_ptr<PlotwiseDoc> m_doc;
    std::unique_ptr<GraphView> m_view;

    // Enters the screen afresh with the data of one seed; the view keeps the
    // layout it laid the screen out with.
    void enter(int screen, unsigned int seed)
    {
        platform::seedRand(seed);
        m_doc->enterScreen(screen);
        // The view makes the screen's boxes as it does when a screen is
        // shown.
        m_view->layOutScreen();
        // The edit boxes of the screen left go once no event uses them, and
        // new boxes post their own events: a loop without an event loop
        // delivers them here, or they pile up.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new data set for the screen on display, as its entry makes one (the
    // exercise's set-up, its generation, a fresh count of failures) but
    // without reading its file and making its graph again: thousands of sets
    // stay quick, also under the sanitizers. The text gets the data table,
    // where the screen has one.
    void regenerate(const ScreenRecord &fileText, unsigned int seed, ScreenRecord &record)
    {
        platform::seedRand(seed);
        record = fileText;
        DataSet &data = m_doc->dataSet();
        data.reset();
        data.clearPoints();
        setUpExercise(m_doc->graph(), data);
        generateData(data, record.m_text);
        data.m_failedAttempts = 0;
    }

    // Lays the view out for the screen once, as the student sees it.
    void showScreen(int screen)
    {
        enter(screen, 1);
        m_view->repaint();
        const GraphLayout &layout = m_view->graphLayout();
        QVERIFY(layout.plot.width() > 100 && layout.plot.height() > 100);
        // The view keeps its layout; thousands of data sets need no
        // painting.
        m_view->hide();
    }

    // Forward's grading step for a line exercise, with the error type the
    // student would choose from the data (right unless told otherwise). In
    // lesson 3 Forward first asks the error type in its dialog; with
    // skipDialog the answer goes straight to the check that follows it.
    int gradeLine(
        int screen, AnsweringStudent &student, bool rightType = true, bool skipDialog = false)
    {
        const bool randomOnly = m_doc->dataSet().m_systematicError == 0.0;
        student.randomOnly = rightType ? randomOnly : !randomOnly;
        switch (screen) {
        case 18:
        case 19:
            return int(gradeLineFit(*m_doc, student));
        case 27:
        case 28:
        case 29:
        case 30:
            if (skipDialog)
                return int(
                    checkFittedLineAndErrorType(m_doc->dataSet(), student.randomOnly, student));
            return int(gradeErrorType(*m_doc, student));
        default:
            return int(gradeLeastSquares(*m_doc, student));
        }
    }
};
