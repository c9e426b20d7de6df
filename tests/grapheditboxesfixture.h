// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the axis edit boxes share: the boxes' texts along one
// axis, and the graph record and view they are made for.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "graph/graphdescription.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphlayout.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "platform/graphfont.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// The texts of an axis' boxes, joined by "|".
inline QString texts(const AxisEditBoxes &boxes, Axis axis)
{
    QStringList texts;
    for (int i = 0; i < boxes.count(axis); ++i)
        texts.append(boxes.text(axis, i));
    return texts.join(u'|');
}

// The texts the record keeps for an axis, joined by "|".
inline QString recordTexts(const GraphAxes &axes, Axis axis)
{
    return (axis == Axis::Horizontal ? axes.m_xTexts : axes.m_yTexts).join(u'|');
}

// A shown, active view for the boxes.
inline bool showActive(QWidget &view)
{
    view.resize(400, 300);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    view.activateWindow();
    return QTest::qWaitForWindowActive(&view);
}

// The first scaling exercise: 5 boxes on each axis.
constexpr int kScalingScreen = 4;
// A line-fitting screen: no boxes.
constexpr int kLineScreen = 17;
