/*
 * Runs one recorder's connection on a thread of its own. The constructor builds the parts (command
 * channel, login session, camera inventory, stream registry, playback sessions, PTZ, queries, side
 * channels), and every part gets the same channel and session. Public operations post work to a
 * queue from any thread. Each post emits requestPosted, which reaches executeRequest on the proxy
 * thread and runs one queued call, but only once the host lookup has reported. The connection
 * follows a state object: connectToDvr and update step it, doConnect logs in and reads the
 * inventory, and a broken link goes through reconnectSoon and disconnectFromHost. Destruction
 * aborts the channel and queues doDestroy, which ends the thread; the destructor then joins it.
 */
#include "protocol/zelodvrproxy.h"

#include <QMutexLocker>
#include <QNetworkInterface>
#include <QThread>
#include <QTimer>

#include <memory>

#include "QsLog.h"
#include "protocol/zelocamerainventory.h"
#include "protocol/zelocommandchannel.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrstate.h"
#include "protocol/zeloplaybacksessions.h"
#include "protocol/zeloproxyreply.h"
#include "protocol/zeloptzcontrol.h"
#include "protocol/zelorecorderqueries.h"
#include "protocol/zelorecordersession.h"
#include "protocol/zelorequest.h"
#include "protocol/zelosidechannels.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"
#include "protocol/zelostreamregistry.h"
#include "streams/zelostreamcustom.h"

// Lines that are written whatever level the log is set to.
#define QLOG_INFO_ALWAYS() \
    QsLogging::detail::Voidify() & QsLogging::Logger::Helper(QsLogging::LOG_INFO).stream()

using namespace ZeloEnum;

namespace {

// Shared by every proxy in the process and read under gLocalAddressesMutex. Only the test hook
// fills it.
QMutex gLocalAddressesMutex;
QList<QHostAddress> gLocalAddresses;   // empty: ask the system

} // namespace

// ============================================================================
// Construction and destruction
// ============================================================================

ZeloDvrProxy::ZeloDvrProxy(QString h, QString p, QString u, QString pw, QString name, bool lowBw, QObject* parent)
    : QObject(parent)
    , uuid(QUuid::createUuid())
    , lowBandwidth(lowBw)
{
    // Registered before any queued connection can carry these types across threads.
    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<ZeloRecordedDays>("ZeloRecordedDays");
    // Must be set before makeParts, because the channel copies objectName() as the lead of its log
    // lines.
    setObjectName(QStringLiteral("DVR-") + h);
    makeParts(h, std::move(p), std::move(u), std::move(pw), std::move(name));
    // The thread is only created here. It starts after this object and its parts have moved onto
    // it, so no event is delivered to the wrong thread.
    proxyThread.reset(new QThread());
    proxyThread->setObjectName(objectName());
    // After this, queued slots, timers and the host-lookup reply of this object run on the proxy
    // thread.
    moveToThread(proxyThread.get());
    movePartsToThread();
    setState(ZeloDvrStateDisconnected::getInstance());
    // Queued even when posting from the proxy thread itself. Each emit becomes exactly one
    // executeRequest, which takes one request, so signals and queued calls stay one to one.
    connect(this, &ZeloDvrProxy::requestPosted, this, &ZeloDvrProxy::executeRequest, Qt::QueuedConnection);
    // The reply is delivered to checkIfHostIsOnWAN on the proxy thread. Requests are held back
    // until it arrives.
    QHostInfo::lookupHost(h, this, &ZeloDvrProxy::checkIfHostIsOnWAN);
    // From here the manager's housekeeping tick reaches this proxy.
    ZeloConnectionManager::getInstance()->attach(this);
    proxyThread->start(QThread::InheritPriority);
    // Queued like any other request, so it waits for the host lookup. The thumbnail timer is then
    // created on the proxy thread, which owns it.
    postCall([this] {
        inventory->createThumbnailTimer();
        return 0;
    });
}

