#include "live/tilestreamcontrol.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>

#include <cstdio>

#include "live/tileaudio.h"
#include "live/tileowner.h"
#include "live/tileplayback.h"
#include "live/tileptz.h"
#include "live/tilewidget.h"
#include "recorders/dvrstream.h"
#include "recorders/recorderdirectory.h"

using namespace ZeloEnum;

namespace {
int loginPollMs = 100;

DvrProxy* lookUpProxy(RecorderDirectory* directory, int cameraKey)
{
    if (!directory || cameraKey < 1000 || cameraKey % 1000 == 0)
        return nullptr;
    return directory->recorderProxy(cameraKey / 1000 * 1000);
}

void reportMissingProxy()
{
    std::fputs("TileWidget: null proxy - ignoring camera assignment. Unexpected!\n", stderr);
}
} // namespace

TileStreamControl::TileStreamControl(TileWidget* tile) : QObject(tile), tile(tile), loginTimer(new QTimer(this))
{
    connect(loginTimer, &QTimer::timeout, this, [this] {
        if (!waitingForLogin) {
            loginTimer->stop();
            return;
        }
        if (this->tile->tileVisible && this->tile->ready()) {
            loginTimer->stop();
            proxyFixed();
        }
    });
}

void TileStreamControl::setLoginPollMs(int ms)
{
    loginPollMs = ms > 0 ? ms : 100;
}

void TileStreamControl::connectProxy()
{
    disconnectProxy();
    if (!dvrProxy)
        return;
    DvrProxy* p = dvrProxy;
    proxyConnections << connect(p, &DvrProxy::connectionClosed, this, &TileStreamControl::clearDisplayPhaseOne)
                     << connect(p, &DvrProxy::connectionClosedPhaseTwo, this, &TileStreamControl::clearDisplay)
                     << connect(p, &DvrProxy::cameraRemoved, this, &TileStreamControl::removeCamera)
                     << connect(p, &DvrProxy::cameraAdded, this, &TileStreamControl::addCamera)
                     << connect(p, &DvrProxy::cameraStatusChanged, this, &TileStreamControl::changedCameraStatus)
                     << connect(p, &DvrProxy::cameraNameChanged, this, &TileStreamControl::cameraNameChanged)
                     << connect(p, &DvrProxy::dvrNameChanged, this, &TileStreamControl::dvrNameChanged)
                     << connect(p, &DvrProxy::streamReady, this, &TileStreamControl::streamReady)
                     << connect(p, &DvrProxy::streamSetupFailed, this, &TileStreamControl::streamSetupFailed)
                     << connect(p, &DvrProxy::cameraPermissionChanged, this,
                                &TileStreamControl::cameraPermissionChanged)
                     // A tile waiting for the login starts at once rather than at its next poll.
                     << connect(p, &DvrProxy::dvrReady, this, [this] {
                            if (waitingForLogin && tile->tileVisible && tile->ready()) {
                                loginTimer->stop();
                                proxyFixed();
                            }
                        });
}

void TileStreamControl::disconnectProxy()
{
    for (const QMetaObject::Connection& c : proxyConnections)
        disconnect(c);
    proxyConnections.clear();
}

void TileStreamControl::connectStream()
{
    disconnectStream();
    if (!dvrStream)
        return;
    DvrStream* s = dvrStream;
    streamConnections
        << connect(s, &DvrStream::nextFrame, tile, &TileWidget::receiveFrame)
        << connect(s, &DvrStream::streamInterrupted, this, &TileStreamControl::streamInterrupted)
        << connect(s, &DvrStream::streamConnected, this, &TileStreamControl::streamReconnected)
        << connect(s, &DvrStream::streamStopped, this, &TileStreamControl::streamStopped)
        << connect(s, &DvrStream::playbackContextReady, tile->playbackCtl, &TilePlayback::playbackStreamContextReady)
        << connect(s, &DvrStream::playbackTimeUpdate, tile->playbackCtl, &TilePlayback::positionReceived)
        << connect(s, &DvrStream::playbackPositionSaved, tile->playbackCtl, &TilePlayback::positionSavedFor)
        << connect(s, &DvrStream::receivedActivityData, tile->playbackCtl, &TilePlayback::activityDataReceived);
    tile->reportDisplaySize();
}

void TileStreamControl::disconnectStream()
{
    for (const QMetaObject::Connection& c : streamConnections)
        disconnect(c);
    streamConnections.clear();
}

