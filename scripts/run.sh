#!/usr/bin/env bash
# Installs what is missing, builds, and opens the Velmora window.
source "$(dirname "$0")/setup.sh"
velmora_build "$VELMORA_ROOT/build"
exec "$VELMORA_ROOT/build/velmora" "$@"
