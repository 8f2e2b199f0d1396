#ifndef LAYOUT_H
#define LAYOUT_H

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include "live/tilemenu.h"
#include "live/tileowner.h"
#include "live/fullscreenwidget.h"
#include "base/zeloenum.h"
#include "common/camerakey.h"
#include "streams/zeloframe.h"

class DvrProxy;
class DvrTreeWidgetManager;
class FullscreenWidget;
class QGridLayout;
class TileWidget;
class ToolContainerWidget;

// Where a tile's playback stood when it was stopped: what leaving playback
// full screen hands back to the tile of the grid.
struct TilePlaybackPosition {
    CameraKey camera;
    ZeloEnum::ePlaybackSpeedType speed = ZeloEnum::SPEED_UNCHANGED;
    qint64 time = 0;
    int displayedSpeed = 0;
};

// A square grid of video tiles (1x1 up to 10x10; the application makes 1 to
// 6). It places cameras (CameraKey; an invalid key: none) into tiles, keeps at
// most one tile playing audio, swaps and removes tile contents, forwards
// playback commands and stream control to its tiles, relays their signals
// and hosts full screen and Sequence. The tile menu's grid entries act on it.
//
// Tile indices outside the grid are refused: queries answer as for an empty
// tile, commands do nothing.
//
// GUI thread only.
class Layout : public QWidget, public TileOwner, public TileMenu::Grid
{
    Q_OBJECT
public:
    static constexpr int kMaxDimension = 10;

    Layout(QWidget* parent, int dimension, bool isPlaybackLayout);
    ~Layout() override;

    void setTreeManager(DvrTreeWidgetManager* manager) { treeManager = manager; }
    void setToolContainer(ToolContainerWidget* container);
    // The menu a right click on a tile opens (the window's).
    void setTileMenu(TileMenu* menu);

    int getDimension() const { return dimension; }

    // What the tiles ask of their grid.
    int tileGridDimension() const override { return dimension; }
    bool isPlaybackGrid() const override { return isPlaybackLayout; }
    void startTileAudio(int tile, int camera) override { startAudioStream(tile, camera); }
    void stopTileAudio(int tile, int camera) override { stopAudioStream(tile, camera); }
    void showTileFullscreen(int tile) override { fullscreen(tile); }
    RecorderDirectory* tileRecorders() const override;
    // What the tile menu's grid entries act on.
    QObject* gridObject() override { return this; }
    int getTileCount() const { return tileCount; }
    bool isValidTile(int tile) const { return tile >= 0 && tile < tileCount; }
    bool nameBarVisible() const { return namesShown; }
    bool namesForcedByTool() const { return namesForced; }
    bool isEmpty() const;
    TileWidget* getTileWidget(int tile) const;
    // The tile's camera; invalid for an empty tile or one outside the grid.
    CameraKey getCameraKey(int tile) const;
    QString getCameraName(int tile) const;
    QPixmap getTilePixmap(int tile) const;
    QString getTileName(int tile) const;
    bool isTileOccupied(int tile) const;
    bool isTileSelected(int tile) const;
    bool isTilePlayingAudio(int tile) const { return tile >= 0 && tile == audioTile; }
    int audioPlayingTile() const { return audioTile; }
    void clearTile(int tile);
    void clearAll();
    void stopAllStreams();
    void startAllStreams();
    void closeAllStreams();
    void stopVideoDisplay(bool stop);
    bool isVideoDisplayed() const;
    bool tilesUnderConstruction(DvrProxy* proxy) const;
    void makeOnlyThisTileVisible(int tile);
    void makeAllTilesVisible();

    // Placement.
    bool displayAllCameras(QList<CameraKey> cameras);
    bool canDisplayCameras(QList<CameraKey> cameras) const;
    bool displaySelectedCamerasStartingWithTile(QList<CameraKey> cameras, int startTile);
    // A stored layout's cameras, in their stored form: camera i goes into
    // tile i; -1, a value that names no camera and a camera whose recorder
    // is not in the session (it did not read) leave their tile empty.
    void showStoredCameras(const QList<int>& stored);
    void swapTiles(int a, int b);

    // Full screen of a tile.
    void fullscreen(int tile);
    // Sequence of the layout: its cameras (the selected ones only when
    // `selectedOnly`) one after the other, each for turnSeconds() (asked
    // anew for every turn).
    void runSequence(bool selectedOnly, std::function<int()> turnSeconds);
    bool isFullscreenOpen() const { return fullscreenOpen; }
    FullscreenWidget* fullscreenWindow() const { return fullscreenWidget; }

