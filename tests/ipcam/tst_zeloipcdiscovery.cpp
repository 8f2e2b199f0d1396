// The IP camera search, the answer parser and the configuration datagram,
// against a fake camera on 127.0.0.1.
#include <QGuiApplication>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include "childrun.h"
#include "fakecamera.h"
#include "queuedspy.h"
#include "rtsp/zeloipcameraowner.h"
#include "discovery/zeloipcdiscovery.h"
#include "rtsp/zelostreamrtsp.h"

namespace {

// Builds an expected answer field by field. Firmware defaults to an empty string, which matches
// what parseAnswer gives when the datagram has no firmware key (row "no firmware").
ZeloIPCAnswer cam(const char* ip, const char* dhcp, const char* subnet, const char* gateway, const char* mac,
                  const char* firmware = "")
{
    return ZeloIPCAnswer{ip, dhcp, subnet, gateway, mac, firmware};
}

} // namespace

// How QCOMPARE prints an answer.
char* toString(const ZeloIPCAnswer& a)
{
    // QCOMPARE calls this overload on a mismatch to print both answers as their six fields joined
    // by " | "; QTest takes care of freeing the returned buffer.
    return QTest::toString(QStringList{a.ipAddress, a.dhcp, a.subnet, a.gateway, a.macAddress, a.firmware}.join(
        QLatin1String(" | ")));
}

// init gives each test a fresh FakeCamera on a free port and a fresh discovery, and cleanup
// deletes both. cameraOwnerEndsWithTheApplication must run last because it runs and quits the
// application's event loop.
class TestIPCDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void parseAnswer_data();
    void parseAnswer();
    void searchAllReportsEachCameraOnce();
    void particularSearchBelievesOnlyTheCamera_data();
    void particularSearchBelievesOnlyTheCamera();
    void stopEndsSearchOnce();
    void failedListenIsReported();
    void configurationDatagram_data();
    void configurationDatagram();
    void configurationGoesOutByteForByte();
    void streamsForACamera();
    void programEndJoinsSearchAndChecks();
    void cameraOwnerEndsWithTheApplication();   // last: the application's end comes once

private:
    // A discovery aimed at the fake camera, listening `rounds` short rounds.
    void aim(int rounds, int roundMs = 50);
    // Runs one search for address (empty for all cameras) and returns the reported answers in
    // order. *ended receives the count carried by the single end signal, or a negative marker.
    QList<ZeloIPCAnswer> runSearch(const QString& address, int* ended);

    FakeCamera* camera = nullptr;
    ZeloIPCDiscovery* discovery = nullptr;
};

void TestIPCDiscovery::init()
{
    camera = new FakeCamera;
    // listen must succeed before aim reads requestPort.
    QVERIFY(camera->listen());
    // Only the number is chosen here; the discovery binds this port when a search starts, and
    // failedListenIsReported blocks that bind by taking the port first.
    camera->answerPort = FakeCamera::freePort();
    discovery = new ZeloIPCDiscovery;
}

void TestIPCDiscovery::cleanup()
{
    delete discovery;
    discovery = nullptr;
    delete camera;
    camera = nullptr;
}

void TestIPCDiscovery::aim(int rounds, int roundMs)
{
    ZeloIPCDiscovery::Endpoints e;
    e.target = QHostAddress::LocalHost;
    e.requestPort = camera->requestPort();
    e.answerPort = camera->answerPort;
    e.answerBind = QHostAddress::LocalHost;
    e.rounds = rounds;
    e.roundMs = roundMs;
    discovery->setEndpoints(e);
}

QList<ZeloIPCAnswer> TestIPCDiscovery::runSearch(const QString& address, int* ended)
{
    // The spies are created before the start so that no early signal is missed.
    QueuedSpy found(discovery, SIGNAL(discoveredNewCamera(ZeloIPCAnswer)));
    QueuedSpy done(discovery, SIGNAL(discoveryEnded(int)));
    discovery->startDiscovery(address);
    // Answers are read one per round; the search then runs out by itself.
    if (!done.wait(1, 30000)) {
        *ended = -1000;   // the search did not end
        return {};
    }
    // Lets signals that are still queued arrive, so a late find or a second end signal is counted
    // too.
    QCoreApplication::processEvents();
    *ended = done.size() == 1 ? done[0][0].toInt() : -100 - done.size();
    QList<ZeloIPCAnswer> answers;
    for (const auto& args : std::as_const(found))
        answers << args[0].value<ZeloIPCAnswer>();
    return answers;
}

