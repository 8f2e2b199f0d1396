/*
 * Builds a video tile of a grid: a picture area above a name bar, plus the stream control,
 * playback, PTZ and audio parts that share the tile's state and reach back to the tile as their
 * TileView. Frames flow from receiveFrame into the stream control, which returns them through
 * showFrame to the picture, counting only those the picture accepted. The queries combine the
 * stream control's recorder, setup and camera flags with the playback part's pending context into
 * answers such as ready, connected, displayed and camera-ready. Audio goes through the tile's
 * owner when there is one, otherwise straight to the audio part. The destructor blocks signals
 * first, then stops polling, PTZ and audio before giving the stream back and dropping the
 * recorder's connections.
 */
#include "live/tilewidget.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include "QsLog.h"
#include "recorders/dvrstream.h"
#include "protocol/zelodvrproxy.h"
#include "recorders/recorderdirectory.h"
#include "common/liveresources.h"
#include "live/ptzdialog.h"
#include "live/tilepicture.h"
#include "live/tileaudio.h"
#include "live/tilenamebar.h"
#include "live/tileowner.h"
#include "live/tileplayback.h"
#include "live/tilenotices.h"
#include "live/tileptz.h"
#include "live/tilestreamcontrol.h"
#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

TileWidget::TileWidget(QWidget* parent) : VideoTile(parent)
{
    LiveResources::init();
    state().tileId = QUuid::createUuid();
    // Null when the parent is no TileOwner; every use of the owner in this file checks for that
    // first.
    state().owner = dynamic_cast<TileOwner*>(parent);

    imageLabel = new TilePicture(this);
    connect(imageLabel, &TilePicture::resized, this, &TileWidget::reportDisplaySize);

    nameBar.reset(new TileNameBar(this));
    connect(nameBar->audioButton(), &QPushButton::clicked, this, &TileWidget::audioButtonClicked);

    QVBoxLayout* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(imageLabel);
    box->addLayout(nameBar->layout());
    setLayout(box);

    // The stream control is made first because playback and PTZ take a reference to it;
    // setPlayback then closes the loop before any part is used.
    streamCtl = new TileStreamControl(this, state(), *this);
    playbackCtl = new TilePlayback(this, state(), *this, *streamCtl);
    streamCtl->setPlayback(playbackCtl);
    ptz = new TilePtz(this, state(), *this, *streamCtl);
    audio = new TileAudio(this);
    // Stops with the tile's own tile and camera numbers, so the matching checks in stopAudioStream
    // always pass.
    connect(audio, &TileAudio::networkError, this, [this] {
        QLOG_ERROR() << "Audio network error!!!";
        stopAudioStream(tileNumber, state().cameraNumber, streamCtl->isHighResolution(), 0);
    });
    // What the parts tell the tile's callers.
    connect(streamCtl, &TileStreamControl::removedCamera, this, &TileWidget::removedCamera);
    connect(playbackCtl, &TilePlayback::removedCamera, this, &TileWidget::removedCamera);

    // The tile owns the movie and deletes it in the destructor; showLoading starts it and the
    // first shown frame stops it.
    loadingMovie = new QMovie(QStringLiteral(":/loading.gif"));
}

TileWidget::~TileWidget()
{
    // Owners may be half destroyed by now: nothing reaches them any more.
    blockSignals(true);
    playbackCtl->blockSignals(true);
    // Stops the login timer so it never polls a tile that is being destroyed.
    streamCtl->stopLoginWait();
    ptz->finish();
    if (audio->isPlaying())
        stopAudioStream(tileNumber, state().cameraNumber, streamCtl->isHighResolution(), 0);
    // Every occupied tile gives its stream back, started or not, and a
    // setup still unanswered is closed on the recorder.
    if (isOccupied())
        streamCtl->closeStream();
    // Dropped only after the stream is given back, so closeStream still runs with the recorder
    // connected.
    streamCtl->disconnectProxy();
    delete loadingMovie;
}

int TileWidget::framesPainted() const
{
    return imageLabel->framesPainted();
}

QRect TileWidget::pictureArea() const
{
    const QRect inner = imageLabel->contentsRect();
    // The label's contents rect is in the label's own coordinates; mapping its corner gives the
    // same area in the tile's coordinates.
    return QRect(imageLabel->mapTo(this, inner.topLeft()), inner.size());
}

