#ifndef ZELOCAMERAINVENTORY_H
#define ZELOCAMERAINVENTORY_H

// Locks of ZeloCameraInventory (none is held while a signal is emitted):
//
// | lock         | guards                                    | nesting                                        |
// |--------------|-------------------------------------------|------------------------------------------------|
// | camerasMutex | `cameras` (records, thumbnails), `dvrName` | after the channel's commandMutex; only a       |
// |              |                                           | camera's own thumbnailMutex is taken inside    |
//
// The change lists, the thumbnail timer and the flags of the list belong to
// the proxy thread.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

#include "base/zeloenum.h"

class QTimer;
class ZeloCamera;
class ZeloCommandChannel;
class ZeloRecorderSession;

// The recorder's cameras: the list the recorder reports, merged into
// records that keep each camera's thumbnail; the changes since the last
// report, told by its signals; and the recorder's name.
//
// Threads: the const members are its face to other threads, handed out by
// the proxy (ZeloDvrProxy::cameras()): any thread may call them (short lock,
// never the network) and connect to its signals, which are emitted on the
// proxy thread. Everything that talks to the recorder, the change lists and
// the thumbnail timer belong to the proxy thread, which the inventory lives
// on, and only the proxy reaches them.
class ZeloCameraInventory : public QObject
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eCameraStatus eCameraStatus;

    ZeloCameraInventory(ZeloCommandChannel* channel, ZeloRecorderSession* session);
    ~ZeloCameraInventory() override;
    ZeloCameraInventory(const ZeloCameraInventory&) = delete;
    ZeloCameraInventory& operator=(const ZeloCameraInventory&) = delete;

    // === Any thread ===============================================================
    QString cameraName(int cameraNumber) const;
    QString cameraRawName(int cameraNumber) const;
    int cameraStatus(int cameraNumber) const;
    int cameraType(int cameraNumber) const;
    int cameraPermission(int cameraNumber) const;
    int cameraFlags(int cameraNumber) const;   // ZeloProtocol::CameraFlag bits
    bool contains(int cameraNumber) const;
    int numCameras() const;
    QList<int> cameraNumbers() const;
    // The cached thumbnail: a new[] copy the caller owns, or the bytes
    // (empty when there is none).
    eErrorType cameraThumbnail(int cameraNumber, uchar** data, int& length) const;
    QByteArray cameraThumbnail(int cameraNumber) const;
    QString dvrName() const;
    int thumbnailIntervalSecs() const { return intervalSecs.load(); }
    // Stores the interval, bounded (0: off, else 5 s to a day); returns it.
    int storeThumbnailInterval(int secs);

    // === Proxy thread ===============================================================
    eErrorType dvrNameApi(QString& name);
    // Reads the recorder's list and merges it; the changes wait for
    // sendChangeSignals.
    eErrorType fetchCameraList();
    void sendChangeSignals(bool isDvrOffline);
    // Thumbnails of the online cameras (the timer's work), and of those
    // that have none yet.
    eErrorType updateThumbnails();
    void updateMissingThumbnails();

    // A list that shrinks right after a reconnect is taken for a recorder
    // still starting (old servers): refused a few times.
    void setReconnecting(bool on) { reconnecting = on; }
    void resetRejections() { rejectedCameraListCount = 0; }
    // Every camera goes offline with the link (told at once); or only those
    // the last list changed, silently (a connect that failed part way).
    void markAllOffline();
    void markChangedOffline();
    void clear();

    void createThumbnailTimer();
    // Starts the timer at the stored interval (or stops it at 0).
    void startThumbnailTimer();
    void applyThumbnailInterval(int secs);
    void stopThumbnailTimer();
    void deleteThumbnailTimer();

signals:
    // The changes of the last lists, told by sendChangeSignals.
    void cameraAdded(int cameraNumber);
    void cameraRemoved(int cameraNumber);
    void cameraStatusChanged(int cameraNumber, eCameraStatus status, bool isDvrOffline);
    void cameraNameChanged(int cameraNumber, QString newName);
    void cameraPermissionChanged(int cameraNumber, int permission);
    void thumbnailUpdated(int cameraNumber);

private:
    // The reply of `fetchCameraList` checked and merged (under the exchange lock).
    eErrorType takeCameraList(const QString& command, const QByteArray& reply);
    eErrorType cameraThumbnailApi(int cameraNumber, uchar** data, int& length);
    void storeThumbnail(int cameraNumber, const uchar* data, int length);
    // One field of a listed camera read under camerasMutex, or `fallback`.
    template <typename T, typename Read>
    T readCamera(int cameraNumber, T fallback, Read read) const;

    ZeloCommandChannel* const channel;
    ZeloRecorderSession* const session;

    // Proxy thread only.
    bool reconnecting = false;
    int rejectedCameraListCount = 0;
    QList<int> addedCameras;
    QList<int> removedCameras;
    QList<int> nameChangedCameras;
    QList<int> statusChangedCameras;
    QList<int> permissionChangedCameras;
    QTimer* thumbnailTimer = nullptr;

    std::atomic<int> intervalSecs{120};

    // Under camerasMutex (table at the top).
    mutable QMutex camerasMutex;
    QMap<int, ZeloCamera*> cameras;
    QString recorderName;
};

#endif // ZELOCAMERAINVENTORY_H
