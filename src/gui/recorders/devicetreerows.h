#ifndef DEVICETREEROWS_H
#define DEVICETREEROWS_H

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

#include "common/camerakey.h"

class DeviceTree;
class DvrProxy;
class QTreeWidget;
class QTreeWidgetItem;

// The rows of the live and the playback device tree: a top-level row per
// recorder (holding its recorder id in RecorderIdRole) with a row per camera
// under it (holding its CameraKey in CameraKeyRole), rebuilt
// from the recorder's proxy as it reports. Camera thumbnails are decoded
// into the rows in short slices of the GUI thread, so that 640 cameras
// never stall it.
//
// Every icon is made once and shared by the rows that show it: a painted
// icon leaves its pixmaps in Qt's pixmap cache under the icon's own key, so
// a new icon for each rebuilt row (every reconnect rebuilds the rows) would
// add copies to that cache again and again. A camera's thumbnail icon is
// kept with the picture it was decoded from and used again while the
// recorder sends the same picture.
//
// GUI thread only; no locks.
class DeviceTreeRows : public QObject
{
    Q_OBJECT
public:
    enum class Change { ConnectionBroken, CameraAdded, CameraRemoved, CameraStatus };
    // Item data roles of column 0: a recorder's row holds its recorder id
    // (int), a camera's row its CameraKey.
    enum Role { RecorderIdRole = Qt::UserRole + 1, CameraKeyRole };
    // What a row stands for: a recorder's row gives its recorder id and no
    // camera, a camera's row its camera and that camera's recorder.
    struct Row {
        int recorderId = 0;
        CameraKey camera;
    };
    using ProxyLookup = std::function<DvrProxy*(int)>;

    DeviceTreeRows(DeviceTree* live, DeviceTree* playback, ProxyLookup lookup, QObject* parent = nullptr);

    // A recorder's row in both trees, with the broken-recorder icon while
    // it is not known to be reachable.
    void addRecorder(int id, const QString& name, bool broken);
    QTreeWidgetItem* recorderRow(QTreeWidget* tree, int id) const;
    // The recorder is ready: its rows show it reachable with its cameras.
    void recorderReady(int id);
    void recorderChanged(int id, Change change);
    void cameraRenamed(CameraKey camera);
    void queueThumbnail(CameraKey camera);
    // The recorder's rows are gone: its thumbnails are forgotten.
    void forgetRecorder(int id);
    // The camera of a camera row (invalid for a recorder's row).
    static CameraKey cameraOfRow(const QTreeWidgetItem* row);
    // The recorder id of a recorder's row (0 for any other row).
    static int recorderOfRow(const QTreeWidgetItem* row);
    static Row rowOf(const QTreeWidgetItem* row);

    // Thumbnails waiting to be decoded into the trees; the tests read it.
    int pendingThumbnails() const { return thumbnailQueue.size(); }

private:
    // Time budget of one slice.
    static int thumbnailSliceMs() { return 6; }
    static int thumbnailWidth() { return 256; }
    static int thumbnailHeight() { return 144; }

    void applyPendingThumbnails();
    void rebuild(QTreeWidget* tree, int id);
    void update(QTreeWidget* tree, int id, Change change);
    void buildCameraRows(QTreeWidgetItem* row, DvrProxy* proxy, bool playbackTree);
    // The thumbnail of a camera as its tree icon; false when it has none or
    // it does not decode.
    bool thumbnailIcon(DvrProxy* proxy, CameraKey camera, QIcon& icon);
    // The icon of an image file (a resource), the same object every time.
    QIcon fileIcon(const char* path);
    QList<QTreeWidget*> trees() const;

    DeviceTree* live;
    DeviceTree* playback;
    ProxyLookup proxyFor;
    QList<CameraKey> thumbnailQueue;   // oldest first
    QSet<CameraKey> thumbnailQueued;
    struct Thumbnail {
        QByteArray bytes;   // the picture as the recorder sent it
        QIcon icon;
    };
    QHash<CameraKey, Thumbnail> thumbnails;   // cameras whose thumbnail decoded
    QHash<QString, QIcon> fileIcons;
    QTimer thumbnailTimer;
};

#endif // DEVICETREEROWS_H
