/*
 * Runs each queued request on the proxy thread by passing the arguments it captured to the handler
 * of the part that does the work, and returns that handler's error code as an int. Requests naming
 * a stream first resolve their ZeloStreamRef against the registry and return ERR_STREAM_NOT_FOUND
 * when it is no longer registered, so no handler is handed a closed stream. Playback requests also
 * check that the context is still one of the stream's before using it. getType maps a playback
 * Kind to its request type constant.
 */
#include "protocol/zeloproxyrequests.h"

#include "protocol/zeloplaybacksessions.h"
#include "protocol/zeloptzcontrol.h"
#include "protocol/zelorecorderqueries.h"
#include "protocol/zelosidechannels.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"
#include "protocol/zelostreamregistry.h"

int ZeloRequestGetRecordedDates::execute()
{
    // The handler's own outcome is not passed back; this request always reports 0.
    queries->doGetDVRRecordedDates();
    return 0;
}

int ZeloRequestSetupStream::execute()
{
    // The registry's code is returned unchanged; setup takes only numbers and flags, so there is
    // no stream to resolve first.
    return registry->doSetupStream(cameraNumber, res, id, playback, framePull);
}

int ZeloRequestCloseStream::execute()
{
    return registry->doCloseStream(cameraNumber, res);
}

ZeloRequestEnableStream::ZeloRequestEnableStream(ZeloStreamRegistry* r, ZeloStreamRef s, bool e)
    : registry(r), stream(std::move(s)), enable(e)
{
}

int ZeloRequestEnableStream::execute()
{
    // The stream is resolved now, not when the request was queued, so a stream closed in between
    // ends here.
    ZeloStreamBase* s = registry->resolveStream(stream);
    if (!s)
        return ZeloEnum::ERR_STREAM_NOT_FOUND;
    // The recorder has no "disable": a stream is only ever started here.
    return registry->doEnableStream(s);
}

ZeloRequestPlayback::ZeloRequestPlayback(Kind k, ZeloPlaybackSessions* p, ZeloStreamRegistry* r, ZeloStreamRef s,
                                         ZeloStreamContextBase* c, ZeloEnum::ePlaybackSpeedType sp, qint64 t,
                                         ZeloEnum::eTimeSeekType st, QString tx, unsigned int n)
    : kind(k), sessions(p), registry(r), stream(std::move(s)), context(c), speed(sp), timeMsec(t), seekType(st),
      text(std::move(tx)), count(n)
{
}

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
    // Reached only for a Kind value outside the enumeration.
    return -1;
}

int ZeloRequestPlayback::execute()
{
    ZeloStreamBase* s = registry->resolveStream(stream);
    if (!s)
        return ZeloEnum::ERR_STREAM_NOT_FOUND;
    // Setup is dispatched before the context check because it hands the handler no context, only
    // the stream, speed, time, seek type and tile id.
    if (kind == Setup)
        return sessions->doSetupPlayback(s, speed, timeMsec, seekType, text);
    // A context the stream no longer holds may already be deleted, so it is never dereferenced and
    // the request ends with ERR_PLAYBACK_CONTEXT_NOT_FOUND.
    if (!s->hasContext(context))
        return ZeloEnum::ERR_PLAYBACK_CONTEXT_NOT_FOUND;
    // The stream vouches for the context now, and contexts are only deleted
    // on this thread.
    auto* ctx = const_cast<ZeloStreamContextBase*>(context);
    switch (kind) {
    case Change: return sessions->doChangePlayback(s, ctx, speed, timeMsec, seekType);
    case Close: return sessions->doClosePlayback(s, ctx);
    case Pause: return sessions->doPausePlayback(s, ctx);
    case Advance: return sessions->doAdvanceFramePlayback(s, ctx, count);
    // The session id is read from the context at run time, after the check above, not copied when
    // the request was made.
    case CurrentTime: return sessions->doGetCurrentPlaybackTime(s, ctx->sessionId());
    // Setup has already returned above, so this serves only Kind values outside the enumeration.
    default: return 0;
    }
}

int ZeloRequestExecuteAPTZCommand::execute()
{
    return ptz->doExecuteAPTZCommand(cameraNumber, dir, op, preset);
}

ZeloRequestExecuteePTZChangeResCommand::ZeloRequestExecuteePTZChangeResCommand(ZeloPtzControl* p,
                                                                               ZeloStreamRegistry* r,
                                                                               ZeloEnum::eResolutionType res, int cam,
                                                                               QString name, ZeloStreamRef s, int prev)
    : ptz(p), registry(r), res(res), cameraNumber(cam), cameraName(std::move(name)), stream(std::move(s)),
      previous(prev)
{
}

int ZeloRequestExecuteePTZChangeResCommand::execute()
{
    const int err = ptz->doExecuteEPTZChangeResCommand(res, cameraNumber, cameraName);
    // Only a failed change with a known previous resolution is undone. The stream, when still
    // registered, gets the requested and the previous resolution; a null ref resolves to nothing
    // and skips this.
    if (err != ZeloEnum::ERR_NONE && previous >= 0) {
        if (ZeloStreamBase* s = registry->resolveStream(stream))
            s->eptzResolutionChangeFailed(int(res), previous);
    }
    return err;
}

// --- Recorder queries and backup cancel ---------------------------------------

int ZeloRequestGetHTTPPort::execute()
{
    queries->doGetDVRHTTPPort();
    return 0;
}

ZeloRequestGetActivityGraph::ZeloRequestGetActivityGraph(ZeloRecorderQueries* q, ZeloStreamRegistry* r,
                                                         ZeloStreamRef s, int cam, qint64 start, int duration,
                                                         int samples)
    : queries(q), registry(r), stream(std::move(s)), cameraNumber(cam), startTime(start), durationSecs(duration),
      samples(samples)
{
}

int ZeloRequestGetActivityGraph::execute()
{
    // The graph answer goes back through this stream, so it must still be registered.
    ZeloStreamBase* s = registry->resolveStream(stream);
    if (!s)
        return ZeloEnum::ERR_STREAM_NOT_FOUND;
    return queries->doGetActivityGraphData(s, cameraNumber, startTime, durationSecs, samples);
}

int ZeloRequestGetEstimatedBackupSize::execute()
{
    return queries->doGetBackupEstimateSize(cameraMask, eventIndex, time, durationSecs);
}

int ZeloRequestBackupCancel::execute()
{
    // The backup session id is passed as it was given when the request was made.
    return channels->doBackupCancel(backupSessionId);
}
