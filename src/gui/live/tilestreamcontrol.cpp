/*
 * Ties a video tile to one recorder camera. It finds the recorder proxy in the directory, waits
 * for its login, asks for a stream setup and, on the proxy's answer, makes the tile's DvrStream,
 * which it then starts, stops, closes or hands away. Proxy signals, camera-inventory signals and
 * stream signals each go into their own connection list, and disconnectProxy and disconnectStream
 * cut each list as a group. It writes the shared TileState (camera number, mode bits, started and
 * shown flags). It tells the playback part, through its face, when the stream comes, starts, stops
 * or goes, and when the recorder reports camera status or permission changes.
 */
#include "live/tilestreamcontrol.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "live/tileowner.h"
#include "live/tileplaybackface.h"
#include "live/tilestate.h"
#include "live/tileview.h"
#include "protocol/zelodvrproxy.h"
#include "recorders/dvrstream.h"
#include "recorders/recorderdirectory.h"

using namespace ZeloEnum;

namespace {
// Shared by every tile: the login poll interval in ms, set through setLoginPollMs.
int loginPollMs = 100;

DvrProxy* lookUpProxy(RecorderDirectory* directory, CameraKey camera)
{
    // An invalid key or no directory gives no proxy, which takeCamera reports as a failure.
    if (!directory || !camera.isValid())
        return nullptr;
    return directory->recorderProxy(camera.recorderId());
}

void reportMissingProxy()
{
    std::fputs("TileWidget: null proxy - ignoring camera assignment. Unexpected!\n", stderr);
}
} // namespace


TileStreamControl::TileStreamControl(QObject* parent, TileState& state, TileView& view)
    : QObject(parent), st(state), view(view), loginTimer(new QTimer(this))
{
    // The poll stops itself once the login wait has ended elsewhere; otherwise it waits until the
    // tile is shown and its view ready, so a hidden tile sets up no stream.
    connect(loginTimer, &QTimer::timeout, this, [this] {
        if (!waitingForLogin) {
            loginTimer->stop();
            return;
        }
        if (st.tileVisible && this->view.ready()) {
            loginTimer->stop();
            proxyFixed();
        }
    });
}

void TileStreamControl::setLoginPollMs(int ms)
{
    // Zero or negative values fall back to 100 ms.
    loginPollMs = ms > 0 ? ms : 100;
}

void TileStreamControl::connectProxy()
{
    // Earlier proxy and inventory connections are cut first, so calling this twice never doubles a
    // handler.
    disconnectProxy();
    if (!dvrProxy)
        return;
    DvrProxy* p = dvrProxy;
    proxyConnections << connect(p, &DvrProxy::connectionClosed, this, &TileStreamControl::clearDisplayPhaseOne)
                     << connect(p, &DvrProxy::connectionClosedPhaseTwo, this, &TileStreamControl::clearDisplay)
                     << connect(p, &DvrProxy::dvrNameChanged, this, &TileStreamControl::dvrNameChanged)
                     << connect(p, &DvrProxy::streamReady, this, &TileStreamControl::streamReady)
                     << connect(p, &DvrProxy::streamSetupFailed, this, &TileStreamControl::streamSetupFailed)
                     // A tile waiting for the login starts at once rather than at its next poll.
                     << connect(p, &DvrProxy::dvrReady, this, [this] {
                            // The camera inventory is followed as soon as the login completes,
                            // because followCore skips a proxy that is not yet ready.
                            followCore();
                            if (waitingForLogin && st.tileVisible && view.ready()) {
                                loginTimer->stop();
                                proxyFixed();
                            }
                        });
    // A proxy that is already logged in emits no further dvrReady, so its inventory is followed
    // here.
    if (p->isReady())
        followCore();
}

