#include "zeloprocessstreamh264.h"

#include <cstring>
#include <new>

#include "QsLog.h"
#include "zeloframe.h"

namespace {

const unsigned char kStartCode[4] = {0, 0, 0, 1};

bool containsKeyUnit(const unsigned char* data, int length)
{
    for (int i = 0; i + 3 < length; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            const int type = data[i + 3] & 0x1F;
            if (type == 5 || type == 7 || type == 8)
                return true;
            i += 2;
        }
    }
    return false;
}

int nalType(unsigned char header)
{
    return header & 0x1F;
}

} // namespace

std::atomic<int> ZeloProcessStreamH264::biggestSize{695000};

ZeloProcessStreamH264::ZeloProcessStreamH264(const QString& name, QObject* parent)
    : ZeloProcessStreamBase(name, parent)
{
    allocateFrameBuffer();
}

ZeloProcessStreamH264::~ZeloProcessStreamH264()
{
    decoder = DecoderCalls();
    delete decoderObject;
    delete[] frameBuffer;
}

bool ZeloProcessStreamH264::allocateFrameBuffer()
{
    frameBuffer = new (std::nothrow) unsigned char[kFrameBufferSize];
    if (!frameBuffer) {
        QLOG_FATAL() << streamName << " failed to allocate memory for frame buffer.";
        return false;
    }
    std::memcpy(frameBuffer, kStartCode, sizeof kStartCode);
    frameLength = 0;
    fuInProgress = false;
    return true;
}

void ZeloProcessStreamH264::setDecoderCalls(QObject* owner, DecoderCalls calls)
{
    decoder = std::move(calls);
    if (owner != decoderObject) {
        delete decoderObject;
        decoderObject = owner;
    }
}

void ZeloProcessStreamH264::openDecoder()
{
    if (decoder.open)
        decoder.open();
    if (decoder.decodeFrame) {
        for (const QByteArray* set : {&sps, &pps}) {
            if (set->size() < 5)
                continue;
            ZeloFrame frame(set->size(), ZeloEnum::FRAME_VIDEO);
            if (!frame.d->data)
                continue;
            frame.copyData(reinterpret_cast<const unsigned char*>(set->constData()), set->size());
            delete decoder.decodeFrame(&frame);
        }
    }
    waitingForSync = true;
    decodingStarted = false;
    fuInProgress = false;
}

void ZeloProcessStreamH264::closeDecoder()
{
    if (decoder.close)
        decoder.close();
    decodingStarted = false;
}

void ZeloProcessStreamH264::setSpsPps(const QByteArray& data)
{
    if (data.size() < 8)
        return;
    // Split at every start code; a unit runs to the next start code, less
    // the zero bytes that belong to that start code or trail the unit.
    const char* bytes = data.constData();
    const int size = data.size();
    int unitStart = -1;
    auto takeUnit = [&](int end) {
        while (end > unitStart && bytes[end - 1] == 0)
            --end;
        const int unitLength = end - unitStart;
        if (unitStart < 0 || unitLength < 1 || unitLength + 4 > kMaxParameterSetSize)
            return;
        const int type = nalType(static_cast<unsigned char>(bytes[unitStart]));
        if (type != 7 && type != 8)
            return;
        QByteArray set(reinterpret_cast<const char*>(kStartCode), 4);
        set.append(bytes + unitStart, unitLength);
        (type == 7 ? sps : pps) = set;
    };
    for (int i = 0; i + 2 < size; ++i) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) {
            takeUnit(i);
            unitStart = i + 3;
            i += 2;
        }
    }
    takeUnit(size);
}

bool ZeloProcessStreamH264::isSpsPpsValid() const
{
    return sps.size() >= 5 && pps.size() >= 5;
}

void ZeloProcessStreamH264::dropUnit()
{
    waitingForSync = true;
    fuInProgress = false;
}