QString TileWidget::tileMimeType()
{
    return QStringLiteral("application/x-zelo-tile");
}

// --- queries -----------------------------------------------------------------

bool TileWidget::ready() const
{
    // False both without a recorder and while the recorder is not yet ready.
    return streamCtl->recorder() && streamCtl->recorder()->isReady();
}

bool TileWidget::isConnected() const
{
    return ready() && !streamCtl->cameraOffline() && !streamCtl->cameraRemoved();
}

bool TileWidget::isLive() const
{
    // Live when not in playback at all, or when the playback flag comes together with the live
    // flag.
    return !(state().tileState & TILE_STATE_PLAYBACK) || (state().tileState & TILE_STATE_LIVE);
}

bool TileWidget::isVideoDisplayed() const
{
    return isOccupied() && isConnected() && state().streamStarted;
}

bool TileWidget::streamUnderConstruction() const
{
    return streamCtl->isSetupPending() || playbackCtl->isContextPending();
}

bool TileWidget::streamUnderConstruction(DvrProxy* p) const
{
    // Only answers for the given recorder: a null pointer or another tile's recorder gives false,
    // even while a setup is pending.
    return p && p == streamCtl->recorder() && (streamCtl->isSetupPending() || playbackCtl->isContextPending());
}

bool TileWidget::isCameraOnline() const
{
    // coreOf may give null (no recorder), which makes the camera count as not online.
    ZeloDvrProxy* core = coreOf(streamCtl->recorder());
    return core && isOccupied() && core->cameras().cameraStatus(state().cameraNumber) == CAM_STATUS_ONLINE;
}

bool TileWidget::isCameraReady() const
{
    return isOccupied() && ready() && !streamCtl->isSetupPending() && !playbackCtl->isContextPending() &&
           !state().isInterrupted && !streamCtl->isWaitingForLogin() && !streamCtl->cameraRemoved() &&
           !streamCtl->cameraOffline();
}

bool TileWidget::hasLivePtz() const
{
    ZeloDvrProxy* core = coreOf(streamCtl->recorder());
    return core && isOccupied() && (state().tileState & TILE_STATE_LIVE) &&
           (core->cameras().cameraFlags(state().cameraNumber) & ZeloProtocol::CAMFLAG_PAN_TILT);
}

bool TileWidget::cameraHasAudio() const
{
    ZeloDvrProxy* core = coreOf(streamCtl->recorder());
    return core && isOccupied() && core->isCameraSupportAudio(state().cameraNumber, streamCtl->isHighResolution());
}

TileMenuFace::Camera TileWidget::menuCamera() const
{
    Camera camera;
    camera.recorderCamera = streamCtl->key();
    return camera;
}

bool TileWidget::isAudioPlaying() const
{
    return audio->isPlaying();
}

void TileWidget::showPtzControls(bool electronic)
{
    ptz->show(electronic);
}

int TileWidget::gridDimension() const
{
    return state().owner ? state().owner->tileGridDimension() : 1;
}

QPixmap TileWidget::getPixmap() const
{
    // A null pixmap until a frame has been shown since the last blank, broken or loading picture.
    return state().pictureShown ? imageLabel->snapshot() : QPixmap();
}

QString TileWidget::getCameraName() const
{
    // Empty until the recorder is ready, since the camera list comes from its core.
    return ready() ? streamCtl->recorder()->coreProxy()->cameras().cameraName(state().cameraNumber) : QString();
}

QString TileWidget::getTileName() const
{
    if (!streamCtl->recorder())
        return QString();
    // Example: recorder "DVR1" with camera "Door" gives "DVR1_Door"; before the recorder is ready
    // it gives "DVR1_".
    return streamCtl->recorder()->deviceName() + QLatin1Char('_') + getCameraName();
}

QString TileWidget::nameText() const
{
    return nameBar->text();
}

DvrProxy::StreamResolution TileWidget::resolution() const
{
    // Follows only the stream control's high-resolution flag, so it is one of two values whatever
    // the grid's size.
    return streamCtl->isHighResolution() ? DvrProxy::STREAM_RES_HIGH : DvrProxy::STREAM_RES_LOW;
}