// The channel is made first because every other part is given its pointer, and the session comes
// second for the same reason. The channel sees the login only through the two hooks: an id is
// present when sessionId() is not empty, and forget() clears it.
void ZeloDvrProxy::makeParts(QString h, QString p, QString u, QString pw, QString name)
{
    channel = std::make_unique<ZeloCommandChannel>(objectName(), std::move(h), std::move(p));
    sessionPart = std::make_unique<ZeloRecorderSession>(channel.get(), std::move(u), std::move(pw));
    ZeloRecorderSession* const login = sessionPart.get();
    channel->setLogin({[login] { return !login->sessionId().isEmpty(); }, [login] { login->forget(); }});
    // When the channel marks the link broken, which happens once per outage, a reconnect is
    // scheduled.
    channel->setLinkLostHandler([this] { reconnectSoon(); });
    ZeloCommandChannel* const c = channel.get();
    ZeloRecorderSession* const s = sessionPart.get();
    inventory = std::make_unique<ZeloCameraInventory>(c, s);
    // The registry is handed three callbacks: one to queue a request at the front or back of this
    // proxy's queue, one to build a stream object, and one to ask whether the recorder counts as
    // WAN.
    registry = std::make_unique<ZeloStreamRegistry>(
        c, s, inventory.get(),
        [this](std::unique_ptr<ZeloRequestCall> request, bool front) { postRequest(std::move(request), front); },
        [this](int cameraNumber, eResolutionType res, QUuid id) -> ZeloStreamBase* {
            auto* stream = new ZeloStreamCustom(this, cameraNumber, res, id);
            // The proxy's tick keeps the stream's thread and the recorder's
            // camera stream going.
            connect(this, &ZeloDvrProxy::notify, stream, &ZeloStreamBase::update, Qt::QueuedConnection);
            return stream;
        },
        [this] { return isServerOnWAN(); });
    // The playback part is made after the registry, so the registry only learns of it through
    // setPlayback.
    playback = std::make_unique<ZeloPlaybackSessions>(c, s, inventory.get());
    registry->setPlayback(playback.get());
    ptz = std::make_unique<ZeloPtzControl>(c, s, inventory.get());
    queryPart = std::make_unique<ZeloRecorderQueries>(c, s, inventory.get());
    // A cancel that the side channels need goes back through queueBackupCancel, so it runs on the
    // proxy thread in queue order.
    sidePart = std::make_unique<ZeloSideChannels>(c, s, std::move(name),
                                                      [this](const QString& id) { queueBackupCancel(id); });
}

// Only these four QObject parts move. The channel, session, playback and PTZ parts are not in the
// list.
void ZeloDvrProxy::movePartsToThread()
{
    for (QObject* part : std::initializer_list<QObject*>{inventory.get(), registry.get(), queryPart.get(), sidePart.get()})
        part->moveToThread(proxyThread.get());
}

// Blocks signals of the same four parts. doDestroy calls it only after the audio and backup
// threads are joined.
void ZeloDvrProxy::silenceParts()
{
    for (QObject* part : std::initializer_list<QObject*>{inventory.get(), registry.get(), queryPart.get(), sidePart.get()})
        part->blockSignals(true);
}

ZeloDvrProxy::~ZeloDvrProxy()
{
    // Cuts short any exchange or pause under way on the proxy thread.
    channel->requestAbort();
    // The destroy handler ends the proxy thread's event loop; the wait
    // below returns once it has run.
    destroyAsync();
    // The proxy lives on its thread; nothing of it may run once we return.
    if (proxyThread) {
        // Returns once doDestroy has quit the thread's event loop. If the lookup has not reported
        // by then, executeRequest still runs the queued destroy, because it checks isDestroying.
        proxyThread->wait();
        // Deletes the QThread object only after it has been joined.
        proxyThread.reset();
    }
    // The destroy handler has ended them already.
    sidePart->deleteAudioChannel();
    sidePart->deleteBackupWorker();
    // Requests posted after doDestroy swapped the queue out are dropped here without running,
    // because requestPosted is no longer connected.
    requests.clear();
}

// ============================================================================
// Request queue
// ============================================================================

void ZeloDvrProxy::postRequest(std::unique_ptr<ZeloRequestCall> request, bool front)
{
    {
        // Any thread may post. The deque is touched only under requestMutex, and the signal is
        // emitted after the lock is released.
        QMutexLocker lock(&requestMutex);
        if (front)
            requests.push_front(std::move(request));
        else
            requests.push_back(std::move(request));
    }
    emit requestPosted();
}

void ZeloDvrProxy::postCall(std::function<int()> work)
{
    // Wraps a plain piece of work as a request. The returned int is the call's result code.
    postRequest(std::make_unique<ZeloRequestCall>(std::move(work)));
}

void ZeloDvrProxy::postForStream(ZeloStreamRef ref, std::function<int(ZeloStreamBase*)> work)
{
    // The stream is looked up when the call runs, not when it was posted. A stream closed in
    // between gives ERR_STREAM_NOT_FOUND, and `work` does not run.
    postCall([this, ref = std::move(ref), work = std::move(work)] {
        ZeloStreamBase* s = registry->resolveStream(ref);
        return s ? work(s) : int(ERR_STREAM_NOT_FOUND);
    });
}

void ZeloDvrProxy::executeRequest()
{
    // Until the host lookup has reported, requests wait; the lookup result
    // starts them (see checkIfHostIsOnWAN). A proxy being destroyed does not
    // wait for a slow lookup.
    if (!channel->isHostKnown() && !channel->isDestroying()) {
        // Counts the signals swallowed while waiting, so that checkIfHostIsOnWAN can re-emit
        // exactly that many. For example, three posts before the lookup give deferredRuns = 3,
        // then three emits, then three runs.
        ++deferredRuns;
        return;
    }
    // The queue may be empty, for instance after doDestroy swapped it out; in that case nothing
    // runs.
    std::unique_ptr<ZeloRequestCall> request;
    {
        QMutexLocker lock(&requestMutex);
        if (!requests.empty()) {
            request = std::move(requests.front());
            requests.pop_front();
        }
    }
    // Executed outside requestMutex, so the work may post further requests without locking the
    // mutex a second time.
    if (request)
        request->execute();
}

