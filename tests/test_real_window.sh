#!/usr/bin/env bash
# The game in a real X session: a private X server, pointer and keys sent from outside the
# program, and the settings file in the program's own folder read at start and rewritten at Exit.
# It runs twice: at ratio 1, and with the toolkit scaling by 2 (QT_SCALE_FACTOR=2, as desktops
# set it), where the window shows the pictures drawn at twice the size, at twice the positions.
# Usage: test_real_window.sh <vorlund-exe> <source-dir> <build-dir>
set -u

exe=${1:?program}
src=${2:?source dir}
build=${3:-}
assets=$src/assets

for tool in Xvfb xdotool xprop import convert compare identify xdpyinfo timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

start=$SECONDS
deadline=$((start + 120))
tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-real-window.XXXXXX")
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

fail() {
  echo "FAIL: $*"
  if [[ -s $tmp/game.log ]]; then
    echo "--- program output:"
    tail -n 40 "$tmp/game.log"
  fi
  # The last screenshot stays behind to show what the window looked like.
  if [[ -n $build && -d $build && -f $tmp/shot.png ]]; then
    cp "$tmp/shot.png" "$build/test_real_window.failed.png" &&
      echo "last screenshot: $build/test_real_window.failed.png"
  fi
  exit 1
}
ok() { echo "ok: $*"; }

# The program sits in a bin folder with no data folder beside it, so it keeps its settings in
# its own folder; a stray write to the user's config folder would land in cfg/ and be caught.
mkdir -p "$tmp/bin" "$tmp/cfg" "$tmp/runtime" "$tmp/inner"
chmod 700 "$tmp/runtime"
cp "$exe" "$tmp/bin/vorlund" || fail "cannot copy $exe"
if [[ -f $src/help/fldguide.html ]]; then cp "$src/help/fldguide.html" "$tmp/bin/"; fi
# Beginner at 1500,1500 twips (100,100 px), Marks on; the records and a name with a comma show
# that the rewrite carries every item through.
settings='0,8,8,10,#TRUE#,1500,1500,17,250,998,"Ann","Bo, Jr.","Cy",#FALSE#,#FALSE#'

start_xvfb "$tmp" 1280x1024x24 -dpi 96 || fail "Xvfb did not start or does not answer"
ok "X server on $DISPLAY"

