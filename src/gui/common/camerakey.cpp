/*
 * Builds and converts camera keys: the constructor keeps only in-range parts, fromStored and
 * toStored map keys to and from the single-int form, and hashing and streaming use the recorder id
 * and camera number.
 */
#include "common/camerakey.h"

#include <QDataStream>
#include <QHash>

namespace {
// Registered once for queued signals and QVariant; a device tree's camera row
// holds its key, which a drag of the row streams.
const int registered = [] {
    const int id = qRegisterMetaType<CameraKey>("CameraKey");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    qRegisterMetaTypeStreamOperators<CameraKey>("CameraKey");
#endif
    return id;
}();
} // namespace

CameraKey::CameraKey(int recorderId, int cameraNumber)
{
    // Out-of-range parts leave the default key (recorder 0, camera -1), so isValid is false.
    if (isRecorderId(recorderId) && cameraNumber >= 0 && cameraNumber <= MaxCameraNumber) {
        recorder = recorderId;
        camera = cameraNumber;
    }
}

bool CameraKey::isRecorderId(int value)
{
    return value > 0 && value <= MaxRecorderId && value % RecorderIdStep == 0;
}

int CameraKey::recorderIdAt(int n)
{
    return n * RecorderIdStep;
}

CameraKey CameraKey::fromStored(int stored)
{
    if (stored < RecorderIdStep || stored % RecorderIdStep == 0)
        return CameraKey();
    // Stored 5003 splits into recorder 5000 and camera 2; the constructor still rejects a recorder
    // id above MaxRecorderId.
    return CameraKey(stored / RecorderIdStep * RecorderIdStep, stored % RecorderIdStep - 1);
}

int CameraKey::toStored() const
{
    // Recorder 5000 with camera 2 stores as 5003, the inverse of fromStored.
    return isValid() ? recorder + camera + 1 : NoCamera;
}

QtHashValue qHash(const CameraKey& key, QtHashValue seed)
{
    return ::qHash(qMakePair(key.recorderId(), key.cameraNumber()), seed);
}

QDataStream& operator<<(QDataStream& out, const CameraKey& key)
{
    return out << qint32(key.recorderId()) << qint32(key.cameraNumber());
}

QDataStream& operator>>(QDataStream& in, CameraKey& key)
{
    qint32 recorder = 0;
    qint32 camera = -1;
    in >> recorder >> camera;
    key = in.status() == QDataStream::Ok ? CameraKey(recorder, camera) : CameraKey();
    return in;
}
