#ifndef CAMERAKEY_H
#define CAMERAKEY_H

#include <QHash>
#include <QMetaType>
#include <QtGlobal>

class QDataStream;

// One camera of the session: the id of its recorder, as the device list
// gives it (a positive multiple of RecorderIdStep, at most MaxRecorderId),
// and its number on that recorder (0 to MaxCameraNumber). A default key
// names no camera.
//
// Session files and older layouts hold a camera as one int, the stored form:
// recorder id + camera number + 1, and -1 for none. fromStored and toStored
// are the only conversions; everything else passes keys.
//
// A plain value: any thread.
class CameraKey
{
public:
    static constexpr int RecorderIdStep = 1000;
    static constexpr int MaxRecorderId = RecorderIdStep * 100000;
    static constexpr int MaxCameraNumber = RecorderIdStep - 2;
    static constexpr int NoCamera = -1;

    CameraKey() = default;
    // No camera when either part is out of range.
    CameraKey(int recorderId, int cameraNumber);

    // A stored value that names no camera of a recorder (below
    // RecorderIdStep, a recorder id alone, a recorder id out of range) gives
    // an invalid key.
    static CameraKey fromStored(int stored);
    // NoCamera for an invalid key.
    int toStored() const;

    bool isValid() const { return recorder != 0; }
    // 0 and -1 for an invalid key.
    int recorderId() const { return recorder; }
    int cameraNumber() const { return camera; }
    bool belongsTo(int recorderId) const { return isValid() && recorder == recorderId; }

    // Recorder ids: the n-th id (n from 1), the index of an id, and whether
    // a value is an id in range.
    static int recorderIdAt(int n);
    static int recorderIndexOf(int recorderId) { return recorderId / RecorderIdStep; }
    static bool isRecorderId(int value);

    friend bool operator==(const CameraKey& a, const CameraKey& b)
    {
        return a.recorder == b.recorder && a.camera == b.camera;
    }
    friend bool operator!=(const CameraKey& a, const CameraKey& b) { return !(a == b); }
    // Recorder first, then camera number (the order of the stored form).
    friend bool operator<(const CameraKey& a, const CameraKey& b)
    {
        return a.recorder != b.recorder ? a.recorder < b.recorder : a.camera < b.camera;
    }

private:
    int recorder = 0;
    int camera = -1;
};

// Qt's hash value: uint in Qt 5, size_t in Qt 6.
using QtHashValue = decltype(qHash(0));
QtHashValue qHash(const CameraKey& key, QtHashValue seed = 0);
// Recorder id and camera number; a key read out of range is invalid.
QDataStream& operator<<(QDataStream& out, const CameraKey& key);
QDataStream& operator>>(QDataStream& in, CameraKey& key);

Q_DECLARE_METATYPE(CameraKey)

#endif // CAMERAKEY_H
