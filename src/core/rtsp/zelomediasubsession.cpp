/*
 * Parses one media section of an SDP description. The "m=" line gives the media kind and the
 * payload types in order of preference, while the "a=rtpmap" and "a=fmtp" lines map payload types
 * to encoding names and parameters. From these it chooses the first payload type with an H.264 or
 * JPEG encoding, falls back to the section's "i=" title, and keeps the fmtp text of the chosen
 * type. fmtpParameter and spropParameterSets then read that type's parameters on demand.
 */
#include "rtsp/zelomediasubsession.h"

#include <QHash>
#include <QRegularExpression>

#include "QsLog.h"
#include "base/zeloenum.h"
#include "rtsp/zelosdpline.h"

using namespace ZeloEnum;

namespace {

// RTP/AVP static payload type of JPEG (RFC 3551); often sent without rtpmap.
const int kStaticJpegPayloadType = 26;

// A payload type number (0..127) or -1.
int payloadTypeOf(const QString& text)
{
    bool ok = false;
    const int pt = text.toInt(&ok, 10);
    // RTP payload types are seven bits, so non-numeric text or any value outside 0..127 maps to
    // -1.
    return ok && pt >= 0 && pt <= 127 ? pt : -1;
}

} // namespace

bool ZeloMediaSubsession::initializeWithSdp(const QStringList& lines)
{
    *this = ZeloMediaSubsession();
    if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("m=")))
        return false;
    text = lines.join(QLatin1String("\r\n")).trimmed();

    // m=<media> <port> <proto> <fmt> ...
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    const QStringList words = lines.first().mid(2).trimmed().split(kBlanks, Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        QLOG_ERROR() << "Invalid m= line in media subsession";
        return false;
    }
    media = words.first();
    if (media.compare(QLatin1String("video"), Qt::CaseInsensitive) == 0)
        kind = MEDIA_VIDEO;
    else if (media.compare(QLatin1String("audio"), Qt::CaseInsensitive) == 0)
        kind = MEDIA_AUDIO;
    else
        kind = MEDIA_OTHER;
    QList<int> formats;
    // Formats start at the fourth word, and out-of-range or repeated ones are dropped, so "m=video
    // 0 RTP/AVP 96 26 96" gives [96, 26].
    for (int i = 3; i < words.size(); ++i) {
        const int pt = payloadTypeOf(words.at(i));
        if (pt >= 0 && !formats.contains(pt))
            formats.append(pt);
    }

    QHash<int, QString> encodings;   // payload type -> encoding name of its rtpmap
    QHash<int, QString> parameters;  // payload type -> its fmtp parameters
    QString sectionInfo;
    bool haveConnection = false, haveInfo = false, haveControl = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        QString value;
        if (!haveConnection && line.startsWith(QLatin1String("c="))) {
            sectionConnection = line.mid(2);
            haveConnection = true;
        } else if (!haveInfo && line.startsWith(QLatin1String("i="))) {
            sectionInfo = line.mid(2);
            haveInfo = true;
        } else if (!haveControl && ZeloSdpLine::attribute(line, QStringLiteral("control"), value)) {
            controlUrl = value;
            haveControl = true;
        } else if (ZeloSdpLine::attribute(line, QStringLiteral("rtpmap"), value)) {
            // a=rtpmap:<payload type> <encoding name>/<clock rate>[/<parameters>]
            const int blank = value.indexOf(QLatin1Char(' '));
            // With no blank, indexOf gives -1 and left(-1) returns the whole value, which the
            // blank > 0 test then rejects. Example: "96 H264/90000" maps 96 to "H264", and only
            // the first rtpmap for a type counts.
            const int pt = payloadTypeOf(value.left(blank));
            if (blank > 0 && pt >= 0 && !encodings.contains(pt))
                encodings.insert(pt, value.mid(blank + 1).trimmed().section(QLatin1Char('/'), 0, 0));
        } else if (ZeloSdpLine::attribute(line, QStringLiteral("fmtp"), value)) {
            // a=fmtp:<payload type> <format specific parameters>
            const int blank = value.indexOf(QLatin1Char(' '));
            const int pt = payloadTypeOf(value.left(blank));
            if (blank > 0 && pt >= 0 && !parameters.contains(pt))
                parameters.insert(pt, value.mid(blank + 1).trimmed());
        }
    }

    // The first format of the m= line that the viewer can depacketise.
    for (int pt : std::as_const(formats)) {
        const QString encoding = encodings.value(pt);
        if (encoding.compare(QLatin1String("H264"), Qt::CaseInsensitive) == 0) {
            codecType = CODEC_H264;
            encodingName = QStringLiteral("H264");
        } else if (encoding.compare(QLatin1String("JPEG"), Qt::CaseInsensitive) == 0
                   || (pt == kStaticJpegPayloadType && !encodings.contains(pt))) {
            codecType = CODEC_MJPEG;
            encodingName = QStringLiteral("jpeg");
        } else {
            continue;
        }
        payload = pt;
        break;
    }
    if (codecType == CODEC_UNKNOWN) {
        // Without a usable format the first listed one is still recorded, and a title match sets
        // only the codec, leaving codecName empty.
        if (!formats.isEmpty())
            payload = formats.first();
        // Some cameras name the codec only in the section's title.
        if (sectionInfo.contains(QLatin1String("H264"), Qt::CaseInsensitive))
            codecType = CODEC_H264;
        else if (sectionInfo.contains(QLatin1String("jpeg"), Qt::CaseInsensitive))
            codecType = CODEC_MJPEG;
    }
    // A payload of -1 matches no entry, which gives empty parameters.
    fmtpParameters = parameters.value(payload);

    // Without a control attribute the section can only be set up through
    // the aggregate URL, which the description allows when it has this one
    // section only (RFC 2326 C.3); the description decides.
    controlGiven = haveControl;
    return true;
}

