#!/usr/bin/env bash
# The Debian 13 stage (scripts/test-debian13.sh) removes only a system it
# made and nothing while something is mounted below it; one run at a time
# uses a stage folder; stopped, it (and scripts/test.sh around it) ends only
# once every process it started has ended. The real scripts run in stage
# folders under a temporary folder of this test's, with stand-ins on PATH
# for debootstrap and chroot (and cmake, for test.sh), inside a mount and PID
# namespace of the test's own: what it mounts is seen by nobody else, and
# whatever a failing case leaves ends with it. Nothing waits on the clock:
# the stand-ins say when they are reached, and a fifo whose write end every
# process of a run holds reads as ended when the last of them has ended
# (120 s is only a limit for a run that never gets there).
# Needs root, mount and PID namespaces; skipped (77) with the reason where
# not allowed.
set -uo pipefail
SRC=$(readlink -f -- "$(dirname "$(readlink -f -- "$0")")/../..")

if [ "${1:-}" != --contained ]; then
  [ "$(id -u)" -eq 0 ] || { echo "SKIP: the stage runs as root (as another user it asks sudo)"; exit 77; }
  if ! why=$(unshare --mount --pid --fork --mount-proc --propagation private true 2>&1); then
    echo "SKIP: no mount and PID namespace here: $why"
    exit 77
  fi
  T=$(mktemp -d) || exit 1
  rc=0
  unshare --mount --pid --fork --mount-proc --propagation private --kill-child -- \
    bash "$0" --contained "$T" || rc=$?
  # The namespace is gone, its mounts and processes with it.
  rm -rf --one-file-system -- "$T"
  exit "$rc"
fi
T=$2
STAGE_SH=$SRC/scripts/test-debian13.sh
MIRROR=http://mirror.invalid/debian
failures=0
case_=""
fault() { echo "FAIL: $case_: $*"; failures=$((failures + 1)); }
begin() { case_=$1; echo "-- $case_"; }

# --- Stand-ins. ZT_DEBOOTSTRAP: ok (a small system; with ZT_PLANT, a link
# at that path in it to ZT_PLANT_TO, as a package's script might leave),
# fail (a partial system, then failure), hold (says its pid on $T/held,
# then waits).
mkdir -p "$T/bin" "$T/elsewhere"
cat > "$T/bin/debootstrap" <<'STUB'
#!/bin/bash
# debootstrap --variant=minbase SUITE TARGET MIRROR
target=$3
echo "$*" >> "$ZT/debootstrap.calls"
case ${ZT_DEBOOTSTRAP:-ok} in
  ok) mkdir -p "$target"/etc/apt/sources.list.d "$target"/etc/apt/apt.conf.d "$target"/etc/dpkg/dpkg.cfg.d \
        "$target"/usr/sbin "$target"/proc "$target"/sys "$target"/dev "$target"/var/cache
      echo 13.0 > "$target/etc/debian_version"
      if [ -n "${ZT_PLANT:-}" ]; then rm -rf "${target:?}/$ZT_PLANT"; ln -s "$ZT_PLANT_TO" "$target/$ZT_PLANT"; fi ;;
  fail) mkdir -p "$target/debootstrap"; echo partial > "$target/debootstrap/partial"; exit 1 ;;
  hold) read -r pid _ < /proc/self/stat; echo "$pid" > "$ZT/held"; read -r _ < "$ZT/release"; exit 1 ;;
