#ifndef BACKUPDOWNLOADMANAGER_H
#define BACKUPDOWNLOADMANAGER_H

#include <QDateTime>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "backup/backuporder.h"
#include "recorders/recorderbackups.h"

class DownloadProgressWidget;
class DvrProxy;

// The backup side of the device list: takes the playback viewer's backup
// orders, queues them per recorder, downloads each recorder's incidents one
// after the other through its DvrProxy (different recorders at the same
// time) and drives the "Backup Download Progress" window.
//
// A failed incident ends only itself: the recorder's queue goes on, and the
// failed incident can be started again with the window's reload button.
//
// Local files: the folder of the order, and in it files named from the
// incident name, "-", the recorder name, "-" and the recorder's file name
// (without the incident name when it was generated). Each part is reduced
// to a bare file name and the result must stay inside the folder.
//
// GUI thread only.
class BackupDownloadManager : public QObject, public RecorderBackups
{
    Q_OBJECT
public:
    using ProxyLookup = std::function<DvrProxy*(int dvrIndex)>;

    // `lookup` maps a record's dvrIndex to its recorder; `messageParent`
    // parents the notices.
    BackupDownloadManager(ProxyLookup lookup, QWidget* messageParent, QObject* parent = nullptr);
    ~BackupDownloadManager() override;

    // Takes over the records (the list is emptied) and starts the first
    // incident of every recorder. False with a notice when nothing started.
    bool newBackupVideoRequest(QList<BackupOrder*>& events, QWidget* parent) override;
    void requestSizeEstimate(DvrProxy* proxy, qint64 cameraBitMask, qint64 startLocalMs, int durationSecs,
                             const QObject* context, Estimated estimated) override;
    // True (and the window brought to the front) while downloads run.
    bool isBackupDownloadInProgress() override;
    bool holdsRecorder(DvrProxy* proxy) override;
    void cancelAll() override;
    void clearBackupEventMap() override;
    DownloadProgressWidget* window() const;
    void showWindow() override;

    // Milliseconds since the epoch on the recorder's clock for a local time,
    // using the local offset of that time itself (not of now).
    static qint64 convertLocalToDVREpochTime(int recorderOffsetSecs, const QDateTime& local);
    // The local file prefix of an order; empty when it would leave the folder.
    static QString filePrefix(const BackupOrder& record);
    static QString getErrorCodeString(int code);

public slots:
    void pauseAllBackupDownload(bool pause) override;
    void backupDownloadCancel();
    void pauseDownloadBackup(QObject* objID, bool pause);
    void backupDownloadCancel(QObject* objID);
    // Starts a failed incident of the recorder again: the one named, or the
    // latest failed one for an empty name.
    void reloadIncidentDownload(QObject* objID, const QString& incidentName = QString());

signals:
    void showBackupDownloadWindowsIcon();

private:
    struct Queue {
        std::vector<std::unique_ptr<BackupOrder>> records;   // request order
        int next = 0;                      // first record not started yet
        BackupOrder* current = nullptr;   // running (or last) incident
        bool running = false;
        QList<BackupOrder*> failed;       // waiting for the reload button
        QList<QMetaObject::Connection> connections;
        // The recorder's core proxy and its side channels, which send the
        // backup's signals (compared with the sender, never followed).
        const QObject* core = nullptr;
        const QObject* channels = nullptr;
    };

    bool startBackupDownload(DvrProxy* proxy, BackupOrder* record, QWidget* parent);
    // Starts the next queued (or reloaded) incident of the recorder, or calls
    // done() when nothing runs any more.
    void continueWith(DvrProxy* proxy);
    void endIncident(DvrProxy* proxy);
    DvrProxy* senderProxy() const;
    Queue* queueOf(DvrProxy* proxy);
    QString currentName(DvrProxy* proxy);
    bool anyRunning() const;
    void outOfMemory(const QString& text);

    void cameraEstimationReceived(QString fileName, qlonglong estimateSize);
    void filegenerationProgress(int percent);
    void downloadProgress(qlonglong downloadSize);
    void backupCameraDownloadCompletedSlot();
    void backupDownloadCompletedSlot();
    void backupNetworkErrorSlot();
    void backupOperationFailedSlot(int errorCode);
    void backupCanceledSlot(bool isCancelAll);
    void failed(DvrProxy* proxy, const QString& text);

    ProxyLookup lookup;
    QPointer<QWidget> messageParent;
    std::map<DvrProxy*, Queue> queues;
    QPointer<DownloadProgressWidget> progressWindow;   // made on first use; deleted here unless its parent went first
};

#endif // BACKUPDOWNLOADMANAGER_H
