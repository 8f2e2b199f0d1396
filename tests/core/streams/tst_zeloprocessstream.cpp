/*
 * Tests the RTP stream processors. ZeloProcessStreamH264 turns packets with single, FU-A or STAP-A
 * H.264 payloads into units or access units prefixed with start codes, optionally through a
 * decoder; ZeloProcessStreamMjpeg rebuilds complete JPEG files from RFC 2435 payloads. Helpers
 * build packets byte by byte: rtp writes the header with optional CSRC list, extension and
 * padding; fuA and accessUnitPackets split units into packets; jpegPayload and packetiseJpeg build
 * JPEG payloads; splitJpeg and ScanWriter take apart or hand-code JPEG data. Most tests push
 * packets through assembleAndProcessVideoFrame via feed and compare what comes out, while
 * processVideoFrame and frameCodec are checked on whole frames. init clears the shared log capture
 * before each test function and data row, so log counts cover one run only.
 */
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QtTest>

#include <cstring>
#include <memory>

#include "QsLog.h"
#include "QsLogDest.h"
#include "clips.h"
#include "streams/zeloframe.h"
#include "streams/zeloprocessstreamh264.h"
#include "streams/zeloprocessstreammjpeg.h"
#include "streams/zelovdec264.h"
#include "testsupport.h"

using FramePtr = std::unique_ptr<ZeloFrame>;
using Packets = QList<QByteArray>;

namespace {

// The processors' frame buffer capacity; the overflow tests use exactly this size and one byte
// more as their boundary.
const int kBufferSize = ZeloProcessStreamBase::kFrameBufferSize;
// The 4-byte Annex-B start code the H.264 processor puts in front of every unit it outputs.
const QByteArray kStartCode("\x00\x00\x00\x01", 4);

// Appends each value truncated to char, so values such as 0xFF or a computed shift can be written
// inline.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// `length` bytes of a repeating, position-dependent pattern.
QByteArray filler(int length, int seed)
{
    QByteArray out(length, Qt::Uninitialized);
    // i * 7 alone would repeat every 256 bytes; the i >> 8 term shifts the pattern in each later
    // 256-byte stretch, and seed * 13 sets fillers of equal length apart.
    for (int i = 0; i < length; ++i)
        out[i] = char((i * 7 + seed * 13 + (i >> 8)) & 0xFF);
    return out;
}

struct RtpOptions {
    bool marker = false;
    // Default time stamp for packets of tests that do not vary it.
    quint32 timestamp = 90000;
    // Count of 4-byte CSRC entries; it is ORed into the low four bits of the first header byte, so
    // it must stay within 0-15.
    int csrcCount = 0;
    int extensionWords = -1;   // -1: no extension
    // Total padding bytes including the final count byte; 0 means no padding.
    int padding = 0;
};

// Builds an RTP packet with a 12-byte fixed header: version 2 with the padding and extension flags
// and CSRC count, then the marker bit with payload type 96, then the big-endian sequence number,
// time stamp and a fixed SSRC. For example, sequence 0x0102 puts 01 02 at offsets 2 and 3.
QByteArray rtp(quint16 seq, const QByteArray& payload, const RtpOptions& o = RtpOptions())
{
    QByteArray p;
    p.append(char(0x80 | (o.padding ? 0x20 : 0) | (o.extensionWords >= 0 ? 0x10 : 0) | o.csrcCount));
    p.append(char((o.marker ? 0x80 : 0) | 96));
    p.append(char(seq >> 8));
    p.append(char(seq & 0xFF));
    // The time stamp is written big-endian, most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        p.append(char(o.timestamp >> shift));
    p.append(bytes({0x12, 0x34, 0x56, 0x78}));   // SSRC
    for (int i = 0; i < o.csrcCount; ++i)
        p.append(bytes({0xCC, 0xCC, 0xCC, i}));
    if (o.extensionWords >= 0) {
        // Extension header: a 16-bit profile value, then the extension's length in 32-bit words,
        // followed by that many words of 0xEE.
        p.append(bytes({0xAB, 0xAC, o.extensionWords >> 8, o.extensionWords & 0xFF}));
        p.append(QByteArray(4 * o.extensionWords, char(0xEE)));
    }
    p.append(payload);
    // RTP padding: padding - 1 filler bytes, then a last byte giving the total; padding 5 appends
    // four 0x55 bytes and then 0x05.
    if (o.padding) {
        p.append(QByteArray(o.padding - 1, char(0x55)));
        p.append(char(o.padding));
    }
    return p;
}

// Takes the options by value, so setting the marker leaves the caller's copy unchanged.
QByteArray rtpMarked(quint16 seq, const QByteArray& payload, RtpOptions o = RtpOptions())
{
    o.marker = true;
    return rtp(seq, payload, o);
}

// Returns null when the packet completes nothing; any frame returned belongs to the caller.
FramePtr feed(ZeloProcessStreamBase& processor, const QByteArray& packet)
{
    return processor.assembleAndProcessVideoFrame(reinterpret_cast<const unsigned char*>(packet.constData()),
                                                  packet.size());
}

// The frame's bytes up to its length; a frame without a buffer gives an empty array.
QByteArray contentOf(const ZeloFrame& frame)
{
    return QByteArray(reinterpret_cast<const char*>(frame.data()), frame.length());
}

// Feeds packets and returns the contents of every frame that comes out.
QList<QByteArray> feedAll(ZeloProcessStreamBase& processor, const Packets& packets)
{
    QList<QByteArray> out;
    for (const QByteArray& packet : packets) {
        if (FramePtr frame = feed(processor, packet))
            out.append(contentOf(*frame));
    }
    return out;
}

// Bytes 2 and 3 of the RTP header as a big-endian sequence number; the start helpers use it to
// place an SPS just before a row's first packet.
quint16 sequenceOf(const QByteArray& packet)
{
    return quint16((uchar(packet[2]) << 8) | uchar(packet[3]));
}

// ---------------------------------------------------------------- H.264
//
// Most H.264 cases send every packet with the marker bit: each completed
// unit is then an access unit of its own and comes out on its own.

// NAL units as a camera sends them (header byte, then the unit's body).
const QByteArray kSps = bytes({0x67, 0x42, 0xC0, 0x1E, 0xD9, 0x00, 0xA0, 0x47, 0xFE, 0xC8});
const QByteArray kPps = bytes({0x68, 0xCE, 0x3C, 0x80});
// Bodies come from different seeds, so units of similar length still differ byte by byte.
const QByteArray kIdr = QByteArray(1, char(0x65)) + filler(300, 1);
const QByteArray kSlice = QByteArray(1, char(0x41)) + filler(200, 2);
const QByteArray kSmallSlice = QByteArray(1, char(0x21)) + filler(40, 3);

// FU-A payloads of one NAL unit: fragments of at most `size` bytes.
Packets fuA(const QByteArray& nal, int size)
{
    Packets out;
    // The unit's own header byte is not sent. Its top three bits go into the indicator together
    // with type 28 (FU-A), and its low five bits, the unit type, go into every FU header.
    const QByteArray body = nal.mid(1);
    const char indicator = char((uchar(nal[0]) & 0xE0) | 28);
    for (int pos = 0; pos < body.size(); pos += size) {
        uchar header = uchar(nal[0]) & 0x1F;
        // 0x80 is the start bit on the first fragment, and 0x40 the end bit on the fragment that
        // reaches the end of the body. kIdr's 300-byte body split at 100 gives three fragments:
        // start, plain, end.
        if (pos == 0)
            header |= 0x80;
        if (pos + size >= body.size())
            header |= 0x40;
        out.append(QByteArray(1, indicator) + char(header) + body.mid(pos, size));
    }
    return out;
}

// RTP packets of one access unit with time stamp `timestamp`, sequence
// numbers from `seq` on: each unit (header byte first) in a single NAL unit
// packet, or in FU-A fragments when longer than `size`; the marker bit on
// the last packet when `marked`.
Packets accessUnitPackets(quint16& seq, quint32 timestamp, const QList<QByteArray>& units, int size = 1200,
                          bool marked = true)
{
    // seq advances in place, so successive calls number their packets consecutively.
    Packets out;
    for (const QByteArray& unit : units) {
        // Units of at most size bytes go whole in one packet; longer ones are split by fuA.
        for (const QByteArray& payload : unit.size() <= size ? Packets{unit} : fuA(unit, size)) {
            RtpOptions o;
            o.timestamp = timestamp;
            out.append(rtp(seq++, payload, o));
        }
    }
    // Sets bit 0x80 of byte 1, the marker, on the last packet of the whole unit list only.
    if (marked && !out.isEmpty())
        out.last()[1] = char(out.last()[1] | 0x80);
    return out;
}

// A started and synchronised processor: opened, then an SPS packet with the
// sequence number just before `nextSequence`.
void startH264(ZeloProcessStreamH264& processor, quint16 nextSequence)
{
    // openDecoder closes the start gate; the SPS packet opens it, and numbering it nextSequence -
    // 1 makes the row's first packet follow with no gap (a nextSequence of 0 wraps to 65535).
    processor.openDecoder();
    FramePtr sps = feed(processor, rtpMarked(quint16(nextSequence - 1), kSps));
    QVERIFY(sps);
}

// Stands in for the H.264 decoder: records what it is given and answers
// every unit with a small "picture".
class FakeDecoder : public QObject
{
public:
    int open()
    {
        ++opens;
        return 0;
    }
    void close() { ++closes; }
    // Records each input's bytes and type, then answers with a new 3-byte frame of size 1 x 1;
    // lastPicture lets the test check that the processor returns this very object.
    FramePtr decodeFrame(const ZeloFrame& frame)
    {
        inputs.append(contentOf(frame));
        inputTypes.append(frame.type());
        auto picture = std::make_unique<ZeloFrame>(3, ZeloEnum::FRAME_VIDEO);
        picture->setSize(1, 1);
        lastPicture = picture.get();
        return picture;
    }

