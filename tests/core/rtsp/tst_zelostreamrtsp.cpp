// IP camera video end to end: RTSP streams made by the IP camera owner open
// sessions on a real RTSP server (GStreamer, tests/rtsp/rtsp-server.py) and
// on a scripted RTSP peer, receive RTP, decode and deliver pictures, keep
// the session alive, report back over RTCP, reopen a silent session and
// tear everything down when they stop.
#include <QtTest>

#include <QImageReader>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtEndian>

#include <memory>

#include "QsLog.h"
#include "QsLogDest.h"
#include "clips.h"
#include "queuedspy.h"
#include "rtsp/gstserver.h"
#include "protocol/zeloconnectionmanager.h"
#include "base/zeloerror.h"
#include "discovery/zeloipcdiscovery.h"
#include "streams/zelostreambase.h"
#include "rtsp/zeloipcameraowner.h"
#include "rtsp/zelostreamrtsp.h"
#include "testsupport.h"

using namespace ZeloEnum;

namespace {

// SSRC stamped on every RTP packet of the camera's video and named, in hex, in its SETUP reply;
// receiver reports must echo it, and the strays of sendStray use another one.
const quint32 kCameraSsrc = 0x5EED1234;
// Session identifier given in the PLAY, TEARDOWN and GET_PARAMETER replies and in the SETUP
// reply's Session header; the tests expect the client to send it back on every later request.
const char* const kSessionId = "5A3C91";

// --- the scripted peer -------------------------------------------------------------

// An RTSP camera whose answers each test decides. It lives on a thread of
// its own, serves control connections on 127.0.0.1 and, after PLAY, sends an
// H.264 clip as RTP (RFC 6184: single NAL unit and FU-A packets), one
// picture every 40 ms, looping. Everything it receives is recorded.
class ScriptedCamera : public QObject
{
    Q_OBJECT
public:
    // What the camera answers, set per test through setScript and read under the mutex on the
    // camera's thread; a default Script answers every request with 200 and sends video until
    // PLAY's connection closes or TEARDOWN arrives.
    struct Script {
        // Body of a successful DESCRIBE reply; its size goes into Content-Length.
        QByteArray sdp;
        int describeStatus = 200;
        int setupStatus = 200;
        int playStatus = 200;
        int getParameterStatus = 200;
        // When false, DESCRIBE is still recorded and timestamped but gets no reply at all, so the
        // client is left waiting.
        bool answerDescribe = true;
        QByteArray rawDescribeReply;   // sent instead of the DESCRIBE reply when set
        bool splitReplies = false;     // replies arrive in three segments
        int padding = 0;               // bytes of an extra header in the DESCRIBE reply
        // Cleared by reportPortIsResetOnReopen so that the second session's SETUP reply gives the
        // client no RTCP destination.
        bool serverPort = true;        // SETUP reply names server_port
        // Goes into the timeout parameter of the SETUP reply's Session header.
        int sessionTimeout = 60;
        // Counted from the last PLAY, since PLAY resets the count, so each new session gets the
        // same number of packets again.
        int packetsPerSession = -1;    // then the camera goes silent
        bool crLineEnds = false;       // reply lines end with a lone CR
    };

