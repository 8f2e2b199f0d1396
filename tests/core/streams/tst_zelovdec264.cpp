#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

#include "QsLog.h"
#include "QsLogDest.h"
#include "clips.h"
#include "streams/zelojpegdecoder.h"
#include "streams/zelopicturescaler.h"
#include "streams/zeloframeoutput.h"
#include "streams/zelovdec264.h"
#include "testsupport.h"

using FramePtr = std::unique_ptr<ZeloFrame>;
using Runs = QList<QByteArray>;

namespace {

const char kSizeChangeLine[] = "Decoder stream change detected. Resetting the decoder";

// One run handed to the decoder the way the payload processor does it: a
// frame of its own holding a copy of the bytes.
FramePtr feed(ZeloVdec264& decoder, const QByteArray& run)
{
    auto* buffer = new unsigned char[size_t(qMax(run.size(), 1))];
    std::memcpy(buffer, run.constData(), size_t(run.size()));
    ZeloFrame input(buffer, run.size(), ZeloEnum::FRAME_VIDEO);
    return decoder.decodeFrame(input);
}

// An access unit delimiter: it ends the unit before it, so the parser lets
// the last picture of a clip go.
QByteArray delimiter() { return QByteArray::fromHex("0000000109f0"); }

// Compares a decoded frame with a reference picture byte for byte.
QString differs(const ZeloFrame& frame, const QImage& reference)
{
    if (frame.type() != ZeloEnum::FRAME_VIDEO)
        return QStringLiteral("type %1").arg(int(frame.type()));
    if (frame.width() != reference.width() || frame.height() != reference.height())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(frame.width()).arg(frame.height()).arg(reference.width()).arg(reference.height());
    const int row = frame.width() * 3;
    if (frame.length() != row * frame.height())
        return QStringLiteral("length %1").arg(frame.length());
    for (int y = 0; y < frame.height(); ++y) {
        if (std::memcmp(frame.data() + y * row, reference.constScanLine(y), size_t(row)) != 0)
            return QStringLiteral("row %1 differs").arg(y);
    }
    return QString();
}

QByteArray randomBytes(int count, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

QByteArray withoutParameterSets(const QByteArray& unit)
{
    QByteArray out;
    const Runs nals = TestClips::splitAnnexB(unit);
    for (const QByteArray& nal : nals) {
        const int type = TestClips::nalType(nal);
        if (type != 7 && type != 8)
            out.append(nal);
    }
    return out;
}

// --- rewriting the picture size of a baseline SPS --------------------------

struct BitReader
{
    const QByteArray& bytes;
    int pos = 0;
    unsigned bit()
    {
        const unsigned b = (uchar(bytes[pos >> 3]) >> (7 - (pos & 7))) & 1;
        ++pos;
        return b;
    }
    unsigned bits(int n)
    {
        unsigned v = 0;
        while (n-- > 0)
            v = (v << 1) | bit();
        return v;
    }
    unsigned ue()
    {
        int zeros = 0;
        while (bit() == 0)
            ++zeros;
        return ((1u << zeros) - 1) + bits(zeros);
    }
};

struct BitWriter
{
    QByteArray bytes;
    int count = 0;
    void bit(unsigned b)
    {
        if ((count & 7) == 0)
            bytes.append('\0');
        if (b)
            bytes[count >> 3] = char(uchar(bytes[count >> 3]) | (0x80 >> (count & 7)));
        ++count;
    }
    void bits(unsigned v, int n)
    {
        while (n-- > 0)
            bit((v >> n) & 1);
    }
    void ue(unsigned v)
    {
        const unsigned x = v + 1;
        int len = 0;
        while ((x >> len) > 1)
            ++len;
        bits(0, len);
        bits(x, len + 1);
    }
};

// The SPS unit (with start code) of a baseline stream, claiming a picture
// of mbWidth x mbHeight macroblocks; every other field is kept.
QByteArray spsWithSize(const QByteArray& spsUnit, unsigned mbWidth, unsigned mbHeight)
{
    const int header = spsUnit.indexOf('\x67');
    QByteArray rbsp;
    for (int i = header + 1; i < spsUnit.size(); ++i) {
        if (i >= header + 3 && spsUnit[i] == 3 && spsUnit[i - 1] == 0 && spsUnit[i - 2] == 0)
            continue;   // emulation prevention byte
        rbsp.append(spsUnit[i]);
    }
    int lastBit = rbsp.size() * 8 - 1;   // the stop bit
    {
        BitReader probe{rbsp};
        while (lastBit > 0) {
            probe.pos = lastBit;
            if (probe.bit())
                break;
            --lastBit;
        }
    }

    BitReader r{rbsp};
    BitWriter w;
    const unsigned profile = r.bits(8);
    if (profile != 66 && profile != 77)
        return QByteArray();
    w.bits(profile, 8);
    w.bits(r.bits(16), 16);        // constraint flags, level
    w.ue(r.ue());                  // seq_parameter_set_id
    w.ue(r.ue());                  // log2_max_frame_num_minus4
    const unsigned pocType = r.ue();
    w.ue(pocType);
    if (pocType == 0)
        w.ue(r.ue());
    else if (pocType == 1)
        return QByteArray();
    w.ue(r.ue());                  // max_num_ref_frames
    w.bit(r.bit());                // gaps_in_frame_num_allowed
    r.ue();
    r.ue();
    w.ue(mbWidth - 1);
    w.ue(mbHeight - 1);
    while (r.pos <= lastBit)
        w.bit(r.bit());

    QByteArray out = spsUnit.left(header + 1);
    int zeros = 0;
    for (char c : std::as_const(w.bytes)) {
        if (zeros >= 2 && uchar(c) <= 3) {
            out.append('\x03');
            zeros = 0;
        }
        out.append(c);
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

// An Rgb32 frame as an RGB888 image of its own.
QImage paintable(const ZeloFrame& f)
{
    if (f.format() != ZeloFrameFormat::Rgb32 || !f.data())
        return QImage();
    return QImage(f.data(), f.width(), f.height(), f.stride(), QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888);
}

// Mean difference of one colour channel over two pictures of the same size.
int meanDiff(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    if (x.size() != y.size() || x.isNull())
        return 256;
    qint64 sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        for (int c = 0; c < x.width() * 3; ++c)
            sum += qAbs(int(x.constScanLine(r)[c]) - int(y.constScanLine(r)[c]));
    }
    return int(sum / (qint64(x.width()) * x.height() * 3));
}

} // namespace

class TestZeloVdec264 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void clipHelpers();
    void matchesReference_data();
    void matchesReference();
    void badInputGivesNoPicture_data();
    void badInputGivesNoPicture();
    void damageMidStream_data();
    void damageMidStream();
    void openAndClose();
    void flushStartsOver();
    void picturesReadyToPaint();
    void heldPictureIsNeverRewritten();
    void jpegPictures_data();
    void jpegPictures();

private:
    QByteArray low;
    QList<QImage> lowReference;
};

void TestZeloVdec264::initTestCase()
{
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_DEBUG);
    QsLogging::Logger::instance().addDestination(logLines());
    low = TestClips::readData(QStringLiteral("low.h264"));
    QVERIFY(!low.isEmpty());
    lowReference = TestClips::referenceDecode(low);
    QCOMPARE(lowReference.size(), 75);
}