void TileStreamControl::followCore()
{
    ZeloDvrProxy* core = coreOf(dvrProxy);
    // The non-empty list guard lets connectProxy and dvrReady both call this without connecting
    // twice.
    if (!core || !dvrProxy->isReady() || !coreConnections.isEmpty())
        return;
    // The recorder id is captured by value in each handler, so every inventory event can be
    // matched against the tile's CameraKey through isTileCamera.
    const int id = dvrProxy->dvrId();
    const ZeloCameraInventory* cams = &core->cameras();
    coreConnections
        << connect(cams, &ZeloCameraInventory::cameraRemoved, this, [this, id](int camera) { removeCamera(id, camera); })
        << connect(cams, &ZeloCameraInventory::cameraAdded, this, [this, id](int camera) { addCamera(id, camera); })
        << connect(cams, &ZeloCameraInventory::cameraStatusChanged, this,
                   [this, id](int camera, eCameraStatus status, bool isDvrOffline) {
                       changedCameraStatus(id, camera, status, isDvrOffline);
                   })
        << connect(cams, &ZeloCameraInventory::cameraNameChanged, this,
                   [this, id](int camera, QString) { cameraNameChanged(id, camera); })
        << connect(cams, &ZeloCameraInventory::cameraPermissionChanged, this,
                   [this, id](int camera, int permission) { cameraPermissionChanged(id, camera, permission); });
}

void TileStreamControl::disconnectProxy()
{
    for (const QMetaObject::Connection& c : proxyConnections)
        disconnect(c);
    proxyConnections.clear();
    for (const QMetaObject::Connection& c : coreConnections)
        disconnect(c);
    coreConnections.clear();
}

void TileStreamControl::connectStream()
{
    // Like connectProxy, it drops the old stream's connections first; the playback part's
    // connections join the same list and are cut with it.
    disconnectStream();
    if (!dvrStream)
        return;
    DvrStream* s = dvrStream;
    streamConnections
        << connect(s, &DvrStream::nextFrame, this, &TileStreamControl::frameArrived)
        << connect(s, &DvrStream::streamInterrupted, this, &TileStreamControl::streamInterrupted)
        << connect(s, &DvrStream::streamConnected, this, &TileStreamControl::streamReconnected)
        << connect(s, &DvrStream::streamStopped, this, &TileStreamControl::streamStopped)
        << playback()->followStream(s);
    view.reportDisplaySize();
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
    // Returns every field to the empty tile, with cameraNumber -1 so isOccupied fails and later
    // login or status events find nothing to do; the playback part resets its own state last.
    dvrProxy = nullptr;
    st.cameraNumber = -1;
    cameraKey = CameraKey();
    st.streamStarted = false;
    dvrStream = nullptr;
    stopLoginWait();
    setupPending = false;
    setupFailed = false;
    waitingForLogin = true;
    highResolution = false;
    playbackSupported = false;
    st.tileState = 0;
    st.isInterrupted = false;
    isRemoved = false;
    isOffline = false;
    st.pictureShown = false;
    playback()->reset();
}

void TileStreamControl::requestSetup(bool forPlayback)
{
    // The tile shows the connecting suffix until streamReady or streamSetupFailed for this
    // requestId arrives.
    view.setNameWithSuffix(QCoreApplication::translate("TileWidget", " ... connecting"));
    setupPending = true;
    setupFailed = false;
    // The recorder is told when the tile sits in a grid of dimension 2; a tile on its own sends
    // false.
    const bool twoByTwo = st.owner && st.owner->tileGridDimension() == 2;
    dvrProxy->setupStream(st.cameraNumber, view.resolution(), requestId, forPlayback, twoByTwo);
}

bool TileStreamControl::isTileCamera(int recorderId, int cameraNumber) const
{
    // A tile with an invalid key matches no event at all.
    return cameraKey.isValid() && CameraKey(recorderId, cameraNumber) == cameraKey;
}

bool TileStreamControl::isOccupied() const
{
    // Only the camera number marks the tile occupied; resetMembers sets it back to -1.
    return st.cameraNumber != -1;
}

