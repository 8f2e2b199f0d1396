#ifndef ZELODVRPROXY_H
#define ZELODVRPROXY_H

// Locks of ZeloDvrProxy (none is held while a signal is emitted, and none
// that a GUI-thread call takes is held across a recorder exchange):
//
// | lock           | guards                                                   | nesting                          |
// |----------------|----------------------------------------------------------|----------------------------------|
// | commandMutex   | the command channel: one exchange at a time              | first; camerasMutex, streamsMutex, |
// |                | (proxy thread only)                                      | sessionMutex may be taken inside |
// | camerasMutex   | `cameras` (records, thumbnails) and `dvrName`            | only a camera's thumbnailMutex   |
// |                |                                                          | is taken inside                  |
// | streamsMutex   | `streams` itself (the registry)                          | only a stream's wakeLock (its    |
// |                |                                                          | wake-ups) is taken inside        |
// | requestMutex   | `requests` (the queue)                                   | alone: nothing taken inside      |
// | sessionMutex   | `loginSessionId` against readers on other threads        | innermost                        |
// | audioMutex     | `audio`                                                  | before sessionMutex              |
// | backupMutex    | `backup`, `backupJobsFollowed`                           | alone; never while the worker is |
// |                |                                                          | joined or a signal is emitted    |
// | abortMutex     | the wake-up of pauses when `destroyPending` is set       | alone                            |
//
// The connection state has no lock: it belongs to the proxy thread, and
// other threads read its number (`connectionState`).

#include <QDate>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include "protocol/zelochannel.h"
#include "base/zeloenum.h"
#include "streams/zelostreamowner.h"

class QAbstractSocket;
class QTcpSocket;
class QThread;
class QTimer;
class ZeloCamera;
class ZeloDvrState;
class ZeloProcessAudioStream;
class ZeloProcessBackup;
class ZeloRequest;
class ZeloStreamBase;
class ZeloStreamContextBase;
struct ZeloStreamRef;

// The core-side handle on one recorder. It lives on a thread of its own (the
// proxy thread), speaks the recorder's line-based command protocol there,
// executes queued requests one by one, keeps the camera list with thumbnails
// current and survives the recorder going away and coming back.
//
// Its face: posting operations (`*Async` and the other request posters)
// that queue work for the proxy thread and return at once, getters that read
// state under short locks and never wait on the network, and signals,
// emitted on the proxy thread unless noted. Everything that blocks on the
// recorder is private and runs on the proxy thread.
//
// A second, reduced kind (the one-argument constructor) only owns the RTSP
// streams of directly viewed IP cameras: no lookup, no state, no requests.
class ZeloDvrProxy : public QObject, public ZeloStreamOwner
{
    Q_OBJECT
public:
    // Signal signatures name these types unqualified.
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;
    typedef ZeloEnum::eCameraStatus eCameraStatus;
    typedef ZeloEnum::ePlaybackSpeedType ePlaybackSpeedType;
    typedef ZeloEnum::eTimeSeekType eTimeSeekType;

    // Feature bits derived from the server version.
    enum Feature {
        FEATURE_PLAYBACK = 0x02,
        FEATURE_ACTIVITY = 0x10,
        FEATURE_RECORDED_DAYS = 0x20,
        FEATURE_BACKUP = 0x40
    };

    // Bits of the per-camera capability word (cameraFlags).
    enum CameraFlag {
        CAMFLAG_PERM_DENIED = 0x1,
        CAMFLAG_PLAYBACK_DENIED = 0x2,
        CAMFLAG_PAN_TILT = 0x4,
        CAMFLAG_ZOOM = 0x8,
        CAMFLAG_IRIS = 0x10,
        CAMFLAG_FOCUS = 0x20,
        CAMFLAG_PRESET = 0x40,
        CAMFLAG_AUDIO = 0x80,
        CAMFLAG_BACKUP_ALLOWED = 0x100
    };

    static const int kClientMajor = 3;
    static const int kClientMinor = 0;
    static const int kClientBuild = 11440;
    static const int kTextReplySize = 256;
    // The camera list is one line that grows with the names (long names on
    // a large recorder pass 32 KiB); it is read into a growing buffer up to
    // the channel's 1 MiB line bound.
    static const int kCameraListReplySize = 1 << 20;
    static const int kMaxThumbnailBytes = 200000;
    static const int kMaxBinaryBytes = 990000;

