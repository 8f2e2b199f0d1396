// End-to-end tests of the recorder proxy against the scripted test recorder.
#include <QtTest>

#include <memory>

#include "QsLog.h"
#include "QsLogDest.h"
#include "queuedspy.h"
#include "testrecorder.h"
#include "protocol/zeloconnectionmanager.h"
#include "protocol/zelodvrproxy.h"
#include "protocol/zelodvrstate.h"
#include "testsupport.h"

using namespace ZeloEnum;

namespace {

// The exact login line the proxy sends for user admin and password 1234, as set up by makeProxy.
// Tests look for it in the recorder's request log to tell whether a login took place.
const QString kLoginLine = QStringLiteral("login 1 admin 1234 ZV Version: 3.0.11440 OS: Mac OSX");

// The thumbnail the proxy holds for a camera; empty when it has none.
QByteArray shownThumbnail(ZeloDvrProxy* proxy, int cameraNumber)
{
    uchar* data = nullptr;
    int length = 0;
    if (proxy->cameras().cameraThumbnail(cameraNumber, &data, length) != ERR_NONE)
        return QByteArray();
    std::unique_ptr<uchar[]> owned(data);
    return QByteArray(reinterpret_cast<const char*>(data), length);
}

} // namespace

class TestZeloDvrProxy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void checkConnection_data();
    void checkConnection();
    void checkConnectionWireText();
    void versionTable_data();
    void versionTable();

    void connectSequence();
    void cameraChangesAtNextPoll();
    void longCameraListStaysConnected();
    void recorderGoesAwayAndComesBack();
    void lostConnectionBackBeforeTheTick();
    void versionChangeIsReported();
    void fragmentedRepliesStillConnect();
    void malformedRepliesKeepState();
    void refusedThumbnailSkipsOnlyThatCamera();
    void brokenThumbnailReplyResetsTheConnection_data();
    void brokenThumbnailReplyResetsTheConnection();
    void serverTimeOffsetBounds_data();
    void serverTimeOffsetBounds();
    void unsafeSessionIdRefused();
    void secretsNeverLogged();
    void gettersDoNotWaitOnExchanges();
    void destroyIsPromptAndSendsNoLogout();
    void destroyWhileUnreachable();
    void manyProxiesShareTheManager();
    void tickLogsInOnTheProxyThread();
    void portPool();
    void hostClassification_data();
    void hostClassification();
    void thumbnailPeriodClamps_data();
    void thumbnailPeriodClamps();

private:
    std::unique_ptr<ZeloDvrProxy> makeProxy(const QString& password = QStringLiteral("1234"));
    // count is cumulative: a second successful connect seen by the same spy is count 2.
    bool waitReady(ZeloDvrProxy* proxy, QueuedSpy& ready, int count = 1);
    // Waits for the camera list poll of a housekeeping tick; the tick's
    // timer belongs to this thread, so events are processed meanwhile.
    bool waitForPoll(int timeoutMs);

    // Made again by init for each test and destroyed in cleanup.
    std::unique_ptr<TestRecorder> recorder;
    // Collects every log line; tests call take() to read the lines and clear them.
    MemoryDestination* log = nullptr;
};

void TestZeloDvrProxy::initTestCase()
{
    // Registers the enum types so that QueuedSpy can record queued signals that carry
    // eCameraStatus or eErrorType.
    ZeloEnum::registerMetaTypes();
    log = new MemoryDestination;   // kept by the logger for the process
    QsLogging::Logger::instance().addDestination(log);
    QsLogging::Logger::instance().setLoggingLevel(QsLogging::LOG_DEBUG);
    // A 200 ms housekeeping tick keeps polls and reconnect retries quick; cleanup sets it back
    // after tests that change it.
    ZeloConnectionManager::setTickIntervalMs(200);
    ZeloChannel::Timeouts t;
    t.connectMs = 3000;
    // Only connectMs and ioMs are set; the other fields keep the values of a default-constructed
    // Timeouts.
    t.ioMs = 1500;
    ZeloChannel::setTimeouts(t);
}

void TestZeloDvrProxy::init()
{
    recorder.reset(new TestRecorder);
    // Four cameras, numbered 0 to 3, from makeCameras. listen() without a port chooses a free one.
    recorder->setCameras(TestRecorder::makeCameras(4));
    QVERIFY(recorder->listen());
    // Throws away the lines logged before this test, so log checks see only this test's output.
    log->take();
}

void TestZeloDvrProxy::cleanup()
{
    // Set back here as well, because a failed check returns from a test before that test's own
    // restore line runs.
    ZeloConnectionManager::setTickIntervalMs(200);
    recorder.reset();
}

