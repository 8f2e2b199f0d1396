/*
 * Registers the shared enumerations, socket errors and string lists with Qt's meta-type system so
 * that queued signals can carry them. It must run before any such connection delivers a value.
 */
#include "base/zeloenum.h"

#include <QAbstractSocket>
#include <QList>
#include <QString>

void ZeloEnum::registerMetaTypes()
{
    qRegisterMetaType<ZeloEnum::eErrorType>();
    qRegisterMetaType<ZeloEnum::eErrorType>("eErrorType");
    qRegisterMetaType<ZeloEnum::eResolutionType>();
    qRegisterMetaType<ZeloEnum::eResolutionType>("eResolutionType");
    qRegisterMetaType<ZeloEnum::eCameraStatus>();
    qRegisterMetaType<ZeloEnum::eCameraStatus>("eCameraStatus");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<QList<QString>>("QList<QString>");
}
