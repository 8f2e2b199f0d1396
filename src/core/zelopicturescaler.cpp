#include "zelopicturescaler.h"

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
} // namespace

ZeloPictureScaler::ZeloPictureScaler() = default;

ZeloPictureScaler::~ZeloPictureScaler()
{
    sws_freeContext(context);
}

ZeloFrame ZeloPictureScaler::takeFrame(int width, int height)
{
    const int stride = FFALIGN(width * 4, kRowAlign);
    for (const ZeloFrame& f : pool) {
        // Only the pool holds it: nobody can see it being written.
        if (f.d->ref.loadAcquire() == 1 && f.d->width == width && f.d->height == height && f.d->stride == stride)
            return f;
    }
    ZeloFrame fresh(stride * height + kSlack, ZeloEnum::FRAME_VIDEO);
    if (!fresh.d->data)
        return ZeloFrame();
    ++allocated;
    fresh.d->length = stride * height;
    fresh.d->width = width;
    fresh.d->height = height;
    fresh.d->stride = stride;
    fresh.d->layout = ZeloFrameData::LAYOUT_RGB32;
    // Keep it for reuse, in place of a frame of another size or, while the
    // pool is not full, in addition.
    for (ZeloFrame& f : pool) {
        if (f.d->ref.loadAcquire() == 1 && (f.d->width != width || f.d->height != height)) {
            f = fresh;
            return fresh;
        }
    }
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
    context = sws_getCachedContext(context, pic->width, pic->height, static_cast<AVPixelFormat>(pic->format),
                                   target.width(), target.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                   nullptr, nullptr);
    if (!context)
        return ZeloFrame();   // a pixel format the converter does not take
    ZeloFrame out = takeFrame(target.width(), target.height());
    if (!out.d->data)
        return out;
    uint8_t* dst[4] = {out.d->data, nullptr, nullptr, nullptr};
    int dstStride[4] = {out.d->stride, 0, 0, 0};
    const int rows = sws_scale(context, pic->data, pic->linesize, 0, pic->height, dst, dstStride);
    if (rows != target.height())
        return ZeloFrame();
    return out;
}
