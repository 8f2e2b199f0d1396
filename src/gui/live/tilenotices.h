#ifndef TILENOTICES_H
#define TILENOTICES_H

#include <QString>

class TileView;

// One modal notice per cause: failures of many tiles at once (a recorder's
// playback limit, a denied permission) give one box, naming every item
// gathered while it waited. A cause closed a moment ago gives no second box
// for the stragglers of the same wave. A notice waits while another box is
// up (Prompter::whenIdle): one box at a time.
//
// GUI thread only.
class TileNotices
{
public:
    // Queues the notice of `key` (or adds `item` to the one waiting) from
    // the tile of `view`; with `highlightRed` the tile is outlined red until
    // the box closes (or the tile goes). `text` takes the items, joined, as
    // its %1.
    static void notifyOnce(TileView* view, const QString& key, const QString& title, const QString& text,
                           const QString& item, bool highlightRed);
};

#endif // TILENOTICES_H
