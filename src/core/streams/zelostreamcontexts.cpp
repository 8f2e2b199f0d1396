/*
 * Keeps a stream's contexts: one live context made at construction and at most one playback
 * context per tile, with an atomic pointer to the current one and a record of which context the
 * open session belongs to. Playback fields are read and written only under contextLock, which
 * every context is handed. The frame-count calls take no contextLock: they read the atomic pointer
 * and use each context's own lock. Every switch of the current context, except cleanupPBcontexts,
 * goes through changeStreamContext. Contexts that are dropped are kept until destruction, because
 * a frame count may still reach them through a pointer read just before a switch.
 */
#include "streams/zelostreamcontexts.h"

#include <QMutexLocker>

#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

// The live context gets the table's own lock and starts as the current context; the table owns it
// and deletes it last.
ZeloStreamContexts::ZeloStreamContexts(const QString& liveAddress, const QString& liveTile, Changes told)
    : changes(std::move(told))
    , liveContext(new ZeloStreamContextLive(&contextLock, liveAddress, liveTile))
    , current(liveContext)
{
}

ZeloStreamContexts::~ZeloStreamContexts()
{
    // Current is cleared before any context is freed; retired contexts are freed only here.
    current = nullptr;
    qDeleteAll(playbackContexts);
    qDeleteAll(retiredContexts);
    delete liveContext;
}

// --- which context is current ---------------------------------------------------

bool ZeloStreamContexts::playbackIsCurrent() const
{
    // Takes no lock: it reads only the atomic pointer, and getType depends only on the context's
    // class.
    const ZeloStreamContextBase* ctx = current.load();
    return ctx && ctx->getType() == CTX_PLAYBACK;
}

int ZeloStreamContexts::getMode() const
{
    // Current is null only during destruction; that case answers CTX_LIVE.
    QMutexLocker lock(&contextLock);
    const ZeloStreamContextBase* ctx = current.load();
    return ctx ? ctx->getType() : int(CTX_LIVE);
}

QString ZeloStreamContexts::getCurrentSessionID() const
{
    QMutexLocker lock(&contextLock);
    const ZeloStreamContextBase* ctx = current.load();
    return ctx ? ctx->session : QString();
}

QString ZeloStreamContexts::currentUrl() const
{
    QMutexLocker lock(&contextLock);
    const ZeloStreamContextBase* ctx = current.load();
    return ctx ? ctx->location : QString();
}

bool ZeloStreamContexts::currentContextPaused() const
{
    QMutexLocker lock(&contextLock);
    const ZeloStreamContextBase* ctx = current.load();
    return ctx && ctx->paused;
}

bool ZeloStreamContexts::liveIsCurrent() const
{
    QMutexLocker lock(&contextLock);
    const ZeloStreamContextBase* ctx = current.load();
    return ctx && ctx->getType() == CTX_LIVE;
}

// --- the playback contexts ------------------------------------------------------

ZeloStreamContextBase* ZeloStreamContexts::getPlaybackContext(const QString& tileID) const
{
    QMutexLocker lock(&contextLock);
    return playbackContexts.value(tileID);
}

QList<ZeloStreamContextBase*> ZeloStreamContexts::playbackContextList() const
{
    QMutexLocker lock(&contextLock);
    return playbackContexts.values();
}

void ZeloStreamContexts::getPlaybackSessionList(QList<QString>& ids) const
{
    QMutexLocker lock(&contextLock);
    ids.clear();
    for (const ZeloStreamContextBase* ctx : std::as_const(playbackContexts))
        ids.append(ctx->session);
}

// Compares pointers only, so a retired context answers false.
bool ZeloStreamContexts::hasContext(const ZeloStreamContextBase* context) const
{
    QMutexLocker lock(&contextLock);
    if (!context)
        return false;
    if (context == liveContext)
        return true;
    for (const ZeloStreamContextBase* ctx : std::as_const(playbackContexts)) {
        if (ctx == context)
            return true;
    }
    return false;
}

