#ifndef TILESTREAMFACE_H
#define TILESTREAMFACE_H

#include "common/camerakey.h"

class DvrProxy;
class DvrStream;

// What a tile's playback part asks of the tile's stream control: the
// camera, its recorder and the tile's handle on the stream, what the
// recorder said of the camera, and starting the stream once a playback
// context is ready.
//
// GUI thread only.
class TileStreamFace
{
public:
    // The camera's recorder and the tile's handle on its stream (null when none).
    virtual DvrProxy* recorder() const = 0;
    virtual DvrStream* stream() const = 0;
    // The tile's camera; invalid when it shows none.
    virtual CameraKey key() const = 0;
    virtual bool supportsPlayback() const = 0;
    virtual bool cameraRemoved() const = 0;
    virtual bool cameraOffline() const = 0;
    // The camera went offline while the tile played back.
    virtual void markCameraOffline() = 0;
    virtual bool isWaitingForLogin() const = 0;
    virtual bool startStream() = 0;

protected:
    ~TileStreamFace() = default;
};

#endif // TILESTREAMFACE_H
