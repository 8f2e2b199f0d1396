#ifndef ZELOSTREAMCONTEXT_H
#define ZELOSTREAMCONTEXT_H

#include <QByteArray>
#include <QMutex>
#include <QString>

#include "base/zeloenum.h"
#include "streams/zeloplaybackstate.h"

// Where a stream's video comes from for one tile: the camera's live video,
// or one tile's recorded video on the recorder (a playback session). The
// count of frames handed to the GUI and not yet shown lives here and paces
// frame pulling.
//
// Its playback fields belong to its stream's context table
// (ZeloStreamContexts): only the table writes and reads them, under its
// contextLock (it is a friend for that); every other thread reads them as a
// snapshot (state(), sessionId(), url()) and asks the stream for changes.
// The context knows of its table only that lock, which it is handed at
// construction (the table outlives its contexts).
class ZeloStreamContextBase
{
public:
    // `fieldLock`: the context table's lock over the playback fields; null for a
    // context of no stream.
    ZeloStreamContextBase(QMutex* fieldLock, QString url, QString tileID, QString sessionId = QString());
    virtual ~ZeloStreamContextBase() = default;
    virtual int getType() const = 0;

    // Any thread: the tile this context plays for, fixed at construction.
    const QString& tileID() const { return tile; }
    // Any thread: the playback fields, read under the context table's lock
    // (a context of no stream: as they are).
    ZeloPlaybackState state() const;
    // Any thread: the recorder's playback session and stream address.
    QString sessionId() const { return state().sessionId.value_or(QString()); }
    QString url() const { return state().url.value_or(QString()); }

    // Frame count: any thread (its own lock).
    void incrementFrameQueueCount();
    void decrementFrameQueueCount();   // never below 0
    int getFrameQueuedCount();
    void clearFrameQueueCount();

    // Under the context table's lock (or a context of
    // no stream): takes the SPS and the PPS out of a parameter-set block, and
    // what was taken.
    void setSpsPps(const QByteArray& data);
    QByteArray sps() const { return spsUnit; }
    QByteArray pps() const { return ppsUnit; }

private:
    friend class ZeloStreamContexts;

    QMutex* const fieldLock;   // the table's contextLock
    const QString tile;
    QString location;   // the stream's address
    QString session;    // the recorder's playback session
    int speed = ZeloEnum::SPEED_1X;
    int seekType = ZeloEnum::SEEK_RELATIVE;
    qint64 timeMsec = 0;
    qint64 lastPlayTimeMsec = 0;
    bool pausedByStop = false;
    bool closing = false;
    bool paused = false;
    bool frameAdvance = false;
    int codec = ZeloEnum::CODEC_UNKNOWN;
    QByteArray spsUnit;
    QByteArray ppsUnit;

    QMutex queueLock;
    int queuedFrameCount = 0;
};

class ZeloStreamContextLive : public ZeloStreamContextBase
{
public:
    ZeloStreamContextLive(QMutex* fieldLock, QString url, QString tileID)
        : ZeloStreamContextBase(fieldLock, std::move(url), std::move(tileID)) {}
    int getType() const override { return ZeloEnum::CTX_LIVE; }
};

class ZeloStreamContextPlayback : public ZeloStreamContextBase
{
public:
    ZeloStreamContextPlayback(QMutex* fieldLock, QString url, QString sessionId, QString tileID)
        : ZeloStreamContextBase(fieldLock, std::move(url), std::move(tileID), std::move(sessionId))
    {
    }
    int getType() const override { return ZeloEnum::CTX_PLAYBACK; }
};

#endif // ZELOSTREAMCONTEXT_H
