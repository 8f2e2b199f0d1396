#include "streams/zelovdec264.h"

#include <QDebug>
#include <QThread>

#include <cstring>
#include <memory>
#include <new>

#include "QsLog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/macros.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

// Everything libavcodec and libswscale hand us for one open decoder.
// Allocated zeroed with av_mallocz; the first six members are the decoder's
// own state, the rest is bookkeeping of this implementation.
struct ZeloVdec264Handles
{
    const AVCodec* codec;
    AVCodecContext* context;
    AVCodecParserContext* parser;
    AVFrame* picture;          // the last picture received, or unreferenced
    SwsContext* scaler;        // made for scalerWidth x scalerHeight in scalerFormat
    bool opened;

    AVFrame* received;         // target of avcodec_receive_frame
    AVPacket* packet;          // wraps one access unit of the parser
    int scalerWidth;
    int scalerHeight;
    int scalerFormat;
    int lastWidth;             // size of the last converted picture, 0 before
    int lastHeight;
    uint8_t* scratch;          // padded RGB rows for widths the converter
    int scratchSize;           // cannot write tightly (see convertPicture)
    qint64 pending;            // bytes the parser holds without a finished unit
};

namespace {

constexpr int kLookupAttempts = 3;
constexpr int kOpenAttempts = 5;
constexpr unsigned long kOpenRetryMs = 100;
// The parser and the bit readers of libavcodec may read this far past the
// end of the data; the tail must be zero.
constexpr int kInputPadding = AV_INPUT_BUFFER_PADDING_SIZE;
// Room after the last RGB row for converters that write whole vectors.
constexpr int kOutputSlack = 64;
// libswscale's vector converters handle rows in blocks of pixels: with a
// destination stride of exactly width * 3 they leave the last pixels of a
// row unwritten unless the width is a multiple of the block. Such pictures
// are converted into rows padded by this much and copied out.
constexpr int kRowPadding = 64;
constexpr int kTightWidthMultiple = 16;

// Frees a handle block and everything it holds. No lock, no draining.
void freeHandleBlock(ZeloVdec264Handles* h)
{
    if (!h)
        return;
    avcodec_free_context(&h->context);
    if (h->parser)
        av_parser_close(h->parser);
    av_frame_free(&h->picture);
    av_frame_free(&h->received);
    av_packet_free(&h->packet);
    sws_freeContext(h->scaler);
    av_free(h->scratch);
    av_free(h);
}

} // namespace

// ---------------------------------------------------------------------------

std::atomic<bool> ZeloVdec264::initialized{false};

ZeloVdec264::ZeloVdec264(DisplayTarget target, QObject* parent)
    : QObject(parent), handles(nullptr), displayTarget(std::move(target))
{
    // Codecs register themselves in this libavcodec; all that is left to do
    // once per process is to keep the library quiet.
    if (!initialized.exchange(true))
        av_log_set_level(AV_LOG_QUIET);

    if (open() != 0)
        qDebug("Failed to initialize Vdec 264!!!");
}

ZeloVdec264::~ZeloVdec264()
{
    closeHandles();
}

int ZeloVdec264::open()
{
    if (handles && handles->opened)
        return 0;

    handleLock.lock();
    // A block left behind without `opened` cannot be used; start afresh.
    freeHandleBlock(handles);
    handles = static_cast<ZeloVdec264Handles*>(av_mallocz(sizeof(ZeloVdec264Handles)));
    if (!handles) {
        handleLock.unlock();
        QLOG_ERROR() << "AVcodec open handle is failed due to out of memory";
        return 1;
    }

    ZeloVdec264Handles* h = handles;
    for (int attempt = 0; attempt < kLookupAttempts && !h->codec; ++attempt)
        h->codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    h->parser = av_parser_init(AV_CODEC_ID_H264);

    bool ok = false;
    for (int attempt = 0; h->codec && attempt < kOpenAttempts && !ok; ++attempt) {
        // A context that failed to open is not reused: each attempt gets a
        // fresh one.
        avcodec_free_context(&h->context);
        for (int lookup = 0; lookup < kLookupAttempts && !h->context; ++lookup)
            h->context = avcodec_alloc_context3(h->codec);
        if (!h->context)
            break;
        AVCodecContext* ctx = h->context;
        ctx->workaround_bugs = FF_BUG_AUTODETECT;
        ctx->err_recognition = AV_EF_CRCCHECK;
        ctx->error_concealment = FF_EC_GUESS_MVS | FF_EC_DEBLOCK;
        // One thread: a picture leaves the decoder with the unit that
        // carries it, which keeps live video at the lowest delay.
        ctx->thread_count = 1;
        // libavcodec refuses to allocate anything larger.
        ctx->max_pixels = int64_t(kMaxPictureEdge) * kMaxPictureEdge;

        ok = avcodec_open2(ctx, h->codec, nullptr) == 0;
        if (!ok)
            QThread::msleep(kOpenRetryMs);
    }
    if (ok) {
        h->picture = av_frame_alloc();
        h->received = av_frame_alloc();
        h->packet = av_packet_alloc();
        ok = h->picture && h->received && h->packet;
    }
    if (!ok) {
        handleLock.unlock();
        closeHandles();
        QLOG_ERROR() << "Avcodec open decoder has failed.";
        return 1;
    }

    h->opened = true;
    handleLock.unlock();
    return 0;
}

