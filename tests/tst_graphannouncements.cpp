// SPDX-License-Identifier: MIT
// What the graph pane announces to assistive technology as it changes, read
// through Qt's own accessibility events of the real widgets: the events that
// announce a moved line (a mouse drag with QTest input and a drag step called
// directly), a new screen and a revealed correct line, the handles the keys
// move and when they are spoken (after a key, a run of keys, a drag), and the
// notice of a new screen. What the pane and the dialogs say when asked is
// tested in tst_lessonaccessiblenames.
#include "app/controlview.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "feedbackrecorder.h"
#include "grading/linefitcheck.h"
#include "grading/sumofdifferentials.h"
#include "graph/graphaccessible.h"
#include "graph/graphdescription.h"
#include "graph/graphgeometry.h"
#include "graph/handledrag.h"
#include "graphaccessiblefixture.h"
#include "platform/exactpainter.h"
#include "recordingstudent.h"
#include "session/lessonsession.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>

namespace {

int countEvents(QObject *object, QAccessible::Event type)
{
    int n = 0;
    for (const RecordedEvent &event : recorded())
        if (event.object == object && event.type == type)
            ++n;
    return n;
}

} // namespace

class TestGraphAnnouncements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dragStepAnnouncesTheMovedLine();
    void directDragStepAnnouncesTheMovedLine();
    void newScreenAnnouncesNameAndDescription();
    void revealedCorrectLineIsAnnounced();
    void keysAnnounceTheHandle();
    void quickKeysAreSpokenOnce();
    void newScreenShowsTheNotice();
};

void TestGraphAnnouncements::initTestCase()
{
    QVERIFY(startRecordingEvents());
}

void TestGraphAnnouncements::init()
{
    recorded().clear();
}

// A mouse drag of the end handle: the pane announces the changed description
// at every step, which gives the line's new end.
void TestGraphAnnouncements::dragStepAnnouncesTheMovedLine()
{
    Pane pane(18);
    QVERIFY(pane.ready());
    const QString before = pane.description();
    recorded().clear();

    const GraphAxes &axes = pane.doc.graph();
    const DataSet &data = pane.doc.dataSet();
    const QPoint end = handlePixel(axes, pane.view.graphLayout(), data, kEndHandle);
    const QPoint target = end - QPoint(40, 60);
    QVERIFY(isInPlot(pane.view.graphLayout(), target.x(), target.y()));
    QTest::mousePress(&pane.view, Qt::LeftButton, {}, end);
    QCOMPARE(pane.view.dragHandle(), kEndHandle);
    QTest::mouseMove(&pane.view, target);
    QTest::mouseRelease(&pane.view, Qt::LeftButton, {}, target);

    const QString after = pane.description();
    QVERIFY(after != before);
    const QPointF moved = pixelToValue(axes, pane.view.graphLayout(), target.x(), target.y());
    QCOMPARE(data.m_studentLine.x2(), moved.x());
    const QString endText = u"to (%1, %2)"_qs.arg(
        axisValueText(axes.m_xFormat, moved.x()), axisValueText(axes.m_yFormat, moved.y()));
    QVERIFY2(after.contains(endText), qPrintable(after + u" lacks "_qs + endText));

    REQUIRE_LISTENER();
    QCOMPARE(countEvents(&pane.view, QAccessible::DescriptionChanged), 1);
    QCOMPARE(pane.view.spokenDescription(), after);

    // A move that changes nothing (outside the plot: the line freezes) says
    // nothing new.
    recorded().clear();
    QTest::mousePress(&pane.view, Qt::LeftButton, {},
        handlePixel(axes, pane.view.graphLayout(), data, kEndHandle));
    QTest::mouseMove(&pane.view, QPoint(2, 2));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(countEvents(&pane.view, QAccessible::DescriptionChanged), 0);
}

