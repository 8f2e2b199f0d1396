/*
 * Builds a square grid of tile widgets and acts on them as one. The constructor clamps the
 * dimension, creates dimension² tiles laid out row by row, and relays each tile's signals as the
 * layout's own. Most operations loop over the tiles array and forward to each tile's stream
 * control or playback. The tiles array, the audio record (audioTile, audioCamera) and the
 * full-screen state (fullscreenOpen, fullscreenWidget, displaySuspended) are shared by all
 * methods. Full screen and Sequence stop the grid's streams and open a child window, and the
 * grid's streams come back when that window reports done.
 */
#include "live/layout.h"

#include <QGridLayout>
#include <QTimer>

#include <algorithm>

#include "recorders/dvrstream.h"
#include "recorders/dvrtreewidgetmanager.h"
#include "live/fullscreenwidget.h"
#include "common/prompter.h"
#include "live/tileaudio.h"
#include "live/tilestreamcontrol.h"
#include "live/tilewidget.h"

namespace {
// One bound shared by every layout, changed only through setPositionWaitMs: how long
// whenTilePlaybackPositionSaved waits before delivering anyway.
int positionWaitMs = 2000;
}

// dim is clamped to 1..kMaxDimension before tileCount is squared: 0 gives a 1x1 grid, 4 gives 16
// tiles, and 15 gives 10x10 with 100 tiles, which is exactly the size of the tiles array.
Layout::Layout(QWidget* parent, int dim, bool playback)
    : QWidget(parent),
      dimension(std::min(kMaxDimension, std::max(1, dim))),
      tileCount(dimension * dimension),
      isPlaybackLayout(playback)
{
    gridLayout = new QGridLayout;
    gridLayout->setHorizontalSpacing(2);
    gridLayout->setVerticalSpacing(2);
    gridLayout->setContentsMargins(1, 1, 1, 1);
    // Tiles fill the grid row-major: index i goes to row i / dimension and column i % dimension,
    // so in a 3x3 grid tile 5 sits at row 1, column 2. setNumberInGrid gives the tile that same
    // index.
    for (int i = 0; i < tileCount; ++i) {
        TileWidget* tile = new TileWidget(this);
        tile->setNumberInGrid(i);
        tile->showNameBar(namesShown);
        tile->setLabel(QStringLiteral(" "));
        tile->setSelected(false);
        tiles[i] = tile;
        gridLayout->addWidget(tile, i / dimension, i % dimension);

        // Drops go through takeDrop, which handles moves inside the grid itself. The other tile
        // and playback signals are wired straight to the layout's signals of the same meaning.
        connect(tile, &TileWidget::dropReceived, this, &Layout::takeDrop);
        connect(tile, &TileWidget::dropOutsideATile, this, &Layout::dropOutsideATile);
        connect(tile, &TileWidget::removedCamera, this, &Layout::removedCamera);
        connect(tile, &TileWidget::tileStartedPlayingAudio, this, &Layout::updateAudioPlayingTile);
        connect(tile, &TileWidget::tileStoppedPlayingAudio, this, &Layout::clearAudioPlayingTile);
        connect(tile, &TileWidget::tileFullScreenSignal, this, &Layout::showFullScreen);
        connect(tile, &TileWidget::sessionModified, this, &Layout::sessionModified);
        connect(tile->playback(), &TilePlayback::sendingActivityData, this, &Layout::sendingActivityData);
        connect(tile->playback(), &TilePlayback::playbackTimeUpdated, this, &Layout::playbackTimeUpdated);
    }
    setLayout(gridLayout);
}

Layout::~Layout()
{
    // Tiles give their streams back while the layout is still whole; their
    // signals reach nobody from here on.
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]) {
            disconnect(tiles[i], nullptr, this, nullptr);
            tiles[i]->streamControl()->closeStream();
        }
    }
}

void Layout::setTileMenu(TileMenu* menu)
{
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->setMenu(menu);
}

// Kept here and also handed to every tile's playback, including empty tiles.
void Layout::setToolContainer(ToolContainerWidget* container)
{
    toolContainer = container;
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->playback()->setToolContainer(container);
}

// --- queries -------------------------------------------------------------------

bool Layout::isEmpty() const
{
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]->isOccupied())
            return false;
    }
    return true;
}

RecorderDirectory* Layout::tileRecorders() const
{
    return treeManager;
}

