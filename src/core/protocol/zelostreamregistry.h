#ifndef ZELOSTREAMREGISTRY_H
#define ZELOSTREAMREGISTRY_H

// Locks of ZeloStreamRegistry (none is held while a signal is emitted):
//
// | lock            | guards                          | nesting                                            |
// |-----------------|---------------------------------|----------------------------------------------------|
// | streamsMutex    | `streams` itself (the registry) | after the channel's commandMutex; only a stream's  |
// |                 |                                 | wakeLock (its wake-ups) is taken inside            |
// | frameQueueMutex | `frameQueue`                    | innermost                                          |

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

#include "base/zeloenum.h"
#include "protocol/zelostreamref.h"
#include "streams/zelopullsession.h"

class ZeloCameraInventory;
class ZeloCommandChannel;
class ZeloRecorderSession;
class ZeloPlaybackSessions;
class ZeloRequestCall;
class ZeloStreamBase;

// The recorder's open camera streams, keyed by camera and resolution: their
// set-up, close and restart on the recorder, and the frame pulls of the
// frame-pull streams (batched: the requests due go out in one write).
//
// Threads: the const members (`streamRef`, `streamObject`), the face the
// proxy hands out (ZeloDvrProxy::streams()), and `queueFrameRequest` may be
// called from any thread (short locks, never the network; a stream pointer
// is compared, never followed). Everything else
// runs on the proxy thread, which alone deletes streams; the registry lives
// on it and emits its signal there.
class ZeloStreamRegistry : public QObject
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;
    // Queues a request for the proxy thread (at the front when asked).
    using Poster = std::function<void(std::unique_ptr<ZeloRequestCall>, bool front)>;
    // Makes the object of a frame-pull stream (proxy thread).
    using StreamMaker = std::function<ZeloStreamBase*(int cameraNumber, eResolutionType res, QUuid id)>;
    // Whether the recorder is reached over a WAN or in low-bandwidth mode.
    using WanCheck = std::function<bool()>;

    ZeloStreamRegistry(ZeloCommandChannel* channel, ZeloRecorderSession* session, ZeloCameraInventory* cameras,
                       Poster post, StreamMaker makeStream, WanCheck onWan);
    ~ZeloStreamRegistry() override;
    ZeloStreamRegistry(const ZeloStreamRegistry&) = delete;
    ZeloStreamRegistry& operator=(const ZeloStreamRegistry&) = delete;
    void setPlayback(ZeloPlaybackSessions* sessions) { playback = sessions; }

    static QString hashKey(int cameraNumber, eResolutionType res);

    // === Any thread ===============================================================
    // The reference of a registered stream (empty when it is not).
    ZeloStreamRef streamRef(const ZeloStreamBase* stream) const;
    ZeloStreamBase* streamObject(int cameraNumber, eResolutionType res) const;
    // Queues a frame request of a stream's session; the requests queued when
    // the proxy thread gets to them go out in one write, those of sessions
    // still open.
    void queueFrameRequest(int cameraNumber, eResolutionType res, bool spspps, QString hKey,
                           ZeloPullSession session);

    // === Proxy thread ===============================================================
    // The stream a reference names, or null.
    ZeloStreamBase* resolveStream(const ZeloStreamRef& ref);
    QList<ZeloStreamBase*> registered();
    // Streams waiting for the login open now.
    void resumeAll();
    // The recorder forgets its started streams with the connection.
    void linkLost();
    // Streams the GUI did not release go with the proxy.
    void destroyAll();

    eErrorType doSetupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback, bool framePull);
    eErrorType doCloseStream(int cameraNumber, eResolutionType res);
    eErrorType doEnableStream(ZeloStreamBase* stream);

    // The request line of a per-camera command (the camera's name token as
    // listed; empty when it is not).
    QString cameraCommand(const QString& command, int resolutionField, int cameraNumber);

signals:
    // A set-up asked by setupStreamAsync has ended (`streamId` as returned
    // there).
    void streamReady(ZeloEnum::eErrorType err, int cameraNumber, ZeloEnum::eResolutionType res, QString streamId);

private:
    struct FramePull {
        int cameraNumber;
        eResolutionType res;
        bool spspps;
        QString hKey;
        ZeloPullSession session;   // the stream's session that asked
    };

    ZeloStreamBase* lookup(const QString& key) const;
    ZeloStreamBase* setupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback, bool framePull);
    eErrorType closeStream(ZeloStreamBase* stream);
    void closeStreamSoon(int cameraNumber, eResolutionType res);
    eErrorType startStreamApi(int cameraNumber, eResolutionType res, ZeloEnum::eStreamApiType apiType,
                              QString& url);
    eErrorType getStreamParamsApi(int cameraNumber, eResolutionType res, ZeloEnum::eVideoEncoderType& codec);
    eErrorType stopStreamApi(int cameraNumber, eResolutionType res, ZeloEnum::eStreamApiType apiType);
    void serveFrameRequests();
    eErrorType frameRequestLine(int cameraNumber, eResolutionType res, bool spspps, const QString& playbackSessionId,
                                QString& command, QString& request);
    void logFrameRequest(const QString& request);
    // Reads one frame reply (the caller holds the exchange lock);
    // `channelBroken` tells that no further reply can be read on this
    // connection, and `nothingToSend` that the recorder had no frame.
    eErrorType readFrameReply(const QString& command, int cameraNumber, unsigned char** data, int& length,
                              bool moreFollow, bool& channelBroken, bool* nothingToSend = nullptr);

    ZeloCommandChannel* const channel;
    ZeloRecorderSession* const session;
    ZeloCameraInventory* const cameras;
    ZeloPlaybackSessions* playback = nullptr;
    const Poster post;
    const StreamMaker makeStream;
    const WanCheck onWan;

    // Under their locks (table at the top).
    mutable QMutex streamsMutex;
    QHash<QString, ZeloStreamBase*> streams;
    QMutex frameQueueMutex;
    QList<FramePull> frameQueue;
};

#endif // ZELOSTREAMREGISTRY_H
