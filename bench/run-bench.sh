#!/usr/bin/env bash
# run-bench.sh <target>...: builds the benchmark targets in build-bench/
# (Release, no tests, no sanitizers) and runs each on the offscreen platform
# with the tests' fixed environment, passing its output through. With more
# than one target it ends with each program's last line, its ratio, in order.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release \
  -DOSTRA_BUILD_TESTS=OFF -DOSTRA_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel "${JOBS:-$(nproc)}" --target "$@" >/dev/null

export QT_QPA_PLATFORM=offscreen
export TZ=Asia/Shanghai
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORMTHEME=
runtime_dir="$(mktemp -d)"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"

ratios=()
for bench in "$@"; do
  output="$("./build-bench/bench/$bench")"
  printf '%s\n' "$output"
  ratios+=("$(printf '%s\n' "$output" | tail -n 1)")
done
if [ $# -gt 1 ]; then
  printf '%s\n' "${ratios[@]}"
fi
