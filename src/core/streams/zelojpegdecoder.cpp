/*
 * Runs one libavcodec MJPEG decoder per thread, opened at the first decode, and hands each decoded
 * picture to its own scaler to become an Rgb32 frame. Bad bytes, a failed open, an oversized
 * picture and a decode error flag each give a frame without buffer.
 */
#include "streams/zelojpegdecoder.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
}

ZeloJpegDecoder::ZeloJpegDecoder() = default;

ZeloJpegDecoder::~ZeloJpegDecoder()
{
    avcodec_free_context(&context);
    av_frame_free(&picture);
    av_packet_free(&packet);
}

bool ZeloJpegDecoder::open()
{
    // Opening happens once: after the first success, later calls return at once.
    if (context)
        return true;
    av_log_set_level(AV_LOG_QUIET);   // a broken picture is dropped, not reported by the library
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    if (!codec)
        return false;
    context = avcodec_alloc_context3(codec);
    picture = av_frame_alloc();
    packet = av_packet_alloc();
    if (!context || !picture || !packet) {
        avcodec_free_context(&context);
        return false;
    }
    context->thread_count = 1;
    // Refused before anything of that size is allocated.
    context->max_pixels = int64_t(kMaxEdge) * kMaxEdge;
    // After a failed open the context is null again, so decode returns a frame without buffer.
    if (avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return false;
    }
    return true;
}

ZeloJpegDecoder& ZeloJpegDecoder::forThisThread()
{
    thread_local ZeloJpegDecoder decoder;
    return decoder;
}

ZeloFrame ZeloJpegDecoder::decode(const ZeloFrame& jpeg, QSize target)
{
    if (jpeg.format() != ZeloFrameFormat::Jpeg)
        return ZeloFrame();
    return decode(jpeg.data(), jpeg.length(), target);
}

ZeloFrame ZeloJpegDecoder::decode(const unsigned char* data, int size, QSize target)
{
    if (!data || size <= 0 || !open())
        return ZeloFrame();
    const size_t length = size_t(size);
    // libavcodec requires AV_INPUT_BUFFER_PADDING_SIZE zeroed bytes after packet data. The vector
    // is reused from call to call, so it only grows.
    input.resize(length + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(input.data(), data, length);
    std::memset(input.data() + length, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    packet->data = input.data();
    packet->size = int(length);
    int ret = avcodec_send_packet(context, packet);
    // The packet points into `input` only for the send, and clearing it keeps the packet from
    // holding that pointer afterwards.
    packet->data = nullptr;
    packet->size = 0;
    if (ret < 0) {
        // A refused packet flushes the decoder, so nothing of it carries into the next picture.
        avcodec_flush_buffers(context);
        return ZeloFrame();
    }
    ret = avcodec_receive_frame(context, picture);
    if (ret < 0)
        return ZeloFrame();
    ZeloFrame out;
    // A picture over the edge or with decode errors is still unreferenced below, and `out` stays a
    // frame without buffer.
    if (picture->width <= kMaxEdge && picture->height <= kMaxEdge && picture->decode_error_flags == 0)
        out = pictures.scale(picture, target);
    av_frame_unref(picture);
    return out;
}
