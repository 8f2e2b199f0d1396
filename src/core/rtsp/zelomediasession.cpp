#include "rtsp/zelomediasession.h"

#include <QStringList>

#include <new>

#include "QsLog.h"
#include "base/zeloenum.h"
#include "rtsp/zelomediasubsession.h"
#include "rtsp/zelosdpline.h"

using namespace ZeloEnum;

ZeloMediaSession* ZeloMediaSession::create(const QString& sdp)
{
    auto* session = new (std::nothrow) ZeloMediaSession;
    if (!session)
        return nullptr;
    if (!session->initializeWithSdp(sdp)) {
        delete session;
        return nullptr;
    }
    return session;
}

ZeloMediaSession::~ZeloMediaSession()
{
    qDeleteAll(subsessions);
}

bool ZeloMediaSession::initializeWithSdp(const QString& text)
{
    qDeleteAll(subsessions);
    subsessions.clear();
    type.clear();
    name.clear();
    info.clear();
    control.clear();
    connection.clear();
    sdp = text;

    if (text.size() > kMaxSdpBytes) {
        QLOG_ERROR() << "Invalid SDP in DESCRIBE response - description too long.";
        return false;
    }
    const QStringList lines = ZeloSdpLine::splitLines(text);
    int firstMedia = 0;
    while (firstMedia < lines.size() && !lines.at(firstMedia).startsWith(QLatin1String("m=")))
        ++firstMedia;
    if (firstMedia == lines.size()) {
        QLOG_ERROR() << "Invalid SDP in DESCRIBE response - no m= sections.";
        return false;
    }

    // Session level: the first line of each key counts.
    bool haveName = false, haveInfo = false, haveConnection = false, haveControl = false, haveType = false;
    QString qtTextName;
    bool haveQtTextName = false;
    for (int i = 0; i < firstMedia; ++i) {
        const QString& line = lines.at(i);
        QString value;
        if (!haveName && line.startsWith(QLatin1String("s="))) {
            name = line.mid(2);
            haveName = true;
        } else if (!haveInfo && line.startsWith(QLatin1String("i="))) {
            info = line.mid(2);
            haveInfo = true;
        } else if (!haveConnection && line.startsWith(QLatin1String("c="))) {
            connection = line.mid(2);
            haveConnection = true;
        } else if (!haveControl && ZeloSdpLine::attribute(line, QStringLiteral("control"), value)) {
            control = value;
            haveControl = true;
        } else if (!haveType && ZeloSdpLine::attribute(line, QStringLiteral("type"), value)) {
            type = value;
            haveType = true;
        } else if (!haveQtTextName && ZeloSdpLine::attribute(line, QStringLiteral("x-qt-text-nam"), value)) {
            qtTextName = value;
            haveQtTextName = true;
        }
    }

    // Media sections: from each "m=" line up to the next.
    int start = firstMedia;
    while (start < lines.size()) {
        int end = start + 1;
        while (end < lines.size() && !lines.at(end).startsWith(QLatin1String("m=")))
            ++end;
        if (subsessions.size() >= kMaxSubsessions) {
            QLOG_ERROR() << "Invalid SDP in DESCRIBE response - too many m= sections.";
            return false;
        }
        auto* sub = new (std::nothrow) ZeloMediaSubsession(*this);
        if (!sub) {
            QLOG_ERROR() << "Unable to create new ZeloMediaSubsession";
            return false;
        }
        if (!sub->initializeWithSdp(lines.mid(start, end - start))) {
            delete sub;
            return false;
        }
        subsessions.append(sub);
        start = end;
    }
    // Each of several sections needs its own control URL; a single one may
    // go without and is then set up through the aggregate URL.
    if (subsessions.size() > 1) {
        for (const ZeloMediaSubsession* sub : qAsConst(subsessions)) {
            if (!sub->hasControl) {
                QLOG_ERROR() << "Unable to find a=control in media subsession";
                return false;
            }
        }
    }

    // Some cameras name the codec only in a QuickTime text attribute.
    ZeloMediaSubsession* video = getVideoSession();
    if (video && video->codec == CODEC_UNKNOWN && haveQtTextName) {
        if (qtTextName.contains(QLatin1String("H264"), Qt::CaseInsensitive)) {
            video->codec = CODEC_H264;
            video->codecName = QStringLiteral("H264");
        } else if (qtTextName.contains(QLatin1String("MJPEG"), Qt::CaseInsensitive)) {
            video->codec = CODEC_MJPEG;
            video->codecName = QStringLiteral("jpeg");
        }
    }
    return true;
}

ZeloMediaSubsession* ZeloMediaSession::getVideoSession() const
{
    for (ZeloMediaSubsession* s : subsessions) {
        if (s->mediaType == ZeloMediaSubsession::MEDIA_VIDEO)
            return s;
    }
    return nullptr;
}

ZeloMediaSubsession* ZeloMediaSession::getPlayableVideoSession() const
{
    for (ZeloMediaSubsession* s : subsessions) {
        if (s->mediaType == ZeloMediaSubsession::MEDIA_VIDEO && s->codec != CODEC_UNKNOWN)
            return s;
    }
    return getVideoSession();
}

ZeloMediaSubsession* ZeloMediaSession::getAudioSession() const
{
    for (ZeloMediaSubsession* s : subsessions) {
        if (s->mediaType == ZeloMediaSubsession::MEDIA_AUDIO)
            return s;
    }
    return nullptr;
}
