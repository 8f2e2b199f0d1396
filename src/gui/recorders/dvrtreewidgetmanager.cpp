#include "recorders/dvrtreewidgetmanager.h"

#include <QBrush>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTextDocument>
#include <QTreeWidgetItem>

#include "recorders/adddvrdialog.h"
#include "preferences/devicelistsettings.h"
#include "backup/backupdownloadmanager.h"
#include "backup/downloadprogresswidget.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrstream.h"
#include "recorders/dvrwidgetthread.h"
#include "common/prompter.h"
#include "common/encipheredgroup.h"
#include "common/sessionentries.h"
#include "common/simplecrypt.h"
#include "live/videodisplaywidget.h"

static void initDeviceListResources()
{
    Q_INIT_RESOURCE(zelogui);
}

using namespace ZeloEnum;

namespace {

// Closed stream handles waiting for deletion, in the order they were closed.
QList<DvrStream*> streamDeletionList;

const char* const kDvrIcon = ":/dvr.png";
const char* const kBrokenDvrIcon = ":/brokenDvr.png";
const char* const kLowResCamIcon = ":/lowResCam.png";
const char* const kHighResCamIcon = ":/highResCam.png";

// A message that carries values from a recorder or a session file as rich
// text with everything escaped.
QString rich(const QString& plain)
{
    return Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal);
}

bool hasUnsafeCredentialChar(const QString& value)
{
    for (const QChar c : value) {
        if (c.isSpace() || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

QString withoutBlanks(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

int cameraNumberOfKey(int key)
{
    return key % 1000 - 1;
}

} // namespace

DvrTreeWidgetManager::DvrTreeWidgetManager(QWidget* parent)
    : QWidget(parent)
{
    initDeviceListResources();
    liveTreeWidget = new LiveDvrTreeWidget(nullptr);
    playbackTreeWidget = new PlaybackDvrTreeWidget(nullptr);
    initTreeWidget(liveTreeWidget);
    initTreeWidget(playbackTreeWidget);
    connect(liveTreeWidget, &LiveDvrTreeWidget::doubleClick, this, &DvrTreeWidgetManager::doubleClick);
    connect(playbackTreeWidget, &PlaybackDvrTreeWidget::doubleClick, this, &DvrTreeWidgetManager::doubleClick);

    widgetThread = new DvrWidgetThread;
    connect(widgetThread, &DvrWidgetThread::reload, this, &DvrTreeWidgetManager::updateThumbnailInterval);
    connect(widgetThread, &DvrWidgetThread::freeMemory, this, &DvrTreeWidgetManager::garbageCollector);
    widgetThread->start(QThread::InheritPriority);

    thumbnailTimer.setSingleShot(true);
    thumbnailTimer.setInterval(0);
    connect(&thumbnailTimer, &QTimer::timeout, this, &DvrTreeWidgetManager::applyPendingThumbnails);
    backups = new BackupDownloadManager([this](int row) { return getDvrProxyFromDvrID(row); }, this, this);
    connect(backups, &BackupDownloadManager::showBackupDownloadWindowsIcon, this,
            &DvrTreeWidgetManager::showBackupDownloadWindowsIcon);
}

// --- backup downloads ------------------------------------------------------------------

bool DvrTreeWidgetManager::newBackupVideoRequest(QList<BackupOrder*>& events, QWidget* parent)
{
    return backups->newBackupVideoRequest(events, parent);
}

void DvrTreeWidgetManager::getBackupEstimateSize(int row, int eventIndex, qint64 cameraBitMask, qint64 startLocalMs,
                                                 int durationSecs)
{
    DvrProxy* proxy = getDvrProxyFromDvrID(row);
    if (!proxy)
        return;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(startLocalMs);
    proxy->getBackupEstimateSize(cameraBitMask, eventIndex,
                                 BackupDownloadManager::convertLocalToDVREpochTime(proxy->getOffset(), start) * 100,
                                 durationSecs);
}

bool DvrTreeWidgetManager::isBackupDownloadInProgress()
{
    return backups->isBackupDownloadInProgress();
}

void DvrTreeWidgetManager::cancelAllBackupDownload()
{
    backups->backupDownloadCancel();
    backups->clearBackupEventMap();
}

void DvrTreeWidgetManager::clearBackupEventMap()
{
    backups->clearBackupEventMap();
}

void DvrTreeWidgetManager::pauseAllBackupDownload(bool pause)
{
    backups->pauseAllBackupDownload(pause);
}

DvrTreeWidgetManager::~DvrTreeWidgetManager()
{
    delete backups;
    backups = nullptr;
    disconnect(widgetThread, &DvrWidgetThread::reload, this, &DvrTreeWidgetManager::updateThumbnailInterval);
    widgetThread->stop();
    widgetThread->wait();
    delete widgetThread;
    widgetThread = nullptr;
    // Recorders nobody cleared go with us: left alone, their proxy threads
    // would keep talking to the recorder (and logging) past the end of the
    // program. Deleted at once, as no event loop may run after us; their
    // cores end on the teardown pool (DvrProxy::waitForCoreTeardown()).
    const QList<QObject*> left = proxies.values();
    proxies.clear();
    for (QObject* object : left) {
        auto* proxy = qobject_cast<DvrProxy*>(object);
        if (!proxy)
            continue;
        disconnect(proxy, nullptr, this, nullptr);
        proxy->markProxyForDeletion();
        proxy->signalClose();
        proxy->signalClosePhaseTwo();
        delete proxy;
    }
    // Trees nobody took over are ours.
    if (liveTreeWidget && !liveTreeWidget->parent())
        delete liveTreeWidget;
    if (playbackTreeWidget && !playbackTreeWidget->parent())
        delete playbackTreeWidget;
}

// --- seams ----------------------------------------------------------------------

void DvrTreeWidgetManager::setConnectionCheck(ConnectionCheck check)
{
    connectionCheck = std::move(check);
}

void DvrTreeWidgetManager::setRemovalGuard(std::function<bool(DvrProxy*)> guard)
{
    removalGuard = std::move(guard);
}

int DvrTreeWidgetManager::thumbnailIntervalSecs() const
{
    const int minutes = DeviceListSettings::thumbnailUpdateMinutes();
    return minutes == -1 ? 0 : minutes * 60;
}

// --- lookups --------------------------------------------------------------------

DvrProxy* DvrTreeWidgetManager::proxyFor(int id) const
{
    return qobject_cast<DvrProxy*>(proxies.value(id));
}

QObject* DvrTreeWidgetManager::getDvrProxy(int recorderId)
{
    return proxies.value(recorderId);
}

DvrProxy* DvrTreeWidgetManager::recorderProxy(int recorderId)
{
    return qobject_cast<DvrProxy*>(getDvrProxy(recorderId));
}

bool DvrTreeWidgetManager::isDeviceTree(const QObject* widget) const
{
    return widget && (widget == liveTreeWidget || widget == playbackTreeWidget);
}

DvrProxy* DvrTreeWidgetManager::getDvrProxyFromDvrID(int row)
{
    QTreeWidgetItem* item = liveTreeWidget->topLevelItem(row);
    return item ? proxyFor(item->type()) : nullptr;
}

int DvrTreeWidgetManager::numDvrs()
{
    return liveTreeWidget->topLevelItemCount();
}

QTreeWidgetItem* DvrTreeWidgetManager::recorderRow(QTreeWidget* tree, int id) const
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->type() == id)
            return item;
    }
    return nullptr;
}

