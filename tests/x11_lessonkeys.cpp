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
bool PressKeys(const QStringList &keys)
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
bool TypeText(const QString &text)
{
    QProcess tool;
    tool.start(u"xdotool"_s, { u"type"_s, u"--clearmodifiers"_s, u"--delay"_s, u"4"_s, text });
    return tool.waitForFinished(kToolTimeout) && tool.exitStatus() == QProcess::NormalExit
        && tool.exitCode() == 0;
}

QPoint Handle(RunningApp &run, int handle)
{
    return HandlePixel(run.Doc().Graph(), run.Graph().Layout(), run.Doc().DataSet(), handle);
}

// The X key names for a move of (dx, dy) device pixels: Shift+arrow for each
// ten, an arrow for each one left over.
QStringList MoveKeys(int dx, int dy)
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

QString HandleKey(int handle)
{
    return handle == kStartHandle ? u"1"_s : handle == kMiddleHandle ? u"2"_s : u"3"_s;
}

// Chooses `handle`, presses `keys`, then chooses a sentinel handle, neither
// `handle` nor the one chosen now, and waits for that choice: every key
// before it has then been handled.
bool MoveHandle(RunningApp &run, int handle, const QStringList &keys)
{
    const int chosen = run.Graph().ChosenHandle();
    int sentinel = 0;
    while (sentinel == handle || sentinel == chosen)
        ++sentinel;
    if (!PressKeys(QStringList { HandleKey(handle) } + keys + QStringList { HandleKey(sentinel) }))
        return false;
    return QTest::qWaitFor([&] { return run.Graph().ChosenHandle() == sentinel; }, kKeyTimeout);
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
    void FitLine(RunningApp &run);
    // Forward by Enter in the graph, the message answered with Enter.
    void ForwardAndAnswer(RunningApp &run, int next);
    QTemporaryDir m_settings;
};

void TestX11LessonKeys::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs a real X server (the xcb platform)");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("needs xdotool");
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestX11LessonKeys::FitLine(RunningApp &run)
{
    run.Graph().repaint();
    const CGraphAxes &axes = run.Doc().Graph();
    const GraphLayout &layout = run.Graph().Layout();
    const QLineF &correct = run.Doc().DataSet().m_correctLine;
    const QPoint start = ValueToPixel(axes, layout, correct.p1());
    const QPoint end = ValueToPixel(axes, layout, correct.p2());
    const QPoint middle = ValueToPixel(axes, layout, Midpoint(correct));

    // The middle handle up or down to the correct line's middle height.
    const QPoint from = Handle(run, kMiddleHandle);
    QVERIFY(MoveHandle(run, kMiddleHandle, MoveKeys(0, middle.y() - from.y())));
    QVERIFY(std::abs(Handle(run, kMiddleHandle).y() - middle.y()) <= 1);
    // Then the ends, in the order the clamps allow.
    const bool startFirst = start.x() < Handle(run, kEndHandle).x();
    const int first = startFirst ? kStartHandle : kEndHandle;
    const int second = startFirst ? kEndHandle : kStartHandle;
    for (const int handle : { first, second }) {
        const QPoint target = handle == kStartHandle ? start : end;
        const QPoint now = Handle(run, handle);
        QVERIFY(MoveHandle(run, handle, MoveKeys(target.x() - now.x(), target.y() - now.y())));
        QCOMPARE(Handle(run, handle), target);
    }
    QCOMPARE(CompareLines(run.Doc().DataSet().m_studentLine, correct,
                 run.Doc().DataSet().m_points.points, run.Doc().DataSet().m_nLeftOutPoint),
        ResultCode::Correct);
    // The kept picture after the key moves is what a full paint draws.
    const QImage kept = run.Graph().Picture().copy();
    run.Graph().repaint();
    QVERIFY(kept == run.Graph().Picture());
}

void TestX11LessonKeys::ForwardAndAnswer(RunningApp &run, int next)
{
    const int n = run.Screen();
    // The message, "Correct!", answered with Enter once it has the keyboard
    // (from within its own event loop).
    ModalAnswers answers;
    bool answered = false;
    answers.Then([&answered](CMessageDlg &dialog) {
        answered = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, kKeyTimeout)
            && PressKeys({ u"Return"_s });
    });
    QVERIFY(PressKeys({ u"Return"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), next, kKeyTimeout);
    QVERIFY(answered);
    QCOMPARE(answers.Unexpected(), 0);
    QVERIFY(run.Doc().Screens()[n].m_bCompleted);
    QTRY_VERIFY_WITH_TIMEOUT(run.Frame().isActiveWindow(), kKeyTimeout);
}

