#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and libFuzzer in build-fuzz and runs
# each for the given number of seconds (default 60), two at a time.  New
# inputs go to build-fuzz/corpus-work/<target>, seeded from tests/fuzz/corpus;
# crashes are written to build-fuzz/crashes/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(fuzz_picture fuzz_extraction fuzz_ratio fuzz_export fuzz_fields fuzz_calibration fuzz_calibration_file
  fuzz_series_file fuzz_batch_options fuzz_session_file)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVANTREL_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1
cmake --build build-fuzz -j2 --target vantrel_fuzzers

export UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen
run() {
  local t="$1" work="build-fuzz/corpus-work/$1" crashes="build-fuzz/crashes/$1"
  mkdir -p "$work" "$crashes"
  cp -n tests/fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  build-fuzz/tests/fuzz/"$t" "$work" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -malloc_limit_mb=1536 -timeout=30 -print_final_stats=1 -artifact_prefix="$crashes/" \
    >"build-fuzz/$t.log" 2>&1
}

status=0
running=0
for t in "${targets[@]}"; do
  if ((running == 2)); then
    wait -n || status=1
    running=$((running - 1))
  fi
  run "$t" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || status=1
  running=$((running - 1))
done

for t in "${targets[@]}"; do
  printf '%-16s %s\n' "$t" "$(grep -E '^#[0-9]+.*(DONE|cov:)' "build-fuzz/$t.log" | tail -1)"
done
for t in "${targets[@]}"; do
  if [ -n "$(ls -A "build-fuzz/crashes/$t")" ]; then
    echo "$t found a fault: build-fuzz/crashes/$t, build-fuzz/$t.log"
  fi
done
exit "$status"
