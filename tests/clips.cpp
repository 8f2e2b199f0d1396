/*
 * Test helpers for H.264 Annex-B clips. readData loads a file from the test data folder.
 * splitAnnexB cuts a stream at its start codes, and nalType reads each unit's header. accessUnits
 * builds on both to group units into pictures. referenceDecode decodes a whole stream
 * independently with libavcodec and converts each frame to an RGB888 QImage for comparison.
 */
#include "clips.h"

#include <QFile>
#include <QtGlobal>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace TestClips {

QByteArray readData(const QString& name)
{
    QString dir = qEnvironmentVariable("ZELO_TEST_DATA");
    if (dir.isEmpty())
        dir = QStringLiteral(ZELO_TEST_DATA_DIR);
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("TestClips: cannot read %s", qPrintable(file.fileName()));
        return QByteArray();
    }
    return file.readAll();
}

QList<QByteArray> splitAnnexB(const QByteArray& annexB)
{
    const auto* d = reinterpret_cast<const unsigned char*>(annexB.constData());
    const int n = annexB.size();

    // Start offsets (including the start code) of every unit.
    QList<int> starts;
    int payloadStart = 0;   // first byte after the previous start code
    // The bound keeps all three bytes of a candidate start code inside the stream.
    for (int i = 0; i + 2 < n; ++i) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            int start = i;
            // The extra zero is counted only when it lies after the previous start code. For 00 00
            // 00 01 at offset 0, the match at i=1 takes start 0.
            if (i > payloadStart && d[i - 1] == 0)
                start = i - 1;   // four-byte start code
            starts.append(start);
            payloadStart = i + 3;
            // Together with the loop's ++i, scanning resumes right after the 01 byte.
            i += 2;
        }
    }

    QList<QByteArray> units;
    for (int k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts[k + 1] : n;
        units.append(annexB.mid(starts[k], end - starts[k]));
    }
    return units;
}

int nalType(const QByteArray& unit)
{
    int i = 0;
    while (i < unit.size() && unit[i] == 0)
        ++i;
    if (i + 1 >= unit.size() || unit[i] != 1)
        return -1;
    // The low five bits of the header byte are nal_unit_type, e.g. 0x65 gives 5 and 0x67 gives 7.
    return static_cast<unsigned char>(unit[i + 1]) & 0x1f;
}

namespace {

// Type 1 is a non-IDR slice and type 5 an IDR slice.
bool isSlice(int type) { return type == 1 || type == 5; }

// A slice whose first_mb_in_slice is 0 (ue(v) code "1") starts a picture.
bool startsPicture(const QByteArray& unit)
{
    int i = 0;
    while (i < unit.size() && unit[i] == 0)
        ++i;
    // unit[i] is the 01 byte and i+1 the header, so i+2 is the first slice-header byte. Its top
    // bit is set (e.g. 0x88) only when first_mb_in_slice is 0.
    return i + 2 < unit.size() && (static_cast<unsigned char>(unit[i + 2]) & 0x80);
}

// Units that may only come before the first slice of a picture.
bool opensAccessUnit(int type)
{
    return type == 6 || type == 7 || type == 8 || type == 9 || (type >= 14 && type <= 18);
}

} // namespace

QList<QByteArray> accessUnits(const QByteArray& annexB)
{
    QList<QByteArray> result;
    QByteArray current;
    bool hasSlice = false;
    const QList<QByteArray> units = splitAnnexB(annexB);
    for (const QByteArray& unit : units) {
        const int type = nalType(unit);
        // No boundary occurs until the current group holds a slice, so parameter sets stay with
        // the picture that follows them. For SPS, PPS, IDR, SEI, slice, the first unit is
        // SPS+PPS+IDR and the SEI opens the next one.
        const bool boundary = hasSlice
            && (opensAccessUnit(type) || (isSlice(type) && startsPicture(unit)));
        if (boundary) {
            result.append(current);
            current.clear();
            hasSlice = false;
        }
        current.append(unit);
        hasSlice = hasSlice || isSlice(type);
    }
    // A stream without any start code yields an empty list.
    if (!current.isEmpty())
        result.append(current);
    return result;
}

namespace {

QImage toImage(const AVFrame* frame)
{
    QImage image(frame->width, frame->height, QImage::Format_RGB888);
    SwsContext* sws = sws_getContext(frame->width, frame->height,
                                     static_cast<AVPixelFormat>(frame->format),
                                     frame->width, frame->height, AV_PIX_FMT_RGB24,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws || image.isNull()) {
        sws_freeContext(sws);
        return QImage();
    }
    // Rows with generous padding: libswscale's vector code may write past
    // the row (and skip its tail when the stride leaves no room).
    const int rowBytes = frame->width * 3;
    // The stride is rowBytes rounded down to a multiple of 64, plus 128. For width 100: 300 bytes,
    // 300 % 64 = 44, stride 384, leaving 84 spare bytes (always 65 to 128).
    const int stride = rowBytes + 128 - rowBytes % 64;
    QByteArray rows(stride * frame->height + 128, '\0');
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(rows.data()), nullptr, nullptr, nullptr};
    int dstStride[4] = {stride, 0, 0, 0};
    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    sws_freeContext(sws);
    // Copied one row at a time because the QImage's scan lines have their own stride.
    for (int y = 0; y < frame->height; ++y)
        std::memcpy(image.scanLine(y), rows.constData() + y * stride, size_t(rowBytes));
    return image;
}

void receiveAll(AVCodecContext* ctx, AVFrame* frame, QList<QImage>& out)
{
    // Takes every frame the decoder has ready and unreferences each one so the AVFrame can be
    // reused.
    while (avcodec_receive_frame(ctx, frame) == 0) {
        out.append(toImage(frame));
        av_frame_unref(frame);
    }
}

} // namespace

QList<QImage> referenceDecode(const QByteArray& annexB)
{
    QList<QImage> out;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // On any setup failure the result is an empty list; the frees below run on both paths.
    if (!ctx || !parser || !frame || !packet || avcodec_open2(ctx, codec, nullptr) < 0) {
        qWarning("TestClips: cannot set up the reference decoder");
    } else {
        // The parser wants zeroed padding after its input.
        QByteArray padded = annexB;
        padded.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, '\0'));
        const auto* data = reinterpret_cast<const uint8_t*>(padded.constData());
        // Counts only the real input, not the padding.
        int left = annexB.size();
        bool flushed = false;
        while (!flushed) {
            uint8_t* unit = nullptr;
            int unitSize = 0;
            const int used = av_parser_parse2(parser, ctx, &unit, &unitSize, data, left,
                                              AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
            // Set from the remaining length before this call. Once input is exhausted, one more
            // call runs with zero bytes, which releases the parser's last buffered unit, and then
            // the loop ends.
            flushed = left == 0;
            data += used;
            left -= used;
            if (unitSize > 0) {
                packet->data = unit;
                packet->size = unitSize;
                avcodec_send_packet(ctx, packet);
                receiveAll(ctx, frame, out);
            }
        }
        // An empty packet starts draining, so frames the decoder still holds are collected.
        avcodec_send_packet(ctx, nullptr);
        receiveAll(ctx, frame, out);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    if (parser)
        av_parser_close(parser);
    avcodec_free_context(&ctx);
    return out;
}

} // namespace TestClips
