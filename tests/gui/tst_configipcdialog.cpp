// The IP camera configuration dialog: when Apply may be pressed, the
// recommendation texts, and what the panel reads back afterwards.
#include <QPushButton>
#include <QtTest>

#include "configipcdialog.h"
#include "ipcpanel.h"

// Each test builds its own parentless dialog, drives it through setCurrentConfig, the ui fields,
// radio buttons and buttons, then checks Apply's enabled state, the label texts and the newConfig
// getters. The address rule is checked separately through IPCPanel::ipValid, fed row by row from
// addressRule_data.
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
};

// Inner and outer blanks are accepted; a part above 255, a wrong part count, an empty part, a hex
// prefix, only blanks or a minus sign each fail.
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
    QCOMPARE(IPCPanel::ipValid(text), valid);
}

void TestConfigIPCDialog::applyFollowsTheFields()
{
    // Static mode is the default and, with the fields empty, Apply starts disabled.
    ConfigIPCDialog d(nullptr);
    QPushButton* apply = d.ui.buttonBox->button(QDialogButtonBox::Apply);
    QVERIFY(!apply->isEnabled());
    QVERIFY(d.ui.sRadioButton->isChecked());
    // All three fields valid enables Apply, and the surrounding blanks do not block it.
    d.setCurrentConfig(" 192.168.1.5 ", "255.255.255.0", "192.168.1.1");
    QVERIFY(apply->isEnabled());
    // One empty field is enough to disable Apply again.
    d.ui.snEdit->clear();
    QVERIFY(!apply->isEnabled());
    d.ui.snEdit->setText("255.255.0.0");
    QVERIFY(apply->isEnabled());
    // The address comes back untrimmed.
    QCOMPARE(d.newConfigIP(), QString(" 192.168.1.5 "));   // handed on as typed
    QCOMPARE(d.newConfigSubnetMask(), QString("255.255.0.0"));
    QCOMPARE(d.newConfigGateway(), QString("192.168.1.1"));
}

void TestConfigIPCDialog::dhcpNeedsNoStaticFields()
{
    ConfigIPCDialog d(nullptr);
    QPushButton* apply = d.ui.buttonBox->button(QDialogButtonBox::Apply);
    // A bad mask blocks Apply while static mode is chosen.
    d.setCurrentConfig("192.168.1.5", "bad", "");
    QVERIFY(!apply->isEnabled());
    // DHCP enables Apply despite the bad mask and makes the fields read-only without clearing
    // their text.
    d.ui.dRadioButton->setChecked(true);
    QVERIFY(apply->isEnabled());
    QVERIFY(d.ui.ipEdit->isReadOnly() && d.ui.snEdit->isReadOnly() && d.ui.gtEdit->isReadOnly());
    QCOMPARE(d.ui.snEdit->text(), QString("bad"));
    QVERIFY(d.newConfigDHCP());
    // Back in static mode the kept bad mask disables Apply again.
    d.ui.sRadioButton->setChecked(true);
    QVERIFY(!apply->isEnabled());
    QVERIFY(!d.ui.ipEdit->isReadOnly());
}

void TestConfigIPCDialog::recommendationTexts()
{
    ConfigIPCDialog d(nullptr);
    // True describes a camera on DHCP; choosing DHCP afterwards bolds the same recommendation.
    d.setHeaders(true);
    QCOMPARE(d.ui.label1->text(), QString("The camera currently has DHCP enabled."));
    QCOMPARE(d.ui.label2->text(), QString("We strongly recommend setting a static IP address."));
    d.ui.dRadioButton->setChecked(true);
    QCOMPARE(d.ui.label2->text(), QString("<b>We strongly recommend setting a static IP address.</b>"));
    // False switches both labels to the static wording, plain in static mode and bold again when
    // DHCP is chosen.
    d.setHeaders(false);
    d.ui.sRadioButton->setChecked(true);
    QCOMPARE(d.ui.label1->text(), QString("The camera currently has a static IP address."));
    QCOMPARE(d.ui.label2->text(), QString("We strongly recommend keeping a static IP address."));
    d.ui.dRadioButton->setChecked(true);
    QCOMPARE(d.ui.label2->text(), QString("<b>We strongly recommend keeping a static IP address.</b>"));
}

// Only Apply sets the config and accepts; Cancel leaves it unset, and Escape on an empty dialog
// leaves it unset with the result Rejected.
void TestConfigIPCDialog::onlyApplySetsTheConfig()
{
    {
        ConfigIPCDialog d(nullptr);
        d.setCurrentConfig("192.168.1.5", "255.255.255.0", "192.168.1.1");
        d.ui.buttonBox->button(QDialogButtonBox::Apply)->click();
        QVERIFY(d.newConfigSet());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    {
        ConfigIPCDialog d(nullptr);
        d.setCurrentConfig("192.168.1.5", "255.255.255.0", "192.168.1.1");
        d.ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!d.newConfigSet());
    }
    {
        ConfigIPCDialog d(nullptr);
        d.show();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.newConfigSet());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
}

// QTEST_MAIN supplies main and the application object the widgets need.
QTEST_MAIN(TestConfigIPCDialog)
#include "tst_configipcdialog.moc"
