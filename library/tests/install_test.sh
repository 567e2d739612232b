#!/bin/sh
# Installs the build tree into a temporary prefix, then builds and runs a small program against
# the installed copy, once through find_package(Keltaris) and once through pkg-config.
# Arguments: the build directory, the program's source directory, extra compiler flags.
set -eu
build="$1"
source="$2"
flags="${3:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for header in keltaris.h win16/win16.h win16/win16host.h win16/commctrl.h win16/win16/types.h; do
    test -f "$work/prefix/include/$header" || { echo "missing installed header $header"; exit 1; }
done

cmake -S "$source" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
"$work/cmake-build/installed_keltaris"

pcdir=$(dirname "$(find "$work/prefix" -name keltaris.pc | head -n 1)")
# shellcheck disable=SC2046
c++ -std=c++20 $flags "$source/main.cpp" -o "$work/pc-program" $(PKG_CONFIG_PATH="$pcdir" pkg-config --cflags --libs keltaris)
"$work/pc-program"
