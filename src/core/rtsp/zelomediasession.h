#ifndef ZELOMEDIASESSION_H
#define ZELOMEDIASESSION_H

#include <QString>

#include <memory>
#include <vector>

#include "rtsp/zelomediasubsession.h"

// A camera's session description (SDP, RFC 4566) as the RTSP client needs
// it: a few session-level values and one ZeloMediaSubsession per media
// section. Only the lines that matter are looked at; each is recognised by
// its key at the start of the line ("s=", "a=control:" ...), and a media
// section begins at a line that starts with "m=".
//
// A session is only ever a description that parsed (create); its values
// and sections are read, never written, from outside. Made and read on one
// thread (the RTSP stream's, or a test's); not shared.
class ZeloMediaSession
{
public:
    // Bounds on a description: descriptions come from the network.
    static constexpr int kMaxSdpBytes = 65536;
    static constexpr int kMaxSubsessions = 64;

    // The description parsed from `sdp`, or null when it is not usable (the
    // reason is logged).
    static std::unique_ptr<ZeloMediaSession> create(const QString& sdp);

    // The first video (audio) section in order of appearance, or null.
    const ZeloMediaSubsession* getVideoSession() const;
    const ZeloMediaSubsession* getAudioSession() const;
    // The first video section whose codec the viewer plays (H.264 or JPEG);
    // without one, the first video section; null without video.
    const ZeloMediaSubsession* getPlayableVideoSession() const;

    // The media sections in order of appearance: at least one, at most
    // kMaxSubsessions.
    const std::vector<ZeloMediaSubsession>& subsessions() const { return sections; }

    // Session-level values: the first line of each key counts.
    const QString& sdp() const { return text; }               // the description as given
    const QString& type() const { return sessionType; }       // "a=type"
    const QString& name() const { return sessionName; }       // "s="
    const QString& info() const { return sessionInfo; }       // "i="
    const QString& control() const { return controlUrl; }     // "a=control", the aggregate URL
    const QString& connection() const { return sessionConnection; }   // "c="

private:
    ZeloMediaSession() = default;
    bool initializeWithSdp(const QString& sdp);

    QString text;
    QString sessionType;
    QString sessionName;
    QString sessionInfo;
    QString controlUrl;
    QString sessionConnection;
    std::vector<ZeloMediaSubsession> sections;
};

#endif // ZELOMEDIASESSION_H
