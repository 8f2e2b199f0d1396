#include "protocol/zeloprocessaudiostream.h"

#include <QMutexLocker>
#include <QTcpSocket>

#include <atomic>

#include "QsLog.h"
#include "protocol/zelochannel.h"
#include "protocol/zeloreply.h"

using namespace ZeloEnum;

namespace {

std::atomic<int> gWaitMs{10000};

const char* const kLiveCmd = "start_audio_stream";
const char* const kPlaybackCmd = "start_play_audio_streaming";

// The receive loop looks at the stop flag at least this often.
const int kPollMs = 200;

} // namespace

void ZeloProcessAudioStream::setWaitMs(int ms)
{
    gWaitMs = ms;
}

int ZeloProcessAudioStream::waitMs()
{
    return gWaitMs;
}

ZeloProcessAudioStream::ZeloProcessAudioStream(QString h, QString p, QObject* parent)
    : QThread(parent)
    , host(std::move(h))
    , port(std::move(p))
{
}

ZeloProcessAudioStream::~ZeloProcessAudioStream()
{
    {
        QMutexLocker lock(&mutex);
        quitting = true;
        ++latest;   // cuts short every wait of the running session
        wake.wakeAll();
    }
    // The members must not go while the thread still uses them.
    wait();
}

quint64 ZeloProcessAudioStream::startLiveAudioStream(QString sid, int camera, ZeloEnum::eResolutionType res)
{
    QMutexLocker lock(&mutex);
    loginSessionId = std::move(sid);
    cameraNumber = camera;
    resolution = res;
    playbackSessionId.clear();
    return postRequestLocked(true);
}

void ZeloProcessAudioStream::stopLiveAudioStream(QString sid, int camera, ZeloEnum::eResolutionType res)
{
    QMutexLocker lock(&mutex);
    loginSessionId = std::move(sid);
    cameraNumber = camera;
    resolution = res;
    playbackSessionId.clear();
    postRequestLocked(false);
}

quint64 ZeloProcessAudioStream::startPlaybackAudioStream(QString sid, QString playbackSid)
{
    QMutexLocker lock(&mutex);
    loginSessionId = std::move(sid);
    playbackSessionId = std::move(playbackSid);
    return postRequestLocked(true);
}

void ZeloProcessAudioStream::stopPlaybackAudioStream(QString sid, QString playbackSid)
{
    QMutexLocker lock(&mutex);
    loginSessionId = std::move(sid);
    playbackSessionId = std::move(playbackSid);
    postRequestLocked(false);
}

quint64 ZeloProcessAudioStream::postRequestLocked(bool start)
{
    // A session asked for and still going keeps what it started with; a
    // stop with no session has nothing to end.
    if (sessionWanted == start || quitting)
        return latest.load();
    sessionWanted = start;
    const quint64 request = ++latest;
    // The thread is started once, by the first start; start() does not wait.
    if (!isRunning())
        QThread::start(QThread::TimeCriticalPriority);
    wake.wakeAll();
    return request;
}

bool ZeloProcessAudioStream::isSessionActive() const
{
    QMutexLocker lock(&mutex);
    return sessionWanted;
}

bool ZeloProcessAudioStream::superseded(quint64 request) const
{
    return quitting.load() || latest.load() != request;
}

void ZeloProcessAudioStream::reportNetworkError()
{
    if (networkError.exchange(true))
        return;
    {
        // The session ends here: from now on a start opens a new one, also
        // a start made on hearing of this failure.
        QMutexLocker lock(&mutex);
        if (latest.load() == runRequest)
            sessionWanted = false;
    }
    emit audioNetworkError(runRequest);
}

void ZeloProcessAudioStream::processNetworkError(QAbstractSocket::SocketError error)
{
    // The receive loop's short waits end in time-outs all the time; they
    // are no errors of the connection.
    if (error == QAbstractSocket::SocketTimeoutError)
        return;
    QLOG_ERROR() << " audio network socket error: " << error << " camera number: " << runCameraNumber.load();
    reportNetworkError();
}

void ZeloProcessAudioStream::run()
{
    quint64 handled = 0;
    forever {
        Request r;
        quint64 request = 0;
        {
            QMutexLocker lock(&mutex);
            while (!quitting && latest.load() == handled)
                wake.wait(&mutex);
            if (quitting)
                return;
            handled = request = latest.load();
            if (!sessionWanted)
                continue;   // a stop: the session it ends is already over
            r.loginSessionId = loginSessionId;
            r.playbackSessionId = playbackSessionId;
            r.cameraNumber = cameraNumber;
            r.resolution = resolution;
        }
        // A session ends by a newer request or by a failure, which it
        // reports, marking itself ended first (reportNetworkError).
        runSession(r, request);
    }
}

