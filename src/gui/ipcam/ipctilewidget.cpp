#include "ipcam/ipctilewidget.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "common/prompter.h"
#include "live/ptzdialog.h"
#include "live/tileptz.h"
#include "streams/zelostreambase.h"

IPCTileWidget::IPCTileWidget(QWidget* parent)
    : TileWidget(parent)
{
    // Frames cross from the stream's thread.
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
}

IPCTileWidget::~IPCTileWidget()
{
    if (ptz->dialog())
        handlePTZ(PTZDLG_TYPE_DONE, 0, 0, true);
    closeStream();
    clearInternalState();   // nothing of the recorder path is left to close
}

bool IPCTileWidget::displayCamera(int camnum, ZeloStreamBase* stream)
{
    if (camnum == -1)
        return false;
    if (ipcStream)
        closeStream();
    state.cameraNumber = camnum;
    ipcStream = stream;
    state.isInterrupted = false;
    if (stream) {
        ipcConnections << connect(stream, &ZeloStreamBase::nextFrame, this, &IPCTileWidget::receiveFrame)
                       << connect(stream, &ZeloStreamBase::streamInterrupted, this, &IPCTileWidget::streamInterrupted)
                       << connect(stream, &ZeloStreamBase::streamConnected, this, &IPCTileWidget::streamReconnected)
                       << connect(stream, &ZeloStreamBase::streamStopped, this, &IPCTileWidget::streamStopped);
    }
    state.tileState = TILE_STATE_LIVE;
    startStream();
    return true;
}

bool IPCTileWidget::startStream()
{
    if (!ipcStream || !state.tileVisible)
        return false;
    return ipcStream->startStream(state.tileId.toString()) == ZeloEnum::ERR_NONE;
}

bool IPCTileWidget::closeStream()
{
    state.tileState = 0;
    state.streamStarted = false;
    if (!ipcStream)
        return false;
    for (const QMetaObject::Connection& c : qAsConst(ipcConnections))
        disconnect(c);
    ipcConnections.clear();
    ipcStream = nullptr;
    return true;
}

void IPCTileWidget::clearDisplay()
{
    if (state.cameraNumber == -1)
        return;
    clearInternalState();
    setLabel(QStringLiteral(" "));
    setBlankBackground();
}

void IPCTileWidget::receiveFrame(ZeloFrame frame)
{
    if (state.cameraNumber != -1)
        updateImage(frame, state.frameFormat);
}

void IPCTileWidget::streamInterrupted()
{
    // One notice per interruption: the stream retries on its own and says
    // so again and again until it is back.
    if (state.isInterrupted)
        return;
    state.isInterrupted = true;
    Prompter::instance().inform(
        nullptr, tr("Could Not Connect To Camera"),
        tr("The camera is either unreachable in this network or not responding. To view video, camera must be "
           "configured for the local network."));
}

void IPCTileWidget::streamReconnected()
{
    if (ipcStream) {
        switch (ipcStream->getStreamFormat()) {
        case ZeloEnum::STREAM_FORMAT_JPEG: state.frameFormat = QStringLiteral("JPG"); break;
        case ZeloEnum::STREAM_FORMAT_RGB: state.frameFormat = QStringLiteral("RGB32"); break;
        default: state.frameFormat.clear(); break;
        }
    }
    state.isInterrupted = false;
    setStatusTip(nameText());
}

void IPCTileWidget::streamStopped()
{
}

// --- electronic PTZ ----------------------------------------------------------------

void IPCTileWidget::showPTZ(int tilenum, int camnum, bool eptz)
{
    if (!eptz || tilenum != tileNumber || camnum != state.cameraNumber)
        return;
    if (ptz->dialog())
        handlePTZ(PTZDLG_TYPE_DONE, 0, 0, true);
    PTZDialog* dialog = ptz->createDialog(true);
    connect(dialog, &PTZDialog::handlePTZ, this, &IPCTileWidget::handlePTZ);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    if (ipcStream)
        ipcStream->enableEPTZ(true);
}