bool TestZeloDvrProxy::waitForPoll(int timeoutMs)
{
    // Looks only for the first word get_camera_info in the request log. Callers clear the log
    // first when they need a poll that starts after their change.
    return QTest::qWaitFor(
        [this] {
            const QStringList lines = recorder->requestLines();
            for (const QString& line : lines) {
                if (line.section(QLatin1Char(' '), 0, 0) == QLatin1String("get_camera_info"))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

std::unique_ptr<ZeloDvrProxy> TestZeloDvrProxy::makeProxy(const QString& password)
{
    return std::make_unique<ZeloDvrProxy>(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                          QStringLiteral("admin"), password, QStringLiteral("Test"), true);
}

bool TestZeloDvrProxy::waitReady(ZeloDvrProxy*, QueuedSpy& ready, int count)
{
    // The proxy argument is not used; the wait is on the spy alone, for up to 10 s.
    return ready.wait(count, 10000);
}

// --- connection check --------------------------------------------------------

void TestZeloDvrProxy::checkConnection_data()
{
    QTest::addColumn<QByteArray>("versionReply");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");
    // An empty versionReply leaves the recorder's own answer in place.
    QTest::newRow("good 3.0") << QByteArray() << "1234" << int(ERR_NONE);
    QTest::newRow("login refused") << QByteArray() << "wrong" << int(ERR_LOGIN_FAILED);
    QTest::newRow("2.6 needs server upgrade") << QByteArray("get_server_version 2 6 1\n") << "1234" << int(ERR_SERVER_UPGRADE_NEEDED);
    // An old version with a wrong password gives ERR_LOGIN_FAILED, not the upgrade verdict: the
    // login is still tried after the version question, and its failure takes precedence.
    QTest::newRow("2.6 and wrong password") << QByteArray("get_server_version 2 6 1\n") << "wrong" << int(ERR_LOGIN_FAILED);
    // 3.1 and 1.4 both pass checkConnection, although versionTable rates them
    // CLIENT_UPGRADE_NEEDED and SERVER_UPGRADE_FOR_FEATURES.
    QTest::newRow("3.1 counts as usable") << QByteArray("get_server_version 3 1 0\n") << "1234" << int(ERR_NONE);
    QTest::newRow("1.4 counts as usable") << QByteArray("get_server_version 1 4 0\n") << "1234" << int(ERR_NONE);
    QTest::newRow("version ERROR") << QByteArray("ERROR\n") << "1234" << int(ERR_COMMAND_FAILED);
    // Two numbers instead of three make the reply invalid rather than a failed command.
    QTest::newRow("version too short") << QByteArray("get_server_version 2 7\n") << "1234" << int(ERR_INVALID_RESPONSE);
    // A blank or a line feed in the password would split the login line into extra fields or a
    // second command. Such passwords fail without any login being sent.
    QTest::newRow("blank in password") << QByteArray() << "12 34" << int(ERR_LOGIN_FAILED);
    QTest::newRow("line feed in password") << QByteArray() << "1234\nlogout x" << int(ERR_LOGIN_FAILED);
}

void TestZeloDvrProxy::checkConnection()
{
    QFETCH(QByteArray, versionReply);
    QFETCH(QString, password);
    recorder->setVersionReply(versionReply);
    const auto result = ZeloDvrProxy::checkConnection(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                                      QStringLiteral("admin"), password);
    QTEST(int(result), "expected");
    const QStringList cmds = recorder->requestCommands();
    // Checked by command name: neither login nor logout may appear for these passwords.
    if (password.contains(QLatin1Char(' ')) || password.contains(QLatin1Char('\n'))) {
        QVERIFY2(!cmds.contains(QStringLiteral("login")), "unsafe credentials must never reach the wire");
        QVERIFY(!cmds.contains(QStringLiteral("logout")));
    }
    // A failed login or version question leaves no session, so no logout is sent.
    if (result == ERR_LOGIN_FAILED || result == ERR_COMMAND_FAILED)
        QVERIFY(!cmds.contains(QStringLiteral("logout")));
}

void TestZeloDvrProxy::checkConnectionWireText()
{
    QCOMPARE(ZeloDvrProxy::checkConnection(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                           QStringLiteral("admin"), QStringLiteral("1234")),
             ERR_NONE);
    // checkConnection sends exactly three lines: the version question, the login, and a logout
    // carrying the recorder's session id S3ss10n.
    QCOMPARE(recorder->requestLines(),
             (QStringList{QStringLiteral("get_server_version 0"), kLoginLine, QStringLiteral("logout S3ss10n")}));

    // A closed port fails with 6, within the connect time-out.
    const quint16 port = recorder->port();
    recorder->close();
    QCOMPARE(ZeloDvrProxy::checkConnection(QStringLiteral("127.0.0.1"), QString::number(port),
                                           QStringLiteral("admin"), QStringLiteral("1234")),
             ERR_CONNECTION_FAILED);
}

void TestZeloDvrProxy::versionTable_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    // mask is the feature mask that the check writes; verdict is the check's result.
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("verdict");
    // Below 1.4 no feature bit is set. Only 1.4 gets mask 1 with the features verdict, and the 2.x
    // versions rise to 127 at 2.7.
    QTest::newRow("0.9") << 0 << 9 << 0 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("1.3") << 1 << 3 << 0 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("1.4") << 1 << 4 << 1 << int(ERR_SERVER_UPGRADE_FOR_FEATURES);
    QTest::newRow("1.5") << 1 << 5 << 0 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("2.0") << 2 << 0 << 3 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("2.1") << 2 << 1 << 7 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("2.4") << 2 << 4 << 7 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("2.5") << 2 << 5 << 31 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("2.6") << 2 << 6 << 63 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("2.7") << 2 << 7 << 127 << int(ERR_NONE);
    QTest::newRow("2.-1") << 2 << -1 << 0 << int(ERR_SERVER_UPGRADE_NEEDED);
    QTest::newRow("3.0") << 3 << 0 << 127 << int(ERR_NONE);
    // A negative minor is refused even under major 3, though the mask still comes out as 127.
    QTest::newRow("3.-1") << 3 << -1 << 127 << int(ERR_SERVER_UPGRADE_NEEDED);
    // Anything newer than 3.0, such as 3.1 or 4.0, asks for a client upgrade.
    QTest::newRow("3.1") << 3 << 1 << 127 << int(ERR_CLIENT_UPGRADE_NEEDED);
    QTest::newRow("4.0") << 4 << 0 << 127 << int(ERR_CLIENT_UPGRADE_NEEDED);
}

void TestZeloDvrProxy::versionTable()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    // 99 matches no row, so every row shows that the mask gets written.
    unsigned int mask = 99;
    QTEST(int(ZeloDvrProxy::checkServerVersionCompatibility(major, minor, 5, mask)), "verdict");
    QTEST(int(mask), "mask");

    // The proxy stores the mask of every valid version reply, whatever the verdict.
    if (major >= 1 && minor >= 0) {
        recorder->setVersion(major, minor, 5);
        auto proxy = makeProxy();
        QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
        proxy->connectToDvr();
        // Even rows with an upgrade verdict reach dvrReady, and the session keeps both the mask
        // and the minor number.
        QVERIFY(waitReady(proxy.get(), ready));
        QTEST(proxy->session().features(), "mask");
        QCOMPARE(proxy->session().serverMinor(), minor);
    }
}

// --- connect, poll, reconnect -------------------------------------------------

void TestZeloDvrProxy::connectSequence()
{
    TestRecorder::Camera offline = recorder->cameras().at(2);
    // 0x40 in ext1 makes this camera offline, so it gets no thumbnail request during the connect.
    offline.ext1 = 0x40;
    recorder->setCamera(offline);
    TestRecorder::Camera withBlanks = recorder->cameras().at(1);
    // Blanks travel as %20 on the wire; the proxy shows them decoded, as "Back yard gate" below.
    withBlanks.nameToken = QStringLiteral("Back%20yard%20gate");
    withBlanks.type = 1;
    withBlanks.ext1 = 0x1 | 0x2 | 0x80;
    recorder->setCamera(withBlanks);

    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy added(&proxy->cameras(), SIGNAL(cameraAdded(int)));
    QueuedSpy thumbs(&proxy->cameras(), SIGNAL(thumbnailUpdated(int)));
    proxy->connectToDvr();
    proxy->connectToDvr();   // a second request while connecting queues nothing more
    QVERIFY(waitReady(proxy.get(), ready));
    QCOMPARE(ready.first().first().toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(proxy->connectionState(), int(ZeloDvrState::STATE_CONNECTED));

    const QStringList lines = recorder->requestLines();
    // The connect order is: version, login, name, camera list, one thumbnail per online camera (0,
    // 1 and 3, since 2 is offline), then the server time. Camera 1's request uses its encoded name
    // token.
    QStringList expected{QStringLiteral("get_server_version 0"), kLoginLine, QStringLiteral("get_dvr_name S3ss10n"),
                         QStringLiteral("get_camera_info S3ss10n"), QStringLiteral("get_thumbnail S3ss10n 0 Camera%201"),
                         QStringLiteral("get_thumbnail S3ss10n 1 Back%20yard%20gate"),
                         QStringLiteral("get_thumbnail S3ss10n 3 Camera%204"),
                         QStringLiteral("get_server_date_time S3ss10n")};
    QCOMPARE(lines.mid(0, expected.size()), expected);
    // The second connectToDvr call sent no second version question.
    QCOMPARE(lines.count(QStringLiteral("get_server_version 0")), 1);

    QCOMPARE(proxy->cameras().dvrName(), QStringLiteral("Test NVR"));
    QCOMPARE(proxy->cameras().numCameras(), 4);
    QCOMPARE(proxy->cameras().cameraName(1), QStringLiteral("Back yard gate"));
    QCOMPARE(proxy->cameras().cameraType(1), 1);
    QCOMPARE(proxy->cameras().cameraStatus(2), int(CAM_STATUS_OFFLINE));
    QCOMPARE(proxy->cameras().cameraStatus(3), int(CAM_STATUS_ONLINE));
    // The raw ext1 value 0x1|0x2|0x80 is reported as the flags 0x2|0x4|0x80|0x100.
    QCOMPARE(proxy->cameras().cameraFlags(1), 0x2 | 0x4 | 0x80 | 0x100);
    QCOMPARE(proxy->cameras().cameraNumbers(), (QList<int>{0, 1, 2, 3}));
    // Not listed.
    QCOMPARE(proxy->cameras().cameraStatus(9), int(CAM_STATUS_UNKNOWN));
    QCOMPARE(proxy->cameras().cameraPermission(9), int(PERM_NO_CAMERA));
    // A camera number missing from the list gets these defaults: unknown status, PERM_NO_CAMERA,
    // type 2, flags 0 and an empty name.
    QCOMPARE(proxy->cameras().cameraType(9), 2);
    QCOMPARE(proxy->cameras().cameraFlags(9), 0);
    QVERIFY(proxy->cameras().cameraName(9).isEmpty());

    // Thumbnails of online cameras were cached before dvrReady, without signals.
    uchar* data = nullptr;
    int length = 0;
    QCOMPARE(proxy->cameras().cameraThumbnail(3, &data, length), ERR_NONE);
    std::unique_ptr<uchar[]> copy(data);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), recorder->cameras().at(3).thumbnail);
    // For the unknown camera the output pointer is also set back to nullptr.
    QCOMPARE(proxy->cameras().cameraThumbnail(9, &data, length), ERR_CAMERA_NOT_FOUND);
    QCOMPARE(data, nullptr);
    QCOMPARE(added.count(), 0);
    QCOMPARE(thumbs.count(), 0);
}

void TestZeloDvrProxy::cameraChangesAtNextPoll()
{
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));

    // The spies are attached after dvrReady, so nothing from the connect itself is counted.
    QueuedSpy added(&proxy->cameras(), SIGNAL(cameraAdded(int)));
    QueuedSpy removed(&proxy->cameras(), SIGNAL(cameraRemoved(int)));
    QueuedSpy renamed(&proxy->cameras(), SIGNAL(cameraNameChanged(int,QString)));
    QueuedSpy status(&proxy->cameras(), SIGNAL(cameraStatusChanged(int,eCameraStatus,bool)));
    QueuedSpy permission(&proxy->cameras(), SIGNAL(cameraPermissionChanged(int,int)));
    QueuedSpy thumbs(&proxy->cameras(), SIGNAL(thumbnailUpdated(int)));

    QList<TestRecorder::Camera> cams = recorder->cameras();
    cams[0].nameToken = QStringLiteral("Lobby%20east");
    cams[2].ext1 = 0x40;          // goes offline
    cams[3].permission = 1;       // now hidden
    cams.removeAt(1);
    // Camera 5, taken from a six-camera list, joins; camera 1 is removed, so the numbers become 0,
    // 2, 3 and 5.
    TestRecorder::Camera fresh = TestRecorder::makeCameras(6).at(5);
    cams.append(fresh);
    // Copied after the rename, so the later setCamera calls keep the new name and cause no further
    // rename signal.
    TestRecorder::Camera zoomOnly = cams[0];
    recorder->setCameras(cams);

    // The test waits for the permission signal, then checks the rest; each change is reported
    // exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(permission.count(), 1, 5000);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toInt(), 5);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toInt(), 1);
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first().at(0).toInt(), 0);
    QCOMPARE(renamed.first().at(1).toString(), QStringLiteral("Lobby east"));
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first().at(0).toInt(), 2);
    QCOMPARE(status.first().at(1).value<ZeloEnum::eCameraStatus>(), CAM_STATUS_OFFLINE);
    // The last argument is false for a status change found by a poll; recorderGoesAwayAndComesBack
    // expects true when the connection is lost.
    QCOMPARE(status.first().at(2).toBool(), false);
    QCOMPARE(permission.first().at(0).toInt(), 3);
    // permission 1 from the recorder is reported as the flags 0x1|0x100 for camera 3.
    QCOMPARE(permission.first().at(1).toInt(), 0x1 | 0x100);
    // The new camera has no picture yet: the poll fetches it and says so.
    QTRY_VERIFY_WITH_TIMEOUT(thumbs.count() >= 1, 3000);
    QCOMPARE(thumbs.first().first().toInt(), 5);

    // A change of the zoom bit alone is not reported; the pan/tilt bit is.
    permission.clear();
    zoomOnly.ext1 = 0x4;
    recorder->setCamera(zoomOnly);
    recorder->clearRequests();
    QVERIFY(waitForPoll(3000));
    QVERIFY(waitForPoll(3000));
    // The log is cleared again after a poll, so the next wait needs a poll that started after the
    // change was in place.
    recorder->clearRequests();
    QVERIFY(waitForPoll(3000));
    QTest::qWait(100);
    // Over these polls the zoom-only change produced no permission signal.
    QCOMPARE(permission.count(), 0);
    zoomOnly.ext1 = 0x4 | 0x2;
    recorder->setCamera(zoomOnly);
    QTRY_COMPARE_WITH_TIMEOUT(permission.count(), 1, 5000);
    // 0x4|0x2 from the recorder is reported as the flags 0x4|0x8|0x100.
    QCOMPARE(permission.first().at(1).toInt(), 0x4 | 0x8 | 0x100);
}

