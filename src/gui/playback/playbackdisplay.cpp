/*
 * Holds six playback grids, with sides 1 to 6, in a stacked widget and shows the one the user
 * chose. It relays the grids' signals outward and the manager's queries and commands inward. A
 * full screen of a tile from a 3x3 or larger grid borrows the 1x1 page: fullscreenSourceLayout and
 * fullscreenSourceTile remember the source, queryGrid sends queries to it, and playback commands
 * reach both grids. fullscreenTicket is bumped on grid changes and full-screen entries, so an
 * asynchronous leave that finishes late does nothing. One TileMenu serves all grids and asks
 * menuGrid for the grid on show.
 */
#include "playback/playbackdisplay.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "live/layout.h"
#include "preferences/preferences.h"
#include "common/prompter.h"
#include "live/tilemenu.h"
#include "live/tilewidget.h"

PlaybackDisplay::PlaybackDisplay(DvrTreeWidgetManager* manager, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget(this);
    box->addWidget(stack);

    // Grid d sits at index d - 1 both in layouts and in the stack, so the stack index stays equal
    // to dimension - 1.
    for (int d = 1; d <= 6; ++d) {
        Layout* grid = new Layout(this, d, true);
        grid->setTreeManager(manager);
        grid->pbToolShown();
        connect(grid, &Layout::showFullScreen, this, &PlaybackDisplay::fullscreenSignal);
        connect(grid, &Layout::swapDoneSignal, this, &PlaybackDisplay::swapDoneSlot);
        connect(grid, &Layout::receivedDrop, this, &PlaybackDisplay::dropReceived);
        connect(grid, &Layout::sendingActivityData, this, &PlaybackDisplay::sendingActivityData);
        connect(grid, &Layout::playbackTimeUpdated, this, &PlaybackDisplay::playbackTimeUpdated);
        connect(grid, &Layout::dropOutsideATile, this, &PlaybackDisplay::dropOutsideATile);
        connect(grid, &Layout::tileVideoRemoved, this, &PlaybackDisplay::tileVideoRemoved);
        connect(grid, &Layout::removedCamera, this, &PlaybackDisplay::removedCamera);
        layouts[d - 1] = grid;
        stack->addWidget(grid);
    }
    stack->setCurrentIndex(0);
    dimension = 1;

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The minimum size is the primary screen's available area less 275 by 225 px, floored at
        // 0; with no screen, no minimum is set.
        setMinimumWidth(std::max(0, area.width() - 275));
        setMinimumHeight(std::max(0, area.height() - 225));
    }

    // Playback has no PTZ: its tile menu offers no PTZ entry.
    tileMenu = new TileMenu(TileMenu::PlaybackGrid, this, this);
    for (Layout* grid : layouts)
        grid->setTileMenu(tileMenu);
}

PlaybackDisplay::~PlaybackDisplay() = default;

Layout* PlaybackDisplay::grid(int d) const
{
    // For example, grid(3) is the 3x3 grid, while 0 or 7 give null.
    return d >= 1 && d <= 6 ? layouts[d - 1] : nullptr;
}

Layout* PlaybackDisplay::currentGrid() const
{
    return qobject_cast<Layout*>(stack->currentWidget());
}

Layout* PlaybackDisplay::queryGrid() const
{
    return fullscreenSourceLayout ? fullscreenSourceLayout : currentGrid();
}

void PlaybackDisplay::showGrid(int n)
{
    // Changing grid bumps the ticket, so a pending full-screen leave can no longer switch the
    // stack back, and clears the grid being left.
    if (dimension != n) {
        ++fullscreenTicket;
        if (Layout* current = currentGrid())
            current->clearAll();
        dimension = n;
        stack->setCurrentIndex(n - 1);
    }
    // The target grid is cleared even when it is already shown, so choosing the current grid again
    // empties it.
    layouts[n - 1]->clearAll();
}