void ZeloDvrProxy::destroyAsync()
{
    // Goes to the back of the queue, so earlier requests run first. The channel abort set in the
    // destructor cuts their exchanges short.
    postCall([this] {
        doDestroy();
        return 0;
    });
}

void ZeloDvrProxy::connectToDvrAsync()
{
    // Used as the callback that the state object gets, so the state can queue a connection
    // attempt.
    postCall([this] {
        doConnect();
        return 0;
    });
}

void ZeloDvrProxy::connectToDvr()
{
    // The state belongs to the proxy thread; the step runs there, in order
    // with the other requests.
    postCall([this] {
        // The current state returns the next one, and the callback it is given may queue
        // doConnect.
        setState(state->connectToDvr([this] { connectToDvrAsync(); }));
        return 0;
    });
}

// ============================================================================
// Getters
// ============================================================================

int ZeloDvrProxy::connectionState() const
{
    // The acquire pairs with the release in setState, so a reader on another thread sees a number
    // that was fully published.
    return stateNumber.load(std::memory_order_acquire);
}

void ZeloDvrProxy::setPaused(bool pause) { sessionPart->setPaused(pause); }
void ZeloDvrProxy::markForDeletion() { sessionPart->markForDeletion(); }
// Once the lookup has reported, this is the looked-up address rather than the name the proxy was
// built with.
QString ZeloDvrProxy::ownerHost() const { return channel->host(); }

ZeloStreamRef ZeloDvrProxy::streamRef(const ZeloStreamBase* stream) const
{
    return registry->streamRef(stream);
}

// The pool belongs to the connection manager and is shared by every proxy in the process.
quint16 ZeloDvrProxy::getFreePort()
{
    return ZeloConnectionManager::getInstance()->getFreePort();
}

void ZeloDvrProxy::releasePort(quint16 p)
{
    ZeloConnectionManager::getInstance()->releasePort(p);
}

// ============================================================================
// Pure helpers and process-wide settings
// ============================================================================

