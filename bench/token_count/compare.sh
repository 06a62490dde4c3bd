#!/bin/sh
# Compares our token counter with the tiktoken package on one text: counts and speeds.
# Usage: bench/token_count/compare.sh [text file]
# Without a file it counts a generated 10 MB mixed text (make_text.mjs). Builds the
# program and installs the package when they are missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD_DIR:-$root/build}
program=$build/bench/token_count

if [ ! -x "$program" ]; then
    [ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja
    cmake --build "$build" --target token_count
fi
[ -d "$here/node_modules/tiktoken" ] || npm --prefix "$here" install --no-audit --no-fund

if [ $# -ge 1 ]; then
    text=$1
else
    text=$build/bench/mixed-10mb.txt
    [ -f "$text" ] || node "$here/make_text.mjs" "$text" 10000000
fi
node "$here/compare.mjs" "$program" "$text"
