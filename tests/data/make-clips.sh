#!/bin/sh
# Regenerates the media clips of the test suites in this folder.
# Needs the ffmpeg command line tool with libx264. Single-threaded encoding
# and fixed sources keep the output the same from run to run with the same
# ffmpeg release.
#
#   low.h264     176x144, 25 fps, 3 s, IDR every 25 frames (Annex-B)
#   high.h264    640x360, 25 fps, 3 s, IDR every 50 frames (Annex-B)
#   cif.h264     352x240, 25 fps, 2 s, IDR every 50 frames (benchmarks)
#   hd.h264      1280x720, 25 fps, 2 s, IDR every 50 frames, crf 34 (benchmarks)
#   switch.h264  low.h264 followed by high.h264: the size changes at an IDR
#   odd.h264     230x106, 25 fps, 1 s: a size that is not a multiple of 16
#                in either direction (cropped macroblocks, a row length that
#                vector colour converters do not fill on their own)
#   wide.h264    8208x16, 2 frames: wider than the viewer accepts
#   slices.h264  176x144, 25 fps, 2 s, IDR every 25 frames, every picture cut
#                into 4 slices
#   pic-0.jpg .. pic-3.jpg  320x240 baseline JPEGs with the default Huffman
#                tables (as RTP/JPEG needs them)
set -eu
cd "$(dirname "$0")"

FF="ffmpeg -hide_banner -loglevel error -y -threads 1"

h264() {   # name size keyint seconds [crf] [x264 options]
    $FF -f lavfi -i "testsrc2=size=$2:rate=25:duration=$4" \
        -c:v libx264 -profile:v baseline -pix_fmt yuv420p -preset medium -crf "${5:-30}" \
        -x264-params "keyint=$3:min-keyint=$3:scenecut=0:threads=1${6:-}" \
        -bsf:v h264_metadata=aud=remove \
        -f h264 "$1"
}

h264 low.h264 176x144 25 3
h264 high.h264 640x360 50 3
h264 odd.h264 230x106 25 1
h264 wide.h264 8208x16 25 0.08
h264 cif.h264 352x240 50 2
h264 hd.h264 1280x720 50 2 34
h264 slices.h264 176x144 25 2 30 ":slices=4"
cat low.h264 high.h264 > switch.h264

i=0
for src in "testsrc=size=320x240:rate=1" \
           "smptebars=size=320x240:rate=1" \
           "mandelbrot=size=320x240:rate=1" \
           "rgbtestsrc=size=320x240:rate=1"; do
    $FF -f lavfi -i "$src" -frames:v 1 -c:v mjpeg -huffman default \
        -pix_fmt yuvj420p -q:v 5 "pic-$i.jpg"
    i=$((i + 1))
done
