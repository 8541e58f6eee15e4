#!/usr/bin/env bash
# Builds and runs the picture-list benchmark (bench/run-bench.sh). The last
# two lines are the two ratios.
# The list writes a debug line per cell it builds.
export QT_LOGGING_RULES="default.debug=false"
exec "$(dirname "${BASH_SOURCE[0]}")/../run-bench.sh" bench_Pictures
