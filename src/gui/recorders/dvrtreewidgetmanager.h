#ifndef DVRTREEWIDGETMANAGER_H
#define DVRTREEWIDGETMANAGER_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "recorders/livedvrtreewidget.h"
#include "recorders/recorderdirectory.h"
#include "recorders/playbackdvrtreewidget.h"
#include "webui/settingswindowcontainer.h"
#include "base/zeloenum.h"

struct BackupOrder;

class AddDvrDialog;
class BackupDownloadManager;
class DownloadProgressWidget;
class DvrProxy;
class DvrStream;
class DvrWidgetThread;
class QSettings;
class QTreeWidget;
class SimpleCrypt;
class QTreeWidgetItem;
class VideoDisplayWidget;

// The recorders of the open session: one DvrProxy per recorder under its
// recorder id (a multiple of 1000), a top-level row per recorder in the live
// and the playback device tree with the cameras under it, and the user's
// commands Add, Edit, Remove NVR and Open Settings.
//
// Camera key of a camera: recorder id + camera number + 1.
//
// GUI thread only; it takes no locks (the trees, the registry and the
// queues are touched from the GUI thread alone).
class DvrTreeWidgetManager : public QWidget, public RecorderDirectory
{
    Q_OBJECT
public:
    typedef ZeloEnum::eCameraStatus eCameraStatus;

    enum UpdateReason {
        UPD_CONNECTION_BROKEN = 0,
        UPD_DVR_READY = 1,
        UPD_CAMERA_ADDED = 2,
        UPD_CAMERA_REMOVED = 3,
        UPD_CAMERA_STATUS = 4
    };

    explicit DvrTreeWidgetManager(QWidget* parent = nullptr);
    ~DvrTreeWidgetManager() override;

    // --- registry ---------------------------------------------------------------
    bool addDvr();
    bool editDvr();
    // True when at least one recorder was removed.
    bool removeDvr();
    bool populateWidget(QString ip, QString port, QString user, QString password, QString name, int id);
    bool openSettings();
    void clear();
    void disableProxies(bool pause);
    QObject* getDvrProxy(int recorderId);
    DvrProxy* getDvrProxyFromDvrID(int row);
    DvrProxy* recorderProxy(int recorderId) override;
    bool isDeviceTree(const QObject* widget) const override;
    int numDvrs();

    // --- session ------------------------------------------------------------------
    // Group "Devices": "count" and one "dvr<row>" line per recorder row, each
    // enciphered with `cipher`. Ids read back are used only when they are
    // unused positive multiples of 1000 up to MaxRecorderId; others get a
    // fresh id.
    static constexpr int MaxRecorderId = 1000 * 100000;
    bool saveSettings(QSettings& settings, SimpleCrypt* cipher);
    // Restores every entry that reads correctly, at most
    // SessionEntries::MaxRecorders, without waiting on any recorder (each
    // connects in the background). False when entries were skipped (damaged
    // or too many); the user was told.
    bool restoreFromSettings(QSettings& settings, SimpleCrypt* cipher);

    // --- trees ------------------------------------------------------------------
    void initTreeWidget(QTreeWidget* tree);
    void updateDvrTree(int dvrType, QTreeWidget* tree);
    void updateDvrTree(int dvrType, QTreeWidget* tree, UpdateReason reason);
    void updateCameraNameAndTN(int dvrType, QTreeWidget* tree, int cameraNum, int what);
    void showBackupDownloadWindow();

    // --- backup downloads (the records are taken over) ----------------------------
    bool newBackupVideoRequest(QList<BackupOrder*>& events, QWidget* parent);
    void getBackupEstimateSize(int row, int eventIndex, qint64 cameraBitMask, qint64 startLocalMs, int durationSecs);
    bool isBackupDownloadInProgress();
    // Cancels every running and queued backup and drops the orders: the
    // recorders they name may go right after.
    void cancelAllBackupDownload();
    void clearBackupEventMap();
    BackupDownloadManager* backupDownloads() const { return backups; }

    // --- queries ----------------------------------------------------------------
    int getAllCameras(QTreeWidget* tree, QList<int>& keys);
    int getAllCameras(QTreeWidget* tree, QList<int>& keys, QList<QString>& names);
    int getAllCamerasCount(QTreeWidget* tree);
    int getSelectedCameras(QTreeWidget* tree, QList<int>& keys);
    int getSelectedCameras(QTreeWidget* tree, QList<int>& keys, QList<QString>& names);
    int getSelectedCamerasCount(QTreeWidget* tree);
    int getSelectedItems(QTreeWidget* tree, QList<int>& types);
    bool checkForDVRSelection(QTreeWidget* tree);
    bool isDVROnline(QTreeWidget* tree, int row);
    int getAllDVRCountForBackup(QTreeWidget* tree, QList<QString>& names, QList<int>& rows);
    int getCamerasOfDVRForBackup(QTreeWidget* tree, int row, QList<int>& cameraNumbers, QList<QString>& names);
    void getRecordedVideoDates();
    bool cameraUsable(int cameraKey);

    // --- stream deletion list -----------------------------------------------------
    static void putStreamInDeletionList(DvrStream* stream);
    // One sweep of the collector (the ticker's freeMemory() runs it once a
    // second; tests call it directly).
    static void sweepStreamDeletionList();
    static int streamDeletionListSize();
    // At exit: deletes every handle still listed, stopped or not (their
    // streams are gone with their recorders by then).
    static void flushStreamDeletionList();
    // A handle deleted by other means leaves the list.
    static void dropFromDeletionList(DvrStream* stream);