    int opens = 0;
    int closes = 0;
    QList<QByteArray> inputs;
    QList<int> inputTypes;
    ZeloFrame* lastPicture = nullptr;
};

// ---------------------------------------------------------------- JPEG

// What an RTP sender keeps of a baseline JFIF file.
struct JpegParts {
    QByteArray tables;     // luminance then chrominance, zigzag order, as in the file
    int width = 0;
    int height = 0;
    // The luma component's sampling byte from the frame header; 0x22 is two by two.
    int lumaSampling = 0;
    QMap<int, QByteArray> huffman;   // class << 4 | id -> counts and symbols
    QByteArray scan;       // entropy-coded data, without the end-of-image marker
};

// Walks the marker segments of a JFIF file from the start-of-image marker up to the start-of-scan
// segment, collecting 8-bit quantisation tables, Huffman tables and the frame header. It returns
// false for 16-bit tables, for the excluded frame and restart-interval markers, and for anything
// but three components whose luma uses table 0 and whose chroma both use table 1.
bool splitJpeg(const QByteArray& file, JpegParts& parts)
{
    const auto at = [&](int i) { return uchar(file[i]); };
    if (file.size() < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return false;
    int pos = 2;
    QByteArray dqt[4];
    while (pos + 4 <= file.size()) {
        if (at(pos) != 0xFF)
            return false;
        const int marker = at(pos + 1);
        // The length field counts its own two bytes but not the marker, hence the segment body at
        // pos + 4 of length - 2, and the step of 2 + length to the next marker.
        const int length = (at(pos + 2) << 8) | at(pos + 3);
        const QByteArray segment = file.mid(pos + 4, length - 2);
        if (marker == 0xDB) {
            // A quantisation segment may hold several 65-byte tables: one precision/id byte, then
            // 64 values; the low two bits pick the slot.
            for (int i = 0; i + 65 <= segment.size(); i += 65) {
                if ((uchar(segment[i]) >> 4) != 0)
                    return false;   // 16-bit table
                dqt[uchar(segment[i]) & 3] = segment.mid(i + 1, 64);
            }
        } else if (marker == 0xC4) {
            // Each Huffman table is a class/id byte, 16 code-length counts, and then as many
            // symbol bytes as those counts add up to.
            for (int i = 0; i + 17 <= segment.size();) {
                int symbols = 0;
                for (int k = 1; k <= 16; ++k)
                    symbols += uchar(segment[i + k]);
                parts.huffman.insert(uchar(segment[i]), segment.mid(i + 1, 16 + symbols));
                i += 17 + symbols;
            }
        } else if (marker == 0xC0) {
            // Frame header layout: precision, then height and width in big-endian, the component
            // count, then an id, sampling and table byte for each component.
            parts.height = (uchar(segment[1]) << 8) | uchar(segment[2]);
            parts.width = (uchar(segment[3]) << 8) | uchar(segment[4]);
            if (segment[5] != 3 || segment[8] != 0 || segment[11] != 1 || segment[14] != 1)
                return false;
            parts.lumaSampling = uchar(segment[7]);
        } else if (marker == 0xC1 || marker == 0xC2 || marker == 0xDD) {
            return false;   // not what RFC 2435 types 0 and 1 carry
        } else if (marker == 0xDA) {
            // Scan data starts right after the start-of-scan segment and runs up to the
            // end-of-image marker, which must close the file.
            const int scanStart = pos + 2 + length;
            if (!file.endsWith("\xFF\xD9"))
                return false;
            parts.scan = file.mid(scanStart, file.size() - 2 - scanStart);
            parts.tables = dqt[0] + dqt[1];
            // Tables 0 and 1 are joined in that order and must both be present, 64 bytes each.
            return parts.tables.size() == 128;
        }
        pos += 2 + length;
    }
    // Running out of segments without a scan counts as failure.
    return false;
}

// RFC 2435 quantisation table header: a zero byte, the precision, a 16-bit length, then the table
// bytes.
QByteArray qtableHeader(int precision, int length, const QByteArray& tables)
{
    return bytes({0, precision, length >> 8, length & 0xFF}) + tables;
}

// RFC 2435 payload: main header, then `extra` (restart or table header), then data.
QByteArray jpegPayload(int offset, int type, int q, int width8, int height8, const QByteArray& extra,
                       const QByteArray& data)
{
    // The 8-byte main header: a zero type-specific byte, a 24-bit fragment offset, type, Q, width
    // / 8 and height / 8. Offset 300, for example, writes 00 01 2C.
    return bytes({0, offset >> 16, (offset >> 8) & 0xFF, offset & 0xFF, type, q, width8, height8}) + extra + data;
}

// A whole frame as RTP packets of at most `fragment` scan bytes each.
Packets packetiseJpeg(quint16 firstSeq, int type, int q, int width8, int height8, const QByteArray& tables,
                      const QByteArray& scan, int fragment, int restartInterval = 0)
{
    Packets out;
    int offset = 0;
    quint16 seq = firstSeq;
    // A do-while, so even an empty scan sends one packet.
    do {
        QByteArray extra;
        if (type >= 64)
            extra = bytes({restartInterval >> 8, restartInterval & 0xFF, 0xFF, 0xFF});   // F, L, count 0x3FFF
        // Only a frame's first packet carries the table header, and only when Q is 128 or above.
        if (offset == 0 && q >= 128)
            extra += qtableHeader(0, tables.size(), tables);
        const QByteArray data = scan.mid(offset, fragment);
        RtpOptions o;
        // The marker bit goes on the packet whose data reaches the end of the scan.
        o.marker = offset + data.size() >= scan.size();
        out.append(rtp(seq++, jpegPayload(offset, type, q, width8, height8, extra, data), o));
        offset += data.size();
    } while (offset < scan.size());
    return out;
}

// Baseline Huffman coding of blocks with a DC coefficient only, with the
// standard tables of T.81 Annex K.
class ScanWriter
{
public:
    // Appends the low count bits of value, most significant first, and emits a byte each time
    // eight bits have gathered.
    void bits(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            acc = (acc << 1) | ((value >> i) & 1);
            if (++n == 8)
                emitByte();
        }
    }
    // One block: DC difference, then end of block.
    void block(int diff, bool chroma)
    {
        // The category is the bit length of |diff|: both 16 and -16 give 5, and 0 gives 0.
        int category = 0;
        for (int v = diff < 0 ? -diff : diff; v; v >>= 1)
            ++category;
        // Codes for DC categories 0-7 of the standard luminance and chrominance tables; this scan
        // uses categories up to 6, since |diff| is at most 32.
        static const char* const lumaDc[] = {"00", "010", "011", "100", "101", "110", "1110", "11110"};
        static const char* const chromaDc[] = {"00", "01", "10", "110", "1110", "11110", "111110", "1111110"};
        const char* code = chroma ? chromaDc[category] : lumaDc[category];
        bits(QByteArray(code).toUInt(nullptr, 2), int(std::strlen(code)));
        // Negative differences are coded as diff + 2^category - 1: -16 in category 5 becomes 15 in
        // five bits.
        if (category)
            bits(diff < 0 ? quint32(diff + (1 << category) - 1) : quint32(diff), category);
        // Every block has only a DC coefficient, so end-of-block follows at once.
        if (chroma)
            bits(0x0, 2);   // end of block "00"
        else
            bits(0xA, 4);   // end of block "1010"
    }
    // Pads to a byte boundary and then writes restart marker n = index mod 8 directly, not through
    // emitByte, so no zero byte is stuffed after the 0xFF.
    void restart(int index)
    {
        flush();
        out.append(char(0xFF));
        out.append(char(0xD0 + (index & 7)));
    }
    QByteArray finish()
    {
        flush();
        return out;
    }

private:
    // Pads the final partial byte with 1 bits, as JPEG requires before a marker or the end.
    void flush()
    {
        while (n)
            bits(1, 1);
    }
    void emitByte()
    {
        out.append(char(acc));
        // A 0xFF data byte is followed by a zero byte so a decoder does not read it as a marker.
        if (acc == 0xFF)
            out.append('\0');
        acc = 0;
        n = 0;
    }
    QByteArray out;
    quint32 acc = 0;
    int n = 0;
};

// A 32 x 16 picture in 8-pixel columns: luma DC 32 and 16 alternating (192
// and 160 after decoding at Q 50), neutral chroma. `verticalSampling` 1 for
// type 0 (4:2:2), 2 for type 1 (4:2:0); `restartInterval` in MCUs, 0 none.
QByteArray handBuiltScan(int verticalSampling, int restartInterval)
{
    ScanWriter w;
    // 32 pixels make two MCUs across. A 4:2:2 MCU is 16 x 8, giving two MCU rows and 4 MCUs; a
    // 4:2:0 MCU is 16 x 16, giving one row and 2 MCUs.
    const int mcuCount = 2 * (2 / verticalSampling);
    int predictor = 0;
    int restarts = 0;
    for (int mcu = 0; mcu < mcuCount; ++mcu) {
        // A restart resets the DC predictor to 0, so the first block after it codes its full DC
        // value; interval 2 on 4 MCUs restarts once, before MCU 2.
        if (restartInterval && mcu && mcu % restartInterval == 0) {
            w.restart(restarts++);
            predictor = 0;
        }
        for (int row = 0; row < verticalSampling; ++row) {
            for (int column = 0; column < 2; ++column) {
                // Within an MCU the left luma block has DC 32 and the right 16, so 8-pixel columns
                // alternate across the whole picture.
                const int dc = column == 0 ? 32 : 16;
                w.block(dc - predictor, false);
                predictor = dc;
            }
        }
        // Two chroma blocks with difference 0 keep the chroma neutral.
        w.block(0, true);
        w.block(0, true);
    }
    return w.finish();
}

// Converting to RGB888 lets images from different files compare pixel by pixel.
QImage decodeJpeg(const QByteArray& data)
{
    return QImage::fromData(data, "JPG").convertToFormat(QImage::Format_RGB888);
}

// A picture with gradients and edges, so that the scan uses many codes.
QImage testImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int edge = ((x / 5 + y / 3) & 1) ? 60 : 0;
            image.setPixel(x, y, qRgb((x * 255) / width, (y * 255) / height, (x * y + edge) & 0xFF));
        }
    }
    return image;
}

} // namespace

class TestZeloProcessStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void h264StartGate();
    void h264Reassembly_data();
    void h264Reassembly();
    void h264RealClip();
    void h264Decoder();
    void h264AccessUnits_data();
    void h264AccessUnits();
    void h264SlicedKeyPictures();
    void h264SetSpsPps_data();
    void h264SetSpsPps();
    void h264BiggestFrameSize();
    void h264Overflow_data();
    void h264Overflow();

    void jpegRoundTrip_data();
    void jpegRoundTrip();
    void jpegHandBuiltSampling_data();
    void jpegHandBuiltSampling();
    void jpegHeaderAndTables();
    void jpegLossAndGarbage_data();
    void jpegLossAndGarbage();
    void jpegShortPackets();
    void jpegOverflow_data();
    void jpegOverflow();
    void jpegPullPath();
    void pulledFrameCodec_data();
    void pulledFrameCodec();
    void pulledFrameOwnership_data();
    void pulledFrameOwnership();
};

void TestZeloProcessStream::initTestCase()
{
    // Every log line from this run reaches logLines(); init empties it between test functions.
    QsLogging::Logger::instance().addDestination(logLines());
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_DEBUG);
}

void TestZeloProcessStream::init()
{
    // init runs before each test function and each data row, so counts such as those in
    // h264Overflow see that row's messages only.
    logLines()->lines.clear();
}

void TestZeloProcessStream::h264StartGate()
{
    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    QCOMPARE(processor.getStreamFormat(), int(ZeloEnum::STREAM_FORMAT_RGB));
    processor.openDecoder();

    // Nothing before an SPS or IDR slice: a P slice and a PPS are dropped.
    QVERIFY(!feed(processor, rtpMarked(10, kSlice)));
    QVERIFY(!feed(processor, rtpMarked(11, kPps)));
    QVERIFY(!processor.isDecodingStarted());

    // An SPS opens the gate and comes out itself, typed FRAME_SPS, behind a start code.
    FramePtr sps = feed(processor, rtpMarked(12, kSps));
    QVERIFY(sps);
    QCOMPARE(sps->type(), ZeloEnum::FRAME_SPS);
    QCOMPARE(contentOf(*sps), kStartCode + kSps);
    FramePtr pps = feed(processor, rtpMarked(13, kPps));
    QVERIFY(pps);
    QCOMPARE(pps->type(), ZeloEnum::FRAME_PPS);
    QCOMPARE(contentOf(*pps), kStartCode + kPps);
    FramePtr slice = feed(processor, rtpMarked(14, kSlice));
    QVERIFY(slice);
    QCOMPARE(slice->type(), ZeloEnum::FRAME_VIDEO);
    QCOMPARE(contentOf(*slice), kStartCode + kSlice);

    // Reopening closes the gate again; the first fragment of an IDR slice
    // opens it without an SPS, while fragments of other slices do not.
    processor.closeDecoder();
    processor.openDecoder();
    QVERIFY(!feed(processor, rtpMarked(15, kSlice)));
    // kSlice's 200-byte body split at 80 gives three marked fragments; nothing comes out, because
    // only an IDR start fragment opens the gate.
    const Packets sliceFragments = fuA(kSlice, 80);
    QCOMPARE(feedAll(processor, {rtpMarked(16, sliceFragments[0]), rtpMarked(17, sliceFragments[1]), rtpMarked(18, sliceFragments[2])}),
             QList<QByteArray>());
    const Packets idrFragments = fuA(kIdr, 120);
    // kIdr's 300-byte body split at 120 also gives three fragments; the reassembled IDR comes out
    // whole and leaves the gate open for the slice that follows.
    QCOMPARE(feedAll(processor, {rtpMarked(19, idrFragments[0]), rtpMarked(20, idrFragments[1]), rtpMarked(21, idrFragments[2])}),
             QList<QByteArray>{kStartCode + kIdr});
    FramePtr after = feed(processor, rtpMarked(22, kSlice));
    QVERIFY(after);

    // The pull path: whole frames with start codes, gated the same way.
    processor.openDecoder();
    // An empty frame and a bare start code both give nothing.
    QVERIFY(!processor.processVideoFrame(ZeloFrame()));
    ZeloFrame tiny(new unsigned char[4]{0, 0, 0, 1}, 4, ZeloEnum::FRAME_VIDEO);
    QVERIFY(!processor.processVideoFrame(tiny));
    const QByteArray sliceRun = kStartCode + kSlice;
    const QByteArray idrRun = kStartCode + kSps + kStartCode + kIdr;
    auto frameOf = [](const QByteArray& run) {
        auto* buffer = new unsigned char[run.size()];
        std::memcpy(buffer, run.constData(), size_t(run.size()));
        return FramePtr(new ZeloFrame(buffer, run.size(), ZeloEnum::FRAME_VIDEO));
    };
    FramePtr pulledSlice = frameOf(sliceRun);
    // A slice before any key unit is held back.
    QVERIFY(!processor.processVideoFrame(*pulledSlice));
    FramePtr pulledIdr = frameOf(idrRun);
    // SPS plus IDR opens the gate; the result is a new frame with the same bytes, not the input
    // object.
    FramePtr passed = processor.processVideoFrame(*pulledIdr);
    QVERIFY(passed);
    QVERIFY(passed.get() != pulledIdr.get());
    QCOMPARE(contentOf(*passed), idrRun);
    // With the gate open, the slice frame refused earlier now passes.
    FramePtr passedSlice = processor.processVideoFrame(*pulledSlice);
    QVERIFY(passedSlice);
}

void TestZeloProcessStream::h264Reassembly_data()
{
    QTest::addColumn<Packets>("packets");
    QTest::addColumn<QList<QByteArray>>("expected");

    const Packets idr = fuA(kIdr, 100);      // start, middle, end
    const Packets slice = fuA(kSlice, 100);  // start, end
    QCOMPARE(idr.size(), 3);
    QCOMPARE(slice.size(), 2);
    const QByteArray idrUnit = kStartCode + kIdr;
    const QByteArray sliceUnit = kStartCode + kSlice;
    const QByteArray smallUnit = kStartCode + kSmallSlice;

    QTest::newRow("FU-A start, middle, end") << Packets{rtpMarked(100, idr[0]), rtpMarked(101, idr[1]), rtpMarked(102, idr[2])}
                                             << QList<QByteArray>{idrUnit};
    QTest::newRow("single NAL units and FU-A mixed")
        << Packets{rtpMarked(100, kSmallSlice), rtpMarked(101, idr[0]), rtpMarked(102, idr[1]), rtpMarked(103, idr[2]), rtpMarked(104, kSmallSlice)}
        << QList<QByteArray>{smallUnit, idrUnit, smallUnit};
    // 101 is followed by 103: the IDR in progress is dropped, and the slice that starts cleanly at
    // 104 comes out.
    QTest::newRow("gap 100, 101, 103: unit lost, next start assembled")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(101, idr[1]), rtpMarked(103, idr[2]), rtpMarked(104, slice[0]), rtpMarked(105, slice[1])}
        << QList<QByteArray>{sliceUnit};
    // An early 102 breaks the IDR, and the late 101 does not revive it.
    QTest::newRow("reordered fragments")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(102, idr[2]), rtpMarked(101, idr[1]), rtpMarked(103, slice[0]), rtpMarked(104, slice[1])}
        << QList<QByteArray>{sliceUnit};
    // A repeated sequence number counts as a break: the unit is dropped although every fragment
    // arrived.
    QTest::newRow("duplicated fragment")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(101, idr[1]), rtpMarked(101, idr[1]), rtpMarked(102, idr[2])} << QList<QByteArray>();
    // Fragments without their start fragment are dropped even when the sequence has no gap.
    QTest::newRow("start fragment missing, sequence intact")
        << Packets{rtpMarked(100, idr[1]), rtpMarked(101, idr[2]), rtpMarked(102, slice[0]), rtpMarked(103, slice[1])}
        << QList<QByteArray>{sliceUnit};
    // A single NAL unit ends the pending fragmented unit and comes out itself; the stray end
    // fragment after it matches nothing.
    QTest::newRow("single NAL unit between fragments")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(101, kSmallSlice), rtpMarked(102, idr[2])} << QList<QByteArray>{smallUnit};
    // An end fragment of another unit type abandons the IDR and is dropped itself, having no
    // start; the slice started next comes out.
    QTest::newRow("end fragment of another unit")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(101, slice[1]), rtpMarked(102, slice[0]), rtpMarked(103, slice[1])}
        << QList<QByteArray>{sliceUnit};
    // After delivery, a repeated end fragment under a new sequence number yields nothing more.
    QTest::newRow("end fragment repeated after delivery")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(101, idr[1]), rtpMarked(102, idr[2]), rtpMarked(103, idr[2])}
        << QList<QByteArray>{idrUnit};
    // 65535 followed by 0 is continuous, not a gap.
    QTest::newRow("sequence wraps 65535 -> 0 -> 1")
        << Packets{rtpMarked(65535, idr[0]), rtpMarked(0, idr[1]), rtpMarked(1, idr[2])} << QList<QByteArray>{idrUnit};
    // After the gap at 102, plain units are dropped; the PPS at 104 counts as a unit start and
    // output resumes.
    QTest::newRow("gap drops plain units until a unit start")
        << Packets{rtpMarked(100, kSmallSlice), rtpMarked(102, kSmallSlice), rtpMarked(103, kSmallSlice), rtpMarked(104, kPps),
                   rtpMarked(105, kSmallSlice)}
        << QList<QByteArray>{smallUnit, kStartCode + kPps, smallUnit};
    // An IDR slice right after a gap resumes output at once.
    QTest::newRow("IDR slice after a gap resynchronises")
        << Packets{rtpMarked(100, kSmallSlice), rtpMarked(102, kSmallSlice), rtpMarked(103, kIdr), rtpMarked(104, kSmallSlice)}
        << QList<QByteArray>{smallUnit, idrUnit, smallUnit};

    // Aggregation packets, FU-B and reserved types are not supported: they
    // yield nothing, and one between fragments ends the unit.
    const QByteArray stapA = bytes({0x18, 0x00, 0x0A}) + kSps + bytes({0x00, 0x04}) + kPps;
    Packets unsupported;
    quint16 seq = 100;
    // Types 24 to 31 without 28, plus 0; apart from the STAP-A, each packet is a header byte of
    // that type followed by a few bytes.
    for (int type : {24, 25, 26, 27, 29, 30, 31, 0})
        unsupported.append(rtpMarked(seq++, type == 24 ? stapA : bytes({0x60 | type, 0x85, 1, 2, 3, 4})));
    // The trailing plain unit shows that the rejected types leave the processor able to output.
    unsupported.append(rtpMarked(seq++, kSmallSlice));
    // STAP-A is unpacked (its units go on together, each behind a start
    // code); the interleaved-mode types are rejected.
    const QByteArray stapUnit = QByteArray("\x00\x00\x00\x01", 4) + kSps + QByteArray("\x00\x00\x00\x01", 4) + kPps;
    QTest::newRow("STAP-A unpacked; STAP-B, MTAP, FU-B, reserved rejected")
        << unsupported << QList<QByteArray>{stapUnit, smallUnit};
    // A STAP-A in the middle of an FU-A unit ends that unit; the STAP-A's units come out, and the
    // orphaned fragments after it are dropped.
    QTest::newRow("STAP-A between fragments ends the unit")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(101, stapA), rtpMarked(102, idr[1]), rtpMarked(103, idr[2])} << QList<QByteArray>{stapUnit};
    const QByteArray stapShort = bytes({0x18, 0x00, 0x40}) + kSps;   // a size past the packet
    // The size 0x40 overruns the packet, so the STAP-A yields nothing, and the small slice after
    // it does not come out either.
    QTest::newRow("STAP-A with a size past the packet")
        << Packets{rtpMarked(100, kSps), rtpMarked(101, stapShort), rtpMarked(102, kSmallSlice)}
        << QList<QByteArray>{QByteArray("\x00\x00\x00\x01", 4) + kSps};

    // Packets whose payload cannot be trusted.
    QTest::newRow("FU-A without FU header")
        << Packets{rtpMarked(100, idr[0]), rtpMarked(101, bytes({0x7C})), rtpMarked(102, idr[1]), rtpMarked(103, idr[2])}
        << QList<QByteArray>();
    QByteArray badCsrc = rtpMarked(101, idr[1]).left(20);
    badCsrc[0] = char(0x8F);   // 15 CSRC entries announced in a 20-byte packet
    QTest::newRow("CSRC list past the packet end")
        << Packets{rtpMarked(100, idr[0]), badCsrc, rtpMarked(102, idr[2])} << QList<QByteArray>();
    QByteArray badPadding = rtpMarked(101, idr[1]);
    badPadding[0] = char(badPadding[0] | 0x20);
    badPadding[badPadding.size() - 1] = char(0xFF);   // 255 bytes of padding in a 102-byte payload
    QTest::newRow("padding longer than the payload")
        << Packets{rtpMarked(100, idr[0]), badPadding, rtpMarked(102, idr[2])} << QList<QByteArray>();
    // Two CSRCs, three extension words and 5 padding bytes on every packet: the processor has to
    // skip all three to reach the payload.
    RtpOptions decorated;
    decorated.csrcCount = 2;
    decorated.extensionWords = 3;
    decorated.padding = 5;
    QTest::newRow("CSRC list, extension and padding skipped")
        << Packets{rtpMarked(100, idr[0], decorated), rtpMarked(101, idr[1], decorated), rtpMarked(102, idr[2], decorated),
                   rtpMarked(103, kSmallSlice, decorated)}
        << QList<QByteArray>{idrUnit, smallUnit};
}

