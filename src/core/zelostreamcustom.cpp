/*
 * A frame-pull video stream. run() loops on the stream thread: it opens a session through the
 * proxy, emits needFrame to ask for one frame at a time, and decodes the frames that sendFrame
 * queues in pendingFrames. processVideoFrame detects each frame's codec from its bytes and swaps
 * in an H.264 or MJPEG processor when needed. It passes short H.264 blocks to the SPS/PPS store
 * and hands decoded pictures to ZeloStreamBase::sendFrame. frameReady, guarded by
 * frameRequestLock, allows one outstanding request at a time. The GUI queue count slows pulling,
 * and a pass counter spots a frozen stream and forces a reconnect through networkError.
 */
#include "zelostreamcustom.h"

#include <QMutexLocker>

#include "QsLog.h"
#include "zelodvrproxy.h"
#include "zeloerror.h"
#include "zeloprocessstreamh264.h"
#include "zeloprocessstreammjpeg.h"
#include "zelovdec264.h"
#include "zelostreamcontext.h"

using namespace ZeloEnum;

// Unlike a level-guarded macro, this expression has no surrounding condition, so the message is
// always built and handed to the logger at info level.
#define QLOG_INFO_ALWAYS() \
    QsLogging::detail::Voidify() & QsLogging::Logger::Helper(QsLogging::LOG_INFO).stream()

namespace {
// Shared by every instance. It is atomic because the test setter and the stream threads may run on
// different threads. Each pulling pass sleeps about 10 ms.
std::atomic<int> gFreezePasses{6000};
}

void ZeloStreamCustom::setFreezePassesForTesting(int passes)
{
    // Zero or a negative value restores the default instead of turning the freeze check off.
    gFreezePasses = passes > 0 ? passes : 6000;
}

ZeloStreamCustom::ZeloStreamCustom(ZeloDvrProxy* p, int camera, ZeloEnum::eResolutionType res, QUuid id, QObject* parent)
    : ZeloStreamBase(p, camera, res, id, parent)
{
    // The live context gets the stream type and the UUID string as its tile ID, and it starts as
    // the current context.
    liveContext = new ZeloStreamContextLive(p, this, getStreamType(), id.toString());
    liveContext->urlAsIs = true;
    currentContext = liveContext;
}

// The order matters. Clearing active lets run() leave its loop. Polling and then wait() make sure
// the thread has finished before the processor, the pending frames and the contexts it reads are
// deleted.
ZeloStreamCustom::~ZeloStreamCustom()
{
    cleanup();
    active = false;
    while (isRunning() && threadState != STREAM_THREAD_STOPPED)
        msleep(10);
    wait();
    delete processor;
    processor = nullptr;
    {
        QMutexLocker lock(&pendingFramesLock);
        qDeleteAll(pendingFrames);
        pendingFrames.clear();
    }
    cleanupPBcontexts();
    currentContext = nullptr;
    delete liveContext;
    liveContext = nullptr;
}

int ZeloStreamCustom::getStreamFormat()
{
    // A negative value means no processor has been published yet, as set by setProcessor(nullptr)
    // or the initial -1.
    const int format = publishedFormat.load();
    if (format < 0) {
        if (!formatWarned.exchange(true))   // asked per painted frame: say it once
            QLOG_ERROR() << logPrefix() << objectName()
                         << "stream is not ready, returning default stream format which may not be correct.";
        return STREAM_FORMAT_RGB;
    }
    return format;
}

ZeloProcessStreamH264* ZeloStreamCustom::makeH264Processor()
{
    auto* h264 = new ZeloProcessStreamH264(objectName());
    h264->setDecoder(new ZeloVdec264(this, h264, nullptr));
    return h264;
}

// Deletes the previous processor first. The caller must not keep using it.
void ZeloStreamCustom::setProcessor(ZeloProcessStreamBase* p)
{
    delete processor;
    processor = p;
    // Other threads read the format from here instead of touching the processor.
    publishedFormat = p ? p->getStreamFormat() : -1;
}

