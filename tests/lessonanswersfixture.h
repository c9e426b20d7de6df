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
struct Student : public CStudent
{
    bool bRandomOnly = true; // the error type chosen
    int nExponent = 0; // chosen for the exponent question
    QStringList messages;

    void ShowMessage(const QString &strMessage) override { messages.append(strMessage); }
    std::optional<int> AskExponent(const QString &, int) override { return nExponent; }
    std::optional<bool> AskRandomErrorOnly(const QString &) override { return bRandomOnly; }
    // The last lesson's questions are not asked here: cancelled.
    std::optional<int> AskResidualPattern(const QString &) override { return std::nullopt; }
    std::optional<SlopeAnswer> AskSlope(const QString &) override { return std::nullopt; }
    std::optional<StraighteningAnswer> AskStraightening(const QString &) override
    {
        return std::nullopt;
    }
    bool OfferRepeat(const QString &) override { return false; }
};

// Where a handle dragged to a value comes to rest: on a whole pixel.
inline QPointF Dragged(const CGraphAxes &axes, const GraphLayout &layout, const QPointF &value)
{
    const QPoint pixel = ValueToPixel(axes, layout, value);
    return PixelToValue(axes, layout, pixel.x(), pixel.y());
}

// The points the student is asked to fit, in the order of x.
inline std::vector<QPointF> FittedPoints(const CDataSet &data)
{
    std::vector<QPointF> points;
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        if (i != data.m_nLeftOutPoint)
            points.push_back(data.m_points.points[i]);
    }
    std::sort(points.begin(), points.end(),
        [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return points;
}

inline double HeightAt(const QLineF &line, double x)
{
    return line.y1() + (line.y2() - line.y1()) / (line.x2() - line.x1()) * (x - line.x1());
}

inline QLineF Shifted(const QLineF &line, double dy)
{
    return QLineF(line.x1(), line.y1() + dy, line.x2(), line.y2() + dy);
}

// The least-squares line turned about its middle to f times its slope.
inline QLineF Turned(const QLineF &line, double f)
{
    const QPointF mid = Midpoint(line);
    const double half = (line.y2() - line.y1()) * 0.5 * f;
    return QLineF(line.x1(), mid.y() - half, line.x2(), mid.y() + half);
}

// A document and its graph pane, made afresh for every test.
class LessonAnswersFixture
{
protected:
    void Init()
    {
        m_pDoc = std::make_unique<CPlotwiseDoc>();
        m_pView = std::make_unique<CGraphView>(m_pDoc.get());
        // A typical graph pane.
        m_pView->resize(640, 560);
        m_pView->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
    }

    void Cleanup()
    {
        m_pDoc.reset();
        m_pView.reset();
    }

    std::unique_ptr<CPlotwiseDoc> m_pDoc;
    std::unique_ptr<CGraphView> m_pView;

    // Enters the screen afresh with the data of one seed; the view keeps the
    // layout it laid the screen out with.
    void Enter(int screen, unsigned int seed)
    {
        platform::SeedRand(seed);
        m_pDoc->EnterScreen(screen);
        // The view makes the screen's boxes as it does when a screen is
        // shown.
        m_pView->LayOutScreen();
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
    void Regenerate(const ScreenRecord &fileText, unsigned int seed, ScreenRecord &record)
    {
        platform::SeedRand(seed);
        record = fileText;
        CDataSet &data = m_pDoc->DataSet();
        data.Reset();
        data.ClearPoints();
        SetUpExercise(m_pDoc->Graph(), data);
        GenerateData(data, record.m_strText);
        data.m_nFailedAttempts = 0;
    }

    // Lays the view out for the screen once, as the student sees it.
    void ShowScreen(int screen)
    {
        Enter(screen, 1);
        m_pView->repaint();
        const GraphLayout &layout = m_pView->Layout();
        QVERIFY(layout.plot.width() > 100 && layout.plot.height() > 100);
        // The view keeps its layout; thousands of data sets need no
        // painting.
        m_pView->hide();
    }

    // Forward's grading step for a line exercise, with the error type the
    // student would choose from the data (right unless told otherwise). In
    // lesson 3 Forward first asks the error type in its dialog; with
    // bSkipDialog the answer goes straight to the check that follows it.
    int GradeLine(int screen, Student &student, bool bRightType = true, bool bSkipDialog = false)
    {
        const bool bRandomOnly = m_pDoc->DataSet().m_systematicError == 0.0;
        student.bRandomOnly = bRightType ? bRandomOnly : !bRandomOnly;
        switch (screen) {
        case 18:
        case 19:
            return int(GradeLineFit(*m_pDoc, student));
        case 27:
        case 28:
        case 29:
        case 30:
            if (bSkipDialog)
                return int(
                    CheckFittedLineAndErrorType(m_pDoc->DataSet(), student.bRandomOnly, student));
            return int(GradeErrorType(*m_pDoc, student));
        default:
            return int(GradeLeastSquares(*m_pDoc, student));
        }
    }
};
