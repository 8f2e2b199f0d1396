#ifndef PLAYBACKMANAGER_H
#define PLAYBACKMANAGER_H

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "common/camerakey.h"
#include "streams/zeloframe.h"

class ActivityRequests;
class ActivityWidget;
class IncidentDesk;
class DaySelector;
class DvrTreeWidgetManager;
class LayoutSelector;
class PBToolbar;
class PlaybackDisplay;
class RecordedDays;
class QTimer;

// The controller of the playback viewer: which camera plays in which tile,
// from when, and which requests are allowed at the moment. The activity
// graph's requests and the recorded days are kept by the objects it owns
// (ActivityRequests, RecordedDays). It holds no widgets; it is wired to the
// viewer's panes by their setters.
//
// Lives while the viewer is open; GUI thread only. Its notices are shown and
// not waited for; its questions continue in continuations, which do nothing
// when the manager was torn down (generation) or is placing (busy) by then.
// The recorder selection of Playback All is still waited for: that step
// checks afterwards that the manager still exists and was not torn down.
class PlaybackManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxTiles = 100;
    static constexpr int WindowSeconds = 86400;

    explicit PlaybackManager(QObject* parent = nullptr);
    ~PlaybackManager() override;

    void setLayoutSelector(LayoutSelector* selector);
    void setDaySelector(DaySelector* selector);
    void setDvrTreeWidgetManager(DvrTreeWidgetManager* manager);
    void setPlaybackDisplay(PlaybackDisplay* display);
    void setPBToolbar(PBToolbar* toolbar);
    void setActivityWidget(ActivityWidget* widget);

    void setInitialState();
    void exitPlayback();
    void cleanup();
    void instantPlayback(CameraKey camera, QString camName, int minutes);
    // Places the cameras selected in the playback tree, `tile` first (-1: any).
    void populateTiles(int tile);
    // 0 when the camera was placed, 1 when not.
    int assignCameraToTile(int tile, CameraKey camera, QString name, QDateTime* start);
    void removeCameraFromTile(int tile, CameraKey camera);
    void exitFullscreen(int tile, CameraKey camera);
    bool stopVideoDisplay(bool stop);
    bool isVideoDisplayed();

    void gotoPlayDateTime(QDateTime dateTime, bool refreshActivity);

    // Seam: the wait before Playback All places its cameras (700 ms).
    void setPlaybackAllDelayMs(int ms);
    // The clock Instant Playback and snapshot names read (the local time).
    void setClock(std::function<QDateTime()> now);
    // Drops every connection from the panes, so a manager waiting for its
    // deletion hears nothing more.
    void detachWidgets();

    // State read-outs.
    int getDimension() const { return dimension; }
    bool isPlaybackAllRunning() const { return playbackAllRunning; }
    QDate getSelectedDay() const { return selectedDay; }
    CameraKey tileCamera(int tile) const;
    int getCamerasInPlayback() const;
    QMap<CameraKey, int> getCameraToTile() const { return cameraToTile; }
    QDateTime getLastPlaybackTime(CameraKey camera) const { return lastPlaybackTime.value(camera); }

public slots:
    void setSelectedLayout(int dimension);
    void playbackAll();
    void doPBAll();
    void takeDrop(QString dropData, int tileNum);
    void takeDoubleClick();
    void dropOutsideATile(int tilenum);
    void removedCamera(int tilenum, bool isError);
    void swapDoneSlot(int tileNum, int camNum, int tileNum2, int camNum2);
    void doFullscreen(int tilenum, CameraKey camera);
    void doPBOp(int op);

    void daySelected(QDate date);
    void goToTime(int year, int month, int day, int hour, int minute, int second);
    void playVideoFrom(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute, int second);
    void moveActivityWindow(int hours);
    void activityDataReady(CameraKey camera, int startYear, int startMonth, int startDay, int startHour,
                           int startMinute, int startSecond, ZeloFrame activityData);
    void setPlaybackTime(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute,
                         int second);

    void snapshot();

public:
    // The incidents of the open viewer and New Backup.
    IncidentDesk* incidentDesk() const { return desk; }
    // The activity graph's requests and the recorders' recorded days.
    ActivityRequests* activityRequests() const { return activity; }
    RecordedDays* recordedDays() const { return days; }

private:
    bool validTile(int tile) const { return tile >= 0 && tile < dimension * dimension && tile < MaxTiles; }
    void showPlaybackAllBusy();
    void clearGrid();
    void switchGrid(int n);
    // Asks before the cameras in playback go; `accepted` runs on OK, unless
    // the manager was torn down or busy meanwhile.
    void askLayoutChange(std::function<void()> accepted);
    void changeLayout(int d);
    void startPlaybackAll(int size);
    // Places `cameras` into the empty tiles, `tile` first (replacing its
    // camera when `replace`), and says what did not fit.
    void placeCameras(const QList<CameraKey>& cameras, const QList<QString>& names, int tile, bool replace);
    // Takes the camera out of its tile and every map; no refusal.
    void dropCamera(int tile, CameraKey camera);
    QDateTime now() const;

    QPointer<LayoutSelector> layoutSelector;
    QPointer<DaySelector> daySelector;
    QPointer<DvrTreeWidgetManager> treeManager;
    QPointer<PBToolbar> pbToolbar;
    QPointer<ActivityWidget> activityWidget;
    QPointer<PlaybackDisplay> display;
    IncidentDesk* desk = nullptr;             // child
    ActivityRequests* activity = nullptr;     // child
    RecordedDays* days = nullptr;             // child

    int dimension = 1;
    bool fullscreen = false;
    bool playbackAllRunning = false;
    // A placement or teardown is running.
    bool busy = false;
    bool tearingDown = false;
    // Counts teardowns; an answer that comes after one is dropped.
    int generation = 0;
    QDate selectedDay;
    CameraKey fullscreenCamera;
    int fullscreenTileIndex = -1;
    CameraKey tileCameras[MaxTiles];
    QMap<CameraKey, int> cameraToTile;
    QMap<CameraKey, QDateTime> lastPlaybackTime;

    QTimer* playbackAllTimer;
    std::function<QDateTime()> clock;
};

#endif // PLAYBACKMANAGER_H