void TestZeloVdec264::init()
{
    logLines()->lines.clear();
}

// The helpers later suites build on: lossless splitting, one access unit
// per picture with its parameter sets in front.
void TestZeloVdec264::clipHelpers()
{
    // Junk in front, 3- and 4-byte start codes, a trailing zero byte.
    const QByteArray fixture = QByteArray::fromHex("ff00" "00000001" "6701" "000001" "6802"
                                                   "00000001" "658800" "00000001" "0199");
    const Runs nals = TestClips::splitAnnexB(fixture);
    QCOMPARE(nals, Runs({QByteArray::fromHex("000000016701"), QByteArray::fromHex("0000016802"),
                         QByteArray::fromHex("00000001658800"),
                         QByteArray::fromHex("000000010199")}));
    QCOMPARE(TestClips::nalType(nals[0]), 7);
    QCOMPARE(TestClips::nalType(nals[1]), 8);
    QCOMPARE(TestClips::nalType(QByteArray::fromHex("000001")), -1);

    const Runs units = TestClips::accessUnits(low);
    QCOMPARE(units.size(), lowReference.size());
    QCOMPARE(units.join(), low);
    for (int i = 0; i < units.size(); ++i) {
        const Runs parts = TestClips::splitAnnexB(units[i]);
        int slices = 0;
        for (const QByteArray& nal : parts)
            slices += (TestClips::nalType(nal) == 1 || TestClips::nalType(nal) == 5) ? 1 : 0;
        QCOMPARE(slices, 1);
        // Every 25th unit is an IDR picture that carries SPS and PPS.
        QCOMPARE(TestClips::nalType(parts.first()) == 7, i % 25 == 0);
    }
    for (const QImage& image : std::as_const(lowReference))
        QCOMPARE(image.size(), QSize(176, 144));
}

