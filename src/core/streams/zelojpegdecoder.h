#ifndef ZELOJPEGDECODER_H
#define ZELOJPEGDECODER_H

#include <QSize>

#include <vector>

#include "streams/zeloframe.h"
#include "streams/zelopicturescaler.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

// The one way a JPEG picture becomes pixels in this program: a stream's
// pictures on the stream's own thread, straight to pictures ready to paint
// at the size they are shown; a picture the GUI gets as JPEG (no display
// size known yet, an ePTZ crop, a stream's last frame, an IP camera's
// pictures); the ePTZ crop of a JPEG picture; a camera's thumbnail. It uses
// libavcodec (one thread), then one scaling pass (see ZeloPictureScaler).
//
// A picture is untrusted input: bytes that are no JPEG picture, or a header
// that claims more than 8192 pixels a side, give a frame without buffer.
//
// Used by one thread at a time: every caller takes the one of its own
// thread from forThisThread() (a stream's thread for its frame output and
// its ePTZ renderer, the GUI thread for tiles and thumbnails); nothing
// keeps one of its own.
class ZeloJpegDecoder
{
public:
    static constexpr int kMaxEdge = ZeloPictureScaler::kMaxEdge;

    ZeloJpegDecoder();
    ~ZeloJpegDecoder();

    // One JPEG picture in: a frame of format Jpeg (any other frame is
    // refused), or the bytes of one. An Rgb32 frame of `target` size (the
    // picture's own size when target is empty) out; a frame without buffer
    // when there is no picture. The frames out are recycled (see
    // ZeloPictureScaler): one is rewritten only once nobody holds it.
    ZeloFrame decode(const ZeloFrame& jpeg, QSize target);
    ZeloFrame decode(const unsigned char* data, int length, QSize target);

    // The calling thread's decoder, made at its first use and gone with the
    // thread.
    static ZeloJpegDecoder& forThisThread();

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
