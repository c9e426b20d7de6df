// SPDX-License-Identifier: MIT
// A whole lesson with the keyboard alone under a real X server (run by CTest
// inside xvfb-run): lesson 2, screens 15 to 20, and lesson 5's slope
// exercise with its two boxes typed into, with every key pressed
// through the X server by xdotool (XTEST), as a keyboard types them, into the
// program's main window running in this process. The key presses that lay
// the line are computed from the graph's geometry; the keys go in batches,
// each ended by a sentinel key whose effect shows that the X server's keys
// before it have all been handled (no fixed waits).
#include "exercise/line.h"
#include "grading/linefitcheck.h"
#include "graph/graphgeometry.h"
#include "graph/handledrag.h"
#include "qualityanswers.h"
#include "shellharness.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

constexpr int kToolTimeout = 30000;
constexpr int kKeyTimeout = 20000;

// Presses keys through the X server, on the window that has the focus.
bool pressKeys(const QStringList &keys)
{
    if (keys.isEmpty())
        return true;
    QProcess tool;
    tool.start(
        u"xdotool"_s, QStringList { u"key"_s, u"--clearmodifiers"_s, u"--delay"_s, u"4"_s } + keys);
    return tool.waitForFinished(kToolTimeout) && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}

// Types text through the X server into the window that has the focus.
bool typeText(const QString &text)
{
    QProcess tool;
    tool.start(u"xdotool"_s, { u"type"_s, u"--clearmodifiers"_s, u"--delay"_s, u"4"_s, text });
    return tool.waitForFinished(kToolTimeout) && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}

QPoint handle(RunningApp &run, int handle)
{
    return handlePixel(run.doc().graph(), run.graph().graphLayout(), run.doc().dataSet(), handle);
}

// The X key names for a move of (dx, dy) device pixels: Shift+arrow for each
// ten, an arrow for each one left over.
QStringList moveKeys(int dx, int dy)
{
    QStringList keys;
    const auto add = [&keys](const QString &key, int distance) {
        for (int i = 0; i < distance / 10; ++i)
            keys << u"shift+"_s + key;
        for (int i = 0; i < distance % 10; ++i)
            keys << key;
    };
    add(dx < 0 ? u"Left"_s : u"Right"_s, std::abs(dx));
    add(dy < 0 ? u"Up"_s : u"Down"_s, std::abs(dy));
    return keys;
}

QString handleKey(int handle)
{
    return handle == kStartHandle ? u"1"_s : handle == kMiddleHandle ? u"2"_s : u"3"_s;
}

// Chooses `handle`, presses `keys`, then chooses a sentinel handle, neither
// `handle` nor the one chosen now, and waits for that choice: every key
// before it has then been handled.
bool moveHandle(RunningApp &run, int handle, const QStringList &keys)
{
    const int chosen = run.graph().chosenHandle();
    int sentinel = 0;
    while (sentinel == handle || sentinel == chosen)
        ++sentinel;
    if (!pressKeys(QStringList { handleKey(handle) } + keys + QStringList { handleKey(sentinel) }))
        return false;
    return QTest::qWaitFor([&] { return run.graph().chosenHandle() == sentinel; }, kKeyTimeout);
}

} // namespace

class TestX11LessonKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lessonTwoWithKeysAlone();
    void slopeExerciseWithKeysAlone();

private:
    // Lays the line of the current exercise onto the correct line by keys.
    void fitLine(RunningApp &run);
    // Forward by Enter in the graph, the message answered with Enter.
    void forwardAndAnswer(RunningApp &run, int next);
    QTemporaryDir m_settings;
};

void TestX11LessonKeys::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs a real X server (the xcb platform)");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("needs xdotool");
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestX11LessonKeys::fitLine(RunningApp &run)
{
    run.graph().repaint();
    const GraphAxes &axes = run.doc().graph();
    const GraphLayout &layout = run.graph().graphLayout();
    const QLineF &correct = run.doc().dataSet().m_correctLine;
    const QPoint start = valueToPixel(axes, layout, correct.p1());
    const QPoint end = valueToPixel(axes, layout, correct.p2());
    const QPoint middle = valueToPixel(axes, layout, midpoint(correct));

    // The middle handle up or down to the correct line's middle height.
    const QPoint from = handle(run, kMiddleHandle);
    QVERIFY(moveHandle(run, kMiddleHandle, moveKeys(0, middle.y() - from.y())));
    QVERIFY(std::abs(handle(run, kMiddleHandle).y() - middle.y()) <= 1);
    // Then the ends, in the order the clamps allow.
    const bool startFirst = start.x() < handle(run, kEndHandle).x();
    const int first = startFirst ? kStartHandle : kEndHandle;
    const int second = startFirst ? kEndHandle : kStartHandle;
    for (const int handle : { first, second }) {
        const QPoint target = handle == kStartHandle ? start : end;
        const QPoint now = ::handle(run, handle);
        QVERIFY(moveHandle(run, handle, moveKeys(target.x() - now.x(), target.y() - now.y())));
        QCOMPARE(::handle(run, handle), target);
    }
    QCOMPARE(compareLines(run.doc().dataSet().m_studentLine, correct,
                 run.doc().dataSet().m_points.points, run.doc().dataSet().m_leftOutPoint),
        ResultCode::Correct);
    // The kept picture after the key moves is what a full paint draws.
    const QImage kept = run.graph().picture().copy();
    run.graph().repaint();
    QVERIFY(kept == run.graph().picture());
}