    // Playback forwarding (playback viewer).
    void doPlaybackOperation(int op);
    void doPlaybackAbsoluteTime(QDateTime time, bool activity);
    void doPlaybackAbsoluteTime(int tile, QDateTime time);
    bool getActivityGraphData(int tile, int samples, QDateTime windowStart);
    void getPlaybackSupportInfo(int* occupied, int* selectedOccupied, int* selectedNoPlayback,
                                int* unselectedNoPlayback) const;
    void highlightTilesWithNoPlayback(bool selectedOnly);
    void undoTemporaryHighlight();
    bool displayPlaybackCameraInTile(int tile, CameraKey camera, QDateTime start);
    bool displayPlaybackCameraInTile(QList<CameraKey> cameras, int startTile, QDateTime start);
    bool displayPlaybackCameraInFullscreenTile(int tile, CameraKey camera, TileWidget* source);
    // Stops the tile's stream and hands `ready` the tile's playback position
    // once the stream says it is saved on the recorder, or after the bound
    // (positionWaitMs) with ok false; ok is false too when the playback
    // failed. Returns at once; `ready` runs once, from the event loop, and
    // not at all when the layout, the tile or `context` goes away first.
    using PositionReady = std::function<void(bool ok, const TilePlaybackPosition& position)>;
    void whenTilePlaybackPositionSaved(TileWidget* tile, QObject* context, PositionReady ready);
    void setTilePlaybackParameters(TileWidget* tile, const TilePlaybackPosition& position);
    // How long whenTilePlaybackPositionSaved waits for the position (2000 ms).
    static void setPositionWaitMs(int ms);

signals:
    void receivedDrop(QString dropData, int tileNumber);
    void dropOutsideATile(int tilenum);
    void tileVideoRemoved(int tilenum);
    void removedCamera(int tilenum, bool isError);
    void swapDoneSignal(int tileNum, int camNum, int tileNum2, int camNum2);
    void showFullScreen(int tilenum, CameraKey camera);
    void sendingActivityData(CameraKey camera, int startYear, int startMonth, int startDay, int startHour,
                             int startMinute, int startSecond, ZeloFrame activityData);
    void playbackTimeUpdated(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute,
                             int second);
    // The user changed what a session keeps of a live grid (moved a tile,
    // swapped or removed videos, dragged a video out); every grid tells, the
    // live view takes it to the session, the playback viewer does not listen.
    void sessionModified();

public slots:
    void showNames(bool show);
    void selectAll() override;
    void unselectAll() override;
    void takeDrop(QString dropData, int tileNumber);
    // Swaps the videos of the two selected tiles; a notice otherwise.
    void swapSelectedVideo() override;
    // Asks the owner to remove the videos of the selected tiles
    // (tileVideoRemoved); notices when there were none, or busy ones.
    void removeSelectedVideo() override;
    void pbToolShown();
    void pbToolHidden() {}
    void startAudioStream(int tilenum, int camnum);
    void stopAudioStream(int tilenum, int camnum);
    void updateAudioPlayingTile(int tileNum);
    void clearAudioPlayingTile();

private:
    void placeTile(TileWidget* tile, int index);
    bool isSequenceCandidate(int tile, bool selectedOnly) const;
    // Takes out of `cameras` those some tile already shows, flashes those tiles red
    // and says so; the red goes once the notice is dismissed.
    void dropCamerasShown(QList<CameraKey>& cameras);
    // Stops the grid's streams and shows a new full-screen window titled so.
    FullscreenWidget* openFullscreen(const QString& title);
    void runFullscreenOf(CameraKey camera, const QString& title);
    void finishFullscreen(FullscreenWidget* window);
    void watchFullscreen(FullscreenWidget* window);

    int dimension;
    int tileCount;
    TileWidget* tiles[kMaxDimension * kMaxDimension] = {};
    QGridLayout* gridLayout = nullptr;
    DvrTreeWidgetManager* treeManager = nullptr;
    ToolContainerWidget* toolContainer = nullptr;
    bool namesShown = false;
    bool namesForced = false;
    int audioTile = -1;
    int audioCamera = -1;
    bool fullscreenOpen = false;
    bool displaySuspended = false;
    QPointer<FullscreenWidget> fullscreenWidget;
    bool isPlaybackLayout;
};

#endif // LAYOUT_H
