#include "streams/zeloprocessstreamh264.h"

#include <cstring>
#include <new>

#include "QsLog.h"
#include "streams/zeloframe.h"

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
        QLOG_FATAL() << getStreamName() << " failed to allocate memory for frame buffer.";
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
            if (!frame.data())
                continue;
            frame.copyData(reinterpret_cast<const unsigned char*>(set->constData()), set->size());
            decoder.decodeFrame(frame);   // a parameter set makes no picture
        }
    }
    waitingForSync = true;
    decodingStarted = false;
    fuInProgress = false;
    dropAccessUnit();
}

void ZeloProcessStreamH264::closeDecoder()
{
    if (decoder.close)
        decoder.close();
    decodingStarted = false;
    dropAccessUnit();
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

ZeloFramePtr ZeloProcessStreamH264::assembleAndProcessVideoFrame(const unsigned char* packet, int length)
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

    // Another time stamp: the access unit in progress is complete, whether
    // or not its last packet (with the marker bit) arrived.
    ZeloFramePtr earlier;
    if (accessUnitUnits > 0 && rtp.timestamp != accessUnitTimestamp)
        earlier = endAccessUnit();
    accessUnitTimestamp = rtp.timestamp;

    if (rtp.payloadLength >= 1)
        assemblePayload(rtp.payload, rtp.payloadLength);

    ZeloFramePtr picture = rtp.marker ? endAccessUnit() : nullptr;
    // Two pictures from one packet: the stream takes one per packet, the later.
    return picture ? std::move(picture) : std::move(earlier);
}

void ZeloProcessStreamH264::assemblePayload(const unsigned char* payload, int payloadLength)
{
    const int type = nalType(payload[0]);
    if (type == 28 && payloadLength < 2) {
        dropUnit();   // FU-A without its FU header
        return;
    }

    if (type == 24) {
        assembleStapA(payload, payloadLength);
        return;
    }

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
            return;
    }

    if (type >= 1 && type <= 23) {
        // Single NAL unit packet. Parameter sets and IDR slices are always
        // taken (each is a point to resume from); other units only while in
        // sync.
        if (type != 5 && type != 7 && type != 8 && waitingForSync)
            return;
        waitingForSync = false;
        fuInProgress = false;
        const int unitLength = 4 + payloadLength;
        if (unitLength > kFrameBufferSize) {
            QLOG_ERROR() << getStreamName() << " overflowing frame buffer size while assembling video frame.";
            dropUnit();
            return;
        }
        noteUnitSize(unitLength, false);
        addToAccessUnit(payload, payloadLength);
        return;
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
            return;
        } else if (nalType(header) != fuType) {
            dropUnit();   // a fragment of some other unit
            return;
        }
        if (fragmentLength > kFrameBufferSize - frameLength) {
            QLOG_ERROR() << getStreamName() << " overflowing frame buffer size while assembling video frame.";
            dropUnit();
            return;
        }
        std::memcpy(frameBuffer + frameLength, payload + 2, static_cast<size_t>(fragmentLength));
        frameLength += fragmentLength;
        if (!end)
            return;
        fuInProgress = false;
        noteUnitSize(frameLength, true);
        addToAccessUnit(frameBuffer + 4, frameLength - 4);
        return;
    }

    // STAP-B, MTAP, FU-B, reserved types: not supported (they belong to the
    // interleaved mode, which our SETUP never asks for). In non-interleaved
    // mode the fragments of a unit follow one another, so anything else in
    // between ends the unit in progress.
    if (fuInProgress)
        dropUnit();
}

void ZeloProcessStreamH264::assembleStapA(const unsigned char* payload, int payloadLength)
{
    // STAP-A (RFC 6184 5.7.1): one header byte, then units each led by a
    // 16-bit size. A size that runs past the packet: nothing of it is trusted.
    if (fuInProgress)
        dropUnit();
    bool key = false;
    int units = 0;
    for (int pos = 1; pos + 2 <= payloadLength;) {
        const int size = (payload[pos] << 8) | payload[pos + 1];
        pos += 2;
        if (size < 1 || size > payloadLength - pos) {
            dropUnit();
            return;
        }
        const int t = nalType(payload[pos]);
        key = key || t == 5 || t == 7 || t == 8;
        ++units;
        pos += size;
    }
    if (units == 0 || (!decodingStarted && !key) || (waitingForSync && !key))
        return;
    decodingStarted = true;
    waitingForSync = false;
    for (int pos = 1; pos + 2 <= payloadLength;) {
        const int size = (payload[pos] << 8) | payload[pos + 1];
        pos += 2;
        noteUnitSize(4 + size, false);
        if (!addToAccessUnit(payload + pos, size))
            return;
        pos += size;
    }
}

