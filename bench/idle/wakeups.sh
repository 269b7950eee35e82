#!/usr/bin/env bash
# Wake-ups at rest: starts the program and a bare Qt dialog (bench/bare-dialog) side by
# side on a virtual screen, leaves both alone, and counts how often each of their
# threads wakes, as the voluntary context switches in /proc/PID/task/*/status over
# 10 s from 5 s after the start. A thread that waits in poll or on a condition
# variable counts one switch each time it wakes from the wait; a core whose threads
# never wake may sleep.
#   bench/idle/wakeups.sh [build folder]    the default is build/default, which ./test.sh builds
# Goal: the program's window's thread wakes no more than the bare dialog's, and the
# whole program at most once a second.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
settle=5
span=10
program=$build/src/app/vorna
peer=$build/bench/bare-dialog/bare_dialog
for binary in "$program" "$peer"; do
  [[ -x "$binary" ]] || { echo "wakeups.sh: $binary is missing; build it first (./test.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
# The programs end before the display they stand on.
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; --i)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until [[ -s "$work/display" ]]; do kill -0 "${pids[0]}"; sleep 0.1; done
export DISPLAY=:$(<"$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program works in a folder holding the shipped selection file, as run.sh starts it.
mkdir "$work/run"
cp -r "$root/dist/." "$work/run/"
(cd "$work/run" && exec "$program") &
vorna=$!
pids+=("$vorna")
"$peer" &
bare=$!
pids+=("$bare")

# One line per thread: its id, its voluntary switches so far and its name.
snapshot() {
  local task count
  for task in /proc/"$1"/task/*; do
    count=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status" 2>/dev/null) || continue
    echo "${task##*/} $count $(cat "$task/comm" 2>/dev/null)"
  done
}

sleep "$settle"
snapshot "$vorna" >"$work/vorna.0"
snapshot "$bare" >"$work/bare.0"
sleep "$span"
snapshot "$vorna" >"$work/vorna.1"
snapshot "$bare" >"$work/bare.1"
for pid in "$vorna" "$bare"; do
  kill -0 "$pid" 2>/dev/null || { echo "wakeups.sh: a program ended before the count did" >&2; exit 1; }
done

# Wake-ups a second of each thread, and of the whole process; a thread that started
# during the count counts from 0, one that ended is left out.
report() {
  awk -v who="$1" -v pid="$2" -v span="$span" '
    FNR == NR { before[$1] = $2; next }
    {
      tid = $1; count = $2
      name = $3; for (i = 4; i <= NF; ++i) name = name " " $i
      if (tid == pid) name = "window (main) thread"
      rate = (count - (tid in before ? before[tid] : 0)) / span
      total += rate
      printf "%-14s %8s  %-22s %8.1f\n", who, tid, name, rate
    }
    END { printf "%-14s %8s  %-22s %8.1f\n", who, "", "whole process", total }' "$3" "$4"
}
echo "wake-ups a second at rest, ${span} s from ${settle} s after the start"
printf "%-14s %8s  %-22s %8s\n" program thread name "per s"
report vorna "$vorna" "$work/vorna.0" "$work/vorna.1"
report "bare dialog" "$bare" "$work/bare.0" "$work/bare.1"
