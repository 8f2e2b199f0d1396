#ifndef PLAYBACKDISPLAY_H
#define PLAYBACKDISPLAY_H

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

#include "common/camerakey.h"
#include "live/tilemenu.h"
#include "streams/zeloframe.h"

class DvrTreeWidgetManager;
class Layout;
class QStackedWidget;

// The tile area of the playback viewer: six playback grids (1x1 to 6x6) of
// which one is shown, the in-window full screen of one tile, the tile
// context menu (acting on the grid on show), and the relays between the grids
// and the playback manager.
// It answers the manager's tile queries and forwards its playback commands.
//
// Every tile index coming in is checked against its grid: queries answer as
// for an empty tile, commands do nothing. GUI thread only.
class PlaybackDisplay : public QWidget, private TileMenu::Host
{
    Q_OBJECT
public:
    PlaybackDisplay(DvrTreeWidgetManager* manager, QWidget* parent = nullptr);
    ~PlaybackDisplay() override;

    void setInitialState();
    void cleanup();
    void fullscreen(CameraKey camera, int tilenum, QDateTime time, bool enter);
    bool isTilePlayingAudio(int tile) const;
    void clearTile(int tile);
    // The tile's camera; invalid for an empty tile.
    CameraKey getCameraKey(int tile) const;
    int getOccupiedTiles(QList<int>& tiles) const;
    int getEmptyTiles(QList<int>& tiles) const;
    bool displayCamerasInTile(int tile, CameraKey camera, QDateTime start);
    bool getActivityGraphData(int tile, int samples, QDateTime windowStart);
    void doPBOp(int op);
    void doPlaybackAbsoluteTime(QDateTime time, bool refreshActivity);
    void doPlaybackAbsoluteTime(int tile, QDateTime time);
    void HandlePlaybackWarnings(Layout* layout, bool allTiles);
    bool stopVideoDisplay(bool stop);
    bool isVideoDisplayed() const;
    QPixmap getTilePixmap(int tile) const;
    QString getTileName(int tile) const;

    // A warning with OK and Cancel, shown and not waited for: `answered`
    // (when given) runs with whether OK was chosen, unless `context` is
    // deleted first.
    static void showWarning(const QString& title, const QString& text, QObject* context = nullptr,
                            std::function<void(bool ok)> answered = {});
    // A notice, shown and not waited for.
    static void showInfo(const QString& title, const QString& text);

    // The grid chosen by the user (1 to 6), kept during a full screen.
    int getDimension() const { return dimension; }
    // The grid of dimension d (1 to 6), or null.
    Layout* grid(int d) const;
    // The grid on show.
    Layout* currentGrid() const;
    // The grid tile queries answer for: the source of a full screen, else the one on show.
    Layout* queryGrid() const;
    bool inLargeFullscreen() const { return fullscreenSourceLayout != nullptr; }

signals:
    void fullscreenSignal(int tilenum, CameraKey camera);
    void swapDoneSignal(int tileNum, int camNum, int tileNum2, int camNum2);
    void dropReceived(QString dropData, int tileNum);
    void sendingActivityData(CameraKey camera, int startYear, int startMonth, int startDay, int startHour,
                             int startMinute, int startSecond, ZeloFrame activityData);
    void playbackTimeUpdated(CameraKey camera, int tilenum, int year, int month, int day, int hour, int minute,
                             int second);
    void dropOutsideATile(int tilenum);
    void tileVideoRemoved(int tilenum);
    void removedCamera(int tilenum, bool isError);
    // A request to swap two tiles; swaps are done by the grid and reported
    // by swapDoneSignal, so this is never emitted and nothing connects to it.
    void swapTilesSignal(int tile1, int tile2);

public slots:
    void view1() { showGrid(1); }
    void view4() { showGrid(2); }
    void view9() { showGrid(3); }
    void view16() { showGrid(4); }
    void view25() { showGrid(5); }
    void view32() { showGrid(6); }
    void setSelectedLayout(int dimension);
    void swapDoneSlot(int tileNum, int camnum, int tileNum2, int camNum2);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showGrid(int n);
    // TileMenu::Host: the grid on show.
    TileMenu::Grid* menuGrid() const override;

    int dimension = 1;
    QStackedWidget* stack;
    Layout* layouts[6] = {};
    Layout* fullscreenSourceLayout = nullptr;
    int fullscreenSourceTile = -1;
    // Counts entries into full screen and changes of grid: a leave whose
    // ticket is no longer the current one is not carried out.
    int fullscreenTicket = 0;
    TileMenu* tileMenu;
};

#endif // PLAYBACKDISPLAY_H
