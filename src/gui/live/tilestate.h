#ifndef TILESTATE_H
#define TILESTATE_H

#include <QUuid>

class TileOwner;

// Tile state bits.
enum {
    TILE_STATE_LIVE = 1,
    TILE_STATE_PLAYBACK = 2,
    TILE_STATE_CAMERA_REMOVED = 4,
    TILE_STATE_CAMERA_OFFLINE = 8,
    TILE_STATE_PLAYBACK_ERROR = 16
};

// Temporary highlight colours.
enum { TILE_HIGHLIGHT_RED = 1, TILE_HIGHLIGHT_GREEN = 2, TILE_HIGHLIGHT_BLUE = 3 };

// What a video tile and its stream and playback parts share: the camera
// shown, the mode bits and the stream's display state. The tile owns it and
// hands it to its parts by reference.
//
// GUI thread only.
struct TileState {
    // The grid holding the tile; null for a tile on its own.
    TileOwner* owner = nullptr;
    // The tile's own id (names its notices and PTZ presets).
    QUuid tileId;
    // The number of the camera shown on its recorder, -1 when none (the
    // stream control holds its whole CameraKey).
    int cameraNumber = -1;
    // TILE_STATE_* bits (live, playback, camera removed, offline, playback error).
    int tileState = 0;
    // The user selected the tile.
    bool selected = false;
    // The tile is shown (between its show and hide events).
    bool tileVisible = false;
    // The stream was started and not stopped since.
    bool streamStarted = false;
    // The stream broke and its recorder is repairing it.
    bool isInterrupted = false;
    // A frame was painted since the picture was last cleared.
    bool pictureShown = false;
};

#endif // TILESTATE_H
