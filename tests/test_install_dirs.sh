#!/usr/bin/env bash
# The program's install folder as the caller gives it: games/ when none is given, otherwise the
# value as written, relative to the install prefix, however the -D option is typed.
# Usage: test_install_dirs.sh <vorlund-exe> <source-dir> <build-dir>
set -u
src=${2:?source dir}

command -v cmake >/dev/null 2>&1 || { echo "SKIP: cmake is not installed"; exit 77; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)

# Each case: the option given (none for the first), the folder the program installs into.
n=0
while IFS='|' read -r option expected; do
  n=$((n + 1))
  tree=$tmp/$n
  options=(-DVORLUND_TESTS=OFF)
  [[ -n $option ]] && options+=("$option")
  if ! cmake -S "$src" -B "$tree" "${generator[@]}" "${options[@]}" >"$tmp/configure.log" 2>&1; then
    cat "$tmp/configure.log"
    echo "FAIL: ${option:-no option}: the configure failed"
    failures=$((failures + 1))
    continue
  fi
  # From the cache itself: `cmake -L` leaves out an entry still of the type UNINITIALIZED, as
  # CMake 4's GNUInstallDirs leaves one given without a type.
  bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:[A-Z]*=//p' "$tree/CMakeCache.txt")
  if [[ $bindir == "$expected" ]]; then
    echo "ok: ${option:-no option}: the program installs into $expected"
  else
    echo "FAIL: ${option:-no option}: the program installs into '$bindir', not '$expected'"
    failures=$((failures + 1))
  fi
done <<'CASES'
|games
-DCMAKE_INSTALL_BINDIR=bin|bin
-DCMAKE_INSTALL_BINDIR:PATH=bin|bin
-DCMAKE_INSTALL_BINDIR:STRING=bin|bin
-DCMAKE_INSTALL_BINDIR=/opt/vorlund/bin|/opt/vorlund/bin
CASES

((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
