#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, default 60). Not part of the default test run.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
velmora_install clang libclang-rt-14-dev
dir="$VELMORA_ROOT/build-fuzz"
velmora_install "${VELMORA_PACKAGES[@]}"
CXX=clang++ cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja -DVELMORA_WERROR=ON -DVELMORA_FUZZ=ON -DVELMORA_GUI=OFF \
  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
# The targets alone (and the libraries they stand on), not the programs.
cmake --build "$dir" -j 2 --target fuzz_conversions fuzz_record
seconds=${FUZZ_SECONDS:-60}
for target in "$dir"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  corpus="$dir/corpus/$(basename "$target")"
  mkdir -p "$corpus"
  echo "== $(basename "$target") for ${seconds}s"
  dict="$VELMORA_ROOT/fuzz/$(basename "$target").dict"
  options=(-max_total_time="$seconds" -max_len=4096)
  [ -f "$dict" ] && options+=(-dict="$dict")
  "$target" "${options[@]}" "$corpus"
done