void TestZeloDvrProxy::longCameraListStaysConnected()
{
    // 64 cameras with long names: a list line of about 40 KB.
    QList<TestRecorder::Camera> cams = TestRecorder::makeCameras(64);
    for (TestRecorder::Camera& cam : cams)
        cam.nameToken = QStringLiteral("Camera%20") + QString::number(cam.number) + QString(600, QLatin1Char('x'));
    recorder->setCameras(cams);

    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));
    QCOMPARE(proxy->cameras().numCameras(), 64);
    QCOMPARE(proxy->cameras().cameraName(63), QStringLiteral("Camera 63") + QString(600, QLatin1Char('x')));

    // Several housekeeping polls later it is still the first connection.
    for (int i = 0; i < 3; ++i) {
        recorder->clearRequests();
        QVERIFY(waitForPoll(5000));
    }
    QCOMPARE(closed.count(), 0);
    // A single connection at the recorder means that no poll dropped the link and opened it again.
    QCOMPARE(recorder->connectionCount(), 1);
    QVERIFY(proxy->session().isLoggedIn());
}

void TestZeloDvrProxy::recorderGoesAwayAndComesBack()
{
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
    QueuedSpy status(&proxy->cameras(), SIGNAL(cameraStatusChanged(int,eCameraStatus,bool)));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));
    const quint16 port = recorder->port();

    recorder->close();
    // Closing the recorder drops the connection: connectionClosed comes once, then each of the
    // four cameras goes offline with the last argument true.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 4, 3000);
    for (const QList<QVariant>& args : std::as_const(status)) {
        QCOMPARE(args.at(1).value<ZeloEnum::eCameraStatus>(), CAM_STATUS_OFFLINE);
        QCOMPARE(args.at(2).toBool(), true);
    }
    for (int n = 0; n < 4; ++n)
        QCOMPARE(proxy->cameras().cameraStatus(n), int(CAM_STATUS_OFFLINE));
    QVERIFY(!proxy->session().isLoggedIn());

    // Unreachable: every tick retries, the failure is logged once.
    QTest::qWait(1000);
    const QStringList lines = log->take();
    // At a 200 ms tick about five retries fail in that second, yet the message is logged once.
    QCOMPARE(lines.filter(QStringLiteral("getServerVesrionApi failed")).size(), 1);

    recorder->clearRequests();
    // The same port as before, since the proxy keeps the address it was made with.
    QVERIFY(recorder->listen(port));
    // A count of 2 because the first ready came from the initial connect.
    QVERIFY(waitReady(proxy.get(), ready, 2));
    QVERIFY(recorder->requestLines().contains(kLoginLine));
    QTRY_COMPARE_WITH_TIMEOUT(proxy->cameras().cameraStatus(0), int(CAM_STATUS_ONLINE), 2000);
    QCOMPARE(proxy->cameras().numCameras(), 4);
    QVERIFY(proxy->session().isLoggedIn());
    // closed is still 1: reconnecting emits no further connectionClosed.
    QCOMPARE(closed.count(), 1);
}

