/*
 * A scripted fake recorder for tests. A private server object owns the TCP listener and the client
 * sockets on its own thread, cuts the incoming bytes into lines, and hands each line to
 * TestRecorder::handleLine(). handleLine() logs the line, applies any scripted drop, stall,
 * override, held reply or split reply, and otherwise calls a per-command handler. The public
 * setters and queries may be called from any thread; they share state under TestRecorder::mutex.
 * Socket work reaches the server thread through post(), or through runOnServerThread(), which
 * blocks until the work is done. Replies can be trickled out in chunks driven by a single-shot
 * timer per client.
 */
#include "testrecorder.h"

#include <memory>

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QImage>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// A client that sends this much without a line end is cut off.
constexpr int kMaxInputBytes = 1024 * 1024;

// The reply to any rejected request: an unknown command, a missing or wrong session token, or bad
// arguments.
const QByteArray kError = QByteArrayLiteral("ERROR\n");

// Fields are joined with single blanks and are not quoted, so a field that contains a blank shows
// up as several fields. For example {"login", "abc"} gives "login abc\n".
QByteArray textLine(const QStringList& fields)
{
    return fields.join(QLatin1Char(' ')).toUtf8() + '\n';
}

} // namespace

// The network side of TestRecorder. Lives on the recorder's thread and owns
// the listening socket and the client sockets; every decision about a
// request is left to TestRecorder::handleLine().
class TestRecorderServer : public QObject
{
    Q_OBJECT
public:
    // The server reads and writes the owner's fields under owner->mutex and calls handleLine()
    // directly, so the owner has to outlive it; the owner's destructor makes sure of that.
    explicit TestRecorderServer(TestRecorder* owner) : owner(owner) {}

    // Work from other threads, run here in the order posted. Only the job
    // list (under its mutex) crosses threads, and runJobs is invoked by
    // name, so the hand-over is visible to ThreadSanitizer.
    void post(std::function<void()> job)
    {
        {
            QMutexLocker lock(&jobsMutex);
            jobs.append(std::move(job));
        }
        // One invocation is queued per job, but runJobs() drains the whole list, so later
        // invocations may find it empty and return at once.
        QMetaObject::invokeMethod(this, "runJobs", Qt::QueuedConnection);
    }

    bool listen(quint16 port);
    void stopListening();
    void dropAll();
    void shutdown();
    void pushTo(TestRecorder::ConnectionId id, const QByteArray& bytes);
    void closeWhenSent(TestRecorder::ConnectionId id);

private:
    struct Client
    {
        QTcpSocket* socket = nullptr;
        QByteArray input;
        QList<QByteArray> output;   // replies waiting to be trickled out
        int outputOffset = 0;       // bytes of output.first() already written
        QTimer* chunkTimer = nullptr;
        TestRecorder::ConnectionId id = 0;
        bool closeWhenSent = false;   // close once `output` has gone out
    };

    void acceptClients();
    void readFrom(QTcpSocket* socket);
    void send(Client* client, const QByteArray& bytes);
    void writeNextChunk(QTcpSocket* socket);
    void drop(QTcpSocket* socket);
    void publishClientCount();
    void closeNow(Client* client);

    // Takes one job at a time and releases the mutex before running it. A job can therefore post
    // further jobs without deadlocking, and those run in this same loop.
    Q_INVOKABLE void runJobs()
    {
        for (;;) {
            std::function<void()> job;
            {
                QMutexLocker lock(&jobsMutex);
                if (jobs.isEmpty())
                    return;
                job = jobs.takeFirst();
            }
            job();
        }
    }

    QMutex jobsMutex;
    QList<std::function<void()>> jobs;
    TestRecorder* owner;
    QTcpServer* tcp = nullptr;
    // The Client records are owned here through raw pointers and freed in drop(). byId maps an id
    // back to its socket; an unknown id gives a null socket, which in turn finds no Client.
    QHash<QTcpSocket*, Client*> clients;
    QHash<TestRecorder::ConnectionId, QTcpSocket*> byId;
    // Ids start at 1 and only grow, so 0 never names a connection; `handling` uses 0 to mean that
    // no line is being handled.
    TestRecorder::ConnectionId lastId = 0;
};

