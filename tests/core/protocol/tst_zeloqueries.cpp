// Recorder queries end to end against the test recorder: server time and
// recorded days, the web port with its probes, activity data and the
// backup estimate; and how a question's answer reaches whoever asked.
#include <QSemaphore>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "askandwait.h"
#include "QsLog.h"
#include "QsLogDest.h"
#include "queuedspy.h"
#include "signallog.h"
#include "testrecorder.h"
#include "testrecorderplayback.h"
#include "testrecorderqueries.h"
#include "testrecordervideo.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "protocol/zeloprotocol.h"
#include "protocol/zelorecordeddays.h"
#include "protocol/zelorecorderqueries.h"
#include "streams/zelostreambase.h"
#include "testsupport.h"

using namespace ZeloEnum;

namespace {

using RecordedDays = ZeloRecorderQueries::RecordedDays;
using WebPort = ZeloRecorderQueries::WebPort;

// Writes month, day and year in the same order as the recorder's time reply, e.g. 7 March 2014
// gives "3 7 2014", so the result can be searched for in serverDateTime().
QString dateFields(const QDate& d)
{
    return QStringLiteral("%1 %2 %3").arg(d.month()).arg(d.day()).arg(d.year());
}

} // namespace

// End-to-end queries through a live proxy against a fresh test recorder for each test.
class TestZeloQueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void serverTimeSetsOffset();
    void recordedDaysAlignedToLocalDate_data();
    void recordedDaysAlignedToLocalDate();
    void webPort_data();
    void webPort();
    void webPortProbePauseEndsWithProxy();
    void activityData_data();
    void activityData();
    void activityForClosedStreamIsDropped();
    void activityRefusalKeepsTheConnection_data();
    void activityRefusalKeepsTheConnection();
    void requestsNamingAFreedStreamAreDropped();
    void backupEstimate_data();
    void backupEstimate();
    void queriesLogNoSecrets();
    void answerArrivesOnAskersThread();
    void answerToDeletedContextIsDropped();
    void offlineRecorderAnswersWithError();

private:
    // Returns null if the proxy has not signalled dvrReady within 10 s, so callers only need
    // QVERIFY(proxy).
    std::unique_ptr<ZeloDvrProxy> connectProxy();
    // Opens the low-resolution stream of camera 0 and returns it, or null on a timeout or on any
    // error other than ERR_NONE.
    ZeloStreamBase* openStream(ZeloDvrProxy* proxy);

    // Recreated in init() and destroyed in cleanup(), so every test starts with a fresh recorder
    // and its default replies.
    std::unique_ptr<TestRecorder> recorder;
    std::unique_ptr<TestRecorderQueries> queries;
    // Owned by the logger once it is added; take() empties it, so each read returns only the lines
    // logged since the previous read.
    MemoryDestination* log = nullptr;
};

void TestZeloQueries::initTestCase()
{
    // Queued signals and QueuedSpy carry eErrorType values and ZeloFrame across threads, so their
    // metatypes must be registered before any proxy runs.
    ZeloEnum::registerMetaTypes();
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    log = new MemoryDestination;   // kept by the logger for the process
    QsLogging::Logger::instance().addDestination(log);
    // Debug level makes sure every request line that is logged reaches the destination checked in
    // queriesLogNoSecrets.
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_DEBUG);
    // No periodic polls: every query here is asked for explicitly.
    ZeloConnectionManager::setTickIntervalMs(60000);
    // 3 s connect and I/O timeouts keep the offline and refusal cases well inside the 10 s waits
    // used by the tests.
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    t.ioMs = 3000;
    ZeloChannel::setTimeouts(t);
}

void TestZeloQueries::init()
{
    // Four cameras are available to each test.
    recorder.reset(new TestRecorder);
    recorder->setCameras(TestRecorder::makeCameras(4));
    queries.reset(new TestRecorderQueries(recorder.get()));
    // A recorder that fails to listen would make every connection fail, so the test stops here.
    QVERIFY(recorder->listen());
    ZeloRecorderQueries::WebPortProbe probe;
    probe.connectMs = 2000;
    probe.retryPauseMs = 50;
    probe.disconnectMs = 1000;
    // By default the fallback is a closed port, so only tests that reset it to the web server see
    // a fallback succeed.
    probe.fallbackPort = TestRecorderQueries::closedPort();
    ZeloRecorderQueries::setWebPortProbe(probe);
    // Drains whatever the previous test logged.
    log->take();
}

void TestZeloQueries::cleanup()
{
    // The queries object was built on the recorder, so it is released first.
    queries.reset();
    recorder.reset();
}

std::unique_ptr<ZeloDvrProxy> TestZeloQueries::connectProxy()
{
    auto proxy = std::make_unique<ZeloDvrProxy>(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                                QStringLiteral("admin"), QStringLiteral("1234"),
                                                QStringLiteral("Test"), true);
    // The spy is attached before connectToDvr so that an early dvrReady cannot be missed.
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    if (!ready.wait(1, 10000))
        return nullptr;
    return proxy;
}