void TestZeloDvrProxy::lostConnectionBackBeforeTheTick()
{
    // The tick is far beyond every wait below: only the reconnect that
    // follows a lost connection can bring the proxy back.
    ZeloConnectionManager::setTickIntervalMs(120000);
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));

    // Every connection dropped, the recorder still listening.
    recorder->dropConnections();
    // The second ready comes within waitReady's 10 s, far less than the 120 s tick.
    QVERIFY(waitReady(proxy.get(), ready, 2));
    QCOMPARE(closed.count(), 1);

    // Reset again at once, then away for a moment: the retries go on
    // while it is away.
    const quint16 port = recorder->port();
    recorder->close();
    // The proxy may have reconnected in between; closing the listener brings a second
    // connectionClosed.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 2, 10000);
    QVERIFY(recorder->listen(port));
    // The 30 s allowed for the third ready leaves room for the retries that fail while nothing
    // listens.
    QVERIFY(ready.wait(3, 30000));
    QVERIFY(proxy->session().isLoggedIn());
    // Set back here and again in cleanup.
    ZeloConnectionManager::setTickIntervalMs(200);
}

void TestZeloDvrProxy::versionChangeIsReported()
{
    recorder->setVersion(2, 6, 1);
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy changed(proxy.get(), SIGNAL(serverVersionChanged(QString,eErrorType)));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));
    // The first connect sets the version, and that is not reported as a change.
    QCOMPARE(changed.count(), 0);

    recorder->setVersion(2, 7, 1);
    recorder->dropConnections();
    QVERIFY(waitReady(proxy.get(), ready, 2));
    // The new version 2.7 is reported with the verdict ERR_NONE, and the features rise to 127, as
    // in versionTable.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 2000);
    QCOMPARE(changed.first().at(1).value<ZeloEnum::eErrorType>(), ERR_NONE);
    QCOMPARE(proxy->session().features(), 127);

    // Another build of the same version is no change.
    recorder->setVersion(2, 7, 9);
    recorder->dropConnections();
    QVERIFY(waitReady(proxy.get(), ready, 3));
    // 300 ms gives a late signal time to arrive before the count is checked.
    QTest::qWait(300);
    QCOMPARE(changed.count(), 1);
}

