// Live video end to end: a proxy sets up frame-pull streams on the test
// recorder, the stream threads pull, decode and deliver pictures.
#include <QtTest>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "QsLog.h"
#include "clips.h"
#include "queuedspy.h"
#include "testrecorder.h"
#include "testrecordervideo.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"
#include "streams/zelostreamcustom.h"
#include "streams/zelostreamowner.h"
#include "testsupport.h"

using namespace ZeloEnum;

class TestZeloStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void h264FramesMatchReferenceDecode();
    void jpegFramesPassUnchanged();
    void sharedStreamAndClose();
    void pacingHoldsRequestsForSlowDisplay();
    void oneRequestInFlight();
    void asksOncePerFrame();
    void frozenStreamRecovers();
    void reconnectRestartsLiveStreams();
    void videoBackSoonAfterDrop();
    void resolutionChangeKeepsDecoding();
    void malformedFramesAreDropped_data();
    void malformedFramesAreDropped();
    void brokenFrameReplyGap_data();
    void brokenFrameReplyGap();
    void brokenRepliesKeepThePace();
    void contextsAndNames();
    void eptzRenderLeavesFrameLockAndCounts();
    void eptzStepShowsOnAnIdleStream_data();
    void eptzStepShowsOnAnIdleStream();
    void playbackStateReadAndAskedFromAnotherThread();
    void requestPostedOutsideTheRequestLock();

private:
    ZeloStreamBase* openStream(int camera, ZeloEnum::eResolutionType res, QString* id = nullptr);

    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderVideo> video;
    std::unique_ptr<ZeloDvrProxy> proxy;
    QByteArray lowClip;
};

void TestZeloStream::initTestCase()
{
    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    ZeloConnectionManager::setTickIntervalMs(300);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 2000;
    ZeloChannel::setTimeouts(t);
    lowClip = TestClips::readData(QStringLiteral("low.h264"));
    QVERIFY(!lowClip.isEmpty());
}

void TestZeloStream::init()
{
    recorder.reset(new TestRecorder);
    recorder->setCameras(TestRecorder::makeCameras(3));
    video.reset(new TestRecorderVideo(recorder.get()));
    video->setSource(0, RES_LOW, TestRecorderVideo::h264(lowClip));
    QList<QByteArray> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.append(TestClips::readData(QStringLiteral("pic-%1.jpg").arg(i)));
    video->setSource(1, RES_LOW, TestRecorderVideo::jpeg(pictures));
    QVERIFY(recorder->listen());
    proxy.reset(new ZeloDvrProxy(QStringLiteral("127.0.0.1"), QString::number(recorder->port()), QStringLiteral("admin"),
                                 QStringLiteral("1234"), QStringLiteral("Test"), true));
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(ready.wait(1, 10000));
}

void TestZeloStream::cleanup()
{
    proxy.reset();
    if (recorder)
        recorder->close();   // no handler runs once the video goes
    video.reset();
    recorder.reset();
    ZeloStreamCustom::setFreezePassesForTesting(6000);
    ZeloConnectionManager::setTickIntervalMs(300);
    ZeloStreamRunLoop::setRetryBackoff(ZeloStreamRunLoop::RetryBackoff());
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 2000;
    ZeloChannel::setTimeouts(t);
}

ZeloStreamBase* TestZeloStream::openStream(int camera, ZeloEnum::eResolutionType res, QString* idOut)
{
    QueuedSpy ready(&proxy->streams(), SIGNAL(streamReady(ZeloEnum::eErrorType,int,ZeloEnum::eResolutionType,QString)));
    QString id;
    proxy->setupStreamAsync(camera, res, id, false, false);
    if (!ready.wait(1, 10000))
        return nullptr;
    const QList<QVariant> args = ready.first();
    if (args.at(0).value<ZeloEnum::eErrorType>() != ERR_NONE || args.at(3).toString() != id)
        return nullptr;
    if (idOut)
        *idOut = id;
    return proxy->streams().streamObject(camera, res);
}

