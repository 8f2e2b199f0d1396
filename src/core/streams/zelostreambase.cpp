#include "streams/zelostreambase.h"

#include <QMutexLocker>

#include "QsLog.h"
#include "streams/zeloprocessstreamh264.h"
#include "streams/zeloprocessstreammjpeg.h"
#include "streams/zelostreamcontext.h"
#include "streams/zelostreamowner.h"
#include "streams/zelovdec264.h"

using namespace ZeloEnum;

ZeloStreamBase::ZeloStreamBase(ZeloStreamOwner* o, int cam, ZeloEnum::eResolutionType res, QUuid uuid,
                               ZeloStreamSession& session, const QString& liveAddress, QObject* parent)
    : QThread(parent)
    , streamOwner(o)
    , id(cam, res, uuid)
    , currentResolution(res)
    , streamContexts(liveAddress, uuid.toString(),
                     ZeloStreamContexts::Changes{
                         // Another tile's context became current: it is opened next.
                         [this] { loop.contextSwitched(); },
                         // A pause, resume or frame step acts at once.
                         [this] { loop.wake(); }})
    // A child: it follows the stream to its thread.
    , playbackReports(streamContexts, o, o ? o->ownerName() : QString(), getStreamName(cam, res), this)
    // The settings are a child: they follow the stream to its thread.
    , eptzRenderer(this, o ? o->ownerName() : QString(), getStreamName(cam, res))
    , loop(session, o, streamContexts, getStreamName(cam, res),
           ZeloStreamRunLoop::Reports{[this] { emit streamInterrupted(); },
                                      [this] {
                                          output.holdFrames(false);
                                          emit streamStopped();
                                      },
                                      [this] { renderLastPicture(); }})
{
    setObjectName(getStreamName(cam, res));
    // One request per posting, on the owner's thread; a burst collapses to
    // the newest request.
    connect(this, &ZeloStreamBase::requestPosted, this, [this] {
        int dropped = 0;
        const std::optional<ZeloStreamRequests::Request> kept = requests.takeNext(dropped);
        if (dropped > 0)
            QLOG_DEBUG() << logPrefix() << objectName() << " optimization: discarding pending request(s): " << dropped;
        if (kept && kept->start)
            doStartStream(kept->tileId);
        else if (kept)
            doStopStream();
    }, Qt::QueuedConnection);
    // A step of a held ePTZ key only notes the change for the run loop
    // (directly, on the stepping thread): the crop is rendered on this
    // stream's thread, never on its owner's, which waits on the network.
    connect(&eptzRenderer.settings(), &ZeloEPTZSettings::ePTZSettingsChanged, this, [this] { loop.renderSoon(); },
            Qt::DirectConnection);
}

ZeloStreamBase::~ZeloStreamBase()
{
    // The concrete destructor has waited for the thread; make sure of it.
    endRunLoop();
    eptzRenderer.settings().endStepping();   // its steps wake the run loop: none after this
    requests.clear();
}