void ZeloVdec264::close()
{
    closeHandles();
}

void ZeloVdec264::flush()
{
    QMutexLocker locker(&handleLock);
    ZeloVdec264Handles* h = handles;
    if (!h || !h->opened)
        return;
    avcodec_flush_buffers(h->context);
    // The parser keeps the start of an unfinished unit; a new one starts
    // clean (decode() makes it again should this fail).
    if (h->parser)
        av_parser_close(h->parser);
    h->parser = av_parser_init(AV_CODEC_ID_H264);
    h->pending = 0;
    av_frame_unref(h->picture);
    av_frame_unref(h->received);
    h->lastWidth = 0;
    h->lastHeight = 0;
}

void ZeloVdec264::closeHandles()
{
    QMutexLocker locker(&handleLock);
    if (!handles)
        return;
    // Pictures still inside the parser or the decoder would be discarded
    // anyway, so they are not drained first.
    freeHandleBlock(handles);
    handles = nullptr;
}

int ZeloVdec264::decode(const unsigned char* data, int size, int* consumed, int* gotPicture)
{
    if (!handles || !consumed || !gotPicture || size < 0 || !handles->opened) {
        QLOG_ERROR() << "Decoder some object is null"
                     << " Handle:" << static_cast<const void*>(handles)
                     << " consumed:" << static_cast<const void*>(consumed)
                     << " buf_size:" << size
                     << " opened:" << ((handles && handles->opened) ? "true" : "false");
        return -1;
    }
    ZeloVdec264Handles* h = handles;
    if (!h->context) {
        QLOG_ERROR() << "Error in decoding. Context handle is NULL"
                     << " ctx:" << static_cast<const void*>(h->context);
        return -1;
    }
    if (!h->parser) {
        h->parser = av_parser_init(AV_CODEC_ID_H264);
        if (!h->parser) {
            QLOG_ERROR() << "Error in decoding. Parser handle is NULL"
                         << " parser:" << static_cast<const void*>(h->parser);
            return -1;
        }
    }

    uint8_t* unit = nullptr;
    int unitSize = 0;
    *consumed = av_parser_parse2(h->parser, h->context, &unit, &unitSize,
                                 data, data ? size : 0, 0, 0, AV_NOPTS_VALUE);

    if (unitSize <= 0) {
        // Still collecting. Bytes that never end a unit (garbage, a stream
        // without start codes) would grow the parser's buffer without bound:
        // drop them and start over with the next start code.
        h->pending += qMax(*consumed, 0);
        if (h->pending > kMaxPendingBytes) {
            QLOG_WARN() << "Decoder dropped" << h->pending
                        << "bytes without a complete access unit";
            av_parser_close(h->parser);
            h->parser = nullptr;
            h->pending = 0;
        }
        return 0;
    }
    h->pending = 0;

    AVPacket* pkt = h->packet;
    pkt->data = unit;
    pkt->size = unitSize;
    int ret = avcodec_send_packet(h->context, pkt);
    bool failed = false;
    for (int pass = 0; pass < 2; ++pass) {
        // Take every picture the decoder has ready; only the newest is kept.
        for (;;) {
            const int r = avcodec_receive_frame(h->context, h->received);
            if (r < 0) {
                if (r != AVERROR(EAGAIN) && r != AVERROR_EOF)
                    failed = true;
                break;
            }
            av_frame_unref(h->picture);
            av_frame_move_ref(h->picture, h->received);
            *gotPicture = 1;
        }
        // The decoder refuses input only while output waits; now that it
        // has been taken, the unit is offered once more.
        if (ret != AVERROR(EAGAIN))
            break;
        ret = avcodec_send_packet(h->context, pkt);
    }
    av_packet_unref(pkt);
    return (ret < 0 || failed) ? 1 : 0;
}

