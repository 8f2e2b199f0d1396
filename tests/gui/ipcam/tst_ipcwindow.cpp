// The IP camera window and its search panel against the fake camera on
// 127.0.0.1: searching, the result rows, configuring a camera (the datagram
// byte for byte and the reaction to every group of check results), video
// of a camera and the context menu. Ping and the machine's gateways come
// from the discovery's seam.
#include <QAction>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTcpServer>
#include <QUdpSocket>
#include <QtTest>

#include "ipcam/configipcdialog.h"
#include "fakecamera.h"
#include "gstserver.h"
#include "ipcam/ipcpanel.h"
#include "ipcam/ipctilewidget.h"
#include "ipcam/ipcwindow.h"
#include "live/ptzdialog.h"
#include "scriptedprompter.h"
#include "ipcam/srwidget.h"
#include "rtsp/zeloipcameraowner.h"
#include "discovery/zeloipcdiscovery.h"
#include "streams/zelostreambase.h"
#include "rtsp/zelostreamrtsp.h"

class TestIPCWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchAllListsTheCameras();
    void particularSearch();
    void stopAndFailedListen();
    void configure_data();
    void configure();
    void configureDhcpAndSelection();
    void configurationAfterANewSearch();
    void uncheckedSettingsAreCheckedOffTheGuiThread();
    void videoOfACamera();
    void pictureFromTheRtspServer();

private:
    // Runs a search from the panel and waits for its end. A search that is
    // to find `cameras` listens for up to 30 s and is stopped once their rows
    // are listed, however long a busy machine takes to answer; one that is
    // to find none listens for its usual second.
    bool search(bool all, int cameras = 0);
    QStringList rowTexts(int top);
    // The datagram of static settings, as the discovery suite has it byte for byte.
    static QByteArray cmd(const QString& mac, const QString& a, const QString& m, const QString& g)
    {
        return ZeloIPCDiscovery::configurationDatagram(ZeloIPCConfig::staticAddress(mac, a, m, g));
    }

    FakeCamera* camera = nullptr;
    IPCWindow* window = nullptr;
    ScriptedPrompter* prompter = nullptr;
    FakeNetwork net;
};

void TestIPCWindow::initTestCase()
{
    ZeloEnum::registerMetaTypes();
    net.install();
}

void TestIPCWindow::init()
{
    camera = new FakeCamera;
    QVERIFY(camera->listen());
    camera->answerPort = FakeCamera::freePort();
    ZeloIPCDiscovery::Endpoints e;
    e.target = QHostAddress::LocalHost;
    e.requestPort = camera->requestPort();
    e.answerPort = camera->answerPort;
    e.answerBind = QHostAddress::LocalHost;
    e.rounds = 20;
    e.roundMs = 50;
    ZeloIPCDiscovery::getInstance()->setEndpoints(e);
    prompter = new ScriptedPrompter;
    QByteArray geometry;
    window = new IPCWindow(nullptr, geometry);
    window->show();
    net.pingAnswers = false;
    net.gateways = QStringList{"192.168.1.1"};
    net.pinged.clear();
}

