#!/usr/bin/env bash
# The game over the desktop's accessibility bus, as a screen reader reads it: a private X server
# and D-Bus session with the AT-SPI registry, the toolkit's bridge switched on, and
# accessibility_bus.py reading the tree, pressing with the real pointer and listening to the
# events: a fresh Beginner game, a flag, a press, a loss, the same field again, a win with its
# record, another level, and the names in German.
# Usage: test_accessibility_bus.sh <vorlund-exe> <source-dir> <build-dir>
set -u

exe=${1:?program}
src=${2:?source dir}

for tool in Xvfb xdotool xdpyinfo dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: pyatspi is not installed (Debian package python3-pyatspi)"
  exit 77
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-accessibility.XXXXXX")
xvfb_pid=''
# shellcheck source=../tools/session.sh
source "$src/tools/session.sh"
cleanup() {
  [[ -n $xvfb_pid ]] && end_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'echo "FAIL: interrupted"; exit 1' INT TERM HUP

start_xvfb "$tmp" 1024x768x24 -dpi 96 || { echo "FAIL: Xvfb did not start"; exit 1; }
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
mkdir -m 700 "$tmp/runtime" "$tmp/game"
export XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/cfg
# A portable copy on Beginner at 100,100 pixels with "Marks (?)" on and no records yet, so a
# win opens the record.
cp "$exe" "$tmp/game/vorlund"
printf '%s\r\n' '0,8,8,10,#TRUE#,1500,1500,999,999,999,"","","",#FALSE#,#FALSE#' \
  >"$tmp/game/Vorlund.vld"

# The session bus ends with the script; the accessibility bus and its registry are started by
# the session bus when first asked for.
timeout 240 dbus-run-session -- /usr/bin/python3 "$src/tests/accessibility_bus.py" \
  "$tmp/game/vorlund" "$tmp" 2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' \
    -e 'Successfully activated' -e 'SpiRegistry daemon' >&2)
status=$?
if ((status != 0)); then
  for log in "$tmp"/game-*.log; do
    [[ -s $log ]] && { echo "--- $(basename "$log"):"; tail -n 30 "$log"; }
  done
  exit 1
fi
