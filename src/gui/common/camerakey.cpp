#include "common/camerakey.h"

#include <QHash>

namespace {
// Registered once for queued signals and QVariant.
const int registered = qRegisterMetaType<CameraKey>("CameraKey");
} // namespace

CameraKey::CameraKey(int recorderId, int cameraNumber)
{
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
    return CameraKey(stored / RecorderIdStep * RecorderIdStep, stored % RecorderIdStep - 1);
}

int CameraKey::toStored() const
{
    return isValid() ? recorder + camera + 1 : NoCamera;
}

QtHashValue qHash(const CameraKey& key, QtHashValue seed)
{
    return ::qHash(qMakePair(key.recorderId(), key.cameraNumber()), seed);
}
