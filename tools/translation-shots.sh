#!/usr/bin/env bash
# Screenshots of the game in each of its languages, as a player sees it under X11 (a private
# Xvfb): the open Game menu, the custom field dialog, the best times dialog with records in it,
# the question of its reset button with Qt's own Yes and No, and the help viewer.
# Usage: tools/translation-shots.sh PROGRAM [OUT-DIR] [LANGUAGES...]
#   OUT-DIR defaults to /tmp/translation-shots; LANGUAGES to "en de es fr it nl pt_BR".
# Needs xvfb xdotool imagemagick x11-utils (./build.sh installs them). Each shot is
# OUT-DIR/<language>-<what>.png.
set -u

prog=$(realpath "${1:?usage: translation-shots.sh PROGRAM [OUT-DIR] [LANGUAGES...]}")
out=${2:-/tmp/translation-shots}
shift $(($# < 2 ? $# : 2))
languages=("$@")
((${#languages[@]})) || languages=(en de es fr it nl pt_BR)
for t in Xvfb xdotool import convert xdpyinfo; do
  command -v "$t" >/dev/null || { echo "translation-shots: $t is missing" >&2; exit 2; }
done
help=$(cd "$(dirname "$0")/../help" && pwd)
mkdir -p "$out"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-lang-shots.XXXXXX")
xvfb_pid='' gpid=''
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
cleanup() {
  [[ -n $gpid ]] && end_process "$gpid"
  [[ -n $xvfb_pid ]] && end_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
die() {
  echo "translation-shots: $*" >&2
  exit 1
}

start_xvfb "$tmp" 1024x768x24 -dpi 96 || die "Xvfb did not start"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE LC_ALL LC_MESSAGES
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/cfg ASAN_OPTIONS=detect_leaks=0

# Beginner at 150, 90 pixels, with records in two rows: the longest time a row shows is 998.
settings='0,8,8,10,#TRUE#,2250,1350,35,998,999,"Anna","Bernd","",#FALSE#,#FALSE#'
# The region of the screen that holds the window, its menu and the dialogs centred over it.
region=560x480+0+40

shot() { # NAME
  sleep 0.6
  import -window root "$tmp/screen.png" || die "cannot take $1"
  convert "$tmp/screen.png" -crop "$region" +repage "$out/$1.png"
}
keys() { # KEY...: typed one by one into whatever has the keyboard
  local k
  for k in "$@"; do
    press_keys "$k"
    sleep 0.08
  done
}
open_game_menu() {
  xdotool mousemove --window "$wid" 20 10 click 1
  sleep 0.4
}

for lang in "${languages[@]}"; do
  rm -rf "$tmp/game" && mkdir -p "$tmp/game"
  cp "$prog" "$tmp/game/vorlund"
  cp "$help"/fldguide*.html "$tmp/game/"
  printf '%s\r\n' "$settings" >"$tmp/game/Vorlund.vld"
  (cd "$tmp/game" && LANGUAGE=$lang LANG=C.UTF-8 QT_QPA_PLATFORM=xcb exec ./vorlund) \
    >"$tmp/game.log" 2>&1 &
  gpid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vorlund2$' 2>/dev/null | head -n 1)
  [[ -n $wid ]] || { cat "$tmp/game.log" >&2; die "no window for $lang"; }
  sleep 0.8

  open_game_menu
  shot "$lang-menu"
  # Down walks the enabled items from the top: New, Start over, Undo, the four levels (Custom
  # is the seventh), the three options ("Color" is never enabled), then Best Times.
  keys Down Down Down Down Down Down Down Return
  shot "$lang-custom"
  keys Return # OK has the focus
  sleep 0.4

  open_game_menu
  keys Down Down Down Down Down Down Down Down Down Down Down Return
  shot "$lang-besttimes"
  keys Tab Return # the reset button, then its question
  shot "$lang-reset"
  keys Escape # No: nothing is cleared, and the dialog closes
  sleep 0.3

  # The help viewer, on the page of the language, over the whole screen.
  xdotool windowfocus --sync "$wid"
  keys F1
  sleep 1
  import -window root "$out/$lang-help.png" || die "cannot take $lang-help"
  end_process "$gpid"
  gpid=''
  echo "translation-shots: $lang done"
done
ls "$out"