    // `repeatParameterSets`: SPS and PPS go again in front of every slice of
    // a key picture after its first, as some cameras send them.
    explicit ScriptedCamera(const QByteArray& clip, bool repeatParameterSets = false)
    {
        // The last SPS and PPS seen so far, copied in front of later key slices when
        // repeatParameterSets is set.
        QByteArray sps;
        QByteArray pps;
        // Each access unit of the clip becomes one entry of pictures: the list of RTP payloads
        // that one tick sends.
        for (const QByteArray& au : TestClips::accessUnits(clip)) {
            QList<QByteArray> payloads;
            int keySlices = 0;
            QList<QByteArray> nals;
            for (QByteArray nal : TestClips::splitAnnexB(au)) {
                // RTP carries NAL units without Annex B start codes, so the 4- or 3-byte prefix is
                // removed.
                nal.remove(0, nal.startsWith(QByteArray("\x00\x00\x00\x01", 4)) ? 4 : 3);
                if (nal.isEmpty())
                    continue;
                // The low five bits of the NAL header are nal_unit_type: 7 is SPS, 8 is PPS and 5
                // is an IDR slice.
                const int type = nal.at(0) & 0x1F;
                if (type == 7)
                    sps = nal;
                if (type == 8)
                    pps = nal;
                // keySlices++ > 0 is false for the first IDR slice of the access unit, so only the
                // later ones get copies; a key picture in four slices gains three SPS and PPS
                // pairs.
                if (repeatParameterSets && type == 5 && keySlices++ > 0)
                    nals << sps << pps;
                nals.append(nal);
            }
            for (const QByteArray& nal : std::as_const(nals)) {
                // Units of up to 1200 bytes go whole, one per packet, as single NAL unit packets.
                if (nal.size() <= 1200) {
                    payloads.append(nal);
                    continue;
                }
                // The FU indicator keeps the forbidden and NRI bits of the original NAL header and
                // takes type 28, which marks FU-A.
                const char indicator = char((nal.at(0) & 0xE0) | 28);
                const int type = nal.at(0) & 0x1F;
                // Fragments start at byte 1 because the original header travels in the indicator
                // and FU header. Example: a 3000-byte unit gives at = 1, 1201, 2401 and fragments
                // of 1200, 1200 and 599 bytes; the first gets the start bit, and the third the end
                // bit since 2401 + 1200 >= 3000.
                for (int at = 1; at < nal.size(); at += 1200) {
                    char header = char(type);
                    if (at == 1)
                        header = char(header | 0x80);
                    if (at + 1200 >= nal.size())
                        header = char(header | 0x40);
                    payloads.append(QByteArray(1, indicator) + QByteArray(1, header) + nal.mid(at, 1200));
                }
            }
            // Pictures stay in clip order and are only read after this point; onTick sends one per
            // tick and loops back to the first.
            pictures.append(payloads);
        }
        // The sockets and timer made in begin are created on the camera's own thread, so they live
        // there; the blocking call returns only after begin has run, which makes port() and
        // rtcpPort() valid as soon as the constructor returns.
        moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(this, "begin", Qt::BlockingQueuedConnection);
    }
    ~ScriptedCamera() override
    {
        // end must run on the camera's thread, where the server and ticker live, before that
        // thread is stopped and joined.
        QMetaObject::invokeMethod(this, "end", Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    // May be changed in the middle of a test; the new script applies from the next request handled
    // or the next tick.
    void setScript(const Script& s)
    {
        QMutexLocker lock(&mutex);
        script = s;
    }
    quint16 port() const { return listenPort; }
    quint16 rtcpPort() const { return ownRtcpPort; }
    // Raw text of every request in arrival order, copied under the mutex because the camera's
    // thread appends to it.
    QStringList requests()
    {
        QMutexLocker lock(&mutex);
        return received;
    }
    // Only the first word of each request, for comparing the order of methods.
    QStringList methods()
    {
        QStringList out;
        for (const QString& r : requests())
            out.append(r.section(QLatin1Char(' '), 0, 0));
        return out;
    }
    // When each request of `method` arrived, in ms on the camera's clock.
    QList<qint64> arrivals(const QString& method)
    {
        QMutexLocker lock(&mutex);
        QList<qint64> out;
        // received and arrivedAt are appended together in handle, so the same index refers to the
        // same request.
        for (int i = 0; i < received.size(); ++i) {
            if (received.at(i).section(QLatin1Char(' '), 0, 0) == method)
                out.append(arrivedAt.at(i));
        }
        return out;
    }
    // Polls with qWait so the test thread keeps running its event loop, and with it the stream's
    // queued signals, while it waits; returns false when the method hasn't arrived count times
    // within timeoutMs.
    bool waitForMethod(const QString& method, int count = 1, int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (methods().count(method) < count && t.elapsed() < timeoutMs)
            QTest::qWait(10);
        return methods().count(method) >= count;
    }
    // Each RTCP datagram received, paired with the UDP port it came from.
    QList<QPair<QByteArray, quint16>> reports()
    {
        QMutexLocker lock(&mutex);
        return rtcpIn;
    }
    // RTP packets sent since the last PLAY.
    int packetsSent()
    {
        QMutexLocker lock(&mutex);
        return sent;
    }
    // RTP port the client named in its last SETUP; 0 before any SETUP.
    quint16 clientPort()
    {
        QMutexLocker lock(&mutex);
        return clientRtpPort;
    }
    // Only a gate read by onTick: the ticker keeps running while sending is off, it just sends
    // nothing.
    void setSending(bool on)
    {
        QMutexLocker lock(&mutex);
        sendingAllowed = on;
    }

public slots:
    // Datagrams of another stream from the camera's own address: RTP of the
    // video's payload type with another SSRC, and a runt.
    void sendStray(int count)
    {
        // A 200-byte packet of version 2 and payload type 96, like the video, but with its own
        // SSRC; its sequence numbers run from 0 to count - 1.
        QByteArray packet(200, char(0x55));
        packet[0] = char(0x80);
        packet[1] = char(96);
        qToBigEndian<quint32>(0xBADBAD, reinterpret_cast<uchar*>(packet.data()) + 8);
        packet[12] = char(0x7C);   // FU-A start of an IDR slice
        packet[13] = char(0x85);
        for (int i = 0; i < count; ++i) {
            qToBigEndian<quint16>(quint16(i), reinterpret_cast<uchar*>(packet.data()) + 2);
            // Sent from rtpOut, so the source address and port are the same as the real video's.
            rtpOut->writeDatagram(packet, QHostAddress::LocalHost, clientPort());
        }
        // Three bytes, shorter than the 12-byte RTP header; foreignDatagramsAreDropped counts it
        // as one more drop.
        rtpOut->writeDatagram(QByteArray("\x80\x60\x00", 3), QHostAddress::LocalHost, clientPort());
    }

private slots:
    // Runs on the camera's thread. Binding to port 0 lets the system pick a free port for each
    // socket on the loopback address.
    void begin()
    {
        clock.start();
        server = new QTcpServer(this);
        server->listen(QHostAddress::LocalHost, 0);
        listenPort = server->serverPort();
        connect(server, &QTcpServer::newConnection, this, &ScriptedCamera::onConnection);
        // The RTP sender is bound in advance so its port can be named as server_port in the SETUP
        // reply.
        rtpOut = new QUdpSocket(this);
        rtpOut->bind(QHostAddress(QHostAddress::LocalHost), 0);
        rtcpIn_ = new QUdpSocket(this);
        rtcpIn_->bind(QHostAddress(QHostAddress::LocalHost), 0);
        ownRtcpPort = rtcpIn_->localPort();
        connect(rtcpIn_, &QUdpSocket::readyRead, this, &ScriptedCamera::onRtcp);
        // A 40 ms interval gives 25 pictures a second; the timer is started only by a successful
        // PLAY.
        ticker = new QTimer(this);
        ticker->setInterval(40);
        connect(ticker, &QTimer::timeout, this, &ScriptedCamera::onTick);
    }
    void end()
    {
        // Connection sockets handed out by nextPendingConnection are children of the server, so
        // deleting it closes them as well.
        delete server;
        server = nullptr;
        ticker->stop();
    }
    void onConnection()
    {
        // Takes every pending connection, since one newConnection signal may stand for several.
        while (QTcpSocket* s = server->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s]() { onReadyRead(s); });
            // When the connection that sent PLAY closes, sending stops, so a client that is gone
            // without TEARDOWN gets no more video.
            connect(s, &QTcpSocket::disconnected, this, [this, s]() {
                if (s == playing)
                    stopSending();
                s->deleteLater();
            });
        }
    }
    void onRtcp()
    {
        while (rtcpIn_->hasPendingDatagrams()) {
            QByteArray d(int(rtcpIn_->pendingDatagramSize()), Qt::Uninitialized);
            quint16 from = 0;
            // The sender's port is kept so tests can check that reports leave from the client's
            // RTP port plus one.
            rtcpIn_->readDatagram(d.data(), d.size(), nullptr, &from);
            QMutexLocker lock(&mutex);
            rtcpIn.append(qMakePair(d, from));
        }
    }
    void onTick()
    {
        QMutexLocker lock(&mutex);
        if (!sendingAllowed)
            return;
        // Requires at least one access unit in the clip; picture is kept in range by the modulo
        // below.
        const QList<QByteArray>& payloads = pictures.at(picture);
        for (int i = 0; i < payloads.size(); ++i) {
            // The limit is checked for each packet, so silence can begin in the middle of a
            // picture.
            if (script.packetsPerSession >= 0 && sent >= script.packetsPerSession)
                return;
            QByteArray packet(12, '\0');
            uchar* h = reinterpret_cast<uchar*>(packet.data());
            h[0] = 0x80;
            // The marker bit is set on the last packet of a picture; payload type 96 matches the
            // SDP's rtpmap.
            h[1] = uchar((i + 1 == payloads.size() ? 0x80 : 0) | 96);
            // Wraps after 65535; each PLAY starts it again at 40000.
            qToBigEndian<quint16>(sequence++, h + 2);
            // All packets of one picture share one timestamp.
            qToBigEndian<quint32>(timestamp, h + 4);
            qToBigEndian<quint32>(kCameraSsrc, h + 8);
            packet += payloads.at(i);
            // Goes to the client_port from SETUP; before any SETUP that port is 0.
            rtpOut->writeDatagram(packet, QHostAddress::LocalHost, clientRtpPort);
            ++sent;
        }
        picture = (picture + 1) % pictures.size();
        // 3600 ticks of the 90 kHz RTP clock are 40 ms, the tick interval; PLAY doesn't reset the
        // timestamp, so it keeps growing across sessions.
        timestamp += 3600;
    }

private:
    // Called for the playing connection on TEARDOWN or disconnect; later ticks need a new PLAY to
    // start again.
    void stopSending()
    {
        ticker->stop();
        playing = nullptr;
    }

    void write(QTcpSocket* s, const QByteArray& bytes, bool split)
    {
        if (!split) {
            s->write(bytes);
            s->flush();
            return;
        }
        // Three segments, the last one after the blank line.
        const int blank = bytes.indexOf("\r\n\r\n");
        // Example: with the blank line at byte 96 the cuts are 48, 100 and the reply's size, so
        // half the header goes first, the rest of it up to the blank line second and the body
        // third; a cut not past from is skipped, so a reply without a body goes in two segments.
        const QList<int> cuts = {blank / 2, blank + 4, int(bytes.size())};
        int from = 0;
        for (int cut : cuts) {
            if (cut <= from)
                continue;
            s->write(bytes.mid(from, cut - from));
            s->flush();
            s->waitForBytesWritten(1000);
            // Flushing, waiting for the write and pausing 40 ms keep the segments apart, so the
            // client has to assemble a reply across several reads.
            QThread::msleep(40);
            from = cut;
        }
    }

