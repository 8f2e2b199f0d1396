/*
 * Lets the user choose between DHCP and a static address, mask and gateway for a camera, and keeps
 * Apply enabled only while that choice is complete. The caller sets the current mode with
 * setHeaders and the values with setCurrentConfig, then reads the newConfig* getters after the
 * dialog closes. Each edit or radio change runs checkData, which reads the widgets afresh. Apply
 * or Cancel records the outcome in configSet before closing.
 */
#include "configipcdialog.h"

#include <QPushButton>

#include "ipcpanel.h"

ConfigIPCDialog::ConfigIPCDialog(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    applyButton = ui.buttonBox->button(QDialogButtonBox::Apply);
    // Stays off until checkData finds all three fields valid or DHCP chosen.
    applyButton->setEnabled(false);
    // Checked before the toggled connections exist, so radioButtonToggled does not run here and
    // label2 keeps its plain text.
    ui.sRadioButton->setChecked(true);
    for (QLineEdit* e : {ui.ipEdit, ui.snEdit, ui.gtEdit})
        e->setReadOnly(false);

    for (QLineEdit* e : {ui.ipEdit, ui.snEdit, ui.gtEdit})
        connect(e, &QLineEdit::textChanged, this, &ConfigIPCDialog::checkData);
    connect(applyButton, &QPushButton::clicked, this, &ConfigIPCDialog::accepted);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &ConfigIPCDialog::rejected);
    // Both buttons report, so one switch calls the slot twice; it reads the widget state each time
    // and so gives the same result.
    connect(ui.sRadioButton, &QRadioButton::toggled, this, &ConfigIPCDialog::radioButtonToggled);
    connect(ui.dRadioButton, &QRadioButton::toggled, this, &ConfigIPCDialog::radioButtonToggled);
}

void ConfigIPCDialog::setHeaders(bool dhcp)
{
    // Kept for radioButtonToggled, which rewrites label2 with the advice that matches this mode.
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

void ConfigIPCDialog::checkData(const QString&)
{
    // DHCP needs none of the static fields.
    const bool ok = ui.dRadioButton->isChecked()
                    || (IPCPanel::ipValid(ui.ipEdit->text()) && IPCPanel::ipValid(ui.snEdit->text())
                        && IPCPanel::ipValid(ui.gtEdit->text()));
    applyButton->setEnabled(ok);
}

void ConfigIPCDialog::radioButtonToggled(bool)
{
    const bool isStatic = ui.sRadioButton->isChecked();
    for (QLineEdit* e : {ui.ipEdit, ui.snEdit, ui.gtEdit})
        e->setReadOnly(!isStatic);
    const QString text = currentlyDhcp ? tr("We strongly recommend setting a static IP address.")
                                       : tr("We strongly recommend keeping a static IP address.");
    // The advice is shown in bold while DHCP is selected.
    ui.label2->setText(isStatic ? text : QStringLiteral("<b>") + text + QStringLiteral("</b>"));
    checkData();
}

void ConfigIPCDialog::accepted()
{
    configSet = true;
    QDialog::accept();
}

void ConfigIPCDialog::rejected()
{
    configSet = false;
    QDialog::reject();
}
