// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Whether a window can be opened: the platforms Qt would try, in its order,
// chosen as Qt chooses them (the -platform argument, else QT_QPA_PLATFORM,
// else Wayland when the session is a Wayland one, then X11), and whether any
// of them has a display. X11 needs an X server that answers at DISPLAY (or
// the -display argument); Wayland a compositor's socket. Any other platform
// (offscreen, minimal, vnc, eglfs...) is taken as able to start: Qt says
// itself when it cannot.
//
// Returns an empty string when a window can be opened, otherwise what is
// missing, in words for the user ("DISPLAY is not set", "no X server
// answers at DISPLAY=:5"...). `canConnectX` asks an X server by its display
// name; the default one connects for a moment and hangs up. The program asks
// only once Qt has failed to start its platform: a bare X server (Xvfb)
// resets when its last client hangs up, and a Qt connecting just then fails.
QString findMissingDisplay(const QStringList &arguments, const QProcessEnvironment &environment,
    const std::function<bool(const QString &)> &canConnectX = {});

// The message of a program that has no display: what is missing and how to
// run the program anyway (`program` as the user started it).
QString noDisplayMessage(const QString &missing, const QString &program);

// Asks the X server named `display` (empty: the default one) whether it
// accepts a connection.
bool canConnectToX(const QString &display);

} // namespace platform
