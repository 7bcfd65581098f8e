# What the scripts that drive the real program share: a display server of their own (a private
# Xvfb or a headless weston) and ending their own processes. Sourced, not run; it defines
# functions and nothing else. Every function is safe under `set -e`: a process that has
# already gone, or ended by a signal, is no failure of the caller's.

# end_process PID: one of our own, asked first (SIGTERM), made to after 5 s, and reaped.
end_process() {
  local pid=$1 i
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

# wait_for_exit PID SECONDS: sets exit_status to the program's status once it has ended, or to
# '' when it is still running after SECONDS.
wait_for_exit() {
  local pid=$1 i
  exit_status=''
  for ((i = 0; i < $2 * 10; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_status=0
      wait "$pid" || exit_status=$?
      return 0
    fi
    sleep 0.1
  done
  return 0
}

# start_xvfb DIR GEOMETRY [XVFB-ARGS...]: a private X server in DIR (its log is DIR/xvfb.log).
# It picks a free display number itself, so parallel runs cannot collide on one. Sets xvfb_pid
# and exports DISPLAY once the server answers; fails, with the log on standard error, when it
# does not within 10 s.
start_xvfb() {
  local dir=$1 geometry=$2 display='' i
  shift 2
  # There before the server opens it, so that the first look finds it empty rather than missing.
  : >"$dir/display"
  Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp "$@" 3>"$dir/display" \
    >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    # Only a whole line counts: the number may still be on its way.
    if IFS= read -r display <"$dir/display" && [[ $display =~ ^[0-9]+$ ]]; then break; fi
    display=''
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n $display ]] || { cat "$dir/xvfb.log" >&2; return 1; }
  export DISPLAY=:$display
  for ((i = 0; i < 100; i++)); do
    timeout 5 xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  cat "$dir/xvfb.log" >&2
  return 1
}

# start_weston RUNTIME-DIR SOCKET SCALE LOG [WESTON-ARGS...]: weston's headless backend, drawn in
# memory, with its own runtime folder and socket name (so parallel runs cannot meet), no user
# configuration, and --debug so that weston-screenshooter and weston-debug may talk to it. Sets
# weston_pid once the socket is there; fails when weston ends or opens none within 10 s.
start_weston() {
  local runtime=$1 socket=$2 scale=$3 log=$4 i
  shift 4
  local extra=("$@")
  ((scale > 1)) && extra+=(--scale="$scale")
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --debug --idle-time=0 --no-config "${extra[@]}" >"$log" 2>&1 &
  weston_pid=$!
  for ((i = 0; i < 100; i++)); do
    [[ -S $runtime/$socket ]] && return 0
    kill -0 "$weston_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# press_keys [XDOTOOL-KEY-OPTIONS] KEY...: `xdotool key` to the focused window, with the function
# keys sent by their key codes (F1 to F10 are 67 to 76, F11 and F12 95 and 96, in the evdev and
# the older XFree86 codes alike). Given a key's name, xdotool picks a level of the keymap that
# holds it, and with xkb-data 2.48 (Debian unstable) it picks one behind Alt for F1 to F12, so
# the program would see Alt+F1 where a player presses F1.
press_keys() {
  local keys=() key
  for key in "$@"; do
    case $key in
      F[1-9] | F10) key=$((66 + ${key#F})) ;;
      F11 | F12) key=$((84 + ${key#F})) ;;
    esac
    keys+=("$key")
  done
  timeout 5 xdotool key "${keys[@]}"
}

# as_player COMMAND...: COMMAND as a player runs it: as it is, or, when we are root (as CI is),
# as the user nobody, since sway refuses to start as root. What it is to read or write must
# belong to that user then. exec_as_player runs it in place of the calling shell, so that a
# program started in the background with it keeps the PID that $! gives.
as_player() {
  if ((EUID == 0)); then
    setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
  else
    "$@"
  fi
}
exec_as_player() {
  ((EUID != 0)) || exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
  exec "$@"
}

# start_sway RUNTIME-DIR CONFIG LOG: sway's headless backend, drawn in memory by pixman, with no
# input devices, its own runtime folder (so parallel runs cannot meet) and the configuration
# given; run through as_player. Sets sway_pid, and exports WAYLAND_DISPLAY and SWAYSOCK once
# both sockets are there; fails when sway ends or opens them not within 10 s.
start_sway() {
  local runtime=$1 config=$2 log=$3 i socket
  XDG_RUNTIME_DIR=$runtime WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    exec_as_player sway -c "$config" >"$log" 2>&1 &
  sway_pid=$!
  unset WAYLAND_DISPLAY SWAYSOCK
  for ((i = 0; i < 100; i++)); do
    for socket in "$runtime"/wayland-[0-9]*; do
      [[ -S $socket ]] && export WAYLAND_DISPLAY=${socket##*/}
    done
    for socket in "$runtime"/sway-ipc.*.sock; do
      [[ -S $socket ]] && export SWAYSOCK=$socket
    done
    [[ -n ${WAYLAND_DISPLAY:-} && -n ${SWAYSOCK:-} ]] && return 0
    kill -0 "$sway_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# sway_window PID: where sway has the window of process PID, from its tree: the output's name and
# scale, the window's place within the output and its size (in the output's logical pixels), and
# the app id of its toplevel. Prints nothing while it has none.
sway_window() {
  as_player swaymsg -t get_tree -r | python3 -c '
import json, sys
pid = int(sys.argv[1])
def find(node, output):
    if node.get("type") == "output":
        output = node
    if node.get("pid") == pid and node.get("app_id") is not None:
        r, o = node["rect"], output["rect"]
        print(output["name"], output["scale"], r["x"] - o["x"], r["y"] - o["y"],
              r["width"], r["height"], node["app_id"])
        return True
    return any(find(child, output) for child in node.get("nodes", []) + node.get("floating_nodes", []))
find(json.load(sys.stdin), None)' "$1"
}
