// Cost of decoding H.264 to RGB through ZeloVdec264, fed one access unit
// at a time as the frame-pull stream does, against a plain libavcodec +
// libswscale loop over the same clip (the baseline), measured in the same
// run. Usage: bench_vdec264 [rounds] [clip name under tests/data]
#include <QByteArray>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "clips.h"
#include "zelovdec264.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace {

// Decodes every picture of the clip with the library alone; returns the
// number of pictures converted.
int baseline(const QByteArray& clip)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    avcodec_open2(ctx, codec, nullptr);
    SwsContext* sws = nullptr;
    std::vector<uint8_t> rgb;
    int pictures = 0;

    auto receive = [&]() {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            sws = sws_getCachedContext(sws, frame->width, frame->height,
                                       AVPixelFormat(frame->format), frame->width, frame->height,
                                       AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
            rgb.resize(size_t(frame->width) * frame->height * 3 + 64);
            uint8_t* dst[4] = {rgb.data(), nullptr, nullptr, nullptr};
            int stride[4] = {frame->width * 3, 0, 0, 0};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
            ++pictures;
        }
    };

    QByteArray padded = clip;
    padded.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, '\0'));
    const auto* data = reinterpret_cast<const uint8_t*>(padded.constData());
    int left = clip.size();
    for (bool flushed = false; !flushed;) {
        flushed = left == 0;   // a call without data lets the last unit out
        uint8_t* unit = nullptr;
        int unitSize = 0;
        const int used = av_parser_parse2(parser, ctx, &unit, &unitSize, data, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        data += used;
        left -= used;
        if (unitSize > 0) {
            packet->data = unit;
            packet->size = unitSize;
            avcodec_send_packet(ctx, packet);
            receive();
        }
    }
    sws_freeContext(sws);
    av_packet_free(&packet);
    av_frame_free(&frame);
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return pictures;
}

int throughDecoder(const QList<QByteArray>& units)
{
    ZeloVdec264 decoder(nullptr, nullptr, nullptr);
    int pictures = 0;
    auto feed = [&](const QByteArray& run) {
        auto* buffer = new unsigned char[size_t(run.size())];
        std::memcpy(buffer, run.constData(), size_t(run.size()));
        ZeloFrame input(buffer, run.size(), ZeloEnum::FRAME_VIDEO);
        std::unique_ptr<ZeloFrame> picture(decoder.decodeFrame(&input));
        pictures += picture ? 1 : 0;
    };
    for (const QByteArray& unit : units)
        feed(unit);
    feed(QByteArray::fromHex("0000000109f0"));   // lets the last picture out
    return pictures;
}

} // namespace

int main(int argc, char** argv)
{
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    const QString name = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("high.h264");
    const QByteArray clip = TestClips::readData(name);
    if (clip.isEmpty())
        return 1;
    const QList<QByteArray> units = TestClips::accessUnits(clip);
    av_log_set_level(AV_LOG_QUIET);

    // Warm both paths up once, then alternate them round by round.
    const int expected = baseline(clip);
    if (throughDecoder(units) != expected) {
        out << "picture counts differ: " << expected << " " << throughDecoder(units) << "\n";
        return 1;
    }
    qint64 baseNs = 0;
    qint64 decoderNs = 0;
    QElapsedTimer timer;
    for (int r = 0; r < rounds; ++r) {
        timer.start();
        baseline(clip);
        baseNs += timer.nsecsElapsed();
        timer.start();
        throughDecoder(units);
        decoderNs += timer.nsecsElapsed();
    }
    const qint64 frames = qint64(rounds) * expected;
    out << name << ": " << expected << " pictures x " << rounds << " rounds\n";
    out << "libavcodec + swscale (baseline): " << baseNs / frames / 1000.0 << " us per picture\n";
    out << "ZeloVdec264:                     " << decoderNs / frames / 1000.0 << " us per picture\n";
    out << "ratio ZeloVdec264/baseline:      " << double(decoderNs) / double(baseNs) << "\n";
    return 0;
}
