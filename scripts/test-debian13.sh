#!/usr/bin/env bash
# The Debian 13 (trixie) stage of the tests. It builds a minimal Debian 13
# system in a folder with debootstrap, from the Debian mirror this machine's
# apt uses (read from /etc/apt/sources.list and /etc/apt/sources.list.d at
# run time), runs the project's install step in it, builds the plain
# configuration there and runs every suite with CTest.
#
# The system lives in build-debian13/root (ZELO_DEBIAN13_DIR names another
# folder) and is kept for the next run, which brings it up to date with the
# install step; ZELO_DEBIAN13_FRESH=1 builds it anew. Its build folder
# (/build) and compiler cache (/var/cache/zelo-ccache) live inside it.
#
#   bash scripts/test-debian13.sh --run 'COMMAND'
# runs COMMAND in the system (in /src, after the install step) instead of the
# build and the tests, to try something there by hand; --prepare stops after
# the install step (scripts/test.sh runs it while the other stages compile).
#
# The stage removes only a system it made: before debootstrap writes
# anything it marks root/ with the file .zelo-debian13-made, kept until the
# rest is gone (a system of earlier versions of this script is known by its
# stamp, root/.zelo-debian13, "trixie minbase MIRROR"). A root/ it did not
# make, a root/ that is a link, the folder / and anything mounted below
# root/ (compared as real paths) stop it before it removes or changes a
# file. Anything run as root in the system (a package's script, a --run
# command, the build) can leave links there: each file the stage writes,
# replaces or removes in root/ from out here, and each folder it mounts on,
# it reaches through real folders only, and none is a link itself (a file is
# written to a new name beside it and moved over it); a link there stops the
# stage, naming it, before anything outside root/ changes. One run at a time
# uses a stage folder: a run holds a lock on the folder (flock) until its
# last process has ended, and a second run is refused while it does.
#
# Everything runs in a mount and PID namespace of its own: what the stage
# mounts (proc, sys, a small dev with pts and shm, the checkout read-only on
# /src) is seen by no other process, is unmounted when the stage ends, pass
# or fail, and every process started in the system ends with it. Stopped
# (TERM, INT or HUP; sudo passes TERM on), the script ends that namespace and
# returns once nothing of it runs.
# Needs root (or sudo), debootstrap (installed by scripts/install-deps.sh)
# and unshare.
#
# ZELO_DEBIAN13_MIRROR names the Debian mirror instead of apt's sources (no
# security updates then); tests/scripts/tst_debian13stage.sh uses it, with
# stand-ins for debootstrap and chroot.
set -euo pipefail
SELF=$(readlink -f -- "$0")
cd "$(dirname "$SELF")/.."
ROOT=$PWD
STAGE=${ZELO_DEBIAN13_DIR:-$ROOT/build-debian13}
SUITE=trixie
# Its compiler cache (ZELO_DEBIAN13_CCACHE names another folder).
CACHE13=${ZELO_DEBIAN13_CCACHE:-${CCACHE_DIR:-$HOME/.cache/zelo-ccache}-debian13}
# The marker of a system this stage made, and the stamp of a complete one.
MARK=.zelo-debian13-made
STAMP=.zelo-debian13

say() { echo "== debian13: $*"; }
fail() { echo "test-debian13.sh: $*" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=ZELO_DEBIAN13_DIR,ZELO_DEBIAN13_FRESH,ZELO_DEBIAN13_CCACHE,ZELO_DEBIAN13_MIRROR,CCACHE_DIR bash "$SELF" "$@"
fi

# apt's package sources as "URI SUITE" lines: one-line entries of
# sources.list and *.list files, and deb822 paragraphs of *.sources files.
apt_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" {
           i = 2
           if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
           print $i, $(i + 1)
         }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush(   u, s, nu, ns, a, b) {
           if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
             nu = split(uris, a, " "); ns = split(suites, b, " ")
             for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print a[u], b[s]
           }
           types = uris = suites = ""; enabled = "yes"
         }
         BEGIN { enabled = "yes" }
         /^[ \t]*#/ { next }
         /^[ \t]*$/ { flush(); next }
         /^[^ \t]/ {
           key = tolower($1); sub(/:$/, "", key)
           value = $0; sub(/^[^:]*:[ \t]*/, "", value)
           if (key == "types") types = value
           else if (key == "uris") uris = value
           else if (key == "suites") suites = value
           else if (key == "enabled") enabled = value
         }
         END { flush() }' "$f"
  done
}