void TestZeloStream::h264FramesMatchReferenceDecode()
{
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    QCOMPARE(stream->getStreamType(), QStringLiteral("Custom"));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("start_stream S3ss10n 1 0 Camera%201")));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("get_streaming_params S3ss10n 1 0 Camera%201")));
    FrameSink sink(stream);
    QueuedSpy connectedSpy(stream, SIGNAL(streamConnected()));
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(30));
    QVERIFY(connectedSpy.size() >= 1);
    QCOMPARE(sink.frames.first().format(), ZeloFrameFormat::Rgb24);

    // The parameter sets were asked for first, since the codec was known.
    QCOMPARE(recorder->requestCommands().count(QStringLiteral("get_spspps")), 1);
    const QList<QImage> reference = TestClips::referenceDecode(lowClip);
    QVERIFY(reference.size() >= 30);
    for (int i = 0; i < 30; ++i) {
        const ZeloFrame& f = sink.frames.at(i);
        QCOMPARE(f.type(), FRAME_VIDEO);
        QCOMPARE(QSize(f.width(), f.height()), reference.at(i).size());
        QCOMPARE(f.length(), f.width() * f.height() * 3);
        const int diff = maxDiff(toImage(f), reference.at(i));
        QVERIFY2(diff <= 2, qPrintable(QStringLiteral("frame %1 differs by %2").arg(i).arg(diff)));
    }
    ZeloFrame last;
    QCOMPARE(stream->getLastFrame(last), ERR_NONE);
}

void TestZeloStream::jpegFramesPassUnchanged()
{
    ZeloStreamBase* stream = openStream(1, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(8));
    QCOMPARE(sink.frames.first().format(), ZeloFrameFormat::Jpeg);
    for (int i = 0; i < 8; ++i) {
        const ZeloFrame& f = sink.frames.at(i);
        const QByteArray expected = TestClips::readData(QStringLiteral("pic-%1.jpg").arg(i % 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(f.data()), f.length()), expected);
    }
    QVERIFY(!recorder->requestCommands().contains(QStringLiteral("get_spspps")));
}

void TestZeloStream::sharedStreamAndClose()
{
    QString id1;
    QString id2;
    ZeloStreamBase* a = openStream(0, RES_LOW, &id1);
    ZeloStreamBase* b = openStream(0, RES_LOW, &id2);
    QVERIFY(a);
    QCOMPARE(a, b);
    QVERIFY(id1 != id2);
    QCOMPARE(recorder->requestCommands().count(QStringLiteral("start_stream")), 1);
    QVERIFY(video->isStarted(0, RES_LOW));

    FrameSink sink(a);
    QueuedSpy stopped(a, SIGNAL(streamStopped()));
    a->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(5));
    QPointer<ZeloStreamBase> guard(a);
    // The last release: stop, then close; the close repeats at the head of
    // the queue until the thread has stopped, then tells the recorder.
    a->stopStream();
    proxy->closeStreamAsync(0, RES_LOW);
    QVERIFY(stopped.wait(1, 5000));
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!video->isStarted(0, RES_LOW), 3000);
    QCOMPARE(recorder->requestCommands().count(QStringLiteral("stop_stream")), 1);
    QCOMPARE(proxy->streams().streamObject(0, RES_LOW), nullptr);
}

void TestZeloStream::pacingHoldsRequestsForSlowDisplay()
{
    ZeloStreamBase* stream = openStream(1, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream, false);   // a display that never catches up
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(3));
    QTRY_COMPARE_WITH_TIMEOUT(stream->contexts().getFrameQueuedCount(), 3, 5000);
    const qint64 waitsBefore = stream->runLoop().waits();
    QTest::qWait(800);
    QCOMPARE(sink.frames.size(), 3);
    // Held back, the thread sleeps until the display takes a frame (or the
    // longest wait of a second passes): it does not spin on the overdue request.
    const qint64 waits = stream->runLoop().waits() - waitsBefore;
    QVERIFY2(waits <= 4, qPrintable(QStringLiteral("%1 waits while held back").arg(waits)));
    // One more may have been pulled before the hold; none after it.
    QVERIFY(video->framesServed(1, RES_LOW) <= 4);
    QCOMPARE(stream->contexts().getFrameQueuedCount(), 3);
}

