#!/usr/bin/env bash
# Builds and runs the layout benchmark (bench/run-bench.sh). The last line is
# the ratio.
exec "$(dirname "${BASH_SOURCE[0]}")/../run-bench.sh" bench_Layouts
