/*
 * Parses an SDP text into session-level values and a list of media sections, refusing oversized,
 * section-less or malformed descriptions. create() is the only way in: it runs initializeWithSdp,
 * which splits the text into lines and reads those before the first "m=" line as session level. It
 * then hands each "m=" run to ZeloMediaSubsession, checks the control URLs and applies a QuickTime
 * title to the first video section. The getters search the sections in order of appearance.
 */
#include "rtsp/zelomediasession.h"

#include <QStringList>

#include <new>

#include "QsLog.h"
#include "base/zeloenum.h"
#include "rtsp/zelosdpline.h"

using namespace ZeloEnum;

std::unique_ptr<ZeloMediaSession> ZeloMediaSession::create(const QString& sdp)
{
    // nothrow new yields null instead of throwing when allocation fails, so both kinds of failure
    // return null.
    std::unique_ptr<ZeloMediaSession> session(new (std::nothrow) ZeloMediaSession);
    if (!session || !session->initializeWithSdp(sdp))
        return nullptr;
    return session;
}

bool ZeloMediaSession::initializeWithSdp(const QString& sdp)
{
    text = sdp;

    // The length is counted in the string's UTF-16 characters, not in encoded bytes.
    if (sdp.size() > kMaxSdpBytes) {
        QLOG_ERROR() << "Invalid SDP in DESCRIBE response - description too long.";
        return false;
    }
    const QStringList lines = ZeloSdpLine::splitLines(sdp);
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
        // Each branch is tried only while its key is still unclaimed, so a repeated "s=" line
        // falls through to the later branches, matches none of them and is ignored.
        if (!haveName && line.startsWith(QLatin1String("s="))) {
            sessionName = line.mid(2);
            haveName = true;
        } else if (!haveInfo && line.startsWith(QLatin1String("i="))) {
            sessionInfo = line.mid(2);
            haveInfo = true;
        } else if (!haveConnection && line.startsWith(QLatin1String("c="))) {
            sessionConnection = line.mid(2);
            haveConnection = true;
        } else if (!haveControl && ZeloSdpLine::attribute(line, QStringLiteral("control"), value)) {
            controlUrl = value;
            haveControl = true;
        } else if (!haveType && ZeloSdpLine::attribute(line, QStringLiteral("type"), value)) {
            sessionType = value;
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
        // Checked before each push, so a 65th section fails the whole description.
        if (sections.size() >= size_t(kMaxSubsessions)) {
            QLOG_ERROR() << "Invalid SDP in DESCRIBE response - too many m= sections.";
            return false;
        }
        ZeloMediaSubsession sub;
        // One malformed section fails the whole description; since create() then drops the
        // session, nothing partial is kept.
        if (!sub.initializeWithSdp(lines.mid(start, end - start)))
            return false;
        sections.push_back(std::move(sub));
        start = end;
    }
    // Each of several sections needs its own control URL; a single one may
    // go without and is then set up through the aggregate URL.
    if (sections.size() > 1) {
        for (const ZeloMediaSubsession& sub : sections) {
            if (!sub.hasControl()) {
                QLOG_ERROR() << "Unable to find a=control in media subsession";
                return false;
            }
        }
    }

    // Some cameras name the codec only in a QuickTime text attribute; it
    // speaks for the first video section.
    if (haveQtTextName) {
        for (ZeloMediaSubsession& sub : sections) {
            if (sub.mediaType() == ZeloMediaSubsession::MEDIA_VIDEO) {
                // This does nothing when the section already has a known codec.
                sub.setCodecFromSessionTitle(qtTextName);
                break;
            }
        }
    }
    return true;
}

const ZeloMediaSubsession* ZeloMediaSession::getVideoSession() const
{
    for (const ZeloMediaSubsession& s : sections) {
        if (s.mediaType() == ZeloMediaSubsession::MEDIA_VIDEO)
            return &s;
    }
    return nullptr;
}

const ZeloMediaSubsession* ZeloMediaSession::getPlayableVideoSession() const
{
    for (const ZeloMediaSubsession& s : sections) {
        if (s.mediaType() == ZeloMediaSubsession::MEDIA_VIDEO && s.codec() != CODEC_UNKNOWN)
            return &s;
    }
    // Falls back to the first video section even when its codec is unknown, so callers must still
    // check codec().
    return getVideoSession();
}

const ZeloMediaSubsession* ZeloMediaSession::getAudioSession() const
{
    for (const ZeloMediaSubsession& s : sections) {
        if (s.mediaType() == ZeloMediaSubsession::MEDIA_AUDIO)
            return &s;
    }
    return nullptr;
}
