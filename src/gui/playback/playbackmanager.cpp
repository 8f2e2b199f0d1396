/*
 * Coordinates a video playback screen. It connects the signals of the layout selector, day
 * calendar, recorder tree, toolbar, activity graph and display to its own slots and to three
 * helpers: ActivityRequests for activity data, RecordedDays for the recorded-day range and
 * IncidentDesk for events. It tracks which camera sits in each tile of a dimension×dimension grid,
 * and keeps tileCameras, cameraToTile and lastPlaybackTime in step. Cameras are placed through
 * populateTiles, placeCameras and assignCameraToTile, and they leave through dropCamera. A busy
 * flag held by BusyScope, plus a generation counter that exitPlayback raises, lets answers to
 * prompts shown earlier be ignored once the state they asked about is gone.
 */
#include "playback/playbackmanager.h"

#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <memory>

#include "playback/activity/activityrequests.h"
#include "playback/activity/activitywidget.h"
#include "playback/dayselector.h"
#include "playback/incidents/incidentdesk.h"
#include "recorders/dvrproxy.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "playback/layoutselector.h"
#include "playback/pbtoolbar.h"
#include "playback/playbackdisplay.h"
#include "playback/recordeddays.h"
#include "common/prompter.h"
#include "playback/snapshot.h"

