// SPDX-License-Identifier: MIT
#pragma once

// What tst_graphhidpi.cpp, tst_graphhidpidrag.cpp and tst_graphhidpilayout.cpp share.
//
// The graph pane on a screen that scales its windows. CTest runs this test
// once at each device pixel ratio (QT_SCALE_FACTOR 1.25, 1.5 and 2 under the
// offscreen platform) and once without scaling; every case holds at every
// ratio: the picture is the pane's device pixels shown one to one; every
// graph line (frame, ticks, the student's, correct and saved lines, handle
// outlines, differentials) is one logical pixel wide, the ratio's device
// pixels rounded, with no blended pixels, and drawing the moving parts twice
// by XOR restores every byte; text, handles and markers grow with the ratio,
// a press at a handle's logical position grabs it and a drag puts the end
// under the mouse, the kept picture after drag steps and arrow key steps
// equals a full repaint byte for byte (also with a sum text too long for a
// narrow pane, which stops short of the frame), the axis edit boxes sit at
// their ticks, and a page is laid out from the pane's logical size as before.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/line.h"
#include "graph/datadrawing.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"
#include "platform/exactpainter.h"

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <functional>
#include <set>

constexpr QRgb kBlack = 0xFF000000;

// The ratio this run was started for: QT_SCALE_FACTOR, or 1.
inline double expectedRatio()
{
    bool ok = false;
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && ratio > 0 ? ratio : 1.0;
}

// The offscreen screen is 800 × 600 device pixels; the pane takes most of it
// at every ratio.
inline QSize paneSize(double ratio)
{
    return QSize(int(780 / ratio), int(580 / ratio));
}

// What the pane shows, from the window system's copy of it, in device pixels.
// The offscreen platform gives as many device pixels as the window has
// logical ones, from its top left corner: at a ratio above 1 only part of it.
inline QImage screenImage(QWidget &view)
{
    QImage shown
        = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1.0);
    return shown;
}

inline QRgb rgb(const QColor &color)
{
    return qRgb(color.red(), color.green(), color.blue());
}

// Device pixels of one logical pixel at the ratio: what every graph line is
// wide.
inline int lineWidth(double ratio)
{
    return int(std::lround(ratio));
}

struct Pane
{
    explicit Pane(int screen, QSize logical = QSize())
    {
        doc.enterScreen(screen);
        view.resize(logical.isValid() ? logical : paneSize(expectedRatio()));
        view.show();
    }

    GraphAxes &axes() { return doc.graph(); }
    DataSet &data() { return doc.dataSet(); }
    double ratio() { return view.devicePixelRatioF(); }
    // The view's layout, which its picture was drawn with.
    const GraphLayout &graphLayout() const { return view.graphLayout(); }
    QPoint handle(int handle)
    {
        return handlePixel(doc.graph(), graphLayout(), doc.dataSet(), handle);
    }
    QRect plot() { return graphLayout().plot; }
    // The logical position whose device pixel is nearest to `device`.
    QPoint logical(QPoint device)
    {
        return QPoint(
            int(std::lround(device.x() / ratio())), int(std::lround(device.y() / ratio())));
    }

    PlotwiseDoc doc;
    GraphView view { &doc };
};

inline bool ready(Pane &pane)
{
    if (!QTest::qWaitForWindowExposed(&pane.view))
        return false;
    pane.view.repaint();
    return pane.view.picture().size() == pane.view.pictureSize();
}

// Only the axes: the screen's data set emptied.
inline void axesOnly(Pane &pane)
{
    pane.data().reset();
    pane.view.repaint();
}

// The kept picture must be exactly a full paint of the same state.
inline void checkPictureIsFullPaint(Pane &pane)
{
    const QImage kept = pane.view.picture().copy();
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

// The run is at the ratio it was registered for, or it tests nothing new.
inline void checkTheRunsRatio()
{
    Pane pane(18);
    QVERIFY(ready(pane));
    QCOMPARE(pane.ratio(), expectedRatio());
}
