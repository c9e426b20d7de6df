// SPDX-License-Identifier: MIT
// What the pane of the student's own data says and does for a keyboard and
// screen reader user: Enter asking how the line compares with the best fit
// (which loses nothing), and the events that speak a handle and a result.
// The events reach a recorder only while a screen reader listens:
// atspi_owndataspeech runs this test in a private accessibility session,
// where they are checked too. The chart itself is tested in tst_owndatachart.
#include "app/owndatalink.h"
#include "app/workspacepane.h"
#include "app/workspacespeech.h"
#include "exercise/measurementsheet.h"
#include "grading/ownfitcheck.h"
#include "graph/handledrag.h"
#include "graph/owndataaccessible.h"
#include "owndataaccessiblefixture.h"
#include "session/workspacesession.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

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

class TestOwnDataSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void enterAsksForTheFitFirst();
    void enterComparesWithTheFit();
    void keysSpeakTheHandle();
    void quickKeysAreSpokenOnce();
    void resultsAreReadOut();
};

void TestOwnDataSpeech::initTestCase()
{
    QVERIFY(startRecordingEvents());
}

void TestOwnDataSpeech::init()
{
    recorded().clear();
}

// Enter before the best fit is shown: a short note in the results asks for
// it; the table, the line and the fit stay as they were.
void TestOwnDataSpeech::enterAsksForTheFitFirst()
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
void TestOwnDataSpeech::enterComparesWithTheFit()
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

void TestOwnDataSpeech::keysSpeakTheHandle()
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

void TestOwnDataSpeech::quickKeysAreSpokenOnce()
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
void TestOwnDataSpeech::resultsAreReadOut()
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

QTEST_MAIN(TestOwnDataSpeech)
#include "tst_owndataspeech.moc"
