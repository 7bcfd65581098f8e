# The fresh Beginner board as a real display shows it, for the tests that take the whole screen
# (a compositor's output): the layout's places from the pictures' sizes, and checks of a
# screenshot against the pictures drawn at the output's scale. Sourced, not run.
# The checks read: shot (the screenshot file), ox and oy (the device pixel of the surface's
# corner in it), k (the scale), pictures (the folder of the set drawn at k), tmp (a folder for
# the tiled board).

# board_layout ASSETS: the sizes and places of an 8 x 8 field, in the game's pixels (cw ch, dw
# dh, fw, sw sh, board_left board_top, top, counter_left, face_left, timer_left); fails when the
# pictures cannot be read.
board_layout() {
  local assets=$1
  size_of() { identify -format '%w %h' "$assets/$1.png"; }
  read -r cw ch < <(size_of Button)
  read -r dw dh < <(size_of Zero)
  read -r fw _ < <(size_of HappyFace)
  [[ -n ${cw:-} && -n ${dw:-} && -n ${fw:-} ]] || return 1
  columns=8 rows=8
  sw=$((columns * cw + 26)) sh=$((rows * ch + dh + 46))
  board_left=13 board_top=$((dh + 33)) top=16 counter_left=15
  face_left=$(((sw - fw) / 2))
  if (((sw - fw) % 2 != 0 && face_left % 2 != 0)); then face_left=$((face_left + 1)); fi
  timer_left=$((sw - 3 * dw - 15))
}

# The last screenshot's region at a point of the surface (in the game's pixels) equal to a
# picture of the set drawn at the output's scale?
shows() { # KEY X Y [PICTURE-FILE]
  local picture=${4:-$pictures/$1.png} size differing
  size=$(identify -format '%wx%h' "$picture") || return 1
  differing=$(compare -metric AE \
    "$shot[$size+$((ox + $2 * k))+$((oy + $3 * k))]" "$picture" null: 2>&1)
  # The count of differing pixels comes first ("0" in ImageMagick 6, "0 (0)" in 7).
  [[ ${differing%% *} == 0 ]]
}

# The colours of a line of device pixels of the last screenshot, one per line as RRGGBB.
line_colours() { # X Y LENGTH horizontal|vertical
  local geometry
  if [[ $4 == horizontal ]]; then geometry="$3x1+$1+$2"; else geometry="1x$3+$1+$2"; fi
  convert "$shot[$geometry]" -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}
# The colours the frame's bands give that line: FROM TO COLOUR ... in the game's pixels.
band_colours() {
  while (($# >= 3)); do
    local n=$((($2 - $1 + 1) * k)) i
    for ((i = 0; i < n; i++)); do echo "$3"; done
    shift 3
  done
}
L=FFFFFF S=808080 F=C0C0C0
frame_is() { # horizontal|vertical AT FROM (then bands)
  local direction=$1 at=$2 from=$3
  shift 3
  local expected actual length
  expected=$(band_colours "$@")
  length=$(wc -l <<<"$expected")
  if [[ $direction == horizontal ]]; then
    actual=$(line_colours $((ox + from * k)) $((oy + at * k + k / 2)) "$length" horizontal)
  else
    actual=$(line_colours $((ox + at * k + k / 2)) $((oy + from * k)) "$length" vertical)
  fi
  [[ $actual == "$expected" ]]
}

board_shows_fresh_game() {
  [[ -f $tmp/board-$k.png ]] ||
    convert -size $((columns * cw * k))x$((rows * ch * k)) "tile:$pictures/Button.png" \
      "$tmp/board-$k.png"
  shows Button "$board_left" "$board_top" "$tmp/board-$k.png" || return 1
  shows HappyFace "$face_left" "$top" || return 1
  shows Zero "$counter_left" "$top" && shows One $((counter_left + dw)) "$top" &&
    shows Zero $((counter_left + 2 * dw)) "$top" || return 1
  shows Zero "$timer_left" "$top" && shows Zero $((timer_left + dw)) "$top" &&
    shows Zero $((timer_left + 2 * dw)) "$top" || return 1
  # The frame's bands, each k device pixels for every one of the layout's, on lines across the
  # counter panel, the board panel and down the left.
  local m=$dh mid=$((16 + dh / 2)) board_mid=$((dh + 33 + rows * ch / 2))
  frame_is horizontal "$mid" 0 0 2 $L 3 9 $F 10 12 $S 13 14 $F || return 1
  frame_is horizontal "$mid" $((sw - 15)) $((sw - 15)) $((sw - 13)) $F $((sw - 12)) $((sw - 10)) $L \
    $((sw - 9)) $((sw - 3)) $F $((sw - 2)) $((sw - 1)) $S || return 1
  frame_is horizontal "$board_mid" 0 0 2 $L 3 9 $F 10 12 $S || return 1
  frame_is vertical 14 0 0 2 $L 3 9 $F 10 12 $S 13 $((m + 19)) $F $((m + 20)) $((m + 22)) $L \
    $((m + 23)) $((m + 29)) $F $((m + 30)) $((m + 32)) $S || return 1
  frame_is vertical 14 $((sh - 12)) $((sh - 12)) $((sh - 10)) $L $((sh - 9)) $((sh - 3)) $F \
    $((sh - 2)) $((sh - 1)) $S
}