bool TileStreamControl::takeCamera(CameraKey key, RecorderDirectory* directory, bool highRes)
{
    // A tile already showing a camera is cleared completely first, closing its stream and cutting
    // its proxy connections.
    if (isOccupied())
        clearDisplay();
    dvrStream = nullptr;
    recorders = directory;
    DvrProxy* p = lookUpProxy(directory, key);
    dvrProxy = p;
    // The proxy pointer is stored even when null, and the tile stays unoccupied with cameraNumber
    // -1, so the callers can just return false.
    if (!p) {
        reportMissingProxy();
        return false;
    }
    cameraKey = key;
    st.cameraNumber = key.cameraNumber();
    highResolution = highRes;
    ZeloDvrProxy* core = p->coreProxy();
    // Playback is offered only when the recorder's session lists the playback feature; with no
    // core proxy it stays off.
    playbackSupported = core && (core->session().features() & ZeloProtocol::FEATURE_PLAYBACK);
    return true;
}

void TileStreamControl::waitForLogin()
{
    waitingForLogin = true;
    dvrStream = nullptr;
    // No stream or context is kept while waiting; proxyFixed checks the camera again once the
    // recorder is logged in and the tile is shown.
    playback()->forgetContext();
    st.streamStarted = false;
    view.setLabel(dvrProxy->deviceName() + QCoreApplication::translate("TileWidget", ": connecting to NVR...."));
    loginTimer->start(loginPollMs);
}

void TileStreamControl::frameArrived(ZeloFrame frame)
{
    view.showFrame(frame);
}

bool TileStreamControl::displayCamera(CameraKey key, RecorderDirectory* directory, bool highRes, bool forPlayback)
{
    // An empty key leaves the tile untouched and returns true. Every other path returns false,
    // even after a setup request, because the stream comes later through streamReady.
    if (key == CameraKey())
        return true;
    if (!takeCamera(key, directory, highRes))
        return false;
    DvrProxy* p = dvrProxy;
    connectProxy();
    view.showBrokenPicture();

    if (p->isReady()) {
        waitingForLogin = false;
        const int status = p->coreProxy()->cameras().cameraStatus(st.cameraNumber);
        // An offline camera blocks only the live display; with forPlayback the setup goes ahead.
        if (status == CAM_STATUS_OFFLINE && !forPlayback) {
            isOffline = true;
            st.tileState = TILE_STATE_CAMERA_OFFLINE;
            view.updateName();
            return false;
        }
        // An unknown status marks the camera removed in either mode.
        if (status == CAM_STATUS_UNKNOWN) {
            isRemoved = true;
            st.tileState = TILE_STATE_CAMERA_REMOVED;
            view.updateName();
            return false;
        }
        requestSetup(forPlayback);
        return false;
    }
    // The recorder is not logged in yet, so the login poll or dvrReady will continue in
    // proxyFixed.
    waitForLogin();
    return false;
}

bool TileStreamControl::displayCamera(CameraKey key, RecorderDirectory* directory, bool highRes, DvrStream* stream,
                                      int stateBits)
{
    // Adopts an existing stream together with its state bits; every failing path closes the passed
    // stream instead of leaving it to the caller.
    if (key == CameraKey()) {
        if (stream)
            stream->close();
        return false;
    }
    if (!takeCamera(key, directory, highRes)) {
        if (stream)
            stream->close();
        return false;
    }
    connectProxy();
    view.showBrokenPicture();

    if (!dvrProxy->isReady()) {
        if (stream)
            stream->close();
        // The stream and its bits are dropped, and the tile starts afresh once the recorder has
        // logged in.
        st.tileState = 0;
        waitForLogin();
        return false;
    }
    waitingForLogin = false;
    st.tileState = stateBits;
    // The bits are copied into the flags: for example stateBits of TILE_STATE_PLAYBACK |
    // TILE_STATE_CAMERA_OFFLINE (2 | 8 = 10) sets isOffline and leaves isRemoved and isInterrupted
    // false.
    isRemoved = stateBits & TILE_STATE_CAMERA_REMOVED;
    st.isInterrupted = stateBits & TILE_STATE_PLAYBACK_ERROR;
    isOffline = stateBits & TILE_STATE_CAMERA_OFFLINE;
    if (stream) {
        dvrStream = stream;
        view.updateName();
        connectStream();
        // startStream starts only a visible tile's stream, so a hidden tile keeps the stream
        // connected but stopped.
        startStream();
        if (stateBits & (TILE_STATE_CAMERA_REMOVED | TILE_STATE_CAMERA_OFFLINE | TILE_STATE_PLAYBACK_ERROR)) {
            view.showBrokenPicture();
        } else {
            ZeloFrame last;
            // getLastFrame returns 0 when a frame is held, which is painted at once instead of
            // waiting for the next frame.
            if (stream->getLastFrame(last) == 0)
                view.showFrame(last);
            else
                view.showBrokenPicture();
        }
    } else {
        // Without a stream the tile only shows its label, with a suffix when the camera is removed
        // or offline; no new setup is asked here.
        dvrStream = nullptr;
        playback()->forgetContext();
        QString suffix;
        if (isRemoved)
            suffix = QCoreApplication::translate("TileWidget", " CAMERA REMOVED");
        else if (isOffline)
            suffix = QCoreApplication::translate("TileWidget", " CAMERA OFFLINE");
        view.setNameWithSuffix(suffix);
    }
    return false;
}

