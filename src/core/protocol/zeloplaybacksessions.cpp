/*
 * Drives a recorder's playback sessions over its text command channel. Each request is one line
 * that starts with the command name and the recorder session id, and ZeloProxyReply checks or
 * parses the reply. The *Api methods each send one command. The do* methods combine them and push
 * the outcome into the stream's contexts through applyPlaybackState, and into its playback side
 * through create, change, destroy and notify. Setup opens or reuses a session, starts it, then
 * reads the params back, and restore reopens a session for a context after the connection dropped.
 */
#include "protocol/zeloplaybacksessions.h"

#include <QMutexLocker>
#include <QUrl>

#include "QsLog.h"
#include "protocol/zelocamerainventory.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zelorecordersession.h"
#include "protocol/zeloprotocol.h"
#include "base/zeloerror.h"
#include "protocol/zeloproxyreply.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

// The channel supplies requests, the host and log names; the session supplies the recorder session
// id; the inventory supplies camera type and raw name.
ZeloPlaybackSessions::ZeloPlaybackSessions(ZeloCommandChannel* c, ZeloRecorderSession* s, ZeloCameraInventory* cams)
    : channel(c)
    , session(s)
    , cameras(cams)
{
}

// Keeps a speed only if it is one of the listed values and otherwise returns SPEED_UNCHANGED: 400
// stays 400 and -200 stays -200, but 150 becomes SPEED_UNCHANGED, so an unlisted speed from a
// reply never reaches the stored state.
int ZeloPlaybackSessions::normaliseSpeed(int speed)
{
    static const int kKnown[] = {0, 6, 12, 25, 50, 100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600,
                                 -100, -200, -400, -800, -1600, -3200, -6400, -12800, -25600};
    for (int k : kKnown) {
        if (k == speed)
            return speed;
    }
    return SPEED_UNCHANGED;
}

QString ZeloPlaybackSessions::completePlaybackUrl(const QString& location) const
{
    const QString trimmed = location.trimmed();
    if (!trimmed.startsWith(QLatin1String("rtsp://")))
        return QStringLiteral("rtsp://") + channel->host() + trimmed;
    // A full address is taken only when it points at the recorder itself.
    const QUrl url(trimmed);
    if (!url.isValid() || url.host().compare(channel->host(), Qt::CaseInsensitive) != 0 || !url.userInfo().isEmpty())
        return QString();
    return trimmed;
}

