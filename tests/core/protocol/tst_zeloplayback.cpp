// Recorded video, PTZ and electronic PTZ end to end against the test recorder.
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>

#include <functional>
#include <future>
#include <memory>

#include "QsLog.h"
#include "clips.h"
#include "queuedspy.h"
#include "testrecorder.h"
#include "testrecorderplayback.h"
#include "testrecordervideo.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "protocol/zeloplaybacksessions.h"
#include "protocol/zeloptzcontrol.h"
#include "streams/zeloeptzsettings.h"
#include "streams/zelostreambase.h"
#include "streams/zelostreamcontext.h"
#include "streams/zelostreamcustom.h"
#include "testsupport.h"

using namespace ZeloEnum;

namespace {

// The playback commands among the requests: frame pulls and the periodic
// poll run on the same channel at the same time and are left out.
QStringList commandLines(const QStringList& lines)
{
    static const QStringList kBackground = {
        QStringLiteral("get_frame"), QStringLiteral("get_spspps"), QStringLiteral("get_play_frame"),
        QStringLiteral("get_play_spspps"), QStringLiteral("get_camera_info"), QStringLiteral("get_thumbnail"),
        QStringLiteral("get_server_date_time"), QStringLiteral("backup_get_recorded_days")};
    QStringList out;
    for (const QString& line : lines) {
        if (!kBackground.contains(line.section(QLatin1Char(' '), 0, 0)))
            out.append(line);
    }
    return out;
}

} // namespace

class TestZeloPlayback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void admissionChecks();
    void playbackRoundTrip();
    void twoConsumersPlayIndependently();
    void playbackRequestsPostedOutsideTheContextLock();
    void frameStepsWhilePulling();
    void stepGrantedWhileTheLiveSessionPulls();
    void lateRecordedAnswerStaysOutOfTheLiveSession();
    void channelLimitAndUnknownSpeed();
    void reconnectRestoresEveryContext();
    void setupChangeAndRestoreLogTheirOwnWords();
    void ptzCommands_data();
    void ptzCommands();
    void ptzCommandTextPerDirection_data();
    void ptzCommandTextPerDirection();
    void versionGates();
    void eptzSteps_data();
    void eptzSteps();
    void eptzTapStepsOnce_data();
    void eptzTapStepsOnce();
    void eptzReleaseEndsStepping();
    void eptzTimerOnAnotherThread();
    void eptzStepsWhileTheRecorderHoldsAnAnswer();
    void eptzCropAndResolution();

private:
    void start(int major = 3, int minor = 0);
    ZeloStreamBase* openStream(int camera);

    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderVideo> video;
    std::unique_ptr<TestRecorderPlayback> playback;
    std::unique_ptr<ZeloDvrProxy> proxy;
    QList<QByteArray> pictures;
};

void TestZeloPlayback::initTestCase()
{
    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    ZeloConnectionManager::setTickIntervalMs(300);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 2000;
    ZeloChannel::setTimeouts(t);
    for (int i = 0; i < 4; ++i)
        pictures.append(TestClips::readData(QStringLiteral("pic-%1.jpg").arg(i)));
    QsLogging::Logger::instance().addDestination(logLines());
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_DEBUG);
}

void TestZeloPlayback::init()
{
    logLines()->clear();   // the last test's teardown logs too
    recorder.reset(new TestRecorder);
    QList<TestRecorder::Camera> cams = TestRecorder::makeCameras(3);
    cams[1].ext1 = 0x1;                             // playback denied
    cams[2].nameToken = QStringLiteral("Gate%20east");
    cams[2].ext1 = 0x2 | 0x4 | 0x20;
    recorder->setCameras(cams);
    video.reset(new TestRecorderVideo(recorder.get()));
    playback.reset(new TestRecorderPlayback(recorder.get()));
    const QByteArray clip = TestClips::readData(QStringLiteral("low.h264"));
    for (int c = 0; c < 3; ++c) {
        video->setSource(c, RES_LOW, TestRecorderVideo::h264(clip));
        video->setSource(c, RES_HIGH, TestRecorderVideo::h264(clip));
        playback->setFrames(c, pictures);
    }
}

void TestZeloPlayback::cleanup()
{
    proxy.reset();
    if (recorder)
        recorder->close();   // no handler runs once the handlers go
    playback.reset();
    video.reset();
    recorder.reset();
}

void TestZeloPlayback::start(int major, int minor)
{
    recorder->setVersion(major, minor, 1);
    QVERIFY(recorder->listen());
    proxy.reset(new ZeloDvrProxy(QStringLiteral("127.0.0.1"), QString::number(recorder->port()), QStringLiteral("admin"),
                                 QStringLiteral("1234"), QStringLiteral("Test"), true));
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(ready.wait(1, 10000));
}

ZeloStreamBase* TestZeloPlayback::openStream(int camera)
{
    QueuedSpy ready(&proxy->streams(), SIGNAL(streamReady(ZeloEnum::eErrorType,int,ZeloEnum::eResolutionType,QString)));
    QString id;
    proxy->setupStreamAsync(camera, RES_LOW, id, false, false);
    if (!ready.wait(1, 10000))
        return nullptr;
    return proxy->streams().streamObject(camera, RES_LOW);
}