// --- adding -----------------------------------------------------------------------

bool DvrTreeWidgetManager::addDvr()
{
    // A session with more would not read back whole.
    if (numDvrs() >= SessionEntries::MaxRecorders) {
        Prompter::instance().information(
            this, tr("Too Many NVRs"),
            tr("This session already holds as many NVRs as Zelo Viewer can use at once (%1).")
                .arg(SessionEntries::MaxRecorders));
        return false;
    }
    auto* dialog = new AddDvrDialog(this);
    dialog->portNumberEdit()->setText(QStringLiteral("50000"));
    dialog->userNameEdit()->setText(QStringLiteral("admin"));
    const bool added = runAddLoop(dialog, nullptr, false);
    dialog->deleteLater();
    if (added)
        emit sessionModified();
    return added;
}

bool DvrTreeWidgetManager::runAddLoop(AddDvrDialog* dialog, DvrProxy* replacingProxy, bool accepted)
{
    // The check waits in an event loop; the recorder being replaced may be
    // cleared meanwhile.
    const bool isEdit = replacingProxy != nullptr;
    QPointer<DvrProxy> replacing(replacingProxy);
    for (;;) {
        if (!accepted && Prompter::instance().exec(dialog) != QDialog::Accepted)
            return false;
        accepted = false;
        QString ip = dialog->ipAddressEdit()->text();
        QString portText = dialog->portNumberEdit()->text();
        QString user = dialog->userNameEdit()->text();
        QString pass = dialog->passwordEdit()->text();
        QString name = dialog->deviceNameEdit()->text();

        if (!isEdit) {
            if (populateWidget(ip, portText, user, pass, name, -1))
                return true;
        } else if (!replacing) {
            return false;
        } else if (prepareNewRecorder(ip, portText, user, pass, name)) {
            if (isDuplicate(ip, portText, replacing)) {
                Prompter::instance().information(this, tr("Repeated IP Address"),
                                                 tr("This NVR is already a part of this session."));
            } else if (runCheck(ip, portText, user, pass) == DvrProxy::CHECK_USABLE) {
                if (!replacing)
                    return false;
                QTreeWidgetItem* row = recorderRow(liveTreeWidget, replacing->dvrId());
                if (!row || !canRemove(replacing))
                    return false;
                removeRow(liveTreeWidget->indexOfTopLevelItem(row), replacing, true);
                registerRecorder(ip, portText, user, pass, name, nextDvrIndex++ * 1000, DvrProxy::CHECK_USABLE);
                return true;
            }
        }
        if (Prompter::instance().warning(this, tr("Login failed"), tr("Failed to login to NVR. Do you want to try again?"),
                                         QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }
}

int DvrTreeWidgetManager::runCheck(const QString& ip, const QString& portText, const QString& user,
                                   const QString& pass)
{
    return connectionCheck ? connectionCheck(ip, portText, user, pass)
                           : DvrProxy::checkConnection(ip, portText, user, pass);
}

bool DvrTreeWidgetManager::prepareNewRecorder(QString& ip, QString& portText, QString& user, QString& pass,
                                              QString& name)
{
    ip = withoutBlanks(ip);
    portText = withoutBlanks(portText);
    if (hasUnsafeCredentialChar(user) || hasUnsafeCredentialChar(pass)) {
        Prompter::instance().warning(this, tr("Invalid Login Information"),
                                     tr("The user name and the password cannot contain blanks or line breaks."));
        return false;
    }
    if (ip.isEmpty())
        return false;
    if (portText.isEmpty())
        portText = QStringLiteral("50000");
    if (user.isEmpty())
        user = QStringLiteral("admin");
    if (pass.isEmpty())
        pass = DeviceListSettings::defaultRecorderPassword();
    if (name.isEmpty())
        name = ip;
    return true;
}

bool DvrTreeWidgetManager::isDuplicate(const QString& ip, const QString& portText, const DvrProxy* except) const
{
    for (int i = 0; i < liveTreeWidget->topLevelItemCount(); ++i) {
        const DvrProxy* p = proxyFor(liveTreeWidget->topLevelItem(i)->type());
        if (p && p != except && p->ipAddress == ip && p->port == portText)
            return true;
    }
    return false;
}

QTreeWidgetItem* DvrTreeWidgetManager::addRecorderRow(QTreeWidget* tree, int id, const QString& name, bool broken)
{
    auto* item = new QTreeWidgetItem(tree, id);
    item->setText(0, name);
    item->setBackground(0, QBrush(QColor(QStringLiteral("White"))));
    item->setIcon(0, QIcon(QString::fromLatin1(broken ? kBrokenDvrIcon : kDvrIcon)));
    return item;
}

void DvrTreeWidgetManager::connectProxy(DvrProxy* proxy)
{
    connect(proxy, &DvrProxy::dvrReady, this, &DvrTreeWidgetManager::handleDvrReady);
    proxy->connectToDvr();
    connect(proxy, &DvrProxy::connectionBroken, this, &DvrTreeWidgetManager::connectionBroken);
    connect(proxy, &DvrProxy::cameraAdded, this, &DvrTreeWidgetManager::cameraAdded);
    connect(proxy, &DvrProxy::cameraRemoved, this, &DvrTreeWidgetManager::cameraRemoved);
    connect(proxy, &DvrProxy::cameraStatusChanged, this, &DvrTreeWidgetManager::cameraStatusChanged);
    connect(proxy, &DvrProxy::cameraNameChanged, this, &DvrTreeWidgetManager::cameraNameChanged);
    connect(proxy, &DvrProxy::thumbnailUpdated, this, &DvrTreeWidgetManager::thumbnailUpdated);
    connect(proxy, &DvrProxy::recordedDates, this, &DvrTreeWidgetManager::recordedDatesReceived);
    connect(proxy, &DvrProxy::estimatedBackupSize, this, &DvrTreeWidgetManager::estimatedBackupSize);
}

bool DvrTreeWidgetManager::populateWidget(QString ip, QString portText, QString user, QString pass, QString name,
                                          int id)
{
    const bool isNew = id == -1;
    if (isNew) {
        if (!prepareNewRecorder(ip, portText, user, pass, name))
            return false;
        if (isDuplicate(ip, portText, nullptr)) {
            Prompter::instance().information(this, tr("Repeated IP Address"),
                                             tr("This NVR is already a part of this session."));
            return false;
        }
    }
    const int check = runCheck(ip, portText, user, pass);
    if (isNew && check != DvrProxy::CHECK_USABLE)
        return false;
    if (isNew) {
        id = nextDvrIndex++ * 1000;
    } else if (id / 1000 + 1 > nextDvrIndex) {
        nextDvrIndex = id / 1000 + 1;
    }
    return registerRecorder(ip, portText, user, pass, name, id, check);
}

bool DvrTreeWidgetManager::registerRecorder(const QString& ip, const QString& portText, const QString& user,
                                            const QString& pass, const QString& name, int id, int check)
{
    const bool broken = check != DvrProxy::CHECK_USABLE;
    addRecorderRow(liveTreeWidget, id, name, broken);
    addRecorderRow(playbackTreeWidget, id, name, broken);
    auto* proxy = new DvrProxy(ip, portText, user, pass, name, id);
    proxies.insert(id, proxy);
    if (check == DvrProxy::CHECK_LOGIN_REFUSED)
        return false;   // shown broken; repaired with Edit NVR
    connectProxy(proxy);
    return true;
}

// --- ready ------------------------------------------------------------------------

void DvrTreeWidgetManager::handleDvrReady(int dvrType)
{
    updateDvrTree(dvrType, liveTreeWidget);
    updateDvrTree(dvrType, playbackTreeWidget);
    DvrProxy* proxy = proxyFor(dvrType);
    if (!proxy)
        return;
    proxy->setThumbnailUpdateIntervalSecs(thumbnailIntervalSecs());
    if (!(proxy->featuresSupported() & 0x02) && !upgradeNoticeShown.contains(dvrType)) {
        upgradeNoticeShown.insert(dvrType);
        Prompter::instance().information(
            nullptr, tr("NVR Software Upgrade Required"),
            rich(tr("NVR '%1' currently supports remote live viewing only.\nPlayback will be enabled after updating "
                    "the NVR's software\n(use 'Settings->Software Upgrade' when locally logged into the NVR).")
                     .arg(proxy->deviceName)));
    }
}

// --- removing ---------------------------------------------------------------------

bool DvrTreeWidgetManager::canRemove(DvrProxy* proxy)
{
    if (backups->window() && backups->window()->isDownloadInProgress(proxy)) {
        backups->showWindow();
        const QTreeWidgetItem* row = recorderRow(liveTreeWidget, proxy->dvrId());
        Prompter::instance().warning(
            this, tr("Unable to remove NVR"),
            rich(tr("NVR: %1 is listed for backup download. Please wait or cancel backup to remove")
                     .arg(row ? row->text(0) : proxy->deviceName)));
        return false;
    }
    const bool allowed = (!videoDisplayWidget || videoDisplayWidget->canRemoveDvr(proxy))
                         && (!removalGuard || removalGuard(proxy));
    if (!allowed) {
        Prompter::instance().information(
            this, tr("Remove NVR"),
            rich(tr("NVR %1 cannot be removed at the moment. Please try again later.").arg(proxy->ipAddress)));
    }
    return allowed;
}

void DvrTreeWidgetManager::removeRow(int index, DvrProxy* proxy, bool emitRemoved)
{
    delete liveTreeWidget->takeTopLevelItem(index);
    delete playbackTreeWidget->takeTopLevelItem(index);
    proxies.remove(proxy->dvrId());
    disconnect(proxy, &DvrProxy::estimatedBackupSize, this, &DvrTreeWidgetManager::estimatedBackupSize);
    proxy->markProxyForDeletion();
    if (settingsWindowContainer.isSettingsWindowRunning() && settingsWindowContainer.dvrName == proxy->deviceName)
        settingsWindowContainer.cleanupDVRSettingsWindows();
    if (emitRemoved)
        emit removedDVRProxy(proxy);
    proxy->signalClose();
    proxy->signalClosePhaseTwo();
    proxy->deleteLater();
}

bool DvrTreeWidgetManager::removeDvr()
{
    const QList<QTreeWidgetItem*> selection = liveTreeWidget->selectedItems();
    if (selection.isEmpty()) {
        Prompter::instance().information(this, tr("Remove NVR"), tr("Please select a NVR to remove."));
        return false;
    }
    QList<int> ids;
    for (const QTreeWidgetItem* item : selection) {
        if (!item->parent())
            ids.append(item->type());
    }
    int handled = 0;
    int removed = 0;
    for (int id : qAsConst(ids)) {
        QTreeWidgetItem* row = recorderRow(liveTreeWidget, id);
        DvrProxy* proxy = proxyFor(id);
        if (!row || !proxy)
            continue;
        ++handled;
        if (confirmRemove) {
            const QString question = tr("Are you sure you want to remove NVR %1?").arg(row->text(0));
            if (Prompter::instance().warning(this, tr("Remove NVR"), rich(question),
                                             QMessageBox::Yes | QMessageBox::No)
                != QMessageBox::Yes)
                continue;
        }
        if (backups->window() && backups->window()->isDownloadInProgress(proxy)) {
            canRemove(proxy);   // shows the window and the notice
            break;
        }
        if (!canRemove(proxy))
            continue;
        removeRow(liveTreeWidget->indexOfTopLevelItem(row), proxy, true);
        ++removed;
    }
    if (handled == 0) {
        Prompter::instance().information(this, tr("Remove NVR"), tr("Please select a NVR to remove."));
        return false;
    }
    if (removed > 0)
        emit sessionModified();
    return removed > 0;
}

// --- editing ----------------------------------------------------------------------

bool DvrTreeWidgetManager::editDvr()
{
    const QList<QTreeWidgetItem*> selection = liveTreeWidget->selectedItems();
    if (selection.isEmpty()) {
        Prompter::instance().information(this, tr("Edit NVR"), tr("Please select a NVR to edit."));
        return false;
    }
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItem* item : selection) {
        if (!item->parent())
            rows.append(item);
    }
    if (rows.size() >= 2) {
        Prompter::instance().information(this, tr("Edit NVR"), tr("Please select one NVR to edit at one time."));
        return false;
    }
    if (rows.isEmpty()) {
        Prompter::instance().information(this, tr("Edit NVR"), tr("Please select a NVR to edit."));
        return false;
    }
    QTreeWidgetItem* row = rows.first();
    DvrProxy* proxy = proxyFor(row->type());
    if (!proxy)
        return false;

    auto* dialog = new AddDvrDialog(this);
    dialog->ipAddressEdit()->setText(proxy->ipAddress);
    dialog->portNumberEdit()->setText(proxy->port);
    dialog->userNameEdit()->setText(proxy->userName);
    dialog->passwordEdit()->setText(proxy->password);
    dialog->deviceNameEdit()->setText(proxy->deviceName);
    bool changed = false;
    if (Prompter::instance().exec(dialog) == QDialog::Accepted) {
        const bool sameLogin = dialog->ipAddressEdit()->text() == proxy->ipAddress
                               && dialog->portNumberEdit()->text() == proxy->port
                               && dialog->userNameEdit()->text() == proxy->userName
                               && dialog->passwordEdit()->text() == proxy->password;
        const QString name = dialog->deviceNameEdit()->text();
        if (sameLogin && name == proxy->deviceName) {
            changed = false;
        } else if (sameLogin) {
            proxy->updateDeviceName(name);
            const int index = liveTreeWidget->indexOfTopLevelItem(row);
            row->setText(0, name);
            if (QTreeWidgetItem* pb = playbackTreeWidget->topLevelItem(index))
                pb->setText(0, name);
            changed = true;
        } else {
            // Replace the recorder only once the new values pass the check
            // and the old one may go; a failure leaves it as it was.
            changed = runAddLoop(dialog, proxy, true);
        }
    }
    dialog->deleteLater();
    if (changed)
        emit sessionModified();
    return changed;
}

// --- settings browser -------------------------------------------------------------

bool DvrTreeWidgetManager::openSettings()
{
    const QString title = tr("Open Settings");
    const QString window = tr("NVR Settings");
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItem* item : liveTreeWidget->selectedItems()) {
        if (!item->parent())
            rows.append(item);
    }
    if (rows.isEmpty()) {
        Prompter::instance().information(this, title, tr("Please select a NVR before attempting this operation."));
        return false;
    }
    if (rows.size() >= 2) {
        Prompter::instance().information(this, title, tr("Please select only one NVR for this operation."));
        return false;
    }
    DvrProxy* proxy = proxyFor(rows.first()->type());
    if (!proxy || !proxy->ready) {
        Prompter::instance().information(
            this, title, tr("The NVR you selected is currently offline. Please try again when it is online."));
        return false;
    }
    if (settingsWindowContainer.isSettingsWindowRunning()) {
        if (settingsWindowContainer.dvrName != proxy->deviceName) {
            Prompter::instance().information(
                this, title,
                rich(tr("A %1 window for NVR '%2' is open. Please close it before opening %3 for NVR '%4'.")
                         .arg(window, settingsWindowContainer.dvrName, window, proxy->deviceName)));
        }
        settingsWindowContainer.bringSettingsWindowToForeground();
        return true;
    }
    settingsWindowContainer.dvrName = proxy->deviceName;
    if (settingsWindowContainer.launchSettingsWindow(this, proxy) != 0)
        Prompter::instance().information(this, title, tr("There was an error in opening the %1 window.").arg(window));
    return true;
}

