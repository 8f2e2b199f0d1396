/*
 * Shared by the payload processors. A static RTP header parser finds the payload. A per-processor
 * sequence tracker detects lost or reordered packets. A static sniffer picks the codec of a pulled
 * frame from its first bytes.
 */
#include "streams/zeloprocessstreambase.h"

#include "base/zeloenum.h"

ZeloProcessStreamBase::ZeloProcessStreamBase(const QString& name, QObject* parent)
    : QObject(parent), streamName(name)
{
}

ZeloProcessStreamBase::~ZeloProcessStreamBase() = default;

ZeloProcessStreamBase::RtpParse ZeloProcessStreamBase::parseRtpPacket(const unsigned char* packet, int length,
                                                                      RtpPacket& rtp)
{
    // Reset first, so a TooShort result leaves every field at its default.
    rtp = RtpPacket();
    if (!packet || length < 12)
        return RtpParse::TooShort;

    // Marker is bit 7 of byte 1; sequence is bytes 2–3 and time stamp bytes 4–7, both big-endian.
    rtp.marker = (packet[1] & 0x80) != 0;
    rtp.sequence = quint16((packet[2] << 8) | packet[3]);
    rtp.timestamp = (quint32(packet[4]) << 24) | (quint32(packet[5]) << 16) | (quint32(packet[6]) << 8) | packet[7];

    // Cameras rarely send CSRC lists or extensions, but when they do the
    // payload starts behind them; padding is counted by the last byte.
    int offset = 12 + 4 * (packet[0] & 0x0F);
    // The low four bits of byte 0 count CSRC words. For example, a count of 2 gives an offset of
    // 20, and an extension of 3 words then moves it to 20 + 4 + 12 = 36.
    if (offset > length)
        return RtpParse::Malformed;
    if (packet[0] & 0x10) {
        if (offset + 4 > length)
            return RtpParse::Malformed;
        const int words = (packet[offset + 2] << 8) | packet[offset + 3];
        offset += 4 + 4 * words;
        if (offset > length)
            return RtpParse::Malformed;
    }
    int end = length;
    if (packet[0] & 0x20) {
        // The last byte counts the padding, itself included. For example, with length 40 and
        // offset 12, a padding of 30 exceeds the 28 available, so the packet is Malformed.
        const int padding = packet[length - 1];
        if (padding == 0 || padding > end - offset)
            return RtpParse::Malformed;
        end -= padding;
    }
    rtp.payload = packet + offset;
    rtp.payloadLength = end - offset;
    return RtpParse::Ok;
}

bool ZeloProcessStreamBase::followsLastSequence(quint16 sequence)
{
    // The quint16 cast makes the number wrap, so 0 follows 65535. A mismatch is still recorded as
    // the new latest sequence.
    const bool follows = !haveSequence || sequence == quint16(lastSequence + 1);
    lastSequence = sequence;
    haveSequence = true;
    return follows;
}

void ZeloProcessStreamBase::resetSequence()
{
    lastSequence = 0;
    haveSequence = false;
}

int ZeloProcessStreamBase::frameCodec(const unsigned char* b, int length)
{
    if (!b || length < 4)
        return ZeloEnum::CODEC_UNKNOWN;
    // Four bytes are needed so the 00 00 00 01 form can be checked.
    if (b[0] == 0x00 && b[1] == 0x00 && (b[2] == 0x01 || (b[2] == 0x00 && b[3] == 0x01)))
        return ZeloEnum::CODEC_H264;
    // Any JPEG start of image followed by a marker, not only JFIF.
    if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return ZeloEnum::CODEC_MJPEG;
    return ZeloEnum::CODEC_UNKNOWN;
}