void ZeloMediaSubsession::setCodecFromSessionTitle(const QString& title)
{
    // Returning early keeps a codec found from the section's own lines; the payload type is never
    // changed here.
    if (codecType != CODEC_UNKNOWN)
        return;
    if (title.contains(QLatin1String("H264"), Qt::CaseInsensitive)) {
        codecType = CODEC_H264;
        encodingName = QStringLiteral("H264");
    } else if (title.contains(QLatin1String("MJPEG"), Qt::CaseInsensitive)) {
        codecType = CODEC_MJPEG;
        encodingName = QStringLiteral("jpeg");
    }
}

QString ZeloMediaSubsession::fmtpParameter(const QString& key) const
{
    const QStringList pairs = fmtpParameters.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const int eq = pair.indexOf(QLatin1Char('='));
        // Pairs without '=' are skipped and the first matching key wins. Example:
        // "packetization-mode=1; profile-level-id=42e01f" with the key "profile-level-id" gives
        // "42e01f".
        if (eq < 0)
            continue;
        if (QStringView(pair).left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return pair.mid(eq + 1).trimmed();
    }
    return QString();
}

bool ZeloMediaSubsession::spropParameterSets(QByteArray& sps, QByteArray& pps) const
{
    static const QByteArray kStartCode("\x00\x00\x00\x01", 4);
    sps.clear();
    pps.clear();
    const QStringList items = fmtpParameter(QStringLiteral("sprop-parameter-sets")).split(QLatin1Char(','));
    for (const QString& item : items) {
        const QByteArray text = item.trimmed().toLatin1();
        // Text longer than twice the decoded limit is skipped before decoding; the decoded length
        // is checked again afterwards.
        if (text.isEmpty() || text.size() > kMaxParameterSetSize * 2)
            continue;
        // AbortOnBase64DecodingErrors makes any invalid character fail the item instead of being
        // skipped over.
        const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() > kMaxParameterSetSize)
            continue;
        // The low five bits of the first byte are the NAL unit type.
        const int type = decoded.decoded.at(0) & 0x1F;
        if (type == 7 && sps.isEmpty())
            sps = kStartCode + decoded.decoded;
        else if (type == 8 && pps.isEmpty())
            pps = kStartCode + decoded.decoded;
    }
    // Both outputs were cleared first, but a set that was found stays filled even when false is
    // returned.
    return !sps.isEmpty() && !pps.isEmpty();
}
