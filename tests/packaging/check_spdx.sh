#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming every source file of the project (C++, CMake, shell, Python)
# whose head lacks the licence's SPDX line: its first line, or its second
# after a "#!" line.  Generated and data files are not looked at.
# Usage: check_spdx.sh SOURCE_DIR
set -euo pipefail
cd "$1"
wanted='SPDX-License-Identifier: GPL-3.0-or-later'

# Files not yet added to git count too; outside a git checkout, every file
# but the build folders'.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  list() { git ls-files --cached --others --exclude-standard; }
else
  list() { find . -path './build*' -prune -o -type f -printf '%P\n'; }
fi

missing=()
checked=0
while IFS= read -r file; do
  case "$file" in
    *.cpp | *.h) comment='//' ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt) comment='#' ;;
    *) continue ;;
  esac
  [[ -f "$file" ]] || continue
  checked=$((checked + 1))
  head=$(head -n 2 "$file")
  first=${head%%$'\n'*}
  [[ "$first" == '#!'* ]] && head=${head#*$'\n'} || head=$first
  [[ "${head%%$'\n'*}" == "$comment $wanted" ]] || missing+=("$file")
done < <(list)

((checked > 0)) || { echo "found no source files in $PWD"; exit 1; }
if ((${#missing[@]})); then
  echo "no \"$wanted\" comment at the head of:"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
echo "$checked source files carry the SPDX line"
