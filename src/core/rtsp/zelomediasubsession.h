#ifndef ZELOMEDIASUBSESSION_H
#define ZELOMEDIASUBSESSION_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// One media section ("m=" line and the lines up to the next one) of a
// session description (RFC 4566): its kind, the payload format the viewer
// can use (H.264 per RFC 6184 or JPEG per RFC 2435), that format's
// parameters and the control URL to SETUP.
//
// Its values are what its lines say: only initializeWithSdp and the title
// of the whole description (setCodecFromSessionTitle) write them, so the
// chosen payload type, its codec and its fmtp parameters belong together.
// Made and read on one thread (the RTSP stream's, or a test's); not shared.
class ZeloMediaSubsession
{
public:
    enum MediaType { MEDIA_VIDEO = 0, MEDIA_AUDIO = 1, MEDIA_OTHER = 2 };

    static constexpr int kMaxParameterSetSize = 4096;

    // Parses the section's lines; the first one is its "m=" line. False
    // (with an error line in the log) when its "m=" line is empty.
    bool initializeWithSdp(const QStringList& lines);

    // When the section names no codec the viewer knows, the codec a title of
    // the whole description names ("a=x-qt-text-nam" holding "H264" or
    // "MJPEG"); some cameras name it only there. Nothing changes otherwise.
    void setCodecFromSessionTitle(const QString& title);

    int mediaType() const { return kind; }
    const QString& connection() const { return sectionConnection; }   // the section's "c=" value
    const QString& mediaText() const { return text; }        // the section's lines, joined by CR LF
    // The first word of the "m=" line as written ("video", "audio", ...);
    // nothing reads it today.
    const QString& mediaName() const { return media; }
    const QString& codecName() const { return encodingName; }   // "H264" or "jpeg" when the section names the codec
    int codec() const { return codecType; }                  // ZeloEnum::eVideoEncoderType
    const QString& control() const { return controlUrl; }    // the section's "a=control" value
    bool hasControl() const { return controlGiven; }         // the section has an "a=control" line
    int payloadType() const { return payload; }              // the RTP payload type chosen, -1 when none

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

private:
    int kind = MEDIA_OTHER;
    QString sectionConnection;
    QString text;
    QString media;
    QString encodingName;
    int codecType = 0;
    QString controlUrl;
    bool controlGiven = false;
    int payload = -1;
    QString fmtpParameters;
};

#endif // ZELOMEDIASUBSESSION_H
