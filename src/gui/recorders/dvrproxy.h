#ifndef DVRPROXY_H
#define DVRPROXY_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>

#include "base/zeloenum.h"
#include "protocol/zelorecordeddays.h"

class StreamHolder;
class ZeloDvrProxy;
class ZeloStreamBase;
class ZeloStreamContextBase;

// The GUI's door to one recorder. Lives on the GUI thread and owns the
// recorder's core proxy (ZeloDvrProxy), which runs on a thread of its own:
// every call made here only queues work there or reads the core's
// thread-safe getters, so nothing in this class waits on the network; the
// connection check runs on the recorder worker and answers by continuation.
//
// It carries what the GUI adds to the core: the connection check, the
// lifecycle (connect, the two close phases, teardown, pause), the recorder's
// id and settings, stream answers in the GUI's resolutions, version notices,
// and one core stream object shared among all holders (DvrStream handles,
// seen as StreamHolder) that show the same camera at the same resolution
// (counted per stream key). Queries, commands and the other events are the
// core proxy's own (coreProxy()).
//
// GUI thread only; no locks.
class DvrProxy : public QObject
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eResolutionType eResolutionType;
    typedef ZeloEnum::eCameraStatus eCameraStatus;

    enum StreamResolution {
        STREAM_RES_0 = 0,
        STREAM_RES_LOW = 1,
        STREAM_RES_2 = 2,
        STREAM_RES_3 = 3,
        STREAM_RES_4 = 4,
        STREAM_RES_5 = 5,
        STREAM_RES_HIGH = 6
    };
    Q_ENUM(StreamResolution)

    // Results of checkConnection.
    enum { CHECK_USABLE = 0, CHECK_FAILED = 3, CHECK_LOGIN_REFUSED = 4 };

    DvrProxy(QString ip, QString port, QString user, QString password, QString name, int id,
             QObject* parent = nullptr);
    ~DvrProxy() override;

    // Registers StreamResolution and the core enumerations for queued signals.
    static void registerMetaTypes();

    // Checks a recorder before it is added: server version, compatibility
    // and login on a connection of its own. The network part runs on the
    // recorder worker, under a wait cursor; the call returns at once. On the
    // answer the login and version notices are shown (not waited for) and
    // `checked` gets the result (CHECK_...) from the GUI thread's event loop,
    // unless `context` was deleted first.
    using Checked = std::function<void(int result)>;
    static void checkConnection(QString ip, QString port, QString user, QString password, QObject* context,
                                Checked checked);
    // The core check used by checkConnection; tests install a scripted one
    // (an empty function restores the real ZeloDvrProxy::checkConnection).
    using CoreCheck = std::function<eErrorType(QString, QString, QString, QString)>;
    static void setCoreCheck(CoreCheck check);

    // The two resolution translations.
    static eResolutionType toCoreResolution(int res);
    static StreamResolution fromCoreResolution(int res);
    // The shared stream key: camera << 16 | core resolution.
    static int streamKey(int cameraNumber, eResolutionType res);

    // --- connection ---------------------------------------------------------
    void connectToDvr();
    void updateDeviceName(QString name);
    void signalClose();
    void signalClosePhaseTwo();
    void markProxyForDeletion();
    void pauseEverything();
    void resumeEverything();

    // --- streams --------------------------------------------------------------
    void setupStream(int cameraNumber, StreamResolution res, QString& requestId, bool playback,
                     bool forceFramePull);
    // Takes one reference on the shared stream; null (nothing counted) when
    // the recorder is not ready or the core has no such stream. `holder`,
    // when given, is the StreamHolder taking it (for pacing and start counts).
    ZeloStreamBase* getStream(int cameraNumber, StreamResolution res, StreamHolder* holder = nullptr);
    // Gives one reference back; the last one closes the stream in the core.
    // The key is the one the reference was taken under, whatever resolution
    // electronic PTZ has switched the stream to since.
    void closeLater(ZeloStreamBase* stream, StreamHolder* holder = nullptr);
    // Closes the camera's stream of that resolution in the core unless a
    // handle still holds it (a held stream stays open).
    void closeStream(int cameraNumber, StreamResolution res);
    // Number of references counted on a stream key (0 when none).
    int refCount(int key) const { return refCounts.value(key); }
    int sharedStreamCount() const { return streams.size(); }

    // Start/stop bookkeeping of the holders of one shared stream: a stream
    // stops only when its last started holder stops. Both return the number
    // of started holders afterwards.
    int holderStarted(StreamHolder* holder);
    int holderStopped(StreamHolder* holder);
    // Whether this holder lowers the stream's pacing count for each frame:
    // exactly one holder of every shared stream does.
    bool isPacer(const StreamHolder* holder) const;

    // The recorder id given by the device list.
    int dvrId() const { return id; }
    // The recorder's core proxy: null until connectToDvr, then the same
    // object until this one is destroyed (its teardown runs on the recorder
    // worker). Camera queries, PTZ, recorded days, the web port, backups and
    // audio are asked of it directly. From the GUI thread call only its
    // "Any thread" getters and posting operations and its GUI-thread audio
    // and backup calls (they queue work or read under short locks, never
    // the network). Its signals leave from the recorder's threads: connect
    // them with a GUI-side receiver as context (queued delivery), from the
    // first ready report on (dvrReady, or at once when isReady()), and drop
    // them when the recorder goes (connectionClosed, or the device list's
    // removal); the core outlives this object until its teardown ends.
    ZeloDvrProxy* coreProxy() const { return core; }
    // Core proxies are torn down on the recorder worker (their teardown joins
    // the recorder thread); waits until every teardown so far has ended.
    static bool waitForCoreTeardown(int timeoutMs = 30000);

    // The login the recorder was added with; the password is handed only
    // to what logs in with it or edits it.
    QString ipAddress() const { return hostAddress; }
    QString port() const { return hostPort; }
    QString userName() const { return loginUser; }
    QString password() const { return loginPassword; }
    QString deviceName() const { return shownName; }
    // The recorder answered its first login (dvrReady); stays true.
    bool isReady() const { return readyNow; }