ZeloStreamBase* TestZeloQueries::openStream(ZeloDvrProxy* proxy)
{
    // The spy is attached before the request, as in connectProxy.
    QueuedSpy ready(&proxy->streams(), SIGNAL(streamReady(ZeloEnum::eErrorType,int,ZeloEnum::eResolutionType,QString)));
    QString id;
    proxy->setupStreamAsync(0, RES_LOW, id, false, true);
    // The first argument of streamReady is the error; any value other than ERR_NONE counts as a
    // failure, like a timeout.
    if (!ready.wait(1, 10000) || ready.first().at(0).value<ZeloEnum::eErrorType>() != ERR_NONE)
        return nullptr;
    return proxy->streams().streamObject(0, RES_LOW);
}

// --- server time and recorded days -------------------------------------------------

void TestZeloQueries::serverTimeSetsOffset()
{
    // -300 minutes must become -18000 seconds (-300 × 60).
    recorder->setServerTime(3, 7, 2014, -300);
    auto proxy = connectProxy();
    QVERIFY(proxy);
    QCOMPARE(proxy->queries().gmtOffsetSecs(), -18000);
    // The stored date text starts with a space and then the fields as the recorder sent them.
    QVERIFY(proxy->queries().serverDateTime().startsWith(QStringLiteral(" 3 7 2014 ")));

    // The recorded days ask for the server time first; the recorder's "1"
    // is its own date, so the date was read.
    recorder->setServerTime(3, 7, 2014, 120);
    const QDate recorderDate(2014, 3, 7);
    recorder->setRecordedDays(QStringLiteral("1"));
    // askAndWait gives nothing on a timeout, hence the QVERIFY before the answer is used.
    std::optional<RecordedDays> days = askAndWait(proxy.get(), &ZeloRecorderQueries::recordedDays);
    QVERIFY(days);
    QCOMPARE(days->error, ERR_NONE);
    QCOMPARE(days->days.sorted(), QList<QDate>{recorderDate});
    // The second time reply, +120 minutes, replaced the offset: 120 × 60 = 7200.
    QCOMPARE(proxy->queries().gmtOffsetSecs(), 7200);
    QVERIFY(proxy->queries().serverDateTime().startsWith(QLatin1Char(' ')));

    // Eight tokens are not a server time: nothing stored.
    recorder->setServerTime(4, 1, 2015, 300);
    // The override covers a single reply; the command plus seven fields is eight tokens, one short
    // of a full time reply.
    recorder->setReplyOverride(QStringLiteral("get_server_date_time"), "get_server_date_time 4 1 2015 1 2 3 0\n", 1);
    days = askAndWait(proxy.get(), &ZeloRecorderQueries::recordedDays);
    QVERIFY(days);
    // No date: the days as sent, counted from our own date.
    QCOMPARE(days->days.sorted(), QList<QDate>{QDate::currentDate()});
    // Offset and date still hold the values from the last good reply.
    QCOMPARE(proxy->queries().gmtOffsetSecs(), 7200);
    QVERIFY(proxy->queries().serverDateTime().startsWith(QStringLiteral(" 3 7 2014 ")));
}

void TestZeloQueries::recordedDaysAlignedToLocalDate_data()
{
    // The days string is read back from the recorder's date: a '1' at index i means i days before
    // it. The rows shift that date relative to the local one.
    QTest::addColumn<int>("recorderAhead");   // days the recorder's date is ahead of the local one
    QTest::addColumn<QString>("days");        // as the recorder sends them
    QTest::addColumn<bool>("timeWorks");
    QTest::addColumn<QList<int>>("expected");   // recorded days, as days before the local date
    QTest::newRow("same day") << 0 << "1101" << true << QList<int>{0, 1, 3};
    // One day behind: indexes 0, 1 and 3 of "1101" are 1, 2 and 4 days before the local date.
    QTest::newRow("recorder a day behind") << -1 << "1101" << true << QList<int>{1, 2, 4};
    QTest::newRow("recorder three days behind") << -3 << "1" << true << QList<int>{3};
    // One day ahead: indexes 0, 1 and 3 land at -1, 0 and 2; the future day -1 is dropped, leaving
    // {0, 2}.
    QTest::newRow("recorder a day ahead") << 1 << "1101" << true << QList<int>{0, 2};
    // Four days ahead puts every '1' of "1101" in the future, so nothing remains.
    QTest::newRow("ahead by the whole string") << 4 << "1101" << true << QList<int>{};
    QTest::newRow("ahead by more") << 9 << "1101" << true << QList<int>{};
    QTest::newRow("nothing recorded") << 0 << "0000" << true << QList<int>{};
    // When the time query fails, the string is counted from the local date, as with no shift at
    // all.
    QTest::newRow("server time unusable") << 2 << "1101" << false << QList<int>{0, 1, 3};
}