ZeloDvrProxy::eErrorType ZeloDvrProxy::checkConnection(QString ip, QString portText, QString u, QString pw,
                                                       const ZeloChannel::AbortCheck& abort)
{
    // Static: the check goes through the session's own one-off connection and does not use this
    // proxy.
    return ZeloRecorderSession::checkConnection(std::move(ip), std::move(portText), std::move(u), std::move(pw), abort);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::checkServerVersionCompatibility(int major, int minor, int build,
                                                                     unsigned int& features)
{
    return ZeloProxyReply::compatibility(major, minor, build, features);
}

QString ZeloDvrProxy::hashKey(int cameraNumber, eResolutionType res)
{
    return ZeloStreamRegistry::hashKey(cameraNumber, res);
}

QString ZeloDvrProxy::playbackUrl(const QString& location) const
{
    return playback->completePlaybackUrl(location);
}

// ============================================================================
// Connection lifecycle
// ============================================================================

void ZeloDvrProxy::setState(ZeloDvrState* next)
{
    // `state` is touched on the proxy thread only. stateNumber mirrors it for readers on any
    // thread, with -1 standing for no state.
    state = next;
    stateNumber.store(next ? next->getState() : -1, std::memory_order_release);
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doConnect()
{
    // Tells abandonConnect whether a logout is owed: it is true only once loginApi succeeded in
    // this attempt.
    bool loggedInThisAttempt = false;
    // Stays null when the failing step logs itself, as the version check does, so no second line
    // is written.
    const char* failedStep = nullptr;
    eErrorType err = openSession(loggedInThisAttempt, failedStep);
    if (err == ERR_NONE)
        err = readInventory(failedStep);
    if (err == ERR_NONE) {
        // The state is connected before the streams are restored and before dvrReady goes out.
        setState(ZeloDvrStateConnected::getInstance());
        restoreStreams();
        announceConnected();
    } else {
        if (failedStep)
            QLOG_ERROR() << objectName() << failedStep << int(err);
        // Logs out if needed, marks the cameras offline and closes the socket.
        abandonConnect(loggedInThisAttempt);
        // Only a recorder out of reach is tried again early; a refused
        // login or a wrong reply waits for the tick.
        if (err == ERR_CONNECTION_FAILED || err == ERR_SEND_FAILED || err == ERR_RECEIVE_FAILED)
            reconnectSoon(true);
    }
    int compatibility = ERR_NONE;
    // Checked after either outcome, so a version change seen during a failed attempt is still
    // reported.
    if (sessionPart->takeVersionChange(compatibility))
        emit serverVersionChanged(channel->host(), eErrorType(compatibility));
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::openSession(bool& loggedInThisAttempt, const char*& failedStep)
{
    // A version failure that repeats the error already logged is logged once, not at every tick.
    // For example, a recorder that stays unreachable gives one line with the same code until
    // something else is logged.
    eErrorType err = sessionPart->serverVersionApi();
    if (err != ERR_NONE) {
        if (!channel->errorAlreadyLogged(err))
            QLOG_ERROR() << objectName() << " getServerVesrionApi failed: " << int(err);
        channel->noteErrorLogged(err);
        return err;
    }
    err = sessionPart->loginApi();
    // Cleared once the version step has passed, so a later version failure is logged again.
    channel->clearErrorLogged();
    if (err != ERR_NONE) {
        failedStep = " loginApi failed: ";
        return err;
    }
    loggedInThisAttempt = true;
    QString name;
    // The name read is discarded here; the inventory keeps what dvrNameApi stored.
    err = inventory->dvrNameApi(name);
    if (err == ERR_INVALID_RESPONSE)
        return ERR_NONE;   // a garbled name is no reason to refuse the recorder; the old name stays
    if (err != ERR_NONE)
        failedStep = " dvrNameApi failed: ";
    return err;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::readInventory(const char*& failedStep)
{
    // The camera list is the only step of this function that can fail the connection.
    const eErrorType err = inventory->fetchCameraList();
    if (err != ERR_NONE) {
        failedStep = " getDvrCamerasApi failed: ";
        return err;
    }
    inventory->updateThumbnails();
    // Only servers with a major version above 1 are asked for the time. Whether it succeeds or
    // not, the connection goes ahead.
    if (sessionPart->serverMajor() > 1) {
        if (queryPart->fetchServerTime() == ERR_NONE)
            QLOG_INFO() << objectName() << " server time is " << queryPart->serverDateTime();
        else
            QLOG_ERROR() << objectName() << " failed to get dvr server date time";
    }
    return ERR_NONE;
}

void ZeloDvrProxy::restoreStreams()
{
    // A copy of the registered list, so that re-enabling a stream does not disturb the iteration.
    const QList<ZeloStreamBase*> registered = registry->registered();
    for (ZeloStreamBase* stream : registered) {
        if (stream->contexts().getMode() == CTX_PLAYBACK) {
            // Every playback context gets a new session (the current one
            // resumes, the others wait paused), or is reported failed.
            for (ZeloStreamContextBase* ctx : stream->contexts().playbackContextList())
                playback->doRestorePlayback(stream, ctx);
        } else {
            // A live stream drops any leftover playback contexts and is started again on the new
            // connection.
            stream->contexts().cleanupPBcontexts();
            registry->doEnableStream(stream);
        }
    }
}

void ZeloDvrProxy::announceConnected()
{
    // Polling and flags are restored first; dvrReady is emitted only after them.
    inventory->startThumbnailTimer();
    inventory->setReconnecting(false);
    inventory->resetRejections();
    // Streams waiting for the login open now rather than at their next
    // timed retry.
    registry->resumeAll();
    emit dvrReady(channel->host());
    // The backup connection comes back after a delay rather than at once.
    if (sidePart->hasBackupWorker())
        QTimer::singleShot(ZeloSideChannels::backupRestoreDelayMs(), this,
                           &ZeloDvrProxy::updateBackupProcessReConnection);
    // On the first connect only the flag is cleared. On each later one the change signals are sent
    // again and the recorded days are refreshed, when the server has that feature.
    if (!sessionPart->isFirstConnect()) {
        inventory->sendChangeSignals(false);
        if (sessionPart->features() & ZeloProtocol::FEATURE_RECORDED_DAYS)
            queryPart->refreshRecordedDays();
    } else {
        sessionPart->setFirstConnect(false);
    }
}

void ZeloDvrProxy::abandonConnect(bool loggedInThisAttempt)
{
    // Set before the logout, so the proxy already reads as disconnected while the logout runs.
    setState(ZeloDvrStateDisconnected::getInstance());
    if (loggedInThisAttempt)
        sessionPart->logoutApi();
    inventory->markChangedOffline();
    disconnectFromHost();
}

void ZeloDvrProxy::update()
{
    // A broken link is only torn down here, and this call returns without reconnecting. The next
    // update steps the state toward a new connection, which is why reconnectSoon calls update
    // twice.
    if (channel->isBroken()) {
        sidePart->audioLinkBroken();
        disconnectFromHost();
        channel->clearBroken();
        inventory->setReconnecting(true);
        return;
    }
    if (state)
        setState(state->connectToDvr([this] { connectToDvrAsync(); }));
    if (!state || state->getState() != ZeloDvrState::STATE_CONNECTED)
        return;
    // A running proxy polls the camera list, thumbnails and change signals and emits notify to its
    // streams. A paused one only asks for the name and ignores the result.
    if (!sessionPart->isPaused()) {
        // A tick served without error ends the series of reconnect attempts, so the back-off
        // starts again from zero.
        if (inventory->fetchCameraList() == ERR_NONE)
            channel->noteHealthy();   // the connection has served a whole tick
        inventory->updateMissingThumbnails();
        inventory->sendChangeSignals(false);
        emit notify();
    } else {
        QString name;
        inventory->dvrNameApi(name);
    }
    if (sessionPart->features() & ZeloProtocol::FEATURE_RECORDED_DAYS)
        queryPart->refreshRecordedDays();
}

void ZeloDvrProxy::reconnectSoon(bool afterFailedConnect)
{
    if (reconnectScheduled || channel->isDestroying())
        return;
    const int tick = ZeloConnectionManager::tickIntervalMs();
    const int n = channel->reconnectAttempts();
    // The delay doubles with each attempt and is capped at one tick. For a first pause P: attempt
    // 0 waits 0, attempt 1 waits P, attempt 3 waits 4P, and so on until the delay reaches the
    // tick. Limiting the shift to 20 keeps it within qint64.
    const qint64 delayMs = n == 0 ? 0 : qMin<qint64>(qint64(kFirstReconnectPauseMs) << qMin(n - 1, 20), tick);
    // After a failed connect, once the delay has reached the tick, no timer is set; the
    // housekeeping tick tries instead.
    if (afterFailedConnect && n > 0 && delayMs >= tick)
        return;
    channel->countReconnectAttempt();
    // At most one reconnect timer is pending at a time; further calls return at the first check.
    reconnectScheduled = true;
    // The timer's context is this object, so the lambda runs on the proxy thread, in order with
    // the queued requests.
    QTimer::singleShot(int(delayMs), this, [this]() {
        reconnectScheduled = false;
        if (channel->isDestroying())
            return;
        update();          // closes the broken connection
        if (!channel->isConnected())
            update();      // and opens a new one
    });
}

void ZeloDvrProxy::disconnectFromHost()
{
    inventory->stopThumbnailTimer();
    // Audio, the socket abort, connectionClosed and the log line happen only when there was a
    // connection. The offline marking, the state and the registry reset below happen on every
    // call.
    if (channel->isConnected()) {
        sidePart->deleteAudioChannel();
        // Passing true aborts the socket rather than closing it gracefully. The session is
        // forgotten with it.
        channel->closeOnPurpose(true);
        emit connectionClosed();
        sidePart->linkLost();
        QLOG_INFO_ALWAYS() << objectName() << " connection closed.";
    }
    inventory->markAllOffline();
    setState(ZeloDvrStateDisconnected::getInstance());
    // The recorder forgets its started streams with the connection.
    registry->linkLost();
}

void ZeloDvrProxy::updateBackupProcessReConnection()
{
    sidePart->restoreBackupConnection();
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::doDestroy()
{
    // Later posts are still queued, but nothing runs them any more; the destructor clears them.
    disconnect(this, &ZeloDvrProxy::requestPosted, this, &ZeloDvrProxy::executeRequest);
    std::deque<std::unique_ptr<ZeloRequestCall>> discarded;
    {
        QMutexLocker lock(&requestMutex);
        // Swapped out under the lock and deleted after it is released, so no request's destructor
        // runs while requestMutex is held.
        discarded.swap(requests);
    }
    discarded.clear();   // deleted unexecuted, outside the lock
    // Passing false closes the socket rather than aborting it, and the session is forgotten.
    channel->closeOnPurpose(false);
    // The channels' threads are joined before the proxy goes silent, so no
    // relay of theirs races the blocking of the proxy's signals.
    sidePart->deleteAudioChannel();
    sidePart->deleteBackupWorker();
    blockSignals(true);
    silenceParts();
    // When this is the last recorder, the manager's tick stops.
    ZeloConnectionManager::getInstance()->detach(this);
    // quit only ends the event loop once this handler returns, so the steps below still run on the
    // proxy thread.
    QThread::currentThread()->quit();   // the proxy thread; the destructor joins it
    // The timer is deleted on the thread that created it.
    inventory->deleteThumbnailTimer();
    // Streams the GUI did not release: no stream object or stream thread may
    // outlive the proxy.
    registry->destroyAll();
    // The socket goes on the thread that used it; nothing sends on it after this.
    channel->dropSocket();
    cleanUp();
    // The abort stays set: nothing may start on the link again.
    return ERR_NONE;
}

// Empties the camera list and returns the session to its first-connect state, with no id and not
// logged in.
void ZeloDvrProxy::cleanUp()
{
    inventory->clear();
    sessionPart->setLoginSessionId(QString());
    sessionPart->setLoggedIn(false);
    sessionPart->setFirstConnect(true);
}

// ============================================================================
// Host classification
// ============================================================================

void ZeloDvrProxy::checkIfHostIsOnWAN(QHostInfo hInfo)
{
    hostInfo = hInfo;
    if (hInfo.error() == QHostInfo::NoError && !hInfo.addresses().isEmpty()) {
        // The first address replaces the name in the channel before any request runs. When the
        // lookup fails, the channel keeps the name it was given.
        address = hInfo.addresses().first();
        channel->setHost(address.toString());
    } else {
        QLOG_ERROR() << objectName() << " host lookup failed: " << hInfo.errorString();
    }
    const QString host = channel->host();
    // Worked out once here; isServerOnWAN reads the result afterwards.
    isWAN = isServerIpAddrWAN(host);
    // An empty name would leave the queue waiting for good; the lookup has
    // reported, so mark it finished with the name we asked for.
    lookupHostName = hInfo.hostName().isEmpty() ? host : hInfo.hostName();
    if (lookupHostName.isEmpty())
        lookupHostName = QStringLiteral("-");
    // Set before the deferred signals are emitted. Those signals are queued, so they run after
    // this returns and are no longer deferred.
    channel->markHostKnown();
    if (isWAN)
        QLOG_INFO_ALWAYS() << objectName() << host << " is on WAN";
    else if (lowBandwidth)
        QLOG_INFO_ALWAYS() << objectName() << host << " is on low bandwidth mode";
    // Run the requests that arrived while we waited, one per queued signal.
    const int runs = deferredRuns;
    deferredRuns = 0;
    for (int i = 0; i < runs; ++i)
        emit requestPosted();
}

// Replaces the system's interface list for every proxy in the process. Passing an empty list
// restores the system lookup.
void ZeloDvrProxy::setLocalAddressesForTesting(const QList<QHostAddress>& addresses)
{
    QMutexLocker lock(&gLocalAddressesMutex);
    gLocalAddresses = addresses;
}

bool ZeloDvrProxy::isServerIpAddrWAN(const QString& serverAddress)
{
    bool ok = false;
    // A name or an IPv6 text fails this parse; `ok` is then false and the value is taken as 0.
    const quint32 server = QHostAddress(serverAddress).toIPv4Address(&ok);
    const quint32 value = ok ? server : 0;

    QList<QHostAddress> locals;
    {
        QMutexLocker lock(&gLocalAddressesMutex);
        locals = gLocalAddresses;
    }
    // Unless a test has set local addresses, the machine's own interfaces are used.
    if (locals.isEmpty())
        locals = QNetworkInterface::allAddresses();
    for (const QHostAddress& a : std::as_const(locals)) {
        const QString text = a.toString();
        if (text.startsWith(QLatin1String("0:")) || text.startsWith(QLatin1String("127.")) || a.isLoopback())
            continue;
        bool v4 = false;
        const quint32 mine = a.toIPv4Address(&v4);
        if (((v4 ? mine : 0u) ^ value) < 0x10000u)
            return false;
    }
    const quint32 first = value >> 24;
    const quint32 second = (value >> 16) & 0xff;
    if ((value ^ QHostAddress(QStringLiteral("192.168.0.0")).toIPv4Address()) < 0x10000u)
        return false;
    if (first == 10)
        return false;
    if (first == 172 && second >= 16 && second <= 31)
        return false;
    if (first == 127)
        return false;
    // Any address that none of the tests above matched counts as WAN.
    return true;
}

bool ZeloDvrProxy::isServerOnWAN() const
{
    // Requests run only after the host lookup has reported, so the
    // classification is known whenever a request asks for it.
    return isWAN || lowBandwidth;
}

// ============================================================================
// Posting operations
// ============================================================================

void ZeloDvrProxy::setThumbnailUpdateIntervalSecs(int secs)
{
    // The value the inventory stores is the one applied on the proxy thread and the one emitted.
    secs = inventory->storeThumbnailInterval(secs);
    // The timer belongs to the proxy thread: the change runs there.
    postCall([this, secs] {
        inventory->applyThumbnailInterval(secs);
        return 0;
    });
    emit thumbnailUpdateIntervalChanged(secs);
}

void ZeloDvrProxy::setupStreamAsync(int cameraNumber, eResolutionType res, QString& streamId, bool playbackStream,
                                    bool framePull)
{
    QLOG_DEBUG() << objectName() << ZeloStreamBase::getStreamName(cameraNumber, res) << " received setupStream request";
    // Made on the caller's thread, so the id is returned through `streamId` at once; the queued
    // setup then uses the same id.
    const QUuid id = QUuid::createUuid();
    streamId = id.toString();
    postCall([this, cameraNumber, res, id, playbackStream, framePull] {
        return int(registry->doSetupStream(cameraNumber, res, id, playbackStream, framePull));
    });
}

void ZeloDvrProxy::closeStreamAsync(int cameraNumber, eResolutionType res)
{
    QLOG_DEBUG() << objectName() << ZeloStreamBase::getStreamName(cameraNumber, res) << " received closeStream request";
    postCall([this, cameraNumber, res] { return int(registry->doCloseStream(cameraNumber, res)); });
}

void ZeloDvrProxy::closeStreamAsync(ZeloStreamBase* stream)
{
    // Looked up now. The queued call carries only the camera and resolution, so the close goes by
    // key and not through the pointer.
    const ZeloStreamRef ref = streamRef(stream);
    if (ref.isNull())
        return;   // null, or closed already
    QLOG_DEBUG() << objectName() << ZeloStreamBase::getStreamName(ref.cameraNumber, ref.resolution)
                 << " received closeStream(Obj) request";
    postCall([this, cameraNumber = ref.cameraNumber, res = ref.resolution] {
        return int(registry->doCloseStream(cameraNumber, res));
    });
}

void ZeloDvrProxy::enableStreamAsync(ZeloStreamBase* stream, bool)
{
    // The second argument is ignored.
    ZeloStreamRef ref = streamRef(stream);
    // The recorder has no "disable": a stream is only ever started here.
    if (!ref.isNull())
        postForStream(std::move(ref), [this](ZeloStreamBase* s) { return int(registry->doEnableStream(s)); });
}

void ZeloDvrProxy::requestFrame(int cameraNumber, eResolutionType res, bool spspps, const QString& hKey,
                                ZeloPullSession session)
{
    // Not queued here: the registry is handed the frame request directly on the caller's thread.
    registry->queueFrameRequest(cameraNumber, res, spspps, hKey, session);
}

void ZeloDvrProxy::setupPlaybackAsync(ZeloStreamBase* stream, ePlaybackSpeedType speed, qint64 timeMsec,
                                      eTimeSeekType seekType, QString tileId)
{
    ZeloStreamRef ref = streamRef(stream);
    if (ref.isNull()) {
        QLOG_DEBUG() << objectName() << " playback request for a stream that is not open - dropped";
        return;
    }
    // tileId is captured by value, so the queued call owns its own copy.
    postForStream(std::move(ref), [this, speed, timeMsec, seekType, tileId](ZeloStreamBase* s) {
        return int(playback->doSetupPlayback(s, speed, timeMsec, seekType, tileId));
    });
}

void ZeloDvrProxy::changePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context,
                                       ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType)
{
    postPlayback(stream, context, [this, speed, timeMsec, seekType](ZeloStreamBase* s, ZeloStreamContextBase* c) {
        return int(playback->doChangePlayback(s, c, speed, timeMsec, seekType));
    });
}

void ZeloDvrProxy::closePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context)
{
    postPlayback(stream, context, [this](ZeloStreamBase* s, ZeloStreamContextBase* c) {
        return int(playback->doClosePlayback(s, c));
    });
}

void ZeloDvrProxy::pausePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context)
{
    postPlayback(stream, context, [this](ZeloStreamBase* s, ZeloStreamContextBase* c) {
        return int(playback->doPausePlayback(s, c));
    });
}

void ZeloDvrProxy::advanceFramePlaybackAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context, uint count)
{
    postPlayback(stream, context, [this, count](ZeloStreamBase* s, ZeloStreamContextBase* c) {
        return int(playback->doAdvanceFramePlayback(s, c, count));
    });
}

void ZeloDvrProxy::getCurrentPlaybackTimeAsync(ZeloStreamBase* stream, ZeloStreamContextBase* context)
{
    // A null context returns before anything is posted.
    if (!context)
        return;
    // The context's playback session id is read when the call runs.
    postPlayback(stream, context, [this](ZeloStreamBase* s, ZeloStreamContextBase* c) {
        return int(playback->doGetCurrentPlaybackTime(s, c->sessionId()));
    });
}

void ZeloDvrProxy::postPlayback(ZeloStreamBase* stream, const ZeloStreamContextBase* context,
                                std::function<int(ZeloStreamBase*, ZeloStreamContextBase*)> work)
{
    // The caller's pointers are only recorded at this point. The context is not dereferenced until
    // the queued call finds it among the stream's contexts.
    ZeloStreamRef ref = streamRef(stream);
    if (ref.isNull()) {
        QLOG_DEBUG() << objectName() << " playback request for a stream that is not open - dropped";
        return;
    }
    postForStream(std::move(ref), [context, work = std::move(work)](ZeloStreamBase* s) {
        if (!s->contexts().hasContext(context))
            return int(ERR_PLAYBACK_CONTEXT_NOT_FOUND);
        // The stream vouches for the context now, and contexts are only
        // deleted on this thread.
        return work(s, const_cast<ZeloStreamContextBase*>(context));
    });
}

bool ZeloDvrProxy::ownerOnline() const
{
    // Read on the caller's thread from the session, without going through the queue.
    return sessionPart->isLoggedIn();
}

bool ZeloDvrProxy::ownerPaused() const
{
    return sessionPart->isPaused();
}

bool ZeloDvrProxy::ownerCameraOnline(int cameraNumber) const
{
    return inventory->cameraStatus(cameraNumber) == CAM_STATUS_ONLINE;
}

ZeloDvrProxy::eErrorType ZeloDvrProxy::playbackAllowed(int cameraNumber) const
{
    // The server's feature is checked before the camera's flag. A server without playback gives
    // ERR_FEATURE_NOT_SUPPORTED whatever the camera's flags say.
    if (!(sessionPart->features() & ZeloProtocol::FEATURE_PLAYBACK))
        return ERR_FEATURE_NOT_SUPPORTED;
    if (inventory->cameraFlags(cameraNumber) & ZeloProtocol::CAMFLAG_PLAYBACK_DENIED)
        return ERR_NO_PLAYBACK_PERMISSION;
    return ERR_NONE;
}

void ZeloDvrProxy::pausePlaybackNow(ZeloStreamBase* stream, ZeloStreamContextBase* context)
{
    // Unlike the Async calls, this runs at once on the calling thread and skips the queue.
    playback->doPausePlayback(stream, context);
}

void ZeloDvrProxy::executeAPTZCommand(int cameraNumber, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op,
                                      int preset)
{
    postCall([this, cameraNumber, dir, op, preset] {
        return int(ptz->doExecuteAPTZCommand(cameraNumber, dir, op, preset));
    });
}

void ZeloDvrProxy::executeEPTZChangeResCommand(eResolutionType res, int cameraNumber, QString cameraName,
                                               ZeloStreamBase* stream, int previous)
{
    // Without a registered stream the command still goes; only the putting
    // back of the stream's resolution on a refusal is left out.
    postCall([this, res, cameraNumber, cameraName, ref = streamRef(stream), previous] {
        const eErrorType err = ptz->doExecuteEPTZChangeResCommand(res, cameraNumber, cameraName);
        if (err != ERR_NONE && previous >= 0) {
            if (ZeloStreamBase* s = registry->resolveStream(ref))
                s->eptzResolutionChangeFailed(int(res), previous);
        }
        return int(err);
    });
}

void ZeloDvrProxy::getActivityGraphDataAsync(ZeloStreamBase* stream, int cameraNumber, long long startTime,
                                             int durationSecs, int samples)
{
    ZeloStreamRef ref = streamRef(stream);
    if (ref.isNull()) {
        QLOG_DEBUG() << objectName() << " activity request for a stream that is not open - dropped";
        return;
    }
    postForStream(std::move(ref), [this, cameraNumber, startTime, durationSecs, samples](ZeloStreamBase* s) {
        return int(queryPart->doGetActivityGraphData(s, cameraNumber, startTime, durationSecs, samples));
    });
}

// ============================================================================
// Audio channel and backup
// ============================================================================

bool ZeloDvrProxy::isCameraSupportAudio(int, bool)
{
    // Returns false for every camera and resolution.
    return false;
}

void ZeloDvrProxy::startAudioStream(int cameraNumber, bool highRes)
{
    sidePart->startAudioStream(cameraNumber, highRes);
}

void ZeloDvrProxy::stopAudioStream(int cameraNumber, bool highRes)
{
    sidePart->stopAudioStream(cameraNumber, highRes);
}

void ZeloDvrProxy::startAudioPlayback(ZeloStreamContextBase* context)
{
    sidePart->startAudioPlayback(context);
}

void ZeloDvrProxy::stopAudioPlayback(ZeloStreamContextBase* context)
{
    sidePart->stopAudioPlayback(context);
}

bool ZeloDvrProxy::backupVideoForCamera(qint64 cameraBitMask, qint64 timeval, int durationSecs, QString backupPath)
{
    // The side channels' result is returned as it is.
    return sidePart->startBackup(cameraBitMask, timeval, durationSecs, backupPath);
}

void ZeloDvrProxy::pauseBackup(bool pause)
{
    sidePart->pauseBackup(pause);
}

void ZeloDvrProxy::backupCancel(bool isAll)
{
    // The jobs are cancelled first, so this returns the session id, if there is one, for the
    // recorder-side cancel below.
    const QString backupSessionId = sidePart->cancelBackupJobs();
    // An empty id makes the request send nothing; the job that gets its id
    // only later queues the cancel itself (queueBackupCancel).
    queueBackupCancel(backupSessionId);
    // No lock is held: receivers may start the next job at once.
    emit backupCancelled(isAll);
}

void ZeloDvrProxy::queueBackupCancel(const QString& backupSessionId)
{
    // Runs on the proxy thread in queue order. The side channels use the same path through their
    // callback.
    postCall([this, backupSessionId] { return int(sidePart->doBackupCancel(backupSessionId)); });
}