void TestZeloStream::oneRequestInFlight()
{
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    recorder->setStall(QStringLiteral("get_spspps"));
    recorder->clearRequests();
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(recorder->waitForRequest(QStringLiteral("get_spspps"), 5000));
    QTest::qWait(700);
    const QStringList cmds = recorder->requestCommands();
    QCOMPARE(cmds.count(QStringLiteral("get_spspps")) + cmds.count(QStringLiteral("get_frame")), 1);
    stream->stopStream();
}

void TestZeloStream::asksOncePerFrame()
{
    // A camera at 25 frames/s that has nothing to send between frames: the
    // stream learns the period and asks about once per frame (a stream
    // that polls asks several times per frame). Its thread sleeps about once
    // per frame, until the reply: the request goes out through the pacer
    // (a thread that also sleeps until the request is due sleeps twice).
    video->setFrameRate(25);
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(10));
    const int requestsBefore = video->frameRequests();
    const int framesBefore = sink.frames.size();
    const qint64 waitsBefore = stream->runLoop().waits();
    QVERIFY(sink.wait(framesBefore + 50, 20000));
    const double frames = sink.frames.size() - framesBefore;
    const double perFrame = (video->frameRequests() - requestsBefore) / frames;
    QVERIFY2(perFrame <= 1.3, qPrintable(QStringLiteral("%1 requests per frame").arg(perFrame)));
    const double waitsPerFrame = (stream->runLoop().waits() - waitsBefore) / frames;
    QVERIFY2(waitsPerFrame <= 1.35, qPrintable(QStringLiteral("%1 waits per frame").arg(waitsPerFrame)));
}

void TestZeloStream::frozenStreamRecovers()
{
    ZeloStreamCustom::setFreezePassesForTesting(50);
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    QueuedSpy interrupted(stream, SIGNAL(streamInterrupted()));
    QueuedSpy connectedSpy(stream, SIGNAL(streamConnected()));
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(5));
    const int connectsBefore = connectedSpy.size();   // the reopen may follow the freeze at once
    video->setFrozen(true);
    QVERIFY(interrupted.wait(1, 10000));
    const int before = sink.frames.size();
    video->setFrozen(false);
    QVERIFY(sink.wait(before + 5));
    QVERIFY(connectedSpy.size() > connectsBefore);
}

