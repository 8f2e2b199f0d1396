#include "ipcam/ipcpanel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "ipcam/configipcdialog.h"
#include "ipcam/ipctilewidget.h"
#include "ipcam/ipcwindow.h"
#include "common/prompter.h"
#include "ipcam/srwidget.h"
#include "discovery/zeloipcdiscovery.h"

namespace {
// The record of a camera row: ip, dhcp, subnet, gateway, mac, firmware.
enum { F_IP, F_DHCP, F_SUBNET, F_GATEWAY, F_MAC, F_FIRMWARE, F_COUNT };
const int RecordRole = Qt::UserRole;
} // namespace

bool IPCPanel::ipValid(QString text)
{
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok, 10);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

IPCPanel::IPCPanel(IPCWindow* parent)
    : QWidget(parent)
    , ipcWindow(parent)
    , ipcTile(parent ? parent->ipcTile : nullptr)
    , discovery(ZeloIPCDiscovery::getInstance())
{
    setFixedWidth(300);
    searchAllButton = new QPushButton(this);
    orLabel = new QLabel(this);
    orLabel->setAlignment(Qt::AlignCenter);
    searchParticularButton = new QPushButton(this);
    searchParticularButton->setDefault(true);
    addressLabel = new QLabel(this);
    addressLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addressEdit = new QLineEdit(this);
    addressEdit->setFixedWidth(175);
    stopSearchButton = new QPushButton(this);
    stopSearchButton->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(searchAllButton), static_cast<QWidget*>(orLabel),
                       static_cast<QWidget*>(searchParticularButton)})
        w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    resultTree = new SRWidget(this);
    resultTree->setColumnCount(1);
    resultTree->setHeaderHidden(false);
    resultTree->setSortingEnabled(false);
    resultTree->setStyleSheet(QStringLiteral("QTreeView::item{ margin-top : 4px}"));
    QSizePolicy treePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    treePolicy.setVerticalStretch(1);
    resultTree->setSizePolicy(treePolicy);
    resultTree->setSizeIncrement(0, 1);
    configureButton = new QPushButton(this);
    displayVideoButton = new QPushButton(this);

    auto* box = new QVBoxLayout(this);
    box->addWidget(searchAllButton);
    box->addWidget(orLabel);
    box->addWidget(searchParticularButton);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(addressLabel, 0, Qt::AlignLeft);
    addressRow->addWidget(addressEdit, 0, Qt::AlignRight);
    box->addLayout(addressRow);
    box->addWidget(stopSearchButton);
    box->addWidget(resultTree, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(configureButton);
    buttonRow->addWidget(displayVideoButton);
    box->addLayout(buttonRow);
    retranslateUi();
    resultTree->setHeaderLabel(tr("Search Results"));

    connect(searchAllButton, &QPushButton::pressed, this, &IPCPanel::searchAll);
    connect(searchParticularButton, &QPushButton::pressed, this, &IPCPanel::searchParticular);
    connect(configureButton, &QPushButton::pressed, this, &IPCPanel::configureIPC);
    connect(displayVideoButton, &QPushButton::pressed, this, &IPCPanel::displayIPC);
    connect(stopSearchButton, &QPushButton::pressed, this, &IPCPanel::stopSearch);
    connect(discovery, &ZeloIPCDiscovery::discoveredNewCamera, this, &IPCPanel::discoveredCamera);
    connect(discovery, &ZeloIPCDiscovery::discoveryEnded, this, &IPCPanel::searchDone);
    connect(discovery, &ZeloIPCDiscovery::discoveryFailed, this, &IPCPanel::searchFailed);
}

IPCPanel::~IPCPanel()
{
    disconnect(discovery, nullptr, this, nullptr);
    if (searchInProgress)
        discovery->stopDiscovery();
    if (cursorHeld) {
        QGuiApplication::restoreOverrideCursor();
        cursorHeld = false;
    }
    // The tile (a sibling) may be gone already; the stream is released here.
    if (currentStream) {
        if (ipcTile)
            ipcTile->closeStream();
        discovery->closeStream(currentStream);
        currentStream = nullptr;
    }
}

void IPCPanel::retranslateUi()
{
    searchAllButton->setText(QCoreApplication::translate("ipcForm", "Search For All IP Cameras"));
    orLabel->setText(QCoreApplication::translate("ipcForm", "OR"));
    searchParticularButton->setText(QCoreApplication::translate("ipcForm", "Search For a Particular IP Camera"));
    addressLabel->setText(QCoreApplication::translate("ipcForm", "IP Address:"));
    stopSearchButton->setText(QCoreApplication::translate("ipcForm", "Stop Search"));
    configureButton->setText(QCoreApplication::translate("ipcForm", "Configure"));
    displayVideoButton->setText(QCoreApplication::translate("ipcForm", "Display Video"));
}