void TestIPCWindow::cleanup()
{
    delete window;
    window = nullptr;
    delete prompter;
    prompter = nullptr;
    delete camera;
    camera = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

bool TestIPCWindow::search(bool all, int cameras)
{
    ZeloIPCDiscovery::Endpoints e = ZeloIPCDiscovery::getInstance()->endpoints();
    e.rounds = cameras > 0 ? 600 : 20;
    ZeloIPCDiscovery::getInstance()->setEndpoints(e);
    IPCPanel* panel = window->panel();
    if (all)
        panel->searchAll();
    else
        panel->searchParticular();
    if (cameras > 0) {
        // Enough rows or the search ended; either way what follows decides.
        (void)QTest::qWaitFor(
            [&] { return panel->resultTree()->topLevelItemCount() >= cameras || !panel->isSearching(); }, 60000);
        if (panel->isSearching())
            panel->stopSearch();
    }
    return QTest::qWaitFor([&] { return !panel->isSearching(); }, 60000);
}

QStringList TestIPCWindow::rowTexts(int top)
{
    QStringList texts;
    QTreeWidgetItem* row = window->panel()->resultTree()->topLevelItem(top);
    if (!row)
        return texts;
    texts << row->text(0);
    for (int i = 0; i < row->childCount(); ++i)
        texts << row->child(i)->text(0);
    return texts;
}

void TestIPCWindow::searchAllListsTheCameras()
{
    camera->answers << FakeCamera::answer("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55", "V1.2")
                    << FakeCamera::answer("192.168.1.65", "0", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:66");
    IPCPanel* panel = window->panel();
    ZeloIPCDiscovery::Endpoints e = ZeloIPCDiscovery::getInstance()->endpoints();
    e.rounds = 600;   // stopped below once both answers are in
    ZeloIPCDiscovery::getInstance()->setEndpoints(e);
    panel->searchAll();
    // While it runs: the wait cursor, the search and Dismiss disabled.
    QVERIFY(panel->isSearching());
    QVERIFY(QGuiApplication::overrideCursor());
    QVERIFY(!window->dismissButton()->isEnabled());
    QVERIFY(!panel->searchAllButton()->isEnabled() && !panel->configureButton()->isEnabled());
    QVERIFY(panel->stopSearchButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(panel->resultTree()->topLevelItemCount(), 2, 60000);
    QVERIFY(panel->isSearching());
    panel->stopSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isSearching(), 30000);
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 2);
    QCOMPARE(rowTexts(0), (QStringList{"192.168.1.64", "Dynamic IP (DHCP)", "Subnet Mask: 255.255.255.0",
                                       "Gateway: 192.168.1.1", "MAC: 00:11:22:33:44:55", "Firmware: V1.2"}));
    QCOMPARE(rowTexts(1).value(1), QString("Static IP"));
    QCOMPARE(rowTexts(1).value(5), QString("Firmware: "));
    QCOMPARE(panel->resultTree()->topLevelItem(0)->type(), 0);
    QCOMPARE(panel->resultTree()->topLevelItem(0)->child(3)->type(), 4);
    QCOMPARE(panel->resultTree()->headerItem()->text(0), QString("2 Cameras Found"));
    QVERIFY(window->dismissButton()->isEnabled());
    QVERIFY(panel->searchAllButton()->isEnabled() && !panel->stopSearchButton()->isEnabled());
    QVERIFY(prompter->asked.isEmpty());

    // Nobody answers: the count and the notice.
    camera->answers.clear();
    QVERIFY(search(true));
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 0);
    QCOMPARE(panel->resultTree()->headerItem()->text(0), QString("0 Cameras Found"));
    QVERIFY(prompter->settled());
    QCOMPARE(prompter->titles(), QStringList{"No Cameras Found"});

    // The end of a search comes whenever it comes: its box waits for one
    // that is up instead of coming over it.
    prompter->clear();
    bool firstUp = true;
    prompter->upUntil = [&firstUp] { return !firstUp; };
    Prompter::instance().inform(nullptr, QStringLiteral("First"), QStringLiteral("Up"));
    QVERIFY(search(true));
    bool passed = false;
    QTimer::singleShot(0, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
    QCOMPARE(prompter->titles(), QStringList{"First"});
    firstUp = false;
    QVERIFY(prompter->settled());
    prompter->upUntil = nullptr;
    QCOMPARE(prompter->titles(), (QStringList{"First", "No Cameras Found"}));
}

void TestIPCWindow::particularSearch()
{
    camera->answers << FakeCamera::answer("127.0.0.1", "0", "255.0.0.0", "127.0.0.254", "00:11:22:33:44:01")
                    << FakeCamera::answer("192.168.1.20", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:20");
    IPCPanel* panel = window->panel();
    panel->addressEdit()->setText("  127.0.0.1 ");
    QVERIFY(search(false, 1));
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 1);
    QCOMPARE(rowTexts(0).value(0), QString("127.0.0.1"));
    QCOMPARE(panel->resultTree()->headerItem()->text(0), QString("1 Camera Found"));

    // The claim of another address, sent from 127.0.0.1, is not believed.
    panel->addressEdit()->setText("192.168.1.20");
    QVERIFY(search(false));
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 0);

    QVERIFY(prompter->settled());
    prompter->clear();
    const int requests = camera->searchRequests.size();
    panel->addressEdit()->setText("192.168.1.256");
    panel->searchParticular();
    panel->addressEdit()->setText("  ");
    panel->searchParticular();
    QCOMPARE(prompter->titles(), (QStringList{"Invalid IP Address", "Missing IP Address"}));
    QCOMPARE(prompter->asked[0].text, QString("The IP Address 192.168.1.256 is not valid."));
    QVERIFY(!panel->isSearching());
    QCOMPARE(camera->searchRequests.size(), requests);
}