ZeloPlaybackState ZeloStreamContexts::playbackState(const ZeloStreamContextBase* context) const
{
    // The context reads its fields under contextLock, which it was handed.
    return context ? context->state() : ZeloPlaybackState();
}

// --- the owner's changes ----------------------------------------------------------

void ZeloStreamContexts::setCodec(int codec)
{
    QMutexLocker lock(&contextLock);
    if (ZeloStreamContextBase* ctx = current.load())
        ctx->codec = codec;
}

void ZeloStreamContexts::applyPlaybackState(ZeloStreamContextBase* ctx, const ZeloPlaybackState& st)
{
    // The fields are stored under the lock, and the changes.applied callback runs only after the
    // lock is released.
    if (!ctx)
        return;
    {
        QMutexLocker lock(&contextLock);
        store(ctx, st);
    }
    if (changes.applied)
        changes.applied();
}

// The caller holds contextLock. Only the fields set in `st` are written, so a state with just a
// position moves the position and leaves speed and pause as they were. A set frameAdvance raises
// the flag whatever its value; only nextRequest lowers it.
void ZeloStreamContexts::store(ZeloStreamContextBase* ctx, const ZeloPlaybackState& st)
{
    if (st.position)
        ctx->lastPlayTimeMsec = *st.position;
    if (st.speed)
        ctx->speed = *st.speed;
    if (st.paused)
        ctx->paused = *st.paused;
    if (st.codec)
        ctx->codec = *st.codec;
    if (st.seekTime)
        ctx->timeMsec = *st.seekTime;
    if (st.seekType)
        ctx->seekType = *st.seekType;
    if (st.url)
        ctx->location = *st.url;
    if (st.sessionId)
        ctx->session = *st.sessionId;
    if (st.closing)
        ctx->closing = *st.closing;
    if (st.frameAdvance)
        ctx->frameAdvance = true;
}

// Returns true when the tile already had a context. That context keeps its speed, seek and
// position, gets the new address and session, and loses its closing mark. Registering never makes
// a context current.
bool ZeloStreamContexts::registerPlayback(const QString& url, const QString& sessionId, const QString& tileID)
{
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* ctx = playbackContexts.value(tileID);
    const bool renewed = ctx != nullptr;
    if (ctx) {
        ctx->location = url;
        ctx->session = sessionId;
        ctx->closing = false;
    } else {
        ctx = new ZeloStreamContextPlayback(&contextLock, url, sessionId, tileID);
        playbackContexts.insert(tileID, ctx);
    }
    return renewed;
}

void ZeloStreamContexts::makeCurrent(ZeloStreamContextBase* context)
{
    if (!context)
        return;
    QMutexLocker lock(&contextLock);
    changeStreamContext(context);
}

// Returns the new tile only when the current context really changed to another tile. For example,
// from live for tile "A" to playback for tile "B" it returns "B". A request for "A" while "A" is
// current changes nothing and returns an empty string.
QString ZeloStreamContexts::switchTo(ZeloStreamContextBase* context)
{
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* previous = changeStreamContext(context);
    if (context && (!previous || previous->tile != context->tile))
        return context->tile;
    return QString();
}

// `context` must not be null. If its tile is current, live becomes current first. The table entry
// is removed only if it is this very context, and the context is always appended to the retired
// list rather than deleted.
QString ZeloStreamContexts::retire(ZeloStreamContextBase* context)
{
    QMutexLocker lock(&contextLock);
    const ZeloStreamContextBase* cur = current.load();
    if (cur && cur->tile == context->tile)
        changeStreamContext(liveContext);
    if (playbackContexts.value(context->tile) == context)
        playbackContexts.remove(context->tile);
    // Frame counts may still reach it through a pointer read just before
    // the switch.
    retiredContexts.append(context);
    return context->tile;
}

