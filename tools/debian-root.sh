#!/usr/bin/env bash
# The README's test command in a fresh Debian root of the release named, as on a new machine:
# debootstrap --variant=minbase from the registry the machine's apt uses, the committed tree of
# this checkout (so nothing uncommitted can make it pass), apt-get update, ./build.sh test.
# Ends with the command's status. Needs root, debootstrap and git.
#
#   tools/debian-root.sh [OPTIONS] RELEASE [COMMAND...]
#     RELEASE          bookworm, trixie, sid (any release debootstrap knows)
#     COMMAND          run in the checkout instead of ./build.sh test, e.g. bash
#     --keep           leave the root in place afterwards and print where it is
#     --root DIR       use DIR as the root: made there if empty, used as it is if it holds a
#                      system already (its installed packages save the installs); kept
#     --from DIR       start from a copy of the pristine root DIR instead of debootstrap
#     --mirror URL     the registry to take the release from
#     --checkout DIR   test the committed HEAD of the git checkout DIR, not this script's own
set -euo pipefail

usage() {
  sed -n '/^#   tools/,/^#     --checkout/s/^# \{0,1\}//p' "$0" >&2
  exit 2
}

keep='' root='' from='' mirror='' checkout=$(dirname "$0")
while (($#)); do
  case $1 in
    --keep) keep=1 ;;
    --root) root=${2:?--root needs a folder}; keep=1; shift ;;
    --from) from=${2:?--from needs a folder}; shift ;;
    --mirror) mirror=${2:?--mirror needs a URL}; shift ;;
    --checkout) checkout=${2:?--checkout needs a folder}; shift ;;
    -h | --help) usage ;;
    -*) echo "debian-root.sh: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
  shift
done
release=${1:-}
[[ -n $release ]] || usage
shift
command=("$@")
((${#command[@]})) || command=(./build.sh test)

((EUID == 0)) || { echo "debian-root.sh: needs root (debootstrap, mount, chroot)" >&2; exit 2; }
checkout=$(git -C "$checkout" rev-parse --show-toplevel)
head=$(git -C "$checkout" rev-parse HEAD)

# The first archive the machine's apt reads from.
machine_mirror() {
  local sources=/etc/apt/sources.list.d/debian.sources url=''
  [[ -r $sources ]] && url=$(awk '/^URIs:/ { print $2; exit }' "$sources")
  [[ -z $url && -r /etc/apt/sources.list ]] &&
    url=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; exit } }' \
      /etc/apt/sources.list)
  echo "${url:-http://deb.debian.org/debian}"
}
mirror=${mirror:-$(machine_mirror)}

made=''
if [[ -z $root ]]; then
  root=$(mktemp -d "${VORLUND_ROOTS:-/var/tmp}/vorlund-$release.XXXXXX")
  made=1
fi
root=$(realpath "$root")
[[ $root != / ]] || { echo "debian-root.sh: the root cannot be /" >&2; exit 2; }

mounted=()
# Everything ours that still runs in the root, then the mounts in reverse order; the root goes
# only when nothing is mounted in it any more.
cleanup() {
  local status=$? pid i
  trap - EXIT INT TERM HUP
  for pid in /proc/[0-9]*; do
    [[ $(readlink "$pid/root" 2>/dev/null) == "$root" ]] && kill -KILL "${pid#/proc/}" 2>/dev/null
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" || umount --lazy "${mounted[i]}" ||
      echo "debian-root.sh: cannot unmount ${mounted[i]}" >&2
  done
  if [[ -n $keep ]]; then
    echo "debian-root.sh: the root is kept in $root"
  elif [[ -n $made ]]; then
    if findmnt -rn -o TARGET | grep -q "^$root\(/\|$\)"; then
      echo "debian-root.sh: something is still mounted in $root; it stays" >&2
    else
      rm -rf --one-file-system "$root"
    fi
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

mount_in() { # TARGET MOUNT-ARGS...
  local target=$root$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

if [[ -x $root/usr/bin/apt-get ]]; then
  echo "debian-root.sh: using the system in $root"
elif [[ -n $from ]]; then
  echo "debian-root.sh: copying $from to $root"
  cp -a "$from/." "$root/"
else
  echo "debian-root.sh: debootstrap --variant=minbase $release from $mirror into $root"
  debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -n 20 "$root.debootstrap.log" >&2
    rm -f "$root.debootstrap.log"
    exit 1
  }
  rm -f "$root.debootstrap.log"
fi
# The root folder of a system, which every user must be able to go through (mktemp makes a folder
# its caller's alone; the tests run some programs as nobody).
chmod 755 "$root"

# The registry's unstable index may be older than its Valid-Until date.
if [[ $release == sid || $release == unstable ]]; then
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99vorlund-valid-until"
fi
# Packages must not start services in the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mount_in /proc -t proc proc
mount_in /sys --bind /sys
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
# The bind of /dev does not bring the host's /dev/shm; what is written there stays in the root.
mount_in /dev/shm -t tmpfs tmpfs
mount_in /tmp -t tmpfs -o mode=1777 tmpfs

inside=/root/vorlund
rm -rf "$root$inside"
mkdir -p "$root$inside"
git -C "$checkout" archive --format=tar "$head" | tar -x -C "$root$inside"
echo "debian-root.sh: $release, commit $head in $inside; running: ${command[*]}"

# A clean environment with no locale set, as on a fresh machine: the test command must cope.
run() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
run apt-get update -qq
status=0
run sh -c 'cd "$1" && shift && exec "$@"' sh "$inside" "${command[@]}" || status=$?
echo "debian-root.sh: $release: ${command[*]} ended with status $status"
exit "$status"
