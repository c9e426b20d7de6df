// SPDX-License-Identifier: MIT
#pragma once

// What tst_graphprinting.cpp and tst_graphprintingdialogs.cpp share.
//
// Printing the graph pane: the enabling of the print commands on every screen
// with and without a printer, pages printed to PDF files through the same
// path as a printer (one page, black on white, the graph laid out by the
// whole-number print scale), the print preview's page against the printed
// one, the print dialog's choices, and a lesson that goes on unchanged after
// printing or previewing.
#include "modalanswer.h"
#include "pdfpage.h"

#include "app/printcommands.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphprinting.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "modelsnapshot.h"
#include "platform/printers.h"
#include "platform/random.h"
#include "recordingstudent.h"
#include "session/lessonsession.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

constexpr QSize kClient(700, 520);
constexpr int kRasterDpi = 100;
constexpr double kInchesPerMetre = 100.0 / 2.54;

// What printing must leave as it found it: the document's lesson state and
// the whole model, the view's layout of the screen, and the edit boxes.
struct LessonState
{
    QString model;
    int screen = 0;
    QString text;
    QList<QPointF> points;
    QLineF studentLine;
    QList<int> flags;
    QRect plot;
    double printScale = 0;
    QList<QRect> boxes;
    QStringList boxTexts;

    bool operator==(const LessonState &) const = default;
};

inline LessonState snapshot(const PlotwiseDoc &doc, const GraphView &view)
{
    LessonState s;
    s.model = modelSnapshot(doc);
    s.screen = doc.currentScreen();
    s.text = doc.screens()[std::size_t(doc.currentScreen())].m_text;
    const DataSet &data = doc.dataSet();
    for (int i = 0; i < data.m_points.points.size(); ++i)
        s.points.append(QPointF(data.m_points.points[i].x(), data.m_points.points[i].y()));
    s.studentLine = QLineF(data.m_studentLine.x1(), data.m_studentLine.y1(),
        data.m_studentLine.x2(), data.m_studentLine.y2());
    s.flags = { data.m_showStudentLine, data.m_showCorrectLine, data.m_showSavedLine,
        data.m_showDifferentials, doc.graph().m_editMode };
    s.plot = view.graphLayout().plot;
    s.printScale = view.graphLayout().printScale;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical }) {
        for (const auto &box : view.axisBoxes(axis)) {
            s.boxes.append(box->geometry());
            s.boxTexts.append(box->text());
        }
    }
    return s;
}

inline char *toString(const LessonState &s)
{
    return QTest::toString(
        QStringLiteral("screen %1, plot %2,%3 %4x%5 scale %6, %7 points, %8 boxes")
            .arg(s.screen)
            .arg(s.plot.x())
            .arg(s.plot.y())
            .arg(s.plot.width())
            .arg(s.plot.height())
            .arg(s.printScale)
            .arg(s.points.size())
            .arg(s.boxes.size()));
}

// The button box of one of Qt's dialogs, not that of a dialog it holds.
inline QDialogButtonBox *ownButtonBox(QWidget *dialog)
{
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
        if (box->window() == dialog)
            return box;
    return nullptr;
}

// The lesson's session with a printer, and its graph pane shown once for all the tests.
class GraphPrintingFixture
{
protected:
    void setUpTestCase();
    void tearDownTestCase();
    void setUpTest();

    QString usePdfPrinter(
        const QString &name, QPageLayout::Orientation orientation = QPageLayout::Portrait);
    void enter(int screen);
    // The session's printer test, waited for.
    void testForPrinter();

    QTemporaryDir m_dir;
    RecordingStudent m_student;
    LessonSession *m_session = nullptr;
    PlotwiseDoc *m_doc = nullptr;
    GraphView *m_view = nullptr;
};

inline void GraphPrintingFixture::setUpTestCase()
{
    QVERIFY(m_dir.isValid());
    seedRand(20261216);
    setDefaultPrinterQuery([] { return true; });
    m_session = new LessonSession(m_student);
    m_doc = &m_session->document();
    m_view = new GraphView(*m_session);
    m_session->start();
    testForPrinter();
    QVERIFY(m_session->printerAvailable());
    m_view->resize(kClient);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

inline void GraphPrintingFixture::tearDownTestCase()
{
    delete m_view;
    delete m_session;
    setDefaultPrinterQuery({});
}

inline void GraphPrintingFixture::setUpTest()
{
    setDefaultPrinterQuery([] { return true; });
    m_session->setPrinterAvailable(true);
}

inline QString GraphPrintingFixture::usePdfPrinter(
    const QString &name, QPageLayout::Orientation orientation)
{
    QPrinter &printer = appPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.filePath(name);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    QFile::remove(path);
    return path;
}

inline void GraphPrintingFixture::testForPrinter()
{
    QObject context;
    bool answered = false;
    ::testForPrinter(*m_session, &context, [&answered] { answered = true; });
    QTRY_VERIFY(answered);
}

inline void GraphPrintingFixture::enter(int screen)
{
    m_doc->enterScreen(screen);
    m_view->onScreenShown(screen);
    m_view->repaint();
}
