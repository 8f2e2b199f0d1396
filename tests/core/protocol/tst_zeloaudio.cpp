// The audio channel end to end against the test recorder: its own
// connection per start, the start lines, silent sample blocks, stop and the
// ways a run ends by itself.
#include <QtTest>

#include <QSemaphore>

#include <atomic>
#include <memory>
#include <thread>

#include "QsLog.h"
#include "queuedspy.h"
#include "testrecorder.h"
#include "testrecorderaudio.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "protocol/zelodvrstate.h"
#include "protocol/zeloprocessaudiostream.h"
#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

namespace {

// Adds up the sample blocks the proxy hands out, checking each on arrival.
class SampleSink : public QObject
{
public:
    explicit SampleSink(ZeloDvrProxy* proxy)
    {
        connect(&proxy->sideChannels(), &ZeloSideChannels::nextAudioFrame, this,
                [this](QByteArray samples, int sampleSize) {
                    ++blocks;
                    bytes += sampleSize;
                    if (samples.size() != sampleSize || samples.count('\0') != samples.size())
                        ++bad;
                },
                Qt::QueuedConnection);
    }
    bool waitBytes(qint64 atLeast, int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (bytes < atLeast && t.elapsed() < timeoutMs)
            QTest::qWait(5);
        return bytes >= atLeast;
    }
    int blocks = 0;
    qint64 bytes = 0;
    int bad = 0;
};

} // namespace

class TestZeloAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noCameraSupportsAudio();
    void liveAudioUntilStopped_data();
    void liveAudioUntilStopped();
    void secondStartForwardsOnce();
    void playbackStartLines();
    void refusedStartEndsRun();
    void recorderClosesConnection();
    void failedConnectEndsRun();
    void stopWithoutChannel();
    void stopAndStartDoNotWaitForTheRun();
    void newerStartEndsUnansweredStart();
    void startAsTheRunEndsIsNotLost();
    void blocksOfAStoppedRunReachNoLaterStart();

private:
    bool connectProxy();

    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderAudio> audio;
    std::unique_ptr<ZeloDvrProxy> proxy;
};

void TestZeloAudio::initTestCase()
{
    ZeloEnum::registerMetaTypes();
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_WARN);
    ZeloConnectionManager::setTickIntervalMs(60000);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 3000;
    ZeloChannel::setTimeouts(t);
    ZeloProcessAudioStream::setWaitMs(3000);
}

void TestZeloAudio::init()
{
    recorder.reset(new TestRecorder);
    recorder->setCameras(TestRecorder::makeCameras(4));
    audio.reset(new TestRecorderAudio(recorder.get()));
    QVERIFY(recorder->listen());
}

void TestZeloAudio::cleanup()
{
    proxy.reset();
    audio.reset();
    recorder.reset();
}

bool TestZeloAudio::connectProxy()
{
    proxy = std::make_unique<ZeloDvrProxy>(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                           QStringLiteral("admin"), QStringLiteral("1234"), QStringLiteral("NVR"),
                                           true);
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    return ready.wait(1, 10000);
}

void TestZeloAudio::noCameraSupportsAudio()
{
    QVERIFY(connectProxy());
    for (int camera : {0, 3, 99, -1}) {
        QVERIFY(!proxy->isCameraSupportAudio(camera, true));
        QVERIFY(!proxy->isCameraSupportAudio(camera, false));
    }
}

void TestZeloAudio::liveAudioUntilStopped_data()
{
    QTest::addColumn<bool>("highRes");
    QTest::addColumn<QString>("resolution");
    QTest::newRow("high") << true << "11";
    QTest::newRow("low") << false << "1";
}