// Whole access units (the frame-pull path) and single NAL units (the RTP
// path) give exactly the pictures of a plain libavcodec decode, with the
// last one held back until the next unit starts.
void TestZeloVdec264::matchesReference_data()
{
    QTest::addColumn<QByteArray>("clip");
    QTest::addColumn<bool>("perNalUnit");
    QTest::addColumn<int>("sizeChanges");

    const QByteArray high = TestClips::readData(QStringLiteral("high.h264"));
    const QByteArray odd = TestClips::readData(QStringLiteral("odd.h264"));
    const QByteArray up = TestClips::readData(QStringLiteral("switch.h264"));
    const QByteArray down = high + low;
    const struct { const char* name; QByteArray clip; int changes; } clips[] = {
        {"low", low, 0}, {"high", high, 0}, {"odd size", odd, 0},
        {"low to high", up, 1}, {"high to low", down, 1},
    };
    for (const auto& c : clips) {
        QTest::addRow("%s, access units", c.name) << c.clip << false << c.changes;
        QTest::addRow("%s, NAL units", c.name) << c.clip << true << c.changes;
    }
}

void TestZeloVdec264::matchesReference()
{
    QFETCH(QByteArray, clip);
    QFETCH(bool, perNalUnit);
    QFETCH(int, sizeChanges);
    QVERIFY(!clip.isEmpty());

    const QList<QImage> reference = TestClips::referenceDecode(clip);
    QVERIFY(reference.size() >= 25);
    const Runs runs = perNalUnit ? TestClips::splitAnnexB(clip) : TestClips::accessUnits(clip);

    ZeloVdec264 decoder;
    QList<std::shared_ptr<ZeloFrame>> pictures;
    for (const QByteArray& run : runs) {
        if (FramePtr picture = feed(decoder, run))
            pictures.append(std::move(picture));
    }
    QCOMPARE(pictures.size(), reference.size() - 1);
    if (FramePtr last = feed(decoder, delimiter()))
        pictures.append(std::move(last));
    QCOMPARE(pictures.size(), reference.size());

    for (int i = 0; i < pictures.size(); ++i) {
        const QString why = differs(*pictures[i], reference[i]);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("picture %1: %2").arg(i).arg(why)));
    }
    QCOMPARE(logLines()->count(QLatin1String(kSizeChangeLine)), sizeChanges);
}