void TestZeloStream::reconnectRestartsLiveStreams()
{
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(5));
    const int startsBefore = video->startCount();
    recorder->dropConnections();
    QVERIFY(ready.wait(1, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(video->startCount() > startsBefore, 5000);
    const int before = sink.frames.size();
    QVERIFY(sink.wait(before + 10));
    QVERIFY(stream->isStreamEnabled());
}

void TestZeloStream::videoBackSoonAfterDrop()
{
    // Neither the housekeeping tick nor the streams' retry back-off may
    // stand between a recorder that accepts again and its video: both are
    // set far beyond the wait below.
    ZeloConnectionManager::setTickIntervalMs(120000);
    ZeloStreamRunLoop::RetryBackoff slow;
    slow.baseMs = 60000;
    slow.capMs = 120000;
    ZeloStreamRunLoop::setRetryBackoff(slow);
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(3));
    for (int round = 0; round < 2; ++round) {
        const int connections = recorder->connectionCount();
        recorder->dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(recorder->connectionCount() > connections, 20000);
        const int before = sink.frames.size();
        QVERIFY2(sink.wait(before + 5, 20000), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestZeloStream::resolutionChangeKeepsDecoding()
{
    const QByteArray clip = TestClips::readData(QStringLiteral("switch.h264"));
    TestRecorderVideo::Source source = TestRecorderVideo::h264(clip);
    video->setSource(2, RES_LOW, source);
    ZeloStreamBase* stream = openStream(2, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(source.frames.size() + 5, 20000));
    QSet<int> widths;
    for (const ZeloFrame& f : std::as_const(sink.frames))
        widths.insert(f.width());
    QCOMPARE(widths.size(), 2);
}

void TestZeloStream::malformedFramesAreDropped_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("garbage header") << QByteArray("xyz garbage");
    QTest::newRow("over the bound") << QByteArray("990001 abc");
    QTest::newRow("truncated payload") << QByteArray("500 \x00\x00\x00\x01\x65", 9);
    QTest::newRow("garbage H.264") << QByteArray("12 \x00\x00\x00\x01\xff\xff\xff\xff\xff\xff\xff\xff", 15);
    QTest::newRow("JPEG without its end") << QByteArray("64 \xff\xd8\xff\xe0", 7) + QByteArray(60, 'j');
    QTest::newRow("unknown signature") << QByteArray("5 hello");
}

void TestZeloStream::malformedFramesAreDropped()
{
    QFETCH(QByteArray, reply);
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(3));
    recorder->setReplyOverride(QStringLiteral("get_frame"), reply, 3);
    // The stream survives and pictures flow again (after a reconnect where
    // the reply broke the channel's framing).
    const int before = sink.frames.size();
    QVERIFY(sink.wait(before + 10, 20000));
    for (const ZeloFrame& f : std::as_const(sink.frames)) {
        QVERIFY(f.data());
        if (f.width() > 0) {
            QCOMPARE(f.length(), f.width() * f.height() * 3);
        } else {   // a JPEG picture passed on: only a complete one
            const QByteArray jpeg(reinterpret_cast<const char*>(f.data()), f.length());
            QVERIFY(jpeg.startsWith("\xff\xd8") && jpeg.endsWith("\xff\xd9"));
        }
    }
}

void TestZeloStream::brokenFrameReplyGap_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("reconnects");
    // A whole refusal line: the channel is in step, the frame is dropped.
    QTest::newRow("refusal line") << QByteArray("ERROR\n") << false;
    // Framing lost: the connection is replaced at once.
    QTest::newRow("broken framing") << QByteArray("xyz garbage") << true;
    // The payload stops part way on an open connection: the read gives up
    // after the frame stall time, not the long I/O time-out.
    QTest::newRow("payload stops part way") << QByteArray("500 \x00\x00\x00\x01\x65", 9) << true;
}

void TestZeloStream::brokenFrameReplyGap()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, reconnects);
    // The real housekeeping tick: video must not wait for it, nor for the
    // I/O time-out.
    ZeloConnectionManager::setTickIntervalMs(15000);
    ZeloChannel::Timeouts t = ZeloChannel::timeouts();
    t.ioMs = 60000;
    t.frameStallMs = 300;
    ZeloChannel::setTimeouts(t);
    ZeloStreamBase* stream = openStream(0, RES_LOW);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(3));
    const int connections = recorder->connectionCount();
    const int before = sink.frames.size();
    QElapsedTimer gap;
    gap.start();
    recorder->setReplyOverride(QStringLiteral("get_frame"), reply, 1);
    QVERIFY(sink.wait(before + 5, 20000));
    QVERIFY2(gap.elapsed() < 10000, qPrintable(QStringLiteral("video came back after %1 ms").arg(gap.elapsed())));
    QCOMPARE(recorder->connectionCount() > connections, reconnects);
}

void TestZeloStream::brokenRepliesKeepThePace()
{
    // A pull that failed says nothing about the camera's frame rate: after
    // a burst of broken replies the stream asks at the pace it had.
    // Each broken reply drops the connection, and the proxy logs in again
    // (the tick is far beyond the test: only the lost connection's
    // reconnect does it, after a pause that grows while replies keep
    // breaking). The test waits for those logins and then for pictures, as
    // events; the limits only end a run that hangs, however slow the machine.
    ZeloConnectionManager::setTickIntervalMs(120000);
    auto* stream = qobject_cast<ZeloStreamCustom*>(openStream(0, RES_LOW));
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QUuid::createUuid().toString());
    QVERIFY(sink.wait(10, 60000));
    const double period = stream->learntPeriodMs();
    const int connections = recorder->connectionCount();
    QueuedSpy loggedIn(proxy.get(), SIGNAL(dvrReady(QString)));
    recorder->setReplyOverride(QStringLiteral("get_frame"), QByteArray("xyz garbage"), 4);
    QVERIFY2(loggedIn.wait(4, 120000), qPrintable(QStringLiteral("%1 logins after four broken replies")
                                                       .arg(loggedIn.size())));
    QVERIFY(recorder->connectionCount() >= connections + 4);
    QVERIFY(sink.wait(sink.frames.size() + 3, 60000));
    QVERIFY2(stream->learntPeriodMs() <= period * 1.1,
             qPrintable(QStringLiteral("%1 ms before, %2 ms after").arg(period).arg(stream->learntPeriodMs())));
}

