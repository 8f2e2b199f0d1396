/*
 * Shows one IP camera's live stream in a tile, with an electronic PTZ crop, and passes drags,
 * drops and menu requests on to the surrounding window. displayCamera records the camera number,
 * connects the stream's frame, interruption and reconnection signals, and starts the stream only
 * while the tile is visible. closeStream cuts those connections and forgets the stream without
 * stopping or deleting it. State lives in VideoTile's state(): a cameraNumber of -1 marks an empty
 * tile, and the frame slot, the menu and shown() all check it. The PTZ dialog opens through
 * showPTZ and closes through handlePTZ with the done operation, which also turns ePTZ off on the
 * stream.
 */
#include "ipcam/ipctilewidget.h"

#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QUuid>
#include <QVBoxLayout>

#include "common/prompter.h"
#include "live/ptzdialog.h"
#include "live/tilemenu.h"
#include "live/tilenamebar.h"
#include "live/tilepicture.h"
#include "common/liveresources.h"
#include "streams/zelostreambase.h"

IPCTileWidget::IPCTileWidget(QWidget* parent) : VideoTile(parent)
{
    // Frames cross from the stream's thread.
    qRegisterMetaType<ZeloFrame>("ZeloFrame");
    LiveResources::init();
    // A fresh id names this tile to the stream, both when it starts and in every ePTZ command.
    state().tileId = QUuid::createUuid();

    picture = new TilePicture(this);
    menu = new TileMenu(TileMenu::IpCamera, nullptr, this);
    nameBar.reset(new TileNameBar(this));
    nameBar->showPtzIcon(false);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(picture);
    box->addLayout(nameBar->layout());
    setLabel(QStringLiteral(" "));
}

IPCTileWidget::~IPCTileWidget()
{
    // Closing the dialog through handlePTZ also turns ePTZ off on the stream. It has to run before
    // closeStream, while the stream pointer is still set.
    if (ptzDialog)
        handlePTZ(PTZDLG_TYPE_DONE, 0, 0, true);
    closeStream();
}

bool IPCTileWidget::displayCamera(int camnum, ZeloStreamBase* stream)
{
    // -1 is the empty marker, so it is refused and the current stream stays on show.
    if (camnum == -1)
        return false;
    // The old stream's connections are cut first, so its frames stop reaching this tile.
    if (ipcStream)
        closeStream();
    state().cameraNumber = camnum;
    ipcStream = stream;
    // A new stream starts out uninterrupted, so its first interruption raises the notice again.
    state().isInterrupted = false;
    if (stream) {
        // The connections are kept so that closeStream cuts exactly these and leaves any other
        // receivers of the stream alone.
        ipcConnections << connect(stream, &ZeloStreamBase::nextFrame, this, &IPCTileWidget::receiveFrame)
                       << connect(stream, &ZeloStreamBase::streamInterrupted, this, &IPCTileWidget::streamInterrupted)
                       << connect(stream, &ZeloStreamBase::streamConnected, this, &IPCTileWidget::streamReconnected);
    }
    // The tile counts as live even when startStream skips (hidden tile) or fails. shown() starts a
    // hidden tile's stream later, and the result here is true either way.
    state().tileState = TILE_STATE_LIVE;
    startStream();
    return true;
}

bool IPCTileWidget::startStream()
{
    if (!ipcStream || !state().tileVisible)
        return false;
    // Success means only that the stream answered ERR_NONE.
    return ipcStream->startStream(state().tileId.toString()) == ZeloEnum::ERR_NONE;
}

bool IPCTileWidget::closeStream()
{
    // The tile state is reset even when no stream is held; the false result just reports that
    // there was none.
    state().tileState = 0;
    state().streamStarted = false;
    if (!ipcStream)
        return false;
    for (const QMetaObject::Connection& c : std::as_const(ipcConnections))
        disconnect(c);
    ipcConnections.clear();
    // Only the pointer is dropped; the window stops and releases the stream.
    ipcStream = nullptr;
    return true;
}

void IPCTileWidget::clearDisplay()
{
    // An empty tile is left as it is.
    if (state().cameraNumber == -1)
        return;
    state().cameraNumber = -1;
    state().tileState = 0;
    state().streamStarted = false;
    state().isInterrupted = false;
    setLabel(QStringLiteral(" "));
    picture->showBlank();
    // This makes getPixmap return a null pixmap until a new frame arrives.
    state().pictureShown = false;
}

// --- picture and name --------------------------------------------------------------

void IPCTileWidget::receiveFrame(ZeloFrame frame)
{
    // clearDisplay does not disconnect the stream, so frames that still arrive after it are
    // dropped here.
    if (state().cameraNumber == -1)
        return;
    state().pictureShown = true;
    picture->showFrame(frame);
}

QPixmap IPCTileWidget::getPixmap() const
{
    return state().pictureShown ? picture->snapshot() : QPixmap();
}

QString IPCTileWidget::nameText() const
{
    return nameBar->text();
}

void IPCTileWidget::setLabel(const QString& text)
{
    nameBar->setText(text);
    setStatusTip(text);
}

void IPCTileWidget::setSelected(bool select)
{
    state().selected = select;
    applyColours();
}

void IPCTileWidget::applyColours(const QString& highlight)
{
    // An empty highlight falls back to the selection: selected gives yellow, unselected gives
    // gray. The "blue" from showPTZ wins over both.
    const QString colour = !highlight.isEmpty() ? highlight : QLatin1String(state().selected ? "yellow" : "gray");
    picture->setBoxColour(colour);
    nameBar->setColour(colour);
}

