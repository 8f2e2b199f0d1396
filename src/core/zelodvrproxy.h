#ifndef ZELODVRPROXY_H
#define ZELODVRPROXY_H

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

#include <atomic>

#include "zelochannel.h"
#include "zeloenum.h"
#include "zelostreamowner.h"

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

// The core-side handle on one recorder. It lives on a thread of its own,
// speaks the recorder's line-based command protocol there, executes queued
// requests one by one, keeps the camera list with thumbnails current and
// survives the recorder going away and coming back.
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
    static const int kCameraListReplySize = 32768;
    static const int kMaxThumbnailBytes = 200000;
    static const int kMaxBinaryBytes = 990000;

    ZeloDvrProxy(QString host, QString port, QString user, QString password, QString deviceName,
                 bool lowBandwidth, QObject* parent = nullptr);
    explicit ZeloDvrProxy(QString ip, QObject* parent = nullptr);
    ~ZeloDvrProxy() override;

    // --- connection ---------------------------------------------------------
    void connectToDvr();
    void connectToDvrAsync();
    void destroyAsync();
    int connectionState();   // ZeloDvrState number, -1 for the IP-camera proxy

    quint16 getFreePort();
    void releasePort(quint16 port);

    // Blocking check of a recorder before it is added (runs on the caller's
    // thread with a socket of its own).
    static eErrorType checkConnection(QString ip, QString port, QString user, QString password);
    static eErrorType checkServerVersionCompatibility(int major, int minor, int build, unsigned int& features);

    // --- command channel ----------------------------------------------------
    bool connectToHost();
    eErrorType serverVersionApi();
    eErrorType loginApi(QString user, QString password);
    eErrorType loginApi();
    eErrorType logoutApi();
    eErrorType dvrNameApi(QString& name);
    eErrorType getDvrName(QString& name);
    eErrorType getServerDateTimeApi(QString& timeText, QString& dateText, int& gmtOffsetMinutes);
    QString getRecordedDatesAPI();

    // --- lifecycle (proxy thread) -------------------------------------------
    eErrorType doConnect();
    void disconnectFromHost();
    eErrorType doSetupThumbnailUpdate();
    eErrorType doDestroy();
    void doGetDVRRecordedDates();
    void getRecordedVideoDates();

    // --- live streams -------------------------------------------------------
    void setupStreamAsync(int cameraNumber, eResolutionType res, QString& streamId, bool playback, bool framePull);
    void closeStreamAsync(int cameraNumber, eResolutionType res);
    void closeStreamAsync(ZeloStreamBase* stream);
    void closeStreamAsyncPrio(int cameraNumber, eResolutionType res);
    void enableStreamAsync(ZeloStreamBase* stream, bool enable);

    ZeloStreamBase* setupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback, bool framePull);
    // IP-camera proxy: a new RTSP stream on the camera at `ip` (IPv4), owned
    // by the caller and living on this proxy's thread; null for an invalid
    // address.
    ZeloStreamBase* setupStream(QString ip, eResolutionType res);
    eErrorType doSetupStream(int cameraNumber, eResolutionType res, QUuid id, bool playback, bool framePull);
    ZeloStreamBase* getStreamObject(int cameraNumber, eResolutionType res);
    eErrorType closeStream(ZeloStreamBase* stream);
    eErrorType closeStream(int cameraNumber, eResolutionType res);
    eErrorType doCloseStream(int cameraNumber, eResolutionType res);
    eErrorType doEnableStream(ZeloStreamBase* stream, bool enable);
    // Whether `stream` is still one of this proxy's registered streams.
    bool isRegistered(const ZeloStreamBase* stream);
    void streamListForCamera(int cameraNumber, QList<ZeloStreamBase*>& list);

    eErrorType startStreamApi(int cameraNumber, eResolutionType res, ZeloEnum::eStreamApiType apiType, QString& url);
    eErrorType getStreamParamsApi(int cameraNumber, eResolutionType res, ZeloEnum::eVideoEncoderType& codec);
    eErrorType stopStreamApi(int cameraNumber, eResolutionType res, ZeloEnum::eStreamApiType apiType);
    eErrorType closePlaybackStreamApi(QString playbackSessionId);
    eErrorType getFrameApi(int cameraNumber, eResolutionType res, bool spspps, unsigned char** data, int& length,
                           QString playbackSessionId);

    // --- playback ---------------------------------------------------------------
    typedef ZeloEnum::ePlaybackSpeedType ePlaybackSpeedType;
    typedef ZeloEnum::eTimeSeekType eTimeSeekType;
    void setupPlaybackAsync(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType,
                            QString tileId);
    void changePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context, ePlaybackSpeedType speed,
                             qint64 timeMsec, eTimeSeekType seekType);
    void closePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    void pausePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context);
    void advanceFramePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context, uint count);
    void getCurrentPlaybackTimeAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context);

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
    // Known speeds pass; anything else becomes SPEED_UNCHANGED.
    static int normaliseSpeed(int speed);
    // A recorder's playback location as a full RTSP address on the
    // recorder's own host; empty when it names another host.
    QString completePlaybackUrl(const QString& location) const;

    // --- PTZ and ePTZ resolution ---------------------------------------------
    bool isCameraSupportsPTZ(int cameraNumber);
    bool isPTZCameraSupportsZoom(int cameraNumber);
    bool isPTZCameraSupportsIris(int cameraNumber);
    bool isPTZCameraSupportsFocus(int cameraNumber);
    bool isPTZCameraSupportsPreset(int cameraNumber);
    void executeAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op, int preset);
    // `stream` and `previous` let a refused change put the stream's
    // resolution back (they may be left out).
    void executeEPTZChangeResCommand(eResolutionType res, int cameraNumber, QString cameraName,
                                     ZeloStreamBase* stream = nullptr, int previous = -1);
    eErrorType doExecuteAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op,
                                    int preset);
    eErrorType doExecuteEPTZChangeResCommand(eResolutionType res, int cameraNumber, QString cameraName);
    eErrorType IssueAPTZCommandApi(QString command, QString requestLine);
    eErrorType IssueEPTZCommandApi(QString command, QString requestLine);
    // The PTZ command text for a direction and operation; empty for none.
    static QString ptzCommandText(int dir, int op);

    // --- cameras --------------------------------------------------------------
    eErrorType getDvrCamerasApi();
    void sendCameraChangeSignals(bool isDvrOffline);
    eErrorType cameraThumbnailApi(int cameraNumber, uchar** data, int& length);
    void updateMissingThumbnails();
    eErrorType cameraThumbnail(int cameraNumber, uchar** data, int& length);
    void setThumbnailUpdateIntervalSecs(int secs);

    QString cameraName(int cameraNumber);
    QString cameraRawName(int cameraNumber);
    int cameraStatus(int cameraNumber);
    int cameraType(int cameraNumber);
    int cameraPermission(int cameraNumber);
    int cameraFlags(int cameraNumber);
    int numCameras();
    void cameraNumbers(QList<int>& list);

    // --- host classification ------------------------------------------------
    bool isServerIpAddrWAN(const QString& serverAddress);
    bool isServerOnWAN();
    // The addresses of this machine used by the classification; tests
    // replace them (an empty list restores the real ones).
    static void setLocalAddressesForTesting(const QList<QHostAddress>& addresses);

    // The RTSP address of a directly viewed IP camera, or an empty string when
    // `ip` is not a valid IPv4 address (it comes from the network).
    static QString ipCameraUrl(const QString& ip, eResolutionType res);
    static void setIpCameraRtspPort(quint16 port);   // 554 unless a test changes it

    static QString hashKey(int cameraNumber, eResolutionType res);

    // The login line as sent (for tests of the wire text) and the form that
    // is safe to log, with the password and session id masked.
    static QString loginLine(const QString& user, const QString& password);
    static QString redactRequest(const QString& line);
    // User names and passwords travel as single blank-separated fields.
    static bool isSafeCredential(const QString& value);

    // --- members --------------------------------------------------------------
    QString host;
    QString lookupHostName;
    QString port;
    QString user;
    QString password;
    QString deviceName;
    QString serverDateTime;
    std::atomic<int> gmtOffsetSecs{0};
    int serverMajor = 0;
    int serverMinor = 0;
    int serverBuild = 0;
    std::atomic<int> thumbnailIntervalSecs{120};
    QTcpSocket* socket = nullptr;
    bool connected = false;
    QString loginSessionId;
    QString dvrName;
    QUuid uuid;
    std::atomic<bool> loggedIn{false};
    bool firstConnect = true;
    std::atomic<bool> isWAN{false};
    std::atomic<bool> destroyPending{false};
    bool networkErrorPending = false;
    bool errorLogged = false;
    std::atomic<int> featureMask{1};
    int lastLoggedError = 0;
    bool lowBandwidth = false;
    bool versionChanged = false;
    int compatibilityCode = 0;
    bool reconnecting = false;
    int rejectedCameraListCount = 0;
    std::atomic<bool> paused{false};
    std::atomic<bool> markedForDeletion{false};
    QMap<int, ZeloCamera*> cameras;
    QHash<QString, ZeloStreamBase*> streams;
    QList<int> addedCameras;
    QList<int> removedCameras;
    QList<int> nameChangedCameras;
    QList<int> statusChangedCameras;
    QList<int> permissionChangedCameras;
    QMutex commandMutex;
    QTimer* thumbnailTimer = nullptr;
    QList<ZeloRequest*> requests;
    QMutex requestMutex;
    QThread* thread = nullptr;
    ZeloDvrState* state = nullptr;
    QMutex connectionMutex;
    QHostAddress address;
    QHostInfo hostInfo;