    // === GUI thread ==============================================================
    ZeloDvrProxy(QString host, QString port, QString user, QString password, QString deviceName,
                 bool lowBandwidth, QObject* parent = nullptr);
    explicit ZeloDvrProxy(QString ip, QObject* parent = nullptr);
    // Blocks until the proxy thread has run everything queued before and the
    // destroy handler; each exchange under way is cut short.
    ~ZeloDvrProxy() override;

    // Blocking check of a recorder before it is added (runs on the caller's
    // thread with a socket of its own; touches no proxy).
    static eErrorType checkConnection(QString ip, QString port, QString user, QString password);

    // IP-camera proxy: a new RTSP stream on the camera at `ip` (IPv4), owned
    // by the caller and living on this proxy's thread; null for an invalid
    // address.
    ZeloStreamBase* setupStream(QString ip, eResolutionType res);

    // --- audio channel -------------------------------------------------------------
    bool isCameraSupportAudio(int cameraNumber, bool highRes);
    void startAudioStream(int cameraNumber, bool highRes);
    void stopAudioStream(int cameraNumber, bool highRes);
    void startAudioPlayback(ZeloStreamContextBase* context);
    void stopAudioPlayback(ZeloStreamContextBase* context);

    // --- backup ----------------------------------------------------------------------
    bool backupVideoForCamera(qint64 cameraBitMask, qint64 timeval, int durationSecs, QString backupPath);
    void pauseBackup(bool pause);
    void backupCancel(bool isAll);

    // === Any thread: posting operations ===========================================
    // Each queues one request for the proxy thread and returns at once. A
    // stream or context pointer is never followed here: a stream that is
    // not (or no longer) registered makes the call a no-op, and the stream
    // is looked up again when the request runs.
    void connectToDvr();   // a connection-state step: in Disconnected it queues a connect
    void connectToDvrAsync();
    void destroyAsync();

    void setupStreamAsync(int cameraNumber, eResolutionType res, QString& streamId, bool playback, bool framePull);
    void closeStreamAsync(int cameraNumber, eResolutionType res);
    void closeStreamAsync(ZeloStreamBase* stream);
    void enableStreamAsync(ZeloStreamBase* stream, bool enable);