void TestZeloDvrProxy::fragmentedRepliesStillConnect()
{
    // Every reply trickles in 3-byte segments: lines and binary blocks must be
    // put together, never failed and never read out of step.
    recorder->setSegmentation(3, 2);
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));
    QCOMPARE(proxy->cameras().numCameras(), 4);
    for (int n = 0; n < 4; ++n) {
        uchar* data = nullptr;
        int length = 0;
        QCOMPARE(proxy->cameras().cameraThumbnail(n, &data, length), ERR_NONE);
        std::unique_ptr<uchar[]> copy(data);
        // Each thumbnail, though it was read in 3-byte pieces, matches the recorder's picture byte
        // for byte.
        QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), recorder->cameras().at(n).thumbnail);
    }
}

void TestZeloDvrProxy::malformedRepliesKeepState()
{
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy removed(&proxy->cameras(), SIGNAL(cameraRemoved(int)));
    QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));

    // A list announcing more cameras than it carries, then an over-long line:
    // both refused, the records stay, and the channel stays in step.
    recorder->setReplyOverride(QStringLiteral("get_camera_info"), "get_camera_info 4 0 A 0 0 0 0\n", 1);
    recorder->clearRequests();
    QVERIFY(waitForPoll(3000));
    // Then a single line of over 40000 bytes, again for one reply only.
    recorder->setReplyOverride(QStringLiteral("get_camera_info"), "get_camera_info 1 " + QByteArray(40000, 'x') + "\n", 1);
    recorder->clearRequests();
    QVERIFY(waitForPoll(3000));
    recorder->clearRequests();
    QVERIFY(waitForPoll(3000));
    // After the log is cleared the proxy polls twice more. The records from the connect are
    // unchanged and connectionClosed never fired.
    QVERIFY(waitForPoll(3000));
    QTest::qWait(100);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(proxy->cameras().numCameras(), 4);
    QCOMPARE(proxy->cameras().cameraName(0), QStringLiteral("Camera 1"));
    QCOMPARE(closed.count(), 0);

    // A garbled name reply keeps the name we had.
    recorder->setReplyOverride(QStringLiteral("get_dvr_name"), "nonsense\n");
    // dvrName reports the name the proxy already holds.
    QCOMPARE(proxy->cameras().dvrName(), QStringLiteral("Test NVR"));
}

void TestZeloDvrProxy::refusedThumbnailSkipsOnlyThatCamera()
{
    TestRecorder::Camera hidden = recorder->cameras().at(1);
    // An empty thumbnail makes the test recorder refuse the request for camera 1.
    hidden.thumbnail.clear();   // the recorder refuses it
    recorder->setCamera(hidden);
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));

    // The walk of the connect goes on past the refusal, before anything else.
    const QStringList lines = recorder->requestLines();
    // The server time request ends the connect, and every thumbnail request, refused or not, must
    // come before it.
    const int time = lines.indexOf(QStringLiteral("get_server_date_time S3ss10n"));
    QVERIFY(time > 0);
    for (int n = 0; n < 4; ++n) {
        const int at = lines.indexOf(QRegularExpression(QStringLiteral("get_thumbnail S3ss10n %1 .*").arg(n)));
        QVERIFY2(at >= 0 && at < time, qPrintable(QString::number(n)));
    }
    for (int n : {0, 2, 3}) {
        uchar* data = nullptr;
        int length = 0;
        QCOMPARE(proxy->cameras().cameraThumbnail(n, &data, length), ERR_NONE);
        std::unique_ptr<uchar[]> copy(data);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(data), length), recorder->cameras().at(n).thumbnail);
    }
    QCOMPARE(proxy->connectionState(), int(ZeloDvrState::STATE_CONNECTED));
    QCOMPARE(closed.count(), 0);
    // A single connection shows that the refusal did not reset the link.
    QCOMPARE(recorder->connectionCount(), 1);
}

// A thumbnail reply that breaks the framing is given up on while its rest is
// still on the way. Read on, that rest would answer the next camera's request
// and every answer after it would come one request late: camera 2 would show
// camera 1's picture. The connection is replaced instead, and on the new one
// every thumbnail is right. (A refusal line alone keeps the connection: see
// refusedThumbnailSkipsOnlyThatCamera.)
void TestZeloDvrProxy::brokenThumbnailReplyResetsTheConnection_data()
{
    QTest::addColumn<QByteArray>("reply");   // camera 0's answer
    QTest::addColumn<int>("firstBytes");     // what of it arrives before the client gives up
    // 40 bytes of 0xab follow the header. 17 bytes arrive first: the 7 bytes of "200001 " and 10
    // bytes of the rest.
    const QByteArray rest(40, '\xab');
    QTest::newRow("length beyond the bound") << QByteArray("200001 ") + rest << 17;
    const QByteArray picture = TestRecorder::makeCameras(1).at(0).thumbnail;   // camera 0's own
    // Camera 0's own picture, framed as length, blank and bytes. firstBytes is the block plus one,
    // so exactly one byte beyond the announced length arrives before the client gives up.
    const QByteArray block = QByteArray::number(picture.size()) + ' ' + picture;
    QTest::newRow("bytes past the end") << block + rest << int(block.size()) + 1;
}