void TestZeloPlayback::admissionChecks()
{
    video->setSource(0, 0, TestRecorderVideo::h264(TestClips::readData(QStringLiteral("low.h264"))));
    start(1, 4);   // no playback feature; older servers name the low resolution 0
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    QCOMPARE(stream->goPlayback(SPEED_1X, 0, SEEK_RELATIVE, QStringLiteral("t1")), ERR_FEATURE_NOT_SUPPORTED);
    cleanup();
    init();
    start();
    QCOMPARE(openStream(1)->goPlayback(SPEED_1X, 0, SEEK_RELATIVE, QStringLiteral("t1")), ERR_NO_PLAYBACK_PERMISSION);
    ZeloStreamBase* s0 = openStream(0);
    QueuedSpy ready(&s0->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    QCOMPARE(s0->goPlayback(SPEED_1X, 1000, SEEK_ABSOLUTE, QStringLiteral("t1")), ERR_NONE);
    QVERIFY(ready.wait());
    QCOMPARE(s0->goPlayback(SPEED_1X, 1000, SEEK_ABSOLUTE, QStringLiteral("t1")), ERR_WRONG_STREAM_MODE);
    ZeloStreamContextPlayback stranger(nullptr, QString(), QStringLiteral("x"), QStringLiteral("nobody"));
    QCOMPARE(s0->goPlayback(&stranger), ERR_PLAYBACK_CONTEXT_NOT_FOUND);
}

void TestZeloPlayback::playbackRoundTrip()
{
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QStringLiteral("tile-a"));
    QVERIFY(sink.wait(3));
    QVERIFY(!sink.isJpeg(0));   // live H.264, decoded

    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    recorder->clearRequests();
    const qint64 t0 = 1700000000000LL;
    QCOMPARE(stream->goPlayback(SPEED_1X, t0, SEEK_ABSOLUTE, QStringLiteral("tile-a")), ERR_NONE);
    QVERIFY(ready.wait());
    QCOMPARE(ready.first().at(0).value<ZeloEnum::eErrorType>(), ERR_NONE);
    QCOMPARE(ready.first().at(1).toString(), QStringLiteral("tile-a"));
    const QStringList lines = commandLines(recorder->requestLines());
    QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("open_play_streaming S3ss10n 1 0 Camera%201 1"),
                                           QStringLiteral("start_play_streaming S3ss10n PB1 100 1700000000000 3"),
                                           QStringLiteral("get_play_streaming_params S3ss10n PB1")}));
    ZeloStreamContextBase* ctx = stream->contexts().getPlaybackContext(QStringLiteral("tile-a"));
    QVERIFY(ctx);
    QCOMPARE(ctx->sessionId(), QStringLiteral("PB1"));
    QCOMPARE(ctx->state().seekTime, std::optional<qint64>(t0));
    QCOMPARE(ctx->state().seekType, std::optional<int>(SEEK_ABSOLUTE));
    QCOMPARE(stream->contexts().getMode(), int(CTX_PLAYBACK));

    // Recorded pictures arrive through nextFrame.
    const int before = sink.frames.size();
    QVERIFY(sink.wait(before + 30));
    QVERIFY(sink.isJpeg(sink.frames.size() - 1));
    QVERIFY(recorder->requestCommands().contains(QStringLiteral("get_play_frame")));

    // Speed, relative seek, pause, one step, back to live.
    recorder->clearRequests();
    stream->changePlayback(ctx, SPEED_4X, 5000, SEEK_RELATIVE);
    QVERIFY(recorder->waitForRequest(QStringLiteral("get_play_streaming_params"), 5000));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("start_play_streaming S3ss10n PB1 400 5000 0")));
    QTRY_COMPARE_WITH_TIMEOUT(stream->contexts().playbackState(ctx).speed.value_or(0), 400, 3000);

    QueuedSpy paused(&stream->playback(), SIGNAL(playbackStreamPaused(QString)));
    recorder->clearRequests();
    stream->goLive();
    QVERIFY(paused.wait());
    QCOMPARE(commandLines(recorder->requestLines()).mid(0, 2),
             (QStringList{QStringLiteral("get_play_streaming_params S3ss10n PB1"),
                          QStringLiteral("start_play_streaming S3ss10n PB1 0 -1 -1")}));
    QTRY_VERIFY_WITH_TIMEOUT(stream->contexts().playbackState(ctx).paused.value_or(false), 3000);
    QCOMPARE(stream->contexts().getMode(), int(CTX_LIVE));
    QTRY_VERIFY_WITH_TIMEOUT(!sink.isJpeg(sink.frames.size() - 1), 5000);   // live again

    // Resume the paused context and step one frame: it shows at once.
    QueuedSpy changed(&stream->playback(), SIGNAL(playbackStreamContextChanged(QString)));
    stream->changePlayback(ctx, SPEED_PAUSED, 0, SEEK_NONE);
    QVERIFY(changed.wait());
    QTest::qWait(300);
    const int servedBefore = playback->framesServed();
    const int shown = sink.frames.size();
    recorder->clearRequests();
    stream->advancePlaybackFrame(ctx, 1);
    QVERIFY(recorder->waitForRequest(QStringLiteral("frame_advance_play_streaming"), 3000));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("frame_advance_play_streaming S3ss10n PB1 1")));
    QVERIFY(sink.wait(shown + 1, 3000));
    QVERIFY(sink.isJpeg(sink.frames.size() - 1));
    QTest::qWait(300);
    QCOMPARE(playback->framesServed(), servedBefore + 1);

    // The position query stores into the context of that session.
    QueuedSpy time(&stream->playback(), SIGNAL(playbackTimeUpdate(qlonglong)));
    stream->getCurrentPlaybackTime(ctx);
    QVERIFY(time.wait());
    QCOMPARE(ctx->state().position, std::optional<qint64>(time.first().first().toLongLong()));

    // Close: the session goes, the stream is live.
    QueuedSpy closed(&stream->playback(), SIGNAL(playbackStreamContextClosed(QString)));
    stream->closePlayback(ctx);
    QVERIFY(closed.wait());
    QVERIFY(playback->openSessions().isEmpty());
    QCOMPARE(stream->contexts().getPlaybackContext(QStringLiteral("tile-a")), nullptr);
    stream->stopStream();
}

void TestZeloPlayback::frameStepsWhilePulling()
{
    // The proxy grants frame steps on its thread while the stream thread
    // pulls and takes them: every step shows exactly one picture, none is
    // lost between the two threads (and a thread sanitizer sees no race on
    // the context's fields).
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QStringLiteral("tile-a"));
    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    QCOMPARE(stream->goPlayback(SPEED_1X, 1700000000000LL, SEEK_ABSOLUTE, QStringLiteral("tile-a")), ERR_NONE);
    QVERIFY(ready.wait());
    ZeloStreamContextBase* ctx = stream->contexts().getPlaybackContext(QStringLiteral("tile-a"));
    QVERIFY(ctx);
    QVERIFY(sink.wait(sink.frames.size() + 3));
    stream->changePlayback(ctx, SPEED_PAUSED, 0, SEEK_NONE);
    QTRY_VERIFY_WITH_TIMEOUT(stream->contexts().playbackState(ctx).paused.value_or(false), 5000);
    QTest::qWait(300);   // the pictures still on their way have arrived
    // Paused with nothing left to collect, the thread sleeps until a step
    // or a resume: it does not spin on a request that is never sent (which
    // starved a loaded machine of the time to show a step).
    const qint64 waitsBefore = stream->runLoop().waits();
    QTest::qWait(800);
    const qint64 waits = stream->runLoop().waits() - waitsBefore;
    QVERIFY2(waits <= 4, qPrintable(QStringLiteral("%1 waits while paused").arg(waits)));
    const int servedBefore = playback->framesServed();
    for (int step = 1; step <= 15; ++step) {
        const int shown = sink.frames.size();
        stream->advancePlaybackFrame(ctx, 1);
        QVERIFY2(sink.wait(shown + 1, 5000), qPrintable(QStringLiteral("step %1 showed nothing").arg(step)));
    }
    QTest::qWait(300);
    QCOMPARE(playback->framesServed(), servedBefore + 15);
    stream->stopStream();
}

