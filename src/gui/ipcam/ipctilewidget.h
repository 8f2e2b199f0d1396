#ifndef IPCTILEWIDGET_H
#define IPCTILEWIDGET_H

#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>

#include <memory>

#include "live/tilemenuface.h"
#include "live/videotile.h"
#include "streams/zeloframe.h"

class PTZDialog;
class TileMenu;
class TileNameBar;
class TilePicture;
class ZeloStreamBase;

// The one video tile of the IP camera window: the live picture of a camera
// viewed directly over RTSP, with electronic PTZ. It is made of the live
// view's tile pieces (the picture area, the name bar, the PTZ dialog and
// its key map) and has none of the recorder path. The stream belongs to
// the window (through the discovery service), which stops and releases it;
// the tile only connects to it, starts it and steers its crop. It takes the
// mouse and drops as every VideoTile; a right click on a tile showing a
// camera opens the tile menu of the IP camera tool (its ePTZ controls).
//
// GUI thread; the stream's signals arrive queued from its thread.
class IPCTileWidget : public VideoTile, public TileMenuFace
{
    Q_OBJECT
public:
    explicit IPCTileWidget(QWidget* parent = nullptr);
    ~IPCTileWidget() override;

    // Shows `stream` as camera `camnum` (-1: nothing happens) and starts it
    // when the tile is visible.
    bool displayCamera(int camnum, ZeloStreamBase* stream);
    ZeloStreamBase* stream() const { return ipcStream; }

    QPixmap getPixmap() const;
    QString nameText() const;
    void setLabel(const QString& text);
    void setSelected(bool select) override;
    // The PTZ dialog while it is open, else null; the tests read it.
    PTZDialog* openPTZDialog() const;

signals:
    // Dragged away and dropped nowhere.
    void clearTile();
    // The search list's camera was dropped on the tile ("IPCDrop: ...").
    void dropReceived(QString dropData, int tileNumber);

public slots:
    bool startStream();
    bool closeStream();
    void clearDisplay();
    // Opens the ePTZ dialog (only ePTZ: the camera is not on a recorder).
    void showPTZ(int tilenum, int camnum, bool eptz);
    void handlePTZ(int op, int arg, int cntl, bool eptz);
    void receiveFrame(ZeloFrame frame);
    void streamInterrupted();
    void streamReconnected();

private:
    // The tile's number in its window (what its signals carry): the window
    // has this one tile.
    static constexpr int tileNumber = 0;

    // VideoTile: no double click; a drag dropped nowhere closes the video;
    // only the search list's drops are passed on; hidden, the stream goes on.
    QMimeData* dragData() const override;
    QPixmap dragPicture() const override;
    void droppedNowhere() override;
    bool acceptsDrag(const QDropEvent* event) const override;
    void dropped(const QDropEvent* event) override;
    void shown() override;
    bool showMenu(const QPoint& globalPos) override;
    // TileMenuFace: a camera on show is at hand; its controls are ePTZ only.
    Camera menuCamera() const override;
    bool isCameraReady() const override { return isOccupied(); }
    void showPtzControls(bool electronic) override;
    // The box and name colours: `highlight` (blue while the ePTZ dialog
    // opens), otherwise yellow when selected and gray when not.
    void applyColours(const QString& highlight = QString());
    void closePtzDialog();

    TilePicture* picture = nullptr;
    TileMenu* menu = nullptr;   // child
    std::unique_ptr<TileNameBar> nameBar;
    QPointer<PTZDialog> ptzDialog;
    ZeloStreamBase* ipcStream = nullptr;   // not owned
    QList<QMetaObject::Connection> ipcConnections;
};

#endif // IPCTILEWIDGET_H
