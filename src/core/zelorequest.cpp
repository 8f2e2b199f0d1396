/*
 * Each request's execute hands the work to a do method on the proxy or stream it was built with,
 * passing along the arguments it stored. The connect, destroy, thumbnail and recorded-dates
 * requests always return 0, while the stream requests return whatever the called method returns.
 */
#include "zelorequest.h"

#include "zelodvrproxy.h"
#include "zelostreambase.h"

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

ZeloRequestEnableStream::ZeloRequestEnableStream(ZeloDvrProxy* p, ZeloStreamBase* s, bool e)
    : proxy(p), stream(s), enable(e)
{
}

int ZeloRequestEnableStream::execute()
{
    // If the proxy no longer lists the stream as registered, ERR_STREAM_NOT_FOUND is returned and
    // doEnableStream is never reached.
    if (!proxy->isRegistered(stream.data()))
        return ZeloEnum::ERR_STREAM_NOT_FOUND;
    return proxy->doEnableStream(stream.data(), enable);
}