void TestIPCWindow::stopAndFailedListen()
{
    IPCPanel* panel = window->panel();
    ZeloIPCDiscovery::Endpoints e = ZeloIPCDiscovery::getInstance()->endpoints();
    e.rounds = 299;
    e.roundMs = 100;
    ZeloIPCDiscovery::getInstance()->setEndpoints(e);
    panel->searchAll();
    QTRY_COMPARE_WITH_TIMEOUT(camera->searchRequests.size(), 3, 10000);
    panel->stopSearch();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->isSearching(), 5000);
    QVERIFY(window->dismissButton()->isEnabled());
    QVERIFY(prompter->settled());
    QCOMPARE(prompter->titles(), QStringList{"No Cameras Found"});

    // The answer port is taken: said so, not "No Cameras Found".
    prompter->clear();
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::LocalHost, camera->answerPort, QAbstractSocket::DontShareAddress));
    QVERIFY(search(true));
    QVERIFY(prompter->settled());
    QCOMPARE(prompter->titles(), QStringList{"Search Failed"});
}

void TestIPCWindow::configure_data()
{
    QTest::addColumn<QString>("address");   // typed, blanks and all
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<int>("warningAnswer");   // QMessageBox button, 0 for none
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QByteArray>("sent");     // the datagram sent, empty for none

    const QString mac = "00:11:22:33:44:55";
    const QString warn = "Warning: Incorrect or Inconsistent Network Parameters";
    QTest::newRow("valid, typed with blanks")
        << " 192.168.1.50 " << "255.255.255.0 " << " 192.168.1.1" << false << 0
        << QStringList{"Camera Being Reconfigured"} << cmd(mac, "192.168.1.50", "255.255.255.0", "192.168.1.1");
    QTest::newRow("address in use (42)") << "192.168.1.50" << "255.255.255.0" << "192.168.1.1" << true << 0
                                         << QStringList{"Camera Reconfiguration Failed"} << QByteArray();
    QTest::newRow("class C asks 192.168 (48), Ok")
        << "10.0.0.5" << "255.255.255.0" << "192.168.1.1" << false << int(QMessageBox::Ok) << QStringList{warn}
        << cmd(mac, "10.0.0.5", "255.255.255.0", "192.168.1.1");
    QTest::newRow("other gateway (65), Cancel") << "192.168.1.50" << "255.255.255.0" << "192.168.1.2" << false
                                                << int(QMessageBox::Cancel) << QStringList{warn} << QByteArray();
    QTest::newRow("zero host (53)") << "192.168.1.0" << "255.255.255.0" << "192.168.1.1" << false << 0
                                    << QStringList{warn} << QByteArray();
    QTest::newRow("mask holes (52)") << "192.168.1.50" << "255.0.255.0" << "192.168.1.1" << false << 0
                                     << QStringList{warn} << QByteArray();
}

