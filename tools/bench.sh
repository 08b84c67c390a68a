#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks with optimisation and runs them all; extra arguments
# go to every benchmark program (for example --benchmark_filter=Extract).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVANTREL_BENCH=ON
cmake --build build-bench -j"$(nproc)"
for program in build-bench/bench/*_bench; do
  echo "== ${program##*/}"
  "$program" "$@"
done
