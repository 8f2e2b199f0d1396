#ifndef IPCTILEWIDGET_H
#define IPCTILEWIDGET_H

#include <QList>
#include <QMetaObject>

#include "live/tilewidget.h"
#include "streams/zeloframe.h"

class QDrag;
class ZeloStreamBase;

// The one video tile of the IP camera window: the live picture of a camera
// viewed directly over RTSP, with electronic PTZ. It keeps the tile's look,
// selection and painting but none of the recorder path. The stream belongs
// to the window (through the discovery service), which stops and releases
// it; the tile only connects to it, starts it and steers its crop.
//
// GUI thread; the stream's signals arrive queued from its thread.
class IPCTileWidget : public TileWidget
{
    Q_OBJECT
public:
    explicit IPCTileWidget(QWidget* parent = nullptr);
    ~IPCTileWidget() override;

    // Shows `stream` as camera `camnum` (-1: nothing happens) and starts it
    // when the tile is visible.
    bool displayCamera(int camnum, ZeloStreamBase* stream);
    ZeloStreamBase* stream() const { return ipcStream; }

signals:
    // Dragged away and dropped nowhere.
    void clearTile();

public slots:
    bool startStream();
    bool closeStream();
    void clearDisplay();
    void showPTZ(int tilenum, int camnum, bool eptz);
    void handlePTZ(int op, int arg, int cntl, bool eptz);
    void receiveFrame(ZeloFrame frame);
    void streamInterrupted();
    void streamReconnected();
    void streamStopped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void performTileDrag();

    ZeloStreamBase* ipcStream = nullptr;   // not owned
    QList<QMetaObject::Connection> ipcConnections;
};

#endif // IPCTILEWIDGET_H