    // --- seams --------------------------------------------------------------------
    // The connection check of populateWidget (DvrProxy::checkConnection
    // unless a test installs another).
    using ConnectionCheck = std::function<int(QString, QString, QString, QString)>;
    void setConnectionCheck(ConnectionCheck check);
    // Whether recorders restored from a session store connect (on unless a
    // test that looks only at rows and entries turns it off).
    void setRestoredRecordersConnect(bool on) { restoredConnect = on; }
    // An additional refusal of removals besides the live view's
    // canRemoveDvr (tests, and callers without a live view).
    void setRemovalGuard(std::function<bool(DvrProxy*)> guard);
    DvrWidgetThread* ticker() const { return widgetThread; }
    static int thumbnailWidth() { return 256; }
    static int thumbnailHeight() { return 144; }

    VideoDisplayWidget* videoDisplayWidget = nullptr;
    LiveDvrTreeWidget* liveTreeWidget = nullptr;
    PlaybackDvrTreeWidget* playbackTreeWidget = nullptr;

signals:
    void recordedDatesReceived(QObject* dvrProxyObj, QString days);
    void removedDVRProxy(QObject* dvrProxyObj);
    void estimatedBackupSize(qlonglong cameraBitMask, qlonglong size, QList<QString> noVideoCamList, int eventIndex);
    void doubleClick();
    // The session's recorders changed by the user (add, edit, remove); the
    // main window marks the session modified on it.
    void sessionModified();
    void showBackupDownloadWindowsIcon();

public slots:
    void handleDvrReady(int dvrType);
    void connectionBroken(int dvrType);
    void cameraAdded(int dvrType, int cameraNum);
    void cameraRemoved(int dvrType, int cameraNum);
    void cameraStatusChanged(int dvrType, int cameraNum, eCameraStatus status, bool isDVROffline);
    void cameraNameChanged(int dvrType, int cameraNum);
    void thumbnailUpdated(int dvrType, int cameraNum);
    void updateThumbnailInterval();
    void pauseAllBackupDownload(bool pause);

    // Thumbnails waiting to be decoded into the trees (camera rows built or
    // thumbnails replaced); they are applied in short slices of the GUI
    // thread so that 640 cameras never stall it. For tests and benchmarks.
    int pendingThumbnails() const { return thumbnailQueue.size(); }
    // Time budget of one slice.
    static int thumbnailSliceMs() { return 6; }

private slots:
    void garbageCollector();
    void applyPendingThumbnails();

private:
    DvrProxy* proxyFor(int id) const;
    QTreeWidgetItem* recorderRow(QTreeWidget* tree, int id) const;
    // Builds the camera rows of one recorder row.
    void buildCameraRows(QTreeWidgetItem* row, DvrProxy* proxy, bool playbackTree);
    QTreeWidgetItem* addRecorderRow(QTreeWidget* tree, int id, const QString& name, bool broken);
    // The thumbnail of a camera as its tree icon; false when it has none or
    // it does not decode.
    bool thumbnailIcon(DvrProxy* proxy, int cameraNumber, QIcon& icon);
    void queueThumbnail(int dvrType, int cameraNumber);
    int thumbnailIntervalSecs() const;
    // Cleans and completes the values of a new recorder. False (with the
    // notices shown) when they cannot be used.
    bool prepareNewRecorder(QString& ip, QString& port, QString& user, QString& password, QString& name);
    bool isDuplicate(const QString& ip, const QString& port, const DvrProxy* except) const;
    bool canRemove(DvrProxy* proxy);
    void removeRow(int index, DvrProxy* proxy, bool emitRemoved);
    // Runs the dialog and populateWidget until a recorder was added or the
    // user gives up.
    // `replacing`: the recorder an edit replaces; `accepted`: the dialog
    // was already run and accepted once.
    bool runAddLoop(AddDvrDialog* dialog, DvrProxy* replacing, bool accepted);
    int runCheck(const QString& ip, const QString& port, const QString& user, const QString& password);
    // Rows in both trees and the proxy; connects it unless the login was
    // refused. True when it connects.
    bool registerRecorder(const QString& ip, const QString& port, const QString& user, const QString& password,
                          const QString& name, int id, int check);
    void connectProxy(DvrProxy* proxy);
    // A recorder of a session store: rows and proxy under `id`, connecting
    // in the background, no connection check.
    void restoreRecorder(const QString& ip, const QString& port, const QString& user, const QString& password,
                         const QString& name, int id);

    QMap<int, QObject*> proxies;
    int nextDvrIndex = 1;
    bool confirmRemove = true;
    SettingsWindowContainer settingsWindowContainer;
    DvrWidgetThread* widgetThread = nullptr;
    BackupDownloadManager* backups = nullptr;   // child
    QSet<int> upgradeNoticeShown;
    QList<QPair<int, int>> thumbnailQueue;   // (recorder id, camera number), oldest first
    QSet<QPair<int, int>> thumbnailQueued;
    QTimer thumbnailTimer;
    ConnectionCheck connectionCheck;
    bool restoredConnect = true;
    std::function<bool(DvrProxy*)> removalGuard;
};

#endif // DVRTREEWIDGETMANAGER_H
