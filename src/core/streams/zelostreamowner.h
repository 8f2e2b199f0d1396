#ifndef ZELOSTREAMOWNER_H
#define ZELOSTREAMOWNER_H

#include <QString>

#include "base/zeloenum.h"
#include "streams/zelopullsession.h"

class ZeloStreamBase;
class ZeloStreamContextBase;

// What a stream needs from whatever owns it (a recorder's proxy, or the IP
// camera tool's owner), and nothing more: streams, their decoders and the
// RTSP stream know their owner only through this face. No call waits on the
// network; requests to the recorder are queued to the owner's thread and
// answered through the stream's own calls (applyPlaybackState,
// playback().updatePlaybackTime, sendFrame, ...).
//
// The calls of the run loop may come from the stream's own thread; the
// others from the thread named at each. An owner outlives its streams.
class ZeloStreamOwner
{
public:
    virtual ~ZeloStreamOwner() = default;

    // --- the stream's run loop (stream thread) ---
    // Logged in to the recorder (or camera).
    virtual bool ownerOnline() const = 0;
    // All video of the recorder is suspended (idle).
    virtual bool ownerPaused() const = 0;
    // The recorder's address, as the user gave it.
    virtual QString ownerHost() const = 0;
    // The name that leads the stream's log lines.
    virtual QString ownerName() const = 0;
    // A local UDP port pair for RTP and RTCP (0 when none is free), and
    // its return.
    virtual quint16 takeStreamPort() = 0;
    virtual void returnStreamPort(quint16 port) = 0;
    // Queues one frame request of a frame-pull stream's session `session`;
    // the answer comes back through the stream's sendFrame with that
    // session, and is pulled only while it is open (pullTarget). An owner
    // without frame pulling ignores it.
    virtual void requestFrame(int cameraNumber, ZeloEnum::eResolutionType res, bool spspps, const QString& hashKey,
                              ZeloPullSession session)
    {
        Q_UNUSED(cameraNumber) Q_UNUSED(res) Q_UNUSED(spspps) Q_UNUSED(hashKey) Q_UNUSED(session)
    }

    // --- the stream's object (the owner's thread) ---
    // Asks the recorder to start the stream's camera stream (queued).
    virtual void askToEnableStream(ZeloStreamBase* stream) = 0;
    // Whether the camera is online, so that its stream may be started.
    virtual bool ownerCameraOnline(int cameraNumber) const = 0;

    // --- playback (GUI thread, except where said) ---
    // ERR_NONE when the camera's recordings may be played; otherwise why not
    // (any thread). Owners without recordings refuse.
    virtual ZeloEnum::eErrorType playbackAllowed(int cameraNumber) const
    {
        Q_UNUSED(cameraNumber)
        return ZeloEnum::ERR_FEATURE_NOT_SUPPORTED;
    }
    // The whole location of a playback session's stream as the recorder
    // gave it (empty: refused, not on the recorder's host). Owner's thread.
    virtual QString playbackUrl(const QString& location) const
    {
        Q_UNUSED(location)
        return QString();
    }
    // Requests of a stream's playback, queued to the owner's thread.
    virtual void askPlaybackSetup(ZeloStreamBase* stream, ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                                  ZeloEnum::eTimeSeekType seekType, const QString& tileId)
    {
        Q_UNUSED(stream) Q_UNUSED(speed) Q_UNUSED(timeMsec) Q_UNUSED(seekType) Q_UNUSED(tileId)
    }
    virtual void askPlaybackChange(ZeloStreamBase* stream, ZeloStreamContextBase* context,
                                   ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                                   ZeloEnum::eTimeSeekType seekType)
    {
        Q_UNUSED(stream) Q_UNUSED(context) Q_UNUSED(speed) Q_UNUSED(timeMsec) Q_UNUSED(seekType)
    }
    virtual void askPlaybackFrameAdvance(ZeloStreamBase* stream, ZeloStreamContextBase* context, unsigned int count)
    {
        Q_UNUSED(stream) Q_UNUSED(context) Q_UNUSED(count)
    }
    virtual void askPlaybackClose(ZeloStreamBase* stream, ZeloStreamContextBase* context)
    {
        Q_UNUSED(stream) Q_UNUSED(context)
    }
    virtual void askPlaybackPause(ZeloStreamBase* stream, ZeloStreamContextBase* context)
    {
        Q_UNUSED(stream) Q_UNUSED(context)
    }
    virtual void askPlaybackTime(ZeloStreamBase* stream, ZeloStreamContextBase* context)
    {
        Q_UNUSED(stream) Q_UNUSED(context)
    }
    virtual void askActivityData(ZeloStreamBase* stream, int cameraNumber, qint64 startTime, int durationSecs,
                                 int samples)
    {
        Q_UNUSED(stream) Q_UNUSED(cameraNumber) Q_UNUSED(startTime) Q_UNUSED(durationSecs) Q_UNUSED(samples)
    }
    // Owner's thread: a stream that stops pauses its playback context at
    // once (the context is one of the stream's).
    virtual void pausePlaybackNow(ZeloStreamBase* stream, ZeloStreamContextBase* context)
    {
        Q_UNUSED(stream) Q_UNUSED(context)
    }

    // --- electronic PTZ (GUI thread) ---
    // Asks the recorder to send the stream's camera at `res` instead of
    // `inForce`; a refusal comes back as the stream's
    // eptzResolutionChangeFailed.
    virtual void askResolutionChange(ZeloStreamBase* stream, ZeloEnum::eResolutionType res, int cameraNumber,
                                     int inForce)
    {
        Q_UNUSED(stream) Q_UNUSED(res) Q_UNUSED(cameraNumber) Q_UNUSED(inForce)
    }
};

#endif // ZELOSTREAMOWNER_H