void TestIPCWindow::configure()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, inUse);
    QFETCH(int, warningAnswer);
    QFETCH(QStringList, titles);
    QFETCH(QByteArray, sent);
    camera->answers << FakeCamera::answer("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55");
    QVERIFY(search(true, 1));
    IPCPanel* panel = window->panel();
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 1);
    // A row text that says otherwise does not change the MAC sent.
    panel->resultTree()->topLevelItem(0)->child(3)->setText(0, "MAC: ff:ff:ff:ff:ff:ff");
    net.pingAnswers = inUse;

    prompter->answerDialog([&](QDialog* d) {
        auto* c = qobject_cast<ConfigIPCDialog*>(d);
        if (!c)
            return int(QDialog::Rejected);
        // Opened with the camera's current settings.
        if (c->form().ipEdit->text() != "192.168.1.64" || !c->form().label1->text().contains("DHCP"))
            return int(QDialog::Rejected);
        c->form().ipEdit->setText(address);
        c->form().snEdit->setText(mask);
        c->form().gtEdit->setText(gateway);
        // Apply has the settings checked in the background; the dialog
        // closes when the check is back.
        QSignalSpy closed(c, &QDialog::finished);
        c->form().buttonBox->button(QDialogButtonBox::Apply)->click();
        if (closed.isEmpty() && !closed.wait(30000))
            return int(QDialog::Rejected);
        return c->result();
    });
    if (warningAnswer)
        prompter->answer(QMessageBox::StandardButton(warningAnswer));
    panel->resultTree()->clearSelection();   // the only camera is taken
    panel->configureIPC();
    QCOMPARE(prompter->asked.value(0).dialogClass, QString("ConfigIPCDialog"));
    // The dialog is not waited for: what follows it comes from the event loop.
    QTRY_COMPARE(prompter->titles().mid(1), titles);
    QVERIFY(prompter->settled());
    QTest::qWait(100);
    if (sent.isEmpty()) {
        QCOMPARE(camera->configurations.size(), 0);
        QVERIFY(panel->resultTree()->topLevelItem(0)->isDisabled() == false);
    } else {
        QTRY_COMPARE(camera->configurations.size(), 1);
        QCOMPARE(camera->configurations[0], sent);
        QTreeWidgetItem* row = panel->resultTree()->topLevelItem(0);
        QVERIFY(row->isDisabled());
        QCOMPARE(row->text(0), address.trimmed());
        QCOMPARE(row->child(1)->text(0), QString("Subnet Mask: ") + mask.trimmed());
    }
    // Static settings were chosen: the row says so whatever followed.
    QCOMPARE(panel->resultTree()->topLevelItem(0)->child(0)->text(0), QString("Static IP"));
}

