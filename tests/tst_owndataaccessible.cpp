// SPDX-License-Identifier: MIT
// The pane of the student's own data as assistive technology reads it,
// through Qt's own accessibility interfaces of the real widgets: a chart
// whose handles are sliders named by where they lie (in the data's units)
// and valued by their height, the live figures as its description, the
// focus marks a keyboard user sees, Enter asking how the line compares with
// the best fit (which loses nothing), and the events that speak a handle and
// a result. The events reach a recorder only while a screen reader listens:
// atspi_owndataaccessible runs this test in a private accessibility session,
// where they are checked too.
#include "accessibleevents.h"
#include "app/owndatalink.h"
#include "app/workspacepane.h"
#include "app/workspacespeech.h"
#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"
#include "grading/ownfitcheck.h"
#include "graph/handledrag.h"
#include "graph/owndataaccessible.h"
#include "graph/owndataview.h"
#include "ohmslawpane.h"
#include "session/workspacesession.h"
#include "sheetfixtures.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

#define REQUIRE_LISTENER()                                                                         \
    do {                                                                                           \
        if (!QAccessible::isActive())                                                              \
            QSKIP("No accessibility events without a listener: atspi_owndataaccessible checks "    \
                  "them");                                                                         \
    } while (false)

namespace {

// The names of the recorded events of one kind and role.
QStringList spoken(QAccessible::Event type, QAccessible::Role role)
{
    QStringList names;
    for (const RecordedEvent &event : recorded())
        if (event.type == type && event.role == role)
            names << event.name;
    return names;
}

constexpr QRgb kMagenta = 0xFF00FF;

// Eleven points about y = 1 + 1.5x over 0..10, alternately 0.5 above and
// below (the last on it).
SheetPoints points()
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

// The pane as it is on the screen, in device pixels.
QImage screenImage(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == colour)
                return true;
    }
    return false;
}

// The real workspace around a pane: a session with a table of the points
// above, the link that draws it and the speech that reads results out.
struct Workspace
{
    QTemporaryDir dir;
    QSettings settings { dir.filePath(u"settings.ini"_s), QSettings::IniFormat };
    WorkspaceSession session { &settings };
    OwnDataView view;
    OwnDataLink link { view, session };
    WorkspaceSpeech speech { view, session };
    Workspace()
    {
        session.setKeepFolder(dir.filePath(u"kept"_s));
        MeasurementSheet &sheet = session.sheet();
        sheet.setColumn(0, { u"Current"_s, u"mA"_s });
        sheet.setColumn(1, { u"Voltage"_s, u"V"_s });
        const SheetPoints points = ::points();
        for (std::size_t i = 0; i < points.x.size(); ++i) {
            sheet.setCell(qsizetype(i), 0, QString::number(points.x[i]));
            sheet.setCell(qsizetype(i), 1, QString::number(points.y[i]));
        }
        session.noteSheetEdited();
        view.resize(640, 480);
    }
    bool show()
    {
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        view.activateWindow();
        view.setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([this] { return view.hasFocus(); });
    }
};

} // namespace

class TestOwnDataAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chartWithItsFigures();
    void handlesAreSliders_data();
    void handlesAreSliders();
    void announcementInTheData_data();
    void announcementInTheData();
    void noHandlesOnAResidualPlot();
    void spaceStepsAlongTheLine_data();
    void spaceStepsAlongTheLine();
    void focusMarksByKeys();
    void enterAsksForTheFitFirst();
    void enterComparesWithTheFit();
    void keysSpeakTheHandle();
    void quickKeysAreSpokenOnce();
    void resultsAreReadOut();
};

void TestOwnDataAccessible::initTestCase()
{
    QVERIFY(startRecordingEvents());
}

void TestOwnDataAccessible::init()
{
    recorded().clear();
}

