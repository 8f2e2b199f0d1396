/*
 * Answers one-off questions to the recorder over the shared command channel: its server time, the
 * days with recordings, its web port, a camera's activity and a backup's size. Each query builds a
 * text request that carries the session id and hands it to the channel's `ask` or `askBlock` with
 * a callback that parses or logs the reply. The parsed reply becomes a value answer.
 * `fetchServerTime` keeps the time text under `timeMutex` and the GMT offset in an atomic;
 * `recordedDays` and `doGetActivityGraphData` rely on them. The web-port check probes the reported
 * port and then a fallback port with short-lived TCP sockets, whose waits come from the
 * process-wide `WebPortProbe` settings.
 */
#include "protocol/zelorecorderqueries.h"

#include <QDate>
#include <QDateTime>
#include <QMutexLocker>
#include <QTcpSocket>

#include "QsLog.h"
#include "protocol/zelocamerainventory.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zelorecordersession.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zelorecordeddays.h"
#include "streams/zeloframe.h"
#include "protocol/zeloproxyreply.h"
#include "streams/zelostreambase.h"

using namespace ZeloEnum;

namespace {

// Command words; `kActivityCmd` and `kEstimateCmd` also label this file's log lines.
const char* const kHttpPortCmd = "get_dvr_http_port";
const char* const kActivityCmd = "get_camera_activity";
const char* const kEstimateCmd = "backup_estimate_size";
// The highest camera number a backup mask carries (bit n = camera n).
constexpr int kMaxBackupCamera = 62;

// Guards `gWebPortProbe` for readers and writers on any thread; the getter hands back a copy, so
// no probe runs with this lock held.
QMutex gWebPortProbeMutex;
ZeloRecorderQueries::WebPortProbe gWebPortProbe;

} // namespace

ZeloRecorderQueries::WebPortProbe ZeloRecorderQueries::webPortProbe()
{
    QMutexLocker lock(&gWebPortProbeMutex);
    return gWebPortProbe;
}

void ZeloRecorderQueries::setWebPortProbe(const WebPortProbe& probe)
{
    QMutexLocker lock(&gWebPortProbeMutex);
    gWebPortProbe = probe;
}

ZeloRecorderQueries::ZeloRecorderQueries(ZeloCommandChannel* c, ZeloRecorderSession* s, ZeloCameraInventory* cams)
    : channel(c)
    , session(s)
    , cameras(cams)
{
}

QString ZeloRecorderQueries::serverDateTime() const
{
    // A copy is taken under the lock because `fetchServerTime` rewrites the text on the proxy
    // thread.
    QMutexLocker lock(&timeMutex);
    return serverDateTimeText;
}

// --- server time and recorded days ----------------------------------------------------

ZeloRecorderQueries::eErrorType ZeloRecorderQueries::fetchServerTime(QString* dateText)
{
    QString timeText;
    QString date;
    int offsetMinutes = 0;
    // The stored text and offset change only on success; after a failure the previous values stay.
    const eErrorType err = getServerDateTimeApi(timeText, date, offsetMinutes);
    if (err != ERR_NONE)
        return err;
    {
        QMutexLocker lock(&timeMutex);
        serverDateTimeText = timeText;
    }
    // Minutes become seconds, e.g. an offset of 330 minutes is stored as 19800 seconds.
    gmtOffset = offsetMinutes * 60;   // bounded to +-14 h by the reply's parser
    if (dateText)
        *dateText = date;
    return ERR_NONE;
}

ZeloRecorderQueries::eErrorType ZeloRecorderQueries::getServerDateTimeApi(QString& timeText, QString& dateText, int& gmtOffsetMinutes)
{
    const QString command = QStringLiteral("get_server_date_time");
    QByteArray reply;
    // The request is the command word, the session id and a newline; the raw reply comes back in
    // `reply` for the parser.
    const eErrorType err = channel->simpleCommand(command, command + QLatin1Char(' ') + session->sessionId() + QLatin1Char('\n'), 9,
                                         nullptr, &reply);
    if (err != ERR_NONE)
        return err;
    ZeloProxyReply::ServerTime time;
    // Any parse failure is logged as an out-of-range offset and reported as ERR_INVALID_RESPONSE,
    // whatever code `parseServerTime` returned.
    if (ZeloProxyReply::parseServerTime(reply, time) != ERR_NONE) {
        QLOG_ERROR() << channel->logName() << command << " - offset from GMT out of range:" << ZeloCommandChannel::printable(reply);
        return ERR_INVALID_RESPONSE;
    }
    gmtOffsetMinutes = time.offsetMinutes;
    timeText = time.timeText;
    dateText = time.dateText;
    return ERR_NONE;
}


