// JPEG RTP payload assembly (RFC 2435) on arbitrary packets: every picture
// that comes out must be a bounded JFIF picture (start and end of image
// markers), and nothing may over-read, hang or leak.
//
// Input: a sequence of records, each a control byte, a 16-bit length and
// that many packet bytes (cut at the end of the input). Control bits:
//   0x01  overwrite the packet's sequence number with the next in order
//   0x02  call openDecoder() before the packet
//   0x04  make the packet a continuation whose fragment offset follows the
//         data received so far, as a well-behaved sender would
//   0x08  hand the bytes to processVideoFrame() as a pulled frame instead
//   0x10  send the packet again as often as the following byte says, to
//         grow pictures up to and past the buffer size
#include <QByteArray>

#include <cstdint>
#include <cstring>

#include "QsLog.h"
#include "streams/zeloframe.h"
#include "streams/zeloprocessstreammjpeg.h"

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_FATAL);
    return 0;
}

static void check(ZeloFramePtr frame)
{
    if (!frame)
        return;
    const int length = frame->length();
    const unsigned char* bytes = frame->data();
    if (!bytes || frame->type() != ZeloEnum::FRAME_JPEG || length < ZeloProcessStreamMjpeg::kHeaderSize + 2
        || length > ZeloProcessStreamBase::kFrameBufferSize || bytes[0] != 0xFF || bytes[1] != 0xD8
        || bytes[length - 2] != 0xFF || bytes[length - 1] != 0xD9)
        __builtin_trap();
    volatile unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum = sum + bytes[i];
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One processor for the whole run: its megabyte buffer is costly to
    // map for every input, and openDecoder() brings back every state that
    // assembly depends on.
    static ZeloProcessStreamMjpeg processor(QStringLiteral("fuzz"));
    processor.openDecoder();
    quint16 sequence = 1;
    int offset = 0;   // scan bytes sent in the current frame, as the sender counts them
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
        QByteArray packet(reinterpret_cast<const char*>(data + pos), int(length));
        pos += length;

        if (control & 0x02)
            processor.openDecoder();
        if (control & 0x08) {
            auto* buffer = new unsigned char[length ? length : 1];
            std::memcpy(buffer, packet.constData(), length);
            // A pulled picture comes back on the same bytes, or not at all.
            const ZeloFrame pulled(buffer, int(length), ZeloEnum::FRAME_JPEG);
            const ZeloFramePtr passed = processor.processVideoFrame(pulled);
            if (passed && (!passed->sharesBlockWith(pulled) || length < 60))
                __builtin_trap();
            continue;
        }
        for (int i = 0; i <= repeat; ++i) {
            if ((control & 0x01) && packet.size() >= 4) {
                packet[2] = char(sequence >> 8);
                packet[3] = char(sequence & 0xFF);
                ++sequence;
            }
            // With a fixed header only, the main JPEG header sits at byte 12.
            if (packet.size() >= 20 && (packet[0] & 0x3F) == 0) {
                if (control & 0x04) {
                    packet[13] = char(offset >> 16);
                    packet[14] = char(offset >> 8);
                    packet[15] = char(offset);
                }
                const auto at = [&packet](int i) { return int(uchar(packet[i])); };
                const int packetOffset = (at(13) << 16) | (at(14) << 8) | at(15);
                int header = 12 + 8 + ((at(16) >= 64 && at(16) < 128) ? 4 : 0);
                if (packetOffset == 0 && at(17) >= 128 && packet.size() >= header + 4)
                    header += 4 + ((at(header + 2) << 8) | at(header + 3));
                offset = packetOffset + (packet.size() > header ? packet.size() - header : 0);
            }
            unsigned char* bytes = new unsigned char[packet.size() ? packet.size() : 1];
            std::memcpy(bytes, packet.constData(), size_t(packet.size()));
            check(processor.assembleAndProcessVideoFrame(bytes, packet.size()));
            delete[] bytes;
        }
    }
    return 0;
}
