#!/usr/bin/env bash
# A window moved to a screen of another scale, through a real compositor: sway's headless
# backend with two outputs side by side, of scale 1 and 2, and the game's window moved from one
# to the other and back with swaymsg, as a player moves it. The compositor's own tree tells
# where the window is and the app id it knows it by; the output it is on shows the fresh board
# in the pictures drawn at that output's scale, pixel for pixel, and back on the first output
# the window is what it was there.
# Usage: test_output_change.sh <vorlund-exe> <source-dir> <build-dir>
set -u

exe=${1:?program}
src=${2:?source dir}
build=${3:-}
assets=$src/assets

# The compositor and its screenshot tool are what this test cannot do without (Debian packages
# sway and grim); a whole scale needs nothing of Qt's Wayland plugin that every Qt 6 lacks.
for tool in sway swaymsg grim; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (Debian packages sway and grim)"
    exit 77
  fi
done
for tool in python3 setpriv convert compare identify timeout; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

start=$SECONDS
deadline=$((start + 120))
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-outputs.XXXXXX")
sway_pid='' gpid=''
# shellcheck source=../tools/session.sh
source "$src/tools/session.sh"
# shellcheck source=support/fresh_board.sh
source "$src/tests/support/fresh_board.sh"
cleanup() {
  [[ -n $gpid ]] && end_process "$gpid"
  [[ -n $sway_pid ]] && end_process "$sway_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted"; exit 1' INT TERM HUP

# shellcheck source=support/report.sh
source "$src/tests/support/report.sh"
logs=("$tmp"/game.log "$tmp"/sway.log)

board_layout "$assets" || fail "cannot read the picture sizes in $assets"
shot=$tmp/shot.png
id=org.vorlund.Vorlund

mkdir -p "$tmp/bin" "$tmp/cfg" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$exe" "$tmp/bin/vorlund" || fail "cannot copy $exe"
printf '%s\r\n' '0,8,8,10,#TRUE#,0,0,999,999,999,"","","",#FALSE#,#FALSE#' >"$tmp/bin/Vorlund.vld"
# The second output comes from swaymsg create_output once sway runs; it takes its settings from
# here then. The window floats, as a fixed-size window does on a desktop, and has no border.
cat >"$tmp/sway.conf" <<EOF
output HEADLESS-1 resolution 1280x1024 position 0 0 scale 1
output HEADLESS-2 resolution 1280x1024 position 1280 0 scale 2
default_border none
default_floating_border none
xwayland disable
for_window [app_id="$id"] floating enable
EOF
((EUID == 0)) && chown -R 65534:65534 "$tmp"
export HOME=$tmp XDG_RUNTIME_DIR=$tmp/runtime
start_sway "$tmp/runtime" "$tmp/sway.conf" "$tmp/sway.log" || fail "sway opened no sockets within 10 s"
as_player swaymsg -q create_output || fail "swaymsg cannot create the second output"
ok "sway (pid $sway_pid) on $WAYLAND_DISPLAY with outputs HEADLESS-1 (scale 1) and HEADLESS-2 (scale 2)"

# Native Wayland and nothing else: no X server to fall back on, no scaling of its own.
(cd "$tmp/bin" && exec_as_player env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
  -u QT_ENABLE_HIGHDPI_SCALING -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
  QT_QPA_PLATFORM=wayland XDG_CONFIG_HOME="$tmp/cfg" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" ./vorlund) >"$tmp/game.log" 2>&1 &
gpid=$!

# wait_on OUTPUT: until the tree has the window on OUTPUT; sets k, x, y, w, h, app_id, and the
# surface's corner ox, oy in the output's device pixels (it fills the window below the menu bar).
wait_on() {
  local name scale
  while ((SECONDS < deadline)); do
    kill -0 "$gpid" 2>/dev/null || fail "the program ended: $(tail -n 5 "$tmp/game.log")"
    read -r name scale x y w h app_id < <(sway_window "$gpid") && [[ $name == "$1" ]] && break
    sleep 0.1
  done
  [[ ${name:-} == "$1" ]] || fail "the window is not on $1 (the compositor has it on ${name:-none})"
  [[ $scale =~ ^([0-9]+)(\.0*)?$ ]] || fail "$1 has scale $scale, not a whole one"
  k=${BASH_REMATCH[1]}
  pictures=$assets
  ((k > 1)) && pictures=$assets/${k}x
  ((w == sw)) || fail "the window is $w px wide on $1, the surface $sw"
  ((h > sh)) || fail "the window is $h px high on $1, less than the surface's $sh"
  ox=$((x * k)) oy=$(((y + h - sh) * k))
}

# Screenshots of OUTPUT until it shows the fresh board at its scale, within 10 s.
shows_fresh_board_on() {
  local until=$((SECONDS + 10))
  while ((SECONDS < until && SECONDS < deadline)); do
    as_player grim -o "$1" "$shot" 2>"$tmp/grim.log" || fail "grim failed: $(cat "$tmp/grim.log")"
    board_shows_fresh_game && return 0
    sleep 0.2
  done
  return 1
}
window_shot() { # FILE: the window's own pixels from the last screenshot
  convert "$shot[$((w * k))x$((h * k))+$((x * k))+$((y * k))]" +repage "$1"
}

wait_on HEADLESS-1
[[ $app_id == "$id" ]] || fail "the compositor knows the window by the app id '$app_id', not $id"
ok "the compositor has the window of app id $app_id on HEADLESS-1 at $x,$y"
shows_fresh_board_on HEADLESS-1 || fail "HEADLESS-1 does not show the fresh board of the 1x pictures at $ox,$oy"
window_shot "$tmp/first.png"
ok "HEADLESS-1 (scale 1) shows the fresh board pixel for pixel: the 1x pictures, the frame"

as_player swaymsg -q "[pid=$gpid] move container to output HEADLESS-2" ||
  fail "swaymsg cannot move the window to HEADLESS-2"
wait_on HEADLESS-2
shows_fresh_board_on HEADLESS-2 ||
  fail "HEADLESS-2 does not show the fresh board of the 2x pictures at $ox,$oy after the move"
ok "moved to HEADLESS-2 (scale 2): the board in the 2x pictures at twice the places, the frame's bands twice as wide"

as_player swaymsg -q "[pid=$gpid] move container to output HEADLESS-1" ||
  fail "swaymsg cannot move the window back to HEADLESS-1"
wait_on HEADLESS-1
shows_fresh_board_on HEADLESS-1 || fail "back on HEADLESS-1 the 1x pictures do not show"
window_shot "$tmp/again.png"
differing=$(compare -metric AE "$tmp/first.png" "$tmp/again.png" null: 2>&1)
[[ ${differing%% *} == 0 ]] || fail "back on HEADLESS-1 the window differs from before in $differing pixels"
ok "back on HEADLESS-1 the window is what it was, pixel for pixel"

kill -TERM "$gpid"
wait_for_exit "$gpid" 10
[[ -n $exit_status ]] || fail "the program is still running 10 s after SIGTERM"
gpid=''
[[ $exit_status == 0 ]] || fail "the program ended with status $exit_status after SIGTERM"
if grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$tmp/game.log"; then
  fail "the sanitizers report a fault"
fi
ok "SIGTERM ends the program with status 0"
echo "PASS in $((SECONDS - start)) s"