    void setupPlaybackAsync(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType,
                            QString tileId);
    void changePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context, ePlaybackSpeedType speed,
                             qint64 timeMsec, eTimeSeekType seekType);
    void closePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    void pausePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    void advanceFramePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context, uint count);
    void getCurrentPlaybackTimeAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context);

    void executeAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op, int preset);
    // `stream` and `previous` let a refused change put the stream's
    // resolution back (they may be left out).
    void executeEPTZChangeResCommand(eResolutionType res, int cameraNumber, QString cameraName,
                                     ZeloStreamBase* stream = nullptr, int previous = -1);

    void getDVRHTTPPort();
    void getRecordedVideoDates();
    void getActivityGraphDataAsync(ZeloStreamBase* stream, int cameraNumber, long long startTime, int durationSecs,
                                   int samples);
    void getBackupEstimateSize(long long cameraBitMask, int eventIndex, long long time, int durationSecs);
    // Queues "backup_cancel" for a backup the recorder named.
    void queueBackupCancel(const QString& backupSessionId);
    void setThumbnailUpdateIntervalSecs(int secs);

    // === Any thread: getters (short locks, never the network) =====================
    int connectionState() const;   // ZeloDvrState number, -1 for the IP-camera proxy

    QString cameraName(int cameraNumber);
    QString cameraRawName(int cameraNumber);
    int cameraStatus(int cameraNumber);
    int cameraType(int cameraNumber);
    int cameraPermission(int cameraNumber);
    int cameraFlags(int cameraNumber);
    int numCameras();
    void cameraNumbers(QList<int>& list);
    // The cached thumbnail: a new[] copy the caller owns, or the bytes.
    eErrorType cameraThumbnail(int cameraNumber, uchar** data, int& length);
    QByteArray cameraThumbnail(int cameraNumber);
    eErrorType getDvrName(QString& name);

    bool isCameraSupportsPTZ(int cameraNumber);
    bool isPTZCameraSupportsZoom(int cameraNumber);
    bool isPTZCameraSupportsIris(int cameraNumber);
    bool isPTZCameraSupportsFocus(int cameraNumber);
    bool isPTZCameraSupportsPreset(int cameraNumber);

    ZeloStreamBase* getStreamObject(int cameraNumber, eResolutionType res);
    // Whether `stream` is one of this proxy's registered streams (compared,
    // never followed).
    bool isRegistered(const ZeloStreamBase* stream);

    // UDP ports of the RTSP streams (connection manager pool).
    quint16 getFreePort();
    void releasePort(quint16 port);

    // The login session id for the channels' own threads (audio, backup).
    QString currentLoginSessionId() const;

    // Flags shared with the GUI-side recorder object, one word each: it reads
    // the first four and sets the last two.
    std::atomic<bool> loggedIn{false};
    std::atomic<int> featureMask{1};
    std::atomic<int> gmtOffsetSecs{0};
    std::atomic<int> thumbnailIntervalSecs{120};
    std::atomic<bool> paused{false};
    std::atomic<bool> markedForDeletion{false};

    // === Pure helpers (any thread) ====================================================
    static eErrorType checkServerVersionCompatibility(int major, int minor, int build, unsigned int& features);
    static QString hashKey(int cameraNumber, eResolutionType res);
    // The login line as sent (for tests of the wire text) and the form that
    // is safe to log, with the password and session id masked.
    static QString loginLine(const QString& user, const QString& password);
    static QString redactRequest(const QString& line);
    // User names and passwords travel as single blank-separated fields.
    static bool isSafeCredential(const QString& value);
    // Known speeds pass; anything else becomes SPEED_UNCHANGED.
    static int normaliseSpeed(int speed);
    // The PTZ command text for a direction and operation; empty for none.
    static QString ptzCommandText(int dir, int op);
    // The camera's bit in the masks of the backup estimate and download: the
    // 32-bit value 1 << n widened with its sign (camera 31 sets bits 31..63).
    static qint64 cameraBit(int cameraNumber);
    // The RTSP address of a directly viewed IP camera, or an empty string when
    // `ip` is not a valid IPv4 address (it comes from the network).
    static QString ipCameraUrl(const QString& ip, eResolutionType res);
    // Whether an address lies outside this machine's networks.
    bool isServerIpAddrWAN(const QString& serverAddress);

    // Settings tests change (process-wide).
    static void setIpCameraRtspPort(quint16 port);   // 554 unless a test changes it
    // The addresses of this machine used by the classification; an empty
    // list restores the real ones.
    static void setLocalAddressesForTesting(const QList<QHostAddress>& addresses);
    // The waits of the web-port probes and the port tried when the reported
    // one does not answer; tests shorten the waits and move the fallback off
    // port 80, which needs privileges.
    struct WebPortProbe {
        int connectMs = 5000;
        int retryPauseMs = 5000;
        int disconnectMs = 5000;
        quint16 fallbackPort = 80;
    };
    static WebPortProbe webPortProbe();
    static void setWebPortProbe(const WebPortProbe& probe);
    // The delay between a reconnect and the backup worker's reconnect.
    static void setBackupRestoreDelayMs(int ms);

signals:
    // Connection and cameras.
    void connectionClosed();
    void dvrReady(QString ip);
    void serverVersionChanged(QString ip, eErrorType status);
    void cameraAdded(int cameraNumber);
    void cameraRemoved(int cameraNumber);
    void cameraStatusChanged(int cameraNumber, eCameraStatus status, bool isDvrOffline);
    void cameraNameChanged(int cameraNumber, QString newName);
    void cameraPermissionChanged(int cameraNumber, int permission);
    void thumbnailUpdated(int cameraNumber);
    void notify();
    // Streams and queries.
    void streamReady(eErrorType err, int cameraNumber, eResolutionType res, QString streamId);
    void recordedDatesReceived(QString days);
    void serverHTTPPortRecieved(QString sDvrHTTPPort);
    void connectionToConfigPortFailsDefaultPortWorks(QString dvrIP, QString sHttpPort);
    void connectionToConfigPortAndDefaultPortFails(QString dvrIP, QString sHttpPort);
    void estimatedBackupSize(qlonglong newCameraBitMask, qlonglong size, QList<QString> noVideoCameraList,
                             int eventIndex);
    // Audio: emitted on the audio channel's thread. `samples` holds
    // sampleSize bytes of silent 16-bit samples.
    void nextAudioFrame(QByteArray samples, int sampleSize);
    void audioNetworkError();
    // Backup: emitted on the GUI thread (start, cancelled) or on the backup
    // worker's thread (the others).
    void startBackupVideoForCamera(qlonglong cameraBitMask, qlonglong timeval, int durationSecs,
                                   QString cameraBackupPath);
    void cameraFileEstimation(QString fileName, qlonglong estimateSize);
    void filegenerationProgress(int percent);
    void downloadProgress(qlonglong downloadSize);
    void backupCameraDownloadCompleted();
    void backupDownloadCompleted();
    void backupNetworkError();
    void backupOperationFailed(int errorCode);
    void backupCancelled(bool isAll);
    // Emitted on the calling thread.
    void thumbnailUpdateIntervalChanged(int secs);
    // Internal: emitted on the posting thread, runs the queue on the proxy thread.
    void requestPosted();

