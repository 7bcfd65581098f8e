#!/usr/bin/env bash
# The records reach the file when the program is asked to end from outside (as a desktop session
# does), not only through Exit or the close button, and whatever window is open then: the real
# program, sent SIGTERM, SIGINT or SIGHUP, must end at once and save.
# Usage: test_quit_path.sh <vorlund-exe> [<source-dir> <build-dir>]
set -u
exe=$1
dir=$(mktemp -d)
xvfb_pid=''
# shellcheck source=../tools/session.sh
source "$(dirname "$0")/../tools/session.sh"
cleanup() {
  [[ -n $xvfb_pid ]] && end_process "$xvfb_pid"
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [[ -s $dir/err ]] && { echo "--- standard error:"; tail -n 20 "$dir/err"; }
  exit 1
}
cp "$exe" "$dir/vorlund"
line='2,30,16,99,#FALSE#,0,0,12,34,56,"Ann","Bo","Cy",#TRUE#,#FALSE#'
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export XDG_CONFIG_HOME=$dir/cfg XDG_RUNTIME_DIR=$dir/runtime
mkdir -p "$dir/runtime" && chmod 700 "$dir/runtime"

fresh_file() {
  rm -rf "$dir/Vorlund.vld"
  printf '%s\r\n' "$line" >"$dir/Vorlund.vld"
  # An old time stamp shows the rewrite even though the values stay the same.
  touch -d '2001-01-01' "$dir/Vorlund.vld"
}

# SIGHUP as the system sets it: a run of the tests under nohup would leave it ignored, and the
# game keeps an ignored SIGHUP ignored.
start() {
  (cd "$dir" && exec env --default-signal=HUP ./vorlund) >/dev/null 2>"$dir/err" &
  pid=$!
}

# Sends the signal and waits for the end: the status, and how long it took.
stop_with() {
  local signal=$1 began
  began=$(date +%s%N)
  kill -"$signal" "$pid"
  for _ in $(seq 500); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    fail "$what: still running 5 s after SIG$signal"
  fi
  wait "$pid"
  status=$?
  took=$((($(date +%s%N) - began) / 1000000))
}

# The file as written at the end; the Custom command has made the level Custom (3) before its
# dialog opened.
saved() {
  local level=${1:-2}
  [[ $(stat -c %Y "$dir/Vorlund.vld") -ge 1000000000 ]] || fail "$what: the settings file was not written"
  printf '%s\r\n' "$level${line#2}" | cmp -s - "$dir/Vorlund.vld" ||
    { od -c "$dir/Vorlund.vld" | head; fail "$what: the settings file changed"; }
  [[ $status -eq 0 ]] || fail "$what: exit status $status"
  [[ ! -s $dir/err ]] || fail "$what: printed to standard error"
  echo "ok: $what: ended $took ms after the signal and saved the records"
}

# ---- headless: nothing open; and a save that fails -----------------------------------------

export QT_QPA_PLATFORM=offscreen
what="offscreen, SIGTERM"
fresh_file
start
sleep 2
stop_with TERM
saved

what="offscreen, SIGTERM, a folder in the file's place"
fresh_file
start
sleep 2
rm "$dir/Vorlund.vld" && mkdir "$dir/Vorlund.vld"
stop_with TERM
[[ $status -eq 0 ]] || fail "$what: exit status $status"
expected="vorlund: the settings and best times could not be saved to $dir/Vorlund.vld: a folder stands in the file's place"
[[ $(cat "$dir/err") == "$expected" ]] || fail "$what: standard error is not the one line: $(cat "$dir/err")"
[[ -d $dir/Vorlund.vld && -z $(ls -A "$dir/Vorlund.vld") ]] || fail "$what: the folder was touched"
echo "ok: $what: ended $took ms after the signal with one line on standard error"

# ---- a real X server: each kind of window open -----------------------------------------------

for tool in Xvfb xdotool xdpyinfo timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed, so the windows were not opened from outside"
    exit 0
  fi
done
start_xvfb "$dir" 1280x1024x24 || fail "Xvfb did not start or does not answer"
export QT_QPA_PLATFORM=xcb

# window_titled TITLE [TENTHS]: the id of the visible window of that title, waiting up to 10 s.
window_titled() {
  local title=$1 wid=''
  for _ in $(seq "${2:-100}"); do
    wid=$(timeout 2 xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
    [[ -n $wid ]] && break
    sleep 0.1
  done
  echo "$wid"
}

# Each case: what opens it (keys to the main window, and a key for when the window has not shown
# after them), the window that shows, the signal, the level written. The Game menu's C only
# highlights Custom where Qt counts the disabled Color as sharing the letter (Qt 6.8 and before);
# Enter then chooses it.
while IFS='|' read -r name keys then title signal level; do
  what="X11, $name open, SIG$signal"
  fresh_file
  start
  main=$(window_titled Vorlund2)
  [[ -n $main ]] || fail "$what: no main window"
  timeout 5 xdotool windowfocus --sync "$main" || fail "$what: cannot focus the window"
  # shellcheck disable=SC2086
  press_keys --delay 100 $keys || fail "$what: cannot press $keys"
  if [[ -n $title ]]; then
    if [[ -n $then && -z $(window_titled "$title" 30) ]]; then
      press_keys "$then" || fail "$what: cannot press $then"
    fi
    [[ -n $(window_titled "$title") ]] || fail "$what: no window titled $title"
  else
    sleep 0.5
  fi
  stop_with "$signal"
  saved "$level"
done <<'CASES'
Custom dialog|alt+g c|Return|Custom Fields Entry|TERM|3
Best Times dialog|alt+g Up Up Return||Best Times|INT|2
help viewer|F1||Vorlund Help|HUP|2
Game menu|alt+g|||TERM|2
CASES