// With a session id, the matching playback context gets the position; if several match, the last
// one in iteration order wins. With no id, the current context gets it only if it is a playback
// context. When nothing matches, the position is dropped.
void ZeloStreamContexts::storePosition(qint64 ms, const QString& sessionId)
{
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* target = nullptr;
    if (!sessionId.isEmpty()) {
        for (ZeloStreamContextBase* ctx : std::as_const(playbackContexts)) {
            if (ctx->session == sessionId)
                target = ctx;
        }
    } else {
        ZeloStreamContextBase* cur = current.load();
        if (cur && cur->getType() == CTX_PLAYBACK)
            target = cur;
    }
    if (target)
        target->lastPlayTimeMsec = ms;
}

void ZeloStreamContexts::cleanupPBcontexts()
{
    QMutexLocker lock(&contextLock);
    // Sets current directly instead of through changeStreamContext, so changes.switched is not
    // called here.
    current = liveContext;
    retiredContexts.append(playbackContexts.values());
    playbackContexts.clear();
}

// --- the stream's own requests ------------------------------------------------------

ZeloStreamContextBase* ZeloStreamContexts::resumeAfterStop(const QString& tileID)
{
    // Only a context paused by a stop and not closing resumes. It resumes from where it last
    // played: a last position of 120000 ms becomes an absolute seek to 120000.
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* pb = playbackContexts.value(tileID);
    if (!pb || !pb->pausedByStop || pb->closing)
        return nullptr;
    pb->timeMsec = pb->lastPlayTimeMsec;
    pb->seekType = SEEK_ABSOLUTE;
    return pb;
}

void ZeloStreamContexts::startFor(const QString& tileID)
{
    // A playback context for the tile that is not closing becomes current again and loses its stop
    // mark; otherwise live does.
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* pb = playbackContexts.value(tileID);
    if (pb && !pb->closing) {
        pb->pausedByStop = false;
        changeStreamContext(pb);
    } else {
        changeStreamContext(liveContext);
    }
}

ZeloStreamContextBase* ZeloStreamContexts::pauseForStop()
{
    // Marks the current playback context so that resumeAfterStop can restart it later from its
    // last position.
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* ctx = current.load();
    if (!ctx || ctx->getType() != CTX_PLAYBACK)
        return nullptr;
    ctx->pausedByStop = true;
    return ctx;
}

bool ZeloStreamContexts::isPlayingBack(const QString& tileID) const
{
    QMutexLocker lock(&contextLock);
    const ZeloStreamContextBase* ctx = current.load();
    return ctx && ctx->getType() != CTX_LIVE && ctx->tile == tileID;
}

// Returns nullopt for a context not registered under its tile, such as a retired one. Without
// `start`, it returns what the context already holds.
std::optional<ZeloStreamContexts::PlaybackStart> ZeloStreamContexts::storeStart(ZeloStreamContextBase* context,
                                                                              const PlaybackStart* start)
{
    QMutexLocker lock(&contextLock);
    if (!context || !playbackContexts.contains(context->tile))
        return std::nullopt;
    if (start) {
        context->speed = start->speed;
        context->seekType = start->seekType;
        context->timeMsec = start->timeMsec;
    }
    return PlaybackStart{ePlaybackSpeedType(context->speed), eTimeSeekType(context->seekType), context->timeMsec};
}

void ZeloStreamContexts::markClosing(ZeloStreamContextBase* context)
{
    // `context` must not be null.
    QMutexLocker lock(&contextLock);
    context->closing = true;
}

ZeloStreamContextBase* ZeloStreamContexts::backToLive(bool& wasLive)
{
    // wasLive is true when the current context is not a playback context. Otherwise live becomes
    // current, and the playback context left behind is returned unless it is closing.
    QMutexLocker lock(&contextLock);
    ZeloStreamContextBase* ctx = current.load();
    wasLive = !ctx || ctx->getType() != CTX_PLAYBACK;
    if (wasLive)
        return nullptr;
    changeStreamContext(liveContext);
    return ctx->closing ? nullptr : ctx;
}

// --- sessions -------------------------------------------------------------------------