public slots:
    // Proxy thread: fetches one frame for the stream registered under hKey
    // and hands it to the stream's sendFrame.
    void getFrame(int cameraNumber, eResolutionType res, bool spspps, QString hKey);

public:
    // Any thread (a frame-pull stream's, by a direct connection of its
    // needFrame): queues a frame request. The requests queued when the
    // proxy thread gets to them go out in one write and their replies are
    // read back to back; each stream's sendFrame gets its answer.
    void queueFrameRequest(int cameraNumber, eResolutionType res, bool spspps, QString hKey);

    // The face a stream's run loop sees (any thread).
    bool ownerOnline() const override { return loggedIn; }
    bool ownerPaused() const override { return paused; }
    QString ownerHost() const override { return host; }
    QString ownerName() const override { return objectName(); }
    quint16 takeStreamPort() override { return getFreePort(); }
    void returnStreamPort(quint16 port) override { releasePort(port); }
    void askToEnableStream(ZeloStreamBase* stream) override { enableStreamAsync(stream, true); }
    void requestFrame(int cameraNumber, eResolutionType res, bool spspps, const QString& hashKey) override
    {
        queueFrameRequest(cameraNumber, res, spspps, hashKey);
    }

private slots:
    // Proxy thread.
    void update();   // the connection manager's tick
    void updateBackupProcessReConnection();
    void processNetworkError();
    eErrorType updateThumbnails();
    void checkIfHostIsOnWAN(QHostInfo hInfo);
    void executeRequest();

