// The checks every datagram on the RTP port passes before the depacketiser
// sees it, and the sequence tracking of the datagrams that pass, on
// arbitrary datagrams: only RTP version 2 of the video's payload type and
// of one source gets through, and the receiver report built from the
// tracking state is always the 32 bytes it should be.
//
// Input: the video's payload type (values above 127: not yet known), then
// datagrams, each a 16-bit length and that many bytes (cut at the end).
#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstring>

#include "rtsp/zelortcp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int payloadType = data[0] > 127 ? -1 : data[0];
    bool locked = false;
    quint32 ssrc = 0;
    source seq;
    bool started = false;
    int accepted = 0;
    size_t pos = 1;
    while (pos + 2 <= size) {
        size_t length = (size_t(data[pos]) << 8) | data[pos + 1];
        pos += 2;
        if (length > size - pos)
            length = size - pos;
        // A copy of exactly the datagram, so that ASan sees any over-read.
        auto* datagram = new uchar[length ? length : 1];
        std::memcpy(datagram, data + pos, length);
        pos += length;

        const bool wasLocked = locked;
        const quint32 lockedSsrc = ssrc;
        if (ZeloRtcp::acceptDatagram(datagram, int(length), payloadType, locked, ssrc)) {
            const int type = datagram[1] & 0x7F;
            if (length < 12 || (datagram[0] >> 6) != 2 || !locked
                || qFromBigEndian<quint32>(datagram + 8) != ssrc || (wasLocked && ssrc != lockedSsrc)
                || (payloadType >= 0 && type != payloadType) || (payloadType < 0 && type >= 72 && type <= 76))
                __builtin_trap();
            ZeloRtcp::trackSequence(&seq, started, qFromBigEndian<quint16>(datagram + 2));
            if (++accepted % 8 == 0) {
                const QByteArray report = ZeloRtcp::receiverReport(0x11223344, ssrc, &seq);
                if (report.size() != ZeloRtcp::kReceiverReportSize
                    || qFromBigEndian<quint32>(report.constData() + 16) != ZeloRtcp::extendedMax(&seq))
                    __builtin_trap();
            }
        } else if (locked != wasLocked && !locked) {
            __builtin_trap();
        }
        delete[] datagram;
    }
    return 0;
}
