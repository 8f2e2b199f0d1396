#ifndef ZELODVRPROXY_H
#define ZELODVRPROXY_H

// The proxy is split into parts it owns, each with its own table of locks:
// the command channel (zelocommandchannel.h: commandMutex, abortMutex), the
// login session (zelorecordersession.h: sessionMutex), the camera inventory (zelocamerainventory.h: camerasMutex),
// the stream registry (zelostreamregistry.h: streamsMutex,
// frameQueueMutex), the recorder queries (zelorecorderqueries.h: timeMutex)
// and the side channels (zelosidechannels.h: audioMutex, backupMutex).
// Across the parts the order is: commandMutex first; camerasMutex,
// streamsMutex and sessionMutex may be taken inside it; frameQueueMutex,
// sessionMutex and timeMutex are innermost; audioMutex and backupMutex are
// never held with commandMutex. None is held while a signal is emitted, and
// none that a GUI-thread call takes is held across a recorder exchange.
//
// Locks of ZeloDvrProxy itself:
//
// | lock         | guards              | nesting                  |
// |--------------|---------------------|--------------------------|
// | requestMutex | `requests` (queue)  | alone: nothing inside    |
//
// The connection state has no lock: it belongs to the proxy thread, and
// other threads read its number (`connectionState`).

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "protocol/zeloanswerrelay.h"
#include "protocol/zelocamerainventory.h"
#include "protocol/zelochannel.h"
#include "protocol/zelomanagedrecorder.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zelorecorderqueries.h"
#include "protocol/zelorecordersession.h"
#include "protocol/zelosidechannels.h"
#include "protocol/zelostreamregistry.h"
#include "base/zeloenum.h"
#include "streams/zelostreamowner.h"

class QThread;
class ZeloCommandChannel;
class ZeloDvrState;
class ZeloPlaybackSessions;
class ZeloPtzControl;
class ZeloRecorderQueries;
class ZeloRequestCall;
class ZeloStreamBase;
class ZeloStreamContextBase;
struct ZeloStreamRef;

// The core-side handle on one recorder. It lives on a thread of its own (the
// proxy thread), speaks the recorder's line-based command protocol there,
// executes queued requests one by one, keeps the camera list with thumbnails
// current and survives the recorder going away and coming back.
//
// Its face: posting operations (`*Async` and the other request posters)
// that queue work for the proxy thread and return at once, questions asked
// with `ask` whose answers come back on the asker's thread, the const faces
// of the parts it owns (their getters read under short locks and never wait
// on the network; their signals are theirs, emitted where their headers
// say), and its own signals, emitted on the proxy thread unless noted. The
// protocol's constants are in zeloprotocol.h. Everything that blocks on the
// recorder lives in the parts the proxy owns (table at the top), out of the
// GUI's reach, and runs on the proxy thread. Its streams know it only as
// their ZeloStreamOwner. (Directly viewed IP cameras have an owner of their
// own, ZeloIPCameraOwner.) The connection manager knows it only as its
// ZeloManagedRecorder.
class ZeloDvrProxy : public QObject, public ZeloStreamOwner, public ZeloManagedRecorder
{
    Q_OBJECT
public:
    // Signal signatures name these types unqualified.
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;
    typedef ZeloEnum::eCameraStatus eCameraStatus;
    typedef ZeloEnum::ePlaybackSpeedType ePlaybackSpeedType;
    typedef ZeloEnum::eTimeSeekType eTimeSeekType;

    // === GUI thread ==============================================================
    ZeloDvrProxy(QString host, QString port, QString user, QString password, QString deviceName,
                 bool lowBandwidth, QObject* parent = nullptr);
    // Blocks until the proxy thread has run everything queued before and the
    // destroy handler; each exchange under way is cut short.
    ~ZeloDvrProxy() override;

    // Blocking check of a recorder before it is added (runs on the caller's
    // thread with a socket of its own; touches no proxy). `abort` (when
    // given) is asked between short waits and ends the check at once.
    static eErrorType checkConnection(QString ip, QString port, QString user, QString password,
                                      const ZeloChannel::AbortCheck& abort = {});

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

    void getActivityGraphDataAsync(ZeloStreamBase* stream, int cameraNumber, long long startTime, int durationSecs,
                                   int samples);
    // Queues "backup_cancel" for a backup the recorder named.
    void queueBackupCancel(const QString& backupSessionId);
    void setThumbnailUpdateIntervalSecs(int secs);

    // === Any thread: the parts, read only ==========================================
    // Each part's const members are the calls any thread may make (short
    // locks, never the network); its header says so and which thread its
    // signals leave from. Connect to them with a receiver of your own as
    // context: they are emitted on the recorder's threads.
    //
    // The cameras: names, kinds, statuses, capabilities, thumbnails, the
    // recorder's name, and the signals of their changes.
    const ZeloCameraInventory& cameras() const { return *inventory; }
    // The recorder's clock (offset from GMT, time of its last answer) and
    // the recorded days the housekeeping finds.
    const ZeloRecorderQueries& queries() const { return *queryPart; }
    // The login: logged in, the feature bits, the server's version, paused.
    const ZeloRecorderSession& session() const { return *sessionPart; }
    // The open streams and the answers to their set-ups (streamReady).
    const ZeloStreamRegistry& streams() const { return *registry; }
    // The audio channel and the backup worker, and their signals.
    const ZeloSideChannels& sideChannels() const { return *sidePart; }