void TestZeloQueries::recordedDaysAlignedToLocalDate()
{
    QFETCH(int, recorderAhead);
    QFETCH(QString, days);
    QFETCH(bool, timeWorks);
    // The recorder's date is the local date moved by recorderAhead days.
    const QDate date = QDate::currentDate().addDays(recorderAhead);
    recorder->setServerTime(date.month(), date.day(), date.year(), 60);
    recorder->setRecordedDays(days);
    auto proxy = connectProxy();
    QVERIFY(proxy);
    // The offset stored at connect time: 60 minutes is 3600 seconds.
    QCOMPARE(proxy->queries().gmtOffsetSecs(), 3600);
    if (!timeWorks) {
        // A changed offset of -60 would show up as -3600 if the refused query stored anything; the
        // override has no count, so every time query from now on fails.
        recorder->setServerTime(date.month(), date.day(), date.year(), -60);
        recorder->setReplyOverride(QStringLiteral("get_server_date_time"), "ERROR\n");
    }
    // Clearing the requests leaves only the lines sent for this one question.
    recorder->clearRequests();
    const std::optional<RecordedDays> answer = askAndWait(proxy.get(), &ZeloRecorderQueries::recordedDays);
    QVERIFY(answer);
    QCOMPARE(answer->error, ERR_NONE);
    QFETCH(QList<int>, expected);
    ZeloRecordedDays want;
    // The expected dates are counted back from today.
    for (int before : std::as_const(expected))
        want.insert(QDate::currentDate().addDays(-before));
    QCOMPARE(answer->days.sorted(), want.sorted());
    // Server time first, then the days with their "-1".
    QCOMPARE(recorder->requestLines(), (QStringList{QStringLiteral("get_server_date_time S3ss10n"),
                                                    QStringLiteral("backup_get_recorded_days S3ss10n -1")}));
    // The offset is still the one from connect time, in both the refused case and the working one,
    // since the recorder's offset is 60 in both.
    QCOMPARE(proxy->queries().gmtOffsetSecs(), 3600);   // a failed time query stores nothing
    if (timeWorks)
        QVERIFY(proxy->queries().serverDateTime().contains(dateFields(date)));
}

// --- web port -----------------------------------------------------------------------

void TestZeloQueries::webPort_data()
{
    // A raw reply makes the proxy see a refusal or an unusable port, in which case no probe runs.
    QTest::addColumn<QString>("reported");     // "web", "closed" or a raw reply
    QTest::addColumn<bool>("fallbackOpen");
    QTest::addColumn<int>("reach");            // WebPort::Reach
    QTest::addColumn<QString>("answer");       // "web", "closed" or literal
    QTest::newRow("reported port answers") << "web" << true << int(WebPort::Reachable) << "web";
    QTest::newRow("fallback answers") << "closed" << true << int(WebPort::FallbackReachable) << "fallback";
    QTest::newRow("neither answers") << "closed" << false << int(WebPort::Unreachable) << "closed";
    // For an unusable reply the reach stays Reachable and the port is empty, so no warning is
    // raised.
    QTest::newRow("query refused") << "ERROR\n" << true << int(WebPort::Reachable) << "";
    QTest::newRow("no port number") << "get_dvr_http_port 80x\n" << true << int(WebPort::Reachable) << "";
    QTest::newRow("port out of range") << "get_dvr_http_port 70000\n" << true << int(WebPort::Reachable) << "";
}

void TestZeloQueries::webPort()
{
    QFETCH(QString, reported);
    QFETCH(bool, fallbackOpen);
    QFETCH(QString, answer);
    // 0 means the web server could not start.
    const quint16 web = queries->startWebServer();
    QVERIFY(web != 0);
    const quint16 closed = TestRecorderQueries::closedPort();
    ZeloRecorderQueries::WebPortProbe probe = ZeloRecorderQueries::webPortProbe();
    // The fallback is either the live web server or a closed port, depending on the row.
    probe.fallbackPort = fallbackOpen ? web : TestRecorderQueries::closedPort();
    ZeloRecorderQueries::setWebPortProbe(probe);
    if (reported == QLatin1String("web"))
        recorder->setHttpPort(web);
    else if (reported == QLatin1String("closed"))
        recorder->setHttpPort(closed);
    else
        recorder->setReplyOverride(QStringLiteral("get_dvr_http_port"), reported.toUtf8());

    auto proxy = connectProxy();
    QVERIFY(proxy);
    std::optional<WebPort> port;
    QObject context;
    // The answer is captured through the context object; it arrives later, while the event loop
    // runs.
    proxy->ask(&ZeloRecorderQueries::webPort, &context, [&port](const WebPort& a) { port = a; });
    // Queued behind the probes, answered after them.
    QVERIFY(askAndWait(proxy.get(), &ZeloRecorderQueries::recordedDays));
    QVERIFY(port);
    QTEST(int(port->reach), "reach");

    // "fallback" also expects the web server's port number, because that server is the one the
    // fallback reached.
    const QString expected = answer == QLatin1String("web") ? QString::number(web)
        : answer == QLatin1String("closed")                 ? QString::number(closed)
        : answer == QLatin1String("fallback")               ? QString::number(web)
                                                            : answer;
    QCOMPARE(port->port, expected);
    if (port->reach != WebPort::Reachable) {
        // The warning names the recorder and the port it reported.
        QCOMPARE(port->host, QStringLiteral("127.0.0.1"));
        // The reported port is the closed one in both non-reachable rows.
        QCOMPARE(port->reportedPort, QString::number(closed));
    }
    // Probes reach the web server only when it is the one to be tried.
    QTRY_COMPARE_WITH_TIMEOUT(queries->webConnections(), answer == QLatin1String("web")
                              || answer == QLatin1String("fallback") ? 1 : 0, 5000);
}