void TestZeloProcessStream::h264Reassembly()
{
    QFETCH(Packets, packets);
    QFETCH(QList<QByteArray>, expected);
    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    // The row's own packets follow the SPS without a gap; the SPS frame itself is not part of the
    // compared output.
    startH264(processor, sequenceOf(packets.first()));
    QCOMPARE(feedAll(processor, packets), expected);
}

// Real NAL units from a recorded clip survive packetisation byte for byte.
void TestZeloProcessStream::h264RealClip()
{
    // ZELO_TEST_DATA names the directory of the clip; without the file the test is skipped.
    QFile file(qEnvironmentVariable("ZELO_TEST_DATA") + QStringLiteral("/high.h264"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("clip high.h264 not available");
    const QByteArray stream = file.readAll();

    // Split the Annex-B stream at its start codes.
    QList<QByteArray> units;
    int start = -1;
    // A unit runs from just after one 00 00 01 to just before the next.
    for (int i = 0; i + 2 < stream.size(); ++i) {
        if (stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 1) {
            if (start >= 0) {
                int end = i;
                // Trailing zeros are dropped, so the extra zero of a 4-byte start code does not
                // stick to the previous unit.
                while (end > start && stream[end - 1] == 0)
                    --end;
                units.append(stream.mid(start, end - start));
            }
            // i += 2 together with the loop's ++i steps over the three start-code bytes.
            start = i + 3;
            i += 2;
        }
    }
    if (start >= 0)
        units.append(stream.mid(start));
    QVERIFY(units.size() > 10);
    // The clip has to begin with an SPS, type 7 in the low five bits.
    QCOMPARE(units.first()[0] & 0x1F, 7);

    Packets packets;
    QList<QByteArray> expected;
    quint16 seq = 40000;
    for (const QByteArray& unit : units) {
        // Units up to 1400 bytes go in single packets, larger ones in 1400-byte FU-A fragments.
        if (unit.size() <= 1400) {
            packets.append(rtpMarked(seq++, unit));
        } else {
            for (const QByteArray& fragment : fuA(unit, 1400))
                packets.append(rtpMarked(seq++, fragment));
        }
        // With no decoder set, every unit, fragmented or not, must come back as start code plus
        // unit, unchanged.
        expected.append(kStartCode + unit);
    }
    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    processor.openDecoder();
    QCOMPARE(feedAll(processor, packets), expected);
}

void TestZeloProcessStream::h264Decoder()
{
    // QPointer turns null once its object is deleted, which shows whether the processor deleted
    // the decoder.
    QPointer<FakeDecoder> first = new FakeDecoder;
    QPointer<FakeDecoder> second = new FakeDecoder;
    {
        ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
        processor.setDecoder(first.data());
        QVERIFY(processor.hasDecoder());
        processor.setDecoder(second.data());
        QVERIFY(!first);   // replaced decoders are deleted

        // The parameter sets arrive one at a time, as a stream hands them on.
        processor.setSpsPps(kStartCode + kSps);
        // One parameter set alone is not enough; validity needs both.
        QVERIFY(!processor.isSpsPpsValid());
        processor.setSpsPps(kStartCode + kPps);
        QVERIFY(processor.isSpsPpsValid());

        // Opening feeds SPS then PPS as video frames; their pictures are dropped.
        processor.openDecoder();
        QCOMPARE(second->opens, 1);
        QCOMPARE(second->inputs, (QList<QByteArray>{kStartCode + kSps, kStartCode + kPps}));
        QCOMPARE(second->inputTypes, (QList<int>{ZeloEnum::FRAME_VIDEO, ZeloEnum::FRAME_VIDEO}));

        // A completed unit goes to the decoder and its picture comes back.
        const Packets idr = fuA(kIdr, 200);
        QVERIFY(!feed(processor, rtpMarked(7, idr[0])));
        FramePtr picture = feed(processor, rtpMarked(8, idr[1]));
        QVERIFY(picture);
        // The processor returns the decoder's picture object itself, not a copy.
        QCOMPARE(picture.get(), second->lastPicture);
        QCOMPARE(picture->width(), 1);
        QCOMPARE(second->inputs.last(), kStartCode + kIdr);
        QCOMPARE(second->inputTypes.last(), int(ZeloEnum::FRAME_VIDEO));

        processor.closeDecoder();
        QCOMPARE(second->closes, 1);
        QVERIFY(!processor.isDecodingStarted());
    }
    QVERIFY(!second);   // deleted with the processor
}

void TestZeloProcessStream::h264AccessUnits_data()
{
    QTest::addColumn<Packets>("packets");
    QTest::addColumn<QList<QByteArray>>("expected");   // access units with start codes

    // Three IDR slices with distinct bodies, standing for the slices of one key picture.
    const QByteArray idrA = QByteArray(1, char(0x65)) + filler(300, 21);
    const QByteArray idrB = QByteArray(1, char(0x65)) + filler(250, 22);
    const QByteArray idrC = QByteArray(1, char(0x65)) + filler(90, 23);
    const QByteArray sei = bytes({0x06, 0x05, 0x01, 0x80});
    const QByteArray otherPps = bytes({0x68, 0xCE, 0x3C, 0x81});
    const QByteArray stap = bytes({0x18, 0x00, 0x0A}) + kSps + bytes({0x00, 0x04}) + kPps;
    auto au = [](const QList<QByteArray>& units) {
        QByteArray out;
        for (const QByteArray& unit : units)
            out += kStartCode + unit;
        return out;
    };

    quint16 seq = 100;
    // SPS and PPS repeated unchanged before later slices are dropped; the access unit keeps one
    // copy of each in front.
    QTest::newRow("key picture in slices, parameter sets before each")
        << accessUnitPackets(seq, 1000, {kSps, kPps, sei, idrA, kSps, kPps, idrB, kSps, kPps, idrC})
        << QList<QByteArray>{au({kSps, kPps, sei, idrA, idrB, idrC})};
    // seq is reset so that every row starts at 100.
    seq = 100;
    QTest::newRow("slices in FU-A fragments")
        << accessUnitPackets(seq, 1000, {kSps, kPps, idrA, kSps, kPps, idrB}, 100)
        << QList<QByteArray>{au({kSps, kPps, idrA, idrB})};
    seq = 100;
    // A PPS that differs from the current one moves in front of the slices, and the later repeat
    // of kPps is dropped.
    QTest::newRow("another PPS after a slice goes in front of it")
        << accessUnitPackets(seq, 1000, {kSps, kPps, idrA, otherPps, idrB, kPps, idrC})
        << QList<QByteArray>{au({kSps, kPps, otherPps, idrA, idrB, idrC})};
    seq = 100;
    // Parameter sets unpacked from the STAP-A go in front of idrA, although they arrived after it.
    QTest::newRow("STAP-A of parameter sets between slices")
        << accessUnitPackets(seq, 1000, {idrA, stap, idrB})
        << QList<QByteArray>{au({kSps, kPps, idrA, idrB})};
    // Without marker bits the next time stamp ends an access unit.
    seq = 100;
    // Time stamps 1000, 4600 and 8200, with only the last group marked: the first two access units
    // end when a packet with a new time stamp arrives.
    Packets unmarked = accessUnitPackets(seq, 1000, {idrA, idrB}, 1200, false);
    unmarked += accessUnitPackets(seq, 4600, {kSlice, kSmallSlice}, 1200, false);
    unmarked += accessUnitPackets(seq, 8200, {kSmallSlice, kSlice});
    QTest::newRow("access units ended by the time stamp")
        << unmarked << QList<QByteArray>{au({idrA, idrB}), au({kSlice, kSmallSlice}), au({kSmallSlice, kSlice})};
    // A lost packet loses its slice; the rest of the picture still goes
    // (the decoder conceals what is missing), and the marker bit of a
    // dropped packet still ends it.
    seq = 100;
    // Each unit fits one packet, so removing index 1 loses idrB. kSlice after the gap is dropped
    // as well, yet its marker bit still ends the access unit holding idrA.
    Packets lost = accessUnitPackets(seq, 1000, {idrA, idrB, kSlice});
    lost.removeAt(1);
    QTest::newRow("slice lost") << lost << QList<QByteArray>{au({idrA})};
    // One packet that ends an access unit by its time stamp and another by
    // its marker bit: the stream takes one picture per packet, the later.
    seq = 100;
    // idrA unmarked at 1000, then kSlice marked at 4600: the kSlice packet ends both access units,
    // and only kSlice's comes out.
    Packets twoInOne = accessUnitPackets(seq, 1000, {idrA}, 1200, false);
    twoInOne += accessUnitPackets(seq, 4600, {kSlice});
    QTest::newRow("two access units ended by one packet") << twoInOne << QList<QByteArray>{au({kSlice})};
}

void TestZeloProcessStream::h264AccessUnits()
{
    QFETCH(Packets, packets);
    QFETCH(QList<QByteArray>, expected);
    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    startH264(processor, sequenceOf(packets.first()));
    QCOMPARE(feedAll(processor, packets), expected);
}

// A camera that cuts every picture into slices and repeats SPS and PPS
// before each slice of a key picture: decoded through RTP, the pictures
// equal those of the clip decoded directly.
void TestZeloProcessStream::h264SlicedKeyPictures()
{
    const QByteArray clip = TestClips::readData(QStringLiteral("slices.h264"));
    QVERIFY(!clip.isEmpty());
    // referenceDecode decodes the Annex-B clip directly; the RTP path must give as many pictures,
    // each within a difference of 2.
    const QList<QImage> reference = TestClips::referenceDecode(clip);
    QVERIFY(reference.size() >= 50);

    Packets packets;
    quint16 seq = 65000;   // wraps on the way
    quint32 timestamp = 0;
    int keyPictures = 0;
    QByteArray sps;
    QByteArray pps;
    for (const QByteArray& accessUnit : TestClips::accessUnits(clip)) {
        QList<QByteArray> units;
        int slices = 0;
        for (QByteArray unit : TestClips::splitAnnexB(accessUnit)) {
            const int type = TestClips::nalType(unit);
            // The start code is stripped (4 or 3 bytes); the processor adds its own.
            unit.remove(0, unit.startsWith(kStartCode) ? 4 : 3);
            if (type == 7)
                sps = unit;
            if (type == 8)
                pps = unit;
            // From the second IDR slice of a picture on, the latest SPS and PPS are put in front
            // of it; slices counts IDR slices only, because the && skips the increment for other
            // types.
            if (type == 5 && slices++ > 0)
                units << sps << pps;
            units.append(unit);
        }
        // A picture with more than one IDR slice counts as a sliced key picture; the clip must
        // hold two.
        keyPictures += slices > 1 ? 1 : 0;
        packets += accessUnitPackets(seq, timestamp, units, 1000);
        // 3600 per access unit, so every access unit has its own time stamp.
        timestamp += 3600;
    }
    QCOMPARE(keyPictures, 2);

    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    // With a real decoder the output frames are decoded pictures; the processor deletes the
    // decoder with itself, as h264Decoder shows.
    processor.setDecoder(new ZeloVdec264());
    processor.openDecoder();
    QList<QImage> pictures;
    for (const QByteArray& packet : packets) {
        if (FramePtr picture = feed(processor, packet))
            pictures.append(toImage(*picture));
    }
    QCOMPARE(pictures.size(), reference.size());
    for (int i = 0; i < pictures.size(); ++i) {
        const int diff = maxDiff(pictures.at(i), reference.at(i));
        QVERIFY2(diff <= 2, qPrintable(QStringLiteral("picture %1 differs by %2").arg(i).arg(diff)));
    }
}

void TestZeloProcessStream::h264SetSpsPps_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("sps");
    QTest::addColumn<QByteArray>("pps");

    const QByteArray sps = kStartCode + kSps;
    const QByteArray pps = kStartCode + kPps;
    const QByteArray sps8 = kStartCode + kSps.left(8);   // 12 bytes
    const QByteArray longPps = kStartCode + bytes({0x68, 0xEB, 0xE3, 0xCB, 0x22, 0xC0});
    // setSpsPps picks the SPS and PPS out of an Annex-B run and stores each behind a 4-byte start
    // code.
    QTest::newRow("SPS and 4-byte PPS") << sps + pps << sps << pps;
    QTest::newRow("SPS of 12 bytes alone") << sps8 << sps8 << QByteArray();
    // Seven bytes are too few for an SPS, so nothing is stored.
    QTest::newRow("7 bytes") << (kStartCode + kSps.left(3)) << QByteArray() << QByteArray();
    // Without start codes no unit is found.
    QTest::newRow("no start code") << kSps + kPps << QByteArray() << QByteArray();
    QTest::newRow("PPS alone") << pps << QByteArray() << pps;
    QTest::newRow("SPS and 6-byte PPS") << sps + longPps << sps << longPps;
    // A 3-byte start code and trailing zeros still give the stored forms, with 4-byte start codes
    // and no zeros.
    QTest::newRow("3-byte start codes, trailing zeros")
        << bytes({0, 0, 1}) + kSps + bytes({0, 0, 0, 1}) + kPps + bytes({0, 0}) << sps << pps;
    // SEI and other unit types are skipped; only the SPS is stored here.
    QTest::newRow("other units ignored")
        << kStartCode + bytes({0x06, 0x05, 0x01, 0x80}) + sps + kStartCode + bytes({0x09, 0x10}) << sps << QByteArray();
    // An SPS carrying 5000 more bytes is not stored.
    QTest::newRow("oversized SPS ignored") << kStartCode + kSps + filler(5000, 4) << QByteArray() << QByteArray();
}

void TestZeloProcessStream::h264SetSpsPps()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, sps);
    QFETCH(QByteArray, pps);
    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    processor.setSpsPps(input);
    QCOMPARE(processor.getSps(), sps);
    QCOMPARE(processor.getPps(), pps);
    QCOMPARE(processor.isSpsPpsValid(), !sps.isEmpty() && !pps.isEmpty());
}

