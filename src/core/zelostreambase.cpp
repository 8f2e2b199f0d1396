/*
 * Base of a camera stream thread; start and stop calls only queue a request under requestLock, and
 * executeRequest later runs the newest one through doStartStream or doStopStream. Starting
 * switches the current context and starts the thread, whose loop in a subclass ends through
 * finishRun. Decoded frames pass through sendFrame, which emits them, counts them in the current
 * context and keeps the latest under frameLock. The live context and the per-tile playback
 * contexts are guarded by contextLock; currentContext is atomic so frame counting can read it
 * without that lock, and replaced playback contexts are kept in retiredContexts until destruction.
 */
#include "zelostreambase.h"

#include <QMutexLocker>

#include "QsLog.h"
#include "zelodvrproxy.h"
#include "zelorequest.h"
#include "zelostreamcontext.h"

using namespace ZeloEnum;

ZeloStreamBase::ZeloStreamBase(ZeloDvrProxy* p, int camera, ZeloEnum::eResolutionType res, QUuid id, QObject* parent)
    : QThread(parent)
    , proxy(p)
    , cameraNumber(camera)
    , resolution(res)
    , hashKey(ZeloDvrProxy::hashKey(camera, res))
    , uuid(id)
{
    setObjectName(getStreamName(camera, res));
    // Queued, so executeRequest runs later in this object's event loop; a direct call from inside
    // startStream would try to lock requestLock a second time while it is still held.
    connect(this, SIGNAL(requestPosted()), this, SLOT(executeRequest()), Qt::QueuedConnection);
    if (proxy)
        connect(proxy, SIGNAL(notify()), this, SLOT(update()), Qt::QueuedConnection);
}

ZeloStreamBase::~ZeloStreamBase()
{
    // The concrete destructor has waited for the thread; make sure of it.
    active = false;
    // The run loop must be finished before the requests, last frame and contexts it may touch are
    // freed.
    wait();
    {
        QMutexLocker lock(&requestLock);
        qDeleteAll(requests);
        requests.clear();
    }
    {
        QMutexLocker lock(&frameLock);
        delete lastFrame;
        lastFrame = nullptr;
    }
    // Playback contexts go to retiredContexts first, so the next line frees them together with the
    // older retired ones.
    cleanupPBcontexts();
    qDeleteAll(retiredContexts);
    retiredContexts.clear();
}

QString ZeloStreamBase::getStreamName(int camera, ZeloEnum::eResolutionType res)
{
    // For example, camera 0 at RES_HIGH gives "Camera-1-HiRes".
    return QStringLiteral("Camera-") + QString::number(camera + 1)
        + (isHighRes(res) ? QStringLiteral("-HiRes") : QStringLiteral("-LowRes"));
}

bool ZeloStreamBase::isHighRes(ZeloEnum::eResolutionType res)
{
    return res == RES_10 || res == RES_HIGH;
}

QString ZeloStreamBase::logPrefix() const
{
    return proxy ? proxy->objectName() : QString();
}

// --- start and stop -----------------------------------------------------------