ZeloFrame* ZeloProcessStreamH264::assembleAndProcessVideoFrame(const unsigned char* packet, int length)
{
    if (!packet)
        return nullptr;
    if (!frameBuffer && !allocateFrameBuffer())
        return nullptr;

    RtpPacket rtp;
    const RtpParse parsed = parseRtpPacket(packet, length, rtp);
    if (parsed == RtpParse::TooShort)
        return nullptr;
    // A lost or reordered packet abandons the unit being assembled; so does
    // a packet whose payload cannot be located.
    if (!followsLastSequence(rtp.sequence))
        dropUnit();
    if (parsed == RtpParse::Malformed) {
        dropUnit();
        return nullptr;
    }
    if (rtp.payloadLength < 1)
        return nullptr;

    const unsigned char* payload = rtp.payload;
    const int payloadLength = rtp.payloadLength;
    const int type = nalType(payload[0]);
    if (type == 28 && payloadLength < 2) {
        dropUnit();   // FU-A without its FU header
        return nullptr;
    }

    if (type == 24)
        return assembleStapA(payload, payloadLength, rtp.marker);

    // Nothing is decoded before an SPS, an IDR slice or the first fragment of one.
    if (!decodingStarted) {
        if (type == 7) {
            waitingForSync = true;
            decodingStarted = true;
        } else if (payloadLength >= 2
                   && (((type == 28 || type == 29) && (payload[1] & 0x9F) == 0x85) || type == 5)) {
            decodingStarted = true;
        }
        if (!decodingStarted)
            return nullptr;
    }

    if (type >= 1 && type <= 23) {
        // Single NAL unit packet. Parameter sets and IDR slices are always
        // taken (each is a point to resume from); other units only while in
        // sync.
        if (type != 5 && type != 7 && type != 8 && waitingForSync)
            return nullptr;
        waitingForSync = false;
        fuInProgress = false;
        const int unitLength = 4 + payloadLength;
        if (unitLength > kFrameBufferSize) {
            QLOG_ERROR() << streamName << " overflowing frame buffer size while assembling video frame.";
            dropUnit();
            return nullptr;
        }
        std::memcpy(frameBuffer + 4, payload, static_cast<size_t>(payloadLength));
        frameLength = unitLength;
        noteUnitSize(unitLength, false);
        const ZeloEnum::eFrameType frameType =
            type == 7 ? ZeloEnum::FRAME_SPS : (type == 8 ? ZeloEnum::FRAME_PPS : ZeloEnum::FRAME_VIDEO);
        return deliverUnit(frameType, rtp.marker);
    }

    if (type == 28) {
        // FU-A: indicator, FU header, fragment.
        const unsigned char indicator = payload[0];
        const unsigned char header = payload[1];
        const bool start = (header & 0x80) != 0;
        const bool end = (header & 0x40) != 0;
        const int fragmentLength = payloadLength - 2;
        if (start) {
            waitingForSync = false;
            fuInProgress = true;
            fuType = nalType(header);
            frameBuffer[4] = static_cast<unsigned char>((indicator & 0xE0) | (header & 0x1F));
            frameLength = 5;
        } else if (waitingForSync || !fuInProgress) {
            return nullptr;
        } else if (nalType(header) != fuType) {
            dropUnit();   // a fragment of some other unit
            return nullptr;
        }
        if (fragmentLength > kFrameBufferSize - frameLength) {
            QLOG_ERROR() << streamName << " overflowing frame buffer size while assembling video frame.";
            dropUnit();
            return nullptr;
        }
        std::memcpy(frameBuffer + frameLength, payload + 2, static_cast<size_t>(fragmentLength));
        frameLength += fragmentLength;
        if (!end)
            return nullptr;
        fuInProgress = false;
        noteUnitSize(frameLength, true);
        return deliverUnit(ZeloEnum::FRAME_VIDEO, rtp.marker);
    }

    // STAP-B, MTAP, FU-B, reserved types: not supported (they belong to the
    // interleaved mode, which our SETUP never asks for). In non-interleaved mode the fragments of a unit follow one
    // another, so anything else in between ends the unit in progress.
    if (fuInProgress)
        dropUnit();
    return nullptr;
}

