#ifndef DVRTREEWIDGETMANAGER_H
#define DVRTREEWIDGETMANAGER_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

#include "common/camerakey.h"
#include "common/sessionentries.h"
#include "recorders/recorderdirectory.h"
#include "base/zeloenum.h"
#include "recorders/devicetree.h"
#include "recorders/devicetreerows.h"
#include "recorders/recorderbackups.h"
#include "recorders/recordereditor.h"

struct BackupOrder;

class DeviceListTicker;
class DvrProxy;
class QSettings;
class QTreeWidget;
class SimpleCrypt;
class ZeloDvrProxy;

// The recorders of the open session: one DvrProxy per recorder under its
// recorder id (a multiple of 1000), a top-level row per recorder in the live
// and the playback device tree with the cameras under it (DeviceTreeRows),
// the user's commands Add, Edit and Remove NVR (RecorderEditor) and the
// one-second tick (DeviceListTicker).
//
// Cameras are named by CameraKey (recorder id, camera number).
//
// GUI thread only; it takes no locks (the trees, the registry and the
// queues are touched from the GUI thread alone).
class DvrTreeWidgetManager : public QWidget, public RecorderDirectory, private RecorderEditor::List
{
    Q_OBJECT
public:
    explicit DvrTreeWidgetManager(QWidget* parent = nullptr);
    ~DvrTreeWidgetManager() override;

    // --- registry ---------------------------------------------------------------
    // The user's commands: each shows its form or questions and returns at
    // once; it ends with commandEnded (and sessionModified when it changed
    // the session's recorders).
    void addDvr();
    void editDvr();
    void removeDvr();
    // Registers a recorder without the form; the tests and benchmarks add
    // their recorders here (a new one, id -1, is cleaned, completed and
    // checked; a stored one keeps its id). Returns at once. Once the
    // connection check has answered (the real one on the recorder worker,
    // one installed by setConnectionCheck at once), `registered` runs with
    // whether the recorder was registered and connects, unless this list is
    // gone first.
    void populateWidget(QString ip, QString port, QString user, QString password, QString name, int id,
                        RecorderEditor::Registered registered = {});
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
    static constexpr int MaxRecorderId = CameraKey::MaxRecorderId;
    bool saveSettings(QSettings& settings, SimpleCrypt* cipher);
    // Restores every entry that reads correctly, at most
    // SessionEntries::MaxRecorders, without waiting on any recorder (each
    // connects in the background). A count that does not match the entries
    // found and keys that are no entry are damage too. Tells nobody: the
    // caller tells the user what was left out.
    SessionEntries::Losses restoreFromSettings(QSettings& settings, SimpleCrypt* cipher);

    // --- backup downloads (the records are taken over) ----------------------------
    // Takes over `downloads` (deleted before the recorders go). Without, the
    // orders are refused and nothing holds a recorder.
    void setBackups(RecorderBackups* downloads);
    RecorderBackups* backups() const override { return backupDownloads; }
    bool newBackupVideoRequest(QList<BackupOrder*>& events, QWidget* parent);
    // Asks the recorder of a row for the size of an order (RecorderBackups::
    // requestSizeEstimate); nothing is answered without a recorder there.
    void getBackupEstimateSize(int row, qint64 cameraBitMask, qint64 startLocalMs, int durationSecs,
                               const QObject* context, RecorderBackups::Estimated estimated);
    bool isBackupDownloadInProgress();
    // Cancels every running and queued backup and drops the orders: the
    // recorders they name may go right after.
    void cancelAllBackupDownload();
    void clearBackupEventMap();
    void showBackupDownloadWindow();

    // --- queries ----------------------------------------------------------------
    int getAllCameras(QTreeWidget* tree, QList<CameraKey>& keys);
    int getAllCameras(QTreeWidget* tree, QList<CameraKey>& keys, QList<QString>& names);
    int getAllCamerasCount(QTreeWidget* tree);
    int getSelectedCameras(QTreeWidget* tree, QList<CameraKey>& keys);
    int getSelectedCameras(QTreeWidget* tree, QList<CameraKey>& keys, QList<QString>& names);
    int getSelectedCamerasCount(QTreeWidget* tree);
    // What each selected row stands for, in the order the tree reports them.
    int getSelectedItems(QTreeWidget* tree, QList<DeviceTreeRows::Row>& rows);
    bool checkForDVRSelection(QTreeWidget* tree);
    bool isDVROnline(QTreeWidget* tree, int row);
    int getAllDVRCountForBackup(QTreeWidget* tree, QList<QString>& names, QList<int>& rows);
    int getCamerasOfDVRForBackup(QTreeWidget* tree, int row, QList<int>& cameraNumbers, QList<QString>& names);
    bool cameraUsable(CameraKey camera);