    // Reason phrases for the statuses the tests use; any other status gets "Error".
    static QByteArray reason(int status)
    {
        switch (status) {
        case 200: return "OK";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 454: return "Session Not Found";
        case 501: return "Not Implemented";
        default: return "Error";
        }
    }

    // Bytes are gathered per connection and each request is cut off at its blank line; a partial
    // request stays in the buffer for the next read.
    void onReadyRead(QTcpSocket* s)
    {
        QByteArray& in = input[s];
        in += s->readAll();
        for (;;) {
            const int end = in.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray request = in.left(end + 4);
            in.remove(0, end + 4);
            handle(s, request);
        }
    }

    // The request is recorded with its arrival time before any reply is chosen, so even an
    // unanswered DESCRIBE shows up in requests() and arrivals().
    void handle(QTcpSocket* s, const QByteArray& request)
    {
        QMutexLocker lock(&mutex);
        received.append(QString::fromLatin1(request));
        arrivedAt.append(clock.elapsed());
        const QString text = QString::fromLatin1(request);
        const QString method = text.section(QLatin1Char(' '), 0, 0);
        QString cseq;
        // CSeq is echoed in the reply; the client_port of a Transport line is remembered both as
        // the RTP destination and for the SETUP reply.
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("CSeq:")))
                cseq = line.mid(5).trimmed();
            if (line.startsWith(QLatin1String("Transport:"))) {
                const int at = line.indexOf(QLatin1String("client_port="));
                if (at >= 0)
                    clientRtpPort = quint16(line.mid(at + 12).section(QLatin1Char('-'), 0, 0).toUInt());
            }
        }
        // Status line and CSeq for every reply; a 401 adds a Digest challenge, and openFailures
        // expects the stream to name that scheme in its log.
        auto head = [&](int status) {
            QByteArray h = "RTSP/1.0 " + QByteArray::number(status) + ' ' + reason(status) + "\r\nCSeq: "
                + cseq.toLatin1() + "\r\n";
            if (status == 401)
                h += "WWW-Authenticate: Digest realm=\"camera\", nonce=\"0a4f113b\"\r\n";
            return h;
        };
        // Session header used by the PLAY, TEARDOWN and GET_PARAMETER replies.
        const QByteArray session = QByteArray("Session: ") + kSessionId + "\r\n";
        QByteArray reply;
        if (method == QLatin1String("DESCRIBE")) {
            if (!script.answerDescribe)
                return;
            // A raw reply takes precedence over describeStatus and the SDP.
            if (!script.rawDescribeReply.isEmpty()) {
                reply = script.rawDescribeReply;
            } else if (script.describeStatus != 200) {
                reply = head(script.describeStatus) + "\r\n";
            } else {
                reply = head(200) + "Content-Type: application/sdp\r\n";
                // A padding of 6000 makes the DESCRIBE reply longer than 4096 bytes.
                if (script.padding > 0)
                    reply += "X-Padding: " + QByteArray(script.padding, 'p') + "\r\n";
                reply += "Content-Length: " + QByteArray::number(script.sdp.size()) + "\r\n\r\n" + script.sdp;
            }
        } else if (method == QLatin1String("SETUP")) {
            if (script.setupStatus != 200) {
                reply = head(script.setupStatus) + "\r\n";
            } else {
                // The Transport header echoes the client's pair, RTP on client_port and RTCP on
                // the next port.
                reply = head(200) + "Transport: RTP/AVP;unicast;client_port=" + QByteArray::number(clientRtpPort) + '-'
                    + QByteArray::number(clientRtpPort + 1);
                // server_port names rtpOut's port and then rtcpIn_'s port, which need not be
                // adjacent; receiver reports are expected at the second one.
                if (script.serverPort)
                    reply += ";server_port=" + QByteArray::number(rtpOut->localPort()) + '-'
                        + QByteArray::number(ownRtcpPort);
                // The ssrc parameter carries kCameraSsrc in hex; the timeout is the script's
                // sessionTimeout.
                reply += ";ssrc=5EED1234\r\nSession: " + QByteArray(kSessionId) + ";timeout="
                    + QByteArray::number(script.sessionTimeout) + "\r\n\r\n";
            }
        } else if (method == QLatin1String("PLAY")) {
            if (script.playStatus != 200) {
                reply = head(script.playStatus) + "\r\n";
            } else {
                reply = head(200) + session + "Range: npt=now-\r\n\r\n";
                // Each PLAY starts a fresh run: the packet count, picture and sequence are reset,
                // so packetsPerSession applies again to every session.
                sent = 0;
                picture = 0;
                sequence = 40000;
                playing = s;
                ticker->start();
            }
        } else if (method == QLatin1String("TEARDOWN")) {
            // TEARDOWN is always answered with 200, but it stops sending only when it comes on the
            // connection that sent PLAY.
            reply = head(200) + session + "\r\n";
            if (s == playing)
                stopSending();
        } else if (method == QLatin1String("GET_PARAMETER")) {
            // A scripted status here lets a test refuse GET_PARAMETER and see the client switch to
            // OPTIONS.
            reply = head(script.getParameterStatus) + session + "\r\n";
        } else {
            // OPTIONS, and any method not matched above, get this reply.
            reply = head(200) + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN, GET_PARAMETER\r\n\r\n";
        }
        // Only the part up to the blank line is changed, so the final "\r\n\r\n" becomes "\r\r";
        // the SDP body is converted by the test itself.
        if (script.crLineEnds) {
            const int blank = reply.indexOf("\r\n\r\n");
            if (blank >= 0)
                reply = reply.left(blank + 4).replace("\r\n", "\r") + reply.mid(blank + 4);
        }
        // split is read while the lock is held; the lock is released before writing because a
        // split write sleeps about 120 ms and the test thread's getters need the mutex meanwhile.
        const bool split = script.splitReplies;
        lock.unlock();
        write(s, reply, split);
    }

    // Thread on which the camera's sockets, timer and slots run.
    QThread thread;
    // Guards the state shared between the test thread and the camera's thread: script, received,
    // arrivedAt, rtcpIn, sent, clientRtpPort and sendingAllowed.
    QMutex mutex;
    Script script;
    QStringList received;
    QList<qint64> arrivedAt;   // of each received request
    QElapsedTimer clock;
    QList<QPair<QByteArray, quint16>> rtcpIn;
    // RTP payloads of each picture, built in the constructor.
    QList<QList<QByteArray>> pictures;
    // Bytes of an unfinished request, per control connection.
    QHash<QTcpSocket*, QByteArray> input;
    QTcpServer* server = nullptr;
    QUdpSocket* rtpOut = nullptr;
    QUdpSocket* rtcpIn_ = nullptr;
    QTimer* ticker = nullptr;
    // Connection whose PLAY started the ticker; its TEARDOWN or disconnect stops it.
    QTcpSocket* playing = nullptr;
    quint16 listenPort = 0;
    quint16 ownRtcpPort = 0;
    quint16 clientRtpPort = 0;
    // First sequence number of each session; keepAliveAndReceiverReports expects the reported
    // highest sequence above it.
    quint16 sequence = 40000;
    quint32 timestamp = 0;
    int picture = 0;
    int sent = 0;
    bool sendingAllowed = true;
};

} // namespace

