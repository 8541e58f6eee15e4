#!/usr/bin/env bash
# Builds and runs the time-line benchmark (bench/run-bench.sh). The last two
# lines are the two ratios.
exec "$(dirname "${BASH_SOURCE[0]}")/../run-bench.sh" bench_TimeLine
