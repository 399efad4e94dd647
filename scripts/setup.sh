# Sourced by the run and test scripts: installs what a fresh Debian 12 machine
# lacks, then configures and builds into the folder given as $1.
set -euo pipefail

VELMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# python3: the test that the generated data tables match the vendored data.
VELMORA_PACKAGES=(cmake g++ ninja-build pkg-config libgtest-dev libbenchmark-dev libcli11-dev qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
  fonts-ipaexfont-gothic fonts-ipafont-gothic python3)

velmora_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# velmora_build DIR [cmake options...]
velmora_build() {
  local dir=$1
  shift
  velmora_install "${VELMORA_PACKAGES[@]}"
  cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja -DVELMORA_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j 2
}
