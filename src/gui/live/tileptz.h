#ifndef TILEPTZ_H
#define TILEPTZ_H

#include <QObject>
#include <QPointer>
#include <QString>

#include "live/ptzdialog.h"

class TileWidget;

// A tile's PTZ controls: the PTZ dialog of its camera, the recorder's PTZ
// commands (the Home key asks for a preset number at its press and sends
// the stop for the same preset at its release) and the electronic PTZ crop
// of the tile's stream.
//
// GUI thread only; a child of its tile.
class TilePtz : public QObject
{
    Q_OBJECT
public:
    TilePtz(TileWidget* tile, QString tileId);

    PTZDialog* dialog() const { return ptzDialog; }
    // Opens the dialog (ePTZ or the recorder's PTZ), or raises it when open.
    void show(bool eptz);
    // A key of the dialog; PTZDLG_TYPE_DONE closes it.
    void handle(int op, int arg, int cntl, bool eptz);
    // Closes an open dialog as its Done key would (ePTZ off).
    void finish();

    // The dialog of a tile that drives the commands itself: made with the
    // tile highlighted; the caller connects and shows it.
    PTZDialog* createDialog(bool eptz);
    // Removes the highlight, hides the dialog and lets it go.
    void closeDialog();

private:
    bool ready() const;

    TileWidget* tile;
    QString tileId;
    QPointer<PTZDialog> ptzDialog;
    int homePreset = -1;   // preset chosen at the Home press, sent again at its release
    bool presetAsked = false;         // the preset's box is up
    bool releasedWhileAsked = false;  // and the Home button was let go meanwhile
};

#endif // TILEPTZ_H
