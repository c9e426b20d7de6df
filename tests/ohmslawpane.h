// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/graphaxes.h"

#include <QString>
#include <QTest>
#include <QWidget>

// What the tests of the own-data pane share: the axes of one lab's graph and
// a pane shown on the screen.

// "Ohm's law": the current in mA across from 0 to 10, the voltage in V up
// from 0 to 20 (the divisions left as they are).
inline void setOhmsLawAxes(GraphAxes &axes)
{
    axes.setTitle(QStringLiteral("Ohm's law"));
    axes.setXLabel(QStringLiteral("Current (mA)"));
    axes.setYLabel(QStringLiteral("Voltage (V)"));
    axes.m_xMin = 0;
    axes.m_xRange = 10;
    axes.m_yMin = 0;
    axes.m_yRange = 20;
}

// Shows `widget`, waits until its window is exposed and paints it at once;
// false when the window never showed.
inline bool showPainted(QWidget &widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    widget.repaint();
    return true;
}