void TestOwnDataAccessible::chartWithItsFigures()
{
    Pane pane;
    QVERIFY(pane.show());
    QAccessibleInterface *iface = pane.iface();
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->text(QAccessible::Name), u"Graph of your data"_s);
    // The line y = 2.75 + 1.25x: the points at 7, 9 and 10 lie above it, the
    // one at 5 on it; the residuals' squares add up to 13.375.
    QCOMPARE(iface->text(QAccessible::Description),
        u"3 points above, 7 below, 1 on the line. Mean squared residual 1.22."_s);
    // Three sliders and the notice, which says nothing until a result.
    QCOMPARE(pane.children(QAccessible::Slider).size(), 3);
    const QList<QAccessibleInterface *> notices = pane.children(QAccessible::Notification);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first()->state().invisible);
    QCOMPARE(iface->indexOfChild(notices.first()), iface->childCount() - 1);

    // Made inside a parent while a screen reader listens (Qt then asks for
    // the interface before the view is constructed): the same chart.
    QWidget parent;
    auto *inside = new OwnDataView(&parent);
    inside->setPoints(points());
    inside->setStudentLine(QLineF(1, 4, 9, 14));
    QAccessibleInterface *insideIface = QAccessible::queryAccessibleInterface(inside);
    QVERIFY(insideIface);
    QCOMPARE(insideIface->role(), QAccessible::Chart);
    QCOMPARE(insideIface->childCount(), 4);
}

void TestOwnDataAccessible::handlesAreSliders_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QString>("position");
    QTest::addColumn<double>("value");
    QTest::newRow("start") << 0 << kStartHandle << u"Start handle at 1 mA, 4 V."_s << 4.0;
    QTest::newRow("middle") << 1 << kMiddleHandle << u"Middle handle at 5 mA, 9 V."_s << 9.0;
    QTest::newRow("end") << 2 << kEndHandle << u"End handle at 9 mA, 14 V."_s << 14.0;
}

void TestOwnDataAccessible::handlesAreSliders()
{
    QFETCH(int, place);
    QFETCH(int, handle);
    QFETCH(QString, position);
    QFETCH(double, value);
    Pane pane;
    QVERIFY(pane.show());
    QAccessibleInterface *slider = pane.children(QAccessible::Slider).value(place);
    QVERIFY(slider);
    QCOMPARE(slider->text(QAccessible::Name),
        position + u" Slope 1.25 V/mA. "_s + pane.view.figuresText());
    QAccessibleValueInterface *values = slider->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toDouble(), value);
    QCOMPARE(values->minimumValue().toDouble(), 0.0);
    QCOMPARE(values->maximumValue().toDouble(), 20.0);
    // It lies on its handle, and it is the chosen one's only when chosen.
    const QRect rect = slider->rect();
    QVERIFY(rect.contains(pane.view.mapToGlobal(pane.handleAt(handle))));
    QCOMPARE(bool(slider->state().selected), handle == kStartHandle);
    QCOMPARE(slider->parent(), pane.iface());
}

void TestOwnDataAccessible::announcementInTheData_data()
{
    QTest::addColumn<QString>("across");
    QTest::addColumn<QString>("up");
    QTest::addColumn<double>("xRange");
    QTest::addColumn<int>("xDivisions");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QString>("said");
    QTest::newRow("units, whole ticks")
        << u"Current (mA)"_s << u"Voltage (V)"_s << 10.0 << 5 << QLineF(1.27, 2, 8.5, 9.75)
        << kStartHandle << u"Start handle at 1.3 mA, 2 V. Slope 1.07 V/mA. F"_s;
    QTest::newRow("ticks in quarters: three decimals")
        << u"Time [s]"_s << u"Distance / m"_s << 1.0 << 4 << QLineF(0.1234, 0, 0.9, 3)
        << kStartHandle << u"Start handle at 0.123 s, 0 m. Slope 3.86 m/s. F"_s;
    QTest::newRow("no units") << u"Mass"_s << u"Length"_s << 10.0 << 5 << QLineF(1, 2, 9, 6)
                              << kEndHandle << u"End handle at 9, 6. Slope 0.5. F"_s;
    QTest::newRow("a unit up only")
        << u"Trial"_s << u"Time (s)"_s << 10.0 << 5 << QLineF(1, 2, 9, 6) << kMiddleHandle
        << u"Middle handle at 5, 4 s. Slope 0.5 s. F"_s;
    QTest::newRow("a unit across only")
        << u"Time (s)"_s << u"Count"_s << 10.0 << 5 << QLineF(1, 2, 9, 6) << kEndHandle
        << u"End handle at 9 s, 6. Slope 0.5 1/s. F"_s;
    QTest::newRow("slope just under a thousand, no exponent")
        << u"Current (mA)"_s << u"Voltage (V)"_s << 10.0 << 5 << QLineF(0, 0, 0.01, 9.997)
        << kStartHandle << u"Start handle at 0 mA, 0 V. Slope 1000 V/mA. F"_s;
    QTest::newRow("upright") << u"Current (mA)"_s << u"Voltage (V)"_s << 10.0 << 5
                             << QLineF(3, 2, 3, 6) << kEndHandle
                             << u"End handle at 3 mA, 6 V. Vertical. F"_s;
}

