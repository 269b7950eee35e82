#!/usr/bin/env bash
# Runs a program of the windows preset under Wine, in the prefix the build keeps in
# its own folder, so nothing outside the build is touched:
#   scripts/wine.sh PREFIX PROGRAM [ARGS...]  run PROGRAM (ctest's emulator)
#   scripts/wine.sh PREFIX --hold             make the prefix, keep one Wine server for it
#   scripts/wine.sh PREFIX --release          end that server
# With VORNA_WINE_DPI set to other than 96 (ctest sets it for the tests that run at
# another display scale), the prefix is PREFIX-<dpi>dpi, whose displays have that many
# dots per inch (Wine's LogPixels, set when the prefix is held): 144 is a scale of 150 %.
# Wine starts a server with the first program of a prefix and ends it a few seconds after
# the last; a test started in that moment loses its connection ("recvmsg: Connection reset
# by peer"), which on a new prefix happens often. A held server serves the whole run.
set -euo pipefail
wine=/usr/lib/wine  # Debian keeps wine64 and wineserver here, off PATH
dpi=${VORNA_WINE_DPI:-96}
prefix=$(realpath -m "$1")
[[ "$dpi" == 96 ]] || prefix+="-${dpi}dpi"
# Under C.UTF-8 Wine's ANSI code page is 1252, which cannot hold a Chinese file name: a
# name that went through the ANSI code page instead of UTF-16 shows up garbled. Mono,
# Gecko and desktop menu entries (written outside the prefix) are not wanted.
export WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
shift
case "${1:-}" in
  --hold)
    # The server and the Windows services that the first program starts outlive the
    # programs: they must not hold the output of ctest's test discovery open.
    mkdir -p "$WINEPREFIX"
    # A server already held for the prefix refuses to start a second one: it serves.
    "$wine/wineserver" -p </dev/null >/dev/null 2>&1 || true
    "$wine/wine64" wineboot --init </dev/null >/dev/null 2>&1
    # The user's setting, which Wine's winecfg writes too; programs read it at start.
    "$wine/wine64" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
      </dev/null >/dev/null 2>&1 ;;
  --release)
    "$wine/wineserver" -k 2>/dev/null || true ;;
  *)
    # The first window of a program starts Wine's desktop process, which inherits the
    # program's output and lives on for some twenty seconds after the program ends:
    # whoever reads that output through a pipe (ctest, a script) would wait that long.
    # So the program writes into files, which are copied out when it ends.
    out=$(mktemp) err=$(mktemp)
    trap 'rm -f "$out" "$err"' EXIT
    status=0
    "$wine/wine64" "$@" >"$out" 2>"$err" || status=$?
    cat "$out"
    cat "$err" >&2
    exit "$status" ;;
esac
