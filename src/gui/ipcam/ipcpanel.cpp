/*
 * Builds the IP camera side panel and drives the shared ZeloIPCDiscovery object for search, video
 * and reconfiguration. A search runs doSearch, then discoveredCamera adds a row per answer, then
 * searchDone restores the controls and reports. Each top-level row stores the camera's answer, and
 * its child rows are typed so detailRow can find them. Configure opens ConfigIPCDialog without
 * waiting. When it closes, configurationChosen either uses the dialog's check or starts its own
 * (pendingTicket, answered in checkFinished), and configureChecked decides whether to send.
 * searchInProgress, cursorHeld, currentStream and pendingTicket are the state shared between these
 * paths.
 */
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
#include "ipcam/ipaddresstext.h"
#include "ipcam/ipctilewidget.h"
#include "common/prompter.h"
#include "ipcam/srwidget.h"
#include "discovery/zeloipcdiscovery.h"

namespace {
// A camera row holds the camera's checked answer (a ZeloIPCAnswer).
const int AnswerRole = Qt::UserRole;

// A row with no stored answer, such as a child row, yields a default-constructed answer, so
// cameraRow never matches one of those by MAC.
ZeloIPCAnswer answerOf(const QTreeWidgetItem* camera)
{
    return camera->data(0, AnswerRole).value<ZeloIPCAnswer>();
}
} // namespace

