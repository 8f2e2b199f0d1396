#ifndef TILEMENU_H
#define TILEMENU_H

#include <QObject>
#include <QString>

#include "live/videotile.h"

class QMenu;
class QPoint;
class QWidget;
class TileMenuFace;
class TileWidget;

// The context menu of a video tile, one per window: the live grid, full
// screen, the playback grid and the IP camera tool. A tile asks for it with
// itself and the point of the click; the window asks for it for a click
// outside its tiles. The menu asks the tile what its camera offers and opens
// the tile's controls through TileMenuFace, which both kinds of tile
// implement; its grid entries go to the grid the window showed when the menu
// opened, through Grid, and do nothing once it is gone; the window adds only
// entries of its own, through Host. It holds every text the tile menus show
// (translated in the context TileMenu).
//
// The menu, top down: the camera's entries (only for a tile whose camera is
// at hand), a separator after each group; the window's entries for the
// camera; the window's own entries; the grid's entries. No separator ends
// it; an empty menu is not shown.
//
// GUI thread only.
class TileMenu : public QObject, public VideoTile::Menu
{
    Q_OBJECT
public:
    // The windows whose tiles the menu serves; an entry names the windows
    // that offer it.
    enum Window : unsigned {
        LiveGrid = 1,
        FullScreen = 2,
        PlaybackGrid = 4,
        IpCamera = 8,
        RecorderWindows = LiveGrid | FullScreen | PlaybackGrid
    };

    // What the grid entries ask of their grid (a layout).
    class Grid
    {
    public:
        // The grid as an object: once it is gone, the entries offered for
        // it do nothing.
        virtual QObject* gridObject() = 0;
        virtual void selectAll() = 0;
        virtual void unselectAll() = 0;
        virtual void swapSelectedVideo() = 0;
        virtual void removeSelectedVideo() = 0;

    protected:
        ~Grid() = default;
    };

    // What the menu asks of its window.
    class Host
    {
    public:
        // The grid on show, which the grid entries act on; null: no grid
        // entries.
        virtual Grid* menuGrid() const = 0;
        // Entries of the window's own for the camera of `tile`, after the
        // camera's entries.
        virtual void addCameraEntries(QMenu* menu, TileWidget* tile) { Q_UNUSED(menu) Q_UNUSED(tile) }
        // Entries of the window's own before the grid's.
        virtual void addWindowEntries(QMenu* menu) { Q_UNUSED(menu) }

    protected:
        ~Host() = default;
    };

    // `host` (may be null: no grid, no entries of the window's own) outlives
    // the menu (it is the menu's parent or owns it).
    TileMenu(Window window, Host* host, QObject* parent);

    // Shows the menu for a right click at `globalPos` on `at`: a tile (a
    // TileMenuFace), or the window outside its tiles (no camera entries).
    // Returns once the menu is closed and its chosen entry has run; the menu
    // is gone by then.
    void popUp(QWidget* at, const QPoint& globalPos) override;

    // Tests: every camera offers its audio entry (the recorders report no
    // camera with audio).
    static void setAudioOfferedForTesting(bool on);

private:
    void addCameraEntries(QMenu* menu, QWidget* at, TileMenuFace* tile);
    void addGridEntries(QMenu* menu);

    Window window;
    Host* host;
};

#endif // TILEMENU_H
