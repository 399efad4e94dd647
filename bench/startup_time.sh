#!/usr/bin/env bash
# Prints how long the window takes from the command to being on screen, under
# an X server (DISPLAY, or a private Xvfb). Needs xwininfo (x11-utils).
set -euo pipefail
binary=${1:-build/velmora}
runs=${RUNS:-5}
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :77 -screen 0 1700x900x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:77
  sleep 1
fi
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$binary" >/dev/null 2>&1 &
  pid=$!
  until xwininfo -name Form1 2>/dev/null | grep -q 'Map State: IsViewable'; do sleep 0.005; done
  end=$(date +%s%N)
  kill $pid
  wait $pid 2>/dev/null || true
  echo "run $i: $(( (end - start) / 1000000 )) ms to the window on screen"
done
