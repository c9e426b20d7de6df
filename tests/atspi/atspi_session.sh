#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command in a private accessibility session: call it inside
# dbus-run-session (a D-Bus session bus of its own) and xvfb-run (an X server
# of its own). It starts the accessibility bus launcher first, as a desktop
# does at log-in (a program started before it would not be seen), waits until
# the launcher has taken its name on the session bus, runs the command, then
# stops the launcher by its process id (its accessibility bus and registry go
# with it). The command's exit status is the script's.
set -u
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
    echo "atspi_session: $launcher is missing (Debian package at-spi2-core)" >&2
    exit 1
fi
"$launcher" --launch-immediately &
launcher_pid=$!
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then
        echo "atspi_session: the accessibility bus did not start" >&2
        kill "$launcher_pid" 2>/dev/null
        exit 1
    fi
    sleep 0.05
done
"$@"
status=$?
kill "$launcher_pid" 2>/dev/null
wait "$launcher_pid" 2>/dev/null
exit "$status"
