/*
 * Runs backup downloads as one queue per recorder. newBackupVideoRequest groups the orders by
 * DvrProxy and starts the first of each queue; each queue then advances through continueWith when
 * its incident completes, fails or is cancelled. While an incident runs, its recorder's signals
 * are connected here, and the slots find their queue through sender() and forward progress to one
 * DownloadProgressWidget created on the first successful start. Failed orders are remembered per
 * queue so the window can reload them. The queues own the orders through unique_ptr.
 */
#include "backup/backupdownloadmanager.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

#include "backup/downloadprogresswidget.h"
#include "recorders/dvrproxy.h"
#include "protocol/zelodvrproxy.h"
#include "common/prompter.h"
#include "protocol/zelobackupreply.h"
#include "base/zeloenum.h"

using namespace ZeloEnum;

BackupDownloadManager::BackupDownloadManager(ProxyLookup lookup_, QWidget* messageParent_, QObject* parent)
    : QObject(parent)
    , lookup(std::move(lookup_))
    , messageParent(messageParent_)
{
}

BackupDownloadManager::~BackupDownloadManager()
{
    // The connections and queues go first, so no recorder signal reaches this object while it is
    // being torn down.
    clearBackupEventMap();
    delete progressWindow.data();
}

// --- helpers --------------------------------------------------------------------------

qint64 BackupDownloadManager::convertLocalToDVREpochTime(int recorderOffsetSecs, const QDateTime& local)
{
    // The UTC instant is shifted forward by the PC's offset and back by the recorder's. At UTC+2
    // (7200 s) with a recorder offset of 3600 s, the result is the epoch milliseconds plus
    // 3,600,000. Both callers then multiply it by 100.
    return local.toMSecsSinceEpoch() + qint64(local.offsetFromUtc()) * 1000 - qint64(recorderOffsetSecs) * 1000;
}

