#!/usr/bin/env bash
# Renders the PNG sizes of the icon from assets/icons/velmora.svg (run after
# changing the drawing; the PNGs are committed). Needs rsvg-convert
# (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" velmora.svg -o "velmora-$size.png"
done