// A fresh decoder fed bytes it cannot show returns no picture, and the
// real clip fed afterwards decodes exactly from its next IDR on.
void TestZeloVdec264::badInputGivesNoPicture_data()
{
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<int>("exactFrom");

    const Runs units = TestClips::accessUnits(low);
    const Runs firstNals = TestClips::splitAnnexB(units[0]);
    const QByteArray sps = firstNals[0];
    const QByteArray pps = firstNals[1];
    const QByteArray idr = firstNals.last();
    QCOMPARE(TestClips::nalType(idr), 5);

    QByteArray sprinkled = randomBytes(64 * 1024, 7);
    for (int i = 0; i + 5 < sprinkled.size(); i += 97) {
        sprinkled[i] = 0; sprinkled[i + 1] = 0; sprinkled[i + 2] = 0; sprinkled[i + 3] = 1;
        sprinkled[i + 4] = char(0x60 | (i % 32));   // every NAL type in turn
    }
    Runs noParameterSets;
    for (int i = 0; i < 25; ++i)
        noParameterSets.append(withoutParameterSets(units[i]));

    const QByteArray wideSps = spsWithSize(sps, 513, 1);       // 8208 x 16
    const QByteArray hugeSps = spsWithSize(sps, 1024, 1024);   // 16384 x 16384
    QVERIFY(!wideSps.isEmpty() && !hugeSps.isEmpty());

    QTest::newRow("one byte") << Runs{QByteArray(1, '\0')} << 25;
    QTest::newRow("start code only") << Runs{QByteArray::fromHex("00000001")} << 25;
    QTest::newRow("forbidden bit set") << Runs{QByteArray::fromHex("00000001ff00ff")} << 25;
    QTest::newRow("random 64 KiB") << Runs{randomBytes(64 * 1024, 1)} << 25;
    QTest::newRow("random with start codes") << Runs{sprinkled} << 25;
    QTest::newRow("zeros 1 MiB") << Runs{QByteArray(1024 * 1024, '\0')} << 25;
    QTest::newRow("truncated units") << Runs{sps.left(7), pps.left(5), idr.left(40)} << 25;
    QTest::newRow("IDR before parameter sets") << Runs{idr, sps, pps} << 25;
    QTest::newRow("clip without parameter sets") << noParameterSets << 25;
    // libavcodec decodes the first IDR after pictures of a bogus wider SPS
    // wrongly (without reporting it); the IDR after that is exact.
    QTest::newRow("bogus SPS, 8208 pixels wide") << Runs{wideSps, pps, idr, units[1]} << 50;
    QTest::newRow("bogus SPS, 16384 x 16384") << Runs{hugeSps, pps, idr, units[1]} << 25;
    QTest::newRow("clip 8208 pixels wide")
        << TestClips::accessUnits(TestClips::readData(QStringLiteral("wide.h264"))) << 25;
}

void TestZeloVdec264::badInputGivesNoPicture()
{
    QFETCH(Runs, runs);
    QFETCH(int, exactFrom);

    ZeloVdec264 decoder;
    for (const QByteArray& run : std::as_const(runs))
        QVERIFY(!feed(decoder, run));
    QVERIFY(!feed(decoder, delimiter()));

    // The clip from its second IDR on: pictures keep the clip's size, and
    // are exact from `exactFrom` on.
    const Runs units = TestClips::accessUnits(low);
    for (int i = 25; i < units.size(); ++i) {
        FramePtr picture = feed(decoder, units[i]);
        const int n = i - 1;   // the unit this run completes
        if (picture) {
            QCOMPARE(picture->width(), 176);
            QCOMPARE(picture->height(), 144);
        }
        if (n < exactFrom)
            continue;
        QVERIFY2(picture, qPrintable(QStringLiteral("no picture for unit %1").arg(n)));
        const QString why = differs(*picture, lowReference[n]);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("picture %1: %2").arg(n).arg(why)));
    }
}

// Damage inside a running stream: pictures stay well-formed, those before
// the damage are exact, and everything from the next IDR on is exact again.
void TestZeloVdec264::damageMidStream_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("unit cut in half") << 0;
    QTest::newRow("bytes overwritten") << 1;
    QTest::newRow("garbage run between units") << 2;
    QTest::newRow("unit lost") << 3;
    QTest::newRow("IDR lost") << 4;
}

