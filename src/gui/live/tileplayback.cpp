/*
 * Runs a tile's recorded-video playback on top of its stream. Tool buttons and callers become
 * numbered operations, which handlePlaybackOperation turns into DvrStream requests. Opening
 * playback is asynchronous: requestContext or continueFromSource sets contextPending, and
 * playbackStreamContextReady later takes the context or shows the error. While a context is held,
 * operations change its speed or position and a timer polls the position. Stream answers come back
 * through followStream's connections and are re-emitted with the tile's grid number and camera
 * key. Tile state lives in the shared TileState, and the view's name bar is refreshed after each
 * change.
 */
#include "live/tileplayback.h"

#include <QCoreApplication>
#include <QTimer>

#include "live/tileowner.h"
#include "live/tilenotices.h"
#include "live/tilestate.h"
#include "live/tilestreamface.h"
#include "live/tileview.h"
#include "live/toolcontainerwidget.h"
#include "preferences/preferences.h"
#include "recorders/dvrproxy.h"
#include "protocol/zelodvrproxy.h"
#include "recorders/dvrstream.h"
#include "streams/zelostreamcontext.h"

using namespace ZeloEnum;

namespace {
// Shared by every TilePlayback: setPollMs changes it for all of them, and startTimer reads it on
// each start.
int playbackPollMs = 5000;

// Displayed code of a speed.
int speedCode(int speed)
{
    // The switch is tried first, so a table speed gets its named code even when it falls in the
    // ranges below.
    switch (speed) {
    case SPEED_PAUSED: return DSPEED_STOPPED;
    case SPEED_UNCHANGED:
    case SPEED_1X: return DSPEED_NORMAL;
    case SPEED_1_2X: return DSPEED_HALF;
    case SPEED_1_4X: return DSPEED_QUARTER;
    case SPEED_1_8X: return DSPEED_EIGHTH;
    case SPEED_1_16X: return DSPEED_SIXTEENTH;
    default: break;
    }
    // Outside the table, 400 gives 4 and -200 gives -2; a speed between them, such as 50, is
    // returned as it is.
    if (speed >= 200 || speed <= -100)
        return speed / 100;   // 2 to 256, -1 to -256
    return speed;   // a speed outside the table is kept as its own code
}

bool isFastSpeed(int speed)
{
    // Accepts ±200, ±400, ±800 and so on, doubling up to ±25600; 300 or 100 is not fast.
    for (int s = 200; s <= 25600; s *= 2) {
        if (speed == s || speed == -s)
            return true;
    }
    return false;
}
} // namespace

TilePlayback::TilePlayback(QObject* parent, TileState& state, TileView& view, TileStreamFace& control)
    : QObject(parent), st(state), view(view), ctl(control), timer(new QTimer(this))
{
}

QList<QMetaObject::Connection> TilePlayback::followStream(DvrStream* s)
{
    // The four connections are returned for the caller to keep; this object does not store them.
    return {connect(s, &DvrStream::playbackContextReady, this, &TilePlayback::playbackStreamContextReady),
            connect(s, &DvrStream::playbackTimeUpdate, this, &TilePlayback::positionReceived),
            connect(s, &DvrStream::playbackPositionSaved, this, &TilePlayback::positionSavedFor),
            connect(s, &DvrStream::receivedActivityData, this, &TilePlayback::activityDataReceived)};
}

void TilePlayback::reset()
{
    // Drops the context pointer without calling closePlayback; startPending and startTime are left
    // as they were.
    continueFromSourcePending = false;
    sourceTile = nullptr;
    playbackContext = nullptr;
    contextPending = false;
    closeWhenReady = false;
    displayedSpeed = DSPEED_NORMAL;
    askedSpeed = SPEED_UNCHANGED;
    offlineInPlayback = false;
    failed = false;
    stopTimer();
}

void TilePlayback::startWhenReady(const QDateTime& start)
{
    // This only records the time; startOnFreshStream acts on it once a fresh stream starts.
    startPending = true;
    startTime = start;
}

