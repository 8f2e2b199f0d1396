#include "streams/zelostreambase.h"

#include <QMutexLocker>

#include "QsLog.h"
#include "base/zeloerror.h"
#include "streams/zeloprocessstreamh264.h"
#include "streams/zeloprocessstreammjpeg.h"
#include "streams/zelostreamcontext.h"
#include "streams/zelostreamowner.h"
#include "streams/zelovdec264.h"

using namespace ZeloEnum;

#define QLOG_INFO_ALWAYS() \
    QsLogging::detail::Voidify() & QsLogging::Logger::Helper(QsLogging::LOG_INFO).stream()

namespace {
QMutex gBackoffMutex;
ZeloStreamBase::RetryBackoff gBackoff;
std::atomic<int> gIdlePollMs{1000};
} // namespace

void ZeloStreamBase::setIdlePollMs(int ms)
{
    gIdlePollMs = ms > 0 ? ms : 1000;
}

int ZeloStreamBase::RetryBackoff::waitMs(int failures) const
{
    qint64 wait = qMax(1, baseMs);
    for (int i = 1; i < failures && wait < capMs; ++i)
        wait *= 2;
    return int(qMin<qint64>(wait, qMax(capMs, 1)));
}

ZeloStreamBase::RetryBackoff ZeloStreamBase::retryBackoff()
{
    QMutexLocker lock(&gBackoffMutex);
    return gBackoff;
}

void ZeloStreamBase::setRetryBackoff(const RetryBackoff& backoff)
{
    QMutexLocker lock(&gBackoffMutex);
    gBackoff = backoff;
}

ZeloStreamBase::ZeloStreamBase(ZeloStreamOwner* o, int cam, ZeloEnum::eResolutionType res, QUuid id,
                               const QString& liveAddress, QObject* parent)
    : QThread(parent)
    , streamOwner(o)
    , camera(cam)
    , key(registryKey(cam, res))
    , streamUuid(id)
    , currentResolution(res)
    // Another tile's context became current: its address is opened next.
    , streamContexts(liveAddress, id.toString(), [this] {
        modeChanged = true;
        wakeRunLoop();
    })
    // The settings are a child: they follow the stream to its thread.
    , eptzRenderer(this, o ? o->ownerName() : QString(), getStreamName(cam, res))
{
    setObjectName(getStreamName(cam, res));
    connect(this, &ZeloStreamBase::requestPosted, this, &ZeloStreamBase::executeRequest, Qt::QueuedConnection);
    // A step of a held ePTZ key only notes the change for the run loop
    // (directly, on the stepping thread): the crop is rendered on this
    // stream's thread, never on its owner's, which waits on the network.
    connect(&eptzRenderer.settings(), &ZeloEPTZSettings::ePTZSettingsChanged, this, &ZeloStreamBase::eptzStepped,
            Qt::DirectConnection);
}

ZeloStreamBase::~ZeloStreamBase()
{
    // The concrete destructor has waited for the thread; make sure of it.
    endRunLoop();
    eptzRenderer.settings().endStepping();   // its steps wake the run loop: none after this
    QMutexLocker lock(&requestLock);
    requests.clear();
}

QString ZeloStreamBase::getStreamName(int camera, ZeloEnum::eResolutionType res)
{
    return QStringLiteral("Camera-") + QString::number(camera + 1)
        + (isHighRes(res) ? QStringLiteral("-HiRes") : QStringLiteral("-LowRes"));
}

QString ZeloStreamBase::registryKey(int camera, ZeloEnum::eResolutionType res)
{
    return QStringLiteral("%1-%2").arg(camera).arg(int(res));
}

bool ZeloStreamBase::isHighRes(ZeloEnum::eResolutionType res)
{
    return res == RES_10 || res == RES_HIGH;
}

QString ZeloStreamBase::logPrefix() const
{
    return streamOwner ? streamOwner->ownerName() : QString();
}

