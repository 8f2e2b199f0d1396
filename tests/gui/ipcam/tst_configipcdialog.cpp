// The IP camera configuration dialog: when Apply may be pressed, the
// recommendation texts, and what the panel reads back afterwards.
#include <QPushButton>
#include <QSemaphore>
#include <QtTest>

#include <atomic>

#include "ipcam/configipcdialog.h"
#include "ipcam/ipaddresstext.h"
#include "discovery/zeloipcdiscovery.h"

// Each slot builds its own parentless dialog, so no state carries between tests except the
// discovery's network probe, which cleanup resets.
class TestConfigIPCDialog : public QObject
{
    Q_OBJECT
private slots:
    void addressRule_data();
    void addressRule();
    void applyFollowsTheFields();
    void dhcpNeedsNoStaticFields();
    void recommendationTexts();
    void onlyApplySetsTheConfig();
    void checkRunsInTheBackground();
    void cancelDuringTheCheck();
    // Runs after every test; the empty probe keeps a later test from reaching the lambda of a
    // SlowPing, which captures a local that is gone once its test returns.
    void cleanup() { ZeloIPCDiscovery::setNetworkProbe({}); }
};

namespace {
// A ping that hangs until the test lets it answer, as a free address does
// for seconds; it records where it ran.
struct SlowPing {
    // Starts at zero permits, so every ping blocks in tryAcquire until the test calls release() or
    // 60 s pass.
    QSemaphore release;
    // Atomic because the ping writes it on whatever thread runs the check while the test thread
    // reads it.
    std::atomic<int> calls{0};
    std::atomic<bool> onGuiThread{false};
    // Returned once the ping is released; in checkRunsInTheBackground, true leads to
    // ERR_IP_ADDRESS_IN_USE and false to ERR_NONE.
    bool answers = false;
    void install()
    {
        ZeloIPCDiscovery::NetworkProbe probe;
        probe.addressAnswers = [this](const QString&) {
            ++calls;
            // Compares against the application's main thread, so any ping run from the GUI thread
            // is recorded.
            if (QThread::currentThread() == qApp->thread())
                onGuiThread = true;
            release.tryAcquire(1, 60000);
            return answers;
        };
        // A fixed gateway list that matches the gateway the tests type in.
        probe.defaultGateways = []() { return QStringList{"192.168.1.1"}; };
        ZeloIPCDiscovery::setNetworkProbe(probe);
    }
};
}

void TestConfigIPCDialog::addressRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "192.168.1.5" << true;
    QTest::newRow("blanks anywhere") << " 192. 168 .1.5 " << true;
    QTest::newRow("zeros and 255") << "0.0.0.255" << true;
    QTest::newRow("256") << "192.168.1.256" << false;
    QTest::newRow("three parts") << "192.168.1" << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false;
    QTest::newRow("empty part") << "1..3.4" << false;
    QTest::newRow("hex") << "0x1.2.3.4" << false;
    QTest::newRow("only blanks") << "   " << false;
    QTest::newRow("negative") << "1.2.3.-4" << false;
}

void TestConfigIPCDialog::addressRule()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(ipAddressTextValid(text), valid);
}

void TestConfigIPCDialog::applyFollowsTheFields()
{
    // A fresh dialog has the static choice and empty fields, so Apply stays off until all three
    // fields hold addresses.
    ConfigIPCDialog d(nullptr);
    QPushButton* apply = d.form().buttonBox->button(QDialogButtonBox::Apply);
    QVERIFY(!apply->isEnabled());
    QVERIFY(d.form().sRadioButton->isChecked());
    d.setCurrentConfig(" 192.168.1.5 ", "255.255.255.0", "192.168.1.1");
    QVERIFY(apply->isEnabled());
    // Clearing one field turns Apply off again, so the button follows every edit and not only
    // setCurrentConfig.
    d.form().snEdit->clear();
    QVERIFY(!apply->isEnabled());
    d.form().snEdit->setText("255.255.0.0");
    QVERIFY(apply->isEnabled());
    // The blanks pass validation, yet the getter returns the text untrimmed.
    QCOMPARE(d.newConfigIP(), QString(" 192.168.1.5 "));   // handed on as typed
    QCOMPARE(d.newConfigSubnetMask(), QString("255.255.0.0"));
    QCOMPARE(d.newConfigGateway(), QString("192.168.1.1"));
}

void TestConfigIPCDialog::dhcpNeedsNoStaticFields()
{
    ConfigIPCDialog d(nullptr);
    QPushButton* apply = d.form().buttonBox->button(QDialogButtonBox::Apply);
    // The mask "bad" keeps Apply off under the static choice. DHCP ignores the fields and makes
    // them read-only but keeps their text, so switching back to static restores the disabled
    // state.
    d.setCurrentConfig("192.168.1.5", "bad", "");
    QVERIFY(!apply->isEnabled());
    d.form().dRadioButton->setChecked(true);
    QVERIFY(apply->isEnabled());
    QVERIFY(d.form().ipEdit->isReadOnly() && d.form().snEdit->isReadOnly() && d.form().gtEdit->isReadOnly());
    QCOMPARE(d.form().snEdit->text(), QString("bad"));
    QVERIFY(d.newConfigDHCP());
    d.form().sRadioButton->setChecked(true);
    QVERIFY(!apply->isEnabled());
    QVERIFY(!d.form().ipEdit->isReadOnly());
}

