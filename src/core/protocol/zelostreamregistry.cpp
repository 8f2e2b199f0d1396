#include "protocol/zelostreamregistry.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QVector>

#include <atomic>

#include "QsLog.h"
#include "protocol/zelocamerainventory.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zelorecordersession.h"
#include "base/zeloerror.h"
#include "streams/zeloframe.h"
#include "protocol/zeloplaybacksessions.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zeloproxyreply.h"
#include "protocol/zelorequest.h"
#include "streams/zelostreambase.h"

using namespace ZeloEnum;

namespace {
// One counter for the whole process: only every 102nd get_frame is logged.
std::atomic<int> gGetFrameLogCounter{0};
const char* const kNoPlaybackSession = "PB_SESSION_INVALID";
} // namespace

ZeloStreamRegistry::ZeloStreamRegistry(ZeloCommandChannel* c, ZeloRecorderSession* s, ZeloCameraInventory* cams,
                                       Poster poster, StreamMaker maker, WanCheck wan)
    : channel(c)
    , session(s)
    , cameras(cams)
    , post(std::move(poster))
    , makeStream(std::move(maker))
    , onWan(std::move(wan))
{
}

ZeloStreamRegistry::~ZeloStreamRegistry() = default;

QString ZeloStreamRegistry::hashKey(int cameraNumber, eResolutionType res)
{
    return ZeloStreamId::keyOf(cameraNumber, res);
}

// --- the registry --------------------------------------------------------------------------

ZeloStreamRef ZeloStreamRegistry::streamRef(const ZeloStreamBase* stream) const
{
    ZeloStreamRef ref;
    if (!stream)
        return ref;
    QMutexLocker lock(&streamsMutex);
    for (auto it = streams.cbegin(); it != streams.cend(); ++it) {
        if (it.value() != stream)
            continue;
        // Registered, so alive: streams are deleted only after they have
        // left the registry under this lock.
        ZeloStreamBase* s = it.value();
        ref.key = it.key();
        ref.guard = s;
        ref.cameraNumber = s->cameraNumber();
        ref.resolution = s->resolution();
        break;
    }
    return ref;
}

ZeloStreamBase* ZeloStreamRegistry::resolveStream(const ZeloStreamRef& ref)
{
    if (ref.isNull() || !ref.guard)
        return nullptr;
    QMutexLocker lock(&streamsMutex);
    ZeloStreamBase* s = streams.value(ref.key);
    return s == ref.guard.data() ? s : nullptr;
}

ZeloStreamBase* ZeloStreamRegistry::lookup(const QString& key) const
{
    QMutexLocker lock(&streamsMutex);
    return streams.value(key);
}

ZeloStreamBase* ZeloStreamRegistry::streamObject(int cameraNumber, eResolutionType res) const
{
    ZeloStreamBase* stream = lookup(hashKey(cameraNumber, res));
    if (!stream)
        QLOG_ERROR() << channel->logName() << ZeloStreamBase::getStreamName(cameraNumber, res)
                     << " getStreamObject() failed - no stream found.";
    return stream;
}

QList<ZeloStreamBase*> ZeloStreamRegistry::registered()
{
    QMutexLocker lock(&streamsMutex);
    return streams.values();
}

void ZeloStreamRegistry::resumeAll()
{
    QMutexLocker lock(&streamsMutex);
    for (ZeloStreamBase* stream : std::as_const(streams))
        stream->runLoop().resume();
}

void ZeloStreamRegistry::linkLost()
{
    QMutexLocker lock(&streamsMutex);
    for (ZeloStreamBase* stream : std::as_const(streams)) {
        stream->connectionLost();
    }
}

void ZeloStreamRegistry::destroyAll()
{
    // No stream object or stream thread may outlive the proxy. We are on
    // their thread, so they are deleted here.
    QList<ZeloStreamBase*> leftovers;
    {
        QMutexLocker lock(&streamsMutex);
        leftovers = streams.values();
        streams.clear();
    }
    for (ZeloStreamBase* stream : std::as_const(leftovers)) {
        stream->stopAsOwnerEnds();
    }
    qDeleteAll(leftovers);
}