// The discovery object comes from a singleton and is not owned here; the destructor only
// disconnects from it and releases what the panel opened.
IPCPanel::IPCPanel(QWidget* parent, IPCTileWidget* tile)
    : QWidget(parent)
    , ipcTile(tile)
    , discovery(ZeloIPCDiscovery::getInstance())
{
    setFixedWidth(300);
    searchAllBtn = new QPushButton(this);
    orLabel = new QLabel(this);
    orLabel->setAlignment(Qt::AlignCenter);
    searchParticularBtn = new QPushButton(this);
    searchParticularBtn->setDefault(true);
    addressLabel = new QLabel(this);
    addressLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addressLine = new QLineEdit(this);
    addressLine->setFixedWidth(175);
    stopSearchBtn = new QPushButton(this);
    stopSearchBtn->setEnabled(false);
    // Minimum size policy lets the three top widgets grow across the fixed 300-pixel width.
    for (QWidget* w : {static_cast<QWidget*>(searchAllBtn), static_cast<QWidget*>(orLabel),
                       static_cast<QWidget*>(searchParticularBtn)})
        w->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    results = new SRWidget(this);
    results->setColumnCount(1);
    results->setHeaderHidden(false);
    results->setSortingEnabled(false);
    results->setStyleSheet(QStringLiteral("QTreeView::item{ margin-top : 4px}"));
    // Vertical stretch 1, together with the stretch at addWidget, gives the results tree all spare
    // height.
    QSizePolicy treePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    treePolicy.setVerticalStretch(1);
    results->setSizePolicy(treePolicy);
    results->setSizeIncrement(0, 1);
    configureBtn = new QPushButton(this);
    displayVideoBtn = new QPushButton(this);

    auto* box = new QVBoxLayout(this);
    box->addWidget(searchAllBtn);
    box->addWidget(orLabel);
    box->addWidget(searchParticularBtn);
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(addressLabel, 0, Qt::AlignLeft);
    addressRow->addWidget(addressLine, 0, Qt::AlignRight);
    box->addLayout(addressRow);
    box->addWidget(stopSearchBtn);
    box->addWidget(results, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(configureBtn);
    buttonRow->addWidget(displayVideoBtn);
    box->addLayout(buttonRow);
    retranslateUi();
    // Set after retranslateUi; removeOldSearchResults and searchDone reset it the same way.
    results->setHeaderLabel(tr("Search Results"));

    // Connected to pressed, so actions fire on mouse press, not on release.
    connect(searchAllBtn, &QPushButton::pressed, this, &IPCPanel::searchAll);
    connect(searchParticularBtn, &QPushButton::pressed, this, &IPCPanel::searchParticular);
    connect(configureBtn, &QPushButton::pressed, this, &IPCPanel::configureIPC);
    connect(displayVideoBtn, &QPushButton::pressed, this, &IPCPanel::displayIPC);
    connect(stopSearchBtn, &QPushButton::pressed, this, &IPCPanel::stopSearch);
    // discoveredNewCamera, discoveryEnded and discoveryFailed are delivered here as posted calls,
    // which doSearch relies on when it purges those of a stopped search.
    connect(discovery, &ZeloIPCDiscovery::discoveredNewCamera, this, &IPCPanel::discoveredCamera);
    connect(discovery, &ZeloIPCDiscovery::discoveryEnded, this, &IPCPanel::searchDone);
    connect(discovery, &ZeloIPCDiscovery::discoveryFailed, this, &IPCPanel::searchFailed);
    // The dialog's checks raise this signal too; checkFinished ignores every ticket except
    // pendingTicket.
    connect(discovery, &ZeloIPCDiscovery::checkFinished, this, &IPCPanel::checkFinished);
}

IPCPanel::~IPCPanel()
{
    // Disconnecting first keeps stopDiscovery from calling slots of a panel that is being
    // destroyed.
    disconnect(discovery, nullptr, this, nullptr);
    if (searchInProgress)
        discovery->stopDiscovery();
    // Override cursors stack, so every set needs one restore; cursorHeld makes sure this panel
    // pushes at most one.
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
    searchAllBtn->setText(QCoreApplication::translate("ipcForm", "Search For All IP Cameras"));
    orLabel->setText(QCoreApplication::translate("ipcForm", "OR"));
    searchParticularBtn->setText(QCoreApplication::translate("ipcForm", "Search For a Particular IP Camera"));
    addressLabel->setText(QCoreApplication::translate("ipcForm", "IP Address:"));
    stopSearchBtn->setText(QCoreApplication::translate("ipcForm", "Stop Search"));
    configureBtn->setText(QCoreApplication::translate("ipcForm", "Configure"));
    displayVideoBtn->setText(QCoreApplication::translate("ipcForm", "Display Video"));
}

void IPCPanel::enableControls(bool enable)
{
    searchAllBtn->setEnabled(enable);
    searchParticularBtn->setEnabled(enable);
    configureBtn->setEnabled(enable);
    displayVideoBtn->setEnabled(enable);
    emit controlsEnabled(enable);
}

// --- search ------------------------------------------------------------------------

void IPCPanel::searchAll()
{
    // An empty address asks the discovery for all cameras.
    doSearch(QString());
}

void IPCPanel::searchParticular()
{
    const QString address = addressLine->text().remove(QLatin1Char(' '));
    if (address.isEmpty()) {
        Prompter::instance().inform(nullptr, tr("Missing IP Address"), tr("Please provide a valid IP address."));
        return;
    }
    // Both rules must pass: ipAddressTextValid's four 0–255 numbers and the discovery's own
    // dotted-IPv4 test.
    if (!ipAddressTextValid(address) || !ZeloIPCDiscovery::isDottedIPv4(address)) {
        Prompter::instance().inform(nullptr, tr("Invalid IP Address"),
                                    tr("The IP Address %1 is not valid.").arg(address));
        return;
    }
    doSearch(address);
}

void IPCPanel::doSearch(QString address)
{
    // Set before anything else, so discoveredCamera accepts rows of the new search and
    // searchDone's guard lets its end through.
    searchInProgress = true;
    searchError = false;
    closeStreams();
    if (!cursorHeld) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cursorHeld = true;
    }
    // Configure and display stay off for the whole search; only Stop Search is usable.
    enableControls(false);
    stopSearchBtn->setEnabled(true);
    discovery->stopDiscovery();
    // Reports of the search just stopped are still queued: they belong to
    // no search any more.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // Rows are cleared only after the purge, so no stale answer can add a row to the new list.
    removeOldSearchResults();
    discovery->startDiscovery(address);
}

void IPCPanel::stopSearch()
{
    // Nothing is reset here; the controls come back when discoveryEnded reaches searchDone.
    discovery->stopDiscovery();
}

