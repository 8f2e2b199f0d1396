// The GUI-side recorder proxy and the tile stream handles, against the
// test recorder: connection checks, relayed recorder events, shared streams
// and their counts, the handles' start/stop bookkeeping and the deletion list.
#include <QtTest>

#include <memory>

#include "clips.h"
#include "devicelisttestsupport.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrstream.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "recorders/recorderworker.h"
#include "recorders/streamdeletionlist.h"
#include "scriptedprompter.h"
#include "testrecorder.h"
#include "testrecorderqueries.h"
#include "testrecordervideo.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "streams/zelostreambase.h"

using namespace ZeloEnum;

namespace {
// Runs the connection check and waits for its answer (-1 when none came).
int checkNow(const QString& ip, const QString& port, const QString& user, const QString& password)
{
    QObject context;
    int result = -1;
    DvrProxy::checkConnection(ip, port, user, password, &context, [&result](int r) { result = r; });
    if (!QTest::qWaitFor([&result] { return result != -1; }, 30000))
        return -1;
    return result;
}
} // namespace

class TestDvrProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resolutionTranslation_data();
    void resolutionTranslation();
    void checkAnswers_data();
    void checkAnswers();
    void checkNoticeWaitsForTheBoxUp();
    void checkAgainstRecorder();
    void checkForGoneContextIsDropped();
    void notReadyAnswersEmpty();
    void everyEventReachesGuiWithId();
    void sharedStreamCountsAndClose();
    void stopOfOneHolderKeepsOthersRunning();
    void releaseKeyAfterResolutionSwitch();
    void setupAnsweredBeforeLastReleaseGetsNoClosedStream();
    void handlesReleaseWithoutClose();
    void deletionListSweeps();
    void audioPassesAsBytes();

private:
    // Returns null when dvrReady does not arrive within 15 s, so callers QVERIFY the result before
    // use. The id defaults to 1000 and is the first argument of the proxy's relayed camera and
    // connection events.
    std::unique_ptr<DvrProxy> readyProxy(int id = 1000);
    // Sets up a stream through the proxy and returns a handle on it.
    DvrStream* openHandle(DvrProxy* proxy, int camera, DvrProxy::StreamResolution res);
    // Drains StreamDeletionList so that handles closed but never stopped by a test are gone before
    // the next test starts.
    void sweepUntilEmpty();

    // Recreated in init() and reset in cleanup() after video and queries, which were built on its
    // pointer.
    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderVideo> video;
    std::unique_ptr<TestRecorderQueries> queries;
};

// Process-wide settings are applied once here, before any test runs: the metatypes for queued
// proxy signals, a 200 ms connection manager tick, and short connect and I/O timeouts so that
// failures surface within seconds.
void TestDvrProxy::initTestCase()
{
    DvrProxy::registerMetaTypes();
    ZeloConnectionManager::setTickIntervalMs(200);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 2000;
    ZeloChannel::setTimeouts(t);
}

// Gives the recorder three cameras and feeds camera 0 the same four JPEG pictures at low and high
// resolution. Streams opened by the tests on camera 0 therefore deliver frames. listen() must
// succeed or the test fails here.
void TestDvrProxy::init()
{
    recorder.reset(new TestRecorder);
    recorder->setCameras(TestRecorder::makeCameras(3));
    video.reset(new TestRecorderVideo(recorder.get()));
    QList<QByteArray> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.append(TestClips::readData(QStringLiteral("pic-%1.jpg").arg(i)));
    video->setSource(0, RES_LOW, TestRecorderVideo::jpeg(pictures));
    video->setSource(0, RES_HIGH, TestRecorderVideo::jpeg(pictures));
    queries.reset(new TestRecorderQueries(recorder.get()));
    QVERIFY(recorder->listen());
}

void TestDvrProxy::cleanup()
{
    // Closed handles are swept first, while their proxies' cores may still be torn down. The wait
    // then makes sure no core still talks to the recorder when it closes.
    sweepUntilEmpty();
    QVERIFY(DvrProxy::waitForCoreTeardown());
    if (recorder)
        recorder->close();   // no handler runs once the handlers go
    queries.reset();
    video.reset();
    recorder.reset();
    // Puts back the default connection check after tests that replaced it with a scripted answer.
    DvrProxy::setCoreCheck({});
}

