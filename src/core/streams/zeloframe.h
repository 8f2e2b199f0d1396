#ifndef ZELOFRAME_H
#define ZELOFRAME_H

#include <QAtomicInt>
#include <QMetaType>

#include "base/zeloenum.h"

// What a frame's bytes are, as the one who made the frame says. A
// consumer reads the picture from this alone (never from the stream it came
// from), so a frame made before a stream changed codec is still read right.
enum class ZeloFrameFormat : int {
    // No picture: a payload pulled from a recorder, an H.264 unit or its
    // parameter sets, activity data.
    Bytes = 0,
    // One complete JPEG picture (its size, where known, as width and height).
    Jpeg = 1,
    // width x height pixels of 24-bit RGB (R, G, B), rows exactly
    // width * 3 bytes long.
    Rgb24 = 2,
    // A picture ready to paint: width x height pixels of 32-bit RGB in
    // QImage::Format_RGB32 order (0xffRRGGBB), rows `stride` bytes apart.
    Rgb32 = 3,
};

// The shared block behind ZeloFrame handles: an owned byte buffer with its
// length, frame type, format and picture size. Freed by the last handle.
// Only ZeloFrame reaches its fields: the count, the buffer and its length
// hold together (the length never exceeds the allocation), and an Rgb24 or
// Rgb32 picture always fits in its buffer.
class ZeloFrameData
{
private:
    friend class ZeloFrame;

    ZeloFrameData();
    // Allocates an uninitialised buffer of `length` bytes. On failure (or a
    // negative length) the block has no buffer and length 0; one error line
    // is logged.
    ZeloFrameData(int length, ZeloEnum::eFrameType type);
    // Takes ownership of `buffer`, which must come from new[] (or be null).
    ZeloFrameData(unsigned char* buffer, int length, ZeloEnum::eFrameType type);
    ~ZeloFrameData();

    QAtomicInt ref;
    unsigned char* data;
    int length;
    ZeloEnum::eFrameType type;
    int width;
    int height;
    ZeloFrameFormat format;
    int stride;   // bytes per row of an Rgb32 picture

    Q_DISABLE_COPY(ZeloFrameData)
};

// Explicitly shared handle: copies share one block and nothing ever
// detaches, so a producer fills a frame completely (its bytes, then its
// size) before handing it on. The count is atomic; handles may be copied
// and dropped on any thread, and a handed-on frame is only read.
class ZeloFrame
{
public:
    ZeloFrame();
    ZeloFrame(int length, ZeloEnum::eFrameType type);
    ZeloFrame(unsigned char* buffer, int length, ZeloEnum::eFrameType type);
    ZeloFrame(const ZeloFrame& other);
    ZeloFrame& operator=(const ZeloFrame& other);
    ~ZeloFrame();

    // Bytes of all frame buffers alive in the process, as their lengths say
    // (a benchmark's measure of what frames hold). Any thread.
    static qint64 liveBufferBytes();

    // The shared buffer (null: none) and its length in bytes (0 without one).
    unsigned char* data() const { return d->data; }
    int length() const { return d->length; }
    ZeloEnum::eFrameType type() const { return d->type; }
    // The picture's size (an activity sample block: its duration in seconds
    // as the width), what the bytes are and, for an Rgb32 picture, the bytes
    // per row.
    int width() const { return d->width; }
    int height() const { return d->height; }
    ZeloFrameFormat format() const { return d->format; }
    int stride() const { return d->stride; }

    // Whether both handles share one block.
    bool sharesBlockWith(const ZeloFrame& other) const { return d == other.d; }
    // How many handles share the block (read with acquire order): 1 when
    // this is the only one, so nobody else can see its bytes being written.
    int handleCount() const { return d->ref.loadAcquire(); }

    // Producer, before the frame is handed on.
    // Copies min(count, length) bytes to the start of the shared buffer.
    void copyData(const unsigned char* source, int count);
    // The size of what the bytes hold (not for an Rgb24 or Rgb32 picture,
    // whose size comes with its format).
    void setSize(int width, int height);
    // The bytes are one JPEG picture (whether they decode is the decoder's
    // finding: see ZeloJpegDecoder). False without bytes.
    bool setJpegPicture();
    // The bytes are an Rgb24 picture of width x height. False, and nothing
    // changes, when the buffer is shorter than that or a side is not
    // positive.
    bool setRgb24Picture(int width, int height);
    // Makes the bytes an Rgb32 picture of width x height, rows `stride`
    // bytes apart: the length becomes stride * height. False, and nothing
    // changes, when the buffer is shorter than that or the rows narrower
    // than the pixels.
    bool setRgb32Picture(int width, int height, int stride);

private:
    ZeloFrameData* d;   // never null
};

Q_DECLARE_METATYPE(ZeloFrame)

#endif // ZELOFRAME_H
