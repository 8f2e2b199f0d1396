#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs all tests:
#   1. the normal build and every test suite (CTest);
#   2. the same suites built with AddressSanitizer + UndefinedBehaviorSanitizer;
#   3. the core and its suites built with ThreadSanitizer (no GUI), every
#      one of those suites run under it (with Qt 5.15 only: its annotations
#      of Qt's locks are Qt 5's);
#   4. when clang is present, the libFuzzer targets, each run for a short time
#      (ZELO_FUZZ_SECONDS, 15 by default) from its seed corpus
#      (tests/fuzz/corpus/<target>) with its dictionary (tests/fuzz/dict);
#   5. on a Debian 13 system built in a folder (scripts/test-debian13.sh):
#      the install step, the normal build and every test suite.
# Set ZELO_SKIP_INSTALL=1 to skip the package installation,
# ZELO_SKIP_SANITIZE=1, ZELO_SKIP_TSAN=1, ZELO_SKIP_FUZZ=1 or
# ZELO_SKIP_DEBIAN13=1 to skip a stage; ZELO_DEBIAN13_LOG names the file the
# Debian 13 preparation logs to (build-logs/debian13-prepare.log).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=$(nproc)
FUZZ_SECONDS=${ZELO_FUZZ_SECONDS:-15}

if [ "${ZELO_SKIP_INSTALL:-0}" != 1 ]; then
  bash scripts/install-deps.sh
fi

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/zelo-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
# Paths relative to the checkout, so that another clone of the same sources
# reuses the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$ROOT} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# The Qt major the stages build with: the release's (Qt 5.15 on Debian 12,
# Qt 6 on Debian 13); ZELO_QT=5 or 6 overrides it (a machine may have both).
. scripts/release.sh
QT_MAJOR=$qt_major
echo "== Qt $QT_MAJOR"

# The builds and test runs of the stages below are steps: each runs in the
# background, in a process group of its own, and this script waits for it,
# so that a TERM or HUP sent to this script alone is acted on at once (bash
# runs a trap only once its foreground command has ended), and a step this
# script leaves is stopped with its whole group (a build's compilers, a test
# run's suites) and waited for.
step_pid=""
step() {  # folder, command...
  local dir=$1 rc=0
  shift
  set -m
  (cd "$dir" && exec "$@") &
  step_pid=$!
  set +m
  wait "$step_pid" || rc=$?
  step_pid=""
  return "$rc"
}
end_step() {
  [ -n "$step_pid" ] || return 0
  kill -TERM -- "-$step_pid" 2>/dev/null || true
  wait "$step_pid" 2>/dev/null || true
  step_pid=""
}

# The Debian 13 system is built and its packages installed while the stages
# below compile: that work waits mostly on the mirror and the disk. Its build
# and its tests run last.
# When this script ends, pass or fail, or is stopped, the preparation is
# stopped (TERM; sudo passes it on) and waited for: the stage returns once
# every process it started has ended.
prepare13=""
PREPARE13_LOG=${ZELO_DEBIAN13_LOG:-$ROOT/build-logs/debian13-prepare.log}
end_prepare13() {
  [ -n "$prepare13" ] || return 0
  kill -TERM "$prepare13" 2>/dev/null || true
  wait "$prepare13" 2>/dev/null || true
  prepare13=""
}
trap 'end_step; end_prepare13' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
if [ "${ZELO_SKIP_DEBIAN13:-0}" != 1 ]; then
  # Its log is the checkout's, not the stage folder's: a folder named by
  # ZELO_DEBIAN13_DIR may be one the stage refuses, and nothing is written
  # there before the stage has checked it.
  mkdir -p "$(dirname "$PREPARE13_LOG")"
  bash scripts/test-debian13.sh --prepare > "$PREPARE13_LOG" 2>&1 &
  prepare13=$!
fi

configure() {  # dir, extra cmake args...
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DZELO_QT="$QT_MAJOR" "$@" >/dev/null
}

# On a small machine (fewer than 4 cores, as CI may be) the sanitizer build
# carries every suite and the benchmarks are compiled there; the plain build
# is left out. ZELO_LEAN=0 or 1 forces the choice.
LEAN=${ZELO_LEAN:-$([ "$JOBS" -lt 4 ] && echo 1 || echo 0)}
[ "${ZELO_SKIP_SANITIZE:-0}" = 1 ] && LEAN=0

