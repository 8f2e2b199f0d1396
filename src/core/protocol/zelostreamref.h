#ifndef ZELOSTREAMREF_H
#define ZELOSTREAMREF_H

#include <QPointer>
#include <QString>

#include "base/zeloenum.h"

class ZeloStreamBase;

// A stream named by a request (ZeloStreamRegistry::streamRef). The posting
// side fills it only while the proxy's registry vouches for the stream (the
// pointer it was handed is compared, never followed, before that); the proxy
// thread resolves it when the request runs. A stream closed in between, or
// replaced by another under the same key, resolves to null.
struct ZeloStreamRef
{
    QString key;                       // empty: no stream
    QPointer<ZeloStreamBase> guard;
    int cameraNumber = -1;
    ZeloEnum::eResolutionType resolution = ZeloEnum::RES_LOW;
    bool isNull() const { return key.isEmpty(); }
};

#endif // ZELOSTREAMREF_H