# Mount points below a folder (a real path), one a line: findmnt writes the
# real path of each, a space or another special character as \xHH.
mounted_below() {
  local target
  while IFS= read -r target; do
    target=$(printf '%b' "$target")
    case $target in "$1"/*) printf '%s\n' "$target" ;; esac
  done < <(findmnt -rn -o TARGET)
}

# Whether root/ is this stage's to change and remove: absent, empty, marked,
# or stamped by an earlier version of this script.
own_system() {
  local line=""
  [ -e "$SYSROOT" ] || return 0
  [ -z "$(ls -A "$SYSROOT")" ] && return 0
  [ -f "$SYSROOT/$MARK" ] && [ ! -L "$SYSROOT/$MARK" ] && return 0
  if [ -f "$SYSROOT/$STAMP" ] && [ ! -L "$SYSROOT/$STAMP" ]; then
    IFS= read -r line < "$SYSROOT/$STAMP" || true
    case $line in "$SUITE minbase "?*) return 0 ;; esac
  fi
  return 1
}

# Anything run as root in the system (a package's script, a --run command,
# the build) can leave links there, to this machine's files or folders. What
# the stage writes, replaces or removes in the system from out here, and the
# folders it mounts on (mount follows a link), is therefore reached through
# real folders only, and is no link itself; nothing runs in the system
# meanwhile, so what was checked stays so.

# Stops the stage unless the path $1 (relative to root/) is reached through
# real folders: no step from root/ (a real path) is a link, so the folder's
# real path is its path under root/, as the mounts are compared, and the
# path itself is no link. Names the link it finds. Shell tests only, no
# process started: the stage is as fast as before.
in_system() {
  local rest=$1 part step=$SYSROOT
  while :; do
    part=${rest%%/*} step=$step/$part
    [ ! -L "$step" ] || fail "$step is a link; the stage writes there from outside the system and follows no link in it (remove the link, or build the system anew with ZELO_DEBIAN13_FRESH=1)"
    [ "$rest" != "$part" ] || return 0
    [ -d "$step" ] || fail "$step is not a folder; the stage writes below it (build the system anew with ZELO_DEBIAN13_FRESH=1)"
    rest=${rest#*/}
  done
}

# Writes standard input to the file $1 of the system (relative to root/),
# mode $2: to a new name in its checked folder (mktemp creates, never
# follows), moved over the file (a rename replaces a link, never follows it).
# The new name is removed when the stage fails before the move. The caller
# gives the content by redirection, not through a pipe: no subshell, so a
# refusal stops the stage itself.
put_file() {
  local at=$SYSROOT/$1
  in_system "$1"
  NEWFILE=$(mktemp -- "${at%/*}/.zelo-new.XXXXXX")
  cat > "$NEWFILE"
  chmod "$2" -- "$NEWFILE"
  mv -fT -- "$NEWFILE" "$at"
  NEWFILE=""
}

# Removes the file $1 of the system (relative to root/), checked first.
remove_file() {
  in_system "$1"
  rm -f -- "$SYSROOT/$1"
}

# Marks root/ as the stage's (written aside and moved in: never missing).
mark_system() {
  put_file "$MARK" 644 <<<"made by scripts/test-debian13.sh"
}