// --- start and stop -----------------------------------------------------------

ZeloStreamBase::eErrorType ZeloStreamBase::startStream(QString tileID)
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received startStream request";
    if (ZeloStreamContextBase* pb = streamContexts.resumeAfterStop(tileID))
        goPlayback(pb);   // the recorder resumes where this tile stopped
    {
        QMutexLocker lock(&requestLock);
        requests.append(StartStopRequest{true, tileID});
    }
    emit requestPosted();   // outside the lock: a direct receiver may post or drop requests
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::stopStream()
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received stopStream request";
    {
        QMutexLocker lock(&requestLock);
        requests.append(StartStopRequest{false, QString()});
        output.holdFrames(true);   // no frame is handed on from now
    }
    emit requestPosted();
    return ERR_NONE;
}

void ZeloStreamBase::executeRequest()
{
    StartStopRequest kept;
    {
        QMutexLocker lock(&requestLock);
        if (requests.isEmpty())
            return;
        kept = requests.takeFirst();
        if (requests.size() >= 2) {
            // A burst of starts and stops collapses to the newest one.
            QLOG_DEBUG() << logPrefix() << objectName() << " optimization: discarding pending request(s): "
                         << requests.size();
            kept = requests.takeLast();
            requests.clear();
        }
    }
    if (kept.start)
        doStartStream(kept.tileId);
    else
        doStopStream();
}

