/*
 * Bandwidth page that, when hardware decoding is unavailable, forces the low-bandwidth box on and
 * disables it at construction.
 */
#include "preferences/vpnpage.h"

#include "ui_vpnpage.h"

#include "streams/zelostreambase.h"

VPNPage::VPNPage(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui_vpnPageForm>())
{
    ui->setupUi(this);
    if (!ZeloStreamBase::isHardwareDecodingSupported()) {
        ui->vpnModeCheckBox->setChecked(true);
        ui->vpnModeCheckBox->setEnabled(false);
    }
}

VPNPage::~VPNPage() = default;