signals:
    void connectionClosed();
    void cameraAdded(int cameraNumber);
    void cameraRemoved(int cameraNumber);
    void cameraStatusChanged(int cameraNumber, eCameraStatus status, bool isDvrOffline);
    void cameraNameChanged(int cameraNumber, QString newName);
    void cameraPermissionChanged(int cameraNumber, int permission);
    void dvrReady(QString ip);
    void streamReady(eErrorType err, int cameraNumber, eResolutionType res, QString streamId);
    void thumbnailUpdated(int cameraNumber);
    void serverVersionChanged(QString ip, eErrorType status);
    void recordedDatesReceived(QString days);
    void notify();
    void audioNetworkError();
    void requestPosted();
    void thumbnailUpdateIntervalChanged(int secs);

public slots:
    void update();
    // Proxy thread: fetches one frame for the stream registered under hKey
    // and hands it to the stream's sendFrame.
    void getFrame(int cameraNumber, eResolutionType res, bool spspps, QString hKey);
    void updateBackupProcessReConnection();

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
    void processNetworkError();
    eErrorType updateThumbnails();
    void checkIfHostIsOnWAN(QHostInfo hInfo);
    void executeRequest();
    void doUpdateThumbnailUpdateIntervalSecs(int secs);

private:
    // A frame reply broke the command channel's framing: reconnect at once,
    // backing off while it keeps happening (proxy thread).
    void reconnectSoon();
    int brokenReplyReconnects = 0;   // proxy thread; reset by a good frame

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
    // tells that no further reply can be read on this connection.
    eErrorType readFrameReply(const QString& command, int cameraNumber, unsigned char** data, int& length,
                              bool moreFollow, bool& channelBroken);

    void postRequest(ZeloRequest* request, bool front = false);
    void cleanUp();
    ZeloChannel::AbortCheck abortCheck() const;

    // One exchange with a text reply; the caller holds commandMutex and has
    // checked the preconditions. `reply` is the received line.
    eErrorType exchangeText(const QString& request, int bufferSize, QByteArray& reply, bool debugLines = true);
    // Precondition of every command but version and login: 0, 6 or 11.
    eErrorType checkSession(bool needSession = true) const;
    bool sendRequest(const QString& request);
    void logSendLine(const QString& request);
    void logInvalid(const QString& command, const QByteArray& reply, bool commandInLiteral);
    void markOffline(int cameraNumber);

    // Camera records and the recorder name are read from the GUI thread
    // while the proxy thread applies a list; this lock guards them. It is
    // taken after commandMutex, never before.
    mutable QMutex camerasMutex;
    // One field of a listed camera read under camerasMutex, or `fallback`.
    template <typename T, typename Read>
    T readCamera(int cameraNumber, T fallback, Read read);
    // The registry is changed on the proxy thread and read by the GUI
    // (getStreamObject); this lock guards `streams` itself.
    mutable QMutex streamsMutex;
    // The request line of a per-camera command, or an empty string when the
    // camera is not listed.
    QString cameraCommand(const QString& command, int resolutionField, int cameraNumber);
    eErrorType issueGatedCommand(QString command, QString requestLine, bool gateOk, const char* gateText);
    // Sends start_play_streaming when speed or seek type is given; the speed
    // actually sent, or -1 when nothing was sent.
    eErrorType startWithTable(const QString& sessionId, int speed, qint64 timeMsec, int seekType, int& sentSpeed);
    QString streamLogName(ZeloStreamBase* stream) const;
    // One text exchange under the command mutex: session checks, the request,
    // its echo and at least `minTokens` tokens.
    eErrorType simpleCommand(const QString& command, const QString& request, int minTokens,
                             QStringList* tokens = nullptr, QByteArray* rawReply = nullptr);
    std::atomic<bool> lookupDone{false};
    int deferredRuns = 0;   // requestPosted seen while the lookup was pending

    // === Recorder queries, audio channel and backup ===========================
    // (zelodvrproxy.cpp, from "Recorder queries" to the end)