ZeloStreamBase::eErrorType ZeloStreamBase::doStartStream(QString tileID)
{
    QMutexLocker lock(&startStopLock);
    if (threadState == STREAM_THREAD_STOPPING)
        wait();
    active = true;
    networkError = false;
    QLOG_INFO() << logPrefix() << objectName() << " stream set to active.";
    // The tile's playback context when it has one (fresh or paused by a
    // stop), else the live one.
    streamContexts.startFor(tileID);
    playPositionSaved = false;
    eptzRenderPending = false;   // a step taken while stopped shows with the next picture
    output.holdFrames(false);
    start(QThread::InheritPriority);
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::doStopStream()
{
    ZeloStreamContextBase* toPause = nullptr;
    {
        QMutexLocker lock(&startStopLock);
        if (active && isRunning() && threadState == STREAM_THREAD_STOPPING)
            wait();
        active = false;
        wakeRunLoop();
        if (!proxyDestroying) {
            toPause = streamContexts.pauseForStop();
            if (!toPause)
                playPositionSaved = true;
        }
        QLOG_INFO() << logPrefix() << objectName() << " stream stopped.";
    }
    // The recorder is paused after the locks are released, so the GUI
    // thread never waits on a recorder exchange. Contexts are deleted only
    // on this (the proxy) thread, so the pointer stays good meanwhile.
    if (toPause && streamOwner)
        streamOwner->pausePlaybackNow(this, toPause);
    return ERR_NONE;
}

void ZeloStreamBase::endRunLoop()
{
    active = false;
    wakeRunLoop();
    wait();
}

void ZeloStreamBase::stopAsOwnerEnds()
{
    blockSignals(true);
    proxyDestroying = true;
    doStopStream();
    cleanup();
}

void ZeloStreamBase::recorderStartedStream()
{
    streamEnabled = true;
    resumeNow();   // its first frame is asked for at once
}

void ZeloStreamBase::connectionLost()
{
    processNetworkError();
    streamEnabled = false;
}

void ZeloStreamBase::cleanup()
{
    QMutexLocker lock(&requestLock);
    requests.clear();
    if (isRunning()) {
        active = false;
        wakeRunLoop();
    }
}

void ZeloStreamBase::update()
{
    QMutexLocker lock(&startStopLock);
    if (!active)
        return;
    if (!isRunning())
        start(QThread::InheritPriority);
    const bool live = streamContexts.liveIsCurrent();
    if (streamOwner && live && !streamEnabled && streamOwner->ownerCameraOnline(camera))
        streamOwner->askToEnableStream(this);
}

void ZeloStreamBase::processNetworkError()
{
    networkError = true;
    wakeRunLoop();
}

bool ZeloStreamBase::sleepWhileActive(int ms)
{
    bool resumed = false;
    return idleWait(ms, false, resumed);
}

bool ZeloStreamBase::sleepUntilResumed(int ms, bool& resumed)
{
    return idleWait(ms, true, resumed);
}

bool ZeloStreamBase::idleWait(int ms, bool untilResumed, bool& resumed)
{
    const QDeadlineTimer deadline(ms);
    QMutexLocker lock(&wakeLock);
    while (active && !(untilResumed && resumePending) && !deadline.hasExpired()) {
        // A held ePTZ key steps while the stream idles (offline, paused,
        // backing off, or settling after a mode change): the last picture
        // is rendered with the new crop now, outside the lock, and the wait
        // goes on for the rest of its time.
        if (eptzRenderPending.exchange(false)) {
            lock.unlock();
            renderLastPicture();
            lock.relock();
            continue;
        }
        wakeCondition.wait(&wakeLock, deadline);
    }
    resumed = untilResumed && resumePending;
    if (untilResumed)
        resumePending = false;
    return active;
}

void ZeloStreamBase::resumeNow()
{
    {
        QMutexLocker lock(&wakeLock);
        resumePending = true;
        wakePending = true;
    }
    wakeCondition.wakeAll();
}

void ZeloStreamBase::waitForWork(QDeadlineTimer deadline)
{
    QMutexLocker lock(&wakeLock);
    if (!wakePending && active) {
        ++waitCount;
        wakeCondition.wait(&wakeLock, deadline);
    }
    wakePending = false;
}

void ZeloStreamBase::wakeRunLoop()
{
    {
        QMutexLocker lock(&wakeLock);
        wakePending = true;
    }
    // Woken after the lock is given back, so that the run loop does not
    // wake only to wait for wakeLock (a second switch per wake).
    wakeCondition.wakeAll();
}

// --- the run loop ----------------------------------------------------------------

bool ZeloStreamBase::proxyOnline() const
{
    return streamOwner && streamOwner->ownerOnline() && !streamOwner->ownerPaused();
}

QString ZeloStreamBase::openFailureText(eErrorType err)
{
    return ZeloError::getInstance()->errorString(err);
}

void ZeloStreamBase::run()
{
    eErrorType lastError = ERR_NONE;   // the failure last logged and signalled
    int failures = 0;                  // failed opens in a row

    threadState = STREAM_THREAD_RUNNING;
    while (active) {
        // A held ePTZ key stepped: the last picture again, with the new crop.
        if (eptzRenderPending.exchange(false))
            renderLastPicture();
        // Reconnect: close; the open below brings the session back.
        if (networkError) {
            if (sessionOpen && streamOwner && !streamOwner->ownerPaused()) {
                emit streamInterrupted();
                QLOG_TRACE() << logPrefix() << objectName() << " emited streamInterrupted signal.";
            }
            closeSession();
        }
        // Another context became current: its url is opened next.
        if (modeChanged) {
            closeSession();
            sleepWhileActive(1000);
            QLOG_TRACE() << logPrefix() << objectName() << " stream mode has changed.";
            modeChanged = false;
            failures = 0;
        }
        if (sessionOpen) {
            sessionPass();
            continue;
        }
        if (!proxyOnline()) {
            // The owner's login wakes the loop (resumeNow); the timed
            // wait only covers a pause ending.
            bool resumed = false;
            sleepUntilResumed(gIdlePollMs.load(), resumed);
            if (resumed)
                failures = 0;
            continue;
        }

        const eErrorType err = openSession();
        if (!active)
            break;   // stopped while opening: nothing to report
        if (err == ERR_NONE) {
            sessionStarted();
            const QString url = streamContexts.currentUrl();
            if (networkError) {
                networkError = false;
                QLOG_INFO_ALWAYS() << logPrefix() << objectName() << url + QStringLiteral(" stream reconnected");
            }
            if (lastError != ERR_NONE) {
                QLOG_INFO_ALWAYS() << logPrefix() << objectName() << url + QStringLiteral(" stream connected");
                lastError = ERR_NONE;
            }
            failures = 0;
            continue;
        }
        // Each kind of failure is logged and signalled once in a row; the
        // wait grows so that a refusing server is not hammered.
        if (err != lastError) {
            lastError = err;
            QLOG_ERROR() << logPrefix() << objectName() << openFailureLead() << openFailureText(err);
            emit streamInterrupted();
        }
        ++failures;
        bool resumed = false;
        if (!sleepUntilResumed(retryBackoff().waitMs(failures), resumed))
            break;
        if (resumed)
            failures = 0;   // the recorder is back or started the stream
    }
    finishRun();
}

void ZeloStreamBase::finishRun()
{
    threadState = STREAM_THREAD_STOPPING;
    if (sessionOpen)
        closeSession();
    threadState = STREAM_THREAD_STOPPED;
    output.holdFrames(false);
    emit streamStopped();
}

// --- frames -------------------------------------------------------------------

std::unique_ptr<ZeloProcessStreamBase> ZeloStreamBase::makeProcessor(int codec)
{
    if (codec == CODEC_H264) {
        auto h264 = std::make_unique<ZeloProcessStreamH264>(objectName());
        // Contexts and display sizes live as long as the stream, and the
        // decoder goes with the processor, before the stream.
        h264->setDecoder(new ZeloVdec264(
            [this] { return output.displayTarget(streamContexts.playbackIsCurrent()); }));
        return h264;
    }
    if (codec == CODEC_MJPEG)
        return std::make_unique<ZeloProcessStreamMjpeg>(objectName());
    return nullptr;
}

void ZeloStreamBase::setProcessor(std::unique_ptr<ZeloProcessStreamBase> p)
{
    processor = std::move(p);
    output.setFormat(processor ? processor->getStreamFormat() : -1);
}

int ZeloStreamBase::getStreamFormat()
{
    const int format = output.streamFormat();
    if (format < 0) {
        if (output.firstUnknownFormat())   // asked for every painted frame: say it once
            QLOG_ERROR() << logPrefix() << objectName()
                         << "stream is not ready, returning default stream format which may not be correct.";
        return STREAM_FORMAT_RGB;
    }
    return format;
}

void ZeloStreamBase::sendFrame(ZeloFrame frame)
{
    if (!frame.data() || frame.length() <= 0)
        return;
    if (!output.framesHeld() && active) {
        const ZeloFrame out = output.readyToPaint(eptzRenderer.crop(frame), streamContexts.playbackIsCurrent());
        if (out.data()) {
            streamContexts.frameHandedOn();
            emit nextFrame(out);
        }
    }
    // The source of ePTZ re-rendering too: a frame handed on is never
    // written again, so it is shared, not copied.
    output.keepLast(frame);
}

void ZeloStreamBase::sendFrame(ZeloFrame frame, ZeloPullSession asker)
{
    Q_UNUSED(frame) Q_UNUSED(asker)   // a stream that pulls nothing is answered nothing
}

void ZeloStreamBase::sendAudioFrame(const qint16* sample, int sampleSize)
{
    emit nextAudioFrame(sample, sampleSize);
}

ZeloStreamBase::eErrorType ZeloStreamBase::getLastFrame(ZeloFrame& out) const
{
    const ZeloFrame last = output.last();
    if (!last.data())
        return ERR_NO_DATA;
    out = last;
    return ERR_NONE;
}

void ZeloStreamBase::decrementFrameQueueCount()
{
    if (streamContexts.frameTaken())
        wakeRunLoop();   // the pull held back for the display may go now
}

void ZeloStreamBase::updateActivityData(const ZeloFrame& data, QDateTime dateTime)
{
    emit receivedActivityData(data, dateTime);
}

// --- playback -------------------------------------------------------------------

ZeloStreamBase::eErrorType ZeloStreamBase::goPlayback(ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                                                    ZeloEnum::eTimeSeekType seekType, QString tileID)
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received goPlayback request: speed=" << int(speed) << ", time= "
                 << timeMsec << "msecs,seektype=" << int(seekType);
    if (streamContexts.isPlayingBack(tileID))
        return ERR_WRONG_STREAM_MODE;
    // The owner is asked with no lock held: it posts its request by a signal.
    if (!streamOwner)
        return ERR_FEATURE_NOT_SUPPORTED;
    const eErrorType allowed = streamOwner->playbackAllowed(camera);
    if (allowed != ERR_NONE)
        return allowed;
    streamOwner->askPlaybackSetup(this, speed, timeMsec, seekType, tileID);
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::goPlayback(ZeloStreamContextBase* context)
{
    return askPlaybackStart(context, nullptr);
}

ZeloStreamBase::eErrorType ZeloStreamBase::goPlayback(ZeloStreamContextBase* context,
                                                    ZeloEnum::ePlaybackSpeedType speed,
                                                    ZeloEnum::eTimeSeekType seekType, qint64 timeMsec)
{
    const PlaybackStart start{speed, seekType, timeMsec};
    return askPlaybackStart(context, &start);
}

ZeloStreamBase::eErrorType ZeloStreamBase::askPlaybackStart(ZeloStreamContextBase* context, const PlaybackStart* start)
{
    const std::optional<PlaybackStart> stored = streamContexts.storeStart(context, start);
    if (!stored)
        return ERR_PLAYBACK_CONTEXT_NOT_FOUND;
    const PlaybackStart asked = *stored;
    QLOG_DEBUG() << logPrefix() << objectName() << " received goPlayback(pbc) request: speed=" << int(asked.speed)
                 << ", time= " << asked.timeMsec << "msecs,seektype=" << int(asked.seekType);
    // Contexts are deleted only with the stream, so the pointer outlives the
    // lock; the owner checks that the context is still the stream's.
    if (streamOwner)
        streamOwner->askPlaybackChange(this, context, asked.speed, asked.timeMsec, asked.seekType);
    return ERR_NONE;
}

int ZeloStreamBase::changePlayback(ZeloStreamContextBase* context, ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                                   ZeloEnum::eTimeSeekType seekType)
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received change playback request: speed=" << int(speed)
                 << ", time= " << timeMsec << "msecs,seektype=" << int(seekType);
    if (streamOwner)
        streamOwner->askPlaybackChange(this, context, speed, timeMsec, seekType);
    return 0;
}