// All the per-tile queries below answer with a default value for an index outside 0..tileCount-1,
// for example tile 16 in a 4x4 grid.
TileWidget* Layout::getTileWidget(int tile) const
{
    return isValidTile(tile) ? tiles[tile] : nullptr;
}

CameraKey Layout::getCameraKey(int tile) const
{
    return isValidTile(tile) ? tiles[tile]->streamControl()->key() : CameraKey();
}

QString Layout::getCameraName(int tile) const
{
    return isValidTile(tile) ? tiles[tile]->getCameraName() : QString();
}

QPixmap Layout::getTilePixmap(int tile) const
{
    return isValidTile(tile) ? tiles[tile]->getPixmap() : QPixmap();
}

QString Layout::getTileName(int tile) const
{
    return isValidTile(tile) ? tiles[tile]->getTileName() : QString();
}

bool Layout::isTileOccupied(int tile) const
{
    return isValidTile(tile) && tiles[tile]->isOccupied();
}

bool Layout::isTileSelected(int tile) const
{
    return isValidTile(tile) && tiles[tile]->isSelected();
}

// An open full-screen window counts as displayed video without asking its tile; otherwise any one
// tile displaying is enough.
bool Layout::isVideoDisplayed() const
{
    if (fullscreenOpen)
        return true;
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]->isVideoDisplayed())
            return true;
    }
    return false;
}

// Checks both the grid tiles and the full-screen window's tile, so a stream that the proxy is
// still building in either of them gives true.
bool Layout::tilesUnderConstruction(DvrProxy* proxy) const
{
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]->streamUnderConstruction(proxy))
            return true;
    }
    if (fullscreenWidget && fullscreenWidget->windowTile()->streamUnderConstruction(proxy))
        return true;
    return false;
}

// --- plain operations ------------------------------------------------------------

void Layout::showNames(bool show)
{
    // A choice made through this method clears namesForced: from then on, the names are the user's
    // setting and not the playback tool's.
    namesShown = show;
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->showNameBar(show);
    namesForced = false;
}

// When names are already shown, namesForced is left alone, so only names this method turned on
// count as forced by the tool.
void Layout::pbToolShown()
{
    if (namesShown)
        return;
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->showNameBar(true);
    namesShown = true;
    namesForced = true;
}

void Layout::selectAll()
{
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->setSelected(true);
}

void Layout::unselectAll()
{
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->setSelected(false);
}

// Clears only the display; the stream stays open. clearAll also closes each stream.
void Layout::clearTile(int tile)
{
    if (isValidTile(tile))
        tiles[tile]->streamControl()->clearDisplay();
}

void Layout::clearAll()
{
    for (int i = 0; i < tileCount; ++i) {
        tiles[i]->streamControl()->clearDisplay();
        tiles[i]->streamControl()->closeStream();
    }
}

void Layout::stopAllStreams()
{
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->streamControl()->stopStream();
}

void Layout::startAllStreams()
{
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->streamControl()->startStream();
}

void Layout::closeAllStreams()
{
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->streamControl()->closeStream();
}

// While full screen is open, only the window's tile is stopped or started, because openFullscreen
// already stopped the grid. Only in that case is displaySuspended recorded; the Sequence reads it
// through its suspended callback.
void Layout::stopVideoDisplay(bool stop)
{
    if (fullscreenOpen && fullscreenWidget) {
        displaySuspended = stop;
        if (stop)
            fullscreenWidget->windowTile()->streamControl()->stopStream();
        else
            fullscreenWidget->windowTile()->streamControl()->startStream();
        return;
    }
    if (stop)
        stopAllStreams();
    else
        startAllStreams();
}

// The other tiles are both hidden and stopped. makeAllTilesVisible starts the stream of every tile
// again, including empty ones.
void Layout::makeOnlyThisTileVisible(int tile)
{
    if (!isValidTile(tile))
        return;
    for (int i = 0; i < tileCount; ++i) {
        if (i == tile) {
            tiles[i]->show();
        } else {
            tiles[i]->hide();
            tiles[i]->streamControl()->stopStream();
        }
    }
}

void Layout::makeAllTilesVisible()
{
    for (int i = 0; i < tileCount; ++i) {
        tiles[i]->show();
        tiles[i]->streamControl()->startStream();
    }
}

// --- audio -----------------------------------------------------------------------

