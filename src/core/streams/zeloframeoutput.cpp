/*
 * Keeps the display sizes that consumers report and folds them into one packed atomic largest size
 * that any thread reads without the lock. JPEG frames are turned into paint-ready pictures at that
 * size, and the last frame is kept under its own lock.
 */
#include "streams/zeloframeoutput.h"

#include <QMutexLocker>

#include "streams/zelojpegdecoder.h"
#include "streams/zelopicturescaler.h"

void ZeloFrameOutput::setDisplaySize(const void* consumer, QSize size)
{
    QMutexLocker lock(&displayLock);
    if (size.isEmpty())
        displaySizes.remove(consumer);
    else
        displaySizes.insert(consumer, size.boundedTo(QSize(ZeloPictureScaler::kMaxEdge, ZeloPictureScaler::kMaxEdge)));
    // The largest is taken per side: 640x480 and 320x720 give 640x720, packed as 640 << 16 | 720.
    // The bound on sizes keeps each side within 16 bits.
    QSize largest(0, 0);
    for (const QSize& s : std::as_const(displaySizes))
        largest = largest.expandedTo(s);
    displayPacked = largest.isEmpty() ? 0u : (quint32(largest.width()) << 16) | quint32(largest.height());
}

QSize ZeloFrameOutput::displayTarget(bool playback) const
{
    const quint32 packed = displayPacked.load();
    // An invalid size means frames go on as made, and an empty one means the picture keeps its own
    // size.
    if (!packed || wholePictures)
        return QSize();
    if (playback)
        return QSize(0, 0);
    return QSize(int(packed >> 16), int(packed & 0xffff));
}

ZeloFrame ZeloFrameOutput::readyToPaint(const ZeloFrame& frame, bool playback) const
{
    if (frame.format() != ZeloFrameFormat::Jpeg)
        return frame;
    const QSize target = displayTarget(playback);
    if (!target.isValid())
        return frame;
    return ZeloJpegDecoder::forThisThread().decode(frame, target);   // a broken picture is not shown
}

void ZeloFrameOutput::keepLast(const ZeloFrame& frame)
{
    QMutexLocker lock(&frameLock);
    lastFrame = frame;
}

ZeloFrame ZeloFrameOutput::last() const
{
    QMutexLocker lock(&frameLock);
    return lastFrame;
}
