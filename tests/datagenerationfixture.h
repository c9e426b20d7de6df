// SPDX-License-Identifier: MIT
#pragma once

// What tst_datageneration.cpp, tst_datagenerationdraws.cpp and tst_datagenerationreference.cpp
// share.
//
// The exercise set-up and the generated points of every screen.
#include "exercise/datageneration.h"
#include "exercise/dataset.h"
#include "exercise/exercisecatalogue.h"
#include "exercise/graphaxes.h"
#include "exercise/line.h"
#include "exercise/statistics.h"
#include "leastsquares.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/random.h"

#include <QtTest>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

// Plays a fixed list of draws (then repeats its last one), counting them.
class ScriptedDraws
{
public:
    explicit ScriptedDraws(std::vector<int> draws)
        : m_draws(std::move(draws))
    {
        platform::setRandSource([this] {
            const int r = m_draws.empty() ? 0 : m_draws[std::min(m_used, m_draws.size() - 1)];
            ++m_used;
            return r;
        });
    }
    ~ScriptedDraws() { platform::setRandSource({}); }
    size_t used() const { return m_used; }

private:
    std::vector<int> m_draws;
    size_t m_used = 0;
};

inline double lineAt(const QLineF &line, double x)
{
    const double slope = (line.y2() - line.y1()) / (line.x2() - line.x1());
    return line.y1() + slope * (x - line.x1());
}

// The largest error size the generator can make: E × sqrt(-2 ln(1/32767)).
inline double maxError(double e)
{
    return e * std::sqrt(-2.0 * std::log(1.0 / platform::kRandMax)) + 1e-9;
}

inline bool allFinite(const QList<QPointF> &points)
{
    for (int i = 0; i < points.size(); ++i)
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
            return false;
    return true;
}

struct LineExpectation
{
    double x1, y1, x2, y2;
};

inline void compareLine(const QLineF &line, const LineExpectation &expected)
{
    QCOMPARE(line.x1(), expected.x1);
    QCOMPARE(line.y1(), expected.y1);
    QCOMPARE(line.x2(), expected.x2);
    QCOMPARE(line.y2(), expected.y2);
}

// The line a screen's points are made about, as its set-up gives it (the
// exercises replace it by the points' own line afterwards).
inline QLineF setUpLine(int screen)
{
    DataSet setUp;
    GraphAxes axes;
    setUp.m_screen = screen;
    configureGraph(axes, setUp);
    setUpExercise(axes, setUp);
    return setUp.m_correctLine;
}

inline bool nearLine(const QLineF &a, const QLineF &b, double tolerance)
{
    return qAbs(a.x1() - b.x1()) <= tolerance && qAbs(a.y1() - b.y1()) <= tolerance
        && qAbs(a.x2() - b.x2()) <= tolerance && qAbs(a.y2() - b.y2()) <= tolerance;
}

Q_DECLARE_METATYPE(LineExpectation)

// A fresh document for every test.
class DataGenerationFixture
{
protected:
    void setUpTest();
    void tearDownTest();

    PlotwiseDoc *m_doc = nullptr;
};

inline void DataGenerationFixture::setUpTest()
{
    m_doc = new PlotwiseDoc;
}

inline void DataGenerationFixture::tearDownTest()
{
    delete m_doc;
    m_doc = nullptr;
    platform::setRandSource({});
}
