// Session descriptions from a camera on arbitrary bytes: parsing must end
// without over-reads, hangs or leaks, and whatever it accepts must hold
// together (a video section has a control, a payload type in range, and
// decoded parameter sets carry their start code and stay bounded).
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

#include "QsLog.h"
#include "base/zeloenum.h"
#include "rtsp/zelomediasession.h"
#include "rtsp/zelomediasubsession.h"
#include "rtsp/zelostreamrtsp.h"

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_FATAL);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(ZeloMediaSession::kMaxSdpBytes) + 16)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const std::unique_ptr<ZeloMediaSession> session = ZeloMediaSession::create(text);
    if (!session)
        return 0;
    if (session->subsessions().empty() || session->subsessions().size() > size_t(ZeloMediaSession::kMaxSubsessions))
        __builtin_trap();
    for (const ZeloMediaSubsession& sub : session->subsessions()) {
        if (sub.payloadType() < -1 || sub.payloadType() > 127)
            __builtin_trap();
        if (sub.codec() != ZeloEnum::CODEC_UNKNOWN && sub.codec() != ZeloEnum::CODEC_H264
            && sub.codec() != ZeloEnum::CODEC_MJPEG)
            __builtin_trap();
        QByteArray sps;
        QByteArray pps;
        const bool both = sub.spropParameterSets(sps, pps);
        for (const QByteArray* set : {&sps, &pps}) {
            if (!set->isEmpty()
                && (!set->startsWith(QByteArray("\x00\x00\x00\x01", 4))
                    || set->size() > 4 + ZeloMediaSubsession::kMaxParameterSetSize))
                __builtin_trap();
        }
        if (both != (!sps.isEmpty() && !pps.isEmpty()))
            __builtin_trap();
        // A control URL either makes a clean request target or is refused.
        const QString target = ZeloStreamRTSP::setupTarget(QStringLiteral("rtsp://127.0.0.1:554/video/0"), sub.control());
        for (QChar c : target) {
            if (c.unicode() <= 0x20)
                __builtin_trap();
        }
    }
    if (session->getVideoSession() && session->getVideoSession()->mediaType() != ZeloMediaSubsession::MEDIA_VIDEO)
        __builtin_trap();
    // The section the stream sets up: video, with a playable codec whenever
    // any video section has one.
    const ZeloMediaSubsession* playable = session->getPlayableVideoSession();
    if (bool(playable) != bool(session->getVideoSession()))
        __builtin_trap();
    if (playable) {
        bool anyPlayable = false;
        for (const ZeloMediaSubsession& sub : session->subsessions())
            anyPlayable = anyPlayable || (sub.mediaType() == ZeloMediaSubsession::MEDIA_VIDEO && sub.codec() != ZeloEnum::CODEC_UNKNOWN);
        if (playable->mediaType() != ZeloMediaSubsession::MEDIA_VIDEO
            || anyPlayable != (playable->codec() != ZeloEnum::CODEC_UNKNOWN))
            __builtin_trap();
    }
    if (const ZeloMediaSubsession* audio = session->getAudioSession()) {
        if (audio->mediaType() != ZeloMediaSubsession::MEDIA_AUDIO)
            __builtin_trap();
    }
    return 0;
}
