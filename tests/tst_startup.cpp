// SPDX-License-Identifier: MIT
// Starting without a display: the choice of Qt's platform and whether it has
// a display to show a window on, and the program itself run as a process
// with no display (its own message and exit code 1, not Qt's abort), and
// with --help and --version, which need no display.
#include "platform/display.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What --version writes: the name and the version of the project, as CMake
// knows it.
QString versionLine()
{
    // The line break at the end matters because the caller compares with startsWith: without it,
    // an expected 1.2 would also accept an output of 1.20.
    return u"Plotwise "_s + QStringLiteral(PLOTWISE_PROJECT_VERSION) + u'\n';
}

// The program with a clean graphical environment: no display of any kind,
// then `set` ("NAME=value") on top.
QProcessEnvironment programEnvironment(const QStringList &set)
{
    // The test's own environment is the base, so that PATH and library paths still reach the
    // program; only the variables that select a display are taken out.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM=offscreen in a developer's shell would let the program open its window and
    // wait, and a set DISPLAY would point it at a real server. XDG_SESSION_TYPE goes too, since
    // the value wayland alone changes which message missingDisplay_data expects.
    for (const QString &name :
        { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"XDG_SESSION_TYPE"_s })
        env.remove(name);
    // These come after the removal, so a test can put back one of the four names. Only the first
    // equals sign splits an entry: A=b=c sets A to b=c.
    for (const QString &entry : set)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return env;
}

// The result of one run. An exitCode of -1 means the program did not start or did not end in time,
// -2 that it crashed or was aborted; other values are the program's own.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end and blocks until then. QProcess collects both output channels during
// the wait, so a long message cannot stall the program on a full pipe.
Run runProgram(const QStringList &arguments, const QStringList &environment)
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment(environment));
    process.start(QStringLiteral(PLOTWISE_PROGRAM), arguments);
    Run run;
    // The wait also returns false when the program could not be started. After kill() a second
    // wait is needed, because destroying a QProcess whose child still runs gives a warning and
    // blocks.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = u"the program did not end"_s;
        return run;
    }
    // exitCode() has a meaning only after a normal exit, so an abort gets a value of its own that
    // cannot be mistaken for the expected 0 or 1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

// missingDisplay calls the display check inside the test, with an invented environment and an
// invented X server; the later tests start the real program through runProgram and judge its exit
// code and output.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingDisplay_data();
    void missingDisplay();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
    void informationWithoutDisplay_data();
    void informationWithoutDisplay();
    void otherPlatformFailureKeepsQtsMessage();

private:
    // Stands in for XDG_RUNTIME_DIR. It is a member so that the directory and the file in it last
    // through all rows; both are deleted with the test object.
    QTemporaryDir m_runtime;
};

void TestStartup::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // A compositor's socket, as far as the check can tell.
    QFile socket(m_runtime.filePath(u"wayland-test"_s));
    // The file is closed when the function returns but stays in the directory, empty. The name
    // wayland-gone in the table below is never created, which makes it the missing socket.
    QVERIFY(socket.open(QIODevice::WriteOnly));
}

void TestStartup::missingDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each entry is NAME=value; missingDisplay replaces @RUNTIME@ with the path of m_runtime.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("answeringX"); // the one X display that answers
    QTest::addColumn<QString>("missing"); // empty: a window can be opened

    const QStringList plain { u"plotwise"_s };
    QTest::newRow("nothing set") << plain << QStringList {} << QString()
                                 << u"DISPLAY is not set (no X server)"_s;
    QTest::newRow("X server answers")
        << plain << QStringList { u"DISPLAY=:0"_s } << u":0"_s << QString();
    QTest::newRow("X server does not answer") << plain << QStringList { u"DISPLAY=:5"_s } << u":0"_s
                                              << u"no X server answers at DISPLAY=:5"_s;
    // Only :7 answers here, so the row fails if DISPLAY=:0 is asked in place of the option's
    // value.
    QTest::newRow("-display names the server")
        << QStringList { u"plotwise"_s, u"-display"_s, u":7"_s } << QStringList { u"DISPLAY=:0"_s }
        << u":7"_s << QString();
    // The reverse case: :0 would answer, yet the silent :8 must be reported, so there is no
    // falling back from the option to DISPLAY.
    QTest::newRow("-display names a silent server")
        << QStringList { u"plotwise"_s, u"-display"_s, u":8"_s } << QStringList { u"DISPLAY=:0"_s }
        << u":0"_s << u"no X server answers at -display :8"_s;
    QTest::newRow("offscreen needs no display")
        << plain << QStringList { u"QT_QPA_PLATFORM=offscreen"_s } << QString() << QString();
    QTest::newRow("-platform offscreen needs no display")
        << QStringList { u"plotwise"_s, u"-platform"_s, u"offscreen"_s } << QStringList {}
        << QString() << QString();
    // Had the variable won, offscreen would need no display and the result would be empty; the
    // message shows that xcb was taken.
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << QStringList { u"plotwise"_s, u"-platform"_s, u"xcb"_s }
        << QStringList { u"QT_QPA_PLATFORM=offscreen"_s } << QString()
        << u"DISPLAY is not set (no X server)"_s;
    // What follows the colon is an option for the platform plugin and must not hide the name xcb.
    QTest::newRow("xcb with options, no DISPLAY")
        << plain << QStringList { u"QT_QPA_PLATFORM=xcb:nograb"_s } << QString()
        << u"DISPLAY is not set (no X server)"_s;
    QTest::newRow("Wayland compositor's socket")
        << plain
        << QStringList { u"WAYLAND_DISPLAY=wayland-test"_s, u"XDG_RUNTIME_DIR=@RUNTIME@"_s }
        << QString() << QString();
    // Both platforms are tried here, so the message has to give both reasons, Wayland first.
    QTest::newRow("Wayland socket missing, no X")
        << plain
        << QStringList { u"WAYLAND_DISPLAY=wayland-gone"_s, u"XDG_RUNTIME_DIR=@RUNTIME@"_s }
        << QString()
        << u"no Wayland compositor at WAYLAND_DISPLAY=wayland-gone, and DISPLAY is not set "
           u"(no X server)"_s;
    QTest::newRow("Wayland socket missing, X answers")
        << plain
        << QStringList { u"WAYLAND_DISPLAY=wayland-gone"_s, u"XDG_RUNTIME_DIR=@RUNTIME@"_s,
               u"DISPLAY=:0"_s }
        << u":0"_s << QString();
    QTest::newRow("Wayland session without a compositor")
        << plain << QStringList { u"XDG_SESSION_TYPE=wayland"_s, u"XDG_RUNTIME_DIR=@RUNTIME@"_s }
        << QString()
        << u"WAYLAND_DISPLAY is not set (no Wayland compositor), and DISPLAY is not set (no X "
           u"server)"_s;
    // Nothing is set for Wayland, so the first entry fails and the result depends on going on to
    // xcb after the semicolon.
    QTest::newRow("list of platforms, the second has a display")
        << plain << QStringList { u"QT_QPA_PLATFORM=wayland;xcb"_s, u"DISPLAY=:0"_s } << u":0"_s
        << QString();
}

