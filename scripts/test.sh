#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
# With --sanitize: the same in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/. With --threads: the tests of
# the searches spread over threads under ThreadSanitizer, in build-tsan/.
source "$(dirname "$0")/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
  dir="$VELMORA_ROOT/build-sanitize"
  velmora_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=address,undefined -DVELMORA_BENCH=OFF
  # Qt and fontconfig keep caches for the whole process: leaks are not ours to judge.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
elif [ "${1:-}" = "--threads" ]; then
  # The searches spread over threads, their tests under ThreadSanitizer
  # (the Qt-free suite alone, optimised: the sanitizer slows it tenfold).
  dir="$VELMORA_ROOT/build-tsan"
  velmora_install "${VELMORA_PACKAGES[@]}"
  cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja -DVELMORA_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_SANITIZE=thread -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF >/dev/null
  cmake --build "$dir" -j 2 --target velmora_tests
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$dir/tests/velmora_tests" \
    --gtest_filter='ParallelSearch*:*EveryThreadCount*:CliThreads*:Gba.Search*'
  exit
else
  dir="$VELMORA_ROOT/build"
  velmora_build "$dir"
fi
export QT_QPA_PLATFORM=offscreen
cd "$dir"
ctest --output-on-failure -j 2
