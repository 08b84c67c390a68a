#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a Release build with CPack and runs lintian
# on it: any error or warning fails; informational notes are shown and pass.
# Another build type is skipped (status 77): the package is made from a
# Release build, with the distribution's hardening flags.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" \
  || { echo "skipped: $build is not a Release build"; exit 77; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$build" && "${CPACK:-cpack}" -G DEB -B "$out") > "$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi
debs=("$out"/*.deb)
((${#debs[@]} == 1)) && [[ -f "${debs[0]}" ]] || { echo "cpack made no single .deb:"; ls "$out"; exit 1; }
echo "$(basename "${debs[0]}")"

# --fail-on: the tags that fail the run; info and pedantic ones are only listed.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "${debs[0]}"