void ZeloProcessAudioStream::runSession(const Request& r, quint64 request)
{
    runRequest = request;
    runCameraNumber = r.cameraNumber;
    networkError = false;
    connected = false;
    const ZeloChannel::AbortCheck abort = [this, request] { return superseded(request); };

    QTcpSocket socket;
    if (!ConnectToHost(socket, abort)) {
        // The session ends here; the tile hears of it and stops its audio.
        if (!abort())
            reportNetworkError();
        return;
    }
    // Direct: the errors are handled on this thread, before the next wait.
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &socket,
                     [this](QAbstractSocket::SocketError e) { processNetworkError(e); }, Qt::DirectConnection);

    const bool playback = !r.playbackSessionId.isEmpty();
    const eErrorType err = playback ? sendPlaybackStreamApi(socket, r, abort) : sendLiveStreamApi(socket, r, abort);
    if (err != ERR_NONE && !abort()) {
        QLOG_ERROR() << (playback ? "start_play_audio_streaming API has failed for camera:"
                                  : "start_audio_stream API has failed for camera:")
                     << r.cameraNumber;
        reportNetworkError();
    }

    while (!abort() && !networkError) {
        if (socket.bytesAvailable() <= 0 && !socket.waitForReadyRead(kPollMs)) {
            if (socket.state() != QAbstractSocket::ConnectedState)
                reportNetworkError();
            continue;
        }
        const qint64 n = qMin<qint64>(socket.bytesAvailable(), kMaxBlockBytes);
        if (n <= 0)
            continue;
        const QByteArray received = socket.read(n);
        // Blocks that arrive after a newer request are not this session's to hand out.
        if (!received.isEmpty() && !abort()) {
            const int bytes = received.size() * 2;
            emit nextAudioFrame(QByteArray(bytes, '\0'), bytes, request);
        }
    }

    // Closing the connection is what ends the stream for the recorder.
    QObject::disconnect(&socket, nullptr, &socket, nullptr);
    if (connected) {
        networkError = false;
        socket.abort();
        connected = false;
    }
}

bool ZeloProcessAudioStream::ConnectToHost(QTcpSocket& socket, const ZeloChannel::AbortCheck& abort)
{
    if (ZeloChannel::connectSocket(&socket, host, quint16(port.toInt(nullptr, 10)), abort, waitMs())) {
        connected = true;
        networkError = false;
        return true;
    }
    if (!abort()) {
        QLOG_ERROR() << " audio socket failed to connect - " << socket.errorString();
        if (socket.error() == QAbstractSocket::ConnectionRefusedError)
            QLOG_ERROR() << " check if the DVR server is running or port number has changed!";
    }
    return false;
}

ZeloEnum::eErrorType ZeloProcessAudioStream::sendLiveStreamApi(QTcpSocket& socket, const Request& r,
                                                               const ZeloChannel::AbortCheck& abort)
{
    if (!connected || networkError)
        return ERR_CONNECTION_FAILED;
    if (r.loginSessionId.isEmpty())
        return ERR_NO_SESSION;
    const QString line = QLatin1String(kLiveCmd) + QLatin1Char(' ') + r.loginSessionId + QLatin1Char(' ')
        + QString::number(int(r.resolution)) + QLatin1Char(' ') + QString::number(r.cameraNumber) + QLatin1Char('\n');
    return sendStartCommand(socket, QLatin1String(kLiveCmd), line, abort);
}

ZeloEnum::eErrorType ZeloProcessAudioStream::sendPlaybackStreamApi(QTcpSocket& socket, const Request& r,
                                                                   const ZeloChannel::AbortCheck& abort)
{
    if (!connected || networkError)
        return ERR_CONNECTION_FAILED;
    if (r.loginSessionId.isEmpty() || r.playbackSessionId.isEmpty())
        return ERR_NO_SESSION;
    const QString line = QLatin1String(kPlaybackCmd) + QLatin1Char(' ') + r.loginSessionId + QLatin1Char(' ')
        + r.playbackSessionId + QLatin1Char('\n');
    return sendStartCommand(socket, QLatin1String(kPlaybackCmd), line, abort);
}

ZeloEnum::eErrorType ZeloProcessAudioStream::sendStartCommand(QTcpSocket& socket, const QString& command,
                                                              const QString& line,
                                                              const ZeloChannel::AbortCheck& abort)
{
    if (socket.state() != QAbstractSocket::ConnectedState)
        return ERR_SEND_FAILED;
    if (!ZeloChannel::sendAll(&socket, line.toUtf8(), abort, waitMs()))
        return ERR_SEND_FAILED;
    QByteArray reply;
    const ZeloChannel::LineResult r = ZeloChannel::readLine(&socket, 255, reply, abort, waitMs());
    if (r == ZeloChannel::LineFailed)
        return ERR_RECEIVE_FAILED;
    const QStringList t = ZeloReply::tokens(reply);
    if (r == ZeloChannel::LineTooLong || t.isEmpty() || t.first() != command) {
        // The reply is the recorder's: a short hex prefix at most.
        QLOG_ERROR() << command << " - invalid response - bytes recvd: " << QString::number(reply.size())
                     << QString::fromLatin1(reply.left(16).toHex());
        return ERR_INVALID_RESPONSE;
    }
    return ERR_NONE;
}