void TileStreamControl::stopLoginWait()
{
    loginTimer->stop();
}

void TileStreamControl::resetMembers()
{
    dvrProxy = nullptr;
    tile->cameraNumber = -1;
    cameraKey = -1;
    tile->streamStarted = false;
    dvrStream = nullptr;
    stopLoginWait();
    setupPending = false;
    setupFailed = false;
    waitingForLogin = true;
    highResolution = false;
    playbackSupported = false;
    tile->tileState = 0;
    tile->isInterrupted = false;
    isRemoved = false;
    isOffline = false;
    tile->pictureShown = false;
    tile->playbackCtl->reset();
}

void TileStreamControl::requestSetup(bool forPlayback)
{
    tile->setNameWithSuffix(TileWidget::tr(" ... connecting"));
    setupPending = true;
    setupFailed = false;
    const bool twoByTwo = tile->owner && tile->owner->tileGridDimension() == 2;
    dvrProxy->setupStream(tile->cameraNumber, tile->resolution(), requestId, forPlayback, twoByTwo);
}

bool TileStreamControl::displayCamera(int key, RecorderDirectory* directory, bool highRes, bool forPlayback)
{
    if (key == -1)
        return true;
    if (tile->isOccupied())
        clearDisplay();
    dvrStream = nullptr;
    recorders = directory;
    DvrProxy* p = lookUpProxy(directory, key);
    if (!p) {
        dvrProxy = nullptr;
        reportMissingProxy();
        return false;
    }
    dvrProxy = p;
    cameraKey = key;
    tile->cameraNumber = key % 1000 - 1;
    highResolution = highRes;
    playbackSupported = (p->featuresSupported() & 0x02) != 0;
    connectProxy();
    tile->showBrokenPicture();

    if (p->ready) {
        waitingForLogin = false;
        const int status = p->cameraStatus(tile->cameraNumber);
        if (status == CAM_STATUS_OFFLINE && !forPlayback) {
            isOffline = true;
            tile->tileState = TILE_STATE_CAMERA_OFFLINE;
            tile->updateName();
            return false;
        }
        if (status == CAM_STATUS_UNKNOWN) {
            isRemoved = true;
            tile->tileState = TILE_STATE_CAMERA_REMOVED;
            tile->updateName();
            return false;
        }
        requestSetup(forPlayback);
        return false;
    }
    waitingForLogin = true;
    dvrStream = nullptr;
    tile->playbackCtl->forgetContext();
    tile->streamStarted = false;
    tile->setLabel(p->deviceName + TileWidget::tr(": connecting to NVR...."));
    // The login wait: a timer of this tile, polling until the tile is shown
    // and its recorder is logged in.
    loginTimer->start(loginPollMs);
    return false;
}

bool TileStreamControl::displayCamera(int key, RecorderDirectory* directory, bool highRes, DvrStream* stream,
                               int stateBits)
{
    if (key == -1) {
        if (stream)
            stream->close();
        return false;
    }
    if (tile->isOccupied())
        clearDisplay();
    recorders = directory;
    DvrProxy* p = lookUpProxy(directory, key);
    if (!p) {
        dvrProxy = nullptr;
        reportMissingProxy();
        if (stream)
            stream->close();
        return false;
    }
    dvrProxy = p;
    cameraKey = key;
    tile->cameraNumber = key % 1000 - 1;
    highResolution = highRes;
    playbackSupported = (p->featuresSupported() & 0x02) != 0;
    connectProxy();
    tile->showBrokenPicture();

    if (!p->ready) {
        if (stream)
            stream->close();
        waitingForLogin = true;
        dvrStream = nullptr;
        tile->playbackCtl->forgetContext();
        tile->streamStarted = false;
        tile->tileState = 0;
        tile->setLabel(p->deviceName + TileWidget::tr(": connecting to NVR...."));
        loginTimer->start(loginPollMs);
        return false;
    }
    waitingForLogin = false;
    tile->tileState = stateBits;
    isRemoved = stateBits & TILE_STATE_CAMERA_REMOVED;
    tile->isInterrupted = stateBits & TILE_STATE_PLAYBACK_ERROR;
    isOffline = stateBits & TILE_STATE_CAMERA_OFFLINE;
    if (stream) {
        dvrStream = stream;
        tile->frameFormat = stream->streamFormat();
        tile->updateName();
        connectStream();
        startStream();
        if (stateBits & (TILE_STATE_CAMERA_REMOVED | TILE_STATE_CAMERA_OFFLINE | TILE_STATE_PLAYBACK_ERROR)) {
            tile->showBrokenPicture();
        } else {
            ZeloFrame last;
            if (stream->getLastFrame(last) == 0)
                tile->updateImage(last, tile->frameFormat);
            else
                tile->showBrokenPicture();
        }
    } else {
        dvrStream = nullptr;
        tile->playbackCtl->forgetContext();
        QString suffix;
        if (isRemoved)
            suffix = TileWidget::tr(" CAMERA REMOVED");
        else if (isOffline)
            suffix = TileWidget::tr(" CAMERA OFFLINE");
        tile->setNameWithSuffix(suffix);
    }
    return false;
}