    // === Any thread: questions to the recorder ======================================
    // Asks the recorder a question and returns at once. `query` (one of the
    // questions of ZeloRecorderQueries, such as &ZeloRecorderQueries::webPort,
    // or a callable taking ZeloRecorderQueries& that asks one with its
    // arguments) runs on the proxy thread in order with the other requests;
    // its answer is handed to `answered` (called with a const reference to
    // it) on `context`'s thread, queued. Nothing is handed over when
    // `context` is deleted first, or when the proxy goes before the question
    // ran. `context` must be alive when ask is called. An offline recorder
    // answers too: with the question's error answer.
    template <typename Query, typename Answered>
    void ask(Query query, const QObject* context, Answered answered);

    // === Any thread: state and settings (short locks, never the network) ===========
    int connectionState() const;   // ZeloDvrState number, -1 before the first state

    // UDP ports of the RTSP streams (connection manager pool).
    quint16 getFreePort();
    void releasePort(quint16 port);

    // All video of the recorder suspended (idle), set by the GUI.
    void setPaused(bool paused);
    // The GUI is removing the recorder: closes skip the recorder exchanges.
    void markForDeletion();
    // Whether the recorder is reached over a WAN, or in low-bandwidth mode
    // (known before any request runs).
    bool isServerOnWAN() const;

    // === Pure helpers (any thread) ====================================================
    // The verdict on a server version and its feature bits
    // (ZeloProxyReply::compatibility); the proxy suite's version table
    // calls it here.
    static eErrorType checkServerVersionCompatibility(int major, int minor, int build, unsigned int& features);
    // The registry key of a camera's stream (ZeloStreamRegistry::hashKey);
    // the stream suite calls it here.
    static QString hashKey(int cameraNumber, eResolutionType res);
    // Whether an address lies outside this machine's networks.
    static bool isServerIpAddrWAN(const QString& serverAddress);

    // Settings tests change (process-wide).
    // The addresses of this machine used by the classification; an empty
    // list restores the real ones.
    static void setLocalAddressesForTesting(const QList<QHostAddress>& addresses);

signals:
    // The connection.
    void connectionClosed();
    void dvrReady(QString ip);
    void serverVersionChanged(QString ip, eErrorType status);
    void notify();
    // Emitted on the GUI thread.
    void backupCancelled(bool isAll);
    // Emitted on the calling thread.
    void thumbnailUpdateIntervalChanged(int secs);
    // Internal: emitted on the posting thread, runs the queue on the proxy thread.
    void requestPosted();

public:
    // The face a stream sees (ZeloStreamOwner: which thread may call what
    // is said there).
    void pausePlaybackNow(ZeloStreamBase* stream, ZeloStreamContextBase* context) override;
    bool ownerOnline() const override;
    bool ownerPaused() const override;
    QString ownerHost() const override;
    QString ownerName() const override { return objectName(); }
    quint16 takeStreamPort() override { return getFreePort(); }
    void returnStreamPort(quint16 port) override { releasePort(port); }
    void askToEnableStream(ZeloStreamBase* stream) override { enableStreamAsync(stream, true); }
    // Any thread (a frame-pull stream's): the requests queued when the proxy
    // thread gets to them go out in one write and their replies are read
    // back to back; each stream's sendFrame gets its answer, for the session
    // that asked.
    void requestFrame(int cameraNumber, eResolutionType res, bool spspps, const QString& hashKey,
                      ZeloPullSession session) override;
    bool ownerCameraOnline(int cameraNumber) const override;
    eErrorType playbackAllowed(int cameraNumber) const override;
    // The recorder's playback location as a full RTSP address on its own
    // host; empty when it names another host.
    QString playbackUrl(const QString& location) const override;
    void askPlaybackSetup(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType,
                          const QString& tileId) override
    {
        setupPlaybackAsync(stream, speed, timeMsec, seekType, tileId);
    }
    void askPlaybackChange(ZeloStreamBase* stream, ZeloStreamContextBase* context, ePlaybackSpeedType speed,
                           qint64 timeMsec, eTimeSeekType seekType) override
    {
        changePlaybackAsync(stream, context, speed, timeMsec, seekType);
    }
    void askPlaybackFrameAdvance(ZeloStreamBase* stream, ZeloStreamContextBase* context, unsigned int count) override
    {
        advanceFramePlaybackAsync(stream, context, count);
    }
    void askPlaybackClose(ZeloStreamBase* stream, ZeloStreamContextBase* context) override
    {
        closePlaybackAsync(stream, context);
    }
    void askPlaybackPause(ZeloStreamBase* stream, ZeloStreamContextBase* context) override
    {
        pausePlaybackAsync(stream, context);
    }
    void askPlaybackTime(ZeloStreamBase* stream, ZeloStreamContextBase* context) override
    {
        getCurrentPlaybackTimeAsync(stream, context);
    }
    void askActivityData(ZeloStreamBase* stream, int cameraNumber, qint64 startTime, int durationSecs,
                         int samples) override
    {
        getActivityGraphDataAsync(stream, cameraNumber, startTime, durationSecs, samples);
    }
    void askResolutionChange(ZeloStreamBase* stream, eResolutionType res, int cameraNumber, int inForce) override
    {
        executeEPTZChangeResCommand(res, cameraNumber, cameras().cameraRawName(cameraNumber), stream, inForce);
    }

private slots:
    // Proxy thread.
    void update();   // the housekeeping tick
    void updateBackupProcessReConnection();
    void checkIfHostIsOnWAN(QHostInfo hInfo);
    void executeRequest();

private:
    // The face the connection manager sees (ZeloManagedRecorder: which
    // thread calls what is said there).
    QObject* housekeepingReceiver() override { return this; }
    void housekeep() override { update(); }