ZeloFramePtr ZeloVdec264::decodeFrame(const ZeloFrame& frame)
{
    if (!frame.data() || frame.length() <= 0)
        return nullptr;
    if (!handles) {
        QLOG_ERROR() << "decoder open had failed - null handle";
        return nullptr;
    }

    const int length = frame.length();
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[size_t(length) + kInputPadding]);
    if (!copy)
        return nullptr;
    std::memcpy(copy.get(), frame.data(), size_t(length));
    std::memset(copy.get() + length, 0, kInputPadding);

    int gotPicture = 0;
    int result = 0;
    int offset = 0;
    int idle = 0;
    while (offset < length) {
        int consumed = 0;
        result = decode(copy.get() + offset, length - offset, &consumed, &gotPicture);
        if (result < 0) {
            QLOG_ERROR() << "Error in decoding. Parser/Context handle is NULL";
            return nullptr;
        }
        if (consumed < 0 || consumed > length - offset)
            break;
        // The parser may take nothing while it hands out a unit that ended
        // inside earlier data; it never does so twice in a row on sane
        // input. Anything else is treated as a stuck parser.
        if (consumed == 0) {
            if (++idle > 4)
                break;
        } else {
            idle = 0;
        }
        offset += consumed;
    }

    if (result != 0 || !gotPicture)
        return nullptr;
    return convertPicture();
}

ZeloFramePtr ZeloVdec264::convertPicture()
{
    ZeloVdec264Handles* h = handles;
    AVFrame* pic = h->picture;
    const int width = pic->width;
    const int height = pic->height;
    if (width <= 0 || height <= 0 || width > kMaxPictureEdge || height > kMaxPictureEdge
        || !pic->data[0] || pic->format < 0) {
        av_frame_unref(pic);
        return nullptr;
    }
    // A picture the decoder had to patch up (broken or missing slices, hidden
    // by error concealment) is not shown; the next intact one is.
    if (pic->decode_error_flags != 0 || (pic->flags & AV_FRAME_FLAG_CORRUPT)) {
        av_frame_unref(pic);
        return nullptr;
    }

    if (h->lastWidth != 0 && (width != h->lastWidth || height != h->lastHeight))
        QLOG_DEBUG() << "Decoder stream change detected. Resetting the decoder";
    h->lastWidth = width;
    h->lastHeight = height;

    const QSize target = displayTarget ? displayTarget() : QSize();
    if (target.isValid()) {
        ZeloFrame shown = displayPictures.scale(pic, target);
        av_frame_unref(pic);
        return shown.data() ? std::make_unique<ZeloFrame>(shown) : nullptr;
    }

    if (!h->scaler || width != h->scalerWidth || height != h->scalerHeight
        || pic->format != h->scalerFormat) {
        sws_freeContext(h->scaler);
        h->scaler = sws_getContext(width, height, static_cast<AVPixelFormat>(pic->format),
                                   width, height, AV_PIX_FMT_RGB24, SWS_BILINEAR,
                                   nullptr, nullptr, nullptr);
        h->scalerWidth = width;
        h->scalerHeight = height;
        h->scalerFormat = pic->format;
        if (!h->scaler) {
            // A pixel format the converter does not take: no pictures.
            av_frame_unref(pic);
            return nullptr;
        }
    }

    const int rowBytes = width * 3;
    const int bytes = rowBytes * height;   // at most 8192 * 8192 * 3, fits an int
    const bool tight = width % kTightWidthMultiple == 0;
    const int paddedStride = FFALIGN(rowBytes, kRowPadding) + kRowPadding;
    if (!tight) {
        const int64_t need = int64_t(paddedStride) * height + kOutputSlack;
        if (need > h->scratchSize) {
            av_freep(&h->scratch);
            h->scratchSize = 0;
            h->scratch = static_cast<uint8_t*>(av_malloc(size_t(need)));
            if (!h->scratch) {
                qDebug("No memory for raw frame");
                av_frame_unref(pic);
                return nullptr;
            }
            h->scratchSize = int(need);
        }
    }

    unsigned char* rgb = new (std::nothrow) unsigned char[size_t(bytes) + kOutputSlack];
    if (!rgb) {
        qDebug("No memory for raw frame");
        av_frame_unref(pic);
        return nullptr;
    }

    uint8_t* dst[4] = {tight ? rgb : h->scratch, nullptr, nullptr, nullptr};
    int dstStride[4] = {tight ? rowBytes : paddedStride, 0, 0, 0};
    const int rows = sws_scale(h->scaler, pic->data, pic->linesize, 0, height, dst, dstStride);
    // The picture's buffer goes back to the decoder's pool right away.
    av_frame_unref(pic);
    if (rows != height) {
        delete[] rgb;
        return nullptr;
    }
    if (!tight) {
        for (int y = 0; y < height; ++y)
            std::memcpy(rgb + size_t(y) * rowBytes, h->scratch + size_t(y) * paddedStride, size_t(rowBytes));
    }

    auto out = std::make_unique<ZeloFrame>(rgb, bytes, ZeloEnum::FRAME_VIDEO);
    out->setRgb24Picture(width, height);
    return out;
}
