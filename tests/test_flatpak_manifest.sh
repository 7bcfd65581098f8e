#!/usr/bin/env bash
# The Flatpak manifest as flatpak-builder reads it (the KDE runtime itself cannot be fetched
# here, so nothing is built): every key known, the KDE 6.8 runtime, an out-of-tree CMake build
# that puts the program where the command is looked up, and the sandbox's permissions: Wayland,
# X11 only where there is no Wayland, and no files of the host's.
# Usage: test_flatpak_manifest.sh <vorlund-exe> <source-dir> <build-dir>
set -u
src=${2:?source dir}

command -v flatpak-builder >/dev/null 2>&1 ||
  { echo "SKIP: flatpak-builder is not installed (Debian package flatpak-builder)"; exit 77; }
command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is not installed"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
manifest=$(realpath "$src/org.vorlund.Vorlund.yml")
if ! (cd "$tmp" && flatpak-builder --show-manifest "$manifest") >"$tmp/manifest.json" 2>"$tmp/err"; then
  cat "$tmp/err"
  echo "FAIL: flatpak-builder does not accept $manifest"
  exit 1
fi
# A key it does not know is only a warning to it, and a mistake all the same.
if [[ -s $tmp/err ]]; then
  cat "$tmp/err"
  echo "FAIL: flatpak-builder warns about $manifest"
  exit 1
fi

python3 - "$tmp/manifest.json" "$src/desktop" <<'PY'
import json, os, sys

m = json.load(open(sys.argv[1]))
faults = []
def expect(what, actual, wanted):
    if actual != wanted:
        faults.append(f"{what} is {actual!r}, not {wanted!r}")

expect("the app id", m.get("id"), "org.vorlund.Vorlund")
expect("the runtime", (m.get("runtime"), m.get("runtime-version")), ("org.kde.Platform", "6.8"))
expect("the SDK", m.get("sdk"), "org.kde.Sdk")
expect("the command", m.get("command"), "vorlund")
# Flatpak exports the desktop entry and the metainfo only when they are named by the app id.
for name in (f"{m.get('id')}.desktop", f"{m.get('id')}.metainfo.xml"):
    if not os.path.exists(os.path.join(sys.argv[2], name)):
        faults.append(f"the sources have no desktop/{name}")

modules = m.get("modules", [])
game = [x for x in modules if isinstance(x, dict) and x.get("name") == "vorlund"]
if len(game) != 1:
    faults.append(f"{len(game)} modules named vorlund")
else:
    g = game[0]
    expect("the build system", g.get("buildsystem"), "cmake-ninja")
    expect("an out-of-tree build (builddir)", g.get("builddir"), True)
    opts = g.get("config-opts", [])
    # The command is looked up in /app/bin; the game's own default folder is games.
    if "-DCMAKE_INSTALL_BINDIR=bin" not in opts:
        faults.append(f"the program is not installed into /app/bin: {opts}")
    if "-DVORLUND_TESTS=OFF" not in opts:
        faults.append(f"the tests are built too: {opts}")
    sources = g.get("sources", [])
    if not any(s.get("type") == "dir" and s.get("path") == "." for s in sources):
        faults.append(f"the sources are not this folder: {sources}")

args = m.get("finish-args", [])
for wanted in ("--socket=wayland", "--socket=fallback-x11", "--share=ipc"):
    if wanted not in args:
        faults.append(f"finish-args lack {wanted}")
if "--socket=x11" in args:
    faults.append("X11 is granted beside Wayland, not only in its place (--socket=x11)")
# The records live in the sandbox's own config folder; nothing of the host's is needed.
wide = [a for a in args if a.startswith(("--filesystem", "--persist", "--device", "--share=network"))]
if wide:
    faults.append(f"finish-args grant more than the game needs: {wide}")

for f in faults:
    print("FAIL:", f)
if faults:
    sys.exit(1)
print("ok: the manifest: runtime org.kde.Platform 6.8, cmake-ninja out of tree into /app/bin,",
      "Wayland with X11 as fallback, no host files")
PY
