// Checks of new network settings before they go to a camera: the order of
// the checks, each code's trigger, and the ping and gateway seams. No ping
// or routing table of the machine is consulted, except the routing-table
// reader on a fixed text and a ping of 127.0.0.1.
#include <QtTest>

#include "fakecamera.h"
#include "discovery/zeloipcdiscovery.h"

// One FakeNetwork is installed before every test, and one ZeloIPCDiscovery is shared by all tests
// and deleted once at the end.
class TestIPCValidation : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void codes_data();
    void codes();
    void dhcpRunsNoCheck();
    void pingOnlySeesParsedAddresses();
    void routeTable();
    void realPingOfLoopback();

private:
    FakeNetwork net;
    ZeloIPCDiscovery* discovery = nullptr;
};

void TestIPCValidation::init()
{
    // Resets the scripted network to its defaults and installs it again before each test, because
    // dhcpRunsNoCheck replaces the probe with its own.
    net.pinged.clear();
    net.pingAnswers = false;
    net.gateways = QStringList{"192.168.1.1"};
    net.install();
    // Created during the first test only and kept for the rest.
    if (!discovery)
        discovery = new ZeloIPCDiscovery;
}

void TestIPCValidation::cleanupTestCase()
{
    delete discovery;
}

void TestIPCValidation::codes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QStringList>("systemGateways");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<int>("code");

    const QStringList gw1{"192.168.1.1"};
    auto row = [&](const char* name, const char* a, const char* m, const char* g, int code,
                   QStringList sys = QStringList{"192.168.1.1"}, bool inUse = false) {
        QTest::newRow(name) << QString(a) << QString(m) << QString(g) << sys << inUse << code;
    };
    row("all good", "192.168.1.50", "255.255.255.0", "192.168.1.1", 0);
    row("blanks around values", " 192.168.1.50 ", "255.255.255.0 ", " 192.168.1.1", 0);
    row("other machine gateway", "192.168.1.50", "255.255.255.0", "192.168.1.1", 65, {"192.168.0.1"});
    row("any default route may match", "192.168.1.50", "255.255.255.0", "192.168.1.1", 0,
        {"10.0.0.1", "192.168.1.1"});
    row("no default route known", "192.168.1.50", "255.255.255.0", "192.168.1.1", 65, {});
    // The mask and the gateway are invalid here too, yet the in-use result comes first, so the
    // ping runs before the other checks.
    row("address in use beats everything", "127.0.0.5", "0.0.0.0", "255.255.255.255", 42, gw1, true);
    row("class C mask asks for 192.168", "10.0.0.5", "255.255.255.0", "10.0.0.1", 48, {"10.0.0.1"});
    row("class C gateway elsewhere", "192.168.1.50", "255.255.255.0", "192.168.2.1", 49, {"192.168.2.1"});
    row("odd mask warns", "192.168.1.50", "255.255.255.128", "192.168.1.1", 43);
    row("mask holes", "192.168.1.50", "255.0.255.0", "192.168.1.1", 52);
    row("mask zero", "192.168.1.50", "0.0.0.0", "192.168.1.1", 50);
    row("mask all ones", "192.168.1.50", "255.255.255.255", "192.168.1.1", 51);
    row("address all zero", "0.0.0.0", "255.255.255.0", "192.168.1.1", 53);
    row("address last octet zero", "192.168.1.0", "255.255.255.0", "192.168.1.1", 53);
    row("address broadcast", "255.255.255.255", "255.255.255.0", "192.168.1.1", 55);
    row("address loopback", "127.0.0.5", "255.255.255.0", "192.168.1.1", 56);
    row("address multicast", "224.0.0.5", "255.255.255.0", "192.168.1.1", 57);
    row("address equals mask octet", "192.168.1.5", "192.0.0.0", "192.168.1.1", 58);
    row("network portion zero", "10.1.2.3", "128.0.0.0", "10.0.0.1", 59);
    row("gateway broadcast host", "192.168.1.50", "255.255.255.0", "192.168.1.255", 60);
    row("gateway all ones", "192.168.1.50", "255.255.255.0", "255.255.255.255", 63);
    row("gateway all zero", "192.168.1.50", "255.255.255.0", "0.0.0.0", 60);
    row("gateway loopback", "192.168.1.50", "255.255.255.0", "127.0.0.1", 62);
    row("gateway multicast", "192.168.1.50", "255.255.255.0", "230.1.1.1", 64);
    row("refusal before warning", "10.0.0.0", "255.255.255.128", "10.0.0.1", 53, {});
    row("class A", "10.1.2.3", "255.0.0.0", "10.0.0.1", 0, {"10.0.0.1"});
    row("class A address", "11.1.2.3", "255.0.0.0", "10.0.0.1", 44, {"10.0.0.1"});
    row("class A gateway", "10.1.2.3", "255.0.0.0", "11.0.0.1", 45, {"11.0.0.1"});
    row("class B", "172.16.0.5", "255.255.0.0", "172.16.0.1", 0, {"172.16.0.1"});
    row("class B address", "172.32.0.5", "255.255.0.0", "172.32.0.1", 46, {"172.32.0.1"});
    row("class B gateway", "172.16.0.5", "255.255.0.0", "172.17.0.1", 47, {"172.17.0.1"});
    // Input that is not dotted or looks like an option also gets 58; for rows with 58 the ping
    // list is not checked below.
    row("address not dotted", "192.168.1", "255.255.255.0", "192.168.1.1", 58);
    row("gateway with an option", "192.168.1.50", "255.255.255.0", "-f", 58);
}