void TilePlayback::startTimer()
{
    // The old timeout connection is dropped before the new one is made, so a restart never
    // connects updatePlaybackTime twice.
    timer->stop();
    disconnect(timerConnection);
    timerConnection = connect(timer, &QTimer::timeout, this, &TilePlayback::updatePlaybackTime);
    timer->start(playbackPollMs);
}

void TilePlayback::stopTimer()
{
    timer->stop();
    disconnect(timerConnection);
}

void TilePlayback::setPollMs(int ms)
{
    // Zero or a negative value restores the 5000 ms default.
    playbackPollMs = ms > 0 ? ms : 5000;
}

void TilePlayback::denyPlayback()
{
    // Every denial uses the one key "permission", so tiles refused together share one box, each
    // outlined red until it closes.
    TileNotices::notifyOnce(
        &view, QStringLiteral("permission"), QCoreApplication::translate("TileWidget", "Playback Permission Denied"),
        QCoreApplication::translate("TileWidget", "You do not have permission to playback video from this camera."),
        QString(), true);
}

void TilePlayback::setToolContainer(ToolContainerWidget* tool)
{
    // All signals from the old container to this object are cut before the new one is followed; a
    // null container leaves none followed.
    if (toolContainer)
        disconnect(toolContainer, nullptr, this, nullptr);
    toolContainer = tool;
    if (!tool)
        return;
    connect(tool, &ToolContainerWidget::playClicked, this, &TilePlayback::playClicked);
    connect(tool, &ToolContainerWidget::stopClicked, this, &TilePlayback::stopClicked);
    connect(tool, &ToolContainerWidget::ffClicked, this, &TilePlayback::ffClicked);
    connect(tool, &ToolContainerWidget::rewClicked, this, &TilePlayback::rewClicked);
    connect(tool, &ToolContainerWidget::gotoRelativeTime, this, &TilePlayback::gotoRelativeTime);
    // The lambda passes only the date and time, so activity takes its default.
    connect(tool, &ToolContainerWidget::gotoAbsoluteTime, this, [this](QDate d, QTime t) { gotoAbsoluteTime(d, t); });
    connect(tool, &ToolContainerWidget::goLive, this, &TilePlayback::goLive);
    connect(tool, &ToolContainerWidget::slowMotion, this, &TilePlayback::slowMotionClicked);
    connect(tool, &ToolContainerWidget::pbToolHidden, this, &TilePlayback::showLive);
}

// Each button becomes an operation number that handlePlaybackOperation switches on: play 1, rewind
// 2, fast forward 4, stop 8, live 16, relative jump 32, absolute jump 64, slow motion 128.
void TilePlayback::playClicked() { handlePlaybackOperation(1, 0, QDate(), QTime(), false); }
void TilePlayback::rewClicked() { handlePlaybackOperation(2, 0, QDate(), QTime(), false); }
void TilePlayback::ffClicked() { handlePlaybackOperation(4, 0, QDate(), QTime(), false); }
void TilePlayback::stopClicked() { handlePlaybackOperation(8, 0, QDate(), QTime(), false); }
void TilePlayback::goLive() { handlePlaybackOperation(16, 0, QDate(), QTime(), false); }
void TilePlayback::gotoRelativeTime(int t) { handlePlaybackOperation(32, t, QDate(), QTime(), false); }
void TilePlayback::gotoAbsoluteTime(QDate d, QTime t, bool activity) { handlePlaybackOperation(64, 0, d, t, activity); }
void TilePlayback::slowMotionClicked() { handlePlaybackOperation(128, 0, QDate(), QTime(), false); }