    // --- parts and seams ------------------------------------------------------------
    // A connection check that answers at once, for Add/Edit NVR and
    // populateWidget (the real one, DvrProxy::checkConnection, unless a test
    // installs one).
    void setConnectionCheck(RecorderEditor::ConnectionCheck check) { editor.setConnectionCheck(std::move(check)); }
    // A refusal of removals asked while `owner` exists (the live view while
    // it cannot let a recorder's streams go; tests).
    void addRemovalGuard(QObject* owner, RecorderEditor::RemovalGuard guard)
    {
        editor.addRemovalGuard(owner, std::move(guard));
    }
    // Whether recorders restored from a session store connect (on unless a
    // test that looks only at rows and entries turns it off).
    void setRestoredRecordersConnect(bool on) { restoredConnect = on; }
    DeviceListTicker* ticker() const { return tick; }
    DeviceTreeRows* treeRows() const override { return rows; }

    // The recorder trees of the live view and of the playback viewer.
    DeviceTree* liveTree() const override { return liveTreeWidget; }
    DeviceTree* playbackTree() const override { return playbackTreeWidget; }

signals:
    // A recorder answered its login (each time it does), after its rows.
    void recorderReady(DvrProxy* proxy);
    void removedDVRProxy(QObject* dvrProxyObj);
    // A recorder leaves the list (removed, replaced or cleared); its proxy
    // still exists.
    void recorderGoing(DvrProxy* proxy);
    void doubleClick();
    // The session's recorders changed by the user (add, edit, remove); the
    // main window marks the session modified on it.
    void sessionModified();
    // Add, Edit or Remove NVR ended, after its last question; `changed`:
    // the session's recorders changed.
    void commandEnded(bool changed);

public slots:
    void pauseAllBackupDownload(bool pause);
    // Gives every recorder the thumbnail refresh preference.
    void updateThumbnailInterval();

private:
    DeviceTree* liveTreeWidget = nullptr;
    DeviceTree* playbackTreeWidget = nullptr;

    // The editor's face of the list.
    QWidget* listWidget() override { return this; }
    int recorderCount() override { return numDvrs(); }
    DvrProxy* proxyFor(int id) const override;
    // The recorder's core proxy; null for an unknown id or before it connects.
    ZeloDvrProxy* coreFor(int id) const;
    int takeNewId() override { return CameraKey::recorderIdAt(nextDvrIndex++); }
    void noteUsedId(int id) override;
    void removeRow(int index, DvrProxy* proxy, bool emitRemoved) override;
    // Rows in both trees and the proxy; connects it unless the login was
    // refused. True when it connects.
    bool registerRecorder(const QString& ip, const QString& port, const QString& user, const QString& password,
                          const QString& name, int id, int check) override;
    // Follows the proxy's reports in the rows; the first ready report tells
    // of a recorder that needs a software upgrade for playback.
    void connectProxy(DvrProxy* proxy);
    // Follows the core's camera events and connection losses in the rows
    // from the recorder's first ready report (GUI thread, queued); dropped
    // when the recorder leaves the list.
    void followCore(int id, ZeloDvrProxy* core);
    void unfollowCore(int id);
    void commandDone(bool changed);

    QMap<int, QObject*> proxies;
    int nextDvrIndex = 1;
    RecorderEditor editor{*this};
    DeviceTreeRows* rows = nullptr;        // child
    DeviceListTicker* tick = nullptr;      // child
    RecorderBackups* backupDownloads = nullptr;
    QSet<int> upgradeNoticeShown;
    QHash<int, QList<QMetaObject::Connection>> coreLinks;
    bool restoredConnect = true;
};

#endif // DVRTREEWIDGETMANAGER_H
