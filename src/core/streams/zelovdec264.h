#ifndef ZELOVDEC264_H
#define ZELOVDEC264_H

#include <QMutex>
#include <QObject>

#include <atomic>

#include "streams/zeloframe.h"
#include "streams/zelopicturescaler.h"

class ZeloStreamBase;
class ZeloProcessStreamH264;

// The decoder interface of a stream: input frames in, pictures out.
// Frames travel as heap-allocated ZeloFrame*; a returned frame belongs to
// the caller, the input frame is never taken over.
class ZeloDecoderBase : public QObject
{
    Q_OBJECT
public:
    ZeloDecoderBase(ZeloStreamBase* stream, QObject* parent);

    // 0 on success (or when already open), non-zero on failure.
    virtual int open() = 0;
    // Releases every decoding resource; open() may follow.
    virtual void close() = 0;
    // One input run in, a new picture or null out.
    virtual ZeloFrame* decodeFrame(ZeloFrame* frame) = 0;

protected:
    ZeloStreamBase* stream;   // the owning stream, not owned
};

// A decoder serving an H.264 payload processor. On its own it decodes
// nothing: decodeFrame hands its argument back.
class ZeloDecoderH264 : public ZeloDecoderBase
{
    Q_OBJECT
public:
    ZeloDecoderH264(ZeloStreamBase* stream, ZeloProcessStreamH264* processor, QObject* parent);

    ZeloFrame* decodeFrame(ZeloFrame* frame) override;

protected:
    ZeloProcessStreamH264* processor;   // the processor fed by this decoder, not owned
};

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
// Output: a new ZeloFrame of type FRAME_VIDEO holding width * height * 3
// bytes (R, G, B per pixel, rows top to bottom, no padding), with width and
// height set. Pictures above 8192 x 8192 are refused. While the stream's
// displays ask for pictures ready to paint (ZeloStreamBase::displayTarget),
// the output is instead a LAYOUT_RGB32 frame of that size, converted and
// scaled in one pass straight from the decoder's picture.
//
// One decoder is driven by one thread at a time; open() and close() may
// be called from the owner's thread while no decodeFrame() runs.
class ZeloVdec264 : public ZeloDecoderH264
{
    Q_OBJECT
public:
    // Largest picture edge accepted, in pixels.
    static constexpr int kMaxPictureEdge = 8192;
    // Bytes the parser may hold without completing an access unit before
    // it is reset (the data then is garbage or a unit no recorder sends).
    static constexpr int kMaxPendingBytes = 16 * 1024 * 1024;

    ZeloVdec264(ZeloStreamBase* stream, ZeloProcessStreamH264* processor, QObject* parent);
    ~ZeloVdec264() override;

    int open() override;
    void close() override;
    // Forgets the stream decoded so far without closing: bytes held by the
    // parser, pictures inside the decoder and its reference pictures. The
    // next run is decoded as by a freshly opened decoder, from an IDR on;
    // only parameter sets already seen stay known (a new stream sends its
    // own before its first picture). Cheaper than close() and open().
    // Nothing happens on a closed decoder. Same thread rules as open().
    void flush();
    ZeloFrame* decodeFrame(ZeloFrame* frame) override;

private:
    // One parser step over `data` and, when it completes an access unit,
    // one decoder step. Sets *consumed to the bytes the parser took and
    // *gotPicture to 1 when a picture was received (never clears it).
    // -1 when a handle is missing, 1 when the decoder rejected the unit,
    // otherwise 0.
    int decode(const unsigned char* data, int size, int* consumed, int* gotPicture);
    void closeHandles();
    ZeloFrame* convertPicture();

    ZeloVdec264Handles* handles;
    QMutex handleLock;
    // Pictures at the size the stream's displays show them (see
    // ZeloStreamBase::displayTarget); decoding thread only.
    ZeloPictureScaler displayPictures;

    static std::atomic<bool> initialized;

    Q_DISABLE_COPY(ZeloVdec264)
};

#endif // ZELOVDEC264_H
