#ifndef ZELOFRAME_H
#define ZELOFRAME_H

#include <QAtomicInt>
#include <QMetaType>

#include "base/zeloenum.h"

// The shared block behind ZeloFrame handles: an owned byte buffer with its
// length, frame type and picture size. Freed by the last handle.
class ZeloFrameData
{
public:
    // What the bytes of a video frame are.
    enum Layout {
        // Encoded (JPEG, H.264) or tight 24-bit RGB rows, as the stream's
        // format says.
        LAYOUT_STREAM = 0,
        // A picture ready to paint: width x height pixels of 32-bit RGB in
        // QImage::Format_RGB32 order (0xffRRGGBB), rows `stride` bytes apart.
        LAYOUT_RGB32 = 1,
    };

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
    int layout;   // Layout
    int stride;   // bytes per row of a LAYOUT_RGB32 picture

private:
    Q_DISABLE_COPY(ZeloFrameData)
};

// Explicitly shared handle: copies share one block and nothing ever
// detaches, so a producer fills a frame completely before handing it on.
// The count is atomic; handles may be copied and dropped on any thread.
class ZeloFrame
{
public:
    ZeloFrame();
    ZeloFrame(int length, ZeloEnum::eFrameType type);
    ZeloFrame(unsigned char* buffer, int length, ZeloEnum::eFrameType type);
    ZeloFrame(const ZeloFrame& other);
    ZeloFrame& operator=(const ZeloFrame& other);
    ~ZeloFrame();

    // Copies min(count, length) bytes to the start of the shared buffer.
    void copyData(const unsigned char* source, int count);

    ZeloFrameData* d;   // never null
};

Q_DECLARE_METATYPE(ZeloFrame)

#endif // ZELOFRAME_H
