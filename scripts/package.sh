#!/usr/bin/env bash
# Builds Velmora's Debian package (Release) into build-package/, validates its
# desktop entry and AppStream metainfo, checks the .deb with lintian, unpacks
# it into a throwaway root and runs the unpacked velmora-cli there; as root,
# it also installs the package with apt, runs it, and removes it again.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
velmora_install dpkg-dev lintian desktop-file-utils appstream file
dir="$VELMORA_ROOT/build-package"
velmora_build "$dir" -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
rm -f "$dir"/velmora_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/velmora_*_amd64.deb)
echo "== $(basename "$deb")"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch/stage" cmake --install "$dir" --prefix /usr >/dev/null
desktop-file-validate "$scratch/stage/usr/share/applications/io.github.velmora.Velmora.desktop"
appstreamcli validate --no-net "$scratch/stage/usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml"
lintian --fail-on error "$deb"

# The STEP-1 example of the README, from the packaged binary.
step1() {
  "$1" --set ListHP=10 --set ListAtk=12 --set ListDef=22 --set ListSAtk=7 --set ListSDef=29 --set ListAgi=0 \
    --select ListIVNature=15 --click Button19 --print ListSeed
}
check() {
  local cli=$1
  "$cli" --version
  [ "$(step1 "$cli")" = "0x2684AD1F" ] || { echo "STEP-1 from $cli gave the wrong seed" >&2; exit 1; }
  echo "STEP-1 from $cli: 0x2684AD1F"
}

dpkg-deb -x "$deb" "$scratch/root"
check "$scratch/root/usr/bin/velmora-cli"

if [ "$(id -u)" -eq 0 ] && ! dpkg -s velmora >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
  check /usr/bin/velmora-cli
  /usr/bin/velmora --version
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq velmora >/dev/null
  for f in /usr/bin/velmora /usr/bin/velmora-cli /usr/share/applications/io.github.velmora.Velmora.desktop \
           /usr/share/icons/hicolor/scalable/apps/io.github.velmora.Velmora.svg; do
    [ ! -e "$f" ] || { echo "left behind after removal: $f" >&2; exit 1; }
  done
  echo "installed, ran and removed cleanly"
fi