public:
    // --- queries: posting (any thread) and handlers (proxy thread) -----------
    void getDVRHTTPPort();
    void getActivityGraphDataAsync(ZeloStreamBase* stream, int cameraNumber, long long startTime, int durationSecs,
                                   int samples);
    void getBackupEstimateSize(long long cameraBitMask, int eventIndex, long long time, int durationSecs);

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

    // The camera's bit in the masks of the backup estimate and download: the
    // 32-bit value 1 << n widened with its sign (camera 31 sets bits 31..63).
    static qint64 cameraBit(int cameraNumber);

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

    // --- audio channel (GUI thread) -------------------------------------------
    bool isCameraSupportAudio(int cameraNumber, bool highRes);
    void startAudioStream(int cameraNumber, bool highRes);
    void stopAudioStream(int cameraNumber, bool highRes);
    void startAudioPlayback(ZeloStreamContextBase* context);
    void stopAudioPlayback(ZeloStreamContextBase* context);

    // --- backup (GUI thread) --------------------------------------------------
    bool backupVideoForCamera(qint64 cameraBitMask, qint64 timeval, int durationSecs, QString backupPath);
    void pauseBackup(bool pause);
    void backupCancel(bool isAll);
    // Any thread: queues "backup_cancel" for a backup the recorder named.
    void queueBackupCancel(const QString& backupSessionId);
    // The delay between a reconnect and the backup worker's reconnect.
    static void setBackupRestoreDelayMs(int ms);

    // The login session id for the channels' own threads (audio, backup).
    QString currentLoginSessionId() const;

    ZeloProcessAudioStream* audio = nullptr;   // under audioMutex
    ZeloProcessBackup* backup = nullptr;       // under backupMutex

