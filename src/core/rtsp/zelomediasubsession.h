#ifndef ZELOMEDIASUBSESSION_H
#define ZELOMEDIASUBSESSION_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class ZeloMediaSession;

// One media section ("m=" line and the lines up to the next one) of a
// session description (RFC 4566): its kind, the payload format the viewer
// can use (H.264 per RFC 6184 or JPEG per RFC 2435), that format's
// parameters and the control URL to SETUP.
class ZeloMediaSubsession
{
public:
    enum MediaType { MEDIA_VIDEO = 0, MEDIA_AUDIO = 1, MEDIA_OTHER = 2 };

    explicit ZeloMediaSubsession(ZeloMediaSession& session);
    virtual ~ZeloMediaSubsession() = default;

    // Parses the section's lines; the first one is its "m=" line. False
    // (with an error line in the log) when its "m=" line is empty.
    bool initializeWithSdp(const QStringList& lines);

    // The value of one parameter of the chosen payload format's "a=fmtp"
    // line (RFC 4566 6; "key=value" pairs separated by ';', keys compared
    // without regard to case); empty when it is not there.
    QString fmtpParameter(const QString& key) const;

    // The H.264 parameter sets of "sprop-parameter-sets" (RFC 6184 8.1):
    // each Base64 item decoded and put behind 00 00 00 01, the first SPS
    // (NAL type 7) in `sps`, the first PPS (type 8) in `pps`. True only when
    // both were found; items that do not decode, are empty or are longer
    // than kMaxParameterSetSize bytes are skipped.
    bool spropParameterSets(QByteArray& sps, QByteArray& pps) const;

    static const int kMaxParameterSetSize = 4096;

    ZeloMediaSession* session;
    int mediaType = MEDIA_OTHER;
    QString connection;     // the section's "c=" value
    QString mediaText;      // the section's lines, joined by CR LF
    QString mediaName;      // first word of the "m=" line as written
    QString codecName;      // "H264" or "jpeg" when the section names the codec
    int codec = 0;          // ZeloEnum::eVideoEncoderType
    QString control;        // the section's "a=control" value
    bool hasControl = false;   // the section has an "a=control" line
    int payloadType = -1;   // the RTP payload type chosen, -1 when none
    QString fmtp;           // parameters of that payload type's "a=fmtp" line
};

#endif // ZELOMEDIASUBSESSION_H
