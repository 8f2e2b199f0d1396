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
// entries (Select All, Unselect All, Swap Video, Remove Video). Each window
// keeps its texts in its own translation context and hands them over
// translated; an entry without a text is never offered. The owner connects
// the *Chosen signals to what it does and adds entries of its own between
// the groups.
//
// GUI thread only.
class TileMenu : public QObject
{
    Q_OBJECT
public:
    struct Entry {
        QString text;
        QString statusTip;
    };
    struct Texts {
        QString title;
        Entry ptz;
        Entry eptz;
        Entry playAudio;
        Entry stopAudio;
        Entry selectAll;
        Entry unselectAll;
        Entry swap;
        Entry remove;
    };
    // What the right-clicked tile allows.
    struct Offer {
        bool ptz = false;
        bool eptz = false;
        bool audio = false;          // the camera has audio
        bool audioPlaying = false;   // the tile plays it now
    };

    TileMenu(const Texts& texts, QObject* parent);

    // An empty menu with the title; the caller owns it (a child of `parent`).
    QMenu* newMenu(QWidget* parent) const;
    // PTZ and E-PTZ as offered, a separator after them, then the audio entry
    // and a separator when the camera has audio.
    void addCameraEntries(QMenu* menu, const Offer& offer);
    // Select All, Unselect All, a separator, Swap Video, Remove Video.
    void addGridEntries(QMenu* menu) const;

signals:
    void ptzChosen();
    void eptzChosen();
    // true: the menu offered Play Audio; false: Stop Audio.
    void audioChosen(bool start);
    void selectAllChosen();
    void unselectAllChosen();
    void swapChosen();
    void removeChosen();

private:
    QAction* action(const Entry& entry);

    Texts texts;
    QAction* ptzAction = nullptr;
    QAction* eptzAction = nullptr;
    QAction* audioAction = nullptr;
    QAction* selectAllAction = nullptr;
    QAction* unselectAllAction = nullptr;
    QAction* swapAction = nullptr;
    QAction* removeAction = nullptr;
    bool audioStarts = true;   // what the audio entry does, as last offered
};

#endif // TILEMENU_H