int TilePlayback::newPlaybackSpeed(int cur, int* code, int op)
{
    int speed = SPEED_UNCHANGED;
    // Rewind walks the slow speeds down (50 to 25, 12 to 6), halves a fast forward speed (400 to
    // 200) and doubles a reverse one (-100 to -200) up to -25600, where it stays; 6, 100, 0 and -1
    // go to -100.
    if (op == 2) {
        if (cur == -1 || cur == 0 || cur == 6 || cur == 100)
            speed = -100;
        else if (cur == 12)
            speed = 6;
        else if (cur == 25)
            speed = 12;
        else if (cur == 50)
            speed = 25;
        else if (cur >= 200 && isFastSpeed(cur))
            speed = cur / 2;
        else if (cur == -25600)
            speed = -25600;
        else if (cur <= -100 && (cur == -100 || isFastSpeed(cur)))
            speed = cur * 2;
    } else if (op == 4) {
        // Fast forward mirrors rewind: up the slow steps (6 to 12 to 25 to 50), 50 to 100,
        // doubling 100 and fast speeds (200 to 400) up to 25600, and halving fast reverse (-400 to
        // -200, -200 to -100); -100 jumps to 100.
        if (cur == -1 || cur == 0 || cur == 50 || cur == -100)
            speed = 100;
        else if (cur == 6)
            speed = 12;
        else if (cur == 12)
            speed = 25;
        else if (cur == 25)
            speed = 50;
        else if (cur == 25600)
            speed = 25600;
        else if (cur == 100 || (cur >= 200 && isFastSpeed(cur)))
            speed = cur * 2;
        else if (cur <= -200 && isFastSpeed(cur))
            speed = cur / 2;
    } else if (op == 128) {
        // Slow motion cycles 6, 12, 25, 50, 100; from any other speed, 100 included, it goes back
        // to 6.
        if (cur == 6)
            speed = 12;
        else if (cur == 12)
            speed = 25;
        else if (cur == 25)
            speed = 50;
        else if (cur == 50)
            speed = 100;
        else
            speed = 6;
    }
    // With no step (SPEED_UNCHANGED), *code keeps the caller's value.
    if (code && speed != SPEED_UNCHANGED)
        *code = speedCode(speed);
    return speed;
}

int TilePlayback::requestContext(ePlaybackSpeedType speed, qint64 timeMsec, eTimeSeekType seekType, int code)
{
    // Set before asking, so that playbackStreamContextReady accepts the answer. On success the
    // asked speed and the displayed code are recorded now, before the context arrives.
    contextPending = true;
    const int result = control()->stream()->goPlayback(speed, timeMsec, seekType, st.tileId.toString());
    if (result == 0) {
        displayedSpeed = code;
        askedSpeed = speed;
        return 0;
    }
    // No answer follows a refusal: the tile stays usable.
    contextPending = false;
    if (result == ERR_NO_PLAYBACK_PERMISSION)
        denyPlayback();
    return result;
}