private:
    // The request objects call the handlers; the connection manager keys the
    // proxy by `uuid`. The stream classes still reach the host, the camera
    // names and the pause of playback on the proxy thread directly.
    friend class ZeloRequestConnect;
    friend class ZeloRequestDestroyProxy;
    friend class ZeloRequestSetupThumbnailUpdate;
    friend class ZeloRequestGetRecordedDates;
    friend class ZeloRequestSetupStream;
    friend class ZeloRequestCloseStream;
    friend class ZeloRequestEnableStream;
    friend class ZeloRequestPlayback;
    friend class ZeloRequestExecuteAPTZCommand;
    friend class ZeloRequestExecuteePTZChangeResCommand;
    friend class ZeloRequestGetHTTPPort;
    friend class ZeloRequestGetActivityGraph;
    friend class ZeloRequestGetEstimatedBackupSize;
    friend class ZeloRequestBackupCancel;
    friend class ZeloConnectionManager;
    friend class ZeloStreamBase;
    friend class ZeloStreamCustom;
    friend class ZeloStreamRTSP;
    // White-box checks of the suites.
    friend class TestZeloDvrProxy;
    friend class TestZeloQueries;
    friend class TestZeloAudio;
    friend class TestZeloBackup;
    friend class TestZeloStreamRtsp;
    // The connection was lost (closed, reset, or a reply broke the
    // framing), or a connect failed on the network: reconnect at once, then
    // after 0.5 s, doubling while it keeps failing, up to the housekeeping
    // tick (proxy thread). A failed connect stops scheduling once the wait
    // reaches the tick: the tick itself retries from then on.
    void reconnectSoon(bool afterFailedConnect = false);
    static const int kFirstReconnectPauseMs = 500;
    int reconnectAttempts = 0;       // proxy thread; reset by a good frame or poll
    bool reconnectScheduled = false; // proxy thread

    // Frame pulls waiting for the proxy thread.
    struct FramePull {
        int cameraNumber;
        eResolutionType res;
        bool spspps;
        QString hKey;
    };
    QMutex frameQueueMutex;          // guards frameQueue; innermost
    QList<FramePull> frameQueue;
    void serveFrameRequests();
    eErrorType frameRequestLine(int cameraNumber, eResolutionType res, bool spspps, const QString& playbackSessionId,
                                QString& command, QString& request);
    void logFrameRequest(const QString& request);
    // Reads one frame reply (the caller holds commandMutex); `channelBroken`
    // tells that no further reply can be read on this connection, and
    // `nothingToSend` that the recorder had no frame.
    eErrorType readFrameReply(const QString& command, int cameraNumber, unsigned char** data, int& length,
                              bool moreFollow, bool& channelBroken, bool* nothingToSend = nullptr);


    // --- request queue (any thread posts, the proxy thread runs) -------------------
    void postRequest(std::unique_ptr<ZeloRequest> request, bool front = false);
    // Work of the proxy itself, in the same queue.
    void postCall(std::function<int()> work);
    void postPlayback(int kind, ZeloStreamBase* stream, ZeloStreamContextBase* context,
                      ePlaybackSpeedType speed = ZeloEnum::SPEED_UNCHANGED, qint64 timeMsec = 0,
                      eTimeSeekType seekType = ZeloEnum::SEEK_NONE, const QString& tileId = QString(),
                      uint count = 0);
    // Any thread: the reference of a registered stream (empty when `stream`
    // is not registered). Proxy thread: the stream a reference names, or null.
    ZeloStreamRef streamRef(const ZeloStreamBase* stream) const;
    ZeloStreamBase* resolveStream(const ZeloStreamRef& ref) const;

    // --- lifecycle (proxy thread) --------------------------------------------------
    eErrorType doConnect();
    // The steps of a connect: the session (version, login, name), the
    // inventory (cameras, thumbnails, server time), the streams brought back,
    // and the bookkeeping of a failed attempt.
    eErrorType openSession(bool& loggedInThisAttempt, const char*& failedStep);
    eErrorType readInventory(const char*& failedStep);
    void restoreStreams();
    void announceConnected();
    void abandonConnect(bool loggedInThisAttempt);
    void setState(ZeloDvrState* next);
    void disconnectFromHost();
    eErrorType doSetupThumbnailUpdate();
    void doUpdateThumbnailUpdateIntervalSecs(int secs);
    eErrorType doDestroy();
    void destroyStreams();
    void cleanUp();
    void doGetDVRRecordedDates();
    bool isServerOnWAN();
    ZeloChannel::AbortCheck abortCheck() const;
    bool sleepUnlessDestroyed(int ms);
    // Stores a server-time answer (text and offset).
    void storeServerTime(const QString& timeText, int offsetMinutes);

    // --- command channel (proxy thread) -----------------------------------------
    bool connectToHost();
    eErrorType serverVersionApi();
    eErrorType loginApi(QString user, QString password);
    eErrorType loginApi();
    eErrorType logoutApi();
    eErrorType dvrNameApi(QString& name);
    eErrorType getServerDateTimeApi(QString& timeText, QString& dateText, int& gmtOffsetMinutes);
    QString getRecordedDatesAPI();
    // One exchange with a text reply; the caller holds commandMutex and has
    // checked the preconditions. `reply` is the received line.
    eErrorType exchangeText(const QString& request, int bufferSize, QByteArray& reply, bool debugLines = true);
    // Precondition of every command but version and login: 0, 6 or 11.
    eErrorType checkSession(bool needSession = true) const;
    bool sendRequest(const QString& request);
    void logSendLine(const QString& request);
    void logInvalid(const QString& command, const QByteArray& reply, bool commandInLiteral);
    // One text exchange under the command mutex: session checks, the request,
    // its echo and at least `minTokens` tokens.
    eErrorType simpleCommand(const QString& command, const QString& request, int minTokens,
                             QStringList* tokens = nullptr, QByteArray* rawReply = nullptr);
    // The request line of a per-camera command, or an empty string when the
    // camera is not listed.
    QString cameraCommand(const QString& command, int resolutionField, int cameraNumber);
    eErrorType issueGatedCommand(QString command, QString requestLine, bool gateOk, const char* gateText);
    void setLoginSessionId(const QString& sid);

    // --- cameras and thumbnails (proxy thread) ------------------------------------
    eErrorType getDvrCamerasApi();
    void sendCameraChangeSignals(bool isDvrOffline);
    eErrorType cameraThumbnailApi(int cameraNumber, uchar** data, int& length);
    void updateMissingThumbnails();
    // One field of a listed camera read under camerasMutex, or `fallback`.
    template <typename T, typename Read>
    T readCamera(int cameraNumber, T fallback, Read read);

    // --- streams (proxy thread) ------------------------------------------------------
    void closeStreamAsyncPrio(int cameraNumber, eResolutionType res);
    ZeloStreamBase* setupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback, bool framePull);
    eErrorType doSetupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback, bool framePull);
    eErrorType closeStream(ZeloStreamBase* stream);
    eErrorType closeStream(int cameraNumber, eResolutionType res);
    eErrorType doCloseStream(int cameraNumber, eResolutionType res);
    eErrorType doEnableStream(ZeloStreamBase* stream, bool enable);
    void streamListForCamera(int cameraNumber, QList<ZeloStreamBase*>& list);
    eErrorType startStreamApi(int cameraNumber, eResolutionType res, ZeloEnum::eStreamApiType apiType, QString& url);
    eErrorType getStreamParamsApi(int cameraNumber, eResolutionType res, ZeloEnum::eVideoEncoderType& codec);
    eErrorType stopStreamApi(int cameraNumber, eResolutionType res, ZeloEnum::eStreamApiType apiType);
    eErrorType closePlaybackStreamApi(QString playbackSessionId);
    eErrorType getFrameApi(int cameraNumber, eResolutionType res, bool spspps, unsigned char** data, int& length,
                           QString playbackSessionId);
    QString streamLogName(ZeloStreamBase* stream) const;

    // --- playback (proxy thread) -----------------------------------------------------
    eErrorType doSetupPlayback(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec,
                               eTimeSeekType seekType, QString tileID);
    eErrorType doChangePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context, ePlaybackSpeedType speed,
                                qint64 timeMsec, eTimeSeekType seekType);
    eErrorType doPausePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    eErrorType doAdvanceFramePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context, unsigned int count);
    eErrorType doClosePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    eErrorType doGetCurrentPlaybackTime(ZeloStreamBase* stream, QString sessionId);
    eErrorType doRestorePlayback(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    eErrorType openPlaybackStreamApi(int cameraNumber, eResolutionType res, bool framePull, QString& sessionId,
                                     QString& url);
    eErrorType startPlaybackStreamApi(QString sessionId, ePlaybackSpeedType speed, long long timeMsec,
                                      eTimeSeekType seekType);
    eErrorType frameAdvancePlaybackStreamApi(QString sessionId, unsigned int count);
    eErrorType getPlaybackParamsApi(QString sessionId, long long& positionMsec, int& speed,
                                    ZeloEnum::eVideoEncoderType& codec);
    eErrorType getCurrentPlaybackTimeApi(QString sessionId, long long& positionMsec);
    // Sends start_play_streaming when speed or seek type is given; the speed
    // actually sent, or -1 when nothing was sent.
    eErrorType startWithTable(const QString& sessionId, int speed, qint64 timeMsec, int seekType, int& sentSpeed);
    // A recorder's playback location as a full RTSP address on the
    // recorder's own host; empty when it names another host.
    QString completePlaybackUrl(const QString& location) const;

    // --- PTZ and ePTZ resolution (proxy thread) ----------------------------------------
    eErrorType doExecuteAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op,
                                    int preset);
    eErrorType doExecuteEPTZChangeResCommand(eResolutionType res, int cameraNumber, QString cameraName);
    eErrorType IssueAPTZCommandApi(QString command, QString requestLine);
    eErrorType IssueEPTZCommandApi(QString command, QString requestLine);

    // --- queries (proxy thread) ----------------------------------------------------------
    void doGetDVRHTTPPort();
    eErrorType doGetActivityGraphData(ZeloStreamBase* stream, int cameraNumber, long long startTime,
                                      int durationSecs, int samples);
    eErrorType doGetBackupEstimateSize(long long cameraBitMask, int eventIndex, long long time, int durationSecs);
    eErrorType doBackupCancel(QString backupSessionId);
    // The web port as the recorder reports it (1..65535 as text), empty on
    // any failure.
    QString getHTTPPortAPI();
    // On success *data is a new[] buffer of `length` bytes that the caller owns.
    eErrorType getCameraActivityApi(int cameraNumber, long long startTime, int durationSecs, int samples,
                                    unsigned char** data, int& length);
    eErrorType getBackupEstimateSizeApi(long long cameraBitMask, long long time, int durationSecs, long long& size);
    eErrorType backupCancelApi(QString backupSessionId, int& result);
    // The web-port probes: one attempt, a pause, one more attempt.
    bool checkTCPSocketConnection(QHostAddress address, quint16 port);
    bool connectToHostDVR(QHostAddress address, quint16 port);

    // --- audio and backup channels -----------------------------------------------------
    // Teardown on the proxy thread (disconnect and destroy).
    void deleteAudioChannel();
    void deleteBackupWorker();
    // After a connect: tell the backup worker, a little later, that the
    // recorder is back.
    void armBackupRestore();
    // The worker's signals reach these on the worker's thread; only the
    // jobs the GUI still follows get through to the proxy's signals.
    bool backupRelayOpen(bool ending);
    void relayFileEstimation(QString fileName, qlonglong estimateSize);
    void relayGenerationProgress(int percent);
    void relayDownloadProgress(qlonglong downloadSize);
    void relayCameraCompleted();
    void relayBackupCompleted();
    void relayNetworkError();
    void relayOperationFailed(int errorCode);

    // === Fields ==========================================================================
    // Set by the constructor, then read-only (the host lookup, which reports
    // before any request runs, replaces `host` on the proxy thread).
    QString host;
    QString port;
    QString deviceName;
    QUuid uuid;
    bool lowBandwidth = false;
    const bool recorderKind = false;   // false: the IP-camera proxy
    std::unique_ptr<QThread> proxyThread;
    // Proxy thread only.
    QString lookupHostName;
    QString user;
    QString password;
    QString serverDateTime;
    int serverMajor = 0;
    int serverMinor = 0;
    int serverBuild = 0;
    QTcpSocket* socket = nullptr;
    bool connected = false;
    bool firstConnect = true;
    bool networkErrorPending = false;
    bool errorLogged = false;
    int lastLoggedError = 0;
    bool versionChanged = false;
    int compatibilityCode = 0;
    bool reconnecting = false;
    int rejectedCameraListCount = 0;
    QList<int> addedCameras;
    QList<int> removedCameras;
    QList<int> nameChangedCameras;
    QList<int> statusChangedCameras;
    QList<int> permissionChangedCameras;
    QTimer* thumbnailTimer = nullptr;
    ZeloDvrState* state = nullptr;
    QHostAddress address;
    QHostInfo hostInfo;
    int deferredRuns = 0;   // requestPosted seen while the lookup was pending
    // Written on the proxy thread, read anywhere.
    std::atomic<int> stateNumber{-1};
    std::atomic<bool> isWAN{false};
    std::atomic<bool> lookupDone{false};
    // Set by the destructor (under abortMutex, with a wake-up), read anywhere.
    std::atomic<bool> destroyPending{false};
    // Under their locks (table at the top).
    QMutex commandMutex;
    mutable QMutex camerasMutex;
    QMap<int, ZeloCamera*> cameras;
    QString dvrName;
    mutable QMutex streamsMutex;
    QHash<QString, ZeloStreamBase*> streams;
    QMutex requestMutex;
    std::deque<std::unique_ptr<ZeloRequest>> requests;
    // loginSessionId: written on the proxy thread under the lock; the proxy
    // thread reads it without.
    mutable QMutex sessionMutex;
    QString loginSessionId;
    QMutex audioMutex;
    ZeloProcessAudioStream* audio = nullptr;
    QMutex backupMutex;
    ZeloProcessBackup* backup = nullptr;
    QList<quint64> backupJobsFollowed;   // numbers of jobs whose signals pass
    QMutex abortMutex;
    QWaitCondition abortWake;
};

#endif // ZELODVRPROXY_H
