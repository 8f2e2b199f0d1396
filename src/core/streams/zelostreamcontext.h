#ifndef ZELOSTREAMCONTEXT_H
#define ZELOSTREAMCONTEXT_H

#include <QByteArray>
#include <QMutex>
#include <QString>

#include "base/zeloenum.h"

class ZeloStreamBase;

// Where a stream's video comes from for one tile: the camera's live video,
// or one tile's recorded video on the recorder (a playback session). Plain
// data with public fields; the count of frames handed to the GUI and not yet
// shown lives here and paces frame pulling.
class ZeloStreamContextBase
{
public:
    ZeloStreamContextBase(ZeloStreamBase* stream, QString url, QString tileID);
    virtual ~ZeloStreamContextBase() = default;
    virtual int getType() const = 0;

    void incrementFrameQueueCount();
    void decrementFrameQueueCount();   // never below 0
    int getFrameQueuedCount();
    void clearFrameQueueCount();

    // Takes the SPS and the 8-byte PPS out of a parameter-set block.
    void setSpsPps(const QByteArray& data);

    ZeloStreamBase* stream;
    QString tileID;
    QString url;
    QString sessionId;
    int speed = ZeloEnum::SPEED_1X;
    int seekType = ZeloEnum::SEEK_RELATIVE;
    qint64 timeMsec = 0;
    qint64 lastPlayTimeMsec = 0;
    bool urlAsIs = false;
    bool pausedByStop = false;
    bool closing = false;
    bool paused = false;
    bool frameAdvance = false;
    int codec = ZeloEnum::CODEC_UNKNOWN;
    QByteArray sps;
    QByteArray pps;

private:
    QMutex queueLock;
    int queuedFrameCount = 0;
};

class ZeloStreamContextLive : public ZeloStreamContextBase
{
public:
    ZeloStreamContextLive(ZeloStreamBase* stream, QString url, QString tileID)
        : ZeloStreamContextBase(stream, std::move(url), std::move(tileID)) {}
    int getType() const override { return ZeloEnum::CTX_LIVE; }
};

class ZeloStreamContextPlayback : public ZeloStreamContextBase
{
public:
    ZeloStreamContextPlayback(ZeloStreamBase* stream, QString url, QString sessionId, QString tileID)
        : ZeloStreamContextBase(stream, std::move(url), std::move(tileID))
    {
        this->sessionId = std::move(sessionId);
    }
    int getType() const override { return ZeloEnum::CTX_PLAYBACK; }
};

#endif // ZELOSTREAMCONTEXT_H
