#ifndef TILEVIEW_H
#define TILEVIEW_H

#include <QString>

#include "recorders/dvrproxy.h"
#include "streams/zeloframe.h"

class QWidget;

// What a tile's parts ask of the tile itself: its name bar, picture,
// highlight and status tip, its audio and PTZ, its number in the grid and
// whether it may ask its recorder for a stream. The parts keep no other
// way to the tile; what they tell the tile's callers they emit themselves.
//
// GUI thread only.
class TileView
{
public:
    virtual ~TileView() = default;

    // --- name bar and status tip ----------------------------------------------
    // Sets the name bar's text and the status tip.
    virtual void setLabel(const QString& text) = 0;
    // Shows the camera's name followed by `suffix` (" CAMERA OFFLINE", ...).
    virtual void setNameWithSuffix(const QString& suffix) = 0;
    // Shows the camera's name followed by what the tile does now.
    virtual void updateName() = 0;
    virtual QString nameText() const = 0;
    virtual QString cameraName() const = 0;
    virtual void setTileStatusTip(const QString& tip) = 0;
    virtual void showAudioIcon(bool show) = 0;

    // --- picture ---------------------------------------------------------------
    // Shows the picture a frame holds (as its format says); false when it
    // was not shown.
    virtual bool showFrame(ZeloFrame frame) = 0;
    virtual void setBlankBackground() = 0;
    virtual void showBrokenPicture() = 0;
    // Shows the loading animation, or stops it.
    virtual void showLoading() = 0;
    virtual void stopLoading() = 0;
    // Tells the stream the size the picture area shows its pictures at.
    virtual void reportDisplaySize() = 0;

    // --- selection and highlight -----------------------------------------------
    virtual void setSelected(bool select) = 0;
    // Outlines the tile in a TILE_HIGHLIGHT_* colour, or back as it was.
    virtual void temporaryHighlight(bool on, int colour) = 0;
    // The tile as a widget: the parent of its dialogs, and what a notice
    // that outlines it watches for its end.
    virtual QWidget* widget() = 0;

    // --- audio, PTZ, grid --------------------------------------------------------
    virtual void stopAudioIfPlaying() = 0;
    // Turns ePTZ off and closes the tile's PTZ dialog.
    virtual void finishPtz() = 0;
    // The tile's number in its grid.
    virtual int numberInGrid() const = 0;
    // The stream resolution the tile asks for at its grid's size.
    virtual DvrProxy::StreamResolution resolution() const = 0;
    // The tile is placed and may ask for a stream.
    virtual bool ready() const = 0;
};

#endif // TILEVIEW_H