void TestZeloStream::contextsAndNames()
{
    QCOMPARE(ZeloStreamBase::getStreamName(0, RES_10), QStringLiteral("Camera-1-HiRes"));
    QCOMPARE(ZeloStreamBase::getStreamName(4, RES_LOW), QStringLiteral("Camera-5-LowRes"));
    QCOMPARE(ZeloDvrProxy::hashKey(3, RES_HIGH), QStringLiteral("3-11"));

    ZeloStreamContextLive ctx(nullptr, QStringLiteral("Custom"), QStringLiteral("t"));
    const QByteArray sc("\x00\x00\x00\x01", 4);
    const QByteArray sps = sc + QByteArray("\x67\x42\x00\x1e\xab\xcd", 6);
    const QByteArray pps = sc + QByteArray("\x68\xce\x3c\x80", 4);
    ctx.setSpsPps(sc + QByteArray("\x67\x01\x02", 3));   // 7 bytes: ignored
    QVERIFY(ctx.sps().isEmpty());
    ctx.setSpsPps(sps + pps);
    QCOMPARE(ctx.sps(), sps);
    QCOMPARE(ctx.pps(), pps);
    // A PPS of another length than 4 bytes is still found.
    const QByteArray longPps = sc + QByteArray("\x68\xee\x3c\x80\x40", 5);
    ctx.setSpsPps(sps + longPps);
    QCOMPARE(ctx.pps(), longPps);
    ctx.setSpsPps(sps + pps);
    const QByteArray noPps = sc + QByteArray("\x67\x42\x00\x1e\x11\x22\x33\x44\x55", 9);
    ctx.setSpsPps(noPps);
    QCOMPARE(ctx.sps(), noPps);
    QCOMPARE(ctx.pps(), pps);
    ctx.decrementFrameQueueCount();
    QCOMPARE(ctx.getFrameQueuedCount(), 0);
    ctx.incrementFrameQueueCount();
    ctx.clearFrameQueueCount();
    QCOMPARE(ctx.getFrameQueuedCount(), 0);

    ZeloStreamContextPlayback pb(nullptr, QString(), QStringLiteral("sid"), QStringLiteral("tile"));
    QCOMPARE(pb.getType(), int(CTX_PLAYBACK));
    const ZeloPlaybackState st = pb.state();
    QCOMPARE(st.speed, std::optional<int>(100));
    QCOMPARE(st.seekType, std::optional<int>(0));
    QCOMPARE(st.seekTime, std::optional<qint64>(0));
    QCOMPARE(st.sessionId, std::optional<QString>(QStringLiteral("sid")));
    QVERIFY(!*st.paused && !*st.closing && !st.frameAdvance);
}