void TestIPCValidation::codes()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QStringList, systemGateways);
    QFETCH(bool, inUse);
    QFETCH(int, code);
    // The probe lambdas read these fields each time they are called, so setting them here is
    // enough without installing again.
    net.gateways = systemGateways;
    net.pingAnswers = inUse;
    ZeloIPCConfig config;   // as given, blanks and all
    config.mac = "00:11:22:33:44:55";
    config.ipAddress = address;
    config.subnet = mask;
    config.gateway = gateway;
    QCOMPARE(int(discovery->validateCameraParameters(config)), code);
    // Every other row pings exactly once with the trimmed address, even when a later check refuses
    // the settings.
    if (code != 58)
        QCOMPARE(net.pinged, QStringList{address.trimmed()});
}

void TestIPCValidation::dhcpRunsNoCheck()
{
    int gatewayCalls = 0;
    // Starts from a copy of the installed probe, overrides both functions and counts gateway
    // lookups; init reinstalls the FakeNetwork probe for the next test.
    ZeloIPCDiscovery::NetworkProbe probe = ZeloIPCDiscovery::networkProbe();
    probe.addressAnswers = [this](const QString& a) {
        net.pinged << a;
        // Answering true would make any checked address look in use, so a zero result shows the
        // ping was skipped.
        return true;
    };
    probe.defaultGateways = [&]() {
        ++gatewayCalls;
        return QStringList();
    };
    ZeloIPCDiscovery::setNetworkProbe(probe);
    ZeloIPCConfig config = ZeloIPCConfig::dynamicAddress("00:11:22:33:44:55");
    QCOMPARE(int(discovery->validateCameraParameters(config)), 0);
    // Unusable static fields change nothing while the config keeps the dynamic-address setting
    // made by dynamicAddress.
    config.ipAddress = "0.0.0.0";
    config.subnet = "1";
    config.gateway = "2";
    QCOMPARE(int(discovery->validateCameraParameters(config)), 0);
    QVERIFY(net.pinged.isEmpty());
    QCOMPARE(gatewayCalls, 0);
}

void TestIPCValidation::pingOnlySeesParsedAddresses()
{
    // Whatever is typed, the ping program is given one parsed address.
    const QStringList evil{"-f 127.0.0.1", "127.0.0.1 -c 100000", "127.0.0.1&reboot=1", "$(id)", ""};
    // Each string fails validation with ERR_INVALID_IP_OR_MASK, and systemPing returns false for
    // it as well.
    for (const QString& a : evil) {
        ZeloIPCConfig config;
        config.mac = "00:11:22:33:44:55";
        config.ipAddress = a;
        config.subnet = "255.0.0.0";
        config.gateway = "10.0.0.1";
        QCOMPARE(int(discovery->validateCameraParameters(config)), int(ZeloEnum::ERR_INVALID_IP_OR_MASK));
        QVERIFY(!ZeloIPCDiscovery::systemPing(a));
    }
    // The probe saw none of them, so validation rejects these inputs before any ping.
    QVERIFY(net.pinged.isEmpty());
}

void TestIPCValidation::routeTable()
{
    // Only the eth0 and wlan0 default routes carrying the gateway flag produce an address, in
    // table order. The header, the route whose destination is not zero, the tun0 route without the
    // flag, the short line and the gateway field that is not hex are all dropped.
    const QByteArray table =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
        "wlan0\t00000000\t0100000A\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "tun0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n"   // no gateway flag
        "bad line\n"
        "eth1\t00000000\tZZZZZZZZ\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
    QCOMPARE(ZeloIPCDiscovery::parseRouteTable(table), (QStringList{"192.168.1.1", "10.0.0.1"}));
    // An empty table gives an empty list.
    QVERIFY(ZeloIPCDiscovery::parseRouteTable(QByteArray()).isEmpty());
}

void TestIPCValidation::realPingOfLoopback()
{
    if (QStandardPaths::findExecutable("ping").isEmpty())
        QSKIP("no ping program");
    // Loopback answers unless the sandbox forbids ping sockets; either way it
    // ends and says no for an address that is not dotted.
    ZeloIPCDiscovery::systemPing("127.0.0.1");
    QVERIFY(!ZeloIPCDiscovery::systemPing("localhost"));
}

// QTEST_MAIN is enough here, unlike the discovery suite, which needs its own main for its child
// mode.
QTEST_MAIN(TestIPCValidation)
#include "tst_ipcvalidation.moc"
