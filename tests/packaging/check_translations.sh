#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a language lacks a text the window shows: the translation files
# are refreshed from the sources into a scratch folder, as the
# update_translations target would, and every message must be translated.
# A text added in the code without refreshing the files fails here too.
# Usage: check_translations.sh SOURCE_DIR LUPDATE
set -euo pipefail
source_dir=$1 lupdate=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$source_dir"/translations/vantrel_*.ts; do
  copy="$scratch/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -tr-function-alias QT_TRANSLATE_NOOP+=VANTREL_TEXT -no-obsolete -locations none \
    -I "$source_dir" -extensions cpp,h "$source_dir"/{windows,widgets,chart,core,imaging,export} -ts "$copy"
  python3 - "$copy" "$(basename "$ts")" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
missing = [(context.find('name').text, message.find('source').text)
           for context in ET.parse(sys.argv[1]).getroot()
           for message in context.findall('message')
           if message.find('translation').get('type') == 'unfinished' or not ''.join(message.find('translation').itertext()).strip()]
for context, source in missing:
    print(f'{sys.argv[2]}: not translated: {context}: {source}', file=sys.stderr)
sys.exit(1 if missing else 0)
PY
done
exit $status
