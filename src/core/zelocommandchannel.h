#ifndef ZELOCOMMANDCHANNEL_H
#define ZELOCOMMANDCHANNEL_H

// Locks of ZeloCommandChannel (none is held while a signal is emitted):
//
// | lock          | guards                                                 | nesting                              |
// |---------------|--------------------------------------------------------|--------------------------------------|
// | commandMutex  | the socket: one exchange at a time (proxy thread only) | first; the inventory's camerasMutex, |
// |               |                                                        | the registry's streamsMutex and      |
// |               |                                                        | sessionMutex may be taken inside     |
// | sessionMutex  | `loginSessionId` against readers on other threads      | innermost                            |
// | abortMutex    | the wake-up of pauses once `destroyPending` is set     | alone                                |
//
// The link flags (logged in, features, paused, marked for deletion) are
// atomics: the proxy thread writes the first two, the GUI the last two, and
// any thread reads them.

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>

#include "zelochannel.h"
#include "zeloenum.h"

class QObject;
class QTcpSocket;

// The recorder's command channel and its login session: the TCP socket,
// the exchange of one request line and its reply, the version and login
// commands, and the state of the link (connected, broken, logged in).
//
// Threads: the exchanges and everything that touches the socket run on the
// proxy thread (marked below); the getters of the flags and the session id
// may be called from any thread; `requestAbort` comes from the thread that
// destroys the proxy.
class ZeloCommandChannel
{
public:
    typedef ZeloEnum::eErrorType eErrorType;

    // `owner` receives the socket's disconnects (it lives on the proxy
    // thread); `logName` leads every log line.
    ZeloCommandChannel(QObject* owner, QString logName, QString host, QString port, QString user, QString password);
    ~ZeloCommandChannel();
    ZeloCommandChannel(const ZeloCommandChannel&) = delete;
    ZeloCommandChannel& operator=(const ZeloCommandChannel&) = delete;

    // === Any thread =============================================================
    const QString& logName() const { return name; }
    // The recorder's address: the host lookup replaces the name on the proxy
    // thread before any request runs.
    QString host() const { return hostText; }
    QString port() const { return portText; }
    // Whether the host lookup has reported (requests wait until it has).
    bool isHostKnown() const { return lookupDone.load(); }
    // The address for a channel of its own: empty until the lookup reported.
    QString knownHost() const { return lookupDone ? hostText : QString(); }
    bool isLoggedIn() const { return loggedIn.load(); }
    int features() const { return featureMask.load(); }
    bool isPaused() const { return paused.load(); }
    void setPaused(bool pause) { paused = pause; }
    bool isMarkedForDeletion() const { return markedForDeletion.load(); }
    void markForDeletion() { markedForDeletion = true; }
    QString currentLoginSessionId() const;
    bool isDestroying() const { return destroyPending.load(std::memory_order_relaxed); }
    ZeloChannel::AbortCheck abortCheck() const;
    // Cuts short any exchange or pause under way; nothing starts on the link
    // again.
    void requestAbort();
    // Waits `ms` unless the proxy is being destroyed; false when it is.
    bool sleepUnlessDestroyed(int ms);

    // Blocking check of a recorder before it is added (the caller's thread,
    // a socket of its own).
    static eErrorType checkConnection(QString ip, QString port, QString user, QString password);
    static QString loginLine(const QString& user, const QString& password);
    static QString redactRequest(const QString& line);
    static bool isSafeCredential(const QString& value);
    // Text of an untrusted reply made fit for one log line.
    static QString printable(const QByteArray& bytes);

    // === Proxy thread ============================================================
    void setHost(const QString& host) { hostText = host; }
    void markHostKnown() { lookupDone = true; }
    void setLoggedIn(bool on) { loggedIn = on; }
    // Called once per outage, after the link was marked broken.
    void setLinkLostHandler(std::function<void()> handler) { onLinkLost = std::move(handler); }

