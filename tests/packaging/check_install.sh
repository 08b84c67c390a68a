#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh DESTDIR with the prefix a package uses and
# checks that exactly the expected files are there and the programs run.
# Usage: check_install.sh BUILD_DIR STAGE_DIR
set -euo pipefail
build=$1
stage=$2
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr > /dev/null

expected=(
  usr/bin/vantrel
  usr/bin/vantrel-batch
  usr/lib/vantrel/batch/vantrel-batch-locale.so
  usr/lib/vantrel/batch/vantrel-batch-pictures.so
  usr/lib/vantrel/batch/vantrel-batch-qt.so
  usr/share/applications/org.vantrel.spectrometer.desktop
  usr/share/doc/vantrel/changelog.Debian.gz
  usr/share/doc/vantrel/copyright
  usr/share/icons/hicolor/scalable/apps/org.vantrel.spectrometer.svg
  usr/share/lintian/overrides/vantrel
  usr/share/man/man1/vantrel-batch.1.gz
  usr/share/man/man1/vantrel.1.gz
  usr/share/metainfo/org.vantrel.spectrometer.metainfo.xml
)
for example in README.md {lamp,reference,sample}.{jpg,png}; do
  expected+=("usr/share/vantrel/examples/$example")
done
actual=$(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [[ "$actual" != "$wanted" ]]; then
  echo "installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$wanted") <(echo "$actual") || true
  exit 1
fi

# The installed programs, not the build's, answer without a display.
for program in vantrel vantrel-batch; do
  [[ -x "$stage/usr/bin/$program" ]] || { echo "usr/bin/$program is not executable"; exit 1; }
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/$program" --version)
  [[ "$version" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] \
    || { echo "$program --version printed \"$version\""; exit 1; }
done
# The installed tool finds its modules: the chart and a PNG need the Qt
# module, a comma locale's export the locale module.
examples="$stage/usr/share/vantrel/examples"
band=(--sample-blue 97,127 --sample-red 685,113 --width 31)
"$stage/usr/bin/vantrel-batch" --sample "$examples/sample.png" "${band[@]}" --plot "$stage/chart.svg" \
  || { echo "the installed vantrel-batch did not plot"; exit 1; }
[[ -s "$stage/chart.svg" ]] || { echo "the installed vantrel-batch wrote no chart"; exit 1; }
rm -f "$stage/chart.svg"
LC_ALL=de_DE.UTF-8 "$stage/usr/bin/vantrel-batch" --sample "$examples/sample.jpg" "${band[@]}" --export - \
  | grep -q '^1	400,5' || { echo "the installed vantrel-batch did not export in the user's format"; exit 1; }
# Compressed as Debian wants: gzip -9 with no name or time stamp kept.
for gzipped in usr/share/man/man1/vantrel.1.gz usr/share/man/man1/vantrel-batch.1.gz \
    usr/share/doc/vantrel/changelog.Debian.gz; do
  header=$(od -An -tx1 -N10 "$stage/$gzipped" | tr -d ' \n')
  # Bytes 3 to 8: no flags (no name), a zero time, "best compression".
  [[ "${header:6:12}" == 000000000002 ]] || { echo "$gzipped is not gzip -9n: header $header"; exit 1; }
done
echo "installed: ${#expected[@]} files"