void TestZeloStream::playbackStateReadAndAskedFromAnotherThread()
{
    // The proxy thread applies the recorder's replies to a tile's playback
    // context while the GUI thread reads its speed, seek kind and position
    // and asks for a new start, as a tile's playback controls do. Under
    // ThreadSanitizer any access outside the stream's context lock shows.
    ZeloStreamCustom stream(nullptr, 0, RES_LOW, QUuid::createUuid());
    QCOMPARE(stream.playback().createPlaybackContext(QStringLiteral("rtsp://127.0.0.1/pb"), QStringLiteral("sid"), true,
                                          QStringLiteral("tile")),
             ERR_NONE);
    ZeloStreamContextBase* ctx = stream.contexts().getPlaybackContext(QStringLiteral("tile"));
    QVERIFY(ctx);
    const int rounds = 500;
    std::thread proxyThread([&] {
        for (int i = 0; i < rounds; ++i) {
            ZeloStreamBase::PlaybackState st;
            st.speed = i % 2 ? SPEED_2X : SPEED_1X;
            st.seekType = SEEK_ABSOLUTE;
            st.seekTime = i;
            stream.contexts().applyPlaybackState(ctx, st);
            stream.playback().updatePlaybackTime(qint64(i) * 40, QStringLiteral("sid"));
        }
    });
    qint64 seen = 0;
    for (int i = 0; i < rounds; ++i) {
        const ZeloPlaybackState now = stream.contexts().playbackState(ctx);
        seen = qMax(seen, now.position.value_or(0));
        QCOMPARE(stream.goPlayback(ctx, now.speed == SPEED_1X ? SPEED_4X : SPEED_1X,
                                   now.seekType == SEEK_ABSOLUTE ? SEEK_ABSOLUTE : SEEK_RELATIVE, i),
                 ERR_NONE);
    }
    proxyThread.join();
    QVERIFY(seen <= qint64(rounds - 1) * 40);
    QCOMPARE(stream.goPlayback(ctx, SPEED_4X, SEEK_ABSOLUTE, 1234), ERR_NONE);
    const ZeloPlaybackState asked = stream.contexts().playbackState(ctx);
    QCOMPARE(asked.speed, std::optional<int>(SPEED_4X));
    QCOMPARE(asked.seekType, std::optional<int>(SEEK_ABSOLUTE));
    QCOMPARE(asked.seekTime, std::optional<qint64>(1234));
    ZeloStreamContextPlayback stranger(nullptr, QString(), QString(), QStringLiteral("other"));
    QCOMPARE(stream.goPlayback(&stranger, SPEED_1X, SEEK_ABSOLUTE, 0), ERR_PLAYBACK_CONTEXT_NOT_FOUND);
}

void TestZeloStream::requestPostedOutsideTheRequestLock()
{
    // A receiver connected directly may touch the stream's requests from
    // another thread (here: drops them, as a proxy going away does) while
    // the signal is being handled.
    ZeloStreamCustom stream(nullptr, 0, RES_LOW, QUuid::createUuid());
    int posted = 0;
    bool requestsFree = false;
    std::future<void> other;   // outlives the emission
    connect(&stream, &ZeloStreamBase::requestPosted, this, [&] {
        ++posted;
        other = std::async(std::launch::async, [&stream] { stream.cleanup(); });
        requestsFree = other.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    }, Qt::DirectConnection);
    stream.startStream(QStringLiteral("tile"));
    QVERIFY2(requestsFree, "the start request was posted under the request lock");
    stream.stopStream();
    QVERIFY2(requestsFree, "the stop request was posted under the request lock");
    QCOMPARE(posted, 2);
}

namespace {
// An owner that is online, or paused, and never starts the stream: its run
// loop idles (backing off after each refused open, or waiting for the pause
// to end).
class IdleOwner : public ZeloStreamOwner
{
public:
    explicit IdleOwner(bool paused)
        : paused(paused)
    {
    }
    bool ownerOnline() const override { return true; }
    bool ownerPaused() const override
    {
        ++asked;
        return paused;
    }
    QString ownerHost() const override { return QStringLiteral("127.0.0.1"); }
    QString ownerName() const override { return QStringLiteral("\"idle\""); }
    quint16 takeStreamPort() override { return 0; }
    void returnStreamPort(quint16) override {}
    void askToEnableStream(ZeloStreamBase*) override { ++asked; }
    bool ownerCameraOnline(int) const override { return true; }
    // Times the run loop looked at the owner before it went to wait.
    mutable std::atomic<int> asked{0};

private:
    const bool paused;
};
} // namespace

// A held ePTZ key moves the picture of a stream whose thread idles: it is
// woken for the rendering, not left to its wait (made a minute long here,
// as a user would see it: the crop moves, the picture does not).
void TestZeloStream::eptzStepShowsOnAnIdleStream_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("backing off after a refused open") << false;
    QTest::newRow("paused") << true;
}

