// H.264 RTP payload assembly on arbitrary packets: access units rebuilt from
// single NAL unit, STAP-A and FU-A packets must stay within their bound,
// start with a start code, and nothing may over-read, hang or leak.
//
// Input: a sequence of records, each a control byte, a 16-bit length and
// that many packet bytes (cut at the end of the input). Control bits:
//   0x01  overwrite the packet's sequence number with the next in order
//   0x02  call openDecoder() before the packet
//   0x04  hand the bytes to setSpsPps() instead
//   0x08  hand the bytes to processVideoFrame() as a pulled frame instead
//   0x10  send the packet again (next sequence numbers) as often as the
//         following byte says, to grow units up to and past the buffer size
#include <QByteArray>

#include <cstdint>
#include <cstring>

#include "QsLog.h"
#include "streams/zeloframe.h"
#include "streams/zeloprocessstreamh264.h"

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_FATAL);
    return 0;
}

// A unit rebuilt from RTP; a pulled frame (`pulled` not null) comes back as it was.
static void check(ZeloFramePtr frame, const ZeloFrame* pulled = nullptr)
{
    if (!frame)
        return;
    const int length = frame->length();
    if (pulled) {
        if (!frame->sharesBlockWith(*pulled))
            __builtin_trap();
    } else if (!frame->data() || length < 5 || length > ZeloProcessStreamH264::kMaxAccessUnitSize
               || std::memcmp(frame->data(), "\x00\x00\x00\x01", 4) != 0) {
        __builtin_trap();
    }
    volatile unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum = sum + frame->data()[i];
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One processor for the whole run: its megabyte buffer is costly to
    // map for every input, and openDecoder() brings back every state that
    // assembly depends on.
    static ZeloProcessStreamH264 processor(QStringLiteral("fuzz"));
    processor.openDecoder();
    quint16 sequence = 1;
    size_t pos = 0;
    while (pos + 3 <= size) {
        const uint8_t control = data[pos];
        size_t length = (size_t(data[pos + 1]) << 8) | data[pos + 2];
        pos += 3;
        int repeat = 0;
        if ((control & 0x10) && pos < size)
            repeat = data[pos++];
        if (length > size - pos)
            length = size - pos;
        // A copy of exactly the packet's bytes, so that ASan sees any over-read.
        QByteArray packet(reinterpret_cast<const char*>(data + pos), int(length));
        pos += length;

        if (control & 0x02)
            processor.openDecoder();
        if (control & 0x04) {
            processor.setSpsPps(packet);
            continue;
        }
        if (control & 0x08) {
            auto* buffer = new unsigned char[length ? length : 1];
            std::memcpy(buffer, packet.constData(), length);
            ZeloFrame frame(buffer, int(length), ZeloEnum::FRAME_VIDEO);
            check(processor.processVideoFrame(frame), &frame);
            continue;
        }
        for (int i = 0; i <= repeat; ++i) {
            if ((control & 0x01) && packet.size() >= 4) {
                packet[2] = char(sequence >> 8);
                packet[3] = char(sequence & 0xFF);
                ++sequence;
            }
            unsigned char* bytes = new unsigned char[packet.size() ? packet.size() : 1];
            std::memcpy(bytes, packet.constData(), size_t(packet.size()));
            check(processor.assembleAndProcessVideoFrame(bytes, packet.size()));
            delete[] bytes;
        }
    }
    return 0;
}
