#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Plotwise and runs every test twice: in a
# normal build, and in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Any failure fails the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

plotwise_install_packages "${PLOTWISE_PACKAGES[@]}" "${PLOTWISE_TEST_PACKAGES[@]}"

run_suite() {
    local dir=$1
    shift
    echo "== Plotwise: building in $dir"
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j"$(plotwise_jobs)"
    echo "== Plotwise: testing in $dir"
    ctest --test-dir "$dir" --output-on-failure -j"$(plotwise_jobs)"
}

run_suite build
run_suite build-asan -DPLOTWISE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
