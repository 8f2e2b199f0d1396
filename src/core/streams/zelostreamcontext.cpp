#include "streams/zelostreamcontext.h"

#include <QList>
#include <QMutexLocker>

namespace {
const QByteArray kStartCode("\x00\x00\x00\x01", 4);
}

ZeloStreamContextBase::ZeloStreamContextBase(QMutex* lock, QString u, QString tileId, QString sessionId)
    : fieldLock(lock), tile(std::move(tileId)), location(std::move(u)), session(std::move(sessionId))
{
}

ZeloPlaybackState ZeloStreamContextBase::state() const
{
    // QMutexLocker takes no lock for a null mutex.
    QMutexLocker lock(fieldLock);
    ZeloPlaybackState st;
    st.position = lastPlayTimeMsec;
    st.speed = speed;
    st.paused = paused;
    st.codec = codec;
    st.seekTime = timeMsec;
    st.seekType = seekType;
    st.url = location;
    st.sessionId = session;
    st.closing = closing;
    st.frameAdvance = frameAdvance;
    return st;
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
    // The block holds an SPS and a PPS, each behind a start code; their
    // lengths vary, so split at every start code and keep NAL types 7 and 8.
    if (data.size() < 8 || !data.contains(kStartCode))
        return;
    const int n = data.size();
    QList<int> starts;   // index of each unit's first byte after its start code
    for (int i = 0; i + 3 < n; ++i) {
        if (data.at(i) == 0 && data.at(i + 1) == 0 && data.at(i + 2) == 1) {
            starts.append(i + 3);
            i += 2;
        }
    }
    for (int k = 0; k < starts.size(); ++k) {
        const int begin = starts.at(k);
        int end = k + 1 < starts.size() ? starts.at(k + 1) - 3 : n;
        while (end > begin && data.at(end - 1) == 0)   // the 4-byte form's leading zero
            --end;
        if (end <= begin)
            continue;
        const QByteArray unit = kStartCode + data.mid(begin, end - begin);
        const int type = quint8(data.at(begin)) & 0x1f;
        if (type == 7)
            spsUnit = unit;
        else if (type == 8)
            ppsUnit = unit;
    }
}