void TilePlayback::handlePlaybackOperation(int op, int seconds, QDate date, QTime time, bool activity)
{
    // Nothing happens without a stream and a recorder, for a removed camera, or after a playback
    // error has interrupted the tile.
    if (!control()->stream() || !control()->recorder() || control()->cameraRemoved() || st.isInterrupted)
        return;
    // Under the selected-only preference, an unselected tile in a grid of more than one tile
    // ignores operations. Activity jumps, such as the one from startAtPlaybackTime, act
    // regardless.
    const bool selectedOnly = !activity && Preferences::getPlaybackSelected();
    if (selectedOnly && !st.selected && st.owner && st.owner->tileGridDimension() != 1)
        return;
    // A camera without playback support does nothing, and under that preference its tile loses its
    // selection.
    if (!control()->supportsPlayback()) {
        if (selectedOnly)
            view.setSelected(false);
        return;
    }
    ZeloDvrProxy* core = coreOf(control()->recorder());
    // A missing core proxy, or that bit in the camera's flags, is treated as a denied permission.
    if (!core || (core->cameras().cameraFlags(st.cameraNumber) & 0x02)) {
        denyPlayback();
        return;
    }

    if (playbackContext) {
        // Going live closes the context. If the camera went offline during playback, the tile
        // shows the broken picture and the offline name instead of live video.
        if (op == 16) {
            stopTimer();
            view.stopAudioIfPlaying();
            control()->stream()->closePlayback(playbackContext);
            playbackContext = nullptr;
            askedSpeed = SPEED_UNCHANGED;
            if (control()->cameraOffline() || offlineInPlayback) {
                view.showBrokenPicture();
                st.tileState = TILE_STATE_LIVE | TILE_STATE_CAMERA_OFFLINE;
                view.setNameWithSuffix(QCoreApplication::translate("TileWidget", " CAMERA OFFLINE"));
                control()->markCameraOffline();
            } else {
                control()->stream()->goLive();
                st.tileState = TILE_STATE_LIVE;
                displayedSpeed = DSPEED_NORMAL;
                view.updateName();
            }
            return;
        }
        // Slow motion while paused steps one frame instead of changing speed.
        if (op == 128 && displayedSpeed == DSPEED_STOPPED) {
            control()->stream()->advanceFrames(playbackContext, 1);
            return;
        }
        int speed = SPEED_UNCHANGED;
        int code = displayedSpeed;
        qint64 timeArg = 0;
        int seek = SEEK_NONE;
        switch (op) {
        case 1:
            speed = SPEED_1X;
            code = DSPEED_NORMAL;
            break;
        case 2:
        case 4:
        case 128:
            // The speed this tile last asked for is used first. Only without one is the stream's
            // state read, assuming SPEED_1X when it reports no speed.
            speed = newPlaybackSpeed(askedSpeed != SPEED_UNCHANGED
                                         ? askedSpeed
                                         : control()->stream()->playbackState(playbackContext).speed.value_or(SPEED_1X),
                                     &code, op);
            break;
        case 8:
            speed = SPEED_PAUSED;
            code = DSPEED_STOPPED;
            break;
        case 32:
            code = DSPEED_NORMAL;
            // A relative jump keeps the speed: -30 seconds becomes a timeArg of -30000 ms.
            timeArg = qint64(seconds) * 1000;
            seek = SEEK_RELATIVE;
            break;
        case 64:
            code = DSPEED_NORMAL;
            timeArg = convertLocalToDVREpochTime(QDateTime(date, time).toMSecsSinceEpoch());
            seek = SEEK_ABSOLUTE;
            break;
        default:
            return;
        }
        // The tile state, the code and the asked speed change only when the stream accepts; the
        // name is refreshed either way.
        if (control()->stream()->changePlayback(playbackContext, static_cast<ePlaybackSpeedType>(speed), timeArg,
                                      static_cast<eTimeSeekType>(seek)) == 0) {
            st.tileState = TILE_STATE_PLAYBACK;
            displayedSpeed = code;
            if (speed != SPEED_UNCHANGED)
                askedSpeed = speed;
        }
        view.updateName();
        return;
    }

    // Without a context, an operation that comes while one is already being requested is dropped.
    if (contextPending)
        return;
    auto stayLive = [this] {
        st.tileState = TILE_STATE_LIVE | (st.tileState & TILE_STATE_CAMERA_OFFLINE);
        displayedSpeed = DSPEED_NORMAL;
    };
    // With no context, play, fast forward and live leave the tile live. A forward relative jump
    // does too, while zero or a backward jump opens playback at that offset.
    switch (op) {
    case 1:
    case 4:
    case 16:
        stayLive();
        break;
    case 32:
        if (seconds > 0)
            stayLive();
        else
            requestContext(SPEED_UNCHANGED, qint64(seconds) * 1000, SEEK_RELATIVE, DSPEED_NORMAL);
        break;
    case 2:
        requestContext(SPEED_REV_1X, 0, SEEK_NONE, -1);
        break;
    case 8:
        requestContext(SPEED_PAUSED, 0, SEEK_NONE, DSPEED_STOPPED);
        break;
    case 64:
        requestContext(SPEED_UNCHANGED, convertLocalToDVREpochTime(QDateTime(date, time).toMSecsSinceEpoch()),
                       SEEK_ABSOLUTE, DSPEED_NORMAL);
        break;
    // Slow motion from live opens at SPEED_1_16X, shown as a sixteenth.
    case 128:
        requestContext(SPEED_1_16X, 0, SEEK_NONE, DSPEED_SIXTEENTH);
        break;
    default:
        break;
    }
}

