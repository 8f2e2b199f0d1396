/*
 * Each request class stores its arguments at construction, and its execute(), run on the proxy
 * thread, forwards them to one do* method of the proxy or the stream. Requests that name a stream
 * through a ZeloStreamRef resolve it only when they run, so a stream closed or replaced after
 * posting ends the request with ERR_STREAM_NOT_FOUND. ZeloRequestPlayback handles six playback
 * operations, chosen by `kind`, through one execute(). The ePTZ resolution request reports a
 * failed change back to the stream.
 */
#include "protocol/zelorequest.h"

#include "protocol/zelodvrproxy.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"

// Always returns 0, whatever doConnect does; the destroy, thumbnail, recorded-dates and HTTP-port
// requests below follow the same pattern.
int ZeloRequestConnect::execute()
{
    proxy->doConnect();
    return 0;
}

int ZeloRequestDestroyProxy::execute()
{
    proxy->doDestroy();
    return 0;
}

int ZeloRequestSetupThumbnailUpdate::execute()
{
    proxy->doSetupThumbnailUpdate();
    return 0;
}

int ZeloRequestGetRecordedDates::execute()
{
    proxy->doGetDVRRecordedDates();
    return 0;
}

int ZeloRequestStartStream::execute()
{
    return stream->doStartStream(tileId);
}

int ZeloRequestStopStream::execute()
{
    return stream->doStopStream();
}

int ZeloRequestSetupStream::execute()
{
    return proxy->doSetupStream(cameraNumber, res, id, playback, framePull);
}

int ZeloRequestCloseStream::execute()
{
    return proxy->doCloseStream(cameraNumber, res);
}

// The ref is taken by value and moved in, so the posting side keeps nothing that this request
// depends on.
ZeloRequestEnableStream::ZeloRequestEnableStream(ZeloDvrProxy* p, ZeloStreamRef s, bool e)
    : proxy(p), stream(std::move(s)), enable(e)
{
}

int ZeloRequestEnableStream::execute()
{
    // Resolved on the proxy thread when the request runs, not when it was posted: a stream closed
    // in between, or replaced under the same key, gives null here.
    ZeloStreamBase* s = proxy->resolveStream(stream);
    if (!s)
        return ZeloEnum::ERR_STREAM_NOT_FOUND;
    return proxy->doEnableStream(s, enable);
}

ZeloRequestPlayback::ZeloRequestPlayback(Kind k, ZeloDvrProxy* p, ZeloStreamRef s, ZeloStreamContextBase* c,
                                         ZeloEnum::ePlaybackSpeedType sp, qint64 t, ZeloEnum::eTimeSeekType st,
                                         QString tx, unsigned int n)
    : kind(k), proxy(p), stream(std::move(s)), context(c), speed(sp), timeMsec(t), seekType(st), text(std::move(tx)),
      count(n)
{
}

// Maps each kind to its TYPE_ constant; -1 is reachable only for a value outside the Kind enum.
int ZeloRequestPlayback::getType() const
{
    switch (kind) {
    case Setup: return TYPE_SETUP_PLAYBACK;
    case Change: return TYPE_CHANGE_PLAYBACK;
    case Close: return TYPE_CLOSE_PLAYBACK;
    case Pause: return TYPE_PAUSE_PLAYBACK;
    case Advance: return TYPE_ADVANCE_FRAME_PLAYBACK;
    case CurrentTime: return TYPE_GET_CURRENT_PLAYBACK_TIME;
    }
    return -1;
}

int ZeloRequestPlayback::execute()
{
    ZeloStreamBase* s = proxy->resolveStream(stream);
    if (!s)
        return ZeloEnum::ERR_STREAM_NOT_FOUND;
    // Setup creates the playback, so it is the only kind that runs without checking the context.
    if (kind == Setup)
        return proxy->doSetupPlayback(s, speed, timeMsec, seekType, text);
    // Every other kind needs the context it was made for to still belong to the stream; a context
    // that is already gone is reported, never dereferenced.
    if (!s->hasContext(context))
        return ZeloEnum::ERR_PLAYBACK_CONTEXT_NOT_FOUND;
    // The stream vouches for the context now, and contexts are only deleted
    // on this thread.
    auto* ctx = const_cast<ZeloStreamContextBase*>(context);
    switch (kind) {
    case Change: return proxy->doChangePlayback(s, ctx, speed, timeMsec, seekType);
    case Close: return proxy->doClosePlayback(s, ctx);
    case Pause: return proxy->doPausePlayback(s, ctx);
    case Advance: return proxy->doAdvanceFramePlayback(s, ctx, count);
    // Only the context's session id is passed, not the context itself.
    case CurrentTime: return proxy->doGetCurrentPlaybackTime(s, ctx->sessionId);
    // Unreachable for Setup, which has already returned above.
    default: return 0;
    }
}

int ZeloRequestExecuteAPTZCommand::execute()
{
    return proxy->doExecuteAPTZCommand(cameraNumber, dir, op, preset);
}

ZeloRequestExecuteePTZChangeResCommand::ZeloRequestExecuteePTZChangeResCommand(ZeloDvrProxy* p, ZeloEnum::eResolutionType r,
                                                                               int cam, QString name, ZeloStreamRef s,
                                                                               int prev)
    : proxy(p), res(r), cameraNumber(cam), cameraName(std::move(name)), stream(std::move(s)), previous(prev)
{
}

int ZeloRequestExecuteePTZChangeResCommand::execute()
{
    const int err = proxy->doExecuteEPTZChangeResCommand(res, cameraNumber, cameraName);
    // The failure is passed back only when a previous resolution was given (previous >= 0) and the
    // stream still resolves, so the stream can go back from `res` to `previous`.
    if (err != ZeloEnum::ERR_NONE && previous >= 0) {
        if (ZeloStreamBase* s = proxy->resolveStream(stream))
            s->eptzResolutionChangeFailed(int(res), previous);
    }
    return err;
}

// --- Recorder queries and backup cancel ---------------------------------------

int ZeloRequestGetHTTPPort::execute()
{
    proxy->doGetDVRHTTPPort();
    return 0;
}

ZeloRequestGetActivityGraph::ZeloRequestGetActivityGraph(ZeloDvrProxy* p, ZeloStreamRef s, int cam, qint64 start,
                                                         int duration, int count)
    : proxy(p), stream(std::move(s)), cameraNumber(cam), startTime(start), durationSecs(duration), samples(count)
{
}

int ZeloRequestGetActivityGraph::execute()
{
    ZeloStreamBase* s = proxy->resolveStream(stream);
    if (!s)
        return ZeloEnum::ERR_STREAM_NOT_FOUND;
    // The stream is resolved first, because the graph data is delivered for that stream.
    return proxy->doGetActivityGraphData(s, cameraNumber, startTime, durationSecs, samples);
}

int ZeloRequestGetEstimatedBackupSize::execute()
{
    return proxy->doGetBackupEstimateSize(cameraMask, eventIndex, time, durationSecs);
}

int ZeloRequestBackupCancel::execute()
{
    // Returns the cancel's own error code, unlike the fire-and-forget requests.
    return proxy->doBackupCancel(backupSessionId);
}
