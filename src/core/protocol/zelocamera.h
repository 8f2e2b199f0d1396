#ifndef ZELOCAMERA_H
#define ZELOCAMERA_H

// Locks of ZeloCamera:
//
// | lock           | guards                         | nesting                                      |
// |----------------|--------------------------------|----------------------------------------------|
// | thumbnailMutex | the cached thumbnail frame     | innermost; the proxy's camerasMutex may be   |
// |                |                                | held around it                               |

#include <QMutex>
#include <QObject>
#include <QString>

#include "base/zeloenum.h"

class ZeloFrame;

// One camera of a recorder, as its camera list describes it. Owned by the
// recorder proxy's camera map; the two kinds differ only in getType().
//
// Threads: the fields are written on the proxy thread and read on any
// thread, both under the camera inventory's camerasMutex; the thumbnail
// has its own lock (table at the top).
class ZeloCamera : public QObject
{
    Q_OBJECT
public:
    // Bits of the recorder's capability word ext1.
    enum Ext1Bits {
        EXT1_PLAYBACK_DENIED = 0x1,
        EXT1_PAN_TILT = 0x2,
        EXT1_ZOOM = 0x4,
        EXT1_IRIS = 0x8,
        EXT1_FOCUS = 0x10,
        EXT1_PRESET = 0x20,
        EXT1_OFFLINE = 0x40,
        EXT1_AUDIO = 0x80,
        EXT1_BACKUP_DENIED = 0x100
    };

    ZeloCamera(int number, QString name, ZeloEnum::ePermissionType permission, QObject* parent = nullptr);
    ~ZeloCamera() override;

    virtual int getType() const = 0;

    int number() const { return cameraNumber; }
    QString name() const { return displayName; }        // "%20" decoded
    QString rawName() const { return nameToken; }       // the name token exactly as sent
    int permission() const { return permissionType; }   // ZeloEnum::ePermissionType
    int status() const { return cameraStatus; }         // ZeloEnum::eCameraStatus
    int ext1() const { return ext1Word; }
    int ext2() const { return ext2Word; }

    void setName(const QString& displayText) { displayName = displayText; }
    void setRawName(const QString& token) { nameToken = token; }
    void setPermission(int value) { permissionType = value; }
    void setStatus(int value) { cameraStatus = value; }
    // Stores the word and derives the online status from its offline bit.
    void setExt1(int ext1);
    void setExt2(int ext2);

    // 1 = denied or not available, 0 = allowed or available.
    int getPlaybackPermission() const;
    int getAnalogPTZPermission() const;
    int getPTZZoomPermission() const;
    int getPTZIrisPermission() const;
    int getPTZFocusPermission() const;
    int getPTZPresetPermission() const;
    int getBackupPermission() const;
    bool isAudioEnabled() const;

    // Keeps a private copy of the JPEG bytes; the caller keeps `data`.
    void setThumbnail(const uchar* data, int length);
    // Hands out a new[] copy that the caller deletes with delete[].
    ZeloEnum::eErrorType getThumbnail(uchar** data, int& length);
    bool isThumbnailAvailable() const;

private:
    const int cameraNumber;
    QString displayName;
    QString nameToken;
    int permissionType;
    int cameraStatus;
    int ext1Word;
    int ext2Word;
    ZeloFrame* thumbnail;
    mutable QMutex thumbnailMutex;
};

class ZeloCameraAnalog : public ZeloCamera
{
    Q_OBJECT
public:
    ZeloCameraAnalog(int number, QString name, ZeloEnum::ePermissionType permission, QObject* parent = nullptr);
    int getType() const override { return 0; }
};

class ZeloCameraIP : public ZeloCamera
{
    Q_OBJECT
public:
    ZeloCameraIP(int number, QString name, ZeloEnum::ePermissionType permission, QObject* parent = nullptr);
    int getType() const override { return 1; }
};

#endif // ZELOCAMERA_H
