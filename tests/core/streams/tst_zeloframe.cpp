/*
 * Tests ZeloFrame, a handle type whose copies share one reference-counted block holding a byte
 * buffer, its length, a frame type, a picture format and a picture size. Frames are built empty,
 * by allocating a length, or by adopting a new[] buffer. The tests then check the handle count
 * through refOf, bounded copyData, the picture setters against buffer size and int overflow, and
 * assignment, including self- and same-block assignment. They also cover the process-wide
 * liveBufferBytes tally, the log line of a failed allocation, queued signal delivery across
 * threads, and concurrent handle traffic from eight threads. initTestCase has to run before
 * failedAllocation and queuedSignalDelivery: it installs the log capture the first reads and
 * registers the metatype the second needs.
 */
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "QsLog.h"
#include "QsLogDest.h"
#include "streams/zeloframe.h"
#include "testsupport.h"

namespace {

// Number of handles sharing f's block: 1 for a lone frame, one more for each live copy.
int refOf(const ZeloFrame& f) { return f.handleCount(); }

} // namespace

// QtTest runs the private slots in declaration order; initTestCase runs once before the rest, and
// each *_data slot fills the row table for the slot of the same name.
class TestZeloFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyFrame();
    void copyDataBounds_data();
    void copyDataBounds();
    void pictureFormats_data();
    void pictureFormats();
    void sharingIsExplicit();
    void assignment();
    void bufferOwnership();
    void failedAllocation_data();
    void failedAllocation();
    void queuedSignalDelivery();
    void concurrentHandles();

private:
    // Not owned by the test object; failedAllocation clears its lines and reads them back.
    MemoryDestination* log = nullptr;
};

void TestZeloFrame::initTestCase()
{
    log = new MemoryDestination;   // the logger keeps destinations for the process
    QsLogging::Logger::instance().addDestination(log);
    // The allocation failure is logged at error level, so it passes this warning threshold, while
    // lower-level messages from the frame code stay out of the line count in failedAllocation.
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_WARN);
    // A queued connection copies its arguments through the meta-type system, so the type must be
    // registered by this name before queuedSignalDelivery connects with the string-based
    // SIGNAL/SLOT macros.
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
}

void TestZeloFrame::emptyFrame()
{
    // A default frame has no buffer, length 0 and FRAME_NONE, yet it still has a block of its own:
    // copying it raises the count from 1 to 2.
    ZeloFrame f;
    QCOMPARE(f.data(), nullptr);
    QCOMPARE(f.length(), 0);
    QCOMPARE(f.type(), ZeloEnum::FRAME_NONE);
    QCOMPARE(refOf(f), 1);
    {
        ZeloFrame g(f);
        QCOMPARE(refOf(f), 2);
        g.copyData(reinterpret_cast<const unsigned char*>("abc"), 3);   // nothing to copy into
    }
    // g was destroyed at the end of the inner scope, so the count falls back to 1.
    QCOMPARE(refOf(f), 1);

    // A zero-length allocation differs from the default frame: it has a non-null buffer, and a
    // 3-byte copyData into it must leave it alone.
    ZeloFrame z(0, ZeloEnum::FRAME_JPEG);
    QCOMPARE(z.length(), 0);
    QVERIFY(z.data() != nullptr);
    QCOMPARE(z.type(), ZeloEnum::FRAME_JPEG);
    z.copyData(reinterpret_cast<const unsigned char*>("abc"), 3);
}

// The rows fix copyData's bounds on an 8-byte frame: at most min(count, length) bytes are written,
// and nothing for a count of 0 or below. For example, 3 changes the first three dots, 12 stops at
// 8, and -4 leaves every dot.
void TestZeloFrame::copyDataBounds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("shorter") << 3 << QByteArray("ABC.....");
    QTest::newRow("exact") << 8 << QByteArray("ABCDEFGH");
    QTest::newRow("longer") << 12 << QByteArray("ABCDEFGH");
    QTest::newRow("zero") << 0 << QByteArray("........");
    QTest::newRow("negative") << -4 << QByteArray("........");
}

void TestZeloFrame::copyDataBounds()
{
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    // Twelve source bytes, so the "longer" row has data beyond the frame's 8 bytes to tempt an
    // overrun.
    const QByteArray source("ABCDEFGHIJKL");
    ZeloFrame f(8, ZeloEnum::FRAME_VIDEO);
    // The dots make every untouched byte visible in the comparison.
    std::memset(f.data(), '.', 8);
    f.copyData(reinterpret_cast<const unsigned char*>(source.constData()), count);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(f.data()), f.length()), expected);
}