void PlaybackDisplay::setSelectedLayout(int d)
{
    // Any value other than 2 to 6, including out-of-range ones, shows the 1x1 grid.
    switch (d) {
    case 2: view4(); break;
    case 3: view9(); break;
    case 4: view16(); break;
    case 5: view25(); break;
    case 6: view32(); break;
    default: view1(); break;
    }
}

void PlaybackDisplay::setInitialState()
{
    // Forgets any full screen and voids a pending leave before returning to 1x1, so a late leave
    // cannot restore an old grid.
    fullscreenSourceLayout = nullptr;
    fullscreenSourceTile = -1;
    ++fullscreenTicket;
    for (Layout* grid : layouts)
        grid->unselectAll();
    view1();
}

void PlaybackDisplay::cleanup()
{
    // Only the grid on show has its streams closed.
    if (Layout* grid = currentGrid())
        grid->closeAllStreams();
}

void PlaybackDisplay::swapDoneSlot(int tileNum, int camnum, int tileNum2, int camNum2)
{
    emit swapDoneSignal(tileNum, camnum, tileNum2, camNum2);
}

TileMenu::Grid* PlaybackDisplay::menuGrid() const
{
    return currentGrid();
}

// A right click between the tiles: the grid's entries (the tiles open the
// menu themselves).
void PlaybackDisplay::contextMenuEvent(QContextMenuEvent* event)
{
    tileMenu->popUp(this, event->globalPos());
}

void PlaybackDisplay::fullscreen(CameraKey camera, int tilenum, QDateTime, bool enter)
{
    // The source is the grid the user chose, even while the 1x1 page stands in for it during a
    // full screen.
    Layout* source = grid(dimension);
    if (!source || !source->isValidTile(tilenum))
        return;
    if (enter) {
        // For 3x3 and up, the source grid's streams stop and tile 0 of the 1x1 page plays the
        // camera, given the source tile widget. A 2x2 grid hides its other tiles in place, and 1x1
        // does nothing.
        if (dimension > 2) {
            ++fullscreenTicket;
            source->stopAllStreams();
            fullscreenSourceLayout = source;
            fullscreenSourceTile = tilenum;
            stack->setCurrentIndex(0);
            layouts[0]->displayPlaybackCameraInFullscreenTile(0, camera, source->getTileWidget(tilenum));
        } else if (dimension == 2) {
            source->makeOnlyThisTileVisible(tilenum);
        }
        return;
    }
    if (dimension > 2) {
        fullscreenSourceLayout = nullptr;
        fullscreenSourceTile = -1;
        // The grid comes back once the full-screen tile's position is saved
        // (or the wait for it ends); full screen entered again or another
        // grid chosen meanwhile make this leave void.
        const int ticket = ++fullscreenTicket;
        // A guarded pointer: if the source grid is deleted before the position is saved, the
        // callback sees null and returns.
        const QPointer<Layout> grid(source);
        layouts[0]->whenTilePlaybackPositionSaved(
            layouts[0]->getTileWidget(0), this,
            [this, ticket, grid, tilenum](bool ok, const TilePlaybackPosition& position) {
                // A newer entry or grid change has moved the ticket on, so this late leave is
                // dropped.
                if (ticket != fullscreenTicket || !grid)
                    return;
                layouts[0]->clearAll();
                stack->setCurrentIndex(dimension - 1);
                // The saved position is applied to the source tile only when saving succeeded; the
                // source grid's streams restart either way.
                if (ok)
                    grid->setTilePlaybackParameters(grid->getTileWidget(tilenum), position);
                grid->startAllStreams();
            });
    } else if (dimension == 2) {
        source->makeAllTilesVisible();
    }
}

bool PlaybackDisplay::isTilePlayingAudio(int tile) const
{
    const Layout* grid = currentGrid();
    return grid && grid->isTilePlayingAudio(tile);
}

void PlaybackDisplay::clearTile(int tile)
{
    if (Layout* grid = currentGrid(); grid && grid->isValidTile(tile))
        grid->clearTile(tile);
}