// The drag step itself, as a key move would take it: new line, redraw on the
// kept picture, shown on the pane. The sum of differentials is read out too.
void TestGraphAnnouncements::directDragStepAnnouncesTheMovedLine()
{
    Pane pane(41);
    QVERIFY(pane.ready());
    GraphAxes &axes = pane.doc.graph();
    DataSet &data = pane.doc.dataSet();
    const QString sumBefore = sumOfDifferentialsText(data).simplified();
    QVERIFY(pane.description().contains(sumBefore));
    recorded().clear();

    QPoint current
        = handlePixel(axes, pane.view.graphLayout(), data, kMiddleHandle) - QPoint(0, 25);
    const QLineF line = draggedLine(axes, pane.view.graphLayout(), data.m_studentLine,
        kMiddleHandle, current, handlePixel(axes, pane.view.graphLayout(), data, kMiddleHandle));
    pane.view.showDraggedLine(line);

    const QString after = pane.description();
    const QString sumAfter = sumOfDifferentialsText(data).simplified();
    QVERIFY(sumAfter != sumBefore);
    QVERIFY2(after.contains(sumAfter), qPrintable(after));
    QVERIFY(after.contains(u"Your line from (%1, %2)"_qs.arg(
        axisValueText(axes.m_xFormat, line.x1()), axisValueText(axes.m_yFormat, line.y1()))));

    REQUIRE_LISTENER();
    QCOMPARE(countEvents(&pane.view, QAccessible::DescriptionChanged), 1);
    QCOMPARE(countEvents(&pane.view, QAccessible::NameChanged), 0);
    QCOMPARE(pane.view.spokenDescription(), after);
}

// Entering another screen: the next paint announces the new name and
// description, once each; a paint of the same picture announces nothing.
void TestGraphAnnouncements::newScreenAnnouncesNameAndDescription()
{
    REQUIRE_LISTENER();
    Pane pane(15);
    QVERIFY(pane.ready());
    QCOMPARE(pane.view.spokenDescription(), u"Lesson 2: Best Fit Line"_qs);
    recorded().clear();
    pane.view.repaint();
    QCOMPARE(recorded().size(), 0);

    pane.doc.enterScreen(18);
    pane.view.repaint();
    QCOMPARE(countEvents(&pane.view, QAccessible::NameChanged), 1);
    QCOMPARE(countEvents(&pane.view, QAccessible::DescriptionChanged), 1);
    QCOMPARE(pane.view.spokenName(), pane.doc.graph().m_title.simplified());
    QVERIFY(pane.view.spokenDescription().contains(u"Your line from"_qs));
}

// The sixth failed check puts the correct line in the student's place: the
// repaint it asks for announces what the pane now shows.
void TestGraphAnnouncements::revealedCorrectLineIsAnnounced()
{
    Pane pane(18);
    QVERIFY(pane.ready());
    DataSet &data = pane.doc.dataSet();
    const GraphAxes &axes = pane.doc.graph();
    QVERIFY(pane.description().contains(u"Your line from"_qs));
    QVERIFY(!pane.description().contains(u"Yellow line"_qs));
    // A line far too flat fails every time.
    data.m_studentLine = QLineF(
        data.m_correctLine.p1(), QPointF(data.m_correctLine.x2(), data.m_correctLine.y1()));
    data.m_failedAttempts = 0;
    RecordingStudent feedback;
    recorded().clear();
    ResultCode result = ResultCode::Correct;
    for (int attempt = 0; attempt <= kMaxFailedAttempts; ++attempt)
        result = checkFittedLine(data, feedback);
    QCOMPARE(result, ResultCode::AttemptsExceeded);
    pane.view.update();
    QCOMPARE(feedback.messages().size(), kMaxFailedAttempts);

    const QString correct = u"Yellow line from (%1, %2) to (%3, %4)"_qs.arg(
        axisValueText(axes.m_xFormat, data.m_correctLine.x1()),
        axisValueText(axes.m_yFormat, data.m_correctLine.y1()),
        axisValueText(axes.m_xFormat, data.m_correctLine.x2()),
        axisValueText(axes.m_yFormat, data.m_correctLine.y2()));
    QVERIFY2(pane.description().contains(correct), qPrintable(pane.description()));
    QVERIFY(!pane.description().contains(u"Your line"_qs));

    REQUIRE_LISTENER();
    QTRY_COMPARE(countEvents(&pane.view, QAccessible::DescriptionChanged), 1);
    QCOMPARE(pane.view.spokenDescription(), pane.description());
}

