// SPDX-License-Identifier: MIT
#include "platform/display.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <xcb/xcb.h>

namespace {

// The context of this file's texts for translation.
struct DisplayCheck
{
    // Gives the struct a static tr(), so the free functions below can translate their texts
    // without a QObject.
    Q_DECLARE_TR_FUNCTIONS(DisplayCheck)
};

} // namespace

namespace platform {

namespace {

// The value of a Qt option given as "-name value", "--name value" or
// "-name=value"; the last one given counts, as in Qt. Empty when absent.
QString optionValue(const QStringList &arguments, const QString &name)
{
    QString value;
    // Starts at 1 because argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString arg = arguments.at(i);
        // Dropping one dash turns "--platform" into "-platform", so the two comparisons below
        // serve both spellings.
        if (arg.startsWith(QStringLiteral("--")))
            arg.remove(0, 1);
        if (arg == u'-' + name) {
            // The extra increment steps over the value, so it is not examined as an option itself.
            // An option that ends the list has no value and leaves an earlier one standing.
            if (i + 1 < arguments.size())
                value = arguments.at(++i);
        } else if (arg.startsWith(u'-' + name + u'=')) {
            // The 2 covers the dash and the equals sign: for "-platform=xcb" the name has 8
            // characters, and mid(10) leaves "xcb".
            value = arg.mid(name.size() + 2);
        }
    }
    return value;
}

// The platforms Qt tries, in its order (QGuiApplication's choice on Linux).
QStringList platformCandidates(const QStringList &arguments, const QProcessEnvironment &env)
{
    QString chosen = optionValue(arguments, QStringLiteral("platform"));
    if (chosen.isEmpty())
        chosen = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty())
        return chosen.split(u';', Qt::SkipEmptyParts);
    QStringList order;
    if (!env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || env.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland"))
        order << QStringLiteral("wayland");
    // X11 is added in a Wayland session too, as the fallback when no compositor's socket is found.
    order << QStringLiteral("xcb");
    return order;
}

// The compositor's socket the Wayland client library would connect to.
QString waylandSocket(const QProcessEnvironment &env)
{
    QString name = env.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    if (QDir::isAbsolutePath(name))
        return name;
    // A relative name is looked up in the runtime directory; without one the result is empty,
    // which the caller counts as no socket.
    const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(name);
}

} // namespace

QString findMissingDisplay(const QStringList &arguments, const QProcessEnvironment &environment,
    const std::function<bool(const QString &)> &canConnectX)
{
    // Gathers one reason per failed candidate; they are dropped as soon as a later candidate
    // proves usable.
    QStringList missing;
    for (const QString &candidate : platformCandidates(arguments, environment)) {
        // A platform may carry options after a colon, so "xcb:name=value" is compared as "xcb".
        const QString base = candidate.section(u':', 0, 0).trimmed();
        if (base == QStringLiteral("xcb")) {
            QString display = optionValue(arguments, QStringLiteral("display"));
            QString source = QStringLiteral("-display ");
            if (display.isEmpty()) {
                display = environment.value(QStringLiteral("DISPLAY"));
                source = QStringLiteral("DISPLAY=");
            }
            // Stops here because canConnectToX would take an empty name as the default display.
            if (display.isEmpty()) {
                missing << DisplayCheck::tr("DISPLAY is not set (no X server)");
                continue;
            }
            const bool answers = canConnectX ? canConnectX(display) : canConnectToX(display);
            if (answers)
                return {};
            missing << DisplayCheck::tr("no X server answers at %1%2").arg(source, display);
        } else if (base.startsWith(QStringLiteral("wayland"))) {
            const QString socket = waylandSocket(environment);
            // Only the socket's existence is tested; no connection is made to the compositor.
            if (!socket.isEmpty() && QFileInfo::exists(socket))
                return {};
            if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
                missing << DisplayCheck::tr("WAYLAND_DISPLAY is not set (no Wayland compositor)");
            else
                missing << DisplayCheck::tr("no Wayland compositor at WAYLAND_DISPLAY=%1")
                               .arg(environment.value(QStringLiteral("WAYLAND_DISPLAY")));
        } else {
            // offscreen, minimal, vnc, eglfs, linuxfb...: Qt's to judge.
            return {};
        }
    }
    // Two Wayland candidates, as in "wayland;wayland-egl", give the same reason twice.
    missing.removeDuplicates();
    return missing.join(DisplayCheck::tr(", and "));
}

QString noDisplayMessage(const QString &missing, const QString &program)
{
    // The two-argument arg() fills every marker in one pass, so %2 may appear twice and a percent
    // sign inside `missing` is not expanded again.
    return DisplayCheck::tr(
        "Plotwise: there is no display to show the window on: %1.\n"
        "Start Plotwise on a desktop, over SSH with X forwarding (ssh -X), or in a virtual X "
        "server (the packages xvfb and xauth):\n"
        "    xvfb-run -a %2\n"
        "or with no window at all, for tests: QT_QPA_PLATFORM=offscreen %2\n")
        .arg(missing, program);
}

bool canConnectToX(const QString &display)
{
    // Held in a variable so that the bytes outlive the xcb_connect call that reads them.
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t *connection
        = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    // xcb_connect returns an object even when it fails, so the error code decides, and a failed
    // connection must be released with xcb_disconnect as well.
    const bool connected = connection && xcb_connection_has_error(connection) == 0;
    if (connection)
        xcb_disconnect(connection);
    return connected;
}

} // namespace platform
