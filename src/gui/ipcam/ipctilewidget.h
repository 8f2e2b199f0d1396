#ifndef IPCTILEWIDGET_H
#define IPCTILEWIDGET_H

#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "live/tilestate.h"
#include "streams/zeloframe.h"

class PTZDialog;
class TileNameBar;
class TilePicture;
class ZeloStreamBase;

// The one video tile of the IP camera window: the live picture of a camera
// viewed directly over RTSP, with electronic PTZ. It is made of the live
// view's tile pieces (the picture area, the name bar, the PTZ dialog and
// its key map) and has none of the recorder path. The stream belongs to
// the window (through the discovery service), which stops and releases it;
// the tile only connects to it, starts it and steers its crop. A right click
// on a tile showing a camera opens the menu of its ePTZ controls.
//
// GUI thread; the stream's signals arrive queued from its thread.
class IPCTileWidget : public QWidget
{
    Q_OBJECT
public:
    explicit IPCTileWidget(QWidget* parent = nullptr);
    ~IPCTileWidget() override;

    QSize sizeHint() const override { return QSize(48, 27); }
    QSize minimumSizeHint() const override { return QSize(16, 9); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w * 9 / 16; }

    // Shows `stream` as camera `camnum` (-1: nothing happens) and starts it
    // when the tile is visible.
    bool displayCamera(int camnum, ZeloStreamBase* stream);
    ZeloStreamBase* stream() const { return ipcStream; }

    int getCameraNumber() const { return state.cameraNumber; }
    int getTileState() const { return state.tileState; }
    bool isPictureShown() const { return state.pictureShown; }
    QPixmap getPixmap() const;
    QString nameText() const;
    void setLabel(const QString& text);
    void setSelected(bool select);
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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The tile's number in its window (what its signals carry): the window
    // has this one tile.
    static constexpr int tileNumber = 0;
    void performTileDrag();
    // The box and name colours: `highlight` (blue while the ePTZ dialog
    // opens), otherwise yellow when selected and gray when not.
    void applyColours(const QString& highlight = QString());
    void closePtzDialog();

    TilePicture* picture = nullptr;
    std::unique_ptr<TileNameBar> nameBar;
    QPointer<PTZDialog> ptzDialog;
    TileState state;
    QPoint pressPosition;
    ZeloStreamBase* ipcStream = nullptr;   // not owned
    QList<QMetaObject::Connection> ipcConnections;
};

#endif // IPCTILEWIDGET_H