bool TileStreamControl::displayCameraInPlayback(CameraKey key, RecorderDirectory* directory, bool highRes,
                                                TilePlayback* source)
{
    // A missing key or a missing source playback returns true, like an empty key in displayCamera.
    if (key == CameraKey() || !source)
        return true;
    // Without playback support the tile keeps the camera but asks for nothing.
    if (!takeCamera(key, directory, highRes) || !playbackSupported)
        return false;
    connectProxy();
    view.showBrokenPicture();
    // A recorder that is not logged in returns false, and no login wait is started.
    if (!dvrProxy->isReady())
        return false;
    waitingForLogin = false;
    requestSetup(true);
    // The source is handed on after the setup request; startOnFreshStream uses it once streamReady
    // arrives.
    playback()->continueFrom(source);
    return true;
}

void TileStreamControl::proxyFixed()
{
    // Runs from both the login poll and dvrReady; these guards stop it running twice or on an
    // empty tile.
    if (!isOccupied() || !waitingForLogin || !view.ready())
        return;
    stopLoginWait();
    ZeloDvrProxy* core = dvrProxy->coreProxy();   // ready: the core exists
    // Computed again now that the session is up, since takeCamera may have seen the recorder
    // before its login.
    playbackSupported = (core->session().features() & ZeloProtocol::FEATURE_PLAYBACK) != 0;
    waitingForLogin = false;
    const int status = core->cameras().cameraStatus(st.cameraNumber);
    if (status == CAM_STATUS_OFFLINE) {
        isOffline = true;
        st.tileState = TILE_STATE_CAMERA_OFFLINE;
        view.updateName();
    } else if (status == CAM_STATUS_UNKNOWN) {
        isRemoved = true;
        st.tileState = TILE_STATE_CAMERA_REMOVED;
        view.updateName();
    } else {
        // After a login wait the setup is always a live one, whatever mode was asked before.
        requestSetup(false);
    }
}

void TileStreamControl::streamReady(int camera, DvrProxy::StreamResolution res, QString whichStream)
{
    // Answers for another camera, another resolution or another request, and answers when no setup
    // is pending, are ignored, so a late answer cannot replace the stream.
    if (camera != st.cameraNumber || res != view.resolution() || !setupPending || whichStream != requestId)
        return;
    setupPending = false;
    setupFailed = false;
    st.tileState = TILE_STATE_LIVE;
    view.updateName();
    view.showLoading();
    // The tile is already marked live even if the proxy has gone meanwhile.
    if (!dvrProxy)
        return;
    if (dvrStream) {   // a handle left from an earlier answer
        disconnectStream();
        dvrStream->close();
    }
    // The new stream is parented to this object's own parent.
    dvrStream = new DvrStream(parent(), dvrProxy, st.cameraNumber, view.resolution());
    connectStream();
    // The playback part starts a continued or scheduled playback itself; only when neither is
    // pending does the stream start live here.
    if (!playback()->startOnFreshStream())
        startStream();
}

