#ifndef ZELOJPEGDECODER_H
#define ZELOJPEGDECODER_H

#include <QSize>

#include <vector>

#include "streams/zeloframe.h"
#include "streams/zelopicturescaler.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

// Decodes the JPEG pictures of a stream on the stream's own thread, straight
// to pictures ready to paint at the size they are shown (libavcodec, one
// thread, then one scaling pass; see ZeloPictureScaler).
//
// A picture is untrusted input: bytes that are no JPEG picture, or a header
// that claims more than 8192 pixels a side, give a frame without buffer and
// nothing is allocated for them.
//
// Used by one thread at a time.
class ZeloJpegDecoder
{
public:
    static constexpr int kMaxEdge = ZeloPictureScaler::kMaxEdge;

    ZeloJpegDecoder();
    ~ZeloJpegDecoder();

    // One JFIF picture in; a LAYOUT_RGB32 frame of `target` size (the
    // picture's own size when target is empty) out.
    ZeloFrame decode(const ZeloFrame& jpeg, QSize target);

    const ZeloPictureScaler& scaler() const { return pictures; }

private:
    bool open();

    AVCodecContext* context = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    std::vector<unsigned char> input;   // the picture with zeroed padding behind it
    ZeloPictureScaler pictures;

    ZeloJpegDecoder(const ZeloJpegDecoder&) = delete;
    ZeloJpegDecoder& operator=(const ZeloJpegDecoder&) = delete;
};

#endif // ZELOJPEGDECODER_H