signals:
    void serverHTTPPortRecieved(QString sDvrHTTPPort);
    void connectionToConfigPortFailsDefaultPortWorks(QString dvrIP, QString sHttpPort);
    void connectionToConfigPortAndDefaultPortFails(QString dvrIP, QString sHttpPort);
    void estimatedBackupSize(qlonglong newCameraBitMask, qlonglong size, QList<QString> noVideoCameraList,
                             int eventIndex);
    // `samples` holds sampleSize bytes of silent 16-bit samples.
    void nextAudioFrame(QByteArray samples, int sampleSize);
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

private:
    // Channel teardown on the proxy thread (disconnect and destroy).
    void deleteAudioChannel();
    void deleteBackupWorker();
    // After a connect: tell the backup worker, a little later, that the
    // recorder is back.
    void armBackupRestore();
    void setLoginSessionId(const QString& sid);
    bool sleepUnlessDestroyed(int ms);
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

    // Guards the writes of loginSessionId (proxy thread) and its reads from
    // other threads; the proxy thread reads it without the lock.
    mutable QMutex sessionMutex;
    QMutex audioMutex;
    // Guards `backup` and the jobs followed; never held while emitting or
    // while the worker is joined.
    QMutex backupMutex;
    QList<quint64> backupJobsFollowed;   // numbers of jobs whose signals pass
};

#endif // ZELODVRPROXY_H
