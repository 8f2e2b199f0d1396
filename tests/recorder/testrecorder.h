#ifndef TESTRECORDER_H
#define TESTRECORDER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <functional>

class QThread;
class TestRecorderServer;

// A scripted fake recorder for the test suites: it serves the recorder's
// line-based command channel on 127.0.0.1 from a thread of its own, so it
// keeps answering while the test thread sits inside a blocking client call.
//
// Every public method is thread-safe and may be called from any thread.
// Requests are lines ending in "\n"; a text reply is one line, a binary reply
// is "<decimal length> <exactly length bytes>" with no line end, a refusal is
// "ERROR\n". Besides the normal replies the recorder can be scripted to
// misbehave: verbatim replacement replies, replies trickled out in small TCP
// segments, commands that are never answered and commands that drop the
// connection.
class TestRecorder : public QObject
{
    Q_OBJECT
public:
    struct Camera
    {
        int number = 0;
        QString nameToken;   // the name as sent on the wire, blanks as "%20"
        int type = 0;        // 0 analog, 1 IP camera
        int permission = 0;  // 0 allowed, 1 denied
        int ext1 = 0;
        int ext2 = 0;
        QByteArray thumbnail;   // JPEG; empty = get_thumbnail is refused
    };

    // A command handler. It runs on the recorder's thread and gets the request
    // line split at every blank with empty parts kept (tokens.join(' ') gives
    // the line back; token 0 is the command, token 1 the session id, already
    // checked). It returns the bytes to send verbatim; an empty result sends
    // nothing. A handler may call the public methods of the recorder.
    using Handler = std::function<QByteArray(const QStringList& tokens)>;

    explicit TestRecorder(QObject* parent = nullptr);
    ~TestRecorder() override;

    // Listens on 127.0.0.1; port 0 picks a free port. May be called again
    // after close(), also with the port used before. Already listening: the
    // listening socket is reopened on the new port, clients stay.
    bool listen(quint16 port = 0);
    quint16 port() const;   // 0 when not listening
    // Stops listening and drops every client connection.
    void close();
    // Drops every client connection and keeps listening.
    void dropConnections();
    // Connections accepted since construction.
    int connectionCount() const;
    // Client connections open right now.
    int openConnectionCount() const;

    // Configuration.
    void setVersion(int major, int minor, int build);
    // Sent verbatim instead of the version reply; empty restores the normal one.
    void setVersionReply(const QByteArray& rawLine);
    void setCredentials(const QString& user, const QString& password);
    void setSessionId(const QString& sid);
    QString sessionId() const;
    void setDvrNameToken(const QString& token);
    void setCameras(const QList<Camera>& cams);
    QList<Camera> cameras() const;
    // Replaces the camera with the same number, or adds it in number order.
    void setCamera(const Camera& cam);
    void removeCamera(int number);
    // Cameras 0..count-1 named "Camera%20<n+1>", analog, allowed, each with a
    // small JPEG thumbnail of its own solid colour.
    static QList<Camera> makeCameras(int count);
    // The date in the server time reply; without a call it is today's UTC date
    // with offset 0.
    void setServerTime(int month, int day, int year, int gmtOffsetMinutes);
    void setRecordedDays(const QString& days);
    void setHttpPort(int port);
    // Installs or replaces the handler of a command (built-in ones included);
    // an empty handler removes the command, which is then refused.
    void setHandler(const QString& command, Handler handler);

    // Fault scripting.
    // Sends `raw` verbatim instead of the reply to `command`, for the next
    // `times` requests (-1 = until cleared; 0 or an empty `raw` clears).
    void setReplyOverride(const QString& command, const QByteArray& raw, int times = -1);
    // Writes every reply in chunks of `bytesPerSegment` bytes, each flushed as
    // a segment of its own, with `delayMs` between chunks. 0 bytes = off.
    void setSegmentation(int bytesPerSegment, int delayMs);
    // Never answers `command`; the connection stays open and later requests
    // are answered.
    void setStall(const QString& command, bool stall = true);
    // Closes the client connection when `command` arrives, without answering.
    void setDropOn(const QString& command, bool drop = true);
    // Holds the replies to `command` (made as usual) until
    // releaseHeldReplies(), which sends them; the connection stays open. A
    // recorder slow to answer, for as long as the test needs.
    void holdReplies(const QString& command);
    // Sends the next reply to `command` in two parts: its first `firstBytes`
    // bytes at once, the rest held like a held reply. Every later reply on
    // that connection is held behind it, as it would be on the wire, until
    // the connection has no held reply left. A reply the client gives up on
    // while its rest is still on the way.
    void splitNextReply(const QString& command, int firstBytes);
    // Sends the oldest `count` held replies (-1: all of them, and holding
    // stops); returns how many were taken.
    int releaseHeldReplies(int count = -1);
    // Replies held right now.
    int heldReplyCount() const;
    // Waits until `count` replies are held; true at once if they are.
    bool waitForHeldReplies(int count, int timeoutMs);

