#!/usr/bin/env bash
# Runs the settings-reader fuzzer for a bounded time: bench/fuzz-settings.sh [SECONDS, default 600]
# Builds with clang in its own folder (build-fuzz beside the sources, or $VORLUND_FUZZ_BUILD),
# works on a copy of fuzz/corpus so the seeds stay as they are, and keeps any failing input in
# the build folder.
set -euo pipefail

seconds=${1:-600}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${VORLUND_FUZZ_BUILD:-$source_dir/build-fuzz}

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVORLUND_FUZZ=ON -DVORLUND_FUZZ_ONLY=ON >/dev/null
cmake --build "$build_dir" --target fuzz_settings

corpus=$build_dir/corpus
artifacts=$build_dir/artifacts
rm -rf "$corpus"
mkdir -p "$corpus" "$artifacts"
cp "$source_dir"/fuzz/corpus/* "$corpus"/

log=$build_dir/fuzz.log
start=$(date +%s)
status=0
"$build_dir/fuzz/fuzz_settings" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=4096 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" 2>"$log" || status=$?
elapsed=$(( $(date +%s) - start ))

runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
echo "executions: ${runs:-unknown}"
echo "time: ${elapsed} s"
echo "corpus: $(ls "$corpus" | wc -l) inputs"
if [ "$status" -ne 0 ] || ls "$artifacts"/* >/dev/null 2>&1; then
  echo "FINDING: fuzzer exited with status $status; inputs in $artifacts, log in $log"
  tail -n 40 "$log"
  exit 1
fi
echo "no crash, hang or sanitizer report (log: $log)"