// Runs under sessionLock. The context's codec, SPS and PPS are copied under contextLock so the
// rest of the method works on stable copies.
ZeloStreamBase::eErrorType ZeloStreamCustom::openSession()
{
    QMutexLocker lock(&sessionLock);
    if (!proxy || !proxy->loggedIn)
        return ERR_NVR_OFFLINE;
    ZeloStreamContextBase* ctx = nullptr;
    int codec = CODEC_UNKNOWN;
    QByteArray sps;
    QByteArray pps;
    {
        QMutexLocker ctxLock(&contextLock);
        ctx = currentContext.load();
        if (ctx) {
            codec = ctx->codec;
            sps = ctx->sps;
            pps = ctx->pps;
        }
    }
    // A live context whose stream is not enabled yet asks the proxy to enable it asynchronously
    // and reports not ready. run() then retries after its back-off.
    if (ctx && ctx->getType() == CTX_LIVE && !streamEnabled) {
        proxy->enableStreamAsync(this, true);
        return ERR_STREAM_NOT_READY;
    }
    sessionOpen = true;
    // Qt::UniqueConnection keeps repeated opens from duplicating the connection, so each needFrame
    // reaches getFrame only once.
    connect(this, SIGNAL(needFrame(int,eResolutionType,bool,QString)), proxy,
            SLOT(getFrame(int,eResolutionType,bool,QString)), Qt::UniqueConnection);
    {
        QMutexLocker frameLockGuard(&frameRequestLock);
        // Lets the first pulling pass issue a request without waiting for a frame.
        frameReady = true;
    }
    // With an unknown codec, no processor is created here. processVideoFrame then picks one from
    // the first frame's bytes.
    if (!processor) {
        if (codec == CODEC_MJPEG) {
            setProcessor(new ZeloProcessStreamMjpeg(objectName()));
            needSpsPps = false;
        } else if (codec == CODEC_H264) {
            auto* h264 = makeH264Processor();
            h264->setSpsPps(sps);
            h264->setSpsPps(pps);
            // If the stored SPS/PPS do not make the decoder valid, later requests ask the recorder
            // for them.
            needSpsPps = !h264->isSpsPpsValid();
            setProcessor(h264);
        }
    }
    if (processor) {
        processor->openDecoder();
        emit streamConnected();
    }
    return ERR_NONE;
}

void ZeloStreamCustom::closeSession()
{
    // Disconnects before taking sessionLock, so no new request reaches the proxy while the session
    // is torn down.
    if (proxy)
        disconnect(this, SIGNAL(needFrame(int,eResolutionType,bool,QString)), proxy,
                   SLOT(getFrame(int,eResolutionType,bool,QString)));
    QMutexLocker lock(&sessionLock);
    if (processor)
        processor->closeDecoder();
    clearFrameQueueCount();
    sessionOpen = false;
    QMutexLocker pendingLock(&pendingFramesLock);
    qDeleteAll(pendingFrames);
    pendingFrames.clear();
}

// Takes ownership of the frame: it is queued while the stream is active and deleted otherwise.
void ZeloStreamCustom::sendFrame(ZeloFrame* frame)
{
    {
        QMutexLocker lock(&frameRequestLock);
        // Set even for a null frame, so a failed fetch still allows the next request.
        frameReady = true;
    }
    if (!frame)
        return;
    if (active) {
        QMutexLocker lock(&pendingFramesLock);
        pendingFrames.append(frame);
    } else {
        delete frame;
    }
}

void ZeloStreamCustom::emitNeedFrame()
{
    emit needFrame(cameraNumber, eResolutionType(resolution.load()), needSpsPps, hashKey);
}

