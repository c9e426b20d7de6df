// SPDX-License-Identifier: MIT
#include "app/plotwiseapp.h"
#include "platform/display.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What main() was given, for the message without a display.
QStringList g_arguments;

// Qt's messages while the QApplication is made, held back: without a display
// they would only come before Plotwise's own message.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};
std::vector<HeldMessage> g_heldMessages;
QtMessageHandler g_previousHandler = nullptr;

void passOn(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void passOnHeldMessages()
{
    for (const HeldMessage &held : g_heldMessages)
        passOn(held.type, QMessageLogContext(held.file, held.line, held.function, held.category),
            held.text);
    g_heldMessages.clear();
}

// Qt ends the program (a fatal message) when no platform can start. When
// that is for want of a display, Plotwise says so itself, with what is
// missing and how to run it anyway, and ends with status 1; any other cause
// (a broken installation) keeps Qt's own message.
void startUpMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        g_heldMessages.push_back(
            { type, context.file, context.line, context.function, context.category, text });
        return;
    }
    const QString missing
        = platform::findMissingDisplay(g_arguments, QProcessEnvironment::systemEnvironment());
    if (!missing.isEmpty()) {
        const QString program = g_arguments.value(0, QStringLiteral("plotwise"));
        std::fputs(platform::noDisplayMessage(missing, program).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    passOnHeldMessages();
    passOn(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 0; i < argc; ++i)
        g_arguments << QString::fromLocal8Bit(argv[i]);

    // --help and --version need no window, and so no display.
    {
        QCoreApplication core(argc, argv);
        if (PlotwiseApp::answerInformationOnly(QCoreApplication::arguments()))
            return 0;
    }

    // Qt decides itself whether its platform can start; the check of the
    // display runs only when it cannot (asking the X server beforehand would
    // cost every start a connection, and a bare X server resets when its last
    // client leaves).
    g_previousHandler = qInstallMessageHandler(startUpMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    passOnHeldMessages();

    PlotwiseApp theApp;
    if (!theApp.initInstance(QApplication::arguments()))
        return theApp.exitCode();
    return QApplication::exec();
}