QString ZeloStreamBase::getStreamName(int camera, ZeloEnum::eResolutionType res)
{
    return QStringLiteral("Camera-") + QString::number(camera + 1)
        + (isHighRes(res) ? QStringLiteral("-HiRes") : QStringLiteral("-LowRes"));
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
    requests.post(ZeloStreamRequests::Request{true, tileID});
    emit requestPosted();   // outside the lock: a direct receiver may post or drop requests
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::stopStream()
{
    QLOG_DEBUG() << logPrefix() << objectName() << " received stopStream request";
    output.holdFrames(true);   // no frame is handed on from now
    requests.post(ZeloStreamRequests::Request{false, QString()});
    emit requestPosted();
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::doStartStream(QString tileID)
{
    QMutexLocker lock(&startStopLock);
    if (loop.isStopping())
        wait();
    loop.activate();
    QLOG_INFO() << logPrefix() << objectName() << " stream set to active.";
    // The tile's playback context when it has one (fresh or paused by a
    // stop), else the live one.
    streamContexts.startFor(tileID);
    playbackReports.notePositionSaved(false);
    output.holdFrames(false);
    start(QThread::InheritPriority);
    return ERR_NONE;
}

ZeloStreamBase::eErrorType ZeloStreamBase::doStopStream()
{
    ZeloStreamContextBase* toPause = nullptr;
    {
        QMutexLocker lock(&startStopLock);
        if (loop.isActive() && isRunning() && loop.isStopping())
            wait();
        loop.deactivate();
        // An owner that goes (stopAsOwnerEnds) is asked nothing more.
        if (!ownerEnding.load()) {
            toPause = streamContexts.pauseForStop();
            if (!toPause)
                playbackReports.notePositionSaved(true);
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
    loop.deactivate();
    wait();
}

void ZeloStreamBase::stopAsOwnerEnds()
{
    ownerEnding = true;
    blockSignals(true);
    playbackReports.blockSignals(true);
    doStopStream();
    cleanup();
}

void ZeloStreamBase::setServedAs(ZeloEnum::eStreamApiType kind, bool enabled)
{
    apiType = kind;
    if (enabled)
        streamEnabled = true;
}

void ZeloStreamBase::recorderStartedStream()
{
    streamEnabled = true;
    loop.resume();   // its first frame is asked for at once
}

void ZeloStreamBase::connectionLost()
{
    processNetworkError();
    streamEnabled = false;
}

void ZeloStreamBase::cleanup()
{
    requests.clear();
    if (isRunning())
        loop.deactivate();
}

void ZeloStreamBase::update()
{
    QMutexLocker lock(&startStopLock);
    if (!loop.isActive())
        return;
    if (!isRunning())
        start(QThread::InheritPriority);
    const bool live = streamContexts.liveIsCurrent();
    if (streamOwner && live && !streamEnabled && streamOwner->ownerCameraOnline(id.camera))
        streamOwner->askToEnableStream(this);
}

void ZeloStreamBase::processNetworkError()
{
    loop.networkErrorSeen();
}

void ZeloStreamBase::run()
{
    loop.run();
}

// --- frames -------------------------------------------------------------------

std::unique_ptr<ZeloProcessStreamBase> ZeloStreamBase::makeProcessor(int codec)
{
    std::unique_ptr<ZeloProcessStreamBase> made;
    if (codec == CODEC_H264) {
        auto h264 = std::make_unique<ZeloProcessStreamH264>(objectName());
        // The frame output and the contexts live as long as the stream, and
        // the decoder goes with the processor, before the stream.
        h264->setDecoder(new ZeloVdec264(
            [this] { return output.displayTarget(streamContexts.playbackIsCurrent()); }));
        made = std::move(h264);
    } else if (codec == CODEC_MJPEG) {
        made = std::make_unique<ZeloProcessStreamMjpeg>(objectName());
    }
    return made;
}

void ZeloStreamBase::sendFrame(ZeloFrame frame)
{
    if (!frame.data() || frame.length() <= 0)
        return;
    if (!output.framesHeld() && loop.isActive()) {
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
        loop.wake();   // the pull held back for the display may go now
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
    const eErrorType allowed = streamOwner->playbackAllowed(id.camera);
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
        streamOwner->askResolutionChange(this, eResolutionType(change->to), id.camera, change->inForce);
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

void ZeloStreamBase::renderLastPicture()
{
    const ZeloFrame source = output.last();
    if (!source.data())
        return;
    // The crop as it stands: a whole picture passes as it is (ePTZ just
    // ended), only a real crop is cut and encoded.
    const ZeloFrame frame = eptzRenderer.crop(source);
    // Outside every lock: a receiver on the emitting thread may ask for the
    // last frame. The frame is counted like any other, since its consumer
    // takes it off the count.
    if (!frame.data())
        return;
    streamContexts.frameHandedOn();
    emit nextFrame(frame);
}
