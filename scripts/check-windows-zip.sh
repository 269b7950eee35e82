#!/usr/bin/env bash
# Checks the Windows zip as a user meets it, on the X display in DISPLAY:
#   scripts/check-windows-zip.sh ZIP WINEPREFIX
# It holds vorna.exe and the shipped selection file under names that Windows' own
# unpacker reads as UTF-8; unpacked into a folder whose path holds Chinese characters
# and a space, its vorna.exe starts under Wine in its own folder, as a double-click
# starts it, on Qt's windows platform, at 96 dpi and at 144 dpi (a display at 150 %,
# the prefix WINEPREFIX-144dpi: scripts/wine.sh). Each time it shows the main window
# (found by its title on the display), opens the sine dialog and the generator with a
# click on their buttons, and ends when the main window is closed; screenshots of the
# windows are saved beside the zip, in screenshots/, for a person to look at.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zip=$(realpath "$1")
prefix=$(realpath -m "$2")
title="VORNA-宏程序生成器"
fail() { echo "check-windows-zip: $*" >&2; exit 1; }

top=$(basename "$zip" .zip)
expected="$top/vorna.exe
$top/数控系统/保存选择数控系统删除将不能保存选择.txt"
listed=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
[[ "$listed" == "$expected" ]] || fail "the zip holds"$'\n'"$listed"$'\n'"instead of"$'\n'"$expected"
# A name beyond ASCII needs the UTF-8 flag (bit 11 of its central directory entry's
# flags): without it Explorer reads the name in the OEM code page, and the program
# finds no 数控系统 folder.
unmarked=$(perl -0777 -ne '
  my $offset = unpack("x16 V", substr($_, rindex($_, "PK\x05\x06"), 22));
  while (substr($_, $offset, 4) eq "PK\x01\x02") {
    my ($flags, $n, $x, $c) = unpack("x8 v x18 v v v", substr($_, $offset, 46));
    my $name = substr($_, $offset + 46, $n);
    print "$name\n" if $name =~ /[\x80-\xff]/ && !($flags & 0x800);
    $offset += 46 + $n + $x + $c;
  }' "$zip")
[[ -z "$unmarked" ]] || fail "names not marked as UTF-8:"$'\n'"$unmarked"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/数控 程序"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
cmp -s "$folder/$top/数控系统/保存选择数控系统删除将不能保存选择.txt" \
  "$here/dist/数控系统/保存选择数控系统删除将不能保存选择.txt" || fail "the selection file differs from dist/"

shots=$(dirname "$zip")/screenshots
rm -rf "$shots"
mkdir -p "$shots"

# The window titled `1` once it shows, within a minute.
window_titled() {
  timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -1
}

# Clicks the main window `1` at the centre of a control whose template rectangle, in the
# dialog units of the main window's template (620 × 421), is x y cx cy. Wine without a
# window manager gives keys no window, but a click reaches the one under it.
click_control() {
  local window=$1 x=$2 y=$3 cx=$4 cy=$5 width height
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $(((2 * x + cx) * WIDTH / 1240)) $(((2 * y + cy) * HEIGHT / 842)) click 1
}

# Saves the window titled `1` as `2`.png once it shows, then closes it as its close box
# does (the plausibility box, closed, makes way for the generator).
shoot_and_close() {
  local title=$1 name=$2 window
  window=$(window_titled "$title") || fail "\"$title\" did not show"
  sleep 0.5  # painted
  import -window "$window" "$shots/$name.png"
  "$here/scripts/close-window.py" "$window"
  timeout 10 bash -c "while xdotool search --onlyvisible --name '^$title\$' >/dev/null; do sleep 0.1; done" \
    || fail "\"$title\" did not close"
}

cd "$folder/$top"
for dpi in 96 144; do
  VORNA_WINE_DPI=$dpi "$here/scripts/wine.sh" "$prefix" vorna.exe &
  program=$!
  window=$(window_titled "$title") || { kill "$program"; fail "no window titled $title appeared at $dpi dpi"; }
  sleep 0.5
  import -window "$window" "$shots/${dpi}dpi-main.png"
  click_control "$window" 17 229 60 20  # 正弦线
  shoot_and_close "正弦线" "${dpi}dpi-sine"
  click_control "$window" 17 344 60 20  # 生成宏程序: the plausibility box, then the generator
  shoot_and_close "曲线合理性检查" "${dpi}dpi-check"
  shoot_and_close "生成宏程序代码" "${dpi}dpi-generator"
  "$here/scripts/close-window.py" "$window"
  timeout 60 tail --pid="$program" -f /dev/null || { kill "$program"; fail "vorna.exe did not close"; }
  wait "$program" || fail "vorna.exe ended with $? at $dpi dpi"
done
echo "check-windows-zip: $(basename "$zip") unpacked into \"$folder\", started at 96 and 144 dpi, showed" \
  "\"$title\", the sine dialog, the plausibility box and the generator (screenshots in $shots), closed"
