#!/usr/bin/env bash
# Builds the picture-list benchmark in build-bench/ (Release) and runs it on
# the offscreen platform. The last two lines are the two ratios.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release \
  -DOSTRA_BUILD_TESTS=OFF -DOSTRA_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target bench_Pictures >/dev/null

export QT_QPA_PLATFORM=offscreen
export TZ=Asia/Shanghai
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORMTHEME=
# The list writes a debug line per cell it builds.
export QT_LOGGING_RULES="default.debug=false"
runtime_dir="$(mktemp -d)"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"
./build-bench/bench/bench_Pictures
