# How the tests that drive the real program report. Sourced, not run. fail prints the last lines
# of each log named in the array `logs` and keeps the last screenshot, `shot`, as
# BUILD/<test>.failed.png when `build` names the build folder; then it ends the test.
ok() { echo "ok: $*"; }
fail() {
  local log kept
  echo "FAIL: $*"
  for log in "${logs[@]}"; do
    if [[ -s $log ]]; then
      echo "--- ${log##*/}, last lines:"
      tail -n 20 "$log"
    fi
  done
  if [[ -n ${build:-} && -d $build && -n ${shot:-} && -f $shot ]]; then
    kept=$build/$(basename "$0" .sh).failed.png
    cp "$shot" "$kept" && echo "last screenshot: $kept"
  fi
  exit 1
}