// --- clearing and idle suspension ---------------------------------------------------

void DvrTreeWidgetManager::clear()
{
    // Rows and entries go first; the proxies are told afterwards, so a tile
    // reacting to the closing signals finds the device list consistent.
    // Backup orders name the recorders that go now.
    if (backups)
        cancelAllBackupDownload();
    QList<DvrProxy*> closing;
    {
        const int count = liveTreeWidget->topLevelItemCount();
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem* live = liveTreeWidget->takeTopLevelItem(0);
            delete playbackTreeWidget->takeTopLevelItem(0);
            if (!live)
                continue;
            if (DvrProxy* proxy = proxyFor(live->type()))
                closing.append(proxy);
            proxies.remove(live->type());
            delete live;
        }
    }
    for (DvrProxy* proxy : qAsConst(closing)) {
        proxy->markProxyForDeletion();
        proxy->signalClose();
        proxy->signalClosePhaseTwo();
        proxy->deleteLater();
        settingsWindowContainer.cleanupDVRSettingsWindows();
    }
}

void DvrTreeWidgetManager::disableProxies(bool pause)
{
    for (int i = 0; i < liveTreeWidget->topLevelItemCount(); ++i) {
        if (DvrProxy* proxy = proxyFor(liveTreeWidget->topLevelItem(i)->type())) {
            if (pause)
                proxy->pauseEverything();
            else
                proxy->resumeEverything();
        }
    }
}

