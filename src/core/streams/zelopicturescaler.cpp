#include "streams/zelopicturescaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/macros.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {
// Rows start on this boundary; the vector writers of libswscale may also
// write this far past the last row.
constexpr int kRowAlign = 64;
constexpr int kSlack = 64;

// JPEG pictures come in the full-range ("J") variants of the YUV formats,
// which libswscale takes only as the plain format with full range set.
AVPixelFormat plainFormat(AVPixelFormat format, bool* fullRange)
{
    *fullRange = true;
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: return AV_PIX_FMT_YUV411P;
    default: *fullRange = false; return format;
    }
}
} // namespace

ZeloPictureScaler::ZeloPictureScaler() = default;

ZeloPictureScaler::~ZeloPictureScaler()
{
    sws_freeContext(context);
}

ZeloFrame ZeloPictureScaler::takeFrame(int width, int height)
{
    const int stride = FFALIGN(width * 4, kRowAlign);
    // A frame only the pool holds is free: nobody can see it being written.
    // One of the right size is taken; besides it at most kSpareFrames free
    // ones stay, and free ones of another size go. A burst (the video coming
    // back after a reconnect, a display that fell behind) grows the pool, and
    // what the burst left free is given back here instead of being kept for
    // the stream's life.
    ZeloFrame taken;
    int spare = 0;
    for (auto it = pool.begin(); it != pool.end();) {
        if (it->handleCount() != 1) {
            ++it;
            continue;
        }
        const bool fits = it->width() == width && it->height() == height && it->stride() == stride;
        if (fits && !taken.data()) {
            taken = *it;
            ++it;
        } else if (fits && spare < kSpareFrames) {
            ++spare;
            ++it;
        } else {
            it = pool.erase(it);
        }
    }
    if (taken.data())
        return taken;
    ZeloFrame fresh(stride * height + kSlack, ZeloEnum::FRAME_VIDEO);
    if (!fresh.setRgb32Picture(width, height, stride))
        return ZeloFrame();   // no buffer
    ++allocated;
    if (int(pool.size()) < kPoolSize)
        pool.push_back(fresh);
    return fresh;
}

ZeloFrame ZeloPictureScaler::scale(const AVFrame* pic, QSize target)
{
    if (!pic || pic->width <= 0 || pic->height <= 0 || pic->width > kMaxEdge || pic->height > kMaxEdge
        || !pic->data[0] || pic->format < 0)
        return ZeloFrame();
    if (target.isEmpty())
        target = QSize(pic->width, pic->height);
    if (target.width() > kMaxEdge || target.height() > kMaxEdge)
        return ZeloFrame();
    if (!context || pic->width != sourceWidth || pic->height != sourceHeight || pic->format != sourceFormat
        || target != contextTarget) {
        sws_freeContext(context);
        bool fullRange = false;
        const AVPixelFormat format = plainFormat(static_cast<AVPixelFormat>(pic->format), &fullRange);
        context = sws_getContext(pic->width, pic->height, format, target.width(), target.height(), AV_PIX_FMT_RGB32,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!context) {
            sourceFormat = -1;
            return ZeloFrame();   // a pixel format the converter does not take
        }
        if (fullRange) {
            int* inTable = nullptr;
            int* table = nullptr;
            int srcRange = 0;
            int dstRange = 0;
            int brightness = 0;
            int contrast = 0;
            int saturation = 0;
            if (sws_getColorspaceDetails(context, &inTable, &srcRange, &table, &dstRange, &brightness, &contrast,
                                         &saturation) >= 0)
                sws_setColorspaceDetails(context, inTable, 1, table, dstRange, brightness, contrast, saturation);
        }
        sourceWidth = pic->width;
        sourceHeight = pic->height;
        sourceFormat = pic->format;
        contextTarget = target;
    }
    ZeloFrame out = takeFrame(target.width(), target.height());
    if (!out.data())
        return out;
    uint8_t* dst[4] = {out.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {out.stride(), 0, 0, 0};
    const int rows = sws_scale(context, pic->data, pic->linesize, 0, pic->height, dst, dstStride);
    if (rows != target.height())
        return ZeloFrame();
    return out;
}