// Runs before h264Overflow, which delivers a unit of the full buffer size.
void TestZeloProcessStream::h264BiggestFrameSize()
{
    // The maximum is static and shared by every processor, so it carries whatever earlier tests
    // delivered; it must be at least 695000 here.
    const int before = ZeloProcessStreamH264::biggestFrameSize();
    QVERIFY(before >= 695000);
    // 4000 above the current maximum yet within the buffer, so this unit becomes the new maximum.
    const int size = before + 4000;
    QVERIFY(size <= kBufferSize);
    // The header byte, size - 5 body bytes and the 4-byte start code make exactly size bytes of
    // output.
    const QByteArray big = QByteArray(1, char(0x65)) + filler(size - 5, 5);

    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    Packets packets;
    quint16 seq = 1;
    // 60000-byte fragments; only the last one completes the unit.
    for (const QByteArray& fragment : fuA(big, 60000))
        packets.append(rtpMarked(seq++, fragment));
    startH264(processor, 1);
    QCOMPARE(feedAll(processor, packets), QList<QByteArray>{kStartCode + big});
    QCOMPARE(ZeloProcessStreamH264::biggestFrameSize(), size);
    // The new maximum is logged once, with the camera name and the size; the loose count checks
    // that no other such line appeared.
    QCOMPARE(logLines()->count(QStringLiteral("\"cam1\"  biggestFrameSize reached  \"%1\"").arg(size)), 1);
    QCOMPARE(logLines()->count(QStringLiteral("biggestFrameSize reached")), 1);

    // A smaller unit afterwards leaves the value and the log alone.
    Packets smaller;
    // 1000 bytes shorter than the maximum, so neither the value nor the log changes.
    for (const QByteArray& fragment : fuA(big.left(size - 1000), 60000))
        smaller.append(rtpMarked(seq++, fragment));
    QCOMPARE(feedAll(processor, smaller).size(), 1);
    QCOMPARE(ZeloProcessStreamH264::biggestFrameSize(), size);
    QCOMPARE(logLines()->count(QStringLiteral("biggestFrameSize reached")), 1);
}

void TestZeloProcessStream::h264Overflow_data()
{
    QTest::addColumn<bool>("fragmented");
    QTest::addColumn<int>("unitSize");   // start code included
    QTest::addColumn<bool>("delivered");

    // A unit whose output, start code included, is exactly kBufferSize fits; one byte more is
    // refused.
    QTest::newRow("FU-A unit of the buffer size") << true << kBufferSize << true;
    QTest::newRow("FU-A unit one byte larger") << true << kBufferSize + 1 << false;
    QTest::newRow("single NAL unit of the buffer size") << false << kBufferSize << true;
    QTest::newRow("single NAL unit one byte larger") << false << kBufferSize + 1 << false;
}