// Each test gets a fresh ScriptedCamera and short report timing from init; cleanup stops any
// stream left in stream, restores default timings and checks that every port pair went back to the
// pool.
class TestZeloStreamRtsp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void gstreamerStreams_data();
    void gstreamerStreams();

    void sessionRequestsAndPictures_data();
    void sessionRequestsAndPictures();
    void keepAliveAndReceiverReports_data();
    void keepAliveAndReceiverReports();
    void reportPortIsResetOnReopen();
    void silentCameraIsReopened();
    void openFailures_data();
    void openFailures();
    void refusingCameraIsRetriedWithGrowingWaits();
    void stopAbortsPendingRequest();
    void foreignDatagramsAreDropped();
    void discoveryEndsItsOpenStreams();
    void cameraUrl_data();
    void cameraUrl();

private:
    // A stream of the IP camera owner on 127.0.0.1:port.
    ZeloStreamRTSP* makeStream(quint16 port, ZeloEnum::eResolutionType res = RES_HIGH);
    // Stops the stream, waits for its thread and deletes it on its thread.
    bool stopAndDelete(ZeloStreamRTSP*& stream);
    // An SDP with an H.264 section (control trackID=1). `shape`: "plain";
    // "H.265 first" (an H.265 section, trackID=0, in front); "no control"
    // (the H.264 section alone, without a=control).
    static QByteArray h264Sdp(bool sprop, bool audioFirst, const QString& shape = QStringLiteral("plain"));

    // Lives for the whole run and creates every stream, which then lives on the owner's thread.
    std::unique_ptr<ZeloIPCameraOwner> owner;
    // Null when the GStreamer server couldn't start; gstreamerStreams then skips with
    // gstSkipReason.
    std::unique_ptr<GstServer> gst;
    QString gstSkipReason;
    // low.h264, read once; it feeds the default camera and the reference decodes.
    QByteArray clip;
    std::unique_ptr<ScriptedCamera> camera;
    // Set by a test; cleanup stops and deletes it when it is still set.
    ZeloStreamRTSP* stream = nullptr;
    // Free port pairs before the test, compared again in cleanup.
    int freePortsBefore = 0;
};

void TestZeloStreamRtsp::initTestCase()
{
    // Registered so enums and ZeloFrame can travel in queued signals between the stream's thread
    // and the test thread; debug-level logging goes into logLines(), whose lines the tests count.
    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    QsLogging::Logger::instance().addDestination(logLines());
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_DEBUG);
    clip = TestClips::readData(QStringLiteral("low.h264"));
    QVERIFY(!clip.isEmpty());
    owner.reset(new ZeloIPCameraOwner);
    gst.reset(new GstServer);
    // A server that won't start fails no test: only gstreamerStreams depends on it and skips.
    if (!gst->start(gstSkipReason))
        gst.reset();
}

void TestZeloStreamRtsp::cleanupTestCase()
{
    // The server goes before the owner; the port goes back to 554, the value cameraUrl expects.
    gst.reset();
    owner.reset();
    ZeloIPCameraOwner::setRtspPort(554);
}

void TestZeloStreamRtsp::init()
{
    ZeloStreamRTSP::Timing t;
    // A 250 ms report interval lets the RTCP tests see several reports within a second or so.
    t.reportMs = 250;
    ZeloStreamRTSP::setTimingForTesting(t);
    ZeloStreamRunLoop::RetryBackoff backoff;
    backoff.baseMs = 5000;   // one attempt per failure case
    ZeloStreamRunLoop::setRetryBackoff(backoff);
    logLines()->clear();
    // Taken before this test's camera and stream exist, so any pair still taken at cleanup shows
    // up.
    freePortsBefore = ZeloConnectionManager::getInstance()->freePortCount();
    // Default camera sends low.h264 with its parameter sets in the SDP; tests replace the script,
    // or the camera for another clip.
    camera.reset(new ScriptedCamera(clip));
    ScriptedCamera::Script script;
    script.sdp = h264Sdp(true, false);
    camera->setScript(script);
}

void TestZeloStreamRtsp::cleanup()
{
    // The stream goes first, so its TEARDOWN reaches a camera still listening and its ports are
    // returned before the pool is counted.
    if (stream)
        stopAndDelete(stream);
    camera.reset();
    // Defaults are restored so one test's freeze time or backoff doesn't carry over into the next.
    ZeloStreamRTSP::setTimingForTesting(ZeloStreamRTSP::Timing());
    ZeloStreamRunLoop::setRetryBackoff(ZeloStreamRunLoop::RetryBackoff());
    // Every port pair taken by a session is back in the pool.
    QCOMPARE(ZeloConnectionManager::getInstance()->freePortCount(), freePortsBefore);
}

ZeloStreamRTSP* TestZeloStreamRtsp::makeStream(quint16 port, ZeloEnum::eResolutionType res)
{
    // The port is a static read when the owner builds the URL, so it is set just before each
    // setupStream.
    ZeloIPCameraOwner::setRtspPort(port);
    // Null when the owner's stream isn't a ZeloStreamRTSP; tests check for that.
    return qobject_cast<ZeloStreamRTSP*>(owner->setupStream(QStringLiteral("127.0.0.1"), res));
}

bool TestZeloStreamRtsp::stopAndDelete(ZeloStreamRTSP*& s)
{
    // The spy exists before stopStream is called, so a streamStopped emitted right away isn't
    // missed.
    QueuedSpy stopped(s, SIGNAL(streamStopped()));
    const bool running = s->isRunning();
    s->stopStream();
    // A stream that wasn't running isn't expected to signal, so it counts as stopped.
    const bool ok = !running || stopped.wait(1, 20000);
    QPointer<ZeloStreamRTSP> guard(s);
    // Deletion is left to the owner's thread through deleteLater; the QPointer shows when it has
    // happened.
    s->deleteLater();   // on the owner's thread, which owns it
    s = nullptr;
    QElapsedTimer t;
    t.start();
    // qWait keeps the test thread's events flowing while the owner's thread deletes the stream.
    while (!guard.isNull() && t.elapsed() < 20000)
        QTest::qWait(10);
    // False if the stop wasn't signalled within 20 s or the object wasn't deleted within 20 s.
    return ok && guard.isNull();
}

