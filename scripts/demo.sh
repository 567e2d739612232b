#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELTARIS_TESTS=OFF -DKELTARIS_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/platform/win16sample "$@"