void TestZeloAudio::liveAudioUntilStopped()
{
    QFETCH(bool, highRes);
    QVERIFY(connectProxy());
    SampleSink sink(proxy.get());
    const int before = recorder->connectionCount();
    proxy->startAudioStream(2, highRes);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    QCOMPARE(recorder->connectionCount(), before + 1);   // a connection of its own
    QCOMPARE(audio->starts().first().command, QStringLiteral("start_audio_stream"));
    QTEST(audio->starts().first().arguments.value(0), "resolution");
    QCOMPARE(audio->starts().first().arguments.value(1), QStringLiteral("2"));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("start_audio_stream S3ss10n %1 2")
                                                  .arg(highRes ? 11 : 1)));

    // n bytes in, n silent samples (2n bytes) out.
    QVERIFY(audio->push(QByteArray(320, 'x')));
    QVERIFY(sink.waitBytes(640));
    QVERIFY(audio->push(QByteArray(1000, 'y')));
    QVERIFY(sink.waitBytes(640 + 2000));
    QCOMPARE(sink.bytes, qint64(2640));
    QCOMPARE(sink.bad, 0);

    const TestRecorder::ConnectionId connection = audio->lastConnection();
    proxy->stopAudioStream(2, highRes);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(connection), 10000);
    // A new start opens a new connection.
    proxy->startAudioStream(2, highRes);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 2, 10000);
    QVERIFY(audio->lastConnection() != connection);
    QVERIFY(audio->push(QByteArray(10, 'z')));
    QVERIFY(sink.waitBytes(2660));
    // Destroying the proxy while the channel receives ends the run first.
    proxy.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(audio->lastConnection()), 10000);
}

void TestZeloAudio::secondStartForwardsOnce()
{
    QVERIFY(connectProxy());
    SampleSink sink(proxy.get());
    proxy->startAudioStream(1, false);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    proxy->startAudioStream(1, false);   // the running channel goes on; no second forwarding
    QVERIFY(audio->push(QByteArray(320, 'x')));
    QVERIFY(sink.waitBytes(640));
    QVERIFY(audio->push(QByteArray(2, 'x')));
    QVERIFY(sink.waitBytes(644));
    // Any second delivery of the first block would have come before the second block.
    QCOMPARE(sink.bytes, qint64(644));
    QCOMPARE(audio->starts().size(), 1);
    proxy->stopAudioStream(1, false);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(audio->lastConnection()), 10000);
}

void TestZeloAudio::playbackStartLines()
{
    QVERIFY(connectProxy());
    ZeloStreamContextPlayback context(nullptr, QStringLiteral("rtsp://x"), QStringLiteral("PB7"),
                                      QStringLiteral("tile"));
    proxy->startAudioPlayback(&context);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    QCOMPARE(audio->starts().first().command, QStringLiteral("start_play_audio_streaming"));
    QVERIFY(recorder->requestLines().contains(QStringLiteral("start_play_audio_streaming S3ss10n PB7")));
    proxy->stopAudioPlayback(&context);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(audio->lastConnection()), 10000);

    // Without a playback session id the live command goes out, with the
    // camera and resolution of the last live start (none yet: low).
    ZeloStreamContextPlayback noSession(nullptr, QStringLiteral("rtsp://x"), QString(), QStringLiteral("tile"));
    proxy->startAudioPlayback(&noSession);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 2, 10000);
    QCOMPARE(audio->starts().last().command, QStringLiteral("start_audio_stream"));
    QCOMPARE(audio->starts().last().arguments, (QStringList{QStringLiteral("1"), QStringLiteral("-1")}));
    proxy->stopAudioPlayback(&noSession);
    proxy->startAudioPlayback(nullptr);   // logged, nothing else
    QCOMPARE(audio->starts().size(), 2);
}

