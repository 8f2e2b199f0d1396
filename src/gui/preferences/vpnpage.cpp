#include "preferences/vpnpage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

#include "streams/zelostreambase.h"

void Ui_vpnPageForm::setupUi(QWidget* vpnPageForm)
{
    if (vpnPageForm->objectName().isEmpty())
        vpnPageForm->setObjectName(QStringLiteral("vpnPageForm"));
    auto* outer = new QVBoxLayout(vpnPageForm);
    groupBox = new QGroupBox(vpnPageForm);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(groupBox);
    auto* box = new QVBoxLayout(groupBox);
    vpnModeCheckBox = new QCheckBox(groupBox);
    vpnModeCheckBox->setObjectName(QStringLiteral("vpnModeCheckBox"));
    box->addWidget(vpnModeCheckBox);
    box->addStretch(1);
    retranslateUi(vpnPageForm);
}

void Ui_vpnPageForm::retranslateUi(QWidget*)
{
    groupBox->setTitle(QCoreApplication::translate("vpnPageForm", "Bandwidth Preferences"));
    vpnModeCheckBox->setText(
        QCoreApplication::translate("vpnPageForm", "This computer is on a VPN, or a slow or congested LAN"));
}

VPNPage::VPNPage(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    if (!ZeloStreamBase::isHardwareDecodingSupported()) {
        ui.vpnModeCheckBox->setChecked(true);
        ui.vpnModeCheckBox->setEnabled(false);
    }
}

bool VPNPage::getVPNMode() const
{
    return ui.vpnModeCheckBox->isChecked();
}

void VPNPage::setVPNMode(bool on)
{
    if (ZeloStreamBase::isHardwareDecodingSupported())
        ui.vpnModeCheckBox->setChecked(on);
}
