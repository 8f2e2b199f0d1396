#ifndef ZELOPROCESSSTREAMMJPEG_H
#define ZELOPROCESSSTREAMMJPEG_H

#include "base/zeloenum.h"
#include "streams/zeloprocessstreambase.h"

// Constant JPEG tables written into every rebuilt header: the quantisation
// tables K.1 (luminance) and K.2 (chrominance) of ITU-T T.81 Annex K in
// zigzag order, as RFC 2435 Appendix A scales them, and the Huffman tables of
// K.3 to K.6 as code-length counts and symbols.
namespace JpegPrivate {
extern const unsigned char defaultQuantizers[128];
extern const unsigned char lum_dc_codelens[16];
extern const unsigned char lum_dc_symbols[12];
extern const unsigned char lum_ac_codelens[16];
extern const unsigned char lum_ac_symbols[162];
extern const unsigned char chm_dc_codelens[16];
extern const unsigned char chm_dc_symbols[12];
extern const unsigned char chm_ac_codelens[16];
extern const unsigned char chm_ac_symbols[162];

// The 128 table bytes (luminance, then chrominance) for a Q below 128, as
// RFC 2435 Appendix A computes them.
void makeQuantizers(int q, unsigned char tables[128]);
} // namespace JpegPrivate

// Motion JPEG payload processor. From RTP (RFC 2435) it rebuilds a complete
// JFIF picture per frame: the payload carries no JPEG headers, so the header
// (quantisation and Huffman tables, frame and scan headers, and a restart
// interval for the restart-marker types) is written from the few fields of
// each frame's first packet, the entropy-coded data of the fragments is
// appended behind it, and the picture, closed with an end-of-image marker, is
// returned at the frame's last packet (RTP marker bit). From the frame-pull
// path it receives complete JFIF pictures and passes them on. Nothing is
// decoded here: the GUI decodes the pictures.
//
// A picture is only delivered when every one of its packets arrived in order
// with fragment offsets that follow each other; anything else (a lost or
// reordered packet, a truncated or inconsistent header, a picture too large
// for the buffer) drops the picture and waits for the next frame's first
// packet.
class ZeloProcessStreamMjpeg : public ZeloProcessStreamBase
{
    Q_OBJECT
public:
    // Bytes of the rebuilt header; a restart-marker type adds 6 bytes for its
    // restart interval segment.
    static constexpr int kHeaderSize = 623;

    explicit ZeloProcessStreamMjpeg(const QString& streamName, QObject* parent = nullptr);
    ~ZeloProcessStreamMjpeg() override;

    int getStreamFormat() const override { return ZeloEnum::STREAM_FORMAT_JPEG; }
    // Forgets the sequence and any tables sent earlier, and waits for a
    // frame's first packet.
    void openDecoder() override;
    void closeDecoder() override {}
    void setSpsPps(const QByteArray&) override {}
    bool isSpsPpsValid() const override { return true; }
    // One RTP packet in; a new FRAME_JPEG frame holding one complete picture
    // (format Jpeg), or null.
    ZeloFramePtr assembleAndProcessVideoFrame(const unsigned char* packet, int length) override;
    // A pulled picture: null for a frame of 59 bytes or fewer or one without
    // its end-of-image marker; otherwise a new handle on the same bytes,
    // which are marked as a Jpeg picture.
    ZeloFramePtr processVideoFrame(const ZeloFrame& frame) override;

private:
    bool allocateFrameBuffer();
    // Discards the picture in progress; the next frame's first packet starts anew.
    void dropPicture();
    // Writes the header for a new picture and returns its length.
    int writeHeader(int type, int width, int height, const unsigned char tables[128], int restartInterval);

    unsigned char* frameBuffer = nullptr;   // kFrameBufferSize bytes
    int frameLength = 0;                    // bytes of the picture in progress
    int nextOffset = 0;                     // fragment offset the next packet must carry
    bool waitingForSync = true;             // no picture in progress

    // In-band tables of the last picture with a Q from 128 to 254: later
    // frames with the same Q may leave them out (RFC 2435 section 3.1.8).
    int cachedQ = -1;
    unsigned char cachedTables[128];
};

#endif // ZELOPROCESSSTREAMMJPEG_H