    // The connection was lost (closed, reset, or a reply broke the
    // framing), or a connect failed on the network: reconnect at once, then
    // after 0.5 s, doubling while it keeps failing, up to the housekeeping
    // tick (proxy thread). A failed connect stops scheduling once the wait
    // reaches the tick: the tick itself retries from then on.
    void reconnectSoon(bool afterFailedConnect = false);
    static constexpr int kFirstReconnectPauseMs = 500;

    // --- request queue (any thread posts, the proxy thread runs) -------------------
    void postRequest(std::unique_ptr<ZeloRequestCall> request, bool front = false);
    // Work for the proxy thread, its own or a part's handler with the
    // arguments it carries, in the same queue.
    void postCall(std::function<int()> work);
    // Work on a stream the request names: it runs only if the stream is
    // still registered then (ERR_STREAM_NOT_FOUND otherwise), so a stream
    // closed after the request was queued is never reached.
    void postForStream(ZeloStreamRef ref, std::function<int(ZeloStreamBase*)> work);
    // Work on one of a stream's playback contexts (dropped when the stream is
    // not open): the context must still be one of the stream's when the work
    // runs; until then its pointer is only compared.
    void postPlayback(ZeloStreamBase* stream, const ZeloStreamContextBase* context,
                      std::function<int(ZeloStreamBase*, ZeloStreamContextBase*)> work);
    ZeloStreamRef streamRef(const ZeloStreamBase* stream) const;

    // The parts (constructor): made and moved to the proxy thread.
    void makeParts(QString host, QString port, QString user, QString password, QString deviceName);
    void movePartsToThread();
    // The parts go silent with the proxy (destroy handler).
    void silenceParts();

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
    eErrorType doDestroy();
    void cleanUp();

    // === Fields ==========================================================================
    // Set by the constructor, then read-only. `uuid` is the proxy's
    // identity, a new random id; nothing reads it today (the connection
    // manager keys its recorders by pointer).
    QUuid uuid;
    bool lowBandwidth = false;
    std::unique_ptr<QThread> proxyThread;
    // The parts, made by the constructor and gone with the proxy. Each
    // header tells which thread may call what.
    std::unique_ptr<ZeloCommandChannel> channel;
    std::unique_ptr<ZeloRecorderSession> sessionPart;
    std::unique_ptr<ZeloCameraInventory> inventory;
    std::unique_ptr<ZeloStreamRegistry> registry;
    std::unique_ptr<ZeloPlaybackSessions> playback;
    std::unique_ptr<ZeloPtzControl> ptz;
    std::unique_ptr<ZeloRecorderQueries> queryPart;
    std::unique_ptr<ZeloSideChannels> sidePart;
    // Proxy thread only.
    QString lookupHostName;
    bool reconnectScheduled = false;
    ZeloDvrState* state = nullptr;
    QHostAddress address;
    QHostInfo hostInfo;
    int deferredRuns = 0;   // requestPosted seen while the lookup was pending
    // Written on the proxy thread, read anywhere.
    std::atomic<int> stateNumber{-1};
    std::atomic<bool> isWAN{false};
    // Under requestMutex (table at the top).
    QMutex requestMutex;
    std::deque<std::unique_ptr<ZeloRequestCall>> requests;
};

template <typename Query, typename Answered>
void ZeloDvrProxy::ask(Query query, const QObject* context, Answered answered)
{
    using Answer = std::decay_t<std::invoke_result_t<Query&, ZeloRecorderQueries&>>;
    // Written on the proxy thread before the relay's signal posts the call
    // to the context's thread, read there after.
    auto answer = std::make_shared<std::optional<Answer>>();
    auto relay = std::make_shared<ZeloAnswerRelay>();
    QObject::connect(
        relay.get(), &ZeloAnswerRelay::answered, context,
        [answer, answered = std::move(answered)]() mutable { answered(std::as_const(**answer)); },
        Qt::QueuedConnection);
    postCall([this, query = std::move(query), answer, relay]() mutable {
        answer->emplace(std::invoke(query, *queryPart));
        emit relay->answered();
        return 0;
    });
}

#endif // ZELODVRPROXY_H