// Choosing a handle and moving it: once the keys rest, the handle takes the
// focus inside the pane, named by where it is now.
void TestGraphAnnouncements::keysAnnounceTheHandle()
{
    REQUIRE_LISTENER();
    Pane pane(18);
    QVERIFY(pane.ready());
    pane.view.activateWindow();
    pane.view.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(pane.view.hasFocus());
    recorded().clear();
    auto handleFocus = [&] {
        QList<RecordedEvent> focus;
        for (const RecordedEvent &event : recorded())
            if (event.object == &pane.view && event.type == QAccessible::Focus
                && event.role == QAccessible::Slider)
                focus << event;
        return focus;
    };
    QTest::keyClick(&pane.view, Qt::Key_3);
    QTRY_COMPARE(handleFocus().size(), 1);
    QCOMPARE(handleFocus().last().name, handleAnnouncement(&pane.doc, kEndHandle));
    QVERIFY(handleFocus().last().name.startsWith(u"End handle at "_qs));

    QTest::keyClick(&pane.view, Qt::Key_Up);
    QTRY_COMPARE(handleFocus().size(), 2);
    QCOMPARE(handleFocus().last().name, handleAnnouncement(&pane.doc, kEndHandle));
    QVERIFY(handleFocus()[0].name != handleFocus()[1].name);
    QAccessibleInterface *focused = pane.iface()->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->role(), QAccessible::Slider);
    QCOMPARE(focused->text(QAccessible::Name), handleFocus().last().name);

    // A mouse drag ends spoken too.
    const QPoint start
        = handlePixel(pane.doc.graph(), pane.view.graphLayout(), pane.doc.dataSet(), kStartHandle);
    QTest::mousePress(&pane.view, Qt::LeftButton, {}, start);
    QTest::mouseMove(&pane.view, start - QPoint(0, 30));
    QTest::mouseRelease(&pane.view, Qt::LeftButton, {}, start - QPoint(0, 30));
    QTRY_COMPARE(handleFocus().size(), 3);
    QVERIFY(handleFocus().last().name.startsWith(u"Start handle at "_qs));
}

// A run of presses faster than speech: one announcement, of where the run
// ended, instead of one per press.
void TestGraphAnnouncements::quickKeysAreSpokenOnce()
{
    REQUIRE_LISTENER();
    Pane pane(18);
    QVERIFY(pane.ready());
    pane.view.activateWindow();
    pane.view.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(pane.view.hasFocus());
    recorded().clear();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&pane.view, Qt::Key_Up);
    auto spoken = [&] {
        QStringList names;
        for (const RecordedEvent &event : recorded())
            if (event.type == QAccessible::Focus && event.role == QAccessible::Slider)
                names << event.name;
        return names;
    };
    QTRY_COMPARE(spoken().size(), 1);
    QTest::qWait(500);
    QCOMPARE(spoken().size(), 1);
    QCOMPARE(spoken().first(), handleAnnouncement(&pane.doc, kStartHandle));
}

// Forward to a new screen: the notice shows with the screen's title and
// first sentence and what the graph shows.
void TestGraphAnnouncements::newScreenShowsTheNotice()
{
    REQUIRE_LISTENER();
    RecordingStudent student;
    LessonSession session(student);
    PlotwiseDoc &doc = session.document();
    QSplitter splitter;
    auto *view = new GraphView(session, &splitter);
    auto *control = new ControlView(&splitter);
    splitter.resize(900, 500);
    control->initialUpdate(&session);
    view->onScreenShown(session.screen());
    splitter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    splitter.activateWindow();
    QTRY_VERIFY(splitter.isActiveWindow());
    recorded().clear();
    auto notices = [] {
        QStringList names;
        for (const RecordedEvent &event : recorded())
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
                names << event.name;
        return names;
    };
    // Two screens in a quick run: only the last is told.
    doc.enterScreen(16);
    session.forward();
    QCOMPARE(session.screen(), 17);
    session.forward();
    QCOMPARE(session.screen(), 18);
    QTRY_COMPARE(notices().size(), 1);
    const QString text = control->textBox()->toPlainText();
    QCOMPARE(notices().first(), screenAnnouncement(&doc, text));
    QVERIFY2(notices().first().startsWith(text.section(u'\n', 0, 0).simplified()),
        qPrintable(notices().first()));
    QVERIFY(notices().first().endsWith(
        u"The graph has changed: "_qs + graphAccessibleName(&doc) + u'.'));
    // The same screen shown again (a check that fails) is no new screen.
    doc.dataSet().setStudentLine(QLineF(0, 0, 0.001, 1000));
    session.forward();
    QCOMPARE(session.screen(), 18);
    QTest::qWait(400);
    QCOMPARE(notices().size(), 1);

    // A screen reached while another window has the keyboard (a dialog) is
    // told once the window has it back.
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QTRY_VERIFY(dialog.isActiveWindow());
    doc.dataSet().setStudentLine(doc.dataSet().m_correctLine);
    session.forward();
    QCOMPARE(session.screen(), 19);
    QTest::qWait(400);
    QCOMPARE(notices().size(), 1);
    dialog.close();
    splitter.activateWindow();
    QTRY_COMPARE(notices().size(), 2);
    QCOMPARE(notices().last(), screenAnnouncement(&doc, control->textBox()->toPlainText()));
}

QTEST_MAIN(TestGraphAnnouncements)
#include "tst_graphannouncements.moc"
