// SPDX-License-Identifier: MIT
#pragma once

// What tst_lessonaccessiblenames.cpp and tst_graphannouncements.cpp share: a
// shown graph view on a real document, read through Qt's own accessibility
// interfaces as the screen reader bridge reads it, with the events Qt sends
// recorded (accessibleevents.h).
#include "accessibleevents.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"

#include <QAccessible>
#include <QTest>

// A shown graph view of 700 × 500 pixels on a real document. The view is
// made first, so that a scaling screen makes its boxes on it.
struct Pane
{
    explicit Pane(int screen)
    {
        view.resize(700, 500);
        view.show();
        doc.enterScreen(screen);
        view.layOutScreen();
    }

    bool ready()
    {
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        view.repaint();
        return true;
    }
    QAccessibleInterface *iface() { return QAccessible::queryAccessibleInterface(&view); }
    QString description() { return iface()->text(QAccessible::Description); }

    PlotwiseDoc doc;
    GraphView view { &doc };
};
