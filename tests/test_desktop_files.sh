#!/bin/bash
# The desktop entry and AppStream file validate, and an install lays every file out where a
# Linux desktop looks for it, and the program runs from there.
# Usage: test_desktop_files.sh <vorlund-exe> <source-dir> <build-dir>
set -u

exe=${1:?program}
src=${2:?source dir}
build=${3:?build dir}
id=org.vorlund.Vorlund

for tool in desktop-file-validate appstreamcli cmake; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

desktop=$src/desktop/$id.desktop
metainfo=$src/desktop/$id.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

# What the entry must say for the menu and the icon theme to find the game.
for line in "Type=Application" "Name=Vorlund" "Exec=vorlund" "Icon=$id" "Terminal=false" \
  "Categories=Game;LogicGame;"; do
  grep -qxF "$line" "$desktop" || fail "$desktop lacks the line $line"
done
grep -q '^Comment=.' "$desktop" || fail "$desktop has no Comment"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "$metainfo does not launch $id.desktop"

# Every language of the game names and describes it in the menu and the software centre.
for lang in de es fr it nl pt_BR; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "$desktop has no $key[$lang]"
  done
  for element in name summary; do
    grep -q "<$element xml:lang=\"$lang\">[^<]" "$metainfo" ||
      fail "$metainfo has no $element in $lang"
  done
  paragraphs=$(grep -c "<p xml:lang=\"$lang\">" "$metainfo")
  english=$(sed -n '/<description>/,/<\/description>/{p;/<\/description>/q}' "$metainfo" | grep -c '<p>')
  [ "$paragraphs" -ge "$english" ] || fail "$metainfo has $paragraphs of $english paragraphs in $lang"
  items=$(grep -c "<li xml:lang=\"$lang\">" "$metainfo")
  [ "$items" -eq "$(grep -c '<li>' "$metainfo")" ] || fail "$metainfo lacks list items in $lang"
done

# The software centre finds the game by the same words as the menu does, in every language.
/usr/bin/python3 - "$desktop" "$metainfo" de es fr it nl pt_BR <<'PY' || fail "the metainfo's keywords are not the entry's"
import sys
import xml.etree.ElementTree as ET
desktop, metainfo, *languages = sys.argv[1:]
lang = "{http://www.w3.org/XML/1998/namespace}lang"
entry = dict(line.rstrip("\n").split("=", 1) for line in open(desktop, encoding="utf-8") if "=" in line)
words = {}
for keyword in ET.parse(metainfo).getroot().iter("keyword"):
    words.setdefault(keyword.get(lang, ""), []).append(keyword.text)
failed = False
for language in ["", *languages]:
    key = f"Keywords[{language}]" if language else "Keywords"
    wanted = [w for w in entry.get(key, "").split(";") if w]
    if words.get(language) != wanted:
        print(f"{language or 'en'}: metainfo {words.get(language)}, desktop entry {wanted}")
        failed = True
sys.exit(1 if failed else 0)
PY

[ -x "$exe" ] || fail "no built program at $exe"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=../tools/session.sh
source "$src/tools/session.sh"
prefix=$tmp/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  fail "cmake --install failed"
fi

expect_file() {
  [ -f "$prefix/$1" ] || fail "install did not put $1 in place"
}
# The program's folder as configured: games/ unless asked otherwise.
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$bindir" ] || bindir=games
[ -x "$prefix/$bindir/vorlund" ] || fail "install did not put an executable $bindir/vorlund in place"
expect_file share/vorlund/fldguide.html
expect_file share/man/man6/vorlund.6.gz
expect_file share/doc/vorlund/copyright
expect_file share/doc/vorlund/changelog.gz
expect_file share/applications/$id.desktop
expect_file share/metainfo/$id.metainfo.xml
cmp -s "$src/help/fldguide.html" "$prefix/share/vorlund/fldguide.html" ||
  fail "the installed help file differs from help/fldguide.html"
# The help page of each language lies beside the English one; the translations themselves are
# inside the program (its resources name them in UTF-16).
for lang in de es fr it nl pt_BR; do
  cmp -s "$src/help/fldguide_$lang.html" "$prefix/share/vorlund/fldguide_$lang.html" ||
    fail "install did not put share/vorlund/fldguide_$lang.html in place"
  utf16=$(printf 'vorlund_%s.qm' "$lang" | sed 's/./\\x00&/g')
  LC_ALL=C grep -qaP "$utf16" "$prefix/$bindir/vorlund" || fail "the program carries no vorlund_$lang.qm"
done
# The package asks for Qt's own translations, which give its standard buttons the language.
grep -q 'CPACK_DEBIAN_PACKAGE_RECOMMENDS ".*qt6-translations-l10n' "$build/CPackConfig.cmake" ||
  fail "the Debian package does not recommend qt6-translations-l10n"

for size in 16 32 48 64 128; do
  icon=share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$src/assets/icons/vorlund-$size.png" ]; then
    fail "the icon assets/icons/vorlund-$size.png has not been drawn"
    continue
  fi
  expect_file "$icon"
  if [ -f "$prefix/$icon" ] && command -v file >/dev/null 2>&1; then
    file "$prefix/$icon" | grep -q "PNG image data, $size x $size" ||
      fail "$icon is not a $size x $size PNG"
  fi
done

# Nothing outside the prefix's own folders, and no icon cache written at install.
unexpected=$(cd "$prefix" && find . -type f | grep -v -e "^./$bindir/" -e '^./share/' || true)
[ -z "$unexpected" ] || fail "install wrote unexpected files: $unexpected"
[ ! -e "$prefix/share/icons/hicolor/icon-theme.cache" ] || fail "install wrote an icon cache"

# The installed program runs from there: it answers --version without a display, and, started,
# finds its data beside its folder, so it keeps the records in the player's folder and saves
# them there when asked to end.
installed=$prefix/$bindir/vorlund
if [ -x "$installed" ]; then
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$installed" --version 2>"$tmp/err")
  status=$?
  [ "$status" -eq 0 ] && [ "$out" = "vorlund $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
    fail "the installed program's --version gave status $status and '$out' $(cat "$tmp/err")"
  mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
  (cd "$tmp" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$tmp/cfg XDG_RUNTIME_DIR=$tmp/runtime \
    exec "$installed") >/dev/null 2>"$tmp/err" &
  pid=$!
  sleep 2
  kill -TERM "$pid" 2>/dev/null
  wait_for_exit "$pid" 5
  status=$exit_status
  if [ -z "$status" ]; then
    end_process "$pid"
    status='none: still running 5 s after SIGTERM'
  fi
  [ "$status" = 0 ] || fail "the installed program ended with status $status: $(tail -n 5 "$tmp/err")"
  [ -f "$tmp/cfg/vorlund/Vorlund.vld" ] || fail "the installed program did not save to the player's folder"
  [ ! -e "$prefix/$bindir/Vorlund.vld" ] || fail "the installed program saved beside itself"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "desktop files valid; install layout complete; the installed program runs"
