#ifndef ZELOCOMMANDCHANNEL_H
#define ZELOCOMMANDCHANNEL_H

// Locks of ZeloCommandChannel (none is held while a signal is emitted):
//
// | lock          | guards                                                 | nesting                                |
// |---------------|--------------------------------------------------------|----------------------------------------|
// | commandMutex  | the socket: one exchange at a time (proxy thread only) | first; the inventory's camerasMutex,   |
// |               |                                                        | the registry's streamsMutex and the    |
// |               |                                                        | session's sessionMutex may be inside   |
// |               |                                                        | (a parser of `ask` runs under it)      |
// | abortMutex    | the wake-up of pauses once `destroyPending` is set     | alone                                  |

#include <QMetaObject>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>

#include "protocol/zelochannel.h"
#include "base/zeloenum.h"

class QTcpSocket;

// The recorder's command channel: the TCP socket, the exchange of one
// request line and its reply, and the state of the link (connected, broken,
// being destroyed). The login on it is the session's (ZeloRecorderSession).
//
// Threads: the exchanges and everything that touches the socket run on the
// proxy thread (marked below); the getters marked so may be called from any
// thread; `requestAbort` comes from the thread that destroys the proxy.
class ZeloCommandChannel
{
public:
    typedef ZeloEnum::eErrorType eErrorType;

    // `logName` leads every log line.
    ZeloCommandChannel(QString logName, QString host, QString port);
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
    bool isDestroying() const { return destroyPending.load(std::memory_order_relaxed); }
    ZeloChannel::AbortCheck abortCheck() const;
    // Cuts short any exchange or pause under way; nothing starts on the link
    // again.
    void requestAbort();
    // Waits `ms` unless the proxy is being destroyed; false when it is.
    bool sleepUnlessDestroyed(int ms);

    // A request line made safe to log (session id and password masked).
    static QString redactRequest(const QString& line);
    // Text of an untrusted reply made fit for one log line.
    static QString printable(const QByteArray& bytes);
    // Whether debug lines are written at all: their texts are built only then.
    static bool debugLogOn();

    // === Proxy thread ============================================================
    void setHost(const QString& host) { hostText = host; }
    void markHostKnown() { lookupDone = true; }
    // The login on the channel (ZeloRecorderSession), as the channel sees
    // it: whether there is a session id for the commands to carry, and the
    // forgetting of it when the channel closes.
    struct Login {
        std::function<bool()> hasSession;
        std::function<void()> forget;
    };
    void setLogin(Login login) { loginHooks = std::move(login); }
    // Called once per outage, after the link was marked broken.
    void setLinkLostHandler(std::function<void()> handler) { onLinkLost = std::move(handler); }

    QTcpSocket* socket() const { return sock; }
    bool isConnected() const { return connected; }
    bool isBroken() const { return networkErrorPending; }
    void clearBroken() { networkErrorPending = false; }

    // The exchange lock: held over one request and its reply. A question
    // goes through `ask` or `askBlock`, which take it; only what holds it
    // over more than one exchange takes it itself.
    QMutex* commandLock() { return &commandMutex; }
    // The link is broken (closed, reset, a reply out of step): one log line
    // and one call of the handler per outage.
    void markBroken();
    // After a length-prefixed reply (ZeloChannel::readBlock): one that failed
    // and left the channel out of step (the rest of it may still arrive and
    // would answer the next request) marks the link broken; a whole refusal
    // line or "0 " does not. Returns whether the reply broke the link.
    bool markBrokenIfOutOfStep(eErrorType err, const ZeloChannel::BlockInfo& info);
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
    bool sendRequest(const QString& request);
    void logSendLine(const QString& request);
    // Precondition of every command but version and login: 0, 6 or 11.
    // It only reads state of the proxy thread, so a caller there may also
    // ask it before taking the lock.
    eErrorType checkSession(bool needSession = true) const;
    void logInvalid(const QString& command, const QByteArray& reply, bool commandInLiteral);
    // The same line with the reply's size only (replies of the backup).
    void logInvalidSize(const QString& command, const QByteArray& reply);

    // What a question needs of the link before its request goes out.
    enum class Link {
        Connect,   // connects first if not connected (version and login): else 6 (connection failed)
        Open,      // connected and not broken (checkSession(false))
        Session,   // and a login session for the request to carry (checkSession())
    };
    // Whether the request and its reply are written as debug lines.
    enum class Trace { Lines, Quiet };
    struct AskOptions {
        AskOptions(Link l = Link::Session, Trace t = Trace::Lines) : link(l), trace(t) {}
        Link link;
        Trace trace;
    };
    // Reads a question's reply line; what it returns is the question's result.
    using Parser = std::function<eErrorType(const QByteArray& reply)>;

    // These take the exchange lock themselves.
    // One question: the link's precondition, the request, its reply line
    // (at most `replySize` - 1 bytes), then `parse` on that line, all under
    // the exchange lock (a parser may take the locks the table allows
    // inside it). An error before the reply is returned as it is and the
    // parser does not run; a refused precondition sends nothing.
    eErrorType ask(const QString& request, int replySize, const Parser& parse, AskOptions options = {});
    // Tells how a length-prefixed reply went, for its log lines: what
    // `askBlock` returns and what the read saw.
    using BlockReport = std::function<void(eErrorType err, const ZeloChannel::BlockInfo& info)>;
    // One question with a length-prefixed reply of at most `maxBytes`
    // (ZeloChannel::readBlock): the link's precondition, the request, the
    // reply into `data` (new[], the caller's) and `length`, then `report`,
    // all under the exchange lock. A reply that failed out of step marks
    // the link broken (markBrokenIfOutOfStep). The precondition or the send
    // failing returns at once, without `report`.
    eErrorType askBlock(const QString& request, int maxBytes, unsigned char** data, int& length,
                        const BlockReport& report, AskOptions options = {});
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

private:
    // Under the exchange lock (`ask`, `askBlock`).
    eErrorType admit(Link link);
    bool connectToHost();
    // One exchange with a text reply; `reply` is the received line.
    eErrorType exchangeText(const QString& request, int bufferSize, QByteArray& reply, bool debugLines);

    const QString name;
    QString hostText;
    const QString portText;
    std::function<void()> onLinkLost;
    Login loginHooks;

    // Proxy thread only.
    QTcpSocket* sock = nullptr;
    QMetaObject::Connection lossWatch;   // the socket's disconnects mark the link broken
    bool connected = false;
    bool networkErrorPending = false;
    bool errorLogged = false;
    int lastLoggedError = 0;
    int attempts = 0;

    std::atomic<bool> destroyPending{false};
    std::atomic<bool> lookupDone{false};

    // Under their locks (table at the top).
    QMutex commandMutex;
    QMutex abortMutex;
    QWaitCondition abortWake;
};

#endif // ZELOCOMMANDCHANNEL_H
