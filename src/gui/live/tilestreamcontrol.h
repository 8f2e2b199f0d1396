#ifndef TILESTREAMCONTROL_H
#define TILESTREAMCONTROL_H

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "base/zeloenum.h"
#include "common/camerakey.h"
#include "recorders/dvrproxy.h"
#include "live/tilestreamface.h"
#include "streams/zeloframe.h"

class DvrStream;
class QTimer;
class RecorderDirectory;
class TilePlayback;
class TilePlaybackFace;
class TileView;
struct TileState;

// The recorder side of one tile: finds the camera's recorder, waits for its
// login, asks it to set the stream up, takes a counted handle on the shared
// stream, starts, stops and gives it back, and follows the recorder's
// camera events (removed, added, offline, renamed, permissions). It works
// on its tile's state, asks the tile through its view and drives the
// tile's playback part through TilePlaybackFace, which in turn sees it as
// TileStreamFace; the tile owns it.
//
// GUI thread only.
class TileStreamControl : public QObject, public TileStreamFace
{
    Q_OBJECT
public:
    typedef ZeloEnum::eCameraStatus eCameraStatus;

    // Works on `state`, which the tile (`parent`) owns, and asks `view`
    // (the tile). setPlayback() hands it the tile's playback before use.
    TileStreamControl(QObject* parent, TileState& state, TileView& view);
    void setPlayback(TilePlaybackFace* playback) { pb = playback; }

    // A default key shows nothing (and is no failure).
    bool displayCamera(CameraKey camera, RecorderDirectory* directory, bool highRes, bool forPlayback);
    bool displayCamera(CameraKey camera, RecorderDirectory* directory, bool highRes, DvrStream* stream, int stateBits);
    // Shows the camera in playback, going on from the position of `source`
    // (another tile's playback, handed on to this tile's playback).
    bool displayCameraInPlayback(CameraKey camera, RecorderDirectory* directory, bool highRes, TilePlayback* source);
    DvrStream* detachStream();
    bool startStream() override;
    bool stopStream();
    bool closeStream();
    void clearDisplay();
    // Forgets the camera and every state of the stream (nothing is closed).
    void resetMembers();
    void stopLoginWait();
    void disconnectProxy();

    // The camera's recorder and the tile's handle on its stream (null when none).
    DvrProxy* recorder() const override { return dvrProxy; }
    DvrStream* stream() const override { return dvrStream; }
    // The tile's camera; invalid when it shows none.
    CameraKey key() const override { return cameraKey; }
    bool isHighResolution() const { return highResolution; }
    bool supportsPlayback() const override { return playbackSupported; }
    bool cameraRemoved() const override { return isRemoved; }
    bool cameraOffline() const override { return isOffline; }
    // The camera went offline while the tile played back.
    void markCameraOffline() override { isOffline = true; }
    bool isSetupPending() const { return setupPending; }
    bool isWaitingForLogin() const override { return waitingForLogin; }
    RecorderDirectory* directory() const { return recorders; }
    // Interval of the login wait (100 ms).
    static void setLoginPollMs(int ms);

public slots:
    void proxyFixed();
    // A frame of the stream: shown by the tile in the stream's format.
    void frameArrived(ZeloFrame frame);

signals:
    // The recorder removed the camera of a playback grid's tile.
    void removedCamera(int tileNumber, bool isError);

private slots:
    void streamReady(int cameraNumber, DvrProxy::StreamResolution res, QString whichStream);
    void streamSetupFailed(int cameraNumber, DvrProxy::StreamResolution res, QString whichStream, QString msg);
    void clearDisplayPhaseOne();
    void streamInterrupted();
    void streamReconnected();
    void streamStopped();
    void removeCamera(int dvrType, int camNum);
    void addCamera(int dvrType, int camNum);
    void changedCameraStatus(int dvrType, int camNum, eCameraStatus status, bool isDvrOffline);
    void cameraNameChanged(int dvrType, int camNum);
    void dvrNameChanged(int dvrType);
    void cameraPermissionChanged(int dvrType, int camNum, int permission);

private:
    void connectProxy();
    // Follows the camera events of the recorder's core from its first ready
    // report on (queued to the GUI thread); ends with disconnectProxy.
    void followCore();
    void connectStream();
    void disconnectStream();
    void requestSetup(bool forPlayback);
    // Takes `key` of `directory`'s recorder as the tile's camera (what was
    // shown is cleared first); false, said on the error output, when the
    // directory has no such recorder.
    bool takeCamera(CameraKey key, RecorderDirectory* directory, bool highRes);
    // Waits for the recorder's login without a stream: a timer of this
    // tile polls until the tile is shown and its recorder is logged in.
    void waitForLogin();
    bool isOccupied() const;
    // Whether a recorder's camera event is about this tile's camera.
    bool isTileCamera(int recorderId, int cameraNumber) const;
    TilePlaybackFace* playback() const { return pb; }

    TileState& st;
    TileView& view;
    TilePlaybackFace* pb = nullptr;
    // The camera's recorder and the tile's handle on its shared stream.
    DvrProxy* dvrProxy = nullptr;
    DvrStream* dvrStream = nullptr;
    CameraKey cameraKey;
    bool highResolution = false;
    bool playbackSupported = false;
    bool isRemoved = false;
    bool isOffline = false;
    RecorderDirectory* recorders = nullptr;
    QTimer* loginTimer = nullptr;
    bool waitingForLogin = true;
    bool setupPending = false;
    bool setupFailed = false;
    QString requestId;
    QList<QMetaObject::Connection> proxyConnections;
    QList<QMetaObject::Connection> coreConnections;
    QList<QMetaObject::Connection> streamConnections;
};

#endif // TILESTREAMCONTROL_H