# Nothing from the calling session may change how the window is drawn or where it is placed.
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$tmp/cfg XDG_RUNTIME_DIR=$tmp/runtime
# As under CTest: the system's D-Bus library keeps memory to the end, which is no fault of ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# One whole run at device pixel ratio k: every position below is in the game's own pixels and
# is looked up k times as far in the screenshots, in the pictures drawn k times as large.
run_at() {
  k=$1
  pictures=$assets
  ((k > 1)) && pictures=$assets/${k}x
  rm -rf "$tmp/inner" && mkdir -p "$tmp/inner"
  picture_size=()
  printf '%s\r\n' "$settings" >"$tmp/bin/Vorlund.vld"
  touch -d '2001-01-01' "$tmp/bin/Vorlund.vld"
  if ((k > 1)); then export QT_SCALE_FACTOR=$k; else unset QT_SCALE_FACTOR; fi
  (cd "$tmp/bin" && exec ./vorlund) >"$tmp/game.log" 2>&1 &
  gpid=$!

  wid=''
  while [[ -z $wid ]] && ((SECONDS < deadline)); do
    kill -0 "$gpid" 2>/dev/null || fail "the program ended before its window showed"
    wid=$(timeout 2 xdotool search --sync --onlyvisible --name '^Vorlund2$' 2>/dev/null | head -n 1)
  done
  [[ -n $wid ]] || fail "no visible window titled Vorlund2"
  ok "ratio $k: window $wid after $((SECONDS - start)) s"
  # A desktop ties the window to its launcher by the X11 class the entry names.
  entry_class=$(sed -n 's/^StartupWMClass=//p' "$src/desktop/org.vorlund.Vorlund.desktop")
  wm_class=$(timeout 5 xprop -id "$wid" WM_CLASS)
  [[ -n $entry_class && $wm_class == *", \"$entry_class\"" ]] ||
    fail "the window's class ($wm_class) is not the desktop entry's StartupWMClass '$entry_class'"

  # ---- the pictures and the layout -------------------------------------------------------------

  size_of() { identify -format '%w %h' "$assets/$1.png"; }
  read -r cw ch < <(size_of Button)
  read -r dw dh < <(size_of Zero)
  read -r fw _ < <(size_of HappyFace)
  [[ -n $cw && -n $dw && -n $fw ]] || fail "cannot read the picture sizes in $assets"
  columns=8 rows=8
  sw=$((columns * cw + 26))
  sh=$((rows * ch + dh + 46))
  board_left=13 board_top=$((dh + 33)) top=16 counter_left=15
  face_left=$(((sw - fw) / 2))
  # Halves go to the even neighbour.
  if (((sw - fw) % 2 != 0 && face_left % 2 != 0)); then face_left=$((face_left + 1)); fi
  timer_left=$((sw - 3 * dw - 15))

  eval "$(timeout 5 xdotool getwindowgeometry --shell "$wid")"
  [[ ${X:-} == $((100 * k)) && ${Y:-} == $((100 * k)) ]] ||
    fail "window at ${X:-?},${Y:-?} device px, not at 100,100 px (times $k) as the settings file asks (1500,1500 twips)"
  ok "window placed at 100,100 px from the settings file ($((100 * k)),$((100 * k)) device px)"
  [[ $WIDTH == $((sw * k)) ]] || fail "window is $WIDTH device px wide, the Beginner surface is $sw (times $k)"
  ((HEIGHT > sh * k)) || fail "window is $HEIGHT device px high, less than the surface's $sh (times $k)"

  shot() {
    timeout 10 import -window "$wid" "$tmp/shot.png" 2>"$tmp/import.log" ||
      fail "cannot take a screenshot: $(cat "$tmp/import.log")"
  }
  # Region of the last screenshot, at a point of the drawing surface (in the game's pixels),
  # equal to a picture of the set drawn at this ratio?
  shows() { # KEY X Y [PICTURE-FILE]
    local picture=${4:-$pictures/$1.png}
    [[ -n ${picture_size[$picture]:-} ]] ||
      picture_size[$picture]=$(identify -format '%wx%h' "$picture") || return 1
    local differing
    differing=$(compare -metric AE \
      "$tmp/shot.png[${picture_size[$picture]}+$(($2 * k))+$(($3 * k + menu))]" "$picture" null: 2>&1)
    # The count of differing pixels comes first ("0" in ImageMagick 6, "0 (0)" in 7).
    [[ ${differing%% *} == 0 ]]
  }
  cell_x() { echo $((board_left + $1 * cw)); }
  cell_y() { echo $((board_top + $1 * ch)); }
  # The whole picture, where no opened cell can lie over the cell.
  cell_shows() { shows "$1" "$(cell_x "$2")" "$(cell_y "$3")"; }
  # The "2" picture is a pixel larger than the grid and covers the first pixel column and row of
  # the cells right of and below it, so among opened cells only what lies inside those counts.
  inner() {
    [[ -f $tmp/inner/$1.png ]] ||
      convert "$pictures/$1.png" -crop "$(((cw - 1) * k))x$(((ch - 1) * k))+$k+$k" +repage \
        "$tmp/inner/$1.png"
    echo "$tmp/inner/$1.png"
  }
  cell_inside() { shows "$1" $(($(cell_x "$2") + 1)) $(($(cell_y "$3") + 1)) "$(inner "$1")"; }
  face_is() { shows "$1" "$face_left" "$top"; }
  counter_is() { # three digit keys
    shows "$1" "$counter_left" "$top" && shows "$2" $((counter_left + dw)) "$top" &&
      shows "$3" $((counter_left + 2 * dw)) "$top"
  }
  # Polls the screen until a check holds: drawing follows input only after the event loop ran.
  until_shown() { # SECONDS CHECK...
    local until=$((SECONDS + $1))
    shift
    ((until > deadline)) && until=$deadline
    while :; do
      shot
      "$@" && return 0
      ((SECONDS >= until)) && return 1
      sleep 0.1
    done
  }
  what_cell() { # COLUMN ROW: the key of the picture the cell shows, or "?"
    local key
    for key in Button Flag QMark Cell0 Cell1 Cell2 Cell3 Cell4 Cell5 Cell6 Cell7 Cell8 Explosion \
      Bomb CellX; do
      cell_inside "$key" "$1" "$2" && { echo "$key"; return; }
    done
    echo '?'
  }
  what_face() {
    local key
    for key in HappyFace SurprisedFace SadFace CoolFace; do
      face_is "$key" && { echo "$key"; return; }
    done
    echo '?'
  }

  # The surface fills the window below the menu bar; the happy face in the column where the layout
  # puts it tells how high the menu bar is.
  find_face() {
    convert "$tmp/shot.png" -crop "$((fw * k))x${HEIGHT}+$((face_left * k))+0" +repage \
      "$tmp/strip.png" &&
      found=$(compare -metric AE -subimage-search "$tmp/strip.png" "$pictures/HappyFace.png" \
        null: 2>&1)
    [[ ${found:-} =~ ^0\ .*@\ 0,([0-9]+) ]] && menu=$((BASH_REMATCH[1] - top * k))
  }
  menu=''
  until_shown 10 find_face || fail "no happy face at x=$face_left in the window (last: ${found:-none})"
  ((menu == HEIGHT - sh * k)) ||
    fail "the face is $menu device px below the window top; the surface should start at $((HEIGHT - sh * k))"
  ok "happy face at $face_left,$top on the surface; menu bar $menu device px high"
  until_shown 5 counter_is Zero One Zero || fail "the mine counter does not show 010"
  shot
  for ((r = 0; r < rows; r++)); do
    for ((c = 0; c < columns; c++)); do
      cell_shows Button "$c" "$r" || fail "cell $c,$r shows $(what_cell "$c" "$r"), not a closed cell"
    done
  done
  if ! { shows Zero "$timer_left" "$top" && shows Zero $((timer_left + dw)) "$top" &&
    shows Zero $((timer_left + 2 * dw)) "$top"; }; then
    fail "the clock does not show 000 before a press"
  fi
  ok "fresh field: 64 closed cells, mine counter 010, clock 000"

  # ---- real pointer input ----------------------------------------------------------------------

  press() { # BUTTON COLUMN ROW: press and release at a cell's device centre
    timeout 5 xdotool mousemove --window "$wid" $(($(cell_x "$2") * k + cw * k / 2)) \
      $(($(cell_y "$3") * k + ch * k / 2 + menu)) click "$1" || fail "xdotool cannot click"
  }

  press 3 2 5
  until_shown 5 cell_shows Flag 2 5 || fail "right-click on cell 2,5 shows $(what_cell 2 5), not a flag"
  until_shown 5 counter_is Zero Zero Nine || fail "the mine counter does not show 009 after a flag"
  ok "right-click puts a flag on cell 2,5; mine counter 009"

  press 3 2 5
  until_shown 5 cell_shows QMark 2 5 ||
    fail "second right-click shows $(what_cell 2 5), not a question mark (Marks is on)"
  until_shown 5 counter_is Zero One Zero || fail "the mine counter does not go back to 010"
  ok "second right-click turns the flag into a question mark; mine counter 010"

  press 3 2 5
  until_shown 5 cell_shows Button 2 5 || fail "third right-click shows $(what_cell 2 5), not closed"
  ok "third right-click closes the cell again"

  # The first press started the clock, and real time moves it.
  clock_runs() { ! shows Zero $((timer_left + 2 * dw)) "$top"; }
  until_shown 5 clock_runs || fail "the clock still shows 000 five seconds after the first press"
  ok "the clock counts"

  # Left button down on cell 5,3: the cell opens at once; what the face shows tells how the press
  # ended, and releasing it must bring the happy face back unless the game is over.
  timeout 5 xdotool mousemove --window "$wid" $(($(cell_x 5) * k + cw * k / 2)) \
    $(($(cell_y 3) * k + ch * k / 2 + menu)) mousedown 1 || fail "xdotool cannot press the left button"
  opened() { ! cell_inside Button 5 3; }
  until_shown 5 opened || { timeout 5 xdotool mouseup 1; fail "left press does not open cell 5,3"; }
  cell=$(what_cell 5 3) face=$(what_face)
  timeout 5 xdotool mouseup 1 || fail "xdotool cannot release the left button"
  case $cell/$face in
    Cell[0-8]/SurprisedFace)
      until_shown 5 face_is HappyFace || fail "releasing the button leaves the face $(what_face)"
      ok "left press opens cell 5,3 as $cell with the surprised face; release brings the happy face"
      ;;
    Cell[0-8]/CoolFace) ok "left press opens cell 5,3 as $cell and wins outright" ;;
    Explosion/SadFace)
      sleep 0.3
      shot
      [[ $(what_face) == SadFace ]] || fail "after a loss the release shows the face $(what_face)"
      # No flag is on the field, so the loss shows the other nine mines and nothing else changes.
      bombs=0
      for ((r = 0; r < rows; r++)); do
        for ((c = 0; c < columns; c++)); do
          ((c == 5 && r == 3)) && continue
          if cell_inside Bomb "$c" "$r"; then
            bombs=$((bombs + 1))
          elif ! cell_inside Button "$c" "$r"; then
            fail "after the loss cell $c,$r shows $(what_cell "$c" "$r"), not a mine or closed"
          fi
        done
      done
      ((bombs == 9)) || fail "the loss shows $bombs other mines, not 9"
      ok "left press hits a mine on cell 5,3: explosion, the sad face and the other 9 mines"
      ;;
    *) fail "left press on cell 5,3 shows cell $cell with face $face" ;;
  esac

  # ---- moved from outside, then Exit by its key ------------------------------------------------

  # To 200,150 px of the game's, whatever the ratio.
  timeout 5 xdotool windowmove --sync "$wid" $((200 * k)) $((150 * k)) ||
    fail "xdotool cannot move the window"
  eval "$(timeout 5 xdotool getwindowgeometry --shell "$wid")"
  [[ $X == $((200 * k)) && $Y == $((150 * k)) ]] ||
    fail "the window is at $X,$Y device px after moving it to $((200 * k)),$((150 * k))"
  # F12 goes through the X server's input path to the focused window, as a player's key would.
  timeout 5 xdotool windowfocus --sync "$wid" || fail "xdotool cannot focus the window"
  press_keys F12 || fail "xdotool cannot press F12"
  pressed=$SECONDS
  wait_for_exit "$gpid" $((deadline > SECONDS ? deadline - SECONDS : 1))
  status=$exit_status
  [[ -n $status ]] && gpid=''
  [[ -n $status ]] || fail "the program is still running after F12 (Exit)"
  [[ $status == 0 ]] || fail "the program ended with status $status after F12 (Exit)"
  ok "F12 ends the program with status 0 within $((SECONDS - pressed)) s"

  if grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$tmp/game.log"; then
    fail "the sanitizers report a fault"
  fi

  file=$tmp/bin/Vorlund.vld
  [[ -f $file ]] || fail "there is no Vorlund.vld in the program's folder after Exit"
  (($(stat -c %Y "$file") > 1000000000)) || fail "Vorlund.vld was not rewritten at Exit"
  expected=$tmp/expected
  printf '%s\r\n' '0,8,8,10,#TRUE#,3000,2250,17,250,998,"Ann","Bo, Jr.","Cy",#FALSE#,#FALSE#' \
    >"$expected"
  if ! cmp -s "$file" "$expected"; then
    echo "expected:"
    od -c "$expected" | sed 's/^/  /'
    echo "written:"
    od -c "$file" | head -n 20 | sed 's/^/  /'
    fail "Vorlund.vld after Exit is not the settings line with the window's new place (200,150 px)"
  fi
  if [[ -n $(find "$tmp/cfg" -name 'Vorlund.vld' -print -quit) ]]; then
    fail "a settings file was written to the config folder, not only to the program's"
  fi
  ok "Vorlund.vld rewritten in the program's folder: one CR LF line, window at 3000,2250 twips"
}

declare -A picture_size
run_at 1
run_at 2
echo "PASS in $((SECONDS - start)) s"
