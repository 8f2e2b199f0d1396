#ifndef ZELOSTREAMID_H
#define ZELOSTREAMID_H

#include <QString>
#include <QUuid>

#include "base/zeloenum.h"

// Which stream an object is: a camera at the resolution it was made for
// (its registry key), and the id its maker gave it, which tells two objects
// made for the same camera and resolution apart. A value, fixed at the
// stream's construction; any thread.
struct ZeloStreamId {
    ZeloStreamId(int cameraNumber, ZeloEnum::eResolutionType res, QUuid id)
        : camera(cameraNumber), key(keyOf(cameraNumber, res)), uuid(id)
    {
    }

    // The key a stream of that camera and resolution is registered under:
    // the camera number, "-", the resolution number.
    static QString keyOf(int cameraNumber, ZeloEnum::eResolutionType res)
    {
        return QString::number(cameraNumber) + QLatin1Char('-') + QString::number(int(res));
    }

    const int camera;
    const QString key;
    const QUuid uuid;
};

#endif // ZELOSTREAMID_H
