#!/bin/bash
# Every translation is complete for the sources as they are: lupdate, run on a copy of each
# translations/*.ts, finds no text that is new or unfinished, and lrelease then reports every
# text finished and none left untranslated; no translation is empty.
# Usage: test_translations.sh <vorlund-exe> <source-dir> <build-dir>
set -u

src=${2:?source dir}

bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)
lupdate=$bins/lupdate
lrelease=$bins/lrelease
for tool in "$lupdate" "$lrelease"; do
  if [ ! -x "$tool" ]; then
    echo "SKIP: $tool is not installed (Debian package qt6-l10n-tools)"
    exit 77
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shopt -s nullglob
ts_files=("$src"/translations/vorlund_*.ts)
[ ${#ts_files[@]} -eq 6 ] || fail "expected six translations, found ${#ts_files[@]}"

for ts in "${ts_files[@]}"; do
  name=$(basename "$ts")
  copy=$tmp/$name
  cp "$ts" "$copy"
  # The same options as the build's update_translations target.
  if ! (cd "$src" && "$lupdate" -I . -locations none -no-obsolete main.cpp window dialogs records \
    -extensions cpp,h -ts "$copy") >"$tmp/lupdate.log" 2>&1; then
    cat "$tmp/lupdate.log"
    fail "lupdate failed on $name"
    continue
  fi
  grep -q 'Found [0-9]* source text(s) (0 new and' "$tmp/lupdate.log" ||
    fail "$name misses texts of the sources: $(grep 'Found' "$tmp/lupdate.log")"
  grep -q 'type="unfinished"' "$copy" && fail "$name has unfinished translations"
  grep -qE 'type="(vanished|obsolete)"' "$copy" && fail "$name keeps texts the sources no longer have"
  grep -qE '<translation>\s*</translation>|<numerusform>\s*</numerusform>|<translation/>' "$copy" &&
    fail "$name has empty translations"
  if ! "$lrelease" "$copy" -qm "$tmp/${name%.ts}.qm" >"$tmp/lrelease.log" 2>&1; then
    cat "$tmp/lrelease.log"
    fail "lrelease failed on $name"
    continue
  fi
  report=$(grep 'Generated' "$tmp/lrelease.log")
  echo "$name: $report"
  [[ $report =~ \(([0-9]+)\ finished\ and\ 0\ unfinished\) ]] || fail "$name: $report"
  grep -q 'untranslated' "$tmp/lrelease.log" && fail "$name: $(grep untranslated "$tmp/lrelease.log")"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "every translation complete"