// A frame says it holds a picture only where its bytes hold one.
void TestZeloFrame::pictureFormats_data()
{
    QTest::addColumn<int>("format");   // ZeloFrameFormat asked for
    QTest::addColumn<int>("bytes");    // -1: a frame without buffer
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("stride");   // Rgb32 only
    QTest::addColumn<bool>("taken");
    const int rgb32 = int(ZeloFrameFormat::Rgb32);
    const int rgb24 = int(ZeloFrameFormat::Rgb24);
    const int jpeg = int(ZeloFrameFormat::Jpeg);
    // Rgb32 needs stride * height bytes and a stride of at least 4 * width. Sixteen pixels take 64
    // bytes per row, so 3 rows need 192 bytes; 191 is refused, and a stride of 63 is refused even
    // with 1000 bytes.
    QTest::newRow("Rgb32 exact") << rgb32 << 4 * 16 * 3 << 16 << 3 << 64 << true;
    QTest::newRow("Rgb32 slack after the rows") << rgb32 << 64 * 3 + 32 << 16 << 3 << 64 << true;
    QTest::newRow("Rgb32 padded rows") << rgb32 << 80 * 2 << 16 << 2 << 80 << true;
    QTest::newRow("Rgb32 buffer one byte short") << rgb32 << 64 * 3 - 1 << 16 << 3 << 64 << false;
    QTest::newRow("Rgb32 rows narrower than the pixels") << rgb32 << 1000 << 16 << 3 << 63 << false;
    // A stride of 0x10000 times 0x10000 rows is 2^32 bytes, past the int range; the row expects
    // rejection rather than a product that wraps to something small.
    QTest::newRow("Rgb32 rows past the int range") << rgb32 << 1000 << 8 << 0x10000 << 0x10000 << false;
    QTest::newRow("Rgb32 no buffer") << rgb32 << -1 << 1 << 1 << 4 << false;
    // Rgb24 rows are packed at 3 bytes per pixel with no stride, so 16 x 3 needs 16 * 3 * 3 = 144
    // bytes.
    QTest::newRow("Rgb24 exact") << rgb24 << 16 * 3 * 3 << 16 << 3 << 0 << true;
    QTest::newRow("Rgb24 buffer one byte short") << rgb24 << 16 * 3 * 3 - 1 << 16 << 3 << 0 << false;
    QTest::newRow("Rgb24 no height") << rgb24 << 100 << 16 << 0 << 0 << false;
    // 0x10000 * 0x10000 * 3 also exceeds the int range.
    QTest::newRow("Rgb24 past the int range") << rgb24 << 1000 << 0x10000 << 0x10000 << 0 << false;
    // JPEG only needs a buffer; width and height stay 0.
    QTest::newRow("Jpeg") << jpeg << 10 << 0 << 0 << 0 << true;
    QTest::newRow("Jpeg no buffer") << jpeg << -1 << 0 << 0 << 0 << false;
}

void TestZeloFrame::pictureFormats()
{
    QFETCH(int, format);
    QFETCH(int, bytes);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, stride);
    QFETCH(bool, taken);
    // A negative byte count selects the default frame, which has no buffer.
    ZeloFrame f = bytes < 0 ? ZeloFrame() : ZeloFrame(bytes, ZeloEnum::FRAME_VIDEO);
    const ZeloFrame other(f);   // the picture is described on the shared block
    // Before any setter runs, the block reports plain Bytes.
    QCOMPARE(other.format(), ZeloFrameFormat::Bytes);
    bool result = false;
    switch (ZeloFrameFormat(format)) {
    case ZeloFrameFormat::Rgb32: result = f.setRgb32Picture(width, height, stride); break;
    case ZeloFrameFormat::Rgb24: result = f.setRgb24Picture(width, height); break;
    case ZeloFrameFormat::Jpeg: result = f.setJpegPicture(); break;
    case ZeloFrameFormat::Bytes: break;
    }
    QCOMPARE(result, taken);
    if (taken) {
        QCOMPARE(other.format(), ZeloFrameFormat(format));
        QCOMPARE(other.width(), width);
        QCOMPARE(other.height(), height);
        if (format == int(ZeloFrameFormat::Rgb32)) {
            QCOMPARE(other.stride(), stride);
            QCOMPARE(other.length(), stride * height);   // the slack is not part of the picture
        } else {
            QCOMPARE(other.length(), bytes);
        }
        // The size of an Rgb24 or Rgb32 picture comes with its format and
        // stays (its rows fit the buffer); a JPEG picture's is told apart.
        f.setSize(1, 1);
        QCOMPARE(other.width(), format == int(ZeloFrameFormat::Jpeg) ? 1 : width);
    } else {
        // A refused setter leaves the block as plain bytes with its full allocated length; qMax
        // turns the bufferless -1 into the expected length 0.
        QCOMPARE(other.format(), ZeloFrameFormat::Bytes);
        QCOMPARE(other.width(), 0);
        QCOMPARE(other.length(), qMax(bytes, 0));
    }
}