void TestZeloQueries::webPortProbePauseEndsWithProxy()
{
    // A long pause between two probes must not hold the proxy's
    // destruction: the pause ends when the proxy goes.
    ZeloRecorderQueries::WebPortProbe probe = ZeloRecorderQueries::webPortProbe();
    // Two minutes is far longer than the limit checked at the end.
    probe.retryPauseMs = 120000;
    ZeloRecorderQueries::setWebPortProbe(probe);
    // The reported port is closed, so the first probe fails and the probe sequence enters its
    // pause.
    recorder->setHttpPort(TestRecorderQueries::closedPort());
    auto proxy = connectProxy();
    QVERIFY(proxy);
    QObject context;
    proxy->ask(&ZeloRecorderQueries::webPort, &context, [](const WebPort&) {});
    // Waiting for the port query means the probe sequence has started before the proxy is
    // destroyed.
    QVERIFY(recorder->waitForRequest(QStringLiteral("get_dvr_http_port"), 5000));
    QElapsedTimer timer;
    timer.start();
    proxy.reset();
    // 60 s is half the pause; destruction that waited for the pause to end would exceed it.
    QVERIFY2(timer.elapsed() < 60000, "the probe pause held the proxy's destruction");
}

// --- activity data ------------------------------------------------------------------------

void TestZeloQueries::activityData_data()
{
    // minorVersion -1 switches the recorder to 2.4, which lacks the feature; the other rows keep
    // its default 3.0.
    QTest::addColumn<int>("minorVersion");   // 3.0 has the activity feature, 2.4 not
    QTest::addColumn<int>("samples");
    QTest::addColumn<QByteArray>("reply");   // replaces the recorder's own when set
    QTest::addColumn<int>("length");         // of the delivered frame; 1 = no data
    // Without an override the frame length equals the number of samples asked for.
    QTest::newRow("7200 samples") << 0 << 7200 << QByteArray() << 7200;
    QTest::newRow("86400 samples") << 0 << 86400 << QByteArray() << 86400;
    // The reply is a decimal length, a space, then that many bytes; 990000 is the largest length
    // accepted.
    QTest::newRow("990000 bytes accepted") << 0 << 1 << QByteArray("990000 ") + QByteArray(990000, 'a') << 990000;
    QTest::newRow("990001 bytes refused") << 0 << 1 << QByteArray("990001 ") + QByteArray(990001, 'a') << 1;
    // A length of 0 or -1 delivers a frame of length 1, meaning no data.
    QTest::newRow("length 0") << 0 << 1 << QByteArray("0 ") << 1;
    QTest::newRow("length -1") << 0 << 1 << QByteArray("-1 x") << 1;
    QTest::newRow("no activity feature") << -1 << 7200 << QByteArray() << 1;
}

void TestZeloQueries::activityData()
{
    QFETCH(int, minorVersion);
    QFETCH(int, samples);
    QFETCH(QByteArray, reply);
    QFETCH(int, length);
    if (minorVersion < 0)
        recorder->setVersion(2, 4, 1);
    // 330 minutes must appear as a 19800-second UTC offset on the timestamp.
    recorder->setServerTime(1, 2, 2020, 330);
    TestRecorderVideo video(recorder.get());
    // Gives camera 0 a video source so that openStream can succeed.
    video.setSource(0, 1, TestRecorderVideo::jpeg({QByteArray("\xff\xd8\xff\xd9", 4)}));
    auto proxy = connectProxy();
    QVERIFY(proxy);
    ZeloStreamBase* stream = openStream(proxy.get());
    QVERIFY(stream);
    if (!reply.isEmpty())
        recorder->setReplyOverride(QStringLiteral("get_camera_activity"), reply, 1);

    QueuedSpy received(&stream->playback(), SIGNAL(receivedActivityData(ZeloFrame,QDateTime)));
    recorder->clearRequests();
    const qint64 start = 1577923200;   // 2020-01-02 00:00:00 in the recorder's epoch
    // Asks for one day (86400 s) from start, in the given number of samples.
    proxy->getActivityGraphDataAsync(stream, 0, start, 86400, samples);
    QVERIFY(received.wait(1, 10000));
    const ZeloFrame frame = received.first().at(0).value<ZeloFrame>();
    const QDateTime stamp = received.first().at(1).toDateTime();
    QCOMPARE(frame.type(), FRAME_ACTIVITY);
    QCOMPARE(frame.length(), length);
    // The timestamp is the requested start converted from seconds to milliseconds.
    QCOMPARE(stamp.toMSecsSinceEpoch(), start * 1000);
    QCOMPARE(stamp.offsetFromUtc(), 330 * 60);
    if (length > 1) {
        QCOMPARE(frame.width(), 86400);
        // The expected bytes are the recorder's own block or, with an override, the bytes after
        // the first space (the length prefix).
        const QByteArray expected = reply.isEmpty() ? TestRecorderQueries::activityBlock(0, start, 86400, samples)
                                                    : reply.mid(reply.indexOf(' ') + 1);
        QVERIFY(QByteArray::fromRawData(reinterpret_cast<const char*>(frame.data()), frame.length()) == expected);
        // Only one request, carrying the session id, camera 0, the start, the span and the sample
        // count.
        QCOMPARE(recorder->requestLines(),
                 QStringList{QStringLiteral("get_camera_activity S3ss10n 0 %1 86400 %2").arg(start).arg(samples)});
    } else if (minorVersion < 0) {
        // Without the feature the query is never sent to the recorder.
        QVERIFY(!recorder->requestCommands().contains(QStringLiteral("get_camera_activity")));
    }
    // Every row, data or not, delivers exactly one frame.
    QCOMPARE(received.size(), 1);
}