CameraKey PlaybackDisplay::getCameraKey(int tile) const
{
    const Layout* grid = queryGrid();
    if (!grid || !grid->isValidTile(tile))
        return CameraKey();
    return grid->getCameraKey(tile);
}

int PlaybackDisplay::getOccupiedTiles(QList<int>& tiles) const
{
    // Appends without clearing tiles and returns how many were added. It reads the full-screen
    // source grid when there is one.
    const Layout* grid = queryGrid();
    if (!grid)
        return 0;
    int n = 0;
    for (int i = 0; i < grid->getTileCount(); ++i) {
        if (grid->isTileOccupied(i)) {
            tiles.append(i);
            ++n;
        }
    }
    return n;
}

int PlaybackDisplay::getEmptyTiles(QList<int>& tiles) const
{
    const Layout* grid = currentGrid();
    if (!grid)
        return 0;
    int n = 0;
    // Two passes put selected empty tiles before unselected ones. For example, empty tiles 0
    // (unselected) and 2 (selected) give [2, 0].
    for (int pass = 0; pass < 2; ++pass) {
        const bool wantSelected = pass == 0;
        for (int i = 0; i < grid->getTileCount(); ++i) {
            if (!grid->isTileOccupied(i) && grid->isTileSelected(i) == wantSelected) {
                tiles.append(i);
                ++n;
            }
        }
    }
    return n;
}

bool PlaybackDisplay::displayCamerasInTile(int tile, CameraKey camera, QDateTime start)
{
    Layout* grid = currentGrid();
    return grid && grid->displayPlaybackCameraInTile(tile, camera, start);
}

bool PlaybackDisplay::getActivityGraphData(int tile, int samples, QDateTime windowStart)
{
    Layout* grid = queryGrid();
    return grid && grid->getActivityGraphData(tile, samples, windowStart);
}

void PlaybackDisplay::doPBOp(int op)
{
    // During a full screen, the command reaches both the hidden source grid and the 1x1 page, but
    // warnings are raised only for the grid on show.
    if (fullscreenSourceLayout)
        fullscreenSourceLayout->doPlaybackOperation(op);
    if (Layout* grid = currentGrid()) {
        HandlePlaybackWarnings(grid, false);
        grid->doPlaybackOperation(op);
    }
}

void PlaybackDisplay::doPlaybackAbsoluteTime(QDateTime time, bool refreshActivity)
{
    if (fullscreenSourceLayout)
        fullscreenSourceLayout->doPlaybackAbsoluteTime(time, refreshActivity);
    if (Layout* grid = currentGrid()) {
        HandlePlaybackWarnings(grid, refreshActivity);
        grid->doPlaybackAbsoluteTime(time, refreshActivity);
    }
}

void PlaybackDisplay::doPlaybackAbsoluteTime(int tile, QDateTime time)
{
    Layout* grid = currentGrid();
    if (!grid)
        return;
    // During the full screen of a larger grid the graph names the source
    // grid's tile; it plays on the only tile of the 1x1 page.
    if (fullscreenSourceLayout) {
        if (tile != fullscreenSourceTile)
            return;
        // For example, source tile 5 maps to tile 0 of the 1x1 page; any other tile number is
        // ignored.
        tile = 0;
    }
    if (grid->isValidTile(tile))
        grid->doPlaybackAbsoluteTime(tile, time);
}

