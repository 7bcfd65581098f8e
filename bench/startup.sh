#!/usr/bin/env bash
# Start-up time and peak memory of the game on Expert against the toolkit's floor (a bare Qt
# window with the same menu bar and surface), both watched from outside on a private Xvfb.
#   bench/startup.sh BUILD_DIR [STARTS] [RATIO]
# STARTS defaults to 25 (at least 20 are wanted); RATIO, the device pixel ratio both run at
# (QT_SCALE_FACTOR), to 1.
# Each start is timed by startup_watch from just before fork() until the window is mapped and
# until its pixels first equal its settled first frame (grabbed once beforehand); the program
# is then ended with SIGTERM and its peak resident memory read from wait4().
set -euo pipefail

build=${1:?usage: startup.sh BUILD_DIR [STARTS] [RATIO]}
starts=${2:-25}
ratio=${3:-1}
game=$build/vorlund
floor=$build/bench/vorlund_floor
watch=$build/bench/startup_watch
# Goals: the game within these multiples of the floor.
time_goal=1.1
memory_goal=1.1

for f in "$game" "$floor" "$watch"; do
  [[ -x $f ]] || { echo "startup: $f is missing (configure with -DVORLUND_BENCH=ON and build)" >&2; exit 1; }
done
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[[ $type == Release ]] || echo "startup: warning: $build is a ${type:-unknown} build; only Release figures count" >&2
command -v Xvfb >/dev/null || { echo "startup: Xvfb is missing (apt-get install xvfb); skipped"; exit 0; }

work=$(mktemp -d)
xvfb_pid=''
# shellcheck source=../tools/session.sh
source "$(dirname "$0")/../tools/session.sh"
cleanup() {
  [[ -z $xvfb_pid ]] || end_process "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" 1280x1024x24 || { echo "startup: Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime QT_SCALE_FACTOR=$ratio

# Each program in a folder of its own; the game keeps its settings beside itself there.
mkdir -p "$work/game" "$work/floor"
cp "$game" "$work/game/vorlund"
cp "$floor" "$work/floor/vorlund_floor"
expert='2,30,16,99,#TRUE#,0,0,999,999,999,"","","",#FALSE#,#FALSE#'
fresh_settings() { printf '%s\r\n' "$expert" >"$work/game/Vorlund.vld"; }

watch_game() { fresh_settings; "$watch" --cwd "$work/game" "$@" -- ./vorlund; }
watch_floor() { "$watch" --cwd "$work/floor" "$@" -- ./vorlund_floor --stay; }

# The settled first frame of each: the reference every timed start must reach, pixel for pixel.
watch_game --calibrate "$work/game.ppm" >/dev/null
watch_floor --calibrate "$work/floor.ppm" >/dev/null
# The game's reference must be the first game, not an empty window: the happy face has to be in it.
# At a fractional ratio no file holds the face at the size shown.
case $ratio in 1) set_=/ ;; 2 | 3) set_=/${ratio}x/ ;; *) set_='' ;; esac
if command -v compare >/dev/null && [[ -n $set_ ]]; then
  face=$(dirname "$0")/../assets${set_}HappyFace.png
  found=$(compare -metric AE -subimage-search "$work/game.ppm" "$face" null: 2>&1 || true)
  [[ ${found%% *} == 0 ]] || { echo "startup: the game's settled window does not show the happy face ($found)" >&2; exit 1; }
fi
if [[ -n ${STARTUP_KEEP_FRAMES:-} ]]; then cp "$work/game.ppm" "$work/floor.ppm" "$STARTUP_KEEP_FRAMES/"; fi

: >"$work/game.txt"
: >"$work/floor.txt"
: >"$work/floor-exit.txt"
# Alternating, so drift in the machine's load falls on both alike.
for ((i = 0; i < starts; i++)); do
  watch_game --ref "$work/game.ppm" >>"$work/game.txt"
  watch_floor --ref "$work/floor.ppm" >>"$work/floor.txt"
  "$watch" --cwd "$work/floor" --exit -- ./vorlund_floor >>"$work/floor-exit.txt"
done

# median FILE COLUMN
median() { awk -v c="$2" '{print $c}' "$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
# quartiles FILE COLUMN: the middle half of the starts, as "low-high" in ms
quartiles() { awk -v c="$2" '{print $c}' "$1" | sort -n | awk '{v[NR]=$1} END {printf "%.1f-%.1f", v[int((NR+3)/4)]/1000, v[int((3*NR+3)/4)]/1000}'; }
ms() { awk -v u="$1" 'BEGIN {printf "%.1f", u/1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
# met GAME FLOOR GOAL
met() { awk -v a="$1" -v b="$2" -v g="$3" 'BEGIN {print (a <= g * b) ? "goal met" : "goal NOT met"}'; }

g_map=$(median "$work/game.txt" 1); g_frame=$(median "$work/game.txt" 2); g_rss=$(median "$work/game.txt" 3)
f_map=$(median "$work/floor.txt" 1); f_frame=$(median "$work/floor.txt" 2); f_rss=$(median "$work/floor.txt" 3)
poll=$(median "$work/game.txt" 5)
x_exit=$(median "$work/floor-exit.txt" 2); x_rss=$(median "$work/floor-exit.txt" 3)

echo
echo "Start-up on Expert, $starts starts each, medians (Xvfb, QT_QPA_PLATFORM=xcb, ratio $ratio)"
printf '  %-34s %10s %12s %12s\n' "" "mapped" "first frame" "peak RSS"
printf '  %-34s %8s ms %9s ms %9s KiB\n' "Vorlund" "$(ms "$g_map")" "$(ms "$g_frame")" "$g_rss"
printf '  %-34s %8s ms %9s ms %9s KiB\n' "floor (Qt window, same menu bar)" "$(ms "$f_map")" "$(ms "$f_frame")" "$f_rss"
printf '  %-34s %8s    %9s    %9s\n' "Vorlund / floor" "$(ratio "$g_map" "$f_map")" \
  "$(ratio "$g_frame" "$f_frame")" "$(ratio "$g_rss" "$f_rss")"
echo "  middle half of the first-frame times: Vorlund $(quartiles "$work/game.txt" 2) ms, floor $(quartiles "$work/floor.txt" 2) ms"
echo "  floor quitting by itself after its first paint: $(ms "$x_exit") ms to exit, $x_rss KiB"
echo "  a look at the window's pixels takes $poll us; looks are $((250 + poll)) us apart"
echo "  start-up within ${time_goal}x the floor: $(ratio "$g_frame" "$f_frame")x, $(met "$g_frame" "$f_frame" "$time_goal")"
echo "  memory within ${memory_goal}x the floor:   $(ratio "$g_rss" "$f_rss")x, $(met "$g_rss" "$f_rss" "$memory_goal")"
