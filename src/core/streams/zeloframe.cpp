/*
 * Implements the reference-counted frame handles, their shared byte blocks and a process-wide
 * total of live buffer bytes. Each block adds its length to the total when built and subtracts it
 * when destroyed, so the total follows lengths rather than allocations, and setRgb32Picture
 * corrects it when it shortens a length. A handle raises the block's count when built or copied,
 * and whichever handle brings the count to zero deletes the block. The format setters check a
 * picture's size against the buffer before marking what the bytes hold, which lets readers build
 * images over the bytes without checking again.
 */
#include "streams/zeloframe.h"

#include <atomic>
#include <cstring>
#include <new>

#include "QsLog.h"

namespace {
// Bytes of every frame buffer alive (the memory benchmark reads it).
std::atomic<qint64> gLiveBufferBytes{0};
} // namespace

ZeloFrameData::ZeloFrameData()
    : ref(0), data(nullptr), length(0), type(ZeloEnum::FRAME_NONE), width(0), height(0), format(ZeloFrameFormat::Bytes), stride(0)
{
}

ZeloFrameData::ZeloFrameData(int len, ZeloEnum::eFrameType t)
    : ref(0), data(nullptr), length(0), type(t), width(0), height(0), format(ZeloFrameFormat::Bytes), stride(0)
{
    // A negative length skips the allocation, and nothrow new gives null instead of throwing, so
    // both cases reach the error branch with length 0.
    if (len >= 0)
        data = new (std::nothrow) unsigned char[static_cast<size_t>(len)];
    if (data) {
        length = len;
        // Only bytes actually allocated are counted, so the destructor's subtraction of `length`
        // balances this.
        gLiveBufferBytes += len;
    } else {
        QLOG_ERROR() << "Internal error - not enough memory to allocate frame buffer"
                     << QString::number(len) << "bytes";
    }
}

ZeloFrameData::ZeloFrameData(unsigned char* buffer, int len, ZeloEnum::eFrameType t)
    : ref(0), data(buffer), length(buffer ? len : 0), type(t), width(0), height(0), format(ZeloFrameFormat::Bytes), stride(0)
{
    // A null buffer counts as length 0 (see the initialiser), so the total and the destructor stay
    // balanced whatever `len` says.
    gLiveBufferBytes += length;
}

ZeloFrameData::~ZeloFrameData()
{
    gLiveBufferBytes -= length;
    delete[] data;
}

qint64 ZeloFrame::liveBufferBytes()
{
    // Relaxed order is enough for a reading used only as a measure, ordered with nothing else.
    return gLiveBufferBytes.load(std::memory_order_relaxed);
}

ZeloFrame::ZeloFrame()
    : d(new ZeloFrameData())
{
    // A block starts at count 0; the handle that made it brings it to 1.
    d->ref.ref();
}

ZeloFrame::ZeloFrame(int length, ZeloEnum::eFrameType type)
    : d(new ZeloFrameData(length, type))
{
    d->ref.ref();
}

ZeloFrame::ZeloFrame(unsigned char* buffer, int length, ZeloEnum::eFrameType type)
    : d(new ZeloFrameData(buffer, length, type))
{
    d->ref.ref();
}

ZeloFrame::ZeloFrame(const ZeloFrame& other)
    : d(other.d)
{
    d->ref.ref();
}

ZeloFrame& ZeloFrame::operator=(const ZeloFrame& other)
{
    if (other.d != d) {
        // Raise the new block first: it may be kept alive only by `other`,
        // which could itself go away with our old block.
        other.d->ref.ref();
        ZeloFrameData* old = d;
        d = other.d;
        // deref returns false once the count reaches zero, so this handle was the last one on the
        // old block.
        if (!old->ref.deref())
            delete old;
    }
    return *this;
}

ZeloFrame::~ZeloFrame()
{
    if (!d->ref.deref())
        delete d;
}

void ZeloFrame::copyData(const unsigned char* source, int count)
{
    if (!d->data || !source || count <= 0)
        return;
    // Clamped to the buffer: 500 bytes into a 300-byte buffer copies 300, and the tail of a longer
    // buffer keeps its old bytes.
    const int n = count < d->length ? count : d->length;
    std::memcpy(d->data, source, static_cast<size_t>(n));
}

void ZeloFrame::setSize(int width, int height)
{
    if (d->format == ZeloFrameFormat::Rgb24 || d->format == ZeloFrameFormat::Rgb32)
        return;   // the picture's size is part of its format
    d->width = width;
    d->height = height;
}

bool ZeloFrame::setJpegPicture()
{
    if (!d->data || d->length <= 0)
        return false;
    d->format = ZeloFrameFormat::Jpeg;
    return true;
}

bool ZeloFrame::setRgb24Picture(int width, int height)
{
    // The product is taken in 64 bits so that a large picture cannot wrap an int; 640 x 480 needs
    // at least 921600 bytes.
    if (!d->data || width <= 0 || height <= 0 || qint64(width) * 3 * height > d->length)
        return false;
    d->width = width;
    d->height = height;
    d->stride = 0;
    d->format = ZeloFrameFormat::Rgb24;
    return true;
}

bool ZeloFrame::setRgb32Picture(int width, int height, int stride)
{
    // Unlike Rgb24, sides of 0 pass here; the stride must hold four bytes per pixel, so a width of
    // 640 needs a stride of at least 2560.
    if (!d->data || width < 0 || height < 0 || qint64(stride) < qint64(width) * 4
        || qint64(stride) * height > d->length)
        return false;
    // A 1,000,000-byte buffer set to stride 2560 and 360 rows (921600 bytes) takes 78400 off the
    // total, while the allocation itself stays as it was.
    gLiveBufferBytes -= d->length - stride * height;   // the count follows `length`
    d->length = stride * height;
    d->width = width;
    d->height = height;
    d->stride = stride;
    d->format = ZeloFrameFormat::Rgb32;
    return true;
}
