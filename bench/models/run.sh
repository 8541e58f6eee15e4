#!/usr/bin/env bash
# Builds and runs the item-model benchmarks (bench/run-bench.sh). Every line a
# program prints is passed through; with more than one program the script ends
# with each program's last line, its ratio, in the order of the list.

# One bench target per line; later model benchmarks append theirs.
benches=(
  bench_CheckAll
  bench_MergedModel
  bench_TreeFilter
  bench_Paging
)

exec "$(dirname "${BASH_SOURCE[0]}")/../run-bench.sh" "${benches[@]}"
