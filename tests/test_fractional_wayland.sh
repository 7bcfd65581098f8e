#!/usr/bin/env bash
# The game as a native Wayland client of a real compositor that announces a fractional scale:
# sway's headless backend, its output at scale 1.25 and then, changed while the game runs, 1.75.
# The client's protocol log must show that Qt took the preferred scale the compositor sent; the
# output's screenshots (grim) must show the surface with no pixel a mix of two colours, the same
# edges in every cell and an even pitch with the cells' edges where the layout's rounding puts
# them; and presses from the compositor's own pointer on the first and the last device pixel of
# cells along a row and a column must land on those cells.
# Usage: test_fractional_wayland.sh <vorlund-exe> <source-dir> <build-dir>
set -u

exe=${1:?program}
src=${2:?source dir}
build=${3:-}

for tool in sway swaymsg grim; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian packages sway and grim)"
    exit 77
  fi
done
for tool in python3 setpriv convert timeout; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

start=$SECONDS
deadline=$((start + 200))
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-fractional-wayland.XXXXXX")
sway_pid='' gpid=''
# shellcheck source=../tools/session.sh
source "$src/tools/session.sh"
cleanup() {
  [[ -n $gpid ]] && end_process "$gpid"
  [[ -n $sway_pid ]] && end_process "$sway_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted"; exit 1' INT TERM HUP

# shellcheck source=support/report.sh
source "$src/tests/support/report.sh"
# shellcheck source=support/crisp_board.sh
source "$src/tests/support/crisp_board.sh"
logs=("$tmp"/game.log "$tmp"/sway.log)
shot=$tmp/shot.png
id=org.vorlund.Vorlund
columns=8 rows=8
palette_of "$src/assets" "$tmp/palette" || fail "no colours read from $src/assets"

mkdir -p "$tmp/bin" "$tmp/cfg" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$exe" "$tmp/bin/vorlund" || fail "cannot copy $exe"
# The pointer runs as the player, who may not read the source folder.
cp "$src/tests/support/virtual_pointer.py" "$tmp/bin/" || fail "cannot copy the virtual pointer"
# Beginner, no question marks, so that a second right press takes a flag away.
printf '%s\r\n' '0,8,8,10,#FALSE#,0,0,999,999,999,"","","",#FALSE#,#FALSE#' >"$tmp/bin/Vorlund.vld"
# An output whose size divides by both scales, 1120 x 896 and 800 x 640 logical pixels: sway
# rounds an output's logical size to whole pixels and scales what it draws to the rest.
cat >"$tmp/sway.conf" <<EOF
output HEADLESS-1 resolution 1400x1120 position 0 0 scale 1.25
default_border none
default_floating_border none
xwayland disable
for_window [app_id="$id"] floating enable
EOF
((EUID == 0)) && chown -R 65534:65534 "$tmp"
export HOME=$tmp XDG_RUNTIME_DIR=$tmp/runtime
start_sway "$tmp/runtime" "$tmp/sway.conf" "$tmp/sway.log" || fail "sway opened no sockets within 10 s"
ok "sway (pid $sway_pid) on $WAYLAND_DISPLAY, HEADLESS-1 at scale 1.25"

(cd "$tmp/bin" && exec_as_player env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
  -u QT_ENABLE_HIGHDPI_SCALING -u QT_SCALE_FACTOR_ROUNDING_POLICY -u QT_QPA_PLATFORMTHEME \
  -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client XDG_CONFIG_HOME="$tmp/cfg" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" ./vorlund) >"$tmp/game.log" 2>&1 &
gpid=$!

# Qt must have bound the fractional-scale protocol and taken the scale sent: preferred_scale
# counts in 120ths.
preferred() { # SCALE: whether the client log has the event for it
  grep -qE "wp_fractional_scale_v1[@#][0-9]+\.preferred_scale\($(awk -v s="$1" 'BEGIN { printf "%d", s * 120 }')\)" \
    "$tmp/game.log"
}
until=$((SECONDS + 20))
while ! grep -q 'set_app_id' "$tmp/game.log" 2>/dev/null && ((SECONDS < until)); do
  kill -0 "$gpid" 2>/dev/null || fail "the program ended before it showed a window"
  sleep 0.1
done
sleep 0.5
if ! grep -q 'global([0-9]*, "wp_fractional_scale_manager_v1"' "$tmp/game.log"; then
  echo "SKIP: this sway ($(sway --version 2>&1)) offers no fractional-scale protocol (sway 1.8 and later do)"
  exit 77
fi
if ! grep -qE '\->.*bind\(.*"wp_fractional_scale_manager_v1"' "$tmp/game.log"; then
  echo "SKIP: this Qt does not speak Wayland's fractional-scale protocol (Qt 6.5 and later do; Debian 12 has 6.4)"
  exit 77
fi

capture() { # the window's device pixels, out of the output's screenshot
  as_player grim -o HEADLESS-1 "$shot" 2>"$tmp/grim.log" || fail "grim failed: $(cat "$tmp/grim.log")"
  read -r dx dy dw dh < <(python3 -c '
import math, sys
r, x, y, w, h = map(float, sys.argv[1:])
e = lambda v: math.floor(r * v + 0.5)
print(e(x), e(y), e(x + w) - e(x), e(y + h) - e(y))' "$r" "$x" "$y" "$w" "$h")
  convert "$shot[${dw}x${dh}+${dx}+${dy}]" +repage -depth 8 "ppm:$tmp/window.ppm"
}
# The headless compositor has no input devices: a pointer of the virtual pointer protocol, kept
# while the test runs, gives its seat one.
coproc pointer { exec_as_player python3 "$tmp/bin/virtual_pointer.py" 2>"$tmp/pointer.log"; }
read -r -t 10 answer <&"${pointer[0]}" && [[ $answer == ready ]] ||
  fail "no virtual pointer: $(cat "$tmp/pointer.log")"
# A right press at the centre of device pixel X Y of the window, in the output's logical pixels.
press() {
  local layout answer
  layout=$(as_player swaymsg -t get_outputs -r |
    python3 -c 'import json, sys; r = json.load(sys.stdin)[0]["rect"]; print(r["width"], r["height"])')
  awk -v r="$r" -v x="$(($1 + dx))" -v y="$(($2 + dy))" -v layout="$layout" 'BEGIN {
    split(layout, l, " "); printf "move %.4f %.4f %d %d\nclick right\nsync\n", (x + 0.5) / r, (y + 0.5) / r, l[1], l[2] }' \
    >&"${pointer[1]}"
  read -r -t 5 answer <&"${pointer[0]}" && [[ $answer == ok ]] || fail "the virtual pointer does not answer"
}

# The window where its corner falls on a whole device pixel at both scales. wlroots draws a
# window in device pixels from the rounded device edges of its logical box, so a window whose
# corner lies between device pixels gets a box a pixel narrower or wider than the buffer the
# protocol has the client make, and the compositor scales the buffer to it: every window on
# such a place is blurred, whatever it draws.
as_player swaymsg -q "[pid=$gpid] move position 400 300" || fail "swaymsg cannot move the window"

for r in 1.25 1.75; do
  if [[ $r != 1.25 ]]; then
    as_player swaymsg -q "output HEADLESS-1 scale $r" || fail "swaymsg cannot set the scale to $r"
  fi
  until=$((SECONDS + 10))
  while ! preferred "$r" && ((SECONDS < until)); do sleep 0.1; done
  preferred "$r" || fail "the client log has no preferred_scale($(awk -v s="$r" 'BEGIN { print s * 120 }')) for scale $r"
  ok "Qt took the preferred scale $r the compositor sent (the protocol's preferred_scale event)"
  scale=''
  for ((i = 0; i < 50; i++)); do
    read -r _ scale x y w h _ < <(sway_window "$gpid") && [[ $scale == "$r" && $x == 400 && $y == 300 ]] && break
    sleep 0.1
  done
  [[ $scale == "$r" ]] || fail "the compositor has the window on an output of scale ${scale:-none}, not $r"
  [[ $x == 400 && $y == 300 ]] || fail "the compositor has the window at $x,$y, not at 400,300"

  shows_crisp_board || fail "scale $r: the output does not show the board crisply (above)"
  ok "scale $r: the window at $x,$y of the output, no mixed pixel, the same edges in every cell, an even pitch"
  presses_land_on_their_cells
done

kill -TERM "$gpid"
wait_for_exit "$gpid" 10
[[ -n $exit_status ]] || fail "the program is still running 10 s after SIGTERM"
gpid=''
if grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$tmp/game.log"; then
  fail "the sanitizers report a fault"
fi
echo "PASS in $((SECONDS - start)) s"
