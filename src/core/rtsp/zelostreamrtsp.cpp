/*
 * Plays one camera's video over RTSP, with RTP and RTCP on a UDP port pair. openRtspSession
 * connects the control socket, binds the ports, then sends DESCRIBE, SETUP and PLAY in that order;
 * sendRequest sends each request and readReply picks out its answer by CSeq. While the session
 * lives, the run loop calls receivePass, which feeds accepted datagrams to the codec's
 * depacketiser and hands finished frames on, drains RTCP, polls the control connection, and sends
 * keep-alives and receiver reports on their timers. sessionLock keeps opening and closing apart
 * from datagram reading, and trouble is reported as the run loop's network error so the session is
 * reopened.
 */
#include "rtsp/zelostreamrtsp.h"

#include <algorithm>
#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QUrl>
#include <QtEndian>

#include <memory>

#include "QsLog.h"
#include "protocol/zelochannel.h"
#include "streams/zelostreamowner.h"
#include "base/zeloerror.h"
#include "rtsp/zelomediasession.h"
#include "rtsp/zelomediasubsession.h"
#include "streams/zeloprocessstreamh264.h"
#include "streams/zeloprocessstreammjpeg.h"
#include "rtsp/zelortspreply.h"
#include "streams/zelovdec264.h"

using namespace ZeloEnum;

namespace {

// Timing shared by every stream in the process, read and written only under gTimingMutex; each
// session copies it once when it opens.
QMutex gTimingMutex;
ZeloStreamRTSP::Timing gTiming;

// Blocking waits are cut into slices so that a stop is noticed quickly.
const int kSliceMs = 50;

// Port of an URL without one (the proxy never builds such URLs).
const int kFallbackRtspPort = 556;

// Method name for a request line; RTSP_CMD_SETUP_AUDIO gets an empty name.
const char* commandName(ZeloStreamRTSP::rtspCommandType type)
{
    switch (type) {
    case ZeloStreamRTSP::RTSP_CMD_OPTIONS: return "OPTIONS";
    case ZeloStreamRTSP::RTSP_CMD_DESCRIBE: return "DESCRIBE";
    case ZeloStreamRTSP::RTSP_CMD_ANNOUNCE: return "ANNOUNCE";
    case ZeloStreamRTSP::RTSP_CMD_SETUP: return "SETUP";
    case ZeloStreamRTSP::RTSP_CMD_PLAY: return "PLAY";
    case ZeloStreamRTSP::RTSP_CMD_PAUSE: return "PAUSE";
    case ZeloStreamRTSP::RTSP_CMD_TEARDOWN: return "TEARDOWN";
    case ZeloStreamRTSP::RTSP_CMD_GET_PARAMETER: return "GET_PARAMETER";
    case ZeloStreamRTSP::RTSP_CMD_SET_PARAMETER: return "SET_PARAMETER";
    case ZeloStreamRTSP::RTSP_CMD_SETUP_AUDIO: break;
    }
    return "";
}

// Length of the next wait slice: the time left, clamped to between 1 ms and kSliceMs. With 120 ms
// left it gives 50, with 30 left it gives 30, and an expired deadline (0) gives 1. A negative
// value, which Qt's waits read as no time-out, never reaches them.
int sliceOf(const QDeadlineTimer& deadline)
{
    const qint64 left = deadline.remainingTime();
    return int(std::clamp<qint64>(left, 1, kSliceMs));
}

// Text that may go into a request line: no blanks, no control characters.
bool isRequestToken(const QString& text)
{
    // Rejects every character up to and including space, and DEL; a blank, CR or LF in a URL would
    // split the request line or start a new header.
    for (QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F)
            return false;
    }
    // Empty text is not a token either.
    return !text.isEmpty();
}

} // namespace

ZeloStreamRTSP::Timing ZeloStreamRTSP::timing()
{
    // The copy is made under the lock, so a caller never sees a half-written Timing.
    QMutexLocker lock(&gTimingMutex);
    return gTiming;
}

void ZeloStreamRTSP::setTimingForTesting(const Timing& t)
{
    // Takes effect from the next openRtspSession, which copies the timing; an open session keeps
    // its own copy.
    QMutexLocker lock(&gTimingMutex);
    gTiming = t;
}

// ============================================================================
// Construction
// ============================================================================

QString ZeloStreamRTSP::cameraUrl(const ZeloStreamOwner* owner, const QString& given)
{
    const QString trimmed = given.trimmed();
    if (trimmed.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive))
        return trimmed;
    // Otherwise the text is taken as what follows the scheme, with the owner's host put before it;
    // without an owner only the scheme is added.
    return QStringLiteral("rtsp://") + (owner ? owner->ownerHost() : QString()) + trimmed;
}