ZeloStreamContexts::Opening ZeloStreamContexts::beginSession()
{
    // Ties the new session to the current context and to a fresh serial from the counter. Answers
    // that carry the serial of an earlier session can then be told apart from current ones.
    QMutexLocker lock(&contextLock);
    Opening opening;
    ZeloStreamContextBase* ctx = current.load();
    sessionContext = ctx;
    openSerial = ++lastSerial;
    opening.session = ZeloPullSession{openSerial.load()};
    if (ctx) {
        opening.live = ctx->getType() == CTX_LIVE;
        opening.codec = ctx->codec;
        opening.sps = ctx->spsUnit;
        opening.pps = ctx->ppsUnit;
    }
    return opening;
}

void ZeloStreamContexts::endSession()
{
    QMutexLocker lock(&contextLock);
    sessionContext = nullptr;
    openSerial = 0;
}

ZeloStreamContexts::Request ZeloStreamContexts::nextRequest()
{
    // A frame step is handed out once. If the context is paused with frameAdvance set, the first
    // call returns frameStep and clears the flag, so the next call returns false.
    QMutexLocker lock(&contextLock);
    Request request;
    ZeloStreamContextBase* ctx = current.load();
    // Another context became current since the session opened: its
    // requests, and the frame step it may have been granted, belong to the
    // session the run loop opens for it next.
    if (!ctx || ctx != sessionContext)
        return request;
    request.forOpenSession = true;
    request.paused = ctx->paused;
    request.frameStep = ctx->paused && ctx->frameAdvance;
    if (request.frameStep)
        ctx->frameAdvance = false;
    return request;
}

void ZeloStreamContexts::storeParameterSets(const QByteArray& block)
{
    // The parameter sets go to the current context, not to sessionContext.
    QMutexLocker lock(&contextLock);
    if (ZeloStreamContextBase* ctx = current.load())
        ctx->setSpsPps(block);
}

ZeloStreamContexts::PullTarget ZeloStreamContexts::pullTarget(ZeloPullSession asker) const
{
    // Answers only an asker that isOpenSession accepts while a session is open. The playback
    // session id is filled in only when that session's context is a playback context.
    QMutexLocker lock(&contextLock);
    PullTarget target;
    if (!sessionContext || !isOpenSession(asker))
        return target;
    target.open = true;
    target.playback = sessionContext->getType() == CTX_PLAYBACK;
    if (target.playback)
        target.playbackSession = sessionContext->session;
    return target;
}

// --- frames waiting for display ------------------------------------------------------

void ZeloStreamContexts::frameHandedOn()
{
    // The context may be switched or retired right after this load. Retired contexts stay
    // allocated, so the increment still lands on valid memory.
    if (ZeloStreamContextBase* ctx = current.load())
        ctx->incrementFrameQueueCount();
}

bool ZeloStreamContexts::frameTaken()
{
    // Returns true only when the count lands exactly on 2. A fall from 3 to 2 is the point where a
    // frame-pull stream may ask again. A fall from 2 to 1 returns false, and a count of 0 stays 0
    // and returns false.
    ZeloStreamContextBase* ctx = current.load();
    if (!ctx)
        return false;
    ctx->decrementFrameQueueCount();
    return ctx->getFrameQueuedCount() == 2;
}

int ZeloStreamContexts::getFrameQueuedCount() const
{
    ZeloStreamContextBase* ctx = current.load();
    return ctx ? ctx->getFrameQueuedCount() : 0;
}

void ZeloStreamContexts::clearFrameQueueCount()
{
    if (ZeloStreamContextBase* ctx = current.load())
        ctx->clearFrameQueueCount();
}

// ---------------------------------------------------------------------------------------

ZeloStreamContextBase* ZeloStreamContexts::changeStreamContext(ZeloStreamContextBase* ctx)
{
    // The caller holds contextLock. A null context, or one with the same tile as the current one,
    // changes nothing and returns the current context. Otherwise changes.switched runs while the
    // lock is still held.
    ZeloStreamContextBase* previous = current.load();
    if (!ctx || (previous && previous->tile == ctx->tile))
        return previous;
    current = ctx;
    if (changes.switched)
        changes.switched();
    return previous;
}