// --- set-up and close ------------------------------------------------------------------------

ZeloStreamBase* ZeloStreamRegistry::setupStream(int cameraNumber, eResolutionType res, QUuid id, bool playbackStream,
                                                bool framePull)
{
    const QString key = hashKey(cameraNumber, res);
    const QString name = ZeloStreamBase::getStreamName(cameraNumber, res);
    const QString& logName = channel->logName();
    ZeloStreamBase* stream = lookup(key);
    if (!stream) {
        ZeloEnum::eStreamApiType kind = STREAM_API_CUSTOM;
        if (!framePull) {
            const bool wan = onWan();
            if (!wan && ZeloStreamBase::isHighRes(res))
                kind = STREAM_API_RTSP;
        }
        QString url;
        bool started = false;
        if (!playbackStream) {
            const eErrorType err = startStreamApi(cameraNumber, res, kind, url);
            if (err != ERR_NONE) {
                QLOG_ERROR() << logName << name << " failed to start the stream - server API failed - "
                             << ZeloError::getInstance()->errorString(err);
                QLOG_INFO() << logName << name << " streamSetup" << QString() << " done.";
                return nullptr;
            }
            started = true;
        }
        if (kind == STREAM_API_CUSTOM) {
            stream = makeStream(cameraNumber, res, id);
            if (!playbackStream) {
                ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
                if (getStreamParamsApi(cameraNumber, res, codec) == ERR_NONE)
                    stream->contexts().setCodec(codec);
            } else {
                stream->contexts().setCodec(CODEC_MJPEG);
            }
        } else {
            // Recorder RTSP is only chosen for a LAN recorder outside
            // low-bandwidth mode, which this client never uses.
            QLOG_ERROR() << logName << name << " failed to create stream object for camera.";
            if (started)
                stopStreamApi(cameraNumber, res, kind);
            QLOG_INFO() << logName << name << " streamSetup" << QString() << " done.";
            return nullptr;
        }
        stream->setServedAs(kind, !playbackStream);
        QMutexLocker lock(&streamsMutex);
        streams.insert(key, stream);
    }
    QLOG_INFO() << logName << name << " streamSetup" << stream->getStreamType() << " done.";
    return stream;
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::doSetupStream(int cameraNumber, eResolutionType res, QUuid id,
                                                                bool playbackStream, bool framePull)
{
    ZeloStreamBase* stream = setupStream(cameraNumber, res, id, playbackStream, framePull);
    const eErrorType err = stream ? ERR_NONE : ERR_STREAM_SETUP_FAILED;
    emit streamReady(err, cameraNumber, res, id.toString());
    return err;
}

void ZeloStreamRegistry::closeStreamSoon(int cameraNumber, eResolutionType res)
{
    ZeloStreamBase* stream = lookup(hashKey(cameraNumber, res));
    if (stream && stream->runLoop().isActive())
        stream->stopStream();
    post(std::make_unique<ZeloRequestCall>([this, cameraNumber, res] { return int(doCloseStream(cameraNumber, res)); }),
         true);
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::closeStream(ZeloStreamBase* stream)
{
    if (!stream)
        return ERR_NONE;
    if (lookup(stream->hashKey()) != stream)
        return ERR_NONE;
    const eResolutionType res = stream->resolution();
    const int cameraNumber = stream->cameraNumber();
    const bool linkUsable = channel->isConnected() && !channel->isBroken() && !session->isMarkedForDeletion();
    // The proxy silences its parts when it is being destroyed: no waiting
    // for the stream then.
    if (linkUsable && !signalsBlocked() && !stream->runLoop().isStopped()) {
        // Give the stream's thread a moment to finish before the close comes
        // round again, rather than spinning through the queue.
        if (!stream->runLoop().isActive())
            stream->wait(50);
        if (!stream->runLoop().isStopped() || stream->isRunning()) {
            closeStreamSoon(cameraNumber, res);
            return ERR_STREAM_NOT_STOPPED;
        }
    }
    {
        QMutexLocker lock(&streamsMutex);
        streams.remove(stream->hashKey());
    }
    QList<QString> sessions;
    stream->contexts().getPlaybackSessionList(sessions);
    const bool wasEnabled = stream->isStreamEnabled();
    const auto kind = stream->streamApiType();
    const QString name = stream->objectName();
    stream->deleteLater();
    if (linkUsable) {
        if (wasEnabled)
            stopStreamApi(cameraNumber, res, kind);
        for (const QString& sid : std::as_const(sessions))
            playback->closePlaybackStreamApi(sid);
    }
    QLOG_INFO() << channel->logName() << name << " closeStream done.";
    return ERR_NONE;
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::doCloseStream(int cameraNumber, eResolutionType res)
{
    ZeloStreamBase* stream = lookup(hashKey(cameraNumber, res));
    return stream ? closeStream(stream) : ERR_NONE;
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::doEnableStream(ZeloStreamBase* stream)
{
    if (!stream || cameras->cameraStatus(stream->cameraNumber()) != CAM_STATUS_ONLINE)
        return ERR_NONE;
    if (stream->isStreamEnabled())
        return ERR_NONE;
    QString address;
    const eErrorType err = startStreamApi(stream->cameraNumber(), stream->resolution(), stream->streamApiType(), address);
    if (err == ERR_NONE) {
        stream->recorderStartedStream();   // its first frame is asked for at once
    }
    return err;
}

// --- stream commands ------------------------------------------------------------------------------

QString ZeloStreamRegistry::cameraCommand(const QString& command, int resolutionField, int cameraNumber)
{
    const QString raw = cameras->cameraRawName(cameraNumber);
    return command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + QString::number(resolutionField)
        + QLatin1Char(' ') + QString::number(cameraNumber) + QLatin1Char(' ') + raw + QLatin1Char('\n');
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::startStreamApi(int cameraNumber, eResolutionType res,
                                                                 ZeloEnum::eStreamApiType apiType, QString& url)
{
    if (cameras->cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    const bool custom = apiType == STREAM_API_CUSTOM;
    const QString command = custom ? QStringLiteral("start_stream") : QStringLiteral("start_streaming");
    int resField = int(res);
    if (custom && session->serverMajor() <= 1)
        resField = ZeloStreamBase::isHighRes(res) ? 1 : 0;
    QByteArray reply;
    eErrorType err = channel->simpleCommand(command, cameraCommand(command, resField, cameraNumber), custom ? 1 : 2,
                                            nullptr, &reply);
    if (err != ERR_NONE || custom)
        return err;
    bool portAdded = false;
    err = ZeloProxyReply::parseStreamStart(reply, true, url, portAdded);
    if (portAdded)
        QLOG_ERROR() << channel->logName() << " improper Url received (no rtsp port) : "
                     << url.mid(int(qstrlen(ZeloProxyReply::defaultRtspPortPrefix())))
                     << " Using default rtsp port 556.";
    return err;
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::getStreamParamsApi(int cameraNumber, eResolutionType res,
                                                                     ZeloEnum::eVideoEncoderType& codec)
{
    if (session->serverMajor() < 2)
        return ERR_API_NOT_SUPPORTED;
    if (cameras->cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    const QString command = QStringLiteral("get_streaming_params");
    QByteArray reply;
    const eErrorType err =
        channel->simpleCommand(command, cameraCommand(command, int(res), cameraNumber), 2, nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    if (ZeloProxyReply::parseStreamParams(reply, codec) != ERR_NONE) {
        QLOG_ERROR() << channel->logName() << command << " invalid codec type recvd";
        channel->logInvalid(command, reply, false);
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::stopStreamApi(int cameraNumber, eResolutionType res,
                                                                ZeloEnum::eStreamApiType apiType)
{
    if (cameras->cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    const bool custom = apiType == STREAM_API_CUSTOM;
    const QString command = custom ? QStringLiteral("stop_stream") : QStringLiteral("stop_streaming");
    int resField = int(res);
    if (custom && session->serverMajor() <= 1)
        resField = ZeloStreamBase::isHighRes(res) ? 1 : 0;
    return channel->simpleCommand(command, cameraCommand(command, resField, cameraNumber), 1);
}

// --- frame pulls ------------------------------------------------------------------------------------

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::frameRequestLine(int cameraNumber, eResolutionType res,
                                                                   bool spspps, const QString& playbackSessionId,
                                                                   QString& command, QString& request)
{
    const bool live = playbackSessionId == QLatin1String(kNoPlaybackSession);
    command = spspps ? QStringLiteral("get_spspps") : QStringLiteral("get_frame");
    if (!live)
        command = spspps ? QStringLiteral("get_play_spspps") : QStringLiteral("get_play_frame");
    if (live && cameras->cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    if (live) {
        int resField = int(res);
        if (session->serverMajor() <= 1)
            resField = ZeloStreamBase::isHighRes(res) ? 1 : 0;
        request = cameraCommand(command, resField, cameraNumber);
    } else {
        request = command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + playbackSessionId
            + QLatin1Char('\n');
    }
    return ERR_NONE;
}

void ZeloStreamRegistry::logFrameRequest(const QString& request)
{
    if (!ZeloCommandChannel::debugLogOn())
        return;
    if (!request.contains(QLatin1String("get_frame"), Qt::CaseInsensitive)) {
        channel->logSendLine(request);
    } else if (gGetFrameLogCounter.fetch_add(1) + 1 >= 102) {
        gGetFrameLogCounter = 0;
        channel->logSendLine(request);
    }
}

ZeloStreamRegistry::eErrorType ZeloStreamRegistry::readFrameReply(const QString& command, int cameraNumber,
                                                                 unsigned char** data, int& length, bool moreFollow,
                                                                 bool& channelBroken, bool* nothingToSend)
{
    ZeloChannel::BlockInfo info;
    const eErrorType err = ZeloChannel::readBlock(channel->socket(), ZeloProtocol::kMaxBinaryBytes, data, length, info,
                                                  channel->abortCheck(), moreFollow,
                                                  ZeloChannel::timeouts().frameStallMs);
    const QString& name = channel->logName();
    if (nothingToSend)
        *nothingToSend = err == ERR_INVALID_RESPONSE && info.noFrame;
    if (err == ERR_RECEIVE_FAILED) {
        if (info.stalled)
            QLOG_ERROR() << name << command << " - 0 byte response recived even after several retry";
        else
            channel->logReceiveError();
    } else if (err == ERR_INVALID_RESPONSE && !info.noFrame) {
        if (info.badLength && info.announced > ZeloProtocol::kMaxBinaryBytes)
            QLOG_ERROR() << "camera-" << cameraNumber << " Invalid data length received in gf API "
                         << QString::number(info.announced);
        QLOG_ERROR() << name << command << " - invalid response - bytes recvd: "
                     << QString::number(info.firstBytes.size()) << " Buffer data: "
                     << ZeloCommandChannel::printable(info.firstBytes.left(16).toHex());
    } else if (err == ERR_NONE) {
        channel->noteHealthy();
    }
    // A whole refusal line or "0 " leaves the channel in step: that frame is
    // dropped and pulling goes on. Anything else (a stalled reply, a broken
    // framing, a payload with no memory for it) may still be arriving:
    // reconnect now rather than at the next housekeeping tick.
    channelBroken = channel->markBrokenIfOutOfStep(err, info);
    return err;
}

void ZeloStreamRegistry::queueFrameRequest(int cameraNumber, eResolutionType res, bool spspps, QString hKey,
                                           ZeloPullSession session)
{
    bool postNow = false;
    {
        QMutexLocker lock(&frameQueueMutex);
        postNow = frameQueue.isEmpty();
        frameQueue.append(FramePull{cameraNumber, res, spspps, std::move(hKey), session});
    }
    if (postNow)
        QMetaObject::invokeMethod(this, [this] { serveFrameRequests(); }, Qt::QueuedConnection);
}

void ZeloStreamRegistry::serveFrameRequests()
{
    QList<FramePull> pulls;
    {
        QMutexLocker lock(&frameQueueMutex);
        pulls.swap(frameQueue);
    }
    if (channel->isDestroying() || pulls.isEmpty())
        return;

    // Each pull of a session still open gets exactly one answer, for that
    // session: a frame, or a frame without buffer when nothing could be
    // fetched.
    struct Pull {
        ZeloStreamBase* stream = nullptr;
        ZeloPullSession session;
        int cameraNumber = 0;
        QString command;
        QString request;   // empty: nothing is sent
    };
    QVector<Pull> todo;
    todo.reserve(pulls.size());
    for (const FramePull& p : std::as_const(pulls)) {
        Pull pull;
        pull.stream = lookup(p.hKey);
        if (!pull.stream)
            continue;   // closed meanwhile: nothing is delivered
        // Pulled for the session that asked, for the context it was opened
        // for, which may no longer be the current one: a pull asked just
        // before a switch to playback must not take the frame the recorder
        // keeps for the playback session (a frame step). A pull of a session
        // closed meanwhile is not sent at all, and no answer is owed to it.
        const ZeloStreamContexts::PullTarget target = pull.stream->contexts().pullTarget(p.session);
        if (!target.open)
            continue;
        pull.session = p.session;
        pull.cameraNumber = p.cameraNumber;
        QString sid;
        if (target.playback) {
            sid = target.playbackSession;
            if (sid.isEmpty())
                qDebug("Issue here sending get_frame() even stream context is in playback context");
        } else if (pull.stream->isStreamEnabled()) {
            sid = QLatin1String(kNoPlaybackSession);
        }
        if (!sid.isEmpty())
            frameRequestLine(p.cameraNumber, p.res, p.spspps, sid, pull.command, pull.request);
        todo.append(pull);
    }

    // Several requests in one write and their length-prefixed replies read
    // back to back: the exchange lock is held here over all of them, which
    // `ask` (one line each) cannot do.
    QMutexLocker lock(channel->commandLock());
    QString batch;
    int toRead = 0;
    for (const Pull& pull : std::as_const(todo)) {
        if (!pull.request.isEmpty()) {
            batch += pull.request;
            logFrameRequest(pull.request);
            ++toRead;
        }
    }
    // Every due request in one write; the replies are read back to back,
    // and each frame goes to its stream as soon as it is in.
    bool channelOk = toRead > 0 && channel->checkSession() == ERR_NONE && channel->sendRequest(batch);
    for (const Pull& pull : std::as_const(todo)) {
        unsigned char* data = nullptr;
        int length = 0;
        // A frame, or the recorder's "nothing to send", is FRAME_VIDEO (the
        // stream learns the camera's pace from both); a pull that failed is
        // FRAME_NONE and teaches the stream nothing.
        eFrameType type = FRAME_NONE;
        if (channelOk && !pull.request.isEmpty()) {
            bool broken = false;
            bool nothing = false;
            --toRead;
            if (readFrameReply(pull.command, pull.cameraNumber, &data, length, toRead > 0, broken, &nothing)
                == ERR_NONE) {
                type = FRAME_VIDEO;
            } else {
                data = nullptr;
                length = 0;
                if (nothing)
                    type = FRAME_VIDEO;
            }
            channelOk = !broken;
        }
        // Handed to the session that asked: if it closed while the answer
        // was on its way, the stream drops it.
        pull.stream->sendFrame(ZeloFrame(data, length, type), pull.session);
    }
}
