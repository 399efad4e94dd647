#!/usr/bin/env bash
# Runs the searchers' standard tasks with velmora-cli (output to /dev/null) and
# prints each one's CPU seconds (user + system), best of N runs, beside the
# target and the figure the field's fastest public tool took on a machine of
# this kind. Give another tool's command for a task with OTHER_<task>='...'
# to time it on the same run.
#
#   bench/cli_tasks.sh [path/to/velmora-cli] [runs]      (a Release build)
#   TASKS="d1 f2" bench/cli_tasks.sh build-release/velmora-cli 9
set -euo pipefail
cli=${1:-build-release/velmora-cli}
runs=${2:-5}
[ -x "$cli" ] || { echo "no velmora-cli at $cli (build with -DCMAKE_BUILD_TYPE=Release)" >&2; exit 2; }

. "$(dirname "$0")/tasks.sh"

# CPU seconds of one run of a command line (the command alone: no shell is
# started for it).
cpu() {
  local TIMEFORMAT='%U %S' t
  t=$( { time eval "$1" >/dev/null 2>&1; } 2>&1 )
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.3f", a[1] + a[2] }'
}
best() {
  local b=999 i t
  for i in $(seq "$runs"); do
    t=$(cpu "$1")
    b=$(awk -v a="$b" -v c="$t" 'BEGIN { print (c < a) ? c : a }')
  done
  echo "$b"
}

printf '%-9s %9s %9s %9s %9s %s\n' task velmora target reference ratio other
for name in ${TASKS:-$order}; do
  mine=$(best "$cli ${task[$name]}")
  ratio=-
  [ "${reference[$name]}" = - ] || ratio=$(awk -v a="$mine" -v r="${reference[$name]}" 'BEGIN { printf "%.2f", a / r }')
  other_var="OTHER_$name"
  other=""
  if [ -n "${!other_var:-}" ]; then other=$(best "${!other_var}"); fi
  printf '%-9s %9s %9s %9s %9s %s\n' "$name" "$mine" "${target[$name]}" "${reference[$name]}" "$ratio" "$other"
done
echo "ratio: velmora's CPU seconds over the reference's (below 1: ahead)"
if [ -x /usr/bin/time ]; then
  peak=$( { /usr/bin/time -f %M sh -c "$cli ${task[m1]} >/dev/null 2>&1"; } 2>&1 | tail -1)
  echo "m1 peak memory: $((peak / 1024)) MB (bound: 200 MB)"
fi
