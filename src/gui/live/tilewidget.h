#ifndef TILEWIDGET_H
#define TILEWIDGET_H

#include <QImage>
#include <QPixmap>
#include <QUuid>

#include <memory>

#include "recorders/dvrproxy.h"
#include "base/zeloenum.h"
#include "live/tileplayback.h"
#include "live/tilestate.h"
#include "live/tileview.h"
#include "live/tilemenuface.h"
#include "live/videotile.h"
#include "streams/zeloframe.h"

class DvrStream;
class QLabel;
class QMovie;
class TilePicture;
class RecorderDirectory;
class TileAudio;
class TileNameBar;
class TileOwner;
class TilePlayback;
class TilePtz;
class TileStreamControl;

// One video tile: a picture area (TilePicture) with a name bar
// (TileNameBar) under it. It shows one recorder camera through a counted
// handle (DvrStream) on the recorder's shared stream, follows the
// recorder's camera events, plays recorded video on the same stream, plays
// the camera's audio and drives PTZ and ePTZ. The tile paints, names and
// takes the mouse and drops (as every VideoTile); its parts do the rest on its state
// (TileState) and ask it through TileView: TileStreamControl (recorder,
// stream set-up and release, camera events), TilePlayback, TileAudio and
// TilePtz. Each part is handed the others it needs; what a part tells the
// tile's callers the tile passes on as its own signal. It asks the grid
// holding it through TileOwner and finds recorders through a
// RecorderDirectory. A right click opens its window's tile menu for it.
//
// GUI thread only.
class TileWidget : public VideoTile, public TileMenuFace, private TileView
{
    Q_OBJECT
public:
    typedef ZeloEnum::eErrorType eErrorType;
    typedef ZeloEnum::eCameraStatus eCameraStatus;

    explicit TileWidget(QWidget* parent = nullptr);
    ~TileWidget() override;

    // --- assignment and stream (live) ---------------------------------------
    // The recorder side: camera assignment, stream start, stop and release.
    TileStreamControl* streamControl() const { return streamCtl; }
    // Resets the stream control's members and stops the loading animation;
    // nothing calls it today.
    void clearInternalState();

    // --- queries ---------------------------------------------------------------
    bool isConnected() const;
    // The tile shows live video (it is not in playback, or has gone back to
    // live); nothing calls it today.
    bool isLive() const;
    bool isVideoDisplayed() const;
    bool streamUnderConstruction() const;
    bool streamUnderConstruction(DvrProxy* p) const;
    // The camera is online on its recorder right now.
    bool isCameraOnline() const;
    // The tile shows a camera it can act on: its recorder is ready, the
    // camera is there and online, and its stream is neither being set up nor
    // interrupted.
    bool isCameraReady() const override;
    // The camera pans and tilts, and the tile shows it live.
    bool hasLivePtz() const override;
    // The camera sends sound.
    bool cameraHasAudio() const override;
    // Tiles per side of the grid holding the tile (1 for a tile on its own).
    int gridDimension() const override;
    QPixmap getPixmap() const;
    QString getCameraName() const;
    QString getTileName() const;
    QString nameText() const override;
    bool isStreamStarted() const { return state().streamStarted; }
    // Where the picture is drawn, in tile coordinates.
    QRect pictureArea() const;
    // Frames accepted for display, and pictures painted, since construction.
    int framesShown() const { return shownCount; }
    int framesPainted() const;

    // --- presentation ----------------------------------------------------------
    void setLabel(const QString& text) override;
    void updateName() override;
    QString getModeString() const;
    void showNameBar(bool show);
    void showAudioIcon(bool show) override;
    void showPTZIcon(bool show);
    void setSelected(bool select) override;
    void temporaryHighlight(bool on, int colour) override;
    void setBlankBackground() override;

    // --- playback ---------------------------------------------------------------
    TilePlayback* playback() const { return playbackCtl; }