void PlaybackDisplay::HandlePlaybackWarnings(Layout* layout, bool allTiles)
{
    if (!layout)
        return;
    int occupied = 0;
    int selected = 0;
    int selectedNo = 0;
    int unselectedNo = 0;
    // selectedNo and unselectedNo are read below as the selected and unselected tiles without
    // playback, as the message texts count them.
    layout->getPlaybackSupportInfo(&occupied, &selected, &selectedNo, &unselectedNo);
    const QString upgrade = tr("Please upgrade the software of the NVR using 'Settings->Update Software' on the NVR.");
    // Applies with the play-selected-only preference when the command is not for all tiles. An
    // empty selection warns according to grid size, and a selection with unsupported tiles
    // highlights them and warns. Either way, the all-tiles warning below is skipped.
    if (Preferences::getPlaybackSelected() && !allTiles) {
        if (selected == 0) {
            if (layout->getDimension() == 1) {
                // On 1x1 with nothing selected, a warning appears only when the single tile cannot
                // play back.
                if (unselectedNo > 0)
                    showWarning(tr("Tile Does Not Support Playback"),
                                tr("The NVR in this tile does not support remote playback using Zelo Viewer.") +
                                    "\n\n" + upgrade);
            } else {
                showWarning(tr("No Tiles Selected for Playback"),
                            tr("Please select one or more tiles which need to do playback."));
            }
        } else if (selectedNo > 0) {
            // The highlight stays until the warning is answered with OK or Cancel, and then the
            // callback undoes it. The grid is the context, so deleting it drops the callback.
            layout->highlightTilesWithNoPlayback(true);
            showWarning(tr("Selected Tiles Do Not Support Playback"),
                        tr("There are %n tile(s) in your selection from NVRs that do not support remote playback "
                           "using Zelo Viewer.",
                           nullptr, selectedNo) +
                            "\n\n" + upgrade + "\n\n" +
                            tr("The tiles that do not support playback are being automatically unselected for you."),
                        layout, [layout](bool) { layout->undoTemporaryHighlight(); });
        }
        return;
    }
    // Otherwise, any unsupported tile in the grid gets the all-tiles warning, with the highlight
    // flag false.
    if (selectedNo + unselectedNo > 0) {
        layout->highlightTilesWithNoPlayback(false);
        showWarning(tr("Tiles Do Not Support Playback"),
                    tr("There are %n tiles in this layout from NVRs that do not support remote playback using Zelo "
                       "Viewer. These tiles will continue to display live video.",
                       nullptr, selectedNo + unselectedNo) +
                        "\n\n" + upgrade + "\n\n" +
                        tr("To not see this message again, change Edit->Preferences->Playback to play selected tiles "
                           "only and then only select the tiles from NVRs that support remote playback."),
                    layout, [layout](bool) { layout->undoTemporaryHighlight(); });
    }
}

bool PlaybackDisplay::stopVideoDisplay(bool stop)
{
    Layout* grid = currentGrid();
    if (!grid)
        return false;
    // Returns true whenever a grid is on show; the result tells only whether one existed.
    grid->stopVideoDisplay(stop);
    return true;
}

bool PlaybackDisplay::isVideoDisplayed() const
{
    const Layout* grid = currentGrid();
    return grid && grid->isVideoDisplayed();
}

QPixmap PlaybackDisplay::getTilePixmap(int tile) const
{
    const Layout* grid = currentGrid();
    if (!grid || !grid->isValidTile(tile))
        return QPixmap();
    return grid->getTilePixmap(tile);
}

QString PlaybackDisplay::getTileName(int tile) const
{
    const Layout* grid = currentGrid();
    if (!grid || !grid->isValidTile(tile))
        return QString();
    return grid->getTileName(tile);
}

void PlaybackDisplay::showWarning(const QString& title, const QString& text, QObject* context,
                                  std::function<void(bool ok)> answered)
{
    // Does not block. With no context, the callback is tied to qApp. Any answer other than OK
    // reaches answered as false, and an empty answered is skipped.
    Prompter::instance().ask(nullptr, QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                             QMessageBox::NoButton, context ? context : qApp,
                             [answered](QMessageBox::StandardButton b) {
                                 if (answered)
                                     answered(b == QMessageBox::Ok);
                             });
}

void PlaybackDisplay::showInfo(const QString& title, const QString& text)
{
    Prompter::instance().inform(nullptr, title, text);
}