void TileStreamControl::streamSetupFailed(int camera, DvrProxy::StreamResolution res, QString whichStream, QString)
{
    // The same filter as in streamReady.
    if (camera != st.cameraNumber || res != view.resolution() || !setupPending || whichStream != requestId)
        return;
    setupPending = false;
    // A pending continue from another tile is dropped, so a later setup does not reuse it.
    playback()->cancelContinueFromSource();
    st.tileState = 0;
    // A failed state instead of connecting for ever; the camera's next
    // status report (or the recorder coming back) asks again.
    setupFailed = true;
    view.showBrokenPicture();
    view.setNameWithSuffix(QCoreApplication::translate("TileWidget", " SETUP FAILED"));
}

// --- start, stop, close ------------------------------------------------------------

bool TileStreamControl::startStream()
{
    // An already started stream counts as success.
    if (st.streamStarted)
        return true;
    // Returns false, leaving the stream stopped, when there is no stream yet or the tile is
    // hidden.
    if (!dvrStream || !st.tileVisible)
        return false;
    if (!dvrStream->startStream(st.tileId.toString()))
        return false;
    st.streamStarted = true;
    if (coreOf(dvrProxy) && coreOf(dvrProxy)->isCameraSupportAudio(st.cameraNumber, highResolution))
        view.showAudioIcon(true);
    // In playback the current position is asked for once now and then polled by the playback
    // part's timer.
    if (st.tileState & TILE_STATE_PLAYBACK) {
        if (playback()->context())
            dvrStream->getCurrentPlaybackTime(playback()->context());
        playback()->startTimer();
    }
    return true;
}

bool TileStreamControl::stopStream()
{
    // Returns false when nothing was started.
    if (!st.streamStarted)
        return false;
    view.stopAudioIfPlaying();
    if (coreOf(dvrProxy) && coreOf(dvrProxy)->isCameraSupportAudio(st.cameraNumber, highResolution))
        view.showAudioIcon(false);
    if (st.tileState & TILE_STATE_PLAYBACK)
        playback()->stopTimer();
    // streamStarted clears only when the stream confirms the stop; with no stream object it clears
    // anyway but still returns false.
    if (dvrStream && dvrStream->stopStream()) {
        st.streamStarted = false;
        return true;
    }
    if (!dvrStream)
        st.streamStarted = false;
    return false;
}

bool TileStreamControl::closeStream()
{
    view.finishPtz();   // ePTZ off before the stream goes
    view.stopAudioIfPlaying();
    if (dvrStream)
        stopStream();
    // The playback context is closed on the stream before the stream itself goes, and it is
    // forgotten in either case.
    if (playback()->context() && dvrStream)
        dvrStream->closePlayback(playback()->context());
    playback()->forgetContext();
    st.streamStarted = false;
    st.pictureShown = false;
    st.tileState = 0;
    playback()->stopTimer();
    stopLoginWait();
    // With no stream yet, a setup still pending is closed at the proxy by camera and resolution;
    // the call returns false.
    if (!dvrStream) {
        if (setupPending && dvrProxy)
            dvrProxy->closeStream(st.cameraNumber, view.resolution());
        setupPending = false;
        return false;
    }
    disconnectStream();
    DvrStream* stream = dvrStream;
    dvrStream = nullptr;
    setupPending = false;
    // The playback part drops any context it is still waiting for before the stream closes.
    playback()->dropPendingContext();
    stream->close();
    return true;
}

void TileStreamControl::clearDisplay()
{
    if (!isOccupied())
        return;
    // The stream closes while the proxy is still known, then the signals are cut, and only then
    // does resetMembers forget the proxy and camera.
    closeStream();
    disconnectProxy();
    resetMembers();
    view.stopLoading();
    view.setLabel(QStringLiteral(" "));
    view.setBlankBackground();
    view.showAudioIcon(false);
}

void TileStreamControl::clearDisplayPhaseOne()
{
    // Phase one of a closing connection only stops the stream; phase two, clearDisplay, empties
    // the tile.
    if (isOccupied())
        stopStream();
}

