// SPDX-License-Identifier: MIT
// Keys under a real X server (run by CTest inside xvfb-run): Qt's X11 key
// mapping differs from the offscreen platform's, so the keypad plus and minus
// keys are pressed here through the X server itself with xdotool. The real
// program is started and watched through screenshots; the running main window
// is also driven in this process to see the keys reach it with an axis edit
// box focused. The test checks too that the window shows both panes.
#include "graph/grapheditboxes.h"
#include "session/navigation.h"
#include "shellharness.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

constexpr int kToolTimeout = 15000;

// Runs xdotool with the arguments; returns its standard output, trimmed.
QString xdotool(const QStringList &arguments, bool *ok = nullptr)
{
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    const bool finished = tool.waitForFinished(kToolTimeout);
    if (ok)
        *ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QImage grabWindow(WId window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The share of a column's pixels, between two heights, that are dark or light.
double shareOfColumn(const QImage &image, int x, int top, int bottom, bool dark)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        const int grey = qGray(image.pixel(x, y));
        count += dark ? grey < 40 : grey > 180;
    }
    return double(count) / qMax(1, bottom - top);
}

// Presses a key through the X server, on the window that has the focus.
bool pressKey(const QString &key)
{
    bool ok = false;
    xdotool({ u"key"_s, u"--clearmodifiers"_s, key }, &ok);
    return ok;
}

} // namespace

class TestX11Keys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void realProgramMovesWithKeypadKeys();
    void keysReachCommandsFromEditBox();

private:
    QTemporaryDir m_settings;
};

void TestX11Keys::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs a real X server (the xcb platform)");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("needs xdotool");
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestX11Keys::realProgramMovesWithKeypadKeys()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, m_settings.path());
    environment.insert(u"XDG_DATA_HOME"_s, m_settings.path() + u"/data"_s);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(PLOTWISE_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });

    bool found = false;
    const QString id = xdotool(
        { u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s, u"^Plotwise$"_s }, &found);
    QVERIFY2(found && !id.isEmpty(), "the program's window did not appear");
    const WId window = id.section(u'\n', 0, 0).toULongLong();
    bool focused = false;
    xdotool({ u"windowfocus"_s, u"--sync"_s, QString::number(window) }, &focused);
    QVERIFY(focused);

    // The welcome screen once it has settled.
    QImage welcome;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QImage now = grabWindow(window);
            const bool settled = !now.isNull() && now == welcome;
            welcome = now;
            return settled;
        }(),
        10000);

    // Both panes: the graph's black pane on the left, the light text pane on
    // the right, below the bars.
    const int top = welcome.height() * 3 / 10;
    const int bottom = welcome.height() * 9 / 10;
    QVERIFY(shareOfColumn(welcome, welcome.width() / 4, top, bottom, true) > 0.9);
    QVERIFY(shareOfColumn(welcome, welcome.width() - 40, top, bottom, false) > 0.9);

    // Keypad plus: another screen; keypad minus: the welcome screen again.
    QVERIFY(pressKey(u"KP_Add"_s));
    QTRY_VERIFY_WITH_TIMEOUT(grabWindow(window) != welcome, 10000);
    QVERIFY(pressKey(u"KP_Subtract"_s));
    QTRY_VERIFY_WITH_TIMEOUT(grabWindow(window) == welcome, 10000);
    QCOMPARE(program.state(), QProcess::Running);
}

void TestX11Keys::keysReachCommandsFromEditBox()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    MainFrame &frame = run.frame();
    bool focused = false;
    xdotool({ u"windowfocus"_s, u"--sync"_s, QString::number(frame.winId()) }, &focused);
    QVERIFY(focused);
    QTRY_VERIFY(frame.isActiveWindow());

    // Without a box: keypad plus and minus move.
    run.graph().setFocus();
    QVERIFY(pressKey(u"KP_Add"_s));
    QTRY_COMPARE(run.screen(), 1);
    QVERIFY(pressKey(u"KP_Subtract"_s));
    QTRY_COMPARE(run.screen(), 0);

    // With the top box of scaling exercise 1 focused.
    run.doc().enterScreen(4);
    run.showScreen(4);
    QPointer<QLineEdit> box = run.graph().axisBoxes(Axis::Vertical).back();
    QTRY_VERIFY(box && box->hasFocus());
    bool typed = false;
    xdotool({ u"type"_s, u"12"_s }, &typed);
    QVERIFY(typed);
    QTRY_COMPARE(box->text(), u"12"_s);
    // Forward grades the boxes (the range misses the data) and types nothing.
    answers.then(pressOk);
    QVERIFY(pressKey(u"KP_Add"_s));
    QTRY_COMPARE(answers.remaining(), 0);
    QCOMPARE(run.screen(), 4);
    QCOMPARE(box->text(), u"12"_s);
    // A sentinel digit typed after the answer: had the keypad plus typed a
    // character once the message was gone, it would stand before the digit.
    QTRY_VERIFY(box && box->hasFocus());
    xdotool({ u"type"_s, u"5"_s }, &typed);
    QVERIFY(typed);
    QTRY_COMPARE(box->text(), u"125"_s);
    // Back leaves the exercise.
    QVERIFY(pressKey(u"KP_Subtract"_s));
    QTRY_COMPARE(run.screen(), 3);
    // A lesson key from a box.
    run.doc().enterScreen(4);
    run.showScreen(4);
    QTRY_VERIFY(!run.graph().axisBoxes(Axis::Vertical).empty()
        && run.graph().axisBoxes(Axis::Vertical).back()->hasFocus());
    QVERIFY(pressKey(u"ctrl+3"_s));
    QTRY_COMPARE(run.screen(), 23);
    QCOMPARE(answers.unexpected(), 0);
}

QTEST_MAIN(TestX11Keys)
#include "x11_keys.moc"
