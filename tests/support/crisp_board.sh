# What the tests of the real window at a fractional ratio share: reading the window's
# screenshots with crisp_window.py and pressing the edge pixels of the cells. Sourced, not run.
# The caller sets src, tmp, r (the ratio), columns and rows, and defines
#   capture     a screenshot of the window alone, in device pixels, to $tmp/window.ppm
#   press X Y   a right press at the centre of device pixel X Y of the window
# and has fail and ok (tests/support/report.sh) and a deadline in SECONDS.

checker=$src/tests/support/crisp_window.py

# palette_of ASSETS FILE: every colour of the 1x pictures, one RRGGBB a line.
palette_of() {
  local f
  for f in "$1"/*.png; do
    convert "$f" -alpha off -unique-colors -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
  done | sort -u >"$2"
  [[ -s $2 ]]
}

# Screenshots until the board shows crisply, 5 s at most; prints the checker's findings.
shows_crisp_board() {
  local i shown=''
  for ((i = 0; i < 50; i++)); do
    capture
    if python3 "$checker" check "$tmp/window.ppm" "$r" "$tmp/palette" "$columns" "$rows" \
      >"$tmp/check.log"; then
      shown=1
      break
    fi
    sleep 0.1
  done
  sed 's/^/  /' "$tmp/check.log"
  [[ -n $shown ]]
}

# Screenshots until the cells flagged are the ones given (indices; none for none), 5 s at most;
# prints those flagged last.
until_flagged() {
  local until=$((SECONDS + 5)) now
  while :; do
    capture
    now=$(python3 "$checker" flags "$tmp/window.ppm" "$r" "$columns" "$rows")
    [[ $now == "$*" ]] && return 0
    ((SECONDS >= until || SECONDS >= deadline)) && { echo "$now"; return 1; }
    sleep 0.05
  done
}

# A press on the first device pixel of each cell along row 3 and column 3 must flag that cell,
# and one on its last device pixel take the flag away again.
presses_land_on_their_cells() {
  local cell left top right bottom first last got presses=0
  for cell in $(seq $((3 * columns)) $((4 * columns - 1))) $(seq 3 "$columns" $((columns * rows - 1))); do
    read -r left top right bottom < <(python3 "$checker" box "$tmp/window.ppm" "$r" "$columns" \
      "$rows" "$cell")
    if ((cell >= 3 * columns && cell < 4 * columns)); then
      first="$left $(((top + bottom) / 2))" last="$right $(((top + bottom) / 2))"
    else
      first="$(((left + right) / 2)) $top" last="$(((left + right) / 2)) $bottom"
    fi
    # shellcheck disable=SC2086
    press $first
    got=$(until_flagged "$cell") ||
      fail "ratio $r: a press on device pixel $first flags '$got', not cell $cell"
    # shellcheck disable=SC2086
    press $last
    got=$(until_flagged) ||
      fail "ratio $r: a press on device pixel $last leaves '$got' flagged, not cell $cell clear"
    presses=$((presses + 2))
  done
  ok "ratio $r: $presses presses on the edge pixels of $((presses / 2)) cells each land on their cell"
}
