#!/usr/bin/env bash
# The shared session helpers (tools/session.sh) in scripts that run under `set -e`, as the
# benchmarks do: ending a process that has already gone, or one that a signal ends, and reading
# the status of one, is no failure of the caller's, also in an exit trap; and a script that
# ends its private X server in its exit trap keeps its own exit status.
# Usage: test_session_helpers.sh <vorlund-exe> <source-dir> <build-dir>
set -u
src=${2:?source dir}
session=$src/tools/session.sh
failures=0

# Each case: a name, the status the script must end with, and its body (run by bash -c under
# set -euo pipefail, with the helpers sourced).
check() {
  local name=$1 want=$2 body=$3 got
  bash -c "set -euo pipefail; source '$session'; $body" >/dev/null 2>"$tmp/err"
  got=$?
  if [[ $got == "$want" ]]; then
    echo "ok: $name: status $got"
  else
    echo "FAIL: $name: status $got, not $want: $(cat "$tmp/err")"
    failures=$((failures + 1))
  fi
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

check "end_process of one already gone" 0 'sleep 0 & p=$!; sleep 0.3; end_process $p; exit 0'
check "end_process of one that SIGTERM ends" 0 'sleep 30 & p=$!; end_process $p; kill -0 $p 2>/dev/null && exit 9; exit 0'
check "end_process twice" 0 'sleep 30 & p=$!; end_process $p; end_process $p; exit 0'
check "wait_for_exit: the status of one ended by SIGTERM" 0 \
  'sleep 30 & p=$!; kill -TERM $p; wait_for_exit $p 5; [[ $exit_status == 143 ]]'
check "wait_for_exit: a failing status" 0 '(exit 3) & p=$!; wait_for_exit $p 5; [[ $exit_status == 3 ]]'
check "wait_for_exit: still running" 0 \
  'sleep 30 & p=$!; wait_for_exit $p 1; [[ -z $exit_status ]]; end_process $p'
check "end_process in an exit trap keeps the script's status" 4 \
  'sleep 0 & p=$!; trap "end_process $p" EXIT; sleep 0.3; exit 4'

if command -v Xvfb >/dev/null 2>&1 && command -v xdpyinfo >/dev/null 2>&1; then
  mkdir "$tmp/x"
  check "a private X server ended in the exit trap" 0 \
    "xvfb_pid=''; trap '[[ -z \$xvfb_pid ]] || end_process \$xvfb_pid' EXIT
     start_xvfb '$tmp/x' 640x480x24; exit 0"
else
  echo "(Xvfb or xdpyinfo is not installed: the X server case is left out)"
fi

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