void TestZeloPlayback::stepGrantedWhileTheLiveSessionPulls()
{
    // The stream switches from live to a paused playback context, and the
    // recorder grants a frame step, while the stream's thread is still in a
    // pass of its live session (on a loaded machine: it was decoding a live
    // frame when the switch came). A pull the live session asked for, served
    // by the proxy only now, must not take the step (its answer goes to the
    // live session, which the switch closes): the session opened for the
    // playback context takes it, and the stepped picture shows.
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    // Holds the stream's thread in the delivery of a live frame, between
    // taking the frame and asking for the next one.
    struct Gate {
        std::atomic<bool> hold{false};
        QSemaphore held;
        QSemaphore go;
    };
    const auto gate = std::make_shared<Gate>();
    connect(stream, &ZeloStreamBase::nextFrame, stream, [gate](const ZeloFrame&) {
        if (gate->hold.exchange(false)) {
            gate->held.release();
            gate->go.acquire();
        }
    }, Qt::DirectConnection);
    const auto letGo = qScopeGuard([gate] { gate->go.release(); });
    // The session of the live pulls, to replay one late.
    auto* const pulling = qobject_cast<ZeloStreamCustom*>(stream);
    QVERIFY(pulling);
    const auto liveSession = std::make_shared<std::atomic<quint64>>(0);
    connect(pulling, &ZeloStreamCustom::needFrame, stream,
            [liveSession](int, eResolutionType, bool, const QString&, ZeloPullSession session) {
                *liveSession = session.serial;
            }, Qt::DirectConnection);
    stream->startStream(QStringLiteral("tile-a"));
    QVERIFY(sink.wait(3));
    gate->hold = true;
    QVERIFY(gate->held.tryAcquire(1, 10000));

    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    QCOMPARE(stream->goPlayback(SPEED_PAUSED, 1700000000000LL, SEEK_ABSOLUTE, QStringLiteral("tile-a")), ERR_NONE);
    QVERIFY(ready.wait());
    ZeloStreamContextBase* ctx = stream->contexts().getPlaybackContext(QStringLiteral("tile-a"));
    QVERIFY(ctx);
    QVERIFY(stream->contexts().playbackState(ctx).paused.value_or(false));
    const int served = playback->framesServed();
    stream->advancePlaybackFrame(ctx, 1);
    QTRY_VERIFY(stream->contexts().playbackState(ctx).frameAdvance);   // granted by the recorder
    // A pull of the live session reaches the proxy only now (the request
    // pacer sends a request when it is due, whatever the thread that asked
    // for it does meanwhile): it is served as the live pull it was.
    recorder->clearRequests();
    proxy->requestFrame(stream->cameraNumber(), stream->resolution(), false, stream->hashKey(),
                        ZeloPullSession{liveSession->load()});
    const auto pulled = [this] {
        const QStringList commands = recorder->requestCommands();
        return commands.contains(QStringLiteral("get_frame")) || commands.contains(QStringLiteral("get_play_frame"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(pulled(), 10000);
    QVERIFY2(!recorder->requestCommands().contains(QStringLiteral("get_play_frame")),
             "a pull of the live session took the playback session's frame");

    gate->go.release();
    const auto stepShown = [&sink] {
        for (int i = 0; i < sink.frames.size(); ++i) {
            if (sink.isJpeg(i))   // a recorded picture: live video is H.264 here
                return true;
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(stepShown(), "the stepped picture did not show", 10000);
    QCOMPARE(playback->framesServed(), served + 1);
    stream->stopStream();
}

void TestZeloPlayback::lateRecordedAnswerStaysOutOfTheLiveSession()
{
    // A slow recorder answers a frame pull of the playback session only
    // after the user went live and the stream opened its live session. The
    // answer belongs to the playback session, which has closed: the
    // recorded picture must not reach the live session (nor count as the
    // answer to its first pull), and live frames keep coming.
    ZeloChannel::Timeouts patient = ZeloChannel::timeouts();
    const ZeloChannel::Timeouts before = patient;
    patient.ioMs = 30000;   // the held answer is waited for, not timed out
    ZeloChannel::setTimeouts(patient);
    const auto restore = qScopeGuard([before] { ZeloChannel::setTimeouts(before); });
    const auto release = qScopeGuard([this] { recorder->releaseHeldReplies(); });

    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QStringLiteral("tile-a"));
    QVERIFY(sink.wait(3));
    QVERIFY(!sink.isJpeg(sink.frames.size() - 1));   // live H.264, decoded

    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    QCOMPARE(stream->goPlayback(SPEED_1X, 1700000000000LL, SEEK_ABSOLUTE, QStringLiteral("tile-a")), ERR_NONE);
    QVERIFY(ready.wait());
    const auto recordedShown = [&sink](int from) {
        for (int i = from; i < sink.frames.size(); ++i) {
            if (sink.isJpeg(i))   // a recorded picture: live video is H.264 here
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(recordedShown(0), 10000);

    // The next recorded picture is held by the recorder.
    recorder->holdReplies(QStringLiteral("get_play_frame"));
    QVERIFY(recorder->waitForHeldReplies(1, 10000));
    const int served = playback->framesServed();

    // The user goes live; the stream opens its live session (and asks for
    // its first live frame, which waits behind the held answer).
    QueuedSpy connected(stream, SIGNAL(streamConnected()));
    stream->goLive();
    QVERIFY(connected.wait(1, 10000));
    QCOMPARE(stream->contexts().getMode(), int(CTX_LIVE));
    // Every picture of the playback session was emitted before the live
    // session opened, so it has been delivered by now.
    const int liveFrom = sink.frames.size();

    QCOMPARE(recorder->releaseHeldReplies(), 1);
    const auto liveShown = [&sink, liveFrom] {
        int live = 0;
        for (int i = liveFrom; i < sink.frames.size(); ++i)
            live += sink.isJpeg(i) ? 0 : 1;
        return live;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(liveShown() >= 5, "live frames stopped after the late answer", 10000);
    QVERIFY2(!recordedShown(liveFrom), "a recorded picture reached the live session");
    QCOMPARE(playback->framesServed(), served);   // the held one only: nothing more was pulled for playback
    stream->stopStream();
}

void TestZeloPlayback::twoConsumersPlayIndependently()
{
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QStringLiteral("a"));
    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    QCOMPARE(stream->goPlayback(SPEED_1X, 1000, SEEK_ABSOLUTE, QStringLiteral("a")), ERR_NONE);
    QCOMPARE(stream->goPlayback(SPEED_2X, 9000, SEEK_ABSOLUTE, QStringLiteral("b")), ERR_NONE);
    QVERIFY(ready.wait(2));
    ZeloStreamContextBase* a = stream->contexts().getPlaybackContext(QStringLiteral("a"));
    ZeloStreamContextBase* b = stream->contexts().getPlaybackContext(QStringLiteral("b"));
    QVERIFY(a && b && a != b);
    QVERIFY(a->sessionId() != b->sessionId());
    QCOMPARE(playback->openSessions().size(), 2);
    const QString keep = b->sessionId();
    QueuedSpy closed(&stream->playback(), SIGNAL(playbackStreamContextClosed(QString)));
    stream->closePlayback(a);
    QVERIFY(closed.wait());
    QCOMPARE(playback->openSessions(), QList<QString>{keep});
    QCOMPARE(stream->contexts().getPlaybackContext(QStringLiteral("b")), b);
    // A request for the closed context finds it gone and does nothing.
    recorder->clearRequests();
    stream->changePlayback(a, SPEED_2X, 0, SEEK_NONE);
    QTest::qWait(300);
    QVERIFY(!recorder->requestCommands().contains(QStringLiteral("start_play_streaming")));
    stream->stopStream();
}

void TestZeloPlayback::playbackRequestsPostedOutsideTheContextLock()
{
    // Every playback call of the GUI queues a request through the proxy,
    // which posts it by a signal; a receiver connected directly may read the
    // stream's contexts from another thread (here: the list of them, under
    // the stream's context lock) while the signal is handled.
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    QThread* const here = QThread::currentThread();
    int posted = 0;
    bool contextsFree = true;
    std::future<void> other;   // outlives the emission
    QObject receiver;          // goes first: the connection ends before the state it uses
    connect(proxy.get(), &ZeloDvrProxy::requestPosted, &receiver, [&, here] {
        if (QThread::currentThread() != here)
            return;   // the proxy's own requests
        ++posted;
        other = std::async(std::launch::async, [stream] { stream->contexts().playbackContextList(); });
        if (other.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
            contextsFree = false;
    }, Qt::DirectConnection);

    const qint64 t0 = 1700000000000LL;
    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    QCOMPARE(stream->goPlayback(SPEED_1X, t0, SEEK_ABSOLUTE, QStringLiteral("t")), ERR_NONE);
    QVERIFY2(contextsFree, "goPlayback (set-up) posted under the context lock");
    QVERIFY(ready.wait());
    ZeloStreamContextBase* ctx = stream->contexts().getPlaybackContext(QStringLiteral("t"));
    QVERIFY(ctx);
    QCOMPARE(stream->contexts().getMode(), int(CTX_PLAYBACK));

    // In this order, so that goLive finds the context current.
    const QList<QPair<const char*, std::function<void()>>> calls = {
        {"changePlayback", [&] { stream->changePlayback(ctx, SPEED_2X, 0, SEEK_NONE); }},
        {"advancePlaybackFrame", [&] { stream->advancePlaybackFrame(ctx, 1); }},
        {"goPlayback (context)", [&] { stream->goPlayback(ctx, SPEED_1X, SEEK_ABSOLUTE, t0); }},
        {"getCurrentPlaybackTime", [&] { stream->getCurrentPlaybackTime(ctx); }},
        {"getActivityGraphData", [&] { stream->getActivityGraphData(0, t0, 3600, 60); }},
        {"goLive", [&] { stream->goLive(); }},
        {"closePlayback", [&] { stream->closePlayback(ctx); }},
    };
    for (const auto& call : calls) {
        const int before = posted;
        call.second();
        QVERIFY2(posted > before, call.first);
        QVERIFY2(contextsFree, qPrintable(QStringLiteral("%1 posted under the context lock").arg(call.first)));
    }
}

void TestZeloPlayback::channelLimitAndUnknownSpeed()
{
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    playback->setMaxSessions(0);
    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    QCOMPARE(stream->goPlayback(SPEED_1X, 0, SEEK_RELATIVE, QStringLiteral("t")), ERR_NONE);
    QVERIFY(ready.wait());
    QCOMPARE(ready.first().at(0).value<ZeloEnum::eErrorType>(), ERR_PLAYBACK_CHANNEL_LIMIT);
    QCOMPARE(stream->contexts().getPlaybackContext(QStringLiteral("t")), nullptr);
    QCOMPARE(stream->contexts().getMode(), int(CTX_LIVE));

    playback->setMaxSessions(4);
    playback->setReportedSpeed(75);
    QCOMPARE(stream->goPlayback(SPEED_1X, 0, SEEK_RELATIVE, QStringLiteral("t")), ERR_NONE);
    QVERIFY(ready.wait(2));
    ZeloStreamContextBase* ctx = stream->contexts().getPlaybackContext(QStringLiteral("t"));
    QVERIFY(ctx);
    QCOMPARE(stream->contexts().playbackState(ctx).speed.value_or(0), -1);
    QVERIFY(!stream->contexts().playbackState(ctx).paused.value_or(true));
    QCOMPARE(ZeloPlaybackSessions::normaliseSpeed(-50), -1);
    QCOMPARE(ZeloPlaybackSessions::normaliseSpeed(-25600), -25600);
    QCOMPARE(ZeloPlaybackSessions::normaliseSpeed(0), 0);
}

void TestZeloPlayback::reconnectRestoresEveryContext()
{
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QStringLiteral("a"));
    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    stream->goPlayback(SPEED_4X, 5000, SEEK_ABSOLUTE, QStringLiteral("b"));   // becomes current later
    QVERIFY(ready.wait());
    stream->goPlayback(SPEED_1X, 1000, SEEK_ABSOLUTE, QStringLiteral("a"));
    QVERIFY(ready.wait(2));
    ZeloStreamContextBase* a = stream->contexts().getPlaybackContext(QStringLiteral("a"));
    ZeloStreamContextBase* b = stream->contexts().getPlaybackContext(QStringLiteral("b"));
    QVERIFY(a && b);
    const QString oldA = a->sessionId();
    const QString oldB = b->sessionId();

    QueuedSpy dvrReady(proxy.get(), SIGNAL(dvrReady(QString)));
    recorder->dropConnections();
    QVERIFY(dvrReady.wait(1, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(a->sessionId() != oldA && !a->sessionId().isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(b->sessionId() != oldB && !b->sessionId().isEmpty(), 5000);
    QCOMPARE(stream->contexts().getMode(), int(CTX_PLAYBACK));
    QCOMPARE(stream->contexts().getCurrentSessionID(), a->sessionId());
    const QStringList lines = recorder->requestLines();
    QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^start_play_streaming S3ss10n %1 100 ").arg(a->sessionId()))).size() >= 1);
    // A restore that fails is reported and leaves no dead session id.
    playback->setMaxSessions(0);
    QueuedSpy failed(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    recorder->dropConnections();
    QVERIFY(failed.wait(2, 10000));
    QCOMPARE(failed.first().at(0).value<ZeloEnum::eErrorType>(), ERR_PLAYBACK_CHANNEL_LIMIT);
    QVERIFY(a->sessionId().isEmpty());
    QVERIFY(b->sessionId().isEmpty());
    stream->stopStream();
}

void TestZeloPlayback::setupChangeAndRestoreLogTheirOwnWords()
{
    // Setup, change and restore go through the same steps, each with the
    // words of its own log lines, on success and when the parameters are
    // refused.
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    const QString setupText = QStringLiteral(" playback setup: speed=");
    const QString changeText = QStringLiteral(" change playback: speed=");
    const QString setupFailed = QStringLiteral(" failed to get playback stream params");
    const QString changeFailed = QStringLiteral(" failed to get playback params ");
    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    recorder->setReplyOverride(QStringLiteral("get_play_streaming_params"), "ERROR 5\n", 1);
    QCOMPARE(stream->goPlayback(SPEED_1X, 1000, SEEK_ABSOLUTE, QStringLiteral("t1")), ERR_NONE);
    QVERIFY(ready.wait());
    QVERIFY(ready.first().at(0).value<ZeloEnum::eErrorType>() != ERR_NONE);
    QCOMPARE(logLines()->count(setupText), 1);
    QCOMPARE(logLines()->count(setupFailed), 1);

    QCOMPARE(stream->goPlayback(SPEED_1X, 1000, SEEK_ABSOLUTE, QStringLiteral("t2")), ERR_NONE);
    QVERIFY(ready.wait(2));
    QCOMPARE(ready.at(1).at(0).value<ZeloEnum::eErrorType>(), ERR_NONE);
    ZeloStreamContextBase* ctx = stream->contexts().getPlaybackContext(QStringLiteral("t2"));
    QVERIFY(ctx);
    QCOMPARE(logLines()->count(setupText), 2);

    recorder->setReplyOverride(QStringLiteral("get_play_streaming_params"), "ERROR 5\n", 1);
    stream->changePlayback(ctx, SPEED_4X, 0, SEEK_NONE);
    QTRY_COMPARE_WITH_TIMEOUT(logLines()->count(changeFailed), 1, 5000);
    QCOMPARE(logLines()->count(changeText), 1);
    stream->changePlayback(ctx, SPEED_2X, 0, SEEK_NONE);
    QTRY_COMPARE_WITH_TIMEOUT(stream->contexts().playbackState(ctx).speed.value_or(0), 200, 5000);
    QCOMPARE(logLines()->count(changeText), 2);
    QCOMPARE(logLines()->count(changeFailed), 1);
    QCOMPARE(logLines()->count(setupFailed), 1);

    // A restore after a reconnect starts the session again in the setup's
    // words, and so reports the recorder's refusal of the parameters.
    QCOMPARE(stream->contexts().getMode(), int(CTX_PLAYBACK));
    const QString before = ctx->sessionId();
    QueuedSpy dvrReady(proxy.get(), SIGNAL(dvrReady(QString)));
    recorder->dropConnections();
    QVERIFY(dvrReady.wait(1, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(ctx->sessionId() != before && !ctx->sessionId().isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(logLines()->count(setupText), 3, 5000);
    QCOMPARE(logLines()->count(changeText), 2);

    recorder->setReplyOverride(QStringLiteral("get_play_streaming_params"), "ERROR 5\n", 1);
    QueuedSpy refused(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));
    recorder->dropConnections();
    QVERIFY(refused.wait(1, 10000));
    QVERIFY(refused.first().at(0).value<ZeloEnum::eErrorType>() != ERR_NONE);
    QCOMPARE(logLines()->count(setupText), 4);
    QCOMPARE(logLines()->count(setupFailed), 2);
    QCOMPARE(logLines()->count(changeText), 2);
    QCOMPARE(logLines()->count(changeFailed), 1);
    stream->stopStream();
}

void TestZeloPlayback::ptzCommands_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("line");
    QTest::newRow("up-left start") << 5 << 1 << "ptz_pan_tilt_start S3ss10n 2 5";
    QTest::newRow("up-left stop") << 5 << 2 << "ptz_pan_tilt_stop S3ss10n 2";
    QTest::newRow("focus near") << 16 << 1 << "ptz_focus_start S3ss10n 2 16";
    QTest::newRow("zoom in") << 64 << 1 << "ptz_zoom_start S3ss10n 2 64";
    QTest::newRow("iris close stop") << 512 << 2 << "ptz_iris_stop S3ss10n 2";
    QTest::newRow("preset") << 0 << 1 << "ptz_goto_preset_position S3ss10n 2 7";
    QTest::newRow("preset stop") << 0 << 2 << "ptz_goto_preset_position S3ss10n 2";
    QTest::newRow("left and right") << 3 << 1 << QString();
    QTest::newRow("up and down") << 12 << 2 << QString();
    QTest::newRow("1024") << 1024 << 1 << QString();
    QTest::newRow("-1") << -1 << 1 << QString();
    QTest::newRow("bad op") << 0 << 3 << QString();
}

void TestZeloPlayback::ptzCommands()
{
    QFETCH(int, dir);
    QFETCH(int, op);
    QFETCH(QString, line);
    if (!proxy)
        start();
    QVERIFY(proxy->cameras().cameraFlags(2) & ZeloProtocol::CAMFLAG_PAN_TILT);
    QVERIFY(proxy->cameras().cameraFlags(2) & ZeloProtocol::CAMFLAG_ZOOM);
    QVERIFY(!(proxy->cameras().cameraFlags(2) & ZeloProtocol::CAMFLAG_IRIS));
    QVERIFY(proxy->cameras().cameraFlags(2) & ZeloProtocol::CAMFLAG_PRESET);
    QVERIFY(!(proxy->cameras().cameraFlags(9) & ZeloProtocol::CAMFLAG_PAN_TILT));
    recorder->clearRequests();
    proxy->executeAPTZCommand(2, ZeloEnum::ePTZDirType(dir), ZeloEnum::ePTZCmdOpCntrl(op), 7);
    proxy->executeAPTZCommand(2, PTZ_DIR_ZOOM_OUT, PTZ_OP_STOP, 0);   // a marker behind it
    QVERIFY(recorder->waitForRequest(QStringLiteral("ptz_zoom_stop"), 5000));
    const QStringList lines = commandLines(recorder->requestLines());
    if (line.isEmpty())
        QCOMPARE(lines, QStringList{QStringLiteral("ptz_zoom_stop S3ss10n 2")});
    else
        QCOMPARE(lines, (QStringList{line, QStringLiteral("ptz_zoom_stop S3ss10n 2")}));
}

// Every direction's command, started and stopped, and what has none.
void TestZeloPlayback::ptzCommandTextPerDirection_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("stopText");
    const QString panTilt[] = {QStringLiteral("ptz_pan_tilt_start"), QStringLiteral("ptz_pan_tilt_stop")};
    for (int dir : {1, 2, 4, 5, 6, 8, 9, 10})
        QTest::addRow("pan/tilt %d", dir) << dir << panTilt[0] << panTilt[1];
    QTest::newRow("focus near") << 16 << "ptz_focus_start" << "ptz_focus_stop";
    QTest::newRow("focus far") << 32 << "ptz_focus_start" << "ptz_focus_stop";
    QTest::newRow("zoom in") << 64 << "ptz_zoom_start" << "ptz_zoom_stop";
    QTest::newRow("zoom out") << 128 << "ptz_zoom_start" << "ptz_zoom_stop";
    QTest::newRow("iris open") << 256 << "ptz_iris_start" << "ptz_iris_stop";
    QTest::newRow("iris close") << 512 << "ptz_iris_start" << "ptz_iris_stop";
    QTest::newRow("preset") << 0 << "ptz_goto_preset_position" << "ptz_goto_preset_position";
    for (int dir : {3, 7, 12, 48, 1024, -1})
        QTest::addRow("none %d", dir) << dir << QString() << QString();
}

void TestZeloPlayback::ptzCommandTextPerDirection()
{
    QFETCH(int, dir);
    QFETCH(QString, startText);
    QFETCH(QString, stopText);
    const auto d = ZeloEnum::ePTZDirType(dir);
    QCOMPARE(ZeloPtzControl::ptzCommandText(d, PTZ_OP_START), startText);
    QCOMPARE(ZeloPtzControl::ptzCommandText(d, PTZ_OP_STOP), stopText);
    QCOMPARE(ZeloPtzControl::ptzCommandText(d, ZeloEnum::ePTZCmdOpCntrl(3)), QString());
}

void TestZeloPlayback::versionGates()
{
    struct Row { int major; int minor; bool ptz; bool res; };
    const Row rows[] = {{1, 4, false, false}, {2, 0, true, false}, {2, 1, true, true}};
    for (const Row& row : rows) {
        cleanup();
        init();
        start(row.major, row.minor);
        recorder->clearRequests();
        proxy->executeAPTZCommand(0, PTZ_DIR_LEFT, PTZ_OP_START, 0);
        proxy->executeEPTZChangeResCommand(RES_HIGH, 2, QStringLiteral("Gate east"));
        QObject context;   // a marker behind them
        proxy->ask(&ZeloRecorderQueries::recordedDays, &context, [](const ZeloRecorderQueries::RecordedDays&) {});
        QVERIFY(recorder->waitForRequest(QStringLiteral("get_server_date_time"), 5000));
        const QStringList cmds = recorder->requestCommands();
        QCOMPARE(cmds.contains(QStringLiteral("ptz_pan_tilt_start")), row.ptz);
        QCOMPARE(cmds.contains(QStringLiteral("change_resolution")), row.res);
        if (row.res)
            QVERIFY(recorder->requestLines().contains(QStringLiteral("change_resolution S3ss10n 11 2 Gate%20east")));
    }
}

void TestZeloPlayback::eptzSteps_data()
{
    QTest::addColumn<QList<int>>("from");
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<int>>("to");
    QTest::newRow("zoom in") << QList<int>{0, 0, 100, 100} << 64 << QList<int>{2, 2, 98, 98};
    QTest::newRow("zoom in stops") << QList<int>{48, 48, 52, 52} << 64 << QList<int>{48, 48, 52, 52};
    QTest::newRow("zoom out") << QList<int>{0, 0, 50, 50} << 128 << QList<int>{0, 0, 54, 54};
    QTest::newRow("zoom out corner") << QList<int>{50, 50, 100, 100} << 128 << QList<int>{46, 46, 100, 100};
    QTest::newRow("zoom out whole") << QList<int>{1, 1, 99, 99} << 128 << QList<int>{0, 0, 100, 100};
    QTest::newRow("zoom out, each axis at another edge") << QList<int>{0, 50, 50, 100} << 128 << QList<int>{0, 46, 54, 100};
    QTest::newRow("zoom out, not square") << QList<int>{10, 20, 40, 90} << 128 << QList<int>{8, 18, 42, 92};
    QTest::newRow("left at edge") << QList<int>{0, 0, 50, 50} << 1 << QList<int>{0, 0, 50, 50};
    QTest::newRow("right") << QList<int>{1, 1, 99, 99} << 2 << QList<int>{2, 1, 100, 99};
    QTest::newRow("down-left") << QList<int>{10, 10, 60, 60} << 9 << QList<int>{8, 12, 58, 62};
    QTest::newRow("up-right, not square") << QList<int>{10, 20, 40, 90} << 6 << QList<int>{12, 18, 42, 88};
    QTest::newRow("home") << QList<int>{20, 20, 80, 80} << 0 << QList<int>{0, 0, 100, 100};
    QTest::newRow("focus") << QList<int>{20, 20, 80, 80} << 16 << QList<int>{20, 20, 80, 80};
}

void TestZeloPlayback::eptzSteps()
{
    QFETCH(QList<int>, from);
    QFETCH(int, command);
    QFETCH(QList<int>, to);
    ePTZSettings s;
    s.x1 = from[0];
    s.y1 = from[1];
    s.x2 = from[2];
    s.y2 = from[3];
    ePTZSettings n = ZeloEPTZSettings::step(s, command);
    if (n.x2 - n.x1 <= 0 || n.y2 - n.y1 <= 0)
        n = s;   // the stepping thread keeps the old rectangle then
    QCOMPARE((QList<int>{n.x1, n.y1, n.x2, n.y2}), to);
}

void TestZeloPlayback::eptzTapStepsOnce_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<int>>("to");
    QTest::newRow("home") << 0 << QList<int>{0, 0, 100, 100};
    QTest::newRow("zoom in") << 64 << QList<int>{12, 12, 88, 88};
}

void TestZeloPlayback::eptzTapStepsOnce()
{
    // A press released at once still moves the crop; taps in a row each
    // count.
    QFETCH(int, command);
    QFETCH(QList<int>, to);
    ZeloEPTZSettings eptz;
    for (int round = 0; round < 25; ++round) {
        ePTZSettings zoomed;
        zoomed.x1 = 10;
        zoomed.y1 = 10;
        zoomed.x2 = 90;
        zoomed.y2 = 90;
        eptz.setEPTZSettings(zoomed);
        eptz.press(QStringLiteral("t"), command);
        eptz.release();
        const ePTZSettings s = eptz.getEPTZSettings();
        QCOMPARE((QList<int>{s.x1, s.y1, s.x2, s.y2}), to);
        QVERIFY(!s.active);
    }
}

void TestZeloPlayback::eptzReleaseEndsStepping()
{
    // The steps driven by hand (the timer's interval is far beyond the
    // test): a step that falls due right at the release finds the release
    // and stores nothing; every step that is stored is announced.
    ZeloEPTZSettings::setStepIntervalMs(3600000);
    ZeloEPTZSettings eptz;
    QSignalSpy changed(&eptz, &ZeloEPTZSettings::ePTZSettingsChanged);
    eptz.press(QStringLiteral("t"), PTZ_DIR_ZOOM_IN);
    QCOMPARE(eptz.getEPTZSettings().x1, 2);   // the press steps at once
    for (int i = 0; i < 4; ++i)
        QVERIFY(eptz.tick());
    QCOMPARE(eptz.getEPTZSettings().x1, 10);
    QCOMPARE(changed.count(), 5);
    eptz.release();
    QVERIFY(!eptz.tick());   // the step due at the release
    const ePTZSettings s = eptz.getEPTZSettings();
    QCOMPARE((QList<int>{s.x1, s.y1, s.x2, s.y2}), (QList<int>{10, 10, 90, 90}));
    QVERIFY(!s.active);
    QCOMPARE(changed.count(), 5);

    // Zoomed in as far as it goes: held, but nothing changes any more.
    ePTZSettings small;
    small.x1 = small.y1 = 48;
    small.x2 = small.y2 = 52;
    eptz.setEPTZSettings(small);
    eptz.press(QStringLiteral("t"), PTZ_DIR_ZOOM_IN);
    QVERIFY(eptz.tick());
    QCOMPARE(eptz.getEPTZSettings().x1, 48);
    QCOMPARE(changed.count(), 5);
    eptz.release();
    ZeloEPTZSettings::setStepIntervalMs(100);
}

void TestZeloPlayback::eptzTimerOnAnotherThread()
{
    // The object on a thread of its own with a 1 ms timer, pressed and
    // released from here: what a release leaves is what stays, however the
    // timer's steps fall around it.
    ZeloEPTZSettings::setStepIntervalMs(1);
    QThread owner;
    owner.start();
    auto* eptz = new ZeloEPTZSettings;
    eptz->moveToThread(&owner);
    for (int round = 0; round < 200; ++round) {
        ePTZSettings start;
        start.x1 = start.y1 = 10;
        start.x2 = start.y2 = 90;
        eptz->setEPTZSettings(start);
        eptz->press(QStringLiteral("t"), PTZ_DIR_ZOOM_IN);
        if (round % 2)
            QTRY_VERIFY_WITH_TIMEOUT(eptz->getEPTZSettings().x1 >= 14, 10000);   // the timer steps
        eptz->release();
        const ePTZSettings left = eptz->getEPTZSettings();
        // Everything the owner thread had pending has run.
        QMetaObject::invokeMethod(eptz, [] {}, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(eptz, [] {}, Qt::BlockingQueuedConnection);
        QCOMPARE(eptz->getEPTZSettings().x1, left.x1);
        QVERIFY(left.x1 >= 12);
    }
    QMetaObject::invokeMethod(eptz, [eptz] { delete eptz; }, Qt::BlockingQueuedConnection);
    owner.quit();
    owner.wait();
    ZeloEPTZSettings::setStepIntervalMs(100);
}

void TestZeloPlayback::eptzStepsWhileTheRecorderHoldsAnAnswer()
{
    // The recorder holds its answer to a query while zoom-in is held: the
    // proxy thread waits for it (its exchanges, frame pulls included, queue
    // behind), and the crop goes on stepping at its pace all the same, each
    // step shown on the last picture. The release ends the stepping.
    ZeloChannel::Timeouts patient;
    patient.connectMs = 3000;
    patient.ioMs = 120000;   // the proxy waits as long as the recorder holds
    ZeloChannel::setTimeouts(patient);
    struct Restore {
        ~Restore()
        {
            ZeloChannel::Timeouts t;
            t.connectMs = 3000;
            t.ioMs = 2000;
            ZeloChannel::setTimeouts(t);
        }
    } restore;
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QStringLiteral("t"));
    QVERIFY(sink.wait(2));

    // When each step was announced (on whichever thread took it).
    QMutex stepsLock;
    QList<qint64> steps;
    QElapsedTimer clock;
    clock.start();
    auto stepCount = [&] {
        QMutexLocker lock(&stepsLock);
        return steps.size();
    };
    QObject receiver;   // goes first: the connection ends before the state it uses
    connect(&stream->eptz(), &ZeloEPTZSettings::ePTZSettingsChanged, &receiver, [&] {
        QMutexLocker lock(&stepsLock);
        steps.append(clock.elapsed());
    }, Qt::DirectConnection);

    recorder->holdReplies(QStringLiteral("backup_get_recorded_days"));
    int dates = 0;
    QObject context;
    proxy->ask(&ZeloRecorderQueries::recordedDays, &context,
               [&dates](const ZeloRecorderQueries::RecordedDays&) { ++dates; });
    QTRY_COMPARE_WITH_TIMEOUT(recorder->heldReplyCount(), 1, 10000);
    const int shownBefore = sink.frames.size();

    // Ten steps after the press (one second at the real pace), none of them
    // waiting for the answer the proxy waits for.
    stream->executeEPTZCommand(QStringLiteral("t"), PTZ_DIR_ZOOM_IN, PTZ_OP_START);
    QTRY_VERIFY2_WITH_TIMEOUT(stepCount() >= 11, "the held key stopped stepping while the recorder held an answer",
                              20000);
    // Shown, too: the stream's thread renders the crop, not the proxy's.
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames.size() >= shownBefore + 5, 20000);
    QCOMPARE(recorder->heldReplyCount(), 1);   // all of it while the answer was held
    QCOMPARE(dates, 0);
    stream->executeEPTZCommand(QStringLiteral("t"), PTZ_DIR_ZOOM_IN, PTZ_OP_STOP);
    const ePTZSettings released = stream->eptz().getEPTZSettings();
    {
        QMutexLocker lock(&stepsLock);
        qint64 longest = 0;
        for (int i = 1; i < steps.size(); ++i)
            longest = qMax(longest, steps.at(i) - steps.at(i - 1));
        qInfo("%d steps while the answer was held, the longest gap %lld ms (interval 100 ms)", int(steps.size()),
              longest);
    }

    // The answer comes; the video goes on; nothing stepped after the release
    // (every step stored was announced once).
    QCOMPARE(recorder->releaseHeldReplies(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(dates, 1, 10000);
    QVERIFY(sink.wait(sink.frames.size() + 3));
    const ePTZSettings after = stream->eptz().getEPTZSettings();
    QCOMPARE((QList<int>{after.x1, after.y1, after.x2, after.y2}),
             (QList<int>{released.x1, released.y1, released.x2, released.y2}));
    QVERIFY(!after.active);
    QCOMPARE(after.x1, 2 * stepCount());
    stream->stopStream();
}

void TestZeloPlayback::eptzCropAndResolution()
{
    start();
    ZeloStreamBase* stream = openStream(0);
    QVERIFY(stream);
    FrameSink sink(stream);
    stream->startStream(QStringLiteral("t"));
    QVERIFY(sink.wait(2));

    // Enabling on a low-resolution stream switches the recorder to high.
    video->setServeUnstarted(true);   // the recorder now serves the high-resolution stream
    recorder->clearRequests();
    stream->enableEPTZ(true);
    QVERIFY(recorder->waitForRequest(QStringLiteral("change_resolution"), 5000));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("change_resolution S3ss10n 11 0 Camera%201")));
    QCOMPARE(stream->resolution(), RES_HIGH);

    // Zoom in held: the rectangle steps (the steps driven by hand: the
    // timer's interval is far beyond the test), frames come out cropped.
    ZeloEPTZSettings::setStepIntervalMs(3600000);
    stream->executeEPTZCommand(QStringLiteral("t"), PTZ_DIR_ZOOM_IN, PTZ_OP_START);
    for (int i = 0; i < 4; ++i)
        QVERIFY(stream->eptz().tick());
    stream->executeEPTZCommand(QStringLiteral("t"), PTZ_DIR_ZOOM_IN, PTZ_OP_STOP);
    QVERIFY(!stream->eptz().tick());   // a step due at the release stores nothing
    const ePTZSettings held = stream->eptz().getEPTZSettings();
    QVERIFY(!held.active);
    QCOMPARE(held.x1, 10);
    const int before = sink.frames.size();
    QVERIFY(sink.wait(before + 3));
    const ZeloFrame& f = sink.frames.last();
    const int W = 176;
    const int H = 144;
    QCOMPARE(f.width(), W * held.x2 / 100 - W * held.x1 / 100);
    QCOMPARE(f.height(), H * held.y2 / 100 - H * held.y1 / 100);
    QCOMPARE(f.length(), f.width() * f.height() * 3);   // tight rows

    // Disabling switches back; a refused change puts the resolution back.
    recorder->clearRequests();
    playback->setChangeResolutionReply("ERROR\n");
    stream->enableEPTZ(false);
    QVERIFY(recorder->waitForRequest(QStringLiteral("change_resolution"), 5000));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("change_resolution S3ss10n 1 0 Camera%201")));
    QTRY_COMPARE_WITH_TIMEOUT(stream->resolution(), RES_HIGH, 3000);
    ZeloEPTZSettings::setStepIntervalMs(100);

    stream->stopStream();
}

QTEST_GUILESS_MAIN(TestZeloPlayback)
#include "tst_zeloplayback.moc"