ZeloRecorderQueries::eErrorType ZeloRecorderQueries::getRecordedDatesAPI(QString& days)
{
    const QString request = QStringLiteral("backup_get_recorded_days ") + session->sessionId() + QStringLiteral(" -1\n");
    // The lambda's result becomes the result of `ask`; `days` is written through the captured
    // reference.
    return channel->ask(
        request, ZeloProtocol::kTextReplySize,
        [&](const QByteArray& reply) { return ZeloProxyReply::parseRecordedDays(reply, days); },
        {ZeloCommandChannel::Link::Open, ZeloCommandChannel::Trace::Quiet});
}


ZeloRecorderQueries::RecordedDays ZeloRecorderQueries::recordedDays()
{
    QString dateText;
    QDate recorderDate;
    // A failed time fetch is only logged: `recorderDate` stays a null QDate and the local date is
    // used in its place below. The text is month.day.year, and one-digit fields need no leading
    // zero.
    if (fetchServerTime(&dateText) != ERR_NONE)
        QLOG_ERROR() << channel->logName() << " failed to get dvr server date time";
    else
        recorderDate = QDate::fromString(dateText, QStringLiteral("M.d.yyyy"));
    const QDate today = QDate::currentDate();
    RecordedDays answer;
    QString days;
    answer.error = getRecordedDatesAPI(days);
    // An exchange that succeeds with an empty day string still counts as an invalid reply, so
    // callers never get ERR_NONE with no days.
    if (answer.error == ERR_NONE && days.isEmpty())
        answer.error = ERR_INVALID_RESPONSE;
    if (answer.error != ERR_NONE)
        return answer;
    // The string counts back from the recorder's date (ours when it gave
    // none); days after ours are not shown.
    answer.days = ZeloRecordedDays::fromDayString(days, recorderDate.isValid() ? recorderDate : today, today);
    return answer;
}


void ZeloRecorderQueries::refreshRecordedDays()
{
    const RecordedDays answer = recordedDays();
    // A failure emits nothing, so listeners keep the last list they were given.
    if (answer.error == ERR_NONE)
        emit recordedDatesReceived(answer.days);
}


QString ZeloRecorderQueries::getHTTPPortAPI()
{
    const QString command = QLatin1String(kHttpPortCmd);
    const QString request = command + QLatin1Char(' ') + session->sessionId() + QLatin1Char('\n');
    QString port;   // empty when there is no answer
    // The result of `ask` is ignored: a channel failure and a reply the parser rejects both leave
    // `port` empty. Only a rejected reply is logged here.
    channel->ask(request, ZeloProtocol::kTextReplySize, [&](const QByteArray& reply) {
        int value = 0;
        if (ZeloProxyReply::parseHttpPort(reply, value) != ERR_NONE) {
            channel->logInvalid(command, reply, false);
            return ERR_INVALID_RESPONSE;
        }
        port = QString::number(value);
        return ERR_NONE;
    }, ZeloCommandChannel::Link::Open);
    return port;
}

bool ZeloRecorderQueries::connectToHostDVR(const QHostAddress& address, quint16 p)
{
    // The settings are copied once, so this probe uses one consistent set of waits even if
    // `setWebPortProbe` runs meanwhile.
    const WebPortProbe probe = webPortProbe();
    QTcpSocket probeSocket;
    const QString text = address.toString();
    // `connectSocket` waits up to `connectMs` and honours the channel's abort check.
    const bool ok = ZeloChannel::connectSocket(&probeSocket, text, p, channel->abortCheck(), probe.connectMs);
    if (!ok)
        QLOG_WARN() << channel->logName() << "TCP test connection to DVR: " << text << ":" << p << "has failed with error:"
                    << probeSocket.errorString();
    // The disconnect runs after a failed connect too. It waits only while the socket is not yet
    // unconnected, and `abort` then drops what is left before the socket on the stack is
    // destroyed.
    probeSocket.disconnectFromHost();
    if (probeSocket.state() != QAbstractSocket::UnconnectedState
        && !probeSocket.waitForDisconnected(probe.disconnectMs))
        QLOG_WARN() << channel->logName() << "TCP test disconnection to DVR: " << text << ":" << p << "has failed with error:"
                    << probeSocket.errorString();
    probeSocket.abort();
    return ok;
}

bool ZeloRecorderQueries::checkTCPSocketConnection(const QHostAddress& address, quint16 p)
{
    // Worst case with the default settings: two connect waits and a pause, about 15 seconds, plus
    // any disconnect waits.
    if (connectToHostDVR(address, p))
        return true;
    // The pause holds the request queue; a proxy being destroyed cuts it short.
    if (!channel->sleepUnlessDestroyed(webPortProbe().retryPauseMs))
        return false;
    return connectToHostDVR(address, p);
}