void TilePlayback::playbackStreamContextReady(eErrorType err, QString tileID)
{
    // Answers meant for another tile, or arriving when nothing is pending, are ignored: the tile
    // id must match.
    if (!control()->stream() || !contextPending || tileID != st.tileId.toString())
        return;
    contextPending = false;
    // The tile is marked interrupted, so later operations do nothing. removedCamera tells the grid
    // to let go of this tile's camera.
    if (err != ERR_NONE) {
        failed = true;
        closeWhenReady = false;
        view.stopLoading();
        view.showBrokenPicture();
        view.setNameWithSuffix(QCoreApplication::translate("TileWidget", " PLAYBACK ERROR"));
        st.isInterrupted = true;
        st.tileState |= TILE_STATE_PLAYBACK_ERROR;
        const QString camera = view.cameraName();
        // The limit notice is keyed by the recorder's address, so each recorder gives one box
        // naming all of its refused cameras. The address fills the text now, and %1 is put back
        // for the joined camera names.
        if (err == ERR_PLAYBACK_CHANNEL_LIMIT) {
            const QString address = control()->recorder() ? control()->recorder()->ipAddress() : QString();
            TileNotices::notifyOnce(
                &view, QStringLiteral("limit:") + address,
                QCoreApplication::translate("TileWidget", "Playback Limit Reached"),
                QCoreApplication::translate("TileWidget",
                                            "NVR '%1' has reached the limit of the number of playback streams it can "
                                            "support. Cannot playback video for '%2'.")
                    .arg(address, QStringLiteral("%1")),
                camera, false);
        } else {
            TileNotices::notifyOnce(
                &view, QStringLiteral("playback-error"), QCoreApplication::translate("TileWidget", "Playback Error."),
                QCoreApplication::translate("TileWidget", "Cannot show stored video for '%1' because an error "
                                                          "occurred during playback."),
                camera, false);
        }
        emit removedCamera(view.numberInGrid(), true);
        return;
    }
    failed = false;
    playbackContext = control()->stream()->getPlaybackContext(tileID);
    // showLive came while the request was pending: the new context is closed at once and the tile
    // stays live.
    if (closeWhenReady) {
        closeWhenReady = false;
        if (playbackContext)
            control()->stream()->closePlayback(playbackContext);
        playbackContext = nullptr;
        return;
    }
    st.tileState = TILE_STATE_PLAYBACK;
    view.updateName();
    view.stopAudioIfPlaying();
    // A stream not yet started is started here instead, without starting the timer.
    if (st.streamStarted) {
        // Already running (live before): the position poll starts here.
        control()->stream()->getCurrentPlaybackTime(playbackContext);
        startTimer();
    } else {
        control()->startStream();
    }
}

void TilePlayback::continueFromSource()
{
    // The source's speed and position are used, always with an absolute seek. A source that is
    // missing, or not in usable playback, gives code 0, which falls back to 1x.
    contextPending = true;
    CameraKey key;
    ePlaybackSpeedType speed = SPEED_UNCHANGED;
    eTimeSeekType seek = SEEK_NONE;
    qint64 timeMsec = 0;
    int code = 0;
    if (sourceTile)
        sourceTile->getTilePlaybackParameters(&key, &speed, &seek, &timeMsec, &code);
    if (code == 0) {
        code = DSPEED_NORMAL;
        speed = SPEED_1X;
    }
    const int result = control()->stream()->goPlayback(speed, timeMsec, SEEK_ABSOLUTE, st.tileId.toString());
    if (result == ERR_NO_PLAYBACK_PERMISSION)
        denyPlayback();
    // Unlike requestContext, success marks the tile as in playback at once, before the context
    // arrives.
    if (result == 0) {
        st.tileState = TILE_STATE_PLAYBACK;
        displayedSpeed = code;
        view.updateName();
        view.stopAudioIfPlaying();
    } else {
        contextPending = false;
    }
    // Cleared whatever the result, so a failed continue is not tried again on the next fresh
    // stream.
    continueFromSourcePending = false;
}

