#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)"
if [ -x build/app/vantrel ]; then
  exec build/app/vantrel
fi
echo "Built. The window is not part of this version yet; what there is to run:"
echo "  tools/test.sh                      every test"
echo "  tools/bench.sh                     the benchmarks"
