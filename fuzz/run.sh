#!/bin/sh
# Builds the KELTARIS fuzz target with clang in build-fuzz and runs it for about a minute on
# the committed seed corpus. Exits non-zero when the fuzzer finds a fault.
# The layer's C++20 ranges need clang 16 or later with this system's standard library
# (scripts/setup.sh installs it).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"

CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELTARIS_FUZZ=ON -DKELTARIS_SANITIZE=ON -DKELTARIS_TESTS=OFF -DKELTARIS_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_keltaris -j"${FUZZ_JOBS:-4}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/fuzz/corpus/* "$work"/
cd "$work"
# The layer stays started until the process ends; fontconfig's configuration loading keeps
# memory that only its own shut-down would release.
LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp" WIN16_DRIVER=headless "$build/fuzz/fuzz_keltaris" -max_total_time="$seconds" -max_len=4096 \
    -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/" "$work"