esac
STUB
cat > "$T/bin/chroot" <<'STUB'
#!/bin/bash
echo "$1" >> "$ZT/chroot.calls"
STUB
cat > "$T/bin/cmake" <<'STUB'
#!/bin/bash
# The build says it runs, then fails when told to.
if [ "${1:-}" = --build ]; then echo building > "$ZT/building"; read -r _ < "$ZT/build-go"; exit 1; fi
STUB
chmod +x "$T/bin"/*
: > "$T/debootstrap.calls"; : > "$T/chroot.calls"
mkfifo "$T/held" "$T/release" "$T/building" "$T/build-go"
exec 5<>"$T/held" 6<>"$T/building"
export ZT=$T PATH=$T/bin:$PATH ZELO_DEBIAN13_MIRROR=$MIRROR ZELO_DEBIAN13_CCACHE=$T/ccache
# Stage choices of the environment the suite runs in are not the cases'.
unset ZELO_DEBIAN13_FRESH ZELO_DEBIAN13_DIR ZELO_DEBIAN13_LOG ZELO_DEBIAN13_RUN ZELO_SKIP_DEBIAN13 ZELO_LEAN

calls() { wc -l < "$T/$1.calls"; }
# Runs the stage (--prepare) on folder $1; its output in $T/out.
stage() {
  local dir=$1; shift
  ZELO_DEBIAN13_DIR=$dir "$@" bash "$STAGE_SH" --prepare > "$T/out" 2>&1
}
said() { grep -qF -- "$1" "$T/out" || fault "it did not say \"$1\"; it said: $(cat "$T/out")"; }
# A system as an earlier version of the stage left it: a stamp, no marker.
stamped_system() {
  ZT_DEBOOTSTRAP=ok "$T/bin/debootstrap" --variant=minbase trixie "$1" "$MIRROR"
  echo "trixie minbase $MIRROR" > "$1/.zelo-debian13"
  : > "$T/debootstrap.calls"
}

# Starts a command in its own process group, holding the write end of
# $T/alive; fd 7 reads as ended once every process it started has ended.
launch() {
  rm -f "$T/alive"; mkfifo "$T/alive"
  exec 8<>"$T/alive"
  set -m
  "$@" 19>"$T/alive" 7>&- 8>&- >> "$T/launched.log" 2>&1 &
  launched=$!
  set +m
  exec 7<"$T/alive" 8>&-
}
ended_now() { read -r -t 0 -u 7; }
ends() { local rc=0; read -r -t 120 -u 7 _ || rc=$?; [ "$rc" -le 128 ]; }
held() { local pid=""; read -r -t 120 -u 5 pid && echo "$pid"; }
gone() { [ ! -e "/proc/$1/cmdline" ] || [ -z "$(tr -d '\0' < "/proc/$1/cmdline")" ]; }

# --- Folders that are not the stage's: refused, kept, no debootstrap.
# The cases of / run only with a tmpfs of the test's over /root.
guarded=0
if mount -t tmpfs -o size=1m zelo-test /root && echo canary > /root/canary; then guarded=1; fi
mkdir -p "$T/user/root/photos" "$T/linked" "$T/linked-to/photos" "$T/with space/stage/root/mnt/data" "$T/outside"
echo x > "$T/user/root/photos/x"
echo x > "$T/linked-to/photos/x"
ln -s "$T/linked-to" "$T/linked/root"
ln -s / "$T/slash"
# A system the stage made (marked, its debootstrap failed), a folder of the
# user's bind-mounted below it, the stage folder named through a link.
echo "made by scripts/test-debian13.sh" > "$T/with space/stage/root/.zelo-debian13-made"
echo partial > "$T/with space/stage/root/partial"
echo keep > "$T/outside/keep"
mount --bind "$T/outside" "$T/with space/stage/root/mnt/data" || fault "no bind mount"
ln -s "with space" "$T/link"
[ -e /debootstrap.log ]; had_log=$?
while IFS='|' read -r name dir message keep; do
  begin "$name"
  if [ "$keep" = /root/canary ] && [ "$guarded" != 1 ]; then fault "left out: no tmpfs over /root"; continue; fi
  before=$(calls debootstrap)
  if stage "$dir" env ZT_DEBOOTSTRAP=fail; then fault "the stage ran"; fi
  said "$message"
  [ -f "$keep" ] || fault "$keep was removed"
  [ "$(calls debootstrap)" = "$before" ] || fault "debootstrap ran"
done <<LIST
a root/ of the user's|$T/user|holds files this stage did not make|$T/user/root/photos/x
root/ a link to the user's folder|$T/linked|is a link|$T/linked-to/photos/x
ZELO_DEBIAN13_DIR=/|/|is /|/root/canary
a link to /|$T/slash|is /|/root/canary
a mount below the system, through a link, with a space|$T/link/stage|something is mounted below $T/with space/stage/root|$T/outside/keep
LIST
[ -L "$T/linked/root" ] || { case_="root/ a link"; fault "the link was removed"; }
[ -f "$T/with space/stage/root/partial" ] || { case_="a mount below"; fault "the marked system was changed while something was mounted below it"; }
if [ "$had_log" != 0 ] && [ -e /debootstrap.log ]; then fault "it wrote /debootstrap.log"; rm -f /debootstrap.log; fi
umount "$T/with space/stage/root/mnt/data"
[ "$guarded" != 1 ] || umount /root

# --- Systems the stage made: rebuilt when incomplete, reused when kept.
begin "a marked system whose debootstrap failed is removed and rebuilt"
s=$T/failed
if stage "$s" env ZT_DEBOOTSTRAP=fail; then fault "a failed debootstrap passed"; fi
said "debootstrap failed"
if [ ! -f "$s/root/.zelo-debian13-made" ] || [ ! -f "$s/root/debootstrap/partial" ]; then
  fault "no marked partial system: $(ls -A "$s/root")"
fi
stage "$s" env ZT_DEBOOTSTRAP=ok || fault "the rebuild failed: $(cat "$T/out")"
[ ! -e "$s/root/debootstrap" ] || fault "the partial system stayed"
[ "$(cat "$s/root/.zelo-debian13" 2>/dev/null)" = "trixie minbase $MIRROR" ] || fault "no stamp"
[ "$(calls debootstrap)" = 2 ] || fault "debootstrap ran $(calls debootstrap) times, not 2"
grep -qxF "$s/root" "$T/chroot.calls" 2>/dev/null || fault "the system was not entered"
begin "the files written into the system: content, modes, nothing left aside"
[ "$(stat -c %a "$s/root/usr/sbin/policy-rc.d" 2>&1)" = 755 ] || fault "policy-rc.d: $(ls -l "$s/root/usr/sbin")"
[ "$(stat -c %a "$s/root/etc/apt/sources.list.d/debian.sources" 2>&1)" = 644 ] || fault "debian.sources: $(ls -l "$s/root/etc/apt/sources.list.d")"
grep -qxF "URIs: $MIRROR" "$s/root/etc/apt/sources.list.d/debian.sources" || fault "debian.sources names no mirror"
grep -qx force-unsafe-io "$s/root/etc/dpkg/dpkg.cfg.d/zelo-unsafe-io" || fault "no zelo-unsafe-io"
left=$(find "$s/root" -name '.zelo-new.*')
[ -z "$left" ] || fault "files left aside: $left"

begin "a kept system of an earlier version is reused, started by a relative path from another folder"
s=$T/kept
mkdir -p "$s"
stamped_system "$s/root"
mkdir -p "$s/root/build" && echo keep > "$s/root/build/keep"
rel=$(realpath --relative-to="$T/elsewhere" "$STAGE_SH")
(cd "$T/elsewhere" && ZELO_DEBIAN13_DIR=$s bash "$rel" --prepare) > "$T/out" 2>&1 || fault "it failed: $(cat "$T/out")"
[ "$(calls debootstrap)" = 0 ] || fault "debootstrap ran"
[ -f "$s/root/build/keep" ] || fault "the kept system lost root/build/keep"
[ -f "$s/root/.zelo-debian13-made" ] || fault "the kept system was not marked"
grep -qxF "$s/root" "$T/chroot.calls" 2>/dev/null || fault "the system was not entered"
begin "ZELO_DEBIAN13_FRESH=1 rebuilds it"
stage "$s" env ZELO_DEBIAN13_FRESH=1 || fault "it failed: $(cat "$T/out")"
[ "$(calls debootstrap)" = 1 ] || fault "debootstrap ran $(calls debootstrap) times, not once"
[ ! -e "$s/root/build/keep" ] || fault "the old system stayed"

# --- Links in the system (a package's script, a --run command or the build
# may leave them) to a file or a folder outside it: the stage stops, naming
# the link, and nothing outside changes. Links at the marker are there
# before the run, in a system of an earlier version (stamped); the others
# come from debootstrap. The stage uses no file .zelo-debian13-made.new
# (an earlier version wrote the marker there) and passes.
# Outside: a file, and a folder with a file of a name the stage uses.
outer() { find "$T/outer" -printf '%P %y %m %s %T@\n' | sort; cat "$T/outer/file" "$T/outer/dir/99zelo-proxy" 2>&1; }
n=0
while IFS='|' read -r at to outcome; do
  n=$((n + 1)) s=$T/links/$n
  begin "a link at root/$at to $to"
  rm -rf "$T/outer"; mkdir -p "$T/outer/dir"
  echo outside > "$T/outer/file"
  echo outside > "$T/outer/dir/99zelo-proxy"
  before=$(outer)
  if [ "$at" = etc/resolv.conf ] && [ ! -e /etc/resolv.conf ]; then echo "left out: no /etc/resolv.conf here"; continue; fi
  case $at in
    .zelo-debian13-made*) mkdir -p "$s"; stamped_system "$s/root"; ln -s "$to" "$s/root/$at"; plant=() ;;
    *) plant=(ZT_PLANT="$at" ZT_PLANT_TO="$to") ;;
  esac
  if [ "$outcome" = passes ]; then
    stage "$s" env "${plant[@]}" || fault "it failed: $(cat "$T/out")"
  else
    if stage "$s" env "${plant[@]}"; then fault "the stage ran"; fi
    said "$s/root/$at is a link"
    ! grep -qxF "$s/root" "$T/chroot.calls" || fault "the system was entered"
  fi
  [ "$(outer)" = "$before" ] || fault "outside the system, $(diff <(echo "$before") <(outer))"
done <<LIST
.zelo-debian13-made|$T/outer/file|refused
.zelo-debian13-made.new|$T/outer/file|passes
.zelo-debian13|$T/outer/file|refused
etc/apt/sources.list|$T/outer/file|refused
etc/apt/sources.list.d/debian.sources|$T/outer/file|refused
etc/resolv.conf|$T/outer/file|refused
etc/apt/apt.conf.d/99zelo-proxy|$T/outer/dir/99zelo-proxy|refused
etc/hosts|$T/outer/file|refused
usr/sbin/policy-rc.d|$T/outer/file|refused
etc/dpkg/dpkg.cfg.d/zelo-unsafe-io|$T/outer/file|refused
etc/apt/apt.conf.d/99zelo-no-translations|$T/outer/file|refused
etc/apt/apt.conf.d|$T/outer/dir|refused
var/cache|$T/outer/dir|refused
dev|$T/outer/dir|refused
LIST

# --- One run at a time; stopped, the stage ends everything it started.
begin "a second run while one prepares is refused"
s=$T/busy
: > "$T/debootstrap.calls"
launch env ZELO_DEBIAN13_DIR="$s" ZT_DEBOOTSTRAP=hold bash "$STAGE_SH" --prepare
first=$launched
pid=$(held) || fault "debootstrap was not reached"
if stage "$s" env ZT_DEBOOTSTRAP=ok; then fault "the second run ran"; fi
said "another run of the stage is using $s"
[ "$(calls debootstrap)" = 1 ] || fault "the second run ran debootstrap"
begin "the stage stopped (TERM, as sudo passes it on) ends every process it started"
kill -TERM "$first"
if ends; then
  wait "$first"; rc=$?
  [ "$rc" = 143 ] || fault "it ended with $rc, not 143"
  gone "$pid" || fault "debootstrap's stand-in (pid $pid) still runs"
else
  fault "processes of the stage still run 120 s after TERM (debootstrap's stand-in: pid $pid)"
  kill -KILL "$first"; wait "$first"
fi
stage "$s" env ZT_DEBOOTSTRAP=ok || fault "the next run failed: $(cat "$T/out")"

# scripts/test.sh with every stage but the Debian 13 one skipped and a
# plain build that runs until told to fail, until Ctrl-C (INT to its
# process group, taken as a terminal gives it even where this test was
# started with INT ignored), or until TERM to test.sh alone, which it acts
# on at once, not when the build ends.
for how in "the build fails" "Ctrl-C" "TERM"; do
  begin "scripts/test.sh ends ($how) only once the preparation has ended"
  s=$T/testsh-${how// /-}
  launch env --default-signal=INT ZELO_DEBIAN13_DIR="$s" ZELO_DEBIAN13_LOG="$T/prepare-${how// /-}.log" \
    ZT_DEBOOTSTRAP=hold ZELO_SKIP_INSTALL=1 \
    ZELO_SKIP_SANITIZE=1 ZELO_SKIP_TSAN=1 ZELO_SKIP_FUZZ=1 bash "$SRC/scripts/test.sh"
  run=$launched
  pid=$(held) || fault "debootstrap was not reached"
  read -r -t 120 -u 6 _ || fault "the build was not reached"
  case $how in
    Ctrl-C) kill -INT -- "-$run" ;;
    TERM) kill -TERM "$run" ;;
    *) echo fail > "$T/build-go" ;;
  esac
  if ! ends; then
    fault "test.sh or what it started still runs 120 s after ($how)"
    pkill -KILL -f "$T/bin/cmake" || true
    kill -KILL -- "-$run" 2>/dev/null || true
  fi
  wait "$run"; rc=$?
  [ "$rc" != 0 ] || fault "test.sh passed"
  [ "$how" != TERM ] || [ "$rc" = 143 ] || fault "test.sh ended with $rc after TERM, not 143"
  ended_now || fault "test.sh ended with processes of the preparation running (debootstrap's stand-in: pid $pid)"
  gone "$pid" || fault "debootstrap's stand-in (pid $pid) still runs"
done

[ "$failures" = 0 ] && echo "all cases passed" || echo "$failures faults"
[ "$failures" = 0 ]
