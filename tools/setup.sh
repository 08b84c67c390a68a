#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: those needed to build, run
# and package the program, and with --tests also those the tests, benchmarks
# and fuzz targets need.
set -euo pipefail
packages=(
  build-essential cmake pkg-config dpkg-dev
  qt6-base-dev qt6-svg-dev libqcustomplot-dev libjpeg62-turbo-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(
    clang libclang-rt-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libjpeg-turbo-progs valgrind
    desktop-file-utils appstream libxml2-utils groff-base mandoc lintian
    xvfb xauth dbus dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
