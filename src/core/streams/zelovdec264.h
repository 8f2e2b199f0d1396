#ifndef ZELOVDEC264_H
#define ZELOVDEC264_H

#include <QMutex>
#include <QObject>

#include <QSize>

#include <atomic>
#include <functional>

#include "streams/zeloframe.h"
#include "streams/zelopicturescaler.h"
#include "streams/zeloprocessstreambase.h"

struct ZeloVdec264Handles;

// H.264 to packed RGB24 through libavcodec (parser and decoder) and
// libswscale.
//
// Input: byte runs in Annex-B form, each starting with a 00 00 00 01 (or
// 00 00 01) start code: single NAL units as rebuilt from RTP, or whole
// access units as pulled from the recorder. The parser groups the bytes
// into access units; an access unit is decoded once the start of the next
// one has been seen, so a picture comes out with the run that follows it.
//
// Output: a new ZeloFrame of type FRAME_VIDEO holding an Rgb24 picture
// (width * height * 3 bytes, R, G, B per pixel, rows top to bottom, no
// padding); the caller owns it, and the input stays the caller's.
// Pictures above 8192 x 8192 are refused. While the display target handed
// in at construction gives a valid size (the stream's displays ask for
// pictures ready to paint), the output is instead an Rgb32 frame of
// that size, converted and scaled in one pass straight from the decoder's
// picture; an empty valid size keeps the picture's own size.
//
// One decoder is driven by one thread at a time; open() and close() may
// be called from the owner's thread while no decodeFrame() runs.
class ZeloVdec264 : public QObject
{
    Q_OBJECT
public:
    // Largest picture edge accepted, in pixels.
    static constexpr int kMaxPictureEdge = 8192;
    // Bytes the parser may hold without completing an access unit before
    // it is reset (the data then is garbage or a unit no recorder sends).
    static constexpr int kMaxPendingBytes = 16 * 1024 * 1024;

    // The size decoded pictures are delivered at, asked once per picture on
    // the decoding thread (invalid: RGB24 at the picture's own size).
    using DisplayTarget = std::function<QSize()>;

    explicit ZeloVdec264(DisplayTarget displayTarget = DisplayTarget(), QObject* parent = nullptr);
    ~ZeloVdec264() override;

    // 0 on success (or when already open), non-zero on failure.
    int open();
    // Releases every decoding resource; open() may follow.
    void close();
    // Forgets the stream decoded so far without closing: bytes held by the
    // parser, pictures inside the decoder and its reference pictures. The
    // next run is decoded as by a freshly opened decoder, from an IDR on;
    // only parameter sets already seen stay known (a new stream sends its
    // own before its first picture). Cheaper than close() and open().
    // Nothing happens on a closed decoder. Same thread rules as open().
    void flush();
    // One input run in, a new picture or null out.
    ZeloFramePtr decodeFrame(const ZeloFrame& frame);

private:
    // One parser step over `data` and, when it completes an access unit,
    // one decoder step. Sets *consumed to the bytes the parser took and
    // *gotPicture to 1 when a picture was received (never clears it).
    // -1 when a handle is missing, 1 when the decoder rejected the unit,
    // otherwise 0.
    int decode(const unsigned char* data, int size, int* consumed, int* gotPicture);
    void closeHandles();
    ZeloFramePtr convertPicture();

    ZeloVdec264Handles* handles;
    QMutex handleLock;
    DisplayTarget displayTarget;
    // Pictures at the size the displays show them; decoding thread only.
    ZeloPictureScaler displayPictures;

    static std::atomic<bool> initialized;

    Q_DISABLE_COPY(ZeloVdec264)
};

#endif // ZELOVDEC264_H
