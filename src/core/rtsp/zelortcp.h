#ifndef ZELORTCP_H
#define ZELORTCP_H

#include <QByteArray>
#include <QtGlobal>

// Sequence state of one RTP source, the record of RFC 3550 appendix A.1.
struct source {
    quint16 max_seq = 0;          // highest sequence number seen
    quint32 cycles = 0;           // shifted count of sequence number cycles
    quint32 base_seq = 0;         // first sequence number of the current run
    quint32 bad_seq = 0;          // last 'bad' sequence number + 1
    quint32 probation = 0;        // sequential packets till the source is valid
    quint32 received = 0;         // packets counted
    quint32 expected_prior = 0;   // packets expected at the last report
    quint32 received_prior = 0;   // packets received at the last report
    quint32 transit = 0;          // relative transit time of the previous packet (unused)
    quint32 jitter = 0;           // estimated jitter (unused)
};

// Static helpers of the RTSP stream for RTP/RTCP (RFC 3550): the client's
// SSRC, the sequence tracking of the camera's stream and the receiver
// report sent back to it.
class ZeloRtcp
{
public:
    static constexpr int MAX_DROPOUT = 3000;
    static constexpr int MAX_MISORDER = 100;
    static constexpr int MIN_SEQUENTIAL = 2;
    static constexpr quint32 RTP_SEQ_MOD = 1u << 16;

    // Size of the receiver report with its one report block.
    static constexpr int kReceiverReportSize = 32;

    // A random, non-zero SSRC for a new session, from the system's generator.
    static quint32 generateSSRC();

    // The functions of RFC 3550 A.1. update_seq returns 1 for a packet that
    // counts, 0 while the source is on probation or after a jump that may be
    // a restart.
    static void init_seq(source* s, quint16 seq);
    static int update_seq(source* s, quint16 seq);
    // Sets up a newly heard source from its first sequence number as A.1
    // does: on probation until MIN_SEQUENTIAL packets have followed in order.
    // The first packet is then passed to update_seq as usual.
    static void init_source(source* s, quint16 seq);

    // The checks of one datagram that arrived on the RTP port from the
    // camera's address, before it may reach the depacketiser: RTP version 2
    // with the whole fixed header; the video's payload type `payloadType`
    // (while that is unknown, -1, anything but RTCP sent to the RTP port);
    // and the camera's SSRC, which the first datagram that passes decides
    // (kept in `ssrcLocked` and `ssrc`). True when the datagram passes.
    static bool acceptDatagram(const uchar* datagram, int length, int payloadType, bool& ssrcLocked, quint32& ssrc);
    // Follows the sequence number of an accepted datagram; the first one
    // (`started` false) sets the source up with init_source. update_seq's result.
    static int trackSequence(source* s, bool& started, quint16 seq);

    // Highest sequence number received, extended by the cycle count.
    static quint32 extendedMax(const source* s);
    // Loss figures of RFC 3550 A.3: the fraction lost since the previous
    // call (8-bit fixed point) and the cumulative number lost (clamped to
    // 24 bits, signed). Moves the "prior" counters on.
    static void lossFigures(source* s, quint8& fraction, qint32& cumulative);

    // The 32-byte receiver report (RFC 3550 6.4.2) for one source: sender
    // `ownSsrc`, report block on `sourceSsrc` with the loss figures and the
    // extended highest sequence number of `s`; jitter, LSR and DLSR are 0.
    static QByteArray receiverReport(quint32 ownSsrc, quint32 sourceSsrc, source* s);
};

#endif // ZELORTCP_H