void TestIPCWindow::configureDhcpAndSelection()
{
    camera->answers << FakeCamera::answer("192.168.1.64", "0", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55")
                    << FakeCamera::answer("192.168.1.65", "0", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:66");
    QVERIFY(search(true, 2));
    IPCPanel* panel = window->panel();
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 2);

    // Two cameras and no selection: the notice, no dialog.
    panel->resultTree()->clearSelection();
    panel->configureIPC();
    panel->displayIPC();
    QCOMPARE(prompter->titles(), (QStringList{"No Camera Selected", "No Camera Selected"}));
    QCOMPARE(prompter->asked[0].text, QString("Please select a camera to configure."));
    QCOMPARE(prompter->asked[1].text, QString("Please select a camera to display."));

    // A detail row stands for its camera; DHCP sends the DHCP form even with
    // a static field that is not an address.
    prompter->clear();
    panel->resultTree()->topLevelItem(1)->child(2)->setSelected(true);
    prompter->answerDialog([](QDialog* d) {
        auto* c = qobject_cast<ConfigIPCDialog*>(d);
        c->form().gtEdit->setText("not an address");
        c->form().dRadioButton->setChecked(true);
        c->form().buttonBox->button(QDialogButtonBox::Apply)->click();
        return int(QDialog::Accepted);
    });
    panel->configureIPC();
    QCOMPARE(prompter->asked.value(0).dialogClass, QString("ConfigIPCDialog"));
    QTRY_COMPARE(prompter->titles().mid(1), QStringList{"Camera Being Reconfigured"});
    QTRY_COMPARE(camera->configurations.size(), 1);
    QCOMPARE(camera->configurations[0],
             ZeloIPCDiscovery::configurationDatagram(ZeloIPCConfig::dynamicAddress("00:11:22:33:44:66")));
    QVERIFY(panel->resultTree()->topLevelItem(1)->isDisabled());
    QCOMPARE(rowTexts(1).value(1), QString("DHCP - dynamic IP"));
    QVERIFY(net.pinged.isEmpty());

    // Cancel sends nothing.
    prompter->clear();
    panel->resultTree()->topLevelItem(0)->setSelected(true);
    panel->configureIPC();   // unscripted: the dialog is rejected
    QCOMPARE(prompter->asked.size(), 1);
    QCOMPARE(prompter->asked[0].dialogClass, QString("ConfigIPCDialog"));
    QVERIFY(prompter->settled());
    QTest::qWait(50);
    QCOMPARE(camera->configurations.size(), 1);
}

// A search while the configuration dialog is up replaces the result rows:
// the settings go to the camera found again by its MAC address, and the row
// the dialog was opened for is not touched after it went.
void TestIPCWindow::configurationAfterANewSearch()
{
    camera->answers << FakeCamera::answer("192.168.1.64", "0", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55");
    QVERIFY(search(true, 1));
    IPCPanel* panel = window->panel();
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 1);
    prompter->whileUp = [&](const ScriptedPrompter::Prompt& p) {
        if (p.dialogClass == QLatin1String("ConfigIPCDialog"))
            search(true, 1);
    };
    prompter->answerDialog([](QDialog* d) {
        auto* c = qobject_cast<ConfigIPCDialog*>(d);
        c->form().dRadioButton->setChecked(true);
        c->form().buttonBox->button(QDialogButtonBox::Apply)->click();
        return int(QDialog::Accepted);
    });
    panel->configureIPC();
    QTRY_COMPARE(prompter->titles().mid(1), QStringList{"Camera Being Reconfigured"});
    prompter->whileUp = nullptr;
    QTRY_COMPARE(camera->configurations.size(), 1);
    QCOMPARE(camera->configurations[0], ZeloIPCDiscovery::configurationDatagram(ZeloIPCConfig::dynamicAddress("00:11:22:33:44:55")));
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 1);
    QVERIFY(panel->resultTree()->topLevelItem(0)->isDisabled());
    QCOMPARE(rowTexts(0).value(1), QString("DHCP - dynamic IP"));
}