QByteArray TestZeloStreamRtsp::h264Sdp(bool sprop, bool audioFirst, const QString& shape)
{
    // packetization-mode=1 allows the FU-A packets the camera sends for large units.
    QByteArray fmtp = "a=fmtp:96 packetization-mode=1";
    if (sprop) {
        const QByteArray clipBytes = TestClips::readData(QStringLiteral("low.h264"));
        QByteArray sps;
        QByteArray pps;
        // Only the first SPS and the first PPS of the clip go into the description.
        for (QByteArray unit : TestClips::splitAnnexB(clipBytes)) {
            // The type is read while the start code is still in front of the unit.
            const int type = TestClips::nalType(unit);
            unit.remove(0, unit.startsWith(QByteArray("\x00\x00\x00\x01", 4)) ? 4 : 3);
            if (type == 7 && sps.isEmpty())
                sps = unit;
            if (type == 8 && pps.isEmpty())
                pps = unit;
        }
        // Base64 of each unit without its start code, SPS and PPS separated by a comma.
        fmtp += ";sprop-parameter-sets=" + sps.toBase64() + ',' + pps.toBase64();
    }
    // The session-level control * makes the request URL the aggregate URL that tracks are resolved
    // against.
    QByteArray sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=Scripted\r\nt=0 0\r\na=control:*\r\n";
    const QByteArray audio = "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 MPEG4-GENERIC/16000/1\r\n"
                             "a=fmtp:97 streamtype=5;profile-level-id=15;mode=AAC-hbr;config=1408\r\n"
                             "a=control:trackID=2\r\n";
    // With the audio section first, its fmtp line comes before the video's.
    if (audioFirst)
        sdp += audio;
    if (shape == QLatin1String("H.265 first"))
        sdp += "m=video 0 RTP/AVP 98\r\na=rtpmap:98 H265/90000\r\na=control:trackID=0\r\n";
    sdp += "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n" + fmtp + "\r\n";
    // Without a=control on the H.264 section, SETUP goes to the aggregate URL, which is why that
    // row's setupPath is empty.
    if (shape != QLatin1String("no control"))
        sdp += "a=control:trackID=1\r\n";
    return sdp;
}

// --- against GStreamer ------------------------------------------------------------------

void TestZeloStreamRtsp::gstreamerStreams_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("format");
    // High resolution maps to /video/0 and decoded RGB pictures; low to /video/1 and pictures
    // passed on as JPEG.
    QTest::newRow("H.264 /video/0") << int(RES_HIGH) << int(STREAM_FORMAT_RGB);
    QTest::newRow("JPEG /video/1") << int(RES_LOW) << int(STREAM_FORMAT_JPEG);
}

void TestZeloStreamRtsp::gstreamerStreams()
{
    QFETCH(int, resolution);
    QFETCH(int, format);
    // Skipped with the reason start() gave when the server isn't running.
    if (!gst)
        QSKIP(qPrintable(gstSkipReason));
    stream = makeStream(gst->port, ZeloEnum::eResolutionType(resolution));
    QVERIFY(stream);
    // The expected path follows the rule cameraUrl also checks: values above 9 give /video/0,
    // others /video/1.
    QCOMPARE(stream->streamUrl(), QStringLiteral("rtsp://127.0.0.1:%1/video/%2").arg(gst->port).arg(resolution > 9 ? 0 : 1));
    // The stream lives on the owner's thread, not the test thread.
    QCOMPARE(stream->thread(), owner->ownerThread());
    FrameSink sink(stream);
    QueuedSpy connected(stream, SIGNAL(streamConnected()));
    QElapsedTimer sinceStart;
    sinceStart.start();
    stream->startStream(QUuid::createUuid().toString());
    // Up to 60 s for the first picture.
    QVERIFY(sink.wait(1, 60000));
    qInfo("first picture %lld ms after the start", sinceStart.elapsed());
    QCOMPARE(connected.size(), 1);
    // The codec chose the processor: decoded pictures or JPEG as sent.
    QCOMPARE(sink.frames.first().format(),
             format == STREAM_FORMAT_RGB ? ZeloFrameFormat::Rgb24 : ZeloFrameFormat::Jpeg);

    // Pictures keep coming.
    for (int batch = 0; batch < 5; ++batch) {
        const int before = sink.frames.size();
        // Five batches of five more pictures each, every batch allowed 60 s.
        QVERIFY2(sink.wait(before + 5, 60000), qPrintable(QStringLiteral("only %1 more pictures after batch %2")
                                                               .arg(sink.frames.size() - before).arg(batch)));
    }
    const bool canReadJpeg = QImageReader::supportedImageFormats().contains("jpeg");
    for (const ZeloFrame& f : std::as_const(sink.frames)) {
        if (format == STREAM_FORMAT_RGB) {
            // RGB24 at 320 by 240 is 320 * 240 * 3 = 230400 bytes per picture.
            QCOMPARE(QSize(f.width(), f.height()), QSize(320, 240));
            QCOMPARE(f.length(), 320 * 240 * 3);
        } else {
            const QByteArray jpeg(reinterpret_cast<const char*>(f.data()), f.length());
            // Each JPEG must begin with the SOI marker FF D8 and end with EOI FF D9.
            QVERIFY(jpeg.startsWith("\xff\xd8") && jpeg.endsWith("\xff\xd9"));
            // Pictures are decoded and measured only when Qt has a JPEG image plugin.
            if (canReadJpeg)
                QCOMPARE(QImage::fromData(jpeg, "JPEG").size(), QSize(320, 240));
        }
    }
    // Still one streamConnected after every batch: the stream never reopened its session.
    QVERIFY(connected.size() == 1);   // no reconnect on the way
    QVERIFY(stopAndDelete(stream));
}

// --- against the scripted peer -------------------------------------------------------

void TestZeloStreamRtsp::sessionRequestsAndPictures_data()
{
    QTest::addColumn<bool>("sprop");
    QTest::addColumn<bool>("audioFirst");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("crLineEnds");
    QTest::addColumn<QString>("sdpShape");
    QTest::addColumn<QString>("clipName");
    // The path appended to the stream's URL in the expected SETUP request.
    QTest::addColumn<QString>("setupPath");   // behind the stream's URL
    // Parameter sets only in the stream, the audio's fmtp line first, every
    // reply in three TCP segments.
    QTest::newRow("in-band parameter sets, split replies")
        << false << true << true << 0 << false << "plain" << "low.h264" << "/trackID=1";
    // A DESCRIBE reply of more than 4096 bytes.
    QTest::newRow("long reply, parameter sets described")
        << true << false << false << 6000 << false << "plain" << "low.h264" << "/trackID=1";
    // Both the reply headers and the SDP body use lone CR line ends.
    QTest::newRow("reply lines end with a lone CR")
        << true << false << false << 0 << true << "plain" << "low.h264" << "/trackID=1";
    // The H.265 section comes first with trackID=0, and the H.264 one must still be the one set
    // up.
    QTest::newRow("H.265 section first: the H.264 one is set up")
        << true << false << false << 0 << false << "H.265 first" << "low.h264" << "/trackID=1";
    QTest::newRow("one section without control: the aggregate URL")
        << true << false << false << 0 << false << "no control" << "low.h264" << "";
    // Key pictures in four slices, SPS and PPS repeated before each.
    QTest::newRow("sliced key pictures with repeated parameter sets")
        << false << false << false << 0 << false << "plain" << "slices.h264" << "/trackID=1";
}

