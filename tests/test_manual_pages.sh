#!/usr/bin/env bash
# The manual page in every language: each translation in doc/po is complete for doc/vorlund.6 as
# it stands, the page it gives renders without a warning from groff or man, names the access
# letters of the Game and Help menus as the game has them in that language (Alt+G and Alt+H are
# English), and is installed, compressed as Debian wants, under man/<lang>/man6.
# Usage: test_manual_pages.sh <vorlund-exe> <source-dir> <build-dir>
set -u
src=${2:?source dir}
build=${3:?build dir}

for tool in po4a msgfmt groff gzip cmake /usr/bin/python3; do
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
trap 'rm -rf "$tmp"' EXIT

read -r -a languages < <(sed -n 's/^\[po4a_langs\][[:space:]]*//p' "$src/doc/po4a.cfg")
((${#languages[@]} == 6)) || fail "po4a.cfg names ${#languages[@]} languages: ${languages[*]}"
for lang in "${languages[@]}"; do
  [[ -f $src/translations/vorlund_$lang.ts ]] || fail "the manual is translated into $lang, the game is not"
done

# ---- every translation complete -------------------------------------------------------------
# po4a takes the page as it is now into a copy of the catalogues; nothing may be left new, fuzzy
# or untranslated there.
cp -a "$src/doc" "$tmp/doc"
if ! (cd "$tmp/doc" && po4a --no-translations po4a.cfg) >"$tmp/po4a.log" 2>&1; then
  cat "$tmp/po4a.log"
  fail "po4a cannot read doc/vorlund.6 and doc/po"
fi
english=$(grep -c '^msgid "..*"' "$tmp/doc/po/vorlund.pot")
for lang in "${languages[@]}"; do
  stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$tmp/doc/po/$lang.po" 2>&1)
  [[ $stats == "$english translated messages." ]] ||
    fail "doc/po/$lang.po is not complete for doc/vorlund.6 ($english texts): $stats"
done

# ---- the pages as built ---------------------------------------------------------------------
# The letters and names of the two menus in a language, from its translation ("en": the sources).
menus() { # LANGUAGE -> "G Game H Help"
  /usr/bin/python3 - "$src" "$1" <<'PY'
import sys
import xml.etree.ElementTree as ET
src, lang = sys.argv[1:]
def shown(caption):
    i = caption.index("&")
    return caption[i + 1].upper(), caption.replace("&", "")
captions = {"&Game": "&Game", "&Help": "&Help"}
if lang != "en":
    for message in ET.parse(f"{src}/translations/vorlund_{lang}.ts").getroot().iter("message"):
        if message.findtext("source") in captions:
            captions[message.findtext("source")] = message.findtext("translation")
(g, game), (h, help) = shown(captions["&Game"]), shown(captions["&Help"])
print(g, game, h, help)
PY
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
check_page() { # LANGUAGE FILE
  local lang=$1 page=$2 game_letter game help_letter help letters
  [[ -f $page ]] || { fail "no $lang manual page at $page"; return; }
  if ! groff -man -ww -z -K utf8 "$page" 2>"$tmp/groff.log" || [[ -s $tmp/groff.log ]]; then
    fail "groff warns about the $lang page: $(head -n 5 "$tmp/groff.log")"
  fi
  # As lintian reads it.
  if command -v man >/dev/null 2>&1; then
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
      >/dev/null 2>"$tmp/man.log"
    [[ ! -s $tmp/man.log ]] || fail "man warns about the $lang page: $(head -n 5 "$tmp/man.log")"
  fi
  grep -q "^\.TH VORLUND 6 .*\"Vorlund $version\"" "$page" ||
    fail "the $lang page's title line does not name version $version"
  read -r game_letter game help_letter help < <(menus "$lang")
  letters=$(grep -o 'Alt+[A-Za-z]' "$page" | sort -u | tr '\n' ' ')
  [[ $letters == "$(printf 'Alt+%s\n' "$game_letter" "$help_letter" | sort -u | tr '\n' ' ')" ]] ||
    fail "the $lang page names ${letters:-no letters}, not Alt+$game_letter (\"$game\") and Alt+$help_letter (\"$help\")"
  # The sentence as a reader sees it: Alt+S opens the menu Spiel, ...
  groff -man -Tutf8 -K utf8 -P-cbou "$page" 2>/dev/null | tr -s ' \n' '  ' >"$tmp/text"
  grep -qE "Alt\+$game_letter [^.]*\b$game\b[^.]*Alt\+$help_letter [^.]*\b$help\b" "$tmp/text" ||
    fail "the $lang page does not name the menus $game and $help with their letters"
}
check_page en "$src/doc/vorlund.6"
for lang in "${languages[@]}"; do
  page=$build/install-doc/man/$lang/vorlund.6
  check_page "$lang" "$page"
  # Translated: its sections have their names in the language.
  [[ -f $page ]] && ! grep -q '^\.SH NAME' "$page" || fail "the $lang page is the English one"
done

# ---- installed ------------------------------------------------------------------------------
prefix=$tmp/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  fail "cmake --install failed"
fi
for lang in "${languages[@]}"; do
  gz=$prefix/share/man/$lang/man6/vorlund.6.gz
  if [[ ! -f $gz ]]; then
    fail "the $lang manual page is not installed as share/man/$lang/man6/vorlund.6.gz"
    continue
  fi
  gzip -dc "$gz" | cmp -s - "$build/install-doc/man/$lang/vorlund.6" ||
    fail "the installed $lang manual page is not the one built"
  read -r -a header < <(od -An -tx1 -N10 "$gz")
  [[ ${header[3]} == 00 && ${header[4]}${header[5]}${header[6]}${header[7]} == 00000000 &&
    ${header[8]} == 02 ]] || fail "$gz is not gzip -9n (header ${header[*]})"
done

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the manual page in ${#languages[@]} languages, complete, clean and installed"