bool TileStreamControl::displayCameraInPlayback(int key, RecorderDirectory* directory, bool highRes, TileWidget* source)
{
    if (key == -1 || !source)
        return true;
    if (tile->isOccupied())
        clearDisplay();
    recorders = directory;
    DvrProxy* p = lookUpProxy(directory, key);
    if (!p) {
        dvrProxy = nullptr;
        reportMissingProxy();
        return false;
    }
    dvrProxy = p;
    cameraKey = key;
    tile->cameraNumber = key % 1000 - 1;
    highResolution = highRes;
    if (!(p->featuresSupported() & 0x02)) {
        playbackSupported = false;
        return false;
    }
    playbackSupported = true;
    connectProxy();
    tile->showBrokenPicture();
    if (!p->ready)
        return false;
    waitingForLogin = false;
    requestSetup(true);
    tile->playbackCtl->continueFrom(source);
    return true;
}

void TileStreamControl::proxyFixed()
{
    if (!tile->isOccupied() || !waitingForLogin || !tile->ready())
        return;
    stopLoginWait();
    playbackSupported = (dvrProxy->featuresSupported() & 0x02) != 0;
    waitingForLogin = false;
    const int status = dvrProxy->cameraStatus(tile->cameraNumber);
    if (status == CAM_STATUS_OFFLINE) {
        isOffline = true;
        tile->tileState = TILE_STATE_CAMERA_OFFLINE;
        tile->updateName();
    } else if (status == CAM_STATUS_UNKNOWN) {
        isRemoved = true;
        tile->tileState = TILE_STATE_CAMERA_REMOVED;
        tile->updateName();
    } else {
        requestSetup(false);
    }
}

void TileStreamControl::streamReady(int camera, DvrProxy::StreamResolution res, QString whichStream)
{
    if (camera != tile->cameraNumber || res != tile->resolution() || !setupPending || whichStream != requestId)
        return;
    setupPending = false;
    setupFailed = false;
    tile->tileState = TILE_STATE_LIVE;
    tile->updateName();
    tile->showLoading();
    if (!dvrProxy)
        return;
    if (dvrStream) {   // a handle left from an earlier answer
        disconnectStream();
        dvrStream->close();
    }
    dvrStream = new DvrStream(tile, dvrProxy, tile->cameraNumber, tile->resolution());
    connectStream();
    tile->frameFormat = dvrStream->streamFormat();
    if (!tile->playbackCtl->startOnFreshStream())
        startStream();
}

void TileStreamControl::streamSetupFailed(int camera, DvrProxy::StreamResolution res, QString whichStream, QString)
{
    if (camera != tile->cameraNumber || res != tile->resolution() || !setupPending || whichStream != requestId)
        return;
    setupPending = false;
    tile->playbackCtl->cancelContinueFromSource();
    tile->tileState = 0;
    // A failed state instead of connecting for ever; the camera's next
    // status report (or the recorder coming back) asks again.
    setupFailed = true;
    tile->showBrokenPicture();
    tile->setNameWithSuffix(TileWidget::tr(" SETUP FAILED"));
}

// --- start, stop, close ------------------------------------------------------------

bool TileStreamControl::startStream()
{
    if (tile->streamStarted)
        return true;
    if (!dvrStream || !tile->tileVisible)
        return false;
    if (!dvrStream->startStream(tile->tileId.toString()))
        return false;
    tile->streamStarted = true;
    if (dvrProxy && dvrProxy->isCameraSupportAudio(tile->cameraNumber, highResolution))
        tile->showAudioIcon(true);
    if (tile->tileState & TILE_STATE_PLAYBACK) {
        if (tile->playbackCtl->context())
            dvrStream->getCurrentPlaybackTime(tile->playbackCtl->context());
        tile->playbackCtl->startTimer();
    }
    return true;
}

