#ifndef ZELOSTREAMRTSP_H
#define ZELOSTREAMRTSP_H

// Locks of ZeloStreamRTSP (no signal is emitted under it):
//
// | lock         | guards                                          | nesting                            |
// |--------------|-------------------------------------------------|------------------------------------|
// | sessionLock  | opening, closing and each datagram's processing | before the context table's         |
// |              | (the stream thread's own)                       | contextLock (a request's address)  |

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutex>
#include <QString>

#include <atomic>
#include <memory>

#include "rtsp/zelortcp.h"
#include "streams/zeloprocessstreambase.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamsession.h"

class QAbstractSocket;
class QTcpSocket;
class QUdpSocket;
struct ZeloRtspReply;

// The stream of a directly viewed IP camera: RTSP 1.0 (RFC 2326) over TCP
// for control, RTP over unicast UDP for the video, RTCP receiver reports
// back to the camera (RFC 3550). Its thread opens the session (DESCRIBE,
// SETUP, PLAY), receives and depacketises the video (H.264 or JPEG), keeps
// the session alive, reopens it after network errors or when the camera
// goes silent, and tears it down when the stream stops.
//
// Everything that comes from the camera is bounded and checked: replies are
// framed by their header block and Content-Length, the description is
// parsed line by line, and only datagrams from the camera's address with
// the video's payload type and the camera's SSRC reach the depacketiser.
//
// Its session (ZeloStreamSession, driven by the run loop) is one RTSP
// session: DESCRIBE, SETUP and PLAY to open, receiving and keeping it alive
// in each pass, TEARDOWN to close unless it broke.
//
// Threads: the session calls and everything they use run on the stream's
// thread; the getters of the state from any thread.
class ZeloStreamRTSP : public ZeloStreamBase, private ZeloStreamSession
{
    Q_OBJECT
public:
    enum rtspCommandType {
        RTSP_CMD_OPTIONS = 0,
        RTSP_CMD_DESCRIBE = 1,
        RTSP_CMD_ANNOUNCE = 2,
        RTSP_CMD_SETUP = 3,
        RTSP_CMD_SETUP_AUDIO = 4,
        RTSP_CMD_PLAY = 5,
        RTSP_CMD_PAUSE = 6,
        RTSP_CMD_TEARDOWN = 7,
        RTSP_CMD_GET_PARAMETER = 8,
        RTSP_CMD_SET_PARAMETER = 9
    };

    // Durations of the protocol; tests shorten them.
    struct Timing {
        int connectMs = 10000;    // TCP connect to the camera
        int replyMs = 15000;      // a reply to a request
        int teardownMs = 3000;    // the reply to TEARDOWN
        int reportMs = 11000;     // period of the receiver reports
        int freezeMs = 20000;     // no datagram for this long: the stream froze
    };
    static Timing timing();
    static void setTimingForTesting(const Timing& t);

    // Receive buffer asked for on the RTP socket (the system may cap it).
    static constexpr int kReceiveBufferBytes = 2 * 1024 * 1024;
    // One datagram: the largest UDP payload fits, nothing is cut.
    static constexpr int kDatagramBufferBytes = 65536;
    // A receive pass blocks this long at most on the RTP socket.
    static constexpr int kReceiveWaitMs = 20;
    // Datagrams taken in one pass before the other duties get a turn.
    static constexpr int kMaxDatagramsPerPass = 512;
    // Session timeout assumed when the camera names none (RFC 2326 12.37).
    static constexpr int kDefaultSessionTimeoutSecs = 60;

    ZeloStreamRTSP(ZeloStreamOwner* owner, int cameraNumber, ZeloEnum::eResolutionType resolution, QString url,
                   QUuid uuid, QObject* parent = nullptr);
    ~ZeloStreamRTSP() override;

    int getStreamProtocolType() const override { return STREAM_PROTOCOL_RTSP; }
    QString getStreamType() override { return QStringLiteral("RTSP"); }

