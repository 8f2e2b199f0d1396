// The H.264 decoder on arbitrary bytes, as a camera or recorder could send
// them: no crash, no hang, no leak, and every picture it returns is exactly
// the RGB frame it claims to be.
//
// Input: a mode byte (1: built-in parameter sets first; 2: runs of a fixed
// length instead of one run per NAL unit; 4: then the whole input as one
// run, after a flush), a byte for that length (times 16, plus 1), then the
// H.264 bytes. The seeds are pictures of the test clips.
//
// One decoder serves the whole run and is flushed between inputs, so each
// input starts as a new stream (only parameter sets of earlier inputs may
// stay known; inputs with mode 1 replace them). Opening a decoder costs far
// more than decoding a small input, so it is reopened only when it fails.
#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstring>
#include <memory>

#include "streams/zelovdec264.h"

namespace {

void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

// Parameter sets of a 176x144 baseline stream, so that inputs reach the
// slice decoder without having to guess a valid SPS first.
const unsigned char kParameterSets[] = {
    0x00, 0x00, 0x00, 0x01, 0x67, 0x42, 0xc0, 0x0b, 0xd9, 0x02, 0xc4, 0xec, 0x04, 0x40,
    0x00, 0x00, 0x03, 0x00, 0x40, 0x00, 0x00, 0x0c, 0x83, 0xc5, 0x0a, 0x92,
    0x00, 0x00, 0x00, 0x01, 0x68, 0xcb, 0x81, 0x12, 0xc8,
};

void check(const ZeloFrame* picture)
{
    if (!picture)
        return;
    const ZeloFrame& p = *picture;
    if (p.type() != ZeloEnum::FRAME_VIDEO || p.width() < 1 || p.height() < 1
        || p.width() > ZeloVdec264::kMaxPictureEdge || p.height() > ZeloVdec264::kMaxPictureEdge
        || p.length() != p.width() * p.height() * 3 || !p.data())
        __builtin_trap();
    volatile unsigned sum = 0;
    for (int i = 0; i < p.length(); i += 61)
        sum = sum + p.data()[i];
    sum = sum + p.data()[p.length() - 1];
}

void feed(ZeloVdec264& decoder, const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    auto* buffer = new unsigned char[size];
    std::memcpy(buffer, data, size);
    ZeloFrame input(buffer, int(size), ZeloEnum::FRAME_VIDEO);
    const ZeloFramePtr picture = decoder.decodeFrame(input);
    check(picture.get());
}

bool startCodeAt(const uint8_t* data, size_t size, size_t i)
{
    return i + 3 <= size && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t mode = data[0];
    const size_t chunk = size_t(data[1]) * 16 + 1;
    data += 2;
    size -= 2;

    static ZeloVdec264 decoder;
    decoder.flush();
    if (decoder.open() != 0)
        __builtin_trap();
    if (mode & 1)
        feed(decoder, kParameterSets, sizeof kParameterSets);

    if (mode & 2) {
        // Runs of a fixed length, cut anywhere.
        for (size_t at = 0; at < size; at += chunk)
            feed(decoder, data + at, qMin(chunk, size - at));
    } else {
        // One run per NAL unit, as a unit-by-unit sender delivers them.
        size_t start = 0;
        for (size_t i = 1; i < size; ++i) {
            if (startCodeAt(data, size, i)) {
                feed(decoder, data + start, i - start);
                start = i;
            }
        }
        feed(decoder, data + start, size - start);
    }
    // An access unit delimiter lets the last unit through the parser.
    static const uint8_t kDelimiter[] = {0x00, 0x00, 0x00, 0x01, 0x09, 0xf0};
    feed(decoder, kDelimiter, sizeof kDelimiter);

    if (mode & 4) {
        // The whole input as one run, as a pulled frame or an access unit
        // rebuilt from RTP arrives, on a flushed decoder.
        decoder.flush();
        feed(decoder, data, size);
        feed(decoder, kDelimiter, sizeof kDelimiter);
    }
    return 0;
}