// --- presentation --------------------------------------------------------------

void TileWidget::setTileStatusTip(const QString& tip)
{
    const QString before = statusTip();
    setStatusTip(tip);
    // Nothing to refresh when the tip is unchanged, or when there was no earlier tip the status
    // bar could be showing.
    if (tip == before || before.isEmpty())
        return;
    // Qt shows a widget's tip when the pointer enters it and leaves it up
    // until the pointer moves on.
    auto* main = qobject_cast<QMainWindow*>(window());
    QStatusBar* bar = main ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // The bar still showing the old tip means the pointer is over this tile; sending the event to
    // the main window replaces that message at once.
    if (bar && bar->currentMessage() == before) {
        QStatusTipEvent event(tip);
        QCoreApplication::sendEvent(main, &event);
    }
}

void TileWidget::setLabel(const QString& text)
{
    nameBar->setText(text);
    setTileStatusTip(text);
}

void TileWidget::setNameWithSuffix(const QString& suffix)
{
    if (!streamCtl->recorder())
        return;
    // Example: "DVR1: Door (LIVE)"; with no recorder the label is left as it was.
    setLabel(streamCtl->recorder()->deviceName() + QStringLiteral(": ") + getCameraName() + suffix);
}

void TileWidget::updateName()
{
    if (!streamCtl->recorder())
        return;
    setNameWithSuffix(getModeString());
}

QString TileWidget::getModeString() const
{
    // The order of the tests decides which state wins: removed beats a playback error, and offline
    // is shown only when the tile is not in playback.
    if (state().tileState & TILE_STATE_CAMERA_REMOVED)
        return tr(" CAMERA REMOVED");
    if (state().tileState & TILE_STATE_PLAYBACK_ERROR)
        return tr(" ... connecting");
    if ((state().tileState & 9) == 1)
        return tr(" (LIVE)");
    if (state().tileState & TILE_STATE_PLAYBACK) {
        switch (playbackCtl->getDisplayedSpeed()) {
        case DSPEED_STOPPED: return tr(" (STOP)");
        case DSPEED_NORMAL: return tr(" (PLAY)");
        case DSPEED_HALF: return tr(" (1/2)");
        case DSPEED_QUARTER: return tr(" (1/4)");
        case DSPEED_EIGHTH: return tr(" (1/8)");
        case DSPEED_SIXTEENTH: return tr(" (1/16)");
        // A speed without a word of its own shows its number, e.g. a speed of 2 gives " (2)".
        default: return tr(" (%1)").arg(playbackCtl->getDisplayedSpeed());
        }
    }
    if (state().tileState & TILE_STATE_CAMERA_OFFLINE)
        return tr(" CAMERA OFFLINE");
    // A single space, so the label always ends after the camera name with a space.
    return QStringLiteral(" ");
}

void TileWidget::showNameBar(bool show)
{
    nameBar->showBar(show);
}

void TileWidget::showAudioIcon(bool show)
{
    nameBar->showAudioIcon(show);
}

void TileWidget::showPTZIcon(bool show)
{
    nameBar->showPtzIcon(show);
}

void TileWidget::applyFrameStyle()
{
    // The one place the selection colour is chosen; temporaryHighlight(false) calls it to put the
    // frame back.
    const QString colour = QLatin1String(state().selected ? "yellow" : "gray");
    imageLabel->setBoxColour(colour);
    nameBar->setColour(colour);
}

void TileWidget::setSelected(bool select)
{
    state().selected = select;
    applyFrameStyle();
}

void TileWidget::temporaryHighlight(bool on, int colour)
{
    if (!on) {
        applyFrameStyle();
        return;
    }
    const char* name = nullptr;
    switch (colour) {
    case TILE_HIGHLIGHT_RED: name = "red"; break;
    case TILE_HIGHLIGHT_GREEN: name = "green"; break;
    case TILE_HIGHLIGHT_BLUE: name = "blue"; break;
    // An unknown colour leaves the frame exactly as it is.
    default: return;
    }
    imageLabel->setBoxColour(QLatin1String(name));
    nameBar->setColour(QLatin1String(name));
}

