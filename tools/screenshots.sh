#!/usr/bin/env bash
# Screenshots of the real game window, as players see it:
#   X11 (a private Xvfb) at device pixel ratios 1, 1.25, 1.5, 1.75, 2, 2.5 and 3 (QT_SCALE_FACTOR):
#   Beginner, Expert with Big Buttons, a loss with "Display all" and a win;
#   Wayland (a private headless weston) at output scales 1 and 2: Beginner and Expert with Big
#   Buttons, with the window's own decoration.
# Usage: tools/screenshots.sh PROGRAM [OUT-DIR] [RATIOS...]
#   OUT-DIR defaults to /tmp/window-shots; RATIOS to "1 1.25 1.5 1.75 2 2.5 3".
# Needs xvfb xdotool imagemagick x11-utils weston qt6-wayland (./build.sh installs them).
# The loss comes from pressing cells in a fixed order until one explodes; "Start over" then
# brings the same field back, and pressing every cell the loss showed free of mines wins it.
set -u

prog=$(realpath "${1:?usage: screenshots.sh PROGRAM [OUT-DIR] [RATIOS...]}")
out=${2:-/tmp/window-shots}
shift $(($# < 2 ? $# : 2))
ratios=("$@")
((${#ratios[@]})) || ratios=(1 1.25 1.5 1.75 2 2.5 3)
assets=$(cd "$(dirname "$0")/../assets" && pwd)
for t in Xvfb xdotool import convert identify xdpyinfo; do
  command -v "$t" >/dev/null || { echo "screenshots: $t is missing" >&2; exit 2; }
done
mkdir -p "$out"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-shots.XXXXXX")
xvfb_pid='' gpid='' weston_pid=''
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
cleanup() {
  [[ -n $gpid ]] && end_process "$gpid"
  [[ -n $weston_pid ]] && end_process "$weston_pid"
  [[ -n $xvfb_pid ]] && end_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
die() {
  echo "screenshots: $*" >&2
  exit 1
}

# The settings lines: level, columns, rows, mines, marks, left, top (twips), three best times,
# three names, display all, big buttons. A best time of 0 keeps the record dialog away.
beginner='0,8,8,10,#TRUE#,1200,900,999,999,999,"","","",#FALSE#,#FALSE#'
expert_big='2,30,16,99,#TRUE#,1200,900,999,999,999,"","","",#FALSE#,#TRUE#'
display_all='0,8,8,10,#TRUE#,1200,900,0,999,999,"","","",#TRUE#,#FALSE#'

read -r cw ch < <(identify -format '%w %h' "$assets/Button.png")
read -r _ dh < <(identify -format '%w %h' "$assets/Zero.png")
sh_of() { echo $(($2 * ch + dh + 46)); } # COLUMNS ROWS: the surface's height
board_top=$((dh + 33))

# ---- X11 --------------------------------------------------------------------------------------

start_xvfb "$tmp" 2560x1600x24 -dpi 96 || die "Xvfb did not start"
unset WAYLAND_DISPLAY QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_STYLE_OVERRIDE
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/cfg ASAN_OPTIONS=detect_leaks=0

start_game() { # SETTINGS-LINE RATIO
  rm -rf "$tmp/game" && mkdir -p "$tmp/game"
  cp "$prog" "$tmp/game/vorlund"
  printf '%s\r\n' "$1" >"$tmp/game/Vorlund.vld"
  (cd "$tmp/game" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$2 exec ./vorlund) \
    >"$tmp/game.log" 2>&1 &
  gpid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vorlund2$' 2>/dev/null | head -n 1)
  [[ -n $wid ]] || { cat "$tmp/game.log" >&2; die "no window at ratio $2"; }
  sleep 0.8
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}
end_game() {
  end_process "$gpid"
  gpid=''
}
shot() { import -window "$wid" "$1" || die "cannot take $1"; }

# Device pixel of the surface's point (x, y) at ratio r; the surface fills the window below the
# menu bar, its top on the device pixel nearest to where the toolkit puts it.
device() { # X Y
  awk -v x="$1" -v y="$2" -v r="$r" -v h="$HEIGHT" -v sh="$sh" \
    'BEGIN { printf "%d %d", x * r, (h - int(sh * r)) + y * r }'
}
click_cell() { # COLUMN ROW
  local at
  at=$(device "$(awk -v c="$1" -v w="$cw" 'BEGIN { print 13 + c * w + w / 2 }')" \
    "$(awk -v c="$2" -v h="$ch" -v t="$board_top" 'BEGIN { print t + c * h + h / 2 }')")
  xdotool mousemove --window "$wid" ${at% *} ${at#* } click 1
  sleep 0.15
}

# What each cell shows, told by its mean colour against the means of the pictures of the whole
# scale at or above the ratio (a picture's mean hardly changes with its size).
declare -A mean
picture_mean() { # KEY
  local file=$pictures/$1.png
  convert "$file" -crop "$((cw * scale))x$((ch * scale))+0+0" -scale '1x1!' -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n 1
}
face_mean() { # KEY
  convert "$pictures/$1.png" -scale '1x1!' -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n 1
}
cell_keys=(Button Flag QMark Cell0 Cell1 Cell2 Cell3 Cell4 Cell5 Cell6 Cell7 Cell8 Bomb Explosion CellX)
board_cells() { # prints one key per cell, row by row
  local at size
  at=$(device 13 "$board_top")
  size=$(awk -v a="$((columns * cw))" -v b="$((rows * ch))" -v r="$r" \
    'BEGIN { printf "%dx%d", a * r, b * r }')
  import -window "$wid" "$tmp/board.png"
  convert "$tmp/board.png" -crop "$size+${at% *}+${at#* }" +repage -scale "${columns}x${rows}!" \
    -depth 8 txt:- | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
    while read -r red green blue; do
      local best='' distance=999999999 key
      for key in "${cell_keys[@]}"; do
        read -r kr kg kb <<<"${mean[$key]}"
        local d=$(((red - kr) ** 2 + (green - kg) ** 2 + (blue - kb) ** 2))
        ((d < distance)) && { distance=$d; best=$key; }
      done
      echo "$best"
    done
}

# Which face shows, told the same way against the four faces.
face_keys=(HappyFace SurprisedFace SadFace CoolFace)
face_shown() {
  local fw sw left at size
  fw=$(identify -format '%w' "$assets/HappyFace.png")
  sw=$((columns * cw + 26))
  left=$(awk -v s="$sw" -v f="$fw" 'BEGIN { x = (s - f) / 2; r = int(x); if (x - r > 0.5 || (x - r == 0.5 && r % 2)) r++; print r }')
  at=$(device "$left" 16)
  size=$(awk -v f="$fw" -v r="$r" 'BEGIN { printf "%dx%d", f * r, f * r }')
  import -window "$wid" "$tmp/face.png"
  read -r red green blue < <(convert "$tmp/face.png" -crop "$size+${at% *}+${at#* }" +repage \
    -scale '1x1!' -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p')
  local best='' distance=999999999 key
  for key in "${face_keys[@]}"; do
    read -r kr kg kb <<<"${mean[$key]}"
    local d=$(((red - kr) ** 2 + (green - kg) ** 2 + (blue - kb) ** 2))
    ((d < distance)) && { distance=$d; best=$key; }
  done
  echo "$best"
}

for r in "${ratios[@]}"; do
  scale=$(awk -v r="$r" 'BEGIN { s = int(r); if (s < r) s++; print s }')
  pictures=$assets
  ((scale > 1)) && pictures=$assets/${scale}x
  for key in "${cell_keys[@]}"; do mean[$key]=$(picture_mean "$key"); done
  for key in "${face_keys[@]}"; do mean[$key]=$(face_mean "$key"); done

  columns=8 rows=8 sh=$(sh_of 8 8)
  start_game "$beginner" "$r"
  shot "$out/x11-r$r-beginner.png"
  end_game

  columns=30 rows=16
  ch_big=$(identify -format '%h' "$assets/BigButton.png")
  dh_big=$(identify -format '%h' "$assets/BigZero.png")
  sh=$((rows * ch_big + dh_big + 46))
  start_game "$expert_big" "$r"
  shot "$out/x11-r$r-expert-big.png"
  end_game

  # A loss with every cell shown, then the same field won.
  columns=8 rows=8 sh=$(sh_of 8 8)
  start_game "$display_all" "$r"
  lost=''
  for cell in 27 0 63 7 56 36 9 54 18 45 3 60 24 31 40 14 49 21 42 5 58 12 51 33 30; do
    click_cell $((cell % 8)) $((cell / 8))
    board=$(board_cells)
    if grep -q Explosion <<<"$board"; then
      lost=1
      break
    fi
  done
  [[ -n $lost ]] || die "no mine hit at ratio $r"
  shot "$out/x11-r$r-loss-display-all.png"
  mapfile -t shown <<<"$board"
  xdotool windowfocus --sync "$wid" && press_keys F3
  sleep 0.3
  for ((i = 0; i < 64; i++)); do
    [[ ${shown[i]} == Bomb || ${shown[i]} == Explosion ]] && continue
    click_cell $((i % 8)) $((i / 8))
  done
  sleep 0.3
  # A flag and a closed cell are too alike in their mean colour to tell the win by the board at
  # every ratio; the face tells it plainly.
  [[ $(face_shown) == CoolFace ]] || die "the field is not won at ratio $r"
  shot "$out/x11-r$r-win.png"
  end_game
  echo "screenshots: X11 at ratio $r done"
done

# ---- Wayland ----------------------------------------------------------------------------------

if command -v weston >/dev/null && command -v weston-screenshooter >/dev/null &&
  command -v weston-debug >/dev/null; then
  unset DISPLAY
  for s in 1 2; do
    runtime=$tmp/wayland-$s socket=vorlund-shots-$$-$s
    mkdir -m 700 "$runtime"
    start_weston "$runtime" "$socket" "$s" "$tmp/weston.log" --width=1000 --height=700 ||
      die "weston did not start"
    for scene in beginner expert_big; do
      rm -rf "$tmp/game" && mkdir -p "$tmp/game" "$tmp/wshots"
      cp "$prog" "$tmp/game/vorlund"
      printf '%s\r\n' "${!scene}" >"$tmp/game/Vorlund.vld"
      (cd "$tmp/game" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
        exec ./vorlund) >"$tmp/game.log" 2>&1 &
      gpid=$!
      view=''
      for _ in $(seq 100); do
        view=$(XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 5 weston-debug scene-graph \
          2>/dev/null | awk -v pid="$gpid" '
            /View .*role xdg_toplevel/ { mine = index($0, "PID " pid ",") }
            mine && /position:/ { print; exit }')
        [[ -n $view ]] && break
        sleep 0.1
      done
      [[ $view =~ \((-?[0-9]+),\ (-?[0-9]+)\)\ -\>\ \((-?[0-9]+),\ (-?[0-9]+)\) ]] ||
        die "no window in weston's scene graph"
      sleep 1
      rm -f "$tmp/wshots"/*.png
      (cd "$tmp/wshots" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 10 \
        weston-screenshooter) >/dev/null 2>&1
      file=$(ls "$tmp/wshots"/*.png 2>/dev/null | head -n 1)
      [[ -n $file ]] || die "weston-screenshooter wrote nothing"
      x0=${BASH_REMATCH[1]} y0=${BASH_REMATCH[2]} x1=${BASH_REMATCH[3]} y1=${BASH_REMATCH[4]}
      convert "$file" -crop "$(((x1 - x0) * s))x$(((y1 - y0) * s))+$((x0 * s))+$((y0 * s))" +repage \
        "$out/wayland-s$s-${scene/_/-}.png"
      end_game
    done
    end_process "$weston_pid"
    weston_pid=''
    echo "screenshots: Wayland at scale $s done"
  done
else
  echo "screenshots: weston is missing; no Wayland screenshots" >&2
fi
ls "$out"
