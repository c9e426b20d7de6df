#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Plotwise and starts it. Arguments are
# passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

plotwise_install_packages "${PLOTWISE_PACKAGES[@]}"

echo "== Plotwise: building in build"
cmake -S . -B build
cmake --build build -j"$(plotwise_jobs)" --target plotwise plotwise_screens

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
Plotwise is built (build/plotwise), but there is no display to show it on:
neither DISPLAY nor WAYLAND_DISPLAY is set.

Run it on a desktop session, or over SSH with X forwarding (ssh -X), or in a
virtual X server:
    xvfb-run -a build/plotwise
(the packages xvfb and xauth provide xvfb-run).
MSG
    exit 1
fi

echo "== Plotwise: starting build/plotwise"
exec build/plotwise "$@"