// The URL is worked out twice from the same inputs, once for the base class and once for the url
// field.
ZeloStreamRTSP::ZeloStreamRTSP(ZeloStreamOwner* p, int camera, ZeloEnum::eResolutionType res, QString u, QUuid id,
                               QObject* parent)
    : ZeloStreamBase(p, camera, res, id, *this, cameraUrl(p, u), parent)
    , url(cameraUrl(p, u))
{
    // Parsed tolerantly; the host falls back to the owner's when the URL has none.
    const QUrl parsed(url, QUrl::TolerantMode);
    host = parsed.host();
    if (host.isEmpty() && owner())
        host = owner()->ownerHost();
    // port(-1) returns -1 when the URL names no port, and that selects the fallback.
    rtspPort = parsed.port(-1);
    if (rtspPort <= 0) {
        rtspPort = kFallbackRtspPort;
        QLOG_WARN() << logPrefix() << objectName() << "No rtsp port received in the URL, using default port 556.";
    }
    // Buffer that receives one datagram at a time; this object owns it and frees it in the
    // destructor.
    rtpBuffer = new char[kDatagramBufferBytes];
}

ZeloStreamRTSP::~ZeloStreamRTSP()
{
    cleanup();
    // The run loop is ended before the buffer it reads into is freed and before the processor it
    // feeds is dropped.
    endRunLoop();
    // The run loop's final close has released everything; a thread that
    // never ran holds nothing either. Make sure of the port all the same.
    releaseSockets();
    // Gives the UDP port pair back to the owner's pool if one is still held.
    releaseClientPort();
    delete[] rtpBuffer;
    rtpBuffer = nullptr;
    processor.reset();
}

// ============================================================================
// Requests and replies
// ============================================================================

QString ZeloStreamRTSP::setupTarget(const QString& base, const QString& control)
{
    if (!isRequestToken(base))
        return QString();
    if (control.isEmpty() || control == QLatin1String("*"))
        return base;
    if (!isRequestToken(control))
        return QString();
    if (control.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive))
        return control;
    return base.endsWith(QLatin1Char('/')) ? base + control : base + QLatin1Char('/') + control;
}

