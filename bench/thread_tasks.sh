#!/usr/bin/env bash
# Wall seconds of the searchers' tasks on one thread and on all of the
# machine's cores (velmora-cli --threads), best of N runs each (taken in
# turn), and their ratio; the rows of both are compared byte for byte.
#
#   bench/thread_tasks.sh [path/to/velmora-cli] [runs]      (a Release build)
#   TASKS="w1 w2" bench/thread_tasks.sh build-release/velmora-cli 1
set -euo pipefail
cli=${1:-build-release/velmora-cli}
runs=${2:-3}
[ -x "$cli" ] || { echo "no velmora-cli at $cli (build with -DCMAKE_BUILD_TYPE=Release)" >&2; exit 2; }
. "$(dirname "$0")/tasks.sh"
cores=$(nproc)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Wall seconds of one run, its rows kept in $out/$2.
wall() {
  local TIMEFORMAT='%R' t
  t=$( { time eval "$cli $1 --threads $2" >"$out/$2" 2>/dev/null; } 2>&1 )
  echo "$t"
}
min() { awk -v a="$1" -v c="$2" 'BEGIN { print (c < a) ? c : a }'; }

printf '%-9s %10s %10s %7s %s\n' task 1-thread "$cores-thread" ratio rows
for name in ${TASKS:-d1 d2 a2 b1 c1 e1 w1 w2}; do
  # The two in turn, so that a machine whose speed drifts slows both alike.
  one=999999 many=999999
  for i in $(seq "$runs"); do
    one=$(min "$one" "$(wall "${task[$name]}" 1)")
    many=$(min "$many" "$(wall "${task[$name]}" "$cores")")
  done
  same=identical
  cmp -s "$out/1" "$out/$cores" || same=DIFFERENT
  ratio=$(awk -v a="$one" -v b="$many" 'BEGIN { printf "%.2f", b / a }')
  printf '%-9s %10s %10s %7s %s\n' "$name" "$one" "$many" "$ratio" "$same"
done
echo "ratio: wall time on $cores threads over wall time on one (the issue asks at most 0.6 on two)"
