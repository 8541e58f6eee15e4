#!/usr/bin/env bash
# Builds the item-model benchmarks in build-bench/ (Release, no tests, no
# sanitizers) and runs each on the offscreen platform. Every line a program
# prints is passed through; the script ends with each program's last line,
# its ratio, in the order of the list.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"

# One bench target per line; later model benchmarks append theirs.
benches=(
  bench_CheckAll
  bench_MergedModel
  bench_Paging
)

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release \
  -DOSTRA_BUILD_TESTS=OFF -DOSTRA_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel "${JOBS:-$(nproc)}" --target "${benches[@]}" >/dev/null

export QT_QPA_PLATFORM=offscreen
export TZ=Asia/Shanghai
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORMTHEME=
runtime_dir="$(mktemp -d)"
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"

ratios=()
for bench in "${benches[@]}"; do
  output="$("./build-bench/bench/$bench")"
  printf '%s\n' "$output"
  ratios+=("$(printf '%s\n' "$output" | tail -n 1)")
done
printf '%s\n' "${ratios[@]}"
