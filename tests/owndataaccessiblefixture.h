// SPDX-License-Identifier: MIT
#pragma once

// What tst_owndatachart.cpp and tst_owndataspeech.cpp share: the pane of the
// student's own data on known points and axes, read through Qt's own
// accessibility interfaces, with the events Qt sends recorded
// (accessibleevents.h).
#include "accessibleevents.h"
#include "exercise/graphaxes.h"
#include "graph/owndataview.h"
#include "ohmslawpane.h"
#include "sheetfixtures.h"

#include <QAccessible>
#include <QTest>

#include <vector>

// Eleven points about y = 1 + 1.5x over 0..10, alternately 0.5 above and
// below (the last on it).
inline SheetPoints points()
{
    std::vector<double> x;
    std::vector<double> y;
    for (int i = 0; i <= 10; ++i) {
        x.push_back(i);
        y.push_back(1 + 1.5 * i + (i == 10 ? 0.0 : (i % 2 ? 0.5 : -0.5)));
    }
    return pointsOf(x, y);
}

// A pane of 640 × 480 on axes in mA across (0 to 10 in five steps) and V up
// (0 to 20 in four), the line from (1, 4) to (9, 14).
struct Pane
{
    OwnDataView view;
    Pane()
    {
        GraphAxes &axes = view.axes();
        setOhmsLawAxes(axes);
        axes.m_xDivisions = 5;
        axes.m_yDivisions = 4;
        view.setPoints(points());
        view.setStudentLine(QLineF(1, 4, 9, 14));
        view.resize(640, 480);
    }
    bool show() { return showPainted(view); }
    QAccessibleInterface *iface() { return QAccessible::queryAccessibleInterface(&view); }
    // The chart's children of a role.
    QList<QAccessibleInterface *> children(QAccessible::Role role)
    {
        QList<QAccessibleInterface *> children;
        QAccessibleInterface *pane = iface();
        for (int i = 0; i < pane->childCount(); ++i)
            if (QAccessibleInterface *child = pane->child(i); child && child->role() == role)
                children << child;
        return children;
    }
    // The pixel of a handle in logical coordinates of the pane.
    QPoint handleAt(int handle) const
    {
        const QPoint device = view.handleDevicePixel(handle);
        const double ratio = view.pictureRatio();
        return QPoint(qRound(device.x() / ratio), qRound(device.y() / ratio));
    }
};