void IPCPanel::removeOldSearchResults()
{
    results->clear();
    results->setHeaderLabel(tr("Search Results"));
    camerasFound = 0;
}

void IPCPanel::discoveredCamera(const ZeloIPCAnswer& camera)
{
    if (!searchInProgress)
        return;   // a late answer of a search already ended
    displayCameraInfo(camera);
    ++camerasFound;
    // Running count while answers arrive: 1 gives "1 Camera Found", 3 gives "3 Cameras Found".
    results->setHeaderLabel(camerasFound == 1 ? tr("%1 Camera Found").arg(camerasFound)
                                                 : tr("%1 Cameras Found").arg(camerasFound));
}

void IPCPanel::displayCameraInfo(const ZeloIPCAnswer& answer)
{
    // Column 0 holds the address, which displayIPC streams from and configureIPC offers as the
    // current address.
    auto* camera = new QTreeWidgetItem(results, ROW_CAMERA);
    camera->setText(0, answer.ipAddress);
    camera->setIcon(0, QIcon(QStringLiteral(":/highResCam.png")));
    camera->setData(0, AnswerRole, QVariant::fromValue(answer));
    auto add = [camera](int type, const QString& text) {
        auto* row = new QTreeWidgetItem(camera, type);
        row->setText(0, text);
    };
    // Child rows are typed, so markReconfigured and configurationChosen find them by type, not by
    // their translated text.
    add(ROW_DHCP, answer.usesDhcp() ? tr("Dynamic IP (DHCP)") : tr("Static IP"));
    add(ROW_SUBNET, tr("Subnet Mask: %1").arg(answer.subnet));
    add(ROW_GATEWAY, tr("Gateway: %1").arg(answer.gateway));
    add(ROW_MAC, tr("MAC: %1").arg(answer.macAddress));
    add(ROW_FIRMWARE, tr("Firmware: %1").arg(answer.firmware));
}

void IPCPanel::searchFailed(int)
{
    // Only remembered; searchDone reports it when the search ends.
    searchError = true;
}

void IPCPanel::searchDone(int numCamsFound)
{
    // An end that arrives with no search running is dropped, so the cursor is never restored
    // twice.
    if (!searchInProgress)
        return;
    searchInProgress = false;
    if (cursorHeld) {
        QGuiApplication::restoreOverrideCursor();
        cursorHeld = false;
    }
    enableControls(true);
    stopSearchBtn->setEnabled(false);
    // A failure replaces the count with the plain header and a port-conflict message.
    if (searchError) {
        searchError = false;
        results->setHeaderLabel(tr("Search Results"));
        informWhenIdle(tr("Search Failed"),
                       tr("The search could not listen for camera answers on this computer: another program holds "
                          "its network port. Close other IP camera tools and search again."));
        return;
    }
    // Uses the discovery's count, not camerasFound, for the final header.
    results->setHeaderLabel(numCamsFound == 1 ? tr("%1 Camera Found").arg(numCamsFound)
                                                 : tr("%1 Cameras Found").arg(numCamsFound));
    if (numCamsFound == 0)
        informWhenIdle(tr("No Cameras Found"),
                       tr("No cameras found. Either no cameras are connected to the network, the cameras are not "
                          "powered up, or broadcast packets are not allowed on this network."));
}

void IPCPanel::informWhenIdle(const QString& title, const QString& text)
{
    // The end of a search comes from the search thread, whenever it comes:
    // its box waits for any box that is up.
    Prompter::whenIdle(this, [title, text] { Prompter::instance().inform(nullptr, title, text); });
}

// --- choosing a camera -------------------------------------------------------------------

QTreeWidgetItem* IPCPanel::chooseCamera(const QString& noSelectionText)
{
    // A row is chosen when exactly one item is selected, or nothing is selected and exactly one
    // camera is listed; two cameras with no selection give the prompt.
    QTreeWidgetItem* row = nullptr;
    const QList<QTreeWidgetItem*> selected = results->selectedItems();
    if (selected.size() == 1)
        row = selected.first();
    else if (selected.isEmpty() && results->topLevelItemCount() == 1)
        row = results->topLevelItem(0);
    if (!row) {
        Prompter::instance().inform(nullptr, tr("No Camera Selected"), noSelectionText);
        return nullptr;
    }
    // A selected detail row stands for its camera.
    if (row->type() != ROW_CAMERA && row->parent())
        row = row->parent();
    return row;
}