// --- trees ------------------------------------------------------------------------

void DvrTreeWidgetManager::initTreeWidget(QTreeWidget* tree)
{
    tree->setMinimumWidth(0);
    tree->setColumnCount(1);
    tree->setIconSize(QSize(60, 40));
    tree->setHeaderLabels(QStringList{tr("Devices")});
    tree->setSortingEnabled(false);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setStyleSheet(QStringLiteral("QTreeView::item{ margin-top : 4px}"));
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setAutoScroll(true);
}

bool DvrTreeWidgetManager::thumbnailIcon(DvrProxy* proxy, int cameraNumber, QIcon& icon)
{
    unsigned char* data = nullptr;
    const int size = proxy->cameraThumbnail(cameraNumber, &data);
    bool ok = false;
    if (data && size > 0) {
        // The size the recorder's JPEG claims is checked before decoding.
        QBuffer bytes;
        bytes.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(data), size));
        bytes.open(QIODevice::ReadOnly);
        QImageReader reader(&bytes, "JPG");
        const QSize claimed = reader.size();
        QImage picture;
        if (claimed.width() > 0 && claimed.height() > 0 && claimed.width() <= 8192 && claimed.height() <= 8192)
            reader.read(&picture);
        if (!picture.isNull()) {
            icon = QIcon(QPixmap::fromImage(
                picture.scaled(thumbnailWidth(), thumbnailHeight(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
            ok = true;
        }
    }
    proxy->freeThumbnail(data);
    return ok;
}

void DvrTreeWidgetManager::buildCameraRows(QTreeWidgetItem* row, DvrProxy* proxy, bool playbackTree)
{
    qDeleteAll(row->takeChildren());
    QList<int> numbers;
    proxy->cameraNumbers(numbers);
    const int n = proxy->numCameras();
    const int recorderId = row->type();
    for (int i = 0; i < n && i < numbers.size(); ++i) {
        const int c = numbers.at(i);
        if (c < 0 || c > 998)
            continue;   // outside the camera key scheme
        if (playbackTree && (proxy->cameraFlags(c) & 0x2))
            continue;
        const QString name = proxy->cameraName(c);
        const eCameraStatus status = proxy->cameraStatus(c);
        if (status == CAM_STATUS_UNKNOWN || proxy->cameraPermission(c) != PERM_ALLOWED)
            continue;
        auto* item = new QTreeWidgetItem(row, recorderId + c + 1);
        item->setText(0, name);
        item->setBackground(0, QBrush(QColor(QStringLiteral("White"))));
        // The camera-kind icon first; the thumbnail replaces it shortly,
        // decoded in a slice of its own.
        item->setIcon(0, QIcon(QString::fromLatin1(proxy->cameraType(c) == 1 ? kLowResCamIcon : kHighResCamIcon)));
        queueThumbnail(recorderId, c);
        if (!playbackTree && status == CAM_STATUS_OFFLINE)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
}

void DvrTreeWidgetManager::updateDvrTree(int dvrType, QTreeWidget* tree)
{
    QTreeWidgetItem* row = recorderRow(tree, dvrType);
    if (!row)
        return;
    row->setIcon(0, QIcon(QString::fromLatin1(kDvrIcon)));
    if (tree == playbackTreeWidget)
        row->setFlags(row->flags() | Qt::ItemIsEnabled);
    DvrProxy* proxy = proxyFor(dvrType);
    if (!proxy)
        return;
    buildCameraRows(row, proxy, tree == playbackTreeWidget);
    row->setExpanded(true);
    tree->header()->setMinimumSectionSize(250);
}

void DvrTreeWidgetManager::updateDvrTree(int dvrType, QTreeWidget* tree, UpdateReason reason)
{
    QTreeWidgetItem* row = recorderRow(tree, dvrType);
    if (!row)
        return;
    row->setExpanded(false);
    if (reason == UPD_CONNECTION_BROKEN) {
        for (int i = 0; i < row->childCount(); ++i) {
            QTreeWidgetItem* cam = row->child(i);
            cam->setFlags(cam->flags() & ~Qt::ItemIsEnabled);
        }
        row->setIcon(0, QIcon(QString::fromLatin1(kBrokenDvrIcon)));
        if (tree == playbackTreeWidget)
            row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
        return;
    }
    DvrProxy* proxy = proxyFor(dvrType);
    if (proxy && proxy->ready)
        buildCameraRows(row, proxy, tree == playbackTreeWidget);
    row->setExpanded(true);
    tree->header()->setMinimumSectionSize(250);
}

void DvrTreeWidgetManager::updateCameraNameAndTN(int dvrType, QTreeWidget* tree, int cameraNum, int what)
{
    QTreeWidgetItem* row = recorderRow(tree, dvrType);
    DvrProxy* proxy = proxyFor(dvrType);
    if (!row || !proxy || !proxy->ready)
        return;
    QTreeWidgetItem* cam = nullptr;
    for (int i = 0; i < row->childCount() && !cam; ++i) {
        if (cameraNumberOfKey(row->child(i)->type()) == cameraNum)
            cam = row->child(i);
    }
    if (!cam)
        return;
    if (what & 1)
        cam->setText(0, proxy->cameraName(cameraNum));
    if (what & 2) {
        QIcon icon;
        if (thumbnailIcon(proxy, cameraNum, icon))
            cam->setIcon(0, icon);
    }
}

void DvrTreeWidgetManager::connectionBroken(int dvrType)
{
    updateDvrTree(dvrType, liveTreeWidget, UPD_CONNECTION_BROKEN);
    updateDvrTree(dvrType, playbackTreeWidget, UPD_CONNECTION_BROKEN);
}

void DvrTreeWidgetManager::cameraAdded(int dvrType, int)
{
    updateDvrTree(dvrType, liveTreeWidget, UPD_CAMERA_ADDED);
    updateDvrTree(dvrType, playbackTreeWidget, UPD_CAMERA_ADDED);
}

void DvrTreeWidgetManager::cameraRemoved(int dvrType, int)
{
    updateDvrTree(dvrType, liveTreeWidget, UPD_CAMERA_REMOVED);
    updateDvrTree(dvrType, playbackTreeWidget, UPD_CAMERA_REMOVED);
}

void DvrTreeWidgetManager::cameraStatusChanged(int dvrType, int, eCameraStatus, bool isDVROffline)
{
    if (isDVROffline)
        return;
    updateDvrTree(dvrType, liveTreeWidget, UPD_CAMERA_STATUS);
    updateDvrTree(dvrType, playbackTreeWidget, UPD_CAMERA_STATUS);
}

void DvrTreeWidgetManager::cameraNameChanged(int dvrType, int cameraNum)
{
    updateCameraNameAndTN(dvrType, liveTreeWidget, cameraNum, 1);
    updateCameraNameAndTN(dvrType, playbackTreeWidget, cameraNum, 1);
}

void DvrTreeWidgetManager::thumbnailUpdated(int dvrType, int cameraNum)
{
    queueThumbnail(dvrType, cameraNum);
}

void DvrTreeWidgetManager::queueThumbnail(int dvrType, int cameraNumber)
{
    const QPair<int, int> entry(dvrType, cameraNumber);
    if (!thumbnailQueued.contains(entry)) {
        thumbnailQueued.insert(entry);
        thumbnailQueue.append(entry);
    }
    if (!thumbnailTimer.isActive())
        thumbnailTimer.start();
}

void DvrTreeWidgetManager::applyPendingThumbnails()
{
    QElapsedTimer slice;
    slice.start();
    while (!thumbnailQueue.isEmpty() && slice.elapsed() < thumbnailSliceMs()) {
        const QPair<int, int> entry = thumbnailQueue.takeFirst();
        thumbnailQueued.remove(entry);
        DvrProxy* proxy = proxyFor(entry.first);
        if (!proxy || !proxy->ready)
            continue;
        // One decode for both trees; a picture that does not decode leaves
        // the icon as it is.
        QIcon icon;
        bool tried = false;
        bool decoded = false;
        for (QTreeWidget* tree : {static_cast<QTreeWidget*>(liveTreeWidget),
                                  static_cast<QTreeWidget*>(playbackTreeWidget)}) {
            QTreeWidgetItem* row = recorderRow(tree, entry.first);
            for (int i = 0; row && i < row->childCount(); ++i) {
                QTreeWidgetItem* cam = row->child(i);
                if (cameraNumberOfKey(cam->type()) != entry.second)
                    continue;
                if (!tried) {
                    tried = true;
                    decoded = thumbnailIcon(proxy, entry.second, icon);
                }
                if (decoded)
                    cam->setIcon(0, icon);
                break;
            }
        }
    }
    if (!thumbnailQueue.isEmpty())
        thumbnailTimer.start();
}

void DvrTreeWidgetManager::updateThumbnailInterval()
{
    const int secs = thumbnailIntervalSecs();
    for (int i = 0; i < liveTreeWidget->topLevelItemCount(); ++i) {
        if (DvrProxy* proxy = proxyFor(liveTreeWidget->topLevelItem(i)->type()))
            proxy->setThumbnailUpdateIntervalSecs(secs);
    }
}

void DvrTreeWidgetManager::showBackupDownloadWindow()
{
    backups->showWindow();
}

// --- queries ----------------------------------------------------------------------

int DvrTreeWidgetManager::getAllCameras(QTreeWidget* tree, QList<int>& keys)
{
    int added = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        for (int j = 0; j < row->childCount(); ++j) {
            const int key = row->child(j)->type();
            if (!keys.contains(key)) {
                keys.append(key);
                ++added;
            }
        }
    }
    return added;
}

int DvrTreeWidgetManager::getAllCameras(QTreeWidget* tree, QList<int>& keys, QList<QString>& names)
{
    int added = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        for (int j = 0; j < row->childCount(); ++j) {
            const int key = row->child(j)->type();
            if (!keys.contains(key)) {
                keys.append(key);
                names.append(row->text(0) + QStringLiteral(": ") + row->child(j)->text(0));
                ++added;
            }
        }
    }
    return added;
}

int DvrTreeWidgetManager::getAllCamerasCount(QTreeWidget* tree)
{
    int count = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        count += tree->topLevelItem(i)->childCount();
    return count;
}

int DvrTreeWidgetManager::getSelectedCameras(QTreeWidget* tree, QList<int>& keys)
{
    QList<QString> names;
    return getSelectedCameras(tree, keys, names);
}

int DvrTreeWidgetManager::getSelectedCameras(QTreeWidget* tree, QList<int>& keys, QList<QString>& names)
{
    int added = 0;
    auto take = [&](const QTreeWidgetItem* recorder, const QTreeWidgetItem* cam) {
        const int key = cam->type();
        if (keys.contains(key))
            return;
        keys.append(key);
        names.append(recorder->text(0) + QStringLiteral(": ") + cam->text(0));
        ++added;
    };
    for (const QTreeWidgetItem* item : tree->selectedItems()) {
        if (!item->parent()) {
            for (int j = 0; j < item->childCount(); ++j)
                take(item, item->child(j));
        } else {
            take(item->parent(), item);
        }
    }
    return added;
}

int DvrTreeWidgetManager::getSelectedCamerasCount(QTreeWidget* tree)
{
    int count = 0;
    for (const QTreeWidgetItem* item : tree->selectedItems())
        count += item->parent() ? 1 : item->childCount();
    return count;
}

int DvrTreeWidgetManager::getSelectedItems(QTreeWidget* tree, QList<int>& types)
{
    const QList<QTreeWidgetItem*> selection = tree->selectedItems();
    for (const QTreeWidgetItem* item : selection)
        types.append(item->type());
    return selection.size();
}

bool DvrTreeWidgetManager::checkForDVRSelection(QTreeWidget* tree)
{
    QList<int> ids;
    {
        for (const QTreeWidgetItem* item : tree->selectedItems()) {
            if (!item->parent())
                ids.append(item->type());
        }
    }
    const QString title = tr("Warning");
    if (ids.isEmpty()) {
        Prompter::instance().information(this, title, tr("Please select a NVR before attempting this operation."));
        return false;
    }
    if (ids.size() >= 2) {
        Prompter::instance().information(this, title, tr("Please select only one NVR for this operation."));
        return false;
    }
    DvrProxy* proxy = proxyFor(ids.first());
    if (!proxy || !proxy->ready) {
        Prompter::instance().information(
            this, title, tr("The NVR you selected is currently offline. Please try again when it is online."));
        return false;
    }
    return true;
}

bool DvrTreeWidgetManager::isDVROnline(QTreeWidget* tree, int row)
{
    const QTreeWidgetItem* item = tree->topLevelItem(row);
    DvrProxy* proxy = item ? proxyFor(item->type()) : nullptr;
    return proxy && proxy->isCoreLayerLoggedIn();
}

int DvrTreeWidgetManager::getAllDVRCountForBackup(QTreeWidget* tree, QList<QString>& names, QList<int>& rows)
{
    rows.clear();
    int added = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        DvrProxy* proxy = proxyFor(item->type());
        if (proxy && proxy->isCoreLayerLoggedIn() && (proxy->featuresSupported() & 0x40)) {
            names.append(item->text(0));
            rows.append(i);
            ++added;
        }
    }
    return added;
}

