/*
 * Implements a tile's counted handle on a shared recorder stream. The constructor takes a
 * reference from the proxy and wires the stream's signals through connectRelays(). startStream()
 * and stopStream() report this handle to the proxy as a holder, and close() gives the reference
 * back through release(). close() then parks the handle on the deletion list until `stopped` is
 * set by slotSS(), a stop shared with other holders, or detachFromProxy(). Every playback, PTZ and
 * activity request reaches the stream only while one is held and returns a fallback value
 * otherwise; release() and detachFromProxy() both null the pointer, so later calls take those
 * fallbacks.
 */
#include "recorders/dvrstream.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

#include "recorders/streamdeletionlist.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

DvrStream::DvrStream(QObject* owner, DvrProxy* p, int camera, DvrProxy::StreamResolution res)
    : QObject(nullptr), proxy(p), cameraNumber(camera), resolution(res)
{
    if (owner) {
        // The owner does not delete the handle (the deletion list does);
        // an owner that goes without closing it still gives its reference back.
        connect(owner, &QObject::destroyed, this, [this] {
            // The check turns the watcher into a no-op once the handle was already closed or
            // detached, so close() does not run again and does not put the handle on the deletion
            // list a second time.
            if (stream)
                close();
        });
    }
    if (p && p->isReady()) {
        // Without a ready proxy no stream is taken: `stream` stays null, startStream() returns
        // false and every request below takes its fallback.
        stream = p->getStream(camera, res, this);
        if (stream)
            connectRelays();
    }
}

DvrStream::~DvrStream()
{
    // The handle is dropped from the deletion list first; the relays are cut before release() so
    // the shared stream's signals stop reaching this object before it hands the stream back.
    StreamDeletionList::drop(this);
    dropRelays();
    release();
}