// Handles at most one queued frame per call. A frame with data counts toward the freeze check
// before any filtering.
void ZeloStreamCustom::processVideoFrame()
{
    ZeloFrame* frame = nullptr;
    {
        QMutexLocker lock(&pendingFramesLock);
        if (pendingFrames.isEmpty())
            return;
        frame = pendingFrames.takeFirst();
    }
    const bool hasData = frame->d->data && frame->d->length > 0;
    if (hasData) {
        ++receivedFrameCount;
        // Frames under 4 bytes are dropped before codec detection.
        if (frame->d->length < 4) {
            delete frame;
            return;
        }
        const int codec = ZeloProcessStreamBase::frameCodec(frame->d->data, frame->d->length);
        if (codec == CODEC_H264) {
            // H.264 needs a processor with RGB output and MJPEG needs one with JPEG output. A
            // mismatch or a missing processor replaces it and opens a new decoder.
            if (!processor || processor->getStreamFormat() != STREAM_FORMAT_RGB) {
                setProcessor(makeH264Processor());
                processor->openDecoder();
                emit streamConnected();
            }
        } else if (codec == CODEC_MJPEG) {
            if (!processor || processor->getStreamFormat() != STREAM_FORMAT_JPEG) {
                setProcessor(new ZeloProcessStreamMjpeg(objectName()));
                processor->openDecoder();
                emit streamConnected();
            }
        } else {
            delete frame;
            return;
        }
    }
    // This is reached only by a data-less frame when no processor exists. The stream is then
    // marked for reconnection.
    if (!processor) {
        QLOG_ERROR() << logPrefix() << objectName() << " internal error - no process stream object";
        networkError = true;
        delete frame;
        return;
    }
    if (!hasData) {
        delete frame;
        return;
    }
    // On an H.264 stream, blocks of 5 to 99 bytes are treated as parameter sets. They are stored
    // on the context so a reopened session can seed its new processor, and they are also given to
    // the processor. The block still goes on to be decoded.
    if (processor->getStreamFormat() == STREAM_FORMAT_RGB && frame->d->length >= 5 && frame->d->length <= 99) {
        const QByteArray block(reinterpret_cast<const char*>(frame->d->data), frame->d->length);
        {
            QMutexLocker ctxLock(&contextLock);
            if (ZeloStreamContextBase* ctx = currentContext.load())
                ctx->setSpsPps(block);
        }
        processor->setSpsPps(block);
        needSpsPps = !processor->isSpsPpsValid();
    }
    ZeloFrame* picture = nullptr;
    // The RGB path returns a new picture and leaves the frame to be deleted here.
    if (processor->getStreamFormat() == STREAM_FORMAT_RGB) {
        picture = processor->processVideoFrame(frame);
        delete frame;
    } else {
        picture = processor->processVideoFrame(frame);   // the frame itself, or deleted
    }
    if (picture)
        ZeloStreamBase::sendFrame(picture);
}