void TestZeloVdec264::damageMidStream()
{
    QFETCH(int, kind);
    const Runs units = TestClips::accessUnits(low);
    const int damaged = kind == 4 ? 25 : 10;
    const int recovery = damaged < 25 ? 25 : 50;   // the next intact IDR

    ZeloVdec264 decoder;
    QMap<int, std::shared_ptr<ZeloFrame>> byUnit;   // pictures of intact units
    QList<std::shared_ptr<ZeloFrame>> all;
    int pending = -1;   // the unit the parser holds: the next run completes it
    auto handOver = [&](const QByteArray& run, int unit) {
        std::shared_ptr<ZeloFrame> picture = feed(decoder, run);
        if (picture) {
            all.append(picture);
            if (pending >= 0 && pending != damaged)
                byUnit.insert(pending, picture);
        }
        pending = unit;
    };
    for (int i = 0; i < units.size(); ++i) {
        if (i != damaged) {
            handOver(units[i], i);
        } else if (kind == 0) {
            handOver(units[i].left(units[i].size() / 2), i);
        } else if (kind == 1) {
            QByteArray run = units[i];
            handOver(run.replace(run.size() / 2, 50, randomBytes(50, 3)), i);
        } else if (kind == 2) {
            handOver(units[i], i);
            handOver(randomBytes(4096, 5), i);
        }
        // kinds 3 and 4: the unit never arrives
    }

    for (const auto& picture : std::as_const(all)) {
        if (!picture)
            continue;
        QCOMPARE(picture->width(), 176);
        QCOMPARE(picture->height(), 144);
        QCOMPARE(picture->length(), 176 * 144 * 3);
    }
    for (int n = 0; n < units.size() - 1; ++n) {
        if (n >= damaged && n < recovery)
            continue;
        QVERIFY2(byUnit.contains(n), qPrintable(QStringLiteral("no picture for unit %1").arg(n)));
        const QString why = differs(*byUnit[n], lowReference[n]);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("picture %1: %2").arg(n).arg(why)));
    }
}

void TestZeloVdec264::openAndClose()
{
    const Runs units = TestClips::accessUnits(low);
    ZeloVdec264 decoder;

    // Empty inputs neither give a picture nor disturb the stream.
    for (int i = 0; i < 6; ++i) {
        FramePtr picture = feed(decoder, units[i]);
        QCOMPARE(bool(picture), i > 0);
        ZeloFrame none;
        QVERIFY(!decoder.decodeFrame(none));
        ZeloFrame zeroLength(new unsigned char[4], 0, ZeloEnum::FRAME_VIDEO);
        QVERIFY(!decoder.decodeFrame(zeroLength));
    }

    // open() on an open decoder keeps its state: the P picture still decodes.
    QCOMPARE(decoder.open(), 0);
    {
        const QByteArray run = units[6];
        ZeloFrame input(new unsigned char[size_t(run.size())], run.size(), ZeloEnum::FRAME_VIDEO);
        std::memcpy(input.data(), run.constData(), size_t(run.size()));
        FramePtr picture = decoder.decodeFrame(input);
        QVERIFY(picture);
        QVERIFY(differs(*picture, lowReference[5]).isEmpty());
        QCOMPARE(QByteArray(reinterpret_cast<char*>(input.data()), input.length()), run);
    }

    // Closed: nothing decodes and every run says so; closing again is harmless.
    decoder.close();
    decoder.close();
    QVERIFY(!feed(decoder, units[7]));
    QCOMPARE(logLines()->count(QStringLiteral("decoder open had failed - null handle")), 1);

    // Reopened: a fresh decoder that starts at the next IDR.
    QCOMPARE(decoder.open(), 0);
    QCOMPARE(decoder.open(), 0);
    QVERIFY(!feed(decoder, units[25]));
    for (int i = 26; i < 30; ++i) {
        FramePtr picture = feed(decoder, units[i]);
        QVERIFY(picture);
        QVERIFY(differs(*picture, lowReference[i - 1]).isEmpty());
    }
}

// A flushed decoder drops what it held of the old stream (a unit half fed
// to the parser, its reference pictures) and decodes the next stream exactly
// as a fresh decoder does, size change included.
void TestZeloVdec264::flushStartsOver()
{
    const QByteArray odd = TestClips::readData(QStringLiteral("odd.h264"));
    QVERIFY(!odd.isEmpty());
    const QList<QImage> oddReference = TestClips::referenceDecode(odd);
    QVERIFY(oddReference.size() >= 25);
    const Runs units = TestClips::accessUnits(low);

    ZeloVdec264 decoder;
    decoder.close();
    decoder.flush();   // closed: nothing to forget, nothing breaks
    QCOMPARE(decoder.open(), 0);

    for (int i = 0; i < 6; ++i)
        feed(decoder, units[i]);
    decoder.flush();
    // Without its references a P picture of the old stream shows nothing.
    QVERIFY(!feed(decoder, withoutParameterSets(units[7])));
    QVERIFY(!feed(decoder, delimiter()));

    // Half an access unit waits in the parser when the next stream starts.
    for (int i = 8; i < 12; ++i)
        feed(decoder, units[i]);
    feed(decoder, units[12].left(units[12].size() / 2));
    decoder.flush();

    QList<std::shared_ptr<ZeloFrame>> pictures;
    for (const QByteArray& run : TestClips::accessUnits(odd)) {
        if (FramePtr picture = feed(decoder, run))
            pictures.append(std::move(picture));
    }
    if (FramePtr last = feed(decoder, delimiter()))
        pictures.append(std::move(last));
    QCOMPARE(pictures.size(), oddReference.size());
    for (int i = 0; i < pictures.size(); ++i) {
        const QString why = differs(*pictures[i], oddReference[i]);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("picture %1: %2").arg(i).arg(why)));
    }
    QCOMPARE(logLines()->count(QLatin1String(kSizeChangeLine)), 0);
}