// Copies share one block with no copy-on-write: bytes written and a size set through c are seen
// through a and b.
void TestZeloFrame::sharingIsExplicit()
{
    ZeloFrame a(4, ZeloEnum::FRAME_VIDEO);
    a.copyData(reinterpret_cast<const unsigned char*>("1111"), 4);
    ZeloFrame b(a);
    ZeloFrame c;
    c = b;
    // a, b and c are now three handles on one block.
    QCOMPARE(refOf(a), 3);
    QVERIFY(a.sharesBlockWith(c));
    c.copyData(reinterpret_cast<const unsigned char*>("2222"), 4);
    c.setSize(640, c.height());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(a.data()), 4), QByteArray("2222"));
    QCOMPARE(b.width(), 640);
}

void TestZeloFrame::assignment()
{
    ZeloFrame a(16, ZeloEnum::FRAME_VIDEO);
    ZeloFrame same(a);
    QCOMPARE(refOf(a), 2);
    a = a;                // self-assignment
    a = same;             // same block through another handle
    // Neither self-assignment nor assignment from another handle on the same block changes the
    // count of 2.
    QCOMPARE(refOf(a), 2);

    // B held the last reference of its block: assigning A frees it (ASan
    // reports a leak otherwise) and A's block gains one reference.
    ZeloFrame b(32, ZeloEnum::FRAME_JPEG);
    b = a;
    // a, same and b now share a's block; b reports a's 16 bytes.
    QCOMPARE(refOf(a), 3);
    QCOMPARE(b.length(), 16);

    // Source and target sharing through different handles stay alive.
    auto* holder = new ZeloFrame(8, ZeloEnum::FRAME_SPS);
    // After holder is deleted, target is the block's only handle.
    ZeloFrame target(*holder);
    delete holder;
    // The temporary shares target's block, so the count goes to 2 and back to 1; the block has to
    // survive the assignment, and it keeps type FRAME_SPS.
    target = ZeloFrame(target);
    QCOMPARE(refOf(target), 1);
    QCOMPARE(target.type(), ZeloEnum::FRAME_SPS);
}

void TestZeloFrame::bufferOwnership()
{
    auto* buf = new unsigned char[5]{1, 2, 3, 4, 5};
    {
        // This constructor adopts buf without copying; the adopted buffer is released with the
        // last handle.
        ZeloFrame f(buf, 5, ZeloEnum::FRAME_PPS);
        QCOMPARE(f.data(), buf);       // no copy
        QCOMPARE(f.length(), 5);
        ZeloFrame g = f;
        Q_UNUSED(g)
    }   // freed exactly once with delete[] (checked by ASan)
    ZeloFrame none(nullptr, 0, ZeloEnum::FRAME_VIDEO);
    QCOMPARE(none.data(), nullptr);
    QCOMPARE(none.length(), 0);
    ZeloFrame lying(nullptr, 100, ZeloEnum::FRAME_VIDEO);   // no buffer, so no length
    QCOMPARE(lying.length(), 0);

    // The process-wide count of buffer bytes follows buffers, not handles.
    const qint64 base = ZeloFrame::liveBufferBytes();
    {
        ZeloFrame picture(1000, ZeloEnum::FRAME_VIDEO);
        // shared adds a handle but no bytes, so the tally grows by 1000 only once.
        ZeloFrame shared = picture;
        QCOMPARE(ZeloFrame::liveBufferBytes(), base + 1000);
        QVERIFY(picture.setRgb32Picture(10, 10, 40));   // the length shrinks to 400
        ZeloFrame adopted(new unsigned char[5], 5, ZeloEnum::FRAME_PPS);
        // 400 bytes left after the picture shrank, plus the 5 adopted bytes: the tally follows
        // length changes and counts adopted buffers too.
        QCOMPARE(ZeloFrame::liveBufferBytes(), base + 405);
    }
    // Once every handle has left scope, the tally is back where it started.
    QCOMPARE(ZeloFrame::liveBufferBytes(), base);
}

void TestZeloFrame::failedAllocation_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("negative") << -5;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
}