if [ "$LEAN" != 1 ]; then
  echo "== build"
  configure build
  step . cmake --build build -j "$JOBS"
  echo "== tests"
  step build ctest --output-on-failure -j "$JOBS" --timeout 600
fi

if [ "${ZELO_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== sanitizer build"
  bench=OFF; [ "$LEAN" = 1 ] && bench=ON
  configure build-asan -DZELO_SANITIZE=ON -DZELO_BUILD_BENCH=$bench -DCMAKE_BUILD_TYPE=Debug
  step . cmake --build build-asan -j "$JOBS"
  echo "== tests under ASan/UBSan"
  step build-asan ctest --output-on-failure -j "$JOBS" --timeout 900
fi

if [ "${ZELO_SKIP_TSAN:-0}" != 1 ] && [ "$QT_MAJOR" != 5 ]; then
  # tests/tsanqt.cpp annotates Qt 5.15's locks; the Debian 12 stages run it.
  echo "== ThreadSanitizer stage left out: it needs Qt 5.15 (here Qt $QT_MAJOR); CI runs it on Debian 12"
elif [ "${ZELO_SKIP_TSAN:-0}" != 1 ]; then
  # The threads of the core: proxy, streams, channels. Every suite this
  # configuration registers (the GUI and its suites are left out of it) runs,
  # so a new core suite joins by being registered. Qt and FFmpeg are not
  # instrumented: tests/tsanqt.cpp tells the sanitizer what Qt's locks, waits,
  # queued signals and posted events order, tests/tsan.supp lists what of the
  # libraries themselves is suppressed and why.
  echo "== ThreadSanitizer build (core)"
  configure build-tsan -DZELO_TSAN=ON -DZELO_BUILD_GUI=OFF -DZELO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
  mapfile -t tsan_suites < <(cd build-tsan && ctest -N | sed -n 's/^ *Test *#[0-9]*: *//p')
  [ "${#tsan_suites[@]}" -gt 0 ]
  step . cmake --build build-tsan -j "$JOBS" --target "${tsan_suites[@]}"
  echo "== core suites under TSan (${#tsan_suites[@]})"
  step build-tsan ctest --output-on-failure -j "$JOBS" --timeout 900
fi

if [ "${ZELO_SKIP_FUZZ:-0}" != 1 ] && command -v clang++ >/dev/null; then
  echo "== fuzz targets (${FUZZ_SECONDS}s each)"
  CC=clang CXX=clang++ configure build-fuzz -DZELO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  # The core, the value cipher, the session entries and the targets: this
  # configuration holds nothing else of the GUI.
  step . cmake --build build-fuzz -j "$JOBS"
  mkdir -p build-fuzz/corpus
  while read -r fuzzer; do
    [ -n "$fuzzer" ] || continue
    exe=$(find build-fuzz/tests/fuzz -maxdepth 1 -type f -name "$fuzzer" | head -n 1)
    # The working corpus grows from run to run; the seeds start it.
    corpus=build-fuzz/corpus/$fuzzer
    mkdir -p "$corpus"
    if [ -d "tests/fuzz/corpus/$fuzzer" ]; then
      cp -n "tests/fuzz/corpus/$fuzzer"/* "$corpus"/ 2>/dev/null || true
    fi
    args=(-max_total_time="$FUZZ_SECONDS" -print_final_stats=0)
    [ -f "tests/fuzz/dict/$fuzzer.dict" ] && args+=(-dict="tests/fuzz/dict/$fuzzer.dict")
    echo "-- $fuzzer"
    "$exe" "${args[@]}" "$corpus" 2>&1 | tail -n 3
    test "${PIPESTATUS[0]}" -eq 0
  done < build-fuzz/fuzzers.txt
fi

if [ -n "$prepare13" ]; then
  echo "== Debian 13 stage"
  if ! wait "$prepare13"; then
    prepare13=""
    tail -n 40 "$PREPARE13_LOG" >&2
    echo "the Debian 13 system could not be prepared (log: $PREPARE13_LOG)" >&2
    exit 1
  fi
  prepare13=""
  grep '^== debian13' "$PREPARE13_LOG"
  bash scripts/test-debian13.sh
fi

echo "== all stages passed"
