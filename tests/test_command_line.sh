#!/usr/bin/env bash
# The real program's command line, all of it answered without a display: --help and --version
# on standard output with status 0; Qt's own options are known by name and left to Qt; anything
# else is one line on standard error and status 2, before the game has touched its settings
# file. The manual page renders
# without a warning and tells of every option the help lists.
# Usage: test_command_line.sh <vorlund-exe> <source-dir> <build-dir>
set -u
exe=${1:?program}
src=${2:?source dir}
build=${3:?build dir}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A copy in a folder of its own, which would keep its settings file beside itself.
cp "$exe" "$dir/vorlund"
mkdir -p "$dir/runtime" && chmod 700 "$dir/runtime"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} XDG_RUNTIME_DIR=$dir/runtime
export XDG_CONFIG_HOME=$dir/cfg
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || fail "no project version in $build/CMakeCache.txt"
try="Try 'vorlund --help'."

# display: "none" (no display and no platform named: only what needs none can work) or
# "offscreen"; expected standard output: "version", "help" or "" (nothing).
cases=(
  # display   status output    standard error                                   arguments
  "none       0      version   -                                                --version"
  "none       0      version   -                                                -v"
  "none       0      help      -                                                --help"
  "none       0      help      -                                                -h"
  "offscreen  0      version   -                                                -platform offscreen --version"
  "offscreen  0      version   -                                                -style fusion --version"
  "offscreen  0      help      -                                                --help"
  "offscreen  2      -         vorlund: Unknown option 'bogus'. $try            --bogus"
  "offscreen  2      -         vorlund: Unknown option 'x'. $try                -x"
  "offscreen  2      -         vorlund: Unknown option 'bogus'. $try            --version --bogus"
  "offscreen  2      -         vorlund: Unknown option 'help-all'. $try         --help-all"
  "offscreen  2      -         vorlund: unexpected argument 'game.vld'. $try    game.vld"
  "offscreen  2      -         vorlund: unexpected argument 'a'. $try           a b"
  # Every argument of the game's own is answered before a display is needed.
  "none       2      -         vorlund: Unknown option 'bogus'. $try            --bogus"
  "none       2      -         vorlund: Unknown option 'bogus'. $try            --help --bogus"
  "none       2      -         vorlund: unexpected argument 'game.vld'. $try    game.vld"
  "none       2      -         vorlund: unexpected argument 'a'. $try           a b"
  "none       2      -         vorlund: Unknown option 'platform'. $try         --platform=offscreen"
  # Qt's own options are known by name, with their values, and passed over.
  "none       0      version   -                                                -platform offscreen --version"
  "none       0      version   -                                                --platform offscreen -v"
  "none       0      help      -                                                -style=fusion -stylesheet=a.qss --help"
  "none       0      version   -                                                -display :77 -geometry 10x10 -reverse -v"
  "none       0      version   -                                                -qmljsdebugger=port:1234 -widgetcount -nograb -dograb -sync -v"
  "none       0      version   -                                                -platformpluginpath p -platformtheme t -plugin x -session s -v"
  "none       0      version   -                                                -qwindowgeometry 9x9 -qwindowicon i -qwindowtitle t -v"
  "none       0      version   -                                                -name n -title t -fn f -font f -bg b -fg f -btn b -v"
  "none       0      version   -                                                -visual TrueColor -ncols 8 -cmap -im x -inputstyle root -v"
  "none       2      -         vorlund: Unknown option 'bogus'. $try            -style fusion --bogus"
  "none       2      -         vorlund: unexpected argument 'x'. $try           -reverse x"
)
for row in "${cases[@]}"; do
  read -r display want_status want_out rest <<<"$row"
  # The expected line runs up to the last run of spaces before the arguments.
  want_err=$(sed -E 's/[[:space:]]{2,}[^[:space:]].*$//' <<<"$rest")
  args=$(sed -E 's/^.*[[:space:]]{2,}//' <<<"$rest")
  [[ $want_err == - ]] && want_err=''
  read -r -a argv <<<"$args"
  if [[ $display == none ]]; then
    out=$(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 ./vorlund "${argv[@]}" 2>"$dir/err")
  else
    out=$(cd "$dir" && QT_QPA_PLATFORM=offscreen timeout 20 ./vorlund "${argv[@]}" 2>"$dir/err")
  fi
  status=$?
  err=$(grep -v '^QStandardPaths: ' "$dir/err")
  what="vorlund $args ($display)"
  before=$failures
  [[ $status -eq $want_status ]] || fail "$what: status $status, not $want_status"
  case $want_out in
    version) [[ $out == "vorlund $version" ]] || fail "$what: printed '$out', not 'vorlund $version'" ;;
    help)
      [[ $out == "Usage: ./vorlund [options]"* ]] || fail "$what: the help does not begin with the usage: $out"
      for option in "-h, --help" "-v, --version"; do
        grep -qF -- "$option" <<<"$out" || fail "$what: the help does not list $option"
      done
      ;;
    -) [[ -z $out ]] || fail "$what: printed '$out' on standard output" ;;
  esac
  [[ $err == "$want_err" ]] || fail "$what: standard error was '$err', not '$want_err'"
  [[ ! -e $dir/Vorlund.vld && ! -e $dir/cfg ]] || fail "$what: the game went on to its settings file"
  [[ $failures -eq $before ]] && echo "ok: $what: status $status"
done

# Qt's options still reach Qt: with no display, -platform offscreen starts the game.
(cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./vorlund -platform offscreen \
  -style fusion) >/dev/null 2>"$dir/err" &
game=$!
sleep 2
if kill -0 "$game" 2>/dev/null; then
  kill -TERM "$game"
  wait "$game"
  status=$?
  [[ $status -eq 0 && -f $dir/Vorlund.vld ]] ||
    fail "vorlund -platform offscreen -style fusion: status $status after SIGTERM, or no settings saved"
  echo "ok: vorlund -platform offscreen -style fusion (none): the game ran offscreen"
else
  wait "$game"
  fail "vorlund -platform offscreen -style fusion (none): ended at once with status $?: $(head -c 300 "$dir/err")"
fi

# The manual page: no warning from groff, and every option the help lists is told of there.
man=$src/doc/vorlund.6
warnings=$(groff -man -ww -z "$man" 2>&1)
[[ $? -eq 0 && -z $warnings ]] || fail "groff -man -ww -z $man: $warnings"
help=$(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./vorlund --help 2>/dev/null)
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
[[ -n $options ]] || fail "the help lists no long option"
for option in $options; do
  grep -qF -- "${option//-/\\-}" "$man" || fail "the manual page does not tell of $option"
done

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "command line and manual page as documented"
