/*
 * Manages the device list: one DvrProxy per recorder, keyed by id in `proxies`, with matching
 * top-level rows in a live and a playback tree maintained through DeviceTreeRows.
 * registerRecorder() creates the row and proxy and, unless the login was refused, connects; the
 * dvrReady handler then links the core's connection and camera signals to the rows through
 * followCore(), recorded per id in `coreLinks`. removeRow() and clear() take rows, map entry and
 * links out before the proxy is closed and left to deferred deletion, while the destructor deletes
 * leftover proxies at once. The ticker drives thumbnail-interval updates and sweeps of the stream
 * deletion list, and sessions are saved to and restored from an enciphered settings group.
 */
#include "recorders/dvrtreewidgetmanager.h"

#include <memory>

#include <QRegularExpression>
#include <QSettings>
#include <QTextDocument>
#include <QTreeWidgetItem>

#include "common/encipheredgroup.h"
#include "common/prompter.h"
#include "common/sessionentries.h"
#include "common/simplecrypt.h"
#include "preferences/devicelistsettings.h"
#include "recorders/devicelistticker.h"
#include "recorders/devicetreerows.h"
#include "recorders/dvrproxy.h"
#include "recorders/streamdeletionlist.h"
#include "protocol/zelodvrproxy.h"

static void initDeviceListResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this file-scope helper called from
    // the constructor.
    Q_INIT_RESOURCE(zelogui);
}

using namespace ZeloEnum;

namespace {

int thumbnailIntervalSecs()
{
    const int minutes = DeviceListSettings::thumbnailUpdateMinutes();
    // A setting of -1 becomes 0 seconds; any other value is minutes turned into seconds, e.g. 5
    // gives 300.
    return minutes == -1 ? 0 : minutes * 60;
}

// Tells the proxy it goes and hands it to deferred deletion.
void closeProxy(DvrProxy* proxy)
{
    // Both close phases are signalled in order before deleteLater(), so receivers hear of the
    // close while the proxy still exists.
    proxy->signalClose();
    proxy->signalClosePhaseTwo();
    proxy->deleteLater();
}

} // namespace

DvrTreeWidgetManager::DvrTreeWidgetManager(QWidget* parent)
    : QWidget(parent)
{
    initDeviceListResources();
    // Both trees start without a parent; whoever shows them reparents them, and the destructor
    // deletes only those still unparented.
    liveTreeWidget = new DeviceTree(nullptr);
    playbackTreeWidget = new DeviceTree(nullptr);
    for (DeviceTree* tree : {liveTreeWidget, playbackTreeWidget}) {
        tree->setHeaderLabels(QStringList{tr("Devices")});
        connect(tree, &DeviceTree::doubleClick, this, &DvrTreeWidgetManager::doubleClick);
    }
    // The rows helper resolves ids through proxyFor() on each call, so it sees the current
    // `proxies` map.
    rows = new DeviceTreeRows(liveTreeWidget, playbackTreeWidget, [this](int id) { return proxyFor(id); }, this);

    tick = new DeviceListTicker(this);
    connect(tick, &DeviceListTicker::thumbnailPreferenceChanged, this, &DvrTreeWidgetManager::updateThumbnailInterval);
    // Each tick sweeps the stream deletion list, which deletes closed DvrStream handles whose
    // predicate has become true.
    connect(tick, &DeviceListTicker::ticked, this, &StreamDeletionList::sweep);
    tick->start();
}