void TestOwnDataAccessible::announcementInTheData()
{
    QFETCH(QString, across);
    QFETCH(QString, up);
    QFETCH(double, xRange);
    QFETCH(int, xDivisions);
    QFETCH(QLineF, line);
    QFETCH(int, handle);
    QFETCH(QString, said);
    GraphAxes axes;
    axes.setXLabel(across);
    axes.setYLabel(up);
    axes.m_xMin = 0;
    axes.m_xRange = xRange;
    axes.m_xDivisions = xDivisions;
    axes.m_yMin = 0;
    axes.m_yRange = 20;
    axes.m_yDivisions = 4;
    QCOMPARE(ownHandleAnnouncement(axes, line, handle, u"F"_s), said);
    QCOMPARE(ownHandleAnnouncement(axes, line, kNoHandle, u"F"_s), QString());
}

void TestOwnDataAccessible::noHandlesOnAResidualPlot()
{
    Pane pane;
    QVERIFY(pane.show());
    pane.view.showResiduals(1.5, 1.0);
    QVERIFY(pane.children(QAccessible::Slider).isEmpty());
    QCOMPARE(pane.children(QAccessible::Notification).size(), 1);
    pane.view.showData();
    QCOMPARE(pane.children(QAccessible::Slider).size(), 3);
}

void TestOwnDataAccessible::spaceStepsAlongTheLine_data()
{
    QTest::addColumn<QList<int>>("keys"); // Qt::Key_Space, or -1 for Shift+Space
    QTest::addColumn<int>("chosen");
    QTest::newRow("space: the middle") << QList<int> { Qt::Key_Space } << int(kMiddleHandle);
    QTest::newRow("space twice: the end")
        << QList<int> { Qt::Key_Space, Qt::Key_Space } << int(kEndHandle);
    QTest::newRow("space thrice: the start again")
        << QList<int> { Qt::Key_Space, Qt::Key_Space, Qt::Key_Space } << int(kStartHandle);
    QTest::newRow("shift+space: back to the end") << QList<int> { -1 } << int(kEndHandle);
    QTest::newRow("space, shift+space: the start")
        << QList<int> { Qt::Key_Space, -1 } << int(kStartHandle);
}

void TestOwnDataAccessible::spaceStepsAlongTheLine()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, chosen);
    Pane pane;
    QVERIFY(pane.show());
    QCOMPARE(pane.view.chosenHandle(), int(kStartHandle));
    for (int key : keys)
        QTest::keyClick(
            &pane.view, Qt::Key_Space, key < 0 ? Qt::ShiftModifier : Qt::KeyboardModifiers());
    QCOMPARE(pane.view.chosenHandle(), chosen);
    // The chosen handle's slider is the selected one.
    const QList<QAccessibleInterface *> sliders = pane.children(QAccessible::Slider);
    QCOMPARE(sliders.size(), 3);
    const int place = chosen == kStartHandle ? 0 : chosen == kMiddleHandle ? 1 : 2;
    for (int i = 0; i < sliders.size(); ++i)
        QCOMPARE(bool(sliders[i]->state().selected), i == place);
}