void IPCTileWidget::streamInterrupted()
{
    // One notice per interruption: the stream retries on its own and says
    // so again and again until it is back.
    if (state().isInterrupted)
        return;
    state().isInterrupted = true;
    Prompter::instance().inform(
        nullptr, tr("Could Not Connect To Camera"),
        tr("The camera is either unreachable in this network or not responding. To view video, camera must be "
           "configured for the local network."));
}

void IPCTileWidget::streamReconnected()
{
    // The flag is cleared so the next interruption is reported again, and the status tip goes back
    // to the name.
    state().isInterrupted = false;
    setStatusTip(nameText());
}

// --- electronic PTZ ----------------------------------------------------------------

void IPCTileWidget::showPTZ(int tilenum, int camnum, bool eptz)
{
    // Only ePTZ requests for tile 0 and for the camera on show are taken; any other request is
    // ignored.
    if (!eptz || tilenum != tileNumber || camnum != state().cameraNumber)
        return;
    // An open dialog is closed first so that only one exists. This briefly turns ePTZ off; the
    // lines below turn it on again.
    if (ptzDialog)
        handlePTZ(PTZDLG_TYPE_DONE, 0, 0, true);
    ptzDialog = new PTZDialog(true, this);
    applyColours(QStringLiteral("blue"));
    connect(ptzDialog.data(), &PTZDialog::handlePTZ, this, &IPCTileWidget::handlePTZ);
    ptzDialog->show();
    ptzDialog->raise();
    ptzDialog->activateWindow();
    if (ipcStream)
        ipcStream->enableEPTZ(true);
}

PTZDialog* IPCTileWidget::openPTZDialog() const
{
    return ptzDialog;
}

void IPCTileWidget::closePtzDialog()
{
    // The colours are restored even when no dialog is open.
    applyColours();
    if (!ptzDialog)
        return;
    // The field is cleared and the signal cut before hiding, so nothing the dialog emits while
    // going away comes back into handlePTZ.
    PTZDialog* dialog = ptzDialog;
    ptzDialog = nullptr;
    disconnect(dialog, &PTZDialog::handlePTZ, this, &IPCTileWidget::handlePTZ);
    dialog->hide();
    // deleteLater is needed because this can run inside the dialog's own handlePTZ signal;
    // deleting the dialog at once would destroy the sender mid-emit.
    dialog->deleteLater();
}

void IPCTileWidget::handlePTZ(int op, int arg, int cntl, bool eptz)
{
    if (!eptz)
        return;
    if (op == PTZDLG_TYPE_DONE) {
        closePtzDialog();
        if (ipcStream)
            ipcStream->enableEPTZ(false);
        return;
    }
    // Operations outside the pan-tilt..iris range are ignored.
    if (op < PTZDLG_TYPE_PAN_TILT || op > PTZDLG_TYPE_IRIS)
        return;
    // Any control value other than stop starts the movement in the direction PTZDialog::direction
    // gives.
    if (ipcStream)
        ipcStream->executeEPTZCommand(state().tileId.toString(), PTZDialog::direction(op, arg),
                                      cntl == ZeloEnum::PTZ_OP_STOP ? ZeloEnum::PTZ_OP_STOP : ZeloEnum::PTZ_OP_START);
}

// --- mouse and drag ----------------------------------------------------------------

QMimeData* IPCTileWidget::dragData() const
{
    auto* mime = new QMimeData;
    // The text is "Tile: 0". dropped reacts only to "IPCDrop: ", so dropping the tile on itself
    // does nothing.
    mime->setText(QStringLiteral("Tile: %1").arg(tileNumber));
    return mime;
}

QPixmap IPCTileWidget::dragPicture() const
{
    return QIcon(QStringLiteral(":/highResCam.png")).pixmap(30, 30);
}

void IPCTileWidget::droppedNowhere()
{
    // clearTile reaches the panel, which may delete this tile. The guard stops the tile state from
    // being touched after that, and the display is cleared only if the receivers left it showing.
    QPointer<IPCTileWidget> self(this);
    emit clearTile();
    if (self && state().cameraNumber != -1)
        clearDisplay();
}

bool IPCTileWidget::acceptsDrag(const QDropEvent* event) const
{
    // Any plain text is accepted while hovering; dropped does the filtering.
    return event->mimeData()->hasFormat(QStringLiteral("text/plain"));
}

void IPCTileWidget::dropped(const QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    // Only SRWidget's drops carry this prefix. The panel reads the selected row itself, so the
    // text itself carries nothing more.
    if (text.startsWith(QLatin1String("IPCDrop: ")))
        emit dropReceived(text, tileNumber);
}

bool IPCTileWidget::showMenu(const QPoint& globalPos)
{
    // An empty tile opens no menu and reports false.
    if (state().cameraNumber == -1)
        return false;
    menu->popUp(this, globalPos);
    return true;
}

TileMenuFace::Camera IPCTileWidget::menuCamera() const
{
    Camera camera;
    // Only the IP camera number is filled in.
    camera.ipCamera = state().cameraNumber;
    return camera;
}

void IPCTileWidget::showPtzControls(bool)
{
    // The flag is ignored, since this tile offers ePTZ only.
    showPTZ(tileNumber, state().cameraNumber, true);
}

// --- visibility ----------------------------------------------------------------------

void IPCTileWidget::shown()
{
    // The stream is started again each time the tile is shown while a camera is assigned; hiding
    // the tile does not stop it.
    if (state().cameraNumber != -1)
        startStream();
}
