#ifndef ZELOPICTURESCALER_H
#define ZELOPICTURESCALER_H

#include <QSize>

#include <vector>

#include "streams/zeloframe.h"

struct AVFrame;
struct SwsContext;

// Turns a decoded picture into one ready to paint: a single libswscale pass
// scales it to the size it is shown at and converts it to 32-bit RGB
// (an Rgb32 frame, what QPainter draws without converting).
//
// The frames are recycled: a frame goes back into use once every other
// handle on it has gone (the display moved on), so a running stream writes
// its pictures into a few buffers instead of a fresh allocation each.
// Nothing ever writes a frame while another handle holds it. The pool holds
// the frames in use and at most kSpareFrames free ones: what a burst made it
// allocate goes once the burst is over.
//
// Used by one thread at a time.
class ZeloPictureScaler
{
public:
    // Largest edge of a target picture.
    static constexpr int kMaxEdge = 8192;
    // Frames kept for reuse; more than this in use at once are allocated.
    static constexpr int kPoolSize = 8;
    // Free frames kept besides the one a picture is written into.
    static constexpr int kSpareFrames = 2;

    ZeloPictureScaler();
    ~ZeloPictureScaler();

    // `picture` converted to `target` (its own size when target is empty);
    // a frame without buffer when the picture or the size is unusable.
    ZeloFrame scale(const AVFrame* picture, QSize target);

    // Frames the scaler allocated since construction (the decoder suite
    // reads it: a scaler stops allocating once its pool is warm).
    int framesAllocated() const { return allocated; }
    // Frames the pool holds now, in use or free.
    int framesPooled() const { return int(pool.size()); }

private:
    ZeloFrame takeFrame(int width, int height);

    SwsContext* context = nullptr;
    // What `context` was made for (source size and format, target size).
    int sourceWidth = 0;
    int sourceHeight = 0;
    int sourceFormat = -1;
    QSize contextTarget;
    std::vector<ZeloFrame> pool;
    int allocated = 0;

    ZeloPictureScaler(const ZeloPictureScaler&) = delete;
    ZeloPictureScaler& operator=(const ZeloPictureScaler&) = delete;
};

#endif // ZELOPICTURESCALER_H