QString ZeloPlaybackSessions::streamLogName(ZeloStreamBase* stream) const
{
    // Log prefix built from the stream's camera number and resolution.
    return ZeloStreamBase::getStreamName(stream->cameraNumber(), stream->resolution());
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::openPlaybackStreamApi(int cameraNumber, eResolutionType res, bool framePull,
                                                            QString& sessionId, QString& url)
{
    // A camera whose type reads 2 is refused as not found before any request goes out.
    const QString command = QStringLiteral("open_play_streaming");
    // The camera list changes on this thread only (ZeloCameraInventory),
    // so the camera read here is still the one when the request goes out.
    if (cameras->cameraType(cameraNumber) == 2)
        return ERR_CAMERA_NOT_FOUND;
    // Line fields in order: command, recorder session id, resolution number, camera number, camera
    // raw name, then 1 or 0 for frame pull.
    const QString request = command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + QString::number(int(res))
        + QLatin1Char(' ') + QString::number(cameraNumber) + QLatin1Char(' ') + cameras->cameraRawName(cameraNumber)
        + QLatin1Char(' ') + (framePull ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('\n');
    // Set by the reply parser when the url it returned had no rtsp port and got the default; only
    // then is the warning below logged.
    bool portAdded = false;
    // The lambda parses the text reply into sessionId and url, and its result becomes err; a
    // channel-limit reply gets its own log line, while any other parse error logs the raw reply.
    const eErrorType err = channel->ask(request, ZeloProtocol::kTextReplySize, [&](const QByteArray& reply) {
        const eErrorType parsed = ZeloProxyReply::parsePlaybackOpen(reply, framePull, sessionId, url, portAdded);
        if (parsed == ERR_PLAYBACK_CHANNEL_LIMIT)
            QLOG_ERROR() << channel->logName() << command << " - server has reached maximum limit for number of playback channels";
        else if (parsed != ERR_NONE)
            channel->logInvalid(command, reply, false);
        return parsed;
    });
    if (err != ERR_NONE)
        return err;
    // The logged url drops as many leading characters as defaultRtspPortPrefix() holds.
    if (portAdded)
        QLOG_ERROR() << channel->logName() << " improper Url received (no rtsp port) : "
                     << url.mid(int(qstrlen(ZeloProxyReply::defaultRtspPortPrefix())))
                     << " Using default rtsp port 556.";
    return ERR_NONE;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::startPlaybackStreamApi(const QString& sessionId, ePlaybackSpeedType speed,
                                                             long long timeMsec, eTimeSeekType seekType)
{
    const QString command = QStringLiteral("start_play_streaming");
    // Fields after the command: recorder session id, playback session id, speed number, time in
    // ms, seek type number.
    return channel->simpleCommand(command, command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + sessionId
                                      + QLatin1Char(' ') + QString::number(int(speed)) + QLatin1Char(' ')
                                      + QString::number(timeMsec) + QLatin1Char(' ') + QString::number(int(seekType))
                                      + QLatin1Char('\n'),
                         1);
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::frameAdvancePlaybackStreamApi(const QString& sessionId, unsigned int count)
{
    const QString command = QStringLiteral("frame_advance_play_streaming");
    // Fields after the command: recorder session id, playback session id, number of frames.
    return channel->simpleCommand(command, command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + sessionId
                                      + QLatin1Char(' ') + QString::number(count) + QLatin1Char('\n'),
                         1);
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::getPlaybackParamsApi(const QString& sessionId, long long& positionMsec, int& speed,
                                                           ZeloEnum::eVideoEncoderType& codec)
{
    const QString command = QStringLiteral("get_play_streaming_params");
    QByteArray reply;
    // The raw reply is kept so it can be parsed here and logged whole if parsing fails.
    eErrorType err = channel->simpleCommand(command, command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ') + sessionId
                                                + QLatin1Char('\n'),
                                   3, nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    qint64 position = 0;
    // Seeded with the caller's codec so that a reply carrying no codec leaves codec as it was.
    ZeloEnum::eVideoEncoderType reported = codec;
    bool hasCodec = false;
    err = ZeloProxyReply::parsePlaybackParams(reply, position, speed, reported, hasCodec);
    // Written before the error check, so the caller gets whatever the parser left in position,
    // starting from 0, even when parsing fails.
    positionMsec = position;
    if (err != ERR_NONE) {
        QLOG_ERROR() << channel->logName() << "Playback session id = " << sessionId << " invalid params recvd";
        channel->logInvalid(command, reply, false);
        return err;
    }
    if (hasCodec)
        codec = reported;
    return ERR_NONE;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::getCurrentPlaybackTimeApi(const QString& sessionId, long long& positionMsec)
{
    // Only the position is wanted; speed and codec are scratch values.
    int speed = 0;
    ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
    return getPlaybackParamsApi(sessionId, positionMsec, speed, codec);
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::startWithTable(const QString& sessionId, int speed, qint64 timeMsec, int seekType,
                                                     int& sentSpeed)
{
    // -1 tells the caller that no start request went out.
    sentSpeed = -1;
    // Nothing to change, so nothing is sent and the result is ERR_NONE.
    if (speed == SPEED_UNCHANGED && seekType == SEEK_NONE)
        return ERR_NONE;
    // A seek with SPEED_UNCHANGED still needs a speed on the wire. For example, (UNCHANGED,
    // SEEK_ABSOLUTE, 5000) sends SPEED_1X at 5000 ms and sets sentSpeed to SPEED_1X.
    sentSpeed = speed == SPEED_UNCHANGED ? int(SPEED_1X) : speed;
    return startPlaybackStreamApi(sessionId, ePlaybackSpeedType(sentSpeed), timeMsec, eTimeSeekType(seekType));
}

// Starts or re-aims the session, then reads its params back, so state holds the recorder's own
// position and speed rather than the requested ones. startedText and paramsFailedText only vary
// the log lines, and codec is written only when the caller passes one.
ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::startAndReadState(const QString& name, const QString& sessionId, int speed,
                                                                          qint64 timeMsec, int seekType, const char* startedText,
                                                                          const char* paramsFailedText, ZeloPlaybackState& state,
                                                                          ZeloEnum::eVideoEncoderType* codec)
{
    int sent = -1;
    eErrorType err = startWithTable(sessionId, speed, timeMsec, seekType, sent);
    if (err != ERR_NONE) {
        QLOG_ERROR() << channel->logName() << name << " failed to start playback stream " << sessionId
                     << " - server API failed.";
        return err;
    }
    QLOG_DEBUG() << channel->logName() << name << startedText << QString::number(sent) << ", time= "
                 << QString::number(timeMsec) << "msecs,seektype=" << QString::number(seekType);
    long long position = 0;
    int reported = 0;
    ZeloEnum::eVideoEncoderType reportedCodec = CODEC_UNKNOWN;
    err = getPlaybackParamsApi(sessionId, position, reported, reportedCodec);
    if (err != ERR_NONE) {
        QLOG_ERROR() << channel->logName() << name << paramsFailedText << sessionId << " - server API failed.";
        return err;
    }
    if (codec)
        *codec = reportedCodec;
    state.position = position;
    // An unlisted reported speed becomes SPEED_UNCHANGED, and paused follows from the normalised
    // speed being SPEED_PAUSED.
    state.speed = normaliseSpeed(reported);
    state.paused = *state.speed == SPEED_PAUSED;
    return ERR_NONE;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::doSetupPlayback(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec,
                                                      eTimeSeekType seekType, const QString& tileID)
{
    const QString name = streamLogName(stream);
    const int cameraNumber = stream->cameraNumber();
    const auto res = stream->resolution();
    // An existing context for this tile means its session is reused: no open request is sent, and
    // its stored session id and url are taken as they are.
    ZeloStreamContextBase* ctx = stream->contexts().getPlaybackContext(tileID);
    // Frame pull is asked for only with the custom stream protocol and is sent in the open
    // request.
    const bool framePull = stream->getStreamProtocolType() == ZeloStreamBase::STREAM_PROTOCOL_CUSTOM;
    QString sessionId;
    QString url;
    eErrorType err = ERR_NONE;
    // Each failure breaks out to the shared error log and notify below; every exit calls
    // notifyPlaybackReady once for the tile.
    do {
        if (!ctx) {
            err = openPlaybackStreamApi(cameraNumber, res, framePull, sessionId, url);
            if (err != ERR_NONE) {
                QLOG_ERROR() << channel->logName() << name << " failed to open playback stream - server API failed.";
                break;
            }
        } else {
            sessionId = ctx->sessionId();
            url = ctx->url();
        }
        ZeloStreamBase::PlaybackState st;
        ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
        // Runs for reused and new sessions alike, so the requested speed, time and seek reach the
        // recorder before any context is created.
        err = startAndReadState(name, sessionId, speed, timeMsec, seekType, " playback setup: speed=",
                                " failed to get playback stream params", st, &codec);
        if (err != ERR_NONE)
            break;
        // May add or replace the tile's context, which is why ctx is looked up again below.
        err = stream->playback().createPlaybackContext(url, sessionId, framePull, tileID);
        if (err != ERR_NONE) {
            if (!ctx && !sessionId.isEmpty())
                closePlaybackStreamApi(sessionId);   // no context will name this session
            stream->playback().notifyPlaybackReady(ctx, tileID, err);
            return err;
        }
        ctx = stream->contexts().getPlaybackContext(tileID);
        if (ctx) {
            st.codec = codec;
            // Seek time and type go into st only when a seek was asked for.
            if (seekType != SEEK_NONE) {
                st.seekTime = timeMsec;
                st.seekType = seekType;
            }
            stream->contexts().applyPlaybackState(ctx, st);
        }
        QLOG_INFO() << channel->logName() << name << " playback Setup" << stream->getStreamType() << " done.";
        stream->playback().notifyPlaybackReady(ctx, tileID, ERR_NONE);
        return ERR_NONE;
    } while (false);
    QLOG_ERROR() << channel->logName() << name << " API error - " << ZeloError::getInstance()->errorString(err);
    stream->playback().notifyPlaybackReady(ctx, tileID, err);
    return err;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::doChangePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx,
                                                       ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType)
{
    const QString name = streamLogName(stream);
    ZeloStreamBase::PlaybackState st;
    // Uses the context's existing session; on failure nothing is applied to the context and the
    // playback side is not told.
    const eErrorType err = startAndReadState(name, ctx->sessionId(), speed, timeMsec, seekType, " change playback: speed=",
                                             " failed to get playback params ", st);
    if (err == ERR_NONE) {
        // The context is current before its new state shows.
        stream->playback().changePlaybackContext(ctx);
        stream->contexts().applyPlaybackState(ctx, st);
        QLOG_INFO() << channel->logName() << name << " change playback speed/time " << " done.";
        return ERR_NONE;
    }
    QLOG_ERROR() << channel->logName() << name << " API error - " << ZeloError::getInstance()->errorString(err);
    return err;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::doPausePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx)
{
    const QString name = streamLogName(stream);
    long long position = 0;
    int reported = 0;
    ZeloEnum::eVideoEncoderType codec = CODEC_UNKNOWN;
    ZeloStreamBase::PlaybackState st;
    // Position and speed are read first so the stored state is the recorder's last one before
    // pausing; if that read fails, the pause is still sent.
    if (getPlaybackParamsApi(ctx->sessionId(), position, reported, codec) == ERR_NONE) {
        st.position = position;
        st.speed = normaliseSpeed(reported);
    } else {
        QLOG_ERROR() << channel->logName() << name << " failed to get playback params " << ctx->sessionId()
                     << " - server API failed.";
    }
    const eErrorType err = startPlaybackStreamApi(ctx->sessionId(), SPEED_PAUSED, -1, SEEK_NONE);
    if (err == ERR_NONE)
        st.paused = true;
    // The state is applied whether or not the pause succeeded; paused is set only when the
    // recorder accepted it.
    stream->contexts().applyPlaybackState(ctx, st);
    if (err != ERR_NONE)
        QLOG_ERROR() << channel->logName() << name << " failed to pause playback stream " << ctx->sessionId()
                     << "  - server API failed.";
    // The play position is marked saved for the tile even if the pause failed.
    stream->playback().setPlayPositionSaved(true, ctx->tileID());
    if (err == ERR_NONE)
        QLOG_INFO() << channel->logName() << name << " pause playback stream " << ctx->sessionId() << " done.";
    return err;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::doAdvanceFramePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx,
                                                             unsigned int count)
{
    const QString name = streamLogName(stream);
    const eErrorType err = frameAdvancePlaybackStreamApi(ctx->sessionId(), count);
    if (err == ERR_NONE) {
        ZeloStreamBase::PlaybackState st;
        st.frameAdvance = true;
        stream->contexts().applyPlaybackState(ctx, st);
        QLOG_DEBUG() << channel->logName() << name << " frame advance done: numframes=" << count;
        QLOG_INFO() << channel->logName() << name << " advance playback stream " << ctx->sessionId() << " done.";
    } else {
        QLOG_ERROR() << channel->logName() << name << " failed to advance playback stream " << ctx->sessionId()
                     << " - server API failed.";
    }
    return err;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::doClosePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx)
{
    // With no live connection, or for a context that is not a playback one, nothing is sent and
    // the context is not destroyed here.
    if (!channel->isConnected() || channel->isBroken() || ctx->getType() != CTX_PLAYBACK)
        return ERR_NONE;
    const QString name = streamLogName(stream);
    const eErrorType err = closePlaybackStreamApi(ctx->sessionId());
    if (err != ERR_NONE)
        QLOG_ERROR() << channel->logName() << name << " failed to close playback stream " << ctx->sessionId()
                     << "  - server API failed.";
    else
        QLOG_INFO() << channel->logName() << name << " close playback stream " << ctx->sessionId() << " done.";
    // The context is destroyed even when the close request failed.
    stream->playback().destroyPlaybackContext(ctx);
    return err;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::doGetCurrentPlaybackTime(ZeloStreamBase* stream,
                                                                                 const QString& sessionId)
{
    long long position = 0;
    const eErrorType err = getCurrentPlaybackTimeApi(sessionId, position);
    if (err == ERR_NONE) {
        stream->playback().updatePlaybackTime(position, sessionId);
        return ERR_NONE;
    }
    // An error code is logged only if the channel has not logged it already, and is then noted, so
    // a repeating poll failure does not flood the log.
    if (!channel->errorAlreadyLogged(err)) {
        QLOG_ERROR() << channel->logName() << "Failed to get current playback time data from mobile server, error:" << int(err);
        channel->noteErrorLogged(err);
    }
    return err;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::doRestorePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* ctx)
{
    const QString name = streamLogName(stream);
    const bool framePull = stream->getStreamProtocolType() == ZeloStreamBase::STREAM_PROTOCOL_CUSTOM;
    QString sessionId;
    QString location;
    // Always opens a new session and never reuses ctx->sessionId().
    eErrorType err = openPlaybackStreamApi(stream->cameraNumber(), stream->resolution(), framePull,
                                           sessionId, location);
    do {
        if (err != ERR_NONE) {
            QLOG_ERROR() << channel->logName() << name << " failed to open playback stream - server API failed.";
            break;
        }
        // Frame-pull locations are used as given, and others go through completePlaybackUrl. An
        // empty url means the recorder named another host or user info, so the session just opened
        // is closed again.
        const QString url = framePull ? location : completePlaybackUrl(location);
        if (url.isEmpty()) {
            closePlaybackStreamApi(sessionId);
            err = ERR_PLAYBACK_SETUP_FAILED;
            break;
        }
        {
            // From here the context names the new session; the failure path below clears it again.
            ZeloStreamBase::PlaybackState st;
            st.url = url;
            st.sessionId = sessionId;
            st.closing = false;
            stream->contexts().applyPlaybackState(ctx, st);
        }
        // The current context resumes where it was; the others of the stream
        // get their session back paused at their saved position.
        const ZeloStreamBase::PlaybackState was = stream->contexts().playbackState(ctx);
        const qint64 savedPosition = *was.position;
        const bool current = stream->contexts().currentStreamContext() == ctx;
        // For example, a non-current context saved at 60000 ms is started at SPEED_PAUSED, 60000
        // ms and SEEK_ABSOLUTE, while the current one keeps its saved speed and seek type.
        const int speed = current ? *was.speed : int(SPEED_PAUSED);
        const int seekType = current ? *was.seekType : int(SEEK_ABSOLUTE);
        ZeloStreamBase::PlaybackState st;
        err = startAndReadState(name, sessionId, speed, savedPosition, seekType, " playback setup: speed=",
                                " failed to get playback stream params", st);
        if (err != ERR_NONE)
            break;
        stream->contexts().applyPlaybackState(ctx, st);
        // Only the current context is made current again on the playback side.
        if (current)
            stream->playback().changePlaybackContext(ctx);
        QLOG_INFO() << channel->logName() << name << " change playback speed/time " << " done.";
        return ERR_NONE;
    } while (false);
    QLOG_ERROR() << channel->logName() << name << " API error - " << ZeloError::getInstance()->errorString(err);
    // No context keeps a session id of the broken connection: the tile is
    // told that its playback could not be restored.
    ZeloStreamBase::PlaybackState st;
    st.sessionId = QString();
    st.closing = true;
    stream->contexts().applyPlaybackState(ctx, st);
    // The tile learns the error with no context attached.
    stream->playback().notifyPlaybackReady(nullptr, ctx->tileID(), err);
    return err;
}

ZeloPlaybackSessions::eErrorType ZeloPlaybackSessions::closePlaybackStreamApi(const QString& playbackSessionId)
{
    const QString command = QStringLiteral("close_play_streaming");
    // Fields after the command: recorder session id, playback session id.
    return channel->simpleCommand(command, command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ')
                                               + playbackSessionId + QLatin1Char('\n'),
                                  1);
}
