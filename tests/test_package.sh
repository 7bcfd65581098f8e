#!/usr/bin/env bash
# The Debian package, built from a Release build of its own the way a packager builds it: lintian
# finds no error and no warning in it, it lays the game out where Debian looks for one, and the
# program it installs answers --version without a display and starts from its desktop entry,
# keeping its records in the player's folder.
# Usage: test_package.sh <vorlund-exe> <source-dir> <build-dir>
set -u
src=${2:?source dir}
build=${3:?build dir}
id=org.vorlund.Vorlund

for tool in cmake cpack lintian dpkg-deb dpkg-buildflags dpkg-parsechangelog gzip readelf \
  desktop-file-validate /usr/bin/python3; do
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

tmp=$(mktemp -d)
pid=''
# shellcheck source=../tools/session.sh
source "$src/tools/session.sh"
cleanup() {
  [[ -n $pid ]] && end_process "$pid"
  rm -rf "$tmp"
}
trap cleanup EXIT

# ---- the package ---------------------------------------------------------------------------
# Its own folder beside the test build, kept between runs so that a rerun builds only what
# changed. The flags are Debian's, with every hardening feature a package built by debhelper
# would get.
pkg=$build/package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if ! CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S "$src" -B "$pkg" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DVORLUND_TESTS=OFF \
  >"$tmp/configure.log" 2>&1; then
  cat "$tmp/configure.log"
  echo "FAIL: the package's build could not be configured"
  exit 1
fi
rm -f "$pkg"/*.deb
if ! cmake --build "$pkg" -j "$(nproc)" >"$tmp/build.log" 2>&1 ||
  ! (cd "$pkg" && cpack -G DEB) >"$tmp/cpack.log" 2>&1; then
  tail -n 40 "$tmp/build.log" "$tmp/cpack.log" 2>/dev/null
  echo "FAIL: the package could not be built"
  exit 1
fi
# A packager's build, with its optimisation and hardening flags, gives no warning either (the
# test build makes them errors, but sees only its own flags).
if grep -q 'warning:' "$tmp/build.log"; then
  grep -A3 'warning:' "$tmp/build.log" | head -n 40
  fail "the package's build gives compiler warnings"
fi
debs=("$pkg"/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  echo "FAIL: cpack made ${#debs[@]} packages: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$pkg/CMakeCache.txt")
echo "package: $deb, version $version"
[[ $version == "$project_version" ]] || fail "the package's version $version is not the project's $project_version"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package's section is not games"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package does not depend on Qt Widgets"
# Qt's translations for its own buttons, and its Wayland plugin, without which a Wayland-only
# session cannot show the game.
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-translations-l10n qt6-wayland; do
  [[ ", $recommends," == *", $package,"* ]] ||
    fail "the package does not recommend $package (Recommends: $recommends)"
done

# ---- lintian -------------------------------------------------------------------------------
# Every tag is shown, information and overridden ones too; an error or a warning fails.
lintian --display-info --pedantic --show-overrides --tag-display-limit 0 --fail-on error,warning \
  "$deb" >"$tmp/lintian.log" 2>"$tmp/lintian.err"
status=$?
echo "--- lintian:"
cat "$tmp/lintian.log"
grep -v 'running with root privileges is not recommended' "$tmp/lintian.err"
echo "---"
[[ $status -eq 0 ]] || fail "lintian ended with status $status"
if grep -q '^[EW]: ' "$tmp/lintian.log"; then fail "lintian reports errors or warnings"; fi
# Each override says why: a comment stands right above it.
uncommented=$(awk '/^#/ { said = 1; next } /^[[:space:]]*$/ { said = 0; next }
  { if (!said) print; said = 1 }' "$src/doc/lintian-overrides")
[[ -z $uncommented ]] || fail "overrides without a comment: $uncommented"

# ---- the files -----------------------------------------------------------------------------
root=$tmp/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack the package"
[[ -x $root/usr/games/vorlund && -f $root/usr/games/vorlund ]] || fail "no program at /usr/games/vorlund"
[[ ! -e $root/usr/bin ]] || fail "the package installs into /usr/bin: $(ls "$root/usr/bin")"
for file in usr/share/vorlund/fldguide.html usr/share/applications/$id.desktop \
  usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/48x48/apps/$id.png \
  usr/share/doc/vorlund/copyright usr/share/doc/vorlund/changelog.gz \
  usr/share/man/man6/vorlund.6.gz usr/share/lintian/overrides/vorlund; do
  [[ -f $root/$file ]] || fail "the package lacks /$file"
done

# Compressed as Debian wants: at most compression, with no file name or time stamp inside, so
# that the same sources give the same package.
for gz in usr/share/man/man6/vorlund.6.gz usr/share/doc/vorlund/changelog.gz; do
  [[ -f $root/$gz ]] || continue
  gzip -t "$root/$gz" || fail "/$gz is not a sound gzip file"
  read -r -a header < <(od -An -tx1 -N10 "$root/$gz")
  [[ ${header[3]} == 00 && ${header[4]}${header[5]}${header[6]}${header[7]} == 00000000 ]] ||
    fail "/$gz carries a name or a time stamp (header ${header[*]})"
  [[ ${header[8]} == 02 ]] || fail "/$gz is not compressed with -9 (header ${header[*]})"
done

# The manual page in each language of doc/po4a.cfg beside the English one (test_manual_pages
# checks what they say).
read -r -a manual_languages < <(sed -n 's/^\[po4a_langs\][[:space:]]*//p' "$src/doc/po4a.cfg")
for lang in "${manual_languages[@]}"; do
  [[ -f $root/usr/share/man/$lang/man6/vorlund.6.gz ]] || fail "the package lacks the $lang manual page"
