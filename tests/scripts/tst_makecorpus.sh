#!/usr/bin/env bash
# tests/fuzz/make-corpus.py writes the seeds it makes and leaves every other
# file of the corpus folders alone: run on a copy of the checkout's fuzz
# folder and clips, it gives back the committed corpus byte for byte, the
# seeds added by hand included, and a file planted in a target's folder
# stays as it was.
set -euo pipefail
SRC=$(readlink -f -- "$(dirname "$(readlink -f -- "$0")")/../..")
T=$(mktemp -d)
trap 'rm -rf -- "$T"' EXIT

mkdir -p "$T/tests/fuzz"
cp -r "$SRC/tests/data" "$T/tests/data"
cp -r "$SRC/tests/fuzz/corpus" "$T/tests/fuzz/corpus"
cp "$SRC/tests/fuzz/make-corpus.py" "$T/tests/fuzz/"
printf 'found by hand\n' > "$T/tests/fuzz/corpus/fuzz_sdp/planted"

python3 "$T/tests/fuzz/make-corpus.py"

rm "$T/tests/fuzz/corpus/fuzz_sdp/planted" || { echo "FAIL: the planted seed was removed"; exit 1; }
if ! diff -r "$SRC/tests/fuzz/corpus" "$T/tests/fuzz/corpus"; then
  echo "FAIL: the corpus made differs from the committed one (above)"
  exit 1
fi
echo "the corpus made is the committed one"