# Builds the system when there is none (or ZELO_DEBIAN13_FRESH=1) and
# points it at the mirror. Nothing is removed or changed unless root/ is the
# stage's own and nothing is mounted below it.
prepare_system() {
  local stamp=$SYSROOT/$STAMP wanted="$SUITE minbase $MIRROR" started=$SECONDS mounted proxy
  [ ! -L "$SYSROOT" ] || fail "$SYSROOT is a link; the stage makes root/ itself (remove the link or name another folder with ZELO_DEBIAN13_DIR)"
  [ ! -e "$SYSROOT" ] || [ -d "$SYSROOT" ] || fail "$SYSROOT is not a folder; name another folder with ZELO_DEBIAN13_DIR"
  mounted=$(mounted_below "$SYSROOT")
  [ -z "$mounted" ] || fail "something is mounted below $SYSROOT; unmount it first:"$'\n'"$mounted"
  own_system || fail "$SYSROOT holds files this stage did not make (no $MARK in it); it removes only a system it made: move that folder away or name another folder with ZELO_DEBIAN13_DIR"
  mkdir -p "$SYSROOT"
  if [ "${ZELO_DEBIAN13_FRESH:-0}" = 1 ] || [ -L "$stamp" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$wanted" ]; then
    say "debootstrap $SUITE into $SYSROOT"
    # The marker first and gone last, so that a debootstrap or a removal
    # that stops midway leaves a system the next run knows as its own.
    mark_system
    find "$SYSROOT" -mindepth 1 -maxdepth 1 ! -name "$MARK" -exec rm -rf --one-file-system -- {} +
    debootstrap --variant=minbase "$SUITE" "$SYSROOT" "$MIRROR" > "$STAGE/debootstrap.log" 2>&1 \
      || { tail -n 30 "$STAGE/debootstrap.log" >&2; fail "debootstrap failed (log: $STAGE/debootstrap.log)"; }
    put_file "$STAMP" 644 <<<"$wanted"
    say "debootstrap took $((SECONDS - started)) s"
  else
    mark_system
  fi
  # The same mirror: the release and its updates, and security updates when
  # this machine takes them.
  remove_file etc/apt/sources.list
  put_file etc/apt/sources.list.d/debian.sources 644 < <(
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$MIRROR" "$SUITE" "$SUITE"
    if [ -n "$SECURITY" ]; then
      printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$SECURITY" "$SUITE"
    fi)
  # Name resolution and the package proxy as on this machine.
  if [ -e /etc/resolv.conf ]; then
    put_file etc/resolv.conf 644 < /etc/resolv.conf
  fi
  proxy=""
  if [ -n "${http_proxy:-}" ]; then
    proxy+="Acquire::http::Proxy \"$http_proxy\";"$'\n'
  fi
  if [ -n "${https_proxy:-}" ]; then
    proxy+="Acquire::https::Proxy \"$https_proxy\";"$'\n'
  fi
  if [ -n "$proxy" ]; then
    put_file etc/apt/apt.conf.d/99zelo-proxy 644 < <(printf %s "$proxy")
  else
    remove_file etc/apt/apt.conf.d/99zelo-proxy
  fi
  in_system etc/hosts
  grep -q '^127\.0\.0\.1[[:space:]].*localhost' "$SYSROOT/etc/hosts" 2>/dev/null \
    || put_file etc/hosts 644 < <(printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n')
  # No service starts from a package's installation.
  put_file usr/sbin/policy-rc.d 755 < <(printf '#!/bin/sh\nexit 101\n')
  # Installation speed: no fsync per file, no translated package descriptions.
  put_file etc/dpkg/dpkg.cfg.d/zelo-unsafe-io 644 <<<force-unsafe-io
  put_file etc/apt/apt.conf.d/99zelo-no-translations 644 <<<'Acquire::Languages "none";'
}

# --- Inside the stage's namespace: mount, run, unmount. ---
if [ "${1:-}" = "--inside" ]; then
  [ "$$" -eq 1 ] || fail "--inside is for the stage's own namespace"
  SYSROOT=$STAGE/root
  mounts=()
  NEWFILE=""
  cleanup() {
    local rc=$? i
    trap - EXIT
    [ -z "$NEWFILE" ] || rm -f -- "$NEWFILE"
    # Any process the stage left (a hung test, a server) ends first, so
    # nothing holds the mounts. Only this namespace's processes are seen.
    kill -KILL -1 2>/dev/null || true
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
      umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || rc=1
    done
    exit "$rc"
  }
  trap cleanup EXIT
  trap 'exit 130' INT TERM
  # Mounts on a folder or file of the system, checked first (mount follows
  # a link there) and made a folder when missing.
  on() {  # mount point inside the system, mount arguments...
    local at=$SYSROOT$1
    in_system "${1#/}"
    shift
    [ -e "$at" ] || mkdir -- "$at"
    mount "$@" "$at"
    mounts+=("$at")
  }

  prepare_system
  on /proc -t proc proc
  on /sys -t sysfs -o ro sysfs
  # A small /dev of its own rather than the machine's: the common nodes,
  # pseudo-terminals and shared memory (the web engine's renderer needs it).
  # What is made in it goes to the stage's new tmpfs.
  on /dev -t tmpfs -o mode=755,nosuid devtmp
  for node in null zero full random urandom tty; do
    touch "$SYSROOT/dev/$node"
    on "/dev/$node" --bind "/dev/$node"
  done
  ln -s pts/ptmx "$SYSROOT/dev/ptmx"
  ln -s /proc/self/fd "$SYSROOT/dev/fd"
  ln -s /proc/self/fd/0 "$SYSROOT/dev/stdin"
  ln -s /proc/self/fd/1 "$SYSROOT/dev/stdout"
  ln -s /proc/self/fd/2 "$SYSROOT/dev/stderr"
  on /dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts
  on /dev/shm -t tmpfs -o mode=1777,nosuid,nodev shm
  on /src --bind "$ROOT"
  mount -o remount,bind,ro "$SYSROOT/src"
  # The compiler cache outlives the system (a fresh clone builds a new one):
  # a folder of the machine's, beside the Debian 12 cache.
  mkdir -p "$CACHE13"
  on /var/cache/zelo-ccache --bind "$CACHE13"

  chroot "$SYSROOT" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      HOME=/root LANG=C.UTF-8 TERM=dumb JOBS="$(nproc)" RUN="${ZELO_DEBIAN13_RUN:-}" \
      CCACHE_DIR=/var/cache/zelo-ccache CCACHE_MAXSIZE=3G \
      CCACHE_BASEDIR=/src CCACHE_NOHASHDIR=1 \
    /bin/bash -euo pipefail -c '
      say() { echo "== debian13: $*"; }
      cd /src
      started=$SECONDS
      say "install step"
      bash scripts/install-deps.sh
      say "install step took $((SECONDS - started)) s"
      if [ -n "$RUN" ]; then
        bash -c "$RUN"
        exit
      fi
      started=$SECONDS
      say "build ($(. /etc/os-release && echo "$PRETTY_NAME"), $(c++ --version | head -n 1), Qt $(. scripts/release.sh && echo "$qt_major"))"
      # The plain configuration each time, whatever an earlier run cached.
      rm -f /build/CMakeCache.txt
      cmake -S /src -B /build -G Ninja -DZELO_QT="$(. scripts/release.sh && echo "$qt_major")" >/dev/null
      cmake --build /build -j "$JOBS"
      say "build took $((SECONDS - started)) s"
      started=$SECONDS
      say "tests"
      cd /build
      ctest --output-on-failure -j "$JOBS" --timeout 600
      say "tests took $((SECONDS - started)) s"
    '
  [ -n "${ZELO_DEBIAN13_RUN:-}" ] || say "passed"
  exit 0
fi

# --- Outside: find the mirror, enter the namespace. ---
export ZELO_DEBIAN13_RUN=""
case "${1:-}" in
  --run) [ -n "${2:-}" ] || fail "--run needs a command"; ZELO_DEBIAN13_RUN=$2 ;;
  --prepare) ZELO_DEBIAN13_RUN=true ;;
  "") ;;
  *) fail "unknown argument '$1' (--run 'COMMAND' or --prepare)" ;;