// Hands the tile's stream to the caller without closing it and leaves the tile empty; the caller
// then holds the only pointer, which is null when the tile had no stream.
DvrStream* TileStreamControl::detachStream()
{
    if (!isOccupied())
        return nullptr;
    view.finishPtz();
    view.stopAudioIfPlaying();
    // The stream is stopped before it is handed over.
    if (dvrStream && st.streamStarted)
        stopStream();
    st.streamStarted = false;
    st.pictureShown = false;
    stopLoginWait();
    playback()->stopTimer();
    // A setup still unanswered is given up like closeStream gives it up.
    if (!dvrStream && setupPending && dvrProxy)
        dvrProxy->closeStream(st.cameraNumber, view.resolution());
    disconnectStream();
    DvrStream* stream = dvrStream;
    dvrStream = nullptr;
    disconnectProxy();
    view.setLabel(QStringLiteral(" "));
    view.setBlankBackground();
    view.showAudioIcon(false);
    resetMembers();
    view.stopLoading();
    return stream;
}

void TileStreamControl::streamInterrupted()
{
    // Reported once per interruption; streamReconnected clears the flag.
    if (st.isInterrupted)
        return;
    st.isInterrupted = true;
    view.setTileStatusTip(QCoreApplication::translate("TileWidget", "Stream interrupted.... attempting to repair"));
}

void TileStreamControl::streamReconnected()
{
    // A reconnect with no stream held does nothing.
    if (!dvrStream)
        return;
    // Clears only the playback error bit; the offline and removed bits stay.
    st.tileState &= ~TILE_STATE_PLAYBACK_ERROR;
    st.isInterrupted = false;
    view.setTileStatusTip(view.nameText());
    view.updateName();
}

// Connected in connectStream, but a stopped stream changes nothing in the tile.
void TileStreamControl::streamStopped()
{
}

// --- recorder events ---------------------------------------------------------------

void TileStreamControl::removeCamera(int dvrType, int camNum)
{
    // Ignored while logging in, when the camera is already removed, or without a proxy.
    if (!isTileCamera(dvrType, camNum) || waitingForLogin || isRemoved || !dvrProxy)
        return;
    closeStream();
    view.showBrokenPicture();
    const QString camera = coreOf(dvrProxy) ? coreOf(dvrProxy)->cameras().cameraName(camNum) : QString();
    view.setLabel(dvrProxy->deviceName() + QStringLiteral(": ") + camera +
                   QCoreApplication::translate("TileWidget", " CAMERA REMOVED"));
    st.tileState |= TILE_STATE_CAMERA_REMOVED;
    isRemoved = true;
    // Only a playback grid is told, with false for isError.
    if (st.owner && st.owner->isPlaybackGrid())
        emit removedCamera(view.numberInGrid(), false);
}

void TileStreamControl::addCamera(int dvrType, int camNum)
{
    // Needs the removed flag: an add event for a camera the tile still has does nothing.
    if (!isTileCamera(dvrType, camNum) || !isRemoved || !view.ready())
        return;
    const int status = dvrProxy->coreProxy()->cameras().cameraStatus(st.cameraNumber);
    if (status == CAM_STATUS_OFFLINE) {
        isRemoved = false;
        isOffline = true;
        st.tileState |= TILE_STATE_CAMERA_OFFLINE;
        // An offline camera keeps no stream; a later online status can set one up through
        // changedCameraStatus.
        dvrStream = nullptr;
        view.updateName();
    } else if (status == CAM_STATUS_UNKNOWN) {
        isRemoved = true;
        st.tileState = TILE_STATE_CAMERA_REMOVED;
        view.updateName();
    } else {
        requestSetup(false);
        // A live setup is asked for, and the camera no longer counts as removed.
        isRemoved = false;
    }
}