int ZeloStreamBase::advancePlaybackFrame(ZeloStreamContextBase* context, unsigned int count)
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received frame advance request: numframes = " << count;
    if (streamOwner)
        streamOwner->askPlaybackFrameAdvance(this, context, count);
    return 0;
}

int ZeloStreamBase::closePlayback(ZeloStreamContextBase* context)
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received close playback request";
    if (!context)
        return 0;
    streamContexts.markClosing(context);
    if (streamOwner)
        streamOwner->askPlaybackClose(this, context);
    return 0;
}

int ZeloStreamBase::goLive()
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received go live request.";
    bool wasLive = false;
    ZeloStreamContextBase* toPause = streamContexts.backToLive(wasLive);
    if (wasLive) {
        QLOG_DEBUG() << logPrefix() << objectName() << "goLive() called - tile is already in Live mode";
        return 0;
    }
    if (toPause && streamOwner)
        streamOwner->askPlaybackPause(this, toPause);
    return 0;
}

void ZeloStreamBase::getCurrentPlaybackTime(ZeloStreamContextBase* context)
{
    if (streamOwner && context)
        streamOwner->askPlaybackTime(this, context);
}

void ZeloStreamBase::getActivityGraphData(int camera, qint64 startTime, int durationSecs, int samples)
{
    if (streamOwner)
        streamOwner->askActivityData(this, camera, startTime, durationSecs, samples);
}