ZeloStreamBase::eErrorType ZeloStreamBase::startStream(QString tileID)
{
    QMutexLocker lock(&requestLock);
    QLOG_DEBUG() << logPrefix() << objectName() << " received startStream request";
    requests.append(new ZeloRequestStartStream(this, tileID));
    emit requestPosted();
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::stopStream()
{
    QMutexLocker lock(&requestLock);
    QLOG_DEBUG() << logPrefix() << objectName() << " received stopStream request";
    requests.append(new ZeloRequestStopStream(this));
    // Set when the request is posted, not when it runs, so sendFrame stops emitting at once.
    stopPending = true;
    emit requestPosted();
    return ERR_NONE;
}

void ZeloStreamBase::executeRequest()
{
    ZeloRequest* kept = nullptr;
    {
        QMutexLocker lock(&requestLock);
        if (requests.isEmpty())
            return;
        kept = requests.takeFirst();
        // With start, stop and start queued, the first two are deleted and only the last start
        // runs. With only two queued, the first runs now and the second runs on the next
        // requestPosted; extra signals find the list empty.
        if (requests.size() >= 2) {
            // A burst of starts and stops collapses to the newest one.
            QLOG_DEBUG() << logPrefix() << objectName() << " optimization: discarding pending request(s): "
                         << requests.size();
            delete kept;
            kept = requests.takeLast();
            qDeleteAll(requests);
            requests.clear();
        }
    }
    // Runs outside requestLock, so new requests can still be posted meanwhile.
    kept->execute();
    delete kept;
}

ZeloStreamBase::eErrorType ZeloStreamBase::doStartStream(QString tileID)
{
    QMutexLocker lock(&startStopLock);
    // A loop that is closing its session is waited for, since start would do nothing while the
    // thread still runs.
    if (threadState == STREAM_THREAD_STOPPING)
        wait();
    active = true;
    networkError = false;
    QLOG_INFO() << logPrefix() << objectName() << " stream set to active.";
    {
        QMutexLocker ctxLock(&contextLock);
        // A tile whose playback was paused by a stop, and is not closing, resumes in its own
        // context; any other start switches to live.
        ZeloStreamContextBase* pb = playbackContexts.value(tileID);
        if (pb && pb->pausedByStop && !pb->closing)
            pb->pausedByStop = false;
        else
            changeStreamContext(liveContext);
    }
    playPositionSaved = false;
    stopPending = false;
    start(QThread::InheritPriority);
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::doStopStream()
{
    QMutexLocker lock(&startStopLock);
    // Only a loop already in its stopping phase is waited for.
    if (active && isRunning() && threadState == STREAM_THREAD_STOPPING)
        wait();
    active = false;
    if (!proxyDestroying) {
        QMutexLocker ctxLock(&contextLock);
        ZeloStreamContextBase* ctx = currentContext.load();
        if (ctx && ctx->getType() == CTX_PLAYBACK) {
            ctx->pausedByStop = true;
            // Pausing the recorder's playback session comes with playback support.
        } else {
            // Stopping a live view only records that the position is saved.
            playPositionSaved = true;
        }
    }
    QLOG_INFO() << logPrefix() << objectName() << " stream stopped.";
    return ERR_NONE;
}

void ZeloStreamBase::cleanup()
{
    QMutexLocker lock(&requestLock);
    qDeleteAll(requests);
    requests.clear();
    // Clearing active makes the running loop leave; a stopped thread needs nothing.
    if (isRunning())
        active = false;
}

void ZeloStreamBase::update()
{
    QMutexLocker lock(&startStopLock);
    if (!active)
        return;
    // An active stream whose thread has ended is restarted on each proxy notification.
    if (!isRunning())
        start(QThread::InheritPriority);
    bool live = false;
    {
        QMutexLocker ctxLock(&contextLock);
        ZeloStreamContextBase* ctx = currentContext.load();
        live = ctx && ctx->getType() == CTX_LIVE;
    }
    // Only a live view of an online camera that is not yet enabled asks the proxy to enable it.
    if (proxy && live && !streamEnabled && proxy->cameraStatus(cameraNumber) == CAM_STATUS_ONLINE)
        proxy->enableStreamAsync(this, true);
}

void ZeloStreamBase::processNetworkError()
{
    networkError = true;
}

bool ZeloStreamBase::sleepWhileActive(int ms)
{
    // The flag is checked every 10 ms; ms = 25 sleeps at 0, 10 and 20, so 30 ms in all when active
    // stays set.
    for (int waited = 0; waited < ms; waited += 10) {
        if (!active)
            return false;
        msleep(10);
    }
    return active;
}

void ZeloStreamBase::finishRun()
{
    // STOPPING is visible while the session closes, which makes doStartStream wait instead of
    // calling start on a running thread.
    threadState = STREAM_THREAD_STOPPING;
    if (sessionOpen)
        closeSession();
    threadState = STREAM_THREAD_STOPPED;
    stopPending = false;
    emit streamStopped();
}

// --- frames -------------------------------------------------------------------

void ZeloStreamBase::sendFrame(ZeloFrame* frame)
{
    if (!frame)
        return;
    // Empty frames are freed and never become lastFrame.
    if (!frame->d->data || frame->d->length <= 0) {
        delete frame;
        return;
    }
    if (!stopPending && active) {
        if (ZeloStreamContextBase* ctx = currentContext.load())
            ctx->incrementFrameQueueCount();
        // Receivers get a copy; the count in the current context grows by one for each emitted
        // frame.
        emit nextFrame(*frame);
    }
    // The frame is owned from here and kept even when not emitted, replacing and freeing the
    // previous one.
    QMutexLocker lock(&frameLock);
    delete lastFrame;
    lastFrame = frame;
}

void ZeloStreamBase::sendAudioFrame(const qint16* sample, int sampleSize)
{
    emit nextAudioFrame(sample, sampleSize);
}

ZeloStreamBase::eErrorType ZeloStreamBase::getLastFrame(ZeloFrame& out) const
{
    QMutexLocker lock(&frameLock);
    if (!lastFrame)
        return ERR_NO_DATA;
    out = *lastFrame;
    return ERR_NONE;
}

void ZeloStreamBase::decrementFrameQueueCount()
{
    // Read without contextLock; a context that stopped being current is kept alive in
    // retiredContexts, so the pointer stays valid.
    if (ZeloStreamContextBase* ctx = currentContext.load())
        ctx->decrementFrameQueueCount();
}

int ZeloStreamBase::getFrameQueuedCount()
{
    ZeloStreamContextBase* ctx = currentContext.load();
    return ctx ? ctx->getFrameQueuedCount() : 0;
}

void ZeloStreamBase::clearFrameQueueCount()
{
    if (ZeloStreamContextBase* ctx = currentContext.load())
        ctx->clearFrameQueueCount();
}

void ZeloStreamBase::updateActivityData(const ZeloFrame& data, QDateTime dateTime)
{
    emit receivedActivityData(data, dateTime);
}

// --- contexts -------------------------------------------------------------------

int ZeloStreamBase::getMode()
{
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* ctx = currentContext.load();
    // With no context set, the mode is reported as live.
    return ctx ? ctx->getType() : int(CTX_LIVE);
}

QString ZeloStreamBase::getCurrentSessionID()
{
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* ctx = currentContext.load();
    return ctx ? ctx->sessionId : QString();
}

void ZeloStreamBase::getPlaybackSessionList(QList<QString>& ids)
{
    QMutexLocker lock(&contextLock);
    ids.clear();
    for (ZeloStreamContextBase* ctx : qAsConst(playbackContexts))
        ids.append(ctx->sessionId);
}

ZeloStreamContextBase* ZeloStreamBase::getPlaybackContext(QString tileID)
{
    QMutexLocker lock(&contextLock);
    return playbackContexts.value(tileID);
}

bool ZeloStreamBase::hasContext(const ZeloStreamContextBase* context)
{
    QMutexLocker lock(&contextLock);
    if (!context)
        return false;
    if (context == liveContext)
        return true;
    for (ZeloStreamContextBase* ctx : qAsConst(playbackContexts)) {
        if (ctx == context)
            return true;
    }
    return false;
}

void ZeloStreamBase::cleanupPBcontexts()
{
    QMutexLocker lock(&contextLock);
    if (liveContext)
        currentContext = liveContext;
    retiredContexts.append(playbackContexts.values());
    playbackContexts.clear();
}

void ZeloStreamBase::setCodec(ZeloEnum::eVideoEncoderType codec)
{
    QMutexLocker lock(&contextLock);
    if (ZeloStreamContextBase* ctx = currentContext.load())
        ctx->codec = codec;
}

ZeloStreamContextBase* ZeloStreamBase::changeStreamContext(ZeloStreamContextBase* ctx)
{
    ZeloStreamContextBase* previous = currentContext.load();
    // A null context, or one for the same tile, changes nothing and leaves modeChanged alone;
    // contextLock is not taken here, and doStartStream calls this with it held.
    if (!ctx || (previous && previous->tileID == ctx->tileID))
        return previous;
    modeChanged = true;
    currentContext = ctx;
    return previous;
}

ZeloStreamContextBase* ZeloStreamBase::currentContextForTest()
{
    return currentContext.load();
}