QString BackupDownloadManager::filePrefix(const BackupOrder& record)
{
    if (record.path.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(QFileInfo(record.path).absoluteFilePath());
    QString base = ZeloBackupReply::safeFileName(record.dvrName);
    if (!record.autoName)
        base = ZeloBackupReply::safeFileName(record.name) + QLatin1Char('-') + base;
    const QString prefix = QDir::cleanPath(folder + QLatin1Char('/') + base);
    // A prefix whose cleaned parent is not the chosen folder is refused with an empty string,
    // which makes startBackupDownload report an error without starting.
    if (QFileInfo(prefix).absolutePath() != folder)
        return QString();
    return QDir::toNativeSeparators(prefix);
}

QString BackupDownloadManager::getErrorCodeString(int code)
{
    switch (code) {
    case 1: return tr("Local NVR backup is in progress.   ");
    case 2: return tr("Backup is already in progress on another ZeloViewer application.   ");
    case 3: return tr("Backup time interval is Invalid.   ");
    case 4: return tr("Internal backup ID error.   ");
    case 5: return tr("Internal file name error.   ");
    case 6: return tr("Error occurred while cancelling backup.   ");
    case 8: return tr("Copying downloaded file error.   ");
    case 9: return tr("PC Network or NVR is offline/not ready.   ");
    // Codes without a text of their own, 7 among them, fall through to the generic internal error.
    default: return tr("Internal error.   ");
    }
}

void BackupDownloadManager::outOfMemory(const QString& text)
{
    Prompter::instance().inform(messageParent, tr("Out of Memory"), text);
}

BackupDownloadManager::Queue* BackupDownloadManager::queueOf(DvrProxy* proxy)
{
    auto it = queues.find(proxy);
    // The pointer stays usable while the entry is in the map; the clear() in clearBackupEventMap
    // ends it.
    return it == queues.end() ? nullptr : &it->second;
}

QString BackupDownloadManager::currentName(DvrProxy* proxy)
{
    Queue* q = queueOf(proxy);
    return q && q->current ? q->current->name : QString();
}

bool BackupDownloadManager::anyRunning() const
{
    for (const auto& entry : queues) {
        if (entry.second.running)
            return true;
    }
    return false;
}

DvrProxy* BackupDownloadManager::senderProxy() const
{
    // Backup signals come from a recorder's side channels (the cancel from
    // its core proxy); the queue knows the recorder by its GUI face.
    const QObject* from = sender();
    for (const auto& entry : queues) {
        // A direct call has no sender, which gives null here, and every slot then returns without
        // acting.
        if (from && (entry.second.core == from || entry.second.channels == from))
            return entry.first;
    }
    return nullptr;
}

void BackupDownloadManager::showWindow()
{
    if (!progressWindow)
        return;
    // Over whatever window the user is in (the playback viewer, say), and
    // the one that takes the keys.
    progressWindow->show();
    progressWindow->raise();
    progressWindow->activateWindow();
}

// --- requests ----------------------------------------------------------------------------

DownloadProgressWidget* BackupDownloadManager::window() const
{
    return progressWindow;
}

bool BackupDownloadManager::holdsRecorder(DvrProxy* proxy)
{
    // Only while the window reports a download for this recorder is the answer true, and the
    // window is then brought forward.
    if (!progressWindow || !progressWindow->isDownloadInProgress(proxy))
        return false;
    showWindow();
    return true;
}

void BackupDownloadManager::cancelAll()
{
    // The cancel goes out while the queues still exist, so the answers can still find their
    // queues; only then are the connections and queues dropped.
    backupDownloadCancel();
    clearBackupEventMap();
}

void BackupDownloadManager::requestSizeEstimate(DvrProxy* proxy, qint64 cameraBitMask, qint64 startLocalMs,
                                                int durationSecs, const QObject* context, Estimated estimated)
{
    ZeloDvrProxy* core = coreOf(proxy);
    if (!core)
        return;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(startLocalMs);
    // The same conversion and ×100 scaling as startBackupDownload, so the estimate and the
    // download use the same start value.
    const qint64 time = convertLocalToDVREpochTime(core->queries().gmtOffsetSecs(), start) * 100;
    core->ask([cameraBitMask, time, durationSecs](
                  ZeloRecorderQueries& queries) { return queries.backupEstimate(cameraBitMask, time, durationSecs); },
              context, std::move(estimated));
}

void BackupDownloadManager::clearBackupEventMap()
{
    for (auto& entry : queues) {
        // Each queue's connections are cut before the map is cleared; clearing then deletes every
        // order the queues own.
        for (const QMetaObject::Connection& c : std::as_const(entry.second.connections))
            disconnect(c);
    }
    queues.clear();
    if (progressWindow)
        progressWindow->clearIncidentCameraWidgets();
}

bool BackupDownloadManager::newBackupVideoRequest(QList<BackupOrder*>& events, QWidget* parent)
{
    // A new request replaces all earlier queues and the window's camera rows.
    clearBackupEventMap();
    QList<BackupOrder*> orphans;
    for (BackupOrder* record : std::as_const(events)) {
        if (!record)
            continue;
        // Without a lookup function, every order becomes an orphan.
        DvrProxy* proxy = lookup ? lookup(record->dvrIndex) : nullptr;
        if (!proxy) {
            orphans.append(record);
            continue;
        }
        // Ownership passes to the queue here, and each recorder's orders keep their given order.
        queues[proxy].records.emplace_back(record);
    }
    // The caller's list is emptied: every order is now either owned by a queue or deleted below.
    events.clear();
    QStringList unknown;
    for (BackupOrder* record : std::as_const(orphans)) {
        // The names are escaped because the message joins them with <br> as rich text.
        unknown.append(record->name.toHtmlEscaped());
        delete record;
    }
    if (!unknown.isEmpty())
        outOfMemory(tr("The NVR of these incidents is no longer available, they are not downloaded:<br>%1")
                        .arg(unknown.join(QStringLiteral("<br>"))));
    if (queues.empty()) {
        // An all-orphan request has already been reported above, so "no incident" is shown only
        // when nothing was named.
        if (unknown.isEmpty())
            outOfMemory(tr("No incident was given for backup download."));
        return false;
    }

    // Each recorder is started on its own: one refusal leaves the others running.
    bool anyStarted = false;
    for (auto& entry : queues) {
        Queue& q = entry.second;
        BackupOrder* first = q.records.front().get();
        // The first order is current and next points past it. With three orders, continueWith
        // starts records[1], then records[2], and stops when next reaches 3.
        q.next = 1;
        q.current = first;
        if (startBackupDownload(entry.first, first, parent))
            anyStarted = true;
    }
    // Only when at least one recorder took its job does the window come forward and the icon
    // signal go out.
    if (!anyStarted)
        return false;
    showWindow();
    emit showBackupDownloadWindowsIcon();
    return true;
}

bool BackupDownloadManager::startBackupDownload(DvrProxy* proxy, BackupOrder* record, QWidget* parent)
{
    if (!proxy || !record)
        return false;
    Queue* q = queueOf(proxy);
    if (!q)
        return false;
    const QString prefix = filePrefix(*record);
    ZeloDvrProxy* core = proxy->coreProxy();
    const qint64 start = convertLocalToDVREpochTime(core ? core->queries().gmtOffsetSecs() : 0, record->start) * 100;
    const int duration = int(record->start.secsTo(record->end));
    // The backup's signals come from the recorder's core proxy, to this
    // manager alone while the job runs (endIncident drops them). They are
    // connected before the job is queued: the recorder may refuse it on the
    // backup worker's thread before the call returns.
    QList<QMetaObject::Connection> links;
    // An empty prefix or a missing core leaves links empty, which the check below treats as a
    // refusal before anything is sent.
    if (!prefix.isEmpty() && core) {
        const ZeloSideChannels* channels = &core->sideChannels();
        links << connect(channels, &ZeloSideChannels::cameraFileEstimation, this,
                         &BackupDownloadManager::cameraEstimationReceived)
              << connect(channels, &ZeloSideChannels::filegenerationProgress, this,
                         &BackupDownloadManager::filegenerationProgress)
              << connect(channels, &ZeloSideChannels::downloadProgress, this, &BackupDownloadManager::downloadProgress)
              << connect(channels, &ZeloSideChannels::backupCameraDownloadCompleted, this,
                         &BackupDownloadManager::backupCameraDownloadCompletedSlot)
              << connect(channels, &ZeloSideChannels::backupDownloadCompleted, this,
                         &BackupDownloadManager::backupDownloadCompletedSlot)
              << connect(channels, &ZeloSideChannels::backupNetworkError, this,
                         &BackupDownloadManager::backupNetworkErrorSlot)
              << connect(channels, &ZeloSideChannels::backupOperationFailed, this,
                         &BackupDownloadManager::backupOperationFailedSlot)
              << connect(core, &ZeloDvrProxy::backupCancelled, this, &BackupDownloadManager::backupCanceledSlot);
    }
    // The call short-circuits, so core is used only when links is non-empty, and that implies it
    // exists.
    if (links.isEmpty() || !core->backupVideoForCamera(qint64(record->cameraMask), start, duration, prefix)) {
        for (const QMetaObject::Connection& c : std::as_const(links))
            disconnect(c);
        Prompter::instance().inform(messageParent, tr("Backup Error"),
                                    tr("An internal error occurred while starting backup incident %1. Please "
                                       "try again later.")
                                        .arg(record->name.toHtmlEscaped()));
        return false;
    }
    // The running state is recorded only after the recorder accepted; senderProxy relies on core
    // and channels set here.
    q->current = record;
    q->running = true;
    q->core = core;
    q->channels = &core->sideChannels();
    q->connections << links;

    // The window is created once, with the parent of the first successful start, and its user
    // actions are wired here once.
    if (!progressWindow) {
        progressWindow = new DownloadProgressWidget(parent);
        connect(progressWindow, &DownloadProgressWidget::pauseDownloadBackup, this,
                &BackupDownloadManager::pauseDownloadBackup);
        connect(progressWindow, &DownloadProgressWidget::pauseAllDownloadBackup, this,
                &BackupDownloadManager::pauseAllBackupDownload);
        // qOverload picks the cancel of one recorder; the next connection picks the cancel of all.
        connect(progressWindow, &DownloadProgressWidget::cancelBackupDownloadProgress, this,
                qOverload<QObject*>(&BackupDownloadManager::backupDownloadCancel));
        connect(progressWindow, &DownloadProgressWidget::cancelAllBackupDownloadProgress, this,
                qOverload<>(&BackupDownloadManager::backupDownloadCancel));
        connect(progressWindow, &DownloadProgressWidget::reloadNamedIncidentDownload, this,
                &BackupDownloadManager::reloadIncidentDownload);
    }
    progressWindow->show();
    // The result reports whether the window could add the incident row; the job has already been
    // queued either way.
    return progressWindow->addIncidentWidget(proxy, record->name, record->estimatedSize);
}

void BackupDownloadManager::endIncident(DvrProxy* proxy)
{
    if (Queue* q = queueOf(proxy)) {
        for (const QMetaObject::Connection& c : std::as_const(q->connections))
            disconnect(c);
        q->connections.clear();
        // current is kept, so failed() and backupCanceledSlot can still name the incident after
        // this.
        q->running = false;
    }
}

void BackupDownloadManager::continueWith(DvrProxy* proxy)
{
    Queue* q = queueOf(proxy);
    // The loop keeps going while starts are refused, because running stays false. With three
    // orders and next at 1, a refused records[1] leads straight to records[2], and the loop ends
    // at next = 3.
    while (q && !q->running && q->next < int(q->records.size())) {
        BackupOrder* record = q->records[size_t(q->next++)].get();
        q->current = record;
        startBackupDownload(proxy, record, nullptr);
    }
    // done() is called only once no queue has a running incident.
    if (!anyRunning() && progressWindow)
        progressWindow->done();
}

// --- progress ---------------------------------------------------------------------------

void BackupDownloadManager::filegenerationProgress(int percent)
{
    DvrProxy* proxy = senderProxy();
    // A zero percentage is ignored.
    if (!proxy || !progressWindow || percent == 0)
        return;
    progressWindow->fileGenerationProgress(proxy, percent);
}

void BackupDownloadManager::cameraEstimationReceived(QString fileName, qlonglong estimateSize)
{
    DvrProxy* proxy = senderProxy();
    if (!proxy || !progressWindow || estimateSize == 0)
        return;
    const QString name = currentName(proxy);
    // Sizes reach the window divided by 1000 with truncation, so 2,500,999 becomes 2500.
    if (progressWindow->addCameraWidget(proxy, name, fileName, estimateSize / 1000)) {
        progressWindow->updateCameraDownloadStatus(name, DL_STATUS_DOWNLOADING);
        progressWindow->updateIncidentDownloadStatus(proxy, DL_STATUS_DOWNLOADING, tr("Downloading....   "));
    } else {
        // A camera row that cannot be added marks the incident failed in the window, but the job
        // itself is not stopped.
        progressWindow->updateIncidentDownloadStatus(
            proxy, DL_STATUS_FAILED, tr("Out of memory error while adding camera: %1   ").arg(fileName));
    }
}

void BackupDownloadManager::downloadProgress(qlonglong downloadSize)
{
    DvrProxy* proxy = senderProxy();
    if (!proxy || !progressWindow || downloadSize == 0)
        return;
    progressWindow->cameraDownloadProgress(proxy, currentName(proxy), downloadSize / 1000);
}

void BackupDownloadManager::backupCameraDownloadCompletedSlot()
{
    DvrProxy* proxy = senderProxy();
    if (!proxy || !progressWindow)
        return;
    progressWindow->updateCameraDownloadStatus(currentName(proxy), DL_STATUS_DONE);
}

// --- endings -----------------------------------------------------------------------------

void BackupDownloadManager::backupDownloadCompletedSlot()
{
    DvrProxy* proxy = senderProxy();
    if (!proxy)
        return;
    // The incident is ended before the window check, so the queue stops counting as running even
    // without a window.
    endIncident(proxy);
    if (!progressWindow)
        return;
    progressWindow->updateIncidentDownloadStatus(proxy, DL_STATUS_DONE, tr("Done.   "));
    continueWith(proxy);
}

void BackupDownloadManager::failed(DvrProxy* proxy, const QString& text)
{
    endIncident(proxy);
    Queue* q = queueOf(proxy);
    // The current order is remembered once, so the window can ask for it again through
    // reloadIncidentDownload.
    if (q && q->current && !q->failed.contains(q->current))
        q->failed.append(q->current);
    if (!progressWindow)
        return;
    progressWindow->updateCameraDownloadStatus(currentName(proxy), DL_STATUS_FAILED);
    progressWindow->updateIncidentDownloadStatus(proxy, DL_STATUS_FAILED, text);
    // The failure ends only this incident; the recorder's queue goes on.
    continueWith(proxy);
}

void BackupDownloadManager::backupNetworkErrorSlot()
{
    if (DvrProxy* proxy = senderProxy())
        failed(proxy, tr("Network error.   "));
}

void BackupDownloadManager::backupOperationFailedSlot(int errorCode)
{
    if (DvrProxy* proxy = senderProxy())
        failed(proxy, getErrorCodeString(errorCode));
}

void BackupDownloadManager::backupCanceledSlot(bool isCancelAll)
{
    DvrProxy* proxy = senderProxy();
    if (!proxy)
        return;
    endIncident(proxy);
    if (progressWindow) {
        progressWindow->updateCameraDownloadStatus(currentName(proxy), DL_STATUS_CANCELLED);
        progressWindow->updateIncidentDownloadStatus(proxy, DL_STATUS_CANCELLED, tr("Cancelled.   "));
    }
    if (Queue* q = queueOf(proxy)) {
        // For a cancel of all, next is moved to the end, so continueWith starts nothing, and
        // nothing stays reloadable. A single cancel lets the queue go on to its next order.
        if (isCancelAll) {
            q->next = int(q->records.size());
            q->failed.clear();
        }
    }
    continueWith(proxy);
}

// --- user actions ----------------------------------------------------------------------------

bool BackupDownloadManager::isBackupDownloadInProgress()
{
    if (!progressWindow || !progressWindow->isBusy())
        return false;
    // hide() followed by show() re-shows the window as a side effect of asking.
    progressWindow->hide();
    progressWindow->show();
    return true;
}

void BackupDownloadManager::pauseAllBackupDownload(bool pause)
{
    if (!progressWindow || !progressWindow->isBusy())
        return;
    for (auto& entry : queues) {
        // Incidents the window shows as paused on their own are left out, for pause and resume
        // alike.
        if (entry.second.running && !progressWindow->isIncidentDownloadPaused(entry.first))
            if (ZeloDvrProxy* core = entry.first->coreProxy())
                core->pauseBackup(pause);
    }
}

void BackupDownloadManager::pauseDownloadBackup(QObject* objID, bool pause)
{
    for (auto& entry : queues) {
        // The window names an incident by the DvrProxy pointer given to addIncidentWidget, so
        // objID is compared with the map key.
        if (entry.first == objID && entry.second.running)
            if (ZeloDvrProxy* core = entry.first->coreProxy())
                core->pauseBackup(pause);
    }
}

void BackupDownloadManager::backupDownloadCancel()
{
    // A cancel answers synchronously and may start nothing new (the queue is
    // dropped first), so walk a copy of the keys.
    QList<DvrProxy*> keys;
    for (auto& entry : queues) {
        // The queues are emptied of pending and failed orders before any cancel goes out.
        entry.second.next = int(entry.second.records.size());
        entry.second.failed.clear();
        keys.append(entry.first);
    }
    for (DvrProxy* proxy : std::as_const(keys)) {
        Queue* q = queueOf(proxy);
        if (q && q->running)
            proxy->coreProxy()->backupCancel(true);   // running: the core exists
    }
    if (!anyRunning() && progressWindow)
        progressWindow->done();
}

void BackupDownloadManager::backupDownloadCancel(QObject* objID)
{
    for (auto& entry : queues) {
        if (entry.first == objID && entry.second.running) {
            // Only the first running match is cancelled; its queue then goes on to its next order.
            entry.first->coreProxy()->backupCancel(false);   // running: the core exists
            return;
        }
    }
}

void BackupDownloadManager::reloadIncidentDownload(QObject* objID, const QString& incidentName)
{
    for (auto& entry : queues) {
        if (entry.first != objID)
            continue;
        Queue& q = entry.second;
        if (q.failed.isEmpty())
            return;
        // The last failed order is the default. A named match takes the last index with that name,
        // so failed [A,B,A] with "A" gives 2, and "" or an unknown name also gives 2.
        int at = q.failed.size() - 1;
        for (int i = 0; i < q.failed.size() && !incidentName.isEmpty(); ++i) {
            if (q.failed.at(i)->name == incidentName)
                at = i;
        }
        BackupOrder* record = q.failed.takeAt(at);
        if (q.running) {
            // Behind the running incident: put it back into the queue.
            auto it = std::find_if(q.records.begin(), q.records.end(),
                                   [record](const std::unique_ptr<BackupOrder>& r) { return r.get() == record; });
            if (it != q.records.end()) {
                std::unique_ptr<BackupOrder> moved = std::move(*it);
                q.records.erase(it);
                q.records.push_back(std::move(moved));
                // The move keeps the pending order intact. With [R0,R1,R2], next 2, R1 running and
                // R0 reloaded, the list becomes [R1,R2,R0] with next 1, so R2 runs before R0.
                --q.next;   // it had been started, so it stood before `next`
            }
            return;
        }
        // With nothing running, the reloaded order starts at once; the window already exists, so
        // no parent is needed.
        q.current = record;
        startBackupDownload(entry.first, record, nullptr);
        return;
    }
}