void Layout::startAudioStream(int tile, int camera)
{
    if (!isValidTile(tile))
        return;
    // The same `dimension < 3` flag that every placement passes to its tiles: true only for 1x1
    // and 2x2 grids.
    const bool high = dimension < 3;
    // At most one tile plays audio, so the tile on record is stopped before the new one starts.
    if (isValidTile(audioTile))
        tiles[audioTile]->stopAudioStream(audioTile, audioCamera, high, tiles[audioTile]->getTileState());
    tiles[tile]->startAudioStream(tile, camera, high, tiles[tile]->getTileState());
    // The new tile goes on record only when its player reports that it is playing.
    if (tiles[tile]->audioPlayer()->isPlaying()) {
        audioTile = tile;
        audioCamera = camera;
    }
}

void Layout::stopAudioStream(int tile, int camera)
{
    if (!isValidTile(tile))
        return;
    // The record is cleared whichever tile was stopped.
    tiles[tile]->stopAudioStream(tile, camera, dimension < 3, tiles[tile]->getTileState());
    audioTile = -1;
    audioCamera = -1;
}

// Slot for a tile's tileStartedPlayingAudio. An out-of-range number clears the record, and the
// camera number is read back from the tile.
void Layout::updateAudioPlayingTile(int tileNum)
{
    audioTile = isValidTile(tileNum) ? tileNum : -1;
    if (audioTile >= 0)
        audioCamera = tiles[audioTile]->getCameraNumber();
}

void Layout::clearAudioPlayingTile()
{
    audioTile = -1;
    audioCamera = -1;
}

// --- placement ---------------------------------------------------------------------

bool Layout::displayAllCameras(QList<CameraKey> cameras)
{
    // Fills tiles from 0 in camera order whether or not they are occupied. Extra cameras get a
    // notice: 20 cameras on a 4x4 grid put cameras 0..15 in tiles 0..15, and the other 4 are not
    // shown. The method always returns true.
    const bool high = dimension < 3;
    int i = 0;
    for (; i < tileCount && i < cameras.size(); ++i)
        tiles[i]->streamControl()->displayCamera(cameras.at(i), treeManager, high, false);
    if (i < cameras.size())
        Prompter::instance().inform(this, tr("Show All Cameras"),
                                    tr("All cameras could not be shown as there are not enough empty tiles "
                                       "available."));
    return true;
}

void Layout::showStoredCameras(const QList<int>& stored)
{
    const bool high = dimension < 3;
    for (int i = 0; i < stored.size() && i < tileCount; ++i) {
        const CameraKey key = CameraKey::fromStored(stored[i]);
        // A damaged session loads without the recorders that did not read.
        if (!key.isValid() || !treeManager || !treeManager->recorderProxy(key.recorderId()))
            continue;
        tiles[i]->streamControl()->displayCamera(key, treeManager, high, false);
    }
}

// Occupied tiles that already show one of the cameras need no new tile. Example: a 2x2 grid with 1
// empty tile and 1 tile showing A, given {A, B}: 2 - 1 = 1 ≤ 1, so true.
bool Layout::canDisplayCameras(QList<CameraKey> cameras) const
{
    int empty = 0;
    int duplicates = 0;
    for (int i = 0; i < tileCount; ++i) {
        if (!tiles[i]->isOccupied())
            ++empty;
        else if (cameras.contains(tiles[i]->streamControl()->key()))
            ++duplicates;
    }
    return cameras.size() - duplicates <= empty;
}

void Layout::dropCamerasShown(QList<CameraKey>& cameras)
{
    bool shown = false;
    for (int i = 0; i < tileCount; ++i) {
        TileWidget* tile = tiles[i];
        if (tile->isOccupied() && cameras.contains(tile->streamControl()->key())) {
            // removeOne takes out one entry per matching tile.
            cameras.removeOne(tile->streamControl()->key());
            tile->temporaryHighlight(true, TILE_HIGHLIGHT_RED);
            shown = true;
        }
    }
    // The notice is not waited for: the lambda clears the red highlight once it is dismissed,
    // after this method has returned.
    if (shown) {
        // The red marks the tiles the notice speaks of: it stays until the
        // notice is dismissed.
        Prompter::instance().ask(this, QMessageBox::Information, tr("Show Selected Cameras"),
                                 tr("One or more of the selected cameras are already being displayed in the "
                                    "tiles highlighted in red."),
                                 QMessageBox::Ok, QMessageBox::Ok, this,
                                 [this](QMessageBox::StandardButton) { undoTemporaryHighlight(); });
    }
}