bool TileStreamControl::stopStream()
{
    if (!tile->streamStarted)
        return false;
    tile->stopAudioIfPlaying();
    if (dvrProxy && dvrProxy->isCameraSupportAudio(tile->cameraNumber, highResolution))
        tile->showAudioIcon(false);
    if (tile->tileState & TILE_STATE_PLAYBACK)
        tile->playbackCtl->stopTimer();
    if (dvrStream && dvrStream->stopStream()) {
        tile->streamStarted = false;
        return true;
    }
    if (!dvrStream)
        tile->streamStarted = false;
    return false;
}

bool TileStreamControl::closeStream()
{
    tile->ptz->finish();   // ePTZ off before the stream goes
    tile->stopAudioIfPlaying();
    if (dvrStream)
        stopStream();
    if (tile->playbackCtl->context() && dvrStream)
        dvrStream->closePlayback(tile->playbackCtl->context());
    tile->playbackCtl->forgetContext();
    tile->streamStarted = false;
    tile->pictureShown = false;
    tile->tileState = 0;
    tile->playbackCtl->stopTimer();
    stopLoginWait();
    if (!dvrStream) {
        if (setupPending && dvrProxy)
            dvrProxy->closeStream(tile->cameraNumber, tile->resolution());
        setupPending = false;
        return false;
    }
    disconnectStream();
    DvrStream* stream = dvrStream;
    dvrStream = nullptr;
    setupPending = false;
    tile->playbackCtl->dropPendingContext();
    stream->close();
    return true;
}

void TileStreamControl::clearDisplay()
{
    if (!tile->isOccupied())
        return;
    closeStream();
    disconnectProxy();
    resetMembers();
    tile->loadingMovie->stop();
    tile->setLabel(QStringLiteral(" "));
    tile->setBlankBackground();
    tile->showAudioIcon(false);
}

void TileStreamControl::clearDisplayPhaseOne()
{
    if (tile->isOccupied())
        stopStream();
}

DvrStream* TileStreamControl::detachStream()
{
    if (!tile->isOccupied())
        return nullptr;
    tile->ptz->finish();
    tile->stopAudioIfPlaying();
    if (dvrStream && tile->streamStarted)
        stopStream();
    tile->streamStarted = false;
    tile->pictureShown = false;
    stopLoginWait();
    tile->playbackCtl->stopTimer();
    // A setup still unanswered is given up like closeStream gives it up.
    if (!dvrStream && setupPending && dvrProxy)
        dvrProxy->closeStream(tile->cameraNumber, tile->resolution());
    disconnectStream();
    DvrStream* stream = dvrStream;
    dvrStream = nullptr;
    disconnectProxy();
    tile->setLabel(QStringLiteral(" "));
    tile->setBlankBackground();
    tile->showAudioIcon(false);
    resetMembers();
    tile->loadingMovie->stop();
    return stream;
}

void TileStreamControl::streamInterrupted()
{
    if (tile->isInterrupted)
        return;
    tile->isInterrupted = true;
    tile->setTileStatusTip(TileWidget::tr("Stream interrupted.... attempting to repair"));
}

void TileStreamControl::streamReconnected()
{
    if (!dvrStream)
        return;
    tile->tileState &= ~TILE_STATE_PLAYBACK_ERROR;
    tile->isInterrupted = false;
    tile->frameFormat = dvrStream->streamFormat();
    tile->setTileStatusTip(tile->nameText());
    tile->updateName();
}

void TileStreamControl::streamStopped()
{
}

// --- recorder events ---------------------------------------------------------------

void TileStreamControl::removeCamera(int dvrType, int camNum)
{
    if (dvrType + camNum + 1 != cameraKey || waitingForLogin || isRemoved || !dvrProxy)
        return;
    closeStream();
    tile->showBrokenPicture();
    tile->setLabel(dvrProxy->deviceName + QStringLiteral(": ") + dvrProxy->cameraName(camNum) +
                   TileWidget::tr(" CAMERA REMOVED"));
    tile->tileState |= TILE_STATE_CAMERA_REMOVED;
    isRemoved = true;
    if (tile->owner && tile->owner->isPlaybackGrid())
        emit tile->removedCamera(tile->tileNumber, false);
}