ZeloRecorderQueries::WebPort ZeloRecorderQueries::webPort()
{
    WebPort answer;
    // An empty reported port skips all probing: the answer has an empty `port` and `reach` stays
    // Reachable.
    QString httpPort = getHTTPPortAPI();
    const QString host = channel->host();
    if (!httpPort.isEmpty()) {
        const quint16 fallbackPort = webPortProbe().fallbackPort;
        const QString fallback = QString::number(fallbackPort);
        const QHostAddress address(host);
        // Trying both ports when neither answers takes two checks, about 30 seconds with the
        // default settings.
        if (!checkTCPSocketConnection(address, quint16(httpPort.toInt()))) {
            QLOG_WARN() << channel->logName() << "Connect to DVR with DVR HTTP port is failed: "
                        << host + QLatin1Char(':') + httpPort
                        << (QStringLiteral(" using default port:") + fallback).toUtf8().constData();
            // `host` and `reportedPort` are filled only on this path, when the reported port did
            // not answer.
            answer.host = host;
            answer.reportedPort = httpPort;
            if (checkTCPSocketConnection(address, fallbackPort)) {
                answer.reach = WebPort::FallbackReachable;
                // The answer switches to the fallback port only when the fallback answered; if
                // neither answered, `port` keeps the reported value and `reach` says Unreachable.
                httpPort = fallback;
                QLOG_INFO() << channel->logName() << "Success: Connect to DVR using default port worked: "
                            << host + QLatin1Char(':') + fallback;
            } else {
                answer.reach = WebPort::Unreachable;
                QLOG_WARN() << channel->logName() << "TCP socket test to connect to DVR using default port is also failed: "
                            << host + QLatin1Char(':') + fallback;
            }
        }
    }
    answer.port = httpPort;
    return answer;
}

// --- activity data ------------------------------------------------------------

ZeloRecorderQueries::eErrorType ZeloRecorderQueries::getCameraActivityApi(int cameraNumber, long long startTime, int durationSecs,
                                                           int samples, unsigned char** data, int& length)
{
    // The request fields are, in order: session id, camera, start (seconds since the epoch), span
    // in seconds, and number of samples.
    const QString request = QLatin1String(kActivityCmd) + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ')
        + QString::number(cameraNumber) + QLatin1Char(' ') + QString::number(startTime) + QLatin1Char(' ')
        + QString::number(durationSecs) + QLatin1Char(' ') + QString::number(samples) + QLatin1Char('\n');
    // The callback only logs; the data and its length come back through `data` and `length`,
    // limited to `kMaxBinaryBytes`.
    return channel->askBlock(request, ZeloProtocol::kMaxBinaryBytes, data, length,
                             [this](eErrorType err, const ZeloChannel::BlockInfo& info) {
        if (err == ERR_RECEIVE_FAILED) {
            if (info.stalled) {
                QLOG_ERROR() << channel->logName() << kActivityCmd << " - 0 byte response recived even after several retry";
            } else {
                channel->logReceiveError();
            }
        } else if (err == ERR_INVALID_RESPONSE) {
            // `noteErrorLogged` marks the kind, so later invalid replies that find it with
            // `errorAlreadyLogged` are not logged again.
            const bool repeat = channel->errorAlreadyLogged(ERR_INVALID_RESPONSE);
            if (!repeat && info.firstBytes.size() != 2) {
                // Binary reply: its size and a short hex prefix, never the bytes as text.
                QLOG_ERROR() << channel->logName() << kActivityCmd << " - invalid response - bytes recvd: "
                             << QString::number(info.firstBytes.size()) << " Buffer data: "
                             << QString::fromLatin1(info.firstBytes.left(16).toHex());
                channel->noteErrorLogged(ERR_INVALID_RESPONSE);
            }
        }
        // A refusal line ("ERROR") or "0 " leaves the channel in step: the
        // activity is missing, the connection and the requests queued behind
        // this one go on. Bytes of a malformed block may still be on their
        // way: askBlock marks the link broken then.
    }, {ZeloCommandChannel::Link::Session, ZeloCommandChannel::Trace::Quiet});   // no debug lines for this command
}