void TestZeloProcessStream::h264Overflow()
{
    QFETCH(bool, fragmented);
    QFETCH(int, unitSize);
    QFETCH(bool, delivered);
    // 1 header byte + (unitSize - 5) body bytes + 4 start-code bytes = unitSize.
    const QByteArray unit = QByteArray(1, char(0x65)) + filler(unitSize - 5, 6);

    Packets packets;
    quint16 seq = 500;
    if (fragmented) {
        for (const QByteArray& fragment : fuA(unit, 60000))
            packets.append(rtpMarked(seq++, fragment));
    } else {
        packets.append(rtpMarked(seq++, unit));
    }
    // The processor carries on with the next unit either way.
    const Packets next = fuA(kIdr, 100);
    for (const QByteArray& fragment : next)
        packets.append(rtpMarked(seq++, fragment));

    ZeloProcessStreamH264 processor(QStringLiteral("cam1"));
    startH264(processor, 500);
    const QList<QByteArray> out = feedAll(processor, packets);
    const QList<QByteArray> expected = delivered ? QList<QByteArray>{kStartCode + unit, kStartCode + kIdr}
                                                 : QList<QByteArray>{kStartCode + kIdr};
    QCOMPARE(out.size(), expected.size());
    QVERIFY(out == expected);
    // The overflow is logged once when the unit is dropped, and not at all when it fits.
    QCOMPARE(logLines()->count(
                 QStringLiteral("\"cam1\"  overflowing frame buffer size while assembling video frame.")),
             delivered ? 0 : 1);
}

void TestZeloProcessStream::jpegRoundTrip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("quality");   // of the encoder
    QTest::addColumn<int>("q");         // RFC 2435 Q field
    QTest::addColumn<int>("fragment");  // scan bytes per packet

    // Below 128, Q alone tells the receiver the tables; 128 and up sends them in the first packet.
    // The fragment size sets how many packets the scan spans, so 7 bytes give many.
    QTest::newRow("Q 50 standard tables, one packet") << 64 << 48 << 50 << 50 << 100000;
    QTest::newRow("Q 80 standard tables, 300-byte fragments") << 64 << 48 << 80 << 80 << 300;
    QTest::newRow("Q 20 standard tables, 7-byte fragments") << 64 << 48 << 20 << 20 << 7;
    QTest::newRow("Q 99 standard tables") << 48 << 32 << 99 << 99 << 1000;
    QTest::newRow("Q 255 in-band tables") << 64 << 48 << 75 << 255 << 500;
    QTest::newRow("Q 128 in-band tables, 72 x 40") << 72 << 40 << 90 << 128 << 250;
    QTest::newRow("8 x 8 picture, in-band tables") << 8 << 8 << 60 << 255 << 10;
    // 24 x 8 at 4:2:0 does not fill whole 16 x 16 MCUs.
    QTest::newRow("odd MCU count 24 x 8") << 24 << 8 << 40 << 40 << 64;
}

// Pictures made by Qt's JPEG writer, stripped to RFC 2435 payloads and
// rebuilt, decode to exactly the pixels of the original file.
void TestZeloProcessStream::jpegRoundTrip()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, quality);
    QFETCH(int, q);
    QFETCH(int, fragment);

    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    // Encodes at the given quality with Qt's JPEG writer into memory.
    QVERIFY(testImage(width, height).save(&buffer, "JPG", quality));
    JpegParts parts;
    QVERIFY2(splitJpeg(file, parts), "not a baseline JPEG with standard layout");
    QCOMPARE(parts.lumaSampling, 0x22);   // RFC 2435 type 1
    QCOMPARE(parts.width, width);
    QCOMPARE(parts.height, height);
    // For rows with standard tables, the writer's tables must equal makeQuantizers(q), or the
    // rebuilt file would not decode to the same pixels.
    if (q < 128) {
        // The encoder scales the standard tables as RFC 2435 does.
        unsigned char tables[128];
        JpegPrivate::makeQuantizers(q, tables);
        QCOMPARE(parts.tables, QByteArray(reinterpret_cast<const char*>(tables), 128));
    }

    ZeloProcessStreamMjpeg processor(QStringLiteral("cam2"));
    processor.openDecoder();
    // Type 1, with width and height given in 8-pixel units.
    const Packets packets = packetiseJpeg(3000, 1, q, width / 8, height / 8, parts.tables, parts.scan, fragment);
    QList<QByteArray> out = feedAll(processor, packets);
    QCOMPARE(out.size(), 1);
    const QByteArray picture = out.first();
    // Output is the fixed-size rebuilt header, the scan as sent, and the 2-byte end-of-image
    // marker.
    QCOMPARE(picture.size(), ZeloProcessStreamMjpeg::kHeaderSize + parts.scan.size() + 2);
    QVERIFY(picture.endsWith("\xFF\xD9"));
    // The encoder used the standard Huffman tables; the rebuilt header has
    // the same ones, the same quantisation tables and the same scan.
    JpegParts rebuiltParts;
    QVERIFY(splitJpeg(picture, rebuiltParts));
    // Four Huffman tables, keyed class << 4 | id: DC and AC for ids 0 and 1.
    QCOMPARE(rebuiltParts.huffman.keys(), (QList<int>{0x00, 0x01, 0x10, 0x11}));
    QCOMPARE(rebuiltParts.huffman, parts.huffman);
    QCOMPARE(rebuiltParts.tables, parts.tables);
    QCOMPARE(rebuiltParts.scan, parts.scan);

    const QImage original = decodeJpeg(file);
    const QImage rebuilt = decodeJpeg(picture);
    QVERIFY(!rebuilt.isNull());
    QCOMPARE(rebuilt.size(), original.size());
    // Same header tables and same scan, so the pixels must match exactly.
    QVERIFY(rebuilt == original);

    // The next frame of the stream comes out the same way.
    const Packets again = packetiseJpeg(quint16(3000 + packets.size()), 1, q, width / 8, height / 8, parts.tables,
                                        parts.scan, fragment);
    // A second frame, numbered on from the first, must rebuild to the same bytes; nothing from the
    // first frame may leak into it.
    out = feedAll(processor, again);
    QCOMPARE(out, QList<QByteArray>{picture});
}

void TestZeloProcessStream::jpegHandBuiltSampling_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("restartInterval");
    QTest::addColumn<int>("fragment");

    // Types 64 and 65 are types 0 and 1 with restart markers; the low bit chooses the vertical
    // sampling, as type & 1 below shows.
    QTest::newRow("type 0 (4:2:2)") << 0 << 0 << 1000;
    QTest::newRow("type 1 (4:2:0)") << 1 << 0 << 3;
    QTest::newRow("type 64, restart every MCU") << 64 << 1 << 5;
    QTest::newRow("type 65, restart every MCU") << 65 << 1 << 1000;
    QTest::newRow("type 64, restart every 2 MCUs") << 64 << 2 << 4;
    // Type 64 with interval 0 carries a restart header, but no restart-interval segment is added
    // to the file.
    QTest::newRow("type 64, restart interval 0") << 64 << 0 << 1000;
}

// Scans coded here for both samplings, with and without restart markers:
// the rebuilt header must state the sampling and the restart interval, or
// the pixels come out wrong.
void TestZeloProcessStream::jpegHandBuiltSampling()
{
    QFETCH(int, type);
    QFETCH(int, restartInterval);
    QFETCH(int, fragment);

    const int verticalSampling = (type & 1) ? 2 : 1;
    const QByteArray scan = handBuiltScan(verticalSampling, restartInterval);
    ZeloProcessStreamMjpeg processor(QStringLiteral("cam2"));
    processor.openDecoder();
    const QList<QByteArray> out =
        feedAll(processor, packetiseJpeg(9, type, 50, 4, 2, QByteArray(), scan, fragment, restartInterval));
    QCOMPARE(out.size(), 1);
    // A nonzero restart interval adds a 6-byte restart-interval segment to the header.
    const int headerSize = ZeloProcessStreamMjpeg::kHeaderSize + (restartInterval ? 6 : 0);
    QCOMPARE(out.first().size(), headerSize + scan.size() + 2);

    const QImage image = decodeJpeg(out.first());
    QCOMPARE(image.size(), QSize(32, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Columns alternate between 192 and 160 every 8 pixels; each channel may be off by 2.
            const int expected = (x / 8) % 2 == 0 ? 192 : 160;
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - expected) > 2 || qAbs(qGreen(pixel) - expected) > 2
                || qAbs(qBlue(pixel) - expected) > 2)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected grey %4")
                                     .arg(x).arg(y).arg(pixel, 8, 16).arg(expected)));
        }
    }
}