void TestZeloAudio::refusedStartEndsRun()
{
    audio->setRefuse(true);
    QVERIFY(connectProxy());
    QueuedSpy failed(&proxy->sideChannels(), SIGNAL(audioNetworkError()));
    proxy->startAudioStream(0, true);
    QVERIFY(failed.wait(1, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(audio->lastConnection()), 10000);
    proxy->stopAudioStream(0, true);
    QCOMPARE(failed.size(), 1);
}

void TestZeloAudio::recorderClosesConnection()
{
    QVERIFY(connectProxy());
    QueuedSpy failed(&proxy->sideChannels(), SIGNAL(audioNetworkError()));
    proxy->startAudioStream(0, true);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    recorder->closeConnection(audio->lastConnection());
    QVERIFY(failed.wait(1, 10000));
    proxy->stopAudioStream(0, true);
    QCOMPARE(failed.size(), 1);
    // The command connection is not the audio's: it stays.
    QCOMPARE(proxy->connectionState(), int(ZeloDvrState::STATE_CONNECTED));
}

void TestZeloAudio::failedConnectEndsRun()
{
    QVERIFY(connectProxy());
    QueuedSpy failed(&proxy->sideChannels(), SIGNAL(audioNetworkError()));
    recorder->stopListening();
    proxy->startAudioStream(0, false);
    QVERIFY(failed.wait(1, 10000));
    // The run has ended instead of polling an unconnected socket.
    QTRY_VERIFY_WITH_TIMEOUT(!proxy->sideChannels().audioChannelRunning(), 10000);
    QCOMPARE(failed.size(), 1);
}

void TestZeloAudio::stopWithoutChannel()
{
    QVERIFY(connectProxy());
    proxy->stopAudioStream(0, true);
    ZeloStreamContextPlayback context(nullptr, QString(), QStringLiteral("PB1"), QStringLiteral("t"));
    proxy->stopAudioPlayback(&context);
    proxy->stopAudioPlayback(nullptr);
    QVERIFY(!proxy->sideChannels().hasAudioChannel());
    QVERIFY(audio->starts().isEmpty());
}

// Start and stop only hand a request to the channel's thread: they return
// while that thread is still held inside the running session. Here the
// session is held in a receiver of its first block, so no abort check of a
// network wait can end it; a join would sit there until the gate opens.
void TestZeloAudio::stopAndStartDoNotWaitForTheRun()
{
    auto stream = std::make_unique<ZeloProcessAudioStream>(QStringLiteral("127.0.0.1"),
                                                           QString::number(recorder->port()));
    QSemaphore entered;
    QSemaphore gate;
    std::atomic<bool> holdNext{true};
    std::atomic<qint64> received{0};
    connect(stream.get(), &ZeloProcessAudioStream::nextAudioFrame, stream.get(),
            [&](QByteArray samples, int) {
                received += samples.size();
                if (holdNext.exchange(false)) {
                    entered.release();
                    gate.acquire();
                }
            },
            Qt::DirectConnection);

    stream->startLiveAudioStream(QStringLiteral("S3ss10n"), 1, RES_LOW);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    const TestRecorder::ConnectionId first = audio->lastConnection();
    QVERIFY(audio->push(QByteArray(8, 'x')));
    QVERIFY(entered.tryAcquire(1, 10000));   // the channel's thread is held

    // Opens the gate only if the calls below have not returned by then;
    // a call that joins the held thread cannot return before that.
    QSemaphore returned;
    std::atomic<bool> openedForStuckCall{false};
    std::thread backstop([&] {
        if (!returned.tryAcquire(1, 5000)) {
            openedForStuckCall = true;
            gate.release();
        }
    });
    stream->stopLiveAudioStream(QStringLiteral("S3ss10n"), 1, RES_LOW);
    stream->startLiveAudioStream(QStringLiteral("S3ss10n"), 2, RES_HIGH);
    returned.release();
    backstop.join();
    QVERIFY2(!openedForStuckCall, "stop or start waited for the held session");

    gate.release();
    // The stop closed the first connection; the newer start runs on a new one.
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(first), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 2, 10000);
    QVERIFY(audio->lastConnection() != first);
    QCOMPARE(audio->starts().last().arguments, (QStringList{QStringLiteral("11"), QStringLiteral("2")}));
    QVERIFY(audio->push(QByteArray(5, 'y')));
    QTRY_COMPARE_WITH_TIMEOUT(received.load(), qint64(16 + 10), 10000);
    stream.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(audio->lastConnection()), 10000);
}

// A session still waiting for the recorder's reply to its start line is
// ended by a newer request: its connection closes, it reports nothing, and
// the newer start goes out on a connection of its own.
void TestZeloAudio::newerStartEndsUnansweredStart()
{
    auto stream = std::make_unique<ZeloProcessAudioStream>(QStringLiteral("127.0.0.1"),
                                                           QString::number(recorder->port()));
    std::atomic<int> errors{0};
    std::atomic<qint64> received{0};
    connect(stream.get(), &ZeloProcessAudioStream::audioNetworkError, stream.get(), [&] { ++errors; },
            Qt::DirectConnection);
    connect(stream.get(), &ZeloProcessAudioStream::nextAudioFrame, stream.get(),
            [&](QByteArray samples, int) { received += samples.size(); }, Qt::DirectConnection);

    recorder->setStall(QStringLiteral("start_audio_stream"));
    const int before = recorder->connectionCount();
    stream->startLiveAudioStream(QStringLiteral("S3ss10n"), 1, RES_LOW);
    QVERIFY(recorder->waitForRequest(QStringLiteral("start_audio_stream"), 10000));
    QCOMPARE(recorder->openConnectionCount(), before + 1);
    QVERIFY(stream->isSessionActive());

    recorder->setStall(QStringLiteral("start_audio_stream"), false);
    stream->stopLiveAudioStream(QStringLiteral("S3ss10n"), 1, RES_LOW);
    stream->startLiveAudioStream(QStringLiteral("S3ss10n"), 3, RES_LOW);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    QCOMPARE(audio->starts().first().arguments, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    QCOMPARE(recorder->connectionCount(), before + 2);
    QTRY_COMPARE_WITH_TIMEOUT(recorder->openConnectionCount(), before + 1, 10000);   // the stalled one closed
    QVERIFY(audio->push(QByteArray(4, 'x')));
    QTRY_COMPARE_WITH_TIMEOUT(received.load(), qint64(8), 10000);
    QCOMPARE(errors.load(), 0);

    stream->stopLiveAudioStream(QStringLiteral("S3ss10n"), 3, RES_LOW);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(audio->lastConnection()), 10000);
    QVERIFY(!stream->isSessionActive());
    QCOMPARE(errors.load(), 0);
}

