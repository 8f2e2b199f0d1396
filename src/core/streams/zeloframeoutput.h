#ifndef ZELOFRAMEOUTPUT_H
#define ZELOFRAMEOUTPUT_H

// Locks of ZeloFrameOutput (no signal is emitted under them; neither is
// held while a frame is decoded or handed on):
//
// | lock         | guards         | nesting                |
// |--------------|----------------|------------------------|
// | displayLock  | displaySizes   | alone: nothing inside  |
// | frameLock    | lastFrame      | alone: nothing inside  |

#include <QHash>
#include <QMutex>
#include <QSize>

#include <atomic>

#include "streams/zeloframe.h"

// What a stream hands on of its pictures, and in which form: the size its
// displays show them at (the largest one asked for), a picture ready to
// paint at that size, the last picture as it was made (snapshots and ePTZ
// re-rendering start from it), whether frames are held back while a stop
// is on its way.
//
// Pictures ready to paint: while at least one display has told its size,
// live pictures are delivered as Rgb32 frames of the largest size asked
// for, made on the stream thread in one scaling and conversion pass (H.264
// by the decoder, which asks displayTarget; JPEG by readyToPaint). Playback
// pictures keep their own size (snapshots save them whole). While whole
// pictures are kept (ePTZ crops from them), or no display size is known,
// frames stay as their maker made them (Jpeg or Rgb24).
//
// Threads, as each call says; it needs no thread of its own.
class ZeloFrameOutput
{
public:
    ZeloFrameOutput() = default;
    ZeloFrameOutput(const ZeloFrameOutput&) = delete;
    ZeloFrameOutput& operator=(const ZeloFrameOutput&) = delete;

    // Any thread: the size at which `consumer` shows the pictures (an empty
    // size: it shows them no more). Sizes are bounded by the scaler's edge.
    void setDisplaySize(const void* consumer, QSize size);
    // Any thread (the decoder asks it for every picture): the size a
    // decoded picture is to be delivered at; invalid for frames as their
    // maker made them, empty for the picture's own size (`playback`: a
    // playback context is current).
    QSize displayTarget(bool playback) const;
    // Any thread (ePTZ on or off): keep whole pictures, as made.
    void keepWholePictures(bool keep) { wholePictures = keep; }

    // Stream thread: `frame` as it is to be handed on; a JPEG picture is
    // decoded to the display target by this thread's decoder (a broken one
    // gives a frame without buffer), any other frame stays as it is.
    ZeloFrame readyToPaint(const ZeloFrame& frame, bool playback) const;

    // Stream thread: the last picture, as made (a shared handle: a frame
    // handed on is never written again).
    void keepLast(const ZeloFrame& frame);
    // Any thread: the last picture (no buffer: none yet).
    ZeloFrame last() const;

    // Any thread: while held (a stop is on its way), no frame is handed on.
    void holdFrames(bool hold) { held = hold; }
    bool framesHeld() const { return held.load(); }

private:
    mutable QMutex displayLock;
    QHash<const void*, QSize> displaySizes;
    std::atomic<quint32> displayPacked{0};   // largest display size, width << 16 | height; 0: none
    std::atomic<bool> wholePictures{false};

    mutable QMutex frameLock;
    ZeloFrame lastFrame;

    std::atomic<bool> held{false};
};

#endif // ZELOFRAMEOUTPUT_H