void TestZeloProcessStream::jpegHeaderAndTables()
{
    using namespace JpegPrivate;
    unsigned char tables[128];
    unsigned char other[128];
    // Q 50 gives the default tables unchanged.
    makeQuantizers(50, tables);
    QVERIFY(std::memcmp(tables, defaultQuantizers, 128) == 0);
    // Q 0 makes every entry 255.
    makeQuantizers(0, tables);
    for (unsigned char v : tables)
        QCOMPARE(int(v), 255);
    // Q 99 and Q 120 give the same tables.
    makeQuantizers(99, tables);
    makeQuantizers(120, other);
    QVERIFY(std::memcmp(tables, other, 128) == 0);
    QCOMPARE(int(tables[0]), 1);   // 16 * 2 / 100 rounds to 0: limited to 1
    makeQuantizers(1, tables);
    // Q 1 scales far up, and the entry is limited to 255.
    QCOMPARE(int(tables[0]), 255);

    // Width field 80 and height field 60 give a 640 x 480 frame header;
    // Q 50 writes the standard tables; type 0 samples 4:2:2.
    ZeloProcessStreamMjpeg processor(QStringLiteral("cam2"));
    QCOMPARE(processor.getStreamFormat(), int(ZeloEnum::STREAM_FORMAT_JPEG));
    // The JPEG processor needs no parameter sets, so it reports them valid from the start.
    QVERIFY(processor.isSpsPpsValid());
    processor.openDecoder();
    FramePtr frame = feed(processor, rtpMarked(1, jpegPayload(0, 0, 50, 80, 60, QByteArray(), "DATA")));
    QVERIFY(frame);
    QCOMPARE(frame->type(), ZeloEnum::FRAME_JPEG);
    QCOMPARE(frame->format(), ZeloFrameFormat::Jpeg);
    const QByteArray picture = contentOf(*frame);
    // A 623-byte header, then the 4 data bytes, then the 2-byte end marker.
    QCOMPARE(picture.size(), 623 + 4 + 2);
    // The start-of-image marker followed by the APP0 JFIF segment.
    QCOMPARE(picture.mid(0, 11), bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0}));
    // The luma table sits at 25 and the chroma table at 94; the 5 bytes between are the next table
    // segment's marker, length and table id.
    QCOMPARE(picture.mid(25, 64), QByteArray(reinterpret_cast<const char*>(defaultQuantizers), 64));
    QCOMPARE(picture.mid(94, 64), QByteArray(reinterpret_cast<const char*>(defaultQuantizers + 64), 64));
    // Frame header: 8-bit precision, height 0x01E0 = 480, width 0x0280 = 640, three components,
    // the first sampled 0x21 for type 0 and using table 0.
    QCOMPARE(picture.mid(158, 13), bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x03, 0x01, 0x21, 0x00}));
    // Start of scan for three components: component 1 uses tables 0, components 2 and 3 use tables
    // 1.
    QCOMPARE(picture.mid(609, 14), bytes({0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00}));
    QCOMPARE(picture.mid(623), QByteArray("DATA\xFF\xD9"));

    // Q 255: tables from the packet, data from payload byte 140.
    QByteArray inBand;
    for (int i = 0; i < 128; ++i)
        inBand.append(char(i + 1));
    frame = feed(processor, rtpMarked(2, jpegPayload(0, 1, 255, 2, 2, qtableHeader(0, 128, inBand), "XY")));
    QVERIFY(frame);
    const QByteArray second = contentOf(*frame);
    QCOMPARE(second.mid(25, 64), inBand.left(64));
    QCOMPARE(second.mid(94, 64), inBand.mid(64));
    // Type 1 writes luma sampling 0x22 at offset 169, inside the frame header.
    QCOMPARE(uchar(second[169]), uchar(0x22));
    QCOMPARE(second.mid(623), QByteArray("XY\xFF\xD9"));

    // One 64-byte table, as cameras with equal tables send it: both
    // segments get it, and the data starts right behind it.
    const QByteArray single = inBand.mid(32, 64);
    frame = feed(processor, rtpMarked(3, jpegPayload(0, 1, 255, 2, 2, qtableHeader(0, 64, single), "Z")));
    QVERIFY(frame);
    const QByteArray third = contentOf(*frame);
    QCOMPARE(third.mid(25, 64), single);
    QCOMPARE(third.mid(94, 64), single);
    QCOMPARE(third.mid(623), QByteArray("Z\xFF\xD9"));
}

void TestZeloProcessStream::jpegLossAndGarbage_data()
{
    QTest::addColumn<Packets>("packets");
    QTest::addColumn<QList<QByteArray>>("expected");   // scan data of each picture

    const QByteArray a = filler(100, 7), b = filler(80, 8), c = filler(60, 9);
    const QByteArray none;
    // First packet of a picture: offset 0, type 1, 32 x 32 pixels.
    auto first = [](quint16 seq, const QByteArray& data, bool marker = false, int q = 50) {
        RtpOptions o;
        o.marker = marker;
        return rtp(seq, jpegPayload(0, 1, q, 4, 4, QByteArray(), data), o);
    };
    auto next = [](quint16 seq, int offset, const QByteArray& data, bool marker = false) {
        RtpOptions o;
        o.marker = marker;
        return rtp(seq, jpegPayload(offset, 1, 50, 4, 4, QByteArray(), data), o);
    };
    auto withTables = [](quint16 seq, int q, const QByteArray& tableHeader, const QByteArray& data) {
        return rtpMarked(seq, jpegPayload(0, 1, q, 4, 4, tableHeader, data));
    };
    // Filler bytes, with zeros replaced by 1 so that no table entry is 0.
    const QByteArray tables = filler(128, 10).replace('\0', '\x01');
    const int ab = a.size() + b.size();

    QTest::newRow("packets 7, 8, 9") << Packets{first(7, a), next(8, a.size(), b), next(9, ab, c, true)}
                                     << QList<QByteArray>{a + b + c};
    // Losing 8 drops the whole picture, and the next first packet starts clean.
    QTest::newRow("8 lost, next frame clean")
        << Packets{first(7, a), next(9, ab, c, true), first(10, b), next(11, b.size(), c, true)}
        << QList<QByteArray>{b + c};
    // 9 arriving before 8 drops the picture; the late 8 is ignored.
    QTest::newRow("8 and 9 swapped")
        << Packets{first(7, a), next(9, ab, c, true), next(8, a.size(), b), first(10, c, true)}
        << QList<QByteArray>{c};
    QTest::newRow("sequence wraps") << Packets{first(65535, a), next(0, a.size(), b), next(1, ab, c, true)}
                                    << QList<QByteArray>{a + b + c};
    // Offset a.size() + 5 where a.size() was due leaves a hole in the scan, so the picture is
    // dropped.
    QTest::newRow("offset does not follow") << Packets{first(7, a), next(8, a.size() + 5, b, true)}
                                            << QList<QByteArray>();
    QTest::newRow("offset overlaps") << Packets{first(7, a), next(8, a.size() - 1, b, true)} << QList<QByteArray>();
    // A new first packet drops the picture in progress and starts over.
    QTest::newRow("new first packet discards the old picture") << Packets{first(7, a), first(8, b, true)}
                                                               << QList<QByteArray>{b};
    // A continuation with nothing before it is dropped.
    QTest::newRow("continuation without a first packet") << Packets{next(7, 100, a, true)} << QList<QByteArray>();
    // A continuation after a finished picture is dropped, although its sequence number follows.
    QTest::newRow("continuation after a delivered picture")
        << Packets{first(7, a, true), next(8, a.size(), b, true)} << QList<QByteArray>{a};
    // A 5-byte payload, shorter than the 8-byte main header, breaks the picture in progress.
    QTest::newRow("truncated main header inside a picture")
        << Packets{first(7, a), rtp(8, bytes({0, 0, 0, 100, 1})), next(9, a.size(), b, true)} << QList<QByteArray>();
    QTest::newRow("zero width") << Packets{rtpMarked(7, jpegPayload(0, 1, 50, 0, 4, none, a))}
                                << QList<QByteArray>();
    QTest::newRow("zero height") << Packets{rtpMarked(7, jpegPayload(0, 1, 50, 4, 0, none, a))}
                                 << QList<QByteArray>();
    // Type 64 needs a 4-byte restart header; 2 bytes are refused.
    QTest::newRow("restart header truncated")
        << Packets{rtpMarked(7, jpegPayload(0, 64, 50, 4, 4, bytes({0, 1}), none))} << QList<QByteArray>();

    QTest::newRow("Q 255 with tables") << Packets{withTables(7, 255, qtableHeader(0, 128, tables), a)}
                                       << QList<QByteArray>{a};
    // The table header claims 128 bytes but carries 100. That packet yields nothing, and the
    // continuation of picture 6 is ignored as well.
    QTest::newRow("Q 255 table header cut short, continuation ignored")
        << Packets{first(6, b), withTables(7, 255, qtableHeader(0, 128, tables.left(100)), none),
                   next(8, b.size(), c, true)}
        << QList<QByteArray>();
    // A table length of 200 runs past what the packet holds.
    QTest::newRow("Q 255 table length past the packet end")
        << Packets{withTables(7, 255, qtableHeader(0, 200, tables), a.left(50))} << QList<QByteArray>();
    QTest::newRow("Q 255 one table for both") << Packets{withTables(7, 255, qtableHeader(0, 64, tables.left(64)), a)}
                                              << QList<QByteArray>{a};
    // A length of 100 is neither one table of 64 nor two of 128.
    QTest::newRow("Q 255 table length between one and two tables")
        << Packets{withTables(7, 255, qtableHeader(0, 100, tables.left(100)), a)} << QList<QByteArray>();
    // With Q 200, tables from one packet are kept and reused by a later packet of the same Q that
    // sends length 0.
    QTest::newRow("Q 200 one table sent once, then left out")
        << Packets{withTables(7, 200, qtableHeader(0, 64, tables.left(64)), a),
                   withTables(8, 200, qtableHeader(0, 0, none), b)}
        << QList<QByteArray>{a, b};
    // Length 0 with no tables stored for this Q, so the picture is dropped.
    QTest::newRow("Q 255 without tables") << Packets{withTables(7, 255, qtableHeader(0, 0, none), a)}
                                          << QList<QByteArray>();
    // Precision 1 announces 16-bit tables, which are refused.
    QTest::newRow("16-bit tables") << Packets{withTables(7, 255, qtableHeader(1, 256, tables + tables), a)}
                                   << QList<QByteArray>();
    QTest::newRow("Q 200 tables sent once, then left out")
        << Packets{withTables(7, 200, qtableHeader(0, 128, tables), a),
                   withTables(8, 200, qtableHeader(0, 0, none), b)}
        << QList<QByteArray>{a, b};
    // The stored tables belong to Q 200; Q 201 with length 0 finds none.
    QTest::newRow("left-out tables of another Q")
        << Packets{withTables(7, 200, qtableHeader(0, 128, tables), a),
                   withTables(8, 201, qtableHeader(0, 0, none), b)}
        << QList<QByteArray>{a};

    RtpOptions decorated;
    decorated.csrcCount = 1;
    decorated.padding = 4;
    RtpOptions decoratedEnd = decorated;
    decoratedEnd.marker = true;
    QTest::newRow("CSRC list and padding skipped")
        << Packets{rtp(7, jpegPayload(0, 1, 50, 4, 4, none, a), decorated),
                   rtp(8, jpegPayload(a.size(), 1, 50, 4, 4, none, b), decoratedEnd)}
        << QList<QByteArray>{a + b};
    QByteArray badExtension = next(8, a.size(), b, true);
    badExtension[0] = char(0x90);   // extension header claims 0xXXXX words
    QTest::newRow("extension past the packet end")
        << Packets{first(7, a), badExtension, next(9, a.size() + b.size(), c, true)} << QList<QByteArray>();
}

