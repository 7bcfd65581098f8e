#!/usr/bin/env bash
# A build in the sources themselves (cmake . in a copy of them) writes its files beside the
# sources and never over them: after configuring, building and installing, every source file is
# as it was, doc/vorlund.6 and doc/changelog included, and the install holds the manual pages and
# the changelog made from them.
# Usage: test_in_source_build.sh <vorlund-exe> <source-dir> <build-dir>
set -u
src=${2:?source dir}

for tool in cmake gzip sha256sum; do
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
tree=$tmp/tree
mkdir -p "$tree"

# The sources: what git tracks or would track, or without git everything but build folders.
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard) >"$tmp/files"
else
  (cd "$src" && find . \( -name .git -o -path './build*' \) -prune -o -type f -print0) >"$tmp/files"
fi
(cd "$src" && xargs -0 cp --parents -t "$tree" <"$tmp/files") || {
  echo "FAIL: cannot copy the sources"
  exit 1
}
(cd "$tree" && xargs -0 sha256sum <"$tmp/files") >"$tmp/before"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if ! (cd "$tree" && cmake "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DVORLUND_TESTS=OFF .) \
  >"$tmp/configure.log" 2>&1; then
  tail -n 30 "$tmp/configure.log"
  echo "FAIL: the in-source build cannot be configured"
  exit 1
fi
if ! cmake --build "$tree" -j "$(nproc)" >"$tmp/build.log" 2>&1; then
  tail -n 30 "$tmp/build.log"
  fail "the in-source build fails"
fi
if ! (cd "$tree" && sha256sum --quiet -c "$tmp/before") >"$tmp/changed" 2>&1; then
  fail "the in-source build changed source files: $(tr '\n' ' ' <"$tmp/changed")"
fi

prefix=$tmp/prefix
if ! cmake --install "$tree" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  tail -n 20 "$tmp/install.log"
  fail "the in-source build does not install"
fi
[[ -x $prefix/games/vorlund ]] || fail "the install holds no games/vorlund"
for pair in man/man6/vorlund.6.gz:doc/vorlund.6 doc/vorlund/changelog.gz:doc/changelog; do
  gz=$prefix/share/${pair%%:*}
  if [[ -f $gz ]]; then
    gzip -dc "$gz" | cmp -s - "$src/${pair#*:}" || fail "${gz#"$prefix"/} is not ${pair#*:}"
  else
    fail "the install holds no ${gz#"$prefix"/}"
  fi
done
read -r -a languages < <(sed -n 's/^\[po4a_langs\][[:space:]]*//p' "$src/doc/po4a.cfg")
for lang in "${languages[@]}"; do
  [[ -f $prefix/share/man/$lang/man6/vorlund.6.gz ]] || fail "the install holds no $lang manual page"
done
(cd "$tree" && sha256sum --quiet -c "$tmp/before") >/dev/null 2>&1 ||
  fail "installing changed source files"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "an in-source build leaves the sources as they were and installs"
