// SPDX-License-Identifier: MIT
#pragma once

// What tst_axisscalingcheck.cpp and tst_exponentsscalingcheck.cpp share.

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/axisscalingcheck.h"
#include "grading/feedback.h"
#include "recordingstudent.h"

#include <QPointF>
#include <QTest>

using namespace Qt::StringLiterals;

// A graph record with boxes on each axis holding the given texts (plain
// entries, typed into through the interface), and a data set with the given
// points.
struct ScalingFixture
{
    DataSet data;
    GraphAxes axes;

    ScalingFixture(
        const QStringList &ys, const QStringList &xs, const QList<QPointF> &points, int nScreen = 4)
    {
        data.m_screen = nScreen;
        axes.m_yEdits = static_cast<int>(ys.size());
        axes.m_xEdits = static_cast<int>(xs.size());
        // The texts as the boxes wrote them into the record.
        axes.m_yTexts = ys;
        axes.m_xTexts = xs;
        data.m_points.points = QList<QPointF>(static_cast<int>(points.size()));
        for (int i = 0; i < points.size(); ++i)
            data.m_points.points[i] = QPointF(points[i].x(), points[i].y());
        axes.m_xMin = axes.m_yMin = -1;
        axes.m_xRange = axes.m_yRange = -1;
    }
};

inline QStringList split(const char *values)
{
    return QString::fromLatin1(values).split(u'|');
}