ZeloStreamBase::eErrorType ZeloStreamBase::createPlaybackContext(QString url, QString sessionId, bool urlAsIs,
                                                               QString tileID)
{
    QString full = url;
    if (!urlAsIs) {
        full = streamOwner ? streamOwner->playbackUrl(url) : QString();
        if (full.isEmpty())
            return ERR_PLAYBACK_SETUP_FAILED;   // a location off the recorder's own host
    }
    if (streamContexts.registerPlayback(full, sessionId, urlAsIs, tileID))
        QLOG_WARN() << logPrefix() << objectName() << " createPlaybackContext - reusing the context object.";
    return ERR_NONE;
}

void ZeloStreamBase::notifyPlaybackReady(ZeloStreamContextBase* context, QString tileID, ZeloEnum::eErrorType err)
{
    streamContexts.makeCurrent(context);
    emit playbackStreamContextReady(err, tileID);
}

int ZeloStreamBase::changePlaybackContext(ZeloStreamContextBase* context)
{
    const QString changedTo = streamContexts.switchTo(context);
    if (!changedTo.isEmpty())
        emit playbackStreamContextChanged(changedTo);
    return 0;
}

int ZeloStreamBase::destroyPlaybackContext(ZeloStreamContextBase* context)
{
    if (!context)
        return 0;
    const QString tile = streamContexts.retire(context);
    emit playbackStreamContextClosed(tile);
    return 0;
}