QString ZeloStreamRTSP::rtspCommandString(rtspCommandType type)
{
    // DESCRIBE, PLAY and keep-alive requests target the context's current URL; SETUP uses setupUrl
    // instead.
    const QString target = contexts().currentUrl();
    // Post-increment: the request carries the value sendRequest recorded just before this call,
    // and the next request gets the next number.
    const QString number = QString::number(cseq++);
    // The Session header is only added once SETUP has supplied an id.
    const QString session =
        rtspSession.isEmpty() ? QString() : QStringLiteral("Session: ") + rtspSession + QStringLiteral("\r\n");
    switch (type) {
    case RTSP_CMD_DESCRIBE:
        return QStringLiteral("DESCRIBE ") + target + QStringLiteral(" RTSP/1.0\r\nCSeq: ") + number
            + QStringLiteral("\r\nAccept: application/sdp\r\n\r\n");
    case RTSP_CMD_SETUP:
        // Asks for unicast RTP on clientPort and RTCP on clientPort + 1, the pair bindPorts bound;
        // clientPort 50000 gives client_port=50000-50001.
        return QStringLiteral("SETUP ") + setupUrl + QStringLiteral(" RTSP/1.0\r\nCSeq: ") + number
            + QStringLiteral("\r\nTransport: RTP/AVP;unicast;client_port=") + QString::number(clientPort)
            + QLatin1Char('-') + QString::number(clientPort + 1) + QStringLiteral("\r\n\r\n");
    case RTSP_CMD_PLAY:
        return QStringLiteral("PLAY ") + target + QStringLiteral(" RTSP/1.0\r\nCSeq: ") + number
            + QStringLiteral("\r\n") + session + QStringLiteral("Range: npt=0.000-\r\n\r\n");
    case RTSP_CMD_TEARDOWN:
    case RTSP_CMD_OPTIONS:
    case RTSP_CMD_GET_PARAMETER:
        return QLatin1String(commandName(type)) + QLatin1Char(' ') + target + QStringLiteral(" RTSP/1.0\r\nCSeq: ")
            + number + QStringLiteral("\r\n") + session + QStringLiteral("\r\n");
    // Commands that have no request built here give an empty string, which sendRequest refuses.
    default:
        return QString();
    }
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::sendRequest(rtspCommandType type, int& cseqSent, bool abortable)
{
    // Fails at once when the control connection is gone, before a CSeq is used up.
    if (!rtspSocket || rtspSocket->state() != QAbstractSocket::ConnectedState) {
        QLOG_ERROR() << objectName() << " rtp socket sendData() error"
                     << (rtspSocket ? rtspSocket->errorString() : QStringLiteral("not connected"));
        return ERR_SEND_FAILED;
    }
    // Recorded before rtspCommandString increments cseq, so it equals the number in the request
    // and readReply can match the answer.
    cseqSent = cseq;
    const QByteArray request = rtspCommandString(type).toUtf8();
    if (request.isEmpty())
        return ERR_SEND_FAILED;
    // Only abortable sends stop when the stream is asked to stop; closeRtspSession sends TEARDOWN
    // with abortable false, so a stop request does not cut that send short.
    ZeloChannel::AbortCheck abort;
    if (abortable)
        abort = [this]() { return stopRequested(); };
    if (!ZeloChannel::sendAll(rtspSocket, request, abort)) {
        QLOG_ERROR() << objectName() << " rtp socket sendData() error" << rtspSocket->errorString();
        return ERR_SEND_FAILED;
    }
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::readReply(int cseqSent, int timeoutMs, bool abortable,
                                                     ZeloRtspReply& reply)
{
    const QString name = logPrefix() + QLatin1Char(' ') + objectName() + QLatin1Char(' ');
    // Reads until the reply that answers cseqSent arrives, within timeoutMs. rtspInput keeps its
    // bytes between calls, so a reply split over several reads, or several replies in one read,
    // are still framed correctly.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        ZeloRtspReply taken;
        switch (ZeloRtspReply::take(rtspInput, taken)) {
        case ZeloRtspReply::Complete:
            // A reply without a CSeq (cseq() gives -1) is still taken as the answer.
            if (taken.cseq() >= 0 && taken.cseq() != cseqSent) {
                // The late answer to an earlier request (a keep-alive).
                continue;
            }
            reply = taken;
            return ERR_NONE;
        // Interleaved binary frames and requests from the camera are passed over.
        case ZeloRtspReply::Skipped:
            continue;
        case ZeloRtspReply::Invalid:
            QLOG_ERROR() << name << " invalid rtsp reply";
            // The buffered bytes are dropped, because their framing can no longer be trusted.
            rtspInput.clear();
            return ERR_INVALID_RESPONSE;
        case ZeloRtspReply::Incomplete:
            break;
        }
        // A reply still Incomplete at the full bound could never finish, since nothing is read
        // past the bound.
        if (rtspInput.size() >= ZeloRtspReply::kMaxReplyBytes) {
            QLOG_ERROR() << name << " rtsp reply too long";
            rtspInput.clear();
            return ERR_INVALID_RESPONSE;
        }
        if (rtspSocket->bytesAvailable() <= 0) {
            // Stop and time-out are checked only while no bytes are waiting, so data already
            // received is framed first.
            if ((abortable && stopRequested()) || deadline.hasExpired()) {
                if (abortable && stopRequested())
                    rtspSocket->abort();   // the stream stops: abandon the request
                else
                    QLOG_ERROR() << name << " rtp skt recvData() error" << QStringLiteral("time-out");
                return ERR_RECEIVE_FAILED;
            }
            // A failed wait ends the request only when the socket has also left the connected
            // state with nothing left to read; a slice that merely timed out loops back to the
            // deadline check.
            if (!rtspSocket->waitForReadyRead(sliceOf(deadline))
                && rtspSocket->state() != QAbstractSocket::ConnectedState && rtspSocket->bytesAvailable() <= 0) {
                QLOG_ERROR() << name << " rtp skt recvData() error" << rtspSocket->errorString();
                return ERR_RECEIVE_FAILED;
            }
            continue;
        }
        // Reads no more than the room left under kMaxReplyBytes, so rtspInput never grows past it.
        rtspInput += rtspSocket->read(ZeloRtspReply::kMaxReplyBytes - rtspInput.size());
    }
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::doRtspCommand(rtspCommandType type, ZeloRtspReply& reply, int timeoutMs,
                                                         bool abortable)
{
    int sent = 0;
    // Send, then wait; a send failure is returned without waiting for any answer.
    const eErrorType err = sendRequest(type, sent, abortable);
    if (err != ERR_NONE)
        return err;
    return readReply(sent, timeoutMs, abortable, reply);
}

// ============================================================================
// Opening and closing a session
// ============================================================================

ZeloStreamBase::eErrorType ZeloStreamRTSP::openSession(const ZeloStreamContexts::Opening& opening)
{
    Q_UNUSED(opening)   // a camera's stream has its live context alone
    QMutexLocker lock(&sessionLock);
    // Runs under sessionLock, which readMessageAndProcess also takes for each datagram, so the
    // sockets and processor are never replaced while a datagram is being handled.
    return openRtspSession();
}

void ZeloStreamRTSP::closeSession()
{
    QMutexLocker lock(&sessionLock);
    closeRtspSession();
}

void ZeloStreamRTSP::releaseSockets()
{
    // Signals are cut before the control socket is deleted, so no disconnected signal reaches
    // processNetworkError from a socket being torn down.
    if (rtspSocket) {
        disconnect(rtspSocket, nullptr, this, nullptr);
        delete rtspSocket;
        rtspSocket = nullptr;
    }
    delete rtpSocket;
    rtpSocket = nullptr;
    delete rtcpSocket;
    rtcpSocket = nullptr;
    // Unparsed control bytes belong to the old connection.
    rtspInput.clear();
}

void ZeloStreamRTSP::releaseClientPort()
{
    // clientPort 0 means no port is held; a held port goes back to the owner's pool only when an
    // owner exists.
    if (clientPort && owner())
        owner()->returnStreamPort(clientPort);
    clientPort = 0;
    clientPortPublished = 0;
}

bool ZeloStreamRTSP::connectControl()
{
    // Connects in slices of at most kSliceMs, so a stop request or the connect deadline ends the
    // wait; UnconnectedState means the attempt failed and returns false at once.
    rtspSocket = new QTcpSocket();
    rtspSocket->connectToHost(host, quint16(rtspPort), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    QDeadlineTimer deadline(sessionTiming.connectMs);
    while (rtspSocket->state() != QAbstractSocket::ConnectedState) {
        if (rtspSocket->state() == QAbstractSocket::UnconnectedState)
            return false;
        if (deadline.hasExpired() || stopRequested()) {
            rtspSocket->abort();
            return false;
        }
        rtspSocket->waitForConnected(sliceOf(deadline));
    }
    rtspSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The camera's address as connected: datagrams from any other address are dropped, and
    // receiver reports are sent here.
    cameraAddress = rtspSocket->peerAddress();
    return true;
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::bindPorts()
{
    // The UDP sockets bind to the wildcard address of the camera's address family.
    const QHostAddress any =
        cameraAddress.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4;
    // A pair that another program holds is given back and the next one tried.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The first attempt uses the port openRtspSession already took; each later one gives that
        // back and takes another from the owner, up to four tries in all.
        if (attempt > 0) {
            releaseClientPort();
            clientPort = owner()->takeStreamPort();
            clientPortPublished = clientPort;
            if (!clientPort)
                return ERR_NO_FREE_UDP_PORT;
        }
        auto rtp = std::make_unique<QUdpSocket>();
        auto rtcp = std::make_unique<QUdpSocket>();
        // DontShareAddress makes bind fail on a port another program holds, rather than sharing
        // its datagrams; on continue the unique_ptrs free both sockets.
        if (!rtp->bind(any, clientPort, QAbstractSocket::DontShareAddress))
            continue;
        if (!rtcp->bind(any, quint16(clientPort + 1), QAbstractSocket::DontShareAddress)) {
            qDebug() << "Connection to RTCP " << (clientPort + 1) << " failed: " << rtcp->errorString();
            continue;
        }
        // Room for bursts of a high-rate camera while the decoder is busy.
        rtp->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferBytes);
        // The system may grant less than was asked; a note is logged only when it grants under
        // half.
        const int granted = rtp->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
        if (granted < kReceiveBufferBytes / 2)
            qDebug() << "RTP receive buffer limited by the system to" << granted << "bytes";
        // Ownership passes to the member pointers only after both binds have succeeded.
        rtpSocket = rtp.release();
        rtcpSocket = rtcp.release();
        return ERR_NONE;
    }
    return ERR_SOCKET_BIND_FAILED;
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::parseSdp(const ZeloRtspReply& reply, QByteArray& sps, QByteArray& pps)
{
    // Both controls are cleared first, so an empty videoControl after parsing means there is no
    // playable video.
    videoControl.clear();
    audioControl.clear();
    const QString text = QString::fromUtf8(reply.body);
    // The description starts at the first v=0; anything before it in the body is ignored.
    const int start = text.indexOf(QLatin1String("v=0"));
    if (start < 0)
        return ERR_INVALID_SDP;
    const std::unique_ptr<ZeloMediaSession> session = ZeloMediaSession::create(text.mid(start));
    if (!session)
        return ERR_INVALID_SDP;
    // A camera may offer a codec we cannot play (H.265, say) first and
    // H.264 or JPEG in a later section.
    if (const ZeloMediaSubsession* video = session->getPlayableVideoSession()) {
        videoControl = video->control();
        codecName = video->codecName();
        videoCodec = video->codec();
        videoPayloadType = video->payloadType();
        // Only H.264 carries sprop-parameter-sets; they are copied out for setSpsPps.
        if (videoCodec == CODEC_H264)
            video->spropParameterSets(sps, pps);
        // A single section without a control URL of its own is set up
        // through the aggregate URL (RFC 2326 C.3): the session's control,
        // else the base URL.
        if (videoControl.isEmpty())
            videoControl = session->control().isEmpty() ? QStringLiteral("*") : session->control();
    }
    if (const ZeloMediaSubsession* audio = session->getAudioSession())
        audioControl = audio->control();
    // A description with audio alone still passes here; openRtspSession turns it into
    // ERR_CODEC_NOT_SUPPORTED.
    if (videoControl.isEmpty() && audioControl.isEmpty())
        return ERR_SDP_NO_MEDIA;
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::openRtspSession()
{
    if (!owner() || !owner()->ownerOnline())
        return ERR_NVR_OFFLINE;

    // Nothing of an earlier session carries over.
    releaseSockets();
    // Timing is copied once per session, so setTimingForTesting affects only later sessions.
    sessionTiming = timing();
    rtspSession.clear();
    sessionTimeoutSecs = kDefaultSessionTimeoutSecs;
    serverRtcpPort = 0;
    serverSsrc = 0;
    // The camera's SSRC and the sequence tracking start unset; the first accepted datagram sets
    // both.
    ssrcLocked = false;
    sourceStarted = false;
    videoPayloadType = -1;
    contentBase.clear();
    setupUrl.clear();
    keepAliveWithOptions = false;
    keepAliveCseq = -1;
    cameraAddress.clear();

    releaseClientPort();
    // A fresh port pair is taken for every session; 0 means the owner has none free.
    clientPort = owner()->takeStreamPort();
    clientPortPublished = clientPort;
    if (!clientPort) {
        QLOG_ERROR() << logPrefix() << objectName() << " no free port available for UDP video streaming";
        return ERR_NO_FREE_UDP_PORT;
    }

    // Every failure after the port is taken goes through fail, which ends a session the camera has
    // already set up and then frees the sockets and the port.
    auto fail = [this](eErrorType err) {
        // A session the camera has set up is ended; the answer is not awaited.
        if (!rtspSession.isEmpty() && rtspSocket && rtspSocket->state() == QAbstractSocket::ConnectedState
            && !stopRequested()) {
            int sent = 0;
            sendRequest(RTSP_CMD_TEARDOWN, sent, true);
        }
        releaseSockets();
        releaseClientPort();
        return err;
    };

    // A camera that wants a user name and password answers 401; the viewer
    // has none to give, which the user is told once until a session opens.
    auto refused = [this](const ZeloRtspReply& r) {
        // Only a 401 is logged, and only once until a session opens, where the flag is cleared.
        if (r.status != 401 || authRequiredLogged)
            return;
        authRequiredLogged = true;
        // The scheme is the first word of WWW-Authenticate; a header "Digest realm=..." gives
        // Digest.
        const QString scheme = r.header(QStringLiteral("WWW-Authenticate")).section(QLatin1Char(' '), 0, 0);
        QLOG_ERROR() << logPrefix() << objectName()
                     << " the camera requires authentication, which this viewer does not support - scheme" << scheme;
    };

    if (!connectControl())
        return fail(ERR_CONNECTION_FAILED);
    eErrorType err = bindPorts();
    if (err != ERR_NONE)
        return fail(err);

    // CSeq numbering starts over on each new connection.
    cseq = 1;
    ZeloRtspReply reply;
    err = doRtspCommand(RTSP_CMD_DESCRIBE, reply, sessionTiming.replyMs);
    if (err != ERR_NONE)
        return fail(err);
    if (!reply.isSuccess()) {
        refused(reply);
        // A 404 gets its own error so that openFailure can name the URL.
        return fail(reply.status == 404 ? ERR_STREAM_NOT_FOUND : ERR_RTSP_DESCRIBE_FAILED);
    }
    const QString base = reply.header(QStringLiteral("Content-Base"));
    // Content-Base is kept only when it is an absolute rtsp URL that can go into a request line;
    // otherwise SETUP is resolved against the current URL.
    if (base.startsWith(QLatin1String("rtsp://"), Qt::CaseInsensitive) && isRequestToken(base))
        contentBase = base;

    QByteArray sps;
    QByteArray pps;
    err = parseSdp(reply, sps, pps);
    if (err != ERR_NONE)
        return fail(err);
    if (videoControl.isEmpty())
        return fail(ERR_CODEC_NOT_SUPPORTED);   // audio only: nothing to show

    // The depacketiser of the codec; kept across sessions while the codec stays.
    const int wanted = videoCodec == CODEC_H264 ? STREAM_FORMAT_RGB
                       : videoCodec == CODEC_MJPEG ? STREAM_FORMAT_JPEG
                                                   : -1;
    // Maps codec to stream format: H.264 to RGB, JPEG to JPEG, anything else to -1, which no
    // processor has. A processor with a different format is dropped and rebuilt.
    if (processor && processor->getStreamFormat() != wanted)
        processor.reset();
    if (!processor) {
        processor = makeProcessor(videoCodec);
        if (!processor) {
            qDebug() << objectName() << "Invalid codec type " << QString::number(videoCodec);
            return fail(ERR_CODEC_NOT_SUPPORTED);
        }
    }
    if (videoCodec == CODEC_H264) {
        // Without parameter sets in the description the camera sends them in
        // the stream; the depacketiser lets nothing through to the decoder
        // before an SPS or an IDR picture arrives.
        if (!sps.isEmpty() && !pps.isEmpty())
            processor->setSpsPps(sps + pps);
        else
            QLOG_DEBUG() << logPrefix() << objectName() << " no sprop-parameter-sets, expecting them in the stream";
    }

    // An empty SETUP target means the base or the control cannot be sent.
    setupUrl = setupTarget(contentBase.isEmpty() ? contexts().currentUrl() : contentBase, videoControl);
    if (setupUrl.isEmpty())
        return fail(ERR_INVALID_SDP);
    err = doRtspCommand(RTSP_CMD_SETUP, reply, sessionTiming.replyMs);
    if (err != ERR_NONE)
        return fail(err);
    if (!reply.isSuccess()) {
        refused(reply);
        return fail(reply.status == 404 ? ERR_STREAM_NOT_FOUND : ERR_RTSP_SETUP_FAILED);
    }
    // The id is checked before it is stored, because every later request repeats it in a Session
    // header.
    if (reply.hasHeader(QStringLiteral("Session"))) {
        if (!reply.sessionValid())
            return fail(ERR_INVALID_RESPONSE);
        rtspSession = reply.sessionId();
        // A positive timeout replaces the default, capped at one day. This keeps
        // keepAliveIntervalMs within int: 86400 * 500 = 43,200,000 ms.
        const int timeout = reply.sessionTimeout();
        if (timeout > 0)
            sessionTimeoutSecs = qMin(timeout, 86400);
    }
    int serverRtpPort = 0;
    // Only the RTCP port is kept. It stays 0 when the camera gave none, and then no receiver
    // reports are sent.
    reply.serverPorts(serverRtpPort, serverRtcpPort);

    err = doRtspCommand(RTSP_CMD_PLAY, reply, sessionTiming.replyMs);
    if (err != ERR_NONE)
        return fail(err);
    if (!reply.isSuccess()) {
        refused(reply);
        return fail(ERR_RTSP_PLAY_FAILED);
    }

    // Reached only after PLAY succeeds: the decoder is opened, the sequence record cleared, a new
    // client SSRC drawn, and the timers and counters started.
    processor->openDecoder();
    ZeloRtcp::init_seq(&rtcpSource, 0);
    ownSsrc = ZeloRtcp::generateSSRC();
    ownSsrcPublished = ownSsrc;
    lastReceiverReport.start();
    lastKeepAlive.start();
    lastPacket.start();
    acceptedPublished = 0;
    droppedPublished = 0;
    // The disconnected signal is connected only now, so a drop during opening shows up as a failed
    // request rather than as a network error.
    connect(rtspSocket, &QTcpSocket::disconnected, this, &ZeloStreamRTSP::processNetworkError);
    authRequiredLogged = false;
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::closeRtspSession()
{
    eErrorType result = ERR_NONE;
    if (rtspSocket) {
        disconnect(rtspSocket, nullptr, this, nullptr);
        // After a network error the connection is not to be trusted: the
        // camera drops the session when its time-out runs out.
        if (!runLoop().hasNetworkError() && rtspSocket->state() == QAbstractSocket::ConnectedState) {
            ZeloRtspReply reply;
            // teardownMs bounds the wait; the result is returned, but the sockets are released
            // whatever it is.
            result = doRtspCommand(RTSP_CMD_TEARDOWN, reply, sessionTiming.teardownMs, false);
        }
    }
    releaseSockets();
    if (processor)
        processor->closeDecoder();
    // The SSRC lock is cleared so that the next session's first datagram names the source again.
    serverSsrc = 0;
    ssrcLocked = false;
    releaseClientPort();
    return result;
}

// ============================================================================
// The run loop
// ============================================================================

void ZeloStreamRTSP::sessionStarted()
{
    QLOG_INFO() << logPrefix() << objectName() << codecName << " stream started.";
    // The packet count restarts with each session.
    packetsReceived = 0;
    emit streamConnected();
    QLOG_TRACE() << logPrefix() << objectName() << " emited streamConnected signal.";
}

ZeloStreamSession::Failure ZeloStreamRTSP::openFailure(eErrorType err)
{
    // For ERR_STREAM_NOT_FOUND the message is prefixed with the URL that was asked for.
    QString text = ZeloError::getInstance()->errorString(err);
    if (err == ERR_STREAM_NOT_FOUND)
        text = contexts().currentUrl() + QStringLiteral(" - ") + text;
    return Failure{" rtsp session failed to open - ", text};
}

// One pass of the run loop handles data, control and RTCP, then the three timers. The wait on the
// RTP socket lasts at most kReceiveWaitMs, and without a socket the pass sleeps that long, so the
// loop never spins.
void ZeloStreamRTSP::receivePass()
{
    // Block on the RTP socket, briefly, so that stops and reconnects are seen.
    if (rtpSocket && (rtpSocket->hasPendingDatagrams() || rtpSocket->waitForReadyRead(kReceiveWaitMs)))
        readMessageAndProcess();
    else if (!rtpSocket)
        msleep(kReceiveWaitMs);

    // Control is polled on every pass, whether or not video arrived.
    pollControl();

    // The camera's sender reports are not used; keep the socket empty.
    if (rtcpSocket) {
        char scrap[1500];
        // At most 64 datagrams per pass are read into a 1500-byte scratch buffer; QUdpSocket
        // discards whatever a longer datagram holds beyond that.
        for (int i = 0; i < 64 && rtcpSocket->hasPendingDatagrams(); ++i)
            rtcpSocket->readDatagram(scrap, sizeof scrap);
    }

    if (!runLoop().hasNetworkError() && lastPacket.elapsed() >= sessionTiming.freezeMs) {
        // The timer is restarted whether or not the context is paused, so a frozen stream is
        // reported at most once per freezeMs.
        lastPacket.restart();
        if (!contexts().currentContextPaused()) {
            QLOG_WARN() << logPrefix() << objectName() << " stream froze, retrying...";
            runLoop().noteNetworkError();
        }
    }
    // Receiver reports keep going out every reportMs even after a network error.
    if (lastReceiverReport.elapsed() >= sessionTiming.reportMs) {
        lastReceiverReport.restart();
        sendReceiverReport();
    }
    // Keep-alives stop once a network error has been noted.
    if (!runLoop().hasNetworkError() && lastKeepAlive.elapsed() >= keepAliveIntervalMs()) {
        lastKeepAlive.restart();
        sendKeepAlive();
    }
}

void ZeloStreamRTSP::readMessageAndProcess()
{
    const uchar* bytes = reinterpret_cast<const uchar*>(rtpBuffer);
    // Handles at most kMaxDatagramsPerPass datagrams, so a busy camera cannot keep the pass from
    // polling control and checking the timers.
    for (int i = 0; i < kMaxDatagramsPerPass; ++i) {
        std::unique_ptr<ZeloFrame> frame;
        {
            // The lock is held for one datagram at a time, so openSession or closeSession can run
            // between datagrams.
            QMutexLocker lock(&sessionLock);
            if (!rtpSocket || !rtpSocket->hasPendingDatagrams())
                return;
            QHostAddress from;
            quint16 fromPort = 0;
            const qint64 n = rtpSocket->readDatagram(rtpBuffer, kDatagramBufferBytes, &from, &fromPort);
            // A read error is treated as a network error and ends the pass.
            if (n < 0) {
                qDebug() << rtpSocket->errorString();
                processNetworkError();
                return;
            }
            const int length = int(n);
            // Only the camera's RTP of the video's payload type and source.
            if (!from.isEqual(cameraAddress, QHostAddress::TolerantConversion)
                || !ZeloRtcp::acceptDatagram(bytes, length, videoPayloadType, ssrcLocked, serverSsrc)) {
                // Counts datagrams refused for their address, version, payload type or SSRC.
                ++droppedPublished;
                continue;
            }
            // The sequence number is in header bytes 2 and 3, big-endian; it feeds the loss
            // figures of the receiver reports.
            ZeloRtcp::trackSequence(&rtcpSource, sourceStarted, qFromBigEndian<quint16>(bytes + 2));
            ++packetsReceived;
            ++acceptedPublished;
            // Only accepted datagrams hold off the freeze check.
            lastPacket.restart();
            // The frame is built under the lock, because the processor is replaced only while the
            // lock is held.
            if (processor)
                frame = processor->assembleAndProcessVideoFrame(bytes, length);
        }
        // Handed on with no lock held.
        if (frame)
            sendFrame(*frame);
    }
}

void ZeloStreamRTSP::pollControl()
{
    if (!rtspSocket)
        return;
    // waitForReadyRead(0) lets the socket take in pending network data without blocking.
    if (rtspSocket->bytesAvailable() <= 0)
        rtspSocket->waitForReadyRead(0);
    // Reads only up to the kMaxReplyBytes bound.
    const qint64 room = ZeloRtspReply::kMaxReplyBytes - rtspInput.size();
    if (room > 0 && rtspSocket->bytesAvailable() > 0)
        rtspInput += rtspSocket->read(room);
    for (;;) {
        ZeloRtspReply reply;
        const ZeloRtspReply::Framing framing = ZeloRtspReply::take(rtspInput, reply);
        if (framing == ZeloRtspReply::Skipped)
            continue;
        if (framing == ZeloRtspReply::Complete) {
            // Only the answer to the last keep-alive is examined, and other replies are passed
            // over; keepAliveCseq -1 means none is outstanding.
            if (reply.cseq() == keepAliveCseq && keepAliveCseq >= 0) {
                keepAliveCseq = -1;
                // 454 (Session Not Found) means the camera has dropped the session, so the run
                // loop reopens it.
                if (reply.status == 454) {
                    QLOG_WARN() << logPrefix() << objectName() << " rtsp session lost, reopening.";
                    runLoop().noteNetworkError();
                    return;
                }
                // Any other failure of GET_PARAMETER switches keep-alives to OPTIONS for the rest
                // of the session; openRtspSession resets that choice.
                if (!reply.isSuccess() && !keepAliveWithOptions)
                    keepAliveWithOptions = true;   // GET_PARAMETER not supported
            }
            continue;
        }
        // Unparseable input, or a buffer filled without a whole reply, cannot be brought back into
        // step.
        if (framing == ZeloRtspReply::Invalid
            || (framing == ZeloRtspReply::Incomplete && rtspInput.size() >= ZeloRtspReply::kMaxReplyBytes)) {
            QLOG_ERROR() << logPrefix() << objectName() << " invalid data on the rtsp connection, reopening.";
            rtspInput.clear();
            runLoop().noteNetworkError();
            return;
        }
        break;
    }
    // A connection closed by the camera is noted once; it is not noted again while a network error
    // is already pending.
    if (rtspSocket->state() != QAbstractSocket::ConnectedState && !runLoop().hasNetworkError()) {
        QLOG_WARN() << logPrefix() << objectName() << " rtsp connection closed by the camera.";
        runLoop().noteNetworkError();
    }
}

int ZeloStreamRTSP::keepAliveIntervalMs() const
{
    // Half the session timeout in milliseconds, at least 500: a camera timeout of 60 gives 30000
    // ms.
    return qMax(500, sessionTimeoutSecs * 500);
}

void ZeloStreamRTSP::sendKeepAlive()
{
    if (!rtspSocket || rtspSocket->state() != QAbstractSocket::ConnectedState)
        return;
    int sent = 0;
    // The CSeq is kept so pollControl can match the answer; a failed send leaves the previous
    // value in place.
    if (sendRequest(keepAliveWithOptions ? RTSP_CMD_OPTIONS : RTSP_CMD_GET_PARAMETER, sent, true) == ERR_NONE)
        keepAliveCseq = sent;
}

ZeloStreamBase::eErrorType ZeloStreamRTSP::sendReceiverReport()
{
    if (!rtcpSocket)
        return ERR_NO_SESSION;
    // Nothing to report before the camera's source is known, and nowhere to
    // send it when the camera named no RTCP port.
    if (!ssrcLocked || serverRtcpPort <= 0)
        return ERR_NONE;
    // The report is built from rtcpSource, whose prior counters move on, so the next report's
    // fraction lost covers only the time since this one.
    const QByteArray report = ZeloRtcp::receiverReport(ownSsrc, serverSsrc, &rtcpSource);
    // Sent to the camera's control address at the RTCP port it named in SETUP.
    rtcpSocket->writeDatagram(report, cameraAddress, quint16(serverRtcpPort));
    return ERR_NONE;
}
