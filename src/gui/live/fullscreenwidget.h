#ifndef FULLSCREENWIDGET_H
#define FULLSCREENWIDGET_H

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

#include "common/camerakey.h"

class DvrStream;
class DvrTreeWidgetManager;
class PlaybackTool;
class QPushButton;
class QTimer;
class TileMenu;
class TileWidget;

// The full-screen window: one large tile with a Dismiss button, used for
// full screen of a tile and for Sequence. Its opener (a layout or the live
// tabs) shows it, owns it and learns from windowDone() that it is done; a
// Sequence runs from the window's own timer meanwhile. The tile's menu holds
// the camera's entries only, and none during a Sequence.
//
// GUI thread only.
class FullscreenWidget : public QDialog
{
    Q_OBJECT
public:
    explicit FullscreenWidget(QWidget* parent = nullptr);

    void setPlaybackToolVisible(bool visible);
    void setLabel(QString text);

    ~FullscreenWidget() override;

    // A Sequence's rounds: each round gives every usable slot of `count` a
    // turn of turnSeconds() (asked anew for every turn; must be given), in
    // order; usable(slot) says whether the slot
    // takes part, cameraAt(slot) names its camera. The time of a turn counts
    // only while `suspended` (if given) answers false. A slot's stream is
    // kept while the others have their turn, so coming back to it needs no
    // new connection. A round with no usable slot shows `offline` for one
    // turn. `title` takes the turn and then `total` as its arguments. Runs
    // until the window is done (or goes); the kept streams are closed then.
    struct Sequence {
        DvrTreeWidgetManager* manager = nullptr;
        int count = 0;
        std::function<bool(int)> usable;
        std::function<CameraKey(int)> cameraAt;
        std::function<bool()> suspended;
        std::function<int()> turnSeconds;
        QString title;
        int total = 0;
        QString offline;
    };
    void startSequence(Sequence sequence);
    // Length of one step of a turn (50 ms: a turn is the tour time x 20
    // steps); tests shorten it.
    static void setDwellStepMs(int ms);

    TileWidget* windowTile() const { return tile; }
    QPushButton* dismissButton() const { return dismissBtn; }

    // Done, as Dismiss (or the tile's click, or Escape) makes it: stops a
    // Sequence, tells windowDone once and closes. Nothing after the first.
    void dismiss();
    bool isFinished() const { return finished; }
    // Done without a word, for an opener going away: no windowDone and no
    // Sequence from now on; the window stays until its owner deletes it.
    void markFinished() { finished = true; }

signals:
    // The window is done (isFinished(), a Sequence stopped); emitted once.
    void windowDone();

private slots:
    void indicateDone();

private:
    TileWidget* tile = nullptr;
    PlaybackTool* toolPanel = nullptr;
    QPushButton* dismissBtn = nullptr;
    bool finished = false;

    // The next usable slot of the round gets its turn (a new round after the
    // last; the offline text when a round had none).
    void nextTurn();
    void step();
    void stopSequence();

    Sequence sequence;
    QTimer* sequenceTimer = nullptr;
    QList<DvrStream*> kept;
    int nextSlot = 0;        // where the round goes on
    int shownInRound = 0;
    int turnSlot = -1;       // slot having its turn, -1 for the offline turn
    int turnSteps = 0;
    int stepsCounted = 0;
    bool turnCountsSuspension = true;
};

#endif // FULLSCREENWIDGET_H