// Order of filling: the start tile first (occupied or not), then selected empty tiles, then any
// empty tile, each in index order. A selected empty tile is therefore filled before an unselected
// one with a lower index. Cameras left over are not shown, and no notice says so.
bool Layout::displaySelectedCamerasStartingWithTile(QList<CameraKey> cameras, int startTile)
{
    const bool high = dimension < 3;
    dropCamerasShown(cameras);
    if (cameras.isEmpty())
        return true;
    int k = 0;
    if (startTile != -1) {
        // An invalid start tile other than -1 returns false after dropCamerasShown has already
        // trimmed the list and may have shown its notice.
        if (!isValidTile(startTile))
            return false;
        tiles[startTile]->streamControl()->displayCamera(cameras.at(k++), treeManager, high, false);
    }
    for (int i = 0; i < tileCount && k < cameras.size(); ++i) {
        if (tiles[i]->isSelected() && !tiles[i]->isOccupied())
            tiles[i]->streamControl()->displayCamera(cameras.at(k++), treeManager, high, false);
    }
    for (int i = 0; i < tileCount && k < cameras.size(); ++i) {
        if (!tiles[i]->isOccupied())
            tiles[i]->streamControl()->displayCamera(cameras.at(k++), treeManager, high, false);
    }
    return true;
}

void Layout::placeTile(TileWidget* tile, int index)
{
    gridLayout->addWidget(tile, index / dimension, index % dimension);
}

// The widgets themselves change place, streams and all: the array entries, grid cells and numbers
// are swapped, and the audio record follows its widget. Swapping 0 and 3 in a 2x2 grid moves the
// widget from row 1, column 1 to row 0, column 0.
void Layout::swapTiles(int a, int b)
{
    if (!isValidTile(a) || !isValidTile(b) || a == b)
        return;
    TileWidget* ta = tiles[a];
    TileWidget* tb = tiles[b];
    // Both widgets leave the grid before either is added back, so each cell ends up holding only
    // its new widget.
    gridLayout->removeWidget(ta);
    gridLayout->removeWidget(tb);
    tiles[a] = tb;
    tiles[b] = ta;
    tb->setNumberInGrid(a);
    ta->setNumberInGrid(b);
    placeTile(tiles[a], a);
    placeTile(tiles[b], b);
    if (audioTile == a)
        audioTile = b;
    else if (audioTile == b)
        audioTile = a;
    // Sent with the new indices: b together with the camera that is now at b.
    emit swapDoneSignal(b, tiles[b]->getCameraNumber(), a, tiles[a]->getCameraNumber());
}

void Layout::swapSelectedVideo()
{
    QList<int> selected;
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]->isSelected())
            selected << i;
    }
    // Exactly two selected tiles are needed; none, one or three give the notice.
    if (selected.size() == 2)
        swapTiles(selected.at(0), selected.at(1));
    else
        Prompter::instance().inform(this, tr("Swap Video"), tr("Please select only two tiles to swap between."));
    // Also when nothing was swapped. Only the live view takes it to the
    // session; the playback viewer's grids are no part of one.
    emit sessionModified();
}

// The layout removes nothing itself: the owner acts on tileVideoRemoved. Tiles still building a
// stream are skipped. When every selected occupied tile is busy, both notices appear.
void Layout::removeSelectedVideo()
{
    bool removed = false;
    bool busy = false;
    for (int i = 0; i < tileCount; ++i) {
        if (!tiles[i]->isSelected() || !tiles[i]->isOccupied())
            continue;
        if (tiles[i]->streamUnderConstruction()) {
            busy = true;
        } else {
            removed = true;
            emit tileVideoRemoved(i);
        }
    }
    if (!removed)
        Prompter::instance().inform(this, tr("Remove Video"), tr("Please select tiles to remove video from"));
    if (busy)
        Prompter::instance().inform(this, tr("Remove Video"),
                                    tr("Video from some selected tiles could not be removed now. Please try "
                                       "again later."));
    emit sessionModified();
}