void TestZeloQueries::activityForClosedStreamIsDropped()
{
    TestRecorderVideo video(recorder.get());
    video.setSource(0, 1, TestRecorderVideo::jpeg({QByteArray("\xff\xd8\xff\xd9", 4)}));
    auto proxy = connectProxy();
    QVERIFY(proxy);
    ZeloStreamBase* stream = openStream(proxy.get());
    QVERIFY(stream);
    // The stream is closed (and freed) before the query runs: the query
    // must notice instead of answering through a dead object.
    proxy->closeStreamAsync(stream);
    // The stream passed here has already been scheduled for closing.
    proxy->getActivityGraphDataAsync(stream, 0, 1577923200, 86400, 7200);
    // The webPort question is queued after the activity request, so its answer means the activity
    // request has been dealt with.
    QVERIFY(askAndWait(proxy.get(), &ZeloRecorderQueries::webPort));
    QVERIFY(!recorder->requestCommands().contains(QStringLiteral("get_camera_activity")));
}

// A recorder that refuses a camera's activity, or has none to send, keeps
// the connection: the playback asked for right behind it (the next tile of
// the playback viewer) still opens. A reply that breaks the framing ends the
// connection, and what was queued behind it fails.
void TestZeloQueries::activityRefusalKeepsTheConnection_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("playback");   // the answer to the playback set up behind it
    // Each row holds back the activity reply so that the playback request is queued behind it.
    QTest::newRow("refused") << QByteArray("ERROR\n") << int(ERR_NONE);
    QTest::newRow("nothing to send") << QByteArray("0 ") << int(ERR_NONE);
    QTest::newRow("length beyond the bound") << QByteArray("990001 ") + QByteArray(990001, 'a')
                                             << int(ERR_CONNECTION_FAILED);
}

void TestZeloQueries::activityRefusalKeepsTheConnection()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, playback);
    TestRecorderVideo video(recorder.get());
    video.setSource(0, 1, TestRecorderVideo::jpeg({QByteArray("\xff\xd8\xff\xd9", 4)}));
    TestRecorderPlayback recorded(recorder.get());
    // Every activity request gets the row's fixed reply.
    recorder->setHandler(QStringLiteral("get_camera_activity"), [reply](const QStringList&) { return reply; });
    // Held replies stay with the recorder until they are released, so the playback can be queued
    // before the activity answer is read.
    recorder->holdReplies(QStringLiteral("get_camera_activity"));
    auto proxy = connectProxy();
    QVERIFY(proxy);
    ZeloStreamBase* stream = openStream(proxy.get());
    QVERIFY(stream);
    QueuedSpy activity(&stream->playback(), SIGNAL(receivedActivityData(ZeloFrame,QDateTime)));
    QueuedSpy ready(&stream->playback(), SIGNAL(playbackStreamContextReady(eErrorType,QString)));

    stream->getActivityGraphData(0, 1577923200, 86400, 7200);
    // The playback is queued while the activity's reply is still on its way.
    QVERIFY(recorder->waitForHeldReplies(1, 10000));
    // goPlayback only queues the request and returns ERR_NONE at once; its real outcome arrives on
    // playbackStreamContextReady.
    QCOMPARE(stream->goPlayback(SPEED_1X, 1577923200000LL, SEEK_ABSOLUTE, QStringLiteral("tile-b")), ERR_NONE);
    // Exactly one reply, the activity's, was held.
    QCOMPARE(recorder->releaseHeldReplies(), 1);
    QVERIFY(activity.wait(1, 10000));
    // All three rows end with a one-byte frame, which means no activity data.
    QCOMPARE(activity.first().at(0).value<ZeloFrame>().length(), 1);   // no data
    QVERIFY(ready.wait(1, 10000));
    QCOMPARE(int(ready.first().at(0).value<eErrorType>()), playback);
    if (playback == ERR_NONE)
        QCOMPARE(recorder->connectionCount(), 1);
}

