#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, runs the fuzz target for a minute, builds the
# sanitizer configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
FUZZ_SECONDS="${FUZZ_SECONDS:-60}" FUZZ_JOBS="$(nproc)" fuzz/run.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKELTARIS_SANITIZE=ON -DKELTARIS_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