void Layout::takeDrop(QString dropData, int tileNumber)
{
    if (!isValidTile(tileNumber))
        return;
    // An internal move reads as "Tile: N", so "Tile: 3" dropped on tile 5 swaps 5 and 3. "Tile:3"
    // splits into one part and is dropped.
    if (dropData.startsWith(QLatin1String("Tile:"))) {
        // A tile moved inside this grid; any other tile number is refused.
        const QStringList parts = dropData.split(QLatin1Char(' '));
        if (parts.size() != 2)
            return;
        bool ok = false;
        const int from = parts.at(1).toInt(&ok, 10);
        if (!ok || !isValidTile(from) || from == tileNumber)
            return;
        swapTiles(tileNumber, from);
        emit sessionModified();
        return;
    }
    // Everything that is not a tile move leaves the layout unchanged as receivedDrop.
    emit receivedDrop(dropData, tileNumber);
}

// --- full screen and Sequence ------------------------------------------------------------

bool Layout::isSequenceCandidate(int tile, bool selectedOnly) const
{
    // The index is not checked here: callers pass only 0..tileCount-1.
    const TileWidget* t = tiles[tile];
    // A camera that went offline while live leaves the Sequence.
    return t->isOccupied() && t->isConnected() && t->isCameraOnline() && (!selectedOnly || t->isSelected());
}

void Layout::fullscreen(int tile)
{
    // Ignored while a window is already open, and for an empty tile.
    if (fullscreenOpen || !isValidTile(tile) || !tiles[tile]->isOccupied())
        return;
    runFullscreenOf(tiles[tile]->streamControl()->key(), tr("Fullscreen"));
}

// window may be null. Only occupied grid tiles are restarted, and all full-screen state is reset
// so that fullscreen and runSequence accept again.
void Layout::finishFullscreen(FullscreenWidget* window)
{
    if (window) {
        window->windowTile()->streamControl()->clearDisplay();
        window->hide();
        window->deleteLater();
    }
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]->isOccupied())
            tiles[i]->streamControl()->startStream();
    }
    fullscreenWidget = nullptr;
    fullscreenOpen = false;
    displaySuspended = false;
}

FullscreenWidget* Layout::openFullscreen(const QString& title)
{
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]->isOccupied())
            tiles[i]->streamControl()->stopStream();
    }
    // The window is the layout's child. Its playback tool is hidden whether this layout is a
    // playback grid or not.
    FullscreenWidget* window = new FullscreenWidget(this);
    fullscreenWidget = window;
    fullscreenOpen = true;
    window->show();
    window->raise();
    window->activateWindow();
    window->setPlaybackToolVisible(false);
    window->setWindowTitle(title);
    return window;
}

void Layout::runFullscreenOf(CameraKey camera, const QString& title)
{
    FullscreenWidget* window = openFullscreen(title);
    // Full screen always passes true for the flag that grid placements derive from the dimension.
    window->windowTile()->streamControl()->displayCamera(camera, treeManager, true, false);
    watchFullscreen(window);
}

void Layout::watchFullscreen(FullscreenWidget* window)
{
    // Not waited for: the grid comes back when the window is done. The window
    // is this layout's child, so it never outlives it.
    QPointer<FullscreenWidget> guard(window);
    connect(window, &FullscreenWidget::windowDone, this, [this, guard] {
        // A done from a deleted window, or from one that is no longer the current window, is
        // ignored, so it cannot tear down a newer window.
        if (guard && guard == fullscreenWidget)
            finishFullscreen(guard);
    });
    // Covers a window that had already finished before the connection above was made.
    if (window->isFinished() && guard == fullscreenWidget)
        finishFullscreen(window);
}