// While the stream's display has told its size, the decoder delivers
// pictures ready to paint at that size, straight from the decoded picture.
void TestZeloVdec264::picturesReadyToPaint()
{
    ZeloFrameOutput stream;   // what a stream's decoder asks
    ZeloVdec264 decoder([&stream] { return stream.displayTarget(false); });
    const Runs units = TestClips::accessUnits(low);
    int display = 0;
    stream.setDisplaySize(&display, QSize(100, 60));
    stream.setDisplaySize(&units, QSize(90, 70));   // a second display: the larger of each
    QCOMPARE(stream.displayTarget(false), QSize(100, 70));
    int checked = 0;
    for (int n = 0; n < 12; ++n) {
        FramePtr picture = feed(decoder, units[n]);
        if (!picture)
            continue;
        QCOMPARE(picture->format(), ZeloFrameFormat::Rgb32);
        QCOMPARE(QSize(picture->width(), picture->height()), QSize(100, 70));
        QVERIFY(picture->stride() >= 400);
        // Picture n comes out with run n + 1 (see the class comment).
        const QImage expected = lowReference[n - 1].scaled(100, 70, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int diff = meanDiff(paintable(*picture), expected);
        QVERIFY2(diff <= 6, qPrintable(QStringLiteral("picture %1 differs by %2").arg(n - 1).arg(diff)));
        ++checked;
    }
    QVERIFY(checked >= 10);

    // No display left: whole pictures in the stream's own format again.
    stream.setDisplaySize(&display, QSize());
    stream.setDisplaySize(&units, QSize());
    QVERIFY(!stream.displayTarget(false).isValid());
    FramePtr whole = feed(decoder, units[12]);
    QVERIFY(whole);
    QCOMPARE(whole->format(), ZeloFrameFormat::Rgb24);
    QCOMPARE(whole->length(), whole->width() * whole->height() * 3);
}

// Pictures are written into recycled frames, but never into one that a
// display still holds; frames a burst held at once (the video coming back
// after a reconnect) are given back once the burst is over, so the pool does
// not keep its highest count for the stream's life.
void TestZeloVdec264::heldPictureIsNeverRewritten()
{
    AVFrame* pic = av_frame_alloc();
    QVERIFY(pic);
    pic->width = 64;
    pic->height = 48;
    pic->format = AV_PIX_FMT_YUV420P;
    QCOMPARE(av_frame_get_buffer(pic, 0), 0);
    auto fill = [pic](int luma) {
        for (int y = 0; y < pic->height; ++y)
            std::memset(pic->data[0] + y * pic->linesize[0], luma, size_t(pic->width));
        for (int p = 1; p < 3; ++p) {
            for (int y = 0; y < pic->height / 2; ++y)
                std::memset(pic->data[p] + y * pic->linesize[p], 128, size_t(pic->width / 2));
        }
    };
    ZeloPictureScaler scaler;
    const auto grey = [](const ZeloFrame& f) { return qGray(QImage(f.data(), f.width(), f.height(), f.stride(), QImage::Format_RGB32).pixel(5, 5)); };
    fill(60);
    ZeloFrame held = scaler.scale(pic, QSize(32, 24));
    QVERIFY(held.data());
    const int heldGrey = grey(held);
    for (int i = 0; i < 20; ++i) {
        fill(200);
        ZeloFrame next = scaler.scale(pic, QSize(32, 24));
        QVERIFY(next.data());
        QVERIFY(!next.sharesBlockWith(held));
        QVERIFY(grey(next) > heldGrey + 50);
    }
    QCOMPARE(grey(held), heldGrey);
    QCOMPARE(scaler.framesAllocated(), 2);   // the free one went round again
    held = ZeloFrame();
    fill(60);
    QVERIFY(scaler.scale(pic, QSize(32, 24)).data());
    QCOMPARE(scaler.framesAllocated(), 2);
    // A burst: six pictures held at once, then let go.
    {
        std::vector<ZeloFrame> burst;
        for (int i = 0; i < 6; ++i)
            burst.push_back(scaler.scale(pic, QSize(32, 24)));
        QCOMPARE(scaler.framesPooled(), 6);
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY(scaler.scale(pic, QSize(32, 24)).data());
    QCOMPARE(scaler.framesPooled(), 1 + ZeloPictureScaler::kSpareFrames);
    QCOMPARE(scaler.framesAllocated(), 6);   // the frames left went round again
    // Another size: the free frames of the old one go.
    QVERIFY(scaler.scale(pic, QSize(40, 30)).data());
    QCOMPARE(scaler.framesPooled(), 1);
    // Refused sizes.
    QVERIFY(!scaler.scale(pic, QSize(ZeloPictureScaler::kMaxEdge + 1, 10)).data());
    QVERIFY(!scaler.scale(nullptr, QSize(10, 10)).data());
    av_frame_free(&pic);
}

void TestZeloVdec264::jpegPictures_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");   // invalid: no picture
    QTest::addColumn<bool>("saysJpeg");     // the frame's format is Jpeg
    const QByteArray pic = TestClips::readData(QStringLiteral("pic-0.jpg"));
    QByteArray huge = pic;
    const int sof = huge.indexOf(QByteArray("\xff\xc0", 2));
    huge[sof + 5] = 0x00;   // height 16, width 16384
    huge[sof + 6] = 0x10;
    huge[sof + 7] = char(0x40);
    huge[sof + 8] = 0x00;
    QTest::newRow("own size") << pic << QSize(0, 0) << QSize(320, 240) << true;
    QTest::newRow("shown smaller") << pic << QSize(150, 100) << QSize(150, 100) << true;
    QTest::newRow("shown larger") << pic << QSize(500, 400) << QSize(500, 400) << true;
    QTest::newRow("header claims 16384 wide") << huge << QSize(150, 100) << QSize() << true;
    QTest::newRow("no JPEG") << QByteArray(3000, 'x') << QSize(150, 100) << QSize() << true;
    QTest::newRow("only the header") << pic.left(sof + 20) << QSize(150, 100) << QSize() << true;
    QTest::newRow("JPEG bytes in a frame not said to be JPEG") << pic << QSize(150, 100) << QSize() << false;
}

void TestZeloVdec264::jpegPictures()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);
    QFETCH(bool, saysJpeg);
    ZeloJpegDecoder decoder;
    ZeloFrame in(jpeg.size(), ZeloEnum::FRAME_JPEG);
    in.copyData(reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
    if (saysJpeg)
        QVERIFY(in.setJpegPicture());
    const ZeloFrame out = decoder.decode(in, target);
    if (!expected.isValid()) {
        QVERIFY(!out.data());
    } else {
        QCOMPARE(QSize(out.width(), out.height()), expected);
        const QImage reference = QImage::fromData(jpeg, "JPG").scaled(expected, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
        const int diff = meanDiff(paintable(out), reference);
        QVERIFY2(diff <= 6, qPrintable(QStringLiteral("differs by %1").arg(diff)));
    }
    // The decoder goes on with the next good picture.
    const QByteArray good = TestClips::readData(QStringLiteral("pic-1.jpg"));
    ZeloFrame next(good.size(), ZeloEnum::FRAME_JPEG);
    next.copyData(reinterpret_cast<const unsigned char*>(good.constData()), good.size());
    QVERIFY(next.setJpegPicture());
    QVERIFY(decoder.decode(next, QSize(80, 60)).data());
}

QTEST_GUILESS_MAIN(TestZeloVdec264)
#include "tst_zelovdec264.moc"
