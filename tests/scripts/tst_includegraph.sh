#!/usr/bin/env bash
# scripts/include-graph.py on planted trees: in a copy of the checkout's
# src/core and src/gui, each case adds one include to one file, and the
# script must exit with the case's status and name that file; the tree as it
# is gives 0 in each form, and a root that is no source folder gives 2 and
# says why. The checkout is this file's, or the first argument; INCLUDE_GRAPH
# runs another copy of the script against the same table.
set -euo pipefail
SRC=$(readlink -f -- "${1:-$(dirname "$(readlink -f -- "$0")")/../..}")
SCRIPT=${INCLUDE_GRAPH:-$SRC/scripts/include-graph.py}
T=$(mktemp -d)
trap 'rm -rf -- "$T"' EXIT

mkdir "$T/src"
cp -r "$SRC/src/core" "$SRC/src/gui" "$T/src/"

# root (under the copy) | options | file the include goes in (under the root)
#   | what it includes | exit status | what the output says (grep -E)
cases=(
  "src/gui||||0|^no cycles"
  "src/gui|--graph|||0|^no cycles"
  "src/core||||0|^no cycles"
  "src/core|--graph|||0|^no cycles"
  "elsewhere/src/core||||2|no sources"
  "src||||2|neither the GUI's folder"
  "src/core||streams/zelostreamid.h|protocol/zelodvrproxy.h|1|^upward include: streams/zelostreamid\.h"
  "src/core||rtsp/zelosdpline.h|discovery/zeloipcanswer.h|1|^upward include: rtsp/zelosdpline\.h"
  "src/core||base/zeloerror.h|../protocol/zeloprotocol.h|1|^upward include: base/zeloerror\.h"
  "src/core||qslog/QsLogDest.h|QsLogDestFile.h|1|^include cycle: .*qslog/QsLogDest\.h"
  "src/gui||playback/playbackdisplay.h|live/tileplayback.h|1|^cross-feature include: playback/playbackdisplay\.h"
  "src/gui||live/tilestate.h|live/tilewidget.h|1|^include cycle: .*live/tilestate\.h"
  "src/gui||common/datetexts.h|recorders/dvrproxy.h|1|^upward include: common/datetexts\.h"
  "src/gui|--graph|common/datetexts.h|recorders/dvrproxy.h|1|^upward include: common/datetexts\.h"
  "src/gui||recorders/recorderbackups.h|backup/backuporder.h|1|^upward include: recorders/recorderbackups\.h"
)

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r root options file include status says <<<"$row"
  if [ -n "$file" ]; then
    cp "$T/$root/$file" "$T/kept"
    printf '#include "%s"\n' "$include" >>"$T/$root/$file"
  fi
  rc=0
  # shellcheck disable=SC2086 # options is one word or none
  out=$(python3 "$SCRIPT" --root "$T/$root" $options 2>&1) || rc=$?
  if [ -n "$file" ]; then
    mv "$T/kept" "$T/$root/$file"
  fi
  if [ "$rc" != "$status" ] || ! grep -qE -- "$says" <<<"$out"; then
    echo "FAIL: --root $root${options:+ $options}${file:+, \"$include\" in $file}: exit $rc (wanted $status), output:"
    printf '%s\n' "$out"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every case gave its exit status and named its file"
exit "$failed"
