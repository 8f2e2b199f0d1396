/*
 * Wires the fixed form into a dialog that checks the typed addresses, turns Apply on only for
 * valid input, and can run a background check before it accepts. Text edits and radio toggles go
 * through checkData, which enables Apply. Apply goes to accepted: with a checker and static
 * settings it starts a check, stores its ticket and goes busy; otherwise it accepts at once. The
 * discovery's checkFinished with the matching ticket stores the code and accepts. A nonzero ticket
 * means busy, and done forgets it on every way of closing.
 */
#include "ipcam/configipcdialog.h"

#include <QPushButton>

#include "ipcam/ipaddresstext.h"
#include "discovery/zeloipcdiscovery.h"

ConfigIPCDialog::ConfigIPCDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    // Apply has ApplyRole, so the button box never emits accepted for it; that is why its clicked
    // signal is connected straight to accepted below.
    applyButton = ui.buttonBox->button(QDialogButtonBox::Apply);
    applyButton->setEnabled(false);
    // Checked before the toggled connections exist, so radioButtonToggled does not run here and
    // the fields are made writable by hand; Apply stays off until a text change or toggle runs
    // checkData.
    ui.sRadioButton->setChecked(true);
    for (QLineEdit* e : {ui.ipEdit, ui.snEdit, ui.gtEdit})
        e->setReadOnly(false);

    for (QLineEdit* e : {ui.ipEdit, ui.snEdit, ui.gtEdit})
        connect(e, &QLineEdit::textChanged, this, &ConfigIPCDialog::checkData);
    connect(applyButton, &QPushButton::clicked, this, &ConfigIPCDialog::accepted);
    // Cancel has RejectRole, so the box's rejected signal covers it.
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &ConfigIPCDialog::rejected);
    connect(ui.sRadioButton, &QRadioButton::toggled, this, &ConfigIPCDialog::radioButtonToggled);
    connect(ui.dRadioButton, &QRadioButton::toggled, this, &ConfigIPCDialog::radioButtonToggled);
}

void ConfigIPCDialog::setHeaders(bool dhcp)
{
    // Kept so radioButtonToggled can rebuild label2's text after the radio choice changes.
    currentlyDhcp = dhcp;
    if (dhcp) {
        ui.label1->setText(tr("The camera currently has DHCP enabled."));
        ui.label2->setText(tr("We strongly recommend setting a static IP address."));
    } else {
        ui.label1->setText(tr("The camera currently has a static IP address."));
        ui.label2->setText(tr("We strongly recommend keeping a static IP address."));
    }
}

void ConfigIPCDialog::setCurrentConfig(QString address, QString mask, QString gateway)
{
    ui.ipEdit->setText(address);
    ui.snEdit->setText(mask);
    ui.gtEdit->setText(gateway);
}

bool ConfigIPCDialog::newConfigDHCP() const
{
    return ui.dRadioButton->isChecked();
}

QString ConfigIPCDialog::newConfigIP() const
{
    return ui.ipEdit->text();
}

QString ConfigIPCDialog::newConfigSubnetMask() const
{
    return ui.snEdit->text();
}

QString ConfigIPCDialog::newConfigGateway() const
{
    return ui.gtEdit->text();
}

// Dropping the old discovery's connections first means only the current checker's results can
// close this dialog; a null checker makes accepted accept at once.
void ConfigIPCDialog::setChecker(ZeloIPCDiscovery* d, const QString& cameraMac)
{
    if (discovery)
        disconnect(discovery, nullptr, this, nullptr);
    discovery = d;
    mac = cameraMac;
    if (discovery)
        connect(discovery, &ZeloIPCDiscovery::checkFinished, this, &ConfigIPCDialog::checkFinished);
}

// The default argument lets radioButtonToggled and setBusy call this with no text.
void ConfigIPCDialog::checkData(const QString&)
{
    if (ticket)
        return;   // busy: Apply stays off until the check is back
    // DHCP needs none of the static fields.
    const bool ok = ui.dRadioButton->isChecked()
                    || (ipAddressTextValid(ui.ipEdit->text()) && ipAddressTextValid(ui.snEdit->text())
                        && ipAddressTextValid(ui.gtEdit->text()));
    applyButton->setEnabled(ok);
}

void ConfigIPCDialog::radioButtonToggled(bool)
{
    // Both auto-exclusive buttons emit toggled on one change, so this runs twice; reading the
    // buttons instead of the argument gives the same result each time.
    const bool isStatic = ui.sRadioButton->isChecked();
    for (QLineEdit* e : {ui.ipEdit, ui.snEdit, ui.gtEdit})
        e->setReadOnly(!isStatic);
    const QString text = currentlyDhcp ? tr("We strongly recommend setting a static IP address.")
                                       : tr("We strongly recommend keeping a static IP address.");
    // With DHCP chosen the recommendation becomes bold; QLabel's automatic format detection shows
    // the tags as rich text.
    ui.label2->setText(isStatic ? text : QStringLiteral("<b>") + text + QStringLiteral("</b>"));
    checkData();
}

void ConfigIPCDialog::accepted()
{
    if (ticket)
        return;
    // Only static settings with a checker are checked; DHCP, or no checker, accepts at once.
    if (discovery && !newConfigDHCP()) {
        config = ZeloIPCConfig::staticAddress(mac, newConfigIP(), newConfigSubnetMask(), newConfigGateway());
        checkDone = false;
        // The ticket tells this check's answer apart from others on the same signal, such as the
        // panel's own checks.
        ticket = discovery->checkInBackground(config);
        setBusy(true);
        return;
    }
    configSet = true;
    QDialog::accept();
}

// Answers for other tickets are dropped: if the dialog waits on ticket 5, an answer for ticket 7
// changes nothing.
void ConfigIPCDialog::checkFinished(int finished, int result)
{
    if (!ticket || finished != ticket)
        return;
    // Cleared before setBusy(false), so the checkData call inside it does not return early, and
    // before accept, so done keeps the result.
    ticket = 0;
    code = result;
    checkDone = true;
    setBusy(false);
    // Set before accepting, so the panel's close callback sees newConfigSet() true.
    configSet = true;
    QDialog::accept();
}

void ConfigIPCDialog::setBusy(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    for (QWidget* w : {static_cast<QWidget*>(ui.ipEdit), static_cast<QWidget*>(ui.snEdit),
                       static_cast<QWidget*>(ui.gtEdit), static_cast<QWidget*>(ui.sRadioButton),
                       static_cast<QWidget*>(ui.dRadioButton)})
        w->setEnabled(!busy);
    // Apply is off in both states; on leaving busy, checkData turns it back on only for valid
    // fields.
    applyButton->setEnabled(false);
    if (!busy)
        checkData();
}

// accept, reject, Escape and the window's close button all end here; after checkFinished the
// ticket is already 0, so a finished check is kept.
void ConfigIPCDialog::done(int r)
{
    // Closed while a check runs (Cancel, Escape): its answer is not wanted.
    if (ticket) {
        ticket = 0;
        // Emptied so checked() and checkedConfig() report no check to the panel.
        config = ZeloIPCConfig();
        checkDone = false;
        setBusy(false);
    }
    QDialog::done(r);
}

void ConfigIPCDialog::rejected()
{
    // Cleared so the panel sends nothing, even if the dialog was accepted earlier.
    configSet = false;
    QDialog::reject();
}