DvrTreeWidgetManager::~DvrTreeWidgetManager()
{
    // Backups, which are handed proxies for size estimates, go before the proxies do; the ticker
    // then stops so no sweep or thumbnail update runs during teardown.
    setBackups(nullptr);
    tick->stop();
    // Recorders nobody cleared go with us: left alone, their proxy threads
    // would keep talking to the recorder (and logging) past the end of the
    // program. Deleted at once, as no event loop may run after us; their
    // cores end on the recorder worker (DvrProxy::waitForCoreTeardown()).
    const QList<QObject*> left = proxies.values();
    // The map is emptied before any deletion, so proxyFor() calls made while proxies close find
    // nothing.
    proxies.clear();
    for (QObject* object : left) {
        auto* proxy = qobject_cast<DvrProxy*>(object);
        if (!proxy)
            continue;
        // Cut from this manager and the rows first, so the signals the proxy sends while closing
        // reach neither.
        disconnect(proxy, nullptr, this, nullptr);
        disconnect(proxy, nullptr, rows, nullptr);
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

// --- backup downloads ------------------------------------------------------------------

void DvrTreeWidgetManager::setBackups(RecorderBackups* downloads)
{
    // Passing the current object again is a no-op; otherwise the old object is deleted, so the
    // manager owns what it is given, and nullptr only deletes the current one.
    if (downloads == backupDownloads)
        return;
    delete backupDownloads;
    backupDownloads = downloads;
}

bool DvrTreeWidgetManager::newBackupVideoRequest(QList<BackupOrder*>& events, QWidget* parent)
{
    return backupDownloads && backupDownloads->newBackupVideoRequest(events, parent);
}

void DvrTreeWidgetManager::getBackupEstimateSize(int row, qint64 cameraBitMask, qint64 startLocalMs, int durationSecs,
                                                 const QObject* context, RecorderBackups::Estimated estimated)
{
    // `row` is a top-level row of the live tree; with no proxy there or no backups set, nothing is
    // requested and `estimated` is never called.
    if (DvrProxy* proxy = getDvrProxyFromDvrID(row); proxy && backupDownloads)
        backupDownloads->requestSizeEstimate(proxy, cameraBitMask, startLocalMs, durationSecs, context,
                                             std::move(estimated));
}

bool DvrTreeWidgetManager::isBackupDownloadInProgress()
{
    return backupDownloads && backupDownloads->isBackupDownloadInProgress();
}

void DvrTreeWidgetManager::cancelAllBackupDownload()
{
    if (backupDownloads)
        backupDownloads->cancelAll();
}

void DvrTreeWidgetManager::clearBackupEventMap()
{
    if (backupDownloads)
        backupDownloads->clearBackupEventMap();
}

void DvrTreeWidgetManager::pauseAllBackupDownload(bool pause)
{
    if (backupDownloads)
        backupDownloads->pauseAllBackupDownload(pause);
}

void DvrTreeWidgetManager::showBackupDownloadWindow()
{
    if (backupDownloads)
        backupDownloads->showWindow();
}

// --- lookups --------------------------------------------------------------------

DvrProxy* DvrTreeWidgetManager::proxyFor(int id) const
{
    // qobject_cast gives null both for an unknown id and for an entry that is not a DvrProxy.
    return qobject_cast<DvrProxy*>(proxies.value(id));
}

ZeloDvrProxy* DvrTreeWidgetManager::coreFor(int id) const
{
    DvrProxy* proxy = proxyFor(id);
    return proxy ? proxy->coreProxy() : nullptr;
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
    // Only the live tree is consulted; removeRow() and clear() take the same index from both
    // trees.
    QTreeWidgetItem* item = liveTreeWidget->topLevelItem(row);
    return item ? proxyFor(DeviceTreeRows::recorderOfRow(item)) : nullptr;
}

int DvrTreeWidgetManager::numDvrs()
{
    return liveTreeWidget->topLevelItemCount();
}

void DvrTreeWidgetManager::noteUsedId(int id)
{
    // nextDvrIndex stays one past the highest recorder index noted, e.g. an id at index 4 raises
    // it to 5 unless it is already higher.
    if (CameraKey::recorderIndexOf(id) + 1 > nextDvrIndex)
        nextDvrIndex = CameraKey::recorderIndexOf(id) + 1;
}

// --- the user's commands ------------------------------------------------------------

void DvrTreeWidgetManager::addDvr()
{
    // The editor calls back when the command ends; commandDone() turns that into the manager's
    // signals.
    editor.add([this](bool changed) { commandDone(changed); });
}

void DvrTreeWidgetManager::editDvr()
{
    editor.edit([this](bool changed) { commandDone(changed); });
}

void DvrTreeWidgetManager::removeDvr()
{
    editor.remove([this](bool changed) { commandDone(changed); });
}

void DvrTreeWidgetManager::commandDone(bool changed)
{
    // sessionModified is emitted only on a change, commandEnded for every command.
    if (changed)
        emit sessionModified();
    emit commandEnded(changed);
}

void DvrTreeWidgetManager::populateWidget(QString ip, QString portText, QString user, QString pass, QString name,
                                          int id, RecorderEditor::Registered registered)
{
    // An empty callback is replaced by one that does nothing, so the editor can always call it.
    if (!registered)
        registered = [](bool) {};
    editor.populate(ip, portText, user, pass, name, id, std::move(registered));
}

// --- registry -----------------------------------------------------------------------

bool DvrTreeWidgetManager::registerRecorder(const QString& ip, const QString& portText, const QString& user,
                                            const QString& pass, const QString& name, int id, int check)
{
    // The row and the proxy exist for every check result; only connecting depends on it.
    rows->addRecorder(id, name, check != DvrProxy::CHECK_USABLE);
    auto* proxy = new DvrProxy(ip, portText, user, pass, name, id);
    proxies.insert(id, proxy);
    if (check == DvrProxy::CHECK_LOGIN_REFUSED)
        return false;   // shown broken; repaired with Edit NVR
    connectProxy(proxy);
    return true;
}

void DvrTreeWidgetManager::connectProxy(DvrProxy* proxy)
{
    // The handler runs on each dvrReady report: followCore() links a core only once per id, the
    // thumbnail interval is set every time, and upgradeNoticeShown limits the notice to one per
    // id.
    connect(proxy, &DvrProxy::dvrReady, this, [this](int id) {
        rows->recorderReady(id);
        DvrProxy* ready = proxyFor(id);
        // If the id is no longer registered, the row update above is all that happens.
        if (!ready)
            return;
        ZeloDvrProxy* core = ready->coreProxy();
        followCore(id, core);
        emit recorderReady(ready);
        core->setThumbnailUpdateIntervalSecs(thumbnailIntervalSecs());
        if (!(core->session().features() & ZeloProtocol::FEATURE_PLAYBACK) && !upgradeNoticeShown.contains(id)) {
            upgradeNoticeShown.insert(id);
            const QString title = tr("NVR Software Upgrade Required");
            const QString text = Qt::convertFromPlainText(
                tr("NVR '%1' currently supports remote live viewing only.\nPlayback will be enabled after updating "
                   "the NVR's software\n(use 'Settings->Software Upgrade' when locally logged into the NVR).")
                    .arg(ready->deviceName()),
                Qt::WhiteSpaceNormal);
            // A recorder's login comes at any time: after the box that is up.
            Prompter::whenIdle(ready, [title, text] { Prompter::instance().inform(nullptr, title, text); });
        }
    });
    proxy->connectToDvr();
}

void DvrTreeWidgetManager::followCore(int id, ZeloDvrProxy* core)
{
    using Change = DeviceTreeRows::Change;
    if (coreLinks.contains(id))
        return;   // the rest from the first ready report on
    // operator[] creates the id's entry, which is what the check above treats as already followed.
    QList<QMetaObject::Connection>& links = coreLinks[id];
    const ZeloCameraInventory* cams = &core->cameras();
    // Each link has `rows` as its context object, so deleting the rows helper also cuts them.
    links << connect(core, &ZeloDvrProxy::connectionClosed, rows,
                     [this, id] { rows->recorderChanged(id, Change::ConnectionBroken); })
          << connect(cams, &ZeloCameraInventory::cameraAdded, rows,
                     [this, id](int) { rows->recorderChanged(id, Change::CameraAdded); })
          << connect(cams, &ZeloCameraInventory::cameraRemoved, rows,
                     [this, id](int) { rows->recorderChanged(id, Change::CameraRemoved); })
          << connect(cams, &ZeloCameraInventory::cameraStatusChanged, rows,
                     [this, id](int, eCameraStatus, bool isDvrOffline) {
                         // Status changes reported while the whole recorder is offline do not
                         // touch the rows.
                         if (!isDvrOffline)
                             rows->recorderChanged(id, Change::CameraStatus);
                     })
          << connect(cams, &ZeloCameraInventory::cameraNameChanged, rows,
                     [this, id](int camera, QString) { rows->cameraRenamed(CameraKey(id, camera)); })
          << connect(cams, &ZeloCameraInventory::thumbnailUpdated, rows,
                     [this, id](int camera) { rows->queueThumbnail(CameraKey(id, camera)); });
}

void DvrTreeWidgetManager::unfollowCore(int id)
{
    // take() removes the id's entry, so a later dvrReady for the same id links the core afresh.
    for (const QMetaObject::Connection& c : coreLinks.take(id))
        disconnect(c);
}

void DvrTreeWidgetManager::updateThumbnailInterval()
{
    const int secs = thumbnailIntervalSecs();
    // Only recorders that already have a core get the new interval here; others receive it in
    // their dvrReady handler.
    for (int i = 0; i < liveTreeWidget->topLevelItemCount(); ++i) {
        if (ZeloDvrProxy* core = coreFor(DeviceTreeRows::recorderOfRow(liveTreeWidget->topLevelItem(i))))
            core->setThumbnailUpdateIntervalSecs(secs);
    }
}

// --- removing and clearing --------------------------------------------------------------

void DvrTreeWidgetManager::removeRow(int index, DvrProxy* proxy, bool emitRemoved)
{
    // The same index is taken from both trees, and the id is forgotten everywhere before listeners
    // and the proxy hear of the removal.
    delete liveTreeWidget->takeTopLevelItem(index);
    delete playbackTreeWidget->takeTopLevelItem(index);
    proxies.remove(proxy->dvrId());
    unfollowCore(proxy->dvrId());
    rows->forgetRecorder(proxy->dvrId());
    // The proxy is marked before recorderGoing, so listeners see it already marked; closeProxy()
    // comes last and defers the delete.
    proxy->markProxyForDeletion();
    emit recorderGoing(proxy);
    if (emitRemoved)
        emit removedDVRProxy(proxy);
    closeProxy(proxy);
}

void DvrTreeWidgetManager::clear()
{
    // Rows and entries go first; the proxies are told afterwards, so a tile
    // reacting to the closing signals finds the device list consistent.
    // Backup orders name the recorders that go now.
    cancelAllBackupDownload();
    QList<DvrProxy*> closing;
    const int count = liveTreeWidget->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        // Index 0 every time: each take moves the remaining rows up, and `count` was read before
        // the loop.
        QTreeWidgetItem* live = liveTreeWidget->takeTopLevelItem(0);
        delete playbackTreeWidget->takeTopLevelItem(0);
        if (!live)
            continue;
        const int id = DeviceTreeRows::recorderOfRow(live);
        // Proxies are only collected here; they are closed once every row is gone.
        if (DvrProxy* proxy = proxyFor(id))
            closing.append(proxy);
        unfollowCore(id);
        rows->forgetRecorder(id);
        proxies.remove(id);
        delete live;
    }
    for (DvrProxy* proxy : std::as_const(closing)) {
        proxy->markProxyForDeletion();
        closeProxy(proxy);
        // Here recorderGoing follows the close signals; the proxy still exists until its deferred
        // deletion runs.
        emit recorderGoing(proxy);
    }
}

void DvrTreeWidgetManager::disableProxies(bool pause)
{
    for (int i = 0; i < liveTreeWidget->topLevelItemCount(); ++i) {
        // Only recorders with a row in the live tree and a proxy are paused or resumed.
        if (DvrProxy* proxy = proxyFor(DeviceTreeRows::recorderOfRow(liveTreeWidget->topLevelItem(i)))) {
            if (pause)
                proxy->pauseEverything();
            else
                proxy->resumeEverything();
        }
    }
}

// --- queries ----------------------------------------------------------------------

int DvrTreeWidgetManager::getAllCameras(QTreeWidget* tree, QList<CameraKey>& keys)
{
    int added = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        for (int j = 0; j < row->childCount(); ++j) {
            const CameraKey key = DeviceTreeRows::cameraOfRow(row->child(j));
            // Keys already in the list are skipped, so the return value counts only newly appended
            // keys and the list can be filled across calls.
            if (!keys.contains(key)) {
                keys.append(key);
                ++added;
            }
        }
    }
    return added;
}