void ZeloStreamBase::setPlayPositionSaved(bool saved, QString tileID)
{
    playPositionSaved = saved;
    emit playbackStreamPaused(tileID);
}

void ZeloStreamBase::updatePlaybackTime(qint64 t, const QString& sessionId)
{
    streamContexts.storePosition(t, sessionId);
    emit playbackTimeUpdate(t);
}

void ZeloStreamBase::applyPlaybackState(ZeloStreamContextBase* ctx, const PlaybackState& st)
{
    if (!ctx)
        return;
    streamContexts.applyPlaybackState(ctx, st);
    wakeRunLoop();
}

// --- electronic PTZ ---------------------------------------------------------------

void ZeloStreamBase::enableEPTZ(bool enable)
{
    output.keepWholePictures(enable);   // ePTZ crops from whole pictures as decoded
    const int current = currentResolution;
    const std::optional<ZeloEptzRenderer::ResolutionSwitch> change =
        eptzRenderer.enable(enable, current, isHighRes(eResolutionType(current)));
    if (!enable)
        renderLastPicture();   // the whole picture at once
    if (!change)
        return;
    currentResolution = change->to;
    if (streamOwner)
        streamOwner->askResolutionChange(this, eResolutionType(change->to), camera, change->inForce);
}

void ZeloStreamBase::eptzResolutionChangeFailed(int requested, int previous)
{
    if (currentResolution == requested) {
        currentResolution = previous;
        eptzRenderer.refused(previous);
    }
}

void ZeloStreamBase::executeEPTZCommand(QString tileID, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op)
{
    if (op == PTZ_OP_START && int(dir) != -1)
        eptzRenderer.settings().press(tileID, int(dir));
    else
        eptzRenderer.settings().release();
}

void ZeloStreamBase::eptzStepped()
{
    eptzRenderPending = true;
    wakeRunLoop();
}

void ZeloStreamBase::renderLastPicture()
{
    const ZeloFrame source = output.last();
    if (!source.data())
        return;
    const ZeloFrame frame = eptzRenderer.render(source);
    // Outside every lock: a receiver on the emitting thread may ask for the
    // last frame. The frame is counted like any other, since its consumer
    // takes it off the count.
    if (!frame.data())
        return;
    streamContexts.frameHandedOn();
    emit nextFrame(frame);
}