int DvrTreeWidgetManager::getCamerasOfDVRForBackup(QTreeWidget* tree, int row, QList<int>& cameraNumbers,
                                                   QList<QString>& names)
{
    const QTreeWidgetItem* item = tree->topLevelItem(row);
    DvrProxy* proxy = item ? proxyFor(item->type()) : nullptr;
    if (!proxy || !proxy->isCoreLayerLoggedIn() || !(proxy->featuresSupported() & 0x40))
        return 0;
    int added = 0;
    for (int j = 0; j < item->childCount(); ++j) {
        const int number = cameraNumberOfKey(item->child(j)->type());
        if ((proxy->cameraFlags(number) & 0x100) && !cameraNumbers.contains(number)) {
            cameraNumbers.append(number);
            names.append(item->child(j)->text(0));
            ++added;
        }
    }
    return added;
}

void DvrTreeWidgetManager::getRecordedVideoDates()
{
    for (int i = 0; i < liveTreeWidget->topLevelItemCount(); ++i) {
        DvrProxy* proxy = proxyFor(liveTreeWidget->topLevelItem(i)->type());
        if (proxy && proxy->ready && (proxy->featuresSupported() & 0x20))
            proxy->getRecordedVideoDates();
    }
}

bool DvrTreeWidgetManager::cameraUsable(int cameraKey)
{
    DvrProxy* proxy = proxyFor(cameraKey / 1000 * 1000);
    return proxy && (proxy->cameraStatus(cameraNumberOfKey(cameraKey)) & ~0x2) != 0;
}

