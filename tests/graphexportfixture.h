// SPDX-License-Identifier: MIT
#pragma once

// What tst_graphexport.cpp and tst_graphexportpages.cpp share.
//
// Export of the graph: PNG equal to the pane's picture (and at another size),
// PDF and SVG pages with the printed page's drawing filling them and centred
// (lying for a wide pane), black on white with the frame and the points where
// the page puts them; nothing on screens without a graph, and the pane's
// layout unchanged afterwards. A scale the student typed reads as typed on
// the pane, the printed page and every export.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/gradingsteps.h"
#include "graph/grapheditboxes.h"
#include "graph/graphexport.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "modelsnapshot.h"
#include "pdfpage.h"
#include "platform/exactpainter.h"
#include "platform/printers.h"
#include "platform/random.h"
#include "recordingstudent.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

constexpr QSize kClient(700, 520);

struct PlotRect
{
    int left, top, width, height;
    bool operator==(const PlotRect &) const = default;
};

// The plot area of the view's own layout.
inline PlotRect plot(const GraphView &view)
{
    const QRect &plot = view.graphLayout().plot;
    return { plot.left(), plot.top(), plot.width(), plot.height() };
}

// The lesson's document and its graph pane, shown once for all the tests.
class GraphExportFixture
{
protected:
    void setUpTestCase();
    void tearDownTestCase();

    void enter(int screen);
    // Gives the pane another size, and paints it.
    void resize(QSize size);

    QTemporaryDir m_dir;
    PlotwiseDoc *m_doc = nullptr;
    GraphView *m_view = nullptr;
};

inline void GraphExportFixture::setUpTestCase()
{
    QVERIFY(m_dir.isValid());
    platform::seedRand(20261216);
    platform::setDefaultPrinterQuery([] { return false; });
    m_doc = new PlotwiseDoc;
    m_view = new GraphView(m_doc);
    m_doc->enterScreen(0);
    m_view->resize(kClient);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

inline void GraphExportFixture::tearDownTestCase()
{
    delete m_view;
    delete m_doc;
    platform::setDefaultPrinterQuery({});
}

inline void GraphExportFixture::enter(int screen)
{
    m_doc->enterScreen(screen);
    m_view->onScreenShown(screen);
    m_view->repaint();
}

inline void GraphExportFixture::resize(QSize size)
{
    m_view->resize(size);
    QTRY_COMPARE(m_view->size(), size);
    m_view->repaint();
}
