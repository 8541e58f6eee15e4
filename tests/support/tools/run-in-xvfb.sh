#!/usr/bin/env bash
# Runs a command in a virtual X server of its own. Xvfb picks a free display
# itself (-displayfd), so parallel tests never race for one, as they can with
# xvfb-run -a.
set -u
fifo_dir="$(mktemp -d)"
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$fifo_dir"; }
trap cleanup EXIT
if ! read -r -t 20 display <"$fifo_dir/display"; then
  echo "run-in-xvfb: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