void TestZeloQueries::requestsNamingAFreedStreamAreDropped()
{
    // The GUI still holds a stream pointer after the close has freed the
    // stream: no request built from it may follow it (under ASan a guard
    // made from it is a use after free), and none may reach the recorder.
    TestRecorderVideo video(recorder.get());
    video.setSource(0, 1, TestRecorderVideo::jpeg({QByteArray("\xff\xd8\xff\xd9", 4)}));
    auto proxy = connectProxy();
    QVERIFY(proxy);
    for (int round = 0; round < 3; ++round) {
        ZeloStreamBase* stream = openStream(proxy.get());
        QVERIFY(stream);
        // The QPointer is the only handle that notices when the stream is freed.
        QPointer<ZeloStreamBase> alive(stream);   // taken while the stream is registered
        proxy->closeStreamAsync(stream);
        // Waits until the close has freed the stream before it is used again.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 10000);
        recorder->clearRequests();

        // Each of the calls below names the freed stream.
        proxy->getActivityGraphDataAsync(stream, 0, 1577923200, 86400, 7200);
        proxy->enableStreamAsync(stream, true);
        proxy->closeStreamAsync(stream);
        proxy->setupPlaybackAsync(stream, SPEED_1X, 1577923200000LL, SEEK_ABSOLUTE, QStringLiteral("tile"));
        proxy->changePlaybackAsync(stream, nullptr, SPEED_2X, 0, SEEK_NONE);
        proxy->pausePlaybackAsync(stream, nullptr);
        proxy->advanceFramePlaybackAsync(stream, nullptr, 1);
        proxy->closePlaybackAsync(stream, nullptr);
        // The resolution change does not depend on the stream, so it still reaches the recorder
        // once.
        proxy->executeEPTZChangeResCommand(RES_HIGH, 0, QStringLiteral("Camera 1"), stream, int(RES_LOW));

        // Runs after everything above.
        QVERIFY(askAndWait(proxy.get(), &ZeloRecorderQueries::webPort));
        const QStringList commands = recorder->requestCommands();
        // The resolution change goes without its stream; nothing else is sent.
        QCOMPARE(commands.count(QStringLiteral("change_resolution")), 1);
        for (const char* command : {"get_camera_activity", "start_stream", "stop_stream", "open_play_streaming",
                                    "start_play_streaming", "frame_advance_play_streaming", "close_play_streaming"})
            QVERIFY2(!commands.contains(QLatin1String(command)), command);
    }
}

// --- backup estimate ------------------------------------------------------------------------

void TestZeloQueries::backupEstimate_data()
{
    // minorVersion -1 selects a 2.5 recorder without backup; 1 sets camera 31's estimate to 0.
    QTest::addColumn<int>("minorVersion");
    QTest::addColumn<QList<int>>("cameras");
    QTest::addColumn<QByteArray>("totalReply");   // replaces the total's reply when set
    QTest::addColumn<bool>("asked");              // false: no backup, nothing asked
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QList<int>>("withVideo");
    QTest::addColumn<QStringList>("noVideo");
    // Number of backup_estimate_size requests: one for the total, plus one per camera when the
    // total is positive.
    QTest::addColumn<int>("queries");             // backup_estimate_size requests sent
    // Mask 0b101: total 4096 + 0 = 4096. Both cameras are then queried, three requests in all;
    // camera 2 (named "Camera 3") has no video.
    QTest::newRow("cameras 0 and 2, 2 empty")
        << 0 << QList<int>{0, 2} << QByteArray() << true << qint64(4096) << QList<int>{0}
        << QStringList{"Camera 3"} << 3;
    // A total of 0 ends the query after the first request.
    QTest::newRow("total 0: no per-camera query")
        << 0 << QList<int>{2} << QByteArray() << true << qint64(0) << QList<int>{} << QStringList{} << 1;
    // 2000 + 5000 + 300 = 7300 over bits 1, 31 and 40, then one request per camera: four in all.
    QTest::newRow("cameras 31 and 40: bit n for camera n")
        << 0 << QList<int>{1, 31, 40} << QByteArray() << true << qint64(7300) << QList<int>{1, 31, 40}
        << QStringList{} << 4;
    // Total 0 + 300 = 300; camera 31 is reported without video under an empty name.
    QTest::newRow("camera 31 empty, camera 40 with video")
        << 1 << QList<int>{31, 40} << QByteArray() << true << qint64(300) << QList<int>{40}
        << QStringList{QString()} << 3;   // the test recorder names no camera 31
    // A refused total gives size -1 and no further requests.
    QTest::newRow("total refused")
        << 0 << QList<int>{0} << QByteArray("ERROR\n") << true << qint64(-1) << QList<int>{} << QStringList{} << 1;
    QTest::newRow("no backup feature")
        << -1 << QList<int>{0} << QByteArray() << false << qint64(0) << QList<int>{} << QStringList{} << 0;
}

