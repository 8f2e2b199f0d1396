#include "rtsp/zelortcp.h"

#include <algorithm>
#include <QRandomGenerator>
#include <QtEndian>

quint32 ZeloRtcp::generateSSRC()
{
    // Every viewer on the network draws its own; a generator seeded from the
    // clock would hand several of them the same values.
    quint32 ssrc = 0;
    while (ssrc == 0)
        ssrc = QRandomGenerator::system()->generate();
    return ssrc;
}

void ZeloRtcp::init_seq(source* s, quint16 seq)
{
    s->base_seq = seq;
    s->max_seq = seq;
    s->bad_seq = RTP_SEQ_MOD + 1;   // so seq == bad_seq is false
    s->cycles = 0;
    s->received = 0;
    s->received_prior = 0;
    s->expected_prior = 0;
}

void ZeloRtcp::init_source(source* s, quint16 seq)
{
    init_seq(s, seq);
    s->max_seq = quint16(seq - 1);
    s->probation = MIN_SEQUENTIAL;
}

int ZeloRtcp::update_seq(source* s, quint16 seq)
{
    const quint16 udelta = quint16(seq - s->max_seq);

    if (s->probation) {
        // Packets must follow in order (modulo 2^16) to end the probation.
        if (seq == quint16(s->max_seq + 1)) {
            s->probation--;
            s->max_seq = seq;
            if (s->probation == 0) {
                init_seq(s, seq);
                s->received++;
                return 1;
            }
        } else {
            s->probation = MIN_SEQUENTIAL - 1;
            s->max_seq = seq;
        }
        return 0;
    } else if (udelta < MAX_DROPOUT) {
        // In order, with a permissible gap.
        if (seq < s->max_seq)
            s->cycles += RTP_SEQ_MOD;   // wrapped
        s->max_seq = seq;
    } else if (udelta <= RTP_SEQ_MOD - MAX_MISORDER) {
        // A large jump: a restarted sender when the next packet follows it.
        if (seq == s->bad_seq) {
            init_seq(s, seq);
        } else {
            s->bad_seq = (quint32(seq) + 1) & (RTP_SEQ_MOD - 1);
            return 0;
        }
    } else {
        // Duplicate or reordered packet.
    }
    s->received++;
    return 1;
}

bool ZeloRtcp::acceptDatagram(const uchar* datagram, int length, int payloadType, bool& ssrcLocked, quint32& ssrc)
{
    if (!datagram || length < 12 || (datagram[0] >> 6) != 2)
        return false;
    const int type = datagram[1] & 0x7F;
    const bool rtcpType = type >= 72 && type <= 76;   // RTCP on the RTP port
    if (payloadType >= 0 ? type != payloadType : rtcpType)
        return false;
    // The first acceptable datagram names the camera's source; another
    // SSRC after it is somebody else's stream.
    const quint32 from = qFromBigEndian<quint32>(datagram + 8);
    if (!ssrcLocked) {
        ssrc = from;
        ssrcLocked = true;
    } else if (from != ssrc) {
        return false;
    }
    return true;
}

int ZeloRtcp::trackSequence(source* s, bool& started, quint16 seq)
{
    if (!started) {
        init_source(s, seq);
        started = true;
    }
    return update_seq(s, seq);
}

quint32 ZeloRtcp::extendedMax(const source* s)
{
    return s->cycles + s->max_seq;
}

void ZeloRtcp::lossFigures(source* s, quint8& fraction, qint32& cumulative)
{
    const quint32 expected = extendedMax(s) - s->base_seq + 1;
    qint64 lost = qint64(expected) - qint64(s->received);
    if (s->received == 0)
        lost = 0;   // nothing counted yet (still on probation)
    cumulative = qint32(std::clamp<qint64>(lost, -0x800000, 0x7FFFFF));

    const quint32 expectedInterval = expected - s->expected_prior;
    s->expected_prior = expected;
    const quint32 receivedInterval = s->received - s->received_prior;
    s->received_prior = s->received;
    const qint64 lostInterval = qint64(expectedInterval) - qint64(receivedInterval);
    if (expectedInterval == 0 || lostInterval <= 0 || s->received == 0)
        fraction = 0;
    else
        fraction = quint8(qMin<qint64>(255, (lostInterval << 8) / expectedInterval));
}

QByteArray ZeloRtcp::receiverReport(quint32 ownSsrc, quint32 sourceSsrc, source* s)
{
    quint8 fraction = 0;
    qint32 cumulative = 0;
    lossFigures(s, fraction, cumulative);

    QByteArray report(kReceiverReportSize, '\0');
    uchar* p = reinterpret_cast<uchar*>(report.data());
    // Version 2, no padding, one report block, packet type 201, length 7.
    qToBigEndian<quint32>(0x81C90007u, p);
    qToBigEndian<quint32>(ownSsrc, p + 4);
    qToBigEndian<quint32>(sourceSsrc, p + 8);
    qToBigEndian<quint32>((quint32(fraction) << 24) | (quint32(cumulative) & 0xFFFFFFu), p + 12);
    qToBigEndian<quint32>(extendedMax(s), p + 16);
    // Interarrival jitter, last SR and delay since last SR stay 0.
    return report;
}
