#!/usr/bin/env bash
# Start-up of the Windows program beside a bare Qt dialog (bench/bare-dialog), both built
# by the windows preset with the same MinGW-w64 and the same static Qt, both on Qt's
# windows platform under Wine, as a double-click starts them. The bare dialog runs twice:
# empty, and showing one line of Chinese text, which under Wine is what setting up the
# fonts costs any program that draws text:
#   bench/startup/windows-startup.sh [RUNS]    (default 10; after ./test.sh --windows)
# Both are stripped first, as the zip ships the program: Wine reads a MinGW program's
# sections into memory whole, its debug information included. Each run starts one
# program, then the other, in turns: the time from the start to its window shown on the
# display, and the process's peak memory (VmHWM) once it is shown.
# It prints the medians of both and their ratios. Needs Xvfb, xdotool and python3
# (packages-windows.txt); it starts its own display and Wine server.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=${1:-10}
build=$here/build/windows
prefix=$build/wine
for exe in src/app/vorna.exe bench/bare-dialog/bare_dialog.exe; do
  [[ -x "$build/$exe" ]] || { echo "windows-startup: $build/$exe is missing: run ./test.sh --windows first" >&2; exit 1; }
done

display=$(mktemp)
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display" 2>/dev/null &
xvfb=$!
until [[ -s "$display" ]]; do kill -0 "$xvfb"; sleep 0.1; done
export DISPLAY=:$(<"$display")
"$here/scripts/wine.sh" "$prefix" --hold
trap '"$here/scripts/wine.sh" "$prefix" --release; kill "$xvfb"; rm -rf "$display" "$work"' EXIT
# The program reads its selection file from the folder it starts in.
cp -r "$here/dist/." "$work/"
vorna=$work/vorna.exe
bare=$work/bare_dialog.exe
x86_64-w64-mingw32-strip -o "$vorna" "$build/src/app/vorna.exe"
x86_64-w64-mingw32-strip -o "$bare" "$build/bench/bare-dialog/bare_dialog.exe"

# One start of `exe` with the arguments after `title` in the working folder, until the
# window titled `title` shows: prints the seconds it took and the peak memory in KiB.
measure() {
  local exe=$1 title=$2 start shown window runner pid peak
  shift 2
  start=$(date +%s.%N)
  (cd "$work" && exec "$here/scripts/wine.sh" "$prefix" "$exe" "$@") &
  runner=$!
  until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) && [[ -n "$window" ]]; do
    kill -0 "$runner" 2>/dev/null || { echo "windows-startup: $exe ended before its window showed" >&2; exit 1; }
    sleep 0.01
  done
  shown=$(date +%s.%N)
  sleep 1  # what the first second loads counts too
  pid=$(pgrep -P "$runner" | head -1)  # wine64, which became the Windows process
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  "$here/scripts/close-window.py" "$window"
  wait "$runner" || true
  awk -v shown="$shown" -v start="$start" -v peak="$peak" 'BEGIN {print shown - start, peak}' 
}

median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# The figures of one program: its name, then the arguments of `measure`.
names=("vorna.exe" "bare Qt dialog" "bare dialog with text")
commands=("$vorna|VORNA-宏程序生成器" "$bare|Qt bare dialog" "$bare|Qt bare dialog|椭圆 双曲线 抛物线")
declare -A times peaks
measure "$bare" "Qt bare dialog" >/dev/null  # Wine's own first start, not counted
for ((i = 1; i <= runs; ++i)); do
  line="run $i:"
  for k in "${!commands[@]}"; do
    IFS='|' read -r exe title text <<<"${commands[$k]}"
    read -r t m < <(measure "$exe" "$title" ${text:+"$text"})
    times[$k]+="$t " peaks[$k]+="$m "
    line+=" ${names[$k]} $t s $m KiB;"
  done
  echo "$line"
done
printf 'median over %d runs       time to the shown window   peak memory   ratio of vorna.exe\n' "$runs"
vt=$(tr ' ' '\n' <<<"${times[0]}" | grep . | median)
vm=$(tr ' ' '\n' <<<"${peaks[0]}" | grep . | median)
for k in "${!commands[@]}"; do
  t=$(tr ' ' '\n' <<<"${times[$k]}" | grep . | median)
  m=$(tr ' ' '\n' <<<"${peaks[$k]}" | grep . | median)
  awk -v name="${names[$k]}" -v t="$t" -v m="$m" -v vt="$vt" -v vm="$vm" 'BEGIN {
    printf "%-25s %8.3f s                %7.1f MiB   %.2f in time, %.2f in memory\n", name, t, m / 1024, vt / t, vm / m
  }'
done
