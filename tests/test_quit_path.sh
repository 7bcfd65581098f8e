#!/usr/bin/env bash
# The records reach the file when the program is asked to end from outside (as a desktop session
# does), not only through Exit or the close button.
set -u
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/"
printf '2,30,16,99,#FALSE#,0,0,12,34,56,"Ann","Bo","Cy",#TRUE#,#FALSE#\r\n' >"$dir/Vorlund.vld"
cp "$dir/Vorlund.vld" "$dir/expected"
# An old time stamp shows the rewrite even though the values stay the same.
touch -d '2001-01-01' "$dir/Vorlund.vld"
(cd "$dir" && QT_QPA_PLATFORM=offscreen exec "./$(basename "$exe")") &
pid=$!
sleep 2
kill -TERM "$pid"
wait "$pid"
status=$?
if [[ $(stat -c %Y "$dir/Vorlund.vld") -lt 1000000000 ]]; then
  echo "the settings file was not written"; exit 1
fi
if ! cmp -s "$dir/Vorlund.vld" "$dir/expected"; then
  echo "settings file after SIGTERM:"; od -c "$dir/Vorlund.vld" | head
  exit 1
fi
[[ $status -eq 0 ]] || { echo "exit status $status after SIGTERM"; exit 1; }
echo "SIGTERM saved the records and ended the program cleanly"