void TestDvrProxy::sweepUntilEmpty()
{
    // Twelve passes is the number after which a closed handle whose stream never stopped is
    // deleted (see notReadyAnswersEmpty). The size check stops early once the list is empty.
    for (int i = 0; i < 12 && StreamDeletionList::size() > 0; ++i)
        StreamDeletionList::sweep();
    // Swept handles only disappear once their posted DeferredDelete events are delivered, so they
    // are sent here instead of waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<DvrProxy> TestDvrProxy::readyProxy(int id)
{
    auto proxy = std::make_unique<DvrProxy>(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                            QStringLiteral("admin"), QStringLiteral("1234"), QStringLiteral("Rec"), id);
    QSignalSpy ready(proxy.get(), &DvrProxy::dvrReady);
    proxy->connectToDvr();
    if (!ready.wait(15000))
        return nullptr;
    return proxy;
}

DvrStream* TestDvrProxy::openHandle(DvrProxy* proxy, int camera, DvrProxy::StreamResolution res)
{
    QString id;
    ProxyEventLog log(proxy);
    // A ready proxy fills the id synchronously. An empty id means the setup was refused at once,
    // and waiting for streamReady would be pointless.
    proxy->setupStream(camera, res, id, false, false);
    if (id.isEmpty() || !log.wait(QStringLiteral("streamReady")))
        return nullptr;
    // The third streamReady argument is the setup id. Matching it makes sure this handle belongs
    // to this setup and not to an earlier one still in flight.
    if (log.last(QStringLiteral("streamReady"))->args.at(2).toString() != id)
        return nullptr;
    // The handle is created with no parent and then looks up the shared stream the setup produced
    // for this camera and resolution.
    return new DvrStream(nullptr, proxy, camera, res);
}

// --- translations and checks --------------------------------------------------------

void TestDvrProxy::resolutionTranslation_data()
{
    QTest::addColumn<int>("gui");
    QTest::addColumn<int>("toCore");
    QTest::addColumn<int>("core");
    QTest::addColumn<int>("toGui");
    // GUI resolutions 0 to 4 map straight through in both directions. GUI 5 and 6 become core 10
    // and 11, and back.
    QTest::newRow("0") << 0 << 0 << 0 << 0;
    QTest::newRow("low") << 1 << 1 << 1 << 1;
    QTest::newRow("4") << 4 << 4 << 4 << 4;
    QTest::newRow("5 / core 10") << 5 << 10 << 10 << 5;
    QTest::newRow("high / core 11") << 6 << 11 << 11 << 6;
    // Values with no mapping fall back: an unknown GUI value such as 7 or -1 becomes core 1, and
    // an unknown core value such as 7, -1 or 12 becomes GUI 0.
    QTest::newRow("7 / core 7") << 7 << 1 << 7 << 0;
    QTest::newRow("-1 / core -1") << -1 << 1 << -1 << 0;
    QTest::newRow("3 / core 12") << 3 << 3 << 12 << 0;
}

void TestDvrProxy::resolutionTranslation()
{
    QFETCH(int, gui);
    QFETCH(int, core);
    QTEST(int(DvrProxy::toCoreResolution(gui)), "toCore");
    QTEST(int(DvrProxy::fromCoreResolution(core)), "toGui");
    // The stream key packs the camera into the upper 16 bits and the core resolution into the
    // lower ones. For camera 3 at RES_HIGH (core 11, per the table) it is 3 * 65536 + 11 = 196619.
    QCOMPARE(DvrProxy::streamKey(3, RES_HIGH), 3 * 65536 + 11);
}

void TestDvrProxy::checkAnswers_data()
{
    QTest::addColumn<int>("coreAnswer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("title");
    // Core answers map to a check result and, for some answers, one notice with the given title.
    // Rows with an empty title expect no notice at all. The upgrade answers still count as usable
    // (result 0).
    QTest::newRow("usable") << 0 << 0 << QString();
    QTest::newRow("login refused") << 3 << 4 << "Login Failed";
    QTest::newRow("server upgrade") << 23 << 0 << "NVR Software Upgrade Required";
    QTest::newRow("client upgrade") << 24 << 0 << "Zelo Viewer Upgrade Recommended";
    QTest::newRow("reduced features") << 38 << 0 << QString();
    QTest::newRow("connection failed") << 6 << 3 << QString();
    QTest::newRow("invalid response") << 9 << 3 << QString();
}

void TestDvrProxy::checkAnswers()
{
    QFETCH(int, coreAnswer);
    QFETCH(QString, title);
    ScriptedPrompter prompter;
    // Replaces the real recorder contact with a function that returns the row's core answer
    // whatever the address or credentials.
    DvrProxy::setCoreCheck([coreAnswer](QString, QString, QString, QString) { return eErrorType(coreAnswer); });
    // The angle brackets in the address exist to test escaping in the notice text below.
    QTEST(checkNow(QStringLiteral("10.0.0.<1>"), QStringLiteral("1"), QStringLiteral("u"), QStringLiteral("p")),
          "result");
    // The wait cursor set while the check runs must be gone once the answer arrives, whatever the
    // answer was.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(prompter.settled());
    QCOMPARE(prompter.asked.size(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(prompter.asked.first().title, title);
        // The address is escaped wherever the text is rich.
        QVERIFY(prompter.asked.first().text.contains(QStringLiteral("10.0.0.&lt;1&gt;")));
    }
}

// A check's answer may come while another box is up: its notice waits for
// that box to close.
void TestDvrProxy::checkNoticeWaitsForTheBoxUp()
{
    ScriptedPrompter prompter;
    bool firstUp = true;
    // The first box counts as up until firstUp turns false, which lets the test hold it open while
    // the check's notice is queued.
    prompter.upUntil = [&firstUp] { return !firstUp; };
    Prompter::instance().inform(nullptr, QStringLiteral("First"), QStringLiteral("Up"));
    DvrProxy::setCoreCheck([](QString, QString, QString, QString) { return ERR_CLIENT_UPGRADE_NEEDED; });
    QCOMPARE(checkNow(QStringLiteral("10.0.0.1"), QStringLiteral("1"), QStringLiteral("u"), QStringLiteral("p")),
             int(DvrProxy::CHECK_USABLE));
    DvrProxy::setCoreCheck({});
    bool passed = false;
    // One zero-delay timer has to fire, so the event loop turns at least once. Any notice that did
    // not wait for the first box would have appeared by then.
    QTimer::singleShot(0, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("First")});
    // Taking the first box down releases the waiting notice, which must then come second.
    firstUp = false;
    QVERIFY(prompter.settled());
    QCOMPARE(prompter.titles(), (QStringList{QStringLiteral("First"), QStringLiteral("Zelo Viewer Upgrade Recommended")}));
}

void TestDvrProxy::checkAgainstRecorder()
{
    ScriptedPrompter prompter;
    const QString port = QString::number(recorder->port());
    QCOMPARE(checkNow(QStringLiteral("127.0.0.1"), port, QStringLiteral("admin"), QStringLiteral("1234")),
             int(DvrProxy::CHECK_USABLE));
    // A wrong password against the real recorder yields the refused result and a single "Login
    // Failed" notice.
    QCOMPARE(checkNow(QStringLiteral("127.0.0.1"), port, QStringLiteral("admin"), QStringLiteral("wrong")),
             int(DvrProxy::CHECK_LOGIN_REFUSED));
    QCOMPARE(prompter.titles(), QStringList{QStringLiteral("Login Failed")});
    // A port nobody listens on yields CHECK_FAILED with no notice, so the count of notices stays
    // at one.
    QCOMPARE(checkNow(QStringLiteral("127.0.0.1"), QString::number(TestRecorderQueries::closedPort()),
                      QStringLiteral("admin"), QStringLiteral("1234")),
             int(DvrProxy::CHECK_FAILED));
    QCOMPARE(prompter.asked.size(), 1);
}

// The check returns at once; a caller gone before the answer gets neither
// the answer nor its notice, and the wait cursor goes with the answer.
void TestDvrProxy::checkForGoneContextIsDropped()
{
    ScriptedPrompter prompter;
    QSemaphore release;
    // The scripted check blocks on the semaphore in the worker until the test releases it. This
    // guarantees the context is destroyed before the answer exists.
    DvrProxy::setCoreCheck([&release](QString, QString, QString, QString) {
        release.acquire();
        return ERR_LOGIN_FAILED;
    });
    auto context = std::make_unique<QObject>();
    bool answered = false;
    DvrProxy::checkConnection(QStringLiteral("127.0.0.1"), QStringLiteral("1"), QStringLiteral("u"),
                              QStringLiteral("p"), context.get(), [&answered](int) { answered = true; });
    // The cursor is set synchronously by checkConnection, before any answer.
    QVERIFY(QApplication::overrideCursor());
    context.reset();
    release.release();
    // The worker must finish, and its queued answer must be delivered, before the assertions.
    // Otherwise "not answered" would only mean "not yet answered".
    QVERIFY(RecorderWorker::waitForIdle(30000));
    QCoreApplication::sendPostedEvents();
    QVERIFY(prompter.settled());
    DvrProxy::setCoreCheck({});
    QVERIFY(!answered);
    QVERIFY(prompter.asked.isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

// --- a recorder that is not ready -------------------------------------------------

void TestDvrProxy::notReadyAnswersEmpty()
{
    // This proxy is never given connectToDvr, so it has no core, and each call below exercises the
    // not-ready path.
    DvrProxy proxy(QStringLiteral("127.0.0.1"), QString::number(recorder->port()), QStringLiteral("admin"),
                   QStringLiteral("1234"), QStringLiteral("Rec"), 1000);
    QString id = QStringLiteral("untouched");
    // Without a core the out parameter is left as it was, not cleared, which the "untouched"
    // marker detects.
    proxy.setupStream(0, DvrProxy::STREAM_RES_LOW, id, false, false);
    QCOMPARE(id, QStringLiteral("untouched"));
    QVERIFY(!proxy.getStream(0, DvrProxy::STREAM_RES_LOW));
    QCOMPARE(proxy.sharedStreamCount(), 0);
    // No core before connectToDvr: the GUI asks nothing of the recorder.
    QVERIFY(!proxy.coreProxy());

    QObject tile;
    // A parent given here is not kept (the handle reports none). The handle still starts with no
    // stream, so start and stop both return false.
    auto* handle = new DvrStream(&tile, &proxy, 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(!handle->parent());
    QVERIFY(!handle->startStream(QStringLiteral("t")));
    QVERIFY(!handle->stopStream());
    // A playback request with speed and seek answers with a permission error here. The other calls
    // answer stream-not-found or no-data.
    QCOMPARE(handle->goPlayback(SPEED_1X, 0, SEEK_ABSOLUTE, QStringLiteral("t")), int(ERR_NO_PLAYBACK_PERMISSION));
    // Nothing was done, so nothing reports success.
    QCOMPARE(handle->goLive(), int(ERR_STREAM_NOT_FOUND));
    QCOMPARE(handle->goPlayback(nullptr), int(ERR_STREAM_NOT_FOUND));
    QCOMPARE(handle->changePlayback(nullptr, SPEED_1X, 0, SEEK_ABSOLUTE), int(ERR_STREAM_NOT_FOUND));
    QCOMPARE(handle->advanceFrames(nullptr, 1), int(ERR_STREAM_NOT_FOUND));
    ZeloFrame frame;
    QCOMPARE(handle->getLastFrame(frame), int(ERR_NO_DATA));

    QPointer<DvrStream> watch(handle);
    handle->close();
    QCOMPARE(StreamDeletionList::size(), 1);
    // A closed handle whose stream never reported stopped survives eleven sweeps and goes on the
    // twelfth.
    for (int i = 0; i < 11; ++i)
        StreamDeletionList::sweep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch);
    StreamDeletionList::sweep();   // the twelfth
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
    QCOMPARE(StreamDeletionList::size(), 0);
}

// --- relays -----------------------------------------------------------------------

void TestDvrProxy::everyEventReachesGuiWithId()
{
    ScriptedPrompter prompter;
    // The recorder is told a closed HTTP port, so the web port probe fails there and falls back to
    // this server's port. The expected events therefore include serverHttpErrorDefaultWorks before
    // serverHTTPPortRecieved.
    const quint16 web = queries->startWebServer();
    ZeloRecorderQueries::WebPortProbe probe;
    probe.connectMs = 2000;
    probe.retryPauseMs = 50;
    probe.disconnectMs = 1000;
    probe.fallbackPort = web;
    ZeloRecorderQueries::setWebPortProbe(probe);
    recorder->setHttpPort(TestRecorderQueries::closedPort());
    queries->setEstimate(0, 4096);

    // Id 7000 differs from the default so that the id carried by relayed events can be checked
    // below.
    auto proxy = readyProxy(7000);
    QVERIFY(proxy);
    ProxyEventLog log(proxy.get());

    // Camera list changes, seen at the recorder's next poll.
    TestRecorder::Camera added = TestRecorder::makeCameras(4).last();
    recorder->setCamera(added);   // with a thumbnail the proxy fetches
    QVERIFY(log.wait(QStringLiteral("cameraAdded")));
    QVERIFY(log.wait(QStringLiteral("thumbnailUpdated")));
    TestRecorder::Camera renamed = recorder->cameras().at(1);
    renamed.nameToken = QStringLiteral("Gate");
    recorder->setCamera(renamed);
    QVERIFY(log.wait(QStringLiteral("cameraNameChanged")));
    TestRecorder::Camera offline = recorder->cameras().at(2);
    // Changing ext1 of camera 2 is expected to arrive as a status change; changing it on camera 0
    // further down arrives as a permission change.
    offline.ext1 = 0x40;
    recorder->setCamera(offline);
    QVERIFY(log.wait(QStringLiteral("cameraStatusChanged")));
    TestRecorder::Camera denied = recorder->cameras().at(0);
    denied.ext1 = 0x1;
    recorder->setCamera(denied);
    QVERIFY(log.wait(QStringLiteral("cameraPermissionChanged")));
    recorder->removeCamera(3);
    QVERIFY(log.wait(QStringLiteral("cameraRemoved")));

    // Queries and their answers.
    QString ok;
    QString bad;
    proxy->setupStream(0, DvrProxy::STREAM_RES_LOW, ok, false, false);
    // Camera 99 does not exist among the recorder's cameras, so this setup must produce
    // streamSetupFailed with its own id.
    proxy->setupStream(99, DvrProxy::STREAM_RES_HIGH, bad, false, false);
    QVERIFY(log.wait(QStringLiteral("streamReady")));
    QVERIFY(log.wait(QStringLiteral("streamSetupFailed")));
    log.askRecorder(proxy.get());
    QVERIFY(log.wait(QStringLiteral("askedDays")));
    QVERIFY(log.wait(QStringLiteral("estimatedBackupSize")));
    QVERIFY(log.wait(QStringLiteral("serverHTTPPortRecieved")));
    // And the days the recorder's housekeeping finds.
    QVERIFY(log.wait(QStringLiteral("recordedDates")));

    // The recorder goes away and comes back.
    recorder->dropConnections();
    QVERIFY(log.wait(QStringLiteral("connectionBroken")));
    QVERIFY(log.wait(QStringLiteral("dvrReady")));

    const QStringList expected{"cameraAdded", "thumbnailUpdated", "cameraNameChanged", "cameraStatusChanged",
                               "cameraPermissionChanged", "cameraRemoved", "streamReady", "streamSetupFailed",
                               "askedDays", "recordedDates", "estimatedBackupSize", "serverHttpErrorDefaultWorks",
                               "serverHTTPPortRecieved", "connectionBroken", "dvrReady"};
    for (const QString& name : expected)
        QVERIFY2(log.count(name) >= 1, qPrintable(name));
    // Every relayed event must have been emitted on the GUI thread. Camera, thumbnail and
    // connection events must also carry the proxy id, 7000 here.
    for (const ProxyEventLog::Event& e : std::as_const(log.events)) {
        QVERIFY2(e.onGuiThread, qPrintable(e.name));
        if (e.name.startsWith(QLatin1String("camera")) || e.name == QLatin1String("thumbnailUpdated")
            || e.name == QLatin1String("connectionBroken") || e.name == QLatin1String("dvrReady"))
            QVERIFY2(e.args.first().toInt() == 7000, qPrintable(e.name));
    }
    // The added camera is the fourth one made, index 3. The renamed one is index 1, and the core's
    // camera list already holds its new name.
    QCOMPARE(log.last(QStringLiteral("cameraAdded"))->args.at(1).toInt(), 3);
    QCOMPARE(log.last(QStringLiteral("cameraNameChanged"))->args.at(1).toInt(), 1);
    QCOMPARE(proxy->coreProxy()->cameras().cameraName(1), QStringLiteral("Gate"));
    const ProxyEventLog::Event* status = log.first(QStringLiteral("cameraStatusChanged"));
    QCOMPARE(status->args.at(1).toInt(), 2);
    QCOMPARE(status->args.at(2).toInt(), int(CAM_STATUS_OFFLINE));
    QCOMPARE(status->args.at(3).toBool(), false);
    QCOMPARE(log.last(QStringLiteral("cameraPermissionChanged"))->args.at(2).toInt(), proxy->coreProxy()->cameras().cameraFlags(0));
    QCOMPARE(log.last(QStringLiteral("streamReady"))->args.at(2).toString(), ok);
    QCOMPARE(log.last(QStringLiteral("streamSetupFailed"))->args.at(2).toString(), bad);
    QCOMPARE(log.last(QStringLiteral("streamSetupFailed"))->args.at(3).toString(), QStringLiteral("Stream setup failed"));
    // The housekeeping result carries the proxy itself as sender and the same days as the explicit
    // askedDays answer.
    QCOMPARE(log.last(QStringLiteral("recordedDates"))->args.at(0).value<QObject*>(), proxy.get());
    QCOMPARE(log.last(QStringLiteral("recordedDates"))->args.at(1).value<ZeloRecordedDays>(),
             log.last(QStringLiteral("askedDays"))->args.at(1).value<ZeloRecordedDays>());
    QCOMPARE(log.last(QStringLiteral("estimatedBackupSize"))->args.at(1).toLongLong(), 4096);

    // After the reconnection every relay exists once: one change, one event.
    const int before = log.count(QStringLiteral("cameraNameChanged"));
    renamed.nameToken = QStringLiteral("Yard");
    recorder->setCamera(renamed);
    QVERIFY(log.wait(QStringLiteral("cameraNameChanged"), before + 1));
    QTest::qWait(600);   // a few more polls
    QCOMPARE(log.count(QStringLiteral("cameraNameChanged")), before + 1);
}

// --- shared streams ---------------------------------------------------------------

void TestDvrProxy::sharedStreamCountsAndClose()
{
    auto proxy = readyProxy();
    QVERIFY(proxy);
    DvrStream* a = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_HIGH);
    DvrStream* b = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_HIGH);
    DvrStream* low = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(a && b && low);
    QVERIFY(a->hasStream() && low->hasStream());
    // Two setups for the same camera and resolution share one stream object with a count of 2. The
    // low stream is separate with a count of 1.
    QCOMPARE(a->sharedStream(), b->sharedStream());
    QVERIFY(low->sharedStream() != a->sharedStream());
    const int highKey = DvrProxy::streamKey(0, RES_HIGH);
    QCOMPARE(proxy->refCount(highKey), 2);
    QCOMPARE(proxy->refCount(DvrProxy::streamKey(0, RES_LOW)), 1);
    // Exactly one holder lowers the pacing count for each frame.
    QVERIFY(proxy->isPacer(a) != proxy->isPacer(b));

    // A tile giving up a setup does not close a stream that handles hold.
    recorder->clearRequests();
    // The handles hold the high stream, so this close only gives up the setup and must not stop
    // it. Starting a afterwards still gets frames.
    proxy->closeStream(0, DvrProxy::STREAM_RES_HIGH);
    QVERIFY(a->startStream(QStringLiteral("tile-a")));
    FrameCounter frames(a);
    QVERIFY(frames.wait(3));
    QCOMPARE(frames.last.format(), ZeloFrameFormat::Jpeg);   // no display size told: as pulled

    QVERIFY(a->stopStream());
    a->close();
    // Closing a drops the count to 1 and moves pacing to b. Closing b reaches 0, and only then is
    // stop_stream sent with the core high resolution value 11.
    QCOMPARE(proxy->refCount(highKey), 1);
    QVERIFY(proxy->isPacer(b));
    b->close();
    QCOMPARE(proxy->refCount(highKey), 0);
    QVERIFY(recorder->waitForRequest(QStringLiteral("stop_stream"), 10000));
    QVERIFY(recorder->requestLines().filter(QStringLiteral("stop_stream")).first().contains(QStringLiteral(" 11 ")));
    low->close();
}

void TestDvrProxy::stopOfOneHolderKeepsOthersRunning()
{
    auto proxy = readyProxy();
    QVERIFY(proxy);
    DvrStream* a = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    DvrStream* b = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(a && b);
    FrameCounter fa(a);
    FrameCounter fb(b);
    QVERIFY(a->startStream(QStringLiteral("tile-a")));
    // Starting an already started handle still returns true.
    QVERIFY(a->startStream(QStringLiteral("tile-a")));   // already started: nothing sent
    QVERIFY(b->startStream(QStringLiteral("tile-b")));
    QVERIFY(fa.wait(3) && fb.wait(3));

    recorder->clearRequests();
    QVERIFY(a->stopStream());
    QVERIFY(!a->stopStream());   // not started any more
    const int seen = fb.count;
    QVERIFY(fb.wait(seen + 5));   // b keeps getting pictures
    // b still holds the stream, so stopping a is local to a: the recorder gets no stop_stream and
    // b keeps receiving.
    QVERIFY(!recorder->requestCommands().contains(QStringLiteral("stop_stream")));
    const int aSeen = fa.count;
    QVERIFY(fb.wait(fb.count + 3));
    QCOMPARE(fa.count, aSeen);   // a stopped passing frames on

    // The spy is attached before stopStream so that the streamStopped signal cannot be missed.
    QSignalSpy stopped(b, &DvrStream::streamStopped);
    QVERIFY(b->stopStream());
    QVERIFY(stopped.wait(10000));
    QVERIFY(b->isStopped());
    a->close();
    b->close();
}

void TestDvrProxy::releaseKeyAfterResolutionSwitch()
{
    auto proxy = readyProxy();
    QVERIFY(proxy);
    DvrStream* a = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(a && a->hasStream());
    // The count was taken under the low key. The resolution switch below must not make the release
    // look for a high key.
    const int lowKey = DvrProxy::streamKey(0, RES_LOW);
    QCOMPARE(proxy->refCount(lowKey), 1);
    // Electronic PTZ switches the shared stream to high resolution (the
    // recorder accepts, so the switch stands).
    recorder->setReplyOverride(QStringLiteral("change_resolution"), "change_resolution\n");
    a->enableEPTZ(true);
    QCOMPARE(a->sharedStream()->resolution(), RES_HIGH);
    recorder->clearRequests();
    a->close();
    QCOMPARE(proxy->refCount(lowKey), 0);
    QCOMPARE(proxy->sharedStreamCount(), 0);
    // The core closed it: the release found the count it took.
    ZeloDvrProxy* core = proxy->coreProxy();
    QVERIFY(ProxyEventLog::waitFor([core] { return !core->streams().streamObject(0, RES_LOW); }));
}

void TestDvrProxy::setupAnsweredBeforeLastReleaseGetsNoClosedStream()
{
    auto proxy = readyProxy();
    QVERIFY(proxy);
    DvrStream* a = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(a && a->hasStream());
    // Another tile's setup is answered with the same object ...
    QString id;
    ProxyEventLog log(proxy.get());
    // This setup is answered with the stream a already holds, but no handle takes it yet.
    proxy->setupStream(0, DvrProxy::STREAM_RES_LOW, id, false, false);
    QVERIFY(log.wait(QStringLiteral("streamReady")));
    // ... and the last holder lets go before that tile takes its handle.
    a->close();
    // The stream was closed when a released it, so a handle made after that finds none. It must
    // not pick up the closed object.
    auto* late = new DvrStream(nullptr, proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(!late->hasStream());
    late->close();
    QCOMPARE(proxy->sharedStreamCount(), 0);
    // A setup after the close gets a stream again.
    DvrStream* again = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(again && again->hasStream());
    again->close();
}

void TestDvrProxy::handlesReleaseWithoutClose()
{
    auto proxy = readyProxy();
    QVERIFY(proxy);
    const int key = DvrProxy::streamKey(0, RES_LOW);
    DvrStream* a = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(a);
    // Deleting a handle directly, without close(), must still give its count back.
    delete a;   // never closed
    QCOMPARE(proxy->refCount(key), 0);

    // A tile that goes without closing its handles still gives them back.
    DvrStream* c = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(c && c->hasStream());
    auto* tile = new QObject;
    QPointer<DvrStream> b = new DvrStream(tile, proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QPointer<DvrStream> d = new DvrStream(tile, proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    // The count of 3 is c plus b and d, the two handles tied to the tile.
    QCOMPARE(proxy->refCount(key), 3);
    // Destroying the tile releases b's and d's counts (3 to 1, leaving c). The handles themselves
    // survive because the deletion list owns them.
    delete tile;
    QVERIFY(b && d);   // not deleted with the tile: the deletion list owns them
    QVERIFY(!b->hasStream() && !d->hasStream());
    QCOMPARE(proxy->refCount(key), 1);
    c->close();

    // The recorder's proxy goes first: the handles drop the stream with it.
    DvrStream* e = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(e && e->hasStream());
    // Destroying the proxy first must detach its handles' streams, leaving e still closable.
    proxy.reset();
    QVERIFY(!e->hasStream());
    e->close();
}

void TestDvrProxy::deletionListSweeps()
{
    // Port 1 and empty credentials: this proxy never connects, so these handles only exercise the
    // deletion list.
    DvrProxy proxy(QStringLiteral("127.0.0.1"), QStringLiteral("1"), QString(), QString(), QString(), 1000);
    QPointer<DvrStream> first = new DvrStream(nullptr, &proxy, 0, DvrProxy::STREAM_RES_LOW);
    QPointer<DvrStream> middle = new DvrStream(nullptr, &proxy, 1, DvrProxy::STREAM_RES_LOW);
    QPointer<DvrStream> last = new DvrStream(nullptr, &proxy, 2, DvrProxy::STREAM_RES_LOW);
    StreamDeletionList::sweep();   // an empty list: nothing happens
    first->close();
    middle->close();
    last->close();
    // Calling slotSS stands for the stream's stopped report. A closed handle with that report goes
    // on the next sweep, while the other two have counted one sweep each.
    QMetaObject::invokeMethod(middle, "slotSS");   // its stream reported stopped
    StreamDeletionList::sweep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!middle);
    QVERIFY(first && last);
    QCOMPARE(StreamDeletionList::sweepsOf(first), 1);
    QCOMPARE(StreamDeletionList::sweepsOf(last), 1);
    for (int i = 0; i < 9; ++i)
        StreamDeletionList::sweep();
    QCOMPARE(StreamDeletionList::sweepsOf(first), 10);
    // first and last have 10 sweeps here. last goes on the 11th because it is now stopped, and
    // first goes on its 12th.
    QMetaObject::invokeMethod(last, "slotSS");   // stopped after its tenth tick
    StreamDeletionList::sweep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!last);
    QVERIFY(first);
    StreamDeletionList::sweep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    // At exit every listed handle goes, whether its stream stopped or not.
    QPointer<DvrStream> running = new DvrStream(nullptr, &proxy, 0, DvrProxy::STREAM_RES_LOW);
    QPointer<DvrStream> stopped = new DvrStream(nullptr, &proxy, 1, DvrProxy::STREAM_RES_LOW);
    running->close();
    stopped->close();
    QMetaObject::invokeMethod(stopped, "slotSS");
    StreamDeletionList::sweep();   // the last sweep takes only the stopped one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(running && !stopped);
    // flush deletes listed handles at once, including one whose stream never reported stopped.
    StreamDeletionList::flush();
    QVERIFY(!running);
    QCOMPARE(StreamDeletionList::size(), 0);
}

void TestDvrProxy::audioPassesAsBytes()
{
    auto proxy = readyProxy();
    QVERIFY(proxy);
    DvrStream* a = openHandle(proxy.get(), 0, DvrProxy::STREAM_RES_LOW);
    QVERIFY(a && a->hasStream());
    QList<QByteArray> received;
    // The size argument must equal the byte count of the block. For four qint16 samples that is 8
    // bytes.
    connect(a, &DvrStream::nextAudioFrame, this, [&](QByteArray samples, int size) {
        QCOMPARE(samples.size(), size);
        received.append(samples);
    });
    auto* samples = new qint16[4]{1, -2, 300, -400};
    QVERIFY(a->startStream(QStringLiteral("tile")));
    a->sharedStream()->sendAudioFrame(samples, 8);
    // The block delivered to the GUI must be its own copy, because the sender's buffer is freed
    // before delivery. The values checked afterwards show it was copied.
    delete[] samples;   // the stream's buffer is gone before the GUI sees the block
    QVERIFY(ProxyEventLog::waitFor([&] { return !received.isEmpty(); }, 5000));
    QCOMPARE(received.size(), 1);
    const qint16* out = reinterpret_cast<const qint16*>(received.first().constData());
    QCOMPARE(out[2], qint16(300));
    QCOMPARE(out[3], qint16(-400));
    QVERIFY(a->stopStream());
    qint16 more[2] = {5, 6};
    // Audio sent after the handle stopped must not be passed on. Delivering posted events first
    // makes sure a queued block would have arrived before the count is checked.
    a->sharedStream()->sendAudioFrame(more, 4);   // stopped: not passed on
    QCoreApplication::sendPostedEvents();
    QCOMPARE(received.size(), 1);
    a->close();
}

QTEST_MAIN(TestDvrProxy)
#include "tst_dvrproxy.moc"
