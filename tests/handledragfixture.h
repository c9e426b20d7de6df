// SPDX-License-Identifier: MIT
#pragma once

// What tst_handledrag.cpp, tst_handledragpixels.cpp and tst_handledragrelease.cpp share.
//
// Dragging the student's line by its handles on a real graph view showing
// the line-fitting screens of a real document, driven by QTest mouse input:
// which handle a press grabs, how each handle moves the line, the clamps that
// keep the line from turning vertical, the freeze outside the plot area, the
// release, and the picture after every step, which must equal a full paint
// of the same state pixel for pixel and be what the pane shows; and a line
// dragged above every point, which Forward's check refuses.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/gradingsteps.h"
#include "grading/sumofdifferentials.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "leastsquares.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/exactpainter.h"
#include "recordingstudent.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

Q_DECLARE_METATYPE(QList<QPoint>)

// Handle offsets and their names in the data tables.
constexpr int kStart = kStartHandle;
constexpr int kEnd = kEndHandle;
constexpr int kMiddle = kMiddleHandle;

// What the pane shows right now, from the window system's copy of it.
inline QImage screenImage(QWidget &view)
{
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A shown graph view of 700 × 500 pixels on a real document at one screen.
struct Pane
{
    explicit Pane(int screen)
    {
        doc.enterScreen(screen);
        view.resize(700, 500);
        view.show();
    }

    GraphAxes &axes() { return doc.graph(); }
    DataSet &data() { return doc.dataSet(); }
    QLineF &line() { return doc.dataSet().m_studentLine; }
    // The view's layout, which its picture was drawn with.
    const GraphLayout &graphLayout() const { return view.graphLayout(); }
    QPoint handle(int handle)
    {
        return handlePixel(doc.graph(), graphLayout(), doc.dataSet(), handle);
    }
    QRect plot() { return graphLayout().plot; }

    PlotwiseDoc doc;
    GraphView view { &doc };
};

inline bool ready(Pane &pane)
{
    if (!QTest::qWaitForWindowExposed(&pane.view))
        return false;
    pane.view.repaint();
    return pane.view.picture().size() == pane.view.size();
}

// The kept picture after a drag step must be exactly what a full paint of the
// same state draws, and the pane must show it.
inline void checkPictureIsFullPaint(Pane &pane)
{
    const QImage kept = pane.view.picture().copy();
    QCOMPARE(screenImage(pane.view), kept);
    pane.view.repaint();
    const QImage full = pane.view.picture();
    QCOMPARE(kept.size(), full.size());
    if (kept != full) {
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (kept.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from a full paint, the first at (%2, %3)")
                             .arg(differing)
                             .arg(first.x())
                             .arg(first.y())));
    }
}

inline bool sameLine(const QLineF &a, const QLineF &b)
{
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}