void TestZeloQueries::backupEstimate()
{
    QFETCH(int, minorVersion);
    QFETCH(QList<int>, cameras);
    QFETCH(QByteArray, totalReply);
    QFETCH(bool, asked);
    QFETCH(QList<int>, withVideo);
    if (minorVersion < 0)
        recorder->setVersion(2, 5, 1);   // features 31: no backup
    queries->setEstimate(0, 4096);
    queries->setEstimate(1, 2000);
    queries->setEstimate(2, 0);
    queries->setEstimate(31, minorVersion == 1 ? 0 : 5000);
    queries->setEstimate(40, 300);
    auto proxy = connectProxy();
    QVERIFY(proxy);
    if (!totalReply.isEmpty())
        recorder->setReplyOverride(QStringLiteral("backup_estimate_size"), totalReply, 1);
    qint64 mask = 0;
    for (int camera : cameras)
        mask |= qint64(quint64(1) << camera);
    qint64 expectedMask = 0;
    for (int camera : withVideo)
        expectedMask |= qint64(quint64(1) << camera);
    // A one-camera query of camera 31 keeps the recorder's signed form.
    QCOMPARE(ZeloProtocol::cameraBit(31), qint64(Q_INT64_C(-2147483648)));

    recorder->clearRequests();
    const auto estimate = askAndWait(proxy.get(), [mask](ZeloRecorderQueries& q) {
        // The mask, a start value and a span of 3600 go out unchanged, as the expected request
        // line shows.
        return q.backupEstimate(mask, Q_INT64_C(157792320000000), 3600);
    });
    QVERIFY(estimate);
    // The feature error appears exactly when nothing was asked.
    QCOMPARE(estimate->error == ERR_FEATURE_NOT_SUPPORTED, !asked);
    if (asked) {
        // A non-negative size goes together with ERR_NONE, and -1 with an error.
        QCOMPARE(estimate->error == ERR_NONE, estimate->size >= 0);
        QCOMPARE(estimate->cameraMask, expectedMask);
        QTEST(estimate->size, "total");
        QTEST(QStringList(estimate->noVideoCameras), "noVideo");
    }
    const QStringList lines = recorder->requestLines().filter(QStringLiteral("backup_estimate_size"));
    QTEST(int(lines.size()), "queries");
    if (!lines.isEmpty())
        QCOMPARE(lines.first(), QStringLiteral("backup_estimate_size S3ss10n %1 157792320000000 3600").arg(mask));
}

// --- logging --------------------------------------------------------------------------------

void TestZeloQueries::queriesLogNoSecrets()
{
    TestRecorderVideo video(recorder.get());
    video.setSource(0, 1, TestRecorderVideo::jpeg({QByteArray("\xff\xd8\xff\xd9", 4)}));
    auto proxy = connectProxy();
    QVERIFY(proxy);
    ZeloStreamBase* stream = openStream(proxy.get());
    QVERIFY(stream);
    QueuedSpy activity(&stream->playback(), SIGNAL(receivedActivityData(ZeloFrame,QDateTime)));
    // Drops the connect and stream-setup lines so that only these queries are checked.
    log->take();
    QObject context;
    proxy->getActivityGraphDataAsync(stream, 0, 1577923200, 86400, 7200);
    proxy->ask([](ZeloRecorderQueries& q) { return q.backupEstimate(ZeloProtocol::cameraBit(0), 5, 60); }, &context,
               [](const ZeloRecorderQueries::BackupEstimate&) {});
    proxy->ask(&ZeloRecorderQueries::recordedDays, &context, [](const RecordedDays&) {});
    // The webPort answer comes after the three queued questions, so they have all run by then.
    QVERIFY(askAndWait(proxy.get(), &ZeloRecorderQueries::webPort));
    QCOMPARE(activity.size(), 1);
    // Last, an unusable binary reply: its bytes must not reach the log as text.
    recorder->setReplyOverride(QStringLiteral("get_camera_activity"), "12345678901 \x01secret-bytes", 1);
    proxy->getActivityGraphDataAsync(stream, 0, 1577923200, 86400, 7200);
    // The second activity emission is the rejected reply.
    QVERIFY(activity.wait(2, 10000));
    const QStringList lines = log->take();
    for (const QString& line : lines) {
        QVERIFY2(!line.contains(QStringLiteral("S3ss10n")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("secret-bytes")), qPrintable(line));
        // Request lines with their session id must not be logged for these commands.
        QVERIFY2(!line.contains(QStringLiteral("get_camera_activity S")), qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("backup_estimate_size S")), qPrintable(line));
    }
    // The port query is logged, which shows that logging was active during the test.
    QVERIFY(!lines.filter(QStringLiteral("get_dvr_http_port")).isEmpty());   // this one is logged
}

// --- asking ---------------------------------------------------------------------------------

