#!/usr/bin/env bash
# Cross-compiles the Qt-free targets (core, window logic, velmora-cli) and
# their GoogleTest suite for 64-bit Windows with mingw-w64, and runs them
# under Wine on this Debian machine. GoogleTest is built from the sources
# that libgtest-dev ships. Everything goes into build-windows/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
velmora_install cmake ninja-build g++-mingw-w64-x86-64 wine64 libgtest-dev libcli11-dev

dir="$VELMORA_ROOT/build-windows"
toolchain="$VELMORA_ROOT/cmake/mingw-w64.cmake"
export VELMORA_WINDOWS_PREFIX="$dir/prefix"
export WINEDEBUG=-all
export WINEPREFIX="$dir/wine"

# GoogleTest for Windows, once.
if [ ! -f "$VELMORA_WINDOWS_PREFIX/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$dir/googletest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$VELMORA_WINDOWS_PREFIX" -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$dir/googletest" -j 2
  cmake --install "$dir/googletest" >/dev/null
fi

cmake -S "$VELMORA_ROOT" -B "$dir/velmora" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_WERROR=ON -DVELMORA_GUI=OFF -DVELMORA_BENCH=OFF >/dev/null
cmake --build "$dir/velmora" -j 2

cd "$dir/velmora"
wine=/usr/lib/wine/wine64
echo "== velmora-cli.exe under Wine"
"$wine" ./velmora-cli.exe --version
"$wine" ./velmora-cli.exe --set ListHP=10 --set ListAtk=12 --set ListDef=22 --set ListSAtk=7 --set ListSDef=29 \
  --set ListAgi=0 --select ListIVNature=15 --click Button19 --print ListSeed
echo "== velmora_tests.exe under Wine"
"$wine" ./tests/velmora_tests.exe --gtest_brief=1