// A frame along the edge and a square around the chosen handle while the
// keys act in the pane: on the screen only, never in the kept picture.
void TestOwnDataAccessible::focusMarksByKeys()
{
    Pane pane;
    QVERIFY(pane.show());
    pane.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane.view));
    // Reached by Tab (a window coming back keeps what was shown before).
    pane.view.clearFocus();
    QVERIFY(!pane.view.focusMarksShown());
    pane.view.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pane.view.hasFocus());
    QVERIFY(pane.view.focusMarksShown());
    QImage shown = screenImage(pane.view);
    QCOMPARE(shown.pixel(0, 0) & 0xFFFFFF, kMagenta);
    QCOMPARE(shown.pixel(shown.width() - 1, shown.height() / 2) & 0xFFFFFF, kMagenta);
    const auto squareLeftOf = [&](int handle) {
        const QPoint at = pane.view.handleDevicePixel(handle);
        const int half = qRound((HandleHitRadius + 3) * pane.view.pictureRatio());
        return QPoint(at.x() - half, at.y());
    };
    QCOMPARE(shown.pixel(squareLeftOf(kStartHandle)) & 0xFFFFFF, kMagenta);
    QVERIFY(!hasColour(pane.view.picture(), kMagenta));

    // The square follows the handle chosen.
    QTest::keyClick(&pane.view, Qt::Key_3);
    shown = screenImage(pane.view);
    QCOMPARE(shown.pixel(squareLeftOf(kEndHandle)) & 0xFFFFFF, kMagenta);
    QVERIFY(QColor(shown.pixel(squareLeftOf(kStartHandle))).rgb() != QColor(kMagenta).rgb());

    // The mouse hides them, a key brings them back.
    QTest::mouseClick(&pane.view, Qt::LeftButton, {}, QPoint(320, 240));
    QVERIFY(!pane.view.focusMarksShown());
    QVERIFY(!hasColour(screenImage(pane.view), kMagenta));
    QTest::keyClick(&pane.view, Qt::Key_2);
    QVERIFY(pane.view.focusMarksShown());
    QVERIFY(hasColour(screenImage(pane.view), kMagenta));
    QVERIFY(!hasColour(pane.view.picture(), kMagenta));

    // Gone with the focus.
    pane.view.clearFocus();
    QVERIFY(!pane.view.focusMarksShown());
    QVERIFY(!hasColour(screenImage(pane.view), kMagenta));
}

// Enter before the best fit is shown: a short note in the results asks for
// it; the table, the line and the fit stay as they were.
void TestOwnDataAccessible::enterAsksForTheFitFirst()
{
    Workspace workspace;
    WorkspacePane results(workspace.session);
    QVERIFY(workspace.show());
    const QStringList rows = ::rows(workspace.session.sheet());
    const auto line = workspace.view.studentLine();
    QVERIFY(line);
    QSignalSpy compared(&workspace.session, &WorkspaceSession::lineCompared);
    QTest::keyClick(&workspace.view, Qt::Key_Return);
    QCOMPARE(compared.size(), 1);
    const QString note = compared.first().first().toString();
    QVERIFY(note.contains(u"\"Show best fit\""_s));
    QCOMPARE(workspace.session.resultsText(), note);
    QVERIFY(results.results()->toPlainText().contains(note));
    QCOMPARE(::rows(workspace.session.sheet()), rows);
    QCOMPARE(workspace.view.studentLine(), line);
    QVERIFY(!workspace.session.isFitShown());

    // The fit shown, the note gives way to the fit's results.
    workspace.session.showFit(true);
    QVERIFY(!workspace.session.resultsText().contains(note));
    QVERIFY(!results.results()->toPlainText().contains(note));
}