void TestZeloDvrProxy::brokenThumbnailReplyResetsTheConnection()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, firstBytes);
    // The override serves a single reply: the connect's first get_thumbnail, which is camera 0's.
    recorder->setReplyOverride(QStringLiteral("get_thumbnail"), reply, 1);   // camera 0 is asked first
    // splitNextReply sends the first firstBytes bytes of that reply and holds back the rest.
    recorder->splitNextReply(QStringLiteral("get_thumbnail"), firstBytes);
    // Any exit, including a failed check, lets the held replies go so that the recorder does not
    // keep them.
    const auto release = qScopeGuard([this] { recorder->releaseHeldReplies(); });
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QueuedSpy closed(proxy.get(), SIGNAL(connectionClosed()));
    proxy->connectToDvr();

    // Whenever the client asks for a thumbnail while an answer is held, the
    // oldest held one goes out: first the rest of camera 0's reply, then each
    // answer one request late. Until the client asks something else on that
    // connection, or drops it.
    for (;;) {
        // Each pass waits until a second reply is held or the connection has closed. It releases
        // the oldest held answer only while the client is still asking for thumbnails.
        QVERIFY(QTest::qWaitFor([&] { return recorder->heldReplyCount() > 1 || !closed.isEmpty(); }, 10000));
        if (!closed.isEmpty() || !recorder->requestLines().constLast().startsWith(QLatin1String("get_thumbnail ")))
            break;
        recorder->releaseHeldReplies(1);
    }
    const QList<TestRecorder::Camera> cams = recorder->cameras();
    // No camera may show another camera's picture or stray bytes; showing nothing at all is
    // allowed.
    for (const TestRecorder::Camera& cam : cams) {
        const QByteArray shown = shownThumbnail(proxy.get(), cam.number);
        const auto owner = std::find_if(cams.cbegin(), cams.cend(),
                                        [&shown](const TestRecorder::Camera& c) { return c.thumbnail == shown; });
        // The failure message names the camera whose picture was shown, or gives the byte count
        // when the bytes match no camera.
        const QString what = owner != cams.cend() ? QStringLiteral("camera %1's picture").arg(owner->number)
                                                  : QStringLiteral("%1 bytes of no camera's picture").arg(shown.size());
        QVERIFY2(shown.isEmpty() || shown == cam.thumbnail,
                 qPrintable(QStringLiteral("camera %1 shows %2").arg(cam.number).arg(what)));
    }

    // All held replies are released. The client reconnects, and on the second connection every
    // thumbnail is right.
    recorder->releaseHeldReplies();
    QVERIFY(waitReady(proxy.get(), ready, 2));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(recorder->connectionCount(), 2);
    for (const TestRecorder::Camera& cam : cams)
        QCOMPARE(shownThumbnail(proxy.get(), cam.number), cam.thumbnail);
    QCOMPARE(proxy->connectionState(), int(ZeloDvrState::STATE_CONNECTED));
}

void TestZeloDvrProxy::serverTimeOffsetBounds_data()
{
    QTest::addColumn<QByteArray>("offset");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("secs");   // refused: the offset stays 0
    QTest::newRow("0") << QByteArray("0") << true << 0;
    // The offset is in minutes: 840 × 60 = 50400 seconds, and ±840 is the accepted range.
    QTest::newRow("+14h") << QByteArray("840") << true << 50400;
    QTest::newRow("-14h") << QByteArray("-840") << true << -50400;
    // 841, one past the range, is refused, as are the int extremes and a number beyond int.
    QTest::newRow("+841") << QByteArray("841") << false << 0;
    QTest::newRow("int max") << QByteArray("2147483647") << false << 0;
    QTest::newRow("int min") << QByteArray("-2147483648") << false << 0;
    QTest::newRow("past int") << QByteArray("99999999999") << false << 0;
}

void TestZeloDvrProxy::serverTimeOffsetBounds()
{
    QFETCH(QByteArray, offset);
    QFETCH(bool, accepted);
    // The offset is the last field of the server time reply.
    recorder->setReplyOverride(QStringLiteral("get_server_date_time"),
                               "get_server_date_time 1 2 2030 10 11 12 0 " + offset + "\n");
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));
    QTEST(proxy->queries().gmtOffsetSecs(), "secs");
    // A refused offset logs the date-time failure, and an accepted one logs nothing about it.
    const bool failed = !log->take().filter(QStringLiteral("failed to get dvr server date time")).isEmpty();
    QCOMPARE(failed, !accepted);
}

void TestZeloDvrProxy::unsafeSessionIdRefused()
{
    // A session id with a tab would become extra fields of every request line.
    recorder->setReplyOverride(QStringLiteral("login"), "login S3ss\t10n\n");
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(recorder->waitForRequest(QStringLiteral("login"), 5000));
    // The proxy reaches STATE_DISCONNECTED without dvrReady, and no request line carries the tab.
    QTRY_COMPARE_WITH_TIMEOUT(proxy->connectionState(), int(ZeloDvrState::STATE_DISCONNECTED), 5000);
    QCOMPARE(ready.count(), 0);
    for (const QString& line : recorder->requestLines())
        QVERIFY2(!line.contains(QLatin1Char('\t')), qPrintable(line));
}

void TestZeloDvrProxy::secretsNeverLogged()
{
    // The recorder accepts only these credentials, so both logins below must succeed with them.
    recorder->setCredentials(QStringLiteral("admin"), QStringLiteral("s3cr3tPw"));
    auto proxy = makeProxy(QStringLiteral("s3cr3tPw"));
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));
    QCOMPARE(ZeloDvrProxy::checkConnection(QStringLiteral("127.0.0.1"), QString::number(recorder->port()),
                                           QStringLiteral("admin"), QStringLiteral("s3cr3tPw")),
             ERR_NONE);
    const QStringList lines = log->take();
    // There must be at least four logged requests and at least two logged logins, one from the
    // proxy and one from checkConnection, each with the password shown as ****.
    QVERIFY(lines.filter(QStringLiteral("sendData(): ")).size() >= 4);   // requests are logged ...
    QVERIFY(lines.filter(QStringLiteral("login 1 admin ****")).size() >= 2);
    for (const QString& line : lines) {                                   // ... with the secrets masked
        QVERIFY2(!line.contains(QStringLiteral("s3cr3tPw")), qPrintable(line));
        // The session id S3ss10n must not appear in any log line either.
        QVERIFY2(!line.contains(QStringLiteral("S3ss10n")), qPrintable(line));
    }
}