void TestZeloStreamRtsp::sessionRequestsAndPictures()
{
    QFETCH(bool, sprop);
    QFETCH(bool, audioFirst);
    QFETCH(bool, split);
    QFETCH(int, padding);
    QFETCH(bool, crLineEnds);
    QFETCH(QString, sdpShape);
    QFETCH(QString, clipName);
    QFETCH(QString, setupPath);
    const QByteArray sent = TestClips::readData(clipName);
    // Only the sliced clip needs a camera that repeats parameter sets; low.h264 keeps the camera
    // made in init.
    if (clipName != QLatin1String("low.h264"))
        camera.reset(new ScriptedCamera(sent, true));
    ScriptedCamera::Script script;
    script.sdp = h264Sdp(sprop, audioFirst, sdpShape);
    // The SDP is converted here because the camera converts only the header part of its replies.
    if (crLineEnds)
        script.sdp.replace("\r\n", "\r");
    script.splitReplies = split;
    script.padding = padding;
    script.crLineEnds = crLineEnds;
    camera->setScript(script);

    stream = makeStream(camera->port());
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    // Past the second key picture of the sliced clip.
    const int compared = 30;
    // Two pictures beyond the compared ones are awaited.
    QVERIFY(sink.wait(compared + 2));

    // The pictures are the clip's, from its first one on.
    const QList<QImage> reference = TestClips::referenceDecode(sent);
    for (int i = 0; i < compared; ++i) {
        // A per-pixel difference of up to 2 is allowed between the stream's pictures and the
        // reference decode.
        const int diff = maxDiff(toImage(sink.frames.at(i)), reference.at(i));
        QVERIFY2(diff <= 2, qPrintable(QStringLiteral("picture %1 differs by %2").arg(i).arg(diff)));
    }

    const QString url = QStringLiteral("rtsp://127.0.0.1:%1/video/0").arg(camera->port());
    const quint16 p = stream->localRtpPort();
    // The RTP port comes from the connection manager's pool: at least 25000 and a multiple of 10,
    // with RTCP on the next port.
    QVERIFY(p >= 25000 && p % 10 == 0);
    // The stream is stopped first, so TEARDOWN is among the requests inspected below.
    QVERIFY(stopAndDelete(stream));
    QVERIFY(camera->waitForMethod(QStringLiteral("TEARDOWN")));
    const QStringList requests = camera->requests();
    QCOMPARE(camera->methods(), (QStringList{"DESCRIBE", "SETUP", "PLAY", "TEARDOWN"}));
    // The exact text of each request is checked, with CSeq counting 1 to 4 in order.
    QCOMPARE(requests.at(0), QStringLiteral("DESCRIBE %1 RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n").arg(url));
    QCOMPARE(requests.at(1), QStringLiteral("SETUP %1%2 RTSP/1.0\r\nCSeq: 2\r\n"
                                            "Transport: RTP/AVP;unicast;client_port=%3-%4\r\n\r\n")
                                 .arg(url, setupPath).arg(p).arg(p + 1));
    // Only the start of PLAY is fixed, so further headers may follow.
    QVERIFY(requests.at(2).startsWith(QStringLiteral("PLAY %1 RTSP/1.0\r\nCSeq: 3\r\nSession: 5A3C91\r\n").arg(url)));
    QCOMPARE(requests.at(3), QStringLiteral("TEARDOWN %1 RTSP/1.0\r\nCSeq: 4\r\nSession: 5A3C91\r\n\r\n").arg(url));
}

void TestZeloStreamRtsp::keepAliveAndReceiverReports_data()
{
    QTest::addColumn<int>("getParameterStatus");
    QTest::addColumn<QString>("laterKeepAlive");
    // GET_PARAMETER is answered, so it stays the keep-alive.
    QTest::newRow("GET_PARAMETER") << 200 << "GET_PARAMETER";
    // A 501 to GET_PARAMETER must make the client use OPTIONS from then on.
    QTest::newRow("OPTIONS once GET_PARAMETER is refused") << 501 << "OPTIONS";
}

void TestZeloStreamRtsp::keepAliveAndReceiverReports()
{
    QFETCH(int, getParameterStatus);
    QFETCH(QString, laterKeepAlive);
    ScriptedCamera::Script script;
    script.sdp = h264Sdp(true, false);
    script.sessionTimeout = 2;   // keep-alive every second
    script.getParameterStatus = getParameterStatus;
    camera->setScript(script);

    stream = makeStream(camera->port());
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(3));
    // The GET_PARAMETER row waits for a second GET_PARAMETER; the OPTIONS row waits for the first
    // OPTIONS after the refused GET_PARAMETER.
    QVERIFY(camera->waitForMethod(laterKeepAlive, laterKeepAlive == QLatin1String("OPTIONS") ? 1 : 2, 10000));
    // At one report every 250 ms, three reports need less than a second of video.
    QTRY_VERIFY_WITH_TIMEOUT(camera->reports().size() >= 3, 10000);

    // Everything after DESCRIBE, SETUP and PLAY is a keep-alive.
    QStringList keepAlives = camera->methods().mid(3);
    QCOMPARE(keepAlives.first(), QStringLiteral("GET_PARAMETER"));
    QCOMPARE(keepAlives.last(), laterKeepAlive);
    for (const QString& r : camera->requests().mid(3))
        QVERIFY(r.contains(QLatin1String("\r\nSession: 5A3C91\r\n")));

    // 32 bytes from our RTCP port: our SSRC, the camera's, its highest sequence.
    quint32 lastHighest = 0;
    for (const auto& report : camera->reports()) {
        const QByteArray& rr = report.first;
        QCOMPARE(rr.size(), 32);
        QCOMPARE(report.second, quint16(stream->localRtpPort() + 1));
        const uchar* w = reinterpret_cast<const uchar*>(rr.constData());
        // RTCP header word: version 2 with one report block, packet type 201 (receiver report) and
        // length 7, i.e. 32 / 4 - 1 words.
        QCOMPARE(qFromBigEndian<quint32>(w), 0x81C90007u);
        QCOMPARE(qFromBigEndian<quint32>(w + 4), stream->clientSsrc());
        QCOMPARE(qFromBigEndian<quint32>(w + 8), kCameraSsrc);
        // Fraction lost and cumulative packets lost share this word.
        QCOMPARE(qFromBigEndian<quint32>(w + 12), 0u);   // nothing lost on the loopback
        const quint32 highest = qFromBigEndian<quint32>(w + 16);
        // Extended highest sequence received; each session starts at 40000, so it is above that
        // once packets have come, and it never goes down from one report to the next.
        QVERIFY(highest > 40000 && highest >= lastHighest);
        lastHighest = highest;
    }
    // The client picks its own SSRC, non-zero and different from the camera's.
    QVERIFY(stream->clientSsrc() != 0 && stream->clientSsrc() != kCameraSsrc);
}

void TestZeloStreamRtsp::reportPortIsResetOnReopen()
{
    stream = makeStream(camera->port());
    FrameSink sink(stream);
    QueuedSpy stopped(stream, SIGNAL(streamStopped()));
    stream->startStream(QUuid::createUuid().toString());
    // The first session, whose SETUP reply named server_port, has already sent reports.
    QTRY_VERIFY_WITH_TIMEOUT(!camera->reports().isEmpty(), 10000);

    // The next session's SETUP reply names no server_port: nowhere to report to.
    ScriptedCamera::Script script;
    script.sdp = h264Sdp(true, false);
    script.serverPort = false;
    camera->setScript(script);
    // The same stream object is restarted, so the first session's report port must not carry over
    // into the second.
    stream->stopStream();
    QVERIFY(stopped.wait(1, 10000));
    stream->startStream(QUuid::createUuid().toString());
    // Waits for the second session's PLAY.
    QVERIFY(camera->waitForMethod(QStringLiteral("PLAY"), 2));
    const int reports = camera->reports().size();
    const int frames = sink.frames.size();
    QVERIFY(sink.wait(frames + 20));   // 800 ms of pictures, three report periods
    // No report has arrived since the second session started.
    QCOMPARE(camera->reports().size(), reports);
}

