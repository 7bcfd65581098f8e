#!/usr/bin/env bash
# The game as a native Wayland client of a private compositor (weston's headless backend, drawn
# in memory): it names itself by its desktop entry's id, its board is on the compositor's output
# pixel for pixel, with the set drawn at twice the size on an output of scale 2, and ending it
# (SIGTERM, as a session does; headless weston takes no input from outside) writes its settings
# file with the window position as it was read, since Wayland tells a program no position.
# Usage: test_wayland.sh <vorlund-exe> <source-dir> <build-dir>
set -u

exe=${1:?program}
src=${2:?source dir}
build=${3:-}
assets=$src/assets

# The compositor is the one thing this test cannot do without; everything else it needs comes
# with the build's packages, so missing it is a fault, not a reason to skip.
if ! command -v weston >/dev/null 2>&1; then
  echo "SKIP: weston is not installed (Debian package weston)"
  exit 77
fi
for tool in weston-screenshooter weston-debug convert compare identify timeout stat od; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

start=$SECONDS
deadline=$((start + 150))
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-wayland.XXXXXX")
weston_pid='' gpid=''
# shellcheck source=../tools/session.sh
source "$src/tools/session.sh"
cleanup() {
  [[ -n $gpid ]] && end_process "$gpid"
  [[ -n $weston_pid ]] && end_process "$weston_pid"
  gpid='' weston_pid=''
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted"; exit 1' INT TERM HUP

# shellcheck source=support/report.sh
source "$src/tests/support/report.sh"
logs=("$tmp"/game.log "$tmp"/weston.log)
left() { echo $((deadline - SECONDS)); }

mkdir -p "$tmp/bin" "$tmp/cfg" "$tmp/shots"
cp "$exe" "$tmp/bin/vorlund" || fail "cannot copy $exe"
# Beginner at 1500,1500 twips, Marks on, records with names: every item must come back as read.
settings='0,8,8,10,#TRUE#,1500,1500,17,250,998,"Ann","Bo, Jr.","Cy",#FALSE#,#FALSE#'

# shellcheck source=support/fresh_board.sh
source "$src/tests/support/fresh_board.sh"
board_layout "$assets" || fail "cannot read the picture sizes in $assets"
shot=$tmp/shot.png

take_shot() {
  rm -f "$tmp/shots"/*.png
  (cd "$tmp/shots" && timeout 10 weston-screenshooter) >"$tmp/shooter.log" 2>&1 ||
    fail "weston-screenshooter failed: $(cat "$tmp/shooter.log")"
  local file
  file=$(ls "$tmp/shots"/*.png 2>/dev/null | head -n 1)
  [[ -n $file ]] || fail "weston-screenshooter wrote no picture: $(cat "$tmp/shooter.log")"
  mv "$file" "$tmp/shot.png"
}

# One compositor at output scale k, one game on it, ended by SIGTERM.
run_at() {
  k=$1
  pictures=$assets
  ((k > 1)) && pictures=$assets/${k}x
  local runtime=$tmp/runtime-$k socket=vorlund-test-$$-$k width=640 height=480 i
  mkdir -m 700 "$runtime"
  # Its own runtime folder and socket name, so parallel runs cannot meet; no user settings.
  start_weston "$runtime" "$socket" "$k" "$tmp/weston.log" --width=$width --height=$height ||
    fail "weston opened no socket within 10 s"
  export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket
  ok "scale $k: weston (pid $weston_pid) on $socket"

  printf '%s\r\n' "$settings" >"$tmp/bin/Vorlund.vld"
  touch -d '2001-01-01' "$tmp/bin/Vorlund.vld"
  # Native Wayland and nothing else: no X server to fall back on, no scaling of its own.
  (cd "$tmp/bin" && exec env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
    -u QT_ENABLE_HIGHDPI_SCALING -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
    QT_QPA_PLATFORM=wayland XDG_CONFIG_HOME="$tmp/cfg" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" ./vorlund) >"$tmp/game.log" 2>&1 &
  gpid=$!

  # The compositor's own view of the window: its toplevel (with the app id it was given) and the
  # window's opaque content (menu bar and surface) in the output's coordinates.
  local graph view='' opaque='' app_id
  for ((i = 0; i < 200 && $(left) > 0; i++)); do
    kill -0 "$gpid" 2>/dev/null || fail "the program ended before it showed a window"
    graph=$(timeout 5 weston-debug scene-graph 2>/dev/null)
    view=$(awk -v pid="$gpid" '
      /View .*role xdg_toplevel/ { mine = index($0, "PID " pid ","); if (mine) print; next }
      mine && /\[opaque:/ { print; exit }' <<<"$graph")
    [[ $view == *$'\n'*'[opaque:'* ]] && break
    sleep 0.1
  done
  [[ -n $view ]] || fail "no toplevel of pid $gpid in the compositor's scene graph"
  # Weston names a toplevel "top-level window 'TITLE' of APP-ID" (followed by a comma in weston
  # 10 and 14, by a quote in 16).
  app_id=$(sed -n "1s/.*top-level window '.*' of \([A-Za-z0-9._-]*\).*/\1/p" <<<"$view")
  [[ $app_id == org.vorlund.Vorlund ]] ||
    fail "the toplevel's app id is '${app_id:-none}', not org.vorlund.Vorlund: ${view%%$'\n'*}"
  ok "native Wayland client: the compositor knows its toplevel by app id $app_id"
  opaque=${view#*$'\n'}
  # Buffers of scale k are what the pixel-for-pixel check of the k-times pictures below proves:
  # the window's content is as wide as the surface in the output's coordinates.
  [[ $opaque =~ \(([0-9]+),\ ([0-9]+)\)\ -\>\ \(([0-9]+),\ ([0-9]+)\) ]] ||
    fail "no opaque content of the window in the compositor's scene graph: $opaque"
  local x0=${BASH_REMATCH[1]} y0=${BASH_REMATCH[2]} x1=${BASH_REMATCH[3]} y1=${BASH_REMATCH[4]}
  ((x1 - x0 == sw)) || fail "the window's content is $((x1 - x0)) px wide, the surface $sw"
  ((y1 - y0 > sh)) || fail "the window's content is $((y1 - y0)) px high, less than the surface's $sh"
  # The surface fills the content below the menu bar; in device pixels of the output.
  ox=$((x0 * k)) oy=$(((y1 - sh) * k))
  ok "window content at $x0,$y0 to $x1,$y1 of the output; the surface at device pixel $ox,$oy"

  local shown=''
  for ((i = 0; i < 40 && $(left) > 0; i++)); do
    take_shot
    if board_shows_fresh_game; then
      shown=1
      break
    fi
    sleep 0.25
  done
  [[ -n $shown ]] || fail "the output does not show the fresh board of the ${k}x pictures at $ox,$oy"
  local shot_size
  shot_size=$(identify -format '%wx%h' "$tmp/shot.png")
  [[ $shot_size == "$((width * k))x$((height * k))" ]] ||
    fail "the screenshot is $shot_size, not the output's $((width * k))x$((height * k))"
  ok "the output shows the fresh board pixel for pixel: 64 closed cells, 010, the happy face, 000, the frame"

  # A session ending the program: SIGTERM.
  kill -TERM "$gpid"
  wait_for_exit "$gpid" 10
  local status=$exit_status
  [[ -n $status ]] && gpid=''
  [[ -n $status ]] || fail "the program is still running 10 s after SIGTERM"
  [[ $status == 0 ]] || fail "the program ended with status $status after SIGTERM"
  ok "SIGTERM ends the program with status 0"
  if grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$tmp/game.log"; then
    fail "the sanitizers report a fault"
  fi
  local file=$tmp/bin/Vorlund.vld
  (($(stat -c %Y "$file") > 1000000000)) || fail "Vorlund.vld was not rewritten when the program ended"
  if ! cmp -s "$file" <(printf '%s\r\n' "$settings"); then
    echo "written:"
    od -c "$file" | head -n 20 | sed 's/^/  /'
    fail "Vorlund.vld is not the settings line as read (no position comes from Wayland)"
  fi
  [[ -z $(find "$tmp/cfg" -name 'Vorlund.vld' -print -quit) ]] ||
    fail "a settings file was written to the config folder, not only to the program's"
  ok "Vorlund.vld rewritten as read, position 1500,1500 twips kept"

  end_process "$weston_pid"
  weston_pid=''
  unset XDG_RUNTIME_DIR WAYLAND_DISPLAY
}

run_at 1
run_at 2
echo "PASS in $((SECONDS - start)) s"