esac
# The stage folder as a real path; never /.
mkdir -p -- "$STAGE"
STAGE=$(readlink -f -- "$STAGE")
[ "$STAGE" != / ] || fail "the stage folder (ZELO_DEBIAN13_DIR) is /; name a folder of the stage's own"
exec {lock}<"$STAGE"
flock -n "$lock" || fail "another run of the stage is using $STAGE (scripts/test.sh's preparation or a run by hand); let it end first"

if [ -n "${ZELO_DEBIAN13_MIRROR:-}" ]; then
  MIRROR=$ZELO_DEBIAN13_MIRROR SECURITY=""
else
  host_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$host_codename" ] || fail "/etc/os-release names no VERSION_CODENAME"
  sources=$(apt_sources)
  MIRROR=$(awk -v s="$host_codename" '$2 == s { print $1; exit }' <<<"$sources")
  SECURITY=$(awk -v s="$host_codename-security" '$2 == s { print $1; exit }' <<<"$sources")
  [ -n "$MIRROR" ] || fail "apt's sources name no Debian mirror for '$host_codename' (looked in /etc/apt/sources.list and /etc/apt/sources.list.d)"
fi
# A proxy apt is configured with serves debootstrap and the system too.
eval "$(apt-config shell apt_http_proxy Acquire::http::Proxy apt_https_proxy Acquire::https::Proxy)"
if [ -n "${apt_http_proxy:-}" ] && [ "$apt_http_proxy" != DIRECT ]; then export http_proxy=$apt_http_proxy; fi
if [ -n "${apt_https_proxy:-}" ] && [ "$apt_https_proxy" != DIRECT ]; then export https_proxy=$apt_https_proxy; fi
say "Debian mirror $MIRROR${SECURITY:+, security updates from $SECURITY}"