void TestIPCWindow::uncheckedSettingsAreCheckedOffTheGuiThread()
{
    // Settings the dialog did not have checked (it had no checker) are
    // checked in the background too: the ping waits on its own thread, the
    // panel goes on when the answer is back.
    QSemaphore release;
    std::atomic<int> calls{0};
    std::atomic<bool> onGuiThread{false};
    ZeloIPCDiscovery::NetworkProbe probe;
    probe.addressAnswers = [&](const QString&) {
        ++calls;
        if (QThread::currentThread() == qApp->thread())
            onGuiThread = true;
        release.tryAcquire(1, 10000);
        return false;
    };
    probe.defaultGateways = []() { return QStringList{"192.168.1.1"}; };
    ZeloIPCDiscovery::setNetworkProbe(probe);

    camera->answers << FakeCamera::answer("192.168.1.64", "1", "255.255.255.0", "192.168.1.1", "00:11:22:33:44:55");
    QVERIFY(search(true, 1));
    IPCPanel* panel = window->panel();
    prompter->answerDialog([](QDialog* d) {
        auto* c = qobject_cast<ConfigIPCDialog*>(d);
        if (!c)
            return int(QDialog::Rejected);
        c->setChecker(nullptr, QString());
        c->form().ipEdit->setText("192.168.1.50");
        c->form().buttonBox->button(QDialogButtonBox::Apply)->click();
        return c->result();
    });
    panel->configureIPC();
    QVERIFY(!onGuiThread);
    QCOMPARE(prompter->titles().mid(1), QStringList());   // nothing to say before the answer
    QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, 30000);
    QVERIFY(camera->configurations.isEmpty());
    release.release();
    QTRY_COMPARE_WITH_TIMEOUT(camera->configurations.size(), 1, 30000);
    QCOMPARE(camera->configurations[0], cmd("00:11:22:33:44:55", "192.168.1.50", "255.255.255.0", "192.168.1.1"));
    QCOMPARE(prompter->titles().mid(1), QStringList{"Camera Being Reconfigured"});
    QVERIFY(panel->resultTree()->topLevelItem(0)->isDisabled());
    QVERIFY(!onGuiThread);
    net.install();
}

void TestIPCWindow::videoOfACamera()
{
    // A camera at 127.0.0.1 whose RTSP port has nobody behind it: the tile
    // gets the stream, which keeps failing; the user hears of it once.
    QTcpServer nobody;
    QVERIFY(nobody.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = nobody.serverPort();
    nobody.close();
    ZeloIPCameraOwner::setRtspPort(closedPort);
    ZeloStreamRTSP::Timing timing;
    timing.connectMs = 500;
    timing.replyMs = 500;
    ZeloStreamRTSP::setTimingForTesting(timing);

    camera->answers << FakeCamera::answer("127.0.0.1", "0", "255.0.0.0", "127.0.0.254", "00:11:22:33:44:01");
    QVERIFY(search(true, 1));
    IPCPanel* panel = window->panel();
    QCOMPARE(panel->resultTree()->topLevelItemCount(), 1);
    panel->displayIPC();
    ZeloStreamBase* stream = panel->shownStream();
    QVERIFY(stream);
    QCOMPARE(window->tile()->stream(), stream);
    QCOMPARE(window->tile()->nameText(), QString("HD Video for camera at 127.0.0.1"));
    // The refusal may come before any spy could be connected: its notice
    // is what counts.
    QTRY_COMPARE_WITH_TIMEOUT(prompter->titles(), QStringList{"Could Not Connect To Camera"}, 30000);
    QTest::qWait(1500);   // the stream keeps retrying meanwhile
    QCOMPARE(prompter->titles(), QStringList{"Could Not Connect To Camera"});

    // The same camera again: nothing changes.
    panel->displayIPC();
    QCOMPARE(panel->shownStream(), stream);

    // Right click on the tile, then the context menu Qt sends it: "Show EPTZ
    // Controls".
    prompter->answerMenu("Show EPTZ Controls");
    QTest::mousePress(window->tile(), Qt::RightButton, {}, QPoint(5, 5));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), window->tile()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->tile(), &menuEvent);
    QCOMPARE(prompter->asked.constLast().kind, ScriptedPrompter::Menu);
    QCOMPARE(prompter->asked.constLast().actions, QStringList{"Show EPTZ Controls"});
    QVERIFY(window->tile()->openPTZDialog());
    window->tile()->openPTZDialog()->reject();
    QVERIFY(!window->tile()->openPTZDialog());

    // The tile dragged out and dropped nowhere: the video closes.
    prompter->answerDrag(Qt::IgnoreAction);
    QPointer<ZeloStreamBase> watched(stream);
    QTest::mousePress(window->tile(), Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 60), QPointF(window->tile()->mapToGlobal(QPoint(60, 60))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->tile(), &move);
    QCOMPARE(prompter->asked.constLast().kind, ScriptedPrompter::Drag);
    QVERIFY(!panel->shownStream());
    QCOMPARE(window->tile()->getCameraNumber(), -1);
    QTRY_VERIFY_WITH_TIMEOUT(!watched, 20000);   // stopped and released

    // A camera dragged from the result list onto the tile is shown again.
    QString dragText;
    QPixmap dragPixmap;
    prompter->answerDrag([&](QDrag* d) {
        dragText = d->mimeData()->text();
        dragPixmap = d->pixmap();
        return Qt::MoveAction;
    });
    panel->resultTree()->topLevelItem(0)->setSelected(true);
    panel->resultTree()->performDrag();
    QCOMPARE(dragText, QString("IPCDrop: "));
    QCOMPARE(dragPixmap.size(), QSize(30, 30));
    QMimeData mime;
    mime.setText(dragText);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->tile(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->tile(), &drop);
    QVERIFY(panel->shownStream());
    QCOMPARE(panel->shownAddress(), QString("127.0.0.1"));
    panel->closeStreams();

    // An empty tile offers no menu, nor does the window around it.
    prompter->clear();
    QTest::mousePress(window->tile(), Qt::RightButton, {}, QPoint(5, 5));
    QContextMenuEvent emptyEvent(QContextMenuEvent::Mouse, QPoint(5, 5), window->tile()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window->tile(), &emptyEvent);
    QVERIFY(prompter->asked.isEmpty());

    // Dismiss.
    window->dismissButton()->click();
    QVERIFY(window->isDismissed());
    QVERIFY(window->property("dismissed").toBool());   // what the live view's loop reads
    ZeloIPCameraOwner::setRtspPort(554);
    ZeloStreamRTSP::setTimingForTesting(ZeloStreamRTSP::Timing());
}