QTreeWidgetItem* IPCPanel::detailRow(QTreeWidgetItem* camera, int type) const
{
    // A null camera returns null without looping.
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
    // Asking again for the camera already shown changes nothing.
    if (currentStream && currentCameraAddress == address)
        return;
    enableControls(false);
    const QString label = tr("HD Video for camera at %1").arg(address);
    closeStreams();
    // A null stream means the connection failed; the tile keeps the display cleared by
    // closeStreams.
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

// The tile stops using the stream before the discovery closes it, and is cleared only afterwards.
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
    // A disabled row is skipped by checkFinished, so a late check cannot configure the same camera
    // again.
    camera->setDisabled(true);
    camera->setText(0, address);
    if (QTreeWidgetItem* r = detailRow(camera, ROW_SUBNET))
        r->setText(0, tr("Subnet Mask: %1").arg(mask));
    if (QTreeWidgetItem* r = detailRow(camera, ROW_GATEWAY))
        r->setText(0, tr("Gateway: %1").arg(gateway));
    // Written back into the row's answer, so the next configure dialog starts from the new
    // settings.
    ZeloIPCAnswer answer = answerOf(camera);
    answer.ipAddress = address;
    answer.dhcp = QStringLiteral("0");
    answer.subnet = mask;
    answer.gateway = gateway;
    camera->setData(0, AnswerRole, QVariant::fromValue(answer));
}

void IPCPanel::configureIPC()
{
    QTreeWidgetItem* camera = chooseCamera(tr("Please select a camera to configure."));
    if (!camera)
        return;
    // The current settings come from the camera's checked answer, never
    // from the (translated) row texts.
    const ZeloIPCAnswer answer = answerOf(camera);
    // The row text, not the answer, supplies the address, because markReconfigured updates the
    // text.
    const QString address = camera->text(0);
    const QString mac = answer.macAddress;

    // Parented to the panel; configurationChosen schedules its deletion after reading it.
    auto* dialog = new ConfigIPCDialog(this);
    dialog->setHeaders(answer.usesDhcp());
    dialog->setCurrentConfig(address, answer.subnet, answer.gateway);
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
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = results->topLevelItem(i);
        if (answerOf(row).macAddress == mac)
            return row;
    }
    return nullptr;
}

void IPCPanel::configurationChosen(ConfigIPCDialog* dialog, const QString& mac)
{
    // Every result is read before deleteLater; the configuration is rebuilt from the fields so it
    // can be compared with the one the dialog checked.
    const bool set = dialog->newConfigSet();
    const bool dhcp = dialog->newConfigDHCP();
    const bool checked = dialog->checked();
    const ZeloIPCConfig checkedConfig = dialog->checkedConfig();
    const int checkedCode = dialog->checkCode();
    const ZeloIPCConfig config =
        dhcp ? ZeloIPCConfig::dynamicAddress(mac)
             : ZeloIPCConfig::staticAddress(mac, dialog->newConfigIP(), dialog->newConfigSubnetMask(),
                                            dialog->newConfigGateway());
    dialog->deleteLater();
    if (!set)
        return;
    // A search while the dialog was up may have replaced the rows: the
    // camera is found again by its MAC address.
    QTreeWidgetItem* camera = cameraRow(mac);
    // No row with this MAC after a new search means nothing is sent.
    if (!camera)
        return;

    // A stream to the camera being reconfigured is closed first.
    closeStreams();
    QTreeWidgetItem* dhcpRow = detailRow(camera, ROW_DHCP);
    if (dhcp) {
        // DHCP settings need no check.
        if (!sendConfig(config))
            return;
        camera->setDisabled(true);
        if (dhcpRow)
            dhcpRow->setText(0, tr("DHCP - dynamic IP"));
        tellBeingReconfigured();
        return;
    }

    if (dhcpRow)
        dhcpRow->setText(0, tr("Static IP"));
    // The dialog had the settings checked while it was open, off this
    // thread; settings it did not check are checked the same way, and the
    // configuration goes on when the answer is back.
    if (checked && checkedConfig == config) {
        configureChecked(camera, config, checkedCode);
        return;
    }
    pendingConfig = config;
    // A new ticket replaces any earlier pending one, whose answer checkFinished then ignores.
    pendingTicket = discovery->checkInBackground(config);
}