    // --- audio and PTZ ----------------------------------------------------------
    void startAudioStream(int tileNumber, int cameraNumber, bool highRes, int);
    void stopAudioStream(int tileNumber, int cameraNumber, bool highRes, int);
    TilePtz* ptzControl() const { return ptz; }
    // The camera's sound of this tile.
    TileAudio* audioPlayer() const { return audio; }
    // Plays or stops the camera's sound, through the grid when the tile is
    // in one (a grid plays one tile's sound at a time).
    void playAudio(bool play) override;
    // The camera as the tile menu's entries know it again, whether its sound
    // plays, and its PTZ or ePTZ controls.
    Camera menuCamera() const override;
    bool isAudioPlaying() const override;
    void showPtzControls(bool electronic) override;

    // The menu a right click on the tile opens (it outlives the tile: the
    // window makes it, and its tiles go first); without one the click goes
    // on to the tile's parent.
    void setMenu(Menu* menu) { tileMenu = menu; }

    // The drag's data type of a tile moved inside its layout.
    static QString tileMimeType();

    // The tile's place in its layout's grid (0 until the layout sets it).
    void setNumberInGrid(int number) { tileNumber = number; }
    // Makes this the tile of the full-screen window: no full screen, drag
    // or drop of its own.
    void setFullscreenTile() { fullscreenTile = true; }

signals:
    void dropReceived(QString dropData, int tileNumber);
    void dropOutsideATile(int tilenum);
    void removedCamera(int tilenum, bool isError);
    void clicked();
    void tileStartedPlayingAudio(int tileNum);
    void tileStoppedPlayingAudio();
    void tileFullScreenSignal(int tilenum, CameraKey camera);
    // The user changed what a session keeps of the tile (dragged its video
    // out of a live grid).
    void sessionModified();

public slots:
    void receiveFrame(ZeloFrame frame);
    void audioButtonClicked();

private:
    // VideoTile: the full-screen tile takes every press itself (and is not
    // selected, dragged or dropped on); a double click opens full screen.
    bool takePress(QMouseEvent* event) override;
    bool selectable() const override { return !fullscreenTile; }
    void leftDoubleClicked() override;
    QMimeData* dragData() const override;
    QPixmap dragPicture() const override;
    void droppedNowhere() override;
    // A tile of the same layout carrying the tile type, or rows of one of
    // the recorder registry's device trees.
    bool acceptsDrag(const QDropEvent* event) const override;
    void dropped(const QDropEvent* event) override;
    void shown() override;
    void hidden() override;
    bool showMenu(const QPoint& globalPos) override;

    void applyFrameStyle();

    // TileView: what the parts ask of the tile (the rest is public above).
    void setNameWithSuffix(const QString& suffix) override;
    QString cameraName() const override { return getCameraName(); }
    // Sets the status tip; when the window's status bar shows the old one
    // (the pointer is on the tile), it shows the new one at once.
    void setTileStatusTip(const QString& tip) override;
    bool showFrame(ZeloFrame frame) override;
    void showBrokenPicture() override;
    void showLoading() override;
    void stopLoading() override;
    // Tells the stream the size the picture area shows its pictures at.
    void reportDisplaySize() override;
    QWidget* widget() override { return this; }
    void stopAudioIfPlaying() override;
    void finishPtz() override;
    int numberInGrid() const override { return tileNumber; }
    DvrProxy::StreamResolution resolution() const override;
    bool ready() const override;

    int tileNumber = 0;
    bool fullscreenTile = false;
    Menu* tileMenu = nullptr;

    // Widgets.
    TilePicture* imageLabel = nullptr;
    std::unique_ptr<TileNameBar> nameBar;
    QMovie* loadingMovie = nullptr;

    // The parts (they share the tile's state).
    TilePtz* ptz = nullptr;
    TileAudio* audio = nullptr;
    TilePlayback* playbackCtl = nullptr;
    TileStreamControl* streamCtl = nullptr;

    int shownCount = 0;
};

#endif // TILEWIDGET_H