void TestIPCWindow::pictureFromTheRtspServer()
{
    GstServer server;
    QString why;
    if (!server.start(why))
        QSKIP(qPrintable(why));
    ZeloIPCameraOwner::setRtspPort(server.port);
    camera->answers << FakeCamera::answer("127.0.0.1", "0", "255.0.0.0", "127.0.0.254", "00:11:22:33:44:01");
    QVERIFY(search(true, 1));
    QCOMPARE(window->panel()->resultTree()->topLevelItemCount(), 1);
    window->panel()->displayIPC();
    IPCTileWidget* tile = window->tile();
    QVERIFY(tile->stream());
    QTRY_VERIFY_WITH_TIMEOUT(tile->isPictureShown() && !tile->getPixmap().isNull(), 30000);
    QVERIFY(prompter->asked.isEmpty());

    // Electronic PTZ through the context menu: zooming in moves the crop.
    prompter->answerMenu([](QMenu* menu) { return menu->actions().value(0); });
    QTest::mousePress(tile, Qt::RightButton, {}, QPoint(5, 5));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), tile->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(tile, &menuEvent);
    QPointer<PTZDialog> dialog = tile->openPTZDialog();
    QVERIFY(dialog);
    emit dialog->handlePTZ(PTZDLG_TYPE_ZOOM, PTZDLG_KEY_ZOOM_TELE, 1, true);
    QTRY_VERIFY(!tile->stream()->eptz().getEPTZSettings().isWholePicture());
    emit dialog->handlePTZ(PTZDLG_TYPE_ZOOM, PTZDLG_KEY_ZOOM_TELE, 2, true);
    emit dialog->handlePTZ(PTZDLG_TYPE_DONE, 0, 0, true);

    QPointer<ZeloStreamBase> watched(tile->stream());
    window->dismissButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!watched, 20000);
    ZeloIPCameraOwner::setRtspPort(554);
}

QTEST_MAIN(TestIPCWindow)
#include "tst_ipcwindow.moc"