void TestZeloProcessStream::jpegLossAndGarbage()
{
    QFETCH(Packets, packets);
    QFETCH(QList<QByteArray>, expected);
    ZeloProcessStreamMjpeg processor(QStringLiteral("cam2"));
    processor.openDecoder();
    QList<QByteArray> scans;
    for (const QByteArray& picture : feedAll(processor, packets)) {
        QVERIFY(picture.startsWith("\xFF\xD8"));
        QVERIFY(picture.endsWith("\xFF\xD9"));
        // Strips the header and the end marker to leave the scan data; no row uses restart
        // markers, so the header has the same size in every row.
        scans.append(picture.mid(ZeloProcessStreamMjpeg::kHeaderSize,
                                 picture.size() - ZeloProcessStreamMjpeg::kHeaderSize - 2));
    }
    QCOMPARE(scans, expected);
}

void TestZeloProcessStream::jpegShortPackets()
{
    ZeloProcessStreamMjpeg processor(QStringLiteral("cam2"));
    processor.openDecoder();
    // A null packet gives nothing.
    QVERIFY(!processor.assembleAndProcessVideoFrame(nullptr, 100));
    QVERIFY(!feed(processor, rtpMarked(1, bytes({0, 0, 0}))));   // 15 bytes
    // The logged size is the whole packet: 12 header bytes plus 3.
    QCOMPARE(logLines()->count(QStringLiteral("\"cam2\" Packet received is of invalid size \"15\"")), 1);
    QVERIFY(!feed(processor, rtpMarked(2, bytes({0, 0, 0, 0}))));   // 16 bytes: too short for a JPEG header
    QCOMPARE(logLines()->count(QStringLiteral("Packet received is of invalid size")), 1);
    // Neither disturbs the next frame.
    QVERIFY(feed(processor, rtpMarked(3, jpegPayload(0, 1, 50, 1, 1, QByteArray(), "x"))));
}

void TestZeloProcessStream::jpegOverflow_data()
{
    QTest::addColumn<int>("pictureSize");   // header, data and end-of-image marker
    QTest::newRow("picture of the buffer size") << kBufferSize;
    QTest::newRow("picture one byte larger") << kBufferSize + 1;
}

void TestZeloProcessStream::jpegOverflow()
{
    QFETCH(int, pictureSize);
    // The scan length is chosen so that header, scan and end marker add up to pictureSize.
    const QByteArray scan = filler(pictureSize - ZeloProcessStreamMjpeg::kHeaderSize - 2, 11);
    // Width and height fields of 100 (800 x 800), sent as one frame in 60000-byte fragments.
    Packets packets = packetiseJpeg(1, 1, 50, 100, 100, QByteArray(), scan, 60000);
    const QByteArray small = filler(50, 12);
    // A small second frame shows that the processor recovers after an overflow.
    packets += packetiseJpeg(quint16(1 + packets.size()), 1, 50, 2, 2, QByteArray(), small, 1000);

    ZeloProcessStreamMjpeg processor(QStringLiteral("cam2"));
    processor.openDecoder();
    const QList<QByteArray> out = feedAll(processor, packets);
    const bool fits = pictureSize <= kBufferSize;
    QCOMPARE(out.size(), fits ? 2 : 1);
    // A picture of exactly kBufferSize bytes comes out whole.
    if (fits)
        QCOMPARE(out.first().size(), kBufferSize);
    QCOMPARE(out.last().mid(ZeloProcessStreamMjpeg::kHeaderSize), small + "\xFF\xD9");
    QCOMPARE(logLines()->count(QStringLiteral("\"cam2\" Frame buffer allocated is too small. Required size =  \"%1\"")
                                   .arg(pictureSize)),
             fits ? 0 : 1);
    QCOMPARE(logLines()->count(QStringLiteral("Frame buffer allocated is too small")), fits ? 0 : 1);
}

void TestZeloProcessStream::jpegPullPath()
{
    ZeloProcessStreamMjpeg processor(QStringLiteral("cam2"));
    QVERIFY(!processor.processVideoFrame(ZeloFrame()));
    ZeloFrame picture(60, ZeloEnum::FRAME_JPEG);
    // A 60-byte frame that starts with FF D8 and ends with FF D9.
    std::memset(picture.data(), 0, 60);
    picture.data()[0] = 0xFF;
    picture.data()[1] = 0xD8;
    picture.data()[58] = 0xFF;
    picture.data()[59] = 0xD9;
    FramePtr passed = processor.processVideoFrame(picture);
    QVERIFY(passed);
    QVERIFY(passed->sharesBlockWith(picture));   // the same bytes, no copy
    QCOMPARE(passed->format(), ZeloFrameFormat::Jpeg);
    // A picture without its end-of-image marker is cut short: dropped.
    ZeloFrame cut(60, ZeloEnum::FRAME_JPEG);
    std::memset(cut.data(), 0xAA, 60);
    QVERIFY(!processor.processVideoFrame(cut));
    // Too short to be a picture.
    QVERIFY(!processor.processVideoFrame(ZeloFrame(59, ZeloEnum::FRAME_JPEG)));
}

void TestZeloProcessStream::pulledFrameOwnership_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("passes");
    QByteArray jpeg(60, '\0');
    jpeg[0] = char(0xFF);
    jpeg[1] = char(0xD8);
    jpeg[58] = char(0xFF);
    jpeg[59] = char(0xD9);
    // SPS plus IDR opens the gate; a slice on its own does not.
    QTest::newRow("H.264 key picture") << int(ZeloEnum::CODEC_H264) << kStartCode + kSps + kStartCode + kIdr << true;
    QTest::newRow("H.264 slice before a key") << int(ZeloEnum::CODEC_H264) << kStartCode + kSlice << false;
    QTest::newRow("H.264 empty") << int(ZeloEnum::CODEC_H264) << QByteArray() << false;
    QTest::newRow("JPEG whole") << int(ZeloEnum::CODEC_MJPEG) << jpeg << true;
    QTest::newRow("JPEG cut short") << int(ZeloEnum::CODEC_MJPEG) << QByteArray(60, char(0xAA)) << false;
    // jpeg.right(59) drops the leading 0xFF, so the frame no longer starts with the start-of-image
    // marker.
    QTest::newRow("JPEG too short") << int(ZeloEnum::CODEC_MJPEG) << jpeg.right(59) << false;
    QTest::newRow("JPEG empty") << int(ZeloEnum::CODEC_MJPEG) << QByteArray() << false;
}

void TestZeloProcessStream::pulledFrameOwnership()
{
    // Every processor is called the same way: the pulled frame stays the
    // caller's, and what comes out is the caller's too. A processor that
    // frees its input or hands it back shows under the sanitizers.
    QFETCH(int, codec);
    QFETCH(QByteArray, frame);
    QFETCH(bool, passes);
    std::unique_ptr<ZeloProcessStreamBase> processor;
    if (codec == ZeloEnum::CODEC_H264)
        processor = std::make_unique<ZeloProcessStreamH264>(QStringLiteral("cam1"));   // no decoder: units pass as they are
    else
        processor = std::make_unique<ZeloProcessStreamMjpeg>(QStringLiteral("cam2"));
    processor->openDecoder();
    // qMax allocates one byte for the empty rows, while the frame still reports length 0.
    auto* buffer = new unsigned char[size_t(qMax(1, frame.size()))];
    std::memcpy(buffer, frame.constData(), size_t(frame.size()));
    // input adopts buffer, and the buffer is released with input's last handle.
    const ZeloFrame input(buffer, frame.size(), ZeloEnum::FRAME_VIDEO);
    FramePtr out = processor->processVideoFrame(input);
    QCOMPARE(bool(out), passes);
    if (out)
        QCOMPARE(contentOf(*out), frame);
    QCOMPARE(contentOf(input), frame);   // still the caller's, untouched
}

void TestZeloProcessStream::pulledFrameCodec_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("codec");
    // A 4- or 3-byte start code means H.264; FF D8 FF means JPEG, whichever marker comes next.
    QTest::newRow("4-byte start code") << bytes({0, 0, 0, 1, 0x67}) << int(ZeloEnum::CODEC_H264);
    QTest::newRow("3-byte start code") << bytes({0, 0, 1, 0x09}) << int(ZeloEnum::CODEC_H264);
    QTest::newRow("JFIF") << bytes({0xFF, 0xD8, 0xFF, 0xE0}) << int(ZeloEnum::CODEC_MJPEG);
    QTest::newRow("JPEG with tables first") << bytes({0xFF, 0xD8, 0xFF, 0xDB}) << int(ZeloEnum::CODEC_MJPEG);
    // Three bytes are too few to decide, and a start code behind extra zeros is not recognised.
    QTest::newRow("three bytes") << bytes({0, 0, 1}) << int(ZeloEnum::CODEC_UNKNOWN);
    QTest::newRow("zeros") << bytes({0, 0, 0, 0, 1}) << int(ZeloEnum::CODEC_UNKNOWN);
    // FF D8 without a following FF is not taken for JPEG.
    QTest::newRow("start of image without marker") << bytes({0xFF, 0xD8, 0x00, 0xE0}) << int(ZeloEnum::CODEC_UNKNOWN);
}

void TestZeloProcessStream::pulledFrameCodec()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, codec);
    // frameCodec is static, so no processor is needed.
    QCOMPARE(ZeloProcessStreamBase::frameCodec(reinterpret_cast<const unsigned char*>(frame.constData()), frame.size()),
             codec);
}

// The moc include supplies the meta-objects for the classes declared in this file.
QTEST_GUILESS_MAIN(TestZeloProcessStream)
#include "tst_zeloprocessstream.moc"