void TileWidget::setBlankBackground()
{
    imageLabel->showBlank();
    // Marks the picture as gone, so getPixmap returns null and the next frame stops the loading
    // movie.
    state().pictureShown = false;
}

void TileWidget::showBrokenPicture()
{
    imageLabel->showBroken();
    state().pictureShown = false;
}

void TileWidget::showLoading()
{
    // The old video is cleared first so the movie is not shown over the last frame.
    imageLabel->clearVideo();
    imageLabel->setMovie(loadingMovie);
    loadingMovie->start();
    state().pictureShown = false;
}

void TileWidget::receiveFrame(ZeloFrame frame)
{
    streamCtl->frameArrived(frame);
}

bool TileWidget::showFrame(ZeloFrame frame)
{
    // The first frame after a blank or loading picture stops the movie even when this frame is
    // then refused.
    if (!state().pictureShown) {
        state().pictureShown = true;
        loadingMovie->stop();
    }
    // Frames for an empty tile or a removed or offline camera are dropped and not counted.
    if (!isOccupied() || streamCtl->cameraRemoved() || streamCtl->cameraOffline())
        return false;
    if (!imageLabel->showFrame(frame))
        return false;
    ++shownCount;
    return true;
}

void TileWidget::stopLoading()
{
    loadingMovie->stop();
}

void TileWidget::finishPtz()
{
    ptz->finish();
}

void TileWidget::reportDisplaySize()
{
    // Called whenever the picture resizes; without a stream the size is only reported later.
    if (streamCtl->stream())
        streamCtl->stream()->setDisplaySize(imageLabel->contentsRect().size());
}

void TileWidget::clearInternalState()
{
    // Resets the stream control's members without closing anything on the recorder.
    streamCtl->resetMembers();
    loadingMovie->stop();
}

// --- audio -------------------------------------------------------------------------------

void TileWidget::audioButtonClicked()
{
    playAudio(!audio->isPlaying());
}

void TileWidget::playAudio(bool play)
{
    // With an owner, the owner decides and calls back; without one the tile starts or stops its
    // own audio with its own numbers.
    if (state().owner) {
        if (play)
            state().owner->startTileAudio(tileNumber, state().cameraNumber);
        else
            state().owner->stopTileAudio(tileNumber, state().cameraNumber);
    } else if (play) {
        startAudioStream(tileNumber, state().cameraNumber, streamCtl->isHighResolution(), 0);
    } else {
        stopAudioStream(tileNumber, state().cameraNumber, streamCtl->isHighResolution(), 0);
    }
}

void TileWidget::startAudioStream(int tn, int cn, bool highRes, int)
{
    // Requests for another tile or camera, without a recorder, or with the tile neither live nor
    // in playback are ignored.
    if (tn != tileNumber || cn != state().cameraNumber || !streamCtl->recorder() ||
        !(state().tileState & (TILE_STATE_LIVE | TILE_STATE_PLAYBACK)))
        return;
    if (audio->isPlaying())
        return;
    // In playback the audio follows the playback context; live audio is started with no context.
    ZeloStreamContextBase* playback = (state().tileState & TILE_STATE_PLAYBACK) ? playbackCtl->context() : nullptr;
    // On failure only the status tip and a notice shown once per key change; the name bar and the
    // started signal stay untouched.
    if (!audio->start(streamCtl->recorder(), playback, state().tileState & TILE_STATE_LIVE, state().cameraNumber, highRes)) {
        setTileStatusTip(tr("No audio output device: the video goes on without sound."));
        TileNotices::notifyOnce(this, QStringLiteral("no-audio-device"), tr("Audio"),
                                tr("No audio output device is available. The video goes on without sound."), QString(),
                                false);
        return;
    }
    nameBar->setAudioPlaying(true);
    emit tileStartedPlayingAudio(tileNumber);
}

void TileWidget::stopAudioStream(int tn, int cn, bool highRes, int)
{
    // Only stops audio that plays for this tile's own tile and camera numbers.
    if (!audio->isPlaying() || tn != tileNumber || cn != state().cameraNumber)
        return;
    audio->stop(streamCtl->recorder(), (state().tileState & TILE_STATE_PLAYBACK) ? playbackCtl->context() : nullptr,
                state().cameraNumber, highRes);
    nameBar->setAudioPlaying(false);
    emit tileStoppedPlayingAudio();
}