ZeloFrame* ZeloProcessStreamH264::assembleStapA(const unsigned char* payload, int payloadLength,
                                                bool endOfAccessUnit)
{
    // STAP-A (RFC 6184 5.7.1): one header byte, then units each led by a
    // 16-bit size. They go to the decoder together, each behind a start code.
    if (fuInProgress)
        dropUnit();
    int pos = 1;
    int out = 0;
    bool key = false;
    while (pos + 2 <= payloadLength) {
        const int size = (payload[pos] << 8) | payload[pos + 1];
        pos += 2;
        if (size < 1 || size > payloadLength - pos) {
            dropUnit();   // a size that runs past the packet: nothing of it is trusted
            return nullptr;
        }
        if (out + 4 + size > kFrameBufferSize) {
            QLOG_ERROR() << streamName << " overflowing frame buffer size while assembling video frame.";
            dropUnit();
            return nullptr;
        }
        static const unsigned char kStart[4] = {0, 0, 0, 1};
        std::memcpy(frameBuffer + out, kStart, 4);
        std::memcpy(frameBuffer + out + 4, payload + pos, static_cast<size_t>(size));
        const int t = nalType(payload[pos]);
        key = key || t == 5 || t == 7 || t == 8;
        out += 4 + size;
        pos += size;
    }
    if (out == 0 || (!decodingStarted && !key) || (waitingForSync && !key))
        return nullptr;
    decodingStarted = true;
    waitingForSync = false;
    frameLength = out;
    noteUnitSize(out, false);
    return deliverUnit(ZeloEnum::FRAME_VIDEO, endOfAccessUnit);
}

void ZeloProcessStreamH264::noteUnitSize(int size, bool log)
{
    int biggest = biggestSize.load(std::memory_order_relaxed);
    while (size > biggest) {
        if (biggestSize.compare_exchange_weak(biggest, size, std::memory_order_relaxed)) {
            if (log)
                QLOG_INFO() << streamName << " biggestFrameSize reached " << QString::number(size);
            break;
        }
    }
}

ZeloFrame* ZeloProcessStreamH264::deliverUnit(ZeloEnum::eFrameType type, bool endOfAccessUnit)
{
    ZeloFrame* unit = new ZeloFrame(frameLength, type);
    if (!unit->d->data) {
        delete unit;
        return nullptr;
    }
    unit->copyData(frameBuffer, frameLength);
    ZeloFrame* result = decodeUnit(unit, endOfAccessUnit);
    delete unit;
    return result;
}

ZeloFrame* ZeloProcessStreamH264::processVideoFrame(ZeloFrame* frame)
{
    return decodeUnit(frame, true);
}

ZeloFrame* ZeloProcessStreamH264::decodeUnit(ZeloFrame* frame, bool endOfAccessUnit)
{
    if (!frame)
        return nullptr;
    if (!decodingStarted) {
        // The unit that lets decoding start may follow an access unit
        // delimiter or SEI inside the frame: look at every unit.
        if (!frame->d->data || !containsKeyUnit(frame->d->data, frame->d->length))
            return nullptr;
        decodingStarted = true;
    }
    if (!decoder.decodeFrame)
        return new ZeloFrame(*frame);
    ZeloFrame* picture = decoder.decodeFrame(frame);
    if (!picture && endOfAccessUnit) {
        // A pulled frame is a whole access unit, and so are the units up to
        // an RTP marker bit, but the parser only ends a picture when the next
        // unit starts. An access unit delimiter lets it out now: no frame of
        // delay, and a single step while paused shows at once. Units inside
        // an access unit (the slices of a picture) get none, or each slice
        // would become a picture of its own.
        static const unsigned char kDelimiter[6] = {0x00, 0x00, 0x00, 0x01, 0x09, 0xF0};
        ZeloFrame aud(6, ZeloEnum::FRAME_VIDEO);
        aud.copyData(kDelimiter, 6);
        picture = decoder.decodeFrame(&aud);
    }
    return picture;
}
