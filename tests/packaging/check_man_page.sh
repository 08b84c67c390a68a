#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a man page against its program: the page lints clean, its OPTIONS
# section has an entry for every option the program's --help lists and none
# that the program lacks, and each standard-error line given (by how it
# begins) is shown in --help and in the page's DIAGNOSTICS section.
# Usage: check_man_page.sh PROGRAM PAGE [LINE_BEGINNING...]
set -euo pipefail
program=$1
page=$2
name=$(basename "$page")
shift 2
# An installed page is gzipped; the tools below read it plain.
if [[ "$page" == *.gz ]]; then
  plain=$(mktemp --suffix=.1)
  trap 'rm -f "$plain"' EXIT
  gzip -dc "$page" > "$plain"
  page=$plain
fi
failed=0
fail() { echo "$name: $*"; failed=1; }

lint=$(LC_ALL=C groff -man -ww -z "$page" 2>&1; mandoc -Tlint "$page" 2>&1) || true
[[ -z "$lint" ]] || fail "lint: $lint"

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help)
# Options open a line of --help, indented by two spaces.
mapfile -t listed < <(sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p' <<< "$help" | LC_ALL=C sort -u)
((${#listed[@]} >= 2)) || fail "found no options in $program --help"

text=$(LC_ALL=C groff -man -Tascii -P-cbou "$page" 2>/dev/null)
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' <<< "$text"; }
# An entry is an option at the start of an indented line.
mapfile -t documented < <(section OPTIONS | sed -n 's/^ \{1,\}\(--[a-z][a-z-]*\).*/\1/p' | LC_ALL=C sort -u)
missing=$(LC_ALL=C comm -23 <(printf '%s\n' "${listed[@]}") <(printf '%s\n' "${documented[@]}"))
extra=$(LC_ALL=C comm -13 <(printf '%s\n' "${listed[@]}") <(printf '%s\n' "${documented[@]}"))
[[ -z "$missing" ]] || fail "no OPTIONS entry for" $missing
[[ -z "$extra" ]] || fail "OPTIONS lists what $program --help does not:" $extra

# Lines may be broken on the page, so words are compared with spaces squeezed.
diagnostics=$(section DIAGNOSTICS | tr -s ' \n' '  ')
for beginning in "$@"; do
  grep -qF -- "$beginning" <<< "$help" || fail "$program --help no longer shows \"$beginning\""
  grep -qF -- "$beginning" <<< "$diagnostics" || fail "DIAGNOSTICS does not show \"$beginning\""
done
exit $failed