    // The request text of `type` with the next CSeq (which it takes).
    QString rtspCommandString(rtspCommandType type);
    // The URL that SETUP names for a media control attribute: an absolute
    // "rtsp://" control as it is, else the control behind `base` (RFC 2326
    // C.1.1); empty when the control cannot go into a request line.
    static QString setupTarget(const QString& base, const QString& control);

    // State readable from any thread (diagnostics and tests).
    QString streamUrl() const { return url; }
    int serverPort() const { return rtspPort; }
    quint32 clientSsrc() const { return ownSsrcPublished.load(); }
    quint16 localRtpPort() const { return clientPortPublished.load(); }
    int acceptedPackets() const { return acceptedPublished.load(); }
    int droppedPackets() const { return droppedPublished.load(); }

private:
    // The session (stream thread, from the run loop).
    eErrorType openSession(const ZeloStreamContexts::Opening& opening) override;
    void sessionStarted() override;
    void sessionPass() override { receivePass(); }
    void closeSession() override;
    Failure openFailure(eErrorType err) override;

    // The URL the stream opens: `given` as it is when it is one, else behind
    // "rtsp://" and the owner's host.
    static QString cameraUrl(const ZeloStreamOwner* owner, const QString& given);
    eErrorType openRtspSession();
    eErrorType closeRtspSession();
    // One request and its reply; `abortable` requests give up as soon as the
    // stream is told to stop.
    eErrorType doRtspCommand(rtspCommandType type, ZeloRtspReply& reply, int timeoutMs, bool abortable = true);
    eErrorType sendRequest(rtspCommandType type, int& cseqSent, bool abortable);
    eErrorType readReply(int cseqSent, int timeoutMs, bool abortable, ZeloRtspReply& reply);
    eErrorType parseSdp(const ZeloRtspReply& reply, QByteArray& sps, QByteArray& pps);
    eErrorType bindPorts();
    bool connectControl();
    void releaseSockets();
    void releaseClientPort();

    void receivePass();
    void readMessageAndProcess();
    void pollControl();
    void sendKeepAlive();
    eErrorType sendReceiverReport();
    bool stopRequested() { return !runLoop().isActive(); }
    int keepAliveIntervalMs() const;

    QMutex sessionLock;                    // opening, closing and each datagram (the stream thread's own)
    std::unique_ptr<ZeloProcessStreamBase> processor;   // the depacketiser of the codec, kept across sessions
    source rtcpSource;
    bool sourceStarted = false;            // rtcpSource follows the camera's stream
    int videoCodec = 0;                    // ZeloEnum::eVideoEncoderType
    int videoPayloadType = -1;
    QString url;
    QString host;                          // the camera: the URL's host
    int rtspPort = 554;
    QTcpSocket* rtspSocket = nullptr;
    QUdpSocket* rtpSocket = nullptr;
    QUdpSocket* rtcpSocket = nullptr;
    QByteArray rtspInput;                  // bytes of the control connection not yet taken
    int cseq = 1;
    QString rtspSession;
    int sessionTimeoutSecs = kDefaultSessionTimeoutSecs;
    QString videoControl;
    QString audioControl;
    QString codecName;
    QString contentBase;
    QString setupUrl;                      // what SETUP names: the video's control URL
    quint16 clientPort = 0;
    int serverRtcpPort = 0;
    QHostAddress cameraAddress;
    int packetsReceived = 0;
    char* rtpBuffer = nullptr;
    QElapsedTimer lastReceiverReport;
    QElapsedTimer lastKeepAlive;
    QElapsedTimer lastPacket;
    quint32 serverSsrc = 0;
    bool ssrcLocked = false;
    quint32 ownSsrc = 0;
    bool keepAliveWithOptions = false;     // the camera refused GET_PARAMETER
    int keepAliveCseq = -1;
    bool authRequiredLogged = false;       // a 401 was logged since the last open
    Timing sessionTiming;                  // the durations in force for this session

    std::atomic<quint32> ownSsrcPublished{0};
    std::atomic<quint16> clientPortPublished{0};
    std::atomic<int> acceptedPublished{0};
    std::atomic<int> droppedPublished{0};
};

#endif // ZELOSTREAMRTSP_H