void TestX11LessonKeys::lessonTwoWithKeysAlone()
{
    RunningApp run;
    QVERIFY(run.Started());
    CMainFrame &frame = run.Frame();
    QProcess focus;
    focus.start(u"xdotool"_s, { u"windowfocus"_s, u"--sync"_s, QString::number(frame.winId()) });
    QVERIFY(focus.waitForFinished(kToolTimeout) && focus.exitCode() == 0);
    QTRY_VERIFY(frame.isActiveWindow());
    // The welcome screen's work: Forward.
    QTRY_VERIFY(
        QApplication::focusWidget() == static_cast<QWidget *>(run.Control().ForwardButton()));

    // F6 to the graph pane, again to the text pane; the lesson's accelerator
    // and Enter from there.
    QVERIFY(PressKeys({ u"F6"_s, u"F6"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), run.Control().TextBox(), kKeyTimeout);
    QVERIFY(PressKeys({ u"ctrl+2"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), 15, kKeyTimeout);
    QVERIFY(PressKeys({ u"Return"_s, u"KP_Add"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), 17, kKeyTimeout);
    // Alt+Left and Alt+Right, the keys a screen reader leaves to the program.
    QVERIFY(PressKeys({ u"alt+Left"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), 16, kKeyTimeout);
    QVERIFY(PressKeys({ u"alt+Right"_s, u"alt+Right"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), 18, kKeyTimeout);

    // The exercise puts the focus into the graph: its focus marks show.
    QTRY_VERIFY_WITH_TIMEOUT(run.Graph().hasFocus(), kKeyTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(run.Graph().FocusMarksShown(), kKeyTimeout);
    // A plain 1 in the graph chooses the start handle and starts no lesson:
    // the sentinel after it shows that it has been handled.
    const QLineF before = run.Doc().DataSet().m_studentLine;
    QVERIFY(MoveHandle(run, kStartHandle, {}));
    QCOMPARE(run.Screen(), 18);
    QCOMPARE(run.Doc().DataSet().m_studentLine.x1(), before.x1());

    FitLine(run);
    if (QTest::currentTestFailed())
        return;
    ForwardAndAnswer(run, 19);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(run.Graph().hasFocus(), kKeyTimeout);
    FitLine(run);
    if (QTest::currentTestFailed())
        return;
    ForwardAndAnswer(run, 20);
}

// Ctrl+5, keypad + to the slope exercise, and there the answer typed into
// the dialog's boxes (the first has the focus, Tab leads to the second,
// Enter presses OK), then Enter on the message.
void TestX11LessonKeys::slopeExerciseWithKeysAlone()
{
    RunningApp run;
    QVERIFY(run.Started());
    CMainFrame &frame = run.Frame();
    QProcess focus;
    focus.start(u"xdotool"_s, { u"windowfocus"_s, u"--sync"_s, QString::number(frame.winId()) });
    QVERIFY(focus.waitForFinished(kToolTimeout) && focus.exitCode() == 0);
    QTRY_VERIFY(frame.isActiveWindow());
    QVERIFY(PressKeys({ u"ctrl+5"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), 45, kKeyTimeout);
    for (int n = 46; n <= 47; ++n) {
        QVERIFY(PressKeys({ u"KP_Add"_s }));
        QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), n, kKeyTimeout);
    }
    // Past the pattern exercise, which the walk in the window answers.
    run.Doc().EnterScreen(50);
    run.ShowScreen(50);
    const SlopeAnswer answer = qualitytest::RightSlope(run.Doc().DataSet());
    QVERIFY(!answer.strSlope.isEmpty());

    ModalAnswers answers(kKeyTimeout);
    bool typed = false;
    bool read = false;
    answers
        .Then([&typed, &answer](CSlopeDlg &dialog) {
            typed = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, kKeyTimeout)
                && TypeText(answer.strSlope) && PressKeys({ u"Tab"_s })
                && TypeText(answer.strUncertainty) && PressKeys({ u"Return"_s });
        })
        .Then([&read](CMessageDlg &dialog) {
            read = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, kKeyTimeout)
                && PressKeys({ u"Return"_s });
        });
    QVERIFY(PressKeys({ u"KP_Add"_s }));
    QTRY_COMPARE_WITH_TIMEOUT(run.Screen(), 51, kKeyTimeout);
    QVERIFY(typed);
    QVERIFY(read);
    QCOMPARE(answers.Unexpected(), 0);
    QVERIFY(answers.m_shown.last().startsWith(u"Correct! ("_s + answer.strSlope));
    QCOMPARE(run.Doc().Screens()[50].m_bCompleted, true);
}

QTEST_MAIN(TestX11LessonKeys)
#include "x11_lessonkeys.moc"