    QTcpSocket* socket() const { return sock; }
    bool isConnected() const { return connected; }
    bool isBroken() const { return networkErrorPending; }
    void clearBroken() { networkErrorPending = false; }
    bool isFirstConnect() const { return firstConnect; }
    void setFirstConnect(bool first) { firstConnect = first; }
    int serverMajor() const { return verMajor; }
    int serverMinor() const { return verMinor; }
    // The proxy thread's own copy of the session id (no lock).
    const QString& sessionId() const { return loginSessionId; }
    // A change of the recorder's version seen by the last version command:
    // taken (and cleared) once.
    bool takeVersionChange(int& compatibility);

    // The exchange lock: held over one request and its reply.
    QMutex* commandLock() { return &commandMutex; }
    // The link is broken (closed, reset, a reply out of step): one log line
    // and one call of the handler per outage.
    void markBroken();
    // Error lines that are not repeated while the same error persists.
    bool errorAlreadyLogged(int err) const { return errorLogged && lastLoggedError == err; }
    void noteErrorLogged(int err);
    void clearErrorLogged() { errorLogged = false; }
    void logReceiveError();
    // Reconnect attempts in a row; a good frame or poll ends the series.
    int reconnectAttempts() const { return attempts; }
    void countReconnectAttempt() { ++attempts; }
    void noteHealthy() { attempts = 0; }

    // The caller holds the exchange lock for these.
    bool connectToHost();
    bool sendRequest(const QString& request);
    void logSendLine(const QString& request);
    // Precondition of every command but version and login: 0, 6 or 11.
    eErrorType checkSession(bool needSession = true) const;
    // One exchange with a text reply; `reply` is the received line.
    eErrorType exchangeText(const QString& request, int bufferSize, QByteArray& reply, bool debugLines = true);
    void logInvalid(const QString& command, const QByteArray& reply, bool commandInLiteral);

    // These take the exchange lock themselves.
    eErrorType serverVersionApi();
    eErrorType loginApi();
    eErrorType logoutApi();
    // Session checks, the request, its echo and at least `minTokens` tokens.
    eErrorType simpleCommand(const QString& command, const QString& request, int minTokens,
                             QStringList* tokens = nullptr, QByteArray* rawReply = nullptr);
    // A command the recorder's version must support (`gateOk`).
    eErrorType issueGatedCommand(const QString& command, const QString& requestLine, bool gateOk,
                                 const char* gateText);

    // Closing on purpose (no network error): the socket is closed or
    // aborted, the session forgotten. Returns whether it was connected.
    bool closeOnPurpose(bool abort);
    // The socket goes (the proxy is being destroyed).
    void dropSocket();
    void setLoginSessionId(const QString& sid);

private:
    eErrorType loginApi(const QString& user, const QString& password);

    QObject* const owner;
    const QString name;
    QString hostText;
    const QString portText;
    QString user;
    QString password;
    std::function<void()> onLinkLost;

    // Proxy thread only.
    QTcpSocket* sock = nullptr;
    bool connected = false;
    bool networkErrorPending = false;
    bool errorLogged = false;
    int lastLoggedError = 0;
    bool firstConnect = true;
    int verMajor = 0;
    int verMinor = 0;
    int verBuild = 0;
    bool versionChanged = false;
    int compatibilityCode = 0;
    int attempts = 0;

    std::atomic<bool> loggedIn{false};
    std::atomic<int> featureMask{1};
    std::atomic<bool> paused{false};
    std::atomic<bool> markedForDeletion{false};
    std::atomic<bool> destroyPending{false};
    std::atomic<bool> lookupDone{false};

    // Under their locks (table at the top).
    QMutex commandMutex;
    mutable QMutex sessionMutex;
    QString loginSessionId;   // written under sessionMutex; the proxy thread reads it without
    QMutex abortMutex;
    QWaitCondition abortWake;
};

#endif // ZELOCOMMANDCHANNEL_H
