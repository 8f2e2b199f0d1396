/*
 * Tracks one stream context's state: a lock-guarded count of frames queued for the GUI that never
 * goes below zero, and the H.264 SPS and PPS parameter sets taken from short blocks.
 */
#include "zelostreamcontext.h"

#include <QMutexLocker>

namespace {
const QByteArray kStartCode("\x00\x00\x00\x01", 4);
}

ZeloStreamContextBase::ZeloStreamContextBase(ZeloDvrProxy* p, ZeloStreamBase* s, QString u, QString tile)
    : proxy(p), stream(s), tileID(std::move(tile)), url(std::move(u))
{
}

void ZeloStreamContextBase::incrementFrameQueueCount()
{
    QMutexLocker lock(&queueLock);
    ++queuedFrameCount;
}

void ZeloStreamContextBase::decrementFrameQueueCount()
{
    QMutexLocker lock(&queueLock);
    if (queuedFrameCount > 0)
        --queuedFrameCount;
}

int ZeloStreamContextBase::getFrameQueuedCount()
{
    QMutexLocker lock(&queueLock);
    return queuedFrameCount;
}

void ZeloStreamContextBase::clearFrameQueueCount()
{
    QMutexLocker lock(&queueLock);
    queuedFrameCount = 0;
}

void ZeloStreamContextBase::setSpsPps(const QByteArray& data)
{
    // The low five bits of the byte after the start code are the H.264 NAL unit type: 8 is a PPS
    // and 7 is an SPS. For example, a 30-byte block whose last 8 bytes are a PPS sets pps to those
    // 8 bytes and sps to the first 22. Only an 8-byte trailing PPS is recognised. When the tail
    // has no start code, the whole block is tested as an SPS.
    if (data.size() < 8 || !data.contains(kStartCode))
        return;
    const QByteArray tail = data.right(8);
    QByteArray head = data.left(data.size() - 8);
    if (!tail.contains(kStartCode)) {
        head = data;
    } else if ((quint8(tail.at(4)) & 0x1f) == 8) {
        pps = tail;
    }
    if (head.size() >= 5 && (quint8(head.at(4)) & 0x1f) == 7)
        sps = head;
}