done

# The manual page (checked with groff by test_command_line) is the one in the sources, and of
# this version.
man=$root/usr/share/man/man6/vorlund.6.gz
if [[ -f $man ]]; then
  gzip -dc "$man" | cmp -s - "$src/doc/vorlund.6" || fail "the packaged manual page is not doc/vorlund.6"
  grep -q "^\.TH VORLUND 6 .*\"Vorlund $version\"" "$src/doc/vorlund.6" ||
    fail "the manual page's title line does not name version $version"
fi

# The changelog's latest entry is this version.
changelog=$root/usr/share/doc/vorlund/changelog.gz
if [[ -f $changelog ]]; then
  logged=$(gzip -dc "$changelog" | dpkg-parsechangelog -l- -S Version 2>&1)
  [[ $logged == "$version" ]] || fail "the changelog's latest entry is $logged, not $version"
fi

# The copyright file reads as Debian's machine-readable form, and its license is LICENSE's text.
if [[ -f $root/usr/share/doc/vorlund/copyright ]]; then
  /usr/bin/python3 - "$root/usr/share/doc/vorlund/copyright" "$src/LICENSE" <<'PY' ||
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    c = Copyright(f, strict=True)
paragraphs = list(c.all_files_paragraphs())
assert len(paragraphs) == 1 and paragraphs[0].files == ("*",), "one Files: * paragraph"
license = paragraphs[0].license
assert license.synopsis == "Expat", license.synopsis
lines = open(sys.argv[2], encoding="utf-8").read().strip().splitlines()
notice = [l for l in lines if l.startswith("Copyright (c) ")]
assert len(notice) == 1, notice
assert paragraphs[0].copyright == notice[0][len("Copyright (c) "):], paragraphs[0].copyright
body = "\n".join(lines[lines.index(notice[0]) + 1:]).strip()
assert license.text.strip() == body, "the license text differs from LICENSE"
PY
    fail "the copyright file is not a machine-readable copyright file holding LICENSE"
fi

# ---- the program ---------------------------------------------------------------------------
program=$root/usr/games/vorlund
if [[ -x $program ]]; then
  # Stripped as Debian strips: no symbols, no compilers' notes.
  sections=$(LC_ALL=C readelf -SW "$program" 2>&1)
  [[ $sections == *' .text '* ]] || fail "readelf cannot read the program's sections: $sections"
  for section in .symtab .comment; do
    [[ $sections != *" $section "* ]] || fail "the packaged program keeps its $section section"
  done
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>"$tmp/err")
  status=$?
  [[ $status -eq 0 && $out == "vorlund $version" && ! -s $tmp/err ]] ||
    fail "the packaged program without a display: --version gave status $status, '$out', $(cat "$tmp/err")"
fi

# The desktop entry: valid, and its command found on the search path Debian gives every user,
# which holds /usr/games.
desktop=$root/usr/share/applications/$id.desktop
if [[ -f $desktop ]]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the packaged entry"
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  read -r -a command <<<"${exec_line//%[fFuUick]/}"
  found=''
  for dir in /usr/local/bin /usr/bin /bin /usr/local/games /usr/games; do
    if [[ -x $root$dir/${command[0]} ]]; then
      found=$root$dir/${command[0]}
      break
    fi
  done
  [[ $found == "$program" ]] || fail "the entry's command '${command[0]}' is not the packaged /usr/games/vorlund"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [[ -f $root/usr/share/icons/hicolor/48x48/apps/$icon.png ]] || fail "the entry's icon $icon is not in the package"

  # Started as the desktop starts it, the game runs, finds its data beside /usr/games and so
  # keeps the records in the player's folder, and saves them when the session ends it.
  if [[ -n $found ]]; then
    mkdir -p "$tmp/runtime" && chmod 700 "$tmp/runtime"
    (
      cd "$tmp" || exit 1
      export PATH="$root/usr/local/bin:$root/usr/bin:$root/bin:$root/usr/local/games:$root/usr/games:$PATH"
      export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$tmp/cfg XDG_RUNTIME_DIR=$tmp/runtime
      exec "${command[@]}"
    ) >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    sleep 2
    if kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid"
      wait_for_exit "$pid" 5
      status=$exit_status
      if [[ -z $status ]]; then
        end_process "$pid"
        status='none: still running 5 s after it'
      fi
      pid=''
      [[ $status == 0 ]] || fail "the game started from its entry ended with status $status on SIGTERM"
      [[ -f $tmp/cfg/vorlund/Vorlund.vld ]] || fail "the game started from its entry did not save to the player's folder"
      [[ ! -e $root/usr/games/Vorlund.vld ]] || fail "the installed game saved beside itself"
      [[ ! -s $tmp/err ]] || fail "the game printed to standard error: $(cat "$tmp/err")"
    else
      wait "$pid"
      fail "the game started from its entry ended by itself with status $?: $(cat "$tmp/err")"
      pid=''
    fi
  fi
fi

# dpkg itself accepts the package here: its dependencies are met and nothing is in the way.
if ((EUID == 0)); then
  dpkg --dry-run --install "$deb" >"$tmp/dpkg.log" 2>&1 ||
    { cat "$tmp/dpkg.log"; fail "dpkg would not install the package"; }
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package $(basename "$deb") built, lintian clean, layout and program as Debian expects"
