#ifndef FULLSCREENWIDGET_H
#define FULLSCREENWIDGET_H

#include <QDialog>

#include <functional>

class DvrTreeWidgetManager;
class PlaybackTool;
class QAction;
class QPushButton;
class TileWidget;

// The full-screen window: one large tile with a Dismiss button, used for
// full screen of a tile and for Sequence. The run that opens it (a layout or
// the live tabs) waits in a local event loop until the window is done, and
// owns it for its whole life.
//
// GUI thread only.
class FullscreenWidget : public QDialog
{
    Q_OBJECT
public:
    explicit FullscreenWidget(QWidget* parent = nullptr);

    void setPlaybackToolVisible(bool visible);
    void setLabel(QString text);

    // Waits (events processed) until the window is done; false when the
    // window was destroyed meanwhile, in which case the caller must not
    // touch it.
    bool waitUntilDone();

    // One camera's turn in a Sequence: `seconds` x 20 steps, each step
    // counted only while `suspended` (if given) answers false.
    enum DwellResult { DwellDone, DwellFinished, DwellGone };
    DwellResult dwell(int seconds, std::function<bool()> suspended);
    // Length of one dwell step (50 ms); tests shorten it.
    static void setDwellStepMs(int ms);

    // A Sequence's rounds in `window`: each round gives every usable slot of `count` a dwell, in
    // order; usable(slot) says whether the slot takes part, cameraAt(slot) names its
    // camera. A slot's stream is kept while the others have their turn, so coming back
    // to it needs no new connection. A round with no usable slot shows `offline` for one dwell.
    // Ends when the window is finished, the window goes, or alive() answers false;
    // the kept streams are closed before returning. `title` takes the turn and then
    // `total` as its arguments.
    static void runSequence(FullscreenWidget* window, DvrTreeWidgetManager* manager, int count,
                            const std::function<bool(int)>& usable, const std::function<int(int)>& cameraAt,
                            const std::function<bool()>& alive,
                            const std::function<bool()>& suspended, const QString& title, int total,
                            const QString& offline);

    TileWidget* windowTile = nullptr;
    PlaybackTool* toolPanel = nullptr;
    QPushButton* dismissButton = nullptr;
    bool finished = false;
    bool sequenceMode = false;
    int rightClickedTile = -1;
    int rightClickedCamera = -1;
    int rightClickedPtz = -1;
    bool rightClickedAudio = false;
    QAction* ptzAction = nullptr;
    QAction* eptzAction = nullptr;
    QAction* audioAction = nullptr;

signals:
    // The window is done (finished set).
    void windowDone();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void buttonClicked();
    void indicateDone();
    void showPTZ();
    void showEPTZ();
    void rightClickSlot(int tilenum, int camnum, int cntl, bool audio, bool activity);
    void PlayorStopAudio();
};

#endif // FULLSCREENWIDGET_H