void TestStartup::missingDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, answeringX);
    QFETCH(QString, missing);
    // Unlike programEnvironment, this starts empty, so that nothing of the desktop running the
    // test can change a row.
    QProcessEnvironment env;
    for (const QString &entry : environment) {
        QString value = entry.section(u'=', 1);
        value.replace(u"@RUNTIME@"_s, m_runtime.path());
        env.insert(entry.section(u'=', 0, 0), value);
    }
    QStringList asked;
    const QString found = platform::findMissingDisplay(
        arguments, env, [&asked, &answeringX](const QString &display) {
            asked << display;
            return display == answeringX;
        });
    QCOMPARE(found, missing);
    // The X server is asked only when X11 is to be tried and a display named.
    for (const QString &display : std::as_const(asked))
        QVERIFY(!display.isEmpty());
}

void TestStartup::programWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("missing");
    QTest::newRow("no DISPLAY") << QStringList {} << u"DISPLAY is not set"_s;
    // A display number no X server has a socket for.
    QTest::newRow("wrong DISPLAY")
        << QStringList { u"DISPLAY=:32765"_s } << u"no X server answers at DISPLAY=:32765"_s;
    QTest::newRow("X11 chosen, no DISPLAY")
        << QStringList { u"QT_QPA_PLATFORM=xcb"_s } << u"DISPLAY is not set"_s;
}

void TestStartup::programWithoutDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, missing);
    const Run run = runProgram({}, environment);
    // An abort by Qt would show as -2 here and a program left waiting as -1.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(u"Plotwise: there is no display to show the window on: "_s),
        qPrintable(run.err));
    QVERIFY2(run.err.contains(missing), qPrintable(run.err));
    QVERIFY2(run.err.contains(u"xvfb-run -a "_s + QStringLiteral(PLOTWISE_PROGRAM)),
        qPrintable(run.err));
    // The word belongs to the message Qt prints when no platform plugin can be started; its
    // absence shows that the program ended before Qt got that far.
    QVERIFY2(!run.err.contains(u"Reinstalling"_s), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

void TestStartup::informationWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::newRow("--version") << QStringList { u"--version"_s } << versionLine();
    QTest::newRow("-v") << QStringList { u"-v"_s } << versionLine();
    QTest::newRow("--help") << QStringList { u"--help"_s } << u"Usage: "_s;
    QTest::newRow("-h") << QStringList { u"-h"_s } << u"Usage: "_s;
    // The option's value xcb must be passed over to reach --version, and naming xcb without a
    // DISPLAY must not bring up the missing display message.
    QTest::newRow("Qt's option before --version")
        << QStringList { u"-platform"_s, u"xcb"_s, u"--version"_s } << versionLine();
}

void TestStartup::informationWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    const Run run = runProgram(arguments, {});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(output), qPrintable(run.out));
    // The help rows are recognised by the output they expect, so a changed usage text in the table
    // must still begin with Usage or these two checks are silently left out.
    if (output.startsWith(u"Usage"_s)) {
        QVERIFY(run.out.contains(u"--version"_s));
        QVERIFY(run.out.contains(u"graphing laboratory data"_s));
    }
    QVERIFY2(!run.err.contains(u"Reinstalling"_s), qPrintable(run.err));
}

void TestStartup::otherPlatformFailureKeepsQtsMessage()
{
    // Not a missing display but a platform Qt does not have: Qt's own
    // message and end stay, Plotwise's does not cover them.
    const Run run = runProgram({}, { u"QT_QPA_PLATFORM=nosuchplatform"_s, u"DISPLAY=:0"_s });
    // Qt ends with an abort when it cannot load the platform, which runProgram turns into -2.
    QCOMPARE(run.exitCode, -2);
    QVERIFY2(run.err.contains(u"nosuchplatform"_s), qPrintable(run.err));
    QVERIFY2(!run.err.contains(u"there is no display"_s), qPrintable(run.err));
}

// The guiless main creates only a QCoreApplication, so the test itself runs on a machine without a
// display.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