void TestZeloDvrProxy::gettersDoNotWaitOnExchanges()
{
    // The recorder holds the name reply of the connect back until the test
    // lets it go (or gives up after 20 s). The GUI-thread calls made while
    // the proxy thread sits in that exchange must return before it ends.
    struct Gate {
        // entered tells the test that the handler is running, release lets the handler answer, and
        // gaveUp records a 20 s wait that ended without a release.
        QSemaphore entered;
        QSemaphore release;
        std::atomic<bool> gaveUp{false};
    };
    // Shared with the handler, which runs on the recorder's side and may outlive this scope if the
    // test returns early.
    auto gate = std::make_shared<Gate>();
    recorder->setHandler(QStringLiteral("get_dvr_name"), [gate](const QStringList&) {
        gate->entered.release();
        if (!gate->release.tryAcquire(1, 20000))
            gate->gaveUp = true;
        return QByteArray("get_dvr_name Test%20NVR\n");
    });
    const ZeloChannel::Timeouts saved = ZeloChannel::timeouts();
    ZeloChannel::Timeouts slow = saved;
    slow.ioMs = 60000;   // the proxy's read outlasts the gate
    ZeloChannel::setTimeouts(slow);
    // Sets the saved time-outs back when the test returns, whether it passes or a check fails.
    struct Restore {
        ZeloChannel::Timeouts t;
        ~Restore() { ZeloChannel::setTimeouts(t); }
    } restore{saved};

    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(gate->entered.tryAcquire(1, 10000));
    // Asked while the proxy is inside the held exchange; the expected answer is STATE_CONNECTING.
    const int during = proxy->connectionState();
    // A second connect request during the connect must not send another version question, which is
    // checked at the end.
    proxy->connectToDvr();
    const QList<int> numbers = proxy->cameras().cameraNumbers();
    gate->release.release();
    QVERIFY(waitReady(proxy.get(), ready));
    // If any of the three calls above had waited for the exchange, the handler would have given up
    // after 20 s.
    QVERIFY2(!gate->gaveUp, "a GUI-thread call waited on the recorder exchange");
    QCOMPARE(during, int(ZeloDvrState::STATE_CONNECTING));
    QCOMPARE(proxy->connectionState(), int(ZeloDvrState::STATE_CONNECTED));
    QCOMPARE(recorder->requestLines().count(QStringLiteral("get_server_version 0")), 1);
}

void TestZeloDvrProxy::destroyIsPromptAndSendsNoLogout()
{
    auto proxy = makeProxy();
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    proxy->connectToDvr();
    QVERIFY(waitReady(proxy.get(), ready));
    // Taken before the proxy is destroyed; the proxy's thread is running while it is connected.
    QThread* thread = proxy->thread();
    QVERIFY(thread->isRunning());
    // Destroying the proxy sends no logout, closes its connections within 3 s and detaches it from
    // the shared manager, which then stops ticking.
    proxy.reset();
    QVERIFY(!recorder->requestCommands().contains(QStringLiteral("logout")));
    QTRY_COMPARE_WITH_TIMEOUT(recorder->openConnectionCount(), 0, 3000);
    QCOMPARE(ZeloConnectionManager::getInstance()->attachedCount(), 0);
    QVERIFY(!ZeloConnectionManager::getInstance()->isTicking());
}

void TestZeloDvrProxy::destroyWhileUnreachable()
{
    // The recorder accepts the connection and never answers; with long
    // time-outs the destructor must still return promptly.
    const ZeloChannel::Timeouts saved = ZeloChannel::timeouts();
    ZeloChannel::Timeouts slow = saved;
    slow.ioMs = 60000;
    ZeloChannel::setTimeouts(slow);
    // The recorder never answers the version question, so the proxy is inside that exchange when
    // it is destroyed.
    recorder->setStall(QStringLiteral("get_server_version"));
    auto proxy = makeProxy();
    proxy->connectToDvr();
    QVERIFY(recorder->waitForRequest(QStringLiteral("get_server_version"), 5000));
    QElapsedTimer timer;
    timer.start();
    proxy.reset();
    // Set back before the check, so a failure does not leave 60 s in place.
    ZeloChannel::setTimeouts(saved);
    QVERIFY2(timer.elapsed() < 20000, "destroying a proxy must not wait for the recorder's time-outs");
}

void TestZeloDvrProxy::manyProxiesShareTheManager()
{
    std::vector<std::unique_ptr<ZeloDvrProxy>> proxies;
    std::vector<std::unique_ptr<QueuedSpy>> spies;
    for (int i = 0; i < 20; ++i) {
        proxies.push_back(makeProxy());
        spies.push_back(std::make_unique<QueuedSpy>(proxies.back().get(), SIGNAL(dvrReady(QString))));
        proxies.back()->connectToDvr();
    }
    // All 20 proxies attach to the one manager instance.
    QCOMPARE(ZeloConnectionManager::getInstance()->attachedCount(), 20);
    for (auto& spy : spies)
        QTRY_VERIFY_WITH_TIMEOUT(spy->count() >= 1, 10000);
    proxies.clear();
    // Clearing the vector destroys every proxy; each one detaches, and with none left the manager
    // stops ticking.
    QCOMPARE(ZeloConnectionManager::getInstance()->attachedCount(), 0);
    QVERIFY(!ZeloConnectionManager::getInstance()->isTicking());
}

