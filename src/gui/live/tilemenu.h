#ifndef TILEMENU_H
#define TILEMENU_H

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The context menu of a video tile, shared by the live grid, full screen
// and the playback grid: the camera's entries (PTZ, E-PTZ, and the audio
// entry, which reads Play or Stop as the tile's audio runs) and the grid's
// entries (Select All, Unselect All, Swap Video, Remove Video). The menu
// holds the entries' texts, as each window has always shown them, and calls
// its owner when one is chosen; the owner adds entries of its own between the
// groups.
//
// GUI thread only.
class TileMenu : public QObject
{
    Q_OBJECT
public:
    // The window whose tiles the menu serves.
    enum class Window { LiveGrid, FullScreen, PlaybackGrid };

    // What the entries do, to the right-clicked tile and its grid. Full
    // screen has no grid entries and the playback grid no PTZ, so those
    // windows need not do them.
    class Owner
    {
    public:
        virtual void showPTZ() {}
        virtual void showEPTZ() = 0;
        // true: the menu offered Play Audio; false: Stop Audio.
        virtual void playOrStopAudio(bool start) = 0;
        virtual void selectAll() {}
        virtual void unselectAll() {}
        virtual void swapSelectedVideo() {}
        virtual void removeSelectedVideo() {}

    protected:
        ~Owner() = default;
    };

    // What the right-clicked tile allows.
    struct Offer {
        bool ptz = false;
        bool eptz = false;
        bool audio = false;          // the camera has audio
        bool audioPlaying = false;   // the tile plays it now
    };

    // `owner` outlives the menu (it is the menu's parent or owns it).
    TileMenu(Window window, Owner& owner, QObject* parent);

    // An empty menu with the title; the caller owns it (a child of `parent`).
    QMenu* newMenu(QWidget* parent) const;
    // PTZ and E-PTZ as offered, a separator after them, then the audio entry
    // and a separator when the camera has audio.
    void addCameraEntries(QMenu* menu, const Offer& offer);
    // Select All, Unselect All, a separator, Swap Video, Remove Video; none
    // in full screen.
    void addGridEntries(QMenu* menu) const;

private:
    struct Entry {
        QString text;
        QString statusTip;
    };
    QAction* action(const Entry& entry, void (Owner::*chosen)());

    Window window;
    Owner& owner;
    QString title;
    Entry playAudio;
    Entry stopAudio;
    QAction* ptzAction = nullptr;     // null where the window has no PTZ
    QAction* eptzAction = nullptr;
    QAction* audioAction = nullptr;
    QAction* selectAllAction = nullptr;
    QAction* unselectAllAction = nullptr;
    QAction* swapAction = nullptr;
    QAction* removeAction = nullptr;
    bool audioStarts = true;   // what the audio entry does, as last offered
};

#endif // TILEMENU_H