void IPCPanel::enableControls(bool enable)
{
    searchAllButton->setEnabled(enable);
    searchParticularButton->setEnabled(enable);
    configureButton->setEnabled(enable);
    displayVideoButton->setEnabled(enable);
    if (ipcWindow)
        ipcWindow->enableDismissButton(enable);
}

// --- search ------------------------------------------------------------------------

void IPCPanel::searchAll()
{
    doSearch(QString());
}

void IPCPanel::searchParticular()
{
    const QString address = addressEdit->text().remove(QLatin1Char(' '));
    if (address.isEmpty()) {
        Prompter::instance().inform(nullptr, tr("Missing IP Address"), tr("Please provide a valid IP address."));
        return;
    }
    if (!ipValid(address) || !ZeloIPCDiscovery::isDottedIPv4(address)) {
        Prompter::instance().inform(nullptr, tr("Invalid IP Address"),
                                    tr("The IP Address %1 is not valid.").arg(address));
        return;
    }
    doSearch(address);
}

void IPCPanel::doSearch(QString address)
{
    searchInProgress = true;
    searchError = false;
    closeStreams();
    if (!cursorHeld) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cursorHeld = true;
    }
    enableControls(false);
    stopSearchButton->setEnabled(true);
    discovery->stopDiscovery();
    // Reports of the search just stopped are still queued: they belong to
    // no search any more.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    removeOldSearchResults();
    discovery->startDiscovery(address);
}

void IPCPanel::stopSearch()
{
    discovery->stopDiscovery();
}

void IPCPanel::removeOldSearchResults()
{
    resultTree->clear();
    resultTree->setHeaderLabel(tr("Search Results"));
    camerasFound = 0;
}

void IPCPanel::discoveredCamera(QString camInfo)
{
    if (!searchInProgress)
        return;   // a late answer of a search already ended
    if (camInfo.split(QLatin1Char(';')).size() != F_COUNT)
        return;
    displayCameraInfo(camInfo);
    ++camerasFound;
    resultTree->setHeaderLabel(camerasFound == 1 ? tr("%1 Camera Found").arg(camerasFound)
                                                 : tr("%1 Cameras Found").arg(camerasFound));
}

void IPCPanel::displayCameraInfo(QString camInfo)
{
    const QStringList f = camInfo.split(QLatin1Char(';'));
    if (f.size() != F_COUNT)
        return;
    auto* camera = new QTreeWidgetItem(resultTree, ROW_CAMERA);
    camera->setText(0, f[F_IP]);
    camera->setIcon(0, QIcon(QStringLiteral(":/highResCam.png")));
    camera->setData(0, RecordRole, f);
    auto add = [camera](int type, const QString& text) {
        auto* row = new QTreeWidgetItem(camera, type);
        row->setText(0, text);
    };
    add(ROW_DHCP, f[F_DHCP] == QLatin1String("1") ? tr("Dynamic IP (DHCP)") : tr("Static IP"));
    add(ROW_SUBNET, tr("Subnet Mask: %1").arg(f[F_SUBNET]));
    add(ROW_GATEWAY, tr("Gateway: %1").arg(f[F_GATEWAY]));
    add(ROW_MAC, tr("MAC: %1").arg(f[F_MAC]));
    add(ROW_FIRMWARE, tr("Firmware: %1").arg(f[F_FIRMWARE]));
}

void IPCPanel::searchFailed(int)
{
    searchError = true;
}

void IPCPanel::searchDone(int numCamsFound)
{
    if (!searchInProgress)
        return;
    searchInProgress = false;
    if (cursorHeld) {
        QGuiApplication::restoreOverrideCursor();
        cursorHeld = false;
    }
    enableControls(true);
    stopSearchButton->setEnabled(false);
    if (searchError) {
        searchError = false;
        resultTree->setHeaderLabel(tr("Search Results"));
        Prompter::instance().inform(
            nullptr, tr("Search Failed"),
            tr("The search could not listen for camera answers on this computer: another program holds its "
               "network port. Close other IP camera tools and search again."));
        return;
    }
    resultTree->setHeaderLabel(numCamsFound == 1 ? tr("%1 Camera Found").arg(numCamsFound)
                                                 : tr("%1 Cameras Found").arg(numCamsFound));
    if (numCamsFound == 0)
        Prompter::instance().inform(
            nullptr, tr("No Cameras Found"),
            tr("No cameras found. Either no cameras are connected to the network, the cameras are not powered up, "
               "or broadcast packets are not allowed on this network."));
}