// freezeCounter counts pulling passes and countAtLastCheck is the receivedFrameCount seen at the
// last freeze check. extraRequests counts requests sent while paused. retries counts 200 ms
// back-off sleeps since the last failed open.
void ZeloStreamCustom::run()
{
    int lastOpenError = ERR_NONE;
    bool openFailed = false;
    bool failureReported = false;
    int retries = 0;
    int freezeCounter = 0;
    int countAtLastCheck = 0;
    int extraRequests = 0;

    threadState = STREAM_THREAD_RUNNING;
    while (active) {
        // A pending error or freeze closes the session and resets the retry state, so the reopen
        // below happens straight away.
        if (networkError) {
            closeSession();
            openFailed = false;
            retries = 0;
            lastOpenError = ERR_NONE;
            // streamInterrupted is reported here only when the proxy is usable; an offline or
            // paused recorder stays silent.
            if (proxy && proxy->loggedIn && !proxy->paused) {
                emit streamInterrupted();
                QLOG_TRACE() << logPrefix() << objectName() << " emited streamInterrupted signal.";
            }
        }
        if (modeChanged) {
            closeSession();
            sleepWhileActive(1000);
            QLOG_TRACE() << logPrefix() << objectName() << " stream mode has changed.";
            modeChanged = false;
            openFailed = false;
            retries = 0;
            lastOpenError = ERR_NONE;
        }
        if (!sessionOpen) {
            if (!proxy || !proxy->loggedIn || proxy->paused) {
                sleepWhileActive(1000);
                continue;
            }
            // After a failure, open is retried every 15 back-off sleeps. retries 0 to 14 give 0 to
            // 2800, which is below 3000, so the loop sleeps. At 15, 3000 is not below 3000, so it
            // tries again after about 3 s.
            bool wait = openFailed && retries * 200 < 3000;
            if (!wait) {
                const bool failedBefore = openFailed;
                const eErrorType err = openSession();
                if (err != ERR_NONE) {
                    // A different error clears failureReported, so each new kind of failure is
                    // logged and signalled once.
                    if (err != lastOpenError)
                        failureReported = false;
                    retries = 0;
                    openFailed = true;
                    if (!failureReported) {
                        QLOG_ERROR() << logPrefix() << objectName() << " failed to open custom session - "
                                     << ZeloError::getInstance()->errorString(err);
                        emit streamInterrupted();
                        failureReported = true;
                        lastOpenError = err;
                    }
                    wait = true;
                } else {
                    QLOG_INFO() << logPrefix() << objectName() << " stream started.";
                    receivedFrameCount = 0;
                    QString url;
                    {
                        QMutexLocker ctxLock(&contextLock);
                        if (ZeloStreamContextBase* ctx = currentContext.load())
                            url = ctx->url;
                    }
                    if (networkError) {
                        networkError = false;
                        QLOG_INFO_ALWAYS() << logPrefix() << objectName() << url + QStringLiteral(" stream reconnected");
                    }
                    if (failureReported) {
                        QLOG_INFO_ALWAYS() << logPrefix() << objectName() << url + QStringLiteral(" stream connected");
                        failureReported = false;
                    }
                    retries = 0;
                    freezeCounter = 0;
                    countAtLastCheck = 0;
                    // After a recovery, the loop sleeps one more 200 ms round before pulling.
                    wait = failedBefore;
                }
            }
            if (wait) {
                // A false return ends the loop and goes straight to finishRun.
                if (!sleepWhileActive(200))
                    break;
                ++retries;
                continue;
            }
        }

        // Pulling: hold back while the GUI is more than two frames behind.
        if (getFrameQueuedCount() > 2) {
            QLOG_DEBUG() << objectName() << " Delayed issuing get_frame() due to slow GUI rendering, trying later..";
            msleep(10);
            continue;
        }
        processVideoFrame();

        bool paused = false;
        bool frameAdvance = false;
        {
            QMutexLocker ctxLock(&contextLock);
            if (ZeloStreamContextBase* ctx = currentContext.load()) {
                paused = ctx->paused;
                frameAdvance = ctx->frameAdvance;
            }
        }
        {
            QMutexLocker lock(&frameRequestLock);
            if (frameReady) {
                // A normal request clears frameReady, so no new request goes out until sendFrame
                // answers. A frame step also clears frameAdvance, so each step yields one request.
                if (!paused || frameAdvance) {
                    frameReady = false;
                    {
                        QMutexLocker ctxLock(&contextLock);
                        if (ZeloStreamContextBase* ctx = currentContext.load())
                            ctx->frameAdvance = false;
                    }
                    emitNeedFrame();
                    extraRequests = 0;
                }
                // While paused, frameReady stays set, so up to three further requests are emitted
                // (extraRequests 0, 1, 2) before pulling stops until an unpaused request resets
                // the count. A paused step emits twice in the same pass.
                if (paused && extraRequests <= 2) {
                    emitNeedFrame();
                    ++extraRequests;
                }
            }
        }

        // Passes that return early through continue (back-off or GUI backlog) do not count. At the
        // default, a check runs every 6000 pulling passes, about 60 s of sleeps. It is skipped
        // while paused.
        if (!paused && freezeCounter >= gFreezePasses.load()) {
            freezeCounter = 0;
            if (receivedFrameCount != countAtLastCheck) {
                countAtLastCheck = receivedFrameCount;
            } else if (!networkError) {
                QLOG_WARN() << logPrefix() << objectName() << " stream froze, retrying...";
                // No new frame since the last check: the next pass reconnects. frameReady is set
                // so the reopened session requests again.
                networkError = true;
                emit streamInterrupted();
                QLOG_TRACE() << logPrefix() << objectName() << " emited streamInterrupted signal.";
                QMutexLocker lock(&frameRequestLock);
                frameReady = true;
            }
        }
        msleep(10);
        ++freezeCounter;
        // Any pulling pass means the session is open, so failure tracking starts over.
        lastOpenError = ERR_NONE;
        openFailed = false;
        retries = 0;
    }
    finishRun();
}