// A start that comes as the session ends by itself (here at once, from the
// receiver of the session's own failure, still on the channel's thread)
// opens a new session: the session is over as soon as it says so.
void TestZeloAudio::startAsTheRunEndsIsNotLost()
{
    auto stream = std::make_unique<ZeloProcessAudioStream>(QStringLiteral("127.0.0.1"),
                                                           QString::number(recorder->port()));
    std::atomic<int> errors{0};
    connect(stream.get(), &ZeloProcessAudioStream::audioNetworkError, stream.get(),
            [&] {
                if (++errors == 1)
                    stream->startLiveAudioStream(QStringLiteral("S3ss10n"), 2, RES_LOW);
            },
            Qt::DirectConnection);
    stream->startLiveAudioStream(QStringLiteral("S3ss10n"), 1, RES_LOW);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    const TestRecorder::ConnectionId first = audio->lastConnection();
    recorder->closeConnection(first);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 2, 10000);
    QVERIFY(audio->lastConnection() != first);
    QCOMPARE(audio->starts().last().arguments, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QVERIFY(stream->isSessionActive());
    QCOMPARE(errors.load(), 1);
    stream->stopLiveAudioStream(QStringLiteral("S3ss10n"), 2, RES_LOW);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->isConnectionOpen(audio->lastConnection()), 10000);
}

// Blocks and the failure of one tile's run that still wait on the proxy's
// thread when that tile stops its audio never reach the tile that starts
// audio next: they belong to the run that asked for them.
void TestZeloAudio::blocksOfAStoppedRunReachNoLaterStart()
{
    QVERIFY(connectProxy());
    // The first tile's run: a block, then the recorder closes it.
    proxy->startAudioStream(1, false);
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 1, 10000);
    {
        SampleSink first(proxy.get());
        QVERIFY(audio->push(QByteArray(4, 'x')));
        QVERIFY(first.waitBytes(8));
    }
    // The proxy's thread is held while the run hands out its last block and
    // ends (its failure is told after the block).
    QSemaphore entered;
    QSemaphore gate;
    QMetaObject::invokeMethod(proxy.get(), [&] {
        entered.release();
        gate.acquire();
    });
    QVERIFY(entered.tryAcquire(1, 10000));
    QVERIFY(audio->push(QByteArray(100, 'x')));
    recorder->closeConnection(audio->lastConnection());
    QTRY_VERIFY_WITH_TIMEOUT(!proxy->sideChannels().audioChannelRunning(), 10000);
    proxy->stopAudioStream(1, false);

    // The next tile starts audio; its run's block follows the stale ones.
    SampleSink next(proxy.get());
    QueuedSpy failed(&proxy->sideChannels(), SIGNAL(audioNetworkError()));
    proxy->startAudioStream(3, false);
    gate.release();
    QTRY_COMPARE_WITH_TIMEOUT(audio->starts().size(), 2, 10000);
    QVERIFY(audio->push(QByteArray(6, 'y')));
    QVERIFY(next.waitBytes(12));
    QCOMPARE(next.bytes, qint64(12));
    QCOMPARE(failed.size(), 0);
    proxy->stopAudioStream(3, false);
}

QTEST_GUILESS_MAIN(TestZeloAudio)
#include "tst_zeloaudio.moc"
