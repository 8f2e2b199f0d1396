#ifndef ZELOMEDIASESSION_H
#define ZELOMEDIASESSION_H

#include <QList>
#include <QString>
#include <QStringList>

class ZeloMediaSubsession;

// A camera's session description (SDP, RFC 4566) as the RTSP client needs
// it: a few session-level values and one ZeloMediaSubsession per media
// section. Only the lines that matter are looked at; each is recognised by
// its key at the start of the line ("s=", "a=control:" ...), and a media
// section begins at a line that starts with "m=".
class ZeloMediaSession
{
public:
    // Bounds on a description: descriptions come from the network.
    static const int kMaxSdpBytes = 65536;
    static const int kMaxSubsessions = 64;

    // A new description parsed from `sdp`, or null when it is not usable
    // (the reason is logged). The caller owns the result.
    static ZeloMediaSession* create(const QString& sdp);

    ZeloMediaSession() = default;
    ~ZeloMediaSession();
    ZeloMediaSession(const ZeloMediaSession&) = delete;
    ZeloMediaSession& operator=(const ZeloMediaSession&) = delete;

    bool initializeWithSdp(const QString& sdp);

    // The first video (audio) section in order of appearance, or null.
    ZeloMediaSubsession* getVideoSession() const;
    ZeloMediaSubsession* getAudioSession() const;
    // The first video section whose codec the viewer plays (H.264 or JPEG);
    // without one, the first video section; null without video.
    ZeloMediaSubsession* getPlayableVideoSession() const;

    QString sdp;
    QString type;
    QString name;
    QString info;
    QString control;
    QString connection;
    QList<ZeloMediaSubsession*> subsessions;
};

#endif // ZELOMEDIASESSION_H