void TestConfigIPCDialog::recommendationTexts()
{
    ConfigIPCDialog d(nullptr);
    // Titled for what it does, not by the form's placeholder.
    QCOMPARE(d.windowTitle(), QString("IP Camera Network Settings"));
    // True means the camera now uses DHCP. label2 turns bold once the DHCP radio is chosen,
    // against the advice.
    d.setHeaders(true);
    QCOMPARE(d.form().label1->text(), QString("The camera currently has DHCP enabled."));
    QCOMPARE(d.form().label2->text(), QString("We strongly recommend setting a static IP address."));
    d.form().dRadioButton->setChecked(true);
    QCOMPARE(d.form().label2->text(), QString("<b>We strongly recommend setting a static IP address.</b>"));
    d.setHeaders(false);
    d.form().sRadioButton->setChecked(true);
    QCOMPARE(d.form().label1->text(), QString("The camera currently has a static IP address."));
    QCOMPARE(d.form().label2->text(), QString("We strongly recommend keeping a static IP address."));
    d.form().dRadioButton->setChecked(true);
    QCOMPARE(d.form().label2->text(), QString("<b>We strongly recommend keeping a static IP address.</b>"));
}

// Three ways to close the dialog: only Apply sets the new config and accepts, while Cancel and
// Escape leave it unset.
void TestConfigIPCDialog::onlyApplySetsTheConfig()
{
    {
        ConfigIPCDialog d(nullptr);
        d.setCurrentConfig("192.168.1.5", "255.255.255.0", "192.168.1.1");
        d.form().buttonBox->button(QDialogButtonBox::Apply)->click();
        QVERIFY(d.newConfigSet());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    {
        ConfigIPCDialog d(nullptr);
        d.setCurrentConfig("192.168.1.5", "255.255.255.0", "192.168.1.1");
        d.form().buttonBox->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!d.newConfigSet());
    }
    {
        ConfigIPCDialog d(nullptr);
        // Shown so the Escape key press reaches the dialog.
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.newConfigSet());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
}

void TestConfigIPCDialog::checkRunsInTheBackground()
{
    // Runs once with a free address and once with a taken one. The dialog accepts both times and
    // leaves the verdict in checkCode.
    for (const bool inUse : {false, true}) {
        SlowPing ping;
        ping.answers = inUse;
        ping.install();
        ZeloIPCDiscovery discovery;
        ConfigIPCDialog d(nullptr);
        d.setChecker(&discovery, "00:11:22:33:44:55");
        // The checked config compared below has these surrounding blanks trimmed.
        d.setCurrentConfig(" 192.168.1.50", "255.255.255.0", "192.168.1.1 ");
        d.show();
        QPushButton* apply = d.form().buttonBox->button(QDialogButtonBox::Apply);
        QSignalSpy finished(&d, &QDialog::finished);
        apply->click();
        // The click came back while the ping still waits: the dialog is busy.
        QTRY_COMPARE_WITH_TIMEOUT(ping.calls.load(), 1, 30000);
        QVERIFY(d.checking() && d.isVisible() && finished.isEmpty());
        QVERIFY(!apply->isEnabled() && !d.form().ipEdit->isEnabled() && !d.form().dRadioButton->isEnabled());
        QCOMPARE(d.cursor().shape(), Qt::WaitCursor);
        // Called directly to show that revalidating while busy does not re-enable Apply.
        d.checkData();   // nothing turns Apply back on meanwhile
        QVERIFY(!apply->isEnabled());
        d.accepted();   // a second Apply starts nothing
        ping.release.release();
        QVERIFY(finished.wait(30000));
        // Still one ping, so the second accepted() started no check of its own.
        QCOMPARE(ping.calls.load(), 1);
        // The ping ran off the GUI thread, which is what kept the click from blocking.
        QVERIFY(!ping.onGuiThread);
        QVERIFY(d.newConfigSet());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.checked());
        QVERIFY(d.checkedConfig()
                == ZeloIPCConfig::staticAddress("00:11:22:33:44:55", "192.168.1.50", "255.255.255.0", "192.168.1.1"));
        QCOMPARE(d.checkCode(), inUse ? int(ZeloEnum::ERR_IP_ADDRESS_IN_USE) : int(ZeloEnum::ERR_NONE));
        QVERIFY(!d.checking() && d.form().ipEdit->isEnabled());
    }
}

void TestConfigIPCDialog::cancelDuringTheCheck()
{
    SlowPing ping;
    // answers stays false, and the cancel comes before the answer in any case.
    ping.install();
    ZeloIPCDiscovery discovery;
    ConfigIPCDialog d(nullptr);
    d.setChecker(&discovery, "00:11:22:33:44:55");
    d.setCurrentConfig("192.168.1.50", "255.255.255.0", "192.168.1.1");
    d.show();
    d.form().buttonBox->button(QDialogButtonBox::Apply)->click();
    QTRY_COMPARE_WITH_TIMEOUT(ping.calls.load(), 1, 30000);
    d.form().buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.newConfigSet() && !d.checking());
    // The spy is on the discovery, since the closed dialog gives no signal when the late result
    // arrives.
    QSignalSpy late(&discovery, &ZeloIPCDiscovery::checkFinished);
    ping.release.release();
    QVERIFY(late.wait(30000));
    // The late answer neither accepts the closed dialog nor counts as set.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.newConfigSet());

    // DHCP needs no check: Apply closes at once.
    ConfigIPCDialog dhcp(nullptr);
    dhcp.setChecker(&discovery, "00:11:22:33:44:55");
    dhcp.setCurrentConfig("192.168.1.50", "255.255.255.0", "192.168.1.1");
    dhcp.form().dRadioButton->setChecked(true);
    dhcp.form().buttonBox->button(QDialogButtonBox::Apply)->click();
    QVERIFY(dhcp.newConfigSet());
    // The count is unchanged from the cancelled check, so the DHCP Apply pinged nothing.
    QCOMPARE(ping.calls.load(), 1);
}

QTEST_MAIN(TestConfigIPCDialog)
#include "tst_configipcdialog.moc"