void TestZeloStreamRtsp::silentCameraIsReopened()
{
    ZeloStreamRTSP::Timing t;
    // 700 ms without packets counts as a frozen stream.
    t.freezeMs = 700;
    ZeloStreamRTSP::setTimingForTesting(t);
    ScriptedCamera::Script script;
    script.sdp = h264Sdp(true, false);
    // PLAY resets the camera's count, so the reopened session gets another 40 packets.
    script.packetsPerSession = 40;   // about a second of video, then silence
    camera->setScript(script);

    stream = makeStream(camera->port());
    FrameSink sink(stream);
    QueuedSpy interrupted(stream, SIGNAL(streamInterrupted()));
    QueuedSpy connected(stream, SIGNAL(streamConnected()));
    stream->startStream(QUuid::createUuid().toString());
    // First connected, then interrupted once the packets stop, then connected a second time by the
    // new session.
    QVERIFY(connected.wait(1));
    QVERIFY(interrupted.wait(1, 10000));
    QVERIFY(connected.wait(2, 10000));
    const int before = sink.frames.size();
    QVERIFY(before > 0);
    QVERIFY(sink.wait(before + 5));   // the new session delivers again
    // Both the freeze and the reconnection are logged.
    QVERIFY(logLines()->count(QStringLiteral(" stream froze, retrying...")) >= 1);
    QVERIFY(logLines()->count(QStringLiteral(" stream reconnected")) >= 1);
    // The silent session was left without TEARDOWN; a new one was set up.
    QCOMPARE(camera->methods().mid(0, 6), (QStringList{"DESCRIBE", "SETUP", "PLAY", "DESCRIBE", "SETUP", "PLAY"}));
}

void TestZeloStreamRtsp::openFailures_data()
{
    QTest::addColumn<int>("describeStatus");
    QTest::addColumn<int>("setupStatus");
    QTest::addColumn<int>("playStatus");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("sdp");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<QString>("explanation");   // a further log line, once

    // A plain H.264 description used by every row that fails for another reason.
    const QByteArray video = h264Sdp(true, false);
    const QStringList describe{"DESCRIBE"};
    const QStringList setup{"DESCRIBE", "SETUP"};
    const QString none;
    QTest::newRow("DESCRIBE 404") << 404 << 200 << 200 << QByteArray() << video << int(ERR_STREAM_NOT_FOUND)
                                  << describe << none;
    // The user learns why: the camera wants credentials, which we do not send.
    const QString authentication = QStringLiteral(" the camera requires authentication, which this viewer does "
                                                  "not support - scheme \"Digest\"");
    QTest::newRow("DESCRIBE 401") << 401 << 200 << 200 << QByteArray() << video << int(ERR_RTSP_DESCRIBE_FAILED)
                                  << describe << authentication;
    QTest::newRow("SETUP 401") << 200 << 401 << 200 << QByteArray() << video << int(ERR_RTSP_SETUP_FAILED) << setup
                               << authentication;
    QTest::newRow("SETUP 454") << 200 << 454 << 200 << QByteArray() << video << int(ERR_RTSP_SETUP_FAILED) << setup
                               << none;
    QTest::newRow("SETUP 404") << 200 << 404 << 200 << QByteArray() << video << int(ERR_STREAM_NOT_FOUND) << setup
                               << none;
    // A refused PLAY is a failure, and the session set up for it is ended.
    QTest::newRow("PLAY 454") << 200 << 200 << 454 << QByteArray() << video << int(ERR_RTSP_PLAY_FAILED)
                              << QStringList{"DESCRIBE", "SETUP", "PLAY", "TEARDOWN"} << none;
    // An HTTP status line where an RTSP one is expected.
    QTest::newRow("not RTSP") << 200 << 200 << 200 << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n")
                              << video << int(ERR_INVALID_RESPONSE) << describe << none;
    // A 200 reply to DESCRIBE without an SDP body.
    QTest::newRow("no description") << 200 << 200 << 200 << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n") << video
                                    << int(ERR_INVALID_SDP) << describe << none;
    // Neither description has an H.264 section, so no SETUP is sent.
    QTest::newRow("audio only") << 200 << 200 << 200 << QByteArray()
                                << QByteArray("v=0\r\ns=a\r\nm=audio 0 RTP/AVP 0\r\na=control:a\r\n")
                                << int(ERR_CODEC_NOT_SUPPORTED) << describe << none;
    QTest::newRow("H.265 only") << 200 << 200 << 200 << QByteArray()
                                << QByteArray("v=0\r\ns=a\r\nm=video 0 RTP/AVP 98\r\na=rtpmap:98 H265/90000\r\n"
                                              "a=control:v\r\n")
                                << int(ERR_CODEC_NOT_SUPPORTED) << describe << none;
}

void TestZeloStreamRtsp::openFailures()
{
    QFETCH(int, describeStatus);
    QFETCH(int, setupStatus);
    QFETCH(int, playStatus);
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, sdp);
    QFETCH(int, error);
    QFETCH(QStringList, methods);
    QFETCH(QString, explanation);
    ScriptedCamera::Script script;
    script.sdp = sdp;
    script.describeStatus = describeStatus;
    script.setupStatus = setupStatus;
    script.playStatus = playStatus;
    script.rawDescribeReply = raw;
    camera->setScript(script);

    stream = makeStream(camera->port());
    QueuedSpy interrupted(stream, SIGNAL(streamInterrupted()));
    QueuedSpy connected(stream, SIGNAL(streamConnected()));
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(interrupted.wait(1, 10000));
    // Waits for the last expected method as many times as it appears in the list; the PLAY 454 row
    // waits for one TEARDOWN.
    QVERIFY(camera->waitForMethod(methods.last(), methods.count(methods.last())));
    QString text = ZeloError::getInstance()->errorString(ZeloEnum::eErrorType(error));
    // The failure is logged once; the 5000 ms backoff from init leaves no second attempt within
    // this test.
    QTRY_COMPARE_WITH_TIMEOUT(logLines()->count(QStringLiteral(" rtsp session failed to open - ")), 1, 5000);
    // The log line carries ZeloError's text for the expected error.
    QCOMPARE(logLines()->count(text), 1);
    if (!explanation.isEmpty())
        QCOMPARE(logLines()->count(explanation), 1);
    QVERIFY(stopAndDelete(stream));
    // The camera saw exactly the expected methods, in order, with nothing after the failure.
    QCOMPARE(camera->methods(), methods);
    QCOMPARE(connected.size(), 0);
}

