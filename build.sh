#!/usr/bin/env bash
# Vorlund's one entry point for a fresh Debian 12 machine.
#   ./build.sh run    install what is missing, build in Release, start the game
#   ./build.sh test   install what is missing, build with sanitizers, run every test
#   ./build.sh bench  install what is missing, build in Release, run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libbenchmark-dev
          xvfb xdotool x11-utils imagemagick desktop-file-utils appstream
          clang libclang-rt-dev dpkg-dev file
          libx11-dev libxext-dev   # the start-up benchmark's watcher reads the window's pixels
          weston qt6-wayland       # the real-window test under a private Wayland compositor
          sway grim                # a window moved between outputs of scales 1 and 2
          flatpak-builder          # reads the Flatpak manifest (its runtime is not fetched)
          qt6-tools-dev qt6-l10n-tools   # lupdate, lrelease and their CMake commands
          qt6-translations-l10n)   # Qt's own buttons in the player's language

# The package test: lintian, groff for the manual page, a reader of the copyright file.
packages+=(lintian groff-base python3-debian)
# The accessibility test: a private session bus, the AT-SPI registry and a reader of its tree.
packages+=(dbus-daemon at-spi2-core python3-pyatspi)
# The manual page in every language, made from doc/po with po4a (msgfmt checks the catalogues).
packages+=(po4a gettext)

# Packages that only some Debian releases have: `from_debian N NAME...` adds them on Debian N and
# later (12 bookworm, 13 trixie; unstable, which has no number, counts as the newest).
debian=$(. /etc/os-release 2>/dev/null; echo "${VERSION_ID:-999}")
from_debian() {
  local first=$1
  shift
  ((${debian%%.*} >= first)) && packages+=("$@")
  return 0
}

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

# The tests read what the programs print. Qt 6.8 warns on standard error when the locale is not
# UTF-8 (a fresh machine often has no LANG at all), so they run in C.UTF-8 where the caller's
# locale is another; each test sets the language it is about itself.
utf8_locale() {
  [[ $(locale charmap 2>/dev/null) == UTF-8 ]] && return 0
  unset LC_ALL LC_CTYPE
  export LANG=C.UTF-8
}

case "${1:-}" in
  run)
    install_missing
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLUND_TESTS=OFF
    cmake --build build/release -j "$jobs"
    exec build/release/vorlund
    ;;
  test)
    install_missing
    # Warnings are errors here, and only here: a newer compiler must not break a player's build.
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORLUND_SANITIZE=ON -DVORLUND_BENCH=ON \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build build/test -j "$jobs"
    utf8_locale
    ctest --test-dir build/test --output-on-failure -j "$jobs"
    ;;
  bench)
    install_missing
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLUND_BENCH=ON -DVORLUND_TESTS=OFF
    cmake --build build/bench -j "$jobs"
    build/bench/bench/bench_model
    build/bench/bench/bench_window
    # The press, the paint and a change of ratio at the other ratios the game is checked at.
    for ratio in 1.25 1.5 1.75 2 2.5 3; do
      build/bench/bench/bench_window --ratio=$ratio --benchmark_filter='Press|Paint|RatioChange'
    done
    bench/startup.sh build/bench
    bench/startup.sh build/bench 25 2
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