void IPCPanel::checkFinished(int ticket, int code)
{
    if (!pendingTicket || ticket != pendingTicket)
        return;   // the dialog's check, or one replaced meanwhile
    pendingTicket = 0;
    // The camera's row, unless a search cleared the results meanwhile.
    QTreeWidgetItem* camera = cameraRow(pendingConfig.mac);
    // Disabled rows are already being reconfigured and are left alone.
    if (camera && !camera->isDisabled())
        configureChecked(camera, pendingConfig, code);
}

bool IPCPanel::sendConfig(const ZeloIPCConfig& config)
{
    // A datagram that could not be built or sent is reported, not shown as
    // a reconfiguration under way.
    if (discovery->configureIPCCamera(config, true))
        return true;
    Prompter::instance().inform(
        nullptr, tr("Camera Reconfiguration Failed"),
        tr("This could be because the parameters you set are not consistent, or a device with the same IP "
           "address already exists on this network."));
    return false;
}

void IPCPanel::tellBeingReconfigured()
{
    Prompter::instance().inform(
        nullptr, tr("Camera Being Reconfigured"),
        tr("The camera is being reconfigured and it will be disabled in the search results. If you want to see "
           "video from the camera or configure it differently, please search for the camera again, allowing about "
           "2 minutes for reboot."));
}

// Relies on the order of the ZeloEnum error codes: one code fails at once, one range (plus
// ERR_CHECK_SYSTEM_GATEWAY) asks for confirmation, another range refuses, and any other code sends
// the settings.
void IPCPanel::configureChecked(QTreeWidgetItem* camera, const ZeloIPCConfig& config, int code)
{
    if (code == ZeloEnum::ERR_IP_ADDRESS_IN_USE) {
        Prompter::instance().inform(
            nullptr, tr("Camera Reconfiguration Failed"),
            tr("This could be because the parameters you set are not consistent, or a device with the same IP "
               "address already exists on this network."));
    } else if ((code >= ZeloEnum::ERR_SUBNET_MASK_NOT_STANDARD && code <= ZeloEnum::ERR_CLASS_C_GATEWAY_MISMATCH)
               || code == ZeloEnum::ERR_CHECK_SYSTEM_GATEWAY) {
        // Asked, not waited for: the camera is found again by its MAC address
        // when the answer comes (a search may have replaced the rows).
        Prompter::instance().ask(
            nullptr, QMessageBox::Warning, tr("Warning: Incorrect or Inconsistent Network Parameters"),
            tr("Inconsistent set of IP address, subnet mask and gateway parameters or an incorrect non-local IP "
               "address. Are you sure you want to reconfigure the camera?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton, this,
            [this, config](QMessageBox::StandardButton answer) {
                // Only Ok followed by a successful send changes the row.
                if (answer != QMessageBox::Ok || !sendConfig(config))
                    return;
                // Looked up again because the row captured earlier may have been removed by a
                // search while the box was up.
                if (QTreeWidgetItem* row = cameraRow(config.mac))
                    markReconfigured(row, config.ipAddress, config.subnet, config.gateway);
            });
    } else if (code >= ZeloEnum::ERR_SUBNET_MASK_ZERO && code <= ZeloEnum::ERR_GATEWAY_FIRST_OCTET_RANGE) {
        Prompter::instance().inform(
            nullptr, tr("Warning: Incorrect or Inconsistent Network Parameters"),
            tr("Invalid IP address, subnet mask or gateway. The camera will not be configured."));
    } else if (sendConfig(config)) {
        markReconfigured(camera, config.ipAddress, config.subnet, config.gateway);
        tellBeingReconfigured();
    }
}
