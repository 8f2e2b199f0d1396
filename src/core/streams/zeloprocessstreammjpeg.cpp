/*
 * Rebuilds complete JPEG pictures from RTP JPEG packets, and checks whole JPEG pictures that
 * arrive by the frame-pull path before passing them on. For each packet,
 * assembleAndProcessVideoFrame reads the payload's main header. At a frame's first fragment it
 * builds quantisation tables, either scaled from the defaults by makeQuantizers, taken from the
 * packet, or reused from the cache. It then has writeHeader and HeaderWriter lay a full header at
 * the start of frameBuffer. Later fragments append entropy-coded bytes behind the header, and the
 * marker packet closes the picture and copies it into a new frame. frameLength, nextOffset and
 * waitingForSync carry the picture in progress between calls, and dropPicture resets them whenever
 * the sequence breaks.
 */
#include "streams/zeloprocessstreammjpeg.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "QsLog.h"
#include "streams/zeloframe.h"

namespace JpegPrivate {

const unsigned char defaultQuantizers[128] = {
    // luminance (K.1)
    16, 11, 12, 14, 12, 10, 16, 14, 13, 14, 18, 17, 16, 19, 24, 40,
    26, 24, 22, 22, 24, 49, 35, 37, 29, 40, 58, 51, 61, 60, 57, 51,
    56, 55, 64, 72, 92, 78, 64, 68, 87, 69, 55, 56, 80, 109, 81, 87,
    95, 98, 103, 104, 103, 62, 77, 113, 121, 112, 100, 120, 92, 101, 103, 99,
    // chrominance (K.2)
    17, 18, 18, 24, 21, 24, 47, 26, 26, 47, 99, 66, 56, 66, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

const unsigned char lum_dc_codelens[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
const unsigned char lum_dc_symbols[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

const unsigned char lum_ac_codelens[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
const unsigned char lum_ac_symbols[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};

const unsigned char chm_dc_codelens[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
const unsigned char chm_dc_symbols[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

const unsigned char chm_ac_codelens[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
const unsigned char chm_ac_symbols[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0,
    0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
    0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa};

// Scales every default table byte by a percentage factor. For example, q 50 gives factor 100 and
// keeps 16; q 25 gives factor 200 and makes it 32; q 0 gives 5000, which clamps to 255; q 99 or
// more gives factor 2, which clamps to 1.
void makeQuantizers(int q, unsigned char tables[128])
{
    int factor;
    if (q <= 0)
        factor = 5000;
    else if (q < 50)
        factor = 5000 / q;
    else
        factor = 200 - 2 * std::min(q, 99);
    for (int i = 0; i < 128; ++i) {
        // Adding 50 before dividing by 100 rounds to the nearest whole value. The clamp keeps each
        // byte from 1 to 255, so no table entry is zero.
        const int value = (defaultQuantizers[i] * factor + 50) / 100;
        tables[i] = static_cast<unsigned char>(std::clamp(value, 1, 255));
    }
}

} // namespace JpegPrivate

namespace {

// Appends bytes to the header being written; the caller has checked the room.
class HeaderWriter
{
public:
    explicit HeaderWriter(unsigned char* out) : start(out), pos(out) {}
    void put(std::initializer_list<unsigned char> bytes)
    {
        for (unsigned char b : bytes)
            *pos++ = b;
    }
    void put(const unsigned char* bytes, int count)
    {
        std::memcpy(pos, bytes, static_cast<size_t>(count));
        pos += count;
    }
    // Writes big-endian and keeps only the low 16 bits, as every JPEG length and dimension field
    // needs.
    void put16(int value)
    {
        *pos++ = static_cast<unsigned char>(value >> 8);
        *pos++ = static_cast<unsigned char>(value);
    }
    void huffman(unsigned char tableClassAndId, const unsigned char counts[16], const unsigned char* symbols,
                 int symbolCount)
    {
        put({0xFF, 0xC4});
        // The segment length counts its own two bytes, the class/id byte, the 16 counts and the
        // symbols. For example, the luminance DC table gives 2 + 1 + 16 + 12 = 31.
        put16(2 + 1 + 16 + symbolCount);
        put({tableClassAndId});
        put(counts, 16);
        put(symbols, symbolCount);
    }
    int length() const { return int(pos - start); }

private:
    unsigned char* start;
    unsigned char* pos;
};

} // namespace

ZeloProcessStreamMjpeg::ZeloProcessStreamMjpeg(const QString& name, QObject* parent)
    : ZeloProcessStreamBase(name, parent)
{
    // Zeroed so the cache holds defined bytes. cachedQ starts at -1, so these bytes are never used
    // until a real table has been stored.
    std::memset(cachedTables, 0, sizeof cachedTables);
    allocateFrameBuffer();
}

ZeloProcessStreamMjpeg::~ZeloProcessStreamMjpeg()
{
    // frameBuffer may be null after a failed allocation; delete[] on null does nothing.
    delete[] frameBuffer;
}

bool ZeloProcessStreamMjpeg::allocateFrameBuffer()
{
    // With nothrow, a failed allocation yields null instead of an exception.
    // assembleAndProcessVideoFrame retries the allocation on each later packet.
    frameBuffer = new (std::nothrow) unsigned char[kFrameBufferSize];
    if (!frameBuffer) {
        QLOG_FATAL() << getStreamName() << " failed to allocate memory for frame buffer.";
        return false;
    }
    dropPicture();
    return true;
}

void ZeloProcessStreamMjpeg::openDecoder()
{
    resetSequence();
    dropPicture();
    cachedQ = -1;   // a new session may bind other tables to the same Q
}

void ZeloProcessStreamMjpeg::dropPicture()
{
    // The header is rewritten from offset 0 at the next first fragment, so no buffer bytes need
    // clearing.
    frameLength = 0;
    nextOffset = 0;
    waitingForSync = true;
}

int ZeloProcessStreamMjpeg::writeHeader(int type, int width, int height, const unsigned char tables[128],
                                        int restartInterval)
{
    using namespace JpegPrivate;
    // The header always starts at the beginning of frameBuffer, which overwrites any earlier
    // picture. It comes to 2 + 18 + 138 + 19 + 432 + 14 = 623 bytes, or 629 with the restart
    // interval segment.
    HeaderWriter w(frameBuffer);
    w.put({0xFF, 0xD8});                                           // start of image
    w.put({0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00,       // JFIF 1.1, no units,
           0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}); // density 1:1, no thumbnail
    w.put({0xFF, 0xDB, 0x00, 0x43, 0x00});
    w.put(tables, 64);
    w.put({0xFF, 0xDB, 0x00, 0x43, 0x01});
    w.put(tables + 64, 64);
    w.put({0xFF, 0xC0, 0x00, 0x11, 0x08});                         // baseline, 8-bit samples
    w.put16(height);
    w.put16(width);
    // The frame header lists three components. Component 1 takes its sampling from the low bit of
    // type: type 0 or 64 gives 0x21, and type 1 or 65 gives 0x22. Components 2 and 3 are 1x1 and
    // use quantisation table 1.
    w.put({0x03,
           0x01, static_cast<unsigned char>((type & 1) ? 0x22 : 0x21), 0x00,   // 4:2:0 or 4:2:2
           0x02, 0x11, 0x01,
           0x03, 0x11, 0x01});
    // The class/id byte takes the class in its high nibble (0 for DC, 1 for AC) and the table id
    // in its low nibble. Luminance uses id 0 and chrominance uses id 1, which matches the scan
    // header below.
    w.huffman(0x00, lum_dc_codelens, lum_dc_symbols, int(sizeof lum_dc_symbols));
    w.huffman(0x10, lum_ac_codelens, lum_ac_symbols, int(sizeof lum_ac_symbols));
    w.huffman(0x01, chm_dc_codelens, chm_dc_symbols, int(sizeof chm_dc_symbols));
    w.huffman(0x11, chm_ac_codelens, chm_ac_symbols, int(sizeof chm_ac_symbols));
    if (restartInterval > 0) {
        w.put({0xFF, 0xDD, 0x00, 0x04});                           // restart interval
        w.put16(restartInterval);
    }
    // The scan covers all three components. Component 1 uses Huffman tables 0/0, and components 2
    // and 3 use 1/1, across coefficients 0 to 63.
    w.put({0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00});
    return w.length();
}

ZeloFramePtr ZeloProcessStreamMjpeg::assembleAndProcessVideoFrame(const unsigned char* packet, int length)
{
    if (!packet)
        return nullptr;
    if (!frameBuffer && !allocateFrameBuffer())
        return nullptr;
    // This refusal and the ones above it leave the picture in progress untouched. Only later
    // failures go through dropPicture.
    if (length <= 15) {
        QLOG_ERROR() << getStreamName() << "Packet received is of invalid size" << QString::number(length);
        return nullptr;
    }

    RtpPacket rtp;
    const RtpParse parsed = parseRtpPacket(packet, length, rtp);
    // A lost or reordered packet loses the picture in progress.
    if (!followsLastSequence(rtp.sequence))
        dropPicture();
    const unsigned char* p = rtp.payload;
    const int n = rtp.payloadLength;

    // Every header fault logs at debug level and discards the picture, so nothing is delivered
    // until the next frame's first fragment.
    auto reject = [this](const char* reason) -> ZeloFramePtr {
        QLOG_DEBUG() << getStreamName() << " JPEG picture dropped:" << reason;
        dropPicture();
        return nullptr;
    };
    if (parsed != RtpParse::Ok)
        return reject("malformed RTP header");

    // Main JPEG header (RFC 2435 section 3.1): type-specific byte, fragment
    // offset, type, Q, width / 8, height / 8.
    if (n < 8)
        return reject("truncated JPEG header");
    // The fragment offset is 24 bits wide, and the first payload byte is ignored. For example,
    // bytes 00 05 DC give offset 1500.
    const int offset = (p[1] << 16) | (p[2] << 8) | p[3];
    const int type = p[4];
    const int q = p[5];
    // Dimensions arrive in 8-pixel units: a byte of 80 gives 640, and the largest possible value
    // is 255 * 8 = 2040.
    const int width = p[6] * 8;
    const int height = p[7] * 8;
    int pos = 8;

    // Types 64 to 127 carry a restart marker header in every packet.
    int restartInterval = 0;
    if (type >= 64 && type <= 127) {
        if (n < pos + 4)
            return reject("truncated restart marker header");
        // Only the first two of the four restart header bytes are used, as the interval. The other
        // two are skipped.
        restartInterval = (p[pos] << 8) | p[pos + 1];
        pos += 4;
    }

    if (offset == 0) {
        // First packet of a frame: whatever was in progress is gone.
        dropPicture();
        if (width == 0 || height == 0)
            return reject("zero picture size");
        unsigned char tables[128];
        // A Q from 128 upward means the tables travel in the packet rather than being computed
        // from Q.
        if (q >= 128) {
            // Quantisation table header: MBZ, precision, length, table data.
            if (n < pos + 4)
                return reject("truncated quantization table header");
            const int precision = p[pos + 1];
            const int tableLength = (p[pos + 2] << 8) | p[pos + 3];
            pos += 4;
            // Any bit set in the low two precision bits means 16-bit entries, which the 8-bit
            // header cannot carry.
            if (precision & 0x03)
                return reject("16-bit quantization tables");
            if (tableLength == 0) {
                // Tables sent with an earlier frame; never for Q 255.
                if (q == 255 || q != cachedQ)
                    return reject("quantization tables missing");
                std::memcpy(tables, cachedTables, sizeof tables);
            } else {
                // Cameras whose luminance and chrominance tables are equal
                // send that table once; it serves both.
                if ((tableLength != 64 && tableLength < 128) || tableLength > n - pos)
                    return reject("bad quantization table length");
                std::memcpy(tables, p + pos, 64);
                std::memcpy(tables + 64, p + pos + (tableLength == 64 ? 0 : 64), 64);
                pos += tableLength;
                // Tables sent with Q 255 are never cached, because that Q may not be reused
                // without tables.
                if (q != 255) {
                    cachedQ = q;
                    std::memcpy(cachedTables, tables, sizeof tables);
                }
            }
        } else {
            // Q values of 0 to 127 select scaled default tables. The cache stays as it was.
            JpegPrivate::makeQuantizers(q, tables);
        }
        frameLength = writeHeader(type, width, height, tables, restartInterval);
        nextOffset = 0;
        waitingForSync = false;
    } else if (waitingForSync) {
        return nullptr;   // the frame's first packet was not seen
    } else if (offset != nextOffset) {
        return reject("fragment offset does not follow");
    }

    // Entropy-coded data; two bytes stay free for the end-of-image marker.
    const int dataLength = n - pos;
    // The room check is written as a subtraction from the buffer size, so adding the two lengths
    // cannot overflow. It also keeps two bytes free for the end-of-image marker.
    if (dataLength > kFrameBufferSize - 2 - frameLength) {
        QLOG_ERROR() << getStreamName() << "Frame buffer allocated is too small. Required size = "
                     << QString::number(frameLength + dataLength + 2);
        dropPicture();
        return nullptr;
    }
    std::memcpy(frameBuffer + frameLength, p + pos, static_cast<size_t>(dataLength));
    frameLength += dataLength;
    // nextOffset counts only entropy-coded bytes. If a first fragment carried 1000 data bytes, the
    // next fragment must carry offset 1000.
    nextOffset += dataLength;
    if (!rtp.marker)
        return nullptr;

    frameBuffer[frameLength++] = 0xFF;   // end of image
    frameBuffer[frameLength++] = 0xD9;
    auto picture = std::make_unique<ZeloFrame>(frameLength, ZeloEnum::FRAME_JPEG);
    // A frame whose storage could not be allocated has null data. The picture is then lost, and
    // null is returned.
    if (picture->data()) {
        picture->copyData(frameBuffer, frameLength);
        picture->setJpegPicture();
    } else {
        picture.reset();
    }
    // Each picture, delivered or not, resets the state, so every frame must begin again with
    // offset 0.
    dropPicture();
    return picture;
}

ZeloFramePtr ZeloProcessStreamMjpeg::processVideoFrame(const ZeloFrame& frame)
{
    // Frames of 59 bytes or fewer are refused without looking at their content.
    if (!frame.data() || frame.length() <= 59)
        return nullptr;
    // A picture cut short (no end-of-image marker) would be painted as a
    // torn or grey image: drop it.
    const unsigned char* end = frame.data() + frame.length() - 2;
    if (end[0] != 0xFF || end[1] != 0xD9)
        return nullptr;
    auto picture = std::make_unique<ZeloFrame>(frame);
    picture->setJpegPicture();   // the pulled bytes, as they came: no copy
    return picture;
}