ZeloRecorderQueries::eErrorType ZeloRecorderQueries::doGetActivityGraphData(ZeloStreamBase* stream, int cameraNumber,
                                                             long long startTime, int durationSecs, int samples)
{
    // Without FEATURE_ACTIVITY no request goes out, and the empty frame below is still handed to
    // the stream.
    eErrorType result = ERR_FEATURE_NOT_SUPPORTED;
    ZeloFrame frame;
    if (session->features() & ZeloProtocol::FEATURE_ACTIVITY) {
        unsigned char* data = nullptr;
        int length = 0;
        result = getCameraActivityApi(cameraNumber, startTime, durationSecs, samples, &data, length);
        if (result == ERR_NONE) {
            frame = ZeloFrame(data, length, FRAME_ACTIVITY);
            // The frame's width becomes the span in seconds; its height is kept.
            frame.setSize(durationSecs, frame.height());
        } else {
            QLOG_ERROR() << channel->logName() << "Failed to get activity graph data from mobile server.";
        }
    }
    if (result != ERR_NONE) {
        // One byte of type FRAME_ACTIVITY means "no data".
        frame = ZeloFrame(1, FRAME_ACTIVITY);
        if (frame.data())
            frame.data()[0] = 0;
    }
    // The seconds become milliseconds and are shown at the recorder's offset, e.g. an offset of
    // 3600 gives +01:00. With a null stream only the result is returned.
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(startTime * 1000).toOffsetFromUtc(gmtOffset.load());
    if (stream)
        stream->playback().updateActivityData(frame, stamp);
    return result;
}


// --- backup estimate ----------------------------------------------------------

ZeloRecorderQueries::eErrorType ZeloRecorderQueries::getBackupEstimateSizeApi(long long cameraBitMask, long long time,
                                                               int durationSecs, long long& size)
{
    const QString command = QLatin1String(kEstimateCmd);
    // The request fields are, in order: session id, camera mask, start time, and span in seconds.
    const QString request = command + QLatin1Char(' ') + session->sessionId() + QLatin1Char(' ')
        + QString::number(cameraBitMask) + QLatin1Char(' ') + QString::number(time) + QLatin1Char(' ')
        + QString::number(durationSecs) + QLatin1Char('\n');
    // `size` is written by the parser; a reply it rejects is logged through `logInvalidSize`.
    return channel->ask(request, ZeloProtocol::kTextReplySize, [&](const QByteArray& reply) {
        if (ZeloProxyReply::parseBackupEstimate(reply, size) != ERR_NONE) {
            channel->logInvalidSize(command, reply);
            return ERR_INVALID_RESPONSE;
        }
        return ERR_NONE;
    }, {ZeloCommandChannel::Link::Session, ZeloCommandChannel::Trace::Quiet});
}

ZeloRecorderQueries::BackupEstimate ZeloRecorderQueries::backupEstimate(long long cameraBitMask, long long time,
                                                                         int durationSecs)
{
    BackupEstimate answer;
    // Without the feature the size is 0, not the default -1, and the recorder is not asked.
    if (!(session->features() & ZeloProtocol::FEATURE_BACKUP)) {
        answer.error = ERR_FEATURE_NOT_SUPPORTED;
        answer.size = 0;
        return answer;
    }
    // The total starts at -1, so a failed query is reported with that value unless the parser
    // wrote one.
    long long total = -1;
    answer.error = getBackupEstimateSizeApi(cameraBitMask, time, durationSecs, total);
    answer.size = total;
    if (answer.error != ERR_NONE) {
        QLOG_ERROR() << channel->logName() << "Getting Backup Estimate Size API has failed with retrun code:"
                     << int(answer.error);
        return answer;
    }
    // The breakdown by camera runs only for a positive total; a total of zero or below leaves
    // `cameraMask` at 0 and the list empty.
    if (total > 0) {
        // The answer's mask has bit n for camera n (no sign extension, so
        // camera 31 never stands for cameras 32 and above). A one-camera
        // query keeps the recorder's signed form while no camera above 31 is
        // asked (camera 31's signed bit also sets bits 32 to 63).
        const bool wide = (quint64(cameraBitMask) >> 32) != 0;
        for (int camera = 0; camera <= kMaxBackupCamera; ++camera) {
            // The shift is done on an unsigned value; with camera 62 as the limit, the sign bit 63
            // is never tested.
            const qint64 bit = qint64(quint64(1) << camera);
            if ((cameraBitMask & bit) == 0)
                continue;
            const QString name = cameras->cameraName(camera);
            long long size = 0;
            const qint64 query = camera < 32 && !wide ? ZeloProtocol::cameraBit(camera) : bit;
            // A camera whose own query fails is skipped: it ends up neither in `cameraMask` nor in
            // `noVideoCameras`.
            if (getBackupEstimateSizeApi(query, time, durationSecs, size) != ERR_NONE)
                continue;
            // A size of zero or below means the camera has no video in the span.
            if (size <= 0)
                answer.noVideoCameras.append(name);
            else
                answer.cameraMask |= bit;
        }
    }
    return answer;
}