void TestZeloQueries::answerArrivesOnAskersThread()
{
    const quint16 web = queries->startWebServer();
    QVERIFY(web != 0);
    // The reported port is the live web server, so the answer should be Reachable.
    recorder->setHttpPort(web);
    auto proxy = connectProxy();
    QVERIFY(proxy);
    // The asker lives on a thread of its own, neither this one nor the
    // proxy's, and asks from there.
    QThread askerThread;
    askerThread.start();
    QObject asker;
    // The asker's thread affinity decides where the callback runs.
    asker.moveToThread(&askerThread);
    // Handed over under a standard mutex, which the thread checker sees.
    std::mutex mutex;
    std::condition_variable answeredCondition;
    int answers = 0;
    QThread* answeredOn = nullptr;
    WebPort port;
    // The functor runs in the asker's thread, since the object lives there, so the ask is made
    // from that thread.
    QMetaObject::invokeMethod(&asker, [&] {
        proxy->ask(&ZeloRecorderQueries::webPort, &asker, [&](const WebPort& a) {
            std::lock_guard<std::mutex> lock(mutex);
            answeredOn = QThread::currentThread();
            port = a;
            ++answers;
            answeredCondition.notify_all();
        });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Waits up to 10 s; the predicate guards against spurious wakeups.
        QVERIFY(answeredCondition.wait_for(lock, std::chrono::seconds(10), [&] { return answers > 0; }));
        // The answer ran in the asker's thread, not the test's or the proxy's.
        QCOMPARE(answeredOn, &askerThread);
        QCOMPARE(port.port, QString::number(web));
        QCOMPARE(int(port.reach), int(WebPort::Reachable));
    }
    // The thread is stopped before the locals that the callbacks capture go out of scope.
    askerThread.quit();
    QVERIFY(askerThread.wait(10000));
    std::lock_guard<std::mutex> lock(mutex);
    // Checked after the thread has ended, so a late second answer would be counted.
    QCOMPARE(answers, 1);   // one question, one answer
}

void TestZeloQueries::answerToDeletedContextIsDropped()
{
    const quint16 web = queries->startWebServer();
    recorder->setHttpPort(web);
    auto proxy = connectProxy();
    QVERIFY(proxy);
    int ran = 0;

    // Gone while the recorder is still answering.
    recorder->holdReplies(QStringLiteral("get_dvr_http_port"));
    auto* doomed = new QObject;
    proxy->ask(&ZeloRecorderQueries::webPort, doomed, [&ran](const WebPort&) { ++ran; });
    // One held reply means the question has reached the recorder.
    QTRY_COMPARE_WITH_TIMEOUT(recorder->heldReplyCount(), 1, 10000);
    // Deleted before the answer exists; its callback must never run.
    delete doomed;
    QCOMPARE(recorder->releaseHeldReplies(), 1);

    // Gone while the answer waits in this thread's queue: a second question,
    // answered on another thread while this one runs no event loop, is
    // answered after the first.
    auto* late = new QObject;
    proxy->ask(&ZeloRecorderQueries::webPort, late, [&ran](const WebPort&) { ++ran; });
    QThread markerThread;
    markerThread.start();
    QObject marker;
    marker.moveToThread(&markerThread);
    QSemaphore markerAnswered;
    // The marker's answer runs in another thread and follows the answer for late, so once it is
    // released the answer for late is already posted to this thread.
    proxy->ask(&ZeloRecorderQueries::webPort, &marker, [&](const WebPort&) { markerAnswered.release(); });
    QVERIFY(markerAnswered.tryAcquire(1, 20000));
    delete late;
    // Delivers the posted answer now, after late is gone; a callback that ran would raise ran.
    QCoreApplication::sendPostedEvents();
    markerThread.quit();
    QVERIFY(markerThread.wait(10000));

    // The same questions with their context alive are answered.
    const std::optional<WebPort> alive = askAndWait(proxy.get(), &ZeloRecorderQueries::webPort);
    QVERIFY(alive);
    QCOMPARE(alive->port, QString::number(web));
    // Neither deleted context received its answer.
    QCOMPARE(ran, 0);
}

void TestZeloQueries::offlineRecorderAnswersWithError()
{
    recorder->setRecordedDays(QStringLiteral("11"));
    auto proxy = connectProxy();
    QVERIFY(proxy);
    QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
    // With no listener the proxy cannot reconnect, so each question below must fail.
    recorder->stopListening();
    recorder->dropConnections();
    QVERIFY(closed.wait(1, 10000));
    recorder->clearRequests();

    // The question gets an answer with an error instead of waiting forever.
    const std::optional<RecordedDays> days = askAndWait(proxy.get(), &ZeloRecorderQueries::recordedDays);
    QVERIFY(days);
    QVERIFY(days->error != ERR_NONE);
    QVERIFY(days->days.isEmpty());
    const std::optional<WebPort> port = askAndWait(proxy.get(), &ZeloRecorderQueries::webPort);
    QVERIFY(port);
    QVERIFY(port->port.isEmpty());
    const auto estimate = askAndWait(proxy.get(), [](ZeloRecorderQueries& q) {
        return q.backupEstimate(ZeloProtocol::cameraBit(0), 5, 60);
    });
    QVERIFY(estimate);
    QVERIFY(estimate->error != ERR_NONE);
    // The estimate reports -1 as its size, as with a refused total.
    QCOMPARE(estimate->size, qint64(-1));
    // Nothing was sent, because the connection is gone.
    QVERIFY(recorder->requestLines().isEmpty());
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestZeloQueries)
#include "tst_zeloqueries.moc"