void TestIPCDiscovery::parseAnswer_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("result");
    QTest::addColumn<ZeloIPCAnswer>("expected");

    const QByteArray good = FakeCamera::answer("192.168.1.64", "1", "255.255.255.0", "192.168.1.1",
                                               "00:11:22:33:44:55", "V1.2");
    QTest::newRow("complete") << good << int(ZeloIPCDiscovery::AnswerOk)
                              << cam("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55", "V1.2");
    QTest::newRow("no firmware") << FakeCamera::answer("10.0.0.2", "0", "255.0.0.0", "10.0.0.1", "00-11-22-33-44-56")
                                 << int(ZeloIPCDiscovery::AnswerOk)
                                 << cam("10.0.0.2", "0", "255.0.0.0", "10.0.0.1", "00-11-22-33-44-56");
    // A second dhcp line is appended to the first value, giving "11"; a repeated ip_address
    // instead yields AnswerBadValue further down.
    QTest::newRow("repeated dhcp runs together")
        << QByteArray(good + "dhcp=1\r\n") << int(ZeloIPCDiscovery::AnswerOk)
        << cam("192.168.1.64", "11", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55", "V1.2");
    // With several "=" only the text after the last one is taken, and it is appended to the
    // earlier firmware: "V1.2" plus "V9".
    QTest::newRow("a=b=c takes the last piece")
        << QByteArray(good + "firmware=x=V9\r\n") << int(ZeloIPCDiscovery::AnswerOk)
        << cam("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55", "V1.2V9");
    // The length 44 keeps the embedded zero byte; everything after it, including a second
    // mac_address, is ignored.
    QTest::newRow("text ends at a zero byte")
        << QByteArray(FakeCamera::answer("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55")
                      + QByteArray("firmware=V1\0mac_address=66:77:88:99:aa:bb\r\n", 44))
        << int(ZeloIPCDiscovery::AnswerOk)
        << cam("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55", "V1");
    // Here the zero byte comes before subnet, so that required key is never seen.
    QTest::newRow("zero byte hides a required key")
        << QByteArray("ip_address=1.2.3.4\r\ndhcp=1\r\n\0subnet=255.0.0.0\r\n", 47)
        << int(ZeloIPCDiscovery::AnswerMissingKey) << ZeloIPCAnswer();
    QTest::newRow("empty") << QByteArray() << int(ZeloIPCDiscovery::AnswerEmpty) << ZeloIPCAnswer();
    // A zero first byte leaves no text, so the result is AnswerEmpty and not a missing key.
    QTest::newRow("leading zero byte") << QByteArray("\0ip_address=1.2.3.4", 19) << int(ZeloIPCDiscovery::AnswerEmpty)
                                       << ZeloIPCAnswer();
    QTest::newRow("missing subnet") << QByteArray(good).replace("subnet=255.255.255.0\r\n", "")
                                    << int(ZeloIPCDiscovery::AnswerMissingKey) << ZeloIPCAnswer();
    QTest::newRow("empty subnet") << QByteArray(good).replace("subnet=255.255.255.0", "subnet=")
                                  << int(ZeloIPCDiscovery::AnswerMissingKey) << ZeloIPCAnswer();
    QTest::newRow("repeated address") << QByteArray(good + "ip_address=192.168.1.64\r\n")
                                      << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    QTest::newRow("address not dotted") << QByteArray(good).replace("192.168.1.64", "192.168.1.256")
                                        << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    // Values are not trimmed, so a trailing blank makes the gateway invalid.
    QTest::newRow("gateway with a blank") << QByteArray(good).replace("gateway=192.168.1.1", "gateway=192.168.1.1 ")
                                          << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    QTest::newRow("mac not hex pairs") << QByteArray(good).replace("00:11:22:33:44:55", "00:11:22:33:44;x")
                                       << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    QTest::newRow("mac mixed separators") << QByteArray(good).replace("00:11:22:33:44:55", "00:11-22:33:44:55")
                                          << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    QTest::newRow("dhcp carries a separator") << QByteArray(good).replace("dhcp=1", "dhcp=1;x")
                                              << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    QTest::newRow("firmware with a control character")
        << QByteArray(good).replace("V1.2", "V1\x1b[2J") << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    QTest::newRow("firmware too long") << QByteArray(good).replace("V1.2", QByteArray(200, 'v'))
                                       << int(ZeloIPCDiscovery::AnswerBadValue) << ZeloIPCAnswer();
    // Adding kMaxAnswerBytes bytes to a non-empty answer always goes past the limit.
    QTest::newRow("oversized") << QByteArray(good + QByteArray(ZeloIPCDiscovery::kMaxAnswerBytes, 'x'))
                               << int(ZeloIPCDiscovery::AnswerTooLarge) << ZeloIPCAnswer();
}

