#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the installed desktop entry and AppStream metadata, and checks
# that they, the icon and the programs agree on the application id, the
# binaries and the version.
# Usage: check_desktop_metadata.sh USR_DIR (the installed /usr)
set -euo pipefail
usr=$1
failed=0
fail() { echo "$*"; failed=1; }

metainfo=$(echo "$usr"/share/metainfo/*.metainfo.xml)
[[ -f "$metainfo" ]] || { echo "no single metainfo file: $metainfo"; exit 1; }
id=$(sed -n 's:^ *<id>\(.*\)</id> *$:\1:p' "$metainfo")
[[ "$(basename "$metainfo")" == "$id.metainfo.xml" ]] || fail "metainfo file not named after its id \"$id\""
desktop=$usr/share/applications/$id.desktop
icon=$usr/share/icons/hicolor/scalable/apps/$id.svg
[[ -f "$desktop" ]] || { echo "no desktop file $id.desktop"; exit 1; }

# Hints are advice; errors and warnings fail.
if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -Eq ' (error|warning): ' <<< "$out"; then
  fail "desktop-file-validate: $out"
fi
# Any issue at all fails, down to the pedantic ones.  No network: the
# screenshot's address is not fetched.
if ! out=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) \
    || grep -Eq '^[EWIP]: ' <<< "$out"; then
  fail "appstreamcli validate: $out"
fi
if ! out=$(appstreamcli validate-tree --pedantic --no-net --no-color "$(dirname "$usr")" 2>&1) \
    || grep -Eq '^[EWIP]: ' <<< "$out"; then
  fail "appstreamcli validate-tree: $out"
fi

entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(entry Icon)" == "$id" ]] || fail "Icon=$(entry Icon), not the id $id"
[[ -f "$icon" ]] || fail "no icon $icon"
xmllint --noout "$icon" || fail "the icon is not well-formed XML"
grep -q '<svg[ >]' "$icon" || fail "the icon is not an SVG picture"
exec_line=$(entry Exec)
# The window takes a sample's and a reference's photograph from a file manager.
[[ " $exec_line " == *" %F "* ]] || fail "Exec=$exec_line does not take the files opened with it (%F)"
[[ "$(entry MimeType)" == *image/jpeg\;* ]] || fail "MimeType=$(entry MimeType) does not offer JPEG photographs"
[[ -x "$usr/bin/${exec_line%% *}" ]] || fail "Exec=$exec_line names no installed program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $id.desktop"

mapfile -t binaries < <(sed -n 's:^ *<binary>\(.*\)</binary> *$:\1:p' "$metainfo")
for program in vantrel vantrel-batch; do
  printf '%s\n' "${binaries[@]}" | grep -qx "$program" || fail "the metainfo does not provide $program"
done
for binary in "${binaries[@]}"; do
  [[ -x "$usr/bin/$binary" ]] || fail "the metainfo provides $binary, which is not installed"
done

version=$("$usr/bin/vantrel" --version)
version=${version##* }
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" \
  || fail "no release $version (the program's version) in the metainfo"
exit $failed
