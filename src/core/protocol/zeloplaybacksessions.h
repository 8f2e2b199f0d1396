#ifndef ZELOPLAYBACKSESSIONS_H
#define ZELOPLAYBACKSESSIONS_H

// No locks of its own: it runs on the proxy thread and takes the command
// channel's exchange lock for each command.

#include <QString>

#include "base/zeloenum.h"

class ZeloCameraInventory;
class ZeloCommandChannel;
class ZeloRecorderSession;
class ZeloStreamBase;
class ZeloStreamContextBase;
struct ZeloPlaybackState;

// The playback sessions of recorded video: a session per tile of a stream,
// opened, started at a speed and time, paused, stepped, closed, and opened
// again after a reconnect. Each handler tells the stream the outcome.
//
// Threads: everything but the pure helpers (any thread) runs on the proxy
// thread; a stream or context passed in has been vouched for by the
// registry there.
class ZeloPlaybackSessions
{
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;
    typedef ZeloEnum::ePlaybackSpeedType ePlaybackSpeedType;
    typedef ZeloEnum::eTimeSeekType eTimeSeekType;

    ZeloPlaybackSessions(ZeloCommandChannel* channel, ZeloRecorderSession* session, ZeloCameraInventory* cameras);
    ZeloPlaybackSessions(const ZeloPlaybackSessions&) = delete;
    ZeloPlaybackSessions& operator=(const ZeloPlaybackSessions&) = delete;

    // === Any thread ===============================================================
    // Known speeds pass; anything else becomes SPEED_UNCHANGED.
    static int normaliseSpeed(int speed);
    // A recorder's playback location as a full RTSP address on the
    // recorder's own host; empty when it names another host.
    QString completePlaybackUrl(const QString& location) const;

    // === Proxy thread ===============================================================
    eErrorType doSetupPlayback(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec,
                               eTimeSeekType seekType, const QString& tileId);
    eErrorType doChangePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context, ePlaybackSpeedType speed,
                                qint64 timeMsec, eTimeSeekType seekType);
    eErrorType doPausePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    eErrorType doAdvanceFramePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context, unsigned int count);
    eErrorType doClosePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    eErrorType doGetCurrentPlaybackTime(ZeloStreamBase* stream, const QString& sessionId);
    // After a reconnect: a new session for the context, or the tile is told
    // that its playback could not be restored.
    eErrorType doRestorePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    eErrorType closePlaybackStreamApi(const QString& playbackSessionId);

private:
    eErrorType openPlaybackStreamApi(int cameraNumber, eResolutionType res, bool framePull, QString& sessionId,
                                     QString& url);
    eErrorType startPlaybackStreamApi(const QString& sessionId, ePlaybackSpeedType speed, long long timeMsec,
                                      eTimeSeekType seekType);
    eErrorType frameAdvancePlaybackStreamApi(const QString& sessionId, unsigned int count);
    eErrorType getPlaybackParamsApi(const QString& sessionId, long long& positionMsec, int& speed,
                                    ZeloEnum::eVideoEncoderType& codec);
    eErrorType getCurrentPlaybackTimeApi(const QString& sessionId, long long& positionMsec);
    // Sends start_play_streaming when speed or seek type is given; the speed
    // actually sent, or -1 when nothing was sent.
    eErrorType startWithTable(const QString& sessionId, int speed, qint64 timeMsec, int seekType, int& sentSpeed);
    // startWithTable, then the session's position and speed read back into
    // `state` (position, speed, paused) and, when asked, its codec into
    // `codec`; a failed step is logged. The two texts are the words of the
    // debug line after a start and of the error line when the read fails.
    eErrorType startAndReadState(const QString& name, const QString& sessionId, int speed, qint64 timeMsec, int seekType,
                                 const char* startedText, const char* paramsFailedText, ZeloPlaybackState& state,
                                 ZeloEnum::eVideoEncoderType* codec = nullptr);
    QString streamLogName(ZeloStreamBase* stream) const;

    ZeloCommandChannel* const channel;
    ZeloRecorderSession* const session;
    ZeloCameraInventory* const cameras;
};

#endif // ZELOPLAYBACKSESSIONS_H