void TestX11LessonKeys::forwardAndAnswer(RunningApp &run, int next)
{
    const int n = run.screen();
    // The message, "Correct!", answered with Enter once it has the keyboard
    // (from within its own event loop).
    ModalAnswers answers;
    bool answered = false;
    answers.then([&answered](MessageDialog &dialog) {
        answered = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, kKeyTimeout)
            && pressKeys({ u"Return"_s });
    });
    QVERIFY(pressKeys({ u"Return"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.screen(), next, kKeyTimeout);
    QVERIFY(answered);
    QCOMPARE(answers.unexpected(), 0);
    QVERIFY(run.doc().screens()[n].m_completed);
    QTRY_VERIFY_WITH_TIMEOUT(run.frame().isActiveWindow(), kKeyTimeout);
}

void TestX11LessonKeys::lessonTwoWithKeysAlone()
{
    RunningApp run;
    QVERIFY(run.started());
    MainFrame &frame = run.frame();
    QProcess focus;
    focus.start(u"xdotool"_s, { u"windowfocus"_s, u"--sync"_s, QString::number(frame.winId()) });
    QVERIFY(focus.waitForFinished(kToolTimeout) && focus.exitCode() == 0);
    QTRY_VERIFY(frame.isActiveWindow());
    // The welcome screen's work: Forward.
    QTRY_VERIFY(
        QApplication::focusWidget() == static_cast<QWidget *>(run.control().forwardButton()));

    // F6 to the graph pane, again to the text pane; the lesson's accelerator
    // and Enter from there.
    QVERIFY(pressKeys({ u"F6"_s, u"F6"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), run.control().textBox(), kKeyTimeout);
    QVERIFY(pressKeys({ u"ctrl+2"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.screen(), 15, kKeyTimeout);
    QVERIFY(pressKeys({ u"Return"_s, u"KP_Add"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.screen(), 17, kKeyTimeout);
    // Alt+Left and Alt+Right, the keys a screen reader leaves to the program.
    QVERIFY(pressKeys({ u"alt+Left"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.screen(), 16, kKeyTimeout);
    QVERIFY(pressKeys({ u"alt+Right"_s, u"alt+Right"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.screen(), 18, kKeyTimeout);

    // The exercise puts the focus into the graph: its focus marks show.
    QTRY_VERIFY_WITH_TIMEOUT(run.graph().hasFocus(), kKeyTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(run.graph().focusMarksShown(), kKeyTimeout);
    // A plain 1 in the graph chooses the start handle and starts no lesson:
    // the sentinel after it shows that it has been handled.
    const QLineF before = run.doc().dataSet().m_studentLine;
    QVERIFY(moveHandle(run, kStartHandle, {}));
    QCOMPARE(run.screen(), 18);
    QCOMPARE(run.doc().dataSet().m_studentLine.x1(), before.x1());

    fitLine(run);
    if (QTest::currentTestFailed())
        return;
    forwardAndAnswer(run, 19);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(run.graph().hasFocus(), kKeyTimeout);
    fitLine(run);
    if (QTest::currentTestFailed())
        return;
    forwardAndAnswer(run, 20);
}

// Ctrl+5, keypad + to the slope exercise, and there the answer typed into
// the dialog's boxes (the first has the focus, Tab leads to the second,
// Enter presses OK), then Enter on the message.
void TestX11LessonKeys::slopeExerciseWithKeysAlone()
{
    RunningApp run;
    QVERIFY(run.started());
    MainFrame &frame = run.frame();
    QProcess focus;
    focus.start(u"xdotool"_s, { u"windowfocus"_s, u"--sync"_s, QString::number(frame.winId()) });
    QVERIFY(focus.waitForFinished(kToolTimeout) && focus.exitCode() == 0);
    QTRY_VERIFY(frame.isActiveWindow());
    QVERIFY(pressKeys({ u"ctrl+5"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.screen(), 45, kKeyTimeout);
    for (int n = 46; n <= 47; ++n) {
        QVERIFY(pressKeys({ u"KP_Add"_s }));
        QTRY_COMPARE_WITH_TIMEOUT(run.screen(), n, kKeyTimeout);
    }
    // Past the pattern exercise, which the walk in the window answers.
    run.doc().enterScreen(50);
    run.showScreen(50);
    const SlopeAnswer answer = qualitytest::rightSlope(run.doc().dataSet());
    QVERIFY(!answer.slope.isEmpty());

    ModalAnswers answers(kKeyTimeout);
    bool typed = false;
    bool read = false;
    answers
        .then([&typed, &answer](SlopeDialog &dialog) {
            typed = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, kKeyTimeout)
                && typeText(answer.slope) && pressKeys({ u"Tab"_s }) && typeText(answer.uncertainty)
                && pressKeys({ u"Return"_s });
        })
        .then([&read](MessageDialog &dialog) {
            read = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, kKeyTimeout)
                && pressKeys({ u"Return"_s });
        });
    QVERIFY(pressKeys({ u"KP_Add"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.screen(), 51, kKeyTimeout);
    QVERIFY(typed);
    QVERIFY(read);
    QCOMPARE(answers.unexpected(), 0);
    QVERIFY(answers.m_shown.last().startsWith(u"Correct! ("_s + answer.slope));
    QCOMPARE(run.doc().screens()[50].m_completed, true);
}

QTEST_MAIN(TestX11LessonKeys)
#include "x11_lessonkeys.moc"
