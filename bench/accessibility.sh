#!/usr/bin/env bash
# The worst press with a screen reader listening: bench_accessibility under a private X server
# and D-Bus session, the toolkit's accessibility bridge on, and a listener registered with the
# AT-SPI registry for the events a screen reader hears (names, values, states), which it counts.
# For the press without anyone listening, run bench_accessibility alone (offscreen).
# Usage: bench/accessibility.sh BUILD-DIR [benchmark options]   (BUILD-DIR as of ./build.sh bench)
set -u
build=${1:?usage: accessibility.sh BUILD-DIR [benchmark options]}
shift
bench=$build/bench/bench_accessibility
[[ -x $bench ]] || { echo "accessibility.sh: no $bench" >&2; exit 2; }
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "accessibility.sh: $tool is missing" >&2; exit 2; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "accessibility.sh: pyatspi is missing" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-a11y-bench.XXXXXX")
xvfb_pid=''
# shellcheck source=../tools/session.sh
source "$(dirname "$0")/../tools/session.sh"
cleanup() {
  [[ -n $xvfb_pid ]] && end_process "$xvfb_pid"
  rm -rf "$tmp"
}
trap cleanup EXIT
start_xvfb "$tmp" 1280x1024x24 -dpi 96 || { echo "accessibility.sh: Xvfb did not start" >&2; exit 1; }

cat >"$tmp/listen.py" <<'PY'
import signal, sys
import pyatspi
from gi.repository import GLib
count = 0
def heard(event):
    global count
    count += 1
pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name",
                                       "object:property-change:accessible-value",
                                       "object:state-changed")
loop = GLib.MainLoop()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
open(sys.argv[1], "w").close()  # listening now
loop.run()
print(f"the listener heard {count} events", file=sys.stderr)
PY

cat >"$tmp/run.sh" <<'SH'
tmp=$1 bench=$2
shift 2
/usr/bin/python3 "$tmp/listen.py" "$tmp/ready" &
listener=$!
for ((i = 0; i < 100; i++)); do [[ -e $tmp/ready ]] && break; sleep 0.1; done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" \
  --benchmark_filter="ToTheToolkit|UntilPainted" "$@"
status=$?
kill -TERM "$listener"
wait "$listener"
exit $status
SH
dbus-run-session -- bash "$tmp/run.sh" "$tmp" "$bench" "$@" 2> >(grep -v -e 'fd limit' \
  -e 'Activating service' -e 'Successfully activated' -e 'SpiRegistry daemon' >&2)
