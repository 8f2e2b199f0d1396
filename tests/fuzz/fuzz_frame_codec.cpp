// The decode gate of the frame-pull stream on arbitrary frames, as a
// recorder could send them: the codec is recognised from the first bytes,
// the payload processor of that codec takes the frame (short H.264 frames
// as parameter sets), H.264 frames are decoded and converted, and the JPEG
// pictures that pass are decoded the one way the program decodes JPEG. No
// crash, no hang, no leak; pictures are what they claim to be.
//
// Input: frames, each a 16-bit length and that many bytes (cut at the end).
#include <QByteArray>

#include <cstdint>
#include <cstring>

#include "QsLog.h"
#include "base/zeloenum.h"
#include "streams/zeloframe.h"
#include "streams/zelojpegdecoder.h"
#include "streams/zeloprocessstreamh264.h"
#include "streams/zeloprocessstreammjpeg.h"
#include "streams/zelovdec264.h"

static void silence(QtMsgType, const QMessageLogContext&, const QString&) {}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(silence);
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_FATAL);
    return 0;
}

static void checkPicture(const ZeloFrame* picture)
{
    const ZeloFrame& p = *picture;
    if (p.type() != ZeloEnum::FRAME_VIDEO || p.format() != ZeloFrameFormat::Rgb24 || p.width() < 1
        || p.height() < 1 || !p.data() || p.length() != p.width() * p.height() * 3)
        __builtin_trap();
    volatile unsigned sum = p.data()[0] + p.data()[p.length() - 1];
    (void)sum;
}

// A passed JPEG picture says so, and decodes into a picture that fits its
// buffer, or into nothing.
static void checkJpeg(const ZeloFrame& jpeg)
{
    if (jpeg.format() != ZeloFrameFormat::Jpeg)
        __builtin_trap();
    const ZeloFrame p = ZeloJpegDecoder::forThisThread().decode(jpeg, QSize());
    if (!p.data())
        return;
    if (p.format() != ZeloFrameFormat::Rgb32 || p.width() < 1 || p.height() < 1
        || p.width() > ZeloJpegDecoder::kMaxEdge || p.height() > ZeloJpegDecoder::kMaxEdge
        || p.stride() < p.width() * 4 || qint64(p.stride()) * p.height() > p.length())
        __builtin_trap();
    volatile unsigned sum = p.data()[0] + p.data()[p.length() - 1];
    (void)sum;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One processor of each kind for the whole run, reset for every input,
    // as a stream keeps its processor across frames. The decoder is flushed
    // rather than closed and opened again: opening costs far more than
    // decoding a small input. openDecoder() then restarts the processor's
    // gates (and opens the decoder again, should it have failed).
    static ZeloVdec264* decoder = nullptr;
    static ZeloProcessStreamH264* h264 = []() {
        auto* p = new ZeloProcessStreamH264(QStringLiteral("fuzz"));
        decoder = new ZeloVdec264();
        p->setDecoder(decoder);
        return p;
    }();
    static ZeloProcessStreamMjpeg mjpeg(QStringLiteral("fuzz"));
    decoder->flush();
    h264->openDecoder();
    mjpeg.openDecoder();

    size_t pos = 0;
    while (pos + 2 <= size) {
        size_t length = (size_t(data[pos]) << 8) | data[pos + 1];
        pos += 2;
        if (length > size - pos)
            length = size - pos;
        auto* bytes = new unsigned char[length ? length : 1];
        std::memcpy(bytes, data + pos, length);
        pos += length;
        const ZeloFrame frame(bytes, int(length), ZeloEnum::FRAME_VIDEO);

        const int codec = ZeloProcessStreamBase::frameCodec(frame.data(), frame.length());
        const bool startCode = length >= 4 && bytes[0] == 0 && bytes[1] == 0
                               && (bytes[2] == 1 || (bytes[2] == 0 && bytes[3] == 1));
        if ((codec == ZeloEnum::CODEC_H264) != startCode)
            __builtin_trap();
        if (codec == ZeloEnum::CODEC_H264) {
            // Short frames are the recorder's parameter set answers.
            if (length >= 5 && length <= 99) {
                h264->setSpsPps(QByteArray(reinterpret_cast<const char*>(bytes), int(length)));
                if (h264->isSpsPpsValid() != (h264->getSps().size() >= 5 && h264->getPps().size() >= 5))
                    __builtin_trap();
            }
            if (const ZeloFramePtr picture = h264->processVideoFrame(frame))
                checkPicture(picture.get());
        } else if (codec == ZeloEnum::CODEC_MJPEG) {
            // The picture comes back on the same bytes, or not at all.
            const ZeloFramePtr passed = mjpeg.processVideoFrame(frame);
            if (passed && !passed->sharesBlockWith(frame))
                __builtin_trap();
            if (passed)
                checkJpeg(*passed);
        } else if (codec != ZeloEnum::CODEC_UNKNOWN) {
            __builtin_trap();
        }
    }
    return 0;
}