// --- stream deletion list -----------------------------------------------------------

void DvrTreeWidgetManager::putStreamInDeletionList(DvrStream* stream)
{
    if (stream && !streamDeletionList.contains(stream))
        streamDeletionList.append(stream);
}

void DvrTreeWidgetManager::sweepStreamDeletionList()
{
    for (int i = streamDeletionList.size() - 1; i >= 0; --i) {
        DvrStream* s = streamDeletionList.at(i);
        if (s->stopped || s->deletionTicks >= 11) {
            streamDeletionList.removeAt(i);
            s->deleteLater();
        } else {
            ++s->deletionTicks;
        }
    }
}

void DvrTreeWidgetManager::flushStreamDeletionList()
{
    // Taken off the list first: a handle's destructor looks itself up there.
    QList<DvrStream*> left;
    left.swap(streamDeletionList);
    qDeleteAll(left);
}

void DvrTreeWidgetManager::dropFromDeletionList(DvrStream* stream)
{
    streamDeletionList.removeAll(stream);
}

int DvrTreeWidgetManager::streamDeletionListSize()
{
    return streamDeletionList.size();
}

void DvrTreeWidgetManager::garbageCollector()
{
    sweepStreamDeletionList();
}

// --- session ---------------------------------------------------------------------

bool DvrTreeWidgetManager::saveSettings(QSettings& settings, SimpleCrypt* cipher)
{
    EncipheredGroup group(settings, cipher, QStringLiteral("Devices"));
    const int n = liveTreeWidget->topLevelItemCount();
    bool ok = group.storeCount(n);
    for (int r = 0; ok && r < n; ++r) {
        const int id = liveTreeWidget->topLevelItem(r)->type();
        if (id <= 0 || id % 1000 != 0)
            continue;
        const DvrProxy* proxy = proxyFor(id);
        if (!proxy)
            continue;
        const QString line = SessionEntries::recorderLine(
            {id, proxy->ipAddress, proxy->port, proxy->userName, proxy->password, proxy->deviceName});
        ok = group.store(QStringLiteral("dvr%1").arg(r), line);
    }
    return ok;
}