void TilePlayback::startAtPlaybackTime()
{
    startPending = false;
    if (playbackContext && control()->stream()) {
        // With a context already held, only the displayed speed is refreshed from the stream.
        displayedSpeed = speedCode(control()->stream()->playbackState(playbackContext).speed.value_or(SPEED_1X));
    } else {
        const QDate date = startTime.date();
        // Passing activity as true keeps the selected-only preference from blocking this start.
        handlePlaybackOperation(64, 0, date, startTime.time(), true);
        if (!contextPending && !playbackContext) {
            // Refused at once (no playback permission, or the stream said
            // no; the notice is on its way): the tile shows live video and
            // its name bar says so.
            st.tileState = TILE_STATE_LIVE | (st.tileState & TILE_STATE_CAMERA_OFFLINE);
            displayedSpeed = DSPEED_NORMAL;
            view.updateName();
            control()->startStream();
            return;
        }
        const QDateTime dayStart(date, QTime(0, 0));
        // Asks for the activity graph of the start's whole day: 86400 seconds from local midnight,
        // moved to the recorder's clock and given in seconds, in 7200 samples.
        if (control()->stream())
            control()->stream()->getActivityGraphData(
                st.cameraNumber, convertLocalToDVREpochTime(dayStart.toMSecsSinceEpoch()) / 1000, 86400, 7200);
    }
    // The tile is marked as in playback and polled even while its context is still pending.
    st.tileState = TILE_STATE_PLAYBACK;
    view.updateName();
    startTimer();
}

void TilePlayback::showLive()
{
    // With a context, the tile goes live at once. While one is only pending, closeWhenReady has
    // the answer closed when it arrives.
    if ((st.tileState & TILE_STATE_PLAYBACK) && playbackContext && control()->stream()) {
        view.stopAudioIfPlaying();
        control()->stream()->closePlayback(playbackContext);
        playbackContext = nullptr;
        askedSpeed = SPEED_UNCHANGED;
        control()->stream()->goLive();
        st.tileState = TILE_STATE_LIVE;
        displayedSpeed = DSPEED_NORMAL;
        view.updateName();
        stopTimer();
    } else if (contextPending) {
        closeWhenReady = true;
    }
}

void TilePlayback::closePlaybackContext()
{
    // Closes the context only: the tile state and the stream's live video are left alone.
    if (playbackContext && control()->stream()) {
        view.stopAudioIfPlaying();
        control()->stream()->closePlayback(playbackContext);
        playbackContext = nullptr;
    }
}

bool TilePlayback::playbackPositionInfoAvailable()
{
    return control()->stream() && control()->stream()->playbackPositionInfoAvailable();
}

qint64 TilePlayback::convertLocalToDVREpochTime(qint64 msec)
{
    // The offset of the date asked for, not of today: a jump across a
    // daylight-saving change lands on the wall-clock time the user picked.
    const int localOffset = QDateTime::fromMSecsSinceEpoch(msec).offsetFromUtc();
    ZeloDvrProxy* core = coreOf(control()->recorder());
    const int dvrOffset = core ? core->queries().gmtOffsetSecs() : 0;
    return msec + qint64(localOffset) * 1000 - qint64(dvrOffset) * 1000;
}

void TilePlayback::updatePlaybackTime()
{
    if (control()->stream() && playbackContext)
        control()->stream()->getCurrentPlaybackTime(playbackContext);
}

