#ifndef TILEOWNER_H
#define TILEOWNER_H

class RecorderDirectory;

// What a video tile asks of the grid that holds it. A tile without one (a
// full-screen window's tile, a tile on its own) plays its audio itself and
// counts as a live tile of a one-tile grid.
//
// GUI thread only.
class TileOwner
{
public:
    virtual ~TileOwner() = default;

    // Tiles per side of the grid.
    virtual int tileGridDimension() const = 0;
    virtual bool isPlaybackGrid() const = 0;
    // The grid plays one tile's audio at a time.
    virtual void startTileAudio(int tile, int camera) = 0;
    virtual void stopTileAudio(int tile, int camera) = 0;
    // Shows the tile's camera in a full-screen window and returns at once;
    // the grid goes on when the window is done.
    virtual void showTileFullscreen(int tile) = 0;
    // The registry whose device trees may drop cameras on the grid's tiles.
    virtual RecorderDirectory* tileRecorders() const = 0;
};

#endif // TILEOWNER_H
