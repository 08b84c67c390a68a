#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs every test; the
# core's tests run under Valgrind too.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests
# Warnings are errors here; the Release build must print none either.
cmake -S . -B build-test -DVANTREL_SANITIZE=ON -DVANTREL_WERROR=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-test -j"$(nproc)"
ctest --test-dir build-test --output-on-failure -j"$(nproc)"
# Reads of uninitialised memory, which AddressSanitizer does not see: the
# core's tests under Valgrind, in a small build without sanitizers.
cmake -S . -B build-valgrind -DVANTREL_VALGRIND=ON -DVANTREL_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-valgrind -j"$(nproc)" --target vantrel_core_tests
ctest --test-dir build-valgrind -L valgrind --output-on-failure -j"$(nproc)"
# The fuzz targets, built with clang and libFuzzer, replay their saved corpora.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVANTREL_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1
cmake --build build-fuzz -j"$(nproc)" --target vantrel_fuzzers
ctest --test-dir build-fuzz --output-on-failure