void TileWidget::stopAudioIfPlaying()
{
    if (audio->isPlaying())
        stopAudioStream(tileNumber, state().cameraNumber, streamCtl->isHighResolution(), 0);
}

// --- mouse, drag and drop ---------------------------------------------------------------

// The full-screen tile: a press of any button but the right one, or of the
// right one before its recorder is ready, closes the window; none while its
// stream is being set up.
bool TileWidget::takePress(QMouseEvent* event)
{
    if (!fullscreenTile)
        return false;
    // Returns true for every press on the full-screen tile, so the press is used up even when no
    // click is emitted.
    if (!streamCtl->isSetupPending() && !playbackCtl->isContextPending() &&
        (event->button() != Qt::RightButton || !ready()))
        emit clicked();
    return true;
}

void TileWidget::leftDoubleClicked()
{
    // Selection toggles even when the camera is not ready; only the full-screen step needs a ready
    // camera.
    toggleSelection();
    if (!isCameraReady())
        return;
    // Playback tiles ask through a signal with their camera key; live tiles ask the owner, and do
    // nothing without one.
    if (state().tileState & TILE_STATE_PLAYBACK)
        emit tileFullScreenSignal(tileNumber, streamCtl->key());
    else if (state().owner)
        state().owner->showTileFullscreen(tileNumber);
}

QMimeData* TileWidget::dragData() const
{
    auto* mime = new QMimeData;
    // The text is what dropped() rebuilds for a tile source, e.g. "Tile: 3"; the custom format
    // carries the bare number.
    mime->setText(QStringLiteral("Tile: %1").arg(tileNumber));
    mime->setData(tileMimeType(), QByteArray::number(tileNumber));
    return mime;
}

QPixmap TileWidget::dragPicture() const
{
    return QPixmap(QStringLiteral(":/lowResCam.png")).scaled(30, 30);
}

// Dragged off the grid: a playback grid tells its owner, a live tile gives
// up its video (not while its stream is being set up).
void TileWidget::droppedNowhere()
{
    if (!isOccupied() || streamCtl->isSetupPending() || playbackCtl->isContextPending())
        return;
    if (state().owner && state().owner->isPlaybackGrid()) {
        emit dropOutsideATile(tileNumber);
    } else {
        streamCtl->clearDisplay();
        emit sessionModified();
    }
}

bool TileWidget::acceptsDrag(const QDropEvent* event) const
{
    if (fullscreenTile)
        return false;
    QObject* source = event->source();
    if (event->mimeData()->hasFormat(tileMimeType())) {
        const TileWidget* from = qobject_cast<const TileWidget*>(source);
        // Tiles may only be dragged between tiles of the same, non-null owner.
        return from && state().owner && from->state().owner == state().owner;
    }
    // Other drags are accepted only from the recorders' device tree, taken from the owner or else
    // from the stream control.
    RecorderDirectory* directory = state().owner ? state().owner->tileRecorders() : streamCtl->directory();
    if (!directory || !source)
        return false;
    return directory->isDeviceTree(source);
}

void TileWidget::dropped(const QDropEvent* event)
{
    const TileWidget* from = qobject_cast<const TileWidget*>(event->source());
    // A tile source is rebuilt as "Tile: n" from its own number instead of trusting the dragged
    // text.
    if (from && event->mimeData()->hasFormat(tileMimeType()))
        emit dropReceived(QStringLiteral("Tile: %1").arg(from->tileNumber), tileNumber);
    else
        emit dropReceived(event->mimeData()->text(), tileNumber);
}

bool TileWidget::showMenu(const QPoint& globalPos)
{
    if (!tileMenu)
        return false;
    tileMenu->popUp(this, globalPos);
    return true;
}

void TileWidget::shown()
{
    // Becoming visible starts the stream again for an occupied tile.
    if (isOccupied())
        streamCtl->startStream();
}

void TileWidget::hidden()
{
    // Only a stream that was started is stopped when the tile is hidden.
    if (isOccupied() && state().streamStarted)
        streamCtl->stopStream();
}