void Layout::runSequence(bool selectedOnly, std::function<int()> turnSeconds)
{
    if (fullscreenOpen)
        return;
    // candidates holds the tiles that can be shown now, and total holds every occupied tile in
    // scope, online or not; total feeds "%1 of %2". Example: 4 occupied with 1 offline gives 3
    // candidates and a total of 4.
    QList<int> candidates;
    int total = 0;
    for (int i = 0; i < tileCount; ++i) {
        if (isSequenceCandidate(i, selectedOnly))
            candidates << i;
        if (tiles[i]->isOccupied() && (!selectedOnly || tiles[i]->isSelected()))
            ++total;
    }
    if (candidates.isEmpty()) {
        QString text;
        if (selectedOnly)
            text = tr("No cameras selected or can be displayed for Sequence. Please see options under "
                      "\nEdit->Preferences->Sequence to enable Sequence for all cameras");
        else if (!isEmpty())
            text = tr("Please wait for connection to NVR to resume before attempting Sequence.");
        else
            text = tr("Please put video on tiles before using Sequence.");
        Prompter::instance().inform(this, tr("Sequence"), text);
        return;
    }
    // A single tile in scope runs as plain full screen. A total above 1 with one candidate still
    // runs a Sequence.
    if (total == 1) {
        runFullscreenOf(tiles[candidates.first()]->streamControl()->key(), tr("Sequence: 1 of 1"));
        return;
    }

    FullscreenWidget* window = openFullscreen(tr("Sequence: 1 of 1"));
    FullscreenWidget::Sequence sequence;
    sequence.manager = treeManager;
    sequence.count = tileCount;
    // These callbacks read the grid at the moment the window calls them, not a copy taken now.
    sequence.usable = [this, selectedOnly](int i) { return isSequenceCandidate(i, selectedOnly); };
    sequence.cameraAt = [this](int i) { return tiles[i]->streamControl()->key(); };
    sequence.suspended = [this] { return displaySuspended; };
    sequence.turnSeconds = std::move(turnSeconds);
    sequence.title = tr("Sequence: %1 of %2");
    sequence.total = total;
    sequence.offline = tr("ALL CAMERAS ARE OFFLINE");
    window->startSequence(std::move(sequence));
    watchFullscreen(window);
}

// --- playback forwarding ---------------------------------------------------------------

void Layout::doPlaybackOperation(int op)
{
    // Ops 2..6 map to the playback buttons. Any other op returns at the first tile, so nothing is
    // done.
    for (int i = 0; i < tileCount; ++i) {
        switch (op) {
        case 2: tiles[i]->playback()->rewClicked(); break;
        case 3: tiles[i]->playback()->playClicked(); break;
        case 4: tiles[i]->playback()->stopClicked(); break;
        case 5: tiles[i]->playback()->ffClicked(); break;
        case 6: tiles[i]->playback()->slowMotionClicked(); break;
        default: return;
        }
    }
}

// Sent to every tile, empty ones included. The single-tile overload below always passes activity
// as true.
void Layout::doPlaybackAbsoluteTime(QDateTime time, bool activity)
{
    for (int i = 0; i < tileCount; ++i)
        tiles[i]->playback()->gotoAbsoluteTime(time.date(), time.time(), activity);
}

void Layout::doPlaybackAbsoluteTime(int tile, QDateTime time)
{
    if (isValidTile(tile))
        tiles[tile]->playback()->gotoAbsoluteTime(time.date(), time.time(), true);
}

bool Layout::getActivityGraphData(int tile, int samples, QDateTime windowStart)
{
    if (!isValidTile(tile))
        return false;
    return tiles[tile]->playback()->getActivityGraphData(samples, windowStart);
}

// Any null out-pointer is skipped. Example: 3 occupied tiles, 2 of them selected with 1 of those
// unsupported, and 1 unselected unsupported, give 3, 2, 1, 1.
void Layout::getPlaybackSupportInfo(int* occupied, int* selectedOccupied, int* selectedNoPlayback,
                                    int* unselectedNoPlayback) const
{
    int all = 0;
    int sel = 0;
    int selNo = 0;
    int unselNo = 0;
    for (int i = 0; i < tileCount; ++i) {
        const TileWidget* t = tiles[i];
        if (!t->isOccupied())
            continue;
        ++all;
        const bool supported = t->streamControl()->supportsPlayback();
        if (t->isSelected()) {
            ++sel;
            if (!supported)
                ++selNo;
        } else if (!supported) {
            ++unselNo;
        }
    }
    if (occupied)
        *occupied = all;
    if (selectedOccupied)
        *selectedOccupied = sel;
    if (selectedNoPlayback)
        *selectedNoPlayback = selNo;
    if (unselectedNoPlayback)
        *unselectedNoPlayback = unselNo;
}

void Layout::highlightTilesWithNoPlayback(bool selectedOnly)
{
    for (int i = 0; i < tileCount; ++i) {
        TileWidget* t = tiles[i];
        if (t->isOccupied() && !t->streamControl()->supportsPlayback() && (!selectedOnly || t->isSelected()))
            t->temporaryHighlight(true, TILE_HIGHLIGHT_RED);
    }
}

// Clears the highlight on occupied tiles only.
void Layout::undoTemporaryHighlight()
{
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i]->isOccupied())
            tiles[i]->temporaryHighlight(false, 0);
    }
}