namespace {

// Local start of the given day; used as the activity window start whenever a day is chosen or a
// first camera is placed.
QDateTime midnight(const QDate& day)
{
    return QDateTime(day, QTime(0, 0, 0));
}

// A notice text that carries recorder-supplied names: shown as plain text
// even when a name looks like markup.
QString plainText(const QString& text)
{
    // Text that does not look like rich text is returned unchanged; otherwise convertFromPlainText
    // escapes it into HTML that displays the original characters.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

// Marks the manager busy for the length of a scope. A prompt waited for
// inside the scope may delete the manager: the flag is then left alone.
struct BusyScope {
    BusyScope(PlaybackManager* manager, bool& flag) : manager(manager), flag(flag) { flag = true; }
    ~BusyScope()
    {
        // QPointer turns null when the manager is destroyed, and flag refers to a member of that
        // manager, so it is written only while the manager still exists.
        if (manager)
            flag = false;
    }
    QPointer<PlaybackManager> manager;
    bool& flag;
};

} // namespace

// The playback-all timer is a child of the manager, so it is destroyed with it; the helpers are
// created with the manager as parent as well.
PlaybackManager::PlaybackManager(QObject* parent)
    : QObject(parent)
    , playbackAllTimer(new QTimer(this))
{
    std::fill(std::begin(tileCameras), std::end(tileCameras), CameraKey());
    selectedDay = QDate::currentDate();
    playbackAllTimer->setSingleShot(true);
    // Gap between switching the grid for Playback All and filling it in doPBAll;
    // setPlaybackAllDelayMs can change it.
    playbackAllTimer->setInterval(700);
    connect(playbackAllTimer, &QTimer::timeout, this, &PlaybackManager::doPBAll);
    activity = new ActivityRequests(this);
    activity->setWindowStart(midnight(selectedDay));
    days = new RecordedDays(this);
    desk = new IncidentDesk(this);
    // The desk pulls the window start and the recorded range each time it needs them, so it always
    // sees the current values rather than a copy taken here.
    desk->setSpanSource([this] {
        return IncidentDesk::Span{activity->windowStart(), days->earliest(), days->latest()};
    });
}

PlaybackManager::~PlaybackManager() = default;

void PlaybackManager::setPlaybackAllDelayMs(int ms)
{
    // Negative delays are clamped to 0, which makes the single-shot timer fire on the next pass of
    // the event loop.
    playbackAllTimer->setInterval(std::max(0, ms));
}

void PlaybackManager::setClock(std::function<QDateTime()> now)
{
    // An empty function makes now() fall back to the system clock.
    clock = std::move(now);
}

QDateTime PlaybackManager::now() const
{
    return clock ? clock() : QDateTime::currentDateTime();
}

// --- wiring -----------------------------------------------------------------------

void PlaybackManager::setLayoutSelector(LayoutSelector* selector)
{
    layoutSelector = selector;
    if (!selector)
        return;
    connect(selector, &LayoutSelector::selectedLayout, this, &PlaybackManager::setSelectedLayout);
    connect(selector, &LayoutSelector::playbackAll, this, &PlaybackManager::playbackAll);
}

void PlaybackManager::setDaySelector(DaySelector* selector)
{
    daySelector = selector;
    // Called from each of the three pane setters, so RecordedDays always holds the latest day
    // selector, toolbar and activity widget, including nulls.
    days->setPanes(daySelector, pbToolbar, activityWidget);
    if (!selector)
        return;
    connect(selector, &QCalendarWidget::clicked, this, &PlaybackManager::daySelected);
    // The manager's day follows whatever the calendar currently shows.
    selectedDay = selector->getSelectedDate();
}

void PlaybackManager::setDvrTreeWidgetManager(DvrTreeWidgetManager* manager)
{
    treeManager = manager;
    desk->setDvrTreeWidgetManager(manager);
    if (!manager)
        return;
    connect(manager, &DvrTreeWidgetManager::doubleClick, this, &PlaybackManager::takeDoubleClick);
    // Keeps the recorded-day set in step with recorders as they become ready, go away or are
    // removed.
    connect(manager, &DvrTreeWidgetManager::recorderReady, days, &RecordedDays::follow);
    connect(manager, &DvrTreeWidgetManager::recorderGoing, days, &RecordedDays::forget);
    connect(manager, &DvrTreeWidgetManager::removedDVRProxy, days, &RecordedDays::updateRecordedDays);
}

void PlaybackManager::setPBToolbar(PBToolbar* toolbar)
{
    pbToolbar = toolbar;
    days->setPanes(daySelector, pbToolbar, activityWidget);
    if (!toolbar)
        return;
    connect(toolbar, &PBToolbar::PBOperation, this, &PlaybackManager::doPBOp);
    connect(toolbar, &PBToolbar::goTo, this, &PlaybackManager::goToTime);
    connect(toolbar, &PBToolbar::showEvents, desk, &IncidentDesk::showEvents);
    connect(toolbar, &PBToolbar::backup, desk, &IncidentDesk::backup);
    connect(toolbar, &PBToolbar::snapShot, this, &PlaybackManager::snapshot);
}

void PlaybackManager::setActivityWidget(ActivityWidget* widget)
{
    activityWidget = widget;
    days->setPanes(daySelector, pbToolbar, activityWidget);
    if (!widget)
        return;
    connect(widget, &ActivityWidget::playVideoFrom, this, &PlaybackManager::playVideoFrom);
    connect(widget, &ActivityWidget::shiftActivity, this, &PlaybackManager::moveActivityWindow);
    connect(widget, &ActivityWidget::showEventSignal, desk, &IncidentDesk::showEventDialog);
    connect(widget, &ActivityWidget::getActivityGraphData, activity, &ActivityRequests::requestForTile);
}

void PlaybackManager::setPlaybackDisplay(PlaybackDisplay* d)
{
    display = d;
    desk->setDisplay(d);
    activity->setDisplay(d);
    if (!d)
        return;
    connect(d, &PlaybackDisplay::dropReceived, this, &PlaybackManager::takeDrop);
    connect(d, &PlaybackDisplay::dropOutsideATile, this, &PlaybackManager::dropOutsideATile);
    // A removed tile video goes through the same checks as a camera dragged out of its tile.
    connect(d, &PlaybackDisplay::tileVideoRemoved, this, &PlaybackManager::dropOutsideATile);
    connect(d, &PlaybackDisplay::removedCamera, this, &PlaybackManager::removedCamera);
    connect(d, &PlaybackDisplay::fullscreenSignal, this, &PlaybackManager::doFullscreen);
    connect(d, &PlaybackDisplay::sendingActivityData, this, &PlaybackManager::activityDataReady);
    connect(d, &PlaybackDisplay::playbackTimeUpdated, this, &PlaybackManager::setPlaybackTime);
    connect(d, &PlaybackDisplay::swapDoneSignal, this, &PlaybackManager::swapDoneSlot);
}

void PlaybackManager::detachWidgets()
{
    // Cuts every connection from each stored widget to the manager and its three helpers; the
    // widget pointers themselves stay stored.
    const QObject* widgets[] = {layoutSelector, daySelector, treeManager, pbToolbar, activityWidget, display};
    for (const QObject* w : widgets) {
        if (w) {
            disconnect(w, nullptr, this, nullptr);
            disconnect(w, nullptr, desk, nullptr);
            disconnect(w, nullptr, activity, nullptr);
            disconnect(w, nullptr, days, nullptr);
        }
    }
}

// --- state --------------------------------------------------------------------------

CameraKey PlaybackManager::tileCamera(int tile) const
{
    // Out-of-range tiles yield an invalid key instead of indexing the array.
    return validTile(tile) ? tileCameras[tile] : CameraKey();
}

int PlaybackManager::getCamerasInPlayback() const
{
    int n = 0;
    // Only the tiles of the current grid are counted; for example, dimension 3 checks entries 0 to
    // 8, and later entries are ignored.
    for (int i = 0; i < dimension * dimension; ++i)
        n += tileCameras[i].isValid();
    return n;
}

void PlaybackManager::showPlaybackAllBusy()
{
    PlaybackDisplay::showInfo(tr("Playback All In Progress"),
                              tr("Please wait until Playback All to get complete to perform this operation."));
}

// Returns every widget, map and helper to a one-tile grid on the selected day, then asks
// RecordedDays about each recorder again.
void PlaybackManager::setInitialState()
{
    if (pbToolbar) {
        pbToolbar->setInitialState();
        pbToolbar->setSynchronousMode(false);
    }
    if (activityWidget) {
        activityWidget->setInitialState();
        activityWidget->setSynchronousMode(false);
    }
    lastPlaybackTime.clear();
    days->clear();
    cameraToTile.clear();
    activity->clear();
    fullscreen = false;
    std::fill(std::begin(tileCameras), std::end(tileCameras), CameraKey());
    if (display)
        display->setInitialState();
    // The display was reset above, so the grid size mirrors its fresh one-tile layout.
    dimension = 1;
    if (layoutSelector)
        layoutSelector->setInitialState();
    if (daySelector) {
        daySelector->setInitialState();
        selectedDay = daySelector->getSelectedDate();
    } else {
        // Without a calendar, the day comes from now(), so an injected clock decides it.
        selectedDay = now().date();
    }
    activity->setWindowStart(midnight(selectedDay));
    if (pbToolbar)
        pbToolbar->setCurrentDateTime(activity->windowStart());
    // Each recorder row in the tree is asked for its recorded days; the loop stops at once if
    // there is no tree manager.
    for (int row = 0; treeManager && row < treeManager->numDvrs(); ++row)
        days->ask(treeManager->getDvrProxyFromDvrID(row));
}

// --- grids --------------------------------------------------------------------------

void PlaybackManager::askLayoutChange(std::function<void()> accepted)
{
    // A teardown or another placement while the question is up makes it void.
    const int gen = generation;
    // The answer arrives later through the callback, and the grid may have changed in the
    // meantime.
    PlaybackDisplay::showWarning(tr("Layout Change"),
                                 tr("You have cameras in playback. Are you sure you want to change layout?"), this,
                                 [this, gen, accepted](bool ok) {
                                     // The action runs only on a yes, with no teardown since the
                                     // question was asked and no other operation holding busy.
                                     if (ok && gen == generation && !busy)
                                         accepted();
                                 });
}

void PlaybackManager::clearGrid()
{
    // Full screen is left before the tiles are dropped, so the display gives the tile back to its
    // grid first.
    if (fullscreen) {
        const CameraKey camera = fullscreenCamera;
        exitFullscreen(fullscreenTileIndex, fullscreenCamera);
        if (activityWidget)
            activityWidget->setFullscreenCam(camera, false);
    }
    // Pending activity requests are dropped before the cameras, so no answer is expected for them.
    activity->clear();
    for (int i = 0; i < dimension * dimension; ++i) {
        if (tileCameras[i].isValid())
            dropCamera(i, tileCameras[i]);
    }
}

// Switches the display to an n×n grid and resets every per-camera map, plus synchronous mode on
// the toolbar and graph.
void PlaybackManager::switchGrid(int n)
{
    if (display)
        display->setSelectedLayout(n);
    dimension = n;
    // The display emptied every tile of both grids.
    std::fill(std::begin(tileCameras), std::end(tileCameras), CameraKey());
    if (pbToolbar)
        pbToolbar->setSynchronousMode(false);
    if (activityWidget)
        activityWidget->setSynchronousMode(false);
    cameraToTile.clear();
    activity->clear();
    lastPlaybackTime.clear();
}

void PlaybackManager::setSelectedLayout(int d)
{
    // Layouts run from 1×1 to 6×6; asking for the current layout, or asking while busy, does
    // nothing.
    if (d < 1 || d > 6 || d == dimension || busy)
        return;
    if (playbackAllRunning) {
        showPlaybackAllBusy();
        return;
    }
    // The layout is kept while the activity helper refuses.
    if (activity->refuseWhileBusy())
        return;
    if (getCamerasInPlayback() >= 1) {
        // The callback checks again, because the layout may already be d, or Playback All may have
        // started, by the time the user answers.
        askLayoutChange([this, d] {
            if (d == dimension || playbackAllRunning)
                return;
            changeLayout(d);
        });
        return;
    }
    changeLayout(d);
}

void PlaybackManager::changeLayout(int d)
{
    // busy is held across clearing and switching, so prompt callbacks and new placements refuse
    // while the grid changes.
    BusyScope scope(this, busy);
    if (getCamerasInPlayback() >= 1)
        clearGrid();
    switchGrid(d);
    if (pbToolbar)
        pbToolbar->setEnableSnapshot(false);
}

void PlaybackManager::playbackAll()
{
    // Ignored while busy, while the activity helper refuses, or without a recorder tree.
    if (busy || activity->refuseWhileBusy() || !treeManager)
        return;
    // self and gen are checked after checkForDVRSelection, so a deletion or teardown during that
    // call ends the method before any member is touched.
    QPointer<PlaybackManager> self(this);
    const int gen = generation;
    BusyScope scope(this, busy);
    QTreeWidget* tree = treeManager->playbackTree();
    int n = treeManager->getAllCamerasCount(tree);
    if (n == 0) {
        PlaybackDisplay::showInfo(tr("No Cameras"), tr("There are no cameras for playback. Please add cameras to the "
                                                       "NVR before attempting this operation."));
        return;
    }
    // An equal count is taken to mean every camera is already shown; a pending Playback All gets
    // the same notice.
    if (n == getCamerasInPlayback() || playbackAllRunning) {
        PlaybackDisplay::showInfo(tr("All Cameras Already In Playback"),
                                  tr("The current layout is already displaying all cameras that can be played back."));
        return;
    }
    // With more than 36 cameras only the selected ones are used, so a selection is required.
    if (n > 36) {
        const bool selected = treeManager->checkForDVRSelection(tree);
        if (!self || gen != generation || !selected || !treeManager)
            return;
        n = treeManager->getSelectedCamerasCount(tree);
    }
    // Picks the smallest square grid that holds n cameras. For example, n=7 fails n<5 and meets
    // n<10, giving a 3×3 grid of 9 tiles; n=26 gives 6×6. n of 37 or more leaves size 0.
    int size = 0;
    if (n < 2)
        size = 1;
    else if (n < 5)
        size = 2;
    else if (n < 10)
        size = 3;
    else if (n < 17)
        size = 4;
    else if (n < 26)
        size = 5;
    else if (n < 37)
        size = 6;
    if (size == 0) {
        PlaybackDisplay::showInfo(tr("Too Many Cameras"), tr("There are too many cameras to playback."));
        return;
    }
    if (getCamerasInPlayback() >= 1) {
        // Besides the generation and busy checks in askLayoutChange, a Playback All that has
        // already started voids the answer.
        askLayoutChange([this, size] {
            if (playbackAllRunning)
                return;
            startPlaybackAll(size);
        });
        return;
    }
    startPlaybackAll(size);
}

// Empties the grid, switches it to size×size, and leaves the placing to doPBAll when the timer
// fires.
void PlaybackManager::startPlaybackAll(int size)
{
    BusyScope scope(this, busy);
    if (getCamerasInPlayback() >= 1)
        clearGrid();
    switchGrid(size);
    // Until doPBAll runs, this flag makes setSelectedLayout show the busy notice and makes
    // playbackAll report that everything is shown.
    playbackAllRunning = true;
    playbackAllTimer->start();
}

void PlaybackManager::doPBAll()
{
    // Does nothing if exitPlayback cleared the flag and stopped the run before the timer fired.
    if (!playbackAllRunning || !treeManager)
        return;
    BusyScope scope(this, busy);
    QTreeWidget* tree = treeManager->playbackTree();
    QList<CameraKey> cameras;
    QList<QString> names;
    // Uses the same 36-camera threshold as playbackAll: every camera below it, the selected ones
    // at or above it.
    if (treeManager->getAllCamerasCount(tree) < 37)
        treeManager->getAllCameras(tree, cameras, names);
    else
        treeManager->getSelectedCameras(tree, cameras, names);
    // Camera i goes to tile i, bounded by both lists and by the grid. A camera that fails leaves
    // its tile empty and does not shift the later cameras.
    for (int i = 0; i < cameras.size() && i < names.size() && i < dimension * dimension; ++i)
        assignCameraToTile(i, cameras.at(i), names.at(i), nullptr);
    playbackAllRunning = false;
}

// --- placing and removing -----------------------------------------------------------

void PlaybackManager::populateTiles(int tile)
{
    // The selected cameras are placed; a drop on an occupied tile asks first whether to replace
    // its camera.
    if (busy || !treeManager || !display)
        return;
    QList<CameraKey> cameras;
    QList<QString> names;
    treeManager->getSelectedCameras(treeManager->playbackTree(), cameras, names);
    if (std::min(cameras.size(), names.size()) == 0)
        return;
    QList<int> tiles;
    display->getEmptyTiles(tiles);
    if (tile != -1 && validTile(tile) && !tiles.contains(tile)) {
        // A teardown or another placement while the question is up makes it void.
        const int gen = generation;
        PlaybackDisplay::showWarning(tr("Tile Occupied"), tr("Replace occupied tile with new camera?"), this,
                                     [this, gen, tile, cameras, names](bool ok) {
                                         // display is checked again because it may have been unset
                                         // while the question was up.
                                         if (ok && gen == generation && !busy && display)
                                             placeCameras(cameras, names, tile, true);
                                     });
        return;
    }
    placeCameras(cameras, names, tile, false);
}

void PlaybackManager::placeCameras(const QList<CameraKey>& cameras, const QList<QString>& names, int tile, bool replace)
{
    BusyScope scope(this, busy);
    const int n = std::min(cameras.size(), names.size());
    QList<int> tiles;
    display->getEmptyTiles(tiles);
    // The requested tile is put first. If it is empty it is moved to the front; if it is occupied
    // and replacing, it is prepended. For example, with empty tiles [1,3,5], tile 3 gives [3,1,5],
    // and occupied tile 2 with replace gives [2,1,3,5].
    if (tile != -1 && validTile(tile)) {
        const int at = tiles.indexOf(tile);
        if (at > 0)
            tiles.move(at, 0);
        else if (at < 0 && replace)
            tiles.prepend(tile);
    }
    const int m = tiles.size();
    // With fewer tiles than cameras, a notice gives the number left out (n−m), and then as many
    // cameras as fit are still placed.
    if (m < n) {
        if (m == 0) {
            PlaybackDisplay::showInfo(tr("No Tiles Available"),
                                      tr("There are no empty tiles available to display selected cameras."));
            return;
        }
        PlaybackDisplay::showInfo(tr("Not Enough Tiles Available"),
                                  tr("There are not enough empty tiles available to display selected cameras. %n "
                                     "cameras will not be displayed.",
                                     nullptr, n - m));
    }
    // i advances only when a placement succeeds, so a tile refused to one camera is offered to the
    // next. For example, cameras A (a duplicate) and B with tiles [4,7] put B on tile 4.
    for (int i = 0, j = 0; j < n && i < m; ++j) {
        if (assignCameraToTile(tiles.at(i), cameras.at(j), names.at(j), nullptr) == 0)
            ++i;
    }
}

// Returns 0 on success and 1 on any refusal or failure; the per-camera maps are filled only on
// success.
int PlaybackManager::assignCameraToTile(int tile, CameraKey camera, QString name, QDateTime* start)
{
    if (!validTile(tile) || !camera.isValid())
        return 1;
    // The whole grid is scanned, the target tile included, so placing a camera on the tile it
    // already holds is refused as a duplicate.
    for (int i = 0; i < dimension * dimension; ++i) {
        if (tileCameras[i] == camera) {
            PlaybackDisplay::showInfo(tr("Duplicate Camera"),
                                      plainText(tr("Camera '%1' is already displayed.").arg(name)));
            return 1;
        }
    }
    // Replacing: the old camera leaves every map, even with activity pending.
    if (tileCameras[tile].isValid())
        dropCamera(tile, tileCameras[tile]);

    QDateTime startTime;
    // The first camera starts at the given time or at midnight of the selected day; later cameras
    // join at the current activity window start, so all tiles run on the same window.
    if (getCamerasInPlayback() == 0)
        startTime = start && start->isValid() ? *start : midnight(selectedDay);
    else
        startTime = activity->windowStart();
    // Milliseconds are dropped; for example, 10:15:30.250 becomes 10:15:30.000.
    startTime = startTime.addMSecs(-startTime.time().msec());

    tileCameras[tile] = camera;
    // The tile entry is reverted when the display cannot start the camera, or when there is no
    // display.
    if (!display || !display->displayCamerasInTile(tile, camera, startTime)) {
        tileCameras[tile] = CameraKey();
        // Cleared before the notice: the manager may be gone after it.
        if (display)
            display->clearTile(tile);
        PlaybackDisplay::showInfo(tr("Error Starting Playback"),
                                  tr("Error %1 while starting playback of camera on tile %2").arg(0).arg(tile));
        return 1;
    }
    if (pbToolbar)
        pbToolbar->enableModeChange(false);
    // cameraToTile and lastPlaybackTime are filled only after the display accepted the camera.
    cameraToTile[camera] = tile;
    lastPlaybackTime[camera] = startTime;
    if (activityWidget)
        activityWidget->showActivityForCamera(camera, tile, name);
    // The first camera anchors the activity window at midnight of its own start date, which may
    // differ from the selected day.
    if (getCamerasInPlayback() == 1)
        activity->setWindowStart(midnight(startTime.date()));
    if (pbToolbar)
        pbToolbar->setEnableSnapshot(dimension == 1);
    return 0;
}

// Removes the camera from every map, the graph and the display without checking for pending
// activity; mode change is turned back on once the grid is empty.
void PlaybackManager::dropCamera(int tile, CameraKey camera)
{
    activity->forget(camera);
    tileCameras[tile] = CameraKey();
    cameraToTile.remove(camera);
    lastPlaybackTime.remove(camera);
    if (activityWidget)
        activityWidget->removeActivityForCamera(camera, tile);
    if (display)
        display->clearTile(tile);
    if (pbToolbar) {
        pbToolbar->setEnableSnapshot(false);
        if (getCamerasInPlayback() == 0)
            pbToolbar->enableModeChange(true);
    }
}

void PlaybackManager::removeCameraFromTile(int tile, CameraKey camera)
{
    // The camera must be the one the tile holds.
    if (!camera.isValid() || !validTile(tile) || tileCameras[tile] != camera)
        return;
    // A user removal waits while the camera's activity request is pending.
    if (activity->isPending(camera)) {
        activity->showBusy();
        return;
    }
    dropCamera(tile, camera);
}

void PlaybackManager::takeDrop(QString, int tileNum)
{
    if (fullscreen) {
        PlaybackDisplay::showInfo(tr("Cannot Replace Camera"), tr("Please exit fullscreen and then replace camera"));
        return;
    }
    // An invalid tile becomes −1, which means any empty tile.
    populateTiles(validTile(tileNum) ? tileNum : -1);
}

void PlaybackManager::takeDoubleClick()
{
    if (fullscreen) {
        PlaybackDisplay::showInfo(tr("Cannot Replace Camera"), tr("Please exit fullscreen and then replace camera"));
        return;
    }
    // In a 1×1 grid the single tile is targeted, so a filled tile brings the replace question;
    // larger grids fill empty tiles.
    populateTiles(dimension == 1 ? 0 : -1);
}

void PlaybackManager::dropOutsideATile(int tilenum)
{
    if (!validTile(tilenum) || !tileCameras[tilenum].isValid())
        return;
    if (fullscreen) {
        PlaybackDisplay::showInfo(tr("Cannot Remove Camera"), tr("Please exit fullscreen and then remove camera"));
        return;
    }
    removeCameraFromTile(tilenum, tileCameras[tilenum]);
}

void PlaybackManager::removedCamera(int tilenum, bool isError)
{
    // Outside full screen, a removed tile simply loses its camera.
    if (!fullscreen) {
        if (validTile(tilenum) && tileCameras[tilenum].isValid())
            dropCamera(tilenum, tileCameras[tilenum]);
        return;
    }
    const int tile = fullscreenTileIndex;
    const CameraKey camera = fullscreenCamera;
    // With full screen on, this call leaves it before the camera is handled.
    doFullscreen(fullscreenTileIndex, fullscreenCamera);
    if (isError) {
        // The camera stays in its tile; its activity answer will not come.
        activity->forget(camera);
        return;
    }
    // The camera is dropped only if it still holds the tile it was full screen in.
    if (validTile(tile) && tileCameras[tile] == camera && camera.isValid())
        dropCamera(tile, camera);
}

void PlaybackManager::swapDoneSlot(int tileNum, int, int tileNum2, int)
{
    if (!validTile(tileNum) || !validTile(tileNum2) || !display)
        return;
    // The cameras after the swap, as the grid shows them.
    const CameraKey c1 = display->getCameraKey(tileNum);
    const CameraKey c2 = display->getCameraKey(tileNum2);
    tileCameras[tileNum] = c1;
    tileCameras[tileNum2] = c2;
    if (c1.isValid()) {
        cameraToTile[c1] = tileNum;
        if (activityWidget)
            activityWidget->changeTilenum(c1, tileNum);
    }
    if (c2.isValid()) {
        cameraToTile[c2] = tileNum2;
        if (activityWidget)
            activityWidget->changeTilenum(c2, tileNum2);
    }
}

// --- full screen and commands ---------------------------------------------------------

void PlaybackManager::doFullscreen(int tilenum, CameraKey camera)
{
    // Full screen exists only in grids larger than 1×1.
    if (dimension == 1 || !camera.isValid() || !validTile(tilenum))
        return;
    if (!fullscreen) {
        if (activityWidget)
            activityWidget->setFullscreenCam(camera, true);
        fullscreenCamera = camera;
        fullscreenTileIndex = tilenum;
        fullscreen = true;
        // The display resumes the camera from its last reported playback time.
        if (display)
            display->fullscreen(camera, tilenum, lastPlaybackTime.value(camera), true);
        if (pbToolbar)
            pbToolbar->setEnableSnapshot(true);
        return;
    }
    // When already in full screen, the stored tile is restored whatever tile is passed; the passed
    // camera and tile then become the stored ones.
    exitFullscreen(fullscreenTileIndex, fullscreenCamera);
    if (activityWidget)
        activityWidget->setFullscreenCam(camera, false);
    fullscreenCamera = camera;
    fullscreenTileIndex = tilenum;
    if (pbToolbar)
        pbToolbar->setEnableSnapshot(false);
}

void PlaybackManager::exitFullscreen(int tile, CameraKey camera)
{
    if (!fullscreen)
        return;
    fullscreen = false;
    // Leaving the full screen of a larger grid hands the tile's position back
    // to its grid once it is saved.
    if (tile >= 0 && camera.isValid() && display)
        display->fullscreen(camera, tile, lastPlaybackTime.value(camera), false);
}

void PlaybackManager::doPBOp(int op)
{
    if (display)
        display->doPBOp(op);
}

void PlaybackManager::instantPlayback(CameraKey camera, QString camName, int minutes)
{
    // Start is the given number of minutes before now, with milliseconds dropped; for example,
    // 14:20:05.700 with 15 minutes gives 14:05:05.000.
    QDateTime start = now().addSecs(-qint64(minutes) * 60);
    start = start.addMSecs(-start.time().msec());
    if (daySelector)
        daySelector->setSelectedDate(start.date());
    // Moves the calendar and the playback day to the start date before placing the camera.
    daySelected(start.date());
    // Uses tile 0; if other cameras are already playing, assignCameraToTile ignores this start and
    // uses the window start.
    assignCameraToTile(0, camera, camName, &start);
}

void PlaybackManager::exitPlayback()
{
    // Guards against re-entry while teardown is running.
    if (tearingDown)
        return;
    tearingDown = true;
    // Raising generation voids the callbacks of prompts still open and stops playbackAll after its
    // selection check.
    ++generation;
    desk->closeEventEditor();
    playbackAllRunning = false;
    // Stopping the timer and clearing the flag keeps doPBAll from placing cameras after teardown.
    playbackAllTimer->stop();
    exitFullscreen(fullscreenTileIndex, fullscreenCamera);
    activity->clear();
    for (int i = 0; i < dimension * dimension; ++i) {
        if (tileCameras[i].isValid())
            dropCamera(i, tileCameras[i]);
    }
    cleanup();
    tearingDown = false;
}

// Resets the widgets and maps; dimension and selectedDay are left as they are.
void PlaybackManager::cleanup()
{
    if (display)
        display->cleanup();
    if (layoutSelector)
        layoutSelector->cleanup();
    if (daySelector)
        daySelector->cleanup();
    if (pbToolbar)
        pbToolbar->cleanup();
    if (activityWidget)
        activityWidget->cleanup();
    lastPlaybackTime.clear();
    days->clear();
    cameraToTile.clear();
    std::fill(std::begin(tileCameras), std::end(tileCameras), CameraKey());
    desk->forgetEvents();
}

bool PlaybackManager::stopVideoDisplay(bool stop)
{
    // Reports false when there is no display.
    return display && display->stopVideoDisplay(stop);
}

bool PlaybackManager::isVideoDisplayed()
{
    return display && display->isVideoDisplayed();
}

// --- time and activity --------------------------------------------------------------

void PlaybackManager::daySelected(QDate date)
{
    if (!date.isValid())
        return;
    // On refusal the calendar is put back on the day still in use.
    if (activity->refuseWhileBusy()) {
        if (daySelector)
            daySelector->setSelectedDate(selectedDay);
        return;
    }
    selectedDay = date;
    gotoPlayDateTime(midnight(date), true);
}

void PlaybackManager::gotoPlayDateTime(QDateTime dateTime, bool refreshActivity)
{
    // The toolbar shows the target time even when no camera is playing.
    if (pbToolbar)
        pbToolbar->setCurrentDateTime(dateTime);
    if (getCamerasInPlayback() == 0 || !display)
        return;
    const QDateTime dayStart = midnight(dateTime.date());
    // A 1×1 grid requests activity only for tile 0's camera; larger grids request it for all
    // cameras. Either way the window starts at midnight of the target date, so a jump to 14:00
    // opens that day's window at 00:00.
    if (dimension == 1) {
        const CameraKey camera = display->getCameraKey(0);
        display->doPlaybackAbsoluteTime(dateTime, refreshActivity);
        if (activityWidget)
            activityWidget->zeroOutActivityData(camera, 0);
        activity->setWindowStart(dayStart);
        activity->request(0, camera, dayStart);
        return;
    }
    display->doPlaybackAbsoluteTime(dateTime, refreshActivity);
    if (activityWidget)
        activityWidget->zeroOutAllActivityData();
    activity->setWindowStart(dayStart);
    activity->requestAll(dayStart);
}

void PlaybackManager::goToTime(int year, int month, int day, int hour, int minute, int second)
{
    // Impossible dates or times, such as February 30, give an invalid value and are ignored; this
    // jump does not refresh activity.
    const QDateTime t(QDate(year, month, day), QTime(hour, minute, second));
    if (t.isValid() && display)
        display->doPlaybackAbsoluteTime(t, false);
}

void PlaybackManager::playVideoFrom(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute,
                                    int second)
{
    const QDateTime t(QDate(year, month, day), QTime(hour, minute, second));
    if (!t.isValid() || !display)
        return;
    // The graph's tile of the camera, kept true through swaps here.
    const int tile = cameraToTile.value(camera, tilenum);
    display->doPlaybackAbsoluteTime(tile, t);
}

void PlaybackManager::moveActivityWindow(int hours)
{
    // The window stays put while the activity helper refuses.
    if (activity->refuseWhileBusy())
        return;
    if (getCamerasInPlayback() == 0 || hours == 0 || !display)
        return;
    // Without recorded days there is no range to move in.
    const QDateTime windowStart = activity->windowStart();
    const QDateTime earliestRecording = days->earliest();
    const QDateTime latestRecording = days->latest();
    if (!earliestRecording.isValid() || !latestRecording.isValid())
        return;
    // Hours become seconds, and the move is clamped to the recorded range. Going back, the start
    // may not pass the earliest recording; going forward, start plus WindowSeconds may not pass
    // the latest. For example, hours=−2 with the start at 08:00 and the earliest recording at
    // 07:00 gives limit −3600, so the new start is 07:00.
    qint64 delta = qint64(hours) * 3600;
    qint64 move = 0;
    if (delta < 0) {
        const qint64 limit = windowStart.secsTo(earliestRecording);
        delta = std::max(delta, limit);
        // Clamped moves of 4 seconds or less count as no move.
        move = delta < -4 ? delta : 0;
    } else {
        const qint64 limit = windowStart.secsTo(latestRecording) - WindowSeconds;
        delta = std::min(delta, limit);
        move = delta > 4 ? delta : 0;
    }
    if (move == 0)
        return;
    const QDateTime newStart = windowStart.addSecs(move);
    if (activityWidget)
        activityWidget->zeroOutAllActivityData();
    // The window start and the toolbar change only if requestAll accepts the new start.
    if (activity->requestAll(newStart)) {
        activity->setWindowStart(newStart);
        if (pbToolbar)
            pbToolbar->setCurrentDateTime(newStart);
    }
}

void PlaybackManager::activityDataReady(CameraKey camera, int startYear, int startMonth, int startDay, int startHour,
                                        int startMinute, int startSecond, ZeloFrame activityData)
{
    // The pending mark is cleared first, even for a camera that has already left.
    activity->forget(camera);
    // An answer for a camera that has left the grid draws nothing.
    if (!cameraToTile.contains(camera) || !activityWidget)
        return;
    // Data of one byte or less, or with no buffer, draws nothing.
    if (activityData.length() > 1 && activityData.data()) {
        // The tile comes from cameraToTile, so swaps made since the request are reflected.
        activityWidget->setActivityData(camera, cameraToTile.value(camera), activityData.length(), 1,
                                        reinterpret_cast<const char*>(activityData.data()), startYear, startMonth,
                                        startDay, startHour, startMinute, startSecond, 0);
    }
}

void PlaybackManager::setPlaybackTime(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute,
                                      int second)
{
    // Times for cameras not on the grid are ignored.
    if (!cameraToTile.contains(camera))
        return;
    const QDateTime t(QDate(year, month, day), QTime(hour, minute, second));
    if (!t.isValid())
        return;
    // In full screen the graph is told the full-screen tile rather than the tile the display
    // reports.
    const int tile = fullscreen ? fullscreenTileIndex : tilenum;
    if (activityWidget)
        activityWidget->setPlaybackTime(camera, tile, year, month, day, hour, minute, second);
    // Saved for full-screen changes and for naming snapshots.
    lastPlaybackTime[camera] = t;
}

// --- snapshots ----------------------------------------------------------------------

void PlaybackManager::snapshot()
{
    if (!display)
        return;
    // Picture is taken from tile 0, or from the full-screen tile when full screen in a 2×2 grid.
    const int tile = fullscreen && dimension == 2 ? fullscreenTileIndex : 0;
    const QPixmap picture = display->getTilePixmap(tile);
    const CameraKey camera = display->getCameraKey(fullscreen ? fullscreenTileIndex : 0);
    // Without a reported playback time, the current time names the file.
    const QDateTime when = lastPlaybackTime.contains(camera) ? lastPlaybackTime.value(camera) : now();
    // The proposed name is the tile name followed by day, month, year, hour, minute, second and
    // milliseconds, joined by underscores.
    const QString proposal = display->getTileName(tile) + "_" + when.toString("dd_MM_yyyy_hh_mm_ss_zzz");
    if (picture.isNull()) {
        PlaybackDisplay::showInfo(tr("Snapshot Video Error"),
                                  tr("Video image for snapshot is not available, either it is getting loaded or "
                                     "unavailable at this moment, please try again later"));
        return;
    }
    // The dialog is modal, belongs to the display, deletes itself on close and ignores its result.
    auto* dialog = new Snapshot(display);
    dialog->setModal(true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->updateImage(&picture, proposal);
    Prompter::instance().open(dialog, dialog, [](int) {});
}
