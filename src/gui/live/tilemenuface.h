#ifndef TILEMENUFACE_H
#define TILEMENUFACE_H

#include "common/camerakey.h"

// What the tile menu's camera entries ask of a tile, whichever kind it is
// (the recorder tile, TileWidget; the IP camera tile, IPCTileWidget): the
// camera it shows, what that camera offers and the controls the entries
// open. A kind answers what it has; what it has not, it leaves to the
// defaults (nothing offered).
//
// GUI thread only.
class TileMenuFace
{
public:
    // The tile's camera as an entry knows it again when it is chosen: a
    // recorder's camera by its key, an IP camera by its place in the IP
    // camera window's list. An entry acts only while the tile shows the
    // camera it was offered for.
    struct Camera {
        CameraKey recorderCamera;
        int ipCamera = -1;

        friend bool operator==(const Camera& a, const Camera& b)
        {
            return a.recorderCamera == b.recorderCamera && a.ipCamera == b.ipCamera;
        }
        friend bool operator!=(const Camera& a, const Camera& b) { return !(a == b); }
    };

    virtual Camera menuCamera() const = 0;
    // The tile shows a camera the entries can act on.
    virtual bool isCameraReady() const = 0;
    // The camera pans and tilts, and the tile shows it live.
    virtual bool hasLivePtz() const { return false; }
    // The camera sends sound, and whether the tile plays it now.
    virtual bool cameraHasAudio() const { return false; }
    virtual bool isAudioPlaying() const { return false; }
    // Tiles per side of the grid holding the tile (1 for a tile on its own).
    virtual int gridDimension() const { return 1; }

    // Opens the tile's PTZ controls, or its ePTZ controls (`electronic`).
    virtual void showPtzControls(bool electronic) = 0;
    // Plays or stops the camera's sound.
    virtual void playAudio(bool play) { static_cast<void>(play); }

protected:
    ~TileMenuFace() = default;
};

#endif // TILEMENUFACE_H
