#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the window's main road through the accessibility tree (AT-SPI)
# alone: tools/drive_by_accessibility.py does the driving.  Needs a built
# window (tools/run.sh or tools/test.sh builds one) and Debian's xvfb,
# dbus, at-spi2-core and gir1.2-atspi-2.0 with python3-gi.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
xvfb-run -a -s "-screen 0 1400x900x24" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  cd "$0/examples"
  # On a loaded machine the new display has refused the window once ("could
  # not connect to display"); it is started again while it does not stay up.
  "$1/app/vantrel" &
  window=$!
  for attempt in 1 2; do
    sleep 2
    kill -0 $window 2>/dev/null && break
    "$1/app/vantrel" &
    window=$!
  done
  /usr/bin/python3 "$0/tools/drive_by_accessibility.py" "$0/examples" "$1/cli/vantrel-batch" "$2/export.txt"
  status=$?
  kill $window 2>/dev/null || true
  exit $status
' "$root" "$build" "$out"