// --- choosing a camera -------------------------------------------------------------------

QTreeWidgetItem* IPCPanel::chooseCamera(const QString& noSelectionText)
{
    QTreeWidgetItem* row = nullptr;
    const QList<QTreeWidgetItem*> selected = resultTree->selectedItems();
    if (selected.size() == 1)
        row = selected.first();
    else if (selected.isEmpty() && resultTree->topLevelItemCount() == 1)
        row = resultTree->topLevelItem(0);
    if (!row) {
        Prompter::instance().inform(nullptr, tr("No Camera Selected"), noSelectionText);
        return nullptr;
    }
    if (row->type() != ROW_CAMERA && row->parent())
        row = row->parent();
    return row;
}

QTreeWidgetItem* IPCPanel::detailRow(QTreeWidgetItem* camera, int type) const
{
    for (int i = 0; camera && i < camera->childCount(); ++i) {
        if (camera->child(i)->type() == type)
            return camera->child(i);
    }
    return nullptr;
}

// --- video -----------------------------------------------------------------------------

void IPCPanel::displayIPC()
{
    if (searchInProgress)
        return;
    QTreeWidgetItem* camera = chooseCamera(tr("Please select a camera to display."));
    if (!camera)
        return;
    const QString address = camera->text(0);
    if (currentStream && currentCameraAddress == address)
        return;
    enableControls(false);
    const QString label = tr("HD Video for camera at %1").arg(address);
    closeStreams();
    currentStream = discovery->setupStream(address, ZeloEnum::RES_HIGH);
    enableControls(true);
    if (currentStream) {
        if (ipcTile) {
            ipcTile->displayCamera(1, currentStream);
            ipcTile->setLabel(label);
        }
        currentCameraAddress = address;
    } else {
        Prompter::instance().inform(
            nullptr, tr("Could Not Connect to Camera"),
            tr("Failed to establish camera connection. The camera might have an unreachable IP address. If the "
               "camera has a reachable IP address, try again to see if subsequent attempts are successful."));
    }
}

void IPCPanel::clearTile()
{
    closeStreams();
}

void IPCPanel::closeStreams()
{
    if (!currentStream)
        return;
    if (ipcTile)
        ipcTile->closeStream();
    discovery->closeStream(currentStream);
    currentStream = nullptr;
    if (ipcTile)
        ipcTile->clearDisplay();
    currentCameraAddress.clear();
}

// --- configuration -------------------------------------------------------------------

void IPCPanel::markReconfigured(QTreeWidgetItem* camera, const QString& address, const QString& mask,
                                const QString& gateway)
{
    camera->setDisabled(true);
    camera->setText(0, address);
    if (QTreeWidgetItem* r = detailRow(camera, ROW_SUBNET))
        r->setText(0, tr("Subnet Mask: %1").arg(mask));
    if (QTreeWidgetItem* r = detailRow(camera, ROW_GATEWAY))
        r->setText(0, tr("Gateway: %1").arg(gateway));
    QStringList f = camera->data(0, RecordRole).toStringList();
    if (f.size() == F_COUNT) {
        f[F_IP] = address;
        f[F_DHCP] = QStringLiteral("0");
        f[F_SUBNET] = mask;
        f[F_GATEWAY] = gateway;
        camera->setData(0, RecordRole, f);
    }
}

void IPCPanel::configureIPC()
{
    QTreeWidgetItem* camera = chooseCamera(tr("Please select a camera to configure."));
    if (!camera)
        return;
    // The current settings come from the camera's checked answer, never
    // from the (translated) row texts.
    const QStringList f = camera->data(0, RecordRole).toStringList();
    if (f.size() != F_COUNT)
        return;
    const QString address = camera->text(0);
    const QString mac = f[F_MAC];

    auto* dialog = new ConfigIPCDialog(this);
    dialog->setHeaders(f[F_DHCP] == QLatin1String("1"));
    dialog->setCurrentConfig(address, f[F_SUBNET], f[F_GATEWAY]);
    dialog->setChecker(discovery, mac);
    // Shown, not waited for: the settings are taken when it closes.
    const QPointer<ConfigIPCDialog> guard(dialog);
    Prompter::instance().open(dialog, this, [this, guard, mac](int) {
        if (guard)
            configurationChosen(guard, mac);
    });
}