void TileStreamControl::addCamera(int dvrType, int camNum)
{
    if (dvrType + camNum + 1 != cameraKey || !isRemoved || !tile->ready())
        return;
    const int status = dvrProxy->cameraStatus(tile->cameraNumber);
    if (status == CAM_STATUS_OFFLINE) {
        isRemoved = false;
        isOffline = true;
        tile->tileState |= TILE_STATE_CAMERA_OFFLINE;
        dvrStream = nullptr;
        tile->updateName();
    } else if (status == CAM_STATUS_UNKNOWN) {
        isRemoved = true;
        tile->tileState = TILE_STATE_CAMERA_REMOVED;
        tile->updateName();
    } else {
        requestSetup(false);
        isRemoved = false;
    }
}

void TileStreamControl::changedCameraStatus(int dvrType, int camNum, eCameraStatus status, bool isDvrOffline)
{
    if (dvrType + camNum + 1 != cameraKey || waitingForLogin || !dvrProxy)
        return;
    const int before = tile->tileState;
    if (isDvrOffline)
        tile->showBrokenPicture();
    if (status == CAM_STATUS_ONLINE) {
        if (tile->tileState & TILE_STATE_PLAYBACK) {
            tile->playbackCtl->setOfflineInPlayback(false);
            if (tile->playbackCtl->lastPlaybackFailed()) {
                tile->setNameWithSuffix(TileWidget::tr(" PLAYBACK ERROR"));
                tile->isInterrupted = true;
                tile->tileState |= TILE_STATE_PLAYBACK_ERROR;
            } else {
                isOffline = false;
                tile->tileState = TILE_STATE_PLAYBACK;
                tile->updateName();
            }
        } else if (!dvrStream) {
            // Also the retry after a failed setup.
            if (!setupPending && tile->ready())
                requestSetup(false);
            isOffline = false;
            tile->playbackCtl->setOfflineInPlayback(false);
        } else {
            tile->tileState &= ~TILE_STATE_CAMERA_OFFLINE;
            tile->updateName();
            if (tile->streamStarted && dvrProxy->isCameraSupportAudio(tile->cameraNumber, highResolution))
                tile->showAudioIcon(true);
            isOffline = false;
            tile->playbackCtl->setOfflineInPlayback(false);
        }
        return;
    }
    if (status != CAM_STATUS_OFFLINE)
        return;
    isOffline = false;
    tile->tileState |= TILE_STATE_CAMERA_OFFLINE;
    if (before & TILE_STATE_LIVE) {
        tile->showBrokenPicture();
        tile->playbackCtl->stopTimer();
        tile->stopAudioIfPlaying();
        if (dvrProxy->isCameraSupportAudio(tile->cameraNumber, highResolution))
            tile->showAudioIcon(false);
        tile->updateName();
    } else if (before & TILE_STATE_PLAYBACK) {
        if (tile->playbackCtl->lastPlaybackFailed() || isDvrOffline) {
            tile->setNameWithSuffix(TileWidget::tr(" PLAYBACK ERROR"));
            tile->isInterrupted = true;
            tile->tileState |= TILE_STATE_PLAYBACK_ERROR;
        } else {
            tile->playbackCtl->setOfflineInPlayback(true);
        }
    } else if (!setupPending) {
        tile->updateName();   // a tile without a stream (failed setup) says offline too
    }
}

void TileStreamControl::cameraNameChanged(int dvrType, int camNum)
{
    if (dvrType + camNum + 1 == cameraKey)
        tile->updateName();
}

void TileStreamControl::dvrNameChanged(int)
{
    tile->updateName();
}

void TileStreamControl::cameraPermissionChanged(int dvrType, int camNum, int permission)
{
    if (dvrType + camNum + 1 != cameraKey)
        return;
    if ((permission & 0x02) && (tile->tileState & TILE_STATE_PLAYBACK)) {
        tile->playbackCtl->showLive();
        tile->playbackCtl->stopTimer();
        if (tile->tileVisible)
            tile->playbackCtl->denyPlayback();
    }
    if (permission & 0x80) {
        if (tile->streamStarted && dvrProxy &&
            dvrProxy->isCameraSupportAudio(tile->cameraNumber, highResolution))
            tile->showAudioIcon(true);
    } else {
        tile->stopAudioIfPlaying();
        tile->showAudioIcon(false);
    }
}

