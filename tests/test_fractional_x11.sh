#!/usr/bin/env bash
# The game in a real X session at fractional device pixel ratios (QT_SCALE_FACTOR 1.25, 1.5, 1.75
# and 2.5, as desktops set it): in the window's screenshots no pixel of the surface is a mix of
# two colours, every cell shows the same edges, the pitch varies by a device pixel at most with
# the cells' edges where the layout's rounding puts them, and a press on the first or the last
# device pixel of a cell, sent from outside the program, lands on that cell.
# Usage: test_fractional_x11.sh <vorlund-exe> <source-dir> <build-dir>
set -u

exe=${1:?program}
src=${2:?source dir}
build=${3:-}

for tool in Xvfb xdotool import convert xdpyinfo timeout python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

start=$SECONDS
deadline=$((start + 240))
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-fractional-x11.XXXXXX")
xvfb_pid='' gpid=''
# shellcheck source=../tools/session.sh
source "$src/tools/session.sh"
cleanup() {
  [[ -n $gpid ]] && end_process "$gpid"
  [[ -n $xvfb_pid ]] && end_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted"; exit 1' INT TERM HUP

# shellcheck source=support/report.sh
source "$src/tests/support/report.sh"
# shellcheck source=support/crisp_board.sh
source "$src/tests/support/crisp_board.sh"
logs=("$tmp"/game.log)
shot=$tmp/shot.png
palette_of "$src/assets" "$tmp/palette" || fail "no colours read from $src/assets"

mkdir -p "$tmp/bin" "$tmp/cfg" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$exe" "$tmp/bin/vorlund" || fail "cannot copy $exe"
start_xvfb "$tmp" 1280x1024x24 -dpi 96 || fail "Xvfb did not start or does not answer"
unset WAYLAND_DISPLAY QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
  QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR_ROUNDING_POLICY
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$tmp/cfg XDG_RUNTIME_DIR=$tmp/runtime
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# Beginner, no question marks (a second right press takes a flag away), at 100,100 px.
settings='0,8,8,10,#FALSE#,1500,1500,999,999,999,"","","",#FALSE#,#FALSE#'
columns=8 rows=8

capture() {
  timeout 10 import -window "$wid" "$shot" 2>"$tmp/import.log" ||
    fail "cannot take a screenshot: $(cat "$tmp/import.log")"
  convert "$shot" -depth 8 "ppm:$tmp/window.ppm" || fail "cannot read the screenshot"
}
press() {
  timeout 5 xdotool mousemove --window "$wid" "$1" "$2" click 3 || fail "xdotool cannot click"
}

for r in 1.25 1.5 1.75 2.5; do
  printf '%s\r\n' "$settings" >"$tmp/bin/Vorlund.vld"
  (cd "$tmp/bin" && QT_SCALE_FACTOR=$r exec ./vorlund) >"$tmp/game.log" 2>&1 &
  gpid=$!
  wid=''
  while [[ -z $wid ]] && ((SECONDS < deadline)); do
    kill -0 "$gpid" 2>/dev/null || fail "the program ended before its window showed"
    wid=$(timeout 2 xdotool search --sync --onlyvisible --name '^Vorlund2$' 2>/dev/null | head -n 1)
  done
  [[ -n $wid ]] || fail "no visible window titled Vorlund2 at ratio $r"

  shows_crisp_board || fail "ratio $r: the window does not show the board crisply (above)"
  ok "ratio $r: no mixed pixel, the same edges in every cell, an even pitch"
  presses_land_on_their_cells

  end_process "$gpid"
  gpid=''
  if grep -qE 'runtime error:|AddressSanitizer' "$tmp/game.log"; then
    fail "the sanitizers report a fault"
  fi
done
echo "PASS in $((SECONDS - start)) s"