signals:
    void connectionClosed();
    void connectionClosedPhaseTwo();
    void dvrNameChanged(int dvrtype);
    void dvrReady(int dvrtype);
    void streamReady(int cameraNumber, DvrProxy::StreamResolution res, QString streamId);
    void streamSetupFailed(int cameraNumber, DvrProxy::StreamResolution res, QString streamId, QString errorMessage);

private slots:
    void slotDR(QString ip);
    void slotSR(eErrorType err, int cameraNumber, eResolutionType res, QString streamId);
    void handleServerVersionChange(QString ip, eErrorType status);

private:
    void connectRelays();
    void dropRelays();
    // The key a stream object was counted under, or -1.
    int keyOf(const ZeloStreamBase* stream) const;
    void forgetHolder(StreamHolder* holder);

    QString hostAddress;
    QString hostPort;
    QString loginUser;
    QString loginPassword;
    QString shownName;
    bool readyNow = false;
    ZeloDvrProxy* core = nullptr;
    QHash<int, ZeloStreamBase*> streams;
    QHash<int, int> refCounts;
    // Holders per stream key, in the order they took it; the first one paces.
    QHash<int, QList<StreamHolder*>> holders;
    QHash<int, QSet<StreamHolder*>> startedHolders;
    // Streams whose last reference went and whose close is queued in the
    // core, by key: a setup answered before that close must not hand out
    // the object the close is about to free.
    QHash<int, QUuid> closing;
    int id;
    QList<QMetaObject::Connection> relays;
};

// The core proxy of `proxy`; null without a recorder or before it connects.
inline ZeloDvrProxy* coreOf(const DvrProxy* proxy)
{
    return proxy ? proxy->coreProxy() : nullptr;
}

Q_DECLARE_METATYPE(DvrProxy::StreamResolution)

#endif // DVRPROXY_H