void TestZeloStreamRtsp::refusingCameraIsRetriedWithGrowingWaits()
{
    // A camera that refuses (as one that locks accounts after failed
    // logins does) is not hammered: the wait doubles up to the cap, and
    // the failure is logged and signalled once.
    ZeloStreamRunLoop::RetryBackoff backoff;
    // Waits start at 100 ms and double after each failure up to 800 ms.
    backoff.baseMs = 100;
    backoff.capMs = 800;
    ZeloStreamRunLoop::setRetryBackoff(backoff);
    ScriptedCamera::Script script;
    script.sdp = h264Sdp(true, false);
    script.describeStatus = 401;
    camera->setScript(script);
    stream = makeStream(camera->port());
    QueuedSpy interrupted(stream, SIGNAL(streamInterrupted()));
    stream->startStream(QUuid::createUuid().toString());
    // Seven DESCRIBEs need about 3100 ms of waits plus the time for each request.
    QVERIFY(camera->waitForMethod(QStringLiteral("DESCRIBE"), 7, 30000));
    // Waits of 100, 200, 400, 800, 800, 800 ms after each failure: the
    // gaps between the requests' arrivals only grow, and the last ones are
    // the cap (a loaded machine makes them longer, never shorter).
    const QList<qint64> at = camera->arrivals(QStringLiteral("DESCRIBE"));
    QVERIFY(at.size() >= 7);
    // The fifth to seventh attempts follow 800 ms waits; the 700 ms bound leaves 100 ms of margin
    // below the cap.
    for (int i = 4; i < 7; ++i)
        QVERIFY2(at.at(i) - at.at(i - 1) >= 700,
                 qPrintable(QStringLiteral("attempt %1 came %2 ms after the one before").arg(i + 1).arg(at.at(i) - at.at(i - 1))));
    // The fourth attempt follows the 400 ms wait; 350 leaves 50 ms of margin.
    QVERIFY(at.at(3) - at.at(2) >= 350);
    // Seven failed attempts produce one streamInterrupted and one failure log line.
    QCOMPARE(interrupted.size(), 1);
    QCOMPARE(logLines()->count(QStringLiteral(" rtsp session failed to open - ")), 1);
}

void TestZeloStreamRtsp::stopAbortsPendingRequest()
{
    ScriptedCamera::Script script;
    // The camera records DESCRIBE and never answers it.
    script.answerDescribe = false;
    camera->setScript(script);
    stream = makeStream(camera->port());
    QueuedSpy stopped(stream, SIGNAL(streamStopped()));
    QueuedSpy interrupted(stream, SIGNAL(streamInterrupted()));
    stream->startStream(QUuid::createUuid().toString());
    // The DESCRIBE is outstanding at the moment stop is called.
    QVERIFY(camera->waitForMethod(QStringLiteral("DESCRIBE")));
    QElapsedTimer t;
    t.start();
    stream->stopStream();
    QVERIFY(stopped.wait(1, 20000));
    // The reply would have been awaited for 15 s.
    QVERIFY2(t.elapsed() < 5000, qPrintable(QStringLiteral("stop took %1 ms").arg(t.elapsed())));
    // Aborting the pending request on stop doesn't report a failure.
    QCOMPARE(interrupted.size(), 0);   // a stop is no failure
    // No RTP port is held after the stop; cleanup's pool count confirms the pair was returned.
    QCOMPARE(stream->localRtpPort(), quint16(0));
}

void TestZeloStreamRtsp::foreignDatagramsAreDropped()
{
    stream = makeStream(camera->port());
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(3));

    // Another host: 127.0.0.2 is on the loopback too.
    QUdpSocket other;
    const bool otherHost = other.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
    const int strays = 30;
    if (otherHost) {
        QByteArray packet(100, '\0');
        packet[0] = char(0x80);
        packet[1] = char(96);
        // These carry the camera's own SSRC, so only their address sets them apart.
        qToBigEndian<quint32>(kCameraSsrc, reinterpret_cast<uchar*>(packet.data()) + 8);
        for (int i = 0; i < strays; ++i)
            other.writeDatagram(packet, QHostAddress::LocalHost, camera->clientPort());
    }
    // The camera's own address, another SSRC; and a runt.
    QMetaObject::invokeMethod(camera.get(), "sendStray", Qt::BlockingQueuedConnection, Q_ARG(int, strays));
    // With the second address bound that is 30 + 30 + 1 = 61 drops, without it 31.
    const int expectedDrops = (otherHost ? strays : 0) + strays + 1;
    QTRY_COMPARE_WITH_TIMEOUT(stream->droppedPackets(), expectedDrops, 5000);

    // Every packet of the camera's stream and nothing else was taken.
    camera->setSending(false);
    QTRY_COMPARE_WITH_TIMEOUT(stream->acceptedPackets(), camera->packetsSent(), 5000);
    const QList<QImage> reference = TestClips::referenceDecode(clip);
    // Up to 20 pictures still match the reference decode, so the strays, among them FU-A starts
    // with another SSRC, didn't disturb the picture stream.
    for (int i = 0; i < qMin(sink.frames.size(), 20); ++i)
        QVERIFY(maxDiff(toImage(sink.frames.at(i)), reference.at(i)) <= 2);
}

void TestZeloStreamRtsp::discoveryEndsItsOpenStreams()
{
    // The search window goes while its preview plays: the stream's thread
    // closes the session (and gives its ports back to the camera owner)
    // before that owner goes.
    ZeloIPCameraOwner::setRtspPort(camera->port());
    auto* discovery = new ZeloIPCDiscovery;
    // s isn't kept in the fixture's stream member, so cleanup doesn't touch it; ending it is left
    // to deleting discovery.
    ZeloStreamBase* s = discovery->setupStream(QStringLiteral("127.0.0.1"), RES_HIGH);
    QVERIFY(s);
    QueuedSpy connected(s, SIGNAL(streamConnected()));
    s->startStream(QUuid::createUuid().toString());
    QVERIFY(connected.wait(1, 10000));
    // The session is open on the camera when discovery is deleted.
    QVERIFY(s->runLoop().isSessionOpen());
    delete discovery;
    // TEARDOWN reaches the camera; cleanup's port count confirms that the session's ports went
    // back.
    QVERIFY(camera->waitForMethod(QStringLiteral("TEARDOWN")));
}

void TestZeloStreamRtsp::cameraUrl_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("res");
    QTest::addColumn<QString>("url");
    // The default RTSP port 554 appears in every accepted URL.
    QTest::newRow("high") << "10.0.0.7" << int(RES_HIGH) << "rtsp://10.0.0.7:554/video/0";
    QTest::newRow("low") << "10.0.0.7" << int(RES_LOW) << "rtsp://10.0.0.7:554/video/1";
    // 9 gets /video/1, as RES_LOW does.
    QTest::newRow("9") << "10.0.0.7" << 9 << "rtsp://10.0.0.7:554/video/1";
    // Each of these rows expects an empty URL: only the dotted four-part IPv4 form above yields
    // one.
    QTest::newRow("path injection") << "10.0.0.7/evil" << int(RES_LOW) << QString();
    QTest::newRow("host name") << "camera.local" << int(RES_LOW) << QString();
    QTest::newRow("ipv6") << "::1" << int(RES_LOW) << QString();
    QTest::newRow("credentials") << "user@10.0.0.7" << int(RES_LOW) << QString();
    QTest::newRow("short form") << "10.7" << int(RES_LOW) << QString();
}

void TestZeloStreamRtsp::cameraUrl()
{
    QFETCH(QString, ip);
    QFETCH(int, res);
    // Earlier tests left the static port set to a test server's port.
    ZeloIPCameraOwner::setRtspPort(554);
    // QTEST compares the result with the row's "url" column.
    QTEST(ZeloIPCameraOwner::cameraUrl(ip, ZeloEnum::eResolutionType(res)), "url");
}

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestZeloStreamRtsp)
#include "tst_zelostreamrtsp.moc"
