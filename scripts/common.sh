# SPDX-License-Identifier: MIT
# Shared by scripts/test.sh and scripts/run.sh: installs the Debian packages
# Plotwise needs to build, test and run, when any of them is missing.

# Build and run: Qt 6 Widgets, PrintSupport and Svg (with moc and the platform
# plugins), the compiler, CMake, libxcb with pkg-config (the display check
# at start-up), and a real sans-serif face for the graph font.
PLOTWISE_PACKAGES=(
    qt6-base-dev libqt6printsupport6 qt6-qpa-plugins qt6-svg-dev
    cmake make g++ pkg-config libxcb1-dev
    fonts-dejavu-core
)
# Tests only: a real X server and input for the keyboard tests; a CUPS
# scheduler (the printing test starts one of its own, in a temporary folder)
# and poppler's tools to read the printed pages back; the checkers of the
# desktop entry, the AppStream metadata and the Debian package; a private
# D-Bus session with the accessibility bus and Python's AT-SPI client, to
# read the program as a screen reader does, and the screen reader Orca itself
# (its speech is read from its debug output: no synthesiser is needed);
# clang-format (version 14 on Debian 12) for the check of the code's layout;
# Qt's lupdate (qt6-l10n-tools) for the check that the texts can be
# translated.
PLOTWISE_TEST_PACKAGES=(
    xvfb xauth xdotool x11-utils
    dbus-daemon dbus-bin at-spi2-core python3 python3-pyatspi orca
    poppler-utils
    cups-daemon cups-client
    desktop-file-utils appstream lintian dpkg-dev
    clang-format qt6-l10n-tools
)

plotwise_install_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        echo "Plotwise: installing missing packages with sudo: ${missing[*]}"
        sudo=(sudo)
    else
        echo "Plotwise: installing missing packages: ${missing[*]}"
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

plotwise_jobs() {
    nproc 2>/dev/null || echo 2
}