QTreeWidgetItem* IPCPanel::cameraRow(const QString& mac) const
{
    for (int i = 0; i < resultTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultTree->topLevelItem(i);
        const QStringList f = row->data(0, RecordRole).toStringList();
        if (f.size() == F_COUNT && f[F_MAC] == mac)
            return row;
    }
    return nullptr;
}

bool IPCPanel::sendConfiguration(const QString& command)
{
    // A datagram that could not be built or sent is reported, not shown as
    // a reconfiguration under way.
    if (discovery->configureIPCCamera(command, true))
        return true;
    Prompter::instance().inform(
        nullptr, tr("Camera Reconfiguration Failed"),
        tr("This could be because the parameters you set are not consistent, or a device with the same IP "
           "address already exists on this network."));
    return false;
}

void IPCPanel::configurationChosen(ConfigIPCDialog* dialog, const QString& mac)
{
    const bool set = dialog->newConfigSet();
    const bool dhcp = dialog->newConfigDHCP();
    const QString checkedCommand = dialog->checkedCommand();
    const int checkedCode = dialog->checkCode();
    // Blanks typed around the numbers go no further.
    const QString newAddress = dialog->newConfigIP().remove(QLatin1Char(' '));
    const QString newMask = dialog->newConfigSubnetMask().remove(QLatin1Char(' '));
    const QString newGateway = dialog->newConfigGateway().remove(QLatin1Char(' '));
    dialog->deleteLater();
    if (!set)
        return;
    // A search while the dialog was up may have replaced the rows: the
    // camera is found again by its MAC address.
    QTreeWidgetItem* camera = cameraRow(mac);
    if (!camera)
        return;

    const QString beingReconfigured =
        tr("The camera is being reconfigured and it will be disabled in the search results. If you want to see "
           "video from the camera or configure it differently, please search for the camera again, allowing about "
           "2 minutes for reboot.");
    closeStreams();
    QTreeWidgetItem* dhcpRow = detailRow(camera, ROW_DHCP);
    if (dhcp) {
        const QString command = QStringLiteral("%1;dhcp=1").arg(mac);
        discovery->validateCameraParameters(command);
        if (!sendConfiguration(command))
            return;
        camera->setDisabled(true);
        if (dhcpRow)
            dhcpRow->setText(0, tr("DHCP - dynamic IP"));
        Prompter::instance().inform(nullptr, tr("Camera Being Reconfigured"), beingReconfigured);
        return;
    }

    if (dhcpRow)
        dhcpRow->setText(0, tr("Static IP"));
    const QString command = ConfigIPCDialog::staticCommand(mac, newAddress, newMask, newGateway);
    // The dialog had the settings checked while it was open, off this thread.
    const int code = checkedCommand == command ? checkedCode : discovery->validateCameraParameters(command);
    if (code == ZeloEnum::ERR_IP_ADDRESS_IN_USE) {
        Prompter::instance().inform(
            nullptr, tr("Camera Reconfiguration Failed"),
            tr("This could be because the parameters you set are not consistent, or a device with the same IP "
               "address already exists on this network."));
    } else if ((code >= ZeloEnum::ERR_SUBNET_MASK_NOT_STANDARD && code <= ZeloEnum::ERR_CLASS_C_GATEWAY_MISMATCH)
               || code == ZeloEnum::ERR_CHECK_SYSTEM_GATEWAY) {
        Prompter::instance().ask(
            nullptr, QMessageBox::Warning, tr("Warning: Incorrect or Inconsistent Network Parameters"),
            tr("Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP "
               "address. Are you sure you want to reconfigure the camera?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, this,
            [this, mac, command, newAddress, newMask, newGateway](QMessageBox::StandardButton answer) {
                if (answer != QMessageBox::Ok || !sendConfiguration(command))
                    return;
                if (QTreeWidgetItem* row = cameraRow(mac))
                    markReconfigured(row, newAddress, newMask, newGateway);
            });
    } else if (code >= ZeloEnum::ERR_SUBNET_MASK_ZERO && code <= ZeloEnum::ERR_GATEWAY_FIRST_OCTET_RANGE) {
        Prompter::instance().inform(
            nullptr, tr("Warning: Incorrect or Inconsistent Network Parameters"),
            tr("Invalid IP address, subnet mask or gateway. The camera will not be configured."));
    } else if (sendConfiguration(command)) {
        markReconfigured(camera, newAddress, newMask, newGateway);
        Prompter::instance().inform(nullptr, tr("Camera Being Reconfigured"), beingReconfigured);
    }
}