void TileStreamControl::changedCameraStatus(int dvrType, int camNum, eCameraStatus status, bool isDvrOffline)
{
    if (!isTileCamera(dvrType, camNum) || waitingForLogin || !dvrProxy)
        return;
    // The bits from before this event decide below how an offline report is handled.
    const int before = st.tileState;
    if (isDvrOffline)
        view.showBrokenPicture();
    if (status == CAM_STATUS_ONLINE) {
        // In playback an online report only clears the offline-in-playback flag, or shows a
        // playback error when the last playback failed; no setup is asked.
        if (st.tileState & TILE_STATE_PLAYBACK) {
            playback()->setOfflineInPlayback(false);
            if (playback()->lastPlaybackFailed()) {
                view.setNameWithSuffix(QCoreApplication::translate("TileWidget", " PLAYBACK ERROR"));
                st.isInterrupted = true;
                st.tileState |= TILE_STATE_PLAYBACK_ERROR;
            } else {
                isOffline = false;
                st.tileState = TILE_STATE_PLAYBACK;
                view.updateName();
            }
        } else if (!dvrStream) {
            // Also the retry after a failed setup.
            if (!setupPending && view.ready())
                requestSetup(false);
            // The camera counts as online again even when no setup could be asked.
            isOffline = false;
            playback()->setOfflineInPlayback(false);
        } else {
            // A running live stream only loses the offline bit and gets its audio icon back when
            // it is started and has audio.
            st.tileState &= ~TILE_STATE_CAMERA_OFFLINE;
            view.updateName();
            if (st.streamStarted && coreOf(dvrProxy)->isCameraSupportAudio(st.cameraNumber, highResolution))
                view.showAudioIcon(true);
            isOffline = false;
            playback()->setOfflineInPlayback(false);
        }
        return;
    }
    // Statuses other than online and offline change nothing.
    if (status != CAM_STATUS_OFFLINE)
        return;
    isOffline = false;
    st.tileState |= TILE_STATE_CAMERA_OFFLINE;
    // For example a live tile (bits 1) becomes 1 | 8 = 9: its picture breaks, the poll stops and
    // audio goes off, but the stream stays open.
    if (before & TILE_STATE_LIVE) {
        view.showBrokenPicture();
        playback()->stopTimer();
        view.stopAudioIfPlaying();
        if (coreOf(dvrProxy)->isCameraSupportAudio(st.cameraNumber, highResolution))
            view.showAudioIcon(false);
        view.updateName();
    } else if (before & TILE_STATE_PLAYBACK) {
        // A playback tile shows an error when its last playback failed or the whole recorder is
        // offline; otherwise the playback part only notes the offline camera.
        if (playback()->lastPlaybackFailed() || isDvrOffline) {
            view.setNameWithSuffix(QCoreApplication::translate("TileWidget", " PLAYBACK ERROR"));
            st.isInterrupted = true;
            st.tileState |= TILE_STATE_PLAYBACK_ERROR;
        } else {
            playback()->setOfflineInPlayback(true);
        }
    } else if (!setupPending) {
        view.updateName();   // a tile without a stream (failed setup) says offline too
    }
}

void TileStreamControl::cameraNameChanged(int dvrType, int camNum)
{
    if (isTileCamera(dvrType, camNum))
        view.updateName();
}

void TileStreamControl::dvrNameChanged(int)
{
    view.updateName();
}

void TileStreamControl::cameraPermissionChanged(int dvrType, int camNum, int permission)
{
    if (!isTileCamera(dvrType, camNum))
        return;
    // Bit 0x02 set while the tile plays back sends the tile to live and stops the poll; a shown
    // tile also tells the user that playback is refused.
    if ((permission & 0x02) && (st.tileState & TILE_STATE_PLAYBACK)) {
        playback()->showLive();
        playback()->stopTimer();
        if (st.tileVisible)
            playback()->denyPlayback();
    }
    // Bit 0x80 decides the audio: when set, the icon shows if the stream runs and the camera has
    // audio; when clear, audio stops and the icon hides.
    if (permission & 0x80) {
        if (st.streamStarted && coreOf(dvrProxy) &&
            coreOf(dvrProxy)->isCameraSupportAudio(st.cameraNumber, highResolution))
            view.showAudioIcon(true);
    } else {
        view.stopAudioIfPlaying();
        view.showAudioIcon(false);
    }
}

