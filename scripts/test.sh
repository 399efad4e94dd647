#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
# With --sanitize: the same in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/.
source "$(dirname "$0")/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
  dir="$VELMORA_ROOT/build-sanitize"
  velmora_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=address,undefined -DVELMORA_BENCH=OFF
  # Qt and fontconfig keep caches for the whole process: leaks are not ours to judge.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  dir="$VELMORA_ROOT/build"
  velmora_build "$dir"
fi
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure -j 2