bool DvrTreeWidgetManager::restoreFromSettings(QSettings& settings, SimpleCrypt* cipher)
{
    const EncipheredGroup group(settings, cipher, QStringLiteral("Devices"));
    // A missing or damaged "count" bounds nothing: the rows are read anyway.
    int stored = 0;
    bool damaged = !group.readCount(stored) || stored < 0;

    // The rows that were stored, in row order.
    QMap<int, QString> rows;
    const QRegularExpression rowKey(QStringLiteral("^dvr(\\d{1,6})$"));
    for (const QString& key : group.childKeys()) {
        const auto match = rowKey.match(key);
        if (match.hasMatch())
            rows.insert(match.captured(1).toInt(), key);
    }
    const bool tooMany = rows.size() > SessionEntries::MaxRecorders;

    int restored = 0;
    for (const QString& key : qAsConst(rows)) {
        if (restored == SessionEntries::MaxRecorders)
            break;
        QString plain;
        SessionEntries::Recorder entry;
        if (!group.read(key, plain) || !SessionEntries::parseRecorderLine(plain, entry)) {
            damaged = true;
            continue;
        }
        int id = entry.id;
        if (id <= 0 || id % 1000 != 0 || id > MaxRecorderId || proxies.contains(id)) {
            while (proxies.contains(nextDvrIndex * 1000))
                ++nextDvrIndex;
            id = nextDvrIndex * 1000;
        }
        restoreRecorder(entry.ip, entry.port, entry.user, entry.password, entry.name, id);
        ++restored;
    }

    if (damaged) {
        Prompter::instance().information(
            this, tr("Configuration File Corruputed"),
            tr("The configuration file is corrupted and all NVRs and layouts may not load properly."));
    }
    if (tooMany) {
        Prompter::instance().information(
            this, tr("Too Many NVRs"),
            tr("The configuration holds more NVRs than Zelo Viewer can use at once (%1). Only the first %1 were "
               "loaded.")
                .arg(SessionEntries::MaxRecorders));
    }
    return !damaged && !tooMany;
}

void DvrTreeWidgetManager::restoreRecorder(const QString& ip, const QString& port, const QString& user,
                                           const QString& password, const QString& name, int id)
{
    if (id / 1000 + 1 > nextDvrIndex)
        nextDvrIndex = id / 1000 + 1;
    // Shown unreachable until it reports ready; the connection is made in the
    // background, so a session of unreachable recorders opens at once.
    registerRecorder(ip, port, user, password, name, id,
                     restoredConnect ? int(DvrProxy::CHECK_FAILED) : int(DvrProxy::CHECK_LOGIN_REFUSED));
}