    // Observation.
    // Every request line received, in order, without its "\n" (a "\r" stays).
    QStringList requestLines() const;
    QStringList requestCommands() const;
    void clearRequests();
    // Waits until a request with `command` has arrived since the last
    // clearRequests(); true at once if one has. No event processing needed.
    bool waitForRequest(const QString& command, int timeoutMs);

    // Connections, for handlers whose answer is more than one reply: data
    // the recorder sends on its own (audio), a reply sent in parts or cut
    // off by a closed connection (backup content).
    using ConnectionId = quint64;
    // The connection whose request the calling handler answers. Only
    // meaningful inside a handler, which runs on the recorder's thread.
    ConnectionId currentConnection() const;
    // Queues bytes for a connection behind everything queued before (the
    // running handler's reply included). False when it is not open.
    bool push(ConnectionId connection, const QByteArray& bytes);
    // Closes a connection once the bytes queued before it have gone out.
    void closeConnection(ConnectionId connection);
    bool isConnectionOpen(ConnectionId connection) const;
    // Stops accepting connections and keeps the open ones; listen() resumes.
    void stopListening();

signals:
    // Emitted on the recorder's thread for every request line.
    void requestReceived(const QString& line);

private:
    friend class TestRecorderServer;

    struct Override
    {
        QByteArray raw;
        int times = -1;
    };

    enum class Action { Reply, Stall, Drop };

    // Called by the server for each complete request line; fills `reply`.
    Action handleLine(const QString& line, QByteArray& reply);
    // Holds `reply` (or its rest) when it is due; under `mutex`.
    Action holdIfDue(const QString& command, bool scripted, QByteArray& reply);
    // The segmentation settings.
    void segmentation(int& bytes, int& delayMs) const;
    void runOnServerThread(const std::function<void()>& job) const;
    void installDefaultHandlers();

    QByteArray versionReply(const QStringList& tokens);
    QByteArray loginReply(const QStringList& tokens);
    QByteArray cameraInfoReply();
    QByteArray thumbnailReply(const QStringList& tokens);
    QByteArray serverTimeReply();

    mutable QMutex mutex;
    QWaitCondition requestArrived;
    QWaitCondition replyHeld;

    int versionMajor = 3;
    int versionMinor = 0;
    int versionBuild = 100;
    QByteArray rawVersionReply;
    QString user = QStringLiteral("admin");
    QString password = QStringLiteral("1234");
    QString sid = QStringLiteral("S3ss10n");
    QString dvrNameToken = QStringLiteral("Test%20NVR");
    QList<Camera> cameraList;
    bool serverTimeSet = false;
    int timeMonth = 1;
    int timeDay = 1;
    int timeYear = 2000;
    int timeOffsetMinutes = 0;
    QString recordedDays = QStringLiteral("1101");
    int httpPort = 80;
    QHash<QString, Handler> handlers;
    QHash<QString, Override> overrides;
    QSet<QString> stalled;
    QSet<QString> dropped;
    QSet<QString> holding;
    QList<QPair<ConnectionId, QByteArray>> heldReplies;
    QHash<QString, int> splits;              // command -> bytes of its next reply sent at once
    QSet<ConnectionId> heldConnections;      // every reply waits behind a held one
    int segmentBytes = 0;
    int segmentDelayMs = 0;
    QStringList lines;
    int accepted = 0;
    int openClients = 0;
    QSet<ConnectionId> openIds;
    ConnectionId handling = 0;   // recorder's thread only
    quint16 listeningPort = 0;

    QThread* thread = nullptr;
    TestRecorderServer* server = nullptr;   // lives on `thread`
};

#endif // TESTRECORDER_H