void DvrStream::connectRelays()
{
    // Every connection is kept in `relays` so dropRelays() cuts exactly these, leaving other
    // holders' connections to the same shared stream alone.
    relays << connect(stream, &ZeloStreamBase::nextFrame, this, &DvrStream::slotNF)
           << connect(stream, &ZeloStreamBase::streamInterrupted, this, &DvrStream::slotSI)
           << connect(stream, &ZeloStreamBase::streamConnected, this, &DvrStream::slotSR)
           << connect(stream, &ZeloStreamBase::streamStopped, this, &DvrStream::slotSS)
           << connect(&stream->playback(), &ZeloPlaybackReports::playbackStreamContextReady, this,
                      &DvrStream::playbackContextReady)
           << connect(&stream->playback(), &ZeloPlaybackReports::playbackTimeUpdate, this, &DvrStream::playbackTimeUpdate)
           << connect(&stream->playback(), &ZeloPlaybackReports::playbackStreamPaused, this,
                      &DvrStream::playbackPositionSaved)
           << connect(&stream->playback(), &ZeloPlaybackReports::receivedActivityData, this,
                      &DvrStream::receivedActivityData);
    // The stream hands out audio as a pointer into its own buffer: copy it on
    // the emitting thread and pass the copy on. The handle may be gone by the
    // time the copy arrives, so it travels through the application object
    // and looks the handle up there.
    QPointer<DvrStream> self(this);
    // The lambda's context is the stream, not this handle, and the connection is direct, so it
    // runs on whichever thread emits; it is still stored in `relays`, so dropRelays() removes it
    // too.
    relays << connect(stream, &ZeloStreamBase::nextAudioFrame, stream, [self](const qint16* sample, int sampleSize) {
        if (!sample || sampleSize <= 0)
            return;
        const QByteArray copy(reinterpret_cast<const char*>(sample), sampleSize);
        // Queued to the application object, which lives on the main thread, so slotAF runs there;
        // if the handle was deleted in between, the QPointer is null and the copy is discarded.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, copy, sampleSize] {
            if (self)
                self->slotAF(copy, sampleSize);
        }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

void DvrStream::dropRelays()
{
    for (const QMetaObject::Connection& c : std::as_const(relays))
        disconnect(c);
    // Clearing leaves the list empty, so a second call, such as the destructor's after
    // detachFromProxy(), disconnects nothing.
    relays.clear();
}

void DvrStream::release()
{
    if (!stream)
        return;
    ZeloStreamBase* s = stream;
    // `stream` is nulled before the stream and proxy are told, so this handle reads as holding
    // nothing from here on and a repeated release() returns at once.
    stream = nullptr;
    // An empty size withdraws this holder's display size from the shared stream.
    s->setDisplaySize(this, QSize());
    // If the proxy is already gone (the QPointer cleared), the pointer is simply dropped without
    // closeLater().
    if (proxy)
        proxy->closeLater(s, this);
}

void DvrStream::detachFromProxy()
{
    // No closeLater() here: the proxy frees the stream itself. Setting `stopped` lets the
    // predicate close() registers release the handle without waiting for a stop report that can no
    // longer come.
    dropRelays();
    stream = nullptr;
    stopped = true;
}

bool DvrStream::startStream(QString tileID)
{
    if (!stream)
        return false;
    // A repeated start reports success without calling holderStarted() again, so each start is
    // counted once until stopStream().
    if (started)
        return true;
    // `started` is set and the proxy told before the stream call, and neither is undone if the
    // stream refuses, so a failed start still needs stopStream() to undo the holder count.
    started = true;
    stopped = false;
    if (proxy)
        proxy->holderStarted(this);
    if (stream->startStream(tileID) != ERR_NONE) {
        fprintf(stdout, "ERROR: startstream failed %d\n", cameraNumber);
        fflush(stdout);
        return false;
    }
    return true;
}

bool DvrStream::stopStream()
{
    if (!stream || !started)
        return false;
    started = false;
    // `stopped` is cleared because a closed handle now waits for the stream's own stop report in
    // slotSS().
    stopped = false;
    // A shared stream keeps running while another holder shows it.
    if (proxy && proxy->holderStopped(this) > 0) {
        stopped = true;   // nothing to wait for on this handle's behalf
        return true;
    }
    // Only the last holder reaches this call; if it fails, `stopped` stays false and a closed
    // handle keeps waiting on the deletion list.
    if (stream->stopStream() != ERR_NONE) {
        fprintf(stdout, "ERROR: stopstream failed %d\n", cameraNumber);
        fflush(stdout);
        return false;
    }
    return true;
}

void DvrStream::close()
{
    release();
    // The deletion list polls this predicate; it becomes true once `stopped` is set by slotSS(), a
    // shared stop or detachFromProxy().
    StreamDeletionList::put(this, [this] { return stopped; });
}

void DvrStream::setDisplaySize(QSize size)
{
    if (stream)
        stream->setDisplaySize(this, size);
}

int DvrStream::getLastFrame(ZeloFrame& frame) const
{
    if (!stream)
        return ERR_NO_DATA;
    return stream->getLastFrame(frame);
}

int DvrStream::goLive()
{
    if (!stream)
        return ERR_STREAM_NOT_FOUND;
    // Any stream error is logged and reported as 1; 0 means success.
    const int err = stream->goLive();
    if (err != 0) {
        fprintf(stderr, "ZV Error: goLive() returned %d\n", err);
        return 1;
    }
    return 0;
}

int DvrStream::goPlayback(ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec, ZeloEnum::eTimeSeekType seekType,
                          QString tileID)
{
    // Without a stream this overload reports ERR_NO_PLAYBACK_PERMISSION, while the others report
    // ERR_STREAM_NOT_FOUND; on failure it passes the stream's own code through instead of 1.
    if (!stream)
        return ERR_NO_PLAYBACK_PERMISSION;
    const int err = stream->goPlayback(speed, timeMsec, seekType, tileID);
    if (err != 0) {
        fprintf(stderr, "ZV Error: goPlayback(tileID) returned %d\n", err);
        return err;
    }
    return 0;
}

int DvrStream::goPlayback(ZeloStreamContextBase* ctx)
{
    if (!stream)
        return ERR_STREAM_NOT_FOUND;
    const int err = stream->goPlayback(ctx);
    if (err != 0) {
        fprintf(stderr, "ZV Error: goPlayback(pbContext) returned %d\n", err);
        return 1;
    }
    return 0;
}

int DvrStream::goPlayback(ZeloStreamContextBase* ctx, ZeloEnum::ePlaybackSpeedType speed,
                          ZeloEnum::eTimeSeekType seekType, qint64 timeMsec)
{
    // A null context is refused here and never reaches the stream.
    if (!stream || !ctx)
        return ERR_STREAM_NOT_FOUND;
    const int err = stream->goPlayback(ctx, speed, seekType, timeMsec);
    if (err != 0) {
        fprintf(stderr, "ZV Error: goPlayback(pbContext) returned %d\n", err);
        return 1;
    }
    return 0;
}

ZeloPlaybackState DvrStream::playbackState(ZeloStreamContextBase* ctx)
{
    return stream ? stream->contexts().playbackState(ctx) : ZeloPlaybackState();
}

int DvrStream::changePlayback(ZeloStreamContextBase* ctx, ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec,
                              ZeloEnum::eTimeSeekType seekType)
{
    if (!stream)
        return ERR_STREAM_NOT_FOUND;
    const int err = stream->changePlayback(ctx, speed, timeMsec, seekType);
    if (err != 0) {
        fprintf(stderr, "ZV Error: changePlayback() returned %d\n", err);
        return 1;
    }
    return 0;
}

int DvrStream::advanceFrames(ZeloStreamContextBase* ctx, unsigned int count)
{
    if (!stream)
        return ERR_STREAM_NOT_FOUND;
    const int err = stream->advancePlaybackFrame(ctx, count);
    if (err != 0) {
        fprintf(stderr, "ZV Error: advancePlaybackFrames() returned %d\n", err);
        return 1;
    }
    return 0;
}

ZeloStreamContextBase* DvrStream::getPlaybackContext(QString tileID)
{
    return stream ? stream->contexts().getPlaybackContext(tileID) : nullptr;
}

void DvrStream::closePlayback(ZeloStreamContextBase* ctx)
{
    if (stream)
        stream->closePlayback(ctx);
}

void DvrStream::getCurrentPlaybackTime(ZeloStreamContextBase* ctx)
{
    if (stream)
        stream->getCurrentPlaybackTime(ctx);
}

bool DvrStream::playbackPositionInfoAvailable()
{
    return stream && stream->playback().isPlayPositionSaved();
}

void DvrStream::getActivityGraphData(int camera, qint64 startTime, int durationSecs, int samples)
{
    if (stream)
        stream->getActivityGraphData(camera, startTime, durationSecs, samples);
}

void DvrStream::executePTZCommand(QString tileID, ZeloEnum::ePTZDirType dir, ZeloEnum::ePTZCmdOpCntrl op)
{
    if (stream)
        stream->executeEPTZCommand(tileID, dir, op);
}

void DvrStream::enableEPTZ(bool on)
{
    if (stream)
        stream->enableEPTZ(on);
}

void DvrStream::slotNF(ZeloFrame frame)
{
    // Every holder of a shared stream receives every frame; one of them
    // lowers the stream's count of unconsumed frames, once per frame.
    if (stream && proxy && proxy->isPacer(this))
        stream->decrementFrameQueueCount();
    // The pacer decrement above runs whether or not this handle is started, so a paused holder
    // chosen as pacer still drains the count; only the re-emit depends on `started`.
    if (started)
        emit nextFrame(frame);
}

void DvrStream::slotAF(QByteArray samples, int sampleSize)
{
    if (started)
        emit nextAudioFrame(samples, sampleSize);
}

void DvrStream::slotSI()
{
    emit streamInterrupted();
}

void DvrStream::slotSR()
{
    emit streamConnected();
}

void DvrStream::slotSS()
{
    // Setting `stopped` satisfies the predicate close() registered, so a closed handle can then be
    // deleted.
    stopped = true;
    emit streamStopped();
}
