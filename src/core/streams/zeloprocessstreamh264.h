#ifndef ZELOPROCESSSTREAMH264_H
#define ZELOPROCESSSTREAMH264_H

#include <QByteArray>
#include <QPair>
#include <QVector>

#include <atomic>
#include <functional>

#include "base/zeloenum.h"
#include "streams/zeloprocessstreambase.h"

// H.264 payload processor. From RTP (RFC 6184) it rebuilds NAL units out of
// single NAL unit, STAP-A and FU-A packets, puts a 00 00 00 01 start code in
// front of each and collects them into access units, which it hands to the
// decoder whole; from the frame-pull path it receives whole frames that
// already carry start codes and only gates them. It also keeps the stream's
// SPS and PPS and gives them to the decoder whenever the decoder opens.
//
// Access units: the units of one RTP time stamp, up to the packet with the
// marker bit (RFC 6184 5.1) or the first packet of another time stamp.
// Parameter sets that arrive after the picture's first slice (cameras that
// cut a key picture into slices and repeat SPS and PPS before each) are
// moved in front of that slice, and an identical repeat is dropped: a
// parameter set between slices would make the decoder's parser end the
// picture there.
//
// The decoder is installed with setDecoder() and owned by the processor.
// Without one, processVideoFrame() returns its input (a new handle on the
// same bytes), so the processor then yields the access units themselves:
// FRAME_SPS or FRAME_PPS for an access unit of that one parameter set,
// FRAME_VIDEO otherwise.
class ZeloProcessStreamH264 : public ZeloProcessStreamBase
{
    Q_OBJECT
public:
    // What the processor needs of a decoder.
    struct DecoderCalls {
        std::function<int()> open;                            // returns at once when open
        std::function<void()> close;
        std::function<ZeloFramePtr(const ZeloFrame&)> decodeFrame;   // new picture or null; the input stays ours
    };

    explicit ZeloProcessStreamH264(const QString& streamName, QObject* parent = nullptr);
    ~ZeloProcessStreamH264() override;

    // Installs a decoder object with open(), close() and decodeFrame(const ZeloFrame&),
    // such as ZeloVdec264. The processor takes ownership and deletes it (and
    // any previous decoder). The object is expected to have opened itself.
    template <class Decoder>
    void setDecoder(Decoder* decoder)
    {
        if (!decoder) {
            setDecoderCalls(nullptr, DecoderCalls());
            return;
        }
        DecoderCalls calls;
        calls.open = [decoder]() { return int(decoder->open()); };
        calls.close = [decoder]() { decoder->close(); };
        calls.decodeFrame = [decoder](const ZeloFrame& frame) { return decoder->decodeFrame(frame); };
        setDecoderCalls(decoder, std::move(calls));
    }
    // The same with explicit calls. `owner` (may be null) is deleted with the
    // processor or when another decoder is installed.
    void setDecoderCalls(QObject* owner, DecoderCalls calls);
    bool hasDecoder() const { return bool(decoder.decodeFrame); }

    int getStreamFormat() const override { return ZeloEnum::STREAM_FORMAT_RGB; }
    // Opens the decoder, feeds it the SPS and then the PPS (each when known)
    // and restarts the gates: waiting for a unit start, decoding not started.
    void openDecoder() override;
    void closeDecoder() override;
    // Keeps the SPS (NAL type 7) and PPS (type 8) found in `data`, which holds
    // parameter sets behind 00 00 00 01 (or 00 00 01) start codes. Input
    // shorter than 8 bytes, without start code, or with neither set changes
    // nothing.
    void setSpsPps(const QByteArray& data) override;
    bool isSpsPpsValid() const override;
    // One RTP packet of the video track in; the decoder's picture for an
    // access unit that the packet completed (or, without decoder, the access
    // unit itself) or null. A packet that ends one access unit by its time
    // stamp and the next by its marker bit yields the later picture only.
    ZeloFramePtr assembleAndProcessVideoFrame(const unsigned char* packet, int length) override;
    // A frame with start codes in; the decoder's result (or, without decoder,
    // a new handle on the same frame) or null. Until decoding has started
    // only frames whose first NAL unit (behind a 4-byte start code) is an
    // IDR slice, SPS or PPS pass.
    ZeloFramePtr processVideoFrame(const ZeloFrame& frame) override;

    QByteArray getSps() const { return sps; }
    QByteArray getPps() const { return pps; }
    bool isDecodingStarted() const { return decodingStarted; }

    // Largest NAL unit (start code included) delivered by any H.264 processor
    // of the process; starts at 695000. Only feeds a diagnostic line.
    static int biggestFrameSize() { return biggestSize.load(std::memory_order_relaxed); }

    // Bytes of one access unit, start codes included: several units of up
    // to kFrameBufferSize each.
    static constexpr int kMaxAccessUnitSize = 4 * kFrameBufferSize;

private:
    bool allocateFrameBuffer();
    // Abandons the unit being assembled and waits for the next unit start.
    void dropUnit();
    // Rebuilds the units of one packet's payload; every completed unit
    // joins the access unit in progress.
    void assemblePayload(const unsigned char* payload, int payloadLength);
    void assembleStapA(const unsigned char* payload, int payloadLength);
    // Adds one NAL unit (header byte first, no start code) to the access
    // unit in progress; false when the access unit overflowed and was dropped.
    bool addToAccessUnit(const unsigned char* nal, int length);
    // The access unit in progress goes to the decoder; its picture or null.
    ZeloFramePtr endAccessUnit();
    void dropAccessUnit();
    // The decoder's picture for a whole access unit; see processVideoFrame().
    ZeloFramePtr decodeAccessUnit(const ZeloFrame& frame);
    void noteUnitSize(int size, bool log);

    static constexpr int kMaxParameterSetSize = 4096;
    static constexpr int kMaxParameterSetsPerAccessUnit = 64;

    QObject* decoderObject = nullptr;   // owned
    DecoderCalls decoder;
    unsigned char* frameBuffer = nullptr;   // kFrameBufferSize bytes, starts with 00 00 00 01
    int frameLength = 0;           // bytes in frameBuffer, start code included
    bool waitingForSync = true;    // drop continuations and plain units until a unit start
    bool decodingStarted = false;  // an IDR slice or SPS has been seen
    bool fuInProgress = false;     // frameBuffer holds the start of an FU-A unit
    int fuType = 0;                // NAL type of that unit
    QByteArray sps;                // with start code
    QByteArray pps;                // with start code

    // The access unit in progress: its units behind start codes.
    QByteArray accessUnit;
    quint32 accessUnitTimestamp = 0;
    int accessUnitUnits = 0;                  // units in accessUnit
    int firstSliceAt = -1;                    // offset of its first slice's start code, -1 before
    QVector<QPair<int, int>> parameterSets;   // offset (of the start code) and length of each in it
    ZeloEnum::eFrameType accessUnitType = ZeloEnum::FRAME_VIDEO;   // of a one-unit access unit

    static std::atomic<int> biggestSize;
};

#endif // ZELOPROCESSSTREAMH264_H
