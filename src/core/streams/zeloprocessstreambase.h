#ifndef ZELOPROCESSSTREAMBASE_H
#define ZELOPROCESSSTREAMBASE_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

#include "streams/zeloframe.h"

// A frame handed out by a processor or decoder: the caller's alone; null
// when nothing is finished.
using ZeloFramePtr = std::unique_ptr<ZeloFrame>;

// A stream's payload processor, chosen by codec (ZeloProcessStreamH264,
// ZeloProcessStreamMjpeg). It turns RTP packets of the video track, or whole
// frames pulled from a recorder, into what the stream hands to the GUI.
//
// The processor knows its stream only by the stream's object name, which
// leads every log line it writes. All calls come from the owning stream's
// thread; nothing here takes a lock.
//
// Ownership, the same for every processor: a frame passed in stays the
// caller's (a shared handle: the processor neither frees nor keeps it); a
// frame returned is a new handle the caller owns, which may share the
// input's bytes. The caller never needs to know which processor it holds.
class ZeloProcessStreamBase : public QObject
{
    Q_OBJECT
public:
    // Reassembly buffers hold at most this many bytes: an H.264 NAL unit with
    // its start code, or a JPEG picture with its rebuilt header.
    static constexpr int kFrameBufferSize = 1024000;

    explicit ZeloProcessStreamBase(const QString& streamName, QObject* parent = nullptr);
    ~ZeloProcessStreamBase() override;

    // ZeloEnum::STREAM_FORMAT_RGB (decoded pictures) or STREAM_FORMAT_JPEG.
    virtual int getStreamFormat() const = 0;
    // Called at every session open and close of the stream.
    virtual void openDecoder() = 0;
    virtual void closeDecoder() = 0;
    // Parameter sets with 00 00 00 01 start codes (H.264 only).
    virtual void setSpsPps(const QByteArray& data) = 0;
    virtual bool isSpsPpsValid() const = 0;
    // One whole RTP packet (12-byte fixed header included) in; a finished
    // frame or null out.
    virtual ZeloFramePtr assembleAndProcessVideoFrame(const unsigned char* packet, int length) = 0;
    // One whole frame pulled from a recorder in; what is to be shown of it
    // (see the implementations) or null.
    virtual ZeloFramePtr processVideoFrame(const ZeloFrame& frame) = 0;

    // The codec of a frame pulled from a recorder, from its first bytes:
    // ZeloEnum::CODEC_H264 for an Annex-B start code (00 00 01 or
    // 00 00 00 01), CODEC_MJPEG for a JPEG start of image followed by a
    // marker, CODEC_UNKNOWN otherwise and for fewer than 4 bytes.
    static int frameCodec(const unsigned char* data, int length);

    // The owning stream's object name, which leads every log line.
    const QString& getStreamName() const { return streamName; }

protected:
    // The parts of an RTP packet (RFC 3550) that the processors use.
    struct RtpPacket {
        quint16 sequence = 0;
        bool marker = false;
        quint32 timestamp = 0;
        const unsigned char* payload = nullptr;
        int payloadLength = 0;   // after CSRC list, extension and padding
    };
    enum class RtpParse {
        Ok,          // payload located (it may be empty)
        TooShort,    // no complete fixed header: nothing was read
        Malformed    // sequence, marker and time stamp read, but the CSRC
                     // list, extension or padding run past the packet
    };
    static RtpParse parseRtpPacket(const unsigned char* packet, int length, RtpPacket& rtp);

    // Records `sequence` as the latest packet and tells whether it directly
    // follows the previous one (modulo 65536). The first packet after
    // construction or resetSequence() always follows.
    bool followsLastSequence(quint16 sequence);
    void resetSequence();

private:
    QString streamName;         // object name of the owning stream
    quint16 lastSequence = 0;   // sequence number of the previous packet
    bool haveSequence = false;  // lastSequence is valid
};

#endif // ZELOPROCESSSTREAMBASE_H