bool ZeloProcessStreamH264::addToAccessUnit(const unsigned char* nal, int length)
{
    const int type = nalType(nal[0]);
    const bool parameterSet = type == 7 || type == 8;
    if (parameterSet) {
        // An identical copy already in this access unit is a repeat.
        for (const auto& set : std::as_const(parameterSets)) {
            if (set.second == length
                && std::memcmp(accessUnit.constData() + set.first + 4, nal, size_t(length)) == 0)
                return true;
        }
        if (parameterSets.size() >= kMaxParameterSetsPerAccessUnit)
            return true;   // no picture needs that many; the rest is noise
    }
    if (accessUnit.size() + 4 + length > kMaxAccessUnitSize) {
        QLOG_ERROR() << getStreamName() << " overflowing frame buffer size while assembling video frame.";
        dropAccessUnit();
        dropUnit();
        return false;
    }
    if (accessUnit.capacity() == 0)
        accessUnit.reserve(kFrameBufferSize);
    QByteArray unit;
    unit.reserve(4 + length);
    unit.append(reinterpret_cast<const char*>(kStartCode), 4);
    unit.append(reinterpret_cast<const char*>(nal), length);
    if (parameterSet) {
        // Behind a slice it would end the picture: in front of the first.
        // Units in front of that slice never move, so neither do the
        // parameter sets already recorded.
        const int at = firstSliceAt >= 0 ? firstSliceAt : accessUnit.size();
        accessUnit.insert(at, unit);
        parameterSets.append(qMakePair(at, length));
        if (firstSliceAt >= 0)
            firstSliceAt += unit.size();
    } else {
        if (firstSliceAt < 0 && type >= 1 && type <= 5)
            firstSliceAt = accessUnit.size();
        accessUnit.append(unit);
    }
    ++accessUnitUnits;
    accessUnitType = accessUnitUnits > 1 ? ZeloEnum::FRAME_VIDEO
                     : type == 7          ? ZeloEnum::FRAME_SPS
                     : type == 8          ? ZeloEnum::FRAME_PPS
                                          : ZeloEnum::FRAME_VIDEO;
    return true;
}

void ZeloProcessStreamH264::dropAccessUnit()
{
    accessUnit.resize(0);
    parameterSets.clear();
    accessUnitUnits = 0;
    firstSliceAt = -1;
    accessUnitType = ZeloEnum::FRAME_VIDEO;
}

ZeloFramePtr ZeloProcessStreamH264::endAccessUnit()
{
    if (accessUnitUnits == 0)
        return nullptr;
    ZeloFrame unit(accessUnit.size(), accessUnitType);
    ZeloFramePtr result;
    if (unit.data()) {
        unit.copyData(reinterpret_cast<const unsigned char*>(accessUnit.constData()), accessUnit.size());
        result = decodeAccessUnit(unit);
    }
    dropAccessUnit();
    return result;
}

void ZeloProcessStreamH264::noteUnitSize(int size, bool log)
{
    int biggest = biggestSize.load(std::memory_order_relaxed);
    while (size > biggest) {
        if (biggestSize.compare_exchange_weak(biggest, size, std::memory_order_relaxed)) {
            if (log)
                QLOG_INFO() << getStreamName() << " biggestFrameSize reached " << QString::number(size);
            break;
        }
    }
}

ZeloFramePtr ZeloProcessStreamH264::processVideoFrame(const ZeloFrame& frame)
{
    return decodeAccessUnit(frame);
}

ZeloFramePtr ZeloProcessStreamH264::decodeAccessUnit(const ZeloFrame& frame)
{
    if (!frame.data())
        return nullptr;
    if (!decodingStarted) {
        // The unit that lets decoding start may follow an access unit
        // delimiter or SEI inside the frame: look at every unit.
        if (!containsKeyUnit(frame.data(), frame.length()))
            return nullptr;
        decodingStarted = true;
    }
    if (!decoder.decodeFrame)
        return std::make_unique<ZeloFrame>(frame);
    ZeloFramePtr picture = decoder.decodeFrame(frame);
    if (!picture) {
        // A pulled frame is a whole access unit, and so is what RTP
        // assembly hands on, but the parser only ends a picture when the
        // next unit starts. An access unit delimiter lets it out now: no
        // frame of delay, and a single step while paused shows at once.
        static const unsigned char kDelimiter[6] = {0x00, 0x00, 0x00, 0x01, 0x09, 0xF0};
        ZeloFrame aud(6, ZeloEnum::FRAME_VIDEO);
        aud.copyData(kDelimiter, 6);
        picture = decoder.decodeFrame(aud);
    }
    return picture;
}