void TestZeloDvrProxy::tickLogsInOnTheProxyThread()
{
    // The timer is far beyond the test: only the tick given here makes the
    // proxy log in, and it does so on its own thread, not on the ticking one.
    ZeloConnectionManager::setTickIntervalMs(120000);
    ZeloConnectionManager* m = ZeloConnectionManager::getInstance();
    QCOMPARE(m->thread(), QCoreApplication::instance()->thread());
    auto proxy = makeProxy();
    // Creating the proxy is enough to attach it; connectToDvr is never called here.
    QVERIFY(m->isTicking());
    std::atomic<QThread*> loginThread{nullptr};
    // A direct connection records the thread that emits dvrReady. Using the proxy as the context
    // object removes the connection when the proxy is destroyed.
    connect(proxy.get(), &ZeloDvrProxy::dvrReady, proxy.get(), [&loginThread] { loginThread = QThread::currentThread(); },
            Qt::DirectConnection);
    QueuedSpy ready(proxy.get(), SIGNAL(dvrReady(QString)));
    QVERIFY(!recorder->requestLines().contains(kLoginLine));
    // One manual tick on the test thread is the only trigger for the login.
    m->tick();
    QVERIFY(waitReady(proxy.get(), ready));
    QVERIFY(recorder->requestLines().contains(kLoginLine));
    QCOMPARE(loginThread.load(), proxy->thread());
    QVERIFY(loginThread.load() != QThread::currentThread());
    proxy.reset();
    QVERIFY(!m->isTicking());
}

void TestZeloDvrProxy::portPool()
{
    const QList<quint16> first = ZeloConnectionManager::makePortPool(0);
    // 1000 ports from 25000 in steps of 10: 25000 + 999 × 10 = 34990.
    QCOMPARE(first.size(), 1000);
    QCOMPARE(first.first(), quint16(25000));
    QCOMPARE(first.last(), quint16(34990));
    // An argument of 998 rotates the list so that it starts at 25020 and ends with 25000 and
    // 25010; the set of ports is the same.
    const QList<quint16> rotated = ZeloConnectionManager::makePortPool(998);
    QCOMPARE(rotated.first(), quint16(25020));
    QCOMPARE(rotated.mid(998), (QList<quint16>{25000, 25010}));
    QCOMPARE(QSet<quint16>(rotated.begin(), rotated.end()), QSet<quint16>(first.begin(), first.end()));

    ZeloConnectionManager* m = ZeloConnectionManager::getInstance();
    QSet<quint16> taken;
    // Taking ports until 0 comes back empties the pool of all 1000.
    for (quint16 p = m->getFreePort(); p != 0; p = m->getFreePort())
        taken.insert(p);
    QCOMPARE(taken.size(), 1000);
    QCOMPARE(m->getFreePort(), quint16(0));
    // Releasing 1024 adds nothing. 1025 is added only once even when released twice, and it is the
    // next port handed out.
    m->releasePort(1024);
    QCOMPARE(m->freePortCount(), 0);
    m->releasePort(1025);
    m->releasePort(1025);
    QCOMPARE(m->freePortCount(), 1);
    QCOMPARE(m->getFreePort(), quint16(1025));
    for (quint16 p : std::as_const(taken))
        m->releasePort(p);
    QCOMPARE(m->freePortCount(), 1000);
}

void TestZeloDvrProxy::hostClassification_data()
{
    QTest::addColumn<QString>("recorder");
    QTest::addColumn<QStringList>("locals");
    QTest::addColumn<bool>("wan");
    QTest::newRow("same /16") << "192.168.1.20" << QStringList{"192.168.1.5"} << false;
    // A private range counts as local even when no local address shares its /16.
    QTest::newRow("192.168 range") << "192.168.7.3" << QStringList{"10.0.0.5", "127.0.0.1"} << false;
    QTest::newRow("172.20") << "172.20.0.9" << QStringList{"10.1.1.1"} << false;
    // 172.20 counts as local and 172.40 does not. A public address counts as local when it shares
    // its /16 with a local address.
    QTest::newRow("172.40") << "172.40.0.9" << QStringList{"10.1.1.1"} << true;
    QTest::newRow("public, same /16") << "84.12.0.1" << QStringList{"84.12.200.7"} << false;
    QTest::newRow("public") << "84.12.0.1" << QStringList{"10.1.1.1"} << true;
    QTest::newRow("loopback") << "127.0.0.1" << QStringList{"10.1.1.1"} << false;
    // A host name is treated as WAN here.
    QTest::newRow("name, v4 only") << "nvr.example" << QStringList{"10.1.1.1"} << true;
}

void TestZeloDvrProxy::hostClassification()
{
    QFETCH(QString, recorder);
    QFETCH(QStringList, locals);
    QList<QHostAddress> addresses;
    for (const QString& a : locals)
        addresses.append(QHostAddress(a));
    // The injected addresses replace the machine's own. They are cleared before QTEST, so a
    // failure leaves no test addresses behind.
    ZeloDvrProxy::setLocalAddressesForTesting(addresses);
    const bool wan = ZeloDvrProxy::isServerIpAddrWAN(recorder);
    ZeloDvrProxy::setLocalAddressesForTesting({});
    QTEST(wan, "wan");
}

void TestZeloDvrProxy::thumbnailPeriodClamps_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    // A period of 3 rises to 5, zero and negative periods become 0, and 100000 is cut to 86400,
    // one day in seconds.
    QTest::newRow("3") << 3 << 5;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-60") << -60 << 0;
    QTest::newRow("100000") << 100000 << 86400;
    QTest::newRow("60") << 60 << 60;
}

void TestZeloDvrProxy::thumbnailPeriodClamps()
{
    QFETCH(int, requested);
    auto proxy = makeProxy();
    QueuedSpy changed(proxy.get(), SIGNAL(thumbnailUpdateIntervalChanged(int)));
    proxy->setThumbnailUpdateIntervalSecs(requested);
    QTEST(proxy->cameras().thumbnailIntervalSecs(), "stored");
    // The changed signal carries the stored value, not the requested one.
    QVERIFY(changed.wait(1));
    QTEST(changed.first().first().toInt(), "stored");
}

QTEST_GUILESS_MAIN(TestZeloDvrProxy)
#include "tst_zelodvrproxy.moc"