// One QTcpServer is reused across calls, and a repeated listen() closes the old socket first, so
// the port can change. A failed listen records port 0, which port() then reports.
bool TestRecorderServer::listen(quint16 port)
{
    if (!tcp) {
        tcp = new QTcpServer(this);
        connect(tcp, &QTcpServer::newConnection, this, &TestRecorderServer::acceptClients);
    }
    if (tcp->isListening())
        tcp->close();
    const bool ok = tcp->listen(QHostAddress::LocalHost, port);
    QMutexLocker lock(&owner->mutex);
    owner->listeningPort = ok ? tcp->serverPort() : 0;
    return ok;
}

void TestRecorderServer::stopListening()
{
    if (tcp)
        tcp->close();
    QMutexLocker lock(&owner->mutex);
    owner->listeningPort = 0;
}

void TestRecorderServer::dropAll()
{
    const QList<QTcpSocket*> sockets = clients.keys();
    for (QTcpSocket* socket : sockets)
        drop(socket);
}

void TestRecorderServer::shutdown()
{
    dropAll();
    stopListening();
    delete tcp;
    tcp = nullptr;
}

void TestRecorderServer::acceptClients()
{
    // Loops until nothing is pending, since one newConnection signal can cover several
    // connections.
    while (tcp && tcp->hasPendingConnections()) {
        QTcpSocket* socket = tcp->nextPendingConnection();
        socket->setParent(this);
        // Each write goes out at once, so chunked replies stay separate segments.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto* client = new Client;
        client->socket = socket;
        client->id = ++lastId;
        byId.insert(client->id, socket);
        // The timer is a child of the socket, so it goes away with the socket's deleteLater() in
        // drop().
        client->chunkTimer = new QTimer(socket);
        client->chunkTimer->setSingleShot(true);
        clients.insert(socket, client);
        connect(client->chunkTimer, &QTimer::timeout, this, [this, socket] { writeNextChunk(socket); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
        {
            QMutexLocker lock(&owner->mutex);
            ++owner->accepted;
            owner->openIds.insert(client->id);
        }
        publishClientCount();
        // Bytes that arrived before readyRead was connected would otherwise wait for the next
        // readyRead.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void TestRecorderServer::readFrom(QTcpSocket* socket)
{
    Client* client = clients.value(socket);
    if (!client)
        return;
    // Bytes pile up until a newline arrives. Each complete line is handled in order and removed,
    // and any partial tail stays in `input`.
    client->input += socket->readAll();
    for (;;) {
        const int end = client->input.indexOf('\n');
        if (end < 0)
            break;
        // The line stops before the '\n'; a '\r' in front of it stays part of the line.
        const QString line = QString::fromUtf8(client->input.constData(), end);
        client->input.remove(0, end + 1);

        QByteArray reply;
        // `handling` is set only around this call, so currentConnection() and holdIfDue() can tell
        // which client sent the line.
        owner->handling = client->id;
        const TestRecorder::Action action = owner->handleLine(line, reply);
        owner->handling = 0;
        // A handler may have closed the recorder or dropped the clients.
        if (clients.value(socket) != client)
            return;
        // Drop closes the client at once and discards its queued output. Stall sends nothing,
        // leaves the connection open and goes on to the next line.
        if (action == TestRecorder::Action::Drop) {
            drop(socket);
            return;
        }
        if (action == TestRecorder::Action::Reply) {
            send(client, reply);
            // Writing to a peer that has gone drops the client at once
            // (the socket reports its disconnection from within the write).
            if (clients.value(socket) != client)
                return;
        }
    }
    // Checked only after every complete line has been taken out, so just an unterminated tail
    // longer than 1 MiB cuts the client off.
    if (client->input.size() > kMaxInputBytes)
        drop(socket);
}

void TestRecorderServer::send(Client* client, const QByteArray& bytes)
{
    // Empty replies are skipped, which is how a held reply (cleared by holdIfDue) sends nothing
    // now.
    if (bytes.isEmpty())
        return;
    int chunk = 0;
    int delayMs = 0;
    owner->segmentation(chunk, delayMs);
    // Replies go out whole only while trickling is off and nothing is queued. If earlier replies
    // are still queued, the new one waits behind them even with trickling off, so the order of
    // bytes is kept.
    if (chunk <= 0 && client->output.isEmpty()) {
        client->socket->write(bytes);
        client->socket->flush();
        return;
    }
    client->output.append(bytes);
    // A running chain picks the reply up after the replies before it.
    if (!client->chunkTimer->isActive() && client->output.size() == 1)
        writeNextChunk(client->socket);
}

// Writes at most `chunk` bytes of the first queued reply, then re-arms the single-shot timer for
// the rest. With chunk 4, a delay of 10 ms and a 10-byte reply, it writes 4, 4 and 2 bytes 10 ms
// apart, then moves on to the next reply, or closes the client if closeWhenSent is set and nothing
// is left.
void TestRecorderServer::writeNextChunk(QTcpSocket* socket)
{
    Client* client = clients.value(socket);
    if (!client || client->output.isEmpty())
        return;
    int chunk = 0;
    int delayMs = 0;
    owner->segmentation(chunk, delayMs);
    // The segmentation is read again on each chunk, so a test can change it in the middle of a
    // reply.
    if (chunk <= 0) {
        // Trickling was switched off meanwhile: send the rest at once.
        socket->write(client->output.first().mid(client->outputOffset));
        client->output.removeFirst();
        for (const QByteArray& bytes : std::as_const(client->output))
            socket->write(bytes);
        client->output.clear();
        client->outputOffset = 0;
        socket->flush();
        return;
    }
    const QByteArray& head = client->output.first();
    const int count = std::min(chunk, int(head.size()) - client->outputOffset);
    socket->write(head.constData() + client->outputOffset, count);
    socket->flush();
    if (clients.value(socket) != client)
        return;   // the peer had gone: the flush dropped the client
    client->outputOffset += count;
    if (client->outputOffset >= head.size()) {
        client->output.removeFirst();
        client->outputOffset = 0;
    }
    if (!client->output.isEmpty())
        client->chunkTimer->start(std::max(0, delayMs));
    else if (client->closeWhenSent)
        closeNow(client);
}

// Nothing is sent to a client that is already closing, or for an id that has no client.
void TestRecorderServer::pushTo(TestRecorder::ConnectionId id, const QByteArray& bytes)
{
    Client* client = clients.value(byId.value(id));
    if (client && !client->closeWhenSent)
        send(client, bytes);
}

// Queued output drains first, and writeNextChunk() closes the client after the last chunk. With
// nothing queued, the client is closed at once.
void TestRecorderServer::closeWhenSent(TestRecorder::ConnectionId id)
{
    Client* client = clients.value(byId.value(id));
    if (!client)
        return;
    client->closeWhenSent = true;
    if (client->output.isEmpty())
        closeNow(client);
}

void TestRecorderServer::closeNow(Client* client)
{
    // Graceful: what the socket still buffers goes out first; the
    // disconnected signal then drops the client.
    QTcpSocket* socket = client->socket;
    // Reading stops and the id leaves openIds at once, so push() refuses new bytes. The Client
    // stays in `clients` until the disconnected signal calls drop().
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    {
        QMutexLocker lock(&owner->mutex);
        owner->openIds.remove(client->id);
    }
    socket->disconnectFromHost();
}

void TestRecorderServer::drop(QTcpSocket* socket)
{
    // take() makes a second call for the same socket, such as one from the disconnected signal
    // after abort(), find nothing and return.
    Client* client = clients.take(socket);
    if (!client)
        return;
    byId.remove(client->id);
    {
        QMutexLocker lock(&owner->mutex);
        owner->openIds.remove(client->id);
    }
    client->chunkTimer->stop();
    // The connections are cut before abort(), so neither readyRead nor the chunk timer can reach
    // the Client deleted below.
    disconnect(socket, nullptr, this, nullptr);
    disconnect(client->chunkTimer, nullptr, this, nullptr);
    socket->abort();
    // Possibly called from within one of the socket's own signals.
    socket->deleteLater();
    delete client;
    publishClientCount();
}

void TestRecorderServer::publishClientCount()
{
    QMutexLocker lock(&owner->mutex);
    owner->openClients = clients.size();
}

// ---------------------------------------------------------------------------

TestRecorder::TestRecorder(QObject* parent) : QObject(parent)
{
    // The handlers are installed before the thread starts, so handleLine() never sees the map half
    // filled.
    installDefaultHandlers();
    thread = new QThread;
    thread->setObjectName(QStringLiteral("TestRecorder"));
    // The server gets no parent so that it can be moved to the thread. The `finished` connection
    // deletes it on that thread after quit().
    server = new TestRecorderServer(this);
    server->moveToThread(thread);
    connect(thread, &QThread::finished, server, &QObject::deleteLater);
    thread->start();
}

TestRecorder::~TestRecorder()
{
    // shutdown() runs on the server thread, where the sockets and the QTcpServer live, and this
    // call waits for it, so no client is left when the thread quits.
    runOnServerThread([this] { server->shutdown(); });
    thread->quit();
    thread->wait();
    delete thread;
}

void TestRecorder::runOnServerThread(const std::function<void()>& job) const
{
    // Running inline on the server thread, for example when a handler calls close(), also keeps
    // the thread from waiting on a job only it could run.
    if (QThread::currentThread() == thread) {
        job();
        return;
    }
    // The caller waits on a condition of its own rather than in a blocking
    // queued call, so that the hand-back is visible to ThreadSanitizer.
    struct Done {
        QMutex mutex;
        QWaitCondition finished;
        bool done = false;
    };
    // Shared ownership keeps Done alive in the posted lambda after the waiting caller has returned
    // and dropped its own reference.
    auto done = std::make_shared<Done>();
    server->post([job, done] {
        job();
        QMutexLocker lock(&done->mutex);
        done->done = true;
        done->finished.wakeAll();
    });
    QMutexLocker lock(&done->mutex);
    // `done` is set under the mutex, so a wake that comes before wait() starts is not lost, and
    // the loop absorbs spurious wakeups.
    while (!done->done)
        done->finished.wait(&done->mutex);
}

bool TestRecorder::listen(quint16 port)
{
    bool ok = false;
    // runOnServerThread() blocks until listen has finished, so port() already reflects the result
    // when this returns.
    runOnServerThread([this, port, &ok] { ok = server->listen(port); });
    return ok;
}

quint16 TestRecorder::port() const
{
    QMutexLocker lock(&mutex);
    return listeningPort;
}

void TestRecorder::close()
{
    runOnServerThread([this] {
        server->stopListening();
        server->dropAll();
    });
}

void TestRecorder::dropConnections()
{
    runOnServerThread([this] { server->dropAll(); });
}

int TestRecorder::connectionCount() const
{
    QMutexLocker lock(&mutex);
    // Counts every connection accepted so far, including closed ones; openConnectionCount() gives
    // the open ones.
    return accepted;
}

int TestRecorder::openConnectionCount() const
{
    QMutexLocker lock(&mutex);
    return openClients;
}

void TestRecorder::setVersion(int major, int minor, int build)
{
    QMutexLocker lock(&mutex);
    versionMajor = major;
    versionMinor = minor;
    versionBuild = build;
}

void TestRecorder::setVersionReply(const QByteArray& rawLine)
{
    QMutexLocker lock(&mutex);
    rawVersionReply = rawLine;
}

void TestRecorder::setCredentials(const QString& newUser, const QString& newPassword)
{
    QMutexLocker lock(&mutex);
    user = newUser;
    password = newPassword;
}

void TestRecorder::setSessionId(const QString& newSid)
{
    QMutexLocker lock(&mutex);
    sid = newSid;
}

QString TestRecorder::sessionId() const
{
    QMutexLocker lock(&mutex);
    return sid;
}

void TestRecorder::setDvrNameToken(const QString& token)
{
    QMutexLocker lock(&mutex);
    dvrNameToken = token;
}

void TestRecorder::setCameras(const QList<Camera>& cams)
{
    QMutexLocker lock(&mutex);
    cameraList = cams;
}

QList<TestRecorder::Camera> TestRecorder::cameras() const
{
    QMutexLocker lock(&mutex);
    return cameraList;
}

// Replaces the camera with the same number; otherwise inserts the new one before the first camera
// with a higher number, so a sorted list stays sorted. With numbers 0, 2, 5, adding 3 gives 0, 2,
// 3, 5; with no higher number it goes at the end.
void TestRecorder::setCamera(const Camera& cam)
{
    QMutexLocker lock(&mutex);
    for (Camera& held : cameraList) {
        if (held.number == cam.number) {
            held = cam;
            return;
        }
    }
    auto it = std::find_if(cameraList.begin(), cameraList.end(),
                           [&cam](const Camera& held) { return held.number > cam.number; });
    cameraList.insert(it, cam);
}

void TestRecorder::removeCamera(int number)
{
    QMutexLocker lock(&mutex);
    cameraList.erase(std::remove_if(cameraList.begin(), cameraList.end(),
                                    [number](const Camera& held) { return held.number == number; }),
                     cameraList.end());
}

QList<TestRecorder::Camera> TestRecorder::makeCameras(int count)
{
    QList<Camera> list;
    for (int n = 0; n < count; ++n) {
        Camera cam;
        cam.number = n;
        // The name holds a literal "%20" instead of a blank, so textLine() keeps it as one field
        // of the camera-info reply.
        cam.nameToken = QStringLiteral("Camera%20") + QString::number(n + 1);
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((n * 47) % 360, 200, 60 + (n * 29) % 180));
        QBuffer buffer(&cam.thumbnail);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 80);
        list.append(cam);
    }
    return list;
}

void TestRecorder::setServerTime(int month, int day, int year, int gmtOffsetMinutes)
{
    QMutexLocker lock(&mutex);
    serverTimeSet = true;
    timeMonth = month;
    timeDay = day;
    timeYear = year;
    timeOffsetMinutes = gmtOffsetMinutes;
}

void TestRecorder::setRecordedDays(const QString& days)
{
    QMutexLocker lock(&mutex);
    recordedDays = days;
}

void TestRecorder::setHttpPort(int port)
{
    QMutexLocker lock(&mutex);
    httpPort = port;
}

void TestRecorder::setHandler(const QString& command, Handler handler)
{
    QMutexLocker lock(&mutex);
    if (handler)
        handlers.insert(command, std::move(handler));
    else
        handlers.remove(command);
}

void TestRecorder::setReplyOverride(const QString& command, const QByteArray& raw, int times)
{
    QMutexLocker lock(&mutex);
    // A negative `times` keeps the override forever, because handleLine() counts down only
    // positive values. An empty reply or zero times removes it.
    if (raw.isEmpty() || times == 0)
        overrides.remove(command);
    else
        overrides.insert(command, Override{raw, times});
}

void TestRecorder::setSegmentation(int bytesPerSegment, int delayMs)
{
    QMutexLocker lock(&mutex);
    // Values below zero become 0, and 0 bytes per segment turns trickling off.
    segmentBytes = std::max(0, bytesPerSegment);
    segmentDelayMs = std::max(0, delayMs);
}

void TestRecorder::segmentation(int& bytes, int& delayMs) const
{
    QMutexLocker lock(&mutex);
    bytes = segmentBytes;
    delayMs = segmentDelayMs;
}

void TestRecorder::setStall(const QString& command, bool stall)
{
    QMutexLocker lock(&mutex);
    if (stall)
        stalled.insert(command);
    else
        stalled.remove(command);
}

void TestRecorder::setDropOn(const QString& command, bool drop)
{
    QMutexLocker lock(&mutex);
    if (drop)
        dropped.insert(command);
    else
        dropped.remove(command);
}

void TestRecorder::holdReplies(const QString& command)
{
    QMutexLocker lock(&mutex);
    holding.insert(command);
}

void TestRecorder::splitNextReply(const QString& command, int firstBytes)
{
    QMutexLocker lock(&mutex);
    // One-shot: holdIfDue() takes the entry when it splits the next matching reply.
    splits.insert(command, std::max(0, firstBytes));
}

int TestRecorder::releaseHeldReplies(int count)
{
    QList<QPair<ConnectionId, QByteArray>> replies;
    {
        QMutexLocker lock(&mutex);
        // A negative or large count releases everything and also ends all holding. For example,
        // with 3 replies held, releaseHeldReplies(5) releases all 3 and clears `holding` and
        // `heldConnections`.
        if (count < 0 || count >= heldReplies.size()) {
            holding.clear();
            heldConnections.clear();
            replies.swap(heldReplies);
        } else {
            replies = heldReplies.mid(0, count);
            heldReplies.erase(heldReplies.begin(), heldReplies.begin() + count);
            // A connection is held while a reply of its own still is.
            QSet<ConnectionId> still;
            for (const auto& held : std::as_const(heldReplies)) {
                if (heldConnections.contains(held.first))
                    still.insert(held.first);
            }
            heldConnections.swap(still);
        }
    }
    // push() locks the mutex itself, so it is called after the lock above is released. Replies to
    // connections that have closed are not sent, but they still count in the returned number.
    for (const auto& reply : std::as_const(replies))
        push(reply.first, reply.second);
    return replies.size();
}

int TestRecorder::heldReplyCount() const
{
    QMutexLocker lock(&mutex);
    return heldReplies.size();
}

bool TestRecorder::waitForHeldReplies(int count, int timeoutMs)
{
    // A negative timeout is treated as 0, which makes this a single check of the count.
    QDeadlineTimer deadline(std::max(0, timeoutMs));
    QMutexLocker lock(&mutex);
    while (heldReplies.size() < count) {
        if (deadline.hasExpired())
            return false;
        // holdIfDue() wakes replyHeld each time it holds a reply.
        replyHeld.wait(&mutex, deadline);
    }
    return true;
}

QStringList TestRecorder::requestLines() const
{
    QMutexLocker lock(&mutex);
    return lines;
}

QStringList TestRecorder::requestCommands() const
{
    QMutexLocker lock(&mutex);
    QStringList commands;
    for (const QString& line : lines)
        commands.append(line.section(QLatin1Char(' '), 0, 0));
    return commands;
}

void TestRecorder::clearRequests()
{
    QMutexLocker lock(&mutex);
    lines.clear();
}

TestRecorder::ConnectionId TestRecorder::currentConnection() const
{
    // Non-zero only while handleLine() runs on the server thread, so it is meaningful from inside
    // a handler.
    return handling;
}

bool TestRecorder::push(ConnectionId connection, const QByteArray& bytes)
{
    {
        QMutexLocker lock(&mutex);
        // true means only that the bytes were queued; the client may still go away before the job
        // runs on the server thread.
        if (!openIds.contains(connection))
            return false;
    }
    // Queued even on the recorder's thread: a handler's reply goes first.
    server->post([this, connection, bytes] { server->pushTo(connection, bytes); });
    return true;
}

void TestRecorder::closeConnection(ConnectionId connection)
{
    // Not checked against openIds; an unknown id finds no client in closeWhenSent() and is
    // ignored.
    server->post([this, connection] { server->closeWhenSent(connection); });
}

bool TestRecorder::isConnectionOpen(ConnectionId connection) const
{
    QMutexLocker lock(&mutex);
    return openIds.contains(connection);
}

void TestRecorder::stopListening()
{
    runOnServerThread([this] { server->stopListening(); });
}

bool TestRecorder::waitForRequest(const QString& command, int timeoutMs)
{
    QDeadlineTimer deadline(std::max(0, timeoutMs));
    QMutexLocker lock(&mutex);
    int checked = 0;
    for (;;) {
        // Only entries added since the last wake are scanned, because `checked` carries over
        // between rounds.
        for (; checked < lines.size(); ++checked) {
            if (lines.at(checked).section(QLatin1Char(' '), 0, 0) == command)
                return true;
        }
        if (deadline.hasExpired())
            return false;
        requestArrived.wait(&mutex, deadline);
        // clearRequests() may have shortened the log meanwhile.
        checked = std::min(checked, int(lines.size()));
    }
}

TestRecorder::Action TestRecorder::handleLine(const QString& line, QByteArray& reply)
{
    // split() returns at least one element even for an empty line, so first() always has one. An
    // empty command matches no handler and gets ERROR.
    const QStringList tokens = line.split(QLatin1Char(' '));
    const QString& command = tokens.first();
    Action action = Action::Reply;
    bool scripted = true;
    Handler handler;
    QString session;
    {
        QMutexLocker lock(&mutex);
        lines.append(line);
        requestArrived.wakeAll();
        // Checked in priority order: drop, stall, override, raw version reply. Only lines none of
        // these match go to the handler.
        auto override = overrides.find(command);
        if (dropped.contains(command)) {
            action = Action::Drop;
        } else if (stalled.contains(command)) {
            action = Action::Stall;
        } else if (override != overrides.end()) {
            reply = override->raw;
            // With times 2 the override answers twice and is then removed; with a negative value
            // it stays.
            if (override->times > 0 && --override->times == 0)
                overrides.erase(override);
        } else if (command == QLatin1String("get_server_version") && !rawVersionReply.isEmpty()) {
            reply = rawVersionReply;
        } else {
            scripted = false;
            handler = handlers.value(command);
            session = sid;
        }
    }
    // Emitted outside the mutex, on the server thread, after the line has been logged.
    emit requestReceived(line);
    // The handler is copied out and called without the mutex held, since the handlers lock it
    // themselves. Every command except get_server_version and login must carry the current session
    // id as its second field.
    if (!scripted) {
        const bool needsSession = command != QLatin1String("get_server_version") && command != QLatin1String("login");
        if (!handler || (needsSession && (tokens.size() < 2 || tokens.at(1) != session)))
            reply = kError;
        else
            reply = handler(tokens);
    }
    if (action != Action::Reply)
        return action;
    QMutexLocker lock(&mutex);
    return holdIfDue(command, scripted, reply);
}

// Called with the mutex held by handleLine().
TestRecorder::Action TestRecorder::holdIfDue(const QString& command, bool scripted, QByteArray& reply)
{
    // Replies scripted verbatim are held only behind a split one.
    if (heldConnections.contains(handling) || (!scripted && holding.contains(command))) {
        // The reply is cleared and Stall is returned, so nothing is sent now; releaseHeldReplies()
        // later pushes the stored copy.
        heldReplies.append(qMakePair(handling, reply));
        replyHeld.wakeAll();
        reply.clear();
        return Action::Stall;
    }
    if (splits.contains(command)) {
        // Splitting "login abc\n" at 5 sends "login" now and holds " abc\n". The connection is
        // then held, so its later replies queue behind the rest. A split point past the end holds
        // an empty remainder, which send() skips.
        const int first = splits.take(command);
        heldReplies.append(qMakePair(handling, reply.mid(first)));
        heldConnections.insert(handling);
        replyHeld.wakeAll();
        reply.truncate(first);
    }
    return Action::Reply;
}

void TestRecorder::installDefaultHandlers()
{
    handlers.insert(QStringLiteral("get_server_version"),
                    [this](const QStringList& tokens) { return versionReply(tokens); });
    handlers.insert(QStringLiteral("login"), [this](const QStringList& tokens) { return loginReply(tokens); });
    handlers.insert(QStringLiteral("logout"), [](const QStringList&) { return QByteArrayLiteral("logout\n"); });
    handlers.insert(QStringLiteral("get_dvr_name"), [this](const QStringList&) {
        QMutexLocker lock(&mutex);
        return textLine({QStringLiteral("get_dvr_name"), dvrNameToken});
    });
    handlers.insert(QStringLiteral("get_camera_info"), [this](const QStringList&) { return cameraInfoReply(); });
    handlers.insert(QStringLiteral("get_thumbnail"), [this](const QStringList& tokens) { return thumbnailReply(tokens); });
    handlers.insert(QStringLiteral("get_server_date_time"), [this](const QStringList&) { return serverTimeReply(); });
    handlers.insert(QStringLiteral("backup_get_recorded_days"), [this](const QStringList& tokens) {
        // Only requests whose third field is "-1" are answered.
        if (tokens.size() < 3 || tokens.at(2) != QLatin1String("-1"))
            return kError;
        QMutexLocker lock(&mutex);
        return textLine({QStringLiteral("backup_get_recorded_days"), recordedDays});
    });
    handlers.insert(QStringLiteral("get_dvr_http_port"), [this](const QStringList&) {
        QMutexLocker lock(&mutex);
        return textLine({QStringLiteral("get_dvr_http_port"), QString::number(httpPort)});
    });
}

QByteArray TestRecorder::versionReply(const QStringList& tokens)
{
    // Only a request whose second field is "0" gets the version.
    if (tokens.size() < 2 || tokens.at(1) != QLatin1String("0"))
        return kError;
    QMutexLocker lock(&mutex);
    return textLine({QStringLiteral("get_server_version"), QString::number(versionMajor),
                     QString::number(versionMinor), QString::number(versionBuild)});
}

QByteArray TestRecorder::loginReply(const QStringList& tokens)
{
    // User and password travel unescaped and the client text after them holds
    // blanks too, so the credentials are matched as a prefix of the line.
    const QString line = tokens.join(QLatin1Char(' '));
    QMutexLocker lock(&mutex);
    const QString expected = QStringLiteral("login 1 ") + user + QLatin1Char(' ') + password;
    // With user u and password p, both "login 1 u p" and "login 1 u p more text" are accepted, but
    // "login 1 u pq" is not.
    if (line != expected && !line.startsWith(expected + QLatin1Char(' ')))
        return kError;
    return textLine({QStringLiteral("login"), sid});
}

QByteArray TestRecorder::cameraInfoReply()
{
    QMutexLocker lock(&mutex);
    // The camera count comes first, then six fields per camera.
    QStringList fields{QStringLiteral("get_camera_info"), QString::number(cameraList.size())};
    for (const Camera& cam : std::as_const(cameraList)) {
        fields << QString::number(cam.number) << cam.nameToken << QString::number(cam.type)
               << QString::number(cam.permission) << QString::number(cam.ext1) << QString::number(cam.ext2);
    }
    return textLine(fields);
}

QByteArray TestRecorder::thumbnailReply(const QStringList& tokens)
{
    if (tokens.size() < 4)
        return kError;
    bool ok = false;
    const int number = tokens.at(2).toInt(&ok);
    if (!ok)
        return kError;
    QMutexLocker lock(&mutex);
    for (const Camera& cam : std::as_const(cameraList)) {
        if (cam.number == number) {
            if (cam.thumbnail.isEmpty())
                return kError;
            // The reply is the byte count, a blank and then the raw JPEG bytes, with no newline
            // after them. The camera number is read from the third field.
            return QByteArray::number(cam.thumbnail.size()) + ' ' + cam.thumbnail;
        }
    }
    return kError;
}

QByteArray TestRecorder::serverTimeReply()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QMutexLocker lock(&mutex);
    const QDate today = now.date();
    // The date comes from the UTC clock unless setServerTime() was called. The time of day is
    // always the current UTC time, and the year is padded to four digits, so 987 becomes "0987".
    const int month = serverTimeSet ? timeMonth : today.month();
    const int day = serverTimeSet ? timeDay : today.day();
    const int year = serverTimeSet ? timeYear : today.year();
    const int offset = serverTimeSet ? timeOffsetMinutes : 0;
    const QTime time = now.time();
    return textLine({QStringLiteral("get_server_date_time"), QString::number(month), QString::number(day),
                     QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')), QString::number(time.hour()),
                     QString::number(time.minute()), QString::number(time.second()), QStringLiteral("0"),
                     QString::number(offset)});
}

#include "testrecorder.moc"