command -v debootstrap >/dev/null || bash scripts/install-deps.sh --if-missing
command -v unshare >/dev/null || fail "unshare (util-linux) is missing"

export ZELO_DEBIAN13_DIR=$STAGE ZELO_DEBIAN13_CCACHE=$CACHE13 MIRROR SECURITY
# The namespace's first process is the stage; every process in the
# namespace holds the lock. unshare blocks TERM and INT while it waits, so
# this script, not unshare, is the one stopped: it kills the namespace's
# first process, which ends every process in the namespace, and waits for
# unshare, which returns once none is left. Killed outright, this script
# takes unshare with it (setpriv, where present), and unshare the namespace
# (--kill-child).
ns=""
end_namespace() {
  local init
  [ -n "$ns" ] || return 0
  # Held still, unshare cannot fork its first process after it was looked for.
  kill -STOP "$ns" 2>/dev/null || return 0
  init=""
  read -r init _ 2>/dev/null < "/proc/$ns/task/$ns/children" || true
  if [ -n "$init" ]; then
    kill -KILL "$init" 2>/dev/null || true
    kill -CONT "$ns" 2>/dev/null || true
  else
    kill -KILL "$ns" 2>/dev/null || true
  fi
  wait "$ns" 2>/dev/null || true
  ns=""
}
trap 'end_namespace' EXIT
trap 'end_namespace; exit 130' INT
trap 'end_namespace; exit 143' TERM
trap 'end_namespace; exit 129' HUP
# Standard input stays this script's (a command of --run may read it).
pdeath=()
if command -v setpriv >/dev/null; then pdeath=(setpriv --pdeathsig KILL --); fi
"${pdeath[@]}" unshare --mount --pid --fork --propagation private --kill-child -- \
  bash "$SELF" --inside <&0 &
ns=$!
rc=0
wait "$ns" || rc=$?
ns=""
exit "$rc"
