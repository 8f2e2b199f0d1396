#ifndef TILEPLAYBACK_H
#define TILEPLAYBACK_H

#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

#include "base/zeloenum.h"
#include "common/camerakey.h"
#include "live/tileplaybackface.h"
#include "streams/zeloframe.h"

class QTimer;
class TileStreamFace;
class TileView;
struct TileState;
class ToolContainerWidget;
class ZeloStreamContextBase;

// Displayed playback speed codes (other codes are the speed / 100).
enum {
    DSPEED_STOPPED = 0,
    DSPEED_NORMAL = 1,
    DSPEED_HALF = 1002,
    DSPEED_QUARTER = 1004,
    DSPEED_EIGHTH = 1008,
    DSPEED_SIXTEENTH = 1016
};

// Remote playback of one tile: asks the recorder for a playback context on
// the tile's stream, steps and seeks it from the playback tools, polls its
// position, hands its parameters to another tile and goes back to live.
// It works on its tile's state and stream (through the stream control's
// face), asks the tile through its view and is driven by the stream control
// through TilePlaybackFace; the tile owns it.
//
// GUI thread only.
class TilePlayback : public QObject, public TilePlaybackFace
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;

    // Works on `state`, which the tile (`parent`) owns, and on the tile's
    // stream through `control`; asks `view` (the tile).
    TilePlayback(QObject* parent, TileState& state, TileView& view, TileStreamFace& control);

    bool isContextPending() const { return contextPending; }
    int getDisplayedSpeed() const { return displayedSpeed; }
    // The tile starts at `start` once its stream is set up.
    void startWhenReady(const QDateTime& start);

    // What the tile's stream control asks of it (TilePlaybackFace).
    QList<QMetaObject::Connection> followStream(DvrStream* stream) override;
    void reset() override;
    ZeloStreamContextBase* context() const override { return playbackContext; }
    void forgetContext() override { playbackContext = nullptr; }
    void dropPendingContext() override { contextPending = false; }
    void continueFrom(TilePlayback* source) override;
    void cancelContinueFromSource() override { continueFromSourcePending = false; }
    bool startOnFreshStream() override;
    void startTimer() override;
    void stopTimer() override;
    bool lastPlaybackFailed() const override { return failed; }
    void setOfflineInPlayback(bool offline) override { offlineInPlayback = offline; }
    void denyPlayback() override;

    void setToolContainer(ToolContainerWidget* tool);
    void handlePlaybackOperation(int op, int seconds, QDate date, QTime time, bool activity);
    // Closes the tile's playback context on its stream (stopping the
    // playback audio first) and forgets it; nothing calls it today.
    void closePlaybackContext();
    bool playbackPositionInfoAvailable();
    void getTilePlaybackParameters(CameraKey* camera, ZeloEnum::ePlaybackSpeedType* speed,
                                   ZeloEnum::eTimeSeekType* seekType, qint64* timeMsec, int* displayedSpeed);
    void setTilePlaybackParameters(CameraKey camera, ZeloEnum::ePlaybackSpeedType speed,
                                   ZeloEnum::eTimeSeekType seekType, qint64 timeMsec, int displayedSpeed);
    qint64 convertLocalToDVREpochTime(qint64 msec);
    bool getActivityGraphData(int samples, QDateTime start);
    // Speed stepping of rewind (2), fast forward (4) and slow motion (128).
    static int newPlaybackSpeed(int currentSpeed, int* displayedCode, int op);
    // Interval of the playback position poll (5000 ms).
    static void setPollMs(int ms);

public slots:
    void playClicked();
    void stopClicked();
    void ffClicked();
    void rewClicked();
    void gotoRelativeTime(int t);
    void gotoAbsoluteTime(QDate d, QTime t, bool activity = false);
    void goLive();
    void slowMotionClicked();
    void showLive() override;
    void updatePlaybackTime();
    void playbackStreamContextReady(eErrorType err, QString tileID);
    void positionReceived(qlonglong curPlayTimeMsec);
    void activityDataReceived(ZeloFrame data, QDateTime dateTime);
    // The stream saved the position of the playback of `tileID`.
    void positionSavedFor(const QString& tileID);

signals:
    // The day's activity samples, from the given start (the recorder's wall clock).
    void sendingActivityData(CameraKey camera, int startYear, int startMonth, int startDay, int startHour,
                             int startMinute, int startSecond, ZeloFrame activityData);
    // The playback position, polled while the tile plays back.
    void playbackTimeUpdated(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute,
                             int second);
    // The recorder paused this tile's playback after a stop and saved its
    // position: playbackPositionInfoAvailable() now answers.
    void positionSaved();
    // The recorder could not play the tile's camera back (a playback grid
    // takes the camera away).
    void removedCamera(int tileNumber, bool isError);

private:
    int requestContext(ZeloEnum::ePlaybackSpeedType speed, qint64 timeMsec, ZeloEnum::eTimeSeekType seekType,
                       int code);
    void continueFromSource();
    void startAtPlaybackTime();

    TileStreamFace* control() const { return &ctl; }

    TileState& st;
    TileView& view;
    TileStreamFace& ctl;
    ZeloStreamContextBase* playbackContext = nullptr;
    bool contextPending = false;
    bool closeWhenReady = false;
    int displayedSpeed = DSPEED_NORMAL;
    // The speed this tile last asked of its context (SPEED_UNCHANGED when
    // unknown): steps start from it, since the context learns the speed
    // only once the recorder applied it.
    int askedSpeed = ZeloEnum::SPEED_UNCHANGED;
    bool continueFromSourcePending = false;
    QPointer<TilePlayback> sourceTile;
    ToolContainerWidget* toolContainer = nullptr;
    bool failed = false;
    bool offlineInPlayback = false;
    bool startPending = false;
    QDateTime startTime;
    QTimer* timer = nullptr;
    QMetaObject::Connection timerConnection;
};

#endif // TILEPLAYBACK_H