void TilePlayback::positionReceived(qlonglong ms)
{
    if (!control()->recorder())
        return;
    ZeloDvrProxy* core = control()->recorder()->coreProxy();
    // The position is shown in the recorder's UTC offset, not the local one.
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(ms).toOffsetFromUtc(core ? core->queries().gmtOffsetSecs() : 0);
    const QDate d = t.date();
    const QTime tm = t.time();
    emit playbackTimeUpdated(control()->key(), view.numberInGrid(), d.year(), d.month(), d.day(), tm.hour(),
                             tm.minute(), tm.second());
}

bool TilePlayback::getActivityGraphData(int samples, QDateTime start)
{
    // Unlike startAtPlaybackTime, the day starts at `start` itself, and the sample count comes
    // from the caller; the result is always true.
    if (control()->stream())
        control()->stream()->getActivityGraphData(
            st.cameraNumber, convertLocalToDVREpochTime(start.toMSecsSinceEpoch()) / 1000, 86400, samples);
    return true;
}

void TilePlayback::activityDataReceived(ZeloFrame data, QDateTime dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    emit sendingActivityData(control()->key(), d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second(), data);
}

void TilePlayback::continueFrom(TilePlayback* source)
{
    // Only recorded: the source is read when the fresh stream starts, in continueFromSource.
    continueFromSourcePending = true;
    sourceTile = source;
}

bool TilePlayback::startOnFreshStream()
{
    // A source tile to continue from wins over a pending start time; false when neither is
    // pending.
    if (continueFromSourcePending)
        continueFromSource();
    else if (startPending)
        startAtPlaybackTime();
    else
        return false;
    return true;
}

void TilePlayback::positionSavedFor(const QString& tileID)
{
    // The saved signal is shared by the stream's tiles, so only this tile's id passes on.
    if (tileID == st.tileId.toString())
        emit positionSaved();
}

void TilePlayback::getTilePlaybackParameters(CameraKey* key, ePlaybackSpeedType* speed, eTimeSeekType* seekType,
                                           qint64* timeMsec, int* code)
{
    if (key)
        *key = control()->key();
    // Only a tile in working playback with a context reports its state. Otherwise the outputs are
    // SPEED_UNCHANGED, SEEK_NONE, 0 and code 0, which continueFromSource reads as nothing to
    // continue.
    const bool usable = (st.tileState & TILE_STATE_PLAYBACK) && !control()->cameraRemoved() &&
                        !control()->isWaitingForLogin() && !st.isInterrupted && playbackContext;
    const ZeloPlaybackState state =
        usable && control()->stream() ? control()->stream()->playbackState(playbackContext) : ZeloPlaybackState();
    if (speed)
        *speed = state.speed ? static_cast<ePlaybackSpeedType>(*state.speed) : SPEED_UNCHANGED;
    if (seekType)
        *seekType = state.seekType ? static_cast<eTimeSeekType>(*state.seekType) : SEEK_NONE;
    if (timeMsec)
        *timeMsec = state.position.value_or(0);
    if (code)
        *code = usable ? displayedSpeed : 0;
}

void TilePlayback::setTilePlaybackParameters(CameraKey, ePlaybackSpeedType speed, eTimeSeekType seekType,
                                             qint64 timeMsec, int code)
{
    if (control()->stream() && playbackContext) {
        // Code 0 means the source had no usable playback: the tile plays at 1x, shown as normal.
        // The key argument is not used.
        displayedSpeed = code != 0 ? code : DSPEED_NORMAL;
        st.tileState = TILE_STATE_PLAYBACK;
        control()->stream()->goPlayback(playbackContext, code != 0 ? speed : SPEED_1X, seekType, timeMsec);
        view.stopAudioIfPlaying();
    }
    // With a stream, the name is refreshed even when no context was held.
    if (control()->stream())
        view.updateName();
}