void TestZeloFrame::failedAllocation()
{
    QFETCH(int, length);
    // Earlier lines are cleared so that the count below sees only this row's message.
    log->lines.clear();
    ZeloFrame f(length, ZeloEnum::FRAME_JPEG);
    QCOMPARE(f.data(), nullptr);
    QCOMPARE(f.length(), 0);
    QCOMPARE(f.type(), ZeloEnum::FRAME_JPEG);
    // copyData on the failed frame and copying its handle must add no log lines: exactly one line,
    // the allocation error, is expected.
    f.copyData(reinterpret_cast<const unsigned char*>("x"), 1);
    ZeloFrame copy(f);
    QCOMPARE(log->lines.size(), 1);
    // The message ends with the requested length, for example "-5" for the first row.
    const QString expected = QStringLiteral("Internal error - not enough memory to allocate frame buffer \"%1\" bytes ").arg(length);
    QVERIFY2(log->lines.first().endsWith(expected), qPrintable(log->lines.first()));
    QVERIFY(log->lines.first().startsWith(QLatin1String("ERROR ")));
}

// A signal-only object; once moved to the worker thread, its emissions happen there.
class FrameEmitter : public QObject
{
    Q_OBJECT
signals:
    void nextFrame(ZeloFrame frame);
};

// Lives on the test thread, so queued calls to receive run in that thread's event loop and append
// each frame as one more handle.
class FrameCollector : public QObject
{
    Q_OBJECT
public slots:
    void receive(ZeloFrame frame) { frames.append(frame); }
public:
    QList<ZeloFrame> frames;
};

void TestZeloFrame::queuedSignalDelivery()
{
    // A frame made on another thread reaches this one through a queued
    // connection, sharing the block, and is released by the last handle.
    FrameCollector sink;
    QThread worker;
    FrameEmitter emitter;
    emitter.moveToThread(&worker);
    // Queued explicitly: the emitter lives in another thread, and each emission places a copy of
    // the frame in the event queue.
    connect(&emitter, SIGNAL(nextFrame(ZeloFrame)), &sink, SLOT(receive(ZeloFrame)), Qt::QueuedConnection);
    worker.start();
    // BlockingQueuedConnection runs the lambda on the worker and waits until all 50 frames have
    // been emitted, so the quit below cannot cut the loop short.
    QMetaObject::invokeMethod(&emitter, [&emitter] {
        for (int i = 0; i < 50; ++i) {
            ZeloFrame f(4, ZeloEnum::FRAME_VIDEO);
            const unsigned char bytes[4] = {static_cast<unsigned char>(i), 1, 2, 3};
            f.copyData(bytes, 4);
            // f is destroyed after each emission, so the queued copy outlives the frame that made
            // it.
            emit emitter.nextFrame(f);
        }
    }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    // QTRY_COMPARE spins the test thread's event loop until the 50 queued receive calls have run.
    QTRY_COMPARE(sink.frames.size(), 50);
    for (int i = 0; i < 50; ++i) {
        // Byte 0 carries the loop index, so this also checks that the frames arrive in emission
        // order.
        QCOMPARE(int(sink.frames.at(i).data()[0]), i);
        // The sender's and the queued handles are gone; only the list's handle remains.
        QCOMPARE(refOf(sink.frames.at(i)), 1);
    }
}

void TestZeloFrame::concurrentHandles()
{
    // Threads copy, assign and drop handles on a few shared blocks at once.
    // The counts must come back exactly, and the sanitizer build checks that
    // every block is freed once and never used after.
    const int kThreads = 8;
    const int kRounds = 20000;
    // Four 64-byte blocks held for the whole test; the threads only read the vector and copy
    // handles out of it.
    std::vector<ZeloFrame> shared;
    for (int i = 0; i < 4; ++i)
        shared.emplace_back(64, ZeloEnum::FRAME_VIDEO);
    // The threads spin on go, so they all start at about the same moment and contend on the same
    // counts.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            ZeloFrame mine;
            for (int r = 0; r < kRounds; ++r) {
                // Thread t starts at block t mod 4 and moves on by one each round, so the threads
                // keep meeting on the same blocks.
                ZeloFrame copy(shared[(t + r) % shared.size()]);
                mine = copy;
                // Every seventh round swaps in a fresh private block, mixing frees of unshared
                // blocks into the shared-count traffic.
                if (r % 7 == 0)
                    mine = ZeloFrame(8, ZeloEnum::FRAME_VIDEO);
                ZeloFrame other = shared[r % shared.size()];
                // Assigning over a handle to a shared block drops one reference there and adds one
                // to mine's block.
                other = mine;
            }
        });
    }
    go = true;
    for (auto& th : threads)
        th.join();
    // After the joins every temporary handle is gone, so each shared block's count must be back to
    // exactly 1.
    for (const auto& f : shared)
        QCOMPARE(refOf(f), 1);
}

// Runs the tests without a GUI application; the moc include supplies the meta-objects for the
// classes declared in this file.
QTEST_GUILESS_MAIN(TestZeloFrame)
#include "tst_zeloframe.moc"