void IPCTileWidget::handlePTZ(int op, int arg, int cntl, bool eptz)
{
    if (!eptz)
        return;
    if (op == PTZDLG_TYPE_DONE) {
        ptz->closeDialog();
        if (ipcStream)
            ipcStream->enableEPTZ(false);
        return;
    }
    if (op < PTZDLG_TYPE_PAN_TILT || op > PTZDLG_TYPE_IRIS)
        return;
    int dir = -1;
    switch (arg) {
    case PTZDLG_KEY_NW: dir = ZeloEnum::PTZ_DIR_UP_LEFT; break;
    case PTZDLG_KEY_N: dir = ZeloEnum::PTZ_DIR_UP; break;
    case PTZDLG_KEY_NE: dir = ZeloEnum::PTZ_DIR_UP_RIGHT; break;
    case PTZDLG_KEY_W: dir = ZeloEnum::PTZ_DIR_LEFT; break;
    case PTZDLG_KEY_HOME: dir = ZeloEnum::PTZ_DIR_PRESET; break;
    case PTZDLG_KEY_E: dir = ZeloEnum::PTZ_DIR_RIGHT; break;
    case PTZDLG_KEY_SW: dir = ZeloEnum::PTZ_DIR_DOWN_LEFT; break;
    case PTZDLG_KEY_S: dir = ZeloEnum::PTZ_DIR_DOWN; break;
    case PTZDLG_KEY_SE: dir = ZeloEnum::PTZ_DIR_DOWN_RIGHT; break;
    case PTZDLG_KEY_ZOOM_WIDE: dir = ZeloEnum::PTZ_DIR_ZOOM_OUT; break;
    case PTZDLG_KEY_ZOOM_TELE: dir = ZeloEnum::PTZ_DIR_ZOOM_IN; break;
    case PTZDLG_KEY_FOCUS_FAR: dir = ZeloEnum::PTZ_DIR_FOCUS_FAR; break;
    case PTZDLG_KEY_FOCUS_NEAR: dir = ZeloEnum::PTZ_DIR_FOCUS_NEAR; break;
    case PTZDLG_KEY_IRIS_OPEN: dir = ZeloEnum::PTZ_DIR_IRIS_OPEN; break;
    case PTZDLG_KEY_IRIS_CLOSE: dir = ZeloEnum::PTZ_DIR_IRIS_CLOSE; break;
    default: break;
    }
    if (ipcStream)
        ipcStream->executeEPTZCommand(state.tileId.toString(), ZeloEnum::ePTZDirType(dir),
                                      cntl == 2 ? ZeloEnum::PTZ_OP_STOP : ZeloEnum::PTZ_OP_START);
}

// --- mouse and drag ----------------------------------------------------------------

void IPCTileWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit rightClickSignal(tileNumber, state.cameraNumber, 0, false, false);
    } else if (event->button() == Qt::LeftButton) {
        pressPosition = event->pos();
        toggleSelection();
    }
    event->accept();
}

void IPCTileWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void IPCTileWidget::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        toggleSelection();
        performTileDrag();
    }
    QWidget::mouseMoveEvent(event);
}

void IPCTileWidget::performTileDrag()
{
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("Tile: %1").arg(tileNumber));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QIcon(QStringLiteral(":/highResCam.png")).pixmap(30, 30));
    QPointer<IPCTileWidget> self(this);
    const Qt::DropAction result = Prompter::instance().drag(drag, Qt::MoveAction);   // Qt releases the drag
    if (!self)
        return;
    if (result == Qt::IgnoreAction) {
        emit clearTile();
        if (state.cameraNumber != -1 && !streamUnderConstruction())
            clearDisplay();
    }
}

void IPCTileWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

void IPCTileWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

void IPCTileWidget::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    const QString text = event->mimeData()->text();
    if (text.startsWith(QLatin1String("IPCDrop: ")))
        emit dropReceived(text, tileNumber);
}

// --- visibility ----------------------------------------------------------------------

void IPCTileWidget::showEvent(QShowEvent* event)
{
    state.tileVisible = true;
    if (state.cameraNumber != -1)
        startStream();
    event->accept();
}

void IPCTileWidget::hideEvent(QHideEvent* event)
{
    state.tileVisible = false;
    event->accept();
}
