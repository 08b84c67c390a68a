#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the example photographs into examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build --target example_photos -j"$(nproc)"
mkdir -p examples
build/tools/example_photos examples
