#!/usr/bin/env bash
# The real program and its records file, as players meet them: two copies started in one folder,
# records kept in a synced folder and linked in, a copy in a folder whose name is not UTF-8, a
# game started under nohup, and the start-up error box asked to end from outside.
# Usage: test_real_records.sh <vorlund-exe> [<source-dir> <build-dir>]
set -u
exe=$1
dir=$(mktemp -d)
xvfb_pid=''
pids=()
# shellcheck source=../tools/session.sh
source "$(dirname "$0")/../tools/session.sh"
cleanup() {
  local pid
  for pid in "${pids[@]}"; do end_process "$pid"; done
  [[ -n $xvfb_pid ]] && end_process "$xvfb_pid"
  rm -rf "$dir"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  [[ -s $dir/err ]] && { echo "--- standard error:"; tail -n 20 "$dir/err"; }
  failures=$((failures + 1))
}
cp "$exe" "$dir/vorlund"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export XDG_CONFIG_HOME=$dir/cfg XDG_RUNTIME_DIR=$dir/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$dir/runtime" && chmod 700 "$dir/runtime"
line='0,8,8,10,#TRUE#,0,0,40,200,300,"Ann","Bo","Cy",#FALSE#,#FALSE#'

# put FILE LINE: the line as the game writes it, with a time stamp of long ago, so that a rewrite
# shows even when the values stay the same.
put() {
  printf '%s\r\n' "$2" >"$1"
  touch -d '2001-01-01' "$1"
}
rewritten() { [[ $(stat -c %Y "$1") -ge 1000000000 ]]; }
untouched() { [[ $(stat -c %Y "$1") -lt 1000000000 ]]; }
holds() { printf '%s\r\n' "$2" | cmp -s - "$1"; }

