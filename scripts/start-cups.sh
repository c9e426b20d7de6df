#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a real printer for the printing test: starts the CUPS scheduler when it
# is not running and sets up a cups-pdf queue, "Plotwise-PDF", as the default
# printer. Every job printed to it becomes a PDF file in the folder below
# (PLOTWISE_PRINT_DIR, /var/spool/plotwise-pdf unless set), where the test
# reads it back. Runs as root, or through sudo. Exits non-zero with the reason
# when the queue cannot be set up.
set -euo pipefail

QUEUE=Plotwise-PDF
PRINT_DIR=${PLOTWISE_PRINT_DIR:-/var/spool/plotwise-pdf}
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# cups-pdf reads cups-pdf-<name>.conf for the device cups-pdf:/<name>.
DEVICE_NAME=plotwise
CONF=/etc/cups/cups-pdf-${DEVICE_NAME}.conf

fail() {
    echo "start-cups: $*" >&2
    exit 1
}

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "needs root or sudo to start CUPS and add a queue"
    exec sudo -n env PLOTWISE_PRINT_DIR="$PRINT_DIR" "$0" "$@"
fi

for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
    command -v "$tool" >/dev/null \
        || fail "$tool is missing: install the Debian packages cups and printer-driver-cups-pdf"
done
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$PPD" ] \
    || fail "the cups-pdf backend is missing: install the Debian package printer-driver-cups-pdf"

# Every user's jobs land in the one folder, readable by the user who printed.
mkdir -p "$PRINT_DIR"
chmod 1777 "$PRINT_DIR"
cat >"$CONF" <<CONF
Out $PRINT_DIR
AnonDirName $PRINT_DIR
UserUMask 0022
Label 1
DecodeHexStrings 1
CONF

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q 'scheduler is running'
}

if ! scheduler_running; then
    mkdir -p /run/cups
    cupsd || fail "cupsd would not start"
    for _ in $(seq 1 60); do
        scheduler_running && break
        sleep 0.5
    done
    scheduler_running || fail "the CUPS scheduler did not come up"
fi

lpadmin -p "$QUEUE" -E -v "cups-pdf:/$DEVICE_NAME" -P "$PPD" \
    -D "Plotwise test printer (PDF files in $PRINT_DIR)" \
    || fail "lpadmin could not add the queue $QUEUE"
cupsenable "$QUEUE"
cupsaccept "$QUEUE"
lpadmin -d "$QUEUE" || fail "lpadmin could not make $QUEUE the default printer"
lpstat -d | grep -q "$QUEUE" || fail "$QUEUE is not the default printer"
echo "start-cups: default printer $QUEUE writes its PDF files to $PRINT_DIR"