int DvrTreeWidgetManager::getAllCameras(QTreeWidget* tree, QList<CameraKey>& keys, QList<QString>& names)
{
    // `next` marks where this call's additions start in `keys`, so `names` gains one entry per
    // added key.
    int next = keys.size();
    const int added = getAllCameras(tree, keys);
    // The keys just added are in the tree's order, each taken at the first
    // row that holds it: one pass from the top names them in turn.
    for (int i = 0; i < tree->topLevelItemCount() && next < keys.size(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        for (int j = 0; j < row->childCount() && next < keys.size(); ++j) {
            if (DeviceTreeRows::cameraOfRow(row->child(j)) == keys.at(next)) {
                // Names read "recorder: camera", built from the first column of both rows.
                names.append(row->text(0) + QStringLiteral(": ") + row->child(j)->text(0));
                ++next;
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

int DvrTreeWidgetManager::getSelectedCameras(QTreeWidget* tree, QList<CameraKey>& keys)
{
    QList<QString> names;
    return getSelectedCameras(tree, keys, names);
}

int DvrTreeWidgetManager::getSelectedCameras(QTreeWidget* tree, QList<CameraKey>& keys, QList<QString>& names)
{
    int added = 0;
    // A selected recorder row takes all its cameras, a selected camera row takes just itself, and
    // a camera reached both ways is taken once.
    auto take = [&](const QTreeWidgetItem* recorder, const QTreeWidgetItem* cam) {
        const CameraKey key = DeviceTreeRows::cameraOfRow(cam);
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

int DvrTreeWidgetManager::getSelectedItems(QTreeWidget* tree, QList<DeviceTreeRows::Row>& rows)
{
    const QList<QTreeWidgetItem*> selection = tree->selectedItems();
    for (const QTreeWidgetItem* item : selection)
        rows.append(DeviceTreeRows::rowOf(item));
    // Returns the selection size, not the final size of `rows`, which may already have held
    // entries.
    return selection.size();
}

bool DvrTreeWidgetManager::checkForDVRSelection(QTreeWidget* tree)
{
    QList<int> ids;
    {
        for (const QTreeWidgetItem* item : tree->selectedItems()) {
            // Only recorder rows count; selected camera rows are ignored here.
            if (!item->parent())
                ids.append(DeviceTreeRows::recorderOfRow(item));
        }
    }
    const QString title = tr("Warning");
    if (ids.isEmpty()) {
        Prompter::instance().inform(this, title, tr("Please select a NVR before attempting this operation."));
        return false;
    }
    if (ids.size() >= 2) {
        Prompter::instance().inform(this, title, tr("Please select only one NVR for this operation."));
        return false;
    }
    DvrProxy* proxy = proxyFor(ids.first());
    // An id with no proxy is reported as offline, like one that is not ready.
    if (!proxy || !proxy->isReady()) {
        Prompter::instance().inform(
            this, title, tr("The NVR you selected is currently offline. Please try again when it is online."));
        return false;
    }
    return true;
}

bool DvrTreeWidgetManager::isDVROnline(QTreeWidget* tree, int row)
{
    const QTreeWidgetItem* item = tree->topLevelItem(row);
    ZeloDvrProxy* core = item ? coreFor(DeviceTreeRows::recorderOfRow(item)) : nullptr;
    return core && core->session().isLoggedIn();
}

int DvrTreeWidgetManager::getAllDVRCountForBackup(QTreeWidget* tree, QList<QString>& names, QList<int>& rows)
{
    // `rows` is cleared first while `names` is only appended to; only logged-in recorders with the
    // backup feature are listed, with their tree indices.
    rows.clear();
    int added = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        ZeloDvrProxy* core = coreFor(DeviceTreeRows::recorderOfRow(item));
        if (core && core->session().isLoggedIn() && (core->session().features() & ZeloProtocol::FEATURE_BACKUP)) {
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
    ZeloDvrProxy* core = item ? coreFor(DeviceTreeRows::recorderOfRow(item)) : nullptr;
    if (!core || !core->session().isLoggedIn() || !(core->session().features() & ZeloProtocol::FEATURE_BACKUP))
        return 0;
    int added = 0;
    // Camera numbers already in `cameraNumbers` are skipped, so the return value counts only those
    // appended by this call.
    for (int j = 0; j < item->childCount(); ++j) {
        const int number = DeviceTreeRows::cameraOfRow(item->child(j)).cameraNumber();
        if ((core->cameras().cameraFlags(number) & 0x100) && !cameraNumbers.contains(number)) {
            cameraNumbers.append(number);
            names.append(item->child(j)->text(0));
            ++added;
        }
    }
    return added;
}

bool DvrTreeWidgetManager::cameraUsable(CameraKey camera)
{
    // An invalid key or a recorder without a core gives false.
    ZeloDvrProxy* core = camera.isValid() ? coreFor(camera.recorderId()) : nullptr;
    return core && (core->cameras().cameraStatus(camera.cameraNumber()) & ~0x2) != 0;
}

// --- session ---------------------------------------------------------------------

bool DvrTreeWidgetManager::saveSettings(QSettings& settings, SimpleCrypt* cipher)
{
    EncipheredGroup group(settings, cipher, QStringLiteral("Devices"));
    // The count is that of the entries written, which are numbered without
    // gaps: a reader takes any other count as damage.
    QStringList lines;
    const int n = liveTreeWidget->topLevelItemCount();
    for (int r = 0; r < n; ++r) {
        const int id = DeviceTreeRows::recorderOfRow(liveTreeWidget->topLevelItem(r));
        // Skipped rows leave no gap because keys are numbered by position in `lines`, e.g. saving
        // rows 0 and 2 writes dvr0 and dvr1.
        if (!CameraKey::isRecorderId(id))
            continue;
        const DvrProxy* proxy = proxyFor(id);
        if (!proxy)
            continue;
        lines << SessionEntries::recorderLine(
            {id, proxy->ipAddress(), proxy->port(), proxy->userName(), proxy->password(), proxy->deviceName()});
    }
    // The count is written first; after the first failed store nothing more is written and false
    // is returned.
    bool ok = group.storeCount(lines.size());
    for (int r = 0; ok && r < lines.size(); ++r)
        ok = group.store(QStringLiteral("dvr%1").arg(r), lines[r]);
    return ok;
}

SessionEntries::Losses DvrTreeWidgetManager::restoreFromSettings(QSettings& settings, SimpleCrypt* cipher)
{
    const EncipheredGroup group(settings, cipher, QStringLiteral("Devices"));
    SessionEntries::Losses losses;
    // A missing or damaged "count" bounds nothing: the rows are read anyway.
    int stored = 0;
    // A negative count is also taken as damage.
    losses.damaged = !group.readCount(stored) || stored < 0;

    // The rows that were stored, in row order. Any other key (one whose name
    // was damaged, say) held something that cannot be used.
    QMap<int, QString> rows;
    // Up to six digits, so toInt() cannot overflow; leading zeros are accepted, so "dvr0012" and
    // "dvr12" are both row 12, and whichever comes second counts as damage.
    const QRegularExpression rowKey(QStringLiteral("^dvr(\\d{1,6})$"));
    const QStringList keys = group.childKeys();
    for (const QString& key : keys) {
        const auto match = rowKey.match(key);
        if (match.hasMatch() && !rows.contains(match.captured(1).toInt()))
            rows.insert(match.captured(1).toInt(), key);
        else if (key != QLatin1String("count"))
            losses.damaged = true;
    }
    // An entry lost as a whole (its line deleted) shows only in the count.
    if (stored != rows.size())
        losses.damaged = true;
    // recordersCut reports more stored rows than MaxRecorders; the loop below stops after
    // MaxRecorders successful restores.
    losses.recordersCut = rows.size() > SessionEntries::MaxRecorders;

    int restored = 0;
    // QMap iterates in key order, so rows come back in stored row order whatever order childKeys()
    // gave.
    for (const QString& key : std::as_const(rows)) {
        if (restored == SessionEntries::MaxRecorders)
            break;
        QString plain;
        SessionEntries::Recorder entry;
        if (!group.read(key, plain) || !SessionEntries::parseRecorderLine(plain, entry)) {
            losses.damaged = true;
            // A row that cannot be read or parsed is skipped and does not count towards
            // MaxRecorders.
            continue;
        }
        int id = entry.id;
        // An id that is not a recorder id or is already in use is replaced by the first free id at
        // or after nextDvrIndex; e.g. of two entries with the same id, the second gets a fresh
        // one.
        if (!CameraKey::isRecorderId(id) || proxies.contains(id)) {
            while (proxies.contains(CameraKey::recorderIdAt(nextDvrIndex)))
                ++nextDvrIndex;
            id = CameraKey::recorderIdAt(nextDvrIndex);
        }
        // Noting the id keeps nextDvrIndex past it. CHECK_FAILED lets registerRecorder() connect,
        // while CHECK_LOGIN_REFUSED only lists the recorder, depending on restoredConnect.
        noteUsedId(id);
        // Shown unreachable until it reports ready; the connection is made in
        // the background, so a session of unreachable recorders opens at once.
        registerRecorder(entry.ip, entry.port, entry.user, entry.password, entry.name, id,
                         restoredConnect ? int(DvrProxy::CHECK_FAILED) : int(DvrProxy::CHECK_LOGIN_REFUSED));
        ++restored;
    }
    return losses;
}