bool Layout::displayPlaybackCameraInTile(int tile, CameraKey camera, QDateTime start)
{
    if (!isValidTile(tile))
        return false;
    // The start time is handed to the playback before the camera is placed, with the last argument
    // of displayCamera asking for playback.
    tiles[tile]->playback()->startWhenReady(start);
    tiles[tile]->streamControl()->displayCamera(camera, treeManager, dimension < 3, true);
    return true;
}

// Same order of filling as displaySelectedCamerasStartingWithTile, with every placed tile starting
// at `start`.
bool Layout::displayPlaybackCameraInTile(QList<CameraKey> cameras, int startTile, QDateTime start)
{
    const bool high = dimension < 3;
    dropCamerasShown(cameras);
    if (cameras.isEmpty())
        return true;
    auto place = [&](int i, CameraKey camera) {
        tiles[i]->playback()->startWhenReady(start);
        tiles[i]->streamControl()->displayCamera(camera, treeManager, high, true);
    };
    int k = 0;
    if (startTile != -1) {
        if (!isValidTile(startTile))
            return false;
        place(startTile, cameras.at(k++));
    }
    for (int i = 0; i < tileCount && k < cameras.size(); ++i) {
        if (tiles[i]->isSelected() && !tiles[i]->isOccupied())
            place(i, cameras.at(k++));
    }
    for (int i = 0; i < tileCount && k < cameras.size(); ++i) {
        if (!tiles[i]->isOccupied())
            place(i, cameras.at(k++));
    }
    return true;
}

bool Layout::displayPlaybackCameraInFullscreenTile(int tile, CameraKey camera, TileWidget* source)
{
    if (!isValidTile(tile))
        return false;
    // The source tile's playback is passed on, or null when there is no source.
    return tiles[tile]->streamControl()->displayCameraInPlayback(camera, treeManager, dimension < 3,
                                                                  source ? source->playback() : nullptr);
}

void Layout::setPositionWaitMs(int ms)
{
    // Negative values become 0, which makes the bound fire on the next turn of the event loop. The
    // value is static, so it changes the wait for every layout.
    positionWaitMs = std::max(0, ms);
}

void Layout::whenTilePlaybackPositionSaved(TileWidget* tile, QObject* context, PositionReady ready)
{
    if (!tile)
        return;
    tile->streamControl()->stopStream();
    // The stream saves the position on the recorder after the stop and says
    // so. The wait is a child of the tile: it ends with the tile, and it
    // delivers once, whichever of the report and the bound comes first.
    auto* wait = new QObject(tile);
    const QPointer<QObject> guard(context);
    const QPointer<Layout> self(this);
    // The "done" property makes only the first call deliver. Later calls return at once, and the
    // wait object is deleted after that first call.
    auto finish = [self, tile, wait, guard, ready](bool saved) {
        if (wait->property("done").toBool())
            return;
        wait->setProperty("done", true);
        wait->deleteLater();
        if (!self || !guard)
            return;
        TilePlayback* playback = tile->playback();
        TilePlaybackPosition position;
        // On failure, ready gets a default-constructed position with ok false.
        if (!saved || playback->lastPlaybackFailed()) {
            ready(false, position);
            return;
        }
        ZeloEnum::eTimeSeekType seek = ZeloEnum::SEEK_NONE;
        playback->getTilePlaybackParameters(&position.camera, &position.speed, &seek, &position.time,
                                            &position.displayedSpeed);
        ready(true, position);
    };
    // Even when the position is already there, delivery goes through a zero-delay timer, so ready
    // never runs inside this call.
    if (tile->playback()->playbackPositionInfoAvailable()) {
        QTimer::singleShot(0, wait, [finish] { finish(true); });
        return;
    }
    connect(tile->playback(), &TilePlayback::positionSaved, wait, [finish] { finish(true); });
    // At the bound, ok follows whether the position has become available by then. If the report
    // never came but the information is there at 2000 ms, ok is true.
    QTimer::singleShot(positionWaitMs, wait, [finish, tile] {
        finish(tile->playback()->playbackPositionInfoAvailable());
    });
}

// A null tile is ignored. The saved position is always restored with an absolute seek, whatever
// seek type was saved.
void Layout::setTilePlaybackParameters(TileWidget* tile, const TilePlaybackPosition& position)
{
    if (tile)
        tile->playback()->setTilePlaybackParameters(position.camera, position.speed, ZeloEnum::SEEK_ABSOLUTE,
                                                    position.time, position.displayedSpeed);
}
