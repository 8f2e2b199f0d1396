#ifndef TILEVIEW_H
#define TILEVIEW_H

#include <QString>

#include "recorders/dvrproxy.h"

// What a tile's stream and playback parts ask of the tile itself beyond its
// public face: its name bar, picture and status tip, its audio and PTZ, and
// whether it may ask its recorder for a stream.
//
// GUI thread only.
class TileView
{
public:
    virtual ~TileView() = default;

    // Shows the camera's name followed by `suffix` (" CAMERA OFFLINE", ...).
    virtual void setNameWithSuffix(const QString& suffix) = 0;
    virtual void showBrokenPicture() = 0;
    // Shows the loading animation, or stops it.
    virtual void showLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void stopAudioIfPlaying() = 0;
    // Turns ePTZ off and closes the tile's PTZ dialog.
    virtual void finishPtz() = 0;
    virtual void setTileStatusTip(const QString& tip) = 0;
    // Tells the stream the size the picture area shows its pictures at.
    virtual void reportDisplaySize() = 0;
    // The stream resolution the tile asks for at its grid's size.
    virtual DvrProxy::StreamResolution resolution() const = 0;
    // The tile is placed and may ask for a stream.
    virtual bool ready() const = 0;
};

#endif // TILEVIEW_H