void TestZeloStream::eptzStepShowsOnAnIdleStream()
{
    QFETCH(bool, paused);
    ZeloStreamRunLoop::RetryBackoff backoff;
    backoff.baseMs = 60000;
    backoff.capMs = 60000;
    ZeloStreamRunLoop::setRetryBackoff(backoff);
    ZeloStreamRunLoop::setIdlePollMs(60000);
    IdleOwner owner(paused);
    ZeloStreamCustom stream(&owner, 0, RES_HIGH, QUuid::createUuid());
    const int w = 100;
    const int h = 50;
    ZeloFrame f(w * h * 3, FRAME_VIDEO);
    memset(f.data(), 90, size_t(w * h * 3));
    QVERIFY(f.setRgb24Picture(w, h));
    stream.doStartStream(QStringLiteral("t"));
    stream.ZeloStreamBase::sendFrame(f);   // the last picture, as a session left it
    QTRY_VERIFY(owner.asked >= (paused ? 1 : 2));   // the loop went to its wait
    QueuedSpy frames(&stream, SIGNAL(nextFrame(ZeloFrame)));
    const int before = frames.size();
    stream.enableEPTZ(true);
    stream.executeEPTZCommand(QStringLiteral("t"), PTZ_DIR_ZOOM_IN, PTZ_OP_START);
    stream.executeEPTZCommand(QStringLiteral("t"), PTZ_DIR_ZOOM_IN, PTZ_OP_STOP);
    QVERIFY2(frames.wait(before + 1, 20000), "the step was not rendered while the stream idled");
    const ZeloFrame shown = frames.last().at(0).value<ZeloFrame>();
    QCOMPARE(shown.width(), w * 98 / 100 - w * 2 / 100);   // the crop (2, 2, 98, 98)
    stream.doStopStream();
    stream.wait();
    ZeloStreamRunLoop::setIdlePollMs(1000);
}

QTEST_GUILESS_MAIN(TestZeloStream)
#include "tst_zelostream.moc"

void TestZeloStream::eptzRenderLeavesFrameLockAndCounts()
{
    // A stream of its own, started without an owner (its run loop only
    // waits): frames go in through the base's delivery as a decoder hands
    // them on.
    ZeloStreamCustom stream(nullptr, 0, RES_LOW, QUuid::createUuid());
    stream.doStartStream(QStringLiteral("t"));
    const int w = 16;
    const int h = 8;
    for (int i = 0; i < 3; ++i) {
        ZeloFrame f(w * h * 3, FRAME_VIDEO);
        memset(f.data(), 40 * i, size_t(w * h * 3));
        QVERIFY(f.setRgb24Picture(w, h));
        stream.ZeloStreamBase::sendFrame(f);
    }
    QCOMPARE(stream.contexts().getFrameQueuedCount(), 3);   // a display three frames behind

    // The whole picture comes back when ePTZ goes off, on this (the
    // calling) thread; the receiver asks for the last frame from another
    // thread, as a tile showing the same stream may at any time.
    int received = 0;
    bool lastFrameAnswered = false;
    std::future<ZeloStreamBase::eErrorType> answer;   // outlives the emission
    connect(&stream, &ZeloStreamBase::nextFrame, this, [&](ZeloFrame frame) {
        ++received;
        QCOMPARE(frame.width(), w);
        answer = std::async(std::launch::async, [&stream] {
            ZeloFrame last;
            return stream.getLastFrame(last);
        });
        lastFrameAnswered = answer.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        stream.decrementFrameQueueCount();   // the consumer's duty for every frame it takes
    }, Qt::DirectConnection);
    stream.enableEPTZ(true);
    stream.enableEPTZ(false);
    QCOMPARE(received, 1);
    QVERIFY2(lastFrameAnswered, "the frame was handed on under the frame lock");
    // The re-rendered frame was counted before its consumer took it off.
    QCOMPARE(stream.contexts().getFrameQueuedCount(), 3);
    stream.doStopStream();
}