# start FOLDER [COMMAND...]: the program copied there, started from $dir through the command
# (nohup), else with SIGHUP as the system sets it, whatever this script was started with; sets
# pid.
start() {
  local folder=$1
  shift
  (($#)) || set -- env --default-signal=HUP
  (cd "$dir" && exec "$@" "$folder/vorlund") >/dev/null 2>"$dir/err" &
  pid=$!
  pids+=("$pid")
}

# ended SECONDS: whether the program has ended within that time; sets status.
ended() {
  wait_for_exit "$pid" "$1"
  status=$exit_status
  [[ -n $status ]]
}

# ---- offscreen ---------------------------------------------------------------------------------

what="nohup: a hang-up is ignored, SIGTERM still ends the game and saves"
put "$dir/Vorlund.vld" "$line"
start "$dir" nohup
sleep 2
kill -HUP "$pid"
if ended 2; then
  fail "$what: ended by SIGHUP with status $status"
else
  kill -TERM "$pid"
  if ! ended 5; then
    fail "$what: still running 5 s after SIGTERM"
  elif [[ $status -ne 0 ]] || ! rewritten "$dir/Vorlund.vld" || ! holds "$dir/Vorlund.vld" "$line"; then
    fail "$what: status $status, or the records were not saved as they were"
  else
    echo "ok: $what"
  fi
fi

# The start-up error box ends as its own button does, status 1, the file left as it was; under
# nohup a hang-up leaves it up.
damaged='0,8,8'
while read -r signal under; do
  what="the start-up error box, SIG$signal${under:+ under $under}"
  put "$dir/Vorlund.vld" "$damaged"
  # shellcheck disable=SC2086
  start "$dir" $under
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    ended 1
    fail "$what: no box, ended at once with status $status"
    continue
  fi
  if [[ $under == nohup ]]; then
    kill -HUP "$pid"
    ended 2 && { fail "$what: ended by SIGHUP under nohup"; continue; }
  fi
  kill -"$signal" "$pid"
  if ! ended 5; then
    fail "$what: the box is still up 5 s after the signal"
  elif [[ $status -ne 1 ]] || ! untouched "$dir/Vorlund.vld" || ! holds "$dir/Vorlund.vld" "$damaged"; then
    fail "$what: status $status (not 1), or the file was touched"
  else
    echo "ok: $what: ended with status 1, the file as it was"
  fi
done <<'CASES'
INT
HUP
TERM
INT nohup
CASES

what="a Vorlund.vld linked to a synced folder"
rm -f "$dir/Vorlund.vld"
mkdir -p "$dir/sync"
put "$dir/sync/records.vld" "$line"
ln -s sync/records.vld "$dir/Vorlund.vld"
start "$dir"
sleep 2
kill -TERM "$pid"
if ! ended 5 || [[ $status -ne 0 ]]; then
  fail "$what: did not end with status 0 after SIGTERM"
elif [[ ! -L $dir/Vorlund.vld || $(readlink "$dir/Vorlund.vld") != sync/records.vld ]]; then
  fail "$what: the link was replaced: $(ls -l "$dir/Vorlund.vld")"
elif ! rewritten "$dir/sync/records.vld" || ! holds "$dir/sync/records.vld" "$line"; then
  fail "$what: the file the link leads to was not saved"
elif [[ $(ls -A "$dir/sync") != records.vld ]]; then
  fail "$what: left beside the file: $(ls -A "$dir/sync")"
else
  echo "ok: $what: saved to the file the link leads to, the link kept"
fi
rm -rf "$dir/Vorlund.vld" "$dir/sync"

what="a copy in a folder whose name is not UTF-8"
stick=$dir/$(printf 'stick-\xe9t\xe9')
mkdir "$stick"
cp "$exe" "$stick/vorlund"
other='2,30,16,99,#FALSE#,0,0,11,22,33,"A","B","C",#FALSE#,#FALSE#'
put "$stick/Vorlund.vld" "$other"
# Where it is started from: a file that is not its own.
put "$dir/Vorlund.vld" "$line"
start "$stick"
sleep 2
kill -TERM "$pid"
if ! ended 5 || [[ $status -ne 0 ]]; then
  fail "$what: did not end with status 0 after SIGTERM"
elif ! rewritten "$stick/Vorlund.vld" || ! holds "$stick/Vorlund.vld" "$other"; then
  fail "$what: its own file was not read and saved"
elif ! untouched "$dir/Vorlund.vld"; then
  fail "$what: the file of the folder it was started from was written"
else
  echo "ok: $what: read and saved the file beside itself"
fi
rm -rf "$stick"

# ---- two copies in one folder, on a real X server ------------------------------------------

finish() {
  if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "the records file as the players use it"
  exit 0
}

for tool in Xvfb xdotool xdpyinfo timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed, so the two copies were not driven from outside"
    finish
  fi
done
start_xvfb "$dir" 1280x1024x24 || { fail "Xvfb did not start or does not answer"; finish; }
export QT_QPA_PLATFORM=xcb

window_of() {
  local wid='' i
  for ((i = 0; i < 100; i++)); do
    wid=$(timeout 2 xdotool search --all --onlyvisible --pid "$1" --name '^Vorlund2$' 2>/dev/null | head -n 1)
    [[ -n $wid ]] && break
    sleep 0.1
  done
  echo "$wid"
}

# keys WINDOW KEYS...: typed into the window, each group after a pause.
keys() {
  local wid=$1 group
  shift
  timeout 5 xdotool windowfocus --sync "$wid" || return 1
  for group in "$@"; do
    # shellcheck disable=SC2086
    timeout 5 xdotool key --delay 100 $group || return 1
    sleep 0.5
  done
}

what="two copies in one folder: B resets the best times and ends, then A, which changed Marks"
put "$dir/Vorlund.vld" "$line"
start "$dir"
a=$pid
a_window=$(window_of "$a")
start "$dir"
b=$pid
b_window=$(window_of "$b")
if [[ -z $a_window || -z $b_window ]]; then
  fail "$what: the two windows did not show"
# The question and the dialog gone, the focus is taken back to the window before Exit: without a
# window manager nothing gives it back. Exit is chosen in the menu (its last item), as some
# keyboard setups send F12 with Alt held.
elif ! keys "$b_window" "alt+g Up Up Return" "alt+r" "Return" "Return" ||
  ! keys "$b_window" "alt+g Up Return"; then
  fail "$what: could not type into B"
else
  pid=$b
  if ! ended 5 || [[ $status -ne 0 ]]; then
    fail "$what: B did not end by Exit"
  elif ! keys "$a_window" "alt+g m" "alt+g Up Return"; then
    fail "$what: could not type into A"
  else
    pid=$a
    if ! ended 5 || [[ $status -ne 0 ]]; then
      fail "$what: A did not end by Exit"
    else
      IFS=, read -r -a items < <(tr -d '\r' <"$dir/Vorlund.vld")
      got=$(IFS=,; echo "${items[*]:0:5},${items[*]:7}")
      want='0,8,8,10,#FALSE#,999,999,999,"","","",#FALSE#,#FALSE#'
      if [[ $got != "$want" ]]; then
        fail "$what: the file holds $(tr -d '\r' <"$dir/Vorlund.vld"), not $want (window position aside)"
      else
        echo "ok: $what: the reset and A's Marks are both in the file"
      fi
    fi
  fi
fi
finish
