// RTSP replies from a camera on arbitrary bytes, delivered in arbitrary
// pieces as TCP segments would bring them: framing must take each reply
// whole (or refuse the input), never read past what it was given, never
// grow without bound, and give the same replies however the bytes were cut.
//
// Input: the first byte seeds the segment sizes; the rest is the byte stream.
#include <QByteArray>
#include <QList>

#include <cstdint>

#include "rtsp/zelortspreply.h"

namespace {

struct Outcome {
    QList<int> framing;
    QList<QByteArray> bodies;
    QList<int> statuses;
};

Outcome run(const QByteArray& stream, int seed, bool whole)
{
    Outcome out;
    QByteArray input;
    int at = 0;
    unsigned state = unsigned(seed) * 2654435761u + 1;
    while (at < stream.size() || !input.isEmpty()) {
        if (at < stream.size()) {
            state = state * 1103515245u + 12345u;
            const int piece = whole ? stream.size() : 1 + int((state >> 16) % 64);
            input += stream.mid(at, piece);
            at += piece;
        }
        bool progressed = false;
        for (;;) {
            ZeloRtspReply reply;
            const int before = input.size();
            const ZeloRtspReply::Framing f = ZeloRtspReply::take(input, reply);
            if (input.size() > before)
                __builtin_trap();
            if (f == ZeloRtspReply::Incomplete) {
                if (input.size() > ZeloRtspReply::kMaxReplyBytes + 70000)
                    __builtin_trap();
                break;
            }
            if (f == ZeloRtspReply::Invalid)
                return out;   // the client gives up on the connection
            progressed = true;
            out.framing.append(int(f));
            if (f == ZeloRtspReply::Complete) {
                if (reply.status < 100 || reply.status > 599 || reply.body.size() > ZeloRtspReply::kMaxBodyBytes)
                    __builtin_trap();
                out.bodies.append(reply.body);
                out.statuses.append(reply.status);
                // The values the client reads must be safe to use.
                int rtp = 0;
                int rtcp = 0;
                reply.serverPorts(rtp, rtcp);
                if (rtp < 0 || rtp > 65535 || rtcp < 0 || rtcp > 65535)
                    __builtin_trap();
                if (reply.sessionValid()) {
                    for (QChar c : reply.sessionId()) {
                        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
                            __builtin_trap();
                    }
                }
                // What opening a session asks of the SETUP reply.
                if (!reply.hasHeader(QStringLiteral("Session")) && !reply.sessionId().isEmpty())
                    __builtin_trap();
                quint32 ssrc = 0;
                reply.transportSsrc(ssrc);
                reply.cseq();
                reply.sessionTimeout();
            }
        }
        if (at >= stream.size() && !progressed)
            break;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 200000)
        return 0;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), int(size - 1));
    // The whole bytes as one reply, as a test or a tool would parse them.
    ZeloRtspReply single;
    if (single.parse(stream) && (single.status < 100 || single.status > 599))
        __builtin_trap();
    const Outcome pieces = run(stream, data[0], false);
    const Outcome whole = run(stream, data[0], true);
    // Framing does not depend on how the bytes were cut.
    if (pieces.framing != whole.framing || pieces.bodies != whole.bodies || pieces.statuses != whole.statuses)
        __builtin_trap();
    return 0;
}
