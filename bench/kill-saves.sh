#!/usr/bin/env bash
# Saves killed at random moments, on a file system with unnamed files and on one without (vfat,
# exFAT): how many kills, and the strays they left by kind, every one of them taken away by the
# next start. The kill loop of tests/test_settings.cpp, run longer than the test suite runs it.
# Usage: bench/kill-saves.sh [BUILD-DIR-WITH-TESTS] [KILLS] [SECONDS]
set -euo pipefail
build=${1:-build/test}
kills=${2:-1200}
seconds=${3:-300}
VORLUND_KILL_LOOP="$kills,$seconds" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} \
  "$build/tests/test_settings" killedSavesLeaveNothingAfterTheNextStart |
  grep -E '^(QINFO|PASS|FAIL|Totals|   )'