// Enter with the fit shown: the comparison of the line the graph shows with
// the fit, as the results give it.
void TestOwnDataAccessible::enterComparesWithTheFit()
{
    Workspace workspace;
    QVERIFY(workspace.show());
    workspace.session.showFit(true);
    const QStringList rows = ::rows(workspace.session.sheet());
    QSignalSpy compared(&workspace.session, &WorkspaceSession::lineCompared);
    QTest::keyClick(&workspace.view, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(compared.size(), 1);
    const auto line = workspace.view.studentLine();
    QVERIFY(line);
    const auto comparison
        = compareWithFit(workspace.session.points().points, workspace.session.fitReport(), *line);
    QVERIFY(comparison);
    QCOMPARE(compared.first().first().toString(), comparison->text);
    QVERIFY(!comparison->text.isEmpty());
    QCOMPARE(::rows(workspace.session.sheet()), rows);
    QCOMPARE(workspace.view.studentLine(), line);
    QVERIFY(workspace.session.isFitShown());

    // Ctrl+Enter is not the pane's.
    QTest::keyClick(&workspace.view, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(compared.size(), 1);
}

void TestOwnDataAccessible::keysSpeakTheHandle()
{
    REQUIRE_LISTENER();
    Pane pane;
    QVERIFY(pane.show());
    pane.view.activateWindow();
    pane.view.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(pane.view.hasFocus());
    recorded().clear();
    const auto handleFocus = [] { return spoken(QAccessible::Focus, QAccessible::Slider); };
    QTest::keyClick(&pane.view, Qt::Key_3);
    QTRY_COMPARE(handleFocus().size(), 1);
    QCOMPARE(handleFocus().last(),
        u"End handle at 9 mA, 14 V. Slope 1.25 V/mA. "_s + pane.view.figuresText());

    QTest::keyClick(&pane.view, Qt::Key_Up, Qt::ShiftModifier);
    QTRY_COMPARE(handleFocus().size(), 2);
    QVERIFY(handleFocus()[0] != handleFocus()[1]);
    QVERIFY(handleFocus().last().startsWith(u"End handle at 9 mA, "_s));
    QAccessibleInterface *focused = pane.iface()->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->role(), QAccessible::Slider);
    QCOMPARE(focused->text(QAccessible::Name), handleFocus().last());
    QVERIFY(focused->valueInterface()->currentValue().toDouble() > 14.0);

    // A drag let go is spoken too.
    const QPoint start = pane.handleAt(kStartHandle);
    QTest::mousePress(&pane.view, Qt::LeftButton, {}, start);
    QTest::mouseMove(&pane.view, start - QPoint(0, 30));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, {}, start - QPoint(0, 30));
    QTRY_COMPARE(handleFocus().size(), 3);
    QVERIFY(handleFocus().last().startsWith(u"Start handle at 1 mA, "_s));
}

void TestOwnDataAccessible::quickKeysAreSpokenOnce()
{
    REQUIRE_LISTENER();
    Pane pane;
    QVERIFY(pane.show());
    pane.view.activateWindow();
    pane.view.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(pane.view.hasFocus());
    recorded().clear();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&pane.view, Qt::Key_Up);
    QTRY_COMPARE(spoken(QAccessible::Focus, QAccessible::Slider).size(), 1);
    QTest::qWait(400);
    const QStringList spoken = ::spoken(QAccessible::Focus, QAccessible::Slider);
    QCOMPARE(spoken.size(), 1);
    QCOMPARE(spoken.first(), pane.children(QAccessible::Slider).first()->text(QAccessible::Name));
}

// The results as they change, through the notice: the scale, the fit when
// shown and when its model changes; a residual plot says nothing new.
void TestOwnDataAccessible::resultsAreReadOut()
{
    REQUIRE_LISTENER();
    Workspace workspace;
    QVERIFY(workspace.show());
    recorded().clear();
    const auto notices = [] { return spoken(QAccessible::ObjectShow, QAccessible::Notification); };

    const OwnScale scale = workspace.session.scaleForMe();
    QTRY_COMPARE(notices().size(), 1);
    QCOMPARE(notices().last(), scale.text.simplified());
    QCOMPARE(ownResultNotice(workspace.view), scale.text.simplified());

    const OwnScaleVerdict verdict = workspace.session.checkScale();
    QTRY_COMPARE(notices().size(), 2);
    QCOMPARE(notices().last(), verdict.message.simplified());

    workspace.session.showFit(true);
    QTRY_COMPARE(notices().size(), 3);
    QCOMPARE(notices().last(), workspace.session.resultsText().simplified());
    QVERIFY(notices().last().contains(u"V/mA"_s));

    workspace.session.showResidualPlot(true);
    workspace.session.showResidualPlot(false);
    QTest::qWait(400);
    QCOMPARE(notices().size(), 3);

    workspace.session.setModel(FitModel::ThroughOrigin);
    QTRY_COMPARE(notices().size(), 4);
    QCOMPARE(notices().last(), workspace.session.resultsText().simplified());
    QVERIFY(notices()[3] != notices()[2]);

    // Enter in the graph reads the comparison out.
    QTest::keyClick(&workspace.view, Qt::Key_Return);
    QTRY_COMPARE(notices().size(), 5);
    const auto comparison = compareWithFit(workspace.session.points().points,
        workspace.session.fitReport(), *workspace.view.studentLine());
    QVERIFY(comparison);
    QCOMPARE(notices().last(), comparison->text.simplified());
}

QTEST_MAIN(TestOwnDataAccessible)
#include "tst_owndataaccessible.moc"