void TestIPCDiscovery::parseAnswer()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, result);
    QFETCH(ZeloIPCAnswer, expected);
    ZeloIPCAnswer a;
    QCOMPARE(int(ZeloIPCDiscovery::parseAnswer(datagram, &a)), result);
    QCOMPARE(a, expected);   // untouched unless the answer checks out
}

void TestIPCDiscovery::searchAllReportsEachCameraOnce()
{
    // Every answer goes out for each of the three requests.
    camera->answers << FakeCamera::answer("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55",
                                          "V1.2")
                    << FakeCamera::answer("192.168.1.65", "0", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:66")
                    << QByteArray("mac_address=00:11:22:33:44:77\r\nip_address=192.168.1.66\r\n")   // incomplete
                    << QByteArray("garbage") << QByteArray("\0\0\0", 3);
    // The camera replays all five answers for each of the three requests. Only the two complete
    // ones are reported, and each only once.
    aim(40);
    int ended = -1;
    const QList<ZeloIPCAnswer> answers = runSearch(QString(), &ended);
    const QList<ZeloIPCAnswer> expected{
        cam("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55", "V1.2"),
        cam("192.168.1.65", "0", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:66")};
    QCOMPARE(answers, expected);
    // The end signal carries the number of cameras found.
    QCOMPARE(ended, 2);
    QCOMPARE(camera->searchRequests.size(), 3);
    // With the four-byte CR LF CR LF ending, the size check fixes the magic prefix at 32 bytes.
    QCOMPARE(camera->searchRequests[0], QByteArray(ZeloIPCDiscovery::ZELO_IPC_DISCOVERY_MAGIC_BYTES + "\r\n\r\n"));
    QCOMPARE(camera->searchRequests[0].size(), 36);
    // The answers came from the fake camera, and the sender is kept.
    QCOMPARE(discovery->foundSenders().size(), 2);
    // ConvertV4MappedToIPv4 lets the comparison pass whether the sender was stored as IPv4 or as
    // an IPv4-mapped IPv6 address.
    QVERIFY(discovery->foundSenders()[0].isEqual(QHostAddress::LocalHost, QHostAddress::ConvertV4MappedToIPv4));

    // A new search starts empty and finds them again.
    discovery->stopDiscovery();
    // runSearch makes new spies, so these two answers come from this second search alone.
    QCOMPARE(runSearch(QString(), &ended).size(), 2);
}

void TestIPCDiscovery::particularSearchBelievesOnlyTheCamera_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QList<ZeloIPCAnswer>>("answers");
    // Both answers come from 127.0.0.1. A targeted search keeps an answer only when the claimed
    // ip_address is the searched address and also the sender, which leaves a1 alone for 127.0.0.1.
    const ZeloIPCAnswer a1 = cam("127.0.0.1", "0", "255.0.0.0", "127.0.0.254", "00:11:22:33:44:01");
    // The fake camera sends from 127.0.0.1 whatever it claims.
    QTest::newRow("the camera itself") << "127.0.0.1" << QList<ZeloIPCAnswer>{a1};
    QTest::newRow("a claim from another sender") << "192.168.1.20" << QList<ZeloIPCAnswer>{};
    QTest::newRow("nobody there") << "192.168.1.21" << QList<ZeloIPCAnswer>{};
}

void TestIPCDiscovery::particularSearchBelievesOnlyTheCamera()
{
    QFETCH(QString, address);
    QFETCH(QList<ZeloIPCAnswer>, answers);
    camera->answers << FakeCamera::answer("192.168.1.20", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:20")
                    << FakeCamera::answer("127.0.0.1", "0", "255.0.0.0", "127.0.0.254", "00:11:22:33:44:01");
    aim(30);
    int ended = -1;
    QCOMPARE(runSearch(address, &ended), answers);
    // The end count equals the number of answers kept: 1 or 0.
    QCOMPARE(ended, answers.size());
}

void TestIPCDiscovery::stopEndsSearchOnce()
{
    // A full-length search (about 30 s without answers) is ended by Stop.
    aim(299, 100);
    QueuedSpy done(discovery, SIGNAL(discoveryEnded(int)));
    discovery->startDiscovery(QString());
    // Three requests show the search is well under way before it is stopped.
    QTRY_COMPARE_WITH_TIMEOUT(camera->searchRequests.size(), 3, 10000);
    discovery->stopDiscovery();
    QVERIFY(!discovery->isRunning());
    QVERIFY(done.wait(1));
    // Nothing answers in this test, so the count is 0.
    QCOMPARE(done[0][0].toInt(), 0);

    // Stop right after the start: still exactly one end.
    discovery->startDiscovery(QString());
    discovery->stopDiscovery();
    QVERIFY(done.wait(2));
    // The short wait gives a possible second end signal for this search time to show up.
    QTest::qWait(50);
    QCOMPARE(done.size(), 2);

    // Without a search, stop only clears.
    discovery->stopDiscovery();
    QTest::qWait(50);
    QCOMPARE(done.size(), 2);
}

void TestIPCDiscovery::failedListenIsReported()
{
    QUdpSocket holder;
    // Holding the answer port without sharing makes the discovery's bind on it fail.
    QVERIFY(holder.bind(QHostAddress::LocalHost, camera->answerPort, QAbstractSocket::DontShareAddress));
    aim(10);
    QueuedSpy failed(discovery, SIGNAL(discoveryFailed(int)));
    QueuedSpy done(discovery, SIGNAL(discoveryEnded(int)));
    discovery->startDiscovery(QString());
    // A failed bind still produces discoveryEnded, alongside exactly one discoveryFailed.
    QVERIFY(done.wait(1, 10000));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toInt(), int(ZeloEnum::ERR_SOCKET_BIND_FAILED));
    QCOMPARE(camera->searchRequests.size(), 0);   // no request without a listener
}

void TestIPCDiscovery::configurationDatagram_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QStringList>("addresses");   // address, mask, gateway as given
    QTest::addColumn<QByteArray>("thirdLine");    // empty: refused
    const QString mac = "00:11:22:33:44:55";
    const QStringList good{"192.168.1.50", "255.255.255.0", "192.168.1.1"};
    QTest::newRow("dhcp") << mac << true << QStringList() << QByteArray("device_info?action=set&dhcp=1");
    QTest::newRow("dhcp, static fields ignored")
        << mac << true << QStringList{"x", "y", "z"} << QByteArray("device_info?action=set&dhcp=1");
    QTest::newRow("static") << mac << false << good
                            << QByteArray("device_info?action=set&dhcp=0&ip_address=192.168.1.50"
                                          "&subnet=255.255.255.0&gateway=192.168.1.1");
    QTest::newRow("blank in a value") << mac << false
                                      << QStringList{" 192.168.1.50", "255.255.255.0", "192.168.1.1"} << QByteArray();
    QTest::newRow("smuggled field") << mac << false
                                    << QStringList{"192.168.1.50&reset=1", "255.255.255.0", "192.168.1.1"}
                                    << QByteArray();
    QTest::newRow("gateway missing") << mac << false << QStringList{"192.168.1.50", "255.255.255.0", ""}
                                     << QByteArray();
    // A line break or ";" in the mac refuses the datagram even with dhcp set, where no address
    // field is used.
    QTest::newRow("line break in the mac") << "00:11:22:33:44:55\r\nx" << true << QStringList() << QByteArray();
    QTest::newRow("mac with a separator") << "00:11:22:33:44:55;dhcp=1" << true << QStringList() << QByteArray();
}

void TestIPCDiscovery::configurationDatagram()
{
    QFETCH(QString, mac);
    QFETCH(bool, dhcp);
    QFETCH(QStringList, addresses);
    QFETCH(QByteArray, thirdLine);
    ZeloIPCConfig config;
    config.mac = mac;
    config.dhcp = dhcp;
    config.ipAddress = addresses.value(0);
    config.subnet = addresses.value(1);
    config.gateway = addresses.value(2);
    // A refused config gives an empty array, and configureIPCCamera returns false for the same
    // config.
    const QByteArray d = ZeloIPCDiscovery::configurationDatagram(config);
    if (thirdLine.isEmpty()) {
        QVERIFY(d.isEmpty());
        QVERIFY(!discovery->configureIPCCamera(config, false));
        return;
    }
    // Lines: magic bytes, mac, the set command, then an empty line.
    QCOMPARE(d, ZeloIPCDiscovery::ZELO_IPC_DISCOVERY_MAGIC_BYTES + "\r\n00:11:22:33:44:55\r\n" + thirdLine + "\r\n\r\n");
}

void TestIPCDiscovery::configurationGoesOutByteForByte()
{
    // aim points the request port, and with it the configuration datagram, at the fake camera.
    aim(1);
    const QString mac = "00:11:22:33:44:55";
    QVERIFY(discovery->configureIPCCamera(ZeloIPCConfig::dynamicAddress(mac), false));   // debug output only
    QVERIFY(!discovery->configureIPCCamera(ZeloIPCConfig::staticAddress(mac, "1.2.3.4", "", ""), true));
    // Blanks typed in the fields go no further.
    QVERIFY(discovery->configureIPCCamera(
        ZeloIPCConfig::staticAddress(mac, " 192.168.1.50 ", "255.255. 255.0", "192.168.1.1 "), true));
    // Only the third call arrives: the first call with false and the refused settings of the
    // second send nothing the camera receives.
    QTRY_COMPARE(camera->configurations.size(), 1);
    // configureIPCCamera removes every blank, inside the mask as well, before building the
    // datagram; configurationDatagram itself refuses a blank (row "blank in a value").
    QCOMPARE(camera->configurations[0],
             ZeloIPCDiscovery::ZELO_IPC_DISCOVERY_MAGIC_BYTES
                 + "\r\n00:11:22:33:44:55\r\ndevice_info?action=set&dhcp=0&ip_address=192.168.1.50"
                   "&subnet=255.255.255.0&gateway=192.168.1.1\r\n\r\n");
    // The wait shows that no further datagram follows.
    QTest::qWait(50);
    QCOMPARE(camera->configurations.size(), 1);
}

void TestIPCDiscovery::streamsForACamera()
{
    // The high and low resolutions map to /video/0 and /video/1 on RTSP port 554 of the given
    // address.
    auto* high = qobject_cast<ZeloStreamRTSP*>(discovery->setupStream("127.0.0.1", ZeloEnum::RES_HIGH));
    auto* low = qobject_cast<ZeloStreamRTSP*>(discovery->setupStream("127.0.0.1", ZeloEnum::RES_LOW));
    QVERIFY(high && low);
    QCOMPARE(high->streamUrl(), QString("rtsp://127.0.0.1:554/video/0"));
    QCOMPARE(low->streamUrl(), QString("rtsp://127.0.0.1:554/video/1"));
    // An address carrying a port or path is refused and gives null.
    QVERIFY(!discovery->setupStream("127.0.0.1:554/x", ZeloEnum::RES_HIGH));

    // Streams that never ran are released once closed.
    QPointer<ZeloStreamBase> h(high), l(low);
    discovery->closeStream(high);
    discovery->closeStream(low);
    // QTRY_VERIFY keeps processing events until both guarded pointers become null or the timeout
    // passes.
    QTRY_VERIFY(!h && !l);
}

void TestIPCDiscovery::cameraOwnerEndsWithTheApplication()
{
    // The shared discovery stays for the whole process; the streams' owner
    // and its thread end with the application, the streams still held first.
    ZeloIPCDiscovery* shared = ZeloIPCDiscovery::getInstance();
    QPointer<ZeloStreamBase> held = shared->setupStream("127.0.0.1", ZeloEnum::RES_HIGH);
    QVERIFY(held);
    QVERIFY(shared->hasCameraOwner());
    QPointer<QThread> ownerThread = held->thread();
    QVERIFY(ownerThread && ownerThread->isRunning());
    // quit is queued, so exec starts first and then returns right away.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();   // ends with aboutToQuit
    QVERIFY(!held);
    QVERIFY(!shared->hasCameraOwner());
    QVERIFY(!ownerThread);   // joined and deleted
}

void TestIPCDiscovery::programEndJoinsSearchAndChecks()
{
    // The shared instance with a search and a check under way when the
    // program ends (this suite run as a child): both end and are joined
    // before the process goes, instead of being cut off by the exit.
    const ChildRun child = runSelfAsChild(QStringLiteral("--end-during-search"), 30000);
    const QByteArray& out = child.out;
    QVERIFY2(child.ended, out.constData());
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.code, 0);
    // The child's own message from its main must come first; the two end messages follow in either
    // order, hence the set.
    const QList<QByteArray> lines = out.trimmed().split('\n');
    QCOMPARE(lines.value(0), QByteArray("application ends"));
    QCOMPARE(QSet<QByteArray>(lines.begin() + 1, lines.end()),
             (QSet<QByteArray>{"search ended", "check ended"}));
}

namespace {

// The child: a search that would run for a day and a check whose ping takes
// a second, both under way when main returns.
int endDuringSearch(int argc, char** argv)
{
    // Released by the probe once the background check is inside its slow ping.
    QSemaphore entered;
    QCoreApplication app(argc, argv);
    ZeloIPCDiscovery* d = ZeloIPCDiscovery::getInstance();
    ZeloIPCDiscovery::Endpoints e;
    e.target = QHostAddress::LocalHost;
    e.requestPort = FakeCamera::freePort();
    e.answerPort = FakeCamera::freePort();
    e.answerBind = QHostAddress::LocalHost;
    // 20 rounds of 50 ms each second for 24 hours.
    e.rounds = 24 * 3600 * 20;
    e.roundMs = 50;
    d->setEndpoints(e);
    QObject::connect(
        d, &ZeloIPCDiscovery::discoveryEnded, d, [](int) { childSays("search ended"); }, Qt::DirectConnection);
    ZeloIPCDiscovery::NetworkProbe probe;
    probe.addressAnswers = [&entered](const QString&) {
        entered.release();
        QThread::msleep(1000);   // a slow ping
        childSays("check ended");
        return false;
    };
    probe.defaultGateways = [] { return QStringList(); };
    ZeloIPCDiscovery::setNetworkProbe(probe);
    d->startDiscovery(QString());
    d->checkInBackground(
        ZeloIPCConfig::staticAddress("00:11:22:33:44:55", "192.168.1.50", "255.255.255.0", "192.168.1.1"));
    // Blocks until the background check has entered the probe, so main returns while both the
    // check and the search are still running.
    entered.acquire();
    childSays("application ends");
    // Returning destroys app and ends the child; the parent requires both end messages to still
    // appear after this one.
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Passing argc 1 keeps the flag away from the child's QCoreApplication.
    if (argc > 1 && qstrcmp(argv[1], "--end-during-search") == 0)
        return endDuringSearch(1, argv);
    // A QGuiApplication and a hand-written main take the place of QTEST_MAIN, so main can branch
    // to the child mode first.
    QGuiApplication app(argc, argv);
    TestIPCDiscovery test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_zeloipcdiscovery.moc"
